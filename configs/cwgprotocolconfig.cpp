/*
 * Converts the CWG server and client records to and from JSON, derives a protocol version from the
 * parameters that are set, and compares and checks those parameters. One table of keys and member
 * pointers drives the parameter part of reading, writing and comparing, so the two records cannot
 * drift apart in keys or order. The combined record writes the server's fields at the top level of
 * an object and then adds the client part to that same object; reading takes both from it again.
 * Versions are worked out anew on each call, with the newest generation's markers tested first.
 */
#include "cwgprotocolconfig.h"

#include "configfields.h"
#include "core/configkeys.h"
#include "core/protocolconstants.h"

#include <QCoreApplication>
#include <QSet>

#include <array>
#include <utility>

namespace corvane {

namespace {

namespace cwg = protocols::cwg;
using namespace configFields;

// The 25 obfuscation parameters in the order of configKey::cwgProtocolKeys();
// both parts hold them under the same member names.
template <typename Record>
const std::array<std::pair<QLatin1String, QString Record::*>, 25> &parameterFields()
{
    // Built once per record type on first use. A surplus row does not compile, but a missing one
    // does: the array's last entry would then hold a null member pointer, and the loops that
    // follow it would have undefined behaviour. A new parameter therefore needs the member in both
    // records, a row here and a new array size.
    static const std::array<std::pair<QLatin1String, QString Record::*>, 25> fields = { {
            { configKey::junkPacketCount, &Record::junkPacketCount },
            { configKey::junkPacketMinSize, &Record::junkPacketMinSize },
            { configKey::junkPacketMaxSize, &Record::junkPacketMaxSize },
            { configKey::initPacketJunkSize, &Record::initPacketJunkSize },
            { configKey::responsePacketJunkSize, &Record::responsePacketJunkSize },
            { configKey::cookieReplyPacketJunkSize, &Record::cookieReplyPacketJunkSize },
            { configKey::transportPacketJunkSize, &Record::transportPacketJunkSize },
            { configKey::initPacketMagicHeader, &Record::initPacketMagicHeader },
            { configKey::responsePacketMagicHeader, &Record::responsePacketMagicHeader },
            { configKey::underloadPacketMagicHeader, &Record::underloadPacketMagicHeader },
            { configKey::transportPacketMagicHeader, &Record::transportPacketMagicHeader },
            { configKey::specialJunk1, &Record::specialJunk1 },
            { configKey::specialJunk2, &Record::specialJunk2 },
            { configKey::specialJunk3, &Record::specialJunk3 },
            { configKey::specialJunk4, &Record::specialJunk4 },
            { configKey::specialJunk5, &Record::specialJunk5 },
            { configKey::headerProtectionKey, &Record::headerProtectionKey },
            { configKey::contentPaddingAddition, &Record::contentPaddingAddition },
            { configKey::rekeyAfterTime, &Record::rekeyAfterTime },
            { configKey::rekeyTimeout, &Record::rekeyTimeout },
            { configKey::rejectAfterTime, &Record::rejectAfterTime },
            { configKey::keepaliveTimeout, &Record::keepaliveTimeout },
            { configKey::maxHandshakeAttempts, &Record::maxHandshakeAttempts },
            { configKey::randomTrailers, &Record::randomTrailers },
            { configKey::disableCookies, &Record::disableCookies },
    } };
    return fields;
}

// Null, empty and whitespace-only texts all count as not set. A "0" is not blank, so a parameter
// stored as zero still counts as set in the version checks.
bool isBlank(const QString &text)
{
    return text.trimmed().isEmpty();
}

// Separates the five keys that the server record writes even when empty; the client record makes
// no such distinction.
bool isSpecialJunkKey(QLatin1String key)
{
    return key == configKey::specialJunk1 || key == configKey::specialJunk2 ||
            key == configKey::specialJunk3 || key == configKey::specialJunk4 ||
            key == configKey::specialJunk5;
}

// The seven value parameters count as soon as they hold text, while the two toggles count only
// when switched on. A stored "off" value therefore does not raise the version by itself.
template <typename Record> bool hasCwg3Markers(const Record &part)
{
    return !isBlank(part.headerProtectionKey) || !isBlank(part.contentPaddingAddition) ||
            !isBlank(part.rekeyAfterTime) || !isBlank(part.rekeyTimeout) ||
            !isBlank(part.rejectAfterTime) || !isBlank(part.keepaliveTimeout) ||
            !isBlank(part.maxHandshakeAttempts) ||
            CwgProtocolConfig::isToggleEnabled(part.randomTrailers) ||
            CwgProtocolConfig::isToggleEnabled(part.disableCookies);
}

// Tests run from newest to oldest and the first hit decides. With initPacketMagicHeader "5-10" and
// specialJunk1 filled, the hyphen gives cwgV2 and the special junk is not reached; adding a
// rekeyTimeout turns the result into cwgV3.
template <typename Record> QString cwgVersionOf(const Record &part)
{
    if (hasCwg3Markers(part))
        return cwg::cwgV3;

    // A range "a-b" in any magic header needs version 2; the stored text is
    // looked at untrimmed.
    const QChar hyphen = QLatin1Char('-');
    // Either of these two sizes is enough, even as "0". A single-valued header such as "5" is not
    // a marker, because only the hyphen of a range tells the versions apart here.
    if (!isBlank(part.cookieReplyPacketJunkSize) || !isBlank(part.transportPacketJunkSize) ||
        part.initPacketMagicHeader.contains(hyphen) ||
        part.responsePacketMagicHeader.contains(hyphen) ||
        part.underloadPacketMagicHeader.contains(hyphen) ||
        part.transportPacketMagicHeader.contains(hyphen))
        return cwg::cwgV2;

    // Reached only without a marker of a later version, so special junk tells 1.5 apart from the
    // plain case and nothing more.
    if (!isBlank(part.specialJunk1) || !isBlank(part.specialJunk2) || !isBlank(part.specialJunk3) ||
        !isBlank(part.specialJunk4) || !isBlank(part.specialJunk5))
        return cwg::cwgV1_5;

    // Parameters such as junkPacketCount or initPacketJunkSize, and headers without a hyphen, lead
    // here: they occur in the record but mark no version.
    return QString();
}

// Assigns every parameter in the table, so the record keeps no earlier parameter value for a key
// that json lacks.
template <typename Record> void readParameters(Record &part, const QJsonObject &json)
{
    for (const auto &[key, member] : parameterFields<Record>())
        part.*member = text(json, key);
}

} // namespace

QJsonObject CwgServerConfig::toJson() const
{
    QJsonObject json;
    putText(json, configKey::port, port);
    putText(json, configKey::cascadeEndpoint, cascadeEndpoint);
    putText(json, configKey::cascadePort, cascadePort);
    putText(json, configKey::transportProto, transportProto);
    putText(json, configKey::protocolVersion, protocolVersion);
    putText(json, configKey::subnetAddress, subnetAddress);
    putText(json, configKey::subnetCidr, subnetCidr);
    for (const auto &[key, member] : parameterFields<CwgServerConfig>()) {
        // The server's special junk keys are always present, empty or not.
        if (isSpecialJunkKey(key))
            json.insert(key, this->*member);
        else
            putText(json, key, this->*member);
    }
    // Written only when true; fromJson takes a missing key as false, so the flag survives a round
    // trip either way.
    if (isThirdPartyConfig)
        json.insert(configKey::isThirdPartyConfig, true);
    return json;
}

CwgServerConfig CwgServerConfig::fromJson(const QJsonObject &json)
{
    CwgServerConfig config;
    config.port = text(json, configKey::port);
    config.cascadeEndpoint = text(json, configKey::cascadeEndpoint);
    config.cascadePort = text(json, configKey::cascadePort);
    config.transportProto = text(json, configKey::transportProto);
    config.protocolVersion = text(json, configKey::protocolVersion);
    config.subnetAddress = text(json, configKey::subnetAddress);
    config.subnetCidr = text(json, configKey::subnetCidr);
    readParameters(config, json);
    config.isThirdPartyConfig = flag(json, configKey::isThirdPartyConfig, false);
    return config;
}

// Compares stored text, not numeric value: a port of "443" and one of "0443" count as different,
// as do a null-free "0" and an empty parameter.
bool CwgServerConfig::hasEqualServerSettings(const CwgServerConfig &other) const
{
    if (subnetAddress != other.subnetAddress || port != other.port)
        return false;
    // Covers the whole table, special junk included, so a parameter added there takes part in this
    // comparison without a change here.
    for (const auto &[key, member] : parameterFields<CwgServerConfig>()) {
        if (this->*member != other.*member)
            return false;
    }
    return true;
}

bool CwgServerConfig::hasCwg3Params() const
{
    return hasCwg3Markers(*this);
}

QJsonObject CwgClientConfig::toJson() const
{
    QJsonObject json;
    putText(json, configKey::config, config);
    putText(json, configKey::hostName, hostName);
    // The port is a number in the client part, while the server record stores its port under the
    // same key as text. The two must stay in separate objects, or one would overwrite the other.
    if (port > 0)
        json.insert(configKey::port, port);
    putText(json, configKey::cascadeEndpoint, cascadeEndpoint);
    putText(json, configKey::cascadePort, cascadePort);
    putText(json, configKey::clientIp, clientIp);
    putText(json, configKey::clientPrivKey, clientPrivKey);
    putText(json, configKey::clientPubKey, clientPubKey);
    putText(json, configKey::serverPubKey, serverPubKey);
    putText(json, configKey::pskKey, pskKey);
    putText(json, configKey::clientId, clientId);
    if (!allowedIps.isEmpty())
        json.insert(configKey::allowedIps, textArray(allowedIps));
    putText(json, configKey::persistentKeepAlive, persistentKeepAlive);
    putText(json, configKey::mtu, mtu);
    for (const auto &[key, member] : parameterFields<CwgClientConfig>())
        putText(json, key, this->*member);
    return json;
}

CwgClientConfig CwgClientConfig::fromJson(const QJsonObject &json)
{
    CwgClientConfig client;
    client.config = text(json, configKey::config);
    client.hostName = text(json, configKey::hostName);
    client.port = int32(json, configKey::port);
    client.cascadeEndpoint = text(json, configKey::cascadeEndpoint);
    client.cascadePort = text(json, configKey::cascadePort);
    client.clientIp = text(json, configKey::clientIp);
    client.clientPrivKey = text(json, configKey::clientPrivKey);
    client.clientPubKey = text(json, configKey::clientPubKey);
    client.serverPubKey = text(json, configKey::serverPubKey);
    client.pskKey = text(json, configKey::pskKey);
    client.clientId = text(json, configKey::clientId);
    client.allowedIps = textList(json, configKey::allowedIps);
    client.persistentKeepAlive = text(json, configKey::persistentKeepAlive);
    client.mtu = text(json, configKey::mtu);
    readParameters(client, json);
    return client;
}

// The fields and the Endpoint line in config must change together. Assigning cascadeEndpoint and
// cascadePort directly would leave the profile text pointing at the earlier server.
void CwgClientConfig::setCascade(const QString &endpoint, const QString &port)
{
    cascadeEndpoint = endpoint;
    cascadePort = port;
    // The parameter port hides the member of that name, so this->port is needed to pass the
    // profile's own numeric port, which is the one to return to when the cascade is cleared.
    config = cascadeConfig(config, hostName, this->port, endpoint, port);
}

QJsonObject CwgProtocolConfig::toJson() const
{
    QJsonObject json = serverConfig.toJson();
    // Without a client the object holds the server's fields alone, which is how fromJson can leave
    // clientConfig empty again.
    if (clientConfig)
        putClientPart(json, clientConfig->toJson());
    return json;
}

CwgProtocolConfig CwgProtocolConfig::fromJson(const QJsonObject &json)
{
    CwgProtocolConfig config;
    config.serverConfig = CwgServerConfig::fromJson(json);
    // clientConfig stays without a value when clientPart finds none, so hasClientConfig tells a
    // missing profile from one whose fields are empty.
    if (const std::optional<QJsonObject> client = clientPart(json))
        config.clientConfig = CwgClientConfig::fromJson(*client);
    return config;
}

QString CwgProtocolConfig::serverProtocolVersion() const
{
    return cwgVersionOf(serverConfig);
}

// Empty both when there is no client and when the client has no version marker; a caller that must
// tell these apart asks hasClientConfig first.
QString CwgProtocolConfig::clientProtocolVersion() const
{
    return clientConfig ? cwgVersionOf(*clientConfig) : QString();
}

// Matches the exact constants that cwgVersionOf returns. The texts stay literals in the "QObject"
// context because Qt looks translations up by context and source text; changing either loses the
// existing translations.
QString CwgProtocolConfig::protocolVersionString(const QString &version)
{
    if (version == cwg::cwgV3)
        return QCoreApplication::translate("QObject", " (version 3.1)");
    if (version == cwg::cwgV2)
        return QCoreApplication::translate("QObject", " (version 2)");
    if (version == cwg::cwgV1_5)
        return QCoreApplication::translate("QObject", " (version 1.5)");
    return QString();
}

// Surrounding spaces and letter case do not matter, so an off value typed with a trailing space is
// still off. Blank text also means off.
bool CwgProtocolConfig::isToggleEnabled(const QString &value)
{
    const QString trimmed = value.trimmed();
    return !trimmed.isEmpty() && trimmed.compare(cwg::cwgBoolOff, Qt::CaseInsensitive) != 0;
}

// Each non-blank header raises count, but a repeated text enters the set once. For "1", "2", "2"
// and "" the count is 3 and the set holds 2, so the result is true; four blank headers give 0 and
// 0, hence false.
bool CwgProtocolConfig::isHeadersEqual(const QString &h1, const QString &h2, const QString &h3,
                                       const QString &h4)
{
    int count = 0;
    QSet<QString> distinct;
    for (const QString *header : { &h1, &h2, &h3, &h4 }) {
        if (isBlank(*header))
            continue;
        ++count;
        // The untrimmed text goes into the set, so "5" and "5 " count as different headers, and so
        // do overlapping ranges with different texts.
        distinct.insert(*header);
    }
    return count > distinct.size();
}

} // namespace corvane
