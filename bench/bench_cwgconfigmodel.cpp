// The CWG settings editor's load and save of a configuration with an issued
// profile (the figure asked for: at most 50 µs), next to the two plain copies
// of the configuration that any load and save must make.
#include "baselinereporter.h"
#include "configs/cwgprotocolconfig.h"
#include "models/cwgconfigmodel.h"

#include <QCoreApplication>

using namespace corvane;

namespace {

// Builds a configuration with both halves filled in: the server's settings and a client profile
// issued for them. The values that appear in both, such as port 55424 and the junk packet
// settings, have to agree.
CwgProtocolConfig issuedConfig()
{
    CwgProtocolConfig config;
    CwgServerConfig &server = config.serverConfig;
    server.port = "55424";
    server.transportProto = "udp";
    server.protocolVersion = "3.1";
    server.subnetAddress = "10.8.1.0";
    server.subnetCidr = "24";
    server.junkPacketCount = "4";
    server.junkPacketMinSize = "10";
    server.junkPacketMaxSize = "50";
    server.initPacketJunkSize = "20";
    server.responsePacketJunkSize = "30";
    server.cookieReplyPacketJunkSize = "15";
    server.transportPacketJunkSize = "18";
    // The four header ranges do not overlap.
    server.initPacketMagicHeader = "100000-200000";
    server.responsePacketMagicHeader = "300000-400000";
    server.underloadPacketMagicHeader = "500000-600000";
    server.transportPacketMagicHeader = "700000-800000";
    server.specialJunk1 = "<r 2><b 0x858000010001000000000664656269616e036f726700>";
    server.headerProtectionKey = "aGVhZGVyLXByb3RlY3Rpb24ta2V5LWZvci10ZXN0cyE=";
    server.rekeyAfterTime = "100-120";
    server.randomTrailers = "on";
    server.disableCookies = "on";

    CwgClientConfig client;
    // The single arg() fills all three %1 places with the same 44-character text, the length of a
    // 32-byte key in base64. The private key in the text thus equals clientPrivKey below, while
    // the public and preshared keys differ from their fields.
    client.config = QStringLiteral("[Interface]\nPrivateKey = %1\nAddress = 10.8.1.2/32\nDNS = "
                                   "1.1.1.1, 1.0.0.1\nJc = 4\nJmin = 10\nJmax = 50\nS1 = 20\n"
                                   "S2 = 30\nH1 = 100000-200000\nH2 = 300000-400000\n\n[Peer]\n"
                                   "PublicKey = %1\nPresharedKey = %1\nAllowedIPs = 0.0.0.0/0, "
                                   "::/0\nEndpoint = 203.0.113.5:55424\nPersistentKeepalive = 25\n")
                            .arg(QString(44, QLatin1Char('A')));
    client.hostName = "203.0.113.5";
    client.port = 55424;
    client.clientIp = "10.8.1.2";
    client.clientPrivKey = QString(44, QLatin1Char('A'));
    client.clientPubKey = QString(44, QLatin1Char('B'));
    client.serverPubKey = QString(44, QLatin1Char('C'));
    client.pskKey = QString(44, QLatin1Char('D'));
    // The client's id is the same text as its public key.
    client.clientId = QString(44, QLatin1Char('B'));
    client.allowedIps = { "0.0.0.0/0", "::/0" };
    client.persistentKeepAlive = "25";
    client.mtu = "1376";
    client.junkPacketCount = "4";
    client.junkPacketMinSize = "10";
    client.junkPacketMaxSize = "50";
    config.clientConfig = client;
    return config;
}

// The configuration and the model are made once, outside the loop; each round loads the same
// configuration into the same model and takes the result out.
void BM_CwgEditorLoadAndSave(benchmark::State &state)
{
    const CwgProtocolConfig config = issuedConfig();
    CwgConfigModel model;
    for (auto _ : state) {
        model.updateModel(DockerContainer::Cwg2, config);
        CwgProtocolConfig saved = model.getProtocolConfig();
        // Keeps the compiler from dropping a result that nothing else reads.
        benchmark::DoNotOptimize(saved);
    }
}
BENCHMARK(BM_CwgEditorLoadAndSave)->Unit(benchmark::kMicrosecond);

// The same load and save with the cascade moved: the profile's Endpoint line
// is rewritten on save.
void BM_CwgEditorLoadRepointSave(benchmark::State &state)
{
    const CwgProtocolConfig config = issuedConfig();
    CwgConfigModel model;
    for (auto _ : state) {
        model.updateModel(DockerContainer::Cwg2, config);
        // The profile was issued for port 55424, so 8443 is a real change. The source
        // configuration is const and keeps the old port, so every round loads 55424 again and has
        // a line to rewrite.
        model.setCascadePort("8443");
        CwgProtocolConfig saved = model.getProtocolConfig();
        benchmark::DoNotOptimize(saved);
    }
}
BENCHMARK(BM_CwgEditorLoadRepointSave)->Unit(benchmark::kMicrosecond);

// Baseline: the two copies of the configuration (texts shared, as Qt's are).
void BM_CopyConfigTwice(benchmark::State &state)
{
    // The first copy stands for the load into the editor, the second for the save out of it.
    // Copying Qt's strings only raises a reference count, so the length of the profile text hardly
    // matters here.
    const CwgProtocolConfig config = issuedConfig();
    for (auto _ : state) {
        CwgProtocolConfig working = config;
        CwgProtocolConfig saved = working;
        benchmark::DoNotOptimize(saved);
    }
}
BENCHMARK(BM_CopyConfigTwice)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // Both editor benchmarks are compared with the same pair of copies. Only the plain load and
    // save has a fixed limit, given in seconds: 50e-6 is 50 µs. The names must match the
    // registered functions, so renaming one means changing it here too.
    return runWithBaselines(argc, argv,
                            { { "BM_CwgEditorLoadAndSave", "BM_CopyConfigTwice" },
                              { "BM_CwgEditorLoadRepointSave", "BM_CopyConfigTwice" } },
                            { { "BM_CwgEditorLoadAndSave", nullptr, 50e-6 } });
}
