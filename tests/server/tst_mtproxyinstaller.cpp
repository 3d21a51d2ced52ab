// The MTProxy installer on the loopback server: its diagnostics command run
// for real (ss on a listener of the test, fixture shims for curl and
// conntrack, so nothing leaves the machine), the parse of what it prints, the
// settings snapshot, and the read-back from the four sources in a fake
// container that holds the files the container's scripts write.
#include "../support/testports.h"
#include "core/containerutils.h"
#include "proxyinstallertestsupport.h"
#include "server/installcontroller.h"
#include "server/mtproxyinstaller.h"
#include "server/scriptregistry.h"
#include "server/scriptvars.h"
#include "server/sshsession.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTest>

using corvane::ContainerConfig;
using corvane::DockerContainer;
using corvane::ErrorCode;
using corvane::MtProxyProtocolConfig;

Q_DECLARE_METATYPE(DockerContainer)

namespace {

const QString kSecret = QStringLiteral("0123456789abcdef0123456789abcdef");
const QString kSecret2 = QStringLiteral("fedcba9876543210fedcba9876543210");
const QString kExtraA = QStringLiteral("aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa");
const QString kExtraB = QStringLiteral("bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb");
const QString kTag = QStringLiteral("1234567890abcdef1234567890abcdef");
const QString kTag2 = QStringLiteral("99999999999999999999999999999999");

const QString kSnapshot = QStringLiteral("/data/corvane-mtproxy-client.json");
const QString kSecretFile = QStringLiteral("/data/secret");
const QString kMeta = QStringLiteral("/data/mtproxy-meta");
const QString kStart = QStringLiteral("/opt/corvane/start.sh");

// curl without the network: the proxy-secret download answers with the
// status in ../tg-status (none: 000, as an unreachable host); every other
// address fails.
const QByteArray kCurlShim = R"SH(#!/bin/sh
for arg in "$@"; do
    case "$arg" in
    https://*/getProxySecret) status=$(cat "$(dirname "$0")/../tg-status" 2>/dev/null) ;;
    esac
done
printf '%s' "${status:-000}"
[ -n "$status" ] || exit 6
)SH";
// conntrack printing the test's table of tracked connections.
const QByteArray kConntrackShim = R"SH(#!/bin/sh
cat "$(dirname "$0")/../conntrack-table"
)SH";

ContainerConfig baseConfig()
{
    InstallerBase base;
    return base.createBaseConfig(DockerContainer::MtProxy, 443, corvane::TransportProto::Tcp);
}

// The start script as the start-up step fills it for config.
QByteArray startScriptFor(const MtProxyProtocolConfig &mtProxy)
{
    ContainerConfig config = baseConfig();
    config.protocolConfig = mtProxy;
    const QString script = corvane::scriptData(corvane::ProtocolScriptType::ContainerStartup,
                                               DockerContainer::MtProxy);
    return SshSession::replaceVars(
                   script, corvane::genProtocolVarsForContainer(DockerContainer::MtProxy, config))
            .toUtf8();
}

QByteArray json(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

} // namespace

class TestMtProxyInstaller : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        const QString why = m_fixture.start(QStringLiteral("corvane-mtproxy"));
        if (!why.isEmpty())
            QSKIP(qPrintable(why));
        QVERIFY(m_fixture.writeShim(QStringLiteral("curl"), kCurlShim));
    }

    void init()
    {
        // The command and the parse of its output need no server.
        const QByteArray test = QTest::currentTestFunction();
        if (!m_fixture.started() && test != "diagnosticsCommand" && test != "diagnosticsOutput")
            QSKIP("no test server");
        if (m_fixture.started())
            m_fixture.server().clearCommandLog();
    }

    // The one line the server runs, piece by piece as the server expects it.
    void diagnosticsCommand()
    {
        const QString expected = QStringLiteral(
                "CN=corvane-mtproxy; "
                "PORT_OK=$(sudo ss -tlnp 2>/dev/null | grep -q :8443 && echo yes || echo no); "
                "TG_OK=$(curl -s --max-time 5 -o /dev/null -w '%{http_code}' "
                "https://core.telegram.org/getProxySecret 2>/dev/null | grep -q '200' && echo yes "
                "|| echo no); "
                "CLIENTS=$(sudo conntrack -L -p tcp --dport 8443 2>/dev/null | grep ESTABLISHED | "
                "awk '{for(i=1;i<=NF;i++) if($i ~ /^src=/){print substr($i,5); break}}' | grep "
                "-vE "
                "'^(10\\.|127\\.|169\\.254\\.|192\\.168\\.|172\\.(1[6-9]|2[0-9]|3[01])\\.|::1$|"
                "fe80:|f[cd][0-9a-f][0-9a-f]:)' | sort -u | grep -c .); "
                "CONF_TIME=$(sudo docker exec \"$CN\" sh -c 'stat -c \"%y\" /data/proxy-multi.conf "
                "2>/dev/null | cut -d. -f1' 2>/dev/null || echo unknown); "
                "echo \"PORT_OK=${PORT_OK}\"; echo \"TG_OK=${TG_OK}\"; "
                "echo \"CLIENTS=${CLIENTS:-0}\"; echo \"CONF_TIME=${CONF_TIME}\"; echo "
                "\"STATS=\";");
        QCOMPARE(MtProxyInstaller::diagnosticsCommand(DockerContainer::MtProxy, 8443), expected);

        const QString telemt = MtProxyInstaller::diagnosticsCommand(DockerContainer::Telemt, 443);
        QVERIFY(telemt.startsWith("CN=corvane-telemt; "));
        QVERIFY(telemt.contains("stat -c \"%y\" /data/config.toml 2>/dev/null"));
        QVERIFY(telemt.contains("grep -q :443 &&"));

        for (DockerContainer other : { DockerContainer::TProxy, DockerContainer::Xray,
                                       DockerContainer::None, DockerContainer::Socks5Proxy })
            QVERIFY(MtProxyInstaller::diagnosticsCommand(other, 443).isEmpty());
    }

    void diagnosticsOutput_data()
    {
        QTest::addColumn<QString>("output");
        QTest::addColumn<bool>("port");
        QTest::addColumn<bool>("upstream");
        QTest::addColumn<int>("clients");
        QTest::addColumn<QString>("confTime");

        QTest::newRow("all well") << "PORT_OK=yes\nTG_OK=yes\nCLIENTS=3\nCONF_TIME=2026-12-13 "
                                     "10:11:12\nSTATS=\n"
                                  << true << true << 3 << "2026-12-13 10:11:12";
        QTest::newRow("nothing printed") << "" << false << false << -1 << "";
        QTest::newRow("no and none")
                << "PORT_OK=no\nTG_OK=no\nCLIENTS=0\nCONF_TIME=unknown\nSTATS=\n"
                << false << false << 0 << "unknown";
        QTest::newRow("only yes counts: other case") << "PORT_OK=YES\nTG_OK=Yes\n"
                                                     << false << false << -1 << "";
        QTest::newRow("only yes counts: true") << "PORT_OK=true\nTG_OK=1\n"
                                               << false << false << -1 << "";
        QTest::newRow("values trimmed") << "PORT_OK= yes \r\nTG_OK=yes\t\nCLIENTS= 7 \n"
                                        << true << true << 7 << "";
        QTest::newRow("clients not a number") << "CLIENTS=abc\n" << false << false << 0 << "";
        QTest::newRow("clients hexadecimal") << "CLIENTS=0x10\n" << false << false << 0 << "";
        QTest::newRow("clients past 32 bits") << "CLIENTS=2147483648\n"
                                              << false << false << 0 << "";
        QTest::newRow("clients far past 32 bits") << "CLIENTS=99999999999999999999\n"
                                                  << false << false << 0 << "";
        QTest::newRow("clients at the 32-bit limit") << "CLIENTS=2147483647\n"
                                                     << false << false << 2147483647 << "";
        QTest::newRow("clients empty") << "CLIENTS=\n" << false << false << 0 << "";
        QTest::newRow("later line wins") << "PORT_OK=yes\nPORT_OK=no\nCLIENTS=1\nCLIENTS=2\n"
                                         << false << false << 2 << "";
        QTest::newRow("prefix must start the line") << " PORT_OK=yes\nxTG_OK=yes\nport_ok=yes\n"
                                                    << false << false << -1 << "";
        QTest::newRow("chatter around the lines") << "motd line\nPORT_OK=yes\nsomething=else\n"
                                                  << true << false << -1 << "";
    }

    void diagnosticsOutput()
    {
        QFETCH(QString, output);
        QFETCH(bool, port);
        const MtProxyContainerDiagnostics result = MtProxyContainerDiagnostics::fromOutput(output);
        QCOMPARE(result.portReachable, port);
        QFETCH(bool, upstream);
        QCOMPARE(result.upstreamReachable, upstream);
        QFETCH(int, clients);
        QCOMPARE(result.clientsConnected, clients);
        QFETCH(QString, confTime);
        QCOMPARE(result.lastConfigRefresh, confTime);
        QVERIFY(result.statsEndpoint.isEmpty());
    }

    // The real command on the server: a listener of this test for ss, the
    // shims for the upstream probe and the connection table, the config
    // file's time from inside the container. One command, nothing more.
    void diagnosticsOnTheServer()
    {
        QTcpServer listener;
        QVERIFY(listener.listen(QHostAddress::LocalHost, 0));
        const int port = listener.serverPort();
        QVERIFY(m_fixture.writeShim(QStringLiteral("conntrack"), kConntrackShim));
        const QString p = QString::number(port);
        const auto row = [&p](const QString &state, const QString &source) {
            return QStringLiteral("tcp      6 431999 %1 src=%2 dst=172.17.0.2 sport=51234 "
                                  "dport=%3 src=172.17.0.2 dst=%2 sport=%3 dport=51234 "
                                  "[ASSURED] mark=0 use=1\n")
                    .arg(state, source, p);
        };
        // Three public sources (one of them twice); the rest are private,
        // loopback, link-local or not established.
        const QString table = row("ESTABLISHED", "203.0.113.5") +
                row("ESTABLISHED", "203.0.113.5") + row("ESTABLISHED", "172.32.1.1") +
                row("ESTABLISHED", "2001:db8::7") + row("ESTABLISHED", "10.1.2.3") +
                row("ESTABLISHED", "192.168.1.9") + row("ESTABLISHED", "172.16.0.1") +
                row("ESTABLISHED", "172.31.255.1") + row("ESTABLISHED", "127.0.0.1") +
                row("ESTABLISHED", "169.254.3.3") + row("ESTABLISHED", "::1") +
                row("ESTABLISHED", "fe80::1") + row("ESTABLISHED", "fd12:3456::1") +
                row("ESTABLISHED", "fc00::9") + row("TIME_WAIT", "198.51.100.1");
        QVERIFY(installtest::writeFile(m_fixture.server().folder() + "/conntrack-table",
                                       table.toUtf8()));
        QVERIFY(installtest::writeFile(m_fixture.server().folder() + "/tg-status", "200"));
        QVERIFY(m_fixture.writeFile("/data/proxy-multi.conf", "proxy_for 1 1.2.3.4:8888;\n"));
        // Noon, so that the server's time zone cannot change the day.
        const QDateTime modified(QDate(2026, 3, 4), QTime(12, 5, 6), Qt::UTC);
        {
            QFile conf(m_fixture.hostPath("/data/proxy-multi.conf"));
            QVERIFY(conf.open(QIODevice::ReadWrite));
            QVERIFY(conf.setFileTime(modified, QFileDevice::FileModificationTime));
        }

        SshSession session;
        MtProxyContainerDiagnostics result;
        result.statsEndpoint = QStringLiteral("stale");
        QCOMPARE(MtProxyInstaller::queryDiagnostics(session, m_fixture.credentials(),
                                                    DockerContainer::MtProxy, port, result),
                 ErrorCode::NoError);
        QCOMPARE(m_fixture.server().commandLog().size(), 1);
        QCOMPARE(m_fixture.server().commandLog().constFirst(),
                 MtProxyInstaller::diagnosticsCommand(DockerContainer::MtProxy, port));
        QVERIFY(result.portReachable);
        QVERIFY(result.upstreamReachable);
        QCOMPARE(result.clientsConnected, 3);
        QVERIFY2(QRegularExpression("^2026-03-04 \\d\\d:\\d\\d:06$")
                         .match(result.lastConfigRefresh)
                         .hasMatch(),
                 qPrintable(result.lastConfigRefresh));
        QVERIFY(result.statsEndpoint.isEmpty());

        // Nothing listens any more, the service does not answer, the
        // server has no connection tracking: no, no, 0 (not -1).
        listener.close();
        QVERIFY(QFile::remove(m_fixture.server().folder() + "/tg-status"));
        QVERIFY(QFile::remove(m_fixture.server().folder() + "/shims/conntrack"));
        QCOMPARE(MtProxyInstaller::queryDiagnostics(session, m_fixture.credentials(),
                                                    DockerContainer::MtProxy, port, result),
                 ErrorCode::NoError);
        // Another program of the machine may hold a port whose digits begin
        // with ours; only then can the check not say no.
        if (!portPrefixTaken(port))
            QVERIFY(!result.portReachable);
        QVERIFY(!result.upstreamReachable);
        QCOMPARE(result.clientsConnected, 0);
    }

    // A container that cannot be entered (here: none of that name) has no
    // time: "unknown". Telemt's command asks for its own container.
    void diagnosticsOfAMissingContainer()
    {
        SshSession session;
        MtProxyContainerDiagnostics result;
        QCOMPARE(MtProxyInstaller::queryDiagnostics(session, m_fixture.credentials(),
                                                    DockerContainer::Telemt, 1, result),
                 ErrorCode::NoError);
        QCOMPARE(result.lastConfigRefresh, QStringLiteral("unknown"));
        QVERIFY(result.statsEndpoint.isEmpty());
        const QStringList docker = m_fixture.server().dockerLog();
        QVERIFY(!docker.isEmpty());
        QVERIFY2(docker.last().startsWith("exec corvane-telemt "), qPrintable(docker.last()));
    }

    void diagnosticsRefusedOrFailed_data()
    {
        QTest::addColumn<DockerContainer>("container");
        QTest::addColumn<bool>("reachable");
        QTest::addColumn<int>("expected");
        QTest::newRow("TProxy has none")
                << DockerContainer::TProxy << true << int(ErrorCode::InternalError);
        QTest::newRow("Xray has none")
                << DockerContainer::Xray << true << int(ErrorCode::InternalError);
        QTest::newRow("None has none")
                << DockerContainer::None << true << int(ErrorCode::InternalError);
        QTest::newRow("server unreachable") << DockerContainer::MtProxy << false << -1;
    }

    // Every run starts from the reset values, and an error keeps them.
    void diagnosticsRefusedOrFailed()
    {
        QFETCH(DockerContainer, container);
        QFETCH(bool, reachable);
        QFETCH(int, expected);
        corvane::ServerCredentials credentials = m_fixture.credentials();
        if (!reachable) {
            credentials.port = testPorts::reserve(testPorts::Kind::Tcp);
            QVERIFY(credentials.port != 0);
        }
        MtProxyContainerDiagnostics result;
        result.portReachable = result.upstreamReachable = true;
        result.clientsConnected = 12;
        result.lastConfigRefresh = result.statsEndpoint = QStringLiteral("old");
        SshSession session;
        const ErrorCode error =
                MtProxyInstaller::queryDiagnostics(session, credentials, container, 443, result);
        if (expected >= 0)
            QCOMPARE(int(error), expected);
        else
            QVERIFY(error != ErrorCode::NoError && error != ErrorCode::InternalError);
        QVERIFY(!result.portReachable);
        QVERIFY(!result.upstreamReachable);
        QCOMPARE(result.clientsConnected, -1);
        QVERIFY(result.lastConfigRefresh.isEmpty());
        QVERIFY(result.statsEndpoint.isEmpty());
        QVERIFY(m_fixture.server().commandLog().isEmpty());
    }

    // The snapshot is the whole MTProxy part as compact JSON, replacing an
    // earlier one; a configuration of another kind writes nothing.
    void snapshotUpload()
    {
        QVERIFY(m_fixture.writeFile(kSnapshot, "an old and much longer snapshot text"));
        ContainerConfig config = baseConfig();
        MtProxyProtocolConfig *mtProxy = config.getMtProxyProtocolConfig();
        mtProxy->secret = kSecret;
        mtProxy->tgLink = QStringLiteral("tg://proxy?server=h&port=443&secret=dd") + kSecret;
        mtProxy->additionalSecrets = { kExtraA };
        mtProxy->isEnabled = false;
        SshSession session;
        MtProxyInstaller::uploadClientSettingsSnapshot(session, m_fixture.credentials(),
                                                       DockerContainer::MtProxy, config);
        QCOMPARE(m_fixture.readFile(kSnapshot), json(mtProxy->toJson()));

        m_fixture.server().clearCommandLog();
        ContainerConfig other;
        other.container = DockerContainer::MtProxy;
        other.protocolConfig = corvane::TelemtProtocolConfig{};
        MtProxyInstaller::uploadClientSettingsSnapshot(session, m_fixture.credentials(),
                                                       DockerContainer::MtProxy, other);
        QVERIFY(m_fixture.server().commandLog().isEmpty());
        QCOMPARE(m_fixture.readFile(kSnapshot), json(mtProxy->toJson()));

        // No such container: only logged, and nothing else happens.
        MtProxyInstaller::uploadClientSettingsSnapshot(session, m_fixture.credentials(),
                                                       DockerContainer::Telemt, config);
        QVERIFY(!QFile::exists(m_fixture.server().containerFolder("corvane-telemt") +
                               "/data/corvane-mtproxy-client.json"));
    }

    void readBack_data()
    {
        using Files = QList<std::pair<QString, QByteArray>>;
        QTest::addColumn<Files>("files");
        QTest::addColumn<QJsonObject>("changes"); // members expected over the base
        QTest::addColumn<int>("reads");

        const QByteArray none; // null: the file is missing
        const Files empty = {
            { kSnapshot, none }, { kSecretFile, none }, { kMeta, none }, { kStart, none }
        };
        const auto with = [&empty](const Files &files) {
            Files all = empty;
            for (const auto &file : files)
                for (auto &slot : all)
                    if (slot.first == file.first)
                        slot.second = file.second;
            return all;
        };
        const QJsonObject savedSettings{
            { "mtproxy_secret", kSecret2 },  { "mtproxy_tag", kTag },
            { "mtproxy_tg_link", "tg://x" }, { "mtproxy_tme_link", "https://t.me/x" },
            { "mtproxy_is_enabled", false }, { "mtproxy_workers_mode", "manual" },
            { "mtproxy_workers", "6" },      { "mtproxy_public_host", "proxy.example" },
        };

        QTest::newRow("nothing readable") << empty << QJsonObject() << 4;
        QTest::newRow("empty files") << with({ { kSnapshot, "" },
                                               { kSecretFile, "\n" },
                                               { kMeta, " \n" },
                                               { kStart, "" } })
                                     << QJsonObject() << 4;
        QTest::newRow("snapshot alone")
                << with({ { kSnapshot, json(savedSettings) } }) << savedSettings << 4;
        QTest::newRow("snapshot keeps the members it lacks")
                << with({ { kSnapshot, R"({"mtproxy_tag":")" + kTag.toUtf8() + R"("})" } })
                << QJsonObject{ { "mtproxy_tag", kTag } } << 4;
        QTest::newRow("snapshot not JSON, secret still read")
                << with({ { kSnapshot, "{\"mtproxy_tag\":" }, { kSecretFile, kSecret.toUtf8() } })
                << QJsonObject{ { "mtproxy_secret", kSecret } } << 4;
        QTest::newRow("snapshot an array")
                << with({ { kSnapshot, "[{\"mtproxy_tag\":\"x\"}]" } }) << QJsonObject() << 4;
        QTest::newRow("secret file over the snapshot, line break trimmed")
                << with({ { kSnapshot, json(savedSettings) },
                          { kSecretFile, kSecret.toUpper().toUtf8() + "\n" } })
                <<
                [&] {
                    QJsonObject o = savedSettings;
                    o["mtproxy_secret"] = kSecret.toUpper();
                    return o;
                }()
                << 4;
        QTest::newRow("secret of 31 digits")
                << with({ { kSecretFile, kSecret.left(31).toUtf8() } }) << QJsonObject() << 4;
        QTest::newRow("secret of 33 digits")
                << with({ { kSecretFile, kSecret.toUtf8() + "0" } }) << QJsonObject() << 4;
        QTest::newRow("secret not hexadecimal")
                << with({ { kSecretFile, "g" + kSecret.mid(1).toUtf8() } }) << QJsonObject() << 4;

        const QByteArray fullMeta = "mode=faketls\ndomain=cdn.example.org\ntag=" + kTag.toUtf8() +
                "\nadditional=" + kExtraA.toUtf8() + ", nothex," + kExtraA.toUtf8() + "," +
                kExtraA.toUpper().toUtf8() +
                "\nworkers_mode=manual\nworkers=4\nnat_enabled=1\n"
                "nat_internal=10.0.0.5\nnat_external=203.0.113.9\npublic_host=proxy.example\n";
        const QJsonObject fromFullMeta{
            { "mtproxy_transport_mode", "faketls" },
            { "mtproxy_tls_domain", "cdn.example.org" },
            { "mtproxy_tag", kTag },
            { "mtproxy_additional_secrets", QJsonArray{ kExtraA, kExtraA.toUpper() } },
            { "mtproxy_workers_mode", "manual" },
            { "mtproxy_workers", "4" },
            { "mtproxy_nat_enabled", true },
            { "mtproxy_nat_internal_ip", "10.0.0.5" },
            { "mtproxy_nat_external_ip", "203.0.113.9" },
            { "mtproxy_public_host", "proxy.example" },
        };
        // A start script that says otherwise: never read when the meta
        // file names a mode.
        MtProxyProtocolConfig otherStart;
        otherStart.transportMode = QStringLiteral("standard");
        otherStart.tag = kTag2;
        QTest::newRow("meta file with a mode ends the read-back")
                << with({ { kMeta, fullMeta }, { kStart, startScriptFor(otherStart) } })
                << fromFullMeta << 3;
        QTest::newRow("meta: auto workers keep the worker count")
                << with({ { kMeta, "mode=standard\nworkers_mode=auto\nworkers=9\n" } })
                << QJsonObject{ { "mtproxy_transport_mode", "standard" },
                                { "mtproxy_workers_mode", "auto" } }
                << 3;
        QTest::newRow("meta: NAT only with 1")
                << with({ { kMeta, "mode=standard\nnat_enabled=true\nnat_internal=10.0.0.5\n" } })
                << QJsonObject{ { "mtproxy_transport_mode", "standard" } } << 3;
        QTest::newRow("meta: NAT on with empty addresses")
                << with({ { kMeta, "mode=standard\nnat_enabled=1\n" } })
                << QJsonObject{ { "mtproxy_transport_mode", "standard" },
                                { "mtproxy_nat_enabled", true } }
                << 3;
        QTest::newRow("meta: later line wins, keys exact")
                << with({ { kMeta,
                            "mode=standard\nmode=faketls\n domain=a.example\nDomain=b\n"
                            "domain = c.example\n" } })
                << QJsonObject{ { "mtproxy_transport_mode", "faketls" },
                                { "mtproxy_tls_domain", "a.example" } }
                << 3;
        QTest::newRow("meta tag does not replace the snapshot's")
                << with({ { kSnapshot, R"({"mtproxy_tag":")" + kTag.toUtf8() + R"("})" },
                          { kMeta, "mode=standard\ntag=" + kTag2.toUtf8() + "\n" } })
                << QJsonObject{ { "mtproxy_tag", kTag }, { "mtproxy_transport_mode", "standard" } }
                << 3;

        MtProxyProtocolConfig fakeTls;
        fakeTls.transportMode = QStringLiteral("faketls");
        fakeTls.tlsDomain = QStringLiteral("cdn.example.org");
        fakeTls.tag = kTag2;
        fakeTls.additionalSecrets = { kExtraA, kExtraB };
        fakeTls.natEnabled = true;
        fakeTls.natInternalIp = QStringLiteral("10.0.0.5");
        fakeTls.natExternalIp = QStringLiteral("203.0.113.9");
        fakeTls.workersMode = QStringLiteral("manual");
        fakeTls.workers = QStringLiteral("8");
        // The meta file without a mode: what it gave at once stays, the
        // rest is dropped, and the start script follows.
        QTest::newRow("meta without a mode leads on to the start script")
                << with({ { kMeta,
                            "mode=\ndomain=ignored.example\ntag=" + kTag.toUtf8() +
                                    "\nadditional=" + kExtraB.toUtf8() +
                                    "\nnat_enabled=1\nworkers_mode=manual\nworkers=2\n" },
                          { kStart, startScriptFor(fakeTls) } })
                << QJsonObject{ { "mtproxy_transport_mode", "faketls" },
                                { "mtproxy_tls_domain", "cdn.example.org" },
                                { "mtproxy_tag", kTag },
                                { "mtproxy_additional_secrets", QJsonArray{ kExtraB, kExtraA } },
                                { "mtproxy_nat_enabled", true },
                                { "mtproxy_nat_internal_ip", "10.0.0.5" },
                                { "mtproxy_nat_external_ip", "203.0.113.9" } }
                << 4;
        MtProxyProtocolConfig standard;
        standard.transportMode = QStringLiteral("standard");
        standard.tlsDomain = QStringLiteral("unused.example");
        QTest::newRow("start script, standard mode: no domain, no NAT")
                << with({ { kStart, startScriptFor(standard) } })
                << QJsonObject{ { "mtproxy_transport_mode", "standard" } } << 4;
        QTest::newRow("start script NAT with host names")
                << with({ { kStart, "NAT_VALUE=\"inside.lan:outside.example\"\n" } })
                << QJsonObject() << 4;
        QTest::newRow("start script NAT in any condition")
                << with({ { kStart, "if false; then NAT_VALUE=\"10.0.0.5:203.0.113.9\"; fi\n" } })
                << QJsonObject{ { "mtproxy_nat_enabled", true },
                                { "mtproxy_nat_internal_ip", "10.0.0.5" },
                                { "mtproxy_nat_external_ip", "203.0.113.9" } }
                << 4;
        QTest::newRow("-P does not replace the snapshot's tag")
                << with({ { kSnapshot, R"({"mtproxy_tag":")" + kTag.toUtf8() + R"("})" },
                          { kStart, startScriptFor(fakeTls) } })
                << QJsonObject{ { "mtproxy_tag", kTag },
                                { "mtproxy_transport_mode", "faketls" },
                                { "mtproxy_tls_domain", "cdn.example.org" },
                                { "mtproxy_additional_secrets", QJsonArray{ kExtraA, kExtraB } },
                                { "mtproxy_nat_enabled", true },
                                { "mtproxy_nat_internal_ip", "10.0.0.5" },
                                { "mtproxy_nat_external_ip", "203.0.113.9" } }
                << 4;
    }

    // Each row: the files of the container, the base configuration of the
    // scan, and what the read-back changes in it.
    void readBack()
    {
        using Files = QList<std::pair<QString, QByteArray>>;
        QFETCH(Files, files);
        QFETCH(QJsonObject, changes);
        QFETCH(int, reads);
        QVERIFY(m_fixture.setFiles(files));
        m_fixture.server().clearCommandLog();

        ContainerConfig config = baseConfig();
        QJsonObject expected = config.getMtProxyProtocolConfig()->toJson();
        for (auto it = changes.begin(); it != changes.end(); ++it)
            expected.insert(it.key(), it.value());

        MtProxyInstaller installer;
        SshSession session;
        QCOMPARE(installer.extractConfigFromContainer(DockerContainer::MtProxy,
                                                      m_fixture.credentials(), session, config),
                 ErrorCode::NoError);
        QCOMPARE(config.container, DockerContainer::MtProxy);
        QVERIFY(config.getMtProxyProtocolConfig());
        QCOMPARE(config.getMtProxyProtocolConfig()->toJson(), expected);
        QCOMPARE(m_fixture.fileReads(), reads);
        QCOMPARE(m_fixture.server().commandLog().size(), reads);
    }

    // Another container, or a configuration without the MTProxy part:
    // nothing is read and nothing changes.
    void readBackOfAnotherKind()
    {
        QVERIFY(m_fixture.writeFile(kSecretFile, kSecret.toUtf8()));
        MtProxyInstaller installer;
        SshSession session;
        ContainerConfig config = baseConfig();
        const QJsonObject before = config.toJson();
        QCOMPARE(installer.extractConfigFromContainer(DockerContainer::Telemt,
                                                      m_fixture.credentials(), session, config),
                 ErrorCode::NoError);
        QCOMPARE(config.toJson(), before);

        ContainerConfig telemt;
        telemt.container = DockerContainer::MtProxy;
        telemt.protocolConfig = corvane::TelemtProtocolConfig{};
        const QJsonObject telemtBefore = telemt.toJson();
        QCOMPARE(installer.extractConfigFromContainer(DockerContainer::MtProxy,
                                                      m_fixture.credentials(), session, telemt),
                 ErrorCode::NoError);
        QCOMPARE(telemt.toJson(), telemtBefore);
        QVERIFY(m_fixture.server().commandLog().isEmpty());
    }

    // The road of a real installation: the configure step runs the
    // container's script (which writes the secret and meta files) and leaves
    // the snapshot; a later scan reads back what was saved.
    void configureThenReadBack()
    {
        QVERIFY(m_fixture.setFiles({ { kSnapshot, QByteArray() },
                                     { kSecretFile, QByteArray() },
                                     { kMeta, QByteArray() },
                                     { kStart, QByteArray() } }));
        ContainerConfig config = baseConfig();
        MtProxyProtocolConfig *mtProxy = config.getMtProxyProtocolConfig();
        mtProxy->transportMode = QStringLiteral("faketls");
        mtProxy->tlsDomain = QStringLiteral("cdn.example.org");
        mtProxy->additionalSecrets = { kExtraA };
        mtProxy->publicHost = QStringLiteral("proxy.example");
        mtProxy->workersMode = QStringLiteral("manual");
        mtProxy->workers = QStringLiteral("3");

        InstallController controller(nullptr, nullptr);
        SshSession session;
        QCOMPARE(controller.configureContainerWorker(m_fixture.credentials(),
                                                     DockerContainer::MtProxy, config, session),
                 ErrorCode::NoError);
        const QString secret = QString::fromUtf8(m_fixture.readFile(kSecretFile)).trimmed();
        QCOMPARE(secret.size(), 32);
        QCOMPARE(mtProxy->secret, secret);
        QCOMPARE(m_fixture.readFile(kSnapshot), json(mtProxy->toJson()));

        // The scan's default configuration, then the read-back.
        ContainerConfig found = baseConfig();
        const std::unique_ptr<InstallerBase> installer =
                controller.createInstaller(DockerContainer::MtProxy);
        QVERIFY(qobject_cast<MtProxyInstaller *>(installer.get()));
        QCOMPARE(installer->extractConfigFromContainer(DockerContainer::MtProxy,
                                                       m_fixture.credentials(), session, found),
                 ErrorCode::NoError);
        QCOMPARE(found.getMtProxyProtocolConfig()->toJson(), mtProxy->toJson());

        // Without the snapshot the meta file the script wrote gives the
        // deployment settings back.
        QVERIFY(QFile::remove(m_fixture.hostPath(kSnapshot)));
        found = baseConfig();
        QCOMPARE(installer->extractConfigFromContainer(DockerContainer::MtProxy,
                                                       m_fixture.credentials(), session, found),
                 ErrorCode::NoError);
        const MtProxyProtocolConfig &read = *found.getMtProxyProtocolConfig();
        QCOMPARE(read.secret, secret);
        QCOMPARE(read.transportMode, mtProxy->transportMode);
        QCOMPARE(read.tlsDomain, mtProxy->tlsDomain);
        QCOMPARE(read.additionalSecrets, mtProxy->additionalSecrets);
        QCOMPARE(read.publicHost, mtProxy->publicHost);
        QCOMPARE(read.workersMode, mtProxy->workersMode);
        QCOMPARE(read.workers, mtProxy->workers);
        QVERIFY(!read.natEnabled);
    }

private:
    // Whether some listening socket's text holds ":<port>" followed by more
    // digits (the command's grep cannot tell those apart).
    static bool portPrefixTaken(int port)
    {
        QProcess ss;
        ss.start(QStringLiteral("ss"), { QStringLiteral("-tln") });
        if (!ss.waitForFinished(30000))
            return true;
        return QString::fromUtf8(ss.readAllStandardOutput())
                .contains(QStringLiteral(":") + QString::number(port));
    }

    proxytest::ContainerFixture m_fixture;
};

QTEST_GUILESS_MAIN(TestMtProxyInstaller)
#include "tst_mtproxyinstaller.moc"
