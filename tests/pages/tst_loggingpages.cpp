// The logging page and the log viewer over the real composition root, with
// the two logs as files of the test's private home: sizes, the recording
// switch, saving both logs as a zip, clearing them, and the viewer following
// the client log while the test appends to it.
#include "app/corecontroller.h"
#include "app/corvaneapplication.h"
#include "app/services/pagecontroller.h"
#include "core/logger.h"
#include "models/pageloader.h"
#include "scenariorunner.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickItem>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

constexpr int kWaitMs = 20000;

QString pagePath(PageLoader::PageEnum page)
{
    const QMetaEnum meta = QMetaEnum::fromType<PageLoader::PageEnum>();
    return QStringLiteral("qrc:/ui/qml/Pages2/%1.qml")
            .arg(QString::fromLatin1(meta.valueToKey(page)));
}

bool writeFile(const QString &path, const QByteArray &data, QIODevice::OpenMode mode)
{
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    QFile file(path);
    return file.open(QIODevice::WriteOnly | mode) && file.write(data) == data.size();
}

QByteArray fileContent(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray unzipEntry(const QString &archive, const QString &entry)
{
    QProcess unzip;
    unzip.start(QStringLiteral("unzip"), { QStringLiteral("-p"), archive, entry });
    if (!unzip.waitForFinished(60000) || unzip.exitCode() != 0)
        return QByteArrayLiteral("<unzip failed>");
    return unzip.readAllStandardOutput();
}

// The page on top of the stack once the stack has finished moving, so clicks
// and screenshots meet the page where it will stay.
QString currentPage(ScenarioRunner &runner)
{
    QQuickItem *start = runner.findItem(QStringLiteral("pageStart"));
    if (!start)
        return QString();
    auto *stack = start->property("pageStack").value<QQuickItem *>();
    if (!stack || stack->property("busy").toBool())
        return QStringLiteral("<moving>");
    return start->property("currentPagePath").toString();
}

void goTo(ScenarioRunner &runner, PageLoader::PageEnum page)
{
    emit runner.root()->pageController()->goToPage(page, false);
}

QObject *context(ScenarioRunner &runner, const char *name)
{
    return runner.engine()->rootContext()->contextProperty(QLatin1String(name)).value<QObject *>();
}

// The notifications the window was asked to show, as texts.
QStringList texts(const QSignalSpy &spy)
{
    QStringList out;
    for (const QList<QVariant> &arguments : spy)
        out << arguments.at(0).toString();
    return out;
}

} // namespace

class TestLoggingPages : public QObject
{
    Q_OBJECT

public slots:
    // Stands in for the file manager that a successful save opens.
    void openUrl(const QUrl &) { }

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void loggingPage();
    void viewerFollowsTheClientLog();
    void viewerKeepsToTheBottom();
    void viewerOfAnEmptyLog();

private:
    QTemporaryDir m_dir;
};

void TestLoggingPages::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "openUrl");
    Logger::setSystemLogDirForTests(m_dir.filePath(QStringLiteral("system-log")));
}

void TestLoggingPages::cleanupTestCase()
{
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    Logger::setSystemLogDirForTests({});
}

void TestLoggingPages::init()
{
    QStandardPaths::setTestModeEnabled(true);
    QFile::remove(Logger::userLogsFilePath());
    QFile::remove(Logger::serviceLogsFilePath());
}

void TestLoggingPages::loggingPage()
{
    QVERIFY(writeFile(Logger::userLogsFilePath(), QByteArray(1536, 'a') + '\n',
                      QIODevice::Truncate));
    QVERIFY(writeFile(Logger::serviceLogsFilePath(), "tunnel up\n", QIODevice::Truncate));

    ScenarioRunner runner(QStringLiteral("logging"));
    QVERIFY(runner.load());
    QSignalSpy notes(runner.root()->pageController(), &PageController::showNotificationMessage);
    QSignalSpy busy(runner.root()->pageController(), &PageController::showBusyIndicator);
    goTo(runner, PageLoader::PageSettingsLogging);
    QTRY_COMPARE(currentPage(runner), pagePath(PageLoader::PageSettingsLogging));

    // The two logs with their sizes, and the switch with the 14-day notice.
    QQuickItem *appRow = runner.findItem(QStringLiteral("appLogRow"));
    QQuickItem *tunnelRow = runner.findItem(QStringLiteral("tunnelLogRow"));
    QVERIFY(appRow && tunnelRow);
    QCOMPARE(appRow->property("subtitle").toString(), QStringLiteral("App events · 2 KB"));
    QCOMPARE(tunnelRow->property("subtitle").toString(),
             QStringLiteral("Connection events · 10 B"));
    QQuickItem *switchRow = runner.findItem(QStringLiteral("loggingSwitchRow"));
    QVERIFY(switchRow);
    QCOMPARE(switchRow->property("descriptionText").toString(),
             QStringLiteral("Recording turns off after 14 days and logs are deleted"));
    QObject *settings = context(runner, "SettingsController");
    QCOMPARE(switchRow->property("checked").toBool(),
             settings->property("isLoggingEnabled").toBool());
    QVERIFY(!settings->property("isLoggingEnabled").toBool());
    QVERIFY(runner.click(QStringLiteral("loggingSwitchRowSwitch")));
    QTRY_VERIFY(settings->property("isLoggingEnabled").toBool());
    QVERIFY(switchRow->property("checked").toBool());
    QVERIFY(runner.click(QStringLiteral("loggingSwitchRowSwitch")));
    QTRY_VERIFY(!settings->property("isLoggingEnabled").toBool());
    QCOMPARE(runner.unnamedInteractiveItems(
                     runner.findItem(pagePath(PageLoader::PageSettingsLogging))),
             QStringList{});
    runner.shot(QStringLiteral("logging"));

    // Save all logs: a private zip with both logs, then the message.
    // (Switching recording on and off had its own messages.)
    notes.clear();
    busy.clear();
    // The dialog starts in open mode, where a chosen file must exist.
    const QString archive = m_dir.filePath(QStringLiteral("saved.zip"));
    QVERIFY(writeFile(archive, {}, QIODevice::Truncate));
    runner.answerFileDialog(archive);
    QVERIFY(runner.click(QStringLiteral("saveAllLogsRow")));
    QTRY_COMPARE_WITH_TIMEOUT(texts(notes), QStringList{ QStringLiteral("Logs file saved") },
                              kWaitMs);
    QCOMPARE(QFile::permissions(archive),
             QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser |
                     QFileDevice::WriteUser);
    QCOMPARE(unzipEntry(archive, QStringLiteral("app.log")),
             fileContent(Logger::userLogsFilePath()));
    QCOMPARE(unzipEntry(archive, QStringLiteral("tunnel.log")), QByteArray("tunnel up\n"));
    // The export showed the busy indicator and took it away again.
    QVERIFY(busy.count() >= 2);
    QCOMPARE(busy.first().at(0).toBool(), true);
    QCOMPARE(busy.last().at(0).toBool(), false);

    // A save that fails says so; a cancelled dialog says nothing.
    runner.answerFileDialog(m_dir.filePath(QStringLiteral("no-such-folder/saved.zip")));
    QVERIFY(runner.click(QStringLiteral("saveAllLogsRow")));
    QTRY_COMPARE_WITH_TIMEOUT(notes.count(), 2, kWaitMs);
    QCOMPARE(notes.last().at(0).toString(), QStringLiteral("Failed to save logs. Try again later"));
    QObject *logs = context(runner, "LogsController");
    QSignalSpy exports(logs, SIGNAL(exportFinished(bool, bool)));
    runner.cancelFileDialog();
    QVERIFY(runner.click(QStringLiteral("saveAllLogsRow")));
    QTRY_VERIFY(!runner.findObject(QStringLiteral("mainFileDialog"))->property("visible").toBool());
    QCOMPARE(exports.count(), 0);
    QCOMPARE(notes.count(), 2);

    // An export started elsewhere does not speak on this page.
    QMetaObject::invokeMethod(logs, "exportStream", Q_ARG(QString, QStringLiteral("app")),
                              Q_ARG(QString, m_dir.filePath(QStringLiteral("elsewhere.log"))));
    QVERIFY(exports.wait(kWaitMs));
    QCOMPARE(notes.count(), 2);

    // Clearing asks first; the client log starts anew and its size follows.
    QVERIFY(runner.click(QStringLiteral("clearAllLogsRow")));
    QObject *question = runner.findObject(QStringLiteral("questionDrawer"));
    QVERIFY(question);
    QTRY_VERIFY(question->property("opened").toBool());
    QVERIFY(runner.click(QStringLiteral("questionYesButton")));
    QTRY_COMPARE(notes.count(), 3);
    QCOMPARE(notes.last().at(0).toString(), QStringLiteral("Logs have been cleaned up"));
    QVERIFY(!fileContent(Logger::userLogsFilePath()).contains(QByteArray(1536, 'a')));
    QCOMPARE(appRow->property("subtitle").toString(),
             QStringLiteral("App events · %1 B").arg(QFileInfo(Logger::userLogsFilePath()).size()));

    QCOMPARE(runner.problems(), QStringList{});
}

void TestLoggingPages::viewerFollowsTheClientLog()
{
    const QByteArray start = "first line\nsecond line\n";
    QVERIFY(writeFile(Logger::userLogsFilePath(), start, QIODevice::Truncate));

    ScenarioRunner runner(QStringLiteral("log-viewer"));
    QVERIFY(runner.load());
    QSignalSpy notes(runner.root()->pageController(), &PageController::showNotificationMessage);
    goTo(runner, PageLoader::PageSettingsLogging);
    QTRY_COMPARE(currentPage(runner), pagePath(PageLoader::PageSettingsLogging));
    QVERIFY(runner.click(QStringLiteral("appLogRow")));
    QTRY_COMPARE(currentPage(runner), pagePath(PageLoader::PageSettingsLogViewer));

    QQuickItem *text = runner.findItem(QStringLiteral("logViewerText"));
    QVERIFY(text);
    QTRY_COMPARE_WITH_TIMEOUT(text->property("text").toString(), QString::fromUtf8(start), kWaitMs);
    // Read-only plain text in a 12-pixel monospace font, in a rounded card.
    QVERIFY(text->property("readOnly").toBool());
    QVERIFY(text->property("selectByMouse").toBool());
    const QFont font = text->property("font").value<QFont>();
    QCOMPARE(font.family(), QStringLiteral("monospace"));
    QCOMPARE(font.pixelSize(), 12);
    QQuickItem *card = runner.findItem(QStringLiteral("logViewerCard"));
    QVERIFY(card && card->isVisible());
    QCOMPARE(card->property("radius").toReal(), 16.0);
    QVERIFY(!runner.findItem(QStringLiteral("logViewerEmpty"))->isVisible());
    QCOMPARE(
            runner.findItem(QStringLiteral("logViewerNavigationBar"))->property("title").toString(),
            QStringLiteral("Application"));
    QVERIFY(ScenarioRunner::looksDrawn(runner.shot(QStringLiteral("viewer"))));

    // The live tail: whole lines only, added at the end.
    QVERIFY(writeFile(Logger::userLogsFilePath(), "third li", QIODevice::Append));
    QVERIFY(writeFile(Logger::userLogsFilePath(), "ne\n", QIODevice::Append));
    QTRY_COMPARE_WITH_TIMEOUT(text->property("text").toString(),
                              QString::fromUtf8(start + "third line\n"), kWaitMs);

    // Copy puts what is shown on the clipboard.
    QVERIFY(runner.click(QStringLiteral("logViewerMenuButton")));
    QTRY_VERIFY(runner.findItem(QStringLiteral("logViewerCopy"))->isVisible());
    QVERIFY(runner.click(QStringLiteral("logViewerCopy")));
    QTRY_COMPARE(texts(notes), QStringList{ QStringLiteral("Copied") });
    QCOMPARE(QGuiApplication::clipboard()->text(), QString::fromUtf8(start + "third line\n"));

    // Export of the whole client log.
    // The dialog starts in open mode, where a chosen file must exist.
    const QString saved = m_dir.filePath(QStringLiteral("viewer-app.log"));
    QVERIFY(writeFile(saved, {}, QIODevice::Truncate));
    runner.answerFileDialog(saved);
    QVERIFY(runner.click(QStringLiteral("logViewerExportButton")));
    QTRY_COMPARE_WITH_TIMEOUT(notes.count(), 2, kWaitMs);
    QCOMPARE(notes.last().at(0).toString(), QStringLiteral("Logs file saved"));
    QCOMPARE(fileContent(saved), fileContent(Logger::userLogsFilePath()));

    // Clearing the log while it is followed loads it again.
    QVERIFY(writeFile(Logger::userLogsFilePath(), "after clearing\n", QIODevice::Truncate));
    QTRY_COMPARE_WITH_TIMEOUT(text->property("text").toString(), QStringLiteral("after clearing\n"),
                              kWaitMs);

    QCOMPARE(runner.unnamedInteractiveItems(
                     runner.findItem(pagePath(PageLoader::PageSettingsLogViewer))),
             QStringList{});
    // The tail runs while the viewer is open: a window hidden and shown
    // again restarts it with a reload. Back on the logging page it has stopped.
    QObject *logs = context(runner, "LogsController");
    QSignalSpy reloads(logs, SIGNAL(reloadRequired()));
    const auto hideAndShow = [logs] {
        for (Qt::ApplicationState state : { Qt::ApplicationHidden, Qt::ApplicationActive })
            QMetaObject::invokeMethod(logs, "onApplicationStateChanged",
                                      Q_ARG(Qt::ApplicationState, state));
    };
    hideAndShow();
    QCOMPARE(reloads.count(), 1);
    QTRY_COMPARE_WITH_TIMEOUT(text->property("text").toString(), QStringLiteral("after clearing\n"),
                              kWaitMs);
    QVERIFY(runner.click(QStringLiteral("logViewerNavigationBarBackButton")));
    QTRY_COMPARE(currentPage(runner), pagePath(PageLoader::PageSettingsLogging));
    hideAndShow();
    QCOMPARE(reloads.count(), 1);
    QCOMPARE(runner.problems(), QStringList{});
}

// New lines keep a view that showed the end at the end; a view scrolled up
// stays where the user put it.
void TestLoggingPages::viewerKeepsToTheBottom()
{
    QByteArray start;
    for (int i = 0; i < 200; ++i)
        start += "line " + QByteArray::number(i) + '\n';
    QVERIFY(writeFile(Logger::userLogsFilePath(), start, QIODevice::Truncate));
    ScenarioRunner runner(QStringLiteral("log-viewer-bottom"));
    QVERIFY(runner.load());
    QObject *logs = context(runner, "LogsController");
    logs->setProperty("viewerStream", QStringLiteral("app"));
    goTo(runner, PageLoader::PageSettingsLogViewer);
    QTRY_COMPARE(currentPage(runner), pagePath(PageLoader::PageSettingsLogViewer));
    QQuickItem *text = runner.findItem(QStringLiteral("logViewerText"));
    QQuickItem *view = runner.findItem(QStringLiteral("logViewerFlickable"));
    QVERIFY(text && view);
    const auto bottom = [view] {
        return view->property("contentHeight").toReal() - view->height();
    };
    QTRY_COMPARE_WITH_TIMEOUT(text->property("text").toString(), QString::fromUtf8(start), kWaitMs);
    QVERIFY(bottom() > 0);
    QTRY_COMPARE(view->property("contentY").toReal(), bottom());

    QVERIFY(writeFile(Logger::userLogsFilePath(), "one more\nand another\n", QIODevice::Append));
    QTRY_VERIFY_WITH_TIMEOUT(text->property("text").toString().endsWith("and another\n"), kWaitMs);
    QTRY_COMPARE(view->property("contentY").toReal(), bottom());

    view->setProperty("contentY", 0);
    QVERIFY(writeFile(Logger::userLogsFilePath(), "while reading\n", QIODevice::Append));
    QTRY_VERIFY_WITH_TIMEOUT(text->property("text").toString().endsWith("while reading\n"),
                             kWaitMs);
    QCoreApplication::processEvents();
    QCOMPARE(view->property("contentY").toReal(), 0.0);
    QCOMPARE(runner.problems(), QStringList{});
}

void TestLoggingPages::viewerOfAnEmptyLog()
{
    QVERIFY(writeFile(Logger::userLogsFilePath(), "client\n", QIODevice::Truncate));
    ScenarioRunner runner(QStringLiteral("log-viewer-empty"));
    QVERIFY(runner.load());
    goTo(runner, PageLoader::PageSettingsLogging);
    QTRY_COMPARE(currentPage(runner), pagePath(PageLoader::PageSettingsLogging));
    QVERIFY(runner.click(QStringLiteral("tunnelLogRow")));
    QTRY_COMPARE(currentPage(runner), pagePath(PageLoader::PageSettingsLogViewer));

    QQuickItem *empty = runner.findItem(QStringLiteral("logViewerEmpty"));
    QVERIFY(empty);
    QTRY_VERIFY_WITH_TIMEOUT(empty->isVisible(), kWaitMs);
    QCOMPARE(empty->property("text").toString(), QStringLiteral("No logs yet"));
    QVERIFY(!runner.findItem(QStringLiteral("logViewerCard"))->isVisible());
    QVERIFY(!runner.findItem(QStringLiteral("logViewerExportButton"))->isEnabled());
    QCOMPARE(
            runner.findItem(QStringLiteral("logViewerNavigationBar"))->property("title").toString(),
            QStringLiteral("Tunnel"));
    // Nearly all one colour, as an empty page is: only that it was drawn.
    QVERIFY(!runner.shot(QStringLiteral("no-logs-yet")).isNull());
    QCOMPARE(runner.problems(), QStringList{});
}

CORVANE_SCENARIO_MAIN(TestLoggingPages)
#include "tst_loggingpages.moc"
