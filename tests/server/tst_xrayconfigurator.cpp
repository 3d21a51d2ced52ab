// The Xray configurator against the loopback SSH server with a fake Xray
// container: key files, the server's client list, the TLS certificate made by
// the real openssl, the validated swap of the server file with its roll-back,
// client issuance, the local repair before a connection, and the road from an
// issued profile to the VPN configuration of a connection.
#include "server/xrayconfigurator.h"

#include "configs/containerconfig.h"
#include "configs/serverconfigutils.h"
#include "configs/xrayprotocolconfig.h"
#include "consolecapture.h"
#include "core/containerutils.h"
#include "core/protocolconstants.h"
#include "core/secureqsettings.h"
#include "server/registerconfigurators.h"
#include "server/scriptregistry.h"
#include "server/sshsession.h"
#include "settings/secureappsettingsrepository.h"
#include "settings/secureserversrepository.h"
#include "sshtestserver.h"
#include "vpn/connectioncontroller.h"
#include "vpn/vpnconnection.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>

#include <chrono>
#include <memory>

using corvane::ContainerConfig;
using corvane::DockerContainer;
using corvane::ErrorCode;
using corvane::ServerCredentials;
using corvane::XrayProtocolConfig;
using corvane::XrayServerConfig;
using namespace std::chrono_literals;
namespace x = corvane::protocols::xray;

namespace {

const QString kFlow = QStringLiteral("xtls-rprx-vision");
const QString kUuid = QStringLiteral("5b0f1e6a-3c1d-4a55-9a43-0c8f6f1a2b11");
const QString kOtherId = QStringLiteral("0d4c6f7e-1111-4b2a-8c3d-5e6f7a8b9c0d");
const QString kPrivateKey = QStringLiteral("cPrivKeyAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA");
const QString kPublicKey = QStringLiteral("cPubKeyBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB");
const QString kShortId = QStringLiteral("0123456789abcdef");

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QJsonObject parse(const QByteArray &bytes)
{
    return QJsonDocument::fromJson(bytes).object();
}

// A server file as our own set-up writes it, with the given clients.
QJsonObject serverFile(const QJsonArray &clients, const QString &extra = QString())
{
    QJsonObject settings{ { "clients", clients }, { "decryption", "none" } };
    QJsonObject inbound{ { "port", 443 },
                         { "protocol", "vless" },
                         { "settings", settings },
                         { "streamSettings", QJsonObject{ { "network", "tcp" } } } };
    QJsonObject document{ { "inbounds", QJsonArray{ inbound } },
                          { "outbounds", QJsonArray{ QJsonObject{ { "protocol", "freedom" } } } } };
    if (!extra.isEmpty())
        document.insert("tag", extra);
    return document;
}

QByteArray text(const QJsonObject &document)
{
    return QJsonDocument(document).toJson(QJsonDocument::Indented);
}

QJsonObject client(const QString &id, const QString &flow = QString())
{
    QJsonObject entry{ { "id", id } };
    if (!flow.isEmpty())
        entry.insert("flow", flow);
    return entry;
}

ContainerConfig xrayContainer(const QString &security, const QString &transport = "raw",
                              const QString &flow = kFlow)
{
    XrayProtocolConfig xray;
    xray.serverConfig.site = QStringLiteral("www.example.org");
    xray.serverConfig.xraySecurity = security;
    xray.serverConfig.xrayTransport = transport;
    xray.serverConfig.xrayFlow = flow;
    xray.serverConfig.applyDefaults(false);
    ContainerConfig config;
    config.container = DockerContainer::Xray;
    config.protocolConfig = xray;
    return config;
}

ContainerConfig withClientPart(ContainerConfig config, const QString &id)
{
    auto *xray = config.getXrayProtocolConfig();
    xray->setClientConfig({ QStringLiteral("{}"), QStringLiteral("10808"), id });
    return config;
}

// The values a built profile carries.
corvane::XrayClientOutboundInputs profileInputs(const corvane::ProtocolConfig &config)
{
    return corvane::XrayClientOutboundInputs::fromClientNativeJson(
                   parse(config.nativeConfig().toUtf8()))
            .value_or(corvane::XrayClientOutboundInputs{});
}

QStringList serverIds(const QByteArray &file)
{
    QStringList ids;
    for (const QJsonValue &entry : XrayServerConfig::clientsFromServerInboundJson(parse(file)))
        ids << entry.toObject().value("id").toString();
    return ids;
}

} // namespace

class TestXrayConfigurator : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void fingerprintParsing_data();
    void fingerprintParsing();
    void keyFiles_data();
    void keyFiles();
    void realityKeysStopAtFirstFailure();
    void collectClients_data();
    void collectClients();
    void tlsCertificate();
    void tlsCertificateReplacedWhenKeyEmpty();
    void tlsFingerprintLines_data();
    void tlsFingerprintLines();
    void tlsCertificateCannotBeMade();
    void atomicReplacement_data();
    void atomicReplacement();
    void setupWrite_data();
    void setupWrite();
    void setupWriteKeepsClientsAndPinsCertificate();
    void setupWriteFailuresLeaveConfig_data();
    void setupWriteFailuresLeaveConfig();
    void clientIdChoice_data();
    void clientIdChoice();
    void issuingTwiceAddsFreshIds();
    void unchangedFileIsNotUploaded();
    void mkcpWithRealityReadsNoKeys();
    void issuanceFailures_data();
    void issuanceFailures();
    void importedProfiles();
    void localRepair_data();
    void localRepair();
    void factory();
    void issuedProfileReachesConnection();

private:
    ServerCredentials credentials() const
    {
        ServerCredentials credentials;
        credentials.hostName = m_server->host();
        credentials.port = m_server->port();
        credentials.userName = m_server->keyUser();
        credentials.secretData = m_key.privateKey;
        return credentials;
    }
    QString xrayDir() const { return m_server->containerFolder(m_name) + "/opt-corvane/xray/"; }
    QString rejectMarker() const
    {
        return m_server->containerFolder(m_name) + SshTestServer::xrayRejectsMarkerFile();
    }
    // Empties the data folder, then writes the given files into it.
    void resetFiles(const QMap<QString, QByteArray> &files)
    {
        QDir(xrayDir()).removeRecursively();
        QDir().mkpath(xrayDir());
        QFile::remove(rejectMarker());
        for (auto it = files.cbegin(); it != files.cend(); ++it)
            QVERIFY(writeFile(xrayDir() + it.key(), it.value()));
        m_server->clearCommandLog();
    }
    void realityKeys(QMap<QString, QByteArray> &files)
    {
        files.insert("xray_private.key", kPrivateKey.toUtf8() + "\n");
        files.insert("xray_public.key", kPublicKey.toUtf8() + "\n");
        files.insert("xray_short_id.key", kShortId.toUtf8() + "\n");
    }
    bool engineRunning()
    {
        int code = -1;
        m_server->runInContainer(m_name, "pgrep xray", &code);
        return code == 0;
    }
    // Restarts the container on the files as they are and waits for the
    // engine when it should serve.
    bool restartOnLiveFile(bool shouldServe)
    {
        if (!m_server->restartContainer(m_name))
            return false;
        if (!shouldServe)
            return true;
        QDeadlineTimer deadline(30s);
        while (!deadline.hasExpired()) {
            if (engineRunning())
                return true;
            QTest::qWait(100);
        }
        return false;
    }
    int count(const QString &pattern) const
    {
        const QRegularExpression re(pattern);
        int n = 0;
        for (const QString &command : m_server->commandLog())
            n += re.match(command).hasMatch() ? 1 : 0;
        return n;
    }
    int reads(const QString &path) const
    {
        return count("xxd -p '" + QRegularExpression::escape(path) + "'");
    }
    int scps() const { return count("^scp "); }
    int restarts() const { return count("^sudo docker restart "); }

    QTemporaryDir m_dir;
    std::unique_ptr<SshTestServer> m_server;
    SshTestServer::Key m_key;
    QString m_name;
};

void TestXrayConfigurator::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_dir.isValid());
    libssh::Client::setKnownHostsFilePathForTests(m_dir.filePath("known_hosts"));
    libssh::Client::setTimeoutForTests(60s);
    SshTestServer::Options options;
    options.shims = QStringList{ "sudo", "docker", "xray" };
    options.users.clear();
    options.rootPassword = false;
    const QString why = SshTestServer::whyUnavailable(options);
    if (!why.isEmpty())
        QSKIP(qPrintable(why));
    m_server = std::make_unique<SshTestServer>(options);
    QVERIFY2(m_server->start(), qPrintable(m_server->errorString()));
    m_key = m_server->generateKey(SshTestServer::KeyType::Ed25519, m_server->keyUser());
    QVERIFY(!m_key.privateKey.isEmpty());

    registerConfigurators();
    XrayConfigurator::setReadPauseForTests(20ms);
    // Six passes of the serving probe take 2.4 s instead of 6 s.
    QVERIFY(m_server->setContainerSleepOne("0.4"));

    // The container as the installer leaves it: our Dockerfile and start script.
    m_name = corvane::ContainerUtils::containerToString(DockerContainer::Xray);
    using corvane::ProtocolScriptType;
    QVERIFY2(m_server->createContainer(
                     m_name,
                     corvane::scriptData(ProtocolScriptType::Dockerfile, DockerContainer::Xray)),
             qPrintable(m_server->errorString()));
    QString start =
            corvane::scriptData(ProtocolScriptType::ContainerStartup, DockerContainer::Xray);
    start.replace("$XRAY_SERVER_PORT", "443");
    const QString startPath = m_server->containerFolder(m_name) + "/opt-corvane/start.sh";
    QVERIFY(writeFile(startPath, start.toUtf8()));
    QVERIFY(QFile::setPermissions(startPath,
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                          QFile::ReadOther | QFile::ExeOther));
}

void TestXrayConfigurator::init()
{
    if (m_server)
        m_server->clearCommandLog();
}

void TestXrayConfigurator::cleanupTestCase()
{
    m_server.reset();
    libssh::Client::setKnownHostsFilePathForTests(QString());
    libssh::Client::setTimeoutForTests(0ms);
    XrayConfigurator::setReadPauseForTests(500ms);
}

void TestXrayConfigurator::fingerprintParsing_data()
{
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("fingerprint");
    const QString hex64 = QString("0123456789abcdef").repeated(4);
    QTest::newRow("plain") << "corvane_tls=present\ncorvane_tls_fp=" + hex64 + "\n" << hex64;
    QTest::newRow("upper case with colons and blanks")
            << "corvane_tls_fp=01:23:45:67:89:AB:CD:EF 0123456789ABCDEF" + hex64.left(32) << hex64;
    QTest::newRow("line trimmed") << "  corvane_tls_fp=" + hex64 + "  \r\n" << hex64;
    QTest::newRow("63 digits") << "corvane_tls_fp=" + hex64.left(63) << "";
    QTest::newRow("65 digits") << "corvane_tls_fp=" + hex64 + "0"
                               << "";
    QTest::newRow("letter beyond f") << "corvane_tls_fp=" + hex64.left(63) + "g"
                                     << "";
    QTest::newRow("only the first line counts")
            << "corvane_tls_fp=" + hex64.left(10) + "\ncorvane_tls_fp=" + hex64 << "";
    QTest::newRow("marker inside a line does not count") << "x corvane_tls_fp=" + hex64 << "";
    QTest::newRow("no line") << "corvane_tls=created\n"
                             << "";
}

void TestXrayConfigurator::fingerprintParsing()
{
    QFETCH(QString, output);
    QFETCH(QString, fingerprint);
    QCOMPARE(XrayConfigurator::fingerprintFromTlsOutput(output), fingerprint);
}

void TestXrayConfigurator::keyFiles_data()
{
    QTest::addColumn<QByteArray>("content"); // "<missing>": no file
    QTest::addColumn<int>("expected");
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("readCount");
    QTest::newRow("value and line feed") << QByteArray("abc\n") << 0 << "abc" << 1;
    QTest::newRow("trailing blanks kept") << QByteArray("abc  \n") << 0 << "abc  " << 1;
    QTest::newRow("CR LF removed everywhere") << QByteArray("\r\nab\r\nc\r\n") << 0 << "abc" << 1;
    QTest::newRow("only a line break")
            << QByteArray("\n") << int(ErrorCode::XrayKeysReadFailed) << "" << 3;
    QTest::newRow("missing file") << QByteArray("<missing>") << int(ErrorCode::XrayKeysReadFailed)
                                  << "" << 3;
}

void TestXrayConfigurator::keyFiles()
{
    QFETCH(QByteArray, content);
    QFETCH(int, expected);
    QFETCH(QString, value);
    QFETCH(int, readCount);
    QMap<QString, QByteArray> files;
    if (content != "<missing>")
        files.insert("xray_uuid.key", content);
    resetFiles(files);

    SshSession session;
    XrayConfigurator configurator(&session);
    QString read = "stale";
    QCOMPARE(int(configurator.readContainerKeyFile(DockerContainer::Xray, credentials(),
                                                   x::uuidPath, read)),
             expected);
    QCOMPARE(read, value);
    QCOMPARE(reads(x::uuidPath), readCount);
}

void TestXrayConfigurator::realityKeysStopAtFirstFailure()
{
    QMap<QString, QByteArray> files;
    realityKeys(files);
    resetFiles(files);
    SshSession session;
    XrayConfigurator configurator(&session);
    QString publicKey;
    QString shortId;
    QCOMPARE(configurator.readRealityKeyFiles(DockerContainer::Xray, credentials(), publicKey,
                                              shortId),
             ErrorCode::NoError);
    QCOMPARE(publicKey, kPublicKey);
    QCOMPARE(shortId, kShortId);

    files.remove("xray_public.key");
    resetFiles(files);
    QCOMPARE(configurator.readRealityKeyFiles(DockerContainer::Xray, credentials(), publicKey,
                                              shortId),
             ErrorCode::XrayKeysReadFailed);
    QVERIFY(publicKey.isEmpty());
    QVERIFY(shortId.isEmpty());
    QCOMPARE(reads(x::PublicKeyPath), 3);
    QCOMPARE(reads(x::shortidPath), 0);
}

void TestXrayConfigurator::collectClients_data()
{
    QTest::addColumn<QByteArray>("file"); // "<missing>": none; "<dir>": a folder
    QTest::addColumn<QString>("flow");
    QTest::addColumn<QString>("clientId");
    QTest::addColumn<int>("expected");
    QTest::addColumn<QJsonArray>("clients");

    QTest::newRow("missing file") << QByteArray("<missing>") << kFlow << "" << 0 << QJsonArray();
    QTest::newRow("missing file, requested id")
            << QByteArray("<missing>") << kFlow << kUuid << 0 << QJsonArray{ client(kUuid, kFlow) };
    QTest::newRow("empty file counts as absent")
            << QByteArray("") << "" << kUuid << 0 << QJsonArray{ client(kUuid) };
    QTest::newRow("blank file is present but unreadable")
            << QByteArray(" \n") << kFlow << kUuid << int(ErrorCode::XrayServerConfigInvalid)
            << QJsonArray();
    QTest::newRow("unreadable file that is not empty")
            << QByteArray("<dir>") << kFlow << kUuid << int(ErrorCode::XrayServerConfigInvalid)
            << QJsonArray();
    QTest::newRow("not an object") << QByteArray("[1, 2]") << kFlow << kUuid
                                   << int(ErrorCode::XrayServerConfigInvalid) << QJsonArray();
    QTest::newRow("not JSON") << QByteArray("{ broken") << kFlow << ""
                              << int(ErrorCode::XrayServerConfigInvalid) << QJsonArray();
    QTest::newRow("entries without id dropped, flow applied, requested id not doubled")
            << text(serverFile({ client(kOtherId), QJsonObject{ { "email", "x" } },
                                 client(kUuid, "old-flow") }))
            << kFlow << kUuid << 0 << QJsonArray{ client(kOtherId, kFlow), client(kUuid, kFlow) };
    QTest::newRow("empty flow removes flows, new id appended")
            << text(serverFile({ client(kOtherId, kFlow) })) << "" << kUuid << 0
            << QJsonArray{ client(kOtherId), client(kUuid) };
}

void TestXrayConfigurator::collectClients()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, flow);
    QFETCH(QString, clientId);
    QFETCH(int, expected);
    QFETCH(QJsonArray, clients);
    resetFiles({});
    if (file == "<dir>")
        QVERIFY(QDir().mkpath(xrayDir() + "server.json/inner"));
    else if (file != "<missing>")
        QVERIFY(writeFile(xrayDir() + "server.json", file));

    SshSession session;
    XrayConfigurator configurator(&session);
    ErrorCode error = ErrorCode::UnknownError;
    const QJsonArray collected = configurator.collectServerClients(
            credentials(), DockerContainer::Xray, flow, clientId, error);
    QCOMPARE(int(error), expected);
    QCOMPARE(collected, clients);
}

void TestXrayConfigurator::tlsCertificate()
{
    resetFiles({});
    SshSession session;
    XrayConfigurator configurator(&session);
    QString fingerprint;
    QCOMPARE(configurator.ensureTlsCertificate(credentials(), DockerContainer::Xray, fingerprint),
             ErrorCode::NoError);

    // What openssl itself says of the certificate that was made.
    QProcess openssl;
    openssl.start(
            "openssl",
            { "x509", "-noout", "-fingerprint", "-sha256", "-in", xrayDir() + "tls_cert.pem" });
    QVERIFY(openssl.waitForFinished(30000));
    QString expected = QString::fromUtf8(openssl.readAllStandardOutput()).trimmed();
    QVERIFY2(expected.contains("Fingerprint="), qPrintable(expected));
    expected = expected.section('=', 1).remove(':').toLower();
    QCOMPARE(fingerprint, expected);
    QVERIFY(readFile(xrayDir() + "tls_key.pem").contains("PRIVATE KEY"));
    openssl.start("openssl", { "x509", "-noout", "-subject", "-in", xrayDir() + "tls_cert.pem" });
    QVERIFY(openssl.waitForFinished(30000));
    QVERIFY(openssl.readAllStandardOutput().contains("CN = corvane-xray"));

    // Present now: the same certificate again.
    const QByteArray certificate = readFile(xrayDir() + "tls_cert.pem");
    QString again;
    QCOMPARE(configurator.ensureTlsCertificate(credentials(), DockerContainer::Xray, again),
             ErrorCode::NoError);
    QCOMPARE(again, fingerprint);
    QCOMPARE(readFile(xrayDir() + "tls_cert.pem"), certificate);
}

void TestXrayConfigurator::tlsCertificateReplacedWhenKeyEmpty()
{
    resetFiles({});
    SshSession session;
    XrayConfigurator configurator(&session);
    QString first;
    QCOMPARE(configurator.ensureTlsCertificate(credentials(), DockerContainer::Xray, first),
             ErrorCode::NoError);
    QVERIFY(writeFile(xrayDir() + "tls_key.pem", " \n"));
    QString second;
    QCOMPARE(configurator.ensureTlsCertificate(credentials(), DockerContainer::Xray, second),
             ErrorCode::NoError);
    QVERIFY(!second.isEmpty());
    QVERIFY(second != first);
    QVERIFY(readFile(xrayDir() + "tls_key.pem").contains("PRIVATE KEY"));
}

void TestXrayConfigurator::tlsFingerprintLines_data()
{
    QTest::addColumn<QString>("printed"); // what openssl x509 prints after "Fingerprint="
    QTest::addColumn<int>("expected");
    const QString hex64 = QString("AB").repeated(32);
    QTest::newRow("64 digits, upper case") << hex64 << 0;
    QTest::newRow("63 digits") << hex64.left(63) << int(ErrorCode::XrayTlsNotSupported);
    QTest::newRow("65 digits") << hex64 + "A" << int(ErrorCode::XrayTlsNotSupported);
    QTest::newRow("letter beyond f") << hex64.left(63) + "G" << int(ErrorCode::XrayTlsNotSupported);
    QTest::newRow("nothing printed") << "" << int(ErrorCode::XrayTlsNotSupported);
}

// The script's own fingerprint line, fed by an openssl that prints what the
// row says for x509 (the container's overlay holds it until the restart).
void TestXrayConfigurator::tlsFingerprintLines()
{
    QFETCH(QString, printed);
    QFETCH(int, expected);
    QMap<QString, QByteArray> files{ { "tls_cert.pem", "certificate\n" },
                                     { "tls_key.pem", "key\n" } };
    resetFiles(files);
    QVERIFY(writeFile(m_server->containerFolder(m_name) + "/opt-corvane/fp-printed",
                      printed.toUtf8()));
    int code = -1;
    m_server->runInContainer(
            m_name,
            "mkdir -p /usr/local/bin && printf '%s\\n' '#!/bin/sh' "
            "'if [ \"$1\" = x509 ] && [ -s /opt/corvane/fp-printed ]; then "
            "echo \"sha256 Fingerprint=$(cat /opt/corvane/fp-printed)\"; exit 0; fi' "
            "'[ \"$1\" = x509 ] && exit 0' 'exec /usr/bin/openssl \"$@\"' "
            "> /usr/local/bin/openssl && chmod 755 /usr/local/bin/openssl",
            &code);
    QCOMPARE(code, 0);

    SshSession session;
    XrayConfigurator configurator(&session);
    QString fingerprint = "stale";
    QCOMPARE(int(configurator.ensureTlsCertificate(credentials(), DockerContainer::Xray,
                                                   fingerprint)),
             expected);
    QCOMPARE(fingerprint, expected == 0 ? printed.toLower() : QString());
    m_server->runInContainer(m_name, "rm -f /usr/local/bin/openssl /opt/corvane/fp-printed");
}

void TestXrayConfigurator::tlsCertificateCannotBeMade()
{
    // A folder where the certificate should be: openssl cannot write it.
    resetFiles({});
    QVERIFY(QDir().mkpath(xrayDir() + "tls_cert.pem/inner"));
    SshSession session;
    XrayConfigurator configurator(&session);
    QString fingerprint = "stale";
    QCOMPARE(configurator.ensureTlsCertificate(credentials(), DockerContainer::Xray, fingerprint),
             ErrorCode::XrayTlsNotSupported);
    QVERIFY(fingerprint.isEmpty());

    // Issuance for a TLS server then gives the default configuration.
    resetFiles({ { "xray_uuid.key", kUuid.toUtf8() + "\n" },
                 { "server.json", text(serverFile({ client(kUuid) })) } });
    QVERIFY(QDir().mkpath(xrayDir() + "tls_cert.pem/inner"));
    ErrorCode error = ErrorCode::NoError;
    const corvane::ProtocolConfig issued = configurator.createConfig(
            credentials(), DockerContainer::Xray, xrayContainer("tls", "raw", ""), {}, error);
    QCOMPARE(error, ErrorCode::XrayTlsNotSupported);
    QVERIFY(!issued.hasClientConfig());
    QCOMPARE(issued.type(), corvane::Proto::Xray);
}

void TestXrayConfigurator::atomicReplacement_data()
{
    QTest::addColumn<bool>("rejectTest");
    QTest::addColumn<bool>("newServes");
    QTest::addColumn<bool>("oldServes");
    QTest::addColumn<int>("expected");
    QTest::addColumn<int>("restartCount");
    QTest::newRow("swapped and serving") << false << true << true << 0 << 1;
    QTest::newRow("rejected by the engine's test")
            << true << true << true << int(ErrorCode::XrayServerConfigRejected) << 0;
    QTest::newRow("not serving, rolled back")
            << false << false << true << int(ErrorCode::XrayServerConfigRolledBack) << 2;
    QTest::newRow("not serving, not even after the roll-back")
            << false << false << false << int(ErrorCode::XrayServerNotServing) << 2;
}

void TestXrayConfigurator::atomicReplacement()
{
    QFETCH(bool, rejectTest);
    QFETCH(bool, newServes);
    QFETCH(bool, oldServes);
    QFETCH(int, expected);
    QFETCH(int, restartCount);
    const QString noServe = SshTestServer::xrayWillNotServeMarker();
    const QByteArray old = text(serverFile({ client(kOtherId) }, oldServes ? "old" : noServe));
    const QJsonObject replacement =
            serverFile({ client(kOtherId), client(kUuid) }, newServes ? "new" : noServe);
    resetFiles({ { "server.json", old } });
    QVERIFY(restartOnLiveFile(oldServes));
    if (rejectTest)
        QVERIFY(writeFile(rejectMarker(), "reject\n"));
    m_server->clearCommandLog();

    SshSession session;
    XrayConfigurator configurator(&session);
    QElapsedTimer timer;
    timer.start();
    QCOMPARE(int(configurator.uploadServerConfigAtomically(credentials(), DockerContainer::Xray,
                                                           replacement)),
             expected);
    const qint64 elapsed = timer.elapsed();
    const QByteArray live = readFile(xrayDir() + "server.json");
    const QByteArray backup = readFile(xrayDir() + "server.json.bak");
    QCOMPARE(restarts(), restartCount);
    QCOMPARE(readFile(xrayDir() + "server.new.json"), QByteArray("<missing>"));
    switch (ErrorCode(expected)) {
    case ErrorCode::NoError:
        QCOMPARE(parse(live), replacement);
        QCOMPARE(backup, QByteArray("<missing>"));
        QVERIFY(engineRunning());
        break;
    case ErrorCode::XrayServerConfigRejected:
        QCOMPARE(live, old);
        QCOMPARE(backup, QByteArray("<missing>"));
        QVERIFY(engineRunning());
        QVERIFY(readFile(m_server->containerFolder(m_name) + "/tmp/xray_test.log")
                        .contains("rejected by the test"));
        break;
    default:
        QCOMPARE(live, old);
        QCOMPARE(backup, old); // kept after a roll-back
        QCOMPARE(engineRunning(), oldServes);
        break;
    }
    // Figures for the note: channels (one command each) of the whole run.
    qInfo("%s: %d commands, %d SCP uploads, %d restarts, %lld ms", QTest::currentDataTag(),
          int(m_server->commandLog().size()), scps(), restarts(), elapsed);
    QFile::remove(rejectMarker());
}

void TestXrayConfigurator::setupWrite_data()
{
    QTest::addColumn<bool>("atomic");
    QTest::addColumn<bool>("rejectTest");
    QTest::addColumn<int>("expected");
    QTest::newRow("plain") << false << false << 0;
    QTest::newRow("plain writes what the engine would reject") << false << true << 0;
    QTest::newRow("atomic") << true << false << 0;
    QTest::newRow("atomic, rejected") << true << true << int(ErrorCode::XrayServerConfigRejected);
}

void TestXrayConfigurator::setupWrite()
{
    QFETCH(bool, atomic);
    QFETCH(bool, rejectTest);
    QFETCH(int, expected);
    QMap<QString, QByteArray> files{ { "xray_uuid.key", kUuid.toUtf8() + "\n" } };
    realityKeys(files);
    const QByteArray old = text(serverFile({}, "before"));
    files.insert("server.json", old);
    resetFiles(files);
    if (atomic)
        QVERIFY(restartOnLiveFile(true));
    if (rejectTest)
        QVERIFY(writeFile(rejectMarker(), "reject\n"));
    m_server->clearCommandLog();

    SshSession session;
    XrayConfigurator configurator(&session);
    ContainerConfig config = xrayContainer("reality");
    const ContainerConfig before = config;
    QCOMPARE(int(configurator.writeServerConfigForSetup(credentials(), DockerContainer::Xray,
                                                        config, {}, atomic)),
             expected);
    QFile::remove(rejectMarker());
    const QByteArray live = readFile(xrayDir() + "server.json");
    if (expected != 0) {
        QCOMPARE(live, old);
        QCOMPARE(config.toJson(), before.toJson());
        return;
    }
    QCOMPARE(restarts(), atomic ? 1 : 0);
    const QJsonObject written = parse(live);
    const XrayServerConfig settings = config.getXrayProtocolConfig()->serverConfig;
    QCOMPARE(written,
             settings.toServerInboundJson(
                     { QJsonArray{ client(kUuid, kFlow) }, kPrivateKey, kShortId }));
    QCOMPARE(config.protocolConfig.clientId(), kUuid);
    const auto inputs = profileInputs(config.protocolConfig);
    QCOMPARE(inputs.address, m_server->host());
    QCOMPARE(inputs.clientId, kUuid);
    QCOMPARE(inputs.publicKey, kPublicKey);
    QCOMPARE(inputs.shortId, kShortId);
    QCOMPARE(config.getXrayProtocolConfig()->clientConfig->localPort, QString("10808"));
}

void TestXrayConfigurator::setupWriteKeepsClientsAndPinsCertificate()
{
    resetFiles({ { "xray_uuid.key", kUuid.toUtf8() + "\n" },
                 { "server.json", text(serverFile({ client(kOtherId), client(kUuid) })) } });
    SshSession session;
    XrayConfigurator configurator(&session);
    ContainerConfig config = xrayContainer("tls");
    QCOMPARE(configurator.writeServerConfigForSetup(credentials(), DockerContainer::Xray, config,
                                                    {}, false),
             ErrorCode::NoError);
    QCOMPARE(serverIds(readFile(xrayDir() + "server.json")), QStringList({ kOtherId, kUuid }));
    QString fingerprint;
    QCOMPARE(configurator.ensureTlsCertificate(credentials(), DockerContainer::Xray, fingerprint),
             ErrorCode::NoError);
    const auto inputs = profileInputs(config.protocolConfig);
    QCOMPARE(inputs.pinnedPeerCertSha256, fingerprint);
    QVERIFY(inputs.publicKey.isEmpty());
}

void TestXrayConfigurator::setupWriteFailuresLeaveConfig_data()
{
    QTest::addColumn<QString>("security");
    QTest::addColumn<QStringList>("missing"); // files left out; "<dir>" makes server.json a folder
    QTest::addColumn<int>("expected");
    QTest::newRow("no id file") << "reality" << QStringList{ "xray_uuid.key" }
                                << int(ErrorCode::XrayKeysReadFailed);
    QTest::newRow("no private key")
            << "reality" << QStringList{ "xray_private.key" } << int(ErrorCode::XrayKeysReadFailed);
    QTest::newRow("no short id") << "reality" << QStringList{ "xray_short_id.key" }
                                 << int(ErrorCode::XrayKeysReadFailed);
    QTest::newRow("unreadable server file")
            << "none" << QStringList{ "<dir>" } << int(ErrorCode::XrayServerConfigInvalid);
}

void TestXrayConfigurator::setupWriteFailuresLeaveConfig()
{
    QFETCH(QString, security);
    QFETCH(QStringList, missing);
    QFETCH(int, expected);
    QMap<QString, QByteArray> files{ { "xray_uuid.key", kUuid.toUtf8() + "\n" } };
    realityKeys(files);
    for (const QString &name : missing)
        files.remove(name);
    resetFiles(files);
    if (missing.contains("<dir>"))
        QVERIFY(QDir().mkpath(xrayDir() + "server.json/inner"));

    SshSession session;
    XrayConfigurator configurator(&session);
    ContainerConfig config = withClientPart(xrayContainer(security), kOtherId);
    const QJsonObject before = config.toJson();
    QCOMPARE(int(configurator.writeServerConfigForSetup(credentials(), DockerContainer::Xray,
                                                        config, {}, false)),
             expected);
    QCOMPARE(config.toJson(), before);
    QCOMPARE(scps(), 0);
}

void TestXrayConfigurator::clientIdChoice_data()
{
    QTest::addColumn<bool>("issuedBefore");
    QTest::addColumn<QByteArray>("idFile");
    QTest::addColumn<QJsonArray>("clients");
    QTest::addColumn<QString>("chosen"); // "<fresh>": a new random id
    QTest::addColumn<QJsonArray>("after"); // "<fresh>" stands for the new id
    QTest::addColumn<bool>("uploaded");

    const QJsonArray other{ client(kOtherId, kFlow) };
    QTest::newRow("issued before: fresh id appended")
            << true << kUuid.toUtf8() + "\n"
            << QJsonArray{ client(kUuid, kFlow) } << "<fresh>"
            << QJsonArray{ client(kUuid, kFlow), client("<fresh>", kFlow) } << true;
    QTest::newRow("id file listed with the same flow: nothing changes")
            << false << kUuid.toUtf8() + "\n"
            << QJsonArray{ client(kUuid, kFlow) } << kUuid << QJsonArray{ client(kUuid, kFlow) }
            << false;
    QTest::newRow("id file listed without flow: entry gets it")
            << false << kUuid.toUtf8() + "\n"
            << QJsonArray{ client(kOtherId), client(kUuid) } << kUuid
            << QJsonArray{ client(kOtherId), client(kUuid, kFlow) } << true;
    QTest::newRow("id file not listed: appended")
            << false << kUuid.toUtf8() + "\n"
            << other << kUuid << QJsonArray{ client(kOtherId, kFlow), client(kUuid, kFlow) }
            << true;
    QTest::newRow("id file empty: fresh id appended")
            << false << QByteArray("\n") << other << "<fresh>"
            << QJsonArray{ client(kOtherId, kFlow), client("<fresh>", kFlow) } << true;
    QTest::newRow("no id file: fresh id appended")
            << false << QByteArray("<missing>") << other << "<fresh>"
            << QJsonArray{ client(kOtherId, kFlow), client("<fresh>", kFlow) } << true;
}

void TestXrayConfigurator::clientIdChoice()
{
    QFETCH(bool, issuedBefore);
    QFETCH(QByteArray, idFile);
    QFETCH(QJsonArray, clients);
    QFETCH(QString, chosen);
    QFETCH(QJsonArray, after);
    QFETCH(bool, uploaded);
    QMap<QString, QByteArray> files{ { "server.json", text(serverFile(clients)) } };
    realityKeys(files);
    if (idFile != "<missing>")
        files.insert("xray_uuid.key", idFile);
    resetFiles(files);
    if (uploaded)
        QVERIFY(restartOnLiveFile(true));
    m_server->clearCommandLog();

    SshSession session;
    XrayConfigurator configurator(&session);
    ContainerConfig config = xrayContainer("reality");
    if (issuedBefore)
        config = withClientPart(config, kUuid);
    QString clientId;
    ConsoleCapture console;
    QCOMPARE(configurator.applyServerSettingsToRemote(credentials(), DockerContainer::Xray, config,
                                                      {}, clientId),
             ErrorCode::NoError);
    const QByteArray logged = console.out() + console.err();
    console.restore();
    if (chosen == "<fresh>") {
        QVERIFY(clientId != kUuid && clientId != kOtherId);
        QVERIFY2(!QUuid::fromString(clientId).isNull(), qPrintable(clientId));
        QVERIFY(!clientId.startsWith('{'));
    } else {
        QCOMPARE(clientId, chosen);
    }
    // The id is a credential: logged only as a hash.
    QVERIFY(logged.contains("Xray applyServerSettings: done, clientId="));
    QVERIFY(!logged.contains(clientId.toUtf8()));

    QJsonArray expected;
    for (const QJsonValue &entry : after) {
        QJsonObject object = entry.toObject();
        if (object.value("id") == "<fresh>")
            object.insert("id", clientId);
        expected.append(object);
    }
    QCOMPARE(XrayServerConfig::clientsFromServerInboundJson(
                     parse(readFile(xrayDir() + "server.json"))),
             expected);
    QCOMPARE(restarts(), uploaded ? 1 : 0);
    QCOMPARE(config.protocolConfig.clientId(), clientId);
    QCOMPARE(profileInputs(config.protocolConfig).publicKey, kPublicKey);
    QCOMPARE(reads(x::uuidPath) > 0, true); // read in every case
}

void TestXrayConfigurator::issuingTwiceAddsFreshIds()
{
    QMap<QString, QByteArray> files{ { "server.json", text(serverFile({ client(kUuid, kFlow) })) },
                                     { "xray_uuid.key", kUuid.toUtf8() + "\n" } };
    realityKeys(files);
    resetFiles(files);
    QVERIFY(restartOnLiveFile(true));
    m_server->clearCommandLog();

    SshSession session;
    XrayConfigurator configurator(&session);
    const ContainerConfig config = withClientPart(xrayContainer("reality"), kUuid);
    QStringList issued;
    for (int i = 0; i < 2; ++i) {
        ErrorCode error = ErrorCode::UnknownError;
        const corvane::ProtocolConfig profile =
                configurator.createConfig(credentials(), DockerContainer::Xray, config, {}, error);
        QCOMPARE(error, ErrorCode::NoError);
        issued << profile.clientId();
    }
    QVERIFY(issued.at(0) != issued.at(1));
    QCOMPARE(serverIds(readFile(xrayDir() + "server.json")),
             QStringList({ kUuid, issued.at(0), issued.at(1) }));
    QCOMPARE(restarts(), 2);
    QCOMPARE(count("^scp .*server\\.new\\.json|docker cp .*server\\.new\\.json"), 2);
}

void TestXrayConfigurator::unchangedFileIsNotUploaded()
{
    QMap<QString, QByteArray> files{ { "server.json", text(serverFile({ client(kUuid, kFlow) })) },
                                     { "xray_uuid.key", kUuid.toUtf8() + "\n" } };
    realityKeys(files);
    resetFiles(files);
    const QByteArray before = readFile(xrayDir() + "server.json");

    SshSession session;
    XrayConfigurator configurator(&session);
    ErrorCode error = ErrorCode::UnknownError;
    const corvane::ProtocolConfig profile = configurator.createConfig(
            credentials(), DockerContainer::Xray, xrayContainer("reality"), {}, error);
    QCOMPARE(error, ErrorCode::NoError);
    QCOMPARE(profile.clientId(), kUuid);
    QCOMPARE(profileInputs(profile).shortId, kShortId);
    QCOMPARE(readFile(xrayDir() + "server.json"), before);
    const QStringList log = m_server->commandLog();
    // Two key reads, the server file, the id file, two key reads of the build.
    qInfo("createConfig on an unchanged file: %d channels", int(log.size()));
    QVERIFY2(log.size() <= 6, qPrintable(log.join('\n')));
    QCOMPARE(scps(), 0);
    QCOMPARE(restarts(), 0);
}

void TestXrayConfigurator::mkcpWithRealityReadsNoKeys()
{
    resetFiles({ { "server.json", text(serverFile({ client(kUuid) })) },
                 { "xray_uuid.key", kUuid.toUtf8() + "\n" } });
    SshSession session;
    XrayConfigurator configurator(&session);
    ErrorCode error = ErrorCode::UnknownError;
    const corvane::ProtocolConfig profile = configurator.createConfig(
            credentials(), DockerContainer::Xray, xrayContainer("reality", "mkcp"), {}, error);
    QCOMPARE(error, ErrorCode::NoError);
    QCOMPARE(reads(x::PublicKeyPath) + reads(x::shortidPath) + reads(x::PrivateKeyPath), 0);
    QCOMPARE(m_server->commandLog().size(), 2); // the server file and the id file
    const auto inputs = profileInputs(profile);
    QCOMPARE(inputs.clientId, kUuid);
    QVERIFY(inputs.publicKey.isEmpty());
    QVERIFY(inputs.pinnedPeerCertSha256.isEmpty());
    QVERIFY(!profile.nativeConfig().contains("realitySettings"));
    // mKCP has no flow: the unchanged entry needs no upload.
    QCOMPARE(scps(), 0);
}

void TestXrayConfigurator::issuanceFailures_data()
{
    QTest::addColumn<QByteArray>("file"); // "<missing>": no server file
    QTest::addColumn<bool>("keys");
    QTest::addColumn<int>("expected");
    QTest::newRow("server file missing")
            << QByteArray("<missing>") << true << int(ErrorCode::XrayServerConfigInvalid);
    QTest::newRow("server file not JSON")
            << QByteArray("not json") << true << int(ErrorCode::XrayServerConfigInvalid);
    QTest::newRow("no inbounds to write back")
            << QByteArray("{\"outbounds\": []}") << true << int(ErrorCode::XrayServerConfigInvalid);
    QTest::newRow("REALITY keys missing")
            << text(serverFile({})) << false << int(ErrorCode::XrayKeysReadFailed);
}

void TestXrayConfigurator::issuanceFailures()
{
    QFETCH(QByteArray, file);
    QFETCH(bool, keys);
    QFETCH(int, expected);
    QMap<QString, QByteArray> files{ { "xray_uuid.key", kUuid.toUtf8() + "\n" } };
    if (keys)
        realityKeys(files);
    if (file != "<missing>")
        files.insert("server.json", file);
    resetFiles(files);

    SshSession session;
    XrayConfigurator configurator(&session);
    ContainerConfig config = withClientPart(xrayContainer("reality"), kOtherId);
    const QJsonObject before = config.toJson();
    QString clientId = "stale";
    QCOMPARE(int(configurator.applyServerSettingsToRemote(credentials(), DockerContainer::Xray,
                                                          config, {}, clientId)),
             expected);
    QCOMPARE(config.toJson(), before);
    QCOMPARE(scps(), 0);

    ErrorCode error = ErrorCode::NoError;
    const corvane::ProtocolConfig issued =
            configurator.createConfig(credentials(), DockerContainer::Xray, config, {}, error);
    QCOMPARE(int(error), expected);
    QVERIFY(!issued.hasClientConfig());
    QCOMPARE(issued.getClientConfigJson(), QJsonObject());
}

void TestXrayConfigurator::importedProfiles()
{
    SshSession session;
    XrayConfigurator configurator(&session);
    ContainerConfig imported = withClientPart(xrayContainer("reality"), kUuid);
    imported.getXrayProtocolConfig()->serverConfig.isThirdPartyConfig = true;

    // With a client part: handed back as it is, without any SSH.
    ErrorCode error = ErrorCode::NoError;
    const corvane::ProtocolConfig same =
            configurator.createConfig(credentials(), DockerContainer::Xray, imported, {}, error);
    QCOMPARE(error, ErrorCode::NoError);
    QCOMPARE(same.toJson(), imported.protocolConfig.toJson());
    ContainerConfig copy = imported;
    QCOMPARE(configurator.writeServerConfigForSetup(credentials(), DockerContainer::Xray, copy, {},
                                                    true),
             ErrorCode::NoError);
    QCOMPARE(copy.toJson(), imported.toJson());
    QVERIFY(m_server->commandLog().isEmpty());

    // Without one: nothing to prepare on a server that is not ours.
    imported.getXrayProtocolConfig()->clearClientConfig();
    ConsoleCapture console;
    const corvane::ProtocolConfig none =
            configurator.createConfig(credentials(), DockerContainer::Xray, imported, {}, error);
    QVERIFY(console.err().contains("Failed to prepare server config"));
    console.restore();
    QCOMPARE(error, ErrorCode::InternalError);
    QVERIFY(!none.hasClientConfig());
    QVERIFY(m_server->commandLog().isEmpty());

    // Not an Xray container configuration at all.
    ContainerConfig wireGuard;
    wireGuard.container = DockerContainer::WireGuard;
    wireGuard.protocolConfig = corvane::WireGuardProtocolConfig();
    configurator.createConfig(credentials(), DockerContainer::Xray, wireGuard, {}, error);
    QCOMPARE(error, ErrorCode::InternalError);
    QCOMPARE(configurator.writeServerConfigForSetup(credentials(), DockerContainer::Xray, wireGuard,
                                                    {}, false),
             ErrorCode::InternalError);
}

void TestXrayConfigurator::localRepair_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("expected"); // "<same>": byte for byte the stored text
    const QString good = QStringLiteral(
            "{\"inbounds\":[{\"listen\":\"127.0.0.1\",\"port\":10808,\"protocol\":\"socks\"}],"
            "\"outbounds\":[{\"protocol\":\"vless\"}]}");
    QTest::newRow("nothing to repair") << good << "<same>";
    QTest::newRow("inbound on every address")
            << QString(good).replace("127.0.0.1", "0.0.0.0")
            << QStringLiteral("{\"inbounds\":[{\"listen\":\"127.0.0.1\",\"port\":10808,"
                              "\"protocol\":\"socks\"}],\"outbounds\":[{\"protocol\":\"vless\"}]}");
    QTest::newRow("DNS placeholders filled")
            << QStringLiteral("{\"dns\":{\"servers\":[\"$PRIMARY_DNS\",\"$SECONDARY_DNS\"]}}")
            << QStringLiteral("{\"dns\":{\"servers\":[\"9.9.9.9\",\"149.112.112.112\"]}}");
    QTest::newRow("refused document is emptied")
            << QStringLiteral("{\"inbounds\":[],\"Inbounds\":[]}") << "";
}

void TestXrayConfigurator::localRepair()
{
    QFETCH(QString, stored);
    QFETCH(QString, expected);
    XrayProtocolConfig xray = xrayContainer("reality").getXrayProtocolConfig()[0];
    xray.setClientConfig({ stored, QStringLiteral("10808"), kUuid });
    corvane::ConnectionSettings settings;
    settings.dnsSettings = { QStringLiteral("9.9.9.9"), QStringLiteral("149.112.112.112") };
    XrayConfigurator configurator(nullptr);
    const corvane::ProtocolConfig result =
            configurator.processConfigWithLocalSettings(settings, corvane::ProtocolConfig(xray));
    if (expected == "<same>")
        QCOMPARE(result.nativeConfig(), stored);
    else if (expected.isEmpty())
        QCOMPARE(result.nativeConfig(), QString());
    else
        QCOMPARE(parse(result.nativeConfig().toUtf8()), parse(expected.toUtf8()));
    QCOMPARE(result.clientId(), kUuid);
}

void TestXrayConfigurator::factory()
{
    for (corvane::Proto proto : { corvane::Proto::Xray, corvane::Proto::SSXray }) {
        const std::unique_ptr<ConfiguratorBase> made = ConfiguratorBase::create(proto, nullptr);
        QVERIFY(made);
        QVERIFY(qobject_cast<XrayConfigurator *>(made.get()));
        QVERIFY(!made->parent());
    }
}

// An issued profile, stored with its server, becomes the VPN configuration of
// a connection through the registered configurator.
void TestXrayConfigurator::issuedProfileReachesConnection()
{
    QMap<QString, QByteArray> files{ { "server.json", text(serverFile({ client(kUuid, kFlow) })) },
                                     { "xray_uuid.key", kUuid.toUtf8() + "\n" } };
    realityKeys(files);
    resetFiles(files);
    SshSession session;
    XrayConfigurator configurator(&session);
    ContainerConfig config = xrayContainer("reality");
    ErrorCode error = ErrorCode::UnknownError;
    config.protocolConfig =
            configurator.createConfig(credentials(), DockerContainer::Xray, config, {}, error);
    QCOMPARE(error, ErrorCode::NoError);

    SecureQSettings settings("XrayConfiguratorTests", "connection");
    settings.clearSettings();
    SecureAppSettingsRepository app(&settings);
    SecureServersRepository servers(&settings);
    app.setPrimaryDns("1.1.1.1");
    app.setSecondaryDns("1.0.0.1");
    QJsonObject entry{ { "hostName", m_server->host() },
                       { "description", "Own server" },
                       { "userName", "root" },
                       { "password", "secret" },
                       { "port", 22 },
                       { "defaultContainer", m_name },
                       { "containers", QJsonArray{ config.toJson() } } };
    const QString id =
            servers.addServer(QString(), entry, serverConfigUtils::ConfigType::SelfHostedAdmin);
    QVERIFY(servers.indexOfServerId(id) >= 0);
    VpnConnection connection;
    ConnectionController controller(&servers, &app, &connection);
    controller.setServiceReadyProbeForTesting([] { return true; });
    QSignalSpy spy(&controller, &ConnectionController::openConnectionRequested);
    QCOMPARE(controller.openConnection(id), ErrorCode::NoError);
    QCOMPARE(spy.count(), 1);
    const QJsonObject vpn = spy.first().at(2).toJsonObject();
    QCOMPARE(vpn.value("protocol").toString(), QString("xray"));
    const QJsonObject data = vpn.value("xray_config_data").toObject();
    QCOMPARE(data.value("clientId").toString(), kUuid);
    QCOMPARE(data.value("local_port").toString(), QString("10808"));
    const QJsonObject document = parse(data.value("config").toString().toUtf8());
    const auto inputs = corvane::XrayClientOutboundInputs::fromClientNativeJson(document);
    QVERIFY(inputs.has_value());
    QCOMPARE(inputs->address, m_server->host());
    QCOMPARE(inputs->publicKey, kPublicKey);
    QCOMPARE(document.value("inbounds").toArray().at(0).toObject().value("listen").toString(),
             QString("127.0.0.1"));
    QCOMPARE(vpn.value("hostName").toString(), m_server->host());
}

QTEST_GUILESS_MAIN(TestXrayConfigurator)
#include "tst_xrayconfigurator.moc"
