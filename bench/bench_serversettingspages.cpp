// The page of a server the user administers, with every container installed:
// from the push to the first frame that shows it.
#include "app/corecontroller.h"
#include "app/services/pagecontroller.h"
#include "app/ui/serversuicontroller.h"
#include "configs/selfhostedadminserverconfig.h"
#include "core/containerutils.h"
#include "core/secureqsettings.h"
#include "models/pageloader.h"
#include "pagebench.h"
#include "server/installerbase.h"
#include "settings/secureserversrepository.h"

#include <QQuickItem>

namespace {

using namespace corvane;

// Saves one server with a config for every listed container except None and returns the id the
// repository reports for it. The port is raised before each use, so the first container gets
// 20001, the next 20002, and no two share one.
QString storeServerWithEveryContainer(SecureQSettings *settings)
{
    SelfHostedAdminServerConfig server;
    server.hostName = QStringLiteral("192.0.2.11");
    server.userName = QStringLiteral("root");
    server.password = QStringLiteral("secret");
    server.port = 2222;
    server.description = QStringLiteral("Every container");
    InstallerBase base;
    int port = 20000;
    for (const DockerContainer container : ContainerUtils::allContainers()) {
        if (container != DockerContainer::None)
            server.containers.insert(container,
                                     base.createBaseConfig(container, ++port, TransportProto::Udp));
    }
    SecureServersRepository servers(settings);
    return servers
            .addServer(QString(), server.toJson(), serverConfigUtils::ConfigType::SelfHostedAdmin)
            .id;
}

// The server is stored before load(), so the settings already hold it when the window is loaded.
void BM_ServerPageWithEveryContainer(benchmark::State &state)
{
    ScenarioRunner runner(QStringLiteral("bench-server-page"));
    const QString id = storeServerWithEveryContainer(runner.settings());
    if (!runner.load()) {
        state.SkipWithError("the window did not load");
        return;
    }
    PageController *pages = runner.root()->pageController();
    runner.root()->findChild<ServersUiController *>()->setProcessedServerId(id);
    QQuickItem *start = runner.findItem(QStringLiteral("pageStart"));
    const QString path = pages->getPagePath(PageLoader::PageSettingsServerInfo);
    // The page counts as shown once the start page's current path equals the path looked up for
    // it.
    const auto shown = [&] { return start->property("currentPagePath").toString() == path; };
    for (auto _ : state) {
        const double ms = pagebench::msToFrame(
                runner.window(), [&] { emit pages->goToPage(PageLoader::PageSettingsServerInfo); },
                shown);
        if (!pagebench::record(state, ms, "the server page was never drawn"))
            break;
        // The page is closed after its time is recorded; left open, it would already satisfy the
        // shown check before the next push.
        emit pages->closePage();
        pagebench::settle();
    }
}

} // namespace

// With manual time only the recorded figure counts, not the closing and settling. The fixed 20
// rounds keep that uncounted work bounded, as the library would otherwise choose the number of
// rounds from the recorded time.
BENCHMARK(BM_ServerPageWithEveryContainer)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(20);

CORVANE_PAGE_BENCHMARK_MAIN()
