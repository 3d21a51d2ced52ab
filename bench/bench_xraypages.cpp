// The Xray main page: from the push to the first frame that shows it, with a
// stored server whose Xray settings are open in the editor.
#include "app/corecontroller.h"
#include "app/services/pagecontroller.h"
#include "app/ui/installuicontroller.h"
#include "app/ui/serversuicontroller.h"
#include "configs/selfhostedadminserverconfig.h"
#include "configs/xrayprotocolconfig.h"
#include "models/pageloader.h"
#include "pagebench.h"
#include "settings/secureserversrepository.h"

#include <QQuickItem>

namespace {

using namespace corvane;

// Saves one self-hosted server with Xray as its sole and default container, and returns the id
// from the record the repository hands back, which the caller uses to select that server.
QString storeXrayServer(CoreController *root)
{
    XrayProtocolConfig xray;
    xray.serverConfig.port = QStringLiteral("443");
    xray.serverConfig.site = QStringLiteral("www.example.com");
    SelfHostedAdminServerConfig server;
    server.hostName = QStringLiteral("127.0.0.1");
    server.userName = QStringLiteral("root");
    server.password = QStringLiteral("secret");
    server.port = 22;
    server.description = QStringLiteral("Bench");
    server.defaultContainer = DockerContainer::Xray;
    server.containers.insert(DockerContainer::Xray, ContainerConfig{ DockerContainer::Xray, xray });
    return root->serversRepository()
            ->addServer(QString(), server.toJson(), serverConfigUtils::ConfigType::SelfHostedAdmin)
            .id;
}

// Loading the window, storing the server and opening its settings happen once, ahead of the loop,
// so an iteration covers just the push, the wait for the frame and the close.
void BM_XrayMainPagePush(benchmark::State &state)
{
    ScenarioRunner runner(QStringLiteral("bench-xray"));
    if (!runner.load()) {
        state.SkipWithError("the window did not load");
        return;
    }
    CoreController *root = runner.root();
    const QString id = storeXrayServer(root);
    auto *servers = root->findChild<ServersUiController *>();
    servers->updateModel();
    servers->setProcessedServerId(id);
    servers->setProcessedContainerIndex(int(DockerContainer::Xray));
    root->findChild<InstallUiController *>()->openServerSettings(id, int(DockerContainer::Xray),
                                                                 int(Proto::Xray));
    auto *pages = root->findChild<PageController *>();
    QQuickItem *start = runner.findItem(QStringLiteral("pageStart"));
    const QString path = QStringLiteral("qrc:/ui/qml/Pages2/PageProtocolXraySettings.qml");
    // Compares the whole qrc path, so it has to match the URL the page is loaded from; if the two
    // differ, the condition stays false.
    const auto shown = [&] { return start->property("currentPagePath").toString() == path; };
    for (auto _ : state) {
        const double ms = pagebench::msToFrame(
                runner.window(),
                [&] { pages->goToPage(PageLoader::PageProtocolXraySettings, false); }, shown);
        if (!pagebench::record(state, ms, "the page was never drawn"))
            break;
        // Without this close the start page would still report the Xray path, and the next
        // iteration's condition would hold before its push had drawn anything.
        pages->closePage();
        pagebench::settle();
    }
}

} // namespace

// With manual time the benchmark counts what is reported for each iteration, not the loop's wall
// clock, so closing and settling stay out of the result.
BENCHMARK(BM_XrayMainPagePush)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

CORVANE_PAGE_BENCHMARK_MAIN()
