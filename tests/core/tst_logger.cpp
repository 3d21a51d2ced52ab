/*
 * Checks the logger from the outside: a test writes through it, then compares what reached the log
 * file with what reached stdout and stderr. The setup and teardown around a test reopen the user
 * log, and put back the service folder, the service client and the message handler, so a test may
 * change these. The log file is carried over between tests, so many of them note its size first
 * and read just the bytes added after it. Test names have to be set before a path is asked for,
 * because the paths derive from them. The program also runs as its own child process, since a
 * fatal message ends the process that sends it.
 */
#include "core/logger.h"
#include "core/servicelogcontrol.h"
#include "tests/support/consolecapture.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

#include <functional>
#include <limits>
#include <sys/resource.h>
#include <thread>
#include <vector>

using Streaming = std::function<void(Logger::LogStreamer &)>;
// Needed to keep these types in a QVariant, which is how QTest::addColumn() and QFETCH pass them
// from the data rows to the test.
Q_DECLARE_METATYPE(Streaming)
Q_DECLARE_METATYPE(QtMsgType)

namespace {

// Set in the environment of a child process. main() looks at it before it makes a test object, and
// its value picks what the child does.
const char childModeVariable[] = "TST_LOGGER_CHILD";

QString fakeName()
{
    return QStringLiteral("TestComponent");
}

// A file that cannot be opened gives the same empty result as an empty file, so a check for
// "nothing written" also passes when the file is missing. With the size taken before a write as
// the offset, the result is just what that write added.
QByteArray readFrom(const QString &path, qint64 offset = 0)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    file.seek(offset);
    return file.readAll();
}

// A new QFileInfo on each call reads the size afresh instead of using a cached one. A missing file
// counts as 0.
qint64 sizeOf(const QString &path)
{
    return QFileInfo(path).size();
}

// "[yyyy-MM-dd hh:mm:ss.zzzZ] <tag> VadevodIVE <name> : <message>"
const QRegularExpression
        linePattern(QStringLiteral("^\\[(\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d\\.\\d{3})Z\\] "
                                   "(\\S*) VadevodIVE (\\S*) : (.*)$"));

// A stand-in for the tunnel runtime's client of the privileged service.
class FakeServiceLogControl : public ServiceLogControl
{
public:
    // The answer of both overrides; false plays a service that does not respond.
    bool reachable = true;
    // Filled before the answer is given, so a call is recorded even when the service is
    // unreachable.
    QList<bool> enableCalls;
    int clearCalls = 0;

    bool setServiceLogsEnabled(bool enabled) override
    {
        enableCalls.append(enabled);
        return reachable;
    }
    bool clearServiceLogs() override
    {
        ++clearCalls;
        return reachable;
    }
};

// Collects Qt messages instead of printing them, to check the texts the logger sends.
QStringList *capturedMessages = nullptr;
// Qt takes a plain function pointer as handler, so the list is reached through the global. While
// that is null, messages are dropped.
void captureHandler(QtMsgType, const QMessageLogContext &, const QString &message)
{
    if (capturedMessages)
        capturedMessages->append(message);
}

// Replaces whatever handler is installed, the logger's included, so messages caught here do not
// reach the log file. Use one at a time: the destructor sets the global to null and not to an
// outer capture's list.
struct MessageCapture
{
    MessageCapture()
    {
        // The list is set before the handler is installed, and the destructor goes the other way
        // round, so the handler does not run without a list.
        capturedMessages = &messages;
        previous = qInstallMessageHandler(captureHandler);
    }
    ~MessageCapture()
    {
        qInstallMessageHandler(previous);
        capturedMessages = nullptr;
    }
    QStringList messages;
    QtMessageHandler previous;
};

// Run by the parent and by the child process alike: the same names give both the same log path,
// which lets the parent read what the child wrote. Test mode keeps the paths away from the user's
// real data.
void useTestNames()
{
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setOrganizationName(QStringLiteral("CorvaneTests"));
    QCoreApplication::setApplicationName(QStringLiteral("tst_logger"));
}

} // namespace

// Enumerations with meta-data for the symbolic enum output.
struct EnumHolder
{
    // Provides staticMetaObject without deriving from QObject; addMetaEnum() is given that object
    // to look the names up.
    Q_GADGET
public:
    // The values differ from the key positions: Second is 2 at index 1, and Beta is 7 at index 1.
    // A lookup by index instead of by value would therefore show.
    enum Plain { First = 1, Second = 2 };
    Q_ENUM(Plain)
    enum class Scoped { Alpha = 0, Beta = 7 };
    Q_ENUM(Scoped)
};

class tst_Logger : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // Qt Test calls init() and cleanup() around each test function and each of its data rows, and
    // initTestCase() once before them all.
    void init();
    void cleanup();

    void levelsAndDestinations_data();
    void levelsAndDestinations();
    void streaming_data();
    void streaming();
    void jsonObjectSpansSeveralLines();
    void metaEnums_data();
    void metaEnums();
    void messageHandlerFiltersAndMaps_data();
    void messageHandlerFiltersAndMaps();
    void qtMessagesGoThroughTheHandlerAfterInit();
    void fatalMessageWritesItsLineThenAborts();
    void initOpensForAppending();
    void initFailures();
    void userLogIsPrivate_data();
    void userLogIsPrivate();
    void serviceLogCanBeWritten();
    void deInitKeepsTheConsoleAndTheHandler();
    void clearLogs();
    void clearingTheServiceLogKeepsWritingTheUserLog();
    void cleanUpRemovesTheDataFolder();
    void cleanUpRefusesAForeignFolder();
    void serviceLogControl_data();
    void serviceLogControl();
    void pathsAndFixedTexts();
    void instanceIsShared();
    void concurrentLinesStayWhole();

private:
    QTemporaryDir m_serviceDir;
    // The handler in force before the logger puts in its own; cleanup() returns to it.
    QtMessageHandler m_testHandler = nullptr;
    // A logger with a name. Messages that come through Qt use an unnamed one, so the two can be
    // told apart in the output.
    Logger m_logger{ fakeName() };
};

void tst_Logger::initTestCase()
{
    // Has to come first: Logger::init() and the path functions depend on the application names and
    // on test mode.
    useTestNames();
    QVERIFY(m_serviceDir.isValid());
    Logger::setSystemLogDirForTests(m_serviceDir.path() + QStringLiteral("/service"));
    // qInstallMessageHandler() returns the previous handler, so the current one is read by
    // replacing it for a moment and putting it back on the next line.
    m_testHandler = qInstallMessageHandler(nullptr);
    qInstallMessageHandler(m_testHandler);
}

// Opens the user log and makes the logger's handler the receiver of Qt's messages. A test that
// needs logging off calls deInit() itself.
void tst_Logger::init()
{
    QVERIFY(Logger::init(false));
}

void tst_Logger::cleanup()
{
    Logger::deInit();
    Logger::setSystemLogDirForTests(m_serviceDir.path() + QStringLiteral("/service"));
    // The fake client is a local of the test that has just ended, so it must not stay installed.
    ServiceLogControl::install(nullptr);
    // Logger::deInit() leaves the logger's handler in place, so it has to be replaced here.
    qInstallMessageHandler(m_testHandler);
}

void tst_Logger::levelsAndDestinations_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("tag");
    QTest::addColumn<bool>("toStderr");

    QTest::newRow("error") << int(Logger::Error) << "[ERROR]" << true;
    QTest::newRow("warning") << int(Logger::Warning) << "[WARNING]" << false;
    QTest::newRow("info") << int(Logger::Info) << "[INFO]" << false;
    QTest::newRow("debug") << int(Logger::Debug) << "[DEBUG]" << false;
    QTest::newRow("trace") << int(Logger::Trace) << "[TRACE]" << false;
    // A level without a tag still gives a line. The tag's place is empty, which leaves two blanks
    // before the program name, and the pattern's (\S*) matches the empty text.
    QTest::newRow("beyond the levels") << 5 << "" << false;
}

// One statement must give exactly one line, with the same bytes in the file and on one console
// stream, and nothing on the other stream.
void tst_Logger::levelsAndDestinations()
{
    QFETCH(int, level);
    QFETCH(QString, tag);
    QFETCH(bool, toStderr);

    const QString path = Logger::userLogsFilePath();
    const qint64 offset = sizeOf(path);
    // The stamp in the line is only as fine as a millisecond, so the lower bound gets one
    // millisecond of slack.
    const QDateTime before = QDateTime::currentDateTimeUtc().addMSecs(-1);
    ConsoleCapture console;
    {
        // The line is written when the temporary streamer is destroyed at the end of the
        // statement, so each case leaves a finished line behind.
        switch (level) {
        case Logger::Error:
            m_logger.error() << "some"
                             << "words";
            break;
        case Logger::Warning:
            m_logger.warning() << "some"
                               << "words";
            break;
        case Logger::Info:
            m_logger.info() << "some"
                            << "words";
            break;
        case Logger::Debug:
            m_logger.debug() << "some"
                             << "words";
            break;
        default:
            // No method of the logger gives this level, so the streamer is made directly with a
            // cast value.
            Logger::LogStreamer(&m_logger, static_cast<Logger::LogLevel>(level)) << "some"
                                                                                 << "words";
        }
    }
    const QByteArray out = console.out();
    const QByteArray err = console.err();
    // Ends the capture before the checks, so that the report of a failed check is not captured
    // too.
    console.restore();
    const QDateTime after = QDateTime::currentDateTimeUtc();

    const QByteArray fileText = readFrom(path, offset);
    QCOMPARE(toStderr ? err : out, fileText);
    QCOMPARE(toStderr ? out : err, QByteArray());
    QVERIFY(fileText.endsWith('\n'));
    QCOMPARE(fileText.count('\n'), 1);

    // Without its line break the text can be compared with a tail that ends in the message.
    const QString line = QString::fromUtf8(fileText.chopped(1));
    const QString expectedTail =
            QStringLiteral(" %1 VadevodIVE %2 : some words").arg(tag, fakeName());
    QVERIFY2(line.endsWith(expectedTail), qPrintable(line));
    const QRegularExpressionMatch match = linePattern.match(line);
    QVERIFY2(match.hasMatch(), qPrintable(line));
    QCOMPARE(match.captured(2), tag);
    QDateTime stamp =
            QDateTime::fromString(match.captured(1), QStringLiteral("yyyy-MM-dd hh:mm:ss.zzz"));
    // fromString() takes the text as local time. This relabels it as UTC without shifting the
    // clock time; without it the comparison would be off by the zone's offset.
    stamp.setTimeSpec(Qt::UTC);
    QVERIFY2(stamp >= before && stamp <= after, qPrintable(line));
}

// Each row holds a generic lambda that streams its values into the given streamer, and the exact
// message expected. Items are parted by one blank: "one", 5 and "two" become "one 5 two".
void tst_Logger::streaming_data()
{
    QTest::addColumn<Streaming>("streaming");
    QTest::addColumn<QString>("message");

    // Even a streamer that receives nothing writes its line when it is destroyed; the line then
    // ends in " : ".
    QTest::newRow("nothing") << Streaming([](auto &) {}) << "";
    QTest::newRow("word number word")
            << Streaming([](auto &s) { s << "one" << 5ul << "two"; }) << "one 5 two";
    QTest::newRow("int keeps its sign") << Streaming([](auto &s) { s << -1; }) << "-1";
    QTest::newRow("long keeps its sign") << Streaming([](auto &s) { s << -2l; }) << "-2";
    // The two 64-bit extremes, -2^63 here and 2^64 - 1 in the next row, would show any narrowing
    // or change of sign on the way.
    QTest::newRow("long long minimum")
            << Streaming([](auto &s) { s << std::numeric_limits<long long>::min(); })
            << "-9223372036854775808";
    QTest::newRow("unsigned long long maximum")
            << Streaming([](auto &s) { s << std::numeric_limits<unsigned long long>::max(); })
            << "18446744073709551615";
    // Larger than the greatest 32-bit int, 2147483647; read as signed it would come out as
    // -294967296.
    QTest::newRow("unsigned int") << Streaming([](auto &s) { s << 4000000000u; }) << "4000000000";
    QTest::newRow("short promotes to int")
            << Streaming([](auto &s) { s << static_cast<short>(-3); }) << "-3";
    QTest::newRow("double is not truncated")
            << Streaming([](auto &s) { s << 1.5 << -0.25; }) << "1.5 -0.25";
    // QDebug would put quotes around a QString and escape the inner ones; the logger must leave
    // the text as it is.
    QTest::newRow("QString unquoted")
            << Streaming([](auto &s) { s << QStringLiteral("he said \"hi\""); })
            << "he said \"hi\"";
    QTest::newRow("placeholders stay literal")
            << Streaming([](auto &s) { s << QStringLiteral("%1 and %2"); }) << "%1 and %2";
    QTest::newRow("const char* as UTF-8")
            << Streaming([](auto &s) { s << "na\xc3\xafve"; }) << QString::fromUtf8("na\xc3\xafve");
    QTest::newRow("byte array as UTF-8") << Streaming([](auto &s) {
        // The literal is split because a hex escape takes every hex digit that follows: "\x9fe"
        // would be read as one escape. The "\xafve" above needs no split, since v is not a hex
        // digit.
        s << QByteArray("Gr\xc3\xbc\xc3\x9f"
                        "e");
    })
                                         << QString::fromUtf8("Gr\xc3\xbc\xc3\x9f"
                                                              "e");
    // The list counts as one item: commas without blanks between the entries, and the entries' own
    // blanks kept.
    QTest::newRow("string list") << Streaming([](auto &s) {
        s << QStringList{ QStringLiteral("a"), QStringLiteral("b c"), QStringLiteral("d") };
    }) << "[a,b c,d]";
    QTest::newRow("empty string list") << Streaming([](auto &s) { s << QStringList(); }) << "[]";
    // The upper-case digits of the literal must come out in lower case.
    QTest::newRow("pointer") << Streaming([](auto &s) {
        s << reinterpret_cast<const void *>(quintptr(0x12AB34cd));
    }) << "0x12ab34cd";
    QTest::newRow("null pointer") << Streaming([](auto &s) {
        s << static_cast<const void *>(nullptr);
    }) << "0x0";
    // Qt::hex stays in force until Qt::dec, so 255 becomes ff and 10 stays 10. The manipulators
    // themselves add no blank.
    QTest::newRow("manipulators apply to numbers")
            << Streaming([](auto &s) { s << "a" << Qt::hex << 255 << Qt::dec << 10; }) << "a ff 10";
    // Guards against a floating-point value being collected apart from the other items and coming
    // out before or after them.
    QTest::newRow("order kept across a floating-point value")
            << Streaming([](auto &s) { s << "a" << 1 << 2.5 << "b" << 3; }) << "a 1 2.5 b 3";
    // Only the ends of the message are trimmed; the tab and the blank between x and y remain.
    QTest::newRow("outer white space trimmed, inner kept")
            << Streaming([](auto &s) { s << QStringLiteral("  x\t y  "); }) << "x\t y";
}

void tst_Logger::streaming()
{
    QFETCH(Streaming, streaming);
    QFETCH(QString, message);

    const QString path = Logger::userLogsFilePath();
    const qint64 offset = sizeOf(path);
    {
        ConsoleCapture console;
        // Locals are destroyed in reverse order, so the streamer writes its line while the capture
        // declared above it is still active.
        auto s = m_logger.info();
        streaming(s);
    }
    // The two-argument arg() fills both places in one pass, so a %1 or %2 inside the message
    // itself is not replaced.
    const QString expected = QStringLiteral(" VadevodIVE %1 : %2\n").arg(fakeName(), message);
    const QString written = QString::fromUtf8(readFrom(path, offset));
    QVERIFY2(written.endsWith(expected), qPrintable(written));
    QCOMPARE(written.count(QLatin1Char('\n')), 1);
}

// An object is written indented over several lines, but it is still part of one message: only its
// first line carries the stamp and the tag.
void tst_Logger::jsonObjectSpansSeveralLines()
{
    const QString path = Logger::userLogsFilePath();
    const qint64 offset = sizeOf(path);
    const QJsonObject object{ { QStringLiteral("key"), QStringLiteral("value") },
                              { QStringLiteral("list"), QJsonArray{ 1, 2 } } };
    {
        ConsoleCapture console;
        m_logger.info() << "config" << object << "end";
    }
    // Split, this gives nine pieces: the line ending in "config {", "key", "list" with its
    // bracket, 1, 2, the closing bracket, the closing brace, " end" and an empty last piece. That
    // is why the brace is looked for at size - 3, index 6.
    const QStringList lines = QString::fromUtf8(readFrom(path, offset)).split(QLatin1Char('\n'));
    QVERIFY(lines.size() > 3);
    QVERIFY2(linePattern.match(lines.first()).hasMatch(), qPrintable(lines.first()));
    QVERIFY(lines.first().endsWith(QStringLiteral(" : config {")));
    QVERIFY(lines.contains(QStringLiteral("    \"key\": \"value\",")));
    // The object's text ends in a line break; the item's blank and the next item follow.
    QCOMPARE(lines.at(lines.size() - 3), QStringLiteral("}"));
    QCOMPARE(lines.at(lines.size() - 2), QStringLiteral(" end"));
    QCOMPARE(lines.last(), QString());
    // filter() keeps the lines that match the pattern, so this shows that the continuation lines
    // have no prefix of their own.
    QCOMPARE(lines.filter(linePattern).size(), 1);
}

void tst_Logger::metaEnums_data()
{
    QTest::addColumn<qulonglong>("value");
    QTest::addColumn<QByteArray>("enumName");
    QTest::addColumn<QString>("expected");

    // A key of a plain enumeration is written with the class alone; a scoped one also gets the
    // enumeration's name. A value without a key falls back to the enumeration and the number, and
    // an enumeration the class does not have loses the class name as well.
    QTest::newRow("plain enumeration")
            << qulonglong(2) << QByteArray("Plain") << "EnumHolder::Second";
    QTest::newRow("scoped enumeration")
            << qulonglong(7) << QByteArray("Scoped") << "EnumHolder::Scoped::Beta";
    QTest::newRow("value without a key")
            << qulonglong(42) << QByteArray("Plain") << "EnumHolder::Plain(42)";
    QTest::newRow("scoped value without a key")
            << qulonglong(3) << QByteArray("Scoped") << "EnumHolder::Scoped(3)";
    QTest::newRow("unknown enumeration") << qulonglong(3) << QByteArray("Nope") << "Nope(3)";
}

void tst_Logger::metaEnums()
{
    QFETCH(qulonglong, value);
    QFETCH(QByteArray, enumName);
    QFETCH(QString, expected);

    const QString path = Logger::userLogsFilePath();
    const qint64 offset = sizeOf(path);
    {
        ConsoleCapture console;
        auto s = m_logger.info();
        // Called directly with a name as text, which lets a row ask for an enumeration that does
        // not exist.
        s.addMetaEnum(value, &EnumHolder::staticMetaObject, enumName.constData());
        s << "next"; // no blank after the enumeration
    }
    const QString written = QString::fromUtf8(readFrom(path, offset));
    QVERIFY2(written.endsWith(QStringLiteral(" : ") + expected + QStringLiteral("next\n")),
             qPrintable(written));
}

// The level follows the Qt type, with critical mapped to [ERROR] and stderr. Some texts are
// dropped by how they begin, and texts of nothing but white space are dropped too.
void tst_Logger::messageHandlerFiltersAndMaps_data()
{
    QTest::addColumn<QtMsgType>("type");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("tag"); // empty: dropped
    QTest::addColumn<bool>("toStderr");

    QTest::newRow("debug") << QtDebugMsg << "plain text"
                           << "[DEBUG]" << false;
    QTest::newRow("info") << QtInfoMsg << "plain text"
                          << "[INFO]" << false;
    QTest::newRow("warning") << QtWarningMsg << "plain text"
                             << "[WARNING]" << false;
    QTest::newRow("critical") << QtCriticalMsg << "plain text"
                              << "[ERROR]" << true;
    QTest::newRow("unknown property dropped") << QtWarningMsg << "Unknown property foo"
                                              << "" << false;
    // The prefix is tested on the text as it came, before trimming, so this one is kept. The line
    // that is written holds the trimmed text.
    QTest::newRow("leading blanks defeat the prefix") << QtWarningMsg << "  Unknown property foo"
                                                      << "[WARNING]" << false;
    QTest::newRow("prefix test is case-sensitive") << QtWarningMsg << "unknown property foo"
                                                   << "[WARNING]" << false;
    QTest::newRow("pixmap dropped") << QtWarningMsg << "Could not create pixmap x"
                                    << "" << false;
    QTest::newRow("fonts dropped") << QtDebugMsg << "Populating font family aliases"
                                   << "" << false;
    QTest::newRow("focus dropped") << QtWarningMsg << "stale focus object 0x1"
                                   << "" << false;
    // This text is searched for anywhere, not just at the start, and even a critical message is
    // dropped for it.
    QTest::newRow("OpenType anywhere dropped")
            << QtCriticalMsg << "font X: OpenType support missing for \"Y\""
            << "" << false;
    QTest::newRow("blanks and line breaks dropped") << QtWarningMsg << " \n\t \n"
                                                    << "" << false;
    QTest::newRow("empty dropped") << QtInfoMsg << ""
                                   << "" << false;
}

void tst_Logger::messageHandlerFiltersAndMaps()
{
    QFETCH(QtMsgType, type);
    QFETCH(QString, text);
    QFETCH(QString, tag);
    QFETCH(bool, toStderr);

    const QString path = Logger::userLogsFilePath();
    const qint64 offset = sizeOf(path);
    ConsoleCapture console;
    // Called directly and not through qWarning() and the like, so a row can pass any type together
    // with an empty context.
    messageHandler(type, QMessageLogContext(), text);
    const QByteArray out = console.out();
    const QByteArray err = console.err();
    console.restore();
    const QByteArray written = readFrom(path, offset);

    // A dropped message must leave no trace in the file or on either stream.
    if (tag.isEmpty()) {
        QCOMPARE(written, QByteArray());
        QCOMPARE(out + err, QByteArray());
        return;
    }
    // The unchanged text, through the unnamed logger: two blanks before the colon.
    const QByteArray tail =
            QStringLiteral(" %1 VadevodIVE  : %2\n").arg(tag, text.trimmed()).toUtf8();
    QVERIFY2(written.endsWith(tail), written.constData());
    QCOMPARE(toStderr ? err : out, written);
    QCOMPARE(toStderr ? out : err, QByteArray());
}

void tst_Logger::qtMessagesGoThroughTheHandlerAfterInit()
{
    const QString path = Logger::userLogsFilePath();
    const qint64 offset = sizeOf(path);
    ConsoleCapture console;
    // Goes the whole way: Qt formats the text, then calls the handler that Logger::init()
    // installed.
    qInfo("info %d", 1);
    qCritical("critical %d", 2);
    const QByteArray out = console.out();
    const QByteArray err = console.err();
    console.restore();

    const QStringList lines =
            QString::fromUtf8(readFrom(path, offset)).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 2);
    QVERIFY(lines.at(0).endsWith(QStringLiteral("[INFO] VadevodIVE  : info 1")));
    QVERIFY(lines.at(1).endsWith(QStringLiteral("[ERROR] VadevodIVE  : critical 2")));
    // The file holds both lines in the order they were sent, while each stream holds just the line
    // of its own level.
    QCOMPARE(out, (lines.at(0) + QLatin1Char('\n')).toUtf8());
    QCOMPARE(err, (lines.at(1) + QLatin1Char('\n')).toUtf8());
}

// Qt aborts the process once the handler returns from a fatal message, so the message is sent in a
// child. Both processes use the same log file, and the size noted here marks where the child's
// line begins.
void tst_Logger::fatalMessageWritesItsLineThenAborts()
{
    const QString path = Logger::userLogsFilePath();
    const qint64 offset = sizeOf(path);

    QProcess child;
    // Starts from the parent's environment so that the child finds the same home folder, and with
    // it the same log path.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(childModeVariable), QStringLiteral("fatal"));
    child.setProcessEnvironment(env);
    // Runs in the child between fork and exec, where only simple system calls are allowed. The
    // limit of zero keeps the expected abort from leaving a core file.
    child.setChildProcessModifier([] {
        const rlimit noCore{ 0, 0 };
        setrlimit(RLIMIT_CORE, &noCore);
    });
    child.start(QCoreApplication::applicationFilePath(), {});
    QVERIFY(child.waitForFinished(60000));
    // CrashExit means the child was ended by a signal. The return codes 2 and 3 of childMain() are
    // normal exits and would fail here.
    QCOMPARE(child.exitStatus(), QProcess::CrashExit);

    const QByteArray err = child.readAllStandardError();
    const QByteArray out = child.readAllStandardOutput();
    const QByteArray written = readFrom(path, offset);
    QVERIFY2(written.endsWith(" [ERROR] VadevodIVE  : fatal text 7\n"), written.constData());
    // Searches instead of comparing, so other output on the child's stderr does no harm.
    QVERIFY2(err.contains(written), err.constData());
    QVERIFY(!out.contains("fatal text"));
}

void tst_Logger::initOpensForAppending()
{
    const QString path = Logger::userLogsFilePath();
    QCOMPARE(path,
             QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
                     QStringLiteral("/log/VadevodIVE.log"));
    QVERIFY(QFileInfo::exists(path));
    {
        ConsoleCapture console;
        m_logger.info() << "before";
    }
    const QByteArray before = readFrom(path);
    Logger::deInit();
    QVERIFY(Logger::init(false));
    QVERIFY(Logger::init(false)); // a second init reopens the same file
    {
        ConsoleCapture console;
        m_logger.info() << "after";
    }
    const QByteArray all = readFrom(path);
    // What was there before deInit() and the two init() calls must still be at the start of the
    // file; the next checks allow exactly one line after it, so reopening adds none of its own.
    QVERIFY(all.startsWith(before));
    QVERIFY(all.mid(before.size()).endsWith(" : after\n"));
    QCOMPARE(all.mid(before.size()).count('\n'), 1);
}

// The log holds site names and addresses: 0600 in a 0700 folder whatever
// the umask, made so or left looser by an earlier run.
void tst_Logger::userLogIsPrivate_data()
{
    QTest::addColumn<int>("umask");
    QTest::addColumn<bool>("looseBefore");
    // The masks are octal. 022 takes write access from group and others, 0 takes nothing away, so
    // with 0 a file has just the mode its maker asks for.
    QTest::newRow("common umask, new log") << 022 << false;
    QTest::newRow("open umask, new log") << 0 << false;
    QTest::newRow("open umask, loose log of an earlier run") << 0 << true;
    QTest::newRow("common umask, loose log of an earlier run") << 022 << true;
}

void tst_Logger::userLogIsPrivate()
{
    QFETCH(int, umask);
    QFETCH(bool, looseBefore);
    // The log has to be closed before its folder is removed, so that the next init() makes
    // everything anew.
    Logger::deInit();
    const QString folder = Logger::userLogsDir();
    const QString path = Logger::userLogsFilePath();
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QVERIFY(QDir(data).removeRecursively());
    if (looseBefore) {
        QVERIFY(QDir().mkpath(folder));
        // The mode is set explicitly because the one mkpath() gives depends on the umask of
        // whoever runs the test.
        QVERIFY(::chmod(QFile::encodeName(folder).constData(), 0755) == 0);
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // These flags add up to 0646: readable by everyone and writable by others.
        QVERIFY(file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup |
                                    QFile::ReadOther | QFile::WriteOther));
    }
    // The umask belongs to the whole process, so it is put back before the next check can leave
    // the function. The :: is needed because the fetched local of the same name hides the system
    // call.
    const mode_t old = ::umask(mode_t(umask));
    const bool opened = Logger::init(false);
    ::umask(old);
    QVERIFY(opened);
    {
        ConsoleCapture console;
        m_logger.info() << "a line";
    }
    const auto modeOf = [](const QString &name) {
        struct stat st
        {
        };
        // The mask removes the file type bits and keeps the permissions. -1 cannot equal a mode,
        // so a missing file fails the comparison.
        return ::stat(QFile::encodeName(name).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
    };
    QCOMPARE(modeOf(path), 0600);
    QCOMPARE(modeOf(folder), 0700);
    // In the loose rows the test itself made this folder through mkpath(), so its mode says
    // nothing about the logger.
    if (!looseBefore)
        QCOMPARE(modeOf(data), 0700); // made by the logger, so made private
    QVERIFY(readFrom(path).endsWith(" : a line\n"));
}

void tst_Logger::initFailures()
{
    const QString userLog = Logger::userLogsFilePath();

    // A folder that cannot be made: no message at all, and the user log is closed.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // A regular file stands where a parent folder is needed, so making the folder fails whatever
    // rights the test runs with.
    const QString blocker = dir.filePath(QStringLiteral("a-file"));
    QVERIFY(QFile(blocker).open(QIODevice::WriteOnly));
    Logger::setSystemLogDirForTests(blocker + QStringLiteral("/log"));
    {
        ConsoleCapture console;
        const bool opened = Logger::init(true);
        const qint64 offset = sizeOf(userLog);
        m_logger.info() << "console only";
        const qint64 after = sizeOf(userLog);
        const QByteArray out = console.out();
        const QByteArray err = console.err();
        console.restore();
        QVERIFY(!opened);
        QCOMPARE(err, QByteArray());
        QVERIFY2(out.endsWith(" : console only\n") && out.count('\n') == 1, out.constData());
        // The user log that was open stays open.
        QVERIFY(readFrom(userLog, offset).endsWith(" : console only\n"));
        QVERIFY(after > offset);
    }

    // The file cannot be opened: the warning names the file, through the handler that is
    // still installed, while the logger's lock is held (it must not deadlock).
    QVERIFY(Logger::init(false));
    const QString serviceDir = dir.filePath(QStringLiteral("service"));
    // A folder that bears the log file's name: the parent exists, but opening the name for writing
    // fails.
    QVERIFY(QDir().mkpath(serviceDir + QStringLiteral("/VadevodIVE-service.log")));
    Logger::setSystemLogDirForTests(serviceDir);
    ConsoleCapture console;
    const bool opened = Logger::init(true);
    const QByteArray out = console.out();
    console.restore();
    QVERIFY(!opened);
    QVERIFY2(out.endsWith(
                     " [WARNING] VadevodIVE  : Cannot open log file: \"VadevodIVE-service.log\"\n"),
             out.constData());
    // The same bytes in the user log show that it was still open when the warning was sent.
    QVERIFY(readFrom(userLog).endsWith(out));

    // With logging off, a failed init leaves it off.
    Logger::deInit();
    // The service path is still blocked, so init(true) fails here as well. Neither its warning nor
    // the line after it may reach the user log.
    const qint64 offset = sizeOf(userLog);
    {
        ConsoleCapture quiet;
        QVERIFY(!Logger::init(true));
        m_logger.info() << "console only";
    }
    QCOMPARE(sizeOf(userLog), offset);
}

void tst_Logger::serviceLogCanBeWritten()
{
    // The service folder does not exist yet: init makes it.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    Logger::setSystemLogDirForTests(dir.filePath(QStringLiteral("new/service")));
    const QString userLog = Logger::userLogsFilePath();

    ConsoleCapture console;
    // Moves the logger from the user log, opened in init(), to the service log.
    QVERIFY(Logger::init(true));
    m_logger.info() << "to the service log";
    // Clearing the user log reopens the log that was being written.
    Logger::clearLogs(false);
    m_logger.info() << "again";
    console.restore();

    const QByteArray written = readFrom(Logger::serviceLogsFilePath());
    QCOMPARE(Logger::serviceLogsFilePath(),
             dir.filePath(QStringLiteral("new/service/VadevodIVE-service.log")));
    // Both lines are in the service log, so clearing the user log neither redirected the logger
    // nor emptied the file in use.
    QCOMPARE(written.count('\n'), 2);
    QVERIFY(written.contains(" : to the service log\n"));
    QVERIFY(written.endsWith(" : again\n"));
    QCOMPARE(sizeOf(userLog), 0);
}

void tst_Logger::deInitKeepsTheConsoleAndTheHandler()
{
    const QString path = Logger::userLogsFilePath();
    Logger::deInit();
    const qint64 offset = sizeOf(path);
    ConsoleCapture console;
    m_logger.warning() << "named";
    qWarning("through Qt");
    const QByteArray out = console.out();
    console.restore();
    QCOMPARE(sizeOf(path), offset);
    const QList<QByteArray> lines = out.split('\n');
    // Two lines and the empty piece after the last line break. The second line has no name, so it
    // came through the logger's handler, which deInit() left installed.
    QCOMPARE(lines.size(), 3);
    QVERIFY(lines.at(0).endsWith("[WARNING] VadevodIVE TestComponent : named"));
    QVERIFY(lines.at(1).endsWith("[WARNING] VadevodIVE  : through Qt"));
}

void tst_Logger::clearLogs()
{
    const QString path = Logger::userLogsFilePath();
    ConsoleCapture console;

    // While logging is on: emptied, and later lines land in the same file again.
    m_logger.info() << "old line";
    QVERIFY(sizeOf(path) > 0);
    Logger::clearLogs(false);
    QCOMPARE(sizeOf(path), 0);
    m_logger.info() << "new line";
    QVERIFY(readFrom(path).endsWith(" : new line\n"));
    // A count of one shows that the old line is gone and the new one was not added behind it.
    QCOMPARE(readFrom(path).count('\n'), 1);

    // While logging is off: emptied, and logging stays off.
    Logger::deInit();
    Logger::clearLogs(false);
    QCOMPARE(sizeOf(path), 0);
    m_logger.info() << "not in the file";
    // A clearLogs() that reopened the file without regard to its state before would let this line
    // in.
    QCOMPARE(sizeOf(path), 0);
}

void tst_Logger::clearingTheServiceLogKeepsWritingTheUserLog()
{
    const QString userLog = Logger::userLogsFilePath();
    const QString serviceLog = Logger::serviceLogsFilePath();
    // The logger has only opened the user log here, so the service folder may not exist yet.
    QVERIFY(QDir().mkpath(Logger::systemLogDir()));
    {
        QFile file(serviceLog);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("service lines\n");
    }

    ConsoleCapture console;
    // Empties a file the logger is not writing to; the user log must remain its target afterwards.
    Logger::clearLogs(true);
    QCOMPARE(sizeOf(serviceLog), 0);
    const qint64 offset = sizeOf(userLog);
    m_logger.info() << "still the user log";
    QCOMPARE(sizeOf(serviceLog), 0);
    QVERIFY(readFrom(userLog, offset).endsWith(" : still the user log\n"));
}

void tst_Logger::cleanUpRemovesTheDataFolder()
{
    const QString location = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // Also a guard: a failed QVERIFY leaves the test, so the removal below does not run on a
    // folder other than the test's own.
    QVERIFY(location.endsWith(QStringLiteral("/CorvaneTests/tst_logger")));
    QVERIFY(QDir().mkpath(location + QStringLiteral("/deep/er")));
    QVERIFY(QFile(location + QStringLiteral("/deep/er/file")).open(QIODevice::WriteOnly));
    // Gives the folder next to the application's own, under the same organization, which cleanUp()
    // must not touch.
    const QString sibling = QDir::cleanPath(location + QStringLiteral("/../sibling"));
    QVERIFY(QDir().mkpath(sibling));
    QVERIFY(QDir().mkpath(Logger::systemLogDir()));
    {
        QFile file(Logger::serviceLogsFilePath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("service lines\n");
    }
    {
        ConsoleCapture console;
        m_logger.info() << "a line";
        Logger::cleanUp();
    }
    QVERIFY(!QFileInfo::exists(location));
    QVERIFY(QFileInfo::exists(sibling)); // only the program's own folder goes
    // cleanUp() also empties the service log, which lies outside the data folder. A missing file
    // would count as 0 here too.
    QCOMPARE(sizeOf(Logger::serviceLogsFilePath()), 0);
    QDir(sibling).removeRecursively();
}

void tst_Logger::cleanUpRefusesAForeignFolder()
{
    Logger::deInit();
    // Without an organization name the data folder lies directly in the shared data location. In
    // this state cleanUp() must refuse to remove it.
    QCoreApplication::setOrganizationName(QString());
    const QString location = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QVERIFY(QDir().mkpath(location));
    QVERIFY(QFile(location + QStringLiteral("/keep")).open(QIODevice::WriteOnly));

    MessageCapture messages;
    Logger::cleanUp();
    // Put back before the checks, because a failed one returns at once and would leave later tests
    // with different paths.
    QCoreApplication::setOrganizationName(QStringLiteral("CorvaneTests"));

    QVERIFY(QFileInfo::exists(location + QStringLiteral("/keep")));
    QCOMPARE(messages.messages.filter(QStringLiteral("Logger::cleanUp(): refusing to remove"))
                     .size(),
             1);
    QDir(location).removeRecursively();
}

void tst_Logger::serviceLogControl_data()
{
    QTest::addColumn<bool>("installed");
    QTest::addColumn<bool>("reachable");
    QTest::addColumn<bool>("enable");
    QTest::addColumn<bool>("result");
    QTest::addColumn<QString>("message");

    QTest::newRow("enable") << true << true << true << true
                            << "Logger::setServiceLogsEnabled(): Logs transitioned to be enabled";
    QTest::newRow("disable") << true << true << false << true
                             << "Logger::setServiceLogsEnabled(): Logs transitioned to be disabled";
    QTest::newRow("service absent") << true << false << true << false
                                    << "Logger::setServiceLogsEnabled(): Service is not running";
    // Having no client must look the same to the caller as a service that does not answer.
    QTest::newRow("no client installed")
            << false << false << true << false
            << "Logger::setServiceLogsEnabled(): Service is not running";
}

void tst_Logger::serviceLogControl()
{
    QFETCH(bool, installed);
    QFETCH(bool, reachable);
    QFETCH(bool, enable);
    QFETCH(bool, result);
    QFETCH(QString, message);

    FakeServiceLogControl fake;
    fake.reachable = reachable;
    if (installed)
        ServiceLogControl::install(&fake);

    MessageCapture messages;
    QCOMPARE(Logger::setServiceLogsEnabled(enable), result);
    // Compares the whole list, so a second message would fail as well.
    QCOMPARE(messages.messages, QStringList{ message });
    // With an unreachable service the logger must still have asked once; without a client there is
    // nothing to ask.
    QCOMPARE(fake.enableCalls, installed ? QList<bool>{ enable } : QList<bool>());

    messages.messages.clear();
    Logger::clearServiceLogs();
    QCOMPARE(fake.clearCalls, installed ? 1 : 0);
    // The result of the first call also picks this text, since both calls succeed only with an
    // installed client that can be reached.
    QCOMPARE(messages.messages,
             QStringList{ result ? QStringLiteral("Logger::clearServiceLogs(): Logs cleared")
                                 : QStringLiteral(
                                           "Logger::clearServiceLogs(): Service is not running") });
}

void tst_Logger::pathsAndFixedTexts()
{
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QCOMPARE(Logger::userLogsDir(), data + QStringLiteral("/log"));
    QCOMPARE(Logger::userLogsFilePath(), data + QStringLiteral("/log/VadevodIVE.log"));
    QCOMPARE(Logger::serviceLogsFilePath(),
             m_serviceDir.path() + QStringLiteral("/service/VadevodIVE-service.log"));
    // An empty folder switches the override off and brings back the built-in path. No log is
    // opened while it is in force.
    Logger::setSystemLogDirForTests(QString());
    QCOMPARE(Logger::systemLogDir(), QStringLiteral("/var/log/VadevodIVE"));
    QCOMPARE(Logger::serviceLogsFilePath(),
             QStringLiteral("/var/log/VadevodIVE/VadevodIVE-service.log"));
    Logger::setSystemLogDirForTests(m_serviceDir.path() + QStringLiteral("/service"));

    // The mask has a fixed length: six characters and none both give eight X, so it does not
    // reveal how long the text was.
    QCOMPARE(Logger::sensitive(QStringLiteral("secret")), QStringLiteral("XXXXXXXX"));
    QCOMPARE(Logger::sensitive(QString()), QStringLiteral("XXXXXXXX"));
}

void tst_Logger::instanceIsShared()
{
    Logger *fromMain = Logger::Instance();
    Logger *fromThread = nullptr;
    // join() comes before the pointer is read, so the other thread's write is finished by then.
    std::thread([&] { fromThread = Logger::Instance(); }).join();
    QVERIFY(fromMain);
    QCOMPARE(fromThread, fromMain);
    // The shared object must belong to the main thread, whichever thread asks for it.
    QCOMPARE(fromMain->thread(), QCoreApplication::instance()->thread());
}

// Eight threads write through one logger at once. No line may be torn or lost, and the lines of
// one thread must keep their order.
void tst_Logger::concurrentLinesStayWhole()
{
    constexpr int threadCount = 8;
    constexpr int linesPerThread = 5000;
    const QString path = Logger::userLogsFilePath();
    // Starts from an empty file, so the whole of it can be checked by count.
    Logger::clearLogs(false);

    ConsoleCapture console;
    std::vector<std::thread> threads;
    for (int t = 0; t < threadCount; ++t) {
        // t is captured by value, because the loop changes it while the threads are already
        // running.
        threads.emplace_back([this, t] {
            for (int i = 0; i < linesPerThread; ++i)
                m_logger.info() << "thread" << t << "line" << i << "of a longer message to tear";
        });
    }
    for (auto &thread : threads)
        thread.join();
    const QByteArray out = console.out();
    console.restore();

    // A failed check returns from the lambda only; the test is still marked as failed, and the
    // second text is checked as well.
    auto check = [&](const QByteArray &text) {
        const QList<QByteArray> lines = text.split('\n');
        // 8 times 5000 lines give 40000, plus the empty piece after the last line break.
        QCOMPARE(lines.size(), threadCount * linesPerThread + 1);
        QVERIFY(lines.last().isEmpty());
        const QRegularExpression whole(QStringLiteral(
                "^\\[\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d\\.\\d{3}Z\\] \\[INFO\\] VadevodIVE "
                "TestComponent : thread (\\d) line (\\d+) of a longer message to tear$"));
        // The next line number expected from each thread. Threads may mix freely, but thread 3,
        // say, must show 0, then 1, then 2. As no thread counts past 4999, the total of 40000 is
        // reached only if all lines are there.
        QList<int> next(threadCount, 0);
        for (qsizetype n = 0; n + 1 < lines.size(); ++n) {
            const QRegularExpressionMatch match = whole.match(QString::fromUtf8(lines.at(n)));
            QVERIFY2(match.hasMatch(), lines.at(n).constData());
            const int t = match.captured(1).toInt();
            QCOMPARE(match.captured(2).toInt(), next[t]++);
        }
    };
    check(readFrom(path));
    check(out);
}

namespace {

// Both returns are normal exits, which the parent tells apart from an abort: 2 when the log could
// not be opened, 3 when the variable holds another value.
int childMain(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    useTestNames();
    if (qEnvironmentVariable(childModeVariable) == QLatin1String("fatal")) {
        if (!Logger::init(false))
            return 2;
        qFatal("fatal text %d", 7);
    }
    return 3;
}

} // namespace

int main(int argc, char **argv)
{
    // Must come before the tests are started: a child that ran them would reach the fatal test
    // again and start children of its own.
    if (qEnvironmentVariableIsSet(childModeVariable))
        return childMain(argc, argv);
    QCoreApplication app(argc, argv);
    tst_Logger test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_logger.moc"
