#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <qrcodegen.hpp>

#include <optional>

// QR codes as the user interface shows them: SVG images in data URLs, and
// series of codes that together carry a payload too large for one code.
namespace qrCodeUtils {

// Bytes of one chunk of a series, and the most chunks a reader can count.
inline constexpr qsizetype chunkSize = 850;
inline constexpr qsizetype maxChunks = 255;
// The first field of every series record.
inline constexpr qint16 seriesMagic = 1984;

// A code of the data read as a zero-terminated text, at error correction LOW;
// none when the text is too long for any QR version.
std::optional<qrcodegen::QrCode> generateQrCode(const QByteArray &data);

// "data:image/svg;base64," and the SVG's UTF-8 text in standard base64.
QString svgToBase64(const QString &svg);

// One code of the whole data; empty when the data do not fit into a code.
QString generatePlainQrCodeImage(const QByteArray &data);

// The series of the data, in chunk order; empty for empty data, and for data
// of more than maxChunks chunks, which no reader could complete.
QList<QString> generateQrCodeImageSeries(const QByteArray &data);

// The text of chunk `index` of a series of `count` chunks: the record in URL-safe
// base64 without padding.
QString seriesRecordText(const QByteArray &chunk, int count, int index);

} // namespace qrCodeUtils
