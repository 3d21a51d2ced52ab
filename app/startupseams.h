#pragma once

#include <QString>
#include <QUrl>

#include <optional>

class QObject;
class QQuickWindow;

// Test seams of the program, read once from the environment in main and
// changing nothing else:
//   CORVANE_SERVICE_SOCKET         socket path of the privileged service
//   CORVANE_DAEMON_SOCKET          socket path of the tunnel daemon
//   CORVANE_MAIN_QML               address of the main QML file
//   CORVANE_QUIT_AFTER_FIRST_FRAME when set to 1, quit once the window has
//                                  drawn its first frame (exit code 0)
//   CORVANE_SYSTEM_TRAY            1 or 0: whether a system tray is there,
//                                  instead of asking the desktop
//   CORVANE_TIMER_PROBE            path of a file: a 20 ms timer on the GUI
//                                  thread writes one line per tick to it,
//                                  "<monotonic ms> <lateness ms> <run delay
//                                  ms>", so a test outside the process sees
//                                  any freeze of the window (the time is
//                                  QElapsedTimer's msecsSinceReference,
//                                  shared by processes; the run delay is how
//                                  long the GUI thread, or the render thread
//                                  it was blocked on, has waited for a CPU in
//                                  all (app/rundelaymeter.h), -1 where the
//                                  kernel does not say)
//   CORVANE_SERVICE_WAIT_MS        how long a call waits for the privileged
//                                  service to answer (0 to 600000; default
//                                  1000), so a test can make a wait for an
//                                  absent service stand out
//   CORVANE_FIRST_FRAME_FILE       path of a file: the window's first frame
//                                  writes "<monotonic ms>\n" to it (the same
//                                  clock), so a start can be timed to its
//                                  first frame rather than to its exit
//   CORVANE_HOME_COMPLETE_FILE     path of a file: "<monotonic ms>\n" is
//                                  written to it once the home page is whole
//                                  (the start's server rows are in and the
//                                  frame after the first is on screen), so a
//                                  start can be timed to what the user waits
//                                  for, with CORVANE_TIMER_PROBE telling when
//                                  the window's thread has settled
//   CORVANE_SHOWN_TEXTS            name of a local socket the program makes
//                                  in its runtime folder (never one that is
//                                  there): each connection gets the window's
//                                  shown texts as JSON (app/showntexts.h), so
//                                  a test outside the process can tell a cut
//                                  or untranslated one
// Unset variables keep the product's own values. The timer probe, the two
// time stamps, the quit after the first frame and the shown texts are test
// seams: a build without them (CORVANE_TEST_SEAMS off, what `make install`
// installs) reads none of those variables.
struct StartupSeams
{
    QString serviceSocket;
    QString daemonSocket;
    QUrl mainQml;
    bool quitAfterFirstFrame = false;
    // Unset: the desktop is asked.
    std::optional<bool> systemTray;
    QString timerProbeFile;
    QString firstFrameFile;
    QString homeCompleteFile;
    QString shownTextsSocket;
    // Unset or out of range: the client's own wait.
    std::optional<int> serviceWaitMs;

    static StartupSeams fromEnvironment();

    // Hands the socket paths to the runtime's clients.
    void apply() const;

    // Starts the timer probe, owned by `owner`, when its file is named; needs
    // the application object and runs with its event loop.
    void startTimerProbe(QObject *owner) const;

    // Writes the time of the window's first frame to its file when one is
    // named.
    void stampFirstFrame(QQuickWindow *window) const;

    // Writes the time now to the home page's file when one is named.
    void stampHomeComplete() const;

    // Serves the window's shown texts when a socket is named.
    void serveShownTexts(QQuickWindow *window) const;
};
