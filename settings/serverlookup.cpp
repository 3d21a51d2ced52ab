/*
 * Keeps hash indexes over server entries, so that lookups by address, checksum or service need no
 * JSON. Keys are first extracted from an entry, then added under its server id, and a copy is held
 * for removal. The copies and the indexes must change together, since a removal subtracts exactly
 * what the matching add counted.
 */
#include "settings/serverlookup.h"

#include "configs/apidefs.h"
#include "configs/configfields.h"
#include "core/configkeys.h"

#include <QUrl>

#include <type_traits>

namespace {

// Empty strings and zero mean "no key" and are not counted. A key is erased when its count falls
// to zero, so presence alone means that some server has it: two servers in one country count 2,
// then 1 after one removal, then the key goes.
template <typename Key> void count(QHash<Key, int> &counts, const Key &key, int by)
{
    if constexpr (std::is_same_v<Key, QString>) {
        if (key.isEmpty())
            return;
    } else {
        if (key == 0)
            return;
    }
    auto it = counts.find(key);
    if (it == counts.end()) {
        if (by > 0)
            counts.insert(key, by);
        return;
    }
    *it += by;
    if (*it <= 0)
        counts.erase(it);
}

} // namespace

QString ServerLookup::sshKey(const QString &host, int port)
{
    // As the known-hosts file names a host: without case, in its ASCII form.
    const QByteArray ace = QUrl::toAce(host.trimmed());
    // toAce returns an empty array for a name it cannot convert; the trimmed text is used then.
    const QString name = (ace.isEmpty() ? host.trimmed() : QString::fromLatin1(ace)).toLower();
    return name + QLatin1Char('\n') + QString::number(port);
}

QString ServerLookup::serviceKey(const Keys &keys)
{
    // Without this, entries lacking all three fields would be counted under a key of two bare line
    // breaks.
    if (keys.serviceType.isEmpty() && keys.countryCode.isEmpty() && keys.serviceProtocol.isEmpty())
        return {};
    return keys.countryCode + QLatin1Char('\n') + keys.serviceType + QLatin1Char('\n') +
            keys.serviceProtocol;
}

ServerLookup::Keys ServerLookup::keysOf(const QJsonObject &entry,
                                        serverConfigUtils::ConfigType kind)
{
    using namespace corvane;
    Keys keys;
    if (kind == serverConfigUtils::SelfHostedAdmin) {
        // The credentials a server's own SSH access needs, all of them.
        const QString host = configFields::text(entry, configKey::hostName);
        const int port = configFields::int32(entry, configKey::port);
        if (!host.isEmpty() && port > 0 &&
            !configFields::text(entry, configKey::userName).isEmpty() &&
            !configFields::text(entry, configKey::password).isEmpty())
            keys.ssh = sshKey(host, port);
    } else if (serverConfigUtils::isApiV2Subscription(kind)) {
        keys.crc = configFields::int32(entry, configKey::crc);
        const QJsonObject api = entry.value(apiDefs::key::apiConfig).toObject();
        keys.countryCode = configFields::text(api, apiDefs::key::userCountryCode);
        keys.serviceType = configFields::text(api, apiDefs::key::serviceType);
        keys.serviceProtocol = configFields::text(api, apiDefs::key::serviceProtocol);
    }
    return keys;
}

void ServerLookup::add(const QString &serverId, const Keys &keys)
{
    // Adding a known id replaces its keys; without this step its old ones would stay counted.
    remove(serverId);
    m_keys.insert(serverId, keys);
    if (!keys.ssh.isEmpty())
        m_ssh.insert(keys.ssh, serverId);
    count(m_checksums, keys.crc, 1);
    count(m_services, serviceKey(keys), 1);
    count(m_countryCodes, keys.countryCode, 1);
    count(m_serviceTypes, keys.serviceType, 1);
}

void ServerLookup::remove(const QString &serverId)
{
    const auto it = m_keys.constFind(serverId);
    if (it == m_keys.constEnd())
        return;
    // Copied because the erase below invalidates the iterator.
    const Keys keys = *it;
    m_keys.erase(it);
    // Removes this id only, leaving other servers with the same host and port in place.
    if (!keys.ssh.isEmpty())
        m_ssh.remove(keys.ssh, serverId);
    count(m_checksums, keys.crc, -1);
    count(m_services, serviceKey(keys), -1);
    count(m_countryCodes, keys.countryCode, -1);
    count(m_serviceTypes, keys.serviceType, -1);
}

void ServerLookup::clear()
{
    *this = ServerLookup();
}

QStringList ServerLookup::serversReaching(const QString &host, int port) const
{
    return m_ssh.values(sshKey(host, port));
}

bool ServerLookup::hasServiceKeyChecksum(qint32 crc) const
{
    return m_checksums.contains(crc);
}

bool ServerLookup::hasService(const QString &countryCode, const QString &serviceType,
                              const QString &serviceProtocol) const
{
    // serviceKey reads just the three service fields, so the SSH key and checksum are left blank.
    return m_services.contains(serviceKey({ {}, 0, countryCode, serviceType, serviceProtocol }));
}

QStringList ServerLookup::serviceCountryCodes() const
{
    return m_countryCodes.keys();
}

QStringList ServerLookup::serviceTypes() const
{
    return m_serviceTypes.keys();
}
