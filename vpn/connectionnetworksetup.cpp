/*
 * Keeps the system's routes and DNS cache in step with the connection, through calls to the
 * privileged service. On Connected it flushes DNS and, for tunnels outside the WireGuard family,
 * routes the resolvers and the listed sites; on Disconnected or Error it flushes again and clears
 * the saved routes. Site names are looked up in the background, and each answer may add routes and
 * store what it learnt. m_generation goes up with each state report handled, and the delayed steps
 * compare it to see whether their tunnel is still the current one. Both repositories must be set
 * before the first report, or it is dropped.
 */
#include "connectionnetworksetup.h"

#include "configs/wireguardclientvalues.h"
#include "core/protocolenum.h"
#include "core/protocolutils.h"
#include "settings/secureappsettingsrepository.h"
#include "vpn/ipcclient.h"

#include <QDebug>
#include <QHostInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QPointer>
#include <QRemoteObjectPendingCallWatcher>
#include <QSharedPointer>
#include <QTimer>

#include <atomic>

namespace {

constexpr int defaultSitesRouteDelayMs = 1000;

// Guards the function returned by lookupOverride, which may be replaced on one thread while
// another starts a lookup.
QMutex &networkSetupSeamMutex()
{
    static QMutex mutex;
    return mutex;
}

// Hold networkSetupSeamMutex while using the reference. An empty function means the system's
// lookup.
ConnectionNetworkSetup::HostLookup &lookupOverride()
{
    static ConnectionNetworkSetup::HostLookup lookup;
    return lookup;
}

// -1 stands for no override. A single atomic number needs no mutex.
std::atomic<int> &sitesRouteDelayOverride()
{
    static std::atomic<int> ms{ -1 };
    return ms;
}

void systemLookup(const QString &host, QObject *context,
                  const ConnectionNetworkSetup::LookupAnswer &answer)
{
    // A failed lookup still answers, with an empty list, because onSiteResolved counts answers and
    // the last one triggers the flush. The context ties the callback to its object: Qt drops it
    // once that object is gone.
    QHostInfo::lookupHost(host, context, [answer](const QHostInfo &info) {
        answer(info.error() == QHostInfo::NoError ? info.addresses() : QList<QHostAddress>());
    });
}

void lookupHost(const QString &host, QObject *context,
                const ConnectionNetworkSetup::LookupAnswer &answer)
{
    // Copied under the lock and called after its release. The mutex is not recursive, so a lookup
    // that set a new override from within the call would otherwise lock itself out.
    ConnectionNetworkSetup::HostLookup lookup;
    {
        QMutexLocker lock(&networkSetupSeamMutex());
        lookup = lookupOverride();
    }
    if (lookup)
        lookup(host, context, answer);
    else
        systemLookup(host, context, answer);
}

// Waits for the service's answer to a flush or a clear; a missing answer counts as a failure.
void waitLogged(QRemoteObjectPendingReply<bool> reply, const char *success, const char *failure)
{
    const std::optional<bool> ok = IpcClient::waitForReply(reply, IpcClient::ReplyWait::Long);
    if (ok.value_or(false))
        qDebug().noquote() << success;
    else
        qWarning().noquote() << failure;
}

} // namespace

// Shared by the lookups of one addSitesRoutes call and freed with the last callback that holds it.
// pending counts the names still unanswered, added records that a flush is due, and routed holds
// what was sent before the lookups began. The generation, gateway and mode are those of the
// starting call, so a late answer can't pick up a newer tunnel's.
struct ConnectionNetworkSetup::LookupState
{
    int pending = 0;
    bool added = false;
    quint64 generation = 0;
    QString gateway;
    corvane::RouteMode mode = corvane::RouteMode::VpnAllSites;
    QStringList routed;
};

ConnectionNetworkSetup::ConnectionNetworkSetup(QObject *parent) : QObject(parent) { }

ConnectionNetworkSetup::~ConnectionNetworkSetup() = default;

void ConnectionNetworkSetup::setRepositories(SecureServersRepository *serversRepository,
                                             SecureAppSettingsRepository *appSettingsRepository)
{
    m_serversRepository = serversRepository;
    m_appSettingsRepository = appSettingsRepository;
}

// Zero is a valid override and means no delay; with -1 stored the result is 1000.
int ConnectionNetworkSetup::sitesRouteDelayMs()
{
    const int ms = sitesRouteDelayOverride().load();
    return ms < 0 ? defaultSitesRouteDelayMs : ms;
}

void ConnectionNetworkSetup::setHostLookupForTesting(HostLookup lookup)
{
    QMutexLocker lock(&networkSetupSeamMutex());
    lookupOverride() = std::move(lookup);
}

void ConnectionNetworkSetup::setSitesRouteDelayForTesting(int ms)
{
    sitesRouteDelayOverride().store(ms < 0 ? -1 : ms);
}

bool ConnectionNetworkSetup::isWireGuardFamily(const QJsonObject &vpnConfiguration)
{
    using namespace corvane;
    const QString protocol = vpnConfiguration.value(QLatin1String("protocol")).toString();
    return protocol == ProtocolUtils::protoToString(Proto::WireGuard) ||
            protocol == ProtocolUtils::protoToString(Proto::Cwg);
}

// Runs once per state report. The waits inside can let another report in before this one ends, so
// the Connected branch checks again after its flush before it touches routes.
void ConnectionNetworkSetup::onConnectionStateChanged(Vpn::ConnectionState state,
                                                      const QJsonObject &vpnConfiguration,
                                                      VpnProtocol *runner,
                                                      const QString &remoteAddress)
{
    if (!m_serversRepository || !m_appSettingsRepository) {
        qCritical().noquote()
                << "VpnConnection::onConnectionStateChanged: repositories not initialized";
        return;
    }
    // Remembered before the first wait. If this report is 5 and a Disconnected arrives during the
    // flush, m_generation becomes 6 and the routes of report 5 are not added.
    const quint64 report = ++m_generation;
    // The service waits below run nested event loops, in which the connection
    // object may release this runner or report the next state.
    const QPointer<VpnProtocol> runnerGuard(runner);

    IpcClient::withInterface([&](const QSharedPointer<IpcInterfaceReplica> &service) {
        if (state == Vpn::ConnectionState::Connected) {
            service->resetIpStack();
            waitLogged(service->flushDns(),
                       "VpnConnection::onConnectionStateChanged: Successfully flushed DNS",
                       "VpnConnection::onConnectionStateChanged: Failed to flush DNS");

            // The tunnel daemon routes DNS and sites of its own tunnels itself.
            // Decided by the tunnel being connected: the default server may
            // hold another container than the one connected.
            if (isWireGuardFamily(vpnConfiguration) || !runnerGuard || m_generation != report)
                return;

            // Nothing between the check above and the last direct use of runner waits for a reply,
            // so the raw pointer holds for the rest of this branch.
            const QString vpnGateway = runner->vpnGateway();
            // Comes before the split tunnelling check because the resolvers are to be reached
            // through the tunnel with or without listed sites.
            service->routeAddList(vpnGateway,
                                  { vpnConfiguration.value(QLatin1String("dns1")).toString(),
                                    vpnConfiguration.value(QLatin1String("dns2")).toString() });

            if (!m_appSettingsRepository->isSitesSplitTunnelingEnabled())
                return;
            // Takes the catch-all route off the VPN gateway in either mode; the mode then decides
            // what is put in its place.
            service->routeDeleteList(vpnGateway, { QStringLiteral("0.0.0.0") });

            switch (m_appSettingsRepository->routeMode()) {
            case corvane::RouteMode::VpnOnlyForwardSites: {
                // Bound to the runner: a runner released within the wait takes the step with it.
                const quint64 generation = m_generation;
                // Two more guards for the delayed step: self covers this object being destroyed,
                // and the generation covers a state change within the wait, after which the routes
                // would belong to an earlier tunnel.
                QPointer<ConnectionNetworkSetup> self(this);
                QTimer::singleShot(sitesRouteDelayMs(), runner, [self, runner, generation] {
                    if (self && self->m_generation == generation)
                        self->addSitesRoutes(runner->vpnGateway(),
                                             corvane::RouteMode::VpnOnlyForwardSites);
                });
                break;
            }
            case corvane::RouteMode::VpnAllExceptSites: {
                const QString routeGateway = runner->routeGateway();
                service->routeAddList(vpnGateway, { QStringLiteral("0.0.0.0/1") });
                service->routeAddList(vpnGateway, { QStringLiteral("128.0.0.0/1") });
                // The server itself must stay outside the tunnel: its address would otherwise
                // match one of the halves above, and the tunnel's own packets would be sent into
                // the tunnel.
                service->routeAddList(routeGateway, { remoteAddress });
                addSitesRoutes(routeGateway, corvane::RouteMode::VpnAllExceptSites);
                break;
            }
            default:
                break;
            }
        } else if (state == Vpn::ConnectionState::Disconnected ||
                   state == Vpn::ConnectionState::Error) {
            // A failed flush is only logged, so the saved routes are still cleared after it.
            waitLogged(service->flushDns(),
                       "VpnConnection::onConnectionStateChanged: Successfully flushed DNS",
                       "VpnConnection::onConnectionStateChanged: Failed to flush DNS");
            waitLogged(service->clearSavedRoutes(),
                       "VpnConnection::onConnectionStateChanged: Successfully cleared saved routes",
                       "VpnConnection::onConnectionStateChanged: Failed to clear saved routes");
        }
    });
}

// Sorts the sites of one mode into ranges to route now, IPv6 entries to skip and names to look up.
// The gateway decides the meaning: the VPN's sends the listed sites into the tunnel, the ordinary
// route's keeps them out of it.
void ConnectionNetworkSetup::addSitesRoutes(const QString &gateway, corvane::RouteMode mode)
{
    if (!m_appSettingsRepository) {
        qCritical().noquote() << "VpnConnection::addSitesRoutes: repositories not initialized";
        return;
    }

    // A stored site reaches the service's routes only as an IPv4 range in its
    // one canonical text, however the settings file writes it.
    const auto ipv4Range = [](const QString &text) {
        // An empty result stands for anything that is not an IPv4 range, host names and IPv6
        // included, so callers need only test for empty.
        const std::optional<corvane::AddressPrefix> range = corvane::AddressPrefix::parse(text);
        return range && !range->isIpv6() ? range->toString() : QString();
    };
    QStringList addresses;
    QStringList names;
    QStringList unrouted;
    const QVariantMap sites = m_appSettingsRepository->vpnSites(mode);
    for (auto it = sites.cbegin(); it != sites.cend(); ++it) {
        if (const QString range = ipv4Range(it.key()); !range.isEmpty()) {
            addresses << range;
            continue;
        }
        // These tunnels route through an IPv4 gateway and block IPv6: an
        // IPv6 site is neither routed nor looked up as a name. The site
        // field told the user so when it was added.
        if (const std::optional<corvane::AddressPrefix> range =
                    corvane::AddressPrefix::parse(it.key());
            range && range->isIpv6()) {
            unrouted << range->toString();
            continue;
        }
        // Addresses stored for a name are routed at once, without waiting for DNS; the lookup
        // below then adds those that are new.
        for (const QString &ip : SecureAppSettingsRepository::siteIpList(it.value())) {
            if (const QString range = ipv4Range(ip); !range.isEmpty())
                addresses << range;
        }
        names << it.key();
    }
    // Several names can share an address, and a listed range can repeat a stored one.
    addresses.removeDuplicates();
    if (!unrouted.isEmpty())
        qWarning().noquote() << "VpnConnection::addSitesRoutes: IPv6 sites not routed, the "
                                "tunnel blocks IPv6:"
                             << unrouted.join(QLatin1String(", "));

    IpcClient::withInterface([&](const QSharedPointer<IpcInterfaceReplica> &service) {
        service->routeAddList(gateway, addresses);
    });

    // The full count is set before the first lookup starts. A lookup may answer straight away, and
    // counting up as they start would let the first answer look like the last.
    auto lookup = QSharedPointer<LookupState>::create();
    lookup->pending = int(names.size());
    lookup->generation = m_generation;
    lookup->gateway = gateway;
    lookup->mode = mode;
    lookup->routed = addresses;
    QPointer<ConnectionNetworkSetup> self(this);
    for (const QString &name : std::as_const(names)) {
        lookupHost(name, this, [self, lookup, name](const QList<QHostAddress> &answer) {
            if (self)
                self->onSiteResolved(lookup, name, answer);
        });
    }
}

// Called once for each name, failed lookups included. Only IPv4 answers are used, as the gateway
// is an IPv4 one.
void ConnectionNetworkSetup::onSiteResolved(const QSharedPointer<LookupState> &lookup,
                                            const QString &host, const QList<QHostAddress> &answer)
{
    QStringList ips;
    for (const QHostAddress &address : answer) {
        if (address.protocol() == QAbstractSocket::IPv4Protocol)
            ips << address.toString();
    }
    ips.removeDuplicates();
    qDebug() << "[SplitTunneling] addSitesRoutes resolved" << host << "->" << ips;

    // A later state report means the tunnel these routes were for may be gone.
    const bool current = lookup->generation == m_generation;
    QStringList fresh;
    for (const QString &ip : std::as_const(ips)) {
        if (lookup->routed.contains(ip))
            continue;
        fresh << ip;
        if (current) {
            IpcClient::withInterface([&](const QSharedPointer<IpcInterfaceReplica> &service) {
                service->routeAddList(lookup->gateway, { ip });
            });
        }
    }
    // Learnt addresses are kept, but never for a site the user removed meanwhile.
    if (!fresh.isEmpty() && m_appSettingsRepository &&
        m_appSettingsRepository->vpnSites(lookup->mode).contains(host)) {
        // The routes stand; the store has told the user why it could not keep them.
        if (m_appSettingsRepository->addVpnSite(lookup->mode, host, fresh) ==
            corvane::SettingChange::Refused)
            qWarning() << "[SplitTunneling] the learnt addresses of" << host
                       << "could not be stored";
        // An outdated answer may be stored for the next connection, but it added no route and so
        // gives no reason to flush.
        if (current)
            lookup->added = true;
    }

    // Every answer counts down, whatever it brought, and the flush waits for the last: three names
    // cause one flush at most.
    if (--lookup->pending <= 0 && lookup->added)
        flushDnsAsync();
}

// Watches the reply instead of waiting for it as waitLogged does, so no nested event loop runs
// inside a lookup's callback.
void ConnectionNetworkSetup::flushDnsAsync()
{
    IpcClient::withInterface([this](const QSharedPointer<IpcInterfaceReplica> &service) {
        auto *watcher = new QRemoteObjectPendingCallWatcher(service->flushDns(), this);
        connect(watcher, &QRemoteObjectPendingCallWatcher::finished, this,
                [](QRemoteObjectPendingCallWatcher *finished) {
                    // Both must hold: the call got through, and the service itself answered true.
                    const bool ok = finished->error() == QRemoteObjectPendingCall::NoError &&
                            IpcClient::replyValue<bool>(finished->returnValue());
                    if (!ok)
                        qWarning().noquote()
                                << "VpnConnection::addSitesRoutes: Failed to flush DNS";
                    // Deleted later because the watcher is still emitting this signal. Being a
                    // child of this object, it also goes if the object is destroyed before the
                    // reply arrives.
                    finished->deleteLater();
                });
    });
}
