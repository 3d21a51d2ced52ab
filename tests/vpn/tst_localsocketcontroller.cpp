// The tunnel-daemon client against a fake daemon: the activate request, line
// framing, every reply the parser refuses, the connection retries, logs, and
// the owner check of the daemon's socket.
#include "consolecapture.h"
#include "faketunneldaemon.h"
#include "vpn/localsocketcontroller.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <unistd.h>

namespace {

using Chunks = QList<QByteArray>;

// Reads a fixture from data/activate under the folder named by CORVANE_TEST_SOURCE_DIR. A file
// that cannot be opened ends the whole run through qFatal. Text that is not a JSON object is not
// reported: it comes back as an empty object.
QJsonObject readJson(const QString &name)
{
    QFile file(qEnvironmentVariable("CORVANE_TEST_SOURCE_DIR") + QStringLiteral("/data/activate/") +
               name);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", qPrintable(file.fileName()));
    return QJsonDocument::fromJson(file.readAll()).object();
}

// The result ends in exactly one line feed, which the framing rows rely on when they cut it off
// with chopped(1).
QByteArray line(const QJsonObject &reply)
{
    return FakeTunnelDaemon::line(reply);
}

// With connected false the first status needs no date, so this is the shortest reply that
// completes initialisation. With connected true and no date the controller would log an error and
// emit no initialized signal.
const QByteArray notConnected = line({ { "type", "status" }, { "connected", false } });

// Has no "connected" member, so it suits only a controller that is already Ready; as the first
// reply it would be refused with "connected expected". The counters are doubles because JSON
// numbers are held that way.
QJsonObject statusReply(const QString &gateway, const QString &device, double tx, double rx)
{
    return { { "type", "status" },
             { "serverIpv4Gateway", gateway },
             { "deviceIpv4Address", device },
             { "txBytes", tx },
             { "rxBytes", rx } };
}

// What the controller emitted, by signal.
struct Spies
{
    // A spy counts only what is emitted after it is attached. Build this before initialize() to
    // see the initialized signal, or after readyController() to leave the start-up signals out of
    // the counts.
    explicit Spies(LocalSocketController *c)
        : initialized(c, &ControllerImpl::initialized), connected(c, &ControllerImpl::connected),
          disconnected(c, &ControllerImpl::disconnected),
          statusUpdated(c, &ControllerImpl::statusUpdated),
          backendFailure(c, &ControllerImpl::backendFailure)
    {
    }
    QSignalSpy initialized;
    QSignalSpy connected;
    QSignalSpy disconnected;
    QSignalSpy statusUpdated;
    QSignalSpy backendFailure;
};

} // namespace

// init() gives each test row a new folder and a daemon object that is not yet listening, so a test
// chooses itself when the daemon appears. Most tests get that done by readyController(); those
// about the first reply or the retries start the daemon themselves or leave it down.
class tst_LocalSocketController : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void activateRequestMatchesGolden_data();
    void activateRequestMatchesGolden();
    void activateRequestDetails_data();
    void activateRequestDetails();
    void hostileValuesRefused_data();
    void hostileValuesRefused();
    void allowedRanges_data();
    void allowedRanges();

    void socketPathAndRetryDefaults();
    void requestsAreCompactLines();
    void framing_data();
    void framing();
    void parserErrors_data();
    void parserErrors();
    void firstStatusWithDate();
    void connectedWritesStatusBeforeSignals();
    void retriesThenGivesUp_data();
    void retriesThenGivesUp();
    void daemonAppearsDuringRetries();
    void closedSocketWhenReady();
    void requestsByState();
    void logs();
    void refusesDaemonOfAnotherUser();

private:
    // A controller connected to the fake daemon, past the first status reply.
    std::unique_ptr<LocalSocketController> readyController();

    // Declared before the daemon so that it is destroyed after it: the socket file lies in this
    // folder.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<FakeTunnelDaemon> m_daemon;
};

void tst_LocalSocketController::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    const QString path = m_dir->filePath(QStringLiteral("daemon.socket"));
    m_daemon = std::make_unique<FakeTunnelDaemon>(path);
    // The path and the interval are static settings shared by all controllers, so they are set
    // before a test builds one and put back in cleanup().
    LocalSocketController::setSocketPathForTesting(path);
    // At 5 ms, ten retries take about 50 ms; at the default of 500 ms they would take five
    // seconds.
    LocalSocketController::setRetryIntervalForTesting(5);
}

void tst_LocalSocketController::cleanup()
{
    // The daemon goes first, while the folder holding its socket still exists.
    m_daemon.reset();
    m_dir.reset();
    // An empty path and an interval of -1 bring back the defaults, as socketPathAndRetryDefaults()
    // checks.
    LocalSocketController::setSocketPathForTesting(QString());
    LocalSocketController::setRetryIntervalForTesting(-1);
}

std::unique_ptr<LocalSocketController> tst_LocalSocketController::readyController()
{
    // Failures here use qFatal because QVERIFY returns from its function without a value, which
    // does not compile in one that returns a pointer. closedSocketWhenReady() calls this twice, so
    // start() must also succeed while the daemon is already listening.
    if (!m_daemon->start())
        qFatal("fake daemon: %s", qPrintable(m_daemon->errorString()));
    // The reply is scripted before initialize(), since connecting is what makes the controller ask
    // for the status.
    m_daemon->setReplies(QStringLiteral("status"), { notConnected });
    auto controller = std::make_unique<LocalSocketController>();
    QSignalSpy initialized(controller.get(), &ControllerImpl::initialized);
    controller->initialize(nullptr, nullptr);
    // wait() sees only signals emitted after it is called. The isEmpty() check accepts one that
    // had already come, for which wait() would run into its timeout.
    if (!initialized.wait(5000) && initialized.isEmpty())
        qFatal("controller did not initialise");
    // Drops the scripted answer and the recorded start-up request. Callers can then count requests
    // from zero, and a later checkStatus() gets no reply that the test did not send itself.
    m_daemon->clearScript();
    m_daemon->clearRequests();
    return controller;
}

void tst_LocalSocketController::activateRequestMatchesGolden_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<int>("splitTunnelType");
    QTest::addColumn<QStringList>("sites");
    QTest::addColumn<QString>("golden");

    // Mode 1 sites end with the two DNS servers, as the connection object adds them.
    const QStringList wgOnly{ "198.51.100.0/24", "192.0.2.7", "1.1.1.1", "1.0.0.1" };
    const QStringList cwgOnly{ "198.51.100.0/24", "192.0.2.7", "172.29.172.254", "1.1.1.1" };
    // Mode 2 lists what stays outside the tunnel, so the DNS servers are not added here as they
    // are for mode 1.
    const QStringList except{ "198.51.100.0/24", "192.0.2.7" };
    QTest::newRow("wireguard, all sites")
            << "wireguard_input.json" << 0 << QStringList() << "wireguard_split0.json";
    QTest::newRow("wireguard, only listed")
            << "wireguard_input.json" << 1 << wgOnly << "wireguard_split1.json";
    QTest::newRow("wireguard, all but listed")
            << "wireguard_input.json" << 2 << except << "wireguard_split2.json";
    QTest::newRow("cwg, all sites") << "cwg_input.json" << 0 << QStringList() << "cwg_split0.json";
    QTest::newRow("cwg, only listed") << "cwg_input.json" << 1 << cwgOnly << "cwg_split1.json";
    QTest::newRow("cwg, all but listed") << "cwg_input.json" << 2 << except << "cwg_split2.json";
}

// What the daemon reads, byte for byte: the request is written from parsed
// values, and for the profiles the program issues that changes nothing.
void tst_LocalSocketController::activateRequestMatchesGolden()
{
    QFETCH(QString, input);
    QFETCH(int, splitTunnelType);
    QFETCH(QStringList, sites);
    QFETCH(QString, golden);

    // One input file serves three rows: the split mode and its sites are written over whatever the
    // file holds, and only the golden file differs.
    QJsonObject configuration = readJson(input);
    configuration.insert(QStringLiteral("splitTunnelType"), splitTunnelType);
    configuration.insert(QStringLiteral("splitTunnelSites"), QJsonArray::fromStringList(sites));
    const QJsonObject expected = readJson(golden);

    auto controller = readyController();
    controller->activate(configuration);
    QVERIFY(m_daemon->waitForRequests(QStringLiteral("activate"), 1));
    // Both sides are compact JSON, and QJsonObject keeps its keys sorted, so the layout and member
    // order of the golden file do not matter. An extra member, or a number where the daemon
    // expects text, does fail. The activate request is the first one recorded because
    // readyController() cleared the list.
    QCOMPARE(m_daemon->rawRequests().constFirst(),
             QJsonDocument(expected).toJson(QJsonDocument::Compact));
}

namespace {

// Both keys are 44 base64 characters ending in one '=', which makes 32 bytes: eleven groups of
// three, less one for the padding. The refusal rows damage this text, so the undamaged form has to
// be accepted.
const QString privateKey = QStringLiteral("dGGreK8vlBpkzlErsUPegzF7JV2cGKmoQDLyFOMrRVL=");
const QString serverKey = QStringLiteral("dGVzdC1zZXJ2ZXItcHVibGljLWtleS0wMDAwMDAwMDA=");

// The smallest client part a tunnel can be made from.
QJsonObject minimalClient()
{
    // Accepted as it stands, so when a row changes one member and the request is refused, that
    // change is the cause. The port is a JSON number on purpose: the text "51820" is refused.
    return { { "client_priv_key", privateKey },
             { "server_pub_key", serverKey },
             { "client_ip", "10.8.1.2" },
             { "hostName", "203.0.113.10" },
             { "port", 51820 } };
}

// Works on its own copy of the object. A member that exists already is replaced and a new one is
// added; nothing can be taken out this way, which is why the row without a private key is built by
// hand.
QJsonObject withMembers(QJsonObject object, const QJsonObject &members)
{
    for (auto it = members.constBegin(); it != members.constEnd(); ++it)
        object.insert(it.key(), it.value());
    return object;
}

// clientChanges goes into the client part, where for example mtu and allowed_ips are read; top
// goes beside it, where dns1, killSwitchOption and the split tunnel members are read. The protocol
// and the client part are inserted last, so top cannot replace them.
QJsonObject wireGuardConfiguration(const QJsonObject &clientChanges, const QJsonObject &top = {})
{
    QJsonObject c = top;
    c.insert("protocol", "wireguard");
    c.insert("wireguard_config_data", withMembers(minimalClient(), clientChanges));
    return c;
}

} // namespace

void tst_LocalSocketController::activateRequestDetails_data()
{
    QTest::addColumn<QJsonObject>("configuration");
    QTest::addColumn<QJsonObject>("present");
    QTest::addColumn<QStringList>("absent");

    const auto wg = [](const QJsonObject &client, const QJsonObject &top = {}) {
        return wireGuardConfiguration(client, top);
    };
    QTest::newRow("optional values absent are left out")
            << wg({}) << QJsonObject{ { "serverPort", 51820 }, { "deviceIpv4Address", "10.8.1.2" } }
            << QStringList{ "serverPskKey",     "deviceMTU",          "persistentKeepalive",
                            "primaryDnsServer", "secondaryDnsServer", "killSwitchOption" };
    QTest::newRow("numbers given as JSON numbers are written as text")
            << wg({ { "mtu", 1376 }, { "persistent_keep_alive", 25 } })
            << QJsonObject{ { "deviceMTU", "1376" }, { "persistentKeepalive", "25" } }
            << QStringList();
    // The values are parsed and written again, not passed through: "025-35" becomes "25-35" and
    // "01280" becomes "1280", so the daemon sees one spelling for each number.
    QTest::newRow("keep-alive range and leading zeros")
            << wg({ { "persistent_keep_alive", "025-35" }, { "mtu", "01280" } })
            << QJsonObject{ { "persistentKeepalive", "25-35" }, { "deviceMTU", "1280" } }
            << QStringList();
    // "off" is sent as an explicit "0". That differs from a missing value, for which the first row
    // expects no persistentKeepalive member.
    QTest::newRow("keep-alive off is 0")
            << wg({ { "persistent_keep_alive", "off" } })
            << QJsonObject{ { "persistentKeepalive", "0" } } << QStringList();
    QTest::newRow("kill switch as a JSON bool")
            << wg({}, { { "killSwitchOption", true }, { "dns1", "8.8.8.8" } })
            << QJsonObject{ { "killSwitchOption", true }, { "primaryDnsServer", "8.8.8.8" } }
            << QStringList{ "secondaryDnsServer" };
    QTest::newRow("built-in DNS drops the second server")
            << wg({}, { { "dns1", "172.29.172.254" }, { "dns2", "1.1.1.1" } })
            << QJsonObject{ { "primaryDnsServer", "172.29.172.254" } }
            << QStringList{ "secondaryDnsServer" };
    QTest::newRow("an empty second server is none")
            << wg({}, { { "dns1", "1.1.1.1" }, { "dns2", "" } })
            << QJsonObject{ { "primaryDnsServer", "1.1.1.1" } }
            << QStringList{ "secondaryDnsServer" };
    // Addresses are also written from their parsed form: the run of zero groups shrinks to "::"
    // and DB8 becomes db8. The comparison is on text, so an address passed through unchanged would
    // fail here.
    QTest::newRow("IPv6 resolvers in canonical form")
            << wg({},
                  { { "dns1", "2606:4700:4700:0:0:0:0:1111" },
                    { "allowedDnsServers", QJsonArray{ "2001:DB8::53" } } })
            << QJsonObject{ { "primaryDnsServer", "2606:4700:4700::1111" },
                            { "allowedDnsServers", QJsonArray{ "2001:db8::53" } } }
            << QStringList();
    // The app list is sent as vpnDisabledApps and its mode is not sent at all. The row also shows
    // that allowedDnsServers goes out as an empty array when none is given, while other optional
    // values are left out.
    QTest::newRow("apps go out whatever the app mode")
            << wg({},
                  { { "appSplitTunnelType", 1 }, { "splitTunnelApps", QJsonArray{ "/bin/a" } } })
            << QJsonObject{ { "vpnDisabledApps", QJsonArray{ "/bin/a" } },
                            { "allowedDnsServers", QJsonArray() } }
            << QStringList{ "appSplitTunnelType" };
    // Here an empty text or a number is skipped without an error, unlike mtu and
    // persistent_keep_alive, which accept JSON numbers. A text with bad content is refused
    // instead, as the rows of the next test show.
    QTest::newRow("CWG keys in a WireGuard profile, empty and non-text ones skipped")
            << wg({ { "Jc", "3" }, { "H1", "" }, { "H2", 5 }, { "MaxHandshakeAttempts", "15-20" } })
            << QJsonObject{ { "Jc", "3" }, { "MaxHandshakeAttempts", "15-20" } }
            << QStringList{ "H1", "H2" };
    // The member names say Ipv4, yet they carry an IPv6 server too. All three places must hold the
    // same canonical text.
    QTest::newRow("IPv6 server literal")
            << wg({ { "hostName", "2001:DB8::5" } })
            << QJsonObject{ { "serverIpv4AddrIn", "2001:db8::5" },
                            { "serverIpv4Gateway", "2001:db8::5" },
                            { "excludedAddresses", QJsonArray{ "2001:db8::5" } } }
            << QStringList();
    // The separator is written anew as a comma and a blank, whatever the input had, and each
    // address keeps its prefix.
    QTest::newRow("several device addresses")
            << wg({ { "client_ip", "10.8.0.2/32,fd42::2/128" } })
            << QJsonObject{ { "deviceIpv4Address", "10.8.0.2/32, fd42::2/128" } } << QStringList();
    // Blank texts are dropped before parsing, so they do not make the list invalid. An entry that
    // is not text, such as the number 10, is refused.
    QTest::newRow("blank allowed entries are no ranges")
            << wg({ { "allowed_ips", QJsonArray{ "10.0.0.0/8", " ", "" } } })
            << QJsonObject{ { "allowedIPAddressRanges",
                              QJsonArray{ QJsonObject{ { "address", "10.0.0.0" },
                                                       { "range", 8 },
                                                       { "isIpv6", false } } } } }
            << QStringList();
}

void tst_LocalSocketController::activateRequestDetails()
{
    QFETCH(QJsonObject, configuration);
    QFETCH(QJsonObject, present);
    QFETCH(QStringList, absent);

    // activateRequest() is static and only builds the request, so this test needs no daemon and no
    // connection.
    const LocalSocketController::ActivateRequest built =
            LocalSocketController::activateRequest(configuration);
    QVERIFY2(built.error.ok(), qPrintable(built.error.field + ' ' + built.error.reason));
    const QJsonObject &request = built.json;
    QCOMPARE(request.value("type").toString(), QStringLiteral("activate"));
    // This address is the same for every row, including the one whose client_ip brings an IPv6
    // address of its own.
    QCOMPARE(request.value("deviceIpv6Address").toString(), QStringLiteral("fd58:baa6:dead::1"));
    // QJsonValue compares the type as well as the value, so "1376" does not equal the number 1376.
    // Members that a row names neither as present nor as absent are not checked.
    for (auto it = present.constBegin(); it != present.constEnd(); ++it)
        QVERIFY2(request.value(it.key()) == it.value(), qPrintable(it.key()));
    for (const QString &key : absent)
        QVERIFY2(!request.contains(key), qPrintable(key));
}

// Values that an imported file or key could carry to the daemon, which runs as
// root: each is refused with the field named, and nothing reaches the daemon.
void tst_LocalSocketController::hostileValuesRefused_data()
{
    QTest::addColumn<QJsonObject>("configuration");
    QTest::addColumn<QString>("field");

    const auto wg = [](const QJsonObject &client, const QJsonObject &top = {}) {
        return wireGuardConfiguration(client, top);
    };
    // The expected field is the name used in the input, such as hostName, and not the name the
    // value gets in the request, so the user can find it in the profile.
    const auto row = [](const char *name, const QJsonObject &configuration, const char *field) {
        QTest::newRow(name) << configuration << QString::fromLatin1(field);
    };
    // toObject() returns a copy, so the client part has to be put back after the key is removed
    // from it.
    const QJsonObject noKey = [] {
        QJsonObject c = wireGuardConfiguration({});
        QJsonObject client = c.value("wireguard_config_data").toObject();
        client.remove("client_priv_key");
        c.insert("wireguard_config_data", client);
        return c;
    }();

    row("device address with a command", wg({ { "client_ip", "10.8.1.2; touch /tmp/x" } }),
        "client_ip");
    row("device address with a line", wg({ { "client_ip", "10.8.1.2\nPostUp = id" } }),
        "client_ip");
    // IPv4 prefixes end at 32 and IPv6 prefixes at 128. These rows show that a number in valid
    // digits is still checked against its address family.
    row("device prefix 999", wg({ { "client_ip", "10.8.1.2/999" } }), "client_ip");
    row("device prefix past int", wg({ { "client_ip", "10.8.1.2/2147483647" } }), "client_ip");
    row("device IPv6 prefix 129", wg({ { "client_ip", "fd00::2/129" } }), "client_ip");
    row("device address short form", wg({ { "client_ip", "10.8.1" } }), "client_ip");
    // Some address parsers read a leading zero as octal, which turns 010 into 8, and others read
    // it as 10. The text is refused so that two programs cannot take it for different addresses.
    row("device address octal form", wg({ { "client_ip", "010.8.1.2" } }), "client_ip");
    row("device address with a zone", wg({ { "client_ip", "fe80::1%eth0" } }), "client_ip");
    row("device address not text", wg({ { "client_ip", 167772162 } }), "client_ip");
    row("MTU with a line", wg({ { "mtu", "1420\nPostUp = touch /tmp/x" } }), "mtu");
    // 575 and 65536 lie just outside the accepted range of 576 to 65535, so an off-by-one in
    // either bound shows here.
    row("MTU below 576", wg({ { "mtu", "575" } }), "mtu");
    row("MTU above 65535", wg({ { "mtu", "65536" } }), "mtu");
    row("MTU negative", wg({ { "mtu", "-1" } }), "mtu");
    row("MTU fractional", wg({ { "mtu", 1420.5 } }), "mtu");
    row("keep-alive with a command", wg({ { "persistent_keep_alive", "25; id" } }),
        "persistent_keep_alive");
    row("keep-alive above 65535", wg({ { "persistent_keep_alive", "65536" } }),
        "persistent_keep_alive");
    row("keep-alive range backwards", wg({ { "persistent_keep_alive", "35-25" } }),
        "persistent_keep_alive");
    row("port 0 is no port", wg({ { "port", 0 } }), "port");
    row("port above 65535", wg({ { "port", 65536 } }), "port");
    row("port as text", wg({ { "port", "51820" } }), "port");
    row("private key with a command", wg({ { "client_priv_key", privateKey + "; id" } }),
        "client_priv_key");
    // 31 bytes also encode to 44 characters, only with two '=' at the end. A check of the text
    // length alone would accept this key; the decoded size has to be looked at.
    row("private key of 31 bytes",
        wg({ { "client_priv_key", QString::fromLatin1(QByteArray(31, 'k').toBase64()) } }),
        "client_priv_key");
    // Bytes of 0xfb bring out the two characters in which the alphabets differ: three of them are
    // "+/v7" in standard base64 and "-_v7" in the URL-safe form. Size and padding are right, so
    // the alphabet alone causes the refusal.
    row("private key in URL-safe base64",
        wg({ { "client_priv_key",
               QString::fromLatin1(
                       QByteArray(32, char(0xfb)).toBase64(QByteArray::Base64UrlEncoding)) } }),
        "client_priv_key");
    // Leaves 43 characters that a lenient decoder would still turn into the same 32 bytes, so this
    // row fails if the check relies on such a decoder.
    row("private key without its padding", wg({ { "client_priv_key", privateKey.chopped(1) } }),
        "client_priv_key");
    row("private key absent", noKey, "client_priv_key");
    row("server key with a line", wg({ { "server_pub_key", serverKey + "\nEndpoint = x" } }),
        "server_pub_key");
    row("pre-shared key not base64", wg({ { "psk_key", "not a key" } }), "psk_key");
    row("host with a command", wg({ { "hostName", "203.0.113.10; id" } }), "hostName");
    row("host with a blank", wg({ { "hostName", "vpn example.org" } }), "hostName");
    row("host absent (did not resolve)", wg({ { "hostName", "" } }), "hostName");
    row("allowed range with a command", wg({ { "allowed_ips", QJsonArray{ "0.0.0.0/0; id" } } }),
        "allowed_ips");
    row("allowed range prefix 33", wg({ { "allowed_ips", QJsonArray{ "10.0.0.0/33" } } }),
        "allowed_ips");
    row("allowed range not text", wg({ { "allowed_ips", QJsonArray{ 10 } } }), "allowed_ips");
    QJsonArray tooMany;
    for (int i = 0; i <= corvane::WireGuardClientValues::maxAllowedRanges; ++i)
        tooMany.append(QStringLiteral("10.%1.%2.0/24").arg(i / 256).arg(i % 256));
    row("10001 allowed ranges", wg({ { "allowed_ips", tooMany } }), "allowed_ips");
    row("CWG count with a command", wg({ { "Jc", "4; touch /tmp/x" } }), "Jc");
    row("CWG size negative", wg({ { "S1", "-12" } }), "S1");
    // 2147483648 is 2^31, one more than an int holds. The header value in the next row is
    // 4294967296, or 2^32, one more than 32 unsigned bits hold. Both would wrap to another number
    // if they were converted without a range check.
    row("CWG size past int", wg({ { "Jmax", "2147483648" } }), "Jmax");
    row("CWG header past 32 bits", wg({ { "H1", "4294967296" } }), "H1");
    row("CWG header range with text", wg({ { "H2", "1-2 x" } }), "H2");
    row("CWG template with a line", wg({ { "I1", "<r 2>\nPostUp = id" } }), "I1");
    row("CWG template with text outside tags", wg({ { "I2", "<r 2>; id" } }), "I2");
    row("CWG template unknown tag", wg({ { "I3", "<x 2>" } }), "I3");
    row("CWG template bytes not hex", wg({ { "I4", "<b 0xzz>" } }), "I4");
    row("CWG timer with a command", wg({ { "RekeyAfterTime", "$(id)" } }), "RekeyAfterTime");
    row("CWG switch with a blank", wg({ { "RandomTrailers", "on x" } }), "RandomTrailers");
    row("CWG text with a line", wg({ { "HeaderProtectionKey", "abc\nPostUp = id" } }),
        "HeaderProtectionKey");
    // U+202E is an invisible character that reverses the direction of the text after it, so what a
    // user sees can differ from what is sent.
    row("CWG text beyond ASCII",
        wg({ { "ContentPaddingAddition", QString::fromUtf8("12\u202e") } }),
        "ContentPaddingAddition");
    row("first DNS with a command", wg({}, { { "dns1", "1.1.1.1; rm -rf /" } }), "dns1");
    row("second DNS with a substitution", wg({}, { { "dns2", "$(touch /tmp/x)" } }), "dns2");
    row("DNS as a host name", wg({}, { { "dns1", "dns.example.org" } }), "dns1");
    // One bad entry refuses the whole request, although the entry before it is valid. The error
    // names the list and not the entry.
    row("allowed DNS with a command",
        wg({}, { { "allowedDnsServers", QJsonArray{ "9.9.9.9", "1.1.1.1;id" } } }),
        "allowedDnsServers");
    row("site with a command",
        wg({}, { { "splitTunnelType", 2 }, { "splitTunnelSites", QJsonArray{ "1.2.3.4; id" } } }),
        "splitTunnelSites");
    row("kill switch with other text", wg({}, { { "killSwitchOption", "true\nx" } }),
        "killSwitchOption");
}

void tst_LocalSocketController::hostileValuesRefused()
{
    QFETCH(QJsonObject, configuration);
    QFETCH(QString, field);

    // The same configuration is checked twice: first the builder by itself, for the code and the
    // field, then activate() on a live connection, to show that a refusal there writes nothing.
    const LocalSocketController::ActivateRequest built =
            LocalSocketController::activateRequest(configuration);
    QCOMPARE(built.error.code, corvane::ErrorCode::ImportInvalidConfigError);
    QCOMPARE(built.error.field, field);
    // The request is empty on an error, so a caller that overlooked the error would have no
    // half-built request to send.
    QVERIFY(built.json.isEmpty());

    auto controller = readyController();
    QSignalSpy failure(controller.get(), &ControllerImpl::backendFailure);
    controller->activate(configuration);
    // Counted without waiting, so the failure has to be emitted inside activate() itself.
    QCOMPARE(failure.count(), 1);
    // A status request after it proves the connection is alive and in order.
    controller->checkStatus();
    QVERIFY(m_daemon->waitForRequests(QStringLiteral("status"), 1));
    // Requests on one socket arrive in the order they were written. An activate sent by mistake
    // would therefore stand before the status in this list.
    QCOMPARE(m_daemon->requestTypes(), QStringList{ "status" });
}

void tst_LocalSocketController::allowedRanges_data()
{
    QTest::addColumn<QStringList>("allowedIps");
    QTest::addColumn<int>("type");
    QTest::addColumn<QStringList>("sites");
    QTest::addColumn<QStringList>("expected"); // "address/range/6 or 4"

    // The order counts: this exact pair means "everything", and only for it does the split mode
    // choose the ranges. The row with the pair swapped gets its own two ranges back even in mode
    // 1.
    const QStringList full{ "0.0.0.0/0", "::/0" };
    const QStringList sites{ "192.0.2.0/24", "198.51.100.1" };
    const QStringList defaults{ "0.0.0.0/0/4", "::/0/6" };
    QTest::newRow("full, all sites") << full << 0 << sites << defaults;
    QTest::newRow("full, all but listed") << full << 2 << sites << defaults;
    QTest::newRow("full, only listed")
            << full << 1 << sites << QStringList{ "192.0.2.0/24/4", "198.51.100.1/32/4" };
    QTest::newRow("full, only listed, no sites") << full << 1 << QStringList() << QStringList();
    // A mode that is not known gives no ranges at all; it does not fall back to routing
    // everything.
    QTest::newRow("full, unknown type") << full << 7 << sites << QStringList();
    QTest::newRow("empty list counts as full") << QStringList() << 0 << sites << defaults;
    QTest::newRow("swapped order is a listed set")
            << QStringList{ "::/0", "0.0.0.0/0" } << 1 << sites
            << QStringList{ "::/0/6", "0.0.0.0/0/4" };
    // A list other than the full pair is used as it stands, and the sites have no influence on it,
    // here in mode 2.
    QTest::newRow("listed ranges") << QStringList{ "10.0.0.0/8", "fd00::/8" } << 2 << sites
                                   << QStringList{ "10.0.0.0/8/4", "fd00::/8/6" };
    // A bare address is one host; host bits stay as written.
    QTest::newRow("bare addresses and host bits")
            << QStringList{ "10.1.2.3", "2001:db8::1", "10.0.0.1/8" } << 0 << sites
            << QStringList{ "10.1.2.3/32/4", "2001:db8::1/128/6", "10.0.0.1/8/4" };
}

void tst_LocalSocketController::allowedRanges()
{
    QFETCH(QStringList, allowedIps);
    QFETCH(int, type);
    QFETCH(QStringList, sites);
    QFETCH(QStringList, expected);

    // value() needs a text that parses, so the rows must hold valid addresses only. Bad texts are
    // covered by hostileValuesRefused().
    const auto parsed = [](const QStringList &texts) {
        QList<corvane::AddressPrefix> list;
        for (const QString &text : texts)
            list << corvane::AddressPrefix::parse(text).value();
        return list;
    };
    QStringList actual;
    for (const QJsonValue &value :
         LocalSocketController::allowedIpAddressRanges(parsed(allowedIps), type, parsed(sites))) {
        const QJsonObject o = value.toObject();
        actual << QStringLiteral("%1/%2/%3")
                          .arg(o.value("address").toString())
                          .arg(o.value("range").toInt())
                          .arg(o.value("isIpv6").toBool() ? 6 : 4);
    }
    QCOMPARE(actual, expected);
}

void tst_LocalSocketController::socketPathAndRetryDefaults()
{
    QCOMPARE(LocalSocketController::socketPath(), m_daemon->socketPath());
    QCOMPARE(LocalSocketController::retryIntervalMs(), 5);
    // The first two checks show the test settings in force; from here on the defaults are under
    // test. cleanup() resets them once more, which changes nothing.
    LocalSocketController::setSocketPathForTesting(QString());
    LocalSocketController::setRetryIntervalForTesting(-1);
    const QString system = QStringLiteral("/var/run/vadevodive/daemon.socket");
    // The default depends on the machine: the system path is used if something exists there, else
    // the one in /tmp. The expectation makes the same choice, so the test passes with or without
    // an installed daemon.
    QCOMPARE(LocalSocketController::socketPath(),
             QFileInfo::exists(system) ? system : QStringLiteral("/tmp/vadevodive.socket"));
    QCOMPARE(LocalSocketController::retryIntervalMs(), 500);
    QCOMPARE(LocalSocketController::maxRetries, 10);
}

void tst_LocalSocketController::requestsAreCompactLines()
{
    auto controller = readyController();
    QJsonObject configuration = readJson(QStringLiteral("wireguard_input.json"));
    controller->activate(configuration);
    controller->checkStatus();
    QVERIFY(m_daemon->waitForRequests(QStringLiteral("status"), 1));
    // waitForRequests() waited for the later of the two requests, so the activate written before
    // it must have been recorded by now.
    QCOMPARE(m_daemon->requestTypes(), (QStringList{ "activate", "status" }));
    for (const QByteArray &raw : m_daemon->rawRequests()) {
        const QJsonDocument document = QJsonDocument::fromJson(raw);
        QVERIFY(document.isObject());
        // Writing the parsed request again as compact JSON gives the same bytes, so it contains no
        // line feed. That matters because a line feed ends a message: one inside a request would
        // cut it in two.
        QCOMPARE(raw, document.toJson(QJsonDocument::Compact));
    }
    // The address is known as soon as activate() was called; no reply has come from the daemon.
    // connectedWritesStatusBeforeSignals() sees this value in the signal.
    QCOMPARE(controller->deviceAddress(), QStringLiteral("10.8.1.2"));
}

void tst_LocalSocketController::framing_data()
{
    // Chunks sent one by one, each read before the next; the gateways of the
    // status replies expected after each chunk.
    QTest::addColumn<Chunks>("chunks");
    QTest::addColumn<QList<QStringList>>("after");

    // The two gateways differ, so the list of gateways shows which reply was handled and in what
    // order.
    const QByteArray a = line(statusReply("10.0.0.1", "10.8.1.2", 1, 2));
    const QByteArray b = line(statusReply("10.0.0.2", "10.8.1.2", 3, 4));
    const QByteArray aNoLf = a.chopped(1);
    QTest::newRow("two replies in one write")
            << Chunks{ a + b } << QList<QStringList>{ { "10.0.0.1", "10.0.0.2" } };
    // The pieces are bytes 0 to 4, bytes 5 to 24 and the rest. The first two must be kept and
    // joined to the third, with no update until the line is complete.
    QTest::newRow("line split over three reads") << Chunks{ a.left(5), a.mid(5, 20), a.mid(25) }
                                                 << QList<QStringList>{ {}, {}, { "10.0.0.1" } };
    // Each expected list is cumulative: after the second chunk it holds both gateways, not just
    // the new one.
    QTest::newRow("reply and a half, then the rest")
            << Chunks{ a + b.left(10), b.mid(10) }
            << QList<QStringList>{ { "10.0.0.1" }, { "10.0.0.1", "10.0.0.2" } };
    // Blank lines, with or without a carriage return or spaces, must not count as replies or upset
    // the ones around them. A carriage return before the line feed does not belong to the reply.
    QTest::newRow("CRLF and blank lines")
            << Chunks{ "\r\n  \n" + aNoLf + "\r\n\n" + b.chopped(1) + "\r\n" }
            << QList<QStringList>{ { "10.0.0.1", "10.0.0.2" } };
    // The first chunk is already complete JSON, yet it must not be handled: the line feed marks
    // the end of a reply, not the closing brace.
    QTest::newRow("last line waits for its line feed")
            << Chunks{ aNoLf, "\n" } << QList<QStringList>{ {}, { "10.0.0.1" } };
}

void tst_LocalSocketController::framing()
{
    QFETCH(Chunks, chunks);
    QFETCH(QList<QStringList>, after);

    auto controller = readyController();
    Spies spies(controller.get());
    // Reads the first argument of every statusUpdated signal so far, which is the gateway.
    const auto gateways = [&spies] {
        QStringList seen;
        for (const QList<QVariant> &args : spies.statusUpdated)
            seen << args.at(0).toString();
        return seen;
    };
    QStringList before;
    for (int i = 0; i < chunks.size(); ++i) {
        m_daemon->send(chunks.at(i));
        if (after.at(i) == before) {
            // A chunk that completes no line must add nothing: give a wrong
            // update time to show.
            QTest::qWait(100);
            QCOMPARE(gateways(), after.at(i));
        } else {
            // Polling runs the event loop until the chunk has been handled. It also keeps the next
            // chunk from being sent early, which could join two chunks into one read and hide the
            // case under test.
            QTRY_COMPARE_WITH_TIMEOUT(gateways(), after.at(i), 5000);
        }
        before = after.at(i);
    }
}

void tst_LocalSocketController::parserErrors_data()
{
    QTest::addColumn<bool>("initializing"); // the line answers the first status request
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QString>("logged");
    QTest::addColumn<int>("stateAfter");
    QTest::addColumn<int>("initialized");
    QTest::addColumn<int>("backendFailureCode"); // -2: none emitted

    // Rows for a controller that has had its first status: the state stays 2 (Ready), and
    // initialized is 0 because the spies are attached after start-up.
    const auto ready = [](const char *name, const QByteArray &reply, const char *text,
                          int code = -2) {
        QTest::newRow(name) << false << reply << QString::fromLatin1(text) << 2 << 0 << code;
    };
    // Rows in which the line is the very first reply. No initialized signal may follow, even where
    // the state moves on to 2.
    const auto first = [](const char *name, const QByteArray &reply, const char *text, int state) {
        QTest::newRow(name) << true << reply << QString::fromLatin1(text) << state << 0 << -2;
    };
    first("first: not an object", "[1,2]\n", "Invalid JSON - object expected", 1);
    first("first: not JSON", "status\n", "Invalid JSON - object expected", 1);
    first("first: no type", "{\"connected\":false}\n", "Invalid JSON - no type", 1);
    first("first: type not text", "{\"type\":3}\n", "Invalid JSON - no type", 1);
    // A "connected" reply that would be valid later is refused here, because only a status is
    // accepted as the first reply.
    first("first: other type", line({ { "type", "connected" }, { "pubkey", "k" } }),
          "Unexpected command", 1);
    // The first status moves to Ready whatever follows.
    first("first: connected missing", line({ { "type", "status" } }),
          "Invalid JSON for status - connected expected", 2);
    first("first: connected as text", line({ { "type", "status" }, { "connected", "true" } }),
          "Invalid JSON for status - connected expected", 2);
    // The date is required only when connected is true; the reply in notConnected has none and is
    // accepted.
    first("first: date missing", line({ { "type", "status" }, { "connected", true } }),
          "Invalid JSON for status - date expected", 2);
    first("first: date invalid",
          line({ { "type", "status" }, { "connected", true }, { "date", "yesterday" } }),
          "Invalid JSON for status - date is invalid", 2);

    ready("gateway missing",
          line({ { "type", "status" },
                 { "deviceIpv4Address", "a" },
                 { "txBytes", 1 },
                 { "rxBytes", 1 } }),
          "Unexpected serverIpv4Gateway value");
    ready("device address a number",
          line({ { "type", "status" },
                 { "serverIpv4Gateway", "g" },
                 { "deviceIpv4Address", 5 },
                 { "txBytes", 1 },
                 { "rxBytes", 1 } }),
          "Unexpected deviceIpv4Address value");
    // The reply reaches the txBytes check with "g" and "a" as addresses, so those two are checked
    // for being text and not for being real addresses.
    ready("txBytes as text",
          line({ { "type", "status" },
                 { "serverIpv4Gateway", "g" },
                 { "deviceIpv4Address", "a" },
                 { "txBytes", "1" },
                 { "rxBytes", 1 } }),
          "Unexpected txBytes value");
    ready("rxBytes missing",
          line({ { "type", "status" },
                 { "serverIpv4Gateway", "g" },
                 { "deviceIpv4Address", "a" },
                 { "txBytes", 1 } }),
          "Unexpected rxBytes value");
    ready("pubkey missing", line({ { "type", "connected" } }), "Unexpected pubkey value");
    // A missing code is reported as -1, which is why the rows without any failure signal use -2 as
    // their mark.
    ready("backend failure without code", line({ { "type", "backendFailure" } }),
          "generic backend failure error", -1);
    ready("backend failure 0", line({ { "type", "backendFailure" }, { "errorCode", 0 } }),
          "generic backend failure error (fatal or error none)", 0);
    ready("backend failure 1", line({ { "type", "backendFailure" }, { "errorCode", 1 } }),
          "generic backend failure error (fatal or error none)", 1);
    // The code is cut to its lowest eight bits before it is judged: 256 becomes 0, 260 becomes 4
    // and -1 becomes 255. The message and the emitted number both follow from the cut value.
    ready("backend failure 256 is 0", line({ { "type", "backendFailure" }, { "errorCode", 256 } }),
          "generic backend failure error (fatal or error none)", 0);
    ready("backend failure 2", line({ { "type", "backendFailure" }, { "errorCode", 2 } }),
          "split tunnel backend failure error", 2);
    ready("backend failure 260 is 4", line({ { "type", "backendFailure" }, { "errorCode", 260 } }),
          "split tunnel backend failure error", 4);
    ready("backend failure 5", line({ { "type", "backendFailure" }, { "errorCode", 5 } }),
          "invalid backend failure error code", 5);
    ready("backend failure -1", line({ { "type", "backendFailure" }, { "errorCode", -1 } }),
          "invalid backend failure error code", 255);
    // An unknown type is logged together with the reply itself and is otherwise ignored: no
    // failure signal and no change of state.
    ready("unknown type", line({ { "type", "hello" } }),
          "Invalid command received: {\"type\":\"hello\"}");
    ready("not an object when ready", "\"text\"\n", "Invalid JSON - object expected");
}

void tst_LocalSocketController::parserErrors()
{
    QFETCH(bool, initializing);
    QFETCH(QByteArray, reply);
    QFETCH(QString, logged);
    QFETCH(int, stateAfter);
    QFETCH(int, initialized);
    QFETCH(int, backendFailureCode);

    std::unique_ptr<LocalSocketController> controller;
    std::unique_ptr<Spies> spies;
    ConsoleCapture console;
    if (initializing) {
        QVERIFY(m_daemon->start());
        m_daemon->setReplies(QStringLiteral("status"), { reply });
        controller = std::make_unique<LocalSocketController>();
        // The spies are attached before initialize(), so a wrong initialized signal from a refused
        // first reply would be counted.
        spies = std::make_unique<Spies>(controller.get());
        controller->initialize(nullptr, nullptr);
        QVERIFY(m_daemon->waitForRequests(QStringLiteral("status"), 1));
    } else {
        controller = readyController();
        spies = std::make_unique<Spies>(controller.get());
        m_daemon->send(reply);
    }
    // Both streams are searched, so the test does not depend on which of them a log level goes to.
    const auto printed = [&console] { return QString::fromUtf8(console.err() + console.out()); };
    const QString expected = QStringLiteral("LocalSocketController : ") + logged;
    // The line is handled in one go: once its message is out, so are its
    // state change and signals.
    (void)QTest::qWaitFor([&] { return printed().contains(expected); }, 5000);
    // The output is read and the console restored before the first check, so that a failure
    // message goes to the real console and not into the capture. A timeout of the wait above shows
    // up as missing text in that check.
    const QString err = printed();
    console.restore();

    QVERIFY2(err.contains(expected), qPrintable(err));
    QCOMPARE(int(controller->state()), stateAfter);
    QCOMPARE(spies->initialized.size(), initialized);
    QCOMPARE(spies->statusUpdated.size(), 0);
    QCOMPARE(spies->connected.size(), 0);
    QCOMPARE(spies->disconnected.size(), 0);
    if (backendFailureCode == -2) {
        QCOMPARE(spies->backendFailure.size(), 0);
    } else {
        QCOMPARE(spies->backendFailure.size(), 1);
        QCOMPARE(spies->backendFailure.first().at(0).toInt(), backendFailureCode);
    }
}

void tst_LocalSocketController::firstStatusWithDate()
{
    // Whole seconds only: Qt::TextDate writes no milliseconds, so a time that had them would not
    // come back equal.
    const QDateTime when(QDate(2026, 3, 4), QTime(5, 6, 7));
    QVERIFY(m_daemon->start());
    m_daemon->setReplies(QStringLiteral("status"),
                         { line({ { "type", "status" },
                                  { "connected", true },
                                  { "date", when.toString(Qt::TextDate) } }) });
    LocalSocketController controller;
    Spies spies(&controller);
    controller.initialize(nullptr, nullptr);
    QVERIFY(spies.initialized.wait(5000));
    // The first argument tells whether the daemon could be reached, the second whether it reports
    // a tunnel, and the third since when. After the retries run out the first is false.
    QCOMPARE(spies.initialized.first().at(0).toBool(), true);
    QCOMPARE(spies.initialized.first().at(1).toBool(), true);
    QCOMPARE(spies.initialized.first().at(2).toDateTime(), when);
    QCOMPARE(controller.state(), LocalSocketController::Ready);

    // Later status replies carry counters; they are never taken for the first one.
    m_daemon->send(line(statusReply("", "10.8.1.2", 5e3, 7e3)));
    QVERIFY(spies.statusUpdated.wait(5000));
    // The counters leave as the doubles 5e3 and 7e3 and must arrive as the whole numbers 5000 and
    // 7000. The empty gateway in the same reply is accepted, as it is text.
    QCOMPARE(spies.statusUpdated.first().at(2).toULongLong(), 5000ull);
    QCOMPARE(spies.statusUpdated.first().at(3).toULongLong(), 7000ull);
    QCOMPARE(spies.initialized.size(), 1);
}

void tst_LocalSocketController::connectedWritesStatusBeforeSignals()
{
    auto controller = readyController();
    controller->activate(readJson(QStringLiteral("wireguard_input.json")));
    QVERIFY(m_daemon->waitForRequests(QStringLiteral("activate"), 1));

    QStringList order;
    connect(controller.get(), &ControllerImpl::statusUpdated, this,
            [&](const QString &gateway, const QString &device, quint64 tx, quint64 rx) {
                // Lets the daemon take in what the controller has written so far while the signal
                // is still being handled. The count of 1 then shows that the status request was
                // written before the signal was emitted.
                m_daemon->pump(1000);
                order << QStringLiteral("statusUpdated(%1,%2,%3,%4) after %5 status requests")
                                 .arg(gateway, device)
                                 .arg(tx)
                                 .arg(rx)
                                 .arg(m_daemon->count(QStringLiteral("status")));
            });
    connect(controller.get(), &ControllerImpl::connected, this,
            [&](const QString &key, const QDateTime &date) {
                order << QStringLiteral("connected(%1,%2)").arg(key).arg(date.isValid());
            });
    // The reply has no date, and that is allowed: the connected signal carries an invalid one,
    // printed as 0. The statusUpdated before it has an empty gateway and zero counters, since no
    // real status has come yet.
    m_daemon->send(line({ { "type", "connected" }, { "pubkey", "server-key" } }));
    QTRY_COMPARE(order.size(), 2);
    QCOMPARE(order,
             (QStringList{ "statusUpdated(,10.8.1.2,0,0) after 1 status requests",
                           "connected(server-key,0)" }));
}

void tst_LocalSocketController::retriesThenGivesUp_data()
{
    QTest::addColumn<bool>("daemonCloses");
    QTest::newRow("no daemon at the path") << false;
    QTest::newRow("daemon closes every connection") << true;
}

void tst_LocalSocketController::retriesThenGivesUp()
{
    QFETCH(bool, daemonCloses);
    if (daemonCloses) {
        QVERIFY(m_daemon->start());
        // Here each connection succeeds and is then dropped. Such an attempt must use up a retry
        // like a refused one; if a successful connect reset the count, the controller would never
        // give up.
        m_daemon->setCloseOnConnect(true);
    }
    ConsoleCapture console;
    LocalSocketController controller;
    Spies spies(&controller);
    QElapsedTimer timer;
    timer.start();
    controller.initialize(nullptr, nullptr);
    QTRY_COMPARE_WITH_TIMEOUT(spies.disconnected.size(), 1, 10000);
    // The log and the connection count are kept as they were on giving up, then compared with the
    // values after a further wait of 200 ms.
    const QString log = QString::fromUtf8(console.out() + console.err());
    const int connectionsAtGivingUp = daemonCloses ? m_daemon->connectionCount() : 0;
    // Forty retry intervals more, still capturing: nothing reconnects afterwards.
    QTest::qWait(40 * 5);
    const QString logAfterWait = QString::fromUtf8(console.out() + console.err());
    console.restore();

    // One first attempt and ten retries, at least 5 ms apart.
    QCOMPARE(int(log.count(QStringLiteral("Connecting to: "))), 11);
    QVERIFY(timer.elapsed() >= 10 * 5);
    if (daemonCloses)
        QCOMPARE(connectionsAtGivingUp, 11);
    QCOMPARE(spies.initialized.size(), 1);
    QCOMPARE(spies.initialized.first().at(0).toBool(), false);
    QCOMPARE(spies.initialized.first().at(1).toBool(), false);
    QVERIFY(!spies.initialized.first().at(2).toDateTime().isValid());
    QCOMPARE(spies.disconnected.size(), 1);
    // Giving up also ends in Ready, so this state alone does not mean that a daemon is there. The
    // false in the initialized signal tells the two cases apart.
    QCOMPARE(controller.state(), LocalSocketController::Ready);
    QVERIFY(log.contains(QStringLiteral("ControllerError")));
    // Nothing reconnected during the wait after giving up.
    QCOMPARE(int(logAfterWait.count(QStringLiteral("Connecting to: "))), 11);
    if (daemonCloses)
        QCOMPARE(m_daemon->connectionCount(), 11);
    QCOMPARE(spies.disconnected.size(), 1);
}

void tst_LocalSocketController::daemonAppearsDuringRetries()
{
    // Ten retries at 40 ms last at least 400 ms, so after the 100 ms wait the controller is still
    // trying. With the 5 ms from init() the retries could be used up before the daemon starts.
    LocalSocketController::setRetryIntervalForTesting(40);
    LocalSocketController controller;
    Spies spies(&controller);
    controller.initialize(nullptr, nullptr);
    QTest::qWait(100);
    QCOMPARE(controller.state(), LocalSocketController::Initializing);
    QVERIFY(m_daemon->start());
    m_daemon->setReplies(QStringLiteral("status"), { notConnected });
    QVERIFY(spies.initialized.wait(5000));
    QCOMPARE(spies.initialized.first().at(0).toBool(), true);
    QCOMPARE(spies.disconnected.size(), 0);
    QCOMPARE(controller.state(), LocalSocketController::Ready);
}

void tst_LocalSocketController::closedSocketWhenReady()
{
    auto controller = readyController();
    Spies spies(controller.get());
    m_daemon->closeClient();
    QVERIFY(spies.disconnected.wait(5000));
    // Time for a second signal or a reconnection to show. At a retry interval of 5 ms, a
    // controller that tried again would raise the connection count above 1.
    QTest::qWait(50);
    // Reported once, though the socket says it twice (error and disconnection).
    QCOMPARE(spies.disconnected.size(), 1);
    QCOMPARE(controller->state(), LocalSocketController::Ready);
    QCOMPARE(m_daemon->connectionCount(), 1);

    // A "disconnected" reply is reported too, and leaves the connection open.
    auto second = readyController();
    Spies secondSpies(second.get());
    m_daemon->send(line({ { "type", "disconnected" } }));
    QVERIFY(secondSpies.disconnected.wait(5000));
    // A status request that reaches the daemon after its "disconnected" reply proves that only the
    // tunnel ended and not the socket connection.
    second->checkStatus();
    QVERIFY(m_daemon->waitForRequests(QStringLiteral("status"), 1));
}

void tst_LocalSocketController::requestsByState()
{
    QVERIFY(m_daemon->start());
    // The daemon never answers: the controller stays Initializing.
    LocalSocketController controller;
    Spies spies(&controller);
    controller.initialize(nullptr, nullptr);
    QVERIFY(m_daemon->waitForRequests(QStringLiteral("status"), 1));
    // Before the first reply deactivate() sends nothing but still emits disconnected, so whoever
    // waits for the end of a tunnel is not left waiting. This call accounts for the count of 1
    // below.
    controller.deactivate();
    controller.cleanupBackendLogs();
    controller.activate(readJson(QStringLiteral("cwg_input.json")));
    controller.checkStatus();
    QVERIFY(m_daemon->waitForRequests(QStringLiteral("status"), 2));
    // The second status shows that nothing written before it was missed; the short wait is for
    // anything written after it.
    QTest::qWait(30);
    // Only status leaves before the first status reply; activate waits for it.
    QCOMPARE(m_daemon->requestTypes(), (QStringList{ "status", "status" }));
    QVERIFY(controller.activationQueued());
    QCOMPARE(spies.disconnected.size(), 1);

    // Only requests triggered by the reply or sent after it are recorded from here, so the queued
    // activate must come first in the next list.
    m_daemon->clearRequests();
    m_daemon->send(notConnected);
    QVERIFY(spies.initialized.wait(5000));
    controller.deactivate();
    controller.cleanupBackendLogs();
    QVERIFY(m_daemon->waitForRequests(QStringLiteral("cleanlogs"), 1));
    // The queued activate left with the reply, before the later requests.
    QCOMPARE(m_daemon->requestTypes(), (QStringList{ "activate", "deactivate", "cleanlogs" }));
    QVERIFY(!controller.activationQueued());
    // The second deactivate() brings the count to 2, although the daemon sent no "disconnected"
    // reply: the signal does not wait for the daemon.
    QCOMPARE(spies.disconnected.size(), 2);
    QVERIFY(controller.multihopSupported());
    QVERIFY(controller.silentServerSwitchingSupported());
}

void tst_LocalSocketController::logs()
{
    QStringList received;
    // Stores into received, which is declared before the controllers and so outlives any callback
    // that they still hold.
    const auto collect = [&received](const QString &text) { received << text; };

    // Not ready: answered at once, empty, nothing sent.
    {
        QVERIFY(m_daemon->start());
        // initialize() is not called, so this controller has no connection although a daemon is
        // listening. The callback still has to be answered, inside the call, or its caller would
        // wait for ever.
        LocalSocketController idle;
        idle.getBackendLogs(collect);
        QCOMPARE(received, QStringList{ QString() });
        QCOMPARE(m_daemon->count(QStringLiteral("logs")), 0);
        m_daemon->stop();
        received.clear();
    }

    auto controller = readyController();
    controller->getBackendLogs(collect);
    QVERIFY(m_daemon->waitForRequests(QStringLiteral("logs"), 1));
    // The daemon separates log lines with '|' so that the reply stays on one line; the controller
    // turns each into a line feed.
    m_daemon->send(line({ { "type", "logs" }, { "logs", "a|b" } }));
    QTRY_COMPARE(received, QStringList{ QStringLiteral("a\nb") });

    // A reply nobody waits for is dropped; a newer request releases the older one.
    m_daemon->send(line({ { "type", "logs" }, { "logs", "late" } }));
    controller->getBackendLogs(collect);
    controller->getBackendLogs(collect);
    // No wait comes before this check, so the second call itself released the first callback with
    // empty text. Only one callback can be pending at a time.
    QCOMPARE(received, (QStringList{ "a\nb", "" }));
    // Deleting the logs also releases the pending callback with empty text, before the daemon has
    // answered. The count of 4 further down shows as well that the "late" reply reached no
    // callback.
    controller->cleanupBackendLogs();
    QCOMPARE(received, (QStringList{ "a\nb", "", "" }));
    QVERIFY(m_daemon->waitForRequests(QStringLiteral("cleanlogs"), 1));

    // Logs that are not text arrive as empty text.
    controller->getBackendLogs(collect);
    // Requests are not cleared in this test, so this is the fourth: one for "a|b", the two made in
    // a row, and this one.
    QVERIFY(m_daemon->waitForRequests(QStringLiteral("logs"), 4));
    m_daemon->send(line({ { "type", "logs" }, { "logs", 12 } }));
    QTRY_COMPARE(received.size(), 4);
    QCOMPARE(received.last(), QString());

    // A callback still pending when the controller goes is not called with stale data.
    controller->getBackendLogs(collect);
    // Destruction does not even deliver empty text, unlike a newer request or a cleanup. collect()
    // would have added an entry, so an unchanged count of 4 shows that it was not called.
    controller.reset();
    QCOMPARE(received.size(), 4);
}

void tst_LocalSocketController::refusesDaemonOfAnotherUser()
{
    // Only root may switch another process to a different user, so without it the test is skipped
    // and not failed.
    if (::geteuid() != 0)
        QSKIP("needs root to run the fake daemon as another user (nobody)");
    // The daemon has to be a process of its own here: m_daemon lives in the test process and would
    // have the same user as the controller.
    const QString program =
            QCoreApplication::applicationDirPath() + QStringLiteral("/../support/faketunneldaemon");
    QVERIFY2(QFileInfo(program).isExecutable(), qPrintable(program));

    // A folder anyone may write to, as /tmp is.
    QTemporaryDir shared(QStringLiteral("/tmp/corvane-daemon-XXXXXX"));
    QVERIFY(shared.isValid());
    // QTemporaryDir makes the folder for its owner alone. The impostor runs as 65534 with no extra
    // groups, falls under "other", and needs write and search permission to create its socket
    // there.
    QVERIFY(QFile::setPermissions(shared.path(),
                                  QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                          QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                          QFileDevice::WriteOther | QFileDevice::ExeOther));
    const QString socketPath = shared.filePath(QStringLiteral("daemon.socket"));
    QProcess impostor;
    // Both output streams are merged, so the single readAll() at the end also sees a "request:"
    // line printed as an error.
    impostor.setProcessChannelMode(QProcess::MergedChannels);
    impostor.start(QStringLiteral("setpriv"),
                   { QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
                     QStringLiteral("--clear-groups"), program, QStringLiteral("--socket"),
                     socketPath });
    QVERIFY(impostor.waitForStarted());
    // A started process may not be listening yet. Without this wait the retries could run out
    // first, and the test would see a missing daemon instead of a refused one.
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(socketPath), 10000);
    LocalSocketController::setSocketPathForTesting(socketPath);

    ConsoleCapture console;
    {
        LocalSocketController controller;
        Spies spies(&controller);
        controller.initialize(nullptr, nullptr);
        // Called at once, so the request with the private key is waiting when the connection is
        // made. Sending it before the owner check would show in the impostor's output.
        controller.activate(readJson(QStringLiteral("wireguard_input.json")));
        QTRY_COMPARE_WITH_TIMEOUT(spies.disconnected.size(), 1, 10000);
        QCOMPARE(spies.initialized.size(), 1);
        // To the caller a refused daemon looks like an absent one: initialized with false, then a
        // single disconnected.
        QCOMPARE(spies.initialized.first().at(0).toBool(), false);
    }
    const QString log = QString::fromUtf8(console.out() + console.err());
    console.restore();
    // The impostor is ended before its output is read, so anything it received and printed up to
    // its end is included in the check.
    impostor.terminate();
    QVERIFY(impostor.waitForFinished(10000));
    const QString impostorOutput = QString::fromUtf8(impostor.readAll());

    QVERIFY2(log.contains(QStringLiteral("Refusing the tunnel daemon")), qPrintable(log));
    QVERIFY2(log.contains(QStringLiteral("uid 65534")), qPrintable(log));
    // Not one request, the keys least of all, reached it.
    QVERIFY2(!impostorOutput.contains(QStringLiteral("request:")), qPrintable(impostorOutput));
}

// Gives the test a QCoreApplication, which the sockets and applicationDirPath() need, without
// requiring a display.
QTEST_GUILESS_MAIN(tst_LocalSocketController)
#include "tst_localsocketcontroller.moc"
