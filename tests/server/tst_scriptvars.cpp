/*
 * Checks the lists of placeholder names and values that are built from a container's stored
 * configuration. For each protocol a _data slot pairs configurations with the complete expected
 * list, and the slot of the same name hands its builder to check(), which compares the two as
 * "name=value" lines, so order, missing pairs and extra pairs count as much as the values. Many
 * slots keep changing one local record between rows, so a row builds on the settings made above it
 * and cannot simply be moved. The remaining tests cover which builder a container gets and the
 * base list, with its server address.
 */
#include "server/scriptdefaults.h"
#include "server/scriptvars.h"

#include "../support/messagecatcher.h"

#include <QTest>

using namespace corvane;

Q_DECLARE_METATYPE(corvane::ScriptVars)

namespace {

using Builder = ScriptVars (*)(const ContainerConfig &);

// Keeps the order and any duplicates of the list. A null and an empty value both come out as
// "name=", so these tests do not tell them apart. Comparing string lists lets a failed row report
// the first entry that differs.
QStringList flat(const ScriptVars &vars)
{
    QStringList out;
    for (const auto &pair : vars)
        out << pair.first + QLatin1Char('=') + pair.second;
    return out;
}

// Container and record are set independently and nothing checks that they belong together. The
// "another protocol" rows use this to pair a container with the record of a different protocol.
template <typename Record> ContainerConfig holding(DockerContainer container, const Record &record)
{
    ContainerConfig config;
    config.container = container;
    config.protocolConfig = ProtocolConfig(record);
    return config;
}

// Sets just the two switches and leaves the other fields as constructed, so the expected lists
// show what the builder puts in for values nobody stored.
OpenVpnProtocolConfig openVpnRecord(bool tlsAuth, bool ncpDisable)
{
    OpenVpnProtocolConfig config;
    config.serverConfig.tlsAuth = tlsAuth;
    config.serverConfig.ncpDisable = ncpDisable;
    return config;
}

} // namespace

// The helpers stand under plain private and not under private slots, since Qt Test would otherwise
// run them as tests.
class TestScriptVars : public QObject
{
    Q_OBJECT

private:
    // One row: a builder, the configuration it gets, the list it must give.
    static void addColumns()
    {
        // These names and types are what check() fetches, so a _data slot has to call this before
        // adding its first row.
        QTest::addColumn<ContainerConfig>("config");
        QTest::addColumn<QStringList>("expected");
    }
    // QFETCH reads the row that is running, so it works in a helper as well. A failed QCOMPARE
    // returns from this helper only; code added to a slot after the call would still run.
    static void check(Builder builder)
    {
        QFETCH(ContainerConfig, config);
        QFETCH(QStringList, expected);
        QCOMPARE(flat(builder(config)), expected);
    }

private slots:
    void openVpn_data()
    {
        addColumns();
        // The five pairs both of the first rows begin with. Nothing is stored for them, so these
        // are the default subnet, port and transport.
        const QStringList head{ "$OPENVPN_SUBNET_IP=10.8.0.0", "$OPENVPN_SUBNET_CIDR=24",
                                "$OPENVPN_SUBNET_MASK=255.255.255.0", "$OPENVPN_PORT=1194",
                                "$OPENVPN_TRANSPORT_PROTO=udp" };
        // The value of $OPENVPN_TLS_AUTH is a whole directive line, so switching tls-auth off can
        // remove the line by inserting nothing. The list has no $OPENVPN_TA_KEY here, and a name
        // nobody supplies stays in the script for the remote shell.
        QTest::newRow("defaults, tls-auth on")
                << holding(DockerContainer::OpenVpn, openVpnRecord(true, false))
                << head +
                        QStringList{ "$OPENVPN_NCP_DISABLE=",
                                     "$OPENVPN_CIPHER=AES-256-GCM",
                                     "$OPENVPN_HASH=SHA512",
                                     "$OPENVPN_TLS_AUTH=tls-auth /opt/corvane/openvpn/ta.key 0",
                                     "$OPENVPN_ADDITIONAL_CLIENT_CONFIG=",
                                     "$OPENVPN_ADDITIONAL_SERVER_CONFIG=" };
        // With tls-auth off the list is one pair longer: $OPENVPN_TA_KEY is supplied with an empty
        // value, so its placeholder is filled with nothing instead of being left to the shell.
        QTest::newRow("tls-auth off adds an empty key, ncp-disable on")
                << holding(DockerContainer::OpenVpn, openVpnRecord(false, true))
                << head +
                        QStringList{ "$OPENVPN_NCP_DISABLE=ncp-disable",
                                     "$OPENVPN_CIPHER=AES-256-GCM",
                                     "$OPENVPN_HASH=SHA512",
                                     "$OPENVPN_TLS_AUTH=",
                                     "$OPENVPN_TA_KEY=",
                                     "$OPENVPN_ADDITIONAL_CLIENT_CONFIG=",
                                     "$OPENVPN_ADDITIONAL_SERVER_CONFIG=" };
        // Each value stored below differs from its default, so a field the builder overlooked
        // would show up in the comparison. The two switches stay as in the first row.
        OpenVpnProtocolConfig set = openVpnRecord(true, false);
        set.serverConfig.port = "443";
        set.serverConfig.transportProto = "tcp";
        set.serverConfig.subnetAddress = "10.9.0.0";
        set.serverConfig.subnetCidr = "16";
        set.serverConfig.subnetMask = "255.255.0.0";
        set.serverConfig.cipher = "AES-128-GCM";
        set.serverConfig.hash = "SHA256";
        // The line break has to come through unchanged. Whether a value may stand in a script is
        // decided later, when the script is filled.
        set.serverConfig.additionalClientConfig = "a\nb";
        set.serverConfig.additionalServerConfig = "push x";
        QTest::newRow("stored values win")
                << holding(DockerContainer::OpenVpn, set)
                << QStringList{ "$OPENVPN_SUBNET_IP=10.9.0.0",
                                "$OPENVPN_SUBNET_CIDR=16",
                                "$OPENVPN_SUBNET_MASK=255.255.0.0",
                                "$OPENVPN_PORT=443",
                                "$OPENVPN_TRANSPORT_PROTO=tcp",
                                "$OPENVPN_NCP_DISABLE=",
                                "$OPENVPN_CIPHER=AES-128-GCM",
                                "$OPENVPN_HASH=SHA256",
                                "$OPENVPN_TLS_AUTH=tls-auth /opt/corvane/openvpn/ta.key 0",
                                "$OPENVPN_ADDITIONAL_CLIENT_CONFIG=a\nb",
                                "$OPENVPN_ADDITIONAL_SERVER_CONFIG=push x" };
        // The type of the record decides and not the container: an OpenVpn container holding a
        // WireGuard record gives an empty list, not a list of defaults.
        QTest::newRow("another protocol")
                << holding(DockerContainer::OpenVpn, WireGuardProtocolConfig()) << QStringList();
    }
    void openVpn() { check(genOpenVpnVars); }

    void xray_data()
    {
        addColumns();
        XrayProtocolConfig config;
        // The site name is stored in both rows, and only the port is left open at first, to show
        // the fallback to 443.
        config.serverConfig.site = "www.example.org";
        QTest::newRow("default port")
                << holding(DockerContainer::Xray, config)
                << QStringList{ "$XRAY_SITE_NAME=www.example.org", "$XRAY_SERVER_PORT=443" };
        // The same record goes on into the second row, so the site name set above is still
        // expected there.
        config.serverConfig.port = "8443";
        QTest::newRow("stored port")
                << holding(DockerContainer::Xray, config)
                << QStringList{ "$XRAY_SITE_NAME=www.example.org", "$XRAY_SERVER_PORT=8443" };
        QTest::newRow("another protocol")
                << holding(DockerContainer::Xray, SftpProtocolConfig()) << QStringList();
    }
    void xray() { check(genXrayVars); }

    void wireGuard_data()
    {
        addColumns();
        // Nothing is stored, so all three values are defaults.
        QTest::newRow("defaults") << holding(DockerContainer::WireGuard, WireGuardProtocolConfig())
                                  << QStringList{ "$WIREGUARD_SUBNET_IP=10.8.1.0",
                                                  "$WIREGUARD_SUBNET_CIDR=24",
                                                  "$WIREGUARD_SERVER_PORT=51820" };
        WireGuardProtocolConfig config;
        config.serverConfig.port = "5000";
        config.serverConfig.subnetAddress = "10.7.0.0";
        config.serverConfig.subnetCidr = "20";
        QTest::newRow("stored") << holding(DockerContainer::WireGuard, config)
                                << QStringList{ "$WIREGUARD_SUBNET_IP=10.7.0.0",
                                                "$WIREGUARD_SUBNET_CIDR=20",
                                                "$WIREGUARD_SERVER_PORT=5000" };
        // A CWG record is not accepted in place of a WireGuard one, although the two lists share
        // the name $WIREGUARD_SUBNET_CIDR.
        QTest::newRow("cwg record")
                << holding(DockerContainer::WireGuard, CwgProtocolConfig()) << QStringList();
    }
    void wireGuard() { check(genWireGuardVars); }

    void cwg_data()
    {
        addColumns();
        CwgProtocolConfig v1;
        // A reference, so the assignments below change v1 itself, which the first row and the
        // later copy both use.
        CwgServerConfig &s = v1.serverConfig;
        s.junkPacketCount = "4";
        s.junkPacketMinSize = "10";
        s.junkPacketMaxSize = "50";
        s.initPacketJunkSize = "11";
        s.responsePacketJunkSize = "12";
        s.initPacketMagicHeader = "101";
        s.responsePacketMagicHeader = "102";
        s.underloadPacketMagicHeader = "103";
        s.transportPacketMagicHeader = "104";
        s.specialJunk1 = "<r 2>";
        // Blanks around the word and its letter case do not matter: "  OfF " counts as off and
        // gives an empty value. The next line covers a text made of blanks, which is treated as
        // unset.
        s.randomTrailers = "  OfF ";
        s.disableCookies = "   ";
        // Parameters without a value are still listed, with nothing after the equals sign, so that
        // their placeholders vanish from the script. The subnet size goes by the WireGuard name,
        // while address and port have CWG names of their own.
        const QStringList v1List{ "$CWG_SUBNET_IP=10.8.1.0",
                                  "$WIREGUARD_SUBNET_CIDR=24",
                                  "$CWG_SERVER_PORT=55424",
                                  "$JUNK_PACKET_COUNT=4",
                                  "$JUNK_PACKET_MIN_SIZE=10",
                                  "$JUNK_PACKET_MAX_SIZE=50",
                                  "$INIT_PACKET_JUNK_SIZE=11",
                                  "$RESPONSE_PACKET_JUNK_SIZE=12",
                                  "$INIT_PACKET_MAGIC_HEADER=101",
                                  "$RESPONSE_PACKET_MAGIC_HEADER=102",
                                  "$UNDERLOAD_PACKET_MAGIC_HEADER=103",
                                  "$TRANSPORT_PACKET_MAGIC_HEADER=104",
                                  "$COOKIE_REPLY_PACKET_JUNK_SIZE=",
                                  "$TRANSPORT_PACKET_JUNK_SIZE=",
                                  "$SPECIAL_JUNK_1=<r 2>",
                                  "$SPECIAL_JUNK_2=",
                                  "$SPECIAL_JUNK_3=",
                                  "$SPECIAL_JUNK_4=",
                                  "$SPECIAL_JUNK_5=",
                                  "$PERSISTENT_KEEPALIVE=25",
                                  "$HEADER_PROTECTION_KEY=",
                                  "$CONTENT_PADDING_ADDITION=",
                                  "$REKEY_AFTER_TIME=",
                                  "$REKEY_TIMEOUT=",
                                  "$REJECT_AFTER_TIME=",
                                  "$KEEPALIVE_TIMEOUT=",
                                  "$MAX_HANDSHAKE_ATTEMPTS=",
                                  "$RANDOM_TRAILERS=",
                                  "$DISABLE_COOKIES=" };
        // This row uses the Cwg2 container and the following ones Cwg; the builder is expected to
        // work from the record in both cases.
        QTest::newRow("no version-3 parameter; off and blank toggles are empty")
                << holding(DockerContainer::Cwg2, v1) << v1List;

        // A copy, so the parameters of the first row stay and only what is set below differs. The
        // off and blank toggles are overwritten with words that switch them on.
        CwgProtocolConfig v3 = v1;
        v3.serverConfig.rekeyTimeout = "3-7";
        v3.serverConfig.randomTrailers = "on";
        v3.serverConfig.disableCookies = "yes";
        // Starting from the first list keeps the expected differences down to four entries, and
        // all the others have to stay the same.
        QStringList v3List = v1List;
        // No keepalive is stored in either row. The version-3 settings alone turn the default from
        // the single number 25 into the range 25-35. Each entry is found by its exact text, so a
        // change to v1List has to be repeated in these lines, or indexOf gives -1 and replace gets
        // an invalid position.
        v3List.replace(v3List.indexOf("$PERSISTENT_KEEPALIVE=25"), "$PERSISTENT_KEEPALIVE=25-35");
        v3List.replace(v3List.indexOf("$REKEY_TIMEOUT="), "$REKEY_TIMEOUT=3-7");
        v3List.replace(v3List.indexOf("$RANDOM_TRAILERS="), "$RANDOM_TRAILERS=on");
        // Toggles that are on keep the stored wording: "yes" is not turned into "on".
        v3List.replace(v3List.indexOf("$DISABLE_COOKIES="), "$DISABLE_COOKIES=yes");
        QTest::newRow("one version-3 parameter") << holding(DockerContainer::Cwg, v3) << v3List;
        // The counterpart of the "cwg record" row: a WireGuard record gives nothing here either.
        QTest::newRow("wireguard record")
                << holding(DockerContainer::Cwg, WireGuardProtocolConfig()) << QStringList();
    }
    void cwg() { check(genCwgVars); }

    void sftp_data()
    {
        addColumns();
        // User name and password are stored for both rows, so only the port moves between its
        // default 222 and a stored value.
        SftpProtocolConfig config;
        config.userName = "u";
        config.password = "p";
        QTest::newRow("default port")
                << holding(DockerContainer::Sftp, config)
                << QStringList{ "$SFTP_PORT=222", "$SFTP_USER=u", "$SFTP_PASSWORD=p" };
        config.port = "2222";
        QTest::newRow("stored port")
                << holding(DockerContainer::Sftp, config)
                << QStringList{ "$SFTP_PORT=2222", "$SFTP_USER=u", "$SFTP_PASSWORD=p" };
        // The container is right but the record is not, so the list stays empty, and user name and
        // password are missing as well.
        QTest::newRow("another protocol")
                << holding(DockerContainer::Sftp, TelemtProtocolConfig()) << QStringList();
    }
    void sftp() { check(genSftpVars); }

    void socks5_data()
    {
        addColumns();
        Socks5ProxyProtocolConfig config;
        config.userName = "alice";
        config.password = "secret";
        // User and password are joined into one complete directive: "alice" and "secret" give
        // "users alice:CL:secret". This is the form the $SOCKS5_USER rows of the splicing test
        // check.
        QTest::newRow("user and password")
                << holding(DockerContainer::Socks5Proxy, config)
                << QStringList{ "$SOCKS5_PROXY_PORT=38080", "$SOCKS5_USER=users alice:CL:secret",
                                "$SOCKS5_AUTH_TYPE=strong" };
        // The user name is still "alice" from the row above. Without a password it is not used at
        // all: the directive is empty and the authentication type drops from strong to none.
        config.password.clear();
        config.port = "1080";
        QTest::newRow("user without password")
                << holding(DockerContainer::Socks5Proxy, config)
                << QStringList{ "$SOCKS5_PROXY_PORT=1080",
                                "$SOCKS5_USER=", "$SOCKS5_AUTH_TYPE=none" };
        QTest::newRow("another protocol")
                << holding(DockerContainer::Socks5Proxy, SftpProtocolConfig()) << QStringList();
    }
    void socks5() { check(genSocks5ProxyVars); }

    void tProxy_data()
    {
        addColumns();
        // Host name and e-mail are stored from the start, while everything else in the first row
        // comes from defaults.
        TProxyProtocolConfig config;
        config.hostname = "proxy.example.org";
        config.acmeEmail = "admin@example.org";
        // An empty secret sets $TPROXY_REGENERATE_SECRET to 1. The second row stores "00ff" and
        // expects 0, so an existing secret is kept.
        QTest::newRow("defaults, no secret") << holding(DockerContainer::TProxy, config)
                                             << QStringList{ "$TPROXY_SECRET=",
                                                             "$TPROXY_REGENERATE_SECRET=1",
                                                             "$TPROXY_HOSTNAME=proxy.example.org",
                                                             "$TPROXY_ACME_EMAIL=admin@example.org",
                                                             "$TPROXY_HTTPS_PORT=443",
                                                             "$TPROXY_HTTP_PORT=80",
                                                             "$TPROXY_CARRIER_MODE=https",
                                                             "$TPROXY_WORKERS=1" };
        // Host name and e-mail carry over from the first row; the values set from here on replace
        // all the defaults seen there.
        config.secret = "00ff";
        config.port = "8443";
        config.httpPort = "8080";
        config.carrierMode = "websocket";
        config.workers = "4";
        QTest::newRow("stored") << holding(DockerContainer::TProxy, config)
                                << QStringList{ "$TPROXY_SECRET=00ff",
                                                "$TPROXY_REGENERATE_SECRET=0",
                                                "$TPROXY_HOSTNAME=proxy.example.org",
                                                "$TPROXY_ACME_EMAIL=admin@example.org",
                                                "$TPROXY_HTTPS_PORT=8443",
                                                "$TPROXY_HTTP_PORT=8080",
                                                "$TPROXY_CARRIER_MODE=websocket",
                                                "$TPROXY_WORKERS=4" };
        QTest::newRow("another protocol")
                << holding(DockerContainer::TProxy, MtProxyProtocolConfig()) << QStringList();
    }
    void tProxy() { check(genTProxyVars); }

    void telemt_data()
    {
        addColumns();
        TelemtProtocolConfig config;
        config.transportMode = "FakeTLS"; // only the exact spelling switches fake TLS on
        // The empty item in the middle is dropped before joining, which gives "aa,bb". Kept, it
        // would give "aa,,bb", a form the splicing test expects to be refused.
        config.additionalSecrets = { "aa", "", "bb" };
        config.natEnabled = true;
        config.natExternalIp = "203.0.113.5";
        // The secure and TLS values are opposites drawn from the one transport mode. Since
        // "FakeTLS" does not match, this row gets secure true and TLS false, and the next row gets
        // them the other way round.
        QTest::newRow("defaults") << holding(DockerContainer::Telemt, config)
                                  << QStringList{ "$TELEMT_TOML_SECURE=true",
                                                  "$TELEMT_TOML_TLS=false",
                                                  "$TELEMT_PORT=443",
                                                  "$TELEMT_SECRET=",
                                                  "$TELEMT_REGENERATE_SECRET=1",
                                                  "$TELEMT_TAG=",
                                                  "$TELEMT_TLS_DOMAIN=www.wikipedia.org",
                                                  "$TELEMT_PUBLIC_HOST=",
                                                  "$TELEMT_USER_NAME=corvane",
                                                  "$TELEMT_USE_MIDDLE_PROXY=true",
                                                  "$TELEMT_MASK=true",
                                                  "$TELEMT_TLS_EMULATION=false",
                                                  "$TELEMT_ADDITIONAL_SECRETS=aa,bb",
                                                  "$TELEMT_MIDDLE_PROXY_NAT_IP=203.0.113.5" };
        // The exact spelling now, so both transport values flip. The additional secrets are not
        // touched and remain "aa,bb" in the second list.
        config.transportMode = "faketls";
        config.secret = "ee11";
        config.tag = "abcd";
        config.tlsDomain = "cdn.example.org";
        config.publicHost = "me.example.org";
        config.userName = "bob";
        // These three switches are set against their defaults of true, true and false, so a
        // builder returning constants would fail this row.
        config.useMiddleProxy = false;
        config.maskEnabled = false;
        config.tlsEmulation = true;
        // The external address from above is still stored. Its value is nevertheless expected to
        // be empty, because the switch decides and not the presence of an address.
        config.natEnabled = false;
        QTest::newRow("fake TLS, NAT off") << holding(DockerContainer::Telemt, config)
                                           << QStringList{ "$TELEMT_TOML_SECURE=false",
                                                           "$TELEMT_TOML_TLS=true",
                                                           "$TELEMT_PORT=443",
                                                           "$TELEMT_SECRET=ee11",
                                                           "$TELEMT_REGENERATE_SECRET=0",
                                                           "$TELEMT_TAG=abcd",
                                                           "$TELEMT_TLS_DOMAIN=cdn.example.org",
                                                           "$TELEMT_PUBLIC_HOST=me.example.org",
                                                           "$TELEMT_USER_NAME=bob",
                                                           "$TELEMT_USE_MIDDLE_PROXY=false",
                                                           "$TELEMT_MASK=false",
                                                           "$TELEMT_TLS_EMULATION=true",
                                                           "$TELEMT_ADDITIONAL_SECRETS=aa,bb",
                                                           "$TELEMT_MIDDLE_PROXY_NAT_IP=" };
        // MtProxy and Telemt have many settings in common, but their records are not
        // interchangeable; mtProxy_data tests the opposite direction.
        QTest::newRow("another protocol")
                << holding(DockerContainer::Telemt, MtProxyProtocolConfig()) << QStringList();
    }
    void telemt() { check(genTelemtVars); }

    void mtProxy_data()
    {
        addColumns();
        // Builds the whole expected list with three variable entries. The NAT row below replaces
        // entries by their position, so inserting a pair here means adjusting those numbers.
        // $MTPROXY_WORKERS_MODE comes before $MTPROXY_WORKERS, the order that listOrder in the
        // splicing test shows to be necessary.
        const auto list = [](const QString &transport, const QString &workersMode,
                             const QString &workers) {
            return QStringList{ "$MTPROXY_PORT=443",
                                "$MTPROXY_SECRET=",
                                "$MTPROXY_REGENERATE_SECRET=1",
                                "$MTPROXY_TAG=",
                                "$MTPROXY_TRANSPORT_MODE=" + transport,
                                "$MTPROXY_TLS_DOMAIN=www.wikipedia.org",
                                "$MTPROXY_PUBLIC_HOST=",
                                "$MTPROXY_ADDITIONAL_SECRETS=",
                                "$MTPROXY_WORKERS_MODE=" + workersMode,
                                "$MTPROXY_WORKERS=" + workers,
                                "$MTPROXY_NAT_ENABLED=0",
                                "$MTPROXY_NAT_INTERNAL_IP=",
                                "$MTPROXY_NAT_EXTERNAL_IP=" };
        };
        // This record serves the next five rows and gathers settings as it goes, so each row
        // depends on the ones before it.
        MtProxyProtocolConfig config;
        QTest::newRow("defaults") << holding(DockerContainer::MtProxy, config)
                                  << list("standard", "auto", "2");
        // In automatic mode the transport sets the number of workers: standard gives 2, fake TLS
        // gives 0.
        config.transportMode = "faketls";
        QTest::newRow("auto, fake TLS")
                << holding(DockerContainer::MtProxy, config) << list("faketls", "auto", "0");
        // The mode is passed on as it was written, but only the exact word "manual" makes the
        // stored number count. The 8 is ignored, and fake TLS leads to 0 as in automatic mode.
        config.workersMode = "Manual";
        config.workers = "8";
        QTest::newRow("Manual is not manual")
                << holding(DockerContainer::MtProxy, config) << list("faketls", "Manual", "0");
        // Now the stored 8 is used, although the transport is still fake TLS: the manual setting
        // goes before the transport rule.
        config.workersMode = "manual";
        QTest::newRow("manual takes the count")
                << holding(DockerContainer::MtProxy, config) << list("faketls", "manual", "8");
        // Manual without a number falls back to 2 and not to the 0 that fake TLS gives in
        // automatic mode.
        config.workers.clear();
        QTest::newRow("manual without count")
                << holding(DockerContainer::MtProxy, config) << list("faketls", "manual", "2");
        // A new record, so that neither the fake TLS transport nor the worker mode of the rows
        // above gets into this one.
        MtProxyProtocolConfig nat;
        nat.natEnabled = true;
        nat.natInternalIp = "10.0.0.2";
        nat.natExternalIp = "203.0.113.9";
        // Empty items at the start and in the middle are left out, so "cc,dd" has no stray comma.
        nat.additionalSecrets = { "", "cc", "", "dd" };
        nat.secret = "ff";
        QStringList natList = list("standard", "auto", "2");
        // Positions count from 0 in the list made above: 1 and 2 are the secret and its regenerate
        // flag, 7 the additional secrets, 10 to 12 the NAT values.
        natList.replace(1, "$MTPROXY_SECRET=ff");
        natList.replace(2, "$MTPROXY_REGENERATE_SECRET=0");
        natList.replace(7, "$MTPROXY_ADDITIONAL_SECRETS=cc,dd");
        natList.replace(10, "$MTPROXY_NAT_ENABLED=1");
        natList.replace(11, "$MTPROXY_NAT_INTERNAL_IP=10.0.0.2");
        natList.replace(12, "$MTPROXY_NAT_EXTERNAL_IP=203.0.113.9");
        QTest::newRow("NAT and extra secrets") << holding(DockerContainer::MtProxy, nat) << natList;
        QTest::newRow("another protocol")
                << holding(DockerContainer::MtProxy, TelemtProtocolConfig()) << QStringList();
    }
    void mtProxy() { check(genMtProxyVars); }

    // The dispatch picks the builder of the container's default protocol.
    void dispatch_data()
    {
        QTest::addColumn<DockerContainer>("container");
        QTest::addColumn<ContainerConfig>("config");
        // Only the name of the first pair is compared, as the full lists have their own tests. It
        // is enough to recognise a builder, since no two of them begin with the same name. A null
        // text stands for an empty list.
        QTest::addColumn<QString>("firstName");
        QTest::newRow("OpenVpn") << DockerContainer::OpenVpn
                                 << holding(DockerContainer::OpenVpn, OpenVpnProtocolConfig())
                                 << "$OPENVPN_SUBNET_IP";
        QTest::newRow("WireGuard") << DockerContainer::WireGuard
                                   << holding(DockerContainer::WireGuard, WireGuardProtocolConfig())
                                   << "$WIREGUARD_SUBNET_IP";
        QTest::newRow("Cwg") << DockerContainer::Cwg
                             << holding(DockerContainer::Cwg, CwgProtocolConfig())
                             << "$CWG_SUBNET_IP";
        // Cwg and Cwg2 hold the same kind of record and lead to the same builder.
        QTest::newRow("Cwg2") << DockerContainer::Cwg2
                              << holding(DockerContainer::Cwg2, CwgProtocolConfig())
                              << "$CWG_SUBNET_IP";
        QTest::newRow("Xray") << DockerContainer::Xray
                              << holding(DockerContainer::Xray, XrayProtocolConfig())
                              << "$XRAY_SITE_NAME";
        QTest::newRow("Sftp") << DockerContainer::Sftp
                              << holding(DockerContainer::Sftp, SftpProtocolConfig())
                              << "$SFTP_PORT";
        QTest::newRow("Socks5Proxy")
                << DockerContainer::Socks5Proxy
                << holding(DockerContainer::Socks5Proxy, Socks5ProxyProtocolConfig())
                << "$SOCKS5_PROXY_PORT";
        QTest::newRow("MtProxy") << DockerContainer::MtProxy
                                 << holding(DockerContainer::MtProxy, MtProxyProtocolConfig())
                                 << "$MTPROXY_PORT";
        QTest::newRow("Telemt") << DockerContainer::Telemt
                                << holding(DockerContainer::Telemt, TelemtProtocolConfig())
                                << "$TELEMT_TOML_SECURE";
        QTest::newRow("TProxy") << DockerContainer::TProxy
                                << holding(DockerContainer::TProxy, TProxyProtocolConfig())
                                << "$TPROXY_SECRET";
        // an SS-Xray container holds an Xray record, but its protocol has no builder
        QTest::newRow("SSXray") << DockerContainer::SSXray
                                << holding(DockerContainer::SSXray, XrayProtocolConfig())
                                << QString();
        // Like the next two rows, a container whose record exists but for which no variables are
        // built. An empty list is the normal answer here.
        QTest::newRow("Ipsec") << DockerContainer::Ipsec
                               << holding(DockerContainer::Ipsec, Ikev2ProtocolConfig())
                               << QString();
        QTest::newRow("Dns") << DockerContainer::Dns
                             << holding(DockerContainer::Dns, DnsProtocolConfig()) << QString();
        QTest::newRow("TorWebSite")
                << DockerContainer::TorWebSite
                << holding(DockerContainer::TorWebSite, TorProtocolConfig()) << QString();
        // The configuration is left as constructed, without a record, and has to be handled like
        // any other case that yields no variables.
        QTest::newRow("None") << DockerContainer::None << ContainerConfig() << QString();
        // The container selects the OpenVPN builder, which then finds an SFTP record and returns
        // nothing. The record does not steer the dispatch to the SFTP builder.
        QTest::newRow("mismatched record")
                << DockerContainer::OpenVpn
                << holding(DockerContainer::OpenVpn, SftpProtocolConfig()) << QString();
    }
    void dispatch()
    {
        QFETCH(DockerContainer, container);
        QFETCH(ContainerConfig, config);
        QFETCH(QString, firstName);
        const ScriptVars vars = genProtocolVarsForContainer(container, config);
        // Calling first() on an empty list is not allowed, so emptiness is tested before.
        QCOMPARE(vars.isEmpty() ? QString() : vars.first().first, firstName);
    }

    // Which containers keep the host name as the server address.
    void baseAddress_data()
    {
        QTest::addColumn<DockerContainer>("container");
        QTest::addColumn<QString>("host");
        QTest::addColumn<QString>("address"); // "resolved": whatever localhost resolves to
        // "localhost" resolves without an outside name server and reads differently from its
        // address, so a kept name and a resolved one can be told apart.
        QTest::newRow("Cwg2 keeps the name") << DockerContainer::Cwg2 << "localhost"
                                             << "localhost";
        QTest::newRow("Cwg keeps the name") << DockerContainer::Cwg << "localhost"
                                            << "localhost";
        QTest::newRow("WireGuard keeps the name") << DockerContainer::WireGuard << "localhost"
                                                  << "localhost";
        QTest::newRow("Xray keeps the name") << DockerContainer::Xray << "localhost"
                                             << "localhost";
        QTest::newRow("OpenVpn resolves") << DockerContainer::OpenVpn << "localhost"
                                          << "resolved";
        // With no container chosen the name is resolved too, so keeping it is limited to
        // particular containers.
        QTest::newRow("None resolves") << DockerContainer::None << "localhost"
                                       << "resolved";
        // A numeric address has nothing to resolve and must come back unchanged, even for a
        // container outside the four that keep the name.
        QTest::newRow("a literal stays") << DockerContainer::Ipsec << "192.0.2.7"
                                         << "192.0.2.7";
    }
    void baseAddress()
    {
        QFETCH(DockerContainer, container);
        QFETCH(QString, host);
        QFETCH(QString, address);
        ServerCredentials credentials;
        credentials.hostName = host;
        const ScriptVars vars = genBaseVars(credentials, container, QString(), QString());
        // The pair is read by position, after $REMOTE_HOST, $CONTAINER_NAME and
        // $DOCKERFILE_FOLDER. Checking its name first makes a shifted list fail as such and not as
        // a wrong address.
        QCOMPARE(vars.at(3).first, QString("$SERVER_IP_ADDRESS"));
        // Which of the two loopback addresses comes back depends on the system, so both the IPv4
        // and the IPv6 form are accepted.
        if (address == "resolved")
            QVERIFY2(vars.at(3).second == "127.0.0.1" || vars.at(3).second == "::1",
                     qPrintable(vars.at(3).second));
        else
            QCOMPARE(vars.at(3).second, address);
    }

    void baseList()
    {
        ServerCredentials credentials;
        credentials.hostName = "192.0.2.1";
        // The primary DNS server is given and kept, while the empty secondary one falls back to
        // 1.0.0.1. The numeric host makes the result independent of any name resolution. The list
        // ends with the pairs of ScriptDefaults, taken from there, so this test checks their place
        // and order but not their values. The extra parentheses keep the QCOMPARE macro from
        // splitting the braces at their commas.
        QCOMPARE(flat(genBaseVars(credentials, DockerContainer::OpenVpn, "9.9.9.9", "")),
                 (QStringList{ "$REMOTE_HOST=192.0.2.1", "$CONTAINER_NAME=corvane-openvpn",
                               "$DOCKERFILE_FOLDER=/opt/corvane/corvane-openvpn",
                               "$SERVER_IP_ADDRESS=192.0.2.1", "$PRIMARY_SERVER_DNS=9.9.9.9",
                               "$SECONDARY_SERVER_DNS=1.0.0.1",
                               "$IPSEC_VPN_L2TP_NET=192.168.42.0/24",
                               "$IPSEC_VPN_L2TP_POOL=192.168.42.10-192.168.42.250",
                               "$IPSEC_VPN_L2TP_LOCAL=192.168.42.1",
                               "$IPSEC_VPN_XAUTH_NET=192.168.43.0/24",
                               "$IPSEC_VPN_XAUTH_POOL=192.168.43.10-192.168.43.250",
                               "$IPSEC_VPN_SHA2_TRUNCBUG=yes", "$IPSEC_VPN_VPN_ANDROID_MTU_FIX=yes",
                               "$IPSEC_VPN_DISABLE_IKEV2=no", "$IPSEC_VPN_DISABLE_L2TP=no",
                               "$IPSEC_VPN_DISABLE_XAUTH=no", "$IPSEC_VPN_C2C_TRAFFIC=no" } +
                  flat(ScriptDefaults::vars())));
    }

    // No address: the pair is left out with a warning, and the list goes on.
    void unresolvedAddressDropsThePair()
    {
        // Has to exist before the list is built, because the warning is issued during that call.
        MessageCatcher catcher;
        // The credentials carry no host name. Cwg2 keeps names without resolving them, yet an
        // empty name still counts as no address.
        const ScriptVars vars = genBaseVars(ServerCredentials(), DockerContainer::Cwg2, "", "");
        // The base list of the test above has 17 pairs before the defaults, and without the
        // address 16 remain. Three of them come before the gap, so the primary DNS server moves up
        // to position 3. Code that reads this list by position has to allow for that.
        QCOMPARE(vars.size(), 16 + ScriptDefaults::vars().size());
        QCOMPARE(vars.at(3).first, QString("$PRIMARY_SERVER_DNS"));
        // Exactly one warning: a missing address is neither passed over in silence nor reported
        // twice.
        QCOMPARE(catcher.countContaining(QtWarningMsg, "unable to resolve address"), 1);
    }
};

// Like the splicing test, this source defines its own main function, so the two have to be built
// as separate programs.
QTEST_GUILESS_MAIN(TestScriptVars)
#include "tst_scriptvars.moc"
