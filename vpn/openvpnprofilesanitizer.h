#pragma once

#include <QString>
#include <QStringList>

// Cleans an OpenVPN client profile before the privileged service runs OpenVPN
// with it as root. A profile may be imported from anywhere, so it keeps no
// directive that runs a program, loads code or writes a file; the only script
// lines that stay are the program's own DNS script lines (the DNS script in the
// program's folder, run "up" and "down", with "script-security 2").
//
// Lines are read the way OpenVPN reads them: leading blanks and tabs skipped,
// quoted words unquoted, a leading "--" on the directive accepted, "setenv opt"
// looked through, and <connection> blocks read like the rest. Other inline
// blocks (certificates, keys, credentials) stay as they are, unless the block
// is itself named after a removed directive. Every other line is kept byte for
// byte.
namespace OpenVpnProfileSanitizer {

// The directives removed wherever they appear (compared without regard to
// case); "script-security" is removed only with a level above 1.
const QStringList &removedDirectives();

// The program's own DNS script: "update-resolv-conf.sh" in `programFolder`.
QString ownDnsScript(const QString &programFolder);

// `profile` without the removed lines. `ownDnsScript` is the one script path
// "up" and "down" may keep; `removed`, when given, receives the name of each
// removed directive in order (names only: values may be private).
QString sanitize(const QString &profile, const QString &ownDnsScript,
                 QStringList *removed = nullptr);

} // namespace OpenVpnProfileSanitizer
