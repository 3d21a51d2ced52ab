#include "exchange/openvpnprofilefiles.h"

#include "configs/openvpnlinereading.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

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
        QStringLiteral("tls-auth"),
        QStringLiteral("tls-crypt"),
        QStringLiteral("tls-crypt-v2"),
        QStringLiteral("auth-user-pass"),
        QStringLiteral("http-proxy-user-pass"),
    };
    return names.contains(name);
}

class Inliner
{
public:
    explicit Inliner(const QString &folder) : m_folder(folder) { }

    // The inline block `blockName` holding the file `path`; false with m_error.
    bool block(const QString &blockName, const QString &path, QString &out)
    {
        if (m_folder.isEmpty()) {
            m_error = tr("The profile names the file %1 by a relative path: open the profile "
                         "from its folder")
                              .arg(path);
            return false;
        }
        // Only files in the profile's own folder (or below it): a shared
        // profile must not copy other files of the user into itself.
        const QString folder = QDir(m_folder).canonicalPath();
        const QFileInfo info(QDir(m_folder).filePath(path));
        const QString full = info.canonicalFilePath();
        if (!full.isEmpty() && !folder.isEmpty() && !full.startsWith(folder + QLatin1Char('/'))) {
            m_error = tr("The file %1 that the profile names lies outside the profile's folder")
                              .arg(path);
            return false;
        }
        QFile file(full);
        QByteArray bytes;
        if (!full.isEmpty() && info.isFile() && info.size() <= kMaxFileBytes &&
            file.open(QIODevice::ReadOnly))
            bytes = file.read(kMaxFileBytes + 1);
        if (!file.isOpen() || bytes.size() > kMaxFileBytes) {
            m_error = tr("The file %1 that the profile names cannot be read").arg(path);
            return false;
        }
        // Its text goes between tags: a NUL or the block's own end tag would
        // end the block early and make the rest lines of the profile.
        QString text = QString::fromUtf8(bytes);
        const QString endTag = QStringLiteral("</") + blockName;
        bool fits = !bytes.contains('\0');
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
        out += QLatin1Char('<') + blockName + QStringLiteral(">\n") + text + QStringLiteral("</") +
                blockName + QStringLiteral(">\n");
        return true;
    }

    // The lines that replace one directive line; false with m_error.
    bool directive(QString name, const QStringList &args, QString &out)
    {
        if (name.startsWith(QLatin1String("--")))
            name.remove(0, 2);
        // Absolute paths stay for the rewrite before a connection, which reads
        // them then and checks what they hold.
        const auto relative = [](const QString &path) {
            return !path.isEmpty() && !path.startsWith(QLatin1Char('/')) &&
                    path != QLatin1String("[inline]");
        };
        if (namesFileFirst(name) && !args.isEmpty() && relative(args.first())) {
            if (name == QLatin1String("tls-auth") && args.size() > 1)
                appendDirective(out, u"key-direction", { args.at(1) });
            return block(name, args.first(), out);
        }
        if (name == QLatin1String("http-proxy") && args.size() > 2) {
            const QString &auth = args.at(2);
            // Asked for when connecting, or given inline already.
            if (!relative(auth) || auth == QLatin1String("auto") ||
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
            if (!block(QStringLiteral("http-proxy-user-pass"), auth, credentials))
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
    while (reader.next(line, bytes)) {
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
        // refuses them with its reason before a connection.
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
            return { QString(), inliner.m_error };
        keep(line);
    }
    return { out, QString() };
}

} // namespace openVpnProfileFiles
