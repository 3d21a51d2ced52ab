#include "vpn/openvpnprotocol.h"

#include "configs/openvpnprofilesanitizer.h"
#include "core/configkeys.h"
#include "core/networkutilities.h"
#include "core/protocolenum.h"
#include "core/protocolutils.h"
#include "core/utils.h"
#include "vpn/ipcclient.h"
#include "vpn/openvpnmanagementline.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QHostAddress>
#include <QMetaEnum>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTextStream>
#include <QThread>
#include <QVariant>

using corvane::ErrorCode;
namespace configKey = corvane::configKey;

namespace {

// OpenVPN is privileged program 1 of the service.
constexpr int kOpenVpnProgram = 1;
constexpr int kPortTries = 100;

QString configDataKey()
{
    return corvane::ProtocolUtils::key_proto_config_data(corvane::Proto::OpenVpn);
}

// "true"/"false" as the connection object writes it; a JSON boolean also counts.
bool killSwitchEnabled(const QJsonObject &configuration)
{
    const QJsonValue value = configuration.value(configKey::killSwitchOption);
    if (value.isBool())
        return value.toBool();
    return QVariant(value.toString()).toBool();
}

template <typename Enum> const char *enumName(Enum value)
{
    const char *name = QMetaEnum::fromType<Enum>().valueToKey(int(value));
    return name ? name : "unknown";
}

} // namespace

OpenVpnProtocol::OpenVpnProtocol(const QJsonObject &configuration, QObject *parent)
    : VpnProtocol(configuration, parent)
{
    readOpenVpnConfiguration(configuration);
    connect(&m_managementServer, &ManagementServer::readyRead, this,
            &OpenVpnProtocol::onReadyReadDataFromManagementServer);
    connect(&m_managementServer, &ManagementServer::connectionClosed, this,
            &OpenVpnProtocol::onManagementClosed);
}

OpenVpnProtocol::~OpenVpnProtocol()
{
    stop();
    // Gives the last command time to reach OpenVPN before the process handle goes.
    QThread::msleep(200);
    m_openVpnProcess.reset();
    m_profileFile.reset();
    m_profileDir.reset();
}

void OpenVpnProtocol::readOpenVpnConfiguration(const QJsonObject &configuration)
{
    if (!configuration.contains(configDataKey()))
        return;
    m_configData = configuration;
    const QJsonObject openVpn = configuration.value(configDataKey()).toObject();

    // OpenVPN runs as root: the profile is written anew from an allow-list, and
    // a profile that cannot be read without doubt is not written at all (start
    // then reports the profile missing).
    m_profileFile.reset();
    m_profileDir.reset();
    m_configFileName.clear();
    m_profileError = ErrorCode::OpenVpnConfigMissing;
    m_profileErrorDetail.clear();
    const OpenVpnProfileSanitizer::Result rewritten = OpenVpnProfileSanitizer::rewrite(
            openVpn.value(configKey::config).toString(),
            OpenVpnProfileSanitizer::ownDnsScript(QCoreApplication::applicationDirPath()));
    if (!rewritten.ok()) {
        // The sanitizer has logged why; a profile stored before the import
        // read its files tells the user to import it again, and which line
        // names a file (the connection's edit keeps the user's lines where
        // they were).
        if (rewritten.importAgain) {
            m_profileError = ErrorCode::OpenVpnProfileImportAgain;
            m_profileErrorDetail =
                    tr("directive %1, line %2").arg(rewritten.directive).arg(rewritten.line);
        }
        return;
    }
    if (!rewritten.dropped.isEmpty())
        qWarning().noquote() << "OpenVpnProtocol: directives left out of the profile:"
                             << rewritten.dropped.join(QStringLiteral(", "));
    // A one-time secret OpenVPN keeps in its echo history: the peer of the
    // management port is believed only once it has read it back, so no other
    // program on this machine can pose as the OpenVPN we started.
    const quint64 secret[4] = { QRandomGenerator::system()->generate64(),
                                QRandomGenerator::system()->generate64(),
                                QRandomGenerator::system()->generate64(),
                                QRandomGenerator::system()->generate64() };
    m_echoSecret = QString::fromLatin1(
            QByteArray(reinterpret_cast<const char *>(secret), sizeof secret).toHex());
    const QString profile =
            rewritten.profile + QStringLiteral("echo ") + m_echoSecret + QLatin1Char('\n');

    // The folder is made 0700 and the file 0600; a profile holds the client's key.
    m_profileDir = std::make_unique<QTemporaryDir>(QDir::tempPath() + QLatin1Char('/') +
                                                   QCoreApplication::applicationName() +
                                                   QStringLiteral("-openvpn-XXXXXX"));
    if (!m_profileDir->isValid()) {
        qWarning().noquote() << "OpenVpnProtocol: no private folder for the profile:"
                             << m_profileDir->errorString();
        m_profileDir.reset();
        return;
    }
    m_profileFile = std::make_unique<QTemporaryFile>(m_profileDir->filePath(
            QCoreApplication::applicationName() + QStringLiteral("-XXXXXX.ovpn")));
    if (!m_profileFile->open()) {
        qWarning().noquote() << "OpenVpnProtocol: the profile cannot be written:"
                             << m_profileFile->errorString();
        m_profileFile.reset();
        return;
    }
    const QByteArray bytes = profile.toUtf8();
    const bool written = m_profileFile->write(bytes) == bytes.size() && m_profileFile->flush();
    m_profileFile->close();
    if (!written) {
        // Half a profile is no profile: start() then reports it missing.
        qWarning().noquote() << "OpenVpnProtocol: the profile cannot be written:"
                             << m_profileFile->errorString();
        m_profileFile.reset();
        return;
    }
    m_configFileName = m_profileFile->fileName();
    qDebug().noquote() << "Set config data" << m_configFileName;
}

QString OpenVpnProtocol::configPath() const
{
    return m_configFileName;
}

ErrorCode OpenVpnProtocol::prepare()
{
    return IpcClient::withInterface(
            [](const QSharedPointer<IpcInterfaceReplica> &service) {
                const auto taps =
                        IpcClient::waitForReply(service->getTapList(), IpcClient::ReplyWait::Short);
                if (!taps)
                    return ErrorCode::InternalError;
                if (!taps->isEmpty())
                    return ErrorCode::NoError;
                const auto installed = IpcClient::waitForReply(service->checkAndInstallDriver(),
                                                               IpcClient::ReplyWait::Long);
                return (installed && *installed) ? ErrorCode::NoError
                                                 : ErrorCode::OpenVpnTapAdapterError;
            },
            ErrorCode::CorvaneServiceConnectionFailed);
}

ErrorCode OpenVpnProtocol::start()
{
    resetStopGuard();
    m_fatalSeen = false;
    m_lastLogError.clear();
    m_lastErrorDetail.clear();
    cleanupResources();
    if (stopRequested())
        return ErrorCode::NoError; // stopped during the clean-up's waits

    if (m_configFileName.isEmpty() || !QFile::exists(m_configFileName)) {
        if (m_configFileName.isEmpty())
            m_lastErrorDetail = m_profileErrorDetail;
        setLastError(m_configFileName.isEmpty() ? m_profileError : ErrorCode::OpenVpnConfigMissing);
        return lastError();
    }

    // Learned afresh for each connection: a reconnect may get other ones.
    m_vpnLocalAddress.clear();
    m_vpnGateway.clear();
    m_serverAddress =
            NetworkUtilities::getIPAddress(m_configData.value(configKey::hostName).toString());
    const QString &server = m_serverAddress;
    if (server.isEmpty()) {
        setLastError(ErrorCode::HostNameNotResolved);
        return lastError();
    }
    const ErrorCode excepted = IpcClient::withInterface(
            [&](const QSharedPointer<IpcInterfaceReplica> &service) {
                const auto allowed =
                        IpcClient::waitForReply(service->addKillSwitchAllowedRange({ server }),
                                                IpcClient::ReplyWait::Short);
                return allowed.value_or(false) ? ErrorCode::NoError
                                               : ErrorCode::CorvaneServiceConnectionFailed;
            },
            ErrorCode::CorvaneServiceConnectionFailed);
    if (stopRequested())
        return ErrorCode::NoError;
    if (excepted != ErrorCode::NoError) {
        qWarning().noquote() << "OpenVpnProtocol::start: the kill switch refused the server";
        setLastError(excepted);
        return excepted;
    }

    const unsigned int port = selectMgmtPort();
    qDebug().noquote() << "OpenVpnProtocol::start mgmt port selected:" << port;

    m_activePort = port;
    m_peer = Peer::Unknown;
    if (!m_managementServer.start(m_managementHost, port)) {
        setLastError(ErrorCode::OpenVpnManagementServerError);
        return lastError();
    }

    setConnectionState(Vpn::Connecting);

    QSharedPointer<IpcProcessInterfaceReplica> process = IpcClient::CreatePrivilegedProcess();
    if (stopRequested()) {
        // Disconnected while the service made the process: start nothing.
        m_managementServer.stop();
        return ErrorCode::NoError;
    }
    m_openVpnProcess = process;
    if (!m_openVpnProcess) {
        setLastError(ErrorCode::CorvaneServiceConnectionFailed);
        return ErrorCode::CorvaneServiceConnectionFailed;
    }

    const QStringList arguments = {
        QStringLiteral("--config"), m_configFileName,      QStringLiteral("--management"),
        m_managementHost,           QString::number(port), QStringLiteral("--management-client")
    };
    m_openVpnProcess->setProgram(kOpenVpnProgram);
    m_openVpnProcess->setArguments(arguments);
    qDebug().noquote() << arguments.join(QLatin1Char(' '));

    connect(m_openVpnProcess.data(), &IpcProcessInterfaceReplica::errorOccurred, this,
            [this](QProcess::ProcessError error) {
                qDebug().noquote() << "PrivilegedProcess errorOccurred" << enumName(error);
                // A process that never started sends no finished: the attempt
                // ends here.
                if (error == QProcess::FailedToStart && !stopRequested()) {
                    setLastError(ErrorCode::VpnProgramStartFailed);
                    stop();
                }
            });
    connect(m_openVpnProcess.data(), &IpcProcessInterfaceReplica::stateChanged,
            [](QProcess::ProcessState state) {
                qDebug().noquote() << "PrivilegedProcess stateChanged" << enumName(state);
            });
    connect(m_openVpnProcess.data(), &IpcProcessInterfaceReplica::finished, this,
            [this](int exitCode, QProcess::ExitStatus) {
                if (stopRequested())
                    return;
                // OpenVPN ended unasked, before Connected or after it: the
                // attempt ends, and what it was given (the kill-switch
                // exception, the management port) is taken back.
                qWarning().noquote() << "OpenVpnProtocol: OpenVPN exited unasked, code" << exitCode;
                failOnItsOwn();
            });

    m_openVpnProcess->start();
    return ErrorCode::NoError;
}

void OpenVpnProtocol::onServiceLost()
{
    if (stopRequested())
        return;
    // OpenVPN ran in the service: without it there is no tunnel.
    setLastError(ErrorCode::CorvaneServiceStopped);
    stop();
}

void OpenVpnProtocol::onManagementClosed()
{
    // A peer that never proved to be our OpenVPN (one dropped for that
    // reason among them) says nothing about our OpenVPN by leaving; the
    // attempt's own time limit covers one that never proves itself.
    if (m_peer != Peer::Trusted)
        return;
    const Vpn::ConnectionState state = connectionState();
    if (stopRequested() || m_fatalSeen ||
        (state != Vpn::Connecting && state != Vpn::Connected && state != Vpn::Reconnecting))
        return;
    // OpenVPN left without being asked to: its process is gone.
    qWarning().noquote() << "OpenVpnProtocol: the management connection closed unasked";
    failOnItsOwn();
}

void OpenVpnProtocol::failOnItsOwn()
{
    if (!m_lastLogError.isEmpty())
        qWarning().noquote() << "OpenVpnProtocol: OpenVPN's last error:" << m_lastLogError;
    m_lastErrorDetail = m_lastLogError;
    setLastError(ErrorCode::OpenVpnStopped);
    stop();
}

void OpenVpnProtocol::stop()
{
    if (guardStop())
        return;
    const IpcClient::OverallLimit limit(endDeadline());
    qDebug().noquote() << "OpenVpnProtocol::stop()";

    const Vpn::ConnectionState state = connectionState();
    if (state == Vpn::Preparing || state == Vpn::Connecting || state == Vpn::Connected ||
        state == Vpn::Reconnecting) {
        setConnectionState(Vpn::Disconnecting);
        cleanupResources();
        setConnectionState(Vpn::Disconnected);
        return;
    }
    cleanupResources();
    if (connectionState() == Vpn::Disconnecting)
        setConnectionState(Vpn::Disconnected);
}

void OpenVpnProtocol::sendInitialData()
{
    m_managementServer.writeCommand(QStringLiteral("state on"));
    m_managementServer.writeCommand(QStringLiteral("log on"));
}

void OpenVpnProtocol::sendByteCount()
{
    m_managementServer.writeCommand(QStringLiteral("bytecount 1"));
}

bool OpenVpnProtocol::sendTermSignal()
{
    // A peer not proven to be our OpenVPN cannot stop it.
    return m_peer == Peer::Trusted &&
            m_managementServer.writeCommand(QStringLiteral("signal SIGTERM")) != 0;
}

bool OpenVpnProtocol::checkPeer(const QString &line)
{
    switch (m_peer) {
    case Peer::Trusted:
        return true;
    case Peer::Unknown:
        if (line.startsWith(QLatin1String(">INFO:OpenVPN Management Interface"))) {
            m_managementServer.writeCommand(QStringLiteral("echo all"));
            m_peer = Peer::EchoAsked;
        }
        return false;
    case Peer::EchoAsked:
    case Peer::SecretSeen: {
        // The history: "<time>,<text>" lines, then "END".
        const qsizetype comma = line.indexOf(QLatin1Char(','));
        if (comma > 0 && QStringView(line).mid(comma + 1) == m_echoSecret) {
            m_peer = Peer::SecretSeen;
            return false;
        }
        if (line != QLatin1String("END"))
            return false;
        if (m_peer == Peer::SecretSeen) {
            m_peer = Peer::Trusted;
            sendInitialData();
            return false;
        }
        break;
    }
    }
    // Not the OpenVPN we started: nothing it said is believed, and the port
    // listens again for the real one.
    qWarning().noquote() << "OpenVpnProtocol: the management peer did not prove to be our "
                            "OpenVPN; connection dropped";
    m_peer = Peer::Unknown;
    if (const QPointer<QTcpSocket> socket = m_managementServer.socket())
        socket->abort();
    if (!m_managementServer.start(m_managementHost, m_activePort))
        qWarning().noquote() << "OpenVpnProtocol: the management port cannot listen again";
    return false;
}

void OpenVpnProtocol::sendManagementCommand(const QString &command)
{
    const QPointer<QTcpSocket> socket = m_managementServer.socket();
    if (!socket)
        return;
    QTextStream stream(socket.data());
    stream << command << Qt::endl;
}

void OpenVpnProtocol::onReadyReadDataFromManagementServer()
{
    // A stopped attempt (a FATAL line ends one) takes no more news from OpenVPN.
    if (stopRequested()) {
        while (!m_managementServer.readLine().isNull()) { }
        return;
    }
    // Only whole lines arrive here; one split across reads waits for its end.
    for (QString raw = m_managementServer.readLine(); !raw.isNull();
         raw = m_managementServer.readLine()) {
        const OpenVpnManagementLine line = OpenVpnManagementLine::parse(raw);
        // A blank line is skipped: ending the reading there would leave the
        // lines behind it waiting for data that may never come.
        if (line.text.isEmpty())
            continue;

        if (!line.text.contains(QLatin1String(">BYTECOUNT")) &&
            (m_echoSecret.isEmpty() || !line.text.contains(m_echoSecret)))
            qDebug().noquote() << line.text;

        // Nothing is believed before the peer proved to be our OpenVPN.
        if (!checkPeer(line.text))
            continue;
        if (line.greeting) {
            // Answered while the peer proved itself.
        } else if (line.state != OpenVpnManagementLine::State::None) {
            switch (line.state) {
            case OpenVpnManagementLine::State::Connected:
                // Connected is reported only once the kill switch holds.
                if (!armKillSwitch(line))
                    return;
                sendByteCount();
                stopTimeoutTimer();
                setConnectionState(Vpn::Connected);
                break;
            case OpenVpnManagementLine::State::Disconnecting:
                setConnectionState(Vpn::Disconnecting);
                break;
            case OpenVpnManagementLine::State::Reconnecting:
                // OpenVPN's own restart gets the same bounded time as ours.
                if (!timeoutTimerActive())
                    startTimeoutTimer();
                setConnectionState(Vpn::Reconnecting);
                break;
            case OpenVpnManagementLine::State::None:
                break;
            }
            continue;
        }

        // ">LOG:<time>,<flags>,<message>": F fatal, N error.
        if (line.text.startsWith(QLatin1String(">LOG:"))) {
            const QStringList fields = line.text.mid(5).split(QLatin1Char(','));
            if (fields.size() >= 3 &&
                (fields.at(1).contains(QLatin1Char('F')) ||
                 fields.at(1).contains(QLatin1Char('N'))))
                m_lastLogError = fields.mid(2).join(QLatin1Char(','));
        }
        if (line.routeGatewayLine)
            applyRouteGateway(line);
        if (line.pushLine)
            applyPushedAddresses(line);
        if (line.fatal) {
            // OpenVPN exits after a fatal error: the attempt ends with it.
            // OpenVPN's own last error line goes with it.
            if (!stopRequested() && !m_fatalSeen)
                m_lastErrorDetail = m_lastLogError;
            endAttempt(*line.fatal);
            // The lines behind it are read when data next arrives.
            return;
        }
        if (line.hasByteCount)
            setBytesChanged(line.receivedBytes, line.sentBytes);
    }
}

void OpenVpnProtocol::updateRouteGateway(const QString &line)
{
    applyRouteGateway(OpenVpnManagementLine::parse(line));
}

void OpenVpnProtocol::applyRouteGateway(const OpenVpnManagementLine &line)
{
    if (!line.routeGatewayLine)
        return;
    if (line.routeGateway) {
        m_routeGateway = *line.routeGateway;
    } else if (!line.text.contains(QLatin1String("net_route_v4_best_gw query:"))) {
        // Not OpenVPN's own line with an address: it reaches no route.
        qWarning().noquote() << "OpenVpnProtocol: a line naming the route gateway without an "
                                "address of OpenVPN's own was ignored";
        return;
    }
    qDebug().noquote() << "Set VPN route gateway" << m_routeGateway;
}

void OpenVpnProtocol::updateVpnGateway(const QString &line)
{
    applyPushedAddresses(OpenVpnManagementLine::parse(line));
}

void OpenVpnProtocol::applyPushedAddresses(const OpenVpnManagementLine &line)
{
    if (!line.tunnelAddressPushed)
        return;
    if (line.localAddress && line.vpnGateway) {
        m_vpnLocalAddress = *line.localAddress;
        m_vpnGateway = *line.vpnGateway;
    }

    qDebug().noquote() << QStringLiteral("Set vpn local address %1, gw %2")
                                  .arg(m_vpnLocalAddress, m_vpnGateway);
}

bool OpenVpnProtocol::armKillSwitch(const OpenVpnManagementLine &line)
{
    if (line.connectedTunnelAddress)
        m_vpnLocalAddress = *line.connectedTunnelAddress;
    if (!killSwitchEnabled(m_configData))
        return true;
    if (m_vpnLocalAddress.isEmpty() || m_serverAddress.isEmpty()) {
        qWarning().noquote() << "OpenVpnProtocol: the kill switch is on but the tunnel's "
                                "addresses are not known";
        endAttempt(ErrorCode::KillSwitchAddressesUnknown);
        return false;
    }
    m_configData.insert(configKey::vpnServer, m_serverAddress);
    bool armed = false;
    IpcClient::withInterface([&](const QSharedPointer<IpcInterfaceReplica> &service) {
        const auto enabled = IpcClient::waitForReply(service->enableKillSwitch(m_configData, 0),
                                                     IpcClient::ReplyWait::Short);
        armed = enabled.value_or(false);
    });
    if (stopRequested())
        return false;
    if (!armed) {
        qWarning().noquote() << "OpenVpnProtocol::updateVpnGateway(): Failed to enable killswitch";
        endAttempt(ErrorCode::KillSwitchNotArmed);
        return false;
    }
    return true;
}

void OpenVpnProtocol::endAttempt(ErrorCode error)
{
    if (stopRequested() || m_fatalSeen)
        return;
    m_fatalSeen = true;
    emit protocolError(error);
    setLastError(error);
    stop();
}

void OpenVpnProtocol::cleanupResources()
{
    if (m_openVpnProcess || openVpnProcessIsRunning()) {
        // This end is asked for: the process's own report of it, which may
        // come after a reconnect's new start, is no failure.
        if (m_openVpnProcess)
            m_openVpnProcess->disconnect(this);
        if (!sendTermSignal())
            killOpenVpnProcess();
        QThread::msleep(10);
    }
    m_managementServer.stop();
    // The OpenVPN told to end is believed no more: its leaving may come after
    // a reconnect's new start, and says nothing about the new OpenVPN.
    m_peer = Peer::Unknown;

    IpcClient::withInterface(
            [](const QSharedPointer<IpcInterfaceReplica> &service) {
                const auto disabled = IpcClient::waitForReply(service->disableKillSwitch(),
                                                              IpcClient::ReplyWait::Short);
                if (!disabled || !*disabled)
                    qWarning().noquote()
                            << "OpenVpnProtocol::cleanupResources(): Failed to disable killswitch";
            });
}

void OpenVpnProtocol::killOpenVpnProcess()
{
    if (m_openVpnProcess)
        m_openVpnProcess->close();
}

bool OpenVpnProtocol::openVpnProcessIsRunning() const
{
    return Utils::processIsRunning(QStringLiteral("openvpn"), false);
}

bool OpenVpnProtocol::managementPortIsFree(unsigned int port) const
{
    QTcpServer probe;
    return probe.listen(QHostAddress::LocalHost, quint16(port));
}

unsigned int OpenVpnProtocol::selectMgmtPort()
{
    for (int attempt = 0; attempt < kPortTries; ++attempt) {
        const quint32 r = QRandomGenerator::global()->generate();
        const auto port = static_cast<unsigned int>(r * 49999.0 / 4294967295.0 + 15001.0);
        if (managementPortIsFree(port))
            return port;
    }
    return m_managementPort;
}

void OpenVpnProtocol::disconnectFromManagementServer()
{
    m_managementServer.stop();
}

QString OpenVpnProtocol::defaultConfigPath()
{
    const QString path = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
            QStringLiteral("/config");
    Utils::initializePath(path);
    return path;
}

QString OpenVpnProtocol::defaultConfigFileName()
{
    return defaultConfigPath() + QStringLiteral("/%1.ovpn").arg(QStringLiteral("VadevodIVE"));
}
