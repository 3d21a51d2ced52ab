/*
 * Checks how the MTProxy record is stored as JSON and when two records count as the same
 * deployment. The JSON slots compare the text of a read and rewritten object with the expected
 * one, including the defaults that are filled in. The equality slots read both sides from JSON,
 * then compare them in both directions, so reading rules such as skipping empty secrets already
 * apply before the comparison.
 */
#include "configs/mtproxyprotocolconfig.h"
#include "configtestsupport.h"

#include <QTest>

using namespace corvane;
using configtest::obj;
using configtest::text;

// Editors pass the record by value through slots and queued signals.
static_assert(QMetaTypeId2<MtProxyProtocolConfig>::Defined);

class tst_MtProxyProtocolConfig : public QObject
{
    Q_OBJECT

private slots:
    void defaults();
    void json_data();
    void json();
    void emptySecretsAreKeptOnWrite();
    void deploymentEquality_data();
    void deploymentEquality();
};

void tst_MtProxyProtocolConfig::defaults()
{
    const MtProxyProtocolConfig config;
    QVERIFY(config.isEnabled);
    QVERIFY(!config.natEnabled);
    QVERIFY(config.port.isEmpty());
    // Both flags are written even at their defaults, while empty text members are left out. A
    // record read from {} therefore does not write {} back.
    QCOMPARE(text(config.toJson()),
             QByteArray(R"({"mtproxy_is_enabled":true,"mtproxy_nat_enabled":false})"));
}

void tst_MtProxyProtocolConfig::json_data()
{
    QTest::addColumn<QJsonObject>("stored");
    QTest::addColumn<QJsonObject>("written");

    const char *bools = R"("mtproxy_is_enabled":true,"mtproxy_nat_enabled":false)";
    // Adds the two default flags to a row's expected members. The comma goes in only when members
    // is not empty: withBools("") gives just the flags. Where the flags stand in the text does not
    // matter, as QJsonObject orders its members by key.
    auto withBools = [&](const char *members) {
        return QJsonDocument::fromJson(QByteArray("{") + members + (*members ? "," : "") + bools +
                                       "}")
                .object();
    };

    QTest::newRow("empty") << QJsonObject() << withBools("");
    QTest::newRow("every member")
            << obj(R"({"port":"8443","mtproxy_secret":"0123456789abcdef0123456789abcdef",
                      "mtproxy_tag":"cafe","mtproxy_tg_link":"tg://proxy?server=x","mtproxy_tme_link":"https://t.me/proxy?server=x",
                      "mtproxy_is_enabled":false,"mtproxy_public_host":"proxy.example.org",
                      "mtproxy_transport_mode":"faketls","mtproxy_tls_domain":"www.example.com",
                      "mtproxy_additional_secrets":["aa","bb"],"mtproxy_workers_mode":"manual",
                      "mtproxy_workers":"4","mtproxy_nat_enabled":true,"mtproxy_nat_internal_ip":"10.0.0.5",
                      "mtproxy_nat_external_ip":"203.0.113.5"})")
            << obj(R"({"port":"8443","mtproxy_secret":"0123456789abcdef0123456789abcdef",
                      "mtproxy_tag":"cafe","mtproxy_tg_link":"tg://proxy?server=x","mtproxy_tme_link":"https://t.me/proxy?server=x",
                      "mtproxy_is_enabled":false,"mtproxy_public_host":"proxy.example.org",
                      "mtproxy_transport_mode":"faketls","mtproxy_tls_domain":"www.example.com",
                      "mtproxy_additional_secrets":["aa","bb"],"mtproxy_workers_mode":"manual",
                      "mtproxy_workers":"4","mtproxy_nat_enabled":true,"mtproxy_nat_internal_ip":"10.0.0.5",
                      "mtproxy_nat_external_ip":"203.0.113.5"})");
    // The filter works while reading: of five entries "aa" and "bb" remain, in their stored order.
    QTest::newRow("secrets: empty and non-string entries are skipped")
            << obj(R"({"mtproxy_additional_secrets":["aa","",7,null,"bb"]})")
            << withBools(R"("mtproxy_additional_secrets":["aa","bb"])");
    QTest::newRow("secrets that are not an array")
            << obj(R"({"mtproxy_additional_secrets":"aa"})") << withBools("");
    // The wrong types are ignored, not converted: the text "false" leaves enabled at true, and the
    // number 1 leaves nat at false.
    QTest::newRow("flags of the wrong type keep their defaults")
            << obj(R"({"mtproxy_is_enabled":"false","mtproxy_nat_enabled":1})") << withBools("");
    // The port is held as text, so the number 443 reads as empty and is not written.
    QTest::newRow("port as a number") << obj(R"({"port":443})") << withBools("");
    QTest::newRow("keys of the other proxies are not read")
            << obj(R"({"telemt_secret":"aa","tproxy_is_enabled":false,"secret":"aa"})")
            << withBools("");
}

void tst_MtProxyProtocolConfig::json()
{
    QFETCH(QJsonObject, stored);
    QFETCH(QJsonObject, written);
    QCOMPARE(text(MtProxyProtocolConfig::fromJson(stored).toJson()), text(written));
}

void tst_MtProxyProtocolConfig::emptySecretsAreKeptOnWrite()
{
    MtProxyProtocolConfig config;
    // Set directly in the record, because reading from JSON would already drop the empty entry.
    config.additionalSecrets = QStringList{ QStringLiteral("aa"), QString() };
    QCOMPARE(config.toJson().value(QLatin1String("mtproxy_additional_secrets")).toArray().size(),
             2);
    // Writing keeps both entries but reading keeps one, so a record holding empty secrets does not
    // survive a round trip unchanged.
    QCOMPARE(MtProxyProtocolConfig::fromJson(config.toJson()).additionalSecrets,
             QStringList{ QStringLiteral("aa") });
}

void tst_MtProxyProtocolConfig::deploymentEquality_data()
{
    QTest::addColumn<QJsonObject>("left");
    QTest::addColumn<QJsonObject>("right");
    QTest::addColumn<bool>("equal");

    QTest::newRow("defaults") << QJsonObject() << QJsonObject() << true;
    // For the comparison an empty port stands for 443, an empty transport mode for standard and an
    // empty workers mode for auto.
    QTest::newRow("empty values equal the defaults written out")
            << QJsonObject()
            << obj(R"({"port":"443","mtproxy_transport_mode":"standard","mtproxy_workers_mode":"auto"})")
            << true;
    // The workers count has no such substitute: empty and "2" are different settings.
    QTest::newRow("empty workers is not the default count")
            << QJsonObject() << obj(R"({"mtproxy_workers":"2"})") << false;
    QTest::newRow("port") << QJsonObject() << obj(R"({"port":"8443"})") << false;
    QTest::newRow("transport mode")
            << QJsonObject() << obj(R"({"mtproxy_transport_mode":"faketls"})") << false;
    QTest::newRow("workers mode") << QJsonObject() << obj(R"({"mtproxy_workers_mode":"manual"})")
                                  << false;
    QTest::newRow("tls domain") << QJsonObject() << obj(R"({"mtproxy_tls_domain":"a.example"})")
                                << false;
    QTest::newRow("secret") << QJsonObject() << obj(R"({"mtproxy_secret":"aa"})") << false;
    QTest::newRow("tag") << QJsonObject() << obj(R"({"mtproxy_tag":"aa"})") << false;
    QTest::newRow("public host") << QJsonObject() << obj(R"({"mtproxy_public_host":"h"})") << false;
    QTest::newRow("nat") << QJsonObject() << obj(R"({"mtproxy_nat_enabled":true})") << false;
    QTest::newRow("nat internal") << QJsonObject()
                                  << obj(R"({"mtproxy_nat_internal_ip":"10.0.0.1"})") << false;
    QTest::newRow("nat external") << QJsonObject()
                                  << obj(R"({"mtproxy_nat_external_ip":"203.0.113.1"})") << false;
    // An absent flag reads as true, so a stored false differs from an empty object.
    QTest::newRow("enabled") << QJsonObject() << obj(R"({"mtproxy_is_enabled":false})") << false;
    // One link differs and the other is missing on the right, yet the records are equal: neither
    // link takes part.
    QTest::newRow("share links are reported by the server")
            << obj(R"({"mtproxy_tg_link":"tg://a","mtproxy_tme_link":"https://t.me/a"})")
            << obj(R"({"mtproxy_tg_link":"tg://b"})") << true;
    // Order does not count, and the empty entry is already dropped when the right side is read.
    QTest::newRow("secrets in another order with an empty entry")
            << obj(R"({"mtproxy_additional_secrets":["aa","bb"]})")
            << obj(R"({"mtproxy_additional_secrets":["bb","","aa"]})") << true;
    // Repeats do count, so the lists cannot be compared as plain sets: two "aa" against one is a
    // difference.
    QTest::newRow("a secret twice is not the secret once")
            << obj(R"({"mtproxy_additional_secrets":["aa","aa"]})")
            << obj(R"({"mtproxy_additional_secrets":["aa"]})") << false;
    // Secrets are compared exactly as text, although "AA" and "aa" are the same hex digits.
    QTest::newRow("secrets differ in letter case")
            << obj(R"({"mtproxy_additional_secrets":["AA"]})")
            << obj(R"({"mtproxy_additional_secrets":["aa"]})") << false;
}

void tst_MtProxyProtocolConfig::deploymentEquality()
{
    QFETCH(QJsonObject, left);
    QFETCH(QJsonObject, right);
    QFETCH(bool, equal);
    const MtProxyProtocolConfig a = MtProxyProtocolConfig::fromJson(left);
    // Not const, since an empty secret is appended below after reading; fromJson would have
    // removed it.
    MtProxyProtocolConfig b = MtProxyProtocolConfig::fromJson(right);
    QCOMPARE(a.equalsDockerDeploymentSettings(b), equal);
    // The answer must not depend on which record is asked, for equal and unequal rows alike.
    QCOMPARE(b.equalsDockerDeploymentSettings(a), equal);

    // Empty entries that a caller put into the list count for nothing.
    b.additionalSecrets.append(QString());
    // The expected result stays the same with the extra empty entry, so the comparison has to skip
    // empty secrets itself and not rely on the reader.
    QCOMPARE(a.equalsDockerDeploymentSettings(b), equal);
}

QTEST_GUILESS_MAIN(tst_MtProxyProtocolConfig)
#include "tst_mtproxyprotocolconfig.moc"
