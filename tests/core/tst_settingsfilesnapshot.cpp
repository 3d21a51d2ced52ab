#include "core/settingsfilesnapshot.h"

#include <QDateTime>
#include <QFile>
#include <QRect>
#include <QSettings>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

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
    QTest::newRow("string list") << QVariant(QStringList{ "one", "two, three" }) << false;
    // Written as "@Invalid()".
    QTest::newRow("empty list") << QVariant(QStringList{}) << true;
    QTest::newRow("rect") << QVariant(QRect(1, 2, 3, 4)) << false;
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
    QTest::newRow("line joined by a backslash") << QByteArray("[Conf]\na=x\\\nb=1\n") << false;
    QTest::newRow("unterminated quote") << QByteArray("[Conf]\na=\"x\nb=1\n") << false;
    QTest::newRow("comment") << QByteArray("; note\n[Conf]\na=1\n") << false;
    QTest::newRow("lone carriage return") << QByteArray("[Conf]\na=1\rb=2\n") << false;
    QTest::newRow("blank around the equals sign") << QByteArray("[Conf]\na = 1\n") << false;
    QTest::newRow("doubled slash in a key") << QByteArray("[Conf]\na\\\\b=1\n") << false;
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

QTEST_GUILESS_MAIN(tst_SettingsFileSnapshot)
#include "tst_settingsfilesnapshot.moc"
