#pragma once

#include "core/errorcode.h"

#include <QList>
#include <QString>
#include <QStringList>

// Rewrites an OpenVPN client profile before the privileged service runs
// OpenVPN with it as root. A profile may come from anywhere, so nothing of it
// is passed on as written: it is read into directives by a reader at least as
// strict as OpenVPN's own, and a new profile is written from scratch with only
// the directives of one allow-list of client options, in one canonical form.
//
// The reader refuses the whole profile when it cannot classify a line without
// doubt: a byte-order mark, a byte that is not printable ASCII outside an
// inline block and a comment line (a comment is left out whatever it holds),
// a quote touching other text, a backslash outside double
// quotes, a line long enough for OpenVPN to read it in pieces, an unknown or
// unterminated inline block, text after a block's end tag.
//
// The writer starts with "nobind" and keeps allowed directives in their order
// (plain name, arguments quoted by the writer, each line within OpenVPN's
// line limit once written), re-emits key and certificate material only after
// its form is checked (PEM, OpenVPN static key, base64 PKCS#12). The import
// inlined every file the profile named, so a file name refuses the profile,
// except a revocation list's ("crl-verify", absolute path), read here at
// every connection with the user's rights and inlined: no path from the
// profile reaches root. Only client transports pass ("tcp" is written as
// "tcp-client"); "lport" goes; "tls-remote" becomes "verify-x509-name <name>
// name" or refuses. A profile with inline proxy credentials gets no "verb"
// above 3 as OpenVPN reads the number (it prints them with its settings from
// 4 on). "setenv" goes, unless it is
// "setenv opt" before an allowed directive; "script-security", "up" and
// "down" never pass: the program's own DNS script lines are written by the
// writer, when the profile asks for them by naming that script.
namespace OpenVpnProfileSanitizer {

// What a refusal is about, so the user can be told in their own language; the
// English `reason` is for the log. Kinds group reasons a user mends alike.
enum class RefusalKind {
    None,
    Character, // a control character, a byte-order mark, a character outside ASCII
    LineTooLong, // as read, or as it would be written
    UnclearLine, // quotes, backslashes, a quoted or missing name, text after an end tag
    BlockNotAllowed, // a tag line that opens no block allowed where it stands
    BlockNotEnded, // a block that does not end, or ends inside another
    WrongContent, // a block or file that is not the key material it should be
    ArgumentCount,
    ServerTransport, // a transport that is not a client's
    NotCarried, // a value the connection cannot carry (an old subject, a console)
    NamesFile, // a file named by a profile stored before the import inlined files
    FileUnreadable,
};

struct Result
{
    // NoError, or OpenVpnConfigMissing when the profile is refused: the runner
    // then has no profile to start.
    corvane::ErrorCode error = corvane::ErrorCode::NoError;
    // Why it was refused, with the line number; never a value from the profile.
    QString reason;
    RefusalKind refusal = RefusalKind::None;
    // The line the refusal names (from 1).
    int line = 0;
    // The directive the refusal names: one of the allow-list or "tls-remote",
    // never the profile's own text; empty when it names none.
    QString directive;
    // The rewritten profile; empty when refused.
    QString profile;
    // Names of the directives left out, in order (names only: values may be private).
    QStringList dropped;
    // The files read into the profile (a revocation list), by directive and
    // by the path read, every link resolved: what the user is shown.
    struct ReadFile
    {
        QString directive;
        QString path;
    };
    QList<ReadFile> readFiles;
    // Refused because the profile names a file other than a revocation list:
    // a profile stored before the import inlined every file.
    bool importAgain = false;
    // Whether the program's own DNS script lines were written.
    bool dnsScript = false;

    bool ok() const { return error == corvane::ErrorCode::NoError; }
};

// The directives a rewritten profile may hold, in the allow-list's order.
QStringList allowedDirectives();

// The program's own DNS script: "update-resolv-conf.sh" in `programFolder`.
QString ownDnsScript(const QString &programFolder);

// Reads `profile` and writes it anew. `ownDnsScript` is the script the
// program's own "up" and "down" lines name; a profile that names it in an
// "up" or "down" line gets those lines (with "script-security 2") at its end.
// A refusal is logged as a warning naming the reason.
Result rewrite(const QString &profile, const QString &ownDnsScript);

} // namespace OpenVpnProfileSanitizer
