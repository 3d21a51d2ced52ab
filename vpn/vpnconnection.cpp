#include "vpn/vpnconnection.h"

#include "configs/wireguardclientvalues.h"
#include "core/configkeys.h"
#include "core/containerutils.h"
#include "core/networkutilities.h"
#include "core/protocolutils.h"
#include "core/routemodes.h"
#include "settings/secureappsettingsrepository.h"
#include "vpn/connectionnetworksetup.h"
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

    m_remoteAddress =
            NetworkUtilities::getIPAddress(vpnConfiguration.value(configKey::hostName).toString());
    setConnectionState(Vpn::Connecting);
    m_vpnConfiguration = vpnConfiguration;

    if (m_vpnProtocol) {
        // Held across stop(): its service waits run nested event loops.
        const QSharedPointer<VpnProtocol> previous = m_vpnProtocol;
        disconnect(previous.data(), &VpnProtocol::protocolError, this,
                   &VpnConnection::vpnProtocolError);
        previous->stop();
        if (m_vpnProtocol == previous)
            releaseRunner();
    }

    appendKillSwitchConfig();
    appendSplitTunnelingConfig();

    VpnProtocol *runner = m_runnerFactory(container, m_vpnConfiguration);
    if (!runner) {
        setConnectionState(Vpn::Error);
        return;
    }
    m_vpnProtocol.reset(runner);
    m_lastError = runner->lastError();

    // Held while it starts: the state handlers reached from start() wait on the
    // privileged service in nested event loops, where a queued disconnect or a
    // newer connect may release this runner.
    const QSharedPointer<VpnProtocol> starting = m_vpnProtocol;
    starting->prepare();
    createProtocolConnections();

    const ErrorCode error = starting->start();
    if (error != ErrorCode::NoError && m_vpnProtocol == starting) {
        setConnectionState(Vpn::Error);
        emit vpnProtocolError(error);
    }
}

void VpnConnection::reconnectToVpn()
{
    if (!m_vpnProtocol)
        return;
    const Vpn::ConnectionState state = connectionState();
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
    setConnectionState(Vpn::Reconnecting);
    // Hold the runner: a state handler reached from stop() may replace it.
    const QSharedPointer<VpnProtocol> runner = m_vpnProtocol;
    runner->stop();
    const ErrorCode error = runner->start();
    if (error != ErrorCode::NoError) {
        setConnectionState(Vpn::Error);
        emit vpnProtocolError(error);
    }
}

void VpnConnection::disconnectFromVpn()
{
    if (!m_vpnProtocol) {
        setConnectionState(Vpn::Disconnected);
        return;
    }
    setConnectionState(Vpn::Disconnecting);
    const QSharedPointer<VpnProtocol> stopping = m_vpnProtocol;
    stopping->stop();
    if (m_vpnProtocol == stopping)
        releaseRunner();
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

void VpnConnection::setConnectionState(Vpn::ConnectionState state)
{
    onConnectionStateChanged(state);
    // The restart of a reconnect passes through Disconnected; observers see
    // Reconnecting until the runner reports again.
    if (state == Vpn::Disconnected && connectionState() == Vpn::Reconnecting)
        return;
    m_connectionState = state;
    emit connectionStateChanged(state);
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
            for (auto it = siteMap.cbegin(); it != siteMap.cend(); ++it) {
                if (NetworkUtilities::checkIpSubnetFormat(it.key())) {
                    take(it.key());
                    continue;
                }
                // The stored addresses as siteIpList() gives them; its own
                // duplicate removal is left to the one above, which covers it.
                const QStringList addresses = it.value().toStringList();
                for (const QString &address : addresses) {
                    if (!address.isEmpty() && NetworkUtilities::checkIpSubnetFormat(address))
                        take(address);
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

void VpnConnection::createProtocolConnections()
{
    VpnProtocol *runner = m_vpnProtocol.data();
    connect(runner, &VpnProtocol::protocolError, this, &VpnConnection::vpnProtocolError);
    connect(runner, &VpnProtocol::connectionStateChanged, this, &VpnConnection::setConnectionState);
    connect(runner, &VpnProtocol::bytesChanged, this, &VpnConnection::onBytesChanged);
    connect(runner, &VpnProtocol::lastErrorChanged, this, [this, runner](ErrorCode error) {
        if (m_vpnProtocol.data() == runner)
            m_lastError = error;
    });

    // Once per replica, not once per runner: a stacked subscription would
    // restart a connected tunnel once for every earlier connection attempt.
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
