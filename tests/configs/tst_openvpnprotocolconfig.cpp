/*
 * Checks how an OpenVPN record is read from JSON and written back, and which server settings count
 * when two records are compared. The larger tests are tables: a _data method adds rows, and the
 * method with the same base name fetches the columns by name and runs once for each row. Written
 * objects are compared as text, so an extra or missing key fails a row just as a wrong value does.
 * Server settings sit at the top level of the stored object, while the client part travels as one
 * string under last_config.
 */
#include "configs/openvpnprotocolconfig.h"
#include "configtestsupport.h"

#include <QTest>

using namespace corvane;
using configtest::obj;
using configtest::text;

// Editors pass the record by value through slots and queued signals.
static_assert(QMetaTypeId2<OpenVpnProtocolConfig>::Defined);

class tst_OpenVpnProtocolConfig : public QObject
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
    void roundTrip();
    void serverSettingsEquality_data();
    void serverSettingsEquality();
};

void tst_OpenVpnProtocolConfig::defaults()
{
    // The switches do not share one default: TLS auth starts on, the others off. The writer
    // therefore records tls_auth when it is false but ncp_disable when it is true; each leaves out
    // its own default.
    const OpenVpnProtocolConfig config;
    QVERIFY(config.serverConfig.tlsAuth);
    QVERIFY(!config.serverConfig.ncpDisable);
    QVERIFY(!config.serverConfig.isThirdPartyConfig);
    QVERIFY(!config.hasClientConfig());
    // The switched-on default is not written.
    QCOMPARE(text(config.toJson()), QByteArray("{}"));
    QVERIFY(!OpenVpnClientConfig().blockOutsideDns);
}

void tst_OpenVpnProtocolConfig::serverJson_data()
{
    QTest::addColumn<QJsonObject>("stored");
    QTest::addColumn<QJsonObject>("written");
    QTest::addColumn<bool>("tlsAuth");
    QTest::addColumn<bool>("ncpDisable");

    QTest::newRow("empty: tls auth on") << QJsonObject() << QJsonObject() << true << false;
    QTest::newRow("tls auth off is written as false")
            << obj(R"({"tls_auth":false})") << obj(R"({"tls_auth":false})") << false << false;
    QTest::newRow("tls auth true is not written")
            << obj(R"({"tls_auth":true})") << QJsonObject() << true << false;
    // The string "false" is not a JSON boolean, so the reader keeps the default true. True is then
    // left out on writing, which gives an empty object.
    QTest::newRow("tls auth as text keeps the default")
            << obj(R"({"tls_auth":"false"})") << QJsonObject() << true << false;
    QTest::newRow("ncp disable") << obj(R"({"ncp_disable":true})") << obj(R"({"ncp_disable":true})")
                                 << true << true;
    QTest::newRow("ncp disable false is not written")
            << obj(R"({"ncp_disable":false})") << QJsonObject() << true << false;
    // Both flags are turned against their defaults here, so both must reach the output. With a
    // default value the key would be left out and the two objects would differ.
    QTest::newRow("every member")
            << obj(R"({"port":"1194","transport_proto":"tcp","subnet_address":"10.8.0.0",
                      "subnet_mask":"255.255.255.0","subnet_cidr":"24","cipher":"AES-256-GCM",
                      "hash":"SHA512","ncp_disable":true,"tls_auth":false,
                      "additional_client_config":"verb 3","additional_server_config":"push \"x\"",
                      "isThirdPartyConfig":true})")
            << obj(R"({"port":"1194","transport_proto":"tcp","subnet_address":"10.8.0.0",
                      "subnet_mask":"255.255.255.0","subnet_cidr":"24","cipher":"AES-256-GCM",
                      "hash":"SHA512","ncp_disable":true,"tls_auth":false,
                      "additional_client_config":"verb 3","additional_server_config":"push \"x\"",
                      "isThirdPartyConfig":true})")
            << false << true;
    // The number 1194 and the null become empty texts, and the number 1 does not count as true for
    // the flag. Empty texts and a false flag are not written, so nothing remains.
    QTest::newRow("values that are not strings read as empty")
            << obj(R"({"port":1194,"cipher":null,"isThirdPartyConfig":1})") << QJsonObject() << true
            << false;
}

void tst_OpenVpnProtocolConfig::serverJson()
{
    QFETCH(QJsonObject, stored);
    QFETCH(QJsonObject, written);
    QFETCH(bool, tlsAuth);
    QFETCH(bool, ncpDisable);
    const OpenVpnServerConfig server = OpenVpnServerConfig::fromJson(stored);
    QCOMPARE(server.tlsAuth, tlsAuth);
    QCOMPARE(server.ncpDisable, ncpDisable);
    QCOMPARE(text(server.toJson()), text(written));
    // Without a client part the whole record writes the same keys as its server part, so one
    // expected object serves both readers.
    QCOMPARE(text(OpenVpnProtocolConfig::fromJson(stored).toJson()), text(written));
}

void tst_OpenVpnProtocolConfig::clientJson_data()
{
    QTest::addColumn<QJsonObject>("stored");
    QTest::addColumn<QJsonObject>("written");

    // Unlike the server flags, this one is written even when it is false, so a client object never
    // comes out empty.
    QTest::newRow("empty: the flag is always written")
            << QJsonObject() << obj(R"({"block_outside_dns":false})");
    QTest::newRow("block outside dns")
            << obj(R"({"block_outside_dns":true})") << obj(R"({"block_outside_dns":true})");
    QTest::newRow("flag as text reads false")
            << obj(R"({"block_outside_dns":"true"})") << obj(R"({"block_outside_dns":false})");
    QTest::newRow("profile and id")
            << obj(R"({"config":"client\ndev tun\n","clientId":"c1"})")
            << obj(R"({"config":"client\ndev tun\n","clientId":"c1","block_outside_dns":false})");
    QTest::newRow("empty texts are left out")
            << obj(R"({"config":"","clientId":""})") << obj(R"({"block_outside_dns":false})");
}

void tst_OpenVpnProtocolConfig::clientJson()
{
    QFETCH(QJsonObject, stored);
    QFETCH(QJsonObject, written);
    QCOMPARE(text(OpenVpnClientConfig::fromJson(stored).toJson()), text(written));
}

void tst_OpenVpnProtocolConfig::lastConfig_data()
{
    // lastConfig() expects port 1194 and tls_auth false in every row, whatever the row says about
    // the client part. Changing this base object means changing those two checks as well.
    configtest::addLastConfigRows(obj(R"({"port":"1194","tls_auth":false})"));
}

void tst_OpenVpnProtocolConfig::lastConfig()
{
    QFETCH(QJsonObject, json);
    QFETCH(bool, hasClient);
    const OpenVpnProtocolConfig config = OpenVpnProtocolConfig::fromJson(json);
    QCOMPARE(config.hasClientConfig(), hasClient);
    QCOMPARE(config.serverConfig.port, QStringLiteral("1194"));
    QVERIFY(!config.serverConfig.tlsAuth);
}

void tst_OpenVpnProtocolConfig::roundTrip()
{
    OpenVpnProtocolConfig config;
    config.serverConfig.port = QStringLiteral("1194");
    config.serverConfig.tlsAuth = false;
    OpenVpnClientConfig client;
    // The line breaks matter: the profile is escaped once inside the client's JSON text, and that
    // text is escaped again as a string of the outer object. Reading has to undo both levels to
    // get the same profile back.
    client.config =
            QStringLiteral("client\nremote 192.0.2.1 1194 udp\n<ca>\n-----BEGIN CERTIFICATE-----\n"
                           "MIIB\n-----END CERTIFICATE-----\n</ca>\n");
    client.clientId = QStringLiteral("c1");
    client.blockOutsideDns = true;
    config.setClientConfig(client);

    const QJsonObject json = config.toJson();
    // The client part is stored as a string that holds compact JSON, not as a nested object, so a
    // reader has to parse it a second time.
    QCOMPARE(json.value(QLatin1String("last_config")).toString(),
             QString::fromUtf8(QJsonDocument(client.toJson()).toJson(QJsonDocument::Compact)));
    const OpenVpnProtocolConfig read = OpenVpnProtocolConfig::fromJson(json);
    QVERIFY(read.hasClientConfig());
    QCOMPARE(read.clientConfig->config, client.config);
    QVERIFY(read.clientConfig->blockOutsideDns);
    QCOMPARE(text(read.toJson()), text(json));

    // Clearing takes the last_config key away together with the part. The server settings stay,
    // and tls_auth is still written because it is false.
    config.clearClientConfig();
    QCOMPARE(text(config.toJson()), QByteArray(R"({"port":"1194","tls_auth":false})"));
}

void tst_OpenVpnProtocolConfig::serverSettingsEquality_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QJsonValue>("value");
    QTest::addColumn<bool>("equal");

    for (const char *key : { "subnet_address", "port", "transport_proto", "cipher", "hash",
                             "additional_server_config" })
        QTest::newRow(key) << QString::fromLatin1(key) << QJsonValue(QStringLiteral("changed"))
                           << false;
    // The base object has neither tls_auth nor ncp_disable, so the left record holds true and
    // false. Each inserted value must be the opposite of that default, or the records would be
    // equal.
    QTest::newRow("tls auth alone") << QStringLiteral("tls_auth") << QJsonValue(false) << false;
    QTest::newRow("ncp disable alone")
            << QStringLiteral("ncp_disable") << QJsonValue(true) << false;
    QTest::newRow("cipher in other letter case")
            << QStringLiteral("cipher") << QJsonValue(QStringLiteral("aes-256-gcm")) << false;
    // These settings may differ without the servers counting as different, so a change in one of
    // them must leave the result true.
    for (const char *key : { "subnet_mask", "subnet_cidr", "additional_client_config" })
        QTest::newRow(key) << QString::fromLatin1(key) << QJsonValue(QStringLiteral("changed"))
                           << true;
    QTest::newRow("flag") << QStringLiteral("isThirdPartyConfig") << QJsonValue(true) << true;
}

void tst_OpenVpnProtocolConfig::serverSettingsEquality()
{
    QFETCH(QString, key);
    QFETCH(QJsonValue, value);
    QFETCH(bool, equal);

    const QJsonObject base =
            obj(R"({"port":"1194","transport_proto":"udp","subnet_address":"10.8.0.0",
        "subnet_mask":"255.255.255.0","subnet_cidr":"24","cipher":"AES-256-GCM","hash":"SHA512",
        "additional_client_config":"","additional_server_config":"keepalive 10 120"})");
    QJsonObject changed = base;
    changed.insert(key, value);
    const OpenVpnServerConfig left = OpenVpnServerConfig::fromJson(base);
    const OpenVpnServerConfig right = OpenVpnServerConfig::fromJson(changed);
    // Compared in both directions, because a check that looked at one side's fields alone could
    // give different answers when the records are swapped.
    QCOMPARE(left.hasEqualServerSettings(right), equal);
    QCOMPARE(right.hasEqualServerSettings(left), equal);
}

// The test class is declared in a .cpp file, so the moc output has to be included after it.
// Without the include the Q_OBJECT members would have no definitions.
QTEST_GUILESS_MAIN(tst_OpenVpnProtocolConfig)
#include "tst_openvpnprotocolconfig.moc"
