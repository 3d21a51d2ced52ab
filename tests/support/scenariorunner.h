#pragma once

#include <QImage>
#include <QPointer>
#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>

#include <memory>
#include <vector>

class CoreController;
class FakePrivilegedService;
class QQmlApplicationEngine;
class QQmlComponent;
class QQuickItem;
class QQuickWindow;
class SecureQSettings;

// Plays a user in front of the real window: builds the real composition root
// over a fresh settings file with the fake privileged service of
// tests/support/, loads a QML file (main2.qml by default) offscreen with the
// software scene graph, finds items by objectName, clicks and types through
// QTest on the window (so the focus controller sees every event), answers the
// window's file dialog and saves a PNG per step.
//
// A run fails on any QML problem: a warning of the qml or js category, or any
// message naming a qrc: file, and every ReferenceError or TypeError. Other
// lines (Qt's offscreen "failed to acquire GL context" among them) do not
// count. Check with problems() at the end of a scenario.
//
// Screenshots show no blur, shadow, glow or tinted picture: the window's
// shader effects draw nothing without GL. Those are for the real-use suite
// under Xvfb with Mesa.
//
// Screenshots go to the folder named by CORVANE_SCENARIO_SHOTS (kept, for CI
// to collect), else to a private temporary folder removed with the runner.
//
// The program's own sites, contacts and link addresses are those of a build
// that sets them (under example.org); corvane::buildAddresses::setForTesting
// takes one away.
//
// One runner at a time in a process; a test function makes its own.
class ScenarioRunner
{
public:
    // `scenario` names the screenshots; main2.qml unless another file is given.
    explicit ScenarioRunner(const QString &scenario);
    ~ScenarioRunner();
    ScenarioRunner(const ScenarioRunner &) = delete;
    ScenarioRunner &operator=(const ScenarioRunner &) = delete;

    // The program's QML types, the software scene graph; once per process,
    // before the first window. The application object is a CorvaneApplication
    // when CORVANE_SCENARIO_MAIN made it, and then registers its own types too.
    static void prepareProcess();

    // Settings written before load() are what the program starts with.
    SecureQSettings *settings() const;

    // Builds the root, loads the file and shows its window (unless `show` is
    // false: a window not yet drawn, as one started minimised); false (with
    // the reason in problems()) when the file does not load or has no window.
    bool load(const QUrl &mainQml = QUrl(QStringLiteral("qrc:/ui/qml/main2.qml")),
              bool show = true);

    QQmlApplicationEngine *engine() const;
    // Compiles every page and shared component once, as the release build
    // does ahead of time: a test that judges the window's liveness judges
    // what the user meets, not this build's loading of a QML file.
    void compilePages();
    CoreController *root() const;
    QQuickWindow *window() const;
    FakePrivilegedService *privilegedService() const;

    // The first object of that name in the window, waiting up to the limit
    // for it to appear; nullptr when none does.
    QObject *findObject(const QString &objectName, int timeoutMs = 5000) const;
    QQuickItem *findItem(const QString &objectName, int timeoutMs = 5000) const;

    // Clicks the middle of the named item, as a mouse would; false when the
    // item is not there, not visible or outside the window.
    bool click(const QString &objectName);
    // Whether click() would click the named item now; clicks nothing, so a
    // test can wait on it (a click inside QTRY_VERIFY clicks again when the
    // macro checks its expression a last time).
    bool canClick(const QString &objectName) const;
    // Clicks the named item, then types the text as key presses.
    bool typeText(const QString &objectName, const QString &text);
    // Gives the named text input the focus wherever it is scrolled to,
    // deletes its text and types the new one as key presses; true when the
    // input then holds exactly that text.
    bool replaceText(const QString &objectName, const QString &text);
    void pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

    // The next time the window's "mainFileDialog" opens, it gets the file as
    // its selection and is accepted, or (cancelFileDialog) rejected: the real
    // dialog's closing signals then run, as after a user's choice.
    void answerFileDialog(const QString &path);
    void cancelFileDialog();

    // Grabs the window and saves it as "<scenario>-<NN>-<step>.png".
    QImage shot(const QString &step);
    QString lastShotPath() const;
    QString shotsFolder() const;

    // The QML problems seen since load() (or the last takeProblems()).
    QStringList problems() const;
    QStringList takeProblems();
    // Whether a message counts as a QML problem.
    static bool isQmlProblem(QtMsgType type, const char *category, const QString &message);

    // A drawn picture: more than a handful of colours, and no one colour
    // covering nearly all of it.
    static bool looksDrawn(const QImage &image);

    // Interactive items without an objectName under `root`: mouse areas and
    // items with a tap handler, buttons, text inputs and edits, and controls
    // that take focus by Tab (flickables aside). One line each, naming the
    // type, its text if it has one, and the nearest named ancestor.
    static QStringList unnamedInteractiveItems(QQuickItem *root);

private:
    void armFileDialog(const QString &path, bool accept);

    QString m_scenario;
    QTemporaryDir m_dir;
    std::unique_ptr<QTemporaryDir> m_ownShots;
    QString m_shots;
    QString m_lastShot;
    int m_step = 0;
    std::unique_ptr<FakePrivilegedService> m_service;
    std::unique_ptr<SecureQSettings> m_settings;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    std::unique_ptr<CoreController> m_root;
    QPointer<QQuickWindow> m_window;
    // Held so that the engine keeps what they compiled; gone before it.
    std::vector<std::unique_ptr<QQmlComponent>> m_compiled;
};

// A test main whose application object is the program's own, so the program's
// QML types are registered as in the program.
#define CORVANE_SCENARIO_MAIN(TestObject)                                                          \
    int main(int argc, char *argv[])                                                               \
    {                                                                                              \
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))                                        \
            qputenv("QT_QPA_PLATFORM", "offscreen");                                               \
        ScenarioRunner::prepareProcess();                                                          \
        CorvaneApplication application(argc, argv);                                                \
        ScenarioRunner::prepareProcess();                                                          \
        TestObject test;                                                                           \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        return QTest::qExec(&test, argc, argv);                                                    \
    }
