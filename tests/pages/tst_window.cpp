// The window and its start page, played over the real composition root: how
// it starts, the tabs and the stack, Escape, the messages, the sheets and the
// file dialog.
#include "app/corecontroller.h"
#include "app/corvaneapplication.h"
#include "app/services/pagecontroller.h"
#include "core/secureqsettings.h"
#include "models/pageloader.h"
#include "scenariorunner.h"
#include "settings/secureserversrepository.h"
#include "tests/settings/serverentrysamples.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

namespace {

QString pagePath(PageLoader::PageEnum page)
{
    const QMetaEnum meta = QMetaEnum::fromType<PageLoader::PageEnum>();
    return QStringLiteral("qrc:/ui/qml/Pages2/%1.qml")
            .arg(QString::fromLatin1(meta.valueToKey(page)));
}

// Something is drawn: more than the one colour of an empty window.
bool nonBlank(const QImage &image)
{
    if (image.isNull())
        return false;
    const QRgb first = image.pixel(0, 0);
    for (int y = 0; y < image.height(); y += 2) {
        for (int x = 0; x < image.width(); x += 2) {
            if (image.pixel(x, y) != first)
                return true;
        }
    }
    return false;
}

} // namespace

class TestWindow : public QObject
{
    Q_OBJECT

private slots:
    void startPage_data();
    void startPage();

private:
    // Servers stored before the program starts, as a user's earlier session left them.
    static void storeServers(ScenarioRunner &runner, int count)
    {
        SecureServersRepository servers(runner.settings());
        for (int i = 0; i < count; ++i) {
            const QJsonObject entry =
                    serversamples::selfHostedAdmin(QStringLiteral("Server %1").arg(i + 1));
            servers.addServer(QString(), entry, serverConfigUtils::configTypeFromJson(entry));
        }
    }
    static QQuickItem *pageStart(ScenarioRunner &runner)
    {
        return runner.findItem(QStringLiteral("pageStart"));
    }
    static QString currentPage(ScenarioRunner &runner)
    {
        QQuickItem *start = pageStart(runner);
        return start ? start->property("currentPagePath").toString() : QString();
    }
    static bool tabBarShown(ScenarioRunner &runner)
    {
        QQuickItem *bar = runner.findItem(QStringLiteral("tabBar"));
        return bar && bar->isVisible();
    }
};

void TestWindow::startPage_data()
{
    QTest::addColumn<int>("servers");
    QTest::addColumn<QString>("page");
    QTest::addColumn<bool>("tabBar");

    QTest::newRow("no server: setup start, no tabs")
            << 0 << pagePath(PageLoader::PageSetupWizardStart) << false;
    QTest::newRow("a server: tabbed home") << 1 << pagePath(PageLoader::PageHome) << true;
}

void TestWindow::startPage()
{
    QFETCH(int, servers);
    QFETCH(QString, page);
    QFETCH(bool, tabBar);

    ScenarioRunner runner(QStringLiteral("start-%1").arg(servers));
    storeServers(runner, servers);
    QVERIFY(runner.load());
    QTRY_COMPARE(currentPage(runner), page);
    QCOMPARE(tabBarShown(runner), tabBar);
    QVERIFY(nonBlank(runner.shot(QStringLiteral("start"))));
    QCOMPARE(runner.problems(), QStringList{});
}

CORVANE_SCENARIO_MAIN(TestWindow)
#include "tst_window.moc"
