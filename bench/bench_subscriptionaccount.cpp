// Two figures of the gateway services against the fake API gateway on loopback:
//  - fetchNews with 1,000 news items (about 500 KB), next to a bare post of
//    the same reply through a new gateway controller (the exchange alone);
//    the difference is the time from the end of the exchange to the result,
//    and the reading of the reply's items alone is measured as well.
//  - removeServer of a premium service while the gateway takes the request
//    and never answers, with the real limits (6 s per attempt): how long the
//    user waits before the entry goes, directly and with two storage lists
//    that hang too. Each next to the same waits made bare with libcurl
//    (barewaits.h): one 6 s attempt, and five (the gateway, four storage URLs).
#include "barewaits.h"
#include "baselinereporter.h"
#include "fakeapigateway.h"
#include "hanglistener.h"

#include "configs/apiv2serverconfig.h"
#include "configs/serverconfigutils.h"
#include "core/secureqsettings.h"
#include "gateway/gatewaycontroller.h"
#include "gateway/newscontroller.h"
#include "gateway/subscriptioncontroller.h"
#include "settings/secureappsettingsrepository.h"
#include "settings/secureserversrepository.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QStandardPaths>

#include <cstdio>
#include <memory>

namespace {

FakeApiGateway *g_gateway = nullptr;
HangListener *g_hang = nullptr;
int g_newsBytes = 0;

struct Repositories
{
    explicit Repositories(const QString &app)
        : store(QStringLiteral("BenchSubscriptionAccount"), app, nullptr, true), settings(&store),
          servers(&store)
    {
        servers.clearServers();
    }
    SecureQSettings store;
    SecureAppSettingsRepository settings;
    SecureServersRepository servers;
};

corvane::GatewayEnvironment environment(const QString &primary = QString(),
                                        const QString &fallback = QString())
{
    return { g_gateway->baseUrl() + "/", g_gateway->publicKeyPem(), primary, fallback, true };
}

QJsonObject serviceEntry()
{
    return QJsonObject{
        { "config_version", 2 },
        { "name", "Premium" },
        { "hostName", "203.0.113.7" },
        { "api_config",
          QJsonObject{ { "service_type", "corvane-premium" },
                       { "service_protocol", "cwg" },
                       { "user_country_code", "de" },
                       { "server_country_code", "nl" } } },
        { "auth_data", QJsonObject{ { "api_key", "bench-api-key" } } },
    };
}

QString addService(SecureServersRepository &servers)
{
    const QJsonObject entry = corvane::ApiV2ServerConfig::fromJson(serviceEntry()).toJson();
    return servers.addServer(QString(), entry, serverConfigUtils::configTypeFromJson(entry)).id;
}

template <typename T> T waitFor(QFuture<T> future)
{
    while (!future.isFinished())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return future.result();
}

// The news request end to end, the gateway controller's deferred deletion included.
void BM_FetchNews_1000Items(benchmark::State &state)
{
    Repositories repositories(QStringLiteral("news"));
    addService(repositories.servers);
    NewsController news(&repositories.settings, &repositories.servers);
    for (auto _ : state) {
        const NewsController::Result result = waitFor(news.fetchNews());
        if (result.first != corvane::ErrorCode::NoError || result.second.size() != 1000) {
            state.SkipWithError("news did not arrive");
            return;
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    state.counters["reply_bytes"] = g_newsBytes;
}
BENCHMARK(BM_FetchNews_1000Items)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

// The same exchange through a new gateway controller, the reply left unread.
void BM_BarePost_1000Items(benchmark::State &state)
{
    Repositories repositories(QStringLiteral("bare"));
    for (auto _ : state) {
        GatewayController gateway(environment(), 6000, false, &repositories.settings);
        const GatewayController::Result result =
                waitFor(gateway.postAsync(QStringLiteral("%1v1/news"), QJsonObject{}));
        if (result.first != corvane::ErrorCode::NoError || result.second.isEmpty()) {
            state.SkipWithError("post failed");
            return;
        }
    }
}
BENCHMARK(BM_BarePost_1000Items)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

// The main work after the exchange on its own: reading the 1,000 items
// out of the reply text.
QByteArray g_newsReply;
void BM_ParseNewsReply_1000Items(benchmark::State &state)
{
    for (auto _ : state) {
        const QJsonArray news = QJsonDocument::fromJson(g_newsReply)
                                        .object()
                                        .value(QLatin1String("news"))
                                        .toArray();
        if (news.size() != 1000) {
            state.SkipWithError("unreadable reply");
            return;
        }
        benchmark::DoNotOptimize(news);
    }
}
BENCHMARK(BM_ParseNewsReply_1000Items)->Unit(benchmark::kMillisecond)->UseRealTime();

// removeServer while the revoke hangs: the caller sits in the nested loop
// until the library gives up, then the entry goes.
void removeWhileHanging(benchmark::State &state, const corvane::GatewayEnvironment &target)
{
    GatewayController::setEnvironmentSourceForTesting([target](bool) { return target; });
    Repositories repositories(QStringLiteral("remove"));
    SubscriptionController controller(&repositories.servers, &repositories.settings);
    for (auto _ : state) {
        state.PauseTiming();
        // No relay knowledge carried from the last round.
        repositories.settings.writeGatewayProxyUrls(QStringLiteral("cgw_state"), QByteArray());
        const QString id = addService(repositories.servers);
        state.ResumeTiming();
        if (controller.removeServer(id) != corvane::ErrorCode::NoError ||
            repositories.servers.serversCount() != 0) {
            state.SkipWithError("the entry was not removed");
            break;
        }
    }
    GatewayController::setEnvironmentSourceForTesting({});
}

void BM_RemoveServer_HangingGateway(benchmark::State &state)
{
    removeWhileHanging(state, environment());
}
BENCHMARK(BM_RemoveServer_HangingGateway)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->Iterations(2);

void BM_RemoveServer_HangingGatewayAndStorage(benchmark::State &state)
{
    const QString storage = g_hang->url() + "/";
    removeWhileHanging(state, environment(storage, storage));
}
BENCHMARK(BM_RemoveServer_HangingGatewayAndStorage)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->Iterations(1);

void bareWaits(benchmark::State &state, int attempts)
{
    int answered = 0;
    for (auto _ : state)
        bareWaitsMs(g_hang->url().toStdString() + "/bare",
                    std::vector<long>(size_t(attempts), 6000), answered);
    if (answered)
        state.SkipWithError("a hanging peer answered");
}

void BM_BareWaits_OneAttempt(benchmark::State &state)
{
    bareWaits(state, 1);
}
BENCHMARK(BM_BareWaits_OneAttempt)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

void BM_BareWaits_FiveAttempts(benchmark::State &state)
{
    bareWaits(state, 5);
}
BENCHMARK(BM_BareWaits_FiveAttempts)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    benchmark::Initialize(&argc, argv);
    for (const char *n : { "HTTP_PROXY", "http_proxy", "HTTPS_PROXY", "https_proxy" })
        qunsetenv(n);

    FakeApiGateway gateway;
    if (!gateway.start()) {
        std::fprintf(stderr, "fake gateway: %s\n", qPrintable(gateway.errorString()));
        return 1;
    }
    g_gateway = &gateway;
    HangListener hang;
    if (!hang.start()) {
        std::fprintf(stderr, "socat listener did not start\n");
        return 1;
    }
    g_hang = &hang;

    // 1,000 items of about 500 bytes each.
    QJsonArray items;
    for (int i = 0; i < 1000; ++i) {
        items.append(QJsonObject{ { "id", QStringLiteral("news-%1").arg(i) },
                                  { "title", QStringLiteral("Service news number %1").arg(i) },
                                  { "body", QString(420, QLatin1Char('n')) },
                                  { "created_at", "2030-05-01T12:00:00Z" } });
    }
    const QByteArray newsReply =
            QJsonDocument(QJsonObject{ { "http_status", 200 }, { "news", items } })
                    .toJson(QJsonDocument::Compact);
    g_newsBytes = int(newsReply.size());
    g_newsReply = newsReply;
    gateway.setRoute(QStringLiteral("/v1/news"), FakeApiGateway::Reply::json(newsReply));
    gateway.setRoute(QStringLiteral("/v1/revoke_config"), FakeApiGateway::Reply::hang());
    GatewayController::setEnvironmentSourceForTesting([](bool) { return environment(); });

    BaselineReporter reporter(benchmark::ConsoleReporter::OO_Tabular);
    reporter.compare("BM_FetchNews_1000Items/min_time:3.000/real_time",
                     "BM_BarePost_1000Items/min_time:3.000/real_time");
    reporter.compare("BM_RemoveServer_HangingGateway/iterations:2/real_time",
                     "BM_BareWaits_OneAttempt/iterations:1/real_time");
    reporter.compare("BM_RemoveServer_HangingGatewayAndStorage/iterations:1/real_time",
                     "BM_BareWaits_FiveAttempts/iterations:1/real_time");
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    GatewayController::setEnvironmentSourceForTesting({});
    GatewayController::shutdown();
    return reporter.limitMissed() ? 1 : 0;
}
