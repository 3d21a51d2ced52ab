#include "settings/secureserversrepository.h"

#include "core/secureqsettings.h"

#include <QDebug>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMutexLocker>
#include <QSet>
#include <QUuid>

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

// The whole entries of a stored list that does not parse (a file cut short,
// a byte changed): every object at the top level of the array that is
// complete and parses on its own, in order. Anything before the array's
// opening bracket (the settings file's own wrapping, left when its end was
// lost) is skipped.
QJsonArray salvagedServerList(const QByteArray &bytes)
{
    QJsonArray salvaged;
    const qsizetype open = bytes.indexOf('[');
    if (open < 0)
        return salvaged;
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    qsizetype start = -1;
    for (qsizetype i = open + 1; i < bytes.size(); ++i) {
        const char c = bytes.at(i);
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '{' || c == '[') {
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

} // namespace

SecureServersRepository::SecureServersRepository(SecureQSettings *settings, QObject *parent)
    : QObject(parent), m_settings(settings)
{
    QMutexLocker locker(&m_mutex);
    loadFromStorage();
    persistDefaultServerFields();
}

QVariant SecureServersRepository::value(const QString &key, const QVariant &defaultValue) const
{
    return m_settings->value(key, defaultValue);
}

void SecureServersRepository::setValue(const QString &key, const QVariant &value)
{
    m_settings->setValue(key, value);
}

int SecureServersRepository::serversCount() const
{
    QMutexLocker locker(&m_mutex);
    return int(m_orderedIds.size());
}

QString SecureServersRepository::serverIdAt(int index) const
{
    QMutexLocker locker(&m_mutex);
    if (index < 0 || index >= m_orderedIds.size())
        return QString();
    return m_orderedIds.at(index);
}

QList<SecureServersRepository::Entry> SecureServersRepository::orderedEntries() const
{
    QMutexLocker locker(&m_mutex);
    QList<Entry> entries;
    entries.reserve(m_orderedIds.size());
    for (const QString &id : std::as_const(m_orderedIds))
        entries.append({ id, m_serverJson.value(id) });
    return entries;
}

QJsonObject SecureServersRepository::plainJson(QJsonObject stored)
{
    return withoutStorageServerId(std::move(stored));
}

QStringList SecureServersRepository::orderedServerIds() const
{
    QMutexLocker locker(&m_mutex);
    return m_orderedIds;
}

int SecureServersRepository::indexOfServerId(const QString &serverId) const
{
    QMutexLocker locker(&m_mutex);
    return int(m_orderedIds.indexOf(serverId));
}

QString SecureServersRepository::defaultServerId() const
{
    QMutexLocker locker(&m_mutex);
    return m_defaultServerId;
}

int SecureServersRepository::defaultServerIndex() const
{
    QMutexLocker locker(&m_mutex);
    const qsizetype index = m_orderedIds.indexOf(m_defaultServerId);
    return index < 0 ? 0 : int(index);
}

ConfigType SecureServersRepository::serverKind(const QString &serverId) const
{
    QMutexLocker locker(&m_mutex);
    return m_serverKinds.value(serverId, serverConfigUtils::Invalid);
}

std::optional<QJsonObject> SecureServersRepository::serverJsonById(const QString &serverId) const
{
    QMutexLocker locker(&m_mutex);
    const auto it = m_serverJson.constFind(serverId);
    if (it == m_serverJson.constEnd())
        return std::nullopt;
    return it.value();
}

int SecureServersRepository::unsupportedFormatConfigsCount() const
{
    QMutexLocker locker(&m_mutex);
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
        const auto it = m_serverJson.constFind(serverId);
        if (it == m_serverJson.constEnd() ||
            !accepts(m_serverKinds.value(serverId, serverConfigUtils::Invalid)))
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

QString SecureServersRepository::addServer(const QString &preferredId, const QJsonObject &json,
                                           ConfigType kind)
{
    QString id;
    {
        QMutexLocker locker(&m_mutex);
        id = normalizedOrGeneratedServerId(preferredId);
        const QJsonObject plain = withoutStorageServerId(json);
        if (kind == serverConfigUtils::Invalid ||
            !serverConfigUtils::isConfigFormatVersionSupported(plain) ||
            serverConfigUtils::configTypeFromJson(plain) != kind)
            return id;

        m_serverJson.insert(id, embedStorageServerId(id, plain));
        m_serverKinds.insert(id, kind);
        m_orderedIds.append(id);
        m_storedSlots.append({ id, QJsonValue() });
        if (m_defaultServerId.isEmpty())
            m_defaultServerId = id;
        syncToStorage();
    }
    emit serverAdded(id);
    return id;
}

void SecureServersRepository::editServer(const QString &serverId, const QJsonObject &json,
                                         ConfigType kind)
{
    {
        QMutexLocker locker(&m_mutex);
        if (!m_serverJson.contains(serverId) || kind == serverConfigUtils::Invalid)
            return;
        const QJsonObject plain = withoutStorageServerId(json);
        // The old entry stays unless the new one is of the stated kind. An
        // entry of a newer format would be skipped at the next start, and the
        // server would vanish from the list, so it is refused as by addServer.
        if (serverConfigUtils::configTypeFromJson(plain) != kind ||
            !serverConfigUtils::isConfigFormatVersionSupported(plain))
            return;
        m_serverJson.insert(serverId, embedStorageServerId(serverId, plain));
        m_serverKinds.insert(serverId, kind);
        syncToStorage();
    }
    emit serverEdited(serverId);
}

void SecureServersRepository::removeServer(const QString &serverId)
{
    int removedIndex = -1;
    bool defaultChanged = false;
    QString newDefault;
    {
        QMutexLocker locker(&m_mutex);
        removedIndex = int(m_orderedIds.indexOf(serverId));
        if (removedIndex < 0)
            return;
        const QString oldDefault = m_defaultServerId;
        const int oldDefaultIndex = defaultServerIndex();

        m_serverJson.remove(serverId);
        m_serverKinds.remove(serverId);
        m_orderedIds.removeAt(removedIndex);
        m_storedSlots.removeIf([&](const StoredSlot &slot) { return slot.serverId == serverId; });

        if (m_orderedIds.isEmpty())
            m_defaultServerId.clear();
        else if (oldDefault == serverId)
            m_defaultServerId = m_orderedIds.at(qMin(removedIndex, int(m_orderedIds.size()) - 1));
        newDefault = m_defaultServerId;
        defaultChanged = newDefault != oldDefault || defaultServerIndex() != oldDefaultIndex;
    }
    // Listeners hear of the new default before the list is written.
    if (defaultChanged)
        emit defaultServerChanged(newDefault);
    {
        QMutexLocker locker(&m_mutex);
        syncToStorage();
    }
    emit serverRemoved(serverId, removedIndex);
}

void SecureServersRepository::setDefaultServer(const QString &serverId)
{
    {
        QMutexLocker locker(&m_mutex);
        if (m_orderedIds.isEmpty() || !m_orderedIds.contains(serverId) ||
            m_defaultServerId == serverId)
            return;
        m_defaultServerId = serverId;
        persistDefaultServerFields();
    }
    emit defaultServerChanged(serverId);
}

void SecureServersRepository::clearServers()
{
    QMutexLocker locker(&m_mutex);
    // Asked for by the user: the unreadable list goes too.
    m_storedListUnreadable = false;
    clearServerStateMaps();
    m_storedSlots.clear();
    m_defaultServerId.clear();
    syncToStorage();
}

void SecureServersRepository::invalidateCache()
{
    QMutexLocker locker(&m_mutex);
    loadFromStorage();
}

void SecureServersRepository::loadFromStorage()
{
    clearServerStateMaps();
    m_storedSlots.clear();
    m_unsupportedFormatCount = 0;

    const QByteArray bytes = value(keyServersList, QByteArray()).toByteArray();
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &parseError);
    QJsonArray stored = document.array();
    m_storedListUnreadable = !bytes.isEmpty() && !document.isArray();
    if (m_storedListUnreadable) {
        // The damaged list stays on disk in a copy; the program goes on with
        // the entries that are whole.
        stored = salvagedServerList(bytes);
        qCritical().noquote() << "The stored server list does not parse:"
                              << parseError.errorString() << "at" << parseError.offset << "of"
                              << bytes.size() << "bytes;" << stored.size() << "whole entries read";
        m_settings->keepDamagedCopy(tr("The stored server list could not be read whole."));
    }

    m_serverJson.reserve(stored.size());
    m_serverKinds.reserve(stored.size());
    m_orderedIds.reserve(stored.size());
    m_storedSlots.reserve(stored.size());
    bool rewriteNeeded = false;
    for (const QJsonValue &element : stored) {
        const QJsonObject object = element.toObject();
        const QString storedId = object.value(storageServerIdKey).toString();
        const QString id = normalizedOrGeneratedServerId(storedId);

        // The id takes no part in the format version.
        if (!serverConfigUtils::isConfigFormatVersionSupported(object)) {
            qWarning().noquote() << "Skipping stored server config with unsupported format version"
                                 << serverConfigUtils::configFormatVersion(object);
            ++m_unsupportedFormatCount;
            m_storedSlots.append({ QString(), element });
            continue;
        }

        // An entry that holds its id already is kept as read, not copied.
        m_serverJson.insert(id, id == storedId ? object : embedStorageServerId(id, object));
        // The id takes no part in the kind either.
        m_serverKinds.insert(id, serverConfigUtils::configTypeFromJson(object));
        m_orderedIds.append(id);
        m_storedSlots.append({ id, QJsonValue() });
        if (id != storedId.trimmed())
            rewriteNeeded = true;
    }

    if (rewriteNeeded)
        setValue(keyServersList, storedListJson());

    updateDefaultServerFromStorage();
}

void SecureServersRepository::syncToStorage()
{
    // An empty list never replaces one that did not parse: its copy aside is
    // the user's only other hope, and a later start may read more of it.
    if (m_storedListUnreadable && m_storedSlots.isEmpty()) {
        qWarning() << "Not writing an empty server list over one that did not parse";
        persistDefaultServerFields();
        return;
    }
    setValue(keyServersList, storedListJson());
    persistDefaultServerFields();
}

QByteArray SecureServersRepository::storedListJson() const
{
    // Entries kept for their newer format version are written back where
    // they were, so that a newer program still finds them.
    QJsonArray array;
    for (const StoredSlot &slot : std::as_const(m_storedSlots)) {
        if (slot.serverId.isEmpty())
            array.append(slot.keptAsRead);
        else
            array.append(m_serverJson.value(slot.serverId));
    }
    return QJsonDocument(array).toJson(QJsonDocument::Indented);
}

void SecureServersRepository::persistDefaultServerFields()
{
    if (m_orderedIds.isEmpty())
        m_defaultServerId.clear();
    else if (!m_orderedIds.contains(m_defaultServerId))
        m_defaultServerId = m_orderedIds.first();
    // Unchanged, it is not written: a write rewrites the whole settings file,
    // server list included, and this runs at every start.
    const QVariant stored = value(keyDefaultServerId);
    if (!stored.isValid() || stored.toString() != m_defaultServerId)
        setValue(keyDefaultServerId, m_defaultServerId);
}

void SecureServersRepository::updateDefaultServerFromStorage()
{
    const QString storedId = value(keyDefaultServerId, QString()).toString();
    if (!storedId.isEmpty() && m_orderedIds.contains(storedId)) {
        m_defaultServerId = storedId;
        return;
    }
    const int index = value(keyDefaultServerIndex, 0).toInt();
    if (index >= 0 && index < m_orderedIds.size()) {
        m_defaultServerId = m_orderedIds.at(index);
        return;
    }
    m_defaultServerId = m_orderedIds.isEmpty() ? QString() : m_orderedIds.first();
}

QString SecureServersRepository::normalizedOrGeneratedServerId(const QString &candidate) const
{
    const QString trimmed = candidate.trimmed();
    if (!trimmed.isEmpty() && !m_serverJson.contains(trimmed))
        return trimmed;
    return newServerId();
}

void SecureServersRepository::clearServerStateMaps()
{
    m_serverJson.clear();
    m_serverKinds.clear();
    m_orderedIds.clear();
}
