/*
 * Exercises the WireGuard records as they are read from stored JSON, written back, edited and
 * compared. In the JSON tests a _data slot supplies rows of stored and expected objects, and the
 * body runs fromJson and then toJson, so one comparison covers both what the reader drops and what
 * the writer leaves out. Server members sit at the top level of the stored object, while the
 * client part is written under last_config and may be absent. Some tests also depend on things
 * outside the code: fixture files, one of them used by two tests, and the wg command line tool.
 */
#include "configs/wireguardprotocolconfig.h"
#include "configtestsupport.h"
#include "core/configkeys.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>

using namespace corvane;
using configtest::obj;
using configtest::text;

// Editors pass the record by value through slots and queued signals.
static_assert(QMetaTypeId2<WireGuardProtocolConfig>::Defined);

// Qt Test runs the private slots as tests and takes the rows for a slot from the one of the same
// name ending in _data. A renamed pair must therefore be renamed together, and QFETCH names must
// match the column names.
class tst_WireGuardProtocolConfig : public QObject
{
    Q_OBJECT

private slots:
    void defaults();
    void serverJson_data();
    void serverJson();
    void clientJson_data();
    void clientJson();
    void foreignParameterKeysAreNotWritten();
    void lastConfig_data();
    void lastConfig();
    void storedFixtureRoundTrip();
    void freshKeysRoundTrip();
    void clientPartManagement();
    void setCascade_data();
    void setCascade();
    void serverSettingsEquality_data();
    void serverSettingsEquality();

private:
    static QString runWg(const QStringList &arguments, const QByteArray &input = QByteArray());
};

// Runs the wg tool with the given input on its stdin and returns its trimmed output. A missing
// tool, a run longer than 10 seconds and a non-zero exit code all give an empty string, so callers
// need to check for empty before using the result as a key.
QString tst_WireGuardProtocolConfig::runWg(const QStringList &arguments, const QByteArray &input)
{
    const QString wg = QStandardPaths::findExecutable(QStringLiteral("wg"));
    if (wg.isEmpty())
        return QString();
    QProcess process;
    process.start(wg, arguments);
    process.write(input);
    // wg pubkey reads its key from stdin, so the channel is closed to signal the end of input.
    // Without that the tool could wait for more until the timeout. QProcess closes the channel
    // only after the pending bytes are written.
    process.closeWriteChannel();
    if (!process.waitForFinished(10000) || process.exitCode() != 0)
        return QString();
    // The tool ends its output with a newline. It must go, because the keys are later compared
    // with values read back from JSON and placed inside a profile line.
    return QString::fromLatin1(process.readAllStandardOutput()).trimmed();
}

// A fresh record must write an empty object: unset text, a zero port and a false flag are left out
// rather than stored as "", 0 or false.
void tst_WireGuardProtocolConfig::defaults()
{
    const WireGuardProtocolConfig config;
    QVERIFY(!config.hasClientConfig());
    QCOMPARE(text(config.toJson()), QByteArray("{}"));

    const WireGuardClientConfig client;
    QVERIFY(client.cwgParameters.isEmpty());
    QVERIFY(!client.isObfuscationEnabled);
    QCOMPARE(client.port, 0);
    QCOMPARE(text(client.toJson()), QByteArray("{}"));
}

void tst_WireGuardProtocolConfig::serverJson_data()
{
    QTest::addColumn<QJsonObject>("stored");
    QTest::addColumn<QJsonObject>("written");

    QTest::newRow("empty") << QJsonObject() << QJsonObject();
    // Input and expected output are the same here, which shows that no server member is lost or
    // renamed on the way through. The port is text in the server record, unlike in the client
    // record, where it is a number.
    QTest::newRow("every member")
            << obj(R"({"port":"51820","cascade_endpoint":"entry.example.org","cascade_port":"51000",
                      "transport_proto":"udp","subnet_address":"10.8.1.0","subnet_mask":"255.255.255.0",
                      "subnet_cidr":"24","isThirdPartyConfig":true})")
            << obj(R"({"port":"51820","cascade_endpoint":"entry.example.org","cascade_port":"51000",
                      "transport_proto":"udp","subnet_address":"10.8.1.0","subnet_mask":"255.255.255.0",
                      "subnet_cidr":"24","isThirdPartyConfig":true})");
    // Numbers aren't converted to text: 51820 without quotes reads as an empty port, and an empty
    // member isn't written, so nothing is left of the three keys.
    QTest::newRow("numbers and nulls read as empty")
            << obj(R"({"port":51820,"subnet_cidr":24,"subnet_mask":null})") << QJsonObject();
    // The flag is true only for a JSON boolean. The text "true" reads as false, and false is not
    // written.
    QTest::newRow("false flag and flag as text are not written")
            << obj(R"({"isThirdPartyConfig":"true","port":""})") << QJsonObject();
    QTest::newRow("CWG and client keys at the top level are not server members")
            << obj(R"({"Jc":"4","I1":"","mtu":"1280","config":"x"})") << QJsonObject();
}

// Sends the row through the server record alone and through the whole protocol record. Both must
// write the same text, because no row has a last_config and the protocol record then adds nothing
// of its own.
void tst_WireGuardProtocolConfig::serverJson()
{
    QFETCH(QJsonObject, stored);
    QFETCH(QJsonObject, written);
    QCOMPARE(text(WireGuardServerConfig::fromJson(stored).toJson()), text(written));
    QCOMPARE(text(WireGuardProtocolConfig::fromJson(stored).toJson()), text(written));
}

// The port and parameterKeys columns describe the record between reading and writing. They are
// needed because the written object alone can't tell a port read as 0 from one read as -5, both of
// which are left out.
void tst_WireGuardProtocolConfig::clientJson_data()
{
    QTest::addColumn<QJsonObject>("stored");
    QTest::addColumn<QJsonObject>("written");
    QTest::addColumn<int>("port");
    QTest::addColumn<QStringList>("parameterKeys");

    QTest::newRow("port") << obj(R"({"port":51820})") << obj(R"({"port":51820})") << 51820
                          << QStringList();
    // The reader keeps -5 as it stands; it is the writer that leaves out a port that isn't above
    // zero.
    QTest::newRow("port zero and negative are not written")
            << obj(R"({"port":-5})") << QJsonObject() << -5 << QStringList();
    QTest::newRow("port as text reads 0")
            << obj(R"({"port":"51820"})") << QJsonObject() << 0 << QStringList();
    // A fraction is not rounded or cut to 1. The number isn't a whole int, so the reader falls
    // back to 0.
    QTest::newRow("port with a fraction reads 0")
            << obj(R"({"port":1.25})") << QJsonObject() << 0 << QStringList();
    // 2147483648 is one more than the largest 32-bit int, 2147483647, so it falls back to 0
    // instead of wrapping to a negative port.
    QTest::newRow("port beyond 32 bits reads 0")
            << obj(R"({"port":2147483648})") << QJsonObject() << 0 << QStringList();
    // An entry that isn't text becomes an empty string and isn't removed, so the list keeps its
    // length and the position of its other entries.
    QTest::newRow("allowed ips: a string and a number")
            << obj(R"({"allowed_ips":["0.0.0.0/0",7]})")
            << obj(R"({"allowed_ips":["0.0.0.0/0",""]})") << 0 << QStringList();
    // The parameters lie beside the profile's own members in the stored object, not in a nested
    // one. The expected key list is in sorted order because the map returns its keys that way.
    QTest::newRow("CWG parameters with values are kept under their keys")
            << obj(R"({"Jc":"3","H1":"1-9","DisableCookies":"on","isObfuscationEnabled":true})")
            << obj(R"({"Jc":"3","H1":"1-9","DisableCookies":"on","isObfuscationEnabled":true})")
            << 0 << QStringList({ "DisableCookies", "H1", "Jc" });
    // A kept parameter needs a non-empty text value. Of the four keys only S1 has one: Jc is
    // empty, Jmin is a number and I1 is null.
    QTest::newRow("empty and non-text CWG parameters are not kept")
            << obj(R"({"Jc":"","Jmin":5,"I1":null,"S1":"12"})") << obj(R"({"S1":"12"})") << 0
            << QStringList({ "S1" });
    // Key matching is exact and case-sensitive, so "jc" is not taken for "Jc", and a key that
    // merely resembles a known one is dropped.
    QTest::newRow("keys outside the 25 are not kept")
            << obj(R"({"jc":"3","J1":"1","Junk":"x","I6":"y"})") << QJsonObject() << 0
            << QStringList();
    // A flag that reads as false doesn't discard the parameters: Jc stays in the record and is
    // written without the flag.
    QTest::newRow("obfuscation flag as text reads false")
            << obj(R"({"isObfuscationEnabled":"true","Jc":"3"})") << obj(R"({"Jc":"3"})") << 0
            << QStringList({ "Jc" });
    QTest::newRow("every text member")
            << obj(R"({"config":"c","hostName":"h","cascade_endpoint":"e","cascade_port":"1",
                      "client_ip":"10.8.1.3","client_priv_key":"k1","client_pub_key":"k2",
                      "server_pub_key":"k3","psk_key":"k4","clientId":"k2","persistent_keep_alive":"25",
                      "mtu":"1376"})")
            << obj(R"({"config":"c","hostName":"h","cascade_endpoint":"e","cascade_port":"1",
                      "client_ip":"10.8.1.3","client_priv_key":"k1","client_pub_key":"k2",
                      "server_pub_key":"k3","psk_key":"k4","clientId":"k2","persistent_keep_alive":"25",
                      "mtu":"1376"})")
            << 0 << QStringList();
}

void tst_WireGuardProtocolConfig::clientJson()
{
    QFETCH(QJsonObject, stored);
    QFETCH(QJsonObject, written);
    QFETCH(int, port);
    QFETCH(QStringList, parameterKeys);

    const WireGuardClientConfig client = WireGuardClientConfig::fromJson(stored);
    QCOMPARE(client.port, port);
    // QMap::keys() returns keys in ascending order, so a row's expected list has to be sorted too.
    QCOMPARE(client.cwgParameters.keys(), parameterKeys);
    QCOMPARE(text(client.toJson()), text(written));
}

// Fills the map directly, past the filter that fromJson applies, to show that toJson filters as
// well. Of the four entries only Jmin is written, since "config" and "port" aren't parameter keys
// and Jc is empty.
void tst_WireGuardProtocolConfig::foreignParameterKeysAreNotWritten()
{
    // An entry under a profile key would replace the profile's own value in
    // the stored object; an empty CWG value is not written either.
    WireGuardClientConfig client;
    client.config = QStringLiteral("[Interface]");
    client.port = 51820;
    client.cwgParameters.insert(QStringLiteral("config"), QStringLiteral("replaced"));
    client.cwgParameters.insert(QStringLiteral("port"), QStringLiteral("1"));
    client.cwgParameters.insert(QStringLiteral("Jc"), QString());
    client.cwgParameters.insert(QStringLiteral("Jmin"), QStringLiteral("10"));
    // QJsonObject orders its keys by character code, which puts the uppercase "Jmin" before
    // "config" and "port" in the expected text.
    QCOMPARE(text(client.toJson()),
             QByteArray(R"({"Jmin":"10","config":"[Interface]","port":51820})"));
}

void tst_WireGuardProtocolConfig::lastConfig_data()
{
    // The rows come from a shared helper that is given this server part. Its two values must match
    // the ones checked in lastConfig(), which are the same for every row.
    configtest::addLastConfigRows(obj(R"({"port":"51820","subnet_address":"10.8.1.0"})"));
}

// Whatever a row holds for the client part, the server members must still be read. When no client
// part was read, toJson() must not write a last_config key either.
void tst_WireGuardProtocolConfig::lastConfig()
{
    QFETCH(QJsonObject, json);
    QFETCH(bool, hasClient);
    const WireGuardProtocolConfig config = WireGuardProtocolConfig::fromJson(json);
    QCOMPARE(config.hasClientConfig(), hasClient);
    QCOMPARE(config.serverConfig.port, QStringLiteral("51820"));
    QCOMPARE(config.serverConfig.subnetAddress, QStringLiteral("10.8.1.0"));
    QCOMPARE(config.toJson().contains(QLatin1String("last_config")), hasClient);
}

// Reads a complete stored object and expects it back unchanged. The profile text inside it must
// equal wireguard-client.conf, so the two fixture files have to be edited together.
void tst_WireGuardProtocolConfig::storedFixtureRoundTrip()
{
    const QJsonObject stored = configtest::fixtureObject("wireguard-stored.json");
    const WireGuardProtocolConfig config = WireGuardProtocolConfig::fromJson(stored);

    QVERIFY(config.serverConfig.isThirdPartyConfig);
    QVERIFY(config.hasClientConfig());
    // This reference is reached only with a client part present: QVERIFY returns from the test
    // when hasClientConfig() is false.
    const WireGuardClientConfig &client = *config.clientConfig;
    QCOMPARE(client.clientPrivKey, QStringLiteral("KDaVc/Q2KCpdOz2z5Tgs6CPVBl78+tiqK8WAy0VhSmY="));
    QCOMPARE(client.clientPubKey, QStringLiteral("Yx30JFHCD1r7BSFJ0KKKgPEAyOLXOV+oOU0MXOKLIDA="));
    QCOMPARE(client.pskKey, QStringLiteral("Dhgd7V5wg5kfznx6Yu/V3YDkFZ5mKcqJyRVmT3UeNic="));
    QCOMPARE(client.config, QString::fromUtf8(configtest::fixture("wireguard-client.conf")));
    QVERIFY(client.isObfuscationEnabled);
    QCOMPARE(client.cwgParameters,
             (QMap<QString, QString>{
                     { "H1", "1" }, { "Jc", "3" }, { "Jmax", "30" }, { "Jmin", "10" } }));

    QCOMPARE(text(config.toJson()), text(stored));
    // Compares the last_config value itself, so its JSON type and its content must both match what
    // was stored.
    QCOMPARE(config.toJson().value(QLatin1String("last_config")),
             stored.value(QLatin1String("last_config")));
}

// Uses newly generated keys, so the characters differ from run to run, unlike the fixed keys of
// the fixture. The test fails, and is not skipped, when wg can't be run.
void tst_WireGuardProtocolConfig::freshKeysRoundTrip()
{
    const QString privateKey = runWg({ QStringLiteral("genkey") });
    QVERIFY2(!privateKey.isEmpty(), "wg genkey failed: run scripts/install-deps.sh");
    // The public key is derived from the private one, which allows the closing check to derive it
    // again from the key read back.
    const QString publicKey = runWg({ QStringLiteral("pubkey") }, privateKey.toLatin1());
    const QString presharedKey = runWg({ QStringLiteral("genpsk") });
    QVERIFY(!publicKey.isEmpty() && !presharedKey.isEmpty());

    WireGuardClientConfig client;
    client.clientPrivKey = privateKey;
    client.clientPubKey = publicKey;
    client.clientId = publicKey;
    client.pskKey = presharedKey;
    client.config = QStringLiteral("[Interface]\nPrivateKey = %1\n\n[Peer]\nPresharedKey = %2\n"
                                   "Endpoint = 192.0.2.1:51820\n")
                            .arg(privateKey, presharedKey);
    WireGuardProtocolConfig config;
    config.setClientConfig(client);

    const WireGuardProtocolConfig read = WireGuardProtocolConfig::fromJson(config.toJson());
    QVERIFY(read.hasClientConfig());
    QCOMPARE(read.clientConfig->clientPrivKey, privateKey);
    QCOMPARE(read.clientConfig->clientPubKey, publicKey);
    QCOMPARE(read.clientConfig->pskKey, presharedKey);
    QCOMPARE(read.clientConfig->config, client.config);
    // The public key still belongs to the private key read back.
    QCOMPARE(runWg({ QStringLiteral("pubkey") }, read.clientConfig->clientPrivKey.toLatin1()),
             publicKey);
}

// Covers the three ways the client part changes: replaced by setClientConfig(), taken away by
// assignment and removed by clearClientConfig().
void tst_WireGuardProtocolConfig::clientPartManagement()
{
    WireGuardProtocolConfig target;
    WireGuardClientConfig client;
    client.clientId = QStringLiteral("old");
    client.cwgParameters.insert(QStringLiteral("Jc"), QStringLiteral("3"));
    target.setClientConfig(client);

    WireGuardClientConfig replacement;
    replacement.clientId = QStringLiteral("new");
    target.setClientConfig(replacement);
    // Replacing is not merging. The old record's Jc must not survive in a replacement that has no
    // parameters.
    QVERIFY(target.clientConfig->cwgParameters.isEmpty());
    QCOMPARE(target.clientConfig->clientId, QStringLiteral("new"));

    // Assigning a record without a client part takes the target's away.
    WireGuardProtocolConfig source;
    source.serverConfig.port = QStringLiteral("51821");
    target = source;
    QVERIFY(!target.hasClientConfig());
    QCOMPARE(target.serverConfig.port, QStringLiteral("51821"));

    target.setClientConfig(replacement);
    target.clearClientConfig();
    QVERIFY(!target.hasClientConfig());
    // Clearing touches the client part only, so the server port taken over by the assignment is
    // still written.
    QCOMPARE(text(target.toJson()), QByteArray(R"({"port":"51821"})"));
}

// The endpoint and portText columns are the arguments of setCascade(), and line is the Endpoint
// line expected afterwards. An empty endpoint means the record's own hostName and port are used,
// and an IPv6 host is put in brackets to keep its colons apart from the port.
void tst_WireGuardProtocolConfig::setCascade_data()
{
    QTest::addColumn<QString>("hostName");
    QTest::addColumn<int>("port");
    QTest::addColumn<QString>("endpoint");
    QTest::addColumn<QString>("portText");
    QTest::addColumn<QString>("line");

    // The fixture's host is an IPv6 address.
    QTest::newRow("back to the own IPv6 host")
            << QStringLiteral("2001:db8::10") << 51820 << QString() << QString()
            << QStringLiteral("Endpoint = [2001:db8::10]:51820");
    QTest::newRow("IPv4 entry server")
            << QStringLiteral("2001:db8::10") << 51820 << QStringLiteral("198.51.100.4")
            << QStringLiteral("443") << QStringLiteral("Endpoint = 198.51.100.4:443");
    QTest::newRow("IPv6 entry server")
            << QStringLiteral("2001:db8::10") << 51820 << QStringLiteral("2001:db8::20")
            << QStringLiteral("443") << QStringLiteral("Endpoint = [2001:db8::20]:443");
    // A port that doesn't parse is written as 0; the endpoint is still replaced.
    QTest::newRow("non-numeric port")
            << QStringLiteral("2001:db8::10") << 51820 << QStringLiteral("entry.example.org")
            << QStringLiteral("port") << QStringLiteral("Endpoint = entry.example.org:0");
    // The C++ literal stands for a\1b, whose \1 a regular expression replacement would take as a
    // back-reference. Such a host must leave the profile as it was.
    QTest::newRow("host with a backslash leaves the line alone")
            << QStringLiteral("2001:db8::10") << 51820 << QStringLiteral("a\\1b") << QString()
            << QStringLiteral("Endpoint = [2001:db8::10]:51820");
    QTest::newRow("host with a space leaves the line alone")
            << QStringLiteral("2001:db8::10") << 51820 << QStringLiteral("a b")
            << QStringLiteral("1") << QStringLiteral("Endpoint = [2001:db8::10]:51820");
}

// The cascade fields must hold the arguments even in the rows where the Endpoint line is left
// alone, and hostName and port must not change, since they are needed to return to the own host
// later.
void tst_WireGuardProtocolConfig::setCascade()
{
    QFETCH(QString, hostName);
    QFETCH(int, port);
    QFETCH(QString, endpoint);
    QFETCH(QString, portText);
    QFETCH(QString, line);

    const QString profile = QString::fromUtf8(configtest::fixture("wireguard-client.conf"));
    WireGuardClientConfig client;
    client.config = profile;
    client.hostName = hostName;
    client.port = port;
    client.setCascade(endpoint, portText);

    QCOMPARE(client.cascadeEndpoint, endpoint);
    QCOMPARE(client.cascadePort, portText);
    QCOMPARE(client.hostName, hostName);
    QCOMPARE(client.port, port);
    // The multiline option lets ^ and $ match at line breaks; without it the pattern would have to
    // match from the start of the whole profile.
    static const QRegularExpression endpointLine(QStringLiteral("^Endpoint = .*$"),
                                                 QRegularExpression::MultilineOption);
    QCOMPARE(endpointLine.match(client.config).captured(0), line);
    // With the Endpoint lines taken out of both texts, the rest must be identical, so the edit
    // can't have touched any other line. The copies are needed because remove() changes the string
    // it is called on.
    QCOMPARE(QString(client.config).remove(endpointLine), QString(profile).remove(endpointLine));
}

// Each row changes one key of a common base. Only the port and the subnet address decide equality;
// the other members may differ and the records still count as equal.
void tst_WireGuardProtocolConfig::serverSettingsEquality_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QJsonValue>("value");
    QTest::addColumn<bool>("equal");

    QTest::newRow("port") << QStringLiteral("port") << QJsonValue(QStringLiteral("51821")) << false;
    QTest::newRow("subnet address")
            << QStringLiteral("subnet_address") << QJsonValue(QStringLiteral("10.9.1.0")) << false;
    // The address is compared exactly, so a trailing space is enough to make the records differ.
    QTest::newRow("subnet address with a trailing space")
            << QStringLiteral("subnet_address") << QJsonValue(QStringLiteral("10.8.1.0 ")) << false;
    for (const char *key :
         { "subnet_mask", "subnet_cidr", "transport_proto", "cascade_endpoint", "cascade_port" })
        QTest::newRow(key) << QString::fromLatin1(key) << QJsonValue(QStringLiteral("changed"))
                           << true;
    // The value has to be a JSON boolean. As text it would read as false, both sides would be the
    // same and the row would prove nothing.
    QTest::newRow("flag") << QStringLiteral("isThirdPartyConfig") << QJsonValue(true) << true;
}

void tst_WireGuardProtocolConfig::serverSettingsEquality()
{
    QFETCH(QString, key);
    QFETCH(QJsonValue, value);
    QFETCH(bool, equal);

    const QJsonObject base = obj(R"({"port":"51820","subnet_address":"10.8.1.0",
        "subnet_mask":"255.255.255.0","subnet_cidr":"24","transport_proto":"udp"})");
    QJsonObject changed = base;
    changed.insert(key, value);
    const WireGuardServerConfig left = WireGuardServerConfig::fromJson(base);
    const WireGuardServerConfig right = WireGuardServerConfig::fromJson(changed);
    // Checked in both directions, because the result must not depend on which record is asked.
    QCOMPARE(left.hasEqualServerSettings(right), equal);
    QCOMPARE(right.hasEqualServerSettings(left), equal);
}

QTEST_GUILESS_MAIN(tst_WireGuardProtocolConfig)
#include "tst_wireguardprotocolconfig.moc"
