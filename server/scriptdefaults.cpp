#include "server/scriptdefaults.h"

#include "core/protocolconstants.h"

namespace corvane::ScriptDefaults {

ScriptVars vars()
{
    return {
        // The maker's prebuilt images and the public ones.
        { QStringLiteral("$CWG_IMAGE"), QStringLiteral("vadevodive/cwg") },
        { QStringLiteral("$LEGACY_CWG_IMAGE"), QStringLiteral("vadevodive/cwg-legacy") },
        { QStringLiteral("$IPSEC_IMAGE"), QStringLiteral("vadevodive/ipsec") },
        { QStringLiteral("$TOR_WEBSITE_IMAGE"), QStringLiteral("vadevodive/website-tor") },
        { QStringLiteral("$MTPROXY_IMAGE"), QStringLiteral("vadevodive/mtproxy") },
        { QStringLiteral("$TPROXY_IMAGE"), QStringLiteral("vadevodive/tproxy") },
        { QStringLiteral("$UNBOUND_IMAGE"), QStringLiteral("mvance/unbound") },
        { QStringLiteral("$SFTP_IMAGE"), QStringLiteral("atmoz/sftp") },
        // Release downloads; the Xray release and checksum are build arguments.
        { QStringLiteral("$XRAY_RELEASES_URL"),
          QStringLiteral("https://github.com/XTLS/Xray-core/releases/download") },
        { QStringLiteral("$TELEMT_RELEASES_URL"),
          QStringLiteral("https://github.com/telemt/telemt/releases/latest/download") },
        // The messaging service's middle-proxy files and its short-link host.
        { QStringLiteral("$TG_PROXY_SECRET_URL"),
          QStringLiteral("https://core.telegram.org/getProxySecret") },
        { QStringLiteral("$TG_PROXY_CONFIG_URL"),
          QStringLiteral("https://core.telegram.org/getProxyConfig") },
        { QStringLiteral("$TG_LINK_HOST"), QStringLiteral("t.me") },
        // Services that answer with the caller's public address as plain text,
        // asked in this order.
        { QStringLiteral("$ADDRESS_ECHO_1"), QStringLiteral("https://api.ipify.org") },
        { QStringLiteral("$ADDRESS_ECHO_2"), QStringLiteral("https://ifconfig.me/ip") },
        { QStringLiteral("$ADDRESS_ECHO_3"), QStringLiteral("https://icanhazip.com") },
        // The DNS container: DNS over TLS to the public resolver pair, and
        // the EmerCoin naming system's seed servers.
        { QStringLiteral("$DOT_PRIMARY_ADDRESS"), protocols::dns::publicPrimaryDns },
        { QStringLiteral("$DOT_SECONDARY_ADDRESS"), protocols::dns::publicSecondaryDns },
        { QStringLiteral("$DOT_TLS_NAME"), protocols::dns::publicTlsName },
        { QStringLiteral("$EMC_SEED_1"), QStringLiteral("seed1.emercoin.com") },
        { QStringLiteral("$EMC_SEED_2"), QStringLiteral("seed2.emercoin.com") },
    };
}

} // namespace corvane::ScriptDefaults
