#pragma once

#include "core/settingchange.h"
#include "core/settingsfilesnapshot.h"

#include <QByteArray>
#include <QHash>
#include <QJsonObject>
#include <QMutex>
#include <QObject>
#include <QRecursiveMutex>
#include <QSet>
#include <QSettings>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>
#include <mutex>
#include <optional>

class QThreadPool;
class SettingsKeychain;

// The one store of the client's persistent settings: the user's settings file
// behind a cache and a lock, with a JSON backup of the "Conf/" and "Servers/"
// keys and a cipher for a few keys whose key material lives in the system
// keychain. This build stores every value in plain; enciphered values found
// in the file are still read.
class SecureQSettings : public QObject
{
    Q_OBJECT

public:
    // The fourth argument has no effect; it is kept for the callers' sake.
    SecureQSettings(const QString &organization, const QString &application,
                    QObject *parent = nullptr, bool = true);
    ~SecureQSettings() override;

    // A damaged value (a typed value cut or overwritten, one that no longer
    // deciphers) reads as the default.
    QVariant value(const QString &key, const QVariant &defaultValue = QVariant()) const;

    // What the file holds under a key: nothing, a value, or one that does not
    // read as what was written (`value` is then what is left of it, the text
    // of a value cut short, for a reader that salvages; else none). Readers
    // of a list use it, so that damage is never taken for an empty list.
    enum class State { Absent, Value, Damaged };
    struct Read
    {
        State state = State::Absent;
        QVariant value;
    };
    Read read(const QString &key, const QVariant &defaultValue = QVariant()) const;
    // False when the change cannot be stored: the file's value under `key`
    // is damaged and no copy of it could be kept, or the file may not be
    // written. Nothing changes then.
    bool setValue(const QString &key, const QVariant &value);

    // Changes the map stored under `key` in place, for long lists that take
    // one entry at a time: the caller's thread pays for the one entry, never
    // for a copy of the map (the store holds the only reference to it), and
    // the map is turned into its stored form on the writer thread. `edit`
    // says whether it changed the map; it is kept and run again on the
    // writer's own copy, so it must depend on nothing but the map and what
    // it holds by value. The stored form stays the streamed map that
    // value() and earlier versions read. Unchanged when `edit` changed
    // nothing, Refused (nothing changed) when the store cannot keep it.
    using MapEdit = std::function<bool(QVariantMap &)>;
    corvane::SettingChange editMap(const QString &key, const MapEdit &edit);

    // Stores under `key` the text `make` returns, for long texts joined from
    // parts the caller keeps: the text is made where the file is written
    // (the writer thread, for a large file), or by the first reader of the
    // key before that, so the caller's thread only hands the parts over.
    // `make` must depend on nothing but what it holds by value, and is let go
    // once it has run; `size` is about the text's length (it picks the
    // thread). The value is stored as setValue() stores a byte array.
    using TextMaker = std::function<QByteArray()>;
    bool setMadeText(const QString &key, qint64 size, TextMaker make);
    void remove(const QString &key);
    // False, with nothing changed, when the file may not be written.
    bool clearSettings();

    QByteArray backupAppConfig() const;
    bool restoreAppConfig(const QByteArray &json);
    bool restoreAppConfig(const QJsonObject &backup);

    bool isExcludedFromBackup(const QString &key) const;
    bool encryptionRequired() const;

    // The settings file's path.
    QString fileName() const;

    // Copies the settings file aside, byte for byte, next to it and named
    // with the date, when it holds damage no copy holds yet: the store does
    // so by itself for a line or value it cannot read whole; a reader of a
    // stored value that is not of its form calls it with the key. Damage a
    // copy holds already (from this run or an earlier one) is neither copied
    // nor told again. Returns the copy's path (empty when none could be made;
    // the next call tries again).
    QString keepDamagedCopy(const QString &what, const QString &key = QString());

    // What the user must hear about the file (a damaged file copied aside, a
    // write that failed), each kind once per run, in the order it happened.
    // Problems found before anyone listened are kept here for the window.
    QStringList problems() const;

    // Waits until the changes made so far are written out (or refused).
    void flush();

    // A file at least this large, or one that the text stored since its last
    // write-out makes so, is written on the store's own writer thread: its
    // write-out would hold the window's thread for milliseconds (tens of them
    // in a checked build).
    static constexpr qint64 backgroundWriteSize = 64 * 1024;

    // Test seams: the keychain behind the cipher (qtkeychain unless replaced)
    // and the longest waits for a keychain read and write in milliseconds.
    void setKeychain(std::shared_ptr<SettingsKeychain> keychain);
    void setKeychainWaits(int readMs, int writeMs);

signals:
    // Emitted once per kind and run, from the thread that met the problem.
    void problemFound(const QString &message);

private:
    enum class Lookup { Done, NeedsCipherKeys };

    Lookup lookupLocked(const QString &key, const QVariant &defaultValue, QVariant &out,
                        State *state = nullptr) const;
    // The value as the file holds it.
    SettingsFileSnapshot::Found fileValueLocked(const QString &key, QVariant &out) const;
    // Reads the file again when it changed since the snapshot was taken.
    void refreshFileSnapshotLocked() const;
    // The snapshot reads what this run removed and has not written as absent.
    void hidePendingRemovalsLocked() const;
    bool storeLocked(const QString &key, const QVariant &value);
    // Puts `value` among the changes to write, enciphered where that is
    // required.
    bool putLocked(const QString &key, const QVariant &value);
    // False when the file's value under `key` is damaged and no copy holds
    // it: it may not be written over yet.
    bool mayReplaceLocked(const QString &key);
    // Asks for a write-out of the changes, posted to the store itself.
    void requestWriteLocked();
    // Runs on the writer thread: the edited maps are brought up to date and
    // the file written without the store's lock, so the caller's thread can
    // go on changing and reading values meanwhile.
    void writeInBackground();
    // Brings the writer's copies of the edited maps up to date and puts
    // them among the changes (the write-outs on the caller's thread).
    void applyMapEditsLocked();
    // Forgets the edited maps at `key` and below (all for an empty key).
    void dropEditedMapsLocked(const QString &key);
    // The same for texts still to be made.
    void dropMadeTextsLocked(const QString &key);
    // Makes the texts still to be made and puts them among the changes
    // (the write-outs on the caller's thread).
    void applyMadeTextsLocked();
    bool isEnciphered(const QVariant &stored) const;
    bool cipherKeysLoadedLocked() const;
    bool anyEncipheredValueUncachedLocked() const;

    // Fetches the cipher key and vector from the keychain, making them when
    // the keychain has none. Called without the store's lock: a keychain
    // conversation runs a nested event loop and may take seconds.
    bool ensureCipherKeys() const;
    QByteArray fetchOrCreateSecret(const QString &tag, const char *what) const;
    QByteArray getSecTag(const QString &tag, bool *missing) const;
    bool setSecTag(const QString &tag, const QByteArray &data) const;

    QByteArray encryptText(const QByteArray &data) const;
    QByteArray decryptText(const QByteArray &data) const;

    void ensurePrivateFileLocked(bool checkFolder = false, bool makeFile = true) const;
    // False (logged) when the settings path is a symbolic link: the file is
    // then never written, so the link's target is never touched.
    bool mayWriteLocked() const;
    // The same, and a refusal is reported to the user (once per run).
    bool mayWriteOrReportLocked();
    // Writes the pending changes unless the path has become a link; a failed
    // write keeps them pending for the next write-out.
    bool syncLocked();
    // The file read again when another program changed it since; false
    // (reported) when it cannot be read, and then it is not written.
    bool fileReadableLocked();
    // The pending changes as one set of changes to the file.
    SettingsFileSnapshot::Changes pendingFileChangesLocked() const;
    // The changes written: the snapshot now reads the new file, less what
    // was removed since the write began.
    void changesWrittenLocked(SettingsFileSnapshot written);
    void reportWriteFailureLocked(const QString &reason);
    QString keepDamagedCopyLocked(const QString &what, QByteArrayList damage) const;
    void reportProblemLocked(const QString &message) const;

    bool event(QEvent *event) override;
    // A write-out asked for: on this thread or the writer's.
    void handleWriteRequest();

    const QString organization;
    const QString application;
    // The settings file's path, as QSettings names it.
    const QString path;
    // Changes made since the last write-out, in order.
    struct PendingChange
    {
        enum class Kind { Set, Remove, Clear } kind;
        QString key;
        QVariant value;
    };
    QList<PendingChange> pendingChanges;
    bool syncRefused = false;
    // The writer thread's write-out is queued; changes made meanwhile go with it.
    bool writeQueued = false;
    // Write-outs queued or running on the writer thread; while there are
    // any, no write-out runs on another thread.
    int writerJobs = 0;
    // A write-out request for map edits is posted and not yet handled.
    bool updatePosted = false;
    // A map changed through editMap(): `current` is the callers' (the only
    // reference the store keeps, so an edit never copies it), `edits` what
    // the writer has not taken yet, `written` the writer's own copy that
    // is written.
    struct EditedMap
    {
        QVariantMap current;
        QList<MapEdit> edits;
        QVariantMap written;
    };
    QHash<QString, std::shared_ptr<EditedMap>> editedMaps;
    // A text stored through setMadeText() and not yet written:
    // made once, by whichever thread needs it first (the others wait for it).
    struct MadeText
    {
        TextMaker make;
        std::once_flag once;
        QByteArray text;
        const QByteArray &get();
    };
    QHash<QString, std::shared_ptr<MadeText>> madeTexts;
    // The file's size after its last read or write, and the text stored
    // since (a restored server list makes a small file large): together they
    // pick the thread.
    qint64 knownFileSize = 0;
    qint64 pendingTextSize = 0;
    std::unique_ptr<QThreadPool> writer;
    // Changes made since the last write-out.
    bool unsynced = false;
    bool writeFailureReported = false;
    // The copies made or found this run, and the keys whose damage a copy
    // holds (by the copy): told once, copied once.
    mutable QStringList damagedCopies;
    mutable QHash<QString, QString> damageKept;
    // A copy that could not be made is told once; later reads try again.
    mutable bool damagedCopyFailureReported = false;
    mutable QStringList reportedProblems;
    mutable QHash<QString, QVariant> cache;
    // Cached values that did not decipher: read as damage until written.
    mutable QSet<QString> undecipherable;
    // The file as last read, for keys not yet in the cache.
    mutable SettingsFileSnapshot fileSnapshot;
    // A write-out runs on the writer thread: until it ends, the file it
    // replaces is not read again (the snapshot and the cache hold what it
    // writes).
    bool writing = false;
    const QStringList encryptedKeys;
    const QStringList backupPrefixes;
    const QStringList excludedPrefixes;
    mutable QByteArray encKey;
    mutable QByteArray encIv;
    const QByteArray encryptedDataPrefix;
    mutable QRecursiveMutex mutex;

    // Serialises keychain conversations (so two threads never make two
    // different keys); the store's own lock is never held while waiting.
    mutable QRecursiveMutex keychainMutex;
    std::shared_ptr<SettingsKeychain> keychain;
    int keychainReadWaitMs;
    int keychainWriteWaitMs;
};
