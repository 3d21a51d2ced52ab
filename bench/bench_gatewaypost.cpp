// 1,000 POSTs of 1 KB over loopback TLS to nginx on a reused connection,
// through the library's exchange, next to the curl program making the same
// 1,000 POSTs in one run (one connection, same headers). The issue's figure:
// ours / curl at most 1.3.
#include "baselinereporter.h"
#include "client.h"
#include "nginxpeer.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>

namespace {

// Both sides depend on this count: the library's loop sends that many requests and main writes
// that many url entries into curl's config, so one iteration means the same work in either
// benchmark.
constexpr int kPosts = 1000;
// Borrowed, not owned: it points at the peer on main's stack, is set before the benchmarks run and
// cleared after them.
NginxPeer *g_nginx = nullptr;
QString g_curlConfig;
const std::string g_body(1024, 'p');

void BM_Post1000_Library(benchmark::State &state)
{
    gateway::Client client{ gateway::Config{} };
    const std::string url = g_nginx->httpsUrl().toStdString() + "/post";
    // One exchange first, so the connection is open as in curl's run after its first.
    client.send(gateway::CancelSignal(), "POST", url, std::chrono::seconds(10), g_body, "warm-up");
    for (auto _ : state) {
        for (int i = 0; i < kPosts; ++i) {
            const auto r =
                    client.send(gateway::CancelSignal(), "POST", url, std::chrono::seconds(10),
                                g_body, "0c3e6a4e-1d1b-4e0f-9a55-3e7b2a1f9c11");
            if (r.status != 200) {
                state.SkipWithError(r.describe().c_str());
                return;
            }
        }
    }
}
// The minimum time and the real-time choice become part of the reported name, which main's compare
// call spells out, so change both together. Wall time is needed because the curl child's work is
// not CPU time of this process.
BENCHMARK(BM_Post1000_Library)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

void BM_Post1000_CurlProgram(benchmark::State &state)
{
    // A new process each time, so its start and its TLS handshake are in the figure, spread over
    // the 1,000 posts.
    for (auto _ : state) {
        QProcess curl;
        curl.start(QStringLiteral("curl"), { QStringLiteral("-K"), g_curlConfig });
        if (!curl.waitForFinished(120000) || curl.exitCode() != 0) {
            state.SkipWithError("curl failed");
            return;
        }
    }
}
BENCHMARK(BM_Post1000_CurlProgram)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    NginxPeer nginx;
    NginxPeer::Options options;
    // nginx answers by itself with a fixed text, so the server's share is small and equal for both
    // sides.
    options.locations = QStringLiteral("location = /post { return 200 \"answered\"; }");
    if (!nginx.start(options)) {
        std::fprintf(stderr, "nginx: %s\n", qPrintable(nginx.errorString()));
        return 1;
    }
    g_nginx = &nginx;
    // OpenSSL takes its default CA file from this variable. It has to be set before a benchmark
    // makes its Client, whose empty Config names no CA; curl gets the same file through cacert.
    qputenv("SSL_CERT_FILE", nginx.ca().caFile().toUtf8());
    for (const char *n : { "HTTP_PROXY", "http_proxy", "HTTPS_PROXY", "https_proxy" })
        qunsetenv(n);

    // Curl reads the body and the config again in each iteration, so the folder must outlive the
    // benchmark run.
    QTemporaryDir dir;
    QFile body(dir.filePath(QStringLiteral("body.json")));
    body.open(QIODevice::WriteOnly);
    body.write(g_body.data(), qint64(g_body.size()));
    body.close();
    QFile config(dir.filePath(QStringLiteral("curl.cfg")));
    config.open(QIODevice::WriteOnly);
    QByteArray text = "silent\nshow-error\nnoproxy = \"*\"\ncacert = \"" +
            nginx.ca().caFile().toUtf8() +
            "\"\nheader = \"Content-Type: application/json\"\n"
            "header = \"X-Client-Request-ID: 0c3e6a4e-1d1b-4e0f-9a55-3e7b2a1f9c11\"\n"
            "header = \"Expect:\"\ncompressed\ndata-binary = \"@" +
            body.fileName().toUtf8() + "\"\n";
    const QByteArray url = nginx.httpsUrl().toUtf8() + "/post";
    // Curl pairs the nth output with the nth url, so each url needs its own output line or its
    // answer would go to the terminal. The single data-binary applies to all of them.
    for (int i = 0; i < kPosts; ++i)
        text += "url = \"" + url + "\"\noutput = \"/dev/null\"\n";
    config.write(text);
    config.close();
    g_curlConfig = config.fileName();

    BaselineReporter reporter(benchmark::ConsoleReporter::OO_Tabular);
    reporter.compare("BM_Post1000_Library/min_time:2.000/real_time",
                     "BM_Post1000_CurlProgram/min_time:2.000/real_time", 1.3);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    g_nginx = nullptr;
    // A missed ratio becomes a failing exit status, so a calling script notices it.
    return reporter.limitMissed() ? 1 : 0;
}
