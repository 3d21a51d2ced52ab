/*
 * Turns a server's credentials and a container's stored settings into ordered lists of placeholder
 * name and value pairs for filling scripts and files. genBaseVars builds the part shared by all
 * containers, and genProtocolVarsForContainer picks the generator for the container's default
 * protocol; neither includes the other's pairs. The generators keep no state and only read the
 * configuration they are given. Order within a list matters where one name begins another: with
 * "$MTPROXY_WORKERS" first and a value of "2", the text "$MTPROXY_WORKERS_MODE" would become
 * "2_MODE". Values are not checked here, only chosen, defaulted or joined.
 */
#include "server/scriptvars.h"

#include "core/containerutils.h"
#include "core/networkutilities.h"
#include "core/protocolconstants.h"
#include "core/protocolutils.h"
#include "server/scriptdefaults.h"

#include <QtDebug>

namespace corvane {

namespace {

// The resolver pair handed to IPsec clients when the caller gives none.
const QString publicPrimaryDns = protocols::dns::publicPrimaryDns;
const QString publicSecondaryDns = protocols::dns::publicSecondaryDns;

// Only an empty or null string takes the fallback. A value such as "0" or a single space counts as
// set and is passed on unchanged.
QString orDefault(const QString &value, const QString &fallback)
{
    return value.isEmpty() ? fallback : value;
}

// Spells a boolean the way the receiving text expects it, since some placeholders take "1" and "0"
// and others "true" and "false". Both words are read as Latin-1, so keep them to that character
// set.
QString flag(bool on, const char *yes, const char *no)
{
    return QString::fromLatin1(on ? yes : no);
}

// Joins with commas and drops empty entries first, so "a", "", "b" gives "a,b" and not "a,,b". A
// list with nothing but empty entries gives an empty string. A comma inside an entry is not
// escaped and would read as a separator.
QString joinNonEmpty(const QStringList &entries)
{
    QStringList kept;
    for (const QString &entry : entries)
        if (!entry.isEmpty())
            kept << entry;
    return kept.join(QLatin1Char(','));
}

} // namespace

// Builds the pairs that do not depend on the protocol's own settings. The container matters only
// for its name, its folder and whether the host name is resolved. The caller needs the protocol
// list as well to fill a script that uses both kinds of names.
ScriptVars genBaseVars(const ServerCredentials &credentials, DockerContainer container,
                       const QString &primaryDns, const QString &secondaryDns)
{
    const QString dockerName = ContainerUtils::containerToString(container);
    ScriptVars vars;
    vars.append({ QStringLiteral("$REMOTE_HOST"), credentials.hostName });
    vars.append({ QStringLiteral("$CONTAINER_NAME"), dockerName });
    // The folder is derived from the same string as $CONTAINER_NAME, so each container name has
    // its own directory under /opt/corvane/ and the two values cannot drift apart.
    vars.append(
            { QStringLiteral("$DOCKERFILE_FOLDER"), QStringLiteral("/opt/corvane/") + dockerName });

    // The WireGuard family and Xray hand the name on as entered (clients and
    // certificates use it); the others need an address.
    const bool keepsName = ContainerUtils::isCwgContainer(container) ||
            container == DockerContainer::WireGuard || container == DockerContainer::Xray;
    // $REMOTE_HOST above holds the host as entered in every case; only this value is resolved, and
    // only for containers outside the keepsName group.
    const QString address =
            keepsName ? credentials.hostName : NetworkUtilities::getIPAddress(credentials.hostName);
    // On an empty result the pair is left out rather than added with an empty value, so nothing
    // appended here replaces $SERVER_IP_ADDRESS. An empty hostName in the keepsName case ends up
    // here too. The logged text is a fixed literal, so the host itself does not reach the log.
    if (address.isEmpty())
        qWarning() << "corvane::genBaseVars unable to resolve address for credentials.hostName";
    else
        vars.append({ QStringLiteral("$SERVER_IP_ADDRESS"), address });

    // The two resolvers fall back independently: a caller that gives only a primary address still
    // gets the public secondary one.
    vars.append({ QStringLiteral("$PRIMARY_SERVER_DNS"), orDefault(primaryDns, publicPrimaryDns) });
    vars.append({ QStringLiteral("$SECONDARY_SERVER_DNS"),
                  orDefault(secondaryDns, publicSecondaryDns) });
    // The L2TP network, pool and local address belong together and must be changed together. The
    // pool runs from .10 to .250, which is 241 addresses inside the /24, and leaves .1 free for
    // the local end.
    vars.append({ QStringLiteral("$IPSEC_VPN_L2TP_NET"), QStringLiteral("192.168.42.0/24") });
    vars.append({ QStringLiteral("$IPSEC_VPN_L2TP_POOL"),
                  QStringLiteral("192.168.42.10-192.168.42.250") });
    vars.append({ QStringLiteral("$IPSEC_VPN_L2TP_LOCAL"), QStringLiteral("192.168.42.1") });
    // The XAUTH clients get a /24 of their own next to the L2TP one, so the two pools cannot hand
    // out the same address.
    vars.append({ QStringLiteral("$IPSEC_VPN_XAUTH_NET"), QStringLiteral("192.168.43.0/24") });
    vars.append({ QStringLiteral("$IPSEC_VPN_XAUTH_POOL"),
                  QStringLiteral("192.168.43.10-192.168.43.250") });
    vars.append({ QStringLiteral("$IPSEC_VPN_SHA2_TRUNCBUG"), QStringLiteral("yes") });
    vars.append({ QStringLiteral("$IPSEC_VPN_VPN_ANDROID_MTU_FIX"), QStringLiteral("yes") });
    vars.append({ QStringLiteral("$IPSEC_VPN_DISABLE_IKEV2"), QStringLiteral("no") });
    vars.append({ QStringLiteral("$IPSEC_VPN_DISABLE_L2TP"), QStringLiteral("no") });
    vars.append({ QStringLiteral("$IPSEC_VPN_DISABLE_XAUTH"), QStringLiteral("no") });
    vars.append({ QStringLiteral("$IPSEC_VPN_C2C_TRAFFIC"), QStringLiteral("no") });
    // Images, download and address-echo hosts, resolvers: the same for every
    // container, so every script filled with a base list has them.
    vars.append(ScriptDefaults::vars());
    return vars;
}

// Dispatches on the container's default protocol, so a container that carries several protocols
// gets the pairs of that one only. An empty list can mean either that the protocol has no
// generator here or that the container holds no configuration for it, as each generator returns an
// empty list in that case.
ScriptVars genProtocolVarsForContainer(DockerContainer container,
                                       const ContainerConfig &containerConfig)
{
    switch (ContainerUtils::defaultProtocol(container)) {
    case Proto::OpenVpn:
        return genOpenVpnVars(containerConfig);
    case Proto::WireGuard:
        return genWireGuardVars(containerConfig);
    case Proto::Cwg:
        return genCwgVars(containerConfig);
    case Proto::Xray:
        return genXrayVars(containerConfig);
    case Proto::Sftp:
        return genSftpVars(containerConfig);
    case Proto::Socks5Proxy:
        return genSocks5ProxyVars(containerConfig);
    case Proto::MtProxy:
        return genMtProxyVars(containerConfig);
    case Proto::Telemt:
        return genTelemtVars(containerConfig);
    case Proto::TProxy:
        return genTProxyVars(containerConfig);
    default:
        return {};
    }
}

// Address, prefix length and mask are defaulted one by one and never derived from each other.
// Whoever stores a custom prefix length must store the matching mask too, because an empty mask
// takes the default mask whatever the prefix length is.
ScriptVars genOpenVpnVars(const ContainerConfig &containerConfig)
{
    const OpenVpnProtocolConfig *config = containerConfig.getOpenVpnProtocolConfig();
    if (!config)
        return {};
    namespace c = protocols::openvpn;
    const OpenVpnServerConfig &server = config->serverConfig;
    ScriptVars vars;
    vars.append({ QStringLiteral("$OPENVPN_SUBNET_IP"),
                  orDefault(server.subnetAddress, c::defaultSubnetAddress) });
    vars.append({ QStringLiteral("$OPENVPN_SUBNET_CIDR"),
                  orDefault(server.subnetCidr, c::defaultSubnetCidr) });
    vars.append({ QStringLiteral("$OPENVPN_SUBNET_MASK"),
                  orDefault(server.subnetMask, c::defaultSubnetMask) });
    vars.append({ QStringLiteral("$OPENVPN_PORT"), orDefault(server.port, c::defaultPort) });
    vars.append({ QStringLiteral("$OPENVPN_TRANSPORT_PROTO"),
                  orDefault(server.transportProto, c::defaultTransportProto) });
    // When the option is off the pair is still added with an empty value, so the name is matched
    // and gives way to nothing instead of staying in the text.
    vars.append({ QStringLiteral("$OPENVPN_NCP_DISABLE"),
                  server.ncpDisable ? QString(c::ncpDisableString) : QString() });
    vars.append({ QStringLiteral("$OPENVPN_CIPHER"), orDefault(server.cipher, c::defaultCipher) });
    vars.append({ QStringLiteral("$OPENVPN_HASH"), orDefault(server.hash, c::defaultHash) });
    // This value and the key pair below depend on the same switch: with it off, both are present
    // and empty; with it on, the list has no $OPENVPN_TA_KEY pair at all.
    vars.append({ QStringLiteral("$OPENVPN_TLS_AUTH"),
                  server.tlsAuth ? QString(c::tlsAuthString) : QString() });
    // With tls-auth on, the configurator supplies the key itself.
    if (!server.tlsAuth)
        vars.append({ QStringLiteral("$OPENVPN_TA_KEY"), QString() });
    // The extra client and server settings have no default and are passed on exactly as stored,
    // line breaks included.
    vars.append(
            { QStringLiteral("$OPENVPN_ADDITIONAL_CLIENT_CONFIG"), server.additionalClientConfig });
    vars.append(
            { QStringLiteral("$OPENVPN_ADDITIONAL_SERVER_CONFIG"), server.additionalServerConfig });
    return vars;
}

// Only the port has a fallback. An empty site is passed on as an empty value, so it has to be set
// in the configuration beforehand.
ScriptVars genXrayVars(const ContainerConfig &containerConfig)
{
    const XrayProtocolConfig *config = containerConfig.getXrayProtocolConfig();
    if (!config)
        return {};
    return { { QStringLiteral("$XRAY_SITE_NAME"), config->serverConfig.site },
             { QStringLiteral("$XRAY_SERVER_PORT"),
               orDefault(config->serverConfig.port, protocols::xray::defaultPort) } };
}

// Address, prefix length and port each fall back separately, so a partly filled configuration
// mixes stored and default values.
ScriptVars genWireGuardVars(const ContainerConfig &containerConfig)
{
    const WireGuardProtocolConfig *config = containerConfig.getWireGuardProtocolConfig();
    if (!config)
        return {};
    namespace c = protocols::wireguard;
    const WireGuardServerConfig &server = config->serverConfig;
    return { { QStringLiteral("$WIREGUARD_SUBNET_IP"),
               orDefault(server.subnetAddress, c::defaultSubnetAddress) },
             { QStringLiteral("$WIREGUARD_SUBNET_CIDR"),
               orDefault(server.subnetCidr, c::defaultSubnetCidr) },
             { QStringLiteral("$WIREGUARD_SERVER_PORT"), orDefault(server.port, c::defaultPort) } };
}

// The subnet falls back to the WireGuard defaults, while the port has a default of its own.
// Sharing $WIREGUARD_SUBNET_CIDR with genWireGuardVars causes no clash, since the dispatcher calls
// just one of the two for a container.
ScriptVars genCwgVars(const ContainerConfig &containerConfig)
{
    const CwgProtocolConfig *config = containerConfig.getCwgProtocolConfig();
    if (!config)
        return {};
    const CwgServerConfig &server = config->serverConfig;
    // An enabled toggle passes on its stored spelling and a disabled one becomes empty, so the
    // text never receives a word for "off".
    const auto toggle = [](const QString &value) {
        return CwgProtocolConfig::isToggleEnabled(value) ? value : QString();
    };
    ScriptVars vars;
    vars.append({ QStringLiteral("$CWG_SUBNET_IP"),
                  orDefault(server.subnetAddress, protocols::wireguard::defaultSubnetAddress) });
    // The prefix length keeps the WireGuard name in the CWG scripts too.
    vars.append({ QStringLiteral("$WIREGUARD_SUBNET_CIDR"),
                  orDefault(server.subnetCidr, protocols::wireguard::defaultSubnetCidr) });
    vars.append({ QStringLiteral("$CWG_SERVER_PORT"),
                  orDefault(server.port, protocols::cwg::defaultPort) });
    // From here to the special junk values nothing is defaulted: an empty setting gives a pair
    // with an empty value, so the numbers must already be in the configuration.
    vars.append({ QStringLiteral("$JUNK_PACKET_COUNT"), server.junkPacketCount });
    vars.append({ QStringLiteral("$JUNK_PACKET_MIN_SIZE"), server.junkPacketMinSize });
    vars.append({ QStringLiteral("$JUNK_PACKET_MAX_SIZE"), server.junkPacketMaxSize });
    vars.append({ QStringLiteral("$INIT_PACKET_JUNK_SIZE"), server.initPacketJunkSize });
    vars.append({ QStringLiteral("$RESPONSE_PACKET_JUNK_SIZE"), server.responsePacketJunkSize });
    // The four magic headers come before the S3 and S4 junk sizes.
    vars.append({ QStringLiteral("$INIT_PACKET_MAGIC_HEADER"), server.initPacketMagicHeader });
    vars.append(
            { QStringLiteral("$RESPONSE_PACKET_MAGIC_HEADER"), server.responsePacketMagicHeader });
    vars.append({ QStringLiteral("$UNDERLOAD_PACKET_MAGIC_HEADER"),
                  server.underloadPacketMagicHeader });
    vars.append({ QStringLiteral("$TRANSPORT_PACKET_MAGIC_HEADER"),
                  server.transportPacketMagicHeader });
    vars.append(
            { QStringLiteral("$COOKIE_REPLY_PACKET_JUNK_SIZE"), server.cookieReplyPacketJunkSize });
    vars.append({ QStringLiteral("$TRANSPORT_PACKET_JUNK_SIZE"), server.transportPacketJunkSize });
    vars.append({ QStringLiteral("$SPECIAL_JUNK_1"), server.specialJunk1 });
    vars.append({ QStringLiteral("$SPECIAL_JUNK_2"), server.specialJunk2 });
    vars.append({ QStringLiteral("$SPECIAL_JUNK_3"), server.specialJunk3 });
    vars.append({ QStringLiteral("$SPECIAL_JUNK_4"), server.specialJunk4 });
    vars.append({ QStringLiteral("$SPECIAL_JUNK_5"), server.specialJunk5 });
    // The keepalive is not read from a setting of its own. It is the range "25-35" when
    // hasCwg3Params() holds and the single number "25" otherwise.
    vars.append({ QStringLiteral("$PERSISTENT_KEEPALIVE"),
                  server.hasCwg3Params() ? QStringLiteral("25-35") : QStringLiteral("25") });
    vars.append({ QStringLiteral("$HEADER_PROTECTION_KEY"), server.headerProtectionKey });
    vars.append({ QStringLiteral("$CONTENT_PADDING_ADDITION"), server.contentPaddingAddition });
    vars.append({ QStringLiteral("$REKEY_AFTER_TIME"), server.rekeyAfterTime });
    vars.append({ QStringLiteral("$REKEY_TIMEOUT"), server.rekeyTimeout });
    vars.append({ QStringLiteral("$REJECT_AFTER_TIME"), server.rejectAfterTime });
    vars.append({ QStringLiteral("$KEEPALIVE_TIMEOUT"), server.keepaliveTimeout });
    vars.append({ QStringLiteral("$MAX_HANDSHAKE_ATTEMPTS"), server.maxHandshakeAttempts });
    vars.append({ QStringLiteral("$RANDOM_TRAILERS"), toggle(server.randomTrailers) });
    vars.append({ QStringLiteral("$DISABLE_COOKIES"), toggle(server.disableCookies) });
    return vars;
}

// The default port comes as a number from ProtocolUtils and is turned into text to match the
// stored one. User name and password have no fallback.
ScriptVars genSftpVars(const ContainerConfig &containerConfig)
{
    const SftpProtocolConfig *config = containerConfig.getSftpProtocolConfig();
    if (!config)
        return {};
    return { { QStringLiteral("$SFTP_PORT"),
               orDefault(config->port, QString::number(ProtocolUtils::defaultPort(Proto::Sftp))) },
             { QStringLiteral("$SFTP_USER"), config->userName },
             { QStringLiteral("$SFTP_PASSWORD"), config->password } };
}

ScriptVars genSocks5ProxyVars(const ContainerConfig &containerConfig)
{
    const Socks5ProxyProtocolConfig *config = containerConfig.getSocks5ProxyProtocolConfig();
    if (!config)
        return {};
    // Both name and password must be set; one alone counts as no user. With "ann" and "pw" the
    // value is "users ann:CL:pw". The two-argument arg() fills both markers in one pass, so a "%2"
    // inside the user name is not replaced by the password.
    const QString users = (!config->userName.isEmpty() && !config->password.isEmpty())
            ? QStringLiteral("users %1:CL:%2").arg(config->userName, config->password)
            : QString();
    // The authentication type is taken from the users line just built, so "strong" cannot appear
    // without a user, nor "none" with one.
    return { { QStringLiteral("$SOCKS5_PROXY_PORT"),
               orDefault(config->port, protocols::socks5Proxy::defaultPort) },
             { QStringLiteral("$SOCKS5_USER"), users },
             { QStringLiteral("$SOCKS5_AUTH_TYPE"),
               users.isEmpty() ? QStringLiteral("none") : QStringLiteral("strong") } };
}

// $TPROXY_REGENERATE_SECRET is "1" exactly when the stored secret is empty, so a stored secret
// goes out with "0". The host name and e-mail have no default, while the HTTPS and HTTP ports each
// have their own.
ScriptVars genTProxyVars(const ContainerConfig &containerConfig)
{
    const TProxyProtocolConfig *config = containerConfig.getTProxyProtocolConfig();
    if (!config)
        return {};
    namespace c = protocols::tProxy;
    return {
        { QStringLiteral("$TPROXY_SECRET"), config->secret },
        { QStringLiteral("$TPROXY_REGENERATE_SECRET"), flag(config->secret.isEmpty(), "1", "0") },
        { QStringLiteral("$TPROXY_HOSTNAME"), config->hostname },
        { QStringLiteral("$TPROXY_ACME_EMAIL"), config->acmeEmail },
        { QStringLiteral("$TPROXY_HTTPS_PORT"), orDefault(config->port, c::defaultPort) },
        { QStringLiteral("$TPROXY_HTTP_PORT"), orDefault(config->httpPort, c::defaultHttpPort) },
        { QStringLiteral("$TPROXY_CARRIER_MODE"),
          orDefault(config->carrierMode, c::carrierModeHttps) },
        { QStringLiteral("$TPROXY_WORKERS"), orDefault(config->workers, c::defaultWorkers) }
    };
}

ScriptVars genTelemtVars(const ContainerConfig &containerConfig)
{
    const TelemtProtocolConfig *config = containerConfig.getTelemtProtocolConfig();
    if (!config)
        return {};
    namespace c = protocols::telemt;
    // An empty mode counts as standard. Any other value that is not the fake TLS one is handled
    // like standard as well, because only that comparison is used below.
    const QString mode = orDefault(config->transportMode, c::transportModeStandard);
    const bool fakeTls = mode == c::transportModeFakeTLS;
    // The address is passed on only if NAT is enabled and an address is stored; otherwise its pair
    // carries an empty value, even when an old address remains in the configuration.
    const bool natIp = config->natEnabled && !config->natExternalIp.isEmpty();
    // The first two flags take opposite words from the same test, so exactly one of them is
    // "true": fake TLS gives secure "false" and TLS "true".
    return {
        { QStringLiteral("$TELEMT_TOML_SECURE"), flag(fakeTls, "false", "true") },
        { QStringLiteral("$TELEMT_TOML_TLS"), flag(fakeTls, "true", "false") },
        { QStringLiteral("$TELEMT_PORT"), orDefault(config->port, c::defaultPort) },
        { QStringLiteral("$TELEMT_SECRET"), config->secret },
        { QStringLiteral("$TELEMT_REGENERATE_SECRET"), flag(config->secret.isEmpty(), "1", "0") },
        { QStringLiteral("$TELEMT_TAG"), config->tag },
        { QStringLiteral("$TELEMT_TLS_DOMAIN"), orDefault(config->tlsDomain, c::defaultTlsDomain) },
        { QStringLiteral("$TELEMT_PUBLIC_HOST"), config->publicHost },
        { QStringLiteral("$TELEMT_USER_NAME"), orDefault(config->userName, c::defaultUserName) },
        { QStringLiteral("$TELEMT_USE_MIDDLE_PROXY"),
          flag(config->useMiddleProxy, "true", "false") },
        { QStringLiteral("$TELEMT_MASK"), flag(config->maskEnabled, "true", "false") },
        { QStringLiteral("$TELEMT_TLS_EMULATION"), flag(config->tlsEmulation, "true", "false") },
        { QStringLiteral("$TELEMT_ADDITIONAL_SECRETS"), joinNonEmpty(config->additionalSecrets) },
        { QStringLiteral("$TELEMT_MIDDLE_PROXY_NAT_IP"), natIp ? config->natExternalIp : QString() }
    };
}

// Unlike genTelemtVars, this passes on the stored NAT addresses even with NAT disabled, so a
// script has to look at $MTPROXY_NAT_ENABLED before using them.
ScriptVars genMtProxyVars(const ContainerConfig &containerConfig)
{
    const MtProxyProtocolConfig *config = containerConfig.getMtProxyProtocolConfig();
    if (!config)
        return {};
    namespace c = protocols::mtProxy;
    const QString workersMode = orDefault(config->workersMode, c::workersModeAuto);
    const QString transportMode = orDefault(config->transportMode, c::transportModeStandard);
    QString workers;
    // The stored worker count is used in manual mode only. Any other mode ignores it and goes by
    // transport: with both modes empty and "8" stored, the modes become auto and standard and the
    // result is "2"; fake TLS would give "0".
    if (workersMode == c::workersModeManual)
        workers = orDefault(config->workers, c::defaultWorkers);
    else
        workers = transportMode == c::transportModeFakeTLS ? QStringLiteral("0")
                                                           : QStringLiteral("2");
    // $MTPROXY_WORKERS_MODE before $MTPROXY_WORKERS: the shorter name is the
    // start of the longer one and would eat it.
    return {
        { QStringLiteral("$MTPROXY_PORT"), orDefault(config->port, c::defaultPort) },
        { QStringLiteral("$MTPROXY_SECRET"), config->secret },
        { QStringLiteral("$MTPROXY_REGENERATE_SECRET"), flag(config->secret.isEmpty(), "1", "0") },
        { QStringLiteral("$MTPROXY_TAG"), config->tag },
        { QStringLiteral("$MTPROXY_TRANSPORT_MODE"), transportMode },
        { QStringLiteral("$MTPROXY_TLS_DOMAIN"),
          orDefault(config->tlsDomain, c::defaultTlsDomain) },
        { QStringLiteral("$MTPROXY_PUBLIC_HOST"), config->publicHost },
        { QStringLiteral("$MTPROXY_ADDITIONAL_SECRETS"), joinNonEmpty(config->additionalSecrets) },
        { QStringLiteral("$MTPROXY_WORKERS_MODE"), workersMode },
        { QStringLiteral("$MTPROXY_WORKERS"), workers },
        { QStringLiteral("$MTPROXY_NAT_ENABLED"), flag(config->natEnabled, "1", "0") },
        { QStringLiteral("$MTPROXY_NAT_INTERNAL_IP"), config->natInternalIp },
        { QStringLiteral("$MTPROXY_NAT_EXTERNAL_IP"), config->natExternalIp }
    };
}

} // namespace corvane
