#include "settings/secureserversrepository.h"

#include "core/piecework.h"
#include "core/secureqsettings.h"

#include <QByteArrayView>
#include <QDebug>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMutexLocker>
#include <QSet>
#include <QUuid>

#include <algorithm>
#include <cctype>
#include <system_error>
#include <utility>

using namespace corvane;
using serverConfigUtils::ConfigType;

namespace {

const QString keyServersList = QStringLiteral("Servers/serversList");
const QString keyDefaultServerId = QStringLiteral("Servers/defaultServerId");
const QString keyDefaultServerIndex = QStringLiteral("Servers/defaultServerIndex");
const QString storageServerIdKey = QStringLiteral("storageServerId");

QJsonObject withoutStorageServerId(QJsonObject json)
{
    json.remove(storageServerIdKey);
    return json;
}

QJsonObject embedStorageServerId(const QString &id, QJsonObject json)
{
    json.insert(storageServerIdKey, id);
    return json;
}

QString newServerId()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

QString normalizedOrGeneratedId(const QString &candidate, const QHash<QString, QJsonObject> &taken)
{
    const QString trimmed = candidate.trimmed();
    if (!trimmed.isEmpty() && !taken.contains(trimmed))
        return trimmed;
    return newServerId();
}

// An id the stored text holds as it is, without escapes.
bool isPlainTextId(const QString &id)
{
    if (id.isEmpty() || id != id.trimmed())
        return false;
    return std::all_of(id.cbegin(), id.cend(), [](QChar c) {
        return c.unicode() >= 0x20 && c.unicode() < 0x7f && c != u'"' && c != u'\\';
    });
}

// Follows a JSON text byte by byte, telling its strings from the rest.
class JsonStringWalk
{
public:
    // Takes the next byte: true when it stands outside every string (and is
    // not a string's quote).
    bool outside(char c)
    {
        if (m_inString) {
            if (m_escaped)
                m_escaped = false;
            else if (c == '\\')
                m_escaped = true;
            else if (c == '"')
                m_inString = false;
            return false;
        }
        if (c == '"') {
            m_inString = true;
            return false;
        }
        return true;
    }
    bool inString() const { return m_inString; }

private:
    bool m_inString = false;
    bool m_escaped = false;
};

// The whole entries of a stored list that does not parse (a file cut short,
// a byte changed): every entry that parses on its own, in order, before and
// after a broken one. The list is kept indented, each entry opening on a line
// "    {" and closing on a line "    }" (a JSON string holds no raw line
// break), so the reading starts again at each such line whatever the broken
// entry did to the strings around it. A list kept otherwise is walked from
// its opening bracket, as far as its strings can be followed.
QJsonArray salvagedServerList(const QByteArray &bytes)
{
    static constexpr QByteArrayView entryOpen = "\n    {\n";
    static constexpr QByteArrayView entryClose = "\n    }";
    QJsonArray salvaged;
    qsizetype at = bytes.indexOf(entryOpen);
    if (at >= 0) {
        while (at >= 0) {
            const qsizetype next = bytes.indexOf(entryOpen, at + 1);
            const qsizetype end = next < 0 ? bytes.size() : next;
            const qsizetype first = at + entryOpen.size() - 2; // the '{'
            const qsizetype close = bytes.lastIndexOf(entryClose, end);
            if (close > at) {
                const qsizetype last = close + entryClose.size() - 1; // the '}'
                const QJsonDocument entry =
                        QJsonDocument::fromJson(bytes.mid(first, last - first + 1));
                if (entry.isObject())
                    salvaged.append(entry.object());
            }
            at = next;
        }
        return salvaged;
    }
    const qsizetype open = bytes.indexOf('[');
    if (open < 0)
        return salvaged;
    int depth = 0;
    JsonStringWalk strings;
    qsizetype start = -1;
    for (qsizetype i = open + 1; i < bytes.size(); ++i) {
        const char c = bytes.at(i);
        if (!strings.outside(c))
            continue;
        if (c == '{' || c == '[') {
            if (depth++ == 0)
                start = i;
        } else if (c == '}' || c == ']') {
            if (depth == 0)
                break; // the end of the list itself
            if (--depth == 0 && c == '}' && bytes.at(start) == '{') {
                const QJsonDocument entry =
                        QJsonDocument::fromJson(bytes.mid(start, i - start + 1));
                if (entry.isObject())
                    salvaged.append(entry.object());
            }
        }
    }
    return salvaged;
}

// An element of the stored list that this program lists as a server: an
// object holding a member that one of its server kinds holds (a host, its
// containers or login, a gateway service). Anything else (a bare value, an
// object of a kind a newer version may have written) is kept in its place
// but not listed.
bool isServerEntry(const QJsonValue &element)
{
    if (!element.isObject())
        return false;
    const QJsonObject object = element.toObject();
    static const char *const members[] = { "hostName",      "containers", "defaultContainer",
                                           "userName",      "api_config", "api_endpoint",
                                           "config_version" };
    return std::any_of(std::begin(members), std::end(members),
                       [&](const char *member) { return object.contains(QLatin1String(member)); });
}

// The stored list as the text readStoredList() reads. `damaged` when the
// stored value is not a list's text: what can be had of it is still given,
// for the salvage (QSettings splits a value whose opening quote was lost at
// its commas). `rewrite` when the list is of an older stored form (an array
// stored as it was restored) that is written again as text.
QByteArray storedListBytes(const SecureQSettings::Read &stored, bool &damaged, bool &rewrite)
{
    damaged = stored.state == SecureQSettings::State::Damaged;
    rewrite = false;
    const QVariant &v = stored.value;
    switch (v.typeId()) {
    case QMetaType::QByteArray:
    case QMetaType::QString:
        return v.toByteArray();
    case QMetaType::QStringList:
        damaged = true;
        return v.toStringList().join(u',').toUtf8();
    case QMetaType::QVariantList: {
        const QVariantList items = v.toList();
        const bool allText = std::all_of(items.cbegin(), items.cend(), [](const QVariant &item) {
            return item.typeId() == QMetaType::QString;
        });
        if (allText && !items.isEmpty()) {
            damaged = true;
            return v.toStringList().join(u',').toUtf8();
        }
        rewrite = true;
        return QJsonDocument(QJsonArray::fromVariantList(items)).toJson(QJsonDocument::Indented);
    }
    case QMetaType::QJsonArray:
        rewrite = true;
        return QJsonDocument(v.toJsonArray()).toJson(QJsonDocument::Indented);
    default:
        if (stored.state == SecureQSettings::State::Value && v.isValid())
            damaged = true;
        return QByteArray();
    }
}

std::function<void()> &backgroundReadGate()
{
    static std::function<void()> gate;
    return gate;
}

std::function<void()> &listTextObserver()
{
    static std::function<void()> observer;
    return observer;
}

} // namespace

#if CORVANE_TEST_SEAMS
void SecureServersRepository::setListTextObserver(std::function<void()> observer)
{
    listTextObserver() = std::move(observer);
}

void SecureServersRepository::setBackgroundReadGate(std::function<void()> gate)
{
    backgroundReadGate() = std::move(gate);
}
#endif

SecureServersRepository::SecureServersRepository(SecureQSettings *settings, QObject *parent)
    : QObject(parent), m_settings(settings)
{
    QMutexLocker locker(&m_mutex);
    bool damaged = false;
    bool rewrite = false;
    const QByteArray bytes = storedListBytes(m_settings->read(keyServersList), damaged, rewrite);
    // A long list is read on its own thread; the window meanwhile needs only
    // the default server, found in the text by itself.
    if (bytes.size() >= backgroundLoadSize && !damaged && !rewrite) {
        m_early = findStoredEntry(bytes, value(keyDefaultServerId, QString()).toString());
        if (m_early) {
            try {
                m_pendingLoad =
                        std::async(std::launch::async, [this, bytes, gate = backgroundReadGate()] {
                            if (gate)
                                gate();
                            auto list =
                                    std::make_shared<ReadList>(readStoredList(bytes, false, false));
                            QMetaObject::invokeMethod(
                                    this, [this] { onBackgroundLoadFinished(); },
                                    Qt::QueuedConnection);
                            return list;
                        }).share();
                return;
            } catch (const std::system_error &) {
                m_early.reset(); // no thread to be had: read here
            }
        }
    }
    adoptList(readStoredList(bytes, damaged, rewrite));
    persistDefaultServerFields();
}

SecureServersRepository::~SecureServersRepository()
{
    // The loading thread posts to this object before it ends.
    if (m_pendingLoad.valid())
        m_pendingLoad.wait();
}

QVariant SecureServersRepository::value(const QString &key, const QVariant &defaultValue) const
{
    return m_settings->value(key, defaultValue);
}

bool SecureServersRepository::setValue(const QString &key, const QVariant &value)
{
    return m_settings->setValue(key, value);
}

int SecureServersRepository::serversCount() const
{
    QMutexLocker locker(&m_mutex);
    ensureLoaded(locker);
    return int(m_list.orderedIds.size());
}

bool SecureServersRepository::hasServers() const
{
    QMutexLocker locker(&m_mutex);
    if (m_early)
        return true;
    ensureLoaded(locker);
    return !m_list.orderedIds.isEmpty();
}

bool SecureServersRepository::isListLoaded() const
{
    QMutexLocker locker(&m_mutex);
    return !m_pendingLoad.valid();
}

QString SecureServersRepository::serverIdAt(int index) const
{
    QMutexLocker locker(&m_mutex);
    ensureLoaded(locker);
    if (index < 0 || index >= m_list.orderedIds.size())
        return QString();
    return m_list.orderedIds.at(index);
}

QList<SecureServersRepository::Entry> SecureServersRepository::orderedEntries() const
{
    QMutexLocker locker(&m_mutex);
    ensureLoaded(locker);
    QList<Entry> entries;
    entries.reserve(m_list.orderedIds.size());
    for (const QString &id : std::as_const(m_list.orderedIds))
        entries.append({ id, m_list.serverJson.value(id) });
    return entries;
}

QJsonObject SecureServersRepository::plainJson(QJsonObject stored)
{
    return withoutStorageServerId(std::move(stored));
}

QStringList SecureServersRepository::orderedServerIds() const
{
    QMutexLocker locker(&m_mutex);
    ensureLoaded(locker);
    return m_list.orderedIds;
}

int SecureServersRepository::indexOfServerId(const QString &serverId) const
{
    QMutexLocker locker(&m_mutex);
    ensureLoaded(locker);
    return int(m_list.orderedIds.indexOf(serverId));
}

QString SecureServersRepository::defaultServerId() const
{
    QMutexLocker locker(&m_mutex);
    if (m_early)
        return m_early->serverId;
    ensureLoaded(locker);
    return m_defaultServerId;
}

int SecureServersRepository::defaultServerIndex() const
{
    QMutexLocker locker(&m_mutex);
    ensureLoaded(locker);
    const qsizetype index = m_list.orderedIds.indexOf(m_defaultServerId);
    return index < 0 ? 0 : int(index);
}

ConfigType SecureServersRepository::serverKind(const QString &serverId) const
{
    QMutexLocker locker(&m_mutex);
    if (const EarlyDefault *early = earlyEntry(serverId))
        return early->kind;
    ensureLoaded(locker);
    return m_list.serverKinds.value(serverId, serverConfigUtils::Invalid);
}

std::optional<QJsonObject> SecureServersRepository::serverJsonById(const QString &serverId) const
{
    QMutexLocker locker(&m_mutex);
    if (const EarlyDefault *early = earlyEntry(serverId))
        return early->json;
    ensureLoaded(locker);
    const auto it = m_list.serverJson.constFind(serverId);
    if (it == m_list.serverJson.constEnd())
        return std::nullopt;
    return it.value();
}

int SecureServersRepository::unsupportedFormatConfigsCount() const
{
    QMutexLocker locker(&m_mutex);
    ensureLoaded(locker);
    return m_unsupportedFormatCount;
}

QString SecureServersRepository::nextAvailableServerName() const
{
    QSet<QString> used;
    const QStringList ids = orderedServerIds();
    for (const QString &id : ids) {
        QString name;
        switch (serverKind(id)) {
        case serverConfigUtils::ApiV2Free:
        case serverConfigUtils::ApiV2Premium:
        case serverConfigUtils::ApiV2ExternalPremium:
            if (const auto config = apiV2Config(id))
                name = config->name;
            break;
        case serverConfigUtils::LegacyApiFree:
        case serverConfigUtils::LegacyApiPremium:
            if (const auto config = legacyApiConfig(id))
                name = config->name;
            break;
        case serverConfigUtils::SelfHostedAdmin:
            if (const auto config = selfHostedAdminConfig(id))
                name = config->name;
            break;
        case serverConfigUtils::SelfHostedUser:
            if (const auto config = selfHostedUserConfig(id))
                name = config->name;
            break;
        case serverConfigUtils::Native:
            if (const auto config = nativeConfig(id))
                name = config->name;
            break;
        default:
            break;
        }
        if (!name.isEmpty())
            used.insert(name);
    }
    for (int n = 1;; ++n) {
        const QString candidate = tr("Server") + QLatin1Char(' ') + QString::number(n);
        if (!used.contains(candidate))
            return candidate;
    }
}

template <typename Accepts>
std::optional<QJsonObject> SecureServersRepository::entryJsonOfKind(const QString &serverId,
                                                                    Accepts accepts) const
{
    QJsonObject json;
    {
        QMutexLocker locker(&m_mutex);
        if (const EarlyDefault *early = earlyEntry(serverId)) {
            if (!accepts(early->kind))
                return std::nullopt;
            return withoutStorageServerId(early->json);
        }
        ensureLoaded(locker);
        const auto it = m_list.serverJson.constFind(serverId);
        if (it == m_list.serverJson.constEnd() ||
            !accepts(m_list.serverKinds.value(serverId, serverConfigUtils::Invalid)))
            return std::nullopt;
        json = it.value();
    }
    // Copied outside the lock: the copy is the reader's own.
    return withoutStorageServerId(json);
}

std::optional<SelfHostedAdminServerConfig>
SecureServersRepository::selfHostedAdminConfig(const QString &serverId) const
{
    const auto json = entryJsonOfKind(
            serverId, [](ConfigType kind) { return kind == serverConfigUtils::SelfHostedAdmin; });
    if (!json)
        return std::nullopt;
    return SelfHostedAdminServerConfig::fromJson(*json);
}

std::optional<SelfHostedUserServerConfig>
SecureServersRepository::selfHostedUserConfig(const QString &serverId) const
{
    const auto json = entryJsonOfKind(
            serverId, [](ConfigType kind) { return kind == serverConfigUtils::SelfHostedUser; });
    if (!json)
        return std::nullopt;
    return SelfHostedUserServerConfig::fromJson(*json);
}

std::optional<NativeServerConfig>
SecureServersRepository::nativeConfig(const QString &serverId) const
{
    const auto json = entryJsonOfKind(
            serverId, [](ConfigType kind) { return kind == serverConfigUtils::Native; });
    if (!json)
        return std::nullopt;
    return NativeServerConfig::fromJson(*json);
}

std::optional<ApiV2ServerConfig> SecureServersRepository::apiV2Config(const QString &serverId) const
{
    const auto json = entryJsonOfKind(serverId, serverConfigUtils::isApiV2Subscription);
    if (!json)
        return std::nullopt;
    return ApiV2ServerConfig::fromJson(*json);
}

std::optional<LegacyApiServerConfig>
SecureServersRepository::legacyApiConfig(const QString &serverId) const
{
    const auto json = entryJsonOfKind(serverId, serverConfigUtils::isLegacyApiSubscription);
    if (!json)
        return std::nullopt;
    return LegacyApiServerConfig::fromJson(*json);
}

SecureServersRepository::Added SecureServersRepository::addServer(const QString &preferredId,
                                                                  const QJsonObject &json,
                                                                  ConfigType kind)
{
    QString id;
    {
        const QJsonObject plain = withoutStorageServerId(json);
        // An entry of a newer format would be skipped at the next start.
        if (!serverConfigUtils::isConfigFormatVersionSupported(plain))
            return { QString(), ErrorCode::ConfigFormatVersionNotSupportedError };
        if (kind == serverConfigUtils::Invalid ||
            serverConfigUtils::configTypeFromJson(plain) != kind)
            return { QString(), ErrorCode::InternalError };
        QMutexLocker locker(&m_mutex);
        ensureLoaded(locker);
        id = normalizedOrGeneratedServerId(preferredId);

        ListState before = listState();
        const QJsonObject stored = embedStorageServerId(id, plain);
        m_list.serverJson.insert(id, stored);
        m_list.serverKinds.insert(id, kind);
        m_list.lookup.add(id, ServerLookup::keysOf(stored, kind));
        m_list.orderedIds.append(id);
        m_list.storedSlots.append({ id, QJsonValue(), elementText(stored) });
        if (m_defaultServerId.isEmpty())
            m_defaultServerId = id;
        if (!storeOrPutBack(std::move(before)))
            return { QString(), ErrorCode::SettingNotSaved };
    }
    emit serverAdded(id);
    return { id, ErrorCode::NoError };
}

bool SecureServersRepository::editServer(const QString &serverId, const QJsonObject &json,
                                         ConfigType kind)
{
    {
        QMutexLocker locker(&m_mutex);
        ensureLoaded(locker);
        // An edit that is not stored is not done, whatever kept it out.
        if (!m_list.serverJson.contains(serverId) || kind == serverConfigUtils::Invalid)
            return false;
        const QJsonObject plain = withoutStorageServerId(json);
        // The old entry stays unless the new one is of the stated kind. An
        // entry of a newer format would be skipped at the next start, and the
        // server would vanish from the list, so it is refused as by addServer.
        if (serverConfigUtils::configTypeFromJson(plain) != kind ||
            !serverConfigUtils::isConfigFormatVersionSupported(plain))
            return false;
        ListState before = listState();
        const QJsonObject stored = embedStorageServerId(serverId, plain);
        m_list.serverJson.insert(serverId, stored);
        m_list.serverKinds.insert(serverId, kind);
        m_list.lookup.add(serverId, ServerLookup::keysOf(stored, kind));
        for (StoredSlot &slot : m_list.storedSlots) {
            if (slot.serverId == serverId) {
                slot.text = elementText(stored);
                break;
            }
        }
        if (!storeOrPutBack(std::move(before)))
            return false;
    }
    emit serverEdited(serverId);
    return true;
}

bool SecureServersRepository::removeServer(const QString &serverId)
{
    int removedIndex = -1;
    bool defaultChanged = false;
    QString newDefault;
    {
        QMutexLocker locker(&m_mutex);
        ensureLoaded(locker);
        removedIndex = int(m_list.orderedIds.indexOf(serverId));
        if (removedIndex < 0)
            return true;
        const QString oldDefault = m_defaultServerId;
        const int oldDefaultIndex = defaultServerIndex();
        ListState before = listState();

        m_list.serverJson.remove(serverId);
        m_list.serverKinds.remove(serverId);
        m_list.lookup.remove(serverId);
        m_list.orderedIds.removeAt(removedIndex);
        m_list.storedSlots.removeIf(
                [&](const StoredSlot &slot) { return slot.serverId == serverId; });

        if (m_list.orderedIds.isEmpty())
            m_defaultServerId.clear();
        else if (oldDefault == serverId)
            m_defaultServerId =
                    m_list.orderedIds.at(qMin(removedIndex, int(m_list.orderedIds.size()) - 1));
        newDefault = m_defaultServerId;
        defaultChanged = newDefault != oldDefault || defaultServerIndex() != oldDefaultIndex;
        if (!storeOrPutBack(std::move(before)))
            return false;
    }
    // Listeners hear of the new default before the removal.
    if (defaultChanged)
        emit defaultServerChanged(newDefault);
    emit serverRemoved(serverId, removedIndex);
    return true;
}

bool SecureServersRepository::setDefaultServer(const QString &serverId)
{
    {
        QMutexLocker locker(&m_mutex);
        ensureLoaded(locker);
        if (m_list.orderedIds.isEmpty() || !m_list.orderedIds.contains(serverId) ||
            m_defaultServerId == serverId)
            return true;
        // The default changes only once the store took it.
        const QString before = std::exchange(m_defaultServerId, serverId);
        if (!persistDefaultServerFields()) {
            m_defaultServerId = before;
            return false;
        }
    }
    emit defaultServerChanged(serverId);
    return true;
}

bool SecureServersRepository::clearServers()
{
    QMutexLocker locker(&m_mutex);
    ensureLoaded(locker);
    ListState before = listState();
    // Asked for by the user: the unreadable list goes too.
    m_storedListUnreadable = false;
    m_list = {};
    m_defaultServerId.clear();
    return storeOrPutBack(std::move(before));
}

void SecureServersRepository::invalidateCache()
{
    QMutexLocker locker(&m_mutex);
    // A restore has written the settings already: what the loading thread
    // read is gone, and its default must not be written over the new one.
    discardPendingLoad();
    loadFromStorage();
}

void SecureServersRepository::loadFromStorage()
{
    bool damaged = false;
    bool rewrite = false;
    const QByteArray bytes = storedListBytes(m_settings->read(keyServersList), damaged, rewrite);
    adoptList(readStoredList(bytes, damaged, rewrite));
}

SecureServersRepository::ReadElement SecureServersRepository::readElement(const QJsonValue &element,
                                                                          QByteArray text)
{
    ReadElement read;
    read.value = element;
    read.text = text.isEmpty() ? elementText(element) : std::move(text);
    read.listed = isServerEntry(element);
    if (!read.listed)
        return read;
    // Neither the format version nor the kind depends on the id.
    const QJsonObject object = element.toObject();
    read.storedId = object.value(storageServerIdKey).toString();
    read.supported = serverConfigUtils::isConfigFormatVersionSupported(object);
    if (read.supported) {
        read.kind = serverConfigUtils::configTypeFromJson(object);
        read.keys = ServerLookup::keysOf(object, read.kind);
    }
    return read;
}

void SecureServersRepository::appendElement(ReadList &list, ReadElement element)
{
    ListContents &contents = list.contents;
    if (!element.listed) {
        qWarning() << "Keeping a stored server list element of no known kind unlisted";
        contents.storedSlots.append({ QString(), element.value, std::move(element.text) });
        return;
    }
    const QString id = normalizedOrGeneratedId(element.storedId, contents.serverJson);
    if (!element.supported) {
        qWarning().noquote() << "Skipping stored server config with unsupported format version"
                             << serverConfigUtils::configFormatVersion(element.value.toObject());
        ++list.unsupportedFormatCount;
        contents.storedSlots.append({ QString(), element.value, std::move(element.text) });
        return;
    }
    // An entry that holds its id already is kept as read, not copied.
    const bool idAsRead = id == element.storedId;
    const QJsonObject entry = idAsRead ? element.value.toObject()
                                       : embedStorageServerId(id, element.value.toObject());
    contents.serverJson.insert(id, entry);
    contents.serverKinds.insert(id, element.kind);
    contents.lookup.add(id, element.keys);
    contents.orderedIds.append(id);
    contents.storedSlots.append(
            { id, QJsonValue(), idAsRead ? std::move(element.text) : elementText(entry) });
    if (id != element.storedId.trimmed())
        list.rewriteNeeded = true;
}

namespace {

// A long list is read in pieces of about this size, on several cores.
constexpr qsizetype pieceSize = 256 * 1024;
constexpr qsizetype maxPieces = 64;

// An element's text within its list: without the line break before it and
// the white space after it.
QByteArrayView trimmedElement(QByteArrayView text)
{
    while (!text.isEmpty() && (text.front() == '\n' || text.front() == '\r'))
        text = text.sliced(1);
    while (!text.isEmpty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.chop(1);
    return text;
}

// The element's text for the list to keep when it stands as QJsonDocument
// indents it (opening and closing lines "    {" and "    }", which the finder
// of the default entry and the salvage of a damaged list rely on); empty for
// one stored otherwise (compact, from elsewhere), whose text is written anew.
QByteArray indentedElement(QByteArrayView text)
{
    if (text.startsWith("    {\n") && text.endsWith("\n    }"))
        return text.toByteArray();
    return QByteArray();
}

// The elements' texts of a piece of a list's inside (the text between its
// brackets, cut at a comma between two elements); none when the piece leaves
// a string or a bracket open, or closes one it did not open.
std::optional<QList<QByteArrayView>> elementTextsOf(QByteArrayView piece)
{
    QList<QByteArrayView> texts;
    JsonStringWalk strings;
    int depth = 0;
    qsizetype start = 0;
    for (qsizetype i = 0; i < piece.size(); ++i) {
        const char c = piece[i];
        if (!strings.outside(c))
            continue;
        if (c == '{' || c == '[') {
            ++depth;
        } else if (c == '}' || c == ']') {
            if (--depth < 0)
                return std::nullopt;
        } else if (c == ',' && depth == 0) {
            texts.append(trimmedElement(piece.sliced(start, i - start)));
            start = i + 1;
        }
    }
    if (strings.inString() || depth != 0)
        return std::nullopt;
    const QByteArrayView last = trimmedElement(piece.sliced(start));
    if (!texts.isEmpty() || !last.isEmpty())
        texts.append(last);
    return texts;
}

// The inside of a list kept as QJsonDocument indents it, cut into about
// `count` pieces of like size, each at the comma after a line that closes an
// entry ("    }"). A cut that falls elsewhere than between two entries
// leaves a piece whose strings or brackets do not close, which the reading
// of that piece finds.
QList<QByteArrayView> piecesOf(QByteArrayView inside, qsizetype count)
{
    static constexpr QByteArrayView entryEnd = "\n    },\n";
    QList<QByteArrayView> pieces;
    qsizetype start = 0;
    for (qsizetype k = 1; k < count; ++k) {
        const qsizetype from = std::max(start, inside.size() * k / count);
        const qsizetype end = inside.indexOf(entryEnd, from);
        if (end < 0)
            break;
        const qsizetype comma = end + entryEnd.size() - 2;
        pieces.append(inside.sliced(start, comma - start));
        start = comma + 1;
    }
    pieces.append(inside.sliced(start));
    return pieces;
}

} // namespace

std::optional<QList<SecureServersRepository::ReadElement>>
SecureServersRepository::readElementsInPieces(const QByteArray &bytes)
{
    const QByteArrayView all(bytes);
    const QByteArrayView list = all.trimmed();
    if (list.size() < 2 || list.front() != '[' || list.back() != ']')
        return std::nullopt;
    const QList<QByteArrayView> pieces =
            piecesOf(list.sliced(1, list.size() - 2),
                     std::clamp<qsizetype>(bytes.size() / pieceSize, 1, maxPieces));
    // Each piece is an array of its own; every piece's elements, in order,
    // are the list's when each piece reads whole.
    auto read = pieceWork::map(pieces.size(), [&](qsizetype i) {
        std::optional<QList<ReadElement>> elements;
        const std::optional<QList<QByteArrayView>> texts = elementTextsOf(pieces.at(i));
        if (!texts || (texts->isEmpty() && pieces.size() > 1))
            return elements;
        QJsonDocument document;
        {
            // Made in one go (a piece is megabytes long), and let go of
            // before the elements take their memory.
            QByteArray text;
            text.reserve(pieces.at(i).size() + 2);
            text.append('[').append(pieces.at(i)).append(']');
            document = QJsonDocument::fromJson(text);
        }
        const QJsonArray array = document.array();
        if (!document.isArray() || array.size() != texts->size())
            return elements;
        elements.emplace();
        elements->reserve(array.size());
        for (qsizetype e = 0; e < array.size(); ++e)
            elements->append(readElement(array.at(e), indentedElement(texts->at(e))));
        return elements;
    });
    QList<ReadElement> elements;
    for (std::optional<QList<ReadElement>> &piece : read) {
        if (!piece)
            return std::nullopt;
        elements.append(std::move(*piece));
    }
    return elements;
}

SecureServersRepository::ReadList
SecureServersRepository::readStoredList(const QByteArray &bytes, bool damaged, bool rewrite)
{
    ReadList list;
    list.byteCount = bytes.size();
    list.rewriteNeeded = rewrite;
    // A long list is read in pieces on several cores; one that does not read
    // so (not a list, a damaged one) is read as a whole below, which finds
    // why.
    std::optional<QList<ReadElement>> elements;
    if (!damaged && bytes.size() >= backgroundLoadSize)
        elements = readElementsInPieces(bytes);
    if (!elements) {
        QJsonParseError parseError;
        const QJsonDocument document =
                damaged ? QJsonDocument() : QJsonDocument::fromJson(bytes, &parseError);
        QJsonArray stored = document.array();
        list.unreadable = damaged || (!bytes.isEmpty() && !document.isArray());
        if (list.unreadable) {
            // The program goes on with the entries that are whole.
            stored = salvagedServerList(bytes);
            list.parseError =
                    damaged ? QStringLiteral("not a list's text") : parseError.errorString();
            list.parseErrorOffset = damaged ? 0 : parseError.offset;
        }
        elements.emplace();
        elements->reserve(stored.size());
        for (const QJsonValue &element : std::as_const(stored))
            elements->append(readElement(element));
    }

    list.contents.serverJson.reserve(elements->size());
    list.contents.serverKinds.reserve(elements->size());
    list.contents.orderedIds.reserve(elements->size());
    list.contents.storedSlots.reserve(elements->size());
    for (ReadElement &element : *elements)
        appendElement(list, std::move(element));
    return list;
}

void SecureServersRepository::adoptList(ReadList list)
{
    m_list = std::move(list.contents);
    m_unsupportedFormatCount = list.unsupportedFormatCount;
    m_storedListUnreadable = list.unreadable;
    if (list.unreadable) {
        // The damaged list stays on disk in a copy.
        qCritical().noquote() << "The stored server list does not parse:" << list.parseError << "at"
                              << list.parseErrorOffset << "of" << list.byteCount << "bytes;"
                              << m_list.orderedIds.size() << "whole entries read";
        m_damagedListUncopied =
                m_settings
                        ->keepDamagedCopy(tr("The stored server list could not be read whole."),
                                          keyServersList)
                        .isEmpty();
    } else {
        m_damagedListUncopied = false;
    }

    // Ids given to entries that had none are stored with the list; a list
    // that did not read whole stays as it is until the user changes it.
    // Refused, they are given again at the next start; the store has told
    // the user why.
    if (list.rewriteNeeded && !list.unreadable && !storeListText())
        qWarning() << "The ids given to stored servers that had none were not stored";

    updateDefaultServerFromStorage();
}

void SecureServersRepository::ensureLoaded(Locker &locker) const
{
    if (!m_pendingLoad.valid())
        return;
    // Waited for without the lock, so that the default server is answered
    // meanwhile (a nested call waits with the outer hold kept).
    const auto pending = m_pendingLoad;
    locker.unlock();
    pending.wait();
    locker.relock();
    if (!m_pendingLoad.valid())
        return; // another reader has put it in place
    // Readers are const; the repository itself never is.
    auto *self = const_cast<SecureServersRepository *>(this);
    ReadList list = std::move(*m_pendingLoad.get());
    self->m_pendingLoad = {};
    const std::optional<EarlyDefault> early = std::move(self->m_early);
    self->m_early.reset();
    self->adoptList(std::move(list));
    self->persistDefaultServerFields();
    // Only a list read in part can disagree with its own default entry.
    if (early &&
        (early->serverId != m_defaultServerId ||
         m_list.serverJson.value(early->serverId) != early->json))
        self->m_earlyDefaultWasWrong = true;
}

void SecureServersRepository::discardPendingLoad()
{
    if (!m_pendingLoad.valid())
        return;
    m_pendingLoad.wait();
    m_pendingLoad = {};
    m_early.reset();
}

void SecureServersRepository::onBackgroundLoadFinished()
{
    QString defaultId;
    bool tell = false;
    {
        QMutexLocker locker(&m_mutex);
        ensureLoaded(locker);
        tell = std::exchange(m_earlyDefaultWasWrong, false);
        defaultId = m_defaultServerId;
    }
    if (tell)
        emit defaultServerChanged(defaultId);
}

std::optional<SecureServersRepository::EarlyDefault>
SecureServersRepository::findStoredEntry(const QByteArray &bytes, const QString &serverId)
{
    // The list is stored as QJsonDocument indents it: each entry of the array
    // opens on a line "    {" and closes on a line "    }", and its own
    // members sit on lines indented by eight. A JSON string holds no raw line
    // break, so such lines are nothing else. A list stored otherwise (compact,
    // from elsewhere) finds nothing here and is read whole at once.
    static constexpr QByteArrayView entryOpen = "\n    {\n";
    static constexpr QByteArrayView entryClose = "\n    }";
    if (!isPlainTextId(serverId) || !bytes.startsWith("[\n    {\n"))
        return std::nullopt;
    const QByteArray member =
            "\n        \"" + storageServerIdKey.toLatin1() + "\": \"" + serverId.toLatin1() + '"';
    const qsizetype at = bytes.indexOf(member);
    if (at < 0)
        return std::nullopt;
    const qsizetype after = at + member.size();
    if (after >= bytes.size() || (bytes.at(after) != ',' && bytes.at(after) != '\n'))
        return std::nullopt;
    const qsizetype open = bytes.lastIndexOf(entryOpen, at);
    const qsizetype close = bytes.indexOf(entryClose, at);
    if (open < 0 || close < 0 || bytes.lastIndexOf(entryClose, at) > open)
        return std::nullopt;
    const qsizetype first = open + entryOpen.size() - 2; // the '{'
    const qsizetype last = close + entryClose.size() - 1; // the '}'
    const QJsonDocument document = QJsonDocument::fromJson(bytes.mid(first, last - first + 1));
    const QJsonObject object = document.object();
    // What the whole read would make of it: an entry of a readable format
    // under this very id.
    if (!document.isObject() || object.value(storageServerIdKey).toString() != serverId ||
        !serverConfigUtils::isConfigFormatVersionSupported(object))
        return std::nullopt;
    return EarlyDefault{ serverId, object, serverConfigUtils::configTypeFromJson(object) };
}

const SecureServersRepository::EarlyDefault *
SecureServersRepository::earlyEntry(const QString &serverId) const
{
    return m_early && m_early->serverId == serverId ? &*m_early : nullptr;
}

bool SecureServersRepository::mayStoreListLocked()
{
    // A copy that could not be made (a full disk) is tried again first.
    if (m_storedListUnreadable && m_damagedListUncopied)
        m_damagedListUncopied =
                m_settings
                        ->keepDamagedCopy(tr("The stored server list could not be read whole."),
                                          keyServersList)
                        .isEmpty();
    return !m_storedListUnreadable || !m_damagedListUncopied;
}

bool SecureServersRepository::syncToStorage()
{
    // A salvaged list is never written over one that did not parse and of
    // which no copy could be kept: the change is refused.
    if (!mayStoreListLocked()) {
        qWarning() << "Not writing a salvaged server list over one that did not parse:"
                   << "no copy of it could be kept";
        return false;
    }
    // The default first: when it is refused, nothing was handed over.
    if (!persistDefaultServerFields())
        return false;
    // An empty list never replaces one that did not parse: its copy aside is
    // the user's only other hope, and a later start may read more of it.
    if (m_storedListUnreadable && m_list.storedSlots.isEmpty()) {
        qWarning() << "Not writing a salvaged server list over one that did not parse:"
                   << "it is empty";
        return true;
    }
    return storeListText();
}

SecureServersRepository::ListState SecureServersRepository::listState() const
{
    return { m_list, m_defaultServerId, m_storedListUnreadable };
}

bool SecureServersRepository::storeOrPutBack(ListState before)
{
    if (syncToStorage())
        return true;
    m_list = std::move(before.contents);
    m_defaultServerId = std::move(before.defaultServerId);
    m_storedListUnreadable = before.storedListUnreadable;
    // A default the store took before it refused the list goes back too.
    persistDefaultServerFields();
    return false;
}

QByteArray SecureServersRepository::elementText(const QJsonValue &element)
{
    // The writer's own text of a one-element array, without the brackets'
    // lines: the element at the depth and with the indents it has in any
    // indented array.
    const QByteArray text = QJsonDocument(QJsonArray{ element }).toJson(QJsonDocument::Indented);
    static constexpr qsizetype open = 2; // "[\n"
    static constexpr qsizetype close = 3; // "\n]\n"
    return text.mid(open, text.size() - open - close);
}

bool SecureServersRepository::storeListText()
{
    // A slot made without its text gets it here (a JSON value is never empty).
    for (qsizetype i = 0; i < m_list.storedSlots.size(); ++i) {
        if (!m_list.storedSlots.at(i).text.isEmpty())
            continue;
        StoredSlot &slot = m_list.storedSlots[i];
        slot.text = elementText(slot.serverId.isEmpty()
                                        ? slot.keptAsRead
                                        : QJsonValue(m_list.serverJson.value(slot.serverId)));
    }
    qsizetype size = 4;
    for (const StoredSlot &slot : std::as_const(m_list.storedSlots))
        size += slot.text.size() + 2;
    // The slots go as they are, shared: the store joins them where it writes
    // the file (off this thread for a long list), and lets go of them after,
    // so the next change here copies nothing.
    return m_settings->setMadeText(keyServersList, size, [storedSlots = m_list.storedSlots] {
        if (const auto &observe = listTextObserver())
            observe();
        return storedListJson(storedSlots);
    });
}

QByteArray SecureServersRepository::storedListJson(const QList<StoredSlot> &storedSlots)
{
    // Entries kept for their newer format version are written back where
    // they were, so that a newer program still finds them. Each element's
    // text is made when it changes: a change costs one entry and a copy.
    if (storedSlots.isEmpty())
        return QByteArrayLiteral("[\n]\n");
    qsizetype size = 0;
    for (const StoredSlot &slot : storedSlots)
        size += slot.text.size() + 2;
    QByteArray out;
    out.reserve(size + 4);
    out += "[\n";
    for (const StoredSlot &slot : storedSlots) {
        if (out.size() > 2)
            out += ",\n";
        out += slot.text;
    }
    out += "\n]\n";
    return out;
}

bool SecureServersRepository::persistDefaultServerFields()
{
    if (m_list.orderedIds.isEmpty())
        m_defaultServerId.clear();
    else if (!m_list.orderedIds.contains(m_defaultServerId))
        m_defaultServerId = m_list.orderedIds.first();
    // Unchanged, it is not written: a write rewrites the whole settings file,
    // server list included, and this runs at every start.
    const QVariant stored = value(keyDefaultServerId);
    if (!stored.isValid() || stored.toString() != m_defaultServerId)
        return setValue(keyDefaultServerId, m_defaultServerId);
    return true;
}

void SecureServersRepository::updateDefaultServerFromStorage()
{
    const QString storedId = value(keyDefaultServerId, QString()).toString();
    if (!storedId.isEmpty() && m_list.orderedIds.contains(storedId)) {
        m_defaultServerId = storedId;
        return;
    }
    const int index = value(keyDefaultServerIndex, 0).toInt();
    if (index >= 0 && index < m_list.orderedIds.size()) {
        m_defaultServerId = m_list.orderedIds.at(index);
        return;
    }
    m_defaultServerId = m_list.orderedIds.isEmpty() ? QString() : m_list.orderedIds.first();
}

QString SecureServersRepository::normalizedOrGeneratedServerId(const QString &candidate) const
{
    return normalizedOrGeneratedId(candidate, m_list.serverJson);
}

QStringList SecureServersRepository::serversReachingSsh(const QString &host, int port) const
{
    Locker locker(&m_mutex);
    ensureLoaded(locker);
    return m_list.lookup.serversReaching(host, port);
}

bool SecureServersRepository::hasServiceKeyChecksum(qint32 crc) const
{
    Locker locker(&m_mutex);
    ensureLoaded(locker);
    return m_list.lookup.hasServiceKeyChecksum(crc);
}

bool SecureServersRepository::hasServiceKey(const QString &countryCode, const QString &serviceType,
                                            const QString &serviceProtocol) const
{
    Locker locker(&m_mutex);
    ensureLoaded(locker);
    return m_list.lookup.hasService(countryCode, serviceType, serviceProtocol);
}

QStringList SecureServersRepository::serviceKeyCountryCodes() const
{
    Locker locker(&m_mutex);
    ensureLoaded(locker);
    return m_list.lookup.serviceCountryCodes();
}

QStringList SecureServersRepository::serviceKeyTypes() const
{
    Locker locker(&m_mutex);
    ensureLoaded(locker);
    return m_list.lookup.serviceTypes();
}
