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

// The name a host and port have in the file: "host" for port 22, else
// "[host]:port", as OpenSSH and libssh write them.
QString entryName(const QString &host, int port);

// The fingerprint of the key kept for host and port; empty when none is.
QString storedFingerprint(const QString &host, int port);

// Removes every entry of host and port, keeping the rest of the file as it
// is; NoError also when there was none.
ErrorCode forget(const QString &host, int port);

// Forgets the key of a server just removed from the list, unless another
// server that remains reaches the same host and port over SSH.
ErrorCode forgetRemovedServer(const ServerCredentials &removed, const ServersController &remaining);

// The key the server shows now, without logging in and without keeping it.
ErrorCode serverFingerprint(const ServerCredentials &credentials, QString &fingerprint);

// The user's text for a refused changed key: the error's message and both
// fingerprints, the kept one and the one the server shows now.
QString changedKeyMessage(const ServerCredentials &credentials);

} // namespace corvane::KnownHosts
