#include "exchange/qrcodeutils.h"

#include <QDataStream>
#include <QIODevice>

#include <cmath>

namespace qrCodeUtils {

namespace {

constexpr int kBorder = 1;

QString svgImage(const qrcodegen::QrCode &code)
{
    return svgToBase64(QString::fromStdString(code.toSvgString(kBorder)));
}

} // namespace

std::optional<qrcodegen::QrCode> generateQrCode(const QByteArray &data)
{
    try {
        return qrcodegen::QrCode::encodeText(data.constData(), qrcodegen::QrCode::Ecc::LOW);
    } catch (const qrcodegen::data_too_long &) {
        return std::nullopt;
    }
}

QString svgToBase64(const QString &svg)
{
    return QStringLiteral("data:image/svg;base64,") + QString::fromLatin1(svg.toUtf8().toBase64());
}

QString generatePlainQrCodeImage(const QByteArray &data)
{
    const std::optional<qrcodegen::QrCode> code = generateQrCode(data);
    return code ? svgImage(*code) : QString();
}

QString seriesRecordText(const QByteArray &chunk, int count, int index)
{
    QByteArray record;
    QDataStream stream(&record, QIODevice::WriteOnly);
    stream << seriesMagic << static_cast<qint8>(count) << static_cast<qint8>(index) << chunk;
    return QString::fromLatin1(
            record.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

QList<QString> generateQrCodeImageSeries(const QByteArray &data)
{
    QList<QString> series;
    const int count = static_cast<int>(std::ceil(data.size() / double(chunkSize)));
    if (count > maxChunks)
        return series;
    for (qsizetype offset = 0; offset < data.size(); offset += chunkSize) {
        const int index = static_cast<int>(std::round(offset / double(chunkSize)));
        const QString text = seriesRecordText(data.mid(offset, chunkSize), count, index);
        // A record of at most 858 bytes always fits into a code.
        const std::optional<qrcodegen::QrCode> code = generateQrCode(text.toLatin1());
        if (!code)
            return {};
        series << svgImage(*code);
    }
    return series;
}

} // namespace qrCodeUtils
