/*
 * Answers fixed questions about each protocol and rewrites the endpoint lines of a configuration
 * text. The text forms come from Qt's meta-object data, and parsing compares the input with the
 * formatter's own output, so both directions stay in step with the enums. Ports, transports and
 * service kinds come from switches whose default branch answers for each value not listed, so a
 * new enumerator falls there until it gets its own case. The functions keep no state between
 * calls, but the install port is drawn at random.
 */
#include "protocolutils.h"

#include "protocolconstants.h"

#include <QCoreApplication>
#include <QMetaEnum>
#include <QRandomGenerator>
#include <QRegularExpression>

namespace corvane::ProtocolUtils {

using namespace ProtocolEnumNS;

namespace {

// A value without an enumerator has no key, which gives a null string instead of a crash.
QString lowerKey(const QMetaEnum &metaEnum, int value)
{
    const char *key = metaEnum.valueToKey(value);
    return key ? QString::fromLatin1(key).toLower() : QString();
}

int portOf(QLatin1String text)
{
    return QString(text).toInt();
}

} // namespace

QList<Proto> allProtocols()
{
    const QMetaEnum metaEnum = QMetaEnum::fromType<Proto>();
    QList<Proto> list;
    // The index is cast straight to the enum, which holds only while the enumerators run from 0
    // without gaps. Unknown is part of the list, as its first entry.
    for (int i = 0; i < metaEnum.keyCount(); ++i)
        list.append(static_cast<Proto>(i));
    return list;
}

QString protoToString(Proto proto)
{
    // Unknown becomes an empty string, not "unknown", so parsing an empty string leads back to
    // Unknown.
    if (proto == Unknown)
        return QString();
    return lowerKey(QMetaEnum::fromType<Proto>(), proto);
}

Proto protoFromString(const QString &text)
{
    const int count = QMetaEnum::fromType<Proto>().keyCount();
    for (int i = 0; i < count; ++i) {
        // The comparison is case-sensitive: "openvpn" matches, while "OpenVpn" ends as Unknown.
        if (protoToString(static_cast<Proto>(i)) == text)
            return static_cast<Proto>(i);
    }
    return Unknown;
}

QString transportProtoToString(TransportProto transport, Proto /*proto*/)
{
    return lowerKey(QMetaEnum::fromType<TransportProto>(), transport);
}

// Case is ignored here, so "TCP" and "tcp" both give Tcp. Unrecognised or empty text gives Udp,
// which a caller cannot tell apart from a real "udp".
TransportProto transportProtoFromString(const QString &text)
{
    const QString wanted = text.toLower();
    const int count = QMetaEnum::fromType<TransportProto>().keyCount();
    for (int i = 0; i < count; ++i) {
        if (transportProtoToString(static_cast<TransportProto>(i)).toLower() == wanted)
            return static_cast<TransportProto>(i);
    }
    return Udp;
}

// Returns -1 for a protocol without a default port, such as Ikev2 or SSXray, so check the result
// before using it as a port.
int defaultPort(Proto proto)
{
    switch (proto) {
    case OpenVpn:
        return portOf(protocols::openvpn::defaultPort);
    case WireGuard:
        return portOf(protocols::wireguard::defaultPort);
    case Cwg:
        return portOf(protocols::cwg::defaultPort);
    case Xray:
        return portOf(protocols::xray::defaultPort);
    case Dns:
        return 53;
    case Sftp:
        return 222;
    case Socks5Proxy:
        return 38080;
    case MtProxy:
        return portOf(protocols::mtProxy::defaultPort);
    case Telemt:
        return portOf(protocols::telemt::defaultPort);
    case TProxy:
        return portOf(protocols::tProxy::defaultPort);
    default:
        return -1;
    }
}

bool defaultPortChangeable(Proto proto)
{
    switch (proto) {
    case OpenVpn:
    case WireGuard:
    case Cwg:
    case Xray:
    case Sftp:
    case Socks5Proxy:
    case MtProxy:
    case Telemt:
    case TProxy:
        return true;
    default:
        return false;
    }
}

int getPortForInstall(Proto proto)
{
    switch (proto) {
    case OpenVpn:
    case WireGuard:
    case Cwg:
    case Socks5Proxy:
        // bounded(20000) yields 0 to 19999, so the port lies between 30000 and 49999. Each call
        // draws again, so a caller has to keep the number it got.
        return 30000 + static_cast<int>(QRandomGenerator::global()->bounded(20000));
    default:
        return defaultPort(proto);
    }
}

TransportProto defaultTransportProto(Proto proto)
{
    switch (proto) {
    case Xray:
    case SSXray:
    case TorWebSite:
    case Sftp:
    case Socks5Proxy:
    case MtProxy:
    case Telemt:
    case TProxy:
        return Tcp;
    default:
        return Udp;
    }
}

bool defaultTransportProtoChangeable(Proto proto)
{
    return proto == OpenVpn;
}

ServiceType protocolService(Proto proto)
{
    switch (proto) {
    case Unknown:
    case SSXray:
        return ServiceType::None;
    case OpenVpn:
    case WireGuard:
    case Cwg:
    case Ikev2:
    case Xray:
        return Vpn;
    default:
        return Other;
    }
}

QString key_proto_config_data(Proto proto)
{
    // OpenVpn gives "openvpn_config_data". Renaming an enumerator would therefore change this key
    // as well.
    return protoToString(proto) + QLatin1String("_config_data");
}

QString key_proto_config_path(Proto proto)
{
    return protoToString(proto) + QLatin1String("_config_path");
}

// Group 1 holds the line up to the start of the value, so indentation and spacing around "="
// survive and only the value changes. A text without such a line comes back unchanged, as none is
// added.
QString replaceWireGuardEndpoint(QString config, const QString &host, int port)
{
    // White space runs match only spaces and tabs: with \s an empty "Endpoint ="
    // line would run on into the next line and swallow it, and a CRLF line
    // would lose its "\r".
    static const QRegularExpression endpointLine(
            QStringLiteral("^([ \\t]*%1[ \\t]*=[ \\t]*)[^\\r\\n]*")
                    .arg(protocols::wireguard::Endpoint),
            QRegularExpression::MultilineOption);

    QString hostText = host;
    // A colon marks an IPv6 address, which needs brackets to keep its own colons apart from the
    // port's: fd00::1 with port 51820 becomes [fd00::1]:51820.
    if (!host.isEmpty() && host.contains(QLatin1Char(':')))
        hostText = QStringLiteral("[%1]").arg(host);

    // The result is assembled by hand rather than through a replacement string,
    // so a backslash in the host can never be read as a back-reference.
    const QString endpoint = QStringLiteral("%1:%2").arg(hostText).arg(port);
    QString result;
    result.reserve(config.size() + endpoint.size());
    qsizetype copiedUpTo = 0;
    QRegularExpressionMatchIterator it = endpointLine.globalMatch(config);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        // Copies what lies between the previous match and this one. Moving copiedUpTo to the end
        // of the whole match then skips the old value.
        result += QStringView(config).mid(copiedUpTo, match.capturedStart(1) - copiedUpTo);
        result += match.capturedView(1);
        result += endpoint;
        copiedUpTo = match.capturedEnd(0);
    }
    result += QStringView(config).mid(copiedUpTo);
    return result;
}

// The translated names are looked up on each call, so they follow the translators installed at
// that moment. Unknown has no entry.
QMap<Proto, QString> protocolHumanNames()
{
    return {
        { OpenVpn, QStringLiteral("OpenVPN") },
        { WireGuard, QStringLiteral("WireGuard") },
        { Cwg, QStringLiteral("CorvaneWG") },
        { Ikev2, QStringLiteral("IKEv2") },
        { Xray, QStringLiteral("XRay") },
        { SSXray, QStringLiteral("Shadowsocks") },
        { TorWebSite, QStringLiteral("Website in Tor network") },
        { Dns, QStringLiteral("DNS Service") },
        { Sftp, QCoreApplication::translate("QObject", "SFTP service") },
        { Socks5Proxy, QCoreApplication::translate("QObject", "SOCKS5 proxy server") },
        { MtProxy, QCoreApplication::translate("QObject", "MTProxy (Telegram)") },
        { Telemt, QCoreApplication::translate("QObject", "Telemt (Telegram)") },
        { TProxy, QCoreApplication::translate("QObject", "TProxy (Telegram WEB)") },
    };
}

QMap<Proto, QString> protocolDescriptions()
{
    return {};
}

} // namespace corvane::ProtocolUtils
