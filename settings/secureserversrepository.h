#pragma once

#include "configs/apiv2serverconfig.h"
#include "configs/legacyapiserverconfig.h"
#include "configs/nativeserverconfig.h"
#include "configs/selfhostedadminserverconfig.h"
#include "configs/selfhosteduserserverconfig.h"
#include "configs/serverconfigutils.h"
#include "core/errorcode.h"
#include "settings/serverlookup.h"
#include "settings/testseams.h"

#include <QHash>
#include <QJsonObject>
#include <QJsonValue>
#include <QMutexLocker>
#include <QObject>
#include <QRecursiveMutex>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <future>
#include <memory>
#include <optional>

class SecureQSettings;

// The one owner of the user's server list: every stored server entry under a
// stable text id, in the order they were added, the default server, and the
// "Servers/" keys that persist both. Entries are kept as JSON and classified
// anew on every request.
//
// Changes come from the GUI thread; the connection object reads from the VPN
// thread. Every operation runs under one lock, typed views are parsed from a
// copy taken under it, and signals are emitted with the lock released.
//
// A long stored list is read on a thread of its own, so that the window need
// not wait for it: until it is in place only the default server (found in the
// stored text by itself) and whether there is any server are answered at once;
// every other question, and every change, waits for the whole list.
class SecureServersRepository : public QObject
{
    Q_OBJECT

public:
    // A stored list at least this long is read on its own thread.
    static constexpr qsizetype backgroundLoadSize = 64 * 1024;

#if CORVANE_TEST_SEAMS
    // Test seam: the loading thread runs `gate` before it reads, so a test
    // can hold the reading back. Changes nothing else.
    static void setBackgroundReadGate(std::function<void()> gate);
    // Test seam: the stored list's text, joined where the store writes it,
    // runs `observer` first on the joining thread. Changes nothing else.
    static void setListTextObserver(std::function<void()> observer);
#endif

    // The store is not owned and must outlive the repository.
    SecureServersRepository(SecureQSettings *settings, QObject *parent = nullptr);
    ~SecureServersRepository() override;

    // A listed server's stored JSON, "storageServerId" included.
    struct Entry
    {
        QString serverId;
        QJsonObject json;
    };

    int serversCount() const;
    // Answered without waiting for the whole list.
    bool hasServers() const;
    // False while the stored list is still being read.
    bool isListLoaded() const;
    // Every listed entry in order: a copy another thread may read at leisure.
    QList<Entry> orderedEntries() const;
    // The stored JSON as the typed views read it, without "storageServerId".
    static QJsonObject plainJson(QJsonObject stored);
    QString serverIdAt(int index) const;
    QStringList orderedServerIds() const;
    int indexOfServerId(const QString &serverId) const;
    QString defaultServerId() const;
    int defaultServerIndex() const;
    serverConfigUtils::ConfigType serverKind(const QString &serverId) const;
    // The stored JSON, "storageServerId" included.
    std::optional<QJsonObject> serverJsonById(const QString &serverId) const;
    int unsupportedFormatConfigsCount() const;
    QString nextAvailableServerName() const;

    // Questions about the whole list answered from its lookup keys, without
    // reading every entry (see ServerLookup).
    // The servers the user administers that reach `host` on `port` over SSH.
    QStringList serversReachingSsh(const QString &host, int port) const;
    // Whether a service key imported from a text of this checksum is listed.
    bool hasServiceKeyChecksum(qint32 crc) const;
    bool hasServiceKey(const QString &countryCode, const QString &serviceType,
                       const QString &serviceProtocol) const;
    // The user country codes and service types of the listed service keys.
    QStringList serviceKeyCountryCodes() const;
    QStringList serviceKeyTypes() const;

    std::optional<corvane::SelfHostedAdminServerConfig>
    selfHostedAdminConfig(const QString &serverId) const;
    std::optional<corvane::SelfHostedUserServerConfig>
    selfHostedUserConfig(const QString &serverId) const;
    std::optional<corvane::NativeServerConfig> nativeConfig(const QString &serverId) const;
    std::optional<corvane::ApiV2ServerConfig> apiV2Config(const QString &serverId) const;
    std::optional<corvane::LegacyApiServerConfig> legacyApiConfig(const QString &serverId) const;

    // A change refused (by the settings store, or as an entry this list
    // does not take) leaves the list and the default in memory as they were
    // and signals nothing; the caller tells the user.

    // What addServer did: the listed server's id, or an empty id and why
    // the entry is not listed.
    struct Added
    {
        QString id;
        // ConfigFormatVersionNotSupportedError: of a format version newer
        // than this program reads; InternalError: of the kind Invalid, or
        // not of the stated kind; SettingNotSaved: the store refused it.
        corvane::ErrorCode error = corvane::ErrorCode::NoError;
    };
    [[nodiscard]] Added addServer(const QString &preferredId, const QJsonObject &json,
                                  serverConfigUtils::ConfigType kind);
    // False, with nothing changed, when the server is not listed, the JSON is
    // not of the stated kind or of a newer format, or the store refused it.
    bool editServer(const QString &serverId, const QJsonObject &json,
                    serverConfigUtils::ConfigType kind);
    // These answer false when the settings store refused the change, and
    // true also when there was nothing to change (an id not listed).
    bool removeServer(const QString &serverId);
    bool setDefaultServer(const QString &serverId);
    // Emits nothing: the caller refreshes its views itself.
    bool clearServers();
    // Reloads from the settings after a restored backup; emits nothing.
    void invalidateCache();

signals:
    void serverAdded(QString serverId);
    void serverEdited(QString serverId);
    void serverRemoved(QString serverId, int removedIndex);
    void defaultServerChanged(QString defaultServerId);

private:
    // One element of the stored array: a listed server, or an entry kept
    // only to be written back in its place (its format version is newer than
    // this program reads).
    struct StoredSlot
    {
        QString serverId; // empty for a kept entry
        QJsonValue keptAsRead;
        // The element as the stored list's text holds it: one change of a
        // long list writes the text anew from these, never the whole list
        // through a JSON writer (that would hold the window's thread).
        QByteArray text;
    };
    // Every container of the list, kept together so that taking, putting
    // back and adopting the list is one assignment that leaves none out.
    // Qt containers: a copy is shared until one side changes.
    struct ListContents
    {
        QHash<QString, QJsonObject> serverJson;
        // Each entry's kind, classified when the entry comes in: readers ask
        // for it per server, many times over a long list.
        QHash<QString, serverConfigUtils::ConfigType> serverKinds;
        // Kept with the entries, like their kinds.
        ServerLookup lookup;
        QStringList orderedIds;
        QList<StoredSlot> storedSlots;
    };
    // An element's text as an indented array holds it, at its depth.
    static QByteArray elementText(const QJsonValue &element);

    QVariant value(const QString &key, const QVariant &defaultValue = QVariant()) const;
    bool setValue(const QString &key, const QVariant &value);

    void loadFromStorage();
    // False while the stored list did not read whole and no copy of it
    // could be kept (tried again here): it may not be written over.
    bool mayStoreListLocked();
    // False when the store refused the list or the default.
    bool syncToStorage();
    // The list in memory as it is, kept across a change: the containers are
    // shared, so the copy costs nothing until the change is made.
    struct ListState
    {
        ListContents contents;
        QString defaultServerId;
        bool storedListUnreadable = false;
    };
    ListState listState() const;
    // Stores the list as changed since `before`; when the store refuses,
    // puts `before` back and answers false.
    bool storeOrPutBack(ListState before);
    // Stores the list: the store joins its text from the slots.
    bool storeListText();
    // The list as stored: every slot in order, kept entries as read; the
    // same text an indented JSON document of the array is.
    static QByteArray storedListJson(const QList<StoredSlot> &storedSlots);

    // The stored list as read, before it is put in place.
    struct ReadList
    {
        ListContents contents;
        int unsupportedFormatCount = 0;
        bool unreadable = false;
        bool rewriteNeeded = false;
        QString parseError;
        qsizetype parseErrorOffset = 0;
        qsizetype byteCount = 0;
    };
    // One element of the stored list, classified.
    struct ReadElement
    {
        QJsonValue value;
        // Its text as the list holds it.
        QByteArray text;
        bool listed = false; // a server entry, listed unless unsupported
        bool supported = false; // of a format version this program reads
        serverConfigUtils::ConfigType kind = serverConfigUtils::Invalid;
        QString storedId;
        ServerLookup::Keys keys;
    };
    // `text`: the element's text as read, or empty to write it anew.
    static ReadElement readElement(const QJsonValue &element, QByteArray text = QByteArray());
    // Lists the element after those before it: its id, unless taken already.
    static void appendElement(ReadList &list, ReadElement element);
    // Every element of a long list that reads whole, read in pieces on
    // several cores; none when the text does not read so.
    static std::optional<QList<ReadElement>> readElementsInPieces(const QByteArray &bytes);
    // Touches no member: runs on the loading thread.
    // `damaged`: the stored value is not a list's text, only salvaged from;
    // `rewrite`: it is of an older form, written again as text.
    static ReadList readStoredList(const QByteArray &bytes, bool damaged = false,
                                   bool rewrite = false);
    void adoptList(ReadList list);
    using Locker = QMutexLocker<QRecursiveMutex>;
    // Puts the list read on the loading thread in place, waiting for it if
    // need be. Called with the lock held, which the wait lets go.
    void ensureLoaded(Locker &locker) const;
    // Waits for the loading thread and drops what it read.
    void discardPendingLoad();
    void onBackgroundLoadFinished();

    // The default server's entry, found before the whole list is read.
    struct EarlyDefault
    {
        QString serverId;
        QJsonObject json;
        serverConfigUtils::ConfigType kind = serverConfigUtils::Invalid;
    };
    static std::optional<EarlyDefault> findStoredEntry(const QByteArray &bytes,
                                                       const QString &serverId);
    // The early default entry when it is the one asked for and the list is
    // not in place yet; null otherwise. Called with the lock held.
    const EarlyDefault *earlyEntry(const QString &serverId) const;
    // Keeps the default a listed server and stores it; false when the store
    // refused (the default in memory is then not the stored one: callers
    // other than setDefaultServer follow a list change the store was asked
    // for too).
    bool persistDefaultServerFields();
    void updateDefaultServerFromStorage();
    QString normalizedOrGeneratedServerId(const QString &candidate) const;

    // A copy of the stored JSON without "storageServerId", taken under the
    // lock, when the id is listed and the entry is of an accepted kind.
    template <typename Accepts>
    std::optional<QJsonObject> entryJsonOfKind(const QString &serverId, Accepts accepts) const;

    SecureQSettings *m_settings;
    ListContents m_list;
    QString m_defaultServerId;
    int m_unsupportedFormatCount = 0;
    // The stored list did not parse; only its whole entries were read.
    bool m_storedListUnreadable = false;
    // ... and no copy of it could be kept: what was salvaged is never
    // written over it.
    bool m_damagedListUncopied = false;
    // While the loading thread runs: what it will give, and the default
    // entry answered meanwhile.
    std::shared_future<std::shared_ptr<ReadList>> m_pendingLoad;
    std::optional<EarlyDefault> m_early;
    // The list, once in place, disagreed with the early default entry (a
    // damaged list read only in part): the window is told again.
    bool m_earlyDefaultWasWrong = false;
    mutable QRecursiveMutex m_mutex;
};
