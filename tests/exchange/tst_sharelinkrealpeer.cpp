// vmess, trojan, ss and ssd links read by us, run by Debian's v2ray on
// loopback: every configuration we read passes the engine's own check, and
// where the transport allows, the client configuration (its SOCKS inbound
// secured as the Xray runner secures it) carries a curl to a local page
// through a real server: v2ray's vmess and trojan servers, and ss-server from
// shadowsocks-libev for the Shadowsocks links.
//
// v2ray 4.34 refuses the gRPC network and has no REALITY; those forms are
// covered by the readers' tables only.
#include "../support/testports.h"
#include "configs/inbounds.h"
#include "exchange/ss.h"
#include "exchange/trojan.h"
#include "exchange/vmess.h"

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

const QString sni = QStringLiteral("links.example.test");

struct Process
{
    std::unique_ptr<QProcess> p = std::make_unique<QProcess>();
    ~Process()
    {
        if (p->state() != QProcess::NotRunning) {
            p->terminate();
            if (!p->waitForFinished(3000)) {
                p->kill();
                p->waitForFinished(3000);
            }
        }
    }
};

quint16 freeTcpPort()
{
    return testPorts::reserve(testPorts::Kind::Tcp);
}

quint16 freeUdpPort()
{
    return testPorts::reserve(testPorts::Kind::Udp);
}

bool waitForTcp(quint16 port, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < timeoutMs) {
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, port);
        if (socket.waitForConnected(200))
            return true;
        QTest::qWait(100);
    }
    return false;
}

bool writeJson(const QString &path, const QJsonObject &object)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
            file.write(QJsonDocument(object).toJson()) > 0;
}

QString b64(const QByteArray &text)
{
    return QString::fromLatin1(text.toBase64());
}

// Reads a link of any of our kinds the way the import controller picks the
// reader; an ssd subscription gives its first server.
QJsonObject readLink(const QString &link, QString *error)
{
    QString alias;
    if (link.startsWith("vmess://")) {
        if (link.contains('@')) {
            const QJsonObject config = vmess_new::Deserialize(link, alias, *error);
            if (!config.isEmpty())
                return config;
        }
        return vmess::Deserialize(link, alias, *error);
    }
    if (link.startsWith("trojan://"))
        return trojan::Deserialize(link, alias, *error);
    if (link.startsWith("ssd://")) {
        QStringList logs;
        const auto pairs = ssd::Deserialize(link, alias, logs);
        *error = logs.join('\n');
        return pairs.isEmpty() ? QJsonObject() : pairs.first().second;
    }
    return ss::Deserialize(link, alias, *error);
}

} // namespace

class tst_ShareLinkRealPeer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void engineAcceptsWhatWeRead_data();
    void engineAcceptsWhatWeRead();
    void fetchesThroughV2rayServer_data();
    void fetchesThroughV2rayServer();
    void fetchesThroughSsServer_data();
    void fetchesThroughSsServer();

private:
    QString fill(QString link, quint16 port) const;
    void trustOurCertificate(QJsonObject &client);
    QByteArray fetch(const inbounds::InboundCredentials &socks, int attempts);
    void runClientAndFetch(QJsonObject client, Process &server, const QString &serverLog);

    QTemporaryDir m_dir;
    QString m_v2ray;
    QString m_curl;
    QString m_ssServer;
    QString m_certFile;
    QString m_keyFile;
    QByteArray m_page;
    Process m_http;
    quint16 m_httpPort = 0;
    const QString m_id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    const QString m_password = QStringLiteral("p@ss:w0rd/") + QUuid::createUuid().toString();
};

void tst_ShareLinkRealPeer::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_v2ray = QStandardPaths::findExecutable(QStringLiteral("v2ray"));
    QVERIFY2(!m_v2ray.isEmpty(), "v2ray is missing: run scripts/install-deps.sh");
    m_curl = QStandardPaths::findExecutable(QStringLiteral("curl"));
    QVERIFY2(!m_curl.isEmpty(), "curl is missing: run scripts/install-deps.sh");
    m_ssServer = QStandardPaths::findExecutable(QStringLiteral("ss-server"));
    QVERIFY2(!m_ssServer.isEmpty(),
             "ss-server (shadowsocks-libev) is missing: run scripts/install-deps.sh");

    m_certFile = m_dir.filePath(QStringLiteral("cert.pem"));
    m_keyFile = m_dir.filePath(QStringLiteral("key.pem"));
    QProcess openssl;
    openssl.start(QStringLiteral("openssl"),
                  { "req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:P-256",
                    "-nodes", "-days", "2", "-subj", "/CN=" + sni, "-addext",
                    "subjectAltName=DNS:" + sni, "-keyout", m_keyFile, "-out", m_certFile });
    QVERIFY(openssl.waitForFinished(30000));
    QVERIFY2(openssl.exitCode() == 0, openssl.readAllStandardError().constData());

    QDir(m_dir.path()).mkdir(QStringLiteral("www"));
    m_page = "link page " + QUuid::createUuid().toByteArray();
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
    QVERIFY(m_http.p->waitForStarted());
    QVERIFY2(waitForTcp(m_httpPort, 10000), "the local web server did not start");
}

// Links in the tables name {PORT}, {ID}, {SNI} and {PASS}; the base64 forms
// are written as "vmess-json:", "ss-old:" or "ssd-json:" and their plain text.
QString tst_ShareLinkRealPeer::fill(QString link, quint16 port) const
{
    link.replace("{PORT}", QString::number(port)).replace("{ID}", m_id).replace("{SNI}", sni);
    link.replace("{PASS}", QString::fromLatin1(QUrl::toPercentEncoding(m_password)));
    if (link.startsWith("vmess-json:"))
        return "vmess://" + b64(link.mid(11).toUtf8());
    if (link.startsWith("ss-old:"))
        return "ss://" + b64(link.mid(7).toUtf8());
    if (link.startsWith("ssd-json:"))
        return "ssd://" + b64(link.mid(9).toUtf8());
    return link;
}

void tst_ShareLinkRealPeer::engineAcceptsWhatWeRead_data()
{
    QTest::addColumn<QString>("link");

    QTest::newRow("vmess json tcp")
            << R"(vmess-json:{"v":"2","ps":"n","add":"127.0.0.1","port":"{PORT}","id":"{ID}","aid":"0","scy":"auto","net":"tcp","type":"none","tls":""})";
    QTest::newRow("vmess json tcp http header")
            << R"(vmess-json:{"v":2,"ps":"n","add":"127.0.0.1","port":{PORT},"id":"{ID}","net":"tcp","type":"http"})";
    QTest::newRow("vmess json ws tls")
            << R"(vmess-json:{"v":2,"ps":"n","add":"127.0.0.1","port":{PORT},"id":"{ID}","net":"ws","host":"{SNI}","path":"/ws","tls":"tls"})";
    QTest::newRow("vmess json h2")
            << R"(vmess-json:{"v":2,"ps":"n","add":"127.0.0.1","port":{PORT},"id":"{ID}","net":"h2","host":"{SNI},b.test","path":"/h2","tls":"tls"})";
    QTest::newRow("vmess json kcp")
            << R"(vmess-json:{"v":2,"ps":"n","add":"127.0.0.1","port":{PORT},"id":"{ID}","net":"kcp","type":"srtp"})";
    QTest::newRow("vmess json quic")
            << R"(vmess-json:{"v":2,"ps":"n","add":"127.0.0.1","port":{PORT},"id":"{ID}","net":"quic","host":"aes-128-gcm","path":"k","type":"utp"})";
    QTest::newRow("vmess json first version ws")
            << R"(vmess-json:{"ps":"n","add":"127.0.0.1","port":{PORT},"id":"{ID}","net":"ws","host":"/p;{SNI}"})";
    QTest::newRow("vmess url tcp") << "vmess://tcp:{ID}-0@127.0.0.1:{PORT}#n";
    QTest::newRow("vmess url ws tls")
            << "vmess://ws+tls:{ID}-0@127.0.0.1:{PORT}?path=/w&host={SNI}&tlsServerName={SNI}#n";
    QTest::newRow("vmess url http") << "vmess://http:{ID}-0@127.0.0.1:{PORT}?host={SNI}&path=/h#n";
    QTest::newRow("vmess url kcp")
            << "vmess://kcp:{ID}-0@127.0.0.1:{PORT}?seed=s&type=wechat-video#n";
    QTest::newRow("vmess url quic")
            << "vmess://quic:{ID}-0@127.0.0.1:{PORT}?security=chacha20-poly1305&key=k&type=none";
    QTest::newRow("trojan tcp") << "trojan://{PASS}@127.0.0.1:{PORT}?sni={SNI}#n";
    QTest::newRow("trojan ws")
            << "trojan://{PASS}@127.0.0.1:{PORT}?type=ws&path=%2Fw&host={SNI}&security=tls#n";
    QTest::newRow("trojan http alpn")
            << "trojan://{PASS}@127.0.0.1:{PORT}?type=http&host={SNI}&alpn=h2,http/1.1#n";
    QTest::newRow("trojan kcp")
            << "trojan://{PASS}@127.0.0.1:{PORT}?type=kcp&seed=s&headerType=utp";
    QTest::newRow("trojan quic")
            << "trojan://{PASS}@127.0.0.1:{PORT}?type=quic&quicSecurity=aes-128-gcm&key=k";
    QTest::newRow("trojan xtls") << "trojan://{PASS}@127.0.0.1:{PORT}?security=xtls&sni={SNI}";
    QTest::newRow("ss sip002") << "ss://" + b64("aes-256-gcm:secret") + "@127.0.0.1:{PORT}#n";
    QTest::newRow("ss older form") << "ss-old:chacha20-poly1305:secret@127.0.0.1:{PORT}";
    QTest::newRow("ssd") << R"(ssd-json:{"airport":"A","port":{PORT},"encryption":"aes-128-gcm",
                             "password":"x","servers":[{"server":"127.0.0.1"}]})";
}

void tst_ShareLinkRealPeer::engineAcceptsWhatWeRead()
{
    QFETCH(QString, link);
    QString error;
    const QJsonObject config = readLink(fill(link, 8443), &error);
    QVERIFY2(!config.isEmpty(), qPrintable(error));
    const QString path = m_dir.filePath(QStringLiteral("checked.json"));
    QVERIFY(writeJson(path, config));
    QProcess v2ray;
    v2ray.setProcessChannelMode(QProcess::MergedChannels);
    // The 4.34 engine checks a file with "-test"; it has no "test" subcommand.
    v2ray.start(m_v2ray, { "-test", "-config", path });
    QVERIFY(v2ray.waitForFinished(30000));
    const QByteArray output = v2ray.readAll();
    QVERIFY2(v2ray.exitCode() == 0 && output.contains("Configuration OK"), output.constData());
}

void tst_ShareLinkRealPeer::trustOurCertificate(QJsonObject &client)
{
    // The engine is told to trust our certificate; nothing else of what we
    // read changes.
    QJsonArray outbounds = client.value("outbounds").toArray();
    QJsonObject outbound = outbounds.at(0).toObject();
    QJsonObject stream = outbound.value("streamSettings").toObject();
    if (stream.value("security").toString() != QLatin1String("tls"))
        return;
    QJsonObject tls = stream.value("tlsSettings").toObject();
    QCOMPARE(tls.value("serverName").toString(), sni);
    QVERIFY(!tls.contains("allowInsecure"));
    tls.insert(
            "certificates",
            QJsonArray{ QJsonObject{ { "usage", "verify" }, { "certificateFile", m_certFile } } });
    stream.insert("tlsSettings", tls);
    outbound.insert("streamSettings", stream);
    outbounds.replace(0, outbound);
    client.insert("outbounds", outbounds);
}

QByteArray tst_ShareLinkRealPeer::fetch(const inbounds::InboundCredentials &socks, int attempts)
{
    const QString proxy = QStringLiteral("socks5h://%1:%2@127.0.0.1:%3")
                                  .arg(socks.user, socks.pass)
                                  .arg(socks.port);
    const QString url = QStringLiteral("http://127.0.0.1:%1/probe.txt").arg(m_httpPort);
    for (int i = 0; i < attempts; ++i) {
        QProcess curl;
        curl.start(m_curl, { "-sS", "--max-time", "5", "--proxy", proxy, url });
        if (!curl.waitForFinished(10000)) {
            curl.kill();
            curl.waitForFinished();
            continue;
        }
        const QByteArray body = curl.readAllStandardOutput();
        if (curl.exitCode() == 0)
            return body;
        QTest::qWait(300);
    }
    return QByteArray();
}

void tst_ShareLinkRealPeer::runClientAndFetch(QJsonObject client, Process &server,
                                              const QString &serverLog)
{
    // As the Xray runner does before it starts the engine: a free local port
    // and password authentication on the SOCKS inbound.
    const inbounds::InboundAuthResult socks = inbounds::EnsureInboundAuth(client);
    QVERIFY2(socks.ok(), qPrintable(socks.errorMessage));
    const QString clientPath = m_dir.filePath(QStringLiteral("client.json"));
    QVERIFY(writeJson(clientPath, client));

    Process clientEngine;
    clientEngine.p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    clientEngine.p->setStandardOutputFile(m_dir.filePath("client.log"));
    clientEngine.p->start(m_v2ray, { "-config", clientPath });
    QVERIFY(clientEngine.p->waitForStarted());
    QVERIFY2(waitForTcp(quint16(socks.credentials.port), 10000),
             "the client engine did not listen");

    const QByteArray body = fetch(socks.credentials, 10);
    if (body != m_page) {
        server.p->terminate();
        clientEngine.p->terminate();
        server.p->waitForFinished(3000);
        clientEngine.p->waitForFinished(3000);
        for (const QString &log : { serverLog, QStringLiteral("client.log") }) {
            QFile file(m_dir.filePath(log));
            if (file.open(QIODevice::ReadOnly))
                qWarning().noquote() << log << file.readAll().right(3000);
        }
    }
    QCOMPARE(body, m_page);
}

void tst_ShareLinkRealPeer::fetchesThroughV2rayServer_data()
{
    // The link, the server's inbound protocol and its stream settings.
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("protocol");
    QTest::addColumn<QByteArray>("serverStream");
    QTest::addColumn<bool>("udp");

    QTest::newRow("vmess json tcp")
            << R"(vmess-json:{"v":"2","ps":"n","add":"127.0.0.1","port":"{PORT}","id":"{ID}","aid":"0","scy":"aes-128-gcm","net":"tcp","type":"none","tls":""})"
            << "vmess" << QByteArray(R"({"network":"tcp"})") << false;
    QTest::newRow("vmess json ws tls")
            << R"(vmess-json:{"v":2,"ps":"n","add":"127.0.0.1","port":{PORT},"id":"{ID}","scy":"chacha20-poly1305","net":"ws","host":"{SNI}","path":"/ws","tls":"tls"})"
            << "vmess"
            << QByteArray(R"({"network":"ws","security":"tls","wsSettings":{"path":"/ws"}})")
            << false;
    QTest::newRow("vmess json h2 tls")
            << R"(vmess-json:{"v":2,"ps":"n","add":"127.0.0.1","port":{PORT},"id":"{ID}","net":"h2","host":"{SNI}","path":"/h2","tls":"tls"})"
            << "vmess"
            << QByteArray(R"({"network":"http","security":"tls","httpSettings":{"path":"/h2",
                             "host":["links.example.test"]}})")
            << false;
    QTest::newRow("vmess json kcp")
            << R"(vmess-json:{"v":2,"ps":"n","add":"127.0.0.1","port":{PORT},"id":"{ID}","net":"kcp","type":"srtp"})"
            << "vmess"
            << QByteArray(R"({"network":"kcp","kcpSettings":{"header":{"type":"srtp"}}})") << true;
    QTest::newRow("vmess json first version ws")
            << R"(vmess-json:{"ps":"n","add":"127.0.0.1","port":{PORT},"id":"{ID}","net":"ws","host":"/old;{SNI}"})"
            << "vmess" << QByteArray(R"({"network":"ws","wsSettings":{"path":"/old"}})") << false;
    // mKCP's seed and a camouflage the reader once turned into "none".
    QTest::newRow("vmess json kcp seed and dtls")
            << R"(vmess-json:{"v":2,"ps":"n","add":"127.0.0.1","port":{PORT},"id":"{ID}","net":"kcp","type":"dtls","seed":"s+1"})"
            << "vmess"
            << QByteArray(
                       R"({"network":"kcp","kcpSettings":{"seed":"s+1","header":{"type":"dtls"}}})")
            << true;
    QTest::newRow("vmess json kcp seed in path")
            << R"(vmess-json:{"v":2,"ps":"n","add":"127.0.0.1","port":{PORT},"id":"{ID}","net":"kcp","type":"wireguard","path":"kseed"})"
            << "vmess"
            << QByteArray(
                       R"({"network":"kcp","kcpSettings":{"seed":"kseed","header":{"type":"wireguard"}}})")
            << true;
    QTest::newRow("vmess json tcp http header with host and path")
            << R"(vmess-json:{"v":2,"ps":"n","add":"127.0.0.1","port":{PORT},"id":"{ID}","net":"tcp","type":"http","host":"{SNI}","path":"/th"})"
            << "vmess" << QByteArray(R"({"network":"tcp","tcpSettings":{"header":{"type":"http",
                             "request":{"path":["/th"]}}}})")
            << false;
    QTest::newRow("vmess url tcp") << "vmess://tcp:{ID}-0@127.0.0.1:{PORT}#n"
                                   << "vmess" << QByteArray(R"({"network":"tcp"})") << false;
    QTest::newRow("vmess url ws tls")
            << "vmess://ws+tls:{ID}-0@127.0.0.1:{PORT}?path=%2Fu&host={SNI}&tlsServerName={SNI}#n"
            << "vmess"
            << QByteArray(R"({"network":"ws","security":"tls","wsSettings":{"path":"/u"}})")
            << false;
    QTest::newRow("vmess url quic")
            << "vmess://quic:{ID}-0@127.0.0.1:{PORT}?security=aes-128-gcm&key=qk&type=utp"
            << "vmess" << QByteArray(R"({"network":"quic","quicSettings":{"security":"aes-128-gcm",
                             "key":"qk","header":{"type":"utp"}}})")
            << true;
    QTest::newRow("trojan tcp, tls by default")
            << "trojan://{PASS}@127.0.0.1:{PORT}?sni={SNI}#n"
            << "trojan" << QByteArray(R"({"network":"tcp","security":"tls"})") << false;
    // Older links name the TLS server name "peer".
    QTest::newRow("trojan peer names the server")
            << "trojan://{PASS}@127.0.0.1:{PORT}?peer={SNI}#n"
            << "trojan" << QByteArray(R"({"network":"tcp","security":"tls"})") << false;
    // A "+" written as "%2B" reaches the engine as "+".
    QTest::newRow("trojan kcp seed percent-encoded")
            << "trojan://{PASS}@127.0.0.1:{PORT}?sni={SNI}&type=kcp&seed=a%2Bb"
            << "trojan"
            << QByteArray(R"({"network":"kcp","security":"tls","kcpSettings":{"seed":"a+b"}})")
            << true;
    QTest::newRow("trojan ws tls")
            << "trojan://"
               "{PASS}@127.0.0.1:{PORT}?security=tls&sni={SNI}&type=ws&path=%2Ftw&host={SNI}"
            << "trojan"
            << QByteArray(R"({"network":"ws","security":"tls","wsSettings":{"path":"/tw"}})")
            << false;
    QTest::newRow("trojan h2 tls")
            << "trojan://{PASS}@127.0.0.1:{PORT}?sni={SNI}&type=http&path=%2Fth&host={SNI}"
            << "trojan"
            << QByteArray(R"({"network":"http","security":"tls","httpSettings":{"path":"/th",
                             "host":["links.example.test"]}})")
            << false;
}

void tst_ShareLinkRealPeer::fetchesThroughV2rayServer()
{
    QFETCH(QString, link);
    QFETCH(QString, protocol);
    QFETCH(QByteArray, serverStream);
    QFETCH(bool, udp);
    const quint16 serverPort = udp ? freeUdpPort() : freeTcpPort();
    QVERIFY(serverPort);

    QString error;
    QJsonObject client = readLink(fill(link, serverPort), &error);
    QVERIFY2(!client.isEmpty(), qPrintable(error));
    trustOurCertificate(client);
    if (QTest::currentTestFailed())
        return;

    QJsonObject stream = QJsonDocument::fromJson(serverStream).object();
    if (stream.value("security").toString() == QLatin1String("tls"))
        stream.insert("tlsSettings",
                      QJsonObject{ { "certificates",
                                     QJsonArray{ QJsonObject{ { "certificateFile", m_certFile },
                                                              { "keyFile", m_keyFile } } } } });
    const QJsonObject account = protocol == QLatin1String("vmess")
            ? QJsonObject{ { "id", m_id }, { "alterId", 0 } }
            : QJsonObject{ { "password", m_password } };
    const QJsonObject server{
        { "inbounds",
          QJsonArray{
                  QJsonObject{ { "listen", "127.0.0.1" },
                               { "port", serverPort },
                               { "protocol", protocol },
                               { "settings", QJsonObject{ { "clients", QJsonArray{ account } } } },
                               { "streamSettings", stream } } } },
        { "outbounds", QJsonArray{ QJsonObject{ { "protocol", "freedom" } } } },
    };
    const QString serverPath = m_dir.filePath(QStringLiteral("server.json"));
    QVERIFY(writeJson(serverPath, server));
    Process serverEngine;
    serverEngine.p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    serverEngine.p->setStandardOutputFile(m_dir.filePath("server.log"));
    serverEngine.p->start(m_v2ray, { "-config", serverPath });
    QVERIFY(serverEngine.p->waitForStarted());
    if (!udp)
        QVERIFY2(waitForTcp(serverPort, 10000), "the server engine did not listen");
    runClientAndFetch(client, serverEngine, QStringLiteral("server.log"));
}

void tst_ShareLinkRealPeer::fetchesThroughSsServer_data()
{
    // The form of the link, its method as v2ray names it, and the method as
    // ss-server names it.
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("method");
    QTest::addColumn<QString>("ssMethod");

    QTest::newRow("sip002 aes-256-gcm") << "sip002"
                                        << "aes-256-gcm"
                                        << "aes-256-gcm";
    QTest::newRow("older form chacha20-poly1305") << "older"
                                                  << "chacha20-poly1305"
                                                  << "chacha20-ietf-poly1305";
    QTest::newRow("ssd aes-256-gcm") << "ssd"
                                     << "aes-256-gcm"
                                     << "aes-256-gcm";
    QTest::newRow("ssd chacha20-poly1305") << "ssd"
                                           << "chacha20-poly1305"
                                           << "chacha20-ietf-poly1305";
}

void tst_ShareLinkRealPeer::fetchesThroughSsServer()
{
    QFETCH(QString, form);
    QFETCH(QString, method);
    QFETCH(QString, ssMethod);
    const quint16 serverPort = freeTcpPort();
    QVERIFY(serverPort);

    const QString port = QString::number(serverPort);
    QString link;
    if (form == QLatin1String("sip002")) {
        link = "ss://" +
                QString::fromLatin1((method + ':' + m_password)
                                            .toUtf8()
                                            .toBase64(QByteArray::Base64UrlEncoding |
                                                      QByteArray::OmitTrailingEquals)) +
                "@127.0.0.1:" + port + "#n";
    } else if (form == QLatin1String("older")) {
        link = "ss://" + b64((method + ':' + m_password + "@127.0.0.1:" + port).toUtf8());
    } else {
        const QJsonObject document{
            { "airport", "Loop" },
            { "port", 1 },
            { "encryption", method },
            { "password", m_password },
            { "servers",
              QJsonArray{ QJsonObject{ { "server", "127.0.0.1" }, { "port", serverPort } } } }
        };
        link = "ssd://" + b64(QJsonDocument(document).toJson(QJsonDocument::Compact));
    }
    QString error;
    const QJsonObject client = readLink(link, &error);
    QVERIFY2(!client.isEmpty(), qPrintable(error));

    Process server;
    server.p->setProcessChannelMode(QProcess::MergedChannels);
    server.p->setStandardOutputFile(m_dir.filePath("ss-server.log"));
    server.p->start(m_ssServer,
                    { "-s", "127.0.0.1", "-p", port, "-k", m_password, "-m", ssMethod });
    QVERIFY(server.p->waitForStarted());
    QVERIFY2(waitForTcp(serverPort, 10000), "ss-server did not listen");
    runClientAndFetch(client, server, QStringLiteral("ss-server.log"));
}

QTEST_GUILESS_MAIN(tst_ShareLinkRealPeer)
#include "tst_sharelinkrealpeer.moc"
