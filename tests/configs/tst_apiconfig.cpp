/*
 * Checks how an ApiConfig is read from JSON, written back and asked for its tier and subscription
 * expiry, and does the same round trip for AuthData. Most tests are tables: a slot ending in _data
 * adds the rows, and Qt Test then runs the slot of the matching name once per row. Records are
 * compared as compact JSON text, in which QJsonObject puts its keys in sorted order, so expected
 * texts must be sorted too. initTestCase runs before the tests and sets the time zone on which end
 * dates without a zone depend.
 */
#include "configs/apiconfig.h"
#include "configs/authdata.h"
#include "configtestsupport.h"

#include <QTest>

#include <ctime>

using namespace corvane;
using namespace configtest;

namespace {
// What a record with nothing else to store writes. Rows whose input is dropped or ignored compare
// against it.
const QByteArray serviceInfoOnly =
        R"({"service_info":{"is_ad_visible":false,"is_renewal_available":false}})";
} // namespace

class tst_ApiConfig : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void defaults();
    void storedForm_data();
    void storedForm();
    void tiers_data();
    void tiers();
    void expiry_data();
    void expiry();
    void authData_data();
    void authData();
};

// In a POSIX TZ value the number is what must be added to local time to reach UTC, so the minus
// sign in "XYZ-3" means east.
void tst_ApiConfig::initTestCase()
{
    // A fixed zone three hours east of UTC, so that an end date without a
    // zone shows whether it is taken as local time.
    qputenv("TZ", "XYZ-3");
    // Makes the C library read TZ again; a zone it had already taken up could otherwise stay in
    // force.
    tzset();
    // Proves that the zone took effect: 12:00 local has to be 09:00 UTC. If this fails, Qt Test
    // skips the test functions, so the expiry rows never run in a wrong zone.
    QCOMPARE(QDateTime(QDate(2025, 6, 1), QTime(12, 0)).toUTC().time(), QTime(9, 0));
}

// The expiry call without an argument needs no fixed time here: with no end date the answer is
// false whatever the clock says.
void tst_ApiConfig::defaults()
{
    const ApiConfig config;
    QVERIFY(config.serviceType.isEmpty());
    QCOMPARE(config.activeDeviceCount, 0);
    QVERIFY(config.availableCountries.isEmpty());
    QVERIFY(!config.serviceInfo.isAdVisible);
    QVERIFY(!config.isSubscriptionExpired());
    // The two service flags are always written, so the block is never empty.
    QCOMPARE(text(config.toJson()), serviceInfoOnly);
    // Reading an empty object has to give the same stored form as a default-constructed record.
    QCOMPARE(text(ApiConfig::fromJson(QJsonObject()).toJson()), serviceInfoOnly);
}

// "stored" is the input and "written" the exact text expected after one read and write.
void tst_ApiConfig::storedForm_data()
{
    QTest::addColumn<QJsonObject>("stored");
    QTest::addColumn<QByteArray>("written");

    // Serves as input and as expected output, which works only because it is compact and its keys
    // are sorted at every level. A new member has to be inserted at its sorted place.
    const char *full =
            R"({"active_device_count":2,"available_countries":[{"server_country_code":"de"}],"cli_version":"4.1","is_in_app_purchase":true,"is_test_purchase":true,"issued_configs":5,"max_device_count":5,"public_key":{"expires_at":"2030-01-01T00:00:00Z"},"server_country_code":"de","server_country_code_l10n":"DE","server_country_name":"Germany","service_info":{"ad_description":"d","ad_endpoint":"https://example.org/offer","ad_header":"h","is_ad_visible":true,"is_renewal_available":true},"service_protocol":"cwg","service_type":"corvane-premium","stack_type":"s1","subscription":{"end_date":"2030-01-01T00:00:00.000Z"},"subscription_expired_by_server":true,"user_country_code":"nl","vpn_key":"vpn://AAAA"})";
    QTest::newRow("every member") << obj(full) << QByteArray(full);
    // 0 and -3 leave no trace in the output, while the 1 beside them is kept, so a count is
    // written only when it is positive.
    QTest::newRow("counts of 0 and below are read but not written")
            << obj(R"({"active_device_count":0,"max_device_count":-3,"issued_configs":1})")
            << QByteArray(
                       R"({"issued_configs":1,"service_info":{"is_ad_visible":false,"is_renewal_available":false}})");
    // Neither count is converted: 2.5 is not cut to 2, and the text "5" is not parsed as a number.
    QTest::newRow("fractional and text counts read as 0")
            << obj(R"({"active_device_count":2.5,"max_device_count":"5"})") << serviceInfoOnly;
    QTest::newRow("empty subscription object") << obj(R"({"subscription":{}})") << serviceInfoOnly;
    QTest::newRow("subscription as a text")
            << obj(R"({"subscription":"2030-01-01"})") << serviceInfoOnly;
    QTest::newRow("subscription with an empty end date")
            << obj(R"({"subscription":{"end_date":""}})") << serviceInfoOnly;
    QTest::newRow("false purchase flags are not written")
            << obj(R"({"is_test_purchase":false,"is_in_app_purchase":false,"subscription_expired_by_server":false})")
            << serviceInfoOnly;
    // A quoted "true" does not count as a JSON boolean, at the top level or inside service_info.
    QTest::newRow("flags as texts read as false")
            << obj(R"({"is_test_purchase":"true","service_info":{"is_ad_visible":"true"}})")
            << serviceInfoOnly;
    QTest::newRow("countries as an object")
            << obj(R"({"available_countries":{"de":1}})") << serviceInfoOnly;
    QTest::newRow("empty countries") << obj(R"({"available_countries":[]})") << serviceInfoOnly;
    QTest::newRow("service info with only a header")
            << obj(R"({"service_info":{"ad_header":"h"}})")
            << QByteArray(
                       R"({"service_info":{"ad_header":"h","is_ad_visible":false,"is_renewal_available":false}})");
    // Without expires_at the whole public_key block is left out, and its unknown member goes with
    // it.
    QTest::newRow("public key without expiry")
            << obj(R"({"public_key":{"other":1}})") << serviceInfoOnly;
    QTest::newRow("texts of the wrong type")
            << obj(R"({"service_type":1,"vpn_key":null,"stack_type":[]})") << serviceInfoOnly;
    QTest::newRow("unknown keys are dropped") << obj(R"({"note":"x"})") << serviceInfoOnly;
}

// The second pass feeds the written form back in: it has to reproduce itself, so saving a record
// repeatedly never changes it further.
void tst_ApiConfig::storedForm()
{
    QFETCH(QJsonObject, stored);
    QFETCH(QByteArray, written);
    const QJsonObject once = ApiConfig::fromJson(stored).toJson();
    QCOMPARE(text(once), written);
    QCOMPARE(text(ApiConfig::fromJson(once).toJson()), written);
}

// At most one of the three flags is true in a row. The external tier is not reported by isPremium,
// and the service type must match exactly, including letter case and spaces.
void tst_ApiConfig::tiers_data()
{
    QTest::addColumn<QString>("serviceType");
    QTest::addColumn<bool>("premium");
    QTest::addColumn<bool>("free");
    QTest::addColumn<bool>("externalPremium");

    QTest::newRow("premium") << "corvane-premium" << true << false << false;
    QTest::newRow("free") << "corvane-free" << false << true << false;
    QTest::newRow("external premium") << "external-premium" << false << false << true;
    QTest::newRow("other letter case") << "Corvane-Premium" << false << false << false;
    QTest::newRow("padded") << " corvane-free" << false << false << false;
    QTest::newRow("empty") << "" << false << false << false;
}

void tst_ApiConfig::tiers()
{
    QFETCH(QString, serviceType);
    QFETCH(bool, premium);
    QFETCH(bool, free);
    QFETCH(bool, externalPremium);
    ApiConfig config;
    config.serviceType = serviceType;
    QCOMPARE(config.isPremium(), premium);
    QCOMPARE(config.isFree(), free);
    QCOMPARE(config.isExternalPremium(), externalPremium);
}

void tst_ApiConfig::expiry_data()
{
    QTest::addColumn<QString>("endDate");
    QTest::addColumn<bool>("expired");

    // Against a fixed "now": 2025-06-01 10:00:00.000 UTC.
    QTest::newRow("past with milliseconds") << "2020-01-01T00:00:00.000Z" << true;
    QTest::newRow("past without milliseconds") << "2020-01-01T00:00:00Z" << true;
    // 12:59:59 at +03:00 is 09:59:59 UTC, one second before "now".
    QTest::newRow("past with an offset") << "2025-06-01T12:59:59+03:00" << true;
    QTest::newRow("future") << "2030-01-01T00:00:00.000Z" << false;
    // The comparison is strict: an end date equal to "now" is still valid.
    // apiUtils::isSubscriptionExpired counts the same instant as expired, so the two functions
    // cannot replace each other at this boundary.
    QTest::newRow("exactly now is not yet expired") << "2025-06-01T10:00:00.000Z" << false;
    QTest::newRow("a millisecond before now") << "2025-06-01T09:59:59.999Z" << true;
    // A text that is not a date, like an empty one, means "not expired" rather than an error.
    QTest::newRow("not a date") << "yesterday" << false;
    QTest::newRow("empty") << "" << false;
    // 12:00 local time is 09:00 UTC here: already past.
    QTest::newRow("without a zone: local time") << "2025-06-01T12:00:00" << true;
    // 13:30 local time is 10:30 UTC, half an hour after "now".
    QTest::newRow("without a zone, later local time") << "2025-06-01T13:30:00" << false;
}

void tst_ApiConfig::expiry()
{
    QFETCH(QString, endDate);
    QFETCH(bool, expired);
    ApiConfig config;
    config.subscription.endDate = endDate;
    // Passed in explicitly, so that the rows keep their meaning whatever the real date is.
    const QDateTime now(QDate(2025, 6, 1), QTime(10, 0), Qt::UTC);
    QCOMPARE(config.isSubscriptionExpired(now), expired);
    // Passes through the stored form unchanged.
    QCOMPARE(ApiConfig::fromJson(config.toJson()).isSubscriptionExpired(now), expired);
}

// An empty key and a missing key have the same stored form: the member is left out and "{}"
// remains.
void tst_ApiConfig::authData_data()
{
    QTest::addColumn<QJsonObject>("stored");
    QTest::addColumn<QString>("apiKey");
    QTest::addColumn<QByteArray>("written");

    QTest::newRow("key") << obj(R"({"api_key":"k-1"})") << "k-1"
                         << QByteArray(R"({"api_key":"k-1"})");
    QTest::newRow("no key") << obj("{}") << "" << QByteArray("{}");
    QTest::newRow("empty key") << obj(R"({"api_key":""})") << "" << QByteArray("{}");
    // The number 7 does not become the text "7"; it reads as no key.
    QTest::newRow("key as a number") << obj(R"({"api_key":7})") << "" << QByteArray("{}");
}

void tst_ApiConfig::authData()
{
    QFETCH(QJsonObject, stored);
    QFETCH(QString, apiKey);
    QFETCH(QByteArray, written);
    const AuthData data = AuthData::fromJson(stored);
    QCOMPARE(data.apiKey, apiKey);
    QCOMPARE(text(data.toJson()), written);
}

// Runs the tests without a GUI application, so no display is needed. The generated moc code is
// included below because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(tst_ApiConfig)
#include "tst_apiconfig.moc"
