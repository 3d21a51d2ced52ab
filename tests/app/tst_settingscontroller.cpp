// The settings facade over real repositories on a private settings file, with
// the fake privileged service standing in for the service's log.
#include "app/services/autostart.h"
#include "app/services/settingscontroller.h"
#include "core/logger.h"
#include "core/secureqsettings.h"
#include "core/servicelogcontrol.h"
#include "fakeprivilegedservice.h"
#include "settings/backupcheck.h"
#include "settings/secureappsettingsrepository.h"
#include "settings/secureserversrepository.h"
#include "tests/settings/serverentrysamples.h"
#include "vpn/ipcclient.h"
#include "vpn/ipcservicelogcontrol.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using corvane::ErrorCode;

namespace {

// Calls the settings controller and then looks where its work ends up: in the two repositories,
// the autostart entry, the log files and the calls the fake service recorded. init() gives each
// test a new folder and lets openSettings() build the store, the repositories on it and the
// controller on those. Calling openSettings() again in the middle of a test stands for a restart
// of the program. The service is started once and shared, so its recorded calls are cleared
// between tests. This helper creates missing parent folders and returns false on a short write.
bool writeFile(const QString &path, const QByteArray &data)
{
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(data) == data.size();
}

// QFileInfo reports 0 for a file that does not exist, so a size of 0 does not show that the file
// is there.
qint64 sizeOf(const QString &path)
{
    return QFileInfo(path).size();
}

// Gives each test function and data row its own settings name, and the same name again when the
// settings are reopened within a row. Each character outside letters, digits and the hyphen
// becomes an underscore: the row "on for 13 days" gives loggingSwitchesItselfOff-on_for_13_days.
QString settingsAppName()
{
    QString name = QString::fromLatin1(QTest::currentTestFunction());
    // The tag is null in tests without a data table, and those use the function name alone.
    if (QTest::currentDataTag())
        name += QLatin1Char('-') + QString::fromLatin1(QTest::currentDataTag());
    return name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9-]")), QStringLiteral("_"));
}

} // namespace

// init() and cleanup() run around every data row, not only around every function. Rows therefore
// share the service and its folder, while the settings objects are made anew.
class tst_SettingsController : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void loggingSwitchesItselfOff_data();
    void loggingSwitchesItselfOff();
    void toggleLogging();
    void loggingOnWithoutALogFile();
    void startMinimisedFollowsAutostart_data();
    void startMinimisedFollowsAutostart();
    void backupCarriesTheSwitches();
    void backupAndRestoreRoundTrip();
    void restoreReadsTheSwitches_data();
    void restoreReadsTheSwitches();
    void ownBackupRestoresEveryKey();
    void serverListInEveryAcceptedForm_data();
    void serverListInEveryAcceptedForm();
    void invalidBackupChangesNothing_data();
    void invalidBackupChangesNothing();
    void clearSettings();
    void versionPlatformAndDevMode();
    void backupLimits_data();
    void backupLimits();
    void backupFileOverTheLimitIsNotRead();

private:
    void openSettings();
    QStringList recordSignals();

    // Kept apart from m_dir because the socket has to stay in place while the folder of each test
    // comes and goes.
    QTemporaryDir m_serviceDir;
    std::unique_ptr<FakePrivilegedService> m_service;
    std::unique_ptr<QTemporaryDir> m_dir;
    // The store, the repositories and the controller are declared in the order they depend on each
    // other. They are linked by raw pointers, and members are destroyed in reverse order, so each
    // user goes before what it points to.
    std::unique_ptr<SecureQSettings> m_store;
    std::unique_ptr<SecureServersRepository> m_servers;
    std::unique_ptr<SecureAppSettingsRepository> m_app;
    std::unique_ptr<SettingsController> m_controller;
    // Filled by the connections made in recordSignals() and emptied in cleanup().
    QStringList m_signals;
};

// Everything here is process-wide and has to be in place before the first init(), which already
// uses the logger's folders and the service.
void tst_SettingsController::initTestCase()
{
    // Test mode makes QStandardPaths return locations meant for tests, away from the user's own
    // settings and data.
    QStandardPaths::setTestModeEnabled(true);
    // No bus listens at this address, so code that connects to the session bus through it fails
    // instead of reaching the real desktop.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/corvane-test-bus");
    // Qt puts the application name into its app-specific standard paths, so it is set before
    // init() asks the logger for its folder.
    QCoreApplication::setApplicationName(QStringLiteral("VadevodIVE"));

    // One service for the whole run: this thread's client binds to the socket
    // it is given first.
    QVERIFY(m_serviceDir.isValid());
    // A Unix socket path has to fit into roughly a hundred bytes, and the temporary folder already
    // takes part of that.
    const QString socket = m_serviceDir.filePath(QStringLiteral("svc"));
    IpcClient::setServiceSocketPathForTesting(socket);
    IpcClient::setWaitsForTesting(2000, 2000, 5000);
    IpcServiceLogControl::installForProcess();
    m_service = std::make_unique<FakePrivilegedService>(socket);
    QVERIFY2(m_service->start(), qPrintable(m_service->errorString()));
}

// Undoes initTestCase(): the log is closed first, then the service stops, and last the log control
// installed for the whole process is taken away.
void tst_SettingsController::cleanupTestCase()
{
    Logger::deInit();
    m_service.reset();
    ServiceLogControl::install(nullptr);
}

void tst_SettingsController::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // Set before openSettings(), so that code reading the variable from then on gets the folder of
    // this row.
    qputenv("XDG_CONFIG_HOME", m_dir->filePath(QStringLiteral("config")).toUtf8());
    Logger::setSystemLogDirForTests(m_dir->filePath(QStringLiteral("system-log")));
    // Removed here as well as in cleanup(), since a run that was broken off may have left its log
    // behind.
    QDir(Logger::userLogsDir()).removeRecursively();
    // The service lives on from row to row. Calls left over from the last one would break the
    // exact lists the logging tests compare.
    m_service->clearCalls();
    openSettings();
}

// The logger is closed before its folder is removed, and the controller and repositories are
// released before the store they use. The temporary folder goes last, after everything that could
// still write to it.
void tst_SettingsController::cleanup()
{
    Logger::deInit();
    m_controller.reset();
    m_app.reset();
    m_servers.reset();
    m_store.reset();
    Logger::setSystemLogDirForTests({});
    QDir(Logger::userLogsDir()).removeRecursively();
    m_signals.clear();
    m_dir.reset();
}

// Users are released before the store is replaced, or they would hold pointers to a deleted
// object. The new store is built while the old one still exists, and only the assignment destroys
// the old one, so tests that want values read back from the file call flush() first.
void tst_SettingsController::openSettings()
{
    m_controller.reset();
    m_app.reset();
    m_servers.reset();
    m_store = std::make_unique<SecureQSettings>(QStringLiteral("SettingsControllerTests"),
                                                settingsAppName(), nullptr, true);
    m_servers = std::make_unique<SecureServersRepository>(m_store.get());
    m_app = std::make_unique<SecureAppSettingsRepository>(m_store.get());
    m_controller = std::make_unique<SettingsController>(m_servers.get(), m_app.get());
}

// The split-tunnelling signals in the order they arrive, as "name value".
QStringList tst_SettingsController::recordSignals()
{
    // The connections belong to this controller and vanish with it, so a test that has called
    // openSettings() must connect again. Connecting twice to one controller would record each
    // signal twice.
    SettingsController *c = m_controller.get();
    connect(c, &SettingsController::siteSplitTunnelingRouteModeChanged, this,
            [this](corvane::RouteMode mode) {
                m_signals << QStringLiteral("siteMode %1").arg(int(mode));
            });
    connect(c, &SettingsController::siteSplitTunnelingToggled, this,
            [this](bool on) { m_signals << QStringLiteral("siteOn %1").arg(int(on)); });
    connect(c, &SettingsController::appSplitTunnelingRouteModeChanged, this,
            [this](corvane::AppsRouteMode mode) {
                m_signals << QStringLiteral("appMode %1").arg(int(mode));
            });
    connect(c, &SettingsController::appSplitTunnelingToggled, this,
            [this](bool on) { m_signals << QStringLiteral("appOn %1").arg(int(on)); });
    // This is a copy of the list as it stands now; signals that come later are found only in
    // m_signals.
    return m_signals;
}

// The limit lies at 14 days: 13 days keeps logging on, 14 switches it off. Logging that is on
// without a stored date counts as expired, and logging that is already off is left alone however
// old its date is.
void tst_SettingsController::loggingSwitchesItselfOff_data()
{
    QTest::addColumn<bool>("saveLogs");
    QTest::addColumn<int>("daysAgo"); // -1: no date stored
    QTest::addColumn<bool>("switchedOff");

    QTest::newRow("on for 13 days") << true << 13 << false;
    QTest::newRow("on for 14 days") << true << 14 << true;
    QTest::newRow("on for 30 days") << true << 30 << true;
    QTest::newRow("switched on today") << true << 0 << false;
    QTest::newRow("on without a date") << true << -1 << true;
    QTest::newRow("off, old date") << false << 30 << false;
}

void tst_SettingsController::loggingSwitchesItselfOff()
{
    QFETCH(bool, saveLogs);
    QFETCH(int, daysAgo);
    QFETCH(bool, switchedOff);

    m_app->setSaveLogs(saveLogs);
    // For -1 this works out as tomorrow, but the next line then leaves it unstored. Otherwise the
    // date is compared for equality at the end, so it must come back from the repository
    // unchanged.
    const QDateTime enabledAt = QDateTime::currentDateTime().addDays(-daysAgo);
    if (daysAgo >= 0)
        m_app->setLogEnableDate(enabledAt);
    QVERIFY(writeFile(Logger::userLogsFilePath(), "an old line\n"));

    m_controller->checkIfNeedDisableLogs();

    // Logging stays on only where it was on and the limit was not reached; the row that began with
    // it off must remain off.
    QCOMPARE(m_controller->isLoggingEnabled(), saveLogs && !switchedOff);
    if (switchedOff) {
        // Switching off by age also empties the log file, and the service is asked to do both
        // things too, first to stop and then to clear.
        QCOMPARE(sizeOf(Logger::userLogsFilePath()), qint64(0));
        // The calls travel over a socket, so the list is given up to ten seconds to fill.
        QTRY_COMPARE_WITH_TIMEOUT(m_service->callNames(),
                                  (QStringList{ "setLogsEnabled", "clearLogs" }), 10000);
        QCOMPARE(m_service->calls().at(0).args, QVariantList{ false });
    } else {
        // The line written above has 11 characters and a line break, 12 bytes, so the file was
        // neither cleared nor added to.
        QCOMPARE(sizeOf(Logger::userLogsFilePath()), qint64(12));
        QCOMPARE(m_service->callNames(), QStringList{});
    }
    // The date that was stored stays as it was.
    if (daysAgo >= 0)
        QCOMPARE(m_app->getLogEnableDate(), enabledAt);
    else
        QVERIFY(!m_app->getLogEnableDate().isValid());
}

void tst_SettingsController::toggleLogging()
{
    const QDateTime before = QDateTime::currentDateTime();
    m_controller->toggleLogging(true);
    QVERIFY(m_controller->isLoggingEnabled());
    // One second of slack allows for a stored date that has lost its fraction of a second and so
    // lies just before the moment noted above.
    QVERIFY(m_app->getLogEnableDate() >= before.addSecs(-1));
    // Switching on opens the log file at once, before any line has been logged.
    QVERIFY(QFileInfo(Logger::userLogsFilePath()).isFile());
    QTRY_COMPARE_WITH_TIMEOUT(m_service->callNames(), QStringList{ "setLogsEnabled" }, 10000);
    QCOMPARE(m_service->calls().at(0).args, QVariantList{ true });

    const QDateTime enabledAt = m_app->getLogEnableDate();
    m_controller->toggleLogging(false);
    QVERIFY(!m_controller->isLoggingEnabled());
    // Switching off by hand keeps the date of the last switching on. It also sends no clearLogs,
    // unlike the switching off by age.
    QCOMPARE(m_app->getLogEnableDate(), enabledAt);
    QTRY_COMPARE_WITH_TIMEOUT(m_service->callNames(),
                              (QStringList{ "setLogsEnabled", "setLogsEnabled" }), 10000);
    QCOMPARE(m_service->calls().at(1).args, QVariantList{ false });

    // Closed: a line now stays out of the file.
    const qint64 size = sizeOf(Logger::userLogsFilePath());
    qWarning("a line after logging was switched off");
    QCOMPARE(sizeOf(Logger::userLogsFilePath()), size);
}

void tst_SettingsController::loggingOnWithoutALogFile()
{
    // A file where the log folder should be: the log cannot be opened.
    QDir(Logger::userLogsDir()).removeRecursively();
    // With a plain file at this path neither the folder nor a log file inside it can be created.
    QVERIFY(writeFile(Logger::userLogsDir(), "in the way"));

    m_controller->toggleLogging(true);
    // The failure to open the file does not undo the setting: the switch, the date and the message
    // to the service are all as they are in a normal switch-on.
    QVERIFY(m_controller->isLoggingEnabled());
    QVERIFY(m_app->getLogEnableDate().isValid());
    QTRY_COMPARE_WITH_TIMEOUT(m_service->callNames(), QStringList{ "setLogsEnabled" }, 10000);
    // cleanup() calls removeRecursively(), which deals with folders and would leave this file in
    // place. The next test could then not create its log folder.
    QFile::remove(Logger::userLogsDir());
}

// Start minimised is reported only when there is an autostart entry and the flag is on, so just
// one of the four combinations gives true.
void tst_SettingsController::startMinimisedFollowsAutostart_data()
{
    QTest::addColumn<bool>("entry");
    QTest::addColumn<bool>("stored");
    QTest::addColumn<bool>("expected");

    QTest::newRow("entry, flag on") << true << true << true;
    QTest::newRow("entry, flag off") << true << false << false;
    QTest::newRow("no entry, flag on") << false << true << false;
    QTest::newRow("no entry, flag off") << false << false << false;
}

void tst_SettingsController::startMinimisedFollowsAutostart()
{
    QFETCH(bool, entry);
    QFETCH(bool, stored);
    QFETCH(bool, expected);

    m_controller->toggleAutoStart(entry);
    // The flag is set after the autostart switch because switching autostart off stores the flag
    // as off. In the other order the row "no entry, flag on" would lose its flag before the check.
    m_controller->toggleStartMinimized(stored);
    QCOMPARE(m_controller->isAutoStartEnabled(), entry);
    // Asked past the controller as well, so that the entry itself is checked and not just the
    // controller's answer.
    QCOMPARE(Autostart::isAutostart(), entry);
    QCOMPARE(m_controller->isStartMinimizedEnabled(), expected);

    // Switching on leaves the flag; switching off stores it as off.
    m_controller->toggleAutoStart(true);
    // Read from the repository, since the controller's answer also depends on the autostart entry.
    QCOMPARE(m_app->isStartMinimized(), stored);
    m_controller->toggleAutoStart(false);
    QVERIFY(!m_app->isStartMinimized());
    QVERIFY(!Autostart::isAutostart());
}

void tst_SettingsController::backupCarriesTheSwitches()
{
    m_controller->toggleKillSwitch(true);
    m_controller->toggleStrictKillSwitch(false);
    m_controller->toggleCorvaneDns(true);
    m_controller->setPrimaryDns(QStringLiteral("9.9.9.9"));
    m_controller->toggleAutoStart(true);
    // The autostart state is not kept in the settings store, so the key found in the backup below
    // has to be added from the entry itself when the backup is made.
    QVERIFY(!m_app->value(QStringLiteral("Conf/autoStart")).isValid());

    const QByteArray backup = m_controller->backupAppConfig();
    QVERIFY(backup.contains("\n    \"")); // indented
    const QJsonObject object = QJsonDocument::fromJson(backup).object();
    QCOMPARE(object.value("AppPlatform"), QJsonValue("Linux"));
    QCOMPARE(object.value("Conf/autoStart"), QJsonValue(true));
    QCOMPARE(object.value("Conf/killSwitchEnabled"), QJsonValue(true));
    // A switch that is off is written as false and not left out, so a restore can tell it from a
    // missing key.
    QCOMPARE(object.value("Conf/strictKillSwitchEnabled"), QJsonValue(false));
    QCOMPARE(object.value("Conf/useCorvaneDns"), QJsonValue(true));
    QCOMPARE(object.value("Conf/primaryDns"), QJsonValue("9.9.9.9"));

    // The second backup shows that the state is read each time: the entry is gone, and the key is
    // still there with the value false.
    m_controller->toggleAutoStart(false);
    QCOMPARE(QJsonDocument::fromJson(m_controller->backupAppConfig())
                     .object()
                     .value("Conf/autoStart"),
             QJsonValue(false));
}

void tst_SettingsController::backupAndRestoreRoundTrip()
{
    // With an empty id the repository makes one up. It is kept to check later that the restored
    // server is the same entry and not a new one.
    const QString serverId =
            m_servers
                    ->addServer({}, serversamples::selfHostedUser(QStringLiteral("Office")),
                                serversamples::Kind::SelfHostedUser)
                    .id;
    QCOMPARE(m_servers->serversCount(), 1);
    m_controller->setPrimaryDns(QStringLiteral("9.9.9.9"));
    m_controller->toggleKillSwitch(true);
    m_controller->toggleAutoStart(true);
    m_app->setRouteMode(corvane::route_mode_ns::VpnAllExceptSites);
    m_app->setSitesSplitTunnelingEnabled(true);
    const QString installationId = m_controller->getInstallationUuid(true);

    const QByteArray backup = m_controller->backupAppConfig();
    // Resetting in between makes sure that whatever is found after the restore has come from the
    // backup.
    m_controller->clearSettings();
    QCOMPARE(m_servers->serversCount(), 0);
    // After the reset both give the default address, which must not be the one set above, or the
    // restore would prove nothing.
    QCOMPARE(m_controller->getPrimaryDns(), m_app->primaryDns());
    QVERIFY(m_controller->getPrimaryDns() != QStringLiteral("9.9.9.9"));
    QVERIFY(!Autostart::isAutostart());

    // Connected only now, so the signals of the reset above are not recorded.
    recordSignals();
    m_signals.clear();
    QCOMPARE(m_controller->restoreAppConfigFromData(backup), ErrorCode::NoError);
    QCOMPARE(m_servers->serversCount(), 1);
    QCOMPARE(m_servers->serverIdAt(0), serverId);
    QCOMPARE(m_controller->getPrimaryDns(), QStringLiteral("9.9.9.9"));
    QVERIFY(m_controller->isKillSwitchEnabled());
    QVERIFY(Autostart::isAutostart());
    QCOMPARE(m_controller->getInstallationUuid(false), installationId);
    // A restore announces the site mode and the site switch, in this order, and nothing about the
    // apps; clearSettings() sends all four signals.
    QCOMPARE(m_signals, (QStringList{ "siteMode 2", "siteOn 1" }));
}

// The site switch accepts a JSON true or the word true in any case, but not 1, as text or as a
// number. Autostart accepts only a JSON true. A missing mode is announced as 0.
void tst_SettingsController::restoreReadsTheSwitches_data()
{
    QTest::addColumn<QJsonObject>("keys"); // besides a harmless setting
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("sitesOn");
    QTest::addColumn<bool>("autostart");

    QTest::newRow("nothing set") << QJsonObject{} << 0 << false << false;
    QTest::newRow("json true") << QJsonObject{ { "Conf/sitesSplitTunnelingEnabled", true } } << 0
                               << true << false;
    QTest::newRow("text true") << QJsonObject{ { "Conf/sitesSplitTunnelingEnabled", "true" } } << 0
                               << true << false;
    QTest::newRow("text True") << QJsonObject{ { "Conf/sitesSplitTunnelingEnabled", "True" } } << 0
                               << true << false;
    QTest::newRow("text 1") << QJsonObject{ { "Conf/sitesSplitTunnelingEnabled", "1" } } << 0
                            << false << false;
    QTest::newRow("number 1") << QJsonObject{ { "Conf/sitesSplitTunnelingEnabled", 1 } } << 0
                              << false << false;
    QTest::newRow("json false") << QJsonObject{ { "Conf/sitesSplitTunnelingEnabled", false } } << 0
                                << false << false;
    QTest::newRow("mode 2") << QJsonObject{ { "Conf/routeMode", 2 } } << 2 << false << false;
    // The settings file holds numbers as text, and so do backups made from it.
    QTest::newRow("mode as text") << QJsonObject{ { "Conf/routeMode", "2" } } << 2 << false
                                  << false;
    QTest::newRow("autostart on") << QJsonObject{ { "Conf/autoStart", true } } << 0 << false
                                  << true;
    // The same text that turns on the site switch leaves autostart off, because this key is taken
    // only as a JSON boolean.
    QTest::newRow("autostart as text")
            << QJsonObject{ { "Conf/autoStart", "true" } } << 0 << false << false;
    QTest::newRow("autostart off")
            << QJsonObject{ { "Conf/autoStart", false } } << 0 << false << false;
}

void tst_SettingsController::restoreReadsTheSwitches()
{
    QFETCH(QJsonObject, keys);
    QFETCH(int, mode);
    QFETCH(bool, sitesOn);
    QFETCH(bool, autostart);

    // An entry and the start-minimised flag from before the restore.
    m_controller->toggleAutoStart(true);
    // Both are on beforehand, so rows that expect them off show that the restore really removes
    // the entry and clears the flag, even when the backup does not mention them.
    m_controller->toggleStartMinimized(true);
    recordSignals();

    // Without this key the row "nothing set" would be an empty object, and an empty object is
    // refused as a backup.
    keys.insert("Conf/primaryDns", "9.9.9.9");
    QCOMPARE(m_controller->restoreAppConfigFromData(QJsonDocument(keys).toJson()),
             ErrorCode::NoError);
    // Both signals are sent even if the backup holds neither key: the first row gives "siteMode 0"
    // and "siteOn 0".
    QCOMPARE(m_signals,
             (QStringList{ QStringLiteral("siteMode %1").arg(mode),
                           QStringLiteral("siteOn %1").arg(sitesOn) }));
    QCOMPARE(Autostart::isAutostart(), autostart);
    // The flag follows the entry. It survives a restore that keeps autostart on and is cleared by
    // one that leaves it off.
    QCOMPARE(m_app->isStartMinimized(), autostart);
    QCOMPARE(m_controller->getPrimaryDns(), QStringLiteral("9.9.9.9"));
}

// A backup the program made, of a file it wrote and read back (where every
// value is text), restored over reset settings: nothing changes, key by key.
void tst_SettingsController::ownBackupRestoresEveryKey()
{
    using namespace corvane;
    const QString first =
            m_servers
                    ->addServer({}, serversamples::selfHostedAdmin(QStringLiteral("Office")),
                                serversamples::Kind::SelfHostedAdmin)
                    .id;
    const QString second = m_servers
                                   ->addServer({}, serversamples::native(QStringLiteral("Home")),
                                               serversamples::Kind::Native)
                                   .id;
    // The default is the second server, so a restore that simply took the first in the list would
    // be noticed.
    m_servers->setDefaultServer(second);
    m_app->setAppLanguage(QLocale(QStringLiteral("de_DE")));
    m_app->setUseCorvaneDns(false);
    m_app->setAllowedDnsServers({ QStringLiteral("1.1.1.1"), QStringLiteral("2606:4700::1111") });
    QVERIFY(m_app->setPrimaryDns(QStringLiteral("9.9.9.9")));
    QVERIFY(m_app->setSecondaryDns(QStringLiteral("149.112.112.112")));
    m_app->setRouteMode(route_mode_ns::VpnAllExceptSites);
    m_app->setSitesSplitTunnelingEnabled(true);
    m_app->setAppsRouteMode(apps_route_mode_ns::VpnOnlyForwardApps);
    m_app->setAppsSplitTunnelingEnabled(true);
    m_app->setKillSwitchEnabled(false);
    m_app->setStrictKillSwitchEnabled(true);
    m_app->setAutoConnect(true);
    m_app->setScreenshotsEnabled(false);
    m_app->setNewsNotifications(false);
    m_app->setAutoUpdateCheckEnabled(false);
    // Fixed, in UTC and in whole seconds, so the value can be compared exactly after it has been
    // through text twice.
    m_app->setLogEnableDate(QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7), Qt::UTC));
    m_app->disableHomeAdLabel();
    // Refers to a server by id, as do the favourite locations below. These settings keep their
    // meaning only if the restore keeps the ids.
    m_app->setLocalProxyOwnerId(first);
    m_app->setLocalProxyPort(20808);
    m_app->setLocalProxyPortUserDefined(true);
    m_app->setCountryListSortMode(QStringLiteral("premium"), 2);
    m_app->addVpnSites(route_mode_ns::VpnAllExceptSites,
                       { { QStringLiteral("example.org"), { QStringLiteral("192.0.2.7") } },
                         { QStringLiteral("example.net"), {} } });
    m_app->addVpnSites(route_mode_ns::VpnOnlyForwardSites,
                       { { QStringLiteral("example.com"), { QStringLiteral("192.0.2.8") } } });
    m_app->setVpnApps(apps_route_mode_ns::VpnOnlyForwardApps,
                      { { QStringLiteral("curl"), {}, QStringLiteral("/usr/bin/curl") } });
    m_app->setFavoriteLocations(first, { QStringLiteral("de"), QStringLiteral("nl") });
    m_controller->toggleAutoStart(true);
    m_controller->toggleStartMinimized(true);

    // A new run reads every value back from the file, as text.
    m_store->flush();
    openSettings();
    const QByteArray backup = m_controller->backupAppConfig();
    const QJsonObject made = QJsonDocument::fromJson(backup).object();
    QCOMPARE(made.value("Conf/routeMode"), QJsonValue("2"));
    // Guards the loops further down, which would have little to compare if the backup came out
    // nearly empty.
    QVERIFY(made.size() > 25);

    m_controller->clearSettings();
    QCOMPARE(m_servers->serversCount(), 0);
    recordSignals();
    QCOMPARE(m_controller->restoreAppConfigFromData(backup), ErrorCode::NoError);
    QCOMPARE(m_signals, (QStringList{ "siteMode 2", "siteOn 1" }));
    // Checked before reopening, so the running repository must already give the restored mode.
    QCOMPARE(m_app->routeMode(), route_mode_ns::VpnAllExceptSites);

    // The second backup has to be made in the same way as the first, from a reopened file.
    // Otherwise a number could stand against the same value as text, and the comparison would
    // fail.
    m_store->flush();
    openSettings();
    const QJsonObject restored = QJsonDocument::fromJson(m_controller->backupAppConfig()).object();
    // The first loop finds keys that were lost or changed, the second finds keys that the restore
    // added. Together they show that both backups hold the same entries, and the message names the
    // key that differs.
    for (auto it = made.constBegin(); it != made.constEnd(); ++it)
        QVERIFY2(restored.value(it.key()) == it.value(), qPrintable(it.key()));
    for (const QString &key : restored.keys())
        QVERIFY2(made.contains(key), qPrintable(key));
    QCOMPARE(m_servers->orderedServerIds(), (QStringList{ first, second }));
    QCOMPARE(m_servers->defaultServerId(), second);
    QCOMPARE(m_app->routeMode(), route_mode_ns::VpnAllExceptSites);
    QCOMPARE(m_app->appsRouteMode(), apps_route_mode_ns::VpnOnlyForwardApps);
    QCOMPARE(m_app->localProxyPort(), quint16(20808));
    // The sites were added with example.org first; the keys come back sorted, so the expected
    // order is the other way round.
    QCOMPARE(m_app->vpnSites(route_mode_ns::VpnAllExceptSites).keys(),
             (QStringList{ "example.net", "example.org" }));
    QCOMPARE(m_app->vpnApps(apps_route_mode_ns::VpnOnlyForwardApps).size(), 1);
    QCOMPARE(m_app->favoriteLocations(first), (QStringList{ "de", "nl" }));
    QCOMPARE(m_app->getLogEnableDate(), QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7), Qt::UTC));
    QVERIFY(m_store->problems().isEmpty());
}

void tst_SettingsController::serverListInEveryAcceptedForm_data()
{
    QTest::addColumn<QJsonValue>("list");
    QTest::addColumn<int>("error");
    // Listed after the restore; a refused one leaves the list as it was.
    QTest::addColumn<QStringList>("listed");

    // The ids are fixed here, so the list after the restore can be compared by name and order.
    const QJsonArray servers{
        serversamples::withId(serversamples::selfHostedUser(QStringLiteral("A")), "id-a"),
        serversamples::withId(serversamples::selfHostedUser(QStringLiteral("B")), "id-b"),
        serversamples::withId(serversamples::native(QStringLiteral("C")), "id-c")
    };
    const QString text = QString::fromUtf8(QJsonDocument(servers).toJson());
    const QStringList all{ "id-a", "id-b", "id-c" };
    const int ok = int(ErrorCode::NoError);
    // Backups may hold the list as JSON text inside a string or as a real array, and both must
    // give the same servers.
    QTest::newRow("text") << QJsonValue(text) << ok << all;
    QTest::newRow("array") << QJsonValue(servers) << ok << all;
    // An empty array is a valid list: the restore succeeds and removes the server that was there.
    QTest::newRow("empty array") << QJsonValue(QJsonArray()) << ok << QStringList{};
    const int invalid = int(ErrorCode::RestoreBackupInvalidError);
    const QStringList old{ "old" };
    // Half of the text is no longer valid JSON, so the string is there but holds no list.
    QTest::newRow("text that is no list")
            << QJsonValue(text.left(text.size() / 2)) << invalid << old;
    // A single server is not taken for a list of one.
    QTest::newRow("object") << QJsonValue(servers.at(0)) << invalid << old;
    QTest::newRow("number") << QJsonValue(3) << invalid << old;
    QTest::newRow("null") << QJsonValue(QJsonValue::Null) << invalid << old;
}

// After a restore the servers listed are exactly the backup's, whichever
// form its list is in; a form that holds no list is refused before anything
// is written.
void tst_SettingsController::serverListInEveryAcceptedForm()
{
    QFETCH(QJsonValue, list);
    QFETCH(int, error);
    QFETCH(QStringList, listed);

    // This server must vanish after a restore that succeeds and must still be there after a
    // refused one.
    QCOMPARE(m_servers
                     ->addServer(QStringLiteral("old"),
                                 serversamples::selfHostedUser(QStringLiteral("Old")),
                                 serversamples::Kind::SelfHostedUser)
                     .error,
             corvane::ErrorCode::NoError);
    m_controller->setPrimaryDns(QStringLiteral("9.9.9.9"));
    const QJsonObject backup{ { "Servers/serversList", list }, { "Conf/primaryDns", "1.0.0.1" } };
    QCOMPARE(int(m_controller->restoreAppConfigFromData(QJsonDocument(backup).toJson())), error);

    const QString dns = error == int(ErrorCode::NoError) ? "1.0.0.1" : "9.9.9.9";
    QCOMPARE(m_servers->orderedServerIds(), listed);
    QCOMPARE(m_controller->getPrimaryDns(), dns);
    // The same two checks are repeated on reopened settings, so the file has to agree with what
    // the running objects said.
    m_store->flush();
    openSettings();
    QCOMPARE(m_servers->orderedServerIds(), listed);
    QCOMPARE(m_controller->getPrimaryDns(), dns);
    QVERIFY(m_store->problems().isEmpty());
}

// Two rows are not JSON, one is JSON with an array at the top, and one is an object without keys.
// All four must be refused with the same error.
void tst_SettingsController::invalidBackupChangesNothing_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::newRow("not json") << QByteArray("Conf/primaryDns=1.1.1.1");
    QTest::newRow("array") << QByteArray("[{\"Conf/primaryDns\": \"1.1.1.1\"}]");
    QTest::newRow("empty object") << QByteArray("{}");
    QTest::newRow("empty") << QByteArray();
}

void tst_SettingsController::invalidBackupChangesNothing()
{
    QFETCH(QByteArray, data);

    QCOMPARE(m_servers
                     ->addServer({}, serversamples::selfHostedUser(QStringLiteral("Office")),
                                 serversamples::Kind::SelfHostedUser)
                     .error,
             corvane::ErrorCode::NoError);
    m_controller->setPrimaryDns(QStringLiteral("9.9.9.9"));
    m_controller->toggleAutoStart(true);
    m_controller->toggleStartMinimized(true);
    // A full backup serves as a snapshot of the settings. The last line compares it byte for byte,
    // which works because a JSON object writes its keys in sorted order.
    const QByteArray before = m_controller->backupAppConfig();
    recordSignals();

    QCOMPARE(m_controller->restoreAppConfigFromData(data), ErrorCode::RestoreBackupInvalidError);
    // Fixes the number behind the name, so moving the value within the enumeration fails here.
    QCOMPARE(int(ErrorCode::RestoreBackupInvalidError), 904);
    // A refused backup must stay silent too, or listeners would react to a change that never took
    // place.
    QCOMPARE(m_signals, QStringList{});
    QVERIFY(Autostart::isAutostart());
    QVERIFY(m_controller->isStartMinimizedEnabled());
    QCOMPARE(m_servers->serversCount(), 1);
    QCOMPARE(m_controller->backupAppConfig(), before);
}

void tst_SettingsController::clearSettings()
{
    QCOMPARE(m_servers
                     ->addServer({}, serversamples::selfHostedUser(QStringLiteral("Office")),
                                 serversamples::Kind::SelfHostedUser)
                     .error,
             corvane::ErrorCode::NoError);
    m_controller->setPrimaryDns(QStringLiteral("9.9.9.9"));
    m_controller->toggleAutoStart(true);
    m_controller->toggleStartMinimized(true);
    const QString installationId = m_controller->getInstallationUuid(true);
    QVERIFY(!installationId.isEmpty());
    recordSignals();

    m_controller->clearSettings();
    // A reset announces all four split-tunnelling values, sites before apps. The site mode after a
    // reset is 1, while a restore without a stored mode announces 0.
    QCOMPARE(m_signals, (QStringList{ "siteMode 1", "siteOn 0", "appMode 2", "appOn 0" }));
    QCOMPARE(m_servers->serversCount(), 0);
    QVERIFY(m_controller->getPrimaryDns() != QStringLiteral("9.9.9.9"));
    QVERIFY(!Autostart::isAutostart());
    QVERIFY(!m_app->isStartMinimized());
    // The installation id is the one value here that outlives the reset.
    QCOMPARE(m_controller->getInstallationUuid(false), installationId);

    // And so it is on disk, for the next start.
    openSettings();
    // No flush() comes before the reopening, so the cleared list and the kept id have to be there
    // without help from the test.
    QCOMPARE(m_servers->serversCount(), 0);
    QCOMPARE(m_controller->getInstallationUuid(false), installationId);
}

void tst_SettingsController::versionPlatformAndDevMode()
{
    // The version is four numbers joined by dots, then in brackets a word without spaces, a comma
    // and a date with the year first. The message prints the actual text when it does not fit.
    QVERIFY2(QRegularExpression(QStringLiteral(R"(^\d+\.\d+\.\d+\.\d+ \(\S+, \d{4}-\d\d-\d\d\)$)"))
                     .match(m_controller->getAppVersion())
                     .hasMatch(),
             qPrintable(m_controller->getAppVersion()));
    QCOMPARE(m_controller->getPlatform(), QStringLiteral("Linux"));

    QVERIFY(!m_controller->isDevModeEnabled());
    m_controller->enableDevMode();
    QVERIFY(m_controller->isDevModeEnabled());
    QVERIFY(!m_controller->isDevGatewayEnv()); // nothing stored

    // A new facade starts in developer mode when the developer gateway is on.
    m_controller->toggleDevGatewayEnv(true);
    // Built on the same repositories while the first controller still exists, so the only thing it
    // can learn the mode from is the stored gateway switch.
    SettingsController another(m_servers.get(), m_app.get());
    QVERIFY(another.isDevModeEnabled());
}

void tst_SettingsController::backupLimits_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<ErrorCode>("error");
    // The first server's name after the check, when it passes.
    QTest::addColumn<QString>("firstName");

    // Builds a backup with the given number of servers. Only the first carries the name under
    // test, the rest are called "s"; asText chooses between the list as a string and as an array.
    const auto backupOf = [](int servers, const QString &name, bool asText) {
        QJsonArray list;
        for (int i = 0; i < servers; ++i)
            list.append(QJsonObject{ { "description", i == 0 ? name : QStringLiteral("s") } });
        const QJsonValue value = asText
                ? QJsonValue(QString::fromUtf8(QJsonDocument(list).toJson(QJsonDocument::Compact)))
                : QJsonValue(list);
        return QJsonDocument(QJsonObject{ { "Servers/serversList", value } }).toJson();
    };
    const QString emoji = QStringLiteral("\U0001F600"); // two UTF-16 units
    // With the emoji this makes 257 units, and a cut at 256 would fall inside the pair. The
    // expected name keeps both halves, one unit over the limit, and drops only "tail".
    const QString at255 = QString(255, QLatin1Char('n'));

    // Exactly 10,000 servers pass and one more is too many, in either form of the list.
    QTest::newRow("10,000 servers") << backupOf(10000, "a", true) << ErrorCode::NoError << "a";
    QTest::newRow("10,001 servers")
            << backupOf(10001, "a", true) << ErrorCode::RestoreBackupTooLargeError << QString();
    QTest::newRow("10,001 servers as an array")
            << backupOf(10001, "a", false) << ErrorCode::RestoreBackupTooLargeError << QString();
    QTest::newRow("name of 256") << backupOf(1, QString(256, QLatin1Char('n')), true)
                                 << ErrorCode::NoError << QString(256, QLatin1Char('n'));
    QTest::newRow("name of 300 cut") << backupOf(1, QString(300, QLatin1Char('n')), true)
                                     << ErrorCode::NoError << QString(256, QLatin1Char('n'));
    QTest::newRow("pair at the cut kept whole")
            << backupOf(1, at255 + emoji + "tail", true) << ErrorCode::NoError << at255 + emoji;
    QTest::newRow("name cut in an array list")
            << backupOf(1, QString(300, QLatin1Char('n')), false) << ErrorCode::NoError
            << QString(256, QLatin1Char('n'));
    // These are only spaces and so not valid JSON either. The size error is expected all the same,
    // so the size must be checked before the content is parsed.
    QTest::newRow("over 64 MiB") << QByteArray(backupCheck::maxSize + 1, ' ')
                                 << ErrorCode::RestoreBackupTooLargeError << QString();
}

// Each limit refuses the backup before anything is stored; names are cut.
void tst_SettingsController::backupLimits()
{
    QFETCH(QByteArray, data);
    QFETCH(ErrorCode, error);
    QFETCH(QString, firstName);

    // The check is called directly to look at the data it returns; a refused backup is then also
    // sent through the controller, to see that it gives the same error.
    const backupCheck::CheckedBackup checked = backupCheck::check(data);
    QCOMPARE(checked.error, error);
    if (error != ErrorCode::NoError) {
        QVERIFY(checked.data.isEmpty());
        QCOMPARE(m_controller->restoreAppConfigFromData(data), error);
        QCOMPARE(m_servers->serversCount(), 0);
        // Refused data is empty, so there is no list to read a name from.
        return;
    }
    const QJsonValue list =
            QJsonDocument::fromJson(checked.data).object().value("Servers/serversList");
    // The list may have kept the form it came in, so both forms are read here.
    const QJsonArray servers = list.isArray()
            ? list.toArray()
            : QJsonDocument::fromJson(list.toString().toUtf8()).array();
    QCOMPARE(servers.first().toObject().value("description").toString(), firstName);
}

void tst_SettingsController::backupFileOverTheLimitIsNotRead()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("huge.backup"));
    {
        // The block closes the file before it is read. resize() sets the length without writing
        // any content, which spares the disk more than 64 MiB.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Sparse: the size alone refuses it.
        QVERIFY(file.resize(backupCheck::maxSize + 1));
    }
    QCOMPARE(backupCheck::readFile(path).error, ErrorCode::RestoreBackupTooLargeError);
    // A file that is not there gives a different error from one that is too large, so the two
    // cases can be told apart.
    QCOMPARE(backupCheck::readFile(dir.filePath(QStringLiteral("none"))).error,
             ErrorCode::OpenError);
}

QTEST_GUILESS_MAIN(tst_SettingsController)
#include "tst_settingscontroller.moc"
