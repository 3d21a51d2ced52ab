#include "vpn/xrayprotocol.h"

#include "configs/inbounds.h"
#include "configs/sanitizenativeconfig.h"
#include "core/configkeys.h"
#include "core/containerenum.h"
#include "core/networkutilities.h"
#include "core/protocolconstants.h"
#include "core/protocolutils.h"
#include "vpn/xraytunrouting.h"

#include <QDebug>
#include <QJsonDocument>
#include <QUrl>

#include <atomic>

using corvane::ErrorCode;

namespace {

// The TUN device of the tunnel, shared by tun2socks, the routing and stop().
const QString tunName = QStringLiteral("tun2");

constexpr int tun2socksProgramId = 3;
constexpr int maxBusyRetries = 5;
constexpr int defaultBusyRetryDelayMs = 400;
constexpr int terminateWaitMs = 1000;

std::atomic<int> busyRetryDelayMs{ defaultBusyRetryDelayMs };

// A missing reply counts as a refusal.
bool confirmed(QRemoteObjectPendingReply<bool> reply)
{
    return IpcClient::waitForReply(std::move(reply), IpcClient::ReplyWait::Long).value_or(false);
}

} // namespace

XrayProtocol::XrayProtocol(const QJsonObject &configuration, QObject *parent)
    : VpnProtocol(configuration, parent)
{
    namespace protocols = corvane::protocols;
    using corvane::ProtocolUtils::key_proto_config_data;

    m_vpnLocalAddress = QString(protocols::xray::defaultLocalAddr);
    m_vpnGateway = QString(protocols::xray::defaultLocalAddr);
    m_routeGateway = NetworkUtilities::getGatewayAndIface().first;

    splitTunnelType = configuration.value(corvane::configKey::splitTunnelType).toInt();
    remoteAddress = NetworkUtilities::getIPAddress(
            configuration.value(corvane::configKey::hostName).toString());

    // The built-in DNS service is reached through the tunnel and needs no second.
    const QString dns1 = configuration.value(corvane::configKey::dns1).toString();
    dnsServers.append(QHostAddress(dns1));
    if (dns1 != protocols::dns::corvaneDnsIp)
        dnsServers.append(QHostAddress(configuration.value(corvane::configKey::dns2).toString()));

    QJsonObject wrapper =
            configuration.value(key_proto_config_data(corvane::Proto::Xray)).toObject();
    if (wrapper.isEmpty())
        wrapper = configuration.value(key_proto_config_data(corvane::Proto::SSXray)).toObject();
    if (wrapper.isEmpty())
        qWarning().noquote() << "Xray config wrapper is empty";
    const QString configText = wrapper.value(corvane::configKey::config).toString();
    xrayConfig = QJsonDocument::fromJson(configText.toUtf8()).object();
    if (xrayConfig.isEmpty()) {
        qWarning().noquote() << "Xray config string is not a valid JSON object";
    } else {
        // Checked on the text itself: parsing keeps only the last of two keys
        // that the engine would both read, so a parsed copy cannot show them.
        const corvane::NativeConfigCheck checked = corvane::checkNativeConfig(configText);
        if (checked.ok()) {
            xrayConfig = QJsonDocument::fromJson(checked.text.toUtf8()).object();
            // Fresh accounts of this runner's own replace the document's; the
            // engine document of a reconnect keeps them.
            corvane::serialization::inbounds::DropInboundAccounts(xrayConfig);
        } else {
            configRefusal = checked.reason;
            xrayConfig = QJsonObject();
            qWarning().noquote() << "Xray config refused:" << configRefusal;
        }
    }

    busyRetryTimer.setSingleShot(true);
    connect(&busyRetryTimer, &QTimer::timeout, this, &XrayProtocol::retryTun2Socks);
}

XrayProtocol::~XrayProtocol()
{
    qDebug().noquote() << "XrayProtocol::~XrayProtocol()";
    stop();
}

void XrayProtocol::setBusyRetryDelayForTesting(int ms)
{
    busyRetryDelayMs.store(ms < 0 ? defaultBusyRetryDelayMs : ms);
}

ErrorCode XrayProtocol::start()
{
    const ErrorCode code = startEngineAndTunnel();
    // Every failure reaches the window with its code.
    if (code != ErrorCode::NoError && !stopped && lastError() != code)
        setLastError(code);
    return code;
}

void XrayProtocol::onServiceLost()
{
    if (stopped)
        return;
    // The engine and tun2socks ran in the service: without it there is no tunnel.
    failWith(ErrorCode::CorvaneServiceStopped);
}

ErrorCode XrayProtocol::startEngineAndTunnel()
{
    resetStopGuard();
    stopped = false;
    qDebug().noquote() << "XrayProtocol::start()";

    if (!configRefusal.isEmpty()) {
        qCritical().noquote() << "Xray config refused:" << configRefusal;
        return ErrorCode::ImportInvalidConfigError;
    }

    const EngineDocument document = engineDocument(xrayConfig);
    if (document.error != ErrorCode::NoError) {
        // No free port for the inbound, or a document the check refuses.
        qCritical().noquote() << (document.error == ErrorCode::InternalError
                                          ? "EnsureInboundAuth failed:"
                                          : "Xray config refused:")
                              << document.reason;
        return document.error;
    }
    socksUser = document.user;
    socksPassword = document.password;
    socksPort = document.port;
    const QString &config = document.text;

    return IpcClient::withInterface(
            [this, &config](const QSharedPointer<IpcInterfaceReplica> &service) {
                // Kept where stop() can see it: a stop during this wait ends the
                // engine once its token is known.
                pendingEngineStart = service->xrayStartOwned(config);
                const std::optional<qint64> token =
                        IpcClient::waitForReply(*pendingEngineStart, IpcClient::ReplyWait::Long);
                pendingEngineStart.reset();
                if (stopped) {
                    // Disconnected while the engine was starting: end it again.
                    if (token.value_or(0) != 0 && *token != stoppedToken)
                        confirmed(service->xrayStopOwned(*token));
                    return ErrorCode::NoError;
                }
                if (!token || *token == 0) {
                    qCritical().noquote() << "Failed to start xray";
                    return ErrorCode::XrayExecutableCrashed;
                }
                xrayToken = *token;
                return startTun2Socks();
            },
            ErrorCode::CorvaneServiceConnectionFailed);
}

XrayProtocol::EngineDocument XrayProtocol::engineDocument(QJsonObject &config)
{
    EngineDocument document;
    const corvane::serialization::inbounds::InboundAuthResult auth =
            corvane::serialization::inbounds::EnsureInboundAuth(config);
    if (!auth.ok()) {
        document.error = ErrorCode::InternalError;
        document.reason = auth.errorMessage;
        return document;
    }
    // The engine runs as root: only the inbound tun2socks uses, authenticated,
    // listens; any other would relay for every account of this machine.
    if (const int left = corvane::serialization::inbounds::KeepOnlyOwnInbound(config))
        qWarning().noquote() << "Xray config: inbounds left out:" << left;
    // It gets only a document checked and written anew here.
    const corvane::NativeConfigCheck checked = corvane::checkNativeConfig(
            QString::fromUtf8(QJsonDocument(config).toJson(QJsonDocument::Compact)));
    if (!checked.ok()) {
        document.error = checked.error;
        document.reason = checked.reason;
        return document;
    }
    document.text = checked.text;
    document.user = auth.credentials.user;
    document.password = auth.credentials.pass;
    document.port = auth.credentials.port;
    return document;
}

ErrorCode XrayProtocol::startTun2Socks()
{
    QSharedPointer<IpcProcessInterfaceReplica> process = IpcClient::CreatePrivilegedProcess();
    if (stopped)
        return ErrorCode::NoError; // disconnected meanwhile: start nothing
    tun2socksProcess = process;
    if (!tun2socksProcess)
        return ErrorCode::CorvaneServiceConnectionFailed;

    // Encoded as URL user information, which tun2socks decodes: a character
    // such as '@' or ':' in an imported password must not end the field.
    const QString proxy = QStringLiteral("socks5://%1:%2@127.0.0.1:%3")
                                  .arg(QString::fromLatin1(QUrl::toPercentEncoding(socksUser)),
                                       QString::fromLatin1(QUrl::toPercentEncoding(socksPassword)),
                                       QString::number(socksPort));

    tun2socksProcess->setProgram(tun2socksProgramId);
    tun2socksProcess->setArguments({ QStringLiteral("-device"),
                                     QStringLiteral("tun://%1").arg(tunName),
                                     QStringLiteral("-proxy"), proxy });

    qRegisterMetaType<QProcess::ExitStatus>();
    const quint64 generation = ++tun2socksGeneration;
    connect(
            tun2socksProcess.data(), &IpcProcessInterfaceReplica::readyReadStandardError, this,
            [this, generation] { onTun2SocksErrorOutput(generation); }, Qt::QueuedConnection);
    connect(
            tun2socksProcess.data(), &IpcProcessInterfaceReplica::finished, this,
            [this, generation](int exitCode, QProcess::ExitStatus exitStatus) {
                onTun2SocksFinished(generation, exitCode, exitStatus);
            },
            Qt::QueuedConnection);

    tun2socksProcess->start();
    return ErrorCode::NoError;
}

void XrayProtocol::onTun2SocksErrorOutput(quint64 generation)
{
    if (!tun2socksProcess || generation != tun2socksGeneration || stopped)
        return;
    // Kept alive over the wait, in which a stop may release the member.
    const QSharedPointer<IpcProcessInterfaceReplica> process = tun2socksProcess;
    const std::optional<QByteArray> output = IpcClient::waitForReply(
            process->readAllStandardError(), IpcClient::ReplyWait::Long, IpcClient::Party::Process);
    if (!output) {
        qWarning().noquote() << "Failed to read output from tun2socks";
        return;
    }

    const QString text = QString::fromUtf8(*output);
    // Per-connection lines would flood the log.
    if (!text.contains(QLatin1String("[TCP]")) && !text.contains(QLatin1String("[UDP]"))) {
        QString shown = text;
        if (!socksPassword.isEmpty())
            shown.replace(socksPassword, QLatin1String("<hidden>"));
        qDebug().noquote() << "[tun2socks]:" << shown;
    }

    if (!text.contains(QLatin1String("[STACK] tun://")) ||
        !text.contains(QLatin1String("<-> socks5://")))
        return;
    if (stopped || generation != tun2socksGeneration)
        return;
    const ErrorCode code = setupRouting();
    if (stopped || generation != tun2socksGeneration)
        return; // torn down during the set-up: report neither
    if (code == ErrorCode::NoError)
        setConnectionState(Vpn::Connected);
    else
        failWith(code);
}

void XrayProtocol::onTun2SocksFinished(quint64 generation, int exitCode,
                                       QProcess::ExitStatus exitStatus)
{
    // An end that stop() caused, or of a process already replaced, is no failure.
    if (!tun2socksProcess || generation != tun2socksGeneration || stopped)
        return;
    const QSharedPointer<IpcProcessInterfaceReplica> process = tun2socksProcess;
    const std::optional<QByteArray> output =
            IpcClient::waitForReply(process->readAllStandardOutput(), IpcClient::ReplyWait::Long,
                                    IpcClient::Party::Process);
    if (stopped || generation != tun2socksGeneration)
        return;

    // The device of the previous tunnel can take a moment to be released.
    if (output && output->contains("resource busy") && busyRetryCount < maxBusyRetries) {
        ++busyRetryCount;
        const int delay = busyRetryDelayMs.load();
        qWarning().noquote() << QStringLiteral(
                                        "Tun2socks: TUN resource busy, retrying (%1/%2) in %3ms...")
                                        .arg(busyRetryCount)
                                        .arg(maxBusyRetries)
                                        .arg(delay);
        busyRetryTimer.start(delay);
        return;
    }

    busyRetryCount = 0;
    if (exitStatus == QProcess::CrashExit)
        qCritical().noquote() << "Tun2socks process crashed!";
    else
        qCritical().noquote()
                << QStringLiteral("Tun2socks process was closed with %1 exit code").arg(exitCode);
    failWith(ErrorCode::Tun2SockExecutableCrashed);
}

void XrayProtocol::retryTun2Socks()
{
    const ErrorCode code = startTun2Socks();
    if (code != ErrorCode::NoError)
        failWith(code);
}

void XrayProtocol::failWith(ErrorCode code)
{
    // The error first: the attempt ends in Error, and the clean-up's own
    // reports come after it.
    setLastError(code);
    stop();
}

ErrorCode XrayProtocol::setupRouting()
{
    XrayTunRouting::Inputs inputs;
    inputs.tunName = tunName;
    inputs.tunAddress = QString(corvane::protocols::xray::defaultLocalAddr);
    inputs.vpnGateway = m_vpnGateway;
    inputs.dnsServers = dnsServers;
    inputs.rawConfig = m_rawConfig;
    inputs.remoteAddress = remoteAddress;
    inputs.splitTunnelType = splitTunnelType;
    inputs.cancelled = [this] { return stopped; };
    return XrayTunRouting::setup(inputs);
}

void XrayProtocol::stop()
{
    if (guardStop())
        return;
    const IpcClient::OverallLimit limit(endDeadline());
    stopped = true;
    busyRetryTimer.stop();
    qDebug().noquote() << "XrayProtocol::stop()";

    // Each step is made whatever became of the one before, so as much as
    // possible is undone.
    IpcClient::withInterface([this](const QSharedPointer<IpcInterfaceReplica> &service) {
        if (pendingEngineStart && xrayToken == 0) {
            // The engine is being started: its token is needed to end it.
            const std::optional<qint64> token =
                    IpcClient::waitForReply(*pendingEngineStart, IpcClient::ReplyWait::Long);
            if (token.value_or(0) != 0)
                xrayToken = *token;
        }
        if (!confirmed(service->disableKillSwitch()))
            qWarning().noquote() << "Failed to disable killswitch";
        if (!confirmed(service->StartRoutingIpv6()))
            qWarning().noquote() << "Failed to start routing ipv6";
        if (!confirmed(service->restoreResolvers()))
            qWarning().noquote() << "Failed to restore resolvers";
        if (!confirmed(service->deleteTun(tunName)))
            qWarning().noquote() << "Failed to delete tun";
        if (!confirmed(service->xrayStopOwned(xrayToken)))
            qWarning().noquote() << "Failed to stop xray";
        // The start's own wait, if it comes back, must not stop it twice.
        stoppedToken = xrayToken;
        xrayToken = 0;
    });

    if (tun2socksProcess) {
        const QSharedPointer<IpcProcessInterfaceReplica> process = tun2socksProcess;
        // This end is asked for: the finished handler must not take it for a crash.
        process->blockSignals(true);
        process->terminate();
        const std::optional<bool> ended =
                IpcClient::waitForReply(process->waitForFinished(terminateWaitMs),
                                        IpcClient::ReplyWait::Long, IpcClient::Party::Process);
        if (!ended.value_or(false)) {
            qWarning().noquote() << "Failed to terminate tun2socks. Killing the process...";
            process->kill();
        }
        process->close();
        // The handle goes with this block; its release sends the calls above
        // (kill() included) before the process connection closes.
        tun2socksProcess.reset();
    }

    setConnectionState(Vpn::Disconnected);
}
