// The hosted service's list of services with a catalogue of 20: from the push
// of the page to the first frame that shows all its cards.
#include "app/corecontroller.h"
#include "app/services/pagecontroller.h"
#include "models/apiservicesmodel.h"
#include "models/pageloader.h"
#include "pagebench.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QQuickItem>

namespace {

// Premium and free first, then other services the gateway may offer.
QJsonObject catalogue(int count)
{
    // The index decides the type: 0 is premium, 1 is free, and from 2 on the index goes into the
    // name. With 20 services the last entry is corvane-partner-19, shown as "Service 20", so no
    // two entries share a type or a title.
    QJsonArray services;
    for (int i = 0; i < count; ++i) {
        const QString type = i == 0 ? QStringLiteral("corvane-premium")
                : i == 1            ? QStringLiteral("corvane-free")
                                    : QStringLiteral("corvane-partner-%1").arg(i);
        services.append(QJsonObject{
                { "service_type", type },
                { "service_protocol", "vless" },
                { "service_description",
                  QJsonObject{ { "service_name", QStringLiteral("Service %1").arg(i + 1) },
                               { "description", "Locations in many countries" },
                               { "card_description", "Fast and private, for everyday use" },
                               { "min_price_label", "from $4" },
                               { "subscription_plans",
                                 QJsonArray{ QJsonObject{ { "billing_period", "month" },
                                                          { "price_label", "$5" } } } } } } });
    }
    return QJsonObject{ { "user_country_code", "de" }, { "services", services } };
}

// Depth-first search that tests the item itself before its children and returns the first match.
// It walks the visual children, since items made by a view need not be QObject children of the
// page. A null item gives nullptr.
QQuickItem *findInTree(QQuickItem *item, const QString &name)
{
    if (!item)
        return nullptr;
    if (item->objectName() == name)
        return item;
    for (QQuickItem *child : item->childItems()) {
        if (QQuickItem *found = findInTree(child, name))
            return found;
    }
    return nullptr;
}

void BM_ServicesListPush(benchmark::State &state)
{
    const int services = int(state.range(0));
    ScenarioRunner runner(QStringLiteral("bench-services-list"));
    if (!runner.load()) {
        state.SkipWithError("the window did not load");
        return;
    }
    // The model is filled before the timed loop, so loading the catalogue is not part of the
    // measured push.
    runner.root()->findChild<ApiServicesModel *>()->updateModel(catalogue(services));
    PageController *pages = runner.root()->pageController();
    QQuickItem *stack = runner.findItem(QStringLiteral("pageStackView"));
    // Card names count from 0: with 20 services the last is serviceCard19.
    const QString lastCard = QStringLiteral("serviceCard%1").arg(services - 1);
    // The page must be the current one and already hold its last card; the page alone could be
    // there before its cards are.
    const auto shown = [&] {
        auto *page = stack->property("currentItem").value<QQuickItem *>();
        return page &&
                page->objectName() ==
                QLatin1String("qrc:/ui/qml/Pages2/"
                              "PageSetupWizardApiServicesList.qml") &&
                findInTree(page, lastCard) != nullptr;
    };
    for (auto _ : state) {
        const double ms = pagebench::msToFrame(
                runner.window(),
                [&] { emit pages->goToPage(PageLoader::PageSetupWizardApiServicesList, false); },
                shown);
        if (!pagebench::record(state, ms, "the list was never drawn"))
            break;
        // The page is closed after its time is recorded, so the next round pushes it afresh
        // instead of finding it already shown.
        emit pages->closePage();
        pagebench::settle();
    }
}

} // namespace

BENCHMARK(BM_ServicesListPush)
        ->Arg(20)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(20);

CORVANE_PAGE_BENCHMARK_MAIN()
