// The window while a server is installed through the wizard: a WireGuard
// installation on the loopback SSH server (docker slowed to 0.3 s a build and
// a run), from the click on Install to the home page with the new server. The
// figure is the worst lateness of a 20 ms GUI-thread timer over that time, the
// longest the window stood still; it is reported as the iteration's time.
//
// Needs root (the loopback sshd); skips without.
#include "app/corecontroller.h"
#include "app/services/pagecontroller.h"
#include "guithreadprobe.h"
#include "models/pageloader.h"
#include "pagebench.h"
#include "server/installcontroller.h"
#include "server/knownhosts.h"
#include "server/registerconfigurators.h"
#include "settings/secureserversrepository.h"
#include "tests/ui/installuitestsupport.h"

#include <QDir>
#include <QFileInfo>
#include <QQuickItem>
#include <QTest>

using corvane::DockerContainer;

namespace {

QString pagePath(PageLoader::PageEnum page)
{
    const QMetaEnum meta = QMetaEnum::fromType<PageLoader::PageEnum>();
    return QStringLiteral("qrc:/ui/qml/Pages2/%1.qml")
            .arg(QString::fromLatin1(meta.valueToKey(page)));
}

QString currentPage(ScenarioRunner &runner)
{
    QQuickItem *start = runner.findItem(QStringLiteral("pageStart"), 0);
    return start ? start->property("currentPagePath").toString() : QString();
}

bool onPage(ScenarioRunner &runner, PageLoader::PageEnum page, int limitMs = 60000)
{
    const QString path = pagePath(page);
    if (!QTest::qWaitFor([&] { return currentPage(runner) == path; }, limitMs))
        return false;
    QQuickItem *stack = runner.findItem(QStringLiteral("pageStackView"), 0);
    return QTest::qWaitFor([&] { return stack && !stack->property("busy").toBool(); }, 10000);
}

// From the credentials to the WireGuard settings page, as in the wizard's
// manual road; false with `why`.
bool reachWireGuardSettings(ScenarioRunner &runner, const installui::Server &server,
                            const char *&why)
{
    auto *installer = runner.root()->findChild<InstallController *>();
    if (!installer) {
        why = "no installer";
        return false;
    }
    installer->setPollSleeperForTesting([](std::chrono::milliseconds) { QThread::msleep(100); });
    installer->setRetryPauseForTesting(std::chrono::milliseconds(1));

    emit runner.root()->pageController()->goToPage(PageLoader::PageSetupWizardCredentials, false);
    if (!onPage(runner, PageLoader::PageSetupWizardCredentials)) {
        why = "no credentials page";
        return false;
    }
    const corvane::ServerCredentials c = server.credentials();
    runner.typeText("hostFieldTextField", QStringLiteral("%1:%2").arg(c.hostName).arg(c.port));
    runner.typeText("userFieldTextField", c.userName);
    runner.findItem("secretFieldTextField")->setProperty("text", c.secretData);
    const bool asks = corvane::KnownHosts::storedFingerprint(c.hostName, c.port).isEmpty();
    runner.click("credentialsContinueButton");
    // A server met for the first time: the window asks whether its key is the
    // server's, and the user says yes.
    QObject *question = runner.findObject(QStringLiteral("questionDrawer"));
    if (asks && question &&
        QTest::qWaitFor([&] { return question->property("opened").toBool(); }, 10000))
        runner.click(QStringLiteral("questionYesButton"));
    if (!onPage(runner, PageLoader::PageSetupWizardEasy)) {
        why = "the SSH check did not pass";
        return false;
    }
    runner.click("easySetupManualRow");
    runner.click("easyContinueButton");
    if (!onPage(runner, PageLoader::PageSetupWizardProtocols)) {
        why = "no protocols page";
        return false;
    }
    runner.click(QStringLiteral("protocolRow%1").arg(int(DockerContainer::WireGuard)));
    if (!onPage(runner, PageLoader::PageSetupWizardProtocolSettings)) {
        why = "no settings page";
        return false;
    }
    runner.findItem("portFieldTextField")
            ->setProperty("text", QString::number(installui::freeTcpPort()));
    return true;
}

void BM_WireGuardInstallationLateness(benchmark::State &state)
{
    registerConfigurators();
    installui::Server server;
    QString why;
    if (!server.start(why)) {
        state.SkipWithError(qPrintable(why));
        return;
    }
    // The kernel-module folder that some run scripts bind.
    const bool madeModules = !QFileInfo::exists("/lib/modules") && QDir().mkpath("/lib/modules");
    server.replaceDocker(installui::slowDocker("0.3"));
    qint64 worst = 0;
    for (auto _ : state) {
        ScenarioRunner runner(QStringLiteral("bench-install"));
        const char *failure = nullptr;
        if (!runner.load() || !reachWireGuardSettings(runner, server, failure)) {
            state.SkipWithError(failure ? failure : "the window did not load");
            break;
        }
        pagebench::settle();
        GuiThreadProbe probe;
        probe.start();
        // The installation runs inside the click, in its nested loop.
        runner.click("installButton");
        const bool home = onPage(runner, PageLoader::PageHome, 240000);
        probe.stop();
        if (!home || SecureServersRepository(runner.settings()).serversCount() != 1) {
            state.SkipWithError("the installation did not end on the home page with the server");
            break;
        }
        state.SetIterationTime(double(probe.worstLatenessMs()) / 1000.0);
        worst = qMax(worst, probe.worstLatenessMs());
        server.removeContainers();
    }
    state.counters["worst_ms"] = double(worst);
    if (madeModules)
        QDir().rmdir("/lib/modules");
}
BENCHMARK(BM_WireGuardInstallationLateness)
        ->Iterations(3)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);

} // namespace

CORVANE_PAGE_BENCHMARK_MAIN()
