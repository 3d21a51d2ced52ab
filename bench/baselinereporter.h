#pragma once

// The console report, followed by one line per measured pair: the real time per
// iteration of a benchmark against that of its baseline from the same run, as
// a ratio ("2.50x" means it takes two and a half times as long). A pair may
// instead compare a figure the benchmarks report themselves (a counter such as
// the median of paired requests), or a statistic of their repetitions (p95).
// A pair may carry a limit; a ratio above it is marked and makes the run fail,
// and so does a limited pair that cannot be compared: a side that ended in an
// error, or a name that no benchmark of an unfiltered run reported.
#include <benchmark/benchmark.h>

#include <algorithm>

#include <cstdio>
#include <initializer_list>
#include <map>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

// A benchmark, its baseline and the highest ratio allowed (0: none). `figure`
// and `baselineFigure` name counters of the two runs to compare instead of
// their times (one of them unset: that run's time); `statistic` names an
// aggregate of the repetitions to compare instead of their median ("p95").
struct BaselinePair
{
    const char *name;
    const char *baseline;
    double limit = 0;
    const char *figure = nullptr;
    const char *baselineFigure = nullptr;
    const char *statistic = nullptr;
};

// A counter a benchmark reports, or with no `figure` its real time per
// iteration in seconds, and the most it may be (a bar stated in figures, such
// as 50 ms on the window's thread): a higher value is marked and makes the
// run fail, and so does a ceiling whose benchmark ended in an error or that
// no benchmark of an unfiltered run reported.
struct FigureCeiling
{
    const char *name;
    const char *figure;
    double maximum;
};

class BaselineReporter : public benchmark::ConsoleReporter
{
public:
    using benchmark::ConsoleReporter::ConsoleReporter;

    // `name` and `baseline` as the report names them (say "BM_Load/1000");
    // `limit` 0 for none.
    void compare(std::string name, std::string baseline, double limit = 0)
    {
        m_pairs.push_back({ std::move(name), std::move(baseline), limit, {}, {}, {} });
    }

    void compare(const BaselinePair &pair)
    {
        m_pairs.push_back({ pair.name, pair.baseline, pair.limit, pair.figure ? pair.figure : "",
                            pair.baselineFigure ? pair.baselineFigure : "",
                            pair.statistic ? pair.statistic : "" });
    }

    void compare(std::initializer_list<BaselinePair> pairs)
    {
        for (const BaselinePair &pair : pairs)
            compare(pair);
    }

    void bound(const FigureCeiling &ceiling)
    {
        m_ceilings.push_back(
                { ceiling.name, ceiling.figure ? ceiling.figure : "", ceiling.maximum });
    }

    // Every other benchmark of the run against `baseline` (the window
    // benchmarks against a bare page).
    void compareAllWith(std::string baseline) { m_baselineOfAll = std::move(baseline); }

    bool limitMissed() const { return m_limitMissed; }

    // With --benchmark_repetitions every pair compares medians: the run's
    // own median, or the median of the repetitions reported.
    // Counters are kept the same way, under "<name>\n<counter>"; other
    // statistics under "<statistic>\n<name>".
    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &run : runs) {
            if (run.error_occurred) {
                m_errors[run.run_name.str()] = run.error_message;
                continue;
            }
            const std::string name = run.run_name.str();
            const double seconds =
                    run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
            if (run.run_type == Run::RT_Iteration) {
                m_samples[name].push_back(seconds);
                for (const auto &[counter, value] : run.counters)
                    m_samples[name + '\n' + counter].push_back(value.value);
            } else if (run.aggregate_name == "median") {
                m_medians[name] = seconds;
                for (const auto &[counter, value] : run.counters)
                    m_medians[name + '\n' + counter] = value.value;
            } else {
                m_statistics[run.aggregate_name + '\n' + name] = seconds;
            }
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
                if (name != m_baselineOfAll && name.find('\n') == std::string::npos)
                    m_pairs.push_back({ name, m_baselineOfAll, 0, {}, {}, {} });
            }
        }
        std::ostream &out = GetOutputStream();
        for (const Pair &pair : m_pairs) {
            const auto &source = pair.statistic.empty() ? m_medians : m_statistics;
            const auto key = [&pair](const std::string &name, const std::string &figure) {
                if (!pair.statistic.empty())
                    return pair.statistic + '\n' + name;
                return figure.empty() ? name : name + '\n' + figure;
            };
            const auto measured = source.find(key(pair.name, pair.figure));
            const auto base = source.find(key(pair.baseline, pair.baselineFigure));
            const auto named = [](const std::string &name, const std::string &figure) {
                return figure.empty() ? name : name + ' ' + figure;
            };
            if (measured == source.end() || base == source.end() || base->second <= 0) {
                // Said either way, so a pair whose name no benchmark has is
                // seen; a limit that cannot be checked fails the run. Nothing
                // is said when the run's filter left it out.
                const std::string why =
                        uncompared(pair, measured == source.end(), base == source.end());
                if (!why.empty()) {
                    out << "ratio " << (pair.statistic.empty() ? "" : pair.statistic + ' ')
                        << named(pair.name, pair.figure) << " / "
                        << named(pair.baseline, pair.baselineFigure)
                        << (pair.limit > 0 ? ": NOT COMPARED (" : ": not compared (") << why
                        << ")\n";
                    m_limitMissed = m_limitMissed || pair.limit > 0;
                }
                continue;
            }
            const double value = measured->second / base->second;
            char ratio[64];
            // Four places below 0.1, an exponent below 0.001: a ratio far
            // under one still says how far.
            std::snprintf(ratio, sizeof(ratio),
                          value < 0.001         ? "%.2ex"
                                  : value < 0.1 ? "%.4fx"
                                                : "%.2fx",
                          value);
            out << "ratio " << (pair.statistic.empty() ? "" : pair.statistic + ' ')
                << named(pair.name, pair.figure) << " / "
                << named(pair.baseline, pair.baselineFigure) << ": " << ratio;
            if (pair.limit > 0) {
                std::snprintf(ratio, sizeof(ratio), "%.2fx", pair.limit);
                const bool missed = value > pair.limit;
                out << (missed ? " LIMIT MISSED (at most " : " (limit ") << ratio << ')';
                m_limitMissed = m_limitMissed || missed;
            }
            out << '\n';
        }
        for (const Ceiling &ceiling : m_ceilings) {
            const bool time = ceiling.figure.empty();
            const auto measured =
                    m_medians.find(time ? ceiling.name : ceiling.name + '\n' + ceiling.figure);
            out << "ceiling " << ceiling.name << ' ' << (time ? "seconds" : ceiling.figure) << ": ";
            if (measured == m_medians.end()) {
                const Pair unmeasured{ ceiling.name, ceiling.name, 0, {}, {}, {} };
                const std::string why = uncompared(unmeasured, true, false);
                out << (why.empty() ? "left out by the filter" : "NOT CHECKED (" + why + ')')
                    << '\n';
                m_limitMissed = m_limitMissed || !why.empty();
                continue;
            }
            const bool missed = measured->second > ceiling.maximum;
            char figures[96];
            std::snprintf(figures, sizeof(figures), "%.3g %s %.3g", measured->second,
                          missed ? "CEILING MISSED, at most" : "(at most", ceiling.maximum);
            out << figures << (missed ? "\n" : ")\n");
            m_limitMissed = m_limitMissed || missed;
        }
        out.flush();
    }

private:
    struct Pair;

    // Why a pair has no ratio, or empty where the run's filter left it out.
    std::string uncompared(const Pair &pair, bool measuredMissing, bool baseMissing) const
    {
        for (const std::string &name : { pair.name, pair.baseline }) {
            const auto error = m_errors.find(name);
            if (error != m_errors.end())
                return name + " failed: " + error->second;
        }
        if (!measuredMissing && !baseMissing)
            return "the baseline measured nothing";
        const std::string filter = benchmark::GetBenchmarkFilter();
        if (!filter.empty() && filter != "." && filter != "all")
            return {};
        return (measuredMissing ? pair.name : pair.baseline) + " was not reported";
    }

    struct Pair
    {
        std::string name;
        std::string baseline;
        double limit;
        std::string figure;
        std::string baselineFigure;
        std::string statistic;
    };
    struct Ceiling
    {
        std::string name;
        std::string figure;
        double maximum;
    };
    std::vector<Pair> m_pairs;
    std::vector<Ceiling> m_ceilings;
    std::map<std::string, std::vector<double>> m_samples;
    std::map<std::string, double> m_medians;
    std::map<std::string, double> m_statistics;
    std::map<std::string, std::string> m_errors;
    std::string m_baselineOfAll;
    bool m_limitMissed = false;
};

// The whole run of a benchmark program that compares pairs: its flags read,
// the benchmarks run, each pair's ratio printed after them. Returns the
// program's exit code (1 for a flag it does not know or a limit missed).
// `ceilings`: counters checked against a stated bar after the pairs.
inline int runWithBaselines(int &argc, char **argv, std::initializer_list<BaselinePair> pairs,
                            std::initializer_list<FigureCeiling> ceilings = {})
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    BaselineReporter reporter(benchmark::ConsoleReporter::OO_Tabular);
    reporter.compare(pairs);
    for (const FigureCeiling &ceiling : ceilings)
        reporter.bound(ceiling);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return reporter.limitMissed() ? 1 : 0;
}
