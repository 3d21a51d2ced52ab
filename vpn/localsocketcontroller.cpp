/*
 * Speaks to the tunnel daemon over a local socket, one compact JSON object per line in each
 * direction. Starting up connects, checks the peer's credentials and asks for a status; the first
 * status answer moves the controller from Initializing to Ready, and failed attempts are repeated
 * on a timer up to a limit. An activate request is validated and built in full before it is sent,
 * or queued until that first answer. Incoming lines are buffered, parsed and turned into signals.
 * Slots may delete the controller, so code that goes on after an emit checks first that it still
 * exists.
 */
#include "localsocketcontroller.h"

#include "core/addressliteral.h"
#include "core/configkeys.h"
#include "core/dnsserveraddress.h"
#include "core/logger.h"
#include "core/protocolconstants.h"
#include "vpn/peercredentials.h"

#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonValue>
#include <QMutex>
#include <QMutexLocker>
#include <QPointer>

#include <algorithm>
#include <atomic>
#include <limits>

namespace {

Logger &localSocketControllerLogger()
{
    static Logger instance(QStringLiteral("LocalSocketController"));
    return instance;
}

const QString systemSocketPath = QStringLiteral("/var/run/vadevodive/daemon.socket");
const QString fallbackSocketPath = QStringLiteral("/tmp/vadevodive.socket");
constexpr int defaultRetryIntervalMs = 500;

// Guards the path override, a QString that one thread may replace while another copies it. The
// interval override is a plain int and makes do with an atomic.
QMutex &socketSeamMutex()
{
    static QMutex mutex;
    return mutex;
}

QString &socketPathOverride()
{
    static QString path;
    return path;
}

// -1 stands for no override, so that 0, a retry without delay, remains a value a test can set.
std::atomic<int> &retryIntervalOverride()
{
    static std::atomic<int> ms{ -1 };
    return ms;
}

// The daemon's counters are JSON numbers; a negative or fractional value is no
// byte count, so it is clamped rather than wrapped.
quint64 byteCount(const QJsonValue &value)
{
    // The first test is written as a negation so that NaN ends up as 0 too. The upper bound,
    // converted to double, rounds up to 2^64, which no quint64 can hold, hence >= and not >:
    // casting 2^64 itself would be undefined. Within the range the cast drops the fraction, so
    // 12.7 counts as 12.
    const double number = value.toDouble();
    if (!(number > 0))
        return 0;
    if (number >= double(std::numeric_limits<quint64>::max()))
        return std::numeric_limits<quint64>::max();
    return quint64(number);
}

} // namespace

LocalSocketController::LocalSocketController() : m_socket(new QLocalSocket(this))
{
    // A lost connection can be reported through both disconnected and errorOccurred. Both end in
    // the same handler, where m_failureHandled lets the first report through and drops the second.
    connect(m_socket, &QLocalSocket::connected, this, &LocalSocketController::daemonConnected);
    connect(m_socket, &QLocalSocket::disconnected, this,
            [this] { errorOccurred(QLocalSocket::PeerClosedError); });
    connect(m_socket, &QLocalSocket::errorOccurred, this, &LocalSocketController::errorOccurred);
    connect(m_socket, &QLocalSocket::readyRead, this, &LocalSocketController::readData);
    m_retryTimer.setSingleShot(true);
    connect(&m_retryTimer, &QTimer::timeout, this, &LocalSocketController::initializeInternal);
}

LocalSocketController::~LocalSocketController()
{
    // The socket goes with its parent; what it reports while closing is no news.
    m_resetting = true;
    m_retryTimer.stop();
    // Child objects are destroyed in ~QObject, when the members of this class are already gone.
    // Cutting the connections here keeps a signal of the closing socket from reaching a slot that
    // would use them.
    m_socket->disconnect(this);
}

// The override wins when it is not empty, then the system socket if it exists, then the fallback.
// The choice is made anew for each connection attempt, so a retry can find a system socket that
// appeared after the previous one.
QString LocalSocketController::socketPath()
{
    {
        QMutexLocker lock(&socketSeamMutex());
        if (!socketPathOverride().isEmpty())
            return socketPathOverride();
    }
    return QFileInfo::exists(systemSocketPath) ? systemSocketPath : fallbackSocketPath;
}

int LocalSocketController::retryIntervalMs()
{
    const int ms = retryIntervalOverride().load();
    return ms < 0 ? defaultRetryIntervalMs : ms;
}

void LocalSocketController::setSocketPathForTesting(const QString &path)
{
    QMutexLocker lock(&socketSeamMutex());
    socketPathOverride() = path;
}

void LocalSocketController::setRetryIntervalForTesting(int ms)
{
    retryIntervalOverride().store(ms < 0 ? -1 : ms);
}

void LocalSocketController::initialize(const Device *, const Keys *)
{
    localSocketControllerLogger().debug() << "Initializing";
    // The retry count is reset here and not in initializeInternal(), which the retry timer calls
    // as well; reset there, the count would never reach maxRetries.
    m_connectionRetry = 0;
    initializeInternal();
}

void LocalSocketController::initializeInternal()
{
    // Everything that belongs to one connection is reset before the next is opened: trust has to
    // be earned again, one failure may be handled again, and half a line left from the old
    // connection must not be glued to the first answer of the new one.
    m_state = Initializing;
    m_peerTrusted = false;
    m_failureHandled = false;
    m_buffer.clear();
    if (m_socket->state() != QLocalSocket::UnconnectedState) {
        // abort() can emit disconnected before it returns. The flag makes errorOccurred() ignore
        // that, otherwise dropping the old connection would count as a failed attempt and start
        // the retry timer.
        m_resetting = true;
        m_socket->abort();
        m_resetting = false;
    }
    const QString path = socketPath();
    localSocketControllerLogger().debug() << "Connecting to:" << path;
    m_socket->connectToServer(path, QIODevice::ReadWrite);
}

void LocalSocketController::daemonConnected()
{
    if (m_resetting)
        return;
    localSocketControllerLogger().debug() << "Daemon connected";
    QString reason;
    // The check comes before the first request, and write() sends nothing until m_peerTrusted is
    // set. A refused peer counts as a failed attempt, so it goes through the same retries as a
    // daemon that does not answer.
    if (!PeerCredentials::isTrustedPeer(m_socket->socketDescriptor(), &reason)) {
        localSocketControllerLogger().error()
                << "Refusing the tunnel daemon at" << m_socket->fullServerName() << ":" << reason;
        // Muting the abort leaves a single report, the SocketAccessError below. Without the flag
        // the abort's own disconnected signal would get there first as a PeerClosedError and set
        // m_failureHandled.
        m_resetting = true;
        m_socket->abort();
        m_resetting = false;
        errorOccurred(QLocalSocket::SocketAccessError);
        return;
    }
    // The state stays Initializing here: being connected is not enough, it takes the answer to
    // this status request to make the controller Ready.
    m_peerTrusted = true;
    checkStatus();
}

void LocalSocketController::errorOccurred(QLocalSocket::LocalSocketError socketError)
{
    if (m_resetting || m_failureHandled)
        return;
    m_failureHandled = true;
    m_peerTrusted = false;
    localSocketControllerLogger().error() << "Error occurred:" << int(socketError);

    // The count goes up with each failure, so there is one first attempt plus maxRetries further
    // ones. With maxRetries at 3, for example, failures one to three start the timer and the
    // fourth gives up.
    if (m_state == Initializing) {
        if (m_connectionRetry < maxRetries) {
            ++m_connectionRetry;
            m_retryTimer.start(retryIntervalMs());
            return;
        }
        ++m_connectionRetry;
        // After giving up, the state is Ready although no daemon is connected; requests made now
        // are stopped by m_peerTrusted in write(). As the state is not Idle, control runs on to
        // disconnectInternal(), so listeners get initialized(false, ...) and then disconnected().
        m_state = Ready;
        if (!m_queuedActivate.isEmpty()) {
            localSocketControllerLogger().error()
                    << "The tunnel daemon never answered; activate request dropped";
            m_queuedActivate = QJsonObject();
        }
        QPointer<LocalSocketController> alive(this);
        emit initialized(false, false, QDateTime());
        if (!alive)
            return;
    }
    if (m_state == Idle)
        return;
    qCritical() << "ControllerError";
    disconnectInternal();
}

void LocalSocketController::disconnectInternal()
{
    // Also runs when the daemon reports the tunnel as down while the socket is still connected.
    // Ready therefore means that the next activate is written straight away instead of being
    // queued.
    m_state = Ready;
    m_connectionRetry = 0;
    m_retryTimer.stop();
    emit disconnected();
}

void LocalSocketController::activate(const QJsonObject &vpnConfiguration)
{
    const ActivateRequest request = activateRequest(vpnConfiguration);
    if (!request.error.ok()) {
        // The runner checks the same values before it calls; this guards any
        // other caller. Only the field is named: its value may be a key.
        localSocketControllerLogger().error()
                << "Activate request not sent:" << request.error.field << request.error.reason;
        emit backendFailure(-1);
        return;
    }
    // Kept for the "connected" message, which carries no device address that is read:
    // parseCommand() reports this one until a full status arrives. It is stored for a queued
    // request too.
    m_deviceIpv4Address = request.json.value(QLatin1String("deviceIpv4Address")).toString();
    if (m_state != Ready) {
        // The daemon may come up a moment later (boot, upgrade): the request
        // waits for its first answer instead of being lost.
        localSocketControllerLogger().debug() << "Activate request queued until the daemon answers";
        // There is room for one request: a later activate replaces the queued one, and
        // deactivate() or giving up on the daemon clears it.
        m_queuedActivate = request.json;
        return;
    }
    write(request.json);
}

void LocalSocketController::deactivate()
{
    localSocketControllerLogger().debug() << "Deactivating";
    // Drops a queued activate as well, otherwise the daemon's first answer would bring up a tunnel
    // the user has already switched off.
    m_queuedActivate = QJsonObject();
    if (m_state == Ready)
        write(QJsonObject{ { QStringLiteral("type"), QStringLiteral("deactivate") } });
    else
        localSocketControllerLogger().debug() << "No disconnect, controller is not ready";
    // Emitted at once, without waiting for the daemon. If the daemon then sends its own
    // "disconnected", the signal is emitted a second time, so listeners must cope with both.
    emit disconnected();
}

void LocalSocketController::checkStatus()
{
    localSocketControllerLogger().debug() << "Check status";
    // Initializing is allowed here, unlike for the other requests, because the answer to this one
    // is what ends that state.
    if (m_state == Initializing || m_state == Ready)
        write(QJsonObject{ { QStringLiteral("type"), QStringLiteral("status") } });
}

void LocalSocketController::releaseLogsCallback()
{
    if (!m_logsCallback)
        return;
    // The member is cleared before the call, so the callback may ask for logs again without its
    // new request being wiped. The explicit nullptr is needed because a moved-from std::function
    // is left in an unspecified state.
    auto callback = std::move(m_logsCallback);
    m_logsCallback = nullptr;
    callback(QString());
}

void LocalSocketController::getBackendLogs(std::function<void(const QString &)> &&callback)
{
    localSocketControllerLogger().debug() << "Backend logs";
    // One log request is kept at a time. An earlier caller still waiting gets an empty string now,
    // so its callback is not silently replaced.
    releaseLogsCallback();
    if (m_state != Ready) {
        if (callback)
            callback(QString());
        return;
    }
    m_logsCallback = std::move(callback);
    write(QJsonObject{ { QStringLiteral("type"), QStringLiteral("logs") } });
}

void LocalSocketController::cleanupBackendLogs()
{
    localSocketControllerLogger().debug() << "Cleanup logs";
    releaseLogsCallback();
    if (m_state == Ready)
        write(QJsonObject{ { QStringLiteral("type"), QStringLiteral("cleanlogs") } });
}

void LocalSocketController::write(const QJsonObject &json)
{
    // Requests go only to a daemon that passed the owner check; a socket that is
    // not connected would drop them anyway.
    if (!m_peerTrusted) {
        localSocketControllerLogger().warning() << "Request not sent, no trusted daemon connection:"
                                                << json.value(QLatin1String("type")).toString();
        return;
    }
    // Compact JSON holds no raw line break, since those inside strings are escaped, so the newline
    // marks the end of a message without doubt.
    m_socket->write(QJsonDocument(json).toJson(QJsonDocument::Compact) + '\n');
    m_socket->flush();
}

void LocalSocketController::readData()
{
    localSocketControllerLogger().debug() << "Reading";
    m_buffer.append(m_socket->readAll());
    QPointer<LocalSocketController> alive(this);
    qsizetype end;
    // One read may bring half a message or several. Given {"type":"sta and later tus"} with its
    // newline, the first read leaves the text in the buffer and the second completes the line.
    // Each line is removed before it is parsed, so a slot that causes another read does not see it
    // twice.
    while ((end = m_buffer.indexOf('\n')) >= 0) {
        const QByteArray line = m_buffer.left(end).trimmed();
        m_buffer.remove(0, end + 1);
        if (line.isEmpty())
            continue;
        parseCommand(line);
        if (!alive)
            return;
    }
}

void LocalSocketController::parseCommand(const QByteArray &line)
{
    const QJsonDocument document = QJsonDocument::fromJson(line);
    if (!document.isObject()) {
        localSocketControllerLogger().error() << "Invalid JSON - object expected";
        return;
    }
    const QJsonObject object = document.object();
    const QJsonValue typeValue = object.value(QLatin1String("type"));
    if (!typeValue.isString()) {
        localSocketControllerLogger().error() << "Invalid JSON - no type";
        return;
    }
    const QString type = typeValue.toString();
    localSocketControllerLogger().debug() << "Parse command:" << type;

    if (m_state == Initializing && type == QLatin1String("status")) {
        // Ready is set before any signal goes out, so a slot of initialized() that calls
        // activate() has its request written and not queued. The queued request is moved out of
        // the member first and is sent before listeners hear of the daemon. From here on a status
        // message takes the other branch, with addresses and counters.
        m_state = Ready;
        if (!m_queuedActivate.isEmpty()) {
            const QJsonObject queued = m_queuedActivate;
            m_queuedActivate = QJsonObject();
            write(queued);
        }
        const QJsonValue connectedValue = object.value(QLatin1String("connected"));
        if (!connectedValue.isBool()) {
            localSocketControllerLogger().error() << "Invalid JSON for status - connected expected";
            return;
        }
        if (!connectedValue.toBool()) {
            emit initialized(true, false, QDateTime());
            return;
        }
        const QJsonValue dateValue = object.value(QLatin1String("date"));
        if (!dateValue.isString()) {
            localSocketControllerLogger().error() << "Invalid JSON for status - date expected";
            return;
        }
        // The daemon's date has to be in Qt's text form, such as "Sat May 20 03:40:13 1998"; any
        // other form gives an invalid date, and then initialized() is not emitted.
        const QDateTime date = QDateTime::fromString(dateValue.toString(), Qt::TextDate);
        if (!date.isValid()) {
            localSocketControllerLogger().error() << "Invalid JSON for status - date is invalid";
            return;
        }
        emit initialized(true, true, date);
        return;
    }

    if (m_state != Ready) {
        localSocketControllerLogger().error() << "Unexpected command";
        return;
    }

    // All four fields must be present with the right type, otherwise the whole update is dropped,
    // so listeners do not see a half-filled one.
    if (type == QLatin1String("status")) {
        const QJsonValue gateway = object.value(QLatin1String("serverIpv4Gateway"));
        const QJsonValue device = object.value(QLatin1String("deviceIpv4Address"));
        const QJsonValue tx = object.value(QLatin1String("txBytes"));
        const QJsonValue rx = object.value(QLatin1String("rxBytes"));
        if (!gateway.isString()) {
            localSocketControllerLogger().error() << "Unexpected serverIpv4Gateway value";
            return;
        }
        if (!device.isString()) {
            localSocketControllerLogger().error() << "Unexpected deviceIpv4Address value";
            return;
        }
        if (!tx.isDouble()) {
            localSocketControllerLogger().error() << "Unexpected txBytes value";
            return;
        }
        if (!rx.isDouble()) {
            localSocketControllerLogger().error() << "Unexpected rxBytes value";
            return;
        }
        emit statusUpdated(gateway.toString(), device.toString(), byteCount(tx), byteCount(rx));
        return;
    }

    if (type == QLatin1String("disconnected")) {
        disconnectInternal();
        return;
    }

    if (type == QLatin1String("connected")) {
        const QJsonValue pubkey = object.value(QLatin1String("pubkey"));
        if (!pubkey.isString()) {
            localSocketControllerLogger().error() << "Unexpected pubkey value";
            return;
        }
        localSocketControllerLogger().debug() << "Handshake completed with:" << pubkey.toString();
        QPointer<LocalSocketController> alive(this);
        // The status asked for here is answered later. Until then listeners get the address from
        // the activate request, an empty gateway and zero counters, and they get these before
        // connected().
        checkStatus();
        emit statusUpdated(QString(), m_deviceIpv4Address, 0, 0);
        if (!alive)
            return;
        emit connected(pubkey.toString(), QDateTime());
        return;
    }

    if (type == QLatin1String("backendFailure")) {
        int code = -1;
        if (!object.contains(QLatin1String("errorCode"))) {
            localSocketControllerLogger().error() << "generic backend failure error";
        } else {
            // The low byte is kept: 258 becomes 2 and is logged as a split tunnel failure, and -1
            // becomes 255 and is logged as invalid. A value that is no integer reads as 0. The
            // ranges decide just the log text; the code is passed on in each case, with -1
            // standing for a message without errorCode.
            code = int(object.value(QLatin1String("errorCode")).toInteger() & 0xFF);
            if (code > 4)
                localSocketControllerLogger().error() << "invalid backend failure error code";
            else if (code >= 2)
                localSocketControllerLogger().error() << "split tunnel backend failure error";
            else
                localSocketControllerLogger().error()
                        << "generic backend failure error (fatal or error none)";
        }
        emit backendFailure(code);
        return;
    }

    if (type == QLatin1String("logs")) {
        if (!m_logsCallback)
            return;
        const QJsonValue logs = object.value(QLatin1String("logs"));
        // The daemon's log text uses '|' where a line ends. Anything but a string gives the
        // callback an empty text, so the caller is still answered.
        const QString text = logs.isString() ? logs.toString().replace(u'|', u'\n') : QString();
        auto callback = std::move(m_logsCallback);
        m_logsCallback = nullptr;
        callback(text);
        return;
    }

    localSocketControllerLogger().warning()
            << "Invalid command received:" << QString::fromUtf8(line);
}

QJsonObject LocalSocketController::addressRange(const corvane::AddressPrefix &entry)
{
    // Filled in from one made object: ten thousand ranges made key by key cost
    // several times more.
    static const QJsonObject shape{ { QStringLiteral("address"), QString() },
                                    { QStringLiteral("range"), 0 },
                                    { QStringLiteral("isIpv6"), false } };
    QJsonObject range = shape;
    range[QLatin1String("address")] = corvane::AddressLiteral::canonical(entry.address);
    range[QLatin1String("range")] = entry.effectivePrefix();
    range[QLatin1String("isIpv6")] = entry.isIpv6();
    return range;
}

QJsonArray
LocalSocketController::allowedIpAddressRanges(const QList<corvane::AddressPrefix> &allowedIps,
                                              int splitTunnelType,
                                              const QList<corvane::AddressPrefix> &splitTunnelSites)
{
    QJsonArray ranges;
    // The rule the window shows the server's split by, so a full tunnel
    // written in another order still takes the user's own site choice.
    if (allowedIps.isEmpty() || corvane::routesEverything(allowedIps)) {
        // Type 1 sends just the listed sites into the tunnel. Types 0 and 2 take all of IPv4 and
        // IPv6; for type 2, activateRequest() puts the sites into excludedAddresses. Any other
        // type yields an empty list.
        if (splitTunnelType == 0 || splitTunnelType == 2) {
            ranges.append(addressRange({ QHostAddress(QHostAddress::AnyIPv4), 0 }));
            ranges.append(addressRange({ QHostAddress(QHostAddress::AnyIPv6), 0 }));
        } else if (splitTunnelType == 1) {
            for (const corvane::AddressPrefix &site : splitTunnelSites)
                ranges.append(addressRange(site));
        }
        return ranges;
    }
    // A server that routes just part of the address space decides for itself: the user's split
    // type and sites have no effect on these ranges.
    for (const corvane::AddressPrefix &entry : allowedIps)
        ranges.append(addressRange(entry));
    return ranges;
}

namespace {

corvane::WireGuardValueError refuse(const QString &field, const QString &reason)
{
    return { corvane::ErrorCode::ImportInvalidConfigError, field, reason };
}

// A resolver of the VPN configuration: absent or empty is none; anything
// else must be an address literal.
corvane::WireGuardValueError readDns(const QJsonObject &vpnConfiguration, QLatin1String key,
                                     std::optional<QString> &out)
{
    const QJsonValue value = vpnConfiguration.value(key);
    if (value.isUndefined() || (value.isString() && value.toString().isEmpty()))
        return {};
    // Sets out when the address is valid. A caller tells "no resolver" from "bad resolver" by the
    // error, as out is empty in both cases; a value that is not a string, such as a number, counts
    // as bad.
    out = value.isString() ? corvane::DnsServerAddress::canonical(value.toString()) : std::nullopt;
    if (!out)
        return refuse(key, QStringLiteral("is not an IP address"));
    return {};
}

// An application left out of the tunnel: the absolute path of its executable
// or its package name, with no control character; nothing for anything else.
bool isApplicationEntry(const QString &entry)
{
    if (entry.isEmpty() || entry.size() > 4096)
        return false;
    for (const QChar c : entry) {
        if (c.category() == QChar::Other_Control || c.category() == QChar::Other_Format ||
            c == QChar::ReplacementCharacter)
            return false;
    }
    if (entry.startsWith(QLatin1Char('/'))) {
        // An empty last part means a trailing slash, so "/usr/bin/" is refused as a directory,
        // while "/usr/bin/app" passes. Parts "." and ".." are refused because they let one program
        // be written in several ways.
        const QStringList parts = entry.split(QLatin1Char('/'));
        return !parts.last().isEmpty() && !parts.contains(QStringLiteral("..")) &&
                !parts.contains(QStringLiteral("."));
    }
    if (entry.size() > 255)
        return false;
    for (qsizetype i = 0; i < entry.size(); ++i) {
        const char16_t u = entry.at(i).unicode();
        const bool alnum =
                (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9');
        // The first character must be a letter or digit, the later ones may also be . _ - or +. So
        // "org.example.app" passes, and "-app" or ".app" does not.
        if (!alnum && (i == 0 || (u != '.' && u != '_' && u != '-' && u != '+')))
            return false;
    }
    return true;
}

} // namespace

// Checks every value first and builds the request last. The first bad value ends the work with its
// field named in error and json left empty, so the daemon is not handed a partly valid
// configuration.
LocalSocketController::ActivateRequest
LocalSocketController::activateRequest(const QJsonObject &vpnConfiguration)
{
    using namespace corvane;
    const QString protocol = vpnConfiguration.value(QLatin1String("protocol")).toString();
    // The client values lie under a key made from the protocol name: protocol "abc" is read from
    // "abc_config_data". A missing entry becomes an empty object, which is handed to the parser
    // like any other.
    const QJsonObject client =
            vpnConfiguration.value(protocol + QStringLiteral("_config_data")).toObject();

    ActivateRequest result;
    WireGuardClientValues values;
    result.error = WireGuardClientValues::parse(client, values);
    if (!result.error.ok())
        return result;

    std::optional<QString> primaryDns;
    std::optional<QString> secondaryDns;
    result.error = readDns(vpnConfiguration, configKey::dns1, primaryDns);
    if (result.error.ok())
        result.error = readDns(vpnConfiguration, configKey::dns2, secondaryDns);
    if (!result.error.ok())
        return result;

    QJsonArray allowedDns;
    for (const QJsonValue &server :
         vpnConfiguration.value(QLatin1String("allowedDnsServers")).toArray()) {
        const std::optional<QString> address = DnsServerAddress::canonical(server.toString());
        if (!address) {
            result.error = refuse(QStringLiteral("allowedDnsServers"),
                                  QStringLiteral("holds an entry that is not an IP address"));
            return result;
        }
        allowedDns.append(*address);
    }

    // Sites are addresses or ranges; the connection adds the resolvers, an
    // empty secondary included, which stands for none.
    QList<AddressPrefix> sites;
    for (const QJsonValue &site :
         vpnConfiguration.value(QLatin1String("splitTunnelSites")).toArray()) {
        if (site.toString().isEmpty())
            continue;
        const std::optional<AddressPrefix> range = AddressPrefix::parse(site.toString());
        if (!range) {
            result.error = refuse(QStringLiteral("splitTunnelSites"),
                                  QStringLiteral("holds an entry that is not an address range"));
            return result;
        }
        sites << *range;
    }

    QJsonArray apps;
    const QJsonValue appsValue = vpnConfiguration.value(configKey::splitTunnelApps);
    // toArray() would turn a value of another type into an empty list, and the request would go
    // out without the user's excluded programs; so this is refused instead.
    if (!appsValue.isUndefined() && !appsValue.isArray()) {
        result.error = refuse(QStringLiteral("splitTunnelApps"), QStringLiteral("is not a list"));
        return result;
    }
    const QJsonArray storedApps = appsValue.toArray();
    for (qsizetype i = 0; i < storedApps.size(); ++i) {
        const QJsonValue app = storedApps.at(i);
        if (!app.isString() || !isApplicationEntry(app.toString())) {
            // The message gives the entry's position counted from 1, not its text.
            result.error = refuse(QStringLiteral("splitTunnelApps"),
                                  QStringLiteral("holds entry %1, which is neither the absolute "
                                                 "path of a program nor a package name")
                                          .arg(i + 1));
            return result;
        }
        apps.append(app.toString());
    }

    const QJsonValue killSwitch = vpnConfiguration.value(QLatin1String("killSwitchOption"));
    // Both the booleans and the strings "true" and "false" are accepted, and the value is later
    // passed on in the form it came in. An absent option stays absent from the request.
    if (!killSwitch.isUndefined() && !killSwitch.isBool() &&
        killSwitch != QJsonValue(QStringLiteral("true")) &&
        killSwitch != QJsonValue(QStringLiteral("false"))) {
        result.error = refuse(QStringLiteral("killSwitchOption"),
                              QStringLiteral("is neither true nor false"));
        return result;
    }

    QJsonObject request;
    request.insert(QStringLiteral("type"), QStringLiteral("activate"));
    request.insert(QStringLiteral("privateKey"), values.privateKey);
    QStringList deviceAddresses;
    for (const AddressPrefix &address : values.deviceAddresses)
        deviceAddresses << address.toString();
    request.insert(QStringLiteral("deviceIpv4Address"), deviceAddresses.join(QStringLiteral(", ")));
    request.insert(QStringLiteral("deviceIpv6Address"), QStringLiteral("fd58:baa6:dead::1"));
    request.insert(QStringLiteral("serverPublicKey"), values.serverPublicKey);
    if (!values.presharedKey.isEmpty())
        request.insert(QStringLiteral("serverPskKey"), values.presharedKey);
    request.insert(QStringLiteral("serverIpv4AddrIn"), values.endpointHost);
    if (values.mtu)
        request.insert(QStringLiteral("deviceMTU"), QString::number(*values.mtu));
    request.insert(QStringLiteral("serverPort"), values.port);
    request.insert(QStringLiteral("serverIpv4Gateway"), values.endpointHost);
    if (values.persistentKeepAlive)
        request.insert(QStringLiteral("persistentKeepalive"),
                       values.persistentKeepAlive->toString());

    if (primaryDns)
        request.insert(QStringLiteral("primaryDnsServer"), *primaryDns);
    // The secondary resolver is left out when the primary is corvaneDnsIp. An absent primary
    // compares as different, so a secondary given alone is still sent.
    if (secondaryDns && primaryDns != QString(protocols::dns::corvaneDnsIp))
        request.insert(QStringLiteral("secondaryDnsServer"), *secondaryDns);

    const int splitTunnelType = vpnConfiguration.value(QLatin1String("splitTunnelType")).toInt(0);
    request.insert(QStringLiteral("allowedIPAddressRanges"),
                   allowedIpAddressRanges(values.allowedIps, splitTunnelType, sites));

    // The server's endpoint is listed for each split type; type 2 adds the user's sites after it.
    // With two sites the list has three entries.
    QJsonArray excluded{ values.endpointHost };
    if (splitTunnelType == 2) {
        for (const AddressPrefix &site : sites)
            excluded.append(site.toString());
    }
    request.insert(QStringLiteral("excludedAddresses"), excluded);
    request.insert(QStringLiteral("vpnDisabledApps"), apps);
    request.insert(QStringLiteral("allowedDnsServers"), allowedDns);
    if (!killSwitch.isUndefined())
        request.insert(QStringLiteral("killSwitchOption"), killSwitch);

    // insert() replaces an existing key, so a parameter that shares its name with a field set
    // above would take that field's place.
    for (const CwgParameter &parameter : values.cwgParameters)
        request.insert(parameter.key, parameter.value);
    result.json = request;
    return result;
}
