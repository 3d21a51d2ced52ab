// The home tab and its neighbours as a user meets them: from a tab click to
// the first frame of the new page, and, with a thousand stored servers, from
// a click on the bottom bar to the first frame of the servers sheet and from
// a reset of the servers list to the next frame while the sheet is open.
#include "app/corecontroller.h"
#include "app/ui/serversuicontroller.h"
#include "models/pageloader.h"
#include "pagebench.h"
#include "settings/secureserversrepository.h"
#include "tests/settings/serverentrysamples.h"

#include <QQuickItem>
#include <QTest>

namespace {

// False (and the reason) when a server was not stored.
bool storeServers(benchmark::State &state, ScenarioRunner &runner, int count)
{
    // Writes through the runner's own settings, and the callers do it before loadHome, so the
    // window starts with the servers already there.
    SecureServersRepository servers(runner.settings());
    for (int i = 0; i < count; ++i) {
        // The last address byte stays within 1 to 250 and then repeats, while the names stay
        // unique: i = 250 gives "Server 251" at 198.51.100.1.
        const QJsonObject entry =
                serversamples::selfHostedAdmin(QStringLiteral("Server %1").arg(i + 1),
                                               QStringLiteral("198.51.100.%1").arg(i % 250 + 1));
        if (servers.addServer(QString(), entry, serverConfigUtils::configTypeFromJson(entry))
                    .error != corvane::ErrorCode::NoError) {
            state.SkipWithError("a server was not stored");
            return false;
        }
    }
    return true;
}

// Gives an empty string while the start page does not exist yet. That equals no page path, so a
// caller that polls simply goes on waiting.
QString currentPage(ScenarioRunner &runner)
{
    QQuickItem *start = runner.findItem(QStringLiteral("pageStart"), 0);
    return start ? start->property("currentPagePath").toString() : QString();
}

// The enum key is also the QML file's name: PageHome gives qrc:/ui/qml/Pages2/PageHome.qml. A page
// whose file is named otherwise would never match currentPage.
QString pagePath(PageLoader::PageEnum page)
{
    const QMetaEnum meta = QMetaEnum::fromType<PageLoader::PageEnum>();
    return QStringLiteral("qrc:/ui/qml/Pages2/%1.qml")
            .arg(QString::fromLatin1(meta.valueToKey(page)));
}

bool loadHome(benchmark::State &state, ScenarioRunner &runner)
{
    if (!runner.load() ||
        !QTest::qWaitFor([&] { return currentPage(runner) == pagePath(PageLoader::PageHome); },
                         20000)) {
        state.SkipWithError("the home page did not load");
        return false;
    }
    // A matching path says only that the page is current; the pause keeps the rest of the start-up
    // out of the first measurement.
    pagebench::settle(500);
    return true;
}

// Tabs 0..3: Home, Share, Settings, Add. Each iteration comes from another
// tab, so the page is built anew as after a user's click.
void BM_TabSwitch(benchmark::State &state)
{
    // Pairs a button's object name with the page its click must lead to.
    struct Tab
    {
        const char *button;
        PageLoader::PageEnum page;
    };
    const Tab tabs[] = { { "homeTabButton", PageLoader::PageHome },
                         { "shareTabButton", PageLoader::PageShare },
                         { "settingsTabButton", PageLoader::PageSettings },
                         { "addTabButton", PageLoader::PageSetupWizardConfigSource } };
    const Tab &target = tabs[state.range(0)];
    // The next tab, wrapping round at the end: for Add, index 3, (3 + 1) % 4 is 0, so the user
    // comes from Home.
    const Tab &other = tabs[(state.range(0) + 1) % 4];

    ScenarioRunner runner(QStringLiteral("bench-tabs"));
    if (!storeServers(state, runner, 1) || !loadHome(state, runner))
        return;
    const QString path = pagePath(target.page);
    for (auto _ : state) {
        runner.click(QString::fromLatin1(other.button));
        pagebench::settle();
        // The move to the other tab and its pause are done before this call, so only the click on
        // the target counts. The condition ties the result to the target page, not to a frame that
        // still shows the old one.
        const double ms = pagebench::msToFrame(
                runner.window(), [&] { runner.click(QString::fromLatin1(target.button)); },
                [&] { return currentPage(runner) == path; });
        if (!pagebench::record(state, ms, "the tab's page was never drawn"))
            break;
    }
}

// Made by the page after the window's first frame: waited for.
QObject *serversSheet(ScenarioRunner &runner)
{
    QQuickItem *home = runner.findItem(pagePath(PageLoader::PageHome), 0);
    QObject *sheet = nullptr;
    const bool made = QTest::qWaitFor(
            [&] {
                // Read anew at each poll, since the property stays null until the page has made
                // the sheet. Without a home page the wait runs out after 10 s and the caller gets
                // null.
                sheet = home ? home->property("serversSheet").value<QObject *>() : nullptr;
                return sheet != nullptr;
            },
            10000);
    return made ? sheet : nullptr;
}

void clickBottomBar(ScenarioRunner &runner)
{
    QQuickItem *bar = runner.findItem(QStringLiteral("homeBottomBar"), 0);
    if (!bar)
        return;
    // Clicks in the middle of the bar's width, 10 pixels below its top edge. mouseClick wants
    // window coordinates, hence the mapping from the item's own. Without a bar nothing is clicked,
    // and the caller's wait for a visible sheet decides.
    QTest::mouseClick(runner.window(), Qt::LeftButton, Qt::NoModifier,
                      bar->mapToScene(QPointF(bar->width() / 2, 10)).toPoint());
}

void BM_ServersSheetOpen(benchmark::State &state)
{
    ScenarioRunner runner(QStringLiteral("bench-servers-sheet"));
    if (!storeServers(state, runner, int(state.range(0))) || !loadHome(state, runner))
        return;
    QObject *sheet = serversSheet(runner);
    if (!sheet) {
        state.SkipWithError("no servers sheet");
        return;
    }
    for (auto _ : state) {
        const double ms = pagebench::msToFrame(
                runner.window(), [&] { clickBottomBar(runner); },
                [&] { return sheet->property("visible").toBool(); });
        if (!pagebench::record(state, ms, "the sheet was never drawn"))
            break;
        // Lets the opening finish, then closes the sheet and waits again. The next iteration must
        // start from a hidden sheet, or its "visible" condition would hold before the click.
        pagebench::settle();
        QMetaObject::invokeMethod(sheet, "close");
        pagebench::settle();
    }
}

void BM_ServersResetWhileOpen(benchmark::State &state)
{
    ScenarioRunner runner(QStringLiteral("bench-servers-reset"));
    if (!storeServers(state, runner, int(state.range(0))) || !loadHome(state, runner))
        return;
    QObject *sheet = serversSheet(runner);
    auto *servers = runner.root()->findChild<ServersUiController *>();
    if (!sheet || !servers) {
        state.SkipWithError("no servers sheet");
        return;
    }
    // Opened directly instead of by a click, because the opening is not measured here; the longer
    // pause keeps it out of the first reset.
    QMetaObject::invokeMethod(sheet, "open");
    pagebench::settle(500);
    for (auto _ : state) {
        // No condition is passed: the sheet is already open and the page does not change, so there
        // is no new state to wait for.
        const double ms = pagebench::msToFrame(runner.window(), [&] { servers->updateModel(); });
        if (!pagebench::record(state, ms, "no frame after the reset"))
            break;
        pagebench::settle(100);
    }
}

} // namespace

// The range is the index into BM_TabSwitch's table of four tabs, so it has to grow or shrink with
// that table.
BENCHMARK(BM_TabSwitch)
        ->DenseRange(0, 3)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(10);
BENCHMARK(BM_ServersSheetOpen)
        ->Arg(1000)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(10);
BENCHMARK(BM_ServersResetWhileOpen)
        ->Arg(1000)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(20);

CORVANE_PAGE_BENCHMARK_MAIN()
