#include "localsocketcontroller.h"

#include "core/configkeys.h"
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

Logger &logger()
{
    static Logger instance(QStringLiteral("LocalSocketController"));
    return instance;
}

const QString systemSocketPath = QStringLiteral("/var/run/vadevodive/daemon.socket");
const QString fallbackSocketPath = QStringLiteral("/tmp/vadevodive.socket");
constexpr int defaultRetryIntervalMs = 500;

QMutex &seamMutex()
{
    static QMutex mutex;
    return mutex;
}

QString &socketPathOverride()
{
    static QString path;
    return path;
}

std::atomic<int> &retryIntervalOverride()
{
    static std::atomic<int> ms{ -1 };
    return ms;
}

// The daemon's counters are JSON numbers; a negative or fractional value is no
// byte count, so it is clamped rather than wrapped.
quint64 byteCount(const QJsonValue &value)
{
    const double number = value.toDouble();
    if (!(number > 0))
        return 0;
    if (number >= double(std::numeric_limits<quint64>::max()))
        return std::numeric_limits<quint64>::max();
    return quint64(number);
}

void copyIfPresent(const QJsonObject &from, QLatin1String fromKey, QJsonObject &to,
                   const QString &toKey)
{
    const auto it = from.constFind(fromKey);
    if (it != from.constEnd())
        to.insert(toKey, it.value());
}

} // namespace

LocalSocketController::LocalSocketController() : m_socket(new QLocalSocket(this))
{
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
    m_socket->disconnect(this);
}

QString LocalSocketController::socketPath()
{
    {
        QMutexLocker lock(&seamMutex());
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
    QMutexLocker lock(&seamMutex());
    socketPathOverride() = path;
}

void LocalSocketController::setRetryIntervalForTesting(int ms)
{
    retryIntervalOverride().store(ms < 0 ? -1 : ms);
}

void LocalSocketController::initialize(const Device *, const Keys *)
{
    logger().debug() << "Initializing";
    m_connectionRetry = 0;
    initializeInternal();
}

void LocalSocketController::initializeInternal()
{
    m_state = Initializing;
    m_peerTrusted = false;
    m_failureHandled = false;
    m_buffer.clear();
    if (m_socket->state() != QLocalSocket::UnconnectedState) {
        m_resetting = true;
        m_socket->abort();
        m_resetting = false;
    }
    const QString path = socketPath();
    logger().debug() << "Connecting to:" << path;
    m_socket->connectToServer(path, QIODevice::ReadWrite);
}

void LocalSocketController::daemonConnected()
{
    if (m_resetting)
        return;
    logger().debug() << "Daemon connected";
    QString reason;
    if (!PeerCredentials::isTrustedPeer(m_socket->socketDescriptor(), &reason)) {
        logger().error() << "Refusing the tunnel daemon at" << m_socket->fullServerName() << ":"
                         << reason;
        m_resetting = true;
        m_socket->abort();
        m_resetting = false;
        errorOccurred(QLocalSocket::SocketAccessError);
        return;
    }
    m_peerTrusted = true;
    checkStatus();
}

void LocalSocketController::errorOccurred(QLocalSocket::LocalSocketError socketError)
{
    if (m_resetting || m_failureHandled)
        return;
    m_failureHandled = true;
    m_peerTrusted = false;
    logger().error() << "Error occurred:" << int(socketError);

    if (m_state == Initializing) {
        if (m_connectionRetry < maxRetries) {
            ++m_connectionRetry;
            m_retryTimer.start(retryIntervalMs());
            return;
        }
        ++m_connectionRetry;
        m_state = Ready;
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
    m_state = Ready;
    m_connectionRetry = 0;
    m_retryTimer.stop();
    emit disconnected();
}

void LocalSocketController::activate(const QJsonObject &vpnConfiguration)
{
    const QJsonObject request = activateRequest(vpnConfiguration);
    m_deviceIpv4Address = request.value(QLatin1String("deviceIpv4Address")).toString();
    write(request);
}

void LocalSocketController::deactivate()
{
    logger().debug() << "Deactivating";
    if (m_state == Ready)
        write(QJsonObject{ { QStringLiteral("type"), QStringLiteral("deactivate") } });
    else
        logger().debug() << "No disconnect, controller is not ready";
    emit disconnected();
}

void LocalSocketController::checkStatus()
{
    logger().debug() << "Check status";
    if (m_state == Initializing || m_state == Ready)
        write(QJsonObject{ { QStringLiteral("type"), QStringLiteral("status") } });
}

void LocalSocketController::releaseLogsCallback()
{
    if (!m_logsCallback)
        return;
    auto callback = std::move(m_logsCallback);
    m_logsCallback = nullptr;
    callback(QString());
}

void LocalSocketController::getBackendLogs(std::function<void(const QString &)> &&callback)
{
    logger().debug() << "Backend logs";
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
    logger().debug() << "Cleanup logs";
    releaseLogsCallback();
    if (m_state == Ready)
        write(QJsonObject{ { QStringLiteral("type"), QStringLiteral("cleanlogs") } });
}

void LocalSocketController::write(const QJsonObject &json)
{
    // Requests go only to a daemon that passed the owner check; a socket that is
    // not connected would drop them anyway.
    if (!m_peerTrusted) {
        logger().warning() << "Request not sent, no trusted daemon connection:"
                           << json.value(QLatin1String("type")).toString();
        return;
    }
    m_socket->write(QJsonDocument(json).toJson(QJsonDocument::Compact) + '\n');
    m_socket->flush();
}

void LocalSocketController::readData()
{
    logger().debug() << "Reading";
    m_buffer.append(m_socket->readAll());
    QPointer<LocalSocketController> alive(this);
    qsizetype end;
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
        logger().error() << "Invalid JSON - object expected";
        return;
    }
    const QJsonObject object = document.object();
    const QJsonValue typeValue = object.value(QLatin1String("type"));
    if (!typeValue.isString()) {
        logger().error() << "Invalid JSON - no type";
        return;
    }
    const QString type = typeValue.toString();
    logger().debug() << "Parse command:" << type;

    if (m_state == Initializing && type == QLatin1String("status")) {
        m_state = Ready;
        const QJsonValue connectedValue = object.value(QLatin1String("connected"));
        if (!connectedValue.isBool()) {
            logger().error() << "Invalid JSON for status - connected expected";
            return;
        }
        if (!connectedValue.toBool()) {
            emit initialized(true, false, QDateTime());
            return;
        }
        const QJsonValue dateValue = object.value(QLatin1String("date"));
        if (!dateValue.isString()) {
            logger().error() << "Invalid JSON for status - date expected";
            return;
        }
        const QDateTime date = QDateTime::fromString(dateValue.toString(), Qt::TextDate);
        if (!date.isValid()) {
            logger().error() << "Invalid JSON for status - date is invalid";
            return;
        }
        emit initialized(true, true, date);
        return;
    }

    if (m_state != Ready) {
        logger().error() << "Unexpected command";
        return;
    }

    if (type == QLatin1String("status")) {
        const QJsonValue gateway = object.value(QLatin1String("serverIpv4Gateway"));
        const QJsonValue device = object.value(QLatin1String("deviceIpv4Address"));
        const QJsonValue tx = object.value(QLatin1String("txBytes"));
        const QJsonValue rx = object.value(QLatin1String("rxBytes"));
        if (!gateway.isString()) {
            logger().error() << "Unexpected serverIpv4Gateway value";
            return;
        }
        if (!device.isString()) {
            logger().error() << "Unexpected deviceIpv4Address value";
            return;
        }
        if (!tx.isDouble()) {
            logger().error() << "Unexpected txBytes value";
            return;
        }
        if (!rx.isDouble()) {
            logger().error() << "Unexpected rxBytes value";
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
            logger().error() << "Unexpected pubkey value";
            return;
        }
        logger().debug() << "Handshake completed with:" << pubkey.toString();
        QPointer<LocalSocketController> alive(this);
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
            logger().error() << "generic backend failure error";
        } else {
            code = int(object.value(QLatin1String("errorCode")).toInteger() & 0xFF);
            if (code > 4)
                logger().error() << "invalid backend failure error code";
            else if (code >= 2)
                logger().error() << "split tunnel backend failure error";
            else
                logger().error() << "generic backend failure error (fatal or error none)";
        }
        emit backendFailure(code);
        return;
    }

    if (type == QLatin1String("logs")) {
        if (!m_logsCallback)
            return;
        const QJsonValue logs = object.value(QLatin1String("logs"));
        const QString text = logs.isString() ? logs.toString().replace(u'|', u'\n') : QString();
        auto callback = std::move(m_logsCallback);
        m_logsCallback = nullptr;
        callback(text);
        return;
    }

    logger().warning() << "Invalid command received:" << QString::fromUtf8(line);
}

QJsonObject LocalSocketController::addressRange(const QString &entry)
{
    const QStringList parts = entry.split(u'/', Qt::KeepEmptyParts);
    const QString address = parts.first();
    // An IPv4 address never holds a colon; every IPv6 form does.
    const bool isIpv6 = address.contains(u':');
    int range = isIpv6 ? 128 : 32;
    if (parts.size() >= 2) {
        // The leading decimal digits, leading zeros included ("/0008" is 8); a
        // value past the int range saturates instead of wrapping.
        const QString &prefix = parts.at(1);
        qint64 value = 0;
        for (qsizetype i = 0; i < prefix.size(); ++i) {
            const char16_t c = prefix.at(i).unicode();
            if (c < u'0' || c > u'9')
                break;
            value = std::min<qint64>(value * 10 + (c - u'0'), std::numeric_limits<int>::max());
        }
        range = static_cast<int>(value);
    }
    return QJsonObject{ { QStringLiteral("address"), address },
                        { QStringLiteral("range"), range },
                        { QStringLiteral("isIpv6"), isIpv6 } };
}

QJsonArray LocalSocketController::allowedIpAddressRanges(const QJsonArray &allowedIps,
                                                         int splitTunnelType,
                                                         const QJsonArray &splitTunnelSites)
{
    QJsonArray ranges;
    const QJsonArray fullTunnel{ QStringLiteral("0.0.0.0/0"), QStringLiteral("::/0") };
    if (allowedIps.isEmpty() || allowedIps == fullTunnel) {
        if (splitTunnelType == 0 || splitTunnelType == 2) {
            ranges.append(addressRange(QStringLiteral("0.0.0.0/0")));
            ranges.append(addressRange(QStringLiteral("::/0")));
        } else if (splitTunnelType == 1) {
            for (const QJsonValue &site : splitTunnelSites)
                ranges.append(addressRange(site.toString()));
        }
        return ranges;
    }
    for (const QJsonValue &entry : allowedIps)
        ranges.append(addressRange(entry.toString()));
    return ranges;
}

QJsonObject LocalSocketController::activateRequest(const QJsonObject &vpnConfiguration)
{
    using namespace corvane;
    const QString protocol = vpnConfiguration.value(QLatin1String("protocol")).toString();
    const QJsonObject client =
            vpnConfiguration.value(protocol + QStringLiteral("_config_data")).toObject();

    QJsonObject request;
    request.insert(QStringLiteral("type"), QStringLiteral("activate"));
    copyIfPresent(client, configKey::clientPrivKey, request, QStringLiteral("privateKey"));
    copyIfPresent(client, configKey::clientIp, request, QStringLiteral("deviceIpv4Address"));
    request.insert(QStringLiteral("deviceIpv6Address"), QStringLiteral("fd58:baa6:dead::1"));
    copyIfPresent(client, configKey::serverPubKey, request, QStringLiteral("serverPublicKey"));
    copyIfPresent(client, configKey::pskKey, request, QStringLiteral("serverPskKey"));
    copyIfPresent(client, configKey::hostName, request, QStringLiteral("serverIpv4AddrIn"));
    copyIfPresent(client, configKey::mtu, request, QStringLiteral("deviceMTU"));
    const QJsonValue port = client.value(configKey::port);
    request.insert(QStringLiteral("serverPort"), port.isDouble() ? port.toInt() : 0);
    copyIfPresent(client, configKey::hostName, request, QStringLiteral("serverIpv4Gateway"));
    if (client.contains(configKey::persistentKeepAlive))
        request.insert(QStringLiteral("persistentKeepalive"),
                       client.value(configKey::persistentKeepAlive).toString());

    copyIfPresent(vpnConfiguration, QLatin1String("dns1"), request,
                  QStringLiteral("primaryDnsServer"));
    if (!vpnConfiguration.value(QLatin1String("dns1"))
                 .toString()
                 .contains(protocols::dns::corvaneDnsIp))
        copyIfPresent(vpnConfiguration, QLatin1String("dns2"), request,
                      QStringLiteral("secondaryDnsServer"));

    const int splitTunnelType = vpnConfiguration.value(QLatin1String("splitTunnelType")).toInt(0);
    const QJsonArray sites = vpnConfiguration.value(QLatin1String("splitTunnelSites")).toArray();
    request.insert(QStringLiteral("allowedIPAddressRanges"),
                   allowedIpAddressRanges(client.value(configKey::allowedIps).toArray(),
                                          splitTunnelType, sites));

    QJsonArray excluded{ client.value(configKey::hostName).toString() };
    if (splitTunnelType == 2) {
        for (const QJsonValue &site : sites)
            excluded.append(site);
    }
    request.insert(QStringLiteral("excludedAddresses"), excluded);
    request.insert(QStringLiteral("vpnDisabledApps"),
                   vpnConfiguration.value(QLatin1String("splitTunnelApps")).toArray());
    request.insert(QStringLiteral("allowedDnsServers"),
                   vpnConfiguration.value(QLatin1String("allowedDnsServers")).toArray());
    copyIfPresent(vpnConfiguration, QLatin1String("killSwitchOption"), request,
                  QStringLiteral("killSwitchOption"));

    for (const QString &key : configKey::cwgProtocolKeys()) {
        const QJsonValue value = client.value(key);
        if (value.isString() && !value.toString().isEmpty())
            request.insert(key, value);
    }
    return request;
}
