// The OpenVPN client's RSA-2048 key and certificate request, made on the
// caller's thread before anything is sent to the server. One key per
// repetition, so the p95 line is the 95th percentile of single requests. The
// baseline is the openssl CLI making the same key and request (its process
// start included).
#include "server/openvpnconfigurator.h"

#include <QProcess>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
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

// The console report, then the ratio of the two p95 figures.
class P95Reporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &run : runs)
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "p95")
                m_p95[run.run_name.function_name] = run.GetAdjustedRealTime();
        benchmark::ConsoleReporter::ReportRuns(runs);
    }
    void Finalize() override
    {
        benchmark::ConsoleReporter::Finalize();
        const double ours = m_p95["BM_CreateCertRequest"];
        const double cli = m_p95["BM_OpensslCliRequest"];
        if (ours > 0 && cli > 0) {
            char line[128];
            std::snprintf(line, sizeof(line),
                          "ratio p95 BM_CreateCertRequest / BM_OpensslCliRequest: %.2fx\n",
                          ours / cli);
            GetOutputStream() << line;
        }
    }

private:
    std::map<std::string, double> m_p95;
};

} // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    P95Reporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
