/*
 * Builds the gateway's JSON replies and a complete controller stack for tests of the subscription
 * UI. The free functions make service entries, a catalogue and the success, captcha and expiry
 * replies that a test can hand to the fake gateway. A Fixture then wires repositories, services
 * and models into one controller, switches its settings to that gateway, and logs the controller's
 * signals as strings to compare. The gateway is started through startGateway() before a Fixture is
 * made, because the constructor reads its address and public key once.
 */
#pragma once

#include "fakeapigateway.h"
#include "settingstestsupport.h"

#include "app/services/settingscontroller.h"
#include "app/ui/subscriptionuicontroller.h"
#include "configs/apiv2serverconfig.h"
#include "configs/serverconfigutils.h"
#include "gateway/gatewaycontroller.h"
#include "gateway/servicescatalogcontroller.h"
#include "gateway/storepurchasecontroller.h"
#include "gateway/subscriptioncontroller.h"
#include "models/apiaccountinfomodel.h"
#include "models/apibenefitsmodel.h"
#include "models/apicountrymodel.h"
#include "models/apidevicesmodel.h"
#include "models/apiservicesmodel.h"
#include "models/apisubscriptionplansmodel.h"
#include "settings/secureserversrepository.h"
#include "settings/serverscontroller.h"
#include "vpn/connectioncontroller.h"
#include "vpn/vpnconnection.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>
#include <QTest>

#include <memory>

// The subscription UI controller over the real gateway services, repositories and models, with
// the gateway reached through the developer-gateway settings pointed at the fake API gateway.
namespace subscriptionui {

// A "config" value as the gateway sends it: vpn:// and base64url of the compressed JSON.
inline QString serviceKey(const QJsonObject &entry)
{
    // qCompress puts a four-byte big-endian length of the uncompressed data before the zlib
    // stream, so the text decodes with qUncompress and not with a bare zlib inflate.
    const QByteArray bytes = qCompress(QJsonDocument(entry).toJson(QJsonDocument::Compact));
    return QStringLiteral("vpn://") +
            QString::fromLatin1(
                    bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

inline QByteArray compact(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

// The reply of v1/config (or v1/trial) that issues `entry`.
inline QByteArray configReply(const QJsonObject &entry)
{
    // The status is repeated inside the body as http_status, and the entry travels as an encoded
    // string, not as a nested object.
    return compact(QJsonObject{ { "http_status", 200 }, { "config", serviceKey(entry) } });
}

// A captcha challenge as the gateway sends it with 402; `message` picks 1118 or 1119.
inline QByteArray challengeReply(const QString &id, const QString &image,
                                 const QString &hint = QString(),
                                 const QString &message = QString())
{
    QJsonObject reply{ { "http_status", 402 }, { "captcha_id", id }, { "captcha_image", image } };
    // An empty hint or message leaves its key out altogether, so the receiver meets a missing key
    // and not an empty string. With only an id and an image the reply has three keys.
    if (!hint.isEmpty())
        reply.insert("hint", hint);
    if (!message.isEmpty())
        reply.insert("message", message);
    return compact(reply);
}

// The two raw literals join into one JSON object. The space before the first closing delimiter is
// part of the text and keeps "retrieve" and "subscription" apart.
inline const QByteArray kExpiredReply = R"({"http_status":422,"message":"Failed to retrieve )"
                                        R"(subscription information. Is it activated?"})";

// A gateway service entry as the gateway issues it (a VLESS one: no key substitution).
inline QJsonObject serviceEntry(const QString &name = QStringLiteral("Hosted NL"),
                                const QString &serviceType = QStringLiteral("corvane-free"),
                                const QJsonObject &apiChanges = {})
{
    QJsonObject api{ { "service_type", serviceType },
                     { "service_protocol", "vless" },
                     { "user_country_code", "de" },
                     { "server_country_code", "nl" },
                     { "vpn_key", "vpn://issued-" + name.toLower().replace(' ', '-') } };
    // Inserting over an existing key replaces its value, so apiChanges can override a default
    // above or add a field, but it cannot take one away. Passing { "server_country_code", "fi" }
    // changes the country and leaves the other four fields as they are.
    for (auto it = apiChanges.begin(); it != apiChanges.end(); ++it)
        api.insert(it.key(), it.value());
    // last_config is a string that itself contains JSON, hence the escaped quotes; the other
    // levels are real objects and arrays. defaultContainer names the one container in the list, so
    // the two must change together.
    return QJsonObject{
        { "config_version", 2 },
        { "hostName", "203.0.113.7" },
        { "name", name },
        { "description", "Hosted service" },
        { "defaultContainer", "corvane-xray" },
        { "containers",
          QJsonArray{ QJsonObject{ { "container", "corvane-xray" },
                                   { "xray", QJsonObject{ { "last_config", "{\"x\":1}" } } } } } },
        { "api_config", api },
        { "auth_data", QJsonObject{ { "api_key", "gateway-api-key" } } },
    };
}

// A self-hosted entry, so the list is not empty before an import.
inline QJsonObject ownServerEntry()
{
    // Without api_config, storeEntry() saves this object as it stands instead of passing it
    // through ApiV2ServerConfig.
    return QJsonObject{ { "name", "Own server" }, { "hostName", "198.51.100.7" } };
}

// The catalogue: a premium service with two plans and a benefit, and the free service.
inline QJsonObject catalogueReply()
{
    const QJsonObject premium{
        { "service_type", "corvane-premium" },
        { "service_protocol", "cwg" },
        { "service_description",
          QJsonObject{
                  { "service_name", "Premium" },
                  { "subscription_plans",
                    QJsonArray{
                            QJsonObject{ { "billing_period", "month" }, { "price_amount", 5 } },
                            QJsonObject{ { "billing_period", "year" }, { "price_amount", 40 } } } },
                  { "benefits", QJsonArray{ QJsonObject{ { "title", "Fast" } } } } } },
    };
    // Has no subscription_plans key at all, and three benefits against the single one of the
    // premium service, so the benefit count alone tells which service is shown.
    const QJsonObject free{
        { "service_type", "corvane-free" },
        { "service_protocol", "vless" },
        { "service_description",
          QJsonObject{ { "service_name", "Free" },
                       { "benefits",
                         QJsonArray{ QJsonObject{ { "title", "No cost" } },
                                     QJsonObject{ { "title", "No account" } },
                                     QJsonObject{ { "title", "No ads" } } } } } },
    };
    // The order of the array is premium, then free. Tests select by service type through
    // selectService(), which looks the index up instead of relying on this order.
    return QJsonObject{ { "user_country_code", "de" },
                        { "services", QJsonArray{ premium, free } } };
}

inline QJsonObject bodyOf(const FakeApiGateway::Request &request)
{
    // A body that is not valid JSON, or whose top level is an array, gives an empty object, so a
    // check on a missing field can also mean that the body did not parse.
    return QJsonDocument::fromJson(request.body).object();
}

// Everything the controller works on, made afresh per test.
class Fixture
{
public:
    // The initializers run in the order the members are declared, not in the order written here.
    // The settings file comes first because the repositories and services take pointers out of it.
    explicit Fixture(FakeApiGateway &gateway)
        : settings(std::make_unique<settingstest::SettingsFile>()), servers(settings->store()),
          serversController(&servers, settings->repo()), catalogueController(settings->repo()),
          subscriptionController(&servers, settings->repo()),
          storeController(&servers, settings->repo()),
          settingsController(&servers, settings->repo()),
          connectionController(&servers, settings->repo(), &vpnConnection),
          controller(&serversController, &servicesModel, &catalogueController,
                     &subscriptionController, &storeController, &plansModel, &benefitsModel,
                     &accountModel, &countryModel, &devicesModel, &settingsController,
                     &connectionController)
    {
        // The developer gateway of the settings, pointed at the fake.
        settings->repo()->setDevGatewayConfig(
                gateway.baseUrl() + "/", QString(),
                QString::fromLatin1(gateway.publicKeyPem().toBase64()));
        // Setting the address and key is a separate step from switching the developer gateway on;
        // both are done before a test gets to use the controller.
        settings->repo()->toggleDevGatewayEnv(true);
        controller.setAccountReloadDelayForTesting(0);
        // Connected last, so whatever the controller emits during the set-up above stays out of
        // signalLog and a test starts with an empty log.
        record();
    }

    QString storeEntry(const QJsonObject &entry)
    {
        // A gateway entry goes through ApiV2ServerConfig and back, so what is stored is the form
        // that class writes, which a test should not assume to be identical to its input. The type
        // is then worked out from this stored form.
        const QJsonObject stored = entry.contains("api_config")
                ? corvane::ApiV2ServerConfig::fromJson(entry).toJson()
                : entry;
        const auto added =
                servers.addServer(QString(), stored, serverConfigUtils::configTypeFromJson(stored));
        // QCOMPARE leaves the enclosing function with a plain return, which does not fit one
        // returning QString, so it sits in a lambda without a result. A failure marks the test as
        // failed, but execution goes on and the id is still returned.
        [&] { QCOMPARE(added.error, corvane::ErrorCode::NoError); }();
        return added.id;
    }

    // Puts the catalogue into the services model and selects the service of `type`.
    void selectService(const QString &type)
    {
        servicesModel.updateModel(catalogueReply());
        // The index is looked up in the model just filled, so the update has to come first. The
        // plans and benefits models are not touched here.
        servicesModel.setServiceIndex(servicesModel.serviceIndexForType(type));
    }

    // The tunnel as the connection object reports it; no repositories, so no network change.
    void setConnected(bool connected)
    {
        // A tunnel comes up through Connecting, as the connection allows it.
        if (connected)
            vpnConnection.setConnectionState(Vpn::Connecting);
        // Going down takes a single step, straight to Disconnected, while going up makes two state
        // changes in a row.
        vpnConnection.setConnectionState(connected ? Vpn::Connected : Vpn::Disconnected);
    }

    // Every signal of the controller, in order, as "name(arguments)".
    QStringList signalLog;

    // Must stay the first of the objects below: they hold pointers into it, and being destroyed in
    // reverse order they are gone before it is.
    std::unique_ptr<settingstest::SettingsFile> settings;
    SecureServersRepository servers;
    ServersController serversController;
    ServicesCatalogController catalogueController;
    SubscriptionController subscriptionController;
    StorePurchaseController storeController;
    SettingsController settingsController;
    // Declared ahead of the connection controller, which keeps its address from construction on.
    VpnConnection vpnConnection;
    ConnectionController connectionController;
    ApiServicesModel servicesModel;
    ApiSubscriptionPlansModel plansModel;
    ApiBenefitsModel benefitsModel;
    ApiAccountInfoModel accountModel;
    ApiCountryModel countryModel;
    ApiDevicesModel devicesModel;
    // Last on purpose of lifetime: everything it was given pointers to is built before it and
    // outlives it, and so does signalLog, which its signals write to.
    SubscriptionUiController controller;

private:
    void record()
    {
        using C = SubscriptionUiController;
        // The connections have no context object, so each lambda runs directly in the thread that
        // emits and lasts until the controller is destroyed.
        auto add = [this](const QString &entry) { signalLog.append(entry); };
        // Logs the bare name without parentheses. Qt lets a functor take fewer arguments than the
        // signal has, so arguments of a signal connected this way would be dropped silently. Only
        // the pointer is captured, so the name must be a string literal.
        auto named = [add](const char *name) { return [add, name] { add(QLatin1String(name)); }; };
        auto withText = [add](const char *name) {
            return [add, name](const QString &text) {
                add(QStringLiteral("%1(%2)").arg(QLatin1String(name), text));
            };
        };
        QObject::connect(&controller, &C::configValidated, [add](bool valid) {
            add(valid ? QStringLiteral("configValidated(true)")
                      : QStringLiteral("configValidated(false)"));
        });
        // Logged as the number of the code, so an expected entry is built from int(code) too.
        QObject::connect(&controller, &C::errorOccurred, [add](corvane::ErrorCode code) {
            add(QStringLiteral("errorOccurred(%1)").arg(int(code)));
        });
        QObject::connect(&controller, &C::installServerFromApiFinished,
                         [add](const QString &message, int index) {
                             add(QStringLiteral("installServerFromApiFinished(%1,%2)")
                                         .arg(message)
                                         .arg(index));
                         });
        QObject::connect(&controller, &C::captchaRequired,
                         [add](const QString &id, const QString &image, const QString &hint) {
                             // The three texts are filled in together, so a percent sign in the id
                             // or image is not taken for a placeholder. An empty hint leaves the
                             // last comma: "captchaRequired(id,image,)".
                             add(QStringLiteral("captchaRequired(%1,%2,%3)").arg(id, image, hint));
                         });
        QObject::connect(&controller, &C::trialEmailError, withText("trialEmailError"));
        QObject::connect(&controller, &C::renewalLinkReceived, withText("renewalLinkReceived"));
        QObject::connect(&controller, &C::backgroundPurchaseCompleted,
                         withText("backgroundPurchaseCompleted"));
        QObject::connect(&controller, &C::changeApiCountryFinished,
                         withText("changeApiCountryFinished"));
        QObject::connect(&controller, &C::reloadServerFromApiFinished,
                         withText("reloadServerFromApiFinished"));
        QObject::connect(&controller, &C::apiConfigRemoved, withText("apiConfigRemoved"));
        QObject::connect(&controller, &C::apiServerRemoved, withText("apiServerRemoved"));
        QObject::connect(&controller, &C::subscriptionExpiredOnServer,
                         named("subscriptionExpiredOnServer"));
        QObject::connect(&controller, &C::updateServerFromApiFinished,
                         named("updateServerFromApiFinished"));
        QObject::connect(&controller, &C::subscriptionRefreshNeeded,
                         named("subscriptionRefreshNeeded"));
        QObject::connect(&controller, &C::vpnKeyExportReady, named("vpnKeyExportReady"));
        QObject::connect(&controller, &C::captchaFlowDismissRequested,
                         named("captchaFlowDismissRequested"));
        QObject::connect(&controller, &C::unsupportedConnectDrawerRequested,
                         named("unsupportedConnectDrawerRequested"));
    }
};

// Starts the fake once per test program; routes and records are cleared per test.
inline bool startGateway(FakeApiGateway &gateway)
{
    // The test environment is prepared before the gateway starts and before any Fixture opens its
    // settings. A false result means the gateway did not start, and the tests cannot go on.
    settingstest::initTestEnvironment();
    return gateway.start();
}

} // namespace subscriptionui
