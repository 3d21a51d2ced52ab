#include "exchange/exportcontroller.h"
#include "exchange/qrcodereader.h"
#include "exchange/qrcodeutils.h"
#include "tests/exchange/exchangetestsupport.h"
#include "tests/support/qrreadback.h"

#include <QDataStream>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

using namespace exchangetest;
using corvane::ErrorCode;

namespace {

// A record as the series format fixes it, byte by byte.
QByteArray expectedRecord(const QByteArray &chunk, int count, int index)
{
    QByteArray record("\x07\xc0", 2);
    record += char(count);
    record += char(index);
    const quint32 length = quint32(chunk.size());
    record += char(length >> 24);
    record += char(length >> 16);
    record += char(length >> 8);
    record += char(length);
    return record + chunk;
}

QByteArray recordBytes(const QString &text)
{
    return QByteArray::fromBase64(text.toLatin1(), QByteArray::Base64UrlEncoding);
}

// An own entry whose compressed form needs `codes` codes of the series.
QByteArray compressedEntry(int codes, quint32 seed)
{
    for (int size = 800;; size += 200) {
        QJsonObject entry = sampleEntry();
        entry.insert(QStringLiteral("description"), randomText(size, seed));
        const QByteArray payload = qCompress(indented(entry), 8);
        const qsizetype n = (payload.size() + qrCodeUtils::chunkSize - 1) / qrCodeUtils::chunkSize;
        if (n == codes)
            return payload;
        if (n > codes)
            return {};
        if (n == 0 && codes == 0)
            return {};
    }
}

QStringList recordTexts(const QByteArray &payload)
{
    QStringList texts;
    const int count = int((payload.size() + qrCodeUtils::chunkSize - 1) / qrCodeUtils::chunkSize);
    for (int i = 0; i < count; ++i)
        texts << qrCodeUtils::seriesRecordText(
                payload.mid(i * qrCodeUtils::chunkSize, qrCodeUtils::chunkSize), count, i);
    return texts;
}

} // namespace

class TestQrSeries : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { settingstest::initTestEnvironment(); }

    void seriesLayout_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("codes");
        QTest::newRow("empty") << 0 << 0;
        QTest::newRow("one byte") << 1 << 1;
        QTest::newRow("850 bytes") << 850 << 1;
        QTest::newRow("851 bytes") << 851 << 2;
        QTest::newRow("1700 bytes") << 1700 << 2;
        QTest::newRow("1701 bytes") << 1701 << 3;
    }

    // The records byte by byte, and one code per record.
    void seriesLayout()
    {
        QFETCH(int, size);
        QFETCH(int, codes);
        QByteArray payload(size, '\0');
        for (int i = 0; i < size; ++i)
            payload[i] = char(i * 7 + 3);

        QCOMPARE(ExportController::generateQrCodesFromConfig(payload).size(), codes);
        const QStringList texts = recordTexts(payload);
        QCOMPARE(texts.size(), codes);
        for (int i = 0; i < codes; ++i) {
            const QByteArray chunk = payload.mid(i * 850, 850);
            QCOMPARE(recordBytes(texts.at(i)), expectedRecord(chunk, codes, i));
            QVERIFY(!texts.at(i).contains(QLatin1Char('=')));
            if (chunk.size() == 850) {
                QCOMPARE(recordBytes(texts.at(i)).size(), 858);
                QCOMPARE(texts.at(i).size(), 1144);
            }
        }
        if (size == 851)
            QCOMPARE(recordBytes(texts.at(1)).size(), 9);
    }

    // The images themselves: a real renderer and decoder read back the
    // records, and those texts, scanned in any order, give the configuration.
    void seriesImagesScanBack()
    {
        const QByteArray payload = compressedEntry(3, 11);
        QVERIFY(!payload.isEmpty());
        const QList<QString> images = ExportController::generateQrCodesFromConfig(payload);
        QCOMPARE(images.size(), 3);

        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QStringList scanned;
        for (int i = 0; i < images.size(); ++i)
            scanned << qrreadback::scan(images.at(i),
                                        dir.filePath(QStringLiteral("code%1.png").arg(i)));
        QCOMPARE(scanned, recordTexts(payload));

        const QByteArray foreign = compressedEntry(2, 12);
        QStringList feed{ recordTexts(foreign).at(0), scanned.at(2), scanned.at(0), scanned.at(2),
                          scanned.at(1) };
        Importer importer;
        importer.controller().startDecodingQr();
        ImportController::QrChunkResult last;
        for (const QString &code : feed)
            last = importer.controller().parseQrCodeChunk(code);
        QVERIFY(last.isDecoded);
        QCOMPARE(last.chunksReceived, 3);
        QCOMPARE(last.chunksTotal, 3);
        QCOMPARE(last.importResult.errorCode, ErrorCode::NoError);
        QCOMPARE(last.importResult.configType, int(Corvane));
        // The long name that makes the entry need three codes is cut to 256 on import.
        QJsonObject expected = QJsonDocument::fromJson(qUncompress(payload)).object();
        QVERIFY(expected.value("description").toString().size() > 256);
        expected.insert("description", expected.value("description").toString().left(256));
        QCOMPARE(last.importResult.config, expected);
        QVERIFY(!importer.controller().isQrDecodingActive());
    }

    void plainCode()
    {
        QTemporaryDir dir;
        const QByteArray text = "vless://7f0c@example.org:443?type=tcp#Home";
        QCOMPARE(qrreadback::scan(qrCodeUtils::generatePlainQrCodeImage(text),
                                  dir.filePath(QStringLiteral("code.png"))),
                 QString::fromLatin1(text));
        // Byte mode at level LOW holds at most 2,953 bytes.
        QVERIFY(qrCodeUtils::generatePlainQrCodeImage(QByteArray(2953, 'x'))
                        .startsWith(qrreadback::dataUrlPrefix));
        QVERIFY(qrCodeUtils::generatePlainQrCodeImage(QByteArray(2954, 'x')).isEmpty());
        QCOMPARE(qrCodeUtils::svgToBase64(QStringLiteral("<svg/>")),
                 QStringLiteral("data:image/svg;base64,PHN2Zy8+"));
    }

    // A long series is encoded on several threads: every image is still the
    // one of its own record, in chunk order, up to the last chunk a reader counts.
    void longSeriesKeepsChunkOrder()
    {
        QByteArray payload(255 * 850, '\0');
        for (qsizetype i = 0; i < payload.size(); ++i)
            payload[i] = char(i * 13 + i / 850);
        const QList<QString> images = ExportController::generateQrCodesFromConfig(payload);
        QCOMPARE(images.size(), 255);
        const QStringList texts = recordTexts(payload);
        for (int i = 0; i < images.size(); i += 17)
            QCOMPARE(images.at(i), qrCodeUtils::generatePlainQrCodeImage(texts.at(i).toLatin1()));
        QCOMPARE(images.last(), qrCodeUtils::generatePlainQrCodeImage(texts.last().toLatin1()));
    }

    // A payload of more chunks than a reader counts gives no images at all.
    void seriesLimit()
    {
        QVERIFY(ExportController::generateQrCodesFromConfig(QByteArray(255 * 850 + 1, 'a'))
                        .isEmpty());
    }

    void assembler_data()
    {
        QTest::addColumn<QStringList>("codes");
        QTest::addColumn<bool>("decoded");
        QTest::addColumn<int>("received");
        QTest::addColumn<int>("total");

        const QStringList p = recordTexts(compressedEntry(3, 21));
        const QStringList sameCount = recordTexts(compressedEntry(3, 22));
        const QStringList other = recordTexts(compressedEntry(2, 23));
        QTest::newRow("in order") << QStringList{ p[0], p[1], p[2] } << true << 3 << 3;
        QTest::newRow("out of order") << QStringList{ p[2], p[0], p[1] } << true << 3 << 3;
        QTest::newRow("a duplicate") << QStringList{ p[1], p[1] } << false << 1 << 3;
        QTest::newRow("a duplicate, then the rest")
                << QStringList{ p[1], p[1], p[0], p[2] } << true << 3 << 3;
        QTest::newRow("a new count clears")
                << QStringList{ p[0], p[1], other[0] } << false << 1 << 2;
        QTest::newRow("a new series completes")
                << QStringList{ p[0], p[1], other[1], other[0] } << true << 2 << 2;
        QTest::newRow("a same-count foreign chunk restarts")
                << QStringList{ p[0], p[1], sameCount[2] } << false << 0 << 0;
        QTest::newRow("after a restart the series reads again")
                << QStringList{ p[0], p[1], sameCount[2], p[2], p[1], p[0] } << true << 3 << 3;
        QTest::newRow("a code that is neither")
                << QStringList{ p[0], QStringLiteral("hello") } << false << 1 << 3;
    }

    void assembler()
    {
        QFETCH(QStringList, codes);
        QFETCH(bool, decoded);
        QFETCH(int, received);
        QFETCH(int, total);

        Importer importer;
        ImportController &controller = importer.controller();
        controller.startDecodingQr();
        ImportController::QrChunkResult last;
        for (const QString &code : codes)
            last = controller.parseQrCodeChunk(code);
        QCOMPARE(last.isDecoded, decoded);
        QCOMPARE(last.chunksReceived, received);
        QCOMPARE(last.chunksTotal, total);
        QCOMPARE(controller.qrChunksReceived(), received);
        QCOMPARE(controller.qrChunksTotal(), total);
        QCOMPARE(controller.isQrDecodingActive(), !decoded);
        if (decoded) {
            QCOMPARE(last.importResult.errorCode, ErrorCode::NoError);
            QVERIFY(!last.importResult.config.isEmpty());
        } else {
            QCOMPARE(last.importResult.configType, int(Invalid));
            QVERIFY(last.importResult.config.isEmpty());
        }
    }

    void assemblerOff()
    {
        Importer importer;
        ImportController &controller = importer.controller();
        const QStringList p = recordTexts(compressedEntry(1, 31));
        ImportController::QrChunkResult result = controller.parseQrCodeChunk(p[0]);
        QVERIFY(!result.isDecoded);
        QCOMPARE(result.chunksReceived, 0);
        QCOMPARE(controller.qrChunksTotal(), 0);
        QVERIFY(!controller.isQrDecodingActive());

        controller.startDecodingQr();
        QVERIFY(controller.parseQrCodeChunk(p[0]).isDecoded);
        // Reading is off again until it is started anew.
        result = controller.parseQrCodeChunk(p[0]);
        QVERIFY(!result.isDecoded);
        QCOMPARE(result.chunksReceived, 1);
        QCOMPARE(result.chunksTotal, 1);
    }

    // Codes that are not chunk records: one whole configuration each.
    void singleCodes_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("decoded");
        QTest::addColumn<int>("format");

        const QByteArray json = indented(sampleEntry());
        const QString key = ExportController::generateVpnUrl(qCompress(json, 8));
        const QString wireGuard = QStringLiteral(
                "[Interface]\nPrivateKey = AQIDBAUGBwgJCgsMDQ4PEBESExQVFhcYGRobHB0eHyA=\n"
                "Address = 10.8.1.2/32\n[Peer]\n"
                "PublicKey = ISIjJCUmJygpKissLS4vMDEyMzQ1Njc4OTo7PD0+P0A=\nEndpoint = "
                "203.0.113.5:51820\nAllowedIPs = 0.0.0.0/0\n");
        QTest::newRow("own JSON") << QString::fromUtf8(json) << true << int(Corvane);
        QTest::newRow("base64 of own JSON")
                << QString::fromLatin1(json.toBase64(QByteArray::Base64UrlEncoding)) << true
                << int(Corvane);
        QTest::newRow("a vpn:// key") << key << true << int(Corvane);
        QTest::newRow("a WireGuard file") << wireGuard << true << int(WireGuard);
        QTest::newRow("text") << QStringLiteral("hello there") << false << int(Invalid);
    }

    void singleCodes()
    {
        QFETCH(QString, code);
        QFETCH(bool, decoded);
        QFETCH(int, format);
        Importer importer;
        importer.controller().startDecodingQr();
        const ImportController::QrChunkResult result = importer.controller().parseQrCodeChunk(code);
        QCOMPARE(result.isDecoded, decoded);
        QCOMPARE(result.importResult.configType, format);
        QCOMPARE(importer.controller().isQrDecodingActive(), !decoded);
    }

    // The roads of the QR payload reader.
    void qrPayload_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<ErrorCode>("error");
        QTest::addColumn<QString>("host");

        const QByteArray entry = R"({"hostName":"192.0.2.9","description":"plain"})";
        const QByteArray newer = R"({"hostName":"192.0.2.9","format_version":2})";
        const QByteArray json = indented(sampleEntry());
        QTest::newRow("JSON the format test does not know")
                << entry << ErrorCode::NoError << QStringLiteral("192.0.2.9");
        QTest::newRow("compressed JSON")
                << qCompress(entry) << ErrorCode::NoError << QStringLiteral("192.0.2.9");
        QTest::newRow("compressed empty object")
                << qCompress("{}") << ErrorCode::ImportInvalidConfigError << QString();
        QTest::newRow("base64 of compressed JSON")
                << qCompress(entry).toBase64(QByteArray::Base64UrlEncoding |
                                             QByteArray::OmitTrailingEquals)
                << ErrorCode::NoError << QStringLiteral("192.0.2.9");
        QTest::newRow("newer format")
                << newer << ErrorCode::ConfigFormatVersionNotSupportedError << QString();
        QTest::newRow("compressed newer format")
                << qCompress(newer) << ErrorCode::ConfigFormatVersionNotSupportedError << QString();
        QTest::newRow("vpn:// key")
                << ExportController::generateVpnUrl(qCompress(json, 8)).toLatin1()
                << ErrorCode::NoError << QStringLiteral("198.51.100.7");
        QTest::newRow("nothing") << QByteArray() << ErrorCode::ImportInvalidConfigError
                                 << QString();
        QTest::newRow("not JSON") << QByteArray("@@@@") << ErrorCode::ImportInvalidConfigError
                                  << QString();
    }

    void qrPayload()
    {
        QFETCH(QByteArray, data);
        QFETCH(ErrorCode, error);
        QFETCH(QString, host);
        Importer importer;
        const ImportController::ImportResult result =
                importer.controller().extractConfigFromQr(data);
        QCOMPARE(result.errorCode, error);
        QCOMPARE(result.config.value("hostName").toString(), host);
        QVERIFY(result.configFileName.isEmpty());
        if (error == ErrorCode::NoError)
            QCOMPARE(result.configType, int(Corvane));
    }

    void cameraReaderDoesNothing()
    {
        QRCodeReader reader;
        QVERIFY(reader.cameraSize().isNull());
        reader.setCameraSize(QRect(0, 0, 640, 480));
        reader.startReading();
        QVERIFY(reader.cameraSize().isNull());
        reader.stopReading();
    }
};

QTEST_GUILESS_MAIN(TestQrSeries)
#include "tst_qrseries.moc"
