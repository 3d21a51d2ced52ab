#pragma once

// The console report, followed by one line per measured pair: the real time per
// iteration of a benchmark against that of its baseline from the same run, as
// a ratio ("2.50x" means it takes two and a half times as long). A pair may
// carry a limit; a ratio above it is marked and makes the run fail.
#include <benchmark/benchmark.h>

#include <algorithm>

#include <cstdio>
#include <initializer_list>
#include <map>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

class BaselineReporter : public benchmark::ConsoleReporter
{
public:
    using benchmark::ConsoleReporter::ConsoleReporter;

    // `name` and `baseline` as the report names them (say "BM_Load/1000");
    // `limit` 0 for none.
    void compare(std::string name, std::string baseline, double limit = 0)
    {
        m_pairs.push_back({ std::move(name), std::move(baseline), limit });
    }

    // Every other benchmark of the run against `baseline` (the window
    // benchmarks against a bare page).
    void compareAllWith(std::string baseline) { m_baselineOfAll = std::move(baseline); }

    bool limitMissed() const { return m_limitMissed; }

    // With --benchmark_repetitions every pair compares medians: the run's
    // own median, or the median of the repetitions reported.
    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &run : runs) {
            if (run.error_occurred)
                continue;
            const double seconds =
                    run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
            if (run.run_type == Run::RT_Iteration)
                m_samples[run.run_name.str()].push_back(seconds);
            else if (run.aggregate_name == "median")
                m_medians[run.run_name.str()] = seconds;
        }
        benchmark::ConsoleReporter::ReportRuns(runs);
    }

    void Finalize() override
    {
        benchmark::ConsoleReporter::Finalize();
        for (auto &[name, samples] : m_samples) {
            if (m_medians.count(name) || samples.empty())
                continue;
            std::sort(samples.begin(), samples.end());
            const std::size_t n = samples.size();
            m_medians[name] = n % 2 ? samples[n / 2] : (samples[n / 2 - 1] + samples[n / 2]) / 2;
        }
        if (!m_baselineOfAll.empty()) {
            for (const auto &[name, seconds] : m_medians) {
                if (name != m_baselineOfAll)
                    m_pairs.push_back({ name, m_baselineOfAll, 0 });
            }
        }
        std::ostream &out = GetOutputStream();
        for (const Pair &pair : m_pairs) {
            const auto measured = m_medians.find(pair.name);
            const auto base = m_medians.find(pair.baseline);
            if (measured == m_medians.end() || base == m_medians.end() || base->second <= 0)
                continue; // filtered out or failed: nothing to compare
            const double value = measured->second / base->second;
            char ratio[64];
            // Four places below 0.1: a ratio far under one still says how far.
            std::snprintf(ratio, sizeof(ratio), value < 0.1 ? "%.4fx" : "%.2fx", value);
            out << "ratio " << pair.name << " / " << pair.baseline << ": " << ratio;
            if (pair.limit > 0) {
                std::snprintf(ratio, sizeof(ratio), "%.2fx", pair.limit);
                const bool missed = value > pair.limit;
                out << (missed ? " LIMIT MISSED (at most " : " (limit ") << ratio << ')';
                m_limitMissed = m_limitMissed || missed;
            }
            out << '\n';
        }
        out.flush();
    }

private:
    struct Pair
    {
        std::string name;
        std::string baseline;
        double limit;
    };
    std::vector<Pair> m_pairs;
    std::map<std::string, std::vector<double>> m_samples;
    std::map<std::string, double> m_medians;
    std::string m_baselineOfAll;
    bool m_limitMissed = false;
};

// A benchmark, its baseline and the highest ratio allowed (0: none).
struct BaselinePair
{
    const char *name;
    const char *baseline;
    double limit = 0;
};

// The whole run of a benchmark program that compares pairs: its flags read,
// the benchmarks run, each pair's ratio printed after them. Returns the
// program's exit code (1 for a flag it does not know or a limit missed).
inline int runWithBaselines(int &argc, char **argv, std::initializer_list<BaselinePair> pairs)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    BaselineReporter reporter(benchmark::ConsoleReporter::OO_Tabular);
    for (const BaselinePair &pair : pairs)
        reporter.compare(pair.name, pair.baseline, pair.limit);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return reporter.limitMissed() ? 1 : 0;
}
