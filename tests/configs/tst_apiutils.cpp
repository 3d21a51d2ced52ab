/*
 * Checks the apiUtils functions that work on server entries and their values: the text key of a
 * premium service, subscription end dates, premium detection, flag codes and the distribution
 * channel. The key tests undo the encoding step by step, first the prefix and base64, then the
 * compression, and compare the JSON text inside. The tables come from _data slots, whose rows Qt
 * Test passes one at a time to the slot of the matching name. initTestCase has to set the time
 * zone before the end-date rows run, while the current time is a constant passed to the functions.
 */
#include "configs/apiutils.h"
#include "configtestsupport.h"

#include <QTest>

#include <ctime>

using namespace configtest;

namespace {

// The key's bytes after the "vpn://" prefix.
QByteArray keyBytes(const QString &key)
{
    // The six characters of the prefix are cut off unseen, so callers check the prefix separately.
    // The URL-safe option is needed because that alphabet has - and _ where plain base64 has + and
    // /.
    return QByteArray::fromBase64(key.mid(6).toLatin1(), QByteArray::Base64UrlEncoding);
}

// The JSON text inside a key.
QByteArray keyText(const QString &key)
{
    // qUncompress expects four length bytes in front of the zlib data, so the key has to carry
    // them as well.
    return qUncompress(keyBytes(key));
}

// A complete gateway entry. It deliberately holds more than a key does: hostName and
// server_country_code are in the entry but in none of the expected key texts, so these rows also
// show that they are left out.
QJsonObject premiumEntry(const QString &name, const QString &serviceType = "corvane-premium")
{
    QJsonObject entry = obj(R"({"config_version":2,"description":"Desc",
        "api_config":{"service_protocol":"cwg","user_country_code":"nl","server_country_code":"de"},
        "auth_data":{"api_key":"key-1"},"hostName":"203.0.113.1"})");
    // toObject returns a copy, so the changed object has to be inserted again; without that the
    // entry would keep an api_config that has no service type.
    QJsonObject apiConfig = entry.value(QLatin1String("api_config")).toObject();
    apiConfig.insert(QLatin1String("service_type"), serviceType);
    entry.insert(QLatin1String("api_config"), apiConfig);
    entry.insert(QLatin1String("name"), name);
    return entry;
}

// Given in UTC, so it is the same instant even though it is built before initTestCase changes the
// zone.
const QDateTime now(QDate(2025, 6, 1), QTime(10, 0), Qt::UTC);

} // namespace

class tst_ApiUtils : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void premiumKeyText_data();
    void premiumKeyText();
    void premiumKeyFraming();
    void noKeyForOtherEntries_data();
    void noKeyForOtherEntries();
    void endDates_data();
    void endDates();
    void premiumServer_data();
    void premiumServer();
    void countryFlagCode_data();
    void countryFlagCode();
    void distributionChannel();
};

void tst_ApiUtils::initTestCase()
{
    // Three hours east of UTC: an end date without a zone is local time.
    qputenv("TZ", "XYZ-3");
    // Has the C library take up the new TZ value before any end date is converted.
    tzset();
}

// The expected texts are not in the form QJsonDocument writes: "name" comes first instead of the
// sorted order, and a space follows each colon and comma between members. They are therefore
// compared byte by byte; parsing them first would hide a change of order or spacing.
void tst_ApiUtils::premiumKeyText_data()
{
    QTest::addColumn<QJsonObject>("entry");
    QTest::addColumn<QByteArray>("json");

    QTest::newRow("plain")
            << premiumEntry("Berlin")
            << QByteArray(
                       R"({"name": "Berlin", "description": "Desc", "config_version": 2, "api_config": {"service_type": "corvane-premium", "service_protocol": "cwg", "user_country_code": "nl"}, "auth_data": {"api_key": "key-1"}})");
    QTest::newRow("external premium")
            << premiumEntry("X", "external-premium")
            << QByteArray(
                       R"({"name": "X", "description": "Desc", "config_version": 2, "api_config": {"service_type": "external-premium", "service_protocol": "cwg", "user_country_code": "nl"}, "auth_data": {"api_key": "key-1"}})");
    QTest::newRow("non-ASCII name is escaped")
            << premiumEntry(QStringLiteral("Caf\u00e9"))
            << QByteArray(
                       R"({"name": "Caf\u00e9", "description": "Desc", "config_version": 2, "api_config": {"service_type": "corvane-premium", "service_protocol": "cwg", "user_country_code": "nl"}, "auth_data": {"api_key": "key-1"}})");
    QTest::newRow("quotation mark and backslash")
            << premiumEntry(QStringLiteral("a\"b\\c"))
            << QByteArray(
                       R"({"name": "a\"b\\c", "description": "Desc", "config_version": 2, "api_config": {"service_type": "corvane-premium", "service_protocol": "cwg", "user_country_code": "nl"}, "auth_data": {"api_key": "key-1"}})");
    QTest::newRow("line feed and a character outside the basic plane")
            << premiumEntry(QStringLiteral("a\nb") + QString::fromUcs4(U"\U0001F600"))
            << QByteArray(
                       R"({"name": "a\u000ab\ud83d\ude00", "description": "Desc", "config_version": 2, "api_config": {"service_type": "corvane-premium", "service_protocol": "cwg", "user_country_code": "nl"}, "auth_data": {"api_key": "key-1"}})");

    // Values the entry lacks do not shorten the text: every member is still written, with an empty
    // string, even when auth_data is missing altogether.
    QJsonObject sparse =
            obj(R"({"config_version":2,"api_config":{"service_type":"corvane-premium"}})");
    QTest::newRow("missing values are empty")
            << sparse
            << QByteArray(
                       R"({"name": "", "description": "", "config_version": 2, "api_config": {"service_type": "corvane-premium", "service_protocol": "", "user_country_code": ""}, "auth_data": {"api_key": ""}})");

    // An old-format entry whose address is unknown but whose service type is
    // premium is a premium service too, and keeps its version.
    QJsonObject legacy = premiumEntry("Old");
    // Replaces the 2 set by premiumEntry; the key text has to show this 1, so the version comes
    // from the entry and is not a constant.
    legacy.insert(QLatin1String("config_version"), 1);
    legacy.insert(QLatin1String("api_endpoint"), QStringLiteral("https://gateway.example.org/"));
    QTest::newRow("version 1")
            << legacy
            << QByteArray(
                       R"({"name": "Old", "description": "Desc", "config_version": 1, "api_config": {"service_type": "corvane-premium", "service_protocol": "cwg", "user_country_code": "nl"}, "auth_data": {"api_key": "key-1"}})");
}

void tst_ApiUtils::premiumKeyText()
{
    QFETCH(QJsonObject, entry);
    QFETCH(QByteArray, json);
    const QString key = apiUtils::getPremiumV2VpnKey(entry);
    // Has to come before the text is decoded, because keyText drops the first six characters
    // without looking at them.
    QVERIFY(key.startsWith(QLatin1String("vpn://")));
    QCOMPARE(keyText(key), json);
    // The text is fixed: the same entry gives the same key.
    QCOMPARE(apiUtils::getPremiumV2VpnKey(entry), key);
}

void tst_ApiUtils::premiumKeyFraming()
{
    // With every value empty the text is 167 characters before the service
    // type is added.
    const QJsonObject sparse =
            obj(R"({"config_version":2,"api_config":{"service_type":"corvane-premium"}})");
    // This entry makes the length easy to work out: the service type is its only text value.
    const QString key = apiUtils::getPremiumV2VpnKey(sparse);
    // "corvane-premium" has 15 characters, so the text is 182 bytes long. The 167 already includes
    // the one digit of the version.
    QCOMPARE(keyText(key).size(), 167 + QByteArray("corvane-premium").size());

    const QByteArray bytes = keyBytes(key);
    // The four length bytes hold 255, although the text has 182 bytes, so they are not its real
    // length. qUncompress uses them only as a first buffer size and still returns the true 182
    // bytes. 78 9c is the start of a zlib stream at the default compression level.
    QVERIFY(bytes.startsWith(QByteArray::fromHex("000000ff789c")));
    QCOMPARE((key.size() - 6) % 4, 0);
    // The URL-safe alphabet, with its padding kept.
    const QString encoded = key.mid(6);
    // Either character would show that the standard base64 alphabet had been used.
    QVERIFY(!encoded.contains(QLatin1Char('+')));
    QVERIFY(!encoded.contains(QLatin1Char('/')));
}

// Each row breaks one condition for a key; several still carry the premium service type, which
// shows that the type alone is not enough.
void tst_ApiUtils::noKeyForOtherEntries_data()
{
    QTest::addColumn<QJsonObject>("entry");

    QTest::newRow("free service") << premiumEntry("Free", "corvane-free");
    QTest::newRow("unknown service type") << premiumEntry("?", "corvane-trial");
    QJsonObject noVersion = premiumEntry("NoVersion");
    noVersion.remove(QLatin1String("config_version"));
    QTest::newRow("no config version: not a gateway entry") << noVersion;
    QJsonObject fractional = premiumEntry("Fraction");
    // 2.9 is not cut down to 2: a version that is not a whole number counts as no version.
    fractional.insert(QLatin1String("config_version"), 2.9);
    QTest::newRow("fractional config version: not a gateway entry") << fractional;
    QTest::newRow("self-hosted") << obj(
            R"({"hostName":"h","userName":"u","password":"p","port":22})");
    // The service type is premium here too, yet no key is made. The "version 1" row of
    // premiumKeyText_data differs in its address, which is not a recognised one, and does get a
    // key.
    QTest::newRow("legacy premium address") << obj(
            R"({"config_version":1,"api_endpoint":"https://198.51.100.71/","api_config":{"service_type":"corvane-premium"}})");
}

void tst_ApiUtils::noKeyForOtherEntries()
{
    QFETCH(QJsonObject, entry);
    // QString compares a null and an empty string as equal, so this accepts either as "no key".
    QCOMPARE(apiUtils::getPremiumV2VpnKey(entry), QString());
}

// The two flags are never both true: once expired, a subscription no longer counts as expiring
// soon. Both are false for a date beyond the window and for a text that is not a date.
void tst_ApiUtils::endDates_data()
{
    QTest::addColumn<QString>("endDate");
    QTest::addColumn<bool>("expired");
    QTest::addColumn<bool>("expiringSoon");

    // Against now = 2025-06-01 10:00 UTC and a window of 30 days.
    QTest::newRow("far future") << "2030-01-01T00:00:00.000Z" << false << false;
    QTest::newRow("past") << "2020-01-01T00:00:00Z" << true << false;
    // The boundary belongs to "expired" here, unlike ApiConfig::isSubscriptionExpired, which still
    // answers false at this instant.
    QTest::newRow("exactly now counts as expired") << "2025-06-01T10:00:00.000Z" << true << false;
    QTest::newRow("a millisecond later") << "2025-06-01T10:00:00.001Z" << false << true;
    QTest::newRow("29 days ahead") << "2025-06-30T10:00:00Z" << false << true;
    // June has 30 days, so this is the last instant inside the window; the next row, one second
    // later, is outside it.
    QTest::newRow("exactly 30 days ahead") << "2025-07-01T10:00:00Z" << false << true;
    QTest::newRow("30 days and a second") << "2025-07-01T10:00:01Z" << false << false;
    QTest::newRow("31 days ahead") << "2025-07-02T10:00:00Z" << false << false;
    QTest::newRow("not a date") << "yesterday" << false << false;
    QTest::newRow("empty") << "" << false << false;
    // A date without a time is accepted. Its midnight lies within the window whichever zone it is
    // taken in.
    QTest::newRow("date only") << "2025-06-10" << false << true;
    // Local time three hours east: 12:00 there is 09:00 UTC.
    QTest::newRow("no zone, past in UTC") << "2025-06-01T12:00:00" << true << false;
    // 13:30 local time is 10:30 UTC, half an hour ahead of "now".
    QTest::newRow("no zone, ahead in UTC") << "2025-06-01T13:30:00.000" << false << true;
}

void tst_ApiUtils::endDates()
{
    QFETCH(QString, endDate);
    QFETCH(bool, expired);
    QFETCH(bool, expiringSoon);
    QCOMPARE(apiUtils::isSubscriptionExpired(endDate, now), expired);
    // The 30 is the window in days that the table's boundary rows are built around.
    QCOMPARE(apiUtils::isSubscriptionExpiringSoon(endDate, 30, now), expiringSoon);
}

void tst_ApiUtils::premiumServer_data()
{
    QTest::addColumn<QJsonObject>("entry");
    QTest::addColumn<bool>("premium");

    QTest::newRow("premium") << premiumEntry("p") << true;
    QTest::newRow("external premium") << premiumEntry("p", "external-premium") << true;
    QTest::newRow("free") << premiumEntry("f", "corvane-free") << false;
    // Neither legacy row has an api_config, so only the endpoint address can tell premium from
    // free.
    QTest::newRow("legacy premium")
            << obj(R"({"config_version":1,"api_endpoint":"https://198.51.100.71:443/"})") << true;
    QTest::newRow("legacy free")
            << obj(R"({"config_version":1,"api_endpoint":"https://198.51.100.42:443/"})") << false;
    QTest::newRow("self-hosted admin")
            << obj(R"({"userName":"u","password":"p","port":22})") << false;
    QTest::newRow("native")
            << obj(R"({"containers":[{"container":"corvane-wireguard","wireguard":{"isThirdPartyConfig":true}}]})")
            << false;
    QTest::newRow("empty") << QJsonObject() << false;
}

void tst_ApiUtils::premiumServer()
{
    QFETCH(QJsonObject, entry);
    QFETCH(bool, premium);
    QCOMPARE(apiUtils::isPremiumServer(entry), premium);
}

// The code wins when it is given; otherwise the part of the fallback before the hyphen is used,
// and the result is in upper case. "nl-amsterdam" gives "nl" and then "NL".
void tst_ApiUtils::countryFlagCode_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("fallback");
    QTest::addColumn<QString>("flag");

    QTest::newRow("code") << "de"
                          << "nl-amsterdam"
                          << "DE";
    QTest::newRow("fallback before the hyphen") << ""
                                                << "nl-amsterdam"
                                                << "NL";
    QTest::newRow("fallback without a hyphen") << ""
                                               << "fi"
                                               << "FI";
    // Nothing stands before the hyphen, so the result is empty; the "x" after it is not used
    // instead.
    QTest::newRow("fallback beginning with a hyphen") << ""
                                                      << "-x"
                                                      << "";
    QTest::newRow("nothing") << ""
                             << ""
                             << "";
}

void tst_ApiUtils::countryFlagCode()
{
    QFETCH(QString, code);
    QFETCH(QString, fallback);
    QFETCH(QString, flag);
    QCOMPARE(apiUtils::getCountryFlagCode(code, fallback), flag);
}

// Pins the exact text, so a build that reports another channel fails here.
void tst_ApiUtils::distributionChannel()
{
    QCOMPARE(apiUtils::getDistributionChannel(), QStringLiteral("github"));
}

QTEST_GUILESS_MAIN(tst_ApiUtils)
#include "tst_apiutils.moc"
