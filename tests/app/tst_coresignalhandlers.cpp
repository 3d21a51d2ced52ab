// The signal wiring through the real composition root, without a QML engine,
// over a settings file of each test: the order of the reactions where several
// groups share a signal, the connection road from the button to Connected
// with the fake tunnel daemon and privileged service, the tray and the
// request matching of the validators.
#include "app/corecontroller.h"
#include "app/notificationhandler.h"
#include "app/services/pagecontroller.h"
#include "app/services/settingscontroller.h"
#include "app/systemtraynotificationhandler.h"
#include "app/ui/apinewsuicontroller.h"
#include "app/ui/connectionuicontroller.h"
#include "app/ui/importuicontroller.h"
#include "app/ui/installuicontroller.h"
#include "app/ui/languageuicontroller.h"
#include "app/ui/logsuicontroller.h"
#include "app/ui/serversuicontroller.h"
#include "app/ui/settingsuicontroller.h"
#include "app/ui/subscriptionuicontroller.h"
#include "app/ui/updateuicontroller.h"
#include "configs/apiv2serverconfig.h"
#include "core/secureqsettings.h"
#include "fakeapigateway.h"
#include "fakeprivilegedservice.h"
#include "faketunneldaemon.h"
#include "models/apicountrylistmodel.h"
#include "models/apicountrymodel.h"
#include "models/pageloader.h"
#include "models/serversmodel.h"
#include "server/installcontroller.h"
#include "server/registerconfigurators.h"
#include "server/userscontroller.h"
#include "settings/secureappsettingsrepository.h"
#include "settings/secureserversrepository.h"
#include "tests/settings/serverentrysamples.h"
#include "tests/settings/settingstestsupport.h"
#include "tests/vpn/localproxyfixture.h"
#include "vpn/appsplittunnelingcontroller.h"
#include "vpn/connectioncontroller.h"
#include "vpn/ipcclient.h"
#include "vpn/ipsplittunnelingcontroller.h"
#include "vpn/localproxycontroller.h"
#include "vpn/localsocketcontroller.h"
#include "vpn/vpnconnection.h"

#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QFutureWatcher>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMenu>
#include <QProcess>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QSystemTrayIcon>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QThreadPool>

#include <atomic>
#include <netinet/in.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

#include <memory>
#include <optional>

using corvane::ErrorCode;

namespace {

// Runs the wg tool, gives it `input` on stdin and returns its output without surrounding
// whitespace. A tool that does not start within ten seconds gives an empty string instead of an
// error, which is why wholeRoad looks for wg on the path before it relies on these keys.
QString runWg(const QStringList &args, const QByteArray &input = {})
{
    QProcess wg;
    wg.start(QStringLiteral("wg"), args);
    if (!wg.waitForStarted(10000))
        return {};
    wg.write(input);
    // End of file on stdin is what lets `wg pubkey` finish; with the channel left open it would go
    // on waiting for input until the timeout below.
    wg.closeWriteChannel();
    wg.waitForFinished(10000);
    return QString::fromLatin1(wg.readAllStandardOutput()).trimmed();
}

// A client configuration as a user gets it, with keys that wg made.
QString wireGuardText(const QString &endpoint = QStringLiteral("203.0.113.10"))
{
    const QString privateKey = runWg({ QStringLiteral("genkey") });
    // The peer's public key is derived from a second private key that is then dropped, so only its
    // form matters. Every call makes new keys, and two imports of this text are therefore two
    // different configurations.
    const QString serverKey = runWg({ QStringLiteral("pubkey") },
                                    runWg({ QStringLiteral("genkey") }).toLatin1() + '\n');
    return QStringLiteral("[Interface]\nPrivateKey = %1\nAddress = 10.8.1.2/32\nDNS = 1.1.1.1\n\n"
                          "[Peer]\nPublicKey = %2\nEndpoint = %3:51820\n"
                          "AllowedIPs = 0.0.0.0/0, ::/0\n")
            .arg(privateKey, serverKey, endpoint);
}

// Records the names of reactions in the order they ran.
struct Recorder
{
    QStringList list;
    // The returned functor holds a pointer to this recorder and appends to `list` when it runs, so
    // it may run only while the recorder exists. Reactions on one thread with direct connections
    // are recorded before the emission returns.
    std::function<void()> add(const QString &name)
    {
        return [this, name] { list << name; };
    }
};

// Receives what the desktop would be asked to open.
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    // QDesktopServices calls its handler by method name, so this has to stay a slot called "open"
    // that takes a QUrl; websiteFromTray registers it under exactly that name.
    void open(const QUrl &url) { opened << url; }
};

// A hosted-service entry as the gateway issues it, here without containers,
// so connecting asks the gateway for its configuration first.
QJsonObject hostedEntry(bool withContainers)
{
    // Having both "config_version" and "api_config" matters: addServer takes such an entry through
    // ApiV2ServerConfig before it stores it.
    QJsonObject entry{
        { "config_version", 2 },
        { "hostName", "203.0.113.7" },
        { "name", "Hosted NL" },
        { "description", "Hosted service" },
        { "api_config",
          QJsonObject{ { "service_type", "corvane-premium" },
                       { "service_protocol", "vless" },
                       { "user_country_code", "de" },
                       { "server_country_code", "nl" } } },
        { "auth_data", QJsonObject{ { "api_key", "gateway-api-key" } } },
    };
    // The Xray client document goes into "last_config" as compact JSON text, not as a nested
    // object. The captcha test stores the form without containers and lets the gateway issue the
    // form with them.
    if (withContainers) {
        entry.insert("defaultContainer", "corvane-xray");
        entry.insert("containers",
                     QJsonArray{ QJsonObject{
                             { "container", "corvane-xray" },
                             { "xray",
                               QJsonObject{ { "last_config",
                                              localproxytest::compact(
                                                      localproxytest::clientDocument()) } } } } });
    } else {
        entry.insert("containers", QJsonArray());
    }
    return entry;
}

QByteArray compactJson(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

// The gateway's answer that issues `entry`: vpn:// and the compressed JSON.
QByteArray configReply(const QJsonObject &entry)
{
    const QByteArray packed = qCompress(compactJson(entry));
    const QString key = QStringLiteral("vpn://") +
            QString::fromLatin1(packed.toBase64(QByteArray::Base64UrlEncoding |
                                                QByteArray::OmitTrailingEquals));
    // The status is a field of the JSON body here, just as in the captcha reply with 402 that
    // captchaSolvedLate sends.
    return compactJson(QJsonObject{ { "http_status", 200 }, { "config", key } });
}

} // namespace

// Each test builds a real CoreController over its own settings file, emits a signal or calls a
// method of one of the root's children, and looks at what the other children did. Qt Test runs
// init() and cleanup() around every data row, so no row sees the root or the settings file of
// another. Only the fake privileged service, the temporary directory and the static test settings
// made in initTestCase() last for the whole run.
class TestCoreSignalHandlers : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void everyGroupOnce();
    void translationsUpdatedOrder();
    void serverRemovedOrder();
    void restoreBackupOrder();
    void countryListSortModes();
    void countryListFavourites();
    void countryListsFollowTheLanguage();
    void refusedByTheStoreStays_data();
    void refusedByTheStoreStays();
    void serverAddedOrder();
    void errorMessageThenDisconnected();
    void validatorPerKind_data();
    void validatorPerKind();
    void answerMatchedToRequest_data();
    void answerMatchedToRequest();
    void importDuringPreparing();
    void wholeRoad();
    void trayConnect_data();
    void trayConnect();
    void autoConnect_data();
    void autoConnect();
    void importSetsDefault_data();
    void importSetsDefault();
    void clearingSettingsSwitchesSplitTunnelling();
    void updateFoundOpensUpdatePage();
    void serviceInstallShowsServicesTab_data();
    void serviceInstallShowsServicesTab();
    void languageChanges();
    void passphraseRoundTrip();
    void websiteFromTray();
    void localProxyAgainstVpn_data();
    void localProxyAgainstVpn();
    void captchaSolvedLate_data();
    void captchaSolvedLate();
    void installerRequestsRunOnItsThread_data();
    void installerRequestsRunOnItsThread();

private:
    // Without an argument the root gets a null VpnConnection: connection requests can then be
    // observed, but no tunnel is started by it. Only wholeRoad hands over a real one.
    std::unique_ptr<CoreController> makeRoot(const QSharedPointer<VpnConnection> &vpn = {});
    // Searches the whole object tree under the root, so a test needs no accessor for a controller
    // or model. The pointer belongs to the root and dies with it; fetch it again after the root
    // has been replaced.
    template <typename T> T *child(const std::unique_ptr<CoreController> &root)
    {
        auto *object = root->findChild<T *>();
        // QVERIFY returns from the enclosing function without a value, which does not compile in a
        // function that returns a pointer. The lambda gives it a void function to leave: a missing
        // child is recorded as a failure, and null is still returned to the caller.
        [&] { QVERIFY(object); }();
        return object;
    }
    // The location picker and the configuration-files list, in that order.
    QList<ApiCountryListModel *> countryLists()
    {
        // The slots start as null so that a list that was not found is noticed below. The id
        // "picker" goes to index 0 and any other id to index 1, whatever order findChildren
        // returns them in.
        QList<ApiCountryListModel *> lists{ nullptr, nullptr };
        for (ApiCountryListModel *list : m_root->findChildren<ApiCountryListModel *>())
            lists[list->listId() == QLatin1String("picker") ? 0 : 1] = list;
        [&] { QVERIFY(lists.at(0) && lists.at(1)); }();
        return lists;
    }
    // Stores the entry and returns the id it was given. With a root, the root's own repository is
    // used, so its signals run the wiring as they would in the application. Before makeRoot() a
    // temporary repository writes to the same store, and the root finds the server there when it
    // starts.
    QString addServer(const QJsonObject &entry)
    {
        SecureServersRepository *servers = m_root ? m_root->serversRepository() : nullptr;
        std::unique_ptr<SecureServersRepository> own;
        if (!servers) {
            own = std::make_unique<SecureServersRepository>(m_file->store());
            servers = own.get();
        }
        // Hosted-service entries are read and written once by ApiV2ServerConfig, so they are
        // stored in the form that class produces; other entries are stored as given. The type
        // below is taken from the stored form, so the two always agree.
        const QJsonObject stored = entry.contains("api_config") && entry.contains("config_version")
                ? corvane::ApiV2ServerConfig::fromJson(entry).toJson()
                : entry;
        return servers->addServer(QString(), stored, serverConfigUtils::configTypeFromJson(stored))
                .id;
    }

    std::unique_ptr<FakePrivilegedService> m_service;
    // Declared before m_root and so destroyed after it, since the root works on this file's store.
    // cleanup() keeps to the same order.
    std::unique_ptr<settingstest::SettingsFile> m_file;
    std::unique_ptr<CoreController> m_root;
    QTemporaryDir m_dir;
};

// Runs once, before the first test. The socket path, the waits and the tray setting are static, so
// they hold for every root that is made later.
void TestCoreSignalHandlers::initTestCase()
{
    settingstest::initTestEnvironment();
    QVERIFY(m_dir.isValid());
    // Signal spies keep arguments as QVariant and queued connections copy them; both go through
    // the meta type of the state.
    qRegisterMetaType<Vpn::ConnectionState>();
    registerConfigurators();
    // One fake service for the whole run: each thread's client keeps its
    // connection, so the service is there before the first call.
    m_service = std::make_unique<FakePrivilegedService>(m_dir.filePath("service.sock"));
    QVERIFY2(m_service->start(), qPrintable(m_service->errorString()));
    // The port question is answered by a real probe of this machine, not by a fixed value, because
    // the proxy test picks its ports at run time. A call without arguments would ask about port 0.
    m_service->setReplyFunction(QStringLiteral("isTcpPortAvailable"), [](const QVariantList &args) {
        return QVariant(corvane::portUtils::isPortAvailable(args.value(0).toInt()));
    });
    IpcClient::setServiceSocketPathForTesting(m_service->socketPath());
    IpcClient::setWaitsForTesting(1000, 1000, 5000);
    // The tests reach the tray through the QSystemTrayIcon in the root and its menu, so the tray
    // has to count as available on a machine whose desktop offers none.
    SystemTrayNotificationHandler::setSystemTrayAvailableForTesting(true);
}

// Gives the test an empty settings file. Whatever the root should find at start, such as servers,
// favourites or the automatic connection, is written between this and makeRoot().
void TestCoreSignalHandlers::init()
{
    m_file = std::make_unique<settingstest::SettingsFile>();
    m_file->store()->clearSettings();
    // The gateway of every news fetch is a dead loopback port.
    m_file->repo()->setDevGatewayConfig(QStringLiteral("http://127.0.0.1:9/"), QString(),
                                        QString());
    // Switches the root to the address set above. captchaSolvedLate replaces only the address and
    // the key and relies on this switch being on already.
    m_file->repo()->toggleDevGatewayEnv(true);
}

// Runs after a failed test too, so a test that leaves early through QCOMPARE still gives up its
// root. The order matters: the root goes first, then the pool jobs it may have started are waited
// for, then pending deletions are carried out, and the settings file goes last because the others
// may still use it.
void TestCoreSignalHandlers::cleanup()
{
    m_root.reset();
    QThreadPool::globalInstance()->waitForDone();
    // deleteLater() takes effect only when an event loop gets to it, and none runs between two
    // tests. Sending these events by hand frees the objects while the settings file still exists.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_file.reset();
}

// Needs the store that init() made. A second call in the same test finds the settings the first
// root left behind, which is how countryListSortModes plays a restart.
std::unique_ptr<CoreController>
TestCoreSignalHandlers::makeRoot(const QSharedPointer<VpnConnection> &vpn)
{
    return std::make_unique<CoreController>(vpn, m_file->store(), nullptr);
}

// One handler, one tray icon, and one reaction per signal: the groups ran once.
void TestCoreSignalHandlers::everyGroupOnce()
{
    m_root = makeRoot();
    // findChildren searches the whole tree, so a wiring group that ran twice would show up as a
    // second handler or a second icon.
    QCOMPARE(m_root->findChildren<NotificationHandler *>().size(), 1);
    QCOMPARE(m_root->findChildren<QSystemTrayIcon *>().size(), 1);
    QCOMPARE(NotificationHandler::instance(), m_root->notificationHandler());

    auto *logs = child<LogsUiController>(m_root);
    QSignalSpy sizes(logs, &LogsUiController::sizesChanged);
    emit m_root->translationsUpdated();
    // One emission gives one signal. A connection made twice would give two.
    QCOMPARE(sizes.size(), 1);

    m_root.reset();
    // The static instance has to be cleared together with the root; otherwise it would point to a
    // destroyed handler when the next test starts.
    QCOMPARE(NotificationHandler::instance(), nullptr);
}

// The language UI's signal, the connection texts, the log sizes, then the
// tray's texts, which were connected last.
void TestCoreSignalHandlers::translationsUpdatedOrder()
{
    m_root = makeRoot();
    Recorder order;
    connect(child<LanguageUiController>(m_root), &LanguageUiController::translationsUpdated,
            order.add("language"));
    connect(child<ConnectionUiController>(m_root), &ConnectionUiController::connectionStateChanged,
            order.add("connection"));
    connect(child<LogsUiController>(m_root), &LogsUiController::sizesChanged, order.add("logs"));
    QSystemTrayIcon *icon = child<QSystemTrayIcon>(m_root);
    // The tests address the tray menu by position: index 2 is Connect, 3 is Disconnect and 5 is
    // Visit Website. An item inserted before these moves them and means changing wholeRoad,
    // trayConnect and websiteFromTray as well.
    QAction *connectItem = icon->contextMenu()->actions().at(2);
    // A text that the tray will set again, so the item reports a change.
    connectItem->setText(QStringLiteral("stale"));
    connect(connectItem, &QAction::changed, order.add("tray"));

    // Direct connections run in the order they were made and before emit returns, so the list is
    // complete at the next statement without waiting.
    emit m_root->translationsUpdated();
    // The tray sets five texts; one of them is this item's.
    order.list.removeDuplicates();
    // This order follows from the order in which the root connects its groups. Moving a group in
    // the wiring changes it.
    QCOMPARE(order.list, (QStringList{ "language", "connection", "logs", "tray" }));
}

// The removed service's favourites go before the list is rebuilt; the
// countries model forgets the removed service only.
void TestCoreSignalHandlers::serverRemovedOrder()
{
    m_root = makeRoot();
    const QString viewed = addServer(serversamples::gateway("corvane-premium", "Viewed"));
    const QString other = addServer(serversamples::gateway("corvane-free", "Other"));
    SecureAppSettingsRepository *app = m_root->appSettingsRepository();
    app->setFavoriteLocations(viewed, { "nl" });
    app->setFavoriteLocations(other, { "de" });
    auto *countries = child<ApiCountryModel>(m_root);
    // The model now shows "Viewed", while the server removed first is "Other". This tells a
    // reaction that compares the ids from one that forgets whatever is shown.
    countries->setServerId(viewed);

    // The optional keeps two cases apart: no value means the rebuild never ran, an empty list
    // means it ran and the favourites were already gone. A plain list would pass in both.
    std::optional<QStringList> seenAtRebuild;
    connect(child<ServersModel>(m_root), &QAbstractItemModel::rowsRemoved, this,
            [&] { seenAtRebuild = app->favoriteLocations(other); });
    m_root->serversRepository()->removeServer(other);
    QCOMPARE(seenAtRebuild, std::optional<QStringList>(QStringList()));
    // Removing the other server leaves the shown id and its favourites as they were; only the
    // second removal, of the shown server itself, empties both.
    QCOMPARE(countries->serverId(), viewed);
    QCOMPARE(app->favoriteLocations(viewed), QStringList{ "nl" });

    m_root->serversRepository()->removeServer(viewed);
    QCOMPARE(countries->serverId(), QString());
    QCOMPARE(app->favoriteLocations(viewed), QStringList());
}

// An old single favourites list is migrated at start and after a restore,
// before the list is rebuilt.
void TestCoreSignalHandlers::restoreBackupOrder()
{
    const QString service = addServer(serversamples::gateway("corvane-premium", "Service"));
    addServer(serversamples::selfHostedUser("Own"));
    // This key has no service id in it, which makes it the old form. It is written before the root
    // exists, so the first check covers the migration at start and the rest of the test the one
    // after a restore.
    m_file->store()->setValue("Conf/favoriteLocations", QStringList{ "nl", "se" });
    m_root = makeRoot();
    SecureAppSettingsRepository *app = m_root->appSettingsRepository();
    QCOMPARE(app->favoriteLocations(service), (QStringList{ "nl", "se" }));

    // A restored backup brings the old form back, and another sort mode: the
    // lists have both before the servers list is rebuilt.
    child<ApiCountryModel>(m_root)->setServerId(service);
    m_file->store()->setValue("Conf/favoriteLocations", QStringList{ "fi" });
    m_file->store()->setValue("Conf/countryListSortMode/picker", 1);
    ApiCountryListModel *picker = countryLists().at(0);
    QStringList seenAtRebuild;
    QStringList listFavouritesAtRebuild;
    // No sort mode has the value -1, so the last check fails if the rebuild handler never ran.
    int sortModeAtRebuild = -1;
    // Connected before the spy below, so the three values are already filled when the spy's wait()
    // returns. They are taken inside the reset because a later look could not tell whether the
    // migration came before or after it.
    connect(child<ServersModel>(m_root), &QAbstractItemModel::modelReset, this, [&] {
        seenAtRebuild = app->favoriteLocations(service);
        listFavouritesAtRebuild = picker->favorites();
        sortModeAtRebuild = picker->sortMode();
    });
    // The list is rebuilt on a worker: its rows come with a later turn of
    // the event loop.
    QSignalSpy rebuilt(child<ServersModel>(m_root), &QAbstractItemModel::modelReset);
    // No backup file is read here. The two setValue() calls above stand for what a restore leaves
    // in the store, and this signal for its end.
    emit child<SettingsUiController>(m_root)->restoreBackupFinished();
    QVERIFY(rebuilt.wait(30000));
    QCOMPARE(seenAtRebuild, QStringList{ "fi" });
    QCOMPARE(listFavouritesAtRebuild, QStringList{ "fi" });
    QCOMPARE(sortModeAtRebuild, int(ApiCountryListModel::Alphabetical));
}

// Each list keeps its sort mode under its own id: across a restart, and read
// again after a restored backup and after the settings were cleared.
void TestCoreSignalHandlers::countryListSortModes()
{
    SecureAppSettingsRepository stored(m_file->store());
    // Only one of the two lists gets a stored mode. The picker has none and must start as
    // ByRegion, which also shows that the lists do not share a key.
    stored.setCountryListSortMode(QStringLiteral("nativeConfigs"),
                                  ApiCountryListModel::Alphabetical);
    m_root = makeRoot();
    QList<ApiCountryListModel *> lists = countryLists();
    QCOMPARE(lists.at(0)->sortMode(), int(ApiCountryListModel::ByRegion));
    QCOMPARE(lists.at(1)->sortMode(), int(ApiCountryListModel::Alphabetical));

    // The list is changed as the page would do it, and the repository is asked right afterwards:
    // the wiring stores the mode within the call.
    lists.at(0)->setSortMode(ApiCountryListModel::Alphabetical);
    SecureAppSettingsRepository *app = m_root->appSettingsRepository();
    QCOMPARE(app->countryListSortMode(QStringLiteral("picker")),
             int(ApiCountryListModel::Alphabetical));
    lists.at(1)->setSortMode(ApiCountryListModel::ByRegion);
    QCOMPARE(app->countryListSortMode(QStringLiteral("nativeConfigs")),
             int(ApiCountryListModel::ByRegion));

    // Destroying the old root first is needed, because a plain assignment would build the new root
    // while the old one, with its notification handler, was still alive.
    m_root.reset();
    m_root = makeRoot();
    // The pointers fetched earlier died with the first root.
    lists = countryLists();
    QCOMPARE(lists.at(0)->sortMode(), int(ApiCountryListModel::Alphabetical));
    QCOMPARE(lists.at(1)->sortMode(), int(ApiCountryListModel::ByRegion));

    // A restored backup brings other modes: both lists read them again.
    m_file->store()->setValue("Conf/countryListSortMode/picker", 0);
    // Stored values are 0 for ByRegion and 1 for Alphabetical. The picker goes from 1 to 0 and the
    // other list from 0 to 1, so each list must read its own key to pass.
    m_file->store()->setValue("Conf/countryListSortMode/nativeConfigs", 1);
    emit child<SettingsUiController>(m_root)->restoreBackupFinished();
    // Unlike the servers list, which is rebuilt on a worker, the modes are read again before the
    // emission returns, so there is nothing to wait for.
    QCOMPARE(lists.at(0)->sortMode(), int(ApiCountryListModel::ByRegion));
    QCOMPARE(lists.at(1)->sortMode(), int(ApiCountryListModel::Alphabetical));

    // A cleared store has no modes, and both lists fall back to ByRegion. The second list shows
    // the change, since it was Alphabetical a moment ago.
    child<SettingsController>(m_root)->clearSettings();
    QCOMPARE(lists.at(0)->sortMode(), int(ApiCountryListModel::ByRegion));
    QCOMPARE(lists.at(1)->sortMode(), int(ApiCountryListModel::ByRegion));
}

// Favourites belong to the service whose countries are shown: they load when
// the shown service changes, a favourite set in one list is stored for that
// service and shows in the other list, and cleared settings empty both.
void TestCoreSignalHandlers::countryListFavourites()
{
    const QString first = addServer(serversamples::gateway("corvane-premium", "First"));
    const QString second = addServer(serversamples::gateway("corvane-free", "Second"));
    SecureAppSettingsRepository stored(m_file->store());
    // Two services with different favourites, so a list that loads those of the wrong service
    // cannot pass by chance.
    stored.setFavoriteLocations(first, { "nl", "se" });
    stored.setFavoriteLocations(second, { "fi" });
    m_root = makeRoot();
    const QList<ApiCountryListModel *> lists = countryLists();
    auto *countries = child<ApiCountryModel>(m_root);

    countries->setServerId(first);
    QCOMPARE(lists.at(0)->favorites(), (QStringList{ "nl", "se" }));
    QCOMPARE(lists.at(1)->favorites(), (QStringList{ "nl", "se" }));
    countries->setServerId(second);
    QCOMPARE(lists.at(0)->favorites(), QStringList{ "fi" });
    QCOMPARE(lists.at(1)->favorites(), QStringList{ "fi" });

    QSignalSpy pickerTold(lists.at(0), &ApiCountryListModel::favoritesChanged);
    // Emits the signal a list sends after a favourite was toggled. { "fi", "de" } comes back from
    // the repository as { "de", "fi" }, and the other list shows that stored order too.
    emit lists.at(0)->favoritesChanged({ "fi", "de" });
    SecureAppSettingsRepository *app = m_root->appSettingsRepository();
    QCOMPARE(app->favoriteLocations(second), (QStringList{ "de", "fi" }));
    QCOMPARE(app->favoriteLocations(first), (QStringList{ "nl", "se" }));
    QCOMPARE(lists.at(1)->favorites(), (QStringList{ "de", "fi" }));
    // A count of 2 would mean that putting the stored favourites back into the picker signals a
    // change again, and that signal would store them again in turn.
    QCOMPARE(pickerTold.size(), 1); // its own emission only

    // The signal carries the whole new list, not a difference: { "pl" } replaces { "de", "fi" }
    // and is not added to it.
    emit lists.at(1)->favoritesChanged({ "pl" });
    QCOMPARE(lists.at(0)->favorites(), QStringList{ "pl" });
    QCOMPARE(app->favoriteLocations(second), QStringList{ "pl" });

    child<SettingsController>(m_root)->clearSettings();
    QCOMPARE(lists.at(0)->favorites(), QStringList());
    QCOMPARE(lists.at(1)->favorites(), QStringList());
}

void TestCoreSignalHandlers::refusedByTheStoreStays_data()
{
    // The column picks the change to attempt; "language" is the value that falls through to the
    // last branch of the test.
    QTest::addColumn<QString>("setting");
    QTest::newRow("sort mode") << "sort";
    QTest::newRow("favourites") << "favourites";
    QTest::newRow("language") << "language";
}

// A change the wiring stores and the store refuses reaches the page as an
// error, and the lists show the stored state again.
void TestCoreSignalHandlers::refusedByTheStoreStays()
{
    QFETCH(QString, setting);
    const QString service = addServer(serversamples::gateway("corvane-premium", "First"));
    // One stored favourite gives the lists a state to return to: after the refused toggle of "se"
    // they must show { "nl" } again, not an empty list.
    SecureAppSettingsRepository(m_file->store()).setFavoriteLocations(service, { "nl" });
    m_root = makeRoot();
    const QList<ApiCountryListModel *> lists = countryLists();
    child<ApiCountryModel>(m_root)->setServerId(service);
    SecureAppSettingsRepository *app = m_root->appSettingsRepository();
    // The language to ask for depends on this: French, or Spanish where French is already set. The
    // request is thus a real change on every machine.
    const QString language = app->getAppLanguage().name();
    QSignalSpy errors(m_root->pageController(),
                      qOverload<const QString &>(&PageController::showErrorMessage));
    QSignalSpy translations(child<LanguageUiController>(m_root),
                            &LanguageUiController::updateTranslations);
    {
        // The store refuses writes for as long as this guard lives. The inner block ends it before
        // the checks, which then read an ordinary store.
        const auto restore = settingstest::refuseWrites(m_file->store());
        if (setting == "sort")
            lists.at(0)->setSortMode(ApiCountryListModel::Alphabetical);
        else if (setting == "favourites")
            QVERIFY(lists.at(1)->toggleFavorite(QStringLiteral("se")));
        else
            child<LanguageUiController>(m_root)->changeLanguage(
                    language == QLatin1String("fr_FR")
                            ? LanguageSettings::AvailableLanguageEnum::Spanish
                            : LanguageSettings::AvailableLanguageEnum::French);
    }
    // Exactly one message is expected: putting the old value back into the lists must not start
    // another refused write with a second error.
    QCOMPARE(errors.size(), 1);
    QCOMPARE(errors.at(0).at(0).toString(),
             QStringLiteral("The setting could not be saved; it stays as it was."));
    for (ApiCountryListModel *list : lists) {
        QCOMPARE(list->sortMode(), int(ApiCountryListModel::ByRegion));
        QCOMPARE(list->favorites(), QStringList{ "nl" });
    }
    QCOMPARE(app->countryListSortMode(QStringLiteral("picker")),
             int(ApiCountryListModel::ByRegion));
    QCOMPARE(app->favoriteLocations(service), QStringList{ "nl" });
    // The translator is not reloaded for a language that could not be stored; otherwise the texts
    // and the setting would differ.
    QCOMPARE(translations.size(), 0);
    QCOMPARE(app->getAppLanguage().name(), language);
}

// Both lists get the interface language's code at start and after every
// translator reload.
void TestCoreSignalHandlers::countryListsFollowTheLanguage()
{
    m_root = makeRoot();
    const QList<ApiCountryListModel *> lists = countryLists();
    // The expected code is worked out from the current setting because the start language depends
    // on the machine. A locale such as uk_UA gives "uk", without the country.
    const QString startCode =
            QLocale::languageToCode(child<SettingsController>(m_root)->getAppLanguage().language(),
                                    QLocale::AnyLanguageCode);
    // Keeps the two comparisons below from passing with empty strings on both sides.
    QVERIFY(!startCode.isEmpty());
    QCOMPARE(lists.at(0)->uiLanguage(), startCode);
    QCOMPARE(lists.at(1)->uiLanguage(), startCode);

    child<SettingsController>(m_root)->setAppLanguage(QLocale(QStringLiteral("uk_UA")));
    QCOMPARE(lists.at(0)->uiLanguage(), QStringLiteral("uk"));
    QCOMPARE(lists.at(1)->uiLanguage(), QStringLiteral("uk"));
}

// A gateway-issued server rebuilds the list, then fetches the news; an own
// server only rebuilds the list.
void TestCoreSignalHandlers::serverAddedOrder()
{
    m_root = makeRoot();
    auto *news = child<ApiNewsUiController>(m_root);
    // A running news fetch is visible from outside as a future watcher that the controller owns,
    // so counting its direct children counts the fetches.
    const auto fetches = [news] {
        return news->findChildren<QFutureWatcherBase *>(QString(), Qt::FindDirectChildrenOnly)
                .size();
    };
    QList<int> fetchesAtRebuild;
    // Notes how many fetches exist at the moment the row appears. A fetch started before the
    // rebuild would make the second number 1 instead of 0.
    connect(child<ServersModel>(m_root), &QAbstractItemModel::rowsInserted, this,
            [&] { fetchesAtRebuild << fetches(); });

    addServer(serversamples::selfHostedUser("Own"));
    QCOMPARE(fetchesAtRebuild, QList<int>{ 0 });
    QCOMPARE(fetches(), 0);

    addServer(serversamples::gateway("corvane-premium", "Service"));
    QCOMPARE(fetchesAtRebuild, (QList<int>{ 0, 0 }));
    // Read straight after addServer(), before the event loop can deliver the fetch's result.
    QCOMPARE(fetches(), 1);
}

// An error reported by the connection UI must reach the page first and only then put the
// connection controller into Disconnected. Both reactions write to one list, so their order can be
// compared; two separate spies would show only that both happened.
void TestCoreSignalHandlers::errorMessageThenDisconnected()
{
    m_root = makeRoot();
    Recorder order;
    // showErrorMessage exists for an ErrorCode and for a text, so the overload has to be named.
    connect(m_root->pageController(), qOverload<ErrorCode>(&PageController::showErrorMessage), this,
            [&](ErrorCode code) { order.list << QStringLiteral("error %1").arg(int(code)); });
    connect(child<ConnectionController>(m_root), &ConnectionController::connectionStateChanged,
            this, [&](Vpn::ConnectionState state) {
                order.list << QStringLiteral("state %1").arg(int(state));
            });
    emit child<ConnectionUiController>(m_root)->connectionErrorOccurred(
            ErrorCode::CorvaneServiceNotRunning);
    QCOMPARE(order.list,
             (QStringList{ QStringLiteral("error %1").arg(int(ErrorCode::CorvaneServiceNotRunning)),
                           QStringLiteral("state %1").arg(int(Vpn::Disconnected)) }));
}

void TestCoreSignalHandlers::validatorPerKind_data()
{
    // `kind` picks the sample server to store, where an empty string stores none. An empty
    // `validator` means that no validator may be asked at all.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("validator");
    QTest::newRow("no default server") << ""
                                       << "";
    QTest::newRow("legacy service") << "legacy"
                                    << "subscription";
    QTest::newRow("issued service") << "gateway"
                                    << "subscription";
    QTest::newRow("own server") << "own"
                                << "install";
    QTest::newRow("native") << "native"
                            << "install";
}

// Steps A: Preparing first; the hosted service's servers go to the
// subscription validator, every other server to the installation's.
void TestCoreSignalHandlers::validatorPerKind()
{
    QFETCH(QString, kind);
    QFETCH(QString, validator);
    if (kind == "legacy")
        addServer(serversamples::legacyGateway("Legacy"));
    else if (kind == "gateway")
        addServer(serversamples::gateway("corvane-premium", "Service"));
    else if (kind == "own")
        addServer(serversamples::selfHostedUser("Own"));
    else if (kind == "native")
        addServer(serversamples::native("Native"));
    m_root = makeRoot();
    QSignalSpy subscription(child<SubscriptionUiController>(m_root),
                            &SubscriptionUiController::configValidated);
    QSignalSpy install(child<InstallUiController>(m_root), &InstallUiController::configValidated);
    QSignalSpy states(child<ConnectionController>(m_root),
                      &ConnectionController::connectionStateChanged);

    // Emits what the button's handler would send, so the test covers the step from the request to
    // the validator and not the button itself.
    emit child<ConnectionUiController>(m_root)->prepareConfig();
    QCOMPARE(states.value(0).value(0).value<Vpn::ConnectionState>(), Vpn::Preparing);
    if (validator.isEmpty()) {
        // Without a default server the attempt is over within the emission: Preparing, then
        // Disconnected.
        QCOMPARE(states.size(), 2);
        QCOMPARE(states.at(1).at(0).value<Vpn::ConnectionState>(), Vpn::Disconnected);
        // A validator answers through the event loop. The short wait gives a wrongly asked one the
        // chance to be noticed before the count is checked.
        QTest::qWait(50);
        QCOMPARE(subscription.size() + install.size(), 0);
        return;
    }
    QSignalSpy &asked = validator == "install" ? install : subscription;
    QSignalSpy &other = validator == "install" ? subscription : install;
    // Which validator answers is all that counts here; whether it finds the configuration valid is
    // not compared.
    QTRY_COMPARE_WITH_TIMEOUT(asked.size(), 1, 20000);
    QCOMPARE(other.size(), 0);
}

void TestCoreSignalHandlers::answerMatchedToRequest_data()
{
    QTest::addColumn<QString>("validator");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<bool>("defaultChanged");
    QTest::addColumn<bool>("opened");
    // Makes six rows, three for each validator. A connection is opened only when the answer is
    // true and the default has not changed: "true, default changed" is valid but opens nothing.
    for (const char *name : { "install", "subscription" }) {
        const QByteArray tag(name);
        QTest::newRow(tag + ", true") << name << true << false << true;
        QTest::newRow(tag + ", false") << name << false << false << false;
        QTest::newRow(tag + ", true, default changed") << name << true << true << false;
    }
}

// Steps B: a success opens the connection of the server that was asked for,
// and only while it is still the default; anything else reports Disconnected.
// The answer here comes before the validator's own, which runs on the pool.
void TestCoreSignalHandlers::answerMatchedToRequest()
{
    QFETCH(QString, validator);
    QFETCH(bool, valid);
    QFETCH(bool, defaultChanged);
    QFETCH(bool, opened);
    m_root = makeRoot();
    m_root->importConfigFromData(wireGuardText());
    m_root->importConfigFromData(wireGuardText());
    const QString first = m_root->serversRepository()->serverIdAt(0);
    const QString second = m_root->serversRepository()->serverIdAt(1);
    // An import made while disconnected becomes the default, so after two of them the second
    // server is the default. The request has to begin with the first one.
    m_root->serversRepository()->setDefaultServer(first);
    auto *connection = child<ConnectionController>(m_root);
    // Takes the place of the check whether the privileged service is running, so the result does
    // not depend on the machine.
    connection->setServiceReadyProbeForTesting([] { return true; });
    auto *installUi = child<InstallUiController>(m_root);
    auto *subscriptionUi = child<SubscriptionUiController>(m_root);
    QSignalSpy installAnswers(installUi, &InstallUiController::configValidated);
    QSignalSpy open(connection, &ConnectionController::openConnectionRequested);

    emit child<ConnectionUiController>(m_root)->prepareConfig();
    // Created after the request, so the Preparing state is not in it. Every state counted below is
    // a reaction to the answer.
    QSignalSpy states(connection, &ConnectionController::connectionStateChanged);
    if (defaultChanged)
        m_root->serversRepository()->setDefaultServer(second);
    if (validator == "install")
        emit installUi->configValidated(valid);
    else
        emit subscriptionUi->configValidated(valid);

    QCOMPARE(open.size(), opened ? 1 : 0);
    if (opened) {
        QCOMPARE(open.at(0).at(0).toString(), first);
        // Opening emits only the request. With the root's null VpnConnection no state follows it.
        QCOMPARE(states.size(), 0);
    } else {
        QCOMPARE(states.size(), 1);
        QCOMPARE(states.at(0).at(0).value<Vpn::ConnectionState>(), Vpn::Disconnected);
    }
    // The validator's own answer follows; one request opens at most once.
    QTRY_COMPARE_WITH_TIMEOUT(installAnswers.size(), validator == "install" ? 2 : 1, 20000);
    // By now the installation has answered twice in the "install" rows, by hand and by itself, and
    // once in the others. The number of openings must not have grown with the late answer. For the
    // rows that answered false this test makes no statement about it.
    if (opened || defaultChanged)
        QCOMPARE(open.size(), opened ? 1 : 0);
}

// An import while the configuration is checked leaves the default server
// alone: the attempt goes on to the server the window named when it began.
void TestCoreSignalHandlers::importDuringPreparing()
{
    m_root = makeRoot();
    m_root->importConfigFromData(wireGuardText());
    const QString first = m_root->serversRepository()->defaultServerId();
    QVERIFY(!first.isEmpty());
    auto *connection = child<ConnectionController>(m_root);
    connection->setServiceReadyProbeForTesting([] { return true; });
    auto *connectionUi = child<ConnectionUiController>(m_root);
    QSignalSpy answers(child<InstallUiController>(m_root), &InstallUiController::configValidated);
    // Connected after the wiring: runs once the validation has been asked for.
    connect(connectionUi, &ConnectionUiController::prepareConfig, this,
            [this] { m_root->importConfigFromData(wireGuardText()); });
    QSignalSpy open(connection, &ConnectionController::openConnectionRequested);
    QSignalSpy states(connection, &ConnectionController::connectionStateChanged);

    // One call does it all: Preparing is set, the wiring asks for the validation, and then the
    // test's own handler imports the second server. The checks below can therefore follow at once.
    connectionUi->toggleConnection();
    QCOMPARE(m_root->serversRepository()->serversCount(), 2);
    // The state is Preparing while the import runs, which is one of the states in which
    // importSetsDefault expects the default to stay.
    QCOMPARE(m_root->serversRepository()->defaultServerId(), first);
    QTRY_COMPARE_WITH_TIMEOUT(answers.size(), 1, 20000);
    QCOMPARE(answers.at(0).at(0).toBool(), true);
    QTRY_COMPARE_WITH_TIMEOUT(open.size(), 1, 20000);
    // The opening names the first server although the list has grown to two since the request was
    // made.
    QCOMPARE(open.at(0).at(0).toString(), first);
    QCOMPARE(states.first().at(0).value<Vpn::ConnectionState>(), Vpn::Preparing);
    QCOMPARE(m_root->serversRepository()->defaultServerId(), first);
}

// The road end to end: import, the button, Preparing, the validator, the
// daemon's handshake, Connected, the tray and its announcement; then the
// way back.
void TestCoreSignalHandlers::wholeRoad()
{
    // Without wg the configuration text would have empty keys, and the failure would show up much
    // later as a connection that never comes up.
    if (QStandardPaths::findExecutable(QStringLiteral("wg")).isEmpty())
        QFAIL("wg is missing: scripts/install-deps.sh installs wireguard-tools");
    FakeTunnelDaemon daemon(m_dir.filePath("road-daemon.sock"));
    QVERIFY(daemon.start());
    daemon.standardScript(QStringLiteral("10.8.1.1"));
    LocalSocketController::setSocketPathForTesting(daemon.socketPath());
    LocalSocketController::setRetryIntervalForTesting(5);
    // Both settings are static. The guard puts them back even when a check leaves the test early,
    // so that no later test talks to this daemon's socket.
    auto restore = qScopeGuard([] {
        LocalSocketController::setSocketPathForTesting({});
        LocalSocketController::setRetryIntervalForTesting(-1);
    });

    QSharedPointer<VpnConnection> vpn(new VpnConnection);
    m_root = makeRoot(vpn);
    auto *connection = child<ConnectionController>(m_root);
    connection->setServiceReadyProbeForTesting([] { return true; });
    auto *connectionUi = child<ConnectionUiController>(m_root);
    auto *tray = qobject_cast<SystemTrayNotificationHandler *>(m_root->notificationHandler());
    QVERIFY(tray);
    QAction *connectItem = child<QSystemTrayIcon>(m_root)->contextMenu()->actions().at(2);
    QAction *disconnectItem = child<QSystemTrayIcon>(m_root)->contextMenu()->actions().at(3);
    QCOMPARE(tray->trayIconPath(), QStringLiteral(":/images/tray/default.png"));

    m_root->importConfigFromData(wireGuardText());
    QCOMPARE(m_root->serversRepository()->serversCount(), 1);
    QVERIFY(!m_root->serversRepository()->defaultServerId().isEmpty());

    Recorder road;
    // The three recorders are connected after the root's own wiring, so each notes its signal only
    // after the root's direct reactions to it have run. The first check below depends on that.
    connect(connection, &ConnectionController::connectionStateChanged, this,
            [&](Vpn::ConnectionState state) {
                road.list << QString::fromLatin1(
                        QMetaEnum::fromType<Vpn::ConnectionState>().valueToKey(state));
            });
    connect(child<InstallUiController>(m_root), &InstallUiController::configValidated, this,
            [&](bool valid) { road.list << (valid ? "validated" : "refused"); });
    connect(connection, &ConnectionController::openConnectionRequested, this,
            [&] { road.list << "openConnection"; });
    QSignalSpy shown(tray, &NotificationHandler::notificationShown);

    emit connectionUi->connectButtonClicked();
    QTRY_VERIFY_WITH_TIMEOUT(connectionUi->isConnected(), 20000);
    // The opening runs inside the validator's answer, before this recorder,
    // which was connected after the wiring.
    QCOMPARE(road.list.mid(0, 3), (QStringList{ "Preparing", "openConnection", "validated" }));
    // indexOf gives -1 for a missing entry, so this one comparison demands that "Connecting"
    // occurs and that it comes after the first three steps at indexes 0 to 2.
    QVERIFY2(road.list.indexOf("Connecting") > 2, qPrintable(road.list.join(' ')));
    QCOMPARE(road.list.last(), QStringLiteral("Connected"));
    // One attempt sends one activation; a second would mean that two reactions opened the tunnel.
    QCOMPARE(daemon.count(QStringLiteral("activate")), 1);

    QCOMPARE(tray->trayIconPath(), QStringLiteral(":/images/tray/active.png"));
    QVERIFY(!connectItem->isEnabled());
    QVERIFY(disconnectItem->isEnabled());
    // A single announcement for the whole way up: Preparing and Connecting must not show one of
    // their own.
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.at(0).at(1).toString(), QStringLiteral("VPN Connected"));

    // The tray's Disconnect closes it.
    disconnectItem->trigger();
    // Waits for the request at the daemon first. The state alone could not show that the tunnel
    // was really asked to close.
    QVERIFY(daemon.waitForRequests(QStringLiteral("deactivate"), 1, 20000));
    QTRY_COMPARE_WITH_TIMEOUT(connectionUi->getCurrentConnectionState(), Vpn::Disconnected, 20000);
    QTRY_COMPARE_WITH_TIMEOUT(shown.size(), 2, 20000);
    QCOMPARE(shown.at(1).at(1).toString(), QStringLiteral("VPN Disconnected"));
    QCOMPARE(tray->trayIconPath(), QStringLiteral(":/images/tray/default.png"));
    QVERIFY(connectItem->isEnabled());
    // Destroyed here and not in cleanup(), while the fake daemon still runs and the socket path
    // still points to it.
    m_root.reset();
}

void TestCoreSignalHandlers::trayConnect_data()
{
    QTest::addColumn<QString>("server");
    QTest::addColumn<bool>("serviceRunning");
    // NoError stands for the row that must open; any other value is the one error expected on the
    // page.
    QTest::addColumn<int>("error");
    QTest::newRow("opens directly") << "native" << true << int(ErrorCode::NoError);
    QTest::newRow("no installed container")
            << "empty" << true << int(ErrorCode::NoInstalledContainersError);
    QTest::newRow("service stopped")
            << "native" << false << int(ErrorCode::CorvaneServiceNotRunning);
}

// The tray's Connect skips the button's preparation; what cannot connect
// says why and ends Disconnected.
void TestCoreSignalHandlers::trayConnect()
{
    QFETCH(QString, server);
    QFETCH(bool, serviceRunning);
    QFETCH(int, error);
    // The server without containers is stored before the root is made. The other rows import a
    // configuration through the root below, where it becomes the default because nothing is
    // connected.
    if (server == "empty") {
        QJsonObject entry = serversamples::selfHostedUser("Empty");
        entry.insert("containers", QJsonArray());
        entry.insert("defaultContainer", "corvane-none");
        addServer(entry);
    }
    m_root = makeRoot();
    if (server != "empty")
        m_root->importConfigFromData(wireGuardText());
    auto *connection = child<ConnectionController>(m_root);
    connection->setServiceReadyProbeForTesting([serviceRunning] { return serviceRunning; });
    QSignalSpy open(connection, &ConnectionController::openConnectionRequested);
    QSignalSpy states(connection, &ConnectionController::connectionStateChanged);
    QSignalSpy errors(m_root->pageController(),
                      qOverload<ErrorCode>(&PageController::showErrorMessage));
    QAction *connectItem = child<QSystemTrayIcon>(m_root)->contextMenu()->actions().at(2);
    QVERIFY(connectItem->isEnabled());
    connectItem->trigger();

    // The Preparing state belongs to the button's road. If it appeared here, the tray would have
    // gone through the validators as well.
    for (const QList<QVariant> &state : std::as_const(states))
        QVERIFY(state.at(0).value<Vpn::ConnectionState>() != Vpn::Preparing);
    if (error == int(ErrorCode::NoError)) {
        QCOMPARE(open.size(), 1);
        QCOMPARE(errors.size(), 0);
        return;
    }
    QCOMPARE(open.size(), 0);
    QCOMPARE(errors.size(), 1);
    QCOMPARE(int(errors.at(0).at(0).value<ErrorCode>()), error);
    // Exactly one state follows the refusal, so the attempt never reached Connecting.
    QCOMPARE(states.size(), 1);
    QCOMPARE(states.at(0).at(0).value<Vpn::ConnectionState>(), Vpn::Disconnected);
}

void TestCoreSignalHandlers::autoConnect_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("withServer");
    // The number of prepareConfig signals expected, which is 1 only with the setting on and a
    // server in the list.
    QTest::addColumn<int>("toggles");
    QTest::newRow("on, with a server") << true << true << 1;
    QTest::newRow("on, empty list") << true << false << 0;
    QTest::newRow("off") << false << true << 0;
}

// Connect at start: the button's road, once, a second after the wiring.
void TestCoreSignalHandlers::autoConnect()
{
    QFETCH(bool, enabled);
    QFETCH(bool, withServer);
    QFETCH(int, toggles);
    if (withServer)
        addServer(serversamples::native("Server"));
    // Written before the root is made, because the root decides about the connection at start.
    m_file->repo()->setAutoConnect(enabled);
    QElapsedTimer timer;
    // Started before the root is built, so the measured time includes the construction and can
    // only be longer than the delay itself.
    timer.start();
    m_root = makeRoot();
    child<ConnectionController>(m_root)->setServiceReadyProbeForTesting([] { return true; });
    QSignalSpy prepare(child<ConnectionUiController>(m_root),
                       &ConnectionUiController::prepareConfig);
    if (toggles == 0) {
        // Waits half a second beyond the one-second delay, so a signal that was wrongly scheduled
        // would have arrived by then.
        QTest::qWait(1500);
        QCOMPARE(prepare.size(), 0);
        return;
    }
    QVERIFY(prepare.wait(20000));
    // The bound is below the full second to leave room for a timer that fires a little early, yet
    // far above what an immediate connection would need.
    QVERIFY(timer.elapsed() >= 900);
    // Gives a second signal time to arrive; the count must still be 1.
    QTest::qWait(200);
    QCOMPARE(prepare.size(), 1);
}

void TestCoreSignalHandlers::importSetsDefault_data()
{
    QTest::addColumn<int>("state");
    // True only for Disconnected and Error, the two states in which no tunnel exists and none is
    // being set up or taken down.
    QTest::addColumn<bool>("changes");
    QTest::newRow("disconnected") << int(Vpn::Disconnected) << true;
    QTest::newRow("after a failed attempt") << int(Vpn::Error) << true;
    QTest::newRow("preparing") << int(Vpn::Preparing) << false;
    QTest::newRow("connecting") << int(Vpn::Connecting) << false;
    QTest::newRow("connected") << int(Vpn::Connected) << false;
    QTest::newRow("reconnecting") << int(Vpn::Reconnecting) << false;
    QTest::newRow("disconnecting") << int(Vpn::Disconnecting) << false;
}

// The newest server becomes the default and the processed one, unless a
// connection is up or an attempt runs: the tunnel goes to the default server.
void TestCoreSignalHandlers::importSetsDefault()
{
    QFETCH(int, state);
    QFETCH(bool, changes);
    const QString first = addServer(serversamples::native("First"));
    m_root = makeRoot();
    m_root->serversRepository()->setDefaultServer(first);
    auto *serversUi = child<ServersUiController>(m_root);
    serversUi->setProcessedServerId(first);
    // Puts the controller into the state directly. No tunnel is needed, since the import looks
    // only at the state.
    child<ConnectionController>(m_root)->setConnectionState(Vpn::ConnectionState(state));

    m_root->importConfigFromData(wireGuardText());
    // The import itself succeeds in every row and adds the server as the second entry; the state
    // decides only whether the default and the processed server move to it.
    QCOMPARE(m_root->serversRepository()->serversCount(), 2);
    const QString imported = m_root->serversRepository()->serverIdAt(1);
    QCOMPARE(m_root->serversRepository()->defaultServerId(), changes ? imported : first);
    QCOMPARE(serversUi->getProcessedServerId(), changes ? imported : first);
}

// Clearing the settings puts both split-tunnel modes back through the
// facade's signals.
void TestCoreSignalHandlers::clearingSettingsSwitchesSplitTunnelling()
{
    m_root = makeRoot();
    SecureAppSettingsRepository *app = m_root->appSettingsRepository();
    // All four settings are set to something other than the expected result, so one that the
    // clearing does not reach fails its check below.
    app->setRouteMode(corvane::route_mode_ns::VpnAllExceptSites);
    app->setSitesSplitTunnelingEnabled(true);
    app->setAppsRouteMode(corvane::apps_route_mode_ns::VpnOnlyForwardApps);
    app->setAppsSplitTunnelingEnabled(true);

    child<SettingsController>(m_root)->clearSettings();
    QCOMPARE(app->routeMode(), corvane::route_mode_ns::VpnOnlyForwardSites);
    QVERIFY(!app->isSitesSplitTunnelingEnabled());
    QCOMPARE(app->appsRouteMode(), corvane::apps_route_mode_ns::VpnAllExceptApps);
    QVERIFY(!app->isAppsSplitTunnelingEnabled());
}

void TestCoreSignalHandlers::updateFoundOpensUpdatePage()
{
    m_root = makeRoot();
    PageController *pages = m_root->pageController();
    // Another page is shown; the update page slides in over it.
    emit pages->goToPage(PageLoader::PageSettings);
    // Created after the first page change, so it counts only what the found update causes.
    QSignalSpy goTo(pages, &PageController::goToPage);
    emit child<UpdateUiController>(m_root)->updateFound();
    QCOMPARE(goTo.size(), 1);
    QCOMPARE(goTo.at(0).at(0).value<PageLoader::PageEnum>(), PageLoader::PageUpdate);
    // The flag asks for the page to slide in, and the empty map below means that it gets no
    // parameters.
    QCOMPARE(goTo.at(0).at(1).toBool(), true);
    QCOMPARE(goTo.at(0).at(2).toMap(), QVariantMap());
}

void TestCoreSignalHandlers::serviceInstallShowsServicesTab_data()
{
    QTest::addColumn<bool>("isServiceInstall");
    QTest::addColumn<int>("requests");
    QTest::newRow("a service") << true << 1;
    QTest::newRow("a protocol") << false << 0;
}

// A service installed from a server's page brings the page back on its
// Services tab; a protocol does not.
void TestCoreSignalHandlers::serviceInstallShowsServicesTab()
{
    QFETCH(bool, isServiceInstall);
    QFETCH(int, requests);
    m_root = makeRoot();
    // Both rows emit the same signal with the same text. Only the flag differs, so the flag alone
    // must decide whether the page is asked for.
    QSignalSpy services(m_root->pageController(), &PageController::goToPageSettingsServerServices);
    emit child<InstallUiController>(m_root)->installContainerFinished(QStringLiteral("Installed"),
                                                                      isServiceInstall);
    QCOMPARE(services.size(), requests);
}

// A stored language reloads the translator (and everything after it); the
// reset goes back to the system's language the same way.
void TestCoreSignalHandlers::languageChanges()
{
    m_root = makeRoot();
    auto *settings = child<SettingsController>(m_root);
    auto *language = child<LanguageUiController>(m_root);
    // This spy counts the finished reloads and the next one the requests for them. Comparing both
    // shows that each change of language gives one request and one reload.
    QSignalSpy reloads(m_root.get(), &CoreController::translationsUpdated);
    QSignalSpy asked(language, &LanguageUiController::updateTranslations);

    settings->setAppLanguage(QLocale(QStringLiteral("uk_UA")));
    QCOMPARE(asked.size(), 1);
    QCOMPARE(asked.at(0).at(0).value<QLocale>().language(), QLocale::Ukrainian);
    QCOMPARE(reloads.size(), 1);

    emit child<SettingsUiController>(m_root)->resetLanguageToSystem();
    // The expected language comes from the same controller the reset uses, since the system's
    // language differs between machines.
    const QLocale system =
            LanguageUiController::languageEnumToLocale(language->getSystemLanguageEnum());
    QCOMPARE(settings->getAppLanguage().language(), system.language());
    QCOMPARE(asked.size(), 2);
    QCOMPARE(asked.at(1).at(0).value<QLocale>().language(), system.language());
    QCOMPARE(reloads.size(), 2);
}

// The key's passphrase: the drawer opens, and what the user typed in it goes
// back to the installation.
void TestCoreSignalHandlers::passphraseRoundTrip()
{
    m_root = makeRoot();
    PageController *pages = m_root->pageController();
    auto *installUi = child<InstallUiController>(m_root);
    // Plays the user: it closes the drawer with a text as soon as it is shown. All of this happens
    // inside the emission below, so drawer and answer can be counted right after it.
    connect(pages, &PageController::showPassphraseRequestDrawer, this,
            [pages] { emit pages->passphraseRequestDrawerClosed(QStringLiteral("typed")); });
    QSignalSpy drawer(pages, &PageController::showPassphraseRequestDrawer);
    QSignalSpy finished(installUi, &InstallUiController::passphraseRequestFinished);
    emit installUi->passphraseRequestStarted();
    QCOMPARE(drawer.size(), 1);
    QCOMPARE(finished.size(), 1);
}

// Visit Website opens the address the language gave, through the link check:
// a file address opens nothing.
void TestCoreSignalHandlers::websiteFromTray()
{
    UrlCatcher catcher;
    // While a handler is set for a scheme, openUrl() calls it instead of the desktop. "file" is
    // caught as well, so that a wrongly opened file address would be seen in the list.
    for (const char *scheme : { "https", "file", "http" })
        QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &catcher, "open");
    // The handlers are process-wide and point to a local object. The guard is declared after the
    // catcher and so runs before the catcher is destroyed.
    auto unset = qScopeGuard([] {
        for (const char *scheme : { "https", "file", "http" })
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    });
    m_root = makeRoot();
    QAction *website = child<QSystemTrayIcon>(m_root)->contextMenu()->actions().at(5);

    emit m_root->websiteUrlChanged(QStringLiteral("https://vadevodive.example.org/help"));
    website->trigger();
    QCOMPARE(catcher.opened, QList<QUrl>{ QUrl("https://vadevodive.example.org/help") });

    emit m_root->websiteUrlChanged(QStringLiteral("file:///etc/passwd"));
    website->trigger();
    // The count stays at the one address opened before, so the file address was stopped before it
    // got to QDesktopServices.
    QCOMPARE(catcher.opened.size(), 1);
}

void TestCoreSignalHandlers::localProxyAgainstVpn_data()
{
    QTest::addColumn<bool>("running");
    QTest::newRow("proxy running") << true;
    QTest::newRow("proxy off") << false;
}

// An opened connection stops a running proxy with its notice; a proxy that
// is off is left alone. Quitting switches a running proxy off.
void TestCoreSignalHandlers::localProxyAgainstVpn()
{
    QFETCH(bool, running);
    m_root = makeRoot();
    // The proxy runs on this hosted entry with its Xray document, while the WireGuard import after
    // it becomes the default. The opened connection and the proxy thus belong to different
    // servers.
    const QString owner =
            m_root->serversRepository()
                    ->addServer(QString(),
                                localproxytest::gatewayEntry(
                                        "Premium",
                                        localproxytest::compact(localproxytest::clientDocument())),
                                serverConfigUtils::ApiV2Premium)
                    .id;
    m_root->importConfigFromData(wireGuardText());
    auto *proxy = child<LocalProxyController>(m_root);
    proxy->setControlApiPortForTesting(localproxytest::freeLoopbackPort());
    if (running) {
        QVERIFY(proxy->enable(owner, localproxytest::freeLoopbackPort()));
        QVERIFY(proxy->isEnabled());
    }
    auto *connection = child<ConnectionController>(m_root);
    connection->setServiceReadyProbeForTesting([] { return true; });
    QSignalSpy notice(m_root->pageController(), &PageController::showNotificationMessage);
    QSignalSpy open(connection, &ConnectionController::openConnectionRequested);

    // Opens directly, without the Preparing step, so no validator has to be waited for.
    child<ConnectionUiController>(m_root)->openConnection();
    QCOMPARE(open.size(), 1);
    QVERIFY(!proxy->isEnabled());
    // The notice tells the user that something was switched off, so it must not appear when no
    // proxy was running.
    QCOMPARE(notice.size(), running ? 1 : 0);
    if (running) {
        QCOMPARE(notice.at(0).at(0).toString(),
                 QStringLiteral("Local proxy stopped because VPN was turned on"));
    }

    // Both rows arrive here with the proxy off, so it is started anew for the second half of the
    // test.
    QVERIFY(proxy->enable(owner, localproxytest::freeLoopbackPort()));
    // aboutToQuit is a private signal of Qt and cannot be emitted from here, but it can be invoked
    // by name. The direct call runs the reactions before the next line, and the application goes
    // on running.
    QVERIFY(QMetaObject::invokeMethod(qApp, "aboutToQuit", Qt::DirectConnection));
    QVERIFY(!proxy->isEnabled());
}

void TestCoreSignalHandlers::captchaSolvedLate_data()
{
    QTest::addColumn<bool>("defaultChanged");
    QTest::newRow("same default: the connection goes on") << false;
    QTest::newRow("default changed: nothing is opened") << true;
}

// A validation stopped by a captcha answers false at once and true when the
// user has solved it, minutes later perhaps; by then another server may be
// the default, and that one is not what was asked for.
void TestCoreSignalHandlers::captchaSolvedLate()
{
    QFETCH(bool, defaultChanged);
    FakeApiGateway gateway;
    QVERIFY2(gateway.start(), qPrintable(gateway.errorString()));
    // Replaces the dead address from init() with the fake gateway. This has to come before
    // makeRoot(), and the public key is passed as Base64 of its PEM text.
    m_file->repo()->setDevGatewayConfig(gateway.baseUrl() + "/", QString(),
                                        QString::fromLatin1(gateway.publicKeyPem().toBase64()));
    const QString hosted = addServer(hostedEntry(false));
    const QString other = addServer(serversamples::native("Other"));
    m_root = makeRoot();
    m_root->serversRepository()->setDefaultServer(hosted);
    auto *connection = child<ConnectionController>(m_root);
    connection->setServiceReadyProbeForTesting([] { return true; });
    auto *subscriptionUi = child<SubscriptionUiController>(m_root);
    QSignalSpy answers(subscriptionUi, &SubscriptionUiController::configValidated);
    QSignalSpy open(connection, &ConnectionController::openConnectionRequested);
    // An attempt to open that the connection controller refused counts too.
    QSignalSpy refused(child<ConnectionUiController>(m_root),
                       &ConnectionUiController::connectionErrorOccurred);
    QSignalSpy states(connection, &ConnectionController::connectionStateChanged);

    // The first request is answered with a captcha instead of a configuration. The id "c1" is the
    // one the solution below has to name.
    gateway.setRoute(
            "/v1/config",
            FakeApiGateway::Reply::json(compactJson(QJsonObject{ { "http_status", 402 },
                                                                 { "captcha_id", "c1" },
                                                                 { "captcha_image", "aW1n" } })));
    child<ConnectionUiController>(m_root)->toggleConnection();
    QTRY_COMPARE_WITH_TIMEOUT(answers.size(), 1, 20000);
    QCOMPARE(answers.at(0).at(0).toBool(), false);
    // The attempt is closed while the captcha is still open, so the button does not stay in
    // Preparing while the user takes his time.
    QCOMPARE(states.last().at(0).value<Vpn::ConnectionState>(), Vpn::Disconnected);

    if (defaultChanged)
        m_root->serversRepository()->setDefaultServer(other);
    // From here on the same route issues the full entry, so the request that follows the solution
    // gets a configuration with a container.
    gateway.setRoute("/v1/config", FakeApiGateway::Reply::json(configReply(hostedEntry(true))));
    // Forgets the calls made so far, so the check below sees only what happened after the captcha
    // was solved.
    m_service->clearCalls();
    subscriptionUi->onCaptchaSolved("c1", "1234");
    QTRY_COMPARE_WITH_TIMEOUT(answers.size(), 2, 20000);
    // The answer is true in both rows, because the validation itself succeeded. Only the opening
    // depends on whether the default is still the server that was asked for.
    QCOMPARE(answers.at(1).at(0).toBool(), true);

    if (defaultChanged) {
        QCOMPARE(open.size() + refused.size(), 0);
        QCOMPARE(states.last().at(0).value<Vpn::ConnectionState>(), Vpn::Disconnected);
        QCOMPARE(m_root->serversRepository()->defaultServerId(), other);
        // Nothing reached the privileged service to start a tunnel.
        for (const FakeCall &call : m_service->calls())
            QVERIFY2(!call.slot.startsWith(QLatin1String("xrayStart")), qPrintable(call.slot));
    } else {
        // The sum counts attempts: the connection controller may accept the opening or refuse it,
        // but it must be asked exactly once. The server's id can be compared only where it
        // accepted.
        QCOMPARE(open.size() + refused.size(), 1);
        if (!open.isEmpty())
            QCOMPARE(open.at(0).at(0).toString(), hosted);
    }
}

void TestCoreSignalHandlers::installerRequestsRunOnItsThread_data()
{
    QTest::addColumn<bool>("revocation");
    QTest::newRow("client added") << false;
    QTest::newRow("client revoked") << true;
}

// The installer asks the users controller from its pool thread and goes on
// only when it has finished: the users controller's SSH connection to the
// server reaches a loopback listener before the emission returns there.
void TestCoreSignalHandlers::installerRequestsRunOnItsThread()
{
    QFETCH(bool, revocation);
    const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
    QVERIFY(listener >= 0);
    auto closeListener = qScopeGuard([listener] { ::close(listener); });
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // The port in `address` is still zero, so the system picks a free one. getsockname() then
    // reads the chosen port back, and the server entry gets it in host byte order.
    QCOMPARE(::bind(listener, reinterpret_cast<sockaddr *>(&address), sizeof(address)), 0);
    QCOMPARE(::listen(listener, 4), 0);
    socklen_t length = sizeof(address);
    QCOMPARE(::getsockname(listener, reinterpret_cast<sockaddr *>(&address), &length), 0);

    QJsonObject entry = serversamples::selfHostedAdmin("Admin", "127.0.0.1");
    entry.insert("port", int(ntohs(address.sin_port)));
    const QString id = addServer(entry);
    m_root = makeRoot();
    auto *install = child<InstallController>(m_root);

    // Takes the connection and closes it, so the SSH attempt ends at once.
    std::atomic<bool> reached = false;
    // accept() blocks, so it needs a thread of its own. The main thread has to stay free to run
    // the event loop while the test waits.
    std::thread acceptor([listener, &reached] {
        const int peer = ::accept(listener, nullptr, nullptr);
        if (peer >= 0) {
            reached = true;
            ::close(peer);
        }
    });
    std::atomic<bool> reachedBeforeReturn = false;
    std::atomic<bool> done = false;
    // Emits from a pool thread, as the installer does. `reached` is read right after the emission:
    // it is true only if the handler got as far as the SSH connection before emit returned. With a
    // queued handler the emission could return first and leave it false.
    QThreadPool::globalInstance()->start([&] {
        if (revocation)
            emit install->clientRevocationRequested(id, corvane::ContainerConfig(),
                                                    corvane::DockerContainer::WireGuard);
        else
            emit install->clientAppendRequested(id, QStringLiteral("client"),
                                                QStringLiteral("Name"),
                                                corvane::DockerContainer::WireGuard);
        reachedBeforeReturn = reached.load();
        // Set last, so that once the main thread sees `done`, the value of `reachedBeforeReturn`
        // is final.
        done = true;
    });
    // The wait keeps the main event loop running, so work that is handed to this thread can
    // proceed while the pool thread is held in the emission.
    QTRY_VERIFY_WITH_TIMEOUT(done, 60000);
    if (!reached)
        ::shutdown(listener, SHUT_RDWR);
    // When no connection came, the shutdown above has woken accept() with an error. The thread
    // therefore ends in both cases, and `reached` stays false in that one.
    acceptor.join();
    QVERIFY(reachedBeforeReturn);
}

// Builds the application object that the tray icon and its menu need, then runs the private slots
// in the order of their declaration. The moc output is included below because a class with
// Q_OBJECT is defined in this source file itself.
QTEST_MAIN(TestCoreSignalHandlers)
#include "tst_coresignalhandlers.moc"
