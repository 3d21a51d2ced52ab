/*
 * Walks the netlink messages in each datagram and picks a gateway route from them. feed() checks
 * the framing and passes route messages to examineRoute(), which reads the attributes and records
 * the result in the members. Both the status and the found route carry over between datagrams, so
 * one parser serves one dump.
 */
#include "core/routedumpparser.h"

#include <cstring>

#include <arpa/inet.h>
#include <linux/netlink.h>
#include <linux/rtnetlink.h>
#include <net/if.h>

namespace {

constexpr quint32 headerSize = sizeof(nlmsghdr);
constexpr quint32 routeHeaderSize = NLMSG_ALIGN(sizeof(nlmsghdr)) + sizeof(rtmsg);

// Copies the bytes out because a position in the buffer need not be aligned for T. The caller must
// have checked that sizeof(T) bytes are there.
template <typename T> T readAt(const char *p)
{
    T value;
    std::memcpy(&value, p, sizeof(T));
    return value;
}

QString systemInterfaceName(unsigned int index)
{
    char name[IF_NAMESIZE] = {};
    if (!if_indextoname(index, name))
        return QString();
    return QString::fromLocal8Bit(name);
}

} // namespace

RouteDumpParser::RouteDumpParser(InterfaceNamer namer)
    : m_namer(namer ? std::move(namer) : InterfaceNamer(systemInterfaceName))
{
}

RouteDumpParser::Status RouteDumpParser::feed(const QByteArray &datagram)
{
    if (m_status != Status::NeedMore)
        return m_status;

    const char *data = datagram.constData();
    const quint32 size = static_cast<quint32>(datagram.size());
    if (size < headerSize)
        return m_status = Status::Failed;

    bool partOfDump = true;
    quint32 offset = 0;
    while (size - offset >= headerSize) {
        const auto header = readAt<nlmsghdr>(data + offset);
        const quint32 left = size - offset;
        // A length below the header size could stop the walk from advancing, and one above the
        // remaining bytes would lead to reads past the datagram.
        if (header.nlmsg_len < headerSize || header.nlmsg_len > left)
            return m_status = Status::Failed;
        if (header.nlmsg_type == NLMSG_DONE)
            return m_status = Status::Finished;
        if (header.nlmsg_type == NLMSG_ERROR)
            return m_status = Status::Failed;
        // A reply without the multi-part flag has no closing message to wait for, so the end of
        // this datagram ends the dump.
        if (!(header.nlmsg_flags & NLM_F_MULTI))
            partOfDump = false;
        // Once a route is found, later ones are skipped, but the walk goes on so that the closing
        // message or an error still sets the status.
        if (!m_found && header.nlmsg_type == RTM_NEWROUTE)
            examineRoute(data + offset, header.nlmsg_len);

        const quint32 step = NLMSG_ALIGN(header.nlmsg_len);
        // The last message may lack its padding: 45 bytes round up to 48 with only 45 left.
        // Stopping here keeps offset within size, so the unsigned subtraction above cannot wrap.
        if (step >= left)
            break;
        offset += step;
    }
    if (!partOfDump)
        m_status = Status::Finished;
    return m_status;
}

void RouteDumpParser::examineRoute(const char *message, quint32 length)
{
    if (length < routeHeaderSize)
        return;
    const auto route = readAt<rtmsg>(message + NLMSG_ALIGN(sizeof(nlmsghdr)));
    if (route.rtm_family != AF_INET)
        return;

    // The table byte holds only ids below 256; the attribute, when present,
    // holds the full id.
    quint32 table = route.rtm_table;
    QString gateway;
    QString interfaceName;

    quint32 offset = NLMSG_ALIGN(routeHeaderSize);
    // Rounding up can carry offset past length, so that is tested before the unsigned subtraction.
    while (offset < length && length - offset >= sizeof(rtattr)) {
        const auto attr = readAt<rtattr>(message + offset);
        const quint32 left = length - offset;
        if (attr.rta_len < sizeof(rtattr) || attr.rta_len > left)
            break;
        const char *payload = message + offset + RTA_LENGTH(0);
        const quint32 payloadSize = attr.rta_len - RTA_LENGTH(0);
        switch (attr.rta_type) {
        case RTA_TABLE:
            if (payloadSize >= sizeof(quint32))
                table = readAt<quint32>(payload);
            break;
        case RTA_OIF:
            if (payloadSize >= sizeof(quint32))
                interfaceName = m_namer(readAt<quint32>(payload));
            break;
        case RTA_GATEWAY:
            if (payloadSize >= 4) {
                char text[INET_ADDRSTRLEN] = {};
                if (inet_ntop(AF_INET, payload, text, sizeof(text)))
                    gateway = QString::fromLatin1(text);
            }
            break;
        default:
            break;
        }
        offset += RTA_ALIGN(attr.rta_len);
    }

    // Checked only after the walk, since the table attribute may follow the others. Routes of
    // other tables leave the members untouched.
    if (table != RT_TABLE_MAIN)
        return;
    m_gateway = gateway;
    m_interfaceName = interfaceName;
    m_found = !gateway.isEmpty() && !interfaceName.isEmpty();
}
