/*
 * Reads a whole file up to a byte limit, refusing symbolic links found where other accounts could
 * have placed them. readAbsolute walks the path one component at a time, holding a descriptor for
 * each folder and resolving links itself; readBeneath starts from a given folder and follows no
 * link below it. Both end in readLast, which checks and reads the file through a single
 * descriptor. Each lookup is relative to an open folder, so renaming a folder already passed does
 * not redirect the walk. Exits that set no failure leave the value Result starts with.
 */
#include "configs/userfileread.h"

#include <QFile>
#include <QList>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <vector>

namespace corvane::UserFileRead {

namespace {

// As the kernel allows on one path.
constexpr int kMaxLinks = 40;

// Owns one file descriptor and closes it on destruction; -1 means none. It moves but does not
// copy, since two owners would close the same number twice.
class Descriptor
{
public:
    explicit Descriptor(int fd = -1) : m_fd(fd) { }
    ~Descriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Descriptor(Descriptor &&other) noexcept : m_fd(std::exchange(other.m_fd, -1)) { }
    Descriptor &operator=(Descriptor &&other) noexcept
    {
        std::swap(m_fd, other.m_fd);
        return *this;
    }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;
    int get() const { return m_fd; }

private:
    int m_fd;
};

bool ownOrRoots(const struct stat &st)
{
    return st.st_uid == 0 || st.st_uid == ::geteuid();
}

// Nobody but root and the user can add, remove or rename entries in it.
bool closedFolder(const struct stat &st)
{
    // Mode 0755 has no bit of 022 and passes; 0775 leaves 020 and fails, and a sticky 1777 fails
    // too.
    return ownOrRoots(st) && (st.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

QList<QByteArray> components(const QByteArray &path)
{
    QList<QByteArray> parts;
    for (const QByteArray &part : path.split('/')) {
        // Drops the empty parts that doubled, leading or trailing slashes give, so "/a//./b/"
        // yields a and b; ".." stays for the callers to handle.
        if (!part.isEmpty() && part != ".")
            parts << part;
    }
    return parts;
}

QString joined(const QList<QByteArray> &names)
{
    return QFile::decodeName(QByteArray("/") + names.join('/'));
}

// Reads the last component `name` under `dir`: a regular file of root or the
// user, checked and read through one descriptor. A FIFO or a device neither
// blocks the open nor is read.
void readLast(int dir, const QByteArray &name, qint64 maxBytes, Result &result)
{
    Descriptor fd(::openat(dir, name.constData(),
                           O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    if (fd.get() < 0) {
        result.failure = errno == ELOOP ? Failure::Link : Failure::Unreadable;
        return;
    }
    struct stat st = {};
    if (::fstat(fd.get(), &st) != 0) {
        result.failure = Failure::Unreadable;
        return;
    }
    if (!S_ISREG(st.st_mode)) {
        result.failure = Failure::NotRegular;
        return;
    }
    if (!ownOrRoots(st)) {
        result.failure = Failure::OtherOwner;
        return;
    }
    if (st.st_size > maxBytes) {
        result.failure = Failure::TooLarge;
        return;
    }
    QByteArray bytes;
    char buffer[16384];
    for (;;) {
        const ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            result.failure = Failure::Unreadable;
            return;
        }
        if (n == 0)
            break;
        bytes.append(buffer, n);
        // It grew after fstat.
        if (bytes.size() > maxBytes) {
            result.failure = Failure::TooLarge;
            return;
        }
    }
    // Set only after end of file, so a failed read hands back no partial bytes.
    result.bytes = bytes;
    result.failure = Failure::None;
}

Descriptor openFolder(int dir, const char *name, struct stat &st)
{
    // O_PATH gives a handle for lookups and fstat without needing read permission on the folder.
    // st then describes the folder actually opened, not one seen earlier under that name.
    Descriptor fd(::openat(dir, name, O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (fd.get() >= 0 && ::fstat(fd.get(), &st) != 0)
        return Descriptor();
    return fd;
}

} // namespace

Result readAbsolute(const QByteArray &path, qint64 maxBytes)
{
    Result result;
    if (!path.startsWith('/'))
        return result;
    QList<QByteArray> pending = components(path);
    if (pending.isEmpty()) {
        result.failure = Failure::NotRegular;
        return result;
    }
    struct stat st = {};
    std::vector<Descriptor> folders;
    folders.push_back(openFolder(AT_FDCWD, "/", st));
    if (folders.back().get() < 0)
        return result;
    // Whether every folder passed so far is closed to other accounts: only
    // then may a link found in it be believed.
    bool closedWay = closedFolder(st);
    QList<QByteArray> names; // the resolved folders below "/"
    int links = 0;
    while (!pending.isEmpty()) {
        const QByteArray name = pending.takeFirst();
        // Leaves the folder reached after links were resolved, and does nothing at "/", as the
        // kernel does. names and folders shrink together; folders keeps one extra element for "/".
        if (name == "..") {
            if (folders.size() > 1) {
                folders.pop_back();
                names.removeLast();
            }
            continue;
        }
        const int dir = folders.back().get();
        if (::fstatat(dir, name.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
            result.resolvedPath = joined(names + QList<QByteArray>{ name });
            return result;
        }
        if (S_ISLNK(st.st_mode)) {
            result.resolvedPath = joined(names + QList<QByteArray>{ name });
            if (!closedWay || !ownOrRoots(st)) {
                result.failure = Failure::Link;
                return result;
            }
            // The 40th link is still followed and the 41st ends the walk, which also stops link
            // loops.
            if (++links > kMaxLinks)
                return result;
            QByteArray target(4096, '\0');
            const ssize_t n = ::readlinkat(dir, name.constData(), target.data(), target.size());
            // readlinkat cuts a long target without an error, so a full buffer counts as failure;
            // the longest accepted target is 4095 bytes.
            if (n <= 0 || n >= target.size())
                return result;
            target.truncate(n);
            if (target.startsWith('/')) {
                // An absolute target restarts at "/"; shrinking the vector closes the deeper
                // folders.
                folders.resize(1);
                names.clear();
            }
            // With l pointing to "b/c", the path /a/l/f leaves b, c, f pending, walked from /a.
            pending = components(target) + pending;
            if (pending.isEmpty()) {
                result.failure = Failure::NotRegular;
                return result;
            }
            continue;
        }
        if (pending.isEmpty()) {
            result.resolvedPath = joined(names + QList<QByteArray>{ name });
            readLast(dir, name, maxBytes, result);
            return result;
        }
        Descriptor next = openFolder(dir, name.constData(), st);
        if (next.get() < 0) {
            result.resolvedPath = joined(names + QList<QByteArray>{ name });
            result.failure = errno == ELOOP ? Failure::Link : Failure::Unreadable;
            return result;
        }
        // Once false it stays false, even after ".." leads back out of the folder that others can
        // change.
        closedWay = closedWay && closedFolder(st);
        folders.push_back(std::move(next));
        names << name;
    }
    // Reached when the path ends in "..", which names a folder.
    result.failure = Failure::NotRegular;
    return result;
}

Result readBeneath(const QByteArray &folder, const QByteArray &path, qint64 maxBytes)
{
    Result result;
    const QList<QByteArray> parts = components(path);
    // Decided on the text before anything is opened: even "a/../b", which would stay inside, is
    // refused.
    if (parts.contains(QByteArray(".."))) {
        result.failure = Failure::Outside;
        return result;
    }
    if (parts.isEmpty() || path.startsWith('/'))
        return result;
    result.resolvedPath =
            QFile::decodeName(folder) + QLatin1Char('/') + QFile::decodeName(parts.join('/'));
    struct stat st = {};
    // Without O_NOFOLLOW the base folder itself may be a link, unlike the folders below it.
    Descriptor dir(::open(folder.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (dir.get() < 0)
        return result;
    for (qsizetype i = 0; i + 1 < parts.size(); ++i) {
        Descriptor next = openFolder(dir.get(), parts.at(i).constData(), st);
        if (next.get() < 0) {
            // Opening a link with O_DIRECTORY and O_NOFOLLOW can give ENOTDIR, so both codes are
            // first taken as a link and then checked.
            result.failure =
                    errno == ELOOP || errno == ENOTDIR ? Failure::Link : Failure::Unreadable;
            // Only a link is worth its own message; ENOTDIR for a plain file
            // on the way is just unreadable.
            if (result.failure == Failure::Link &&
                (::fstatat(dir.get(), parts.at(i).constData(), &st, AT_SYMLINK_NOFOLLOW) != 0 ||
                 !S_ISLNK(st.st_mode)))
                result.failure = Failure::Unreadable;
            return result;
        }
        dir = std::move(next);
    }
    readLast(dir.get(), parts.last(), maxBytes, result);
    return result;
}

} // namespace corvane::UserFileRead
