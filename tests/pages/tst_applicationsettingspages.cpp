// The pages about the program as a whole, played in the window over the real
// settings facade: the settings menu, the application options with the
// language sheet, reset, backup and restore, the about page and the
// developer menu.
#include "app/corvaneapplication.h"
#include "app/services/autostart.h"
#include "app/services/buildaddresses.h"
#include "app/services/systemcontroller.h"
#include "app/ui/languageuicontroller.h"
#include "app/ui/serversuicontroller.h"
#include "app/ui/settingsuicontroller.h"
#include "app/ui/updateuicontroller.h"
#include "core/errorcode.h"
#include "core/secureqsettings.h"
#include "settings/secureappsettingsrepository.h"
#include "settingspagestest.h"
#include "tests/settings/serverentrysamples.h"
#include "tests/settings/settingstestsupport.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQuickItem>
#include <QTemporaryDir>
#include <QTranslator>

#include <sys/stat.h>

using namespace settingspages;

namespace {

// Receives what the desktop would be asked to open.
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    // The list only grows on its own. A test that expects exactly one opened address has to clear
    // it before the click, as aboutPage() does.
    QList<QUrl> opened;
public slots:
    // QDesktopServices finds this method by the name "open" given in initTestCase(), so it has to
    // stay a slot taking one QUrl; renaming it here alone would still compile.
    void open(const QUrl &url) { opened << url; }
};

// Returns the permission bits alone: a regular file with st_mode 0100600 gives 0600 once the file
// type is masked off. A path that cannot be examined gives -1, which no real mode can equal, so a
// comparison with an expected mode then fails.
int fileMode(const QString &path)
{
    struct stat info = {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? int(info.st_mode & 0777) : -1;
}

// A file that cannot be opened reads as empty, so the contains() checks built on this fail without
// a separate test for existence. The result does not tell a missing file from an empty one.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// Each test builds its own ScenarioRunner, puts servers and settings into the store before load(),
// and then drives the window by object names. What the tests share is the URL catcher, the
// temporary folder and the process environment, so anything left in those is still there for the
// next test.
class TestApplicationSettingsPages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void settingsMenu();
    void applicationSwitches();
    void refusedSwitchStays();
    void languageReachesTheWindow();
    void reset_data();
    void reset();
    void backupAndRestore();
    void aboutPage();
    void aboutPageShowsOnlySetAddresses_data();
    void aboutPageShowsOnlySetAddresses();
    void devMenu();

private:
    // Looks the page stack up afresh on each call and inspects whatever page is on top at that
    // moment. Call it after showsPage() has confirmed the page, or the answer may be about the
    // page being left.
    static QStringList unnamedOnCurrentPage(ScenarioRunner &runner)
    {
        QQuickItem *stack = runner.findItem(QStringLiteral("pageStackView"));
        auto *page = stack ? stack->property("currentItem").value<QQuickItem *>() : nullptr;
        return ScenarioRunner::unnamedInteractiveItems(page);
    }
    // Searches by type alone below the application object and returns the first match, or null
    // when there is none. Callers use the result directly, so the type has to exist in the running
    // program.
    template <typename T> static T *child(ScenarioRunner &runner)
    {
        return runner.root()->findChild<T *>();
    }
    // The switch is a separate item named after its row: "autoConnectRow" is looked up as
    // "autoConnectRowSwitch". A switch that is not found reads as off, so only a true result also
    // proves that the item exists.
    static bool checked(ScenarioRunner &runner, const QString &row)
    {
        QQuickItem *item = runner.findItem(row + QStringLiteral("Switch"));
        return item && item->property("checked").toBool();
    }
    // Goes through the settings tab first, so the row is looked for on the menu wherever the
    // window stood before. QVERIFY leaves the enclosing function, which has to return void; a
    // failure here marks the test as failed but ends only this helper, and the caller runs on.
    static void openFromSettingsTab(ScenarioRunner &runner, const QString &row,
                                    PageLoader::PageEnum page)
    {
        QVERIFY(runner.click(QStringLiteral("settingsTabButton")));
        QVERIFY(showsPage(runner, PageLoader::PageSettings));
        QVERIFY(runner.click(row));
        QVERIFY(showsPage(runner, page));
    }

    // QDesktopServices holds a pointer to this object from initTestCase() until cleanupTestCase(),
    // so it is a member and not a local of one test.
    UrlCatcher m_urls;
    // Holds both the autostart entry's config folder and the backup files. The folder is deleted
    // with the test object, so it outlasts every test function.
    QTemporaryDir m_dir;
};

void TestApplicationSettingsPages::cleanupTestCase()
{
    // The list has to name the same schemes as the one in initTestCase(). A scheme left out here
    // would keep pointing at m_urls after the test object is gone.
    for (const char *scheme : { "https", "mailto", "file" })
        QDesktopServices::unsetUrlHandler(QLatin1String(scheme));
}

void TestApplicationSettingsPages::initTestCase()
{
    // A failure here makes Qt Test skip all the test functions, so none of them runs without the
    // private folder.
    QVERIFY(m_dir.isValid());
    // The autostart entry goes to a private folder, and nothing is opened
    // on the desktop.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_dir.filePath(QStringLiteral("config"))));
    // Once registered, openUrl() calls for these schemes go to m_urls.open() instead of the
    // desktop. The setting is process-wide and holds for every test below.
    for (const char *scheme : { "https", "mailto", "file" })
        QDesktopServices::setUrlHandler(QLatin1String(scheme), &m_urls, "open");
}

// Each row of the menu leads to its page; the news row needs a server of
// the hosted service, the developer row developer mode.
void TestApplicationSettingsPages::settingsMenu()
{
    ScenarioRunner runner(QStringLiteral("settings-menu"));
    storeServer(runner, serversamples::selfHostedAdmin(QStringLiteral("Own")));
    QVERIFY(runner.load());
    QVERIFY(showsPage(runner, PageLoader::PageHome));
    QVERIFY(runner.click(QStringLiteral("settingsTabButton")));
    QVERIFY(showsPage(runner, PageLoader::PageSettings));
    QVERIFY2(unnamedOnCurrentPage(runner).isEmpty(),
             qPrintable(unnamedOnCurrentPage(runner).join('\n')));
    // Only a self-hosted server is stored and developer mode has not been turned on, so neither
    // condition for these two rows is met. The rows exist and are merely hidden, which is why
    // visibility is asked and not presence.
    QVERIFY(!runner.findItem(QStringLiteral("settingsNewsRow"))->isVisible());
    QVERIFY(!runner.findItem(QStringLiteral("settingsDevConsoleRow"))->isVisible());
    QVERIFY(runner.findItem(QStringLiteral("settingsCloseApplicationRow"))->isVisible());
    QVERIFY(ScenarioRunner::looksDrawn(runner.shot(QStringLiteral("settings"))));

    // Only rows that are visible from the start belong here. The developer row is clicked
    // separately below, after its mode is enabled.
    const QList<std::pair<QString, PageLoader::PageEnum>> rows{
        { QStringLiteral("settingsServersRow"), PageLoader::PageSettingsServersList },
        { QStringLiteral("settingsConnectionRow"), PageLoader::PageSettingsConnection },
        { QStringLiteral("settingsApplicationRow"), PageLoader::PageSettingsApplication },
        { QStringLiteral("settingsBackupRow"), PageLoader::PageSettingsBackup },
        { QStringLiteral("settingsAboutRow"), PageLoader::PageSettingsAbout },
    };
    for (const auto &[row, page] : rows) {
        QVERIFY2(runner.click(row), qPrintable(row));
        QVERIFY(showsPage(runner, page));
        // The servers list is another group's page.
        if (page != PageLoader::PageSettingsServersList)
            QVERIFY2(unnamedOnCurrentPage(runner).isEmpty(),
                     qPrintable(unnamedOnCurrentPage(runner).join('\n')));
        // Each round has to end on the menu again, because the next row is clicked there.
        emit pages(runner)->closePage();
        QVERIFY(showsPage(runner, PageLoader::PageSettings));
    }

    // The mode is switched on through the controller while the menu is already showing, so the row
    // has to appear on the existing page without a reload. Reaching the mode by clicks is played
    // in aboutPage().
    child<SettingsUiController>(runner)->enableDevMode();
    QTRY_VERIFY(runner.findItem(QStringLiteral("settingsDevConsoleRow"))->isVisible());
    QVERIFY(runner.click(QStringLiteral("settingsDevConsoleRow")));
    QVERIFY(showsPage(runner, PageLoader::PageDevMenu));
    QVERIFY2(unnamedOnCurrentPage(runner).isEmpty(),
             qPrintable(unnamedOnCurrentPage(runner).join('\n')));
    // Compared last, so that whatever the runner noted during the whole test counts, not just on
    // the final page.
    QCOMPARE(runner.problems(), QStringList{});
}

// Each switch shows the stored value when the page is built and calls its
// setter only on a real change; "Start minimized" follows autostart.
void TestApplicationSettingsPages::applicationSwitches()
{
    ScenarioRunner runner(QStringLiteral("application"));
    storeServer(runner, serversamples::selfHostedAdmin(QStringLiteral("Own")));
    storeServer(
            runner,
            serversamples::gateway(QStringLiteral("corvane-premium"), QStringLiteral("Hosted")));
    // This repository works on the same settings the window will use: values set here before
    // load() are what the page starts from, and later reads through it see what the switches
    // wrote.
    SecureAppSettingsRepository app(runner.settings());
    app.setAutoConnect(true);
    // Stored as on while autostart is off, so the stored and the shown value differ at first. The
    // same stored value is what makes the switch come up checked once autostart is turned on.
    app.setStartMinimized(true);
    app.setNewsNotifications(true);
    app.setAutoUpdateCheckEnabled(false);
    // Autostart is kept as a desktop entry file and not in the runner's settings, so a new runner
    // does not clear it. It is put into a known state here.
    Autostart::setAutostart(false);
    QVERIFY(runner.load());
    openFromSettingsTab(runner, QStringLiteral("settingsApplicationRow"),
                        PageLoader::PageSettingsApplication);
    QVERIFY2(unnamedOnCurrentPage(runner).isEmpty(),
             qPrintable(unnamedOnCurrentPage(runner).join('\n')));

    QVERIFY(checked(runner, QStringLiteral("autoConnectRow")));
    QVERIFY(checked(runner, QStringLiteral("newsNotificationRow")));
    QVERIFY(!checked(runner, QStringLiteral("autoUpdateCheckRow")));
    QVERIFY(!checked(runner, QStringLiteral("autoStartRow")));
    // Off with autostart, whatever is stored.
    QVERIFY(!checked(runner, QStringLiteral("startMinimizedRow")));
    QVERIFY(!runner.findItem(QStringLiteral("startMinimizedRow"))->isEnabled());
    QCOMPARE(runner.findItem(QStringLiteral("loggingRow"))->property("subtitle").toString(),
             QStringLiteral("Disabled"));

    // Pairs each row with a reader of its stored value, so one loop can compare the window with
    // the store. The lambdas hold app by reference and are used only while it lives.
    const QList<std::pair<QString, std::function<bool()>>> plainSwitches{
        { QStringLiteral("autoConnectRow"), [&] { return app.isAutoConnect(); } },
        { QStringLiteral("newsNotificationRow"), [&] { return app.isNewsNotifications(); } },
        { QStringLiteral("autoUpdateCheckRow"), [&] { return app.isAutoUpdateCheckEnabled(); } },
    };
    for (const auto &[row, stored] : plainSwitches) {
        // The starting values differ on purpose of the setup above: auto connect and news go from
        // true to false, the update check from false to true. Both directions of a switch are thus
        // played.
        const bool before = stored();
        QVERIFY2(clickIn(runner, QStringLiteral("applicationFlickable"), row), qPrintable(row));
        // The store is waited for first; the switch is then compared at once, so by that time it
        // must already show the new value.
        QTRY_VERIFY2(stored() != before, qPrintable(row));
        QCOMPARE(checked(runner, row), !before);
    }

    // Autostart writes the desktop entry; minimized start becomes available
    // with the stored choice.
    QVERIFY(clickIn(runner, QStringLiteral("applicationFlickable"),
                    QStringLiteral("autoStartRow")));
    // The file may appear a moment after the click, hence the wait. Its Exec value must be the
    // running program's own path in the form that execValue() gives it.
    QTRY_VERIFY(QFile::exists(Autostart::entryFilePath()));
    QVERIFY(readFile(Autostart::entryFilePath())
                    .contains("Exec=" +
                              Autostart::execValue(QCoreApplication::applicationFilePath())
                                      .toUtf8()));
    QTRY_VERIFY(runner.findItem(QStringLiteral("startMinimizedRow"))->isEnabled());
    QVERIFY(checked(runner, QStringLiteral("startMinimizedRow")));
    QVERIFY(clickIn(runner, QStringLiteral("applicationFlickable"),
                    QStringLiteral("startMinimizedRow")));
    // The stored value was true from the setup until here, so this click is the first thing that
    // turns it off.
    QTRY_VERIFY(!app.isStartMinimized());
    QVERIFY(clickIn(runner, QStringLiteral("applicationFlickable"),
                    QStringLiteral("autoStartRow")));
    // Turning autostart off removes the entry file altogether, and with it the minimized switch
    // becomes unavailable again.
    QTRY_VERIFY(!QFile::exists(Autostart::entryFilePath()));
    QVERIFY(!runner.findItem(QStringLiteral("startMinimizedRow"))->isEnabled());

    // The entry came back behind the page: the switch catches up and leaves
    // the entry as it is, rather than writing it again.
    Autostart::setAutostart(true);
    // The extra line is a marker: an entry written anew would not contain it, so finding it
    // afterwards shows that the file was left alone. Append mode keeps the existing content, and
    // close() flushes the line before the page can look at the file.
    QFile entry(Autostart::entryFilePath());
    QVERIFY(entry.open(QIODevice::Append));
    entry.write("X-Left-By-Test=true\n");
    entry.close();
    // The page does not follow the file by itself: the entry exists, yet the switch still shows
    // off until it is clicked.
    QVERIFY(!checked(runner, QStringLiteral("autoStartRow")));
    QVERIFY(clickIn(runner, QStringLiteral("applicationFlickable"),
                    QStringLiteral("autoStartRow")));
    QTRY_VERIFY(checked(runner, QStringLiteral("autoStartRow")));
    QVERIFY(readFile(Autostart::entryFilePath()).contains("X-Left-By-Test=true"));
    // The config folder is shared by the whole run, so the entry is removed here and later tests
    // do not start with autostart on.
    Autostart::setAutostart(false);
    QCOMPARE(runner.problems(), QStringList{});
}

// A switch the store refuses: the window says so and the switch shows the
// stored value again.
void TestApplicationSettingsPages::refusedSwitchStays()
{
    ScenarioRunner runner(QStringLiteral("refused"));
    storeServer(runner, serversamples::selfHostedAdmin(QStringLiteral("Own")));
    QVERIFY(runner.load());
    openFromSettingsTab(runner, QStringLiteral("settingsApplicationRow"),
                        PageLoader::PageSettingsApplication);
    // Read through the window's own repository, so the check does not depend on what the default
    // happens to be.
    const bool before = runner.root()->appSettingsRepository()->isAutoConnect();
    QCOMPARE(checked(runner, QStringLiteral("autoConnectRow")), before);
    Messages messages(runner);
    // Writes are refused only after the page is open, so the click's write is the one that fails.
    // The returned object is kept in a variable up to the end of the test; locals are destroyed in
    // reverse order, so it goes before messages and runner.
    const auto restore = settingstest::refuseWrites(runner.settings());
    QVERIFY(clickIn(runner, QStringLiteral("applicationFlickable"),
                    QStringLiteral("autoConnectRow")));
    QTRY_COMPARE(messages.errorTexts(),
                 QStringList{ "The setting could not be saved; it stays as it was." });
    // Not waited for: once the error text has arrived, the switch must already be back at the
    // stored value.
    QCOMPARE(checked(runner, QStringLiteral("autoConnectRow")), before);
    QCOMPARE(runner.root()->appSettingsRepository()->isAutoConnect(), before);
}

// The chosen language reaches every text of the window, not only the page
// it was chosen on, and the sheet closes.
void TestApplicationSettingsPages::languageReachesTheWindow()
{
    ScenarioRunner runner(QStringLiteral("language"));
    storeServer(runner, serversamples::selfHostedAdmin(QStringLiteral("Own")));
    QVERIFY(runner.load());
    openFromSettingsTab(runner, QStringLiteral("settingsApplicationRow"),
                        PageLoader::PageSettingsApplication);
    // The items are looked up once and kept. The later checks read the same objects, so their
    // texts have to change in place, without the page being opened anew.
    QQuickItem *languageRow = runner.findItem(QStringLiteral("languageRow"));
    QCOMPARE(languageRow->property("subtitle").toString(), QStringLiteral("English"));
    QQuickItem *header = runner.findItem(QStringLiteral("applicationHeader"));
    QQuickItem *settingsTab = runner.findItem(QStringLiteral("settingsTabButton"));
    QVERIFY(languageRow && header && settingsTab);
    // This button belongs to the window's frame and not to the settings page, so it stands for the
    // texts outside the page where the language is chosen.
    QCOMPARE(settingsTab->property("accessibleName").toString(), QStringLiteral("Settings"));

    // What the program's Russian catalogue holds for the texts looked at.
    QTranslator russian;
    // This translator is never installed, so it serves only as a lookup for expected texts and
    // cannot itself change what the window shows.
    QVERIFY(russian.load(QStringLiteral(":/translations/vadevodive_ru_RU.qm")));
    // QTranslator returns an empty result for a text it does not hold. The source text is then
    // expected, which is also what tr() shows for an untranslated string.
    const auto inRussian = [&](const char *context, const char *source) {
        const QString text = russian.translate(context, source);
        return text.isEmpty() ? QString::fromUtf8(source) : text;
    };
    // Because of that fallback, a catalogue without this text would expect "Application" both
    // before and after the change, and the header check would prove nothing. This line requires at
    // least one text that really differs.
    QVERIFY(inRussian("PageSettingsApplication", "Application") != QLatin1String("Application"));

    QVERIFY(clickIn(runner, QStringLiteral("applicationFlickable"), QStringLiteral("languageRow")));
    QObject *sheet = runner.findObject(QStringLiteral("languageDrawer"));
    QTRY_VERIFY(sheet->property("opened").toBool());
    // The number in the object name is the language index: 0 is the current English, and choosing
    // 1 must later be returned by getCurrentLanguageIndex().
    QQuickItem *english = runner.findItem(QStringLiteral("languageChoice0"));
    QVERIFY(english && english->property("checked").toBool());
    QVERIFY(runner.click(QStringLiteral("languageChoice1")));
    QTRY_VERIFY(!sheet->property("visible").toBool());

    QCOMPARE(child<LanguageUiController>(runner)->getCurrentLanguageIndex(), 1);
    QCOMPARE(runner.root()->appSettingsRepository()->getAppLanguage().language(), QLocale::Russian);
    // Only the subtitle is waited for. The comparisons after it run at once, so the other texts
    // must have changed by the time this one has.
    QTRY_COMPARE(languageRow->property("subtitle").toString(), QStringLiteral("Русский"));
    QCOMPARE(header->property("headerText").toString(),
             inRussian("PageSettingsApplication", "Application"));
    QCOMPARE(languageRow->property("text").toString(),
             inRussian("PageSettingsApplication", "Language"));
    QCOMPARE(settingsTab->property("accessibleName").toString(),
             inRussian("PageStart", "Settings"));
    QCOMPARE(runner.problems(), QStringList{});
}

void TestApplicationSettingsPages::reset_data()
{
    // The state travels as an int and is cast back to Vpn::ConnectionState in reset().
    // otherProcessed picks the server the pages are showing, refused the expected outcome.
    // Connected appears with both servers and is refused each time, which shows that the processed
    // server plays no part.
    QTest::addColumn<int>("state");
    QTest::addColumn<bool>("otherProcessed");
    QTest::addColumn<bool>("refused");
    QTest::newRow("no tunnel") << int(Vpn::Disconnected) << true << false;
    QTest::newRow("connected, its server processed") << int(Vpn::Connected) << false << true;
    QTest::newRow("connected, another server processed") << int(Vpn::Connected) << true << true;
    QTest::newRow("preparing, another server processed") << int(Vpn::Preparing) << true << true;
    QTest::newRow("connecting") << int(Vpn::Connecting) << false << true;
}

// Reset removes every server, the live one's included: refused while any
// tunnel is up or being set up, whichever server the pages were showing.
void TestApplicationSettingsPages::reset()
{
    QFETCH(int, state);
    QFETCH(bool, otherProcessed);
    QFETCH(bool, refused);

    ScenarioRunner runner(QStringLiteral("reset-%1").arg(QTest::currentDataTag()));
    const QString live = storeServer(runner, serversamples::selfHostedAdmin(QStringLiteral("A")));
    const QString other = storeServer(
            runner,
            serversamples::selfHostedAdmin(QStringLiteral("B"), QStringLiteral("192.0.2.12")));
    // The default server is the one the data rows call the tunnel's own, so "another server
    // processed" means the second one, B.
    SecureServersRepository(runner.settings()).setDefaultServer(live);
    // A marker value: it must survive a refused reset and be gone after an accepted one.
    SecureAppSettingsRepository(runner.settings()).setPrimaryDns(QStringLiteral("9.9.9.9"));
    QVERIFY(runner.load());
    Messages messages(runner);
    setTunnelState(runner, Vpn::ConnectionState(state));
    openFromSettingsTab(runner, QStringLiteral("settingsApplicationRow"),
                        PageLoader::PageSettingsApplication);
    child<ServersUiController>(runner)->setProcessedServerId(otherProcessed ? other : live);

    QVERIFY(clickIn(runner, QStringLiteral("applicationFlickable"),
                    QStringLiteral("resetSettingsRow")));
    // The question is answered with yes in every row, including the refused ones, so a refusal
    // comes from the reset itself and not from the user declining.
    QVERIFY(answerQuestion(
            runner, QStringLiteral("Reset settings and remove all data from the application?"),
            true));
    SecureServersRepository *servers = runner.root()->serversRepository();
    if (refused) {
        // The exact list is compared, so a success message next to the refusal would fail the
        // test. The lines below then check that servers, default, DNS and page are all untouched.
        QTRY_COMPARE(
                messages.notifications(),
                QStringList{ QStringLiteral("Cannot reset settings during active connection") });
        QCOMPARE(servers->serversCount(), 2);
        QCOMPARE(servers->defaultServerId(), live);
        QCOMPARE(runner.root()->appSettingsRepository()->primaryDns(), QStringLiteral("9.9.9.9"));
        QCOMPARE(currentPage(runner), pagePath(PageLoader::PageSettingsApplication));
    } else {
        // With no server left, the window moves to the start of the setup wizard. Waiting for that
        // page also gives the reset time to finish before the store is read.
        QVERIFY(showsPage(runner, PageLoader::PageSetupWizardStart));
        QCOMPARE(servers->serversCount(), 0);
        QVERIFY(runner.root()->appSettingsRepository()->primaryDns() != QStringLiteral("9.9.9.9"));
        QVERIFY(messages.notifications().contains(
                QStringLiteral("All settings have been reset to default values")));
    }
    QCOMPARE(runner.problems(), QStringList{});
}

// A backup is written owner-only and announced only when written; a restore
// is refused under a tunnel, never runs twice at once, and brings the saved
// settings back.
void TestApplicationSettingsPages::backupAndRestore()
{
    ScenarioRunner runner(QStringLiteral("backup"));
    storeServer(runner, serversamples::selfHostedAdmin(QStringLiteral("Own")));
    SecureAppSettingsRepository(runner.settings()).setPrimaryDns(QStringLiteral("9.9.9.9"));
    QVERIFY(runner.load());
    // The window's own repository, kept for the whole test. Changes made through it, and the
    // values a restore brings, are those the running program sees.
    SecureAppSettingsRepository *app = runner.root()->appSettingsRepository();
    Messages messages(runner);
    openFromSettingsTab(runner, QStringLiteral("settingsBackupRow"),
                        PageLoader::PageSettingsBackup);
    QVERIFY2(unnamedOnCurrentPage(runner).isEmpty(),
             qPrintable(unnamedOnCurrentPage(runner).join('\n')));

    const QString backup = m_dir.filePath(QStringLiteral("my settings.backup"));
    // The dialog accepts only names that exist, so an empty file is made first; the temporary
    // QFile closes it at the end of the statement. With a usual umask of 022 it gets mode 0644, so
    // the 0600 found later was set by the backup.
    QFile(backup).open(QIODevice::WriteOnly);
    // The answer is prepared before the click that opens the dialog. The same order is kept for
    // each file dialog in this test.
    runner.answerFileDialog(backup);
    QVERIFY(runner.click(QStringLiteral("makeBackupButton")));
    QTRY_COMPARE(messages.notifications(), QStringList{ QStringLiteral("Backup file saved") });
    QCOMPARE(fileMode(backup), 0600);
    // The stored DNS value has to be in the file, since it is what the restore further down is
    // recognised by.
    QVERIFY(readFile(backup).contains("9.9.9.9"));

    // Not written: the settings controller's error is the one message.
    // A folder's name: the dialog takes only names that exist.
    const QString unwritable = m_dir.filePath(QStringLiteral("a folder.backup"));
    QVERIFY(QDir().mkpath(unwritable));
    runner.answerFileDialog(unwritable);
    QVERIFY(runner.click(QStringLiteral("makeBackupButton")));
    QTRY_COMPARE(messages.errorTexts().size(), 1);
    // Only the beginning is compared, because the reason for the failure follows after the colon.
    QVERIFY2(messages.errorTexts().first().startsWith(PageController::errorMessageText(
                     corvane::ErrorCode::OpenError,
                     QStringLiteral("The file %1 could not be saved: ").arg(unwritable))),
             qPrintable(messages.errorTexts().first()));
    // The one notification is still the "Backup file saved" from the first backup, so the failed
    // one has announced nothing.
    QCOMPARE(messages.notifications().size(), 1);
    QVERIFY(QFileInfo(unwritable).isDir());

    app->setPrimaryDns(QStringLiteral("8.8.8.8"));
    messages.clear();
    for (const Vpn::ConnectionState state : { Vpn::Preparing, Vpn::Connected }) {
        setTunnelState(runner, state);
        runner.answerFileDialog(backup);
        QVERIFY(runner.click(QStringLiteral("restoreBackupButton")));
        QVERIFY(answerQuestion(runner, QStringLiteral("Import settings from a backup file?"),
                               true));
        QTRY_COMPARE(messages.notifications().size(), 1);
        QCOMPARE(messages.notifications().last(),
                 QStringLiteral("Cannot restore backup settings during active connection"));
        // Emptied in each round, so that the count of one holds for the second state as well.
        messages.clear();
        QCOMPARE(app->primaryDns(), QStringLiteral("8.8.8.8"));
    }

    // While the restore runs, its button is off and a second start (a
    // queued click) asks for no file.
    setTunnelState(runner, Vpn::Disconnected);
    QQuickItem *restoreButton = runner.findItem(QStringLiteral("restoreBackupButton"));
    auto *system = child<SystemController>(runner);
    // Counts closed file dialogs, which shows whether the second start opened one.
    QSignalSpy dialogs(system, &SystemController::fileDialogClosed);
    bool buttonWasEnabled = true;
    // Stays at -1 until the handler below has run. The final comparison with 0 therefore also
    // proves that the busy indicator was shown; buttonWasEnabled starts as true for the same
    // reason.
    int secondDialogs = -1;
    // The busy indicator is the hook into the middle of the restore: the handler runs directly
    // inside the signal, while the restore is still under way.
    const auto during =
            connect(pages(runner), &PageController::showBusyIndicator, this, [&](bool shown) {
                // Ignores the indicator being hidden, and any later showing once the measurement
                // has been taken.
                if (!shown || secondDialogs >= 0)
                    return;
                buttonWasEnabled = restoreButton->isEnabled();
                const qsizetype before = dialogs.size();
                // Prepared in case a second dialog does open: it would be cancelled and counted
                // instead of waiting for an answer.
                runner.cancelFileDialog();
                // A disabled button takes no mouse clicks, so the signal is raised directly. This
                // reaches the page's click handler as a click queued before the button went off
                // would.
                QMetaObject::invokeMethod(restoreButton, "clicked");
                // Only the difference matters: if the first dialog has already been counted, 1 - 1
                // still gives 0.
                secondDialogs = int(dialogs.size() - before);
            });
    runner.answerFileDialog(backup);
    QVERIFY(runner.click(QStringLiteral("restoreBackupButton")));
    QVERIFY(answerQuestion(runner, QStringLiteral("Import settings from a backup file?"), true));
    QTRY_COMPARE(messages.notifications(),
                 QStringList{ QStringLiteral("Settings restored from backup file") });
    // The handler refers to locals of this function, while its context object, the test itself,
    // lives on. The connection would not end by itself when those locals go.
    disconnect(during);
    QCOMPARE(secondDialogs, 0);
    QVERIFY(!buttonWasEnabled);
    QCOMPARE(app->primaryDns(), QStringLiteral("9.9.9.9"));
    QVERIFY(showsPage(runner, PageLoader::PageHome));
    QCOMPARE(messages.errorTexts(), QStringList{});
    QCOMPARE(runner.problems(), QStringList{});
}

// Contacts, website and policy leave through the program's link opener; the
// twelfth click on the version opens developer mode; the update check's
// answers are shown.
void TestApplicationSettingsPages::aboutPage()
{
    ScenarioRunner runner(QStringLiteral("about"));
    storeServer(runner, serversamples::selfHostedAdmin(QStringLiteral("Own")));
    QVERIFY(runner.load());
    Messages messages(runner);
    openFromSettingsTab(runner, QStringLiteral("settingsAboutRow"), PageLoader::PageSettingsAbout);
    QVERIFY2(unnamedOnCurrentPage(runner).isEmpty(),
             qPrintable(unnamedOnCurrentPage(runner).join('\n')));
    QVERIFY(ScenarioRunner::looksDrawn(runner.shot(QStringLiteral("about"))));

    auto *settings = child<SettingsUiController>(runner);
    auto *language = child<LanguageUiController>(runner);
    // The expected addresses come from the same controllers that the page uses, so the test holds
    // for whatever addresses the build carries.
    const QList<std::pair<QString, QString>> links{
        { QStringLiteral("contactChatGroupRow"), settings->getContactAddress("chatGroup") },
        { QStringLiteral("contactSupportBotRow"), settings->getContactAddress("supportBot") },
        { QStringLiteral("contactEmailRow"),
          QStringLiteral("mailto:") + settings->getContactAddress("email") },
        { QStringLiteral("contactSourceCodeRow"), settings->getContactAddress("sourceCode") },
        { QStringLiteral("contactWebsiteRow"), language->getCurrentSiteUrl() },
        { QStringLiteral("privacyPolicyButton"), language->getCurrentSiteUrl("policy") },
    };
    for (const auto &[row, address] : links) {
        // Both accepted schemes are ones m_urls handles, so the click below stays off the desktop.
        // An empty address fails here, before anything is clicked.
        QVERIFY2(address.startsWith(QLatin1String("https://")) ||
                         address.startsWith(QLatin1String("mailto:")),
                 qPrintable(address));
        // Cleared for each row, so the comparison with a one-element list means that the click
        // opened this address and nothing else.
        m_urls.opened.clear();
        QQuickItem *item = runner.findItem(row);
        QVERIFY2(item, qPrintable(row));
        // Rows below the fold are scrolled to, as a user would.
        scrollTo(runner, QStringLiteral("aboutFlickable"), item);
        QVERIFY2(runner.click(row), qPrintable(row));
        QTRY_COMPARE(m_urls.opened, QList<QUrl>{ QUrl(address) });
    }

    QVERIFY(clickIn(runner, QStringLiteral("aboutFlickable"), QStringLiteral("copyVersionButton")));
    QTRY_VERIFY(messages.notifications().contains(QStringLiteral("Copied")));
    QCOMPARE(QGuiApplication::clipboard()->text(), settings->getAppVersion());

    auto *update = child<UpdateUiController>(runner);
    messages.clear();
    // The signals are raised by hand, so no real update check is needed. Both messages are
    // compared at once and in this order, after clear() has removed "Copied".
    emit update->updateNotFound();
    emit update->updateCheckFailed();
    QCOMPARE(messages.notifications(),
             (QStringList{ QStringLiteral("You have the latest version of VadevodIVE"),
                           QStringLiteral("Failed to check for updates") }));

    scrollTo(runner, QStringLiteral("aboutFlickable"),
             runner.findItem(QStringLiteral("versionText")));
    // Eleven clicks must leave the mode off and the twelfth must turn it on. A lower threshold
    // fails at the check right after the loop, a higher one at the wait that follows the last
    // click.
    for (int click = 1; click <= 11; ++click)
        QVERIFY(runner.click(QStringLiteral("versionText")));
    QVERIFY(!settings->isDevModeEnabled());
    QVERIFY(runner.click(QStringLiteral("versionText")));
    QTRY_VERIFY(settings->isDevModeEnabled());
    emit pages(runner)->closePage();
    QVERIFY(showsPage(runner, PageLoader::PageSettings));
    QTRY_VERIFY(runner.findItem(QStringLiteral("settingsDevConsoleRow"))->isVisible());
    QCOMPARE(runner.problems(), QStringList{});
}

void TestApplicationSettingsPages::aboutPageShowsOnlySetAddresses_data()
{
    // The unset column holds address names and the hidden column the object names of the rows that
    // must vanish. One address can hide several rows: without the website the policy button goes
    // too. The contacts header goes only in the row where all five addresses are unset.
    QTest::addColumn<QStringList>("unset");
    QTest::addColumn<QStringList>("hidden");
    QTest::newRow("none set") << QStringList{
        "website", "chatGroup", "supportBot", "email", "sourceCode"
    } << QStringList{ "aboutContactsHeader", "contactChatGroupRow",  "contactSupportBotRow",
                      "contactEmailRow",     "contactSourceCodeRow", "contactWebsiteRow",
                      "privacyPolicyButton" };
    QTest::newRow("no website") << QStringList{ "website" }
                                << QStringList{ "contactWebsiteRow", "privacyPolicyButton" };
    QTest::newRow("no e-mail") << QStringList{ "email" } << QStringList{ "contactEmailRow" };
    QTest::newRow("no messaging contacts")
            << QStringList{ "chatGroup", "supportBot" }
            << QStringList{ "contactChatGroupRow", "contactSupportBotRow" };
}

// A build that leaves an address out shows no row for it (it showed a
// made-up address before); the rows of the addresses it sets stay.
void TestApplicationSettingsPages::aboutPageShowsOnlySetAddresses()
{
    QFETCH(QStringList, unset);
    QFETCH(QStringList, hidden);
    using corvane::buildAddresses::Address;
    // Translates the names used in the data rows. QHash::value() returns a default-constructed
    // Address for an unknown key, so a misspelt name would not be reported but would clear some
    // address; each name in the data has to be one of these five.
    const QHash<QString, Address> addresses{ { "website", Address::Website },
                                             { "chatGroup", Address::ChatGroup },
                                             { "supportBot", Address::SupportBot },
                                             { "email", Address::SupportEmail },
                                             { "sourceCode", Address::Source } };

    ScenarioRunner runner(QStringLiteral("about-unset"));
    // The addresses are changed before load(), so the page is built with them.
    for (const QString &name : unset)
        corvane::buildAddresses::setForTesting(addresses.value(name), QString());
    storeServer(runner, serversamples::selfHostedAdmin(QStringLiteral("Own")));
    QVERIFY(runner.load());
    openFromSettingsTab(runner, QStringLiteral("settingsAboutRow"), PageLoader::PageSettingsAbout);
    runner.shot(QStringLiteral("about"));

    const QStringList rows{ "aboutContactsHeader", "contactChatGroupRow",  "contactSupportBotRow",
                            "contactEmailRow",     "contactSourceCodeRow", "contactWebsiteRow",
                            "privacyPolicyButton" };
    for (const QString &row : rows) {
        // A row without an address is hidden and not removed, so the item must be found in every
        // case. Rows below the fold still count as visible, and no scrolling is needed.
        QQuickItem *item = runner.findItem(row);
        QVERIFY2(item, qPrintable(row));
        // Checks both directions: with only "email" unset, contactEmailRow must be hidden and the
        // other six items must be visible.
        QVERIFY2(item->isVisible() == !hidden.contains(row), qPrintable(row));
    }
    QVERIFY(runner.findItem(QStringLiteral("versionText"))->isVisible());
    QCOMPARE(runner.problems(), QStringList{});
}

// The developer menu saves the gateway fields trimmed and shows what was
// stored; its switch selects the development gateway.
void TestApplicationSettingsPages::devMenu()
{
    ScenarioRunner runner(QStringLiteral("dev-menu"));
    storeServer(runner, serversamples::selfHostedAdmin(QStringLiteral("Own")));
    // Stored before load(), so the first look at the field shows that the page is filled from the
    // store.
    SecureAppSettingsRepository(runner.settings())
            .setDevGatewayConfig(QStringLiteral("http://127.0.0.1:9/"), QString(), QString());
    QVERIFY(runner.load());
    Messages messages(runner);
    child<SettingsUiController>(runner)->enableDevMode();
    // Opened directly, since the way through the menu row is already played in settingsMenu().
    openPage(runner, PageLoader::PageDevMenu);
    QVERIFY(showsPage(runner, PageLoader::PageDevMenu));
    QQuickItem *endpoint = runner.findItem(QStringLiteral("devGatewayEndpointFieldTextField"));
    QCOMPARE(endpoint->property("text").toString(), QStringLiteral("http://127.0.0.1:9/"));

    // The three fields get different white space: blanks and a tab here, single blanks in the
    // next, line breaks around the key. All of it has to be gone from the stored values.
    endpoint->setProperty("text", QStringLiteral("  http://127.0.0.1:10/ \t"));
    runner.findItem(QStringLiteral("devGatewayProxyStoragesFieldTextField"))
            ->setProperty("text", QStringLiteral(" storage-a "));
    runner.findItem(QStringLiteral("devGatewayPublicKeyFieldTextField"))
            ->setProperty("text", QStringLiteral("\nKEY\n"));
    QVERIFY(runner.click(QStringLiteral("devMenuSaveButton")));
    QTRY_COMPARE(messages.notifications(), QStringList{ QStringLiteral("Settings saved") });
    SecureAppSettingsRepository *app = runner.root()->appSettingsRepository();
    QCOMPARE(app->devGatewayEndpoint(), QStringLiteral("http://127.0.0.1:10/"));
    QCOMPARE(app->devGatewayProxyStorages(), QStringLiteral("storage-a"));
    QCOMPARE(app->devGatewayPublicKey(), QStringLiteral("KEY"));
    // The field was set to the text with blanks, so reading the trimmed address here means that
    // the page took the stored value back after saving.
    QCOMPARE(endpoint->property("text").toString(), QStringLiteral("http://127.0.0.1:10/"));

    // Compared with the value before the click, so the test does not depend on which gateway is
    // selected by default.
    const bool before = app->isDevGatewayEnv();
    QVERIFY(runner.click(QStringLiteral("devGatewayEnvRow")));
    QTRY_COMPARE(app->isDevGatewayEnv(), !before);
    QCOMPARE(runner.problems(), QStringList{});
}

// Two classes in this source file use Q_OBJECT, so the moc output is included at its end; without
// it their meta-object code would be missing at link time.
CORVANE_SCENARIO_MAIN(TestApplicationSettingsPages)
#include "tst_applicationsettingspages.moc"
