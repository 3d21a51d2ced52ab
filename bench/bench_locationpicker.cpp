// The location picker page with 2,000 locations: from one typed search
// character, and from the tap that collapses a region, to the first frame
// that shows the new rows; and how late the GUI thread runs while a location
// change waits on a gateway 2 s slow under the busy overlay. The locations
// come from the fake API gateway as a user's account would bring them.
#include "app/corecontroller.h"
#include "app/services/pagecontroller.h"
#include "app/ui/subscriptionuicontroller.h"
#include "configs/apiv2serverconfig.h"
#include "configs/serverconfigutils.h"
#include "fakeapigateway.h"
#include "gateway/gatewaycontroller.h"
#include "guithreadprobe.h"
#include "models/apicountrylistmodel.h"
#include "models/pageloader.h"
#include "pagebench.h"
#include "settings/secureappsettingsrepository.h"
#include "settings/secureserversrepository.h"

#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickItem>
#include <QTest>

namespace {

// Sets how many locations accountReply generates and how many Picker::open() insists on receiving.
constexpr int kLocations = 2000;

// Serves twice: with the default country as the server stored before the window loads, and with
// another country as the content of the gateway's answer to a change. Only server_country_code
// differs between the two. Note that last_config is a string that contains JSON, not a nested
// object.
QJsonObject serviceEntry(const QString &country = QStringLiteral("de-1"))
{
    const QJsonObject api{ { "service_type", "corvane-premium" },
                           { "service_protocol", "vless" },
                           { "user_country_code", "de" },
                           { "server_country_code", country },
                           { "vpn_key", "vpn://issued-hosted" } };
    return QJsonObject{
        { "config_version", 2 },
        { "hostName", "203.0.113.7" },
        { "name", "Hosted" },
        { "defaultContainer", "corvane-xray" },
        { "containers",
          QJsonArray{ QJsonObject{ { "container", "corvane-xray" },
                                   { "xray", QJsonObject{ { "last_config", "{\"x\":1}" } } } } } },
        { "api_config", api },
        { "auth_data", QJsonObject{ { "api_key", "gateway-api-key" } } },
    };
}

// The gateway's answer to a location change: the service in its new place.
QByteArray configReply(const QString &country)
{
    const QByteArray bytes = qCompress(QJsonDocument(serviceEntry(country)).toJson());
    const QString key = QStringLiteral("vpn://") +
            QString::fromLatin1(bytes.toBase64(QByteArray::Base64UrlEncoding |
                                               QByteArray::OmitTrailingEquals));
    return QJsonDocument(QJsonObject{ { "http_status", 200 }, { "config", key } })
            .toJson(QJsonDocument::Compact);
}

// 2,000 locations spread over the catalogue's countries, several per country
// as a large service has them ("Germany 3"), so every region is full.
QByteArray accountReply()
{
    QStringList codes;
    QFile catalogue(QStringLiteral(":/countries/regions.json"));
    // An empty answer carries no locations, which the count check in Picker::open() is there to
    // catch.
    if (!catalogue.open(QIODevice::ReadOnly))
        return {};
    const QJsonArray entries =
            QJsonDocument::fromJson(catalogue.readAll()).object().value("countries").toArray();
    for (const QJsonValue &value : entries) {
        const QString code = value.toObject().value("code").toString();
        // Only two-letter codes are kept. At least one has to remain, because the loop below
        // divides by their number.
        if (code.size() == 2)
            codes.append(code);
    }
    QJsonArray countries;
    for (int i = 0; i < kLocations; ++i) {
        const QString code = codes.at(i % codes.size());
        // Counts the passes through the catalogue, starting at 1. With 200 codes, i = 0 gives the
        // first code number 1, i = 200 the same code number 2, and i = 450 the code at index 50
        // number 3. The pair of code and number is therefore unique as long as the catalogue lists
        // each code once.
        const int n = i / int(codes.size()) + 1;
        // Codes come out as "it-1" or "fr-1", the form in which BM_LocationChangeLateness asks for
        // its rows.
        countries.append(QJsonObject{
                { "server_country_code", code.toLower() + QLatin1Char('-') + QString::number(n) },
                { "server_country_name", QStringLiteral("%1 %2").arg(code).arg(n) } });
    }
    return QJsonDocument(QJsonObject{ { "available_countries", countries } })
            .toJson(QJsonDocument::Compact);
}

// Everything a benchmark needs to work on the open picker page. Call open() first and use the
// other members only if it returned true; otherwise error holds the reason.
struct Picker
{
    // Declared before the runner so that it is destroyed after it, and the window does not outlive
    // the gateway it talks to.
    FakeApiGateway gateway;
    std::unique_ptr<ScenarioRunner> runner;
    // Borrowed from the QML context and not owned; it must not be used once the runner is gone.
    ApiCountryListModel *model = nullptr;
    QString error;

    // The order matters: the gateway must listen before its address can be stored, the settings
    // and the server are written before the window loads, and the account answer must be in place
    // before it is requested. The page is opened last, when the locations are already in the
    // model.
    bool open()
    {
        if (!gateway.start()) {
            error = gateway.errorString();
            return false;
        }
        runner = std::make_unique<ScenarioRunner>(QStringLiteral("bench-locations"));
        SecureAppSettingsRepository appSettings(runner->settings());
        // The public key goes in as Base64 of the whole PEM text, so the setting does not hold the
        // PEM directly.
        appSettings.setDevGatewayConfig(gateway.baseUrl() + "/", QString(),
                                        QString::fromLatin1(gateway.publicKeyPem().toBase64()));
        appSettings.toggleDevGatewayEnv(true);
        SecureServersRepository servers(runner->settings());
        // Passing the entry through ApiV2ServerConfig stores it in the form that type writes, not
        // in the hand-written form above.
        const QJsonObject entry = corvane::ApiV2ServerConfig::fromJson(serviceEntry()).toJson();
        const QString id =
                servers.addServer(QString(), entry, serverConfigUtils::configTypeFromJson(entry))
                        .id;
        if (!runner->load()) {
            error = QStringLiteral("the window did not load");
            return false;
        }
        QQmlContext *context = runner->engine()->rootContext();
        auto *subscription = qobject_cast<SubscriptionUiController *>(
                context->contextProperty(QStringLiteral("SubscriptionUiController"))
                        .value<QObject *>());
        subscription->setAccountReloadDelayForTesting(0);
        context->contextProperty(QStringLiteral("ServersUiController"))
                .value<QObject *>()
                ->setProperty("processedServerId", id);
        gateway.setRoute("/v1/account_info", FakeApiGateway::Reply::json(accountReply()));
        if (!subscription->getAccountInfo(id, true)) {
            error = QStringLiteral("the account did not load");
            return false;
        }
        model = qobject_cast<ApiCountryListModel *>(
                context->contextProperty(QStringLiteral("ApiCountryListModel")).value<QObject *>());
        // Insists on the exact number, so a short or empty list stops the benchmark here and
        // cannot produce a flattering time on fewer rows.
        if (!model || model->locations().size() != kLocations) {
            error = QStringLiteral("the locations did not arrive");
            return false;
        }
        emit runner->root()->findChild<PageController *>()->goToPage(
                PageLoader::PageSettingsApiAvailableCountries);
        if (!runner->findItem(QStringLiteral("countryList"))) {
            error = QStringLiteral("the page did not open");
            return false;
        }
        // Gives the page time to finish its opening work, which would otherwise fall into the
        // first measured frame.
        pagebench::settle(1000);
        return true;
    }

    ~Picker()
    {
        // Members are destroyed only after this body has run, so the explicit reset is what takes
        // the window down before the gateway controller is shut down. The fake gateway follows
        // last, as a member.
        runner.reset();
        GatewayController::shutdown();
    }
};

// Each iteration types one letter and waits for the first frame after the model has laid out its
// rows anew.
void BM_SearchKeystroke(benchmark::State &state)
{
    Picker picker;
    if (!picker.open()) {
        state.SkipWithError(qPrintable(picker.error));
        return;
    }
    QQuickItem *field = picker.runner->findItem(QStringLiteral("countrySearchField"));
    QQuickWindow *window = picker.runner->window();
    // Key events are sent to the window, which passes them to the item with active focus, so
    // without this the letters would not reach the search field.
    field->forceActiveFocus();
    // Each character narrows the list; a cleared field starts the word again.
    const QByteArray word = "germany";
    int next = 0;
    double slowest = 0;
    for (auto _ : state) {
        // True after the seventh letter. The field is emptied and given time to redraw the full
        // list, so the next "g" again starts from all the locations.
        if (next == word.size()) {
            state.PauseTiming();
            field->setProperty("text", QString());
            pagebench::settle(100);
            next = 0;
            state.ResumeTiming();
        }
        const char c = word.at(next++);
        // Taken before the key press, so that a frame drawn merely for the new letter in the field
        // or for the cursor does not count: the revision has to differ first.
        const int before = picker.model->layoutRevision();
        const double ms = pagebench::msToFrame(
                window, [&] { QTest::keyClick(window, c); },
                [&] { return picker.model->layoutRevision() != before; });
        if (!pagebench::record(state, ms, "the search was never drawn"))
            break;
        // Kept beside the mean, which would hide a single slow letter.
        slowest = qMax(slowest, ms);
    }
    state.counters["slowest_ms"] = slowest;
}

void BM_CollapseRegion(benchmark::State &state)
{
    Picker picker;
    if (!picker.open()) {
        state.SkipWithError(qPrintable(picker.error));
        return;
    }
    QQuickWindow *window = picker.runner->window();
    const QString key = QStringLiteral("europe");
    QQuickItem *list = picker.runner->findItem(QStringLiteral("countryList"));
    double slowest = 0;
    for (auto _ : state) {
        // The previous iteration left the region collapsed, so it is opened again here, outside
        // the measured step. The state is tested first because toggling an open region would close
        // it and leave nothing to measure.
        state.PauseTiming();
        // The region's header at the top of the list, open.
        if (picker.model->isSectionCollapsed(key))
            picker.model->toggleSection(key);
        // The top of a ListView is originY, which need not be 0: it can move as the view revises
        // its estimate of the content height. The header must be in view for the click to hit it.
        list->setProperty("contentY", list->property("originY"));
        pagebench::settle(100);
        state.ResumeTiming();
        const QString header = QStringLiteral("sectionHeader_") + key;
        // The measured span starts with the click and ends with a frame drawn once the model
        // reports the region as collapsed.
        const double ms = pagebench::msToFrame(
                window, [&] { picker.runner->click(header); },
                [&] { return picker.model->isSectionCollapsed(key); });
        if (!pagebench::record(state, ms, "the collapse was never drawn"))
            break;
        slowest = qMax(slowest, ms);
    }
    state.counters["slowest_ms"] = slowest;
}

// Each iteration changes the location by a click on its row; the gateway
// answers after 2 s. Reported: the whole change as the time, and the GUI
// thread's worst lateness meanwhile as a counter.
void BM_LocationChangeLateness(benchmark::State &state)
{
    Picker picker;
    if (!picker.open()) {
        state.SkipWithError(qPrintable(picker.error));
        return;
    }
    QQuickWindow *window = picker.runner->window();
    // Looked up once and polled in each round, to prove that the overlay really was up during the
    // change.
    QObject *busy = picker.runner->findObject(QStringLiteral("busyOverlay"));
    auto *pages = picker.runner->root()->findChild<PageController *>();
    qint64 worst = 0;
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Rounds alternate between it-1 and fr-1, beginning with it-1. The stored server starts at
        // de-1, so each round asks for a location other than the current one.
        const QString code = round++ % 2 ? QStringLiteral("fr-1") : QStringLiteral("it-1");
        // Set again each round because the answer names the country that this round is going to
        // click.
        picker.gateway.setRoute("/v1/config",
                                FakeApiGateway::Reply::json(configReply(code)).withDelay(2000));
        // A change leaves the page; each round opens it again.
        QQuickItem *list = picker.runner->findItem(QStringLiteral("countryList"), 0);
        // In the first round the page is still open from Picker::open(), so this branch is for the
        // rounds after a completed change.
        if (!list) {
            emit pages->goToPage(PageLoader::PageSettingsApiAvailableCountries);
            pagebench::settle(1000);
            list = picker.runner->findItem(QStringLiteral("countryList"));
        }
        if (!list) {
            state.SkipWithError("the page did not open again");
            break;
        }
        // A ListView creates items only for rows in or near the visible part. With 2,000 rows the
        // wanted one may not exist yet, so the view is moved there before the click looks for it
        // by name.
        QMetaObject::invokeMethod(list, "positionViewAtIndex",
                                  Q_ARG(int, picker.model->rowForCountryCode(code)),
                                  Q_ARG(int, 1 /* ListView.Center */));
        pagebench::settle(300);
        const QString row = QStringLiteral("countryRow_") + code;
        state.ResumeTiming();
        GuiThreadProbe probe(10);
        // Latched by the timer below: once seen, it stays true, even if the overlay has gone again
        // when the click returns. The flag is declared before the timer, whose handler refers to
        // it.
        bool overlay = false;
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout,
                         [&] { overlay = overlay || busy->property("visible").toBool(); });
        // The timer fires only while events are being processed, so the overlay is noticed if it
        // is visible at one of the 50 ms ticks during the click call.
        watch.start(50);
        QElapsedTimer clock;
        clock.start();
        probe.start();
        const bool clicked = picker.runner->click(row);
        probe.stop();
        // Read straight after the click returns and before the watch is stopped, so the figure
        // covers the whole call, including the gateway's 2 s.
        const double ms = double(clock.nsecsElapsed()) / 1e6;
        watch.stop();
        // Without the overlay the wait under test did not take place, so the round is rejected
        // before its lateness or time is recorded.
        if (!clicked || !overlay) {
            state.SkipWithError(clicked ? "no busy overlay" : "the row was not there");
            break;
        }
        worst = qMax(worst, probe.worstLatenessMs());
        // The library expects seconds: 2,500 ms is passed as 2.5.
        state.SetIterationTime(ms / 1000.0);
    }
    state.counters["worst_lateness_ms"] = double(worst);
    Q_UNUSED(window);
}

} // namespace

// The gateway's delay alone makes these four rounds last at least 8 s.
BENCHMARK(BM_LocationChangeLateness)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(4);
// 42 is six times the seven letters of "germany", so each letter has the same weight in the mean.
// Another count should stay a multiple of seven, as the first letters leave more rows to lay out
// than the later ones.
BENCHMARK(BM_SearchKeystroke)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(42);
BENCHMARK(BM_CollapseRegion)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

CORVANE_PAGE_BENCHMARK_MAIN()
