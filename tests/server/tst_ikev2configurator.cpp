#include "configs/ikev2protocolconfig.h"
#include "core/containerutils.h"
#include "server/ikev2configurator.h"
#include "server/scriptregistry.h"
#include "server/sshsession.h"
#include "sshtestserver.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <chrono>
#include <memory>

using namespace corvane;
using namespace std::chrono_literals;

namespace {

struct Run
{
    int code = -1;
    QString out;
};

Run run(const QString &program, const QStringList &args)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, args);
    if (!process.waitForFinished(120000))
        return { -1, program + QStringLiteral(" did not finish") };
    return { process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
             QString::fromUtf8(process.readAll()) };
}

bool writeFile(const QString &path, const QByteArray &data)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
}

QString readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The NSS database of the IPsec container as its configure script makes it:
// an empty database, then the self-signed CA with the CA constraint (certutil
// asks for it: a CA, no path length, not critical), then the CA certificate
// as Base64 without its marker lines.
const char *const kMakeDatabase = R"(set -e
mkdir -p /opt/corvane/ikev2/clients
certutil -N --empty-password -d sql:/etc/ipsec.d
printf 'y\n\nN\n' | certutil -z <(head -c 1024 /dev/urandom) -S -x -n "IKEv2 VPN CA" \
  -s "O=IKEv2 VPN,CN=IKEv2 VPN CA" -k rsa -g 3072 -v 120 -d sql:/etc/ipsec.d -t "CT,," -2
certutil -L -d sql:/etc/ipsec.d -n "IKEv2 VPN CA" -a | grep -v CERTIFICATE > /etc/ipsec.d/ca_cert_base64.p12
)";

// Parses the device profiles with the readers their devices' tools are
// closest to and checks the fields that carry the client's data.
const char *const kCheckProfiles = R"(import base64, json, plistlib, sys
plist_path, json_path, p12_path, ca_path, host, client = sys.argv[1:]
p12 = open(p12_path, 'rb').read()
ca = base64.b64decode(open(ca_path).read())
with open(plist_path, 'rb') as f:
    profile = plistlib.load(f)
vpn, bundle, root = profile['PayloadContent']
assert vpn['IKEv2']['RemoteAddress'] == host, vpn['IKEv2']['RemoteAddress']
assert vpn['IKEv2']['LocalIdentifier'] == client
assert bundle['PayloadContent'] == p12, 'bundle differs'
assert root['PayloadContent'] == ca, 'CA differs'
assert vpn['IKEv2']['PayloadCertificateUUID'] == bundle['PayloadUUID']
generated = [vpn['PayloadUUID'], root['PayloadUUID'], profile['PayloadUUID']]
assert len(set(generated + [bundle['PayloadUUID']])) == 4, generated
with open(json_path) as f:
    swan = json.load(f)
assert swan['type'] == 'ikev2-cert'
assert swan['remote']['addr'] == host, swan['remote']['addr']
assert base64.b64decode(swan['local']['p12'], validate=True) == p12, 'p12 differs'
assert swan['ike-proposal'] == 'aes256-sha256-modp2048'
assert swan['esp-proposal'] == 'aes128gcm16'
print('profiles ok')
)";

} // namespace

// IKEv2 issuance against the real NSS tools in a fake IPsec container of the
// loopback test server.
class tst_Ikev2Configurator : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void issue_data();
    void issue();
    void containerMissing();
    void failedCertificateStep_data();
    void failedCertificateStep();
    void deviceProfiles_data();
    void deviceProfiles();
    void basePostProcessing();

private:
    ServerCredentials credentials() const;

    std::unique_ptr<SshTestServer> m_server;
    SshTestServer::Key m_key;
    QTemporaryDir m_dir;
    QString m_container;
    Ikev2Configurator::ConnectionData m_issued;
};

void tst_Ikev2Configurator::initTestCase()
{
    if (!SshTestServer::isRoot())
        QSKIP("needs root: the test SSH server's fake containers");
    for (const char *tool : { "certutil", "pk12util", "openssl", "bash" })
        if (QStandardPaths::findExecutable(tool).isEmpty())
            QFAIL(qPrintable(QStringLiteral("%1 is missing (scripts/install-deps.sh installs it)")
                                     .arg(tool)));
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_dir.isValid());
    libssh::Client::setKnownHostsFilePathForTests(m_dir.filePath(QStringLiteral("known_hosts")));
    libssh::Client::setTimeoutForTests(60s);

    SshTestServer::Options options;
    options.users.clear();
    options.rootPassword = false;
    m_server = std::make_unique<SshTestServer>(options);
    QVERIFY2(m_server->start(), qPrintable(m_server->errorString()));
    m_key = m_server->generateKey(SshTestServer::KeyType::Ed25519, m_server->keyUser());
    QVERIFY(!m_key.privateKey.isEmpty());

    m_container = ContainerUtils::containerToString(DockerContainer::Ipsec);
    QVERIFY2(m_server->createContainer(
                     m_container,
                     scriptData(ProtocolScriptType::Dockerfile, DockerContainer::Ipsec)),
             qPrintable(m_server->errorString()));
    QVERIFY(writeFile(m_server->containerFolder(m_container) + QStringLiteral("/tmp/makedb.sh"),
                      kMakeDatabase));
    int code = -1;
    const QString output = m_server->runInContainer(
            m_container, QStringLiteral("bash /tmp/makedb.sh"), &code, true);
    QVERIFY2(code == 0, qPrintable(output));
}

void tst_Ikev2Configurator::cleanupTestCase()
{
    m_server.reset();
    libssh::Client::setKnownHostsFilePathForTests(QString());
    libssh::Client::setTimeoutForTests(0ms);
}

ServerCredentials tst_Ikev2Configurator::credentials() const
{
    ServerCredentials credentials;
    credentials.hostName = m_server->host();
    credentials.port = m_server->port();
    credentials.userName = m_server->keyUser();
    credentials.secretData = m_key.privateKey;
    return credentials;
}

void tst_Ikev2Configurator::issue_data()
{
    QTest::addColumn<bool>("storedServerPart");
    QTest::newRow("server part from the SSH host") << false;
    QTest::newRow("server part as stored") << true;
}

void tst_Ikev2Configurator::issue()
{
    QFETCH(bool, storedServerPart);
    ContainerConfig containerConfig;
    if (storedServerPart) {
        Ikev2ProtocolConfig stored;
        stored.serverConfig.hostName = QStringLiteral("vpn.example.com");
        stored.serverConfig.isThirdPartyConfig = true;
        containerConfig.protocolConfig = ProtocolConfig(stored);
    }
    SshSession session;
    Ikev2Configurator configurator(&session);
    ErrorCode error = ErrorCode::UnknownError;
    const ProtocolConfig config = configurator.createConfig(credentials(), DockerContainer::Ipsec,
                                                            containerConfig, DnsSettings{}, error);
    QCOMPARE(error, ErrorCode::NoError);
    const auto *ikev2 = std::get_if<Ikev2ProtocolConfig>(&config.variant);
    QVERIFY(ikev2 && ikev2->clientConfig);
    const Ikev2ClientConfig &client = *ikev2->clientConfig;

    QCOMPARE(ikev2->serverConfig.hostName,
             storedServerPart ? QStringLiteral("vpn.example.com") : m_server->host());
    QCOMPARE(ikev2->serverConfig.isThirdPartyConfig, storedServerPart);
    QVERIFY(QRegularExpression(QStringLiteral("\\A[A-Za-z0-9]{16}\\z"))
                    .match(client.clientId)
                    .hasMatch());
    QCOMPARE(client.userName, client.clientId);
    QCOMPARE(client.hostName, m_server->host());
    QCOMPARE(client.password, QString());

    // The profile document: exactly these four keys, the password always there.
    const QJsonObject profile = QJsonDocument::fromJson(client.config.toUtf8()).object();
    QCOMPARE(profile.keys(), QStringList({ "cert", "hostName", "password", "userName" }));
    QCOMPARE(profile.value(QStringLiteral("hostName")).toString(), m_server->host());
    QCOMPARE(profile.value(QStringLiteral("userName")).toString(), client.clientId);
    QCOMPARE(profile.value(QStringLiteral("password")).toString(QStringLiteral("absent")),
             QString());
    QCOMPARE(profile.value(QStringLiteral("cert")).toString(), client.cert);
    QVERIFY(client.config.contains(QLatin1String("\n    \"password\": \"\"")));

    // The bundle is what the container wrote, and OpenSSL reads it with the
    // empty password: our client's certificate, issued by the container's CA.
    const QByteArray bundle = QByteArray::fromBase64(client.cert.toLatin1());
    QFile inContainer(m_server->containerFolder(m_container) +
                      QStringLiteral("/opt-corvane/ikev2/clients/") + client.clientId +
                      QStringLiteral(".p12"));
    QVERIFY(inContainer.open(QIODevice::ReadOnly));
    QCOMPARE(inContainer.readAll(), bundle);
    const QString p12 = m_dir.filePath(client.clientId + QStringLiteral(".p12"));
    QVERIFY(writeFile(p12, bundle));
    const Run info = run(QStringLiteral("openssl"),
                         { "pkcs12", "-info", "-in", p12, "-passin", "pass:", "-nodes" });
    QVERIFY2(info.code == 0, qPrintable(info.out));
    QVERIFY2(info.out.contains(
                     QStringLiteral("subject=CN = %1, O = IKEv2 VPN").arg(client.clientId)),
             qPrintable(info.out));
    QVERIFY(info.out.contains(QLatin1String("issuer=CN = IKEv2 VPN CA, O = IKEv2 VPN")));
    QVERIFY(info.out.contains(QLatin1String("-----BEGIN PRIVATE KEY-----")));

    const Run cert = run(QStringLiteral("openssl"),
                         { "pkcs12", "-in", p12, "-passin", "pass:", "-nokeys", "-clcerts" });
    QVERIFY(writeFile(m_dir.filePath(QStringLiteral("client.pem")), cert.out.toUtf8()));
    const Run text =
            run(QStringLiteral("openssl"),
                { "x509", "-noout", "-text", "-in", m_dir.filePath(QStringLiteral("client.pem")) });
    QVERIFY2(text.code == 0, qPrintable(text.out));
    for (const QString &expected :
         { QStringLiteral("Public-Key: (3072 bit)"), QStringLiteral("DNS:") + client.clientId,
           QStringLiteral("Digital Signature, Key Encipherment"),
           QStringLiteral("TLS Web Server Authentication, TLS Web Client Authentication") })
        QVERIFY2(text.out.contains(expected), qPrintable(expected + '\n' + text.out));

    if (storedServerPart) {
        m_issued.clientCert = bundle;
        m_issued.clientId = client.clientId;
        m_issued.host = client.hostName;
        m_issued.caCert = readFile(m_server->containerFolder(m_container) +
                                   QStringLiteral("/ipsec.d/ca_cert_base64.p12"))
                                  .toLatin1();
        QVERIFY(!m_issued.caCert.isEmpty());
    }
}

void tst_Ikev2Configurator::containerMissing()
{
    SshSession session;
    Ikev2Configurator configurator(&session);
    ErrorCode error = ErrorCode::NoError;
    const ProtocolConfig config = configurator.createConfig(
            credentials(), DockerContainer::Cwg, ContainerConfig{}, DnsSettings{}, error);
    QCOMPARE(error, ErrorCode::ServerContainerMissingError);
    QCOMPARE(config.type(), Proto::Ikev2);
    QVERIFY(!config.hasClientConfig());
}

// A certificate step that fails, or a file that is not there (it reads as
// empty), gives no profile: each says so with the issuance's code.
void tst_Ikev2Configurator::failedCertificateStep_data()
{
    QTest::addColumn<QString>("moved"); // a file of the container's /etc/ipsec.d, moved away
    QTest::newRow("certificate database missing") << QStringLiteral("cert9.db");
    QTest::newRow("CA file missing") << QStringLiteral("ca_cert_base64.p12");
}

void tst_Ikev2Configurator::failedCertificateStep()
{
    QFETCH(QString, moved);
    const QString path =
            m_server->containerFolder(m_container) + QStringLiteral("/ipsec.d/") + moved;
    const QString aside = path + QStringLiteral(".aside");
    QVERIFY2(QFile::rename(path, aside), qPrintable(path));
    SshSession session;
    Ikev2Configurator configurator(&session);
    ErrorCode error = ErrorCode::NoError;
    const ProtocolConfig config = configurator.createConfig(
            credentials(), DockerContainer::Ipsec, ContainerConfig{}, DnsSettings{}, error);
    // certutil makes an empty database where it finds none.
    QFile::remove(path);
    QVERIFY(QFile::rename(aside, path));
    QCOMPARE(error, ErrorCode::ServerCertificateNotIssued);
    QVERIFY(!config.hasClientConfig());
}

void tst_Ikev2Configurator::deviceProfiles_data()
{
    QTest::addColumn<QString>("mobileTemplate");
    QTest::addColumn<QString>("swanTemplate");
    QTest::addColumn<QString>("host");
    const QString mobile = readFile(QFINDTESTDATA("data/ikev2/mobileconfig.plist"));
    const QString swan = readFile(QFINDTESTDATA("data/ikev2/strongswan.profile"));
    QVERIFY(!mobile.isEmpty() && !swan.isEmpty());
    QTest::newRow("address") << mobile << swan << QString();
    // The host is the user's entry: it must not break either format.
    QTest::newRow("host with markup and quotes") << mobile << swan << QStringLiteral("a&b<c>\"d");
    // The program's own templates, once they are in the resources.
    const QString ownMobile = readFile(QStringLiteral(":/server_scripts/ipsec/mobileconfig.plist"));
    const QString ownSwan = readFile(QStringLiteral(":/server_scripts/ipsec/strongswan.profile"));
    if (!ownMobile.trimmed().isEmpty() && !ownSwan.trimmed().isEmpty())
        QTest::newRow("resource templates") << ownMobile << ownSwan << QString();
}

void tst_Ikev2Configurator::deviceProfiles()
{
    QFETCH(QString, mobileTemplate);
    QFETCH(QString, swanTemplate);
    QFETCH(QString, host);
    if (m_issued.clientCert.isEmpty())
        QSKIP("no client was issued");
    Ikev2Configurator::ConnectionData data = m_issued;
    if (!host.isEmpty())
        data.host = host;

    const QString plist = m_dir.filePath(QStringLiteral("profile.mobileconfig"));
    const QString swan = m_dir.filePath(QStringLiteral("profile.sswan"));
    const QString p12 = m_dir.filePath(QStringLiteral("bundle.p12"));
    const QString ca = m_dir.filePath(QStringLiteral("ca.b64"));
    QVERIFY(writeFile(plist, Ikev2Configurator::fillMobileConfig(mobileTemplate, data).toUtf8()));
    QVERIFY(writeFile(swan, Ikev2Configurator::fillStrongSwanConfig(swanTemplate, data).toUtf8()));
    QVERIFY(writeFile(p12, data.clientCert));
    QVERIFY(writeFile(ca, data.caCert));
    const Run checked =
            run(QStringLiteral("/usr/bin/python3"),
                { "-c", kCheckProfiles, plist, swan, p12, ca, data.host, data.clientId });
    QVERIFY2(checked.code == 0 && checked.out.contains(QLatin1String("profiles ok")),
             qPrintable(checked.out));
}

// The stored profile is adapted by the base alone: only the DNS placeholders change.
void tst_Ikev2Configurator::basePostProcessing()
{
    Ikev2ProtocolConfig stored;
    stored.clientConfig =
            Ikev2ClientConfig{ QStringLiteral("{ \"dns\": \"$PRIMARY_DNS $SECONDARY_DNS\" }"),
                               QStringLiteral("h"),
                               QStringLiteral("u"),
                               QStringLiteral("c"),
                               QString(),
                               QStringLiteral("u") };
    Ikev2Configurator configurator(nullptr);
    ConnectionSettings settings;
    settings.dnsSettings = { QStringLiteral("9.9.9.9"), QStringLiteral("1.1.1.1") };
    const ProtocolConfig local = configurator.processConfigWithLocalSettings(settings, stored);
    const ProtocolConfig exported = configurator.processConfigWithExportSettings(
            ExportSettings{ settings.dnsSettings }, stored);
    for (const ProtocolConfig &config : { local, exported }) {
        QCOMPARE(config.nativeConfig(), QStringLiteral("{ \"dns\": \"9.9.9.9 1.1.1.1\" }"));
        QCOMPARE(config.clientId(), QStringLiteral("u"));
    }
}

QTEST_GUILESS_MAIN(tst_Ikev2Configurator)
#include "tst_ikev2configurator.moc"
