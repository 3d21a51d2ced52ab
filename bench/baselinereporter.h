#pragma once

// The console report, followed by one line per measured pair: the real time per
// iteration of a benchmark against that of its baseline from the same run, as
// a ratio ("2.50x" means it takes two and a half times as long).
#include <benchmark/benchmark.h>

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

    // `name` and `baseline` as the report names them (say "BM_Load/1000").
    void compare(std::string name, std::string baseline)
    {
        m_pairs.emplace_back(std::move(name), std::move(baseline));
    }

    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &run : runs) {
            if (run.run_type == Run::RT_Iteration && !run.error_occurred)
                m_seconds[run.benchmark_name()] =
                        run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
        }
        benchmark::ConsoleReporter::ReportRuns(runs);
    }

    void Finalize() override
    {
        benchmark::ConsoleReporter::Finalize();
        std::ostream &out = GetOutputStream();
        for (const auto &[name, baseline] : m_pairs) {
            const auto measured = m_seconds.find(name);
            const auto base = m_seconds.find(baseline);
            if (measured == m_seconds.end() || base == m_seconds.end() || base->second <= 0)
                continue; // filtered out or failed: nothing to compare
            char ratio[32];
            std::snprintf(ratio, sizeof(ratio), "%.2fx", measured->second / base->second);
            out << "ratio " << name << " / " << baseline << ": " << ratio << '\n';
        }
        out.flush();
    }

private:
    std::vector<std::pair<std::string, std::string>> m_pairs;
    std::map<std::string, double> m_seconds;
};

// The whole run of a benchmark program that compares pairs: its flags read,
// the benchmarks run, each pair's ratio printed after them. Returns the
// program's exit code (1 for a flag it does not know).
inline int runWithBaselines(int &argc, char **argv,
                            std::initializer_list<std::pair<const char *, const char *>> pairs)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    BaselineReporter reporter(benchmark::ConsoleReporter::OO_Tabular);
    for (const auto &[name, baseline] : pairs)
        reporter.compare(name, baseline);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
