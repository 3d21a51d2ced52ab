// Lines per second the logger writes to a log file on tmpfs, with the console sent to
// /dev/null, so the figure shows the logger's own cost rather than a disk's or a terminal's.
#include "core/logger.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sstream>
#include <unistd.h>

namespace {

Logger benchLogger(QStringLiteral("BenchComponent"));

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

    QCoreApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("CorvaneBench"));
    QCoreApplication::setApplicationName(QStringLiteral("bench_logger"));
    if (!Logger::init(false)) {
        std::fprintf(stderr, "cannot open the log file\n");
        return 1;
    }
    std::fprintf(stderr, "log file: %s\n", qPrintable(Logger::userLogsFilePath()));

    benchmark::Initialize(&argc, argv);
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
        benchmark::ConsoleReporter reporter(benchmark::ConsoleReporter::OO_Tabular);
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
    }
    benchmark::Shutdown();

    Logger::deInit();
    const qint64 size = QFileInfo(Logger::userLogsFilePath()).size();
    std::fprintf(stderr, "log file size after the run: %lld bytes\n", static_cast<long long>(size));
    QDir(QString::fromLocal8Bit(dataHome)).removeRecursively();
    return 0;
}
