#pragma once

#include "core/routemodes.h"
#include "vpn/vpnprotocol.h"

#include <QHostAddress>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QString>

#include <functional>

class SecureAppSettingsRepository;
class SecureServersRepository;

// What the connection object does to the system when its state changes: on
// Connected it resets the IP stack, flushes DNS and, outside the WireGuard
// family, routes the DNS servers and the split-tunnelling sites through the
// privileged service, resolving site names as it goes; on Disconnected and
// Error it flushes DNS and has the service clear the routes it saved.
//
// Belongs to the connection object (its parent) and runs on the VPN thread;
// lookup answers come back there as events.
class ConnectionNetworkSetup : public QObject
{
    Q_OBJECT
public:
    using LookupAnswer = std::function<void(const QList<QHostAddress> &addresses)>;
    // Starts one asynchronous lookup of `host`. `answer` runs later on the
    // thread of `context`, never after `context` is gone; a failed lookup
    // answers with no addresses.
    using HostLookup =
            std::function<void(const QString &host, QObject *context, LookupAnswer answer)>;

    explicit ConnectionNetworkSetup(QObject *parent = nullptr);
    ~ConnectionNetworkSetup() override;

    void setRepositories(SecureServersRepository *serversRepository,
                         SecureAppSettingsRepository *appSettingsRepository);

    // The set-up for one reported state, before the connection object stores it.
    // `runner` gives the gateways at the moment of use; `remoteAddress` is the
    // server's address as resolved at connect time.
    void onConnectionStateChanged(Vpn::ConnectionState state, const QJsonObject &vpnConfiguration,
                                  VpnProtocol *runner, const QString &remoteAddress);

    // Routes the sites of `mode`'s site list through `gateway`; names are
    // looked up and their new addresses routed and stored as they answer.
    void addSitesRoutes(const QString &gateway, corvane::RouteMode mode);

    // Whether the configuration is one of a WireGuard-family tunnel, whose DNS
    // and site routing the tunnel daemon does itself.
    static bool isWireGuardFamily(const QJsonObject &vpnConfiguration);

    static int sitesRouteDelayMs();

    // Test seams, changing nothing else: the resolver used for site names (an
    // empty function restores the system's), and the wait before the sites of
    // the "only listed sites" mode are routed (below 0 restores 1000 ms).
    static void setHostLookupForTesting(HostLookup lookup);
    static void setSitesRouteDelayForTesting(int ms);

private:
    struct LookupState;
    void onSiteResolved(const QSharedPointer<LookupState> &lookup, const QString &host,
                        const QList<QHostAddress> &answer);
    void flushDnsAsync();

    SecureServersRepository *m_serversRepository = nullptr;
    SecureAppSettingsRepository *m_appSettingsRepository = nullptr;
    // Counts state reports. A lookup or a delayed routing step made for one
    // report adds no route once a later report has come: the tunnel it was
    // meant for may be gone.
    quint64 m_generation = 0;
};
