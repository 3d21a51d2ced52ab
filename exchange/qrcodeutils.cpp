#include "exchange/qrcodeutils.h"

#include <QDataStream>
#include <QIODevice>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace qrCodeUtils {

namespace {

constexpr int kBorder = 1;

constexpr QLatin1StringView kDataUrlPrefix("data:image/svg;base64,");

QString dataUrl(QByteArrayView svgUtf8)
{
    // A large code's SVG runs to hundreds of kilobytes: encode it once and
    // widen it once into a string of the final size.
    const QByteArray base64 = QByteArray::fromRawData(svgUtf8.data(), svgUtf8.size()).toBase64();
    QString url;
    url.reserve(kDataUrlPrefix.size() + base64.size());
    url.append(kDataUrlPrefix);
    url.append(QLatin1StringView(base64));
    return url;
}

QString svgImage(const qrcodegen::QrCode &code)
{
    // The SVG writer emits ASCII only, so its bytes are already UTF-8.
    const std::string svg = code.toSvgString(kBorder);
    return dataUrl(QByteArrayView(svg.data(), qsizetype(svg.size())));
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
    return dataUrl(svg.toUtf8());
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
    const qsizetype count = (data.size() + chunkSize - 1) / chunkSize;
    if (count == 0 || count > maxChunks)
        return {};

    // Each code costs several milliseconds (the encoder tries all eight masks),
    // so a long series is spread over the cores; codes land in chunk order.
    std::vector<std::optional<QString>> images(static_cast<size_t>(count));
    std::atomic<qsizetype> next{ 0 };
    const auto encodeRemaining = [&] {
        for (qsizetype index = next++; index < count; index = next++) {
            const QString text = seriesRecordText(data.mid(index * chunkSize, chunkSize),
                                                  static_cast<int>(count), static_cast<int>(index));
            // A record of at most 858 bytes always fits into a code.
            if (const std::optional<qrcodegen::QrCode> code = generateQrCode(text.toLatin1()))
                images[static_cast<size_t>(index)] = svgImage(*code);
        }
    };
    const qsizetype helpers =
            std::min<qsizetype>(count, std::max(1, QThread::idealThreadCount())) - 1;
    {
        std::vector<std::jthread> threads;
        threads.reserve(static_cast<size_t>(helpers));
        for (qsizetype i = 0; i < helpers; ++i)
            threads.emplace_back(encodeRemaining);
        encodeRemaining();
    }

    QList<QString> series;
    series.reserve(count);
    for (std::optional<QString> &image : images) {
        if (!image)
            return {};
        series << std::move(*image);
    }
    return series;
}

} // namespace qrCodeUtils
