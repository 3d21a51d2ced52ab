#include "exchange/cappedinflate.h"

#include <zlib.h>

#include <limits>

namespace cappedInflate {

namespace {

constexpr qsizetype kHintSize = 4;
constexpr qsizetype kStep = 64 * 1024;

// RFC 1950: deflate with a window of at most 32 KiB, a header checksum that
// holds, and no preset dictionary (which qCompress never writes).
bool hasZlibHeader(const QByteArray &data)
{
    if (data.size() < kHintSize + 2)
        return false;
    const auto cmf = static_cast<unsigned char>(data.at(kHintSize));
    const auto flg = static_cast<unsigned char>(data.at(kHintSize + 1));
    return (cmf & 0x0f) == 8 && (cmf >> 4) <= 7 && ((cmf << 8) | flg) % 31 == 0 &&
            (flg & 0x20) == 0;
}

} // namespace

bool isCompressedPayload(const QByteArray &data)
{
    return hasZlibHeader(data);
}

QByteArray uncompress(const QByteArray &data, qsizetype limit, bool *overLimit)
{
    if (overLimit)
        *overLimit = false;
    if (!hasZlibHeader(data))
        return {};

    z_stream stream{};
    if (inflateInit(&stream) != Z_OK)
        return {};

    QByteArray out;
    const qsizetype inputSize = data.size() - kHintSize;
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data.constData() + kHintSize));
    stream.avail_in =
            static_cast<uInt>(qMin<qsizetype>(inputSize, std::numeric_limits<uInt>::max()));

    int status = Z_OK;
    while (status == Z_OK) {
        const qsizetype before = out.size();
        if (before >= limit + 1) {
            status = Z_MEM_ERROR; // over the cap
            break;
        }
        // One byte more than the cap is room enough to tell "too large".
        const qsizetype step = qMin(kStep, limit + 1 - before);
        // Grown by doubling: one step at a time would copy the output over and over.
        if (out.capacity() < before + step)
            out.reserve(qMin(qMax(before + step, 2 * out.capacity()), limit + 1));
        out.resize(before + step);
        stream.next_out = reinterpret_cast<Bytef *>(out.data() + before);
        stream.avail_out = static_cast<uInt>(step);
        status = inflate(&stream, Z_NO_FLUSH);
        out.resize(before + step - stream.avail_out);
        if (status == Z_BUF_ERROR && stream.avail_in == 0)
            break; // the stream is cut short
        if (status == Z_BUF_ERROR)
            status = Z_OK;
    }
    inflateEnd(&stream);

    if (overLimit)
        *overLimit = out.size() > limit;
    if (status != Z_STREAM_END || out.size() > limit)
        return {};
    return out;
}

} // namespace cappedInflate
