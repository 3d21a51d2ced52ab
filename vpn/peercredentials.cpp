#include "peercredentials.h"

#include <sys/socket.h>
#include <unistd.h>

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
    const std::optional<uid_t> uid = peerUid(fd);
    if (!uid) {
        if (reason)
            *reason = QStringLiteral("the peer's credentials cannot be read");
        return false;
    }
    if (!isTrustedUid(*uid)) {
        if (reason)
            *reason =
                    QStringLiteral("the peer runs as uid %1, neither root nor this user").arg(*uid);
        return false;
    }
    return true;
}

} // namespace PeerCredentials
