#pragma once

#include "configs/servercredentials.h"
#include "core/errorcode.h"

#include <QByteArray>
#include <QString>

class ServersController;

// The program's known-hosts file seen from the user's side: the fingerprint
// of the key kept for a server, the fingerprint the server shows now, and
// forgetting a kept key (after a legitimate rebuild of the server, or when
// the server is removed). Fingerprints are written as OpenSSH prints them:
// "SHA256:" and the unpadded base64 of the key blob's SHA-256.
namespace corvane::KnownHosts {

QString fingerprintOfBlob(const QByteArray &keyBlob);

// A host name as the file compares it: lower case, an international name in
// its ASCII form.
QString hostKey(const QString &host);

// The name a host and port have in the file: "host" for port 22, else
// "[host]:port", as OpenSSH and libssh write them, with hostKey(host). Entries
// match it without case, and hashed entries ("|1|…") match it too.
QString entryName(const QString &host, int port);

// The fingerprint of the key kept for host and port; empty when none is.
QString storedFingerprint(const QString &host, int port);

// Removes every entry of host and port, keeping the rest of the file as it
// is; NoError also when there was none.
ErrorCode forget(const QString &host, int port);

// Forgets the key of a server just removed from the list, unless another
// server that remains reaches the same host and port over SSH.
ErrorCode forgetRemovedServer(const ServerCredentials &removed, const ServersController &remaining);

// The key the server shows now, without logging in and without keeping it;
// keyType, when given, receives its type as the protocol names it.
ErrorCode serverFingerprint(const ServerCredentials &credentials, QString &fingerprint,
                            QString *keyType = nullptr);

// Where OpenSSH's server keeps the public key of a type, for the user to
// compare ("/etc/ssh/ssh_host_ed25519_key.pub"), and the type's short name
// ("ED25519"); empty for a type OpenSSH has no host key file of.
QString hostKeyFile(const QString &keyType);
QString keyTypeLabel(const QString &keyType);

// The user's text for a refused changed key: the error's message and both
// fingerprints, the kept one and the one the server shows now.
QString changedKeyMessage(const ServerCredentials &credentials);

} // namespace corvane::KnownHosts
