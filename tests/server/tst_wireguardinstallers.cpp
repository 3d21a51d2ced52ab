// The CWG and WireGuard installer strategies: the parameters of a new CWG
// installation (the header protection key checked by the real wg), and the
// read-back of server files in fake containers of the loopback SSH server,
// both files laid out by hand and files written by the real configure
// scripts from a generated configuration.
#include "configs/cwgprotocolconfig.h"
#include "configs/wireguardprotocolconfig.h"
#include "core/protocolconstants.h"
#include "installerreadbackfixture.h"
#include "server/cwginstaller.h"
#include "server/wireguardinstaller.h"

#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTest>

using corvane::ContainerConfig;
using corvane::CwgServerConfig;
using corvane::DockerContainer;
using corvane::ErrorCode;
using corvane::TransportProto;
namespace cwg = corvane::protocols::cwg;

// The macro has to stand at global scope, outside the namespaces. It lets a DockerContainer travel
// inside a QVariant, which is how Qt Test hands the values of addColumn<DockerContainer> to
// QFETCH.
Q_DECLARE_METATYPE(DockerContainer)

namespace {

using Fields = QMap<QString, QString>;

// The 25 parameters by their stored keys, as the file names them.
const QStringList kParameterKeys = {
    "Jc",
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
    "DisableCookies",
};

// A missing key and a value that is not a string both come out as empty text, so a comparison with
// empty text cannot tell "absent" from "present but empty".
QString textOf(const QJsonObject &json, const QString &key)
{
    return json.value(key).toString();
}

// What `wg pubkey` makes of a private key; empty when it refuses it.
QString wgPublicKey(const QString &privateKey)
{
    // The key goes in through standard input, because wg pubkey takes no argument for it. An early
    // return on any failure gives the same empty text, so callers cannot tell a refused key from a
    // wg that did not start.
    QProcess wg;
    wg.start(QStringLiteral("wg"), { QStringLiteral("pubkey") });
    if (!wg.waitForStarted(10000))
        return {};
    wg.write(privateKey.toLatin1() + '\n');
    // Closing the channel sends end of input. Without it wg could go on waiting for more text
    // until the 30 second limit below runs out.
    wg.closeWriteChannel();
    // The exit status is looked at before the exit code, since the code means nothing after a
    // crash. A timeout also ends up here.
    if (!wg.waitForFinished(30000) || wg.exitStatus() != QProcess::NormalExit || wg.exitCode() != 0)
        return {};
    return QString::fromLatin1(wg.readAllStandardOutput()).trimmed();
}

} // namespace

// Qt Test runs these slots in the order of declaration and calls a slot ending in _data first to
// fill the rows of its namesake. The new-installation tests work on objects in memory and, for the
// key check, a local wg. The read-back tests share one server fixture: they put a file into a
// container, let an installer read it into a ContainerConfig and compare the JSON or the fields.
// They also take the fixture's command log just before the read, so that the count afterwards
// covers the read alone.
class TestWireguardInstallers : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void cwgNewInstallation_data();
    void cwgNewInstallation();
    void junkCountIsDrawn();
    void wireGuardNewInstallationIsTheBase();

    void cwgReadBack_data();
    void cwgReadBack();
    void wireGuardReadBack_data();
    void wireGuardReadBack();
    void otherAlternativeStaysAsGiven();
    void failedReadLeavesTheConfiguration();
    void roundTripThroughConfigureScripts_data();
    void roundTripThroughConfigureScripts();

private:
    void requireServer();

    // Shared by all tests, so containers and files of an earlier test can still be there. Each
    // read-back test therefore writes its own file before it reads.
    readback::Fixture m_fixture;
    // The reason given by the fixture for not starting. Empty means either not tried yet or
    // started.
    QString m_why;
};

void TestWireguardInstallers::initTestCase()
{
    // Moves the writable standard locations to test directories, so that nothing here touches the
    // settings or data of the user running the tests. It must come before any code that asks for
    // such a path.
    QStandardPaths::setTestModeEnabled(true);
    // A failure here stops the whole run, since Qt Test executes no test slots once initTestCase
    // has failed.
    if (QStandardPaths::findExecutable(QStringLiteral("wg")).isEmpty())
        QFAIL("wg is missing (scripts/install-deps.sh installs it)");
}

void TestWireguardInstallers::cleanupTestCase()
{
    // Also reached when no test has started the fixture, for instance when only junkCountIsDrawn
    // is run from the command line.
    m_fixture.stop();
}

void TestWireguardInstallers::requireServer()
{
    // A reason, once given, is kept and the start is not tried again. While there is none, start
    // is called anew by each test that needs the server, so it has to bear being called when it is
    // already running.
    if (m_why.isEmpty())
        m_why = m_fixture.start({ "sudo", "docker", "cwg" });
    if (!m_why.isEmpty())
        QSKIP(qPrintable(m_why));
}

// ---------------------------------------------------------------------------
// New installations

void TestWireguardInstallers::cwgNewInstallation_data()
{
    // The column type must be the very type that QFETCH names in the test, or Qt Test aborts on
    // the mismatch.
    QTest::addColumn<DockerContainer>("container");
    QTest::newRow("cwg (older server file)") << DockerContainer::Cwg;
    QTest::newRow("cwg2") << DockerContainer::Cwg2;
}

void TestWireguardInstallers::cwgNewInstallation()
{
    QFETCH(DockerContainer, container);
    CwgInstaller installer;
    // Both calls get the same arguments, so a difference between the two results can only come
    // from what the installer draws itself.
    const ContainerConfig first = installer.generateConfig(container, 40123, TransportProto::Udp);
    const ContainerConfig second = installer.generateConfig(container, 40123, TransportProto::Udp);
    // Checked before the next line dereferences it: a configuration holding another protocol must
    // fail the test, not crash it.
    QVERIFY(first.getCwgProtocolConfig());
    const CwgServerConfig &server = first.getCwgProtocolConfig()->serverConfig;

    QCOMPARE(server.port, "40123");
    QCOMPARE(server.transportProto, "udp");
    QCOMPARE(server.subnetAddress, "10.8.1.0");
    QCOMPARE(server.protocolVersion, "3.1");
    // The parameters are compared through the JSON form, which checks the stored key names along
    // with the values.
    const QJsonObject json = server.toJson();
    // Jc is left out because it is drawn anew for each installation. It is checked as one of three
    // values below.
    const Fields fixed = {
        { "Jmin", "10" },
        { "Jmax", "50" },
        { "S1", "12" },
        { "S2", "12" },
        { "S3", "12" },
        { "S4", "12" },
        { "H1", "1" },
        { "H2", "2" },
        { "H3", "3" },
        { "H4", "4" },
        { "RekeyAfterTime", "100-120" },
        { "RekeyTimeout", "3-7" },
        { "RejectAfterTime", "150-180" },
        { "KeepaliveTimeout", "5-15" },
        { "MaxHandshakeAttempts", "15-20" },
        { "RandomTrailers", "on" },
        { "DisableCookies", "on" },
    };
    for (auto it = fixed.cbegin(); it != fixed.cend(); ++it)
        QCOMPARE(textOf(json, it.key()), it.value());
    QVERIFY(QStringList({ "4", "5", "6" }).contains(server.junkPacketCount));
    for (const char *empty : { "I1", "I2", "I3", "I4", "I5", "ContentPaddingAddition" })
        QVERIFY2(textOf(json, QLatin1String(empty)).isEmpty(), empty);

    // A WireGuard private key: 32 random bytes in padded base64, which wg
    // itself takes; new on every call.
    QCOMPARE(server.headerProtectionKey.size(), 44);
    // 32 bytes make 11 groups of 4 characters, the last with one '=', hence the 44 above. The
    // length alone would not do: 44 characters without padding decode to 33 bytes, and with two
    // '=' to 31.
    QCOMPARE(QByteArray::fromBase64(server.headerProtectionKey.toLatin1()).size(), 32);
    QVERIFY2(!wgPublicKey(server.headerProtectionKey).isEmpty(),
             "wg pubkey refused the header protection key");
    QVERIFY(server.headerProtectionKey !=
            second.getCwgProtocolConfig()->serverConfig.headerProtectionKey);
    // A new installation describes the server only; no client belongs to it yet.
    QVERIFY(!first.getCwgProtocolConfig()->hasClientConfig());
}

// Calls the parameter generator directly on a fresh server configuration each time, so no draw can
// depend on the one before through the configuration. Comparing whole sets works both ways: a
// count that never comes up fails, and so does one outside 4 to 6.
void TestWireguardInstallers::junkCountIsDrawn()
{
    CwgInstaller installer;
    QSet<QString> counts;
    for (int i = 0; i < 300; ++i) {
        CwgServerConfig server;
        installer.generateCwgParameters(server);
        counts.insert(server.junkPacketCount);
    }
    // 300 draws of three leave none out but with odds of about 1e-52.
    QCOMPARE(counts, (QSet<QString>{ "4", "5", "6" }));
}

// Comparing the JSON of both shows that this strategy adds nothing of its own to the base
// configuration. A random value in either of them would break the comparison.
void TestWireguardInstallers::wireGuardNewInstallationIsTheBase()
{
    WireguardInstaller installer;
    QCOMPARE(installer.generateConfig(DockerContainer::WireGuard, 51820, TransportProto::Udp)
                     .toJson(),
             installer.createBaseConfig(DockerContainer::WireGuard, 51820, TransportProto::Udp)
                     .toJson());
}

// ---------------------------------------------------------------------------
// Read-back of hand-made files

void TestWireguardInstallers::cwgReadBack_data()
{
    QTest::addColumn<DockerContainer>("container");
    QTest::addColumn<QByteArray>("file");
    // Expected texts by stored key; every parameter not named comes out empty.
    QTest::addColumn<Fields>("expected");

    const QByteArray written = "[Interface]\n"
                               "PrivateKey = cHFqouR8HSjqsROokTEdbWBtJZoncpv7QUJmv0U0CSU=\n"
                               "Address = 10.8.1.0/24\n"
                               "ListenPort = 40123\n"
                               "Jc = 5\nJmin = 10\nJmax = 50\nS1 = 12\nS2 = 12\nS3 = 12\nS4 = 12\n"
                               "H1 = 1\nH2 = 2\nH3 = 3\nH4 = 4\n"
                               "HeaderProtectionKey = a2V5a2V5a2V5a2V5a2V5a2V5a2V5a2V5a2V5a2U=\n"
                               "RekeyAfterTime = 100-120\nRekeyTimeout = 3-7\n"
                               "RejectAfterTime = 150-180\nKeepaliveTimeout = 5-15\n"
                               "MaxHandshakeAttempts = 15-20\nRandomTrailers = on\n"
                               "DisableCookies = on\n"
                               "# I1 = <r 2><b 0x8580>\n# I5 = <t>\n"
                               "\n[Peer]\nPublicKey = cHVibGlja2V5\nAllowedIPs = 10.8.1.2/32\n";
    // The file has no version line; protocol_version is worked out from the parameters found. This
    // full set gives 3.1, while in rows below a range such as H1 = 100-200 gives 2, a lone I2
    // gives 1.5, and plain Jc and H1 = 7 leave it empty.
    Fields all = { { "subnet_address", "10.8.1.0" },
                   { "subnet_cidr", "24" },
                   { "protocol_version", "3.1" },
                   { "Jc", "5" },
                   { "Jmin", "10" },
                   { "Jmax", "50" },
                   { "S1", "12" },
                   { "S2", "12" },
                   { "S3", "12" },
                   { "S4", "12" },
                   { "H1", "1" },
                   { "H2", "2" },
                   { "H3", "3" },
                   { "H4", "4" },
                   { "HeaderProtectionKey", "a2V5a2V5a2V5a2V5a2V5a2V5a2V5a2V5a2V5a2U=" },
                   { "RekeyAfterTime", "100-120" },
                   { "RekeyTimeout", "3-7" },
                   { "RejectAfterTime", "150-180" },
                   { "KeepaliveTimeout", "5-15" },
                   { "MaxHandshakeAttempts", "15-20" },
                   { "RandomTrailers", "on" },
                   { "DisableCookies", "on" },
                   { "I1", "<r 2><b 0x8580>" },
                   { "I5", "<t>" } };
    QTest::newRow("file as our set-up writes it") << DockerContainer::Cwg2 << written << all;
    QByteArray crlf = written;
    // The same expected map serves both rows, so a carriage return left at the end of any value,
    // such as "24\r", would fail the comparison.
    crlf.replace("\n", "\r\n");
    QTest::newRow("lines ending in CR LF") << DockerContainer::Cwg2 << crlf << all;

    // The caller's prefix length is 16; the file without an Address keeps it.
    QTest::newRow("no Address line") << DockerContainer::Cwg2 << QByteArray("[Interface]\nJc = 4\n")
                                     << Fields{ { "Jc", "4" }, { "subnet_cidr", "16" } };
    // The address is taken even without a slash, and only the prefix length falls back to the one
    // the caller had.
    QTest::newRow("Address without a prefix length")
            << DockerContainer::Cwg2 << QByteArray("Address = 10.9.0.0\n")
            << Fields{ { "subnet_address", "10.9.0.0" }, { "subnet_cidr", "16" } };
    // The separator is the three characters " = ", blanks included. "Jc=4" therefore counts as no
    // setting at all, and Jc comes out empty.
    QTest::newRow("no blanks around the equals sign")
            << DockerContainer::Cwg2 << QByteArray("Jc=4\nJmin = 8\n") << Fields{ { "Jmin", "8" } };
    // An I1 on an active line is ignored; only the commented form counts. The version 1.5 thus
    // comes from I2 alone.
    QTest::newRow("I1 only as a comment line")
            << DockerContainer::Cwg2 << QByteArray("I1 = <b 0x01>\n# I2 = <b 0x02>\n")
            << Fields{ { "I2", "<b 0x02>" }, { "protocol_version", "1.5" } };
    // Sections do not separate keys: the file is read as one list in which a later line replaces
    // an earlier one, so Jc goes from 4 to 6 while H1 keeps its 7.
    QTest::newRow("a key again in the peer section wins")
            << DockerContainer::Cwg2 << QByteArray("[Interface]\nJc = 4\nH1 = 7\n[Peer]\nJc = 6\n")
            << Fields{ { "Jc", "6" }, { "H1", "7" } };
    // The line splits into three parts at " = " and is ignored, not cut down to "<b 0x01>". I1
    // stays empty, and the version follows from the range in H1.
    QTest::newRow("value holding ' = ' is dropped whole")
            << DockerContainer::Cwg2 << QByteArray("# I1 = <b 0x01> = x\nH1 = 100-200\n")
            << Fields{ { "H1", "100-200" }, { "protocol_version", "2" } };
    // A header cut short is an ordinary line: its " = " makes it a key.
    QTest::newRow("unclosed section header is a line")
            << DockerContainer::Cwg2 << QByteArray("[Interface\n[Jc = 9\nJmax = 30\n")
            << Fields{ { "Jmax", "30" } };
    // The line is split first and both sides are trimmed after that, so extra blanks and the tab
    // do not end up in the value.
    QTest::newRow("values and keys are trimmed")
            << DockerContainer::Cwg2 << QByteArray("   Jc =  5 \t\n") << Fields{ { "Jc", "5" } };
    // "# I3 = " has a key but no value, and I3 is expected empty just like a parameter the file
    // does not name.
    QTest::newRow("older container reads wg0.conf")
            << DockerContainer::Cwg
            << QByteArray("[Interface]\nAddress = 10.8.1.0/24\nJc = 4\nS1 = 15\n"
                          "# I1 = <r 2>\n# I3 = \n")
            << Fields{ { "subnet_address", "10.8.1.0" },
                       { "subnet_cidr", "24" },
                       { "Jc", "4" },
                       { "S1", "15" },
                       { "I1", "<r 2>" },
                       { "protocol_version", "1.5" } };
    // An empty file is a successful read, not an error: the parameters are emptied and the prefix
    // length of the caller stays.
    QTest::newRow("empty file") << DockerContainer::Cwg2 << QByteArray()
                                << Fields{ { "subnet_cidr", "16" } };
}

void TestWireguardInstallers::cwgReadBack()
{
    QFETCH(DockerContainer, container);
    QFETCH(QByteArray, file);
    // QFETCH makes a local copy, so the insert further down changes the expectation for this row
    // only.
    QFETCH(Fields, expected);
    requireServer();
    QVERIFY(m_fixture.ensureContainer(container));
    // Each container kind has its own file name, and the choice here must match the one the
    // installer makes. The decoy goes to the other path.
    const QString path = container == DockerContainer::Cwg ? QString(cwg::serverLegacyConfigPath)
                                                           : QString(cwg::serverConfigPath);
    const QString otherPath = container == DockerContainer::Cwg
            ? QString(cwg::serverConfigPath)
            : QString(cwg::serverLegacyConfigPath);
    QVERIFY(m_fixture.putFile(container, path, file));
    // A file under the other container's name must not be read.
    QVERIFY(m_fixture.putFile(container, otherPath, "Jc = 99\nAddress = 192.0.2.0/8\n"));

    CwgInstaller installer;
    ContainerConfig config = installer.createBaseConfig(container, 40123, TransportProto::Udp);
    // A reference into config, not a copy: the check of cascadeEndpoint at the end sees what the
    // read left there.
    CwgServerConfig &preset = config.getCwgProtocolConfig()->serverConfig;
    // Differs from the 24 in the files, so a kept prefix length can be told from one that was
    // read.
    preset.subnetCidr = QStringLiteral("16");
    preset.junkPacketCount = QStringLiteral("3"); // overwritten, also with empty text
    preset.cascadeEndpoint = QStringLiteral("198.51.100.7");

    SshSession session;
    // Empties the log of what the set-up above has run. Without this the count after the read
    // would include those commands.
    m_fixture.takeCommands();
    QCOMPARE(installer.extractConfigFromContainer(container, m_fixture.credentials(), session,
                                                  config),
             ErrorCode::NoError);
    // One command must do for the whole read; a separate query per parameter or a look at the
    // second path would show up here.
    QCOMPARE(m_fixture.takeCommands().size(), 1);

    const QJsonObject json = config.getCwgProtocolConfig()->serverConfig.toJson();
    // The caller's prefix length stays unless the file gives one.
    expected.insert(QStringLiteral("subnet_cidr"),
                    expected.value(QStringLiteral("subnet_cidr"), QStringLiteral("16")));
    // Goes through all keys, not just those in the row. A key the row does not name is expected
    // empty, so the preset junk count "3" surviving the empty file would be reported.
    for (const QString &key :
         kParameterKeys + QStringList{ "subnet_address", "subnet_cidr", "protocol_version" })
        QVERIFY2(textOf(json, key) == expected.value(key),
                 qPrintable(QStringLiteral("%1: \"%2\", expected \"%3\"")
                                    .arg(key, textOf(json, key), expected.value(key))));
    // What the file does not decide stays as the caller set it.
    QCOMPARE(textOf(json, "port"), "40123");
    QCOMPARE(textOf(json, "transport_proto"), "udp");
    QCOMPARE(preset.cascadeEndpoint, "198.51.100.7");
}

void TestWireguardInstallers::wireGuardReadBack_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("subnetAddress");

    // The usual /24 is cut off the address, and the prefix length field is not filled from it.
    QTest::newRow("as our set-up writes it")
            << QByteArray("[Interface]\nPrivateKey = a2V5\nAddress = 10.8.1.0/24\n"
                          "ListenPort = 51820\n")
            << "10.8.1.0";
    QTest::newRow("another prefix length stays whole")
            << QByteArray("Address = 10.8.1.0/16\n") << "10.8.1.0/16";
    QTest::newRow("no Address line") << QByteArray("[Interface]\nListenPort = 51820\n") << "";
    // The carriage return has to go before the /24 is looked for, since "/24\r" would not match at
    // the end of the value.
    QTest::newRow("CR LF") << QByteArray("[Interface]\r\nAddress = 10.7.0.0/24\r\n") << "10.7.0.0";
    QTest::newRow("peer section's Address wins")
            << QByteArray("[Interface]\nAddress = 10.8.1.0/24\n[Peer]\nAddress = 10.9.9.0/24\n")
            << "10.9.9.0";
    QTest::newRow("no blanks around the equals sign") << QByteArray("Address=10.8.1.0/24\n") << "";
}

void TestWireguardInstallers::wireGuardReadBack()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, subnetAddress);
    requireServer();
    QVERIFY(m_fixture.ensureContainer(DockerContainer::WireGuard));
    QVERIFY(m_fixture.putFile(DockerContainer::WireGuard,
                              corvane::protocols::wireguard::serverConfigPath, file));

    WireguardInstaller installer;
    ContainerConfig config =
            installer.createBaseConfig(DockerContainer::WireGuard, 51820, TransportProto::Udp);
    auto &server = config.getWireGuardProtocolConfig()->serverConfig;
    // Neither this length nor the mask, which is the matching one for /20, occurs in a row's file.
    // Any write to the two fields during the read would therefore be seen below.
    server.subnetCidr = QStringLiteral("20");
    server.subnetMask = QStringLiteral("255.255.240.0");

    SshSession session;
    m_fixture.takeCommands();
    QCOMPARE(installer.extractConfigFromContainer(DockerContainer::WireGuard,
                                                  m_fixture.credentials(), session, config),
             ErrorCode::NoError);
    QCOMPARE(m_fixture.takeCommands().size(), 1);
    QCOMPARE(server.subnetAddress, subnetAddress);
    QCOMPARE(server.subnetCidr, "20");
    QCOMPARE(server.subnetMask, "255.255.240.0");
    QCOMPARE(server.port, "51820");
}

// A configuration of another protocol is read for, but not written into.
void TestWireguardInstallers::otherAlternativeStaysAsGiven()
{
    requireServer();
    QVERIFY(m_fixture.ensureContainer(DockerContainer::Cwg2));
    QVERIFY(m_fixture.ensureContainer(DockerContainer::WireGuard));
    QVERIFY(m_fixture.putFile(DockerContainer::Cwg2, cwg::serverConfigPath,
                              "Address = 10.1.0.0/24\nJc = 4\n"));
    QVERIFY(m_fixture.putFile(DockerContainer::WireGuard,
                              corvane::protocols::wireguard::serverConfigPath,
                              "Address = 10.2.0.0/24\n"));
    SshSession session;
    // The plain base class makes both configurations, so neither strategy under test has had a
    // hand in them.
    InstallerBase base;

    ContainerConfig wireGuard =
            base.createBaseConfig(DockerContainer::WireGuard, 51820, TransportProto::Udp);
    const QJsonObject wireGuardBefore = wireGuard.toJson();
    CwgInstaller cwgInstaller;
    // The log is emptied once for both reads, which is why two commands are expected at the end.
    m_fixture.takeCommands();
    // The mismatch of protocol is not an error: the call reports success and the whole JSON stays
    // the same.
    QCOMPARE(cwgInstaller.extractConfigFromContainer(DockerContainer::Cwg2, m_fixture.credentials(),
                                                     session, wireGuard),
             ErrorCode::NoError);
    QCOMPARE(wireGuard.toJson(), wireGuardBefore);

    ContainerConfig cwgConfig =
            base.createBaseConfig(DockerContainer::Cwg2, 1, TransportProto::Udp);
    const QJsonObject cwgBefore = cwgConfig.toJson();
    WireguardInstaller wireGuardInstaller;
    QCOMPARE(wireGuardInstaller.extractConfigFromContainer(
                     DockerContainer::WireGuard, m_fixture.credentials(), session, cwgConfig),
             ErrorCode::NoError);
    QCOMPARE(cwgConfig.toJson(), cwgBefore);
    // Each still read its file once.
    QCOMPARE(m_fixture.takeCommands().size(), 2);
}

// An SSH failure comes back unchanged and touches nothing.
void TestWireguardInstallers::failedReadLeavesTheConfiguration()
{
    requireServer();
    const corvane::ServerCredentials nowhere = m_fixture.unreachable();
    SshSession cwgSession;
    CwgInstaller cwgInstaller;
    // Starts from a full generated configuration instead of the base, so that the snapshot holds
    // drawn values such as the header protection key. A read that cleared fields before it failed
    // would be noticed.
    ContainerConfig cwgConfig =
            cwgInstaller.generateConfig(DockerContainer::Cwg2, 40123, TransportProto::Udp);
    const QJsonObject cwgBefore = cwgConfig.toJson();
    const ErrorCode cwgError = cwgInstaller.extractConfigFromContainer(
            DockerContainer::Cwg2, nowhere, cwgSession, cwgConfig);
    QVERIFY(cwgError != ErrorCode::NoError);
    // A server that cannot be reached must not be reported as one whose container is missing.
    QVERIFY(cwgError != ErrorCode::ServerContainerMissingError);
    QCOMPARE(cwgConfig.toJson(), cwgBefore);

    SshSession wgSession;
    WireguardInstaller wgInstaller;
    ContainerConfig wgConfig =
            wgInstaller.generateConfig(DockerContainer::WireGuard, 51820, TransportProto::Udp);
    const QJsonObject wgBefore = wgConfig.toJson();
    // Both strategies must hand back the same error for the same unreachable server, so the first
    // result serves as the expectation.
    QCOMPARE(wgInstaller.extractConfigFromContainer(DockerContainer::WireGuard, nowhere, wgSession,
                                                    wgConfig),
             cwgError);
    QCOMPARE(wgConfig.toJson(), wgBefore);
}

// ---------------------------------------------------------------------------
// Generated, written by the real configure script, read back

void TestWireguardInstallers::roundTripThroughConfigureScripts_data()
{
    QTest::addColumn<DockerContainer>("container");
    QTest::newRow("cwg2") << DockerContainer::Cwg2;
    QTest::newRow("wireguard") << DockerContainer::WireGuard;
}

void TestWireguardInstallers::roundTripThroughConfigureScripts()
{
    QFETCH(DockerContainer, container);
    requireServer();
    QVERIFY(m_fixture.ensureContainer(container));
    // Every container other than Cwg2 takes the WireGuard branch here and below. A new row for the
    // older Cwg container would need this test widened first.
    const bool isCwg = container == DockerContainer::Cwg2;
    std::unique_ptr<InstallerBase> installer;
    if (isCwg)
        installer = std::make_unique<CwgInstaller>();
    else
        installer = std::make_unique<WireguardInstaller>();
    ContainerConfig generated = installer->generateConfig(container, 40124, TransportProto::Udp);
    if (isCwg) {
        // Values the scripts must carry as they are, beyond the defaults.
        CwgServerConfig &server = generated.getCwgProtocolConfig()->serverConfig;
        server.specialJunk1 = cwg::defaultSpecialJunk1;
        server.specialJunk3 = QStringLiteral("<r 16>");
        server.contentPaddingAddition = QStringLiteral("16");
    }
    QString why;
    QVERIFY2(m_fixture.configure(container, readback::varsFor(generated), why), qPrintable(why));

    // Starts from a fresh base, not from a copy of the generated configuration, so the drawn junk
    // count and key can only have come out of the file.
    ContainerConfig readBack = installer->createBaseConfig(container, 40124, TransportProto::Udp);
    SshSession session;
    m_fixture.takeCommands();
    QCOMPARE(installer->extractConfigFromContainer(container, m_fixture.credentials(), session,
                                                   readBack),
             ErrorCode::NoError);
    QCOMPARE(m_fixture.takeCommands().size(), 1);
    if (isCwg) {
        // Everything the set-up chose comes back, the prefix length as written.
        CwgServerConfig expected = generated.getCwgProtocolConfig()->serverConfig;
        expected.subnetCidr = corvane::protocols::wireguard::defaultSubnetCidr;
        // Compares the whole server part at once, so a parameter that the script does not write or
        // the installer does not read fails here without being named in this test.
        QCOMPARE(readBack.getCwgProtocolConfig()->serverConfig.toJson(), expected.toJson());
    } else {
        // No adjustment is needed for WireGuard: its read-back leaves the prefix length field
        // alone and removes the /24 from the address.
        QCOMPARE(readBack.toJson(), generated.toJson());
    }
}

// Builds a main with a QCoreApplication, so the tests run without a display. The moc output is
// included below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestWireguardInstallers)
#include "tst_wireguardinstallers.moc"
