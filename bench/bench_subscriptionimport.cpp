// The subscription import's own work on a reply, against the fake API
// gateway with real settings and server repositories:
//  - BM_CwgImport20KB: a "cwg" reply whose vpn:// key is 20 KB of text
//    (placeholder substitution, the 25-key merge from "last_config", the
//    indented write-back, the entry's normalisation and the repository write),
//    paired with the exchange alone (a gateway controller posting the same
//    request to the same route), alternating. The figure is the median of the
//    per-pair differences (beyond_exchange_p50_ms); the stored entry is
//    removed after each pair, outside the timing, so the file keeps its size.
//  - BM_ZlibBombRefused: a 1 MB key (a size hint and a zlib stream of about a
//    gigabyte of zeros) refused with 1102, nothing stored; the time of the
//    whole import and beyond the exchange, and the peak resident memory
//    growth of the import call (VmHWM after, against VmRSS before, the peak
//    being reset first through /proc/self/clear_refs).
// The ratios after the report: the import against its exchange (the paired
// medians), and the refusal against the same steps made bare.

#include "baselinereporter.h"
#include "fakeapigateway.h"

#include "core/configkeys.h"
#include "core/secureqsettings.h"
#include "exchange/cappedinflate.h"
#include "gateway/gatewaycontroller.h"
#include "gateway/gatewaypayloadbuilder.h"
#include "gateway/subscriptioncontroller.h"
#include "settings/secureappsettingsrepository.h"
#include "settings/secureserversrepository.h"

#include <zlib.h>

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

using corvane::ErrorCode;

namespace {

// SecureQSettings takes this organisation name together with the application name that each
// benchmark gives its Fixture.
const QString kOrganization = QStringLiteral("CorvaneBench");
const QString kServiceType = QStringLiteral("corvane-premium");
constexpr int kKeyChars = 20 * 1024;

// Points at the gateway that lives in main(), which sets it before the benchmarks run and keeps
// the object alive until they have ended.
FakeApiGateway *g_gateway = nullptr;

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Takes the vector by value because it sorts: the callers' samples keep their order. The index is
// q times the size, cut down and capped at the last element. With 100 values q = 0.5 gives index
// 50, the 51st smallest; q = 1.0 would give index 100 and is capped to 99, the maximum. No samples
// give 0.
double percentile(std::vector<double> values, double q)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, std::size_t(q * double(values.size())))];
}

QByteArray compact(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

QString keyOf(const QByteArray &bytes)
{
    return QStringLiteral("vpn://") +
            QString::fromLatin1(
                    bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

// The status stands inside the JSON body as "http_status", beside the key under "config". Both the
// well-formed key and the bomb travel in this same envelope, so the exchange itself succeeds in
// either case.
QByteArray okReply(const QString &key)
{
    return compact({ { "http_status", 200 },
                     { "config", key },
                     { "service_info", QJsonObject{ { "is_ad_visible", false } } } });
}

// A CWG entry as the gateway issues it: the client configuration holds the
// key placeholder, the parameters and `padding` characters of peer text.
QJsonObject cwgEntry(int padding)
{
    QString peers;
    peers.reserve(padding);
    // Random text keeps the compressor from shrinking the padding away. Repeated text would
    // deflate to almost nothing, and cwgKey() would need far more padding to reach its length.
    auto *random = QRandomGenerator::global();
    // The alphabet has 64 characters, so each carries 6 random bits, which is also what one base64
    // character holds. The padding therefore adds roughly its own length to the finished key.
    static const char alphabet[] =
            "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    while (peers.size() < padding)
        peers.append(QLatin1Char(alphabet[random->bounded(64)]));
    QJsonObject client{ { "config",
                          QStringLiteral("[Interface]\nPrivateKey = $WIREGUARD_CLIENT_PRIVATE_KEY\n"
                                         "[Peer]\n# ") +
                                  peers },
                        { "hostName", "203.0.113.7" },
                        { "port", 51820 } };
    QJsonObject protocol;
    int n = 0;
    // The same keys go into both objects with different values, so a value tells which place it
    // came from. The counter moves on after the second insert: the first key gets "100" in the
    // client and "0" in the protocol, the next "101" and "1".
    for (const QString &key : corvane::configKey::cwgProtocolKeys()) {
        client.insert(key, QString::number(100 + n));
        protocol.insert(key, QString::number(n++));
    }
    // "last_config" holds the client configuration as a JSON string, not as a nested object. It is
    // a serialised copy, so the client must have all its keys before this step.
    protocol.insert("last_config", QString::fromUtf8(compact(client)));
    return { { "config_version", 2 },
             { "hostName", "203.0.113.7" },
             { "name", "Bench service" },
             { "description", "cwg service" },
             { "defaultContainer", "cwg" },
             { "containers",
               QJsonArray{ QJsonObject{ { "container", "cwg" }, { "cwg", protocol } } } },
             { "api_config",
               QJsonObject{ { "service_type", kServiceType },
                            { "service_protocol", "cwg" },
                            { "user_country_code", "de" },
                            { "vpn_key", "vpn://issued" } } },
             { "auth_data", QJsonObject{ { "api_key", "bench-api-key" } } } };
}

// The smallest padding whose compressed key reaches kKeyChars characters.
QString cwgKey()
{
    // Starts at 10240, well below the need, and grows until the key is long enough. Each round
    // builds and compresses a fresh random entry, so the length varies a little between runs and
    // ends somewhat above 20480. The benchmark does this before its timed loop.
    int padding = kKeyChars / 2;
    QString key;
    for (;;) {
        key = keyOf(qCompress(compact(cwgEntry(padding))));
        if (key.size() >= kKeyChars)
            return key;
        padding += 256;
    }
}

// qCompress's form (a 4-byte big-endian size hint, a zlib stream) of zeros,
// streamed until the stream is `compressedSize` bytes long.
QByteArray zlibBomb(qsizetype compressedSize)
{
    z_stream stream{};
    deflateInit(&stream, 9);
    // The 64 KiB beyond the target leave room for what the last deflate step and the final flush
    // still emit, since the loop looks at the size only between steps.
    QByteArray out(compressedSize + 65536, Qt::Uninitialized);
    const QByteArray zeros(1 << 20, '\0');
    // The first four bytes stay free for the size hint, which is known only after the last piece
    // has gone in.
    stream.next_out = reinterpret_cast<Bytef *>(out.data()) + 4;
    stream.avail_out = uInt(out.size() - 4);
    quint64 total = 0;
    // Feeds the same 1 MiB of zeros again and again, so the builder never holds the inflated data.
    // One piece shrinks to about 1 KiB, so a target of 1 MiB takes roughly a thousand rounds.
    while (qsizetype(stream.total_out) < compressedSize) {
        // The cast is there because zlib declares next_in as a pointer to non-const data; deflate
        // only reads from it. Pointer and length are set anew each round because deflate moves
        // them forward.
        stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(zeros.constData()));
        stream.avail_in = uInt(zeros.size());
        deflate(&stream, Z_NO_FLUSH);
        total += quint64(zeros.size());
    }
    // Z_FINISH writes out what deflate still holds and the closing checksum. The size is taken
    // after it, with the four hint bytes added.
    deflate(&stream, Z_FINISH);
    const qsizetype size = qsizetype(stream.total_out) + 4;
    deflateEnd(&stream);
    // The hint has 32 bits, so a larger total is held at 0xffffffff. A total of 0x40000000 (1 GiB)
    // is written below as the bytes 40 00 00 00.
    const quint32 hint = quint32(std::min<quint64>(total, 0xffffffffu));
    out[0] = char(hint >> 24);
    out[1] = char(hint >> 16);
    out[2] = char(hint >> 8);
    out[3] = char(hint);
    out.resize(size);
    return out;
}

// The resident set in KiB as /proc/self/status reports it (VmRSS, VmHWM).
qint64 statusKiB(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        // The field must be passed with its colon. From "VmRSS:   40960 kB" the name is cut off,
        // the blanks are trimmed and the part before the next space gives 40960.
        if (line.startsWith(field))
            return line.mid(qsizetype(qstrlen(field))).trimmed().split(' ').first().toLongLong();
    }
    return -1;
}

// Linux sets VmHWM back to the current resident size when 5 is written here. The file object
// closes on return and so hands over its buffered byte before the caller takes its first reading.
bool resetPeak()
{
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    return refs.open(QIODevice::WriteOnly) && refs.write("5") == 1;
}

// Holds one real settings store with the repositories and the controller on top of it. exchange()
// and import() send the same request to the same route, so the difference of their times is the
// work the controller does on the reply.
struct Fixture
{
    explicit Fixture(const QString &app)
        : store(std::make_unique<SecureQSettings>(kOrganization, app, nullptr, true)),
          repo(std::make_unique<SecureAppSettingsRepository>(store.get())),
          servers(std::make_unique<SecureServersRepository>(store.get())),
          controller(std::make_unique<SubscriptionController>(servers.get(), repo.get()))
    {
    }

    // The exchange of an import, as the controller makes it.
    ErrorCode exchange(const SubscriptionController::ProtocolData &data, const QString &protocol)
    {
        const QJsonObject body =
                GatewayPayloadBuilder(repo.get())
                        .addField(QLatin1String("user_country_code"), QStringLiteral("de"))
                        .addField(QLatin1String("service_type"), kServiceType)
                        .addField(QLatin1String("service_protocol"), protocol)
                        .addField(QLatin1String("public_key"),
                                  SubscriptionController::publicKeyForProtocol(protocol, data))
                        .build();
        GatewayController gateway(GatewayController::environmentFor(repo.get(), false), 6000, false,
                                  repo.get());
        QByteArray reply;
        // The "%1" stands for the gateway's base address. That address ends in a slash in main(),
        // so the request arrives at "/v1/config", the route the benchmarks set. The reply is left
        // unread: parsing the key belongs to the import.
        return gateway.post(QStringLiteral("%1v1/config"), body, reply);
    }

    ErrorCode import(const SubscriptionController::ProtocolData &data, const QString &protocol)
    {
        SubscriptionController::CaptchaInfo captcha;
        return controller->importServiceFromGateway(QStringLiteral("de"), kServiceType, protocol,
                                                    data, captcha);
    }

    // The order of the members matters. Each later one is built with raw pointers to earlier ones,
    // and destruction runs backwards, so the controller goes first and the store last.
    std::unique_ptr<SecureQSettings> store;
    std::unique_ptr<SecureAppSettingsRepository> repo;
    std::unique_ptr<SecureServersRepository> servers;
    std::unique_ptr<SubscriptionController> controller;
};

void BM_CwgImport20KB(benchmark::State &state)
{
    const QString key = cwgKey();
    // The route is shared by the benchmarks in this process, so each one sets its own reply before
    // it sends anything.
    g_gateway->setRoute(QStringLiteral("/v1/config"), FakeApiGateway::Reply::json(okReply(key)));
    Fixture fixture(QStringLiteral("cwgimport"));
    // Made once outside the timing and used for both halves of every pair, so generating it does
    // not enter the figures.
    const auto data = SubscriptionController::generateProtocolData(QStringLiteral("cwg"));
    const QString protocol = QStringLiteral("cwg");

    int failures = 0;
    auto exchange = [&] {
        const auto start = Clock::now();
        // The comparison yields 0 or 1, so each failed call adds one. The loop goes on, and the
        // count is judged after it.
        failures += fixture.exchange(data, protocol) != ErrorCode::NoError;
        return msSince(start);
    };
    auto import = [&] {
        const auto start = Clock::now();
        failures += fixture.import(data, protocol) != ErrorCode::NoError;
        const double ms = msSince(start);
        // A good import leaves one entry, which is removed after the clock was read. The next
        // import thus starts from an empty list again, and the index 0 is valid because the count
        // was just checked.
        if (fixture.servers->serversCount() != 1)
            ++failures;
        else
            fixture.servers->removeServer(fixture.servers->serverIdAt(0));
        return ms;
    };
    // One untimed pair pays for first-use costs. Its samples are dropped, but its failures still
    // count.
    exchange();
    import();
    std::vector<double> exchangeMs, importMs, beyond;
    int i = 0;
    for (auto _ : state) {
        double e = 0, m = 0;
        // Even rounds run the exchange first, odd rounds the import, so that a slow drift or the
        // effect of going second falls on both sides alike.
        if (i++ % 2 == 0) {
            e = exchange();
            m = import();
        } else {
            m = import();
            e = exchange();
        }
        // Manual time is given in seconds, hence the division. The time in the report is that of
        // the import; the exchange shows up only in the counters.
        state.SetIterationTime(m / 1000.0);
        exchangeMs.push_back(e);
        importMs.push_back(m);
        // The difference is kept per pair because the median of differences is not the difference
        // of medians. For exchanges of 10, 20 and 30 ms with imports of 14, 23 and 35 ms the
        // differences are 4, 3 and 5, median 4, while the medians 20 and 23 are 3 apart.
        beyond.push_back(m - e);
    }
    if (failures)
        state.SkipWithError("an import or exchange failed");
    state.counters["key_chars"] = double(key.size());
    state.counters["exchange_p50_ms"] = percentile(exchangeMs, 0.5);
    state.counters["import_p50_ms"] = percentile(importMs, 0.5);
    state.counters["beyond_exchange_p50_ms"] = percentile(beyond, 0.5);
    state.counters["beyond_exchange_p95_ms"] = percentile(beyond, 0.95);
    // The limit is reported beside the figure for the reader; this function does not compare the
    // two.
    state.counters["limit_ms"] = 10;
}

void BM_ZlibBombRefused(benchmark::State &state)
{
    // The size counts compressed bytes. As base64 text the key grows by a third, to about 1.4
    // million characters.
    const QByteArray bomb = zlibBomb(1 << 20);
    g_gateway->setRoute(QStringLiteral("/v1/config"),
                        FakeApiGateway::Reply::json(okReply(keyOf(bomb))));
    Fixture fixture(QStringLiteral("bomb"));
    const auto data = SubscriptionController::generateProtocolData(QStringLiteral("cwg"));
    const QString protocol = QStringLiteral("cwg");

    int failures = 0;
    bool peakReset = true;
    auto exchange = [&] {
        const auto start = Clock::now();
        // The plain exchange must succeed here: the bomb is only a string inside a well-formed
        // reply, and it is the import that has to refuse it.
        failures += fixture.exchange(data, protocol) != ErrorCode::NoError;
        return msSince(start);
    };
    qint64 worstGrowthKiB = 0;
    auto import = [&] {
        // resetPeak() stands on the left so that it runs on every call, even after an earlier
        // reset has failed. One failure leaves the flag false for good.
        peakReset = resetPeak() && peakReset;
        const qint64 before = statusKiB("VmRSS:");
        const auto start = Clock::now();
        // Here the refusal is the expected result, so NoError counts as a failure just as any
        // other code does.
        failures += fixture.import(data, protocol) != ErrorCode::ApiConfigEmptyError;
        const double ms = msSince(start);
        // Compares the peak during the call with the resident size just before it. A start at
        // 40000 KiB and a peak of 48192 KiB make 8192 KiB, reported as 8 MiB. The clock was read
        // before, so reading /proc is not timed.
        worstGrowthKiB = std::max(worstGrowthKiB, statusKiB("VmHWM:") - before);
        failures += fixture.servers->serversCount() != 0;
        return ms;
    };
    exchange();
    import();
    worstGrowthKiB = 0; // the first call also warms caches and pools
    std::vector<double> exchangeMs, importMs, beyond;
    int i = 0;
    for (auto _ : state) {
        double e = 0, m = 0;
        if (i++ % 2 == 0) {
            e = exchange();
            m = import();
        } else {
            m = import();
            e = exchange();
        }
        state.SetIterationTime(m / 1000.0);
        exchangeMs.push_back(e);
        importMs.push_back(m);
        beyond.push_back(m - e);
    }
    if (failures)
        state.SkipWithError("the bomb was not refused with 1102, or something was stored");
    if (!peakReset)
        state.SkipWithError("cannot reset the peak through /proc/self/clear_refs");
    state.counters["bomb_bytes"] = double(bomb.size());
    state.counters["exchange_p50_ms"] = percentile(exchangeMs, 0.5);
    state.counters["refused_p50_ms"] = percentile(importMs, 0.5);
    // A quantile of 1.0 lands on the last sorted sample, so this is the slowest refusal.
    state.counters["refused_max_ms"] = percentile(importMs, 1.0);
    state.counters["beyond_exchange_p50_ms"] = percentile(beyond, 0.5);
    state.counters["limit_ms"] = 100;
    state.counters["peak_growth_MiB"] = double(worstGrowthKiB) / 1024.0;
    state.counters["limit_MiB"] = 32;
}

// The baseline of the refusal: the same steps on the same reply text without
// the controller (parse, read "config", base64url, capped inflate).
void BM_ZlibBombDecodeBare(benchmark::State &state)
{
    const QByteArray reply = okReply(keyOf(zlibBomb(1 << 20)));
    qint64 worstGrowthKiB = 0;
    std::vector<double> ms;
    bool refused = true;
    for (auto _ : state) {
        resetPeak();
        const qint64 before = statusKiB("VmRSS:");
        const auto start = Clock::now();
        QString text = QJsonDocument::fromJson(reply).object().value("config").toString();
        text.remove(QLatin1String("vpn://"));
        const QByteArray decoded =
                QByteArray::fromBase64(text.toUtf8(), QByteArray::Base64UrlEncoding);
        // Both halves must hold: the bytes are recognised as a compressed payload, and inflating
        // them gives nothing. Without the first check, bytes that were decoded wrongly could pass
        // for a refusal. Once false, the flag stays false.
        refused = refused && cappedInflate::isCompressedPayload(decoded) &&
                cappedInflate::uncompress(decoded).isEmpty();
        ms.push_back(msSince(start));
        state.SetIterationTime(ms.back() / 1000.0);
        worstGrowthKiB = std::max(worstGrowthKiB, statusKiB("VmHWM:") - before);
    }
    if (!refused)
        state.SkipWithError("the bomb inflated");
    state.counters["p50_ms"] = percentile(ms, 0.5);
    state.counters["peak_growth_MiB"] = double(worstGrowthKiB) / 1024.0;
}

// The fixed iteration count and the manual timing become part of the reported name, for instance
// "BM_CwgImport20KB/iterations:100/manual_time". The strings in main() have to change with them.
BENCHMARK(BM_CwgImport20KB)->Iterations(100)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ZlibBombRefused)->Iterations(20)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ZlibBombDecodeBare)->Iterations(20)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    // The home directory and the XDG paths point into a temporary directory before the application
    // object and any settings exist, so the benchmark does not touch the user's own files. The
    // directory is removed when main() returns.
    QTemporaryDir home;
    if (!home.isValid())
        return 1;
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral("config")).toUtf8());
    qputenv("XDG_DATA_HOME", home.filePath(QStringLiteral("data")).toUtf8());
    // No socket exists at this path, so code that looks for the session bus cannot reach the
    // services of the user's desktop.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/corvane-bench-bus");
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication app(argc, argv);
    // Drops all Qt log messages, which would otherwise mix with the report and cost time inside
    // the measured calls. Errors of the setup below go straight to stderr.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});

    FakeApiGateway gateway;
    if (!gateway.start()) {
        std::fprintf(stderr, "fake API gateway: %s\n", qPrintable(gateway.errorString()));
        return 1;
    }
    g_gateway = &gateway;
    const corvane::GatewayEnvironment fake{ gateway.baseUrl() + QStringLiteral("/"),
                                            gateway.publicKeyPem(), QString(), QString(), true };
    // Returns the fake environment whatever the flag says, so both the plain exchange and the
    // import talk to the local gateway. The lambda holds its own copy.
    GatewayController::setEnvironmentSourceForTesting([fake](bool) { return fake; });

    const char *import = "BM_CwgImport20KB/iterations:100/manual_time";
    const char *bomb = "BM_ZlibBombRefused/iterations:20/manual_time";
    const char *bare = "BM_ZlibBombDecodeBare/iterations:20/manual_time";
    // Each row names two runs and the counter to take from each. The first two rows set a run
    // against its own exchange, so the same name stands twice; the last two set the refusal
    // against the bare steps, by time and by memory growth.
    const int exitCode =
            runWithBaselines(argc, argv,
                             { { import, import, 0, "import_p50_ms", "exchange_p50_ms" },
                               { bomb, bomb, 0, "refused_p50_ms", "exchange_p50_ms" },
                               { bomb, bare, 0, "refused_p50_ms", "p50_ms" },
                               { bomb, bare, 0, "peak_growth_MiB", "peak_growth_MiB" } });
    // Clears the replaced source and shuts the controller down while the fake gateway and the
    // application object still exist.
    GatewayController::setEnvironmentSourceForTesting({});
    GatewayController::shutdown();
    return exitCode;
}
