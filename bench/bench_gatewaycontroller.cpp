// The gateway controller's own costs, measured on the main thread of a Qt
// application as the program calls it:
//  - BM_PostOverhead: GatewayController::post (pool hop, nested loop, state
//    compare and write through a real settings repository) next to a bare
//    cgw_post to the same fake API gateway with the same configuration, paired
//    post by post in alternating order so load drifts hit both alike. Arg 0
//    reuses one controller and one library client; arg 1 makes a new one per
//    post, as the service controllers do. The figure is the median of the
//    per-pair differences (overhead_p50_ms).
//  - BM_StrictKillSwitchServiceAbsent: the delay the strict kill switch adds
//    when the privileged service is not there (a socket path nobody serves).
//  - BM_WorstCaseWait: an uncancelled request when every peer hangs (socat
//    listeners standing in for a firewall that drops): saved relay, gateway,
//    the build's 7 storage bases with a service type (14 list URLs) and 10
//    cached relays, each with its health check. The limits are divided by
//    kDivisor through the controller's test seam and the wait is compared with
//    the sum of the limits: 6 + 6 + 6 per storage URL + 7 per relay (seconds).
//    Its baseline makes the same waits bare with libcurl (barewaits.h).
// The first two report their baselines as figures of the same pairs, and each
// ratio comes after the report.

#include "barewaits.h"
#include "baselinereporter.h"
#include "fakeapigateway.h"
#include "hanglistener.h"

#include "core/secureqsettings.h"
#include "gateway-transport/cgw.h"
#include "gateway/gatewaycontroller.h"
#include "settings/secureappsettingsrepository.h"
#include "vpn/ipcclient.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

constexpr int kPosts = 300;
constexpr int kRequestTimeoutMsecs = 6000;
const QString kOrganization = QStringLiteral("CorvaneBench");

FakeApiGateway *g_gateway = nullptr;
QTemporaryDir *g_home = nullptr;

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double percentile(std::vector<double> values, double q)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, std::size_t(q * double(values.size())))];
}

// A settings file of its own per benchmark, as the program's repository.
struct Settings
{
    explicit Settings(const QString &app)
        : store(std::make_unique<SecureQSettings>(kOrganization, app, nullptr, true)),
          repo(std::make_unique<SecureAppSettingsRepository>(store.get()))
    {
    }
    std::unique_ptr<SecureQSettings> store;
    std::unique_ptr<SecureAppSettingsRepository> repo;
};

corvane::GatewayEnvironment fakeEnvironment()
{
    return { g_gateway->baseUrl() + QStringLiteral("/"), g_gateway->publicKeyPem(), QString(),
             QString(), true };
}

QByteArray compact(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

// About the size of a service request's body.
QJsonObject requestBody()
{
    return { { "api_key", "bench-api-key" }, { "app_version", "1.0.0.0" },
             { "os_version", "linux" },      { "service_type", "corvane-premium" },
             { "user_country_code", "de" },  { "pad", QString(900, QLatin1Char('a')) } };
}

const QByteArray kReply = R"({"http_status":200,"services":[]})";

void BM_PostOverhead(benchmark::State &state)
{
    const bool newPerPost = state.range(0) == 1;
    g_gateway->setRoute(QStringLiteral("/v1/bench"), FakeApiGateway::Reply::json(kReply));
    Settings settings(QStringLiteral("overhead%1").arg(state.range(0)));
    const corvane::GatewayEnvironment environment = fakeEnvironment();
    const QByteArray config =
            compact(GatewayController::libraryConfig(environment, kRequestTimeoutMsecs));
    const QJsonObject body = requestBody();
    const QByteArray bodyText = compact(body);
    const QByteArray options = compact(GatewayController::libraryOptions(body));

    std::unique_ptr<GatewayController> reused;
    std::uintptr_t reusedClient = 0;
    if (!newPerPost) {
        reused = std::make_unique<GatewayController>(environment, kRequestTimeoutMsecs, false,
                                                     settings.repo.get());
        reusedClient = cgw_client_create(config.constData(), nullptr);
    }

    int failures = 0;
    auto barePost = [&] {
        const auto start = Clock::now();
        const std::uintptr_t client =
                newPerPost ? cgw_client_create(config.constData(), nullptr) : reusedClient;
        cgw_result r = cgw_post(client, "v1/bench", bodyText.constData(), options.constData(), 0);
        failures += r.code != 0 || QByteArray(r.body, qsizetype(r.body_len)) != kReply;
        cgw_result_free(&r);
        if (newPerPost)
            cgw_client_destroy(client);
        return msSince(start);
    };
    auto controllerPost = [&] {
        const auto start = Clock::now();
        QByteArray reply;
        corvane::ErrorCode code;
        if (newPerPost) {
            GatewayController controller(environment, kRequestTimeoutMsecs, false,
                                         settings.repo.get());
            code = controller.post(QStringLiteral("%1v1/bench"), body, reply);
        } else {
            code = reused->post(QStringLiteral("%1v1/bench"), body, reply);
        }
        failures += code != corvane::ErrorCode::NoError || reply != kReply;
        return msSince(start);
    };

    // One of each first: connections and the pool's thread are warm for both.
    barePost();
    controllerPost();
    std::vector<double> bare, controller, overhead;
    int i = 0;
    for (auto _ : state) {
        double b = 0, c = 0;
        if (i++ % 2 == 0) {
            b = barePost();
            c = controllerPost();
        } else {
            c = controllerPost();
            b = barePost();
        }
        state.SetIterationTime(c / 1000.0);
        bare.push_back(b);
        controller.push_back(c);
        overhead.push_back(c - b);
    }
    if (reusedClient)
        cgw_client_destroy(reusedClient);
    if (failures)
        state.SkipWithError("a post failed");
    state.counters["bare_p50_ms"] = percentile(bare, 0.5);
    state.counters["post_p50_ms"] = percentile(controller, 0.5);
    state.counters["overhead_p50_ms"] = percentile(overhead, 0.5);
    state.counters["overhead_p95_ms"] = percentile(overhead, 0.95);
    state.counters["limit_ms"] = 2;
}

void BM_StrictKillSwitchServiceAbsent(benchmark::State &state)
{
    g_gateway->setRoute(QStringLiteral("/v1/bench"), FakeApiGateway::Reply::json(kReply));
    IpcClient::setServiceSocketPathForTesting(g_home->filePath(QStringLiteral("no-service")));
    Settings settings(QStringLiteral("strict"));
    const corvane::GatewayEnvironment environment = fakeEnvironment();
    GatewayController plain(environment, kRequestTimeoutMsecs, false, settings.repo.get());
    GatewayController strict(environment, kRequestTimeoutMsecs, true, settings.repo.get());
    const QJsonObject body = requestBody();

    int failures = 0;
    auto post = [&](GatewayController &controller) {
        const auto start = Clock::now();
        QByteArray reply;
        failures += controller.post(QStringLiteral("%1v1/bench"), body, reply) !=
                corvane::ErrorCode::NoError;
        return msSince(start);
    };
    post(plain);
    std::vector<double> plainMs, strictMs, added;
    for (auto _ : state) {
        const double p = post(plain);
        const double s = post(strict);
        state.SetIterationTime(s / 1000.0);
        plainMs.push_back(p);
        strictMs.push_back(s);
        added.push_back(s - p);
    }
    if (failures)
        state.SkipWithError("a post failed");
    state.counters["plain_p50_ms"] = percentile(plainMs, 0.5);
    state.counters["strict_p50_ms"] = percentile(strictMs, 0.5);
    state.counters["added_p50_ms"] = percentile(added, 0.5);
    state.counters["added_max_ms"] = percentile(added, 1.0);
    state.counters["service_wait_ms"] = IpcClient::serviceWaitMs();
}

constexpr int kDivisor = 40;
constexpr int kPrimaryBases = 4; // the build's production storage bases
constexpr int kFallbackBases = 3;
constexpr int kRelays = 10;

void BM_WorstCaseWait(benchmark::State &state)
{
    HangListener hang;
    if (!hang.start()) {
        state.SkipWithError("socat did not listen");
        return;
    }
    const QString base = hang.url();
    auto bases = [&](const QString &prefix, int count) {
        QStringList urls;
        for (int i = 0; i < count; ++i)
            urls.append(QStringLiteral("%1/%2-%3/").arg(base, prefix).arg(i));
        return urls.join(QStringLiteral(", "));
    };
    const corvane::GatewayEnvironment environment{
        base + QStringLiteral("/gateway/"), g_gateway->publicKeyPem(),
        bases(QStringLiteral("primary"), kPrimaryBases),
        bases(QStringLiteral("fallback"), kFallbackBases), true
    };
    QJsonArray relays;
    for (int i = 0; i < kRelays; ++i)
        relays.append(QStringLiteral("%1/relay%2/").arg(base).arg(i));
    const QJsonObject cgwState{
        { "version", 1 },
        { "working_proxy", base + QStringLiteral("/saved/") },
        { "proxy_lists", QJsonObject{ { "service_corvane-premium_country_de", relays } } }
    };

    Settings settings(QStringLiteral("worstcase"));
    GatewayController::setRelayLimitDivisorForTesting(kDivisor);
    const QJsonObject body = requestBody();
    const int storageUrls = 2 * (kPrimaryBases + kFallbackBases);
    const double formulaSeconds = 6 + 6 + 6 * storageUrls + 7 * kRelays;
    const double limitMs = formulaSeconds * 1000.0 / kDivisor;
    double worst = 0;
    double best = 1e12;
    int answered = 0;
    for (auto _ : state) {
        settings.repo->writeGatewayProxyUrls(QStringLiteral("cgw_state"), compact(cgwState));
        GatewayController controller(environment, kRequestTimeoutMsecs / kDivisor, false,
                                     settings.repo.get());
        const auto start = Clock::now();
        QByteArray reply;
        answered += controller.post(QStringLiteral("%1v1/bench"), body, reply) ==
                corvane::ErrorCode::NoError;
        const double ms = msSince(start);
        state.SetIterationTime(ms / 1000.0);
        worst = std::max(worst, ms);
        best = std::min(best, ms);
    }
    GatewayController::setRelayLimitDivisorForTesting(1);
    if (answered)
        state.SkipWithError("a hanging peer answered");
    state.counters["divisor"] = kDivisor;
    state.counters["storage_urls"] = storageUrls;
    state.counters["relays"] = kRelays;
    state.counters["formula_s"] = formulaSeconds;
    state.counters["formula_scaled_ms"] = limitMs;
    state.counters["best_ms"] = best;
    state.counters["worst_ms"] = worst;
    state.counters["worst/formula"] = worst / limitMs;
}

// The same scaled limits waited bare, one after the other, on the same peer:
// saved relay, gateway and each storage URL, then each relay's health check
// and request.
void BM_BareWaitsOfTheLimits(benchmark::State &state)
{
    HangListener hang;
    if (!hang.start()) {
        state.SkipWithError("socat did not listen");
        return;
    }
    const long request = 6000 / kDivisor;
    std::vector<long> limits(2 + 2 * (kPrimaryBases + kFallbackBases), request);
    for (int i = 0; i < kRelays; ++i) {
        limits.push_back(1000 / kDivisor);
        limits.push_back(request);
    }
    int answered = 0;
    for (auto _ : state)
        state.SetIterationTime(bareWaitsMs(hang.url().toStdString() + "/bare", limits, answered) /
                               1000.0);
    if (answered)
        state.SkipWithError("a hanging peer answered");
}

BENCHMARK(BM_PostOverhead)
        ->Arg(0)
        ->Arg(1)
        ->Iterations(kPosts)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StrictKillSwitchServiceAbsent)
        ->Iterations(5)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WorstCaseWait)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareWaitsOfTheLimits)->Iterations(2)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    // A private home: the settings files and the IPC socket path stay in it.
    QTemporaryDir home;
    if (!home.isValid())
        return 1;
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral("config")).toUtf8());
    qputenv("XDG_DATA_HOME", home.filePath(QStringLiteral("data")).toUtf8());
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/corvane-bench-bus");
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication app(argc, argv);
    g_home = &home;
    // The post's trace goes to the log; keep it off the report.
    qSetMessagePattern(QString());
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});

    FakeApiGateway gateway;
    if (!gateway.start()) {
        std::fprintf(stderr, "fake API gateway: %s\n", qPrintable(gateway.errorString()));
        return 1;
    }
    g_gateway = &gateway;

    const int exitCode = runWithBaselines(
            argc, argv,
            { { "BM_PostOverhead/0/iterations:300/manual_time",
                "BM_PostOverhead/0/iterations:300/manual_time", 0, "post_p50_ms", "bare_p50_ms" },
              { "BM_PostOverhead/1/iterations:300/manual_time",
                "BM_PostOverhead/1/iterations:300/manual_time", 0, "post_p50_ms", "bare_p50_ms" },
              { "BM_StrictKillSwitchServiceAbsent/iterations:5/manual_time",
                "BM_StrictKillSwitchServiceAbsent/iterations:5/manual_time", 0, "strict_p50_ms",
                "plain_p50_ms" },
              { "BM_WorstCaseWait/iterations:3/manual_time",
                "BM_BareWaitsOfTheLimits/iterations:2/manual_time" } });
    GatewayController::shutdown();
    return exitCode;
}
