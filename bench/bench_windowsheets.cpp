// The window's question sheet, passphrase sheet and error message: from the
// call that asks for each to the first frame that shows it.
#include "app/corecontroller.h"
#include "app/services/pagecontroller.h"
#include "pagebench.h"

#include <QQmlContext>
#include <QQmlExpression>

namespace {

using Show = std::function<void(ScenarioRunner &)>;

// Loads one window and uses it for all rounds, so loading is not part of the measured time. When
// the window or the popup is missing, the benchmark is marked as skipped and left before its loop
// begins.
void run(benchmark::State &state, const QString &popupName, const Show &show)
{
    ScenarioRunner runner(QStringLiteral("bench-sheets"));
    if (!runner.load()) {
        state.SkipWithError("the window did not load");
        return;
    }
    QObject *popup = runner.findObject(popupName);
    if (!popup) {
        state.SkipWithError("no such popup");
        return;
    }
    const auto visible = [popup] { return popup->property("visible").toBool(); };
    for (auto _ : state) {
        const double ms = pagebench::msToFrame(
                runner.window(), [&] { show(runner); }, visible);
        if (!pagebench::record(state, ms, "the popup was never drawn"))
            break;
        // The popup is closed and the window left to settle before the next round; otherwise the
        // visible test could already hold before show is called.
        QMetaObject::invokeMethod(popup, "close");
        pagebench::settle();
    }
}

// Searches all descendants of the root by type and gives null if there is none; the callers below
// use the result unchecked, so the window must own a PageController.
PageController *pageController(ScenarioRunner &runner)
{
    return runner.root()->findChild<PageController *>();
}

void BM_QuestionSheet(benchmark::State &state)
{
    run(state, QStringLiteral("questionDrawer"), [](ScenarioRunner &runner) {
        // Evaluated in the window's own QML context, so that the name Dialogs resolves as it does
        // for the window's code.
        QQmlExpression ask(qmlContext(runner.window()), runner.window(),
                           QStringLiteral("Dialogs.askQuestion(\"Remove the server?\", \"It cannot "
                                          "be undone.\", \"Remove\", \"Cancel\", null, null)"));
        ask.evaluate();
    });
}

void BM_PassphraseSheet(benchmark::State &state)
{
    run(state, QStringLiteral("passphraseDrawer"),
        [](ScenarioRunner &runner) { emit pageController(runner)->showPassphraseRequestDrawer(); });
}

void BM_ErrorSnackbar(benchmark::State &state)
{
    run(state, QStringLiteral("errorSnackbar"), [](ScenarioRunner &runner) {
        emit pageController(runner)->showErrorMessage(
                PageController::errorMessageText(corvane::ErrorCode::InternalError));
    });
}

} // namespace

// The fixed 20 iterations keep the library from calling the function again with larger counts,
// which would load the window each time.
BENCHMARK(BM_QuestionSheet)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_PassphraseSheet)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_ErrorSnackbar)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

CORVANE_PAGE_BENCHMARK_MAIN()
