/*
 * Issues a CWG client by letting the WireGuard base class do the issuance and repackaging its
 * result. createConfig() copies the connection fields, then parses the issued client text with
 * readConfigLines() and spreads the values over the CWG fields through parameterFields. That table
 * and configKey::cwgProtocolKeys() are joined by position alone. Errors travel through errorCode,
 * and a failure returns an empty CWG profile.
 */
#include "server/cwgconfigurator.h"

#include "core/configkeys.h"
#include "core/protocolconstants.h"

#include <QStringList>

#include <array>

using corvane::ErrorCode;
namespace configKey = corvane::configKey;

namespace {

// The client part's fields in the order of configKey::cwgProtocolKeys().
using ParameterField = QString corvane::CwgClientConfig::*;
// Entry i receives the value of key i. A new parameter needs its key and its field at the same
// position and a larger array size; two swapped entries would still compile, since all the members
// are QStrings.
constexpr std::array<ParameterField, 25> parameterFields{
    &corvane::CwgClientConfig::junkPacketCount,
    &corvane::CwgClientConfig::junkPacketMinSize,
    &corvane::CwgClientConfig::junkPacketMaxSize,
    &corvane::CwgClientConfig::initPacketJunkSize,
    &corvane::CwgClientConfig::responsePacketJunkSize,
    &corvane::CwgClientConfig::cookieReplyPacketJunkSize,
    &corvane::CwgClientConfig::transportPacketJunkSize,
    &corvane::CwgClientConfig::initPacketMagicHeader,
    &corvane::CwgClientConfig::responsePacketMagicHeader,
    &corvane::CwgClientConfig::underloadPacketMagicHeader,
    &corvane::CwgClientConfig::transportPacketMagicHeader,
    &corvane::CwgClientConfig::specialJunk1,
    &corvane::CwgClientConfig::specialJunk2,
    &corvane::CwgClientConfig::specialJunk3,
    &corvane::CwgClientConfig::specialJunk4,
    &corvane::CwgClientConfig::specialJunk5,
    &corvane::CwgClientConfig::headerProtectionKey,
    &corvane::CwgClientConfig::contentPaddingAddition,
    &corvane::CwgClientConfig::rekeyAfterTime,
    &corvane::CwgClientConfig::rekeyTimeout,
    &corvane::CwgClientConfig::rejectAfterTime,
    &corvane::CwgClientConfig::keepaliveTimeout,
    &corvane::CwgClientConfig::maxHandshakeAttempts,
    &corvane::CwgClientConfig::randomTrailers,
    &corvane::CwgClientConfig::disableCookies,
};

// The result of a failed issuance: still the CWG alternative of the variant, with default
// contents.
corvane::ProtocolConfig emptyCwg()
{
    return corvane::ProtocolConfig(corvane::CwgProtocolConfig{});
}

} // namespace

CwgConfigurator::CwgConfigurator(SshSession *session, QObject *parent)
    : WireguardConfigurator(session, true, parent)
{
}

QMap<QString, QString> CwgConfigurator::readConfigLines(const QString &text)
{
    QMap<QString, QString> values;
    for (const QString &rawLine : text.split(QLatin1Char('\n'))) {
        const QString line = rawLine.trimmed();
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']')))
            continue;
        // The spaces belong to the separator: "Jc = 5" is read, "Jc=5" is one part and is skipped.
        // A Base64 value ending in "=" stays whole, as no space follows that sign. A line with an
        // empty value loses its last space to the trimming above, so it does not split and its key
        // stays absent.
        const QStringList parts = line.split(QLatin1String(" = "));
        if (parts.size() == 2)
            values.insert(parts.at(0).trimmed(), parts.at(1).trimmed());
    }
    return values;
}

corvane::ProtocolConfig
CwgConfigurator::createConfig(const corvane::ServerCredentials &credentials,
                              corvane::DockerContainer container,
                              const corvane::ContainerConfig &containerConfig,
                              const corvane::DnsSettings &dnsSettings, ErrorCode &errorCode)
{
    // Null when the container holds another protocol's settings; the server part then stays at its
    // defaults and the MTU comes from the default too.
    const corvane::CwgProtocolConfig *cwgConfig = containerConfig.getCwgProtocolConfig();

    const corvane::ProtocolConfig issued = WireguardConfigurator::createConfig(
            credentials, container, containerConfig, dnsSettings, errorCode);
    if (errorCode != ErrorCode::NoError)
        return emptyCwg();
    // The base class returns its own WireGuard type. Without that type or its client part there is
    // nothing to convert, which is reported as an internal error.
    const auto *wireGuard = std::get_if<corvane::WireGuardProtocolConfig>(&issued.variant);
    if (!wireGuard || !wireGuard->clientConfig) {
        errorCode = ErrorCode::InternalError;
        return emptyCwg();
    }
    const corvane::WireGuardClientConfig &from = *wireGuard->clientConfig;
    const QMap<QString, QString> values = readConfigLines(from.config);

    corvane::CwgProtocolConfig result;
    if (cwgConfig)
        result.serverConfig = cwgConfig->serverConfig;

    corvane::CwgClientConfig client;
    client.config = from.config;
    client.hostName = from.hostName;
    client.port = from.port;
    client.cascadeEndpoint = from.cascadeEndpoint;
    client.cascadePort = from.cascadePort;
    client.clientIp = from.clientIp;
    client.clientPrivKey = from.clientPrivKey;
    client.clientPubKey = from.clientPubKey;
    client.serverPubKey = from.serverPubKey;
    client.pskKey = from.pskKey;
    client.clientId = from.clientId;
    client.allowedIps = from.allowedIps;
    client.persistentKeepAlive = from.persistentKeepAlive;
    // An MTU already set in the container's client part wins over the default: a stored "1300"
    // stays "1300", an empty one becomes defaultMtu.
    const QString previousMtu =
            cwgConfig && cwgConfig->clientConfig ? cwgConfig->clientConfig->mtu : QString();
    client.mtu = previousMtu.isEmpty() ? QString(corvane::protocols::cwg::defaultMtu) : previousMtu;

    const QStringList keys = configKey::cwgProtocolKeys();
    // Bounded by both lengths, so a key list of another size cannot index past the table. A key
    // the text lacks gives an empty string.
    for (qsizetype i = 0; i < keys.size() && i < qsizetype(parameterFields.size()); ++i)
        client.*parameterFields[size_t(i)] = values.value(keys.at(i));

    result.setClientConfig(client);
    return corvane::ProtocolConfig(result);
}
