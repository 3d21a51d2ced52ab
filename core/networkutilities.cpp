/*
 * Checks and splits address texts, turns a server address into one literal, and asks the Linux
 * kernel over rtnetlink for the default gateway. The text helpers share no state;
 * checkIpSubnetFormat builds on checkIPv4Format, while the mask and address extractors do lighter
 * checks of their own and fall back to a full mask or an empty text. getGatewayAndIface opens its
 * own socket per call, feeds the kernel's datagrams to a RouteDumpParser and looks up the
 * interface by the name it yields.
 */
#include "core/networkutilities.h"

#include "core/routedumpparser.h"
#include "core/serveraddress.h"

#include <QDebug>
#include <QHostInfo>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

#include <linux/netlink.h>
#include <linux/rtnetlink.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

QRegularExpression NetworkUtilities::ipAddressRegExp()
{
    return QRegularExpression(
            QStringLiteral(R"(^((25[0-5]|(2[0-4]|1[0-9]|[1-9]|)[0-9])(\.(?!$)|$)){4}$)"));
}

// Without anchors, indexIn finds an address inside longer text, while exactMatch demands the whole
// of it.
QRegExp NetworkUtilities::ipAddressWithSubnetRegExp()
{
    return QRegExp(QStringLiteral(
            R"((?:(?:25[0-5]|2[0-4][0-9]|1[0-9][0-9]|[1-9][0-9]|[0-9])\.){3}(?:25[0-5]|2[0-4][0-9]|1[0-9][0-9]|[1-9][0-9]|[0-9])(\/(?:[0-9]|[1-2][0-9]|3[0-2])){0,1})"));
}

QRegExp NetworkUtilities::ipNetwork24RegExp()
{
    return QRegExp(
            QStringLiteral(R"(^(?:(?:25[0-5]|2[0-4][0-9]|1[0-9][0-9]|[1-9][0-9]|[0-9])\.){3}0$)"));
}

QRegExp NetworkUtilities::ipPortRegExp()
{
    return QRegExp(QStringLiteral(
            R"(^()([1-9]|[1-5]?[0-9]{2,4}|6[1-4][0-9]{3}|65[1-4][0-9]{2}|655[1-2][0-9]|6553[1-5])$)"));
}

QRegExp NetworkUtilities::domainRegExp()
{
    return QRegExp(QStringLiteral(
            R"((((?!\-))(xn\-\-)?[a-z0-9\-_]{0,61}[a-z0-9]{1,1}\.)*(xn\-\-)?([a-z0-9\-]{1,61}|[a-z0-9\-]{1,30})\.[a-z]{2,})"));
}

bool NetworkUtilities::checkIPv4Format(const QString &text)
{
    if (text.isEmpty())
        return false;
    // QHostAddress also reads short forms such as 10.1, so all three dots are required first.
    if (text.count(QLatin1Char('.')) != 3)
        return false;
    return QHostAddress(text).protocol() == QAbstractSocket::IPv4Protocol;
}

bool NetworkUtilities::checkIpSubnetFormat(const QString &text)
{
    if (!text.contains(QLatin1Char('/')))
        return checkIPv4Format(text);
    const QStringList parts = text.split(QLatin1Char('/'), Qt::KeepEmptyParts);
    if (parts.size() != 2)
        return false;
    bool ok = false;
    const int prefix = parts.at(1).toInt(&ok);
    if (!ok || prefix < 0 || prefix > 32)
        return false;
    return checkIPv4Format(parts.at(0));
}

QString NetworkUtilities::netMaskFromIpWithSubnet(QString text)
{
    const QString full = QStringLiteral("255.255.255.255");
    if (!text.contains(QLatin1Char('/')))
        return full;
    const QStringList parts = text.split(QLatin1Char('/'), Qt::KeepEmptyParts);
    bool ok = false;
    const int prefix = parts.at(1).toInt(&ok);
    if (!ok || prefix < 0 || prefix > 32)
        return full;
    // Shifting a 32-bit value by 32 is undefined, hence the separate case for prefix 0. For /20
    // the shift is 12, giving 0xFFFFF000, printed as 255.255.240.0.
    const quint32 mask = prefix == 0 ? 0u : (0xFFFFFFFFu << (32 - prefix));
    return QStringLiteral("%1.%2.%3.%4")
            .arg(mask >> 24)
            .arg((mask >> 16) & 0xFF)
            .arg((mask >> 8) & 0xFF)
            .arg(mask & 0xFF);
}

QString NetworkUtilities::ipAddressFromIpWithSubnet(QString text)
{
    // Only the dots are counted; the octets themselves are not checked here.
    if (text.count(QLatin1Char('.')) != 3)
        return QString();
    return text.section(QLatin1Char('/'), 0, 0);
}

QString NetworkUtilities::getStringBetween(const QString &text, const QString &start,
                                           const QString &end)
{
    const qsizetype i = text.indexOf(start, 0);
    if (i < 0)
        return QString();
    const qsizetype from = i + start.size();
    // The search begins behind the start mark, so both marks may be the same text, such as a pair
    // of quotes.
    const qsizetype j = text.indexOf(end, from);
    if (j < 0 || j - from <= 0)
        return QString();
    return text.mid(from, j - from).trimmed();
}

QString NetworkUtilities::getIPAddress(const QString &host)
{
    // What leaves here reaches the privileged service and routes: only a
    // literal in its one canonical form, never the text as it came.
    const std::optional<QString> address = corvane::ServerAddress::canonical(host);
    if (!address) {
        qDebug() << "Unable to resolve address for " << host;
        return QString();
    }
    if (corvane::ServerAddress::isLiteral(*address))
        return *address;

    // The canonical name is looked up, not the raw host. The first answer in the resolver's order
    // that reads as a literal wins; a failed lookup gives an empty list and falls through to the
    // empty result.
    const QList<QHostAddress> addresses = QHostInfo::fromName(*address).addresses();
    for (const QHostAddress &found : addresses) {
        // A resolver's answer is read like any other outside text.
        if (const std::optional<QString> literal =
                    corvane::ServerAddress::canonical(found.toString());
            literal && corvane::ServerAddress::isLiteral(*literal))
            return *literal;
    }

    qDebug() << "Unable to resolve address for " << host;
    return QString();
}

namespace {

// Owns one open descriptor and closes it on every way out of the scope. Copying is deleted because
// a second owner would close the same number again, perhaps after it was reused.
class SocketCloser
{
public:
    explicit SocketCloser(int fd) : m_fd(fd) { }
    ~SocketCloser() { ::close(m_fd); }
    SocketCloser(const SocketCloser &) = delete;
    SocketCloser &operator=(const SocketCloser &) = delete;

private:
    int m_fd;
};

// Large enough for any single datagram of a route dump (the kernel sends at
// most 32 KiB at a time); a longer one is noticed through MSG_TRUNC.
constexpr size_t datagramBufferSize = 64 * 1024;

} // namespace

QPair<QString, QNetworkInterface> NetworkUtilities::getGatewayAndIface()
{
    const QPair<QString, QNetworkInterface> none{ QString(), QNetworkInterface() };

    const int fd = ::socket(AF_NETLINK, SOCK_RAW | SOCK_CLOEXEC, NETLINK_ROUTE);
    if (fd < 0) {
        perror("socket failed");
        return none;
    }
    SocketCloser closer(fd);

    struct
    {
        nlmsghdr header;
        rtmsg route;
    } request;
    std::memset(&request, 0, sizeof(request));
    // The length covers the 16-byte header and the 12-byte rtmsg, 28 bytes in all. The zeroed
    // rtmsg leaves the family unspecified, so picking out the IPv4 routes is left to the parser.
    request.header.nlmsg_len = NLMSG_LENGTH(sizeof(rtmsg));
    request.header.nlmsg_type = RTM_GETROUTE;
    request.header.nlmsg_flags = NLM_F_REQUEST | NLM_F_DUMP;
    request.header.nlmsg_seq = 0;
    request.header.nlmsg_pid = static_cast<quint32>(::getpid());

    // The one-second limit applies to each receive, not to the whole dump; when it runs out,
    // recvfrom fails and the result is empty.
    timeval timeout{ 1, 0 };
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof(timeout));

    if (::send(fd, &request, request.header.nlmsg_len, 0) < 0) {
        perror("send failed");
        return none;
    }

    RouteDumpParser parser;
    std::vector<char> buffer(datagramBufferSize);
    while (parser.status() == RouteDumpParser::Status::NeedMore) {
        sockaddr_nl from{};
        socklen_t fromLength = sizeof(from);
        // With MSG_TRUNC the call returns the datagram's real length even when it exceeds the
        // buffer, which is what makes the size comparison below detect a cut one.
        const ssize_t received = ::recvfrom(fd, buffer.data(), buffer.size(), MSG_TRUNC,
                                            reinterpret_cast<sockaddr *>(&from), &fromLength);
        if (received < 0) {
            if (errno == EINTR)
                continue;
            perror("Error in recv");
            return none;
        }
        if (received == 0 || static_cast<size_t>(received) > buffer.size()) {
            std::fputs("Error in received packet\n", stderr);
            return none;
        }
        // Only the kernel answers a dump; anything else on the socket is not ours.
        if (from.nl_pid != 0)
            continue;
        // The byte array is only a view of the buffer, which the next recvfrom overwrites, so the
        // parser must not hold on to it between calls.
        if (parser.feed(QByteArray::fromRawData(buffer.data(), received)) ==
            RouteDumpParser::Status::Failed) {
            std::fputs("Error in received packet\n", stderr);
            return none;
        }
    }

    if (parser.found()) {
        qDebug() << "Gateway " << parser.gateway().toUtf8().constData() << " for interface "
                 << parser.interfaceName().toUtf8().constData();
    } else {
        qDebug() << "getGatewayAndIface: no gateway found";
    }

    const QString name = parser.interfaceName();
    // An interface that vanished since the dump gives an invalid object beside a filled gateway,
    // so check both.
    return { parser.gateway(),
             name.isEmpty() ? QNetworkInterface() : QNetworkInterface::interfaceFromName(name) };
}

QStringList NetworkUtilities::summarizeRoutes(const QList<QString> &, QString)
{
    return {};
}

int NetworkUtilities::AdapterIndexTo(const QHostAddress &)
{
    return 0;
}

bool NetworkUtilities::checkIpv6Enabled()
{
    return true;
}
