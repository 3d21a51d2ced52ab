#include "vpn/openvpnmanagementline.h"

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

// "net_route_v4_best_gw result: via 192.0.2.1 dev eth0" (any prefix glued to
// the first word) gives 192.0.2.1; "ROUTE_GATEWAY 192.0.2.1/255.255.255.0
// IFACE=eth0" gives 192.0.2.1. Anything else gives nothing.
std::optional<QString> routeGatewayOf(const QString &text)
{
    if (text.contains(kBestGateway)) {
        const QStringList pieces = text.split(QLatin1Char(' '), Qt::KeepEmptyParts);
        if (pieces.size() == 6)
            return pieces.at(3);
        return std::nullopt;
    }
    // What follows the keyword, up to a repeat of it; also when nothing
    // precedes the keyword.
    const qsizetype at = text.indexOf(kRouteGateway);
    QString after = text.mid(at + kRouteGateway.size());
    const qsizetype again = after.indexOf(kRouteGateway);
    if (again >= 0)
        after.truncate(again);
    if (!after.contains(QLatin1Char('/')))
        return std::nullopt;
    QString gateway = after.split(QLatin1Char('/'), Qt::SkipEmptyParts).value(0);
    gateway.remove(QLatin1Char(' '));
    if (gateway.isEmpty())
        return std::nullopt;
    return gateway;
}

bool isIpv4(const QString &text)
{
    QHostAddress address;
    return address.setAddress(text) && address.protocol() == QAbstractSocket::IPv4Protocol;
}

// A dotted netmask such as 255.255.255.0, which "topology subnet" pushes where
// a point-to-point server pushes the remote end.
bool isNetmask(const QString &text)
{
    QHostAddress address;
    if (!address.setAddress(text) || address.protocol() != QAbstractSocket::IPv4Protocol)
        return false;
    const quint32 inverted = ~address.toIPv4Address();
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
        if (text.contains(kConnected))
            line.state = State::Connected;
        else if (text.contains(kExitingOnTerm))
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
        readPushedAddresses(text, line);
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
