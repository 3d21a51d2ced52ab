#include "configs/apiutils.h"
#include "exchange/cappedinflate.h"
#include "exchange/exportcontroller.h"
#include "tests/exchange/exchangetestsupport.h"

#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

#include <zlib.h>

using namespace exchangetest;
using corvane::ErrorCode;

namespace {

QString keyOf(const QByteArray &payload)
{
    return ExportController::generateVpnUrl(payload);
}

// Deflates `size` zero bytes into a zlib stream with qCompress's 4-byte hint,
// without holding them all.
QByteArray zeroBomb(qint64 size)
{
    // The hint is left at zero whatever the size, so it gives a reader no warning of how much the
    // stream inflates to.
    QByteArray out(4, '\0');
    // Value initialisation nulls zalloc, zfree and opaque, which deflateInit reads; null selects
    // zlib's own allocator.
    z_stream stream{};
    deflateInit(&stream, 9);
    const QByteArray zeros(1 << 20, '\0');
    QByteArray buffer(1 << 16, '\0');
    qint64 left = size;
    int flush = Z_NO_FLUSH;
    do {
        // Input goes in 1 MiB steps that reuse one zero block: 64 << 20 takes 64 passes, and a
        // size that is not a multiple ends with a shorter step.
        const qint64 step = qMin<qint64>(left, zeros.size());
        left -= step;
        // Z_FINISH has to accompany the last step, because it makes deflate write the final block
        // and the checksum; a size of 0 still gets one such pass.
        flush = left == 0 ? Z_FINISH : Z_NO_FLUSH;
        stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(zeros.constData()));
        stream.avail_in = uInt(step);
        // A completely filled buffer means deflate may hold more output, so it is called again
        // with the same flush value. Space left over shows that the step's input is used up and,
        // on the last step, that the stream has ended.
        do {
            stream.next_out = reinterpret_cast<Bytef *>(buffer.data());
            stream.avail_out = uInt(buffer.size());
            deflate(&stream, flush);
            out.append(buffer.constData(), buffer.size() - stream.avail_out);
        } while (stream.avail_out == 0);
    } while (flush != Z_FINISH);
    deflateEnd(&stream);
    return out;
}

} // namespace

// Qt Test runs each private slot as a test. A slot ending in _data fills a table, and its namesake
// then runs once per row, reading the columns by name with QFETCH.
class TestVpnKey : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { settingstest::initTestEnvironment(); }

    // Our keys, read by another zlib and base64: the format is the bytes, not our reader.
    void keyIsReadByPython()
    {
        const QByteArray json = indented(sampleEntry(300));
        const QString key = keyOf(qCompress(json, 8));
        QVERIFY(key.startsWith(QLatin1String("vpn://")));
        // Only the URL-safe alphabet may follow the scheme, so +, / and the = padding are all
        // ruled out.
        QVERIFY(QRegularExpression(QStringLiteral("^vpn://[A-Za-z0-9_-]+$")).match(key).hasMatch());

        // The script puts back the padding the key omits: a body of 10 characters gets -10 % 4 = 2
        // equals signs. It then skips qCompress's four-byte big-endian length before inflating,
        // and checks that length against the text.
        const QByteArray script =
                "import sys, base64, zlib, struct\n"
                "key = sys.stdin.read().strip()\n"
                "assert key.startswith(\"vpn://\")\n"
                "body = key[6:]\n"
                "data = base64.urlsafe_b64decode(body + \"=\" * (-len(body) % 4))\n"
                "text = zlib.decompress(data[4:])\n"
                "assert struct.unpack(\">I\", data[:4])[0] == len(text)\n"
                "sys.stdout.buffer.write(text)\n";
        const QByteArray decoded =
                run(QStringLiteral("/usr/bin/python3"),
                    { QStringLiteral("-c"), QString::fromUtf8(script) }, key.toLatin1());
        QCOMPARE(decoded, json);
    }

    // Every form a key comes in reads to the same entry.
    void keyForms_data()
    {
        QTest::addColumn<QString>("key");
        const QByteArray json = indented(sampleEntry(400));
        const QByteArray compressed = qCompress(json, 8);
        const auto padded = [](const QByteArray &payload) {
            return QStringLiteral("vpn://") +
                    QString::fromLatin1(payload.toBase64(QByteArray::Base64UrlEncoding));
        };
        QByteArray fixedHint = qCompress(json, 6);
        // The explicit length 4 is needed because the literal starts with a NUL and would
        // otherwise be read as an empty string. The JSON is longer than 255 bytes, so this hint is
        // too small, like the hint of 1 below, and a reader must not treat either as the real
        // size.
        fixedHint.replace(0, 4, QByteArray("\x00\x00\x00\xff", 4));
        QByteArray smallHint = compressed;
        smallHint.replace(0, 4, QByteArray("\x00\x00\x00\x01", 4));
        QString wrapped = keyOf(compressed);
        // Stepping by 77 counts the line feed just inserted, so breaks land at 76, 153 and so on,
        // leaving 76 key characters on each line.
        for (qsizetype at = 76; at < wrapped.size(); at += 77)
            wrapped.insert(at, QLatin1Char('\n'));

        QTest::newRow("export form: true hint, no padding") << keyOf(compressed);
        QTest::newRow("with padding") << padded(compressed);
        QTest::newRow("hint 00 00 00 FF with padding") << padded(fixedHint);
        QTest::newRow("hint smaller than the text") << keyOf(smallHint);
        QTest::newRow("plain JSON, not compressed") << keyOf(json);
        QTest::newRow("without the scheme") << keyOf(compressed).mid(6);
        QTest::newRow("wrapped over lines") << wrapped;
    }

    void keyForms()
    {
        QFETCH(QString, key);
        Importer importer;
        const ImportController::ImportResult result =
                importer.controller().extractConfigFromData(key, QStringLiteral("key.vpn"));
        QCOMPARE(result.errorCode, ErrorCode::NoError);
        QCOMPARE(result.configType, int(Corvane));
        QCOMPARE(result.configFileName, QStringLiteral("key.vpn"));
        // A name from outside is cut to 256 code points.
        QCOMPARE(result.config.value("description").toString(), QString(256, QLatin1Char('d')));
        QCOMPARE(result.config.value("hostName").toString(), QStringLiteral("198.51.100.7"));
    }

    // The gateway's own key writer (fixed hint 255, padding) imports, keeps its
    // text, and the same key a second time is refused.
    void premiumKeyImportsOnce()
    {
        const QJsonObject entry = obj(R"({"config_version":2,"description":"Desc","name":"Oslo",
            "api_config":{"service_type":"corvane-premium","service_protocol":"cwg",
                          "user_country_code":"nl"},
            "auth_data":{"api_key":"key-1"}})");
        const QString key = apiUtils::getPremiumV2VpnKey(entry);
        QVERIFY(!key.isEmpty());
        QCOMPARE(QByteArray::fromBase64(key.mid(6).toLatin1(), QByteArray::Base64UrlEncoding)
                         .left(4),
                 QByteArray("\x00\x00\x00\xff", 4));

        Importer importer;
        const ImportController::ImportResult result =
                importer.controller().extractConfigFromData(key, QString());
        QCOMPARE(result.errorCode, ErrorCode::NoError);
        QCOMPARE(result.configType, int(Corvane));
        const QJsonObject apiConfig = result.config.value("api_config").toObject();
        // The result carries the key exactly as it was given, not one encoded again from the
        // parsed entry.
        QCOMPARE(apiConfig.value("vpn_key").toString(), key);
        QCOMPARE(apiConfig.value("service_type").toString(), QStringLiteral("corvane-premium"));

        // Both spies are created after extraction and stay alive for both imports, so their counts
        // add up: failed must go from 0 to 1 on the second attempt.
        QSignalSpy finished(&importer.controller(), &ImportController::importFinished);
        QSignalSpy failed(&importer.controller(), &ImportController::importErrorOccurred);
        importer.controller().importConfig(result.config);
        QCOMPARE(finished.count(), 1);
        QCOMPARE(failed.count(), 0);
        QCOMPARE(importer.servers().serversCount(), 1);
        const QString id = importer.servers().serverIdAt(0);
        // The stored checksum covers the indented JSON of the whole config, so a change of
        // formatting or an added field changes it. qChecksum gives 16 bits, widened here to match
        // the type compared.
        const quint16 crc = qChecksum(indented(result.config));
        QCOMPARE(importer.servers().apiV2Config(id)->crc, qint32(crc));

        // The key is extracted afresh, so the refusal comes from importConfig comparing it with
        // what is already stored, and the server count stays at 1.
        importer.controller().importConfig(
                importer.controller().extractConfigFromData(key, QString()).config);
        QCOMPARE(failed.count(), 1);
        QCOMPARE(failed.at(0).at(0).value<ErrorCode>(), ErrorCode::ApiConfigAlreadyAdded);
        QCOMPARE(failed.at(0).at(1).toBool(), true);
        QCOMPARE(importer.servers().serversCount(), 1);
    }

    void keysThatDoNotRead_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<ErrorCode>("error");
        const ErrorCode invalid = ErrorCode::ImportInvalidConfigError;
        const ErrorCode tooLarge = ErrorCode::ImportConfigTooLargeError;
        QTest::newRow("not base64 of anything") << QStringLiteral("vpn://!!!!") << invalid;
        QTest::newRow("compressed non-JSON") << keyOf(qCompress("hello world")) << invalid;
        QJsonObject large = sampleEntry();
        // Random text compresses badly, which keeps the payload longer than 200 bytes; a run of
        // one letter could shrink below that and left(200) would cut nothing.
        large.insert(QStringLiteral("description"), randomText(2000, 1));
        QTest::newRow("cut short") << keyOf(qCompress(indented(large)).left(200)) << invalid;
        QTest::newRow("bomb above the cap") << keyOf(zeroBomb(64 << 20)) << tooLarge;
        // A small key whose text is just over what an import reads.
        QJsonObject inflating = sampleEntry();
        // The 1048576 spaces fill 1 MiB by themselves, so the JSON around them takes the text
        // over, while the compressed key stays small.
        inflating.insert(QStringLiteral("padding"), QString(1 << 20, QLatin1Char(' ')));
        QTest::newRow("inflates past 1 MiB") << keyOf(qCompress(indented(inflating))) << tooLarge;
        // The letter A is valid base64, so it is the length of the key text, not its characters,
        // that has to be refused here.
        QTest::newRow("key text past 1 MiB")
                << QStringLiteral("vpn://") + QString((1 << 20) + 1, QLatin1Char('A')) << tooLarge;
        QTest::newRow("empty") << QString() << invalid;
    }

    // A failed read must leave nothing half filled: even the file name passed in is absent from
    // the result.
    void keysThatDoNotRead()
    {
        QFETCH(QString, key);
        QFETCH(ErrorCode, error);
        Importer importer;
        const ImportController::ImportResult result =
                importer.controller().extractConfigFromData(key, QStringLiteral("x.vpn"));
        QCOMPARE(result.errorCode, error);
        QVERIFY(result.config.isEmpty());
        QVERIFY(result.configFileName.isEmpty());
        QCOMPARE(result.configType, int(Invalid));
    }

    void cappedInflate_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<qsizetype>("limit");
        QTest::addColumn<QByteArray>("expected");
        QTest::addColumn<bool>("overLimit");

        // The text is 1004 bytes long, so the two cap rows below use limits of 1004, which must
        // pass, and 1003, which must not.
        const QByteArray text = QByteArray(1000, 'a') + "tail";
        const qsizetype big = cappedInflate::maxOutputSize;
        QByteArray badHeader = qCompress(text);
        // Bytes 0 to 3 are the hint, so index 4 is the first zlib header byte. Its low four bits
        // name the method: 8 is deflate, and 0x79 gives 9.
        badHeader[4] = char(0x79); // not deflate
        QByteArray withDictionary = qCompress(text);
        // Bit 0x20 of the second header byte announces a preset dictionary, which the caller has
        // no way to supply.
        withDictionary[5] = char(withDictionary.at(5) | 0x20);
        QByteArray wrongCheck = qCompress(text);
        // The two header bytes, read as one big-endian number, must divide by 31. Flipping the
        // lowest bit shifts that number by one: 0x789C is 31 * 996, while 0x789D leaves 1.
        wrongCheck[5] = char(wrongCheck.at(5) ^ 0x01);
        QByteArray corrupt = qCompress(text);
        // The stream ends with an Adler-32 of the text. Only that is altered, so all the text
        // inflates before the mismatch shows, and the expected output is still empty.
        corrupt[corrupt.size() - 1] = char(corrupt.at(corrupt.size() - 1) ^ 0x55);

        QTest::newRow("whole") << qCompress(text) << big << text << false;
        QTest::newRow("at the cap") << qCompress(text) << qsizetype(text.size()) << text << false;
        QTest::newRow("one byte over the cap")
                << qCompress(text) << qsizetype(text.size() - 1) << QByteArray() << true;
        // Ten bytes are the hint, the two header bytes and four bytes of deflate data. Running out
        // of input counts as damage, not as going over the limit.
        QTest::newRow("cut short") << qCompress(text).left(10) << big << QByteArray() << false;
        QTest::newRow("no zlib header") << badHeader << big << QByteArray() << false;
        QTest::newRow("preset dictionary") << withDictionary << big << QByteArray() << false;
        QTest::newRow("header check fails") << wrongCheck << big << QByteArray() << false;
        QTest::newRow("bad trailer") << corrupt << big << QByteArray() << false;
        QTest::newRow("only a hint") << QByteArray(4, '\0') << big << QByteArray() << false;
        QTest::newRow("empty stream") << qCompress(QByteArray()) << big << QByteArray() << false;
        QTest::newRow("64 MiB of zeros") << zeroBomb(64 << 20) << big << QByteArray() << true;
        // Output of exactly the limit is allowed, so the inflater must see the end of the stream
        // with no room left and not report an overrun.
        QTest::newRow("16 MiB of zeros, the cap")
                << zeroBomb(big) << big << QByteArray(big, '\0') << false;
    }

    void cappedInflate()
    {
        QFETCH(QByteArray, data);
        QFETCH(qsizetype, limit);
        QFETCH(QByteArray, expected);
        QFETCH(bool, overLimit);
        // Starting from the opposite of the expected value makes the test fail if uncompress
        // leaves the flag unwritten, on success as well as on failure.
        bool over = !overLimit;
        QCOMPARE(cappedInflate::uncompress(data, limit, &over), expected);
        // Told apart from a damaged stream, so the caller can say "too large".
        QCOMPARE(over, overLimit);
    }
};

// Runs the tests under QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(TestVpnKey)
#include "tst_vpnkey.moc"
