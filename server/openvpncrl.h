#pragma once

#include "configs/servercredentials.h"
#include "core/containerenum.h"
#include "core/errorcode.h"

#include <QDateTime>
#include <QString>

class SshSession;

// Upkeep of an OpenVPN container's revocation list and server certificate.
// The server runs with crl-verify, so once the list's next-update time passes
// OpenVPN refuses every client; once its certificate ends, every client
// refuses the server. Both are made for ten years, and renewed whenever the
// program touches the server and finds less than a year left (servers of
// earlier versions have a list of 180 days and a certificate of about two
// years).
namespace corvane::OpenVpnCrl {

inline constexpr int validityDays = 3650;
inline constexpr int renewalDays = 365;
// Certificates of the server and its clients; the authority is made first
// and lasts longer, since no certificate can outlive it.
inline constexpr int certificateDays = 3650;
inline constexpr int authorityDays = 7300;

// The next-update time in the output of `openssl crl -noout -nextupdate`
// ("nextUpdate=Jun  4 06:40:00 2036 GMT"), in UTC; invalid when the output
// holds none.
QDateTime parseNextUpdate(const QString &output);
// The same for a `<key>=<time>` line, such as "notAfter=" of
// `openssl x509 -noout -enddate`.
QDateTime parseTimeLine(const QString &output, const QString &key);

// How many days a renewed server certificate gets: ten years, cut to the
// authority's own end; 0 when the authority ends within a day (or its end
// could not be read), since a renewal could not help then.
int renewedCertificateDays(const QDateTime &authorityEnd, const QDateTime &now);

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

// Reads the list's next update and the server certificate's end in the
// container and renews what is due: the list in place, the certificate
// signed again by the same authority for the same key (clients keep
// working), after which the container is restarted, since a running server
// keeps presenting the certificate it started with. NoError when nothing was
// due or the renewal went through, else ServerCertificateRenewalFailed (or
// the SSH error).
ErrorCode renewIfDue(SshSession &session, const ServerCredentials &credentials,
                     DockerContainer container, const QDateTime &now);

} // namespace corvane::OpenVpnCrl
