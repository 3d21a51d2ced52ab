#pragma once

#include <QList>
#include <QString>

// OpenVPN profiles written by other tools name their keys, certificates and
// credentials by a file ("ca ca.crt"). At import those files are read, with
// the user's own rights, and written into the profile as inline blocks, so
// the stored profile is whole and nothing reads a path of it later (the
// rewrite before a connection refuses a profile that names a file).
namespace openVpnProfileFiles {

// A file the profile names, by the path that was read (links resolved):
// shown to the user, with what it is for, before the import is confirmed.
struct NamedFile
{
    QString directive;
    QString path;
};

struct InlinedProfile
{
    // The profile with every file it names inlined; empty when `error` is set.
    QString profile;
    // Which file could not be read, for the user; empty on success. Every
    // file that cannot be read is named in it.
    QString error;
    // Every file read, in the profile's order.
    QList<NamedFile> readFiles;
    // For each line of `profile`, the line of the profile as read that it
    // came from: an inlined file's lines count as its directive's line.
    QList<int> sourceLines;

    bool ok() const { return error.isEmpty(); }
    // The line of the profile as read that line `line` (from 1) of `profile`
    // came from, so a message about the inlined profile names the user's line.
    int sourceLine(int line) const
    {
        if (line < 1 || sourceLines.isEmpty())
            return line;
        if (line <= sourceLines.size())
            return sourceLines.at(line - 1);
        return sourceLines.last() + (line - int(sourceLines.size()));
    }
};

// Inlines the files named in "ca", "cert", "extra-certs", "key", "pkcs12"
// (in base64, as OpenVPN reads it inline), "tls-auth" (its direction kept as
// "key-direction"), "tls-crypt", "tls-crypt-v2", "auth-user-pass",
// "http-proxy-user-pass" and the credentials file of "http-proxy" (as
// <http-proxy-user-pass>, the third argument left empty and the method
// "basic" when none is given, as OpenVPN reads them). "crl-verify" keeps its
// file, named by its resolved absolute path: a revocation list is read again
// at every connection.
//
// Files are read as UserFileRead reads them: a relative path beneath
// `folder`, the profile's own folder, never through a link; an absolute one
// through links only that no other account could have made or moved; only a
// regular file of root or the user. Each file read is listed in `readFiles`
// by the path read. Without a folder for a relative path, for a file that
// lies elsewhere, is reached through such a link, belongs to another account,
// is no regular file or holds a NUL or the block's end tag, the profile is
// refused with the file named; files that cannot be read are all named in one
// refusal. Every other line stays as it is.
InlinedProfile inlineFiles(const QString &profile, const QString &folder);

} // namespace openVpnProfileFiles
