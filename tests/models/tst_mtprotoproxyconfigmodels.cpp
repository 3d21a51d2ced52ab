/*
 * Holds the two proxy editors, MtProxyConfigModel and TelemtConfigModel, to the same behaviour
 * through their base class, and pins down where they differ. A row names its editor by a kind
 * string: makeEditor turns it into an object, while loadObject and savedObject reach the loading
 * and saving calls of the concrete class. Most setter tests store a known value, attach a spy on
 * changed, set the input, then compare the stored value and the number of signals. The QR tests
 * run the external programs rsvg-convert and zbarimg, which must be installed.
 */
#include "core/protocolconstants.h"
#include "models/mtproxyconfigmodel.h"
#include "models/telemtconfigmodel.h"

#include <QJsonArray>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace corvane;

namespace {

// These strings are more than labels: each is also the JSON key of the proxy's object and the
// prefix of its fields, as in kind + "_tag", so they must match the keys the models use.
const QString kMtProxy = QStringLiteral("mtproxy");
const QString kTelemt = QStringLiteral("telemt");

// Any kind other than kMtProxy gives the Telemt editor. The caller owns the result.
std::unique_ptr<MtProtoProxyConfigModel> makeEditor(const QString &kind)
{
    if (kind == kMtProxy)
        return std::make_unique<MtProxyConfigModel>();
    return std::make_unique<TelemtConfigModel>();
}

// Loads a protocol object, as the server-settings page does, under the key
// of the editor's own proxy.
void loadObject(MtProtoProxyConfigModel &editor, const QString &kind, const QJsonObject &protocol,
                const QJsonObject &around = {})
{
    // Keys in around, such as hostName, stay beside the proxy's object; an entry in it under the
    // same kind would be replaced.
    QJsonObject config = around;
    config.insert(kind, protocol);
    if (auto *mtProxy = qobject_cast<MtProxyConfigModel *>(&editor))
        mtProxy->updateModel(config);
    else
        qobject_cast<TelemtConfigModel *>(&editor)->updateModel(config);
}

// Returns the whole saved object, so callers take value(kind) to get at the proxy's own fields.
QJsonObject savedObject(MtProtoProxyConfigModel &editor)
{
    if (auto *mtProxy = qobject_cast<MtProxyConfigModel *>(&editor))
        return mtProxy->getConfig();
    return qobject_cast<TelemtConfigModel *>(&editor)->getConfig();
}

// Adds the row once for each editor: the twins must agree on it.
template <typename... Values> void forBoth(const char *name, const Values &...values)
{
    // The kind in the row name keeps the two rows apart, for example "mtproxy: whole tag" and
    // "telemt: whole tag".
    for (const QString &kind : { kMtProxy, kTelemt }) {
        QTestData &row = QTest::addRow("%s: %s", qPrintable(kind), name);
        // The kind is streamed first, so a table filled this way must declare "kind" as its first
        // column, followed by columns that match the values in order and type.
        row << kind;
        (row << ... << values);
    }
}

// One tag in lower case and one in capitals, both of 32 hex digits, so that a change of case or a
// mix-up of the two shows in a comparison.
const QString kTagA = QStringLiteral("0123456789abcdef0123456789abcdef");
const QString kTagB = QStringLiteral("FEDCBA9876543210FEDCBA9876543210");

// A domain of exactly `bytes` characters: labels of up to 50 letters joined
// by dots, then ".com".
QString labelsDomain(int bytes)
{
    // For 111 the body is 107: labels of 50, 50 and 5 with two dots between them, then ".com". A
    // body that is a multiple of 51 would end in a dot and give an empty label; the bodies used
    // here, 107, 108 and 250, do not.
    QString domain;
    const int body = bytes - 4;
    while (domain.size() < body) {
        if (!domain.isEmpty())
            domain += u'.';
        domain += QString(qMin<qsizetype>(50, body - domain.size()), u'x');
    }
    return domain + QStringLiteral(".com");
}

// Runs a program to its end and returns what it wrote to standard output. A failed exit is only
// logged, and a program that cannot be started yields a marker text, so in both cases it is the
// caller's comparison that has to fail.
QByteArray run(const QString &program, const QStringList &args, const QByteArray &input = {})
{
    QProcess process;
    process.start(program, args);
    if (!process.waitForStarted(60000))
        return QByteArrayLiteral("<not started>");
    process.write(input);
    // Tells the program that its input is complete; a reader of standard input would otherwise go
    // on waiting.
    process.closeWriteChannel();
    process.waitForFinished(60000);
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        qWarning() << program << "failed:" << process.readAllStandardError();
    return process.readAllStandardOutput();
}

// What a phone's camera reads from the image: the SVG rendered by librsvg and
// decoded by zbar. The QR library leaves a quiet zone of one module, readers
// want four, so the view is widened by three modules a side on white.
QString scan(const QString &dataUrl, const QTemporaryDir &dir)
{
    // Each early return gives a readable marker instead of an empty string, so the failed
    // comparison in qrCode() shows which step went wrong.
    const QString prefix = QStringLiteral("data:image/svg;base64,");
    if (!dataUrl.startsWith(prefix))
        return QStringLiteral("<not an SVG data URL>");
    QString svg = QString::fromUtf8(QByteArray::fromBase64(dataUrl.mid(prefix.size()).toLatin1()));
    static const QRegularExpression viewBox(QStringLiteral("viewBox=\"0 0 (\\d+) (\\d+)\""));
    const QRegularExpressionMatch match = viewBox.match(svg);
    if (!match.hasMatch())
        return QStringLiteral("<no viewBox>");
    // Three modules on each side add six to the width: a viewBox of "0 0 23 23" becomes "-3 -3 29
    // 29". The one captured width serves for both sides, as a QR code is square.
    const int modules = match.captured(1).toInt() + 6;
    svg.replace(match.capturedStart(), match.capturedLength(),
                QStringLiteral("viewBox=\"-3 -3 %1 %1\"").arg(modules));
    const QString png = dir.filePath(QStringLiteral("code.png"));
    // A whole number of pixels per module keeps the module edges on pixel borders, where they stay
    // sharp for the reader.
    const QString pixels = QString::number(modules * 4);
    // No input file is named, so the program reads the SVG from standard input. The white
    // background is needed for the added margin, which the SVG itself does not paint.
    run(QStringLiteral("rsvg-convert"),
        { QStringLiteral("-b"), QStringLiteral("white"), QStringLiteral("-w"), pixels,
          QStringLiteral("-h"), pixels, QStringLiteral("-o"), png },
        svg.toUtf8());
    // --raw leaves out the symbol type that zbarimg otherwise prints before the data, and
    // trimmed() removes the line break after it.
    return QString::fromUtf8(run(QStringLiteral("zbarimg"),
                                 { QStringLiteral("--raw"), QStringLiteral("-q"), png }))
            .trimmed();
}

} // namespace

// Each test builds its own editors, so nothing set in one row can reach the next.
class TestMtProtoProxyConfigModels : public QObject
{
    Q_OBJECT

private slots:
    // Bot tag: sanitiser, validator, typing test and the setter that uses them.
    void tag_data()
    {
        // storedAfterSet is what tag() reads when the input is set over kTagB, so kTagB there
        // means that the input was refused or was kTagB already.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("sanitized");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<bool>("incomplete");
        QTest::addColumn<QString>("storedAfterSet");

        // 40 digits are 8 more than a tag holds: after the prefix is dropped, the first 32 remain,
        // which is kTagA again.
        const QString hex40 = kTagA + QStringLiteral("01234567");
        forBoth("whole tag", kTagA, kTagA, true, false, kTagA);
        forBoth("capitals kept", kTagB, kTagB, true, false, kTagB);
        forBoth("0X prefix and 40 hex digits", QString("0X" + hex40), kTagA, false, false, kTagA);
        forBoth("0x prefix, spaces after it", QString("  0x  " + kTagA + " "), kTagA, false, false,
                kTagA);
        // A whole run of 32 hex digits goes before single digits picked from the text. Picking
        // from the start would take the "a" of "tag=" as the first digit and shift the whole tag.
        forBoth("run of 32 inside text", QString("tag=" + kTagB + ";"), kTagB, false, false, kTagB);
        // The sanitiser leaves "12ab", which is too short to be a tag, so the setter keeps the old
        // one.
        forBoth("hex digits picked out", QString("zz12ab"), QString("12ab"), false, false, kTagB);
        // Counts as still being typed because it holds only hex digits and fewer than 32 of them.
        // The "g" in the next row ends that state, although the sanitised text is the same.
        forBoth("partial tag", QString("abc"), QString("abc"), false, true, kTagB);
        forBoth("g is no hex digit", QString("abcg"), QString("abc"), false, false, kTagB);
        // An empty field is both valid, since the tag is optional, and incomplete, since typing
        // may yet begin.
        forBoth("empty clears", QString(""), QString(""), true, true, QString(""));
        forBoth("blank clears", QString("   "), QString(""), false, true, QString(""));
        // The validator judges the raw text and refuses the line break, but the setter sanitises
        // first and so stores the tag.
        forBoth("32 hex digits and a line break", QString(kTagA + "\n"), kTagA, false, false,
                kTagA);
        forBoth("33 hex digits", QString(kTagA + "f"), kTagA, false, false, kTagA);
        // The space splits the digits into runs of 16 and 18, so there is no run of 32 to take.
        // The digits are picked one by one instead, 34 in all, and cut after 32.
        forBoth("separated digits capped at 32", QString(QString(kTagA).insert(16, u' ') + "ff"),
                kTagA, false, false, kTagA);
    }

    void tag()
    {
        QFETCH(QString, kind);
        QFETCH(QString, input);
        QFETCH(QString, sanitized);
        QFETCH(bool, valid);
        QFETCH(bool, incomplete);
        QFETCH(QString, storedAfterSet);

        auto editor = makeEditor(kind);
        QCOMPARE(editor->sanitizeMtProxyTagFieldText(input), sanitized);
        QCOMPARE(editor->isValidMtProxyTag(input), valid);
        QCOMPARE(editor->isMtProxyTagTypingIncomplete(input), incomplete);
        QCOMPARE(editor->mtProxyBotTagHexLength(), 32);

        // Set before the spy is attached, so that this change is not counted.
        editor->setTag(kTagB);
        QSignalSpy changed(editor.get(), &MtProtoProxyConfigModel::changed);
        editor->setTag(input);
        QCOMPARE(editor->tag(), storedAfterSet);
        // Setting the value already stored must stay silent, so a refused input and an equal one
        // both give no signal.
        QCOMPARE(changed.count(), storedAfterSet == kTagB ? 0 : 1);
    }

    // Public host: the check, the ASCII form shown before saving and the
    // setter, which stores that form and refuses, never trims, the rest. The
    // same rule holds for IPv4 and IPv6.
    void publicHost_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("error"); // a word of the message, or empty
        QTest::addColumn<QString>("storedAfterSet");

        // Three labels of 62 with their dots make 189, and 60 letters with ".com" add 64: 253 in
        // all, the longest name allowed.
        const QString name253 = QString(62, u'a') + '.' + QString(62, u'b') + '.' +
                QString(62, u'c') + '.' + QString(60, u'd') + ".com";
        // None of the inputs below equals this value, so finding it after the setter ran can only
        // mean that the input was refused.
        const QString before = QStringLiteral("old.example.org");

        forBoth("host name", QString("proxy.example.com"), QString(), QString("proxy.example.com"));
        forBoth("capitals: stored in lower case", QString("Proxy.example.com"), QString(),
                QString("proxy.example.com"));
        forBoth("internationalised name", QStringLiteral("b\u00fccher.example"), QString(),
                QString("xn--bcher-kva.example"));
        forBoth("look-alike letter", QStringLiteral("ex\u0430mple.com"), QString(),
                QString("xn--exmple-4nf.com"));
        forBoth("253 characters", name253, QString(), name253);
        forBoth("254 characters", QString(name253 + "x"), QString("253"), before);
        // The proxy needs no public host of its own, so an empty text is no error and removes the
        // stored one.
        forBoth("empty clears", QString(""), QString(), QString(""));
        forBoth("surrounding spaces", QString(" proxy.example.com "), QString("spaces"), before);
        forBoth("blank", QString("  "), QString("spaces"), before);
        forBoth("single label", QString("myproxy"), QString("full host name"), before);
        // Digits alone are answered as a faulty IPv4 address, not as a single label.
        forBoth("all digits", QString("8080"), QString("IPv4"), before);
        forBoth("underscore", QString("prox_y.example.com"), QString("1 to 63"), before);
        forBoth("IPv4", QString("203.0.113.7"), QString(), QString("203.0.113.7"));
        forBoth("IPv4 private", QString("192.168.1.10"), QString(), QString("192.168.1.10"));
        forBoth("IPv4 cut", QString("10.0."), QString("IPv4"), before);
        forBoth("IPv4 out of range", QString("10.0.0.999"), QString("IPv4"), before);
        forBoth("IPv4 loopback", QString("127.0.0.1"), QString("loopback"), before);
        forBoth("IPv4 unspecified", QString("0.0.0.0"), QString("loopback"), before);
        forBoth("IPv4 link-local", QString("169.254.10.1"), QString("loopback"), before);
        forBoth("IPv4 multicast", QString("239.1.1.1"), QString("loopback"), before);
        forBoth("IPv6 global", QString("2001:db8::1"), QString(), QString("2001:db8::1"));
        forBoth("IPv6 in brackets", QString("[2001:db8::1]"), QString(), QString("2001:db8::1"));
        forBoth("IPv6 unique local", QString("fd12::1"), QString(), QString("fd12::1"));
        forBoth("IPv6 loopback", QString("::1"), QString("loopback"), before);
        forBoth("IPv6 unspecified", QString("::"), QString("loopback"), before);
        // The address is judged by its value, not its spelling: this is ::1 written out.
        forBoth("IPv6 full-length loopback", QString("0:0:0:0:0:0:0:1"), QString("loopback"),
                before);
        forBoth("IPv6 link-local", QString("fe80::1"), QString("loopback"), before);
        forBoth("IPv6 multicast", QString("ff05::2"), QString("loopback"), before);
        forBoth("triple colon", QString("2001:::1"), QString("IPv6"), before);
        forBoth("IPv6 with a letter beyond f", QString("2001::g"), QString("IPv6"), before);
    }

    void publicHost()
    {
        QFETCH(QString, kind);
        QFETCH(QString, input);
        QFETCH(QString, error);
        QFETCH(QString, storedAfterSet);

        auto editor = makeEditor(kind);
        const QString message = editor->publicHostError(input);
        // This line decides the accepted rows. The next one cannot, since every message contains
        // the empty text.
        QCOMPARE(message.isEmpty(), error.isEmpty());
        QVERIFY2(message.contains(error), qPrintable(message));
        QCOMPARE(editor->isValidPublicHost(input), error.isEmpty());
        QCOMPARE(editor->publicHostAsciiForm(input),
                 error.isEmpty() && storedAfterSet != input ? storedAfterSet : QString());

        const QString before = QStringLiteral("old.example.org");
        editor->setPublicHost(before);
        QSignalSpy changed(editor.get(), &MtProtoProxyConfigModel::changed);
        editor->setPublicHost(input);
        QCOMPARE(editor->getPublicHost(), storedAfterSet);
        QCOMPARE(changed.count(), storedAfterSet == before ? 0 : 1);
    }

    // FakeTLS domain: normaliser, sanitiser, input test, validator, typing
    // test and the setter, which trims but does not normalise.
    void fakeTlsDomain_data()
    {
        // normalized and sanitized differ where a character may not stand in a domain: the
        // normaliser strips what surrounds the name, the sanitiser also removes such characters
        // and limits the length.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("normalized");
        QTest::addColumn<QString>("sanitized");
        QTest::addColumn<bool>("inputAllowed");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<bool>("incomplete");
        QTest::addColumn<QString>("storedAfterSet");
        const QString before = QStringLiteral("old.example.org");

        forBoth("bare domain", QString("cdn.example.com"), QString("cdn.example.com"),
                QString("cdn.example.com"), true, true, false, QString("cdn.example.com"));
        forBoth("capitals are fine", QString("CDN.Example.COM"), QString("CDN.Example.COM"),
                QString("CDN.Example.COM"), true, true, false, QString("CDN.Example.COM"));
        forBoth("pasted address is not normalised by the setter",
                QString(" HTTPS://user@www.Example.com:8443/path?q=1 "), QString("Example.com"),
                QString("Example.com"), false, false, false, before);
        forBoth("http scheme", QString("http://example.net/"), QString("example.net"),
                QString("example.net"), false, false, false, before);
        forBoth("www before a single label stays", QString("www.example"), QString("www.example"),
                QString("www.example"), true, true, false, QString("www.example"));
        // The prefix is recognised in any case by the normaliser, while the setter stores the text
        // with it, because the name is valid as it stands.
        forBoth("WWW before a name", QString("WWW.example.org"), QString("example.org"),
                QString("example.org"), true, true, false, QString("WWW.example.org"));
        forBoth("user part only", QString("me@example.org"), QString("example.org"),
                QString("example.org"), false, false, false, before);
        // The path has to go before the user part is looked for; the other way round the "@" in
        // the path would leave "b" as the domain.
        forBoth("path before an at sign", QString("example.org/a@b"), QString("example.org"),
                QString("example.org"), false, false, false, before);
        forBoth("empty clears", QString(""), QString(""), QString(""), true, true, true,
                QString(""));
        // The space itself is not an allowed input, yet the text is valid and clears the field, as
        // nothing is left once it is trimmed.
        forBoth("blank clears", QString(" "), QString(""), QString(""), false, true, true,
                QString(""));
        // Made of allowed characters and counted as still being typed, but never taken as a
        // domain.
        forBoth("IPv4 refused", QString("192.0.2.1"), QString("192.0.2.1"), QString("192.0.2.1"),
                true, false, true, before);
        // The normaliser cuts at the first colon as if a port followed, which leaves "2001".
        forBoth("IPv6 refused", QString("2001:db8::1"), QString("2001"), QString("2001"), false,
                false, false, before);
        forBoth("all digits", QString("12345"), QString("12345"), QString("12345"), true, false,
                true, before);
        forBoth("single label being typed", QString("example"), QString("example"),
                QString("example"), true, false, true, before);
        forBoth("ends in a dot", QString("example."), QString("example."), QString("example."),
                true, false, true, before);
        // Typing on cannot mend an empty label in the middle, so this is an error at once, whereas
        // the single final dot above may still be followed by a label.
        forBoth("double dot", QString("example..com"), QString("example..com"),
                QString("example..com"), true, false, false, before);
        // The last label needs at least two letters, so one letter is a name not yet finished.
        forBoth("one-letter suffix still typed", QString("example.c"), QString("example.c"),
                QString("example.c"), true, false, true, before);
        // The normaliser keeps the inner space and the sanitiser removes it, which joins the parts
        // into "example.com". The setter does neither and refuses the text.
        forBoth("space inside", QString("exa mple.com"), QString("exa mple.com"),
                QString("example.com"), false, false, false, before);
        // The shared domain pattern admits "_" in all but the last two labels.
        forBoth("underscore", QString("ex_ample.example.com"), QString("ex_ample.example.com"),
                QString("example.example.com"), false, true, false,
                QString("ex_ample.example.com"));
        // 111 is the greatest length taken. The next row has one character more and is refused
        // although its form is right.
        forBoth("111 bytes", labelsDomain(111), labelsDomain(111), labelsDomain(111), true, true,
                false, labelsDomain(111));
        forBoth("112 bytes", labelsDomain(112), labelsDomain(112), labelsDomain(112), true, false,
                true, before);
        // The sanitiser cuts to 253 characters, which is still over the limit of 111, so its
        // result is not always a valid domain.
        forBoth("254 characters", labelsDomain(254), labelsDomain(254), labelsDomain(254).left(253),
                false, false, true, before);
    }

    void fakeTlsDomain()
    {
        QFETCH(QString, kind);
        QFETCH(QString, input);
        QFETCH(QString, normalized);
        QFETCH(QString, sanitized);
        QFETCH(bool, inputAllowed);
        QFETCH(bool, valid);
        QFETCH(bool, incomplete);
        QFETCH(QString, storedAfterSet);

        auto editor = makeEditor(kind);
        // The normaliser is static and needs no editor; the calls after it go through the object.
        QCOMPARE(MtProtoProxyConfigModel::normalizeFakeTlsDomainInput(input), normalized);
        QCOMPARE(editor->sanitizeFakeTlsDomainFieldText(input), sanitized);
        QCOMPARE(editor->isFakeTlsDomainInputAllowed(input), inputAllowed);
        QCOMPARE(editor->isValidFakeTlsDomain(input), valid);
        QCOMPARE(editor->isFakeTlsDomainTypingIncomplete(input), incomplete);

        const QString before = QStringLiteral("old.example.org");
        editor->setTlsDomain(before);
        QSignalSpy changed(editor.get(), &MtProtoProxyConfigModel::changed);
        editor->setTlsDomain(input);
        QCOMPARE(editor->tlsDomain(), storedAfterSet);
        QCOMPARE(changed.count(), storedAfterSet == before ? 0 : 1);
        // Only getTlsDomain() puts the default in place of an empty domain; tlsDomain() reads what
        // is stored.
        QCOMPARE(editor->getTlsDomain(),
                 storedAfterSet.isEmpty() ? editor->defaultTlsDomain() : storedAfterSet);

        // What the sanitiser leaves, the setter takes whenever it is valid.
        if (editor->isValidFakeTlsDomain(sanitized)) {
            editor->setTlsDomain(sanitized);
            QCOMPARE(editor->tlsDomain(), sanitized);
        }
    }

    // Port and the optional NAT addresses.
    void portAndIpv4_data()
    {
        // One input serves both fields: port and ipv4 are what the two sanitisers leave of it,
        // while the last two columns concern the address only.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("port");
        QTest::addColumn<QString>("ipv4");
        QTest::addColumn<bool>("validIpv4");
        QTest::addColumn<QString>("storedAfterSet");
        const QString before = QStringLiteral("10.0.0.1");

        forBoth("address", QString("192.168.0.10"), QString("19216"), QString("192.168.0.10"), true,
                QString("192.168.0.10"));
        forBoth("trimmed by the setter", QString(" 192.168.0.10 "), QString("19216"),
                QString("192.168.0.10"), true, QString("192.168.0.10"));
        forBoth("empty clears", QString(""), QString(""), QString(""), true, QString(""));
        forBoth("three dots needed", QString("10.1"), QString("101"), QString("10.1"), false,
                before);
        // The sanitiser limits characters and length, not values, so 256 stays in the text and it
        // is the validator that refuses it.
        forBoth("out of range", QString("10.0.0.256"), QString("10002"), QString("10.0.0.256"),
                false, before);
        // Both sanitisers drop letters and spaces, but a leading zero stays in the port text;
        // refusing a port is not their task.
        forBoth("letters dropped", QString("p0rt 8a4b4c3"), QString("08443"), QString("08443"),
                false, before);
        forBoth("non-ASCII digits dropped", QString::fromUtf8("\u0664\u0664\u0663443"),
                QString("443"), QString("443"), false, before);
        // Cut to fifteen characters the text would be a valid address. It is refused all the same,
        // because validator and setter look at the input and not at the sanitised form.
        forBoth("fifteen characters at most", QString("255.255.255.255.1"), QString("25525"),
                QString("255.255.255.255"), false, before);
    }

    void portAndIpv4()
    {
        QFETCH(QString, kind);
        QFETCH(QString, input);
        QFETCH(QString, port);
        QFETCH(QString, ipv4);
        QFETCH(bool, validIpv4);
        QFETCH(QString, storedAfterSet);

        auto editor = makeEditor(kind);
        QCOMPARE(editor->sanitizePortFieldText(input), port);
        QCOMPARE(editor->sanitizeOptionalIpv4FieldText(input), ipv4);
        QCOMPARE(editor->isValidOptionalIpv4(input), validIpv4);

        const QString before = QStringLiteral("10.0.0.1");
        editor->setNatInternalIp(before);
        editor->setNatExternalIp(before);
        QSignalSpy changed(editor.get(), &MtProtoProxyConfigModel::changed);
        editor->setNatInternalIp(input);
        editor->setNatExternalIp(input);
        QCOMPARE(editor->natInternalIp(), storedAfterSet);
        QCOMPARE(editor->natExternalIp(), storedAfterSet);
        // The spy sees both setters, so a new value gives one signal for each address.
        QCOMPARE(changed.count(), storedAfterSet == before ? 0 : 2);
    }

    // The port is taken whole or not at all; empty stands for the default.
    void port_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("input");
        QTest::addColumn<bool>("taken");
        // The ends of the range and the empty text; 0 and 65536 below are the nearest refused
        // values.
        for (const char *good : { "", "1", "443", "65535" })
            forBoth(good, QString::fromLatin1(good), true);
        for (const char *bad : { "0", "65536", "99999", "-1", "443\n", " 443", "abc" })
            forBoth(bad, QString::fromLatin1(bad), false);
    }

    void port()
    {
        QFETCH(QString, kind);
        QFETCH(QString, input);
        QFETCH(bool, taken);

        auto editor = makeEditor(kind);
        QCOMPARE(editor->portError(input).isEmpty(), taken);
        editor->setPort(QStringLiteral("8443"));
        editor->setPort(input);
        // With 8443 stored first, a refused "65536" must leave 8443, "443" must replace it, and
        // the empty text must read as the default port.
        QCOMPARE(editor->port(),
                 taken ? (input.isEmpty() ? editor->defaultPort() : input)
                       : QStringLiteral("8443"));
    }

    // Where the twins part: the key they load from and save to, the defaults
    // of each way of loading, the tag normalising, the worker bound and the
    // normaliser offered to QML.
    void differences_data()
    {
        // Unlike the shared tables, each editor has a row of its own here, so rows are added one
        // at a time and not through forBoth.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("maxWorkers");
        QTest::addColumn<QString>("tagAfterObjectLoad");
        QTest::addColumn<QStringList>("protocolLoadStored");
        QTest::addColumn<QString>("storedUserName");
        QTest::addColumn<bool>("normalizerInvokable");

        // protocolLoadStored lists port, transport mode, workers mode and workers after an empty
        // protocol configuration is loaded: MTProxy leaves them empty, while Telemt fills in the
        // defaults at once.
        QTest::newRow("mtproxy") << kMtProxy << 19 << QString() << QStringList{ "", "", "", "" }
                                 << QString() << true;
        QTest::newRow("telemt") << kTelemt << 32 << QStringLiteral("12ab")
                                << QStringList{ "443", "standard", "auto", "2" }
                                << QStringLiteral("corvane") << false;
    }

    void differences()
    {
        QFETCH(QString, kind);
        QFETCH(int, maxWorkers);
        QFETCH(QString, tagAfterObjectLoad);
        QFETCH(QStringList, protocolLoadStored);
        QFETCH(QString, storedUserName);
        QFETCH(bool, normalizerInvokable);

        auto editor = makeEditor(kind);
        QCOMPARE(editor->maxWorkers(), maxWorkers);
        const QMetaObject *meta = editor->metaObject();
        // indexOfMethod() finds only what the meta-object system knows and returns -1 for the
        // rest. The static normaliser is callable from C++ for both editors, but only MTProxy
        // offers it to QML.
        QCOMPARE(meta->indexOfMethod("normalizeFakeTlsDomainInput(QString)") >= 0,
                 normalizerInvokable);
        QVERIFY(meta->indexOfMethod("sanitizeFakeTlsDomainFieldText(QString)") >= 0);

        // updateModel(container, protocolConfig) with nothing set.
        QSignalSpy changed(editor.get(), &MtProtoProxyConfigModel::changed);
        // Must be filled in the order of the protocolLoadStored column, as the two lists are
        // compared entry by entry.
        QStringList stored;
        QString userName;
        if (auto *mtProxy = qobject_cast<MtProxyConfigModel *>(editor.get())) {
            mtProxy->updateModel(DockerContainer::MtProxy, MtProxyProtocolConfig{});
            const MtProxyProtocolConfig c = mtProxy->getProtocolConfig();
            stored = { c.port, c.transportMode, c.workersMode, c.workers };
        } else {
            auto *telemt = qobject_cast<TelemtConfigModel *>(editor.get());
            telemt->updateModel(DockerContainer::Telemt, TelemtProtocolConfig{});
            const TelemtProtocolConfig c = telemt->getProtocolConfig();
            stored = { c.port, c.transportMode, c.workersMode, c.workers };
            // For MTProxy userName stays empty, which is what its row expects.
            userName = c.userName;
            QCOMPARE(telemt->userName(), QStringLiteral("corvane"));
        }
        // A load reports one change, however many fields it fills.
        QCOMPARE(changed.count(), 1);
        QCOMPARE(stored, protocolLoadStored);
        QCOMPARE(userName, storedUserName);
        // Whatever is stored, the properties read the defaults.
        QCOMPARE(editor->port(), QStringLiteral("443"));
        QCOMPARE(editor->transportMode(), QStringLiteral("standard"));
        QCOMPARE(editor->workersMode(), QStringLiteral("auto"));
        QCOMPARE(editor->workers(), QStringLiteral("2"));

        // updateModel(config): both fill the defaults; only MTProxy drops a
        // tag that is not a whole one.
        loadObject(*editor, kind, QJsonObject{ { kind + "_tag", "12ab" } });
        // "12ab" is gone in the MTProxy editor and kept as it is by Telemt.
        QCOMPARE(editor->tag(), tagAfterObjectLoad);
        const QJsonObject saved = savedObject(*editor).value(kind).toObject();
        QCOMPARE(saved.value("port").toString(), QStringLiteral("443"));
        QCOMPARE(saved.value(kind + "_transport_mode").toString(), QStringLiteral("standard"));
        QCOMPARE(saved.value(kind + "_workers_mode").toString(), QStringLiteral("auto"));
        QCOMPARE(saved.value(kind + "_workers").toString(), QStringLiteral("2"));
        // The key is written out because only Telemt has a user name; for MTProxy it is absent and
        // reads as an empty string.
        QCOMPARE(saved.value("telemt_user_name").toString(), storedUserName);

        // A whole tag survives the MTProxy normalising as it stands.
        loadObject(*editor, kind, QJsonObject{ { kind + "_tag", " 0x" + kTagB } });
        // MTProxy removes the space and the "0x" and keeps the capitals, while Telemt stores even
        // the space and the prefix.
        QCOMPARE(editor->tag(), kind == kMtProxy ? kTagB : " 0x" + kTagB);

        // Each loads only its own key.
        const QString other = kind == kMtProxy ? kTelemt : kMtProxy;
        // loadObject would put the object under the editor's own key, so updateModel is called
        // directly with the other proxy's key alone.
        if (auto *mtProxy = qobject_cast<MtProxyConfigModel *>(editor.get()))
            mtProxy->updateModel(
                    QJsonObject{ { other, QJsonObject{ { other + "_secret", kTagA } } } });
        else
            qobject_cast<TelemtConfigModel *>(editor.get())
                    ->updateModel(
                            QJsonObject{ { other, QJsonObject{ { other + "_secret", kTagA } } } });
        QCOMPARE(editor->secret(), QString());
    }

    void telemtSwitchesAndUserName()
    {
        TelemtConfigModel editor;
        QSignalSpy changed(&editor, &MtProtoProxyConfigModel::changed);
        // This call and the next three set what a new editor already has, so none of them may
        // report a change.
        editor.setMaskEnabled(true); // already so
        editor.setUseMiddleProxy(true);
        editor.setTlsEmulation(false);
        editor.setUserName(QString());
        QCOMPARE(changed.count(), 0);

        editor.setMaskEnabled(false);
        editor.setTlsEmulation(true);
        editor.setUseMiddleProxy(false);
        editor.setUserName(QStringLiteral(" alice "));
        // One signal for each of the four setters above, as each value now differs from the
        // default.
        QCOMPARE(changed.count(), 4);
        const TelemtProtocolConfig c = editor.getProtocolConfig();
        QCOMPARE(c.maskEnabled, false);
        QCOMPARE(c.tlsEmulation, true);
        QCOMPARE(c.useMiddleProxy, false);
        QCOMPARE(c.userName, QStringLiteral(" alice ")); // stored unchanged
        // Read by name, as QML would, to check that the property gives the same text as the
        // protocol configuration.
        QCOMPARE(editor.property("userName").toString(), QStringLiteral(" alice "));
    }

    // Setters that store what they are given (the port once it is one): an
    // equal value is no change.
    void plainSetters_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QByteArray>("property");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QVariant>("reads");

        // These values are stored without any check or trimming, which the odd text with its
        // spaces shows.
        for (const char *name : { "transportMode", "workersMode", "workers" })
            forBoth(name, QByteArray(name), QVariant(QStringLiteral(" any text ")),
                    QVariant(QStringLiteral(" any text ")));
        forBoth("port", QByteArray("port"), QVariant(QStringLiteral("8443")),
                QVariant(QStringLiteral("8443")));
        // The value has to differ from that of a new editor, or the expected signal would not
        // come: isEnabled starts as true and natEnabled as false.
        forBoth("isEnabled", QByteArray("isEnabled"), QVariant(false), QVariant(false));
        forBoth("natEnabled", QByteArray("natEnabled"), QVariant(true), QVariant(true));
        forBoth("secret", QByteArray("secret"), QVariant(QStringLiteral("not checked")),
                QVariant(QStringLiteral("not checked")));
        // The setter keeps the empty entry in the middle, whereas loading from JSON drops empty
        // entries, as loadAndSave() shows.
        forBoth("additionalSecrets", QByteArray("additionalSecrets"),
                QVariant(QStringList{ "a", "", "b" }), QVariant(QStringList{ "a", "", "b" }));
    }

    void plainSetters()
    {
        QFETCH(QString, kind);
        QFETCH(QByteArray, property);
        QFETCH(QVariant, value);
        QFETCH(QVariant, reads);

        auto editor = makeEditor(kind);
        QSignalSpy changed(editor.get(), &MtProtoProxyConfigModel::changed);
        // setProperty() returns true only for a declared property. A misspelt name would create a
        // dynamic property and return false.
        QVERIFY(editor->setProperty(property, value));
        QCOMPARE(editor->property(property), reads);
        QCOMPARE(changed.count(), 1);
        // The same value again: accepted, but without a second signal.
        QVERIFY(editor->setProperty(property, value));
        QCOMPARE(changed.count(), 1);
    }

    void secrets_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("raw");
        QTest::addColumn<bool>("accepted");

        // Secrets are checked more strictly than bot tags: nothing is trimmed or picked out, and
        // the text must be exactly 32 hex digits, in either case.
        forBoth("32 lower-case hex digits", kTagA, true);
        forBoth("capitals kept as typed", kTagB, true);
        forBoth("followed by a space", QString(kTagA + " "), false);
        forBoth("followed by a line break", QString(kTagA + "\n"), false);
        forBoth("preceded by a space", QString(" " + kTagA), false);
        forBoth("31 digits", kTagA.left(31), false);
        forBoth("a letter beyond f", QString(kTagA.left(31) + "g"), false);
        forBoth("empty", QString(""), false);
    }

    void secrets()
    {
        QFETCH(QString, kind);
        QFETCH(QString, raw);
        QFETCH(bool, accepted);

        auto editor = makeEditor(kind);
        // A valid secret that no row uses, so keeping it can be told from storing the input.
        const QString before = QStringLiteral("ffffffffffffffffffffffffffffffff");
        editor->setSecret(before);
        QSignalSpy changed(editor.get(), &MtProtoProxyConfigModel::changed);
        QCOMPARE(editor->validateAndSetSecret(raw), accepted);
        QCOMPARE(editor->secret(), accepted ? raw : before);
        QCOMPARE(changed.count(), accepted ? 1 : 0);

        // An empty secret is never stored.
        editor->setSecret(QString());
        QCOMPARE(editor->secret(), accepted ? raw : before);
        QCOMPARE(changed.count(), accepted ? 1 : 0);
    }

    void generatedSecrets()
    {
        for (const QString &kind : { kMtProxy, kTelemt }) {
            auto editor = makeEditor(kind);
            QSignalSpy changed(editor.get(), &MtProtoProxyConfigModel::changed);
            // The anchored pattern has to match the whole secret, so a longer text that merely
            // contains 32 digits fails.
            static const QRegularExpression form(
                    QRegularExpression::anchoredPattern(QStringLiteral("[0-9a-f]{32}")));
            QSet<QString> seen;
            for (int i = 0; i < 1000; ++i) {
                editor->generateSecret();
                const QString secret = editor->secret();
                QVERIFY2(form.match(secret).hasMatch(), qPrintable(secret));
                seen.insert(secret);
            }
            // A repeat among 1000 random secrets of 128 bits is practically impossible, so a
            // smaller set would point to a poor source of randomness.
            QCOMPARE(seen.size(), 1000);
            QCOMPARE(changed.count(), 1000);

            // Additional secrets: the same form, appended; a bad index is ignored.
            editor->setAdditionalSecrets({ QString() });
            // Discards the signals of the 1000 secrets and of the setter above; from here on the
            // counts start at zero.
            changed.clear();
            editor->addAdditionalSecret();
            editor->addAdditionalSecret();
            QCOMPARE(changed.count(), 2);
            const QStringList added = editor->additionalSecrets();
            // The empty entry set above and two new ones. additionalSecretsList() leaves the empty
            // one out, so its positions are not those of additionalSecrets().
            QCOMPARE(added.size(), 3);
            QVERIFY(form.match(added.at(1)).hasMatch());
            QVERIFY(form.match(added.at(2)).hasMatch());
            QVERIFY(added.at(1) != added.at(2));
            QCOMPARE(editor->additionalSecretsList(), (QVariantList{ added.at(1), added.at(2) }));

            // With three entries the valid indexes are 0 to 2, so -1 and 3 lie just outside and
            // must not give a signal.
            editor->removeAdditionalSecret(-1);
            editor->removeAdditionalSecret(3);
            QCOMPARE(changed.count(), 2);
            // The index counts in the full list, so 0 removes the empty entry and leaves the two
            // generated secrets.
            editor->removeAdditionalSecret(0);
            QCOMPARE(changed.count(), 3);
            QCOMPARE(editor->additionalSecrets(), added.mid(1));
        }
    }

    void loadAndSave()
    {
        for (const QString &kind : { kMtProxy, kTelemt }) {
            auto editor = makeEditor(kind);
            const QJsonObject around{ { "container", "corvane-" + kind },
                                      { "hostName", "203.0.113.9" } };
            // The empty public host, the empty domain and the empty additional secret are there on
            // purpose: each has its own rule, checked below.
            const QJsonObject protocol{
                { "port", "8443" },
                { kind + "_secret", kTagA },
                { kind + "_public_host", "" },
                { kind + "_tls_domain", "" },
                { kind + "_additional_secrets", QJsonArray{ kTagB, "" } },
                { kind + "_is_enabled", false },
            };
            QSignalSpy changed(editor.get(), &MtProtoProxyConfigModel::changed);
            loadObject(*editor, kind, protocol, around);
            QCOMPARE(changed.count(), 1);
            QCOMPARE(editor->port(), QStringLiteral("8443"));
            QCOMPARE(editor->secret(), kTagA);
            QCOMPARE(editor->isEnabled(), false);
            QCOMPARE(editor->additionalSecrets(), QStringList{ kTagB });
            // No public host of its own: the server's host name stands in,
            // but only for the property.
            QCOMPARE(editor->publicHost(), QStringLiteral("203.0.113.9"));
            QCOMPARE(editor->getPublicHost(), QString());
            QCOMPARE(editor->getTlsDomain(), editor->defaultTlsDomain());
            QCOMPARE(editor->tlsDomain(), QString());

            editor->setPublicHost(QStringLiteral("proxy.example.com"));
            editor->setTransportMode(editor->transportModeFakeTLS());
            const QJsonObject saved = savedObject(*editor);
            // What the editor does not edit has to come back unchanged, or saving a proxy would
            // lose the data around it.
            QCOMPARE(saved.value("container"), around.value("container"));
            QCOMPARE(saved.value("hostName"), around.value("hostName"));
            const QJsonObject savedProtocol = saved.value(kind).toObject();
            QCOMPARE(savedProtocol.value(kind + "_public_host").toString(),
                     QStringLiteral("proxy.example.com"));
            QCOMPARE(savedProtocol.value(kind + "_transport_mode").toString(),
                     QStringLiteral("faketls"));
            // The default of true makes a missing key fail here; with the usual default of false
            // it would look like a saved false.
            QCOMPARE(savedProtocol.value(kind + "_is_enabled").toBool(true), false);
        }
    }

    void constants()
    {
        for (const QString &kind : { kMtProxy, kTelemt }) {
            auto editor = makeEditor(kind);
            QCOMPARE(editor->defaultPort(), QStringLiteral("443"));
            QCOMPARE(editor->defaultWorkers(), QStringLiteral("2"));
            QCOMPARE(editor->transportModeStandard(), QStringLiteral("standard"));
            QCOMPARE(editor->transportModeFakeTLS(), QStringLiteral("faketls"));
            QCOMPARE(editor->workersModeAuto(), QStringLiteral("auto"));
            QCOMPARE(editor->workersModeManual(), QStringLiteral("manual"));
            // The default camouflage must pass the editors' own check.
            QVERIFY(editor->isValidFakeTlsDomain(editor->defaultTlsDomain()));
        }
        MtProxyConfigModel editor;
        // The loop checks each default with its own editor. This adds the cross case: Telemt's
        // default domain must pass in the MTProxy editor too.
        QVERIFY(editor.isValidFakeTlsDomain(QString(protocols::telemt::defaultTlsDomain)));
    }

    // The link the page builds, made into an image and read back as a phone
    // would read it.
    void qrCode_data()
    {
        QTest::addColumn<QString>("link");

        // The secret in the link is "ee", the 32 digits and the domain's bytes in hex, so
        // "example.com" adds 6578616d706c652e636f6d. All three arguments go to one arg() call,
        // which replaces them in a single pass.
        const auto link = [](const QString &host, const QString &secret, const QString &domain) {
            return QStringLiteral("tg://proxy?server=%1&port=443&secret=ee%2%3")
                    .arg(host, secret, QString::fromLatin1(domain.toLatin1().toHex()));
        };
        QTest::newRow("short domain") << link("203.0.113.9", kTagA, "example.com");
        QTest::newRow("default domain") << link("proxy.example.com", kTagB.toLower(),
                                                QString(protocols::mtProxy::defaultTlsDomain));
        // The longest domain the editors take adds 222 hex digits, which makes this the densest
        // code in the table; the colons of the IPv6 host must survive the round trip too.
        QTest::newRow("longest domain, IPv6 host") << link("2001:db8::1", kTagA, labelsDomain(111));
        // This form has the prefix "dd" and carries no domain after the secret.
        QTest::newRow("standard transport")
                << QStringLiteral("tg://proxy?server=proxy.example.com&port=8443&secret=dd") +
                        kTagA;
    }

    void qrCode()
    {
        QFETCH(QString, link);
        // Holds the rendered image; it lives until both editors' codes have been scanned and is
        // then removed with its contents.
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        for (const QString &kind : { kMtProxy, kTelemt }) {
            auto editor = makeEditor(kind);
            const QString image = editor->generateQrCode(link);
            // Comparing the decoded text, not the image, leaves the QR library free to lay out the
            // code differently as long as a reader gets the same link.
            QCOMPARE(scan(image, dir), link);
        }
    }

    void qrCodeOfNothing()
    {
        for (const QString &kind : { kMtProxy, kTelemt }) {
            auto editor = makeEditor(kind);
            // An empty link gives an empty string, not a code without content.
            QCOMPARE(editor->generateQrCode(QString()), QString());
            // Beyond the largest code there is no image, and no crash.
            QCOMPARE(editor->generateQrCode(QString(8000, u'a')), QString());
        }
    }
};

// No GUI application is needed, as the image is made as SVG text and drawn by a separate program.
QTEST_GUILESS_MAIN(TestMtProtoProxyConfigModels)
#include "tst_mtprotoproxyconfigmodels.moc"
