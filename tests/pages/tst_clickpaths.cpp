// Every page a user can open, reached from a tab by clicks as a user would
// reach it, over the store of every kind of server (the administered one on
// the loopback SSH test server, root only). On each page of the way, Tab
// walks the controls in the order they are shown (down, and right along a
// row), and Escape walks back page by page to the tab. The pages that the
// program opens on an event are reached by their events.
#include "clickpathsupport.h"

#include "app/corvaneapplication.h"
#include "app/ui/settingsuicontroller.h"
#include "app/ui/updateuicontroller.h"
#include "core/secureqsettings.h"
#include "tests/ui/installuitestsupport.h"

#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

using namespace apipages;
using namespace pagesweep;

class TestClickPaths : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everyPageFromItsTab();
    void pagesThatCloseThemselves();
    void setupStartWithoutServer();
    void developerMenuAfterTwelveClicksOnTheVersion();
    void updatePageOnAFoundUpdate();

private:
    bool startOverStore(ScenarioRunner &runner)
    {
        useGateway(runner, m_gateway);
        const ServerCredentials c = m_server.credentials();
        storeAll(runner, everyContainerEntry(c.hostName, c.port, c.userName, c.secretData));
        if (!runner.load())
            return false;
        const QString uuid =
                SecureAppSettingsRepository(runner.settings()).getInstallationUuid(true);
        m_gateway.setRoute("/v1/account_info", FakeApiGateway::Reply::json(accountReply(uuid)));
        m_gateway.setRoute("/v1/services", FakeApiGateway::Reply::json(catalogueReply()));
        m_gateway.setRoute("/v1/news", FakeApiGateway::Reply::json(newsReply()));
        return QTest::qWaitFor([&] { return isCurrentPage(runner, PageLoader::PageHome); }, 20000);
    }

    clickpaths::Walker walker(ScenarioRunner &runner)
    {
        clickpaths::Walker w(runner);
        w.credentials = m_server.credentials();
        w.importFile = m_files.filePath(QStringLiteral("imported.conf"));
        return w;
    }

    installui::Server m_server;
    QString m_why;
    FakeApiGateway m_gateway;
    QTemporaryDir m_files;
};

void TestClickPaths::initTestCase()
{
    QVERIFY2(m_gateway.start(), qPrintable(m_gateway.errorString()));
    QVERIFY(installtest::writeFile(m_files.filePath(QStringLiteral("imported.conf")),
                                   QByteArray(kWireGuardFile)));
    m_server.start(m_why);
}

void TestClickPaths::everyPageFromItsTab()
{
    if (!m_server)
        QSKIP(qPrintable(m_why));
    ScenarioRunner runner(QStringLiteral("click-paths"));
    QVERIFY(startOverStore(runner));
    clickpaths::Walker w = walker(runner);

    QStringList faults;
    QSet<int> reached;
    for (const clickpaths::Path &path : clickpaths::table()) {
        if (clickpaths::closesItself(path.page))
            continue;
        const QStringList pathFaults = w.walk(path);
        if (pathFaults.isEmpty())
            reached.insert(path.page);
        faults << pathFaults;
    }
    // Every page of the table but those the program opens on its own, and
    // those that nothing opens, is reached.
    QSet<int> missing;
    for (const int page : clickpaths::reachableByClicks()) {
        if (!reached.contains(page) && !clickpaths::closesItself(page))
            missing.insert(page);
    }
    for (const int page : missing)
        faults << pageKey(page) + QStringLiteral(": not reached by any path");
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    QCOMPARE(runner.problems(), QStringList{});
}

// The removal and installation pages go once their work is done: they are
// seen on the way, their Tab order checked while they show, and their work
// leaves the window where it started the work from.
void TestClickPaths::pagesThatCloseThemselves()
{
    if (!m_server)
        QSKIP(qPrintable(m_why));
    // Docker takes its time on the server, so the pages stay long enough to
    // be walked.
    QVERIFY(m_server.replaceDocker(
            "#!/bin/sh\ncase \"$1\" in rm|stop|build|run) /bin/sleep 3 ;; esac\n"
            "exec \"$(dirname \"$0\")/../libexec/docker\" \"$@\"\n"));
    const auto restore = qScopeGuard([this] { m_server.restoreShims(); });
    for (const clickpaths::Path &path : clickpaths::table()) {
        if (!clickpaths::closesItself(path.page))
            continue;
        ScenarioRunner runner(QStringLiteral("closing-") + pageKey(path.page));
        QVERIFY(startOverStore(runner));
        clickpaths::Walker w = walker(runner);
        QCOMPARE(w.walk(path), QStringList{});
        QCOMPARE(runner.problems(), QStringList{});
    }
}

// With no server stored, the window opens on the setup start page and stays
// there on Escape.
void TestClickPaths::setupStartWithoutServer()
{
    ScenarioRunner runner(QStringLiteral("setup-start"));
    QVERIFY(runner.load());
    QTRY_VERIFY(isCurrentPage(runner, PageLoader::PageSetupWizardStart));
    clickpaths::Walker w(runner);
    QCOMPARE(w.tabOrderFaults(QStringLiteral("PageSetupWizardStart")), QStringList{});
    runner.pressKey(Qt::Key_Escape);
    settle(runner);
    QVERIFY(isCurrentPage(runner, PageLoader::PageSetupWizardStart));
    QCOMPARE(stackDepth(runner), 1);
    QCOMPARE(runner.problems(), QStringList{});
}

// Twelve clicks on the version turn the developer mode on; the settings
// then offer the developer page.
void TestClickPaths::developerMenuAfterTwelveClicksOnTheVersion()
{
    ScenarioRunner runner(QStringLiteral("developer-menu"));
    storeAll(runner,
             everyContainerEntry(QStringLiteral("127.0.0.1"), installui::closedPort(),
                                 QStringLiteral("root"), QStringLiteral("secret")));
    QVERIFY(runner.load());
    QTRY_VERIFY(isCurrentPage(runner, PageLoader::PageHome));
    clickpaths::Walker w(runner);
    QVERIFY(w.tap(QStringLiteral("settingsTabButton")));
    QVERIFY(w.tap(QStringLiteral("settingsAboutRow")));
    QTRY_VERIFY(isCurrentPage(runner, PageLoader::PageSettingsAbout));
    QVERIFY(!runner.root()->findChild<SettingsUiController *>()->isDevModeEnabled());
    for (int click = 1; click <= 12; ++click)
        QVERIFY2(w.tap(QStringLiteral("versionText")), qPrintable(QString::number(click)));
    QTRY_VERIFY(runner.root()->findChild<SettingsUiController *>()->isDevModeEnabled());
    runner.pressKey(Qt::Key_Escape);
    QTRY_VERIFY(isCurrentPage(runner, PageLoader::PageSettings));
    QCOMPARE(w.walk({ "settingsTabButton", { "settingsDevConsoleRow" }, PageLoader::PageDevMenu }),
             QStringList{});
    QCOMPARE(runner.problems(), QStringList{});
}

// A found update opens its page over whatever shows; Escape closes it.
void TestClickPaths::updatePageOnAFoundUpdate()
{
    ScenarioRunner runner(QStringLiteral("update-page"));
    storeAll(runner,
             everyContainerEntry(QStringLiteral("127.0.0.1"), installui::closedPort(),
                                 QStringLiteral("root"), QStringLiteral("secret")));
    QVERIFY(runner.load());
    QTRY_VERIFY(isCurrentPage(runner, PageLoader::PageHome));
    clickpaths::Walker w(runner);
    QVERIFY(w.tap(QStringLiteral("settingsTabButton")));
    QTRY_VERIFY(isCurrentPage(runner, PageLoader::PageSettings));
    emit runner.root()->findChild<UpdateUiController *>()->updateFound();
    QTRY_VERIFY(isCurrentPage(runner, PageLoader::PageUpdate));
    QCOMPARE(w.tabOrderFaults(QStringLiteral("PageUpdate")), QStringList{});
    runner.pressKey(Qt::Key_Escape);
    QTRY_VERIFY(isCurrentPage(runner, PageLoader::PageSettings));
    QCOMPARE(runner.problems(), QStringList{});
}

CORVANE_SCENARIO_MAIN(TestClickPaths)

#include "tst_clickpaths.moc"
