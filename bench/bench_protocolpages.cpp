// The tunnel protocol settings pages: from the push to the first frame that
// shows the page, with its editor filled from a stored server.
#include "app/corecontroller.h"
#include "app/services/pagecontroller.h"
#include "app/ui/installuicontroller.h"
#include "app/ui/serversuicontroller.h"
#include "configs/cwgprotocolconfig.h"
#include "configs/openvpnprotocolconfig.h"
#include "configs/selfhostedadminserverconfig.h"
#include "configs/serverconfigutils.h"
#include "configs/wireguardprotocolconfig.h"
#include "core/containerutils.h"
#include "models/pageloader.h"
#include "pagebench.h"
#include "settings/secureserversrepository.h"

#include <QMetaEnum>
#include <QQuickItem>

using namespace corvane;

namespace {

ContainerConfig cwg()
{
    CwgProtocolConfig config;
    config.serverConfig.port = "40003";
    config.serverConfig.protocolVersion = "3.1";
    config.serverConfig.subnetAddress = "10.8.1.0";
    CwgClientConfig client;
    client.clientId = "client-id";
    client.mtu = "1280";
    config.clientConfig = client;
    return ContainerConfig{ DockerContainer::Cwg, config };
}

ContainerConfig wireGuard()
{
    WireGuardProtocolConfig config;
    config.serverConfig.port = "40002";
    config.serverConfig.subnetAddress = "10.8.2.0";
    WireGuardClientConfig client;
    client.clientId = "client-id";
    client.mtu = "1280";
    config.clientConfig = client;
    return ContainerConfig{ DockerContainer::WireGuard, config };
}

ContainerConfig openVpn()
{
    OpenVpnProtocolConfig config;
    config.serverConfig.port = "40001";
    config.serverConfig.subnetAddress = "10.8.0.0";
    config.serverConfig.hash = "SHA512";
    config.serverConfig.cipher = "AES-256-GCM";
    return ContainerConfig{ DockerContainer::OpenVpn, config };
}

void run(benchmark::State &state, PageLoader::PageEnum page, DockerContainer container)
{
    ScenarioRunner runner(QStringLiteral("bench-protocol-pages"));
    if (!runner.load()) {
        state.SkipWithError("the window did not load");
        return;
    }
    SelfHostedAdminServerConfig server;
    server.description = "Own";
    server.hostName = "192.0.2.11"; // documentation address, never reached
    server.userName = "root";
    server.password = "not used";
    server.port = 22;
    for (const ContainerConfig &c : { cwg(), wireGuard(), openVpn() })
        server.containers.insert(c.container, c);
    const QString id =
            runner.root()
                    ->serversRepository()
                    ->addServer(QString(), server.toJson(), serverConfigUtils::SelfHostedAdmin)
                    .id;
    auto *servers = runner.root()->findChild<ServersUiController *>();
    auto *install = runner.root()->findChild<InstallUiController *>();
    auto *pages = runner.root()->findChild<PageController *>();
    servers->setProcessedServerId(id);
    servers->setProcessedContainerIndex(container);
    const int protocol = ContainerUtils::defaultProtocol(container);
    if (page == PageLoader::PageProtocolCwgClientSettings ||
        page == PageLoader::PageProtocolWireGuardClientSettings)
        install->openClientSettings(id, container, protocol);
    else
        install->openServerSettings(id, container, protocol);

    const QString path =
            QStringLiteral("qrc:/ui/qml/Pages2/%1.qml")
                    .arg(QString::fromLatin1(
                            QMetaEnum::fromType<PageLoader::PageEnum>().valueToKey(page)));
    QQuickItem *start = runner.findItem(QStringLiteral("pageStart"));
    const auto shown = [&] { return start->property("currentPagePath").toString() == path; };
    for (auto _ : state) {
        const double ms = pagebench::msToFrame(
                runner.window(), [&] { emit pages->goToPage(page, false, QVariantMap()); }, shown);
        if (!pagebench::record(state, ms, "the page was never drawn"))
            break;
        emit pages->closePage();
        pagebench::settle();
    }
}

void BM_CwgServerPage(benchmark::State &state)
{
    run(state, PageLoader::PageProtocolCwgSettings, DockerContainer::Cwg);
}
void BM_CwgClientPage(benchmark::State &state)
{
    run(state, PageLoader::PageProtocolCwgClientSettings, DockerContainer::Cwg);
}
void BM_WireGuardServerPage(benchmark::State &state)
{
    run(state, PageLoader::PageProtocolWireGuardSettings, DockerContainer::WireGuard);
}
void BM_WireGuardClientPage(benchmark::State &state)
{
    run(state, PageLoader::PageProtocolWireGuardClientSettings, DockerContainer::WireGuard);
}
void BM_OpenVpnPage(benchmark::State &state)
{
    run(state, PageLoader::PageProtocolOpenVpnSettings, DockerContainer::OpenVpn);
}
void BM_RawPage(benchmark::State &state)
{
    run(state, PageLoader::PageProtocolRaw, DockerContainer::OpenVpn);
}

} // namespace

BENCHMARK(BM_CwgServerPage)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_CwgClientPage)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_WireGuardServerPage)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_WireGuardClientPage)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_OpenVpnPage)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_RawPage)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

CORVANE_PAGE_BENCHMARK_MAIN()
