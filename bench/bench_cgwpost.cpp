// cgw_post as the gateway controller uses it: a new client for every post,
// 500 posts one after the other, to the fake API gateway behind nginx on
// loopback. Beside it the baseline: one curl run given the same URL 500
// times with one envelope made by the library (one reused connection, no
// process start per post). Both report p50 and p95 of the single requests;
// nginx's $connection_requests tells whether the new clients reused the
// connection of the ones before.

#include "cgw.h"
#include "envelope.h"

#include "fakeapigateway.h"
#include "nginxpeer.h"

#include "baselinereporter.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <set>
#include <vector>

namespace {

// The count also stands as text in the benchmark names that main() compares, "iterations:500", so
// the two must change together.
constexpr int kPosts = 500;

// Both point at locals of main(), set once the two servers are running. The benchmarks use them
// without a null check, so they may only run from inside main().
FakeApiGateway *g_gateway = nullptr;
NginxPeer *g_nginx = nullptr;

// The fixed fields and the closing quote and brace take 67 bytes; with the padding of 900 the body
// is 967 bytes.
QByteArray requestBody()
{
    // About the size of a gateway controller's service request.
    QByteArray body = R"({"api_key":"x","app_version":"1.0.0","os_version":"linux","pad":")";
    body += QByteArray(900, 'a');
    body += R"("})";
    return body;
}

// The endpoint is nginx, while the key belongs to the fake gateway behind it: posts pass through
// the proxy and still reach the holder of the matching private key.
QByteArray config()
{
    QJsonObject cfg{ { "gateway_endpoint", g_nginx->httpUrl() },
                     { "public_key_pem", QString::fromUtf8(g_gateway->publicKeyPem()) },
                     { "request_timeout_msecs", 6000 },
                     { "proxy_request_timeout_msecs", 6000 },
                     { "proxy_storage_timeout_msecs", 6000 },
                     { "proxy_health_timeout_msecs", 1000 } };
    return QJsonDocument(cfg).toJson(QJsonDocument::Compact);
}

// Takes the samples by value, because sorting would otherwise reorder the caller's. With 500
// samples p50 is index 250 and p95 is index 475 of the sorted list; the min keeps the index inside
// the list for a quantile of 1. Without samples no counter is set.
void reportPercentiles(benchmark::State &state, std::vector<double> ms)
{
    if (ms.empty())
        return;
    std::sort(ms.begin(), ms.end());
    auto at = [&](double q) { return ms[std::min(ms.size() - 1, size_t(q * double(ms.size())))]; };
    state.counters["p50_ms"] = at(0.50);
    state.counters["p95_ms"] = at(0.95);
    state.counters["max_ms"] = ms.back();
    state.counters["posts"] = double(ms.size());
}

void BM_CgwPostNewClient(benchmark::State &state)
{
    const QByteArray cfg = config();
    const QByteArray body = requestBody();
    // Log lines up to here belong to earlier requests and are left out of the connection count
    // below.
    const int logBefore = int(g_nginx->accessLog().size());
    std::vector<double> ms;
    ms.reserve(kPosts);
    int failures = 0;
    for (auto _ : state) {
        // The clock covers the client's whole life: creating it, the post, freeing the result and
        // destroying the client.
        const auto start = std::chrono::steady_clock::now();
        const cgw_handle h = cgw_client_create(cfg.constData(), nullptr);
        cgw_result r = cgw_post(h, "v1/services", body.constData(), nullptr, 0);
        // A post counts as good only with code 0 and an answer as long as the body sent; the
        // content is not compared.
        failures += r.code != 0 || r.body_len != size_t(body.size());
        cgw_result_free(&r);
        cgw_client_destroy(h);
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(took.count());
        ms.push_back(took.count() * 1000.0);
    }
    if (failures)
        state.SkipWithError("a post failed");
    reportPercentiles(state, ms);

    // Connections nginx saw for these posts, and the most requests one carried.
    const QStringList log = g_nginx->accessLog().mid(logBefore);
    // Each log line names its connection and how many requests that one has carried so far. Lines
    // with conn=7 reqs=1, conn=7 reqs=2 and conn=8 reqs=1 give 2 connections and a maximum of 2.
    std::set<QString> connections;
    int mostRequests = 0;
    static const QRegularExpression re(QStringLiteral(R"(conn=(\d+) reqs=(\d+))"));
    for (const QString &line : log) {
        const auto m = re.match(line);
        if (m.hasMatch()) {
            connections.insert(m.captured(1));
            mostRequests = std::max(mostRequests, m.captured(2).toInt());
        }
    }
    // 500 connections with a maximum of 1 would mean that no client reused one; fewer connections
    // and a higher maximum mean reuse.
    state.counters["nginx_connections"] = double(connections.size());
    state.counters["nginx_max_conn_requests"] = mostRequests;
}

void BM_CurlSameUrl(benchmark::State &state)
{
    const QByteArray body = requestBody();
    // Built once, before the loop, so the baseline contains no encryption time.
    const auto envelope =
            gateway::buildEnvelope(body.toStdString(), g_gateway->publicKeyPem().toStdString());
    if (!envelope) {
        state.SkipWithError("no envelope");
        return;
    }
    QTemporaryDir dir;
    QFile data(dir.filePath("envelope.json"));
    QFile list(dir.filePath("curl.conf"));
    if (!data.open(QIODevice::WriteOnly) || !list.open(QIODevice::WriteOnly)) {
        state.SkipWithError("no files");
        return;
    }
    data.write(QByteArray::fromStdString(envelope.value().body));
    // Closing writes out the buffered bytes; curl opens the file by name and must find all of it.
    data.close();
    const QString url = g_nginx->httpUrl() + QStringLiteral("/v1/services");
    // Every url entry needs an output of its own, or curl would write that answer to standard
    // output, among the times read below.
    for (int i = 0; i < kPosts; ++i)
        list.write(QStringLiteral("url = \"%1\"\noutput = \"/dev/null\"\n").arg(url).toUtf8());
    list.close();

    std::vector<double> ms;
    for (auto _ : state) {
        QProcess curl;
        // curl prints the -w text after each transfer. The doubled backslash leaves \n for curl to
        // turn into a line break, which gives one time per line.
        curl.start(QStringLiteral("curl"),
                   { "-s", "-K", list.fileName(), "-X", "POST", "--data-binary",
                     "@" + data.fileName(), "-H", "Content-Type: application/json", "-H",
                     QStringLiteral("X-Client-Request-ID: %1")
                             .arg(QString::fromStdString(envelope.value().requestId)),
                     "-w", "%{time_total}\\n" });
        const auto start = std::chrono::steady_clock::now();
        curl.waitForFinished(300000);
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        // One iteration is all 500 posts, so the time is divided to give the mean per post,
        // comparable with the other benchmark. The percentiles come from curl's own times instead.
        state.SetIterationTime(took.count() / kPosts);
        for (const QByteArray &line : curl.readAllStandardOutput().split('\n')) {
            bool ok = false;
            // The empty piece after the last line break does not parse as a number and is skipped.
            const double seconds = line.trimmed().toDouble(&ok);
            if (ok)
                ms.push_back(seconds * 1000.0);
        }
        // The count also catches a curl that never started or stopped early. The samples are not
        // cleared between iterations, so the check holds only with the single iteration registered
        // below.
        if (curl.exitCode() != 0 || ms.size() != size_t(kPosts))
            state.SkipWithError("curl failed");
    }
    reportPercentiles(state, ms);
}

BENCHMARK(BM_CgwPostNewClient)->Iterations(kPosts)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CurlSameUrl)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    FakeApiGateway gateway;
    // The gateway starts first, because nginx's configuration needs its port.
    if (!gateway.start()) {
        std::fprintf(stderr, "fake API gateway: %s\n", qPrintable(gateway.errorString()));
        return 1;
    }
    NginxPeer nginx;
    NginxPeer::Options options;
    options.https = false;
    options.httpExtra =
            QStringLiteral("    upstream gateway { server 127.0.0.1:%1; keepalive 8; }\n")
                    .arg(gateway.port());
    // HTTP/1.1 and the emptied Connection header let nginx keep its connections to the gateway
    // open; otherwise the upstream's keepalive would have no effect.
    options.locations = QStringLiteral("        location / {\n"
                                       "            proxy_pass http://gateway;\n"
                                       "            proxy_http_version 1.1;\n"
                                       "            proxy_set_header Connection \"\";\n"
                                       "        }\n");
    if (!nginx.start(options)) {
        std::fprintf(stderr, "nginx: %s\n", qPrintable(nginx.errorString()));
        return 1;
    }
    g_gateway = &gateway;
    g_nginx = &nginx;

    // The names must match what the library generates from the registrations, including the
    // iterations and manual_time suffixes. The first pair compares the times, the second the
    // p95_ms counters.
    return runWithBaselines(
            argc, argv,
            { { "BM_CgwPostNewClient/iterations:500/manual_time",
                "BM_CurlSameUrl/iterations:1/manual_time" },
              { "BM_CgwPostNewClient/iterations:500/manual_time",
                "BM_CurlSameUrl/iterations:1/manual_time", 0, "p95_ms", "p95_ms" } });
}
