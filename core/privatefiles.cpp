/*
 * Creates folders and files only their owner can use, setting modes explicitly because the umask
 * may clear bits from those given at creation.
 */
#include "core/privatefiles.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace PrivateFiles {

bool makePrivatePath(const QString &folder)
{
    const QStringList parts =
            QDir::cleanPath(QDir(folder).absolutePath()).split(u'/', Qt::SkipEmptyParts);
    QString path;
    for (const QString &part : parts) {
        path += u'/' + part;
        const QByteArray native = QFile::encodeName(path);
        struct stat st;
        // stat follows symbolic links, so a link to a folder counts as a folder.
        if (::stat(native.constData(), &st) == 0) {
            if (!S_ISDIR(st.st_mode))
                return false;
            continue;
        }
        if (::mkdir(native.constData(), 0700) == 0)
            ::chmod(native.constData(), 0700);
        else if (errno != EEXIST)
            return false;
    }
    return true;
}

bool makePrivateFolder(const QString &folder)
{
    return makePrivatePath(folder) && ::chmod(QFile::encodeName(folder).constData(), 0700) == 0;
}

bool makePrivateFile(const QString &path)
{
    // Without O_TRUNC an existing file keeps its content.
    const int fd = ::open(QFile::encodeName(path).constData(),
                          O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0)
        return false;
    struct stat st;
    // Type and mode are read and changed through the open descriptor, so they concern the very
    // file opened, even if the path is replaced meanwhile.
    const bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) &&
            ((st.st_mode & 07777) == 0600 || ::fchmod(fd, 0600) == 0);
    ::close(fd);
    return ok;
}

} // namespace PrivateFiles
