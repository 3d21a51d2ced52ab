#pragma once

#include <QByteArray>
#include <QString>

// Reading a file that a profile names, with the user's own rights, so that
// the file the user is shown is the file that is read: it is opened one path
// component at a time, the descriptor checked is the descriptor read, and a
// symbolic link is followed only where nobody but root and the user could
// have placed or changed it.
namespace corvane::UserFileRead {

enum class Failure {
    None,
    Unreadable, // missing, no access, an I/O error, or too many links
    Outside, // a relative path that climbs out of its folder
    Link, // reached through a link another account could have made or moved
    OtherOwner, // the file belongs to another account
    NotRegular, // a folder, a FIFO, a device, a socket
    TooLarge,
};

struct Result
{
    QByteArray bytes;
    // The path of the file read, every link resolved.
    QString resolvedPath;
    Failure failure = Failure::Unreadable;
    bool ok() const { return failure == Failure::None; }
};

// An absolute path (as bytes of the file system). A link on the way is
// followed only when it and every folder before it belong to root or the
// user and no one else may write in those folders (Debian's links in
// /etc/ssl/certs qualify); the file itself must be a regular file of root
// or the user, at most `maxBytes` long.
Result readAbsolute(const QByteArray &path, qint64 maxBytes);

// A relative path beneath `folder`, never through a link and never out of it;
// the file itself as for readAbsolute.
Result readBeneath(const QByteArray &folder, const QByteArray &path, qint64 maxBytes);

} // namespace corvane::UserFileRead
