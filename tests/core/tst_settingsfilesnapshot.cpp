/*
 * Tests a reader and writer of INI files that works on a snapshot of the file's bytes. A snapshot
 * is loaded from a path and asked for keys through find(), which answers with a value, with damage
 * or with absence. Changes are turned into new file bytes by withChanges() and put on disk by
 * replaceFile(). The tables feed in values of many types, hand-made damage, and byte sequences
 * placed around block borders. The last tests cover values decoded on a thread and long files
 * whose bytes are shared between copies of a snapshot.
 */
#include "core/settingsfilesnapshot.h"

#include <QDateTime>
#include <QFile>
#include <QLine>
#include <QRect>
#include <QSettings>
#include <QStringDecoder>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>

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
    // The runs of letters have 67 lengths and the backslash tails 5. These have no common factor,
    // so the same pair comes back only after 335 rounds and the special bytes keep shifting
    // against the blocks. The result is roughly 26,000 bytes, which the repeated() calls below
    // build on.
    QByteArray bytes;
    for (int i = 0; i < 600; ++i)
        bytes += QByteArray(i % 67, 'a') + "\"\\\n\r\x01\xff;,=\0" + QByteArray(i % 5, '\\');
    return bytes;
}

QString textAcrossBlocks()
{
    // The same idea for text, with 61 and 3 lengths. The check mark takes three bytes in UTF-8 and
    // the clef four, so a block can also end inside a character.
    QString text;
    for (int i = 0; i < 600; ++i)
        text += QString(i % 61, u'b') + QStringLiteral("\"\\ ; , = \t ✓ 𝄞\n") +
                QString(i % 3, u'\\');
    return text;
}

} // namespace

// The reader is judged against QSettings reading the same file: a value it
// reads must be what QSettings reads, and what it cannot read whole is damage;
// the writer against QSettings reading what it wrote.
class tst_SettingsFileSnapshot : public QObject
{
    Q_OBJECT

private slots:
    void readsWhatQSettingsWrote_data();
    void readsWhatQSettingsWrote();
    // Both directions share one table, so a row added there is tested for reading and for writing.
    void writesWhatQSettingsReads_data() { readsWhatQSettingsWrote_data(); }
    void writesWhatQSettingsReads();
    void handWrittenFilesReadAsQSettingsReadsThem_data();
    void handWrittenFilesReadAsQSettingsReadsThem();
    void changesLeaveEveryOtherByte_data();
    void changesLeaveEveryOtherByte();
    void removeDropsTheKeyAndItsChildren();
    void changedFileIsNoLongerCurrent();
    void textCheckAgreesWithQtsDecoder_data();
    void textCheckAgreesWithQtsDecoder();
    void bytesReadAreTheFilesBytes();
    void valuesDecodedAheadReadAsTheOthers();
    void longFileOutlivesTheSnapshotThatReadIt();

private:
    // A file never opened before in this process: QSettings keeps the parsed
    // copy of every file it has read.
    QString freshPath() { return m_dir.filePath(QStringLiteral("f%1.conf").arg(++m_files)); }
    // Every key the snapshot reads whole read alike by QSettings.
    void compareWithQSettings(const QString &path, const SettingsFileSnapshot &snapshot)
    {
        // Damaged keys are passed over here, because QSettings may well read something for them.
        // The caller checks those by name.
        QSettings settings(path, QSettings::IniFormat);
        for (const QString &key : snapshot.keys()) {
            QVariant fromSnapshot;
            if (snapshot.find(key, fromSnapshot) == Found::Value)
                QCOMPARE(fromSnapshot, settings.value(key));
        }
    }
    // A failed check in this helper leaves only the helper. The calling test is marked as failed
    // but runs on.
    void writeFile(const QString &path, const QByteArray &bytes)
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(file.write(bytes), bytes.size());
    }

    // One directory serves all the tests and is deleted with this object. The counter gives every
    // file in it a name of its own.
    QTemporaryDir m_dir;
    int m_files = 0;
};

void tst_SettingsFileSnapshot::readsWhatQSettingsWrote_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<bool>("answered"); // false: a form the program never stores, damage

    QTest::newRow("empty text") << QVariant(QString()) << true;
    QTest::newRow("plain text") << QVariant(QStringLiteral("server-0")) << true;
    QTest::newRow("separators") << QVariant(QStringLiteral("a; b = c, d")) << true;
    QTest::newRow("blanks at both ends") << QVariant(QStringLiteral("  x \t ")) << true;
    QTest::newRow("quotes and backslashes")
            << QVariant(QStringLiteral("say \"hi\" \\ \\\\ \\\"")) << true;
    QTest::newRow("control characters")
            << QVariant(QString::fromLatin1("\a\b\f\n\r\t\v\x01\x1f\x7f")) << true;
    // The literal is split because \012 would be a single octal escape in C++. The digits after
    // the NUL matter in the file too, where they must not be read as part of the escape before
    // them. The length 6 is given since the text would otherwise end at the NUL.
    QTest::newRow("nul before digits") << QVariant(QString::fromLatin1("a\0"
                                                                       "12fF",
                                                                       6))
                                       << true;
    QTest::newRow("unicode") << QVariant(QStringLiteral("Ŝerver ✓ 𝄞 日本")) << true;
    // Text that looks like a typed form must come back as text. QSettings marks it by doubling the
    // at sign.
    QTest::newRow("leading at") << QVariant(QStringLiteral("@ByteArray(not bytes)")) << true;
    QTest::newRow("at alone") << QVariant(QStringLiteral("@")) << true;
    QTest::newRow("bool") << QVariant(true) << true;
    QTest::newRow("int") << QVariant(-42) << true;
    QTest::newRow("double") << QVariant(2.5) << true;
    QTest::newRow("empty bytes") << QVariant(QByteArray("")) << true;
    QTest::newRow("every byte") << QVariant(everyByte()) << true;
    // A hex escape in C++ takes in all the hex digits that follow, so the literal is split after
    // each one. The explicit length 9 carries the value past its inner NUL and takes in the
    // literal's closing one.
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
    // The keys hold dots and a slash. Inside a map they are part of one stored value, so the slash
    // must not open a group as it would in a settings key.
    const QVariantMap sites{ { QStringLiteral("example.com"),
                               QStringList{ QStringLiteral("198.51.100.1") } },
                             { QStringLiteral("10.0.0.0/24"), QStringList{} } };
    QTest::newRow("map of lists") << QVariant(sites) << true;
    QTest::newRow("date time") << QVariant(QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5), Qt::UTC))
                               << true;
    QTest::newRow("string list") << QVariant(QStringList{ "one", "two, three" }) << true;
    // QSettings writes a list of one string just like the plain string, so it reads back as text.
    // The row still passes, because the tests compare with what QSettings reads and not with the
    // value put in.
    QTest::newRow("list of one") << QVariant(QStringList{ "one" }) << true;
    QTest::newRow("list with empty items") << QVariant(QStringList{ "", "b", "" }) << true;
    QTest::newRow("list with escapes and blanks")
            << QVariant(QStringList{ " a ", "b\"c\\", "x=y;z", "\t", "é ✓", "@at", "@@two" })
            << true;
    QTest::newRow("list of typed values") << QVariant(QVariantList{ 1, QByteArray("x") }) << true;
    QTest::newRow("list of maps") << QVariant(QVariantList{ QVariantMap{ { "appName", "curl" } },
                                                            QVariantMap{ { "appName", "x, y" } } })
                                  << true;
    QTest::newRow("list of one map") << QVariant(QVariantList{ QVariantMap{ { "a", 1 } } }) << true;
    // Written as "@Invalid()".
    QTest::newRow("empty list") << QVariant(QStringList{}) << true;
    QTest::newRow("rect") << QVariant(QRect(1, 2, 3, 4)) << true;
    QTest::newRow("size and point") << QVariant(QVariantList{ QSize(5, 6), QPoint(-1, 2) }) << true;
    QTest::newRow("line") << QVariant(QLine(1, 2, 3, 4)) << true;
    QTest::newRow("long bytes across blocks") << QVariant(bytesAcrossBlocks()) << true;
    QTest::newRow("long text across blocks") << QVariant(textAcrossBlocks()) << true;
    // Longer than the piece the reader reads at a time.
    QTest::newRow("bytes past one read") << QVariant(bytesAcrossBlocks().repeated(12)) << true;
    // Longer than a large page: read into memory of the snapshot's own.
    QTest::newRow("bytes past a large page") << QVariant(bytesAcrossBlocks().repeated(100)) << true;
    // Mostly ASCII: QSettings' own writer slows down badly on long text
    // that grows much in UTF-8.
    QTest::newRow("text past one read")
            << QVariant(QStringLiteral("plain text, \"quoted\"; é✓𝄞 ").repeated(12000)) << true;
    // Here the long text is a key of the map and the long bytes are a value, so both sides of an
    // entry cross blocks.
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
        // QSettings writes its file at the latest when it is destroyed. The scope ends before the
        // copy below is made, which would otherwise miss the values.
        QSettings writer(path, QSettings::IniFormat);
        // The four keys cover the ways a name can be stored: in a named group, at the root, in a
        // group called General, and with blanks and non-ASCII letters. A group General needs care
        // because the section [General] holds the root keys, so the group is written as
        // [%General].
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
    // Without this count the loop below would pass on a file that gave no keys at all.
    QCOMPARE(reader.allKeys().size(), 4);
    for (const QString &key : reader.allKeys()) {
        QVariant read;
        const Found found = snapshot.find(key, read);
        QCOMPARE(found, answered ? Found::Value : Found::Damaged);
        if (answered)
            QCOMPARE(read, reader.value(key));
    }
    QVariant none;
    // The group exists and the key does not, which has to read as absent and not as damaged.
    QCOMPARE(snapshot.find(QStringLiteral("Servers/other"), none), Found::Absent);
}

// What the snapshot writes, QSettings reads as what it wrote itself, and the
// snapshot reads it back.
void tst_SettingsFileSnapshot::writesWhatQSettingsReads()
{
    QFETCH(QVariant, value);
    QFETCH(bool, answered);

    // The same four kinds of name as in readsWhatQSettingsWrote(), now written by the snapshot.
    const QStringList keys{ QStringLiteral("Servers/value"), QStringLiteral("root key"),
                            QStringLiteral("General/value"), QStringLiteral("Ünï/cödé ✓") };
    const QString theirs = freshPath();
    {
        QSettings writer(theirs, QSettings::IniFormat);
        for (const QString &key : keys)
            writer.setValue(key, value);
    }
    SettingsFileSnapshot::Changes changes;
    for (const QString &key : keys)
        changes.set.insert(key, value);
    const QString ours = freshPath();
    SettingsFileSnapshot writer;
    // The file does not exist yet. Loading it succeeds and reads as empty, so withChanges() builds
    // the whole file from the changes alone.
    QVERIFY(writer.load(ours));
    int error = 0;
    QVERIFY(writer.replaceFile(ours, writer.withChanges(changes), &error));

    const QString theirsRead = freshPath();
    // The copy has a path QSettings has not seen, so the expected values are parsed from the bytes
    // on disk.
    QVERIFY(QFile::copy(theirs, theirsRead));
    QSettings expected(theirsRead, QSettings::IniFormat);
    QSettings reader(ours, QSettings::IniFormat);
    QCOMPARE(reader.allKeys().size(), 4);
    SettingsFileSnapshot snapshot;
    QVERIFY(snapshot.load(ours));
    // The snapshot must never call a line damaged that it wrote itself.
    QVERIFY(snapshot.damagedLines().isEmpty());
    // Forms the program never stores are written as streamed values, which
    // both read back.
    Q_UNUSED(answered);
    // The values are compared, not the bytes of the two files. QSettings must read the same from
    // both, and the snapshot must read that value from its own file.
    for (const QString &key : keys) {
        QCOMPARE(reader.value(key), expected.value(key));
        QVariant read;
        QCOMPARE(snapshot.find(key, read), Found::Value);
        QCOMPARE(read, expected.value(key));
    }
}

// The two kinds of damage are counted apart. A value can be damaged in a line that was read whole,
// as with an unknown escape (Conf/a, 0 lines), and a line can be damaged without spoiling any key,
// as with a comment (no key, 1 line). Many rows end in b=1, which has to read well after whatever
// comes before it.
void tst_SettingsFileSnapshot::handWrittenFilesReadAsQSettingsReadsThem_data()
{
    QTest::addColumn<QByteArray>("text");
    // The keys that read as damage; every other key reads as QSettings reads it.
    QTest::addColumn<QStringList>("damaged");
    // Lines the pass could not read whole.
    QTest::addColumn<int>("damagedLines");

    const QStringList none;
    const QStringList a{ "Conf/a" };
    // root lies in [General] and so has no group, while g lies in [%General] and becomes
    // General/g. The backslash in sub\key stands for a slash in the key. Percent escapes count in
    // names only, so the value of u stays as written.
    QTest::newRow("sections and escapes")
            << QByteArray("[General]\nroot=1\n\n[Conf]\na%20b=x\nsub\\key=\"q;q\"\n"
                          "u=%U00e9\n[%General]\ng=2\n")
            << none << 0;
    QTest::newRow("windows line ends")
            << QByteArray("[Conf]\r\na=1\r\nb=two words\r\n") << none << 0;
    QTest::newRow("later value wins") << QByteArray("[Conf]\na=1\na=2\n") << none << 0;
    QTest::newRow("quoted parts joined") << QByteArray("[Conf]\na=\"x\" \"y\"z\n") << none << 0;
    QTest::newRow("unknown escape") << QByteArray("[Conf]\na=x\\qy\nb=1\n") << a << 0;
    // The line is whole, but blanks at the end that no quotes protect make the value damaged.
    QTest::newRow("unquoted trailing blank") << QByteArray("[Conf]\na=x  \nb=1\n") << a << 0;
    QTest::newRow("lists") << QByteArray("[Conf]\nb=\"p, q\", r\nc=, \nd=@@x, y\n") << none << 0;
    QTest::newRow("list with a blank before a comma")
            << QByteArray("[Conf]\na=x , y\nb=1\n") << a << 0;
    QTest::newRow("list of typed values")
            << QByteArray("[Conf]\na=@Invalid(), x, @@y\nb=1\n") << none << 0;
    QTest::newRow("list with a form never written")
            << QByteArray("[Conf]\na=@Rect(1 2 3), x\nb=1\n") << a << 0;
    // To QSettings the backslash joins the next line to this one. The snapshot ends the line at
    // the line feed, so a is damaged and b still reads as 1.
    QTest::newRow("line joined by a backslash") << QByteArray("[Conf]\na=x\\\nb=1\n") << a << 1;
    QTest::newRow("unterminated quote") << QByteArray("[Conf]\na=\"x\nb=1\n") << a << 1;
    QTest::newRow("comment") << QByteArray("; note\n[Conf]\na=1\n") << none << 1;
    QTest::newRow("lone carriage return") << QByteArray("[Conf]\na=1\rb=2\n") << a << 1;
    QTest::newRow("blank around the equals sign")
            << QByteArray("[Conf]\na = 1\nb=1\n") << none << 1;
    QTest::newRow("doubled slash in a key") << QByteArray("[Conf]\na\\\\b=1\nb=1\n") << none << 1;
    QTest::newRow("groups and keys below them")
            << QByteArray("[Conf]\na=1\nsub\\deep\\key=2\n[Servers]\nb=3\n[General]\nc=4\n"
                          "[Conf]\nd=5\n")
            << none << 0;
    QTest::newRow("escaped key characters")
            << QByteArray("[Conf]\na%3Bb%3Dc=1\n%U00fc=2\n") << none << 0;
    QTest::newRow("quoted key") << QByteArray("[Conf]\n\"a\"=1\nb=2\n") << none << 1;
    // Only b is damaged: its line is fine, but the bytes in the form do not make a whole streamed
    // value. The forms beside it use escapes as well and read normally.
    QTest::newRow("typed forms with escapes")
            << QByteArray("[Conf]\na=\"@ByteArray(x\\\"y, z\\0\\x1\\\\)\"\n"
                          "b=@Variant(\\0\\0\\0\\x2\\x1)\nc=@@x\nd=@String(e)\n")
            << QStringList{ "Conf/b" } << 0;
    QTest::newRow("windows line ends, quoted bytes")
            << QByteArray("[Conf]\r\na=\"@ByteArray(1,2)\"\r\nb=x\r\n") << none << 0;
    // The first backslash escapes the second, so nothing is left to escape the line feed. This is
    // the counterpart of the joined line above.
    QTest::newRow("escaped backslash before the line end")
            << QByteArray("[Conf]\na=x\\\\\nb=1\n") << none << 0;
    // A last line without its line end may have been cut short: the 1 could be the start of 10. It
    // counts as damage even though it looks complete.
    QTest::newRow("no line end at the end") << QByteArray("[Conf]\nb=2\na=1") << a << 1;
    // The second quote is escaped and belongs to the text, so the value is still open when the
    // line ends.
    QTest::newRow("escaped quote leaves the quote open")
            << QByteArray("[Conf]\na=\"x\\\"\nb=1\n") << a << 1;
    QTest::newRow("backslash before a carriage return")
            << QByteArray("[Conf]\na=x\\\r\nb=1\r\n") << a << 1;
    QTest::newRow("backslash ending the file") << QByteArray("[Conf]\nb=1\na=x\\") << a << 1;
    QTest::newRow("unquoted semicolon") << QByteArray("[Conf]\na=x;b=2\nb=1\n") << a << 1;
    QTest::newRow("semicolon in a plain value")
            << QByteArray("[Conf]\na=1.1.1.1; 8.8.8.8\nb=1\n") << a << 1;
    // Each half is damaged on its own: the first has an open quote and the second has no equals
    // sign, which makes two lines.
    QTest::newRow("line feed within quotes") << QByteArray("[Conf]\na=\"x\ny\"\nb=1\n") << a << 2;
    // The header counts as damaged, yet its name still holds for the lines below. The test looks
    // for b under Conf, so the keys must be found there.
    QTest::newRow("section without its bracket") << QByteArray("[Conf\na=1\nb=1\n") << none << 1;
    QTest::newRow("line without equals sign")
            << QByteArray("[Conf]\na=1\nbroken\nb=1\n") << none << 1;
    // The NUL is added as a character of its own, since a plain literal would end there and drop
    // the rest of the row.
    QTest::newRow("nul in a value") << (QByteArray("[Conf]\na=x") + '\0' + "y\nb=1\n") << a << 1;
    QTest::newRow("text that is not UTF-8") << QByteArray("[Conf]\na=x\xff\xfey\nb=1\n") << a << 1;
    // The closing parenthesis is missing, but quotes and line end are in order, so the value is
    // damaged and the line is not.
    QTest::newRow("cut typed form") << QByteArray("[Conf]\na=\"@ByteArray(abc\"\nb=1\n") << a << 0;
    QTest::newRow("streamed bytes that do not stream")
            << QByteArray("[Conf]\na=@Variant(\\0\\0\\0\\x8ABCDEFG)\nb=1\n") << a << 0;
    QTest::newRow("raw byte past ASCII in bytes")
            << QByteArray("[Conf]\na=@ByteArray(x\xc3\xa9)\nb=1\n") << a << 0;
}

void tst_SettingsFileSnapshot::handWrittenFilesReadAsQSettingsReadsThem()
{
    QFETCH(QByteArray, text);
    QFETCH(QStringList, damaged);
    QFETCH(int, damagedLines);

    const QString path = freshPath();
    writeFile(path, text);
    SettingsFileSnapshot snapshot;
    QVERIFY(snapshot.load(path));
    QCOMPARE(snapshot.damagedLines().size(), damagedLines);
    // Past a damaged line QSettings reads the next ones as part of it.
    if (damagedLines == 0)
        compareWithQSettings(path, snapshot);
    // Every key the snapshot lists must be either in the damaged column or readable, so a new row
    // has to name all the keys it spoils.
    for (const QString &key : snapshot.keys()) {
        QVariant v;
        QCOMPARE(snapshot.find(key, v), damaged.contains(key) ? Found::Damaged : Found::Value);
    }
    // The line after a damaged one reads as itself.
    if (text.contains("\nb=1")) {
        QVariant v;
        QCOMPARE(snapshot.find(QStringLiteral("Conf/b"), v), Found::Value);
        QCOMPARE(v, QVariant(QStringLiteral("1")));
    }
}

// A change writes its own key's line and nothing else: damaged lines, stray
// lines and a cut last line stay as they stand, and still read as damage.
void tst_SettingsFileSnapshot::changesLeaveEveryOtherByte_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QVariantMap>("set");
    QTest::addColumn<QStringList>("removed");
    QTest::addColumn<QByteArray>("expected");

    // Three sorts of damage in one file: an unquoted semicolon, a line without an equals sign and
    // a typed form that is never closed. The rows change something near each of them.
    const QByteArray damaged = "[Conf]\ndns=1.1.1.1; 8.8.8.8\nflag=true\nbroken line\n"
                               "[Servers]\nlist=\"@ByteArray([1, 2\"\n";
    QTest::newRow("a value in its line")
            << damaged << QVariantMap{ { "Conf/flag", false } } << QStringList{}
            << QByteArray("[Conf]\ndns=1.1.1.1; 8.8.8.8\nflag=false\nbroken line\n"
                          "[Servers]\nlist=\"@ByteArray([1, 2\"\n");
    // The damaged line above has its line end, so the new key can follow it directly.
    QTest::newRow("a new key at its section's end")
            << damaged << QVariantMap{ { "Servers/default", "s1" } } << QStringList{}
            << QByteArray("[Conf]\ndns=1.1.1.1; 8.8.8.8\nflag=true\nbroken line\n"
                          "[Servers]\nlist=\"@ByteArray([1, 2\"\ndefault=s1\n");
    // Setting a key replaces its whole damaged line. The new value is a list, whose items are
    // written with a comma between them and no semicolon.
    QTest::newRow("the damaged value replaced")
            << damaged << QVariantMap{ { "Conf/dns", QStringList{ "1.1.1.1", "8.8.8.8" } } }
            << QStringList{}
            << QByteArray("[Conf]\ndns=1.1.1.1, 8.8.8.8\nflag=true\nbroken line\n"
                          "[Servers]\nlist=\"@ByteArray([1, 2\"\n");
    // Removing the group takes its damaged line too but leaves the [Servers] header. The root key
    // goes into a new [General] section, and each new section is set off by an empty line.
    QTest::newRow("a group removed, a new section")
            << damaged << QVariantMap{ { "Net/x", 1 }, { "root", "r" } } << QStringList{ "Servers" }
            << QByteArray("[Conf]\ndns=1.1.1.1; 8.8.8.8\nflag=true\nbroken line\n[Servers]\n\n"
                          "[General]\nroot=r\n\n[Net]\nx=1\n");
    // The last line breaks off without a line end. Anything appended to the file would become part
    // of that value, so the rows below need other places for new text.
    const QByteArray cut = "[Conf]\nflag=true\n[Servers]\nlist=\"@ByteArray([1, 2";
    // The new key goes in front of the cut line, which stays last and keeps its bytes.
    QTest::newRow("cut file, a key of the cut section")
            << cut << QVariantMap{ { "Servers/default", "s1" } } << QStringList{}
            << QByteArray("[Conf]\nflag=true\n[Servers]\ndefault=s1\nlist=\"@ByteArray([1, 2");
    // The new section also has to go in front of the cut line. The [Servers] header is then
    // written a second time, or the cut value would end up in [Net].
    QTest::newRow("cut file, a new section")
            << cut << QVariantMap{ { "Net/x", 1 } } << QStringList{}
            << QByteArray("[Conf]\nflag=true\n[Servers]\n[Net]\nx=1\n\n[Servers]\n"
                          "list=\"@ByteArray([1, 2");
    // With the cut value replaced there is nothing left to protect, and the new line gets a proper
    // line end.
    QTest::newRow("cut file, the cut value replaced")
            << cut << QVariantMap{ { "Servers/list", QByteArray("[]") } } << QStringList{}
            << QByteArray("[Conf]\nflag=true\n[Servers]\nlist=@ByteArray([])\n");
    QTest::newRow("empty file") << QByteArray() << QVariantMap{ { "Conf/a", "x" } } << QStringList{}
                                << QByteArray("[Conf]\na=x\n");
}

void tst_SettingsFileSnapshot::changesLeaveEveryOtherByte()
{
    QFETCH(QByteArray, text);
    QFETCH(QVariantMap, set);
    QFETCH(QStringList, removed);
    QFETCH(QByteArray, expected);

    const QString path = freshPath();
    writeFile(path, text);
    SettingsFileSnapshot snapshot;
    QVERIFY(snapshot.load(path));
    // Taken before the change, as replaceFile() moves the snapshot on to the new contents.
    const QByteArrayList damageBefore = snapshot.damagedLines();
    SettingsFileSnapshot::Changes changes;
    for (auto it = set.cbegin(); it != set.cend(); ++it)
        changes.set.insert(it.key(), it.value());
    changes.removed = removed;
    int error = 0;
    QVERIFY(snapshot.replaceFile(path, snapshot.withChanges(changes), &error));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The whole file is compared, so a change in any line the row did not ask for fails here.
    QCOMPARE(file.readAll(), expected);
    // The snapshot must know its own write. Otherwise it would take the file for one changed by
    // somebody else.
    QVERIFY(snapshot.isCurrent(path));
    // Read anew: what was set reads as set, damage not replaced still is.
    SettingsFileSnapshot again;
    QVERIFY(again.load(path));
    for (auto it = set.cbegin(); it != set.cend(); ++it) {
        QVariant v;
        QCOMPARE(again.find(it.key(), v), Found::Value);
        QSettings reader(path, QSettings::IniFormat);
        QCOMPARE(v.toString(), reader.value(it.key()).toString());
    }
    // A damaged line that is no longer in the expected text was replaced or removed and is passed
    // over. The ones still there must be reported as damaged again.
    for (const QByteArray &line : damageBefore) {
        if (expected.contains(line))
            QVERIFY(again.damagedLines().contains(line));
    }
}

// The three names test where a removed key ends: Conf/a/b lies below Conf/a and goes with it,
// while Conf/ab merely starts with the same letters and must stay.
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

void tst_SettingsFileSnapshot::changedFileIsNoLongerCurrent()
{
    const QString path = freshPath();
    SettingsFileSnapshot snapshot;
    // A snapshot that was never loaded is not current for any path, not even for one where no file
    // exists.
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
    // The snapshot loaded an absent file, so the mere appearance of one must make it out of date.
    QVERIFY(!snapshot.isCurrent(path));
    QVERIFY(snapshot.load(path));
    QVERIFY(snapshot.isCurrent(path));
    QCOMPARE(snapshot.find(QStringLiteral("Conf/a"), v), Found::Value);
    // After reset() the snapshot no longer stands for the file, although the file itself has not
    // changed.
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
    // A byte order mark is valid UTF-8 wherever it stands, so within a value it is not damage.
    QTest::newRow("byte order mark") << QByteArray("\xef\xbb\xbf");
    // U+FFFE and U+FDD0 are reserved code points, but their encoding is well formed and the
    // decoder accepts them.
    QTest::newRow("noncharacters") << QByteArray("\xef\xbf\xbe\xef\xb7\x90");
    QTest::newRow("last code point") << QByteArray("\xf4\x8f\xbf\xbf");
    // Overlong forms spell a character with more bytes than it needs: C0 80 would be NUL and E0 80
    // AF a slash. UTF-8 forbids them, so they are not text.
    QTest::newRow("overlong two") << QByteArray("\xc0\x80");
    QTest::newRow("overlong three") << QByteArray("\xe0\x80\xaf");
    QTest::newRow("overlong four") << QByteArray("\xf0\x80\x80\xaf");
    // ED A0 80 would be U+D800, half of a UTF-16 pair, which must not appear in UTF-8.
    QTest::newRow("surrogate") << QByteArray("\xed\xa0\x80");
    // F4 90 80 80 would be U+110000, one past the last code point, which the row "last code point"
    // still accepts.
    QTest::newRow("past the last code point") << QByteArray("\xf4\x90\x80\x80");
    // Split because \x80b would be read as one hex escape.
    QTest::newRow("lone continuation") << QByteArray("a\x80"
                                                     "b");
    QTest::newRow("cut short") << QByteArray("\xe2\x9c");
    // The sequence lacks its third byte and an ordinary letter follows, so the fault shows in the
    // middle of the text and not at its end.
    QTest::newRow("cut short by ascii") << QByteArray("\xe2\x9cz");
    QTest::newRow("invalid lead") << QByteArray("\xf8\x88\x80\x80\x80");
    QTest::newRow("nul") << QByteArray("a\0b", 3);
}

// The store keeps a copy of a file that is not text; the reader's pass says
// so as Qt's own decoder would, wherever the bytes fall in its blocks.
void tst_SettingsFileSnapshot::textCheckAgreesWithQtsDecoder()
{
    QFETCH(QByteArray, sequence);

    // The header and "a=" take 9 bytes, so the sequence starts at byte 59 to 88 of the file and
    // passes over byte 64. With offset 53 it starts at byte 62, and a sequence of four bytes has
    // two on each side of that border.
    for (int offset = 50; offset < 80; ++offset) {
        for (const bool atEnd : { false, true }) {
            QByteArray text = "[Conf]\na=" + QByteArray(offset, 'x') + sequence;
            if (!atEnd)
                text += "\nb=1\n";
            const QString path = freshPath();
            writeFile(path, text);
            // A file cut off within a character is not text either.
            QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
            (void)QString(decoder(text));
            // The decoder does its work when its result is turned into a QString, so hasError()
            // has a meaning only after the line above. NUL is valid UTF-8 and has to be added to
            // the verdict by hand.
            const bool notText = decoder.hasError() || text.contains('\0');

            SettingsFileSnapshot snapshot;
            QVERIFY(snapshot.load(path));
            QVariant v;
            // The last line has no line end: damaged all the same.
            QCOMPARE(snapshot.find(QStringLiteral("Conf/a"), v),
                     notText || atEnd ? Found::Damaged : Found::Value);
        }
    }
}

void tst_SettingsFileSnapshot::bytesReadAreTheFilesBytes()
{
    const QString path = freshPath();
    SettingsFileSnapshot snapshot;
    QVERIFY(snapshot.load(path));
    // For a missing file bytes() has no value at all, which is not the same as the empty bytes of
    // an empty file.
    QVERIFY(!snapshot.bytes().has_value());

    const QByteArray text = "[Conf]\na=1\nb=\"@ByteArray(" + QByteArray(5000, 'x') + ")\"\n";
    writeFile(path, text);
    QVERIFY(snapshot.load(path));
    QVERIFY(snapshot.bytes() == QByteArrayView(text));
    // Damaged files are read all the same, their damage told by line.
    const QString damaged = freshPath();
    writeFile(damaged, "[Conf\na=1\n");
    QVERIFY(snapshot.load(damaged));
    QVERIFY(snapshot.bytes() == QByteArrayView("[Conf\na=1\n"));
    // Damaged lines are given as they stand in the file, with their line end.
    QCOMPARE(snapshot.damagedLines(), QByteArrayList{ "[Conf\n" });
    // The key is found under Conf although the header lacks its bracket, and its own line is
    // returned whole.
    QCOMPARE(snapshot.lineOf(QStringLiteral("Conf/a")), QByteArray("a=1\n"));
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
    // This snapshot never decodes ahead, so its answers are the measure for the other one.
    SettingsFileSnapshot plain;
    QVERIFY(plain.load(path));
    SettingsFileSnapshot ahead;
    QVERIFY(ahead.load(path));
    ahead.decodeAhead(4096);
    for (const QString &key : { QStringLiteral("Servers/serversList"),
                                QStringLiteral("Conf/longText"), QStringLiteral("Conf/short") }) {
        QVariant expected;
        QVariant got;
        // Both calls fill in their value as well as their answer, and the next line compares those
        // values.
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
    // Only the group is named, so this also shows that a decode for a key below it is given up.
    dropped([](SettingsFileSnapshot &s) { s.remove(QStringLiteral("Servers")); }, Found::Absent);
    dropped([](SettingsFileSnapshot &s) { s.clear(); }, Found::Absent);
    dropped([](SettingsFileSnapshot &s) { s.reset(); }, Found::Absent);

    // The other long value handed over: the one still decoding reads its
    // own reference to the bytes.
    {
        SettingsFileSnapshot snapshot;
        QVERIFY(snapshot.load(path));
        snapshot.decodeAhead(4096);
        // The returned value is not needed. What counts is that handing over one long value leaves
        // the bytes of the other intact while they may still be in use.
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
        // Started on the old contents on purpose, so that a result for the same key may exist or
        // be on its way when the file is loaded again.
        snapshot.decodeAhead(4096);
        {
            QSettings writer(path, QSettings::IniFormat);
            writer.setValue(QStringLiteral("Servers/serversList"), QByteArray("changed"));
        }
        // The inner scope has ended, so the new value is on disk by now.
        QVERIFY(snapshot.load(path));
        QVariant v;
        QCOMPARE(snapshot.find(QStringLiteral("Servers/serversList"), v), Found::Value);
        QCOMPARE(v.toByteArray(), QByteArray("changed"));
    }
}

// A file longer than a large page is read into memory the snapshot holds
// itself: a copy of the snapshot (the writer's) and a decode ahead still read
// it after the snapshot that read it is gone, and a change written from the
// copy keeps every other byte.
void tst_SettingsFileSnapshot::longFileOutlivesTheSnapshotThatReadIt()
{
    const QString path = freshPath();
    const QByteArray list = bytesAcrossBlocks().repeated(100);
    {
        QSettings writer(path, QSettings::IniFormat);
        writer.setValue(QStringLiteral("Servers/serversList"), list);
        writer.setValue(QStringLiteral("Conf/short"), 7);
    }
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Read independently of the snapshot, as the measure for its bytes().
    const QByteArray whole = file.readAll();
    // Guards the test itself. The list is about 2.6 million bytes before escaping and the limit is
    // 2,097,152. If the helper were made shorter, the file could fall below it and the test would
    // no longer cover the long-file path.
    QVERIFY(whole.size() > 2 * 1024 * 1024);

    // Held by a pointer so that it can be destroyed in the middle of the test.
    auto snapshot = std::make_unique<SettingsFileSnapshot>();
    QVERIFY(snapshot->load(path));
    QVERIFY(snapshot->bytes() == QByteArrayView(whole));
    // Comes before the copy and the destruction, so that the thread may still be reading the
    // shared bytes when their first owner goes.
    snapshot->decodeAhead(4096);
    SettingsFileSnapshot copy = *snapshot;
    // This resets the pointer and destroys the snapshot. It is not the snapshot's own reset(),
    // which only empties it.
    snapshot.reset();

    QVariant value;
    // From here on the copy alone keeps the bytes alive, and the long value must come out whole.
    QCOMPARE(copy.find(QStringLiteral("Servers/serversList"), value), Found::Value);
    QCOMPARE(value.toByteArray(), list);
    SettingsFileSnapshot::Changes changes;
    changes.set.insert(QStringLiteral("Conf/short"), 8);
    // Built completely from the held bytes before the file is replaced, so the long value can be
    // carried over unchanged.
    const QByteArray changed = copy.withChanges(changes);
    int error = 0;
    QVERIFY(copy.replaceFile(path, changed, &error));
    QSettings reader(path, QSettings::IniFormat);
    // QSettings is the judge again: the untouched list must be intact beside the changed number.
    QCOMPARE(reader.value(QStringLiteral("Servers/serversList")).toByteArray(), list);
    QCOMPARE(reader.value(QStringLiteral("Conf/short")).toInt(), 8);
    // The copy now reads what it wrote.
    QVERIFY(copy.bytes() == QByteArrayView(changed));
}

QTEST_GUILESS_MAIN(tst_SettingsFileSnapshot)
#include "tst_settingsfilesnapshot.moc"
