#pragma once

#include <QImage>
#include <QJsonArray>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariant>

#include <functional>
#include <memory>
#include <vector>

class LoadControl;
struct LateSpan;
struct xcb_connection_t;

class FakeApiGateway;

// A window's pixels read from the X server directly: a few milliseconds a
// picture, where a screenshot tool is a program start each time.
class WindowReader
{
public:
    WindowReader() = default;
    ~WindowReader();
    WindowReader(const WindowReader &) = delete;
    WindowReader &operator=(const WindowReader &) = delete;

    // Connects to the display (":N"); false when it cannot.
    bool open(const QString &display);
    // The pixels of the window with this id (as xdotool prints it); null when
    // there is no such window or it is not viewable.
    QImage read(const QString &window) const;

private:
    xcb_connection_t *m_connection = nullptr;
};

// Plays a user in front of the whole program: the built binary on a virtual
// display of its own (Xvfb -displayfd picks a free one), with a private HOME,
// XDG folders and TMPDIR, the fake privileged service and tunnel daemon on
// private sockets, and a recording xdg-open first on PATH. It types and
// presses keys with xdotool (no window manager: focus is given with
// windowfocus) and keeps a picture of the window per step, read from the X
// server (WindowReader).
//
// Outcomes are read outside the program: its settings file, the fakes'
// output, the files it writes. The program's timer probe (CORVANE_TIMER_PROBE)
// gives the lateness of its GUI thread per step; a step fails only when the
// window froze (a tick later than the limit LoadControl sets: a second on an
// idle machine). The time the thread stood ready while the machine ran other
// work does not count: a busy machine stretches a late tick, a blocked or
// busy window does not hide behind it.
//
// Screenshots, the probe's figures and the program's output go to the folder
// named by CORVANE_REALUSE_SHOTS (kept for CI), else to the journey's own
// temporary folder. The probe's lines are "<journey> <step> <worst> ms, <length>
// ms long" in "<journey>-probe.txt" there, and in the test's output.
//
// A journey: one RealUse and one program start in a test function, then steps.
//     RealUse use(QStringLiteral("add-key"));
//     QVERIFY2(use.startDisplay() && use.startFakes() && use.start(),
//              qPrintable(use.errorString()));
//     QVERIFY2(use.step(QStringLiteral("continue"),
//                       [&] { return use.keys({ QStringLiteral("Return") }); },
//                       [&] { return use.storedServers().size() == 1; }),
//              qPrintable(use.errorString()));
// A group of journeys lives in tests/realuse/<name>.cpp with a <group>.cmake
// beside it: corvane_add_realuse_test(<name> JOURNEYS <functions>...).
class RealUse
{
public:
    explicit RealUse(const QString &journey);
    ~RealUse();
    RealUse(const RealUse &) = delete;
    RealUse &operator=(const RealUse &) = delete;

    // The virtual display and the fakes (privileged service and tunnel
    // daemon); false with errorString().
    bool startDisplay();
    bool startFakes();
    // Ends the fake privileged service as a crash would (SIGKILL): nothing it
    // held is answered or undone.
    bool killService();
    // The fake API gateway, made the program's developer gateway by the
    // settings (the home page then shows "Dev gateway enabled"). Without it
    // the program's gateway is the product's own address, which does not
    // resolve.
    bool startGateway();
    FakeApiGateway *gateway() const;

    // The program's folders, there from the constructor on: settings written
    // before start() are what the program starts with.
    QString root() const;
    QString homeDir() const;
    QString settingsFile() const;
    QString shotsFolder() const;
    // A value of the program's settings file, as the program left it.
    QVariant setting(const QString &key) const;
    void setSetting(const QString &key, const QVariant &value);
    // The stored servers, from the settings file.
    QJsonArray storedServers() const;

    void setProgramEnv(const QString &name, const QString &value);
    // Starts this file instead of the built program (a copy of it elsewhere).
    // Without it, CORVANE_REALUSE_PROGRAM names the program when set.
    void setProgram(const QString &path);
    // The program a journey runs unless it is given another: the one
    // CORVANE_REALUSE_PROGRAM names, else the one built with the tests.
    static QString builtProgram();

    // Starts the program in the home folder, as a desktop's launcher does
    // (open dialogs show the working folder), and waits until its window is
    // shown and drawn; the start is the journey's first step "start", recorded
    // only, and the window's settling after its first frame the judged step
    // "settle".
    bool start(const QStringList &arguments = {});
    // Ends the program as the desktop's session end would (SIGTERM) and waits
    // for a clean exit.
    bool quit();
    // Whether the running program is a sanitizer build (its settle limits
    // are wider); true while none runs.
    bool programIsSanitized() const;
    // Runs `hook` with the program's process id once its first frame is
    // drawn, before the settle step is judged (to stop it, say).
    void setAfterFirstFrame(std::function<void(qint64)> hook);

    // One step: `action` (key presses, typing), then `done` polled until it
    // holds or `timeoutMs` passes; then the probe's worst lateness over the
    // step is taken and a screenshot kept, which must be drawn. False (with
    // errorString()) when the outcome did not come, the window froze or the
    // screenshot is blank.
    bool step(const QString &name, const std::function<bool()> &action,
              const std::function<bool()> &done, int timeoutMs = 120000);
    // The same for a long action that must show something while it runs (the
    // busy overlay, the installing page): screenshots are taken while the
    // outcome is awaited, and the first one that `onScreen` accepts is kept as
    // "<step>-during"; false when none did.
    bool longStep(const QString &name, const std::function<bool()> &action,
                  const std::function<bool()> &done,
                  const std::function<bool(const QImage &)> &onScreen, int timeoutMs = 300000);

    // xdotool on the program's window: key names as xdotool knows them
    // ("Tab", "Return", "ctrl+a"), and text typed as a keyboard would.
    bool keys(const QStringList &names);
    // A dialog in a window of its own (the file dialog): the first shown
    // window other than the program's main one, or empty. Keys and text go to
    // it as above once it shows; its picture is kept as "<journey>-<step>".
    QString dialogWindow();
    bool dialogKeys(const QStringList &names);
    bool dialogType(const QString &text);
    bool dialogShot(const QString &step);
    // A step whose keys (to the main window) open such a dialog: done when it
    // shows; its picture is kept as "<journey>-<step>-window".
    bool openDialog(const QString &step, const QStringList &keys);
    bool type(const QString &text);
    // A mouse click at a point of the window, for what the keyboard cannot
    // reach.
    bool click(int x, int y);
    // Turns the mouse wheel over a point of the window, `steps` notches down
    // (up when negative), for a view the keyboard cannot scroll.
    bool wheel(int x, int y, int steps);

    // The latest screenshot, its file and the worst probe lateness so far
    // (of the steps after the start).
    QImage lastShot() const;
    QString lastShotPath() const;
    qint64 worstLatenessMs() const;
    // A screenshot now (not kept as a step's).
    QImage grabNow();
    // What the window shows now as text, as the program gives it
    // (app/showntexts.h; judged by tests/support/textfaults.h); empty with
    // errorString() when it did not answer.
    QJsonArray shownTexts();
    // For a step's outcome: the window shows something other than `before`
    // and has settled (alike for half a second while the GUI thread kept
    // running), so a page's push transition is over, and its first control
    // focused, before the next keys go to it.
    bool changedAndSettled(const QImage &before);

    // The shot kept by the last longStep while its action ran.
    QImage duringShot() const;
    QString duringShotPath() const;

    // The text of the QR code zbarimg finds in a picture file; empty when none.
    static QStringList decodeQrCodes(const QString &pngPath);

    // Output of the program and the fakes so far (both streams).
    QString programOutput();
    QString daemonOutput();
    QString serviceOutput();
    // What reached the recording xdg-open, one call a line.
    QStringList openedLinks() const;

    // Polls `condition` every 50 ms until it holds or the limit passes,
    // reading the processes' output meanwhile.
    bool waitFor(const std::function<bool()> &condition, int timeoutMs);

    QString errorString() const;

    // At most one pixel in a thousand differs: a text cursor's blink is
    // alike, a page's change or a spinner is not.
    static bool alike(const QImage &a, const QImage &b);

    // More than a handful of colours, and no one colour covering nearly all
    // (99.5 %) of it.
    static bool looksDrawn(const QImage &image);

private:
    bool fail(const QString &why);
    bool focusDialog();
    QString runTool(const QString &program, const QStringList &arguments, int timeoutMs = 30000,
                    bool *ok = nullptr);
    QString findWindow();
    bool grab(const QString &name);
    QImage grabFrame(const QString &path);
    bool runStep(const QString &name, const std::function<bool()> &action,
                 const std::function<bool()> &done,
                 const std::function<bool(const QImage &)> &onScreen, int timeoutMs);
    // The program's late ticks from beginMs until its first tick at or after
    // endMs, each less the time its thread waited for a CPU meanwhile, and the
    // worst whole lateness with that wait; false when that tick did not come
    // (the silence since the last one is then a late span of its own).
    bool probeTicks(qint64 beginMs, qint64 endMs, std::vector<LateSpan> *late, qint64 *worst,
                    qint64 *waitedForCpu);
    // Waits until the program has been idle for a while after its start, and
    // judges the window's lateness meanwhile: false when it froze.
    bool settleAfterStart();
    // Records the window's lateness over [begin, end] as step `name`'s and,
    // when `judged`, fails where a tick came later than its limit.
    bool judgeLateness(const QString &name, qint64 begin, qint64 end, LoadControl &control,
                       bool judged, qint64 idleFrozenMs, qint64 ceilingMs);
    qint64 lastProbeTick() const;
    void writeFigure(const QString &line);

    QString m_journey;
    QTemporaryDir m_dir;
    QString m_shots;
    QString m_error;
    QProcess m_display;
    QString m_displayName;
    WindowReader m_windows;
    QProcess m_daemon;
    QProcess m_service;
    QString m_daemonOutput;
    QString m_serviceOutput;
    std::unique_ptr<FakeApiGateway> m_gateway;
    QProcess m_program;
    QString m_programPath;
    QString m_programOutput;
    QString m_window;
    QImage m_lastShot;
    QString m_lastShotPath;
    QImage m_duringShot;
    QImage m_polled;
    qint64 m_polledSince = 0;
    qint64 m_polledAt = 0;
    QString m_duringShotPath;
    int m_step = 0;
    qint64 m_worstLateness = 0;
    bool m_judged = true;
    // When the window drew its first frame (monotonic ms): its lateness before
    // that belongs to the unjudged start.
    qint64 m_judgedFromMs = 0;
    std::function<void(qint64)> m_afterFirstFrame;
};
