// Reading the logs: the tail a logs page shows (512 KiB from a 200 MB log) and
// the zip export of two 50 MB logs, with its peak memory growth. Baselines in
// the same run: a bare positioned read of the same window, and reading both
// files whole plus zlib's deflate of each (what any zip of them must do).
#include "app/services/logscontroller.h"
#include "baselinereporter.h"
#include "core/logger.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <unistd.h>

namespace {

// Both the tail read and its pread baseline use this budget of 524288 bytes, so the two times
// cover the same amount of log.
constexpr qint64 tailBudget = 512 * 1024;
// Path of the 200 MiB log. main fills it before any benchmark runs, since the benchmarks are
// registered during static initialisation but run later.
QString bigLog;

// Lines as the program writes them, with changing numbers and words, so the
// logs compress like real ones rather than like one repeated line.
bool writeLog(const QString &path, qint64 size, quint32 seed)
{
    // QFile does not create missing folders, so the open below would fail on a first run without
    // this.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    static const char *const names[] = {
        "ConnectionController", "VpnConnection",     "IpcClient",
        "GatewayController",    "WireguardProtocol", "ServersModel"
    };
    static const char *const texts[] = { "state changed to",    "bytes received",
                                         "route added for",     "reply after ms",
                                         "handshake with peer", "refreshing list of" };
    // A fixed seed gives the same bytes on every run, so times and zip sizes can be compared
    // between runs.
    QRandomGenerator random(seed);
    QByteArray chunk;
    qint64 written = 0;
    while (written < size) {
        chunk.clear();
        // Building about 1 MiB in memory at a time keeps the number of file writes low. Minutes
        // and seconds are drawn from 10 to 59 and milliseconds from 100 to 999, so they need no
        // zero padding.
        while (chunk.size() < (1 << 20)) {
            chunk += QByteArray("[2026-12-14 00:") + QByteArray::number(random.bounded(10, 60)) +
                    ":" + QByteArray::number(random.bounded(10, 60)) + "." +
                    QByteArray::number(random.bounded(100, 1000)) + "Z] [INFO] VadevodIVE " +
                    names[random.bounded(6)] + " : " + texts[random.bounded(6)] + " " +
                    QByteArray::number(random.generate()) + " " +
                    QByteArray::number(random.bounded(100000)) + "\n";
        }
        // A chunk ends on a whole line and so runs a little past 1 MiB. The last one is cut here,
        // which makes the file exactly size bytes long but can leave its final line incomplete.
        const qint64 n = qMin<qint64>(chunk.size(), size - written);
        if (file.write(chunk.constData(), n) != n)
            return false;
        written += n;
    }
    return true;
}

// Returns the number after the given field, or -1 if the status file cannot be opened or has no
// such field. The caller passes the colon too, so that only the full name matches.
long statusKiB(const char *field)
{
    std::FILE *status = std::fopen("/proc/self/status", "r");
    if (!status)
        return -1;
    char line[256];
    long value = -1;
    const std::size_t length = std::strlen(field);
    while (std::fgets(line, sizeof(line), status)) {
        if (std::strncmp(line, field, length) == 0) {
            // strtol skips the blanks before the number and stops at the unit, so "VmRSS:   5120
            // kB" gives 5120.
            value = std::strtol(line + length, nullptr, 10);
            break;
        }
    }
    std::fclose(status);
    return value;
}

// Resets the peak resident size to the current one.
bool resetPeak()
{
    const int fd = ::open("/proc/self/clear_refs", O_WRONLY);
    if (fd < 0)
        return false;
    const bool ok = ::write(fd, "5", 1) == 1;
    ::close(fd);
    return ok;
}

void BM_TailOf200MBLog(benchmark::State &state)
{
    qint64 endPos = 0;
    for (auto _ : state) {
        const QByteArray tail = LogsController::tailOfFiles({ bigLog }, tailBudget, &endPos);
        benchmark::DoNotOptimize(tail.constData());
    }
    state.SetBytesProcessed(state.iterations() * tailBudget);
}
BENCHMARK(BM_TailOf200MBLog)->Unit(benchmark::kMillisecond);

// The same window by open, pread and close, nothing else.
void BM_PreadBaseline(benchmark::State &state)
{
    const std::string path = bigLog.toStdString();
    // One byte more than the budget, 524289 in all.
    QByteArray buffer(tailBudget + 1, Qt::Uninitialized);
    for (auto _ : state) {
        const int fd = ::open(path.c_str(), O_RDONLY);
        const off_t size = ::lseek(fd, 0, SEEK_END);
        // The window ends at the end of the file: for 209715200 bytes the read starts at
        // 209190911.
        const ssize_t n = ::pread(fd, buffer.data(), buffer.size(), size - buffer.size());
        ::close(fd);
        benchmark::DoNotOptimize(n);
    }
    state.SetBytesProcessed(state.iterations() * tailBudget);
}
BENCHMARK(BM_PreadBaseline)->Unit(benchmark::kMillisecond);

void BM_ZipAllTwo50MBLogs(benchmark::State &state)
{
    long peakGrowthKiB = 0;
    qint64 zipSize = 0;
    for (auto _ : state) {
        // The kernel's peak only ever rises, so without a reset an earlier iteration or benchmark
        // would hide this one's growth.
        resetPeak();
        const long before = statusKiB("VmRSS:");
        const QByteArray zip = LogsController::zipAll();
        // The zip is still held here, so its own bytes count towards the growth. The largest of
        // the three iterations is kept.
        peakGrowthKiB = qMax(peakGrowthKiB, statusKiB("VmHWM:") - before);
        zipSize = zip.size();
    }
    state.counters["peak_growth_MB"] = double(peakGrowthKiB) / 1024.0;
    state.counters["zip_MB"] = double(zipSize) / (1024.0 * 1024.0);
}
// The fixed iteration count becomes part of the benchmark's name, as "/iterations:3", and main has
// to spell it that way when pairing.
BENCHMARK(BM_ZipAllTwo50MBLogs)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ReadAndDeflateBaseline(benchmark::State &state)
{
    for (auto _ : state) {
        const QByteArray app = LogsController::readAll(LogsController::App);
        const QByteArray tunnel = LogsController::readAll(LogsController::Tunnel);
        // Using the sum of both sizes keeps the compiler from dropping either compression.
        benchmark::DoNotOptimize(qCompress(app).size() + qCompress(tunnel).size());
    }
}
BENCHMARK(BM_ReadAndDeflateBaseline)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // The names and test mode are set before any log path is asked for, because QStandardPaths
    // builds its folders from them. Test mode keeps the run away from the user's real folders.
    QCoreApplication::setOrganizationName(QStringLiteral("CorvaneBench"));
    QCoreApplication::setApplicationName(QStringLiteral("bench_logfiles"));
    QStandardPaths::setTestModeEnabled(true);

    QTemporaryDir dir;
    if (!dir.isValid())
        return 1;
    bigLog = dir.filePath(QStringLiteral("big.log"));
    Logger::setSystemLogDirForTests(dir.filePath(QStringLiteral("service")));
    // Sizes are shifted as 64-bit values: 200 << 20 is 209715200 bytes. Different seeds keep the
    // two 50 MiB logs from being copies of each other.
    if (!writeLog(bigLog, 200ll << 20, 1) || !writeLog(Logger::userLogsFilePath(), 50ll << 20, 2) ||
        !writeLog(Logger::serviceLogsFilePath(), 50ll << 20, 3)) {
        std::fprintf(stderr, "cannot write the logs under %s\n", qPrintable(dir.path()));
        return 1;
    }

    const int exitCode = runWithBaselines(
            argc, argv,
            { { "BM_TailOf200MBLog", "BM_PreadBaseline" },
              { "BM_ZipAllTwo50MBLogs/iterations:3", "BM_ReadAndDeflateBaseline/iterations:3" } });
    // The temporary folder deletes itself and big.log when main returns; the user log is removed
    // explicitly.
    QFile::remove(Logger::userLogsFilePath());
    return exitCode;
}
