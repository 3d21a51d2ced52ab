/*
 * Tests the Utils helpers for base64url decoding, code point cutting, JSON conversion and
 * checking, random strings, program lookup, file and folder creation, process control and
 * exception logging. Slots ending in _data fill a table, and Qt Test runs the slot of the same
 * name once per row. Expected values are written out, or come from an independent reference such
 * as the basenc program or Qt's own JSON parser. Tests that care about logging hold a
 * MessageCapture, which reroutes Qt's message handler for the whole process while it lives. The
 * machine must provide basenc and /usr/sbin/arp, or the tests that use them fail.
 */
#include "core/ossignalhandler.h"
#include "core/utils.h"
#include "tests/support/markingtranslator.h"
#include "tests/support/sleepcopy.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <deque>
#include <stdexcept>

namespace {

// Qt's message handler is a plain function pointer without user data, so the target list has to be
// reachable globally. Null means no capture is active and messages are dropped.
QStringList *capturedMessages = nullptr;
void captureHandler(QtMsgType, const QMessageLogContext &, const QString &message)
{
    if (capturedMessages)
        capturedMessages->append(message);
}

// Collects Qt messages, to check what the helpers log.
struct MessageCapture
{
    // Captures must not be nested: the inner destructor sets the shared pointer to null, after
    // which the outer one records nothing more.
    MessageCapture()
    {
        // Set before the handler is installed, so that the first message already finds its list.
        capturedMessages = &messages;
        previous = qInstallMessageHandler(captureHandler);
    }
    ~MessageCapture()
    {
        // The handler goes back first, then the pointer is cleared, so the handler never sees a
        // list that is being destroyed.
        qInstallMessageHandler(previous);
        capturedMessages = nullptr;
    }
    QStringList messages;
    QtMessageHandler previous;
};

// GNU basenc's reading of a base64url text, skipping characters outside the alphabet.
QByteArray basencDecode(const QByteArray &padded)
{
    QProcess basenc;
    basenc.start(QStringLiteral("basenc"),
                 { QStringLiteral("--base64url"), QStringLiteral("-d"), QStringLiteral("-i") });
    // The returned text differs from any expected plain text, so a missing program shows up as a
    // readable comparison failure.
    if (!basenc.waitForStarted())
        return "basenc did not start";
    basenc.write(padded);
    // Closing standard input gives basenc its end of file; without it the program would go on
    // waiting for data.
    basenc.closeWriteChannel();
    basenc.waitForFinished();
    return basenc.readAllStandardOutput();
}

// Appends '=' until the length is a multiple of four, the form basenc expects: "YQ" becomes
// "YQ==", while an empty text stays empty.
QByteArray padded(QByteArray text)
{
    while (text.size() % 4)
        text.append('=');
    return text;
}

// The 62 characters a random string may hold. Their order matches the text expected from fixed
// draws: index 0 is 'A', 26 is 'a' and 61 is '9'.
const QString alphabet =
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789");

// Temporarily points PATH at an empty folder, so no helper program can be found.
struct EmptyPath
{
    // Members are built before the body runs, so the folder exists and the old value is saved by
    // the time PATH changes. The change affects the whole process until the destructor puts the
    // old value back.
    EmptyPath() : saved(qgetenv("PATH")) { qputenv("PATH", dir.path().toLocal8Bit()); }
    ~EmptyPath() { qputenv("PATH", saved); }
    QTemporaryDir dir;
    QByteArray saved;
};

} // namespace

// Qt Test finds the private slots through the meta-object and runs them in the order declared,
// with initTestCase before the others.
class tst_Utils : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void base64UrlMatchesBasenc_data();
    void base64UrlMatchesBasenc();
    void base64UrlRandomBytes();
    void jsonToString();
    void jsonFromString_data();
    void jsonFromString();
    void verifyJsonString_data();
    void verifyJsonString();
    void randomStrings_data();
    void randomStrings();
    void randomStringRejectsTheTwoSpareValues();
    void cutToCodePoints_data();
    void cutToCodePoints();
    void executables();
    void initializePath();
    void createEmptyFile();
    void processChecks();
    void processHelpersTakeNamesLiterally();
    void processHelpersWithoutThePrograms();
    void logException();
};

void tst_Utils::initTestCase()
{
    // Redirects the writable standard locations to separate test folders, so a run does not touch
    // the user's real settings or data.
    QStandardPaths::setTestModeEnabled(true);
}

void tst_Utils::base64UrlMatchesBasenc_data()
{
    QTest::addColumn<QByteArray>("plain");
    QTest::addColumn<QByteArray>("junk"); // inserted after every fifth character

    const QList<QByteArray> texts = {
        "",
        "a",
        "ab",
        "abc",
        "abcd",
        // encodes with both URL-safe characters
        "\xfb\xff\xfe\xfb\xef",
        "vless://uuid@example.org:443?security=reality&sni=www.example.org#name",
        "\xd0\x9f\xd1\x80\xd0\xb8\xd0\xb2\xd0\xb5\xd1\x82, \xe4\xb8\x96\xe7\x95\x8c",
    };
    for (const QByteArray &text : texts) {
        // Row names must be printable, and some texts hold raw bytes, so the name uses the first
        // twelve bytes in hex.
        const QByteArray tag = text.toHex().left(24);
        QTest::newRow(("clean " + tag).constData()) << text << QByteArray();
        QTest::newRow(("junk " + tag).constData()) << text << QByteArray(" !*.\n\t~");
    }
}

void tst_Utils::base64UrlMatchesBasenc()
{
    QFETCH(QByteArray, plain);
    QFETCH(QByteArray, junk);

    const QByteArray encoded =
            plain.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
    QByteArray withJunk;
    for (qsizetype i = 0; i < encoded.size(); ++i) {
        withJunk.append(encoded.at(i));
        // "abcd" encodes to the six characters "YWJjZA", so the junk lands between 'Z' and 'A'.
        // Encodings shorter than five characters get none, which makes their junk row equal to the
        // clean one.
        if (i % 5 == 4)
            withJunk.append(junk);
    }
    const QByteArray reference = basencDecode(padded(withJunk));
    // Checks the reference itself first, so a basenc problem is not mistaken for a decoder
    // problem.
    QCOMPARE(reference, plain);
    QCOMPARE(Utils::SafeBase64Decode(QString::fromLatin1(withJunk)), QString::fromUtf8(reference));
    // Padding is optional.
    QCOMPARE(Utils::SafeBase64Decode(QString::fromLatin1(padded(encoded))),
             Utils::SafeBase64Decode(QString::fromLatin1(encoded)));
}

void tst_Utils::base64UrlRandomBytes()
{
    // Bytes that are not UTF-8 become replacement characters on both sides alike.
    for (int round = 0; round < 50; ++round) {
        // The upper bound is exclusive: lengths run from 1 to 39, covering every remainder modulo
        // three and so each padding case.
        QByteArray bytes(QRandomGenerator::global()->bounded(1, 40), Qt::Uninitialized);
        for (char &c : bytes)
            c = char(QRandomGenerator::global()->bounded(256));
        const QByteArray encoded =
                bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
        QCOMPARE(Utils::SafeBase64Decode(QString::fromLatin1(encoded)),
                 QString::fromUtf8(basencDecode(padded(encoded))));
    }
}

void tst_Utils::cutToCodePoints_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("max");
    QTest::addColumn<QString>("expected");
    // One code point stored as two QChar units, so cutting by size() would give different results
    // from cutting by code point.
    const QString pair = QStringLiteral("\U0001F600");
    QTest::newRow("short stays") << "abc" << 5 << "abc";
    QTest::newRow("exact stays") << "abcde" << 5 << "abcde";
    QTest::newRow("long is cut") << "abcdef" << 5 << "abcde";
    QTest::newRow("pair counts once") << pair + pair + "x" << 2 << pair + pair;
    // Five units go in and four come out: 'a', 'b' and the pair make three code points. A cut at
    // three units would split the pair.
    QTest::newRow("pair at the cut is whole") << "ab" + pair + "c" << 3 << "ab" + pair;
    QTest::newRow("pair just past the cut is left out") << "abc" + pair << 3 << "abc";
    // A lone half is one code point of its own.
    QTest::newRow("lone high half")
            << QString(QChar(0xD83D)) + "ab" << 2 << QString(QChar(0xD83D)) + "a";
    QTest::newRow("zero") << "abc" << 0 << "";
    QTest::newRow("empty") << "" << 3 << "";
}

void tst_Utils::cutToCodePoints()
{
    QFETCH(QString, text);
    QFETCH(int, max);
    QFETCH(QString, expected);
    QCOMPARE(Utils::cutToCodePoints(text, max), expected);
}

void tst_Utils::jsonToString()
{
    // QJsonObject keeps its keys sorted, so "a" is written before "b" although it is inserted
    // second.
    const QJsonObject object{ { QStringLiteral("b"), 1 },
                              { QStringLiteral("a"), QString::fromUtf8("\xc3\xa9t\xc3\xa9") } };
    QCOMPARE(Utils::JsonToString(object, QJsonDocument::Compact),
             QString::fromUtf8("{\"a\":\"\xc3\xa9t\xc3\xa9\",\"b\":1}"));
    // The indented form ends with a line break, while the compact one does not.
    QCOMPARE(Utils::JsonToString(object, QJsonDocument::Indented),
             QString::fromUtf8("{\n    \"a\": \"\xc3\xa9t\xc3\xa9\",\n    \"b\": 1\n}\n"));
    const QJsonArray array{ 1, QStringLiteral("x") };
    QCOMPARE(Utils::JsonToString(array, QJsonDocument::Compact), QStringLiteral("[1,\"x\"]"));
    QCOMPARE(Utils::JsonFromString(Utils::JsonToString(object, QJsonDocument::Indented)), object);
}

void tst_Utils::jsonFromString_data()
{
    // The expected column is JSON text that the test parses, so objects are compared by content
    // and not by spacing. "{}" stands for the empty object returned for arrays, blanks and
    // malformed text.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("object") << "{\"a\":1}" << QByteArray("{\"a\":1}");
    QTest::newRow("white space and line breaks around")
            << " \n\t{\"a\": [1, 2]}\r\n  " << QByteArray("{\"a\":[1,2]}");
    QTest::newRow("array") << "[1,2]" << QByteArray("{}");
    QTest::newRow("empty") << "" << QByteArray("{}");
    QTest::newRow("only blanks") << "   " << QByteArray("{}");
    QTest::newRow("invalid") << "{\"a\":" << QByteArray("{}");
    QTest::newRow("trailing garbage") << "{\"a\":1} x" << QByteArray("{}");
}

void tst_Utils::jsonFromString()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, expected);
    MessageCapture messages;
    QCOMPARE(Utils::JsonFromString(text), QJsonDocument::fromJson(expected).object());
    // Holds for the malformed rows too: JsonFromString gives back an empty object without logging
    // anything.
    QCOMPARE(messages.messages, QStringList());
}

void tst_Utils::verifyJsonString_data()
{
    // The answer is the program's own text, never the parser's English
    // diagnostic, which goes to the log only.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected"); // empty: valid

    QTest::newRow("object") << "{\"a\":1}"
                            << "";
    QTest::newRow("array") << "[1,2]"
                           << "";
    QTest::newRow("object with blanks around") << "  {}  "
                                               << "";
    QTest::newRow("empty") << ""
                           << "the data is empty";
    QTest::newRow("blanks only") << " \n "
                                 << "the data is empty";
    QTest::newRow("unterminated") << "{\"a\":"
                                  << "the data ends before it is complete";
    QTest::newRow("unterminated, newline after") << "[1,\n"
                                                 << "the data ends before it is complete";
    QTest::newRow("bare word") << "hello"
                               << "unexpected text near position 2";
    // The second '{' has index 3, so the reported position 4 counts from one.
    QTest::newRow("second document") << "{} {}"
                                     << "unexpected text near position 4";
    // 2000 levels exceed the 1024 that Qt's parser accepts, although the brackets are balanced.
    QTest::newRow("nested too deeply") << QString(2000, u'[') + QString(2000, u']')
                                       << "the data is nested too deeply or is too large";
}

void tst_Utils::verifyJsonString()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);

    QJsonParseError parserError;
    // Parses the same text separately to learn the parser's message, so the expected log line
    // follows the wording of the Qt in use.
    QJsonDocument::fromJson(text.toUtf8(), &parserError);

    MessageCapture messages;
    const QString result = Utils::VerifyJsonString(text);
    QCOMPARE(result, expected);
    if (expected.isEmpty()) {
        QCOMPARE(messages.messages, QStringList());
        return;
    }
    // One quoted item of the debug stream, with the parser's own text.
    QCOMPARE(messages.messages,
             QStringList{ QStringLiteral("\"WARNING: Json parse returns: %1\"")
                                  .arg(parserError.errorString()) });
    // Looked up in the general context, where the catalogue holds it.
    MarkingTranslator translator;
    // Installed after the comparison above, which needs the untranslated text. It is removed again
    // before the check below, because a failing QVERIFY2 returns from the function at once.
    QCoreApplication::installTranslator(&translator);
    const QString translated = Utils::VerifyJsonString(text);
    QCoreApplication::removeTranslator(&translator);
    QVERIFY2(translated.startsWith(QStringLiteral("<T>")), qPrintable(translated));
}

void tst_Utils::randomStrings_data()
{
    QTest::addColumn<int>("length");
    QTest::newRow("zero") << 0;
    QTest::newRow("negative") << -3;
    QTest::newRow("one") << 1;
    QTest::newRow("sixteen") << 16;
    QTest::newRow("long") << 4096;
}

void tst_Utils::randomStrings()
{
    QFETCH(int, length);
    const QString first = Utils::getRandomString(length);
    // A negative length counts as zero and gives an empty string.
    QCOMPARE(first.size(), qMax(length, 0));
    for (const QChar c : first)
        QVERIFY2(alphabet.contains(c), qPrintable(first));
    // Short strings can repeat by chance, and empty ones always do. With 62 to the power of 16
    // possibilities, a repeat at sixteen characters points to a broken generator.
    if (length >= 16)
        QVERIFY(Utils::getRandomString(length) != first);
    // Each character is expected about 66 times in 4096 draws (4096 / 62), so a missing one is
    // practically impossible by chance.
    if (length == 4096) {
        // Every character of the alphabet turns up in a long string.
        for (const QChar c : alphabet)
            QVERIFY(first.contains(c));
    }
}

void tst_Utils::randomStringRejectsTheTwoSpareValues()
{
    // Only the lowest six bits count; 62 and 63 are drawn again.
    std::deque<quint64> draws{ 62, 63, 0x40, 0xffffffffffffffc3ull, 61, 0xfe, 0x3f, 26 };
    int drawn = 0;
    const QString result = Utils::randomString(4, [&] {
        ++drawn;
        const quint64 value = draws.front();
        draws.pop_front();
        return value;
    });
    QCOMPARE(result, QStringLiteral("AD9a"));
    // All eight draws are used and no more; a ninth would read from an empty deque.
    QCOMPARE(drawn, 8);
    QCOMPARE(Utils::randomString(0, [] { return quint64(0); }), QString());
}

void tst_Utils::executables()
{
    const QString appDir = QCoreApplication::applicationDirPath();
    // The flag chooses between the bare name, left for a PATH search, and a path in the
    // application's own folder.
    QCOMPARE(Utils::executable(QStringLiteral("tool"), false), QStringLiteral("tool"));
    QCOMPARE(Utils::executable(QStringLiteral("tool"), true), appDir + QStringLiteral("/tool"));
    QCOMPARE(Utils::openVpnExecPath(), appDir + QStringLiteral("/openvpn"));
    QCOMPARE(Utils::tun2socksPath(), appDir + QStringLiteral("/tun2socks"));
    QCOMPARE(Utils::certUtilPath(), QString());

    // A tool that is not found still yields a path, in /usr/bin, so a result does not prove that
    // the program exists.
    QCOMPARE(Utils::usrExecutable(QStringLiteral("no-such-tool-here")),
             QStringLiteral("/usr/bin/no-such-tool-here"));
    // A precondition on the machine, checked apart so that a missing arp is not reported as a
    // lookup error.
    QVERIFY(QFileInfo::exists(QStringLiteral("/usr/sbin/arp")));
    QCOMPARE(Utils::usrExecutable(QStringLiteral("arp")), QStringLiteral("/usr/sbin/arp"));
    // Mirrors the lookup order, /usr/sbin before /usr/bin, because the location of wg-quick
    // differs between systems.
    const QString wgQuick = QFileInfo::exists(QStringLiteral("/usr/sbin/wg-quick"))
            ? QStringLiteral("/usr/sbin/wg-quick")
            : QStringLiteral("/usr/bin/wg-quick");
    QCOMPARE(Utils::wireguardExecPath(), wgQuick);
}

void tst_Utils::initializePath()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    MessageCapture messages;

    const QString nested = dir.filePath(QStringLiteral("a/b/c"));
    QVERIFY(Utils::initializePath(nested));
    QVERIFY(QFileInfo(nested).isDir());
    // A folder that already exists counts as success, so repeated calls are fine.
    QVERIFY(Utils::initializePath(nested));
    QCOMPARE(messages.messages, QStringList());

    const QString file = dir.filePath(QStringLiteral("plain-file"));
    // The temporary QFile creates the file and closes it at the end of the statement. A folder
    // cannot be made beneath a plain file, which gives a failure that does not depend on
    // permissions.
    QVERIFY(QFile(file).open(QIODevice::WriteOnly));
    const QString underFile = file + QStringLiteral("/sub");
    QVERIFY(!Utils::initializePath(underFile));
    QCOMPARE(messages.messages,
             QStringList{ QStringLiteral("Cannot initialize path: '%1'").arg(underFile) });

    // A relative path is taken from the current folder.
    const QString saved = QDir::currentPath();
    QVERIFY(QDir::setCurrent(dir.path()));
    const bool relative = Utils::initializePath(QStringLiteral("rel/dir"));
    // The current folder belongs to the whole process, so it is restored before the result is
    // checked; a failing QVERIFY would return and leave later tests in the temporary folder.
    QDir::setCurrent(saved);
    QVERIFY(relative);
    QVERIFY(QFileInfo(dir.filePath(QStringLiteral("rel/dir"))).isDir());
}

void tst_Utils::createEmptyFile()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("file"));
    QVERIFY(Utils::createEmptyFile(path));
    QCOMPARE(QFileInfo(path).size(), 0);
    {
        // The inner scope closes the file, so "content" is on disk before the next call has to
        // truncate it.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("content");
    }
    QVERIFY(Utils::createEmptyFile(path));
    QCOMPARE(QFileInfo(path).size(), 0);

    MessageCapture messages;
    // Parent folders are not created, and a folder is not accepted as the target. Both cases
    // report failure through the return value alone, with no log message.
    QVERIFY(!Utils::createEmptyFile(dir.filePath(QStringLiteral("missing/file"))));
    QVERIFY(!Utils::createEmptyFile(dir.path()));
    QCOMPARE(messages.messages, QStringList());
}

void tst_Utils::processChecks()
{
    SleepCopy sleeper;
    QVERIFY(sleeper.isReady());
    // Nothing may match before the start; otherwise the positive checks below would prove nothing.
    QVERIFY(!Utils::processIsRunning(sleeper.name()));
    QVERIFY(!Utils::processIsRunning(sleeper.path(), true));

    QVERIFY(sleeper.start());
    QVERIFY(Utils::processIsRunning(sleeper.name()));
    // With the second argument true the whole command line is matched, so the full path can be
    // searched for.
    QVERIFY(Utils::processIsRunning(sleeper.path(), true));

    // Several at once: pgrep prints one line per process.
    QVERIFY(sleeper.start());
    QVERIFY(sleeper.start());
    QVERIFY(Utils::processIsRunning(sleeper.name()));
    QVERIFY(Utils::processIsRunning(sleeper.name(), true));

    MessageCapture messages;
    QVERIFY(Utils::killProcessByName(sleeper.name()));
    // One message is logged for the name, although three processes were started under it.
    QCOMPARE(messages.messages, QStringList{ QStringLiteral("Kill process ") + sleeper.name() });
    // A signalled process takes a moment to disappear, so the check is retried until it holds or
    // times out.
    QTRY_VERIFY(!Utils::processIsRunning(sleeper.name()));
    // With no matching process left, the kill reports failure.
    QVERIFY(!Utils::killProcessByName(sleeper.name()));
}

void tst_Utils::processHelpersTakeNamesLiterally()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString marker = dir.filePath(QStringLiteral("marker"));
    // If a shell read this name, ';' would start the touch command and '#' would turn the rest of
    // the line into a comment. The marker file would then exist, which the last check of this
    // group rules out.
    const QString injected = QStringLiteral("x; touch %1 #").arg(marker);
    QVERIFY(!Utils::processIsRunning(injected));
    QVERIFY(!Utils::killProcessByName(injected));
    QVERIFY(!QFileInfo::exists(marker));

    // Names are never read as options (pkill --help would print its usage and succeed).
    QVERIFY(!Utils::killProcessByName(QStringLiteral("--help")));
    QVERIFY(!Utils::processIsRunning(QStringLiteral("--version")));
    // Read as options this is pgrep's -V (print the version, succeed); as a
    // pattern it matches no command line, where a bare "-V" matches any
    // process started with that option.
    QVERIFY(!Utils::processIsRunning(QStringLiteral("-Vcorvane-nosuch"), true));
}

void tst_Utils::processHelpersWithoutThePrograms()
{
    // Restores PATH when the test ends, even if a check fails and returns early. With neither
    // pgrep nor pkill to be found, the helpers must answer false.
    EmptyPath noPrograms;
    QVERIFY(!Utils::processIsRunning(QStringLiteral("init")));
    QVERIFY(!Utils::processIsRunning(QStringLiteral("init"), true));
    QVERIFY(!Utils::killProcessByName(QStringLiteral("no-such-process")));
}

void tst_Utils::logException()
{
    MessageCapture messages;

    try {
        try {
            throw std::logic_error("inner cause");
        } catch (...) {
            // Stores the inner exception inside the outer one. The log is expected to follow that
            // chain from the outside in.
            std::throw_with_nested(std::runtime_error("outer failure"));
        }
    } catch (const std::exception &e) {
        Utils::logException(e);
    }
    QCOMPARE(messages.messages,
             (QStringList{ QStringLiteral("outer failure"), QStringLiteral("inner cause") }));

    messages.messages.clear();
    try {
        try {
            // A nested value that is not a std::exception has no what() text, so the chain ends
            // there and just the outer message is logged.
            throw 42;
        } catch (...) {
            std::throw_with_nested(std::runtime_error("wraps a number"));
        }
    } catch (const std::exception &e) {
        Utils::logException(e);
    }
    QCOMPARE(messages.messages, QStringList{ QStringLiteral("wraps a number") });

    messages.messages.clear();
    // A null pointer and a held int both pass without a message or a crash. Null needs its own
    // handling, since std::rethrow_exception requires a non-null pointer.
    Utils::logException(std::exception_ptr());
    Utils::logException(std::make_exception_ptr(42));
    QCOMPARE(messages.messages, QStringList());
    Utils::logException(std::make_exception_ptr(std::out_of_range("held")));
    QCOMPARE(messages.messages, QStringList{ QStringLiteral("held") });
}

// Supplies main() with a QCoreApplication, so no display is needed. The moc output is included
// below because the Q_OBJECT class is declared in a source file.
QTEST_GUILESS_MAIN(tst_Utils)
#include "tst_utils.moc"
