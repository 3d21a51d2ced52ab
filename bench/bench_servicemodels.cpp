#include "baselinereporter.h"
#include "models/apiaccountinfomodel.h"
#include "models/apibenefitsmodel.h"
#include "models/apicountrymodel.h"
#include "models/apidevicesmodel.h"
#include "models/apiservicesmodel.h"
#include "models/apisubscriptionplansmodel.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

#include <benchmark/benchmark.h>

namespace {

// The fixtures the model tests use: a catalogue of three services (40
// locations, 3 plans, 5 benefits) and an account with 40 locations and 15
// issued configurations.
QByteArray fixture(const char *name)
{
    QFile file(QStringLiteral(CORVANE_MODEL_FIXTURES "/") + QLatin1String(name));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("fixture %s is missing", name);
    return file.readAll();
}

const QJsonObject premiumEntry{ { "config_version", 2 },
                                { "api_config",
                                  QJsonObject{ { "service_type", "corvane-premium" },
                                               { "server_country_code", "nl" },
                                               { "user_country_code", "de" } } } };

struct SixModels
{
    ApiServicesModel services;
    ApiSubscriptionPlansModel plans;
    ApiBenefitsModel benefits;
    ApiAccountInfoModel account;
    ApiCountryModel countries;
    ApiDevicesModel devices;

    // As the subscription UI controller fills them: the catalogue with its
    // first service's plans and benefits, then the account with its
    // locations and devices.
    void fill(const QJsonObject &catalogue, const QJsonObject &accountInfo)
    {
        services.updateModel(catalogue);
        services.setServiceIndex(0);
        const ApiServicesModel::ApiServicesData selected = services.selectedServiceData();
        plans.updateModel(selected.subscriptionPlans);
        benefits.updateModel(selected.benefits);
        account.updateModel(accountInfo, premiumEntry);
        countries.setServerId(QStringLiteral("server-1"));
        countries.updateModel(account.getAvailableCountries(), QStringLiteral("nl"),
                              QStringLiteral("de"));
        countries.updateIssuedConfigsInfo(account.getIssuedConfigsInfo());
        devices.updateModel(account.getIssuedConfigsInfo(), QStringLiteral("uuid-01"));
    }
};

int readEveryRole(const QAbstractItemModel &model)
{
    const QList<int> roles = model.roleNames().keys();
    int valid = 0;
    for (int row = 0; row < model.rowCount(); ++row) {
        const QModelIndex index = model.index(row, 0);
        for (int role : roles)
            valid += model.data(index, role).isValid() ? 1 : 0;
    }
    return valid;
}

} // namespace

// The two replies' bytes parsed and nothing else: what any reader pays.
static void BM_ParseRepliesOnly(benchmark::State &state)
{
    const QByteArray catalogue = fixture("services.json");
    const QByteArray account = fixture("account_info.json");
    for (auto _ : state) {
        benchmark::DoNotOptimize(QJsonDocument::fromJson(catalogue).object());
        benchmark::DoNotOptimize(QJsonDocument::fromJson(account).object());
    }
}
BENCHMARK(BM_ParseRepliesOnly)->Unit(benchmark::kMicrosecond);

// The figure: from the replies' bytes to six filled models.
static void BM_FillSixModels(benchmark::State &state)
{
    const QByteArray catalogue = fixture("services.json");
    const QByteArray account = fixture("account_info.json");
    SixModels models;
    for (auto _ : state)
        models.fill(QJsonDocument::fromJson(catalogue).object(),
                    QJsonDocument::fromJson(account).object());
    if (models.services.rowCount() != 3 || models.countries.rowCount() != 40 ||
        models.devices.rowCount() != 10 || models.plans.rowCount() != 3 ||
        models.benefits.rowCount() != 5)
        state.SkipWithError("the fixtures did not fill the models");
}
BENCHMARK(BM_FillSixModels)->Unit(benchmark::kMicrosecond);

// The same, then every role of every row read once, as the pages would.
static void BM_FillSixModelsAndReadEveryRole(benchmark::State &state)
{
    const QByteArray catalogue = fixture("services.json");
    const QByteArray account = fixture("account_info.json");
    SixModels models;
    for (auto _ : state) {
        models.fill(QJsonDocument::fromJson(catalogue).object(),
                    QJsonDocument::fromJson(account).object());
        benchmark::DoNotOptimize(readEveryRole(models.services) + readEveryRole(models.plans) +
                                 readEveryRole(models.benefits) + readEveryRole(models.account) +
                                 readEveryRole(models.countries) + readEveryRole(models.devices));
    }
}
BENCHMARK(BM_FillSixModelsAndReadEveryRole)->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    return runWithBaselines(argc, argv,
                            { { "BM_FillSixModels", "BM_ParseRepliesOnly" },
                              { "BM_FillSixModelsAndReadEveryRole", "BM_ParseRepliesOnly" } });
}
