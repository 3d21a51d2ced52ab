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

QJsonObject readJson(const QString &name)
{
    QFile file(qEnvironmentVariable("CORVANE_TEST_SOURCE_DIR") + QStringLiteral("/data/activate/") +
               name);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", qPrintable(file.fileName()));
    return QJsonDocument::fromJson(file.readAll()).object();
}

QByteArray line(const QJsonObject &reply)
{
    return FakeTunnelDaemon::line(reply);
}

const QByteArray notConnected = line({ { "type", "status" }, { "connected", false } });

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
    void addressRange_data();
    void addressRange();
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

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<FakeTunnelDaemon> m_daemon;
};

void tst_LocalSocketController::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    const QString path = m_dir->filePath(QStringLiteral("daemon.socket"));
    m_daemon = std::make_unique<FakeTunnelDaemon>(path);
    LocalSocketController::setSocketPathForTesting(path);
    LocalSocketController::setRetryIntervalForTesting(5);
}

void tst_LocalSocketController::cleanup()
{
    m_daemon.reset();
    m_dir.reset();
    LocalSocketController::setSocketPathForTesting(QString());
    LocalSocketController::setRetryIntervalForTesting(-1);
}

std::unique_ptr<LocalSocketController> tst_LocalSocketController::readyController()
{
    if (!m_daemon->start())
        qFatal("fake daemon: %s", qPrintable(m_daemon->errorString()));
    m_daemon->setReplies(QStringLiteral("status"), { notConnected });
    auto controller = std::make_unique<LocalSocketController>();
    QSignalSpy initialized(controller.get(), &ControllerImpl::initialized);
    controller->initialize(nullptr, nullptr);
    if (!initialized.wait(5000) && initialized.isEmpty())
        qFatal("controller did not initialise");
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

void tst_LocalSocketController::activateRequestMatchesGolden()
{
    QFETCH(QString, input);
    QFETCH(int, splitTunnelType);
    QFETCH(QStringList, sites);
    QFETCH(QString, golden);

    QJsonObject configuration = readJson(input);
    configuration.insert(QStringLiteral("splitTunnelType"), splitTunnelType);
    configuration.insert(QStringLiteral("splitTunnelSites"), QJsonArray::fromStringList(sites));
    const QJsonObject request = LocalSocketController::activateRequest(configuration);
    const QJsonObject expected = readJson(golden);
    QVERIFY2(request == expected, qPrintable(QString::fromUtf8(QJsonDocument(request).toJson())));
}

void tst_LocalSocketController::activateRequestDetails_data()
{
    QTest::addColumn<QJsonObject>("configuration");
    QTest::addColumn<QJsonObject>("present");
    QTest::addColumn<QStringList>("absent");

    const auto wg = [](const QJsonObject &client, const QJsonObject &top = {}) {
        QJsonObject c = top;
        c.insert("protocol", "wireguard");
        c.insert("wireguard_config_data", client);
        return c;
    };
    QTest::newRow("absent client keys are left out, port 0")
            << wg({})
            << QJsonObject{ { "serverPort", 0 }, { "excludedAddresses", QJsonArray{ "" } } }
            << QStringList{ "privateKey",         "deviceIpv4Address",   "serverPublicKey",
                            "serverPskKey",       "serverIpv4AddrIn",    "deviceMTU",
                            "serverIpv4Gateway",  "persistentKeepalive", "primaryDnsServer",
                            "secondaryDnsServer", "killSwitchOption" };
    QTest::newRow("port given as text is no number")
            << wg({ { "port", "51820" } }) << QJsonObject{ { "serverPort", 0 } } << QStringList();
    QTest::newRow("keep-alive that is not text becomes empty text")
            << wg({ { "persistent_keep_alive", 25 } })
            << QJsonObject{ { "persistentKeepalive", "" } } << QStringList();
    QTest::newRow("values copied whatever their type")
            << wg({ { "mtu", 1376 } }, { { "killSwitchOption", true }, { "dns1", "8.8.8.8" } })
            << QJsonObject{ { "deviceMTU", 1376 },
                            { "killSwitchOption", true },
                            { "primaryDnsServer", "8.8.8.8" } }
            << QStringList{ "secondaryDnsServer" };
    QTest::newRow("built-in DNS drops the second server")
            << wg({}, { { "dns1", "172.29.172.254" }, { "dns2", "1.1.1.1" } })
            << QJsonObject{ { "primaryDnsServer", "172.29.172.254" } }
            << QStringList{ "secondaryDnsServer" };
    QTest::newRow("apps go out whatever the app mode")
            << wg({},
                  { { "appSplitTunnelType", 1 }, { "splitTunnelApps", QJsonArray{ "/bin/a" } } })
            << QJsonObject{ { "vpnDisabledApps", QJsonArray{ "/bin/a" } },
                            { "allowedDnsServers", QJsonArray() } }
            << QStringList{ "appSplitTunnelType" };
    QTest::newRow("CWG keys in a WireGuard profile, empty ones skipped")
            << wg({ { "Jc", "3" }, { "H1", "" }, { "MaxHandshakeAttempts", "15-20" } })
            << QJsonObject{ { "Jc", "3" }, { "MaxHandshakeAttempts", "15-20" } }
            << QStringList{ "H1" };
    QTest::newRow("IPv6 server literal unchanged")
            << wg({ { "hostName", "2001:db8::5" } })
            << QJsonObject{ { "serverIpv4AddrIn", "2001:db8::5" },
                            { "excludedAddresses", QJsonArray{ "2001:db8::5" } } }
            << QStringList();
}

void tst_LocalSocketController::activateRequestDetails()
{
    QFETCH(QJsonObject, configuration);
    QFETCH(QJsonObject, present);
    QFETCH(QStringList, absent);

    const QJsonObject request = LocalSocketController::activateRequest(configuration);
    QCOMPARE(request.value("type").toString(), QStringLiteral("activate"));
    QCOMPARE(request.value("deviceIpv6Address").toString(), QStringLiteral("fd58:baa6:dead::1"));
    for (auto it = present.constBegin(); it != present.constEnd(); ++it)
        QVERIFY2(request.value(it.key()) == it.value(), qPrintable(it.key()));
    for (const QString &key : absent)
        QVERIFY2(!request.contains(key), qPrintable(key));
}

void tst_LocalSocketController::addressRange_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("address");
    QTest::addColumn<int>("range");
    QTest::addColumn<bool>("isIpv6");

    QTest::newRow("subnet") << "10.0.0.0/8"
                            << "10.0.0.0" << 8 << false;
    QTest::newRow("bare IPv4") << "10.1.2.3"
                               << "10.1.2.3" << 32 << false;
    QTest::newRow("bare slash") << "10.1.2.3/"
                                << "10.1.2.3" << 0 << false;
    QTest::newRow("digits then junk") << "10.0.0.0/24x"
                                      << "10.0.0.0" << 24 << false;
    QTest::newRow("leading zeros") << "10.0.0.0/0000000008"
                                   << "10.0.0.0" << 8 << false;
    QTest::newRow("huge range saturates") << "10.0.0.0/99999999999"
                                          << "10.0.0.0" << 2147483647 << false;
    QTest::newRow("no digits") << "10.0.0.0/x24"
                               << "10.0.0.0" << 0 << false;
    QTest::newRow("extra part ignored") << "10.0.0.0/16/4"
                                        << "10.0.0.0" << 16 << false;
    QTest::newRow("empty") << ""
                           << "" << 32 << false;
    // IPv6 entries are marked as such, and a bare address is one host (/128).
    QTest::newRow("IPv6 default") << "::/0"
                                  << "::" << 0 << true;
    QTest::newRow("IPv6 subnet") << "fd00::/8"
                                 << "fd00::" << 8 << true;
    QTest::newRow("bare IPv6") << "2001:db8::1"
                               << "2001:db8::1" << 128 << true;
}

void tst_LocalSocketController::addressRange()
{
    QFETCH(QString, entry);
    QFETCH(QString, address);
    QFETCH(int, range);
    QFETCH(bool, isIpv6);
    const QJsonObject expected{ { "address", address }, { "range", range }, { "isIpv6", isIpv6 } };
    QCOMPARE(LocalSocketController::addressRange(entry), expected);
}

void tst_LocalSocketController::allowedRanges_data()
{
    QTest::addColumn<QJsonArray>("allowedIps");
    QTest::addColumn<int>("type");
    QTest::addColumn<QJsonArray>("sites");
    QTest::addColumn<QStringList>("expected"); // "address/range/6 or 4"

    const QJsonArray full{ "0.0.0.0/0", "::/0" };
    const QJsonArray sites{ "192.0.2.0/24", "198.51.100.1" };
    const QStringList defaults{ "0.0.0.0/0/4", "::/0/6" };
    QTest::newRow("full, all sites") << full << 0 << sites << defaults;
    QTest::newRow("full, all but listed") << full << 2 << sites << defaults;
    QTest::newRow("full, only listed")
            << full << 1 << sites << QStringList{ "192.0.2.0/24/4", "198.51.100.1/32/4" };
    QTest::newRow("full, only listed, no sites") << full << 1 << QJsonArray() << QStringList();
    QTest::newRow("full, unknown type") << full << 7 << sites << QStringList();
    QTest::newRow("empty list counts as full") << QJsonArray() << 0 << sites << defaults;
    QTest::newRow("swapped order is a listed set")
            << QJsonArray{ "::/0", "0.0.0.0/0" } << 1 << sites
            << QStringList{ "::/0/6", "0.0.0.0/0/4" };
    QTest::newRow("listed ranges") << QJsonArray{ "10.0.0.0/8", "fd00::/8" } << 2 << sites
                                   << QStringList{ "10.0.0.0/8/4", "fd00::/8/6" };
}

void tst_LocalSocketController::allowedRanges()
{
    QFETCH(QJsonArray, allowedIps);
    QFETCH(int, type);
    QFETCH(QJsonArray, sites);
    QFETCH(QStringList, expected);

    QStringList actual;
    for (const QJsonValue &value :
         LocalSocketController::allowedIpAddressRanges(allowedIps, type, sites)) {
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
    LocalSocketController::setSocketPathForTesting(QString());
    LocalSocketController::setRetryIntervalForTesting(-1);
    const QString system = QStringLiteral("/var/run/vadevodive/daemon.socket");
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
    QCOMPARE(m_daemon->requestTypes(), (QStringList{ "activate", "status" }));
    for (const QByteArray &raw : m_daemon->rawRequests()) {
        const QJsonDocument document = QJsonDocument::fromJson(raw);
        QVERIFY(document.isObject());
        QCOMPARE(raw, document.toJson(QJsonDocument::Compact));
    }
    QCOMPARE(controller->deviceAddress(), QStringLiteral("10.8.1.2"));
}

void tst_LocalSocketController::framing_data()
{
    // Chunks sent one by one, each read before the next; the gateways of the
    // status replies expected after each chunk.
    QTest::addColumn<Chunks>("chunks");
    QTest::addColumn<QList<QStringList>>("after");

    const QByteArray a = line(statusReply("10.0.0.1", "10.8.1.2", 1, 2));
    const QByteArray b = line(statusReply("10.0.0.2", "10.8.1.2", 3, 4));
    const QByteArray aNoLf = a.chopped(1);
    QTest::newRow("two replies in one write")
            << Chunks{ a + b } << QList<QStringList>{ { "10.0.0.1", "10.0.0.2" } };
    QTest::newRow("line split over three reads") << Chunks{ a.left(5), a.mid(5, 20), a.mid(25) }
                                                 << QList<QStringList>{ {}, {}, { "10.0.0.1" } };
    QTest::newRow("reply and a half, then the rest")
            << Chunks{ a + b.left(10), b.mid(10) }
            << QList<QStringList>{ { "10.0.0.1" }, { "10.0.0.1", "10.0.0.2" } };
    QTest::newRow("CRLF and blank lines")
            << Chunks{ "\r\n  \n" + aNoLf + "\r\n\n" + b.chopped(1) + "\r\n" }
            << QList<QStringList>{ { "10.0.0.1", "10.0.0.2" } };
    QTest::newRow("last line waits for its line feed")
            << Chunks{ aNoLf, "\n" } << QList<QStringList>{ {}, { "10.0.0.1" } };
}

void tst_LocalSocketController::framing()
{
    QFETCH(Chunks, chunks);
    QFETCH(QList<QStringList>, after);

    auto controller = readyController();
    Spies spies(controller.get());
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

    const auto ready = [](const char *name, const QByteArray &reply, const char *text,
                          int code = -2) {
        QTest::newRow(name) << false << reply << QString::fromLatin1(text) << 2 << 0 << code;
    };
    const auto first = [](const char *name, const QByteArray &reply, const char *text, int state) {
        QTest::newRow(name) << true << reply << QString::fromLatin1(text) << state << 0 << -2;
    };
    first("first: not an object", "[1,2]\n", "Invalid JSON - object expected", 1);
    first("first: not JSON", "status\n", "Invalid JSON - object expected", 1);
    first("first: no type", "{\"connected\":false}\n", "Invalid JSON - no type", 1);
    first("first: type not text", "{\"type\":3}\n", "Invalid JSON - no type", 1);
    first("first: other type", line({ { "type", "connected" }, { "pubkey", "k" } }),
          "Unexpected command", 1);
    // The first status moves to Ready whatever follows.
    first("first: connected missing", line({ { "type", "status" } }),
          "Invalid JSON for status - connected expected", 2);
    first("first: connected as text", line({ { "type", "status" }, { "connected", "true" } }),
          "Invalid JSON for status - connected expected", 2);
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
    ready("backend failure without code", line({ { "type", "backendFailure" } }),
          "generic backend failure error", -1);
    ready("backend failure 0", line({ { "type", "backendFailure" }, { "errorCode", 0 } }),
          "generic backend failure error (fatal or error none)", 0);
    ready("backend failure 1", line({ { "type", "backendFailure" }, { "errorCode", 1 } }),
          "generic backend failure error (fatal or error none)", 1);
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
        spies = std::make_unique<Spies>(controller.get());
        controller->initialize(nullptr, nullptr);
        QVERIFY(m_daemon->waitForRequests(QStringLiteral("status"), 1));
    } else {
        controller = readyController();
        spies = std::make_unique<Spies>(controller.get());
        m_daemon->send(reply);
    }
    const auto printed = [&console] { return QString::fromUtf8(console.err() + console.out()); };
    const QString expected = QStringLiteral("LocalSocketController : ") + logged;
    // The line is handled in one go: once its message is out, so are its
    // state change and signals.
    (void)QTest::qWaitFor([&] { return printed().contains(expected); }, 5000);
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
    QCOMPARE(spies.initialized.first().at(0).toBool(), true);
    QCOMPARE(spies.initialized.first().at(1).toBool(), true);
    QCOMPARE(spies.initialized.first().at(2).toDateTime(), when);
    QCOMPARE(controller.state(), LocalSocketController::Ready);

    // Later status replies carry counters; they are never taken for the first one.
    m_daemon->send(line(statusReply("", "10.8.1.2", 5e3, 7e3)));
    QVERIFY(spies.statusUpdated.wait(5000));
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
        m_daemon->setCloseOnConnect(true);
    }
    ConsoleCapture console;
    LocalSocketController controller;
    Spies spies(&controller);
    QElapsedTimer timer;
    timer.start();
    controller.initialize(nullptr, nullptr);
    QTRY_COMPARE_WITH_TIMEOUT(spies.disconnected.size(), 1, 10000);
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
    controller.deactivate();
    controller.cleanupBackendLogs();
    controller.activate(readJson(QStringLiteral("cwg_input.json")));
    controller.checkStatus();
    QVERIFY(m_daemon->waitForRequests(QStringLiteral("status"), 2));
    QTest::qWait(30);
    // Only status and activate leave before the first status reply.
    QCOMPARE(m_daemon->requestTypes(), (QStringList{ "status", "activate", "status" }));
    QCOMPARE(spies.disconnected.size(), 1);

    m_daemon->clearRequests();
    m_daemon->send(notConnected);
    QVERIFY(spies.initialized.wait(5000));
    controller.deactivate();
    controller.cleanupBackendLogs();
    QVERIFY(m_daemon->waitForRequests(QStringLiteral("cleanlogs"), 1));
    QCOMPARE(m_daemon->requestTypes(), (QStringList{ "deactivate", "cleanlogs" }));
    QCOMPARE(spies.disconnected.size(), 2);
    QVERIFY(controller.multihopSupported());
    QVERIFY(controller.silentServerSwitchingSupported());
}

void tst_LocalSocketController::logs()
{
    QStringList received;
    const auto collect = [&received](const QString &text) { received << text; };

    // Not ready: answered at once, empty, nothing sent.
    {
        QVERIFY(m_daemon->start());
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
    m_daemon->send(line({ { "type", "logs" }, { "logs", "a|b" } }));
    QTRY_COMPARE(received, QStringList{ QStringLiteral("a\nb") });

    // A reply nobody waits for is dropped; a newer request releases the older one.
    m_daemon->send(line({ { "type", "logs" }, { "logs", "late" } }));
    controller->getBackendLogs(collect);
    controller->getBackendLogs(collect);
    QCOMPARE(received, (QStringList{ "a\nb", "" }));
    controller->cleanupBackendLogs();
    QCOMPARE(received, (QStringList{ "a\nb", "", "" }));
    QVERIFY(m_daemon->waitForRequests(QStringLiteral("cleanlogs"), 1));

    // Logs that are not text arrive as empty text.
    controller->getBackendLogs(collect);
    QVERIFY(m_daemon->waitForRequests(QStringLiteral("logs"), 4));
    m_daemon->send(line({ { "type", "logs" }, { "logs", 12 } }));
    QTRY_COMPARE(received.size(), 4);
    QCOMPARE(received.last(), QString());

    // A callback still pending when the controller goes is not called with stale data.
    controller->getBackendLogs(collect);
    controller.reset();
    QCOMPARE(received.size(), 4);
}

void tst_LocalSocketController::refusesDaemonOfAnotherUser()
{
    if (::geteuid() != 0)
        QSKIP("needs root to run the fake daemon as another user (nobody)");
    const QString program =
            QCoreApplication::applicationDirPath() + QStringLiteral("/../support/faketunneldaemon");
    QVERIFY2(QFileInfo(program).isExecutable(), qPrintable(program));

    // A folder anyone may write to, as /tmp is.
    QTemporaryDir shared(QStringLiteral("/tmp/corvane-daemon-XXXXXX"));
    QVERIFY(shared.isValid());
    QVERIFY(QFile::setPermissions(shared.path(),
                                  QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                          QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                          QFileDevice::WriteOther | QFileDevice::ExeOther));
    const QString socketPath = shared.filePath(QStringLiteral("daemon.socket"));
    QProcess impostor;
    impostor.setProcessChannelMode(QProcess::MergedChannels);
    impostor.start(QStringLiteral("setpriv"),
                   { QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
                     QStringLiteral("--clear-groups"), program, QStringLiteral("--socket"),
                     socketPath });
    QVERIFY(impostor.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(socketPath), 10000);
    LocalSocketController::setSocketPathForTesting(socketPath);

    ConsoleCapture console;
    {
        LocalSocketController controller;
        Spies spies(&controller);
        controller.initialize(nullptr, nullptr);
        controller.activate(readJson(QStringLiteral("wireguard_input.json")));
        QTRY_COMPARE_WITH_TIMEOUT(spies.disconnected.size(), 1, 10000);
        QCOMPARE(spies.initialized.size(), 1);
        QCOMPARE(spies.initialized.first().at(0).toBool(), false);
    }
    const QString log = QString::fromUtf8(console.out() + console.err());
    console.restore();
    impostor.terminate();
    QVERIFY(impostor.waitForFinished(10000));
    const QString impostorOutput = QString::fromUtf8(impostor.readAll());

    QVERIFY2(log.contains(QStringLiteral("Refusing the tunnel daemon")), qPrintable(log));
    QVERIFY2(log.contains(QStringLiteral("uid 65534")), qPrintable(log));
    // Not one request, the keys least of all, reached it.
    QVERIFY2(!impostorOutput.contains(QStringLiteral("request:")), qPrintable(impostorOutput));
}

QTEST_GUILESS_MAIN(tst_LocalSocketController)
#include "tst_localsocketcontroller.moc"
