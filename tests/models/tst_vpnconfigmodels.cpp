/*
 * Drives the WireGuard, OpenVPN and IKEv2 configuration models through load, edit and save, and
 * checks what each save returns. A test loads a configuration with updateModel, edits it through
 * setters or named properties, then reads it back with getProtocolConfig. The central question is
 * whether an issued client profile survives the save: it does while the server settings match
 * those loaded, and a changed WireGuard cascade only rewrites its endpoint. A save that drops the
 * profile drops it from the model too, so getters read afterwards give the values used when there
 * is no client part.
 */
#include "models/ikev2configmodel.h"
#include "models/openvpnconfigmodel.h"
#include "models/wireguardconfigmodel.h"

#include <QAbstractItemModelTester>
#include <QMetaProperty>
#include <QSignalSpy>
#include <QtTest>

using namespace corvane;

// openVpnLoad_data uses this type as a column, and QTest::addColumn and QFETCH need it known to
// the meta-type system. The macro specialises a template in the global namespace, so it has to
// stay outside the anonymous namespace below.
Q_DECLARE_METATYPE(corvane::OpenVpnServerConfig)

namespace {

const QString kWireGuardText = QStringLiteral("[Interface]\n"
                                              "Address = 10.8.1.2/32\n"
                                              "\n"
                                              "[Peer]\n"
                                              "Endpoint = 203.0.113.5:51820\n");

WireGuardProtocolConfig issuedWireGuard(const QString &cascadeEndpoint = QString(),
                                        const QString &cascadePort = QString())
{
    WireGuardProtocolConfig config;
    config.serverConfig.port = "51820";
    config.serverConfig.transportProto = "udp";
    config.serverConfig.subnetAddress = "10.8.1.0";
    config.serverConfig.subnetCidr = "24";
    config.serverConfig.cascadeEndpoint = cascadeEndpoint;
    config.serverConfig.cascadePort = cascadePort;
    WireGuardClientConfig client;
    client.config = kWireGuardText;
    client.hostName = "203.0.113.5";
    client.port = 51820;
    client.cascadeEndpoint = cascadeEndpoint;
    client.cascadePort = cascadePort;
    client.clientId = "client-id";
    // Differs from the 1376 the model supplies by itself, so a test can tell a loaded MTU from the
    // default.
    client.mtu = "1280";
    config.clientConfig = client;
    return config;
}

// The server values equal the defaults the model fills in for the OpenVpn container. That lets a
// row empty the server part, load it and still expect the issued profile to be kept. DNS blocking
// is on here, so a test has to write false to see a change.
OpenVpnProtocolConfig issuedOpenVpn()
{
    OpenVpnProtocolConfig config;
    OpenVpnServerConfig &server = config.serverConfig;
    server.port = "1194";
    server.transportProto = "udp";
    server.subnetAddress = "10.8.0.0";
    server.cipher = "AES-256-GCM";
    server.hash = "SHA512";
    OpenVpnClientConfig client;
    client.config = "client\nremote 203.0.113.5 1194 udp\n";
    client.clientId = "client-id";
    client.blockOutsideDns = true;
    config.clientConfig = client;
    return config;
}

// Returns what follows "Endpoint = " on its line. MultilineOption makes ^ and $ match at each line
// break; without it the pattern would have to span the whole text and would find nothing. With no
// such line the result is an empty string, so a comparison with a real endpoint fails.
QString endpointLine(const QString &config)
{
    const QRegularExpression line(QStringLiteral("^Endpoint = (.*)$"),
                                  QRegularExpression::MultilineOption);
    return line.match(config).captured(1);
}

// Applies edits written as "name=value", in list order, through the meta-object, so one table can
// drive different models. A failing QVERIFY in here returns from this helper only; the calling
// test is marked as failed but runs on.
void applyEdits(QObject &model, const QStringList &edits)
{
    for (const QString &edit : edits) {
        // Cuts at the first '=' only. "cascadeEndpoint=" therefore writes an empty string, and
        // spaces or line breaks after the sign stay part of the value, as in
        // "additionalServerCommands=verb 4".
        const qsizetype cut = edit.indexOf('=');
        const QByteArray name = edit.left(cut).toLatin1();
        const QString value = edit.mid(cut + 1);
        // A misspelt name gives index -1 and an invalid QMetaProperty, which is not writable. The
        // check below then fails with the name, whereas setProperty alone would create a dynamic
        // property on the object.
        const QMetaProperty property =
                model.metaObject()->property(model.metaObject()->indexOfProperty(name));
        QVERIFY2(property.isWritable(), name.constData());
        // Flags are converted by hand: "true" gives true and any other text gives false, so
        // "tlsAuth=false" arrives as a real bool.
        QVariant written = value;
        if (property.metaType().id() == QMetaType::Bool)
            written = value == "true";
        QVERIFY(model.setProperty(name, written));
    }
}

// Sets a property to the value it holds, then to a new one twice: one
// notification in all.
void checkSetter(QObject &model, const QByteArray &property, const QVariant &value)
{
    // The string-based SIGNAL form is needed because the model is known here only as a QObject,
    // which has no changed member to take a pointer to.
    QSignalSpy changed(&model, SIGNAL(changed()));
    QVERIFY(model.setProperty(property, model.property(property)));
    QCOMPARE(changed.size(), 0);
    // The value passed in must differ from the one the model holds, or the count stays at 0 and
    // the next check fails. The data rows are chosen against issuedWireGuard and issuedOpenVpn for
    // that reason.
    QVERIFY(model.setProperty(property, value));
    QCOMPARE(changed.size(), 1);
    QCOMPARE(model.property(property), value);
    QVERIFY(model.setProperty(property, value));
    QCOMPARE(changed.size(), 1);
}

} // namespace

// Qt Test runs each private slot as a test and calls the slot of the same name ending in _data
// first to fill its table. Every test builds its own models, so nothing carries over from one row
// to the next.
class TestVpnConfigModels : public QObject
{
    Q_OBJECT

private slots:
    // --- WireGuard --------------------------------------------------------------

    void wireGuardLoad_data()
    {
        QTest::addColumn<WireGuardProtocolConfig>("given");
        QTest::addColumn<QString>("subnet");
        QTest::addColumn<QString>("mtu");
        QTest::addColumn<QString>("clientPort");
        QTest::newRow("no client part, empty subnet") << WireGuardProtocolConfig{} << "10.8.1.0"
                                                      << "1376"
                                                      << "";
        QTest::newRow("issued") << issuedWireGuard() << "10.8.1.0"
                                << "1280"
                                << "51820";
        // Keeps the client part but takes out its MTU and port. The MTU falls back to 1376 while
        // port 0 reads as an empty string, so a missing port is shown as missing and gets no
        // default. The subnet differs from the default to prove that a loaded one is left alone.
        WireGuardProtocolConfig noMtu = issuedWireGuard();
        noMtu.clientConfig->mtu.clear();
        noMtu.clientConfig->port = 0;
        noMtu.serverConfig.subnetAddress = "10.9.9.0";
        QTest::newRow("client without MTU or port") << noMtu << "10.9.9.0"
                                                    << "1376"
                                                    << "";
    }
    void wireGuardLoad()
    {
        QFETCH(WireGuardProtocolConfig, given);
        QFETCH(QString, subnet);
        QFETCH(QString, mtu);
        QFETCH(QString, clientPort);
        WireGuardConfigModel model;
        QSignalSpy changed(&model, &WireGuardConfigModel::changed);
        model.updateModel(DockerContainer::WireGuard, given);
        // One load gives one notification, however many properties it changes.
        QCOMPARE(changed.size(), 1);
        QCOMPARE(model.subnetAddress(), subnet);
        QCOMPARE(model.clientMtu(), mtu);
        QCOMPARE(model.clientPort(), clientPort);
        // Filling in the default subnet must not count as an edit; otherwise opening and saving a
        // sparse configuration would drop its client profile.
        QVERIFY(model.isServerSettingsEqual());

        // The expected result is the loaded configuration plus the subnet, a client part if there
        // was none, and the MTU. Comparing the complete JSON also catches a load that fills in
        // anything else.
        WireGuardProtocolConfig expected = given;
        expected.serverConfig.subnetAddress = subnet;
        if (!expected.clientConfig)
            expected.clientConfig = WireGuardClientConfig{};
        expected.clientConfig->mtu = mtu;
        QCOMPARE(model.getProtocolConfig().toJson(), expected.toJson());
    }

    // Three outcomes of a save. "keep" leaves the client text as loaded, "repoint" rewrites its
    // Endpoint line because only the cascade changed, and "clear" drops the client part because
    // the port or subnet changed. Client-side edits such as the MTU do not affect the choice.
    void wireGuardKeepRepointOrClear_data()
    {
        QTest::addColumn<WireGuardProtocolConfig>("loaded");
        QTest::addColumn<QStringList>("edits");
        QTest::addColumn<QString>("outcome");
        QTest::addColumn<QString>("endpoint");
        const WireGuardProtocolConfig plain = issuedWireGuard();
        // Starts from a profile that already goes through a cascade. The text is replaced by hand
        // so that it agrees with the cascade fields, which makes the later removal a real change
        // of the Endpoint line.
        const WireGuardProtocolConfig cascaded = [] {
            WireGuardProtocolConfig config = issuedWireGuard("198.51.100.7", "443");
            config.clientConfig->config.replace("203.0.113.5:51820", "198.51.100.7:443");
            return config;
        }();
        const QString home = "203.0.113.5:51820";

        QTest::newRow("nothing edited") << plain << QStringList{} << "keep" << home;
        QTest::newRow("client MTU only")
                << plain << QStringList{ "clientMtu=1300" } << "keep" << home;
        QTest::newRow("cascade port only")
                << plain << QStringList{ "cascadePort=8443" } << "repoint"
                << "203.0.113.5:8443";
        QTest::newRow("cascade endpoint and port, client MTU")
                << plain
                << QStringList{ "cascadeEndpoint=198.51.100.9", "cascadePort=8443",
                                "clientMtu=1300" }
                << "repoint"
                << "198.51.100.9:8443";
        // The decision compares values at save time, not whether something was touched, so going
        // to x.example and back to empty leaves the profile as it was.
        QTest::newRow("cascade changed and back")
                << plain << QStringList{ "cascadeEndpoint=x.example", "cascadeEndpoint=" } << "keep"
                << home;
        QTest::newRow("cascade removed again")
                << cascaded << QStringList{ "cascadeEndpoint=", "cascadePort=" } << "repoint"
                << home;
        QTest::newRow("port only") << plain << QStringList{ "port=40000" } << "clear"
                                   << "";
        // Clearing wins over repointing: a changed server port drops the profile even though the
        // cascade changed as well.
        QTest::newRow("port and cascade")
                << plain << QStringList{ "port=40000", "cascadePort=8443" } << "clear"
                << "";
        QTest::newRow("subnet and client MTU")
                << plain << QStringList{ "subnetAddress=10.9.0.0", "clientMtu=1300" } << "clear"
                << "";
    }
    void wireGuardKeepRepointOrClear()
    {
        QFETCH(WireGuardProtocolConfig, loaded);
        QFETCH(QStringList, edits);
        QFETCH(QString, outcome);
        QFETCH(QString, endpoint);
        WireGuardConfigModel model;
        model.updateModel(DockerContainer::WireGuard, loaded);
        applyEdits(model, edits);
        // Read before the save, because a save may drop the client part and the getter would then
        // give the default MTU instead of the edited one.
        const QString editedMtu = model.clientMtu();
        // A changed cascade does not count as a difference in server settings, so this is true for
        // both "keep" and "repoint".
        QCOMPARE(model.isServerSettingsEqual(), outcome != "clear");

        const WireGuardProtocolConfig result = model.getProtocolConfig();
        if (outcome == "clear") {
            QVERIFY(!result.hasClientConfig());
        } else {
            QVERIFY(result.hasClientConfig());
            QCOMPARE(endpointLine(result.clientConfig->config), endpoint);
            // The edits set only the server-side cascade properties, so equality here shows that
            // the save copies them into the client part.
            QCOMPARE(result.clientConfig->cascadeEndpoint, result.serverConfig.cascadeEndpoint);
            QCOMPARE(result.clientConfig->cascadePort, result.serverConfig.cascadePort);
            QCOMPARE(result.clientConfig->mtu, editedMtu);
            QCOMPARE(result.clientConfig->clientId, "client-id");
            if (outcome == "keep")
                QCOMPARE(result.clientConfig->config, loaded.clientConfig->config);
        }
        // Saving again without an edit must give the same result: a rewritten endpoint is not
        // rewritten differently, and a dropped client part does not return.
        QCOMPARE(model.getProtocolConfig().toJson(), result.toJson());
    }

    // The key column names the JSON field in which the written value must appear. cascade_endpoint
    // and cascade_port exist in both the server and the client part, so clientSide tells which of
    // the two to read.
    void wireGuardSetters_data()
    {
        QTest::addColumn<QByteArray>("property");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("clientSide");
        QTest::newRow("subnetAddress") << QByteArray("subnetAddress") << "10.9.0.0"
                                       << "subnet_address" << false;
        QTest::newRow("port") << QByteArray("port") << "40000"
                              << "port" << false;
        QTest::newRow("cascadeEndpoint") << QByteArray("cascadeEndpoint") << "198.51.100.9"
                                         << "cascade_endpoint" << false;
        QTest::newRow("cascadePort") << QByteArray("cascadePort") << "8443"
                                     << "cascade_port" << false;
        QTest::newRow("clientMtu") << QByteArray("clientMtu") << "1300"
                                   << "mtu" << true;
        // The space has to survive: the setter stores the text as typed and leaves judging it to
        // the field checks.
        QTest::newRow("clientMtu, untrimmed") << QByteArray("clientMtu") << " 1300"
                                              << "mtu" << true;
        QTest::newRow("clientCascadeEndpoint")
                << QByteArray("clientCascadeEndpoint") << "198.51.100.9"
                << "cascade_endpoint" << true;
        QTest::newRow("clientCascadePort") << QByteArray("clientCascadePort") << "8443"
                                           << "cascade_port" << true;
    }
    void wireGuardSetters()
    {
        QFETCH(QByteArray, property);
        QFETCH(QString, value);
        QFETCH(QString, key);
        QFETCH(bool, clientSide);
        WireGuardConfigModel model;
        model.updateModel(DockerContainer::WireGuard, issuedWireGuard());
        checkSetter(model, property, value);
        const WireGuardProtocolConfig result = model.getProtocolConfig();
        // Only the selected branch is evaluated. That matters for the port and subnet rows, where
        // the save has dropped the client part and there is nothing to dereference.
        const QJsonObject json =
                clientSide ? result.clientConfig->toJson() : result.serverConfig.toJson();
        QCOMPARE(json.value(key).toString(), value);
    }

    void wireGuardClientCascadeSettersRewriteTheEndpoint()
    {
        WireGuardConfigModel model;
        model.updateModel(DockerContainer::WireGuard, issuedWireGuard());
        model.setClientCascadePort("8443");
        QCOMPARE(endpointLine(model.getProtocolConfig().clientConfig->config), "203.0.113.5:8443");
        model.setClientCascadeEndpoint("198.51.100.9");
        QCOMPARE(endpointLine(model.getProtocolConfig().clientConfig->config), "198.51.100.9:8443");
    }

    // The values a user could type into the WireGuard and OpenVPN pages:
    // each bad one names its field with the message the page shows.
    void fieldErrors_data()
    {
        // The editor column selects the model: "wg" for WireGuard, anything else for OpenVPN. An
        // empty errors map means that no field may be reported.
        QTest::addColumn<QString>("editor");
        QTest::addColumn<QStringList>("edits");
        QTest::addColumn<QVariantMap>("errors"); // property -> a word of its message

        const QVariantMap none;
        const QString portWords = QStringLiteral("between 1 and 65535");
        const QString mtuWords = QStringLiteral("MTU must be between 576 and 65535");
        QTest::newRow("wg loaded") << "wg" << QStringList() << none;
        // The values sit right at the limits: 575 and 65536 fail here, while 576 and 65535 pass in
        // the loop below. An MTU followed by a line break fails too, so a check that tolerates a
        // trailing newline would be caught.
        for (const char *mtu : { "0", "50", "575", "65536", "", "1280\n", "abc" })
            QTest::addRow("wg mtu '%s'", mtu)
                    << "wg" << QStringList{ QStringLiteral("clientMtu=") + mtu }
                    << QVariantMap{ { "clientMtu", mtuWords } };
        for (const char *mtu : { "576", "1420", "65535" })
            QTest::addRow("wg mtu %s", mtu)
                    << "wg" << QStringList{ QStringLiteral("clientMtu=") + mtu } << none;
        for (const char *port : { "0", "65536", "99999", "", "-1", "443\n" })
            QTest::addRow("wg port '%s'", port)
                    << "wg" << QStringList{ QStringLiteral("port=") + port }
                    << QVariantMap{ { "port", portWords } };
        // The empty string is absent from this list, unlike in the server port rows above, because
        // an empty cascade port is not an error. Both sides are set, so the client and server
        // fields must each report the port. The endpoint is a valid address, which keeps it out of
        // the expected errors.
        for (const char *port : { "0", "65536", "99999", "-1" })
            QTest::addRow("wg cascade port '%s'", port)
                    << "wg"
                    << QStringList{ "clientCascadeEndpoint=203.0.113.9",
                                    QStringLiteral("clientCascadePort=") + port,
                                    "cascadeEndpoint=203.0.113.9",
                                    QStringLiteral("cascadePort=") + port }
                    << QVariantMap{ { "clientCascadePort", portWords },
                                    { "cascadePort", portWords } };
        // Pairs an endpoint with a fragment of its message, so the rows check the reason given as
        // well as the refusal. "10.0." must be treated as an unfinished IPv4 address, and "a" as a
        // name lacking its domain.
        const QList<std::pair<const char *, const char *>> badEndpoints = {
            { "10.0.", "IPv4" },         { "a", "full host name" },
            { "-", "1 to 63" },          { "::", "loopback" },
            { "127.0.0.1", "loopback" }, { " vpn.example.com", "spaces" },
            { "fe80::1", "loopback" },
        };
        for (const auto &[endpoint, words] : badEndpoints)
            QTest::addRow("wg cascade endpoint '%s'", endpoint)
                    << "wg"
                    << QStringList{ QStringLiteral("clientCascadeEndpoint=") + endpoint,
                                    QStringLiteral("cascadeEndpoint=") + endpoint }
                    << QVariantMap{ { "clientCascadeEndpoint", words },
                                    { "cascadeEndpoint", words } };
        for (const char *endpoint : { "", "vpn.example.com", "198.51.100.1", "2001:db8::1",
                                      "[2001:db8::1]", "192.168.1.1" })
            QTest::addRow("wg cascade endpoint '%s'", endpoint)
                    << "wg"
                    << QStringList{ QStringLiteral("clientCascadeEndpoint=") + endpoint,
                                    QStringLiteral("cascadeEndpoint=") + endpoint }
                    << none;

        QTest::newRow("openvpn loaded") << "openvpn" << QStringList() << none;
        for (const char *port : { "0", "65536", "99999", "", "1194\n" })
            QTest::addRow("openvpn port '%s'", port)
                    << "openvpn" << QStringList{ QStringLiteral("port=") + port }
                    << QVariantMap{ { "port", portWords } };
        QTest::newRow("openvpn port 443") << "openvpn" << QStringList{ "port=443" } << none;
    }

    void fieldErrors()
    {
        QFETCH(QString, editor);
        QFETCH(QStringList, edits);
        QFETCH(QVariantMap, errors);

        WireGuardConfigModel wireGuard;
        wireGuard.updateModel(DockerContainer::WireGuard, issuedWireGuard());
        OpenVpnConfigModel openVpn;
        openVpn.updateModel(DockerContainer::OpenVpn, issuedOpenVpn());
        // The cast gives both branches the common type QObject, so the reference binds to the
        // chosen model itself. Both models are loaded for each row, though only one is edited.
        QObject &model = editor == "wg" ? static_cast<QObject &>(wireGuard) : openVpn;
        applyEdits(model, edits);

        // Read by property name, because QObject has no fieldErrors member to call.
        const QVariantMap found = model.property("fieldErrors").toMap();
        // QVariantMap returns its keys sorted, so the lists compare regardless of insertion order.
        // Equal keys also rule out an error on a field the row does not expect; the loop then
        // checks the wording.
        QCOMPARE(found.keys(), errors.keys());
        for (auto it = errors.cbegin(); it != errors.cend(); ++it)
            QVERIFY2(found.value(it.key()).toString().contains(it.value().toString()),
                     qPrintable(found.value(it.key()).toString()));
    }

    // A cascade entry that fails its check is kept as typed for the page but
    // never reaches the configuration text; a good one arrives in its ASCII
    // form, which the page showed first.
    void wireGuardCascadeReachesTheTextOnlyWhenAcceptable()
    {
        WireGuardConfigModel model;
        model.updateModel(DockerContainer::WireGuard, issuedWireGuard());
        model.setClientCascadeEndpoint("10.0.");
        model.setClientCascadePort("70000");
        QCOMPARE(model.clientCascadeEndpoint(), QStringLiteral("10.0."));
        QCOMPARE(endpointLine(model.getProtocolConfig().clientConfig->config),
                 QStringLiteral("203.0.113.5:51820"));

        const QString idn = QString::fromUtf8("b\u00fccher.example");
        model.setClientCascadeEndpoint(idn);
        model.setClientCascadePort("8443");
        // Only the field whose ASCII form differs from the typed text is listed; the port and the
        // empty server-side endpoint do not appear.
        QCOMPARE(model.asciiForms(),
                 (QVariantMap{ { "clientCascadeEndpoint", "xn--bcher-kva.example" } }));
        QVERIFY(model.fieldErrors().isEmpty());
        const WireGuardProtocolConfig saved = model.getProtocolConfig();
        QCOMPARE(saved.clientConfig->cascadeEndpoint, QStringLiteral("xn--bcher-kva.example"));
        QCOMPARE(endpointLine(saved.clientConfig->config),
                 QStringLiteral("xn--bcher-kva.example:8443"));

        // The server-side endpoint is normalised on save as well: the brackets around an IPv6
        // address are removed before it is stored.
        model.setCascadeEndpoint("[2001:db8::7]");
        QCOMPARE(model.getProtocolConfig().serverConfig.cascadeEndpoint,
                 QStringLiteral("2001:db8::7"));
    }

    void wireGuardWithoutClientPart_data()
    {
        QTest::addColumn<bool>("loadedAndCleared");
        QTest::newRow("before the first load") << false;
        QTest::newRow("after a save dropped the profile") << true;
    }
    // Covers the two ways a model can be without a client part, which must look the same to the
    // getters and setters. They differ only at the final save.
    void wireGuardWithoutClientPart()
    {
        QFETCH(bool, loadedAndCleared);
        WireGuardConfigModel model;
        // The changed port makes this save drop the client part from the model itself, not just
        // from the returned copy. The spy is created afterwards, so these steps do not enter its
        // count.
        if (loadedAndCleared) {
            model.updateModel(DockerContainer::WireGuard, issuedWireGuard());
            model.setPort("40000");
            QVERIFY(!model.getProtocolConfig().hasClientConfig());
        }
        QSignalSpy changed(&model, &WireGuardConfigModel::changed);
        // Without a client part the MTU still reads as the default, while the other client
        // properties read as empty.
        QCOMPARE(model.clientMtu(), "1376");
        for (const char *property :
             { "clientHostName", "clientPort", "clientCascadeEndpoint", "clientCascadePort" })
            QVERIFY2(model.property(property).toString().isEmpty(), property);
        // The cascade setters do nothing when there is no client part to hold the value: no
        // notification, and no part created by the way.
        model.setClientCascadeEndpoint("198.51.100.9");
        model.setClientCascadePort("8443");
        QCOMPARE(changed.size(), 0);
        QVERIFY(!model.getProtocolConfig().hasClientConfig());

        // The MTU makes the part, even with the value it read before.
        model.setClientMtu("1300");
        model.setClientMtu("1376");
        // The value goes from 1376 to 1300 and back to 1376, which makes two changes although it
        // ends where it began.
        QCOMPARE(changed.size(), 2);
        QCOMPARE(model.clientMtu(), "1376");
        QCOMPARE(model.clientPort(), "");
        // A save keeps it only while the server settings are those loaded.
        const WireGuardProtocolConfig result = model.getProtocolConfig();
        // Before the first load the current and the loaded server settings are the same, so the
        // new part is kept. In the other row the port is 40000 against the loaded 51820, so the
        // save drops the part again.
        QCOMPARE(result.hasClientConfig(), !loadedAndCleared);
        if (result.hasClientConfig())
            QCOMPARE(result.clientConfig->mtu, "1376");
    }

    // Even an empty MTU creates the client part. After that the getter returns the stored empty
    // text, since the default 1376 stands in only while there is no part at all.
    void wireGuardEmptyMtuMakesAnEmptyPart()
    {
        WireGuardConfigModel model;
        QSignalSpy changed(&model, &WireGuardConfigModel::changed);
        model.setClientMtu("");
        // Read "1376" before, "" now: that is a change.
        QCOMPARE(changed.size(), 1);
        QCOMPARE(model.clientMtu(), "");
        QVERIFY(model.getProtocolConfig().hasClientConfig());
    }

    // --- OpenVPN --------------------------------------------------------------

    void openVpnLoad_data()
    {
        // The server column is the server part expected after loading, with the defaults filled
        // in. The editable column covers the port, the transport and the remove button together,
        // as they depend alike on the container.
        QTest::addColumn<DockerContainer>("container");
        QTest::addColumn<OpenVpnProtocolConfig>("given");
        QTest::addColumn<OpenVpnServerConfig>("server");
        QTest::addColumn<bool>("blockDns");
        QTest::addColumn<bool>("editable");

        OpenVpnServerConfig defaults;
        defaults.subnetAddress = "10.8.0.0";
        defaults.port = "1194";
        defaults.transportProto = "udp";
        defaults.cipher = "AES-256-GCM";
        defaults.hash = "SHA512";
        // In a container other than OpenVpn the default transport is tcp instead of udp; the other
        // defaults stay the same.
        OpenVpnServerConfig overTcp = defaults;
        overTcp.transportProto = "tcp";

        QTest::newRow("OpenVpn container, nothing set")
                << DockerContainer::OpenVpn << OpenVpnProtocolConfig{} << defaults << false << true;
        QTest::newRow("another container, nothing set")
                << DockerContainer::Cloak << OpenVpnProtocolConfig{} << overTcp << false << false;

        // Without a client part, the initial DNS blocking depends on the extra client commands:
        // "route-nopull" turns it on, whereas the rows with nothing set give false.
        OpenVpnProtocolConfig withCommands;
        withCommands.serverConfig.additionalClientConfig = "route-nopull";
        OpenVpnServerConfig commandsServer = defaults;
        commandsServer.additionalClientConfig = "route-nopull";
        QTest::newRow("no client part, client commands")
                << DockerContainer::OpenVpn << withCommands << commandsServer << true << true;

        // Each value differs from its default, so a load that overwrote a given setting would show
        // up. DNS blocking is off in the profile and must stay off.
        OpenVpnProtocolConfig own = issuedOpenVpn();
        own.serverConfig.subnetAddress = "10.20.0.0";
        own.serverConfig.transportProto = "tcp";
        own.serverConfig.port = "443";
        own.serverConfig.cipher = "AES-128-GCM";
        own.serverConfig.hash = "SHA256";
        own.serverConfig.ncpDisable = true;
        own.serverConfig.tlsAuth = false;
        own.clientConfig->blockOutsideDns = false;
        QTest::newRow("everything set, DNS not blocked")
                << DockerContainer::OpenVpn << own << own.serverConfig << false << true;

        // The defaults go in before the loaded copy is taken: the issued
        // profile survives an unedited save.
        OpenVpnProtocolConfig sparse = issuedOpenVpn();
        // Empties only the server part, while the client part keeps its profile. The load then has
        // to supply the same values that issuedOpenVpn would have carried.
        sparse.serverConfig = OpenVpnServerConfig{};
        sparse.clientConfig->blockOutsideDns = false;
        QTest::newRow("issued, server texts empty")
                << DockerContainer::OpenVpn << sparse << defaults << false << true;

        OpenVpnProtocolConfig blocked = issuedOpenVpn();
        QTest::newRow("issued with DNS blocked")
                << DockerContainer::OpenVpn << blocked << blocked.serverConfig << true << true;
    }
    void openVpnLoad()
    {
        QFETCH(DockerContainer, container);
        QFETCH(OpenVpnProtocolConfig, given);
        QFETCH(OpenVpnServerConfig, server);
        QFETCH(bool, blockDns);
        QFETCH(bool, editable);
        OpenVpnConfigModel model;
        QSignalSpy changed(&model, &OpenVpnConfigModel::changed);
        model.updateModel(container, given);
        QCOMPARE(changed.size(), 1);
        QCOMPARE(model.blockDns(), blockDns);
        QCOMPARE(model.isPortEditable(), editable);
        QCOMPARE(model.isTransportProtoEditable(), editable);
        QCOMPARE(model.hasRemoveButton(), editable);
        QCOMPARE(model.transportProto(), server.transportProto);

        // An unedited save returns what was loaded plus only the defaults.
        const OpenVpnProtocolConfig result = model.getProtocolConfig();
        QCOMPARE(result.serverConfig.toJson(), server.toJson());
        QVERIFY(result.hasClientConfig());
        // If nothing was loaded for the client, the load creates an empty part in which only the
        // DNS flag is set. A loaded part must come back unchanged, since each blockDns value in
        // the table equals the flag it was loaded with.
        OpenVpnClientConfig client = given.clientConfig.value_or(OpenVpnClientConfig{});
        client.blockOutsideDns = blockDns;
        QCOMPARE(result.clientConfig->toJson(), client.toJson());
    }

    // Each server setting that the client profile depends on clears it when changed. Additional
    // client commands are stored with the server settings but leave the profile alone, and DNS
    // blocking belongs to the client part.
    void openVpnKeepOrClear_data()
    {
        QTest::addColumn<QStringList>("edits");
        QTest::addColumn<bool>("kept");
        QTest::newRow("nothing") << QStringList{} << true;
        QTest::newRow("additional client commands")
                << QStringList{ "additionalClientCommands=route-nopull" } << true;
        QTest::newRow("block DNS") << QStringList{ "blockDns=false" } << true;
        QTest::newRow("cipher") << QStringList{ "cipher=AES-128-GCM" } << false;
        QTest::newRow("hash") << QStringList{ "hash=SHA256" } << false;
        QTest::newRow("port") << QStringList{ "port=443" } << false;
        QTest::newRow("transport") << QStringList{ "transportProto=tcp" } << false;
        QTest::newRow("subnet") << QStringList{ "subnetAddress=10.20.0.0" } << false;
        QTest::newRow("encryption negotiation")
                << QStringList{ "autoNegotiateEncryprion=false" } << false;
        QTest::newRow("tls-auth") << QStringList{ "tlsAuth=false" } << false;
        QTest::newRow("additional server commands")
                << QStringList{ "additionalServerCommands=verb 4" } << false;
        // As with the WireGuard cascade, the values are compared at save time, so a cipher set
        // back to AES-256-GCM keeps the profile.
        QTest::newRow("cipher changed and back")
                << QStringList{ "cipher=AES-128-GCM", "cipher=AES-256-GCM" } << true;
    }
    void openVpnKeepOrClear()
    {
        QFETCH(QStringList, edits);
        QFETCH(bool, kept);
        OpenVpnConfigModel model;
        model.updateModel(DockerContainer::OpenVpn, issuedOpenVpn());
        applyEdits(model, edits);
        const OpenVpnProtocolConfig result = model.getProtocolConfig();
        QCOMPARE(result.hasClientConfig(), kept);
        if (kept) {
            QCOMPARE(result.clientConfig->config, issuedOpenVpn().clientConfig->config);
            // The profile text stays as issued while the flag follows the edit: the "block DNS"
            // row must save false although the issued profile had true.
            QCOMPARE(result.clientConfig->blockOutsideDns, model.blockDns());
        }
    }

    void openVpnSetters_data()
    {
        QTest::addColumn<QByteArray>("property");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("stored");
        // Adds a row for a text property whose stored value equals the written one; the property
        // name doubles as the row name. Flags are added separately, because their stored value can
        // differ from what was written.
        const auto text = [](const char *property, const char *value, const char *key) {
            QTest::newRow(property) << QByteArray(property) << QVariant(QString(value))
                                    << QString(key) << QVariant(QString(value));
        };
        text("subnetAddress", "10.20.0.0", "subnet_address");
        text("transportProto", "tcp", "transport_proto");
        text("port", "443", "port");
        text("hash", "SHA256", "hash");
        text("cipher", "AES-128-GCM", "cipher");
        text("additionalClientCommands", "route-nopull", "additional_client_config");
        text("additionalServerCommands", "verb 4", "additional_server_config");
        // The surrounding spaces must still be there after the save, so neither the setter nor the
        // save trims the text.
        QTest::newRow("untrimmed cipher")
                << QByteArray("cipher") << QVariant(QString(" AES-128-GCM ")) << "cipher"
                << QVariant(QString(" AES-128-GCM "));
        // The stored flag is the negation of the property.
        QTest::newRow("autoNegotiateEncryprion off")
                << QByteArray("autoNegotiateEncryprion") << QVariant(false) << "ncp_disable"
                << QVariant(true);
        QTest::newRow("tlsAuth off")
                << QByteArray("tlsAuth") << QVariant(false) << "tls_auth" << QVariant(false);
        QTest::newRow("blockDns off") << QByteArray("blockDns") << QVariant(false)
                                      << "block_outside_dns" << QVariant(false);
    }
    void openVpnSetters()
    {
        QFETCH(QByteArray, property);
        QFETCH(QVariant, value);
        QFETCH(QString, key);
        QFETCH(QVariant, stored);
        OpenVpnConfigModel model;
        model.updateModel(DockerContainer::OpenVpn, issuedOpenVpn());
        checkSetter(model, property, value);
        OpenVpnProtocolConfig result = model.getProtocolConfig();
        // Read the stored flags from the structure: the stored JSON leaves
        // out a flag at its default.
        QVariant actual;
        // The client part may be dereferenced only in the DNS row: turning blocking off leaves the
        // server settings equal, so the part survives. After a changed cipher or port it would be
        // gone.
        if (key == "ncp_disable")
            actual = result.serverConfig.ncpDisable;
        else if (key == "tls_auth")
            actual = result.serverConfig.tlsAuth;
        else if (key == "block_outside_dns")
            actual = result.clientConfig->blockOutsideDns;
        else
            actual = result.serverConfig.toJson().value(key).toString();
        QCOMPARE(actual, stored);
    }

    // Checks both directions, because a setter that lost the negation would still look right to a
    // test that read back the property alone.
    void openVpnAutoNegotiationStoresTheNegation()
    {
        OpenVpnConfigModel model;
        model.updateModel(DockerContainer::OpenVpn, issuedOpenVpn());
        QVERIFY(model.autoNegotiateEncryprion());
        model.setAutoNegotiateEncryprion(false);
        QCOMPARE(model.getProtocolConfig().serverConfig.ncpDisable, true);

        // Loading a second configuration into the same model replaces the state left by the first,
        // so the flag now starts from the disabled side.
        OpenVpnProtocolConfig disabled = issuedOpenVpn();
        disabled.serverConfig.ncpDisable = true;
        model.updateModel(DockerContainer::OpenVpn, disabled);
        QVERIFY(!model.autoNegotiateEncryprion());
        model.setAutoNegotiateEncryprion(true);
        QCOMPARE(model.getProtocolConfig().serverConfig.ncpDisable, false);
    }

    void openVpnBeforeTheFirstLoad()
    {
        OpenVpnConfigModel model;
        QSignalSpy changed(&model, &OpenVpnConfigModel::changed);
        // These are the values shown before any load. DNS blocking reads true here, while loading
        // an empty configuration sets it to false. The port is not editable until a load has named
        // the OpenVpn container.
        QVERIFY(model.tlsAuth());
        QVERIFY(model.autoNegotiateEncryprion());
        QVERIFY(model.blockDns());
        QVERIFY(!model.isPortEditable());
        QVERIFY(!model.getProtocolConfig().hasClientConfig());

        // Writing false makes the part with false: it read true, so it notifies.
        model.setBlockDns(false);
        QCOMPARE(changed.size(), 1);
        QVERIFY(!model.blockDns());
        QVERIFY(model.getProtocolConfig().hasClientConfig());
        // The part now exists and holds false, so the same write again changes nothing and stays
        // silent.
        model.setBlockDns(false);
        QCOMPARE(changed.size(), 1);
    }

    void openVpnBlockDnsAfterTheProfileWasDropped()
    {
        OpenVpnConfigModel model;
        model.updateModel(DockerContainer::OpenVpn, issuedOpenVpn());
        model.setCipher("AES-128-GCM");
        // This call is a step of the test as well as a check: the save is what removes the client
        // part from the model.
        QVERIFY(!model.getProtocolConfig().hasClientConfig());
        // With the part gone, the getter falls back to true, so the write of false below counts as
        // a change.
        QVERIFY(model.blockDns());
        QSignalSpy changed(&model, &OpenVpnConfigModel::changed);
        model.setBlockDns(false);
        QCOMPARE(changed.size(), 1);
        QVERIFY(!model.blockDns());
        // The server settings still differ from those loaded: the save drops
        // the new part too, and no stale profile comes back.
        QVERIFY(!model.getProtocolConfig().hasClientConfig());
        // The save above has discarded the false just written along with the new part, so the
        // property reads true again.
        QVERIFY(model.blockDns());
    }

    // --- IKEv2 ----------------------------------------------------------------

    void ikev2OneRowUnderTheTester()
    {
        Ikev2ConfigModel model;
        // The tester checks the model's consistency when it is constructed and again on the
        // signals it emits, so the reset below is covered too. QtTest mode reports a breach as a
        // failure of this test.
        QAbstractItemModelTester tester(&model,
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(model.rowCount(), 1);
        // 257 and 258 follow directly after Qt::UserRole, which is 256.
        QCOMPARE(model.roleNames(), (QHash<int, QByteArray>{ { 257, "port" }, { 258, "cipher" } }));

        QSignalSpy aboutToReset(&model, &QAbstractItemModel::modelAboutToBeReset);
        QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
        // Nearly every field gets a value so that the JSON comparison after the load would show a
        // lost one.
        Ikev2ProtocolConfig config;
        config.serverConfig.hostName = "203.0.113.5";
        config.serverConfig.isThirdPartyConfig = true;
        Ikev2ClientConfig client;
        client.hostName = "203.0.113.5";
        client.userName = "user";
        client.password = "pass";
        client.cert = "Y2VydA==";
        client.config = "{}";
        client.clientId = "client-id";
        config.clientConfig = client;
        model.updateModel(DockerContainer::Ipsec, config);
        // A load must reset the model exactly once, with the two signals in a pair, because views
        // drop their indexes and read everything again on a reset.
        QCOMPARE(aboutToReset.size(), 1);
        QCOMPARE(reset.size(), 1);
        QCOMPARE(model.rowCount(), 1);
        QCOMPARE(model.getProtocolConfig().toJson(), config.toJson());

        // A configuration without a client part stays without one.
        model.updateModel(DockerContainer::Ipsec, Ikev2ProtocolConfig{});
        QVERIFY(!model.getProtocolConfig().hasClientConfig());
        QCOMPARE(model.rowCount(), 1);
    }

    // Only row 0 with one of the two named roles is valid. The other rows step just outside: the
    // role after the last one, the rows on either side, and a standard display role.
    void ikev2Data_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("role");
        QTest::addColumn<bool>("valid");
        QTest::newRow("row 0, port") << 0 << 257 << true;
        QTest::newRow("row 0, cipher") << 0 << 258 << true;
        QTest::newRow("row 0, display") << 0 << int(Qt::DisplayRole) << false;
        QTest::newRow("row 0, role 259") << 0 << 259 << false;
        QTest::newRow("row 1, port") << 1 << 257 << false;
        QTest::newRow("row -1, port") << -1 << 257 << false;
    }
    void ikev2Data()
    {
        QFETCH(int, row);
        QFETCH(int, role);
        QFETCH(bool, valid);
        Ikev2ConfigModel model;
        QAbstractItemModelTester tester(&model,
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        Ikev2ProtocolConfig config;
        config.serverConfig.hostName = "203.0.113.5";
        model.updateModel(DockerContainer::Ipsec, config);
        const QModelIndex index = model.index(row, 0);
        // A valid cell gives a valid QVariant that holds an empty string, while an unknown row or
        // role gives an invalid QVariant. isValid tells the two apart, which the text alone could
        // not.
        const QVariant value = model.data(index, role);
        QCOMPARE(value.isValid(), valid);
        if (valid)
            QCOMPARE(value.toString(), QString());

        // A write is announced for that cell and role, and nothing is kept.
        QSignalSpy dataChanged(&model, &QAbstractItemModel::dataChanged);
        QCOMPARE(model.setData(index, QStringLiteral("500"), role), valid);
        // A refused write must stay silent, since a view would otherwise refresh for nothing.
        QCOMPARE(dataChanged.size(), valid ? 1 : 0);
        if (valid) {
            // The arguments of dataChanged are the top left cell, the bottom right cell and the
            // list of roles. Both corners are the same index because a single cell is announced.
            QCOMPARE(dataChanged.at(0).at(0).toModelIndex(), index);
            QCOMPARE(dataChanged.at(0).at(1).toModelIndex(), index);
            QCOMPARE(dataChanged.at(0).at(2).value<QList<int>>(), QList<int>{ role });
            // setData returned true, yet reading back gives the empty string and not "500": the
            // write is accepted but has no effect on the data.
            QCOMPARE(model.data(index, role).toString(), QString());
        }
        QCOMPARE(model.getProtocolConfig().toJson(), config.toJson());
    }
};

// Runs the tests with a QCoreApplication, so no display is needed. The class with Q_OBJECT is
// defined in this .cpp, so the moc output has to be included after it; without that the build
// lacks its meta-object code.
QTEST_GUILESS_MAIN(TestVpnConfigModels)
#include "tst_vpnconfigmodels.moc"
