// Lines per second the logger writes to a log file on tmpfs, with the console sent to
// /dev/null, so the figure shows the logger's own cost rather than a disk's or a terminal's.
// The baseline, measured in the same run, is the same line formatted by printf and written
// where the logger writes it: to a file beside the log and to the console; the ratio of the
// two is printed after the table.
#include "baselinereporter.h"
#include "core/logger.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <sstream>
#include <string>
#include <unistd.h>

namespace {

Logger benchLogger(QStringLiteral("BenchComponent"));
std::string baselinePath; // beside the log file, on the same tmpfs

void BM_NamedLoggerLine(benchmark::State &state)
{
    long n = 0;
    for (auto _ : state) {
        benchLogger.info() << "connection state changed to" << 4 << "after" << ++n << "ms";
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_NamedLoggerLine);
BENCHMARK(BM_NamedLoggerLine)->Threads(4)->UseRealTime();

// The line BM_NamedLoggerLine writes, time stamp and all, formatted once by
// snprintf and written to the same two places: the file and the console
// (stdout), each flushed as the logger does, so the line is in the file and
// on the console when the call returns.
void BM_FprintfLine(benchmark::State &state)
{
    std::FILE *file = std::fopen(baselinePath.c_str(), "a");
    if (!file) {
        state.SkipWithError("cannot open the baseline file");
        return;
    }
    long n = 0;
    char line[256];
    for (auto _ : state) {
        timespec now{};
        clock_gettime(CLOCK_REALTIME, &now);
        tm utc{};
        gmtime_r(&now.tv_sec, &utc);
        const int size = std::snprintf(
                line, sizeof(line),
                "[%04d-%02d-%02d %02d:%02d:%02d.%03ldZ] [INFO] VadevodIVE BenchComponent : "
                "connection state changed to %d after %ld ms\n",
                utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday, utc.tm_hour, utc.tm_min,
                utc.tm_sec, now.tv_nsec / 1000000, 4, ++n);
        const std::size_t length = std::min<std::size_t>(std::size_t(size), sizeof(line) - 1);
        std::fwrite(line, 1, length, file);
        std::fflush(file);
        std::fwrite(line, 1, length, stdout);
        std::fflush(stdout);
    }
    std::fclose(file);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FprintfLine);
// Four threads, each with its own stream on the same file in append mode
// (every flushed line is one write, as the logger's) and all on the one
// console stream, whose lock they share as the logger's threads do.
BENCHMARK(BM_FprintfLine)->Threads(4)->UseRealTime();

void BM_QtMessageLine(benchmark::State &state)
{
    int n = 0;
    for (auto _ : state)
        qInfo("request %d finished with code %d", ++n, 200);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_QtMessageLine);

void BM_ErrorLine(benchmark::State &state)
{
    for (auto _ : state)
        benchLogger.error() << "handshake failed:" << QStringLiteral("timeout") << -1;
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ErrorLine);

} // namespace

int main(int argc, char **argv)
{
    // The log file goes to a private folder on tmpfs.
    char dataHome[] = "/dev/shm/corvane-bench-XXXXXX";
    if (!::mkdtemp(dataHome)) {
        std::perror("mkdtemp under /dev/shm");
        return 1;
    }
    ::setenv("XDG_DATA_HOME", dataHome, 1);
    baselinePath = std::string(dataHome) + "/fprintf-baseline.log";

    QCoreApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("CorvaneBench"));
    QCoreApplication::setApplicationName(QStringLiteral("bench_logger"));
    if (!Logger::init(false)) {
        std::fprintf(stderr, "cannot open the log file\n");
        return 1;
    }
    std::fprintf(stderr, "log file: %s\n", qPrintable(Logger::userLogsFilePath()));

    benchmark::Initialize(&argc, argv);
    bool limitMissed = false;
    {
        // The console goes to /dev/null for the whole run; the results are collected
        // and printed once the console is back.
        std::fflush(stdout);
        std::fflush(stderr);
        const int realOut = ::dup(STDOUT_FILENO);
        const int null = ::open("/dev/null", O_WRONLY);
        ::dup2(null, STDOUT_FILENO);
        ::dup2(null, STDERR_FILENO);
        ::close(null);
        std::ostringstream results;
        BaselineReporter reporter(benchmark::ConsoleReporter::OO_Tabular);
        reporter.compare("BM_NamedLoggerLine", "BM_FprintfLine", 2.0);
        reporter.compare("BM_NamedLoggerLine/real_time/threads:4",
                         "BM_FprintfLine/real_time/threads:4", 2.0);
        // Other lines of the same kind, against the same fprintf line.
        reporter.compare("BM_QtMessageLine", "BM_FprintfLine");
        reporter.compare("BM_ErrorLine", "BM_FprintfLine");
        reporter.SetOutputStream(&results);
        reporter.SetErrorStream(&results);
        benchmark::RunSpecifiedBenchmarks(&reporter);
        std::fflush(stdout);
        std::fflush(stderr);
        ::dup2(realOut, STDOUT_FILENO);
        ::dup2(realOut, STDERR_FILENO);
        ::close(realOut);
        std::fputs(results.str().c_str(), stdout);
        std::fflush(stdout);
        limitMissed = reporter.limitMissed();
    }
    benchmark::Shutdown();

    Logger::deInit();
    const qint64 size = QFileInfo(Logger::userLogsFilePath()).size();
    std::fprintf(stderr, "log file size after the run: %lld bytes\n", static_cast<long long>(size));
    QDir(QString::fromLocal8Bit(dataHome)).removeRecursively();
    return limitMissed ? 1 : 0;
}
