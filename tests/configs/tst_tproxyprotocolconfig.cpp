#include "configs/tproxyprotocolconfig.h"
#include "configtestsupport.h"

#include <QTest>

using namespace corvane;
using configtest::obj;
using configtest::text;

// Editors pass the record by value through slots and queued signals.
static_assert(QMetaTypeId2<TProxyProtocolConfig>::Defined);

class tst_TProxyProtocolConfig : public QObject
{
    Q_OBJECT

private slots:
    void defaults();
    void json_data();
    void json();
    void deploymentEquality_data();
    void deploymentEquality();
};

void tst_TProxyProtocolConfig::defaults()
{
    const TProxyProtocolConfig config;
    QVERIFY(config.isEnabled);
    QVERIFY(config.port.isEmpty());
    QCOMPARE(text(config.toJson()), QByteArray(R"({"tproxy_is_enabled":true})"));
}

void tst_TProxyProtocolConfig::json_data()
{
    QTest::addColumn<QJsonObject>("stored");
    QTest::addColumn<QJsonObject>("written");

    QTest::newRow("empty") << QJsonObject() << obj(R"({"tproxy_is_enabled":true})");
    QTest::newRow("every member")
            << obj(R"({"port":"8443","tproxy_http_port":"8080","tproxy_secret":"0123456789abcdef0123456789abcdef",
                      "tproxy_hostname":"tg.example.org","tproxy_acme_email":"admin@example.org",
                      "tproxy_carrier_mode":"websocket-lanes","tproxy_workers":"2","tproxy_tg_link":"tg://x",
                      "tproxy_tme_link":"https://t.me/x","tproxy_is_enabled":false})")
            << obj(R"({"port":"8443","tproxy_http_port":"8080","tproxy_secret":"0123456789abcdef0123456789abcdef",
                      "tproxy_hostname":"tg.example.org","tproxy_acme_email":"admin@example.org",
                      "tproxy_carrier_mode":"websocket-lanes","tproxy_workers":"2","tproxy_tg_link":"tg://x",
                      "tproxy_tme_link":"https://t.me/x","tproxy_is_enabled":false})");
    QTest::newRow("enabled given as text reads true")
            << obj(R"({"tproxy_is_enabled":"false"})") << obj(R"({"tproxy_is_enabled":true})");
    QTest::newRow("numbers read as empty")
            << obj(R"({"port":443,"tproxy_http_port":80,"tproxy_workers":1})")
            << obj(R"({"tproxy_is_enabled":true})");
}

void tst_TProxyProtocolConfig::json()
{
    QFETCH(QJsonObject, stored);
    QFETCH(QJsonObject, written);
    QCOMPARE(text(TProxyProtocolConfig::fromJson(stored).toJson()), text(written));
}

void tst_TProxyProtocolConfig::deploymentEquality_data()
{
    QTest::addColumn<QJsonObject>("left");
    QTest::addColumn<QJsonObject>("right");
    QTest::addColumn<bool>("equal");

    QTest::newRow("empty values equal the defaults written out")
            << QJsonObject()
            << obj(R"({"port":"443","tproxy_http_port":"80","tproxy_carrier_mode":"https","tproxy_workers":"1"})")
            << true;
    QTest::newRow("links")
            << QJsonObject()
            << obj(R"({"tproxy_tg_link":"tg://a","tproxy_tme_link":"https://t.me/a"})") << true;
    QTest::newRow("enabled alone")
            << QJsonObject() << obj(R"({"tproxy_is_enabled":false})") << false;
    QTest::newRow("port") << QJsonObject() << obj(R"({"port":"8443"})") << false;
    QTest::newRow("http port") << QJsonObject() << obj(R"({"tproxy_http_port":"8080"})") << false;
    QTest::newRow("carrier mode") << QJsonObject()
                                  << obj(R"({"tproxy_carrier_mode":"https-lanes"})") << false;
    QTest::newRow("workers") << QJsonObject() << obj(R"({"tproxy_workers":"2"})") << false;
    QTest::newRow("hostname") << QJsonObject() << obj(R"({"tproxy_hostname":"h.example"})")
                              << false;
    QTest::newRow("secret") << QJsonObject() << obj(R"({"tproxy_secret":"aa"})") << false;
    QTest::newRow("acme email") << QJsonObject() << obj(R"({"tproxy_acme_email":"a@example.org"})")
                                << false;
}

void tst_TProxyProtocolConfig::deploymentEquality()
{
    QFETCH(QJsonObject, left);
    QFETCH(QJsonObject, right);
    QFETCH(bool, equal);
    const TProxyProtocolConfig a = TProxyProtocolConfig::fromJson(left);
    const TProxyProtocolConfig b = TProxyProtocolConfig::fromJson(right);
    QCOMPARE(a.equalsDockerDeploymentSettings(b), equal);
    QCOMPARE(b.equalsDockerDeploymentSettings(a), equal);
}

QTEST_GUILESS_MAIN(tst_TProxyProtocolConfig)
#include "tst_tproxyprotocolconfig.moc"
