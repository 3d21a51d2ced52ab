/*
 * Drives SubscriptionController through what can be done with a stored service: reading the
 * account, leaving a device, removal, exports, choice of protocol and the renewal link. A test
 * typically stores an entry with storeEntry(), gives the fake gateway a canned reply, makes the
 * call and looks at the returned code, the request that arrived and the stored JSON. init()
 * rebuilds settings, repository and controller each time and stops the clock at kNow, while the
 * gateway serves the whole run. pointAt() sets the address the controller talks to, so one test
 * can lead it to a closed port.
 */
#include "../support/testports.h"
#include "consolecapture.h"
#include "fakeapigateway.h"
#include "messagecatcher.h"
#include "settingstestsupport.h"

#include "configs/apiutils.h"
#include "configs/apiv2serverconfig.h"
#include "configs/serverconfigutils.h"
#include "gateway/gatewaycontroller.h"
#include "gateway/subscriptioncontroller.h"
#include "settings/secureserversrepository.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <memory>

using corvane::ErrorCode;
using corvane::GatewayEnvironment;

namespace {

// Marks the places in an issued configuration where the private key belongs. The gateway never has
// that key; the export fills it in on this side, see nativeExport().
const QString kPlaceholder = QStringLiteral("$WIREGUARD_CLIENT_PRIVATE_KEY");
// The fixed "now" of the renewal-status table.
const QDateTime kNow(QDate(2030, 5, 1), QTime(12, 0), Qt::UTC);

// A port on loopback that nobody listens on: connections are refused at once.
quint16 closedPort()
{
    return testPorts::reserve(testPorts::Kind::Tcp);
}

// A CWG container as the gateway issues it: the server part with its
// parameters and the client part as JSON text under "last_config".
QJsonObject cwgContainer()
{
    // The same facts appear twice, as fields and inside the "config" text. The port is a number in
    // this part, while the protocol part below holds it as text.
    const QJsonObject client{
        { "config",
          "[Interface]\nAddress = 10.8.1.7/32\nPrivateKey = " + kPlaceholder +
                  "\n\n[Peer]\nPublicKey = c2VydmVyLXB1YmxpYy1rZXktb2YtMzItYnl0ZXMhIT0=\n"
                  "Endpoint = 203.0.113.7:41820\nAllowedIPs = 0.0.0.0/0\n" },
        { "hostName", "203.0.113.7" },
        { "port", 41820 },
        { "client_ip", "10.8.1.7" },
        { "client_priv_key", kPlaceholder },
        { "server_pub_key", "c2VydmVyLXB1YmxpYy1rZXktb2YtMzItYnl0ZXMhIT0=" },
        { "Jc", "4" },
        { "H1", "1020325451" },
    };
    const QJsonObject protocol{
        { "port", "41820" },
        { "transport_proto", "udp" },
        { "Jc", "4" },
        { "H1", "1020325451" },
        { "last_config", QString::fromUtf8(QJsonDocument(client).toJson(QJsonDocument::Compact)) },
    };
    return QJsonObject{ { "container", "corvane-cwg" }, { "cwg", protocol } };
}

QJsonObject place(const char *code, const QJsonArray &protocols)
{
    return QJsonObject{ { "server_country_code", code }, { "available_protocols", protocols } };
}

// A complete stored service. The user's country "de" and the server's country "nl" differ, so a
// request that mixed them up would show. "nl" is listed twice among the countries with different
// protocols, and availableProtocols() has to answer from the first of the two.
QJsonObject serviceEntry(const QString &serviceType = QStringLiteral("corvane-premium"))
{
    return QJsonObject{
        { "config_version", 2 },
        { "name", "Premium NL" },
        { "description", "Hosted service" },
        { "hostName", "203.0.113.7" },
        { "dns1", "1.1.1.1" },
        { "dns2", "1.0.0.1" },
        { "defaultContainer", "corvane-cwg" },
        { "containers", QJsonArray{ cwgContainer() } },
        { "api_config",
          QJsonObject{
                  { "service_type", serviceType },
                  { "service_protocol", "cwg" },
                  { "user_country_code", "de" },
                  { "server_country_code", "nl" },
                  { "subscription", QJsonObject{ { "end_date", "2031-01-01T00:00:00Z" } } },
                  { "public_key", QJsonObject{ { "expires_at", "2030-06-01T00:00:00Z" } } },
                  { "available_countries",
                    QJsonArray{ place("fi", { "cwg" }), place("nl", { "vless", "cwg" }),
                                place("nl", { "openvpn" }) } },
          } },
        { "auth_data", QJsonObject{ { "api_key", "account-api-key" } } },
    };
}

// Returns a copy of the entry with some api_config fields replaced; fields not named in changes
// stay. A nested object is replaced as a whole: passing "subscription" with an end_date drops
// whatever else it held.
QJsonObject withApi(QJsonObject entry, const QJsonObject &changes)
{
    QJsonObject api = entry.value("api_config").toObject();
    for (auto it = changes.begin(); it != changes.end(); ++it)
        api.insert(it.key(), it.value());
    entry.insert("api_config", api);
    return entry;
}

QJsonObject bodyOf(const FakeApiGateway::Request &request)
{
    return QJsonDocument::fromJson(request.body).object();
}

// Works on a copy, so two stored states can be compared apart from one field. A key that is absent
// is no error, which lets it be used on both sides of a removal.
QJsonObject withoutKey(QJsonObject json, const QString &key)
{
    json.remove(key);
    return json;
}

// The public half of a WireGuard private key, from the wg program.
QString wgPublicKey(const QString &privateKey)
{
    // A separate program works out the public key, so the comparison does not rest on the key code
    // under test. If wg cannot be started the result is empty and the caller's comparison fails.
    QProcess wg;
    wg.start(QStringLiteral("wg"), { QStringLiteral("pubkey") });
    if (!wg.waitForStarted(10000))
        return QString();
    wg.write(privateKey.toLatin1() + '\n');
    // Gives wg the end of its input. With the channel left open it could go on reading until the
    // ten seconds are over.
    wg.closeWriteChannel();
    wg.waitForFinished(10000);
    return QString::fromLatin1(wg.readAllStandardOutput()).trimmed();
}

} // namespace

class tst_SubscriptionAccount : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void renewalStatus_data();
    void renewalStatus();
    void accountInfoReplies_data();
    void accountInfoReplies();

    void premiumTest_data();
    void premiumTest();
    void deactivateDevice_data();
    void deactivateDevice();
    void deactivateExternalDevice_data();
    void deactivateExternalDevice();

    void removeServer();
    void removeServerRefusedPort();
    void removeServerHangingGateway();
    void removeApiConfig();
    void changesTheStoreRefusesAreErrors_data();
    void changesTheStoreRefusesAreErrors();

    void nativeExport();
    void nativeExportErrors_data();
    void nativeExportErrors();
    void nativeRevoke_data();
    void nativeRevoke();

    void vpnKeyExport_data();
    void vpnKeyExport();

    void protocols();
    void availableProtocols_data();
    void availableProtocols();

    void renewalLink_data();
    void renewalLink();
    void renewalLinkUnknownId();
    void renewalLinkOutlivesCaller();

    void unknownServer();
    void logHoldsNoSecrets();

private:
    QString storeEntry(const QJsonObject &entry);
    // An unknown id gives an empty object, so after a removal this compares as different from the
    // earlier state.
    QJsonObject storedJson(const QString &id) const
    {
        return m_servers->serverJsonById(id).value_or(QJsonObject());
    }
    void pointAt(const QString &baseUrl);
    SubscriptionController::RenewalLink waitFor(QFuture<SubscriptionController::RenewalLink> f);

    FakeApiGateway m_gateway;
    // Destroyed in reverse order: the controller before the repository it points to, and that
    // before the settings below it.
    std::unique_ptr<settingstest::SettingsFile> m_settings;
    std::unique_ptr<SecureServersRepository> m_servers;
    std::unique_ptr<SubscriptionController> m_controller;
};

void tst_SubscriptionAccount::initTestCase()
{
    settingstest::initTestEnvironment();
    // A failure here makes QTest skip the tests, as they all read the gateway's address and key in
    // init().
    QVERIFY2(m_gateway.start(), qPrintable(m_gateway.errorString()));
}

void tst_SubscriptionAccount::cleanupTestCase()
{
    GatewayController::shutdown();
    m_gateway.stop();
}

void tst_SubscriptionAccount::init()
{
    // The gateway outlives the single test, so routes and recorded requests of the previous row
    // would otherwise count in this one.
    m_gateway.clearRoutes();
    m_gateway.clearRequests();
    m_settings = std::make_unique<settingstest::SettingsFile>();
    m_servers = std::make_unique<SecureServersRepository>(m_settings->store());
    m_controller = std::make_unique<SubscriptionController>(m_servers.get(), m_settings->repo());
    // Whether a subscription is active, ending soon or over depends on the present time. With the
    // clock stopped, the dates in the tables keep their meaning on whatever day the tests run.
    m_controller->setClockForTesting([] { return kNow; });
    pointAt(m_gateway.baseUrl());
}

void tst_SubscriptionAccount::cleanup()
{
    // The source is replaced before the objects are taken down, and these go in the reverse of the
    // order in which init() built them.
    GatewayController::setEnvironmentSourceForTesting({});
    m_controller.reset();
    m_servers.reset();
    m_settings.reset();
}

// Replaces the whole environment source. The public key stays that of the fake gateway even when
// the address leads elsewhere, so only the connection can fail. The environment is captured by
// value and outlives this call, and the same one is given for test and real purchases.
void tst_SubscriptionAccount::pointAt(const QString &baseUrl)
{
    const GatewayEnvironment environment{ baseUrl + "/", m_gateway.publicKeyPem(), "", "", true };
    GatewayController::setEnvironmentSourceForTesting([environment](bool) { return environment; });
}

// The entry is normalised through ApiV2ServerConfig before it is stored, past the controller, and
// the config type is taken from the normalised form.
QString tst_SubscriptionAccount::storeEntry(const QJsonObject &entry)
{
    const QJsonObject normal = corvane::ApiV2ServerConfig::fromJson(entry).toJson();
    const auto added =
            m_servers->addServer(QString(), normal, serverConfigUtils::configTypeFromJson(normal));
    // The lambda takes the plain return inside QCOMPARE, which a function returning a QString
    // cannot contain. A failure is recorded, but this function goes on.
    [&] { QCOMPARE(added.error, corvane::ErrorCode::NoError); }();
    return added.id;
}

SubscriptionController::RenewalLink
tst_SubscriptionAccount::waitFor(QFuture<SubscriptionController::RenewalLink> future)
{
    // QTRY_VERIFY_WITH_TIMEOUT runs the event loop while it waits. That is needed, because the
    // reply's handler runs on this same thread and a blocking wait would hold it up.
    [&] { QTRY_VERIFY_WITH_TIMEOUT(future.isFinished(), 30000); }();
    // After a timeout a default value is returned instead of calling result(), which would block
    // on the unfinished future.
    return future.isFinished() ? future.result() : SubscriptionController::RenewalLink{};
}

void tst_SubscriptionAccount::renewalStatus_data()
{
    QTest::addColumn<bool>("expiredByServer");
    QTest::addColumn<QString>("endDate");
    QTest::addColumn<QString>("status");
    // The end lies eight months after the fixed now, yet the flag set by the server decides alone.
    QTest::newRow("server's flag beats a future end") << true << "2031-01-01T00:00:00Z"
                                                      << "expired";
    QTest::newRow("server's flag without end") << true << ""
                                               << "expired";
    // Without an end date nothing is known to run out, so the service counts as active.
    QTest::newRow("no end date") << false << ""
                                 << "active";
    QTest::newRow("ended yesterday") << false << "2030-04-30T12:00:00Z"
                                     << "expired";
    // The moment of the end already counts as expired, and a time written with milliseconds has to
    // be understood too.
    QTest::newRow("ends now") << false << "2030-05-01T12:00:00.000Z"
                              << "expired";
    QTest::newRow("10 days ahead") << false << "2030-05-11T12:00:00Z"
                                   << "expire_soon";
    // Thirty days after 1 May 12:00 is 31 May 12:00. That moment still belongs to "expire_soon";
    // the next row, one second later, is "active", so the limit is inclusive.
    QTest::newRow("30th day's moment") << false << "2030-05-31T12:00:00Z"
                                       << "expire_soon";
    QTest::newRow("one second past 30 days") << false << "2030-05-31T12:00:01Z"
                                             << "active";
    QTest::newRow("40 days ahead") << false << "2030-06-10T12:00:00Z"
                                   << "active";
    // A date that cannot be parsed is treated like a missing one and does not make the service
    // expire.
    QTest::newRow("unreadable end") << false << "soon"
                                    << "active";
}

// The status word and the rest of the account body, with the reply handed on.
void tst_SubscriptionAccount::renewalStatus()
{
    QFETCH(bool, expiredByServer);
    QFETCH(QString, endDate);
    QFETCH(QString, status);
    const QString id =
            storeEntry(withApi(serviceEntry(),
                               { { "subscription_expired_by_server", expiredByServer },
                                 { "subscription", QJsonObject{ { "end_date", endDate } } } }));
    const QByteArray reply = R"({"http_status":200,"active_device_count":2,"devices":[]})";
    m_gateway.setRoute("/v1/account_info", FakeApiGateway::Reply::json(reply));

    QJsonObject account;
    QCOMPARE(m_controller->getAccountInfo(id, account), ErrorCode::NoError);
    // The reply is handed on whole, including http_status, and not just the fields this program
    // knows.
    QCOMPARE(account, QJsonDocument::fromJson(reply).object());
    QCOMPARE(m_gateway.requestCount(), 1);
    QCOMPARE(m_gateway.requests().first().path, QString("/v1/account_info"));
    const QJsonObject body = bodyOf(m_gateway.requests().first());
    QCOMPARE(body.value("subscription_status").toString(), status);
    QCOMPARE(body.value("user_country_code").toString(), QString("de"));
    QCOMPARE(body.value("service_type").toString(), QString("corvane-premium"));
    QCOMPARE(body.value("auth_data").toObject(), QJsonObject({ { "api_key", "account-api-key" } }));
    QVERIFY(!body.value("cli_version").toString().isEmpty());
    // The program's version is sent under two names, and both must hold the same text.
    QCOMPARE(body.value("cli_version"), body.value("app_version"));
    QCOMPARE(body.value("installation_uuid").toString(),
             m_settings->repo()->getInstallationUuid(false));
    // The account does not belong to one location, so the server's country is left out here.
    // deactivateDevice() does send it.
    QVERIFY(!body.contains("server_country_code"));
}

void tst_SubscriptionAccount::accountInfoReplies_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<ErrorCode>("code");
    QTest::addColumn<QJsonObject>("expected");
    // A marker in the caller's object. It shows whether the call replaced the object or left it
    // alone.
    const QJsonObject before{ { "before", true } };
    // A reply that is valid JSON but not an object is no error: the account becomes empty. With an
    // error code the caller's object keeps its old content, as in the rows below.
    QTest::newRow("not an object") << QByteArray("[1,2]") << ErrorCode::NoError << QJsonObject();
    QTest::newRow("404") << QByteArray(R"({"http_status":404})") << ErrorCode::ApiNotFoundError
                         << before;
    QTest::newRow("expired at the gateway")
            << QByteArray(R"({"http_status":422,"message":"Failed to retrieve subscription )"
                          R"(information. Is it activated?"})")
            << ErrorCode::ApiSubscriptionExpiredError << before;
}

void tst_SubscriptionAccount::accountInfoReplies()
{
    QFETCH(QByteArray, reply);
    QFETCH(ErrorCode, code);
    QFETCH(QJsonObject, expected);
    const QString id = storeEntry(serviceEntry());
    // The state is taken before the call, so the last check covers the row where the gateway says
    // the subscription has expired: the code reports it, and the stored entry does not change.
    const QJsonObject stored = storedJson(id);
    m_gateway.setRoute("/v1/account_info", FakeApiGateway::Reply::json(reply));
    QJsonObject account{ { "before", true } };
    QCOMPARE(m_controller->getAccountInfo(id, account), code);
    QCOMPARE(account, expected);
    // Reading the account never marks the entry.
    QCOMPARE(storedJson(id), stored);
}

void tst_SubscriptionAccount::premiumTest_data()
{
    QTest::addColumn<QString>("serviceType");
    QTest::addColumn<bool>("asksGateway");
    QTest::newRow("premium") << "corvane-premium" << true;
    QTest::newRow("external premium") << "external-premium" << true;
    QTest::newRow("free") << "corvane-free" << false;
}

// Only a premium service has devices to leave.
void tst_SubscriptionAccount::premiumTest()
{
    QFETCH(QString, serviceType);
    QFETCH(bool, asksGateway);
    const QString id = storeEntry(serviceEntry(serviceType));
    QCOMPARE(m_controller->deactivateDevice(id), ErrorCode::NoError);
    QCOMPARE(m_controller->deactivateExternalDevice(id, "other-device", "nl"), ErrorCode::NoError);
    // A premium service sends one request for each of the two calls. A free one sends none,
    // although both calls report success there as well.
    QCOMPARE(m_gateway.requestCount(), asksGateway ? 2 : 0);
    // The first call names this installation and empties the premium entry. The free entry keeps
    // its containers, as there was no device to give up.
    QCOMPARE(m_servers->apiV2Config(id)->hasContainers(), !asksGateway);
}

void tst_SubscriptionAccount::deactivateDevice_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<ErrorCode>("code");
    QTest::addColumn<bool>("emptied");
    QTest::newRow("revoked") << QByteArray(R"({"http_status":200})") << ErrorCode::NoError << true;
    // A device the gateway no longer knows is as good as revoked, so 404 becomes success and the
    // local configuration goes too.
    QTest::newRow("already gone") << QByteArray(R"({"http_status":404})") << ErrorCode::NoError
                                  << true;
    // While the gateway may still hold the device, the configuration has to stay, so that the
    // entry and the gateway keep agreeing.
    QTest::newRow("gateway error")
            << QByteArray(R"({"http_status":500})") << ErrorCode::ApiConfigDownloadError << false;
    QTest::newRow("rate limited") << QByteArray(R"({"http_status":429})")
                                  << ErrorCode::ApiRateLimitError << false;
}

void tst_SubscriptionAccount::deactivateDevice()
{
    QFETCH(QByteArray, reply);
    QFETCH(ErrorCode, code);
    QFETCH(bool, emptied);
    const QString id = storeEntry(serviceEntry());
    const QJsonObject before = storedJson(id);
    m_gateway.setRoute("/v1/revoke_config", FakeApiGateway::Reply::json(reply));

    QCOMPARE(m_controller->deactivateDevice(id), code);
    QCOMPARE(m_gateway.requests().first().path, QString("/v1/revoke_config"));
    const QJsonObject body = bodyOf(m_gateway.requests().first());
    QCOMPARE(body.value("installation_uuid").toString(),
             m_settings->repo()->getInstallationUuid(false));
    // The country comes from the stored entry, where the server's country "nl" and the user's "de"
    // are separate fields.
    QCOMPARE(body.value("server_country_code").toString(), QString("nl"));
    QCOMPARE(body.value("user_country_code").toString(), QString("de"));
    QCOMPARE(body.value("service_type").toString(), QString("corvane-premium"));
    QCOMPARE(body.value("auth_data").toObject(), QJsonObject({ { "api_key", "account-api-key" } }));

    const QJsonObject after = storedJson(id);
    // Only the containers go; the default container, host and service stay.
    QCOMPARE(withoutKey(after, "containers"), withoutKey(before, "containers"));
    // The field itself disappears; an empty array left in its place would fail this check.
    QCOMPARE(after.contains("containers"), !emptied);
}

void tst_SubscriptionAccount::deactivateExternalDevice_data()
{
    QTest::addColumn<QString>("device"); // "own" stands for this installation's id
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<ErrorCode>("code");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("emptied");
    const QByteArray ok = R"({"http_status":200})";
    const QByteArray gone = R"({"http_status":404})";
    // Revoking this installation by its own id has the effect of deactivateDevice(): the
    // containers go. For the id of another device the local entry stays as it was.
    QTest::newRow("this installation") << "own" << ok << ErrorCode::NoError << true << true;
    QTest::newRow("this installation, already gone")
            << "own" << gone << ErrorCode::NoError << true << true;
    QTest::newRow("another device")
            << "5d0c3a9e-other" << ok << ErrorCode::NoError << true << false;
    QTest::newRow("another device, already gone")
            << "5d0c3a9e-other" << gone << ErrorCode::NoError << true << false;
    QTest::newRow("gateway error") << "own" << QByteArray(R"({"http_status":500})")
                                   << ErrorCode::ApiConfigDownloadError << true << false;
    // Without an id the body would name this installation: refused, nothing sent.
    QTest::newRow("empty id") << "" << ok << ErrorCode::InternalError << false << false;
}

void tst_SubscriptionAccount::deactivateExternalDevice()
{
    QFETCH(QString, device);
    QFETCH(QByteArray, reply);
    QFETCH(ErrorCode, code);
    QFETCH(bool, asked);
    QFETCH(bool, emptied);
    const QString id = storeEntry(serviceEntry());
    const QJsonObject before = storedJson(id);
    // Taken before the call, so the table's word "own" can be replaced by the real id and the last
    // line can show that the id did not change.
    const QString own = m_settings->repo()->getInstallationUuid(true);
    const QString uuid = device == "own" ? own : device;
    m_gateway.setRoute("/v1/revoke_config", FakeApiGateway::Reply::json(reply));

    // The entry holds "nl" and the call names "fi". The body must carry the argument, because the
    // other device may be on another server.
    QCOMPARE(m_controller->deactivateExternalDevice(id, uuid, "fi"), code);
    // The empty id must be refused before anything is sent, so here the absence of a request
    // matters as much as the error code.
    QCOMPARE(m_gateway.requestCount(), asked ? 1 : 0);
    if (asked) {
        const QJsonObject body = bodyOf(m_gateway.requests().first());
        QCOMPARE(body.value("installation_uuid").toString(), uuid);
        QCOMPARE(body.value("server_country_code").toString(), QString("fi"));
        QCOMPARE(body.value("service_type").toString(), QString("corvane-premium"));
    }
    const QJsonObject after = storedJson(id);
    QCOMPARE(withoutKey(after, "containers"), withoutKey(before, "containers"));
    QCOMPARE(after.contains("containers"), !emptied);
    // Giving up a device does not give this installation a new id, even when the device was this
    // one.
    QCOMPARE(m_settings->repo()->getInstallationUuid(false), own);
}

void tst_SubscriptionAccount::removeServer()
{
    // A server of the user's own, with no api_config. It shares the repository with the services
    // but must not be removable through this controller.
    const QString selfHosted =
            m_servers
                    ->addServer(
                            QString(),
                            QJsonObject{ { "name", "Own server" }, { "hostName", "198.51.100.7" } },
                            serverConfigUtils::configTypeFromJson(QJsonObject{
                                    { "name", "Own server" }, { "hostName", "198.51.100.7" } }))
                    .id;
    // The error of addServer() is not looked at above, so this confirms that the server was really
    // stored.
    QVERIFY(m_servers->indexOfServerId(selfHosted) >= 0);
    const QString premium = storeEntry(serviceEntry());
    const QString free = storeEntry(serviceEntry("corvane-free"));

    // An empty id, an unknown id and a server that is no subscription give the same error, and
    // each has to leave all three entries in place.
    QCOMPARE(m_controller->removeServer(QString()), ErrorCode::InternalError);
    QCOMPARE(m_controller->removeServer("no-such-server"), ErrorCode::InternalError);
    QCOMPARE(m_controller->removeServer(selfHosted), ErrorCode::InternalError);
    QCOMPARE(m_servers->serversCount(), 3);
    QCOMPARE(m_gateway.requestCount(), 0);

    // A free service has no device to leave: removed without a request.
    QCOMPARE(m_controller->removeServer(free), ErrorCode::NoError);
    QCOMPARE(m_gateway.requestCount(), 0);
    QCOMPARE(m_controller->removeServer(premium), ErrorCode::NoError);
    QCOMPARE(m_gateway.requestCount(), 1);
    QCOMPARE(m_gateway.requests().first().path, QString("/v1/revoke_config"));
    // Only the two services are gone; the server of the user's own is still listed.
    QCOMPARE(m_servers->orderedServerIds(), QStringList{ selfHosted });
}

void tst_SubscriptionAccount::removeServerRefusedPort()
{
    const QString id = storeEntry(serviceEntry());
    // The address is changed after the entry is stored, so the revocation meets a refused
    // connection and gets no reply at all.
    pointAt(QStringLiteral("http://127.0.0.1:%1").arg(closedPort()));
    MessageCatcher catcher;
    ConsoleCapture console;
    // A failed revocation does not keep the entry: the user gets rid of the service even without a
    // network. The failure is only logged, which the text below checks.
    QCOMPARE(m_controller->removeServer(id), ErrorCode::NoError);
    console.restore();
    QCOMPARE(m_servers->serversCount(), 0);
    // Messages caught from Qt and text written to the console are joined, so the line is found
    // whichever way it was put out.
    const QString log = catcher.dump() + QString::fromUtf8(console.out() + console.err());
    QVERIFY2(log.contains("SubscriptionController::removeServer: deactivateDevice failed (error "
                          "1100); removing locally anyway."),
             qPrintable(log));
}

// The gateway takes the request and never answers: the caller waits in the
// nested loop for the whole request, and the entry goes only after it.
void tst_SubscriptionAccount::removeServerHangingGateway()
{
    const QString id = storeEntry(serviceEntry());
    m_gateway.setRoute("/v1/revoke_config", FakeApiGateway::Reply::hang());

    bool seenWaiting = false;
    QTimer probe;
    probe.setInterval(20);
    // This can run only while removeServer() keeps an event loop turning. It waits until the
    // request has reached the gateway, notes once whether the entry is still stored, and stops. If
    // the call blocked without a loop, or removed the entry first, seenWaiting would stay false.
    connect(&probe, &QTimer::timeout, this, [&] {
        if (m_gateway.requestCount() == 0)
            return;
        seenWaiting = m_servers->indexOfServerId(id) >= 0;
        probe.stop();
    });
    probe.start();
    QElapsedTimer waited;
    waited.start();
    // With no answer coming, the call ends when the request is given up. This counts as a failed
    // revocation, so the entry is removed all the same.
    QCOMPARE(m_controller->removeServer(id), ErrorCode::NoError);
    // The time is only printed and not checked, since it depends on how long the gateway client
    // waits.
    qInfo("removeServer against a hanging gateway returned after %lld ms", waited.elapsed());
    QVERIFY(seenWaiting);
    QCOMPARE(m_servers->serversCount(), 0);
}

void tst_SubscriptionAccount::changesTheStoreRefusesAreErrors_data()
{
    QTest::addColumn<QString>("change");
    QTest::newRow("remove a free service") << "remove";
    QTest::newRow("forget the issued configuration") << "forget";
    QTest::newRow("choose the protocol") << "protocol";
}

// Each local change answers whether the store kept it; refused, the entry
// stays as stored, and the same change goes through once the store writes.
void tst_SubscriptionAccount::changesTheStoreRefusesAreErrors()
{
    QFETCH(QString, change);
    // The service is free, so removing it needs no request and the refused write is the only thing
    // that can fail.
    const QString id =
            storeEntry(withApi(serviceEntry("corvane-free"), { { "vpn_key", "vpn://issued" } }));
    const QJsonObject before = *m_servers->serverJsonById(id);
    // Brings the three changes to one form, true when the store kept the change. Any word other
    // than "remove" and "forget" selects the protocol change.
    const auto apply = [&] {
        if (change == QLatin1String("remove"))
            return m_controller->removeServer(id) == ErrorCode::NoError;
        if (change == QLatin1String("forget"))
            return m_controller->removeApiConfig(id);
        return m_controller->setCurrentProtocol(id, "vless");
    };
    {
        // Writes are refused as long as this object lives, which is until the brace closes. The
        // second apply() below therefore runs against a store that writes again.
        const auto restore = settingstest::refuseWrites(m_settings->store());
        // Removal answers with an error code, so the exact code can be checked; the two other
        // changes only say yes or no.
        if (change == QLatin1String("remove"))
            QCOMPARE(m_controller->removeServer(id), ErrorCode::SettingNotSaved);
        else
            QVERIFY(!apply());
    }
    QCOMPARE(m_servers->orderedServerIds(), QStringList{ id });
    QCOMPARE(*m_servers->serverJsonById(id), before);
    QCOMPARE(m_gateway.requestCount(), 0);

    // The same change repeated has to succeed, which shows that the refusal left nothing half done
    // in memory.
    QVERIFY(apply());
    if (change == QLatin1String("remove"))
        QCOMPARE(m_servers->serversCount(), 0);
    else
        QVERIFY(*m_servers->serverJsonById(id) != before);
}

void tst_SubscriptionAccount::removeApiConfig()
{
    // Forgetting the configuration drops what the gateway issued for this device and keeps what is
    // needed to ask for it again.
    const QString id = storeEntry(withApi(serviceEntry(), { { "vpn_key", "vpn://issued" } }));
    const auto before = m_servers->apiV2Config(id);
    m_controller->removeApiConfig(id);
    // An unknown id is accepted without effect; the checks below show that the stored entry has
    // only the changes of the call before.
    m_controller->removeApiConfig("no-such-server");
    const auto after = m_servers->apiV2Config(id);
    // The entry itself must survive, and the lines below depend on it, as they read through this
    // optional.
    QVERIFY(after);
    QVERIFY(after->hostName.isEmpty());
    QVERIFY(after->dns1.isEmpty() && after->dns2.isEmpty());
    QVERIFY(!after->hasContainers());
    QCOMPARE(after->defaultContainer, corvane::DockerContainer::None);
    // The expiry belongs to the key that was issued with the dropped configuration, so it goes
    // with it. The end of the subscription is a different date and stays.
    QVERIFY(after->apiConfig.publicKey.expiresAt.isEmpty());
    QCOMPARE(after->apiConfig.subscription.endDate, before->apiConfig.subscription.endDate);
    QCOMPARE(after->apiConfig.availableCountries, before->apiConfig.availableCountries);
    // These fields identify the service to the gateway and name the chosen country; without them
    // the next fetch could not be made.
    QCOMPARE(after->apiConfig.vpnKey, QString("vpn://issued"));
    QCOMPARE(after->apiConfig.serverCountryCode, QString("nl"));
    QCOMPARE(after->authData.apiKey, QString("account-api-key"));
    QCOMPARE(after->name, before->name);
    QCOMPARE(after->description, before->description);
    QCOMPARE(m_gateway.requestCount(), 0);

    // The next connection fetches anew.
    m_gateway.setRoute("/v1/config", FakeApiGateway::Reply::json(R"({"http_status":500})"));
    // hasContainers() is false now, and that is what makes the call ask the gateway. The canned
    // 500 ends it with an error, so the proof is the one request to /v1/config.
    QCOMPARE(m_controller->validateAndUpdateConfig(id, after->hasContainers()),
             ErrorCode::ApiConfigDownloadError);
    QCOMPARE(m_gateway.requestCount(), 1);
    QCOMPARE(m_gateway.requests().first().path, QString("/v1/config"));
}

// Each export has its own key pair; the private half is only in the text.
void tst_SubscriptionAccount::nativeExport()
{
    const QString id = storeEntry(serviceEntry());
    const QJsonObject before = storedJson(id);
    // The placeholder occurs twice, the second time in a comment line, so replacing only the first
    // one would be noticed.
    const QString config = "[Interface]\nPrivateKey = " + kPlaceholder + "\n#again " + kPlaceholder;
    m_gateway.setRoute(
            "/v1/native_config",
            FakeApiGateway::Reply::json(
                    QJsonDocument(QJsonObject{ { "http_status", 200 }, { "config", config } })
                            .toJson(QJsonDocument::Compact)));
    MessageCatcher catcher;
    QStringList texts;
    // The same export is made twice, so the two key pairs can be compared further down.
    for (int i = 0; i < 2; ++i) {
        QString text;
        QCOMPARE(m_controller->exportNativeConfig(id, "fi", text), ErrorCode::NoError);
        texts.append(text);
    }
    QCOMPARE(m_gateway.requestCount(), 2);
    QStringList publicKeys;
    for (int i = 0; i < 2; ++i) {
        const auto request = m_gateway.requests().at(i);
        QCOMPARE(request.path, QString("/v1/native_config"));
        const QJsonObject body = bodyOf(request);
        QCOMPARE(body.value("service_protocol").toString(), QString("cwg"));
        QCOMPARE(body.value("server_country_code").toString(), QString("fi"));
        QCOMPARE(body.value("user_country_code").toString(), QString("de"));
        QCOMPARE(body.value("auth_data").toObject(),
                 QJsonObject({ { "api_key", "account-api-key" } }));
        publicKeys.append(body.value("public_key").toString());

        const QString &text = texts.at(i);
        // No placeholder may be left over, as the text would then be useless to a WireGuard
        // program.
        QVERIFY(!text.contains(kPlaceholder));
        // section() counts from 0, so this takes the second line and then everything after its
        // first " = ". The "=" that ends a base64 key has no spaces around it and is not cut off.
        const QString privateKey = text.section('\n', 1, 1).section(" = ", 1);
        // Putting the key just read into both places of the template must give the exported text.
        // So both places hold the same key and nothing else was altered.
        QCOMPARE(text, QString(config).replace(kPlaceholder, privateKey));
        // The pair is a real one: the gateway got the public half of this key.
        QCOMPARE(wgPublicKey(privateKey), publicKeys.last());
        QVERIFY(!catcher.dump().contains(privateKey));
        // The private half must not reach the stored entry either, so the exported text is its
        // only copy and cannot be fetched again.
        QVERIFY(!QJsonDocument(storedJson(id)).toJson().contains(privateKey.toUtf8()));
    }
    // A new pair for each export: the two texts can be used on two devices without sharing a key.
    QVERIFY(publicKeys.at(0) != publicKeys.at(1));
    QVERIFY(texts.at(0) != texts.at(1));
    QCOMPARE(storedJson(id), before);
}

void tst_SubscriptionAccount::nativeExportErrors_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<ErrorCode>("code");
    QTest::addColumn<QString>("text");
    // A successful reply without "config" is not an error. The caller's text is overwritten with
    // an empty one, so callers have to check for that; after an error the text stays at "before".
    QTest::newRow("no config") << QByteArray(R"({"http_status":200})") << ErrorCode::NoError
                               << QString();
    QTest::newRow("limit reached")
            << QByteArray(R"({"http_status":409})") << ErrorCode::ApiConfigLimitError << "before";
    QTest::newRow("not found") << QByteArray(R"({"http_status":404})")
                               << ErrorCode::ApiNotFoundError << "before";
}

void tst_SubscriptionAccount::nativeExportErrors()
{
    QFETCH(QByteArray, reply);
    QFETCH(ErrorCode, code);
    QFETCH(QString, text);
    const QString id = storeEntry(serviceEntry());
    const QJsonObject before = storedJson(id);
    m_gateway.setRoute("/v1/native_config", FakeApiGateway::Reply::json(reply));
    QString nativeConfig = "before";
    QCOMPARE(m_controller->exportNativeConfig(id, "fi", nativeConfig), code);
    QCOMPARE(nativeConfig, text);
    QCOMPARE(storedJson(id), before);
}

void tst_SubscriptionAccount::nativeRevoke_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<ErrorCode>("code");
    QTest::newRow("revoked") << QByteArray(R"({"http_status":200})") << ErrorCode::NoError;
    // As with devices, revoking what the gateway no longer has counts as done.
    QTest::newRow("already gone") << QByteArray(R"({"http_status":404})") << ErrorCode::NoError;
    QTest::newRow("gateway error")
            << QByteArray(R"({"http_status":502})") << ErrorCode::ApiConfigDownloadError;
}

void tst_SubscriptionAccount::nativeRevoke()
{
    QFETCH(QByteArray, reply);
    QFETCH(ErrorCode, code);
    const QString id = storeEntry(serviceEntry());
    const QJsonObject before = storedJson(id);
    m_gateway.setRoute("/v1/revoke_native_config", FakeApiGateway::Reply::json(reply));
    QCOMPARE(m_controller->revokeNativeConfig(id, "fi"), code);
    QCOMPARE(m_gateway.requests().first().path, QString("/v1/revoke_native_config"));
    const QJsonObject body = bodyOf(m_gateway.requests().first());
    QCOMPARE(body.value("service_protocol").toString(), QString("cwg"));
    QCOMPARE(body.value("server_country_code").toString(), QString("fi"));
    // The configuration is found by the account and the country. The public key was not kept after
    // the export, so it cannot be sent.
    QVERIFY(!body.contains("public_key"));
    // A native configuration lives outside this program, so revoking one leaves the stored entry
    // alone, containers included.
    QCOMPARE(storedJson(id), before);
}

void tst_SubscriptionAccount::vpnKeyExport_data()
{
    QTest::addColumn<QString>("serviceType");
    QTest::addColumn<QString>("storedKey");
    QTest::addColumn<ErrorCode>("code");
    QTest::addColumn<bool>("built");
    QTest::newRow("premium, issued key") << "corvane-premium"
                                         << "vpn://issued" << ErrorCode::NoError << false;
    QTest::newRow("premium, built key") << "corvane-premium"
                                        << "" << ErrorCode::NoError << true;
    QTest::newRow("external premium, built key") << "external-premium"
                                                 << "" << ErrorCode::NoError << true;
    // A free service can export a key it was issued, but no key is built for it. Without an issued
    // one the next row gets an error.
    QTest::newRow("free, issued key") << "corvane-free"
                                      << "vpn://issued" << ErrorCode::NoError << false;
    QTest::newRow("free without key") << "corvane-free"
                                      << "" << ErrorCode::ApiConfigEmptyError << false;
}

// Built from stored fields, the same every time; nothing is stored.
void tst_SubscriptionAccount::vpnKeyExport()
{
    QFETCH(QString, serviceType);
    QFETCH(QString, storedKey);
    QFETCH(ErrorCode, code);
    QFETCH(bool, built);
    const QString id = storeEntry(withApi(serviceEntry(serviceType), { { "vpn_key", storedKey } }));
    const QJsonObject before = storedJson(id);
    // The first call starts from a filled text and the second from an empty one. Equal results
    // show that the text is always replaced; on an error it is cleared, unlike in
    // exportNativeConfig().
    QString first = "before";
    QCOMPARE(m_controller->prepareVpnKeyExport(id, first), code);
    QString second;
    QCOMPARE(m_controller->prepareVpnKeyExport(id, second), code);
    QCOMPARE(first, second);
    if (code != ErrorCode::NoError)
        QVERIFY(first.isEmpty());
    else if (built)
        QCOMPARE(first, apiUtils::getPremiumV2VpnKey(before));
    else
        QCOMPARE(first, storedKey);
    // A built key is not written back, so the entry goes on having none and the key is built again
    // at the next export.
    QCOMPARE(storedJson(id), before);
    QCOMPARE(m_gateway.requestCount(), 0);
}

void tst_SubscriptionAccount::protocols()
{
    const QString id = storeEntry(serviceEntry());
    const QJsonObject before = storedJson(id);
    QCOMPARE(m_controller->currentProtocol(id), QString("cwg"));
    QVERIFY(!m_controller->isVlessProtocol(id));

    // Changes the stored word for the protocol and sends nothing to the gateway.
    m_controller->setCurrentProtocol(id, "vless");
    QCOMPARE(m_controller->currentProtocol(id), QString("vless"));
    QVERIFY(m_controller->isVlessProtocol(id));
    // The word only: the issued configuration stays until the next fetch.
    const QJsonObject after = storedJson(id);
    QCOMPARE(after.value("containers"), before.value("containers"));
    QCOMPARE(after.value("defaultContainer"), before.value("defaultContainer"));
    // Putting the old word back gives exactly the earlier entry, so the change touched no other
    // field.
    QCOMPARE(withApi(after, { { "service_protocol", "cwg" } }), before);

    // The word is stored as given and compared with its letter case: "VLESS" is not taken for
    // vless.
    m_controller->setCurrentProtocol(id, "VLESS");
    QVERIFY(!m_controller->isVlessProtocol(id));
    // An unknown id is ignored and must not create an entry, so the count below is still 1.
    m_controller->setCurrentProtocol("no-such-server", "vless");
    QCOMPARE(m_servers->serversCount(), 1);
    QCOMPARE(m_gateway.requestCount(), 0);
}

void tst_SubscriptionAccount::availableProtocols_data()
{
    QTest::addColumn<QString>("current");
    QTest::addColumn<QStringList>("expected");
    // "nl" occurs twice in the list. The answer comes from its first place, in the order written
    // there, and the "openvpn" of the second does not appear.
    QTest::newRow("listed, in array order") << "nl" << QStringList{ "vless", "cwg" };
    QTest::newRow("single") << "fi" << QStringList{ "cwg" };
    QTest::newRow("not listed") << "jp" << QStringList();
    // Country codes are compared exactly, so "NL" finds nothing although "nl" is listed.
    QTest::newRow("letter case") << "NL" << QStringList();
}

void tst_SubscriptionAccount::availableProtocols()
{
    QFETCH(QString, current);
    QFETCH(QStringList, expected);
    const QString id = storeEntry(withApi(serviceEntry(), { { "server_country_code", current } }));
    QCOMPARE(m_controller->availableProtocols(id), expected);
}

void tst_SubscriptionAccount::renewalLink_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<ErrorCode>("code");
    QTest::addColumn<QString>("url");
    // Builds a successful reply around an address, so what the rows differ in is how that address
    // is judged.
    const auto reply = [](const QString &url) {
        return QJsonDocument(QJsonObject{ { "http_status", 200 }, { "renewal_url", url } })
                .toJson(QJsonDocument::Compact);
    };
    const QString https = "https://pay.example.org/renew?token=t0k3n-renewal";
    QTest::newRow("https") << reply(https) << ErrorCode::NoError << https;
    // The scheme is recognised in any letter case, and the address is handed back as it was sent,
    // not rewritten in lower case.
    QTest::newRow("upper-case scheme") << reply("HTTPS://pay.example.org/r") << ErrorCode::NoError
                                       << "HTTPS://pay.example.org/r";
    // No address is still a success, with an empty text, so a caller has to look at both parts of
    // the result.
    QTest::newRow("no address") << QByteArray(R"({"http_status":200})") << ErrorCode::NoError
                                << QString();
    // Only https with a host is let through. The refused addresses from here on contain the same
    // token, so the log check in renewalLink() covers each of them.
    QTest::newRow("http") << reply("http://pay.example.org/renew?token=t0k3n-renewal")
                          << ErrorCode::ApiConfigDownloadError << QString();
    QTest::newRow("javascript") << reply("javascript:alert('t0k3n-renewal')")
                                << ErrorCode::ApiConfigDownloadError << QString();
    QTest::newRow("file") << reply("file:///etc/passwd?t0k3n-renewal")
                          << ErrorCode::ApiConfigDownloadError << QString();
    // Three slashes leave the host empty and make the rest a path. The scheme alone is therefore
    // not enough to be accepted.
    QTest::newRow("https without host")
            << reply("https:///t0k3n-renewal") << ErrorCode::ApiConfigDownloadError << QString();
    QTest::newRow("unreadable") << reply("https://pay example.org/t0k3n-renewal")
                                << ErrorCode::ApiConfigDownloadError << QString();
    // The address in this reply would pass, but the status is judged first, and no address is
    // returned together with an error.
    QTest::newRow("rate limited") << QByteArray(R"({"http_status":429,"renewal_url":")" +
                                                https.toUtf8() + "\"}")
                                  << ErrorCode::ApiRateLimitError << QString();
}

void tst_SubscriptionAccount::renewalLink()
{
    QFETCH(QByteArray, reply);
    QFETCH(ErrorCode, code);
    QFETCH(QString, url);
    const QString id = storeEntry(withApi(serviceEntry(), { { "is_test_purchase", true } }));
    m_gateway.setRoute("/v1/renewal_link", FakeApiGateway::Reply::json(reply));
    // The catchers are set up after the entry is stored, so the log examined covers the call and
    // the handling of its reply.
    MessageCatcher catcher;
    ConsoleCapture console;
    const auto result = waitFor(m_controller->getRenewalLink(id));
    console.restore();
    QCOMPARE(result.first, code);
    QCOMPARE(result.second, url);
    QCOMPARE(m_gateway.requests().first().path, QString("/v1/renewal_link"));
    const QJsonObject body = bodyOf(m_gateway.requests().first());
    // The entry ends on 1 January 2031, far more than 30 days after the fixed now, hence "active".
    QCOMPARE(body.value("subscription_status").toString(), QString("active"));
    QCOMPARE(body.value("auth_data").toObject(), QJsonObject({ { "api_key", "account-api-key" } }));
    const QString log = catcher.dump() + QString::fromUtf8(console.out() + console.err());
    // A refused address has to leave a trace in the log, though not its text. The status error of
    // the "rate limited" row is not bound to this line.
    if (code == ErrorCode::ApiConfigDownloadError)
        QVERIFY2(log.contains("renewal link refused"), qPrintable(log));
    // A refused address may carry a personal token: never logged.
    QVERIFY2(!log.contains("t0k3n-renewal"), qPrintable(log));
}

void tst_SubscriptionAccount::renewalLinkUnknownId()
{
    const auto future = m_controller->getRenewalLink("no-such-server");
    // The answer is there as soon as the call returns. No event loop has to run for an id that is
    // not known.
    QVERIFY(future.isFinished());
    QCOMPARE(future.result(), SubscriptionController::RenewalLink(ErrorCode::InternalError, ""));
    QCOMPARE(m_gateway.requestCount(), 0);
}

// The caller keeps only the future: the gateway controller lives on until the
// handler has run (a controller destroyed earlier would cancel the request,
// 1103), and the handler runs on this, the GUI, thread.
void tst_SubscriptionAccount::renewalLinkOutlivesCaller()
{
    const QString id = storeEntry(serviceEntry());
    const QString url = "https://pay.example.org/renew";
    m_gateway.setRoute("/v1/renewal_link",
                       FakeApiGateway::Reply::json(R"({"renewal_url":")" + url.toUtf8() + "\"}")
                               .withDelay(300));
    // Atomic because the function that fills it would run on another thread if the controller
    // finished its future there, which is the very thing to be found out.
    std::atomic<QThread *> handlerThread{ nullptr };
    QFuture<SubscriptionController::RenewalLink> future = m_controller->getRenewalLink(id);
    // A continuation without a context object runs on the thread that finishes the future, so it
    // records where the controller's handler ran.
    QFuture<void> seen = future.then([&](const SubscriptionController::RenewalLink &) {
        handlerThread = QThread::currentThread();
    });
    // The reply is delayed by 300 ms. The request must still be under way here, or destroying the
    // controller on the next line would prove nothing.
    QVERIFY(!future.isFinished());
    // Leaves the pointer null; the reset in cleanup() then has nothing more to do.
    m_controller.reset();

    const auto result = waitFor(future);
    // The continuation has a future of its own. Waiting for it makes sure that the thread has been
    // noted and that the lambda, which refers to local variables, is done before the function
    // returns.
    QTRY_VERIFY_WITH_TIMEOUT(seen.isFinished(), 30000);
    QCOMPARE(result, SubscriptionController::RenewalLink(ErrorCode::NoError, url));
    QCOMPARE(handlerThread.load(), QThread::currentThread());
}

void tst_SubscriptionAccount::unknownServer()
{
    QJsonObject account{ { "before", true } };
    QCOMPARE(m_controller->getAccountInfo("nope", account), ErrorCode::InternalError);
    QCOMPARE(account, QJsonObject({ { "before", true } }));
    // Leaving a device that belongs to no stored service counts as done, while calls that must
    // deliver or change something for the caller report an error.
    QCOMPARE(m_controller->deactivateDevice("nope"), ErrorCode::NoError);
    QCOMPARE(m_controller->deactivateExternalDevice("nope", "x", "nl"), ErrorCode::NoError);
    QString text = "before";
    // The error leaves the caller's text untouched, as the next line checks.
    QCOMPARE(m_controller->exportNativeConfig("nope", "nl", text), ErrorCode::InternalError);
    QCOMPARE(text, QString("before"));
    QCOMPARE(m_controller->revokeNativeConfig("nope", "nl"), ErrorCode::InternalError);
    // An unknown service is answered like a service without a key, and not with the internal error
    // of the calls above.
    QCOMPARE(m_controller->prepareVpnKeyExport("nope", text), ErrorCode::ApiConfigEmptyError);
    // The plain queries have no error code: an unknown id reads as an empty protocol, not vless,
    // and an empty list.
    QCOMPARE(m_controller->currentProtocol("nope"), QString());
    QVERIFY(!m_controller->isVlessProtocol("nope"));
    QVERIFY(m_controller->availableProtocols("nope").isEmpty());
    QCOMPARE(m_gateway.requestCount(), 0);
}

void tst_SubscriptionAccount::logHoldsNoSecrets()
{
    const QString id = storeEntry(withApi(serviceEntry(), { { "vpn_key", "vpn://issued-key" } }));
    // In the raw literal \n is a backslash and a letter, and the JSON reader turns it into a line
    // break. The exported text thus has the key on a line of its own.
    m_gateway.setRoute(
            "/v1/native_config",
            FakeApiGateway::Reply::json(
                    R"({"config":"[Interface]\nPrivateKey = $WIREGUARD_CLIENT_PRIVATE_KEY\n"})"));
    MessageCatcher catcher;
    ConsoleCapture console;
    QJsonObject account;
    QCOMPARE(m_controller->getAccountInfo(id, account), ErrorCode::NoError);
    QString text;
    QCOMPARE(m_controller->exportNativeConfig(id, "nl", text), ErrorCode::NoError);
    QString key;
    QCOMPARE(m_controller->prepareVpnKeyExport(id, key), ErrorCode::NoError);
    // Called last, because it empties the entry that the exports before it work on.
    QCOMPARE(m_controller->deactivateDevice(id), ErrorCode::NoError);
    console.restore();
    // The text has a single " = ", so what follows it is the key and a line break, which trimmed()
    // takes away.
    const QString privateKey = text.section(" = ", 1).trimmed();
    // Each log contains the empty string, so an empty key would make the search below fail for a
    // misleading reason.
    QVERIFY(!privateKey.isEmpty());
    const QString log = catcher.dump() + QString::fromUtf8(console.out() + console.err());
    // Three kinds of secret are looked for: the private key made for the export, the account's api
    // key and the service key.
    for (const QString &secret : { privateKey, QString("account-api-key"), key })
        QVERIFY2(!log.contains(secret), qPrintable(secret));
}

QTEST_GUILESS_MAIN(tst_SubscriptionAccount)
#include "tst_subscriptionaccount.moc"
