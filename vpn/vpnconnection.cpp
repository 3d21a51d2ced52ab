#include "vpn/vpnconnection.h"

#include "configs/wireguardclientvalues.h"
#include "core/configkeys.h"
#include "core/containerutils.h"
#include "core/networkutilities.h"
#include "core/protocolutils.h"
#include "core/routemodes.h"
#include "core/serveraddress.h"
#include "settings/secureappsettingsrepository.h"
#include "vpn/connectionnetworksetup.h"
#include "vpn/connectiontransitions.h"
#include "vpn/ipcclient.h"
#include "vpn/vpnprotocol.h"

#include <QDebug>
#include <QJsonArray>
#include <QMetaEnum>
#include <QSet>

using corvane::DockerContainer;
using corvane::ErrorCode;
using corvane::Proto;
namespace configKey = corvane::configKey;

namespace {

// The value of the first "name = value" line of a native WireGuard-style text
// whose key is `name`; null when no line has it.
QString nativeConfigValue(const QString &config, const QString &name)
{
    const QStringList lines = config.split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        QStringList parts = line.split(QLatin1Char('='));
        if (parts.size() < 2 || parts.first().trimmed() != name)
            continue;
        parts.removeFirst();
        return parts.join(QLatin1Char('=')).trimmed();
    }
    return QString();
}

bool nativeConfigHas(const QString &config, const QString &name)
{
    const QStringList lines = config.split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        const QStringList parts = line.split(QLatin1Char('='));
        if (parts.size() >= 2 && parts.first().trimmed() == name)
            return true;
    }
    return false;
}

QJsonArray toArray(const QStringList &texts)
{
    QJsonArray array;
    for (const QString &text : texts)
        array.append(text);
    return array;
}

} // namespace

VpnConnection::VpnConnection(QObject *parent)
    : QObject(parent), m_networkSetup(new ConnectionNetworkSetup(this)),
      m_runnerFactory(&VpnProtocol::factory)
{
}

VpnConnection::~VpnConnection()
{
    releaseRunner();
}

Vpn::ConnectionState VpnConnection::connectionState() const
{
    return static_cast<Vpn::ConnectionState>(m_connectionState.load());
}

ErrorCode VpnConnection::lastError() const
{
    return static_cast<ErrorCode>(m_lastError.load());
}

QString VpnConnection::lastErrorDetail() const
{
    QMutexLocker lock(&m_detailMutex);
    return m_lastErrorDetail;
}

QString VpnConnection::remoteAddress() const
{
    return m_remoteAddress;
}

QSharedPointer<VpnProtocol> VpnConnection::vpnProtocol() const
{
    return m_vpnProtocol;
}

QJsonObject VpnConnection::vpnConfiguration() const
{
    return m_vpnConfiguration;
}

QString VpnConnection::bytesPerSecToText(quint64 bytesPerSec)
{
    const double mbps = static_cast<double>(bytesPerSec) * 8 / 1000000;
    return QStringLiteral("%1 %2").arg(QString::number(mbps, 'f', 2), tr("Mbps"));
}

void VpnConnection::setRunnerFactoryForTesting(RunnerFactory factory)
{
    m_runnerFactory = factory ? std::move(factory) : RunnerFactory(&VpnProtocol::factory);
}

void VpnConnection::setRepositories(SecureServersRepository *serversRepository,
                                    SecureAppSettingsRepository *appSettingsRepository)
{
    m_serversRepository = serversRepository;
    m_appSettingsRepository = appSettingsRepository;
    m_networkSetup->setRepositories(serversRepository, appSettingsRepository);
}

void VpnConnection::connectToVpn(const QString &serverId, DockerContainer container,
                                 const QJsonObject &vpnConfiguration)
{
    const quint64 attempt = ++m_attempt;
    if (!m_serversRepository || !m_appSettingsRepository) {
        qCritical() << "VpnConnection::connectToVpn: repositories not initialized";
        setConnectionState(Vpn::Error);
        return;
    }

    const corvane::RouteMode routeMode = m_appSettingsRepository->routeMode();
    qDebug().noquote() << QStringLiteral(
                                  "Trying to connect to VPN, server id is %1, container is %2, "
                                  "route mode is")
                                  .arg(serverId,
                                       corvane::ContainerUtils::containerToString(container))
                       << QMetaEnum::fromType<corvane::RouteMode>().valueToKey(routeMode);

    const QString previousAddress = m_remoteAddress;
    const QString hostName = vpnConfiguration.value(configKey::hostName).toString();
    m_remoteAddress = NetworkUtilities::getIPAddress(hostName);
    setConnectionState(Vpn::Connecting);

    if (m_vpnProtocol) {
        // The replaced attempt is cut off first, so none of its late reports
        // (its Disconnected above all) reaches the window; its network
        // clean-up still runs, all its waits under one limit. Held across
        // stop(): its waits run nested event loops.
        const QSharedPointer<VpnProtocol> previous = m_vpnProtocol;
        const QJsonObject previousConfiguration = m_vpnConfiguration;
        releaseRunner();
        const IpcClient::OverallLimit limit(endLimitMs());
        previous->stop();
        m_networkSetup->onConnectionStateChanged(Vpn::Disconnected, previousConfiguration,
                                                 previous.data(), previousAddress);
        if (attempt != m_attempt)
            return; // a later request took over during the waits
    }

    // An ended attempt's teardown may still be suspended in a wait further
    // down this thread's stack; it resumes only after this slot returns. The
    // new runner starts once it has finished, so that teardown never meets
    // the new engine, process or device.
    IpcClient::whenNoWait(this, [this, attempt, container, vpnConfiguration] {
        if (attempt == m_attempt)
            startAttempt(attempt, container, vpnConfiguration);
    });
}

void VpnConnection::startAttempt(quint64 attempt, DockerContainer container,
                                 const QJsonObject &vpnConfiguration)
{
    m_vpnConfiguration = vpnConfiguration;
    const QString hostName = vpnConfiguration.value(configKey::hostName).toString();

    // A stored address that is no server address (an entry of an older
    // version, or an edited settings file) never reaches the service.
    if (!hostName.isEmpty() && !corvane::ServerAddress::canonical(hostName)) {
        qWarning().noquote() << "VpnConnection::connectToVpn: the stored server address is refused:"
                             << corvane::ServerAddress::problem(hostName);
        failAttempt(ErrorCode::ServerAddressRefused, corvane::ServerAddress::problem(hostName));
        return;
    }
    if (m_remoteAddress.isEmpty() && !hostName.isEmpty()) {
        qWarning().noquote() << "VpnConnection::connectToVpn: the server's name does not resolve";
        failAttempt(ErrorCode::HostNameNotResolved);
        return;
    }

    appendKillSwitchConfig();
    appendSplitTunnelingConfig();

    VpnProtocol *runner = m_runnerFactory(container, m_vpnConfiguration);
    if (!runner) {
        m_lastError = ErrorCode::InternalError;
        setConnectionState(Vpn::Error);
        return;
    }
    // Freed only once no wait of this thread is on the stack: a slot of the
    // runner, or of what it owns, may lie below the wait that releases it.
    m_vpnProtocol.reset(runner,
                        [](VpnProtocol *released) { IpcClient::deleteWhenNoWait(released); });
    m_lastError = runner->lastError();
    createProtocolConnections(attempt);

    // Held while it starts: prepare() and start() wait on the privileged
    // service in nested event loops, where a Disconnect or a newer connect
    // may release this runner; the attempt number then says so, and nothing
    // more is started.
    const QSharedPointer<VpnProtocol> starting = m_vpnProtocol;
    IpcClient::forgetUnanswered();
    starting->startTimeoutTimer();
    const ErrorCode prepared = starting->prepare();
    // Cancelled, or already ended (the attempt limit may strike in a wait).
    if (attempt != m_attempt || m_state == Vpn::Error)
        return;
    if (prepared != ErrorCode::NoError) {
        failAttempt(prepared);
        return;
    }
    const ErrorCode error = starting->start();
    if (attempt != m_attempt)
        return;
    if (error != ErrorCode::NoError)
        failAttempt(error);
}

void VpnConnection::reconnectToVpn()
{
    if (!m_vpnProtocol)
        return;
    const Vpn::ConnectionState state = m_state;
    if (state != Vpn::Connected) {
        qWarning().noquote()
                << QStringLiteral("Reconnect triggered on %1 during inappropriate state: "
                                  "%2; ignoring slot")
                           .arg(m_remoteAddress,
                                QString::fromLatin1(
                                        QMetaEnum::fromType<Vpn::ConnectionState>().valueToKey(
                                                state)));
        return;
    }

    qDebug() << "Reconnect triggered. Reconnecting to the server";
    const quint64 attempt = m_attempt;
    setConnectionState(Vpn::Reconnecting);
    // Hold the runner: a request handled within stop()'s waits may replace it.
    const QSharedPointer<VpnProtocol> runner = m_vpnProtocol;
    {
        const IpcClient::OverallLimit limit(endLimitMs());
        runner->stop();
    }
    if (attempt != m_attempt)
        return;
    IpcClient::forgetUnanswered();
    runner->startTimeoutTimer();
    const ErrorCode error = runner->start();
    if (attempt != m_attempt)
        return;
    if (error != ErrorCode::NoError)
        failAttempt(error);
}

void VpnConnection::disconnectFromVpn()
{
    const quint64 attempt = ++m_attempt;
    if (!m_vpnProtocol) {
        setConnectionState(Vpn::Disconnected);
        return;
    }
    setConnectionState(Vpn::Disconnecting);
    // Released first: the window hears the end from this object alone, also
    // from a runner that was still waiting on the service and reports nothing.
    const QSharedPointer<VpnProtocol> stopping = m_vpnProtocol;
    releaseRunner();
    // The stop and the network clean-up after it share one limit, however
    // many of their service calls hang.
    const IpcClient::OverallLimit limit(endLimitMs());
    stopping->stop();
    if (attempt == m_attempt)
        setConnectionState(Vpn::Disconnected);
}

void VpnConnection::onKillSwitchModeChanged(bool enabled)
{
    IpcClient::withInterface([enabled](const QSharedPointer<IpcInterfaceReplica> &replica) {
        const std::optional<bool> refreshed = IpcClient::waitForReply(
                replica->refreshKillSwitch(enabled), IpcClient::ReplyWait::Long);
        if (refreshed.value_or(false))
            qDebug() << "VpnConnection::onKillSwitchModeChanged: Killswitch refreshed";
        else
            qWarning() << "VpnConnection::onKillSwitchModeChanged: Failed to execute remote "
                          "refreshKillSwitch call";
    });
}

void VpnConnection::disconnectSlots()
{
    if (m_vpnProtocol)
        m_vpnProtocol->disconnect();
}

void VpnConnection::shutdown()
{
    // No tunnel, and no service this moment: the network clean-up ran when
    // the last tunnel ended, and a quit waits for no service that is absent.
    if (!m_vpnProtocol && !IpcClient::serviceConnectedNow()) {
        ++m_attempt;
        return;
    }
    {
        // A hung service would otherwise make each clean-up call wait its own
        // limit; together they get the longest single one.
        const IpcClient::OverallLimit limit(endLimitMs());
        disconnectFromVpn();
    }
    disconnectSlots();
}

void VpnConnection::setConnectionState(Vpn::ConnectionState state)
{
    const Vpn::ConnectionState current = m_state;
    if (!ConnectionTransitions::allowed(current, state)) {
        if (current != state)
            qDebug().noquote() << "VpnConnection: state change dropped:"
                               << VpnProtocol::textConnectionState(current) << "->"
                               << VpnProtocol::textConnectionState(state);
        return;
    }
    // Without a runner nothing was asked of the service.
    if (state == Vpn::Error)
        m_lastError = m_vpnProtocol
                ? toldError(lastError())
                : (lastError() == ErrorCode::NoError ? ErrorCode::InternalError : lastError());
    if (state == Vpn::Error || state == Vpn::Connecting) {
        // Only the runner's own code keeps the runner's words.
        const bool own =
                state == Vpn::Error && m_vpnProtocol && m_vpnProtocol->lastError() == lastError();
        QMutexLocker lock(&m_detailMutex);
        m_lastErrorDetail = own ? m_vpnProtocol->lastErrorDetail()
                                : (state == Vpn::Error ? m_failDetail : QString());
    }
    m_state = state;
    // An end reaches the window first: its clean-up may wait on a hung
    // service, and the window must not show the attempt going on meanwhile.
    // Its waits share the ending attempt's limit.
    if (state == Vpn::Disconnected || state == Vpn::Error) {
        m_connectionState = state;
        emit connectionStateChanged(state);
        QDeadlineTimer end = m_vpnProtocol ? m_vpnProtocol->endDeadline()
                                           : QDeadlineTimer(QDeadlineTimer::Forever);
        if (end.isForever())
            end = QDeadlineTimer(endLimitMs());
        const IpcClient::OverallLimit limit(end);
        onConnectionStateChanged(state);
        return;
    }
    // Any other state is told once its set-up is made. The set-up waits on
    // the service in nested event loops; a request handled there may move
    // the state on, and this one is then old. Other threads see the state
    // once it is told.
    onConnectionStateChanged(state);
    if (m_state != state)
        return;
    m_connectionState = state;
    emit connectionStateChanged(state);
}

ErrorCode VpnConnection::toldError(ErrorCode error)
{
    // An Error never reaches the window without its code.
    if (error == ErrorCode::NoError)
        error = ErrorCode::InternalError;
    switch (error) {
    case ErrorCode::InternalError:
    case ErrorCode::CorvaneServiceConnectionFailed:
    case ErrorCode::CorvaneServiceStopped:
    case ErrorCode::OpenVpnTapAdapterError:
    case ErrorCode::XrayExecutableCrashed:
    case ErrorCode::Tun2SockExecutableCrashed:
    case ErrorCode::VpnProgramStartFailed:
    case ErrorCode::ServiceNotAnswering:
    case ErrorCode::TunnelProcessNotAnswering:
        // A call whose answer went missing: said as what became of it.
        if (IpcClient::serviceLostNow())
            return ErrorCode::CorvaneServiceStopped;
        if (IpcClient::lastUnanswered() == IpcClient::Party::Service)
            return ErrorCode::ServiceNotAnswering;
        if (IpcClient::lastUnanswered() == IpcClient::Party::Process)
            return ErrorCode::TunnelProcessNotAnswering;
        // The service was not seen to go: it did not stop.
        return error == ErrorCode::CorvaneServiceStopped ? ErrorCode::CorvaneServiceConnectionFailed
                                                         : error;
    case ErrorCode::ConnectionTimeoutError:
    case ErrorCode::OpenVpnStopped:
        // The service took its processes with it.
        return IpcClient::serviceLostNow() ? ErrorCode::CorvaneServiceStopped : error;
    default:
        return error;
    }
}

int VpnConnection::endLimitMs()
{
    return IpcClient::replyWaitMs(IpcClient::ReplyWait::Long);
}

void VpnConnection::onRunnerStateChanged(quint64 attempt, Vpn::ConnectionState state)
{
    if (attempt != m_attempt)
        return;
    const Vpn::ConnectionState current = m_state;
    // The restart of a reconnect passes through Disconnecting and
    // Disconnected; observers see Reconnecting until the runner reports
    // again, while the network clean-up runs.
    if (current == Vpn::Reconnecting &&
        (state == Vpn::Disconnected || state == Vpn::Disconnecting)) {
        if (state == Vpn::Disconnected)
            onConnectionStateChanged(state);
        return;
    }
    // A failed attempt is over: what its runner reports while it cleans up
    // is not news to the window.
    if (current == Vpn::Error)
        return;
    setConnectionState(state);
}

void VpnConnection::failAttempt(ErrorCode error, const QString &detail)
{
    // Telling the window, the network clean-up and the runner's own share
    // one limit.
    const IpcClient::OverallLimit limit(endLimitMs());
    const QSharedPointer<VpnProtocol> runner = m_vpnProtocol;
    // An attempt in Error was told its code; a later failure of its
    // clean-up does not replace it.
    if (m_state != Vpn::Error) {
        m_lastError = error;
        m_failDetail = detail;
        setConnectionState(Vpn::Error);
        m_failDetail.clear();
        emit vpnProtocolError(lastError());
    }
    // The failed runner gives back what it was given (a kill-switch
    // exception, a listening management port, a started engine).
    if (runner)
        runner->stop();
}

void VpnConnection::onServiceLost()
{
    const Vpn::ConnectionState state = m_state;
    if (!m_vpnProtocol ||
        (state != Vpn::Connecting && state != Vpn::Connected && state != Vpn::Reconnecting))
        return;
    qWarning() << "VpnConnection: the privileged service went away";
    const QSharedPointer<VpnProtocol> runner = m_vpnProtocol;
    runner->onServiceLost();
}

void VpnConnection::onBytesChanged(qulonglong receivedBytes, qulonglong sentBytes)
{
    emit bytesChanged(receivedBytes, sentBytes);
}

void VpnConnection::onConnectionStateChanged(Vpn::ConnectionState state)
{
    m_networkSetup->onConnectionStateChanged(state, m_vpnConfiguration, m_vpnProtocol.data(),
                                             m_remoteAddress);
}

void VpnConnection::appendKillSwitchConfig()
{
    if (!m_appSettingsRepository) {
        qCritical() << "VpnConnection::appendKillSwitchConfig: repositories not initialized";
        return;
    }
    m_vpnConfiguration.insert(configKey::killSwitchOption,
                              m_appSettingsRepository->isKillSwitchEnabled()
                                      ? QStringLiteral("true")
                                      : QStringLiteral("false"));
    m_vpnConfiguration.insert(configKey::allowedDnsServers,
                              toArray(m_appSettingsRepository->getAllowedDnsServers()));
}

void VpnConnection::appendSplitTunnelingConfig()
{
    if (!m_appSettingsRepository) {
        qCritical() << "VpnConnection::appendSplitTunnelingConfig: repositories not initialized";
        return;
    }

    bool fullTunnel = true;
    const QString protocol = m_vpnConfiguration.value(configKey::protocol).toString();
    if (protocol == corvane::ProtocolUtils::protoToString(Proto::Cwg) ||
        protocol == corvane::ProtocolUtils::protoToString(Proto::WireGuard)) {
        const QString key = protocol + QLatin1String("_config_data");
        QJsonObject protocolObject = m_vpnConfiguration.value(key).toObject();
        const QString nativeText = protocolObject.value(configKey::config).toString();

        const QJsonValue allowed = protocolObject.value(configKey::allowedIps);
        if (allowed.isString()) {
            // Any spacing after the commas, as in the native text below.
            QStringList ranges;
            for (const QString &part : allowed.toString().split(QLatin1Char(',')))
                ranges << part.trimmed();
            protocolObject.insert(configKey::allowedIps, toArray(ranges));
        } else if (allowed.isUndefined() &&
                   nativeConfigHas(nativeText, QStringLiteral("AllowedIPs"))) {
            // Empty pieces ("a,,b") are dropped; a piece of blanks stays as an
            // empty range, as a blank piece of the stored text does.
            QStringList ranges;
            const QStringList parts = nativeConfigValue(nativeText, QStringLiteral("AllowedIPs"))
                                              .split(QLatin1Char(','), Qt::SkipEmptyParts);
            for (const QString &part : parts)
                ranges << part.trimmed();
            protocolObject.insert(configKey::allowedIps, toArray(ranges));
        }
        if (!protocolObject.contains(configKey::persistentKeepAlive) &&
            nativeConfigHas(nativeText, QStringLiteral("PersistentKeepalive"))) {
            protocolObject.insert(
                    configKey::persistentKeepAlive,
                    nativeConfigValue(nativeText, QStringLiteral("PersistentKeepalive")));
        }
        m_vpnConfiguration.insert(key, protocolObject);

        QStringList ranges;
        for (const QJsonValue &range : protocolObject.value(configKey::allowedIps).toArray())
            ranges << range.toString();
        fullTunnel = corvane::routesEverything(ranges);
    }

    const bool sitesEnabled = m_appSettingsRepository->isSitesSplitTunnelingEnabled();
    int siteMode = 0;
    QStringList sites;
    if (sitesEnabled) {
        const corvane::RouteMode mode = m_appSettingsRepository->routeMode();
        siteMode = mode;
        if (fullTunnel) {
            const QVariantMap siteMap = m_appSettingsRepository->vpnSites(mode);
            // Duplicates are dropped as they come, keeping the first.
            QSet<QString> seen;
            seen.reserve(siteMap.size());
            auto take = [&](const QString &address) {
                if (!seen.contains(address)) {
                    seen.insert(address);
                    sites << address;
                }
            };
            // Ranges of both families: the daemon routes IPv6 ranges as well.
            auto range = [](const QString &text) {
                const std::optional<corvane::AddressPrefix> parsed =
                        corvane::AddressPrefix::parse(text);
                return parsed ? parsed->toString() : QString();
            };
            for (auto it = siteMap.cbegin(); it != siteMap.cend(); ++it) {
                if (const QString site = range(it.key()); !site.isEmpty()) {
                    take(site);
                    continue;
                }
                // The stored addresses as siteIpList() gives them; its own
                // duplicate removal is left to the one above, which covers it.
                const QStringList addresses = it.value().toStringList();
                for (const QString &address : addresses) {
                    if (const QString site = range(address); !site.isEmpty())
                        take(site);
                }
            }
            if (sites.isEmpty()) {
                siteMode = 0;
            } else if (mode == corvane::RouteMode::VpnOnlyForwardSites) {
                // The resolvers must stay reachable when only listed sites use the tunnel.
                // Both values go in as they stand, an empty secondary included.
                for (const QLatin1String dnsKey : { configKey::dns1, configKey::dns2 })
                    sites << m_vpnConfiguration.value(dnsKey).toString();
            }
        }
    }
    m_vpnConfiguration.insert(configKey::splitTunnelType, siteMode);
    m_vpnConfiguration.insert(configKey::splitTunnelSites, toArray(sites));

    const bool appsEnabled = m_appSettingsRepository->isAppsSplitTunnelingEnabled();
    int appMode = 0;
    QStringList apps;
    if (appsEnabled) {
        const corvane::AppsRouteMode mode = m_appSettingsRepository->appsRouteMode();
        const QList<corvane::InstalledAppInfo> list = m_appSettingsRepository->vpnApps(mode);
        // Every listed application counts, even one stored without path and
        // package name: dropping it could switch the split off unnoticed.
        for (const corvane::InstalledAppInfo &app : list)
            apps << (app.appPath.isEmpty() ? app.packageName : app.appPath);
        appMode = apps.isEmpty() ? 0 : static_cast<int>(mode);
    }
    m_vpnConfiguration.insert(configKey::appSplitTunnelType, appMode);
    m_vpnConfiguration.insert(configKey::splitTunnelApps, toArray(apps));

    qDebug().noquote() << QStringLiteral("Site split tunneling is %1, route mode is %2")
                                  .arg(sitesEnabled ? "enabled" : "disabled")
                                  .arg(siteMode);
    qDebug().noquote() << QStringLiteral("App split tunneling is %1, route mode is %2")
                                  .arg(appsEnabled ? "enabled" : "disabled")
                                  .arg(appMode);
}

void VpnConnection::createProtocolConnections(quint64 attempt)
{
    VpnProtocol *runner = m_vpnProtocol.data();
    connect(runner, &VpnProtocol::protocolError, this, [this, attempt](ErrorCode error) {
        if (attempt == m_attempt)
            emit vpnProtocolError(error);
    });
    connect(runner, &VpnProtocol::connectionStateChanged, this,
            [this, attempt](Vpn::ConnectionState state) { onRunnerStateChanged(attempt, state); });
    connect(runner, &VpnProtocol::bytesChanged, this,
            [this, attempt](qulonglong received, qulonglong sent) {
                if (attempt == m_attempt)
                    onBytesChanged(received, sent);
            });
    connect(runner, &VpnProtocol::lastErrorChanged, this, [this, attempt](ErrorCode error) {
        if (attempt == m_attempt && m_state != Vpn::Error)
            m_lastError = error;
    });

    // Once per client, not once per runner: a stacked subscription would act
    // once for every earlier connection attempt.
    connect(IpcClient::Instance(), &IpcClient::serviceLost, this, &VpnConnection::onServiceLost,
            static_cast<Qt::ConnectionType>(Qt::QueuedConnection | Qt::UniqueConnection));
    IpcClient::withInterface([this](const QSharedPointer<IpcInterfaceReplica> &replica) {
        connect(replica.data(), &IpcInterfaceReplica::networkChanged, this,
                &VpnConnection::reconnectToVpn,
                static_cast<Qt::ConnectionType>(Qt::QueuedConnection | Qt::UniqueConnection));
        connect(replica.data(), &IpcInterfaceReplica::wakeup, this, &VpnConnection::reconnectToVpn,
                static_cast<Qt::ConnectionType>(Qt::QueuedConnection | Qt::UniqueConnection));
    });
}

void VpnConnection::releaseRunner()
{
    if (!m_vpnProtocol)
        return;
    // Whoever still holds the runner keeps it alive; it no longer speaks to us.
    disconnect(m_vpnProtocol.data(), nullptr, this, nullptr);
    m_vpnProtocol.reset();
    m_lastError = ErrorCode::InternalError;
}
