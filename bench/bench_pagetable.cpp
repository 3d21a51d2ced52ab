// Every page a user reaches from a tab by clicks, over the store of every
// kind of server: from the push (after what the page's opener prepares) to
// the first frame that shows the page. The administered server answers on no
// port, the hosted service from the fake API gateway. A table of the worst
// and the median push of each page closes the run, against 150 ms, after each
// page's ratio to a bare page pushed onto the same page stack of the same
// window.
#include "clickpathsupport.h"

#include "app/corvaneapplication.h"
#include "pagebench.h"

#include <QQuickItem>
#include <QTcpServer>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>

namespace {

constexpr double kLimitMs = 150;

// What every benchmark of the run shares: one window over one store.
struct Window
{
    FakeApiGateway gateway;
    std::unique_ptr<ScenarioRunner> runner;
    pagesweep::Store store;
    std::map<QString, std::vector<double>> times;
};

Window *window = nullptr;

int closedPort()
{
    QTcpServer probe;
    return probe.listen(QHostAddress::LocalHost) ? probe.serverPort() : 0;
}

bool openWindow(Window &w)
{
    if (!w.gateway.start())
        return false;
    w.runner = std::make_unique<ScenarioRunner>(QStringLiteral("bench-page-table"));
    apipages::useGateway(*w.runner, w.gateway);
    w.store = pagesweep::storeAll(
            *w.runner,
            pagesweep::everyContainerEntry(QStringLiteral("127.0.0.1"), closedPort(),
                                           QStringLiteral("root"), QStringLiteral("secret")));
    if (!w.runner->load())
        return false;
    const QString uuid =
            SecureAppSettingsRepository(w.runner->settings()).getInstallationUuid(true);
    w.gateway.setRoute("/v1/account_info",
                       FakeApiGateway::Reply::json(pagesweep::accountReply(uuid)));
    w.gateway.setRoute("/v1/services", FakeApiGateway::Reply::json(pagesweep::catalogueReply()));
    return QTest::qWaitFor([&] { return apipages::isCurrentPage(*w.runner, PageLoader::PageHome); },
                           20000);
}

void pushToFirstFrame(benchmark::State &state, PageLoader::PageEnum page)
{
    ScenarioRunner &runner = *window->runner;
    PageController *pages = runner.root()->pageController();
    QQuickItem *start = runner.findItem(QStringLiteral("pageStart"));
    const QString path = apipages::pagePath(page);
    const auto shown = [&] { return start->property("currentPagePath").toString() == path; };
    std::vector<double> &times = window->times[pagesweep::pageKey(page)];
    for (auto _ : state) {
        emit pages->showBusyIndicator(false);
        emit pages->goToPageHome();
        const QString failure =
                pagesweep::prepare(runner, window->store, pagesweep::openingOf(page));
        if (!failure.isEmpty()) {
            state.SkipWithError(qPrintable(failure));
            break;
        }
        const double ms = pagebench::msToFrame(
                runner.window(), [&] { emit pages->goToPage(page, false); }, shown);
        if (!pagebench::record(state, ms, "the page was never drawn"))
            break;
        times.push_back(ms);
        pagebench::settle(100);
    }
}

void emptyPagePush(benchmark::State &state)
{
    ScenarioRunner &runner = *window->runner;
    emit runner.root()->pageController()->goToPageHome();
    pagebench::settle(100);
    pagebench::emptyPagePushOn(state, runner);
}

// Prints the table; returns how many pages were over the limit at worst.
int printTable()
{
    std::printf("\n%-40s %10s %10s  %s\n", "page (push to first frame)", "median ms", "worst ms",
                "within 150 ms");
    int over = 0;
    for (auto &[page, times] : window->times) {
        if (times.empty())
            continue;
        std::sort(times.begin(), times.end());
        const double median = times[times.size() / 2];
        const double worst = times.back();
        over += worst > kLimitMs ? 1 : 0;
        std::printf("%-40s %10.1f %10.1f  %s\n", qPrintable(page), median, worst,
                    worst <= kLimitMs ? "yes" : "NO");
    }
    std::printf("%zu pages, %d over %.0f ms\n", window->times.size(), over, kLimitMs);
    return over;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    ScenarioRunner::prepareProcess();
    CorvaneApplication application(argc, argv);
    ScenarioRunner::prepareProcess();
    Window w;
    window = &w;
    if (!openWindow(w)) {
        std::fprintf(stderr, "The window over the store did not open\n");
        return 1;
    }
    benchmark::RegisterBenchmark("BM_EmptyPagePush", emptyPagePush)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond)
            ->Iterations(pagebench::emptyPageIterations);
    QList<int> pages;
    for (const clickpaths::Path &path : clickpaths::table()) {
        if (!pages.contains(path.page))
            pages << path.page;
    }
    for (const int page : pages) {
        benchmark::RegisterBenchmark(
                qPrintable(QStringLiteral("BM_Push/") + pagesweep::pageKey(page)),
                [page](benchmark::State &state) {
                    pushToFirstFrame(state, PageLoader::PageEnum(page));
                })
                ->UseManualTime()
                ->Unit(benchmark::kMillisecond)
                ->Iterations(5);
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    BaselineReporter reporter(benchmark::ConsoleReporter::OO_Tabular);
    reporter.compareAllWith("BM_EmptyPagePush/iterations:20/manual_time");
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    const int over = printTable();
    w.runner.reset();
    window = nullptr;
    return reporter.limitMissed() || over > 0 ? 1 : 0;
}
