#pragma once

#include "configs/servercredentials.h"
#include "core/errorcode.h"

#include <QByteArray>
#include <QMap>
#include <QString>

class SshSession;

// What the installer strategies share when they read an installed container
// back: the key map of a WireGuard-style server file, and the output of one
// command collected from both streams.
namespace corvane::InstallerReadback {

// Keys and values of the "key = value" lines (one blank each side of the
// equals sign, exactly two parts), section headers skipped. A later line of
// the same key wins, in whatever section it stands; anything else is ignored.
QMap<QString, QString> parseWireGuardStyle(const QByteArray &text);

// Runs command once; every chunk of standard output and standard error,
// each followed by "\n", in the order they came. The code of runScript is
// returned through errorCode.
QString collectOutput(SshSession &sshSession, const ServerCredentials &credentials,
                      const QString &command, ErrorCode &errorCode);

} // namespace corvane::InstallerReadback
