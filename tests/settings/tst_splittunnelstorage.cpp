/*
 * Checks that split-tunnel site lists, app lists, favourite locations and gateway state keep their
 * content when they are edited, reopened, backed up, restored or migrated from an older form. The
 * tests that touch storage create their own SettingsFile, change it through repo() or directly
 * through store(), and mostly call reopen() before comparing, so that the comparison rests on what
 * was stored. A SignalRecorder is attached after the setup, so it counts just the signals of the
 * step under test. Table-driven tests fetch their columns by name from the matching _data slot.
 */
#include "settings/secureappsettingsrepository.h"
#include "tests/settings/settingstestsupport.h"
#include "tests/settings/signalrecorder.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QTest>
#include <QThread>

#include <atomic>

using namespace settingstest;
using corvane::InstalledAppInfo;
namespace rm = corvane::route_mode_ns;
namespace am = corvane::apps_route_mode_ns;

using SiteMap = QMap<QString, QStringList>;
// The alias is needed because a macro argument cannot hold the bare comma of QMap<QString,
// QStringList>. Declaring the type lets test tables carry it inside a QVariant.
Q_DECLARE_METATYPE(SiteMap)

namespace {

// The site map of a mode as plain string lists, for comparison.
SiteMap sitesOf(const SecureAppSettingsRepository &repo, corvane::RouteMode mode)
{
    // Compares content and not stored types: toStringList() turns a single text into a list of
    // one, so a site kept as text and one kept as a list look the same here. Tests that care about
    // the type read it from disk instead.
    SiteMap out;
    // Held in one local so that both iterators of the loop belong to the same map.
    const QVariantMap sites = repo.vpnSites(mode);
    for (auto it = sites.cbegin(); it != sites.cend(); ++it)
        out.insert(it.key(), it.value().toStringList());
    return out;
}

// `count` sites with one address each.
SiteMap manySites(int count)
{
    SiteMap sites;
    for (int i = 0; i < count; ++i)
        sites.insert(QStringLiteral("site-%1.test").arg(i),
                     { QStringLiteral("192.0.2.%1").arg(i % 250) });
    return sites;
}

// Stores `count` sites in the forward list and waits until the file holds
// them: from then on, a file of a long list is written on the writer thread.
void storeManySites(SettingsFile &file, int count)
{
    file.repo()->addVpnSites(rm::VpnOnlyForwardSites, manySites(count));
    file.store()->flush();
    // Proves that the long lists really reach the size for background writing; if that limit were
    // raised, the tests of the writer thread would otherwise pass without using it. Short lists
    // are meant to stay below it and are not checked.
    if (count >= 1000)
        QVERIFY(QFileInfo(file.store()->fileName()).size() >= SecureQSettings::backgroundWriteSize);
}

} // namespace

// Qt Test runs the private slots as tests, except that a slot ending in _data fills the table for
// the slot of the same name and initTestCase() runs once before the first test. Because the class
// with Q_OBJECT is defined in a .cpp file, the moc output has to be included at the end.
class tst_SplitTunnelStorage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { initTestEnvironment(); }

    void addVpnSite_data();
    void addVpnSite();
    void addVpnSitesMergesAndAlwaysEmits();
    void removeVpnSite();
    void removeAllVpnSitesStoresAnEmptyMap();
    void setVpnSitesEmitsNothing();
    void modesKeepSeparateLists();
    void siteIpList_data();
    void siteIpList();
    void concurrentSiteWritersLoseNothing();
    void siteAddedRightBeforeQuitIsKept_data();
    void siteAddedRightBeforeQuitIsKept();
    void siteListKeepsTheFormEarlierVersionsRead_data();
    void siteListKeepsTheFormEarlierVersionsRead();
    void siteListReplacedAfterAnEditStaysReplaced_data();
    void siteListReplacedAfterAnEditStaysReplaced();

    void appListsRoundTripInOrder();
    void nonObjectAppElementsReadAsEmptyEntries();

    void favouritesReadSortedAndClean();
    void favouritesEmptyListOrIdRemoveOrSkip();
    void removeFavouritesWritesOnlyWhenPresent();
    void legacyFavouritesMigrate_data();
    void legacyFavouritesMigrate();

    void gatewayStateBlobs();
    void listsSurviveBackupAndRestore();
};

// Each row gives the list before the call, the arguments, whether the call should report a change,
// and the list afterwards. Values are streamed by position, so their order must follow the
// addColumn() calls.
void tst_SplitTunnelStorage::addVpnSite_data()
{
    QTest::addColumn<SiteMap>("before");
    QTest::addColumn<QString>("site");
    QTest::addColumn<QStringList>("ips");
    QTest::addColumn<bool>("result");
    QTest::addColumn<SiteMap>("after");

    // A site without addresses is still an entry: the key is stored with an empty list.
    QTest::newRow("new site without addresses") << SiteMap() << "example.org" << QStringList()
                                                << true << SiteMap{ { "example.org", {} } };
    // An empty address list adds nothing to a known site and must not wipe the addresses it has.
    QTest::newRow("known site without addresses")
            << SiteMap{ { "example.org", { "192.0.2.1" } } } << "example.org" << QStringList()
            << false << SiteMap{ { "example.org", { "192.0.2.1" } } };
    // Of the three texts one survives: the first is added, the empty one is skipped and the third
    // is already there.
    QTest::newRow("empty text and repeat skipped")
            << SiteMap() << "example.org" << QStringList{ "192.0.2.1", "", "192.0.2.1" } << true
            << SiteMap{ { "example.org", { "192.0.2.1" } } };
    // Nothing is left to add once the known address and the empty text are dropped, so the call
    // reports no change.
    QTest::newRow("only known addresses")
            << SiteMap{ { "example.org", { "192.0.2.1", "192.0.2.2" } } } << "example.org"
            << QStringList{ "192.0.2.2", "" } << false
            << SiteMap{ { "example.org", { "192.0.2.1", "192.0.2.2" } } };
    QTest::newRow("one new address appended")
            << SiteMap{ { "example.org", { "192.0.2.1" } } } << "example.org"
            << QStringList{ "192.0.2.1", "198.51.100.7" } << true
            << SiteMap{ { "example.org", { "192.0.2.1", "198.51.100.7" } } };
    // Addresses are compared as text, so two spellings of the same IPv6 address stay as two
    // entries.
    QTest::newRow("addresses compared case-sensitively")
            << SiteMap{ { "v6.test", { "2001:db8::a" } } } << "v6.test"
            << QStringList{ "2001:DB8::A" } << true
            << SiteMap{ { "v6.test", { "2001:db8::a", "2001:DB8::A" } } };
    QTest::newRow("other sites kept")
            << SiteMap{ { "a.test", { "192.0.2.1" } } } << "10.0.0.0/8" << QStringList() << true
            << SiteMap{ { "10.0.0.0/8", {} }, { "a.test", { "192.0.2.1" } } };
}

// Ties three results together for each row: the returned SettingChange, the number of signals and
// the list found after reopening.
void tst_SplitTunnelStorage::addVpnSite()
{
    QFETCH(SiteMap, before);
    QFETCH(QString, site);
    QFETCH(QStringList, ips);
    QFETCH(bool, result);
    QFETCH(SiteMap, after);
    SettingsFile file;
    const auto mode = rm::VpnOnlyForwardSites;
    // Seeding comes before the recorder is attached, because addVpnSites() emits sitesChanged
    // itself and would spoil the counts below.
    if (!before.isEmpty()) {
        file.repo()->addVpnSites(mode, before);
        file.reopen();
    }

    SignalRecorder signalsSeen(file.repo());
    QCOMPARE(file.repo()->addVpnSite(mode, site, ips),
             result ? corvane::SettingChange::Stored : corvane::SettingChange::Unchanged);
    QCOMPARE(signalsSeen.count("sitesChanged"), result ? 1 : 0);
    // The total is checked as well, so an additional signal of another kind fails the row too.
    QCOMPARE(signalsSeen.total(), result ? 1 : 0);
    // Reads the first argument of the first emission, which exists only in rows that expect a
    // signal.
    if (result)
        QCOMPARE(signalsSeen.spy("sitesChanged").at(0).at(0).value<corvane::RouteMode>(), mode);

    file.reopen();
    QCOMPARE(sitesOf(*file.repo(), mode), after);
    if (before.isEmpty() && !result)
        QCOMPARE(file.keysOnDisk(), QStringList());
}

void tst_SplitTunnelStorage::addVpnSitesMergesAndAlwaysEmits()
{
    SettingsFile file;
    const auto mode = rm::VpnAllExceptSites;
    // Seeds b.test with one address, so the bulk call below has to merge into a known site as well
    // as add a new one.
    file.repo()->addVpnSite(mode, "b.test", { "192.0.2.2" });

    SignalRecorder signalsSeen(file.repo());
    // For b.test the known .2 and the empty text are dropped and .3 is taken once, which leaves .2
    // and .3. The site a.test is new and gets an empty list.
    file.repo()->addVpnSites(
            mode,
            { { "b.test", { "192.0.2.2", "", "192.0.2.3", "192.0.2.3" } }, { "a.test", {} } });
    QCOMPARE(signalsSeen.count("sitesChanged"), 1);
    // An empty map changes no site but still emits, so the count goes from 1 to 2. addVpnSite()
    // differs here: it stays silent when nothing changes.
    file.repo()->addVpnSites(mode, {});
    QCOMPARE(signalsSeen.count("sitesChanged"), 2);

    file.reopen();
    QCOMPARE(sitesOf(*file.repo(), mode),
             (SiteMap{ { "a.test", {} }, { "b.test", { "192.0.2.2", "192.0.2.3" } } }));

    // An empty argument still stores the mode's map, also where none was.
    SettingsFile fresh(file.app() + "-fresh");
    fresh.repo()->addVpnSites(rm::VpnAllSites, {});
    // Looks for the key itself, because a missing key and a stored empty map both read as an empty
    // site list.
    QVERIFY(fresh.keysOnDisk().contains("Conf/AllSites"));
}

void tst_SplitTunnelStorage::removeVpnSite()
{
    SettingsFile file;
    const auto mode = rm::VpnOnlyForwardSites;
    file.repo()->addVpnSites(mode, { { "a.test", { "192.0.2.1" } }, { "b.test", {} } });

    SignalRecorder signalsSeen(file.repo());
    // Neither call has anything to remove: the first names an unknown site, the second a site that
    // exists only in another mode's list. Both must stay silent.
    file.repo()->removeVpnSite(mode, "missing.test");
    file.repo()->removeVpnSite(rm::VpnAllExceptSites, "a.test");
    QCOMPARE(signalsSeen.total(), 0);

    file.repo()->removeVpnSite(mode, "a.test");
    QCOMPARE(signalsSeen.count("sitesChanged"), 1);
    file.reopen();
    // The remaining site has no addresses, which also shows that removal does not drop entries
    // with empty lists.
    QCOMPARE(sitesOf(*file.repo(), mode), (SiteMap{ { "b.test", {} } }));
}

void tst_SplitTunnelStorage::removeAllVpnSitesStoresAnEmptyMap()
{
    SettingsFile file;
    file.repo()->addVpnSite(rm::VpnAllSites, "a.test", {});
    SignalRecorder signalsSeen(file.repo());
    file.repo()->removeAllVpnSites(rm::VpnAllSites);
    QCOMPARE(signalsSeen.count("sitesChanged"), 1);
    file.reopen();
    QVERIFY(file.repo()->vpnSites(rm::VpnAllSites).isEmpty());
    // Removing all sites keeps the key with an empty map instead of deleting it; vpnSites() alone
    // could not tell the two apart.
    QVERIFY(file.keysOnDisk().contains("Conf/AllSites"));
}

void tst_SplitTunnelStorage::setVpnSitesEmitsNothing()
{
    SettingsFile file;
    SignalRecorder signalsSeen(file.repo());
    // Stores the list without a signal, unlike the add and remove calls, so a caller that needs
    // listeners to know has to tell them itself.
    file.repo()->setVpnSites(rm::VpnAllSites, { { "x.test", QStringList{ "192.0.2.5" } } });
    QCOMPARE(signalsSeen.total(), 0);
    file.reopen();
    QCOMPARE(sitesOf(*file.repo(), rm::VpnAllSites), (SiteMap{ { "x.test", { "192.0.2.5" } } }));
}

void tst_SplitTunnelStorage::modesKeepSeparateLists()
{
    SettingsFile file;
    // One differently named site per mode, so an entry that lands in the wrong list shows up in
    // the comparisons below.
    file.repo()->addVpnSite(rm::VpnAllSites, "all.test", {});
    file.repo()->addVpnSite(rm::VpnOnlyForwardSites, "forward.test", {});
    file.repo()->addVpnSite(rm::VpnAllExceptSites, "except.test", {});
    // Pins the key of each mode. Renaming one would leave lists already stored under the old key
    // unread.
    const QStringList keys = file.keysOnDisk();
    QVERIFY(keys.contains("Conf/AllSites"));
    QVERIFY(keys.contains("Conf/ForwardSites"));
    QVERIFY(keys.contains("Conf/ExceptSites"));
    QCOMPARE(file.repo()->vpnSites(rm::VpnOnlyForwardSites).keys(), QStringList{ "forward.test" });
    QCOMPARE(file.repo()->vpnSites(rm::VpnAllExceptSites).keys(), QStringList{ "except.test" });
}

void tst_SplitTunnelStorage::siteIpList_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QStringList>("expected");

    // A bare text counts as a list of one address.
    QTest::newRow("single text") << QVariant("192.0.2.1") << QStringList{ "192.0.2.1" };
    // Keeps the order of first appearance and does not sort: B is taken, the empty text is
    // skipped, A is taken and the second B is dropped, giving B, A.
    QTest::newRow("repeats and empty")
            << QVariant(QStringList{ "B", "", "A", "B" }) << QStringList{ "B", "A" };
    // The same cleaning applies to a list of variants, a form that stored lists can have besides
    // QStringList.
    QTest::newRow("variant list") << QVariant(QVariantList{ "A", "", "A" }) << QStringList{ "A" };
    QTest::newRow("nothing") << QVariant() << QStringList();
    // The text would become a list of one, but empty entries are skipped, so nothing remains.
    QTest::newRow("empty text") << QVariant(QString()) << QStringList();
}

void tst_SplitTunnelStorage::siteIpList()
{
    QFETCH(QVariant, value);
    QFETCH(QStringList, expected);
    // The conversion is static and works on the value alone, so this test needs no settings file.
    QCOMPARE(SecureAppSettingsRepository::siteIpList(value), expected);
}

// The GUI thread adds the user's sites while the VPN thread adds resolved
// addresses to the same list; without one lock over the whole
// read-change-write, one thread's additions vanish under the other's write.
void tst_SplitTunnelStorage::concurrentSiteWritersLoseNothing()
{
    SettingsFile file;
    SecureAppSettingsRepository *repo = file.repo();
    const auto mode = rm::VpnOnlyForwardSites;
    // The two threads use different name prefixes, so no site is shared and the final count must
    // be 2 * 300 = 600. Any smaller number means a lost write.
    constexpr int perThread = 300;
    // Holds both threads back until each has been started, so that their loops overlap; otherwise
    // the first could be done before the second begins.
    std::atomic<bool> go{ false };

    // Captures the locals by reference, so both threads must have ended before this function
    // returns.
    auto writer = [&](int id) {
        while (!go.load())
            QThread::yieldCurrentThread();
        for (int i = 0; i < perThread; ++i) {
            const QString site = QStringLiteral("t%1-%2.test").arg(id).arg(i);
            // Rotates through the single add, the bulk add and an add in two steps, so that the
            // different write paths also run against each other.
            switch (i % 3) {
            case 0:
                repo->addVpnSite(mode, site, { QStringLiteral("192.0.2.%1").arg(i % 250) });
                break;
            case 1:
                repo->addVpnSites(mode, { { site, {} } });
                break;
            default:
                repo->addVpnSite(mode, site, {});
                // Extends the site stored one line earlier. Between the two calls the other thread
                // may write the list, and this call must still find the site and append to it.
                repo->addVpnSite(mode, site, { "198.51.100.1" });
                break;
            }
        }
    };
    QThread *a = QThread::create(writer, 1);
    QThread *b = QThread::create(writer, 2);
    a->start();
    b->start();
    go = true;
    // The time limit turns a deadlock between the two writers into a failed test instead of a
    // hang.
    QVERIFY(a->wait(60000));
    QVERIFY(b->wait(60000));
    // QThread::create() leaves ownership with the caller, and a QThread must not be deleted while
    // it still runs, so this has to follow the waits.
    delete a;
    delete b;

    file.reopen();
    const QVariantMap sites = file.repo()->vpnSites(mode);
    QCOMPARE(sites.size(), 2 * perThread);
    // Index 2 takes the two-step branch (2 % 3 is 2), so the address from its second call must be
    // there.
    QCOMPARE(sites.value("t2-2.test").toStringList(), QStringList{ "198.51.100.1" });
}

void tst_SplitTunnelStorage::siteAddedRightBeforeQuitIsKept_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<bool>("eventLoopRuns"); // between the add and the end
    // The sizes select the write path: 10 sites give a short file, while 10000 pass the background
    // limit that storeManySites() verifies.
    for (const int stored : { 10, 10000 }) {
        QTest::addRow("%d sites, quit at once", stored) << stored << false;
        QTest::addRow("%d sites, write-out on its way", stored) << stored << true;
    }
}

// The user adds a site and quits at once: the next start has it, whether
// the list is written on the window's thread or on the writer's.
void tst_SplitTunnelStorage::siteAddedRightBeforeQuitIsKept()
{
    QFETCH(int, stored);
    QFETCH(bool, eventLoopRuns);
    SettingsFile file;
    storeManySites(file, stored);

    QCOMPARE(file.repo()->addVpnSite(rm::VpnOnlyForwardSites, "added.test", { "203.0.113.7" }),
             corvane::SettingChange::Stored);
    // Lets a queued write-out start, so that the second add may arrive while the first is still
    // being written.
    if (eventLoopRuns)
        QCoreApplication::processEvents();
    // Adds another address to the same site. A write-out that carries only the first state must
    // not be the last word on disk.
    QCOMPARE(file.repo()->addVpnSite(rm::VpnOnlyForwardSites, "added.test", { "203.0.113.8" }),
             corvane::SettingChange::Stored);
    // Stands for the quit and the next start; there is deliberately no flush() before it, since
    // keeping the pending edits is what is being tested.
    file.reopen();

    const QVariantMap sites = file.repo()->vpnSites(rm::VpnOnlyForwardSites);
    // Both adds go to one site, so the count grows by one: 11 for the short list, 10001 for the
    // long one.
    QCOMPARE(sites.size(), stored + 1);
    QCOMPARE(sites.value("added.test").toStringList(),
             (QStringList{ "203.0.113.7", "203.0.113.8" }));
    QCOMPARE(sites.value("site-7.test").toStringList(), QStringList{ "192.0.2.7" });
}

void tst_SplitTunnelStorage::siteListKeepsTheFormEarlierVersionsRead_data()
{
    QTest::addColumn<int>("stored");
    QTest::newRow("short list") << 10;
    QTest::newRow("long list, written on the writer thread") << 1000;
}

// The list stays one streamed map of site -> address list under the same
// key: a file of an earlier version loads and takes edits, and the file
// written now reads back in QSettings, the reader earlier versions use.
void tst_SplitTunnelStorage::siteListKeepsTheFormEarlierVersionsRead()
{
    QFETCH(int, stored);
    SettingsFile file;
    QVariantMap earlier;
    const SiteMap many = manySites(stored);
    for (auto it = many.cbegin(); it != many.cend(); ++it)
        earlier.insert(it.key(), it.value());
    // One address kept as plain text reads as a list of one.
    earlier.insert("text.test", QStringLiteral("198.51.100.1"));
    // Puts the map into the file without going through the repository, so that the loading side is
    // tested on data it did not write itself.
    file.writeRaw({ { "Conf/ForwardSites", earlier } });
    QCOMPARE(file.repo()->vpnSites(rm::VpnOnlyForwardSites).size(), stored + 1);

    QCOMPARE(file.repo()->addVpnSite(rm::VpnOnlyForwardSites, "new.test", { "192.0.2.77" }),
             corvane::SettingChange::Stored);
    // The stored value is a plain text here, so the edit has to turn it into a list of two without
    // losing the first address.
    QCOMPARE(file.repo()->addVpnSite(rm::VpnOnlyForwardSites, "text.test", { "198.51.100.2" }),
             corvane::SettingChange::Stored);
    // Gives a write-out the chance to start before the removal, so that the removal must also win
    // over an edit already under way.
    QCoreApplication::processEvents();
    file.repo()->removeVpnSite(rm::VpnOnlyForwardSites, "site-3.test");

    const QVariant onDisk = file.valueOnDisk("Conf/ForwardSites");
    // Checks the stored type, since toMap() alone would hide a change of form by returning an
    // empty map.
    QCOMPARE(onDisk.typeId(), QMetaType::QVariantMap);
    const QVariantMap map = onDisk.toMap();
    // The file began with stored + 1 sites; one was added and one removed, so the number is the
    // same again, for example 10 + 1 + 1 - 1 = 11.
    QCOMPARE(map.size(), stored + 1);
    // The type of the inner value matters too: a new site must be written as a string list and not
    // as a list of variants.
    QCOMPARE(map.value("new.test").typeId(), QMetaType::QStringList);
    QCOMPARE(map.value("new.test").toStringList(), QStringList{ "192.0.2.77" });
    QCOMPARE(map.value("text.test").toStringList(),
             (QStringList{ "198.51.100.1", "198.51.100.2" }));
    QVERIFY(!map.contains("site-3.test"));
    QCOMPARE(map.value("site-4.test").toStringList(), QStringList{ "192.0.2.4" });
    QFile text(file.store()->fileName());
    QVERIFY(text.open(QIODevice::ReadOnly));
    // Looks at the raw text, where QSettings writes a map as one @Variant( value. The leading line
    // break makes sure the key starts its line and is not the tail of a longer name.
    QVERIFY(text.readAll().contains("\nForwardSites=@Variant("));
}

void tst_SplitTunnelStorage::siteListReplacedAfterAnEditStaysReplaced_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<SiteMap>("expected");
    QTest::newRow("all sites removed") << "remove-all" << SiteMap();
    QTest::newRow("group removed") << "remove-group" << SiteMap();
    QTest::newRow("settings cleared") << "clear" << SiteMap();
    // The only replacement that leaves a list behind, so it shows that the new content is used and
    // not merely that the old one is gone.
    QTest::newRow("backup restored")
            << "restore" << SiteMap{ { "restored.test", { "192.0.2.9" } } };
    QTest::newRow("a value that is no map") << "text" << SiteMap();
}

// An edit that a write-out on the writer thread has taken must not come back
// over what replaced the list after it; edits made after the replacement
// start from it.
void tst_SplitTunnelStorage::siteListReplacedAfterAnEditStaysReplaced()
{
    QFETCH(QString, action);
    QFETCH(SiteMap, expected);
    SettingsFile file;
    // 1000 sites are enough for the writer thread, which the helper verifies.
    storeManySites(file, 1000);
    QCOMPARE(file.repo()->addVpnSite(rm::VpnOnlyForwardSites, "added.test", { "203.0.113.7" }),
             corvane::SettingChange::Stored);
    QCoreApplication::processEvents(); // the writer may take the edit now

    // Only this branch goes through the repository. The others change the store directly, so the
    // repository must notice a replacement that none of its own site methods made.
    if (action == QLatin1String("remove-all")) {
        file.repo()->removeAllVpnSites(rm::VpnOnlyForwardSites);
    } else if (action == QLatin1String("remove-group")) {
        file.store()->remove("Conf");
    } else if (action == QLatin1String("clear")) {
        file.store()->clearSettings();
    } else if (action == QLatin1String("restore")) {
        QVERIFY(file.store()->restoreAppConfig(
                QJsonObject{ { "Conf/ForwardSites",
                               QJsonObject{ { "restored.test", QJsonArray{ "192.0.2.9" } } } } }));
    } else {
        // A text is no map of sites, so the list reads as empty, and the later add must replace
        // the text with a proper map.
        file.store()->setValue("Conf/ForwardSites", QStringLiteral("not a map"));
    }
    // Checked before anything is flushed, so a stale list held in memory shows up here; the same
    // check after reopening catches a stale list on disk.
    QCOMPARE(sitesOf(*file.repo(), rm::VpnOnlyForwardSites), expected);
    // Lets a late write-out finish its turn, and flush() then completes the writing; only after
    // that could the old edit overwrite the replacement.
    QCoreApplication::processEvents();
    file.store()->flush();
    file.reopen();
    QCOMPARE(sitesOf(*file.repo(), rm::VpnOnlyForwardSites), expected);

    // Starts from the replacement: neither added.test nor the seeded sites may come back with this
    // edit.
    QCOMPARE(file.repo()->addVpnSite(rm::VpnOnlyForwardSites, "after.test", { "192.0.2.10" }),
             corvane::SettingChange::Stored);
    expected.insert("after.test", { "192.0.2.10" });
    file.reopen();
    QCOMPARE(sitesOf(*file.repo(), rm::VpnOnlyForwardSites), expected);
}

void tst_SplitTunnelStorage::appListsRoundTripInOrder()
{
    SettingsFile file;
    // Covers a missing package name, a missing path, an entirely empty entry, and text that needs
    // escaping in storage. The empty entry has to keep its place in the list.
    const QList<InstalledAppInfo> apps{
        { "Browser", "org.example.browser", "" },
        { "Tool", "", "/usr/bin/tool" },
        { "", "", "" },
        { "Ünïcode \"quoted\"", "pkg", "/opt/with space/bin" },
    };
    SignalRecorder signalsSeen(file.repo());
    file.repo()->setVpnApps(am::VpnAllExceptApps, apps);
    QCOMPARE(signalsSeen.count("appsChanged"), 1);
    QCOMPARE(signalsSeen.spy("appsChanged").at(0).at(0).value<corvane::AppsRouteMode>(),
             am::VpnAllExceptApps);

    file.reopen();
    QCOMPARE(file.repo()->vpnApps(am::VpnAllExceptApps), apps);
    // The other mode's list must be untouched by the write.
    QVERIFY(file.repo()->vpnApps(am::VpnOnlyForwardApps).isEmpty());
    QVERIFY(file.keysOnDisk().contains("Conf/ExceptApps"));

    // An empty list replaces the stored one and is not taken as nothing to do.
    file.repo()->setVpnApps(am::VpnAllExceptApps, {});
    QCOMPARE(file.repo()->vpnApps(am::VpnAllExceptApps), QList<InstalledAppInfo>());
}

void tst_SplitTunnelStorage::nonObjectAppElementsReadAsEmptyEntries()
{
    SettingsFile file;
    // The number and the text are not objects and become empty entries, and the numeric path reads
    // as empty text. Three elements in give three entries out, so the positions are kept.
    const QJsonArray stored{ 5, QJsonObject{ { "appName", "A" }, { "appPath", 7 } }, "text" };
    file.store()->setValue("Conf/ForwardApps", stored);
    const QList<InstalledAppInfo> expected{ {}, { "A", "", "" }, {} };
    QCOMPARE(file.repo()->vpnApps(am::VpnOnlyForwardApps), expected);

    // A value that is no array at all reads as an empty list, not as one empty entry.
    file.store()->setValue("Conf/ForwardApps", QStringLiteral("not an array"));
    QVERIFY(file.repo()->vpnApps(am::VpnOnlyForwardApps).isEmpty());
}

void tst_SplitTunnelStorage::favouritesReadSortedAndClean()
{
    SettingsFile file;
    SignalRecorder signalsSeen(file.repo());
    // Deliberately unsorted, with an empty text and a repeat. This setter emits no signal.
    file.repo()->setFavoriteLocations("s1", { "nl", "", "de", "nl", "DE" });
    QCOMPARE(signalsSeen.total(), 0);
    file.reopen();
    // Sorting is case-sensitive, which puts capitals first, and "DE" and "de" count as two
    // locations.
    QCOMPARE(file.repo()->favoriteLocations("s1"), (QStringList{ "DE", "de", "nl" }));
    QCOMPARE(file.repo()->favoriteLocations("s2"), QStringList());
    // Stored unchanged; only reading cleans.
    QCOMPARE(file.store()->value("Conf/favoriteLocations").toMap().value("s1").toStringList(),
             (QStringList{ "nl", "", "de", "nl", "DE" }));
}

void tst_SplitTunnelStorage::favouritesEmptyListOrIdRemoveOrSkip()
{
    SettingsFile file;
    // An empty id is ignored before anything is written, so not even an empty map appears in the
    // file.
    file.repo()->setFavoriteLocations("", { "de" });
    QCOMPARE(file.keysOnDisk(), QStringList());

    file.repo()->setFavoriteLocations("s1", { "de" });
    file.repo()->setFavoriteLocations("s2", { "fr" });
    // Setting an empty list removes the id's entry from the map, which the check of the raw keys
    // below confirms.
    file.repo()->setFavoriteLocations("s1", {});
    file.reopen();
    QCOMPARE(file.store()->value("Conf/favoriteLocations").toMap().keys(), QStringList{ "s2" });
    QCOMPARE(file.repo()->favoriteLocations("s1"), QStringList());

    // A legacy list is not a map: it reads as no favourites and is replaced.
    file.store()->setValue("Conf/favoriteLocations", QStringList{ "de", "fr" });
    QCOMPARE(file.repo()->favoriteLocations("s1"), QStringList());
    // The old list belongs to no id, so it is not merged: the result is a new map with s3 alone.
    // Carrying old lists over is the job of migrateLegacyFavoriteLocations().
    file.repo()->setFavoriteLocations("s3", { "it" });
    QCOMPARE(file.store()->value("Conf/favoriteLocations").toMap(),
             (QVariantMap{ { "s3", QStringList{ "it" } } }));
}

void tst_SplitTunnelStorage::removeFavouritesWritesOnlyWhenPresent()
{
    SettingsFile file;
    // With nothing stored, the removal must not create the key.
    file.repo()->removeFavoriteLocations("s1");
    QCOMPARE(file.keysOnDisk(), QStringList());

    file.repo()->setFavoriteLocations("s1", { "de" });
    file.repo()->setFavoriteLocations("s2", { "fr" });
    file.repo()->removeFavoriteLocations("s1");
    file.reopen();
    QCOMPARE(file.repo()->favoriteLocations("s1"), QStringList());
    QCOMPARE(file.repo()->favoriteLocations("s2"), QStringList{ "fr" });
}

void tst_SplitTunnelStorage::legacyFavouritesMigrate_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<bool>("written");
    QTest::addColumn<QVariantMap>("expected");

    // An old list had no id, so each id passed to the migration gets its own copy. DE, empty, NL,
    // DE becomes DE, NL for both S1 and S2.
    const QVariantMap both{ { "S1", QStringList{ "DE", "NL" } },
                            { "S2", QStringList{ "DE", "NL" } } };
    QTest::newRow("string list") << QVariant(QStringList{ "DE", "", "NL", "DE" }) << true << both;
    QTest::newRow("variant list") << QVariant(QVariantList{ "DE", "", "NL", "DE" }) << true << both;
    QTest::newRow("single text") << QVariant(QStringLiteral("DE")) << true
                                 << QVariantMap{ { "S1", QStringList{ "DE" } },
                                                 { "S2", QStringList{ "DE" } } };
    // Nothing is left after cleaning, yet the old form is still replaced, by an empty map.
    QTest::newRow("only empty texts") << QVariant(QStringList{ "", "" }) << true << QVariantMap();
    // A map is already the current form. S9 stays as it is, and S1 and S2 are not added.
    QTest::newRow("already a map") << QVariant(QVariantMap{ { "S9", QStringList{ "IT" } } })
                                   << false << QVariantMap{ { "S9", QStringList{ "IT" } } };
    QTest::newRow("nothing stored") << QVariant() << false << QVariantMap();
    // A plain number would read back from the file as text, a legacy form;
    // bytes keep their type.
    QTest::newRow("bytes") << QVariant(QByteArray("DE")) << false << QVariantMap();
}

void tst_SplitTunnelStorage::legacyFavouritesMigrate()
{
    QFETCH(QVariant, stored);
    QFETCH(bool, written);
    QFETCH(QVariantMap, expected);
    SettingsFile file;
    // An invalid variant stands for a key that was never set, so nothing is written in that row.
    if (stored.isValid())
        file.store()->setValue("Conf/favoriteLocations", stored);

    file.repo()->migrateLegacyFavoriteLocations({ "S1", "S2" });
    const QVariant after = file.store()->value("Conf/favoriteLocations");
    if (written) {
        QCOMPARE(after.typeId(), int(QMetaType::QVariantMap));
        QCOMPARE(after.toMap(), expected);
    } else {
        // Compares the whole variant, so a changed type fails as well as changed content.
        QCOMPARE(after, stored);
    }

    // A second run finds a map (or nothing) and leaves it alone.
    file.reopen();
    const QVariant once = file.store()->value("Conf/favoriteLocations");
    // Passes a different id, so a second conversion would show up as an S3 entry.
    file.repo()->migrateLegacyFavoriteLocations({ "S3" });
    QCOMPARE(file.store()->value("Conf/favoriteLocations"), once);
    if (written)
        QCOMPARE(file.repo()->favoriteLocations("S2"), expected.value("S2").toStringList());
}

void tst_SplitTunnelStorage::gatewayStateBlobs()
{
    SettingsFile file;
    // An empty key and an unknown key both read as empty bytes.
    QCOMPARE(file.repo()->readGatewayProxyUrls(""), QByteArray());
    QCOMPARE(file.repo()->readGatewayProxyUrls("cgw_state"), QByteArray());
    file.repo()->writeGatewayProxyUrls("", "lost");
    QCOMPARE(file.keysOnDisk(), QStringList());

    // The length is explicit because the data contains a zero byte, where a plain literal would be
    // cut. It counts 16 characters of text, the two bytes after them and the literal's own
    // terminating zero: 19. The value must come back unchanged with all of them.
    const QByteArray blob("{\"relays\":[\"a\"]}\0\x01", 19);
    file.repo()->writeGatewayProxyUrls("cgw_state", blob);
    file.reopen();
    QCOMPARE(file.repo()->readGatewayProxyUrls("cgw_state"), blob);
    // The blob gets a key of its own below proxyUrls, and the ignored write with the empty key has
    // left no trace.
    QCOMPARE(file.keysOnDisk(), QStringList{ "Conf/proxyUrls/cgw_state" });
}

// A backup travels as JSON, so the lists come back with other variant types
// than they were written with; they must read the same.
void tst_SplitTunnelStorage::listsSurviveBackupAndRestore()
{
    SettingsFile file;
    const QList<InstalledAppInfo> apps{ { "Tool", "", "/usr/bin/tool" }, { "B", "pkg.b", "" } };
    file.repo()->setVpnApps(am::VpnOnlyForwardApps, apps);
    file.repo()->addVpnSites(rm::VpnOnlyForwardSites,
                             { { "a.test", { "192.0.2.1", "192.0.2.2" } }, { "b.test", {} } });
    file.repo()->addVpnSite(rm::VpnAllExceptSites, "single.test", { "192.0.2.9" });
    file.repo()->setFavoriteLocations("s1", { "nl", "de" });
    file.repo()->writeGatewayProxyUrls("cgw_state", "state");
    const QByteArray backup = file.repo()->backupAppConfig();

    // Restores under another app name, so whatever is read below comes from the backup and not
    // from the first file.
    SettingsFile other(file.app() + "-restored");
    QVERIFY(other.repo()->restoreAppConfig(backup));
    // The first pass reads right after the restore, the second after reopening. A type that
    // changes on its way through the file would only show in the second.
    for (int pass = 0; pass < 2; ++pass) {
        QCOMPARE(other.repo()->vpnApps(am::VpnOnlyForwardApps), apps);
        QCOMPARE(sitesOf(*other.repo(), rm::VpnOnlyForwardSites),
                 (SiteMap{ { "a.test", { "192.0.2.1", "192.0.2.2" } }, { "b.test", {} } }));
        QCOMPARE(sitesOf(*other.repo(), rm::VpnAllExceptSites),
                 (SiteMap{ { "single.test", { "192.0.2.9" } } }));
        QCOMPARE(other.repo()->favoriteLocations("s1"), (QStringList{ "de", "nl" }));
        // The gateway state was written before the backup but must not arrive with it.
        QCOMPARE(other.repo()->readGatewayProxyUrls("cgw_state"), QByteArray());
        other.reopen();
    }
    // Edits a restored list: the new address has to be appended to the two that came from JSON,
    // not replace them.
    QCOMPARE(other.repo()->addVpnSite(rm::VpnOnlyForwardSites, "a.test", { "192.0.2.3" }),
             corvane::SettingChange::Stored);
    QCOMPARE(other.repo()->vpnSites(rm::VpnOnlyForwardSites).value("a.test").toStringList(),
             (QStringList{ "192.0.2.1", "192.0.2.2", "192.0.2.3" }));
}

// The guiless main creates a QCoreApplication, which gives the tests an event loop to process
// without needing a display.
QTEST_GUILESS_MAIN(tst_SplitTunnelStorage)
#include "tst_splittunnelstorage.moc"
