#pragma once

#include <QByteArray>
#include <QtGlobal>

// Inflation of compressed data that came from outside (keys, QR codes). The
// output is capped, so a small text cannot make the program allocate without
// bound, and the zlib header is checked before anything is inflated.
namespace cappedInflate {

inline constexpr qsizetype maxOutputSize = 16 * 1024 * 1024;

// The form qCompress writes: a 4-byte big-endian size hint, then a zlib stream.
// The hint is not trusted. Returns the inflated bytes, or an empty array when
// the data are not such a stream, are cut short, or inflate to more than
// `limit` bytes; `overLimit` (when given) tells the last case from the others.
QByteArray uncompress(const QByteArray &data, qsizetype limit = maxOutputSize,
                      bool *overLimit = nullptr);

// Whether the data carry the size hint and a zlib header, i.e. claim to be
// such a stream: tells raw bytes from a stream that failed to inflate.
bool isCompressedPayload(const QByteArray &data);

} // namespace cappedInflate
