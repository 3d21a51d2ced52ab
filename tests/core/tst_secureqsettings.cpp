/*
 * Exercises SecureQSettings against real settings files and compares three views of a value: what
 * the store answers, what a store opened later reads, and what the file itself contains. Each run
 * of a slot gets a file named after the slot and its data row, and a fake keychain unless the real
 * one is the subject. Changes wait in memory until the event loop runs, flush is called or the
 * store ends, so many checks depend on where processEvents, flush and the end of a block stand.
 * Files above backgroundWriteSize are written on a thread of the store, and semaphores hold that
 * thread at chosen points.
 */
#include "core/cryptoutils.h"
#include "core/secureqsettings.h"
#include "tests/support/fakesettingskeychain.h"
#include "tests/support/messagecatcher.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutex>
#include <QRect>
#include <QRegularExpression>
#include <QSemaphore>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <fcntl.h>
#include <sys/stat.h>

#include <memory>
#include <random>

Q_DECLARE_METATYPE(QJsonObject)

namespace {

const QString org = QStringLiteral("StoreTests");

// Returns the permission bits, or -1 when the path cannot be examined. No real mode is -1, so a
// missing file cannot pass for one with the wrong or right mode.
int modeOf(const QString &path)
{
    struct stat st;
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return -1;
    return st.st_mode & 07777;
}

// Builds a value in the enciphered form the store reads: the QVariant as QDataStream writes it,
// type included, encrypted, with a readable marker in front. Since the type is part of the text, a
// map or a number comes back as what it was.
QByteArray enciphered(const QVariant &value, const QByteArray &key, const QByteArray &iv)
{
    QByteArray plain;
    {
        QDataStream stream(&plain, QIODevice::WriteOnly);
        stream << value;
    }
    return QByteArrayLiteral("EncData") + CryptoUtils::encryptAes256Cbc(plain, key, iv);
}

// Qt keeps the parsed file of every settings object of the process, typed
// values included, until the file changes on disk. Moving its time stamp
// makes the next settings object read the text, as a new run of the program
// would.
void forgetParsedCopy(const QString &app)
{
    // The temporary object is used just to learn which file belongs to the name.
    const QString path = QSettings(org, app).fileName();
    QFile file(path);
    if (file.open(QIODevice::ReadWrite))
        file.setFileTime(file.fileTime(QFileDevice::FileModificationTime).addSecs(-100),
                         QFileDevice::FileModificationTime);
}

// The settings file written directly, as another program (or an older run) would leave it.
void writeRaw(const QString &app, const QVariantMap &values)
{
    {
        // Values are set one by one, so keys already in the file and not listed here stay. Later
        // calls in a test rely on that when they change a single key. The block ends the settings
        // object before the time stamp is moved.
        QSettings raw(org, app);
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            raw.setValue(it.key(), it.value());
        raw.sync();
    }
    forgetParsedCopy(app);
}

// Reads the bytes on disk without QSettings, whose process-wide copy could show changes that are
// not written yet. A file that cannot be opened reads as empty, so loops that poll for a text
// simply keep waiting.
QByteArray fileText(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Replaces `from` by `to` (of the same length) in the file, in place, and
// puts its time stamp back to the nanosecond: size, time and inode are as
// they were, so only a reader that reads the file again sees the change.
bool changeUnnoticeably(const QString &path, const QByteArray &from, const QByteArray &to)
{
    struct stat before;
    if (from.size() != to.size() || ::stat(QFile::encodeName(path).constData(), &before) != 0)
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite))
        return false;
    // Reading moves the position to the end, so the write needs the seek first. Only the first
    // occurrence is replaced.
    const qsizetype at = file.readAll().indexOf(from);
    if (at < 0 || !file.seek(at) || file.write(to) != to.size())
        return false;
    // Closing flushes the write. If that happened after the time stamp was restored, it would move
    // the stamp again and give the change away.
    file.close();
    const struct timespec times[2] = { before.st_atim, before.st_mtim };
    return ::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0) == 0;
}

// Reads around the store with a QSettings object of its own, so neither the cache of the store nor
// its decryption plays a part.
QVariant readRaw(const QString &app, const QString &key)
{
    QSettings raw(org, app);
    return raw.value(key);
}

} // namespace

// Groups the checks by subject: caching and order of changes, backup and restore, file
// permissions, the keychain, threads, and the writer thread.
class tst_SecureQSettings : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void valuesKeepTypeInCacheAndReadBackAsFileText_data();
    void valuesKeepTypeInCacheAndReadBackAsFileText();
    void missingKeyGivesDefaultWithoutCaching();
    void cachedValueIsNotReadAgain();
    void removeGroupLeavesCachedEntries();
    void clearSettingsEmptiesFileAndCache();
    void removalNotYetWrittenSurvivesAFileChange();
    void largeListReadsAsQSettingsReadsIt();
    void storeNamesTheFileQSettingsWrites();
    void changesBeforeQSettingsOpensKeepTheirOrder_data();
    void changesBeforeQSettingsOpensKeepTheirOrder();

    void backupHoldsBackedUpKeysOnly();
    void backupOfEmptyFileIsEmptyObject();
    void restoreRefusesNonObjects_data();
    void restoreRefusesNonObjects();
    void restoreWritesOnlyBackupGroups();
    void backupRestoreRoundTrip();

    void fileIsPrivateFromFirstWrite();
    void looseFileAndFolderAreTightened();
    void fileStaysPrivateAfterRewrites();

    void encipheredValueIsRead();
    void encipheredValueWithEmptyKeychainMakesKeys();
    void keychainErrorMakesNoNewKey();
    void hungKeychainWaitIsBounded();
    void keychainWaitDoesNotHoldTheStore();
    void backupDeciphersWithKeysFetchedOutsideTheLock();
    void realKeychainWithoutSessionBusDoesNotHang();

    void twoThreadsSeeTheLastValueSet();

    void restoreSkipsKeysTheFileWouldStoreElsewhere_data();
    void restoreSkipsKeysTheFileWouldStoreElsewhere();
    void excludedKeysMatchAsTheFileHoldsThem_data();
    void excludedKeysMatchAsTheFileHoldsThem();
    void noWriteThroughALink_data();
    void noWriteThroughALink();
    void foldersAreMadePrivateWhateverTheUmask();
    void largeFileIsWrittenInTheBackground_data();
    void largeFileIsWrittenInTheBackground();
    void mapEditTakenByTheWriterYieldsToLaterChanges_data();
    void mapEditTakenByTheWriterYieldsToLaterChanges();
    void madeTextIsMadeOnceWhereItIsNeeded_data();
    void madeTextIsMadeOnceWhereItIsNeeded();
    void madeTextTakenByTheWriterYieldsToLaterChanges_data();
    void madeTextTakenByTheWriterYieldsToLaterChanges();
    void ownWriteIsNotReadBackAnotherProgramsIs_data();
    void ownWriteIsNotReadBackAnotherProgramsIs();

private:
    // Names the settings file after the running slot and row, so that no run sees the file of
    // another. Characters other than letters and digits in the row name become underscores: "small
    // file, opened midway" ends as "small_file__opened_midway". Two rows of one slot that differ
    // only in such characters would share a file.
    QString app() const
    {
        QString name = QString::fromLatin1(QTest::currentTestFunction());
        if (QTest::currentDataTag())
            name += QLatin1Char('-') +
                    QString::fromLatin1(QTest::currentDataTag())
                            .replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]")),
                                     QStringLiteral("_"));
        return name;
    }
    // Opens a store on the file of the current row. Without an argument it gets a new, empty fake
    // keychain each time; a test that counts accesses or reopens with the same keys passes its
    // own.
    std::unique_ptr<SecureQSettings> open(std::shared_ptr<FakeSettingsKeychain> keychain = {})
    {
        auto store = std::make_unique<SecureQSettings>(org, app(), nullptr, true);
        store->setKeychain(keychain ? keychain : std::make_shared<FakeSettingsKeychain>());
        return store;
    }
};

// QTest calls this slot before the others, so both settings hold before the first store is made.
void tst_SecureQSettings::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    // No real keychain is ever reached from these tests.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/corvane-test-bus");
}

void tst_SecureQSettings::valuesKeepTypeInCacheAndReadBackAsFileText_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QVariant>("afterReopen");

    // The file holds text without a type for plain values, so a bool or a number is a string after
    // reopening. Byte arrays and maps, in the rows below, keep their type.
    QTest::newRow("bool") << QVariant(true) << QVariant(QStringLiteral("true"));
    QTest::newRow("int") << QVariant(42) << QVariant(QStringLiteral("42"));
    QTest::newRow("double") << QVariant(2.5) << QVariant(QStringLiteral("2.5"));
    QTest::newRow("text") << QVariant(QStringLiteral("a, b = c"))
                          << QVariant(QStringLiteral("a, b = c"));
    QTest::newRow("string list") << QVariant(QStringList{ "one", "two" })
                                 << QVariant(QStringList{ "one", "two" });
    QTest::newRow("byte array") << QVariant(QByteArray("{\"servers\": []}"))
                                << QVariant(QByteArray("{\"servers\": []}"));
    const QVariantMap map{ { "a", 1 }, { "b", QStringLiteral("x") } };
    QTest::newRow("map") << QVariant(map) << QVariant(map);
}

void tst_SecureQSettings::valuesKeepTypeInCacheAndReadBackAsFileText()
{
    QFETCH(QVariant, value);
    QFETCH(QVariant, afterReopen);
    const QString key = QStringLiteral("Conf/value");
    {
        auto store = open();
        store->setValue(key, value);
        const QVariant cached = store->value(key);
        // The type is compared separately because QVariant can call two numbers of different types
        // equal.
        QCOMPARE(cached.typeId(), value.typeId());
        QCOMPARE(cached, value);
    }
    // Without this the second store could be handed the typed values that Qt still holds for this
    // file, and the loss of type would not show.
    forgetParsedCopy(app());
    auto reopened = open();
    const QVariant read = reopened->value(key);
    QCOMPARE(read.typeId(), afterReopen.typeId());
    QCOMPARE(read, afterReopen);
}

void tst_SecureQSettings::missingKeyGivesDefaultWithoutCaching()
{
    auto store = open();
    // The two reads ask with different defaults. Had the first one been cached, the second would
    // give 5 instead of "other", and the third would be valid.
    QCOMPARE(store->value("Conf/absent", 5), QVariant(5));
    QCOMPARE(store->value("Conf/absent", "other"), QVariant("other"));
    QVERIFY(!store->value("Conf/absent").isValid());
    store->setValue("Conf/absent", true);
    QCOMPARE(store->value("Conf/absent", 5), QVariant(true));
}

void tst_SecureQSettings::cachedValueIsNotReadAgain()
{
    writeRaw(app(), { { "Conf/name", "first" } });
    auto store = open();
    QCOMPARE(store->value("Conf/name"), QVariant("first"));
    writeRaw(app(), { { "Conf/name", "changed by another program" } });
    // A key that was read once is answered from memory from then on, so a running store does not
    // see what another program does to that key.
    QCOMPARE(store->value("Conf/name"), QVariant("first"));
}

void tst_SecureQSettings::removeGroupLeavesCachedEntries()
{
    writeRaw(app(), { { "Conf/g/a", "a" }, { "Conf/g/b", "b" }, { "Conf/keep", "k" } });
    {
        auto store = open();
        // This read puts Conf/g/b in the cache, while Conf/g/a is left unread. That is what makes
        // the two differ after the group is removed.
        QCOMPARE(store->value("Conf/g/b"), QVariant("b"));
        store->remove("Conf/g");
        QCOMPARE(store->value("Conf/g/a", "gone"), QVariant("gone"));
        // Removing a group takes its keys out of the settings but drops no cached entries below
        // it. Conf/g/b still answers "b", and clearSettings is what empties the cache.
        QCOMPARE(store->value("Conf/g/b", "gone"), QVariant("b"));
        store->clearSettings();
        QCOMPARE(store->value("Conf/g/b", "gone"), QVariant("gone"));
    }
    writeRaw(app(), { { "Conf/g/a", "a" }, { "Conf/g/b", "b" }, { "Conf/keep", "k" } });
    {
        auto store = open();
        // The second store has read nothing beforehand, and ending it writes the removal. The
        // checks below then look at the file and not at a cache.
        store->remove("Conf/g");
    }
    QVERIFY(!readRaw(app(), "Conf/g/a").isValid());
    QVERIFY(!readRaw(app(), "Conf/g/b").isValid());
    QCOMPARE(readRaw(app(), "Conf/keep"), QVariant("k"));
}

void tst_SecureQSettings::clearSettingsEmptiesFileAndCache()
{
    auto keychain = std::make_shared<FakeSettingsKeychain>();
    // The entry is there to show that clearing the settings leaves the keychain untouched.
    keychain->setEntry("settingsKeyTag", QByteArray(32, 'k'));
    writeRaw(app(),
             { { "Conf/encrypted", true }, { "Conf/a", 1 }, { "Servers/b", 2 }, { "Other/c", 3 } });
    {
        auto store = open(keychain);
        // The number 1 was written by another settings object, so the store reads it as the text
        // "1".
        QCOMPARE(store->value("Conf/a"), QVariant("1"));
        store->clearSettings();
        QVERIFY(!store->value("Conf/a").isValid());
    }
    // The store has ended by now, so its clearing must be in the file, including the Other group
    // that this test never read.
    QSettings raw(org, app());
    QVERIFY(raw.allKeys().isEmpty());
    QCOMPARE(keychain->entry("settingsKeyTag"), QByteArray(32, 'k'));
}

void tst_SecureQSettings::removalNotYetWrittenSurvivesAFileChange()
{
    writeRaw(app(), { { "Conf/a", "a" }, { "Conf/b", "b" }, { "Conf/c", "c" } });
    auto store = open();
    // Makes the store read the file, so that it holds a state which the later change of the time
    // stamp puts out of date.
    QCOMPARE(store->value("Conf/a"), QVariant("a"));
    // The file changes on disk (this store's own write, here) before the
    // removals below are written: they must hold all the same.
    store->setValue("Conf/new", 1);
    // Lets the waiting write-out of Conf/new run before the stamp is moved.
    QCoreApplication::processEvents();
    forgetParsedCopy(app());
    store->remove("Conf/b");
    // If the store simply took the changed file as it is, Conf/b would come back from it. Conf/c,
    // which was not touched, still has to be found.
    QCOMPARE(store->value("Conf/b", "gone"), QVariant("gone"));
    QCOMPARE(store->value("Conf/c"), QVariant("c"));
    store->clearSettings();
    QCOMPARE(store->value("Conf/c", "gone"), QVariant("gone"));
    QCOMPARE(store->value("Conf/new", "gone"), QVariant("gone"));
}

void tst_SecureQSettings::largeListReadsAsQSettingsReadsIt()
{
    // A list of a few megabytes with every character the writer escapes.
    QByteArray list;
    // The counter makes each entry different, so a piece that is lost, doubled or out of place
    // breaks the comparison. The loop stops once the list has reached 4 MiB.
    for (int i = 0; list.size() < 4 * 1024 * 1024; ++i)
        list += QByteArray("{\"config\": \"[Interface]\\nKey = a;b,c=\\\"d\\\"\", \"i\": ") +
                QByteArray::number(i) + "}\n\t\x01\x7f\xff";
    writeRaw(app(),
             { { "Servers/serversList", list },
               { "Servers/defaultServerId", "server-1" },
               { "Conf/list", QStringList{ "a", "b" } } });
    auto store = open();
    QCOMPARE(store->value("Servers/serversList").toByteArray(), list);
    QCOMPARE(store->value("Servers/defaultServerId"), QVariant("server-1"));
    // Compared with what QSettings reads from the same file and not with a literal, since
    // agreement between the two is the point.
    QCOMPARE(store->value("Conf/list"), readRaw(app(), "Conf/list"));
}

void tst_SecureQSettings::storeNamesTheFileQSettingsWrites()
{
    auto store = open();
    QCOMPARE(store->fileName(), QSettings(org, app()).fileName());
    store->setValue("Conf/a", 1);
    // After flush the change is in the file although the store is still open and no event loop has
    // run.
    store->flush();
    QCOMPARE(readRaw(app(), "Conf/a"), QVariant("1"));
}

void tst_SecureQSettings::changesBeforeQSettingsOpensKeepTheirOrder_data()
{
    QTest::addColumn<bool>("large"); // written on the writer thread
    QTest::addColumn<bool>("readRectMidway"); // a form left to QSettings opens it midway
    QTest::addColumn<bool>("clearFirst");

    QTest::newRow("small file") << false << false << false;
    QTest::newRow("large file") << true << false << false;
    QTest::newRow("small file, opened midway") << false << true << false;
    QTest::newRow("large file, opened midway") << true << true << false;
    QTest::newRow("cleared first") << false << false << true;
    QTest::newRow("large file, cleared first") << true << false << true;
}

// The store reads the file itself and opens QSettings only when it must; the
// changes made before that reach the file in the order they were made.
void tst_SecureQSettings::changesBeforeQSettingsOpensKeepTheirOrder()
{
    QFETCH(bool, large);
    QFETCH(bool, readRectMidway);
    QFETCH(bool, clearFirst);

    // The length of this one value decides how the file is written: beyond backgroundWriteSize on
    // the writer thread, at 10 bytes on the thread of the caller.
    const QByteArray list(large ? SecureQSettings::backgroundWriteSize + 1000 : 10, 's');
    writeRaw(app(),
             { { "Conf/a", "a" },
               { "Conf/b", "b" },
               { "Conf/group/x", "x" },
               { "Conf/list", QStringList{ "x", "y" } },
               { "Conf/rect", QRect(1, 2, 3, 4) },
               { "Servers/serversList", list } });
    {
        auto store = open();
        if (clearFirst)
            store->clearSettings();
        // Conf/a is set and later removed, and Conf/b is removed and later set. Applied out of
        // order, the file would end with Conf/a present or Conf/b missing.
        store->setValue("Conf/a", "a2");
        store->remove("Conf/b");
        store->remove("Conf/group");
        // The rectangle is still in the file here, since no row combines this read with clearing
        // first. The read opens QSettings between the changes: those above must reach it before
        // those below.
        if (readRectMidway)
            QCOMPARE(store->value("Conf/rect"), QVariant(QRect(1, 2, 3, 4)));
        store->setValue("Conf/b", "b2");
        store->remove("Conf/a");
        store->setValue("Conf/c", "c");
        QCOMPARE(store->value("Conf/a", "gone"), QVariant("gone"));
        QCOMPARE(store->value("Conf/b"), QVariant("b2"));
        // Gives the pending write-out a chance to start; the end of the block then has to complete
        // whatever is left.
        QCoreApplication::processEvents();
    }
    forgetParsedCopy(app());
    QSettings raw(org, app());
    QCOMPARE(raw.value("Conf/a", "gone"), QVariant("gone"));
    QCOMPARE(raw.value("Conf/b"), QVariant("b2"));
    QCOMPARE(raw.value("Conf/c"), QVariant("c"));
    QCOMPARE(raw.value("Conf/group/x", "gone"), QVariant("gone"));
    // Clearing first must also take away keys that this run never mentions again, such as
    // Conf/list and the server list.
    QCOMPARE(raw.value("Conf/list", "gone"),
             clearFirst ? QVariant("gone") : QVariant(QStringList{ "x", "y" }));
    QCOMPARE(raw.value("Servers/serversList").toByteArray(), clearFirst ? QByteArray() : list);
}

void tst_SecureQSettings::backupHoldsBackedUpKeysOnly()
{
    // Covers the reasons to leave a key out: an excluded prefix, which also catches
    // installationUuidOld, a group other than Conf and Servers, and a group name in different
    // letter case.
    writeRaw(app(),
             { { "Conf/installationUuid", "3f9a" },
               { "Conf/installationUuidOld", "also excluded by prefix" },
               { "Conf/proxyUrls/cgw_state", "state" },
               { "Conf/proxyUrls/x", "y" },
               { "Xray/savedConfigs", "not backed up" },
               { "News/read", "not backed up" },
               { "conf/lower", "prefixes are case-sensitive" },
               { "Conf/fromFile", 7 } });
    auto store = open();
    // Values set in this run keep their type and become a JSON true and a number. Conf/fromFile
    // was read from the file as text and is therefore exported as the string "7".
    store->setValue("Conf/autoConnect", true);
    store->setValue("Conf/port", 1080);
    store->setValue("Conf/language", QStringLiteral("en"));
    store->setValue("Conf/sites", QStringList{ "a.example", "b.example" });
    // An empty byte array turns into a JSON null instead of an empty string.
    store->setValue("Conf/empty", QByteArray());
    // JSON text held in a byte array is exported as one string with its quotes escaped, not as a
    // nested array.
    store->setValue("Servers/serversList", QByteArray(R"([{"name":"s"}])"));

    const QByteArray backup = store->backupAppConfig();
    // The indentation of four spaces shows that the backup is written in the readable, multi-line
    // form.
    QVERIFY(backup.contains("\n    \""));
    // Both sides are compared as parsed objects, so the order of keys and the spacing do not
    // matter.
    const QJsonObject got = QJsonDocument::fromJson(backup).object();
    const QJsonObject expected = QJsonDocument::fromJson(R"({
        "Conf/autoConnect": true,
        "Conf/port": 1080,
        "Conf/language": "en",
        "Conf/sites": ["a.example", "b.example"],
        "Conf/empty": null,
        "Conf/fromFile": "7",
        "Servers/serversList": "[{\"name\":\"s\"}]"
    })")
                                         .object();
    QCOMPARE(got, expected);
}

void tst_SecureQSettings::backupOfEmptyFileIsEmptyObject()
{
    // No value was ever set, so there is not even a file. The backup must still be an object and
    // not an empty text.
    auto store = open();
    const QJsonDocument doc = QJsonDocument::fromJson(store->backupAppConfig());
    QVERIFY(doc.isObject());
    QVERIFY(doc.object().isEmpty());
}

void tst_SecureQSettings::restoreRefusesNonObjects_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::newRow("empty text") << QByteArray();
    QTest::newRow("invalid json") << QByteArray("{\"Conf/a\": ");
    QTest::newRow("array") << QByteArray("[{\"Conf/a\": 1}]");
    // An object without keys is refused too. Together with the check above this means that the
    // backup of an empty store cannot be restored.
    QTest::newRow("empty object") << QByteArray("{}");
}

void tst_SecureQSettings::restoreRefusesNonObjects()
{
    QFETCH(QByteArray, json);
    {
        auto store = open();
        store->setValue("Conf/a", "before");
        QVERIFY(!store->restoreAppConfig(json));
        // A refused restore must leave the present settings as they are, so the refusal has to
        // come before any change.
        QCOMPARE(store->value("Conf/a"), QVariant("before"));
    }
    QSettings raw(org, app());
    // Checks the file once the store has ended: the earlier value is there, and no part of the
    // rejected text has been written.
    QCOMPARE(raw.allKeys(), QStringList{ "Conf/a" });
}

void tst_SecureQSettings::restoreWritesOnlyBackupGroups()
{
    // Conf/untouched is missing from the backup and yet must survive, since a restore adds to the
    // settings and does not replace them as a whole.
    writeRaw(app(), { { "Conf/installationUuid", "mine" }, { "Conf/untouched", "stays" } });
    // The first six keys are to be taken. The two below them are excluded keys of allowed groups,
    // and the last four lie outside the groups; Confx/y shows that the group name must match up to
    // its slash.
    const QByteArray backup = R"({
        "Conf/autoConnect": true,
        "Conf/port": 1080,
        "Conf/ratio": 0.5,
        "Conf/sites": ["a", "b"],
        "Conf/map": {"k": "v"},
        "Servers/serversList": "[]",
        "Conf/installationUuid": "theirs",
        "Conf/proxyUrls/cgw_state": "theirs",
        "Xray/savedConfigs": "injected",
        "General/x": "injected",
        "conf/lower": "injected",
        "Confx/y": "injected"
    })";
    {
        auto store = open();
        // An announced message that does not arrive fails the test, so these lines also prove that
        // the warnings are given. The first one fixes the whole wording, the rest just the start.
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression("^SecureQSettings::restoreAppConfig skipped a key "
                                                "outside the backup groups: .*"));
        // Four foreign keys, each announced once.
        for (int i = 0; i < 3; ++i)
            QTest::ignoreMessage(
                    QtWarningMsg,
                    QRegularExpression("^SecureQSettings::restoreAppConfig skipped.*"));
        QVERIFY(store->restoreAppConfig(backup));
        QCOMPARE(store->value("Conf/autoConnect"), QVariant(true));
        // Whole numbers come out of JSON as long long and not as int, so the type is checked apart
        // from the value.
        QCOMPARE(store->value("Conf/port").typeId(), QMetaType::LongLong);
        QCOMPARE(store->value("Conf/port").toInt(), 1080);
        QCOMPARE(store->value("Conf/ratio"), QVariant(0.5));
        // A restored list is a QVariantList, although a QStringList may have been what the backup
        // was made from.
        QCOMPARE(store->value("Conf/sites"), QVariant(QVariantList{ "a", "b" }));
        QCOMPARE(store->value("Conf/map"), QVariant(QVariantMap{ { "k", "v" } }));
        // The value of this installation wins over the one in the backup.
        QCOMPARE(store->value("Conf/installationUuid"), QVariant("mine"));
        QVERIFY(!store->value("Conf/proxyUrls/cgw_state").isValid());
    }
    QSettings raw(org, app());
    QStringList keys = raw.allKeys();
    keys.sort();
    QCOMPARE(keys,
             (QStringList{ "Conf/autoConnect", "Conf/installationUuid", "Conf/map", "Conf/port",
                           "Conf/ratio", "Conf/sites", "Conf/untouched", "Servers/serversList" }));
    QCOMPARE(raw.value("Conf/installationUuid"), QVariant("mine"));
}

void tst_SecureQSettings::backupRestoreRoundTrip()
{
    QByteArray backup;
    {
        auto store = open();
        store->setValue("Conf/autoConnect", false);
        store->setValue("Conf/dns", QStringLiteral("1.1.1.1"));
        store->setValue("Conf/list", QStringList{ "x", "y" });
        store->setValue("Servers/defaultServerIndex", 3);
        store->setValue("Servers/serversList", QByteArray(R"([{"hostName":"192.0.2.7"}])"));
        backup = store->backupAppConfig();
        // Empties the store before the restore, so that what is found afterwards can come only
        // from the backup.
        store->clearSettings();
        QVERIFY(store->restoreAppConfig(backup));
        // A backup of the restored state must equal the first one, even though the byte array has
        // become a string on the way.
        QCOMPARE(QJsonDocument::fromJson(store->backupAppConfig()),
                 QJsonDocument::fromJson(backup));
    }
    auto reopened = open();
    QCOMPARE(reopened->value("Conf/dns"), QVariant("1.1.1.1"));
    // Compared as a string because the value passed through JSON, which has no byte arrays.
    QCOMPARE(reopened->value("Servers/serversList").toString(),
             QStringLiteral(R"([{"hostName":"192.0.2.7"}])"));
}

void tst_SecureQSettings::fileIsPrivateFromFirstWrite()
{
    QString path;
    {
        auto store = open();
        path = store->fileName();
        // Opening the store already makes the folder, with access for the owner alone, before
        // there is any file in it.
        QCOMPARE(modeOf(QFileInfo(path).absolutePath()), 0700);
        // Made by the first write only: an empty file would read as a damaged one.
        QVERIFY(!QFileInfo::exists(path));
        store->setValue("Conf/secret", "password");
    }
    // The block has ended, which wrote the file. It must have been made with mode 0600.
    QCOMPARE(modeOf(path), 0600);
    QCOMPARE(modeOf(QFileInfo(path).absolutePath()), 0700);
    QVERIFY(QFile(path).size() > 0);
}

void tst_SecureQSettings::looseFileAndFolderAreTightened()
{
    writeRaw(app(), { { "Conf/kept", "value" } });
    const QString path = QSettings(org, app()).fileName();
    const QString folder = QFileInfo(path).absolutePath();
    QVERIFY(QFile::setPermissions(path,
                                  QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                          QFileDevice::ReadGroup | QFileDevice::ReadOther));
    ::chmod(QFile::encodeName(folder).constData(), 0755);
    // Confirms the starting point. Without it the check below could pass on a file that was
    // private from the beginning.
    QCOMPARE(modeOf(path), 0644);

    auto store = open();
    // Opening alone tightens both modes, before any value is read or written.
    QCOMPARE(modeOf(path), 0600);
    QCOMPARE(modeOf(folder), 0700);
    QCOMPARE(store->value("Conf/kept"), QVariant("value"));
}

void tst_SecureQSettings::fileStaysPrivateAfterRewrites()
{
    // With a mask of 0 the system takes no permission bits away, so a private mode can come only
    // from the store. The mask belongs to the whole process, hence the guard, which restores it
    // even when a failing check returns early.
    const mode_t oldMask = ::umask(0);
    const auto restoreMask = qScopeGuard([oldMask] { ::umask(oldMask); });

    QString path;
    // Each round opens the same file with a new store and writes a longer value, from 1000 to 5000
    // bytes, so that the file is rewritten several times.
    for (int round = 0; round < 5; ++round) {
        auto store = open();
        path = store->fileName();
        store->setValue("Servers/serversList", QByteArray(1000 * (round + 1), 'x'));
        store->setValue(QStringLiteral("Conf/round%1").arg(round), round);
        if (round == 2)
            store->clearSettings();
        if (round == 3) {
            // Someone removed the file under a running program.
            QFile::remove(path);
            store->setValue("Conf/afterRemoval", true);
        }
        QCoreApplication::processEvents();
        // Checked while the store is open, right after its write-out. The same check after the
        // loop covers what the end of the last store writes.
        QCOMPARE(modeOf(path), 0600);
    }
    QCOMPARE(modeOf(path), 0600);
    QCOMPARE(modeOf(QFileInfo(path).absolutePath()), 0700);
    // Set in round 3 after the file had been removed, and still there after round 4 rewrote the
    // file.
    QCOMPARE(readRaw(app(), "Conf/afterRemoval"), QVariant("true"));
}

void tst_SecureQSettings::encipheredValueIsRead()
{
    auto keychain = std::make_shared<FakeSettingsKeychain>();
    const QByteArray key = CryptoUtils::generateRandomBytes(32);
    const QByteArray iv = CryptoUtils::generateRandomBytes(32);
    keychain->setEntry("settingsKeyTag", key);
    keychain->setEntry("settingsIvTag", iv);
    // A map with a text and a number, which shows that types inside an enciphered value survive.
    const QVariantMap favourite{ { "country", "NL" }, { "count", 2 } };
    writeRaw(app(),
             { { "Conf/favoriteLocations", enciphered(favourite, key, iv) },
               { "Conf/other", enciphered(QStringLiteral("plain text"), key, iv) } });

    // The store shares this keychain object with the test, so the counters below show what the
    // store did with it.
    auto store = open(keychain);
    QCOMPARE(store->value("Conf/favoriteLocations"), QVariant(favourite));
    QCOMPARE(store->value("Conf/other"), QVariant("plain text"));
    QCOMPARE(keychain->lastService(), QStringLiteral("VadevodIVE-Keychain"));
    // The key and vector are fetched once and then kept in memory, also
    // across clearSettings, which leaves the keychain alone.
    QCOMPARE(keychain->reads(), 2);
    store->clearSettings();
    writeRaw(app(), { { "Conf/later", enciphered(42, key, iv) } });
    // This key was not read before, so it comes from the file just written, and it is deciphered
    // with the keys still in memory: the count of reads stays at 2.
    QCOMPARE(store->value("Conf/later"), QVariant(42));
    QCOMPARE(keychain->reads(), 2);
    // Keys that exist are used as they are and never written back.
    QCOMPARE(keychain->writes(), 0);
    QCOMPARE(keychain->entry("settingsKeyTag"), key);
}

void tst_SecureQSettings::encipheredValueWithEmptyKeychainMakesKeys()
{
    auto keychain = std::make_shared<FakeSettingsKeychain>();
    // The marker alone decides that a value is enciphered. A plain text that happens to start with
    // it goes through the keychain and the decryption as well.
    writeRaw(app(), { { "Conf/looksEnciphered", QByteArray("EncData but really plain bytes!!") } });
    auto store = open(keychain);

    // Announced twice because two entries are missing, the key and the vector.
    QTest::ignoreMessage(QtCriticalMsg, "SecureQSettings::getSecTag Error: \"Entry not found\"");
    QTest::ignoreMessage(QtCriticalMsg, "SecureQSettings::getSecTag Error: \"Entry not found\"");
    QTest::ignoreMessage(QtCriticalMsg,
                         QRegularExpression("^CryptoUtils::decryptAes256Cbc EVP_DecryptFinal_ex"));
    QTest::ignoreMessage(QtCriticalMsg, "error when decrypting the settings value");
    QTest::ignoreMessage(QtWarningMsg, "SecureQSettings::value settings decryption failed");
    // A value that cannot be deciphered gives an invalid variant and not the default of the
    // caller, since the key does exist in the file.
    QVERIFY(!store->value("Conf/looksEnciphered", "default").isValid());
    // A missing entry, as opposed to a failing keychain, makes the store create new keys and save
    // both, which are the two writes counted below.
    QCOMPARE(keychain->entry("settingsKeyTag").size(), 32);
    QCOMPARE(keychain->entry("settingsIvTag").size(), 32);
    QVERIFY(keychain->entry("settingsKeyTag") != keychain->entry("settingsIvTag"));
    QCOMPARE(keychain->writes(), 2);

    // The failed value is cached: no second round through the keychain.
    const int reads = keychain->reads();
    QVERIFY(!store->value("Conf/looksEnciphered").isValid());
    QCOMPARE(keychain->reads(), reads);
}

void tst_SecureQSettings::keychainErrorMakesNoNewKey()
{
    auto keychain = std::make_shared<FakeSettingsKeychain>();
    const QByteArray key(32, 'k');
    const QByteArray iv(32, 'v');
    writeRaw(app(), { { "Conf/favoriteLocations", enciphered(QStringLiteral("NL"), key, iv) } });
    // The keychain answers with an error here. That must be told apart from "not found", which
    // would allow new keys to be made.
    keychain->setMode(FakeSettingsKeychain::Mode::Fail);
    auto store = open(keychain);

    QTest::ignoreMessage(QtCriticalMsg,
                         "SecureQSettings::getSecTag Error: \"fake keychain failure\"");
    QTest::ignoreMessage(QtCriticalMsg,
                         "SecureQSettings::value Decryption requested, but key is empty");
    // Without a key the result is invalid, but unlike a failed decryption it is not remembered,
    // which the last step of this test depends on.
    QVERIFY(!store->value("Conf/favoriteLocations").isValid());
    // A keychain that failed may still hold the real key: it is never replaced.
    QCOMPARE(keychain->writes(), 0);

    // Nothing was cached, so the value reads once the keychain answers.
    keychain->setMode(FakeSettingsKeychain::Mode::Answer);
    keychain->setEntry("settingsKeyTag", key);
    keychain->setEntry("settingsIvTag", iv);
    QCOMPARE(store->value("Conf/favoriteLocations"), QVariant("NL"));
}

void tst_SecureQSettings::hungKeychainWaitIsBounded()
{
    auto keychain = std::make_shared<FakeSettingsKeychain>();
    // The keychain accepts the request and does not answer, so the limit set below is the only
    // thing that ends the wait.
    keychain->setMode(FakeSettingsKeychain::Mode::Hang);
    writeRaw(app(), { { "Conf/plain", QByteArray("EncData happens to start this value") } });
    auto store = open(keychain);
    store->setKeychainWaits(100, 100);

    QTest::ignoreMessage(QtCriticalMsg,
                         QRegularExpression("^SecureQSettings::getSecTag Error: no answer from "
                                            "the keychain within 100 ms"));
    QTest::ignoreMessage(QtCriticalMsg,
                         "SecureQSettings::value Decryption requested, but key is empty");
    QVERIFY(!store->value("Conf/plain").isValid());
    QCOMPARE(keychain->writes(), 0);

    // A keychain that is merely slow is waited for.
    keychain->setEntry("settingsKeyTag", QByteArray(32, 'k'));
    keychain->setEntry("settingsIvTag", QByteArray(32, 'v'));
    writeRaw(app(),
             { { "Conf/real",
                 enciphered(QStringLiteral("value"), QByteArray(32, 'k'), QByteArray(32, 'v')) } });
    // The answer now comes with a delay far below the 5000 ms allowed, so the value has to be read
    // properly instead of being given up.
    keychain->setMode(FakeSettingsKeychain::Mode::Slow, 20);
    // A second store is opened with the long wait. The value is enciphered with the same two
    // entries that were just put in the keychain.
    auto second = open(keychain);
    second->setKeychainWaits(5000, 1000);
    QCOMPARE(second->value("Conf/real"), QVariant("value"));
}

void tst_SecureQSettings::keychainWaitDoesNotHoldTheStore()
{
    auto keychain = std::make_shared<FakeSettingsKeychain>();
    keychain->setMode(FakeSettingsKeychain::Mode::Hang);
    writeRaw(app(), { { "Conf/plain", QByteArray("EncData happens to start this value") } });
    auto store = open(keychain);
    // The wait is set to two minutes so that it cannot run out during the test and release the
    // store by itself.
    store->setKeychainWaits(120000, 1000);

    // Starts as a valid text, so the check for an invalid value at the end also proves that the
    // reader came back and assigned its result.
    QVariant waited = QStringLiteral("not yet");
    std::unique_ptr<QThread> reader(QThread::create([&] { waited = store->value("Conf/plain"); }));
    reader->start();
    // Waits until the reader has reached the keychain. Without this the second thread might be
    // done before there was any wait to disturb it.
    QVERIFY(keychain->started.tryAcquire(1, 10000));

    // While the reader waits on the keychain, another thread uses the store.
    std::unique_ptr<QThread> user(QThread::create([&] {
        store->setValue("Conf/other", 1);
        (void)store->value("Conf/other");
        (void)store->restoreAppConfig(R"({"Conf/restored": 1})");
        store->remove("Conf/other");
    }));
    user->start();
    // This limit of 60 seconds is shorter than the keychain wait of 120 seconds. A store that
    // stays locked therefore fails here and is not saved by the reader timing out.
    QVERIFY2(user->wait(60000), "the store stayed locked during a keychain wait");
    // The reader is still waiting, so the four calls of the other thread did take place during the
    // keychain wait.
    QVERIFY(reader->isRunning());

    QTest::ignoreMessage(QtCriticalMsg,
                         "SecureQSettings::getSecTag Error: \"fake keychain failure\"");
    QTest::ignoreMessage(QtCriticalMsg,
                         "SecureQSettings::value Decryption requested, but key is empty");
    // Ends the hanging request with an error, which lets the reader return. The messages are
    // announced before this because they may come at once.
    keychain->failHungJobs();
    // After this wait the variable written by the reader thread can be read here without a race.
    QVERIFY(reader->wait(60000));
    QVERIFY(!waited.isValid());
    QCOMPARE(store->value("Conf/restored").toInt(), 1);
    QVERIFY(!store->value("Conf/other").isValid());
}

void tst_SecureQSettings::backupDeciphersWithKeysFetchedOutsideTheLock()
{
    auto keychain = std::make_shared<FakeSettingsKeychain>();
    const QByteArray key = CryptoUtils::generateRandomBytes(32);
    const QByteArray iv = CryptoUtils::generateRandomBytes(32);
    keychain->setEntry("settingsKeyTag", key);
    keychain->setEntry("settingsIvTag", iv);
    // The slow answer makes sure that the backup really has to wait for its keys.
    keychain->setMode(FakeSettingsKeychain::Mode::Slow, 10);
    writeRaw(app(),
             { { "Servers/serversList", enciphered(QByteArray("[1,2]"), key, iv) },
               { "Conf/a", "b" } });
    auto store = open(keychain);
    const QJsonObject backup = QJsonDocument::fromJson(store->backupAppConfig()).object();
    // The backup holds the deciphered bytes as a string, without the marker and without being
    // parsed as JSON.
    QCOMPARE(backup.value("Servers/serversList").toString(), QStringLiteral("[1,2]"));
    QCOMPARE(backup.value("Conf/a").toString(), QStringLiteral("b"));
}

void tst_SecureQSettings::realKeychainWithoutSessionBusDoesNotHang()
{
    writeRaw(app(), { { "Conf/plain", QByteArray("EncData happens to start this value") } });
    // The store as the program makes it: qtkeychain behind the seam.
    SecureQSettings store(org, app(), nullptr, true);
    // Limits the wait to 3 seconds should the real keychain not answer. The bus address set in
    // initTestCase leads nowhere, so no key can arrive.
    store.setKeychainWaits(3000, 1000);
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("^SecureQSettings::getSecTag Error:"));
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("^SecureQSettings::value Decryption"));
    QVERIFY(!store.value("Conf/plain").isValid());
    // The failed value must not harm the rest of the store: another key still gives its default.
    QCOMPARE(store.value("Conf/other", 3), QVariant(3));
}

// Runs two threads on one store. Each thread keeps its own record of what it set last and compares
// every read of its keys with it.
void tst_SecureQSettings::twoThreadsSeeTheLastValueSet()
{
    auto store = open();
    constexpr int operations = 10000;
    QAtomicInt failures = 0;
    QStringList firstFailure;
    QMutex failureMutex;

    auto worker = [&](int id) {
        // The seed is fixed for each thread, so the sequence of operations repeats from run to
        // run, though the interleaving of the threads does not.
        std::mt19937 random(20261213u + id);
        QHash<QString, QVariant> expected;
        auto fail = [&](const QString &what) {
            // fetchAndAdd returns the count before the addition, so 0 marks the first failure, and
            // just that one is described. The threads record failures; the check itself is made on
            // the main thread.
            if (failures.fetchAndAddRelaxed(1) == 0) {
                QMutexLocker locker(&failureMutex);
                firstFailure << what;
            }
        };
        for (int i = 0; i < operations; ++i) {
            // The thread number is part of the key, so no other thread changes it and the local
            // record is exact. With 13 keys for 10000 operations, each key is set, removed and
            // read many times.
            const QString key = QStringLiteral("Conf/t%1/k%2").arg(id).arg(random() % 13);
            switch (random() % 6) {
            case 0:
            case 1:
                expected.insert(key, i);
                store->setValue(key, i);
                break;
            case 2:
                expected.remove(key);
                store->remove(key);
                break;
            // Both threads write this key and none removes it, so a read may show the value of
            // either. What it must contain is the colon that every value written here has.
            case 3: {
                const QString shared = QStringLiteral("Servers/shared");
                store->setValue(shared, QStringLiteral("%1:%2").arg(id).arg(i));
                const QString seen = store->value(shared).toString();
                if (!seen.contains(QLatin1Char(':')))
                    fail(QStringLiteral("shared key read %1").arg(seen));
                break;
            }
            // Covers the cases 4 and 5, a third of the operations. "absent" stands for a missing
            // key on both sides, so a removed key that reappears is caught as well.
            default: {
                const QVariant seen = store->value(key, QStringLiteral("absent"));
                const QVariant want = expected.value(key, QStringLiteral("absent"));
                if (seen != want)
                    fail(QStringLiteral("%1: saw %2, last set %3")
                                 .arg(key, seen.toString(), want.toString()));
            }
            }
        }
    };

    std::unique_ptr<QThread> a(QThread::create(worker, 1));
    std::unique_ptr<QThread> b(QThread::create(worker, 2));
    a->start();
    b->start();
    // Both threads must have ended before their shared results are examined.
    QVERIFY(a->wait(120000));
    QVERIFY(b->wait(120000));
    QVERIFY2(failures.loadRelaxed() == 0, qPrintable(firstFailure.join(", ")));
}

void tst_SecureQSettings::restoreSkipsKeysTheFileWouldStoreElsewhere_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("warning");

    // These are parts of the two warnings, and the test searches the messages for them. A changed
    // wording in the store has to be changed here too.
    const QString form = QStringLiteral("not in its plain form");
    const QString letterCase = QStringLiteral("differs from an excluded key only in letter case");
    // QSettings folds these onto the key without the extra slashes.
    QTest::newRow("doubled slash") << "Conf//devGatewayEndpoint" << form;
    QTest::newRow("many slashes") << "Conf///installationUuid" << form;
    QTest::newRow("trailing slash") << "Conf/devGatewayEndpoint/" << form;
    // Folded, this becomes Conf/devGatewayPublicKey. A check of the literal text alone would miss
    // the excluded key that the file would store.
    QTest::newRow("leading slash") << "/Conf/devGatewayPublicKey" << form;
    QTest::newRow("slash inside an excluded group") << "Conf/proxyUrls//cgw_state" << form;
    // This key belongs to an allowed group and is not excluded, but its folded form would
    // overwrite the server list under a name the backup did not state.
    QTest::newRow("not excluded, still folded") << "Servers//serversList" << form;
    // Different keys for this file, but nothing a backup of ours holds.
    QTest::newRow("excluded key in capitals") << "Conf/DEVGATEWAYENDPOINT" << letterCase;
    QTest::newRow("excluded group in other case") << "Conf/ProxyUrls/cgw_state" << letterCase;
    // Even with the group name in lower case the warning is about the excluded key, and not the
    // one about a key outside the backup groups.
    QTest::newRow("all lower case") << "conf/devgatewayendpoint" << letterCase;
}

void tst_SecureQSettings::restoreSkipsKeysTheFileWouldStoreElsewhere()
{
    QFETCH(QString, key);
    QFETCH(QString, warning);

    // Holds a value for each key the rows aim at, so a restored key that slips through changes a
    // "mine" or adds an entry.
    const QVariantMap before{ { "Conf/devGatewayEndpoint", "https://mine.example" },
                              { "Conf/devGatewayPublicKey", "mine" },
                              { "Conf/installationUuid", "mine" },
                              { "Conf/proxyUrls/cgw_state", "mine" },
                              { "Servers/serversList", "mine" } };
    writeRaw(app(), before);
    QJsonObject backup{ { "Conf/autoConnect", true } };
    backup.insert(key, QStringLiteral("https://theirs.example"));
    {
        // Declared before the store and therefore destroyed after it, so messages from the end of
        // the store are caught too.
        MessageCatcher messages;
        auto store = open();
        QVERIFY(store->restoreAppConfig(QJsonDocument(backup).toJson()));
        QCOMPARE(store->value("Conf/autoConnect"), QVariant(true));
        // Exactly one warning gives this reason, and exactly one names the key as it was spelled
        // in the backup.
        QCOMPARE(messages.countContaining(QtWarningMsg, warning), 1);
        QCOMPARE(messages.countContaining(QtWarningMsg, key), 1);
    }
    forgetParsedCopy(app());
    QSettings raw(org, app());
    QVariantMap after;
    const QStringList keys = raw.allKeys();
    // The whole file is compared, so a key stored under any other spelling would be noticed as an
    // extra entry.
    for (const QString &k : keys)
        after.insert(k, raw.value(k));
    QVariantMap expected = before;
    // The single difference allowed is the ordinary key, which reads as the text "true" because it
    // now comes from the file.
    expected.insert("Conf/autoConnect", "true");
    QCOMPARE(after, expected);
}

void tst_SecureQSettings::excludedKeysMatchAsTheFileHoldsThem_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("excluded");

    QTest::newRow("exact") << "Conf/devGatewayEndpoint" << true;
    QTest::newRow("doubled slash") << "Conf//devGatewayEndpoint" << true;
    QTest::newRow("leading and trailing slash") << "/Conf/installationUuid/" << true;
    // The exclusion ignores letter case and extra slashes, which makes it broader than the plain
    // prefix of the list.
    QTest::newRow("other case") << "CONF/PROXYURLS/x" << true;
    QTest::newRow("below an excluded group") << "Conf/proxyUrls/a//b" << true;
    QTest::newRow("ordinary key") << "Conf/autoConnect" << false;
    QTest::newRow("ordinary key, doubled slash") << "Conf//autoConnect" << false;
    // The exclusion covers what lies below the group, so the bare name without anything after it
    // is not matched.
    QTest::newRow("group name alone") << "Conf/proxyUrls" << false;
}

void tst_SecureQSettings::excludedKeysMatchAsTheFileHoldsThem()
{
    QFETCH(QString, key);
    QFETCH(bool, excluded);
    auto store = open();
    QCOMPARE(store->isExcludedFromBackup(key), excluded);
}

void tst_SecureQSettings::noWriteThroughALink_data()
{
    QTest::addColumn<QString>("when");

    QTest::newRow("link before opening") << "before";
    QTest::newRow("link to nothing") << "dangling";
    QTest::newRow("link swapped in after a written change") << "afterWrite";
    // The change waits in memory for the next event-loop run, which QSettings
    // would spend writing it through the link.
    QTest::newRow("link swapped in before the change is written") << "beforeSync";
}

void tst_SecureQSettings::noWriteThroughALink()
{
    QFETCH(QString, when);

    QTemporaryDir elsewhere;
    QVERIFY(elsewhere.isValid());
    const QString target = elsewhere.filePath("target");
    const QByteArray targetText = "[Conf]\nsomeone=else's file\n";
    // The dangling row leaves the target out, so that creating it by writing through the link
    // would be noticed.
    if (when != "dangling") {
        QFile file(target);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(targetText);
        file.close();
        // The target gets mode 0644 on purpose. The store tightens the mode of its own file, and
        // doing so through the link would change this one.
        QVERIFY(QFile::setPermissions(target,
                                      QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                              QFileDevice::ReadGroup | QFileDevice::ReadOther));
    }
    // Starts from a free path, as an earlier run may have left a file or a link there.
    const QString path = QSettings(org, app()).fileName();
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    QFile::remove(path);
    // Swaps whatever is at the path for a link to the target, also while a store is open on it.
    auto makeLink = [&] {
        QFile::remove(path);
        return QFile::link(target, path);
    };
    if (when == "before" || when == "dangling")
        QVERIFY(makeLink());
    else
        writeRaw(app(), { { "Conf/kept", "yes" } });

    MessageCatcher messages;
    auto store = open();
    if (when == "afterWrite") {
        store->setValue("Conf/first", "written");
        // Written by the next event-loop run (another settings object on the
        // same path would see the change before that, so the file is read).
        QTRY_VERIFY(fileText(path).contains("first=written"));
        QVERIFY(makeLink());
    } else if (when == "beforeSync") {
        // Leaves this change waiting in memory, because the event loop does not run before the
        // link is put in place.
        store->setValue("Conf/first", "pending");
        QVERIFY(makeLink());
    }
    // Counts the refusals logged so far, so that the check below measures only what the following
    // calls add.
    const int refusedBefore = messages.countContaining(QtCriticalMsg, "symbolic link");

    store->setValue("Servers/serversList", QByteArray("secret server list"));
    // A refused value is not kept in the cache either: the store must not claim to hold something
    // that it will not write.
    QVERIFY(!store->value("Servers/serversList").isValid());
    store->remove("Conf/kept");
    store->clearSettings();
    // The restore reports the refusal to its caller. With the set, the removal and the clearing
    // above it makes the four refused changes that the count below expects.
    QVERIFY(!store->restoreAppConfig(R"({"Conf/restored": "secret"})"));
    QCoreApplication::processEvents();
    // The event loop and the end of the store are both moments at which changes are written, so
    // each gets its turn before the target is examined.
    store.reset();
    QCoreApplication::processEvents();

    // Each refused write was logged; the link and its target are as they were.
    QVERIFY2(messages.countContaining(QtCriticalMsg, "refusing to write through a symbolic link") >=
                     refusedBefore + 4,
             qPrintable(messages.dump()));
    QVERIFY(QFileInfo(path).isSymLink());
    QCOMPARE(QFileInfo(path).symLinkTarget(), target);
    if (when == "dangling") {
        QVERIFY(!QFileInfo::exists(target));
        // The listing includes hidden files, so a lock or temporary file made next to the target
        // would be found as well.
        QCOMPARE(QDir(elsewhere.path())
                         .entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden),
                 QStringList());
    } else {
        QFile file(target);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), targetText);
        QCOMPARE(modeOf(target), 0644);
        QCOMPARE(QDir(elsewhere.path())
                         .entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden),
                 QStringList{ "target" });
    }

    // Once the link is gone the store writes again, into a private file.
    QFile::remove(path);
    {
        auto again = open();
        again->setValue("Conf/after", "written");
    }
    // A new store has replaced the missing path with a regular file of its own, and the refusals
    // before did not make it give up for good.
    QVERIFY(!QFileInfo(path).isSymLink());
    QCOMPARE(modeOf(path), 0600);
    QCOMPARE(readRaw(app(), "Conf/after"), QVariant("written"));
}

void tst_SecureQSettings::foldersAreMadePrivateWhateverTheUmask()
{
    // As in the test above, no permission bits are masked out, so each folder on the way must be
    // made private by the store itself.
    const mode_t oldMask = ::umask(0);
    const auto restoreMask = qScopeGuard([oldMask] { ::umask(oldMask); });

    // Three folders that do not exist yet, one inside the other.
    const QString nestedOrg = QStringLiteral("StoreTests-nested/one/two");
    const QString path = QSettings(nestedOrg, app()).fileName();
    // Cuts the last two parts from the folder path: ".../StoreTests-nested/one/two" becomes
    // ".../StoreTests-nested".
    const QString top = QFileInfo(path).absolutePath().section(u'/', 0, -3);
    // Must come before the removal below, which deletes this folder with everything in it. A wrong
    // path would stop the test here.
    QVERIFY(top.endsWith("/StoreTests-nested"));
    QVERIFY(QDir(top).removeRecursively()); // left by an earlier run in the same home
    const QStringList folders{ top, top + "/one", top + "/one/two" };

    // The lambda sees this by reference. As long as it is false, a missing file is accepted, but
    // one that exists with a wrong mode is not.
    bool fileExpected = false;
    // The first path whose mode is wrong, with its mode, or nothing.
    auto wrongModes = [&] {
        // Collects each wrong path with its mode in octal. A missing folder has mode -1 and is
        // therefore listed as wrong too.
        QStringList wrong;
        for (const QString &folder : folders) {
            if (modeOf(folder) != 0700)
                wrong << QStringLiteral("%1 %2").arg(folder).arg(modeOf(folder), 0, 8);
        }
        // The file itself is made by the first write-out.
        if (modeOf(path) != 0600 && !(modeOf(path) == -1 && !fileExpected))
            wrong << QStringLiteral("%1 %2").arg(path).arg(modeOf(path), 0, 8);
        return wrong.join(", ");
    };
    {
        SecureQSettings store(nestedOrg, app(), nullptr, true);
        store.setKeychain(std::make_shared<FakeSettingsKeychain>());
        QVERIFY2(wrongModes().isEmpty(), qPrintable(wrongModes()));
        store.setValue("Conf/a", 1);
        QCoreApplication::processEvents();
        // From the first write-out on, a missing file counts as an error as well.
        fileExpected = true;
        QVERIFY2(wrongModes().isEmpty(), qPrintable(wrongModes()));

        // Removed under a running program: made again, as privately, on the next write.
        QVERIFY(QDir(top).removeRecursively());
        // The next change has to find out that the folders are gone and make all three again, with
        // private modes, before the file can be written.
        store.setValue("Conf/b", 2);
        QCoreApplication::processEvents();
        QVERIFY2(wrongModes().isEmpty(), qPrintable(wrongModes()));
    }
    QVERIFY2(wrongModes().isEmpty(), qPrintable(wrongModes()));
    // The value set after the removal has reached the new file.
    QVERIFY(fileText(path).contains("b=2"));
}

void tst_SecureQSettings::largeFileIsWrittenInTheBackground_data()
{
    QTest::addColumn<bool>("eventLoopRuns"); // before the store ends
    QTest::newRow("written out, then quit") << true;
    QTest::newRow("quit at once") << false;
}

// A large file is written on the store's writer thread, its changes coalesced;
// a change made right before the program ends is still in the file, and the
// next run reads it.
void tst_SecureQSettings::largeFileIsWrittenInTheBackground()
{
    QFETCH(bool, eventLoopRuns);
    QString path;
    {
        auto store = open();
        path = store->fileName();
        store->setValue("Servers/serversList",
                        QByteArray(SecureQSettings::backgroundWriteSize + 1000, 'x'));
        QCoreApplication::processEvents();
        // Waits until the large file exists, so that the following changes are made to a file that
        // is already above the limit.
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(path).size() > SecureQSettings::backgroundWriteSize,
                                 30000);

        // With the event loop running, write-outs can start while further changes arrive. Without
        // it the 20 changes and the last one stay in memory until the store ends.
        for (int round = 1; round <= 20; ++round) {
            store->setValue("Conf/round", round);
            if (eventLoopRuns)
                QCoreApplication::processEvents();
        }
        store->setValue("Conf/last", "kept");
        if (eventLoopRuns) {
            QCoreApplication::processEvents();
            QTRY_VERIFY_WITH_TIMEOUT(fileText(path).contains("last=kept"), 30000);
        }
        // The store ends here, a write-out perhaps still on its way.
    }
    // Read directly after the block, without waiting. The end of the store must have finished its
    // writer thread, or one of these texts would be missing.
    QVERIFY(fileText(path).contains("round=20"));
    QVERIFY(fileText(path).contains("last=kept"));
    forgetParsedCopy(app());
    auto next = open();
    QCOMPARE(next->value("Conf/last").toString(), QStringLiteral("kept"));
    QCOMPARE(next->value("Conf/round").toInt(), 20);
    // The large value was not changed during the rounds and must have come through all the
    // rewrites in full length.
    QCOMPARE(next->value("Servers/serversList").toByteArray().size(),
             SecureQSettings::backgroundWriteSize + 1000);
}

void tst_SecureQSettings::mapEditTakenByTheWriterYieldsToLaterChanges_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QVariant>("expected"); // invalid: no such key
    QTest::newRow("key removed") << "remove" << QVariant();
    QTest::newRow("settings cleared") << "clear" << QVariant();
    QTest::newRow("text stored") << "text" << QVariant(QStringLiteral("text"));
    QTest::newRow("another map stored")
            << "map" << QVariant(QVariantMap{ { QStringLiteral("other"), 2 } });
}

// The writer thread replays a map edit on its own copy without the store's
// lock; a change the caller makes meanwhile must win, in the store and in the
// file.
void tst_SecureQSettings::mapEditTakenByTheWriterYieldsToLaterChanges()
{
    QFETCH(QString, action);
    QFETCH(QVariant, expected);
    const QString key = QStringLiteral("Conf/list");
    QString path;
    {
        auto store = open();
        path = store->fileName();
        // Makes the file large enough for the writer thread. The flush finishes this write, so the
        // edit below is handled in a write-out of its own.
        store->setValue("Servers/serversList",
                        QByteArray(SecureQSettings::backgroundWriteSize + 1000, 'x'));
        store->flush();

        // The edit holds the writer thread while the caller changes the key.
        QSemaphore replaying;
        QSemaphore goOn;
        QThread *const caller = QThread::currentThread();
        QCOMPARE(store->editMap(key,
                                [caller, &replaying, &goOn](QVariantMap &map) {
                                    // The function runs at once on the calling thread and again on
                                    // the writer thread with its own copy of the map, so an edit
                                    // must give the same result when repeated.
                                    map.insert(QStringLiteral("edited"), 1);
                                    // Blocks just the writer. Waiting on the calling thread too
                                    // would stop the test, because that thread is the one that
                                    // releases goOn.
                                    if (QThread::currentThread() != caller) {
                                        replaying.release();
                                        goOn.acquire();
                                    }
                                    return true;
                                }),
                 corvane::SettingChange::Stored);
        // Starts the write-out, which hands the edit to the writer thread.
        QCoreApplication::processEvents();
        QVERIFY(replaying.tryAcquire(1, 30000));

        // The writer stands in the middle of the edit now. These calls must return without waiting
        // for it, and their outcome must replace that of the edit.
        if (action == QLatin1String("remove"))
            store->remove(key);
        else if (action == QLatin1String("clear"))
            store->clearSettings();
        else if (action == QLatin1String("text"))
            store->setValue(key, QStringLiteral("text"));
        else
            store->setValue(key, QVariantMap{ { QStringLiteral("other"), 2 } });
        // Comes before the flush: a flush that waits for the writer could not return while the
        // writer is held. The semaphores are declared after the store and end before it, so the
        // edit has to be over by the end of the block.
        goOn.release();
        store->flush();
        QCOMPARE(store->value(key), expected);
    }
    forgetParsedCopy(app());
    auto next = open();
    // The store has ended and its file is read afresh, which shows that the replayed edit did not
    // reach the file after the later change.
    QCOMPARE(next->value(key), expected);
}

void tst_SecureQSettings::madeTextIsMadeOnceWhereItIsNeeded_data()
{
    QTest::addColumn<bool>("large"); // written on the writer thread
    QTest::addColumn<bool>("readFirst"); // read before the write-out
    QTest::addColumn<bool>("onCaller"); // where the text is made
    // The last column follows from the first two: the writer makes the text only for a large file
    // that nobody has read before.
    QTest::newRow("large file") << true << false << false;
    QTest::newRow("large file, read before the write-out") << true << true << true;
    QTest::newRow("small file") << false << false << true;
}

// A text stored to be made is made once: by the writer thread for a large
// file, so the caller's thread never joins it; by a reader that comes first;
// on the caller's thread for a small file, written there. It reads and is
// stored as the same text set whole would be.
void tst_SecureQSettings::madeTextIsMadeOnceWhereItIsNeeded()
{
    QFETCH(bool, large);
    QFETCH(bool, readFirst);
    QFETCH(bool, onCaller);
    const QString key = QStringLiteral("Servers/serversList");
    // Ends with a newline and quotes, characters that have to be escaped, so the made text is
    // shown to go through the same writing as a text set directly.
    const QByteArray text =
            QByteArray(large ? SecureQSettings::backgroundWriteSize + 1000 : 100, 'x') +
            "\n\"text\"";
    QThread *const caller = QThread::currentThread();
    QMutex lock;
    QList<QThread *> makers;
    QString path;
    {
        auto store = open();
        path = store->fileName();
        store->setValue(key, QByteArray("old"));
        store->flush();
        // The size is given beforehand because the text does not exist yet. The function notes the
        // thread it runs on, under a lock since that may be the writer thread.
        store->setMadeText(key, text.size(), [text, &lock, &makers] {
            QMutexLocker locker(&lock);
            makers.append(QThread::currentThread());
            return text;
        });
        if (readFirst)
            QCOMPARE(store->value(key).toByteArray(), text);
        QCoreApplication::processEvents();
        // With the escapes and the key around it, the file is longer than the text once it is
        // written. Waiting for that, instead of calling flush at once, leaves the work to the
        // writer thread.
        if (large)
            QTRY_VERIFY_WITH_TIMEOUT(fileText(path).size() > text.size(), 30000);
        store->flush();
        QCOMPARE(store->value(key).toByteArray(), text);
    }
    {
        QMutexLocker locker(&lock);
        // One entry after a write-out, a flush and a read means that the result was kept and not
        // made again for each of them.
        QCOMPARE(makers.size(), 1);
        QCOMPARE(makers.first() == caller, onCaller);
    }
    QCOMPARE(readRaw(app(), key).toByteArray(), text);
    forgetParsedCopy(app());
    auto next = open();
    QCOMPARE(next->value(key).toByteArray(), text);
}

void tst_SecureQSettings::madeTextTakenByTheWriterYieldsToLaterChanges_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QVariant>("expected"); // invalid: no such key
    QTest::newRow("key removed") << "remove" << QVariant();
    // Removes the group above the key, so a pending text must also be found through its group
    // name.
    QTest::newRow("group removed") << "remove group" << QVariant();
    QTest::newRow("settings cleared") << "clear" << QVariant();
    QTest::newRow("value stored") << "value" << QVariant(QByteArray("set"));
    QTest::newRow("made anew") << "made" << QVariant(QByteArray("made anew"));
}

// The writer thread makes the text without the store's lock; a change the
// caller makes meanwhile wins, in the store and in the file.
void tst_SecureQSettings::madeTextTakenByTheWriterYieldsToLaterChanges()
{
    QFETCH(QString, action);
    QFETCH(QVariant, expected);
    const QString key = QStringLiteral("Servers/list");
    {
        auto store = open();
        // The size of the whole file counts: this other key makes it large, so even a text of
        // about 10 bytes is made on the writer thread.
        store->setValue("Conf/large", QByteArray(SecureQSettings::backgroundWriteSize + 1000, 'x'));
        store->flush();

        QSemaphore making;
        QSemaphore goOn;
        // The function does not check its thread, so it would block the test if the caller ran it.
        // The calls below must replace or drop the text without making it.
        store->setMadeText(key, 10, [&making, &goOn] {
            making.release();
            goOn.acquire();
            return QByteArray("first");
        });
        QCoreApplication::processEvents();
        // From here on the writer is inside the function, and the text "first" is not available
        // yet.
        QVERIFY(making.tryAcquire(1, 30000));

        if (action == QLatin1String("remove"))
            store->remove(key);
        else if (action == QLatin1String("remove group"))
            store->remove(QStringLiteral("Servers"));
        else if (action == QLatin1String("clear"))
            store->clearSettings();
        else if (action == QLatin1String("value"))
            store->setValue(key, QByteArray("set"));
        else
            store->setMadeText(key, 10, [] { return QByteArray("made anew"); });
        // Read while the writer is still held, so the answer must come from the later change and
        // not from waiting for the old text.
        QCOMPARE(store->value(key), expected);
        goOn.release();
        store->flush();
        // The old text has been delivered by now. It must have been dropped, and the answer has to
        // be the same as before.
        QCOMPARE(store->value(key), expected);
    }
    forgetParsedCopy(app());
    auto next = open();
    QCOMPARE(next->value(key), expected);
}

void tst_SecureQSettings::ownWriteIsNotReadBackAnotherProgramsIs_data()
{
    QTest::addColumn<bool>("large"); // written on the writer thread
    QTest::addColumn<QString>("otherWrite"); // another program's, around the store's own
    QTest::addColumn<QString>("expected");
    // Gives six rows, each of the three kinds of foreign write once for a small and once for a
    // large file. The size is part of the row name and so of the file name.
    for (const bool large : { false, true }) {
        const char *size = large ? "large file" : "small file";
        QTest::addRow("%s, own write only", size) << large << "none"
                                                  << "original";
        QTest::addRow("%s, another program writes before", size) << large << "before"
                                                                 << "changed!";
        QTest::addRow("%s, another program writes after", size) << large << "after"
                                                                << "changed!";
    }
}

// After its own write-out the store knows the file it wrote: a key it never
// read is answered from what it read at open, not by reading the whole file
// again (the file is changed behind it without a trace, which only a new read
// would see). A file another program wrote, before or after, is still read.
void tst_SecureQSettings::ownWriteIsNotReadBackAnotherProgramsIs()
{
    QFETCH(bool, large);
    QFETCH(QString, otherWrite);
    QFETCH(QString, expected);
    // "original", "changed!" and "tampered" have the same length, so the size of the file does not
    // give a change away. changeUnnoticeably depends on that.
    QVariantMap initial{ { "Conf/a", "a" }, { "Conf/b", "original" } };
    if (large)
        initial.insert("Servers/serversList",
                       QByteArray(SecureQSettings::backgroundWriteSize + 1000, 'x'));
    writeRaw(app(), initial);
    // Conf/b is not read until the end. Reading it earlier would put it in the cache, and the
    // cache would then answer whatever happened to the file.
    auto store = open();
    const QString path = store->fileName();

    // This write falls between the opening of the store and its own write-out, which must keep the
    // foreign value of Conf/b while adding Conf/a.
    if (otherWrite == QLatin1String("before"))
        writeRaw(app(), { { "Conf/b", "changed!" } });
    store->setValue("Conf/a", "mine");
    // The write-out takes the road the file's size picks.
    QCoreApplication::processEvents();
    store->flush();
    // Makes sure that the write of the store is finished. Otherwise a foreign write in the next
    // step could come before it instead of after.
    QVERIFY(fileText(path).contains("a=mine"));

    if (otherWrite == QLatin1String("after"))
        writeRaw(app(), { { "Conf/b", "changed!" } });
    else if (otherWrite == QLatin1String("none"))
        QVERIFY(changeUnnoticeably(path, "b=original", "b=tampered"));

    // In the row without a foreign write, "tampered" would mean that the store had read its own
    // file again. In the other rows, "original" would mean that it missed a change.
    QCOMPARE(store->value("Conf/b").toString(), expected);
    // The change of the store survives in all rows, also where the other program wrote the file
    // afterwards.
    QCOMPARE(store->value("Conf/a").toString(), QStringLiteral("mine"));
    if (large)
        QCOMPARE(store->value("Servers/serversList").toByteArray().size(),
                 SecureQSettings::backgroundWriteSize + 1000);
}

// Creates a QCoreApplication without a GUI, which the calls to processEvents need to deliver the
// write-outs waiting in the event loop.
QTEST_GUILESS_MAIN(tst_SecureQSettings)
#include "tst_secureqsettings.moc"
