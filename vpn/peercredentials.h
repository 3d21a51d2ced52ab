#pragma once

#include <QString>

#include <optional>
#include <sys/types.h>

// Who is at the other end of a connected local socket. The privileged service
// receives keys and whole VPN configurations over sockets that live in a
// folder every user can write to, so only a peer running as root or as this
// user is trusted.
namespace PeerCredentials {

// The user id of the peer of the connected local socket `fd`, or nothing when
// the system cannot tell.
std::optional<uid_t> peerUid(qintptr fd);

// True when `uid` is root or the user this program runs as.
bool isTrustedUid(uid_t uid);

// True when the peer of `fd` is trusted; otherwise `reason` (when given) says why not.
bool isTrustedPeer(qintptr fd, QString *reason = nullptr);

} // namespace PeerCredentials
