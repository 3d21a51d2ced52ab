#include "logscontroller.h"

#include "core/logger.h"
#include "ziparchivewriter.h"

#include <QFile>
#include <QFileInfo>

#include <limits>
#include <utility>

namespace {

bool isUtf8Continuation(char byte)
{
    const auto value = static_cast<unsigned char>(byte);
    return value >= 0x80 && value <= 0xBF;
}

// The window was read one byte early, so a line that starts exactly at the
// budget's edge is recognised by the line feed just before it.
QByteArray cutAtLineStart(const QByteArray &window)
{
    const qsizetype lineFeed = window.indexOf('\n');
    if (lineFeed >= 0)
        return window.mid(lineFeed + 1);
    // No line in reach: at least never hand out half a character.
    for (qsizetype i = 1; i < window.size(); ++i) {
        if (!isUtf8Continuation(window.at(i)))
            return window.mid(i);
    }
    return {};
}

} // namespace

QStringList LogsController::files(Stream stream)
{
    switch (stream) {
    case App:
        return { Logger::userLogsFilePath() };
    case Tunnel:
        return { Logger::serviceLogsFilePath() };
    }
    return {};
}

void LogsController::clear(Stream stream)
{
    switch (stream) {
    case App:
        Logger::clearLogs(false);
        break;
    case Tunnel:
        Logger::clearServiceLogs();
        break;
    }
}

qint64 LogsController::fileSize(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    return file.size();
}

qint64 LogsController::size(Stream stream)
{
    qint64 total = 0;
    for (const QString &path : files(stream))
        total += fileSize(path);
    return total;
}

QByteArray LogsController::tailOfFiles(const QStringList &files, qint64 maxBytes, qint64 *endPos)
{
    if (endPos)
        *endPos = 0;
    if (maxBytes < 1 || files.isEmpty())
        return {};

    QList<QPair<QString, QByteArray>> parts; // oldest first
    qint64 budget = maxBytes;
    for (qsizetype i = files.size() - 1; i >= 0 && budget > 0; --i) {
        QFile file(files.at(i));
        if (!file.open(QIODevice::ReadOnly))
            continue;

        // Read no more than measured: the logger may be appending meanwhile,
        // and whatever it adds is picked up from endPos by the next read.
        const qint64 size = file.size();
        QByteArray part;
        if (size <= budget) {
            part = file.read(size);
            budget -= size;
        } else {
            if (file.seek(size - budget - 1))
                part = cutAtLineStart(file.read(budget + 1));
            budget = 0;
        }

        if (endPos && i == files.size() - 1)
            *endPos = file.pos();
        if (!part.isEmpty())
            parts.prepend({ QFileInfo(file.fileName()).fileName(), part });
    }

    if (parts.isEmpty())
        return {};
    if (parts.size() == 1)
        return parts.constFirst().second;

    QByteArray result;
    for (const auto &[name, part] : std::as_const(parts)) {
        result += "----- " + name.toUtf8() + " -----\n";
        result += part;
        if (!part.endsWith('\n'))
            result += '\n';
    }
    return result;
}

QByteArray LogsController::read(Stream stream, qint64 maxBytes, qint64 *endPos)
{
    return tailOfFiles(files(stream), maxBytes, endPos);
}

QString LogsController::readTail(Stream stream, qint64 *endPos, qint64 maxBytes)
{
    return QString::fromUtf8(read(stream, maxBytes, endPos));
}

QByteArray LogsController::readAll(Stream stream)
{
    return read(stream, std::numeric_limits<qint64>::max(), nullptr);
}

namespace {

QByteArray zip(const QList<ZipArchiveWriter::Entry> &entries)
{
    QByteArray archive;
    // The writer has logged why; an empty result is never an archive.
    (void)ZipArchiveWriter::toBytes(entries, &archive);
    return archive;
}

} // namespace

QByteArray LogsController::zipFiles(const QList<QPair<QString, QByteArray>> &entries)
{
    QList<ZipArchiveWriter::Entry> zipEntries;
    zipEntries.reserve(entries.size());
    for (const auto &[name, data] : entries)
        zipEntries.append({ name, data, QDateTime() });
    return zip(zipEntries);
}

QByteArray LogsController::zipAll()
{
    // As zipFiles, with each entry dated like its file (read after the
    // content, so the date is never older than what was read).
    const auto entry = [](const QString &name, Stream stream) {
        ZipArchiveWriter::Entry result{ name, readAll(stream), QDateTime() };
        result.modified = QFileInfo(files(stream).constLast()).lastModified();
        return result;
    };
    return zip(
            { entry(QStringLiteral("app.log"), App), entry(QStringLiteral("tunnel.log"), Tunnel) });
}
