// The log viewer: from the push of the page to the first frame showing the
// last 512 KiB of a larger client log, and the resident memory the page adds
// while it shows the most text it keeps (2,097,152 characters) before it
// loads a fresh tail.
#include "app/corecontroller.h"
#include "app/services/pagecontroller.h"
#include "core/logger.h"
#include "models/pageloader.h"
#include "pagebench.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickItem>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <unistd.h>

namespace {

// Numbered lines of a fixed width, as a busy log has them.
QByteArray lines(int first, int count)
{
    QByteArray result;
    result.reserve(qsizetype(count) * 80);
    for (int i = first; i < first + count; ++i)
        result += QStringLiteral(
                          "2026-12-14 09:00:00.000 [INFO] Bench : line %1 ......................\n")
                          .arg(i, 8, 10, QLatin1Char('0'))
                          .toUtf8();
    return result;
}

bool writeLog(const QByteArray &data, QIODevice::OpenMode mode)
{
    const QString path = Logger::userLogsFilePath();
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly | mode) && file.write(data) == data.size();
}

double residentMiB()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields.at(1).toDouble() * double(sysconf(_SC_PAGESIZE)) / 1048576.0
                             : -1;
}

// A private home for the settings and logs of one benchmark.
struct PrivateHome
{
    PrivateHome()
    {
        qputenv("HOME", home.path().toUtf8());
        // As the window's runner will have it, so the log is where it looks.
        QStandardPaths::setTestModeEnabled(true);
        Logger::setSystemLogDirForTests(home.filePath(QStringLiteral("system-log")));
    }
    ~PrivateHome() { Logger::setSystemLogDirForTests({}); }
    QTemporaryDir home;
};

QQuickItem *shownText(ScenarioRunner &runner)
{
    return runner.findItem(QStringLiteral("logViewerText"), 0);
}

qsizetype shownLength(ScenarioRunner &runner)
{
    QQuickItem *text = shownText(runner);
    return text ? text->property("length").toLongLong() : 0;
}

void openViewer(ScenarioRunner &runner)
{
    QObject *logs =
            runner.engine()->rootContext()->contextProperty("LogsController").value<QObject *>();
    logs->setProperty("viewerStream", QStringLiteral("app"));
    emit runner.root()->pageController()->goToPage(PageLoader::PageSettingsLogViewer, false);
}

void BM_LogViewerOpensTail(benchmark::State &state)
{
    PrivateHome home;
    // 1 MiB of log, twice what the viewer reads.
    if (!writeLog(lines(0, 13500), QIODevice::Truncate)) {
        state.SkipWithError("the log could not be written");
        return;
    }
    ScenarioRunner runner(QStringLiteral("bench-logviewer"));
    if (!runner.load()) {
        state.SkipWithError("the window did not load");
        return;
    }
    qsizetype shown = 0;
    for (auto _ : state) {
        const double ms = pagebench::msToFrame(
                runner.window(), [&] { openViewer(runner); },
                [&] { return shownLength(runner) > 500000; });
        shown = shownLength(runner);
        if (!pagebench::record(state, ms, "the tail was never shown"))
            break;
        emit runner.root()->pageController()->closePage();
        pagebench::settle();
    }
    state.counters["shown_chars"] = double(shown);
}

void BM_LogViewerMemoryAtLimit(benchmark::State &state)
{
    PrivateHome home;
    if (!writeLog(lines(0, 13500), QIODevice::Truncate)) {
        state.SkipWithError("the log could not be written");
        return;
    }
    ScenarioRunner runner(QStringLiteral("bench-logviewer-memory"));
    if (!runner.load()) {
        state.SkipWithError("the window did not load");
        return;
    }
    pagebench::settle(1000);
    double before = 0;
    double after = 0;
    qsizetype shown = 0;
    for (auto _ : state) {
        before = residentMiB();
        const double ms = pagebench::msToFrame(
                runner.window(), [&] { openViewer(runner); },
                [&] { return shownLength(runner) > 500000; });
        if (!pagebench::record(state, ms, "the tail was never shown"))
            break;
        // The live tail appends what comes, up to the most the page keeps.
        const qsizetype target = 2097152 - shownLength(runner) - 100;
        const int count = int(target / lines(0, 1).size());
        writeLog(lines(100000, count), QIODevice::Append);
        QElapsedTimer waited;
        waited.start();
        while (shownLength(runner) < 2097152 - 200 && waited.elapsed() < 20000)
            pagebench::settle(50);
        pagebench::settle(500);
        shown = shownLength(runner);
        after = residentMiB();
        emit runner.root()->pageController()->closePage();
        pagebench::settle();
    }
    state.counters["shown_chars"] = double(shown);
    state.counters["rss_before_MiB"] = before;
    state.counters["rss_growth_MiB"] = after - before;
}

} // namespace

BENCHMARK(BM_LogViewerOpensTail)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_LogViewerMemoryAtLimit)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

CORVANE_PAGE_BENCHMARK_MAIN()
