// A vless:// link read by us, made into a client configuration and secured
// as the Xray runner secures it, carries a curl through its SOCKS inbound to
// a local page: Debian's v2ray runs both the client and a VLESS server on
// loopback.
//
// v2ray 4.34 knows the raw TCP, WebSocket, mKCP, QUIC and HTTP/2 transports
// of our reader, but not gRPC (it refuses the network) nor REALITY (it runs
// the stream without it): those are checked by the reader's tables only.
#include "../support/testports.h"
#include "configs/inbounds.h"
#include "exchange/vless.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QStandardPaths>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>

#include <memory>

using namespace corvane::serialization;

namespace {

// The certificate, the link's host and sni parameters and the check of the client's serverName
// share this value. The HTTP/2 row below spells it out again inside its server JSON, so a change
// here has to be made there too.
const QString sni = QStringLiteral("vless.example.test");

// Owns a child process and ends it when the scope is left. A failed QVERIFY returns from the test
// at once, and without this the engines and the web server would be left running. It asks politely
// first and kills after three seconds, so a stubborn process can hold the destructor up for about
// six.
struct Process
{
    std::unique_ptr<QProcess> p = std::make_unique<QProcess>();
    ~Process()
    {
        // NotRunning covers both a process that was never started and one that has already ended;
        // neither needs to be stopped.
        if (p->state() != QProcess::NotRunning) {
            p->terminate();
            if (!p->waitForFinished(3000)) {
                p->kill();
                p->waitForFinished(3000);
            }
        }
    }
};

// Callers take 0 to mean that no port could be had and check for it.
quint16 freeTcpPort()
{
    return testPorts::reserve(testPorts::Kind::Tcp);
}

// mKCP and QUIC run over UDP, so their server port has to be free there and not just in TCP.
quint16 freeUdpPort()
{
    return testPorts::reserve(testPorts::Kind::Udp);
}

// Tries to connect until something listens on the loopback port. Each round uses a fresh socket
// and waits up to 200 ms for it. The clock is read only between rounds, so the call may overrun
// timeoutMs by some 300 ms.
bool waitForTcp(quint16 port, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < timeoutMs) {
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, port);
        if (socket.waitForConnected(200))
            return true;
        // A refused connection comes back at once, and this pause keeps the loop from spinning.
        QTest::qWait(100);
    }
    return false;
}

bool writeJson(const QString &path, const QJsonObject &object)
{
    // The file is closed when the function returns, so an engine started afterwards finds the
    // whole text on disk. write() gives -1 on an error, hence the test for more than zero.
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
            file.write(QJsonDocument(object).toJson()) > 0;
}

} // namespace

// initTestCase prepares what the rows share: the tools, the certificate and a web server with one
// page. Each row then starts its own pair of engines, and the request travels from curl to the
// client's SOCKS inbound, over the row's transport to the server engine, and from there to the web
// server.
class tst_VlessRealPeer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void fetchesThroughALinkWeRead_data();
    void fetchesThroughALinkWeRead();

private:
    QByteArray fetch(const inbounds::InboundCredentials &socks, int attempts);

    // Declared before m_http and therefore destroyed after it: the web server has stopped by the
    // time its directory is removed.
    QTemporaryDir m_dir;
    QString m_v2ray;
    QString m_curl;
    QString m_certFile;
    QString m_keyFile;
    QByteArray m_page;
    Process m_http;
    quint16 m_httpPort = 0;
    // Made anew for each run and used on both sides, in the link and in the server's client list;
    // the two have to agree or the server turns the client away.
    const QString m_id = QUuid::createUuid().toString(QUuid::WithoutBraces);
};

void tst_VlessRealPeer::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // findExecutable returns an empty string when nothing is found. A failure anywhere in
    // initTestCase makes Qt Test skip the test functions.
    m_v2ray = QStandardPaths::findExecutable(QStringLiteral("v2ray"));
    QVERIFY2(!m_v2ray.isEmpty(), "v2ray is missing: run scripts/install-deps.sh");
    m_curl = QStandardPaths::findExecutable(QStringLiteral("curl"));
    QVERIFY2(!m_curl.isEmpty(), "curl is missing: run scripts/install-deps.sh");

    // HTTP/2 needs TLS: a certificate for the link's server name.
    m_certFile = m_dir.filePath(QStringLiteral("cert.pem"));
    m_keyFile = m_dir.filePath(QStringLiteral("key.pem"));
    QProcess openssl;
    // The name goes into subjectAltName as well as the common name because current TLS clients
    // match against the former. "-nodes" leaves the key without a passphrase, as nobody is there
    // to type one for the server engine.
    openssl.start(QStringLiteral("openssl"),
                  { "req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:P-256",
                    "-nodes", "-days", "2", "-subj", "/CN=" + sni, "-addext",
                    "subjectAltName=DNS:" + sni, "-keyout", m_keyFile, "-out", m_certFile });
    // This also fails if openssl could not be started at all; the exit code below covers a run
    // that ended in an error.
    QVERIFY(openssl.waitForFinished(30000));
    QVERIFY2(openssl.exitCode() == 0, openssl.readAllStandardError().constData());

    // The page gets a directory of its own, so the key and the engine configurations one level up
    // are not part of what the web server offers.
    QDir(m_dir.path()).mkdir(QStringLiteral("www"));
    // The random part ties the page to this run: a matching body cannot have come from some other
    // server that happens to answer on the port.
    m_page = "vless page " + QUuid::createUuid().toByteArray();
    QFile page(m_dir.filePath(QStringLiteral("www/probe.txt")));
    QVERIFY(page.open(QIODevice::WriteOnly));
    page.write(m_page);
    page.close();
    m_httpPort = freeTcpPort();
    QVERIFY(m_httpPort);
    m_http.p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_http.p->setStandardOutputFile(QProcess::nullDevice());
    // Debian's interpreter: another python3 may come first on PATH.
    m_http.p->start(QStringLiteral("/usr/bin/python3"),
                    { "-m", "http.server", QString::number(m_httpPort), "--bind", "127.0.0.1",
                      "--directory", m_dir.filePath(QStringLiteral("www")) });
    // A started process is not yet a listening one, so the port is polled as well.
    QVERIFY(m_http.p->waitForStarted());
    QVERIFY2(waitForTcp(m_httpPort, 10000), "the local web server did not start");
}

// Returns the body of the first curl run that exits with 0, or an empty array when all attempts
// fail. The page is never empty, so the two can be told apart. Without "-f" curl also exits with 0
// on an HTTP error status, so callers have to compare the body and not just look for one.
QByteArray tst_VlessRealPeer::fetch(const inbounds::InboundCredentials &socks, int attempts)
{
    const QString proxy = QStringLiteral("socks5h://%1:%2@127.0.0.1:%3")
                                  .arg(socks.user, socks.pass)
                                  .arg(socks.port);
    const QString url = QStringLiteral("http://127.0.0.1:%1/probe.txt").arg(m_httpPort);
    for (int i = 0; i < attempts; ++i) {
        QProcess curl;
        curl.start(m_curl, { "-sS", "--max-time", "5", "--proxy", proxy, url });
        // curl gives up by itself after 5 seconds; the 10 seconds here are for a curl that hangs
        // all the same.
        if (!curl.waitForFinished(10000)) {
            curl.kill();
            curl.waitForFinished();
            continue;
        }
        const QByteArray body = curl.readAllStandardOutput();
        if (curl.exitCode() == 0)
            return body;
        // Gives an engine that is still starting some time before the next attempt.
        QTest::qWait(300);
    }
    return QByteArray();
}

// Both columns of a row have to describe the same transport, percent-encoded in the link and plain
// in the server's JSON: "%2Fsocket%2Fone" against "/socket/one". The udp column picks the kind of
// port and tells the test not to probe it over TCP.
void tst_VlessRealPeer::fetchesThroughALinkWeRead_data()
{
    // The query of the link, and the server's stream settings that match it.
    QTest::addColumn<QString>("query");
    QTest::addColumn<QByteArray>("serverStream");
    QTest::addColumn<bool>("udp");

    QTest::newRow("tcp") << "type=tcp&encryption=none" << QByteArray(R"({"network":"tcp"})")
                         << false;
    QTest::newRow("ws with path and host")
            << "type=ws&path=%2Fsocket%2Fone&host=" + sni
            << QByteArray(R"({"network":"ws","wsSettings":{"path":"/socket/one"}})") << false;
    // Seed and header type have to match at both ends for mKCP packets to be understood, so a
    // wrongly decoded "kcp%20seed" would stop the traffic.
    QTest::newRow("mkcp with seed and header")
            << "type=kcp&seed=kcp%20seed&headerType=wechat-video"
            << QByteArray(R"({"network":"kcp","kcpSettings":{"seed":"kcp seed",
                             "header":{"type":"wechat-video"}}})")
            << true;
    QTest::newRow("quic with a cipher")
            << "type=quic&quicSecurity=aes-128-gcm&key=quic-key&headerType=srtp"
            << QByteArray(R"({"network":"quic","quicSettings":{"security":"aes-128-gcm",
                             "key":"quic-key","header":{"type":"srtp"}}})")
            << true;
    // The server's certificate is not part of the row, as its file names are known only at run
    // time; the test adds them when it sees "security":"tls".
    QTest::newRow("http/2 over tls")
            << "type=http&path=%2Fh2&host=" + sni + "&security=tls&sni=" + sni + "&alpn=h2"
            << QByteArray(
                       R"({"network":"http","httpSettings":{"path":"/h2","host":["vless.example.test"]},"security":"tls"})")
            << false;
}

void tst_VlessRealPeer::fetchesThroughALinkWeRead()
{
    QFETCH(QString, query);
    QFETCH(QByteArray, serverStream);
    QFETCH(bool, udp);
    const quint16 serverPort = udp ? freeUdpPort() : freeTcpPort();
    QVERIFY(serverPort);

    // The query has to be filled in last. It contains sequences such as "%2F", which a later arg()
    // would take for the place marker %2.
    const QString link =
            QStringLiteral("vless://%1@127.0.0.1:%2?%3#peer").arg(m_id).arg(serverPort).arg(query);
    QString alias;
    QString error;
    QJsonObject client = vless::Deserialize(link, alias, error);
    QVERIFY2(!client.isEmpty(), qPrintable(error));
    QCOMPARE(alias, QStringLiteral("peer"));
    // As the Xray runner does before it starts the engine: a free local port
    // and password authentication on the SOCKS inbound.
    const inbounds::InboundAuthResult socks = inbounds::EnsureInboundAuth(client);
    QVERIFY2(socks.ok(), qPrintable(socks.errorMessage));

    QJsonObject stream = QJsonDocument::fromJson(serverStream).object();
    if (stream.value("security").toString() == QLatin1String("tls")) {
        stream.insert("tlsSettings",
                      QJsonObject{ { "certificates",
                                     QJsonArray{ QJsonObject{ { "certificateFile", m_certFile },
                                                              { "keyFile", m_keyFile } } } } });
        // The engine is told to trust our certificate; nothing else of what
        // we read changes.
        QJsonArray outbounds = client.value("outbounds").toArray();
        QJsonObject outbound = outbounds.at(0).toObject();
        QJsonObject clientStream = outbound.value("streamSettings").toObject();
        QJsonObject tls = clientStream.value("tlsSettings").toObject();
        // Checked before the object is touched, so it is the reader's own server name that is
        // compared.
        QCOMPARE(tls.value("serverName").toString(), sni);
        tls.insert("certificates",
                   QJsonArray{ QJsonObject{ { "usage", "verify" },
                                            { "certificateFile", m_certFile } } });
        clientStream.insert("tlsSettings", tls);
        outbound.insert("streamSettings", clientStream);
        outbounds.replace(0, outbound);
        client.insert("outbounds", outbounds);
    }
    // The server admits the one id the link carries. Its "freedom" outbound connects straight to
    // the requested address, which is how the request gets to the web server on loopback.
    const QJsonObject server{
        { "inbounds",
          QJsonArray{ QJsonObject{
                  { "listen", "127.0.0.1" },
                  { "port", serverPort },
                  { "protocol", "vless" },
                  { "settings",
                    QJsonObject{ { "clients", QJsonArray{ QJsonObject{ { "id", m_id } } } },
                                 { "decryption", "none" } } },
                  { "streamSettings", stream } } } },
        { "outbounds", QJsonArray{ QJsonObject{ { "protocol", "freedom" } } } },
    };
    // The names are the same for each row, and writeJson truncates, so a row replaces the
    // configurations of the one before.
    const QString serverPath = m_dir.filePath(QStringLiteral("server.json"));
    const QString clientPath = m_dir.filePath(QStringLiteral("client.json"));
    QVERIFY(writeJson(serverPath, server));
    QVERIFY(writeJson(clientPath, client));

    Process serverEngine;
    serverEngine.p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    serverEngine.p->setStandardOutputFile(m_dir.filePath("server.log"));
    serverEngine.p->start(m_v2ray, { "-config", serverPath });
    QVERIFY(serverEngine.p->waitForStarted());
    // A TCP connection says nothing about a UDP port. In the UDP rows the repeated attempts of
    // fetch make up for a server that is not ready yet.
    if (!udp)
        QVERIFY2(waitForTcp(serverPort, 10000), "the server engine did not listen");
    Process clientEngine;
    clientEngine.p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    clientEngine.p->setStandardOutputFile(m_dir.filePath("client.log"));
    clientEngine.p->start(m_v2ray, { "-config", clientPath });
    QVERIFY(clientEngine.p->waitForStarted());
    // The SOCKS inbound listens on TCP whatever the transport behind it, so this wait applies to
    // UDP rows too.
    QVERIFY2(waitForTcp(quint16(socks.credentials.port), 10000),
             "the client engine did not listen");

    const QByteArray body = fetch(socks.credentials, 10);
    // Has to come before the QCOMPARE below, which leaves the function on a mismatch. Both engines
    // are stopped first so that their logs are complete, and the last 3000 bytes of each are
    // printed.
    if (body != m_page) {
        serverEngine.p->terminate();
        clientEngine.p->terminate();
        serverEngine.p->waitForFinished(3000);
        clientEngine.p->waitForFinished(3000);
        for (const char *log : { "server.log", "client.log" }) {
            QFile file(m_dir.filePath(log));
            if (file.open(QIODevice::ReadOnly))
                qWarning().noquote() << log << file.readAll().right(3000);
        }
    }
    QCOMPARE(body, m_page);
    // The inbound really demands the password the runner was given.
    inbounds::InboundCredentials wrong = socks.credentials;
    wrong.pass += QLatin1Char('x');
    // One attempt is enough: the same route has just delivered the page, so an empty answer now
    // comes from the changed password and not from an engine still starting.
    QCOMPARE(fetch(wrong, 1), QByteArray());
}

QTEST_GUILESS_MAIN(tst_VlessRealPeer)
#include "tst_vlessrealpeer.moc"
