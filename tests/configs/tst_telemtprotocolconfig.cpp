#include "configs/telemtprotocolconfig.h"
#include "configtestsupport.h"

#include <QTest>

using namespace corvane;
using configtest::obj;
using configtest::text;

// Editors pass the record by value through slots and queued signals.
static_assert(QMetaTypeId2<TelemtProtocolConfig>::Defined);

class tst_TelemtProtocolConfig : public QObject
{
    Q_OBJECT

private slots:
    void defaults();
    void json_data();
    void json();
    void deploymentEquality_data();
    void deploymentEquality();
};

void tst_TelemtProtocolConfig::defaults()
{
    const TelemtProtocolConfig config;
    QVERIFY(config.isEnabled);
    QVERIFY(config.maskEnabled);
    QVERIFY(config.useMiddleProxy);
    QVERIFY(!config.tlsEmulation);
    QVERIFY(!config.natEnabled);
    QVERIFY(config.userName.isEmpty());
    QCOMPARE(text(config.toJson()),
             text(obj(R"({"telemt_is_enabled":true,"telemt_mask_enabled":true,
                         "telemt_tls_emulation":false,"telemt_use_middle_proxy":true,
                         "telemt_nat_enabled":false})")));
}

void tst_TelemtProtocolConfig::json_data()
{
    QTest::addColumn<QJsonObject>("stored");
    QTest::addColumn<QJsonObject>("written");

    const QJsonObject bools = TelemtProtocolConfig().toJson();
    auto with = [&](const char *members) {
        QJsonObject json = bools;
        const QJsonObject extra = obj(members);
        for (auto it = extra.begin(); it != extra.end(); ++it)
            json.insert(it.key(), it.value());
        return json;
    };

    QTest::newRow("empty: flags with their defaults") << QJsonObject() << bools;
    QTest::newRow("every member")
            << obj(R"({"port":"8443","telemt_secret":"0123456789abcdef0123456789abcdef","telemt_tag":"cafe",
                      "telemt_tg_link":"tg://x","telemt_tme_link":"https://t.me/x","telemt_is_enabled":false,
                      "telemt_public_host":"p.example.org","telemt_transport_mode":"faketls",
                      "telemt_tls_domain":"www.example.com","telemt_mask_enabled":false,
                      "telemt_tls_emulation":true,"telemt_use_middle_proxy":false,"telemt_user_name":"corvane",
                      "telemt_additional_secrets":["aa"],"telemt_workers_mode":"manual","telemt_workers":"3",
                      "telemt_nat_enabled":true,"telemt_nat_internal_ip":"10.0.0.2",
                      "telemt_nat_external_ip":"203.0.113.2"})")
            << obj(R"({"port":"8443","telemt_secret":"0123456789abcdef0123456789abcdef","telemt_tag":"cafe",
                      "telemt_tg_link":"tg://x","telemt_tme_link":"https://t.me/x","telemt_is_enabled":false,
                      "telemt_public_host":"p.example.org","telemt_transport_mode":"faketls",
                      "telemt_tls_domain":"www.example.com","telemt_mask_enabled":false,
                      "telemt_tls_emulation":true,"telemt_use_middle_proxy":false,"telemt_user_name":"corvane",
                      "telemt_additional_secrets":["aa"],"telemt_workers_mode":"manual","telemt_workers":"3",
                      "telemt_nat_enabled":true,"telemt_nat_internal_ip":"10.0.0.2",
                      "telemt_nat_external_ip":"203.0.113.2"})");
    QTest::newRow("missing middle proxy flag reads true")
            << obj(R"({"telemt_tls_emulation":true})") << with(R"({"telemt_tls_emulation":true})");
    QTest::newRow("flags of the wrong type keep their defaults")
            << obj(R"({"telemt_mask_enabled":0,"telemt_use_middle_proxy":"no","telemt_tls_emulation":"yes"})")
            << bools;
    QTest::newRow("secrets: only non-empty strings")
            << obj(R"({"telemt_additional_secrets":["",{"a":1},"cc"]})")
            << with(R"({"telemt_additional_secrets":["cc"]})");
    QTest::newRow("MTProxy keys are not read")
            << obj(R"({"mtproxy_secret":"aa","mtproxy_is_enabled":false})") << bools;
}

void tst_TelemtProtocolConfig::json()
{
    QFETCH(QJsonObject, stored);
    QFETCH(QJsonObject, written);
    QCOMPARE(text(TelemtProtocolConfig::fromJson(stored).toJson()), text(written));
}

void tst_TelemtProtocolConfig::deploymentEquality_data()
{
    QTest::addColumn<QJsonObject>("left");
    QTest::addColumn<QJsonObject>("right");
    QTest::addColumn<bool>("equal");

    QTest::newRow("defaults") << QJsonObject() << QJsonObject() << true;
    QTest::newRow("empty port and mode equal the defaults")
            << QJsonObject() << obj(R"({"port":"443","telemt_transport_mode":"standard"})") << true;
    // The container does not depend on these.
    QTest::newRow("nat internal address")
            << QJsonObject() << obj(R"({"telemt_nat_internal_ip":"10.0.0.9"})") << true;
    QTest::newRow("workers") << QJsonObject() << obj(R"({"telemt_workers":"8"})") << true;
    QTest::newRow("workers mode") << QJsonObject() << obj(R"({"telemt_workers_mode":"manual"})")
                                  << true;
    QTest::newRow("links") << QJsonObject()
                           << obj(R"({"telemt_tg_link":"tg://a","telemt_tme_link":"b"})") << true;
    QTest::newRow("port") << QJsonObject() << obj(R"({"port":"444"})") << false;
    QTest::newRow("transport mode")
            << QJsonObject() << obj(R"({"telemt_transport_mode":"faketls"})") << false;
    QTest::newRow("tls domain") << QJsonObject() << obj(R"({"telemt_tls_domain":"d"})") << false;
    QTest::newRow("secret") << QJsonObject() << obj(R"({"telemt_secret":"aa"})") << false;
    QTest::newRow("tag") << QJsonObject() << obj(R"({"telemt_tag":"aa"})") << false;
    QTest::newRow("public host") << QJsonObject() << obj(R"({"telemt_public_host":"h"})") << false;
    QTest::newRow("mask") << QJsonObject() << obj(R"({"telemt_mask_enabled":false})") << false;
    QTest::newRow("tls emulation")
            << QJsonObject() << obj(R"({"telemt_tls_emulation":true})") << false;
    QTest::newRow("middle proxy") << QJsonObject() << obj(R"({"telemt_use_middle_proxy":false})")
                                  << false;
    QTest::newRow("user name has no default here")
            << QJsonObject() << obj(R"({"telemt_user_name":"corvane"})") << false;
    QTest::newRow("nat") << QJsonObject() << obj(R"({"telemt_nat_enabled":true})") << false;
    QTest::newRow("nat external address")
            << QJsonObject() << obj(R"({"telemt_nat_external_ip":"203.0.113.9"})") << false;
    QTest::newRow("enabled") << QJsonObject() << obj(R"({"telemt_is_enabled":false})") << false;
    QTest::newRow("secrets as a multiset")
            << obj(R"({"telemt_additional_secrets":["b","a","a"]})")
            << obj(R"({"telemt_additional_secrets":["a","","b","a"]})") << true;
    QTest::newRow("secrets differ in count")
            << obj(R"({"telemt_additional_secrets":["a","b"]})")
            << obj(R"({"telemt_additional_secrets":["a","b","b"]})") << false;
}

void tst_TelemtProtocolConfig::deploymentEquality()
{
    QFETCH(QJsonObject, left);
    QFETCH(QJsonObject, right);
    QFETCH(bool, equal);
    const TelemtProtocolConfig a = TelemtProtocolConfig::fromJson(left);
    const TelemtProtocolConfig b = TelemtProtocolConfig::fromJson(right);
    QCOMPARE(a.equalsDockerDeploymentSettings(b), equal);
    QCOMPARE(b.equalsDockerDeploymentSettings(a), equal);
}

QTEST_GUILESS_MAIN(tst_TelemtProtocolConfig)
#include "tst_telemtprotocolconfig.moc"
