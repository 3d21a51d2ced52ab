// A full-access key with its QR series, made by the export controller from a
// stored entry of about 10 KB; next to it the compression alone, the one step
// no key writer can skip.
#include "configs/selfhostedadminserverconfig.h"
#include "configs/serverconfigutils.h"
#include "core/secureqsettings.h"
#include "exchange/exportcontroller.h"
#include "settings/secureappsettingsrepository.h"
#include "settings/secureserversrepository.h"

#include "baselinereporter.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// An admin entry whose JSON is about `bytes` long: an OpenVPN container
// whose issued profile holds text that does not compress away.
corvane::SelfHostedAdminServerConfig entryOfSize(int bytes)
{
    corvane::SelfHostedAdminServerConfig entry;
    entry.description = QStringLiteral("Benchmark server");
    entry.hostName = QStringLiteral("203.0.113.50");
    entry.userName = QStringLiteral("root");
    entry.password = QStringLiteral("ssh-password");
    entry.port = 22;
    QRandomGenerator random(42);
    QString profile;
    while (profile.size() < bytes) {
        profile += QString::number(random.generate64(), 36);
        profile += QLatin1Char('\n');
    }
    corvane::OpenVpnProtocolConfig openVpn;
    openVpn.serverConfig.port = QStringLiteral("1194");
    // Kept in the server part so the full-access export, which drops client
    // parts, still carries all of it.
    openVpn.serverConfig.cipher = profile;
    entry.containers.insert(corvane::DockerContainer::OpenVpn,
                            corvane::ContainerConfig{ corvane::DockerContainer::OpenVpn, openVpn });
    entry.defaultContainer = corvane::DockerContainer::OpenVpn;
    return entry;
}

void BM_FullAccessKeyWithQrSeries(benchmark::State &state)
{
    SecureQSettings store(QStringLiteral("ExportBench"), QStringLiteral("bench_exportkeys"));
    SecureServersRepository servers(&store);
    SecureAppSettingsRepository settings(&store);
    const QJsonObject json = entryOfSize(int(state.range(0))).toJson();
    const QString id = servers.addServer(QString(), json, serverConfigUtils::SelfHostedAdmin).id;
    ExportController controller(&servers, &settings);
    qsizetype codes = 0;
    for (auto _ : state) {
        const ExportController::ExportResult result = controller.generateFullAccessConfig(id);
        if (result.errorCode != corvane::ErrorCode::NoError) {
            state.SkipWithError("export failed");
            break;
        }
        codes = result.qrCodes.size();
    }
    state.counters["entry_bytes"] = double(QJsonDocument(json).toJson().size());
    state.counters["qr_codes"] = double(codes);
}
BENCHMARK(BM_FullAccessKeyWithQrSeries)->Arg(10 * 1024)->Unit(benchmark::kMillisecond);

void BM_CompressEntryOnly(benchmark::State &state)
{
    const QByteArray bytes = QJsonDocument(entryOfSize(int(state.range(0))).toJson())
                                     .toJson(QJsonDocument::Indented);
    for (auto _ : state)
        benchmark::DoNotOptimize(qCompress(bytes, 8));
}
BENCHMARK(BM_CompressEntryOnly)->Arg(10 * 1024)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    // Never the user's own settings file.
    QTemporaryDir home;
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", (home.path() + "/config").toUtf8());
    QCoreApplication app(argc, argv);
    return runWithBaselines(
            argc, argv, { { "BM_FullAccessKeyWithQrSeries/10240", "BM_CompressEntryOnly/10240" } });
}
