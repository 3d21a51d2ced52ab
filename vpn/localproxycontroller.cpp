/*
 * Runs a local proxy for one owner server: builds an Xray configuration, has the privileged
 * service run the engine with it, and serves a small HTTP control API on the loopback address.
 * start() opens the API and then brings the engine in step through syncXray; stop() takes both
 * down. The token in m_ownerToken ties this object to its engine, while m_activePort and
 * m_lastSyncedPort hold the port in use and the stored port last applied. Calls to the service can
 * wait in a nested event loop, so m_apiActionRunning and m_requestDepth deal with requests that
 * arrive meanwhile.
 */
#include "vpn/localproxycontroller.h"

#include "configs/apiutils.h"
#include "configs/sanitizenativeconfig.h"
#include "core/portutils.h"
#include "core/xrayconfigutils.h"
#include "settings/secureappsettingsrepository.h"
#include "settings/secureserversrepository.h"
#include "vpn/ipcclient.h"
#include "vpn/peercheckedtcpserver.h"
#include "vpn/serviceconfigfetcher.h"

#include <QDebug>
#include <QHostAddress>
#include <QHttpServer>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QHttpServerResponse>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QScopedValueRollback>
#include <QTcpServer>

using namespace corvane;

namespace {

const QString statusKey = QStringLiteral("status");
const QString proxyPortKey = QStringLiteral("proxyPort");
const QString vlessProtocol = QStringLiteral("vless");

// The service's answer to one call: empty when the service is unreachable
// (logged as such); an empty inner value when no reply came in time.
template <typename T> using ServiceAnswer = std::optional<std::optional<T>>;

template <typename T, typename Call> ServiceAnswer<T> askService(Call &&call)
{
    ServiceAnswer<T> answer;
    IpcClient::withInterface([&](const QSharedPointer<IpcInterfaceReplica> &replica) {
        // emplace fills the outer value even when waitForReply returns an empty one, so a caller
        // can tell a missing reply from a service that was not reached.
        answer.emplace(IpcClient::waitForReply<T>(call(*replica), IpcClient::ReplyWait::Long));
    });
    return answer;
}

// As askService, but silent when the service is unreachable: port probes
// fall back to a local check then, and may run many times in a row.
template <typename T, typename Call> ServiceAnswer<T> askServiceQuietly(Call &&call)
{
    return IpcClient::withInterface(
            [&](const QSharedPointer<IpcInterfaceReplica> &replica) {
                ServiceAnswer<T> answer;
                answer.emplace(
                        IpcClient::waitForReply<T>(call(*replica), IpcClient::ReplyWait::Long));
                return answer;
            },
            ServiceAnswer<T>());
}

bool isAcceptedPort(int port)
{
    // Callers narrow the port to quint16 only after this check; without it 70000 would turn into
    // 4464.
    return port >= LocalProxyController::lowestPort && port <= LocalProxyController::highestPort;
}

QString internalErrorText()
{
    return LocalProxyController::tr(
            "Couldn’t start the proxy due to an internal error. Try restarting the app");
}

} // namespace

LocalProxyController::LocalProxyController(SecureServersRepository *servers,
                                           SecureAppSettingsRepository *settings,
                                           ServiceConfigFetcher *gateway, QObject *parent)
    : QObject(parent), m_servers(servers), m_settings(settings), m_gateway(gateway)
{
    connect(m_servers, &SecureServersRepository::serverEdited, this,
            &LocalProxyController::onServerEdited);
    connect(m_servers, &SecureServersRepository::serverRemoved, this,
            [this](const QString &serverId, int) { onServerRemoved(serverId); });
}

LocalProxyController::~LocalProxyController()
{
    stop();
}

bool LocalProxyController::isSupported() const
{
    return true;
}

bool LocalProxyController::isEnabled() const
{
    return m_enabled;
}

int LocalProxyController::port() const
{
    return m_settings->localProxyPort();
}

QString LocalProxyController::ownerId() const
{
    return m_settings->localProxyOwnerId();
}

bool LocalProxyController::isPortUserDefined() const
{
    return m_settings->isLocalProxyPortUserDefined();
}

int LocalProxyController::activePort() const
{
    return m_activePort;
}

bool LocalProxyController::isPortBusy(int port) const
{
    return !isPortAvailable(port);
}

quint16 LocalProxyController::apiPort() const
{
    return m_apiPort;
}

quint16 LocalProxyController::controlApiPort() const
{
    return m_controlApiPort;
}

void LocalProxyController::setControlApiPortForTesting(quint16 port)
{
    m_controlApiPort = port == 0 ? defaultApiPort : port;
}

bool LocalProxyController::isPortAvailable(int port) const
{
    if (!isAcceptedPort(port))
        return false;
    const ServiceAnswer<bool> answer = askServiceQuietly<bool>(
            [port](IpcInterfaceReplica &replica) { return replica.isTcpPortAvailable(port); });
    // When the service is not reached, the local check stands in. A service that was reached but
    // gave no reply makes the port count as not available.
    if (!answer)
        return portUtils::isPortAvailable(port);
    return answer->value_or(false);
}

std::optional<int> LocalProxyController::selectProxyPort() const
{
    int candidate = m_settings->localProxyPort();
    if (candidate < lowestPort)
        candidate = defaultProxyPort;

    const auto available = [this](int port) { return isPortAvailable(port); };
    // The wait lets a port come free that is just being released, for instance by the engine
    // restartXray has stopped.
    if (portUtils::waitForPort(candidate, busyPortWaitMs, available))
        return candidate;

    // A port marked as the user's own is not exchanged for another; the start fails instead. Only
    // an unmarked one goes on to the fallbacks.
    if (m_settings->isLocalProxyPortUserDefined()) {
        qWarning() << "Local proxy port" << candidate << "is already in use";
        return std::nullopt;
    }

    std::optional<int> chosen;
    // The default comes first, unless it is the candidate that was just found busy; then the range
    // is searched. With the default stored and busy, the first free port of the range is the
    // result.
    if (candidate != defaultProxyPort && isPortAvailable(defaultProxyPort))
        chosen = defaultProxyPort;
    else
        chosen = portUtils::findFirstAvailablePort(fallbackFirstPort, fallbackLastPort, available);
    if (!chosen) {
        qWarning() << "No available local proxy port in range" << fallbackFirstPort << "-"
                   << fallbackLastPort;
        return std::nullopt;
    }
    qDebug() << "Local proxy port" << candidate << "is busy, using" << *chosen;
    return chosen;
}

// Goes through the owner, its premium status, the stored configuration or the gateway, parsing,
// the content check and, last, the port, which may have to be waited for. Any failure ends in
// nullopt with nothing started, and startXray then returns false.
std::optional<LocalProxyController::BuiltConfig> LocalProxyController::buildXrayConfig() const
{
    const QString ownerId = m_settings->localProxyOwnerId();
    if (ownerId.isEmpty()) {
        qWarning() << "Local proxy owner server id is not configured";
        return std::nullopt;
    }
    const std::optional<QJsonObject> owner = m_servers->serverJsonById(ownerId);
    if (!owner) {
        qWarning().noquote() << "Owner server with id" << ownerId << "not found";
        return std::nullopt;
    }
    if (!apiUtils::isPremiumServer(*owner)) {
        qWarning().noquote() << "Server" << owner->value(QStringLiteral("name")).toString()
                             << "is not premium, local proxy is unavailable";
        return std::nullopt;
    }

    std::optional<QString> text = xrayConfigUtils::extractLastConfig(*owner);
    if (!text)
        text = fetchXrayConfigFromGateway(ownerId);
    if (!text)
        return std::nullopt;

    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text->toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        // A document that parses but is not an object has no error text of its own.
        const QString reason = error.error != QJsonParseError::NoError
                ? error.errorString()
                : QStringLiteral("the document is not an object");
        qWarning().noquote() << "Failed to parse Xray config JSON:" << reason;
        return std::nullopt;
    }

    // Checked on the text itself: the parsed copy keeps only the last of two
    // keys that the engine would both read.
    const NativeConfigCheck checked = checkNativeConfig(*text);
    if (!checked.ok()) {
        qWarning().noquote() << "Xray config refused:" << checked.reason;
        return std::nullopt;
    }

    const std::optional<int> port = selectProxyPort();
    if (!port)
        return std::nullopt;

    // Built from the checked text, not from the document parsed above, so the result of
    // checkNativeConfig is what gets edited.
    QJsonObject config = QJsonDocument::fromJson(checked.text.toUtf8()).object();
    if (!xrayConfigUtils::setInboundPort(config, *port)) {
        qWarning() << "Failed to override local proxy inbound port, using original config";
        // Port 0 stands for a port that is not known here: startXray keeps it in m_activePort, and
        // the control API then answers null for proxyPort although the engine runs.
        return BuiltConfig{ checked.text, 0 };
    }
    // Root's engine listens only on the port the user chose: the document's
    // other inbounds would serve every account of this machine.
    QJsonArray inbounds = config.value(QLatin1String("inbounds")).toArray();
    if (inbounds.size() > 1) {
        qWarning() << "Local proxy: inbounds left out:" << inbounds.size() - 1;
        // Of three inbounds the first stays and the log says 2. This counts on setInboundPort
        // having put the chosen port into the first one.
        config.insert(QLatin1String("inbounds"), QJsonArray{ inbounds.first() });
    }
    return BuiltConfig{ QString::fromUtf8(QJsonDocument(config).toJson(QJsonDocument::Compact)),
                        *port };
}

std::optional<QString>
LocalProxyController::fetchXrayConfigFromGateway(const QString &ownerId) const
{
    if (!m_gateway) {
        qWarning() << "Gateway request failed with error code" << int(ErrorCode::InternalError);
        return std::nullopt;
    }
    QJsonObject configuration;
    const ErrorCode code = m_gateway->fetchServiceConfig(ownerId, vlessProtocol, configuration);
    if (code != ErrorCode::NoError) {
        qWarning() << "Gateway request failed with error code" << int(code);
        return std::nullopt;
    }
    const std::optional<QString> text = xrayConfigUtils::extractLastConfig(configuration);
    if (!text) {
        qWarning() << "Gateway response lacks Xray last_config payload";
        return std::nullopt;
    }
    // The configuration carries the user's credentials: its size is enough.
    qDebug() << "Fetched Xray config from gateway," << text->size() << "characters";
    return text;
}

bool LocalProxyController::startXrayEngine(const QString &config)
{
    if (config.trimmed().isEmpty()) {
        qWarning() << "Xray config content is empty";
        return false;
    }
    // The engine runs as root with whatever the owner's entry holds: it gets
    // only a document checked and written anew, which listens on 127.0.0.1
    // alone and names no log file.
    const NativeConfigCheck checked = checkNativeConfig(config);
    if (!checked.ok()) {
        qWarning().noquote() << "Xray config refused:" << checked.reason;
        return false;
    }
    const QString &engineConfig = checked.text;
    const ServiceAnswer<qint64> answer =
            askService<qint64>([&engineConfig](IpcInterfaceReplica &replica) {
                return replica.xrayStartOwned(engineConfig);
            });
    // An unreachable service, a missing reply and a returned 0 all come out as 0, the value that
    // stands for "no engine" in m_ownerToken.
    const qint64 token = answer && *answer ? **answer : 0;
    if (token == 0) {
        qWarning() << "Failed to start Xray via IPC";
        return false;
    }
    m_ownerToken = token;
    return true;
}

bool LocalProxyController::stopXrayEngine()
{
    // No token means that there is no engine of this object to stop, so stopping counts as done
    // and stop() can be called repeatedly.
    if (m_ownerToken == 0)
        return true;
    const qint64 token = m_ownerToken;
    const ServiceAnswer<bool> answer = askService<bool>(
            [token](IpcInterfaceReplica &replica) { return replica.xrayStopOwned(token); });
    // On failure the token stays, so a later stop can try again with it and isXrayEngineRunning
    // still recognises the engine.
    if (!answer || !answer->value_or(false)) {
        qWarning() << "Failed to stop Xray via IPC";
        return false;
    }
    m_ownerToken = 0;
    qDebug() << "Xray stopped";
    return true;
}

bool LocalProxyController::isXrayEngineRunning() const
{
    if (m_ownerToken == 0)
        return false;
    const ServiceAnswer<qint64> answer = askService<qint64>(
            [](IpcInterfaceReplica &replica) { return replica.xrayCurrentToken(); });
    // Comparing tokens keeps another owner's engine from passing for this one: with 7 here and 9
    // in the service the answer is false. So is it when the service gives no answer.
    return answer && *answer && **answer == m_ownerToken;
}

int LocalProxyController::runningProxyPort() const
{
    // m_activePort alone is not enough: it keeps its value when the engine ends without stopXray.
    return isXrayEngineRunning() ? m_activePort : 0;
}

bool LocalProxyController::startXray()
{
    // A running engine is left as it is, with its old configuration; to apply a new one,
    // restartXray has to stop it first.
    if (isXrayEngineRunning())
        return true;
    const std::optional<BuiltConfig> built = buildXrayConfig();
    if (!built)
        return false;
    if (!startXrayEngine(built->text))
        return false;
    qDebug() << "Xray started on port" << built->port;
    setActivePort(built->port);
    return true;
}

bool LocalProxyController::stopXray()
{
    if (!stopXrayEngine())
        return false;
    setActivePort(0);
    return true;
}

bool LocalProxyController::restartXray()
{
    qDebug() << "Restarting Xray with updated config";
    // Stopping has to succeed first: with the engine still running, startXray would return true at
    // once and the updated configuration would go unused.
    if (!stopXray())
        return false;
    return startXray();
}

bool LocalProxyController::syncXray()
{
    const quint16 storedPort = m_settings->localProxyPort();
    bool ok = false;
    if (isXrayEngineRunning()) {
        // Compared with the stored port last applied, not with m_activePort: when 2000 is stored
        // but the engine fell back to 3000, stored and active port differ, and comparing those
        // would restart a working engine on each sync.
        if (storedPort == m_lastSyncedPort)
            return true;
        qDebug() << "Proxy port changed from" << m_lastSyncedPort << "to" << storedPort;
        ok = restartXray();
    } else {
        ok = startXray();
    }
    if (ok)
        m_lastSyncedPort = storedPort;
    return ok;
}

void LocalProxyController::setActivePort(int port)
{
    if (m_activePort == port)
        return;
    m_activePort = port;
    emit stateChanged();
}

void LocalProxyController::start()
{
    // The API comes first. A repeated call changes nothing while all is in step: startApi keeps a
    // server already on this port, and syncXray leaves a running engine alone when the stored port
    // has not changed.
    if (!startApi(m_controlApiPort)) {
        disableWithError(tr("Local proxy failed to start. Check if the port is available"));
        return;
    }
    if (syncXray()) {
        qDebug() << "Local proxy is running on 127.0.0.1:" << m_apiPort;
        return;
    }
    disableWithError(internalErrorText());
}

void LocalProxyController::stop()
{
    stopXray();
    stopApi();
    // Should the engine not have stopped, the 0 makes a later syncXray see a changed port and
    // restart it, not take it as in step.
    m_lastSyncedPort = 0;
}

void LocalProxyController::disableWithError(const QString &message)
{
    qWarning().noquote() << message;
    // Cleared before stop(), which may emit stateChanged itself: listeners then already find the
    // proxy disabled. startFailed goes last, after the state has settled.
    m_enabled = false;
    stop();
    emit stateChanged();
    emit startFailed(message);
}

void LocalProxyController::disable()
{
    if (!m_enabled)
        return;
    qDebug() << "Local proxy is disabled";
    m_enabled = false;
    stop();
    emit stateChanged();
}

bool LocalProxyController::enable(const QString &ownerId, int port)
{
    if (!isSupported() || ownerId.isEmpty() || !isAcceptedPort(port))
        return false;
    if (m_enabled && ownerId != m_settings->localProxyOwnerId())
        return false;
    // Only a port marked as the user's own is probed here, as it has no fallback; for others
    // selectProxyPort looks for a replacement.
    if (m_settings->isLocalProxyPortUserDefined() && !isPortAvailable(port))
        return false;

    // The owner is read from the settings from here on: the proxy is not
    // switched on for one the store refused.
    if ((quint16(port) != m_settings->localProxyPort() &&
         !m_settings->setLocalProxyPort(quint16(port))) ||
        !m_settings->setLocalProxyOwnerId(ownerId)) {
        emit settingNotSaved();
        return false;
    }
    // Set before start(), whose failure path clears it again. The true returned below therefore
    // means that the settings were accepted; a failed start is told through startFailed.
    m_enabled = true;
    emit stateChanged();
    start();
    return true;
}

bool LocalProxyController::setPort(int port)
{
    if (!isAcceptedPort(port))
        return false;
    const bool newPort = quint16(port) != m_settings->localProxyPort();
    // A port the store refused leaves the proxy as it was.
    if (newPort && !m_settings->setLocalProxyPort(quint16(port))) {
        emit settingNotSaved();
        return false;
    }
    // A stored port without its mark is still the proxy's port, and used.
    const bool marked = m_settings->setLocalProxyPortUserDefined(true);
    if (!marked)
        emit settingNotSaved();
    emit stateChanged();
    // start() finds through syncXray that the stored port differs from m_lastSyncedPort, and
    // restarts the engine. Marking the same port as the user's own needs no restart.
    if (newPort && m_enabled)
        start();
    return marked;
}

void LocalProxyController::onServerRemoved(const QString &serverId)
{
    if (serverId != m_settings->localProxyOwnerId())
        return;
    m_settings->setLocalProxyOwnerId(QString());
    if (m_enabled) {
        m_enabled = false;
        stop();
    }
    emit stateChanged();
}

void LocalProxyController::onServerEdited(const QString &serverId)
{
    if (m_apiPort == 0 || serverId != m_settings->localProxyOwnerId())
        return;
    qDebug() << "Owner server edited, restarting Xray";
    // syncXray would not do here: with the port unchanged it would keep the engine with the old
    // server data. The port it would have noted is therefore recorded here.
    if (restartXray()) {
        m_lastSyncedPort = m_settings->localProxyPort();
        return;
    }
    disableWithError(internalErrorText());
}

void LocalProxyController::onVpnConnectionRequested()
{
    if (!m_enabled)
        return;
    disable();
    emit stoppedByVpn(tr("Local proxy stopped because VPN was turned on"));
}

// --- Control API ---

bool LocalProxyController::isRequestAllowed(const QHttpServerRequest &request) const
{
    // A web page can make the browser send requests here; browsers always add
    // Origin to cross-site POSTs and cannot forge Host, so both together keep
    // pages (and DNS-rebinding tricks) from starting or stopping the proxy.
    int hostHeaders = 0;
    QByteArray host;
    const auto headers = request.headers();
    for (const auto &[name, value] : headers) {
        if (name.compare("origin", Qt::CaseInsensitive) == 0)
            return false;
        if (name.compare("host", Qt::CaseInsensitive) == 0) {
            ++hostHeaders;
            host = value.trimmed().toLower();
        }
    }
    if (hostHeaders != 1)
        return false;
    // The port must be part of Host: with the API on 5000, "localhost:5000" passes in upper or
    // lower case, while "localhost" alone is refused.
    const QByteArray port = QByteArray::number(m_apiPort);
    return host == "127.0.0.1:" + port || host == "localhost:" + port;
}

QHttpServerResponse LocalProxyController::apiReply(bool ok, bool withProxyPort) const
{
    QJsonObject reply;
    reply.insert(statusKey, ok ? QStringLiteral("ok") : QStringLiteral("error"));
    if (withProxyPort) {
        // Asks the service and does not rely on m_activePort alone, so such a reply may have to
        // wait. A stopped engine or an unknown port gives null.
        const int port = runningProxyPort();
        reply.insert(proxyPortKey, port >= 1 ? QJsonValue(port) : QJsonValue(QJsonValue::Null));
    }
    return QHttpServerResponse(reply);
}

bool LocalProxyController::startApi(quint16 port)
{
    if (m_apiServer && m_apiPort == port)
        return true;
    stopApi();

    m_apiServer = new QHttpServer(this);
    m_apiServer->route(QStringLiteral("/api/v1/up"), QHttpServerRequest::Method::Post,
                       [this](const QHttpServerRequest &request) {
                           return handleApiRequest(request, [this] {
                               // Another start or stop of the API is still waiting
                               // for the service: this one must not race it.
                               const bool ok = !m_apiActionRunning && [this] {
                                   // The flag falls back when this inner lambda returns, before
                                   // apiReply asks the service for the port. A request turned away
                                   // by the flag gets "error", together with the port of an engine
                                   // that is already running.
                                   const QScopedValueRollback busy(m_apiActionRunning, true);
                                   return startXray();
                               }();
                               return apiReply(ok, true);
                           });
                       });
    m_apiServer->route(QStringLiteral("/api/v1/down"), QHttpServerRequest::Method::Post,
                       [this](const QHttpServerRequest &request) {
                           return handleApiRequest(request, [this] {
                               // The same flag as for the start: a stop that came in during the
                               // nested wait would otherwise act on m_ownerToken before the start
                               // has set it.
                               const bool ok = !m_apiActionRunning && [this] {
                                   const QScopedValueRollback busy(m_apiActionRunning, true);
                                   return stopXray();
                               }();
                               return apiReply(ok, false);
                           });
                       });
    m_apiServer->route(QStringLiteral("/api/v1/ping"), QHttpServerRequest::Method::Get,
                       [this](const QHttpServerRequest &request) {
                           return handleApiRequest(request,
                                                   [this] { return apiReply(true, true); });
                       });
    m_apiServer->setMissingHandler([this](const QHttpServerRequest &request,
                                          QHttpServerResponder &&responder) {
        responder.write(isRequestAllowed(request) ? QHttpServerResponder::StatusCode::NotFound
                                                  : QHttpServerResponder::StatusCode::Forbidden);
    });

    // The preview HTTP server of this Qt reports no binding errors itself, so
    // the listening socket is made and checked here. It answers this user
    // alone: another account's process must not stop or start the proxy, nor
    // reach it through an engine running as root.
    auto *tcpServer = new PeerCheckedTcpServer(QStringLiteral("Local proxy API"), m_apiServer,
                                               PeerCheckedTcpServer::Peers::SelfOnly);
    bool listening = tcpServer->listen(QHostAddress(QHostAddress::LocalHost), port);
    if (listening) {
        m_apiServer->bind(tcpServer);
        listening = m_apiServer->servers().contains(tcpServer);
    }
    if (!listening) {
        qWarning() << "Failed to start HTTP API server on port" << port;
        delete m_apiServer;
        // m_apiPort is still 0 from stopApi, so the state is now that of a closed API and a later
        // startApi begins anew.
        m_apiServer = nullptr;
        return false;
    }
    // Set before the event loop can deliver a request, because isRequestAllowed compares Host with
    // this value.
    m_apiPort = port;
    qDebug() << "HTTP API server is running on localhost:" << port;
    return true;
}

void LocalProxyController::stopApi()
{
    if (m_apiServer) {
        if (m_requestDepth > 0) {
            // A request handler of this server is still on the stack (waiting
            // for the service in a nested event loop): stop listening now and
            // delete the server once that handler has returned.
            for (QTcpServer *tcpServer : m_apiServer->servers())
                tcpServer->close();
            m_retiredApiServers.append(m_apiServer);
        } else {
            delete m_apiServer;
        }
    }
    // Cleared for a retired server too, so startApi can open a new one at once, while
    // m_retiredApiServers keeps the old one until handleApiRequest lets it go.
    m_apiServer = nullptr;
    m_apiPort = 0;
}

template <typename Action>
QHttpServerResponse LocalProxyController::handleApiRequest(const QHttpServerRequest &request,
                                                           Action &&action)
{
    if (!isRequestAllowed(request))
        return QHttpServerResponse(QHttpServerResponder::StatusCode::Forbidden);
    // Requests can nest: while one waits for the service in its event loop (depth 1), a ping
    // raises the depth to 2 and back to 1. Only the return to 0 releases the retired servers, as
    // by then no other handler is waiting.
    ++m_requestDepth;
    QHttpServerResponse response = action();
    if (--m_requestDepth == 0) {
        // deleteLater and not delete, because the server that called this handler is still on the
        // stack and has yet to send the response.
        for (QHttpServer *server : std::as_const(m_retiredApiServers))
            server->deleteLater();
        m_retiredApiServers.clear();
    }
    return response;
}
