/*
 * Runs SubscriptionController against a fake gateway and checks what each call returns, what it
 * sent and what it left in the server store. A test builds an entry as JSON, wraps it with
 * entryText(), serviceKey() and okReply(), sets it as the reply of a route, calls the controller
 * and then reads the recorded requests and the stored entry back. The gateway runs for the whole
 * program, while settings, repository and controller are made anew for each test row. Requests
 * reach the fake only because init() replaces the environment source, and cleanup() takes that
 * hook out again.
 */
#include "consolecapture.h"
#include "fakeapigateway.h"
#include "gateway/gatewaycontroller.h"
#include "gateway/subscriptioncontroller.h"
#include "messagecatcher.h"
#include "settingstestsupport.h"

#include "settings/secureserversrepository.h"
#include "vpn/serviceconfigfetcher.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QTest>

#include <memory>
#include <optional>

using corvane::ErrorCode;
using corvane::GatewayEnvironment;

namespace {

// A "config" value as the gateway sends it: vpn:// and base64url of the
// JSON, compressed the way qCompress writes it unless `raw`.
QString serviceKey(const QByteArray &payload, bool raw = false)
{
    // `raw` also serves payloads that are already compressed, such as the damaged streams in
    // compressedKeys_data(): they must reach the controller byte for byte, not wrapped in a
    // second, intact stream.
    const QByteArray bytes = raw ? payload : qCompress(payload);
    return "vpn://" +
            QString::fromLatin1(
                    bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

// The status goes into the JSON body, where the error replies in these tests carry theirs too.
// Both fixed fields are inserted after `extra` is copied, so a "config" or "http_status" in
// `extra` would be overwritten.
QByteArray okReply(const QString &key, const QJsonObject &extra = {})
{
    QJsonObject reply = extra;
    reply.insert("http_status", 200);
    reply.insert("config", key);
    return QJsonDocument(reply).toJson(QJsonDocument::Compact);
}

QJsonObject vlessEntry(const QString &name = "Gateway name")
{
    return QJsonObject{
        { "config_version", 2 },
        { "hostName", "203.0.113.7" },
        { "name", name },
        { "description", "vless service" },
        { "defaultContainer", "corvane-xray" },
        { "containers",
          QJsonArray{ QJsonObject{ { "container", "corvane-xray" },
                                   { "xray", QJsonObject{ { "last_config", "{\"x\":1}" } } } } } },
        { "api_config",
          QJsonObject{ { "service_type", "corvane-premium" },
                       { "service_protocol", "vless" },
                       { "user_country_code", "de" },
                       { "server_country_code", "nl" },
                       { "vpn_key", "vpn://issued" } } },
        { "auth_data", QJsonObject{ { "api_key", "gateway-api-key" } } },
    };
}

// A CWG entry as the gateway issues it: the client part under "last_config"
// holds the key placeholder both in the native text and as "client_priv_key",
// the field the tunnel is started from.
QJsonObject cwgEntry(const QJsonObject &lastConfigExtra = {}, const QJsonObject &protocolExtra = {})
{
    // The port is a number here and a string in the protocol object below, and the placeholder
    // stands in two fields. Code that replaces only one of them fails verifyStoredKey().
    QJsonObject client{
        { "config",
          "[Interface]\nAddress = 10.8.1.7/32\nPrivateKey = $WIREGUARD_CLIENT_PRIVATE_KEY\n\n"
          "[Peer]\nPublicKey = c2VydmVyLXB1YmxpYy1rZXktb2YtMzItYnl0ZXMhIT0=\n"
          "Endpoint = 203.0.113.7:41820\nAllowedIPs = 0.0.0.0/0\n" },
        { "hostName", "203.0.113.7" },
        { "port", 41820 },
        { "client_ip", "10.8.1.7" },
        { "client_priv_key", "$WIREGUARD_CLIENT_PRIVATE_KEY" },
        { "server_pub_key", "c2VydmVyLXB1YmxpYy1rZXktb2YtMzItYnl0ZXMhIT0=" },
    };
    // Extras go in after the defaults, so a caller can replace a default field as well as add one.
    for (auto it = lastConfigExtra.begin(); it != lastConfigExtra.end(); ++it)
        client.insert(it.key(), it.value());
    // "last_config" is JSON text inside a JSON string, so the client object must be complete
    // before this line: a later change to `client` would not reach the entry. Readers have to
    // parse twice.
    QJsonObject protocol{
        { "port", "41820" },
        { "transport_proto", "udp" },
        { "last_config", QString::fromUtf8(QJsonDocument(client).toJson(QJsonDocument::Compact)) }
    };
    // Applied last, so a "last_config" given here would replace the whole client part built above.
    for (auto it = protocolExtra.begin(); it != protocolExtra.end(); ++it)
        protocol.insert(it.key(), it.value());
    // Starting from the vless entry keeps host, API key and countries the same for both protocols;
    // only the container and the protocol name are exchanged.
    QJsonObject entry = vlessEntry();
    entry.insert("defaultContainer", "corvane-cwg");
    entry.insert("containers",
                 QJsonArray{ QJsonObject{ { "container", "corvane-cwg" }, { "cwg", protocol } } });
    // value() returns a copy, so the changed object has to be inserted again. The same take,
    // change, insert pattern recurs in the tests below.
    QJsonObject api = entry.value("api_config").toObject();
    api.insert("service_protocol", "cwg");
    entry.insert("api_config", api);
    return entry;
}

QByteArray entryText(const QJsonObject &entry)
{
    return QJsonDocument(entry).toJson(QJsonDocument::Compact);
}

// qCompress's size hint followed by a zlib stream of `size` zero bytes.
QByteArray zlibBomb(int size)
{
    // Zeros shrink about a thousandfold under zlib, so 32 MiB become a key of a few dozen KiB that
    // is small to send and large only when unpacked.
    return qCompress(QByteArray(size, '\0'), 9);
}

// A body that does not parse yields an empty object, for which every "field is absent" check would
// pass. Tests therefore do well to check a field that must be present too.
QJsonObject bodyOf(const FakeApiGateway::Request &request)
{
    return QJsonDocument::fromJson(request.body).object();
}

// The public half of a WireGuard private key, from the wg program.
QString wgPublicKey(const QString &privateKey)
{
    // Needs the wg program on the PATH. Deriving the key with an outside tool means a controller
    // that mixes up its key halves cannot confirm itself. If wg does not start within 10 seconds
    // the result is empty and the caller's comparison with the sent key fails.
    QProcess wg;
    wg.start(QStringLiteral("wg"), { QStringLiteral("pubkey") });
    if (!wg.waitForStarted(10000))
        return QString();
    wg.write(privateKey.toLatin1() + '\n');
    // wg reads the private key from its standard input; closing the channel gives it the end of
    // input, without which it could keep waiting until the timeout below.
    wg.closeWriteChannel();
    wg.waitForFinished(10000);
    return QString::fromLatin1(wg.readAllStandardOutput()).trimmed();
}

// The client part of the stored entry's CWG container ("last_config").
QJsonObject storedCwgClient(const QJsonObject &stored)
{
    // Takes the first container named "corvane-cwg". cwgWriteBack() names its container "cwg" and
    // so has to dig out the client part itself.
    for (const QJsonValue &container : stored.value("containers").toArray()) {
        if (container.toObject().value("container").toString() != "corvane-cwg")
            continue;
        const QString text =
                container.toObject().value("cwg").toObject().value("last_config").toString();
        return QJsonDocument::fromJson(text.toUtf8()).object();
    }
    // Reached when no container matches. An empty object is also what unparsable text gives, and
    // verifyStoredKey() reports both as a missing client part.
    return {};
}

// The key made for the request reached the stored client part, in the field
// the tunnel uses and in the native text.
void verifyStoredKey(const QJsonObject &stored, const QString &privateKey)
{
    // A failing check here leaves only this helper: the calling test goes on, though QtTest still
    // records the failure.
    const QJsonObject client = storedCwgClient(stored);
    QVERIFY2(!client.isEmpty(), "no CWG client part stored");
    QVERIFY(!privateKey.isEmpty());
    QCOMPARE(client.value("client_priv_key").toString(), privateKey);
    // The line break after the key makes the whole line match, so a stored key with something
    // appended to it is not accepted.
    QVERIFY(client.value("config").toString().contains("PrivateKey = " + privateKey + "\n"));
}

} // namespace

// QtTest runs the private slots in the order declared here. A slot ending in "_data" fills the
// table for the slot of the same name, which then runs once per row, with init() and cleanup()
// around every row.
class tst_SubscriptionController : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void protocolData_data();
    void protocolData();
    void importBodyAndEntry_data();
    void importBodyAndEntry();
    void importRefused_data();
    void importRefused();
    void captchaImport();
    void compressedKeys_data();
    void compressedKeys();
    void cwgExtraction();
    void cwgWriteBack();
    void trialImport_data();
    void trialImport();

    void refreshProtocolChoice_data();
    void refreshProtocolChoice();
    void refreshCarriesFields();
    void refreshCaptcha();
    void expiredByServer_data();
    void expiredByServer();
    void testPurchaseUsesDevelopment();
    void apiKeyExpiry_data();
    void apiKeyExpiry();
    void validateFetchesWhenDue_data();
    void validateFetchesWhenDue();
    void fetchNeverWrites();
    void unknownServer();
    void logHoldsNoSecrets();

private:
    QString storeEntry(const QJsonObject &entry);
    // An unknown id gives an empty object instead of an error, so a comparison of two such results
    // would succeed; callers pass ids they got from storeEntry() or from the repository.
    QJsonObject storedJson(const QString &id) const
    {
        return m_servers->serverJsonById(id).value_or(QJsonObject());
    }

    // Shared by all tests, so its routes and recorded requests would leak from one into the next
    // if init() did not clear them.
    FakeApiGateway m_gateway;
    // Declared in the order of dependence: the repository uses the settings store, and the
    // controller gets a plain pointer to the repository. Reverse destruction then takes down the
    // user before what it uses.
    std::unique_ptr<settingstest::SettingsFile> m_settings;
    std::unique_ptr<SecureServersRepository> m_servers;
    std::unique_ptr<SubscriptionController> m_controller;
    // Filled by the hook set in init(), and the only place where the choice of environment shows,
    // since the hook returns the same fake either way.
    QList<bool> m_environmentRequests; // isTestPurchase of every request
};

void tst_SubscriptionController::initTestCase()
{
    settingstest::initTestEnvironment();
    // A failure in initTestCase() keeps QtTest from running any test function, so no test meets a
    // gateway that is not listening.
    QVERIFY2(m_gateway.start(), qPrintable(m_gateway.errorString()));
}

void tst_SubscriptionController::cleanupTestCase()
{
    // The client side is shut down first, while the server it talks to is still running.
    GatewayController::shutdown();
    m_gateway.stop();
}

// A new settings file for each row means serversCount() starts at 0, which the count checks and
// serverIdAt(0) depend on.
void tst_SubscriptionController::init()
{
    m_gateway.clearRoutes();
    m_gateway.clearRequests();
    m_environmentRequests.clear();
    m_settings = std::make_unique<settingstest::SettingsFile>();
    m_servers = std::make_unique<SecureServersRepository>(m_settings->store());
    m_controller = std::make_unique<SubscriptionController>(m_servers.get(), m_settings->repo());
    // Read after initTestCase() has started the gateway, because the address is that of the
    // running server. The lambda below keeps its own copy, as this local is gone when the first
    // request is made.
    const GatewayEnvironment fake{ m_gateway.baseUrl() + "/", m_gateway.publicKeyPem(), "", "",
                                   true };
    // The hook is static and captures `this`, so it must not outlast the test object; cleanup()
    // replaces it with an empty one.
    GatewayController::setEnvironmentSourceForTesting([this, fake](bool isTestPurchase) {
        m_environmentRequests.append(isTestPurchase);
        return fake;
    });
}

// QtTest calls this after a failed test as well. The controller goes before the repository and
// settings it points to.
void tst_SubscriptionController::cleanup()
{
    GatewayController::setEnvironmentSourceForTesting({});
    m_controller.reset();
    m_servers.reset();
    m_settings.reset();
}

// Puts an entry into the store without the controller or the gateway and returns its id, so a test
// can start from a known state with no request recorded.
QString tst_SubscriptionController::storeEntry(const QJsonObject &entry)
{
    // The round trip through ApiV2ServerConfig stores the entry in the form the application's own
    // type writes.
    const QJsonObject normal = corvane::ApiV2ServerConfig::fromJson(entry).toJson();
    const auto added =
            m_servers->addServer(QString(), normal, serverConfigUtils::configTypeFromJson(normal));
    // On failure QCOMPARE executes a bare `return;`, which does not compile in a function
    // returning QString. The lambda gives it a void function to leave; the id is returned
    // regardless.
    [&] { QCOMPARE(added.error, corvane::ErrorCode::NoError); }();
    return added.id;
}

// At most one kind of key material exists per protocol: a key pair for "cwg", a UUID for "vless".
// An unknown name, including "CWG" in capitals, yields neither.
void tst_SubscriptionController::protocolData_data()
{
    QTest::addColumn<QString>("protocol");
    QTest::addColumn<bool>("hasKeyPair");
    QTest::addColumn<bool>("hasUuid");
    QTest::newRow("cwg") << "cwg" << true << false;
    QTest::newRow("vless") << "vless" << false << true;
    QTest::newRow("case matters") << "CWG" << false << false;
    QTest::newRow("other") << "openvpn" << false << false;
}

void tst_SubscriptionController::protocolData()
{
    QFETCH(QString, protocol);
    QFETCH(bool, hasKeyPair);
    QFETCH(bool, hasUuid);
    const auto data = SubscriptionController::generateProtocolData(protocol);
    // Comparing the emptiness with the flag tests both directions: the material must be there when
    // expected and absent when not.
    QCOMPARE(!data.clientPrivateKey.isEmpty(), hasKeyPair);
    QCOMPARE(!data.clientPublicKey.isEmpty(), hasKeyPair);
    QCOMPARE(!data.clientUuid.isEmpty(), hasUuid);
    // QUuid writes braces around its text by default; the identifier has to go out without them.
    if (hasUuid)
        QVERIFY(!data.clientUuid.contains('{'));
    const QString sent = SubscriptionController::publicKeyForProtocol(protocol, data);
    // For rows with neither kind, clientUuid is empty, so this also demands that nothing is sent:
    // for "openvpn" both sides are "".
    QCOMPARE(sent, hasKeyPair ? data.clientPublicKey : data.clientUuid);
    // The private half must not be what goes to the gateway. The second condition lets through the
    // rows where both strings are empty and therefore equal.
    QVERIFY(sent != data.clientPrivateKey || sent.isEmpty());
}

void tst_SubscriptionController::importBodyAndEntry_data()
{
    QTest::addColumn<QString>("protocol");
    QTest::addColumn<QString>("country");
    QTest::addColumn<bool>("rawKey");
    QTest::newRow("vless, compressed") << "vless"
                                       << "de" << false;
    QTest::newRow("vless, raw JSON key") << "vless"
                                         << "de" << true;
    // Covers two omissions at once: with no key material "public_key" is left out, and with an
    // empty country "user_country_code" is left out, instead of being sent as empty strings.
    QTest::newRow("other protocol sends no key") << "openvpn"
                                                 << "" << false;
}

void tst_SubscriptionController::importBodyAndEntry()
{
    QFETCH(QString, protocol);
    QFETCH(QString, country);
    QFETCH(bool, rawKey);
    // Without "api_config" in the delivered entry, the protocol, country and service info found in
    // the store can only come from the request and from the "service_info" that stands beside the
    // key in the reply.
    QJsonObject entry = vlessEntry();
    entry.remove("api_config");
    m_gateway.setRoute("/v1/config",
                       FakeApiGateway::Reply::json(okReply(
                               serviceKey(entryText(entry), rawKey),
                               { { "service_info", QJsonObject{ { "is_ad_visible", true } } } })));
    const auto data = SubscriptionController::generateProtocolData(protocol);
    SubscriptionController::CaptchaInfo captcha;
    QCOMPARE(m_controller->importServiceFromGateway(country, "corvane-premium", protocol, data,
                                                    captcha),
             ErrorCode::NoError);
    QCOMPARE(m_gateway.requestCount(), 1);
    const QJsonObject body = bodyOf(m_gateway.requests().first());
    QCOMPARE(m_gateway.requests().first().path, QString("/v1/config"));
    QCOMPARE(body.value("service_type").toString(), QString("corvane-premium"));
    QCOMPARE(body.value("service_protocol").toString(), protocol);
    // An empty country must leave the field out entirely.
    QCOMPARE(body.contains("user_country_code"), !country.isEmpty());
    QCOMPARE(body.contains("public_key"), protocol == "vless");
    if (protocol == "vless")
        QCOMPARE(body.value("public_key").toString(), data.clientUuid);
    // A first import has no stored API key to send, and it is not a connection attempt, so neither
    // field may appear.
    QVERIFY(!body.contains("auth_data"));
    QVERIFY(!body.contains("is_connect_event"));

    QCOMPARE(m_servers->serversCount(), 1);
    const auto stored = m_servers->apiV2Config(m_servers->serverIdAt(0));
    QVERIFY(stored);
    QCOMPARE(stored->hostName, QString("203.0.113.7"));
    QCOMPARE(stored->apiConfig.serviceProtocol, protocol);
    QCOMPARE(stored->apiConfig.userCountryCode, country);
    QVERIFY(stored->apiConfig.serviceInfo.isAdVisible);
    QVERIFY(!captcha.isValid);
}

// Each row gives one reply and the error it must lead to. With `storeRefuses` set, writing to the
// settings store is made to fail as well.
void tst_SubscriptionController::importRefused_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<ErrorCode>("code");
    QTest::addColumn<bool>("storeRefuses");
    QJsonObject newer = vlessEntry();
    newer.insert("format_version", 2);
    QJsonObject oldVersion = vlessEntry();
    oldVersion.insert("config_version", 1);
    QTest::newRow("no config") << QByteArray(R"({"http_status":200})")
                               << ErrorCode::ApiConfigEmptyError << false;
    // A key with nothing after the scheme counts as a missing config, not as a corrupt one.
    QTest::newRow("only the scheme")
            << okReply("vpn://") << ErrorCode::ApiConfigEmptyError << false;
    QTest::newRow("newer format") << okReply(serviceKey(entryText(newer)))
                                  << ErrorCode::ConfigFormatVersionNotSupportedError << false;
    QTest::newRow("config version 1")
            << okReply(serviceKey(entryText(oldVersion))) << ErrorCode::InternalError << false;
    QTest::newRow("gateway error passes")
            << QByteArray(R"({"http_status":404})") << ErrorCode::ApiNotFoundError << false;
    // Not "newer format" answered as not saved, nor the other way round.
    QTest::newRow("newer format, the store refuses")
            << okReply(serviceKey(entryText(newer)))
            << ErrorCode::ConfigFormatVersionNotSupportedError << true;
    // The entry itself is valid here, so the failed write is the only reason left for the error.
    QTest::newRow("the store refuses")
            << okReply(serviceKey(entryText(vlessEntry()))) << ErrorCode::SettingNotSaved << true;
    // Imported as "cwg" by the test below: an entry with the right version but no container for
    // the client key to go into is reported as empty.
    QTest::newRow("cwg without containers") << okReply(serviceKey(R"({"config_version":2})"))
                                            << ErrorCode::ApiConfigEmptyError << false;
}

void tst_SubscriptionController::importRefused()
{
    QFETCH(QByteArray, reply);
    QFETCH(ErrorCode, code);
    QFETCH(bool, storeRefuses);
    m_gateway.setRoute("/v1/config", FakeApiGateway::Reply::json(reply));
    // decltype only names the guard's type and calls nothing. The optional lets the guard be made
    // just for the rows that ask for it and keeps it alive until the function returns, and so
    // through the import.
    std::optional<decltype(settingstest::refuseWrites(nullptr))> refusing;
    if (storeRefuses)
        refusing.emplace(settingstest::refuseWrites(m_settings->store()));
    // The protocol is chosen by the row's name, so renaming that row in the table would quietly
    // import it as "vless" and test something else.
    const QString protocol =
            QTest::currentDataTag() == QByteArray("cwg without containers") ? "cwg" : "vless";
    SubscriptionController::CaptchaInfo captcha;
    QCOMPARE(m_controller->importServiceFromGateway(
                     "de", "corvane-premium", protocol,
                     SubscriptionController::generateProtocolData(protocol), captcha),
             code);
    // Whatever the reason for the refusal, no entry may be left behind.
    QCOMPARE(m_servers->serversCount(), 0);
}

// Walks through one import that needs a captcha: challenge without picture, full challenge, wrong
// answer, right answer. The same `data` goes through all four calls, because the key finally
// stored must belong to the public key the gateway saw from the start.
void tst_SubscriptionController::captchaImport()
{
    const auto data = SubscriptionController::generateProtocolData("cwg");
    SubscriptionController::CaptchaInfo captcha;
    // A challenge without its picture is no challenge: the record stays empty.
    m_gateway.setRoute("/v1/config",
                       FakeApiGateway::Reply::json(R"({"http_status":402,"captcha_id":"c0"})"));
    QCOMPARE(m_controller->importServiceFromGateway("de", "corvane-free", "cwg", data, captcha),
             ErrorCode::ApiCaptchaRequiredError);
    QVERIFY(!captcha.isValid);
    QVERIFY(captcha.captchaId.isEmpty());

    m_gateway.setRoute("/v1/config",
                       FakeApiGateway::Reply::json(R"({"http_status":402,"captcha_id":"c1",)"
                                                   R"("captcha_image":"img1","hint":"digits"})"));
    QCOMPARE(m_controller->importServiceFromGateway("de", "corvane-free", "cwg", data, captcha),
             ErrorCode::ApiCaptchaRequiredError);
    QVERIFY(captcha.isValid);
    QCOMPARE(captcha.captchaId, QString("c1"));
    QCOMPARE(captcha.captchaImage, QString("img1"));
    QCOMPARE(captcha.hint, QString("digits"));

    m_gateway.setRoute(
            "/v1/config",
            FakeApiGateway::Reply::json(R"({"http_status":402,"message":"invalid_captcha",)"
                                        R"("captcha_id":"c2","captcha_image":"img2"})"));
    // The answer goes out trimmed, as "wrong", and the rejection brings a new challenge in the
    // same reply.
    QCOMPARE(m_controller->resolveImportServiceCaptcha("de", "corvane-free", "cwg", data, "c1",
                                                       "  wrong  ", &captcha),
             ErrorCode::ApiCaptchaInvalidError);
    QCOMPARE(captcha.captchaId, QString("c2"));
    // The new challenge replaces the whole record: the reply for "c2" has no hint, so the "digits"
    // of "c1" must be gone.
    QCOMPARE(captcha.hint, QString());
    QCOMPARE(m_servers->serversCount(), 0);

    m_gateway.setRoute("/v1/config",
                       FakeApiGateway::Reply::json(okReply(serviceKey(entryText(cwgEntry())))));
    // The answer mixes full-width digits, an ASCII digit and a letter. It is sent as "123": the
    // wide digits become ASCII and the letter is dropped, whereas "wrong", which has no digits,
    // went out with its letters.
    QCOMPARE(m_controller->resolveImportServiceCaptcha("de", "corvane-free", "cwg", data, "c2",
                                                       QString::fromUtf8("１２3a"), &captcha),
             ErrorCode::NoError);
    QCOMPARE(m_servers->serversCount(), 1);

    const auto requests = m_gateway.requests();
    QCOMPARE(requests.size(), 4);
    // A new key pair at any step would leave the client with a private key that does not fit the
    // one the gateway registered.
    for (const auto &request : requests)
        QCOMPARE(bodyOf(request).value("public_key").toString(), data.clientPublicKey);
    // Requests 0 and 1 are the plain imports, 2 and 3 the two answers.
    QCOMPARE(bodyOf(requests[2]).value("captcha_solution").toString(), QString("wrong"));
    QCOMPARE(bodyOf(requests[3]).value("captcha_solution").toString(), QString("123"));
    QCOMPARE(bodyOf(requests[3]).value("captcha_id").toString(), QString("c2"));
    const QString stored = QString::fromUtf8(
            QJsonDocument(storedJson(m_servers->serverIdAt(0))).toJson(QJsonDocument::Compact));
    // Searches the complete entry, so a placeholder left in any field is found, not just in the
    // two that verifyStoredKey() reads.
    QVERIFY(!stored.contains("$WIREGUARD_CLIENT_PRIVATE_KEY"));
    verifyStoredKey(storedJson(m_servers->serverIdAt(0)), data.clientPrivateKey);
}

// Three damaged keys that must be refused and one uncompressed key that must work, which shows
// that the refusals come from the damage and not from the `raw` wrapping.
void tst_SubscriptionController::compressedKeys_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<ErrorCode>("code");
    const QByteArray text = entryText(vlessEntry());
    const QByteArray good = qCompress(text);
    QByteArray corrupt = good;
    // Starts at byte 12 to leave the four-byte size hint and the zlib header intact, and stops
    // before the last four bytes, the checksum. The damage thus lies in the compressed data
    // itself. XOR with a non-zero value changes every byte it touches.
    for (int i = 12; i < corrupt.size() - 4; i += 3)
        corrupt[i] = char(corrupt[i] ^ 0x5a);
    // 32 MiB of zeros: past the 16 MiB cap.
    QTest::newRow("zlib bomb") << serviceKey(zlibBomb(32 * 1024 * 1024), true)
                               << ErrorCode::ApiConfigEmptyError;
    // The size hint still announces the full length while half of the stream is missing.
    QTest::newRow("truncated stream")
            << serviceKey(good.left(good.size() / 2), true) << ErrorCode::ApiConfigEmptyError;
    QTest::newRow("corrupt stream") << serviceKey(corrupt, true) << ErrorCode::ApiConfigEmptyError;
    QTest::newRow("raw JSON") << serviceKey(text, true) << ErrorCode::NoError;
}

// The same key through import, trial, refresh and fetch.
void tst_SubscriptionController::compressedKeys()
{
    QFETCH(QString, key);
    QFETCH(ErrorCode, code);
    m_gateway.setRoute("/v1/config", FakeApiGateway::Reply::json(okReply(key)));
    m_gateway.setRoute("/v1/trial", FakeApiGateway::Reply::json(okReply(key)));
    SubscriptionController::CaptchaInfo captcha;
    QCOMPARE(m_controller->importServiceFromGateway(
                     "de", "corvane-premium", "vless",
                     SubscriptionController::generateProtocolData("vless"), captcha),
             code);
    QCOMPARE(m_servers->serversCount(), code == ErrorCode::NoError ? 1 : 0);
    QCOMPARE(m_controller->importTrialFromGateway("de", "corvane-premium", "vless", "a@b.c"), code);
    // Import and trial each add an entry even though the key is the same, so a good key gives 2
    // and a bad one leaves the store empty.
    QCOMPARE(m_servers->serversCount(), code == ErrorCode::NoError ? 2 : 0);

    // Stored only after the counts above, which it would otherwise raise by one.
    const QString id = storeEntry(vlessEntry("kept"));
    const QJsonObject before = storedJson(id);
    QJsonObject fetched;
    QCOMPARE(m_controller->fetchServiceConfig(id, "vless", fetched), code);
    // On failure the output object must stay empty, so that a caller cannot mistake half-read data
    // for a config.
    QCOMPARE(fetched.isEmpty(), code != ErrorCode::NoError);
    QCOMPARE(m_controller->updateServiceFromGateway(id, QString(), true), code);
    // A failed refresh must leave the stored entry exactly as it was. After a successful one it
    // may differ, so only failures are compared.
    if (code != ErrorCode::NoError)
        QCOMPARE(storedJson(id), before);
}

// Parameters in the client part are lifted into the protocol object under three conditions: the
// name is a listed one, the value is a string, and it is not empty. Otherwise the protocol's own
// value stays.
void tst_SubscriptionController::cwgExtraction()
{
    // One case per field: "Jc" replaces the outer "3", the empty "H1" and the numeric "H2" leave
    // "111" and "222" alone, "I1" is added where the outer object has none, and "unlisted" is
    // ignored.
    const QJsonObject lastConfig{
        { "Jc", "7" }, { "H1", "" }, { "H2", 5 }, { "I1", "<b 0x01>" }, { "unlisted", "x" }
    };
    const QJsonObject serverSide{ { "Jc", "3" }, { "H1", "111" }, { "H2", "222" } };
    m_gateway.setRoute("/v1/config",
                       FakeApiGateway::Reply::json(
                               okReply(serviceKey(entryText(cwgEntry(lastConfig, serverSide))))));
    const QString id = storeEntry(cwgEntry());
    const QJsonObject before = storedJson(id);

    QJsonObject fetched;
    QCOMPARE(m_controller->fetchServiceConfig(id, "cwg", fetched), ErrorCode::NoError);
    const QJsonObject protocol =
            fetched.value("containers").toArray().first().toObject().value("cwg").toObject();
    QCOMPARE(protocol.value("Jc").toString(), QString("7")); // string from the client
    QCOMPARE(protocol.value("H1").toString(), QString("111")); // empty string: kept
    QCOMPARE(protocol.value("H2").toString(), QString("222")); // a number: kept
    QCOMPARE(protocol.value("I1").toString(), QString("<b 0x01>"));
    QVERIFY(!protocol.contains("unlisted"));
    const QString client = protocol.value("last_config").toString();
    QVERIFY(!client.contains("$WIREGUARD_CLIENT_PRIVATE_KEY"));
    const QString sentKey = bodyOf(m_gateway.requests().first()).value("public_key").toString();
    QVERIFY(!sentKey.isEmpty());
    // Guards against the public half being written where the private one belongs.
    QVERIFY(!client.contains(sentKey));
    // The fetched client part holds the private half of the key sent.
    const QString privateKey = storedCwgClient(fetched).value("client_priv_key").toString();
    verifyStoredKey(fetched, privateKey);
    QCOMPARE(wgPublicKey(privateKey), sentKey);
    // The result is only handed out: the stored entry still holds its placeholder and none of the
    // merged values.
    QCOMPARE(storedJson(id), before);
}

// The merged CWG configuration is written back whole: everything the gateway
// sent outside the merged parameters comes through unchanged (other
// containers, types, non-ASCII text), both where it is handed out and where
// it is stored.
void tst_SubscriptionController::cwgWriteBack()
{
    // The quotes and line breaks in "config" are escaped once in the client text and again when
    // that text becomes a string in the entry, so a write-back that gets either level wrong
    // changes the result.
    const QJsonObject client{
        { "config", "[Interface]\nPrivateKey = $WIREGUARD_CLIENT_PRIVATE_KEY\n# \"quoted\"\n" },
        { "Jc", "42" },
        { "S1", "" },
        { "H3", 7 },
        { "I2", "<r 16>" },
        { "unlisted", "x" },
    };
    // The numeric port, the null and the fraction would show a write-back that turns values into
    // strings or drops nulls. "S1" and "H3" must keep these outer values, since the client's are
    // empty and numeric.
    const QJsonObject protocol{
        { "last_config", QString::fromUtf8(QJsonDocument(client).toJson(QJsonDocument::Compact)) },
        { "Jc", "3" },
        { "S1", "15" },
        { "H3", "333" },
        { "port", 51820 },
        { "transport_proto", "udp" },
        { "nested", QJsonObject{ { "flag", true }, { "none", QJsonValue() }, { "ratio", 0.25 } } },
    };
    QJsonObject delivered = cwgEntry();
    delivered.insert("description", QString::fromUtf8("Caf\xc3\xa9 \xe2\x9c\x93 \"east\""));
    delivered.insert("extra_top_level", QJsonArray{ 1, "two", false });
    // The containers are named "cwg" and "xray" here, without the prefix used elsewhere, and the
    // second one must come through untouched by the merge.
    delivered.insert("containers",
                     QJsonArray{ QJsonObject{ { "container", "cwg" }, { "cwg", protocol } },
                                 QJsonObject{ { "container", "xray" },
                                              { "xray", QJsonObject{ { "port", 443 } } } } });
    QJsonObject api = delivered.value("api_config").toObject();
    // Taken out so that the import has to supply both fields from its own arguments; the expected
    // entry below adds them by hand.
    api.remove("service_type");
    api.remove("user_country_code");
    delivered.insert("api_config", api);
    const QJsonObject serviceInfo{ { "is_ad_visible", true } };
    m_gateway.setRoute("/v1/config",
                       FakeApiGateway::Reply::json(okReply(serviceKey(entryText(delivered)),
                                                           { { "service_info", serviceInfo } })));

    // What should come out, built by hand: the key in place of the
    // placeholder, the non-empty client strings of listed keys merged.
    const auto data = SubscriptionController::generateProtocolData("cwg");
    // Replaces the placeholder in the serialized text, which reaches the nested "last_config"
    // without parsing it. This works because neither the placeholder nor a base64 key contains a
    // character that JSON must escape. Then "Jc" changes from "3" to "42" and "I2" is added, while
    // "S1" stays "15" and "H3" stays "333".
    auto expectedFor = [&](const QString &privateKey) {
        QByteArray text = entryText(delivered);
        text.replace("$WIREGUARD_CLIENT_PRIVATE_KEY", privateKey.toUtf8());
        QJsonObject expected = QJsonDocument::fromJson(text).object();
        QJsonArray containers = expected.value("containers").toArray();
        QJsonObject container = containers.first().toObject();
        QJsonObject merged = container.value("cwg").toObject();
        merged.insert("Jc", "42");
        merged.insert("I2", "<r 16>");
        container.insert("cwg", merged);
        containers.replace(0, container);
        expected.insert("containers", containers);
        return expected;
    };

    const QString id = storeEntry(cwgEntry());
    QJsonObject fetched;
    QCOMPARE(m_controller->fetchServiceConfig(id, "cwg", fetched), ErrorCode::NoError);
    // The fetch made its own key pair; find its private half in the text.
    const QString fetchedClient = fetched.value("containers")
                                          .toArray()
                                          .first()
                                          .toObject()
                                          .value("cwg")
                                          .toObject()
                                          .value("last_config")
                                          .toString();
    // The first section() takes what follows "PrivateKey = ", the second cuts at the end of that
    // line, leaving the bare key.
    const QString fetchedKey = QJsonDocument::fromJson(fetchedClient.toUtf8())
                                       .object()
                                       .value("config")
                                       .toString()
                                       .section("PrivateKey = ", 1)
                                       .section('\n', 0, 0);
    QVERIFY(!fetchedKey.isEmpty());
    QCOMPARE(fetched, expectedFor(fetchedKey));

    // Removed so that the import below is the only server and serverIdAt(0) is certain to be it.
    m_servers->removeServer(id);
    SubscriptionController::CaptchaInfo captcha;
    QCOMPARE(m_controller->importServiceFromGateway("de", "corvane-premium", "cwg", data, captcha),
             ErrorCode::NoError);
    QCOMPARE(m_servers->serversCount(), 1);
    QJsonObject expectedEntry = expectedFor(data.clientPrivateKey);
    QJsonObject expectedApi = expectedEntry.value("api_config").toObject();
    // Fields the import sets itself: service type, protocol and country from its arguments, and
    // the service info from the reply beside the key.
    expectedApi.insert("service_type", "corvane-premium");
    expectedApi.insert("service_protocol", "cwg");
    expectedApi.insert("user_country_code", "de");
    expectedApi.insert("service_info", serviceInfo);
    expectedEntry.insert("api_config", expectedApi);
    QJsonObject stored = storedJson(m_servers->serverIdAt(0));
    // Added by the store and not part of what the gateway sent, so it would spoil the comparison.
    stored.remove("storageServerId");
    QCOMPARE(stored, corvane::ApiV2ServerConfig::fromJson(expectedEntry).toJson());
}

void tst_SubscriptionController::trialImport_data()
{
    QTest::addColumn<QString>("protocol");
    QTest::addColumn<QByteArray>("delivered");
    QTest::addColumn<bool>("keySubstituted");
    // This CWG container has no "last_config" and so no placeholder; such an entry must be stored
    // as it came instead of being refused.
    QJsonObject noPlaceholder = cwgEntry();
    noPlaceholder.insert("containers",
                         QJsonArray{ QJsonObject{ { "container", "corvane-cwg" },
                                                  { "cwg", QJsonObject{ { "Jc", "1" } } } } });
    // "Jc" sits in the client part only. The test uses it to show that a trial, unlike an import,
    // does not lift it into the protocol object.
    QTest::newRow("cwg with placeholder")
            << "cwg" << entryText(cwgEntry({ { "Jc", "9" } })) << true;
    QTest::newRow("cwg as delivered") << "cwg" << entryText(noPlaceholder) << false;
    QTest::newRow("vless as delivered") << "vless" << entryText(vlessEntry()) << false;
}

void tst_SubscriptionController::trialImport()
{
    QFETCH(QString, protocol);
    QFETCH(QByteArray, delivered);
    QFETCH(bool, keySubstituted);
    // An address of nothing but white space is refused before anything is sent, hence the request
    // count of 0.
    QCOMPARE(m_controller->importTrialFromGateway("de", "corvane-premium", protocol, "  \t "),
             ErrorCode::ApiConfigEmptyError);
    QCOMPARE(m_gateway.requestCount(), 0);

    m_gateway.setRoute(
            "/v1/trial",
            FakeApiGateway::Reply::json(
                    R"({"http_status":409,"message":"trial subscription already used"})"));
    QCOMPARE(m_controller->importTrialFromGateway("de", "corvane-premium", protocol, "a@b.c"),
             ErrorCode::ApiTrialAlreadyUsedError);

    m_gateway.setRoute("/v1/trial", FakeApiGateway::Reply::json(okReply(serviceKey(delivered))));
    QCOMPARE(m_controller->importTrialFromGateway("de", "corvane-premium", protocol, " a@b.c "),
             ErrorCode::NoError);
    // The first recorded request is the one answered with 409, so the successful one is the last.
    const auto requests = m_gateway.requests();
    const QJsonObject body = bodyOf(requests.last());
    QCOMPARE(requests.last().path, QString("/v1/trial"));
    QCOMPARE(body.value("email").toString(), QString("a@b.c"));
    QVERIFY(!body.value("public_key").toString().isEmpty());

    // Also shows that the blank address and the 409 reply added no entry.
    QCOMPARE(m_servers->serversCount(), 1);
    const QJsonObject stored = storedJson(m_servers->serverIdAt(0));
    const QJsonObject expected =
            corvane::ApiV2ServerConfig::fromJson(QJsonDocument::fromJson(delivered).object())
                    .toJson();
    // Without a placeholder the stored entry must equal the delivered one, apart from the id given
    // by the store.
    if (!keySubstituted) {
        QJsonObject withoutId = stored;
        withoutId.remove("storageServerId");
        QCOMPARE(withoutId, expected);
        return;
    }
    const QString text = QString::fromUtf8(QJsonDocument(stored).toJson(QJsonDocument::Compact));
    QVERIFY(!text.contains("$WIREGUARD_CLIENT_PRIVATE_KEY"));
    // The stored key is the private half of the public key the gateway got.
    const QString privateKey = storedCwgClient(stored).value("client_priv_key").toString();
    verifyStoredKey(stored, privateKey);
    QCOMPARE(wgPublicKey(privateKey), body.value("public_key").toString());
    // As delivered otherwise: no parameter merge.
    const QJsonObject protocolObject =
            stored.value("containers").toArray().first().toObject().value("cwg").toObject();
    QVERIFY(!protocolObject.contains("Jc"));
}

void tst_SubscriptionController::refreshProtocolChoice_data()
{
    QTest::addColumn<QString>("country");
    QTest::addColumn<QString>("protocol");
    // The stored protocol is "vless". Finland lists "cwg" and "openvpn" but not "vless", so the
    // first listed one is taken.
    QTest::newRow("switch to first listed") << "fi"
                                            << "cwg";
    // Keeps "vless" because it is offered, although "cwg" stands before it in the list.
    QTest::newRow("current offered") << "nl"
                                     << "vless";
    // Sweden appears twice, first with an empty list. Only that first entry counts, so the "cwg"
    // of the second must not cause a switch.
    QTest::newRow("first match counts") << "se"
                                        << "vless";
    // Here and in the two rows below there is no list to choose from, so the stored protocol
    // stays.
    QTest::newRow("unknown country") << "jp"
                                     << "vless";
    QTest::newRow("empty list") << "pl"
                                << "vless";
    QTest::newRow("no country") << ""
                                << "vless";
}

void tst_SubscriptionController::refreshProtocolChoice()
{
    QFETCH(QString, country);
    QFETCH(QString, protocol);
    QJsonObject entry = vlessEntry();
    QJsonObject api = entry.value("api_config").toObject();
    const auto place = [](const char *code, QJsonArray protocols) {
        return QJsonObject{ { "server_country_code", code }, { "available_protocols", protocols } };
    };
    api.insert("available_countries",
               QJsonArray{ place("fi", { "cwg", "openvpn" }), place("nl", { "cwg", "vless" }),
                           place("se", {}), place("se", { "cwg" }), place("pl", {}) });
    entry.insert("api_config", api);
    const QString id = storeEntry(entry);
    // The reply has to fit the protocol the controller is expected to ask for, since a CWG refresh
    // needs a container that takes the client key.
    const QByteArray reply = protocol == "cwg" ? entryText(cwgEntry()) : entryText(vlessEntry());
    m_gateway.setRoute("/v1/config", FakeApiGateway::Reply::json(okReply(serviceKey(reply))));

    QCOMPARE(m_controller->updateServiceFromGateway(id, country, false), ErrorCode::NoError);
    const QJsonObject body = bodyOf(m_gateway.requests().first());
    QCOMPARE(body.value("service_protocol").toString(), protocol);
    // The country is sent even when the entry does not list it, as with "jp"; only an empty one is
    // left out.
    QCOMPARE(body.contains("server_country_code"), !country.isEmpty());
    QVERIFY(!body.contains("is_connect_event"));
    // The chosen protocol is saved with the entry, so the next refresh starts from it.
    QCOMPARE(m_servers->apiV2Config(id)->apiConfig.serviceProtocol, protocol);
}

// Checks where each field comes from after a refresh. API key, VPN key, service type and crc stay
// as stored; host name and key expiry come from the gateway; the expired mark is cleared. The name
// depends on whether the user set it.
void tst_SubscriptionController::refreshCarriesFields()
{
    for (const bool userNamed : { true, false }) {
        QJsonObject entry = vlessEntry("User name");
        if (userNamed)
            entry.insert("nameOverriddenByUser", true);
        entry.insert("crc", 4242);
        QJsonObject api = entry.value("api_config").toObject();
        api.insert("subscription_expired_by_server", true);
        api.insert("public_key", QJsonObject{ { "expires_at", "2001-01-01T00:00:00Z" } });
        entry.insert("api_config", api);
        const QString id = storeEntry(entry);

        // Differs from the stored entry in every field checked below, so the value found tells
        // which side it came from. There is no "crc" here at all.
        QJsonObject issued = vlessEntry("New gateway name");
        issued.insert("hostName", "198.51.100.9");
        issued.insert("auth_data", QJsonObject{ { "api_key", "other" } });
        QJsonObject issuedApi = issued.value("api_config").toObject();
        issuedApi.insert("vpn_key", "vpn://other");
        issuedApi.insert("service_type", "corvane-free");
        issuedApi.insert("public_key", QJsonObject{ { "expires_at", "2099-01-01T00:00:00Z" } });
        issued.insert("api_config", issuedApi);
        m_gateway.setRoute("/v1/config",
                           FakeApiGateway::Reply::json(okReply(serviceKey(entryText(issued)))));
        // The second round runs in the same test without init(), so the first round's request
        // would otherwise still be first().
        m_gateway.clearRequests();

        QCOMPARE(m_controller->updateServiceFromGateway(id, "nl", true), ErrorCode::NoError);
        const QJsonObject body = bodyOf(m_gateway.requests().first());
        QCOMPARE(body.value("auth_data").toObject(),
                 QJsonObject({ { "api_key", "gateway-api-key" } }));
        QCOMPARE(body.value("is_connect_event"), QJsonValue(true));
        QCOMPARE(body.value("server_country_code").toString(), QString("nl"));

        const auto stored = m_servers->apiV2Config(id);
        QCOMPARE(stored->hostName, QString("198.51.100.9"));
        QCOMPARE(stored->apiConfig.vpnKey, QString("vpn://issued"));
        QCOMPARE(stored->authData.apiKey, QString("gateway-api-key"));
        QCOMPARE(stored->crc, 4242);
        QCOMPARE(stored->apiConfig.serviceType, QString("corvane-premium"));
        QCOMPARE(stored->apiConfig.publicKey.expiresAt, QString("2099-01-01T00:00:00Z"));
        // The stored entry was marked as expired; a successful refresh proves the opposite and
        // removes the mark.
        QVERIFY(!stored->apiConfig.subscriptionExpiredByServer);
        QCOMPARE(stored->name, userNamed ? QString("User name") : QString("New gateway name"));
        QCOMPARE(stored->nameOverriddenByUser, userNamed);
    }
    // Without an API key no "auth_data" goes out.
    QJsonObject bare = vlessEntry();
    // The route set in the last round still answers this request.
    bare.remove("auth_data");
    const QString id = storeEntry(bare);
    m_gateway.clearRequests();
    QCOMPARE(m_controller->updateServiceFromGateway(id, QString(), false), ErrorCode::NoError);
    QVERIFY(!bodyOf(m_gateway.requests().first()).contains("auth_data"));
}

void tst_SubscriptionController::refreshCaptcha()
{
    // The only protocol offered for "fi" is "cwg" while "vless" is stored, so this refresh also
    // switches protocol and needs a key pair.
    QJsonObject entry = vlessEntry();
    QJsonObject api = entry.value("api_config").toObject();
    api.insert("available_countries",
               QJsonArray{ QJsonObject{ { "server_country_code", "fi" },
                                        { "available_protocols", QJsonArray{ "cwg" } } } });
    entry.insert("api_config", api);
    const QString id = storeEntry(entry);
    const QJsonObject before = storedJson(id);

    SubscriptionController::CaptchaInfo captcha;
    // Filled by the refresh when a usable challenge arrives. The caller must pass it back with the
    // answer, so that the retry uses the key pair of the first attempt.
    SubscriptionController::ProtocolData data;
    // No picture: the record stays invalid and no key material is handed out.
    m_gateway.setRoute("/v1/config",
                       FakeApiGateway::Reply::json(R"({"http_status":402,"captcha_id":"c0"})"));
    QCOMPARE(m_controller->updateServiceFromGateway(id, "fi", false, &captcha, &data),
             ErrorCode::ApiCaptchaRequiredError);
    QVERIFY(!captcha.isValid);
    QVERIFY(data.clientPublicKey.isEmpty());

    m_gateway.setRoute("/v1/config",
                       FakeApiGateway::Reply::json(R"({"http_status":402,"captcha_id":"c1",)"
                                                   R"("captcha_image":"img"})"));
    QCOMPARE(m_controller->updateServiceFromGateway(id, "fi", false, &captcha, &data),
             ErrorCode::ApiCaptchaRequiredError);
    QVERIFY(captcha.isValid);
    QVERIFY(!data.clientPrivateKey.isEmpty());
    // A pending captcha changes nothing in the store, not even the protocol.
    QCOMPARE(storedJson(id), before);

    m_gateway.setRoute(
            "/v1/config",
            FakeApiGateway::Reply::json(R"({"http_status":402,"message":"refresh_captcha",)"
                                        R"("captcha_id":"c2","captcha_image":"img2"})"));
    // The gateway may answer with a new challenge instead of judging the solution. That has its
    // own error code, and `captcha` then holds the new challenge.
    QCOMPARE(m_controller->resolveUpdateServiceCaptcha(id, "fi", false, data, "c1", "x", &captcha),
             ErrorCode::ApiCaptchaRefreshError);
    QCOMPARE(captcha.captchaId, QString("c2"));

    m_gateway.setRoute("/v1/config",
                       FakeApiGateway::Reply::json(okReply(serviceKey(entryText(cwgEntry())))));
    QCOMPARE(m_controller->resolveUpdateServiceCaptcha(id, "fi", false, data, "c2",
                                                       QString::fromUtf8("１２3a"), &captcha),
             ErrorCode::NoError);
    const auto requests = m_gateway.requests();
    QCOMPARE(bodyOf(requests.last()).value("captcha_solution").toString(), QString("123"));
    QCOMPARE(bodyOf(requests.last()).value("public_key").toString(), data.clientPublicKey);
    // Requests 0 and 1 are the refreshes, 2 and 3 the answers. Both answers must carry the key
    // handed out with the challenge.
    QCOMPARE(bodyOf(requests[2]).value("public_key").toString(), data.clientPublicKey);
    QCOMPARE(m_servers->apiV2Config(id)->apiConfig.serviceProtocol, QString("cwg"));
    QVERIFY(!QJsonDocument(storedJson(id)).toJson().contains("$WIREGUARD_CLIENT_PRIVATE_KEY"));
    verifyStoredKey(storedJson(id), data.clientPrivateKey);
}

void tst_SubscriptionController::expiredByServer_data()
{
    QTest::addColumn<bool>("inAppPurchase");
    QTest::newRow("bought from us") << false;
    QTest::newRow("store purchase") << true;
}

// A refresh that learns of the expiry records it in the entry, except for a store purchase. A
// fetch returns the same error but records nothing, which is why it is checked first, while the
// mark is still unset.
void tst_SubscriptionController::expiredByServer()
{
    QFETCH(bool, inAppPurchase);
    QJsonObject entry = vlessEntry();
    QJsonObject api = entry.value("api_config").toObject();
    api.insert("is_in_app_purchase", inAppPurchase);
    entry.insert("api_config", api);
    const QString id = storeEntry(entry);
    m_gateway.setRoute(
            "/v1/config",
            FakeApiGateway::Reply::json(
                    R"({"http_status":422,"message":"Failed to retrieve subscription information. Is it activated?"})"));
    QJsonObject fetched;
    QCOMPARE(m_controller->fetchServiceConfig(id, "vless", fetched),
             ErrorCode::ApiSubscriptionExpiredError);
    QVERIFY(!m_servers->apiV2Config(id)->apiConfig.subscriptionExpiredByServer);
    QCOMPARE(m_controller->updateServiceFromGateway(id, QString(), true),
             ErrorCode::ApiSubscriptionExpiredError);
    QCOMPARE(m_servers->apiV2Config(id)->apiConfig.subscriptionExpiredByServer, !inAppPurchase);
}

void tst_SubscriptionController::testPurchaseUsesDevelopment()
{
    for (const bool testPurchase : { false, true }) {
        QJsonObject entry = vlessEntry();
        QJsonObject api = entry.value("api_config").toObject();
        api.insert("is_test_purchase", testPurchase);
        entry.insert("api_config", api);
        const QString id = storeEntry(entry);
        m_gateway.setRoute(
                "/v1/config",
                FakeApiGateway::Reply::json(okReply(serviceKey(entryText(vlessEntry())))));
        // Storing the entry needs no environment, but the previous round did; clearing here leaves
        // just this refresh in the list.
        m_environmentRequests.clear();
        QCOMPARE(m_controller->updateServiceFromGateway(id, QString(), true), ErrorCode::NoError);
        // Comparing the whole list also demands that the environment is asked for exactly once per
        // refresh.
        QCOMPARE(m_environmentRequests, QList<bool>{ testPurchase });
    }
}

// Measured against a clock fixed at 12:00:00 UTC. No date means no expiry, a date that cannot be
// read counts as expired, and the moment of expiry itself is still valid.
void tst_SubscriptionController::apiKeyExpiry_data()
{
    QTest::addColumn<QString>("expiresAt");
    QTest::addColumn<bool>("expired");
    QTest::newRow("empty") << "" << false;
    QTest::newRow("unreadable") << "next week" << true;
    QTest::newRow("one second past") << "2030-05-01T11:59:59Z" << true;
    QTest::newRow("now") << "2030-05-01T12:00:00Z" << false;
    // 13:59:59 at +02:00 is 11:59:59 UTC, one second past. Compared without its offset it would
    // look two hours ahead.
    QTest::newRow("other zone, past") << "2030-05-01T13:59:59+02:00" << true;
    QTest::newRow("future") << "2030-05-01T12:00:01Z" << false;
}

void tst_SubscriptionController::apiKeyExpiry()
{
    QFETCH(QString, expiresAt);
    QFETCH(bool, expired);
    // Set before the check, so the rows that lie one second apart do not depend on the real time.
    m_controller->setClockForTesting(
            [] { return QDateTime(QDate(2030, 5, 1), QTime(12, 0), Qt::UTC); });
    QJsonObject entry = vlessEntry();
    QJsonObject api = entry.value("api_config").toObject();
    api.insert("public_key", QJsonObject{ { "expires_at", expiresAt } });
    entry.insert("api_config", api);
    QCOMPARE(m_controller->isApiKeyExpired(storeEntry(entry)), expired);
    // An unknown server is not reported as expired.
    QVERIFY(!m_controller->isApiKeyExpired("no-such-server"));
}

// A fetch is due when the containers are missing or the key has expired; either reason is enough.
// The last row has a key valid until 2031 and still fetches.
void tst_SubscriptionController::validateFetchesWhenDue_data()
{
    QTest::addColumn<bool>("hasContainers");
    QTest::addColumn<QString>("expiresAt");
    QTest::addColumn<bool>("fetches");
    QTest::newRow("containers, key one second past") << true << "2030-05-01T11:59:59Z" << true;
    QTest::newRow("containers, no expiry") << true << "" << false;
    QTest::newRow("containers, key valid") << true << "2031-01-01T00:00:00Z" << false;
    QTest::newRow("no containers") << false << "2031-01-01T00:00:00Z" << true;
}

void tst_SubscriptionController::validateFetchesWhenDue()
{
    QFETCH(bool, hasContainers);
    QFETCH(QString, expiresAt);
    QFETCH(bool, fetches);
    m_controller->setClockForTesting(
            [] { return QDateTime(QDate(2030, 5, 1), QTime(12, 0), Qt::UTC); });
    QJsonObject entry = vlessEntry();
    QJsonObject api = entry.value("api_config").toObject();
    api.insert("public_key", QJsonObject{ { "expires_at", expiresAt } });
    entry.insert("api_config", api);
    const QString id = storeEntry(entry);
    m_gateway.setRoute("/v1/config",
                       FakeApiGateway::Reply::json(okReply(serviceKey(entryText(vlessEntry())))));
    // Whether containers exist is taken from the argument: the stored entry has them in every row,
    // also in the one that passes false.
    QCOMPARE(m_controller->validateAndUpdateConfig(id, hasContainers, nullptr, nullptr),
             ErrorCode::NoError);
    QCOMPARE(m_gateway.requestCount(), fetches ? 1 : 0);
    if (fetches) {
        const QJsonObject body = bodyOf(m_gateway.requests().first());
        // This refresh counts as part of connecting, and it asks for the stored server country,
        // "nl", as no country is passed in.
        QCOMPARE(body.value("is_connect_event"), QJsonValue(true));
        QCOMPARE(body.value("server_country_code").toString(), QString("nl"));
    }
    // An unknown id is no error here and sends nothing, even though missing containers would
    // otherwise make a fetch due.
    QCOMPARE(m_controller->validateAndUpdateConfig("no-such-server", false, nullptr, nullptr),
             ErrorCode::NoError);
    QCOMPARE(m_gateway.requestCount(), fetches ? 1 : 0);
}

void tst_SubscriptionController::fetchNeverWrites()
{
    const QString id = storeEntry(vlessEntry());
    const QJsonObject before = storedJson(id);
    QJsonObject issued = vlessEntry("Fetched");
    issued.insert("hostName", "192.0.2.44");
    m_gateway.setRoute("/v1/config",
                       FakeApiGateway::Reply::json(okReply(serviceKey(entryText(issued)))));
    // Through the interface the local proxy holds.
    ServiceConfigFetcher *fetcher = m_controller.get();
    QJsonObject fetched;
    QCOMPARE(fetcher->fetchServiceConfig(id, "vless", fetched), ErrorCode::NoError);
    // For "vless" the fetched entry is handed out exactly as issued, without values from the
    // stored one.
    QCOMPARE(fetched, issued);
    const QJsonObject body = bodyOf(m_gateway.requests().first());
    QCOMPARE(body.value("service_protocol").toString(), QString("vless"));
    QCOMPARE(body.value("server_country_code").toString(), QString("nl"));
    // Unlike a refresh on connecting, a fetch does not announce a connection, though it does send
    // key material of its own.
    QVERIFY(!body.contains("is_connect_event"));
    QVERIFY(!body.value("public_key").toString().isEmpty());
    QCOMPARE(storedJson(id), before);
}

// The lookup fails before any request is made, in contrast to validateAndUpdateConfig(), which
// accepts an unknown id. The captcha pointer may be null on this path.
void tst_SubscriptionController::unknownServer()
{
    QJsonObject fetched;
    QCOMPARE(m_controller->fetchServiceConfig("nope", "vless", fetched), ErrorCode::InternalError);
    QCOMPARE(m_controller->updateServiceFromGateway("nope", "de", true), ErrorCode::InternalError);
    QCOMPARE(m_controller->resolveUpdateServiceCaptcha("nope", "de", true, {}, "c", "1", nullptr),
             ErrorCode::InternalError);
    QCOMPARE(m_gateway.requestCount(), 0);
}

void tst_SubscriptionController::logHoldsNoSecrets()
{
    const auto data = SubscriptionController::generateProtocolData("cwg");
    const QByteArray issued = entryText(cwgEntry());
    const QString key = serviceKey(issued);
    // Both captures start before the first controller call, so that messages from the captcha,
    // import, refresh and fetch steps are collected.
    MessageCatcher catcher;
    ConsoleCapture console;

    SubscriptionController::CaptchaInfo captcha;
    m_gateway.setRoute("/v1/config",
                       FakeApiGateway::Reply::json(R"({"http_status":402,"captcha_id":"c1",)"
                                                   R"("captcha_image":"img"})"));
    QCOMPARE(m_controller->importServiceFromGateway("de", "corvane-free", "cwg", data, captcha),
             ErrorCode::ApiCaptchaRequiredError);
    m_gateway.setRoute("/v1/config", FakeApiGateway::Reply::json(okReply(key)));
    QCOMPARE(m_controller->resolveImportServiceCaptcha("de", "corvane-free", "cwg", data, "c1", "1",
                                                       &captcha),
             ErrorCode::NoError);
    const QString id = m_servers->serverIdAt(0);
    QCOMPARE(m_controller->updateServiceFromGateway(id, QString(), true), ErrorCode::NoError);
    QJsonObject fetched;
    QCOMPARE(m_controller->fetchServiceConfig(id, "vless", fetched), ErrorCode::NoError);

    // Called before the checks, because a failing QVERIFY2 prints the secret itself as its
    // message.
    console.restore();
    const QString log = catcher.dump() + QString::fromUtf8(console.out() + console.err());
    for (const QString &secret :
         { data.clientPrivateKey, QString("gateway-api-key"), QString("vpn://issued"), key,
           QString("$WIREGUARD_CLIENT_PRIVATE_KEY") })
        QVERIFY2(!log.contains(secret), qPrintable(secret));
}

// The class with Q_OBJECT is defined in a .cpp file, so the generated .moc has to be included here
// for its meta-object code to be compiled.
QTEST_MAIN(tst_SubscriptionController)
#include "tst_subscriptioncontroller.moc"
