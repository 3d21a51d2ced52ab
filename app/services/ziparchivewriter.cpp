#include "ziparchivewriter.h"

#include "core/logger.h"

#include <QSaveFile>
#include <QScopeGuard>
#include <QThreadPool>
#include <QtEndian>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstring>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include <zlib.h>

using corvane::ErrorCode;
using namespace corvane::error_code_ns;

namespace {

Logger zipArchiveWriterLogger(QStringLiteral("ZipArchiveWriter"));

// A piece is deflated on its own; 4 MiB keeps the cost of starting a stream
// and priming its window below one percent while two 50 MB logs still give
// two dozen pieces to share among the cores.
constexpr qsizetype pieceSize = qsizetype(4) << 20;
// Each piece after the first is primed with the 32 KiB before it, so it may
// refer back across the cut exactly as one long stream would.
constexpr qsizetype windowSize = qsizetype(1) << MAX_WBITS;

// 0xFFFFFFFF and 0xFFFF in the classic fields tell a reader to look for zip64
// records, so the largest plain values are one less.
constexpr quint64 formatMaxField = 0xFFFFFFFEu;
constexpr int formatMaxEntries = 0xFFFE;
constexpr qsizetype maxNameBytes = 0xFFFF;

std::atomic<quint64> maxField{ formatMaxField };
std::atomic<int> maxEntries{ formatMaxEntries };

constexpr quint32 localHeaderSignature = 0x04034b50;
constexpr quint32 centralHeaderSignature = 0x02014b50;
constexpr quint32 endOfCentralSignature = 0x06054b50;
constexpr qsizetype localHeaderSize = 30;
constexpr qsizetype centralHeaderSize = 46;
constexpr qsizetype endOfCentralSize = 22;
constexpr quint16 versionNeeded = 20; // deflate
constexpr quint16 versionMadeBy = (3 << 8) | 20; // Unix, so the mode below is read
constexpr quint16 utf8NameFlag = 1 << 11;
constexpr quint16 methodDeflate = 8;
constexpr quint32 regularFileMode = 0100644;

struct Piece
{
    const char *data = nullptr;
    qsizetype length = 0;
    qsizetype primer = 0; // bytes before data that prime the window
    bool last = false; // ends the entry's stream
    QByteArray deflated;
    quint32 crc = 0;
    bool ok = false;
};

void deflatePiece(Piece &piece)
{
    const auto *input = reinterpret_cast<const Bytef *>(piece.data);
    piece.crc = quint32(crc32_z(0, input, size_t(piece.length)));

    z_stream stream{};
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8,
                     Z_DEFAULT_STRATEGY) != Z_OK)
        return;
    const auto end = qScopeGuard([&stream] { deflateEnd(&stream); });
    if (piece.primer > 0 &&
        deflateSetDictionary(&stream, input - piece.primer, uInt(piece.primer)) != Z_OK)
        return;

    // The bound is for a finished stream; a piece that is not last ends with a
    // sync flush's empty stored block instead, a few bytes more. Pages never
    // written are never touched, so the generous size costs no memory.
    QByteArray out(qsizetype(deflateBound(&stream, uLong(piece.length))) + 64, Qt::Uninitialized);
    stream.next_in = const_cast<Bytef *>(input);
    stream.avail_in = uInt(piece.length);
    const int flush = piece.last ? Z_FINISH : Z_SYNC_FLUSH;
    qsizetype produced = 0;
    for (;;) {
        stream.next_out = reinterpret_cast<Bytef *>(out.data()) + produced;
        stream.avail_out = uInt(out.size() - produced);
        const int rc = deflate(&stream, flush);
        produced = out.size() - stream.avail_out;
        if (rc == Z_STREAM_END || (rc == Z_OK && !piece.last && stream.avail_out > 0))
            break;
        if (rc != Z_OK && rc != Z_BUF_ERROR)
            return;
        out.resize(out.size() * 2);
    }
    out.resize(produced);
    out.squeeze();
    piece.deflated = std::move(out);
    piece.ok = true;
}

// Shared with the pool's helpers: a helper that starts only after the caller
// has finished finds no piece left and touches nothing else.
struct Work
{
    std::vector<Piece> pieces;
    std::atomic<size_t> next{ 0 };
    std::mutex mutex;
    std::condition_variable allDone;
    size_t finished = 0;

    void takePieces()
    {
        for (;;) {
            const size_t i = next.fetch_add(1);
            if (i >= pieces.size())
                return;
            deflatePiece(pieces[i]);
            const std::lock_guard lock(mutex);
            if (++finished == pieces.size())
                allDone.notify_all();
        }
    }
};

void deflateAll(const std::shared_ptr<Work> &work)
{
    QThreadPool *pool = QThreadPool::globalInstance();
    const qsizetype helpers =
            std::min<qsizetype>(qsizetype(work->pieces.size()) - 1, pool->maxThreadCount());
    for (qsizetype i = 0; i < helpers; ++i)
        pool->start([work] { work->takePieces(); });
    work->takePieces();
    std::unique_lock lock(work->mutex);
    work->allDone.wait(lock, [&work] { return work->finished == work->pieces.size(); });
}

void dosDateTime(const QDateTime &when, quint16 *date, quint16 *time)
{
    const QDateTime local = (when.isValid() ? when : QDateTime::currentDateTime()).toLocalTime();
    const QDate day = local.date();
    const QTime clock = local.time();
    // The format counts years from 1980 in seven bits: clamp to what it holds.
    if (day.year() < 1980) {
        *date = (1 << 5) | 1;
        *time = 0;
    } else if (day.year() > 2107) {
        *date = (127 << 9) | (12 << 5) | 31;
        *time = (23 << 11) | (59 << 5) | 29;
    } else {
        *date = quint16(((day.year() - 1980) << 9) | (day.month() << 5) | day.day());
        *time = quint16((clock.hour() << 11) | (clock.minute() << 5) | (clock.second() / 2));
    }
}

struct Planned
{
    QByteArray name;
    quint16 flags = 0;
    quint16 date = 0;
    quint16 time = 0;
    quint32 crc = 0;
    quint64 compressedSize = 0;
    quint64 size = 0;
    quint64 offset = 0;
    size_t firstPiece = 0;
    size_t pieceCount = 0;
};

struct Archive
{
    std::vector<Planned> entries;
    std::shared_ptr<Work> work = std::make_shared<Work>();
    quint64 centralOffset = 0;
    quint64 centralSize = 0;

    quint64 totalSize() const { return centralOffset + centralSize + endOfCentralSize; }
};

ErrorCode refuse(const QString &why)
{
    zipArchiveWriterLogger.warning() << "Zip archive refused:" << why;
    return InternalError;
}

bool isAscii(const QByteArray &bytes)
{
    return std::all_of(bytes.cbegin(), bytes.cend(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// Deflates every entry and lays the archive out, or says why it cannot be
// written in the classic format.
ErrorCode build(const QList<ZipArchiveWriter::Entry> &entries, Archive *archive)
{
    const quint64 fieldLimit = maxField.load();
    if (entries.size() > maxEntries.load())
        return refuse(QStringLiteral("%1 entries, at most %2 fit without zip64")
                              .arg(entries.size())
                              .arg(maxEntries.load()));

    for (const ZipArchiveWriter::Entry &entry : entries) {
        Planned planned;
        planned.name = entry.name.toUtf8();
        if (planned.name.isEmpty() || planned.name.size() > maxNameBytes)
            return refuse(QStringLiteral("an entry name of %1 bytes").arg(planned.name.size()));
        if (quint64(entry.data.size()) > fieldLimit)
            return refuse(QStringLiteral("\"%1\" holds %2 bytes, at most %3 fit without zip64")
                                  .arg(entry.name)
                                  .arg(entry.data.size())
                                  .arg(fieldLimit));
        planned.flags = isAscii(planned.name) ? 0 : utf8NameFlag;
        dosDateTime(entry.modified, &planned.date, &planned.time);
        planned.size = quint64(entry.data.size());

        // At least one piece, so an empty entry still gets its (empty) stream.
        planned.firstPiece = archive->work->pieces.size();
        qsizetype offset = 0;
        do {
            Piece piece;
            piece.data = entry.data.constData() + offset;
            piece.length = std::min(pieceSize, entry.data.size() - offset);
            piece.primer = std::min(windowSize, offset);
            offset += piece.length;
            piece.last = offset == entry.data.size();
            archive->work->pieces.push_back(std::move(piece));
        } while (offset < entry.data.size());
        planned.pieceCount = archive->work->pieces.size() - planned.firstPiece;
        archive->entries.push_back(std::move(planned));
    }

    deflateAll(archive->work);

    quint64 offset = 0;
    for (Planned &planned : archive->entries) {
        for (size_t i = 0; i < planned.pieceCount; ++i) {
            const Piece &piece = archive->work->pieces[planned.firstPiece + i];
            if (!piece.ok) {
                zipArchiveWriterLogger.error() << "Deflating a zip entry failed";
                return InternalError;
            }
            planned.crc = quint32(crc32_combine(planned.crc, piece.crc, z_off_t(piece.length)));
            planned.compressedSize += quint64(piece.deflated.size());
        }
        if (planned.compressedSize > fieldLimit || offset > fieldLimit)
            return refuse(QStringLiteral("\"%1\" would end at byte %2 of the archive, past what "
                                         "fits without zip64")
                                  .arg(QString::fromUtf8(planned.name))
                                  .arg(offset + localHeaderSize + planned.compressedSize));
        planned.offset = offset;
        offset += quint64(localHeaderSize + planned.name.size()) + planned.compressedSize;
    }
    archive->centralOffset = offset;
    for (const Planned &planned : archive->entries)
        archive->centralSize += quint64(centralHeaderSize + planned.name.size());
    if (archive->centralOffset > fieldLimit || archive->centralSize > fieldLimit)
        return refuse(QStringLiteral("the central directory would start at byte %1, past what "
                                     "fits without zip64")
                              .arg(archive->centralOffset));
    return NoError;
}

class HeaderBytes
{
public:
    void put16(quint16 value)
    {
        const quint16 le = qToLittleEndian(value);
        m_bytes.append(reinterpret_cast<const char *>(&le), sizeof(le));
    }
    void put32(quint32 value)
    {
        const quint32 le = qToLittleEndian(value);
        m_bytes.append(reinterpret_cast<const char *>(&le), sizeof(le));
    }
    void put(const QByteArray &bytes) { m_bytes.append(bytes); }
    const QByteArray &bytes() const { return m_bytes; }

private:
    QByteArray m_bytes;
};

using Sink = std::function<bool(const char *data, qsizetype length)>;

// Writes the archive in order, letting go of each deflated piece once written.
bool emitArchive(Archive &archive, const Sink &sink)
{
    for (const Planned &planned : archive.entries) {
        HeaderBytes local;
        local.put32(localHeaderSignature);
        local.put16(versionNeeded);
        local.put16(planned.flags);
        local.put16(methodDeflate);
        local.put16(planned.time);
        local.put16(planned.date);
        local.put32(planned.crc);
        local.put32(quint32(planned.compressedSize));
        local.put32(quint32(planned.size));
        local.put16(quint16(planned.name.size()));
        local.put16(0); // no extra field
        local.put(planned.name);
        if (!sink(local.bytes().constData(), local.bytes().size()))
            return false;
        for (size_t i = 0; i < planned.pieceCount; ++i) {
            QByteArray &deflated = archive.work->pieces[planned.firstPiece + i].deflated;
            if (!sink(deflated.constData(), deflated.size()))
                return false;
            deflated = QByteArray();
        }
    }

    HeaderBytes central;
    for (const Planned &planned : archive.entries) {
        central.put32(centralHeaderSignature);
        central.put16(versionMadeBy);
        central.put16(versionNeeded);
        central.put16(planned.flags);
        central.put16(methodDeflate);
        central.put16(planned.time);
        central.put16(planned.date);
        central.put32(planned.crc);
        central.put32(quint32(planned.compressedSize));
        central.put32(quint32(planned.size));
        central.put16(quint16(planned.name.size()));
        central.put16(0); // extra field
        central.put16(0); // comment
        central.put16(0); // disk number
        central.put16(0); // internal attributes
        central.put32(regularFileMode << 16);
        central.put32(quint32(planned.offset));
        central.put(planned.name);
    }
    central.put32(endOfCentralSignature);
    central.put16(0); // this disk
    central.put16(0); // disk of the central directory
    central.put16(quint16(archive.entries.size()));
    central.put16(quint16(archive.entries.size()));
    central.put32(quint32(archive.centralSize));
    central.put32(quint32(archive.centralOffset));
    central.put16(0); // comment
    return sink(central.bytes().constData(), central.bytes().size());
}

ErrorCode fromFileError(QFileDevice::FileError error)
{
    switch (error) {
    case QFileDevice::OpenError:
        return OpenError;
    case QFileDevice::PermissionsError:
        return PermissionsError;
    case QFileDevice::FatalError:
        return FatalError;
    case QFileDevice::AbortError:
        return AbortError;
    default: // a failed write or rename among them
        return UnspecifiedError;
    }
}

} // namespace

ErrorCode ZipArchiveWriter::toBytes(const QList<Entry> &entries, QByteArray *archive)
{
    archive->clear();
    Archive built;
    if (const ErrorCode error = build(entries, &built); error != NoError)
        return error;

    // One allocation of the exact size: no growth that would copy the archive.
    QByteArray bytes(qsizetype(built.totalSize()), Qt::Uninitialized);
    qsizetype position = 0;
    const bool written = emitArchive(built, [&](const char *data, qsizetype length) {
        std::memcpy(bytes.data() + position, data, size_t(length));
        position += length;
        return true;
    });
    Q_ASSERT(written && position == bytes.size());
    Q_UNUSED(written)
    *archive = std::move(bytes);
    return NoError;
}

ErrorCode ZipArchiveWriter::writeFile(const QString &path, const QList<Entry> &entries)
{
    // Not committed means discarded: the temporary file goes with the object.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        zipArchiveWriterLogger.warning()
                << "Cannot create the zip archive" << path << ":" << file.errorString();
        return fromFileError(file.error());
    }

    Archive built;
    if (const ErrorCode error = build(entries, &built); error != NoError) {
        file.cancelWriting();
        return error;
    }

    const bool written = emitArchive(built, [&file](const char *data, qsizetype length) {
        return file.write(data, length) == length;
    });
    if (!written || !file.commit()) {
        zipArchiveWriterLogger.warning()
                << "Writing the zip archive" << path << "failed:" << file.errorString();
        const ErrorCode error = fromFileError(file.error());
        file.cancelWriting();
        return error;
    }
    return NoError;
}

void ZipArchiveWriter::setLimitsForTesting(quint64 maxFieldValue, int maxEntryCount)
{
    maxField = maxFieldValue > 0 ? maxFieldValue : formatMaxField;
    maxEntries = maxEntryCount > 0 ? maxEntryCount : formatMaxEntries;
}
