// The zip writer: archives read back by python's zipfile and `unzip -t`
// (names, UTF-8 flag, method, dates and every byte), the same bytes in memory
// and on disk, and refusals that leave no file behind.
#include "app/services/ziparchivewriter.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

using corvane::ErrorCode;
using Entries = QList<ZipArchiveWriter::Entry>;

// Writes archives with ZipArchiveWriter, in memory and on disk, and has separate programs read
// them back. pythonListing() turns an archive into text and expectedListing() makes the same text
// from the input, so one comparison covers names, flags, method, dates and contents. The data come
// from fixed seeds and counters, so each run sees the same bytes. Test limits set in refused()
// stay in the writer until cleanup() removes them after the row. The metatype lets the data tables
// hold entry lists.
Q_DECLARE_METATYPE(Entries)

namespace {

// Bytes that deflate cannot shrink, the same for the same seed. Whole 32-bit words are filled
// first, then the rest byte by byte: 300001 bytes are 75000 words and one single byte.
QByteArray randomBytes(qsizetype size, quint32 seed)
{
    QByteArray data(size, Qt::Uninitialized);
    QRandomGenerator generator(seed);
    // The count is in words, not bytes.
    generator.fillRange(reinterpret_cast<quint32 *>(data.data()), size / 4);
    for (qsizetype i = size / 4 * 4; i < size; ++i)
        data[i] = char(generator.bounded(256));
    return data;
}

// Log-like lines whose numbers repeat at long distances, so the deflated
// stream refers back across wherever the writer cuts the data.
QByteArray logLines(qsizetype size)
{
    QByteArray data;
    // A line stays under 100 bytes, so the last one, which may run past the size, still fits the
    // reserved space.
    data.reserve(size + 100);
    for (int i = 0; data.size() < size; ++i)
        data += "2026-12-14 00:00:00 [INFO] VadevodIVE Connection : state " +
                QByteArray::number(i % 9973) + " bytes " + QByteArray::number(i % 65521) + "\n";
    // Cuts to the exact size, if need be inside a line; the rows about piece limits depend on it.
    data.truncate(size);
    return data;
}

// Local time with an odd second on purpose: the format keeps steps of two seconds, so 13:45:07
// reads back as 13:45:06.
const QDateTime when(QDate(2026, 12, 14), QTime(13, 45, 7));

ZipArchiveWriter::Entry entry(const QString &name, const QByteArray &data,
                              const QDateTime &modified = when)
{
    return { name, data, modified };
}

struct RunResult
{
    // Stays -1 when the program did not start, crashed or ran too long, so it cannot pass for
    // success.
    int exitCode = -1;
    QByteArray output;
};

RunResult run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    // Error output joins the normal output, so a failing check can print what the program
    // complained about.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    // False both when the program could not be started and when two minutes have passed.
    if (!process.waitForFinished(120000))
        return {};
    // After a crash the exit code means nothing, so it is replaced by -1.
    return { process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
             process.readAll() };
}

// One line per entry as python's zipfile sees it: name, UTF-8 flag, method,
// date and time, SHA-256 of the content.
QString pythonListing(const QString &zipPath)
{
    // testzip() reads each entry and checks its CRC; a failed assertion ends python with a
    // non-zero code. The 0x800 bit marks a UTF-8 name. The lines are written as encoded bytes, so
    // non-ASCII names do not depend on the locale.
    const QString script =
            QStringLiteral("import hashlib, sys, zipfile\n"
                           "with zipfile.ZipFile(sys.argv[1]) as z:\n"
                           "    assert z.testzip() is None\n"
                           "    for i in z.infolist():\n"
                           "        d = '%04d-%02d-%02d %02d:%02d:%02d' % i.date_time\n"
                           "        sys.stdout.buffer.write(('%s|%d|%d|%s|%s\\n' % (i.filename,\n"
                           "            bool(i.flag_bits & 0x800), i.compress_type, d,\n"
                           "            hashlib.sha256(z.read(i)).hexdigest())).encode())\n");
    const RunResult python =
            run(QStringLiteral("/usr/bin/python3"), { QStringLiteral("-c"), script, zipPath });
    // The error text cannot equal a listing, so the caller's comparison fails and shows python's
    // message.
    if (python.exitCode != 0)
        return QStringLiteral("python failed: ") + QString::fromUtf8(python.output);
    return QString::fromUtf8(python.output);
}

// Method 8, deflate, is expected for all entries, also for empty ones and for noise that does not
// shrink. Needs one date per entry, in the same order.
QString expectedListing(const Entries &entries, const QStringList &dates)
{
    QString listing;
    for (qsizetype i = 0; i < entries.size(); ++i) {
        // The UTF-8 flag is expected only when the name needs it: 0 for "b.log", 1 for "ü.log".
        const bool ascii = std::all_of(entries.at(i).name.cbegin(), entries.at(i).name.cend(),
                                       [](QChar c) { return c.unicode() < 0x80; });
        listing += QStringLiteral("%1|%2|8|%3|%4\n")
                           .arg(entries.at(i).name)
                           .arg(ascii ? 0 : 1)
                           .arg(dates.at(i))
                           .arg(QString::fromLatin1(
                                   QCryptographicHash::hash(entries.at(i).data,
                                                            QCryptographicHash::Sha256)
                                           .toHex()));
    }
    return listing;
}

// Empty for a file that cannot be opened as well as for an empty one.
QByteArray fileContent(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class tst_ZipArchiveWriter : public QObject
{
    Q_OBJECT
private slots:
    void readsBack_data();
    void readsBack();
    void dates_data();
    void dates();
    void refused_data();
    void refused();
    void unwritableTarget_data();
    void unwritableTarget();
    void failedWriteKeepsTheOldFile();
    void cleanup();
};

void tst_ZipArchiveWriter::cleanup()
{
    // Zero brings back the format's own limits. Qt Test calls this after each row, also after one
    // that failed halfway.
    ZipArchiveWriter::setLimitsForTesting(0, 0);
}

void tst_ZipArchiveWriter::readsBack_data()
{
    QTest::addColumn<Entries>("entries");

    QTest::newRow("empty entry") << Entries{ entry(QStringLiteral("empty.log"), {}) };
    QTest::newRow("incompressible")
            << Entries{ entry(QStringLiteral("noise.bin"), randomBytes(300001, 1)) };
    // The writer cuts entries at 4 MiB: one byte past two cuts, and an
    // entry that ends exactly on one.
    QTest::newRow("several MB, three pieces")
            << Entries{ entry(QStringLiteral("big.log"), logLines((8 << 20) + 1)) };
    // 4 << 20 is 4194304 bytes, one full piece with nothing left over; the 8388609 bytes of the
    // row before are two full pieces and one byte.
    QTest::newRow("exactly one piece")
            << Entries{ entry(QStringLiteral("one.log"), logLines(4 << 20)) };
    // The change from lines to noise comes at 5 MiB, inside the second piece, so one piece holds
    // both kinds of data.
    QTest::newRow("several MB of lines then noise") << Entries{ entry(
            QStringLiteral("mixed.log"), logLines(5 << 20) + randomBytes(3 << 20, 2)) };
    QTest::newRow("non-ASCII name")
            << Entries{ entry(QStringLiteral("журнал-é €.log"), "first\nsecond\n") };
    // The names are deliberately unsorted, since the archive has to keep the given order. An empty
    // entry sits between full ones, and the last needs two pieces.
    QTest::newRow("several entries in order")
            << Entries{ entry(QStringLiteral("b.log"), logLines(100000)),
                        entry(QStringLiteral("a.log"), {}),
                        entry(QStringLiteral("logs/c.log"), randomBytes(5000, 3)),
                        entry(QStringLiteral("ü.log"), logLines(6 << 20)) };
}

void tst_ZipArchiveWriter::readsBack()
{
    QFETCH(Entries, entries);

    QByteArray archive;
    QCOMPARE(ZipArchiveWriter::toBytes(entries, &archive), ErrorCode::NoError);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("out.zip"));
    QCOMPARE(ZipArchiveWriter::writeFile(path, entries), ErrorCode::NoError);
    // Equal bytes mean that the checks below, made on the file, hold for the archive in memory
    // too.
    QCOMPARE(fileContent(path), archive);
    // Hidden files are listed as well, so a leftover temporary file would show.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{ "out.zip" });

    const RunResult test = run(QStringLiteral("unzip"), { QStringLiteral("-t"), path });
    QVERIFY2(test.exitCode == 0, test.output.constData());
    QStringList dates;
    // The default date of entry(), its 7 seconds rounded down to 6.
    for (qsizetype i = 0; i < entries.size(); ++i)
        dates << QStringLiteral("2026-12-14 13:45:06");
    QCOMPARE(pythonListing(path), expectedListing(entries, dates));
}

void tst_ZipArchiveWriter::dates_data()
{
    QTest::addColumn<QDateTime>("modified");
    QTest::addColumn<QString>("expected");

    // Two-second steps, local time, clamped to the years the format holds.
    QTest::newRow("even second") << QDateTime(QDate(2031, 2, 28), QTime(23, 59, 58))
                                 << QStringLiteral("2031-02-28 23:59:58");
    // Second 1 is stored as step 0 and reads back as 0.
    QTest::newRow("odd second rounds down") << QDateTime(QDate(1999, 7, 1), QTime(0, 0, 1))
                                            << QStringLiteral("1999-07-01 00:00:00");
    QTest::newRow("first day of the format") << QDateTime(QDate(1980, 1, 1), QTime(0, 0, 0))
                                             << QStringLiteral("1980-01-01 00:00:00");
    // The whole moment is clamped, not just the year: noon becomes midnight of the first day.
    QTest::newRow("before 1980") << QDateTime(QDate(1970, 1, 1), QTime(12, 0, 0))
                                 << QStringLiteral("1980-01-01 00:00:00");
    // The last moment the format can hold; with two-second steps that is second 58.
    QTest::newRow("after 2107") << QDateTime(QDate(2200, 6, 1), QTime(12, 0, 0))
                                << QStringLiteral("2107-12-31 23:59:58");
    // The expected text is worked out in the machine's own time zone, so the row holds wherever
    // the test runs.
    QTest::newRow("UTC shown in local time")
            << QDateTime(QDate(2026, 12, 14), QTime(10, 20, 30), Qt::UTC)
            << QDateTime(QDate(2026, 12, 14), QTime(10, 20, 30), Qt::UTC)
                       .toLocalTime()
                       .toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
}

void tst_ZipArchiveWriter::dates()
{
    QFETCH(QDateTime, modified);
    QFETCH(QString, expected);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("dated.zip"));
    const Entries entries{ entry(QStringLiteral("x.log"), "x\n", modified) };
    QCOMPARE(ZipArchiveWriter::writeFile(path, entries), ErrorCode::NoError);
    QCOMPARE(pythonListing(path), expectedListing(entries, { expected }));
}

void tst_ZipArchiveWriter::refused_data()
{
    // A limit of 1000 stands in for the format's 32-bit fields, so a few hundred bytes reach cases
    // that would otherwise need gigabytes. The rows write quint64(0) because a value must have
    // exactly its column's type.
    QTest::addColumn<quint64>("maxField"); // 0: the format's own limits
    QTest::addColumn<int>("maxEntries");
    QTest::addColumn<Entries>("entries");
    QTest::addColumn<bool>("written");

    const QByteArray zeros(1000, '\0');
    const auto one = [](const QByteArray &data) { return Entries{ entry("a", data) }; };

    QTest::newRow("empty name") << quint64(0) << 0 << Entries{ entry({}, "x") } << false;
    // The format stores the name's length in 16 bits, so 65535 is the longest. An 'n' is one byte
    // in UTF-8, which makes characters and bytes equal here.
    QTest::newRow("name of 65536 bytes")
            << quint64(0) << 0 << Entries{ entry(QString(65536, 'n'), "x") } << false;
    QTest::newRow("name of 65535 bytes")
            << quint64(0) << 0 << Entries{ entry(QString(65535, 'n'), "x") } << true;
    // Zeros deflate to very little, so in this row and the next it is the original size that meets
    // the limit.
    QTest::newRow("size exactly at the limit") << quint64(1000) << 0 << one(zeros) << true;
    QTest::newRow("size past the limit") << quint64(1000) << 0 << one(zeros + '\0') << false;
    // Noise deflates to a little more than it was.
    QTest::newRow("deflated size past the limit")
            << quint64(1000) << 0 << one(randomBytes(1000, 4)) << false;
    // Each noise entry fits below 1000 by itself, but the third header would start after more than
    // 1800 bytes.
    QTest::newRow("header offset past the limit")
            << quint64(1000) << 0
            << Entries{ entry("a", randomBytes(900, 5)), entry("b", randomBytes(900, 6)),
                        entry("c", "x") }
            << false;
    // The noise makes 940 bytes and the two local headers 31 each with their names, 1002 together.
    // So the directory would start past 1000, although the second entry's header still starts
    // below it.
    QTest::newRow("central directory past the limit")
            << quint64(1000) << 0
            << Entries{ entry("a", randomBytes(500, 7)), entry("b", randomBytes(440, 8)) } << false;
    // The second column allows two entries: two pass here, and three are refused in the next row.
    QTest::newRow("entry count at the limit")
            << quint64(0) << 2 << Entries{ entry("a", "1"), entry("b", "2") } << true;
    QTest::newRow("entry count past the limit")
            << quint64(0) << 2 << Entries{ entry("a", "1"), entry("b", "2"), entry("c", "3") }
            << false;
}

void tst_ZipArchiveWriter::refused()
{
    QFETCH(quint64, maxField);
    QFETCH(int, maxEntries);
    QFETCH(Entries, entries);
    QFETCH(bool, written);

    ZipArchiveWriter::setLimitsForTesting(maxField, maxEntries);
    // Filled beforehand, so a refusal has to empty it and a success has to replace it.
    QByteArray archive("stale");
    const ErrorCode inMemory = ZipArchiveWriter::toBytes(entries, &archive);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("out.zip"));
    const ErrorCode onDisk = ZipArchiveWriter::writeFile(path, entries);

    if (written) {
        QCOMPARE(inMemory, ErrorCode::NoError);
        QCOMPARE(onDisk, ErrorCode::NoError);
        // Python rather than unzip, which cuts names longer than a path.
        const QString script = QStringLiteral("import sys, zipfile\n"
                                              "with zipfile.ZipFile(sys.argv[1]) as z:\n"
                                              "    assert z.testzip() is None\n"
                                              "    print(len(z.infolist()))\n");
        const RunResult python =
                run(QStringLiteral("/usr/bin/python3"), { QStringLiteral("-c"), script, path });
        QVERIFY2(python.exitCode == 0, python.output.constData());
        // The contents are not compared here; the CRC check and the number of entries are enough.
        QCOMPARE(python.output.trimmed().toInt(), int(entries.size()));
    } else {
        QVERIFY(inMemory != ErrorCode::NoError);
        QVERIFY(archive.isEmpty());
        // Both ways of writing have to give the same reason for a refusal.
        QCOMPARE(onDisk, inMemory);
        // Nothing may remain, not even a temporary file.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{});
    }
}

void tst_ZipArchiveWriter::unwritableTarget_data()
{
    QTest::addColumn<QString>("target"); // relative to a fresh folder

    QTest::newRow("missing folder") << QStringLiteral("no/such/folder/out.zip");
    QTest::newRow("target is a folder") << QStringLiteral("folder");
    QTest::newRow("read-only folder (not as root)") << QStringLiteral("locked/out.zip");
}

void tst_ZipArchiveWriter::unwritableTarget()
{
    QFETCH(QString, target);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder")));
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("locked")));
    // Without the write bit no file can be created inside, while read and execute still let the
    // test list the folder at the end.
    QVERIFY(QFile::setPermissions(dir.filePath(QStringLiteral("locked")),
                                  QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    // Permission bits do not hold root back, so the write would succeed and the row would prove
    // nothing.
    if (target.startsWith(QLatin1String("locked/")) && ::geteuid() == 0)
        QSKIP("root writes into a read-only folder");

    const ErrorCode error = ZipArchiveWriter::writeFile(
            dir.filePath(target), { entry(QStringLiteral("a.log"), logLines(100000)) });
    QVERIFY(error != ErrorCode::NoError);
    // For the missing folder this also shows that the writer did not create "no" on the way.
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             (QStringList{ "folder", "locked" }));
    // A target that is a folder must stay one, with nothing put inside it.
    QCOMPARE(QDir(dir.filePath(QStringLiteral("folder")))
                     .entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden),
             QStringList{});
    QCOMPARE(QDir(dir.filePath(QStringLiteral("locked")))
                     .entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden),
             QStringList{});
}

// A write that fails halfway (the file size limit stands in for a full disk,
// and works as root too) reports the failure and leaves the older archive.
void tst_ZipArchiveWriter::failedWriteKeepsTheOldFile()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("logs.zip"));
    const Entries small{ entry(QStringLiteral("small.log"), "small\n") };
    QCOMPARE(ZipArchiveWriter::writeFile(path, small), ErrorCode::NoError);
    // Kept to compare byte for byte after the failed write.
    const QByteArray old = fileContent(path);

    rlimit saved{};
    QCOMPARE(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    // By default this signal ends the process when a file grows past the limit. Ignored, it lets
    // the write fail with an error that the writer can report.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limited = saved;
    // Only the soft limit goes down, so it can be raised again without privileges. The 1 MiB of
    // noise below does not deflate to anywhere near 64 KiB.
    limited.rlim_cur = 64 * 1024;
    QCOMPARE(::setrlimit(RLIMIT_FSIZE, &limited), 0);
    // The result is only stored here and checked after the limit and the signal handler are back.
    // A failing check returns at once and would leave both in place for the rest of the run.
    const ErrorCode error = ZipArchiveWriter::writeFile(
            path, { entry(QStringLiteral("noise.bin"), randomBytes(1 << 20, 9)) });
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    QVERIFY(error != ErrorCode::NoError);
    QCOMPARE(fileContent(path), old);
    // The unfinished new archive must be gone too, hidden or not.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{ "logs.zip" });
}

QTEST_GUILESS_MAIN(tst_ZipArchiveWriter)
#include "tst_ziparchivewriter.moc"
