#include "core/settingsfilesnapshot.h"

#include <QDateTime>
#include <QFile>
#include <QRect>
#include <QSettings>
#include <QStringDecoder>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

using Found = SettingsFileSnapshot::Found;

namespace {

// Every byte value, so each escape the writer makes is read back.
QByteArray everyByte()
{
    QByteArray bytes;
    for (int i = 0; i < 256; ++i)
        bytes.append(char(i));
    return bytes;
}

// Escapes, quotes and line ends at every distance from the reader's 64-byte
// blocks, so a backslash at a block's last byte escapes the next block's first.
QByteArray bytesAcrossBlocks()
{
    QByteArray bytes;
    for (int i = 0; i < 600; ++i)
        bytes += QByteArray(i % 67, 'a') + "\"\\\n\r\x01\xff;,=\0" + QByteArray(i % 5, '\\');
    return bytes;
}

QString textAcrossBlocks()
{
    QString text;
    for (int i = 0; i < 600; ++i)
        text += QString(i % 61, u'b') + QStringLiteral("\"\\ ; , = \t ✓ 𝄞\n") +
                QString(i % 3, u'\\');
    return text;
}

} // namespace

// The reader is judged against QSettings reading the same file: whatever it
// answers must be what QSettings answers, and the forms the program stores
// must be answered, not left to QSettings.
class tst_SettingsFileSnapshot : public QObject
{
    Q_OBJECT

private slots:
    void readsWhatQSettingsWrote_data();
    void readsWhatQSettingsWrote();
    void handWrittenFilesReadAsQSettingsReadsThem_data();
    void handWrittenFilesReadAsQSettingsReadsThem();
    void removeDropsTheKeyAndItsChildren();
    void skippedKeysAreLeftToQSettings();
    void changedFileIsNoLongerCurrent();
    void textCheckAgreesWithQtsDecoder_data();
    void textCheckAgreesWithQtsDecoder();
    void bytesReadAreTheFilesBytes();
    void valuesDecodedAheadReadAsTheOthers();

private:
    // A file never opened before in this process: QSettings keeps the parsed
    // copy of every file it has read.
    QString freshPath() { return m_dir.filePath(QStringLiteral("f%1.conf").arg(++m_files)); }
    // Every key QSettings reads from `path` answered alike by the snapshot.
    void compareWithQSettings(const QString &path, const SettingsFileSnapshot &snapshot)
    {
        QSettings settings(path, QSettings::IniFormat);
        const QStringList keys = settings.allKeys();
        for (const QString &key : keys) {
            QVariant fromSnapshot;
            const Found found = snapshot.find(key, fromSnapshot);
            QVERIFY2(found != Found::Absent, qPrintable(key));
            if (found == Found::Value)
                QCOMPARE(fromSnapshot, settings.value(key));
        }
    }

    QTemporaryDir m_dir;
    int m_files = 0;
};

void tst_SettingsFileSnapshot::readsWhatQSettingsWrote_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<bool>("answered"); // false: a form left to QSettings

    QTest::newRow("empty text") << QVariant(QString()) << true;
    QTest::newRow("plain text") << QVariant(QStringLiteral("server-0")) << true;
    QTest::newRow("separators") << QVariant(QStringLiteral("a; b = c, d")) << true;
    QTest::newRow("blanks at both ends") << QVariant(QStringLiteral("  x \t ")) << true;
    QTest::newRow("quotes and backslashes")
            << QVariant(QStringLiteral("say \"hi\" \\ \\\\ \\\"")) << true;
    QTest::newRow("control characters")
            << QVariant(QString::fromLatin1("\a\b\f\n\r\t\v\x01\x1f\x7f")) << true;
    QTest::newRow("nul before digits") << QVariant(QString::fromLatin1("a\0"
                                                                       "12fF",
                                                                       6))
                                       << true;
    QTest::newRow("unicode") << QVariant(QStringLiteral("Ŝerver ✓ 𝄞 日本")) << true;
    QTest::newRow("leading at") << QVariant(QStringLiteral("@ByteArray(not bytes)")) << true;
    QTest::newRow("at alone") << QVariant(QStringLiteral("@")) << true;
    QTest::newRow("bool") << QVariant(true) << true;
    QTest::newRow("int") << QVariant(-42) << true;
    QTest::newRow("double") << QVariant(2.5) << true;
    QTest::newRow("empty bytes") << QVariant(QByteArray("")) << true;
    QTest::newRow("every byte") << QVariant(everyByte()) << true;
    QTest::newRow("bytes with digits after escapes") << QVariant(QByteArray("\x01"
                                                                            "1a\x7f"
                                                                            "F0\0"
                                                                            "7",
                                                                            9))
                                                     << true;
    QTest::newRow("indented json")
            << QVariant(QByteArray("[\n    {\n        \"config\": \"{\\\"a\\\": 1}\",\n"
                                   "        \"x\": \"a;b,c=d\"\n    }\n]\n"))
            << true;
    const QVariantMap sites{ { QStringLiteral("example.com"),
                               QStringList{ QStringLiteral("198.51.100.1") } },
                             { QStringLiteral("10.0.0.0/24"), QStringList{} } };
    QTest::newRow("map of lists") << QVariant(sites) << true;
    QTest::newRow("date time") << QVariant(QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5), Qt::UTC))
                               << true;
    QTest::newRow("string list") << QVariant(QStringList{ "one", "two, three" }) << true;
    QTest::newRow("list of one") << QVariant(QStringList{ "one" }) << true;
    QTest::newRow("list with empty items") << QVariant(QStringList{ "", "b", "" }) << true;
    QTest::newRow("list with escapes and blanks")
            << QVariant(QStringList{ " a ", "b\"c\\", "x=y;z", "\t", "é ✓", "@at", "@@two" })
            << true;
    QTest::newRow("list of typed values") << QVariant(QVariantList{ 1, QByteArray("x") }) << false;
    // Written as "@Invalid()".
    QTest::newRow("empty list") << QVariant(QStringList{}) << true;
    QTest::newRow("rect") << QVariant(QRect(1, 2, 3, 4)) << false;
    QTest::newRow("long bytes across blocks") << QVariant(bytesAcrossBlocks()) << true;
    QTest::newRow("long text across blocks") << QVariant(textAcrossBlocks()) << true;
    // Longer than the piece the reader reads at a time.
    QTest::newRow("bytes past one read") << QVariant(bytesAcrossBlocks().repeated(12)) << true;
    // Mostly ASCII: QSettings' own writer slows down badly on long text
    // that grows much in UTF-8.
    QTest::newRow("text past one read")
            << QVariant(QStringLiteral("plain text, \"quoted\"; é✓𝄞 ").repeated(12000)) << true;
    QTest::newRow("long map") << QVariant(QVariantMap{ { QStringLiteral("k"), bytesAcrossBlocks() },
                                                       { textAcrossBlocks(), 1 } })
                              << true;
}

void tst_SettingsFileSnapshot::readsWhatQSettingsWrote()
{
    QFETCH(QVariant, value);
    QFETCH(bool, answered);

    const QString path = freshPath();
    {
        QSettings writer(path, QSettings::IniFormat);
        writer.setValue(QStringLiteral("Servers/value"), value);
        writer.setValue(QStringLiteral("root key"), value);
        writer.setValue(QStringLiteral("General/value"), value);
        writer.setValue(QStringLiteral("Ünï/cödé ✓"), value);
    }
    // Read by a second path: the writer's parsed copy is not the judge.
    const QString copy = freshPath();
    QVERIFY(QFile::copy(path, copy));

    SettingsFileSnapshot snapshot;
    QVERIFY(snapshot.load(copy));
    QSettings reader(copy, QSettings::IniFormat);
    QCOMPARE(reader.allKeys().size(), 4);
    for (const QString &key : reader.allKeys()) {
        QVariant read;
        const Found found = snapshot.find(key, read);
        QCOMPARE(found, answered ? Found::Value : Found::Unknown);
        if (answered)
            QCOMPARE(read, reader.value(key));
    }
    QVariant none;
    QCOMPARE(snapshot.find(QStringLiteral("Servers/other"), none), Found::Absent);
}

void tst_SettingsFileSnapshot::handWrittenFilesReadAsQSettingsReadsThem_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("readable"); // false: the whole file left to QSettings

    QTest::newRow("sections and escapes")
            << QByteArray("[General]\nroot=1\n\n[Conf]\na%20b=x\nsub\\key=\"q;q\"\n"
                          "u=%U00e9\n[%General]\ng=2\n")
            << true;
    QTest::newRow("windows line ends") << QByteArray("[Conf]\r\na=1\r\nb=two words\r\n") << true;
    QTest::newRow("later value wins") << QByteArray("[Conf]\na=1\na=2\n") << true;
    QTest::newRow("quoted parts joined") << QByteArray("[Conf]\na=\"x\" \"y\"z\n") << true;
    QTest::newRow("unknown escape") << QByteArray("[Conf]\na=x\\qy\nb=1\n") << true;
    QTest::newRow("unquoted trailing blank") << QByteArray("[Conf]\na=x  \nb=1\n") << true;
    QTest::newRow("lists") << QByteArray("[Conf]\na=x, y,z\nb=\"p, q\", r\nc=, \nd=@@x, y\n"
                                         "e=x , y\nf=@Invalid(), x\n")
                           << true;
    QTest::newRow("line joined by a backslash") << QByteArray("[Conf]\na=x\\\nb=1\n") << false;
    QTest::newRow("unterminated quote") << QByteArray("[Conf]\na=\"x\nb=1\n") << false;
    QTest::newRow("comment") << QByteArray("; note\n[Conf]\na=1\n") << false;
    QTest::newRow("lone carriage return") << QByteArray("[Conf]\na=1\rb=2\n") << false;
    QTest::newRow("blank around the equals sign") << QByteArray("[Conf]\na = 1\n") << false;
    QTest::newRow("doubled slash in a key") << QByteArray("[Conf]\na\\\\b=1\n") << false;
    QTest::newRow("groups and keys below them")
            << QByteArray("[Conf]\na=1\nsub\\deep\\key=2\n[Servers]\nb=3\n[General]\nc=4\n"
                          "[Conf]\nd=5\n")
            << true;
    QTest::newRow("escaped key characters")
            << QByteArray("[Conf]\na%3Bb%3Dc=1\n%U00fc=2\n") << true;
    QTest::newRow("quoted key") << QByteArray("[Conf]\n\"a\"=1\nb=2\n") << false;
    QTest::newRow("typed forms with escapes")
            << QByteArray("[Conf]\na=\"@ByteArray(x\\\"y, z\\0\\x1\\\\)\"\n"
                          "b=@Variant(\\0\\0\\0\\x2\\x1)\nc=@@x\nd=@String(e)\n")
            << true;
    QTest::newRow("windows line ends, quoted bytes")
            << QByteArray("[Conf]\r\na=\"@ByteArray(1,2)\"\r\nb=x\r\n") << true;
    QTest::newRow("escaped backslash before the line end")
            << QByteArray("[Conf]\na=x\\\\\nb=1\n") << true;
    QTest::newRow("no line end at the end") << QByteArray("[Conf]\na=1\nb=2") << true;
    QTest::newRow("escaped quote leaves the quote open")
            << QByteArray("[Conf]\na=\"x\\\"\nb=1\n") << false;
    QTest::newRow("backslash before a carriage return")
            << QByteArray("[Conf]\na=x\\\r\nb=1\r\n") << false;
    QTest::newRow("backslash ending the file") << QByteArray("[Conf]\na=x\\") << false;
    QTest::newRow("unquoted semicolon") << QByteArray("[Conf]\na=x;b=2\nc=1\n") << false;
    QTest::newRow("line feed within quotes") << QByteArray("[Conf]\na=\"x\ny\"\nb=1\n") << false;
    QTest::newRow("section without its bracket") << QByteArray("[Conf\na=1\n") << false;
    QTest::newRow("line without equals sign") << QByteArray("[Conf]\na=1\nbroken\n") << false;
    QTest::newRow("nul in a value") << (QByteArray("[Conf]\na=x") + '\0' + "y\nb=1\n") << true;
    QTest::newRow("text that is not UTF-8") << QByteArray("[Conf]\na=x\xff\xfey\nb=1\n") << true;
}

void tst_SettingsFileSnapshot::handWrittenFilesReadAsQSettingsReadsThem()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, readable);

    const QString path = freshPath();
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    SettingsFileSnapshot snapshot;
    QCOMPARE(snapshot.load(path), readable);
    compareWithQSettings(path, snapshot);
    if (!readable) {
        QVariant v;
        QCOMPARE(snapshot.find(QStringLiteral("Conf/a"), v), Found::Unknown);
    }
}

void tst_SettingsFileSnapshot::removeDropsTheKeyAndItsChildren()
{
    const QString path = freshPath();
    {
        QSettings writer(path, QSettings::IniFormat);
        writer.setValue(QStringLiteral("Conf/a"), 1);
        writer.setValue(QStringLiteral("Conf/a/b"), 2);
        writer.setValue(QStringLiteral("Conf/ab"), 3);
    }
    SettingsFileSnapshot snapshot;
    QVERIFY(snapshot.load(path));
    snapshot.remove(QStringLiteral("Conf/a"));
    QVariant v;
    QCOMPARE(snapshot.find(QStringLiteral("Conf/a"), v), Found::Absent);
    QCOMPARE(snapshot.find(QStringLiteral("Conf/a/b"), v), Found::Absent);
    QCOMPARE(snapshot.find(QStringLiteral("Conf/ab"), v), Found::Value);
    snapshot.clear();
    QCOMPARE(snapshot.find(QStringLiteral("Conf/ab"), v), Found::Absent);
}

void tst_SettingsFileSnapshot::skippedKeysAreLeftToQSettings()
{
    const QString path = freshPath();
    {
        QSettings writer(path, QSettings::IniFormat);
        writer.setValue(QStringLiteral("Servers/serversList"), QByteArray(1000, 'x'));
        writer.setValue(QStringLiteral("Servers/defaultServerId"), QStringLiteral("a"));
    }
    SettingsFileSnapshot snapshot;
    QVERIFY(snapshot.load(path, [](const QString &key) { return key.endsWith("List"); }));
    QVariant v;
    QCOMPARE(snapshot.find(QStringLiteral("Servers/serversList"), v), Found::Unknown);
    QCOMPARE(snapshot.find(QStringLiteral("Servers/defaultServerId"), v), Found::Value);
    QCOMPARE(v, QVariant(QStringLiteral("a")));
    snapshot.take(QStringLiteral("Servers/defaultServerId"));
    QCOMPARE(snapshot.find(QStringLiteral("Servers/defaultServerId"), v), Found::Unknown);
}

void tst_SettingsFileSnapshot::changedFileIsNoLongerCurrent()
{
    const QString path = freshPath();
    SettingsFileSnapshot snapshot;
    QVERIFY(!snapshot.isCurrent(path));
    // A missing file reads as empty, and stays current until it is made.
    QVERIFY(snapshot.load(path));
    QVERIFY(snapshot.isCurrent(path));
    QVariant v;
    QCOMPARE(snapshot.find(QStringLiteral("Conf/a"), v), Found::Absent);
    {
        QSettings writer(path, QSettings::IniFormat);
        writer.setValue(QStringLiteral("Conf/a"), 1);
    }
    QVERIFY(!snapshot.isCurrent(path));
    QVERIFY(snapshot.load(path));
    QVERIFY(snapshot.isCurrent(path));
    QCOMPARE(snapshot.find(QStringLiteral("Conf/a"), v), Found::Value);
    snapshot.reset();
    QVERIFY(!snapshot.isCurrent(path));
}

void tst_SettingsFileSnapshot::textCheckAgreesWithQtsDecoder_data()
{
    QTest::addColumn<QByteArray>("sequence");

    QTest::newRow("ascii") << QByteArray("plain");
    QTest::newRow("two bytes") << QByteArray("\xc3\xa9");
    QTest::newRow("three bytes") << QByteArray("\xe2\x9c\x93");
    QTest::newRow("four bytes") << QByteArray("\xf0\x9d\x84\x9e");
    QTest::newRow("byte order mark") << QByteArray("\xef\xbb\xbf");
    QTest::newRow("noncharacters") << QByteArray("\xef\xbf\xbe\xef\xb7\x90");
    QTest::newRow("last code point") << QByteArray("\xf4\x8f\xbf\xbf");
    QTest::newRow("overlong two") << QByteArray("\xc0\x80");
    QTest::newRow("overlong three") << QByteArray("\xe0\x80\xaf");
    QTest::newRow("overlong four") << QByteArray("\xf0\x80\x80\xaf");
    QTest::newRow("surrogate") << QByteArray("\xed\xa0\x80");
    QTest::newRow("past the last code point") << QByteArray("\xf4\x90\x80\x80");
    QTest::newRow("lone continuation") << QByteArray("a\x80"
                                                     "b");
    QTest::newRow("cut short") << QByteArray("\xe2\x9c");
    QTest::newRow("cut short by ascii") << QByteArray("\xe2\x9cz");
    QTest::newRow("invalid lead") << QByteArray("\xf8\x88\x80\x80\x80");
    QTest::newRow("nul") << QByteArray("a\0b", 3);
}

// The store keeps a copy of a file that is not text; the reader's pass says
// so as Qt's own decoder would, wherever the bytes fall in its blocks.
void tst_SettingsFileSnapshot::textCheckAgreesWithQtsDecoder()
{
    QFETCH(QByteArray, sequence);

    for (int offset = 50; offset < 80; ++offset) {
        for (const bool atEnd : { false, true }) {
            QByteArray text = "[Conf]\na=" + QByteArray(offset, 'x') + sequence;
            if (!atEnd)
                text += "\nb=1\n";
            const QString path = freshPath();
            {
                QFile file(path);
                QVERIFY(file.open(QIODevice::WriteOnly));
                file.write(text);
            }
            // A file cut off within a character is not text either.
            QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
            (void)QString(decoder(text));
            const bool notText = decoder.hasError() || text.contains('\0');

            SettingsFileSnapshot snapshot;
            QVERIFY(snapshot.load(path));
            QCOMPARE(snapshot.holdsNonText(), std::optional<bool>(notText));
        }
    }
}

void tst_SettingsFileSnapshot::bytesReadAreTheFilesBytes()
{
    const QString path = freshPath();
    SettingsFileSnapshot snapshot;
    QVERIFY(snapshot.load(path));
    QVERIFY(!snapshot.bytesRead().has_value());

    const QByteArray text = "[Conf]\na=1\nb=\"@ByteArray(" + QByteArray(5000, 'x') + ")\"\n";
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    QVERIFY(snapshot.load(path));
    QCOMPARE(snapshot.bytesRead(), std::optional<QByteArray>(text));
    // Refused files are read all the same, for the copy of a damaged one.
    const QString refused = freshPath();
    {
        QFile file(refused);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[Conf\n");
    }
    QVERIFY(!snapshot.load(refused));
    QCOMPARE(snapshot.bytesRead(), std::optional<QByteArray>(QByteArray("[Conf\n")));
    QVERIFY(!snapshot.holdsNonText().has_value());
}

// Long values are decoded on a thread while the caller goes on: what find()
// then answers is what it answers without that, and a key dropped, compacted
// away or read anew meanwhile never brings back the value decoded ahead.
void tst_SettingsFileSnapshot::valuesDecodedAheadReadAsTheOthers()
{
    const QString path = freshPath();
    const QByteArray list = bytesAcrossBlocks().repeated(20);
    const QString text = textAcrossBlocks();
    {
        QSettings writer(path, QSettings::IniFormat);
        writer.setValue(QStringLiteral("Servers/serversList"), list);
        writer.setValue(QStringLiteral("Conf/longText"), text);
        writer.setValue(QStringLiteral("Conf/short"), 7);
    }
    SettingsFileSnapshot plain;
    QVERIFY(plain.load(path));
    SettingsFileSnapshot ahead;
    QVERIFY(ahead.load(path));
    ahead.decodeAhead(4096);
    for (const QString &key : { QStringLiteral("Servers/serversList"),
                                QStringLiteral("Conf/longText"), QStringLiteral("Conf/short") }) {
        QVariant expected;
        QVariant got;
        QCOMPARE(ahead.find(key, got), plain.find(key, expected));
        QCOMPARE(got, expected);
        // Asked again: decoded anew from the file's bytes, the same value.
        QVariant again;
        QCOMPARE(ahead.find(key, again), Found::Value);
        QCOMPARE(again, expected);
    }

    // Dropped before it was asked for: the decode ahead goes with the key.
    const auto dropped = [&](const std::function<void(SettingsFileSnapshot &)> &drop,
                             Found expected) {
        SettingsFileSnapshot snapshot;
        QVERIFY(snapshot.load(path));
        snapshot.decodeAhead(4096);
        drop(snapshot);
        QVariant v;
        QCOMPARE(snapshot.find(QStringLiteral("Servers/serversList"), v), expected);
        QVERIFY(!v.isValid());
    };
    dropped([](SettingsFileSnapshot &s) { s.take(QStringLiteral("Servers/serversList")); },
            Found::Unknown);
    dropped([](SettingsFileSnapshot &s) { s.remove(QStringLiteral("Servers")); }, Found::Absent);
    dropped([](SettingsFileSnapshot &s) { s.clear(); }, Found::Absent);
    dropped([](SettingsFileSnapshot &s) { s.reset(); }, Found::Unknown);

    // The other long value handed over (the bytes compacted away): the one
    // still decoding reads its own reference to them.
    {
        SettingsFileSnapshot snapshot;
        QVERIFY(snapshot.load(path));
        snapshot.decodeAhead(4096);
        snapshot.take(QStringLiteral("Conf/longText"));
        QVariant v;
        QCOMPARE(snapshot.find(QStringLiteral("Servers/serversList"), v), Found::Value);
        QCOMPARE(v.toByteArray(), list);
    }

    // Read anew after the file changed: the new value, not the one decoded
    // ahead from the old bytes.
    {
        SettingsFileSnapshot snapshot;
        QVERIFY(snapshot.load(path));
        snapshot.decodeAhead(4096);
        {
            QSettings writer(path, QSettings::IniFormat);
            writer.setValue(QStringLiteral("Servers/serversList"), QByteArray("changed"));
        }
        QVERIFY(snapshot.load(path));
        QVariant v;
        QCOMPARE(snapshot.find(QStringLiteral("Servers/serversList"), v), Found::Value);
        QCOMPARE(v.toByteArray(), QByteArray("changed"));
    }
}

QTEST_GUILESS_MAIN(tst_SettingsFileSnapshot)
#include "tst_settingsfilesnapshot.moc"
