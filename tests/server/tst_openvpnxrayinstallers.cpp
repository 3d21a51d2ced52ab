// The OpenVPN and Xray installer strategies read back from fake containers
// of the loopback SSH server: OpenVPN's server.conf as a table of directive
// files and as written by the real configure script, and the Xray server
// file as our own model writes it, with the documents the model refuses.
#include "configs/openvpnprotocolconfig.h"
#include "configs/xrayprotocolconfig.h"
#include "consolecapture.h"
#include "core/protocolconstants.h"
#include "installerreadbackfixture.h"
#include "server/openvpninstaller.h"
#include "server/xrayinstaller.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>
#include <QTest>

using corvane::ContainerConfig;
using corvane::DockerContainer;
using corvane::ErrorCode;
using corvane::OpenVpnServerConfig;
using corvane::TransportProto;
using corvane::XrayServerConfig;
namespace openvpn = corvane::protocols::openvpn;
namespace xray = corvane::protocols::xray;

// Lets QTest::addColumn and QFETCH carry the enum as a column value in the Xray tables. It has to
// stand at global scope and before the data functions that use the type.
Q_DECLARE_METATYPE(DockerContainer)

class TestOpenVpnXrayInstallers : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls the private slots itself: initTestCase once first, cleanupTestCase once last,
    // and each test slot once per row of the _data slot that shares its name.
    void initTestCase();
    void cleanupTestCase();

    void openVpnReadBack_data();
    void openVpnReadBack();
    void openVpnRoundTrip_data();
    void openVpnRoundTrip();
    void openVpnOtherAlternative();

    void xrayRoundTrip_data();
    void xrayRoundTrip();
    void xrayRefusals_data();
    void xrayRefusals();

    void failedReadIsReturned();

private:
    void requireServer();

    // One fixture serves the whole run, so every test that reads a server file first puts or
    // removes that file itself instead of relying on what an earlier row left.
    readback::Fixture m_fixture;
    // Empty means that no start has failed so far, whether or not one was tried; otherwise it
    // holds the reason the fixture gave for not starting.
    QString m_why;
};

void TestOpenVpnXrayInstallers::initTestCase()
{
    // Points QStandardPaths at separate test locations, so the run does not touch the user's real
    // settings. It must happen before any code asks for such a path.
    QStandardPaths::setTestModeEnabled(true);
}

void TestOpenVpnXrayInstallers::cleanupTestCase()
{
    m_fixture.stop();
}

// Starts the server on first need. While m_why is empty, start() is called again by every test, so
// it has to tolerate repeated calls; once it has given a reason, that reason is kept and reported
// again without another attempt.
void TestOpenVpnXrayInstallers::requireServer()
{
    if (m_why.isEmpty())
        m_why = m_fixture.start();
    if (!m_why.isEmpty())
        QSKIP(qPrintable(m_why));
}

// ---------------------------------------------------------------------------
// OpenVPN

void TestOpenVpnXrayInstallers::openVpnReadBack_data()
{
    // The first column is the content of server.conf, the others are what the configuration must
    // hold after the read. Row values are matched to columns by position and type.
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("subnetAddress");
    QTest::addColumn<QString>("cipher");
    QTest::addColumn<QString>("hash");
    QTest::addColumn<bool>("ncpDisable");
    QTest::addColumn<bool>("tlsAuth");

    // The caller's values: subnet 10.99.0.0, cipher CALLER-CIPHER, hash
    // CALLER-HASH, both flags the opposite of what most rows expect.
    QTest::newRow("server, cipher, auth, tls-auth")
            << QByteArray("port 1194\nproto udp\nserver 10.8.0.0 255.255.255.0\n"
                          "cipher AES-256-GCM\ndata-ciphers AES-256-GCM\nauth SHA512\n"
                          "tls-auth /opt/corvane/openvpn/ta.key 0\n")
            << "10.8.0.0"
            << "AES-256-GCM"
            << "SHA512" << false << true;
    // Pins that tls-auth is found even behind a comment sign. A reader that skipped lines starting
    // with # would return false here and fail the row.
    QTest::newRow("commented-out tls-auth still counts")
            << QByteArray("server 10.8.0.0 255.255.255.0\n# tls-auth ta.key 0\n") << "10.8.0.0"
            << "CALLER-CIPHER"
            << "CALLER-HASH" << false << true;
    // Without a server or auth line, the caller's subnet and hash survive next to the cipher that
    // was read.
    QTest::newRow("ncp-disable, no tls-auth")
            << QByteArray("ncp-disable\ncipher AES-128-CBC\n") << "10.99.0.0"
            << "AES-128-CBC"
            << "CALLER-HASH" << true << false;
    // Exactly one blank separates name and value, and the value is not trimmed afterwards: "cipher
    // AES-256-GCM" gives " AES-256-GCM".
    QTest::newRow("two blanks keep a leading blank in the value")
            << QByteArray("cipher  AES-256-GCM\nauth  SHA256\n") << "10.99.0.0"
            << " AES-256-GCM"
            << " SHA256" << false << false;
    // Guards against matching a directive by a mere piece of its name: "cipher" occurs inside
    // "data-ciphers", yet the caller's cipher must stay.
    QTest::newRow("data-ciphers leaves cipher alone")
            << QByteArray("data-ciphers AES-128-GCM:CHACHA20-POLY1305\n") << "10.99.0.0"
            << "CALLER-CIPHER"
            << "CALLER-HASH" << false << false;
    QTest::newRow("a later directive replaces an earlier one")
            << QByteArray("cipher AES-128-GCM\nserver 10.1.0.0 255.255.0.0\ncipher BF-CBC\n"
                          "server 10.2.0.0 255.255.0.0\n")
            << "10.2.0.0"
            << "BF-CBC"
            << "CALLER-HASH" << false << false;
    // Whitespace is stripped from the line as a whole before the name is matched, so the tab does
    // not hide auth and no carriage return ends up in "SHA1".
    QTest::newRow("blanks around lines, CR LF")
            << QByteArray("  server 10.3.0.0 255.255.255.0  \r\n\tauth SHA1\r\n") << "10.3.0.0"
            << "CALLER-CIPHER"
            << "SHA1" << false << false;
    // A bare name must not overwrite the caller's value with an empty string.
    QTest::newRow("a directive without arguments is no value")
            << QByteArray("cipher\nauth\nserver\n") << "10.99.0.0"
            << "CALLER-CIPHER"
            << "CALLER-HASH" << false << false;
    // Flags and values differ when the directive is absent. Both flags enter this row as true and
    // must leave as false, while subnet, cipher and hash keep what the caller set.
    QTest::newRow("empty file: only the flags change") << QByteArray() << "10.99.0.0"
                                                       << "CALLER-CIPHER"
                                                       << "CALLER-HASH" << false << false;
}

void TestOpenVpnXrayInstallers::openVpnReadBack()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, subnetAddress);
    QFETCH(QString, cipher);
    QFETCH(QString, hash);
    QFETCH(bool, ncpDisable);
    QFETCH(bool, tlsAuth);
    requireServer();
    QVERIFY(m_fixture.ensureContainer(DockerContainer::OpenVpn));
    QVERIFY(m_fixture.putFile(DockerContainer::OpenVpn, openvpn::serverConfigPath, file));

    OpenVpnInstaller installer;
    ContainerConfig config =
            installer.generateConfig(DockerContainer::OpenVpn, 1194, TransportProto::Udp);
    // A reference into config, so the values set below are what the installer receives, and the
    // comparisons after the call see what it left there.
    OpenVpnServerConfig &server = config.getOpenVpnProtocolConfig()->serverConfig;
    server.subnetAddress = QStringLiteral("10.99.0.0");
    server.subnetMask = QStringLiteral("255.255.0.0");
    server.subnetCidr = QStringLiteral("16");
    server.cipher = QStringLiteral("CALLER-CIPHER");
    server.hash = QStringLiteral("CALLER-HASH");
    // Both flags start as the opposite of the expected result, so an installer that failed to
    // write either of them would fail in every row.
    server.ncpDisable = !ncpDisable;
    server.tlsAuth = !tlsAuth;
    server.additionalServerConfig = QStringLiteral("push \"route 10.0.0.0 255.0.0.0\"");

    SshSession session;
    // Empties the command record, so that the count checked after the extraction leaves out
    // whatever the preparation ran.
    m_fixture.takeCommands();
    QCOMPARE(installer.extractConfigFromContainer(DockerContainer::OpenVpn, m_fixture.credentials(),
                                                  session, config),
             ErrorCode::NoError);
    // The whole read may cost only one remote command, not one per directive.
    QCOMPARE(m_fixture.takeCommands().size(), 1);
    QCOMPARE(server.subnetAddress, subnetAddress);
    QCOMPARE(server.cipher, cipher);
    QCOMPARE(server.hash, hash);
    QCOMPARE(server.ncpDisable, ncpDisable);
    QCOMPARE(server.tlsAuth, tlsAuth);
    // Not read from the file.
    QCOMPARE(server.port, "1194");
    QCOMPARE(server.transportProto, "udp");
    QCOMPARE(server.subnetMask, "255.255.0.0");
    QCOMPARE(server.subnetCidr, "16");
    QCOMPARE(server.additionalServerConfig, "push \"route 10.0.0.0 255.0.0.0\"");
}

void TestOpenVpnXrayInstallers::openVpnRoundTrip_data()
{
    QTest::addColumn<QString>("subnet");
    QTest::addColumn<QString>("cipher");
    QTest::addColumn<QString>("hash");
    QTest::addColumn<bool>("ncpDisable");
    QTest::addColumn<bool>("tlsAuth");
    QTest::newRow("defaults") << "10.8.0.0"
                              << "AES-256-GCM"
                              << "SHA512" << false << true;
    // Differs from the first row in every column, so a reader that ignored the file and kept the
    // strings set by generateConfig could not pass both rows.
    QTest::newRow("no tls-auth, ncp-disable") << "10.20.0.0"
                                              << "AES-128-GCM"
                                              << "SHA256" << true << false;
}

// The real configure script writes server.conf from a configuration; what
// it chose comes back.
void TestOpenVpnXrayInstallers::openVpnRoundTrip()
{
    QFETCH(QString, subnet);
    QFETCH(QString, cipher);
    QFETCH(QString, hash);
    QFETCH(bool, ncpDisable);
    QFETCH(bool, tlsAuth);
    requireServer();
    QVERIFY(m_fixture.ensureContainer(DockerContainer::OpenVpn));

    OpenVpnInstaller installer;
    ContainerConfig generated =
            installer.generateConfig(DockerContainer::OpenVpn, 1194, TransportProto::Udp);
    OpenVpnServerConfig &chosen = generated.getOpenVpnProtocolConfig()->serverConfig;
    chosen.subnetAddress = subnet;
    chosen.cipher = cipher;
    chosen.hash = hash;
    chosen.ncpDisable = ncpDisable;
    chosen.tlsAuth = tlsAuth;
    QString why;
    // The script gets its variables from the same configuration that serves as the expected result
    // below; on failure, why supplies the message.
    QVERIFY2(m_fixture.configure(DockerContainer::OpenVpn, readback::varsFor(generated), why),
             qPrintable(why));

    ContainerConfig readBack =
            installer.generateConfig(DockerContainer::OpenVpn, 1194, TransportProto::Udp);
    // Inverted so that equality at the end proves both flags came from the file. The other fields
    // start from the same generateConfig call as above, because those that are not read back must
    // already match.
    readBack.getOpenVpnProtocolConfig()->serverConfig.ncpDisable = !ncpDisable;
    readBack.getOpenVpnProtocolConfig()->serverConfig.tlsAuth = !tlsAuth;
    SshSession session;
    QCOMPARE(installer.extractConfigFromContainer(DockerContainer::OpenVpn, m_fixture.credentials(),
                                                  session, readBack),
             ErrorCode::NoError);
    // Comparing the full JSON also catches a field the extraction changed without need, which
    // checks of single fields would miss.
    QCOMPARE(readBack.toJson(), generated.toJson());
}

// With a configuration that holds WireGuard settings, the OpenVPN strategy reports success and
// changes nothing, even though the file has usable directives. The Xray strategy answers the same
// situation with InternalError, see xrayRefusals_data.
void TestOpenVpnXrayInstallers::openVpnOtherAlternative()
{
    requireServer();
    QVERIFY(m_fixture.ensureContainer(DockerContainer::OpenVpn));
    QVERIFY(m_fixture.putFile(DockerContainer::OpenVpn, openvpn::serverConfigPath,
                              "server 10.5.0.0 255.255.255.0\ncipher BF-CBC\n"));
    OpenVpnInstaller installer;
    ContainerConfig config =
            installer.createBaseConfig(DockerContainer::WireGuard, 51820, TransportProto::Udp);
    const QJsonObject before = config.toJson();
    SshSession session;
    QCOMPARE(installer.extractConfigFromContainer(DockerContainer::OpenVpn, m_fixture.credentials(),
                                                  session, config),
             ErrorCode::NoError);
    QCOMPARE(config.toJson(), before);
}

// ---------------------------------------------------------------------------
// Xray

void TestOpenVpnXrayInstallers::xrayRoundTrip_data()
{
    QTest::addColumn<DockerContainer>("container");
    QTest::addColumn<QString>("transport");
    QTest::addColumn<QString>("security");
    QTest::addColumn<QString>("port");
    QTest::newRow("xray, defaults") << DockerContainer::Xray << "raw"
                                    << "reality"
                                    << "443";
    QTest::newRow("xray, xhttp on another port") << DockerContainer::Xray << "xhttp"
                                                 << "reality"
                                                 << "8443";
    // The only row with security "none", which makes the test clear the flow before the file is
    // written.
    QTest::newRow("ss-xray, mkcp without security") << DockerContainer::SSXray << "mkcp"
                                                    << "none"
                                                    << "2053";
}

// A server file written by our own model reads back into equal server
// settings, the port taken from the file.
void TestOpenVpnXrayInstallers::xrayRoundTrip()
{
    QFETCH(DockerContainer, container);
    QFETCH(QString, transport);
    QFETCH(QString, security);
    QFETCH(QString, port);
    requireServer();
    QVERIFY(m_fixture.ensureContainer(container));

    XrayInstaller installer;
    ContainerConfig written =
            installer.generateConfig(container, port.toInt(), TransportProto::Tcp);
    // Refers into written; this object both produces the server file and serves as the expected
    // result at the end.
    XrayServerConfig &chosen = written.getXrayProtocolConfig()->serverConfig;
    chosen.xrayTransport = transport;
    chosen.xraySecurity = security;
    // A flow belongs to a TLS or REALITY connection. It is cleared before the client entry is
    // built, since that entry takes its flow from here.
    if (security == QLatin1String("none"))
        chosen.xrayFlow.clear();
    // Comes after the choices and before the file is built, so the settings written and the
    // settings compared later are in the same state.
    chosen.applyDefaults(false);
    corvane::XrayServerInboundInputs inputs;
    inputs.clients = QJsonArray{ XrayServerConfig::makeClientEntry(
            QStringLiteral("5b0f1e6a-3c1d-4a55-9a43-0c8f6f1a2b11"), chosen.xrayFlow) };
    // Key, short id and clients reach the file through inputs, not through the settings object
    // under comparison.
    inputs.privateKey = QStringLiteral("cPrivKeyAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA");
    inputs.shortId = QStringLiteral("0123456789abcdef");
    QVERIFY(m_fixture.putFile(
            container, xray::serverConfigPath,
            QJsonDocument(chosen.toServerInboundJson(inputs)).toJson(QJsonDocument::Indented)));

    // The caller's default holds another port and the base settings.
    ContainerConfig readBack = installer.createBaseConfig(container, 1, TransportProto::Tcp);
    SshSession session;
    m_fixture.takeCommands();
    QCOMPARE(installer.extractConfigFromContainer(container, m_fixture.credentials(), session,
                                                  readBack),
             ErrorCode::NoError);
    QCOMPARE(m_fixture.takeCommands().size(), 1);
    const XrayServerConfig &server = readBack.getXrayProtocolConfig()->serverConfig;
    // The configuration was created with port 1, so a value such as "8443" can only have come from
    // the file.
    QCOMPARE(server.port, port);
    // Compares through the model's own notion of equal server settings instead of the full JSON; a
    // failure prints the settings that were read.
    QVERIFY2(server.hasEqualServerSettings(chosen),
             QJsonDocument(server.serverView()).toJson().constData());
}

void TestOpenVpnXrayInstallers::xrayRefusals_data()
{
    QTest::addColumn<DockerContainer>("container");
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("xrayAlternative");
    QTest::addColumn<QString>("logLine"); // empty: no line of this strategy

    // Parses and has an inbound with stream settings, so the refusal in the row that uses it is
    // due to the configuration passed in, not to the file.
    const QByteArray good = R"({"inbounds":[{"port":443,"protocol":"vless",
        "streamSettings":{"network":"tcp","security":"none"}}]})";
    // Valid JSON is not enough: a root that is not an object is reported with the same line as a
    // parse failure.
    QTest::newRow("a JSON array") << DockerContainer::Xray << QByteArray(R"([{"inbounds":[]}])")
                                  << true << "Failed to parse server config JSON";
    // Empty bytes make the test remove the file. The missing file then shows up as content that
    // cannot be parsed, not as an SSH error.
    QTest::newRow("no file") << DockerContainer::Xray << QByteArray() << true
                             << "Failed to parse server config JSON";
    QTest::newRow("cut short") << DockerContainer::SSXray << QByteArray(R"({"inbounds":[)") << true
                               << "Failed to parse server config JSON";
    QTest::newRow("no Xray alternative")
            << DockerContainer::Xray << good << false << "No XrayProtocolConfig in ContainerConfig";
    // From here on the document parses but lacks what the model needs; the result is still
    // InternalError, with neither of the two log lines.
    QTest::newRow("no inbounds") << DockerContainer::Xray << QByteArray("{}") << true << "";
    QTest::newRow("empty inbounds")
            << DockerContainer::SSXray << QByteArray(R"({"inbounds":[]})") << true << "";
    // Refused although a port is present: an inbound without streamSettings does not count as a
    // server configuration.
    QTest::newRow("first inbound without stream settings")
            << DockerContainer::Xray << QByteArray(R"({"inbounds":[{"port":443}]})") << true << "";
}

// Every refusal has the same outward shape: InternalError, one remote command, an untouched
// configuration, and just the log line named by the row.
void TestOpenVpnXrayInstallers::xrayRefusals()
{
    QFETCH(DockerContainer, container);
    QFETCH(QByteArray, file);
    QFETCH(bool, xrayAlternative);
    QFETCH(QString, logLine);
    requireServer();
    QVERIFY(m_fixture.ensureContainer(container));
    // Here empty means no file at all, unlike the OpenVPN table, where empty bytes are written as
    // an empty file.
    if (file.isEmpty())
        QVERIFY(m_fixture.removeFile(container, xray::serverConfigPath));
    else
        QVERIFY(m_fixture.putFile(container, xray::serverConfigPath, file));

    XrayInstaller installer;
    // A WireGuard configuration has no Xray settings to fill, which is the case the false rows ask
    // for.
    ContainerConfig config = xrayAlternative
            ? installer.createBaseConfig(container, 443, TransportProto::Tcp)
            : installer.createBaseConfig(DockerContainer::WireGuard, 51820, TransportProto::Udp);
    const QJsonObject before = config.toJson();
    SshSession session;
    m_fixture.takeCommands();
    ConsoleCapture console;
    const ErrorCode result = installer.extractConfigFromContainer(
            container, m_fixture.credentials(), session, config);
    // Restored before the first check, so that the output of a failing comparison reaches the real
    // console.
    console.restore();
    QCOMPARE(result, ErrorCode::InternalError);
    // Holds for the row without Xray settings too, so the file is fetched even when there is
    // nowhere to put the result.
    QCOMPARE(m_fixture.takeCommands().size(), 1);
    QCOMPARE(config.toJson(), before);
    const QString errors = QString::fromUtf8(console.err());
    for (const char *line :
         { "Failed to parse server config JSON", "No XrayProtocolConfig in ContainerConfig" }) {
        // Both known lines are checked in every row: the expected one must be present and the
        // other absent. An empty logLine equals neither, so both must then be absent.
        const bool expected = logLine == QLatin1String(line);
        QVERIFY2(errors.contains(QLatin1String(line)) == expected, qPrintable(errors));
    }
    // A logged refusal must also name the strategy it came from.
    if (!logLine.isEmpty())
        QVERIFY2(errors.contains(QStringLiteral("XrayInstaller")), qPrintable(errors));
}

// An SSH failure is handed back as it came and changes nothing.
void TestOpenVpnXrayInstallers::failedReadIsReturned()
{
    requireServer();
    const corvane::ServerCredentials nowhere = m_fixture.unreachable();
    SshSession first;
    OpenVpnInstaller openVpn;
    ContainerConfig openVpnConfig =
            openVpn.generateConfig(DockerContainer::OpenVpn, 1194, TransportProto::Udp);
    const QJsonObject openVpnBefore = openVpnConfig.toJson();
    const ErrorCode error = openVpn.extractConfigFromContainer(DockerContainer::OpenVpn, nowhere,
                                                               first, openVpnConfig);
    QVERIFY(error != ErrorCode::NoError);
    // InternalError is what the Xray strategy returns for documents it refuses, so a connection
    // failure has to stay distinguishable from it.
    QVERIFY(error != ErrorCode::InternalError);
    QCOMPARE(openVpnConfig.toJson(), openVpnBefore);

    // A session of its own, so the second failure does not depend on what the first attempt left
    // behind.
    SshSession second;
    XrayInstaller xrayInstaller;
    ContainerConfig xrayConfig =
            xrayInstaller.generateConfig(DockerContainer::Xray, 443, TransportProto::Tcp);
    const QJsonObject xrayBefore = xrayConfig.toJson();
    // The OpenVPN result serves as the reference, so the test requires both strategies to pass on
    // the same error without fixing which code it is.
    QCOMPARE(xrayInstaller.extractConfigFromContainer(DockerContainer::Xray, nowhere, second,
                                                      xrayConfig),
             error);
    QCOMPARE(xrayConfig.toJson(), xrayBefore);
}

// Runs the tests under a QCoreApplication, so no display is needed. The moc include after it is
// required because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestOpenVpnXrayInstallers)
#include "tst_openvpnxrayinstallers.moc"
