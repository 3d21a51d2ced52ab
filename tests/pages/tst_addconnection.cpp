// The pages that add a connection, played over the real composition root:
// from the start page through the key or a file to the preview and home,
// the obfuscation box, restoring a backup, what only the start page offers,
// the log export, and the keyboard order.
#include "app/corecontroller.h"
#include "app/corvaneapplication.h"
#include "app/services/pagecontroller.h"
#include "app/ui/settingsuicontroller.h"
#include "core/secureqsettings.h"
#include "exchange/exportcontroller.h"
#include "models/pageloader.h"
#include "scenariorunner.h"
#include "settings/gatewaybuildconfig.h"
#include "settings/secureserversrepository.h"
#include "tests/settings/serverentrysamples.h"
#include "urlrecorder.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <cstring>

namespace {

const QString kWireGuard =
        QStringLiteral("[Interface]\n"
                       "PrivateKey = UGspGlsFPahuucHg5DyNV5DBAGNstlBuvt6jpvLy1VG=\n"
                       "Address = 10.8.1.2/32\n"
                       "[Peer]\n"
                       "PublicKey = dGVzdC1zZXJ2ZXItcHVibGljLWtleS0wMDAwMDAwMDA=\n"
                       "Endpoint = 203.0.113.5:51820\n"
                       "AllowedIPs = 0.0.0.0/0\n");

// The enumeration's key doubles as the file name, so PageHome gives
// "qrc:/ui/qml/Pages2/PageHome.qml". The result is compared with the start page's currentPagePath
// and also serves as the object name under which a page's root item is looked up.
QString pagePath(PageLoader::PageEnum page)
{
    const QMetaEnum meta = QMetaEnum::fromType<PageLoader::PageEnum>();
    return QStringLiteral("qrc:/ui/qml/Pages2/%1.qml")
            .arg(QString::fromLatin1(meta.valueToKey(page)));
}

// Builds a key from the entry's compact JSON, packed by qCompress, which puts the uncompressed
// length in front of the zlib data. The last step goes through the program's own exporter, so the
// pasted text follows the format the program writes.
QString vpnKey(const QJsonObject &entry)
{
    return ExportController::generateVpnUrl(
            qCompress(QJsonDocument(entry).toJson(QJsonDocument::Compact), 8));
}

// A minimal entry: the one container has a name and no protocol settings. The host name is what
// keyPreviewConnectHome looks for in the stored server.
QJsonObject keyEntry()
{
    return QJsonObject{ { "hostName", "198.51.100.7" },
                        { "description", "From a key" },
                        { "defaultContainer", "corvane-wireguard" },
                        { "containers",
                          QJsonArray{ QJsonObject{ { "container", "corvane-wireguard" } } } } };
}

// Returns the file's path, or an empty string when the file can't be opened or fewer bytes than
// given are accepted, so callers check for empty before going on. The QFile closes as the function
// returns, so its buffer is written out before the dialog is answered with the path.
QString writeFile(const QTemporaryDir &dir, const QString &name, const QByteArray &content)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        return QString();
    return path;
}

// Takes the first argument of each recorded emission, oldest first. The signal spied on must
// therefore have at least one argument, and one that converts to a string.
QStringList texts(const QSignalSpy &spy)
{
    QStringList out;
    for (const auto &arguments : spy)
        out.append(arguments.at(0).toString());
    return out;
}

} // namespace

// Plays the ways of adding a connection against a running window. Each test builds its own
// ScenarioRunner, stores beforehand whatever the program should find at its start, calls load(),
// and then acts on items by their object names. Signal spies and prepared dialog answers are set
// up before the click that needs them. Waiting goes through waitForPage, sheetOpen and the QTRY
// macros, because pages and sheets move in over time. Results are read from the window, the page
// controller's signals and the servers repository, and a finished test ends by requiring that the
// runner collected no problems.
class TestAddConnection : public QObject
{
    Q_OBJECT

private slots:
    void keyPreviewConnectHome();
    void unrecognisedKeyStays();
    // Qt Test pairs a data slot with its test by the "_data" suffix and doesn't run it as a test
    // of its own, so the two names must be changed together.
    void fileThroughTheDialog_data();
    void fileThroughTheDialog();
    void refusedFileShowsWhy();
    void restoreFromBackup();
    void startPageOnlyOptions_data();
    void startPageOnlyOptions();
    void exportClientLogs_data();
    void exportClientLogs();
    void pagesNothingOpens();
    void hostedCardWithoutGateway();
    void keyboardOrder();

private:
    // Gives an empty string while the start item isn't found. No page path equals that, so
    // waitForPage simply goes on polling.
    static QString currentPage(ScenarioRunner &runner)
    {
        QQuickItem *start = runner.findItem(QStringLiteral("pageStart"));
        return start ? start->property("currentPagePath").toString() : QString();
    }
    // Polls for up to ten seconds until a single look finds both the right path and an idle stack.
    // Both items are looked up afresh each time, so a missing one counts as "not yet" and not as a
    // failure.
    static bool waitForPage(ScenarioRunner &runner, PageLoader::PageEnum page)
    {
        // A page in its push transition takes no clicks yet.
        return QTest::qWaitFor(
                [&] {
                    QQuickItem *stack = runner.findItem(QStringLiteral("pageStackView"), 0);
                    return currentPage(runner) == pagePath(page) && stack &&
                            !stack->property("busy").toBool();
                },
                10000);
    }
    // An item that doesn't exist counts as not visible, so a negated check also passes for a page
    // part that was never created. isVisible() takes hidden parents into account but not
    // scrolling: an item outside the viewport still counts as visible.
    static bool visible(ScenarioRunner &runner, const QString &name)
    {
        QQuickItem *item = runner.findItem(name, 0);
        return item && item->isVisible();
    }
    // From the setup start page to the connection sources.
    static bool openSources(ScenarioRunner &runner)
    {
        // The && chain fixes the order: the button is clicked once the first page has settled, and
        // a failed step skips the ones after it.
        return waitForPage(runner, PageLoader::PageSetupWizardStart) &&
                runner.click(QStringLiteral("startButton")) &&
                waitForPage(runner, PageLoader::PageSetupWizardConfigSource);
    }
    // Scrolls the page's flickable so the named item shows, then clicks it.
    static bool scrollAndClick(ScenarioRunner &runner, const QString &name)
    {
        QQuickItem *item = runner.findItem(name);
        if (!item)
            return false;
        // Climbs to the nearest enclosing flickable. The check by class name needs no private Qt
        // header and also matches derived types such as a ListView. Without such a parent the item
        // is clicked where it stands.
        for (QQuickItem *up = item->parentItem(); up; up = up->parentItem()) {
            if (up->inherits("QQuickFlickable")) {
                // Mapping to the content item, not to the flickable, gives a position that doesn't
                // depend on how far the page is scrolled already.
                const QPointF inContent = item->mapToItem(
                        up->property("contentItem").value<QQuickItem *>(), QPointF(0, 0));
                // The furthest the page can scroll, kept at zero or above because qBound needs its
                // lower limit not to exceed its upper one. With content 900 high in a view of 600
                // the limit is 300: an item at 700 asks for 400 and gets 300, one at 100 asks for
                // -200 and gets 0, one at 450 gets 150 and sits in the middle.
                const qreal most = qMax(0.0, up->property("contentHeight").toReal() - up->height());
                up->setProperty("contentY", qBound(0.0, inContent.y() - up->height() / 2, most));
                // Stops at the innermost flickable; outer ones keep their position.
                break;
            }
        }
        return runner.click(name);
    }
    // A sheet that has finished sliding in.
    static bool sheetOpen(ScenarioRunner &runner, const QString &name)
    {
        // Asks for a zero offset besides `opened`, so that the next click meets the sheet's items
        // at their final place. Gives up after five seconds.
        return QTest::qWaitFor(
                [&] {
                    QObject *sheet = runner.findObject(name, 0);
                    return sheet && sheet->property("opened").toBool() &&
                            sheet->property("offset").toReal() == 0;
                },
                5000);
    }
    static QString focusedName(QQuickWindow *window)
    {
        // Focus may sit on an unnamed inner part of a control, so the nearest named ancestor
        // stands for it. The result is empty when nothing has focus or no ancestor has a name.
        QQuickItem *item = window->activeFocusItem();
        while (item && item->objectName().isEmpty())
            item = item->parentItem();
        return item ? item->objectName() : QString();
    }
};

// A pasted key: Continue shows once there is text, the preview shows what
// was recognised, Connect stores it and the home page follows.
void TestAddConnection::keyPreviewConnectHome()
{
    ScenarioRunner runner(QStringLiteral("add-key"));
    QVERIFY(runner.load());
    QVERIFY(openSources(runner));
    // With the field still empty there is nothing to continue with; the same button is awaited
    // once the text is set.
    QVERIFY(!visible(runner, QStringLiteral("configSourceContinueButton")));
    QVERIFY(!visible(runner, QStringLiteral("configSourceBackButton")));

    QQuickItem *field = runner.findItem(QStringLiteral("configSourceKeyFieldTextField"));
    QVERIFY(field);
    // Sets the text in one go, as a paste does, where unrecognisedKeyStays types it.
    field->setProperty("text", vpnKey(keyEntry()));
    QTRY_VERIFY(visible(runner, QStringLiteral("configSourceContinueButton")));
    runner.shot(QStringLiteral("key"));
    QVERIFY(runner.click(QStringLiteral("configSourceContinueButton")));
    QVERIFY(waitForPage(runner, PageLoader::PageSetupWizardViewConfig));
    QVERIFY(!visible(runner, QStringLiteral("viewConfigFileRow")));
    QVERIFY(!visible(runner, QStringLiteral("viewConfigObfuscationBox")));
    QVERIFY(!visible(runner, QStringLiteral("viewConfigContent")));
    // The content starts folded. One click unfolds it, and the button's label then offers the
    // reverse action.
    QVERIFY(runner.click(QStringLiteral("viewConfigContentButton")));
    QTRY_VERIFY(visible(runner, QStringLiteral("viewConfigContent")));
    QCOMPARE(
            runner.findItem(QStringLiteral("viewConfigContentButton"))->property("text").toString(),
            QStringLiteral("Collapse content"));
    runner.shot(QStringLiteral("preview"));

    QVERIFY(runner.click(QStringLiteral("viewConfigConnectButton")));
    QVERIFY(waitForPage(runner, PageLoader::PageHome));
    SecureServersRepository *servers = runner.root()->serversRepository();
    QCOMPARE(servers->serversCount(), 1);
    // A missing server becomes an empty object here, so the comparison fails with a readable
    // message instead of reading an empty optional.
    QCOMPARE(servers->serverJsonById(servers->serverIdAt(0))
                     .value_or(QJsonObject())
                     .value("hostName")
                     .toString(),
             QStringLiteral("198.51.100.7"));
    // The home page can be current while the busy overlay still covers it, so the picture waits
    // for the overlay to go.
    QTRY_VERIFY(!runner.findObject(QStringLiteral("busyOverlay"))->property("visible").toBool());
    runner.shot(QStringLiteral("home"));
    QCOMPARE(runner.problems(), QStringList{});
}

// A key that is not recognised shows the error and stays where it was.
void TestAddConnection::unrecognisedKeyStays()
{
    ScenarioRunner runner(QStringLiteral("add-badkey"));
    QVERIFY(runner.load());
    QVERIFY(openSources(runner));
    // showErrorMessage is overloaded. This test listens to the overload that carries an error
    // code; refusedFileShowsWhy listens to the one that carries text.
    QSignalSpy errors(runner.root()->pageController(),
                      qOverload<corvane::ErrorCode>(&PageController::showErrorMessage));
    QVERIFY(runner.typeText(QStringLiteral("configSourceKeyFieldTextField"),
                            QStringLiteral("no key at all")));
    QVERIFY(runner.click(QStringLiteral("configSourceContinueButton")));
    QTRY_COMPARE(errors.size(), 1);
    // The sources page is current already, so an immediate check would pass before a late page
    // change could show. The short wait gives such a change time to happen.
    QTest::qWait(100);
    QCOMPARE(currentPage(runner), pagePath(PageLoader::PageSetupWizardConfigSource));
    QCOMPARE(runner.root()->serversRepository()->serversCount(), 0);
    // The clear icon empties the field, and Continue goes.
    QVERIFY(runner.click(QStringLiteral("configSourceKeyFieldClearButton")));
    QTRY_VERIFY(!visible(runner, QStringLiteral("configSourceContinueButton")));
    QCOMPARE(runner.problems(), QStringList{});
}

void TestAddConnection::fileThroughTheDialog_data()
{
    // The one column is both the action and the expectation: it decides whether the box is ticked
    // and what the box, the stored flag and the presence of "Jc" must then be.
    QTest::addColumn<bool>("obfuscate");
    QTest::newRow("plain WireGuard") << false;
    QTest::newRow("obfuscation ticked: CorvaneWG values") << true;
}

// A file chosen in the dialog; the preview names it, and the obfuscation box
// turns a plain WireGuard import into a CorvaneWG server.
void TestAddConnection::fileThroughTheDialog()
{
    QFETCH(bool, obfuscate);

    // Declared before the runner and so destroyed after it, which keeps the chosen file on disk
    // for as long as the program runs.
    QTemporaryDir dir;
    const QString path = writeFile(dir, QStringLiteral("office.conf"), kWireGuard.toUtf8());
    QVERIFY(!path.isEmpty());
    ScenarioRunner runner(QStringLiteral("add-file"));
    QVERIFY(runner.load());
    QVERIFY(openSources(runner));
    // The answer has to be in place before the click that opens the dialog.
    runner.answerFileDialog(path);
    QVERIFY(runner.click(QStringLiteral("configSourceFileCard")));
    QVERIFY(waitForPage(runner, PageLoader::PageSetupWizardViewConfig));
    QTRY_VERIFY(visible(runner, QStringLiteral("viewConfigFileRow")));
    QQuickItem *box = runner.findItem(QStringLiteral("viewConfigObfuscationBox"));
    QVERIFY(box && box->isVisible());
    if (obfuscate)
        QVERIFY(runner.click(QStringLiteral("viewConfigObfuscationBox")));
    // In the plain row nothing was clicked, so this also proves that the box starts unticked.
    QCOMPARE(box->property("checked").toBool(), obfuscate);
    runner.shot(QStringLiteral("preview"));
    QVERIFY(runner.click(QStringLiteral("viewConfigConnectButton")));
    QVERIFY(waitForPage(runner, PageLoader::PageHome));
    SecureServersRepository *servers = runner.root()->serversRepository();
    QCOMPARE(servers->serversCount(), 1);
    const QJsonObject entry =
            servers->serverJsonById(servers->serverIdAt(0)).value_or(QJsonObject());
    // The client keeps its WireGuard container; ticked, it carries the
    // obfuscation values the CorvaneWG tunnel runs with.
    const QJsonObject client = QJsonDocument::fromJson(entry.value("containers")
                                                               .toArray()
                                                               .first()
                                                               .toObject()
                                                               .value("wireguard")
                                                               .toObject()
                                                               .value("last_config")
                                                               .toString()
                                                               .toUtf8())
                                       .object();
    // last_config holds JSON as text, hence the second parse, and text that can't be parsed yields
    // an empty object. Without this check the plain row would pass on such an object, since a
    // missing flag reads as false and "Jc" is absent too.
    QVERIFY(!client.isEmpty());
    QCOMPARE(client.value("isObfuscationEnabled").toBool(), obfuscate);
    QCOMPARE(client.contains("Jc"), obfuscate);
    QCOMPARE(client.value("client_priv_key").toString(),
             QStringLiteral("UGspGlsFPahuucHg5DyNV5DBAGNstlBuvt6jpvLy1VG="));
    QCOMPARE(runner.problems(), QStringList{});
}

// A file the reader refuses with a reason (two peers) shows that reason, not
// only the code, and nothing is stored.
void TestAddConnection::refusedFileShowsWhy()
{
    QTemporaryDir dir;
    // The added section repeats the first peer's public key. It still counts as a second peer,
    // which is what the expected message speaks of.
    const QString path =
            writeFile(dir, QStringLiteral("two.conf"),
                      (kWireGuard +
                       QStringLiteral("[Peer]\nPublicKey = %1\n")
                               .arg(QStringLiteral("dGVzdC1zZXJ2ZXItcHVibGljLWtleS0wMDAwMDAwMDA=")))
                              .toUtf8());
    QVERIFY(!path.isEmpty());
    ScenarioRunner runner(QStringLiteral("add-twopeers"));
    QVERIFY(runner.load());
    QVERIFY(openSources(runner));
    // Within this test the spy's name hides the helper function texts(), so the message is read
    // from the spy directly.
    QSignalSpy texts(runner.root()->pageController(),
                     qOverload<const QString &>(&PageController::showErrorMessage));
    runner.answerFileDialog(path);
    QVERIFY(runner.click(QStringLiteral("configSourceFileCard")));
    QTRY_COMPARE(texts.size(), 1);
    const QString shown = texts.first().first().toString();
    // The message must begin with the linked error code and carry the reason after it. A fragment
    // of the reason is enough, so the wording around it may change.
    QVERIFY2(shown.startsWith(QStringLiteral("<a href=\"troubleshooting/error-codes/"
                                             "#error-900-importinvalidconfigerror\">"
                                             "ErrorCode: 900</a>. ")) &&
                     shown.contains(QStringLiteral("one peer per connection")),
             qPrintable(shown));
    QCOMPARE(runner.root()->serversRepository()->serversCount(), 0);
    QCOMPARE(runner.problems(), QStringList{});
}

// A backup chosen on the start page: the cards are disabled while it is
// restored, and the restored server's home follows.
void TestAddConnection::restoreFromBackup()
{
    QTemporaryDir dir;
    const QString backup = dir.filePath(QStringLiteral("settings.backup"));
    {
        // The block ends the first program instance before the second one starts. What passes
        // between them is the backup file, which lies in the outer temporary folder.
        ScenarioRunner source(QStringLiteral("add-backup-source"));
        // Stored before load(), so the program starts with a server to back up.
        QCOMPARE(SecureServersRepository(source.settings())
                         .addServer(QString(), serversamples::native(QStringLiteral("Saved")),
                                    serverConfigUtils::configTypeFromJson(
                                            serversamples::native(QStringLiteral("Saved"))))
                         .error,
                 corvane::ErrorCode::NoError);
        QVERIFY(source.load());
        QVERIFY(source.root()->findChild<SettingsUiController *>()->backupAppConfig(backup));
    }
    QVERIFY(QFile::exists(backup));

    ScenarioRunner runner(QStringLiteral("add-restore"));
    QVERIFY(runner.load());
    QVERIFY(openSources(runner));
    QQuickItem *fileCard = runner.findItem(QStringLiteral("configSourceFileCard"));
    QVERIFY(fileCard);
    QList<bool> enabledSeen;
    // Records each change as it happens. The cards may be disabled for a moment only, which a
    // check made after the click could miss.
    connect(fileCard, &QQuickItem::enabledChanged, this,
            [&] { enabledSeen.append(fileCard->isEnabled()); });
    QSignalSpy messages(runner.root()->pageController(), &PageController::showNotificationMessage);
    runner.answerFileDialog(backup);
    QVERIFY(runner.click(QStringLiteral("configSourceRestoreCard")));
    QVERIFY(waitForPage(runner, PageLoader::PageHome));
    QCOMPARE(runner.root()->serversRepository()->serversCount(), 1);
    // The first change seen must be to disabled; a later return to enabled doesn't matter here.
    QVERIFY(!enabledSeen.isEmpty() && !enabledSeen.first());
    // Looks for the message among those shown, so further notifications don't fail the test.
    QVERIFY(texts(messages).contains(QStringLiteral("Settings restored from backup file")));
    QCOMPARE(runner.problems(), QStringList{});
}

void TestAddConnection::startPageOnlyOptions_data()
{
    // Decides where the program starts: with an empty store in the setup wizard, with a stored
    // server on the home page, from where the add tab leads to the same sources page.
    QTest::addColumn<bool>("serverStored");
    QTest::newRow("start page") << false;
    QTest::newRow("add tab") << true;
}

// Restore, "I have nothing", logging and the log export belong to the start
// page; the QR code card shows nowhere, there being no camera; the support
// tag is always there.
void TestAddConnection::startPageOnlyOptions()
{
    QFETCH(bool, serverStored);

    ScenarioRunner runner(QStringLiteral("add-options"));
    // Has to come before load(), because the stored server decides which page the window opens on.
    if (serverStored)
        QCOMPARE(SecureServersRepository(runner.settings())
                         .addServer(QString(), serversamples::native(QStringLiteral("Office")),
                                    serverConfigUtils::configTypeFromJson(
                                            serversamples::native(QStringLiteral("Office"))))
                         .error,
                 corvane::ErrorCode::NoError);
    QVERIFY(runner.load());
    if (serverStored) {
        QVERIFY(waitForPage(runner, PageLoader::PageHome));
        QVERIFY(runner.click(QStringLiteral("addTabButton")));
        QVERIFY(waitForPage(runner, PageLoader::PageSetupWizardConfigSource));
    } else {
        QVERIFY(openSources(runner));
    }
    QVERIFY(runner.findItem(QStringLiteral("configSourceFileCard")));
    // Both cards must show exactly when no server is stored, so the row's flag is compared
    // directly and covers presence and absence in one line.
    QCOMPARE(visible(runner, QStringLiteral("configSourceRestoreCard")), !serverStored);
    QCOMPARE(visible(runner, QStringLiteral("configSourceNothingCard")), !serverStored);
    QVERIFY(!visible(runner, QStringLiteral("configSourceQrCard")));
    // A tab is the root of its stack: no way back from it.
    QVERIFY(!visible(runner, QStringLiteral("configSourceBackButton")));
    QVERIFY(visible(runner, QStringLiteral("configSourceHostedCard")));
    QVERIFY(visible(runner, QStringLiteral("configSourceSelfHostedCard")));
    runner.shot(QStringLiteral("sources"));

    // Created after the sources page is reached, so the navigation that led there isn't counted
    // and the card's own request is entry 0.
    QSignalSpy navigation(runner.root()->pageController(), &PageController::goToPage);
    QVERIFY(runner.click(QStringLiteral("configSourceSelfHostedCard")));
    QCOMPARE(navigation.size(), 1);
    QCOMPARE(navigation.at(0).at(0).value<PageLoader::PageEnum>(),
             PageLoader::PageSetupWizardCredentials);
    QVERIFY(waitForPage(runner, PageLoader::PageSetupWizardCredentials));
    // Returns to the sources page, since the remaining steps act on its items.
    runner.root()->pageController()->closePage();
    QVERIFY(waitForPage(runner, PageLoader::PageSetupWizardConfigSource));

    if (!serverStored) {
        // Must exist before the click, as the opened address is read from its list. The check
        // covers the scheme and leaves the target free to change.
        UrlRecorder recorder;
        QVERIFY(scrollAndClick(runner, QStringLiteral("configSourceNothingCard")));
        QTRY_COMPARE(recorder.opened.size(), 1);
        QCOMPARE(recorder.opened.first().scheme(), QStringLiteral("https"));
    }

    // The step before may have scrolled the page down, so the button is brought back into view
    // first.
    QVERIFY(scrollAndClick(runner, QStringLiteral("configSourceSettingsButton")));
    QVERIFY(sheetOpen(runner, QStringLiteral("configSourceSettingsSheet")));
    QCOMPARE(visible(runner, QStringLiteral("configSourceLoggingSwitch")), !serverStored);
    QCOMPARE(visible(runner, QStringLiteral("configSourceExportLogsItem")), !serverStored);
    const QString tag = runner.findItem(QStringLiteral("configSourceSupportTagItem"))
                                ->property("subtitle")
                                .toString();
    QVERIFY(!tag.isEmpty());
    runner.shot(QStringLiteral("settings"));
    QCOMPARE(runner.problems(), QStringList{});
}

void TestAddConnection::exportClientLogs_data()
{
    QTest::addColumn<bool>("writable");
    QTest::newRow("written: said so") << true;
    QTest::newRow("not written: only the error") << false;
}

// "Logs file saved" only when the file was written; a failed write leaves
// the settings controller's error as the one message.
void TestAddConnection::exportClientLogs()
{
    QFETCH(bool, writable);

    // The dialog is answered with a path that exists: a file to replace, or
    // a folder, which no file can be written over.
    QTemporaryDir dir;
    // Both rows use the same path; what stands there, a file or a folder, decides whether the
    // export can succeed.
    const QString path = dir.filePath(QStringLiteral("client.log"));
    if (writable)
        QVERIFY(!writeFile(dir, QStringLiteral("client.log"), "old").isEmpty());
    else
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("client.log")));
    ScenarioRunner runner(QStringLiteral("add-logs"));
    QVERIFY(runner.load());
    QVERIFY(openSources(runner));
    auto *settings = runner.root()->findChild<SettingsUiController *>();
    // Listens to the settings controller itself, so the failure is seen at its source, apart from
    // the notifications the page controller shows.
    QSignalSpy errors(settings, &SettingsUiController::saveFailed);
    QSignalSpy messages(runner.root()->pageController(), &PageController::showNotificationMessage);
    QVERIFY(runner.click(QStringLiteral("configSourceSettingsButton")));
    QVERIFY(sheetOpen(runner, QStringLiteral("configSourceSettingsSheet")));
    runner.answerFileDialog(path);
    QVERIFY(runner.click(QStringLiteral("configSourceExportLogsItem")));
    if (writable) {
        QTRY_COMPARE(texts(messages), QStringList{ "Logs file saved" });
        QFile written(path);
        QVERIFY(written.open(QIODevice::ReadOnly));
        // The file held "old" before the export, so this tells a real rewrite from a file left
        // untouched.
        QVERIFY(written.readAll() != "old");
        QCOMPARE(errors.size(), 0);
    } else {
        QTRY_COMPARE(errors.size(), 1);
        // The one message names the file it could not write.
        QVERIFY2(errors.first().first().toString().contains(path),
                 qPrintable(errors.first().first().toString()));
        // Gives a mistaken success message time to arrive before the list is required to be empty.
        QTest::qWait(100);
        QCOMPARE(texts(messages), QStringList{});
        // The failed export must also leave the folder standing, not replace it.
        QVERIFY(QFileInfo(path).isDir());
    }
    QCOMPARE(runner.problems(), QStringList{});
}

// The key page and the camera page load and draw, though nothing in this
// build opens them.
void TestAddConnection::pagesNothingOpens()
{
    ScenarioRunner runner(QStringLiteral("add-unreached"));
    QVERIFY(runner.load());
    QVERIFY(waitForPage(runner, PageLoader::PageSetupWizardStart));
    PageController *pages = runner.root()->pageController();
    for (const PageLoader::PageEnum page :
         { PageLoader::PageSetupWizardTextKey, PageLoader::PageSetupWizardQrReader }) {
        // Emits the navigation signal directly, as there is no item to click that leads to these
        // pages.
        emit pages->goToPage(page, false);
        QVERIFY(waitForPage(runner, page));
        QVERIFY(ScenarioRunner::looksDrawn(runner.shot(QString::fromLatin1(
                QMetaEnum::fromType<PageLoader::PageEnum>().valueToKey(page)))));
        // Lists interactive items without a name, searching below the page's root item, which is
        // found by its path. On failure the list is printed one item to a line.
        const QStringList unnamed =
                ScenarioRunner::unnamedInteractiveItems(runner.findItem(pagePath(page)));
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join('\n')));
        // Closing and waiting brings the loop back to the start page with an idle stack, so the
        // second page is pushed from the same state as the first.
        emit pages->closePage();
        QVERIFY(waitForPage(runner, PageLoader::PageSetupWizardStart));
    }
    QCOMPARE(runner.problems(), QStringList{});
}

// Tab walks the start page and the connection sources top to bottom, left
// to right; it stays inside the settings sheet, which Escape closes.
// This build has no gateway key: the hosted service's card says so in plain
// words, as a notice without an error number, and the page stays.
void TestAddConnection::hostedCardWithoutGateway()
{
    // With a key configured the card would not be expected to show this notice, so the test is
    // skipped, not failed.
    if (std::strlen(corvane::gatewayBuildConfig::prodPublicKeyBase64) > 0)
        QSKIP("this build was configured with a gateway key");
    ScenarioRunner runner(QStringLiteral("hosted-card-no-gateway"));
    QVERIFY(runner.load());
    QVERIFY(openSources(runner));
    // Both channels are watched from before the click. The test waits for the notice and then
    // requires that no error text came with it.
    QSignalSpy notices(runner.root()->pageController(), &PageController::showNotificationMessage);
    QSignalSpy errors(runner.root()->pageController(),
                      qOverload<const QString &>(&PageController::showErrorMessage));
    QVERIFY(runner.click(QStringLiteral("configSourceHostedCard")));
    QTRY_COMPARE(notices.size(), 1);
    QCOMPARE(notices.at(0).at(0).toString(),
             QStringLiteral("This build is not connected to a hosted service"));
    QCOMPARE(errors.size(), 0);
    QVERIFY(waitForPage(runner, PageLoader::PageSetupWizardConfigSource));
    runner.shot(QStringLiteral("notice"));
    QCOMPARE(runner.problems(), QStringList{});
}

// Runs with no server stored. The expected order depends on that, because the restore and
// "nothing" cards in it show on the start page alone.
void TestAddConnection::keyboardOrder()
{
    ScenarioRunner runner(QStringLiteral("add-keys"));
    QVERIFY(runner.load());
    QVERIFY(waitForPage(runner, PageLoader::PageSetupWizardStart));
    QQuickWindow *window = runner.window();
    // Nothing has been clicked yet, so this proves that the first Tab on a fresh window reaches
    // the button.
    runner.pressKey(Qt::Key_Tab);
    QCOMPARE(focusedName(window), QStringLiteral("startButton"));
    QStringList unnamed = ScenarioRunner::unnamedInteractiveItems(
            runner.findItem(pagePath(PageLoader::PageSetupWizardStart)));
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join('\n')));
    runner.pressKey(Qt::Key_Return);
    QVERIFY(waitForPage(runner, PageLoader::PageSetupWizardConfigSource));
    unnamed = ScenarioRunner::unnamedInteractiveItems(
            runner.findItem(pagePath(PageLoader::PageSetupWizardConfigSource)));
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join('\n')));

    // The page starts in the key field.
    QTRY_COMPARE(focusedName(window), QStringLiteral("configSourceKeyFieldTextField"));
    // Starts with the button beside the key field: the field has the focus already, so the first
    // Tab leaves it.
    const QStringList expected{ "configSourceKeyFieldButton", "configSourceHostedCard",
                                "configSourceSelfHostedCard", "configSourceRestoreCard",
                                "configSourceFileCard",       "configSourceNothingCard",
                                "configSourceSiteLink" };
    QStringList visited;
    // One Tab for each expected stop. The names are gathered and compared as a whole, so a failure
    // reports the position of the first difference.
    for (int i = 0; i < expected.size(); ++i) {
        runner.pressKey(Qt::Key_Tab);
        visited.append(focusedName(window));
    }
    QCOMPARE(visited, expected);
    // Round to the top: the settings button comes first.
    runner.pressKey(Qt::Key_Tab);
    QCOMPARE(focusedName(window), QStringLiteral("configSourceSettingsButton"));

    runner.pressKey(Qt::Key_Return);
    QQuickItem *tag = runner.findItem(QStringLiteral("configSourceSupportTagItem"));
    // Waits until the sheet's content shows; a Tab pressed earlier could still move the focus on
    // the page beneath.
    QTRY_VERIFY(tag && tag->isVisible());
    QStringList inSheet;
    // The sheet has three stops, so four Tabs are needed: switch, export, support tag, and the
    // switch again, which proves that the focus wraps round and doesn't leave the sheet.
    for (int i = 0; i < 4; ++i) {
        runner.pressKey(Qt::Key_Tab);
        inSheet.append(focusedName(window));
    }
    QCOMPARE(inSheet,
             (QStringList{ "configSourceLoggingSwitchSwitch", "configSourceExportLogsItem",
                           "configSourceSupportTagItem", "configSourceLoggingSwitchSwitch" }));
    runner.pressKey(Qt::Key_Escape);
    QTRY_VERIFY(!tag->isVisible());
    // Escape must close the sheet alone and leave the page under it in place.
    QCOMPARE(currentPage(runner), pagePath(PageLoader::PageSetupWizardConfigSource));
    QCOMPARE(runner.problems(), QStringList{});
}

// The class is declared in a source file, so its moc output has to be included after it; without
// that include the code behind Q_OBJECT would be missing at link time.
CORVANE_SCENARIO_MAIN(TestAddConnection)
#include "tst_addconnection.moc"
