#pragma once

#include <QString>

// OpenVPN profiles written by other tools name their keys, certificates and
// credentials by a file beside the profile ("ca ca.crt"). At import those
// files are read, with the user's own rights, and written into the profile as
// inline blocks, so the stored profile is whole and nothing reads a path of
// it later (the rewrite before a connection refuses relative paths).
namespace openVpnProfileFiles {

struct InlinedProfile
{
    // The profile with every file it names inlined; empty when `error` is set.
    QString profile;
    // Which file could not be read, for the user; empty on success.
    QString error;

    bool ok() const { return error.isEmpty(); }
};

// Inlines the files named by a relative path in "ca", "cert", "extra-certs",
// "key", "tls-auth" (its direction kept as "key-direction"), "tls-crypt",
// "tls-crypt-v2", "auth-user-pass", "http-proxy-user-pass" and the credentials
// file of "http-proxy" (as <http-proxy-user-pass>, the third argument left
// empty and the method "basic" when none is given, as OpenVPN reads them).
// The path is taken from `folder`, the profile's own folder, and must stay in
// it; without a folder, or for a file that cannot be read, lies elsewhere or
// holds a NUL or the block's end tag, the profile is refused with the file
// named. Absolute paths and every other line stay as they are.
InlinedProfile inlineFiles(const QString &profile, const QString &folder);

} // namespace openVpnProfileFiles
