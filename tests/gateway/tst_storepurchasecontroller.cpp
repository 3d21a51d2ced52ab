/*
 * Runs a StorePurchaseController against a fake gateway and a servers repository that sits on a
 * settings file of its own for each test. The first table shows that the store entry points give
 * fixed answers without a request or a change to the stored servers. The other tests follow
 * importServiceFromMarket() from the request body, through the key in the reply, to the stored
 * entry or the refusal. init() builds settings, repository and controller in that order, each on
 * the one before; the gateway lives for the whole run, so its routes and requests are cleared
 * between tests.
 */
#include "consolecapture.h"
#include "fakeapigateway.h"
#include "gateway/gatewaycontroller.h"
#include "gateway/storepurchasecontroller.h"
#include "settingstestsupport.h"

#include "configs/apiv2serverconfig.h"
#include "configs/serverconfigutils.h"
#include "settings/secureserversrepository.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

#include <functional>
#include <memory>
#include <optional>

using corvane::ErrorCode;
using corvane::GatewayEnvironment;

namespace {

// CRC-16 of ISO 3309 (the X.25 frame check), bit by bit, as a reference that
// owes nothing to the product's checksum call.
quint16 referenceCrc16(const QByteArray &data)
{
    // This is the reflected form of the checksum: the lowest bit leaves first, so the polynomial
    // 0x1021 appears as its mirror image 0x8408. Empty input leaves the start value, which the
    // final inversion turns into 0.
    quint16 crc = 0xFFFF;
    for (const char byte : data) {
        // char may be signed. Without the cast a byte such as 0xE9 would widen to 0xFFE9 and also
        // flip the upper half of the register.
        crc ^= quint8(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 1) ? quint16((crc >> 1) ^ 0x8408) : quint16(crc >> 1);
    }
    // The operator ~ works on an int, so the cast cuts the result back to 16 bits.
    return quint16(~crc);
}

// A service entry as the gateway would issue it. It arrives with subscription_expired_by_server
// set to true, which the import has to clear, and its last_config is JSON held as text inside the
// JSON.
QJsonObject entry(const QString &serviceType = "corvane-premium", const QString &name = "Bought")
{
    return QJsonObject{
        { "config_version", 2 },
        { "hostName", "203.0.113.9" },
        { "name", name },
        { "description", "store service" },
        { "defaultContainer", "xray" },
        { "containers",
          QJsonArray{ QJsonObject{ { "container", "xray" },
                                   { "xray", QJsonObject{ { "last_config", "{\"x\":1}" } } } } } },
        { "api_config",
          QJsonObject{ { "service_type", serviceType },
                       { "service_protocol", "vless" },
                       { "user_country_code", "de" },
                       { "subscription_expired_by_server", true } } },
        { "auth_data", QJsonObject{ { "api_key", "store-api-key" } } },
    };
}

// Compact form, used for what travels in keys and replies. The checksum stored with an entry is
// taken over the indented form instead, see importStoresEntry().
QByteArray textOf(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

// A key as the gateway hands it out: base64url of the JSON, compressed the
// way qCompress writes it unless `raw`; with the scheme unless `bare`.
QString storeKey(const QByteArray &payload, bool raw = false, bool bare = false)
{
    // qCompress() puts the uncompressed length in four big-endian bytes before the zlib stream: a
    // payload of 300 bytes starts with 00 00 01 2c. A raw payload starts with the JSON text at
    // once.
    const QByteArray bytes = raw ? payload : qCompress(payload);
    // The padding is dropped here, while the damaged and oversized keys in importRefused_data()
    // keep theirs, so the import has to read both forms.
    const QString text = QString::fromLatin1(
            bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
    return bare ? text : "vpn://" + text;
}

QByteArray keyReply(const QString &key)
{
    return textOf(QJsonObject{ { "http_status", 200 }, { "key", key } });
}

// A body that is not JSON gives an empty object, so the field checks after it fail instead of the
// helper.
QJsonObject bodyOf(const FakeApiGateway::Request &request)
{
    return QJsonDocument::fromJson(request.body).object();
}

using StoreCall = std::function<bool(StorePurchaseController &)>;

} // namespace

// Lets QTest keep the function type in a data column. The macro specialises a Qt template, so it
// must stand at global scope, after the unnamed namespace is closed.
Q_DECLARE_METATYPE(StoreCall)

class tst_StorePurchaseController : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void crcReference();
    void storeEntryPoints_data();
    void storeEntryPoints();
    void subscriptionInfo();
    void importStoresEntry_data();
    void importStoresEntry();
    void duplicates_data();
    void duplicates();
    void importRefused_data();
    void importRefused();

private:
    // Stores an entry directly in the repository, past the controller, and returns its id.
    QString storeEntry(const QJsonObject &json);
    // Only clientUuid is filled in; the import is expected to send it as "public_key". The value
    // is constant, so a second call gives the same id to compare with.
    SubscriptionController::ProtocolData vless() const
    {
        return { QString(), QString(), QStringLiteral("6f1c1e0a-2b3d-4e5f-8a9b-0c1d2e3f4a5b") };
    }

    FakeApiGateway m_gateway;
    // The order of these three members matters: they are destroyed in reverse, so the controller
    // goes before the repository it was given, and the repository before its settings, even when
    // cleanup() has not run.
    std::unique_ptr<settingstest::SettingsFile> m_settings;
    std::unique_ptr<SecureServersRepository> m_servers;
    std::unique_ptr<StorePurchaseController> m_controller;
    // Gets the isTestPurchase flag of each lookup of the gateway environment. Tests compare the
    // whole list, so a second lookup fails them just as a flag with the other value does.
    QList<bool> m_environmentRequests;
};

void tst_StorePurchaseController::initTestCase()
{
    settingstest::initTestEnvironment();
    // When this check fails, QTest skips the test functions, so none of them runs without a
    // gateway.
    QVERIFY2(m_gateway.start(), qPrintable(m_gateway.errorString()));
}

void tst_StorePurchaseController::cleanupTestCase()
{
    GatewayController::shutdown();
    m_gateway.stop();
}

void tst_StorePurchaseController::init()
{
    m_gateway.clearRoutes();
    m_gateway.clearRequests();
    m_environmentRequests.clear();
    m_settings = std::make_unique<settingstest::SettingsFile>();
    m_servers = std::make_unique<SecureServersRepository>(m_settings->store());
    m_controller = std::make_unique<StorePurchaseController>(m_servers.get(), m_settings->repo());
    // The slash is added because endpoints are passed without a leading one: "v1/store/import" has
    // to arrive as the path "/v1/store/import" for which the route is set.
    const GatewayEnvironment fake{ m_gateway.baseUrl() + "/", m_gateway.publicKeyPem(), "", "",
                                   true };
    // The source captures this object and a copy of the environment, so it can be called long
    // after init() has returned. cleanup() has to replace it before the object goes.
    GatewayController::setEnvironmentSourceForTesting([this, fake](bool isTestPurchase) {
        m_environmentRequests.append(isTestPurchase);
        return fake;
    });
}

void tst_StorePurchaseController::cleanup()
{
    // The source that points to this object is replaced first. The rest is taken down in the
    // reverse of the order in init(), so nothing is destroyed while a later object still has a
    // pointer to it.
    GatewayController::setEnvironmentSourceForTesting({});
    m_controller.reset();
    m_servers.reset();
    m_settings.reset();
}

// The entry passes through ApiV2ServerConfig first, so the repository receives the form that class
// writes and the config type is derived from that same form.
QString tst_StorePurchaseController::storeEntry(const QJsonObject &json)
{
    const QJsonObject normal = corvane::ApiV2ServerConfig::fromJson(json).toJson();
    const auto added =
            m_servers->addServer(QString(), normal, serverConfigUtils::configTypeFromJson(normal));
    // QCOMPARE leaves its function with a plain return, which does not compile in one that returns
    // a QString. Inside the lambda it still marks the test as failed, and storeEntry() goes on to
    // return the id.
    [&] { QCOMPARE(added.error, corvane::ErrorCode::NoError); }();
    return added.id;
}

void tst_StorePurchaseController::crcReference()
{
    // The check value of CRC-16/X-25 (ISO 3309), and Qt's default checksum
    // agrees with it: the stored "crc" below is compared with the reference.
    QCOMPARE(referenceCrc16("123456789"), quint16(0x906E));
    // The view made from the literal leaves out the terminating zero, so nine bytes are summed, as
    // in the reference.
    QCOMPARE(qChecksum(QByteArrayView("123456789")), quint16(0x906E));
}

void tst_StorePurchaseController::storeEntryPoints_data()
{
    QTest::addColumn<StoreCall>("call");
    using R = StorePurchaseController::RestoreResult;
    // The one answer both restore calls must give: nothing restored, no server index and a
    // purchase error. All three fields are checked, as a count of 0 alone would also fit a restore
    // that succeeded and found nothing.
    const auto isFixedRestore = [](const R &r) {
        return r.restoredCount == 0 && r.serverIndex == -1 &&
                r.errorCode == ErrorCode::ApiPurchaseError;
    };
    // Out-parameters start with values no entry point would write.
    QTest::newRow("app store purchase") << StoreCall([](StorePurchaseController &c) {
        int index = 77;
        bool inApp = true;
        return c.processAppStorePurchase("de", "corvane-premium", "vless", "p1", index, inApp) ==
                ErrorCode::ApiPurchaseError &&
                index == 77 && inApp;
    });
    QTest::newRow("play market purchase") << StoreCall([](StorePurchaseController &c) {
        int index = 77;
        bool inApp = false;
        return c.processPlayMarketPurchase("de", "corvane-premium", "vless", "p1", index, inApp) ==
                ErrorCode::ApiPurchaseError &&
                index == 77 && !inApp;
    });
    QTest::newRow("transaction update") << StoreCall([](StorePurchaseController &c) {
        int index = 77;
        return c.processAppStoreTransactionUpdate("de", "corvane-premium", "vless", "t", "o", "p",
                                                  index) == ErrorCode::ApiPurchaseError &&
                index == 77;
    });
    QTest::newRow("app store restore") << StoreCall([isFixedRestore](StorePurchaseController &c) {
        return isFixedRestore(c.processAppStoreRestore("de", "corvane-premium", "vless"));
    });
    QTest::newRow("play market restore") << StoreCall([isFixedRestore](StorePurchaseController &c) {
        return isFixedRestore(c.processPlayMarketRestore("de", "corvane-premium", "vless"));
    });
    QTest::newRow("unacknowledged purchases") << StoreCall([](StorePurchaseController &c) {
        return c.findUnacknowledgedPlayPurchases().isEmpty();
    });
    // Unlike the purchases this call reports success although it is handed a token.
    // storeEntryPoints() then shows that the token caused no request.
    QTest::newRow("process unacknowledged") << StoreCall([](StorePurchaseController &c) {
        return c.processUnacknowledgedPlayPurchases(QJsonArray{ QJsonObject{ { "token", "t" } } },
                                                    "de", "corvane-premium",
                                                    "vless") == ErrorCode::NoError;
    });
    // No plan is ever reported active on this platform.
    QTest::newRow("active product ids") << StoreCall(
            [](StorePurchaseController &c) { return c.resolveActiveStoreProductIds().isEmpty(); });
}

// Runs each entry point with one service already stored, so that a change to it or its removal
// would show as well as an unwanted addition.
void tst_StorePurchaseController::storeEntryPoints()
{
    QFETCH(StoreCall, call);
    storeEntry(entry());
    const QJsonObject before =
            m_servers->serverJsonById(m_servers->serverIdAt(0)).value_or(QJsonObject());
    // The row's function makes its own comparisons and returns a single bool, so a failure names
    // the row but not the part that differed.
    QVERIFY(call(*m_controller));
    QCOMPARE(m_gateway.requestCount(), 0);
    QCOMPARE(m_servers->serversCount(), 1);
    QCOMPARE(m_servers->serverJsonById(m_servers->serverIdAt(0)).value_or(QJsonObject()), before);
}

void tst_StorePurchaseController::subscriptionInfo()
{
    // Handed back byte for byte: the controller reads nothing from it.
    const QByteArray reply = "{\"http_status\": 200,  \"state\":\"active\", \"extra\":[1, 2]}";
    // The double space after 200 would not survive parsing and writing the reply again, so the
    // equality below shows that the bytes are passed on as received.
    m_gateway.setRoute("/v1/get_subscription_info", FakeApiGateway::Reply::json(reply));
    QByteArray got;
    QCOMPARE(m_controller->getSubscriptionInfo("de", "corvane-premium", "vless", "tx-42", got),
             ErrorCode::NoError);
    QCOMPARE(got, reply);
    QCOMPARE(m_gateway.requestCount(), 1);
    const QJsonObject body = bodyOf(m_gateway.requests().first());
    QCOMPARE(body.value("user_country_code").toString(), QString("de"));
    QCOMPARE(body.value("service_type").toString(), QString("corvane-premium"));
    QCOMPARE(body.value("service_protocol").toString(), QString("vless"));
    QCOMPARE(body.value("transaction_id").toString(), QString("tx-42"));
    QVERIFY(body.contains("app_version"));
    // The question concerns a transaction and not a device, so no client key goes along, in
    // contrast to the import.
    QVERIFY(!body.contains("public_key"));
    // One lookup of the environment, for a real purchase; the call has no argument that could ask
    // for a test one.
    QCOMPARE(m_environmentRequests, QList<bool>{ false });

    // A gateway status passes through, and the reply still comes back.
    m_gateway.setRoute("/v1/get_subscription_info",
                       FakeApiGateway::Reply::json(R"({"http_status":404})"));
    // At this point got still holds the first reply, so the check after this call also shows that
    // a failing status overwrites it.
    QCOMPARE(m_controller->getSubscriptionInfo("de", "corvane-premium", "vless", "tx-43", got),
             ErrorCode::ApiNotFoundError);
    QCOMPARE(got, QByteArray(R"({"http_status":404})"));
    QCOMPARE(m_servers->serversCount(), 0);
}

void tst_StorePurchaseController::importStoresEntry_data()
{
    QTest::addColumn<bool>("raw");
    QTest::addColumn<bool>("bare");
    QTest::addColumn<bool>("testPurchase");
    QTest::newRow("compressed, with scheme") << false << false << false;
    // The one row with a test purchase. The flag must reach the environment source unchanged,
    // which m_environmentRequests shows.
    QTest::newRow("compressed, bare, test purchase") << false << true << true;
    // Bytes without a zlib header are the JSON itself.
    QTest::newRow("raw JSON") << true << false << false;
}

void tst_StorePurchaseController::importStoresEntry()
{
    QFETCH(bool, raw);
    QFETCH(bool, bare);
    QFETCH(bool, testPurchase);
    const QJsonObject issued = entry();
    const QString key = storeKey(textOf(issued), raw, bare);
    m_gateway.setRoute("/v1/store/import", FakeApiGateway::Reply::json(keyReply(key)));

    // A successful import does not write the index: 55 must still be there afterwards. Only a
    // duplicate reports a position through it, see duplicates().
    int index = 55;
    QCOMPARE(m_controller->importServiceFromMarket("de", "corvane-premium", "vless", vless(),
                                                   "tx-1", testPurchase, &index, "v1/store/import"),
             ErrorCode::NoError);
    QCOMPARE(index, 55);
    QCOMPARE(m_environmentRequests, QList<bool>{ testPurchase });
    QCOMPARE(m_gateway.requestCount(), 1);
    QCOMPARE(m_gateway.requests().first().path, QString("/v1/store/import"));
    const QJsonObject body = bodyOf(m_gateway.requests().first());
    // vless has no key pair here, so the client's UUID travels in the field named "public_key".
    QCOMPARE(body.value("public_key").toString(), vless().clientUuid);
    QCOMPARE(body.value("transaction_id").toString(), QString("tx-1"));
    QCOMPARE(body.value("user_country_code").toString(), QString("de"));
    QCOMPARE(body.value("service_protocol").toString(), QString("vless"));

    QCOMPARE(m_servers->serversCount(), 1);
    const QJsonObject stored =
            m_servers->serverJsonById(m_servers->serverIdAt(0)).value_or(QJsonObject());
    const QJsonObject api = stored.value("api_config").toObject();
    QString bareKey = key;
    // The key is stored without its scheme whichever way it was sent; for the row that sends it
    // bare this line changes nothing.
    bareKey.remove("vpn://");
    QCOMPARE(api.value("vpn_key").toString(), bareKey);
    // The issued entry said expired; the stored one must not.
    QVERIFY(!m_servers->apiV2Config(m_servers->serverIdAt(0))
                     ->apiConfig.subscriptionExpiredByServer);
    // The sum covers the issued JSON written out again in indented form, not the compact bytes
    // that were sent. It also leaves out what the import itself adds or changes, such as vpn_key
    // and the cleared expiry flag.
    QCOMPARE(stored.value("crc").toInt(),
             int(referenceCrc16(QJsonDocument(issued).toJson(QJsonDocument::Indented))));
    // Stored as delivered otherwise: no completion from the request.
    QCOMPARE(stored.value("hostName").toString(), QString("203.0.113.9"));
    QCOMPARE(stored.value("auth_data").toObject().value("api_key").toString(),
             QString("store-api-key"));
}

void tst_StorePurchaseController::duplicates_data()
{
    // What is stored before, the key the gateway sends, and whether it is a
    // duplicate of the stored entry (at index 1).
    QTest::addColumn<QString>("storedType");
    QTest::addColumn<QString>("storedKey"); // empty: none stored, the built key is sent
    QTest::addColumn<QString>("sentKey"); // "@built" / "@built-bare": a premium twin's built key
    QTest::addColumn<bool>("nullIndex");
    QTest::addColumn<bool>("duplicate");

    // SAMEKEY contains no service entry, so the rows that use it can answer "already added" only
    // if the key's text is compared before its content is judged.
    QTest::newRow("stored with scheme, sent bare") << "corvane-premium"
                                                   << "vpn://SAMEKEY"
                                                   << "SAMEKEY" << false << true;
    QTest::newRow("stored bare, sent with scheme") << "corvane-premium"
                                                   << "SAMEKEY"
                                                   << "vpn://SAMEKEY" << false << true;
    // The caller may pass no index at all; the duplicate must still be reported through the error
    // code.
    QTest::newRow("null index pointer") << "corvane-premium"
                                        << "SAMEKEY"
                                        << "SAMEKEY" << true << true;
    // There is no stored text to compare with, so the match has to come from the key that the
    // stored entry's own fields give.
    QTest::newRow("premium without a key, built key sent") << "corvane-premium"
                                                           << ""
                                                           << "@built" << false << true;
    QTest::newRow("premium without a key, built key sent bare") << "corvane-premium"
                                                                << ""
                                                                << "@built-bare" << false << true;
    // A free entry builds no key: even the text a premium twin would build is
    // new to it.
    QTest::newRow("free without a key never matches") << "corvane-free"
                                                      << ""
                                                      << "@built" << false << false;
    // "@fresh" becomes a complete key for a third service, so this row goes on to a real import:
    // two entries before, three after.
    QTest::newRow("another key") << "corvane-premium"
                                 << "OTHERKEY"
                                 << "@fresh" << false << false;
}

void tst_StorePurchaseController::duplicates()
{
    QFETCH(QString, storedType);
    QFETCH(QString, storedKey);
    QFETCH(QString, sentKey);
    QFETCH(bool, nullIndex);
    QFETCH(bool, duplicate);

    // A plain entry with a key of its own first, so the candidate sits at index 1.
    QJsonObject first = entry("corvane-premium", "first");
    // toObject() gives a copy, so the changed api_config has to be put back into the entry with
    // insert().
    QJsonObject firstApi = first.value("api_config").toObject();
    firstApi.insert("vpn_key", "FIRSTKEY");
    first.insert("api_config", firstApi);
    storeEntry(first);

    QJsonObject second = entry(storedType, "second");
    if (!storedKey.isEmpty()) {
        QJsonObject api = second.value("api_config").toObject();
        api.insert("vpn_key", storedKey);
        second.insert("api_config", api);
    }
    const QString secondId = storeEntry(second);
    // Normalising must keep the key exactly as given, scheme or none, or the scheme rows would
    // lose their point. In the rows without a key it must stay empty and not be filled with a
    // built one.
    QVERIFY(m_servers->apiV2Config(secondId)->apiConfig.vpnKey == storedKey);

    if (sentKey.startsWith("@built")) {
        // The twin has the same name and fields as the stored second entry and is always premium.
        // A stored premium entry therefore builds this same text, while a stored free one builds
        // none.
        const QString built =
                corvane::ApiV2ServerConfig::fromJson(entry("corvane-premium", "second")).vpnKey();
        QVERIFY(built.startsWith("vpn://"));
        sentKey = sentKey == "@built" ? built : built.mid(6);
    } else if (sentKey == "@fresh") {
        sentKey = storeKey(textOf(entry("corvane-premium", "third")));
    }
    m_gateway.setRoute("/v1/store/import", FakeApiGateway::Reply::json(keyReply(sentKey)));

    const int before = m_servers->serversCount();
    int index = -7;
    const ErrorCode code = m_controller->importServiceFromMarket(
            "de", "corvane-premium", "vless", vless(), "tx", false, nullIndex ? nullptr : &index,
            "v1/store/import");
    if (duplicate) {
        QCOMPARE(code, ErrorCode::ApiConfigAlreadyAdded);
        QCOMPARE(m_servers->serversCount(), before);
        // A duplicate reports the position of the matching entry: 1 here, because "first" with its
        // FIRSTKEY holds 0. With a null pointer the local variable is out of reach and keeps -7.
        QCOMPARE(index, nullIndex ? -7 : 1);
    } else {
        // For the free entry only the absence of a duplicate is demanded; how its import ends is
        // left open. The condition below picks the "another key" row, where the result is known.
        QVERIFY(code != ErrorCode::ApiConfigAlreadyAdded);
        QCOMPARE(index, -7);
        if (sentKey.startsWith("vpn://") && storedKey == "OTHERKEY") {
            QCOMPARE(code, ErrorCode::NoError);
            QCOMPARE(m_servers->serversCount(), before + 1);
        }
    }
}

void tst_StorePurchaseController::importRefused_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<ErrorCode>("code");
    QTest::addColumn<QString>("logLine");
    QTest::addColumn<bool>("storeRefuses");

    QJsonObject newer = entry();
    newer.insert("format_version", 2);
    QJsonObject oldVersion = entry();
    oldVersion.insert("config_version", 1);
    // A zlib stream cut short, and one that inflates past 16 MiB: both claim
    // compression, so neither may be stored as raw bytes.
    QByteArray cut = qCompress(textOf(entry()));
    // The first half keeps the length and the zlib header, so the bytes still look compressed, but
    // the stream ends early.
    cut.chop(cut.size() / 2);
    // Deflate packs one repeated byte about a thousand to one, so 17 MiB travel as some 17 KB. The
    // size shows only on inflating, one MiB past the limit.
    const QByteArray bomb = qCompress(QByteArray(17 * 1024 * 1024, '{'), 9);
    const QString bare = [](QByteArray b) {
        return QString::fromLatin1(b.toBase64(QByteArray::Base64UrlEncoding));
    }(cut);
    const QString bombKey = QString::fromLatin1(bomb.toBase64(QByteArray::Base64UrlEncoding));

    QTest::newRow("no key") << QByteArray(R"({"http_status":200})") << ErrorCode::ApiPurchaseError
                            << "[IAP] Subscription response does not contain a key field" << false;
    // A number is not turned into text; it counts as a missing key and gives the same log line.
    QTest::newRow("key not a text")
            << QByteArray(R"({"http_status":200,"key":5})") << ErrorCode::ApiPurchaseError
            << "[IAP] Subscription response does not contain a key field" << false;
    QTest::newRow("only the scheme")
            << keyReply("vpn://") << ErrorCode::ApiPurchaseError
            << "[IAP] Subscription response config payload is empty" << false;
    QTest::newRow("stream cut short") << keyReply("vpn://" + bare) << ErrorCode::ApiPurchaseError
                                      << "does not inflate within the limit" << false;
    QTest::newRow("inflates past the cap") << keyReply(bombKey) << ErrorCode::ApiPurchaseError
                                           << "does not inflate within the limit" << false;
    QTest::newRow("newer format") << keyReply(storeKey(textOf(newer)))
                                  << ErrorCode::ConfigFormatVersionNotSupportedError << "" << false;
    QTest::newRow("config version 1")
            << keyReply(storeKey(textOf(oldVersion))) << ErrorCode::InternalError << "" << false;
    // Sent raw, the text has no zlib header and is taken as the JSON itself, so it is the parsing
    // that fails and not the inflating.
    QTest::newRow("not JSON") << keyReply(storeKey("not json at all", true))
                              << ErrorCode::InternalError << "" << false;
    // Not "newer format" answered as not saved, nor the other way round.
    QTest::newRow("newer format, the store refuses")
            << keyReply(storeKey(textOf(newer))) << ErrorCode::ConfigFormatVersionNotSupportedError
            << "" << true;
    // The entry is the one importStoresEntry() stores without trouble, so the refused write is the
    // only thing that can fail here.
    QTest::newRow("the store refuses")
            << keyReply(storeKey(textOf(entry()))) << ErrorCode::SettingNotSaved << "" << true;
    QTest::newRow("gateway status passes")
            << QByteArray(R"({"http_status":404})") << ErrorCode::ApiNotFoundError << "" << false;
}

// Whatever the reason for the refusal, three things must hold: the exact error code, an index left
// alone and a repository that is still empty.
void tst_StorePurchaseController::importRefused()
{
    QFETCH(QByteArray, reply);
    QFETCH(ErrorCode, code);
    QFETCH(QString, logLine);
    QFETCH(bool, storeRefuses);
    m_gateway.setRoute("/v1/store/import", FakeApiGateway::Reply::json(reply));
    // The type of the guard that refuseWrites() returns is taken with decltype, which does not
    // evaluate the call, so the null pointer is never used. The optional creates the guard only
    // for rows that need it and keeps it until the function ends.
    std::optional<decltype(settingstest::refuseWrites(nullptr))> refusing;
    if (storeRefuses)
        refusing.emplace(settingstest::refuseWrites(m_settings->store()));
    ConsoleCapture console;
    int index = -3;
    QCOMPARE(m_controller->importServiceFromMarket("de", "corvane-premium", "vless", vless(), "tx",
                                                   false, &index, "v1/store/import"),
             code);
    // The captured text is put aside before the console is given back, so the checks that follow
    // can print to the real one.
    const QByteArray printed = console.out() + console.err();
    console.restore();
    QCOMPARE(index, -3);
    QCOMPARE(m_servers->serversCount(), 0);
    // An empty logLine means that the row makes no claim about the log.
    if (!logLine.isEmpty())
        QVERIFY2(printed.contains(logLine.toUtf8()), printed.constData());
}

QTEST_GUILESS_MAIN(tst_StorePurchaseController)
#include "tst_storepurchasecontroller.moc"
