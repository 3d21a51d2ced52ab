// The pages that shape the tunnel, played in the window over the real
// settings, split-tunnelling and allowed-DNS adaptors: the connection menu,
// DNS servers, the kill switch and its DNS exceptions, and the site and
// application lists with their files.
#include "app/corvaneapplication.h"
#include "app/ui/serversuicontroller.h"
#include "app/ui/settingsuicontroller.h"
#include "core/secureqsettings.h"
#include "settings/secureappsettingsrepository.h"
#include "settingspagestest.h"
#include "tests/settings/serverentrysamples.h"
#include "tests/settings/settingstestsupport.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>

#include <sys/stat.h>

using namespace settingspages;
using corvane::route_mode_ns::VpnAllExceptSites;
using corvane::route_mode_ns::VpnOnlyForwardSites;

namespace {

// A WireGuard profile that routes only part of the traffic: the server
// splits on its own side.
const QString partialRoutesProfile =
        QStringLiteral("[Interface]\nPrivateKey = UGspGlsFPahuucHg5DyNV5DBAGNstlBuvt6jpvLy1VG=\n"
                       "Address = 10.8.1.2/32\nDNS = 1.1.1.1\n\n"
                       "[Peer]\nPublicKey = Mv6aNKa3QrlMmvhUy8y7lor9kd5YSg5Z9f3PU6FltHc=\n"
                       "Endpoint = 203.0.113.10:51820\nAllowedIPs = 10.0.0.0/8\n");

// What the desktop would be asked to open: a saved file's folder.
class FolderCatcher : public QObject
{
    Q_OBJECT
public:
    // Holds the URLs in the order they arrive; nothing is launched for them.
    QList<QUrl> opened;
public slots:
    // Called by its name through the URL handler set in initTestCase, so it has to stay a slot
    // named "open" that takes a single QUrl.
    void open(const QUrl &url) { opened << url; }
};

// Creates the file or truncates an existing one, and is true only if every byte was taken. Empty
// data also succeeds, as 0 bytes written equals size 0; the export tests use that to make an empty
// file for the dialog to pick. The file is closed when the local QFile goes out of scope.
bool writeFile(const QString &path, const QByteArray &data)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
}

// Gives an empty array both for an empty file and for one that cannot be opened. The callers parse
// the result as JSON and compare it with a filled list, so a failed read still fails the test.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Returns the permission bits alone: the mask drops the file type, so a regular file with st_mode
// 0100600 gives 0600. A failed stat gives -1, which no masked mode can equal.
int fileMode(const QString &path)
{
    struct stat info = {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? int(info.st_mode & 0777) : -1;
}

// Without a key each element is read as a string; with one, each element is read as an object and
// its value under that key is taken. An element of the wrong type adds an empty string instead of
// being skipped, so the result is as long as the array and a malformed entry shows in the
// comparison.
QStringList texts(const QJsonArray &array, const QString &key = QString())
{
    QStringList out;
    for (const QJsonValue &value : array)
        out << (key.isEmpty() ? value.toString() : value.toObject().value(key).toString());
    return out;
}

} // namespace

// Each test builds its own ScenarioRunner and prepares the stored settings before load(), so that
// the window starts from them. It then acts through the named controls and checks both what the
// page shows and what a SecureAppSettingsRepository over the same settings reads back. Only the
// temporary folder and the handler for "file" URLs are shared between tests.
class TestConnectionSettingsPages : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this once before the first test, and cleanupTestCase once after the last.
    void initTestCase();
    void cleanupTestCase();
    void menuAndCorvaneDns();
    void dnsPage();
    void dnsPageOfHostedServer();
    void dnsRefusedByTheStoreStays();
    // A slot whose name ends in _data fills the table for the test of the same name, which then
    // runs once for each row.
    void killSwitch_data();
    void killSwitch();
    void splitTunnelingOpening_data();
    void splitTunnelingOpening();
    void siteList();
    void siteFiles();
    void dnsExceptions();
    void appList();

private:
    // Looks at whatever page the stack view holds at this moment, so call it only after showsPage
    // has confirmed the change of page; earlier it could examine the page being left.
    static QStringList unnamedOnCurrentPage(ScenarioRunner &runner)
    {
        QQuickItem *stack = runner.findItem(QStringLiteral("pageStackView"));
        auto *page = stack ? stack->property("currentItem").value<QQuickItem *>() : nullptr;
        return ScenarioRunner::unnamedInteractiveItems(page);
    }
    // Finds the controller by its type among the children of the root object. findChild gives null
    // if there is none, and the callers use the result without a check, so call it after load().
    static SettingsUiController *settingsUi(ScenarioRunner &runner)
    {
        return runner.root()->findChild<SettingsUiController *>();
    }
    // A text control has two named items: the control itself and the input inside it, named with
    // "TextField" added, such as primaryDnsField and primaryDnsFieldTextField. The text is read
    // from the inner item, while error properties such as shownError are read from the outer one.
    static QQuickItem *field(ScenarioRunner &runner, const QString &name)
    {
        return runner.findItem(name + QStringLiteral("TextField"));
    }
    // Empties the field, then types into it as a user would.
    static bool retype(ScenarioRunner &runner, const QString &name, const QString &text)
    {
        // A missing input ends the helper with false, so the caller's QVERIFY reports it instead
        // of a null pointer being used.
        QQuickItem *input = field(runner, name);
        if (!input)
            return false;
        // The old text is removed through the property, not by key presses, so that the new text
        // does not join what the field held before.
        input->setProperty("text", QString());
        return runner.typeText(name + QStringLiteral("TextField"), text);
    }
    // Opens the menu behind a panel's "more" button and picks an item: "addSitePanel" leads to the
    // button "addSitePanelMoreButton". The steps are joined by &&, so a failed step stops the ones
    // after it. For an item that opens a file dialog, the answer must be given to the runner
    // before this call.
    bool openMenuItem(ScenarioRunner &runner, const QString &panel, const QString &menu,
                      const QString &item)
    {
        return dismissNotification(runner) && runner.click(panel + QStringLiteral("MoreButton")) &&
                chooseMenuItem(runner, menu, item);
    }

    // A name that cannot be written as a file: a folder's. (The window's
    // dialog takes only names that exist, so a missing folder will not do.)
    QString unwritablePath()
    {
        // Opening a folder for writing fails, which gives the export its error. More than one test
        // asks for this path; mkpath also succeeds when the folder is already there.
        const QString folder = m_dir.filePath(QStringLiteral("a folder.json"));
        QDir().mkpath(folder);
        return folder;
    }

    // Registered by address as the handler for "file" URLs, so it has to live until
    // cleanupTestCase removes the handler.
    FolderCatcher m_folders;
    // Deleted with its contents when the test object goes. Tests share it, so a file name used
    // twice refers to the same file.
    QTemporaryDir m_dir;
};

// Ends the registration made in initTestCase while m_folders still exists, so that no handler
// points at a destroyed object.
void TestConnectionSettingsPages::cleanupTestCase()
{
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
}

void TestConnectionSettingsPages::initTestCase()
{
    // An invalid folder would give empty paths later on, so the run stops here instead of failing
    // in the file tests.
    QVERIFY(m_dir.isValid());
    // A successful save opens the file's folder; here nothing is launched.
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &m_folders, "open");
}

// The menu's rows lead to their pages; the CorvaneDNS switch writes only a
// real change.
void TestConnectionSettingsPages::menuAndCorvaneDns()
{
    // The server is stored before load() because the window picks its first page from the store:
    // with a server it opens on the home page, without one on the setup start page.
    ScenarioRunner runner(QStringLiteral("connection-menu"));
    storeServer(runner, serversamples::selfHostedAdmin(QStringLiteral("Own")));
    QVERIFY(runner.load());
    QVERIFY(showsPage(runner, PageLoader::PageHome));
    QVERIFY(runner.click(QStringLiteral("settingsTabButton")));
    QVERIFY(showsPage(runner, PageLoader::PageSettings));
    QVERIFY2(unnamedOnCurrentPage(runner).isEmpty(),
             qPrintable(unnamedOnCurrentPage(runner).join('\n')));
    QVERIFY(runner.click(QStringLiteral("settingsConnectionRow")));
    QVERIFY(showsPage(runner, PageLoader::PageSettingsConnection));
    QVERIFY2(unnamedOnCurrentPage(runner).isEmpty(),
             qPrintable(unnamedOnCurrentPage(runner).join('\n')));

    // A second view of the settings the window uses. The test reads through it what the page
    // wrote, and changes values without the page taking part.
    SecureAppSettingsRepository app(runner.settings());
    // The spy exists before the first click, so its count covers every toggle made from here on.
    QSignalSpy toggled(settingsUi(runner), &SettingsUiController::corvaneDnsToggled);
    QQuickItem *corvaneDns = runner.findItem(QStringLiteral("corvaneDnsRowSwitch"));
    QVERIFY(corvaneDns);
    // The test has stored no value for this switch, so it is expected to start on.
    QVERIFY(corvaneDns->property("checked").toBool());
    QVERIFY(runner.click(QStringLiteral("corvaneDnsRow")));
    QTRY_COMPARE(toggled.size(), 1);
    QVERIFY(!app.useCorvaneDns());
    // Changed behind the page: the switch catches up with the stored value
    // and writes nothing.
    app.setUseCorvaneDns(true);
    // The switch is off after the first click while the store says on again. This click turns the
    // switch on, which is already the stored value, so there is nothing to write and the count
    // stays at 1.
    QVERIFY(runner.click(QStringLiteral("corvaneDnsRow")));
    QTRY_VERIFY(corvaneDns->property("checked").toBool());
    QCOMPARE(toggled.size(), 1);

    // Each row of the menu with the page it has to open.
    const QList<std::pair<QString, PageLoader::PageEnum>> rows{
        { QStringLiteral("dnsServersRow"), PageLoader::PageSettingsDns },
        { QStringLiteral("splitTunnelingRow"), PageLoader::PageSettingsSplitTunneling },
        { QStringLiteral("killSwitchRow"), PageLoader::PageSettingsKillSwitch },
    };
    for (const auto &[row, page] : rows) {
        QVERIFY2(runner.click(row), qPrintable(row));
        QVERIFY(showsPage(runner, page));
        QVERIFY2(unnamedOnCurrentPage(runner).isEmpty(),
                 qPrintable(unnamedOnCurrentPage(runner).join('\n')));
        // The page is closed by the signal, not by its back button. The menu must be showing again
        // before the next round can click its row.
        emit pages(runner)->closePage();
        QVERIFY(showsPage(runner, PageLoader::PageSettingsConnection));
    }
    QVERIFY(ScenarioRunner::looksDrawn(runner.shot(QStringLiteral("connection menu"))));
    QCOMPARE(runner.problems(), QStringList{});
}

// Save writes only what changed; a field that holds no IPv4 or IPv6 address
// (the one DNS check), or an empty primary, keeps Save disabled and says why
// under the field; "Restore default" writes the settings store's own default
// pair.
void TestConnectionSettingsPages::dnsPage()
{
    ScenarioRunner runner(QStringLiteral("dns"));
    storeServer(runner, serversamples::selfHostedAdmin(QStringLiteral("Own")));
    SecureAppSettingsRepository app(runner.settings());
    // Both addresses differ from everything typed below, so a field or a stored value that did not
    // change can be told from one that did.
    app.setPrimaryDns(QStringLiteral("9.9.9.9"));
    app.setSecondaryDns(QStringLiteral("149.112.112.112"));
    QVERIFY(runner.load());
    Messages messages(runner);
    openPage(runner, PageLoader::PageSettingsDns);
    QVERIFY(showsPage(runner, PageLoader::PageSettingsDns));
    QVERIFY2(unnamedOnCurrentPage(runner).isEmpty(),
             qPrintable(unnamedOnCurrentPage(runner).join('\n')));
    // The page may still be filling its fields, so the first is waited for. The second is compared
    // at once, as both are expected to be filled together.
    QTRY_COMPARE(field(runner, "primaryDnsField")->property("text").toString(),
                 QStringLiteral("9.9.9.9"));
    QCOMPARE(field(runner, "secondaryDnsField")->property("text").toString(),
             QStringLiteral("149.112.112.112"));

    // The one text expected under the field for every refused input in the table below.
    const QString refusal = QStringLiteral(
            "Enter an IPv4 or IPv6 address, such as 1.1.1.1 or 2606:4700:4700::1111");
    QQuickItem *save = runner.findItem(QStringLiteral("saveDnsButton"));
    // Refused are a bare number, an address with a letter after it and an address followed by
    // other text; accepted are one IPv6 and one IPv4 address. The last entry has to be an
    // acceptable one, because it stays in the field and is what Save writes afterwards.
    const QList<std::pair<QString, bool>> typed{
        { QStringLiteral("300"), false },         { QStringLiteral("1.2.3.4x"), false },
        { QStringLiteral("1.1.1.1; rm"), false }, { QStringLiteral("2606:4700:4700::1111"), true },
        { QStringLiteral("8.8.4.4"), true },
    };
    // The entries run in order on the same field, so Save is seen to go back to enabled after the
    // refused entries.
    for (const auto &[keys, acceptable] : typed) {
        QVERIFY(retype(runner, QStringLiteral("secondaryDnsField"), keys));
        QQuickItem *secondary = runner.findItem(QStringLiteral("secondaryDnsField"));
        QCOMPARE(field(runner, "secondaryDnsField")->property("text").toString(), keys);
        // Only the secondary field changes in this loop and the primary stays valid, so the state
        // of Save follows the typed entry alone.
        QTRY_COMPARE(save->isEnabled(), acceptable);
        QCOMPARE(secondary->property("shownError").toString(), acceptable ? QString() : refusal);
    }

    // The spies start after the typing, so they count what the click on Save writes and nothing
    // earlier.
    QSignalSpy primaryWrites(settingsUi(runner), &SettingsUiController::primaryDnsChanged);
    QSignalSpy secondaryWrites(settingsUi(runner), &SettingsUiController::secondaryDnsChanged);
    QVERIFY(runner.click(QStringLiteral("saveDnsButton")));
    QTRY_COMPARE(messages.notifications(), QStringList{ QStringLiteral("Settings saved") });
    QCOMPARE(primaryWrites.size(), 0);
    QCOMPARE(secondaryWrites.size(), 1);
    QCOMPARE(app.primaryDns(), QStringLiteral("9.9.9.9"));
    QCOMPARE(app.secondaryDns(), QStringLiteral("8.8.4.4"));

    // An empty primary keeps Save disabled with the field's own reason.
    messages.clear();
    // A valid new secondary gives Save something to write. The empty primary is then the only
    // thing that can hold it back.
    QVERIFY(retype(runner, QStringLiteral("secondaryDnsField"), QStringLiteral("8.8.8.8")));
    field(runner, "primaryDnsField")->setProperty("text", QString());
    QTRY_VERIFY(!save->isEnabled());
    // Read from the outer control, as the reason belongs to the field and not to the input inside
    // it.
    QCOMPARE(runner.findItem(QStringLiteral("primaryDnsField"))->property("problem").toString(),
             QStringLiteral("The field can't be empty"));
    // The click only has to be delivered; that the disabled button ignored it is shown by the
    // counts and stored values below.
    QVERIFY(runner.click(QStringLiteral("saveDnsButton")));
    // The total of 1 is the secondary write from the first Save; a write by this click would make
    // it 2.
    QCOMPARE(primaryWrites.size() + secondaryWrites.size(), 1);
    QCOMPARE(app.secondaryDns(), QStringLiteral("8.8.4.4"));
    QCOMPARE(messages.notifications(), QStringList{});

    // Cancel leaves everything; Continue writes the defaults.
    QVERIFY(runner.click(QStringLiteral("restoreDefaultDnsButton")));
    // The last argument is the answer: false is Cancel, true is Continue.
    QVERIFY(answerQuestion(runner, QStringLiteral("Restore default DNS settings?"), false));
    QCOMPARE(app.primaryDns(), QStringLiteral("9.9.9.9"));
    QVERIFY(runner.click(QStringLiteral("restoreDefaultDnsButton")));
    QVERIFY(answerQuestion(runner, QStringLiteral("Restore default DNS settings?"), true));
    // The messages were cleared before the disabled Save was clicked, so this single entry also
    // shows that neither that click nor the cancelled question reported anything.
    QTRY_COMPARE(messages.notifications(),
                 QStringList{ QStringLiteral("Settings have been reset") });
    // Both values are kept before the settings are cleared, as the store is then asked again for
    // its defaults. This way the test needs no copy of the default addresses.
    const QString primary = app.primaryDns();
    const QString secondary = app.secondaryDns();
    QCOMPARE(field(runner, "primaryDnsField")->property("text").toString(), primary);
    QCOMPARE(field(runner, "secondaryDnsField")->property("text").toString(), secondary);
    // The store's defaults are what it answers for keys it does not hold.
    runner.settings()->clearSettings();
    // With the keys gone the store answers with its defaults, so equality means that the button
    // wrote exactly that pair.
    QCOMPARE(primary, app.primaryDns());
    QCOMPARE(secondary, app.secondaryDns());
    // If the two defaults were equal, writing them the wrong way round would pass the comparisons
    // above.
    QVERIFY(primary != secondary);
    QCOMPARE(runner.problems(), QStringList{});
}

// Servers the store refuses: the window says so instead of "saved", and the
// fields show the stored servers again.
void TestConnectionSettingsPages::dnsRefusedByTheStoreStays()
{
    // The server and the first DNS pair are stored while writes still work; the refusal starts
    // only once the page is filled and edited.
    ScenarioRunner runner(QStringLiteral("dns-refused"));
    storeServer(runner, serversamples::selfHostedAdmin(QStringLiteral("Own")));
    SecureAppSettingsRepository app(runner.settings());
    app.setPrimaryDns(QStringLiteral("9.9.9.9"));
    app.setSecondaryDns(QStringLiteral("149.112.112.112"));
    QVERIFY(runner.load());
    Messages messages(runner);
    openPage(runner, PageLoader::PageSettingsDns);
    QVERIFY(showsPage(runner, PageLoader::PageSettingsDns));
    QTRY_COMPARE(field(runner, "primaryDnsField")->property("text").toString(),
                 QStringLiteral("9.9.9.9"));
    // Both fields are changed to valid addresses, so Save has two values to write and both can be
    // seen to go back.
    QVERIFY(retype(runner, QStringLiteral("primaryDnsField"), QStringLiteral("1.1.1.1")));
    QVERIFY(retype(runner, QStringLiteral("secondaryDnsField"), QStringLiteral("8.8.4.4")));
    QQuickItem *save = runner.findItem(QStringLiteral("saveDnsButton"));
    // Save must be enabled before the store starts to refuse; otherwise the click would do nothing
    // and the refusal would not be tested.
    QTRY_VERIFY(save->isEnabled());

    // Placed after all the writes the test itself needs. The result is kept in a local variable so
    // that it lives to the end of the test, and as it is declared after the runner it is destroyed
    // before the runner's settings are.
    const auto restore = settingstest::refuseWrites(runner.settings());
    QVERIFY(runner.click(QStringLiteral("saveDnsButton")));
    // One message is expected although both addresses were changed, so a refused save is reported
    // once and not once per field.
    QTRY_COMPARE(messages.errorTexts(),
                 QStringList{ "The setting could not be saved; it stays as it was." });
    QCOMPARE(messages.notifications(), QStringList{});
    QCOMPARE(field(runner, "primaryDnsField")->property("text").toString(),
             QStringLiteral("9.9.9.9"));
    QCOMPARE(field(runner, "secondaryDnsField")->property("text").toString(),
             QStringLiteral("149.112.112.112"));
    // The store is read as well as the fields, since a field could show the old address while the
    // new one had been written.
    QCOMPARE(app.primaryDns(), QStringLiteral("9.9.9.9"));
    QCOMPARE(app.secondaryDns(), QStringLiteral("149.112.112.112"));
}

// A hosted-service default server brings its own resolvers: the page says so
// and takes no edit.
void TestConnectionSettingsPages::dnsPageOfHostedServer()
{
    ScenarioRunner runner(QStringLiteral("dns-hosted"));
    storeServer(
            runner,
            serversamples::gateway(QStringLiteral("corvane-premium"), QStringLiteral("Hosted")));
    QVERIFY(runner.load());
    // Listening starts before the page opens, because the notification comes with the opening.
    Messages messages(runner);
    openPage(runner, PageLoader::PageSettingsDns);
    QVERIFY(showsPage(runner, PageLoader::PageSettingsDns));
    QTRY_COMPARE(messages.notifications(),
                 QStringList{ QStringLiteral("Default server does not support custom DNS") });
    // The restore button is locked too, not only the fields and Save, so the defaults cannot be
    // written for such a server either.
    for (const char *name :
         { "primaryDnsField", "secondaryDnsField", "restoreDefaultDnsButton", "saveDnsButton" })
        QVERIFY2(!runner.findItem(QLatin1String(name))->isEnabled(), name);
    QSignalSpy writes(settingsUi(runner), &SettingsUiController::primaryDnsChanged);
    // The result of the click is ignored because the button is disabled; what counts is that the
    // spy sees no write.
    runner.click(QStringLiteral("saveDnsButton"));
    // There is no signal to wait for when nothing should happen, so a short fixed wait gives a
    // late write time to show.
    QTest::qWait(50);
    QCOMPARE(writes.size(), 0);
    QCOMPARE(runner.problems(), QStringList{});
}

void TestConnectionSettingsPages::killSwitch_data()
{
    // The state travels through the table as an int and is turned back into Vpn::ConnectionState
    // in the test.
    QTest::addColumn<int>("state");
    QTest::addColumn<bool>("editable");
    QTest::newRow("no tunnel") << int(Vpn::Disconnected) << true;
    QTest::newRow("preparing") << int(Vpn::Preparing) << false;
    QTest::newRow("connecting") << int(Vpn::Connecting) << false;
    QTest::newRow("connected") << int(Vpn::Connected) << false;
}

// The switch is locked while a tunnel is up or being set up; a toggle that
// slips through (a key press as the tunnel comes up) is put back.
void TestConnectionSettingsPages::killSwitch()
{
    QFETCH(int, state);
    QFETCH(bool, editable);

    // The state number is part of the name, so each row of the table has a runner name of its own.
    ScenarioRunner runner(QStringLiteral("killswitch-%1").arg(state));
    storeServer(runner, serversamples::selfHostedAdmin(QStringLiteral("Own")));
    SecureAppSettingsRepository app(runner.settings());
    // Starting from off makes every change visible: the unlocked switch has to turn it on, and in
    // the locked rows any true value would be a write that slipped through.
    app.setKillSwitchEnabled(false);
    QVERIFY(runner.load());
    Messages messages(runner);
    // Set before the page opens, so these rows test a page that finds the tunnel already there.
    // The change under an open page is tested further down.
    setTunnelState(runner, Vpn::ConnectionState(state));
    openPage(runner, PageLoader::PageSettingsKillSwitch);
    QVERIFY(showsPage(runner, PageLoader::PageSettingsKillSwitch));
    QVERIFY2(unnamedOnCurrentPage(runner).isEmpty(),
             qPrintable(unnamedOnCurrentPage(runner).join('\n')));

    // The row and the switch inside it are separate items: the row is what gets locked, while the
    // switch holds the checked state.
    QQuickItem *row = runner.findItem(QStringLiteral("killSwitchSwitchRow"));
    QQuickItem *toggle = runner.findItem(QStringLiteral("killSwitchSwitchRowSwitch"));
    QQuickItem *soft = runner.findItem(QStringLiteral("softKillSwitchRow"));
    QVERIFY(row && toggle && soft);
    QCOMPARE(row->isEnabled(), editable);
    // Holds for every row of the table: without a tunnel the kill switch is still off, and in the
    // other rows the tunnel locks the page.
    QVERIFY(!soft->isEnabled());

    // The result is not checked, because the row is disabled in three of the four data rows and
    // the click is then meant to have no effect.
    runner.click(QStringLiteral("killSwitchSwitchRow"));
    if (editable) {
        QTRY_VERIFY(app.isKillSwitchEnabled());
        QTRY_VERIFY(soft->isEnabled());
        // With the kill switch on, the soft mode is expected to be the selected one, though the
        // test never chose a mode.
        QVERIFY(soft->property("checked").toBool());
        // A tunnel coming up locks the open page.
        setTunnelState(runner, Vpn::Connecting);
        // Both rows lock while the kill switch keeps its stored value: the lock stops changes and
        // does not turn the setting off.
        QTRY_VERIFY(!row->isEnabled());
        QVERIFY(!soft->isEnabled());
        QVERIFY(app.isKillSwitchEnabled());
    } else {
        // Gives a write caused by the click time to arrive before the test says that there was
        // none.
        QTest::qWait(50);
        QVERIFY(!app.isKillSwitchEnabled());
        QVERIFY(!toggle->property("checked").toBool());
        // As a key press would toggle it.
        QVERIFY(QMetaObject::invokeMethod(toggle, "toggle"));
        // Calling toggle() from code changes the checked state, but the toggled signal belongs to
        // a user's own action, so it is emitted by hand to make the page react. Both calls go to
        // the switch itself and so pass by the disabled row.
        QVERIFY(QMetaObject::invokeMethod(toggle, "toggled"));
        QTRY_COMPARE(
                messages.notifications(),
                QStringList{ QStringLiteral(
                        "KillSwitch settings cannot be changed during an active connection") });
        // Both sides are checked: the store never took the new value, and the switch went back to
        // off to match it.
        QVERIFY(!app.isKillSwitchEnabled());
        QVERIFY(!toggle->property("checked").toBool());
    }
    QCOMPARE(runner.problems(), QStringList{});
}

void TestConnectionSettingsPages::splitTunnelingOpening_data()
{
    // An empty notification has a second meaning in this table: the page is then expected to open
    // with its controls enabled.
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("state");
    QTest::addColumn<bool>("serverSplits");
    QTest::addColumn<QString>("notification");

    const int sites = PageLoader::PageSettingsSplitTunneling;
    const int apps = PageLoader::PageSettingsAppSplitTunneling;
    const QString connected =
            QStringLiteral("Cannot change split tunneling settings during active connection");
    const QString serverSide =
            QStringLiteral("Default server does not support split tunneling function");
    QTest::newRow("sites, no tunnel") << sites << int(Vpn::Disconnected) << false << QString();
    QTest::newRow("sites, preparing") << sites << int(Vpn::Preparing) << false << connected;
    QTest::newRow("sites, connected") << sites << int(Vpn::Connected) << false << connected;
    QTest::newRow("sites, server splits") << sites << int(Vpn::Disconnected) << true << serverSide;
    // With both reasons present the tunnel's message is the one shown, and only that one.
    QTest::newRow("sites, connected and server splits")
            << sites << int(Vpn::Connected) << true << connected;
    QTest::newRow("apps, connecting") << apps << int(Vpn::Connecting) << false << connected;
    // Unlike the site page, the application page stays editable when the server splits traffic
    // itself, so no notification is expected.
    QTest::newRow("apps, server splits") << apps << int(Vpn::Disconnected) << true << QString();
}

// Both list pages open disabled, with their notification, under a tunnel
// that is up or being set up; the site page also for a server that splits
// on its own side. The way back stays open.
void TestConnectionSettingsPages::splitTunnelingOpening()
{
    QFETCH(int, page);
    QFETCH(int, state);
    QFETCH(bool, serverSplits);
    QFETCH(QString, notification);

    ScenarioRunner runner(QStringLiteral("split-opening-%1").arg(QTest::currentDataTag()));
    storeServer(runner, serversamples::selfHostedAdmin(QStringLiteral("Own")));
    QVERIFY(runner.load());
    // An imported server becomes the default one.
    if (serverSplits)
        runner.root()->importConfigFromData(partialRoutesProfile);
    QCOMPARE(runner.root()
                     ->findChild<ServersUiController *>()
                     ->isDefaultServerDefaultContainerHasSplitTunneling(),
             serverSplits);
    // Created after the import, so that anything the import reports is not counted among the
    // page's notifications, and before the page opens, so that those are caught.
    Messages messages(runner);
    setTunnelState(runner, Vpn::ConnectionState(state));
    openPage(runner, PageLoader::PageEnum(page));
    QVERIFY(showsPage(runner, PageLoader::PageEnum(page)));
    QVERIFY2(unnamedOnCurrentPage(runner).isEmpty(),
             qPrintable(unnamedOnCurrentPage(runner).join('\n')));

    const bool sites = page == PageLoader::PageSettingsSplitTunneling;
    const QString prefix = sites ? QString() : QStringLiteral("app");
    // The controls that have to be locked together with the page; the back button is left out on
    // purpose and checked on its own.
    const QStringList editables = sites
            ? QStringList{ "splitTunnelingSwitchRow", "routeModeSelector", "sitesList",
                           "addSitePanel" }
            : QStringList{ "appSplitTunnelingSwitchRow", "appsList", "appSplitTunnelingPanel" };
    // The whole list is compared, so a second message fails the row in which both reasons apply.
    QTRY_COMPARE(messages.notifications(),
                 notification.isEmpty() ? QStringList{} : QStringList{ notification });
    // One expression covers both outcomes: enabled when no notification is expected, disabled when
    // one is.
    for (const QString &name : editables)
        QVERIFY2(runner.findItem(name)->isEnabled() == notification.isEmpty(), qPrintable(name));
    const QString back = sites ? QStringLiteral("splitTunnelingBackButton")
                               : QStringLiteral("appSplitTunnelingBackButton");
    // The clickable part is an inner item with "Button" added, which gives
    // splitTunnelingBackButtonButton for the site page.
    QVERIFY(runner.findItem(back)->isEnabled());
    QVERIFY(runner.click(back + QStringLiteral("Button")));
    // It is enough that the page was left; which page shows next is not checked.
    QTRY_VERIFY(currentPage(runner) != pagePath(PageLoader::PageEnum(page)));
    QCOMPARE(runner.problems(), QStringList{});
}

// Sites are added through the panel into the chosen mode's list, filtered by
// the typed text taken literally, removed by the row a filtered list shows,
// and cleared.
void TestConnectionSettingsPages::siteList()
{
    ScenarioRunner runner(QStringLiteral("sites"));
    storeServer(runner, serversamples::selfHostedAdmin(QStringLiteral("Own")));
    SecureAppSettingsRepository app(runner.settings());
    // The page has to open on this mode's list, so the first check sees direct.example and not the
    // three sites of the other list.
    app.setRouteMode(VpnAllExceptSites);
    // The names are chosen for the filter: examplexcom.net would match "example.com" if the dot
    // stood for any character. Each site also has an address of its own, so a match by address can
    // be told from a match by name.
    app.setVpnSites(VpnOnlyForwardSites,
                    QVariantMap{ { "example.com", QStringList{ "192.0.2.1" } },
                                 { "examplexcom.net", QStringList{ "192.0.2.2" } },
                                 { "docs.example.org", QStringList{ "198.51.100.7" } } });
    app.setVpnSites(VpnAllExceptSites,
                    QVariantMap{ { "direct.example", QStringList{ "192.0.2.9" } } });
    QVERIFY(runner.load());
    Messages messages(runner);
    openPage(runner, PageLoader::PageSettingsSplitTunneling);
    QVERIFY(showsPage(runner, PageLoader::PageSettingsSplitTunneling));
    // This is the filtered model behind the list, so its row numbers are those the user sees and
    // can differ from the rows of the full list.
    QAbstractItemModel *rows = model(runner, QStringLiteral("sitesProxy"));
    QVERIFY(rows);
    QTRY_COMPARE(column(rows, "url"), QStringList{ "direct.example" });

    // "Via VPN" shows and edits the other list.
    QVERIFY(runner.click(QStringLiteral("routeModeSelectorSegment0")));
    // Choosing a segment changes the stored mode as well as the list on screen.
    QTRY_COMPARE(app.routeMode(), VpnOnlyForwardSites);
    QTRY_COMPARE(rows->rowCount(), 3);
    QVERIFY(runner.click(QStringLiteral("splitTunnelingSwitchRow")));
    QTRY_VERIFY(app.isSitesSplitTunnelingEnabled());

    // The same field adds a site and filters the list: the text is taken as a new site once Return
    // is pressed.
    QVERIFY(runner.typeText(QStringLiteral("addSitePanelFieldTextField"),
                            QStringLiteral("198.51.100.0/24")));
    runner.pressKey(Qt::Key_Return);
    QTRY_COMPARE(messages.notifications(),
                 QStringList{ QStringLiteral("New site added: 198.51.100.0/24") });
    QVERIFY(app.vpnSites(VpnOnlyForwardSites).contains(QStringLiteral("198.51.100.0/24")));
    // The field must be empty after the addition; text left in it would go on filtering, and the
    // four rows expected below would not all show.
    QCOMPARE(field(runner, "addSitePanelField")->property("text").toString(), QString());
    QTRY_COMPARE(rows->rowCount(), 4);
    QVERIFY(runner.shot(QStringLiteral("sites")).width() > 0);

    // The typed text is matched as it stands, in either case, against the
    // site and its addresses.
    const QList<std::pair<QString, QStringList>> filters{
        { QStringLiteral("EXAMPLE.COM"), { "example.com" } },
        { QStringLiteral("e.c"), { "example.com" } },
        { QStringLiteral("198.51"), { "198.51.100.0/24", "docs.example.org" } },
        { QStringLiteral("192.0.2.2"), { "examplexcom.net" } },
        { QStringLiteral("("), {} },
    };
    // "e.c" is found in example.com but not in examplexcom.net, which has an "x" where the dot is.
    // "198.51" finds one site by its name and docs.example.org by its address 198.51.100.7. A lone
    // "(" would be a broken regular expression; here it simply matches nothing.
    for (const auto &[text, expected] : filters) {
        field(runner, "addSitePanelField")->setProperty("text", text);
        // Read straight after the text is set, so the filter has to take effect at once.
        QStringList shown = column(rows, "url");
        QStringList wanted = expected;
        // Both lists are sorted because this check is about which sites remain, not their order.
        shown.sort();
        wanted.sort();
        QVERIFY2(shown == wanted, qPrintable(text + ": " + shown.join(' ')));
    }

    // The trash of the one row shown removes that site, not the first of
    // the whole list.
    field(runner, "addSitePanelField")->setProperty("text", QStringLiteral("DOCS"));
    // The upper-case text leaves docs.example.org as the only row, so the button of row 0 belongs
    // to it whatever its place in the full list.
    QTRY_COMPARE(rows->rowCount(), 1);
    QVERIFY(runner.click(QStringLiteral("siteRemoveButton0")));
    QVERIFY(answerQuestion(runner, QStringLiteral("Remove docs.example.org?"), true));
    QTRY_VERIFY(!app.vpnSites(VpnOnlyForwardSites).contains(QStringLiteral("docs.example.org")));
    // Four sites less the removed one; the removal took nothing else with it.
    QCOMPARE(app.vpnSites(VpnOnlyForwardSites).size(), 3);
    QVERIFY(messages.notifications().contains(QStringLiteral("Site removed: docs.example.org")));
    field(runner, "addSitePanelField")->setProperty("text", QString());
    // With the filter lifted the three others come back, so they had only been hidden.
    QTRY_COMPARE(rows->rowCount(), 3);

    QVERIFY(openMenuItem(runner, QStringLiteral("addSitePanel"), QStringLiteral("sitesMenu"),
                         QStringLiteral("clearSitesItem")));
    QVERIFY(answerQuestion(runner, QStringLiteral("Clear site list?"), true));
    QTRY_COMPARE(rows->rowCount(), 0);
    QVERIFY(app.vpnSites(VpnOnlyForwardSites).isEmpty());
    // Clearing works on the shown mode's list only: direct.example in the other list is still
    // there.
    QCOMPARE(app.vpnSites(VpnAllExceptSites).size(), 1);
    QVERIFY(messages.notifications().contains(QStringLiteral("Site list cleared!")));
    QCOMPARE(messages.errorTexts(), QStringList{});
    QCOMPARE(runner.problems(), QStringList{});
}

// Site files are read into the list (added or replacing) and written from
// it; a file that cannot be written or read shows the adaptor's error.
void TestConnectionSettingsPages::siteFiles()
{
    ScenarioRunner runner(QStringLiteral("site-files"));
    storeServer(runner, serversamples::selfHostedAdmin(QStringLiteral("Own")));
    SecureAppSettingsRepository app(runner.settings());
    // The page opens on the mode whose list is filled here, so the imports and exports below work
    // on that list.
    app.setRouteMode(VpnOnlyForwardSites);
    app.setVpnSites(VpnOnlyForwardSites, QVariantMap{ { "192.0.2.1", QStringList{} } });
    QVERIFY(runner.load());
    Messages messages(runner);
    openPage(runner, PageLoader::PageSettingsSplitTunneling);
    QVERIFY(showsPage(runner, PageLoader::PageSettingsSplitTunneling));
    QAbstractItemModel *rows = model(runner, QStringLiteral("sitesProxy"));
    QVERIFY(rows);

    const QString added = m_dir.filePath(QStringLiteral("added.json"));
    // The two entries give their addresses in different forms, an "ips" array and an "ip" string,
    // and the import has to accept both.
    QVERIFY(writeFile(
            added,
            R"([{"hostname":"203.0.113.0/24","ips":[]},{"hostname":"192.0.2.60","ip":""}])"));
    // The answer is set before the menu item is chosen, because the item opens the dialog.
    runner.answerFileDialog(added);
    QVERIFY(openMenuItem(runner, QStringLiteral("addSitePanel"), QStringLiteral("sitesMenu"),
                         QStringLiteral("importSitesAddItem")));
    QTRY_COMPARE(messages.notifications(), QStringList{ QStringLiteral("Import completed") });
    // The two imported sites join the one already stored: 1 + 2 = 3.
    QTRY_COMPARE(rows->rowCount(), 3);

    const QString saved = m_dir.filePath(QStringLiteral("saved sites.json"));
    // The target is created empty first, since the dialog takes only names that exist. The export
    // then has to overwrite it.
    QVERIFY(writeFile(saved, QByteArray()));
    runner.answerFileDialog(saved);
    QVERIFY(openMenuItem(runner, QStringLiteral("addSitePanel"), QStringLiteral("sitesMenu"),
                         QStringLiteral("exportSitesItem")));
    // The messages are not cleared in this test, so the counts add up: one notification from the
    // import and now one from the export.
    QTRY_COMPARE(messages.notifications().size(), 2);
    QCOMPARE(messages.notifications().last(), QStringLiteral("Export completed"));
    QStringList written = texts(QJsonDocument::fromJson(readFile(saved)).array(), "hostname");
    // Sorted because the order in which the sites are written is not part of what is checked.
    written.sort();
    QCOMPARE(written, (QStringList{ "192.0.2.1", "192.0.2.60", "203.0.113.0/24" }));
    // The file existed before and writeFile asks for no mode of its own, so the owner-only mode
    // has to come from the export.
    QCOMPARE(fileMode(saved), 0600);

    const QString unwritable = unwritablePath();
    runner.answerFileDialog(unwritable);
    QVERIFY(openMenuItem(runner, QStringLiteral("addSitePanel"), QStringLiteral("sitesMenu"),
                         QStringLiteral("exportSitesItem")));
    QTRY_COMPARE(messages.errorTexts(),
                 QStringList{ QStringLiteral("Can't save file: ") + unwritable });
    // Still two, so the failed export did not also report that it was completed.
    QCOMPARE(messages.notifications().size(), 2);

    const QString replacing = m_dir.filePath(QStringLiteral("replacing.json"));
    QVERIFY(writeFile(replacing, R"([{"hostname":"198.51.100.0/24","ips":[]}])"));
    runner.answerFileDialog(replacing);
    QVERIFY(openMenuItem(runner, QStringLiteral("addSitePanel"), QStringLiteral("sitesMenu"),
                         QStringLiteral("importSitesReplaceItem")));
    // All three earlier sites are gone, where the adding import kept them.
    QTRY_COMPARE(column(rows, "url"), QStringList{ "198.51.100.0/24" });

    // The JSON breaks off after the key, so it cannot be parsed. The import must fail without
    // touching the list.
    const QString broken = m_dir.filePath(QStringLiteral("broken.json"));
    QVERIFY(writeFile(broken, "{\"hostname\":"));
    runner.answerFileDialog(broken);
    QVERIFY(openMenuItem(runner, QStringLiteral("addSitePanel"), QStringLiteral("sitesMenu"),
                         QStringLiteral("importSitesAddItem")));
    QTRY_COMPARE(messages.errorTexts().size(), 2);
    // Only the start is compared, as the message may go on with details of the parse error.
    QVERIFY2(messages.errorTexts().last().startsWith(QStringLiteral("Failed to parse JSON data")),
             qPrintable(messages.errorTexts().last()));
    QCOMPARE(column(rows, "url"), QStringList{ "198.51.100.0/24" });

    // A cancelled dialog does nothing at all.
    runner.cancelFileDialog();
    QVERIFY(openMenuItem(runner, QStringLiteral("addSitePanel"), QStringLiteral("sitesMenu"),
                         QStringLiteral("exportSitesItem")));
    // A cancelled dialog sends nothing to wait for, so a fixed wait lets any late message arrive
    // before the count.
    QTest::qWait(100);
    // Two errors, from the folder and from the broken file, and three notifications, from the
    // adding import, the export and the replacing import, make 5. Any message after the cancelled
    // dialog would raise it.
    QCOMPARE(messages.errorTexts().size() + messages.notifications().size(), 5);
    QCOMPARE(runner.problems(), QStringList{});
}

// The kill switch's DNS exceptions: added through the panel with the
// adaptor's checks, imported, exported, removed by the filtered row.
void TestConnectionSettingsPages::dnsExceptions()
{
    ScenarioRunner runner(QStringLiteral("dns-exceptions"));
    storeServer(runner, serversamples::selfHostedAdmin(QStringLiteral("Own")));
    SecureAppSettingsRepository app(runner.settings());
    QVERIFY(runner.load());
    Messages messages(runner);
    openPage(runner, PageLoader::PageSettingsKillSwitch);
    QVERIFY(showsPage(runner, PageLoader::PageSettingsKillSwitch));
    // The page is reached through its row on the kill switch page, so that link is tested too.
    QVERIFY(runner.click(QStringLiteral("dnsExceptionsRow")));
    QVERIFY(showsPage(runner, PageLoader::PageSettingsKillSwitchExceptions));
    QVERIFY2(unnamedOnCurrentPage(runner).isEmpty(),
             qPrintable(unnamedOnCurrentPage(runner).join('\n')));
    QAbstractItemModel *rows = model(runner, QStringLiteral("dnsExceptionsProxy"));
    QVERIFY(rows);

    // A valid address, one whose last part 300 is above 255, and the first address again: one is
    // added, one is refused as invalid and one as a duplicate.
    for (const QString &typed :
         { QStringLiteral("10.0.0.1"), QStringLiteral("10.0.0.300"), QStringLiteral("10.0.0.1") }) {
        // Each round may leave a message on screen, so it is dismissed before the next address is
        // typed and added.
        QVERIFY(dismissNotification(runner));
        QVERIFY(runner.typeText(QStringLiteral("dnsExceptionsPanelFieldTextField"), typed));
        QVERIFY(runner.click(QStringLiteral("dnsExceptionsPanelFieldButton")));
    }
    // Waiting for the second error means waiting for the last of the three entries, so the
    // notification can be compared right after it.
    QTRY_COMPARE(messages.errorTexts().size(), 2);
    QCOMPARE(messages.notifications(),
             QStringList{ QStringLiteral("New DNS server added: 10.0.0.1") });
    // The order matters: the invalid address was typed before the duplicate.
    QCOMPARE(messages.errorTexts(),
             (QStringList{ QStringLiteral("The address does not look like a valid IP address"),
                           QStringLiteral("DNS server already exists: 10.0.0.1") }));

    messages.clear();
    const QString imported = m_dir.filePath(QStringLiteral("exceptions.json"));
    // The middle entry is no address. It is left out, yet the other two are imported and the
    // import counts as completed.
    QVERIFY(writeFile(imported, R"(["192.0.2.53", "not an address", "198.51.100.53"])"));
    runner.answerFileDialog(imported);
    QVERIFY(openMenuItem(runner, QStringLiteral("dnsExceptionsPanel"),
                         QStringLiteral("dnsExceptionsMenu"),
                         QStringLiteral("importAddressesAddItem")));
    QTRY_COMPARE(messages.notifications(), QStringList{ QStringLiteral("Import completed") });
    QTRY_COMPARE(column(rows, "ip"), (QStringList{ "10.0.0.1", "192.0.2.53", "198.51.100.53" }));

    field(runner, "dnsExceptionsPanelField")->setProperty("text", QStringLiteral(".53"));
    QTRY_COMPARE(rows->rowCount(), 2);
    // Button 1 is the second row of the filtered list but the third address of the full one. Using
    // the filtered number on the full list would delete 192.0.2.53.
    QVERIFY(runner.click(QStringLiteral("dnsExceptionRemoveButton1")));
    QVERIFY(answerQuestion(runner, QStringLiteral("Delete 198.51.100.53?"), true));
    QTRY_COMPARE(app.getAllowedDnsServers(), (QStringList{ "10.0.0.1", "192.0.2.53" }));
    field(runner, "dnsExceptionsPanelField")->setProperty("text", QString());

    const QString saved = m_dir.filePath(QStringLiteral("saved exceptions.json"));
    // As with the site files, the dialog needs a file that exists, so an empty one is made first.
    QVERIFY(writeFile(saved, QByteArray()));
    runner.answerFileDialog(saved);
    QVERIFY(openMenuItem(runner, QStringLiteral("dnsExceptionsPanel"),
                         QStringLiteral("dnsExceptionsMenu"),
                         QStringLiteral("exportAddressesItem")));
    QTRY_VERIFY(messages.notifications().contains(QStringLiteral("Export completed")));
    // This file is a plain array of strings, so texts is called without a key. The order is
    // compared as written.
    QCOMPARE(texts(QJsonDocument::fromJson(readFile(saved)).array()),
             (QStringList{ "10.0.0.1", "192.0.2.53" }));

    const QString unwritable = unwritablePath();
    runner.answerFileDialog(unwritable);
    QVERIFY(openMenuItem(runner, QStringLiteral("dnsExceptionsPanel"),
                         QStringLiteral("dnsExceptionsMenu"),
                         QStringLiteral("exportAddressesItem")));
    // Errors have been counted since the clear before the first import, so this also shows that
    // the entry skipped there raised none.
    QTRY_COMPARE(messages.errorTexts(),
                 QStringList{ QStringLiteral("Can't save file: ") + unwritable });

    // The same path is written again; opening it for writing truncates it, so the old three
    // entries are gone.
    QVERIFY(writeFile(imported, R"(["203.0.113.53"])"));
    runner.answerFileDialog(imported);
    QVERIFY(openMenuItem(runner, QStringLiteral("dnsExceptionsPanel"),
                         QStringLiteral("dnsExceptionsMenu"),
                         QStringLiteral("importAddressesReplaceItem")));
    QTRY_COMPARE(column(rows, "ip"), QStringList{ "203.0.113.53" });
    QCOMPARE(runner.problems(), QStringList{});
}

// The application list: read and trimmed here, sorted, filtered by text
// that holds brackets; its modes are shown but not chosen.
void TestConnectionSettingsPages::appList()
{
    using corvane::apps_route_mode_ns::VpnAllExceptApps;
    ScenarioRunner runner(QStringLiteral("apps"));
    storeServer(runner, serversamples::selfHostedAdmin(QStringLiteral("Own")));
    SecureAppSettingsRepository app(runner.settings());
    app.setAppsRouteMode(VpnAllExceptApps);
    // The names are stored out of alphabetical order so that sorting by the page shows, and two of
    // them hold brackets for the filter. The middle member is left empty in all three.
    app.setVpnApps(VpnAllExceptApps,
                   { { "zeta (beta)", QString(), "/opt/zeta (beta)/zeta" },
                     { "mail", QString(), "/usr/bin/mail" },
                     { "alpha [x86]", QString(), "/opt/alpha/alpha" } });
    QVERIFY(runner.load());
    Messages messages(runner);
    openPage(runner, PageLoader::PageSettingsAppSplitTunneling);
    QVERIFY(showsPage(runner, PageLoader::PageSettingsAppSplitTunneling));
    QVERIFY2(unnamedOnCurrentPage(runner).isEmpty(),
             qPrintable(unnamedOnCurrentPage(runner).join('\n')));
    QAbstractItemModel *rows = model(runner, QStringLiteral("appsProxy"));
    QVERIFY(rows);
    // Despite its name the "appPath" role is expected to give the application's name: "alpha
    // [x86]", not "/opt/alpha/alpha".
    QTRY_COMPARE(column(rows, "appPath"), (QStringList{ "alpha [x86]", "mail", "zeta (beta)" }));
    QVERIFY(!runner.findItem(QStringLiteral("appRouteModeSelector"))->isEnabled());
    // The selector is locked but still has to show the stored mode, and segment 1 stands for
    // VpnAllExceptApps.
    QVERIFY(runner.findItem(QStringLiteral("appRouteModeSelectorSegment1"))
                    ->property("checked")
                    .toBool());
    // The panel offers no menu here, unlike the panels for sites and DNS exceptions, so this page
    // has no import or export to test.
    QVERIFY(!runner.findItem(QStringLiteral("appSplitTunnelingPanelMoreButton"))->isVisible());

    const QList<std::pair<QString, QStringList>> filters{
        { QStringLiteral("(BETA"), { "zeta (beta)" } },
        { QStringLiteral("[x86]"), { "alpha [x86]" } },
        { QStringLiteral("a."), {} },
        { QString(), { "alpha [x86]", "mail", "zeta (beta)" } },
    };
    // Each text is taken literally. "(BETA" has an unclosed bracket, "[x86]" would be a set of
    // characters in a regular expression, and "a." would match "mail" there but is in none of the
    // names. The empty text shows the whole list again.
    for (const auto &[text, expected] : filters) {
        field(runner, "appSplitTunnelingPanelField")->setProperty("text", text);
        // Compared without sorting, so the alphabetical order has to hold for the filtered list
        // too.
        QCOMPARE(column(rows, "appPath"), expected);
    }

    // The one row left is row 0 here but the last of the full list, so its button removes the
    // right application only if the row is mapped back.
    field(runner, "appSplitTunnelingPanelField")->setProperty("text", QStringLiteral("zeta"));
    QTRY_COMPARE(rows->rowCount(), 1);
    QVERIFY(runner.click(QStringLiteral("appRemoveButton0")));
    QVERIFY(answerQuestion(runner, QStringLiteral("Remove zeta (beta)?"), true));
    QTRY_COMPARE(app.vpnApps(VpnAllExceptApps).size(), 2);
    // The count alone would not tell which application went, so the remaining names are checked as
    // well.
    for (const corvane::InstalledAppInfo &kept : app.vpnApps(VpnAllExceptApps))
        QVERIFY(kept.appName != QStringLiteral("zeta (beta)"));
    QTRY_COMPARE(messages.notifications(),
                 QStringList{ QStringLiteral("Application removed: zeta (beta)") });

    // Switched on last and read back from the store; the list was edited before that, so editing
    // it does not depend on this switch.
    QVERIFY(runner.click(QStringLiteral("appSplitTunnelingSwitchRow")));
    QTRY_VERIFY(app.isAppsSplitTunnelingEnabled());
    QCOMPARE(runner.problems(), QStringList{});
}

CORVANE_SCENARIO_MAIN(TestConnectionSettingsPages)
#include "tst_connectionsettingspages.moc"
