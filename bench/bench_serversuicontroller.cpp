#include "app/services/settingscontroller.h"
#include "app/ui/serversuicontroller.h"
#include "baselinereporter.h"
#include "core/secureqsettings.h"
#include "models/containersmodel.h"
#include "models/serversmodel.h"
#include "settings/secureappsettingsrepository.h"
#include "settings/secureserversrepository.h"
#include "settings/serverscontroller.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

const QString org = QStringLiteral("BenchOrg");

QString compact(const QJsonObject &object)
{
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

QJsonArray selfHostedContainers()
{
    const QJsonObject client{ { "config", QString(300, QLatin1Char('c')) },
                              { "client_ip", "10.8.1.2" },
                              { "clientId", "client-key" },
                              { "allowed_ips", QJsonArray{ "0.0.0.0/0", "::/0" } } };
    return QJsonArray{
        QJsonObject{ { "container", "corvane-cwg2" },
                     { "cwg",
                       QJsonObject{ { "port", "55424" },
                                    { "protocol_version", "3.1" },
                                    { "Jc", "4" },
                                    { "last_config", compact(client) } } } },
        QJsonObject{ { "container", "corvane-wireguard" },
                     { "wireguard",
                       QJsonObject{ { "port", "51820" }, { "last_config", compact(client) } } } },
        QJsonObject{ { "container", "corvane-dns" } },
        QJsonObject{ { "container", "corvane-sftp" } },
    };
}

// Six kinds in turn: self-hosted admin, self-hosted user, native import,
// free and premium gateway services, and an entry of the retired format.
QJsonObject serverEntry(int i)
{
    const QString id = QStringLiteral("server-%1").arg(i);
    const QString host = QStringLiteral("192.0.2.%1").arg(i % 250);
    QJsonObject entry{ { "storageServerId", id }, { "hostName", host } };
    switch (i % 6) {
    case 0:
        entry.insert("userName", "root");
        entry.insert("password", "secret");
        entry.insert("port", 22);
        Q_FALLTHROUGH();
    case 1:
    case 2:
        entry.insert("format_version", 1);
        entry.insert("description", QStringLiteral("Server %1").arg(i));
        entry.insert("containers", selfHostedContainers());
        entry.insert("defaultContainer", "corvane-cwg2");
        entry.insert("dns1", "1.1.1.1");
        if (i % 6 == 2) {
            QJsonArray containers = entry.value("containers").toArray();
            QJsonObject wg = containers.at(1).toObject();
            QJsonObject protocol = wg.value("wireguard").toObject();
            protocol.insert("isThirdPartyConfig", true);
            wg.insert("wireguard", protocol);
            entry.insert("containers", QJsonArray{ wg });
            entry.insert("defaultContainer", "corvane-wireguard");
        }
        return entry;
    case 3:
    case 4: {
        const bool premium = i % 6 == 4;
        QJsonObject api{ { "service_type", premium ? "corvane-premium" : "corvane-free" },
                         { "service_protocol", "cwg" },
                         { "user_country_code", "DE" } };
        if (premium) {
            api.insert("server_country_code", "nl");
            api.insert("server_country_name", "Netherlands");
            api.insert("available_countries",
                       QJsonArray{ QJsonObject{ { "server_country_code", "nl" } },
                                   QJsonObject{ { "server_country_code", "fi" } } });
            api.insert("subscription", QJsonObject{ { "end_date", "2099-01-01T00:00:00Z" } });
        }
        entry.insert("format_version", 1);
        entry.insert("config_version", 2);
        entry.insert("name", QStringLiteral("Service %1").arg(i));
        entry.insert("description", "Hosted");
        entry.insert("api_config", api);
        return entry;
    }
    default:
        entry.insert("config_version", 1);
        entry.insert("description", QStringLiteral("Old %1").arg(i));
        entry.insert("api_endpoint", "https://198.51.100.71/v1/");
        return entry;
    }
}

void prepareFile(const QString &app, int servers)
{
    QJsonArray list;
    for (int i = 0; i < servers; ++i)
        list.append(serverEntry(i));
    SecureQSettings store(org, app);
    store.setValue("Servers/serversList", QJsonDocument(list).toJson(QJsonDocument::Compact));
    store.setValue("Servers/defaultServerId", "server-0");
}

} // namespace

// One rebuild as the wiring runs it after every change of the list: the
// descriptions, the server list model and both container models reset (the
// processed server is a self-hosted one, so its model is refreshed too).
static void BM_ServersUiUpdateModel(benchmark::State &state)
{
    const int count = int(state.range(0));
    const QString app = QStringLiteral("servers-ui-%1").arg(count);
    prepareFile(app, count);
    SecureQSettings store(org, app);
    SecureAppSettingsRepository settings(&store);
    SecureServersRepository servers(&store);
    ServersController serversController(&servers, &settings);
    SettingsController settingsController(&servers, &settings);
    ServersModel serversModel;
    ContainersModel containersModel;
    ContainersModel defaultContainersModel;
    ServersUiController controller(&serversController, &settingsController, &serversModel,
                                   &containersModel, &defaultContainersModel);
    controller.updateModel();
    controller.setProcessedServerId(QStringLiteral("server-6"));
    if (controller.getServersCount() != count || controller.getProcessedServerId().isEmpty()) {
        state.SkipWithError("fixture not loaded");
        return;
    }

    int resets[3] = {};
    QObject::connect(&serversModel, &QAbstractItemModel::modelReset, [&resets] { ++resets[0]; });
    QObject::connect(&containersModel, &QAbstractItemModel::modelReset, [&resets] { ++resets[1]; });
    QObject::connect(&defaultContainersModel, &QAbstractItemModel::modelReset,
                     [&resets] { ++resets[2]; });
    qint64 rounds = 0;
    for (auto _ : state) {
        controller.updateModel();
        ++rounds;
    }
    for (int count : resets) {
        if (count != rounds)
            state.SkipWithError("not every model was reset");
    }
}
BENCHMARK(BM_ServersUiUpdateModel)->Arg(1000)->Unit(benchmark::kMillisecond);

// The baseline: the facade's descriptions of the same list alone.
static void BM_ServerDescriptionsOnly(benchmark::State &state)
{
    const int count = int(state.range(0));
    const QString app = QStringLiteral("descriptions-%1").arg(count);
    prepareFile(app, count);
    SecureQSettings store(org, app);
    SecureAppSettingsRepository settings(&store);
    SecureServersRepository servers(&store);
    ServersController serversController(&servers, &settings);
    for (auto _ : state) {
        const auto rows = serversController.buildServerDescriptions(true);
        if (rows.size() != count)
            state.SkipWithError("wrong row count");
        benchmark::DoNotOptimize(rows.constData());
    }
}
BENCHMARK(BM_ServerDescriptionsOnly)->Arg(1000)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    // Never the user's own settings file.
    QTemporaryDir home;
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", (home.path() + "/config").toUtf8());
    QCoreApplication app(argc, argv);

    return runWithBaselines(
            argc, argv, { { "BM_ServersUiUpdateModel/1000", "BM_ServerDescriptionsOnly/1000" } });
}
