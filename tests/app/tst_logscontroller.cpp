// The two log streams: tails cut at line starts, whole reads, the zip export
// read back by unzip and python's zipfile, and clearing both logs.
#include "app/services/logscontroller.h"
#include "core/logger.h"
#include "core/servicelogcontrol.h"
#include "fakeprivilegedservice.h"
#include "vpn/ipcclient.h"
#include "vpn/ipcservicelogcontrol.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <utility>

#include <memory>

namespace {

// A file that a row wants absent rather than empty.
const QByteArray missing = QByteArrayLiteral("<missing>");

// Makes the parent folders first, so a test can write into the "system-log" folder that init()
// names but does not create. An existing file is replaced. The result is true only when the whole
// of data was taken, so callers wrap it in QVERIFY.
bool writeFile(const QString &path, const QByteArray &data)
{
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(data) == data.size();
}

// A file that cannot be opened gives the same empty array as an empty one. The comparisons made
// with this helper therefore expect text, so a missing file fails them.
QByteArray fileContent(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The generator is seeded with the size, so a given size yields the same bytes in every run and a
// failure can be repeated. Two calls with one size would give identical data.
QByteArray randomBytes(int size)
{
    QByteArray data(size, Qt::Uninitialized);
    QRandomGenerator generator(size);
    for (char &c : data)
        c = char(generator.bounded(256));
    return data;
}

// Lower-case hex, the same form as Python's hexdigest(), so the two can be compared as text.
QString sha256(const QByteArray &data)
{
    return QString::fromLatin1(QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex());
}

// An exit code of -1 covers a program that did not start, ran too long or crashed, so a check
// against 0 catches those too.
struct RunResult
{
    int exitCode = -1;
    QByteArray output;
};

RunResult run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    // Error text joins the normal output, which lets QVERIFY2 show why a tool failed. It also
    // means that a warning printed by a tool would break the exact comparisons of its output.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    // False both when the program could not be started and when 60 seconds have passed. The
    // default result then carries -1 and no output.
    if (!process.waitForFinished(60000))
        return {};
    // QProcess gives a meaningful exit code only after a normal exit, so a crash is mapped to -1.
    return { process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
             process.readAll() };
}

} // namespace

class tst_LogsController : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void tail_data();
    void tail();
    void streamsFollowTheLogger();
    void readAllIsByteForByte();
    void zipAllReadsBack_data();
    void zipAllReadsBack();
    void zipAllDatesEntriesLikeTheirFiles();
    void clearApp();
    void clearTunnel_data();
    void clearTunnel();

private:
    // One folder for each test row: init() makes it and cleanup() deletes it with its contents, so
    // files of one row cannot show up in the next.
    std::unique_ptr<QTemporaryDir> m_dir;
};

void tst_LogsController::initTestCase()
{
    // Has to come before the tests ask for a path. From here on QStandardPaths gives its test
    // locations instead of the user's own folders.
    QStandardPaths::setTestModeEnabled(true);
}

// Runs before each data row. A row starts with no app log and with the service log pointed at a
// folder that does not exist yet, so a log is missing until the test writes it.
void tst_LogsController::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    Logger::setSystemLogDirForTests(m_dir->filePath(QStringLiteral("system-log")));
    QFile::remove(Logger::userLogsFilePath());
}

// Runs after a failed row too, so the process-wide settings made by clearTunnel() do not reach
// later rows when a check there returns early. The folder goes last, once the log and socket paths
// no longer point into it.
void tst_LogsController::cleanup()
{
    Logger::setSystemLogDirForTests({});
    ServiceLogControl::install(nullptr);
    IpcClient::setServiceSocketPathForTesting({});
    IpcClient::setWaitsForTesting(-1, -1, -1);
    QFile::remove(Logger::userLogsFilePath());
    m_dir.reset();
}

void tst_LogsController::tail_data()
{
    QTest::addColumn<QList<QByteArray>>("files"); // oldest first, named f0.log, f1.log, ...
    QTest::addColumn<qint64>("maxBytes");
    QTest::addColumn<QByteArray>("expected");
    // The end position belongs to the last file of the list, the newest. It is that file's full
    // size, whatever was cut from the front, and 0 if the file is missing or empty or the budget
    // is not positive.
    QTest::addColumn<qint64>("endPos");

    using L = QList<QByteArray>;
    const QByteArray e1 = QByteArrayLiteral("\xc3\xa9"); // é, two bytes
    const QByteArray euro = QByteArrayLiteral("\xe2\x82\xac"); // €, three bytes

    QTest::newRow("smaller than the budget")
            << L{ "one\ntwo\n" } << qint64(100) << QByteArray("one\ntwo\n") << qint64(8);
    QTest::newRow("exactly the budget")
            << L{ "one\ntwo\n" } << qint64(8) << QByteArray("one\ntwo\n") << qint64(8);
    // Nine bytes with a budget of 4: the window starts at byte 5, and byte 4 is a line feed. The
    // window already begins a line, so nothing more may be cut.
    QTest::newRow("line feed just before the window")
            << L{ "0123\nabcd" } << qint64(4) << QByteArray("abcd") << qint64(9);
    // Thirteen bytes with a budget of 6: the window starts at byte 7 and holds "bb\ncc\n". The
    // rest of the broken line is dropped, which leaves "cc\n".
    QTest::newRow("cut at the next line start")
            << L{ "aaaa\nbbbb\ncc\n" } << qint64(6) << QByteArray("cc\n") << qint64(13);
    // The window starts at byte 3, the second half of the middle character. With no line start to
    // move to, the cut goes to the next whole character, leaving the last one.
    QTest::newRow("no line feed, two-byte characters")
            << L{ e1 + e1 + e1 } << qint64(3) << e1 << qint64(6);
    // Six bytes with a budget of 4: the window starts at byte 2, the last byte of the first
    // character. That byte is dropped and the second character stays whole.
    QTest::newRow("no line feed, three-byte characters")
            << L{ euro + euro } << qint64(4) << euro << qint64(6);
    QTest::newRow("no line feed, ascii")
            << L{ "abcdefgh" } << qint64(3) << QByteArray("fgh") << qint64(8);
    // The single byte in the window is the tail of a character, so no text is left. The end
    // position is still the file size, 2.
    QTest::newRow("window inside one character")
            << L{ e1 } << qint64(1) << QByteArray() << qint64(2);
    QTest::newRow("empty file") << L{ "" } << qint64(100) << QByteArray() << qint64(0);
    QTest::newRow("missing file") << L{ missing } << qint64(100) << QByteArray() << qint64(0);
    QTest::newRow("zero budget") << L{ "abc\n" } << qint64(0) << QByteArray() << qint64(0);
    QTest::newRow("negative budget") << L{ "abc\n" } << qint64(-5) << QByteArray() << qint64(0);
    QTest::newRow("no files") << L{} << qint64(100) << QByteArray() << qint64(0);

    // Headings appear when more than one file contributes text. The end position is 4, the size of
    // f1.log, and not a length in the joined text.
    QTest::newRow("two files fit")
            << L{ "old\n", "new\n" } << qint64(100)
            << QByteArray("----- f0.log -----\nold\n----- f1.log -----\nnew\n") << qint64(4);
    // The added line feed keeps the next heading on a line of its own. It does not count as file
    // content, so the end position stays 3.
    QTest::newRow("parts without a final line feed get one")
            << L{ "old", "new" } << qint64(100)
            << QByteArray("----- f0.log -----\nold\n----- f1.log -----\nnew\n") << qint64(3);
    // The newest file is served first. Its last 5 bytes use up the budget, so the older file adds
    // nothing and no heading is written.
    QTest::newRow("budget spent in the newest file")
            << L{ "old\n", "aaaa\nbbbb\n" } << qint64(5) << QByteArray("bbbb\n") << qint64(10);
    // The newest file takes 4 of the 7 bytes and leaves 3 for the older one, which is just "l2\n".
    // The headings are not charged to the budget.
    QTest::newRow("budget reaches into the older file")
            << L{ "l1\nl2\n", "new\n" } << qint64(7)
            << QByteArray("----- f0.log -----\nl2\n----- f1.log -----\nnew\n") << qint64(4);
    // One file with text gets no heading. The end position is 0 for the missing newest file, and
    // not 4 for the older one that supplied the text.
    QTest::newRow("newest file missing")
            << L{ "old\n", missing } << qint64(100) << QByteArray("old\n") << qint64(0);
    QTest::newRow("newest file empty")
            << L{ "old\n", "" } << qint64(100) << QByteArray("old\n") << qint64(0);
    QTest::newRow("older file missing")
            << L{ missing, "new\n" } << qint64(100) << QByteArray("new\n") << qint64(4);
}

void tst_LogsController::tail()
{
    QFETCH(QList<QByteArray>, files);
    QFETCH(qint64, maxBytes);
    QFETCH(QByteArray, expected);
    QFETCH(qint64, endPos);

    QStringList paths;
    for (int i = 0; i < files.size(); ++i) {
        const QString path = m_dir->filePath(QStringLiteral("f%1.log").arg(i));
        // A missing file is not written, but its path still goes into the list, so the function
        // under test has to cope with it.
        if (files.at(i) != missing)
            QVERIFY(writeFile(path, files.at(i)));
        paths << path;
    }

    // Starts at -1 so that a call which leaves the position untouched fails, even in the rows that
    // expect 0.
    qint64 position = -1;
    QCOMPARE(LogsController::tailOfFiles(paths, maxBytes, &position), expected);
    QCOMPARE(position, endPos);
    // Without an end position the bytes are the same.
    QCOMPARE(LogsController::tailOfFiles(paths, maxBytes, nullptr), expected);
}

void tst_LogsController::streamsFollowTheLogger()
{
    QCOMPARE(LogsController::files(LogsController::App), QStringList{ Logger::userLogsFilePath() });
    QCOMPARE(LogsController::files(LogsController::Tunnel),
             QStringList{ Logger::serviceLogsFilePath() });
    QVERIFY(Logger::serviceLogsFilePath().startsWith(m_dir->path()));

    // init() removed the app log, so this is the size of a missing file.
    QCOMPARE(LogsController::size(LogsController::App), qint64(0));
    QCOMPARE(LogsController::fileSize(m_dir->path()), qint64(0)); // a folder
    QVERIFY(writeFile(Logger::userLogsFilePath(), "first line\nsecond line\n"));
    QVERIFY(writeFile(Logger::serviceLogsFilePath(), "tunnel\n"));
    // "first line\n" has 11 bytes and "second line\n" has 12.
    QCOMPARE(LogsController::size(LogsController::App), qint64(23));
    QCOMPARE(LogsController::size(LogsController::Tunnel), qint64(7));

    // The budget of 14 out of 23 bytes starts the window at byte 9, on the last letter of the
    // first line. The cut moves on to byte 11, where the second line starts.
    qint64 endPos = -1;
    QCOMPARE(LogsController::readTail(LogsController::App, &endPos, 14),
             QStringLiteral("second line\n"));
    QCOMPARE(endPos, qint64(23));
    QCOMPARE(LogsController::read(LogsController::Tunnel, 100, nullptr), QByteArray("tunnel\n"));
}

void tst_LogsController::readAllIsByteForByte()
{
    // Binary noise with carriage returns, NULs and broken UTF-8: nothing is
    // converted on the way.
    const QByteArray app = randomBytes(300000) + "\r\n\0\xff" + randomBytes(77);
    QVERIFY(writeFile(Logger::userLogsFilePath(), app));
    QCOMPARE(LogsController::readAll(LogsController::App), app);
    // This test writes no service log, so a missing file must read as empty.
    QCOMPARE(LogsController::readAll(LogsController::Tunnel), QByteArray());
}

void tst_LogsController::zipAllReadsBack_data()
{
    QTest::addColumn<QByteArray>("app");
    QTest::addColumn<QByteArray>("tunnel");

    QByteArray lines;
    for (int i = 0; i < 20000; ++i)
        lines += "2026-12-14 00:00:00 [INFO] VadevodIVE Connection : state " +
                QByteArray::number(i % 8) + "\n";
    // The two entries pull in opposite directions: the repeated lines shrink well, while random
    // bytes hardly shrink at all. At 70000 bytes the random data is also longer than one stored
    // deflate block can hold, which is 65535 bytes.
    QTest::newRow("both logs") << lines << randomBytes(70000);
    QTest::newRow("empty tunnel log") << lines << QByteArray();
    // A log that does not exist still has to get its entry, with no content.
    QTest::newRow("missing app log") << missing << QByteArray("tunnel only\n");
}

void tst_LogsController::zipAllReadsBack()
{
    QFETCH(QByteArray, app);
    QFETCH(QByteArray, tunnel);

    // The marker must not be taken for content. For a missing log app becomes empty, so the hash
    // expected below is that of an empty entry.
    if (app != missing)
        QVERIFY(writeFile(Logger::userLogsFilePath(), app));
    else
        app.clear();
    QVERIFY(writeFile(Logger::serviceLogsFilePath(), tunnel));

    const QString zipPath = m_dir->filePath(QStringLiteral("logs.zip"));
    QVERIFY(writeFile(zipPath, LogsController::zipAll()));

    // Test mode unpacks each entry and checks its CRC without writing files. Warnings also give a
    // non-zero exit code.
    const RunResult test = run(QStringLiteral("unzip"), { QStringLiteral("-t"), zipPath });
    QVERIFY2(test.exitCode == 0, test.output.constData());
    // Lists the bare names, one to a line in archive order, so this comparison pins the order as
    // well as the names.
    const RunResult names = run(QStringLiteral("unzip"), { QStringLiteral("-Z1"), zipPath });
    QCOMPARE(names.exitCode, 0);
    QCOMPARE(names.output, QByteArray("app.log\ntunnel.log\n"));

    // Python's reader: the order, the method (always deflate) and every byte.
    const QString script =
            QStringLiteral("import hashlib, sys, zipfile\n"
                           "with zipfile.ZipFile(sys.argv[1]) as z:\n"
                           "    assert z.testzip() is None\n"
                           "    for info in z.infolist():\n"
                           "        print(info.filename, info.compress_type,\n"
                           "              hashlib.sha256(z.read(info)).hexdigest())\n");
    const RunResult python =
            run(QStringLiteral("/usr/bin/python3"), { QStringLiteral("-c"), script, zipPath });
    QVERIFY2(python.exitCode == 0, python.output.constData());
    // 8 is the zip format's number for deflate. It is expected for empty entries too, which could
    // have been stored instead.
    const QString expected =
            QStringLiteral("app.log 8 %1\ntunnel.log 8 %2\n").arg(sha256(app), sha256(tunnel));
    QCOMPARE(QString::fromUtf8(python.output), expected);
}

void tst_LogsController::zipAllDatesEntriesLikeTheirFiles()
{
    // The tunnel log is dated in the past; the app log is missing, so now.
    QVERIFY(writeFile(Logger::serviceLogsFilePath(), "tunnel\n"));
    // The file is opened because setFileTime() needs an open file, and without Truncate so that
    // its content stays. The date is set after the content was written, since a later write would
    // move it to the present.
    QFile tunnel(Logger::serviceLogsFilePath());
    QVERIFY(tunnel.open(QIODevice::ReadWrite));
    QVERIFY(tunnel.setFileTime(QDateTime(QDate(2025, 3, 9), QTime(8, 7, 6)),
                               QFileDevice::FileModificationTime));
    tunnel.close();

    // The two clock readings enclose the zipAll() call, so the stamp of a missing log can be
    // checked against a range. The fixed date above has an even second because zip times have
    // two-second steps; 08:07:07 could not come back unchanged.
    const QDateTime before = QDateTime::currentDateTime();
    const QString zipPath = m_dir->filePath(QStringLiteral("dated.zip"));
    QVERIFY(writeFile(zipPath, LogsController::zipAll()));
    const QDateTime after = QDateTime::currentDateTime();

    const QString script = QStringLiteral("import sys, zipfile\n"
                                          "with zipfile.ZipFile(sys.argv[1]) as z:\n"
                                          "    for i in z.infolist():\n"
                                          "        print('%04d-%02d-%02d %02d:%02d:%02d' % "
                                          "i.date_time)\n");
    const RunResult python =
            run(QStringLiteral("/usr/bin/python3"), { QStringLiteral("-c"), script, zipPath });
    QVERIFY2(python.exitCode == 0, python.output.constData());
    const QStringList dates = QString::fromUtf8(python.output).split('\n', Qt::SkipEmptyParts);
    // Two dates although one file was written: the missing app log has an entry as well, and it
    // comes first.
    QCOMPARE(dates.size(), 2);
    // A call at 10:00:05.9 may be stamped 10:00:04, almost two seconds early, which the check
    // below allows for.
    const QDateTime app = QDateTime::fromString(dates.at(0), QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    // Two-second steps: the stamp may be up to two seconds before the call.
    QVERIFY2(app >= before.addSecs(-2) && app <= after, qPrintable(dates.at(0)));
    QCOMPARE(dates.at(1), QStringLiteral("2025-03-09 08:07:06"));
}

void tst_LogsController::clearApp()
{
    QVERIFY(writeFile(Logger::userLogsFilePath(), "line one\nline two\n"));
    QVERIFY(writeFile(Logger::serviceLogsFilePath(), "tunnel\n"));
    LogsController::clear(LogsController::App);
    // Clearing empties the file but leaves it in place.
    QVERIFY(QFileInfo::exists(Logger::userLogsFilePath()));
    QCOMPARE(LogsController::size(LogsController::App), qint64(0));
    // The service's log is the service's to clear.
    QCOMPARE(fileContent(Logger::serviceLogsFilePath()), QByteArray("tunnel\n"));
}

void tst_LogsController::clearTunnel_data()
{
    QTest::addColumn<bool>("serviceRunning");
    QTest::newRow("service running") << true;
    QTest::newRow("service absent") << false;
}

void tst_LogsController::clearTunnel()
{
    QFETCH(bool, serviceRunning);

    // The socket path, the waits and the log control are all set before the thread starts, so the
    // clear request made there already finds them. cleanup() takes them back.
    const QString socket = m_dir->filePath(QStringLiteral("svc"));
    IpcClient::setServiceSocketPathForTesting(socket);
    IpcClient::setWaitsForTesting(300, 300, 3000);
    IpcServiceLogControl::installForProcess();
    // Created in both rows but started in one. Without the start nothing serves the socket, and
    // the list of recorded calls stays empty.
    FakePrivilegedService fake(socket);
    if (serviceRunning)
        QVERIFY(fake.start());
    QVERIFY(writeFile(Logger::userLogsFilePath(), "app\n"));

    // A thread of its own gets an IpcClient of its own, bound to this row's
    // socket; its loop carries the request out.
    std::unique_ptr<QThread> thread(QThread::create([&] {
        LogsController::clear(LogsController::Tunnel);
        // qWaitFor() runs this thread's events until the fake has recorded a call, for at most 10
        // seconds. Its result is dropped because the comparison of call names below reports a
        // request that did not arrive.
        if (serviceRunning)
            (void)QTest::qWaitFor([&] { return !fake.calls().isEmpty(); }, 10000);
    }));
    thread->start();
    // The thread uses this function's locals by reference, so it has to end before they are read
    // or go away. The limit leaves room for the 10 seconds that the thread may spend waiting.
    QVERIFY(thread->wait(30000));

    // Exactly one request with the service running, and none without it. In both rows the app log
    // must keep its content.
    QCOMPARE(fake.callNames(), serviceRunning ? QStringList{ "clearLogs" } : QStringList{});
    QCOMPARE(fileContent(Logger::userLogsFilePath()), QByteArray("app\n"));
}

QTEST_GUILESS_MAIN(tst_LogsController)
#include "tst_logscontroller.moc"
