/*
 * Issues WireGuard-family clients on a self-hosted server and builds the profile text each one
 * gets. createConfig fills the client template first, then prepareWireguardConfig makes a key
 * pair, picks the next address from the interface file, appends a [Peer] block over SSH and
 * reloads the running interface; the new keys and address go into the text last. The interface
 * file on the server is the record of used addresses, so the format in which peers are written and
 * the pattern that reads them back must agree. Errors travel through the ErrorCode out-parameter,
 * and returned data counts only when it is NoError. The two processConfig methods work later on a
 * finished profile, and the export one may add an MTU line.
 */
#include "server/wireguardconfigurator.h"

#include "core/logger.h"
#include "core/protocolconstants.h"
#include "server/scriptsplicing.h"
#include "server/scriptvars.h"
#include "server/sshsession.h"
#include "server/userscontroller.h"

#include <QMutex>
#include <QMutexLocker>
#include <QRegularExpression>

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <array>
#include <memory>

using corvane::DockerContainer;
using corvane::ErrorCode;
namespace wg = corvane::protocols::wireguard;
namespace cwg = corvane::protocols::cwg;

namespace {

// The function-local static is built on first use, so logging does not depend on the
// initialisation order of other globals.
Logger &wireguardConfiguratorLogger()
{
    static Logger instance(QStringLiteral("WireguardConfigurator"));
    return instance;
}

// Length in bytes of an X25519 key, private or public. Key generation, the Base64 helper and the
// validity check all rely on it.
constexpr int keySize = 32;

// Printed by the reload command after a successful syncconf and searched for in its output; the
// command and the check must use the same text.
const QString reloadMarker = QStringLiteral("corvane_syncconf=ok");

// Reads exactly keySize bytes, so the caller's buffer must be at least that long. 32 bytes become
// 44 characters, the last one a "=" pad, which is the shape isValidKey expects.
QString keyToBase64(const unsigned char *bytes)
{
    return QString::fromLatin1(
            QByteArray(reinterpret_cast<const char *>(bytes), keySize).toBase64());
}

// The order of the list is the priority: the first value with text wins, and an empty string comes
// back when none has any.
QString firstNonEmpty(std::initializer_list<QString> values)
{
    for (const QString &value : values)
        if (!value.isEmpty())
            return value;
    return {};
}

// Reads one key file of the container. Empty or malformed content is the
// server's fault, reported rather than handed on as an empty key in a profile
// or a broken line in the interface file.
QString readServerKey(SshSession *session, DockerContainer container,
                      const corvane::ServerCredentials &credentials, const QString &path,
                      ErrorCode &errorCode)
{
    // The path is read inside the container, and a read error is passed on unchanged, before the
    // content is judged.
    QString key = QString::fromUtf8(
            session->getTextFileFromContainer(container, credentials, path, errorCode));
    if (errorCode != ErrorCode::NoError)
        return {};
    // Key files usually end in a line feed, which would fail the strict shape check. Other stray
    // characters, a carriage return for instance, stay in and make the key invalid.
    key.remove(QLatin1Char('\n'));
    if (!WireguardConfigurator::isValidKey(key)) {
        // The log gets the path and the length, not the content, because the file may hold the
        // preshared key.
        wireguardConfiguratorLogger().warning()
                << "the key file" << path
                << (key.isEmpty() ? "is empty or missing" : "holds no valid key") << "("
                << int(key.size()) << "characters )";
        errorCode = ErrorCode::ServerCheckFailed;
        return {};
    }
    return key;
}

} // namespace

// isCwg fixes the key paths, template and default port for the object's lifetime, while the
// interface file and the reload tool are chosen later from the container argument. The two have to
// describe the same protocol, or one call would mix files of both.
WireguardConfigurator::WireguardConfigurator(SshSession *session, bool isCwg, QObject *parent)
    : ConfiguratorBase(session, parent), m_isCwg(isCwg)
{
    m_serverConfigPath = isCwg ? cwg::serverConfigPath : wg::serverConfigPath;
    m_serverPublicKeyPath = isCwg ? cwg::serverPublicKeyPath : wg::serverPublicKeyPath;
    m_serverPskKeyPath = isCwg ? cwg::serverPskKeyPath : wg::serverPskKeyPath;
    m_configTemplate = isCwg ? corvane::ProtocolScriptType::CwgTemplate
                             : corvane::ProtocolScriptType::WireguardTemplate;
    m_defaultPort = isCwg ? cwg::defaultPort : wg::defaultPort;
}

// Failure is reported through empty key strings, not an error code; prepareWireguardConfig tests
// for them before it contacts the server.
WireguardConfigurator::ConnectionData WireguardConfigurator::genClientKeys()
{
    std::array<unsigned char, keySize> raw{};
    if (RAND_priv_bytes(raw.data(), keySize) != 1) {
        wireguardConfiguratorLogger().warning() << "the random source gave no key";
        return {};
    }
    // The smart pointer frees the OpenSSL key on each way out. Creating an X25519 key from raw
    // private bytes also derives its public half, which is read back below.
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(
            EVP_PKEY_new_raw_private_key(EVP_PKEY_X25519, nullptr, raw.data(), keySize),
            &EVP_PKEY_free);
    // The key object has its own copy by now. The wipe stands before the null check so that it
    // also happens when creation failed, and OPENSSL_cleanse is used because a plain memset on a
    // dying buffer may be optimised away.
    OPENSSL_cleanse(raw.data(), raw.size());
    if (!key)
        return {};

    std::array<unsigned char, keySize> privateKey{};
    std::array<unsigned char, keySize> publicKey{};
    // In and out values: they carry the buffer capacity into the call and the written length out
    // of it, hence the comparison with keySize afterwards.
    size_t privateSize = keySize;
    size_t publicSize = keySize;
    ConnectionData data;
    if (EVP_PKEY_get_raw_private_key(key.get(), privateKey.data(), &privateSize) == 1 &&
        EVP_PKEY_get_raw_public_key(key.get(), publicKey.data(), &publicSize) == 1 &&
        privateSize == keySize && publicSize == keySize) {
        data.clientPrivKey = keyToBase64(privateKey.data());
        data.clientPubKey = keyToBase64(publicKey.data());
    }
    OPENSSL_cleanse(privateKey.data(), privateKey.size());
    return data;
}

QList<QHostAddress> WireguardConfigurator::getIpsFromConf(const QString &input)
{
    static const QRegularExpression allowedIps(
            QStringLiteral("AllowedIPs = (\\d+\\.\\d+\\.\\d+\\.\\d+)"));
    QList<QHostAddress> ips;
    auto matches = allowedIps.globalMatch(input);
    while (matches.hasNext()) {
        const QString captured = matches.next().captured(1);
        QHostAddress address;
        if (address.setAddress(captured) && address.protocol() == QAbstractSocket::IPv4Protocol) {
            ips.append(address);
        } else {
            wireguardConfiguratorLogger().warning()
                    << "Couldn't recognize the ip address: " + captured;
        }
    }
    return ips;
}

QString WireguardConfigurator::nextClientIp(const QList<QHostAddress> &used,
                                            const QString &subnetAddress, const QString &subnetCidr,
                                            ErrorCode &error)
{
    // Set to failure at the start so that the early returns below need not repeat it; only the
    // successful end clears it.
    error = ErrorCode::InternalError;
    QHostAddress subnet;
    bool cidrOk = false;
    const int cidr = subnetCidr.toInt(&cidrOk);
    if (!subnet.setAddress(subnetAddress) || subnet.protocol() != QAbstractSocket::IPv4Protocol ||
        !cidrOk || cidr < 0 || cidr > 32) {
        wireguardConfiguratorLogger().warning()
                << "the subnet" << subnetAddress << "/" << subnetCidr << "does not parse";
        return {};
    }
    // Shifting a 32-bit value by 32 is undefined in C++, so /0 gets its mask separately. For /24
    // the shift is 8 and the mask 0xffffff00.
    const quint32 mask = cidr == 0 ? 0 : ~quint32(0) << (32 - cidr);
    const quint64 network = subnet.toIPv4Address() & mask;
    const quint64 broadcast = network | (~mask & 0xffffffffu);

    // Gaps are not reused: a revoked client's address may still sit in
    // someone's profile. Addresses outside the subnet belong to no peer we
    // issued and are ignored.
    quint64 base = network;
    // The highest address still listed decides, whatever the order of the input, and duplicates
    // make no difference.
    for (const QHostAddress &address : used) {
        const quint64 value = address.toIPv4Address();
        if ((value & mask) == network && value > base)
            base = value;
    }
    // Addresses ending in .0 or .255 are skipped: some clients refuse them.
    quint64 candidate = base + 1;
    while ((candidate & 0xff) == 0 || (candidate & 0xff) == 0xff)
        ++candidate;
    if (candidate <= network || candidate >= broadcast) {
        wireguardConfiguratorLogger().warning()
                << "the subnet" << subnetAddress << "/" << subnetCidr << "has no free address left";
        return {};
    }
    error = ErrorCode::NoError;
    return QHostAddress(quint32(candidate)).toString();
}

// Accepts just the canonical text of a 32-byte key: 43 Base64 characters and one pad. The \A and
// \z anchors matter, since $ would also match before a trailing line feed, which would break the
// line the key is written to.
bool WireguardConfigurator::isValidKey(const QString &text)
{
    static const QRegularExpression shape(QStringLiteral("\\A[A-Za-z0-9+/]{43}=\\z"));
    if (!shape.match(text).hasMatch())
        return false;
    // The pattern settles the shape; the strict decoding then confirms that the text really yields
    // keySize bytes.
    const auto decoded = QByteArray::fromBase64Encoding(text.toLatin1(),
                                                        QByteArray::AbortOnBase64DecodingErrors);
    return decoded.decodingStatus == QByteArray::Base64DecodingStatus::Ok &&
            decoded.decoded.size() == keySize;
}

// Used for reading the addresses, appending the peer, the reload and the rollback, so all four act
// on the same file. Cwg has a path of its own; other containers use the one set in the
// constructor.
QString WireguardConfigurator::interfaceFilePath(DockerContainer container) const
{
    return container == DockerContainer::Cwg ? QString(cwg::serverLegacyConfigPath)
                                             : m_serverConfigPath;
}

// The steps that only read, from address list to server keys, come before the append, so a failure
// in them leaves the interface file as it was. On error the returned data may be partly filled,
// and the caller must go by errorCode.
WireguardConfigurator::ConnectionData WireguardConfigurator::prepareWireguardConfig(
        const corvane::ServerCredentials &credentials, DockerContainer container,
        const corvane::WireGuardServerConfig *wireGuardServer,
        const corvane::CwgServerConfig *cwgServer, const corvane::DnsSettings &dnsSettings,
        ErrorCode &errorCode)
{
    errorCode = ErrorCode::NoError;
    ConnectionData data = genClientKeys();
    data.host = credentials.hostName;
    data.port = m_defaultPort;
    // A stored port wins over the protocol default set just above; the WireGuard settings are
    // asked first, then the cwg ones.
    if (wireGuardServer && !wireGuardServer->port.isEmpty())
        data.port = wireGuardServer->port;
    else if (cwgServer && !cwgServer->port.isEmpty())
        data.port = cwgServer->port;

    if (data.clientPrivKey.isEmpty() || data.clientPubKey.isEmpty()) {
        errorCode = ErrorCode::InternalError;
        return data;
    }
    if (!m_sshSession) {
        wireguardConfiguratorLogger().warning() << "issuing a client needs an SSH session";
        errorCode = ErrorCode::InternalError;
        return data;
    }

    const QString interfaceFile = interfaceFilePath(container);
    // The callback runs on the SSH client's worker while this thread waits.
    QMutex mutex;
    QString allowedIps;
    const SshSession::OutputCallback collect = [&allowedIps, &mutex](const QString &chunk,
                                                                     libssh::Client &) {
        QMutexLocker lock(&mutex);
        allowedIps += chunk + QLatin1Char('\n');
        return ErrorCode::NoError;
    };
    // Fetches just the AllowedIPs lines, which is all the address choice needs, and keeps the rest
    // of the interface file, its private key included, out of the output.
    errorCode = m_sshSession->runContainerScript(
            credentials, container, QStringLiteral("cat %1 | grep AllowedIPs").arg(interfaceFile),
            collect, {});
    if (errorCode != ErrorCode::NoError)
        return data;

    QList<QHostAddress> used;
    {
        // Pairs with the lock in the callback, so that text stored by the worker is seen
        // completely by this thread.
        QMutexLocker lock(&mutex);
        used = getIpsFromConf(allowedIps);
    }
    // Address and prefix length fall back to their defaults separately: a configuration that
    // stores an address without a prefix length gets that address with the default length.
    const QString subnetAddress = firstNonEmpty(
            { wireGuardServer ? wireGuardServer->subnetAddress : QString(),
              cwgServer ? cwgServer->subnetAddress : QString(), wg::defaultSubnetAddress });
    const QString subnetCidr =
            firstNonEmpty({ wireGuardServer ? wireGuardServer->subnetCidr : QString(),
                            cwgServer ? cwgServer->subnetCidr : QString(), wg::defaultSubnetCidr });
    data.clientIP = nextClientIp(used, subnetAddress, subnetCidr, errorCode);
    if (errorCode != ErrorCode::NoError)
        return data;

    data.serverPubKey =
            readServerKey(m_sshSession, container, credentials, m_serverPublicKeyPath, errorCode);
    if (errorCode != ErrorCode::NoError)
        return data;
    // The preshared key is read from the server, not generated, so clients issued while that file
    // stays unchanged share it.
    data.pskKey =
            readServerKey(m_sshSession, container, credentials, m_serverPskKeyPath, errorCode);
    if (errorCode != ErrorCode::NoError)
        return data;

    // The /32 ties the peer to its single address. The spelling "AllowedIPs = " must keep matching
    // the pattern in getIpsFromConf, or the next client would be given this address again. The
    // blank line at the end keeps the next appended block apart.
    const QString peer = QStringLiteral("[Peer]\nPublicKey = %1\nPresharedKey = %2\nAllowedIPs = "
                                        "%3/32\n\n")
                                 .arg(data.clientPubKey, data.pskKey, data.clientIP);
    // Appending leaves the existing peers' blocks untouched; overwriting here would drop them.
    errorCode = m_sshSession->uploadTextFileToContainer(container, credentials, peer, interfaceFile,
                                                        libssh::ScpAppendToExisting);
    if (errorCode != ErrorCode::NoError)
        return data;

    // The reload's exit status never reaches us: only its marker says that
    // the running interface knows the new peer.
    const bool cwgTool = container == DockerContainer::Cwg2;
    // The strip step removes the lines that only the quick tool understands, which syncconf would
    // refuse, and syncconf applies the differences without cutting off connected peers. The "<( )"
    // form needs bash, and "&&" prints the marker only if syncconf succeeded. $CONTAINER_NAME
    // stays as a variable for fillScript to fill in.
    const QString reload =
            QStringLiteral("sudo docker exec -i $CONTAINER_NAME bash -c '%1 syncconf %2 "
                           "<(%1-quick strip %3) && echo %4'")
                    .arg(cwgTool ? QStringLiteral("cwg") : QStringLiteral("wg"),
                         cwgTool ? QStringLiteral("cwg0") : QStringLiteral("wg0"), interfaceFile,
                         reloadMarker);
    const QString script = corvane::ScriptSplicing::fillScript(
            reload,
            corvane::genBaseVars(credentials, container, dnsSettings.primaryDns,
                                 dnsSettings.secondaryDns),
            errorCode);
    if (errorCode != ErrorCode::NoError)
        return data;
    QString reloadOutput;
    // Chunks are joined with nothing between them, so a marker split over two chunks is still
    // found.
    const SshSession::OutputCallback collectReload = [&reloadOutput, &mutex](const QString &chunk,
                                                                             libssh::Client &) {
        QMutexLocker lock(&mutex);
        reloadOutput += chunk;
        return ErrorCode::NoError;
    };
    errorCode = m_sshSession->runScript(credentials, script, collectReload, {});
    if (errorCode != ErrorCode::NoError)
        return data;
    bool reloaded = false;
    {
        QMutexLocker lock(&mutex);
        reloaded = reloadOutput.contains(reloadMarker);
    }
    if (!reloaded) {
        wireguardConfiguratorLogger().warning()
                << "the interface reload printed no success marker (" << int(reloadOutput.size())
                << "characters )";
        // Set before the clean-up, whose own results go to separate variables: the caller learns
        // of the failed reload whether or not the peer could be removed.
        errorCode = ErrorCode::ServerReloadFailed;
        // The peer is taken out of the file again: a later reload would
        // otherwise bring up a peer whose key nobody was given, holding an
        // address.
        ErrorCode readError = ErrorCode::NoError;
        const QString file = QString::fromUtf8(m_sshSession->getTextFileFromContainer(
                container, credentials, interfaceFile, readError));
        // The file is rewritten only if it was read and does contain the new key. Without the read
        // check, a failed read could replace the whole interface file with empty text.
        if (readError == ErrorCode::NoError && file.contains(data.clientPubKey)) {
            const ErrorCode restored = m_sshSession->uploadTextFileToContainer(
                    container, credentials,
                    UsersController::removePeerSection(file, data.clientPubKey), interfaceFile,
                    libssh::ScpOverwriteExisting);
            // A failed removal is only logged. The address then stays listed in the file, so
            // nextClientIp will pass over it.
            if (restored != ErrorCode::NoError)
                wireguardConfiguratorLogger().warning()
                        << "the unused peer stays in the interface file";
        }
    }
    return data;
}

// The template is filled before the client is issued, so a bad template or a rejected value ends
// the call before a peer is added on the server. Calling this twice issues two clients, each with
// its own key and address.
corvane::ProtocolConfig
WireguardConfigurator::createConfig(const corvane::ServerCredentials &credentials,
                                    DockerContainer container,
                                    const corvane::ContainerConfig &containerConfig,
                                    const corvane::DnsSettings &dnsSettings, ErrorCode &errorCode)
{
    // At most one of the two protocol pointers is set. When both are null, port and subnet come
    // from the defaults in prepareWireguardConfig.
    const corvane::WireGuardProtocolConfig *wireGuard =
            containerConfig.getWireGuardProtocolConfig();
    const corvane::CwgProtocolConfig *cwgConfig =
            wireGuard ? nullptr : containerConfig.getCwgProtocolConfig();
    const corvane::WireGuardServerConfig *wireGuardServer =
            wireGuard ? &wireGuard->serverConfig : nullptr;
    const corvane::CwgServerConfig *cwgServer = cwgConfig ? &cwgConfig->serverConfig : nullptr;

    const corvane::ScriptVars vars =
            corvane::genBaseVars(credentials, container, dnsSettings.primaryDns,
                                 dnsSettings.secondaryDns) +
            corvane::genProtocolVarsForContainer(container, containerConfig);
    // The client text is read by wg-quick as root on the user's machine: every
    // value goes through the splicer's field checks, not plain replacement.
    QString text = corvane::ScriptSplicing::fillFile(
            corvane::scriptData(m_configTemplate, container), vars, errorCode);
    if (errorCode != ErrorCode::NoError)
        return corvane::ProtocolConfig(corvane::WireGuardProtocolConfig{});

    // Matches a key with nothing after the equals sign, such as "DNS = " when that variable was
    // empty; such lines are dropped from the profile. This has to run before the keys go in:
    // "PrivateKey=abc=" without spaces would match through its Base64 pad and be deleted.
    static const QRegularExpression emptyValue(QStringLiteral("^\\s*\\S+\\s*=\\s*$"));
    QStringList lines = text.split(QLatin1Char('\n'));
    lines.removeIf([](const QString &line) { return emptyValue.match(line).hasMatch(); });
    text = lines.join(QLatin1Char('\n'));

    // From here on the server is changed: on success the peer is in the interface file and known
    // to the running interface.
    const ConnectionData data = prepareWireguardConfig(credentials, container, wireGuardServer,
                                                       cwgServer, dnsSettings, errorCode);
    if (errorCode != ErrorCode::NoError)
        return corvane::ProtocolConfig(corvane::WireGuardProtocolConfig{});

    // These four values exist only once the client has been issued, which is why their
    // placeholders are replaced here and not with the other variables. The server keys passed
    // isValidKey, and the remaining values were generated by this class.
    text.replace(QLatin1String("$WIREGUARD_CLIENT_PRIVATE_KEY"), data.clientPrivKey);
    text.replace(QLatin1String("$WIREGUARD_CLIENT_IP"), data.clientIP);
    text.replace(QLatin1String("$WIREGUARD_SERVER_PUBLIC_KEY"), data.serverPubKey);
    text.replace(QLatin1String("$WIREGUARD_PSK"), data.pskKey);

    corvane::WireGuardProtocolConfig result;
    if (wireGuardServer)
        result.serverConfig = *wireGuardServer;

    corvane::WireGuardClientConfig client;
    client.config = text;
    client.hostName = data.host;
    // A port that does not parse as a number is stored as 0 and does not fail the call, as the
    // peer already exists on the server.
    bool portOk = false;
    const int port = data.port.toInt(&portOk);
    client.port = portOk ? port : 0;
    client.clientIp = data.clientIP;
    client.clientPrivKey = data.clientPrivKey;
    client.clientPubKey = data.clientPubKey;
    client.serverPubKey = data.serverPubKey;
    client.pskKey = data.pskKey;
    // The public key doubles as the client id: it is the text that stands in the peer's block, by
    // which removePeerSection can find that block again.
    client.clientId = data.clientPubKey;
    // The two default routes send all IPv4 and IPv6 traffic of the client through the tunnel.
    client.allowedIps = { QStringLiteral("0.0.0.0/0"), QStringLiteral("::/0") };
    client.persistentKeepAlive = cwgServer && cwgServer->hasCwg3Params()
            ? QString(cwg::defaultPersistentKeepAlive)
            : QString(wg::defaultPersistentKeepAlive);
    // An MTU from an earlier client configuration is carried over to the new client, so issuing
    // again does not reset it; the default applies when none was stored.
    QString previousMtu;
    if (wireGuard && wireGuard->clientConfig)
        previousMtu = wireGuard->clientConfig->mtu;
    if (previousMtu.isEmpty() && cwgConfig && cwgConfig->clientConfig)
        previousMtu = cwgConfig->clientConfig->mtu;
    client.mtu = previousMtu.isEmpty() ? QString(wg::defaultMtu) : previousMtu;
    client.isObfuscationEnabled = false;
    if (wireGuardServer)
        client.setCascade(wireGuardServer->cascadeEndpoint, wireGuardServer->cascadePort);
    else if (cwgServer)
        client.setCascade(cwgServer->cascadeEndpoint, cwgServer->cascadePort);

    result.setClientConfig(client);
    // Logs the size and not the text, since the profile contains the client's private key.
    wireguardConfiguratorLogger().info() << "issued a client on" << int(container)
                                         << "with a profile of" << int(text.size()) << "characters";
    return corvane::ProtocolConfig(result);
}

// Adds nothing to the base class's handling; the MTU line is written on the export path alone.
corvane::ProtocolConfig
WireguardConfigurator::processConfigWithLocalSettings(const corvane::ConnectionSettings &settings,
                                                      corvane::ProtocolConfig protocolConfig)
{
    return ConfiguratorBase::processConfigWithLocalSettings(settings, std::move(protocolConfig));
}

namespace {

// The exported file carries the client's MTU as an "MTU =" line of its
// [Interface] section, unless the file gives one already; a stored value
// that is not a number from 576 to 65535 is not written.
QString withClientMtu(const QString &text, const QString &mtu)
{
    // Surrounding spaces are tolerated. Empty text, "abc" or "500" leave the profile exactly as it
    // came.
    bool ok = false;
    const int value = mtu.trimmed().toInt(&ok);
    if (!ok || value < 576 || value > 65535)
        return text;
    QStringList lines = text.split(QLatin1Char('\n'));
    // Index of the first [Interface] header, where the new line will go; -1 means none was found,
    // and the text is then returned unchanged.
    qsizetype interfaceLine = -1;
    bool inInterface = false;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString line = lines.at(i).trimmed();
        // Each header ends the section before it, so an MTU key under [Peer] does not count as the
        // interface's own.
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            inInterface = line.compare(QLatin1String("[Interface]"), Qt::CaseInsensitive) == 0;
            if (inInterface && interfaceLine < 0)
                interfaceLine = i;
            continue;
        }
        // The whole key left of the equals sign is compared, so "mtu=1280" counts as present while
        // a commented "# MTU = 1280" does not.
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (inInterface && equals > 0 &&
            line.left(equals).trimmed().compare(QLatin1String("MTU"), Qt::CaseInsensitive) == 0)
            return text;
    }
    if (interfaceLine < 0)
        return text;
    // Writes the parsed number and not the stored string, so " 1280 " becomes "MTU = 1280". Right
    // after the header the line is sure to belong to [Interface], even when other sections follow.
    lines.insert(interfaceLine + 1, QStringLiteral("MTU = %1").arg(value));
    return lines.join(QLatin1Char('\n'));
}

} // namespace

corvane::ProtocolConfig
WireguardConfigurator::processConfigWithExportSettings(const corvane::ExportSettings &settings,
                                                       corvane::ProtocolConfig protocolConfig)
{
    // The base class goes first, so the MTU line is added to the text in its exported form.
    protocolConfig =
            ConfiguratorBase::processConfigWithExportSettings(settings, std::move(protocolConfig));
    QString mtu;
    // get_if yields null for a variant of another type, so a configuration that is neither
    // WireGuard nor cwg, or has no client part, leaves mtu empty and passes through as the base
    // class returned it.
    if (const auto *wireGuard =
                std::get_if<corvane::WireGuardProtocolConfig>(&protocolConfig.variant);
        wireGuard && wireGuard->clientConfig)
        mtu = wireGuard->clientConfig->mtu;
    else if (const auto *cwg = std::get_if<corvane::CwgProtocolConfig>(&protocolConfig.variant);
             cwg && cwg->clientConfig)
        mtu = cwg->clientConfig->mtu;
    if (!mtu.isEmpty())
        protocolConfig.setNativeConfig(withClientMtu(protocolConfig.nativeConfig(), mtu));
    return protocolConfig;
}
