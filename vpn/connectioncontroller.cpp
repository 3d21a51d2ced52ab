/*
 * Turns a stored server into a connection request and passes it to the connection object.
 * openConnection has prepareConnection read the entry by its kind, createConnectionConfiguration
 * builds the JSON from it, and the request signal goes out only when both succeed.
 * isConnectionSupported is a separate check that openConnection does not run, so a caller who
 * wants its more exact errors asks it first. States travel the other way through
 * connectionStateChanged, which also feeds m_lastState, the value isBusy starts from.
 */
#include "vpn/connectioncontroller.h"

#include "configs/configuratorbase.h"
#include "configs/serverconfigutils.h"
#include "core/configkeys.h"
#include "core/containerutils.h"
#include "core/dnsserveraddress.h"
#include "core/protocolconstants.h"
#include "core/protocolutils.h"
#include "settings/secureappsettingsrepository.h"
#include "settings/secureserversrepository.h"
#include "vpn/ipcclient.h"
#include "vpn/payloadsender.h"
#include "vpn/vpnconnection.h"

#include <QDebug>

#include <tuple>

using corvane::DockerContainer;
using corvane::ErrorCode;
using serverConfigUtils::ConfigType;
namespace configKey = corvane::configKey;
namespace ContainerUtils = corvane::ContainerUtils;

namespace {

// The WireGuard family's protocol object as the tunnel daemon reads it: the
// MTU as text, and a cascade's endpoint in place of the server's.
void normaliseWireGuardFamily(QJsonObject &protocolObject)
{
    // Only a non-empty string is kept. A missing value, an empty text or a JSON number gives way
    // to the default: the text "1280" stays, while the number 1280 is replaced, not converted.
    const QJsonValue mtu = protocolObject.value(configKey::mtu);
    if (!mtu.isString() || mtu.toString().isEmpty())
        protocolObject.insert(configKey::mtu, corvane::protocols::wireguard::defaultMtu);

    // This changes the host inside the protocol object only; the hostName that
    // createConnectionConfiguration writes at the top level remains the server's own.
    const QJsonValue cascadeEndpoint = protocolObject.value(configKey::cascadeEndpoint);
    if (cascadeEndpoint.isString() && !cascadeEndpoint.toString().isEmpty())
        protocolObject.insert(configKey::hostName, cascadeEndpoint.toString());

    const QJsonValue cascadePort = protocolObject.value(configKey::cascadePort);
    if (cascadePort.isString() && !cascadePort.toString().isEmpty()) {
        // The port goes in as a number: "443" becomes 443. Text that is no integer becomes 0 and
        // still replaces the port that was there, so a cascade never runs on with the server's
        // port.
        bool ok = false;
        const int port = cascadePort.toString().toInt(&ok);
        protocolObject.insert(configKey::port, ok ? port : 0);
    }
}

} // namespace

ConnectionController::ConnectionController(SecureServersRepository *serversRepository,
                                           SecureAppSettingsRepository *appSettingsRepository,
                                           VpnConnection *vpnConnection, QObject *parent)
    : QObject(parent), m_serversRepository(serversRepository),
      m_appSettingsRepository(appSettingsRepository), m_vpnConnection(vpnConnection)
{
    // Connected before anything else, and even without a connection object, so that states sent
    // through setConnectionState are recorded too. Qt calls slots in the order they were
    // connected, so listeners attached later already find the new m_lastState when they ask
    // isBusy.
    connect(this, &ConnectionController::connectionStateChanged, this,
            [this](Vpn::ConnectionState state) { m_lastState = state; });
    if (!m_vpnConnection)
        return;
    // Signal to signal: the connection object's states reappear as this object's own, and
    // listeners need to know only the controller.
    connect(m_vpnConnection, &VpnConnection::connectionStateChanged, this,
            &ConnectionController::connectionStateChanged);
    // The queued request copies its container argument by this type name.
    qRegisterMetaType<DockerContainer>("corvane::ContainerEnumNS::DockerContainer");
    // Queued, so the slot runs from the event loop of the connection object's thread and the
    // emitting call returns at once. The same holds for the two requests below, which keeps the
    // three in the order they were emitted.
    connect(this, &ConnectionController::openConnectionRequested, m_vpnConnection,
            &VpnConnection::connectToVpn, Qt::QueuedConnection);
    connect(this, &ConnectionController::closeConnectionRequested, m_vpnConnection,
            &VpnConnection::disconnectFromVpn, Qt::QueuedConnection);
    connect(this, &ConnectionController::killSwitchModeChangedRequested, m_vpnConnection,
            &VpnConnection::onKillSwitchModeChanged, Qt::QueuedConnection);
}

// Answers with the first check that fails, so the order decides which error the user sees. It
// changes nothing, and a later openConnection reads the entry afresh.
ErrorCode ConnectionController::isConnectionSupported(const QString &serverId) const
{
    if (serverId.isEmpty())
        return ErrorCode::InternalError;
    if (!isServiceReady())
        return ErrorCode::CorvaneServiceNotRunning;

    const ConfigType kind = m_serversRepository->serverKind(serverId);
    if (serverConfigUtils::isLegacyApiSubscription(kind))
        return ErrorCode::LegacyApiV1NotSupportedError;

    DockerContainer container = DockerContainer::None;
    const ErrorCode error = defaultContainerForServer(serverId, container);
    if (error != ErrorCode::NoError)
        return error;

    if (container == DockerContainer::None) {
        // A gateway server gets its containers when its configuration is fetched.
        return serverConfigUtils::isApiV2Subscription(kind) ? ErrorCode::NoError
                                                            : ErrorCode::NoInstalledContainersError;
    }
    // Asked before the platform check, so a retired container is reported as retired even where
    // the platform would refuse it as well.
    if (ContainerUtils::isUnsupportedContainer(container))
        return ErrorCode::LegacyContainerNotSupportedError;
    if (!isContainerSupported(container))
        return ErrorCode::NotSupportedOnThisPlatform;
    return ErrorCode::NoError;
}

// NoError means that the request was emitted, not that a tunnel is up. How the attempt goes is
// told later through connectionStateChanged and lastConnectionError.
ErrorCode ConnectionController::openConnection(const QString &serverId)
{
    QJsonObject vpnConfiguration;
    DockerContainer container = DockerContainer::None;
    const ErrorCode error = prepareConnection(serverId, vpnConfiguration, container);
    if (error != ErrorCode::NoError)
        return error;

    // Payload outcomes are only logged: they never stop the connection.
    if (const auto gateway = m_serversRepository->apiV2Config(serverId);
        gateway && !gateway->sendPayload.isEmpty())
        PayloadSender::sendAll(gateway->sendPayload);

    // Emitted after sendAll has been called: the payloads belong before the connection attempt.
    // The configuration travels by value in the queued call, so the local object may go out of
    // scope.
    emit openConnectionRequested(serverId, container, vpnConfiguration);
    return ErrorCode::NoError;
}

void ConnectionController::closeConnection()
{
    if (m_vpnConnection)
        emit closeConnectionRequested();
}

// Asks the connection object itself and not m_lastState, so a state announced through
// setConnectionState does not change the answer.
bool ConnectionController::isConnected() const
{
    return m_vpnConnection && m_vpnConnection->connectionState() == Vpn::Connected;
}

bool ConnectionController::isBusy() const
{
    // The three idle states are not taken at their word: a report may still be on its way, so the
    // connection object is asked as well. With m_lastState at Disconnected and the tunnel still
    // Connected, the answer is true. States outside these three count as busy without asking.
    switch (m_lastState) {
    case Vpn::Disconnected:
    case Vpn::Error:
    case Vpn::Unknown:
        return isConnected();
    default:
        return true;
    }
}

// Without a connection object there is no error to pass on, and InternalError stands in for it, so
// NoError can't be mistaken for a good connection.
ErrorCode ConnectionController::lastConnectionError() const
{
    return m_vpnConnection ? m_vpnConnection->lastError() : ErrorCode::InternalError;
}

QString ConnectionController::lastConnectionErrorDetail() const
{
    return m_vpnConnection ? m_vpnConnection->lastErrorDetail() : QString();
}

// Announces a state without touching the connection object. Listeners can't tell it from a
// reported one, and the constructor's first slot records it in m_lastState, so announcing a state
// such as Preparing makes isBusy true before the request is handled.
void ConnectionController::setConnectionState(Vpn::ConnectionState state)
{
    emit connectionStateChanged(state);
}

void ConnectionController::onKillSwitchModeChanged(bool enabled)
{
    if (m_vpnConnection)
        emit killSwitchModeChangedRequested(enabled);
}

bool ConnectionController::isContainerSupported(DockerContainer container) const
{
    return ContainerUtils::isSupportedByCurrentPlatform(container);
}

bool ConnectionController::isServiceReady() const
{
    if (m_serviceReadyProbe)
        return m_serviceReadyProbe();
    // The service's own answer, not the process list: a process of the service's
    // name need not serve the socket this program uses, and a service started
    // under another name (a development stand-in) still serves it.
    return IpcClient::serviceAnswers();
}

// An empty function removes the probe, and isServiceReady asks the service again.
void ConnectionController::setServiceReadyProbeForTesting(std::function<bool()> probe)
{
    m_serviceReadyProbe = std::move(probe);
}

// Writes the container only on success. The kinds here must match those in prepareConnection: a
// kind added to one switch alone would pass the check and then fail to connect, or the reverse.
ErrorCode ConnectionController::defaultContainerForServer(const QString &serverId,
                                                          DockerContainer &container) const
{
    // Generic because each getter returns an entry of its own type; all it needs is a test for
    // presence and a defaultContainer.
    auto take = [&container](const auto &entry) {
        if (!entry)
            return ErrorCode::InternalError;
        container = entry->defaultContainer;
        return ErrorCode::NoError;
    };

    switch (m_serversRepository->serverKind(serverId)) {
    case ConfigType::ApiV2Free:
    case ConfigType::ApiV2Premium:
    case ConfigType::ApiV2ExternalPremium:
        return take(m_serversRepository->apiV2Config(serverId));
    case ConfigType::LegacyApiFree:
    case ConfigType::LegacyApiPremium:
        return ErrorCode::LegacyApiV1NotSupportedError;
    case ConfigType::SelfHostedAdmin:
        return take(m_serversRepository->selfHostedAdminConfig(serverId));
    case ConfigType::SelfHostedUser:
        return take(m_serversRepository->selfHostedUserConfig(serverId));
    case ConfigType::Native:
        return take(m_serversRepository->nativeConfig(serverId));
    default:
        return ErrorCode::InternalError;
    }
}

// On failure the container may already have been written, since the entry is read before the
// configuration is built; the configuration itself is left as it was. Callers should use both only
// after NoError.
ErrorCode ConnectionController::prepareConnection(const QString &serverId,
                                                  QJsonObject &vpnConfiguration,
                                                  DockerContainer &container)
{
    const ConfigType kind = m_serversRepository->serverKind(serverId);
    const QString primaryDns = m_appSettingsRepository->primaryDns();
    const QString secondaryDns = m_appSettingsRepository->secondaryDns();

    std::pair<QString, QString> dns;
    bool isApiConfig = false;
    int configVersion = 0;
    QString hostName;
    QString description;
    corvane::ContainerConfig containerConfig;

    // The container is set first because the entry is then asked for the configuration of that
    // very container. The DNS pair comes from the caller, as getDnsPair does not take the same
    // arguments for every kind.
    auto take = [&](const auto &entry, const QPair<QString, QString> &pair) {
        dns = { pair.first, pair.second };
        container = entry.defaultContainer;
        containerConfig = entry.containerConfig(container);
        hostName = entry.hostName;
        description = entry.description;
    };

    switch (kind) {
    case ConfigType::ApiV2Free:
    case ConfigType::ApiV2Premium:
    case ConfigType::ApiV2ExternalPremium: {
        const auto entry = m_serversRepository->apiV2Config(serverId);
        if (!entry)
            return ErrorCode::InternalError;
        take(*entry, entry->getDnsPair(primaryDns, secondaryDns));
        // Only gateway entries are marked as API configurations with version 2; the other kinds
        // keep false and 0 from above.
        isApiConfig = true;
        configVersion = 2;
        break;
    }
    case ConfigType::SelfHostedAdmin: {
        const auto entry = m_serversRepository->selfHostedAdminConfig(serverId);
        if (!entry)
            return ErrorCode::InternalError;
        // The one kind whose DNS choice also depends on the useCorvaneDns setting; the others
        // choose from the two stored addresses and their own entry.
        take(*entry,
             entry->getDnsPair(m_appSettingsRepository->useCorvaneDns(), primaryDns, secondaryDns));
        break;
    }
    case ConfigType::SelfHostedUser: {
        const auto entry = m_serversRepository->selfHostedUserConfig(serverId);
        if (!entry)
            return ErrorCode::InternalError;
        take(*entry, entry->getDnsPair(primaryDns, secondaryDns));
        break;
    }
    case ConfigType::Native: {
        const auto entry = m_serversRepository->nativeConfig(serverId);
        if (!entry)
            return ErrorCode::InternalError;
        take(*entry, entry->getDnsPair(primaryDns, secondaryDns));
        break;
    }
    // Legacy subscriptions end here as InternalError; isConnectionSupported is where they get
    // their own error.
    default:
        return ErrorCode::InternalError;
    }

    return createConnectionConfiguration(dns, isApiConfig, hostName, description, configVersion,
                                         containerConfig, container, vpnConfiguration);
}

ErrorCode ConnectionController::createConnectionConfiguration(
        const std::pair<QString, QString> &dns, bool isApiConfig, const QString &hostName,
        const QString &description, int configVersion,
        const corvane::ContainerConfig &containerConfig, DockerContainer container,
        QJsonObject &vpnConfiguration) const
{
    // Service containers (DNS, SFTP, proxies, Tor) carry no tunnel profile.
    if (ContainerUtils::containerService(container) == corvane::ServiceType::Other) {
        // Success with an empty object: openConnection still emits its request, so the receiver
        // must expect a configuration without a protocol.
        vpnConfiguration = QJsonObject();
        return ErrorCode::NoError;
    }

    // No configurator means nothing can adapt the profile: the container None
    // (a gateway server not yet given one), the retired containers, and any
    // protocol whose configurator this program lacks are refused here.
    if (container == DockerContainer::None)
        return ErrorCode::NoInstalledContainersError;
    if (ContainerUtils::isUnsupportedContainer(container))
        return ErrorCode::LegacyContainerNotSupportedError;

    // The protocol chosen here picks the configurator, the key the profile is stored under and the
    // protocol name, so the three agree.
    const corvane::Proto proto = ContainerUtils::defaultProtocol(container);
    const std::unique_ptr<ConfiguratorBase> configurator = ConfiguratorBase::create(proto, nullptr);
    if (!configurator) {
        qWarning().noquote() << "ConnectionController: no configurator for"
                             << ContainerUtils::containerToString(container);
        return ErrorCode::NotImplementedError;
    }

    // The resolvers go to the tunnel daemon or the privileged service's route
    // list, both root: only address literals leave here (an empty one is none).
    std::pair<QString, QString> resolvers;
    // One bad address refuses the whole connection, even when the other is good. The log names the
    // field but leaves out its text. Results go to a separate pair, so the raw text cannot slip
    // into the configuration below.
    for (const auto &[text, out, field] : { std::tuple{ dns.first, &resolvers.first, "dns1" },
                                            std::tuple{ dns.second, &resolvers.second, "dns2" } }) {
        if (text.isEmpty())
            continue;
        const std::optional<QString> address = corvane::DnsServerAddress::canonical(text);
        if (!address) {
            qWarning().noquote() << "ConnectionController: the connection's" << field
                                 << "is not an IP address";
            return ErrorCode::ImportInvalidConfigError;
        }
        *out = *address;
    }

    // The configurator gets the checked addresses, the same ones written as dns1 and dns2 below,
    // so the profile and the top level cannot disagree.
    corvane::ConnectionSettings settings;
    settings.dnsSettings = { resolvers.first, resolvers.second };
    settings.isApiConfig = isApiConfig;
    settings.isSitesSplitTunnelingEnabled = m_appSettingsRepository->isSitesSplitTunnelingEnabled();
    settings.routeMode = m_appSettingsRepository->routeMode();

    const corvane::ProtocolConfig adapted =
            configurator->processConfigWithLocalSettings(settings, containerConfig.protocolConfig);
    // Normalising follows the configurator, so its MTU, host and port are the last word on the
    // profile. The stored container configuration is const here and stays as it was.
    QJsonObject protocolObject = adapted.getClientConfigJson();
    if (container == DockerContainer::WireGuard || ContainerUtils::isCwgContainer(container))
        normaliseWireGuardFamily(protocolObject);

    // Built apart and assigned as the last step, so the caller never sees a half-filled
    // configuration. ConnectionNetworkSetup later compares the protocol name with protoToString,
    // so it has to be written by that same function.
    QJsonObject result;
    result.insert(corvane::ProtocolUtils::key_proto_config_data(proto), protocolObject);
    result.insert(configKey::protocol, corvane::ProtocolUtils::protoToString(proto));
    result.insert(configKey::dns1, resolvers.first);
    result.insert(configKey::dns2, resolvers.second);
    result.insert(configKey::hostName, hostName);
    result.insert(configKey::description, description);
    result.insert(configKey::configVersion, configVersion);
    vpnConfiguration = result;
    return ErrorCode::NoError;
}
