// Application split tunnelling: the mode at start, per-mode lists, the
// duplicate rule and what each change writes.
#include "settings/secureappsettingsrepository.h"
#include "tests/settings/settingstestsupport.h"
#include "vpn/appsplittunnelingcontroller.h"

#include <QSignalSpy>
#include <QTest>

using corvane::AppsRouteMode;
using corvane::InstalledAppInfo;
using namespace corvane::apps_route_mode_ns;
using Apps = QList<InstalledAppInfo>;

// Makes the type known to QMetaType, which addColumn and QFETCH in the duplicates test rely on.
// The macro has to stand at global scope, outside the unnamed namespace below.
Q_DECLARE_METATYPE(InstalledAppInfo)

namespace {

// Leaves the path empty, so two such entries can be told apart by package alone when the duplicate
// rule compares them.
InstalledAppInfo byPackage(const QString &name, const QString &package)
{
    return { name, package, QString() };
}

// Takes the name from the text after the last slash, so "/restored/one" gives the name "one". That
// must equal the appName in the JSON of followsRestoreAndReset, because the lists there are
// compared as whole entries.
InstalledAppInfo byPath(const QString &path)
{
    return { path.section('/', -1), QString(), path };
}

} // namespace

class tst_AppSplitTunnelingController : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { settingstest::initTestEnvironment(); }

    void modeAtStart_data();
    void modeAtStart();
    void duplicates_data();
    void duplicates();
    void removeApp();
    void clearWritesEvenWhenEmpty();
    void modesKeepTheirOwnLists();
    void toggle();
    void followsRestoreAndReset_data();
    void followsRestoreAndReset();
};

void tst_AppSplitTunnelingController::modeAtStart_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<int>("expected");
    // An invalid QVariant marks the row in which the key is not written at all, as opposed to a
    // stored 0.
    QTest::newRow("nothing stored") << QVariant() << int(VpnAllExceptApps);
    // A stored 0 comes out of the start as VpnAllExceptApps, and the last check of the test
    // expects the stored value to be rewritten to match.
    QTest::newRow("all apps") << QVariant(0) << int(VpnAllExceptApps);
    QTest::newRow("only listed") << QVariant(1) << int(VpnOnlyForwardApps);
    QTest::newRow("all except listed") << QVariant(2) << int(VpnAllExceptApps);
}

void tst_AppSplitTunnelingController::modeAtStart()
{
    QFETCH(QVariant, stored);
    QFETCH(int, expected);
    settingstest::SettingsFile file;
    if (stored.isValid())
        file.writeRaw({ { "Conf/appsRouteMode", stored } });
    // The two lists differ, so the later getApps comparison shows which mode's list the controller
    // picked up.
    const Apps forward{ byPackage("Mail", "org.example.mail") };
    const Apps except{ byPath("/usr/bin/browser") };
    file.repo()->setVpnApps(VpnOnlyForwardApps, forward);
    file.repo()->setVpnApps(VpnAllExceptApps, except);

    // Mode and lists have to be stored before this line, because the test is about what the
    // constructor finds.
    AppSplitTunnelingController controller(file.repo());
    QCOMPARE(int(controller.getRouteMode()), expected);
    QCOMPARE(int(file.repo()->appsRouteMode()), expected);
    QCOMPARE(controller.getApps(), expected == VpnOnlyForwardApps ? forward : except);
    // Stored even when nothing was stored before.
    QCOMPARE(file.store()->value("Conf/appsRouteMode").toInt(), expected);
}

void tst_AppSplitTunnelingController::duplicates_data()
{
    QTest::addColumn<InstalledAppInfo>("listed");
    QTest::addColumn<InstalledAppInfo>("added");
    QTest::addColumn<bool>("accepted");
    // Equal packages decide the matter: "org.a" is already listed, so B is refused although its
    // name and path are both new.
    QTest::newRow("same package, other path")
            << InstalledAppInfo{ "A", "org.a", "/bin/a" }
            << InstalledAppInfo{ "B", "org.a", "/bin/b" } << false;
    // The reverse case: both entries have a package and these differ, so the shared path "/bin/a"
    // does not make a duplicate.
    QTest::newRow("other package, same path") << InstalledAppInfo{ "A", "org.a", "/bin/a" }
                                              << InstalledAppInfo{ "A", "org.b", "/bin/a" } << true;
    QTest::newRow("path-only, same path")
            << byPath("/usr/bin/app") << byPath("/usr/bin/app") << false;
    QTest::newRow("path-only, other path") << byPath("/usr/bin/app") << byPath("/opt/app") << true;
    // The path counts when both packages are empty. Here the listed entry has one, so the equal
    // path is accepted.
    QTest::newRow("same path next to a packaged entry")
            << InstalledAppInfo{ "A", "org.a", "/usr/bin/app" } << byPath("/usr/bin/app") << true;
    QTest::newRow("path compared with case")
            << byPath("/usr/bin/App") << byPath("/usr/bin/app") << true;
    QTest::newRow("package compared with case")
            << byPackage("A", "org.A") << byPackage("A", "org.a") << true;
    QTest::newRow("display name plays no part")
            << byPackage("Same", "org.a") << byPackage("Same", "org.b") << true;
}

void tst_AppSplitTunnelingController::duplicates()
{
    QFETCH(InstalledAppInfo, listed);
    QFETCH(InstalledAppInfo, added);
    QFETCH(bool, accepted);
    settingstest::SettingsFile file;
    AppSplitTunnelingController controller(file.repo());
    // Added before the spy is attached, so the count at the end covers the second entry alone.
    QCOMPARE(controller.addApp(listed), corvane::SettingChange::Stored);
    QSignalSpy changed(file.repo(), &SecureAppSettingsRepository::appsChanged);

    QCOMPARE(controller.addApp(added),
             accepted ? corvane::SettingChange::Stored : corvane::SettingChange::Unchanged);
    // An accepted entry goes to the end of the list; the comparison depends on that order.
    const Apps expected = accepted ? Apps{ listed, added } : Apps{ listed };
    QCOMPARE(controller.getApps(), expected);
    QCOMPARE(file.repo()->vpnApps(controller.getRouteMode()), expected);
    // A refused entry must also stay silent: no appsChanged without a change.
    QCOMPARE(changed.count(), accepted ? 1 : 0);
}

void tst_AppSplitTunnelingController::removeApp()
{
    settingstest::SettingsFile file;
    AppSplitTunnelingController controller(file.repo());
    const Apps apps{ byPath("/a"), byPath("/b"), byPath("/c") };
    for (const InstalledAppInfo &app : apps)
        QCOMPARE(controller.addApp(app), corvane::SettingChange::Stored);
    QSignalSpy changed(file.repo(), &SecureAppSettingsRepository::appsChanged);

    // With three entries the valid indexes are 0 to 2. -1 and 3 lie just outside each end and must
    // neither alter the list nor emit a signal.
    controller.removeApp(-1);
    controller.removeApp(3);
    QCOMPARE(changed.count(), 0);
    QCOMPARE(controller.getApps(), apps);

    controller.removeApp(1);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(controller.getApps(), Apps({ byPath("/a"), byPath("/c") }));
    // A controller on fresh settings works in VpnAllExceptApps, so the shortened list is looked up
    // under that mode.
    QCOMPARE(file.repo()->vpnApps(VpnAllExceptApps), controller.getApps());
}

void tst_AppSplitTunnelingController::clearWritesEvenWhenEmpty()
{
    settingstest::SettingsFile file;
    AppSplitTunnelingController controller(file.repo());
    QSignalSpy changed(file.repo(), &SecureAppSettingsRepository::appsChanged);
    // Unlike a refused duplicate, clearing an already empty list still counts as a change and is
    // announced once.
    controller.clearAppsList();
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).value<AppsRouteMode>(), VpnAllExceptApps);
    // A key that was not written would give an invalid QVariant, so this proves that the empty
    // list was really stored.
    QVERIFY(file.store()->value("Conf/ExceptApps").isValid());
}

void tst_AppSplitTunnelingController::modesKeepTheirOwnLists()
{
    settingstest::SettingsFile file;
    AppSplitTunnelingController controller(file.repo());
    // Goes into the list of VpnAllExceptApps, the mode at start when nothing is stored.
    QCOMPARE(controller.addApp(byPath("/except")), corvane::SettingChange::Stored);
    controller.setRouteMode(VpnOnlyForwardApps);
    QCOMPARE(file.repo()->appsRouteMode(), VpnOnlyForwardApps);
    QVERIFY(controller.getApps().isEmpty());
    QCOMPARE(controller.addApp(byPath("/forward")), corvane::SettingChange::Stored);
    controller.setRouteMode(VpnAllExceptApps);
    QCOMPARE(controller.getApps(), Apps({ byPath("/except") }));
    // The second switch back shows that loading one mode's list has not overwritten the stored
    // list of the other.
    controller.setRouteMode(VpnOnlyForwardApps);
    QCOMPARE(controller.getApps(), Apps({ byPath("/forward") }));
    // Set explicitly, "all applications" is kept.
    controller.setRouteMode(VpnAllApps);
    // The start treats this differently: the "all apps" row of modeAtStart_data ends in
    // VpnAllExceptApps.
    QCOMPARE(controller.getRouteMode(), VpnAllApps);
    QCOMPARE(file.repo()->appsRouteMode(), VpnAllApps);
}

void tst_AppSplitTunnelingController::toggle()
{
    settingstest::SettingsFile file;
    AppSplitTunnelingController controller(file.repo());
    QVERIFY(!controller.isSplitTunnelingEnabled());
    controller.toggleSplitTunneling(true);
    QVERIFY(controller.isSplitTunnelingEnabled());
    // The repository is asked as well, since a flag held by the controller alone would be lost
    // with it.
    QVERIFY(file.repo()->isAppsSplitTunnelingEnabled());
    controller.toggleSplitTunneling(false);
    QVERIFY(!file.repo()->isAppsSplitTunnelingEnabled());
}

void tst_AppSplitTunnelingController::followsRestoreAndReset_data()
{
    QTest::addColumn<bool>("reset");
    QTest::addColumn<int>("mode");
    QTest::addColumn<Apps>("expected");
    // The restored pair comes first and the new entry last. "/before" is missing because it was
    // stored for the other mode.
    QTest::newRow("restore") << false << int(VpnOnlyForwardApps)
                             << Apps{ byPath("/restored/one"), byPath("/restored/two"),
                                      byPath("/added") };
    QTest::newRow("reset") << true << int(VpnAllExceptApps) << Apps{ byPath("/added") };
}

// The settings change behind the controller; its next change starts from
// them, in the restored mode, never from what it saw before.
void tst_AppSplitTunnelingController::followsRestoreAndReset()
{
    QFETCH(bool, reset);
    QFETCH(int, mode);
    QFETCH(Apps, expected);
    settingstest::SettingsFile file;
    AppSplitTunnelingController controller(file.repo());
    // Gives the controller a list of its own that has gone stale by the time the settings are
    // replaced below.
    QCOMPARE(controller.addApp(byPath("/before")), corvane::SettingChange::Stored);

    QSignalSpy changed(file.repo(), &SecureAppSettingsRepository::appsChanged);
    QSignalSpy modeChanged(file.repo(), &SecureAppSettingsRepository::appsRouteModeChanged);
    if (reset) {
        file.repo()->clearSettings();
        // As the settings facade's reset goes on to do.
        controller.setRouteMode(VpnAllExceptApps);
    } else {
        QVERIFY(file.repo()->restoreAppConfig(R"({
            "Conf/appsRouteMode": 1,
            "Conf/ForwardApps": [ { "appName": "one", "packageName": "", "appPath": "/restored/one" },
                                  { "appName": "two", "packageName": "", "appPath": "/restored/two" } ]
        })"));
    }
    // The page's model hears of the list and of the mode.
    QVERIFY(!changed.isEmpty());
    // The reset branch makes two calls, clearSettings and setRouteMode, and two mode signals are
    // expected over both; a restore gives one.
    QCOMPARE(modeChanged.count(), reset ? 2 : 1);
    QCOMPARE(int(controller.getRouteMode()), mode);

    // A controller still holding its earlier list would write "/before" back here, together with
    // the new entry.
    QCOMPARE(controller.addApp(byPath("/added")), corvane::SettingChange::Stored);
    QCOMPARE(file.repo()->vpnApps(AppsRouteMode(mode)), expected);
    QCOMPARE(controller.getApps(), expected);
}

QTEST_GUILESS_MAIN(tst_AppSplitTunnelingController)
#include "tst_appsplittunnelingcontroller.moc"
