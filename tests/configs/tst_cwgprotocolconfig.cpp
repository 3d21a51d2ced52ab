/*
 * Checks how the CWG records are read from JSON, written back, compared, versioned and pointed at
 * a cascade server. The server part sits directly in the stored object, while the optional client
 * part is nested in its last_config value. Most tests come in pairs: the _data slot fills rows,
 * then the slot of the same name runs once per row and fetches the columns by name. Expected
 * results are mostly compact JSON texts, so a lost, added or changed key shows up at once. No
 * record outlives its test function, so the tests do not depend on one another.
 */
#include "configs/cwgprotocolconfig.h"
#include "configtestsupport.h"
#include "core/configkeys.h"
#include "core/protocolconstants.h"

#include <QJsonArray>
#include <QRegularExpression>
#include <QTest>

using namespace corvane;
using configtest::obj;
using configtest::text;

// Editors pass the record by value through slots and queued signals.
static_assert(QMetaTypeId2<CwgProtocolConfig>::Defined);

// Qt Test runs the private slots as tests and finds row functions by the _data suffix, so renaming
// a test means renaming its partner as well.
class tst_CwgProtocolConfig : public QObject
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
    void storedFixtureRoundTrip();
    void clientPartManagement();
    void valueSemantics();
    void setCascade_data();
    void setCascade();
    void protocolKeys();
    void version_data();
    void version();
    void toggle_data();
    void toggle();
    void duplicateHeaders_data();
    void duplicateHeaders();
    void serverSettingsEquality_data();
    void serverSettingsEquality();
    void defaultSpecialJunkIsDnsResponse();
};

void tst_CwgProtocolConfig::defaults()
{
    const CwgProtocolConfig config;
    QVERIFY(!config.hasClientConfig());
    QVERIFY(!config.serverConfig.isThirdPartyConfig);
    // Every text member empty: the server part writes nothing but the five
    // special junk keys, which it always writes.
    QCOMPARE(text(config.toJson()), QByteArray(R"({"I1":"","I2":"","I3":"","I4":"","I5":""})"));
    QCOMPARE(config.serverProtocolVersion(), QString());
    QCOMPARE(config.clientProtocolVersion(), QString());

    const CwgClientConfig client;
    // Zero doubles as "no port set": toJson leaves it out, which is why the fresh client part
    // writes an empty object on the next line.
    QCOMPARE(client.port, 0);
    QCOMPARE(text(client.toJson()), QByteArray("{}"));
}

// Rows pair a stored object with what the server part writes after reading it. Where the two
// differ, the row documents what a load and save cycle drops or normalises.
void tst_CwgProtocolConfig::serverJson_data()
{
    QTest::addColumn<QJsonObject>("stored");
    QTest::addColumn<QJsonObject>("written");

    const char *emptyJunk = R"("I1":"","I2":"","I3":"","I4":"","I5":"")";
    // Builds an expected object from some members plus the five empty special junk keys. The
    // position of the junk keys in the text does not matter, because QJsonObject sorts its keys.
    auto withJunk = [&](const char *members) {
        QByteArray json = "{";
        json += members;
        // The comma is added only after real members. For withJunk("") a leading comma would make
        // the text invalid JSON, and the parse would silently give an empty object.
        if (*members)
            json += ",";
        json += emptyJunk;
        json += "}";
        return QJsonDocument::fromJson(json).object();
    };

    QTest::newRow("empty object") << QJsonObject() << withJunk("");
    // Stored and expected objects are identical here, so a key that is dropped while reading or
    // while writing fails the row. The flag is the one member that is a JSON boolean and not a
    // text.
    QTest::newRow("every text member")
            << obj(R"({"port":"55424","cascade_endpoint":"entry.example.net","cascade_port":"51000",
                      "transport_proto":"udp","protocol_version":"3.1","subnet_address":"10.8.1.0",
                      "subnet_cidr":"24","Jc":"4","Jmin":"10","Jmax":"50","S1":"1","S2":"2","S3":"3",
                      "S4":"4","H1":"5","H2":"6","H3":"7","H4":"8","I1":"<b 0x01>","I2":"<b 0x02>",
                      "I3":"<b 0x03>","I4":"<b 0x04>","I5":"<b 0x05>","HeaderProtectionKey":"k",
                      "ContentPaddingAddition":"16","RekeyAfterTime":"100-120","RekeyTimeout":"3-7",
                      "RejectAfterTime":"150-180","KeepaliveTimeout":"5-15",
                      "MaxHandshakeAttempts":"15-20","RandomTrailers":"on","DisableCookies":"off",
                      "isThirdPartyConfig":true})")
            << obj(R"({"port":"55424","cascade_endpoint":"entry.example.net","cascade_port":"51000",
                      "transport_proto":"udp","protocol_version":"3.1","subnet_address":"10.8.1.0",
                      "subnet_cidr":"24","Jc":"4","Jmin":"10","Jmax":"50","S1":"1","S2":"2","S3":"3",
                      "S4":"4","H1":"5","H2":"6","H3":"7","H4":"8","I1":"<b 0x01>","I2":"<b 0x02>",
                      "I3":"<b 0x03>","I4":"<b 0x04>","I5":"<b 0x05>","HeaderProtectionKey":"k",
                      "ContentPaddingAddition":"16","RekeyAfterTime":"100-120","RekeyTimeout":"3-7",
                      "RejectAfterTime":"150-180","KeepaliveTimeout":"5-15",
                      "MaxHandshakeAttempts":"15-20","RandomTrailers":"on","DisableCookies":"off",
                      "isThirdPartyConfig":true})");
    // Nothing is converted: the number 55424 does not become the text "55424". The server port is
    // a text member, unlike the client port, which clientJson_data shows to be a number.
    QTest::newRow("values that are not strings read as empty")
            << obj(R"({"port":55424,"Jc":4,"H1":null,"I2":["x"],"S1":{"v":1},"RandomTrailers":true})")
            << withJunk("");
    QTest::newRow("empty texts are left out")
            << obj(R"({"port":"","Jc":"","transport_proto":""})") << withJunk("");
    // Reading does not trim. Code that judges a value, such as the version rule, has to deal with
    // the white space itself.
    QTest::newRow("white space is kept as stored")
            << obj(R"({"Jc":" 4 ","H1":"1 - 2"})") << withJunk(R"("Jc":" 4 ","H1":"1 - 2")");
    QTest::newRow("flag false disappears")
            << obj(R"({"isThirdPartyConfig":false})") << withJunk("");
    // The text "true" is not a JSON boolean, so it does not mark the record as third party.
    QTest::newRow("flag as text reads false")
            << obj(R"({"isThirdPartyConfig":"true"})") << withJunk("");
    // Key lookup is case sensitive, so neither "jc" nor "JC" fills Jc. The empty last_config
    // matters for the second check in serverJson, where the protocol record must take it as no
    // client part.
    QTest::newRow("unknown keys and other spellings are dropped")
            << obj(R"({"jc":"4","JC":"4","last_config":"","mtu":"1280","client_ip":"10.8.1.2"})")
            << withJunk("");
}

void tst_CwgProtocolConfig::serverJson()
{
    QFETCH(QJsonObject, stored);
    QFETCH(QJsonObject, written);
    QCOMPARE(text(CwgServerConfig::fromJson(stored).toJson()), text(written));
    // The protocol record writes the same object while it has no client part.
    QCOMPARE(text(CwgProtocolConfig::fromJson(stored).toJson()), text(written));
}

// The port has a column of its own because the value in memory can differ from what is written: -1
// is kept by the reader but never reaches the JSON.
void tst_CwgProtocolConfig::clientJson_data()
{
    QTest::addColumn<QJsonObject>("stored");
    QTest::addColumn<QJsonObject>("written");
    QTest::addColumn<int>("port");

    // The client port is a JSON number and is written only when it is above zero, as the next rows
    // show.
    QTest::newRow("port number") << obj(R"({"port":55424})") << obj(R"({"port":55424})") << 55424;
    QTest::newRow("port zero") << obj(R"({"port":0})") << QJsonObject() << 0;
    QTest::newRow("negative port is read but not written")
            << obj(R"({"port":-1})") << QJsonObject() << -1;
    // Digit text is not parsed into a number here, so a client part with the port in the server
    // part's form ends up with port 0.
    QTest::newRow("port as digit text") << obj(R"({"port":"55424"})") << QJsonObject() << 0;
    // A number with a fraction is not rounded or cut to 55424; it counts as unreadable and gives
    // 0.
    QTest::newRow("fractional port") << obj(R"({"port":55424.5})") << QJsonObject() << 0;
    // 4294967296 is 2 to the power of 32 and does not fit an int, so the port falls back to 0.
    QTest::newRow("port beyond 32 bits") << obj(R"({"port":4294967296})") << QJsonObject() << 0;
    QTest::newRow("allowed ips keep order and empty entries")
            << obj(R"({"allowed_ips":["10.0.0.0/8","","0.0.0.0/0"]})")
            << obj(R"({"allowed_ips":["10.0.0.0/8","","0.0.0.0/0"]})") << 0;
    // Three entries go in and three come out: an unreadable entry turns into an empty text in its
    // place and does not shift the ones after it.
    QTest::newRow("allowed ip that is not a string becomes an empty entry")
            << obj(R"({"allowed_ips":["10.0.0.0/8",5,null]})")
            << obj(R"({"allowed_ips":["10.0.0.0/8","",""]})") << 0;
    // A single text is not wrapped into a list of one entry.
    QTest::newRow("allowed ips not an array")
            << obj(R"({"allowed_ips":"0.0.0.0/0"})") << QJsonObject() << 0;
    QTest::newRow("empty allowed ips are left out")
            << obj(R"({"allowed_ips":[]})") << QJsonObject() << 0;
    QTest::newRow("client parameters are written only when set, I keys included")
            << obj(R"({"Jc":"4","I1":"","I2":"<b 0x02>","DisableCookies":"on","mtu":""})")
            << obj(R"({"Jc":"4","I2":"<b 0x02>","DisableCookies":"on"})") << 0;
    // The keepalive value "25-35" shows that this member is a text that may hold a range, not a
    // number of seconds.
    QTest::newRow("every text member")
            << obj(R"({"config":"[Interface]","hostName":"vpn.example.net","cascade_endpoint":"e",
                      "cascade_port":"1","client_ip":"10.8.1.2","client_priv_key":"a","client_pub_key":"b",
                      "server_pub_key":"c","psk_key":"d","clientId":"b","persistent_keep_alive":"25-35",
                      "mtu":"1376"})")
            << obj(R"({"config":"[Interface]","hostName":"vpn.example.net","cascade_endpoint":"e",
                      "cascade_port":"1","client_ip":"10.8.1.2","client_priv_key":"a","client_pub_key":"b",
                      "server_pub_key":"c","psk_key":"d","clientId":"b","persistent_keep_alive":"25-35",
                      "mtu":"1376"})")
            << 0;
    // The client part has no members for these keys, so they must not survive in last_config.
    QTest::newRow("server-only keys are dropped")
            << obj(R"({"subnet_address":"10.8.1.0","protocol_version":"2","isThirdPartyConfig":true})")
            << QJsonObject() << 0;
}

void tst_CwgProtocolConfig::clientJson()
{
    QFETCH(QJsonObject, stored);
    QFETCH(QJsonObject, written);
    QFETCH(int, port);
    const CwgClientConfig client = CwgClientConfig::fromJson(stored);
    // Checked before the written form because toJson hides the port whenever it is zero or
    // negative; the JSON alone could not tell -1 from 0.
    QCOMPARE(client.port, port);
    QCOMPARE(text(client.toJson()), text(written));
}

// The shared helper supplies the rows, starting from this server object. Its port and Jc must
// match the literals in lastConfig, which expects them in whatever row it gets.
void tst_CwgProtocolConfig::lastConfig_data()
{
    configtest::addLastConfigRows(obj(R"({"port":"55424","Jc":"4"})"));
}

// The server members have to be read the same way no matter what last_config holds. A client value
// that cannot be used must cost only the client part.
void tst_CwgProtocolConfig::lastConfig()
{
    QFETCH(QJsonObject, json);
    QFETCH(bool, hasClient);
    const CwgProtocolConfig config = CwgProtocolConfig::fromJson(json);
    QCOMPARE(config.hasClientConfig(), hasClient);
    QCOMPARE(config.serverConfig.port, QStringLiteral("55424"));
    QCOMPARE(config.serverConfig.junkPacketCount, QStringLiteral("4"));
    // Writing follows the same decision as reading: if no client part was accepted, the key is
    // gone from the output and its stored value is not carried along.
    QCOMPARE(config.toJson().contains(QLatin1String("last_config")), hasClient);
}

// Runs a complete stored record through reading and writing. The literals below repeat values of
// cwg-stored.json, so the fixture and this test have to change together.
void tst_CwgProtocolConfig::storedFixtureRoundTrip()
{
    const QJsonObject stored = configtest::fixtureObject("cwg-stored.json");
    const CwgProtocolConfig config = CwgProtocolConfig::fromJson(stored);

    // QVERIFY leaves the function when it fails, so the dereference in the next line is reached
    // only with a client part present.
    QVERIFY(config.hasClientConfig());
    const CwgClientConfig &client = *config.clientConfig;
    QCOMPARE(client.clientPrivKey, QStringLiteral("0NEN+mrJT14dZD6+Bt0nib2VmoQZqt9M2SaNHb6gE3w="));
    QCOMPARE(client.serverPubKey, QStringLiteral("nJFhvRzQWPce1Eogg8yRdXfreJhuPykKKqF/QgLUP2o="));
    QCOMPARE(client.pskKey, QStringLiteral("G6WGrRgaZ88osPUMAZn08kTUz6W4S0dtzb2H/FgL5Ss="));
    QCOMPARE(client.port, 55424);
    QCOMPARE(client.allowedIps, QStringList({ "0.0.0.0/0", "::/0" }));
    // The profile text inside last_config must equal cwg-client.conf exactly, line ends included,
    // so an edit of either fixture needs the same edit in the other.
    QCOMPARE(client.config, QString::fromUtf8(configtest::fixture("cwg-client.conf")));
    QCOMPARE(config.serverConfig.protocolVersion, QStringLiteral("3.1"));

    // Written back unchanged, the client part as the same compact text.
    QCOMPARE(text(config.toJson()), text(stored));
    QCOMPARE(config.toJson().value(QLatin1String("last_config")),
             stored.value(QLatin1String("last_config")));
}

// Follows one record through setting, replacing and clearing its client part, with the server part
// checked along the way.
void tst_CwgProtocolConfig::clientPartManagement()
{
    CwgProtocolConfig config;
    config.serverConfig.port = QStringLiteral("55424");

    CwgClientConfig first;
    first.clientId = QStringLiteral("first");
    first.mtu = QStringLiteral("1280");
    config.setClientConfig(first);
    QVERIFY(config.hasClientConfig());

    // Replacing keeps nothing of the old part, and nothing crosses between parts.
    CwgClientConfig second;
    second.clientId = QStringLiteral("second");
    second.junkPacketCount = QStringLiteral("9");
    config.setClientConfig(second);
    // The mtu "1280" of the first part is missing from the expected text, which proves a
    // replacement and not a merge. Jc comes before clientId because keys are sorted with capitals
    // first.
    QCOMPARE(text(config.clientConfig->toJson()), QByteArray(R"({"Jc":"9","clientId":"second"})"));
    // Both parts have a junkPacketCount member. The "9" set in the client part must not show up in
    // the server part.
    QCOMPARE(config.serverConfig.junkPacketCount, QString());
    QCOMPARE(config.serverConfig.port, QStringLiteral("55424"));

    config.clearClientConfig();
    QVERIFY(!config.hasClientConfig());
    QVERIFY(!config.toJson().contains(QLatin1String("last_config")));
    // Clearing a record that has no client part is allowed and changes nothing.
    config.clearClientConfig();
    QVERIFY(!config.hasClientConfig());
}

// Copies must be independent, moves must carry the client part along, and an assignment must
// replace the target completely.
void tst_CwgProtocolConfig::valueSemantics()
{
    CwgProtocolConfig source;
    source.serverConfig.port = QStringLiteral("55424");
    CwgClientConfig client;
    client.allowedIps = QStringList{ QStringLiteral("0.0.0.0/0") };
    source.setClientConfig(client);

    CwgProtocolConfig copy = source;
    // Changes the list through the copy only. If both records shared one client part, the source
    // would now hold two entries and the next check would fail.
    copy.clientConfig->allowedIps.append(QStringLiteral("::/0"));
    QCOMPARE(source.clientConfig->allowedIps, QStringList{ QStringLiteral("0.0.0.0/0") });

    CwgProtocolConfig moved = std::move(copy);
    QVERIFY(moved.hasClientConfig());
    QCOMPARE(moved.clientConfig->allowedIps.size(), 2);
    copy = source; // a moved-from record can be assigned again
    QCOMPARE(text(copy.toJson()), text(source.toJson()));

    CwgProtocolConfig withoutClient;
    withoutClient.serverConfig.port = QStringLiteral("1");
    // The target still holds a client part at this point. Assigning a record without one has to
    // remove it, not leave the old keys next to the new server settings.
    moved = withoutClient;
    QVERIFY(!moved.hasClientConfig());
    QCOMPARE(moved.serverConfig.port, QStringLiteral("1"));
}

// Rows give the client's own host and port next to the two cascade arguments. An empty argument
// falls back to the client's own value, host and port independently of each other.
void tst_CwgProtocolConfig::setCascade_data()
{
    QTest::addColumn<QString>("config");
    QTest::addColumn<QString>("hostName");
    QTest::addColumn<int>("port");
    QTest::addColumn<QString>("endpoint");
    QTest::addColumn<QString>("portText");
    QTest::addColumn<QString>("expected"); // the Endpoint line after, or the whole text

    const QString profile = QString::fromUtf8(configtest::fixture("cwg-client.conf"));
    const QString host = QStringLiteral("vpn.example.net");

    // This is also how a cascade is taken back: with both arguments empty the profile points
    // straight at the server again.
    QTest::newRow("empty arguments point back at the own host and port")
            << profile << host << 55424 << QString() << QString()
            << QStringLiteral("Endpoint = vpn.example.net:55424");
    QTest::newRow("entry server and port")
            << profile << host << 55424 << QStringLiteral("entry.example.org")
            << QStringLiteral("51000") << QStringLiteral("Endpoint = entry.example.org:51000");
    // Only an empty port text falls back to the own port. Text that is present but unusable gives
    // 0 instead, as the "51k" row shows.
    QTest::newRow("entry server keeps the own port when the port text is empty")
            << profile << host << 55424 << QStringLiteral("203.0.113.9") << QString()
            << QStringLiteral("Endpoint = 203.0.113.9:55424");
    QTest::newRow("port text alone keeps the own host")
            << profile << host << 55424 << QString() << QStringLiteral("443")
            << QStringLiteral("Endpoint = vpn.example.net:443");
    // The address is passed bare and gets its brackets when the line is built. Without them the
    // colons of the address could not be told from the one before the port.
    QTest::newRow("IPv6 entry server in brackets")
            << profile << host << 55424 << QStringLiteral("2001:db8::7") << QStringLiteral("51000")
            << QStringLiteral("Endpoint = [2001:db8::7]:51000");
    QTest::newRow("IPv6 own host in brackets")
            << profile << QStringLiteral("2001:db8::1") << 55424 << QString() << QString()
            << QStringLiteral("Endpoint = [2001:db8::1]:55424");
    // "51k" is not read as far as it goes: the result is 0 and not 51.
    QTest::newRow("non-numeric port gives 0")
            << profile << host << 55424 << QStringLiteral("entry.example.org")
            << QStringLiteral("51k") << QStringLiteral("Endpoint = entry.example.org:0");
    QTest::newRow("port beyond 32 bits gives 0")
            << profile << host << 55424 << QStringLiteral("entry.example.org")
            << QStringLiteral("4294967296") << QStringLiteral("Endpoint = entry.example.org:0");
    // An own port of 0 is written as it stands; no default port is put in its place.
    QTest::newRow("unset own port is written as 0")
            << profile << host << 0 << QString() << QString()
            << QStringLiteral("Endpoint = vpn.example.net:0");
    // An existing line is replaced, but none is added to a text that lacks it.
    QTest::newRow("text without an Endpoint line stays as it was")
            << QStringLiteral("[Interface]\nPrivateKey = x\n") << host << 55424
            << QStringLiteral("entry.example.org") << QStringLiteral("1")
            << QStringLiteral("[Interface]\nPrivateKey = x\n");
    // With the text inserted as given, the part after the line break would become a PostUp line of
    // its own in the profile. The expected value is the whole unchanged profile, so the old
    // Endpoint stays too.
    QTest::newRow("line break in the host cannot add lines")
            << profile << host << 55424
            << QStringLiteral("entry.example.org\nPostUp = touch /tmp/x") << QStringLiteral("1")
            << profile;
    // With both the argument and the own host empty there is nothing to point at, and a line such
    // as "Endpoint = :55424" must not be written.
    QTest::newRow("no host at all leaves the endpoint alone")
            << profile << QString() << 55424 << QString() << QString() << profile;
    // The replacement has to stop before the carriage return. As the expected text starts with
    // "[Peer]", setCascade compares all of it, line ends included.
    QTest::newRow("CRLF text keeps its line ends")
            << QStringLiteral("[Peer]\r\nEndpoint = old:1\r\nPersistentKeepalive = 25\r\n") << host
            << 55424 << QString() << QString()
            << QStringLiteral("[Peer]\r\nEndpoint = vpn.example.net:55424\r\nPersistentKeepalive = "
                              "25\r\n");
}

// Applies the cascade to one client part and checks the stored arguments as well as the rewritten
// profile text.
void tst_CwgProtocolConfig::setCascade()
{
    QFETCH(QString, config);
    QFETCH(QString, hostName);
    QFETCH(int, port);
    QFETCH(QString, endpoint);
    QFETCH(QString, portText);
    QFETCH(QString, expected);

    CwgClientConfig client;
    client.config = config;
    client.hostName = hostName;
    client.port = port;
    // The text, host and port have to be set before this call, since it rewrites config in place
    // and takes its fallbacks from hostName and port.
    client.setCascade(endpoint, portText);

    // The arguments are remembered exactly as passed, also in rows where the profile text is left
    // alone. An empty argument is stored as empty, not as the fallback that went into the line.
    QCOMPARE(client.cascadeEndpoint, endpoint);
    QCOMPARE(client.cascadePort, portText);
    // The start of the expected value selects the check: a value beginning with "Endpoint" is
    // compared with that one line, anything else with the whole text.
    if (expected.startsWith(QLatin1String("Endpoint"))) {
        // The multiline option lets ^ and $ match at line breaks. Without it the pattern could
        // only match a text that begins with the Endpoint line.
        static const QRegularExpression endpointLine(QStringLiteral("^Endpoint = .*$"),
                                                     QRegularExpression::MultilineOption);
        QCOMPARE(endpointLine.match(client.config).captured(0), expected);
        // Nothing but the Endpoint line changes: keys and parameters stay intact.
        QString before = config;
        QString after = client.config;
        // Cutting the line out of both texts leaves the parts that must be identical. Copies are
        // used because remove changes the string it is called on.
        before.remove(endpointLine);
        after.remove(endpointLine);
        QCOMPARE(after, before);
    } else {
        QCOMPARE(client.config, expected);
    }
}

void tst_CwgProtocolConfig::protocolKeys()
{
    const QStringList keys = configKey::cwgProtocolKeys();
    // The comparison covers order as well as content. A new parameter has to be added here, and
    // serverSettingsEquality_data then picks it up by itself as a setting that matters.
    QCOMPARE(keys,
             QStringList({ "Jc",
                           "Jmin",
                           "Jmax",
                           "S1",
                           "S2",
                           "S3",
                           "S4",
                           "H1",
                           "H2",
                           "H3",
                           "H4",
                           "I1",
                           "I2",
                           "I3",
                           "I4",
                           "I5",
                           "HeaderProtectionKey",
                           "ContentPaddingAddition",
                           "RekeyAfterTime",
                           "RekeyTimeout",
                           "RejectAfterTime",
                           "KeepaliveTimeout",
                           "MaxHandshakeAttempts",
                           "RandomTrailers",
                           "DisableCookies" }));

    // Every key is read into and written from its own member of both parts.
    for (qsizetype i = 0; i < keys.size(); ++i) {
        // Only one key is set per round, with its index in the value: Jc carries "value-0" and I1
        // carries "value-11". A key that is read into a neighbour's member would come back under
        // the wrong name.
        QJsonObject json;
        json.insert(keys.at(i), QStringLiteral("value-%1").arg(i));
        const QJsonObject server = CwgServerConfig::fromJson(json).toJson();
        const QJsonObject client = CwgClientConfig::fromJson(json).toJson();
        QCOMPARE(server.value(keys.at(i)).toString(), QStringLiteral("value-%1").arg(i));
        QCOMPARE(client.keys(), QStringList{ keys.at(i) });
    }
}

// The version is derived from the parameters that are set, and the highest match wins: 3.1 before
// 2 before 1.5. An empty version means that none of the deciding parameters is set.
void tst_CwgProtocolConfig::version_data()
{
    QTest::addColumn<QJsonObject>("parameters");
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("suffix");

    const QString v3 = QStringLiteral("3.1");
    const QString v2 = QStringLiteral("2");
    const QString v15 = QStringLiteral("1.5");
    const QString s3 = QStringLiteral(" (version 3.1)");
    const QString s2 = QStringLiteral(" (version 2)");
    const QString s15 = QStringLiteral(" (version 1.5)");

    QTest::newRow("nothing set") << QJsonObject() << QString() << QString();
    // These parameters are common to all versions and decide nothing. H1 and H2 are plain numbers
    // here; as ranges they would give version 2.
    QTest::newRow("only Jc Jmin Jmax S1 S2")
            << obj(R"({"Jc":"4","Jmin":"10","Jmax":"50","S1":"12","S2":"12","H1":"1","H2":"2"})")
            << QString() << QString();
    // The recorded protocol_version "3.1" is ignored, so the result can never be a stale copy of
    // what was once stored.
    QTest::newRow("port subnet cascade and recorded version do not count")
            << obj(R"({"port":"1","subnet_address":"10.0.0.0","cascade_endpoint":"e","protocol_version":"3.1"})")
            << QString() << QString();
    QTest::newRow("special junk") << obj(R"({"I3":"<b 0x01>"})") << v15 << s15;
    // The value holds two spaces and a tab. A text of white space alone counts as not set,
    // although it is stored unchanged.
    QTest::newRow("blank special junk") << obj(R"({"I1":"  \t"})") << QString() << QString();
    QTest::newRow("S3") << obj(R"({"S3":"12"})") << v2 << s2;
    // S4 asks for 2 and I1 for 1.5, and the higher one is reported.
    QTest::newRow("S4") << obj(R"({"S4":"12","I1":"<b 0x01>"})") << v2 << s2;
    QTest::newRow("blank S4") << obj(R"({"S4":" "})") << QString() << QString();
    QTest::newRow("magic header range") << obj(R"({"H3":"100-200"})") << v2 << s2;
    // A single number in H3 does not raise the version to 2, so the special junk decides and the
    // result is 1.5.
    QTest::newRow("magic header number with special junk")
            << obj(R"({"H3":"100","I3":"x"})") << v15 << s15;
    // The header is not parsed as a range: a hyphen at any position is enough.
    QTest::newRow("hyphen anywhere in a header") << obj(R"({"H4":" -"})") << v2 << s2;
    // S3 alone would give 2, but the protection key takes precedence with 3.1.
    QTest::newRow("header protection key")
            << obj(R"({"HeaderProtectionKey":"k","S3":"1"})") << v3 << s3;
    QTest::newRow("content padding") << obj(R"({"ContentPaddingAddition":"16"})") << v3 << s3;
    QTest::newRow("rekey after time") << obj(R"({"RekeyAfterTime":"100-120"})") << v3 << s3;
    QTest::newRow("rekey timeout") << obj(R"({"RekeyTimeout":"3-7"})") << v3 << s3;
    QTest::newRow("reject after time") << obj(R"({"RejectAfterTime":"150"})") << v3 << s3;
    QTest::newRow("keepalive timeout") << obj(R"({"KeepaliveTimeout":"5"})") << v3 << s3;
    QTest::newRow("max handshake attempts") << obj(R"({"MaxHandshakeAttempts":"15"})") << v3 << s3;
    QTest::newRow("blank timers") << obj(R"({"RekeyTimeout":"  ","KeepaliveTimeout":"\n"})")
                                  << QString() << QString();
    QTest::newRow("random trailers on") << obj(R"({"RandomTrailers":"on"})") << v3 << s3;
    // "  OFF " is trimmed and compared without regard to case, so neither of the two switches
    // counts as set.
    QTest::newRow("random trailers OFF with spaces, cookies empty")
            << obj(R"({"RandomTrailers":"  OFF ","DisableCookies":""})") << QString() << QString();
    // Anything that is neither blank nor a form of "off" switches the parameter on, so "no" leads
    // to 3.1.
    QTest::newRow("disable cookies any other text")
            << obj(R"({"DisableCookies":"no"})") << v3 << s3;
    // A switch that is off does not count, which leaves the rule free to go on to I5 and report
    // 1.5.
    QTest::newRow("disable cookies off, special junk set")
            << obj(R"({"DisableCookies":"Off","I5":"x"})") << v15 << s15;
}

void tst_CwgProtocolConfig::version()
{
    QFETCH(QJsonObject, parameters);
    QFETCH(QString, version);
    QFETCH(QString, suffix);

    CwgProtocolConfig config = CwgProtocolConfig::fromJson(parameters);
    QCOMPARE(config.serverProtocolVersion(), version);
    // The server part's own test for version 3 parameters has to agree with the derived version in
    // both directions.
    QCOMPARE(config.serverConfig.hasCwg3Params(), version == QLatin1String("3.1"));
    // The suffix is built from the version text alone, and an empty version gives an empty suffix
    // instead of empty brackets.
    QCOMPARE(CwgProtocolConfig::protocolVersionString(version), suffix);

    // Without a client part the client has no version, whatever the server has.
    QCOMPARE(config.clientProtocolVersion(), QString());

    // The client part follows the same rule on its own members only.
    config.setClientConfig(CwgClientConfig::fromJson(parameters));
    QCOMPARE(config.clientProtocolVersion(), version);
    // Until now both parts held the same parameters, so a mix-up would go unseen. Emptying the
    // server part tells them apart: the client keeps its version while the server's becomes empty.
    config.serverConfig = CwgServerConfig();
    QCOMPARE(config.clientProtocolVersion(), version);
    QCOMPARE(config.serverProtocolVersion(), QString());
}

void tst_CwgProtocolConfig::toggle_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("enabled");

    QTest::newRow("on") << QStringLiteral("on") << true;
    QTest::newRow("off") << QStringLiteral("off") << false;
    QTest::newRow("OFF") << QStringLiteral("OFF") << false;
    // Surrounding white space and letter case are ignored, so this value reduces to "off".
    QTest::newRow("oFf with white space") << QStringLiteral(" \toFf\n") << false;
    QTest::newRow("empty") << QString() << false;
    QTest::newRow("blank") << QStringLiteral("   ") << false;
    // Only a form of "off" switches a parameter off.
    QTest::newRow("false") << QStringLiteral("false") << true;
    QTest::newRow("0") << QStringLiteral("0") << true;
    QTest::newRow("no") << QStringLiteral("no") << true;
    // The whole word is compared; a value that merely starts with "off" counts as on.
    QTest::newRow("offline") << QStringLiteral("offline") << true;
    // White space inside the word is not removed, so "o ff" is not a form of "off".
    QTest::newRow("o f f") << QStringLiteral("o ff") << true;
}

void tst_CwgProtocolConfig::toggle()
{
    QFETCH(QString, value);
    QFETCH(bool, enabled);
    QCOMPARE(CwgProtocolConfig::isToggleEnabled(value), enabled);
}

// Each row needs exactly four headers, because the test reads the entries 0 to 3 without checking
// the size.
void tst_CwgProtocolConfig::duplicateHeaders_data()
{
    QTest::addColumn<QStringList>("headers");
    QTest::addColumn<bool>("duplicate");

    QTest::newRow("all blank") << QStringList({ "", " ", "\t", "" }) << false;
    QTest::newRow("four distinct") << QStringList({ "1", "2", "3", "4" }) << false;
    QTest::newRow("two equal, others blank") << QStringList({ "", "7", "", "7" }) << true;
    // First against last: the check has to cover all pairs, not just neighbours.
    QTest::newRow("H1 equals H4") << QStringList({ "5", "2", "3", "5" }) << true;
    QTest::newRow("equal ranges") << QStringList({ "10-20", "10-20", "3", "4" }) << true;
    // Although 15 lies within 10-20, this is no duplicate. Only equal texts count, and ranges are
    // not evaluated.
    QTest::newRow("number inside a range") << QStringList({ "10-20", "15", "3", "4" }) << false;
    QTest::newRow("overlapping ranges") << QStringList({ "10-20", "15-25", "", "" }) << false;
    // "7" and "07" are the same number but different texts, so they pass as distinct.
    QTest::newRow("leading zeros differ") << QStringList({ "7", "07", "", "" }) << false;
    // White space is ignored only when deciding whether a header is blank. The comparison itself
    // uses the untrimmed text.
    QTest::newRow("surrounding white space differs") << QStringList({ "7", " 7", "", "" }) << false;
    QTest::newRow("blank values do not count as equal")
            << QStringList({ " ", " ", "1", "2" }) << false;
}

void tst_CwgProtocolConfig::duplicateHeaders()
{
    QFETCH(QStringList, headers);
    QFETCH(bool, duplicate);
    QCOMPARE(CwgProtocolConfig::isHeadersEqual(headers[0], headers[1], headers[2], headers[3]),
             duplicate);
}

// Sorts the stored members into those that make two server settings differ and those that do not.
// A row names one key, its new value and the expected verdict.
void tst_CwgProtocolConfig::serverSettingsEquality_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QJsonValue>("value");
    QTest::addColumn<bool>("equal");

    // One row per stored member: a change of that member alone.
    const QStringList compared =
            QStringList{ "subnet_address", "port" } + configKey::cwgProtocolKeys();
    for (const QString &key : compared)
        QTest::newRow(qPrintable(key)) << key << QJsonValue(QStringLiteral("changed")) << false;
    // These members may differ without the settings counting as changed, so the expected verdict
    // is true.
    for (const char *key : { "cascade_endpoint", "cascade_port", "transport_proto",
                             "protocol_version", "subnet_cidr" })
        QTest::newRow(key) << QString::fromLatin1(key) << QJsonValue(QStringLiteral("changed"))
                           << true;
    // Needs its own row because the flag is a boolean; the text "changed" would read as false and
    // leave the record as it was.
    QTest::newRow("isThirdPartyConfig")
            << QStringLiteral("isThirdPartyConfig") << QJsonValue(true) << true;
    // The base holds "<b 0x05>". One added space is a difference, as values are compared
    // untrimmed.
    QTest::newRow("I5 with a trailing space")
            << QStringLiteral("I5") << QJsonValue(QStringLiteral("<b 0x05> ")) << false;
    QTest::newRow("H1 in other letter case")
            << QStringLiteral("H1") << QJsonValue(QStringLiteral("aB")) << false;
}

void tst_CwgProtocolConfig::serverSettingsEquality()
{
    QFETCH(QString, key);
    QFETCH(QJsonValue, value);
    QFETCH(bool, equal);

    const QJsonObject base = obj(R"({"port":"55424","subnet_address":"10.8.1.0","subnet_cidr":"24",
        "transport_proto":"udp","Jc":"4","Jmin":"10","Jmax":"50","H1":"ab","I5":"<b 0x05>",
        "RandomTrailers":"on"})");
    QJsonObject changed = base;
    // Insert replaces a key the base already has, such as port, and adds one it lacks, such as S1,
    // which then goes from empty to "changed".
    changed.insert(key, value);

    const CwgServerConfig left = CwgServerConfig::fromJson(base);
    const CwgServerConfig right = CwgServerConfig::fromJson(changed);
    QCOMPARE(left.hasEqualServerSettings(right), equal);
    // The verdict must not depend on which side asks, so both directions are compared with the
    // same expected value.
    QCOMPARE(right.hasEqualServerSettings(left), equal);
    QVERIFY(left.hasEqualServerSettings(left));
}

void tst_CwgProtocolConfig::defaultSpecialJunkIsDnsResponse()
{
    // "<r 2>" stands for the two random bytes of the message id; the rest is
    // the fixed part of the answer.
    static const QRegularExpression form(QStringLiteral("^<r 2><b 0x([0-9a-f]{84})>$"));
    // The pattern demands 84 hex digits, which are 42 bytes. With the two id bytes in front this
    // makes the 44 bytes checked below.
    const QRegularExpressionMatch match = form.match(QString(protocols::cwg::defaultSpecialJunk1));
    QVERIFY(match.hasMatch());
    // Any two bytes will do for the random id, as no check looks at offsets 0 and 1.
    const QByteArray message =
            QByteArray(2, '\x5a') + QByteArray::fromHex(match.captured(1).toLatin1());
    QCOMPARE(message.size(), 44);

    // The cast to quint8 keeps bytes from 0x80 upwards from turning negative where char is signed,
    // which would spoil the shifts below.
    auto u8 = [&](int at) { return quint8(message.at(at)); };
    // DNS numbers have their high byte first: the bytes 0x85 0x80 give 0x8580.
    auto u16 = [&](int at) { return quint16(u8(at) << 8 | u8(at + 1)); };
    auto u32 = [&](int at) { return quint32(u16(at)) << 16 | u16(at + 2); };

    QCOMPARE(u16(2), quint16(0x8580)); // response, authoritative, recursion desired and available
    QCOMPARE(u16(4), quint16(1)); // questions
    QCOMPARE(u16(6), quint16(1)); // answers
    QCOMPARE(u16(8), quint16(0)); // authority records
    QCOMPARE(u16(10), quint16(0)); // additional records

    // The fixed DNS header takes 12 bytes, so the name in the question starts here.
    int at = 12;
    QStringList labels;
    // A name is a row of labels, each led by its length byte, and a zero byte ends it.
    while (u8(at) != 0) {
        // Ordinary labels have at most 63 bytes. A larger value has one of the top two bits set,
        // which a plain name in the question must not contain.
        QVERIFY(u8(at) < 64);
        labels.append(QString::fromLatin1(message.mid(at + 1, u8(at))));
        // Steps over the length byte and the label, so that the position is on the next length
        // byte or on the final zero.
        at += 1 + u8(at);
    }
    // Skips the zero byte; the type and class of the question follow, two bytes each.
    ++at;
    QVERIFY(labels.size() >= 2);
    QCOMPARE(u16(at), quint16(1)); // A
    QCOMPARE(u16(at + 2), quint16(1)); // IN
    at += 4;

    // The two top bits mark a pointer and the remaining bits hold the offset: 0x00c is 12, the
    // start of the name read above.
    QCOMPARE(u16(at), quint16(0xc00c)); // name: pointer to the question
    QCOMPARE(u16(at + 2), quint16(1));
    QCOMPARE(u16(at + 4), quint16(1));
    // The time to live in seconds, the only field of the answer that is four bytes wide.
    QCOMPARE(u32(at + 6), quint32(4186));
    // Length of the answer's data: four bytes, as an A record holds one IPv4 address.
    QCOMPARE(u16(at + 10), quint16(4));
    // Name pointer, type, class, time to live and length take 2 + 2 + 2 + 4 + 2 = 12 bytes,
    // followed by the 4 address bytes. The message must end exactly there, with nothing left over.
    QCOMPARE(at + 12 + 4, int(message.size()));
}

// Runs the tests without a GUI application. The moc output is included below because the Q_OBJECT
// class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(tst_CwgProtocolConfig)
#include "tst_cwgprotocolconfig.moc"
