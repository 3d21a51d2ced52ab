/*
 * Fetches a page with curl through two engine processes, one acting as client with a SOCKS inbound
 * and one as server, from a web server on the same machine. initTestCase prepares what the tests
 * share: a temporary directory, a certificate, a page with random text and the web server that
 * hands it out. One test has the engine check our documents much as they are built, and the other
 * runs the adapted copies from serverCopy and clientCopy. The waits for ports and processes have
 * time limits, so a stuck child fails a test instead of hanging it.
 */
#include "../support/testports.h"
#include "configs/xrayeffective.h"
#include "configs/xrayprotocolconfig.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QProcess>
#include <QStandardPaths>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>

#include <memory>

// Runs our server file and client configuration in a real engine on loopback.
//
// Debian ships v2ray 4.34, an older engine of the same JSON family. It knows
// raw TCP, mKCP and TLS but predates REALITY and XHTTP: it rejects the "xhttp"
// network outright, and it accepts "security": "reality" without complaint
// while running the stream without it. A run therefore proves nothing about
// those two, and they are checked by the golden files only.
//
// What the test copies change, and why: ports are free loopback ports instead
// of 443 and 10808; the server copy listens on 127.0.0.1 only and points at a
// certificate made here instead of the container's paths; and the client copy
// trusts that certificate explicitly ("usage": "verify"), because v2ray does
// not know "pinnedPeerCertSha256", with which our client pins it.

using namespace corvane;

namespace {

const QString sni = QStringLiteral("vpn.example.test");

// Owns a child process and stops it when the scope ends. A failing QVERIFY returns from the test
// function at once, so the cleanup sits in a destructor to run on that path too.
struct Process
{
    std::unique_ptr<QProcess> p = std::make_unique<QProcess>();
    ~Process()
    {
        // terminate() gives the child three seconds to leave by itself before kill(). The second
        // wait lets it exit before its QProcess is destroyed.
        if (p->state() != QProcess::NotRunning) {
            p->terminate();
            if (!p->waitForFinished(3000)) {
                p->kill();
                p->waitForFinished(3000);
            }
        }
    }
};

// Callers treat 0 as "no port" and check for it before they use the result.
quint16 freeTcpPort()
{
    return testPorts::reserve(testPorts::Kind::Tcp);
}

quint16 freeUdpPort()
{
    return testPorts::reserve(testPorts::Kind::Udp);
}

// Polls until something accepts a connection on the port. The deadline is tested between attempts,
// so the call can overrun it by one attempt, about 200 ms of connecting plus 100 ms of pause.
bool waitForTcp(quint16 port, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < timeoutMs) {
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, port);
        if (socket.waitForConnected(200))
            return true;
        // A refused loopback connection fails at once, so without this pause the loop would spin.
        QTest::qWait(100);
    }
    return false;
}

// Closing the QFile on return flushes it, so the engine started afterwards reads the whole
// document. Truncating matters for run-client.json, which is written twice in one TLS run.
bool writeJson(const QString &path, const QJsonObject &object)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return file.write(QJsonDocument(object).toJson()) > 0;
}

// Replaces the value at a path of keys and array indexes, creating nothing.
QJsonValue replaced(const QJsonValue &at, const QStringList &path, const QJsonValue &value)
{
    // The path is used up, so the new value takes the place of whatever stood here. Each caller up
    // the recursion then puts the changed copy into its own copy, and the original document stays
    // as it was.
    if (path.isEmpty())
        return value;
    const QString head = path.first();
    const QStringList rest = path.mid(1);
    bool isIndex = false;
    const int index = head.toInt(&isIndex);
    // A number counts as an index only where the document has an array; elsewhere it is an object
    // key. The index must already exist, since QJsonArray::replace does not extend the array.
    if (isIndex && at.isArray()) {
        QJsonArray array = at.toArray();
        array.replace(index, replaced(array.at(index), rest, value));
        return array;
    }
    QJsonObject object = at.toObject();
    // insert() also adds a key that is missing, so "certificates" can be set on a client document
    // that has none. A misspelt path is therefore added quietly rather than reported.
    object.insert(head, replaced(object.value(head), rest, value));
    return object;
}

// For "inbounds/0/listen" the steps are the object key "inbounds", array element 0 and the object
// key "listen". The root must be an object, as toObject() turns anything else into an empty one.
QJsonObject withValue(const QJsonObject &root, const QString &path, const QJsonValue &value)
{
    return replaced(root, path.split(QLatin1Char('/')), value).toObject();
}

} // namespace

class tst_XrayRealPeer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void engineAcceptsDocuments_data();
    void engineAcceptsDocuments();
    void fetchesThroughTheTunnel_data();
    void fetchesThroughTheTunnel();

private:
    XrayProtocolConfig settingsFor(const QString &transport, const QString &security,
                                   quint16 port) const;
    QJsonObject serverCopy(const XrayProtocolConfig &config) const;
    QJsonObject clientCopy(const XrayProtocolConfig &config, quint16 socksPort,
                           bool trustCertificate) const;
    int runTest(const QString &name, const QJsonObject &document, QByteArray *output);
    QByteArray fetch(quint16 socksPort, quint16 httpPort, int attempts);

    // Declared before m_http and so destroyed after it: the web server has stopped by the time the
    // directory it serves is removed.
    QTemporaryDir m_dir;
    QString m_v2ray;
    QString m_curl;
    QString m_certFile;
    QString m_keyFile;
    QByteArray m_page;
    Process m_http;
    quint16 m_httpPort = 0;
    // The server's client list and the client's outbound must hold the same id, or the server
    // would refuse the connection.
    const QString m_clientId = QUuid::createUuid().toString(QUuid::WithoutBraces);
};

// Runs once before the test functions. If a check fails here, Qt Test skips them, so they can rely
// on the tools, the certificate and the web server.
void tst_XrayRealPeer::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_v2ray = QStandardPaths::findExecutable(QStringLiteral("v2ray"));
    QVERIFY2(!m_v2ray.isEmpty(), "v2ray is missing: run scripts/install-deps.sh");
    m_curl = QStandardPaths::findExecutable(QStringLiteral("curl"));
    QVERIFY2(!m_curl.isEmpty(), "curl is missing: run scripts/install-deps.sh");

    // A self-signed certificate for the TLS server, named as the client's SNI.
    m_certFile = m_dir.filePath(QStringLiteral("cert.pem"));
    m_keyFile = m_dir.filePath(QStringLiteral("key.pem"));
    QProcess openssl;
    // The key is left unencrypted with -nodes because nothing could enter a passphrase for the
    // engine. The name is also given as subjectAltName, since current TLS verifiers match that
    // field and not the CN.
    openssl.start(QStringLiteral("openssl"),
                  { "req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:P-256",
                    "-nodes", "-days", "2", "-subj", "/CN=" + sni, "-addext",
                    "subjectAltName=DNS:" + sni, "-keyout", m_keyFile, "-out", m_certFile });
    // This is also false when openssl could not be started, so the exit code below belongs to a
    // run that took place.
    QVERIFY(openssl.waitForFinished(30000));
    QVERIFY2(openssl.exitCode() == 0, openssl.readAllStandardError().constData());

    // The page the tunnel must bring back.
    QDir(m_dir.path()).mkdir(QStringLiteral("www"));
    // A fresh UUID makes the text unique to this run, so a reply from some other server cannot
    // pass for ours.
    m_page = "tunnel page " + QUuid::createUuid().toByteArray();
    QFile page(m_dir.filePath(QStringLiteral("www/probe.txt")));
    QVERIFY(page.open(QIODevice::WriteOnly));
    page.write(m_page);
    page.close();

    m_httpPort = freeTcpPort();
    QVERIFY(m_httpPort);
    // Nobody reads this child's pipes, so its output is discarded and its errors go to the test's
    // own error stream. The engines below are set up the same way.
    m_http.p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_http.p->setStandardOutputFile(QProcess::nullDevice());
    // Debian's interpreter: another python3 may come first on PATH.
    m_http.p->start(QStringLiteral("/usr/bin/python3"),
                    { "-m", "http.server", QString::number(m_httpPort), "--bind", "127.0.0.1",
                      "--directory", m_dir.filePath(QStringLiteral("www")) });
    QVERIFY(m_http.p->waitForStarted());
    // waitForStarted() tells only that the process exists; the port opens some time later.
    QVERIFY2(waitForTcp(m_httpPort, 10000), "the local web server did not start");
}

// Builds the one configuration from which both the server and the client copy are made. Port and
// SNI are assigned after applyDefaults, so these values stand whatever the defaults put there.
XrayProtocolConfig tst_XrayRealPeer::settingsFor(const QString &transport, const QString &security,
                                                 quint16 port) const
{
    XrayProtocolConfig config;
    XrayServerConfig &s = config.serverConfig;
    s.site = QStringLiteral("www.example.com");
    s.xrayTransport = transport;
    s.xraySecurity = security;
    s.applyDefaults(false);
    s.port = QString::number(port);
    s.xraySni = sni;
    return config;
}

QJsonObject tst_XrayRealPeer::serverCopy(const XrayProtocolConfig &config) const
{
    const XrayServerConfig &s = config.serverConfig;
    XrayServerInboundInputs inputs;
    // An empty flow gives an entry with the id alone.
    inputs.clients = QJsonArray{ XrayServerConfig::makeClientEntry(m_clientId, QString()) };
    QJsonObject file = s.toServerInboundJson(inputs);
    file = withValue(file, QStringLiteral("inbounds/0/listen"), QStringLiteral("127.0.0.1"));
    // The check is needed because withValue would otherwise create a tlsSettings object in a
    // stream that has no TLS.
    if (s.xraySecurity == QLatin1String("tls")) {
        const QJsonObject certificate{ { "certificateFile", m_certFile },
                                       { "keyFile", m_keyFile } };
        file = withValue(file, QStringLiteral("inbounds/0/streamSettings/tlsSettings/certificates"),
                         QJsonArray{ certificate });
    }
    return file;
}

// Without trustCertificate the TLS client gets no reason to accept our self-signed certificate,
// which the last part of fetchesThroughTheTunnel depends on. For other security values the flag
// changes nothing.
QJsonObject tst_XrayRealPeer::clientCopy(const XrayProtocolConfig &config, quint16 socksPort,
                                         bool trustCertificate) const
{
    XrayClientOutboundInputs inputs;
    inputs.address = QStringLiteral("127.0.0.1");
    inputs.clientId = m_clientId;
    inputs.pinnedPeerCertSha256 = QStringLiteral("unused-by-this-engine");
    QJsonObject document = config.toClientOutboundJson(inputs);
    document = withValue(document, QStringLiteral("inbounds/0/port"), socksPort);
    if (trustCertificate && config.serverConfig.xraySecurity == QLatin1String("tls")) {
        const QJsonObject certificate{ { "usage", "verify" }, { "certificateFile", m_certFile } };
        document = withValue(document,
                             QStringLiteral("outbounds/0/streamSettings/tlsSettings/certificates"),
                             QJsonArray{ certificate });
    }
    return document;
}

// Returns the engine's exit code, or -1 when the file could not be written or the engine did not
// start, hung or crashed. The output is filled in only if the process finished, so after -1 it may
// still hold older text.
int tst_XrayRealPeer::runTest(const QString &name, const QJsonObject &document, QByteArray *output)
{
    const QString path = m_dir.filePath(name + QStringLiteral(".json"));
    if (!writeJson(path, document))
        return -1;
    QProcess v2ray;
    v2ray.setProcessChannelMode(QProcess::MergedChannels);
    v2ray.start(m_v2ray, { "-test", "-config", path });
    if (!v2ray.waitForFinished(30000))
        return -1;
    *output = v2ray.readAll();
    return v2ray.exitStatus() == QProcess::NormalExit ? v2ray.exitCode() : -1;
}

// Returns the body from the first curl run that exits with 0, or an empty array when all attempts
// fail. The retries also cover an mKCP server that is not ready yet, as its UDP port cannot be
// probed by waitForTcp.
QByteArray tst_XrayRealPeer::fetch(quint16 socksPort, quint16 httpPort, int attempts)
{
    const QString url = QStringLiteral("http://127.0.0.1:%1/probe.txt").arg(httpPort);
    QByteArray body;
    for (int i = 0; i < attempts; ++i) {
        QProcess curl;
        // curl gives up after 5 seconds by itself, well inside the 10 seconds allowed below, so
        // killing it is a last resort.
        curl.start(m_curl,
                   { "-sS", "--max-time", "5", "--socks5-hostname",
                     QStringLiteral("127.0.0.1:%1").arg(socksPort), url });
        if (!curl.waitForFinished(10000)) {
            curl.kill();
            curl.waitForFinished();
            continue;
        }
        body = curl.readAllStandardOutput();
        // curl exits with 0 for an HTTP error page too, so the caller still has to compare the
        // body.
        if (curl.exitCode() == 0)
            return body;
        QTest::qWait(300);
    }
    return QByteArray();
}

void tst_XrayRealPeer::engineAcceptsDocuments_data()
{
    QTest::addColumn<QString>("transport");
    QTest::addColumn<QString>("security");
    QTest::newRow("raw/none") << "raw"
                              << "none";
    QTest::newRow("raw/tls") << "raw"
                             << "tls";
    QTest::newRow("mkcp/none") << "mkcp"
                               << "none";
}

// Has the engine parse both documents with -test, without opening a tunnel. The client document
// goes in unaltered, including the certificate pin.
void tst_XrayRealPeer::engineAcceptsDocuments()
{
    QFETCH(QString, transport);
    QFETCH(QString, security);
    // Our documents as built (default port, our flow default, container paths
    // replaced only where the engine opens the file while checking).
    XrayProtocolConfig config;
    config.serverConfig.site = QStringLiteral("www.example.com");
    config.serverConfig.xrayTransport = transport;
    config.serverConfig.xraySecurity = security;
    config.serverConfig.applyDefaults(true);
    XrayServerInboundInputs serverInputs;
    serverInputs.clients = QJsonArray{ XrayServerConfig::makeClientEntry(
            m_clientId, xrayEffective::serverFlow(config.serverConfig)) };
    QJsonObject serverFile = config.serverConfig.toServerInboundJson(serverInputs);
    if (security == QLatin1String("tls"))
        serverFile = withValue(serverFile,
                               QStringLiteral("inbounds/0/streamSettings/tlsSettings/certificates"),
                               QJsonArray{ QJsonObject{ { "certificateFile", m_certFile },
                                                        { "keyFile", m_keyFile } } });
    const QJsonObject client =
            config.toClientOutboundJson({ QStringLiteral("vpn.example.test"), m_clientId, QString(),
                                          QString(), QStringLiteral("AB") });

    QByteArray output;
    // Transport and security are part of the file name, as in "rawtls-server.json", so the rows do
    // not overwrite each other's documents.
    QCOMPARE(runTest(transport + security + QStringLiteral("-server"), serverFile, &output), 0);
    QVERIFY2(output.contains("Configuration OK"), output.constData());
    QCOMPARE(runTest(transport + security + QStringLiteral("-client"), client, &output), 0);
    QVERIFY2(output.contains("Configuration OK"), output.constData());
}

void tst_XrayRealPeer::fetchesThroughTheTunnel_data()
{
    engineAcceptsDocuments_data();
}

void tst_XrayRealPeer::fetchesThroughTheTunnel()
{
    QFETCH(QString, transport);
    QFETCH(QString, security);
    // mKCP runs over UDP, so its server port has to be reserved as a UDP port. The SOCKS port is
    // TCP in every row.
    const bool udp = transport == QLatin1String("mkcp");
    const quint16 serverPort = udp ? freeUdpPort() : freeTcpPort();
    const quint16 socksPort = freeTcpPort();
    QVERIFY(serverPort && socksPort);

    const XrayProtocolConfig config = settingsFor(transport, security, serverPort);
    const QString serverPath = m_dir.filePath(QStringLiteral("run-server.json"));
    const QString clientPath = m_dir.filePath(QStringLiteral("run-client.json"));
    QVERIFY(writeJson(serverPath, serverCopy(config)));
    QVERIFY(writeJson(clientPath, clientCopy(config, socksPort, true)));

    // Declared before the client, so at the end of the scope the client is stopped first.
    Process server;
    server.p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    server.p->setStandardOutputFile(QProcess::nullDevice());
    server.p->start(m_v2ray, { "-config", serverPath });
    QVERIFY(server.p->waitForStarted());
    if (!udp)
        QVERIFY2(waitForTcp(serverPort, 10000), "the server engine did not listen");
    Process client;
    client.p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    client.p->setStandardOutputFile(QProcess::nullDevice());
    client.p->start(m_v2ray, { "-config", clientPath });
    QVERIFY(client.p->waitForStarted());
    QVERIFY2(waitForTcp(socksPort, 10000), "the client engine did not listen");

    QCOMPARE(fetch(socksPort, m_httpPort, 10), m_page);

    if (security == QLatin1String("tls")) {
        // Without trusting our certificate the same client must fail: the
        // stream really is TLS with the name we gave it.
        client.p->terminate();
        QVERIFY(client.p->waitForFinished(5000));
        QVERIFY(writeJson(clientPath, clientCopy(config, socksPort, false)));
        client.p->start(m_v2ray, { "-config", clientPath });
        QVERIFY(client.p->waitForStarted());
        QVERIFY(waitForTcp(socksPort, 10000));
        // One attempt is enough because failure is expected. The server and the web server are the
        // ones that just delivered the page, so the missing trust is what changed.
        QCOMPARE(fetch(socksPort, m_httpPort, 1), QByteArray());
    }
}

// The guiless main provides a QCoreApplication, which is enough for QProcess, sockets and qWait.
// The moc include below is needed because the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(tst_XrayRealPeer)
#include "tst_xrayrealpeer.moc"
