#include "peercredentials.h"

#include <QScopeGuard>

#include <cstring>

#include <arpa/inet.h>
#include <linux/inet_diag.h>
#include <linux/netlink.h>
#include <linux/sock_diag.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

namespace {

// The judgement shared by both kinds of socket.
bool judge(const std::optional<uid_t> &uid, const QString &unknown, QString *reason)
{
    if (!uid) {
        if (reason)
            *reason = unknown;
        return false;
    }
    if (!PeerCredentials::isTrustedUid(*uid)) {
        if (reason)
            *reason =
                    QStringLiteral("the peer runs as uid %1, neither root nor this user").arg(*uid);
        return false;
    }
    return true;
}

// The socket at the other end, as the kernel's socket diagnostics name it: its
// own end is our remote address and port, its far end our local ones.
bool peerSocketId(int fd, quint8 *family, inet_diag_sockid *id)
{
    sockaddr_storage local{};
    sockaddr_storage remote{};
    socklen_t localLength = sizeof(local);
    socklen_t remoteLength = sizeof(remote);
    if (::getsockname(fd, reinterpret_cast<sockaddr *>(&local), &localLength) != 0 ||
        ::getpeername(fd, reinterpret_cast<sockaddr *>(&remote), &remoteLength) != 0 ||
        local.ss_family != remote.ss_family)
        return false;

    *id = {};
    id->idiag_cookie[0] = INET_DIAG_NOCOOKIE;
    id->idiag_cookie[1] = INET_DIAG_NOCOOKIE;
    if (local.ss_family == AF_INET) {
        const auto &ours = reinterpret_cast<const sockaddr_in &>(local);
        const auto &theirs = reinterpret_cast<const sockaddr_in &>(remote);
        *family = AF_INET;
        id->idiag_sport = theirs.sin_port;
        id->idiag_dport = ours.sin_port;
        std::memcpy(id->idiag_src, &theirs.sin_addr, 4);
        std::memcpy(id->idiag_dst, &ours.sin_addr, 4);
        return true;
    }
    if (local.ss_family == AF_INET6) {
        const auto &ours = reinterpret_cast<const sockaddr_in6 &>(local);
        const auto &theirs = reinterpret_cast<const sockaddr_in6 &>(remote);
        id->idiag_sport = theirs.sin6_port;
        id->idiag_dport = ours.sin6_port;
        // A dual-stack socket shows an IPv4 peer as a mapped address; the peer's
        // own socket is an IPv4 one.
        if (IN6_IS_ADDR_V4MAPPED(&ours.sin6_addr) && IN6_IS_ADDR_V4MAPPED(&theirs.sin6_addr)) {
            *family = AF_INET;
            std::memcpy(id->idiag_src, theirs.sin6_addr.s6_addr + 12, 4);
            std::memcpy(id->idiag_dst, ours.sin6_addr.s6_addr + 12, 4);
        } else {
            *family = AF_INET6;
            std::memcpy(id->idiag_src, &theirs.sin6_addr, 16);
            std::memcpy(id->idiag_dst, &ours.sin6_addr, 16);
        }
        return true;
    }
    return false;
}

bool sameSocket(const inet_diag_sockid &a, const inet_diag_sockid &b)
{
    return a.idiag_sport == b.idiag_sport && a.idiag_dport == b.idiag_dport &&
            std::memcmp(a.idiag_src, b.idiag_src, sizeof(a.idiag_src)) == 0 &&
            std::memcmp(a.idiag_dst, b.idiag_dst, sizeof(a.idiag_dst)) == 0;
}

} // namespace

namespace PeerCredentials {

std::optional<uid_t> peerUid(qintptr fd)
{
    if (fd < 0)
        return std::nullopt;
    ucred credentials{};
    socklen_t length = sizeof(credentials);
    if (::getsockopt(int(fd), SOL_SOCKET, SO_PEERCRED, &credentials, &length) != 0 ||
        length != sizeof(credentials))
        return std::nullopt;
    return credentials.uid;
}

bool isTrustedUid(uid_t uid)
{
    return uid == 0 || uid == ::getuid();
}

bool isTrustedPeer(qintptr fd, QString *reason)
{
    return judge(peerUid(fd), QStringLiteral("the peer's credentials cannot be read"), reason);
}

std::optional<uid_t> tcpPeerUid(qintptr fd)
{
    if (fd < 0)
        return std::nullopt;
    quint8 family = 0;
    inet_diag_sockid wanted{};
    if (!peerSocketId(int(fd), &family, &wanted))
        return std::nullopt;

    const int diag = ::socket(AF_NETLINK, SOCK_DGRAM | SOCK_CLOEXEC, NETLINK_SOCK_DIAG);
    if (diag < 0)
        return std::nullopt;
    const auto closeDiag = qScopeGuard([diag] { ::close(diag); });
    // The kernel answers at once; the limit only guards against the unforeseen.
    const timeval limit{ 1, 0 };
    ::setsockopt(diag, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof(limit));

    struct
    {
        nlmsghdr header;
        inet_diag_req_v2 request;
    } message{};
    message.header.nlmsg_len = sizeof(message);
    message.header.nlmsg_type = SOCK_DIAG_BY_FAMILY;
    // No dump flag: the one socket with exactly this address and these ports.
    message.header.nlmsg_flags = NLM_F_REQUEST;
    message.header.nlmsg_seq = 1;
    message.request.sdiag_family = family;
    message.request.sdiag_protocol = IPPROTO_TCP;
    message.request.idiag_states = ~0u;
    message.request.id = wanted;

    sockaddr_nl kernel{};
    kernel.nl_family = AF_NETLINK;
    if (::sendto(diag, &message, sizeof(message), 0, reinterpret_cast<sockaddr *>(&kernel),
                 sizeof(kernel)) != ssize_t(sizeof(message)))
        return std::nullopt;

    alignas(nlmsghdr) char answer[8192];
    ssize_t length = ::recv(diag, answer, sizeof(answer), 0);
    if (length <= 0)
        return std::nullopt;
    for (auto *header = reinterpret_cast<nlmsghdr *>(answer); NLMSG_OK(header, length);
         header = NLMSG_NEXT(header, length)) {
        if (header->nlmsg_type != SOCK_DIAG_BY_FAMILY)
            return std::nullopt; // an error (no such socket) or the end
        if (header->nlmsg_len < NLMSG_LENGTH(sizeof(inet_diag_msg)))
            return std::nullopt;
        inet_diag_msg found;
        std::memcpy(&found, NLMSG_DATA(header), sizeof(found));
        if (found.idiag_family != family || !sameSocket(found.id, wanted))
            continue;
        // Only an open, connected socket with an owner counts. The lookup may
        // also find a listening socket on that port, or what a closed socket
        // leaves behind, which the kernel reports as owned by root.
        if (found.idiag_state != TCP_ESTABLISHED || found.idiag_inode == 0)
            return std::nullopt;
        return uid_t(found.idiag_uid);
    }
    return std::nullopt;
}

bool isTrustedTcpPeer(qintptr fd, QString *reason)
{
    return judge(tcpPeerUid(fd),
                 QStringLiteral("no open socket at the other end is known to the kernel"), reason);
}

bool isOwnTcpPeer(qintptr fd, QString *reason)
{
    const std::optional<uid_t> uid = tcpPeerUid(fd);
    if (!uid) {
        if (reason)
            *reason = QStringLiteral("no open socket at the other end is known to the kernel");
        return false;
    }
    if (*uid != ::getuid()) {
        if (reason)
            *reason = QStringLiteral("the peer runs as uid %1, not as this user").arg(*uid);
        return false;
    }
    return true;
}

} // namespace PeerCredentials
