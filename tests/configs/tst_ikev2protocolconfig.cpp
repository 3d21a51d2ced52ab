/*
 * Checks how the IKEv2 protocol record reads stored JSON and writes it back. The table-driven JSON
 * slots pair a stored object with the object expected after one read and one write, so a member
 * that is dropped on the way shows up as a difference. The remaining slots cover the optional
 * client part, which is written as JSON text under last_config and can be present while holding
 * nothing.
 */
#include "configs/ikev2protocolconfig.h"
#include "configtestsupport.h"

#include <QTest>

using namespace corvane;
using configtest::obj;
using configtest::text;

// Editors pass the record by value through slots and queued signals.
static_assert(QMetaTypeId2<Ikev2ProtocolConfig>::Defined);

class tst_Ikev2ProtocolConfig : public QObject
{
    Q_OBJECT

private slots:
    void defaults();
    void serverJson_data();
    void serverJson();
    void clientJson_data();
    void clientJson();
    void lastConfig_data();
    void lastConfig();
    void emptyClientPartStaysPresent();
    void setClientConfigReplacesEveryField();
};

void tst_Ikev2ProtocolConfig::defaults()
{
    const Ikev2ProtocolConfig config;
    QVERIFY(!config.hasClientConfig());
    QVERIFY(!config.serverConfig.isThirdPartyConfig);
    QCOMPARE(text(config.toJson()), QByteArray("{}"));
}

void tst_Ikev2ProtocolConfig::serverJson_data()
{
    QTest::addColumn<QJsonObject>("stored");
    QTest::addColumn<QJsonObject>("written");

    QTest::newRow("empty") << QJsonObject() << QJsonObject();
    QTest::newRow("host and flag")
            << obj(R"({"hostName":"198.51.100.2","isThirdPartyConfig":true})")
            << obj(R"({"hostName":"198.51.100.2","isThirdPartyConfig":true})");
    // False is the flag's default and is left out on write, so a stored false and an absent flag
    // end up the same.
    QTest::newRow("false flag disappears")
            << obj(R"({"isThirdPartyConfig":false})") << QJsonObject();
    // Only a JSON boolean counts. The text "true" reads as false, which is then not written.
    QTest::newRow("flag as text reads false")
            << obj(R"({"isThirdPartyConfig":"true"})") << QJsonObject();
    QTest::newRow("host that is not text") << obj(R"({"hostName":["h"]})") << QJsonObject();
}

void tst_Ikev2ProtocolConfig::serverJson()
{
    QFETCH(QJsonObject, stored);
    QFETCH(QJsonObject, written);
    QCOMPARE(text(Ikev2ServerConfig::fromJson(stored).toJson()), text(written));
    // The same rows pass through the whole record: the server members sit at its top level, and no
    // last_config appears when none was stored.
    QCOMPARE(text(Ikev2ProtocolConfig::fromJson(stored).toJson()), text(written));
}

void tst_Ikev2ProtocolConfig::clientJson_data()
{
    QTest::addColumn<QJsonObject>("stored");
    QTest::addColumn<QJsonObject>("written");

    // config is itself JSON kept as text, so its escaped quotes must come back as a string, not as
    // a nested object.
    QTest::newRow("all six")
            << obj(R"({"config":"{\"x\":1}","hostName":"h","userName":"u","cert":"MIIK","password":"p",
                      "clientId":"u"})")
            << obj(R"({"config":"{\"x\":1}","hostName":"h","userName":"u","cert":"MIIK","password":"p",
                      "clientId":"u"})");
    QTest::newRow("empty texts are left out")
            << obj(R"({"config":"","cert":"MIIK"})") << obj(R"({"cert":"MIIK"})");
    QTest::newRow("values that are not text")
            << obj(R"({"password":123,"userName":null})") << QJsonObject();
}

void tst_Ikev2ProtocolConfig::clientJson()
{
    QFETCH(QJsonObject, stored);
    QFETCH(QJsonObject, written);
    QCOMPARE(text(Ikev2ClientConfig::fromJson(stored).toJson()), text(written));
}

void tst_Ikev2ProtocolConfig::lastConfig_data()
{
    // The shared helper adds the rows around this server object and must supply the json and
    // hasClient columns fetched below.
    configtest::addLastConfigRows(obj(R"({"hostName":"198.51.100.2"})"));
}

void tst_Ikev2ProtocolConfig::lastConfig()
{
    QFETCH(QJsonObject, json);
    QFETCH(bool, hasClient);
    const Ikev2ProtocolConfig config = Ikev2ProtocolConfig::fromJson(json);
    QCOMPARE(config.hasClientConfig(), hasClient);
    // The server part must read the same whatever the row does to the client part.
    QCOMPARE(config.serverConfig.hostName, QStringLiteral("198.51.100.2"));
}

void tst_Ikev2ProtocolConfig::emptyClientPartStaysPresent()
{
    Ikev2ProtocolConfig config;
    config.setClientConfig(Ikev2ClientConfig());
    // Presence is stored apart from content: a default client record becomes the text "{}" rather
    // than a missing key.
    QCOMPARE(text(config.toJson()), QByteArray(R"({"last_config":"{}"})"));

    Ikev2ProtocolConfig read = Ikev2ProtocolConfig::fromJson(config.toJson());
    QVERIFY(read.hasClientConfig());
    QCOMPARE(text(read.clientConfig->toJson()), QByteArray("{}"));

    read.clearClientConfig();
    QVERIFY(!read.hasClientConfig());
    QCOMPARE(text(read.toJson()), QByteArray("{}"));
}

void tst_Ikev2ProtocolConfig::setClientConfigReplacesEveryField()
{
    Ikev2ProtocolConfig config;
    config.setClientConfig(Ikev2ClientConfig::fromJson(obj(
            R"({"config":"c","hostName":"h","userName":"u","cert":"MIIK","password":"p","clientId":"i"})")));
    Ikev2ClientConfig replacement;
    replacement.userName = QStringLiteral("second");
    // The replacement sets userName alone, so a setter that merged would leave the other five old
    // values in the output.
    config.setClientConfig(replacement);
    QCOMPARE(text(config.clientConfig->toJson()), QByteArray(R"({"userName":"second"})"));
}

QTEST_GUILESS_MAIN(tst_Ikev2ProtocolConfig)
#include "tst_ikev2protocolconfig.moc"
