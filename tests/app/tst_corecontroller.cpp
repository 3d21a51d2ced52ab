// The composition root in the test process: what it builds with and without an
// engine, and the start-up decisions it takes from the stored settings.
#include "app/corecontroller.h"
#include "app/services/autostart.h"
#include "app/services/focuscontroller.h"
#include "app/services/networkreachabilitycontroller.h"
#include "app/services/pagecontroller.h"
#include "app/services/systemcontroller.h"
#include "app/systemtraynotificationhandler.h"
#include "app/ui/connectionuicontroller.h"
#include "app/ui/serversuicontroller.h"
#include "core/secureqsettings.h"
#include "gateway/updatecontroller.h"
#include "models/serversmodel.h"
#include "settings/secureappsettingsrepository.h"
#include "settings/secureserversrepository.h"
#include "tests/settings/serverentrysamples.h"
#include "vpn/connectioncontroller.h"
#include "vpn/ipcclient.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QScopeGuard>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

class TestCoreController : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void withoutEngine();
    void withEngine();
    void autoUpdateCheckAtStart_data();
    void autoUpdateCheckAtStart();
    void startMinimized_data();
    void startMinimized();
    void openConnectionByIndex_data();
    void openConnectionByIndex();
    void settingsProblemsReachTheWindow();
    void longListAtStart();
    void autoConnectAndConnectOptionToggleOnce_data();
    void autoConnectAndConnectOptionToggleOnce();

private:
    std::unique_ptr<SecureQSettings> m_settings;
    QTemporaryDir m_dir;
};

void TestCoreController::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // No privileged service here: the logging switch must not wait for one.
    IpcClient::setServiceSocketPathForTesting(m_dir.filePath("no-service"));
    IpcClient::setWaitsForTesting(50, 50, 50);
    QCoreApplication::setApplicationName(QStringLiteral("VadevodIVE"));
    QCoreApplication::setOrganizationName(QStringLiteral("Corvane"));
}

void TestCoreController::init()
{
    m_settings = std::make_unique<SecureQSettings>(QStringLiteral("Corvane"),
                                                   QStringLiteral("VadevodIVE"));
    m_settings->clearSettings();
    Autostart::setAutostart(false);
}

void TestCoreController::cleanup()
{
    // An update check leaves its gateway object to a deferred delete.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_settings.reset();
}

// Everything but the engine's parts is built, and goes again cleanly (the
// sanitizer build reports a child that outlives what it points at).
void TestCoreController::withoutEngine()
{
    auto root = std::make_unique<CoreController>(nullptr, m_settings.get(), nullptr);
    QVERIFY(root->pageController());
    QVERIFY(!root->findChild<FocusController *>());
    QVERIFY(root->findChild<SystemController *>());
    QVERIFY(root->findChild<UpdateController *>());
    root->setQmlRoot();
    root.reset();
}

void TestCoreController::withEngine()
{
    auto engine = std::make_unique<QQmlApplicationEngine>();
    auto root = std::make_unique<CoreController>(nullptr, m_settings.get(), engine.get());
    QVERIFY(root->findChild<FocusController *>());

    QQmlContext *context = engine->rootContext();
    QCOMPARE(context->contextProperty(QStringLiteral("PageController")).value<QObject *>(),
             root->pageController());
    // One reachability object under both names.
    auto *reachability = root->findChild<NetworkReachabilityController *>();
    QVERIFY(reachability);
    QCOMPARE(context->contextProperty(QStringLiteral("NetworkReachabilityController"))
                     .value<QObject *>(),
             reachability);
    QCOMPARE(context->contextProperty(QStringLiteral("NetworkReachability")).value<QObject *>(),
             reachability);

    // The file chooser gets the window that the engine made.
    engine->loadData("import QtQuick\nimport QtQuick.Window\nWindow { visible: false }\n");
    QCOMPARE(engine->rootObjects().size(), 1);
    root->setQmlRoot();
    // The application's order: the engine goes before the root.
    engine.reset();
    root.reset();
}

void TestCoreController::autoUpdateCheckAtStart_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::newRow("on") << true;
    QTest::newRow("off") << false;
}

void TestCoreController::autoUpdateCheckAtStart()
{
    QFETCH(bool, enabled);
    auto root = std::make_unique<CoreController>(nullptr, m_settings.get(), nullptr);
    root->appSettingsRepository()->setAutoUpdateCheckEnabled(enabled);
    auto *update = root->findChild<UpdateController *>();
    QVERIFY(update);
    QVERIFY(!update->isUpdateCheckRunning());
    root->checkForAppUpdates();
    QCOMPARE(update->isUpdateCheckRunning(), enabled);
}

// Start minimised counts only with the autostart entry, as the settings page
// shows it; the stored flag alone does not hide the window. Without a tray
// nothing could bring a hidden window back, so it is shown.
void TestCoreController::startMinimized_data()
{
    QTest::addColumn<bool>("autostart");
    QTest::addColumn<bool>("stored");
    QTest::addColumn<bool>("tray");
    QTest::addColumn<bool>("minimized");
    QTest::newRow("entry, flag") << true << true << true << true;
    QTest::newRow("entry, flag, no tray") << true << true << false << false;
    QTest::newRow("entry, no flag") << true << false << true << false;
    QTest::newRow("flag without entry") << false << true << true << false;
    QTest::newRow("neither") << false << false << true << false;
}

void TestCoreController::startMinimized()
{
    QFETCH(bool, autostart);
    QFETCH(bool, stored);
    QFETCH(bool, tray);
    QFETCH(bool, minimized);
    SystemTrayNotificationHandler::setSystemTrayAvailableForTesting(tray);
    auto unset = qScopeGuard(
            [] { SystemTrayNotificationHandler::setSystemTrayAvailableForTesting(std::nullopt); });
    auto root = std::make_unique<CoreController>(nullptr, m_settings.get(), nullptr);
    Autostart::setAutostart(autostart);
    root->appSettingsRepository()->setStartMinimized(stored);

    PageController *pages = root->pageController();
    QCOMPARE(pages->shouldStartMinimized(), minimized);
    QSignalSpy raised(pages, &PageController::raiseMainWindow);
    QSignalSpy hidden(pages, &PageController::hideMainWindow);
    pages->showOnStartup();
    QCOMPARE(raised.size(), minimized ? 0 : 1);
    QCOMPARE(hidden.size(), minimized ? 1 : 0);
}

QTEST_MAIN(TestCoreController)
// The connect option: the server at the list index becomes the default and the
// connect button's action runs once; an index outside the list changes nothing.
void TestCoreController::openConnectionByIndex_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<Vpn::ConnectionState>("state");
    QTest::addColumn<int>("expectedDefault");
    QTest::addColumn<int>("actions");
    QTest::newRow("second") << 1 << Vpn::Disconnected << 1 << 1;
    QTest::newRow("first, already the default") << 0 << Vpn::Disconnected << 0 << 1;
    QTest::newRow("past the end") << 2 << Vpn::Disconnected << 0 << 0;
    QTest::newRow("negative") << -1 << Vpn::Disconnected << 0 << 0;
    QTest::newRow("second, after a failed attempt") << 1 << Vpn::Error << 1 << 1;
    // The tunnel goes to the default server: an attempt under way keeps it,
    // and no toggle stops that attempt.
    for (const Vpn::ConnectionState state :
         { Vpn::Preparing, Vpn::Connecting, Vpn::Reconnecting, Vpn::Disconnecting })
        QTest::addRow("second, while %s",
                      QMetaEnum::fromType<Vpn::ConnectionState>().valueToKey(int(state)))
                << 1 << state << 0 << 0;
}

void TestCoreController::openConnectionByIndex()
{
    QFETCH(int, index);
    QFETCH(Vpn::ConnectionState, state);
    QFETCH(int, expectedDefault);
    QFETCH(int, actions);

    // Stored before the start, as the option finds them.
    QStringList ids;
    {
        SecureServersRepository seed(m_settings.get());
        for (const char *name : { "First", "Second" }) {
            const QJsonObject entry = serversamples::selfHostedAdmin(QString::fromLatin1(name));
            ids << seed.addServer(QString(), entry, serverConfigUtils::configTypeFromJson(entry))
                            .id;
        }
        seed.setDefaultServer(ids.first());
    }

    auto root = std::make_unique<CoreController>(nullptr, m_settings.get(), nullptr);
    auto *connection = root->findChild<ConnectionUiController *>();
    QVERIFY(connection);
    auto *tunnel = root->findChild<ConnectionController *>();
    QVERIFY(tunnel);
    tunnel->setConnectionState(state);
    QSignalSpy prepare(connection, &ConnectionUiController::prepareConfig);
    QSignalSpy error(connection, &ConnectionUiController::connectionErrorOccurred);
    QSignalSpy noContainers(connection, &ConnectionUiController::noInstalledContainers);
    QSignalSpy drawer(connection, &ConnectionUiController::unsupportedConnectDrawerRequested);

    root->openConnectionByIndex(index);

    QCOMPARE(root->serversRepository()->defaultServerId(), ids.at(expectedDefault));
    QCOMPARE(prepare.count() + error.count() + noContainers.count() + drawer.count(), actions);
}

// A long stored list: the default server is there as soon as the root is
// built, before the list is read; the rows follow; a server chosen by its
// index at once is the one at that index of the whole list.
void TestCoreController::longListAtStart()
{
    QJsonArray list;
    for (int i = 0; i < 200; ++i) {
        QJsonObject entry = serversamples::selfHostedAdmin(QStringLiteral("Admin %1").arg(i));
        entry.insert("storageServerId", QStringLiteral("id-%1").arg(i));
        list.append(entry);
    }
    m_settings->setValue(QStringLiteral("Servers/serversList"),
                         QJsonDocument(list).toJson(QJsonDocument::Indented));
    m_settings->setValue(QStringLiteral("Servers/defaultServerId"), QStringLiteral("id-100"));

    auto gate = std::make_shared<QSemaphore>();
    SecureServersRepository::setBackgroundReadGate([gate] {
        gate->acquire();
        gate->release();
    });
    const auto openGate = qScopeGuard([gate] {
        gate->release();
        SecureServersRepository::setBackgroundReadGate({});
    });
    auto root = std::make_unique<CoreController>(nullptr, m_settings.get(), nullptr);
    auto *servers = root->findChild<ServersUiController *>();
    auto *model = root->findChild<ServersModel *>();
    QVERIFY(servers && model);
    QVERIFY(!root->serversRepository()->isListLoaded());
    QCOMPARE(servers->getDefaultServerName(), QStringLiteral("Admin 100"));
    QVERIFY(!root->pageController()->isStartPageVisible());
    QCOMPARE(model->rowCount(), 0);

    gate->release();
    QTRY_COMPARE_WITH_TIMEOUT(model->rowCount(), 200, 30000);
    QCOMPARE(servers->getServerIndexById(QStringLiteral("id-100")), 100);

    // Again, the index asked for before the rows come.
    root.reset();
    gate->acquire();
    root = std::make_unique<CoreController>(nullptr, m_settings.get(), nullptr);
    QVERIFY(!root->serversRepository()->isListLoaded());
    gate->release();
    root->openConnectionByIndex(150);
    QCOMPARE(root->serversRepository()->defaultServerId(), QStringLiteral("id-150"));
}

void TestCoreController::autoConnectAndConnectOptionToggleOnce_data()
{
    QTest::addColumn<bool>("option");
    QTest::newRow("auto-connect alone") << false;
    QTest::newRow("auto-connect and the connect option") << true;
}

// Auto-connect and "--connect N" at one start make one connection: the
// second toggle would take down what the first one started.
void TestCoreController::autoConnectAndConnectOptionToggleOnce()
{
    QFETCH(bool, option);
    {
        SecureServersRepository seed(m_settings.get());
        for (const char *name : { "First", "Second" }) {
            const QJsonObject entry = serversamples::selfHostedAdmin(QString::fromLatin1(name));
            QCOMPARE(seed.addServer(QString(), entry, serverConfigUtils::configTypeFromJson(entry))
                             .error,
                     corvane::ErrorCode::NoError);
        }
        SecureAppSettingsRepository(m_settings.get()).setAutoConnect(true);
    }
    auto root = std::make_unique<CoreController>(nullptr, m_settings.get(), nullptr);
    auto *connection = root->findChild<ConnectionUiController *>();
    // Every way a toggle can end: asked for a configuration, or refused.
    QSignalSpy prepare(connection, &ConnectionUiController::prepareConfig);
    QSignalSpy error(connection, &ConnectionUiController::connectionErrorOccurred);
    QSignalSpy noContainers(connection, &ConnectionUiController::noInstalledContainers);
    QSignalSpy drawer(connection, &ConnectionUiController::unsupportedConnectDrawerRequested);
    const auto toggles = [&] {
        return prepare.count() + error.count() + noContainers.count() + drawer.count();
    };
    auto *timer = root->findChild<QTimer *>(QStringLiteral("autoConnectTimer"));
    QVERIFY(timer && timer->isActive());
    const QPointer<QTimer> watched(timer);

    if (option) {
        root->openConnectionByIndex(1);
        QCOMPARE(toggles(), 1);
        QVERIFY(!watched || !watched->isActive());
        QTRY_VERIFY_WITH_TIMEOUT(!watched, 30000);
    } else {
        QTRY_VERIFY_WITH_TIMEOUT(!watched, 30000);
    }
    QCOMPARE(toggles(), 1);
}

// A problem the store met before the window existed is shown once the event
// loop runs; one met later is shown as it comes.
void TestCoreController::settingsProblemsReachTheWindow()
{
    m_settings->setValue(QStringLiteral("Servers/serversList"), QByteArray("[{\"cut"));
    auto root = std::make_unique<CoreController>(nullptr, m_settings.get(), nullptr);
    QSignalSpy shown(root->pageController(), &PageController::showLastingMessage);
    QTRY_COMPARE_WITH_TIMEOUT(shown.count(), 1, 30000);
    const QString message = shown.at(0).at(0).toString();
    QVERIFY2(message.contains(QStringLiteral(".damaged-")), qPrintable(message));

    emit m_settings->problemFound(QStringLiteral("later"));
    QTRY_COMPARE_WITH_TIMEOUT(shown.count(), 2, 30000);
    QCOMPARE(shown.at(1).at(0).toString(), QStringLiteral("later"));
}

#include "tst_corecontroller.moc"
