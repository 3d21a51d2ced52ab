#pragma once

// The store that every page of the window is opened over: a server the user
// administers with every container (its SSH address given by the caller: the
// loopback test server, or a closed loopback port), an imported native
// configuration, and a service of the hosted service on the fake API gateway.
#include "apipagessupport.h"

#include "app/ui/serversuicontroller.h"
#include "configs/selfhostedadminserverconfig.h"
#include "core/containerutils.h"
#include "core/protocolutils.h"
#include "server/installerbase.h"
#include "tests/settings/serverentrysamples.h"

#include <QAbstractItemModel>
#include <QMetaEnum>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQmlExpression>
#include <QSet>
#include <QTest>

namespace pagesweep {

using namespace apipages;

using namespace corvane;

// Gives a VPN container an issued connection of this device, so that its
// connection settings can be opened.
inline void addClient(ContainerConfig &config)
{
    if (auto *wireGuard = config.getWireGuardProtocolConfig()) {
        WireGuardClientConfig client;
        client.clientId = QStringLiteral("client-id");
        client.config = QStringLiteral("[Interface]\n");
        client.hostName = QStringLiteral("198.51.100.7");
        client.port = wireGuard->serverConfig.port.toInt();
        client.mtu = QStringLiteral("1280");
        wireGuard->clientConfig = client;
    } else if (auto *cwg = config.getCwgProtocolConfig()) {
        CwgClientConfig client;
        client.clientId = QStringLiteral("client-id");
        client.config = QStringLiteral("[Interface]\n");
        client.hostName = QStringLiteral("198.51.100.7");
        client.port = cwg->serverConfig.port.toInt();
        client.mtu = QStringLiteral("1280");
        client.junkPacketCount = QStringLiteral("4");
        cwg->clientConfig = client;
    }
}

// Every container at its base settings, on ports of its own; WireGuard and
// CorvaneWG with a connection of this device.
inline QJsonObject everyContainerEntry(const QString &host, int port, const QString &user,
                                       const QString &secret)
{
    SelfHostedAdminServerConfig server;
    server.hostName = host;
    server.userName = user;
    server.password = secret;
    server.port = port;
    server.description = QStringLiteral("Every container");
    server.defaultContainer = DockerContainer::WireGuard;
    InstallerBase base;
    int containerPort = 30000;
    for (const DockerContainer container : ContainerUtils::allContainers()) {
        if (container == DockerContainer::None)
            continue;
        ContainerConfig config = base.createBaseConfig(
                container, ++containerPort,
                ProtocolUtils::defaultTransportProto(ContainerUtils::defaultProtocol(container)));
        config.container = container;
        addClient(config);
        server.containers.insert(container, config);
    }
    return server.toJson();
}

// The locations a premium service offers.
inline QJsonArray locations()
{
    return QJsonArray{
        QJsonObject{ { "server_country_code", "nl" }, { "server_country_name", "Netherlands" } },
        QJsonObject{ { "server_country_code", "de" }, { "server_country_name", "Germany" } }
    };
}

// A premium service of the hosted service, with a choice of locations.
inline QJsonObject hostedEntry()
{
    QJsonObject entry =
            apipages::serviceEntry(QStringLiteral("Hosted"), QStringLiteral("corvane-premium"));
    QJsonObject api = entry.value("api_config").toObject();
    api.insert("available_countries", locations());
    entry.insert("api_config", api);
    return entry;
}

struct Store
{
    QString admin;
    QString native;
    QString hosted;
};

// Stores the three servers (the admin one first, so it is the default).
inline Store storeAll(ScenarioRunner &runner, const QJsonObject &adminEntry)
{
    Store store;
    SecureServersRepository servers(runner.settings());
    store.admin =
            servers.addServer(QString(), adminEntry, serverConfigUtils::ConfigType::SelfHostedAdmin)
                    .id;
    const QJsonObject native = serversamples::native(QStringLiteral("Imported"));
    store.native =
            servers.addServer(QString(), native, serverConfigUtils::configTypeFromJson(native)).id;
    store.hosted = apipages::storeService(runner, hostedEntry());
    servers.setDefaultServer(store.admin);
    return store;
}

inline QString pageKey(int page)
{
    return QString::fromLatin1(QMetaEnum::fromType<PageLoader::PageEnum>().valueToKey(page));
}

// The account reply of the hosted service's gateway for this device.
inline QByteArray accountReply(const QString &uuid)
{
    const auto device = [](const QString &id, const QString &os) {
        return QJsonObject{ { "source_type", "gateway_account" },
                            { "installation_uuid", id },
                            { "os_version", os },
                            { "server_country_code", "nl" },
                            { "last_downloaded", "2026-12-01T10:00:00Z" },
                            { "worker_last_updated", "2026-11-01T10:00:00Z" } };
    };
    return apipages::compact(
            QJsonObject{ { "http_status", 200 },
                         { "subscription_end_date", "2030-01-01T00:00:00Z" },
                         { "subscription_description", "Premium, every location" },
                         { "active_device_count", 1 },
                         { "max_device_count", 5 },
                         { "available_countries", locations() },
                         { "issued_configs", QJsonArray{ device(uuid, "Linux") } } });
}

// A WireGuard file as another program exports it (keys from WireGuard's own
// documentation).
inline const char kWireGuardFile[] = "[Interface]\n"
                                     "PrivateKey = yAnz5TF+lXXJte14tji3zlMNq+hd2rYUIgJBgB3fBmk=\n"
                                     "Address = 10.8.1.2/32\n"
                                     "DNS = 1.1.1.1\n\n"
                                     "[Peer]\n"
                                     "PublicKey = xTIBA5rboUvnH4htodjb6e697QjLERt1NAB4mZqp8Dg=\n"
                                     "AllowedIPs = 0.0.0.0/0\n"
                                     "Endpoint = 198.51.100.7:51820\n";

// The hosted service's news: one item.
inline QByteArray newsReply()
{
    return apipages::compact(QJsonObject{
            { "news",
              QJsonArray{ QJsonObject{ { "id", "first" },
                                       { "title", "News" },
                                       { "content", "<b>Fresh</b>" },
                                       { "timestamp", "2026-03-02T10:00:00Z" } } } } });
}

// The hosted service's catalogue: a premium service whose one plan is a trial,
// and a free service.
inline QByteArray catalogueReply()
{
    const QJsonObject premium{
        { "service_type", "corvane-premium" },
        { "service_protocol", "vless" },
        { "service_description",
          QJsonObject{ { "service_name", "Premium" },
                       { "description", "Every location" },
                       { "card_description", "For everyday use" },
                       { "min_price_label", "from $4" },
                       { "terms_of_use_url", "https://terms.example/" },
                       { "privacy_policy_url", "https://privacy.example/" },
                       { "subscription_plans",
                         QJsonArray{ QJsonObject{
                                 { "billing_period", "month" },
                                 { "price_label", "$5" },
                                 { "is_trial", true },
                                 { "checkout_url", "https://shop.example/checkout" } } } },
                       { "benefits", QJsonArray{ QJsonObject{ { "title", "Fast" } } } } } }
    };
    const QJsonObject free{
        { "service_type", "corvane-free" },
        { "service_protocol", "vless" },
        { "is_available", true },
        { "service_description",
          QJsonObject{ { "service_name", "Free" },
                       { "description", "A few locations" },
                       { "card_description", "Try it out" },
                       { "terms_of_use_url", "https://terms.example/free" },
                       { "privacy_policy_url", "https://privacy.example/free" } } }
    };
    return compact(QJsonObject{ { "user_country_code", "de" },
                                { "services", QJsonArray{ premium, free } } });
}

// The text as a QML script's string literal.
inline QString jsString(const QString &text)
{
    return QString::fromUtf8(QJsonDocument(QJsonArray{ text }).toJson(QJsonDocument::Compact))
            .mid(1)
            .chopped(1);
}

enum class Server { Admin, Hosted };

// What a page's opener does before the push.
enum class Prepare {
    Nothing,
    Protocols, // the container page's protocol list
    ServerSettings, // a protocol's server settings editor
    ClientSettings, // a protocol's connection settings editor
    RowConfig, // a proxy service's editor from its container row
    Account, // the hosted service's account
    Catalogue, // the hosted service's catalogue
    Import, // a configuration read for import
};

struct Opening
{
    PageLoader::PageEnum page;
    Server server = Server::Admin;
    Prepare prepare = Prepare::Nothing;
    DockerContainer container = DockerContainer::None;
    Proto protocol = Proto::Unknown;
    // The editor a proxy service's row fills.
    const char *editor = nullptr;
};

// How each page is opened in the program; pages not listed open over the
// administered server with nothing prepared.
inline QList<Opening> openings()
{
    using P = PageLoader;
    using C = DockerContainer;
    return {
        { P::PageSettingsServerProtocol, Server::Admin, Prepare::Protocols, C::WireGuard },
        { P::PageProtocolRaw, Server::Admin, Prepare::Protocols, C::Ipsec },
        { P::PageSettingsApiServerInfo, Server::Hosted, Prepare::Account },
        { P::PageSettingsApiAvailableCountries, Server::Hosted, Prepare::Account },
        { P::PageSettingsApiSupport, Server::Hosted, Prepare::Account },
        { P::PageSettingsApiInstructions, Server::Hosted, Prepare::Account },
        { P::PageSettingsApiNativeConfigs, Server::Hosted, Prepare::Account },
        { P::PageSettingsApiDevices, Server::Hosted, Prepare::Account },
        { P::PageSettingsApiSubscriptionKey, Server::Hosted, Prepare::Account },
        { P::PageSettingsLocalProxy, Server::Hosted, Prepare::Account },
        { P::PageServiceSftpSettings, Server::Admin, Prepare::ServerSettings, C::Sftp,
          Proto::Sftp },
        { P::PageServiceTorWebsiteSettings, Server::Admin, Prepare::ServerSettings, C::TorWebSite,
          Proto::TorWebSite },
        { P::PageServiceDnsSettings, Server::Admin, Prepare::Nothing, C::Dns },
        { P::PageServiceSocksProxySettings, Server::Admin, Prepare::ServerSettings, C::Socks5Proxy,
          Proto::Socks5Proxy },
        { P::PageServiceMtProxySettings, Server::Admin, Prepare::RowConfig, C::MtProxy,
          Proto::Unknown, "MtProxyConfigModel" },
        { P::PageServiceTelemtSettings, Server::Admin, Prepare::RowConfig, C::Telemt,
          Proto::Unknown, "TelemtConfigModel" },
        { P::PageServiceTProxySettings, Server::Admin, Prepare::RowConfig, C::TProxy,
          Proto::Unknown, "TProxyConfigModel" },
        { P::PageSetupWizardProtocolSettings, Server::Admin, Prepare::Nothing, C::OpenVpn },
        { P::PageSetupWizardViewConfig, Server::Admin, Prepare::Import },
        { P::PageSetupWizardApiServicesList, Server::Admin, Prepare::Catalogue },
        { P::PageSetupWizardApiFreeInfo, Server::Admin, Prepare::Catalogue },
        { P::PageSetupWizardApiPremiumInfo, Server::Admin, Prepare::Catalogue },
        { P::PageSetupWizardApiTrialEmail, Server::Admin, Prepare::Catalogue },
        { P::PageProtocolOpenVpnSettings, Server::Admin, Prepare::ServerSettings, C::OpenVpn,
          Proto::OpenVpn },
        { P::PageProtocolXraySettings, Server::Admin, Prepare::ServerSettings, C::Xray,
          Proto::Xray },
        { P::PageProtocolWireGuardSettings, Server::Admin, Prepare::ServerSettings, C::WireGuard,
          Proto::WireGuard },
        { P::PageProtocolCwgSettings, Server::Admin, Prepare::ServerSettings, C::Cwg, Proto::Cwg },
        { P::PageProtocolWireGuardClientSettings, Server::Admin, Prepare::ClientSettings,
          C::WireGuard, Proto::WireGuard },
        { P::PageProtocolCwgClientSettings, Server::Admin, Prepare::ClientSettings, C::Cwg,
          Proto::Cwg },
        { P::PageProtocolXraySnapshots, Server::Admin, Prepare::ServerSettings, C::Xray,
          Proto::Xray },
        { P::PageProtocolXrayTransportSettings, Server::Admin, Prepare::ServerSettings, C::Xray,
          Proto::Xray },
        { P::PageProtocolXrayXmuxSettings, Server::Admin, Prepare::ServerSettings, C::Xray,
          Proto::Xray },
        { P::PageProtocolXrayXPaddingSettings, Server::Admin, Prepare::ServerSettings, C::Xray,
          Proto::Xray },
        { P::PageProtocolXrayFlowSettings, Server::Admin, Prepare::ServerSettings, C::Xray,
          Proto::Xray },
        { P::PageProtocolXraySecuritySettings, Server::Admin, Prepare::ServerSettings, C::Xray,
          Proto::Xray },
        { P::PageProtocolXrayXPaddingBytesSettings, Server::Admin, Prepare::ServerSettings, C::Xray,
          Proto::Xray },
    };
}

// The opening of that page.
inline Opening openingOf(int page)
{
    for (const Opening &opening : openings()) {
        if (opening.page == page)
            return opening;
    }
    return Opening{ PageLoader::PageEnum(page) };
}

// Makes the page's server (and container) the processed one and does what the
// page's opener does before the push; the script's error, or empty.
inline QString prepare(ScenarioRunner &runner, const Store &store, const Opening &opening)
{
    const QString id = opening.server == Server::Hosted ? store.hosted : store.admin;
    QString script = QStringLiteral("ServersUiController.setProcessedServerId(%1); "
                                    "ServersUiController.processedContainerIndex = %2; ")
                             .arg(jsString(id))
                             .arg(int(opening.container));
    const QString ids = QStringLiteral("ServersUiController.processedServerId, %1, %2")
                                .arg(int(opening.container))
                                .arg(int(opening.protocol));
    switch (opening.prepare) {
    case Prepare::Nothing:
        break;
    case Prepare::Protocols:
        script += QStringLiteral("InstallController.updateProtocols(ServersUiController."
                                 "processedServerId, %1)")
                          .arg(int(opening.container));
        break;
    case Prepare::ServerSettings:
        script += QStringLiteral("InstallController.openServerSettings(%1)").arg(ids);
        break;
    case Prepare::ClientSettings:
        script += QStringLiteral("InstallController.openClientSettings(%1)").arg(ids);
        break;
    case Prepare::RowConfig: {
        auto *containers =
                qobject_cast<QAbstractItemModel *>(runner.engine()
                                                           ->rootContext()
                                                           ->contextProperty("ContainersModel")
                                                           .value<QObject *>());
        if (!containers)
            return QStringLiteral("no ContainersModel");
        const int role = containers->roleNames().key("config", -1);
        script +=
                QStringLiteral("%1.updateModel(ContainersModel.data(ContainersModel.index(%2, 0), "
                               "%3))")
                        .arg(QLatin1String(opening.editor))
                        .arg(int(opening.container))
                        .arg(role);
        break;
    }
    case Prepare::Account:
        script += QStringLiteral("if (!SubscriptionUiController.getAccountInfo(ServersUiController."
                                 "processedServerId, false)) throw new Error('no account')");
        break;
    case Prepare::Catalogue:
        script += QStringLiteral("if (!SubscriptionUiController.fillAvailableServices()) throw new "
                                 "Error('no catalogue')");
        break;
    case Prepare::Import:
        script += QStringLiteral("if (!ImportController.extractConfigFromData(%1)) throw new "
                                 "Error('not recognised')")
                          .arg(jsString(QString::fromLatin1(kWireGuardFile)));
        break;
    }
    QQmlExpression js(qmlContext(runner.window()), runner.window(), script);
    js.evaluate();
    return js.hasError() ? js.error().toString() : QString();
}

// The three values of the page enumeration that name no file: nothing ever
// opens them.
inline const QSet<int> &pagesWithoutFile()
{
    static const QSet<int> pages = { PageLoader::PageAbout, PageLoader::PageProtocolIKev2Settings,
                                     PageLoader::PageSettingsLanguage };
    return pages;
}

// Stores every kind of server (the administered one at `credentials`), opens
// the window on its home page and lets the fake gateway answer this device's
// account and the catalogue; the store, or an empty one when the window did
// not reach its home page.
inline Store openOverTheStore(ScenarioRunner &runner, const ServerCredentials &credentials,
                              FakeApiGateway &gateway)
{
    useGateway(runner, gateway);
    const Store store = storeAll(runner,
                                 everyContainerEntry(credentials.hostName, credentials.port,
                                                     credentials.userName, credentials.secretData));
    if (!runner.load() ||
        !QTest::qWaitFor([&] { return isCurrentPage(runner, PageLoader::PageHome); }, 10000))
        return Store();
    const QString uuid = SecureAppSettingsRepository(runner.settings()).getInstallationUuid(true);
    gateway.setRoute("/v1/account_info", FakeApiGateway::Reply::json(accountReply(uuid)));
    gateway.setRoute("/v1/services", FakeApiGateway::Reply::json(catalogueReply()));
    return store;
}

// The pages a sweep pushes: every value of the enumeration that names a
// file, the start page's own aside.
inline QList<PageLoader::PageEnum> sweptPages()
{
    QList<PageLoader::PageEnum> out;
    const QMetaEnum meta = QMetaEnum::fromType<PageLoader::PageEnum>();
    for (int page = 0; page < meta.keyCount(); ++page) {
        if (page != PageLoader::PageStart && !pagesWithoutFile().contains(page))
            out << PageLoader::PageEnum(page);
    }
    return out;
}

// Goes back to the home tab and pushes the page with the server it belongs
// to, as its opener does; what went wrong on the way, or empty.
inline QString pushFromHome(ScenarioRunner &runner, const Store &store, PageLoader::PageEnum page)
{
    PageController *pages = runner.root()->pageController();
    emit pages->showBusyIndicator(false);
    emit pages->goToPageHome();
    if (!QTest::qWaitFor([&] { return isCurrentPage(runner, PageLoader::PageHome); }, 10000))
        return QStringLiteral("the home tab is not shown");
    const QString failure = prepare(runner, store, openingOf(page));
    emit pages->goToPage(page, false);
    return failure.isEmpty() ? QString()
                             : QStringLiteral("its opener's preparation failed: ") + failure;
}

} // namespace pagesweep
