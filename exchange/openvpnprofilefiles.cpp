#include "exchange/openvpnprofilefiles.h"

#include "configs/openvpnlinereading.h"
#include "configs/userfileread.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringList>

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

    // The content of the file `path`, listed with its resolved path; nothing
    // when it cannot be read (then m_unreadable or m_error says why).
    std::optional<QByteArray> read(const QString &directive, const QString &path)
    {
        using corvane::UserFileRead::Failure;
        const bool absolute = path.startsWith(QLatin1Char('/'));
        if (!absolute && m_folder.isEmpty()) {
            m_error = tr("The profile names the file %1 by a relative path: open the profile "
                         "from its folder")
                              .arg(path);
            return std::nullopt;
        }
        const auto readAs = [&](bool latin1) {
            const QByteArray name = nameBytes(path, latin1);
            return absolute ? corvane::UserFileRead::readAbsolute(name, kMaxFileBytes)
                            : corvane::UserFileRead::readBeneath(QFile::encodeName(m_folder), name,
                                                                 kMaxFileBytes);
        };
        corvane::UserFileRead::Result result = readAs(false);
        if (result.failure == Failure::Unreadable && hasLatin1Form(path))
            result = readAs(true);
        switch (result.failure) {
        case Failure::None:
            // Every file read is shown before the import is confirmed, by
            // the path that was read.
            m_read.append({ directive, result.resolvedPath });
            m_lastResolved = result.resolvedPath;
            return result.bytes;
        case Failure::Unreadable:
        case Failure::TooLarge:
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
            m_error = absolute ? tr("The file %1 that the profile names is reached through the "
                                    "symbolic link %2, which another account could have made "
                                    "or changed")
                                         .arg(path, result.resolvedPath)
                               : tr("The file %1 that the profile names is reached through a "
                                    "symbolic link")
                                         .arg(path);
            break;
        case Failure::OtherOwner:
            m_error = tr("The file %1 that the profile names belongs to another account").arg(path);
            break;
        case Failure::NotRegular:
            m_error = tr("The file %1 that the profile names is not a regular file").arg(path);
            break;
        }
        return std::nullopt;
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
            if (!read(name, args.first()))
                return false;
            appendDirective(out, name, { m_lastResolved });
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
    QList<NamedFile> m_read;
    QString m_lastResolved;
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
    return { out, QString(), inliner.m_read, sourceLines };
}

} // namespace openVpnProfileFiles
