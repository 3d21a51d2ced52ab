// The site, application and allowed-DNS adaptors over the real tunnel-runtime
// controllers, the real allowed-DNS list and repositories on a private
// settings file, with the models refreshed on the store's change signals as
// the shell connects them. Sites are IPv4 addresses and subnets, so no name is
// ever looked up. Files are real files, including ones that cannot be read or
// written.
#include "app/services/alloweddnscontroller.h"
#include "app/ui/alloweddnsuicontroller.h"
#include "app/ui/appsplittunnelinguicontroller.h"
#include "app/ui/ipsplittunnelinguicontroller.h"
#include "core/errorcode.h"
#include "models/alloweddnsmodel.h"
#include "models/appsplittunnelingmodel.h"
#include "models/ipsplittunnelingmodel.h"
#include "tests/settings/settingstestsupport.h"
#include "vpn/appsplittunnelingcontroller.h"
#include "vpn/ipsplittunnelingcontroller.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <QUrl>

#include <memory>
#include <utility>

namespace {

// Returns true only when the file opened and write() accepted all the bytes, so a short write
// counts as a failure. The file is closed when the QFile goes out of scope, before the caller
// hands the path to an adaptor.
bool writeFile(const QString &path, const QByteArray &data)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(data) == data.size();
}

// An unreadable file and an empty one both give an empty array, so a comparison proves something
// only when the expected content is not empty.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A column of a list model as text, row by row.
QStringList column(const QAbstractListModel &model, int role)
{
    // Goes through index() and data() with a role, the way a view does, so it yields what the page
    // would show. A value that has no text form would come out as an empty string rather than fail
    // here.
    QStringList values;
    for (int row = 0; row < model.rowCount(); ++row)
        values.append(model.data(model.index(row), role).toString());
    return values;
}

// The outcome texts in the order they arrived: "finished: ..." or "error: ...".
template <typename Adaptor> class Outcomes
{
public:
    // The connections use m_context as their receiver, so they end when this object is destroyed
    // and the captured pointer is not called afterwards. The QObject member also makes the class
    // impossible to copy, which keeps that pointer right. No event loop runs between an adaptor
    // call and take(), so the tests count on the signals arriving during the call itself.
    explicit Outcomes(Adaptor *adaptor)
    {
        QObject::connect(adaptor, &Adaptor::finished, &m_context,
                         [this](const QString &text) { m_texts << "finished: " + text; });
        QObject::connect(adaptor, &Adaptor::errorOccurred, &m_context,
                         [this](const QString &text) { m_texts << "error: " + text; });
    }
    // Empties the record while returning it. A test therefore sees the texts that came since the
    // previous take(), and calls it with the result dropped to get rid of the messages of its own
    // setup.
    QStringList take() { return std::exchange(m_texts, {}); }

private:
    QObject m_context;
    QStringList m_texts;
};

// Marks the texts of the given translation context with "<T>".
class ContextMarkingTranslator : public QTranslator
{
public:
    // Keeps the pointer, not a copy of the text, so the context must outlive the translator. The
    // string literals used here do.
    explicit ContextMarkingTranslator(const char *context) : m_context(context) { }
    // The null string for other contexts tells Qt that this translator has no answer, and Qt then
    // asks the next one and finally uses the source text. That is how several of these can be
    // installed together. The contexts are compared by content, as the pointers may differ for
    // equal names.
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        return qstrcmp(context, m_context) == 0 ? "<T>" + QString::fromUtf8(sourceText) : QString();
    }
    // The base class counts a translator with no catalogue loaded as empty, and
    // installTranslator() returns false for an empty one, which the test's check of that result
    // would fail on.
    bool isEmpty() const override { return false; }

private:
    const char *m_context;
};

// The English text for a refused write, with the prefix that Outcomes adds. The tests with
// translated catalogues also use it as the text that must not appear.
const QString notSaved =
        QStringLiteral("error: The setting could not be saved; it stays as it was.");

} // namespace

// Joins one settings file, the runtime controller, the model and the adaptor for a single test.
// The member order matters: members are built as declared, so the file comes first because the
// controller needs its repository, and the adaptor comes after the controller and model it points
// to. Destruction runs the other way, taking the adaptor away before the things it uses.
struct SitesWorld
{
    // The outcomes member is initialised before this body runs, so it already listens when the
    // connections are made. It cannot have heard anything the adaptor said in its own constructor.
    SitesWorld() : backEnd(file.repo()), ui(&backEnd, &model)
    {
        // The refresh hangs on the repository's signals and not on the adaptor's calls. A change
        // that the store refuses sends no signal, so the model keeps the old rows, which the
        // refusal tests rely on.
        SecureAppSettingsRepository *repo = file.repo();
        QObject::connect(repo, &SecureAppSettingsRepository::sitesChanged, &ui,
                         &IpSplitTunnelingUiController::updateModel);
        // A mode change needs a refresh as well, because each mode has a list of its own and the
        // rows shown belong to the mode in force.
        QObject::connect(repo, &SecureAppSettingsRepository::routeModeChanged, &ui,
                         &IpSplitTunnelingUiController::updateModel);
        QObject::connect(repo, &SecureAppSettingsRepository::sitesSplitTunnelingEnabledChanged, &ui,
                         &IpSplitTunnelingUiController::updateModel);
    }
    // What the page shows, read from the model. Tests compare it with the repository separately,
    // so that a change which reached only one of the two is noticed.
    QStringList sites() const { return column(model, IpSplitTunnelingModel::UrlRole); }

    settingstest::SettingsFile file{ settingstest::appName() };
    IpSplitTunnelingController backEnd;
    IpSplitTunnelingModel model;
    IpSplitTunnelingUiController ui;
    Outcomes<IpSplitTunnelingUiController> outcomes{ &ui };
};

// Built like SitesWorld, with the same need for this member order: file, controller, model,
// adaptor, then the recorder of its messages.
struct AppsWorld
{
    AppsWorld() : backEnd(file.repo()), ui(&backEnd, &model)
    {
        SecureAppSettingsRepository *repo = file.repo();
        // Covers the list, the mode and the switch, so that a stored change of any of the three
        // refills the model.
        QObject::connect(repo, &SecureAppSettingsRepository::appsChanged, &ui,
                         &AppSplitTunnelingUiController::updateModel);
        QObject::connect(repo, &SecureAppSettingsRepository::appsRouteModeChanged, &ui,
                         &AppSplitTunnelingUiController::updateModel);
        QObject::connect(repo, &SecureAppSettingsRepository::appsSplitTunnelingEnabledChanged, &ui,
                         &AppSplitTunnelingUiController::updateModel);
    }
    // In spite of the role's name, the text compared is the application's name: after adding
    // /usr/bin/editor this gives "editor". Two programs of the same name in different folders
    // therefore look alike here, and tests that need the path ask the controller.
    QStringList apps() const { return column(model, AppSplitTunnelingModel::AppPathRole); }

    settingstest::SettingsFile file{ settingstest::appName() };
    AppSplitTunnelingController backEnd;
    AppSplitTunnelingModel model;
    AppSplitTunnelingUiController ui;
    Outcomes<AppSplitTunnelingUiController> outcomes{ &ui };
};

// The same arrangement for the allowed-DNS list. One signal is enough here, as the tests know no
// mode and no switch for this list.
struct DnsWorld
{
    DnsWorld() : backEnd(file.repo()), ui(&backEnd, &model)
    {
        QObject::connect(file.repo(), &SecureAppSettingsRepository::allowedDnsServersChanged, &ui,
                         &AllowedDnsUiController::updateModel);
    }
    // Rows come in list order, and the tests compare them unsorted, so this also checks that the
    // order is kept.
    QStringList list() const { return column(model, AllowedDnsModel::IpRole); }

    settingstest::SettingsFile file{ settingstest::appName() };
    AllowedDnsController backEnd;
    AllowedDnsModel model;
    AllowedDnsUiController ui;
    Outcomes<AllowedDnsUiController> outcomes{ &ui };
};

// Qt Test runs initTestCase() once, then init() and cleanup() around each data row of each test,
// so rows do not share files. A function whose name ends in _data fills the table for the test of
// the same name. openUrl() has to be a slot because QDesktopServices calls it by name.
class tst_SplitTunnelingUiControllers : public QObject
{
    Q_OBJECT

public slots:
    // Stands in for the desktop's file manager, which a successful save opens.
    void openUrl(const QUrl &url) { m_openedUrls.append(url); }

private slots:
    void initTestCase();
    // The handler is registered for the whole process and refers to this object, so it is
    // withdrawn once the tests are done.
    void cleanupTestCase() { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }
    void init();
    // Destroying the QTemporaryDir deletes the folder with its content, so a file such as dns.json
    // written by one row is not there for the next. The "no such file" rows depend on that.
    void cleanup() { m_dir.reset(); }

    void modelsFilledAtStart();

    void addSite_data();
    void addSite();
    void importedIpv6SitesAreNamed();
    void removeSites();
    void routeModeShowsThatModesList();
    void routeModeRefusedByTheStoreStays();
    void siteListRefusedByTheStoreStays_data();
    void siteListRefusedByTheStoreStays();
    void sitesSwitch();
    void sitesExportImportRoundTrip_data();
    void sitesExportImportRoundTrip();
    void sitesImportFailures_data();
    void sitesImportFailures();
    void sitesExportFailures_data();
    void sitesExportFailures();

    void addApp();
    void addApps();
    void removeApp();
    void appsRouteModeAndSwitch();
    void appsRouteModeRefusedByTheStoreStays();
    void appListRefusedByTheStoreStays_data();
    void appListRefusedByTheStoreStays();

    void addDns_data();
    void addDns();
    void addDnsTwice();
    void removeDns();
    void dnsListRefusedByTheStoreStays_data();
    void dnsListRefusedByTheStoreStays();
    void dnsImport_data();
    void dnsImport();
    void dnsExportImportRoundTrip_data();
    void dnsExportImportRoundTrip();
    void dnsExportFailures_data();
    void dnsExportFailures();

    void textsAreTranslatedInTheirClassContext();
    void refusalReadsAsTheErrorCodeInTheUsersLanguage_data();
    void refusalReadsAsTheErrorCodeInTheUsersLanguage();

private:
    QString path(const QString &name) const
    {
        // An empty name stays empty, which is how the export tests express a cancelled file
        // dialog. filePath() would turn it into the temporary folder itself, and the case would no
        // longer be tested.
        return name.isEmpty() ? name : m_dir->filePath(name);
    }

    // Made in init() and dropped in cleanup(), so it is valid inside test functions but not in the
    // _data functions. Those put bare names or "%1" in their rows, and the test fills in the real
    // path.
    std::unique_ptr<QTemporaryDir> m_dir;
    QList<QUrl> m_openedUrls;
};

void tst_SplitTunnelingUiControllers::initTestCase()
{
    settingstest::initTestEnvironment();
    // Keeps a successful export from starting a real file manager. The slot is looked up by this
    // text at run time, so a renamed openUrl() would not be noticed by the compiler.
    QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "openUrl");
}

void tst_SplitTunnelingUiControllers::init()
{
    // A fresh folder for the coming row. If one of the checks in init() fails, Qt Test does not
    // run the test function for that row.
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // A regular file where a folder is expected makes paths below it unwritable.
    QVERIFY(writeFile(m_dir->filePath(QStringLiteral("regular")), "not a folder"));
}

// What the store held before the adaptors were made is in the models at once.
void tst_SplitTunnelingUiControllers::modelsFilledAtStart()
{
    // One store at a time on the test's settings file, as one run of the program.
    const auto nextRun = [] { settingstest::forgetParsedCopy(settingstest::appName()); };
    {
        // The site is written through the controller, not through the adaptor, so this test does
        // not depend on the adaptor's own add. The braces end the world before the next store is
        // opened on the same file.
        SitesWorld sites;
        sites.backEnd.addSite(QStringLiteral("203.0.113.7"));
    }
    nextRun();
    {
        AppsWorld apps;
        apps.backEnd.addApp({ QStringLiteral("editor"), QString(), QStringLiteral("/opt/editor") });
    }
    nextRun();
    {
        DnsWorld dns;
        dns.backEnd.addDns(QStringLiteral("9.9.9.9"));
    }
    nextRun();
    {
        // Nothing is changed in this world, so no change signal can refill the model. The address
        // can only have come from the filling done while the world was built.
        SitesWorld sites;
        QCOMPARE(sites.sites(), QStringList{ "203.0.113.7" });
    }
    nextRun();
    {
        AppsWorld apps;
        QCOMPARE(apps.apps(), QStringList{ "editor" });
    }
    nextRun();
    // The last world needs no block of its own, as no other store is opened after it.
    DnsWorld dns;
    QCOMPARE(dns.list(), QStringList{ "9.9.9.9" });
}

void tst_SplitTunnelingUiControllers::addSite_data()
{
    // The values in each row below must follow the order and types of these columns, because
    // QFETCH reads them back by name and type.
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QStringList>("expectedOutcomes");
    QTest::addColumn<QStringList>("expectedSites");

    QTest::newRow("address") << QStringList{ "203.0.113.7" }
                             << QStringList{ "finished: New site added: 203.0.113.7" }
                             << QStringList{ "203.0.113.7" };
    QTest::newRow("subnet") << QStringList{ "198.51.100.0/24" }
                            << QStringList{ "finished: New site added: 198.51.100.0/24" }
                            << QStringList{ "198.51.100.0/24" };
    // Adding a listed site again does nothing and says nothing: two entries give one message and
    // one row. The application and DNS lists differ, as they report a duplicate as an error.
    QTest::newRow("twice") << QStringList{ "203.0.113.7", "203.0.113.7" }
                           << QStringList{ "finished: New site added: 203.0.113.7" }
                           << QStringList{ "203.0.113.7" };
    // The message names the text as entered, not as stored.
    QTest::newRow("with a scheme") << QStringList{ "https://203.0.113.8" }
                                   << QStringList{ "finished: New site added: https://203.0.113.8" }
                                   << QStringList{ "203.0.113.8" };
    // IPv6 sites are taken, saying which tunnels carry them.
    const QString ipv6Note = QStringLiteral(
            " IPv6 sites are routed through WireGuard-based tunnels only: OpenVPN and Xray "
            "tunnels block IPv6, so these sites cannot be reached through them.");
    // The address is stored in lower case while the message keeps the capitals that were typed,
    // followed by the note.
    QTest::newRow("IPv6 address") << QStringList{ "2001:DB8::7" }
                                  << QStringList{ "finished: New site added: 2001:DB8::7" +
                                                  ipv6Note }
                                  << QStringList{ "2001:db8::7" };
    QTest::newRow("IPv6 subnet") << QStringList{ "2001:db8::/32" }
                                 << QStringList{ "finished: New site added: 2001:db8::/32" +
                                                 ipv6Note }
                                 << QStringList{ "2001:db8::/32" };
    QTest::newRow("IPv6 address in a link")
            << QStringList{ "https://[2001:db8::1]/path" }
            << QStringList{ "finished: New site added: https://[2001:db8::1]/path" + ipv6Note }
            << QStringList{ "2001:db8::1" };
    // Text without a dot is turned down without any message, and so is the empty text in the next
    // row. The list stays empty in both cases.
    QTest::newRow("no dot") << QStringList{ "intranet" } << QStringList{} << QStringList{};
    QTest::newRow("empty") << QStringList{ "" } << QStringList{} << QStringList{};
}

void tst_SplitTunnelingUiControllers::addSite()
{
    QFETCH(QStringList, entries);
    QFETCH(QStringList, expectedOutcomes);
    QFETCH(QStringList, expectedSites);

    SitesWorld world;
    for (const QString &entry : entries)
        world.ui.addSite(entry);
    // Messages are compared as a whole list after all entries are in, so an extra or missing
    // message fails the row as much as a wrong one.
    QCOMPARE(world.outcomes.take(), expectedOutcomes);
    QCOMPARE(world.sites(), expectedSites);
    // The stored sites are the keys of a map, which come out sorted and not in the order of entry.
    // That does not matter here, as no row leaves more than one site. The mode named is the one a
    // new store starts in.
    QCOMPARE(world.file.repo()->vpnSites(corvane::route_mode_ns::VpnOnlyForwardSites).keys(),
             expectedSites);
}

// An import that leaves IPv6 sites in the list says which tunnels carry them.
void tst_SplitTunnelingUiControllers::importedIpv6SitesAreNamed()
{
    const QString file = path(QStringLiteral("ipv6-sites.json"));
    SitesWorld world;
    // Lets the adaptor write the import file itself. The list is then cleared and given an IPv4
    // site, so the IPv6 subnet found at the end can only have come from the file.
    world.ui.addSite(QStringLiteral("2001:db8:1::/48"));
    world.ui.exportSites(file);
    world.ui.removeSites();
    world.ui.addSite(QStringLiteral("192.0.2.1"));
    world.outcomes.take();
    // With false the file is merged into the list, so the IPv4 site must survive beside the
    // imported subnet.
    world.ui.importSites(file, false);
    const QStringList outcomes = world.outcomes.take();
    // The note about IPv6 has to be part of the completion message and not a second one. Only its
    // beginning is compared, which leaves the rest of the wording to the addSite() rows.
    QCOMPARE(outcomes.size(), 1);
    QVERIFY2(outcomes.first().startsWith(QLatin1String("finished: Import completed IPv6 sites")),
             qPrintable(outcomes.first()));
    QStringList sites = world.sites();
    sites.sort();
    QCOMPARE(sites, (QStringList{ "192.0.2.1", "2001:db8:1::/48" }));
}

void tst_SplitTunnelingUiControllers::removeSites()
{
    SitesWorld world;
    world.ui.addSite(QStringLiteral("203.0.113.7"));
    world.ui.addSite(QStringLiteral("198.51.100.0/24"));
    world.outcomes.take();

    // Rows count from 0, so row 1 is the subnet added second. The message has to name the site
    // although it is gone from the list by the time the text is read.
    world.ui.removeSite(1);
    QCOMPARE(world.outcomes.take(), QStringList{ "finished: Site removed: 198.51.100.0/24" });
    QCOMPARE(world.sites(), QStringList{ "203.0.113.7" });

    // Rows that are not there remove nothing and report nothing.
    world.ui.removeSite(5);
    world.ui.removeSite(-1);
    QCOMPARE(world.outcomes.take(), QStringList{});
    QCOMPARE(world.sites(), QStringList{ "203.0.113.7" });

    // Clearing gives one message for the whole list, not one for each site.
    world.ui.removeSites();
    QCOMPARE(world.outcomes.take(), QStringList{ "finished: Site list cleared!" });
    QCOMPARE(world.sites(), QStringList{});
}

void tst_SplitTunnelingUiControllers::routeModeShowsThatModesList()
{
    SitesWorld world;
    QSignalSpy modeChanged(&world.ui, &IpSplitTunnelingUiController::routeModeChanged);
    // Reading through property() uses the name and getter the QML page uses, so a broken property
    // declaration would show here. A new store starts in mode 1.
    QCOMPARE(world.ui.property("routeMode").toInt(), 1);
    world.ui.addSite(QStringLiteral("203.0.113.7"));

    // setProperty() returns true only for a declared property that can be written, so this covers
    // the setter's declaration as well as the change of mode.
    QVERIFY(world.ui.setProperty("routeMode", 2));
    QCOMPARE(modeChanged.count(), 1);
    QCOMPARE(world.ui.getRouteMode(), 2);
    // The site added in mode 1 is not shown in mode 2. It is not lost: it comes back below when
    // the mode is set to 1 again, and the site added in mode 2 does not appear beside it.
    QCOMPARE(world.sites(), QStringList{});
    world.ui.addSite(QStringLiteral("192.0.2.1"));
    QCOMPARE(world.sites(), QStringList{ "192.0.2.1" });

    world.ui.setRouteMode(1);
    QCOMPARE(modeChanged.count(), 2);
    QCOMPARE(world.sites(), QStringList{ "203.0.113.7" });
    QCOMPARE(world.file.repo()->routeMode(), corvane::route_mode_ns::VpnOnlyForwardSites);
}

void tst_SplitTunnelingUiControllers::routeModeRefusedByTheStoreStays()
{
    SitesWorld world;
    world.ui.addSite(QStringLiteral("203.0.113.7"));
    world.outcomes.take();
    // Two signals of the same name are watched: the adaptor's, which the page listens to, and the
    // repository's, which means a stored change. A refusal must send the first without the second.
    QSignalSpy shown(&world.ui, &IpSplitTunnelingUiController::routeModeChanged);
    QSignalSpy stored(world.file.repo(), &SecureAppSettingsRepository::routeModeChanged);
    {
        // Writes stay refused for as long as this object lives, which is why the refused part has
        // a block of its own. The checks after the block need the store to write again.
        const auto restore = settingstest::refuseWrites(world.file.store());
        // Checks the test's own setup: while writes are refused, the settings path is a symbolic
        // link. Without this, a refusal that never took hold would be harder to tell from a wrong
        // adaptor.
        QVERIFY(QFileInfo(world.file.store()->fileName()).isSymLink());
        world.ui.setRouteMode(2);
        QCOMPARE(world.outcomes.take(), QStringList{ notSaved });
        // The page is told to read the mode again, and reads the stored one.
        QCOMPARE(shown.count(), 1);
        QCOMPARE(stored.count(), 0);
        QCOMPARE(world.ui.getRouteMode(), 1);
        QCOMPARE(world.file.repo()->routeMode(), corvane::route_mode_ns::VpnOnlyForwardSites);
        // The list of mode 1 is still shown. Had the adaptor moved to mode 2 on its own, the list
        // would be empty.
        QCOMPARE(world.sites(), QStringList{ "203.0.113.7" });
        // The on/off switch goes through the same refusal: one message, and the state still reads
        // as off.
        world.ui.toggleSplitTunneling(true);
        QCOMPARE(world.outcomes.take(), QStringList{ notSaved });
        QVERIFY(!world.ui.isSplitTunnelingEnabled());
    }
    // The same call now succeeds and gives no message, since the changed page is the answer. The
    // repository's signal count goes from 0 to 1, all of it from this call.
    world.ui.setRouteMode(2);
    QCOMPARE(world.outcomes.take(), QStringList{});
    QCOMPARE(stored.count(), 1);
    QCOMPARE(world.ui.getRouteMode(), 2);
    QCOMPARE(world.file.repo()->routeMode(), corvane::route_mode_ns::VpnAllExceptSites);
    QCOMPARE(world.sites(), QStringList{});
}

// A change of the list the store refuses is told as not saved, never as
// done, and leaves the list shown and the list stored as they were; once the
// store writes again the same change goes through.
void tst_SplitTunnelingUiControllers::siteListRefusedByTheStoreStays_data()
{
    // The word selects the branch of make in the test. The lists under "after" are sorted as text,
    // because the test sorts what is shown before comparing.
    QTest::addColumn<QString>("change");
    QTest::addColumn<QStringList>("after");
    QTest::newRow("add a site") << "add"
                                << QStringList{ "192.0.2.1", "198.51.100.0/24", "203.0.113.7" };
    QTest::newRow("remove a site") << "remove" << QStringList{ "198.51.100.0/24" };
    QTest::newRow("clear the list") << "clear" << QStringList{};
    QTest::newRow("import replacing") << "replace" << QStringList{ "192.0.2.1" };
    QTest::newRow("import merging")
            << "merge" << QStringList{ "192.0.2.1", "198.51.100.0/24", "203.0.113.7" };
}

void tst_SplitTunnelingUiControllers::siteListRefusedByTheStoreStays()
{
    QFETCH(QString, change);
    QFETCH(QStringList, after);
    const QString imported = path(QStringLiteral("import.json"));
    QVERIFY(writeFile(imported, R"([{"hostname": "192.0.2.1"}])"));

    SitesWorld world;
    world.ui.addSite(QStringLiteral("203.0.113.7"));
    world.ui.addSite(QStringLiteral("198.51.100.0/24"));
    world.outcomes.take();
    // Taken before anything is refused. It is the list that must still be shown afterwards, and it
    // also gives the row number for the removal.
    const QStringList before = world.sites();
    const QVariantMap stored = world.file.repo()->vpnSites(world.backEnd.getRouteMode());
    // Holds the change so that the very same one can be made twice, first refused and then
    // accepted. Words not named here fall through to the import, so "merge" passes false and
    // "replace" passes true. The row looked up in the old list is still right the second time,
    // because the refused attempt must leave the list alone.
    const auto make = [&] {
        if (change == QLatin1String("add"))
            world.ui.addSite(QStringLiteral("192.0.2.1"));
        else if (change == QLatin1String("remove"))
            world.ui.removeSite(int(before.indexOf(QStringLiteral("203.0.113.7"))));
        else if (change == QLatin1String("clear"))
            world.ui.removeSites();
        else
            world.ui.importSites(imported, change == QLatin1String("replace"));
    };
    QSignalSpy changed(world.file.repo(), &SecureAppSettingsRepository::sitesChanged);
    {
        const auto restore = settingstest::refuseWrites(world.file.store());
        make();
        // Exactly one message for each kind of change. A "finished" text before or after the error
        // would make the list longer and fail.
        QCOMPARE(world.outcomes.take(), QStringList{ notSaved });
        QCOMPARE(changed.count(), 0);
        QCOMPARE(world.sites(), before);
        QCOMPARE(world.file.repo()->vpnSites(world.backEnd.getRouteMode()), stored);
        // The controller's own list is checked too, since it could have taken the change while the
        // file and the model had not.
        QCOMPARE(world.backEnd.getCurrentSites().size(), before.size());
    }
    make();
    // Only the number of messages is checked, as the text differs with the kind of change and has
    // its own tests.
    QCOMPARE(world.outcomes.take().size(), 1);
    // Asks for at least one signal rather than exactly one, so the test does not fix how many
    // store writes a change of the site list takes.
    QVERIFY(changed.count() > 0);
    QStringList shown = world.sites();
    shown.sort();
    QCOMPARE(shown, after);
}

void tst_SplitTunnelingUiControllers::sitesSwitch()
{
    SitesWorld world;
    QSignalSpy changed(&world.ui, &IpSplitTunnelingUiController::isSplitTunnelingEnabledChanged);
    world.ui.toggleSplitTunneling(true);
    QCOMPARE(changed.count(), 1);
    // Reads the state under its property name as the page does, while the final check asks the
    // repository whether the switch was stored as off.
    QCOMPARE(world.ui.property("isSplitTunnelingEnabled").toBool(), true);
    world.ui.toggleSplitTunneling(false);
    QCOMPARE(changed.count(), 2);
    QVERIFY(!world.file.repo()->isSitesSplitTunnelingEnabled());
}

void tst_SplitTunnelingUiControllers::sitesExportImportRoundTrip_data()
{
    QTest::addColumn<bool>("replace");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("replace") << true << QStringList{ "198.51.100.0/24", "203.0.113.7" };
    QTest::newRow("merge") << false << QStringList{ "192.0.2.1", "198.51.100.0/24", "203.0.113.7" };
}

void tst_SplitTunnelingUiControllers::sitesExportImportRoundTrip()
{
    QFETCH(bool, replace);
    QFETCH(QStringList, expected);
    const QString file = path(QStringLiteral("sites.json"));

    SitesWorld world;
    world.ui.addSite(QStringLiteral("203.0.113.7"));
    world.ui.addSite(QStringLiteral("198.51.100.0/24"));
    world.outcomes.take();
    world.ui.exportSites(file);
    QCOMPARE(world.outcomes.take(), QStringList{ "finished: Export completed" });
    // The file must hold the controller's JSON byte for byte, so the adaptor may neither add to it
    // nor reformat it.
    QCOMPARE(readFile(file), world.backEnd.exportSitesToJson());

    // Empties the list and puts in a site that is not in the file. Without this step an import
    // that did nothing would leave the right sites in place and pass.
    world.ui.removeSites();
    world.ui.addSite(QStringLiteral("192.0.2.1"));
    world.outcomes.take();
    world.ui.importSites(file, replace);
    QCOMPARE(world.outcomes.take(), QStringList{ "finished: Import completed" });
    QStringList sites = world.sites();
    sites.sort();
    QCOMPARE(sites, expected);
}

void tst_SplitTunnelingUiControllers::sitesImportFailures_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content"); // none: the file is not made
    QTest::addColumn<QString>("expected");

    QTest::newRow("no such file") << "missing.json" << QByteArray() << "error: Can't open file: %1";
    // The empty name stands for the test's folder itself, which exists but cannot be opened as a
    // file.
    QTest::newRow("a folder") << "" << QByteArray() << "error: Can't open file: %1";
    QTest::newRow("not JSON")
            << "sites.json" << QByteArray("{ broken")
            << "error: Failed to parse JSON data: unexpected text near position 4";
    // Well-formed JSON with a usable host name is still refused when the outer value is an object.
    // An import is all or nothing at this level.
    QTest::newRow("not an array") << "sites.json" << QByteArray(R"({"hostname":"192.0.2.1"})")
                                  << "error: The JSON data is not an array";
}

void tst_SplitTunnelingUiControllers::sitesImportFailures()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(QString, expected);
    // path() would return an empty string for an empty name, so the folder is named directly here.
    const QString file = name.isEmpty() ? m_dir->path() : path(name);
    if (!content.isEmpty())
        QVERIFY(writeFile(file, content));

    SitesWorld world;
    world.ui.addSite(QStringLiteral("203.0.113.7"));
    world.outcomes.take();
    // Replacing is the harsher case: if the old list were cleared before the file had been read
    // and parsed, the site added above would be gone at the end.
    world.ui.importSites(file, true);
    // The expected text is compared as a beginning only, so the message may go on after it, for
    // example with the system's reason for a failed open.
    const QStringList outcomes = world.outcomes.take();
    QCOMPARE(outcomes.size(), 1);
    // The back end's own message is passed on as it is.
    QVERIFY2(outcomes.first().startsWith(QString(expected).replace(QLatin1String("%1"), file)),
             qPrintable(outcomes.first()));
    QCOMPARE(world.sites(), QStringList{ "203.0.113.7" });
}

void tst_SplitTunnelingUiControllers::sitesExportFailures_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("expected");
    // "regular" is the plain file made in init(), so no folder can exist below it and the open
    // must fail. In the next row the folder is simply not there, which shows that an export does
    // not create one.
    QTest::newRow("below a regular file")
            << "regular/sites.json" << QStringList{ "error: Can't save file: %1" };
    QTest::newRow("folder missing")
            << "missing/sites.json" << QStringList{ "error: Can't save file: %1" };
    // An empty path means no file was chosen, so no message is expected, not even an error.
    QTest::newRow("dialog cancelled") << "" << QStringList{};
}

void tst_SplitTunnelingUiControllers::sitesExportFailures()
{
    QFETCH(QString, name);
    QFETCH(QStringList, expected);
    const QString file = path(name);
    // Fills the real path into the expected texts, which could not be known when the rows were
    // written. The cancelled row has no texts, so the loop does nothing there.
    for (QString &text : expected)
        text = text.arg(file);

    SitesWorld world;
    world.ui.addSite(QStringLiteral("203.0.113.7"));
    world.outcomes.take();
    world.ui.exportSites(file);
    QCOMPARE(world.outcomes.take(), expected);
    // A failed export must leave no file behind. With an empty path there is nothing to look for.
    QVERIFY(file.isEmpty() || !QFileInfo::exists(file));
}

void tst_SplitTunnelingUiControllers::addApp()
{
    AppsWorld world;
    // The name is taken from the last part of the path, so this entry is listed as "firefox-esr".
    world.ui.addApp(QStringLiteral("/usr/bin/firefox-esr"));
    QCOMPARE(world.outcomes.take(), QStringList{ "finished: Application added: firefox-esr" });
    // The same path a second time is an error with a message, unlike a repeated site, which is
    // passed over in silence.
    world.ui.addApp(QStringLiteral("/usr/bin/firefox-esr"));
    QCOMPARE(world.outcomes.take(), QStringList{ "error: The application has already been added" });
    // Another path of the same name is another application.
    world.ui.addApp(QStringLiteral("/opt/firefox/firefox-esr"));
    QCOMPARE(world.outcomes.take(), QStringList{ "finished: Application added: firefox-esr" });

    // Both entries stay although they read the same, because they differ in path. Comparing names
    // to find duplicates would lose the second one.
    QCOMPARE(world.apps(), (QStringList{ "firefox-esr", "firefox-esr" }));
    const QList<corvane::InstalledAppInfo> stored = world.backEnd.getApps();
    QCOMPARE(stored.size(), 2);
    // The three values are the name, the package and the path. A program added by its path has an
    // empty package.
    QCOMPARE(stored.at(0),
             (corvane::InstalledAppInfo{ "firefox-esr", "", "/usr/bin/firefox-esr" }));
}

void tst_SplitTunnelingUiControllers::addApps()
{
    AppsWorld world;
    world.ui.addApp(QStringLiteral("/usr/bin/editor"));
    world.outcomes.take();
    // Goes straight to the controller because the entry needs a package and no path, and the
    // adaptor's addApp() takes a path. It also leaves no message to clear away.
    world.backEnd.addApp({ "Mail", "org.example.mail", "" });

    // "Mail again" has a new name but the package of "Mail", so it shows that duplicates are found
    // by package. Of the three entries two are added, behind the two already listed.
    world.ui.addApps({ { "Browser", "org.example.browser" },
                       { "Mail again", "org.example.mail" },
                       { "Chat", "org.example.chat" } });
    // One message for all; the package listed already is skipped silently.
    QCOMPARE(world.outcomes.take(),
             QStringList{ "finished: The selected applications have been added" });
    QCOMPARE(world.apps(), (QStringList{ "editor", "Mail", "Browser", "Chat" }));
    // Index 2 is the first entry of the batch, after "editor" and "Mail". Entries picked by
    // package have an empty path, the reverse of those added by file.
    QCOMPARE(world.backEnd.getApps().at(2),
             (corvane::InstalledAppInfo{ "Browser", "org.example.browser", "" }));
}

void tst_SplitTunnelingUiControllers::removeApp()
{
    AppsWorld world;
    world.ui.addApp(QStringLiteral("/usr/bin/editor"));
    world.ui.addApp(QStringLiteral("/usr/local/bin/viewer"));
    world.outcomes.take();

    // Row 0 is the first application added. Afterwards one row is left, so the rows 3 and -1 tried
    // below lie outside the list and must change nothing and report nothing.
    world.ui.removeApp(0);
    QCOMPARE(world.outcomes.take(), QStringList{ "finished: Application removed: editor" });
    QCOMPARE(world.apps(), QStringList{ "viewer" });

    world.ui.removeApp(3);
    world.ui.removeApp(-1);
    QCOMPARE(world.outcomes.take(), QStringList{});
    QCOMPARE(world.apps(), QStringList{ "viewer" });
}

void tst_SplitTunnelingUiControllers::appsRouteModeAndSwitch()
{
    AppsWorld world;
    QSignalSpy modeChanged(&world.ui, &AppSplitTunnelingUiController::routeModeChanged);
    QSignalSpy switched(&world.ui, &AppSplitTunnelingUiController::isSplitTunnelingEnabledChanged);
    // Applications start in mode 2, while sites start in mode 1, so the two tests walk through the
    // modes in opposite order.
    QCOMPARE(world.ui.property("routeMode").toInt(), 2);
    world.ui.addApp(QStringLiteral("/usr/bin/editor"));

    world.ui.setRouteMode(1);
    QCOMPARE(modeChanged.count(), 1);
    QCOMPARE(world.ui.getRouteMode(), 1);
    // As with sites, each mode keeps its own list. The editor belongs to mode 2, is hidden in mode
    // 1 and is back once mode 2 is set again.
    QCOMPARE(world.apps(), QStringList{});
    world.ui.setRouteMode(2);
    QCOMPARE(world.apps(), QStringList{ "editor" });

    world.ui.toggleSplitTunneling(true);
    QCOMPARE(switched.count(), 1);
    QCOMPARE(world.ui.property("isSplitTunnelingEnabled").toBool(), true);
}

void tst_SplitTunnelingUiControllers::appsRouteModeRefusedByTheStoreStays()
{
    AppsWorld world;
    world.ui.addApp(QStringLiteral("/usr/bin/editor"));
    world.outcomes.take();
    QSignalSpy shown(&world.ui, &AppSplitTunnelingUiController::routeModeChanged);
    QSignalSpy stored(world.file.repo(), &SecureAppSettingsRepository::appsRouteModeChanged);
    {
        const auto restore = settingstest::refuseWrites(world.file.store());
        QVERIFY(QFileInfo(world.file.store()->fileName()).isSymLink());
        world.ui.setRouteMode(1);
        QCOMPARE(world.outcomes.take(), QStringList{ notSaved });
        // The adaptor still signals once, so that a page which already shows mode 1 reads the
        // value again and goes back to 2.
        QCOMPARE(shown.count(), 1);
        QCOMPARE(stored.count(), 0);
        QCOMPARE(world.ui.getRouteMode(), 2);
        QCOMPARE(world.file.repo()->appsRouteMode(), corvane::apps_route_mode_ns::VpnAllExceptApps);
        // Still the list of mode 2. The list of mode 1 is empty, so a model refreshed for the
        // wrong mode would show here.
        QCOMPARE(world.apps(), QStringList{ "editor" });
        world.ui.toggleSplitTunneling(true);
        QCOMPARE(world.outcomes.take(), QStringList{ notSaved });
        QVERIFY(!world.ui.isSplitTunnelingEnabled());
    }
    // Outside the block the same call is stored, so the messages above came from the refusal and
    // not from the mode itself.
    world.ui.setRouteMode(1);
    QCOMPARE(world.outcomes.take(), QStringList{});
    QCOMPARE(stored.count(), 1);
    QCOMPARE(world.ui.getRouteMode(), 1);
    QCOMPARE(world.apps(), QStringList{});
}

void tst_SplitTunnelingUiControllers::appListRefusedByTheStoreStays_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QStringList>("after");
    // Unlike the site rows, these lists are in list order: a new application goes to the end, and
    // the test compares without sorting.
    QTest::newRow("add an application") << "add" << QStringList{ "editor", "viewer", "mail" };
    QTest::newRow("add applications") << "add many" << QStringList{ "editor", "viewer", "Chat" };
    QTest::newRow("remove an application") << "remove" << QStringList{ "viewer" };
}

void tst_SplitTunnelingUiControllers::appListRefusedByTheStoreStays()
{
    QFETCH(QString, change);
    QFETCH(QStringList, after);
    AppsWorld world;
    world.ui.addApp(QStringLiteral("/usr/bin/editor"));
    world.ui.addApp(QStringLiteral("/usr/local/bin/viewer"));
    world.outcomes.take();
    const QStringList before = world.apps();
    const QList<corvane::InstalledAppInfo> stored = world.backEnd.getApps();
    // Made twice, as in the site test. Row 0 is the editor both times, since the refused removal
    // must not shift the rows.
    const auto make = [&] {
        if (change == QLatin1String("add"))
            world.ui.addApp(QStringLiteral("/usr/bin/mail"));
        else if (change == QLatin1String("add many"))
            world.ui.addApps({ { "Chat", "org.example.chat" } });
        else
            world.ui.removeApp(0);
    };
    QSignalSpy changed(world.file.repo(), &SecureAppSettingsRepository::appsChanged);
    {
        const auto restore = settingstest::refuseWrites(world.file.store());
        make();
        QCOMPARE(world.outcomes.take(), QStringList{ notSaved });
        QCOMPARE(changed.count(), 0);
        QCOMPARE(world.apps(), before);
        // Compares whole entries with package and path, where the model's column would show only
        // the names.
        QCOMPARE(world.backEnd.getApps(), stored);
    }
    make();
    QCOMPARE(world.outcomes.take().size(), 1);
    // An accepted change of this list is stored in one step, so the repository must signal exactly
    // once.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(world.apps(), after);
}

void tst_SplitTunnelingUiControllers::addDns_data()
{
    QTest::addColumn<QString>("ip");
    QTest::addColumn<QStringList>("expected");

    const QStringList invalid{ "error: The address does not look like a valid IP address" };
    QTest::newRow("valid") << "9.9.9.9" << QStringList{ "finished: New DNS server added: 9.9.9.9" };
    // The lowest and, in the next row, the highest value of all four numbers are both taken. 256
    // in the first place is one too many and is refused below.
    QTest::newRow("edges") << "0.0.0.0" << QStringList{ "finished: New DNS server added: 0.0.0.0" };
    QTest::newRow("highest") << "255.255.255.255"
                             << QStringList{ "finished: New DNS server added: 255.255.255.255" };
    QTest::newRow("above 255") << "256.1.1.1" << invalid;
    QTest::newRow("leading zero") << "01.2.3.4" << invalid;
    QTest::newRow("three numbers") << "1.2.3" << invalid;
    QTest::newRow("five numbers") << "1.2.3.4.5" << invalid;
    QTest::newRow("trailing dot") << "1.2.3.4." << invalid;
    // The text is not trimmed before the check, so a single blank in front is enough for a
    // refusal.
    QTest::newRow("blank around") << " 1.2.3.4" << invalid;
    QTest::newRow("with a port") << "1.2.3.4:53" << invalid;
    // The one DNS check of the program: IPv6 literals are resolvers too.
    QTest::newRow("IPv6") << "2001:db8::1"
                          << QStringList{ "finished: New DNS server added: 2001:db8::1" };
    // A plain IPv6 address is accepted, but one with an interface name after a percent sign is
    // not.
    QTest::newRow("IPv6 with a zone") << "fe80::1%eth0" << invalid;
    // Anything that follows the address makes the whole text invalid. The valid beginning is not
    // cut out and used.
    QTest::newRow("with a command") << "1.1.1.1; rm -rf /" << invalid;
    QTest::newRow("name") << "dns.example" << invalid;
    // Empty input is ignored without a message, while other bad input gets the error text.
    QTest::newRow("empty") << "" << QStringList{};
}

void tst_SplitTunnelingUiControllers::addDns()
{
    QFETCH(QString, ip);
    QFETCH(QStringList, expected);

    DnsWorld world;
    world.ui.addDns(ip);
    QCOMPARE(world.outcomes.take(), expected);
    // Derives the expected list from the expected message: "finished" means that the address is
    // listed exactly as typed, anything else that the list is empty. The emptiness test has to
    // come first, because first() may not be called on an empty list.
    const bool added = !expected.isEmpty() && expected.first().startsWith("finished");
    QCOMPARE(world.list(), added ? QStringList{ ip } : QStringList{});
    QCOMPARE(world.file.repo()->getAllowedDnsServers(), world.list());
}

void tst_SplitTunnelingUiControllers::addDnsTwice()
{
    DnsWorld world;
    world.ui.addDns(QStringLiteral("1.1.1.1"));
    world.ui.addDns(QStringLiteral("1.1.1.1"));
    // The second try reports an error naming the address and leaves the single entry in place.
    QCOMPARE(world.outcomes.take(),
             (QStringList{ "finished: New DNS server added: 1.1.1.1",
                           "error: DNS server already exists: 1.1.1.1" }));
    QCOMPARE(world.list(), QStringList{ "1.1.1.1" });
}

void tst_SplitTunnelingUiControllers::removeDns()
{
    DnsWorld world;
    world.ui.addDns(QStringLiteral("1.1.1.1"));
    world.ui.addDns(QStringLiteral("9.9.9.9"));
    world.outcomes.take();

    world.ui.removeDns(0);
    QCOMPARE(world.outcomes.take(), QStringList{ "finished: DNS server removed: 1.1.1.1" });
    QCOMPARE(world.list(), QStringList{ "9.9.9.9" });

    // One server is left, so row 1 is the first row past the end, the nearest wrong value a page
    // could send.
    world.ui.removeDns(1);
    world.ui.removeDns(-1);
    QCOMPARE(world.outcomes.take(), QStringList{});
    QCOMPARE(world.list(), QStringList{ "9.9.9.9" });
}

// As with sites: a refused change of the allowed-DNS list is told as not
// saved and leaves both lists as they were, until the store writes again.
void tst_SplitTunnelingUiControllers::dnsListRefusedByTheStoreStays_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QStringList>("after");
    QTest::newRow("add a server") << "add" << QStringList{ "1.1.1.1", "9.9.9.9", "8.8.8.8" };
    QTest::newRow("remove a server") << "remove" << QStringList{ "9.9.9.9" };
    QTest::newRow("import replacing") << "replace" << QStringList{ "8.8.8.8" };
    QTest::newRow("import merging") << "merge" << QStringList{ "1.1.1.1", "9.9.9.9", "8.8.8.8" };
}

void tst_SplitTunnelingUiControllers::dnsListRefusedByTheStoreStays()
{
    QFETCH(QString, change);
    QFETCH(QStringList, after);
    const QString imported = path(QStringLiteral("import.json"));
    QVERIFY(writeFile(imported, R"(["8.8.8.8"])"));

    DnsWorld world;
    world.ui.addDns(QStringLiteral("1.1.1.1"));
    world.ui.addDns(QStringLiteral("9.9.9.9"));
    world.outcomes.take();
    const QStringList before = world.list();
    const auto make = [&] {
        if (change == QLatin1String("add"))
            world.ui.addDns(QStringLiteral("8.8.8.8"));
        else if (change == QLatin1String("remove"))
            world.ui.removeDns(0);
        else
            world.ui.importDns(imported, change == QLatin1String("replace"));
    };
    QSignalSpy changed(world.file.repo(), &SecureAppSettingsRepository::allowedDnsServersChanged);
    {
        const auto restore = settingstest::refuseWrites(world.file.store());
        make();
        QCOMPARE(world.outcomes.take(), QStringList{ notSaved });
        QCOMPARE(changed.count(), 0);
        QCOMPARE(world.list(), before);
        QCOMPARE(world.file.repo()->getAllowedDnsServers(), before);
    }
    make();
    QCOMPARE(world.outcomes.take().size(), 1);
    // One signal for each kind of change, imports included, so an import is stored as a whole and
    // not address by address.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(world.list(), after);
}

void tst_SplitTunnelingUiControllers::dnsImport_data()
{
    QTest::addColumn<QByteArray>("content"); // empty: no file
    QTest::addColumn<bool>("replace");
    QTest::addColumn<QStringList>("expectedOutcomes"); // %1: the file name
    QTest::addColumn<QStringList>("expectedList"); // listed before: 1.1.1.1, 9.9.9.9

    const QStringList before{ "1.1.1.1", "9.9.9.9" };
    const QStringList completed{ "finished: Import completed" };
    const QByteArray mixed = R"(["8.8.8.8", "256.0.0.1", 53, null, {"ip": "4.4.4.4"},
                                 ["4.4.4.4"], "9.9.9.9", "8.8.4.4 ", "8.8.4.4"])";

    QTest::newRow("mixed, appended") << mixed << false << completed
                                     << QStringList{ "1.1.1.1", "9.9.9.9", "8.8.8.8", "8.8.4.4" };
    QTest::newRow("mixed, replacing")
            << mixed << true << completed << QStringList{ "8.8.8.8", "9.9.9.9", "8.8.4.4" };
    QTest::newRow("nothing valid, appended")
            << QByteArray(R"(["a", 1, true])") << false << completed << before;
    // An array without a single valid address still counts as a completed import, so replacing
    // with it empties the list. Only a file that cannot be opened, cannot be parsed or holds no
    // array leaves the old list alone.
    QTest::newRow("nothing valid, replacing")
            << QByteArray(R"(["a", 1, true])") << true << completed << QStringList{};
    QTest::newRow("empty array") << QByteArray("[]") << false << completed << before;
    // The failing rows all ask for replacing, so that a list cleared too early would be noticed.
    QTest::newRow("no such file") << QByteArray() << true
                                  << QStringList{ "error: Can't open file: %1" } << before;
    QTest::newRow("not JSON") << QByteArray("[\"1.2.3.4\",") << true
                              << QStringList{ "error: Failed to parse JSON data from file: %1" }
                              << before;
    // Addresses inside an object are not searched for. The outer value has to be the array itself.
    QTest::newRow("an object") << QByteArray(R"({"servers": ["1.2.3.4"]})") << true
                               << QStringList{ "error: The JSON data is not an array in file: %1" }
                               << before;
}

void tst_SplitTunnelingUiControllers::dnsImport()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, replace);
    QFETCH(QStringList, expectedOutcomes);
    QFETCH(QStringList, expectedList);
    const QString file = path(QStringLiteral("dns.json"));
    if (!content.isEmpty())
        QVERIFY(writeFile(file, content));
    // replace() leaves texts without "%1" as they are, such as "Import completed", for which arg()
    // would print a warning about a missing argument.
    for (QString &text : expectedOutcomes)
        text.replace(QLatin1String("%1"), file);

    DnsWorld world;
    world.ui.addDns(QStringLiteral("1.1.1.1"));
    world.ui.addDns(QStringLiteral("9.9.9.9"));
    world.outcomes.take();

    world.ui.importDns(file, replace);
    QCOMPARE(world.outcomes.take(), expectedOutcomes);
    QCOMPARE(world.list(), expectedList);
    // The repository is compared with the expected list as well, so the result is known to be
    // stored and not just shown.
    QCOMPARE(world.file.repo()->getAllowedDnsServers(), expectedList);
}

void tst_SplitTunnelingUiControllers::dnsExportImportRoundTrip_data()
{
    QTest::addColumn<bool>("replace");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("replace") << true << QStringList{ "9.9.9.9", "1.1.1.1", "8.8.8.8" };
    QTest::newRow("append") << false << QStringList{ "4.4.4.4", "9.9.9.9", "1.1.1.1", "8.8.8.8" };
}

void tst_SplitTunnelingUiControllers::dnsExportImportRoundTrip()
{
    QFETCH(bool, replace);
    QFETCH(QStringList, expected);
    const QString file = path(QStringLiteral("dns.json"));
    // Deliberately not in sorted order, so that an export or import which sorted the addresses
    // would fail.
    const QStringList exported{ "9.9.9.9", "1.1.1.1", "8.8.8.8" };

    DnsWorld world;
    for (const QString &ip : exported)
        world.ui.addDns(ip);
    world.outcomes.take();
    world.ui.exportDns(file);
    QCOMPARE(world.outcomes.take(), QStringList{ "finished: Export completed" });
    // An indented array of the addresses in list order.
    const QByteArray written = readFile(file);
    // Compares the exact bytes with Qt's indented form of the same array. The check after it makes
    // sure that this form really has one address to a line, indented by four blanks.
    QCOMPARE(written, QJsonDocument(QJsonArray::fromStringList(exported)).toJson());
    QVERIFY(written.contains("\n    \"9.9.9.9\""));

    // Removes the first row until none is left. The loop ends only because each removal is stored
    // and the change signal refreshes the model before rowCount() is asked again.
    while (world.model.rowCount() > 0)
        world.ui.removeDns(0);
    world.ui.addDns(QStringLiteral("4.4.4.4"));
    // Puts one of the exported addresses into the old list. After replacing, it must stand second,
    // as in the file, and not first or twice.
    if (replace)
        world.ui.addDns(QStringLiteral("1.1.1.1"));
    world.outcomes.take();
    world.ui.importDns(file, replace);
    QCOMPARE(world.outcomes.take(), QStringList{ "finished: Import completed" });
    QCOMPARE(world.list(), expected);
}

void tst_SplitTunnelingUiControllers::dnsExportFailures_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("expected");
    // The same three cases as for sites: a plain file where a folder is needed, a folder that does
    // not exist, and no file chosen.
    QTest::newRow("below a regular file")
            << "regular/dns.json" << QStringList{ "error: Can't save file: %1" };
    QTest::newRow("folder missing")
            << "missing/dns.json" << QStringList{ "error: Can't save file: %1" };
    QTest::newRow("dialog cancelled") << "" << QStringList{};
}

void tst_SplitTunnelingUiControllers::dnsExportFailures()
{
    QFETCH(QString, name);
    QFETCH(QStringList, expected);
    const QString file = path(name);
    for (QString &text : expected)
        text = text.arg(file);

    DnsWorld world;
    world.ui.addDns(QStringLiteral("9.9.9.9"));
    world.outcomes.take();
    world.ui.exportDns(file);
    QCOMPARE(world.outcomes.take(), expected);
    // Nothing may have been created at the path when the save failed. The cancelled case has no
    // path to check.
    QVERIFY(file.isEmpty() || !QFileInfo::exists(file));
}

// Each adaptor's texts go through the translator under its own class name.
void tst_SplitTunnelingUiControllers::textsAreTranslatedInTheirClassContext()
{
    ContextMarkingTranslator dnsTexts("AllowedDnsUiController");
    ContextMarkingTranslator siteTexts("IpSplitTunnelingUiController");
    ContextMarkingTranslator appTexts("AppSplitTunnelingUiController");
    // All three are installed together. Each answers for its own context and passes on the rest,
    // so a text asked for under some other context would come out without the mark.
    QVERIFY(QCoreApplication::installTranslator(&dnsTexts));
    QVERIFY(QCoreApplication::installTranslator(&siteTexts));
    QVERIFY(QCoreApplication::installTranslator(&appTexts));

    DnsWorld dns;
    // One accepted and one refused address, so that both a "finished" and an error text are seen.
    // The address itself is filled in behind the marked text.
    dns.ui.addDns(QStringLiteral("1.1.1.1"));
    dns.ui.addDns(QStringLiteral("1.1.1"));
    QCOMPARE(dns.outcomes.take(),
             (QStringList{ "finished: <T>New DNS server added: 1.1.1.1",
                           "error: <T>The address does not look like a valid IP address" }));
    SitesWorld sites;
    sites.ui.addSite(QStringLiteral("192.0.2.1"));
    QCOMPARE(sites.outcomes.take(), QStringList{ "finished: <T>New site added: 192.0.2.1" });
    AppsWorld apps;
    apps.ui.addApp(QStringLiteral("/usr/bin/editor"));
    QCOMPARE(apps.outcomes.take(), QStringList{ "finished: <T>Application added: editor" });

    // Takes the marks away again, as later tests compare with the plain English texts.
    QCoreApplication::removeTranslator(&appTexts);
    QCoreApplication::removeTranslator(&siteTexts);
    QCoreApplication::removeTranslator(&dnsTexts);
}

void tst_SplitTunnelingUiControllers::refusalReadsAsTheErrorCodeInTheUsersLanguage_data()
{
    // The value becomes part of the catalogue's file name in the test, so it has to match the
    // ending of a file in the program's resources.
    QTest::addColumn<QString>("language");
    QTest::newRow("Russian") << QStringLiteral("ru_RU");
    QTest::newRow("Arabic") << QStringLiteral("ar_EG");
    QTest::newRow("Chinese") << QStringLiteral("zh_CN");
}

// A refused change reads the same on these pages as everywhere else the
// store refuses one: the error code's text, in the language the user chose.
void tst_SplitTunnelingUiControllers::refusalReadsAsTheErrorCodeInTheUsersLanguage()
{
    QFETCH(QString, language);
    QTranslator catalogue;
    // The path begins with ":/", so the catalogue is read from resources built into the test
    // program. One that is missing fails here, not later as an untranslated text.
    QVERIFY(catalogue.load(QStringLiteral(":/translations/vadevodive_%1.qm").arg(language)));
    QVERIFY(QCoreApplication::installTranslator(&catalogue));
    // Uninstalls the catalogue on every way out, including the early return of a failed check. It
    // is declared after the catalogue and so runs before that is destroyed.
    const auto uninstall =
            qScopeGuard([&catalogue] { QCoreApplication::removeTranslator(&catalogue); });
    // Asked for after the catalogue is installed, so this is the translated text that the adaptors
    // are expected to show.
    const QString text = errorMessage(corvane::ErrorCode::SettingNotSaved);
    // Translated, not the English source the catalogue fell back to.
    QVERIFY2(!text.isEmpty() && "error: " + text != notSaved, qPrintable(text));
    const QStringList refused{ QStringLiteral("error: ") + text };

    {
        SitesWorld world;
        // Declared after the world, so it is destroyed first and the store can write again before
        // the world goes away.
        const auto restore = settingstest::refuseWrites(world.file.store());
        world.ui.toggleSplitTunneling(true);
        world.ui.addSite(QStringLiteral("203.0.113.7"));
        // Adding the lists gives the same message twice, once for the switch and once for the
        // site.
        QCOMPARE(world.outcomes.take(), refused + refused);
    }
    {
        AppsWorld world;
        const auto restore = settingstest::refuseWrites(world.file.store());
        world.ui.toggleSplitTunneling(true);
        world.ui.addApp(QStringLiteral("/usr/bin/editor"));
        QCOMPARE(world.outcomes.take(), refused + refused);
    }
}

// Supplies main() with the application object that the translators and the URL handler need. The
// include that follows brings in the meta-object code for the class, which is required because a
// Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(tst_SplitTunnelingUiControllers)
#include "tst_splittunnelinguicontrollers.moc"
