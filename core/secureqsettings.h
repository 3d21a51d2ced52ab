#pragma once

#include "core/settingsfilesnapshot.h"

#include <QByteArray>
#include <QHash>
#include <QMutex>
#include <QObject>
#include <QRecursiveMutex>
#include <QSettings>
#include <QStringList>
#include <QVariant>

#include <memory>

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

    QVariant value(const QString &key, const QVariant &defaultValue = QVariant()) const;
    void setValue(const QString &key, const QVariant &value);
    void remove(const QString &key);
    void clearSettings();

    QByteArray backupAppConfig() const;
    bool restoreAppConfig(const QByteArray &json);

    bool isExcludedFromBackup(const QString &key) const;
    bool encryptionRequired() const;

    // The settings file's path.
    QString fileName() const;

    // Test seams: the keychain behind the cipher (qtkeychain unless replaced)
    // and the longest waits for a keychain read and write in milliseconds.
    void setKeychain(std::shared_ptr<SettingsKeychain> keychain);
    void setKeychainWaits(int readMs, int writeMs);

private:
    enum class Lookup { Done, NeedsCipherKeys };

    Lookup lookupLocked(const QString &key, const QVariant &defaultValue, QVariant &out) const;
    // The value as the file holds it, from the store's own reader; Unknown
    // leaves the key to QSettings.
    SettingsFileSnapshot::Found fileValueLocked(const QString &key, QVariant &out) const;
    // Reads the file again when it changed since the snapshot was taken.
    void refreshFileSnapshotLocked() const;
    bool storeLocked(const QString &key, const QVariant &value);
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

    void ensurePrivateFileLocked(bool checkFolder = false) const;
    // False (logged) when the settings path is a symbolic link: the file is
    // then never written, so the link's target is never touched.
    bool mayWriteLocked() const;
    // Writes the pending changes unless the path has become a link.
    bool syncLocked();

    bool eventFilter(QObject *watched, QEvent *event) override;

    // Owned here; released on purpose (never written) when the store ends with
    // changes that a link at the path kept from being written.
    std::unique_ptr<QSettings> ownSettings;
    QSettings &settings;
    bool syncRefused = false;
    mutable QHash<QString, QVariant> cache;
    // The file as last read, for keys not yet in the cache.
    mutable SettingsFileSnapshot fileSnapshot;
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
