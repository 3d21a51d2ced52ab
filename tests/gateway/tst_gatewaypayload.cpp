/*
 * Checks both ends of a gateway exchange without any network: the JSON body that
 * GatewayPayloadBuilder assembles, and the error code that apiUtils::checkApiResponseErrors
 * derives from a reply. The builder tests run with a null repository, which gives a fixed set of
 * common fields, and with a settings file, which adds the language and the installation id. Field
 * handling and the reply check are table driven, so a new case is a new row. What a reply means is
 * decided by the http_status inside its JSON.
 */
#include "configs/apiutils.h"
#include "gateway/gatewaypayloadbuilder.h"
#include "messagecatcher.h"
#include "settings/appversion.h"
#include "settingstestsupport.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>
#include <QUuid>

using corvane::ErrorCode;

// The common body of gateway requests and the reply check.
class tst_GatewayPayload : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { settingstest::initTestEnvironment(); }

    void commonFieldsWithoutRepository();
    void commonFieldsWithRepository();
    void addField_data();
    void addField();
    void addFieldChains();

    void responseCheck_data();
    void responseCheck();
};

void tst_GatewayPayload::commonFieldsWithoutRepository()
{
    // Made before the build, so that the warning about the null repository is caught and can be
    // counted below.
    MessageCatcher catcher;
    const QJsonObject body = GatewayPayloadBuilder(nullptr).build();
    // QJsonObject returns its keys sorted, so the expected list is alphabetical and also proves
    // that no language or uuid field is present.
    QCOMPARE(body.keys(), (QStringList{ "app_version", "cli_name", "distribution", "os_version" }));
    QCOMPARE(body.value("cli_name").toString(), QStringLiteral("VadevodIVE"));
    QCOMPARE(body.value("distribution").toString(), QStringLiteral("github"));
    QCOMPARE(body.value("os_version").toString(), QSysInfo::productType());
    // The project's version padded to four numbers, from the one generated header.
    QCOMPARE(body.value("app_version").toString(), QString::fromLatin1(corvane::appVersion));
    QCOMPARE(QString::fromLatin1(corvane::appVersion), QStringLiteral(CORVANE_TEST_APP_VERSION));
    QCOMPARE(catcher.count(QtWarningMsg,
                           "SecureAppSettingsRepository is null, skip app language and "
                           "installation uuid"),
             1);
}

void tst_GatewayPayload::commonFieldsWithRepository()
{
    settingstest::SettingsFile settings;
    settings.repo()->setAppLanguage(QLocale(QLocale::Russian, QLocale::Russia));
    const QJsonObject body = GatewayPayloadBuilder(settings.repo()).build();
    // The four common fields plus app_language and installation_uuid.
    QCOMPARE(body.size(), 6);
    // The language code alone is sent; the country of the ru_RU locale is dropped.
    QCOMPARE(body.value("app_language").toString(), QStringLiteral("ru"));

    // The id is made on first use, stored, and the same in the next request.
    const QString uuid = body.value("installation_uuid").toString();
    QVERIFY(!QUuid::fromString(uuid).isNull());
    // QUuid::fromString accepts the text with or without braces, so the plain form needs a check
    // of its own.
    QVERIFY(!uuid.startsWith(QLatin1Char('{')));
    QCOMPARE(settings.repo()->getInstallationUuid(false), uuid);
    QCOMPARE(GatewayPayloadBuilder(settings.repo()).build().value("installation_uuid").toString(),
             uuid);
}

// The set column says whether the value should reach the body. Emptiness goes by kind, not by
// truth: empty text, arrays and objects, null and undefined are skipped, while false and 0 are
// real values and are sent.
void tst_GatewayPayload::addField_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QJsonValue>("value");
    QTest::addColumn<bool>("set");

    QTest::newRow("empty text") << "service_type" << QJsonValue(QString()) << false;
    QTest::newRow("empty array") << "service_type" << QJsonValue(QJsonArray()) << false;
    QTest::newRow("empty object") << "service_type" << QJsonValue(QJsonObject()) << false;
    QTest::newRow("null") << "service_type" << QJsonValue() << false;
    QTest::newRow("undefined") << "service_type" << QJsonValue(QJsonValue::Undefined) << false;
    QTest::newRow("false") << "is_test_purchase" << QJsonValue(false) << true;
    QTest::newRow("zero") << "count" << QJsonValue(0) << true;
    QTest::newRow("text") << "service_type" << QJsonValue("corvane-premium") << true;
    QTest::newRow("array") << "user_country_code" << QJsonValue(QJsonArray{ "de" }) << true;
    QTest::newRow("object") << "auth_data" << QJsonValue(QJsonObject{ { "api_key", "k" } }) << true;
    QTest::newRow("replaces a common field") << "cli_name" << QJsonValue("other") << true;
    // An empty value is no way to remove a field: cli_name keeps the value the builder gave it.
    QTest::newRow("empty text keeps a common field") << "cli_name" << QJsonValue("") << false;
}

void tst_GatewayPayload::addField()
{
    QFETCH(QString, key);
    QFETCH(QJsonValue, value);
    QFETCH(bool, set);

    // Whole bodies are compared, so a skipped value must leave the common fields exactly as a
    // builder without addField makes them.
    const QJsonObject before = GatewayPayloadBuilder(nullptr).build();
    GatewayPayloadBuilder builder(nullptr);
    // QLatin1String does not own its bytes, so the converted key has to stay alive in a named
    // variable during the call.
    const QByteArray latin = key.toLatin1();
    builder.addField(QLatin1String(latin), value);
    QJsonObject expected = before;
    if (set)
        expected.insert(key, value);
    QCOMPARE(builder.build(), expected);
}

void tst_GatewayPayload::addFieldChains()
{
    settingstest::SettingsFile settings;
    settings.repo()->setAppLanguage(QLocale(QLocale::German, QLocale::Germany));
    // An added field wins over one from the repository: the language is set to German, yet the
    // body carries fr. The skipped empty service_type still returns the builder, so api_key after
    // it is added.
    const QJsonObject body = GatewayPayloadBuilder(settings.repo())
                                     .addField(QLatin1String("app_language"), "fr")
                                     .addField(QLatin1String("service_type"), "")
                                     .addField(QLatin1String("api_key"), "k")
                                     .build();
    QCOMPARE(body.value("app_language").toString(), QStringLiteral("fr"));
    QVERIFY(!body.contains("service_type"));
    QCOMPARE(body.value("api_key").toString(), QStringLiteral("k"));
}

void tst_GatewayPayload::responseCheck_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<ErrorCode>("code");

    const auto row = [](const char *name, const char *body, ErrorCode code) {
        QTest::newRow(name) << QByteArray(body) << code;
    };
    // 402: captcha and subscription states, tested in this order.
    row("402 refresh", R"({"http_status":402,"message":"refresh_captcha"})",
        ErrorCode::ApiCaptchaRefreshError);
    // Both words are in the message, and the refresh wins because it is tested first.
    row("402 refresh before invalid",
        R"({"http_status":402,"message":"refresh_captcha invalid_captcha"})",
        ErrorCode::ApiCaptchaRefreshError);
    row("402 invalid, case ignored", R"({"http_status":402,"message":"Invalid_Captcha"})",
        ErrorCode::ApiCaptchaInvalidError);
    row("402 captcha id", R"({"http_status":402,"captcha_id":"c1"})",
        ErrorCode::ApiCaptchaRequiredError);
    // The key's presence is enough; the image may be empty.
    row("402 empty captcha image", R"({"http_status":402,"captcha_image":""})",
        ErrorCode::ApiCaptchaRequiredError);
    row("402 rate limit", R"({"http_status":402,"message":"RATE_LIMIT_EXCEEDED"})",
        ErrorCode::ApiCaptchaRequiredError);
    row("402 nothing else", R"({"http_status":402})", ErrorCode::ApiSubscriptionNotActiveError);
    // The array holds the right word, but a message that is not a string counts as no message, so
    // the reply falls through to the plain 402 result.
    row("402 message not a string", R"({"http_status":402,"message":["invalid_captcha"]})",
        ErrorCode::ApiSubscriptionNotActiveError);
    // Captcha words matter under 402 alone; here the status decides and the message is ignored.
    row("404", R"({"http_status":404,"message":"refresh_captcha"})", ErrorCode::ApiNotFoundError);
    row("408", R"({"http_status":408})", ErrorCode::ApiConfigTimeoutError);
    row("409 trial used, trimmed and case ignored",
        R"({"http_status":409,"message":"  Trial subscription already used by this device  "})",
        ErrorCode::ApiTrialAlreadyUsedError);
    // The general result for 409, from which the trial text above is the exception.
    row("409 without message", R"({"http_status":409})", ErrorCode::ApiConfigLimitError);
    row("422 exact text after trimming",
        R"({"http_status":422,"message":" Failed to retrieve subscription information. Is it activated? "})",
        ErrorCode::ApiSubscriptionExpiredError);
    // Unlike the 409 text, this one is compared with its case, so lower case falls to the general
    // download error.
    row("422 text in lower case",
        R"({"http_status":422,"message":"failed to retrieve subscription information. is it activated?"})",
        ErrorCode::ApiConfigDownloadError);
    row("422 text inside a longer one",
        R"({"http_status":422,"message":"Failed to retrieve subscription information. Is it activated? No"})",
        ErrorCode::ApiConfigDownloadError);
    row("429", R"({"http_status":429})", ErrorCode::ApiRateLimitError);
    row("501", R"({"http_status":501})", ErrorCode::ApiUpdateRequestError);
    row("200", R"({"http_status":200,"message":"invalid_captcha"})", ErrorCode::NoError);
    row("0", R"({"http_status":0})", ErrorCode::NoError);
    // The edge between success and failure: 299 still passes, while 300 and other statuses without
    // a code of their own become ApiConfigDownloadError.
    row("299", R"({"http_status":299})", ErrorCode::NoError);
    row("300", R"({"http_status":300})", ErrorCode::ApiConfigDownloadError);
    row("301", R"({"http_status":301})", ErrorCode::ApiConfigDownloadError);
    row("500", R"({"http_status":500})", ErrorCode::ApiConfigDownloadError);
    row("404.0 is integral", R"({"http_status":404.0})", ErrorCode::ApiNotFoundError);
    // An unusable status counts as absent: success, the caller reads the content.
    row("string status", R"({"http_status":"404"})", ErrorCode::NoError);
    // The fraction is not cut off: 404.5 does not become 404, which would have given
    // ApiNotFoundError.
    row("fractional status", R"({"http_status":404.5})", ErrorCode::NoError);
    row("negative status", R"({"http_status":-404})", ErrorCode::NoError);
    // Far beyond the range of an int, so it has to be rejected before any conversion.
    row("huge status", R"({"http_status":1e300})", ErrorCode::NoError);
    row("null status", R"({"http_status":null})", ErrorCode::NoError);
    row("missing status", R"({"message":"invalid_captcha"})", ErrorCode::NoError);
    row("empty array", "[]", ErrorCode::NoError);
    // A status is looked for in a top-level object, so one inside an array has no effect.
    row("array of a status", R"([{"http_status":404}])", ErrorCode::NoError);
    row("empty body", "", ErrorCode::NoError);
    // The closing brace is missing, so parsing fails and the 404 in the text is not seen.
    row("malformed", R"({"http_status":404)", ErrorCode::NoError);
    row("text", "not json", ErrorCode::NoError);
}

void tst_GatewayPayload::responseCheck()
{
    QFETCH(QByteArray, body);
    QFETCH(ErrorCode, code);
    QCOMPARE(apiUtils::checkApiResponseErrors(body), code);
}

QTEST_GUILESS_MAIN(tst_GatewayPayload)
#include "tst_gatewaypayload.moc"
