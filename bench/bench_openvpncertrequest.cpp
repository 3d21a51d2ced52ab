// The OpenVPN client's RSA-2048 key and certificate request, made on the
// caller's thread before anything is sent to the server. One key per
// repetition, so the p95 line is the 95th percentile of single requests. The
// baseline is the openssl CLI making the same key and request (its process
// start included).
#include "server/openvpnconfigurator.h"

#include <QProcess>

#include "baselinereporter.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr int kRepetitions = 60;

double p95(const std::vector<double> &values)
{
    if (values.empty())
        return 0;
    std::vector<double> sorted = values;
    std::sort(sorted.begin(), sorted.end());
    const size_t rank = size_t(std::ceil(0.95 * double(sorted.size())));
    return sorted[std::max<size_t>(rank, 1) - 1];
}

void BM_CreateCertRequest(benchmark::State &state)
{
    for (auto _ : state) {
        const OpenVpnConfigurator::ConnectionData data = OpenVpnConfigurator::createCertRequest();
        if (data.request.isEmpty()) {
            state.SkipWithError("no request");
            break;
        }
        benchmark::DoNotOptimize(data.request.size());
    }
}
BENCHMARK(BM_CreateCertRequest)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1)
        ->Repetitions(kRepetitions)
        ->ComputeStatistics("p95", p95)
        ->UseRealTime();

void BM_OpensslCliRequest(benchmark::State &state)
{
    for (auto _ : state) {
        QProcess process;
        process.start(QStringLiteral("openssl"),
                      { "req", "-new", "-newkey", "rsa:2048", "-nodes", "-keyout", "/dev/null",
                        "-subj", "/CN=abcdefghijklmnopqrstuvwxyz012345", "-sha256", "-out",
                        "/dev/null" });
        if (!process.waitForFinished(30000) || process.exitCode() != 0) {
            state.SkipWithError("openssl failed");
            break;
        }
    }
}
BENCHMARK(BM_OpensslCliRequest)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1)
        ->Repetitions(kRepetitions)
        ->ComputeStatistics("p95", p95)
        ->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    const char *ours = "BM_CreateCertRequest/iterations:1/repeats:60/real_time";
    const char *cli = "BM_OpensslCliRequest/iterations:1/repeats:60/real_time";
    return runWithBaselines(argc, argv,
                            { { ours, cli }, { ours, cli, 0, nullptr, nullptr, "p95" } });
}
