#include "exchange/jsonstructhelper.h"
#include "exchange/streamsettingsobject.h"
#include "exchange/vmessserverobject.h"

#include <QJsonDocument>
#include <QTest>

#include <functional>

using namespace corvane::serialization;

Q_DECLARE_METATYPE(std::function<QJsonObject()>)

namespace {

QJsonObject json(const char *text)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(QByteArray(text), &error);
    if (error.error != QJsonParseError::NoError)
        qFatal("bad fixture %s: %s", text, qPrintable(error.errorString()));
    return doc.object();
}

QString show(const QJsonObject &object)
{
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

using Make = std::function<QJsonObject()>;

// The request headers a default HTTP camouflage sends, with one Host list.
QJsonObject requestHeadersWithHost(const QJsonArray &host)
{
    QJsonObject headers =
            JsonStructHelper::Serialize<QList<QString>>(transfer::HTTPRequestObject().headers)
                    .toObject();
    headers.insert("Host", host);
    return headers;
}

} // namespace

class tst_StreamSettingsObject : public QObject
{
    Q_OBJECT

private slots:
    void writesOnlyWhatDiffers_data();
    void writesOnlyWhatDiffers();
    void changedMapIsWrittenWhole();
    void boolsAreNeverWrittenFalse();
    void equalityIsMemberWise();
    void jsonStructHelper();
};

void tst_StreamSettingsObject::writesOnlyWhatDiffers_data()
{
    QTest::addColumn<Make>("make");
    QTest::addColumn<QJsonObject>("expected");

    QTest::newRow("default stream")
            << Make([] { return StreamSettingsObject().toJson(); }) << QJsonObject();
    QTest::newRow("default server")
            << Make([] { return VMessServerObject().toJson(); }) << QJsonObject();
    QTest::newRow("ws+tls only") << Make([] {
        StreamSettingsObject s;
        s.network = "ws";
        s.security = "tls";
        return s.toJson();
    }) << json(R"({"network":"ws","security":"tls"})");
    QTest::newRow("empty security is written") << Make([] {
        StreamSettingsObject s;
        s.security = "";
        return s.toJson();
    }) << json(R"({"security":""})");
    QTest::newRow("tls server name") << Make([] {
        StreamSettingsObject s;
        s.security = "tls";
        s.tlsSettings.serverName = "h.test";
        return s.toJson();
    }) << json(R"({"security":"tls","tlsSettings":{"serverName":"h.test"}})");
    QTest::newRow("tls server name, insecure") << Make([] {
        StreamSettingsObject s;
        s.tlsSettings.serverName = "h.test";
        s.tlsSettings.allowInsecure = true;
        return s.toJson();
    }) << json(R"({"tlsSettings":{"serverName":"h.test","allowInsecure":true}})");
    QTest::newRow("tls certificates, one all-default") << Make([] {
        transfer::TLSObject t;
        transfer::CertificateObject c;
        c.usage = "verify";
        c.certificate = { "line1", "line2" };
        t.certificates = { c, transfer::CertificateObject() };
        t.pinnedPeerCertificateChainSha256 = { "abc" };
        return t.toJson();
    }) << json(R"({"pinnedPeerCertificateChainSha256":["abc"],
                   "certificates":[{"usage":"verify","certificate":["line1","line2"]},{}]})");
    QTest::newRow("xtls") << Make([] {
        StreamSettingsObject s;
        s.security = "xtls";
        s.xtlsSettings.serverName = "x.test";
        s.xtlsSettings.alpn = { "h2", "http/1.1" };
        return s.toJson();
    }) << json(R"({"security":"xtls","xtlsSettings":{"serverName":"x.test",
                   "alpn":["h2","http/1.1"]}})");
    QTest::newRow("tcp http header, default request and response") << Make([] {
        StreamSettingsObject s;
        s.tcpSettings.header.type = "http";
        return s.toJson();
    }) << json(R"({"tcpSettings":{"header":{"type":"http"}}})");
    QTest::newRow("tcp http header, path and host")
            << Make([] {
                   StreamSettingsObject s;
                   s.tcpSettings.header.type = "http";
                   s.tcpSettings.header.request.path = { "/p" };
                   s.tcpSettings.header.request.headers["Host"] = { "h.test" };
                   return s.toJson();
               })
            << QJsonObject{
                   { "tcpSettings",
                     QJsonObject{
                             { "header",
                               QJsonObject{ { "type", "http" },
                                            { "request",
                                              QJsonObject{ { "path", QJsonArray{ "/p" } },
                                                           { "headers",
                                                             requestHeadersWithHost(
                                                                     { "h.test" }) } } } } } } }
               };
    QTest::newRow("tcp none header with changed request") << Make([] {
        StreamSettingsObject s;
        s.tcpSettings.header.request.method = "POST";
        return s.toJson();
    }) << json(R"({"tcpSettings":{"header":{"type":"none","request":{"method":"POST"}}}})");
    QTest::newRow("tcp changed response") << Make([] {
        transfer::TCPHeader_Internal h;
        h.response.status = "404";
        h.response.reason = "Not Found";
        return h.toJson();
    }) << json(R"({"type":"none","response":{"status":"404","reason":"Not Found"}})");
    QTest::newRow("default tcp header alone still has type")
            << Make([] { return transfer::TCPHeader_Internal().toJson(); })
            << json(R"({"type":"none"})");
    QTest::newRow("kcp srtp only") << Make([] {
        StreamSettingsObject s;
        s.network = "kcp";
        s.kcpSettings.header.type = "srtp";
        return s.toJson();
    }) << json(R"({"network":"kcp","kcpSettings":{"header":{"type":"srtp"}}})");
    QTest::newRow("kcp seed only") << Make([] {
        StreamSettingsObject s;
        s.kcpSettings.seed = "sesame";
        return s.toJson();
    }) << json(R"({"kcpSettings":{"seed":"sesame"}})");
    QTest::newRow("kcp numbers") << Make([] {
        transfer::KCPObject k;
        k.mtu = 1200;
        k.tti = 50;
        k.uplinkCapacity = 0;
        k.congestion = true;
        k.writeBufferSize = 4;
        return k.toJson();
    }) << json(R"({"mtu":1200,"uplinkCapacity":0,"congestion":true,"writeBufferSize":4})");
    QTest::newRow("ws header only") << Make([] {
        StreamSettingsObject s;
        s.wsSettings.headers["Host"] = "h.test";
        return s.toJson();
    }) << json(R"({"wsSettings":{"headers":{"Host":"h.test"}}})");
    QTest::newRow("ws path only") << Make([] {
        StreamSettingsObject s;
        s.wsSettings.path = "/ws";
        return s.toJson();
    }) << json(R"({"wsSettings":{"path":"/ws"}})");
    QTest::newRow("ws early data") << Make([] {
        transfer::WebSocketObject ws;
        ws.maxEarlyData = 2048;
        ws.earlyDataHeaderName = "Sec-WebSocket-Protocol";
        ws.useBrowserForwarding = true;
        return ws.toJson();
    }) << json(R"({"maxEarlyData":2048,"earlyDataHeaderName":"Sec-WebSocket-Protocol",
                   "useBrowserForwarding":true})");
    QTest::newRow("h2 host, headers, method") << Make([] {
        StreamSettingsObject s;
        s.network = "http";
        s.httpSettings.host = { "a.test", "b.test" };
        s.httpSettings.method = "GET";
        s.httpSettings.headers["X-Z"] = { "2" };
        s.httpSettings.headers["X-A"] = { "1", "1b" };
        return s.toJson();
    }) << json(R"({"network":"http","httpSettings":{"host":["a.test","b.test"],"method":"GET",
                   "headers":{"X-A":["1","1b"],"X-Z":["2"]}}})");
    QTest::newRow("domain socket") << Make([] {
        StreamSettingsObject s;
        s.dsSettings.path = "/run/x.sock";
        return s.toJson();
    }) << json(R"({"dsSettings":{"path":"/run/x.sock"}})");
    QTest::newRow("quic all three") << Make([] {
        StreamSettingsObject s;
        s.quicSettings.security = "aes-128-gcm";
        s.quicSettings.key = "k";
        s.quicSettings.header.type = "utp";
        return s.toJson();
    }) << json(R"({"quicSettings":{"security":"aes-128-gcm","key":"k","header":{"type":"utp"}}})");
    QTest::newRow("quic all defaults") << Make([] {
        StreamSettingsObject s;
        s.network = "quic";
        s.quicSettings.security = "none";
        s.quicSettings.header.type = "none";
        return s.toJson();
    }) << json(R"({"network":"quic"})");
    QTest::newRow("grpc service name, single mode") << Make([] {
        StreamSettingsObject s;
        s.grpcSettings.serviceName = "svc";
        s.grpcSettings.multiMode = false;
        return s.toJson();
    }) << json(R"({"grpcSettings":{"serviceName":"svc"}})");
    QTest::newRow("grpc multi mode") << Make([] {
        StreamSettingsObject s;
        s.grpcSettings.multiMode = true;
        return s.toJson();
    }) << json(R"({"grpcSettings":{"multiMode":true}})");
    QTest::newRow("sockopt") << Make([] {
        StreamSettingsObject s;
        s.sockopt.mark = 255;
        s.sockopt.tcpFastOpen = true;
        s.sockopt.tproxy = "redirect";
        s.sockopt.tcpKeepAliveInterval = 30;
        return s.toJson();
    }) << json(R"({"sockopt":{"mark":255,"tcpFastOpen":true,"tproxy":"redirect",
                   "tcpKeepAliveInterval":30}})");
    QTest::newRow("unknown texts pass unchanged") << Make([] {
        StreamSettingsObject s;
        s.network = "carrier-pigeon";
        s.tcpSettings.header.type = "nonsense";
        return s.toJson();
    }) << json(R"({"network":"carrier-pigeon","tcpSettings":{"header":{"type":"nonsense"}}})");
    QTest::newRow("user with id only") << Make([] {
        VMessServerObject server;
        server.address = "h.test";
        server.port = 443;
        VMessServerObject::UserObject user;
        user.id = "u";
        user.alterId = 0;
        user.security = "auto";
        server.users = { user, VMessServerObject::UserObject() };
        return server.toJson();
    }) << json(R"({"address":"h.test","port":443,"users":[{"id":"u"},{}]})");
    QTest::newRow("user with every field") << Make([] {
        VMessServerObject::UserObject user;
        user.id = "u";
        user.alterId = 4;
        user.security = "aes-128-gcm";
        user.level = 1;
        return user.toJson();
    }) << json(R"({"id":"u","alterId":4,"security":"aes-128-gcm","level":1})");
    QTest::newRow("server with port 0 has no port") << Make([] {
        VMessServerObject server;
        server.address = "h.test";
        server.port = 0;
        return server.toJson();
    }) << json(R"({"address":"h.test"})");
    QTest::newRow("negative port is written") << Make([] {
        VMessServerObject server;
        server.port = -1;
        return server.toJson();
    }) << json(R"({"port":-1})");
}

void tst_StreamSettingsObject::writesOnlyWhatDiffers()
{
    QFETCH(Make, make);
    QFETCH(QJsonObject, expected);
    const QJsonObject actual = make();
    QVERIFY2(actual == expected, qPrintable(show(actual) + "\n   expected " + show(expected)));
}

void tst_StreamSettingsObject::changedMapIsWrittenWhole()
{
    // Replacing one entry writes every entry, the unchanged ones included.
    transfer::HTTPResponseObject response;
    response.headers["Connection"] = { "close" };
    const QJsonObject headers = response.toJson().value("headers").toObject();
    QCOMPARE(headers.keys(),
             QStringList({ "Connection", "Content-Type", "Pragma", "Transfer-Encoding" }));
    QCOMPARE(headers.value("Connection"), QJsonValue(QJsonArray{ "close" }));
    QCOMPARE(headers.value("Content-Type"),
             QJsonValue(QJsonArray{ "application/octet-stream", "video/mpeg" }));

    // The default request headers: five entries, two values for Host and User-Agent.
    const transfer::HTTPRequestObject request;
    QCOMPARE(request.headers.size(), 5);
    QCOMPARE(request.headers.value("Host").size(), 2);
    QCOMPARE(request.headers.value("User-Agent").size(), 2);
    QCOMPARE(request.path, QList<QString>({ "/" }));
}

void tst_StreamSettingsObject::boolsAreNeverWrittenFalse()
{
    StreamSettingsObject s;
    s.tlsSettings.serverName = "h.test";
    s.tlsSettings.allowInsecure = false;
    s.kcpSettings.congestion = false;
    s.grpcSettings.multiMode = false;
    s.sockopt.tcpFastOpen = false;
    s.wsSettings.useBrowserForwarding = false;
    const QByteArray text = QJsonDocument(s.toJson()).toJson(QJsonDocument::Compact);
    QVERIFY2(!text.contains("false"), text.constData());
    QCOMPARE(text, QByteArray(R"({"tlsSettings":{"serverName":"h.test"}})"));
}

void tst_StreamSettingsObject::equalityIsMemberWise()
{
    StreamSettingsObject a;
    StreamSettingsObject b = a;
    QVERIFY(a == b);
    b.tcpSettings.header.request.headers["Host"] = { "other.test" };
    QVERIFY(!(a == b));
    a = b;
    QVERIFY(a == b);
    b.tlsSettings.certificates.append(transfer::CertificateObject());
    QVERIFY(!(a == b));

    VMessServerObject s1;
    VMessServerObject s2;
    s1.users.append(VMessServerObject::UserObject());
    QVERIFY(!(s1 == s2));
    s2.users.append(VMessServerObject::UserObject());
    QVERIFY(s1 == s2);
    s2.users[0].level = 1;
    QVERIFY(!(s1 == s2));
}

void tst_StreamSettingsObject::jsonStructHelper()
{
    QCOMPARE(JsonStructHelper::Serialize<QString>(QList<QString>{ "b", "a", "b" }),
             QJsonValue(QJsonArray{ "b", "a", "b" }));
    QCOMPARE(JsonStructHelper::Serialize<QString>(QList<QString>()), QJsonValue(QJsonArray()));
    const QMap<QString, QList<QString>> map{ { "z", { "1" } }, { "a", {} } };
    const QJsonObject object = JsonStructHelper::Serialize<QList<QString>>(map).toObject();
    QCOMPARE(object.keys(), QStringList({ "a", "z" }));
    QCOMPARE(object.value("a"), QJsonValue(QJsonArray()));
    QCOMPARE(object.value("z"), QJsonValue(QJsonArray{ "1" }));
}

QTEST_GUILESS_MAIN(tst_StreamSettingsObject)
#include "tst_streamsettingsobject.moc"
