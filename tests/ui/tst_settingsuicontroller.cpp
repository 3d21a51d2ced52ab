// The settings adaptor over the real settings facade and repositories on a
// private settings file: the signals that follow each change, the kill-switch
// pairing, backup, restore and log export to real files (including ones that
// cannot be written), the log header lines, reset, developer mode across a
// restart, and the properties as a QML binding sees them.
#include "app/services/buildaddresses.h"
#include "app/services/buildinfo.h"
#include "app/services/settingscontroller.h"
#include "app/ui/languageuicontroller.h"
#include "app/ui/settingsuicontroller.h"
#include "core/logger.h"
#include "models/languagemodel.h"
#include "settings/appversion.h"
#include "settings/secureserversrepository.h"
#include "tests/settings/serverentrysamples.h"
#include "tests/settings/settingstestsupport.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>
#include <QUrl>

#include <functional>
#include <memory>

using corvane::ErrorCode;

using Change = std::function<void(SettingsUiController &)>;
using Check = std::function<bool(SettingsUiController &)>;
// QFETCH and addColumn pass column values through Qt's meta-type system, so a std::function type
// has to be declared here before it can be a column. The three function types in this file have
// different signatures and so need one declaration each.
Q_DECLARE_METATYPE(Change)
Q_DECLARE_METATYPE(Check)

namespace {

// True only when the file opened and took the whole array. An empty array counts as success, 0
// bytes written against a size of 0, and leaves an empty file behind; the restore test relies on
// that for its empty fixture.
bool writeFile(const QString &path, const QByteArray &data)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(data) == data.size();
}

// A file that is missing or cannot be opened reads as empty, so a caller cannot tell it from a
// file without content. With no client log on disk, ownLogLines() therefore returns an empty list
// instead of failing.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The lines this adaptor wrote to the client log.
QStringList ownLogLines()
{
    QStringList lines;
    const QString log = QString::fromUtf8(readFile(Logger::userLogsFilePath()));
    for (const QString &line : log.split(QLatin1Char('\n'))) {
        // The marker is 24 characters long: a blank, the 20 letters of the class name, then blank,
        // colon, blank. That is why the text of the line starts at + 24 below. If the marker
        // changes, the number must change with it.
        const int at = line.indexOf(QLatin1String(" SettingsUiController : "));
        if (at >= 0)
            lines.append(line.mid(at + 24).trimmed());
    }
    return lines;
}

} // namespace

// The world of one test: a settings file, the repositories, the facade and
// the adaptor, made in that order and destroyed in reverse.
struct SettingsWorld
{
    // Two worlds made with the default name work on the same settings file. The tests use this to
    // play a restart: one world goes out of scope, the next one reads what it left.
    explicit SettingsWorld(const QString &app = settingstest::appName())
        : file(app), servers(file.store()), facade(&servers, file.repo()), ui(&facade, nullptr)
    {
    }

    // The declaration order is what C++ initialises by, whatever the initialiser list says. Each
    // later member is handed a store or pointer of an earlier one, so moving a line here would
    // pass on members that do not exist yet.
    settingstest::SettingsFile file;
    SecureServersRepository servers;
    SettingsController facade;
    SettingsUiController ui;
};

// What a page shows of one setting.
using Shown = std::function<QVariant(SettingsWorld &)>;
// Shown takes the whole world, not only the adaptor, so that a row can also read the repository.
// The QVariant result lets a bool, a string and a list go through the same comparison.
Q_DECLARE_METATYPE(Shown)

class tst_SettingsUiController : public QObject
{
    Q_OBJECT

public slots:
    // Stands in for the desktop's file manager, which a successful save opens.
    void openUrl(const QUrl &url) { m_openedUrls.append(url); }

private slots:
    // Qt Test finds these slots itself: initTestCase and cleanupTestCase run once, init and
    // cleanup run around each data row of each test.
    void initTestCase();
    void cleanupTestCase() { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }
    void init();
    void cleanup();

    // A slot ending in _data fills the table for the slot of the same name, which then runs once
    // per row. The two names must stay in step, or the test runs without its columns and QFETCH
    // fails.
    void changesAndTheirSignals_data();
    void changesAndTheirSignals();
    void refusedByTheStoreStays_data();
    void refusedByTheStoreStays();
    void killSwitchPairing_data();
    void killSwitchPairing();
    void restore_data();
    void restore();
    void secondRestoreWhileTheFirstIsAnnounced();
    void writeToFile_data();
    void writeToFile();
    void loggingHeaderLines();
    void clearLogsStartsWithHeader();
    void loggingSwitchesOffAtStart_data();
    void loggingSwitchesOffAtStart();
    void clearSettingsKeepsIdAndFollowsSystemLanguage();
    void devModeAfterRestart_data();
    void devModeAfterRestart();
    void constantAnswers();
    void qmlBindingsFollow();

private:
    void record(SettingsUiController *ui);

    // One folder per data row: init() makes it and cleanup() resets it, which deletes it from disk
    // with its files.
    std::unique_ptr<QTemporaryDir> m_dir;
    // Filled by the connections record() makes. A test that compares in stages has to clear it
    // between them, as the kill-switch and reset tests do.
    QStringList m_signals;
    QList<QUrl> m_openedUrls;
};

void tst_SettingsUiController::initTestCase()
{
    settingstest::initTestEnvironment();
    // The handler is called by name at run time, so openUrl must stay an invokable slot that takes
    // a QUrl; a renamed slot would still compile. With it in place, a save under test opens no
    // real file manager and the URL can be counted.
    QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "openUrl");
    // A build that set a documentation site: error numbers are links.
    corvane::buildAddresses::setForTesting(corvane::buildAddresses::Address::Docs,
                                           QStringLiteral("https://docs.example.org"));
}

// Runs before each data row, so that no row sees the folder, the configuration path or the log
// lines of the one before.
void tst_SettingsUiController::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // The autostart entry lives below the configuration folder.
    qputenv("XDG_CONFIG_HOME", m_dir->filePath(QStringLiteral("config")).toUtf8());
    // ownLogLines() and the log tests compare whole contents, so lines left by an earlier run
    // would break their counts.
    QDir(Logger::userLogsDir()).removeRecursively();
}

// The logger is shut down first, before the folder it writes to is removed. The recorded signals
// and URLs are members of the test object, which lives through all rows, so they must be emptied
// here.
void tst_SettingsUiController::cleanup()
{
    Logger::deInit();
    QDir(Logger::userLogsDir()).removeRecursively();
    m_signals.clear();
    m_openedUrls.clear();
    m_dir.reset();
}

// Every signal of the adaptor, in the order it arrives, as "name" or "name(value)".
void tst_SettingsUiController::record(SettingsUiController *ui)
{
    // Records the name alone, even for a signal with arguments. saveFailed carries a text that is
    // lost here; tests that need it put a QSignalSpy beside the recording. The name is kept as a
    // bare pointer, which works because the callers pass string literals.
    auto plain = [this, ui](auto signal, const char *name) {
        connect(ui, signal, this, [this, name] { m_signals << QString::fromLatin1(name); });
    };
    // Keeps the value with the name, so a test can tell which state was announced: a toggle to off
    // is recorded as "corvaneDnsToggled(false)".
    auto withBool = [this, ui](auto signal, const char *name) {
        connect(ui, signal, this, [this, name](bool value) {
            m_signals << QStringLiteral("%1(%2)").arg(QLatin1String(name),
                                                      value ? "true" : "false");
        });
    };
    withBool(&SettingsUiController::corvaneDnsToggled, "corvaneDnsToggled");
    plain(&SettingsUiController::primaryDnsChanged, "primaryDnsChanged");
    plain(&SettingsUiController::saveFailed, "saveFailed");
    plain(&SettingsUiController::secondaryDnsChanged, "secondaryDnsChanged");
    plain(&SettingsUiController::loggingStateChanged, "loggingStateChanged");
    plain(&SettingsUiController::killSwitchEnabledChanged, "killSwitchEnabledChanged");
    withBool(&SettingsUiController::strictKillSwitchEnabledChanged,
             "strictKillSwitchEnabledChanged");
    plain(&SettingsUiController::devModeEnabled, "devModeEnabled");
    plain(&SettingsUiController::devGatewayConfigChanged, "devGatewayConfigChanged");
    withBool(&SettingsUiController::devGatewayEnvChanged, "devGatewayEnvChanged");
    withBool(&SettingsUiController::isHomeAdLabelVisibleChanged, "isHomeAdLabelVisibleChanged");
    plain(&SettingsUiController::autoStartChanged, "autoStartChanged");
    plain(&SettingsUiController::startMinimizedChanged, "startMinimizedChanged");
    plain(&SettingsUiController::restoreBackupFinished, "restoreBackupFinished");
    plain(&SettingsUiController::appLanguageChanged, "appLanguageChanged");
    plain(&SettingsUiController::resetLanguageToSystem, "resetLanguageToSystem");
    // The code is recorded as its number, which is how the restore rows spell it, for example
    // "errorOccurred(904)".
    connect(ui, &SettingsUiController::errorOccurred, this, [this](ErrorCode code) {
        m_signals << QStringLiteral("errorOccurred(%1)").arg(int(code));
    });
    connect(ui, &SettingsUiController::changeSettingsFinished, this, [this](const QString &text) {
        m_signals << QStringLiteral("changeSettingsFinished(%1)").arg(text);
    });
}

// Each row holds a change, the exact signals it causes and a check through the getters. The check
// is run twice, in the same run and after a restart, so it must only read and must not change a
// setting.
void tst_SettingsUiController::changesAndTheirSignals_data()
{
    QTest::addColumn<Change>("change");
    QTest::addColumn<QStringList>("expectedSignals");
    QTest::addColumn<Check>("stored");

    QTest::newRow("own DNS off") << Change([](auto &ui) { ui.toggleCorvaneDns(false); })
                                 << QStringList{ "corvaneDnsToggled(false)" }
                                 << Check([](auto &ui) { return !ui.isCorvaneDnsEnabled(); });
    QTest::newRow("primary DNS") << Change([](auto &ui) { ui.setPrimaryDns("9.9.9.9"); })
                                 << QStringList{ "primaryDnsChanged" }
                                 << Check([](auto &ui) { return ui.getPrimaryDns() == "9.9.9.9"; });
    QTest::newRow("secondary DNS")
            << Change([](auto &ui) { ui.setSecondaryDns("149.112.112.112"); })
            << QStringList{ "secondaryDnsChanged" }
            << Check([](auto &ui) { return ui.getSecondaryDns() == "149.112.112.112"; });
    // A pasted address is stored without the blanks around it.
    QTest::newRow("pasted primary DNS")
            << Change([](auto &ui) { ui.setPrimaryDns(" \t9.9.9.9 \n"); })
            << QStringList{ "primaryDnsChanged" } << Check([](auto &ui) {
                   // dnsServerError() answers with an empty text when it accepts an address.
                   // Blanks around the address are accepted, as the setter strips them, but a
                   // blank inside, as in "9.9. 9.9", is an error.
                   return ui.getPrimaryDns() == "9.9.9.9" &&
                           ui.dnsServerError(" 9.9.9.9 ").isEmpty() &&
                           !ui.dnsServerError("9.9. 9.9").isEmpty() &&
                           ui.dnsServerError(" 2606:4700:4700::1111\n").isEmpty();
               });
    QTest::newRow("pasted secondary DNS")
            << Change([](auto &ui) { ui.setSecondaryDns("  2606:4700:4700::1111 "); })
            << QStringList{ "secondaryDnsChanged" }
            << Check([](auto &ui) { return ui.getSecondaryDns() == "2606:4700:4700::1111"; });
    QTest::newRow("autostart on") << Change([](auto &ui) { ui.toggleAutoStart(true); })
                                  << QStringList{ "autoStartChanged", "startMinimizedChanged" }
                                  << Check([](auto &ui) { return ui.isAutoStartEnabled(); });
    QTest::newRow("autostart off takes start minimised with it")
            << Change([](auto &ui) {
                   // The five expected signals come from three calls: autostart on gives two,
                   // start minimised on gives one, autostart off gives two again. The check then
                   // finds both off although only autostart was switched off.
                   ui.toggleAutoStart(true);
                   ui.toggleStartMinimized(true);
                   ui.toggleAutoStart(false);
               })
            << QStringList{ "autoStartChanged", "startMinimizedChanged", "startMinimizedChanged",
                            "autoStartChanged", "startMinimizedChanged" }
            << Check([](auto &ui) {
                   return !ui.isAutoStartEnabled() && !ui.isStartMinimizedEnabled();
               });
    QTest::newRow("developer mode")
            << Change([](auto &ui) { ui.enableDevMode(); }) << QStringList{ "devModeEnabled" }
            << Check([](auto &ui) { return ui.isDevModeEnabled(); });
    QTest::newRow("development gateway config")
            << Change([](auto &ui) {
                   // Three values are stored by one call and announced by one signal, so a
                   // listener has to read all three again.
                   ui.saveDevGatewayConfig("https://gw.example.invalid", "storage-a", "key-a");
               })
            << QStringList{ "devGatewayConfigChanged" } << Check([](auto &ui) {
                   return ui.getDevGatewayEndpoint() == "https://gw.example.invalid" &&
                           ui.getDevGatewayProxyStorages() == "storage-a" &&
                           ui.getDevGatewayPublicKey() == "key-a";
               });
    QTest::newRow("development gateway selected")
            << Change([](auto &ui) { ui.toggleDevGatewayEnv(true); })
            << QStringList{ "devGatewayEnvChanged(true)" }
            << Check([](auto &ui) { return ui.isDevGatewayEnv(); });
    QTest::newRow("home label hidden")
            << Change([](auto &ui) { ui.disableHomeAdLabel(); })
            << QStringList{ "isHomeAdLabelVisibleChanged(false)" }
            << Check([](auto &ui) { return !ui.isHomeAdLabelVisible(); });
    QTest::newRow("switches without signals") << Change([](auto &ui) {
        // The expected list is empty, and the comparison is exact, so a recorded signal from one
        // of these four calls fails the row.
        ui.toggleAutoConnect(true);
        ui.toggleScreenshotsEnabled(false);
        ui.toggleNewsNotificationsEnabled(false);
        ui.toggleAutoUpdateCheckEnabled(false);
    }) << QStringList{} << Check([](auto &ui) {
        return ui.isAutoConnectEnabled() && !ui.isScreenshotsEnabled() &&
                !ui.isNewsNotificationsEnabled() && !ui.isAutoUpdateCheckEnabled();
    });
}

// Runs one row in two lives of the program. The inner block matters: the first world must be gone
// before the second one opens the same file.
void tst_SettingsUiController::changesAndTheirSignals()
{
    QFETCH(Change, change);
    QFETCH(QStringList, expectedSignals);
    QFETCH(Check, stored);

    {
        SettingsWorld world;
        // Recording starts after construction, so signals sent while the world is being made do
        // not count.
        record(&world.ui);
        change(world.ui);
        // Compares the whole list, so a missing, additional or reordered signal fails the row.
        QCOMPARE(m_signals, expectedSignals);
        QVERIFY(stored(world.ui));
    }
    // Stored, not only held: the next run reads the same. Developer mode
    // alone lives in memory.
    settingstest::forgetParsedCopy(settingstest::appName());
    // The parsed copy held in this process was dropped above. Without that, the second world could
    // be answered from memory and the check would say nothing about the file.
    SettingsWorld restarted;
    // The row name takes part in the logic: for "developer mode" the check must be false after the
    // restart, for the others true. Renaming that row would turn its expectation round. The
    // QByteArray makes this a comparison of text, not of pointers.
    QCOMPARE(stored(restarted.ui), QTest::currentDataTag() != QByteArray("developer mode"));
}

// The expected signals carry the value that stayed, not the one asked for: switching own DNS off
// is refused and announced as "corvaneDnsToggled(true)". A row with an empty list expects
// saveFailed and nothing after it.
void tst_SettingsUiController::refusedByTheStoreStays_data()
{
    QTest::addColumn<Change>("change");
    QTest::addColumn<QStringList>("expectedSignals"); // after saveFailed
    QTest::addColumn<Shown>("shown");

    QTest::newRow("own DNS") << Change([](auto &ui) { ui.toggleCorvaneDns(false); })
                             << QStringList{ "corvaneDnsToggled(true)" }
                             << Shown([](auto &w) { return w.ui.isCorvaneDnsEnabled(); });
    QTest::newRow("primary DNS") << Change([](auto &ui) { ui.setPrimaryDns(" 9.9.9.9"); })
                                 << QStringList{ "primaryDnsChanged" }
                                 << Shown([](auto &w) { return w.ui.getPrimaryDns(); });
    // An empty address is a change like the others here, so it too has to end in saveFailed and
    // leave the old address shown.
    QTest::newRow("secondary DNS") << Change([](auto &ui) { ui.setSecondaryDns(""); })
                                   << QStringList{ "secondaryDnsChanged" }
                                   << Shown([](auto &w) { return w.ui.getSecondaryDns(); });
    QTest::newRow("logging") << Change([](auto &ui) { ui.toggleLogging(true); })
                             << QStringList{ "loggingStateChanged" } << Shown([](auto &w) {
                                    // Switch and date are compared together, so a date left behind
                                    // by a refused switch-on would be noticed even though logging
                                    // reads as off.
                                    return QVariantList{ w.ui.isLoggingEnabled(),
                                                         w.file.repo()->getLogEnableDate() };
                                });
    QTest::newRow("auto connect") << Change([](auto &ui) { ui.toggleAutoConnect(true); })
                                  << QStringList{}
                                  << Shown([](auto &w) { return w.ui.isAutoConnectEnabled(); });
    QTest::newRow("start minimised")
            << Change([](auto &ui) { ui.toggleStartMinimized(true); })
            << QStringList{ "startMinimizedChanged" }
            << Shown([](auto &w) { return w.file.repo()->isStartMinimized(); });
    QTest::newRow("screenshots") << Change([](auto &ui) { ui.toggleScreenshotsEnabled(false); })
                                 << QStringList{}
                                 << Shown([](auto &w) { return w.ui.isScreenshotsEnabled(); });
    QTest::newRow("news notifications")
            << Change([](auto &ui) { ui.toggleNewsNotificationsEnabled(false); }) << QStringList{}
            << Shown([](auto &w) { return w.ui.isNewsNotificationsEnabled(); });
    QTest::newRow("update check") << Change([](auto &ui) {
        ui.toggleAutoUpdateCheckEnabled(false);
    }) << QStringList{} << Shown([](auto &w) { return w.ui.isAutoUpdateCheckEnabled(); });
    // The tunnel hears the stored pair again: kill switch on, strict off.
    QTest::newRow("kill switch") << Change([](auto &ui) {
        ui.toggleKillSwitch(false);
    }) << QStringList{ "killSwitchEnabledChanged", "strictKillSwitchEnabledChanged(false)" }
                                 << Shown([](auto &w) { return w.ui.isKillSwitchEnabled(); });
    QTest::newRow("strict kill switch")
            << Change([](auto &ui) { ui.toggleStrictKillSwitch(true); })
            << QStringList{ "strictKillSwitchEnabledChanged(false)" }
            << Shown([](auto &w) { return w.ui.isStrictKillSwitchEnabled(); });
    QTest::newRow("development gateway config")
            << Change([](auto &ui) {
                   // QVERIFY returns from the lambda only. A failure is recorded and fails the
                   // row, but refusedByTheStoreStays() carries on to its own comparisons.
                   QVERIFY(!ui.saveDevGatewayConfig("https://gw.example.invalid", "s", "k"));
               })
            << QStringList{ "devGatewayConfigChanged" } << Shown([](auto &w) {
                   // The three fields are compared as one list, so a partly stored configuration
                   // fails the row.
                   return QStringList{ w.ui.getDevGatewayEndpoint(),
                                       w.ui.getDevGatewayProxyStorages(),
                                       w.ui.getDevGatewayPublicKey() };
               });
    QTest::newRow("development gateway selected")
            << Change([](auto &ui) { ui.toggleDevGatewayEnv(true); })
            << QStringList{ "devGatewayEnvChanged(false)" }
            << Shown([](auto &w) { return w.ui.isDevGatewayEnv(); });
    QTest::newRow("home label") << Change([](auto &ui) { ui.disableHomeAdLabel(); })
                                << QStringList{ "isHomeAdLabelVisibleChanged(true)" }
                                << Shown([](auto &w) { return w.ui.isHomeAdLabelVisible(); });
}

// A change the store refuses: the user is told, every signal that follows
// carries the stored value, and the stored value is what is shown, now and
// at the next start.
void tst_SettingsUiController::refusedByTheStoreStays()
{
    QFETCH(Change, change);
    QFETCH(QStringList, expectedSignals);
    QFETCH(Shown, shown);

    QVariant before;
    {
        SettingsWorld world;
        // Taken before writes are refused and before recording starts. The test thus needs no
        // knowledge of the default values; it only asks that they stay.
        before = shown(world);
        record(&world.ui);
        // record() drops the text of saveFailed, so this spy keeps it for the comparison below.
        QSignalSpy failed(&world.ui, &SettingsUiController::saveFailed);
        {
            // The returned object holds the refusal and ends it when the block closes. It must
            // have a name: an unnamed temporary would be gone before the change is made.
            const auto restore = settingstest::refuseWrites(world.file.store());
            change(world.ui);
        }
        // saveFailed has to come first, ahead of the signals that make the pages read again. This
        // line also guards the next one, since it returns when no saveFailed came and at(0) would
        // have nothing to read.
        QCOMPARE(m_signals, QStringList{ "saveFailed" } + expectedSignals);
        QCOMPARE(failed.at(0).at(0).toString(),
                 QStringLiteral("The setting could not be saved; it stays as it was."));
        QCOMPARE(shown(world), before);
        // Logging stays off: no header lines were written.
        QCOMPARE(ownLogLines(), QStringList{});
    }
    // Makes the next world read the file again, so the final comparison is about what was stored
    // and not about what this process remembers.
    settingstest::forgetParsedCopy(settingstest::appName());
    SettingsWorld restarted;
    QCOMPARE(shown(restarted), before);
}

// strictSignalled is true only where both other columns are true: strict is announced as in force
// only together with the kill switch itself.
void tst_SettingsUiController::killSwitchPairing_data()
{
    QTest::addColumn<bool>("storedStrict");
    QTest::addColumn<bool>("enable");
    QTest::addColumn<bool>("strictSignalled");

    QTest::newRow("on, strict stored on") << true << true << true;
    QTest::newRow("on, strict stored off") << false << true << false;
    QTest::newRow("off, strict stored on") << true << false << false;
    QTest::newRow("off, strict stored off") << false << false << false;
}

void tst_SettingsUiController::killSwitchPairing()
{
    QFETCH(bool, storedStrict);
    QFETCH(bool, enable);
    QFETCH(bool, strictSignalled);

    SettingsWorld world;
    record(&world.ui);
    // Sets up the stored choice and checks on the way that strict is announced even when it is set
    // to false.
    world.ui.toggleStrictKillSwitch(storedStrict);
    QCOMPARE(m_signals,
             QStringList{ QStringLiteral("strictKillSwitchEnabledChanged(%1)")
                                  .arg(storedStrict ? "true" : "false") });
    // Leaves only the signals of the next call for the second comparison.
    m_signals.clear();

    world.ui.toggleKillSwitch(enable);
    // Two signals in this order, the second with the combined value. With strict stored on and the
    // kill switch going off, it says false while isStrictKillSwitchEnabled() below still says
    // true. The parentheses around the list keep the QCOMPARE macro from splitting it at the
    // commas inside the braces.
    QCOMPARE(m_signals,
             (QStringList{ "killSwitchEnabledChanged",
                           QStringLiteral("strictKillSwitchEnabledChanged(%1)")
                                   .arg(strictSignalled ? "true" : "false") }));
    QCOMPARE(world.ui.isKillSwitchEnabled(), enable);
    // Turning the kill switch off keeps the strict choice for next time.
    QCOMPARE(world.ui.isStrictKillSwitchEnabled(), storedStrict);
}

// The fixture word decides what restore() writes to the file. serversAfter also tells the test
// whether the restore took place: 0 stands for a refused file, more than 0 for a stored one.
void tst_SettingsUiController::restore_data()
{
    QTest::addColumn<QString>("fixture"); // what the file holds
    QTest::addColumn<QStringList>("expectedSignals");
    QTest::addColumn<int>("serversAfter");

    // The order matters, as the list is compared whole. The language and DNS signals come before
    // restoreBackupFinished, the autostart pair after it.
    const QStringList success{ "appLanguageChanged", "corvaneDnsToggled(false)",
                               "restoreBackupFinished", "autoStartChanged",
                               "startMinimizedChanged" };
    QTest::newRow("no such file") << "missing" << QStringList{ "errorOccurred(1200)" } << 0;
    QTest::newRow("not a backup") << "text" << QStringList{ "errorOccurred(904)" } << 0;
    QTest::newRow("empty file") << "empty" << QStringList{ "errorOccurred(904)" } << 0;
    QTest::newRow("backup") << "backup" << success << 2;
    // The file holds three servers and two arrive. The restore still counts as done, with its
    // usual signals, and the error about the third comes last.
    QTest::newRow("backup with a server of a newer format")
            << "newer" << (QStringList(success) << "errorOccurred(908)") << 2;
}

void tst_SettingsUiController::restore()
{
    QFETCH(QString, fixture);
    QFETCH(QStringList, expectedSignals);
    QFETCH(int, serversAfter);

    QJsonArray servers{ serversamples::selfHostedUser("Office"),
                        serversamples::selfHostedUser("Home", "192.0.2.20") };
    if (fixture == "newer") {
        // A valid sample entry with only its format number raised, so nothing but the number can
        // be the reason for leaving it out.
        QJsonObject newer = serversamples::selfHostedUser("From a newer program", "192.0.2.30");
        newer.insert("format_version", 2);
        servers.append(newer);
    }
    // The keys are flat, with group and name joined by a slash, and the server list is JSON text
    // inside a JSON string. That is why the array is made compact and converted before it goes in.
    const QJsonObject backup{ { "Conf/useCorvaneDns", false },
                              { "Conf/appLanguage", "ko_KR" },
                              { "Servers/serversList",
                                QString::fromUtf8(serversamples::compact(servers)) } };
    const QString path = m_dir->filePath(QStringLiteral("settings.backup"));
    // "missing" matches no branch and writes nothing. "backup" and "newer" both reach the last
    // branch; they differ only in the servers added above.
    if (fixture == "text")
        QVERIFY(writeFile(path, "this is not a backup"));
    else if (fixture == "empty")
        QVERIFY(writeFile(path, QByteArray()));
    else if (fixture != "missing")
        QVERIFY(writeFile(path, QJsonDocument(backup).toJson()));

    SettingsWorld world;
    record(&world.ui);
    // record() does not connect restoreEnded, so it needs its own spy and does not appear in the
    // expected lists. The spy is made before the call so that it cannot miss the signal.
    QSignalSpy ended(&world.ui, &SettingsUiController::restoreEnded);
    world.ui.restoreAppConfig(path);
    // Read and checked on a worker: the call returns first.
    QVERIFY(world.ui.isRestoring());
    // Nothing may be announced yet, not even for a missing file: errors also arrive through the
    // event loop.
    QVERIFY(m_signals.isEmpty());
    // Runs the event loop until restoreEnded arrives, or fails after 30 seconds. The recorded list
    // is compared straight afterwards, so the other signals must have come by then.
    QVERIFY(ended.wait(30000));
    QVERIFY(!world.ui.isRestoring());

    QCOMPARE(m_signals, expectedSignals);
    QCOMPARE(world.servers.serversCount(), serversAfter);
    // For a refused file this is false, and the DNS switch must still be on; for a stored backup
    // it is true, and the switch must be off as the file says.
    const bool restored = serversAfter > 0;
    QCOMPARE(world.ui.isCorvaneDnsEnabled(), !restored);
    QCOMPARE(world.facade.getAppLanguage().name() == "ko_KR", restored);
}

// The pages hear of a stored backup in a later turn of the event loop; a
// restore asked for in between is refused, and the first stays whole.
void tst_SettingsUiController::secondRestoreWhileTheFirstIsAnnounced()
{
    // Builds a backup with a single server. The name is what tells the two backups apart at the
    // end of the test.
    const auto backupOf = [](const char *name) {
        const QJsonArray servers{ serversamples::selfHostedUser(name) };
        return QJsonDocument(QJsonObject{ { "Servers/serversList",
                                            QString::fromUtf8(serversamples::compact(servers)) } })
                .toJson();
    };
    SettingsWorld world;
    QSignalSpy finished(&world.ui, &SettingsUiController::restoreBackupFinished);
    QSignalSpy ended(&world.ui, &SettingsUiController::restoreEnded);
    bool askedBetween = false;
    // Emitted while the backup is stored, before the pages hear of it.
    connect(&world.facade, &SettingsController::siteSplitTunnelingToggled, this, [&] {
        // Asks for the second restore once only, however often the signal comes. The flag also
        // lets the test prove that this moment was reached at all; otherwise it could pass without
        // having asked.
        if (askedBetween)
            return;
        askedBetween = true;
        // Pins the moment: the first restore is still running and the pages have not heard of it.
        // As this is a lambda, a failed check leaves only the lambda, so the second restore would
        // not be asked for.
        QVERIFY(world.ui.isRestoring());
        QCOMPARE(finished.count(), 0);
        world.ui.restoreAppConfigFromData(backupOf("Second"));
    });
    world.ui.restoreAppConfigFromData(backupOf("First"));
    QVERIFY(ended.wait(30000));
    QVERIFY(askedBetween);
    QCOMPARE(finished.count(), 1);
    QVERIFY(!world.ui.isRestoring());
    // Nothing else comes: the second was never started.
    QThreadPool::globalInstance()->waitForDone();
    // With the workers done, results they queued may still be waiting. The first pass delivers
    // these, and the second delivers what the first one queued, so a second restore that had
    // started would show up in the counts below.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    QCOMPARE(ended.count(), 1);
    QCOMPARE(world.servers.serversCount(), 1);
    // One server by the name of the first backup: the second neither replaced it nor added to it.
    // The count checked just before makes index 0 valid here.
    QCOMPARE(world.servers.serverJsonById(world.servers.serverIdAt(0))
                     ->value("description")
                     .toString(),
             QStringLiteral("First"));
}

void tst_SettingsUiController::writeToFile_data()
{
    QTest::addColumn<bool>("backup"); // false: the log export
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("written");
    QTest::addColumn<QStringList>("expectedSignals");

    // Two kinds of file times four targets give eight rows, so backup and log export are held to
    // the same behaviour.
    for (const bool backup : { true, false }) {
        const char *what = backup ? "backup" : "log export";
        QTest::addRow("%s, writable", what) << backup << "out/file.txt" << true << QStringList{};
        // A path below a regular file cannot be created whatever rights the user has. A folder
        // without write permission would not stop a test run as root.
        QTest::addRow("%s, below a regular file", what)
                << backup << "regular/file.txt" << false << QStringList{ "saveFailed" };
        QTest::addRow("%s, folder missing", what)
                << backup << "nowhere/deeper/file.txt" << false << QStringList{ "saveFailed" };
        // A cancelled dialog gives an empty path. The call returns false, but without saveFailed,
        // because there is nothing to tell the user.
        QTest::addRow("%s, dialog cancelled", what) << backup << "" << false << QStringList{};
    }
}

void tst_SettingsUiController::writeToFile()
{
    QFETCH(bool, backup);
    QFETCH(QString, target);
    QFETCH(bool, written);
    QFETCH(QStringList, expectedSignals);

    // Prepares the targets: "out" exists as a folder, "regular" exists as a file, and "nowhere" is
    // left out on purpose.
    QVERIFY(QDir(m_dir->path()).mkpath(QStringLiteral("out")));
    QVERIFY(writeFile(m_dir->filePath(QStringLiteral("regular")), "a file, not a folder"));
    // filePath() with an empty name gives the temporary folder itself, so the cancelled row has to
    // bypass it to pass a truly empty path.
    const QString path = target.isEmpty() ? QString() : m_dir->filePath(target);

    SettingsWorld world;
    // Gives both files something to be recognised by: an address for the backup, a line for the
    // log. This happens before record(), so the signals of the setup stay out of the comparison.
    world.ui.setPrimaryDns(QStringLiteral("9.9.9.9"));
    world.ui.toggleLogging(true);
    qInfo("a line of the client log");
    record(&world.ui);

    QSignalSpy failed(&world.ui, &SettingsUiController::saveFailed);
    const bool result = backup ? world.ui.backupAppConfig(path) : world.ui.exportLogsFile(path);
    QCOMPARE(result, written);
    QCOMPARE(m_signals, expectedSignals);
    // Also says that a failed save leaves no file behind at the target.
    QCOMPARE(QFileInfo::exists(path), written);
    // The file manager is opened once after a successful save and not at all after a failed or
    // cancelled one.
    QCOMPARE(m_openedUrls.size(), written ? 1 : 0);
    if (!failed.isEmpty()) {
        // The message names the file, whole, and says why after it.
        const QString message = failed.first().first().toString();
        const QString named = QStringLiteral("The file %1 could not be saved: ").arg(path);
        // The link is expected because initTestCase() set a documentation address. The size
        // comparison asks for at least one character after the file name, so a message without a
        // reason fails.
        QVERIFY2(message.startsWith(QStringLiteral("<a href=\"troubleshooting/error-codes/"
                                                   "#error-1200-")) &&
                         message.contains(named) &&
                         message.size() > message.indexOf(named) + named.size(),
                 qPrintable(message));
    }
    if (!written)
        return;

    const QByteArray content = readFile(path);
    if (backup) {
        // Content that is not JSON gives an empty object, so the comparisons below fail with a
        // readable message instead of a crash.
        const QJsonObject document = QJsonDocument::fromJson(content).object();
        QCOMPARE(document.value("AppPlatform").toString(), "Linux");
        QCOMPARE(document.value("Conf/primaryDns").toString(), "9.9.9.9");
    } else {
        QVERIFY(content.contains("a line of the client log"));
        // The log may have grown since the export, so the export only has to match the start of
        // it, cut to the length of the export.
        QCOMPARE(content, readFile(Logger::userLogsFilePath()).left(content.size()));
    }
    // Qt keeps these permissions as hex digits, the last two being group and others. Mode 0600
    // gives 0 here, while 0644 would give 0x44. Both files must be closed to everyone but the
    // owner.
    QCOMPARE(int(QFile::permissions(path) & 0x0077), 0);
}

void tst_SettingsUiController::loggingHeaderLines()
{
    SettingsWorld world;
    QSignalSpy changed(&world.ui, &SettingsUiController::loggingStateChanged);
    // Built from the same version, revision and system values the program reports, so the test
    // holds on other machines and for later versions.
    const QStringList header{ QStringLiteral("Logging has enabled on VadevodIVE version %1 %2")
                                      .arg(QLatin1String(corvane::appVersion),
                                           QLatin1String(corvane::buildInfo::sourceRevision)),
                              QStringLiteral("%1 (%2)").arg(QSysInfo::prettyProductName(),
                                                            QSysInfo::currentCpuArchitecture()) };

    world.ui.toggleLogging(true);
    QVERIFY(world.ui.isLoggingEnabled());
    QCOMPARE(ownLogLines(), header);
    QCOMPARE(changed.count(), 1);

    world.ui.toggleLogging(false);
    QVERIFY(!world.ui.isLoggingEnabled());
    QCOMPARE(changed.count(), 2);
    // The expected log now holds the header twice, four lines, which also shows that switching on
    // again appends and does not start a new log.
    world.ui.toggleLogging(true);
    // Switching off wrote nothing; on again writes the two lines once more.
    QCOMPARE(ownLogLines(), header + header);
    QCOMPARE(changed.count(), 3);
}

void tst_SettingsUiController::clearLogsStartsWithHeader()
{
    SettingsWorld world;
    world.ui.toggleLogging(true);
    qInfo("a line before the logs were cleared");
    // Makes sure the line did reach the file. Without this, its absence after clearLogs() would
    // prove nothing.
    QVERIFY(readFile(Logger::userLogsFilePath()).contains("before the logs were cleared"));

    world.ui.clearLogs();
    const QByteArray log = readFile(Logger::userLogsFilePath());
    QVERIFY(!log.contains("before the logs were cleared"));
    const QStringList lines = ownLogLines();
    // Checked before the single lines are read, since at() needs valid indexes. The header after
    // clearing has three lines and another first line than the two written when logging is
    // switched on.
    QCOMPARE(lines.size(), 3);
    QCOMPARE(lines.at(0),
             QStringLiteral("Started VadevodIVE version %1 %2")
                     .arg(QLatin1String(corvane::appVersion),
                          QLatin1String(corvane::buildInfo::sourceRevision)));
    QCOMPARE(lines.at(1),
             QStringLiteral("%1 (%2)").arg(QSysInfo::prettyProductName(),
                                           QSysInfo::currentCpuArchitecture()));
    // "SSL backend: " is 13 characters long, so a longer line means that a name follows. The name
    // depends on the machine and is not compared.
    QVERIFY2(lines.at(2).startsWith("SSL backend: ") && lines.at(2).size() > 13,
             qPrintable(lines.at(2)));
}

// One row on each side of the age limit. The exact day is not pinned: a limit anywhere between the
// two would pass.
void tst_SettingsUiController::loggingSwitchesOffAtStart_data()
{
    QTest::addColumn<int>("daysAgo");
    QTest::addColumn<bool>("stillOn");
    QTest::newRow("switched on yesterday") << 1 << true;
    QTest::newRow("switched on 15 days ago") << 15 << false;
}

void tst_SettingsUiController::loggingSwitchesOffAtStart()
{
    QFETCH(int, daysAgo);
    QFETCH(bool, stillOn);
    {
        // Writes the switch and its date through the repository alone, before a facade or an
        // adaptor exists. The world made afterwards then finds them as it would at a program
        // start.
        settingstest::SettingsFile file;
        file.repo()->setSaveLogs(true);
        file.repo()->setLogEnableDate(QDateTime::currentDateTime().addDays(-daysAgo));
    }
    SettingsWorld world;
    QCOMPARE(world.ui.isLoggingEnabled(), stillOn);
}

void tst_SettingsUiController::clearSettingsKeepsIdAndFollowsSystemLanguage()
{
    SettingsWorld world;
    LanguageModel languages;
    // The adaptor only asks for the system language by signal; this object carries out the change.
    // Without the connection below, the language would stay as it was after the reset.
    LanguageUiController language(&world.facade, &languages);
    // As the shell connects them.
    connect(&world.ui, &SettingsUiController::resetLanguageToSystem, &language,
            [&language] { language.changeLanguage(language.getSystemLanguageEnum()); });

    const QString id = world.ui.getInstallationUuid();
    QVERIFY(!id.isEmpty());
    // A second call must give the same id, so asking for it does not make a new one.
    QCOMPARE(world.ui.getInstallationUuid(), id);
    QCOMPARE(world.servers
                     .addServer({}, serversamples::selfHostedUser("Office"),
                                serversamples::Kind::SelfHostedUser)
                     .error,
             corvane::ErrorCode::NoError);
    // Moves each setting away from its value after a reset, so that the reset can be seen, and so
    // that a refused one can be seen to have changed nothing.
    world.ui.toggleAutoStart(true);
    world.ui.toggleKillSwitch(false);
    // Picks a language that differs from the system's on any machine: Thai, or Korean where the
    // system itself is Thai.
    const auto other =
            language.getSystemLanguageEnum() == LanguageSettings::AvailableLanguageEnum::Thai
            ? LanguageSettings::AvailableLanguageEnum::Korean
            : LanguageSettings::AvailableLanguageEnum::Thai;
    language.changeLanguage(other);
    QCOMPARE(language.getCurrentLanguageIndex(), int(other));

    // Refused by the store: told as not saved, and nothing is reset.
    record(&world.ui);
    QSignalSpy failed(&world.ui, &SettingsUiController::saveFailed);
    {
        const auto restore = settingstest::refuseWrites(world.file.store());
        // With writes refused, the reset must fail as a whole. The lines after this block check
        // servers, autostart, kill switch and language, since a half-done reset would show in one
        // of them.
        QVERIFY(!world.ui.clearSettings());
    }
    QCOMPARE(m_signals, QStringList{ "saveFailed" });
    QCOMPARE(failed.at(0).at(0).toString(),
             QStringLiteral("The setting could not be saved; it stays as it was."));
    QCOMPARE(world.servers.serversCount(), 1);
    QVERIFY(world.ui.isAutoStartEnabled());
    QVERIFY(!world.ui.isKillSwitchEnabled());
    QCOMPARE(language.getCurrentLanguageIndex(), int(other));

    m_signals.clear();
    QVERIFY(world.ui.clearSettings());
    // The language request comes before the closing message, so by the time the user reads that
    // all is reset, the language has been changed too. The added parentheses are needed for the
    // commas in the list, as in the kill-switch test.
    QCOMPARE(m_signals,
             (QStringList{ "autoStartChanged", "startMinimizedChanged", "resetLanguageToSystem",
                           "changeSettingsFinished(All settings have been reset to default "
                           "values)" }));
    // The installation id outlives the reset, unlike the servers and settings checked below.
    QCOMPARE(world.ui.getInstallationUuid(), id);
    QCOMPARE(world.servers.serversCount(), 0);
    QVERIFY(!world.ui.isAutoStartEnabled());
    QVERIFY(world.ui.isKillSwitchEnabled());
    QCOMPARE(language.getCurrentLanguageIndex(), int(language.getSystemLanguageEnum()));
}

void tst_SettingsUiController::devModeAfterRestart_data()
{
    QTest::addColumn<bool>("gatewaySelected");
    QTest::newRow("development gateway selected") << true;
    QTest::newRow("production gateway") << false;
}

// Developer mode is switched on in both rows, but it comes back only where the development gateway
// was selected: the stored gateway choice brings it back, not the mode itself.
void tst_SettingsUiController::devModeAfterRestart()
{
    QFETCH(bool, gatewaySelected);
    {
        SettingsWorld first;
        first.ui.enableDevMode();
        first.ui.toggleDevGatewayEnv(gatewaySelected);
    }
    settingstest::forgetParsedCopy(settingstest::appName());
    SettingsWorld restarted;
    QCOMPARE(restarted.ui.isDevModeEnabled(), gatewaySelected);
    QCOMPARE(restarted.ui.isDevGatewayEnv(), gatewaySelected);
}

void tst_SettingsUiController::constantAnswers()
{
    SettingsWorld world;
    record(&world.ui);
    QVERIFY(!world.ui.isCameraPresent());
    QVERIFY(!world.ui.isOnTv());
    QVERIFY(world.ui.isNotificationPermissionGranted());
    // The request is answered by the fixed value above, so it must not announce a change of state;
    // the empty list checks this.
    world.ui.requestNotificationPermission();
    QCOMPARE(m_signals, QStringList{});
    QCOMPARE(world.ui.getAppVersion(), world.facade.getAppVersion());
}

// The properties as the pages bind them, on this Qt's own type registration:
// no warning when the object is published and bound, and each binding follows
// its notify signal.
void tst_SettingsUiController::qmlBindingsFollow()
{
    // Declared before the engine and the bound object so that it is destroyed after them; the
    // bindings hold on to world.ui until then.
    SettingsWorld world;
    QQmlEngine engine;
    QStringList warnings;
    // Connected before the adaptor is published, so that warnings from the first evaluation of the
    // bindings are caught as well.
    connect(&engine, &QQmlEngine::warnings, this, [&warnings](const QList<QQmlError> &errors) {
        for (const QQmlError &error : errors)
            warnings << error.toString();
    });
    // QML sees the adaptor under the name SettingsController, which in C++ is the class of the
    // facade behind it.
    engine.rootContext()->setContextProperty(QStringLiteral("SettingsController"), &world.ui);
    QQmlComponent component(&engine);
    // Each property is a live binding that is evaluated again when its notify signal comes, so a
    // wrong or missing notify signal leaves an old value behind. The watcher counts a signal whose
    // own name begins with "on", which makes its handler start with "onOn".
    component.setData(R"(
import QtQml
QtObject {
    property bool granted: SettingsController.isNotificationPermissionGranted
    property bool killSwitch: SettingsController.isKillSwitchEnabled
    property bool strict: SettingsController.strictKillSwitchEnabled
    property string primary: SettingsController.primaryDns
    property bool logging: SettingsController.isLoggingEnabled
    property bool devMode: SettingsController.isDevModeEnabled
    property bool autoStart: SettingsController.autoStartEnabled
    property bool adLabel: SettingsController.isHomeAdLabelVisible
    property int notificationChanges: 0
    property Connections watcher: Connections {
        target: SettingsController
        function onOnNotificationStateChanged() { notificationChanges += 1 }
    }
})",
                      QUrl(QStringLiteral("qrc:/bindings.qml")));
    std::unique_ptr<QObject> object(component.create());
    // create() returns null when the text does not compile or a type is missing; the message then
    // shows the reason.
    QVERIFY2(object, qPrintable(component.errorString()));
    QCOMPARE(warnings, QStringList{});

    QCOMPARE(object->property("granted").toBool(), true);
    QCOMPARE(object->property("killSwitch").toBool(), world.ui.isKillSwitchEnabled());

    // Flips whatever value is stored, so the binding must really change and cannot pass by keeping
    // its first value.
    world.ui.toggleKillSwitch(!world.ui.isKillSwitchEnabled());
    QCOMPARE(object->property("killSwitch").toBool(), world.ui.isKillSwitchEnabled());
    // Switched on before strict is set, as strict is announced as in force only together with the
    // kill switch.
    world.ui.toggleKillSwitch(true);
    world.ui.toggleStrictKillSwitch(true);
    QCOMPARE(object->property("strict").toBool(), true);
    world.ui.setPrimaryDns(QStringLiteral("9.9.9.9"));
    QCOMPARE(object->property("primary").toString(), "9.9.9.9");
    world.ui.toggleLogging(true);
    QCOMPARE(object->property("logging").toBool(), true);
    world.ui.enableDevMode();
    QCOMPARE(object->property("devMode").toBool(), true);
    world.ui.toggleAutoStart(true);
    QCOMPARE(object->property("autoStart").toBool(), true);
    world.ui.disableHomeAdLabel();
    QCOMPARE(object->property("adLabel").toBool(), false);

    // The notify signal is an ordinary signal to QML, handler name and all.
    emit world.ui.onNotificationStateChanged();
    // Exactly one, which also shows that none of the changes above sent this signal.
    QCOMPARE(object->property("notificationChanges").toInt(), 1);
    // Checked a second time, because the bindings have been evaluated again since the first check
    // and could have warned then.
    QCOMPARE(warnings, QStringList{});
}

// Creates the application object that the event loop, the QML engine and the queued signals need.
// The moc file is included below because the class with Q_OBJECT is defined in this source file
// and not in a header.
QTEST_MAIN(tst_SettingsUiController)
#include "tst_settingsuicontroller.moc"
