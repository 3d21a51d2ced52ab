#include "core/secureqsettings.h"

#include "core/cryptoutils.h"
#include "core/keychainjob.h"
#include "core/privatefiles.h"
#include "core/qtkeychainaccess.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutexLocker>
#include <QStringDecoder>
#include <QThreadPool>
#include <QTimer>

#include <cerrno>
#include <utility>

#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace {

const QString keychainService = QStringLiteral("VadevodIVE-Keychain");
const QString keyTag = QStringLiteral("settingsKeyTag");
const QString ivTag = QStringLiteral("settingsIvTag");
const QString encryptedMarkerKey = QStringLiteral("Conf/encrypted");

constexpr int cipherSecretSize = 32;

// A keychain that answers neither way (a locked wallet, a hung D-Bus peer)
// must not hold the calling thread for ever.
constexpr int defaultKeychainReadWaitMs = 10000;
constexpr int defaultKeychainWriteWaitMs = 1000;

bool startsWithAny(const QString &key, const QStringList &prefixes,
                   Qt::CaseSensitivity cs = Qt::CaseSensitive)
{
    for (const QString &prefix : prefixes) {
        if (key.startsWith(prefix, cs))
            return true;
    }
    return false;
}

// The name under which QSettings keeps a key: it drops leading and trailing
// slashes and folds repeated ones, so "Conf//x" and "Conf/x/" both land on
// "Conf/x".
QString normalizedKey(const QString &key)
{
    QString out;
    out.reserve(key.size());
    for (const QChar c : key) {
        if (c == u'/' && (out.isEmpty() || out.endsWith(u'/')))
            continue;
        out += c;
    }
    if (out.endsWith(u'/'))
        out.chop(1);
    return out;
}

// The copies kept of the file at `path`, newest first.
QStringList copiesOf(const QString &path)
{
    const QFileInfo info(path);
    const QFileInfoList copies =
            QDir(info.absolutePath())
                    .entryInfoList({ info.fileName() + QStringLiteral(".damaged-*") },
                                   QDir::Files | QDir::Hidden | QDir::NoSymLinks, QDir::Time);
    QStringList paths;
    for (const QFileInfo &copy : copies)
        paths.append(copy.absoluteFilePath());
    return paths;
}

// Whether the file at `copy` holds every one of `damage` (all of `whole`
// when there is none to look for).
bool copyHolds(const QString &copy, const QByteArrayList &damage, QByteArrayView whole)
{
    QFile file(copy);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    if (damage.isEmpty())
        return file.size() == whole.size() && QByteArrayView(file.readAll()) == whole;
    const QByteArray bytes = file.readAll();
    return std::all_of(damage.cbegin(), damage.cend(),
                       [&](const QByteArray &line) { return bytes.contains(line); });
}

// Writes `bytes` to a new file `to`, made 0600 and never through a link.
bool writePrivateCopy(QByteArrayView bytes, const QString &to)
{
    const int fd = ::open(QFile::encodeName(to).constData(),
                          O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0)
        return false;
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        done += n;
    }
    const bool ok = done == bytes.size() && ::fsync(fd) == 0;
    ::close(fd);
    if (!ok)
        ::unlink(QFile::encodeName(to).constData());
    return ok;
}

// Why `path` could not be written (`error` the failed step's errno), in
// words for the user.
QString writeFailureReason(const QString &path, int error)
{
    if (error == ENOSPC || error == EDQUOT)
        return SecureQSettings::tr("the disk is full");
    const QFileInfo info(path);
    const QByteArray folder = QFile::encodeName(info.absolutePath());
    if (::access(folder.constData(), W_OK) != 0)
        return SecureQSettings::tr("the folder %1 cannot be written (%2)")
                .arg(info.absolutePath(), QString::fromLocal8Bit(std::strerror(errno)));
    if (info.exists() && ::access(QFile::encodeName(path).constData(), W_OK) != 0)
        return SecureQSettings::tr("the file cannot be written (%1)")
                .arg(QString::fromLocal8Bit(std::strerror(errno)));
    struct statvfs fs;
    if (::statvfs(folder.constData(), &fs) == 0 && (fs.f_bavail == 0 || fs.f_favail == 0))
        return SecureQSettings::tr("the disk is full");
    return SecureQSettings::tr("the file could not be written (%1)")
            .arg(QString::fromLocal8Bit(std::strerror(error)));
}

// Runs the job and waits in a nested event loop until it finishes or the
// wait runs out; returns false on the latter.
bool runJob(KeychainJob &job, int waitMs)
{
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&job, &KeychainJob::finished, &loop, &QEventLoop::quit);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    job.start();
    if (job.result() == KeychainJob::Result::Pending) {
        timer.start(waitMs);
        loop.exec();
    }
    return job.result() != KeychainJob::Result::Pending;
}

// A file format that reads nothing: a settings object of this format names
// its file as QSettings(organization, application) would, without reading it.
bool readNothing(QIODevice &, QSettings::SettingsMap &)
{
    return true;
}
bool writeNothing(QIODevice &, const QSettings::SettingsMap &)
{
    return false;
}

// The path QSettings(organization, application) reads and writes, asked of
// QSettings itself (its user folder, test mode and the organization's
// fallback name included). The probe's own file name differs, so the probe
// never stands in QSettings' cache for the real file.
QString settingsPathOf(const QString &organization, const QString &application)
{
    static const QString probeSuffix = QStringLiteral(".path-probe");
    static const QSettings::Format probeFormat = QSettings::registerFormat(
            QStringLiteral("conf") + probeSuffix, readNothing, writeNothing);
    const QSettings probe(probeFormat, QSettings::UserScope, organization, application);
    QString name = probe.fileName();
    name.chop(probeSuffix.size());
    return name;
}

} // namespace

SecureQSettings::SecureQSettings(const QString &organization, const QString &application,
                                 QObject *parent, bool)
    : QObject(parent), organization(organization), application(application),
      path(settingsPathOf(organization, application)),
      encryptedKeys({ QStringLiteral("Servers/serversList"),
                      QStringLiteral("Conf/favoriteLocations"),
                      QStringLiteral("Conf/proxyUrls/cgw_state") }),
      backupPrefixes({ QStringLiteral("Conf/"), QStringLiteral("Servers/") }),
      excludedPrefixes({ QStringLiteral("Conf/installationUuid"), QStringLiteral("Conf/proxyUrls/"),
                         // A backup from elsewhere must never redirect gateway requests.
                         QStringLiteral("Conf/devGatewayEnv"),
                         QStringLiteral("Conf/devGatewayEndpoint"),
                         QStringLiteral("Conf/devGatewayPublicKey"),
                         QStringLiteral("Conf/devGatewayProxyStorages") }),
      encryptedDataPrefix(QByteArrayLiteral("EncData")),
      keychain(std::make_shared<QtKeychainAccess>()), keychainReadWaitMs(defaultKeychainReadWaitMs),
      keychainWriteWaitMs(defaultKeychainWriteWaitMs)
{
    QMutexLocker locker(&mutex);
    if (!fileSnapshot.load(path))
        qCritical().noquote() << "SecureQSettings: the settings file" << path
                              << "cannot be read:" << std::strerror(errno);
    // Lines that do not read whole are damage found before any value is
    // read: copied aside while they are as the last run left them, and told.
    // They stay in the file until their keys are written.
    const std::optional<QByteArrayView> bytes = fileSnapshot.bytes();
    const QByteArrayList damage = fileSnapshot.damagedLines();
    if ((bytes && bytes->isEmpty()) || !damage.isEmpty())
        keepDamagedCopyLocked(tr("The settings file could not be read whole."), damage);
    // The file holds server credentials: private from the very first write.
    ensurePrivateFileLocked(true, QFileInfo::exists(path));
    knownFileSize = bytes ? bytes->size() : 0;
    // A long list (the servers) is read right after the store is made: it is
    // decoded on a thread of its own while the start goes on.
    fileSnapshot.decodeAhead(backgroundWriteSize);
    // One thread: write-outs never overlap, and each takes every change made
    // before it started.
    writer = std::make_unique<QThreadPool>();
    writer->setMaxThreadCount(1);
    const QStringList keys = fileSnapshot.keys();
    locker.unlock();

    // Asked only when values are enciphered.
    if (encryptionRequired() && !value(encryptedMarkerKey, false).toBool()) {
        for (const QString &key : keys) {
            if (encryptedKeys.contains(key))
                setValue(key, value(key, QVariant()));
        }
        setValue(encryptedMarkerKey, true);
    }
}

SecureQSettings::~SecureQSettings()
{
    // A queued write-out runs first; whatever came after it (map edits
    // included) is written here.
    writer->waitForDone();
    QMutexLocker locker(&mutex);
    syncLocked();
}

QVariant SecureQSettings::value(const QString &key, const QVariant &defaultValue) const
{
    Read stored = read(key, defaultValue);
    if (stored.state != State::Damaged)
        return stored.value;
    // A value that no longer deciphers reads as none, as it always has.
    QMutexLocker locker(&mutex);
    return undecipherable.contains(key) ? QVariant() : defaultValue;
}

SecureQSettings::Read SecureQSettings::read(const QString &key, const QVariant &defaultValue) const
{
    bool keysFetched = false;
    for (;;) {
        {
            QMutexLocker locker(&mutex);
            Read out;
            if (lookupLocked(key, defaultValue, out.value, &out.state) == Lookup::Done)
                return out;
            if (keysFetched) {
                qCritical() << "SecureQSettings::value Decryption requested, but key is empty";
                return { State::Damaged, QVariant() };
            }
        }
        // The lock is released here: other threads keep using the store while
        // this one talks to the keychain.
        ensureCipherKeys();
        keysFetched = true;
    }
}

SecureQSettings::Lookup SecureQSettings::lookupLocked(const QString &key,
                                                      const QVariant &defaultValue, QVariant &out,
                                                      State *state) const
{
    State found = State::Value;
    const auto done = [&] {
        if (state)
            *state = found;
        return Lookup::Done;
    };
    const auto edited = editedMaps.constFind(key);
    if (edited != editedMaps.constEnd()) {
        out = edited.value()->current;
        return done();
    }
    const auto made = madeTexts.constFind(key);
    if (made != madeTexts.constEnd()) {
        out = made.value()->get();
        return done();
    }
    const auto cached = cache.constFind(key);
    if (cached != cache.constEnd()) {
        out = cached.value();
        if (undecipherable.contains(key))
            found = State::Damaged;
        return done();
    }

    QVariant v;
    switch (fileValueLocked(key, v)) {
    case SettingsFileSnapshot::Found::Absent:
        out = defaultValue;
        found = State::Absent;
        return done();
    case SettingsFileSnapshot::Found::Damaged:
        // Not cached: every reader hears of it until the key is written. The
        // copy comes first, once; a reader that salvages gets what is left.
        if (!damageKept.contains(normalizedKey(key))) {
            qCritical().noquote() << "SecureQSettings: the stored" << key << "does not read whole";
            const QString copy = keepDamagedCopyLocked(tr("Some settings could not be read."),
                                                       { fileSnapshot.lineOf(normalizedKey(key)) });
            if (!copy.isEmpty())
                damageKept.insert(normalizedKey(key), copy);
        }
        out = v;
        found = State::Damaged;
        return done();
    case SettingsFileSnapshot::Found::Value:
        break;
    }
    if (!v.isValid()) {
        qWarning() << "SecureQSettings::value invalid QVariant value";
        v = QVariant();
    } else if (isEnciphered(v)) {
        if (!cipherKeysLoadedLocked())
            return Lookup::NeedsCipherKeys;
        const QByteArray plain = decryptText(v.toByteArray().mid(encryptedDataPrefix.size()));
        QDataStream stream(plain);
        v = QVariant();
        stream >> v;
        if (!v.isValid()) {
            qWarning() << "SecureQSettings::value settings decryption failed";
            v = QVariant();
            // Cached as it is (the keychain is not asked again), and still
            // told as damage to every reader.
            undecipherable.insert(key);
            found = State::Damaged;
        }
    }

    cache.insert(key, v);
    // The cache holds it from now on: no second copy of a large value.
    fileSnapshot.take(normalizedKey(key));
    out = v;
    return done();
}

SettingsFileSnapshot::Found SecureQSettings::fileValueLocked(const QString &key,
                                                             QVariant &out) const
{
    refreshFileSnapshotLocked();
    return fileSnapshot.find(normalizedKey(key), out);
}

void SecureQSettings::refreshFileSnapshotLocked() const
{
    // Every change made here is in the cache, which is asked first, and
    // removals are applied to the snapshot: what the file does not hold yet
    // is never read from it. A write-out of the store's own, begun on a
    // current snapshot, brings nothing the two do not hold already.
    if (writing || fileSnapshot.isCurrent(path))
        return;
    fileSnapshot.load(path);
    // What this run removed and has not written yet stays removed.
    hidePendingRemovalsLocked();
}

void SecureQSettings::hidePendingRemovalsLocked() const
{
    for (const PendingChange &change : pendingChanges) {
        if (change.kind == PendingChange::Kind::Remove) {
            fileSnapshot.remove(normalizedKey(change.key));
        } else if (change.kind == PendingChange::Kind::Clear) {
            for (const QString &key : change.value.toStringList())
                fileSnapshot.remove(key);
        }
    }
}

bool SecureQSettings::setValue(const QString &key, const QVariant &value)
{
    const bool encipher = encryptionRequired() && encryptedKeys.contains(key);
    if (encipher && !ensureCipherKeys()) {
        qCritical() << "SecureQSettings::setValue Encryption required, but key is empty";
        return false;
    }
    QMutexLocker locker(&mutex);
    return storeLocked(key, value);
}

corvane::SettingChange SecureQSettings::editMap(const QString &key, const MapEdit &edit)
{
    bool known = false;
    {
        QMutexLocker locker(&mutex);
        known = editedMaps.contains(key);
    }
    // Read first: a stored value may need the cipher keys, which are fetched
    // without the store's lock.
    const Read read = known ? Read{ State::Value, QVariantMap() } : this->read(key);
    const bool damaged = read.state == State::Damaged ||
            (read.state == State::Value && read.value.isValid() &&
             read.value.typeId() != QMetaType::QVariantMap);
    const QVariant stored = damaged ? QVariant() : read.value;
    if (damaged) {
        // What is not a map reads as none: an edit that changes nothing
        // leaves it as it is, and one that does replaces it only once the
        // copy holds it.
        QVariantMap none;
        if (!edit(none))
            return corvane::SettingChange::Unchanged;
        qCritical().noquote() << "SecureQSettings: the stored" << key << "is not a map";
        if (keepDamagedCopy(tr("Some settings could not be read."), key).isEmpty())
            return corvane::SettingChange::Refused;
    }
    // Enciphered values are stored whole: read, change, store.
    if (encryptionRequired() && encryptedKeys.contains(key)) {
        QVariantMap map = stored.toMap();
        if (!edit(map))
            return corvane::SettingChange::Unchanged;
        return setValue(key, map) ? corvane::SettingChange::Stored
                                  : corvane::SettingChange::Refused;
    }

    QMutexLocker locker(&mutex);
    if (!mayWriteOrReportLocked())
        return corvane::SettingChange::Refused;
    std::shared_ptr<EditedMap> &entry = editedMaps[key];
    if (!entry) {
        entry = std::make_shared<EditedMap>();
        const QVariantMap initial = stored.toMap();
        entry->current = initial;
        // The writer's copy starts from the same map.
        entry->edits.append([initial](QVariantMap &map) {
            map = initial;
            return true;
        });
        // From here on the store holds the only reference to the callers'
        // map: an edit changes it in place. One copy now, none later.
        entry->current.detach();
        cache.remove(key);
    }
    if (!edit(entry->current))
        return corvane::SettingChange::Unchanged;
    entry->edits.append(edit);
    unsynced = true;
    requestWriteLocked();
    if (syncRefused && writerJobs == 0)
        syncLocked();
    return corvane::SettingChange::Stored;
}

const QByteArray &SecureQSettings::MadeText::get()
{
    std::call_once(once, [this] {
        text = make();
        // What it held (parts shared with the caller) goes now, so that the
        // caller's next change need not copy them.
        make = {};
    });
    return text;
}

bool SecureQSettings::setMadeText(const QString &key, qint64 size, TextMaker make)
{
    // An enciphered value is stored whole, as setValue() stores it.
    if (encryptionRequired() && encryptedKeys.contains(key))
        return setValue(key, make());
    QMutexLocker locker(&mutex);
    if (!mayWriteOrReportLocked() || !mayReplaceLocked(key))
        return false;
    editedMaps.remove(key);
    auto text = std::make_shared<MadeText>();
    text->make = std::move(make);
    madeTexts.insert(key, std::move(text));
    cache.remove(key);
    undecipherable.remove(key);
    pendingTextSize += size;
    unsynced = true;
    requestWriteLocked();
    if (syncRefused && writerJobs == 0)
        syncLocked();
    return true;
}

void SecureQSettings::applyMadeTextsLocked()
{
    for (auto it = madeTexts.cbegin(); it != madeTexts.cend(); ++it) {
        const QByteArray &text = it.value()->get();
        putLocked(it.key(), text);
        cache.insert(it.key(), text);
    }
    madeTexts.clear();
}

void SecureQSettings::requestWriteLocked()
{
    // Posted the way QSettings posts its own request, so both take the same
    // road (the size of the file picks the thread).
    if (updatePosted)
        return;
    updatePosted = true;
    QCoreApplication::postEvent(this, new QEvent(QEvent::UpdateRequest));
}

bool SecureQSettings::mayReplaceLocked(const QString &key)
{
    // A value this run has written, or read whole, is no damage.
    if (cache.contains(key) && !undecipherable.contains(key))
        return true;
    if (editedMaps.contains(key) || madeTexts.contains(key))
        return true;
    const QString name = normalizedKey(key);
    if (damageKept.contains(name))
        return true;
    QVariant unused;
    if (fileValueLocked(key, unused) != SettingsFileSnapshot::Found::Damaged &&
        !undecipherable.contains(key))
        return true;
    // Damaged: its copy is made first, or the change is refused.
    const QString copy = keepDamagedCopyLocked(tr("Some settings could not be read."),
                                               { fileSnapshot.lineOf(name) });
    if (!copy.isEmpty()) {
        damageKept.insert(name, copy);
        return true;
    }
    qCritical().noquote() << "SecureQSettings: not writing over the damaged" << key
                          << "without a copy of it";
    return false;
}

bool SecureQSettings::storeLocked(const QString &key, const QVariant &value)
{
    if (!mayWriteOrReportLocked() || !mayReplaceLocked(key))
        return false;
    madeTexts.remove(key);
    const auto edited = editedMaps.find(key);
    if (edited != editedMaps.end()) {
        if (value.typeId() == QMetaType::QVariantMap) {
            // A whole new map: taken in order with the edits before it.
            const QVariantMap map = value.toMap();
            edited.value()->edits.append([map](QVariantMap &written) {
                written = map;
                return true;
            });
            edited.value()->current = map;
            edited.value()->current.detach();
            unsynced = true;
            requestWriteLocked();
            if (syncRefused && writerJobs == 0)
                syncLocked();
            return true;
        }
        // Anything else is stored as it comes; the writer drops its copy.
        editedMaps.erase(edited);
    }
    if (!putLocked(key, value))
        return false;
    cache.insert(key, value);
    undecipherable.remove(key);
    unsynced = true;
    // QSettings asks for a write-out only when none is pending by its count,
    // and a write-out running on the writer thread may clear that count after
    // it has written the file without this change: the store asks as well.
    requestWriteLocked();
    // QSettings asks only once for a write of its pending changes; after a
    // refused one the store writes them itself (the writer thread when it
    // has a write-out queued).
    if (syncRefused && writerJobs == 0)
        syncLocked();
    return true;
}

bool SecureQSettings::putLocked(const QString &key, const QVariant &value)
{
    if (encryptionRequired() && encryptedKeys.contains(key)) {
        if (!cipherKeysLoadedLocked()) {
            qCritical() << "SecureQSettings::setValue Encryption required, but key is empty";
            return false;
        }
        QByteArray serialised;
        {
            QDataStream stream(&serialised, QIODevice::WriteOnly);
            stream << value;
        }
        const QByteArray cipherText = encryptText(serialised);
        // Never store a value in plain that was meant to be enciphered, and
        // never store an empty cipher text in its place.
        if (cipherText.isEmpty())
            return false;
        pendingChanges.append({ PendingChange::Kind::Set, key, encryptedDataPrefix + cipherText });
    } else {
        pendingChanges.append({ PendingChange::Kind::Set, key, value });
    }
    if (value.typeId() == QMetaType::QString)
        pendingTextSize += value.toString().size();
    else if (value.typeId() == QMetaType::QByteArray)
        pendingTextSize += value.toByteArray().size();
    return true;
}

void SecureQSettings::dropEditedMapsLocked(const QString &key)
{
    const QString group = normalizedKey(key);
    for (auto it = editedMaps.begin(); it != editedMaps.end();) {
        const QString name = normalizedKey(it.key());
        if (group.isEmpty() || name == group || name.startsWith(group + u'/'))
            it = editedMaps.erase(it);
        else
            ++it;
    }
}

void SecureQSettings::dropMadeTextsLocked(const QString &key)
{
    const QString group = normalizedKey(key);
    madeTexts.removeIf([&](const auto &it) {
        const QString name = normalizedKey(it.key());
        return group.isEmpty() || name == group || name.startsWith(group + u'/');
    });
}

void SecureQSettings::remove(const QString &key)
{
    QMutexLocker locker(&mutex);
    if (!mayWriteOrReportLocked())
        return;
    dropEditedMapsLocked(key);
    dropMadeTextsLocked(key);
    refreshFileSnapshotLocked();
    pendingChanges.append({ PendingChange::Kind::Remove, key, QVariant() });
    fileSnapshot.remove(normalizedKey(key));
    cache.remove(key);
    undecipherable.removeIf([&](const QString &k) { return k == key || k.startsWith(key + u'/'); });
    unsynced = true;
    requestWriteLocked();
    if (syncRefused && writerJobs == 0)
        syncLocked();
}

bool SecureQSettings::clearSettings()
{
    QMutexLocker locker(&mutex);
    if (!mayWriteOrReportLocked())
        return false;
    editedMaps.clear();
    madeTexts.clear();
    refreshFileSnapshotLocked();
    // Every key known now goes; one another program adds after stays.
    pendingChanges = { { PendingChange::Kind::Clear, QString(), fileSnapshot.keys() } };
    hidePendingRemovalsLocked();
    cache.clear();
    undecipherable.clear();
    unsynced = true;
    requestWriteLocked();
    if (syncRefused && writerJobs == 0)
        syncLocked();
    return true;
}

QByteArray SecureQSettings::backupAppConfig() const
{
    bool needKeys = false;
    {
        QMutexLocker locker(&mutex);
        needKeys = !cipherKeysLoadedLocked() && anyEncipheredValueUncachedLocked();
    }
    if (needKeys)
        ensureCipherKeys();

    QMutexLocker locker(&mutex);
    QJsonObject backup;
    refreshFileSnapshotLocked();
    QStringList keys = fileSnapshot.keys();
    // What this run stored and has not written yet.
    for (const PendingChange &change : std::as_const(pendingChanges)) {
        if (change.kind == PendingChange::Kind::Set && !keys.contains(normalizedKey(change.key)))
            keys.append(normalizedKey(change.key));
    }
    for (auto it = editedMaps.cbegin(); it != editedMaps.cend(); ++it) {
        if (!keys.contains(it.key()))
            keys.append(it.key());
    }
    for (auto it = madeTexts.cbegin(); it != madeTexts.cend(); ++it) {
        if (!keys.contains(it.key()))
            keys.append(it.key());
    }
    for (const QString &key : keys) {
        if (isExcludedFromBackup(key) || !startsWithAny(key, backupPrefixes))
            continue;
        QVariant v;
        if (lookupLocked(key, QVariant(), v) == Lookup::NeedsCipherKeys) {
            qCritical() << "SecureQSettings::value Decryption requested, but key is empty";
            v = QVariant();
        }
        backup.insert(key, QJsonValue::fromVariant(v));
    }
    return QJsonDocument(backup).toJson(QJsonDocument::Indented);
}

bool SecureQSettings::restoreAppConfig(const QByteArray &json)
{
    return restoreAppConfig(QJsonDocument::fromJson(json).object());
}

bool SecureQSettings::restoreAppConfig(const QJsonObject &backup)
{
    if (backup.isEmpty())
        return false;

    if (encryptionRequired()) {
        for (const QString &key : encryptedKeys) {
            if (backup.contains(key)) {
                ensureCipherKeys();
                break;
            }
        }
    }

    QMutexLocker locker(&mutex);
    // Nothing of the backup can be written: not a success.
    if (!mayWriteOrReportLocked())
        return false;
    const QStringList keys = backup.keys();
    for (const QString &key : keys) {
        // QSettings would store such a name under its plain form, past the
        // checks below ("Conf//devGatewayEndpoint" lands on an excluded key).
        if (normalizedKey(key) != key) {
            qWarning() << "SecureQSettings::restoreAppConfig skipped a key that is not in its "
                          "plain form:"
                       << key;
            continue;
        }
        if (startsWithAny(key, excludedPrefixes))
            continue;
        if (isExcludedFromBackup(key)) {
            qWarning() << "SecureQSettings::restoreAppConfig skipped a key that differs from an "
                          "excluded key only in letter case:"
                       << key;
            continue;
        }
        // A backup file comes from outside: it may only touch the settings
        // that a backup is made of, never other groups of the file.
        if (!startsWithAny(key, backupPrefixes)) {
            qWarning()
                    << "SecureQSettings::restoreAppConfig skipped a key outside the backup groups:"
                    << key;
            continue;
        }
        storeLocked(key, backup.value(key).toVariant());
    }
    return true;
}

bool SecureQSettings::isExcludedFromBackup(const QString &key) const
{
    // Compared as the settings file will hold the key, and without regard to
    // case: a key that only differs in case is no less suspect.
    return startsWithAny(normalizedKey(key), excludedPrefixes, Qt::CaseInsensitive);
}

bool SecureQSettings::encryptionRequired() const
{
    return false;
}

QString SecureQSettings::fileName() const
{
    return path;
}

QString SecureQSettings::keepDamagedCopy(const QString &what, const QString &key)
{
    QMutexLocker locker(&mutex);
    refreshFileSnapshotLocked();
    const QString name = normalizedKey(key);
    if (const auto kept = damageKept.constFind(name); kept != damageKept.cend())
        return kept.value();
    QByteArrayList damage;
    if (!name.isEmpty()) {
        const QByteArray line = fileSnapshot.lineOf(name);
        if (!line.isEmpty())
            damage.append(line);
    }
    const QString copy = keepDamagedCopyLocked(what, damage);
    if (!copy.isEmpty() && !name.isEmpty())
        damageKept.insert(name, copy);
    return copy;
}

QString SecureQSettings::keepDamagedCopyLocked(const QString &what, QByteArrayList damage) const
{
    damage.removeAll(QByteArray());
    const std::optional<QByteArrayView> held = fileSnapshot.bytes();
    const QByteArrayView bytes = held.value_or(QByteArrayView());
    // Damage a copy holds already (made this run, or by an earlier one and
    // still unchanged in the file) is not copied or told again. Without a
    // damaged line to look for, the copy must be the whole file.
    QStringList known = damagedCopies;
    for (const QString &copy : copiesOf(path)) {
        if (!known.contains(copy))
            known.append(copy);
    }
    for (const QString &copy : std::as_const(known)) {
        if (copyHolds(copy, damage, bytes)) {
            if (!damagedCopies.contains(copy))
                damagedCopies.append(copy);
            qWarning().noquote() << "SecureQSettings:" << what << "A copy of it is kept already at"
                                 << copy;
            return copy;
        }
    }
    // The date says which run found the damage; a second copy the same
    // second gets a number.
    const QString base = path + QStringLiteral(".damaged-") +
            QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd-HHmmss"));
    QString copy = base;
    for (int n = 2; QFileInfo::exists(copy) || QFileInfo(copy).isSymLink(); ++n)
        copy = base + u'-' + QString::number(n);
    if (!held || !writePrivateCopy(bytes, copy)) {
        qCritical().noquote() << "SecureQSettings:" << what << "A copy of it could not be made at"
                              << copy;
        if (std::exchange(damagedCopyFailureReported, true))
            return QString();
        reportProblemLocked(tr("%1 A copy of it could not be kept; the program goes on with "
                               "what it could read, and changes nothing of what it could not.")
                                    .arg(what));
        return QString();
    }
    damagedCopies.append(copy);
    qCritical().noquote() << "SecureQSettings:" << what << "Kept a copy of it at" << copy;
    reportProblemLocked(tr("%1 A copy of it as it was is kept at %2; the program goes on with "
                           "what it could read.")
                                .arg(what, copy));
    return copy;
}

QStringList SecureQSettings::problems() const
{
    QMutexLocker locker(&mutex);
    return reportedProblems;
}

void SecureQSettings::reportProblemLocked(const QString &message) const
{
    reportedProblems.append(message);
    emit const_cast<SecureQSettings *>(this)->problemFound(message);
}

void SecureQSettings::reportWriteFailureLocked(const QString &reason)
{
    qCritical().noquote() << "SecureQSettings: the settings file" << path
                          << "was not written:" << reason;
    if (writeFailureReported)
        return;
    writeFailureReported = true;
    reportProblemLocked(tr("Changes to the settings cannot be saved to %1: %2. They will be "
                           "lost when the program ends.")
                                .arg(path, reason));
}

void SecureQSettings::setKeychain(std::shared_ptr<SettingsKeychain> newKeychain)
{
    QMutexLocker locker(&keychainMutex);
    keychain = std::move(newKeychain);
}

void SecureQSettings::setKeychainWaits(int readMs, int writeMs)
{
    QMutexLocker locker(&keychainMutex);
    keychainReadWaitMs = readMs;
    keychainWriteWaitMs = writeMs;
}

bool SecureQSettings::isEnciphered(const QVariant &stored) const
{
    return stored.typeId() == QMetaType::QByteArray &&
            stored.toByteArray().startsWith(encryptedDataPrefix);
}

bool SecureQSettings::cipherKeysLoadedLocked() const
{
    return !encKey.isEmpty() && !encIv.isEmpty();
}

bool SecureQSettings::anyEncipheredValueUncachedLocked() const
{
    const QStringList keys = fileSnapshot.keys();
    for (const QString &key : keys) {
        QVariant stored;
        if (!cache.contains(key) && !editedMaps.contains(key) && !isExcludedFromBackup(key) &&
            startsWithAny(key, backupPrefixes) &&
            fileSnapshot.find(key, stored) == SettingsFileSnapshot::Found::Value &&
            isEnciphered(stored))
            return true;
    }
    return false;
}

bool SecureQSettings::ensureCipherKeys() const
{
    QMutexLocker keychainLocker(&keychainMutex);
    {
        QMutexLocker locker(&mutex);
        if (cipherKeysLoadedLocked())
            return true;
    }

    const QByteArray key = fetchOrCreateSecret(keyTag, "key");
    const QByteArray iv = key.isEmpty() ? QByteArray() : fetchOrCreateSecret(ivTag, "IV");

    QMutexLocker locker(&mutex);
    if (encKey.isEmpty())
        encKey = key;
    if (encIv.isEmpty() && !encKey.isEmpty())
        encIv = iv;
    return cipherKeysLoadedLocked();
}

QByteArray SecureQSettings::fetchOrCreateSecret(const QString &tag, const char *what) const
{
    const bool isKey = qstrcmp(what, "key") == 0;
    const char *fn = isKey ? "SecureQSettings::getEncKey" : "SecureQSettings::getEncIv";

    bool missing = false;
    const QByteArray stored = getSecTag(tag, &missing);
    if (!stored.isEmpty())
        return stored;
    // Only an entry that does not exist is made anew. A keychain that failed
    // or did not answer in time may still hold the key of values already in
    // the file; replacing it would make them unreadable for good.
    if (!missing)
        return QByteArray();

    const QByteArray fresh = CryptoUtils::generateRandomBytes(cipherSecretSize);
    if (fresh.isEmpty()) {
        qCritical().noquote() << fn
                              << (isKey ? "Unable to generate new enc key"
                                        : "Unable to generate new enc IV");
        return QByteArray();
    }
    setSecTag(tag, fresh);
    const QByteArray readBack = getSecTag(tag, &missing);
    if (readBack != fresh) {
        qCritical().noquote() << fn
                              << (isKey ? "Unable to store key in keychain"
                                        : "Unable to store IV in keychain")
                              << fresh.size() << readBack.size();
        return QByteArray();
    }
    return readBack;
}

QByteArray SecureQSettings::getSecTag(const QString &tag, bool *missing) const
{
    *missing = false;
    std::unique_ptr<KeychainJob> job = keychain->createReadJob(keychainService, tag);
    if (!runJob(*job, keychainReadWaitMs)) {
        qCritical() << "SecureQSettings::getSecTag Error: no answer from the keychain within"
                    << keychainReadWaitMs << "ms";
        return QByteArray();
    }
    switch (job->result()) {
    case KeychainJob::Result::Ok:
        return job->data();
    case KeychainJob::Result::NotFound:
        *missing = true;
        [[fallthrough]];
    default:
        qCritical() << "SecureQSettings::getSecTag Error:" << job->errorText();
        return QByteArray();
    }
}

bool SecureQSettings::setSecTag(const QString &tag, const QByteArray &data) const
{
    std::unique_ptr<KeychainJob> job = keychain->createWriteJob(keychainService, tag, data);
    // When the wait runs out the job may still succeed; the caller judges by
    // reading the entry back.
    if (!runJob(*job, keychainWriteWaitMs))
        return false;
    if (job->result() != KeychainJob::Result::Ok) {
        qCritical() << "SecureQSettings::setSecTag Error:" << job->errorText();
        return false;
    }
    return true;
}

QByteArray SecureQSettings::encryptText(const QByteArray &data) const
{
    const QByteArray out = CryptoUtils::encryptAes256Cbc(data, encKey, encIv);
    if (out.isEmpty() && !data.isEmpty())
        qCritical() << "error when encrypting the settings value";
    return out;
}

QByteArray SecureQSettings::decryptText(const QByteArray &data) const
{
    const QByteArray out = CryptoUtils::decryptAes256Cbc(data, encKey, encIv);
    if (out.isEmpty() && !data.isEmpty())
        qCritical() << "error when decrypting the settings value";
    return out;
}

bool SecureQSettings::mayWriteLocked() const
{
    struct stat st;
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0 || !S_ISLNK(st.st_mode))
        return true;
    qCritical() << "SecureQSettings: refusing to write through a symbolic link at the settings "
                   "path"
                << path;
    return false;
}

bool SecureQSettings::mayWriteOrReportLocked()
{
    if (mayWriteLocked())
        return true;
    reportWriteFailureLocked(tr("it is a symbolic link, and the program does not write "
                                "through one"));
    return false;
}

bool SecureQSettings::syncLocked()
{
    if (!mayWriteOrReportLocked()) {
        syncRefused = true;
        return false;
    }
    syncRefused = false;
    // Nothing to write: no file is made (an empty one would read as damaged).
    if (!unsynced)
        return true;
    unsynced = false;
    pendingTextSize = 0;
    applyMadeTextsLocked();
    applyMapEditsLocked();
    ensurePrivateFileLocked(false, false);
    if (!fileReadableLocked()) {
        unsynced = true;
        return false;
    }
    SettingsFileSnapshot written = fileSnapshot;
    const QByteArray bytes = written.withChanges(pendingFileChangesLocked());
    int error = 0;
    if (!written.replaceFile(path, bytes, &error)) {
        // Kept pending; tried again at the next write-out.
        unsynced = true;
        reportWriteFailureLocked(writeFailureReason(path, error));
        return true;
    }
    pendingChanges.clear();
    changesWrittenLocked(std::move(written));
    return true;
}

bool SecureQSettings::fileReadableLocked()
{
    refreshFileSnapshotLocked();
    if (fileSnapshot.isLoaded())
        return true;
    // Written without what it holds, the file would lose it.
    const int error = errno;
    if (fileSnapshot.load(path))
        return true;
    reportWriteFailureLocked(
            tr("the file cannot be read (%1)").arg(QString::fromLocal8Bit(std::strerror(error))));
    return false;
}

SettingsFileSnapshot::Changes SecureQSettings::pendingFileChangesLocked() const
{
    SettingsFileSnapshot::Changes changes;
    for (const PendingChange &change : pendingChanges) {
        const QString key = normalizedKey(change.key);
        switch (change.kind) {
        case PendingChange::Kind::Set:
            changes.set.insert(key, change.value);
            break;
        case PendingChange::Kind::Remove:
            changes.set.removeIf([&](const auto &it) {
                return key.isEmpty() || it.key() == key || it.key().startsWith(key + u'/');
            });
            changes.removed.append(key);
            break;
        case PendingChange::Kind::Clear:
            changes = SettingsFileSnapshot::Changes();
            changes.cleared = true;
            changes.removed = change.value.toStringList();
            break;
        }
    }
    return changes;
}

void SecureQSettings::changesWrittenLocked(SettingsFileSnapshot written)
{
    fileSnapshot = std::move(written);
    // Removed since the write began: still removed.
    hidePendingRemovalsLocked();
    const std::optional<QByteArrayView> bytes = fileSnapshot.bytes();
    knownFileSize = bytes ? bytes->size() : 0;
}

void SecureQSettings::applyMapEditsLocked()
{
    for (auto it = editedMaps.cbegin(); it != editedMaps.cend(); ++it) {
        EditedMap &map = *it.value();
        if (map.edits.isEmpty())
            continue;
        for (const MapEdit &edit : std::as_const(map.edits))
            edit(map.written);
        map.edits.clear();
        putLocked(it.key(), map.written);
    }
}

bool SecureQSettings::event(QEvent *event)
{
    if (event->type() == QEvent::UpdateRequest) {
        handleWriteRequest();
        return true;
    }
    return QObject::event(event);
}

void SecureQSettings::handleWriteRequest()
{
    QMutexLocker locker(&mutex);
    updatePosted = false;
    // A small file is written at once; a large one (a long server or site
    // list) on the writer thread, coalesced with the changes that come
    // before it starts. A write-out on this thread never runs beside the
    // writer's.
    if (knownFileSize + pendingTextSize < backgroundWriteSize && writerJobs == 0) {
        syncLocked();
    } else if (!writeQueued && (unsynced || writerJobs == 0)) {
        writeQueued = true;
        ++writerJobs;
        writer->start([this] {
            // The write-out enciphers: its thread gives OpenSSL's state back.
            const CryptoUtils::ThreadStateRelease release;
            writeInBackground();
        });
    }
}

void SecureQSettings::writeInBackground()
{
    struct Taken
    {
        QString key;
        std::shared_ptr<EditedMap> map;
        QList<MapEdit> edits;
    };
    QList<Taken> taken;
    QList<std::pair<QString, std::shared_ptr<MadeText>>> texts;
    {
        QMutexLocker locker(&mutex);
        writeQueued = false;
        if (!mayWriteOrReportLocked()) {
            syncRefused = true;
            --writerJobs;
            return;
        }
        syncRefused = false;
        if (!unsynced) {
            --writerJobs;
            return;
        }
        // Every change made from here on asks for the next write-out.
        unsynced = false;
        pendingTextSize = 0;
        for (auto it = editedMaps.begin(); it != editedMaps.end(); ++it) {
            if (!it.value()->edits.isEmpty())
                taken.append({ it.key(), it.value(), std::exchange(it.value()->edits, {}) });
        }
        // Left in place until handed over: a reader meanwhile still finds them.
        for (auto it = madeTexts.cbegin(); it != madeTexts.cend(); ++it)
            texts.append({ it.key(), it.value() });
    }
    // Without the lock: the writer's copies are this thread's alone.
    for (Taken &t : taken) {
        for (const MapEdit &edit : std::as_const(t.edits))
            edit(t.map->written);
    }
    for (const auto &[key, text] : std::as_const(texts))
        text->get();
    SettingsFileSnapshot written;
    QList<PendingChange> takenChanges;
    SettingsFileSnapshot::Changes changes;
    {
        QMutexLocker locker(&mutex);
        for (const Taken &t : std::as_const(taken)) {
            // A map removed or replaced meanwhile is not written back.
            if (editedMaps.value(t.key) == t.map)
                putLocked(t.key, t.map->written);
        }
        for (const auto &[key, text] : std::as_const(texts)) {
            // One replaced or removed meanwhile is not written back.
            if (madeTexts.value(key) != text)
                continue;
            // Counted when it was stored; this write-out takes it.
            const qint64 pending = pendingTextSize;
            putLocked(key, text->get());
            pendingTextSize = pending;
            cache.insert(key, text->get());
            madeTexts.remove(key);
        }
        ensurePrivateFileLocked(false, false);
        if (!fileReadableLocked()) {
            unsynced = true;
            --writerJobs;
            return;
        }
        changes = pendingFileChangesLocked();
        takenChanges = std::exchange(pendingChanges, {});
        written = fileSnapshot;
        writing = true;
    }
    // The long part, without the store's lock: the values are turned into
    // the file's text and written.
    const QByteArray bytes = written.withChanges(changes);
    int error = 0;
    const bool done = written.replaceFile(path, bytes, &error);

    QMutexLocker locker(&mutex);
    writing = false;
    if (!done) {
        // Kept pending; tried again at the next write-out.
        pendingChanges = takenChanges + pendingChanges;
        unsynced = true;
        reportWriteFailureLocked(writeFailureReason(path, error));
    } else {
        changesWrittenLocked(std::move(written));
    }
    --writerJobs;
}

void SecureQSettings::flush()
{
    for (;;) {
        writer->waitForDone();
        QMutexLocker locker(&mutex);
        // Queued by another thread after the wait: wait for that one too.
        if (writerJobs > 0)
            continue;
        syncLocked();
        return;
    }
}

void SecureQSettings::ensurePrivateFileLocked(bool checkFolder, bool makeFile) const
{
    const QByteArray file = QFile::encodeName(path);
    // Nothing is made or changed through a link (mayWriteLocked says so).
    if (!mayWriteLocked())
        return;
    struct stat st;
    if (!checkFolder && ::stat(file.constData(), &st) == 0 && (st.st_mode & 07777) == 0600)
        return;

    const QFileInfo info(path);
    const QString folder = info.absolutePath();
    if (!PrivateFiles::makePrivatePath(folder))
        qWarning() << "SecureQSettings: cannot make the settings folder:" << folder;
    // Only the settings' own folder is tightened, never the home folder itself.
    if (QDir(folder) != QDir(QDir::homePath()))
        ::chmod(QFile::encodeName(folder).constData(), 0700);

    if (!makeFile)
        return;
    // Once the file exists with mode 0600, every rewrite keeps that mode:
    // the settings object writes through a temporary file that takes the
    // permissions of the file it replaces.
    const int fd = ::open(file.constData(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd >= 0) {
        ::fchmod(fd, 0600);
        ::close(fd);
    } else {
        // Said with its cause: a read-only folder is not a permission problem of the file.
        qWarning().noquote() << "SecureQSettings: cannot open the settings file" << path
                             << "to make it private:" << std::strerror(errno);
    }
}
