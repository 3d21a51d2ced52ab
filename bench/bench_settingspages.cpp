// The site list of split tunnelling with 10,000 sites: from one character
// typed into the list's field to the next frame, which shows the filtered
// list.
#include "app/corecontroller.h"
#include "app/services/pagecontroller.h"
#include "core/secureqsettings.h"
#include "models/pageloader.h"
#include "pagebench.h"
#include "settings/secureappsettingsrepository.h"
#include "settings/secureserversrepository.h"
#include "tests/settings/serverentrysamples.h"

#include <QQuickItem>
#include <QTest>

#include <algorithm>

namespace {

constexpr int siteCount = 10000;

// The window on the site page over a stored list of 10,000 sites, with the
// list's field focused; nullptr (and the reason) when it does not get there.
QQuickItem *openSitePage(ScenarioRunner &runner, benchmark::State &state)
{
    const QJsonObject entry = serversamples::selfHostedAdmin(QStringLiteral("Own"));
    if (SecureServersRepository(runner.settings())
                .addServer(QString(), entry, serverConfigUtils::configTypeFromJson(entry))
                .error != corvane::ErrorCode::NoError) {
        state.SkipWithError("the server was not stored");
        return nullptr;
    }
    QVariantMap sites;
    for (int i = 0; i < siteCount; ++i)
        sites.insert(QStringLiteral("site-%1.example").arg(i, 5, 10, QLatin1Char('0')),
                     QStringList{ QStringLiteral("10.%1.%2.1").arg(i / 256).arg(i % 256) });
    SecureAppSettingsRepository app(runner.settings());
    app.setRouteMode(corvane::route_mode_ns::VpnOnlyForwardSites);
    app.setVpnSites(corvane::route_mode_ns::VpnOnlyForwardSites, sites);
    if (!runner.load()) {
        state.SkipWithError("the window did not load");
        return nullptr;
    }
    emit runner.root()->findChild<PageController *>()->goToPage(
            PageLoader::PageSettingsSplitTunneling, false);
    QQuickItem *field = runner.findItem(QStringLiteral("addSitePanelFieldTextField"), 10000);
    QObject *rows = runner.findObject(QStringLiteral("sitesProxy"), 10000);
    if (!field || !rows || rows->property("count").toInt() != siteCount) {
        state.SkipWithError("the site page did not show the sites");
        return nullptr;
    }
    field->forceActiveFocus();
    pagebench::settle();
    return field;
}

// Each iteration starts from `start` in the field and types `key`.
void run(benchmark::State &state, const QString &start, char key)
{
    ScenarioRunner runner(QStringLiteral("bench-sitefilter"));
    QQuickItem *field = openSitePage(runner, state);
    if (!field)
        return;
    QObject *rows = runner.findObject(QStringLiteral("sitesProxy"));
    int shown = 0;
    double worst = 0;
    for (auto _ : state) {
        field->setProperty("text", start);
        pagebench::settle(100);
        const double ms = pagebench::msToFrame(
                runner.window(), [&] { QTest::keyClick(runner.window(), key); },
                [&] { return field->property("text").toString() == start + QLatin1Char(key); });
        if (!pagebench::record(state, ms, "the typed character was never drawn"))
            break;
        shown = rows->property("count").toInt();
        worst = std::max(worst, ms);
    }
    state.counters["rows shown"] = shown;
    // The figure asked for is a bound on every keystroke, not on the mean.
    state.counters["worst ms"] = worst;
}

// From an empty field: every row is tested and most stay.
void BM_SiteFilterFirstCharacter(benchmark::State &state)
{
    run(state, QString(), 'e');
}

// A narrowing character: every row is tested again, few stay.
void BM_SiteFilterNextCharacter(benchmark::State &state)
{
    run(state, QStringLiteral("site-0123"), '4');
}

// A character that is pattern syntax elsewhere, taken as it stands.
void BM_SiteFilterDot(benchmark::State &state)
{
    run(state, QStringLiteral("site-01234"), '.');
}

} // namespace

BENCHMARK(BM_SiteFilterFirstCharacter)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(20);
BENCHMARK(BM_SiteFilterNextCharacter)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(20);
BENCHMARK(BM_SiteFilterDot)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

CORVANE_PAGE_BENCHMARK_MAIN()
