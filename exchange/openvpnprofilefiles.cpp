#include "exchange/openvpnprofilefiles.h"

#include "configs/openvpnlinereading.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStringList>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <optional>

namespace openVpnProfileFiles {

namespace {

using openVpnLineReading::appendDirective;
using openVpnLineReading::LineReader;
using openVpnLineReading::trimmedBlanks;

// A key or a credentials file is small; anything larger is not one.
constexpr qint64 kMaxFileBytes = 1024 * 1024;

QString tr(const char *text)
{
    return QCoreApplication::translate("openVpnProfileFiles", text);
}

// The directives whose first argument names a file OpenVPN can take inline.
bool namesFileFirst(const QString &name)
{
    static const QStringList names{
        QStringLiteral("ca"),
        QStringLiteral("cert"),
        QStringLiteral("extra-certs"),
        QStringLiteral("key"),
        QStringLiteral("pkcs12"),
        QStringLiteral("tls-auth"),
        QStringLiteral("tls-crypt"),
        QStringLiteral("tls-crypt-v2"),
        QStringLiteral("auth-user-pass"),
        QStringLiteral("http-proxy-user-pass"),
    };
    return names.contains(name);
}

class Descriptor
{
public:
    explicit Descriptor(int fd = -1) : m_fd(fd) { }
    ~Descriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;
    Descriptor &operator=(Descriptor &&other) noexcept
    {
        std::swap(m_fd, other.m_fd);
        return *this;
    }
    int get() const { return m_fd; }

private:
    int m_fd;
};

enum class Failure { None, Unreadable, Outside, Link };

// The content of the regular file open at `fd`, at most kMaxFileBytes.
std::optional<QByteArray> readRegular(int fd, Failure &failure)
{
    struct stat st = {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size > kMaxFileBytes) {
        failure = Failure::Unreadable;
        return std::nullopt;
    }
    QByteArray bytes;
    char buffer[16384];
    while (bytes.size() <= kMaxFileBytes) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            failure = Failure::Unreadable;
            return std::nullopt;
        }
        if (n == 0) {
            failure = Failure::None;
            return bytes;
        }
        bytes.append(buffer, n);
    }
    failure = Failure::Unreadable;
    return std::nullopt;
}

// Why opening `name` under `dir` failed: a symbolic link, or anything else.
Failure failureAt(int dir, const QByteArray &name)
{
    struct stat st = {};
    if (::fstatat(dir, name.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(st.st_mode))
        return Failure::Link;
    return Failure::Unreadable;
}

// A name of the profile as bytes of the file system: UTF-8, or Latin-1 for a
// profile written in Latin-1 (read as such when it is no UTF-8).
QByteArray nameBytes(const QString &name, bool latin1)
{
    return latin1 ? name.toLatin1() : QFile::encodeName(name);
}

// Whether the name reads differently in Latin-1, where every character fits.
bool hasLatin1Form(const QString &name)
{
    bool beyondAscii = false;
    for (const QChar c : name) {
        if (c.unicode() > 0xff)
            return false;
        beyondAscii = beyondAscii || c.unicode() > 0x7f;
    }
    return beyondAscii;
}

// The file at `path` under `folder`, opened one component at a time and never
// through a symbolic link: what was checked is what is read.
std::optional<QByteArray> readBeneath(const QString &folder, const QString &path, Failure &failure,
                                      bool latin1)
{
    failure = Failure::Unreadable;
    Descriptor dir(
            ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.get() < 0)
        return std::nullopt;
    QStringList parts = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    parts.removeAll(QStringLiteral("."));
    if (parts.contains(QStringLiteral(".."))) {
        failure = Failure::Outside;
        return std::nullopt;
    }
    if (parts.isEmpty())
        return std::nullopt;
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const QByteArray name = nameBytes(parts.at(i), latin1);
        const bool last = i == parts.size() - 1;
        const int flags =
                O_RDONLY | O_NOFOLLOW | O_CLOEXEC | (last ? O_NONBLOCK | O_NOCTTY : O_DIRECTORY);
        Descriptor next(::openat(dir.get(), name.constData(), flags));
        if (next.get() < 0) {
            failure = failureAt(dir.get(), name);
            return std::nullopt;
        }
        dir = std::move(next);
    }
    return readRegular(dir.get(), failure);
}

std::optional<QByteArray> readAbsolute(const QString &path, Failure &failure, bool latin1)
{
    failure = Failure::Unreadable;
    Descriptor fd(::open(nameBytes(path, latin1).constData(),
                         O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    if (fd.get() < 0)
        return std::nullopt;
    return readRegular(fd.get(), failure);
}

// Base64 in lines of 64 characters, as OpenVPN takes a PKCS#12 bundle inline.
QString base64Lines(const QByteArray &bytes)
{
    const QByteArray encoded = bytes.toBase64();
    QString text;
    for (qsizetype at = 0; at < encoded.size(); at += 64)
        text += QString::fromLatin1(encoded.mid(at, 64)) + QLatin1Char('\n');
    return text;
}

class Inliner
{
public:
    explicit Inliner(const QString &folder) : m_folder(folder) { }

    // The content of the file `path`; nothing when it cannot be read (then
    // m_unreadable or m_error says why).
    std::optional<QByteArray> read(const QString &directive, const QString &path)
    {
        Failure failure = Failure::None;
        std::optional<QByteArray> bytes;
        const auto readAs = [&](bool latin1) {
            return path.startsWith(QLatin1Char('/')) ? readAbsolute(path, failure, latin1)
                                                     : readBeneath(m_folder, path, failure, latin1);
        };
        if (path.startsWith(QLatin1Char('/'))) {
            m_outside.append({ directive, path });
            bytes = readAs(false);
        } else if (m_folder.isEmpty()) {
            m_error = tr("The profile names the file %1 by a relative path: open the profile "
                         "from its folder")
                              .arg(path);
            return std::nullopt;
        } else {
            bytes = readAs(false);
        }
        if (!bytes && failure == Failure::Unreadable && hasLatin1Form(path))
            bytes = readAs(true);
        switch (failure) {
        case Failure::None:
            break;
        case Failure::Unreadable:
            if (!m_unreadable.contains(path))
                m_unreadable << path;
            break;
        // Only files in the profile's own folder (or below it): a shared
        // profile must not copy other files of the user into itself.
        case Failure::Outside:
            m_error = tr("The file %1 that the profile names lies outside the profile's folder")
                              .arg(path);
            break;
        case Failure::Link:
            m_error = tr("The file %1 that the profile names is reached through a symbolic "
                         "link")
                              .arg(path);
            break;
        }
        return bytes;
    }

    // The inline block `blockName` holding the file `path`; false when it
    // cannot be read or is no key.
    bool block(const QString &directive, const QString &blockName, const QString &path,
               QString &out)
    {
        const std::optional<QByteArray> bytes = read(directive, path);
        if (!bytes)
            return false;
        QString text;
        if (blockName == QLatin1String("pkcs12")) {
            text = base64Lines(*bytes);
        } else {
            // Its text goes between tags: a NUL or the block's own end tag
            // would end the block early and make the rest lines of the profile.
            text = QString::fromUtf8(*bytes);
            const QString endTag = QStringLiteral("</") + blockName;
            bool fits = !bytes->contains('\0');
            LineReader lines(text);
            QStringView line;
            qsizetype lineBytes = 0;
            while (fits && lines.next(line, lineBytes)) {
                qsizetype skip = 0;
                while (skip < line.size() && openVpnLineReading::isSeparator(line.at(skip)))
                    ++skip;
                fits = !line.mid(skip).startsWith(endTag);
            }
            if (!fits) {
                m_error = tr("The file %1 that the profile names is no key or credentials file")
                                  .arg(path);
                return false;
            }
            if (!text.isEmpty() && !text.endsWith(QLatin1Char('\n')))
                text += QLatin1Char('\n');
        }
        out += QLatin1Char('<') + blockName + QStringLiteral(">\n") + text + QStringLiteral("</") +
                blockName + QStringLiteral(">\n");
        return true;
    }

    // The lines that replace one directive line; false when the line stays
    // as it is or on a refusal (m_error set).
    bool directive(QString name, const QStringList &args, QString &out)
    {
        if (name.startsWith(QLatin1String("--")))
            name.remove(0, 2);
        const auto isFile = [](const QString &path) {
            return !path.isEmpty() && path != QLatin1String("[inline]");
        };
        if (namesFileFirst(name) && !args.isEmpty() && isFile(args.first())) {
            if (name == QLatin1String("tls-auth") && args.size() > 1)
                appendDirective(out, u"key-direction", { args.at(1) });
            return block(name, name, args.first(), out);
        }
        // A revocation list stays a file, read at every connection: named
        // by its absolute path, and checked for now.
        if (name == QLatin1String("crl-verify") && args.size() == 1 && isFile(args.first())) {
            QString path = args.first();
            if (!path.startsWith(QLatin1Char('/'))) {
                if (!read(name, path))
                    return false;
                path = QDir::cleanPath(QDir(m_folder).absoluteFilePath(path));
                m_outside.append({ name, path });
            } else if (!read(name, path)) {
                return false;
            }
            appendDirective(out, name, { path });
            return true;
        }
        if (name == QLatin1String("http-proxy") && args.size() > 2) {
            const QString &auth = args.at(2);
            // Asked for when connecting, or given inline already.
            if (!isFile(auth) || auth == QLatin1String("auto") ||
                auth == QLatin1String("auto-nct") || auth == QLatin1String("stdin"))
                return false;
            // OpenVPN takes inline proxy credentials only outside connection blocks.
            if (m_inConnection) {
                m_error = tr("The profile gives the proxy credentials file %1 inside a "
                             "<connection> block, where OpenVPN cannot take them inline")
                                  .arg(auth);
                return false;
            }
            QString credentials;
            if (!block(name, QStringLiteral("http-proxy-user-pass"), auth, credentials))
                return false;
            QStringList written = args;
            written[2] = QString();
            if (written.size() == 3)
                written << QStringLiteral("basic");
            appendDirective(out, name, written);
            out += credentials;
            return true;
        }
        return false;
    }

    QString m_error;
    QStringList m_unreadable;
    QList<NamedFile> m_outside;
    bool m_inConnection = false;

private:
    QString m_folder;
};

} // namespace

InlinedProfile inlineFiles(const QString &profile, const QString &folder)
{
    Inliner inliner(folder);
    QString out;
    out.reserve(profile.size());
    LineReader reader(profile);
    QStringView line;
    qsizetype bytes = 0;
    QString openBlockEnd; // the end tag of the inline block being copied
    const auto keep = [&out](QStringView text) {
        out += text;
        out += QLatin1Char('\n');
    };
    // Each line written is counted to the line read before it was written.
    QList<int> sourceLines;
    qsizetype counted = 0;
    int lastRead = 0;
    const auto count = [&]() {
        for (; counted < out.size(); ++counted)
            if (out.at(counted) == QLatin1Char('\n'))
                sourceLines << lastRead;
    };
    while (reader.next(line, bytes)) {
        count();
        lastRead = reader.number();
        const QStringView trimmed = trimmedBlanks(line);
        if (!openBlockEnd.isEmpty()) {
            if (trimmed.startsWith(openBlockEnd))
                openBlockEnd.clear();
            keep(line);
            continue;
        }
        if (trimmed.startsWith(QLatin1Char('<'))) {
            const qsizetype close = trimmed.indexOf(QLatin1Char('>'));
            const QStringView name = close > 1 ? trimmed.mid(1, close - 1) : QStringView();
            if (name == QLatin1String("connection"))
                inliner.m_inConnection = true;
            else if (name == QLatin1String("/connection"))
                inliner.m_inConnection = false;
            else if (!name.isEmpty() && !name.startsWith(QLatin1Char('/')))
                openBlockEnd = QStringLiteral("</") + name.toString() + QLatin1Char('>');
            keep(line);
            continue;
        }
        bool firstQuoted = false;
        QString reason;
        const std::optional<QStringList> words =
                openVpnLineReading::words(trimmed, firstQuoted, reason);
        // Lines we cannot read as a directive stay for the rewrite, which
        // refuses them with its reason.
        if (!words || words->isEmpty() || firstQuoted) {
            keep(line);
            continue;
        }
        QString replaced;
        if (inliner.directive(words->first(), words->mid(1), replaced)) {
            out += replaced;
            continue;
        }
        if (!inliner.m_error.isEmpty())
            return { QString(), inliner.m_error, {}, {} };
        keep(line);
    }
    // Every file that cannot be read, in one message.
    if (inliner.m_unreadable.size() == 1)
        return { QString(),
                 tr("The file %1 that the profile names cannot be read")
                         .arg(inliner.m_unreadable.first()),
                 {},
                 {} };
    if (!inliner.m_unreadable.isEmpty())
        return { QString(),
                 tr("The files that the profile names cannot be read: %1")
                         .arg(inliner.m_unreadable.join(QStringLiteral(", "))),
                 {},
                 {} };
    count();
    return { out, QString(), inliner.m_outside, sourceLines };
}

} // namespace openVpnProfileFiles
