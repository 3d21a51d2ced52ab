// The servers UI controller over the real server list: a settings file of
// every kind of stored server, the servers facade, the settings facade and the
// three list models. Descriptions, the default and processed servers, the
// outdated-CWG, split-tunnel, service-name and flag rules, renames, removals
// and default containers.
#include "app/services/settingscontroller.h"
#include "app/ui/serversuicontroller.h"
#include "configs/apidefs.h"
#include "configs/apiv2serverconfig.h"
#include "configs/containerconfig.h"
#include "configs/nativeserverconfig.h"
#include "configs/selfhostedadminserverconfig.h"
#include "configs/selfhosteduserserverconfig.h"
#include "configs/serverconfigutils.h"
#include "core/containerutils.h"
#include "core/secureqsettings.h"
#include "models/containersmodel.h"
#include "models/serversmodel.h"
#include "server/sshclient.h"
#include "settings/secureappsettingsrepository.h"
#include "settings/secureserversrepository.h"
#include "settings/serverscontroller.h"
#include "tests/settings/settingstestsupport.h"
#include "tests/settings/signalrecorder.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSemaphore>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>

#include <memory>

using corvane::ContainerConfig;
using corvane::DockerContainer;
using serverConfigUtils::ConfigType;
using Containers = QMap<DockerContainer, ContainerConfig>;

namespace {

// A container as the installer stores it, with the alternative of its default
// protocol and nothing issued.
ContainerConfig plain(DockerContainer container)
{
    // Goes through the JSON reader, so the protocol part is whatever the reader makes of an entry
    // that names its container and nothing else.
    return ContainerConfig::fromJson(
            { { "container", corvane::ContainerUtils::containerToString(container) } });
}

// Serves both CWG containers, which share one protocol config. The version belongs to the server
// part and drives the outdated rule; allowedIps and nativeText belong to the client part and drive
// the split-tunnel rule.
ContainerConfig cwg(DockerContainer container, const QString &version,
                    const QStringList &allowedIps = {}, const QString &nativeText = QString(),
                    bool issued = true)
{
    corvane::CwgProtocolConfig config;
    config.serverConfig.port = "55424";
    config.serverConfig.protocolVersion = version;
    // Without issue no client config is set at all, which is a different case from a client with
    // an empty list and an empty text; the split-tunnel rows use both.
    if (issued) {
        corvane::CwgClientConfig client;
        client.hostName = "192.0.2.40";
        client.port = 55424;
        client.clientId = "cwg-client";
        client.allowedIps = allowedIps;
        client.config = nativeText;
        config.setClientConfig(client);
    }
    return ContainerConfig{ container, config };
}

// The same shape as cwg without a version, for the container that shares the AllowedIPs rule but
// has no outdated rule.
ContainerConfig wireGuard(const QStringList &allowedIps, const QString &nativeText,
                          bool issued = true)
{
    corvane::WireGuardProtocolConfig config;
    config.serverConfig.port = "51820";
    if (issued) {
        corvane::WireGuardClientConfig client;
        client.hostName = "192.0.2.41";
        client.port = 51820;
        client.clientId = "wg-client";
        client.allowedIps = allowedIps;
        client.config = nativeText;
        config.setClientConfig(client);
    }
    return ContainerConfig{ DockerContainer::WireGuard, config };
}

// For OpenVPN the profile text alone tells whether the tunnel is split, so there is no list of
// addresses to pass.
ContainerConfig openVpn(const QString &profile, bool issued = true, bool imported = false)
{
    corvane::OpenVpnProtocolConfig config;
    config.serverConfig.port = "1194";
    // An imported profile is what makes an entry a native one.
    config.serverConfig.isThirdPartyConfig = imported;
    if (issued) {
        corvane::OpenVpnClientConfig client;
        client.config = profile;
        client.clientId = "ovpn-client";
        config.setClientConfig(client);
    }
    return ContainerConfig{ DockerContainer::OpenVpn, config };
}

corvane::SelfHostedAdminServerConfig admin(const QString &name, const Containers &containers,
                                           DockerContainer defaultContainer,
                                           bool credentials = true)
{
    corvane::SelfHostedAdminServerConfig entry;
    entry.description = name;
    entry.hostName = "192.0.2.10";
    entry.containers = containers;
    entry.defaultContainer = defaultContainer;
    entry.dns1 = "1.1.1.1";
    // User name, password and port go together. Without them the entry has no login, which the
    // outdated-CWG test pairs with the kind for shared servers.
    if (credentials) {
        entry.userName = "root";
        entry.password = "test-password";
        entry.port = 2222;
    }
    return entry;
}

// A service entry with two different texts: the stored name is what the pages show as the server's
// name ("Free"), while the description ("Service Free") is there so that mixing them up would fail
// a test.
corvane::ApiV2ServerConfig gateway(const QString &serviceType, const QString &name,
                                   const QJsonArray &countries = {},
                                   const QString &countryCode = QString(),
                                   const QString &countryCodeL10n = QString())
{
    corvane::ApiV2ServerConfig entry;
    entry.configVersion = 2;
    entry.storedName = name;
    entry.description = "Service " + name;
    entry.hostName = "203.0.113.5";
    entry.apiConfig.serviceType = serviceType;
    entry.apiConfig.serviceProtocol = "cwg";
    entry.apiConfig.userCountryCode = "DE";
    entry.apiConfig.availableCountries = countries;
    entry.apiConfig.serverCountryCode = countryCode;
    entry.apiConfig.serverCountryCodeL10n = countryCodeL10n;
    // Becomes "Country nl" for the code "nl", the text the collapsed description of a gateway
    // server is expected to show. Without a code there is no name either.
    entry.apiConfig.serverCountryName =
            countryCode.isEmpty() ? QString() : "Country " + countryCode;
    return entry;
}

// Two countries are what makes the selection available in the tests; an entry made with the
// default empty list has none to offer.
const QJsonArray twoCountries{ QJsonObject{ { "server_country_code", "nl" } },
                               QJsonObject{ { "server_country_code", "fi" } } };

// Written as raw JSON and stored through addJson, since the older format has version 1 and its own
// keys, unlike the typed entries above.
QJsonObject legacyGateway(const QString &description)
{
    return { { "config_version", 1 },
             { "description", description },
             { "hostName", "203.0.113.9" },
             { "api_endpoint", "https://198.51.100.71/v1/" } };
}

// Reads the first argument of each recorded signal, in order, so one comparison checks the count,
// the order and the ids at once.
QStringList receivedIds(const QSignalSpy &spy)
{
    QStringList ids;
    for (const QList<QVariant> &args : spy)
        ids << args.at(0).toString();
    return ids;
}

} // namespace

class TestServersUiController : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Keeps the settings files of these tests out of the user's own locations; it has to be
        // set before the first store is made.
        QStandardPaths::setTestModeEnabled(true);
        // No real keychain is reached from here.
        qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/corvane-test-bus");
    }
    // Builds the whole chain anew for each test function and data row. Each object takes raw
    // pointers to those made before it: settings, repositories, facades, models, and the
    // controller last.
    void init()
    {
        // The name joins the test function with a running number, so each data row has its own
        // store and nothing carries over between rows.
        m_settings = std::make_unique<SecureQSettings>(
                "ServersUiControllerTests",
                QString::fromLatin1(QTest::currentTestFunction()) + QString::number(++m_run),
                nullptr, true);
        // An earlier run may have left a file of the same name.
        m_settings->clearSettings();
        m_app = std::make_unique<SecureAppSettingsRepository>(m_settings.get());
        m_servers = std::make_unique<SecureServersRepository>(m_settings.get());
        m_serversController = std::make_unique<ServersController>(m_servers.get(), m_app.get());
        m_settingsController = std::make_unique<SettingsController>(m_servers.get(), m_app.get());
        m_serversModel = std::make_unique<ServersModel>();
        m_containersModel = std::make_unique<ContainersModel>();
        m_defaultContainersModel = std::make_unique<ContainersModel>();
        m_controller = std::make_unique<ServersUiController>(
                m_serversController.get(), m_settingsController.get(), m_serversModel.get(),
                m_containersModel.get(), m_defaultContainersModel.get());
        // What the signal wiring connects.
        connect(m_servers.get(), &SecureServersRepository::defaultServerChanged, m_controller.get(),
                &ServersUiController::onDefaultServerChanged);
    }
    void cleanup()
    {
        // Workers of a start wait for the list; the list for the gate.
        releaseReadGate();
        // Workers may still be using the repositories, so they have to finish before anything is
        // destroyed.
        QThreadPool::globalInstance()->waitForDone();
        // The reverse of the order in init, so nothing outlives what it points to.
        m_controller.reset();
        m_defaultContainersModel.reset();
        m_containersModel.reset();
        m_serversModel.reset();
        m_settingsController.reset();
        m_serversController.reset();
        m_servers.reset();
        m_app.reset();
        m_settings.reset();
    }

    void descriptionsOfEveryKind_data();
    void descriptionsOfEveryKind();
    void modelsFollowTheRebuild();
    void rebuildOnAWorker();
    void unlistedIdsAnswerEmpty();
    void defaultServerProperties();
    void flagPath_data();
    void flagPath();
    void outdatedCwg_data();
    void outdatedCwg();
    void splitTunnelOfDefaultContainer_data();
    void splitTunnelOfDefaultContainer();
    void installedServiceNames_data();
    void installedServiceNames();
    void processedServer();
    void removingTheProcessedServer();
    void removingKeepsAKeyAnotherServerUses();
    void oneServerChangesOneRow_data();
    void oneServerChangesOneRow();
    void gatewayServersAskForCountries();
    void firstGatewayServerIsAnnouncedOnce();
    void defaultServerChanges();
    void refusedByTheStoreStays_data();
    void refusedByTheStoreStays();
    void defaultContainerChanges();
    void rename_data();
    void rename();
    void ownDnsSwitch();
    void startShowsTheDefaultFirstAndTheRowsAfter();
    void startRowsLoseToALaterRebuild();

private:
    // A stored list long enough to be read on its own thread, of admin
    // servers "id-<n>" named "Admin <n>", the default "id-150"; the chain is
    // made anew on it with the reading thread held back.
    void startOnALongList();
    void releaseReadGate()
    {
        // Takes the pointer away before releasing, so the call from cleanup after a test has
        // already opened the gate releases nothing a second time.
        if (m_readGate)
            std::exchange(m_readGate, nullptr)->release();
        // The hook is static and shared by later repositories, so it must not remain set after the
        // test that needed it.
        SecureServersRepository::setBackgroundReadGate({});
    }
    // Shared with the hook, which holds its own copy; the semaphore therefore lives on while a
    // reading thread waits on it, even after this pointer is cleared.
    std::shared_ptr<QSemaphore> m_readGate;

    // For the typed entries. The kind is passed separately, so the caller must pick one that fits
    // the entry's content.
    template <typename Entry> QString add(const Entry &entry, ConfigType kind)
    {
        return addJson(entry.toJson(), kind);
    }
    QString addJson(const QJsonObject &json, ConfigType kind)
    {
        // Called with an empty id, and the id used from here on is the one the store returns.
        const QString id = m_servers->addServer(QString(), json, kind).id;
        // QVERIFY cannot be used in a function that returns a value, so an entry that was not
        // stored stops the program here instead of letting the test go on with an id that means
        // nothing.
        if (m_servers->indexOfServerId(id) < 0)
            qFatal("entry of kind %d not stored", int(kind));
        return id;
    }
    // One server of each kind, the admin server first (and so the default).
    QStringList addEveryKind();

    std::unique_ptr<SecureQSettings> m_settings;
    std::unique_ptr<SecureAppSettingsRepository> m_app;
    std::unique_ptr<SecureServersRepository> m_servers;
    std::unique_ptr<ServersController> m_serversController;
    std::unique_ptr<SettingsController> m_settingsController;
    std::unique_ptr<ServersModel> m_serversModel;
    std::unique_ptr<ContainersModel> m_containersModel;
    std::unique_ptr<ContainersModel> m_defaultContainersModel;
    std::unique_ptr<ServersUiController> m_controller;
    // Counts up over the whole run and is part of the store's name.
    int m_run = 0;
};

void TestServersUiController::startOnALongList()
{
    QJsonArray list;
    // Each entry has a full container, so 300 of them make enough text to reach the size at which
    // the list is read on its own thread.
    for (int i = 0; i < 300; ++i) {
        QJsonObject entry = admin(QStringLiteral("Admin %1").arg(i),
                                  { { DockerContainer::Cwg2, cwg(DockerContainer::Cwg2, "3.1") } },
                                  DockerContainer::Cwg2)
                                    .toJson();
        // Fixed ids instead of ones made by the store, so tests can name a server by its number:
        // row 150 holds "id-150".
        entry.insert("storageServerId", QStringLiteral("id-%1").arg(i));
        list.append(entry);
    }
    const QByteArray stored = QJsonDocument(list).toJson(QJsonDocument::Indented);
    // Below this size the list would be read at once on the calling thread, and the tests built on
    // this helper would prove nothing about the start.
    QVERIFY(stored.size() >= SecureServersRepository::backgroundLoadSize);
    // Written straight to the settings. The repository made by init does not know of it, which is
    // one reason it is replaced below.
    m_settings->setValue("Servers/serversList", stored);
    // Stored under its own key, apart from the list; a default in the middle cannot be confused
    // with the first row.
    m_settings->setValue("Servers/defaultServerId", "id-150");

    // Starts with no permits, so the first reader blocks until the test opens the gate.
    m_readGate = std::make_shared<QSemaphore>();
    // Acquire followed by release makes the gate a turnstile: the single permit given by
    // releaseReadGate is handed on, so each reader passes, however many there are. It must be set
    // before the new repository is made, as reading may begin there.
    SecureServersRepository::setBackgroundReadGate([gate = m_readGate] {
        gate->acquire();
        gate->release();
    });
    // The controller and the facades point to the old repository, so they go before it is
    // replaced.
    m_controller.reset();
    m_settingsController.reset();
    m_serversController.reset();
    m_servers = std::make_unique<SecureServersRepository>(m_settings.get());
    m_serversController = std::make_unique<ServersController>(m_servers.get(), m_app.get());
    m_settingsController = std::make_unique<SettingsController>(m_servers.get(), m_app.get());
    m_controller = std::make_unique<ServersUiController>(
            m_serversController.get(), m_settingsController.get(), m_serversModel.get(),
            m_containersModel.get(), m_defaultContainersModel.get());
    // The connection from init ended with the objects it joined, so the new pair has to be
    // connected again.
    connect(m_servers.get(), &SecureServersRepository::defaultServerChanged, m_controller.get(),
            &ServersUiController::onDefaultServerChanged);
    // Proves that the gate holds; from here on whatever answers does so without the list.
    QVERIFY(!m_servers->isListLoaded());
}

// What the home page shows comes at once, before the list is read; the rows,
// the list's own properties and the follow-up come when it is, with nothing
// else to let them go.
void TestServersUiController::startShowsTheDefaultFirstAndTheRowsAfter()
{
    startOnALongList();
    // Set up after the long list is prepared, so the later count of one reset belongs to the start
    // alone.
    QSignalSpy resets(m_serversModel.get(), &QAbstractItemModel::modelReset);
    int followUps = 0;
    int rowsSeen = -1;
    // The follow-up notes how many rows the model has when it runs. That tells a follow-up that
    // ran too early from one that ran after the rows were in, which a plain counter could not.
    m_controller->updateModelAtStart([&] {
        rowsSeen = m_serversModel->rowCount();
        ++followUps;
    });

    // From here to the check that the list is still unread, the gate is shut. Each of these
    // questions has to be answered from the default server's own entry; one that asked for the
    // whole list would block the test.
    QCOMPARE(m_controller->getDefaultServerId(), QStringLiteral("id-150"));
    QCOMPARE(m_controller->getDefaultServerName(), QStringLiteral("Admin 150"));
    QVERIFY(!m_controller->getDefaultServerDescriptionCollapsed().isEmpty());
    QCOMPARE(m_controller->getDefaultServerDefaultContainerName(),
             corvane::ContainerUtils::containerHumanNames().value(DockerContainer::Cwg2));
    QVERIFY(m_controller->isServerHasWriteAccess("id-150"));
    // One writable server is enough for a yes, and the default is one, so the rest of the list is
    // not needed.
    QVERIFY(m_controller->hasServerWithWriteAccess());
    QVERIFY(!m_controller->isDefaultServerFromApi());
    // Selecting the default as the processed server must work before the rows exist, although an
    // id that is not listed would otherwise clear the selection.
    m_controller->setProcessedServerId("id-150");
    QCOMPARE(m_controller->getProcessedServerId(), QStringLiteral("id-150"));
    // The default server's containers are in their model already, while the server list below is
    // still empty.
    QVERIFY(m_defaultContainersModel
                    ->data(int(DockerContainer::Cwg2), ContainersModel::IsInstalledRole)
                    .toBool());
    QCOMPARE(m_serversModel->rowCount(), 0);
    QVERIFY(!m_servers->isListLoaded());

    // The worker is under way and waits for the read.
    QCoreApplication::processEvents();
    QCOMPARE(followUps, 0);
    QCOMPARE(m_serversModel->rowCount(), 0);

    releaseReadGate();
    QTRY_COMPARE_WITH_TIMEOUT(followUps, 1, 30000);
    // The model was filled before the follow-up ran.
    QCOMPARE(rowsSeen, 300);
    // The rows came in one step; a second reset would mean the list was built twice.
    QCOMPARE(resets.count(), 1);
    QCOMPARE(m_controller->getServersCount(), 300);
    QCOMPARE(m_controller->getServerIndexById("id-150"), 150);
    QCOMPARE(m_controller->getServerId(7), QStringLiteral("id-7"));
    QCOMPARE(m_serversModel->rowCount(), 300);
}

// A question only the whole list answers builds the rows at once; the start's
// rows, older, are dropped, and a server added after stays listed.
void TestServersUiController::startRowsLoseToALaterRebuild()
{
    startOnALongList();
    int followUps = 0;
    // Captures a local by reference, so the test must not end while the follow-up is still due;
    // the wait below sees to that.
    m_controller->updateModelAtStart([&] { ++followUps; });
    QCOMPARE(m_controller->getDefaultServerName(), QStringLiteral("Admin 150"));

    releaseReadGate();
    // The last row cannot be known from the default entry alone. The call waits for the list and
    // fills the model before it returns, without the event loop running.
    QCOMPARE(m_controller->getServerId(299), QStringLiteral("id-299"));
    QCOMPARE(m_serversModel->rowCount(), 300);
    const QString added =
            add(admin("Later", {}, DockerContainer::None), ConfigType::SelfHostedAdmin);
    // The repository's additions are not connected to the controller here, so the new server needs
    // a rebuild to show.
    m_controller->updateModel();
    // The rows built for the start are outdated by now, yet their follow-up still runs, and runs
    // once.
    QTRY_COMPARE_WITH_TIMEOUT(followUps, 1, 30000);
    // With 300 rows the older result would have overwritten the newer one.
    QCOMPARE(m_serversModel->rowCount(), 301);
    QCOMPARE(m_controller->getServerIndexById(added), 300);
}

QStringList TestServersUiController::addEveryKind()
{
    namespace st = apiDefs::serviceType;
    QStringList ids;
    // The admin server has one VPN container and two services. The models test looks for Cwg2 and
    // Sftp, so both have to stay in this entry.
    ids << add(admin("Admin",
                     { { DockerContainer::Cwg2, cwg(DockerContainer::Cwg2, "3.1") },
                       { DockerContainer::Dns, plain(DockerContainer::Dns) },
                       { DockerContainer::Sftp, plain(DockerContainer::Sftp) } },
                     DockerContainer::Cwg2),
               ConfigType::SelfHostedAdmin);
    corvane::SelfHostedUserServerConfig user;
    user.description = "Shared";
    user.hostName = "192.0.2.20";
    user.containers = { { DockerContainer::WireGuard, wireGuard({ "0.0.0.0/0" }, QString()) } };
    user.defaultContainer = DockerContainer::WireGuard;
    ids << add(user, ConfigType::SelfHostedUser);
    // The container carries the mark of an imported profile, which goes with the native kind.
    corvane::NativeServerConfig native;
    native.description = "Imported";
    native.hostName = "198.51.100.20";
    native.containers = { { DockerContainer::OpenVpn,
                            openVpn("client\nredirect-gateway def1\n", true, true) } };
    native.defaultContainer = DockerContainer::OpenVpn;
    ids << add(native, ConfigType::Native);
    // The free service gets no countries and no country code, so country selection is expected to
    // be off for it, unlike the two premium services that follow.
    ids << add(gateway(st::corvaneFree, "Free"), ConfigType::ApiV2Free);
    ids << add(gateway(st::corvanePremium, "Premium", twoCountries, "nl"),
               ConfigType::ApiV2Premium);
    ids << add(gateway(st::externalPremium, "External", twoCountries, "fi"),
               ConfigType::ApiV2ExternalPremium);
    ids << addJson(legacyGateway("Old"), ConfigType::LegacyApiPremium);
    return ids;
}

// One row for each position of addEveryKind, so the expected values must follow the order in which
// that helper adds its servers.
void TestServersUiController::descriptionsOfEveryKind_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("host");
    QTest::addColumn<bool>("fromApi");
    QTest::addColumn<bool>("writeAccess");
    QTest::addColumn<bool>("premium");
    QTest::addColumn<bool>("countrySelection");
    QTest::addColumn<bool>("installed");
    QTest::addColumn<int>("defaultContainer");

    // position name host fromApi write premium countries installed default
    QTest::newRow("self-hosted admin") << 0 << "Admin"
                                       << "192.0.2.10" << false << true << false << false << true
                                       << int(DockerContainer::Cwg2);
    QTest::newRow("self-hosted user") << 1 << "Shared"
                                      << "192.0.2.20" << false << false << false << false << true
                                      << int(DockerContainer::WireGuard);
    QTest::newRow("native import") << 2 << "Imported"
                                   << "198.51.100.20" << false << false << false << false << true
                                   << int(DockerContainer::OpenVpn);
    // Gateway services in these rows have no containers of their own: nothing is installed and the
    // default container is None.
    QTest::newRow("gateway free") << 3 << "Free"
                                  << "203.0.113.5" << true << false << false << false << false
                                  << int(DockerContainer::None);
    QTest::newRow("gateway premium") << 4 << "Premium"
                                     << "203.0.113.5" << true << false << true << true << false
                                     << int(DockerContainer::None);
    QTest::newRow("gateway external premium") << 5 << "External"
                                              << "203.0.113.5" << true << false << true << true
                                              << false << int(DockerContainer::None);
    // Although it came from a gateway, the old format does not count as one here: fromApi is
    // false, and so are premium and country selection.
    QTest::newRow("legacy gateway") << 6 << "Old"
                                    << "203.0.113.9" << false << false << false << false << false
                                    << int(DockerContainer::None);
}

void TestServersUiController::descriptionsOfEveryKind()
{
    QFETCH(int, position);
    // All kinds are stored for each row, so the answers for one server are also checked against
    // mix-ups with its neighbours.
    const QStringList ids = addEveryKind();
    m_controller->updateModel();

    QCOMPARE(m_controller->getServersCount(), ids.size());
    const QString id = ids.at(position);
    QCOMPARE(m_controller->getServerId(position), id);
    // The two lookups must be each other's inverse, from position to id and back.
    QCOMPARE(m_controller->getServerIndexById(id), position);

    QTEST(m_controller->serverName(id), "name");
    QTEST(m_controller->serverHostName(id), "host");
    QTEST(m_controller->isServerFromApi(id), "fromApi");
    QTEST(m_controller->isServerHasWriteAccess(id), "writeAccess");
    QTEST(m_controller->isServerCountrySelectionAvailable(id), "countrySelection");
    QTEST(m_controller->serverHasInstalledContainers(id), "installed");
    QTEST(m_controller->serverDefaultContainer(id), "defaultContainer");

    // The premium flag is read for the processed server.
    m_controller->setProcessedServerId(id);
    QTEST(m_controller->getProcessedServerIsPremium(), "premium");
    // The property of the processed server has to agree with the answer given for the same id.
    QCOMPARE(m_controller->isProcessedServerHasWriteAccess(),
             m_controller->isServerHasWriteAccess(id));

    // The list model shows the same rows in the same order.
    QCOMPARE(m_serversModel->rowCount(), ids.size());
    QCOMPARE(m_serversModel->data(position, ServersModel::ServerIdRole).toString(), id);
    QTEST(m_serversModel->data(position, ServersModel::NameRole).toString(), "name");
}

void TestServersUiController::modelsFollowTheRebuild()
{
    const QStringList ids = addEveryKind();
    // Both spies are set before the first rebuild, since what that rebuild announces is part of
    // the check.
    QSignalSpy defaultChanged(m_controller.get(), &ServersUiController::defaultServerIdChanged);
    QSignalSpy gatewayChanged(m_controller.get(),
                              &ServersUiController::hasServersFromGatewayApiChanged);
    m_controller->updateModel();

    QVERIFY(m_controller->hasServersFromGatewayApi());
    QVERIFY(m_controller->hasServerWithWriteAccess());
    QCOMPARE(gatewayChanged.count(), 1);
    // The default was stored when the first server was added, but the pages hear of it with the
    // rebuild, which names it once.
    QCOMPARE(receivedIds(defaultChanged), QStringList{ ids.first() });
    QCOMPARE(m_serversModel->data(0, ServersModel::IsDefaultRole).toBool(), true);
    QCOMPARE(m_serversModel->data(1, ServersModel::IsDefaultRole).toBool(), false);

    // The default server's containers are shown; nobody is processed yet,
    // so the processed-server model stays as it was.
    QVERIFY(m_defaultContainersModel
                    ->data(int(DockerContainer::Cwg2), ContainersModel::IsInstalledRole)
                    .toBool());
    QVERIFY(m_defaultContainersModel
                    ->data(int(DockerContainer::Sftp), ContainersModel::IsInstalledRole)
                    .toBool());
    QVERIFY(!m_containersModel->data(int(DockerContainer::Cwg2), ContainersModel::IsInstalledRole)
                     .toBool());

    // Processing the native server fills the other model with its containers.
    m_controller->setProcessedServerId(ids.at(2));
    QVERIFY(m_containersModel->data(int(DockerContainer::OpenVpn), ContainersModel::IsInstalledRole)
                    .toBool());
    QVERIFY(!m_containersModel->data(int(DockerContainer::Cwg2), ContainersModel::IsInstalledRole)
                     .toBool());

    // A server added behind the controller appears with the next rebuild.
    const QString added =
            add(admin("Later", {}, DockerContainer::None), ConfigType::SelfHostedAdmin);
    // The list still has its old seven rows, so the new id is unknown until the rebuild below
    // gives it position 7.
    QCOMPARE(m_controller->getServerIndexById(added), -1);
    m_controller->updateModel();
    QCOMPARE(m_controller->getServerIndexById(added), ids.size());
    QCOMPARE(m_serversModel->rowCount(), ids.size() + 1);
    // The flag was true before and after the second rebuild, so it is not announced again.
    QCOMPARE(gatewayChanged.count(), 1);
}

// The rows built on a worker land in the model, and the follow-up runs once
// the model is current; a rebuild on this thread made meanwhile is newer and
// wins; a controller that goes away first is never called back.
void TestServersUiController::rebuildOnAWorker()
{
    const QStringList ids = addEveryKind();
    int rowsSeen = -1;
    int followUps = 0;
    // Captures locals by reference and is used for three rebuilds; the counter tells which of them
    // called back.
    const auto followUp = [&] {
        rowsSeen = m_serversModel->rowCount();
        ++followUps;
    };
    m_controller->updateModelInBackground(followUp);
    // The worker's rows reach the model through the event loop, so there are none when the call
    // returns, however fast the worker was.
    QCOMPARE(m_serversModel->rowCount(), 0);
    QTRY_COMPARE_WITH_TIMEOUT(followUps, 1, 30000);
    QCOMPARE(rowsSeen, ids.size());
    QCOMPARE(m_controller->getServerId(0), ids.first());
    QCOMPARE(m_controller->getDefaultServerName(), QStringLiteral("Admin"));
    QVERIFY(m_controller->hasServersFromGatewayApi());

    // A worker is started and then overtaken by a rebuild on this thread that knows one server
    // more. Whichever finishes first, the follow-up must see the longer list.
    m_controller->updateModelInBackground(followUp);
    const QString added =
            add(admin("Later", {}, DockerContainer::None), ConfigType::SelfHostedAdmin);
    m_controller->updateModel();
    QTRY_COMPARE_WITH_TIMEOUT(followUps, 2, 30000);
    // Eight rows: the seven of every kind and the one added meanwhile. Seven would mean the
    // worker's older list had won.
    QCOMPARE(rowsSeen, ids.size() + 1);
    QCOMPARE(m_controller->getServerIndexById(added), ids.size());

    // The controller is destroyed with a rebuild under way. Waiting for the pool and then handling
    // events gives a late result every chance to arrive, and the counter must still stand at 2.
    m_controller->updateModelInBackground(followUp);
    m_controller.reset();
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
    QCOMPARE(followUps, 2);
}

void TestServersUiController::unlistedIdsAnswerEmpty()
{
    // Neither a default nor a processed server: both empty ids are equal.
    m_controller->updateModel();
    // Both sides are empty and therefore equal, which counts as the default being processed.
    // Callers that need a real server have to check the id as well.
    QVERIFY(m_controller->isDefaultServerCurrentlyProcessed());
    QCOMPARE(m_controller->getDefaultServerId(), QString());
    QCOMPARE(m_controller->getDefaultServerName(), QString());
    QCOMPARE(m_controller->getDefaultServerDefaultContainerName(), QString());
    QVERIFY(!m_controller->isAdVisible());
    QVERIFY(!m_controller->isDefaultServerDefaultContainerHasSplitTunneling());
    QVERIFY(!m_controller->hasServersFromGatewayApi());

    // One server with an outdated CWG container and write access, so that an unknown id wrongly
    // answered from it would show in the checks below.
    add(admin("Admin", { { DockerContainer::Cwg, cwg(DockerContainer::Cwg, "3.0") } },
              DockerContainer::Cwg),
        ConfigType::SelfHostedAdmin);
    m_controller->updateModel();
    for (const QString &id : { QString(), QStringLiteral("no-such-server") }) {
        // -1 stands for no such server, apart from the value of the container None that a listed
        // server without containers gives.
        QCOMPARE(m_controller->serverDefaultContainer(id), -1);
        QCOMPARE(m_controller->serverName(id), QString());
        QCOMPARE(m_controller->serverHostName(id), QString());
        QCOMPARE(m_controller->serverAdEndpoint(id), QString());
        QVERIFY(!m_controller->isServerHasWriteAccess(id));
        QVERIFY(!m_controller->serverHasOutdatedCwgContainer(id));
        QCOMPARE(m_controller->getServerIndexById(id), -1);
    }
    // With one server listed, 0 is the single valid position: -1 lies before it, 1 is the first
    // past the end, and 100 is far outside.
    for (int index : { -1, 1, 100 }) {
        QCOMPARE(m_controller->getServerId(index), QString());
        QCOMPARE(m_controller->getAllInstalledServicesName(index), QStringList());
    }
    // Actions on positions that hold no server do nothing.
    QSignalSpy edited(m_servers.get(), &SecureServersRepository::serverEdited);
    QSignalSpy removed(m_servers.get(), &SecureServersRepository::serverRemoved);
    m_controller->removeServerAtIndex(5);
    m_controller->setDefaultContainerAtIndex(-1, int(DockerContainer::Cwg));
    m_controller->setDefaultServerAtIndex(3);
    m_controller->removeServer(QString());
    QCOMPARE(edited.count() + removed.count(), 0);
    QCOMPARE(m_controller->getServersCount(), 1);
}

void TestServersUiController::defaultServerProperties()
{
    namespace st = apiDefs::serviceType;
    // Added first and so the default at the start; the service becomes the default halfway
    // through, and the same properties are read again.
    const QString selfHosted =
            add(admin("Admin", { { DockerContainer::Cwg2, cwg(DockerContainer::Cwg2, "3.1") } },
                      DockerContainer::Cwg2),
                ConfigType::SelfHostedAdmin);
    auto premium = gateway(st::corvanePremium, "Premium", twoCountries, "nl");
    // The advert and renewal fields are filled for the service alone. For the self-hosted default
    // the advert has to stay hidden, although another listed server has one.
    premium.apiConfig.serviceInfo.isAdVisible = true;
    premium.apiConfig.serviceInfo.adHeader = "Header";
    premium.apiConfig.serviceInfo.adDescription = "More";
    premium.apiConfig.serviceInfo.adEndpoint = "https://example.invalid/offer";
    premium.apiConfig.serviceInfo.isRenewalAvailable = true;
    const QString service = add(premium, ConfigType::ApiV2Premium);
    m_controller->updateModel();

    QCOMPARE(m_controller->getDefaultServerId(), selfHosted);
    QCOMPARE(m_controller->getDefaultServerName(), QStringLiteral("Admin"));
    QCOMPARE(m_controller->getDefaultServerDefaultContainerName(), QStringLiteral("CorvaneWG"));
    QVERIFY(m_controller->getDefaultServerDescriptionCollapsed().contains("192.0.2.10"));
    QVERIFY(m_controller->getDefaultServerDescriptionExpanded().contains("192.0.2.10"));
    QVERIFY(!m_controller->isDefaultServerFromApi());
    QVERIFY(!m_controller->isAdVisible());
    // A self-hosted server has no country and so no flag.
    QCOMPARE(m_controller->getDefaultServerImagePathCollapsed(), QString());

    // No rebuild is called by hand; the properties below have to follow the new default from this
    // call alone.
    m_controller->setDefaultServer(service);
    QCOMPARE(m_controller->getDefaultServerId(), service);
    QVERIFY(m_controller->isDefaultServerFromApi());
    QVERIFY(m_controller->isAdVisible());
    QCOMPARE(m_controller->adHeader(), QStringLiteral("Header"));
    QCOMPARE(m_controller->adDescription(), QStringLiteral("More"));
    QCOMPARE(m_controller->serverAdEndpoint(service),
             QStringLiteral("https://example.invalid/offer"));
    QVERIFY(m_controller->isServerRenewalAvailable(service));
    // The country name set by the gateway helper for the code "nl".
    QCOMPARE(m_controller->getDefaultServerDescriptionCollapsed(), QStringLiteral("Country nl"));
    // The service has no containers, so the text for None is shown.
    QCOMPARE(m_controller->getDefaultServerDefaultContainerName(), QStringLiteral("Not installed"));
    // A processed server has not been chosen yet, so the two ids differ until the call below sets
    // it.
    QVERIFY(!m_controller->isDefaultServerCurrentlyProcessed());
    m_controller->setProcessedServerId(service);
    QVERIFY(m_controller->isDefaultServerCurrentlyProcessed());
}

void TestServersUiController::flagPath_data()
{
    QTest::addColumn<QString>("serviceType");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("codeL10n");
    QTest::addColumn<QString>("expected");

    const QString path = QStringLiteral("qrc:/countriesFlags/images/flagKit/%1.svg");
    const QString premium = apiDefs::serviceType::corvanePremium;
    // The localised code wins when both are given: "be" before "nl" gives BE.svg.
    QTest::newRow("localised code first, upper-cased") << premium << "nl"
                                                       << "be" << path.arg("BE");
    QTest::newRow("server code when no localised one") << premium << "nl"
                                                       << "" << path.arg("NL");
    // The part before the dash names the country, so "us-west" becomes US.svg.
    QTest::newRow("server code up to its dash") << premium << "us-west"
                                                << "" << path.arg("US");
    QTest::newRow("external premium too") << QString(apiDefs::serviceType::externalPremium) << "fi"
                                          << "" << path.arg("FI");
    // An empty path and not a path to a file without a name, so the page can leave the picture
    // out.
    QTest::newRow("no code: no flag") << premium << ""
                                      << "" << QString();
    // Both codes are set here on purpose; the free type alone must keep the flag away.
    QTest::newRow("free services carry no codes")
            << QString(apiDefs::serviceType::corvaneFree) << "nl"
            << "nl" << QString();
}

void TestServersUiController::flagPath()
{
    QFETCH(QString, serviceType);
    QFETCH(QString, code);
    QFETCH(QString, codeL10n);
    // The stored kind has to match the service type inside the entry, so it is worked out from the
    // same column.
    const auto kind = serviceType == apiDefs::serviceType::corvaneFree ? ConfigType::ApiV2Free
            : serviceType == apiDefs::serviceType::externalPremium
            ? ConfigType::ApiV2ExternalPremium
            : ConfigType::ApiV2Premium;
    // The one server in the list is the default one, so its flag is read without selecting
    // anything.
    add(gateway(serviceType, "Service", twoCountries, code, codeL10n), kind);
    m_controller->updateModel();
    QTEST(m_controller->getDefaultServerImagePathCollapsed(), "expected");
}

// The two outcome columns can differ: serverOutdated speaks for the server as a whole,
// containerOutdated for the one container asked about.
void TestServersUiController::outdatedCwg_data()
{
    QTest::addColumn<bool>("writeAccess");
    QTest::addColumn<Containers>("containers");
    QTest::addColumn<bool>("serverOutdated");
    QTest::addColumn<int>("container");
    QTest::addColumn<bool>("containerOutdated");

    const auto cwgOf = [](const QString &version) {
        return Containers{ { DockerContainer::Cwg, cwg(DockerContainer::Cwg, version) } };
    };
    const auto cwg2Of = [](const QString &version) {
        return Containers{ { DockerContainer::Cwg2, cwg(DockerContainer::Cwg2, version) } };
    };
    const int c1 = int(DockerContainer::Cwg);
    const int c2 = int(DockerContainer::Cwg2);
    // Version 3.1 passes; 3.0, 2 and an empty version all count as outdated, for either CWG
    // container.
    QTest::newRow("3.1 is current") << true << cwgOf("3.1") << false << c1 << false;
    QTest::newRow("3.0 is outdated") << true << cwgOf("3.0") << true << c1 << true;
    QTest::newRow("no version is outdated") << true << cwgOf("") << true << c1 << true;
    QTest::newRow("second CWG container outdated") << true << cwg2Of("2") << true << c2 << true;
    QTest::newRow("second CWG container current") << true << cwg2Of("3.1") << false << c2 << false;
    // The same 3.0 container that is outdated two rows above: on a server the user cannot change,
    // nothing is reported.
    QTest::newRow("without write access never") << false << cwgOf("3.0") << false << c1 << false;
    // One current and one outdated container. The server as a whole is outdated because of the
    // second, while the question about the first is answered with no.
    Containers both = cwgOf("3.1");
    both.insert(DockerContainer::Cwg2, cwg(DockerContainer::Cwg2, "2"));
    QTest::newRow("either container counts") << true << both << true << c1 << false;
    // The server is outdated because of the first container, but the second is not there and so
    // has nothing to be outdated.
    QTest::newRow("absent container is not outdated")
            << true << cwgOf("3.0") << true << c2 << false;
    QTest::newRow("a non-CWG container is never outdated")
            << true << Containers{ { DockerContainer::WireGuard, wireGuard({}, QString()) } }
            << false << int(DockerContainer::WireGuard) << false;
}

void TestServersUiController::outdatedCwg()
{
    QFETCH(bool, writeAccess);
    QFETCH(Containers, containers);
    QFETCH(int, container);
    // The first key of the map serves as the default container, so containers must not be empty.
    // Without write access the login is left out and the entry is stored as a shared server.
    const QString id = add(admin("Admin", containers, containers.firstKey(), writeAccess),
                           writeAccess ? ConfigType::SelfHostedAdmin : ConfigType::SelfHostedUser);
    m_controller->updateModel();

    QTEST(m_controller->serverHasOutdatedCwgContainer(id), "serverOutdated");
    // The only server is the default one too, so both answers must agree.
    QTEST(m_controller->getDefaultServerHasOutdatedCwgContainer(), "serverOutdated");
    // Containers are judged on the processed server only.
    QVERIFY(!m_controller->isContainerOutdatedCwg(container));
    m_controller->setProcessedServerId(id);
    QTEST(m_controller->isContainerOutdatedCwg(container), "containerOutdated");
    // The version without an argument takes the container index set here together with the server
    // set above.
    m_controller->setProcessedContainerIndex(container);
    QTEST(m_controller->isProcessedContainerOutdatedCwg(), "containerOutdated");
}

// True means that part of the traffic stays outside the tunnel. For the WireGuard family both the
// address list and the native text are looked at; for OpenVPN the profile text decides.
void TestServersUiController::splitTunnelOfDefaultContainer_data()
{
    QTest::addColumn<ContainerConfig>("container");
    QTest::addColumn<bool>("expected");

    const QString full = "[Interface]\n[Peer]\nAllowedIPs = 0.0.0.0/0, ::/0\n";
    const QString partial = "[Interface]\n[Peer]\nAllowedIPs = 10.0.0.0/8\n";
    // With no AllowedIPs line the text says nothing about routes, and that is taken as not split.
    const QString noLine = "[Interface]\n[Peer]\nEndpoint = 192.0.2.40:55424\n";

    // A list that is not full settles the question without any text.
    QTest::newRow("CWG list of one subnet")
            << cwg(DockerContainer::Cwg, "3.1", { "10.0.0.0/8" }) << true;
    QTest::newRow("CWG full list, full text")
            << cwg(DockerContainer::Cwg, "3.1", { "0.0.0.0/0", "::/0" }, full) << false;
    QTest::newRow("CWG full list falls back to a partial text")
            << cwg(DockerContainer::Cwg, "3.1", { "0.0.0.0/0", "::/0" }, partial) << true;
    QTest::newRow("CWG no list, partial text")
            << cwg(DockerContainer::Cwg, "3.1", {}, partial) << true;
    QTest::newRow("CWG text without an AllowedIPs line")
            << cwg(DockerContainer::Cwg, "3.1", {}, noLine) << false;
    QTest::newRow("CWG neither list nor text") << cwg(DockerContainer::Cwg, "3.1") << false;
    // With no client config there are no routes to judge, and the answer is no.
    QTest::newRow("CWG nothing issued")
            << cwg(DockerContainer::Cwg, "3.1", {}, QString(), false) << false;
    // The key in small letters is not recognised, so the text counts as having no AllowedIPs line.
    QTest::newRow("CWG text compared case-sensitively")
            << cwg(DockerContainer::Cwg, "3.1", {}, "allowedips = 10.0.0.0/8\n") << false;
    // List and text would both mean a split tunnel for the first CWG container; for the second
    // they are not considered.
    QTest::newRow("second CWG container never")
            << cwg(DockerContainer::Cwg2, "3.1", { "10.0.0.0/8" }, partial) << false;
    // The list alone is enough here too, even against a text that is full.
    QTest::newRow("WireGuard list of one subnet") << wireGuard({ "10.0.0.0/8" }, full) << true;
    QTest::newRow("WireGuard full text") << wireGuard({}, full) << false;
    QTest::newRow("WireGuard only IPv4 in the text")
            << wireGuard({}, "[Peer]\nAllowedIPs = 0.0.0.0/0\n") << true;
    QTest::newRow("WireGuard nothing issued") << wireGuard({}, QString(), false) << false;
    // A full tunnel is a full tunnel however the file writes it.
    for (const char *written : { "::/0, 0.0.0.0/0", "0.0.0.0/0,::/0", "  ::/0 ,0.0.0.0/0  ",
                                 "0.0.0.0/0, ::/0, 10.0.0.0/8", "0.0.0.0/0,, ::/0" })
        QTest::addRow("WireGuard text full as \"%s\"", written)
                << wireGuard({}, QStringLiteral("[Peer]\nAllowedIPs = %1\n").arg(written)) << false;
    // Order does not matter in the list either, nor does it when both ranges share one entry, as
    // in the next row.
    QTest::newRow("CWG list full, IPv6 first")
            << cwg(DockerContainer::Cwg, "3.1", { "::/0", "0.0.0.0/0" }) << false;
    QTest::newRow("CWG list full in one entry")
            << cwg(DockerContainer::Cwg, "3.1", { "0.0.0.0/0,::/0" }) << false;
    QTest::newRow("WireGuard text only IPv6")
            << wireGuard({}, "[Peer]\nAllowedIPs = ::/0\n") << true;
    // Both full ranges are present, yet one entry that cannot be read as a range makes the whole
    // line count as split.
    QTest::newRow("WireGuard text a range that does not parse")
            << wireGuard({}, "[Peer]\nAllowedIPs = 0.0.0.0/0, ::/0, nonsense\n") << true;
    // The first line mentioning AllowedIPs is a comment and would give a full tunnel; the real
    // line after it gives a split one.
    QTest::newRow("WireGuard text a commented full line is not read")
            << wireGuard({}, "[Peer]\n# AllowedIPs = 0.0.0.0/0, ::/0\nAllowedIPs = 10.0.0.0/8\n")
            << true;
    // OpenVPN turns the rule round: the tunnel is full when the profile redirects the gateway, and
    // split when a profile that has text does not.
    QTest::newRow("OpenVPN without redirect-gateway")
            << openVpn("client\ndev tun\nroute 10.0.0.0 255.0.0.0\n") << true;
    QTest::newRow("OpenVPN with redirect-gateway")
            << openVpn("client\ndev tun\nredirect-gateway def1 bypass-dhcp\n") << false;
    // The word occurs twice, once as the argument of a filter and once in a comment. Neither is
    // the directive, so searching the text for the word would give the wrong answer.
    QTest::newRow("OpenVPN filtering the server's redirect-gateway")
            << openVpn("client\ndev tun\npull-filter ignore \"redirect-gateway\"\n"
                       "# redirect-gateway def1\nroute 10.0.0.0 255.0.0.0\n")
            << true;
    // Leading blanks, the two dashes and a tab behind the name still make it the directive.
    QTest::newRow("OpenVPN redirect-gateway written with dashes")
            << openVpn("client\ndev tun\n  --redirect-gateway\tdef1\n") << false;
    // An empty profile has no redirect-gateway line but is not called split: nothing is known
    // about its routes.
    QTest::newRow("OpenVPN empty profile") << openVpn(QString()) << false;
    QTest::newRow("OpenVPN nothing issued") << openVpn(QString(), false) << false;
    QTest::newRow("Xray never") << plain(DockerContainer::Xray) << false;
}

void TestServersUiController::splitTunnelOfDefaultContainer()
{
    QFETCH(ContainerConfig, container);
    // The container under test is the only one and the default, stored under its own type so that
    // the key and the content agree.
    add(admin("Admin", { { container.container, container } }, container.container),
        ConfigType::SelfHostedAdmin);
    m_controller->updateModel();
    QTEST(m_controller->isDefaultServerDefaultContainerHasSplitTunneling(), "expected");
}

void TestServersUiController::installedServiceNames_data()
{
    QTest::addColumn<QList<DockerContainer>>("containers");
    QTest::addColumn<QStringList>("expected");

    using C = DockerContainer;
    // Given as SFTP and DNS and expected in sorted order, so the order of the containers does not
    // carry over.
    QTest::newRow("SFTP and DNS") << QList<C>{ C::Sftp, C::Dns } << QStringList{ "DNS", "SFTP" };
    QTest::newRow("VPN containers are no services")
            << QList<C>{ C::Cwg2, C::WireGuard, C::Xray, C::SSXray } << QStringList();
    // Capitals sort before small letters: TOR and TProxy come before Telemt because O and P are
    // less than e. OpenVpn is in the list as well and must not appear, so eight containers give
    // seven names.
    QTest::newRow("every service, sorted case-sensitively")
            << QList<C>{ C::TProxy, C::Telemt, C::MtProxy,    C::Socks5Proxy,
                         C::Sftp,   C::Dns,    C::TorWebSite, C::OpenVpn }
            << QStringList{ "DNS", "MTProxy", "SFTP", "SOCKS5", "TOR", "TProxy", "Telemt" };
}

void TestServersUiController::installedServiceNames()
{
    QFETCH(QList<DockerContainer>, containers);
    // A server without containers in front shows that names are taken from the position asked for
    // and not gathered over all servers.
    add(admin("First", {}, DockerContainer::None), ConfigType::SelfHostedAdmin);
    Containers map;
    for (DockerContainer c : containers)
        map.insert(c, plain(c));
    // Some container has to be the default; which one it is makes no difference to the names.
    add(admin("Second", map, containers.first()), ConfigType::SelfHostedAdmin);
    m_controller->updateModel();
    QCOMPARE(m_controller->getAllInstalledServicesName(0), QStringList());
    QTEST(m_controller->getAllInstalledServicesName(1), "expected");
}

void TestServersUiController::processedServer()
{
    const QStringList ids = addEveryKind();
    m_controller->updateModel();
    // The spies come after the rebuild, so they hold just what the selections below send.
    QSignalSpy processed(m_controller.get(), &ServersUiController::processedServerIdChanged);
    QSignalSpy container(m_controller.get(), &ServersUiController::processedContainerIndexChanged);

    m_controller->setProcessedServerId(ids.at(1));
    // Selecting the same server again is not a change and sends nothing.
    m_controller->setProcessedServerId(ids.at(1));
    QCOMPARE(receivedIds(processed), QStringList{ ids.at(1) });
    QCOMPARE(m_controller->getProcessedServerId(), ids.at(1));
    QVERIFY(m_controller->property("processedServerId").toString() == ids.at(1));

    // An id that is not listed clears the selection.
    m_controller->setProcessedServerId("no-such-server");
    // The cleared selection is announced with an empty id. Asking for the unknown id again changes
    // nothing, so no third signal follows.
    QCOMPARE(receivedIds(processed), (QStringList{ ids.at(1), QString() }));
    m_controller->setProcessedServerId("no-such-server");
    QCOMPARE(processed.count(), 2);

    // The edited container goes to the processed-server model.
    QCOMPARE(m_controller->getProcessedContainerIndex(), -1);
    // Written through the property, as QML would; the direct call after it sets the same value and
    // must not add a signal.
    QVERIFY(m_controller->setProperty("processedContainerIndex", int(DockerContainer::Sftp)));
    m_controller->setProcessedContainerIndex(int(DockerContainer::Sftp));
    QCOMPARE(container.count(), 1);
    QCOMPARE(container.first().first().toInt(), int(DockerContainer::Sftp));
    QVERIFY(m_containersModel
                    ->data(int(DockerContainer::Sftp), ContainersModel::IsCurrentlyProcessedRole)
                    .toBool());

    // The index survives a change of server: the pages set it.
    m_controller->setProcessedServerId(ids.at(0));
    QCOMPARE(m_controller->getProcessedContainerIndex(), int(DockerContainer::Sftp));
}

void TestServersUiController::removingTheProcessedServer()
{
    const QStringList ids = addEveryKind();
    m_controller->updateModel();
    m_controller->setProcessedServerId(ids.at(2));

    // Collects both signals in one list, since two separate spies could not show which came first.
    QStringList order;
    connect(m_controller.get(), &ServersUiController::processedServerIdChanged, this,
            [&order](const QString &id) { order << "processed:" + id; });
    connect(m_controller.get(), &ServersUiController::defaultServerIdChanged, this,
            [&order](const QString &id) { order << "default:" + id; });
    m_controller->removeServer(ids.at(2));

    QCOMPARE(m_controller->getProcessedServerId(), QString());
    // The selection is cleared before the default is announced, so a page reacting to the later
    // signal no longer finds the removed server selected.
    QCOMPARE(order.first(), QStringLiteral("processed:"));
    // The default did not change, but it is announced again after the removal so that the pages
    // read its properties anew.
    QCOMPARE(order.last(), "default:" + ids.first());
    QCOMPARE(m_controller->getServersCount(), ids.size() - 1);
    QCOMPARE(m_controller->getServerIndexById(ids.at(2)), -1);
    QCOMPARE(m_serversModel->rowCount(), ids.size() - 1);

    // Removing another server keeps the selection.
    m_controller->setProcessedServerId(ids.at(1));
    // The position is looked up because the earlier removal moved the rows: the fourth server
    // added now stands at 2.
    m_controller->removeServerAtIndex(m_controller->getServerIndexById(ids.at(3)));
    QCOMPARE(m_controller->getProcessedServerId(), ids.at(1));

    // Removing the default one: the repository picks a new default.
    m_controller->removeServer(ids.first());
    // The shared server was second and is now the first row, so both the id and the mark in the
    // list have to move to it.
    QCOMPARE(m_controller->getDefaultServerId(), ids.at(1));
    QCOMPARE(m_serversModel->data(0, ServersModel::IsDefaultRole).toBool(), true);
}

// Host names compare as the known-hosts file names them: a server written
// in capitals and another in small letters reach the same saved key, which
// goes only with the last of them.
void TestServersUiController::removingKeepsAKeyAnotherServerUses()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString knownHosts = dir.filePath("known_hosts");
    // A static path for the whole program, so it is set back at the end of the test; until then
    // key removals work on the temporary file.
    libssh::Client::setKnownHostsFilePathForTests(knownHosts);
    // The bracketed form with a port is how known-hosts files name a server on a port other than
    // 22. It matches the port 2222 that the admin helper sets.
    const QByteArray line =
            "[vpn.example.com]:2222 ssh-ed25519 "
            "AAAAC3NzaC1lZDI1NTE5AAAAIHX8yKkz0bqz6c7ZC0Vw0b6qS3yqG5s8lqvR3pZ5kq1M\n";
    QFile file(knownHosts);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(line), line.size());
    // Closed before the controller touches the file, so that the line is on disk by then.
    file.close();

    auto capitals = admin("Capitals", {}, DockerContainer::None);
    capitals.hostName = "VPN.Example.com";
    auto small = admin("Small", {}, DockerContainer::None);
    small.hostName = "vpn.example.com";
    const QString first = add(capitals, ConfigType::SelfHostedAdmin);
    const QString second = add(small, ConfigType::SelfHostedAdmin);
    m_controller->updateModel();

    // Opens the file anew for each check. A missing file reads as empty, so the last check accepts
    // the file being emptied as well as deleted.
    const auto saved = [&knownHosts] {
        QFile read(knownHosts);
        return read.open(QIODevice::ReadOnly) ? read.readAll() : QByteArray();
    };
    m_controller->removeServer(first);
    // The second server still needs this key although it writes the host name differently, so the
    // file must be unchanged byte for byte.
    QCOMPARE(saved(), line);
    m_controller->removeServer(second);
    QCOMPARE(saved(), QByteArray());
    libssh::Client::setKnownHostsFilePathForTests(QString());
}

// The position is the row expected to move. For the addition it is 7, just behind the seven rows
// that exist.
void TestServersUiController::oneServerChangesOneRow_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("position");
    QTest::newRow("remove the default") << "remove" << 0;
    QTest::newRow("remove one in the middle") << "remove" << 3;
    QTest::newRow("remove the last") << "remove" << 6;
    QTest::newRow("remove the processed one") << "remove" << 2;
    // The actions marked "behind" go to the repository directly, so the controller learns of them
    // through the signals alone.
    QTest::newRow("removed behind the controller") << "remove behind" << 4;
    QTest::newRow("rename the default") << "rename" << 0;
    QTest::newRow("rename a gateway server") << "rename" << 4;
    QTest::newRow("default container of the processed one") << "container" << 2;
    QTest::newRow("edited behind the controller") << "edit behind" << 1;
    QTest::newRow("added behind the controller") << "add behind" << 7;
}

// A change of one server moves the list model by that row alone (a reset of a
// long list holds the window), and leaves the rows as a whole rebuild would
// make them. The repository's signals are wired as the program wires them, so
// a change the controller makes itself is told twice.
void TestServersUiController::oneServerChangesOneRow()
{
    QFETCH(QString, action);
    QFETCH(int, position);
    const QStringList ids = addEveryKind();
    // With these connected, a removal or edit made through the controller reaches it a second time
    // from the repository. The counts below make sure that the second telling changes no further
    // row.
    connect(m_servers.get(), &SecureServersRepository::serverAdded, m_controller.get(),
            &ServersUiController::onServerAdded);
    connect(m_servers.get(), &SecureServersRepository::serverEdited, m_controller.get(),
            &ServersUiController::onServerEdited);
    connect(m_servers.get(), &SecureServersRepository::serverRemoved, m_controller.get(),
            &ServersUiController::onServerRemoved);
    m_controller->updateModel();
    m_controller->setProcessedServerId(ids.at(2));
    // All spies start after the rebuild and the selection, so whatever they hold was caused by the
    // one action.
    QSignalSpy resets(m_serversModel.get(), &QAbstractItemModel::modelReset);
    QSignalSpy removed(m_serversModel.get(), &QAbstractItemModel::rowsRemoved);
    QSignalSpy inserted(m_serversModel.get(), &QAbstractItemModel::rowsInserted);
    QSignalSpy changed(m_serversModel.get(), &QAbstractItemModel::dataChanged);
    QSignalSpy processedContainers(m_containersModel.get(), &QAbstractItemModel::modelReset);

    // value() gives an empty id for position 7, where at() would stop the program; the addition
    // does not use the id.
    const QString id = ids.value(position);
    if (action == QLatin1String("remove")) {
        m_controller->removeServer(id);
    } else if (action == QLatin1String("remove behind")) {
        m_servers->removeServer(id);
    } else if (action == QLatin1String("rename")) {
        m_controller->editServerName(id, "Renamed");
    } else if (action == QLatin1String("container")) {
        m_controller->setDefaultContainer(id, int(DockerContainer::OpenVpn));
    } else if (action == QLatin1String("edit behind")) {
        // Starts from a copy of the stored entry, so the description is the one thing that
        // differs. The pointer is valid because position 1 holds a shared server.
        corvane::SelfHostedUserServerConfig user = *m_servers->selfHostedUserConfig(id);
        user.description = "Edited";
        m_servers->editServer(id, user.toJson(), ConfigType::SelfHostedUser);
    } else {
        add(admin("Added", {}, DockerContainer::None), ConfigType::SelfHostedAdmin);
    }

    QCOMPARE(resets.count(), 0);
    // Covers "remove" as well as "remove behind".
    const bool removal = action.startsWith(QLatin1String("remove"));
    QCOMPARE(removed.count(), removal ? 1 : 0);
    QCOMPARE(inserted.count(), action == QLatin1String("add behind") ? 1 : 0);
    for (const auto *spy : { &removed, &inserted }) {
        for (const QList<QVariant> &args : *spy) {
            // The arguments are parent, first and last row; both must be the position, so exactly
            // one row was moved.
            QCOMPARE(args.at(1).toInt(), position);
            QCOMPARE(args.at(2).toInt(), position);
        }
    }
    // There may be several changes, such as the default mark moving to another row after a
    // removal, but each has to cover a single row.
    for (const QList<QVariant> &args : std::as_const(changed))
        QCOMPARE(args.at(0).toModelIndex().row(), args.at(1).toModelIndex().row());
    if (!removal && action != QLatin1String("add behind")) {
        // Renames, container changes and edits must reach the view, and the first row to change is
        // that of the server itself.
        QVERIFY(!changed.isEmpty());
        QCOMPARE(changed.first().at(0).toModelIndex().row(), position);
    }
    if (action == QLatin1String("container"))
        QVERIFY(processedContainers.count() > 0);

    // Row by row what a whole rebuild makes of the repository now.
    const QString defaultId = m_servers->defaultServerId();
    // A fresh facade over the same repository gives the reference. It takes the DNS setting from
    // the settings facade, because the descriptions depend on it.
    const QList<corvane::ServerDescription> rebuilt =
            ServersController(m_servers.get(), m_app.get())
                    .buildServerDescriptions(m_settingsController->isCorvaneDnsEnabled());
    ServersModel expected;
    expected.updateModel(rebuilt, defaultId);
    QCOMPARE(m_serversModel->rowCount(), expected.rowCount());
    QCOMPARE(m_controller->getServersCount(), expected.rowCount());
    // Goes through the model's own role names, so a role added later is compared without touching
    // this test.
    const QHash<int, QByteArray> roles = expected.roleNames();
    for (int row = 0; row < expected.rowCount(); ++row) {
        for (auto role = roles.cbegin(); role != roles.cend(); ++role)
            QVERIFY2(m_serversModel->data(row, role.key()) == expected.data(row, role.key()),
                     qPrintable(QStringLiteral("row %1, %2").arg(row).arg(role.value())));
        QCOMPARE(m_controller->getServerId(row), rebuilt.at(row).serverId);
    }
    QCOMPARE(m_controller->getDefaultServerName(),
             expected.data(m_controller->getServerIndexById(defaultId), ServersModel::NameRole)
                     .toString());
    // Position 2 is the processed server. Removing it clears the selection, and each other action
    // must leave it alone.
    if (removal && id == ids.at(2))
        QCOMPARE(m_controller->getProcessedServerId(), QString());
    else
        QCOMPARE(m_controller->getProcessedServerId(), ids.at(2));
}

// Follows two counters through selections and rebuilds: requests to refresh the country list, and
// resets of the processed server's container model.
void TestServersUiController::gatewayServersAskForCountries()
{
    namespace st = apiDefs::serviceType;
    const QString withCountries = add(gateway(st::corvanePremium, "Premium", twoCountries, "nl"),
                                      ConfigType::ApiV2Premium);
    const QString withoutCountries =
            add(gateway(st::corvanePremium, "Bare"), ConfigType::ApiV2Premium);
    const QString selfHosted =
            add(admin("Admin", { { DockerContainer::Dns, plain(DockerContainer::Dns) } },
                      DockerContainer::Dns),
                ConfigType::SelfHostedAdmin);
    m_controller->updateModel();
    QSignalSpy countries(m_controller.get(), &ServersUiController::updateApiCountryModel);
    QSignalSpy reset(m_containersModel.get(), &QAbstractItemModel::modelReset);

    // With countries to offer, the country list is asked for and the containers are left as they
    // are, both on selecting and on the rebuild that follows.
    m_controller->setProcessedServerId(withCountries);
    QCOMPARE(countries.count(), 1);
    QCOMPARE(reset.count(), 0);
    m_controller->updateModel();
    QCOMPARE(countries.count(), 2);
    QCOMPARE(reset.count(), 0);

    // Selecting a gateway server without countries refreshes its containers,
    // a rebuild then refreshes nothing for it.
    m_controller->setProcessedServerId(withoutCountries);
    QCOMPARE(countries.count(), 2);
    QCOMPARE(reset.count(), 1);
    m_controller->updateModel();
    QCOMPARE(countries.count(), 2);
    QCOMPARE(reset.count(), 1);

    // A self-hosted server has its containers refreshed both times, on selecting (2) and on the
    // rebuild (3), and never asks for countries.
    m_controller->setProcessedServerId(selfHosted);
    QCOMPARE(reset.count(), 2);
    m_controller->updateModel();
    QCOMPARE(reset.count(), 3);
    QCOMPARE(countries.count(), 2);
}

void TestServersUiController::firstGatewayServerIsAnnouncedOnce()
{
    add(admin("Admin", {}, DockerContainer::None), ConfigType::SelfHostedAdmin);
    QSignalSpy changed(m_controller.get(), &ServersUiController::hasServersFromGatewayApiChanged);
    m_controller->updateModel();
    // The flag starts as false and stays so, so a list without gateway servers announces nothing.
    QCOMPARE(changed.count(), 0);

    const QString service =
            add(gateway(apiDefs::serviceType::corvaneFree, "Free"), ConfigType::ApiV2Free);
    m_controller->updateModel();
    QCOMPARE(changed.count(), 1);
    QVERIFY(m_controller->hasServersFromGatewayApi());
    m_controller->updateModel();
    QCOMPARE(changed.count(), 1);

    m_controller->removeServer(service);
    // Removing the last gateway server turns the flag back, which is the second change; the
    // rebuild in between was none.
    QCOMPARE(changed.count(), 2);
    QVERIFY(!m_controller->hasServersFromGatewayApi());
}

void TestServersUiController::defaultServerChanges()
{
    const QStringList ids = addEveryKind();
    m_controller->updateModel();
    QSignalSpy changed(m_controller.get(), &ServersUiController::defaultServerIdChanged);
    QSignalSpy reset(m_defaultContainersModel.get(), &QAbstractItemModel::modelReset);

    // An empty id is ignored and does not clear the default.
    m_controller->setDefaultServer(QString());
    m_controller->setDefaultServer(ids.first()); // already the default
    QCOMPARE(changed.count(), 0);

    m_controller->setDefaultServerAtIndex(2);
    QCOMPARE(receivedIds(changed), QStringList{ ids.at(2) });
    QCOMPARE(m_controller->getDefaultServerId(), ids.at(2));
    QCOMPARE(m_serversModel->data(0, ServersModel::IsDefaultRole).toBool(), false);
    QCOMPARE(m_serversModel->data(2, ServersModel::IsDefaultRole).toBool(), true);
    // The container model of the home page is filled once for the change. A second reset would
    // mean that the controller's own call and the repository's signal both did the work.
    QCOMPARE(reset.count(), 1);
    QVERIFY(m_defaultContainersModel
                    ->data(int(DockerContainer::OpenVpn), ContainersModel::IsInstalledRole)
                    .toBool());
    QVERIFY(!m_defaultContainersModel
                     ->data(int(DockerContainer::Cwg2), ContainersModel::IsInstalledRole)
                     .toBool());
    // Stored: a new facade over the same file sees the same default.
    QCOMPARE(ServersController(m_servers.get(), m_app.get()).getDefaultServerId(), ids.at(2));
}

void TestServersUiController::refusedByTheStoreStays_data()
{
    QTest::addColumn<QString>("change");
    QTest::newRow("default server") << "default";
    QTest::newRow("own DNS switch") << "dns";
    QTest::newRow("remove the default server") << "remove";
    QTest::newRow("rename") << "rename";
    QTest::newRow("default container") << "container";
}

// A change the store refuses is told; what the pages hear and show is what
// is stored, in memory and in the file.
void TestServersUiController::refusedByTheStoreStays()
{
    QFETCH(QString, change);
    const QStringList ids = addEveryKind();
    m_controller->updateModel();
    // The state before the refusal is noted here, so the checks afterwards compare with what was
    // really shown and not with fixed texts.
    const QString description = m_controller->getDefaultServerDescriptionCollapsed();
    const QString name = m_controller->serverName(ids.first());
    const DockerContainer container = m_serversController->getDefaultContainer(ids.first());
    // Makes sure that the change to OpenVpn would be a real one; setting the container it already
    // has would prove nothing.
    QVERIFY(container != DockerContainer::OpenVpn);
    const int rows = m_serversModel->rowCount();
    // The same change is made twice, first while writing is refused and then when it is allowed,
    // so the failure can only come from the store.
    const auto apply = [&] {
        if (change == QLatin1String("default"))
            m_controller->setDefaultServerAtIndex(2);
        else if (change == QLatin1String("dns"))
            m_controller->toggleCorvaneDns(false);
        else if (change == QLatin1String("remove"))
            m_controller->removeServer(ids.first());
        else if (change == QLatin1String("rename"))
            m_controller->editServerName(ids.first(), "Renamed");
        else
            m_controller->setDefaultContainer(ids.first(), int(DockerContainer::OpenVpn));
    };
    QSignalSpy errors(m_controller.get(), &ServersUiController::errorOccurred);
    QSignalSpy shown(m_controller.get(), &ServersUiController::defaultServerIdChanged);
    // Records what the repository announces. A refused write must not be told as a change,
    // whichever change it was.
    settingstest::SignalRecorder stored(m_servers.get());
    {
        // Writing is refused while this object lives; the inner block ends it before the checks,
        // so nothing after it is affected.
        const auto restore = settingstest::refuseWrites(m_settings.get());
        apply();
    }
    QCOMPARE(errors.count(), 1);
    QCOMPARE(errors.at(0).at(0).toString(),
             QStringLiteral("The setting could not be saved; it stays as it was."));
    QVERIFY2(stored.total() == 0, stored.emitted().join(' ').constData());
    // The default may be announced again so that a switch on a page springs back, but then with
    // the id that is still stored.
    for (const QString &id : receivedIds(shown))
        QCOMPARE(id, ids.first());
    QCOMPARE(m_controller->getDefaultServerId(), ids.first());
    QCOMPARE(m_serversModel->rowCount(), rows);
    QCOMPARE(m_serversModel->data(0, ServersModel::IsDefaultRole).toBool(), true);
    QCOMPARE(m_serversModel->data(2, ServersModel::IsDefaultRole).toBool(), false);
    QCOMPARE(m_serversModel->data(0, ServersModel::NameRole).toString(), name);
    QVERIFY(m_settingsController->isCorvaneDnsEnabled());
    QCOMPARE(m_controller->getDefaultServerDescriptionCollapsed(), description);
    QCOMPARE(m_serversController->getDefaultContainer(ids.first()), container);
    // A second repository over the same settings shows what was stored, apart from anything the
    // first one holds in memory.
    const SecureServersRepository reread(m_settings.get());
    QCOMPARE(reread.defaultServerId(), ids.first());
    QCOMPARE(reread.orderedServerIds(), ids);

    // The same change once the file may be written again.
    apply();
    QCOMPARE(errors.count(), 1);
    // Only two of the changes move the default: choosing position 2 does so directly, and removing
    // the first server hands it to the next one. For the rest it stays with the first.
    QCOMPARE(m_servers->defaultServerId(),
             change == QLatin1String("default")          ? ids.at(2)
                     : change == QLatin1String("remove") ? ids.at(1)
                                                         : ids.first());
    QCOMPARE(m_settingsController->isCorvaneDnsEnabled(), change != QLatin1String("dns"));
    QCOMPARE(m_servers->indexOfServerId(ids.first()) < 0, change == QLatin1String("remove"));
    if (change == QLatin1String("rename"))
        QCOMPARE(m_controller->serverName(ids.first()), QStringLiteral("Renamed"));
    if (change == QLatin1String("container"))
        QCOMPARE(m_serversController->getDefaultContainer(ids.first()), DockerContainer::OpenVpn);
}

void TestServersUiController::defaultContainerChanges()
{
    const QString id = add(admin("Admin",
                                 { { DockerContainer::Cwg2, cwg(DockerContainer::Cwg2, "3.1") },
                                   { DockerContainer::OpenVpn, openVpn("client\n") } },
                                 DockerContainer::Cwg2),
                           ConfigType::SelfHostedAdmin);
    m_controller->updateModel();
    // The second CWG container is not judged for split tunnelling, so the answer is no before the
    // switch.
    QVERIFY(!m_controller->isDefaultServerDefaultContainerHasSplitTunneling());
    QSignalSpy changed(m_controller.get(), &ServersUiController::defaultServerIdChanged);

    m_controller->setDefaultContainer(id, int(DockerContainer::OpenVpn));
    // The id of the default server is the same, but its properties are not. The signal is sent
    // once so that the pages read them again.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(m_serversController->getDefaultContainer(id), DockerContainer::OpenVpn);
    QCOMPARE(m_controller->serverDefaultContainer(id), int(DockerContainer::OpenVpn));
    QCOMPARE(m_controller->getDefaultServerDefaultContainerName(), QStringLiteral("OpenVPN"));
    // The OpenVPN profile without redirect-gateway routes only part.
    QVERIFY(m_controller->isDefaultServerDefaultContainerHasSplitTunneling());

    m_controller->setDefaultContainerAtIndex(0, int(DockerContainer::Cwg2));
    QCOMPARE(m_controller->serverDefaultContainer(id), int(DockerContainer::Cwg2));
    // An empty id must not fall back to the default server, so the container set just before
    // stays.
    m_controller->setDefaultContainer(QString(), int(DockerContainer::OpenVpn));
    QCOMPARE(m_serversController->getDefaultContainer(id), DockerContainer::Cwg2);
}

void TestServersUiController::rename_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<bool>("refused");

    QTest::newRow("self-hosted admin") << 0 << false;
    QTest::newRow("self-hosted user") << 1 << false;
    QTest::newRow("native import") << 2 << false;
    QTest::newRow("gateway service") << 4 << false;
    // The old gateway format cannot be edited any more; its rename has to be refused with a
    // message that points to removal.
    QTest::newRow("entry of the retired gateway format") << 6 << true;
}

void TestServersUiController::rename()
{
    QFETCH(int, position);
    QFETCH(bool, refused);
    const QStringList ids = addEveryKind();
    m_controller->updateModel();
    const QString id = ids.at(position);
    const QString before = m_controller->serverName(id);
    QSignalSpy errors(m_controller.get(), &ServersUiController::errorOccurred);
    QSignalSpy finished(m_controller.get(), &ServersUiController::finished);
    // The default's signal also follows a successful change of a server, so its count shows
    // whether the pages were told to refresh.
    QSignalSpy rebuilt(m_controller.get(), &ServersUiController::defaultServerIdChanged);
    // Two spies would not show the order; the error has to come before the closing hint.
    QStringList order;
    connect(m_controller.get(), &ServersUiController::errorOccurred, this,
            [&order] { order << "error"; });
    connect(m_controller.get(), &ServersUiController::finished, this,
            [&order] { order << "finished"; });

    m_controller->editServerName(id, "Renamed");

    if (refused) {
        QCOMPARE(order, (QStringList{ "error", "finished" }));
        QCOMPARE(errors.first().first().toString(),
                 QStringLiteral("Legacy API v1 configs are no longer supported. Remove this "
                                "server to continue."));
        QCOMPARE(finished.first().first().toString(),
                 QStringLiteral("Use the remove action to delete this legacy config."));
        QCOMPARE(rebuilt.count(), 0);
        QCOMPARE(m_controller->serverName(id), before);
        // Built from the repository by a fresh facade, so the old name is confirmed in the store
        // and not just in what the controller shows.
        QCOMPARE(ServersController(m_servers.get(), m_app.get())
                         .buildServerDescriptions(false)
                         .at(position)
                         .name,
                 before);
    } else {
        // Success is silent: neither an error nor a closing message, just one refresh.
        QCOMPARE(errors.count() + finished.count(), 0);
        QCOMPARE(rebuilt.count(), 1);
        QCOMPARE(m_controller->serverName(id), QStringLiteral("Renamed"));
        QCOMPARE(m_serversModel->data(position, ServersModel::NameRole).toString(),
                 QStringLiteral("Renamed"));
    }

    // Ids that are not listed are no refusal to report.
    m_controller->editServerName(QString(), "x");
    m_controller->editServerName("no-such-server", "x");
    // Still the count from the rename above, since an unknown id is passed over without a message.
    QCOMPARE(errors.count(), refused ? 1 : 0);
}

void TestServersUiController::ownDnsSwitch()
{
    const QString id = add(admin("Admin",
                                 { { DockerContainer::Cwg2, cwg(DockerContainer::Cwg2, "3.1") },
                                   { DockerContainer::Dns, plain(DockerContainer::Dns) } },
                                 DockerContainer::Cwg2),
                           ConfigType::SelfHostedAdmin);
    // No rebuild comes before this, so the switch itself has to bring the descriptions up to date.
    m_controller->toggleCorvaneDns(false);
    QVERIFY(!m_settingsController->isCorvaneDnsEnabled());
    // The server has the DNS container installed, yet with the switch off the description must not
    // mention it.
    QVERIFY(!m_controller->getDefaultServerDescriptionCollapsed().contains("DNS"));

    QSignalSpy changed(m_controller.get(), &ServersUiController::defaultServerIdChanged);
    m_controller->toggleCorvaneDns(true);
    QVERIFY(m_settingsController->isCorvaneDnsEnabled());
    // Switching on is announced once through the default server's signal, because its description
    // has changed while its id has not.
    QCOMPARE(receivedIds(changed), QStringList{ id });
    QVERIFY(m_controller->getDefaultServerDescriptionCollapsed().startsWith("Corvane DNS"));
}

// No window and no clipboard are used here, so a core application is enough and the tests run
// without a display.
QTEST_GUILESS_MAIN(TestServersUiController)
#include "tst_serversuicontroller.moc"
