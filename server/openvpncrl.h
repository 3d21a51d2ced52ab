#pragma once

#include "configs/servercredentials.h"
#include "core/containerenum.h"
#include "core/errorcode.h"

#include <QDateTime>
#include <QString>

class SshSession;

// Upkeep of an OpenVPN container's revocation list. The server runs with
// crl-verify, so once the list's next-update time passes OpenVPN refuses
// every client: the list is made for ten years, and renewed whenever the
// program touches the server and finds less than a year left.
namespace corvane::OpenVpnCrl {

inline constexpr int validityDays = 3650;
inline constexpr int renewalDays = 365;

// The next-update time in the output of `openssl crl -noout -nextupdate`
// ("nextUpdate=Jun  4 06:40:00 2036 GMT"), in UTC; invalid when the output
// holds none.
QDateTime parseNextUpdate(const QString &output);

// Whether a list with this next-update time must be made anew now; a time
// that could not be read counts as due, since a renewal only signs the same
// revocations again.
bool isRenewalDue(const QDateTime &nextUpdate, const QDateTime &now);

// The shell line, run in the container's OpenVPN folder, that makes the list
// for ten years and puts the copy OpenVPN reads in place. pki/crl.pem keeps
// easy-rsa's own mode; the copy is made readable by all, since the server
// re-reads it after dropping to nobody and cp keeps the mode of an existing
// copy.
QString generateCommand();

// Reads the list's next update in the container and renews the list when it
// is due. NoError when nothing was due or the renewal went through.
ErrorCode renewIfDue(SshSession &session, const ServerCredentials &credentials,
                     DockerContainer container, const QDateTime &now);

} // namespace corvane::OpenVpnCrl
