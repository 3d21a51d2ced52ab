// WireGuard and CWG client issuance: keys checked with wg, the address rule,
// and issuance on the loopback test server whose fake containers run a real
// wireguard-go interface that must take the new peer live.
#include "server/cwgconfigurator.h"
#include "server/wireguardconfigurator.h"

#include "core/configkeys.h"
#include "core/containerutils.h"
#include "core/protocolconstants.h"
#include "server/scriptregistry.h"
#include "server/scriptsplicing.h"
#include "server/scriptvars.h"
#include "server/sshsession.h"
#include "sshtestserver.h"
#include "wireguardtestcontainer.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <chrono>
#include <memory>

using corvane::DockerContainer;
using corvane::ErrorCode;
using namespace std::chrono_literals;

namespace {

// Derives the public key with the wg tool, so the tests compare the code under test with an
// independent result. If wg cannot start, the marker text comes back; it can equal no base64 key,
// so the caller's comparison fails and shows the cause.
QString wgPubkey(const QString &privateKey)
{
    QProcess wg;
    wg.start(QStringLiteral("wg"), { QStringLiteral("pubkey") });
    if (!wg.waitForStarted())
        return QStringLiteral("<wg missing>");
    wg.write(privateKey.toLatin1() + '\n');
    // wg reads its input until the end, so the channel has to be closed before the wait. Left
    // open, the process would not exit and waitForFinished() would run into its timeout.
    wg.closeWriteChannel();
    wg.waitForFinished();
    return QString::fromLatin1(wg.readAllStandardOutput()).trimmed();
}

// Keeps the order and the number of the texts. A text that does not parse becomes a null
// QHostAddress and is not dropped, so an expected list never shrinks unnoticed.
QList<QHostAddress> addresses(const QStringList &texts)
{
    QList<QHostAddress> list;
    for (const QString &text : texts)
        list.append(QHostAddress(text));
    return list;
}

QString containerName(DockerContainer container)
{
    return WireGuardTestContainer::name(container);
}

// The CWG server part of a version-3 container, or of a legacy one (no S3, S4
// or version-3 parameters).
corvane::CwgServerConfig cwgServer(bool version3)
{
    namespace cwg = corvane::protocols::cwg;
    // Builds the server part the CWG tests store before issuance. specialJunk2 to specialJunk5 are
    // not set here for either kind, and a legacy part also leaves out everything in the version3
    // branch, so those fields stay as the type constructs them.
    corvane::CwgServerConfig server;
    server.port = QStringLiteral("55424");
    server.subnetAddress = QStringLiteral("10.8.1.0");
    server.subnetCidr = QStringLiteral("24");
    // The numbers from here to the transport header all differ, as do the two sizes set further
    // down. If issuance mixed up two of these parameters, the list comparison in cwgIssuance()
    // would show it.
    server.junkPacketCount = QStringLiteral("4");
    server.junkPacketMinSize = QStringLiteral("10");
    server.junkPacketMaxSize = QStringLiteral("50");
    server.initPacketJunkSize = QStringLiteral("15");
    server.responsePacketJunkSize = QStringLiteral("18");
    server.initPacketMagicHeader = QStringLiteral("1001");
    server.responsePacketMagicHeader = QStringLiteral("1002");
    server.underloadPacketMagicHeader = QStringLiteral("1003");
    server.transportPacketMagicHeader = QStringLiteral("1004");
    server.specialJunk1 = cwg::defaultSpecialJunk1;
    // set for both: the legacy template has no line for them
    server.cookieReplyPacketJunkSize = QStringLiteral("20");
    server.transportPacketJunkSize = QStringLiteral("22");
    if (version3) {
        server.headerProtectionKey = QStringLiteral("on");
        server.contentPaddingAddition = QStringLiteral("0-16");
        server.rekeyAfterTime = cwg::defaultRekeyAfterTime;
        server.rekeyTimeout = cwg::defaultRekeyTimeout;
        server.rejectAfterTime = cwg::defaultRejectAfterTime;
        server.keepaliveTimeout = cwg::defaultKeepaliveTimeout;
        server.maxHandshakeAttempts = cwg::defaultMaxHandshakeAttempts;
        server.randomTrailers = cwg::defaultRandomTrailers;
        server.disableCookies = cwg::defaultDisableCookies;
    }
    return server;
}

// The server part's 25 parameters in the order of configKey::cwgProtocolKeys().
QStringList parametersOf(const corvane::CwgServerConfig &s)
{
    // The position in this list carries meaning: cwgIssuance() pairs entry i with key i of
    // cwgProtocolKeys() and clears entries 5 and 6 by index. A new parameter has to go in at the
    // same place here, in the client overload and in the key list.
    return { s.junkPacketCount,
             s.junkPacketMinSize,
             s.junkPacketMaxSize,
             s.initPacketJunkSize,
             s.responsePacketJunkSize,
             s.cookieReplyPacketJunkSize,
             s.transportPacketJunkSize,
             s.initPacketMagicHeader,
             s.responsePacketMagicHeader,
             s.underloadPacketMagicHeader,
             s.transportPacketMagicHeader,
             s.specialJunk1,
             s.specialJunk2,
             s.specialJunk3,
             s.specialJunk4,
             s.specialJunk5,
             s.headerProtectionKey,
             s.contentPaddingAddition,
             s.rekeyAfterTime,
             s.rekeyTimeout,
             s.rejectAfterTime,
             s.keepaliveTimeout,
             s.maxHandshakeAttempts,
             s.randomTrailers,
             s.disableCookies };
}

QStringList parametersOf(const corvane::CwgClientConfig &c)
{
    // Same order as the server overload, so a client part and a server part can be compared as two
    // plain lists, entry by entry.
    return { c.junkPacketCount,
             c.junkPacketMinSize,
             c.junkPacketMaxSize,
             c.initPacketJunkSize,
             c.responsePacketJunkSize,
             c.cookieReplyPacketJunkSize,
             c.transportPacketJunkSize,
             c.initPacketMagicHeader,
             c.responsePacketMagicHeader,
             c.underloadPacketMagicHeader,
             c.transportPacketMagicHeader,
             c.specialJunk1,
             c.specialJunk2,
             c.specialJunk3,
             c.specialJunk4,
             c.specialJunk5,
             c.headerProtectionKey,
             c.contentPaddingAddition,
             c.rekeyAfterTime,
             c.rekeyTimeout,
             c.rejectAfterTime,
             c.keepaliveTimeout,
             c.maxHandshakeAttempts,
             c.randomTrailers,
             c.disableCookies };
}

} // namespace

// Qt Test runs the slots in the order declared here and feeds a test from the slot of the same
// name ending in _data. The first group of tests works without a server. The second group shares
// m_server and m_key, skips when m_server is null, and starts with prepareContainer() so that a
// test does not depend on the peers another one added.
class TestWireguardConfigurator : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void keysMatchWg();
    void getIpsFromConf_data();
    void getIpsFromConf();
    void nextClientIp_data();
    void nextClientIp();
    void isValidKey_data();
    void isValidKey();
    void readConfigLines_data();
    void readConfigLines();
    void dnsFilledOnlyWhenUsed();
    void exportWritesTheClientMtu_data();
    void exportWritesTheClientMtu();

    void wireGuardIssuance();
    void addressAfterHighestListed();
    void fullSubnetAppendsNothing();
    void brokenKeyFiles_data();
    void brokenKeyFiles();
    void cwgIssuance_data();
    void cwgIssuance();
    void failedReloadIssuesNothing_data();
    void failedReloadIssuesNothing();

private:
    // Reads m_server without a check, as do the helpers below, so a test calls them only after its
    // own check for null.
    corvane::ServerCredentials credentials() const;
    // Sets up the fake container with its interface file, key folder and running interface. The
    // result is wrapped in QVERIFY by the callers, since nothing after a failed setup would mean
    // anything.
    bool prepareContainer(DockerContainer container, const QString &interfaceFile,
                          const QString &keyFolder, const QString &interfaceName)
    {
        return WireGuardTestContainer::prepare(*m_server, container, interfaceFile, keyFolder,
                                               interfaceName);
    }
    QString containerFile(DockerContainer container, const QString &path) const
    {
        return WireGuardTestContainer::file(*m_server, container, path);
    }
    bool writeContainerFile(DockerContainer container, const QString &path, const QString &text)
    {
        return WireGuardTestContainer::writeFile(*m_server, container, path, text);
    }
    QString liveAllowedIps(DockerContainer container, const QString &interfaceName)
    {
        return WireGuardTestContainer::liveAllowedIps(*m_server, container, interfaceName);
    }
    // Counts what the server has logged since the last clearCommandLog(). A test that forgets to
    // clear the log also counts earlier commands.
    int channelsSince() const { return int(m_server->commandLog().size()); }

    // Stays null when the run is not root. The issuance tests take that as their sign to skip.
    std::unique_ptr<SshTestServer> m_server;
    // Made once in initTestCase(); credentials() hands its private half to each session.
    SshTestServer::Key m_key;
    // Holds the known_hosts file of this run and is deleted together with the test object.
    QTemporaryDir m_dir;
};

void TestWireguardConfigurator::initTestCase()
{
    // Moves the QStandardPaths locations to test directories, so a run does not read or write the
    // user's own settings.
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_dir.isValid());
    // A missing wg fails the run instead of skipping it, because keysMatchWg() needs it even
    // without root. A failure in initTestCase() keeps Qt Test from running any of the tests.
    if (QStandardPaths::findExecutable(QStringLiteral("wg")).isEmpty())
        QFAIL("wg is missing (scripts/install-deps.sh installs wireguard-tools)");
    // A plain return, because QSKIP in initTestCase() would skip the whole run, including the
    // tests that need no server.
    if (!SshTestServer::isRoot())
        return; // the loopback tests skip one by one
    // This path and the timeout are static settings of the client class and not bound to one
    // session, so they have to be set before the first connection and are set again in
    // cleanupTestCase().
    libssh::Client::setKnownHostsFilePathForTests(m_dir.filePath(QStringLiteral("known_hosts")));
    libssh::Client::setTimeoutForTests(60s);
    SshTestServer::Options options;
    // No extra users and no root password are configured: the sessions of this test log in with
    // the key generated below.
    options.users.clear();
    options.rootPassword = false;
    options.shims =
            QStringList{ QStringLiteral("sudo"), QStringLiteral("docker"), QStringLiteral("cwg") };
    m_server = std::make_unique<SshTestServer>(options);
    QVERIFY2(m_server->start(), qPrintable(m_server->errorString()));
    // The key belongs to keyUser(), the same user credentials() names. Using another user name
    // there would make the login fail.
    m_key = m_server->generateKey(SshTestServer::KeyType::Ed25519, m_server->keyUser());
    QVERIFY(!m_key.privateKey.isEmpty());
}

void TestWireguardConfigurator::cleanupTestCase()
{
    // Without root the pointer is already null and reset() does nothing, so the cleanup needs no
    // check of its own.
    m_server.reset();
    libssh::Client::setKnownHostsFilePathForTests(QString());
    libssh::Client::setTimeoutForTests(0ms);
}

void TestWireguardConfigurator::keysMatchWg()
{
    // Remembers the private keys of the three rounds. A generator that returned the same key twice
    // would pass the other checks but fail on this set.
    QSet<QString> seen;
    for (int i = 0; i < 3; ++i) {
        const auto keys = WireguardConfigurator::genClientKeys();
        QVERIFY(WireguardConfigurator::isValidKey(keys.clientPrivKey));
        QVERIFY(WireguardConfigurator::isValidKey(keys.clientPubKey));
        QCOMPARE(wgPubkey(keys.clientPrivKey), keys.clientPubKey);
        // Key generation fills in the key pair only. The address, the server's key and the host
        // are known only once a container has been asked, so they must still be empty here.
        QVERIFY(keys.clientIP.isEmpty() && keys.serverPubKey.isEmpty() && keys.host.isEmpty());
        QVERIFY(!seen.contains(keys.clientPrivKey));
        seen.insert(keys.clientPrivKey);
    }
}

void TestWireguardConfigurator::getIpsFromConf_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("expected");
    // The interface's own Address line is not a client address. Only AllowedIPs lines count, so a
    // file without peers gives an empty list.
    QTest::newRow("none") << "[Interface]\nAddress = 10.8.1.0/24\n" << QStringList();
    QTest::newRow("file order kept") << "AllowedIPs = 10.8.1.7/32\nAllowedIPs = 10.8.1.3/32\n"
                                     << QStringList{ "10.8.1.7", "10.8.1.3" };
    QTest::newRow("unparsable skipped") << "AllowedIPs = 10.8.1.300/32\nAllowedIPs = 10.8.1.4/32\n"
                                        << QStringList{ "10.8.1.4" };
    QTest::newRow("IPv6 and other spacing ignored")
            << "AllowedIPs = fd00::2/128\nAllowedIPs=10.8.1.9/32\nAllowedIPs = 10.8.1.5/32\n"
            << QStringList{ "10.8.1.5" };
}

void TestWireguardConfigurator::getIpsFromConf()
{
    QFETCH(QString, text);
    QFETCH(QStringList, expected);
    QCOMPARE(WireguardConfigurator::getIpsFromConf(text), addresses(expected));
}

// The rows fix the address rule: take the highest used address inside the subnet, add one, and
// pass over addresses ending in .0 or .255. An empty expected text stands for a refusal with
// InternalError, whether the subnet is full or its text is unusable.
void TestWireguardConfigurator::nextClientIp_data()
{
    QTest::addColumn<QStringList>("used");
    QTest::addColumn<QString>("subnet");
    QTest::addColumn<QString>("cidr");
    QTest::addColumn<QString>("expected"); // empty: InternalError

    QTest::newRow("first client") << QStringList() << "10.8.1.0"
                                  << "24"
                                  << "10.8.1.1";
    QTest::newRow("configured subnet") << QStringList() << "10.9.7.0"
                                       << "24"
                                       << "10.9.7.1";
    QTest::newRow("subnet given by a host address") << QStringList() << "10.8.1.77"
                                                    << "24"
                                                    << "10.8.1.1";
    QTest::newRow("after .253") << QStringList{ "10.8.1.253" } << "10.8.1.0"
                                << "24"
                                << "10.8.1.254";
    // .254 plus one is .255, the broadcast address of the /24, so no address is left even though
    // .1 to .253 are not listed.
    QTest::newRow("after .254 the /24 is full") << QStringList{ "10.8.1.254" } << "10.8.1.0"
                                                << "24"
                                                << "";
    // The peer listed last has .5, but the rule looks at the highest, .200, and gives .201. Going
    // by the last line could hand out an address that is already taken.
    QTest::newRow("highest, not last") << QStringList{ "10.8.1.200", "10.8.1.5" } << "10.8.1.0"
                                       << "24"
                                       << "10.8.1.201";
    QTest::newRow("out of order") << QStringList{ "10.8.1.7", "10.8.1.3", "10.8.1.6" } << "10.8.1.0"
                                  << "24"
                                  << "10.8.1.8";
    // .2 to .8 are free between the two peers, yet the result is .10, one above the highest.
    QTest::newRow("gaps are not reused") << QStringList{ "10.8.1.1", "10.8.1.9" } << "10.8.1.0"
                                         << "24"
                                         << "10.8.1.10";
    QTest::newRow("addresses outside the subnet ignored")
            << QStringList{ "10.8.2.9", "10.8.1.4", "192.168.1.250" } << "10.8.1.0"
            << "24"
            << "10.8.1.5";
    QTest::newRow("/16 skips .255 and .0") << QStringList{ "10.8.1.254" } << "10.8.0.0"
                                           << "16"
                                           << "10.8.2.1";
    QTest::newRow("/16 after a listed .255") << QStringList{ "10.8.1.255" } << "10.8.0.0"
                                             << "16"
                                             << "10.8.2.1";
    QTest::newRow("/16 full") << QStringList{ "10.8.255.254" } << "10.8.0.0"
                              << "16"
                              << "";
    QTest::newRow("/30 first") << QStringList() << "10.8.1.0"
                               << "30"
                               << "10.8.1.1";
    // A /30 has the four addresses .0 to .3. Without network and broadcast address, .1 and .2
    // remain, so the second client still fits and a third does not.
    QTest::newRow("/30 second") << QStringList{ "10.8.1.1" } << "10.8.1.0"
                                << "30"
                                << "10.8.1.2";
    QTest::newRow("/30 full") << QStringList{ "10.8.1.2" } << "10.8.1.0"
                              << "30"
                              << "";
    // A /32 is a single address, which leaves nothing between network and broadcast address to
    // give out.
    QTest::newRow("/32 has no room") << QStringList() << "10.8.1.0"
                                     << "32"
                                     << "";
    // This row and the next two hold settings that cannot be read as a subnet. They end in the
    // same error as a full subnet, with no fallback to a default network.
    QTest::newRow("subnet not an address") << QStringList() << "ten.eight"
                                           << "24"
                                           << "";
    QTest::newRow("prefix too long") << QStringList() << "10.8.1.0"
                                     << "33"
                                     << "";
    QTest::newRow("prefix not a number") << QStringList() << "10.8.1.0"
                                         << "x"
                                         << "";
}

void TestWireguardConfigurator::nextClientIp()
{
    QFETCH(QStringList, used);
    QFETCH(QString, subnet);
    QFETCH(QString, cidr);
    QFETCH(QString, expected);
    // Starts at a value that neither outcome expects, so the test also fails if nextClientIp()
    // leaves the error untouched, on success as well as on refusal.
    ErrorCode error = ErrorCode::UnknownError;
    const QString ip = WireguardConfigurator::nextClientIp(addresses(used), subnet, cidr, error);
    QCOMPARE(error, expected.isEmpty() ? ErrorCode::InternalError : ErrorCode::NoError);
    QCOMPARE(ip, expected);
}

void TestWireguardConfigurator::isValidKey_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("valid");
    // A real key is 32 bytes, written as 44 base64 characters that end in one equals sign. The
    // rows below damage this form in one way at a time.
    const QString key = WireguardConfigurator::genClientKeys().clientPubKey;
    QTest::newRow("a key") << key << true;
    QTest::newRow("empty") << QString() << false;
    QTest::newRow("carriage return") << key + "\r" << false;
    // Qt's base64 decoder by default skips characters outside its alphabet, so this text would
    // still decode to 32 bytes. Decoding and counting bytes is not enough to refuse it.
    QTest::newRow("line break inside") << key.left(20) + "\n" + key.mid(20) << false;
    // 31 and 33 bytes both encode to 44 characters, the same as 32 bytes do. The length of the
    // text alone cannot tell these two rows from a key.
    QTest::newRow("31 bytes") << QString::fromLatin1(QByteArray(31, 'x').toBase64()) << false;
    QTest::newRow("33 bytes") << QString::fromLatin1(QByteArray(33, 'x').toBase64()) << false;
    // Without the closing equals sign 43 characters remain. Only the exact written form of a key
    // is accepted.
    QTest::newRow("unpadded") << key.chopped(1) << false;
    // Keys are written into configuration files that are read line by line. A text like this one
    // would bring its own AllowedIPs line into the peer section, so the whole text has to be
    // refused, even though its first line is a valid key.
    QTest::newRow("a second line") << key + "\nAllowedIPs = 0.0.0.0/0" << false;
}

void TestWireguardConfigurator::isValidKey()
{
    QFETCH(QString, key);
    QFETCH(bool, valid);
    QCOMPARE(WireguardConfigurator::isValidKey(key), valid);
}

void TestWireguardConfigurator::readConfigLines_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("expected");
    // One text serves all rows. It mixes padded lines, a line without blanks, a value that itself
    // contains the separator, a repeated key and two section headers.
    const QString text = "[Interface]\n  Jc = 4  \nS1=15\nI1 = <b 0x01> = x\nH1 = 7\n"
                         "H1 = 9\n[Peer]\nEndpoint = host:1\nS2 = \n";
    QTest::newRow("trimmed") << text << "Jc"
                             << "4";
    // The separator is the equals sign with a blank on both sides, so S1=15 is not taken as a
    // setting.
    QTest::newRow("no blanks around =") << text << "S1"
                                        << "";
    // The line splits into three pieces at the separator, not two, and is left out as a whole
    // instead of being cut at the first or the last one.
    QTest::newRow("value holding \" = \"") << text << "I1"
                                           << "";
    QTest::newRow("later line wins") << text << "H1"
                                     << "9";
    QTest::newRow("section lines are no keys") << text << "[Peer]"
                                               << "";
    QTest::newRow("other lines read") << text << "Endpoint"
                                      << "host:1";
}

void TestWireguardConfigurator::readConfigLines()
{
    QFETCH(QString, text);
    QFETCH(QString, key);
    QFETCH(QString, expected);
    // Looking up a key that is not there gives an empty text, so an empty expected value covers
    // both a line that was not read and one without a value.
    QCOMPARE(CwgConfigurator::readConfigLines(text).value(key), expected);
}

void TestWireguardConfigurator::dnsFilledOnlyWhenUsed()
{
    corvane::WireGuardProtocolConfig stored;
    corvane::WireGuardClientConfig client;
    client.config = QStringLiteral("[Interface]\nDNS = $PRIMARY_DNS, $SECONDARY_DNS\n");
    stored.setClientConfig(client);

    // No session is passed, since filling in local settings works on the stored text alone and
    // needs no server.
    WireguardConfigurator configurator(nullptr, false);
    corvane::ConnectionSettings connection;
    // The secondary server is empty on purpose. Its placeholder is replaced by nothing, while the
    // comma and the blank after the primary server stay in the line.
    connection.dnsSettings = { QStringLiteral("1.1.1.1"), QString() };
    QCOMPARE(configurator.processConfigWithLocalSettings(connection, stored).nativeConfig(),
             QStringLiteral("[Interface]\nDNS = 1.1.1.1, \n"));
    corvane::ExportSettings exported;
    exported.dnsSettings = { QStringLiteral("9.9.9.9"), QStringLiteral("149.112.112.112") };
    QCOMPARE(configurator.processConfigWithExportSettings(exported, stored).nativeConfig(),
             QStringLiteral("[Interface]\nDNS = 9.9.9.9, 149.112.112.112\n"));
}

void TestWireguardConfigurator::exportWritesTheClientMtu_data()
{
    QTest::addColumn<bool>("cwg");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("mtu");
    QTest::addColumn<QString>("expected");
    const QString file = QStringLiteral("[Interface]\nAddress = 10.8.1.2/32\n\n[Peer]\n"
                                        "PublicKey = k\n");
    // The MTU line is expected directly below the [Interface] header, ahead of the lines already
    // there, with the rest of the text unchanged.
    const QString withMtu = QStringLiteral("[Interface]\nMTU = 1280\nAddress = 10.8.1.2/32\n\n"
                                           "[Peer]\nPublicKey = k\n");
    QTest::newRow("WireGuard") << false << file << "1280" << withMtu;
    QTest::newRow("CWG") << true << file << "1280" << withMtu;
    // Section and key are in lower case here and must still be recognised. The file's 1420 wins
    // over the stored 1280, and no second MTU line is added.
    QTest::newRow("the file's own MTU stays") << false << "[interface]\nmtu = 1420\n[Peer]\n"
                                              << "1280"
                                              << "[interface]\nmtu = 1420\n[Peer]\n";
    QTest::newRow("no MTU stored") << false << file << "" << file;
    // The stored value has to be a number as a whole. Reading just the leading digits would turn
    // this row into 1280; instead, the text stays as it was.
    QTest::newRow("a stored MTU that is no number") << false << file << "1280; id" << file;
    QTest::newRow("a stored MTU out of range") << false << file << "70000" << file;
}

void TestWireguardConfigurator::exportWritesTheClientMtu()
{
    QFETCH(bool, cwg);
    QFETCH(QString, text);
    QFETCH(QString, mtu);
    QFETCH(QString, expected);
    corvane::ProtocolConfig stored;
    // The two branches do the same for the two protocol types. The type put into ProtocolConfig
    // matches the flag given to the configurator below, so the export finds the client part it
    // looks for.
    if (cwg) {
        corvane::CwgProtocolConfig config;
        corvane::CwgClientConfig client;
        client.config = text;
        client.mtu = mtu;
        config.setClientConfig(client);
        stored = corvane::ProtocolConfig(config);
    } else {
        corvane::WireGuardProtocolConfig config;
        corvane::WireGuardClientConfig client;
        client.config = text;
        client.mtu = mtu;
        config.setClientConfig(client);
        stored = corvane::ProtocolConfig(config);
    }
    WireguardConfigurator configurator(nullptr, cwg);
    // The export settings are default built and the texts hold no DNS placeholders, so any
    // difference from the input comes from the MTU step.
    QCOMPARE(configurator.processConfigWithExportSettings(corvane::ExportSettings{}, stored)
                     .nativeConfig(),
             expected);
}

void TestWireguardConfigurator::wireGuardIssuance()
{
    if (!m_server)
        QSKIP("needs root: the fake containers run a wireguard-go interface");
    const DockerContainer container = DockerContainer::WireGuard;
    const QString file = QStringLiteral("/opt/corvane/wireguard/wg0.conf");
    QVERIFY(prepareContainer(container, file, QStringLiteral("/opt/corvane/wireguard"),
                             QStringLiteral("wg0")));
    // Baseline for the comparison after each round: the file may grow by the new peer blocks and
    // change nowhere else.
    const QString before = containerFile(container, file);
    const QString serverPub =
            containerFile(container, "/opt/corvane/wireguard/wireguard_server_public_key.key")
                    .trimmed();
    const QString psk =
            containerFile(container, "/opt/corvane/wireguard/wireguard_psk.key").trimmed();

    corvane::WireGuardProtocolConfig stored;
    stored.serverConfig.port = QString(); // falls back to 51820
    corvane::WireGuardClientConfig previous;
    // The MTU of the earlier client part has to carry over into the new profile.
    // addressAfterHighestListed() covers the case without such a part, where 1376 is used.
    previous.mtu = QStringLiteral("1280");
    stored.setClientConfig(previous);
    corvane::ContainerConfig config;
    config.container = container;
    config.protocolConfig = stored;

    QStringList issuedIps;
    QString expectedFile = before;
    for (int round = 0; round < 2; ++round) {
        // Cleared in each round, so that the channel limit below applies to one issuance and not
        // to the sum of both.
        m_server->clearCommandLog();
        SshSession session;
        WireguardConfigurator configurator(&session, false);
        ErrorCode error = ErrorCode::UnknownError;
        const corvane::ProtocolConfig result = configurator.createConfig(
                credentials(), container, config, { "1.1.1.1", "1.0.0.1" }, error);
        QCOMPARE(error, ErrorCode::NoError);
        // two SCPs and twelve commands; the issue allows fifteen channels
        QVERIFY2(channelsSince() <= 15, qPrintable(m_server->commandLog().join('\n')));
        // The reload has to come last, after the peer is in the file. wg-quick strip removes the
        // settings wg itself does not know, such as Address, and syncconf updates the interface
        // without interrupting the peers it already has. The echo runs only if syncconf succeeded.
        // Bash is named because the <( ) form is not plain sh.
        QCOMPARE(m_server->commandLog().last(),
                 "sudo docker exec -i " + containerName(container) +
                         " bash -c 'wg syncconf wg0 <(wg-quick strip " + file +
                         ") && echo corvane_syncconf=ok'");

        const auto *wg = std::get_if<corvane::WireGuardProtocolConfig>(&result.variant);
        QVERIFY(wg && wg->clientConfig);
        const corvane::WireGuardClientConfig &client = *wg->clientConfig;
        const QString ip = QStringLiteral("10.8.1.%1").arg(round + 1);
        QCOMPARE(client.clientIp, ip);
        // The pair is checked with wg again, this time as it comes out of a full issuance: the
        // private key in the profile has to match the public key that identifies the client and
        // goes to the server.
        QCOMPARE(wgPubkey(client.clientPrivKey), client.clientPubKey);
        QCOMPARE(client.clientId, client.clientPubKey);
        QCOMPARE(client.serverPubKey, serverPub);
        QCOMPARE(client.pskKey, psk);
        QCOMPARE(client.hostName, m_server->host());
        QCOMPARE(client.port, 51820);
        QCOMPARE(client.persistentKeepAlive, QStringLiteral("25"));
        QCOMPARE(client.mtu, QStringLiteral("1280"));
        QCOMPARE(client.allowedIps, (QStringList{ "0.0.0.0/0", "::/0" }));
        QVERIFY(!client.isObfuscationEnabled);
        // Compared as a whole, so an extra, missing or reordered line fails. The DNS placeholders
        // are still in the text at this point, which is what dnsFilledOnlyWhenUsed() starts from.
        QCOMPARE(client.config,
                 "[Interface]\nAddress = " + ip +
                         "/32\nDNS = $PRIMARY_DNS, $SECONDARY_DNS\nPrivateKey = " +
                         client.clientPrivKey + "\n\n[Peer]\nPublicKey = " + serverPub +
                         "\nPresharedKey = " + psk + "\nAllowedIPs = 0.0.0.0/0, ::/0\nEndpoint = " +
                         m_server->host() + ":51820\nPersistentKeepalive = 25\n");

        // Grows along with the rounds, so the second comparison also proves that the first peer's
        // block was left alone. The block ends in an empty line, which lets the next [Peer] start
        // on a line of its own.
        expectedFile += "[Peer]\nPublicKey = " + client.clientPubKey + "\nPresharedKey = " + psk +
                "\nAllowedIPs = " + ip + "/32\n\n";
        QCOMPARE(containerFile(container, file), expectedFile);
        // Key, tab, address: the form in which wg lists allowed addresses, so the line can be
        // searched for in the live output.
        issuedIps << client.clientPubKey + "\t" + ip + "/32";
    }
    // both peers are live in the running interface
    const QString live = liveAllowedIps(container, QStringLiteral("wg0"));
    for (const QString &line : issuedIps)
        QVERIFY2(live.contains(line), qPrintable(live));
}

void TestWireguardConfigurator::addressAfterHighestListed()
{
    if (!m_server)
        QSKIP("needs root: the fake containers run a wireguard-go interface");
    const DockerContainer container = DockerContainer::WireGuard;
    const QString file = QStringLiteral("/opt/corvane/wireguard/wg0.conf");
    QVERIFY(prepareContainer(container, file, QStringLiteral("/opt/corvane/wireguard"),
                             QStringLiteral("wg0")));
    const QString peers =
            "[Peer]\nPublicKey = " + WireguardConfigurator::genClientKeys().clientPubKey +
            "\nAllowedIPs = 10.9.0.40/32\n\n[Peer]\nPublicKey = " +
            WireguardConfigurator::genClientKeys().clientPubKey + "\nAllowedIPs = 10.9.0.12/32\n\n";
    QVERIFY(writeContainerFile(container, file, containerFile(container, file) + peers));

    corvane::WireGuardProtocolConfig stored;
    stored.serverConfig.subnetAddress = QStringLiteral("10.9.0.0");
    stored.serverConfig.subnetCidr = QStringLiteral("24");
    stored.serverConfig.port = QStringLiteral("51999");
    corvane::ContainerConfig config;
    config.container = container;
    config.protocolConfig = stored;
    SshSession session;
    WireguardConfigurator configurator(&session, false);
    ErrorCode error = ErrorCode::UnknownError;
    const corvane::ProtocolConfig result =
            configurator.createConfig(credentials(), container, config, {}, error);
    QCOMPARE(error, ErrorCode::NoError);
    const auto *wg = std::get_if<corvane::WireGuardProtocolConfig>(&result.variant);
    QVERIFY(wg && wg->clientConfig);
    QCOMPARE(wg->clientConfig->clientIp, QStringLiteral("10.9.0.41"));
    QCOMPARE(wg->clientConfig->port, 51999);
    QVERIFY(wg->clientConfig->config.contains(":51999\n"));
    QCOMPARE(wg->serverConfig.subnetAddress, QStringLiteral("10.9.0.0"));
    // No client part was stored before, so there is no MTU to carry over and the default applies.
    QCOMPARE(wg->clientConfig->mtu, QStringLiteral("1376"));
}

void TestWireguardConfigurator::fullSubnetAppendsNothing()
{
    if (!m_server)
        QSKIP("needs root: the fake containers run a wireguard-go interface");
    const DockerContainer container = DockerContainer::WireGuard;
    const QString file = QStringLiteral("/opt/corvane/wireguard/wg0.conf");
    QVERIFY(prepareContainer(container, file, QStringLiteral("/opt/corvane/wireguard"),
                             QStringLiteral("wg0")));
    // A single peer is enough to fill the subnet, because the rule only looks above the highest
    // address and .254 is the last one in a /24.
    const QString full = containerFile(container, file) +
            "[Peer]\nPublicKey = " + WireguardConfigurator::genClientKeys().clientPubKey +
            "\nAllowedIPs = 10.8.1.254/32\n\n";
    QVERIFY(writeContainerFile(container, file, full));

    corvane::ContainerConfig config;
    config.container = container;
    config.protocolConfig = corvane::WireGuardProtocolConfig{};
    // Cleared after the container and its file are set up, so that the log shows what
    // createConfig() sent.
    m_server->clearCommandLog();
    SshSession session;
    WireguardConfigurator configurator(&session, false);
    ErrorCode error = ErrorCode::UnknownError;
    const corvane::ProtocolConfig result =
            configurator.createConfig(credentials(), container, config, {}, error);
    QCOMPARE(error, ErrorCode::InternalError);
    // An error must come without a client part, so a caller cannot store or show a profile the
    // server does not know.
    QVERIFY(!result.hasClientConfig());
    QCOMPARE(containerFile(container, file), full);
    // only the read of the addresses went out: one upload of that script
    int scp = 0;
    // A complete issuance makes two uploads, as wireGuardIssuance() notes. A count of one shows
    // that it stopped before the upload that adds the peer.
    for (const QString &command : m_server->commandLog())
        scp += command.startsWith("scp ") ? 1 : 0;
    QCOMPARE(scp, 1);
    QVERIFY(!m_server->commandLog().join('\n').contains("syncconf"));
}

void TestWireguardConfigurator::brokenKeyFiles_data()
{
    QTest::addColumn<QString>("keyFile");
    // The marker is needed because an empty content already has a meaning of its own: the file
    // exists but holds nothing.
    QTest::addColumn<QString>("content"); // "<missing>": removed
    QTest::newRow("empty psk") << "wireguard_psk.key"
                               << "";
    // The file is not empty, but nothing is left once the line break is trimmed. A check of the
    // file size alone would let it through.
    QTest::newRow("only a line break") << "wireguard_psk.key"
                                       << "\n";
    QTest::newRow("missing public key") << "wireguard_server_public_key.key"
                                        << "<missing>";
    // The first line is a valid key, so reading only that line would hide the problem. The content
    // has to be judged as a whole.
    QTest::newRow("public key with a second line")
            << "wireguard_server_public_key.key"
            << WireguardConfigurator::genClientKeys().clientPubKey + "\nAllowedIPs = 0.0.0.0/0\n";
    // A generated public key serves as the preshared key, since both are 32 bytes in base64. Only
    // the carriage return makes this content wrong.
    QTest::newRow("psk with a carriage return")
            << "wireguard_psk.key" << WireguardConfigurator::genClientKeys().clientPubKey + "\r\n";
}

void TestWireguardConfigurator::brokenKeyFiles()
{
    if (!m_server)
        QSKIP("needs root: the fake containers run a wireguard-go interface");
    QFETCH(QString, keyFile);
    QFETCH(QString, content);
    const DockerContainer container = DockerContainer::WireGuard;
    const QString file = QStringLiteral("/opt/corvane/wireguard/wg0.conf");
    QVERIFY(prepareContainer(container, file, QStringLiteral("/opt/corvane/wireguard"),
                             QStringLiteral("wg0")));
    const QString keyPath = "/opt/corvane/wireguard/" + keyFile;
    if (content == "<missing>") {
        m_server->runInContainer(containerName(container), "rm -f " + keyPath);
    } else {
        QVERIFY(writeContainerFile(container, keyPath, content));
    }
    // Read after the key file has been damaged. The comparison at the end shows that a refused
    // issuance leaves no peer block behind.
    const QString before = containerFile(container, file);

    corvane::ContainerConfig config;
    config.container = container;
    config.protocolConfig = corvane::WireGuardProtocolConfig{};
    SshSession session;
    WireguardConfigurator configurator(&session, false);
    ErrorCode error = ErrorCode::UnknownError;
    const corvane::ProtocolConfig result =
            configurator.createConfig(credentials(), container, config, {}, error);
    // Has its own code, apart from the InternalError of a full subnet and the ServerReloadFailed
    // of a dead interface.
    QCOMPARE(error, ErrorCode::ServerCheckFailed);
    QVERIFY(!result.hasClientConfig());
    QCOMPARE(containerFile(container, file), before);
}

// The two containers differ in file name, interface name and tool. The MTU columns cover both
// sources: a stored 1280 is kept, and an empty value gives way to 1376.
void TestWireguardConfigurator::cwgIssuance_data()
{
    QTest::addColumn<DockerContainer>("container");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("interfaceName");
    QTest::addColumn<QString>("previousMtu");
    QTest::addColumn<QString>("mtu");
    QTest::newRow("Cwg2") << DockerContainer::Cwg2 << "/opt/corvane/cwg/cwg0.conf"
                          << "cwg0"
                          << "1280"
                          << "1280";
    QTest::newRow("Cwg (legacy)") << DockerContainer::Cwg << "/opt/corvane/cwg/wg0.conf"
                                  << "wg0"
                                  << ""
                                  << "1376";
}

void TestWireguardConfigurator::cwgIssuance()
{
    if (!m_server)
        QSKIP("needs root: the fake containers run a wireguard-go interface");
    QFETCH(DockerContainer, container);
    QFETCH(QString, file);
    QFETCH(QString, interfaceName);
    QFETCH(QString, previousMtu);
    QFETCH(QString, mtu);
    QVERIFY(prepareContainer(container, file, QStringLiteral("/opt/corvane/cwg"), interfaceName));
    const bool version3 = container == DockerContainer::Cwg2;

    corvane::CwgProtocolConfig stored;
    stored.serverConfig = cwgServer(version3);
    corvane::CwgClientConfig previous;
    previous.mtu = previousMtu;
    stored.setClientConfig(previous);
    corvane::ContainerConfig config;
    config.container = container;
    config.protocolConfig = stored;

    m_server->clearCommandLog();
    SshSession session;
    const auto configurator = std::make_unique<CwgConfigurator>(&session);
    QVERIFY(configurator->isCwg());
    ErrorCode error = ErrorCode::UnknownError;
    const corvane::ProtocolConfig result =
            configurator->createConfig(credentials(), container, config, {}, error);
    QCOMPARE(error, ErrorCode::NoError);
    // The interface cwg0 is reloaded with cwg and cwg-quick, the legacy wg0 with wg and wg-quick.
    // The rest of the command is the same.
    const QString tool = interfaceName == "cwg0" ? "cwg" : "wg";
    QCOMPARE(m_server->commandLog().last(),
             "sudo docker exec -i " + containerName(container) + " bash -c '" + tool +
                     " syncconf " + interfaceName + " <(" + tool + "-quick strip " + file +
                     ") && echo corvane_syncconf=ok'");

    const auto *cwg = std::get_if<corvane::CwgProtocolConfig>(&result.variant);
    QVERIFY(cwg && cwg->clientConfig);
    const corvane::CwgClientConfig &client = *cwg->clientConfig;
    // Issuing a client must hand the server part back unchanged; comparing the JSON covers all the
    // fields written there in one step.
    QCOMPARE(cwg->serverConfig.toJson(), stored.serverConfig.toJson());
    QCOMPARE(client.clientIp, QStringLiteral("10.8.1.1"));
    QCOMPARE(client.port, 55424);
    QCOMPARE(wgPubkey(client.clientPrivKey), client.clientPubKey);
    QCOMPARE(client.mtu, mtu);
    // the flow's value, not the text's PersistentKeepalive line
    QCOMPARE(client.persistentKeepAlive, QString(version3 ? "25-35" : "25"));
    // Checked for the legacy container only; with version3 true the condition holds without
    // looking at the text.
    QVERIFY(version3 || client.config.contains("\nPersistentKeepalive = 25"));
    QVERIFY(client.config.contains(":55424\n"));
    // the parameters come back as the server part holds them; those the
    // template lacks, or that are empty, stay empty and out of the JSON
    QStringList expected = parametersOf(stored.serverConfig);
    // Counted from 0 in parametersOf(), entry 5 is cookieReplyPacketJunkSize and entry 6 is
    // transportPacketJunkSize. cwgServer() sets them to 20 and 22, so a client part that copied
    // the server part instead of reading the filled template would fail here.
    if (!version3)
        expected[5] = expected[6] = QString(); // S3, S4
    QCOMPARE(parametersOf(client), expected);
    const QJsonObject json = client.toJson();
    const QStringList keys = corvane::configKey::cwgProtocolKeys();
    // Entry i of the values belongs to entry i of the keys, which is why both lists must have the
    // same length and order. A key has to be absent from the JSON when its value is empty, not
    // present with an empty text.
    const QStringList values = parametersOf(client);
    for (int i = 0; i < keys.size(); ++i)
        QCOMPARE(json.contains(keys.at(i)), !values.at(i).isEmpty());
    // no line with an empty value is left in the text
    QVERIFY(!client.config.contains(QRegularExpression("(?m)^\\s*\\S+\\s*=\\s*$")));

    // The profile alone proves little: the peer also has to be in the running interface, under the
    // client's key and with the address the profile names.
    const QString live = liveAllowedIps(container, interfaceName);
    QVERIFY2(live.contains(client.clientPubKey + "\t10.8.1.1/32"), qPrintable(live));
}

corvane::ServerCredentials TestWireguardConfigurator::credentials() const
{
    corvane::ServerCredentials credentials;
    credentials.hostName = m_server->host();
    credentials.port = m_server->port();
    credentials.userName = m_server->keyUser();
    // The secret is the private key text, not a password, and it fits the user name set above
    // because the key was generated for that user.
    credentials.secretData = m_key.privateKey;
    return credentials;
}

void TestWireguardConfigurator::failedReloadIssuesNothing_data()
{
    QTest::addColumn<DockerContainer>("container");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("interfaceName");
    QTest::newRow("WireGuard") << DockerContainer::WireGuard << "/opt/corvane/wireguard/wg0.conf"
                               << "wg0";
    QTest::newRow("Cwg2") << DockerContainer::Cwg2 << "/opt/corvane/cwg/cwg0.conf"
                          << "cwg0";
}

// The peer reaches the file, but the running interface is gone: the reload
// fails, the user gets an error instead of a profile nothing serves, and the
// file is as it was.
void TestWireguardConfigurator::failedReloadIssuesNothing()
{
    if (!m_server)
        QSKIP("needs root: the fake containers run a wireguard-go interface");
    QFETCH(DockerContainer, container);
    QFETCH(QString, file);
    QFETCH(QString, interfaceName);
    // The key folder is the directory of the interface file, for example /opt/corvane/cwg for
    // /opt/corvane/cwg/cwg0.conf, so the rows need no column for it.
    QVERIFY(prepareContainer(container, file, QFileInfo(file).path(), interfaceName));
    int exitCode = -1;
    // Removing the interface leaves the container and its files usable. Every step up to the
    // reload can still succeed, and syncconf is the one that finds no interface.
    m_server->runInContainer(containerName(container), "ip link del " + interfaceName, &exitCode);
    // If the interface were still there, the reload would work and the test would not exercise the
    // failure at all.
    QCOMPARE(exitCode, 0);
    const QString before = containerFile(container, file);

    corvane::ContainerConfig config;
    config.container = container;
    // The Cwg2 container gets a full version-3 server part, so that issuance gets as far as the
    // reload and does not stop earlier for lack of parameters.
    if (container == DockerContainer::Cwg2) {
        corvane::CwgProtocolConfig stored;
        stored.serverConfig = cwgServer(true);
        config.protocolConfig = stored;
    } else {
        config.protocolConfig = corvane::WireGuardProtocolConfig{};
    }
    SshSession session;
    // Both kinds are driven through the base class pointer, so the same createConfig() call and
    // the same checks serve both rows.
    const std::unique_ptr<WireguardConfigurator> configurator = container == DockerContainer::Cwg2
            ? std::make_unique<CwgConfigurator>(&session)
            : std::make_unique<WireguardConfigurator>(&session, false);
    ErrorCode error = ErrorCode::UnknownError;
    const corvane::ProtocolConfig result =
            configurator->createConfig(credentials(), container, config, {}, error);
    QCOMPARE(error, ErrorCode::ServerReloadFailed);
    QVERIFY(!result.hasClientConfig());
    // The peer no one was given is taken out of the file again.
    QCOMPARE(containerFile(container, file), before);
}

// Provides a main() with a QCoreApplication, so the test runs without a display. The moc output is
// included below it because the Q_OBJECT class is declared in a .cpp file; without that include
// its meta-object code would be missing at link time.
QTEST_GUILESS_MAIN(TestWireguardConfigurator)
#include "tst_wireguardconfigurators.moc"
