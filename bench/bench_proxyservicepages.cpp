// The MTProxy settings page: from the push to the first frame that shows it,
// with a stored server whose status query goes unanswered meanwhile.
#include "app/corecontroller.h"
#include "app/services/pagecontroller.h"
#include "app/ui/installuicontroller.h"
#include "app/ui/serversuicontroller.h"
#include "configs/selfhostedadminserverconfig.h"
#include "core/containerutils.h"
#include "models/pageloader.h"
#include "pagebench.h"
#include "server/installerbase.h"
#include "settings/secureserversrepository.h"

#include <QQuickItem>
#include <QTcpServer>

namespace {

using namespace corvane;

const QString kPagePath = QStringLiteral("qrc:/ui/qml/Pages2/PageServiceMtProxySettings.qml");

// A loopback port that nothing listens on: the page's question fails there.
int closedPort()
{
    QTcpServer probe;
    return probe.listen(QHostAddress::LocalHost) ? probe.serverPort() : 1;
}

QString storeServer(ScenarioRunner &runner)
{
    SelfHostedAdminServerConfig server;
    server.hostName = QStringLiteral("127.0.0.1");
    server.userName = QStringLiteral("root");
    server.password = QStringLiteral("unused");
    server.port = closedPort();
    server.description = QStringLiteral("Bench");
    InstallerBase base;
    ContainerConfig mtProxy =
            base.createBaseConfig(DockerContainer::MtProxy, 443, TransportProto::Tcp);
    if (MtProxyProtocolConfig *c = mtProxy.getMtProxyProtocolConfig())
        c->secret = QStringLiteral("00112233445566778899aabbccddeeff");
    server.containers.insert(DockerContainer::MtProxy, mtProxy);
    SecureServersRepository servers(runner.settings());
    return servers
            .addServer(QString(), server.toJson(), serverConfigUtils::ConfigType::SelfHostedAdmin)
            .id;
}

void BM_MtProxyPagePush(benchmark::State &state)
{
    ScenarioRunner runner(QStringLiteral("bench-mtproxy-page"));
    const QString id = storeServer(runner);
    if (!runner.load()) {
        state.SkipWithError("the window did not load");
        return;
    }
    auto *pages = runner.root()->findChild<PageController *>();
    auto *servers = runner.root()->findChild<ServersUiController *>();
    auto *install = runner.root()->findChild<InstallUiController *>();
    QQuickItem *start = runner.findItem(QStringLiteral("pageStart"));
    if (!pages || !servers || !install || !start) {
        state.SkipWithError("the window lacks its controllers");
        return;
    }
    servers->setProcessedServerId(id);
    servers->setProcessedContainerIndex(int(DockerContainer::MtProxy));
    install->openServerSettings(id, int(DockerContainer::MtProxy), int(Proto::MtProxy));
    const auto shown = [start] {
        return start->property("currentPagePath").toString() == kPagePath;
    };
    for (auto _ : state) {
        const double ms = pagebench::msToFrame(
                runner.window(),
                [&] { emit pages->goToPage(PageLoader::PageServiceMtProxySettings, false, {}); },
                shown);
        if (!pagebench::record(state, ms, "the page was never drawn"))
            break;
        // Back home, with the page's failed question answered first.
        pagebench::settle(400);
        emit pages->goToPageHome();
        pagebench::settle(400);
    }
}

} // namespace

BENCHMARK(BM_MtProxyPagePush)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

CORVANE_PAGE_BENCHMARK_MAIN()
