/*
 * Answers fixed questions about a container kind with switches, comparisons and tables; the only
 * state is a pair of name tables built on first use. One lists the names by enum value and the
 * other is made by inverting it, so the conversions to and from a name agree. The protocol text
 * and the service kind are both derived from defaultProtocol and then ProtocolUtils, so a kind
 * missing there is affected in both. The tables and allContainers cast a running index straight to
 * the enum, which requires its values to run from 0 without gaps. Translated texts are looked up
 * at each call, not cached.
 */
#include "containerutils.h"

#include "configkeys.h"
#include "protocolutils.h"

#include <QCoreApplication>
#include <QHash>
#include <QJsonDocument>
#include <QMetaEnum>

namespace corvane::ContainerUtils {

using namespace ContainerEnumNS;

namespace {

// Marked here, where the text stands, so lupdate puts it in the catalogue.
const char xrayDetailedDescription[] = QT_TRANSLATE_NOOP(
        "QObject",
        "REALITY is an innovative protocol developed by the creators of XRay, designed "
        "specifically to combat high levels of internet censorship. REALITY identifies censorship "
        "systems during the TLS handshake, redirecting suspicious traffic seamlessly to legitimate "
        "websites like "
        "www.wikipedia.org"
        " while providing genuine TLS certificates. This allows VPN traffic to blend "
        "indistinguishably with regular web traffic without special configuration.\nUnlike older "
        "protocols such as VMess, VLESS, and XTLS-Vision, REALITY incorporates an advanced "
        "built-in \"friend-or-foe\" detection mechanism, effectively protecting against DPI and "
        "other traffic analysis methods.\n\nFeatures:\n* Resistant to active probing and DPI "
        "detection\n* No special configuration required to disguise traffic\n* Highly effective in "
        "heavily censored regions\n* Minimal battery consumption on devices\n* Operates over TCP "
        "protocol");

// Takes the spelling of the enum key itself, so Socks5Proxy gives "socks5proxy" and renaming a key
// changes every text built from it. A value without a key gives an empty string.
QString lowerKey(DockerContainer container)
{
    // valueToKey returns null for a number that matches no key, for example an unchecked integer
    // cast to the enum, so the pointer is tested before use.
    const char *key = QMetaEnum::fromType<DockerContainer>().valueToKey(container);
    return key ? QString::fromLatin1(key).toLower() : QString();
}

} // namespace

// Lists the kinds in enum order, with None first and the retired Cloak and ShadowSocks included;
// callers that want installable kinds must filter the result.
QList<DockerContainer> allContainers()
{
    // This counts keys and is not the highest value. With 17 keys the loop yields 0 to 16, which
    // matches None to TProxy; a gap or a second key for the same value would make it produce a
    // number that is no container and could miss a real one.
    const int count = QMetaEnum::fromType<DockerContainer>().keyCount();
    QList<DockerContainer> list;
    for (int i = 0; i < count; ++i)
        list.append(static_cast<DockerContainer>(i));
    return list;
}

namespace {

// Builds "corvane-" plus the lower-cased key, so TorWebSite becomes "corvane-torwebsite". Cloak is
// the exception that cannot be derived from its key, as it carries "openvpn" in its name, and None
// has no prefix at all.
QString makeContainerName(DockerContainer container)
{
    switch (container) {
    case None:
        return QStringLiteral("none");
    case Cloak:
        return QStringLiteral("corvane-openvpn-cloak");
    case Cwg:
        return QStringLiteral("corvane-cwg");
    case Cwg2:
        return QStringLiteral("corvane-cwg2");
    // A value outside the enum also lands here and gives the bare prefix "corvane-", because
    // lowerKey adds nothing.
    default:
        return QStringLiteral("corvane-") + lowerKey(container);
    }
}

// Made once: every container of every stored server is named through these
// on each start, tens of thousands of times with a long server list.
const QList<QString> &containerNames()
{
    // A function-local static is initialised once even when several threads arrive together, and
    // is only read afterwards. The position in the list is the enum value, so the order of
    // appending matters.
    static const QList<QString> names = [] {
        QList<QString> list;
        const int count = QMetaEnum::fromType<DockerContainer>().keyCount();
        for (int i = 0; i < count; ++i)
            list.append(makeContainerName(static_cast<DockerContainer>(i)));
        return list;
    }();
    return names;
}

// The reverse of containerNames, for lookups by text. It is filled from that list instead of
// calling makeContainerName again, so a changed name takes effect in both directions.
const QHash<QString, DockerContainer> &containersByName()
{
    static const QHash<QString, DockerContainer> byName = [] {
        QHash<QString, DockerContainer> hash;
        const QList<QString> &names = containerNames();
        // Names must be unique: inserting one twice would keep only the later kind, and the
        // earlier one would no longer survive a conversion to text and back.
        for (int i = 0; i < names.size(); ++i)
            hash.insert(names.at(i), static_cast<DockerContainer>(i));
        return hash;
    }();
    return byName;
}

} // namespace

QString containerToString(DockerContainer container)
{
    const QList<QString> &names = containerNames();
    // Both bounds are needed because callers may hold an integer cast to the enum, and at() must
    // not be given an index outside the list. Such values are named by the fallback below instead.
    if (container >= 0 && container < names.size())
        return names.at(container);
    return makeContainerName(container);
}

// The match is exact and case-sensitive. An unknown name gives None, the same answer as for
// "none", so a caller cannot tell the two apart from the result alone.
DockerContainer containerFromString(const QString &name)
{
    return containersByName().value(name, None);
}

// Gives the short type text without the "corvane-" prefix. It cannot be reversed: Cwg and Cwg2
// both give "cwg", and containerFromString knows the prefixed names, so passing it "cwg" returns
// None.
QString containerTypeToString(DockerContainer container)
{
    switch (container) {
    case None:
        return QStringLiteral("none");
    // The type is named after the protocol here, so the key's own "ipsec" is not what callers see.
    case Ipsec:
        return QStringLiteral("ikev2");
    case Cwg:
    case Cwg2:
        return QStringLiteral("cwg");
    default:
        return lowerKey(container);
    }
}

QString containerTypeToProtocolString(DockerContainer container)
{
    // None has to be caught first, because defaultProtocol maps it to Unknown and the text would
    // then be whatever ProtocolUtils gives for that.
    if (container == None)
        return QStringLiteral("none");
    return ProtocolUtils::protoToString(defaultProtocol(container));
}

// Maps several kinds to one protocol where needed: Cwg and Cwg2 share Proto::Cwg, so the container
// kind cannot be recovered from the protocol. A new kind needs a case here, or its protocol text
// and service kind are both derived from Unknown.
Proto defaultProtocol(DockerContainer container)
{
    switch (container) {
    case Cwg:
    case Cwg2:
        return Proto::Cwg;
    case WireGuard:
        return Proto::WireGuard;
    case OpenVpn:
        return Proto::OpenVpn;
    case Ipsec:
        return Proto::Ikev2;
    case Xray:
        return Proto::Xray;
    case SSXray:
        return Proto::SSXray;
    case TorWebSite:
        return Proto::TorWebSite;
    case Dns:
        return Proto::Dns;
    case Sftp:
        return Proto::Sftp;
    case Socks5Proxy:
        return Proto::Socks5Proxy;
    case MtProxy:
        return Proto::MtProxy;
    case Telemt:
        return Proto::Telemt;
    case TProxy:
        return Proto::TProxy;
    default:
        return Proto::Unknown; // None, the retired kinds and out-of-range values
    }
}

// Depends on the kind alone: Ipsec gives false and every other value gives true, including None
// and the retired kinds.
bool isSupportedByCurrentPlatform(DockerContainer container)
{
    return container != Ipsec;
}

// Only Ipsec has ports that are set by its protocol, 500 and 4500. An empty list means that this
// table fixes no port, not that the container uses none.
QStringList fixedPortsForContainer(DockerContainer container)
{
    if (container == Ipsec)
        return { QStringLiteral("500"), QStringLiteral("4500") };
    return {};
}

// The header, description and order functions below each repeat this test for Cwg2, so offering
// another kind in the easy setup means extending all four together.
bool isEasySetupContainer(DockerContainer container)
{
    return container == Cwg2;
}

// An empty header goes with every kind that isEasySetupContainer rejects.
QString easySetupHeader(DockerContainer container)
{
    if (container == Cwg2)
        return QCoreApplication::translate("QObject", "Automatic");
    return QString();
}

QString easySetupDescription(DockerContainer container)
{
    if (container == Cwg2)
        return QCoreApplication::translate(
                "QObject",
                "CorvaneWG protocol will be installed. It provides high connection speed and "
                "ensures stable operation even in the most challenging network conditions.");
    return QString();
}

// Here 0 stands for a kind that is not offered, so positions of offered kinds start at 1.
int easySetupOrder(DockerContainer container)
{
    return container == Cwg2 ? 1 : 0;
}

// Covers the two kinds that share Proto::Cwg and the type text "cwg"; use it where the difference
// between them does not matter.
bool isCwgContainer(DockerContainer container)
{
    return container == Cwg || container == Cwg2;
}

// The retired kinds keep their enum values and names, so stored entries can still be recognised
// and shown. Code that treats kinds by range or by protocol has to ask here first, as
// containerService and isShareable do.
bool isUnsupportedContainer(DockerContainer container)
{
    return container == Cloak || container == ShadowSocks;
}

ServiceType containerService(DockerContainer container)
{
    // defaultProtocol returns Unknown for Cloak and ShadowSocks, so the lookup below could not
    // tell that they are VPN containers. None is not caught here and does go through the lookup as
    // Unknown.
    if (isUnsupportedContainer(container))
        return ServiceType::Vpn;
    return ProtocolUtils::protocolService(defaultProtocol(container));
}

bool isShareable(DockerContainer container)
{
    // This test must come before the range test: Cloak is 5 and ShadowSocks is 6, both below
    // TorWebSite at 10, so they would otherwise count as shareable.
    if (isUnsupportedContainer(container))
        return false;
    // Excludes the block of values from TorWebSite (10) to TProxy (16). Xray at 8 passes and Sftp
    // at 12 does not, while None at 0 passes too, so callers must rule it out themselves. A kind
    // appended after TProxy becomes shareable without any change here.
    return container < TorWebSite || container > TProxy;
}

// Only the relative size of these numbers matters. The three Telegram proxies share 20, so their
// order among themselves is left to the caller, and 0 covers every kind without a position, such
// as Cwg, Dns and Sftp.
int installPageOrder(DockerContainer container)
{
    switch (container) {
    case Cwg2:
        return 1;
    case WireGuard:
        return 2;
    case Xray:
        return 3;
    case OpenVpn:
        return 4;
    case Ipsec:
        return 7;
    case SSXray:
        return 8;
    case MtProxy:
    case Telemt:
    case TProxy:
        return 20;
    default:
        return 0;
    }
}

QString containerHumanName(DockerContainer container)
{
    // There is no default case, so a compiler with switch warnings enabled can report a newly
    // added kind that has no name yet. Values outside the enum fall through to the empty string at
    // the end.
    switch (container) {
    case None:
        return QStringLiteral("Not installed");
    case Cwg:
    case Cwg2:
        return QStringLiteral("CorvaneWG");
    case WireGuard:
        return QStringLiteral("WireGuard");
    case OpenVpn:
        return QStringLiteral("OpenVPN");
    case Cloak:
        return QStringLiteral("OpenVPN over Cloak");
    case ShadowSocks:
        return QStringLiteral("OpenVPN over SS");
    case Ipsec:
        return QCoreApplication::translate("QObject", "IPsec");
    case Xray:
        return QStringLiteral("XRay");
    case SSXray:
        return QStringLiteral("Shadowsocks");
    case TorWebSite:
        return QCoreApplication::translate("QObject", "Website in Tor network");
    case Dns:
        return QCoreApplication::translate("QObject", "CorvaneDNS");
    case Sftp:
        return QCoreApplication::translate("QObject", "SFTP file sharing service");
    case Socks5Proxy:
        return QCoreApplication::translate("QObject", "SOCKS5 proxy server");
    case MtProxy:
        return QCoreApplication::translate("QObject", "MTProxy (Telegram)");
    case Telemt:
        return QCoreApplication::translate("QObject", "Telemt (Telegram)");
    case TProxy:
        return QCoreApplication::translate("QObject", "TProxy (Telegram WEB)");
    }
    return QString();
}

// Has an entry for every enum value, None and the retired kinds included, unlike the two
// description maps. QMap sorts by key, so iterating follows the enum order.
QMap<DockerContainer, QString> containerHumanNames()
{
    QMap<DockerContainer, QString> names;
    for (DockerContainer container : allContainers())
        names.insert(container, containerHumanName(container));
    return names;
}

// None and SSXray have no entry, while Socks5Proxy has one with an empty text, so contains() and
// an empty value() mean different things. The map is built and translated at each call; a caller
// that keeps it also keeps the old language after a switch.
QMap<DockerContainer, QString> containerDescriptions()
{
    // The English text is the lookup key in the translation catalogue. Changing even one
    // character, including the spaces where literals join, shows the English text until the
    // catalogue is updated.
    return {
        { Cwg,
          QCoreApplication::translate(
                  "QObject",
                  "CorvaneWG is a special protocol from Corvane based on WireGuard. It provides "
                  "high connection speed and ensures stable operation even in the most challenging "
                  "network conditions.") },
        { Cwg2,
          QCoreApplication::translate(
                  "QObject",
                  "CorvaneWG is a special protocol from Corvane based on WireGuard. It provides "
                  "high connection speed and ensures stable operation even in the most challenging "
                  "network conditions.") },
        { WireGuard,
          QCoreApplication::translate("QObject",
                                      "WireGuard - popular VPN protocol with high performance, "
                                      "high speed and low power consumption.") },
        { OpenVpn,
          QCoreApplication::translate(
                  "QObject",
                  "OpenVPN is the most popular VPN protocol, with flexible configuration options. "
                  "It uses its own security protocol with SSL/TLS for key exchange.") },
        { Cloak, QCoreApplication::translate("QObject", "This protocol is no longer supported.") },
        { ShadowSocks,
          QCoreApplication::translate("QObject", "This protocol is no longer supported.") },
        { Ipsec,
          QCoreApplication::translate(
                  "QObject",
                  "IKEv2/IPsec -  Modern stable protocol, a bit faster than others, restores "
                  "connection after signal loss. It has native support on the latest versions of "
                  "Android and iOS.") },
        { Xray,
          QCoreApplication::translate(
                  "QObject",
                  "XRay with REALITY masks VPN traffic as web traffic and protects against active "
                  "probing. It is highly resistant to detection and offers high speed.") },
        { TorWebSite,
          QCoreApplication::translate(
                  "QObject", "Deploy a WordPress site on the Tor network in two clicks.") },
        { Dns,
          QCoreApplication::translate("QObject",
                                      "Replace the current DNS server with your own. This will "
                                      "increase your privacy level.") },
        { Sftp,
          QCoreApplication::translate(
                  "QObject",
                  "Create a file vault on your server to securely store and transfer files.") },
        { Socks5Proxy, QString() },
        { MtProxy, QCoreApplication::translate("QObject", "Telegram MTProto proxy server") },
        { Telemt, QCoreApplication::translate("QObject", "Telegram MTProto proxy (Telemt, Rust)") },
        { TProxy, QCoreApplication::translate("QObject", "Telegram WEB proxy (tproxy-server)") },
    };
}

// Covers fewer kinds than containerDescriptions: None, Cwg, Cloak, ShadowSocks and SSXray are
// absent, so look up with value(), which then gives an empty string.
QMap<DockerContainer, QString> containerDetailedDescriptions()
{
    // The Xray text is passed as a named constant, which works because its marker uses the same
    // "QObject" context as this translate call. The two contexts must stay equal or the lookup
    // fails.
    return {
        { OpenVpn,
          QCoreApplication::translate(
                  "QObject",
                  "OpenVPN is one of the most popular and reliable VPN protocols. It uses SSL/TLS "
                  "encryption, supports a wide variety of devices and operating systems, and is "
                  "continuously improved by the community due to its open-source nature. It "
                  "provides a good balance between speed and security but is easily recognized by "
                  "DPI systems, making it susceptible to blocking.\n\nFeatures:\n* Available on "
                  "all VadevodIVE platforms\n* Normal battery consumption on mobile devices\n* "
                  "Flexible customization for various devices and OS\n* Operates over both TCP and "
                  "UDP protocols") },
        { WireGuard,
          QCoreApplication::translate(
                  "QObject",
                  "WireGuard is a modern, streamlined VPN protocol offering stable connectivity "
                  "and excellent performance across all devices. It uses fixed encryption "
                  "settings, delivering lower latency and higher data transfer speeds compared to "
                  "OpenVPN. However, WireGuard is easily identifiable by DPI systems due to its "
                  "distinctive packet signatures, making it susceptible to "
                  "blocking.\n\nFeatures:\n* Available on all VadevodIVE platforms\n* Low power "
                  "consumption on mobile devices\n* Minimal configuration required\n* Easily "
                  "detected by DPI systems (susceptible to blocking)\n* Operates over UDP "
                  "protocol") },
        { Cwg2,
          QCoreApplication::translate(
                  "QObject",
                  "CorvaneWG is a modern VPN protocol based on WireGuard, combining simplified "
                  "architecture with high performance across all devices. It addresses WireGuard's "
                  "main vulnerability (easy detection by DPI systems) through advanced obfuscation "
                  "techniques, making VPN traffic indistinguishable from regular internet "
                  "traffic.\n\nCorvaneWG is an excellent choice for those seeking a fast, stealthy "
                  "VPN connection.\n\nFeatures:\n* Available on all VadevodIVE platforms\n* Low "
                  "battery consumption on mobile devices\n* Minimal settings required\n* "
                  "Undetectable by traffic analysis systems (DPI)\n* Operates over UDP protocol") },
        { Xray, QCoreApplication::translate("QObject", xrayDetailedDescription) },
        { Ipsec,
          QCoreApplication::translate(
                  "QObject",
                  "IKEv2, combined with IPSec encryption, is a modern and reliable VPN protocol. "
                  "It reconnects quickly when switching networks or devices, making it ideal for "
                  "dynamic network environments. While it provides good security and speed, it's "
                  "easily recognized by DPI systems and susceptible to blocking.\n\nFeatures:\n* "
                  "Available in VadevodIVE only on Windows\n* Low battery consumption on mobile "
                  "devices\n* Minimal configuration required\n* Detectable by DPI analysis "
                  "systems(easily blocked)\n* Operates over UDP protocol(ports 500 and 4500)") },
        { TorWebSite, QCoreApplication::translate("QObject", "Website in Tor network") },
        { Dns, QCoreApplication::translate("QObject", "DNS Service") },
        { Sftp,
          QCoreApplication::translate(
                  "QObject",
                  "After installation, Corvane will create a\n\n file storage on your server. You "
                  "will be able to access it using\n FileZilla or other SFTP clients, as well as "
                  "mount the disk on your device to access\n it directly from your device.\n\nFor "
                  "more detailed information, you can\n find it in the support section under "
                  "\"Create SFTP file storage.\" ") },
        { Socks5Proxy, QCoreApplication::translate("QObject", "SOCKS5 proxy server") },
        { MtProxy,
          QCoreApplication::translate("QObject",
                                      "Telegram MTProto proxy server. Allows Telegram clients to "
                                      "connect through your server using the MTProto protocol. "
                                      "Supports FakeTLS mode for bypassing DPI-based blocking.") },
        { Telemt,
          QCoreApplication::translate(
                  "QObject",
                  "Telegram MTProto proxy powered by Telemt (Rust). Supports secure and TLS "
                  "fronting modes with optional traffic masking.") },
        { TProxy,
          QCoreApplication::translate(
                  "QObject",
                  "Telegram WEB proxy. Clients connect over HTTPS to a hostname; the server relays "
                  "traffic to official MTProxy. Requires a domain, ports 80 and 443, and a "
                  "WEB-capable Telegram app.") },
    };
}

QJsonObject getProtocolConfigFromContainer(Proto proto, const QJsonObject &containerConfig)
{
    // The configuration is keyed by the protocol's text, with a nested object under it. A missing
    // key or a value of another type turns into an empty object, so the steps below need no
    // checks.
    const QJsonObject protocolObject =
            containerConfig.value(ProtocolUtils::protoToString(proto)).toObject();
    // The stored value is JSON serialised into a string, not a nested object; an actual object
    // here would make toString return an empty text.
    const QString lastConfig = protocolObject.value(configKey::lastConfig).toString();
    // Text that is empty, malformed or holds an array ends as an empty object without a message,
    // so the caller cannot tell a damaged configuration from an absent one.
    return QJsonDocument::fromJson(lastConfig.toUtf8()).object();
}

} // namespace corvane::ContainerUtils
