// The scenario runner itself: which messages fail a run, the file dialog
// answered for real, items found, clicked and typed into, screenshots saved
// and told from blank ones, and the list of interactive items without names.
#include "app/corvaneapplication.h"
#include "scenariorunner.h"

#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QPainter>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Tests ScenarioRunner from the outside, mostly on a small scene loaded from the resources. A
// typical test builds a runner, loads the scene, drives it by clicks, keys or window properties,
// waits for the effect and then checks that problems() is still empty. The message filter and the
// check for blank pictures are also tested alone, with tables of inputs. The last test calls
// load() without a scene and expects the main window. Each runner is local to its test, so a
// logged problem is not carried into the next one.
const QUrl runnerScene(QStringLiteral("qrc:/scenes/runnerscene.qml"));

// A new QImage has undefined pixels until fill() sets them. At 120 by 80 it has 9600 pixels, the
// figure behind the cases in looksDrawn_data().
QImage filled(const QColor &color)
{
    QImage image(120, 80, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

// Carries the name of Qt's own scene graph category, so that a test can log a warning that looks
// as if Qt had sent it.
Q_LOGGING_CATEGORY(sceneGraphCategory, "qt.scenegraph.general")

} // namespace

// QtTest runs the private slots in the order declared and calls a slot ending in _data first, to
// fill the table for the slot of the same name.
class TestScenarioRunner : public QObject
{
    Q_OBJECT

private slots:
    void problemMessages_data();
    void problemMessages();
    void plantedProblemFailsARun_data();
    void plantedProblemFailsARun();
    void offscreenGlLineDoesNot();
    void fileDialogAnswer_data();
    void fileDialogAnswer();
    void findClickAndType();
    void screenshots();
    void looksDrawn_data();
    void looksDrawn();
    void unnamedInteractiveItems();
    void realMainWindow();
};

// Each row gives a message's level, category and text, and whether it counts as a QML problem. Any
// one of these can decide, so the rows vary them separately.
void TestScenarioRunner::problemMessages_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("category");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("problem");

    // The text names no file and no error type, so the level together with the category has to be
    // enough.
    QTest::newRow("qml warning") << int(QtWarningMsg) << "qml"
                                 << "Binding loop detected" << true;
    QTest::newRow("js warning") << int(QtWarningMsg) << "js"
                                << "planted" << true;
    QTest::newRow("qml critical") << int(QtCriticalMsg) << "qml"
                                  << "boom" << true;
    // Here the category says nothing, and the QML file named in the text has to decide.
    QTest::newRow("names a qrc file")
            << int(QtWarningMsg) << "default"
            << "qrc:/ui/qml/Pages2/PageHome.qml:12:5: Unable to assign [undefined] to QString"
            << true;
    // A debug message would pass by its level; the error type in the text must win over both level
    // and category.
    QTest::newRow("reference error at any level") << int(QtDebugMsg) << "default"
                                                  << "ReferenceError: x is not defined" << true;
    QTest::newRow("type error") << int(QtInfoMsg) << "qt.core"
                                << "TypeError: Cannot read property 'a' of null" << true;
    // console.log() arrives at debug level in the qml category, so the category alone must not
    // count as a problem.
    QTest::newRow("qml console log") << int(QtDebugMsg) << "qml"
                                     << "hello" << false;
    QTest::newRow("offscreen GL line")
            << int(QtWarningMsg) << "default"
            << "Failed to acquire GL context to resolve capabilities, using defaults." << false;
    QTest::newRow("scene graph warning") << int(QtWarningMsg) << "qt.scenegraph.general"
                                         << "QRhiGles2: Failed to create context" << false;
    QTest::newRow("our own logger") << int(QtWarningMsg) << "default"
                                    << "LinkOpener: Refused to open an address" << false;
}

void TestScenarioRunner::problemMessages()
{
    QFETCH(int, type);
    QFETCH(QString, category);
    QFETCH(QString, message);
    QFETCH(bool, problem);
    // constData() points into this array, so it is kept in a variable for as long as the call uses
    // it.
    const QByteArray name = category.toLatin1();
    QCOMPARE(ScenarioRunner::isQmlProblem(QtMsgType(type), name.constData(), message), problem);
}

// The number is written to the scene's plant property, and the text has to appear in the message
// that follows.
void TestScenarioRunner::plantedProblemFailsARun_data()
{
    QTest::addColumn<int>("plant");
    QTest::addColumn<QString>("expected");
    QTest::newRow("reference error") << 1 << "ReferenceError";
    QTest::newRow("type error") << 2 << "TypeError";
    QTest::newRow("console warning") << 3 << "planted warning";
}

void TestScenarioRunner::plantedProblemFailsARun()
{
    QFETCH(int, plant);
    QFETCH(QString, expected);
    ScenarioRunner runner(QTest::currentDataTag());
    QVERIFY(runner.load(runnerScene));
    // An empty list before planting shows that what is found afterwards comes from the planted
    // fault and not from loading the scene.
    QCOMPARE(runner.problems(), QStringList{});

    runner.window()->setProperty("plant", plant);
    // The scene may react only when events are processed, so this keeps the event loop running
    // until a problem arrives or the time is up.
    QTRY_VERIFY(!runner.problems().isEmpty());
    // takeProblems() hands the messages over and empties the list, which the last check of this
    // test relies on.
    const QStringList problems = runner.takeProblems();
    QVERIFY2(problems.join('\n').contains(expected), qPrintable(problems.join('\n')));
    QCOMPARE(runner.problems(), QStringList{});
}

void TestScenarioRunner::offscreenGlLineDoesNot()
{
    ScenarioRunner runner(QStringLiteral("gl-line"));
    QVERIFY(runner.load(runnerScene));
    // The same complaint is sent twice, once in the default category and once in the scene
    // graph's, since either the text or the category could trip the filter.
    qWarning("Failed to acquire GL context to resolve capabilities, using defaults.");
    qCWarning(sceneGraphCategory, "Failed to acquire GL context to resolve capabilities");
    // The count button is clicked after the lines: anything they planted would
    // be in by then.
    QVERIFY(runner.click(QStringLiteral("countButton")));
    QTRY_COMPARE(runner.window()->property("clicks").toInt(), 1);
    QCOMPARE(runner.problems(), QStringList{});
}

// The answer goes through the real dialog, its closing signal and the
// controller's wait: what the page gets is what getFileName returned.
void TestScenarioRunner::fileDialogAnswer_data()
{
    QTest::addColumn<bool>("saveMode");
    QTest::addColumn<bool>("accept");
    // The page proposes a file name of its own, as most save dialogs do.
    QTest::addColumn<bool>("proposed");
    QTest::newRow("save, accepted") << true << true << false;
    QTest::newRow("save, accepted over a proposed name") << true << true << true;
    QTest::newRow("save, cancelled") << true << false << true;
    QTest::newRow("open, accepted") << false << true << false;
    QTest::newRow("open, accepted over a proposed name") << false << true << true;
    QTest::newRow("open, cancelled") << false << false << false;
}

// The answer is given to the runner before the click, because the click makes the page open the
// dialog and wait for its result. The page's chosenFile property then shows what came back.
void TestScenarioRunner::fileDialogAnswer()
{
    QFETCH(bool, saveMode);
    QFETCH(bool, accept);
    QFETCH(bool, proposed);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("chosen.txt"));
    // The open dialog wants a file that is there.
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();

    ScenarioRunner runner(QTest::currentDataTag());
    QVERIFY(runner.load(runnerScene));
    runner.window()->setProperty("saveMode", saveMode);
    if (proposed) {
        // The proposed file exists as well and differs from chosen.txt, so a dialog that returned
        // its proposal instead of the answer would fail the comparison.
        const QString other = dir.filePath(QStringLiteral("proposed.txt"));
        QFile otherFile(other);
        QVERIFY(otherFile.open(QIODevice::WriteOnly));
        runner.window()->setProperty("proposedFile", other);
    }
    if (accept)
        runner.answerFileDialog(path);
    else
        runner.cancelFileDialog();
    QVERIFY(runner.click(QStringLiteral("chooseFileButton")));
    // A cancelled dialog gives the page an empty string, even in the row where a name was
    // proposed.
    QTRY_COMPARE(runner.window()->property("chosenFile").toString(), accept ? path : QString());
    // The dialog is looked up after use, to show that the real one was opened in the wanted mode
    // and has closed again.
    QObject *dialog = runner.findObject(QStringLiteral("mainFileDialog"));
    QVERIFY(dialog);
    QCOMPARE(dialog->property("isSaveMode").toBool(), saveMode);
    // Closing can take longer than delivering the answer, so the dialog is given time to
    // disappear.
    QTRY_VERIFY(!dialog->property("visible").toBool());
    QCOMPARE(runner.problems(), QStringList{});
}

void TestScenarioRunner::findClickAndType()
{
    ScenarioRunner runner(QStringLiteral("find-click-type"));
    QVERIFY(runner.load(runnerScene));

    QQuickItem *field = runner.findItem(QStringLiteral("nameField"));
    QVERIFY(field);
    QVERIFY(runner.typeText(QStringLiteral("nameField"), QStringLiteral("Home server")));
    // Compared without waiting: the text has to be in the field by the time typeText() returns.
    QCOMPARE(field->property("text").toString(), QStringLiteral("Home server"));
    QVERIFY(field->hasActiveFocus());
    // No item is named here, so the key goes where the focus is. That is why the focus is checked
    // first; one backspace turns "Home server" into "Home serve".
    runner.pressKey(Qt::Key_Backspace);
    QCOMPARE(field->property("text").toString(), QStringLiteral("Home serve"));

    QVERIFY(runner.click(QStringLiteral("countButton")));
    QVERIFY(runner.click(QStringLiteral("countButton")));
    QCOMPARE(runner.window()->property("clicks").toInt(), 2);
    // The title is bound to the count: two clicks give "Scenario 2".
    QCOMPARE(runner.findItem(QStringLiteral("title"))->property("text").toString(),
             QStringLiteral("Scenario 2"));
    QVERIFY(ScenarioRunner::looksDrawn(runner.shot(QStringLiteral("typed and counted"))));

    // An unknown name gives a null item, and a click on an unknown or hidden item returns false.
    // None of these attempts may show up among the problems checked below.
    QVERIFY(!runner.findItem(QStringLiteral("noSuchItem"), 50));
    QVERIFY(!runner.click(QStringLiteral("noSuchItem")));
    QVERIFY(!runner.click(QStringLiteral("hiddenButton")));
    QCOMPARE(runner.problems(), QStringList{});
}

void TestScenarioRunner::screenshots()
{
    QTemporaryDir shots;
    QVERIFY(shots.isValid());
    // The variable is set only around the constructor, so the runner has to take the folder from
    // it there. Unsetting it at once keeps it from later runners.
    qputenv("CORVANE_SCENARIO_SHOTS", QFile::encodeName(shots.filePath("ci")));
    ScenarioRunner runner(QStringLiteral("shots: first/run"));
    qunsetenv("CORVANE_SCENARIO_SHOTS");
    QCOMPARE(runner.shotsFolder(), shots.filePath("ci"));
    QVERIFY(runner.load(runnerScene));

    const QImage first = runner.shot(QStringLiteral("start"));
    QVERIFY(runner.typeText(QStringLiteral("nameField"), QStringLiteral("typed")));
    const QImage second = runner.shot(QStringLiteral("after typing ../x"));
    QVERIFY(ScenarioRunner::looksDrawn(first));
    QVERIFY(ScenarioRunner::looksDrawn(second));
    // The text typed in between must be visible in the picture, so two equal shots would mean the
    // second is stale.
    QVERIFY(first != second);

    // Step names cannot leave the folder.
    const QStringList files = QDir(runner.shotsFolder()).entryList({ "*.png" }, QDir::Files);
    // The run name and the step name are made fit for a file name, with a two-digit step number
    // between them. "shots: first/run" becomes shots_first_run, and "after typing ../x" becomes
    // after_typing_x, each run of other characters turning into one underscore.
    QCOMPARE(files,
             (QStringList{ "shots_first_run-01-start.png",
                           "shots_first_run-02-after_typing_x.png" }));
    QCOMPARE(runner.lastShotPath(),
             QDir(runner.shotsFolder()).filePath("shots_first_run-02-after_typing_x.png"));
    // Loading the file again shows that it is a readable picture; only its size is compared, not
    // its pixels.
    QImage saved(runner.lastShotPath());
    QCOMPARE(saved.size(), second.size());
}

void TestScenarioRunner::looksDrawn_data()
{
    QTest::addColumn<QImage>("image");
    QTest::addColumn<bool>("drawn");

    QTest::newRow("null") << QImage() << false;
    QTest::newRow("one colour") << filled(Qt::white) << false;
    QImage halves = filled(Qt::white);
    // The unnamed painter is gone at the end of this statement, so the image is finished before it
    // is stored. Half the picture turns black, and two even colours still do not count as drawn.
    QPainter(&halves).fillRect(0, 0, 60, 80, Qt::black);
    QTest::newRow("two flat areas") << halves << false;
    // A page that failed to draw but for a speck of text.
    QImage speck = filled(Qt::white);
    // Twenty different colours, but on only 20 of 9600 pixels, about 0.2 percent. The number of
    // colours alone must not be enough.
    for (int i = 0; i < 20; ++i)
        speck.setPixel(i, 0, qRgb(i * 10, i * 5, 0));
    QTest::newRow("a speck on a flat page") << speck << false;
    QImage drawn = filled(Qt::white);
    {
        // The inner block ends the painter before the row copies the image. The gradient covers
        // the upper half with many colours, and the text adds detail below it.
        QPainter painter(&drawn);
        QLinearGradient gradient(0, 0, 120, 0);
        gradient.setColorAt(0, Qt::darkBlue);
        gradient.setColorAt(1, Qt::yellow);
        painter.fillRect(0, 0, 120, 40, gradient);
        painter.drawText(10, 70, QStringLiteral("Connect"));
    }
    QTest::newRow("drawn") << drawn << true;
}

void TestScenarioRunner::looksDrawn()
{
    QFETCH(QImage, image);
    QFETCH(bool, drawn);
    QCOMPARE(ScenarioRunner::looksDrawn(image), drawn);
}

void TestScenarioRunner::unnamedInteractiveItems()
{
    ScenarioRunner runner(QStringLiteral("unnamed"));
    QVERIFY(runner.load(runnerScene));
    QQuickItem *corner = runner.findItem(QStringLiteral("unnamedCorner"));
    QVERIFY(corner);
    // The search starts at the corner item, so unnamed items elsewhere in the scene do not disturb
    // the count.
    const QStringList unnamed = ScenarioRunner::unnamedInteractiveItems(corner);
    // The size is checked first because at() needs a valid index, and the checks below read
    // entries 0 to 2.
    QCOMPARE(unnamed.size(), 3);
    // An entry gives the item's type, its text and the named item it sits under, enough to find an
    // item that has no name of its own.
    QVERIFY2(unnamed.at(0).contains("Button") && unnamed.at(0).contains("\"Orphan\"") &&
                     unnamed.at(0).contains("under \"unnamedCorner\""),
             qPrintable(unnamed.join('\n')));
    QVERIFY2(unnamed.at(1).contains("MouseArea"), qPrintable(unnamed.join('\n')));
    QVERIFY2(unnamed.at(2).contains("Rectangle"), qPrintable(unnamed.join('\n')));

    QQuickItem *named = runner.findItem(QStringLiteral("countButton"));
    QCOMPARE(ScenarioRunner::unnamedInteractiveItems(named), QStringList{});
    // A null item gives an empty list, so a failed lookup may be passed straight in.
    QCOMPARE(ScenarioRunner::unnamedInteractiveItems(nullptr), QStringList{});
}

// The program's own window over the real composition root.
void TestScenarioRunner::realMainWindow()
{
    ScenarioRunner runner(QStringLiteral("main-window"));
    // Without an argument the runner loads the program's main window instead of a scene.
    QVERIFY(runner.load());
    QCOMPARE(runner.window()->objectName(), QStringLiteral("mainWindow"));
    QVERIFY(!runner.shot(QStringLiteral("start")).isNull());
    QVERIFY(QFile::exists(runner.lastShotPath()));
    QCOMPARE(runner.problems(), QStringList{});
}

CORVANE_SCENARIO_MAIN(TestScenarioRunner)
#include "tst_scenariorunner.moc"
