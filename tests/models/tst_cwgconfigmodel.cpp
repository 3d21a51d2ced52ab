/*
 * Drives the config model the way a settings page would: load a config with updateModel, edit it
 * through setters or the property system, then save it with getProtocolConfig and compare the
 * result with what was loaded. The save is the centre of it, because there the model decides
 * whether an issued client profile is kept, has its Endpoint line rewritten, or is dropped. Most
 * tests are tables: a slot ending in _data adds rows, and the slot of the same name runs once for
 * each row. They share one fixture, a server config with a matching client profile, so its values
 * are the baseline that edits are measured against.
 */
#include "models/cwgconfigmodel.h"

#include <QMetaProperty>
#include <QProcess>
#include <QSignalSpy>
#include <QtTest>

#include <climits>

using namespace corvane;

namespace {

// The host, port and MTU here repeat hostName, port and mtu in the client part built by issued().
// Keep them in step, since the repoint tests expect the Endpoint line to be rebuilt from those
// fields.
const QString kIssuedText = QStringLiteral("[Interface]\n"
                                           "Address = 10.8.1.2/32\n"
                                           "MTU = 1280\n"
                                           "\n"
                                           "[Peer]\n"
                                           "Endpoint = 203.0.113.5:55424\n"
                                           "PersistentKeepalive = 25\n");

// An installed generation-2 server with a profile issued for it.
CwgProtocolConfig issued(const QString &cascadeEndpoint = QString(),
                         const QString &cascadePort = QString())
{
    // Both halves are filled, so a fresh load has something to compare and to keep. The
    // fieldErrors row "loaded" also needs each value here to pass the field checks.
    CwgProtocolConfig config;
    CwgServerConfig &server = config.serverConfig;
    server.port = "55424";
    server.transportProto = "udp";
    server.protocolVersion = "2";
    server.subnetAddress = "10.8.1.0";
    server.subnetCidr = "24";
    // The cascade goes into the server and the client part alike, as in a profile that is up to
    // date. With the default empty strings the endpoint is the client's own hostName and port.
    server.cascadeEndpoint = cascadeEndpoint;
    server.cascadePort = cascadePort;
    server.junkPacketCount = "4";
    server.junkPacketMinSize = "10";
    server.junkPacketMaxSize = "50";
    server.initPacketJunkSize = "20";
    server.responsePacketJunkSize = "30";
    server.cookieReplyPacketJunkSize = "15";
    server.transportPacketJunkSize = "18";
    server.initPacketMagicHeader = "100-200";
    server.responsePacketMagicHeader = "300-400";
    server.underloadPacketMagicHeader = "500-600";
    server.transportPacketMagicHeader = "700-800";

    CwgClientConfig client;
    client.config = kIssuedText;
    client.hostName = "203.0.113.5";
    // A number here but text on the server side; both must name 55424, which is what the Endpoint
    // line falls back to when no cascade port is set.
    client.port = 55424;
    client.cascadeEndpoint = cascadeEndpoint;
    client.cascadePort = cascadePort;
    client.clientId = "client-id";
    client.clientPrivKey = "private";
    client.mtu = "1280";
    client.junkPacketCount = "4";
    config.clientConfig = client;
    return config;
}

QString endpointLine(const QString &config)
{
    // MultilineOption lets ^ and $ match at line breaks; without it the Endpoint line in the
    // middle of the text would not be found. With no match, captured(1) is an empty string, so a
    // missing line compares as empty.
    const QRegularExpression line(QStringLiteral("^Endpoint = (.*)$"),
                                  QRegularExpression::MultilineOption);
    return line.match(config).captured(1);
}

// "name=value" edits applied through the property system, as QML writes them.
void applyEdits(QObject &model, const QStringList &edits)
{
    // Edits run in list order, so a later edit of the same property wins. The "changed back" rows
    // depend on that. The verify macros below return without a value, so this function has to stay
    // void.
    for (const QString &edit : edits) {
        // The split is at the first '=', so a value may contain more of them. "cascadePort=" gives
        // the name cascadePort and an empty value, which is how rows clear a field.
        const qsizetype cut = edit.indexOf('=');
        const QByteArray name = edit.left(cut).toLatin1();
        const QString value = edit.mid(cut + 1);
        // An unknown name gives index -1 and an invalid property that is not writable, so a
        // misspelt row stops here with its name. Plain setProperty would create a dynamic property
        // instead.
        const QMetaProperty property =
                model.metaObject()->property(model.metaObject()->indexOfProperty(name));
        QVERIFY2(property.isWritable(), name.constData());
        QVariant written = value;
        // A switch needs a real bool. Only the exact text "true" turns it on; any other text
        // writes false.
        if (property.metaType().id() == QMetaType::Bool)
            written = value == "true";
        QVERIFY(model.setProperty(name, written));
    }
}

// The key a WireGuard key pair makes: `wg pubkey` must accept it.
bool wgAcceptsPrivateKey(const QString &key)
{
    // Needs the wg tool on the PATH. If it cannot be started, the result is false and the calling
    // test fails rather than being skipped.
    QProcess wg;
    wg.start("wg", { "pubkey" });
    if (!wg.waitForStarted(30000))
        return false;
    wg.write(key.toLatin1() + '\n');
    // Closing the channel gives wg the end of its input, so that it can finish instead of waiting
    // for more until the timeout.
    wg.closeWriteChannel();
    if (!wg.waitForFinished(30000))
        return false;
    // A public key is 32 bytes, and base64 writes each started group of 3 bytes as 4 characters:
    // 11 groups make 44. The exit code means something only after a normal exit, so that is tested
    // first.
    return wg.exitStatus() == QProcess::NormalExit && wg.exitCode() == 0 &&
            wg.readAllStandardOutput().trimmed().size() == 44;
}

} // namespace

// Qt Test finds the tests through the private slots, so a new test needs no registration. QFETCH
// looks columns up by name and type; both must match the addColumn call in the _data slot.
class TestCwgConfigModel : public QObject
{
    Q_OBJECT

private slots:
    // --- loading -----------------------------------------------------------

    void loadFillsOnlyTheDefaults_data()
    {
        // The last four columns are what the getters should read after the load, not what the
        // given config holds.
        QTest::addColumn<CwgProtocolConfig>("given");
        QTest::addColumn<QString>("subnet");
        QTest::addColumn<QString>("mtu");
        QTest::addColumn<QString>("clientPort");
        QTest::addColumn<bool>("clientHeaderProtection");

        // A default config lacks both values that have a default, so the load has to supply the
        // subnet and the MTU of 1376. The client port has no default and reads as empty text.
        CwgProtocolConfig bare;
        QTest::newRow("no client part, empty subnet") << bare << "10.8.1.0"
                                                      << "1376"
                                                      << "" << false;

        QTest::newRow("issued") << issued() << "10.8.1.0"
                                << "1280"
                                << "55424" << false;

        // One value is set and the other is missing, which shows that the two defaults are filled
        // independently: the subnet stays as given while the cleared MTU becomes 1376.
        CwgProtocolConfig ownSubnet = issued();
        ownSubnet.serverConfig.subnetAddress = "10.9.0.0";
        ownSubnet.clientConfig->mtu.clear();
        QTest::newRow("own subnet, client without an MTU") << ownSubnet << "10.9.0.0"
                                                           << "1376"
                                                           << "55424" << false;

        // A port of -1 reads as empty text, yet the stored number must survive: the last
        // comparison of the test expects -1 back from the save.
        CwgProtocolConfig negativePort = issued();
        negativePort.clientConfig->port = -1;
        QTest::newRow("negative client port") << negativePort << "10.8.1.0"
                                              << "1280"
                                              << "" << false;

        // Only the client's key is set here, so the client switch must follow its own key and not
        // the server's, which is empty.
        CwgProtocolConfig withKey = issued();
        withKey.clientConfig->headerProtectionKey = "client-key";
        QTest::newRow("client header key") << withKey << "10.8.1.0"
                                           << "1280"
                                           << "55424" << true;
    }
    void loadFillsOnlyTheDefaults()
    {
        QFETCH(CwgProtocolConfig, given);
        QFETCH(QString, subnet);
        QFETCH(QString, mtu);
        QFETCH(QString, clientPort);
        QFETCH(bool, clientHeaderProtection);

        CwgConfigModel model;
        // The spy is attached before the load, so the single signal counted below is the one from
        // updateModel.
        QSignalSpy changed(&model, &CwgConfigModel::changed);
        model.updateModel(DockerContainer::Cwg2, given);
        QCOMPARE(changed.size(), 1);
        QCOMPARE(model.subnetAddress(), subnet);
        QCOMPARE(model.clientMtu(), mtu);
        QCOMPARE(model.clientPort(), clientPort);
        QCOMPARE(model.clientHeaderProtectionEnabled(), clientHeaderProtection);
        // A subnet filled in by the load must not count as an edit. Otherwise the first save of
        // the "no client part, empty subnet" row would drop the client part.
        QVERIFY(model.isServerSettingsEqual());

        // Nothing but the two defaults differs from what was given, and an
        // unedited save returns the loaded state, client part included.
        CwgProtocolConfig expected = given;
        expected.serverConfig.subnetAddress = subnet;
        // Loading a config without a client part leaves a default one in the model, so the save
        // returns one. That differs from a save that drops the profile, after which there is none.
        if (!expected.clientConfig)
            expected.clientConfig = CwgClientConfig{};
        expected.clientConfig->mtu = mtu;
        const CwgProtocolConfig result = model.getProtocolConfig();
        QCOMPARE(result.serverConfig.toJson(), expected.serverConfig.toJson());
        QVERIFY(result.hasClientConfig());
        QCOMPARE(result.clientConfig->toJson(), expected.clientConfig->toJson());
        // The port is compared as a number as well, so the check does not depend on how toJson
        // writes a negative port.
        QCOMPARE(result.clientConfig->port, expected.clientConfig->port);
    }

    void reloadReplacesTheWholeState()
    {
        // Both halves are edited before the second load, so an old "9" or the fixture's "4" would
        // show up if any state were carried over.
        CwgConfigModel model;
        model.updateModel(DockerContainer::Cwg, issued());
        model.setServerJunkPacketCount("9");
        model.setClientJunkPacketCount("9");

        CwgProtocolConfig other;
        other.serverConfig.port = "40000";
        model.updateModel(DockerContainer::Cwg2, other);
        QCOMPARE(model.port(), "40000");
        QCOMPARE(model.serverJunkPacketCount(), "");
        QCOMPARE(model.clientJunkPacketCount(), "");
        QCOMPARE(model.clientHostName(), "");
        // The baseline for this comparison has to be replaced too. Measured against the first
        // load, port 40000 would count as a change from 55424.
        QVERIFY(model.isServerSettingsEqual());
        const CwgProtocolConfig result = model.getProtocolConfig();
        QVERIFY(result.hasClientConfig());
        QCOMPARE(result.clientConfig->config, QString());
    }

    // --- the issued profile on save ----------------------------------------

    void keepRepointOrClear_data()
    {
        // The outcome is "keep" for an unchanged text, "repoint" for a new Endpoint line, and
        // "clear" for a save without a client part. The endpoint column is empty for "clear"
        // because no text is left to read.
        QTest::addColumn<CwgProtocolConfig>("loaded");
        QTest::addColumn<QStringList>("edits");
        QTest::addColumn<QString>("outcome");
        QTest::addColumn<QString>("endpoint");

        const CwgProtocolConfig plain = issued();
        // The fixture text names the home endpoint whatever cascade is passed in, so the lambda
        // swaps it. Text and cascade fields then agree, as in a profile issued behind a cascade.
        const CwgProtocolConfig cascaded = [] {
            CwgProtocolConfig config = issued("198.51.100.7", "443");
            config.clientConfig->config.replace("203.0.113.5:55424", "198.51.100.7:443");
            return config;
        }();
        const QString home = "203.0.113.5:55424";

        // Cascade same or changed, server settings equal or not, with and
        // without client-side edits.
        QTest::newRow("nothing edited") << plain << QStringList{} << "keep" << home;
        // Client edits do not touch the issued text: it keeps MTU 1280 while the mtu field is
        // saved as 1300.
        QTest::newRow("client edits only")
                << plain << QStringList{ "clientJunkPacketCount=7", "clientMtu=1300" } << "keep"
                << home;
        // With no cascade endpoint the host stays the client's hostName, and only the port moves
        // from 55424 to 8443.
        QTest::newRow("cascade port only")
                << plain << QStringList{ "cascadePort=8443" } << "repoint"
                << "203.0.113.5:8443";
        // The reverse case: an empty cascade port falls back to the client's own port 55424.
        QTest::newRow("cascade endpoint only")
                << plain << QStringList{ "cascadeEndpoint=198.51.100.9" } << "repoint"
                << "198.51.100.9:55424";
        QTest::newRow("cascade endpoint and port")
                << plain << QStringList{ "cascadeEndpoint=198.51.100.9", "cascadePort=8443" }
                << "repoint"
                << "198.51.100.9:8443";
        QTest::newRow("cascade and client edits")
                << plain << QStringList{ "cascadePort=8443", "clientJunkPacketCount=7" }
                << "repoint"
                << "203.0.113.5:8443";
        // The decision compares the current values with the loaded ones. It does not matter that a
        // setter was called or a signal sent on the way.
        QTest::newRow("cascade changed and changed back")
                << plain << QStringList{ "cascadePort=8443", "cascadePort=" } << "keep" << home;
        // The loaded text no longer contains the home endpoint, so it has to be rebuilt from
        // hostName and port.
        QTest::newRow("cascade removed again")
                << cascaded << QStringList{ "cascadeEndpoint=", "cascadePort=" } << "repoint"
                << home;
        // A real server change outranks a cascade change: the profile is dropped, not repointed.
        QTest::newRow("cascade port and Jc")
                << plain << QStringList{ "cascadePort=8443", "serverJunkPacketCount=5" } << "clear"
                << "";
        QTest::newRow("Jc only") << plain << QStringList{ "serverJunkPacketCount=5" } << "clear"
                                 << "";
        QTest::newRow("port only") << plain << QStringList{ "port=40000" } << "clear"
                                   << "";
        QTest::newRow("subnet only") << plain << QStringList{ "subnetAddress=10.9.0.0" } << "clear"
                                     << "";
        QTest::newRow("special junk only")
                << plain << QStringList{ "serverSpecialJunk3=<r 4>" } << "clear"
                << "";
        // Even a switch counts as a server setting: the stored text goes from empty to "on", so it
        // differs from the loaded state.
        QTest::newRow("a switch only")
                << plain << QStringList{ "serverRandomTrailers=true" } << "clear"
                << "";
        QTest::newRow("header protection on")
                << plain << QStringList{ "serverHeaderProtectionEnabled=true" } << "clear"
                << "";
        QTest::newRow("server and client edits")
                << plain << QStringList{ "serverJunkPacketCount=5", "clientMtu=1300" } << "clear"
                << "";
        // Back at the loaded count of 4, the server settings are equal again and the profile
        // survives.
        QTest::newRow("Jc changed and changed back")
                << plain << QStringList{ "serverJunkPacketCount=5", "serverJunkPacketCount=4" }
                << "keep" << home;
    }
    void keepRepointOrClear()
    {
        QFETCH(CwgProtocolConfig, loaded);
        QFETCH(QStringList, edits);
        QFETCH(QString, outcome);
        QFETCH(QString, endpoint);

        CwgConfigModel model;
        model.updateModel(DockerContainer::Cwg2, loaded);
        applyEdits(model, edits);
        // What the client page showed before the save.
        const QString editedJc = model.clientJunkPacketCount();
        // Both client values must be read before the save. After a save that drops the profile,
        // client properties read as empty.
        const QString editedMtu = model.clientMtu();
        // Cascade fields are left out of this comparison, so it is true for "repoint" as well as
        // for "keep". Counting them would turn each repoint into a clear.
        QCOMPARE(model.isServerSettingsEqual(), outcome != "clear");

        // This call is not a plain getter: when it drops the profile, the model loses its client
        // part too. That is why the save is repeated at the end, from the state the first one left
        // behind.
        const CwgProtocolConfig result = model.getProtocolConfig();
        QCOMPARE(result.serverConfig.cascadeEndpoint, model.cascadeEndpoint());
        if (outcome == "clear") {
            QVERIFY(!result.hasClientConfig());
        } else {
            QVERIFY(result.hasClientConfig());
            const CwgClientConfig &client = *result.clientConfig;
            QCOMPARE(endpointLine(client.config), endpoint);
            // The edits in these rows set the server's cascade, so a repoint has to copy both
            // values into the client part along with rewriting the text.
            QCOMPARE(client.cascadeEndpoint, result.serverConfig.cascadeEndpoint);
            QCOMPARE(client.cascadePort, result.serverConfig.cascadePort);
            QCOMPARE(client.junkPacketCount, editedJc);
            QCOMPARE(client.mtu, editedMtu);
            QCOMPARE(client.clientId, "client-id");
            // The Endpoint check alone would miss a change to another line, so a kept profile is
            // compared as a whole text.
            if (outcome == "keep")
                QCOMPARE(client.config, loaded.clientConfig->config);
        }
        // A second save decides the same.
        QCOMPARE(model.getProtocolConfig().toJson(), result.toJson());
    }

    // --- setters --------------------------------------------------------------

    void settersEmitOnlyOnChange_data()
    {
        // The part and key columns say where the value must appear in the saved JSON, and stored
        // is the text expected there.
        QTest::addColumn<QByteArray>("property");
        QTest::addColumn<QString>("part");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("stored");

        // The property name doubles as the row's tag. Each value must differ from the fixture's,
        // such as Jc 5 against 4, or the setter would rightly stay silent and the signal count
        // would fail.
        const auto text = [](const char *property, const char *part, const char *key,
                             const char *value) {
            QTest::newRow(property) << QByteArray(property) << QString(part) << QString(key)
                                    << QVariant(QString(value)) << QString(value);
        };
        text("subnetAddress", "server", "subnet_address", "10.9.0.0");
        text("port", "server", "port", "40000");
        text("cascadeEndpoint", "server", "cascade_endpoint", "198.51.100.9");
        text("cascadePort", "server", "cascade_port", "8443");
        text("serverJunkPacketCount", "server", "Jc", "5");
        text("serverJunkPacketMinSize", "server", "Jmin", "11");
        text("serverJunkPacketMaxSize", "server", "Jmax", "60");
        text("serverInitPacketJunkSize", "server", "S1", "21");
        text("serverResponsePacketJunkSize", "server", "S2", "31");
        text("serverCookieReplyPacketJunkSize", "server", "S3", "16");
        text("serverTransportPacketJunkSize", "server", "S4", "19");
        text("serverInitPacketMagicHeader", "server", "H1", "101-201");
        text("serverResponsePacketMagicHeader", "server", "H2", "301-401");
        text("serverUnderloadPacketMagicHeader", "server", "H3", "501-601");
        text("serverTransportPacketMagicHeader", "server", "H4", "701-801");
        text("serverSpecialJunk1", "server", "I1", "<r 1>");
        text("serverSpecialJunk2", "server", "I2", "<r 2>");
        text("serverSpecialJunk3", "server", "I3", "<r 3>");
        text("serverSpecialJunk4", "server", "I4", "<r 4>");
        text("serverSpecialJunk5", "server", "I5", "<r 5>");
        text("serverContentPaddingAddition", "server", "ContentPaddingAddition", "8");
        text("serverRekeyAfterTime", "server", "RekeyAfterTime", "90-100");
        text("serverRekeyTimeout", "server", "RekeyTimeout", "2-5");
        text("serverRejectAfterTime", "server", "RejectAfterTime", "140-170");
        text("serverKeepaliveTimeout", "server", "KeepaliveTimeout", "4-9");
        text("serverMaxHandshakeAttempts", "server", "MaxHandshakeAttempts", "10-12");
        text("clientMtu", "client", "mtu", "1300");
        // The client part uses the same JSON keys as the server, so the part column is what tells
        // the two apart. Different values, 6 here and 5 above, keep a mix-up visible.
        text("clientJunkPacketCount", "client", "Jc", "6");
        text("clientJunkPacketMinSize", "client", "Jmin", "12");
        text("clientJunkPacketMaxSize", "client", "Jmax", "70");
        text("clientSpecialJunk1", "client", "I1", "<b 0x01>");
        text("clientSpecialJunk2", "client", "I2", "<b 0x02>");
        text("clientSpecialJunk3", "client", "I3", "<b 0x03>");
        text("clientSpecialJunk4", "client", "I4", "<b 0x04>");
        text("clientSpecialJunk5", "client", "I5", "<b 0x05>");
        text("clientContentPaddingAddition", "client", "ContentPaddingAddition", "4");
        text("clientRekeyAfterTime", "client", "RekeyAfterTime", "80");
        text("clientRekeyTimeout", "client", "RekeyTimeout", "3");
        text("clientRejectAfterTime", "client", "RejectAfterTime", "160");
        text("clientKeepaliveTimeout", "client", "KeepaliveTimeout", "6");
        text("clientMaxHandshakeAttempts", "client", "MaxHandshakeAttempts", "11");
        // A client cascade set on its own must survive the save although the server's stays empty.
        // The server's values are copied over when the server's cascade changed, not on each save.
        text("clientCascadeEndpoint", "client", "cascade_endpoint", "198.51.100.9");
        text("clientCascadePort", "client", "cascade_port", "8443");
        // Text kept exactly: no setter trims.
        QTest::newRow("untrimmed text") << QByteArray("serverJunkPacketCount") << "server"
                                        << "Jc" << QVariant(QString(" 5 ")) << " 5 ";

        // The property is a bool but the config stores text, so true is expected as "on". Header
        // protection is tested separately because turning it on stores a generated key, which no
        // fixed row could name.
        const auto toggle = [](const char *property, const char *part, const char *key) {
            QTest::newRow(property) << QByteArray(property) << QString(part) << QString(key)
                                    << QVariant(true) << "on";
        };
        toggle("serverRandomTrailers", "server", "RandomTrailers");
        toggle("serverDisableCookies", "server", "DisableCookies");
        toggle("clientRandomTrailers", "client", "RandomTrailers");
        toggle("clientDisableCookies", "client", "DisableCookies");
    }
    void settersEmitOnlyOnChange()
    {
        QFETCH(QByteArray, property);
        QFETCH(QString, part);
        QFETCH(QString, key);
        QFETCH(QVariant, value);
        QFETCH(QString, stored);

        CwgConfigModel model;
        model.updateModel(DockerContainer::Cwg2, issued());
        QSignalSpy changed(&model, &CwgConfigModel::changed);

        // The value it already has: nothing happens.
        const QVariant before = model.property(property);
        // Writing back the value just read checks the guard against needless signals without
        // knowing what the fixture holds.
        QVERIFY(model.setProperty(property, before));
        QCOMPARE(changed.size(), 0);

        QVERIFY(model.setProperty(property, value));
        QCOMPARE(changed.size(), 1);
        QCOMPARE(model.property(property), value);
        // The same write again must leave the count at 1, so the guard has to compare with the new
        // value and not with the loaded one.
        QVERIFY(model.setProperty(property, value));
        QCOMPARE(changed.size(), 1);

        const CwgProtocolConfig result = model.getProtocolConfig();
        // Only the part asked for may be opened: a server edit makes the save drop the client
        // part, so there is no clientConfig to read in those rows.
        const QJsonObject json =
                part == "server" ? result.serverConfig.toJson() : result.clientConfig->toJson();
        // Looking at the JSON key catches a getter and setter that agree with each other but use
        // the wrong field, for example H1 and H2 swapped.
        QCOMPARE(json.value(key).toString(), stored);
    }

    void clientCascadeSettersRewriteTheEndpoint_data()
    {
        // Here the edits go to the client's own cascade properties, and the Endpoint line must
        // follow them without any change on the server side.
        QTest::addColumn<QStringList>("edits");
        QTest::addColumn<QString>("endpoint");
        QTest::newRow("port") << QStringList{ "clientCascadePort=8443" } << "203.0.113.5:8443";
        QTest::newRow("endpoint") << QStringList{ "clientCascadeEndpoint=198.51.100.9" }
                                  << "198.51.100.9:55424";
        // After the second edit the text holds port 8443, so the last one cannot find 55424 there.
        // The setter has to rebuild the line from the client's fields, keeping the new host.
        QTest::newRow("both, then the port back")
                << QStringList{ "clientCascadeEndpoint=198.51.100.9", "clientCascadePort=8443",
                                "clientCascadePort=" }
                << "198.51.100.9:55424";
    }
    void clientCascadeSettersRewriteTheEndpoint()
    {
        QFETCH(QStringList, edits);
        QFETCH(QString, endpoint);
        CwgConfigModel model;
        model.updateModel(DockerContainer::Cwg2, issued());
        applyEdits(model, edits);
        const CwgProtocolConfig result = model.getProtocolConfig();
        QVERIFY(result.hasClientConfig());
        QCOMPARE(endpointLine(result.clientConfig->config), endpoint);
        // The server's own cascade is untouched.
        QCOMPARE(result.serverConfig.cascadeEndpoint, QString());
        QCOMPARE(result.serverConfig.cascadePort, QString());
    }

    // --- switches -------------------------------------------------------------

    void switchesReadOnInAnyCase_data()
    {
        QTest::addColumn<QByteArray>("property");
        QTest::addColumn<QString>("storedText");
        QTest::addColumn<bool>("on");
        // Each of the four switches gets the same nine texts, 36 rows in all. addRow puts the
        // property into the tag so that rows of different switches can be told apart.
        for (const char *property : { "serverRandomTrailers", "serverDisableCookies",
                                      "clientRandomTrailers", "clientDisableCookies" }) {
            const auto row = [property](const char *name, const char *text, bool on) {
                QTest::addRow("%s, %s", property, name)
                        << QByteArray(property) << QString(text) << on;
            };
            row("on", "on", true);
            row("On", "On", true);
            row("ON", "ON", true);
            // Case is ignored but blanks are not: " on" and "on " both read as off.
            row("leading blank", " on", false);
            row("trailing blank", "on ", false);
            row("off", "off", false);
            row("empty", "", false);
            row("true", "true", false);
            row("1", "1", false);
        }
    }
    void switchesReadOnInAnyCase()
    {
        QFETCH(QByteArray, property);
        QFETCH(QString, storedText);
        QFETCH(bool, on);

        CwgProtocolConfig config = issued();
        const bool randomTrailers = property.endsWith("RandomTrailers");
        // Picks the one field out of four that the property name points to and takes a reference,
        // so the assignment below changes config before it is loaded.
        QString &target = property.startsWith("server")
                ? (randomTrailers ? config.serverConfig.randomTrailers
                                  : config.serverConfig.disableCookies)
                : (randomTrailers ? config.clientConfig->randomTrailers
                                  : config.clientConfig->disableCookies);
        target = storedText;
        const auto storedNow = [&](const CwgProtocolConfig &result) {
            const CwgServerConfig &s = result.serverConfig;
            const CwgClientConfig &c = *result.clientConfig;
            if (property.startsWith("server"))
                return randomTrailers ? s.randomTrailers : s.disableCookies;
            return randomTrailers ? c.randomTrailers : c.disableCookies;
        };

        CwgConfigModel model;
        model.updateModel(DockerContainer::Cwg2, config);
        QSignalSpy changed(&model, &CwgConfigModel::changed);
        QCOMPARE(model.property(property).toBool(), on);

        // Asking for what it reads already keeps the text as it was.
        model.setProperty(property, on);
        QCOMPARE(changed.size(), 0);
        // A second model takes this save, so the first goes into the next step without having been
        // saved.
        CwgConfigModel copy;
        copy.updateModel(DockerContainer::Cwg2, config);
        copy.setProperty(property, on);
        QCOMPARE(storedNow(copy.getProtocolConfig()), storedText);

        // Off is stored as empty text rather than "off", and on as lower-case "on", whatever
        // spelling or blanks were there before.
        model.setProperty(property, !on);
        QCOMPARE(changed.size(), 1);
        QCOMPARE(model.property(property).toBool(), !on);
        QCOMPARE(storedNow(model.getProtocolConfig()), on ? QString() : QStringLiteral("on"));
    }

    // --- header protection ----------------------------------------------------

    void headerProtectionWithoutLoadedKeyMakesNewKeys()
    {
        // The fixture has no header protection key, so there is nothing to restore and turning the
        // switch on has to generate one.
        CwgConfigModel model;
        model.updateModel(DockerContainer::Cwg2, issued());
        QSignalSpy changed(&model, &CwgConfigModel::changed);
        QVERIFY(!model.serverHeaderProtectionEnabled());

        model.setServerHeaderProtectionEnabled(false);
        QCOMPARE(changed.size(), 0);
        model.setServerHeaderProtectionEnabled(true);
        QCOMPARE(changed.size(), 1);
        QVERIFY(model.serverHeaderProtectionEnabled());
        const QString first = model.getProtocolConfig().serverConfig.headerProtectionKey;
        QCOMPARE(first.size(), 44);
        // With AbortOnBase64DecodingErrors a bad character gives an empty array instead of being
        // skipped, so a size of 32 also proves that the text is valid base64.
        QVERIFY(QByteArray::fromBase64(first.toLatin1(), QByteArray::AbortOnBase64DecodingErrors)
                        .size() == 32);
        QVERIFY2(wgAcceptsPrivateKey(first), "wg pubkey refused the new key");

        // Asking again while it is already on must neither signal nor replace the key.
        model.setServerHeaderProtectionEnabled(true);
        QCOMPARE(changed.size(), 1);
        model.setServerHeaderProtectionEnabled(false);
        QCOMPARE(changed.size(), 2);
        QCOMPARE(model.getProtocolConfig().serverConfig.headerProtectionKey, QString());
        // A generated key is forgotten once the switch goes off, so this gives a new one. Only a
        // key that came with the load is brought back, as the next test shows.
        model.setServerHeaderProtectionEnabled(true);
        QCOMPARE(changed.size(), 3);
        const QString second = model.getProtocolConfig().serverConfig.headerProtectionKey;
        QCOMPARE(second.size(), 44);
        QVERIFY(second != first);
        // The issued profile does not carry the new key: it goes.
        QVERIFY(!model.isServerSettingsEqual());
        QVERIFY(!model.getProtocolConfig().hasClientConfig());
    }

    void headerProtectionRestoresTheLoadedKey()
    {
        const QString loadedKey = "aGVhZGVyLXByb3RlY3Rpb24ta2V5LWZvci10ZXN0cyE=";
        CwgProtocolConfig config = issued();
        config.serverConfig.headerProtectionKey = loadedKey;
        CwgConfigModel model;
        model.updateModel(DockerContainer::Cwg2, config);
        QSignalSpy changed(&model, &CwgConfigModel::changed);
        QVERIFY(model.serverHeaderProtectionEnabled());

        // Each round sends two signals, off and on, so the count is 2 and then 4. The second round
        // shows that the loaded key can be restored more than once.
        for (int round = 1; round <= 2; ++round) {
            model.setServerHeaderProtectionEnabled(false);
            QVERIFY(!model.serverHeaderProtectionEnabled());
            model.setServerHeaderProtectionEnabled(true);
            QCOMPARE(changed.size(), 2 * round);
            // The save is made only after the switch is on again. Saving while it is off would be
            // a server change and would drop the profile that the last check expects.
            QCOMPARE(model.getProtocolConfig().serverConfig.headerProtectionKey, loadedKey);
        }
        QVERIFY(model.isServerSettingsEqual());
        QVERIFY(model.getProtocolConfig().hasClientConfig());
    }

    // --- generation and the save checks ---------------------------------------

    void generation_data()
    {
        // The version is matched as exact text, not as a number, so "2.0" and "3" belong to
        // neither generation and a stray blank is enough to fail.
        QTest::addColumn<QString>("version");
        QTest::addColumn<bool>("cwg2");
        QTest::addColumn<bool>("cwg3");
        QTest::newRow("2") << "2" << true << false;
        // The two flags are not exclusive: 3.1 counts as generation 2 as well.
        QTest::newRow("3.1") << "3.1" << true << true;
        QTest::newRow("2.0") << "2.0" << false << false;
        QTest::newRow("3") << "3" << false << false;
        QTest::newRow("1.5") << "1.5" << false << false;
        QTest::newRow("empty") << "" << false << false;
        QTest::newRow("blank before 2") << " 2" << false << false;
        QTest::newRow("3.1 with a blank after") << "3.1 " << false << false;
    }
    void generation()
    {
        QFETCH(QString, version);
        QFETCH(bool, cwg2);
        QFETCH(bool, cwg3);
        CwgProtocolConfig config = issued();
        // The parameters say generation 2; the stored text alone decides.
        config.serverConfig.protocolVersion = version;
        CwgConfigModel model;
        model.updateModel(DockerContainer::Cwg2, config);
        QCOMPARE(model.property("isCwg2").toBool(), cwg2);
        QCOMPARE(model.property("isCwg3").toBool(), cwg3);
    }

    void packetSizeClash_data()
    {
        // A clash is one of six fixed distances between two of the sizes. Each of the first six
        // rows meets exactly one relation, so losing that one from the model fails that row.
        QTest::addColumn<int>("s1");
        QTest::addColumn<int>("s2");
        QTest::addColumn<int>("s3");
        QTest::addColumn<int>("s4");
        QTest::addColumn<bool>("clash");
        // 10 + 56 = 66, which is s2. The zeros meet no other relation.
        QTest::newRow("s2 = s1 + 56") << 10 << 66 << 0 << 0 << true;
        QTest::newRow("s3 = s1 + 84") << 1 << 200 << 85 << 500 << true;
        QTest::newRow("s4 = s1 + 116") << 4 << 1 << 2 << 120 << true;
        QTest::newRow("s3 = s2 + 28") << 500 << 2 << 30 << 1000 << true;
        QTest::newRow("s4 = s2 + 60") << 500 << 5 << 900 << 65 << true;
        QTest::newRow("s4 = s3 + 32") << 0 << 0 << 32 << 64 << true;
        QTest::newRow("all zero") << 0 << 0 << 0 << 0 << false;
        QTest::newRow("one off") << 10 << 67 << 0 << 0 << false;
        // The offset is added to the earlier size only: 10 + 56 = 66 would match s1, but the rule
        // asks whether s2 equals 66 + 56 = 122.
        QTest::newRow("relation the other way") << 66 << 10 << 0 << 0 << false;
        QTest::newRow("near the int limit") << INT_MAX << INT_MAX << INT_MAX << INT_MAX << false;
        // In 32-bit wraparound INT_MAX + 56 becomes INT_MIN + 55, exactly the s2 given here. The
        // sum must therefore be formed in a wider type or guarded, or this row reports a clash.
        QTest::newRow("overflowing sum is no clash") << INT_MAX << INT_MIN + 55 << 0 << 0 << false;
    }
    void packetSizeClash()
    {
        QFETCH(int, s1);
        QFETCH(int, s2);
        QFETCH(int, s3);
        QFETCH(int, s4);
        QFETCH(bool, clash);
        CwgConfigModel model;
        // The check depends on its arguments alone, so no config is loaded first.
        QCOMPARE(model.isPacketSizeEqual(s1, s2, s3, s4), clash);
    }

    void headersEqual_data()
    {
        QTest::addColumn<QStringList>("headers");
        QTest::addColumn<bool>("equal");
        QTest::newRow("distinct") << QStringList{ "1", "2", "3", "4" } << false;
        QTest::newRow("two the same") << QStringList{ "1", "2", "1", "4" } << true;
        // Two unset headers are not a duplicate. Without the skip, any config that leaves two of
        // them blank would be reported.
        QTest::newRow("empty ones skipped") << QStringList{ "", "2", "", "4" } << false;
        QTest::newRow("all empty") << QStringList{ "", "", "", "" } << false;
    }
    void headersEqual()
    {
        QFETCH(QStringList, headers);
        QFETCH(bool, equal);
        CwgConfigModel model;
        // The four are read by index, so each row has to list exactly four texts, empty ones
        // included.
        QCOMPARE(model.isHeadersEqual(headers[0], headers[1], headers[2], headers[3]), equal);
    }

    // --- without a client part ------------------------------------------------

    void withoutClientPart_data()
    {
        // A load always adds a client part in the cases tested above, so the two ways to be
        // without one are a model not yet loaded and a save that dropped it.
        QTest::addColumn<bool>("loadedAndCleared");
        QTest::newRow("before the first load") << false;
        QTest::newRow("after a save dropped the profile") << true;
    }
    void withoutClientPart()
    {
        QFETCH(bool, loadedAndCleared);
        CwgConfigModel model;
        if (loadedAndCleared) {
            model.updateModel(DockerContainer::Cwg2, issued());
            // A port change is a server change, and it is the save in the next line that removes
            // the client part from the model.
            model.setPort("40000");
            QVERIFY(!model.getProtocolConfig().hasClientConfig());
        }
        QSignalSpy changed(&model, &CwgConfigModel::changed);
        const QMetaObject *meta = model.metaObject();
        // Starting at propertyOffset skips what QObject declares. Walking the meta-object also
        // covers client properties added later, provided that their names start with "client".
        for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
            const QMetaProperty property = meta->property(i);
            if (!QByteArray(property.name()).startsWith("client"))
                continue;
            const QVariant value = property.read(&model);
            if (property.metaType().id() == QMetaType::Bool)
                QVERIFY2(!value.toBool(), property.name());
            else
                QVERIFY2(value.toString().isEmpty(), property.name());
            if (!property.isWritable())
                continue;
            // These values differ from the false or empty text just read, so a setter cannot
            // ignore them as unchanged. It has to notice that there is no client part.
            property.write(&model,
                           property.metaType().id() == QMetaType::Bool
                                   ? QVariant(true)
                                   : QVariant(QStringLiteral("1")));
            QVERIFY2(changed.isEmpty(), property.name());
        }
        // None of the ignored writes may have created a client part, or the next save would hand
        // out a profile that was never issued.
        QVERIFY(!model.getProtocolConfig().hasClientConfig());
    }

    // --- field checks --------------------------------------------------------

    // The values a user could type into the CWG pages: each bad one names its
    // field with the message the page shows, and nothing of it reaches the
    // issued text.
    void fieldErrors_data()
    {
        QTest::addColumn<QStringList>("edits");
        // An empty map means that no field may be reported, since the test compares the full set
        // of names.
        QTest::addColumn<QVariantMap>("errors"); // property -> a word of its message

        const QString portWords = QStringLiteral("between 1 and 65535");
        const QString mtuWords = QStringLiteral("MTU must be between 576 and 65535");
        QTest::newRow("loaded") << QStringList() << QVariantMap();
        // 575 and 65536 lie just outside the range. An empty text and one with a leading blank are
        // refused too, so the field is not trimmed before the check.
        for (const char *mtu : { "0", "50", "575", "65536", "", " 1280" })
            QTest::addRow("mtu '%s'", mtu) << QStringList{ QStringLiteral("clientMtu=") + mtu }
                                           << QVariantMap{ { "clientMtu", mtuWords } };
        QTest::newRow("mtu 576") << QStringList{ "clientMtu=576" } << QVariantMap();
        // One bad port goes into three fields, and each must be named separately; the valid
        // cascade host must not be. The port edit is also a server change that drops the profile
        // on save, which is why these rows take no part in the Endpoint check.
        for (const char *port : { "0", "65536", "99999" })
            QTest::addRow("ports '%s'", port)
                    << QStringList{ QStringLiteral("port=") + port,
                                    "cascadeEndpoint=vpn.example.com",
                                    QStringLiteral("cascadePort=") + port,
                                    QStringLiteral("clientCascadePort=") + port }
                    << QVariantMap{ { "port", portWords },
                                    { "cascadePort", portWords },
                                    { "clientCascadePort", portWords } };
        // The empty word is contained in any text, so these rows check which fields are named and
        // leave the wording of the message open.
        for (const char *endpoint : { "10.0.", "a", "-", "::" })
            QTest::addRow("cascade endpoint '%s'", endpoint)
                    << QStringList{ QStringLiteral("cascadeEndpoint=") + endpoint,
                                    QStringLiteral("clientCascadeEndpoint=") + endpoint }
                    << QVariantMap{ { "cascadeEndpoint", "" }, { "clientCascadeEndpoint", "" } };
        QTest::newRow("cascade entry")
                << QStringList{ "cascadeEndpoint=198.51.100.4", "cascadePort=51000",
                                "clientCascadeEndpoint=entry.example.net",
                                "clientCascadePort=51000" }
                << QVariantMap();
    }

    void fieldErrors()
    {
        QFETCH(QStringList, edits);
        QFETCH(QVariantMap, errors);

        CwgConfigModel model;
        model.updateModel(DockerContainer::Cwg, issued());
        applyEdits(model, edits);

        const QVariantMap found = model.fieldErrors();
        // QVariantMap keeps its keys sorted, so the lists match whatever order the errors were
        // added in. An unexpected extra field fails here as well.
        QCOMPARE(found.keys(), errors.keys());
        for (auto it = errors.cbegin(); it != errors.cend(); ++it)
            QVERIFY2(found.value(it.key()).toString().contains(it.value().toString()),
                     qPrintable(found.value(it.key()).toString()));
        // A refused cascade entry never moves the Endpoint line (a new server
        // port drops the issued text altogether).
        if (found.contains("clientCascadeEndpoint") && !found.contains("port"))
            QCOMPARE(endpointLine(model.getProtocolConfig().clientConfig->config),
                     QStringLiteral("203.0.113.5:55424"));
    }

    void withoutClientPartOnlyTheServerFieldsAreChecked()
    {
        CwgProtocolConfig config = issued();
        config.clientConfig.reset();
        CwgConfigModel model;
        model.updateModel(DockerContainer::Cwg, config);
        model.setPort("0");
        // The bad server port has to be the sole entry. No clientMtu message may appear, although
        // an empty MTU typed into an issued profile does raise one.
        QCOMPARE(model.fieldErrors().keys(), QStringList{ "port" });
    }
};

// Provides main with a QCoreApplication, so no display is needed. The moc include after it is
// required because a class with Q_OBJECT is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestCwgConfigModel)
#include "tst_cwgconfigmodel.moc"
