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

// The user id owning the socket at the other end of the connected TCP socket
// `fd`, when that end is on this machine. TCP carries no credentials, so the
// peer's socket is looked up by its address and port in the kernel's socket
// diagnostics (NETLINK_SOCK_DIAG). Nothing when the kernel cannot tell, or when
// that socket is no longer an open, connected one: what a closed socket leaves
// behind is reported as owned by root.
std::optional<uid_t> tcpPeerUid(qintptr fd);

// As isTrustedPeer, for a TCP connection over loopback.
bool isTrustedTcpPeer(qintptr fd, QString *reason = nullptr);

// True only when the peer of the loopback TCP connection `fd` runs as this
// user. For servers that no root program of ours ever calls: root's engines
// connect wherever a rule sends them, on behalf of any account.
bool isOwnTcpPeer(qintptr fd, QString *reason = nullptr);

} // namespace PeerCredentials
