#include "realusedriver.h"

#include "fakeapigateway.h"
#include "guithreadprobe.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QJsonDocument>
#include <QLocalSocket>
#include <QSettings>
#include <QTest>

#include <csignal>
#include <cstdlib>
#include <optional>
#include <sys/stat.h>
#include <xcb/xcb.h>

namespace {

// Generous: an ASan build starting on a loaded machine.
constexpr int windowTimeoutMs = 120000;
constexpr qint64 probeIntervalMs = 20;
// How long a live program takes at most to write the tick after a step: a
// program still silent after this long counts as frozen for all of it. Loaded
// machines stretch a live program's first frame past a few seconds; a hung one
// is still caught.
constexpr int probeCatchUpMs = 30000;
// Right after its first frame the window makes what that frame did not show:
// the lateness a live window may reach meanwhile, on an idle machine and at
// most (see LoadControl), for the build under test. The sanitized program,
// whose QML is compiled as it loads, is 1.0 to 2.6 s late there on an idle
// machine, and 3.1 to 3.8 s with the machine's cores all busy while the
// control sees no slowdown (the software renderer's threads do that work);
// a window frozen for five seconds still fails wherever the machine is not
// loaded, and one frozen for more than six everywhere. The release program
// is 0.4 to 0.6 s late there: it is held to a second, stretched by the
// control as a step is, and never more than 1.8 s, so that a freeze of two
// seconds right after its first frame fails on any machine.
struct SettleLimits
{
    qint64 idleFrozenMs;
    qint64 ceilingMs;
};
constexpr SettleLimits sanitizedSettle{ 4500, 6000 };
constexpr SettleLimits releaseSettle{ 1000, 1800 };

// Whether the running process `pid`, or one it started (the program under a
// script such as scripts/run.sh), carries a sanitizer's run-time library.
bool runsSanitized(qint64 pid, bool unknown = true)
{
    QFile maps(QStringLiteral("/proc/%1/maps").arg(pid));
    if (!maps.open(QIODevice::ReadOnly))
        return unknown; // the started process unknown: the wider limits
    const QByteArray text = maps.readAll();
    if (text.contains("libasan") || text.contains("libtsan"))
        return true;
    QFile children(QStringLiteral("/proc/%1/task/%1/children").arg(pid));
    if (!children.open(QIODevice::ReadOnly))
        return false;
    for (const QByteArray &child : children.readAll().simplified().split(' ')) {
        bool ok = false;
        const qint64 childPid = child.toLongLong(&ok);
        // A child gone meanwhile says nothing of the build.
        if (ok && runsSanitized(childPid, false))
            return true;
    }
    return false;
}

// The clock the program's probe writes: monotonic, shared by every process.
qint64 monotonicMs()
{
    QElapsedTimer clock;
    clock.start();
    return clock.msecsSinceReference();
}

// One line of the program's timer probe: "<tick ms> <lateness ms> <run delay
// ms>" (the run delay is how long the window's thread, or the render thread
// while the window's thread was blocked on it, has waited for a CPU so far,
// -1 where the kernel keeps none; an older program writes the first two only).
struct ProbeLine
{
    qint64 tickMs = 0;
    qint64 latenessMs = 0;
    qint64 runDelayMs = -1;
};

std::optional<ProbeLine> parseProbeLine(const QByteArray &line)
{
    const QList<QByteArray> fields = line.split(' ');
    if (fields.size() < 2 || fields.size() > 3)
        return std::nullopt;
    ProbeLine parsed;
    bool tickOk = false;
    bool latenessOk = false;
    parsed.tickMs = fields[0].toLongLong(&tickOk);
    parsed.latenessMs = fields[1].toLongLong(&latenessOk);
    if (!tickOk || !latenessOk)
        return std::nullopt;
    if (fields.size() == 3) {
        bool ok = false;
        parsed.runDelayMs = fields[2].toLongLong(&ok);
        if (!ok)
            parsed.runDelayMs = -1;
    }
    return parsed;
}

QString appendOutput(QProcess &process, QString &collected)
{
    if (process.isOpen())
        collected += QString::fromUtf8(process.readAll());
    return collected;
}

void endProcess(QProcess &process)
{
    if (process.state() == QProcess::NotRunning)
        return;
    process.terminate();
    if (!process.waitForFinished(10000)) {
        process.kill();
        process.waitForFinished(10000);
    }
}

} // namespace

RealUse::RealUse(const QString &journey) : m_journey(journey)
{
    for (const char *dir : { "home", "config", "data", "cache", "state", "runtime", "tmp", "bin" })
        QDir().mkpath(m_dir.filePath(QLatin1String(dir)));
    ::chmod(QFile::encodeName(m_dir.filePath(QStringLiteral("runtime"))).constData(), 0700);

    // Links the program hands to the desktop end here, one call a line.
    const QString opener = m_dir.filePath(QStringLiteral("bin/xdg-open"));
    QFile script(opener);
    if (script.open(QIODevice::WriteOnly)) {
        script.write(QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$*\" >> '%1'\n")
                             .arg(m_dir.filePath(QStringLiteral("xdg-open.log")))
                             .toUtf8());
        script.close();
        script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                              QFileDevice::ExeOwner);
    }

    m_shots = qEnvironmentVariable("CORVANE_REALUSE_SHOTS");
    if (m_shots.isEmpty())
        m_shots = m_dir.filePath(QStringLiteral("shots"));
    QDir().mkpath(m_shots);
    QFile::remove(QDir(m_shots).filePath(m_journey + QStringLiteral("-probe.txt")));

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), homeDir());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_dir.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("XDG_DATA_HOME"), m_dir.filePath(QStringLiteral("data")));
    // Each journey starts with an empty cache, the shaders' included, as on a
    // first start; CORVANE_REALUSE_CACHE names a cache kept across journeys
    // instead (bench/realuse_figures.sh, for the figures of a later start).
    const QString sharedCache = qEnvironmentVariable("CORVANE_REALUSE_CACHE");
    env.insert(QStringLiteral("XDG_CACHE_HOME"),
               sharedCache.isEmpty() ? m_dir.filePath(QStringLiteral("cache")) : sharedCache);
    env.insert(QStringLiteral("XDG_STATE_HOME"), m_dir.filePath(QStringLiteral("state")));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_dir.filePath(QStringLiteral("runtime")));
    env.insert(QStringLiteral("TMPDIR"), m_dir.filePath(QStringLiteral("tmp")));
    env.insert(QStringLiteral("PATH"),
               m_dir.filePath(QStringLiteral("bin")) + QLatin1Char(':') +
                       env.value(QStringLiteral("PATH")));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    // No desktop: Qt's own dialogs and no platform theme of a desktop.
    for (const char *name : { "QT_QPA_PLATFORMTHEME", "XDG_CURRENT_DESKTOP", "DESKTOP_SESSION",
                              "WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS" })
        env.remove(QLatin1String(name));
    // Mesa's software renderer, so blur, shadow and glow are drawn.
    env.insert(QStringLiteral("LIBGL_ALWAYS_SOFTWARE"), QStringLiteral("1"));
    env.insert(QStringLiteral("QSG_INFO"), QStringLiteral("1"));
    // Under X the GL driver and D-Bus leave allocations at exit, in modules
    // unloaded before a leak report could name them; the program's own leaks
    // are checked by its offscreen tests.
    QString asan = env.value(QStringLiteral("ASAN_OPTIONS"));
    asan.replace(QStringLiteral("detect_leaks=1"), QStringLiteral("detect_leaks=0"));
    env.insert(QStringLiteral("ASAN_OPTIONS"), asan);
    env.insert(QStringLiteral("CORVANE_TIMER_PROBE"), m_dir.filePath(QStringLiteral("probe.txt")));
    env.insert(QStringLiteral("CORVANE_FIRST_FRAME_FILE"),
               m_dir.filePath(QStringLiteral("first-frame.txt")));
    // A name: the program makes the socket in its runtime folder.
    env.insert(QStringLiteral("CORVANE_SHOWN_TEXTS"), QStringLiteral("shown-texts"));
    // Never meet an installed service or daemon.
    env.insert(QStringLiteral("CORVANE_SERVICE_SOCKET"),
               m_dir.filePath(QStringLiteral("no-service")));
    env.insert(QStringLiteral("CORVANE_DAEMON_SOCKET"),
               m_dir.filePath(QStringLiteral("no-daemon")));
    m_program.setProcessEnvironment(env);
    m_program.setProcessChannelMode(QProcess::MergedChannels);
}

RealUse::~RealUse()
{
    if (m_program.state() != QProcess::NotRunning) {
        ::kill(pid_t(m_program.processId()), SIGTERM);
        if (!m_program.waitForFinished(20000)) {
            m_program.kill();
            m_program.waitForFinished(10000);
        }
    }
    QFile log(QDir(m_shots).filePath(m_journey + QStringLiteral("-program.log")));
    if (log.open(QIODevice::WriteOnly))
        log.write(programOutput().toUtf8());
    endProcess(m_daemon);
    endProcess(m_service);
    endProcess(m_display);
}

QString RealUse::root() const
{
    return m_dir.path();
}

QString RealUse::homeDir() const
{
    return m_dir.filePath(QStringLiteral("home"));
}

QString RealUse::settingsFile() const
{
    return m_dir.filePath(QStringLiteral("config/Corvane/VadevodIVE.conf"));
}

QString RealUse::shotsFolder() const
{
    return m_shots;
}

QVariant RealUse::setting(const QString &key) const
{
    QSettings file(settingsFile(), QSettings::IniFormat);
    return file.value(key);
}

void RealUse::setSetting(const QString &key, const QVariant &value)
{
    QDir().mkpath(QFileInfo(settingsFile()).path());
    QSettings file(settingsFile(), QSettings::IniFormat);
    file.setValue(key, value);
}

QJsonArray RealUse::storedServers() const
{
    return QJsonDocument::fromJson(setting(QStringLiteral("Servers/serversList")).toByteArray())
            .array();
}

void RealUse::setProgramEnv(const QString &name, const QString &value)
{
    QProcessEnvironment env = m_program.processEnvironment();
    env.insert(name, value);
    m_program.setProcessEnvironment(env);
}

bool RealUse::startDisplay()
{
    // Xvfb writes the number of the free display it took to fd 3.
    const QString numberFile = m_dir.filePath(QStringLiteral("display"));
    m_display.setStandardOutputFile(m_dir.filePath(QStringLiteral("xvfb.log")));
    m_display.setStandardErrorFile(m_dir.filePath(QStringLiteral("xvfb.log")), QIODevice::Append);
    m_display.start(QStringLiteral("/bin/sh"),
                    { QStringLiteral("-c"),
                      QStringLiteral("exec Xvfb -displayfd 3 -screen 0 1024x900x24 -nolisten tcp "
                                     "-noreset 3>\"$1\""),
                      QStringLiteral("sh"), numberFile });
    if (!m_display.waitForStarted(10000))
        return fail(QStringLiteral("Xvfb did not start: ") + m_display.errorString());
    QString number;
    const bool up = waitFor(
            [&] {
                QFile file(numberFile);
                if (!file.open(QIODevice::ReadOnly))
                    return false;
                const QByteArray text = file.readAll();
                if (!text.endsWith('\n'))
                    return false;
                number = QString::fromLatin1(text.trimmed());
                return true;
            },
            30000);
    if (!up || m_display.state() == QProcess::NotRunning)
        return fail(QStringLiteral("Xvfb gave no display"));
    m_displayName = QLatin1Char(':') + number;
    if (!m_windows.open(m_displayName))
        return fail(QStringLiteral("cannot connect to Xvfb's display %1").arg(m_displayName));
    setProgramEnv(QStringLiteral("DISPLAY"), m_displayName);
    return true;
}

bool RealUse::killService()
{
    if (m_service.state() == QProcess::NotRunning)
        return fail(QStringLiteral("the fake service was not running"));
    ::kill(pid_t(m_service.processId()), SIGKILL);
    if (!m_service.waitForFinished(10000))
        return fail(QStringLiteral("the fake service did not end on SIGKILL"));
    serviceOutput();
    return true;
}

bool RealUse::startFakes()
{
    // The program asks the service on its socket whether it runs, so the fake
    // passes under its own name.
    const QString daemonSocket = m_dir.filePath(QStringLiteral("daemon.sock"));
    const QString serviceSocket = m_dir.filePath(QStringLiteral("service.sock"));
    m_daemon.setProcessChannelMode(QProcess::MergedChannels);
    m_service.setProcessChannelMode(QProcess::MergedChannels);
    m_daemon.start(QStringLiteral(CORVANE_FAKE_DAEMON),
                   { QStringLiteral("--socket"), daemonSocket });
    m_service.start(QStringLiteral(CORVANE_FAKE_SERVICE),
                    { QStringLiteral("--socket"), serviceSocket });
    const bool ready = waitFor(
            [&] {
                return daemonOutput().contains(QLatin1String("listening")) &&
                        QFile::exists(serviceSocket);
            },
            30000);
    if (!ready)
        return fail(QStringLiteral("the fakes did not start:\n") + daemonOutput() +
                    serviceOutput());
    setProgramEnv(QStringLiteral("CORVANE_DAEMON_SOCKET"), daemonSocket);
    setProgramEnv(QStringLiteral("CORVANE_SERVICE_SOCKET"), serviceSocket);
    return true;
}

bool RealUse::startGateway()
{
    m_gateway = std::make_unique<FakeApiGateway>();
    if (!m_gateway->start())
        return fail(QStringLiteral("the fake gateway did not start: ") + m_gateway->errorString());
    setSetting(QStringLiteral("Conf/devGatewayEndpoint"), m_gateway->baseUrl() + QLatin1Char('/'));
    // Stored as the program keeps it: base64 of the PEM text.
    setSetting(QStringLiteral("Conf/devGatewayPublicKey"),
               QString::fromLatin1(m_gateway->publicKeyPem().toBase64()));
    setSetting(QStringLiteral("Conf/devGatewayEnv"), true);
    return true;
}

FakeApiGateway *RealUse::gateway() const
{
    return m_gateway.get();
}

void RealUse::setProgram(const QString &path)
{
    m_programPath = path;
}

QString RealUse::builtProgram()
{
    // CORVANE_REALUSE_PROGRAM: another build of the program (the release one,
    // for figures of what a user runs; bench/realuse_figures.sh).
    const QString program = qEnvironmentVariable("CORVANE_REALUSE_PROGRAM");
    return program.isEmpty() ? QStringLiteral(CORVANE_PROGRAM) : program;
}

bool RealUse::start(const QStringList &arguments)
{
    m_program.setWorkingDirectory(homeDir());
    // A stamp left by an earlier start would be taken for this one's.
    const QString firstFramePath = m_dir.filePath(QStringLiteral("first-frame.txt"));
    if (QFile::exists(firstFramePath) && !QFile::remove(firstFramePath))
        return fail(QStringLiteral("the first-frame stamp of an earlier start stays: ") +
                    firstFramePath);
    const QString program = m_programPath.isEmpty() ? builtProgram() : m_programPath;
    const qint64 launchedMs = monotonicMs();
    m_program.start(program, arguments);
    if (!m_program.waitForStarted(10000))
        return fail(QStringLiteral("the program did not start: ") + m_program.errorString());
    const bool shown = waitFor(
            [&] {
                if (m_program.state() == QProcess::NotRunning)
                    return true;
                m_window = findWindow();
                return !m_window.isEmpty();
            },
            windowTimeoutMs);
    if (!shown || m_window.isEmpty())
        return fail(QStringLiteral("no window was shown:\n") + programOutput());
    // The step from the window's showing to its first drawn picture, as the
    // program stamps it: its lateness (the first frame, with the software
    // renderer's set-up) is recorded, not judged, as the window is not in use
    // yet. A tick late across the first frame is judged from the frame on.
    m_judged = false;
    qint64 firstFrameMs = 0;
    const bool started = step(QStringLiteral("start"), {}, [&] {
        QFile stamp(firstFramePath);
        bool ok = false;
        if (stamp.open(QIODevice::ReadOnly))
            firstFrameMs = stamp.readLine(32).trimmed().toLongLong(&ok);
        // Half written, or not of this start on this clock: read again.
        return ok && firstFrameMs >= launchedMs && firstFrameMs <= monotonicMs();
    });
    m_judged = true;
    m_judgedFromMs = firstFrameMs;
    if (started && m_afterFirstFrame)
        m_afterFirstFrame(m_program.processId());
    return started && settleAfterStart();
}

// The window makes what its first frame did not show (the shared overlays,
// the home page's sheets, the drawing warm-up) right after that frame. A user
// meets the window once it has settled; so does the first judged step: it
// waits until the window's thread has kept time for a second, or at most the
// probe's catch-up time on a machine too busy for that. The window's lateness
// from its first frame on is judged as a step's, with more room for that
// work: a window frozen for seconds after its first frame still fails.
bool RealUse::settleAfterStart()
{
    constexpr qint64 settledForMs = 1000;
    constexpr qint64 onTimeMs = 100;
    LoadControl control;
    control.start();
    const qint64 begin = qMin(m_judgedFromMs, monotonicMs());
    const QString path = m_dir.filePath(QStringLiteral("probe.txt"));
    waitFor(
            [&] {
                if (m_program.state() == QProcess::NotRunning)
                    return true;
                QFile file(path);
                if (!file.open(QIODevice::ReadOnly))
                    return false;
                qint64 onTimeSince = -1;
                qint64 lastTick = -1;
                for (const QByteArray &line : file.readAll().split('\n')) {
                    const std::optional<ProbeLine> probe = parseProbeLine(line);
                    if (!probe)
                        continue;
                    lastTick = probe->tickMs;
                    if (probe->latenessMs >= onTimeMs)
                        onTimeSince = -1;
                    else if (onTimeSince < 0)
                        onTimeSince = lastTick;
                }
                return onTimeSince >= 0 && lastTick - onTimeSince >= settledForMs;
            },
            probeCatchUpMs);
    if (m_program.state() == QProcess::NotRunning)
        return fail(QStringLiteral("step settle: the program ended:\n") + programOutput());
    const SettleLimits limits = programIsSanitized() ? sanitizedSettle : releaseSettle;
    return judgeLateness(QStringLiteral("settle"), begin, monotonicMs(), control, true,
                         limits.idleFrozenMs, limits.ceilingMs);
}

bool RealUse::programIsSanitized() const
{
    return m_program.state() == QProcess::NotRunning || runsSanitized(m_program.processId());
}

void RealUse::setAfterFirstFrame(std::function<void(qint64)> hook)
{
    m_afterFirstFrame = std::move(hook);
}

bool RealUse::judgeLateness(const QString &name, qint64 begin, qint64 end, LoadControl &control,
                            bool judged, qint64 idleFrozenMs, qint64 ceilingMs)
{
    qint64 worst = 0;
    qint64 waitedForCpu = 0;
    std::vector<LateSpan> late;
    const bool closed = probeTicks(begin, end, &late, &worst, &waitedForCpu);
    control.stop();
    const GuiThreadProbe::Verdict verdict = GuiThreadProbe::judge(late, [&](const LateSpan &span) {
        return control.frozenLimitMs(span.fromMs, span.toMs, idleFrozenMs, ceilingMs);
    });
    if (judged)
        m_worstLateness = qMax(m_worstLateness, worst);
    writeFigure(QStringLiteral("%1 %2 %3 ms (%9 ms of it waiting for a CPU), %4 ms long; "
                               "control: worst %5 ms, slowdown %6; "
                               "nearest its limit: %7 ms late, frozen above %8 ms")
                        .arg(m_journey, name)
                        .arg(worst)
                        .arg(end - begin)
                        .arg(control.worstLatenessMs())
                        .arg(control.slowdown(), 0, 'f', 2)
                        .arg(verdict.latenessMs)
                        .arg(verdict.limitMs)
                        .arg(waitedForCpu));
    if (!closed || (judged && verdict.froze))
        return fail(QStringLiteral("step %1: the window froze for %2 ms (frozen above %3 ms)")
                            .arg(name)
                            .arg(verdict.latenessMs)
                            .arg(verdict.limitMs));
    return true;
}

bool RealUse::quit()
{
    if (m_program.state() == QProcess::NotRunning)
        return fail(QStringLiteral("the program had ended:\n") + programOutput());
    ::kill(pid_t(m_program.processId()), SIGTERM);
    if (!m_program.waitForFinished(60000))
        return fail(QStringLiteral("the program did not end on SIGTERM"));
    programOutput();
    if (m_program.exitStatus() != QProcess::NormalExit || m_program.exitCode() != 0)
        return fail(QStringLiteral("the program ended with %1:\n%2")
                            .arg(m_program.exitCode())
                            .arg(programOutput()));
    return true;
}

bool RealUse::step(const QString &name, const std::function<bool()> &action,
                   const std::function<bool()> &done, int timeoutMs)
{
    return runStep(name, action, done, {}, timeoutMs);
}

bool RealUse::longStep(const QString &name, const std::function<bool()> &action,
                       const std::function<bool()> &done,
                       const std::function<bool(const QImage &)> &onScreen, int timeoutMs)
{
    return runStep(name, action, done, onScreen, timeoutMs);
}

bool RealUse::runStep(const QString &name, const std::function<bool()> &action,
                      const std::function<bool()> &done,
                      const std::function<bool(const QImage &)> &onScreen, int timeoutMs)
{
    if (m_program.state() == QProcess::NotRunning)
        return fail(
                QStringLiteral("step %1: the program had ended:\n%2").arg(name, programOutput()));
    m_duringShot = QImage();
    m_duringShotPath.clear();
    const QString duringPath =
            QDir(m_shots).filePath(QStringLiteral("%1-%2-%3-during.png")
                                           .arg(m_journey)
                                           .arg(m_step + 1, 2, 10, QLatin1Char('0'))
                                           .arg(name));
    // The load of the machine over the step, the control for what counts as a
    // frozen window (see GuiThreadProbe): a tick a second late on an idle
    // machine, more in proportion on a loaded one.
    LoadControl control;
    control.start();
    const qint64 begin = monotonicMs();
    if (action && !action())
        return fail(QStringLiteral("step %1: the action failed: %2").arg(name, m_error));
    const bool reached = waitFor(
            [&] {
                if (m_program.state() == QProcess::NotRunning)
                    return true;
                if (onScreen && m_duringShot.isNull()) {
                    const QImage frame = grabFrame(duringPath);
                    if (onScreen(frame)) {
                        m_duringShot = frame;
                        m_duringShotPath = duringPath;
                    }
                }
                return done();
            },
            timeoutMs);
    if (m_program.state() == QProcess::NotRunning)
        return fail(QStringLiteral("step %1: the program ended:\n%2").arg(name, programOutput()));
    const qint64 end = monotonicMs();
    const bool live = judgeLateness(name, begin, end, control, m_judged, LoadControl::kIdleFrozenMs,
                                    LoadControl::kFrozenCeilingMs);
    if (!live)
        return false;
    // The picture of the outcome, also when it did not come: CI keeps it.
    const bool drawn = grab(name);
    if (!reached)
        return fail(QStringLiteral("step %1: the outcome did not come in %2 ms")
                            .arg(name)
                            .arg(timeoutMs));
    if (!drawn)
        return fail(
                QStringLiteral("step %1: the screenshot %2 is blank").arg(name, m_lastShotPath));
    if (onScreen && m_duringShot.isNull())
        return fail(QStringLiteral("step %1: nothing showed the action under way (last try: %2)")
                            .arg(name, duringPath));
    return true;
}

bool RealUse::keys(const QStringList &names)
{
    bool ok = false;
    runTool(QStringLiteral("xdotool"),
            { QStringLiteral("windowfocus"), QStringLiteral("--sync"), m_window }, 30000, &ok);
    if (!ok)
        return fail(QStringLiteral("could not focus the window"));
    runTool(QStringLiteral("xdotool"),
            QStringList{ QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("60") } +
                    names,
            30000, &ok);
    return ok || fail(QStringLiteral("xdotool key failed"));
}

QString RealUse::dialogWindow()
{
    const QString found = runTool(QStringLiteral("xdotool"),
                                  { QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                    QStringLiteral("--name"), QStringLiteral(".") });
    for (const QString &window : found.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        if (window != m_window)
            return window;
    }
    return {};
}

bool RealUse::focusDialog()
{
    QString window;
    if (!waitFor([&] { return !(window = dialogWindow()).isEmpty(); }, 30000))
        return fail(QStringLiteral("no dialog window was shown"));
    bool ok = false;
    runTool(QStringLiteral("xdotool"),
            { QStringLiteral("windowfocus"), QStringLiteral("--sync"), window }, 30000, &ok);
    return ok || fail(QStringLiteral("could not focus the dialog window"));
}

bool RealUse::dialogKeys(const QStringList &names)
{
    if (!focusDialog())
        return false;
    bool ok = false;
    runTool(QStringLiteral("xdotool"),
            QStringList{ QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("60") } +
                    names,
            30000, &ok);
    return ok || fail(QStringLiteral("xdotool key failed"));
}

bool RealUse::dialogType(const QString &text)
{
    if (!focusDialog())
        return false;
    bool ok = false;
    runTool(QStringLiteral("xdotool"),
            { QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("8"),
              QStringLiteral("--"), text },
            120000, &ok);
    return ok || fail(QStringLiteral("xdotool type failed"));
}

bool RealUse::dialogShot(const QString &step)
{
    QString window;
    if (!waitFor([&] { return !(window = dialogWindow()).isEmpty(); }, 30000))
        return fail(QStringLiteral("no dialog window to take a picture of"));
    const QString path = QDir(m_shots).filePath(QStringLiteral("%1-%2.png").arg(m_journey, step));
    // Its first frame may still be on its way.
    const bool drawn = waitFor(
            [&] {
                QFile::remove(path);
                const QImage shot = m_windows.read(window);
                return !shot.isNull() && shot.save(path) && looksDrawn(shot);
            },
            20000);
    return drawn || fail(QStringLiteral("the dialog window is blank: ") + path);
}

bool RealUse::openDialog(const QString &step, const QStringList &keys)
{
    return this->step(
                   step, [&] { return this->keys(keys); },
                   [&] { return !dialogWindow().isEmpty(); }) &&
            dialogShot(step + QStringLiteral("-window"));
}

bool RealUse::type(const QString &text)
{
    bool ok = false;
    runTool(QStringLiteral("xdotool"),
            { QStringLiteral("windowfocus"), QStringLiteral("--sync"), m_window }, 30000, &ok);
    if (!ok)
        return fail(QStringLiteral("could not focus the window"));
    runTool(QStringLiteral("xdotool"),
            { QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("8"),
              QStringLiteral("--"), text },
            120000, &ok);
    return ok || fail(QStringLiteral("xdotool type failed"));
}

bool RealUse::click(int x, int y)
{
    bool ok = false;
    runTool(QStringLiteral("xdotool"),
            { QStringLiteral("mousemove"), QStringLiteral("--sync"), QStringLiteral("--window"),
              m_window, QString::number(x), QString::number(y) },
            30000, &ok);
    // A call of its own: chained after mousemove, click would address the
    // window with a sent event, which Qt ignores.
    if (ok)
        runTool(QStringLiteral("xdotool"),
                { QStringLiteral("mousedown"), QStringLiteral("1"), QStringLiteral("sleep"),
                  QStringLiteral("0.1"), QStringLiteral("mouseup"), QStringLiteral("1") },
                30000, &ok);
    return ok || fail(QStringLiteral("xdotool click failed"));
}

bool RealUse::wheel(int x, int y, int steps)
{
    bool ok = false;
    runTool(QStringLiteral("xdotool"),
            { QStringLiteral("mousemove"), QStringLiteral("--sync"), QStringLiteral("--window"),
              m_window, QString::number(x), QString::number(y) },
            30000, &ok);
    // X gives the wheel as buttons 4 (up) and 5 (down).
    if (ok && steps != 0)
        runTool(QStringLiteral("xdotool"),
                { QStringLiteral("click"), QStringLiteral("--repeat"), QString::number(qAbs(steps)),
                  QStringLiteral("--delay"), QStringLiteral("50"),
                  steps > 0 ? QStringLiteral("5") : QStringLiteral("4") },
                30000, &ok);
    return ok || fail(QStringLiteral("xdotool wheel failed"));
}

QImage RealUse::lastShot() const
{
    return m_lastShot;
}

QString RealUse::lastShotPath() const
{
    return m_lastShotPath;
}

qint64 RealUse::worstLatenessMs() const
{
    return m_worstLateness;
}

QJsonArray RealUse::shownTexts()
{
    QLocalSocket socket;
    socket.connectToServer(m_dir.filePath(QStringLiteral("runtime/shown-texts")));
    if (!socket.waitForConnected(10000)) {
        fail(QStringLiteral("shown texts: %1").arg(socket.errorString()));
        return {};
    }
    // The program writes its answer and closes; it may be busy a while.
    QByteArray answer;
    QElapsedTimer waited;
    waited.start();
    while (socket.state() != QLocalSocket::UnconnectedState && waited.elapsed() < 30000) {
        socket.waitForReadyRead(200);
        answer += socket.readAll();
    }
    answer += socket.readAll();
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(answer, &error);
    if (!document.isArray()) {
        fail(QStringLiteral("shown texts: %1 after %2 bytes")
                     .arg(error.errorString())
                     .arg(answer.size()));
        return {};
    }
    return document.array();
}

QImage RealUse::grabNow()
{
    return grabFrame(m_dir.filePath(QStringLiteral("now.png")));
}

bool RealUse::changedAndSettled(const QImage &before)
{
    // Alike for half a second: a transition drawn slowly by the software
    // renderer on a busy machine can give two alike pictures in a row.
    constexpr qint64 settleMs = 500;
    // Each picture is read and written as a PNG: a few a second leave the
    // cores to the program being timed.
    constexpr qint64 pollMs = 200;
    if (monotonicMs() - m_polledAt < pollMs)
        return false;
    m_polledAt = monotonicMs();
    const QImage now = grabNow();
    if (now.isNull() || !alike(now, m_polled)) {
        m_polled = now;
        m_polledSince = monotonicMs();
        return false;
    }
    // A window whose GUI thread is blocked shows one picture too: only a
    // picture held while the probe kept ticking counts as settled.
    return monotonicMs() - m_polledSince >= settleMs &&
            lastProbeTick() >= m_polledSince + settleMs - 100 && !alike(now, before) &&
            looksDrawn(now);
}

qint64 RealUse::lastProbeTick() const
{
    QFile file(m_dir.filePath(QStringLiteral("probe.txt")));
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    file.seek(qMax<qint64>(0, file.size() - 128));
    const QList<QByteArray> lines = file.readAll().split('\n');
    for (auto line = lines.crbegin(); line != lines.crend(); ++line) {
        if (const std::optional<ProbeLine> probe = parseProbeLine(*line))
            return probe->tickMs;
    }
    return 0;
}

bool RealUse::alike(const QImage &a, const QImage &b)
{
    if (a.size() != b.size())
        return false;
    const QImage left = a.convertToFormat(QImage::Format_RGB32);
    const QImage right = b.convertToFormat(QImage::Format_RGB32);
    qint64 differing = 0;
    for (int y = 0; y < left.height(); ++y) {
        const auto *l = reinterpret_cast<const QRgb *>(left.constScanLine(y));
        const auto *r = reinterpret_cast<const QRgb *>(right.constScanLine(y));
        for (int x = 0; x < left.width(); ++x)
            differing += l[x] != r[x];
    }
    return differing * 1000 <= qint64(left.width()) * left.height();
}

QImage RealUse::duringShot() const
{
    return m_duringShot;
}

QString RealUse::duringShotPath() const
{
    return m_duringShotPath;
}

QStringList RealUse::decodeQrCodes(const QString &pngPath)
{
    QProcess zbar;
    zbar.start(QStringLiteral("zbarimg"),
               { QStringLiteral("--raw"), QStringLiteral("-q"), QStringLiteral("-Sdisable"),
                 QStringLiteral("-Sqrcode.enable"), pngPath });
    if (!zbar.waitForStarted(10000) || !zbar.waitForFinished(60000))
        return {};
    // zbarimg ends each code's text with a line feed of its own; a text may
    // hold line feeds itself, so the output counts as one code.
    QString text = QString::fromUtf8(zbar.readAllStandardOutput());
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    return text.isEmpty() ? QStringList{} : QStringList{ text };
}

QString RealUse::programOutput()
{
    return appendOutput(m_program, m_programOutput);
}

QString RealUse::daemonOutput()
{
    return appendOutput(m_daemon, m_daemonOutput);
}

QString RealUse::serviceOutput()
{
    return appendOutput(m_service, m_serviceOutput);
}

QStringList RealUse::openedLinks() const
{
    QFile file(m_dir.filePath(QStringLiteral("xdg-open.log")));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

bool RealUse::waitFor(const std::function<bool()> &condition, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > timeoutMs)
            return condition();
        QTest::qWait(50);
        programOutput();
    }
    return true;
}

QString RealUse::errorString() const
{
    return m_error;
}

bool RealUse::looksDrawn(const QImage &image)
{
    if (image.isNull())
        return false;
    const QImage pixels = image.convertToFormat(QImage::Format_RGB32);
    QHash<QRgb, qint64> counts;
    for (int y = 0; y < pixels.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(pixels.constScanLine(y));
        for (int x = 0; x < pixels.width(); ++x)
            ++counts[line[x]];
    }
    qint64 largest = 0;
    for (const qint64 count : std::as_const(counts))
        largest = qMax(largest, count);
    const qint64 total = qint64(pixels.width()) * pixels.height();
    // A page with one line of text on a plain background is drawn.
    return counts.size() > 8 && largest * 1000 < total * 995;
}

bool RealUse::fail(const QString &why)
{
    m_error = why;
    return false;
}

QString RealUse::runTool(const QString &program, const QStringList &arguments, int timeoutMs,
                         bool *ok)
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), m_displayName);
    process.setProcessEnvironment(env);
    process.start(program, arguments);
    const bool finished = process.waitForStarted(10000) && process.waitForFinished(timeoutMs);
    if (!finished)
        process.kill();
    if (ok)
        *ok = finished && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    return QString::fromUtf8(process.readAllStandardOutput());
}

QString RealUse::findWindow()
{
    const QString found = runTool(QStringLiteral("xdotool"),
                                  { QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                    QStringLiteral("--name"), QStringLiteral("^VadevodIVE$") });
    return found.split(QLatin1Char('\n'), Qt::SkipEmptyParts).value(0);
}

bool RealUse::grab(const QString &name)
{
    ++m_step;
    m_lastShotPath = QDir(m_shots).filePath(QStringLiteral("%1-%2-%3.png")
                                                    .arg(m_journey)
                                                    .arg(m_step, 2, 10, QLatin1Char('0'))
                                                    .arg(name));
    // The first frame may still be on its way; a drawn window stays drawn.
    return waitFor(
            [&] {
                m_lastShot = grabFrame(m_lastShotPath);
                return looksDrawn(m_lastShot);
            },
            20000);
}

QImage RealUse::grabFrame(const QString &path)
{
    QFile::remove(path);
    const QImage frame = m_windows.read(m_window);
    if (!frame.isNull())
        frame.save(path);
    return frame;
}

WindowReader::~WindowReader()
{
    if (m_connection)
        xcb_disconnect(m_connection);
}

bool WindowReader::open(const QString &display)
{
    if (m_connection)
        xcb_disconnect(m_connection);
    m_connection = xcb_connect(display.toLatin1().constData(), nullptr);
    return !xcb_connection_has_error(m_connection);
}

QImage WindowReader::read(const QString &window) const
{
    bool ok = false;
    const xcb_window_t id = window.toUInt(&ok);
    if (!ok || !m_connection || xcb_connection_has_error(m_connection))
        return {};
    xcb_get_geometry_reply_t *geometry =
            xcb_get_geometry_reply(m_connection, xcb_get_geometry(m_connection, id), nullptr);
    if (!geometry)
        return {};
    const int width = geometry->width;
    const int height = geometry->height;
    std::free(geometry);
    xcb_get_image_reply_t *reply =
            xcb_get_image_reply(m_connection,
                                xcb_get_image(m_connection, XCB_IMAGE_FORMAT_Z_PIXMAP, id, 0, 0,
                                              uint16_t(width), uint16_t(height), ~0u),
                                nullptr);
    if (!reply)
        return {};
    QImage image;
    // A depth-24 window comes as 32 bits a pixel, as Qt's RGB32 lays them.
    if (xcb_get_image_data_length(reply) == width * height * 4)
        image = QImage(xcb_get_image_data(reply), width, height, width * 4, QImage::Format_RGB32)
                        .copy();
    std::free(reply);
    return image;
}

// The worst lateness of the ticks in (begin, first tick at or after end]. A
// live program writes that tick within moments; when none comes, the block
// still running counts.
bool RealUse::probeTicks(qint64 beginMs, qint64 endMs, std::vector<LateSpan> *late, qint64 *worst,
                         qint64 *waitedForCpu)
{
    const QString path = m_dir.filePath(QStringLiteral("probe.txt"));
    qint64 lastTick = 0;
    bool closed = false;
    waitFor(
            [&] {
                QFile file(path);
                if (!file.open(QIODevice::ReadOnly))
                    return false;
                late->clear();
                *worst = 0;
                *waitedForCpu = 0;
                qint64 runDelayBefore = -1;
                for (const QByteArray &line : file.readAll().split('\n')) {
                    const std::optional<ProbeLine> probe = parseProbeLine(line);
                    if (!probe)
                        continue;
                    const qint64 tick = probe->tickMs;
                    const qint64 lateness = probe->latenessMs;
                    // Time the window's thread (or the render thread it was
                    // blocked on) stood ready while the machine ran others is
                    // the load's, not the window's: the rest (its own work,
                    // any other wait it blocked in) is what is judged.
                    const qint64 waited = probe->runDelayMs >= 0 && runDelayBefore >= 0
                            ? qBound<qint64>(0, probe->runDelayMs - runDelayBefore, lateness)
                            : 0;
                    runDelayBefore = probe->runDelayMs;
                    lastTick = qMax(lastTick, tick);
                    if (tick > beginMs && lateness > 0) {
                        // Lateness before the first frame is the start's.
                        const qint64 from = qMax(tick - lateness, m_judgedFromMs);
                        late->push_back({ from, tick,
                                          qMax<qint64>(0, qMin(lateness - waited, tick - from)) });
                        if (lateness > *worst) {
                            *worst = lateness;
                            *waitedForCpu = waited;
                        }
                    }
                    if (tick >= endMs) {
                        closed = true;
                        break;
                    }
                }
                return closed;
            },
            probeCatchUpMs);
    if (!closed) {
        // Silent since its last tick: late for all of that time.
        const qint64 now = monotonicMs();
        const qint64 silent = now - lastTick - probeIntervalMs;
        const qint64 from = qMax(lastTick + probeIntervalMs, m_judgedFromMs);
        late->push_back({ from, now, qMax<qint64>(0, now - from) });
        if (silent > *worst) {
            *worst = silent;
            *waitedForCpu = 0;
        }
    }
    return closed;
}

void RealUse::writeFigure(const QString &line)
{
    qInfo().noquote() << "probe:" << line;
    QFile file(QDir(m_shots).filePath(m_journey + QStringLiteral("-probe.txt")));
    if (file.open(QIODevice::Append))
        file.write(line.toUtf8() + '\n');
}
