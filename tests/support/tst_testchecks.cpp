// The checks other tests and the benchmarks lean on, each shown to fail where
// it should: durations in texts within bounds, the frozen-window judgement,
// the benchmark pairs whose limit cannot be checked, the start-up benchmark's
// reading of how a start ended, the judge of the texts a window shows (cut,
// left in English, rows apart), and the loopback ports handed to tests.
#include "../../app/rundelaymeter.h"
#include "../../bench/baselinereporter.h"
#include "crowdedcore.h"
#include "durationtext.h"
#include "guithreadprobe.h"
#include "portholder.h"
#include "testports.h"
#include "textfaults.h"

#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QJsonArray>
#include <QJsonObject>
#include <QProcess>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <QTest>

#include <atomic>
#include <chrono>
#include <optional>
#include <sstream>
#include <thread>

using namespace std::chrono_literals;

Q_DECLARE_METATYPE(LateSpan)

namespace {

void shortBenchmark(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(state.iterations());
}

void longBenchmark(benchmark::State &state)
{
    for (auto _ : state)
        std::this_thread::sleep_for(20ms);
}

void failingBenchmark(benchmark::State &state)
{
    for (auto _ : state)
        state.SkipWithError("no peer");
}

// Reports its longest step as a counter, as the window benchmarks do.
void countingBenchmark(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(state.iterations());
    state.counters["max_ms"] = 20;
}

} // namespace

class TestChecks : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void durationWithinBounds_data();
    void durationWithinBounds();
    void durationInTrace();

    void frozenJudgement_data();
    void frozenJudgement();
    void probeOnRealThread();
    void probeOnCrowdedCore();
    void programProbeBesideAStarvedWorker_data();
    void programProbeBesideAStarvedWorker();

    void benchmarkPairs_data();
    void benchmarkPairs();
    void benchmarkCeilings_data();
    void benchmarkCeilings();
    void startupBenchReadsTheEnd_data();
    void startupBenchReadsTheEnd();

    void shownTextJudgement_data();
    void shownTextJudgement();
    void rowTextsApart();

    void reservedPorts();
    void portHolder();
};

void TestChecks::initTestCase()
{
    // Short runs: the ratios here are far from their limits.
    char program[] = "tst_testchecks";
    char minTime[] = "--benchmark_min_time=0.05";
    char *argv[] = { program, minTime, nullptr };
    int argc = 2;
    benchmark::Initialize(&argc, argv);
    benchmark::RegisterBenchmark("BM_Short", shortBenchmark);
    benchmark::RegisterBenchmark("BM_Long", longBenchmark);
    benchmark::RegisterBenchmark("BM_Fails", failingBenchmark);
    benchmark::RegisterBenchmark("BM_Counting", countingBenchmark);
}

void TestChecks::durationWithinBounds_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("atLeastMs");
    QTest::addColumn<int>("belowMs");
    QTest::addColumn<bool>("matches");

    QTest::newRow("the deadline") << "timeout after 700ms in tls handshake" << 700 << 5000 << true;
    QTest::newRow("late under load")
            << "timeout after 1.3s in tls handshake" << 700 << 5000 << true;
    QTest::newRow("long form") << "timeout after 1m2.5s in tls handshake" << 60000 << 70000 << true;
    QTest::newRow("hours") << "timeout after 1h0m3s in tls handshake" << 3600000 << 3700000 << true;
    QTest::newRow("fraction of a ms") << "timeout after 0.25ms in tls handshake" << 0 << 1 << true;
    // What the bounds are for: a timeout that fired at once, or never near
    // its deadline, does not pass for one that came on time.
    QTest::newRow("at once") << "timeout after 0ms in tls handshake" << 700 << 5000 << false;
    QTest::newRow("short of the deadline")
            << "timeout after 600ms in tls handshake" << 700 << 5000 << false;
    QTest::newRow("far past the deadline")
            << "timeout after 5s in tls handshake" << 700 << 5000 << false;
    QTest::newRow("minutes for ms") << "timeout after 1m in tls handshake" << 0 << 100000 << false;
    QTest::newRow("minutes with ms")
            << "timeout after 1m5ms in tls handshake" << 0 << 100000 << false;
    QTest::newRow("not a duration") << "timeout after soon in tls handshake" << 0 << 5000 << false;
    QTest::newRow("another phase")
            << "timeout after 700ms in waiting for response" << 700 << 5000 << false;
}

void TestChecks::durationWithinBounds()
{
    QFETCH(QString, text);
    QFETCH(int, atLeastMs);
    QFETCH(int, belowMs);
    QFETCH(bool, matches);
    QCOMPARE(matchesWithDuration(text, QStringLiteral("timeout after <duration> in tls handshake"),
                                 std::chrono::milliseconds(atLeastMs),
                                 std::chrono::milliseconds(belowMs)),
             matches);
}

void TestChecks::durationInTrace()
{
    const QString trace = QStringLiteral("direct: connected\n"
                                         "direct: timeout after 0ms in waiting for response\n"
                                         "relay: timeout after 2.1s in waiting for response\n");
    const QString line = QStringLiteral("<hop>: timeout after <duration> in waiting for response");
    QVERIFY(traceHasLineWithDuration(trace, QString(line).replace("<hop>", "relay"), 2s, 10s));
    QVERIFY(!traceHasLineWithDuration(trace, QString(line).replace("<hop>", "direct"), 2s, 10s));
}

// Late ticks of the window and of the control on one clock; the window's
// tick is judged against the control over its own interval, under a ceiling.
void TestChecks::frozenJudgement_data()
{
    QTest::addColumn<LateSpan>("window");
    QTest::addColumn<QList<LateSpan>>("control");
    QTest::addColumn<double>("slowdown");
    QTest::addColumn<bool>("froze");

    const LateSpan block{ 1000, 4000, 3000 };
    QTest::newRow("a block on an idle machine") << block << QList<LateSpan>{} << 1.0 << true;
    // A stall of the whole process elsewhere in the operation says nothing
    // about the block.
    QTest::newRow("a block, a stall elsewhere")
            << block << QList<LateSpan>{ { 9000, 9450, 450 } } << 1.0 << true;
    // Over the block itself it widens the limit, up to the ceiling only.
    QTest::newRow("a block over a stall")
            << block << QList<LateSpan>{ { 2000, 2450, 450 } } << 1.0 << true;
    QTest::newRow("a block on a slow machine") << block << QList<LateSpan>{} << 2.8 << true;
    QTest::newRow("a live window late with its control")
            << LateSpan{ 1000, 1600, 600 } << QList<LateSpan>{ { 1100, 1400, 300 } } << 1.0
            << false;
    QTest::newRow("a live window late with a slow machine")
            << LateSpan{ 1000, 2800, 1800 } << QList<LateSpan>{} << 2.0 << false;
    QTest::newRow("over a second on an idle machine")
            << LateSpan{ 1000, 2200, 1200 } << QList<LateSpan>{} << 1.0 << true;
    // A control stall that only touches the interval counts for its part
    // inside it (50 ms here, not the whole second).
    QTest::newRow("a stall touching the interval")
            << LateSpan{ 1000, 2700, 1700 } << QList<LateSpan>{ { 0, 1050, 1050 } } << 1.0 << true;
    QTest::newRow("a stall across the interval")
            << LateSpan{ 1000, 2700, 1700 } << QList<LateSpan>{ { 900, 2100, 1200 } } << 1.0
            << false;
}

void TestChecks::frozenJudgement()
{
    QFETCH(LateSpan, window);
    QFETCH(QList<LateSpan>, control);
    QFETCH(double, slowdown);
    QFETCH(bool, froze);

    LatenessLog log;
    for (const LateSpan &span : control)
        log.add(span);
    // An on-time tick beside the late one changes nothing.
    const std::vector<LateSpan> late{ { 0, 5, 5 }, window };
    const GuiThreadProbe::Verdict verdict = GuiThreadProbe::judge(late, [&](const LateSpan &span) {
        return LoadControl::frozenLimitMs(slowdown, log.worstDuring(span.fromMs, span.toMs));
    });
    QCOMPARE(verdict.froze, froze);
    if (froze)
        QCOMPARE(verdict.latenessMs, window.latenessMs);
    QVERIFY(verdict.limitMs <= LoadControl::kFrozenCeilingMs);
}

// The probe on the real GUI thread: an event loop kept running is live, a
// block of three seconds is frozen however loaded the machine.
void TestChecks::probeOnRealThread()
{
    GuiThreadProbe live;
    live.start();
    QTest::qWait(500);
    live.stop();
    QVERIFY2(live.report(QStringLiteral("a live loop")), qPrintable(live.figures("a live loop")));
    QVERIFY(live.ticks() > 0);

    GuiThreadProbe blocked;
    blocked.start();
    QTest::qWait(100);
    QThread::msleep(3000);
    blocked.stop();
    QVERIFY2(!blocked.report(QStringLiteral("a block")), qPrintable(blocked.figures("a block")));
    QVERIFY(blocked.worstLatenessMs() >= 2900);
}

// The GUI thread's own wait for a CPU is the load's: a window busy for a
// quarter of a second on a core four other threads share comes late by over
// a second, and stays live; a block of three seconds there is still frozen.
void TestChecks::probeOnCrowdedCore()
{
    if (GuiThreadProbe::threadRunDelayMs() < 0)
        QSKIP("this kernel keeps no run delay per thread");
    CrowdedCore crowded;

    GuiThreadProbe busy;
    busy.start();
    QTest::qWait(100);
    spendCpuMs(250);
    busy.stop();
    QVERIFY2(busy.report(QStringLiteral("busy on a crowded core")),
             qPrintable(busy.figures("busy on a crowded core")));
    QVERIFY2(busy.worstLatenessMs() >= 750 && busy.waitedForCpuAtWorstMs() >= 500,
             qPrintable(busy.figures("busy on a crowded core")));

    GuiThreadProbe blocked;
    blocked.start();
    QTest::qWait(100);
    QThread::msleep(3000);
    blocked.stop();
    QVERIFY2(!blocked.report(QStringLiteral("a block on a crowded core")),
             qPrintable(blocked.figures("a block on a crowded core")));
}

// The program's own probe (RunDelayMeter, read by the real-use driver) books
// only the window thread's wait for a CPU: a three-second block of that
// thread beside a worker starved of CPU is still a frozen window, on an idle
// machine and with the window's thread and the control on a crowded core.
void TestChecks::programProbeBesideAStarvedWorker_data()
{
    QTest::addColumn<bool>("loaded");
    QTest::newRow("an idle machine") << false;
    QTest::newRow("a loaded machine") << true;
}

void TestChecks::programProbeBesideAStarvedWorker()
{
    QFETCH(bool, loaded);
    if (GuiThreadProbe::threadRunDelayMs() < 0)
        QSKIP("this kernel keeps no run delay per thread");
    std::optional<CrowdedCore> crowdedWindow;
    if (loaded)
        crowdedWindow.emplace(2);
    LoadControl control;
    control.start();
    RunDelayMeter meter;
    const qint64 before = meter.advance();

    std::atomic<bool> stop{ false };
    std::atomic<qint64> starvedMs{ 0 };
    std::thread worker([&] {
        CrowdedCore crowded;
        const qint64 waitedBefore = GuiThreadProbe::threadRunDelayMs();
        while (!stop)
            spendCpuMs(5);
        starvedMs = GuiThreadProbe::threadRunDelayMs() - waitedBefore;
    });
    const qint64 from = LoadControl::nowMs();
    QThread::msleep(3000);
    const qint64 to = LoadControl::nowMs();
    const qint64 credited = meter.advance() - before;
    stop = true;
    worker.join();
    control.stop();

    const qint64 lateness = to - from;
    const qint64 waited = qBound<qint64>(0, credited, lateness);
    const std::vector<LateSpan> late{ { from, to, lateness - waited } };
    const GuiThreadProbe::Verdict verdict = GuiThreadProbe::judge(late, [&](const LateSpan &span) {
        return control.frozenLimitMs(span.fromMs, span.toMs);
    });
    const QString figures =
            QStringLiteral("blocked %1 ms, %2 ms of it booked as waiting for a CPU; "
                           "the worker waited %3 ms; frozen above %4 ms")
                    .arg(lateness)
                    .arg(credited)
                    .arg(starvedMs.load())
                    .arg(verdict.limitMs);
    // A meter that booked the worker's wait as the window's would call this
    // block live: at most a second of it left.
    QVERIFY2(starvedMs >= 2000, qPrintable(figures));
    QVERIFY2(verdict.froze, qPrintable(figures));
    qInfo().noquote() << figures;
}

void TestChecks::benchmarkPairs_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("baseline");
    QTest::addColumn<double>("limit");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<bool>("fails");
    QTest::addColumn<QString>("reported");

    QTest::newRow("within its limit")
            << "BM_Short"
            << "BM_Long" << 0.9 << QString() << false << "ratio BM_Short / BM_Long: ";
    QTest::newRow("over its limit") << "BM_Long"
                                    << "BM_Short" << 2.0 << QString() << true << "LIMIT MISSED";
    QTest::newRow("misspelt name")
            << "BM_Lnog"
            << "BM_Short" << 2.0 << QString() << true << "NOT COMPARED (BM_Lnog was not reported)";
    QTest::newRow("misspelt baseline") << "BM_Long"
                                       << "BM_Shrot" << 1000000.0 << QString() << true
                                       << "NOT COMPARED (BM_Shrot was not reported)";
    QTest::newRow("a side failed") << "BM_Fails"
                                   << "BM_Short" << 1000000.0 << QString() << true
                                   << "NOT COMPARED (BM_Fails failed: no peer)";
    // Said, so that a pair naming no benchmark is seen, but nothing fails.
    QTest::newRow("no limit to check")
            << "BM_Lnog"
            << "BM_Short" << 0.0 << QString() << false
            << "ratio BM_Lnog / BM_Short: not compared (BM_Lnog was not reported)";
    QTest::newRow("left out by the filter")
            << "BM_Long"
            << "BM_Short" << 2.0 << "BM_Short" << false << QString();
}

void TestChecks::benchmarkPairs()
{
    QFETCH(QString, name);
    QFETCH(QString, baseline);
    QFETCH(double, limit);
    QFETCH(QString, filter);
    QFETCH(bool, fails);
    QFETCH(QString, reported);

    std::ostringstream out;
    std::ostringstream errors;
    BaselineReporter reporter(benchmark::ConsoleReporter::OO_None);
    reporter.SetOutputStream(&out);
    reporter.SetErrorStream(&errors);
    reporter.compare(name.toStdString(), baseline.toStdString(), limit);
    benchmark::SetBenchmarkFilter(filter.isEmpty() ? std::string(".") : filter.toStdString());
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::SetBenchmarkFilter(".");
    const QString text = QString::fromStdString(out.str());
    QVERIFY2(reporter.limitMissed() == fails, qPrintable(text));
    if (!reported.isEmpty())
        QVERIFY2(text.contains(reported), qPrintable(text));
    else
        QVERIFY2(!text.contains(QLatin1String("ratio ")), qPrintable(text));
}

// A stated bar on a figure a benchmark reports fails the run when it is
// missed, or cannot be checked.
void TestChecks::benchmarkCeilings_data()
{
    QTest::addColumn<QString>("name");
    // A counter; empty: the time of an iteration, in seconds.
    QTest::addColumn<QString>("figure");
    QTest::addColumn<double>("maximum");
    QTest::addColumn<bool>("fails");
    QTest::addColumn<QString>("reported");

    QTest::newRow("under its ceiling") << "BM_Counting"
                                       << "max_ms" << 50.0 << false << "(at most 50)";
    QTest::newRow("over its ceiling") << "BM_Counting"
                                      << "max_ms" << 10.0 << true << "CEILING MISSED";
    QTest::newRow("misspelt name")
            << "BM_Cuonting"
            << "max_ms" << 50.0 << true << "NOT CHECKED (BM_Cuonting was not reported)";
    QTest::newRow("a failed benchmark")
            << "BM_Fails"
            << "max_ms" << 50.0 << true << "NOT CHECKED (BM_Fails failed: no peer)";
    // BM_Long sleeps 20 ms an iteration.
    QTest::newRow("time under its ceiling")
            << "BM_Long" << QString() << 10.0 << false << "(at most 10)";
    QTest::newRow("time over its ceiling")
            << "BM_Long" << QString() << 0.001 << true << "CEILING MISSED, at most 0.001";
    QTest::newRow("time of a failed benchmark")
            << "BM_Fails" << QString() << 10.0 << true << "NOT CHECKED (BM_Fails failed: no peer)";
}

void TestChecks::benchmarkCeilings()
{
    QFETCH(QString, name);
    QFETCH(QString, figure);
    QFETCH(double, maximum);
    QFETCH(bool, fails);
    QFETCH(QString, reported);

    std::ostringstream out;
    std::ostringstream errors;
    BaselineReporter reporter(benchmark::ConsoleReporter::OO_None);
    reporter.SetOutputStream(&out);
    reporter.SetErrorStream(&errors);
    const std::string benchmarkName = name.toStdString();
    const std::string figureName = figure.toStdString();
    reporter.bound(
            { benchmarkName.c_str(), figure.isEmpty() ? nullptr : figureName.c_str(), maximum });
    benchmark::SetBenchmarkFilter(".");
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const QString text = QString::fromStdString(out.str());
    QVERIFY2(reporter.limitMissed() == fails, qPrintable(text));
    QVERIFY2(text.contains(reported), qPrintable(text));
}

// bench/bench_startup.sh over stand-ins of the programs it starts
// (startupbenchstandin.py), one start of each: a program or bare window that
// ends otherwise than the SIGTERM asked fails the run, naming how it ended.
// Whether the stand-ins' ratios meet the limits is not judged here.
void TestChecks::startupBenchReadsTheEnd_data()
{
    QTest::addColumn<QString>("programEnd");
    QTest::addColumn<QString>("bareEnd");
    // What the run's failure says; empty: no start ended wrong.
    QTest::addColumn<QString>("verdict");
    QTest::newRow("as asked") << "exit 0"
                              << "signal" << QString();
    QTest::newRow("program crashes at shutdown")
            << "crash"
            << "signal"
            << "vadevodive ended on SIGTERM with signal 11, not exit 0";
    QTest::newRow("program exits 3") << "exit 3"
                                     << "signal"
                                     << "vadevodive ended on SIGTERM with exit 3, not exit 0";
    QTest::newRow("program without a handler")
            << "signal"
            << "signal"
            << "vadevodive ended on SIGTERM with signal 15, not exit 0";
    QTest::newRow("bare window quits")
            << "exit 0"
            << "exit 0"
            << "barequickwindow ended on SIGTERM with exit 0, not signal 15";
}

void TestChecks::startupBenchReadsTheEnd()
{
    QFETCH(QString, programEnd);
    QFETCH(QString, bareEnd);
    QFETCH(QString, verdict);

    const QString sources = qEnvironmentVariable("CORVANE_TEST_SOURCE_DIR");
    QTemporaryDir build;
    QVERIFY(build.isValid());
    for (const char *place : { "app/vadevodive", "bench/barequickwindow",
                               "bench/support/fakeprivilegedservice", "bench/benchsettingsfile" }) {
        const QString path = build.filePath(QString::fromLatin1(place));
        QVERIFY(QDir().mkpath(QFileInfo(path).path()));
        QVERIFY(QFile::copy(sources + QStringLiteral("/startupbenchstandin.py"), path));
        QVERIFY(QFile::setPermissions(path,
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }
    QProcess bench;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("STANDIN_PROGRAM_END"), programEnd);
    environment.insert(QStringLiteral("STANDIN_BARE_END"), bareEnd);
    environment.insert(QStringLiteral("BENCH_STARTUP_RUNS"), QStringLiteral("1"));
    bench.setProcessEnvironment(environment);
    bench.setProcessChannelMode(QProcess::MergedChannels);
    bench.start(QStringLiteral("bash"),
                { sources + QStringLiteral("/../../bench/bench_startup.sh"), build.path() });
    QVERIFY(bench.waitForFinished(600000));
    const QString output = QString::fromUtf8(bench.readAll());
    if (verdict.isEmpty()) {
        QVERIFY2(!output.contains(QLatin1String("ended on SIGTERM")), qPrintable(output));
        // Every start made: the run came to its ratios.
        QVERIFY2(output.contains(QLatin1String("bench_startup: every limit met")) ||
                         output.contains(QLatin1String("limit(s) missed")),
                 qPrintable(output));
    } else {
        QCOMPARE(bench.exitStatus(), QProcess::NormalExit);
        QCOMPARE(bench.exitCode(), 1);
        QVERIFY2(output.contains(verdict), qPrintable(output));
    }
}

namespace {

// A shown text as the program gives it: one line, laid out in a 200 by 20
// box at the window's left, painted within it.
QJsonObject shownText(const QString &text, const QJsonObject &changes = {})
{
    QJsonObject item{ { "text", text },
                      { "file", "Page.qml" },
                      { "name", "" },
                      { "elides", false },
                      { "oneLine", true },
                      { "truncated", false },
                      { "wrapMode", 0 },
                      { "lineCount", 1 },
                      { "paintedWidth", 120 },
                      { "paintedHeight", 18 },
                      { "box", QJsonArray{ 10, 100, 200, 20 } },
                      { "lineWidth", 200 },
                      { "font", "" },
                      { "sideways", false } };
    for (auto it = changes.begin(); it != changes.end(); ++it)
        item.insert(it.key(), it.value());
    return item;
}

} // namespace

void TestChecks::shownTextJudgement_data()
{
    QTest::addColumn<QJsonObject>("shown");
    QTest::addColumn<QString>("locale");
    // What the fault line says; empty: no fault.
    QTest::addColumn<QString>("fault");
    const QString russianOff = QStringLiteral("Раздельный туннель выключен");
    const QJsonObject elided{ { "elides", true }, { "truncated", true } };
    QTest::newRow("English in Russian") << shownText(QStringLiteral("Split tunneling disabled"))
                                        << QStringLiteral("ru_RU") << QStringLiteral("in English");
    QTest::newRow("translated") << shownText(russianOff) << QStringLiteral("ru_RU") << QString();
    QTest::newRow("English is English")
            << shownText(QStringLiteral("Split tunneling disabled")) << QString() << QString();
    QTest::newRow("error link word in English")
            << shownText(QStringLiteral("<a href=\"troubleshooting/error-codes/#error-900-x\">"
                                        "ErrorCode: 900</a>. Порт должен быть от 1 до 65535"))
            << QStringLiteral("ru_RU") << QStringLiteral("\"ErrorCode: 900\"");
    QTest::newRow("error link word translated")
            << shownText(QStringLiteral("<a href=\"troubleshooting/error-codes/#error-900-x\">"
                                        "Код ошибки: 900</a>. Порт должен быть от 1 до 65535"))
            << QStringLiteral("ru_RU") << QString();
    QTest::newRow("a name") << shownText(QStringLiteral("Own server")) << QStringLiteral("ar_EG")
                            << QString();
    QTest::newRow("own text elided") << shownText(russianOff, elided) << QStringLiteral("ru_RU")
                                     << QStringLiteral("elided, though every word of it counts");
    QTest::newRow("name elided") << shownText(QStringLiteral("A very long server name"), elided)
                                 << QStringLiteral("ru_RU") << QString();
    QTest::newRow("taller than its box")
            << shownText(russianOff, { { "paintedHeight", 26 } }) << QStringLiteral("ru_RU")
            << QStringLiteral("26 px tall in a box of 20");
    QTest::newRow("past the window")
            << shownText(russianOff, { { "box", QJsonArray{ 300, 100, 200, 20 } } })
            << QStringLiteral("ru_RU") << QStringLiteral("in a window 380 px wide");
    QTest::newRow("past its button")
            << shownText(russianOff, { { "button", QJsonArray{ 10, 90, 150, 40 } } })
            << QStringLiteral("ru_RU") << QStringLiteral("out of its button");

    // A Burmese paragraph wrapped at 96 px: Qt alone ends a line before a
    // closing consonant, inside its syllable.
    QFont burmeseFont(QStringLiteral("Noto Sans Myanmar"));
    burmeseFont.setPixelSize(16);
    const QJsonObject burmese{ { "wrapMode", 1 },
                               { "lineCount", 3 },
                               { "oneLine", false },
                               { "lineWidth", 96 },
                               { "box", QJsonArray{ 10, 100, 96, 120 } },
                               { "paintedWidth", 96 },
                               { "paintedHeight", 100 },
                               { "plainText", true },
                               { "font", burmeseFont.toString() } };
    const QString sentence = QStringLiteral("ဖိုင်သည် ပျက်စီးနေပါသည်။ ဆာဗာနှင့် ချိတ်ဆက်၍မရပါ");
    QTest::newRow("wraps inside a syllable")
            << shownText(sentence, burmese) << QStringLiteral("my_MM")
            << QStringLiteral("breaks a syllable");
    QJsonObject styled = burmese;
    styled.insert("plainText", false);
    QTest::newRow("marked-up text not judged")
            << shownText(sentence, styled) << QStringLiteral("my_MM") << QString();
    // The judge lays the lines out at the item's own widths: one line here.
    QJsonObject fitted = burmese;
    fitted.insert("lineWidths", QJsonArray{ 1000 });
    QTest::newRow("laid out at the item's widths")
            << shownText(sentence, fitted) << QStringLiteral("my_MM") << QString();

    // A number or an address is never split across lines, in plain or rich
    // text: wrapped anywhere at 60 px, the number breaks; wrapped at words,
    // it moves to the next line whole.
    QFont latinFont;
    latinFont.setPixelSize(16);
    const QJsonObject narrow{ { "wrapMode", 3 },
                              { "lineCount", 3 },
                              { "oneLine", false },
                              { "lineWidth", 60 },
                              { "box", QJsonArray{ 10, 100, 60, 80 } },
                              { "paintedWidth", 60 },
                              { "paintedHeight", 60 },
                              { "plainText", true },
                              { "font", latinFont.toString() } };
    QTest::newRow("number split anywhere")
            << shownText(QStringLiteral("Port 1234567890 here"), narrow) << QString()
            << QStringLiteral("splits a number");
    QJsonObject rich = narrow;
    rich.insert("plainText", false);
    QTest::newRow("number split anywhere in rich text")
            << shownText(QStringLiteral("<b>Port</b> 1234567890 here"), rich) << QString()
            << QStringLiteral("splits a number");
    QTest::newRow("address split anywhere in rich text")
            << shownText(QStringLiteral("<b>At</b> 192.168.100.200:65535"), rich) << QString()
            << QStringLiteral("splits a number");
    // Qt alone ends a Burmese line between the digits after a word.
    const QJsonObject burmeseNumber{ { "wrapMode", 1 },
                                     { "lineCount", 4 },
                                     { "oneLine", false },
                                     { "lineWidth", 44 },
                                     { "box", QJsonArray{ 10, 100, 44, 200 } },
                                     { "paintedWidth", 44 },
                                     { "paintedHeight", 120 },
                                     { "plainText", true },
                                     { "font", burmeseFont.toString() } };
    QTest::newRow("number split in Burmese")
            << shownText(QStringLiteral("စာလုံး 1 မှ 6300 လုံး"), burmeseNumber)
            << QStringLiteral("my_MM") << QStringLiteral("6|300");
    QJsonObject burmeseStyled = burmeseNumber;
    burmeseStyled.insert("plainText", false);
    burmeseStyled.insert("styledText", true);
    QTest::newRow("number split in Burmese styled text")
            << shownText(QStringLiteral("<b>စာလုံး</b> 1 မှ 6300 လုံး"), burmeseStyled)
            << QStringLiteral("my_MM") << QStringLiteral("splits a number");
    // Laid out as a document, Qt alone ends the line at 106 px inside "6553";
    // with the number begun by its own run (as the program marks rich text),
    // it moves to the next line whole.
    QJsonObject burmeseRich = burmeseNumber;
    burmeseRich.insert("plainText", false);
    burmeseRich.insert("lineWidth", 106);
    burmeseRich.insert("lineCount", 2);
    burmeseRich.insert("box", QJsonArray{ 10, 100, 106, 200 });
    QTest::newRow("number split in Burmese rich text")
            << shownText(QStringLiteral("<b>စာလုံး</b> 1 မှ 6553 လုံး"), burmeseRich)
            << QStringLiteral("my_MM") << QStringLiteral("655|3");
    QTest::newRow("number kept whole in Burmese rich text")
            << shownText(QStringLiteral("<b>စာလုံး</b> 1 မှ \u180E6553 လုံး"), burmeseRich)
            << QStringLiteral("my_MM") << QString();
    QJsonObject words = narrow;
    words.insert("wrapMode", 1);
    QTest::newRow("number wrapped whole")
            << shownText(QStringLiteral("Port 65535 here"), words) << QString() << QString();
    QJsonObject richWords = words;
    richWords.insert("plainText", false);
    QTest::newRow("number wrapped whole in rich text")
            << shownText(QStringLiteral("<b>Port</b> 65535 here"), richWords) << QString()
            << QString();
}

// Cut and untranslated texts are found, names and translated texts pass.
void TestChecks::shownTextJudgement()
{
    QFETCH(QJsonObject, shown);
    QFETCH(QString, locale);
    QFETCH(QString, fault);
    const QJsonArray texts{ shown };
    const QStringList found = textfaults::cutTexts(texts, 380, textfaults::ownTexts(locale)) +
            textfaults::untranslatedTexts(texts, locale);
    if (fault.isEmpty()) {
        QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
    } else {
        QCOMPARE(found.size(), 1);
        QVERIFY2(found.at(0).contains(fault), qPrintable(found.at(0)));
    }
}

// A list row's address drawn below its row, over the next row's name, is
// found; rows whose texts stay inside them pass.
void TestChecks::rowTextsApart()
{
    const auto rowText = [](const QString &text, double top, double rowTop) {
        return shownText(text,
                         { { "file", "ListItemLabelType.qml" },
                           { "box", QJsonArray{ 16, top, 280, 19 } },
                           { "button", QJsonArray{ 0, rowTop, 380, 72 } } });
    };
    const QJsonArray apart{ rowText(QStringLiteral("Server 1"), 320, 307),
                            rowText(QStringLiteral("192.0.2.1"), 345, 307),
                            rowText(QStringLiteral("Server 2"), 392, 379),
                            rowText(QStringLiteral("192.0.2.2"), 417, 379) };
    QCOMPARE(textfaults::overlappingTexts(apart, QStringLiteral("ListItemLabelType.qml")),
             QStringList{});
    QJsonArray drawnOver = apart;
    drawnOver.replace(1, rowText(QStringLiteral("192.0.2.1"), 385, 307));
    const QStringList found =
            textfaults::overlappingTexts(drawnOver, QStringLiteral("ListItemLabelType.qml"));
    QCOMPARE(found.size(), 2);
    QVERIFY2(found.at(0).contains(QLatin1String("\"192.0.2.1\" spans 385..404 in its row")),
             qPrintable(found.join(QLatin1Char('\n'))));
    QVERIFY2(found.at(1).contains(QLatin1String("over \"Server 2\"")),
             qPrintable(found.join(QLatin1Char('\n'))));
}

void TestChecks::reservedPorts()
{
    QFile range(QStringLiteral("/proc/sys/net/ipv4/ip_local_port_range"));
    QVERIFY(range.open(QIODevice::ReadOnly));
    const QList<QByteArray> bounds = range.readAll().simplified().split(' ');
    QCOMPARE(bounds.size(), 2);
    const int low = bounds.at(0).toInt();
    const int high = bounds.at(1).toInt();

    // Listenable as asked, never one the kernel hands to a connection, never
    // the same twice.
    QSet<quint16> seen;
    for (testPorts::Kind kind : { testPorts::Kind::Tcp, testPorts::Kind::Udp,
                                  testPorts::Kind::TcpAndUdp, testPorts::Kind::Tcp }) {
        const quint16 port = testPorts::reserve(kind);
        QVERIFY(port != 0);
        QVERIFY2(port < low || port > high, qPrintable(QString::number(port)));
        QVERIFY(!seen.contains(port));
        seen.insert(port);
        if (kind != testPorts::Kind::Udp) {
            QTcpServer tcp;
            QVERIFY2(tcp.listen(QHostAddress::LocalHost, port), qPrintable(tcp.errorString()));
        }
        if (kind != testPorts::Kind::Tcp) {
            QUdpSocket udp;
            QVERIFY2(udp.bind(QHostAddress::LocalHost, port), qPrintable(udp.errorString()));
        }
    }

    // Another program cannot claim a port this one holds.
    if (QStandardPaths::findExecutable(QStringLiteral("socat")).isEmpty())
        QSKIP("needs socat");
    const quint16 held = *seen.cbegin();
    QProcess other;
    other.setProcessChannelMode(QProcess::MergedChannels);
    other.start(QStringLiteral("socat"),
                { QStringLiteral("-u"),
                  QStringLiteral("ABSTRACT-LISTEN:vadevodive-test-port-%1").arg(held),
                  QStringLiteral("-") });
    const bool ended = other.waitForFinished(30000);
    if (!ended) {
        other.kill();
        other.waitForFinished(5000);
    }
    QVERIFY2(ended, "another program claimed a held port");
    QVERIFY(other.exitCode() != 0);
    QVERIFY2(other.readAll().contains("Address already in use"), "socat failed otherwise");
}

void TestChecks::portHolder()
{
    if (QStandardPaths::findExecutable(QStringLiteral("socat")).isEmpty())
        QSKIP("needs socat");
    const quint16 port = testPorts::reserve(testPorts::Kind::Tcp);
    QVERIFY(port != 0);

    // Holds a free port until it is destroyed, and again after that.
    for (int round = 0; round < 2; ++round) {
        {
            PortHolder holder(port);
            QVERIFY(holder.isHolding());
            QTcpServer other;
            QVERIFY(!other.listen(QHostAddress::LocalHost, port));
        }
        QTRY_VERIFY([port] {
            QTcpServer free;
            return free.listen(QHostAddress::LocalHost, port);
        }());
    }

    // Says so when the port is someone else's.
    QTcpServer owner;
    QVERIFY(owner.listen(QHostAddress::LocalHost, port));
    PortHolder late(port);
    QVERIFY(!late.isHolding());
}

QTEST_MAIN(TestChecks)
#include "tst_testchecks.moc"
