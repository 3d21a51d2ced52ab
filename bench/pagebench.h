#pragma once

// Times the window as a user sees it: from an action (a click, a controller's
// signal, a push) to the first frame that shows its result, over the real
// composition root and window of the scenario runner, offscreen with the
// software scene graph and the QML compiled ahead of time.
//
// A benchmark program includes this header once and ends with
// CORVANE_PAGE_BENCHMARK_MAIN(); each benchmark makes a ScenarioRunner, loads
// the window and calls framesAfter() per iteration with manual time.

#include "app/corvaneapplication.h"
#include "baselinereporter.h"
#include "scenariorunner.h"

#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QEventLoop>
#include <QQmlContext>
#include <QQmlExpression>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>

#include <functional>

namespace pagebench {

// Milliseconds from the start of `action` to the end of the first frame
// swapped after it in which `shown` holds; -1 when no such frame comes within
// the limit. Without `shown` the first frame after the action counts.
inline double msToFrame(QQuickWindow *window, const std::function<void()> &action,
                        const std::function<bool()> &shown = {}, int limitMs = 5000)
{
    QEventLoop loop;
    bool done = false;
    QElapsedTimer clock;
    double ms = -1;
    const auto swapped = QObject::connect(window, &QQuickWindow::frameSwapped, &loop, [&] {
        if (done || (shown && !shown()))
            return;
        ms = double(clock.nsecsElapsed()) / 1e6;
        done = true;
        loop.quit();
    });
    QTimer::singleShot(limitMs, &loop, &QEventLoop::quit);
    clock.start();
    action();
    window->update();
    if (!done)
        loop.exec();
    QObject::disconnect(swapped);
    return ms;
}

// Records one timed iteration, or stops the benchmark when nothing was drawn.
inline bool record(benchmark::State &state, double ms, const char *what)
{
    if (ms < 0) {
        state.SkipWithError(what);
        return false;
    }
    state.SetIterationTime(ms / 1000.0);
    return true;
}

// Lets the window settle (transitions, late bindings) between iterations.
inline void settle(int ms = 250)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// The baseline of every window benchmark of a program: a bare page
// (bench/EmptyPage.qml) pushed onto the page stack of the window of `runner`,
// from the push to the first frame that shows it.
inline void emptyPagePushOn(benchmark::State &state, ScenarioRunner &runner)
{
    QQuickItem *start = runner.findItem(QStringLiteral("pageStart"));
    const QString path = QStringLiteral("qrc:/EmptyPage.qml");
    QQmlExpression push(qmlContext(start), start,
                        QStringLiteral("pageStack.push(\"%1\", { \"objectName\": \"%1\" }, "
                                       "StackView.Immediate)")
                                .arg(path));
    QQmlExpression pop(qmlContext(start), start,
                       QStringLiteral("pageStack.pop(StackView.Immediate)"));
    const auto shown = [&] { return start->property("currentPagePath").toString() == path; };
    for (auto _ : state) {
        const double ms = msToFrame(
                runner.window(), [&] { push.evaluate(); }, shown);
        if (push.hasError()) {
            state.SkipWithError(qPrintable(push.error().toString()));
            break;
        }
        if (!record(state, ms, "the bare page was never drawn"))
            break;
        pop.evaluate();
        settle();
    }
}

// The same on a window of its own.
inline void emptyPagePush(benchmark::State &state)
{
    ScenarioRunner runner(QStringLiteral("bench-emptypage"));
    if (!runner.load()) {
        state.SkipWithError("the window did not load");
        return;
    }
    emptyPagePushOn(state, runner);
}

inline constexpr int emptyPageIterations = 20;

} // namespace pagebench

// The program's own application object, so its QML types are registered as in
// the program; the window is offscreen whatever the environment says.
#define CORVANE_PAGE_BENCHMARK_MAIN()                                                              \
    int main(int argc, char **argv)                                                                \
    {                                                                                              \
        qputenv("QT_QPA_PLATFORM", "offscreen");                                                   \
        ScenarioRunner::prepareProcess();                                                          \
        CorvaneApplication application(argc, argv);                                                \
        ScenarioRunner::prepareProcess();                                                          \
        benchmark::RegisterBenchmark("BM_EmptyPagePush", pagebench::emptyPagePush)                 \
                ->UseManualTime()                                                                  \
                ->Unit(benchmark::kMillisecond)                                                    \
                ->Iterations(pagebench::emptyPageIterations);                                      \
        benchmark::Initialize(&argc, argv);                                                        \
        if (benchmark::ReportUnrecognizedArguments(argc, argv))                                    \
            return 1;                                                                              \
        BaselineReporter reporter(benchmark::ConsoleReporter::OO_Tabular);                         \
        reporter.compareAllWith("BM_EmptyPagePush/iterations:20/manual_time");                     \
        benchmark::RunSpecifiedBenchmarks(&reporter);                                              \
        benchmark::Shutdown();                                                                     \
        return 0;                                                                                  \
    }
