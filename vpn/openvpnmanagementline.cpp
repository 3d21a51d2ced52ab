#include "vpn/openvpnmanagementline.h"

#include "core/addressliteral.h"

#include <QHostAddress>
#include <QStringList>

namespace {

const QString kGreeting = QStringLiteral(">INFO:OpenVPN Management Interface");
const QString kStatePrefix = QStringLiteral(">STATE");
const QString kConnected = QStringLiteral("CONNECTED,SUCCESS");
// Matches "EXITING,SIGTERM" and nothing shorter.
const QString kExitingOnTerm = QStringLiteral("EXITING,SIGTER");
const QString kReconnecting = QStringLiteral("RECONNECTING");
const QString kRouteGateway = QStringLiteral("ROUTE_GATEWAY");
const QString kBestGateway = QStringLiteral("net_route_v4_best_gw");
const QString kPush = QStringLiteral("PUSH: Received control message");
const QString kFatal = QStringLiteral("FATAL");
const QString kAdaptersInUse =
        QStringLiteral("tap-windows6 adapters on this system are currently in use or disabled");
const QString kByteCount = QStringLiteral(">BYTECOUNT:");

// The message of a log line as OpenVPN writes it after "log on":
// ">LOG:<time>,<flags>,<message>". Nothing for any other line: text the
// server sends can stand inside a message, never at its start.
std::optional<QStringView> logMessage(QStringView text)
{
    const QLatin1String prefix(">LOG:");
    if (!text.startsWith(prefix))
        return std::nullopt;
    qsizetype i = prefix.size();
    const qsizetype timeStart = i;
    while (i < text.size() && text.at(i).isDigit())
        ++i;
    if (i == timeStart || i >= text.size() || text.at(i) != QLatin1Char(','))
        return std::nullopt;
    ++i;
    while (i < text.size() && text.at(i) >= QLatin1Char('A') && text.at(i) <= QLatin1Char('Z'))
        ++i;
    if (i >= text.size() || text.at(i) != QLatin1Char(','))
        return std::nullopt;
    return text.mid(i + 1);
}

// An IPv4 address literal in the one form this program writes.
std::optional<QString> ipv4Literal(QStringView text)
{
    const std::optional<QHostAddress> address = corvane::AddressLiteral::parse(text);
    if (!address || address->protocol() != QAbstractSocket::IPv4Protocol)
        return std::nullopt;
    return corvane::AddressLiteral::canonical(*address);
}

// The machine's default gateway, only from the two log messages OpenVPN
// writes for it: "net_route_v4_best_gw result: via 192.0.2.1 dev eth0" and
// "ROUTE_GATEWAY 192.0.2.1/255.255.255.0 IFACE=eth0 ...". It reaches the
// privileged service as a route, so anything else gives nothing.
std::optional<QString> routeGatewayOf(const QString &text)
{
    const std::optional<QStringView> message = logMessage(text);
    if (!message)
        return std::nullopt;
    const QList<QStringView> words = message->split(QLatin1Char(' '));
    if (message->startsWith(QLatin1String("net_route_v4_best_gw result: via "))) {
        if (words.size() != 6 || words.at(4) != QLatin1String("dev"))
            return std::nullopt;
        return ipv4Literal(words.at(3));
    }
    if (words.size() >= 2 && words.at(0) == kRouteGateway) {
        const qsizetype slash = words.at(1).indexOf(QLatin1Char('/'));
        if (slash < 0)
            return std::nullopt;
        return ipv4Literal(words.at(1).left(slash));
    }
    return std::nullopt;
}

// The tunnel address of a CONNECTED,SUCCESS state line: its fields are the
// time, the state, its detail, the IPv4 tunnel address, the remote address
// and port, the local address and port, and the IPv6 tunnel address.
std::optional<QString> connectedTunnelAddressOf(const QString &text)
{
    const QStringList fields = text.split(QLatin1Char(','), Qt::KeepEmptyParts);
    if (fields.size() < 4 || fields.at(1) != QLatin1String("CONNECTED") ||
        fields.at(2) != QLatin1String("SUCCESS"))
        return std::nullopt;
    for (const qsizetype at : { qsizetype(3), qsizetype(8) }) {
        if (at >= fields.size())
            break;
        if (const std::optional<QHostAddress> address =
                    corvane::AddressLiteral::parse(fields.at(at)))
            return corvane::AddressLiteral::canonical(*address);
    }
    return std::nullopt;
}

bool isIpv4(const QString &text)
{
    return ipv4Literal(text).has_value();
}

// A dotted netmask such as 255.255.255.0, which "topology subnet" pushes where
// a point-to-point server pushes the remote end.
bool isNetmask(const QString &text)
{
    const std::optional<QHostAddress> address = corvane::AddressLiteral::parse(text);
    if (!address || address->protocol() != QAbstractSocket::IPv4Protocol)
        return false;
    const quint32 inverted = ~address->toIPv4Address();
    return (inverted & (inverted + 1)) == 0;
}

void readPushedAddresses(const QString &text, OpenVpnManagementLine &line)
{
    // Options are separated by commas; the list itself is quoted in the log
    // line, so the last option carries the closing quote.
    QString routeGateway;
    QString local;
    QString remote;
    for (QString piece : text.split(QLatin1Char(','), Qt::KeepEmptyParts)) {
        piece = piece.trimmed();
        if (piece.endsWith(QLatin1Char('\'')))
            piece.chop(1);
        if (!piece.contains(QLatin1String("ifconfig")) &&
            !piece.startsWith(QLatin1String("route-gateway ")))
            continue;
        const QStringList words = piece.split(QLatin1Char(' '), Qt::KeepEmptyParts);
        if (words.size() == 2 && words.at(0) == QLatin1String("route-gateway") &&
            isIpv4(words.at(1))) {
            routeGateway = words.at(1);
            continue;
        }
        if (words.size() != 3 || !words.at(0).contains(QLatin1String("ifconfig")))
            continue;
        line.tunnelAddressPushed = true;
        // Only the IPv4 pair fills the IPv4 fields: an "ifconfig-ipv6" pushed
        // after it must not overwrite them.
        if (words.at(0) == QLatin1String("ifconfig") && isIpv4(words.at(1)) &&
            isIpv4(words.at(2))) {
            local = words.at(1);
            remote = words.at(2);
        }
    }
    if (local.isEmpty())
        return;
    line.localAddress = local;
    line.vpnGateway = (isNetmask(remote) && !routeGateway.isEmpty()) ? routeGateway : remote;
}

} // namespace

OpenVpnManagementLine OpenVpnManagementLine::parse(const QString &raw)
{
    OpenVpnManagementLine line;
    line.text = raw.simplified();
    const QString &text = line.text;
    if (text.isEmpty())
        return line;

    line.greeting = text.contains(kGreeting);
    if (!line.greeting && text.startsWith(kStatePrefix)) {
        if (text.contains(kConnected)) {
            line.state = State::Connected;
            line.connectedTunnelAddress = connectedTunnelAddressOf(text);
        } else if (text.contains(kExitingOnTerm))
            line.state = State::Disconnecting;
        else if (text.contains(kReconnecting))
            line.state = State::Reconnecting;
        if (line.state != State::None)
            return line;
    }

    if (text.contains(kRouteGateway) || text.contains(kBestGateway)) {
        line.routeGatewayLine = true;
        line.routeGateway = routeGatewayOf(text);
    }
    if (text.contains(kPush)) {
        line.pushLine = true;
        // Addresses only from OpenVPN's own line for the pushed options.
        const std::optional<QStringView> message = logMessage(text);
        if (message && message->startsWith(kPush))
            readPushedAddresses(message->toString(), line);
    }
    if (text.contains(kFatal)) {
        line.fatal = text.contains(kAdaptersInUse) ? corvane::ErrorCode::OpenVpnAdaptersInUseError
                                                   : corvane::ErrorCode::OpenVpnUnknownError;
    }
    const qsizetype counts = text.lastIndexOf(kByteCount);
    if (counts >= 0) {
        const QStringList values =
                text.mid(counts + kByteCount.size()).split(QLatin1Char(','), Qt::KeepEmptyParts);
        // A short line carries no totals; reading past it would be a fault.
        if (values.size() >= 2) {
            line.hasByteCount = true;
            // Text that is not a number reads as 0.
            line.receivedBytes = values.at(0).trimmed().toULongLong();
            line.sentBytes = values.at(1).trimmed().toULongLong();
        }
    }
    return line;
}
