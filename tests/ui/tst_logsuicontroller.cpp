// The logs adaptor over the real log files of a private home: size texts,
// loads outrun by newer ones, the live tail while a test appends to the
// client log, copies of long texts, exports of each kind, and the pause of
// the tail while the window is hidden.
#include "app/services/logscontroller.h"
#include "app/services/settingscontroller.h"
#include "app/ui/logsuicontroller.h"
#include "core/logger.h"
#include "settings/secureserversrepository.h"
#include "tests/settings/settingstestsupport.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// Creates missing parent folders first, so a test can write a log whose folder does not exist yet.
// The caller's mode decides whether old content is kept (Append) or dropped (Truncate). A failed
// folder, a failed open or a short write all come back as false, which the callers check with
// QVERIFY.
bool writeFile(const QString &path, const QByteArray &data, QIODevice::OpenMode mode)
{
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    QFile file(path);
    // Writing empty data returns 0, which equals its size, so an empty array is a success and
    // leaves an empty file behind. The file closes when the function returns, so the bytes are out
    // before the test goes on.
    return file.open(QIODevice::WriteOnly | mode) && file.write(data) == data.size();
}

// Opens and closes the log for each piece, as a log that grows in steps; the live tail tests cut
// their pieces in the middle of lines on purpose.
bool appendTo(const QString &path, const QByteArray &data)
{
    return writeFile(path, data, QIODevice::Append);
}

// Drops the old content and keeps the path. Besides setting up files, this plays a log being
// cleared under a running tail.
bool replace(const QString &path, const QByteArray &data)
{
    return writeFile(path, data, QIODevice::Truncate);
}

// A file that cannot be opened reads as empty, so compare the result with content that is not
// empty, or a missing file would pass.
QByteArray fileContent(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Numbered lines of a fixed width, so a cut anywhere but a line start shows.
QByteArray lines(int first, int count)
{
    // The number is padded to eight digits, so each line has the same length, about 55 bytes, for
    // numbers below 100,000,000. The size sums in the tests below depend on it: 9000 lines make
    // some 495,000 bytes. The text is plain ASCII, so bytes and characters count the same.
    QByteArray result;
    for (int i = first; i < first + count; ++i)
        result += QStringLiteral("line %1 ........................................\n")
                          .arg(i, 8, 10, QLatin1Char('0'))
                          .toUtf8();
    return result;
}

// Reads an entry with the external unzip program, so the archive is checked by a reader
// independent of the code that wrote it. The option -p sends the bare entry content to standard
// output.
QByteArray unzipEntry(const QString &archive, const QString &entry)
{
    QProcess unzip;
    unzip.start(QStringLiteral("unzip"), { QStringLiteral("-p"), archive, entry });
    // Also false when unzip could not be started. The marker text returned then differs from any
    // log a test writes, so the comparison fails with a readable reason.
    if (!unzip.waitForFinished(60000) || unzip.exitCode() != 0)
        return QByteArrayLiteral("<unzip failed>");
    return unzip.readAllStandardOutput();
}

// Asked anew on each call, so the path follows whatever the logger is set to at that moment.
QString appLog()
{
    return Logger::userLogsFilePath();
}

QString tunnelLog()
{
    return Logger::serviceLogsFilePath();
}

} // namespace

struct LogsWorld
{
    // The members are built in the order of their declaration, and each takes a pointer to an
    // earlier one: the store first, then the repository, the facade and the controller. Reordering
    // them would hand out pointers to objects not yet built; destruction runs the other way round.
    LogsWorld() : servers(file.store()), facade(&servers, file.repo()), ui(&facade) { }

    settingstest::SettingsFile file;
    SecureServersRepository servers;
    SettingsController facade;
    LogsUiController ui;
};

class tst_LogsUiController : public QObject
{
    Q_OBJECT

public slots:
    // Stands in for the file manager that a successful save opens.
    void openUrl(const QUrl &) { }

private slots:
    void initTestCase();
    // The handler refers to this object, so it is taken away before the object goes.
    void cleanupTestCase() { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }
    void init();
    void cleanup();

    void sizes_data();
    void sizes();
    void hasLogsFollowsTheFiles();
    void defaultFileNames_data();
    void defaultFileNames();
    void newerLoadOutrunsOlder();
    void liveTailAppendsWholeLines();
    void liveTailAsksForReload_data();
    void liveTailAsksForReload();
    void tunnelLoadKeepsTheTailPosition();
    void copy_data();
    void copy();
    void exports_data();
    void exports();
    void failedExport();
    void secondExportIsIgnored();
    void applicationStatePausesTheTail();

private:
    // A new folder for each test function and each data row, removed with all its content in
    // cleanup.
    std::unique_ptr<QTemporaryDir> m_dir;
};

void tst_LogsUiController::initTestCase()
{
    // Moves the standard writable locations to test ones, so it has to come before the first log
    // path is asked for; otherwise the tests would write to the user's own files.
    QStandardPaths::setTestModeEnabled(true);
    // URLs with the file scheme now go to openUrl, so a finished export opens no window.
    QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "openUrl");
}

// Runs before each test function and each data row, so they all start without a client log and
// with a system log folder of their own.
void tst_LogsUiController::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    Logger::setSystemLogDirForTests(m_dir->filePath(QStringLiteral("system-log")));
    // The client log is not under m_dir, so it is removed by name. The result is not checked,
    // since the file is usually absent and remove then returns false.
    QFile::remove(appLog());
}

void tst_LogsUiController::cleanup()
{
    QFile::remove(appLog());
    // The logger lets go of the folder before the next line deletes it.
    Logger::setSystemLogDirForTests({});
    m_dir.reset();
}

void tst_LogsUiController::sizes_data()
{
    QTest::addColumn<QLocale>("language");
    QTest::addColumn<qint64>("bytes");
    QTest::addColumn<QString>("text");

    const QLocale english(QLocale::English, QLocale::UnitedStates);
    const QLocale german(QLocale::German, QLocale::Germany);
    // Below 1024 the bytes are shown as they are, with the language's digit grouping. Kilobytes
    // are rounded to whole numbers: 1535 / 1024 is 1.499 and gives 1, 1536 / 1024 is 1.5 and gives
    // 2.
    QTest::newRow("nothing") << english << qint64(0) << QStringLiteral("0 B");
    QTest::newRow("just under a KB") << english << qint64(1023) << QStringLiteral("1,023 B");
    QTest::newRow("one KB") << english << qint64(1024) << QStringLiteral("1 KB");
    QTest::newRow("half rounds up") << english << qint64(1536) << QStringLiteral("2 KB");
    QTest::newRow("under half rounds down") << english << qint64(1535) << QStringLiteral("1 KB");
    // The unit is chosen before rounding: 1048575 is below 1048576, so it stays in KB, and
    // 1023.999 then rounds to 1,024 instead of turning into 1 MB.
    QTest::newRow("just under a MB") << english << qint64(1048575) << QStringLiteral("1,024 KB");
    // Megabytes keep one decimal: 1572864 / 1048576 = 1.5. The next row shows the same number with
    // the German decimal comma.
    QTest::newRow("one and a half MB") << english << qint64(1572864) << QStringLiteral("1.5 MB");
    QTest::newRow("German digits") << german << qint64(1572864) << QStringLiteral("1,5 MB");
}

void tst_LogsUiController::sizes()
{
    QFETCH(QLocale, language);
    QFETCH(qint64, bytes);
    QFETCH(QString, text);

    LogsWorld world;
    // Set before formatting, because separators follow the application language and not the locale
    // of the machine running the test.
    world.facade.setAppLanguage(language);
    QCOMPARE(world.ui.formatSize(bytes), text);

    // The properties measure the files themselves.
    if (bytes > 0 && bytes < 4 * 1048576) {
        // Files of exactly this many bytes must give the same text as formatSize. The row of zero
        // bytes is left out, and the upper bound keeps a future row from writing huge files.
        QVERIFY(replace(appLog(), QByteArray(bytes, 'a')));
        QVERIFY(replace(tunnelLog(), QByteArray(bytes, 't')));
        QCOMPARE(world.ui.appLogSize(), text);
        QCOMPARE(world.ui.tunnelLogSize(), text);
    }
}

void tst_LogsUiController::hasLogsFollowsTheFiles()
{
    LogsWorld world;
    QSignalSpy sizes(&world.ui, &LogsUiController::sizesChanged);
    // No refresh is called between the writes and the questions below, so hasLogs has to look at
    // the files each time it is asked.
    QVERIFY(!world.ui.hasLogs());

    QVERIFY(replace(tunnelLog(), "tunnel\n"));
    QVERIFY(world.ui.hasLogs());
    // Emptying leaves a file of zero length; two such files count as no logs.
    QVERIFY(replace(tunnelLog(), {}));
    QVERIFY(replace(appLog(), {}));
    QVERIFY(!world.ui.hasLogs());
    QVERIFY(replace(appLog(), "app\n"));
    QVERIFY(world.ui.hasLogs());

    world.ui.refreshSizes();
    // The one signal comes from refreshSizes; neither the writes nor the hasLogs calls above sent
    // any.
    QCOMPARE(sizes.count(), 1);
}

void tst_LogsUiController::defaultFileNames_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("pattern");

    // Captured as a group, because the test body parses the stamp back into a time.
    const QString stamp = QStringLiteral("(\\d{8}-\\d{6})");
    QTest::newRow("all") << "all" << QStringLiteral("VadevodIVE-logs-%1\\.zip").arg(stamp);
    QTest::newRow("tunnel") << "tunnel" << QStringLiteral("VadevodIVE-tunnel-%1\\.log").arg(stamp);
    QTest::newRow("app") << "app" << QStringLiteral("VadevodIVE-app-%1\\.log").arg(stamp);
    // Kinds are matched with their exact case: "Tunnel" is not "tunnel" and falls back to the
    // client log's name.
    QTest::newRow("anything else")
            << "Tunnel" << QStringLiteral("VadevodIVE-app-%1\\.log").arg(stamp);
}

void tst_LogsUiController::defaultFileNames()
{
    QFETCH(QString, kind);
    QFETCH(QString, pattern);

    LogsWorld world;
    // The stamp in the name has whole seconds. A name made at 10:00:05.700 reads back as
    // 10:00:05.000, earlier than the moment before the call, so both ends get a second of slack.
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    const QString name = world.ui.defaultFileName(kind);
    const QDateTime after = QDateTime::currentDateTime().addSecs(1);

    const QRegularExpressionMatch match =
            QRegularExpression(QRegularExpression::anchoredPattern(pattern)).match(name);
    QVERIFY2(match.hasMatch(), qPrintable(name));
    const QDateTime stamp =
            QDateTime::fromString(match.captured(1), QStringLiteral("yyyyMMdd-HHmmss"));
    QVERIFY2(stamp >= before && stamp <= after, qPrintable(name));
}

void tst_LogsUiController::newerLoadOutrunsOlder()
{
    // About 275,000 characters, large next to the two tunnel lines but still within the tail
    // budget, so the load brings the whole file.
    QVERIFY(replace(appLog(), lines(0, 5000)));
    QVERIFY(replace(tunnelLog(), "tunnel one\ntunnel two\n"));

    LogsWorld world;
    QSignalSpy loaded(&world.ui, &LogsUiController::streamLoaded);
    // The big read is asked first; whichever finishes first, only the newer
    // request may reach the viewer.
    world.ui.load(QStringLiteral("app"));
    world.ui.load(QStringLiteral("tunnel"));
    QVERIFY(loaded.wait(20000));
    // Let the older load finish too.
    world.ui.load(QStringLiteral("app"));
    // Had the first request been delivered as well, there would be a third signal or the order
    // checked below would differ.
    QTRY_COMPARE_WITH_TIMEOUT(loaded.count(), 2, 20000);

    QCOMPARE(loaded.at(0).at(0).toString(), QStringLiteral("tunnel"));
    QCOMPARE(loaded.at(0).at(1).toString(), QStringLiteral("tunnel one\ntunnel two\n"));
    QCOMPARE(loaded.at(1).at(0).toString(), QStringLiteral("app"));
    QCOMPARE(loaded.at(1).at(1).toString(), QString::fromUtf8(lines(0, 5000)));
    QCOMPARE(world.ui.loadedText(), QString::fromUtf8(lines(0, 5000)));

    // A stream name other than "tunnel" loads the client log, reported as asked.
    world.ui.load(QStringLiteral("whatever"));
    QTRY_COMPARE_WITH_TIMEOUT(loaded.count(), 3, 20000);
    QCOMPARE(loaded.at(2).at(0).toString(), QStringLiteral("whatever"));
    QCOMPARE(loaded.at(2).at(1).toString(), QString::fromUtf8(lines(0, 5000)));
}

void tst_LogsUiController::liveTailAppendsWholeLines()
{
    QVERIFY(replace(appLog(), "before\n"));
    LogsWorld world;
    // A short interval set before the tail starts keeps the waits brief.
    world.ui.setLiveTailIntervalForTesting(10);
    QSignalSpy loaded(&world.ui, &LogsUiController::streamLoaded);
    QSignalSpy appended(&world.ui, &LogsUiController::appended);
    QSignalSpy reload(&world.ui, &LogsUiController::reloadRequired);

    // The tail is started before the load here; the reload and copy tests do it the other way
    // round, so both orders are covered.
    world.ui.startLiveTail();
    world.ui.load(QStringLiteral("app"));
    QVERIFY(loaded.wait(20000));

    // Half a line stays unseen until its line feed arrives.
    QVERIFY(appendTo(appLog(), "first li"));
    // Completes the first line and opens a second in one write. Whether or not a poll saw the
    // first half alone, the signal must carry the complete line, while "second half" is held back.
    QVERIFY(appendTo(appLog(), "ne\nsecond half"));
    QVERIFY(appended.wait(10000));
    QCOMPARE(appended.at(0).at(0).toString(), QStringLiteral("first line\n"));
    // The bytes c3 a9 are the UTF-8 form of U+00E9. The held half is joined with its rest and both
    // lines arrive in one signal.
    QVERIFY(appendTo(appLog(), "-line\nthird \xc3\xa9\n"));
    QTRY_COMPARE_WITH_TIMEOUT(appended.count(), 2, 10000);
    QCOMPARE(appended.at(1).at(0).toString(), QStringLiteral("second half-line\nthird \u00e9\n"));
    QCOMPARE(world.ui.loadedText(),
             QStringLiteral("before\nfirst line\nsecond half-line\nthird \u00e9\n"));
    QCOMPARE(reload.count(), 0);

    // Stopped: nothing more is read.
    world.ui.stopLiveTail();
    QVERIFY(appendTo(appLog(), "after the stop\n"));
    // A start takes the file's current end as its position. The line written while stopped is
    // therefore skipped, neither appended nor answered with a reload; whoever restarts the tail
    // has to load again to see it.
    world.ui.startLiveTail();
    QVERIFY(appendTo(appLog(), "after the restart\n"));
    QTRY_COMPARE_WITH_TIMEOUT(appended.count(), 3, 10000);
    QCOMPARE(appended.at(2).at(0).toString(), QStringLiteral("after the restart\n"));
    QCOMPARE(reload.count(), 0);
    world.ui.stopLiveTail();
}

void tst_LogsUiController::liveTailAsksForReload_data()
{
    QTest::addColumn<bool>("truncate");

    QTest::newRow("log cleared") << true;
    QTest::newRow("shown text passes the limit") << false;
}

void tst_LogsUiController::liveTailAsksForReload()
{
    QFETCH(bool, truncate);

    // Nearly the whole tail budget, so a few more appended lines pass the limit.
    const QByteArray start = lines(0, 9000);
    QVERIFY(replace(appLog(), start));
    LogsWorld world;
    world.ui.setLiveTailIntervalForTesting(10);
    QSignalSpy loaded(&world.ui, &LogsUiController::streamLoaded);
    QSignalSpy appended(&world.ui, &LogsUiController::appended);
    QSignalSpy reload(&world.ui, &LogsUiController::reloadRequired);
    world.ui.load(QStringLiteral("app"));
    QVERIFY(loaded.wait(20000));
    world.ui.startLiveTail();

    if (truncate) {
        // The new file has 6 bytes where the tail stood at some 495,000. The shorter file is how
        // the clearing shows, and it is answered with a reload request instead of an append.
        QVERIFY(replace(appLog(), "fresh\n"));
        QVERIFY(reload.wait(10000));
        QCOMPARE(appended.count(), 0);
        // The tail goes on from the new file's end.
        QVERIFY(appendTo(appLog(), "next\n"));
        QVERIFY(appended.wait(10000));
        QCOMPARE(appended.at(0).at(0).toString(), QStringLiteral("next\n"));
    } else {
        // Each piece is appended while the shown text stays within the limit.
        int written = world.ui.loadedText().size();
        int next = 9000;
        // A piece of 2000 lines is about 110,000 characters, so it fits whenever 200,000 are free.
        // When the loop ends, fewer than 200,000 are free, and the 4000 lines after it, about
        // 220,000, must pass the limit.
        while (written + 200000 <= LogsUiController::maxShownCharacters) {
            const QByteArray piece = lines(next, 2000);
            next += 2000;
            QVERIFY(appendTo(appLog(), piece));
            written += piece.size();
            // Each piece has to be shown before the next is written, or two could arrive as one
            // and the sums would no longer hold.
            QTRY_COMPARE_WITH_TIMEOUT(world.ui.loadedText().size(), written, 10000);
        }
        QCOMPARE(reload.count(), 0);
        const int appendedBefore = appended.count();
        QVERIFY(appendTo(appLog(), lines(next, 4000)));
        QVERIFY(reload.wait(10000));
        // The piece that would pass the limit is not appended in part; the reload request takes
        // its place.
        QCOMPARE(appended.count(), appendedBefore);
    }
    world.ui.stopLiveTail();
}

void tst_LogsUiController::tunnelLoadKeepsTheTailPosition()
{
    QVERIFY(replace(appLog(), "app one\n"));
    // Longer than the client log: a tail moved to its end would skip lines.
    QVERIFY(replace(tunnelLog(), lines(0, 100)));
    LogsWorld world;
    world.ui.setLiveTailIntervalForTesting(10);
    QSignalSpy loaded(&world.ui, &LogsUiController::streamLoaded);
    QSignalSpy appended(&world.ui, &LogsUiController::appended);
    QSignalSpy reload(&world.ui, &LogsUiController::reloadRequired);

    world.ui.load(QStringLiteral("app"));
    QVERIFY(loaded.wait(20000));
    world.ui.load(QStringLiteral("tunnel"));
    QVERIFY(loaded.wait(20000));
    // Written before the start, so the tail begins behind it and the first signal holds "app
    // three" alone.
    QVERIFY(appendTo(appLog(), "app two\n"));
    world.ui.startLiveTail();
    QVERIFY(appendTo(appLog(), "app three\n"));
    QVERIFY(appended.wait(10000));
    QCOMPARE(appended.at(0).at(0).toString(), QStringLiteral("app three\n"));
    QCOMPARE(reload.count(), 0);
    world.ui.stopLiveTail();
}

void tst_LogsUiController::copy_data()
{
    QTest::addColumn<int>("loadedLines");
    QTest::addColumn<int>("appendedLines");

    QTest::newRow("short text as it is") << 10 << 2;
    // 12,000 lines are about 660,000 characters, more than the budget of 524,288, while the 12
    // lines of the row above fit with room to spare.
    QTest::newRow("long text from a line start") << 9000 << 3000;
}

void tst_LogsUiController::copy()
{
    QFETCH(int, loadedLines);
    QFETCH(int, appendedLines);

    QVERIFY(replace(appLog(), lines(0, loadedLines)));
    LogsWorld world;
    world.ui.setLiveTailIntervalForTesting(10);
    QSignalSpy loaded(&world.ui, &LogsUiController::streamLoaded);
    world.ui.load(QStringLiteral("app"));
    QVERIFY(loaded.wait(20000));
    world.ui.startLiveTail();
    const QByteArray added = lines(loadedLines, appendedLines);
    QVERIFY(appendTo(appLog(), added));
    const QString shown = QString::fromUtf8(lines(0, loadedLines) + added);
    QTRY_COMPARE_WITH_TIMEOUT(world.ui.loadedText().size(), shown.size(), 10000);
    // Stopped before copying, so the text compared is settled.
    world.ui.stopLiveTail();

    world.ui.copyLoaded();
    const QString copied = QGuiApplication::clipboard()->text();
    QVERIFY(copied.size() <= LogsUiController::tailBudget);
    QVERIFY(shown.endsWith(copied));
    if (shown.size() <= LogsUiController::tailBudget) {
        QCOMPARE(copied, shown);
    } else {
        // As much as fits, from the first whole line within the last 524288.
        const qsizetype cut = shown.size() - copied.size();
        QCOMPARE(shown.at(cut - 1), QLatin1Char('\n'));
        // With about 660,000 characters shown, the window starts near 135,700, most likely inside
        // a line. The copy has to begin right after the first line feed at or behind that point,
        // which drops the broken line and nothing more.
        const qsizetype windowStart = shown.size() - LogsUiController::tailBudget;
        QVERIFY(cut >= windowStart);
        QCOMPARE(shown.indexOf(QLatin1Char('\n'), windowStart), cut - 1);
        QVERIFY(copied.startsWith(QStringLiteral("line ")));
    }
}

void tst_LogsUiController::exports_data()
{
    QTest::addColumn<QString>("kind");

    QTest::newRow("app") << "app";
    QTest::newRow("tunnel") << "tunnel";
    QTest::newRow("all") << "all";
}

void tst_LogsUiController::exports()
{
    QFETCH(QString, kind);

    // The two logs differ in numbers and last line, so an export of the wrong stream cannot pass.
    const QByteArray app = lines(0, 50) + "app only\n";
    const QByteArray tunnel = lines(100, 20) + "tunnel only\n";
    QVERIFY(replace(appLog(), app));
    QVERIFY(replace(tunnelLog(), tunnel));

    LogsWorld world;
    QSignalSpy busy(&world.ui, &LogsUiController::busyChanged);
    QSignalSpy finished(&world.ui, &LogsUiController::exportFinished);
    const QString path = m_dir->filePath(world.ui.defaultFileName(kind));
    if (kind == QLatin1String("all"))
        world.ui.saveAll(path);
    else
        world.ui.exportStream(kind, path);
    // Busy is already set when the call returns, while the result comes later through the event
    // loop.
    QVERIFY(world.ui.isBusy());
    QVERIFY(finished.wait(20000));
    QCOMPARE(finished.at(0), (QVariantList{ true, false }));
    QVERIFY(!world.ui.isBusy());
    // One change on starting and one on finishing.
    QCOMPARE(busy.count(), 2);

    // Owner read and write and nothing for group or others. Qt reports the rights of the current
    // user as separate flags, which repeat the owner's here because the test created the file.
    QCOMPARE(QFile::permissions(path),
             QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser |
                     QFileDevice::WriteUser);
    const QByteArray saved = fileContent(path);
    if (kind == QLatin1String("app")) {
        QCOMPARE(saved, app);
    } else if (kind == QLatin1String("tunnel")) {
        QCOMPARE(saved, tunnel);
    } else {
        // Read back by unzip, entry by entry.
        QCOMPARE(unzipEntry(path, QStringLiteral("app.log")), app);
        QCOMPARE(unzipEntry(path, QStringLiteral("tunnel.log")), tunnel);
    }
}

void tst_LogsUiController::failedExport()
{
    QVERIFY(replace(appLog(), "app\n"));
    LogsWorld world;
    QSignalSpy finished(&world.ui, &LogsUiController::exportFinished);
    // The parent folder does not exist, and the export is expected to fail without creating it.
    const QString nowhere = m_dir->filePath(QStringLiteral("no-such-folder/app.log"));
    world.ui.exportStream(QStringLiteral("app"), nowhere);
    QVERIFY(finished.wait(20000));
    QCOMPARE(finished.at(0), (QVariantList{ false, false }));
    QVERIFY(!world.ui.isBusy());
    QVERIFY(!QFile::exists(nowhere));

    // A later export runs again.
    world.ui.exportStream(QStringLiteral("app"), m_dir->filePath(QStringLiteral("app.log")));
    QVERIFY(finished.wait(20000));
    QCOMPARE(finished.at(1), (QVariantList{ true, false }));
}

void tst_LogsUiController::secondExportIsIgnored()
{
    // Over a megabyte, to keep the first export at work while the second is asked for.
    QVERIFY(replace(appLog(), lines(0, 20000)));
    LogsWorld world;
    QSignalSpy finished(&world.ui, &LogsUiController::exportFinished);
    QSignalSpy busy(&world.ui, &LogsUiController::busyChanged);
    const QString first = m_dir->filePath(QStringLiteral("first.zip"));
    const QString second = m_dir->filePath(QStringLiteral("second.log"));
    world.ui.saveAll(first);
    world.ui.exportStream(QStringLiteral("app"), second);
    QVERIFY(finished.wait(20000));
    QVERIFY(!world.ui.isBusy());
    QCOMPARE(finished.count(), 1);
    // The ignored call leaves no trace: no second result, no further busy change and no file.
    QCOMPARE(busy.count(), 2);
    QVERIFY(QFile::exists(first));
    QVERIFY(!QFile::exists(second));
}

void tst_LogsUiController::applicationStatePausesTheTail()
{
    QVERIFY(replace(appLog(), "before\n"));
    LogsWorld world;
    world.ui.setLiveTailIntervalForTesting(10);
    QSignalSpy reload(&world.ui, &LogsUiController::reloadRequired);
    QSignalSpy appended(&world.ui, &LogsUiController::appended);

    // Not following: state changes start nothing.
    world.ui.onApplicationStateChanged(Qt::ApplicationHidden);
    world.ui.onApplicationStateChanged(Qt::ApplicationActive);
    QCOMPARE(reload.count(), 0);

    world.ui.startLiveTail();
    // Running already: becoming active again changes nothing.
    world.ui.onApplicationStateChanged(Qt::ApplicationActive);
    QCOMPARE(reload.count(), 0);

    // Both ways of leaving the screen and both states that resume; Inactive is enough to start the
    // tail again.
    const struct
    {
        Qt::ApplicationState pause;
        Qt::ApplicationState resume;
    } rounds[] = { { Qt::ApplicationHidden, Qt::ApplicationActive },
                   { Qt::ApplicationSuspended, Qt::ApplicationInactive } };
    for (const auto &round : rounds) {
        const int before = reload.count();
        world.ui.onApplicationStateChanged(round.pause);
        // Paused: a restart is what the resume reports, with a reload for
        // the lines written meanwhile.
        world.ui.onApplicationStateChanged(round.resume);
        QCOMPARE(reload.count(), before + 1);
        // The tail runs again by now, so being told the same state twice asks for no second
        // reload.
        world.ui.onApplicationStateChanged(round.resume);
        QCOMPARE(reload.count(), before + 1);
    }

    // And the tail runs again.
    QVERIFY(appendTo(appLog(), "after\n"));
    QVERIFY(appended.wait(10000));
    QCOMPARE(appended.last().at(0).toString(), QStringLiteral("after\n"));

    world.ui.stopLiveTail();
    world.ui.onApplicationStateChanged(Qt::ApplicationHidden);
    world.ui.onApplicationStateChanged(Qt::ApplicationActive);
    // Still the two from the rounds above: after an explicit stop, hiding and showing the window
    // does not bring the tail back.
    QCOMPARE(reload.count(), 2);
}

// The clipboard needs a GUI application object, which this macro creates.
QTEST_MAIN(tst_LogsUiController)
#include "tst_logsuicontroller.moc"
