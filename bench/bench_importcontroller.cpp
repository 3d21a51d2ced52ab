// Import extraction and the QR series writer, against the bare work they
// wrap: a JSON parse, inflating and parsing, and qrcodegen's encoder alone.
#include "baselinereporter.h"

#include "core/secureqsettings.h"
#include "exchange/cappedinflate.h"
#include "exchange/exportcontroller.h"
#include "exchange/importcontroller.h"
#include "exchange/qrcodeutils.h"
#include "settings/secureappsettingsrepository.h"
#include "settings/secureserversrepository.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <zlib.h>

#include <memory>

namespace {

// The later members are built on raw pointers to the earlier ones. Members are destroyed in
// reverse order, so the importer goes first and the store last; keep this order when adding one.
struct Controllers
{
    std::unique_ptr<SecureQSettings> store;
    std::unique_ptr<SecureServersRepository> servers;
    std::unique_ptr<SecureAppSettingsRepository> appSettings;
    std::unique_ptr<ImportController> importer;
};

Controllers &controllers()
{
    // Made on the first call, which comes from a benchmark and so after main has redirected the
    // settings folders and created the application. A plain global would be built before main.
    // Moving the struct out of the lambda keeps the raw pointers valid, because the objects stay
    // where they are on the heap.
    static Controllers c = [] {
        Controllers made;
        made.store = std::make_unique<SecureQSettings>(QStringLiteral("CorvaneBench"),
                                                       QStringLiteral("bench_importcontroller"));
        made.servers = std::make_unique<SecureServersRepository>(made.store.get());
        made.appSettings = std::make_unique<SecureAppSettingsRepository>(made.store.get());
        made.importer =
                std::make_unique<ImportController>(made.servers.get(), made.appSettings.get());
        return made;
    }();
    return c;
}

// An OpenVPN client profile with a certificate of random key material
// (about 400 bytes of it), which the import takes as it takes any profile.
QString randomProfile()
{
    QString pem;
    // Each line is 48 bytes, which is 64 Base64 characters without padding; six lines with their
    // newlines make 390 characters.
    for (int line = 0; line < 6; ++line) {
        QByteArray bytes(48, '\0');
        for (char &byte : bytes)
            byte = char(QRandomGenerator::global()->bounded(256));
        pem += QString::fromLatin1(bytes.toBase64()) + u'\n';
    }
    return QStringLiteral("client\ndev tun\nproto udp\nremote 198.51.100.7 1194\n"
                          "<ca>\n-----BEGIN CERTIFICATE-----\n%1-----END CERTIFICATE-----\n"
                          "</ca>\n")
            .arg(pem);
}

// An own entry of about `bytes` bytes of indented JSON.
QByteArray ownEntry(int bytes)
{
    QJsonArray containers;
    QJsonObject entry{ { "hostName", "198.51.100.7" }, { "defaultContainer", "corvane-openvpn" } };
    // Adds whole containers until the indented text reaches the wanted size, so the result is
    // never shorter than asked and may be longer by up to one container.
    while (QJsonDocument(entry).toJson().size() < bytes) {
        QJsonObject profile{ { "config", randomProfile() } };
        // The profile is a JSON document stored as a string inside the outer JSON, so parsing the
        // entry leaves it as text.
        QJsonObject protocol{ { "last_config",
                                QString::fromUtf8(QJsonDocument(profile).toJson()) } };
        containers.append(
                QJsonObject{ { "container", "corvane-openvpn" }, { "openvpn", protocol } });
        // The entry holds its own copy of the array, so it has to be replaced after each append or
        // the size would never grow.
        entry.insert("containers", containers);
    }
    return QJsonDocument(entry).toJson();
}

// A zlib stream of `size` zero bytes with qCompress's hint, made in pieces.
QByteArray zeroBomb(qint64 size)
{
    // qCompress puts the expected size in front as four big-endian bytes. Here they say 255,
    // whatever `size` is, so the hint does not reveal how much the stream holds. The explicit
    // length is needed because the literal begins with zero bytes.
    QByteArray out("\x00\x00\x00\xff", 4);
    z_stream stream{};
    deflateInit(&stream, 9);
    const QByteArray zeros(1 << 20, '\0');
    QByteArray buffer(1 << 16, '\0');
    qint64 left = size;
    int flush = Z_NO_FLUSH;
    // Feeds the same 1 MiB of zeros again and again, so memory holds only the compressed result: 1
    // GiB takes 1,024 passes. The pass that brings `left` to 0 finishes the stream, and a size of
    // 0 still makes one pass, giving a valid empty stream.
    do {
        const qint64 step = qMin<qint64>(left, zeros.size());
        left -= step;
        flush = left == 0 ? Z_FINISH : Z_NO_FLUSH;
        stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(zeros.constData()));
        stream.avail_in = uInt(step);
        // A completely filled buffer may mean that zlib has more output waiting, so deflate is
        // called again until some room is left over. Moving on earlier would lose the end of the
        // stream.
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

double peakRssMb()
{
    // Linux reports this in KiB, so 204,800 becomes 200. It is the highest value since the process
    // started and never falls, so a figure also covers whatever ran before it.
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0;
}

void BM_ExtractBombKey(benchmark::State &state)
{
    // About 1 MB of key text that would inflate to about 1 GB.
    static const QString key = ExportController::generateVpnUrl(zeroBomb(qint64(1) << 30));
    for (auto _ : state) {
        const auto result = controllers().importer->extractConfigFromData(key, QString());
        // Refused as too large (or, before the size is known, as invalid).
        if (result.errorCode != corvane::ErrorCode::ImportConfigTooLargeError &&
            result.errorCode != corvane::ErrorCode::ImportInvalidConfigError)
            state.SkipWithError("the bomb was not refused");
    }
    state.counters["key_MB"] = key.size() / 1e6;
    state.counters["peak_rss_MB"] = peakRssMb();
}
BENCHMARK(BM_ExtractBombKey)->Unit(benchmark::kMillisecond);

// The baseline of the refusal: the same key decoded and its capped inflate
// refused, as a reader that decodes before it looks at the size would.
void BM_DecodeBombKeyBare(benchmark::State &state)
{
    static const QString key = ExportController::generateVpnUrl(zeroBomb(qint64(1) << 30));
    for (auto _ : state) {
        // Cuts off the six-character prefix that stands before the Base64 text.
        const QByteArray bytes =
                QByteArray::fromBase64(key.mid(6).toLatin1(), QByteArray::Base64UrlEncoding);
        // An empty result is the expected refusal. The first check makes sure the payload was
        // recognised as compressed, so that the refusal comes from the inflating and not from a
        // broken key.
        if (!cappedInflate::isCompressedPayload(bytes) ||
            !cappedInflate::uncompress(bytes).isEmpty())
            state.SkipWithError("the bomb inflated");
    }
}
BENCHMARK(BM_DecodeBombKeyBare)->Unit(benchmark::kMillisecond);

void BM_ParseOwnJson(benchmark::State &state)
{
    const QByteArray json = ownEntry(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(QJsonDocument::fromJson(json).object());
}
BENCHMARK(BM_ParseOwnJson)->Arg(2000)->Unit(benchmark::kMillisecond);

void BM_ExtractOwnJson(benchmark::State &state)
{
    const QString text = QString::fromUtf8(ownEntry(int(state.range(0))));
    for (auto _ : state) {
        const auto result = controllers().importer->extractConfigFromData(text, QString());
        if (result.errorCode != corvane::ErrorCode::NoError)
            state.SkipWithError("not imported");
    }
}
BENCHMARK(BM_ExtractOwnJson)->Arg(2000)->Unit(benchmark::kMillisecond);

// A key of about 20 KB of text: random key material barely compresses.
QString keyOfSize(int keyBytes)
{
    // Starts with JSON of half the wanted key length and adds a tenth each time: for 20,000 it
    // tries 10,000, 12,000 and so on. Each try makes new random entries, and the first key that is
    // long enough is taken.
    int jsonBytes = keyBytes / 2;
    for (;;) {
        const QString key = ExportController::generateVpnUrl(qCompress(ownEntry(jsonBytes), 8));
        if (key.size() >= keyBytes)
            return key;
        jsonBytes += keyBytes / 10;
    }
}

// Does by hand what a key needs at least: decode, inflate, parse. What BM_ExtractKey takes beyond
// this is the import's own work.
void BM_InflateAndParseKey(benchmark::State &state)
{
    const QString key = keyOfSize(int(state.range(0)));
    for (auto _ : state) {
        const QByteArray bytes =
                QByteArray::fromBase64(key.mid(6).toLatin1(), QByteArray::Base64UrlEncoding);
        benchmark::DoNotOptimize(QJsonDocument::fromJson(qUncompress(bytes)).object());
    }
}
BENCHMARK(BM_InflateAndParseKey)->Arg(20000)->Unit(benchmark::kMillisecond);

void BM_ExtractKey(benchmark::State &state)
{
    const QString key = keyOfSize(int(state.range(0)));
    for (auto _ : state) {
        const auto result = controllers().importer->extractConfigFromData(key, QString());
        if (result.errorCode != corvane::ErrorCode::NoError)
            state.SkipWithError("not imported");
    }
    state.counters["key_KB"] = key.size() / 1e3;
}
BENCHMARK(BM_ExtractKey)->Arg(20000)->Unit(benchmark::kMillisecond);

QByteArray randomBytes(qsizetype size)
{
    QByteArray bytes(size, '\0');
    for (qsizetype i = 0; i < size; ++i)
        bytes[i] = char(QRandomGenerator::global()->bounded(256));
    return bytes;
}

// qrcodegen alone on the same record texts, without SVG or data URLs.
void BM_QrEncodeOnly(benchmark::State &state)
{
    const int codes = int(state.range(0));
    // An exact multiple of the chunk size, so each record is full and the number of codes is
    // known: 12 chunks for 12 codes.
    const QByteArray payload = randomBytes(codes * qrCodeUtils::chunkSize);
    QList<QByteArray> texts;
    // The record texts are made before the timed loop, so only the encoder is measured;
    // BM_QrSeries has to cut and wrap the payload within its time.
    for (int i = 0; i < codes; ++i)
        texts << qrCodeUtils::seriesRecordText(
                         payload.mid(i * qrCodeUtils::chunkSize, qrCodeUtils::chunkSize), codes, i)
                         .toLatin1();
    for (auto _ : state) {
        for (const QByteArray &text : texts)
            benchmark::DoNotOptimize(qrCodeUtils::generateQrCode(text));
    }
}
BENCHMARK(BM_QrEncodeOnly)->Arg(12)->Arg(255)->Unit(benchmark::kMillisecond);

void BM_QrSeries(benchmark::State &state)
{
    const int codes = int(state.range(0));
    const QByteArray payload = randomBytes(codes * qrCodeUtils::chunkSize);
    for (auto _ : state) {
        const QList<QString> series = ExportController::generateQrCodesFromConfig(payload);
        // The payload fills its chunks exactly, so any other count means that the series was split
        // differently from the baseline's.
        if (series.size() != codes)
            state.SkipWithError("wrong number of codes");
    }
    state.counters["peak_rss_MB"] = peakRssMb();
}
BENCHMARK(BM_QrSeries)->Arg(12)->Arg(255)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    // Never the user's own settings file.
    QTemporaryDir home;
    // Must come before the first settings object is made. Both variables are set because Qt
    // prefers XDG_CONFIG_HOME to the folder under HOME, and one inherited from the user's session
    // would otherwise win.
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", (home.path() + "/config").toUtf8());
    QCoreApplication app(argc, argv);

    // Each pair names a benchmark and then its baseline, with the argument as part of the name, so
    // a changed Arg has to be changed here too. The pairs share the same argument, so both sides
    // handle input of the same size.
    return runWithBaselines(argc, argv,
                            { { "BM_ExtractBombKey", "BM_DecodeBombKeyBare" },
                              { "BM_ExtractOwnJson/2000", "BM_ParseOwnJson/2000" },
                              { "BM_ExtractKey/20000", "BM_InflateAndParseKey/20000" },
                              { "BM_QrSeries/12", "BM_QrEncodeOnly/12" },
                              { "BM_QrSeries/255", "BM_QrEncodeOnly/255" } });
}
