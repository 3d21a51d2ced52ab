// Switching the interface language at run time: from the choice to the first
// frame that shows the visible page (the application settings, over the
// settings list and the home tab) in the new language, with the program's own
// translations. Against it, in the same run, a redraw of the same page
// without a change.
#include "app/corecontroller.h"
#include "app/services/pagecontroller.h"
#include "app/ui/languageuicontroller.h"
#include "baselinereporter.h"
#include "core/secureqsettings.h"
#include "models/languagemodel.h"
#include "models/pageloader.h"
#include "pagebench.h"
#include "settings/secureserversrepository.h"
#include "tests/settings/serverentrysamples.h"

#include <QGuiApplication>
#include <QQuickItem>

#include <algorithm>

namespace {

using Language = LanguageSettings::AvailableLanguageEnum;

struct Window
{
    ScenarioRunner runner{ QStringLiteral("bench-language") };
    QQuickItem *header = nullptr;
};

// The window on the application settings page in English; false (and the
// reason) when it does not get there.
bool openApplicationPage(Window &window, benchmark::State &state)
{
    const QJsonObject entry = serversamples::selfHostedAdmin(QStringLiteral("Own"));
    if (SecureServersRepository(window.runner.settings())
                .addServer(QString(), entry, serverConfigUtils::configTypeFromJson(entry))
                .error != corvane::ErrorCode::NoError) {
        state.SkipWithError("the server was not stored");
        return false;
    }
    if (!window.runner.load()) {
        state.SkipWithError("the window did not load");
        return false;
    }
    auto *pages = window.runner.root()->findChild<PageController *>();
    emit pages->goToPage(PageLoader::PageSettings, false);
    emit pages->goToPage(PageLoader::PageSettingsApplication, false);
    window.header = window.runner.findItem(QStringLiteral("applicationHeader"), 10000);
    if (!window.header) {
        state.SkipWithError("the application page did not show");
        return false;
    }
    pagebench::settle(500);
    return true;
}

// Each iteration switches between English and `other`, and ends with the
// first frame whose page header reads in the language chosen.
void run(benchmark::State &state, Language other)
{
    Window window;
    if (!openApplicationPage(window, state))
        return;
    auto *languages = window.runner.root()->findChild<LanguageUiController *>();
    const QString english = window.header->property("headerText").toString();
    double worst = 0;
    bool toOther = true;
    for (auto _ : state) {
        const Language next = toOther ? other : Language::English;
        const double ms = pagebench::msToFrame(
                window.runner.window(), [&] { languages->changeLanguage(next); },
                [&] {
                    return (window.header->property("headerText").toString() != english) == toOther;
                });
        if (!pagebench::record(state, ms, "the page was never drawn in the new language"))
            break;
        worst = std::max(worst, ms);
        toOther = !toOther;
        pagebench::settle(200);
    }
    // The figure asked for bounds every switch, not the mean.
    state.counters["worst ms"] = worst;
}

void BM_SwitchToRussian(benchmark::State &state)
{
    run(state, Language::Russian);
}

// The window mirrors as well as translates.
void BM_SwitchToArabic(benchmark::State &state)
{
    run(state, Language::Arabic);
}

// The baseline: the same page redrawn with nothing changed.
void BM_RedrawSamePage(benchmark::State &state)
{
    Window window;
    if (!openApplicationPage(window, state))
        return;
    for (auto _ : state) {
        const double ms = pagebench::msToFrame(window.runner.window(), [] {});
        if (!pagebench::record(state, ms, "the page was never redrawn"))
            break;
        pagebench::settle(50);
    }
}

} // namespace

BENCHMARK(BM_RedrawSamePage)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_SwitchToRussian)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_SwitchToArabic)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    ScenarioRunner::prepareProcess();
    CorvaneApplication application(argc, argv);
    ScenarioRunner::prepareProcess();
    return runWithBaselines(argc, argv,
                            { { "BM_SwitchToRussian/iterations:20/manual_time",
                                "BM_RedrawSamePage/iterations:20/manual_time" },
                              { "BM_SwitchToArabic/iterations:20/manual_time",
                                "BM_RedrawSamePage/iterations:20/manual_time" } });
}
