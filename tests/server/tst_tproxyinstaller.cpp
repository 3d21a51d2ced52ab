// The TProxy installer: the published ports of a `docker ps` line, the
// snapshot, and the read-back from snapshot, secret file and meta file in a
// fake container on the loopback server, with the share links it builds.
#include "proxyinstallertestsupport.h"
#include "server/installcontroller.h"
#include "server/sshsession.h"
#include "server/tproxyinstaller.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

using corvane::ContainerConfig;
using corvane::DockerContainer;
using corvane::ErrorCode;
using corvane::TProxyProtocolConfig;

namespace {

// Thirty-two hexadecimal digits, the length configureThenReadBack also finds in the secret that
// the configure script writes. The read-back takes a secret file of this form and passes over one
// that holds other text, as the row "no secret: no links" shows.
const QString kSecret = QStringLiteral("0123456789abcdef0123456789abcdef");
const QString kSecret2 = QStringLiteral("fedcba9876543210fedcba9876543210");

// The three files that the read-back opens. Each row of readBack expects three reads, so a
// snapshot that already holds a host name and a secret does not spare the other two.
const QString kSnapshot = QStringLiteral("/data/corvane-tproxy-client.json");
const QString kSecretFile = QStringLiteral("/data/secret");
const QString kMeta = QStringLiteral("/data/tproxy-meta");

using Files = QList<std::pair<QString, QByteArray>>;

// Returned by value and built anew on each call, so a test can change its configuration without
// touching the start of another. The port is 443 here, and the HTTP port comes out as 80, which
// the rows of publishedPorts rely on when a line has no match.
ContainerConfig baseConfig()
{
    InstallerBase base;
    return base.createBaseConfig(DockerContainer::TProxy, 443, corvane::TransportProto::Tcp);
}

QByteArray json(const QJsonObject &object)
{
    // The compact form matters because the snapshot file is compared byte for byte. QJsonObject
    // keeps its keys sorted, so equal members give equal bytes whatever order they were set in.
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

QString tgLink(const QString &host, const QString &secret)
{
    return QStringLiteral("tg://webproxy?server=%1&secret=%2").arg(host, secret);
}

QString httpsLink(const QString &host, const QString &secret)
{
    return QStringLiteral("https://t.me/webproxy?server=%1&secret=%2").arg(host, secret);
}

} // namespace

// One fixture serves the whole class, and its container keeps its files between tests and data
// rows. A test must therefore write or empty the files it depends on before it looks at the
// outcome.
class TestTProxyInstaller : public QObject
{
    Q_OBJECT

private slots:
    // A fixture that does not start is no failure here: the text is kept and init hands it to
    // QSKIP, so the tests that need the container are skipped with the reason.
    void initTestCase() { m_why = m_fixture.start(QStringLiteral("corvane-tproxy")); }

    void init()
    {
        // Qt Test calls init before each data row as well as before each plain test.
        // publishedPorts works on text alone, so it still runs on a machine where the fixture
        // cannot start.
        const QByteArray test = QTest::currentTestFunction();
        if (!m_fixture.started() && test != "publishedPorts")
            QSKIP(qPrintable(m_why));
        if (m_fixture.started())
            m_fixture.server().clearCommandLog();
    }

    void publishedPorts_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("port");
        QTest::addColumn<QString>("httpPort");
        // Start: port 443, HTTP port 80 (the scan's defaults).
        QTest::newRow("HTTPS first") << "corvane-tproxy 0.0.0.0:8443->443/tcp, "
                                        "[::]:8443->443/tcp, 0.0.0.0:8080->80/tcp, "
                                        "[::]:8080->80/tcp"
                                     << "8443"
                                     << "8080";
        QTest::newRow("HTTP first") << "corvane-tproxy 0.0.0.0:8080->80/tcp, 0.0.0.0:8443->443/tcp"
                                    << "8443"
                                    << "8080";
        QTest::newRow("only HTTPS") << "corvane-tproxy 0.0.0.0:8443->443/tcp"
                                    << "8443"
                                    << "80";
        // The host address is written as colons only, so the host port is what stands between the
        // last of them and the arrow: 8081. Without an entry for 443 the port stays as it was.
        QTest::newRow("only HTTP") << "corvane-tproxy :::8081->80/tcp"
                                   << "443"
                                   << "8081";
        QTest::newRow("UDP counts") << "corvane-tproxy 0.0.0.0:9443->443/udp"
                                    << "9443"
                                    << "80";
        QTest::newRow("first match wins")
                << "corvane-tproxy 0.0.0.0:1443->443/tcp, 0.0.0.0:2443->443/tcp"
                << "1443"
                << "80";
        // Both container ports only begin with the wanted digits. A search for "->443" or "->80"
        // without the closing slash would hit 4430 and 8080 and return 4430 and 8000.
        QTest::newRow("other container ports") << "corvane-tproxy 0.0.0.0:4430->4430/tcp, "
                                                  "0.0.0.0:8000->8080/tcp"
                                               << "443"
                                               << "80";
        QTest::newRow("nothing published") << "corvane-tproxy "
                                           << "443"
                                           << "80";
        QTest::newRow("empty line") << ""
                                    << "443"
                                    << "80";
    }

    void publishedPorts()
    {
        QFETCH(QString, line);
        QFETCH(QString, port);
        QFETCH(QString, httpPort);
        TProxyProtocolConfig config = *baseConfig().getTProxyProtocolConfig();
        // The whole configuration is copied before the call, so the comparison at the end covers
        // each member that toJson writes once the two ports are set back.
        const TProxyProtocolConfig before = config;
        TProxyInstaller::applyDockerPublishedPorts(line, config);
        QCOMPARE(config.port, port);
        QCOMPARE(config.httpPort, httpPort);
        // Nothing else moves.
        config.port = before.port;
        config.httpPort = before.httpPort;
        QCOMPARE(config.toJson(), before.toJson());
    }

    void readBack_data()
    {
        QTest::addColumn<Files>("files");
        QTest::addColumn<QJsonObject>("start"); // members over the scan's base
        QTest::addColumn<QJsonObject>("changes"); // members expected after it
        QTest::addColumn<int>("reads");

        const QByteArray none;
        const Files empty = { { kSnapshot, none }, { kSecretFile, none }, { kMeta, none } };
        // Lays a row's files over the three empty ones. Each row thus sets the content of each
        // path, and nothing of the row before it remains; a path that is not among the three
        // matches no slot and is dropped without notice.
        const auto with = [&empty](const Files &files) {
            Files all = empty;
            for (const auto &file : files)
                for (auto &slot : all)
                    if (slot.first == file.first)
                        slot.second = file.second;
            return all;
        };
        const QByteArray s = kSecret.toUtf8();
        // As the configure script writes it.
        const QByteArray meta = "hostname=proxy.example\nemail=admin@example.com\n"
                                "carrier=websocket\nworkers=4\nhttp_port=8080\nhttps_port=8443\n";
        // The base configuration already has a carrier and a worker count, and the meta file fills
        // only what is empty. A row that wants to see these two filled must clear them first.
        const QJsonObject noChoices{ { "tproxy_carrier_mode", "" }, { "tproxy_workers", "" } };

        QTest::newRow("nothing readable") << empty << QJsonObject() << QJsonObject() << 3;
        QTest::newRow("meta fills what is empty, ports always")
                << with({ { kMeta, meta } }) << noChoices
                << QJsonObject{ { "tproxy_hostname", "proxy.example" },
                                { "tproxy_acme_email", "admin@example.com" },
                                { "tproxy_carrier_mode", "websocket" },
                                { "tproxy_workers", "4" },
                                { "tproxy_http_port", "8080" },
                                { "port", "8443" } }
                << 3;
        QTest::newRow("carrier and workers of the defaults stay")
                << with({ { kMeta, meta } }) << QJsonObject()
                << QJsonObject{ { "tproxy_hostname", "proxy.example" },
                                { "tproxy_acme_email", "admin@example.com" },
                                { "tproxy_http_port", "8080" },
                                { "port", "8443" } }
                << 3;
        // The value of https_port is a single blank, which counts as empty like the missing one of
        // http_port. 9443 and 9080 play the ports that applyDockerPublishedPorts found before the
        // read-back.
        QTest::newRow("empty ports keep the published ones")
                << with({ { kMeta, "http_port=\nhttps_port= \n" } })
                << QJsonObject{ { "port", "9443" }, { "tproxy_http_port", "9080" } }
                << QJsonObject() << 3;
        QTest::newRow("meta ports over the snapshot's")
                << with({ { kSnapshot, "{\"port\":\"1443\",\"tproxy_http_port\":\"1080\"}" },
                          { kMeta, "https_port=2443\nhttp_port=2080\n" } })
                << QJsonObject()
                << QJsonObject{ { "port", "2443" }, { "tproxy_http_port", "2080" } } << 3;
        // The order of precedence is not the same for each member: ports come from the meta file
        // even against the snapshot, the host name only when the snapshot has none.
        QTest::newRow("snapshot host name wins over the meta file's")
                << with({ { kSnapshot, "{\"tproxy_hostname\":\"saved.example\"}" },
                          { kMeta, "hostname=meta.example\n" } })
                << QJsonObject() << QJsonObject{ { "tproxy_hostname", "saved.example" } } << 3;
        // "hostname " with a blank and "Hostname" with a capital are other keys, so no host name
        // is set. https_port is 1 and then 2, which leaves 2, and the line without an equals sign
        // is passed over.
        QTest::newRow("keys exact, later lines win")
                << with({ { kMeta,
                            "hostname =a.example\nHostname=b.example\nhttps_port=1\n"
                            "https_port=2\nnoise\n" } })
                << QJsonObject() << QJsonObject{ { "port", "2" } } << 3;
        // The line break after the secret must go before the links are built, or it would end up
        // inside them.
        QTest::newRow("host name and secret: both links")
                << with({ { kSecretFile, s + "\n" }, { kMeta, "hostname=proxy.example\n" } })
                << QJsonObject()
                << QJsonObject{ { "tproxy_secret", kSecret },
                                { "tproxy_hostname", "proxy.example" },
                                { "tproxy_tg_link", tgLink("proxy.example", kSecret) },
                                { "tproxy_tme_link", httpsLink("proxy.example", kSecret) } }
                << 3;
        // Each link is looked at on its own: the one from the snapshot stays, while the other is
        // still built from host name and secret.
        QTest::newRow("links that are set stay")
                << with({ { kSnapshot, "{\"tproxy_tg_link\":\"tg://kept\"}" },
                          { kSecretFile, s },
                          { kMeta, "hostname=proxy.example\n" } })
                << QJsonObject()
                << QJsonObject{ { "tproxy_secret", kSecret },
                                { "tproxy_hostname", "proxy.example" },
                                { "tproxy_tg_link", "tg://kept" },
                                { "tproxy_tme_link", httpsLink("proxy.example", kSecret) } }
                << 3;
        QTest::newRow("no host name: no links") << with({ { kSecretFile, s } }) << QJsonObject()
                                                << QJsonObject{ { "tproxy_secret", kSecret } } << 3;
        QTest::newRow("no secret: no links")
                << with({ { kSecretFile, "not a secret" }, { kMeta, "hostname=proxy.example\n" } })
                << QJsonObject() << QJsonObject{ { "tproxy_hostname", "proxy.example" } } << 3;
        QTest::newRow("links from the snapshot alone when the files are gone")
                << with({ { kSnapshot,
                            "{\"tproxy_hostname\":\"h.example\",\"tproxy_secret\":\"" + s +
                                    "\"}" } })
                << QJsonObject()
                << QJsonObject{ { "tproxy_hostname", "h.example" },
                                { "tproxy_secret", kSecret },
                                { "tproxy_tg_link", tgLink("h.example", kSecret) },
                                { "tproxy_tme_link", httpsLink("h.example", kSecret) } }
                << 3;
        // JSON cut off after a colon gives no values and no error. The read-back goes on to the
        // secret file and still ends with NoError.
        QTest::newRow("secret file over the snapshot, broken snapshot ignored")
                << with({ { kSnapshot, "{\"tproxy_secret\":" }, { kSecretFile, s } })
                << QJsonObject() << QJsonObject{ { "tproxy_secret", kSecret } } << 3;
    }

    void readBack()
    {
        QFETCH(Files, files);
        QFETCH(QJsonObject, start);
        QFETCH(QJsonObject, changes);
        QFETCH(int, reads);
        QVERIFY(m_fixture.setFiles(files));
        // Cleared once more after the files are set, so the counts at the end cover the read-back
        // alone.
        m_fixture.server().clearCommandLog();

        ContainerConfig config = baseConfig();
        QJsonObject startJson = config.getTProxyProtocolConfig()->toJson();
        for (auto it = start.begin(); it != start.end(); ++it)
            startJson.insert(it.key(), it.value());
        config.protocolConfig = TProxyProtocolConfig::fromJson(startJson);
        QJsonObject expected = config.getTProxyProtocolConfig()->toJson();
        for (auto it = changes.begin(); it != changes.end(); ++it)
            expected.insert(it.key(), it.value());
        // One round through fromJson and toJson gives the expected object the form that the class
        // itself writes, so the comparison does not depend on how a row spelled a member.
        expected = TProxyProtocolConfig::fromJson(expected).toJson();

        TProxyInstaller installer;
        SshSession session;
        QCOMPARE(installer.extractConfigFromContainer(DockerContainer::TProxy,
                                                      m_fixture.credentials(), session, config),
                 ErrorCode::NoError);
        QVERIFY(config.getTProxyProtocolConfig());
        QCOMPARE(config.getTProxyProtocolConfig()->toJson(), expected);
        QCOMPARE(m_fixture.fileReads(), reads);
        QCOMPARE(m_fixture.server().commandLog().size(), reads);
    }

    void readBackOfAnotherKind()
    {
        QVERIFY(m_fixture.writeFile(kSecretFile, kSecret.toUtf8()));
        TProxyInstaller installer;
        SshSession session;
        ContainerConfig config = baseConfig();
        const QJsonObject before = config.toJson();
        QCOMPARE(installer.extractConfigFromContainer(DockerContainer::Telemt,
                                                      m_fixture.credentials(), session, config),
                 ErrorCode::NoError);
        QCOMPARE(config.toJson(), before);
        // The reverse mismatch: the kind asked for is right, but the configuration holds settings
        // of another protocol. Both cases end with NoError, an unchanged configuration and no
        // command sent.
        ContainerConfig other;
        other.container = DockerContainer::TProxy;
        other.protocolConfig = corvane::TelemtProtocolConfig{};
        const QJsonObject otherBefore = other.toJson();
        QCOMPARE(installer.extractConfigFromContainer(DockerContainer::TProxy,
                                                      m_fixture.credentials(), session, other),
                 ErrorCode::NoError);
        QCOMPARE(other.toJson(), otherBefore);
        QVERIFY(m_fixture.server().commandLog().isEmpty());
    }

    // The road of an installation: the configure script writes the secret
    // and the meta file and prints the links, the configure step leaves the
    // snapshot. Without the snapshot the read-back builds the same links
    // that the script printed.
    void configureThenReadBack()
    {
        // Emptied so that the secret found below can only come from this run of the configure
        // script.
        QVERIFY(m_fixture.setFiles({ { kSnapshot, QByteArray() },
                                     { kSecretFile, QByteArray() },
                                     { kMeta, QByteArray() } }));
        ContainerConfig config = baseConfig();
        // Points into config, which the worker fills in place. The checks below read secret and
        // links through this pointer, so config must keep holding the same protocol settings.
        TProxyProtocolConfig *tProxy = config.getTProxyProtocolConfig();
        tProxy->hostname = QStringLiteral("proxy.example");
        tProxy->acmeEmail = QStringLiteral("admin@example.com");
        tProxy->carrierMode = QStringLiteral("websocket");
        tProxy->workers = QStringLiteral("2");
        tProxy->port = QStringLiteral("8443");
        tProxy->httpPort = QStringLiteral("8080");

        InstallController controller(nullptr, nullptr);
        SshSession session;
        QCOMPARE(controller.configureContainerWorker(m_fixture.credentials(),
                                                     DockerContainer::TProxy, config, session),
                 ErrorCode::NoError);
        const QString secret = QString::fromUtf8(m_fixture.readFile(kSecretFile)).trimmed();
        QCOMPARE(secret.size(), 32);
        QCOMPARE(tProxy->secret, secret);
        QCOMPARE(tProxy->tgLink, tgLink("proxy.example", secret));
        QCOMPARE(tProxy->tmeLink, httpsLink("proxy.example", secret));
        // The bytes match the finished configuration, secret and links included, so the snapshot
        // is written after the script's output has been taken over.
        QCOMPARE(m_fixture.readFile(kSnapshot), json(tProxy->toJson()));

        const std::unique_ptr<InstallerBase> installer =
                controller.createInstaller(DockerContainer::TProxy);
        QVERIFY(qobject_cast<TProxyInstaller *>(installer.get()));
        // The scan: the default configuration, the published ports, the
        // read-back.
        ContainerConfig found = baseConfig();
        // The line lists the ports that were configured above, 8443 and 8080, as the scan would
        // see them before it opens a file in the container.
        TProxyInstaller::applyDockerPublishedPorts(
                "corvane-tproxy 0.0.0.0:8443->443/tcp, 0.0.0.0:8080->80/tcp",
                *found.getTProxyProtocolConfig());
        QCOMPARE(installer->extractConfigFromContainer(DockerContainer::TProxy,
                                                       m_fixture.credentials(), session, found),
                 ErrorCode::NoError);
        QCOMPARE(found.getTProxyProtocolConfig()->toJson(), tProxy->toJson());

        QVERIFY(QFile::remove(m_fixture.hostPath(kSnapshot)));
        found = baseConfig();
        // Carrier and workers have defaults that the meta file would not replace. Once cleared,
        // they must come back as "websocket" and "2" from the meta file.
        found.getTProxyProtocolConfig()->carrierMode.clear();
        found.getTProxyProtocolConfig()->workers.clear();
        QCOMPARE(installer->extractConfigFromContainer(DockerContainer::TProxy,
                                                       m_fixture.credentials(), session, found),
                 ErrorCode::NoError);
        QCOMPARE(found.getTProxyProtocolConfig()->toJson(), tProxy->toJson());
    }

    void snapshotUpload()
    {
        ContainerConfig config = baseConfig();
        config.getTProxyProtocolConfig()->secret = kSecret2;
        config.getTProxyProtocolConfig()->hostname = QStringLiteral("proxy.example");
        SshSession session;
        TProxyInstaller::uploadClientSettingsSnapshot(session, m_fixture.credentials(),
                                                      DockerContainer::TProxy, config);
        QCOMPARE(m_fixture.readFile(kSnapshot), json(config.getTProxyProtocolConfig()->toJson()));

        m_fixture.server().clearCommandLog();
        ContainerConfig other = config;
        // The settings are of another protocol although the container argument still says TProxy:
        // nothing is uploaded, so no command may show up in the log.
        other.protocolConfig = corvane::MtProxyProtocolConfig{};
        TProxyInstaller::uploadClientSettingsSnapshot(session, m_fixture.credentials(),
                                                      DockerContainer::TProxy, other);
        QVERIFY(m_fixture.server().commandLog().isEmpty());
    }

private:
    proxytest::ContainerFixture m_fixture;
    QString m_why;
};

QTEST_GUILESS_MAIN(TestTProxyInstaller)
#include "tst_tproxyinstaller.moc"
