// The vmess:// link codec: both reader forms over the Part's table of cases,
// the writer, and round trips through the base64-JSON form.
#include "exchange/vmess.h"
#include "linktestsupport.h"
#include "tests/support/markingtranslator.h"

#include <QTest>

using namespace corvane::serialization;
using linktest::json;
using linktest::show;

Q_DECLARE_METATYPE(corvane::serialization::StreamSettingsObject)
Q_DECLARE_METATYPE(corvane::serialization::VMessServerObject)

namespace {

QString b64Link(const char *jsonText,
                QByteArray::Base64Options options = QByteArray::Base64Encoding)
{
    return "vmess://" + linktest::base64Of(QByteArray(jsonText), options);
}

struct Read
{
    QJsonObject config;
    QString alias;
    QString error;
};

Read readBase64(const QString &link, const QString &alias)
{
    Read r;
    r.alias = alias;
    r.error = QStringLiteral("stale");
    r.config = vmess::Deserialize(link, r.alias, r.error);
    return r;
}

Read readUrl(const QString &link, const QString &alias)
{
    Read r;
    r.alias = alias;
    r.config = vmess_new::Deserialize(link, r.alias, r.error);
    return r;
}

} // namespace

class tst_Vmess : public QObject
{
    Q_OBJECT

private slots:
    void base64Form_data();
    void base64Form();
    void base64Refusals_data();
    void base64Refusals();
    void urlForm_data();
    void urlForm();
    void urlRefusals_data();
    void urlRefusals();
    void urlAllowInsecure_data();
    void urlAllowInsecure();
    void serialize_data();
    void serialize();
    void roundTrip_data();
    void roundTrip();
};

void tst_Vmess::base64Form_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("aliasIn");
    QTest::addColumn<QString>("error");
    QTest::addColumn<QString>("alias");
    QTest::addColumn<QJsonObject>("server");
    QTest::addColumn<QJsonObject>("stream");

    QTest::newRow("current version, only v add port id")
            << b64Link(R"({"v":"2","add":"h.test","port":443,"id":"u"})") << ""
            << ""
            << "h.test:443" << json(R"({"address":"h.test","port":443,
                        "users":[{"id":"u","security":"aes-128-gcm"}]})")
            << QJsonObject();
    QTest::newRow("prefix in capitals")
            << "VMESS://" + linktest::base64Of(R"({"v":2,"add":"h.test","port":1,"id":"u"})") << ""
            << ""
            << "h.test:1"
            << json(R"({"address":"h.test","port":1,"users":[{"id":"u","security":"aes-128-gcm"}]})")
            << QJsonObject();
    QTest::newRow("url-safe alphabet, no padding, white space around")
            << "  " +
                    b64Link(R"({"v":2,"ps":"?>?>","add":"h.test","port":2,"id":"u~~"})",
                            QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals) +
                    "\n"
            << ""
            << ""
            << "?>?>"
            << json(R"({"address":"h.test","port":2,"users":[{"id":"u~~","security":"aes-128-gcm"}]})")
            << QJsonObject();
    QTest::newRow("candidates are case-sensitive")
            << b64Link(R"({"v":2,"ps":"n","add":"h","port":1,"id":"u","scy":"AUTO","type":"NONE"})")
            << ""
            << ""
            << "n"
            << json(R"({"address":"h","port":1,"users":[{"id":"u","security":"aes-128-gcm"}]})")
            << QJsonObject();
    QTest::newRow("accepted cipher, alter id as text")
            << b64Link(R"({"v":2,"ps":"n","add":"h","port":"8443","id":"u","aid":"4",
                           "scy":"chacha20-poly1305"})")
            << ""
            << ""
            << "n" << json(R"({"address":"h","port":8443,"users":[{"id":"u","alterId":4,
                        "security":"chacha20-poly1305"}]})")
            << QJsonObject();
    QTest::newRow("auto cipher is not written")
            << b64Link(R"({"v":2,"ps":"n","add":"h","port":1,"id":"u","scy":"auto"})") << ""
            << ""
            << "n" << json(R"({"address":"h","port":1,"users":[{"id":"u"}]})") << QJsonObject();
    QTest::newRow("blank remark")
            << b64Link(R"({"v":2,"ps":"   ","add":"h","port":9,"id":"u"})") << ""
            << ""
            << "h:9"
            << json(R"({"address":"h","port":9,"users":[{"id":"u","security":"aes-128-gcm"}]})")
            << QJsonObject();
    QTest::newRow("numeric remark")
            << b64Link(R"({"v":2,"ps":5,"add":"h","port":9,"id":"u"})") << ""
            << ""
            << "5"
            << json(R"({"address":"h","port":9,"users":[{"id":"u","security":"aes-128-gcm"}]})")
            << QJsonObject();
    QTest::newRow("h2 becomes http; blank host pieces are kept empty, empty ones dropped")
            << b64Link(R"({"v":2,"ps":"n","add":"h","port":1,"id":"u","net":"h2",
                           "host":"a.test, ,b.test ,","path":"/p"})")
            << ""
            << ""
            << "n"
            << json(R"({"address":"h","port":1,"users":[{"id":"u","security":"aes-128-gcm"}]})")
            << json(R"({"network":"http","httpSettings":{"host":["a.test","","b.test"],"path":"/p"}})");
    QTest::newRow("tcp srtp falls back to none")
            << b64Link(R"({"v":2,"ps":"n","add":"h","port":1,"id":"u","net":"tcp","type":"srtp"})")
            << ""
            << ""
            << "n"
            << json(R"({"address":"h","port":1,"users":[{"id":"u","security":"aes-128-gcm"}]})")
            << QJsonObject();
    QTest::newRow("raw, the engine's newer name of tcp, read as tcp")
            << b64Link(R"({"v":2,"ps":"n","add":"h","port":1,"id":"u","net":"raw","type":"http"})")
            << ""
            << ""
            << "n"
            << json(R"({"address":"h","port":1,"users":[{"id":"u","security":"aes-128-gcm"}]})")
            << json(R"({"tcpSettings":{"header":{"type":"http"}}})");
    // The camouflage's request carries the host and the path, beside the
    // browser's headers it always sends.
    QTest::newRow("tcp http header with host and path")
            << b64Link(R"({"v":2,"ps":"n","add":"h","port":1,"id":"u","net":"tcp","type":"http",
                           "host":"a.example","path":"/p"})")
            << ""
            << ""
            << "n"
            << json(R"({"address":"h","port":1,"users":[{"id":"u","security":"aes-128-gcm"}]})")
            << json(R"({"tcpSettings":{"header":{"request":{"headers":{
                   "Accept-Encoding":["gzip, deflate"],"Connection":["keep-alive"],
                   "Host":["a.example"],"Pragma":["no-cache"],"User-Agent":[
                   "Mozilla/5.0 (Windows NT 10.0; WOW64) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/53.0.2785.143 Safari/537.36",
                   "Mozilla/5.0 (iPhone; CPU iPhone OS 10_0_2 like Mac OS X) AppleWebKit/601.1 (KHTML, like Gecko) CriOS/53.0.2785.109 Mobile/14A456 Safari/601.1.46"]},
                   "path":["/p"]},"type":"http"}}})");
    QTest::newRow("kcp keeps srtp")
            << b64Link(R"({"v":2,"ps":"n","add":"h","port":1,"id":"u","net":"kcp","type":"srtp"})")
            << ""
            << ""
            << "n"
            << json(R"({"address":"h","port":1,"users":[{"id":"u","security":"aes-128-gcm"}]})")
            << json(R"({"network":"kcp","kcpSettings":{"header":{"type":"srtp"}}})");
    QTest::newRow("quic without host and path")
            << b64Link(R"({"v":2,"ps":"n","add":"h","port":1,"id":"u","net":"quic"})") << ""
            << ""
            << "n"
            << json(R"({"address":"h","port":1,"users":[{"id":"u","security":"aes-128-gcm"}]})")
            << json(R"({"network":"quic"})");
    QTest::newRow("quic with security, key, header")
            << b64Link(R"({"v":2,"ps":"n","add":"h","port":1,"id":"u","net":"quic",
                           "host":"aes-128-gcm","path":"k","type":"utp"})")
            << ""
            << ""
            << "n"
            << json(R"({"address":"h","port":1,"users":[{"id":"u","security":"aes-128-gcm"}]})")
            << json(R"({"network":"quic","quicSettings":{"security":"aes-128-gcm","key":"k",
                        "header":{"type":"utp"}}})");
    QTest::newRow("ws with host and tls")
            << b64Link(R"({"v":2,"ps":"n","add":"h","port":443,"id":"u","net":"ws",
                           "host":"w.test","path":"/ws","tls":"tls"})")
            << ""
            << ""
            << "n"
            << json(R"({"address":"h","port":443,"users":[{"id":"u","security":"aes-128-gcm"}]})")
            << json(R"({"network":"ws","security":"tls","wsSettings":{"path":"/ws",
                        "headers":{"Host":"w.test"}},"tlsSettings":{"serverName":"w.test"}})");
    QTest::newRow("ws with tls, sni before host")
            << b64Link(R"({"v":2,"ps":"n","add":"h","port":443,"id":"u","net":"ws",
                           "host":"w.test","sni":"s.test","tls":"tls"})")
            << ""
            << ""
            << "n"
            << json(R"({"address":"h","port":443,"users":[{"id":"u","security":"aes-128-gcm"}]})")
            << json(R"({"network":"ws","security":"tls","wsSettings":{
                        "headers":{"Host":"w.test"}},"tlsSettings":{"serverName":"s.test"}})");
    QTest::newRow("tls without host has no server name")
            << b64Link(R"({"v":2,"ps":"n","add":"h","port":443,"id":"u","tls":"tls"})") << ""
            << ""
            << "n"
            << json(R"({"address":"h","port":443,"users":[{"id":"u","security":"aes-128-gcm"}]})")
            << json(R"({"security":"tls"})");
    QTest::newRow("grpc service name from path")
            << b64Link(R"({"v":2,"ps":"n","add":"h","port":1,"id":"u","net":"grpc","path":"svc"})")
            << ""
            << ""
            << "n"
            << json(R"({"address":"h","port":1,"users":[{"id":"u","security":"aes-128-gcm"}]})")
            << json(R"({"network":"grpc","grpcSettings":{"serviceName":"svc"}})");
    QTest::newRow("xhttp with path, host and mode")
            << b64Link(R"({"v":2,"ps":"n","add":"h","port":1,"id":"u","net":"xhttp","path":"/x",
                           "host":"cdn.test","mode":"packet-up","tls":"tls","sni":"s.test"})")
            << ""
            << ""
            << "n"
            << json(R"({"address":"h","port":1,"users":[{"id":"u","security":"aes-128-gcm"}]})")
            << json(R"({"network":"xhttp","security":"tls","tlsSettings":{"serverName":"s.test"},
                        "xhttpSettings":{"path":"/x","host":"cdn.test","mode":"packet-up"}})");
    QTest::newRow("xhttp mode given as the header type")
            << b64Link(R"({"v":2,"ps":"n","add":"h","port":1,"id":"u","net":"xhttp",
                           "type":"stream-one"})")
            << ""
            << ""
            << "n"
            << json(R"({"address":"h","port":1,"users":[{"id":"u","security":"aes-128-gcm"}]})")
            << json(R"({"network":"xhttp","xhttpSettings":{"mode":"stream-one"}})");
    QTest::newRow("first version ws, two pieces")
            << b64Link(R"({"ps":"n","add":"h","port":1,"id":"u","net":"ws","host":"/p ; w.test"})")
            << ""
            << ""
            << "n"
            << json(R"({"address":"h","port":1,"users":[{"id":"u","security":"aes-128-gcm"}]})")
            << json(R"({"network":"ws","wsSettings":{"path":"/p","headers":{"Host":"w.test"}}})");
    QTest::newRow("first version h2, two pieces without spaces")
            << b64Link(R"({"ps":"n","add":"h","port":1,"id":"u","net":"h2","host":"/p;a.test",
                           "path":"/ignored"})")
            << ""
            << ""
            << "n"
            << json(R"({"address":"h","port":1,"users":[{"id":"u","security":"aes-128-gcm"}]})")
            << json(R"({"network":"http","httpSettings":{"host":["a.test"],"path":"/p"}})");
    QTest::newRow("first version ws, one piece")
            << b64Link(R"({"ps":"n","add":"h","port":1,"id":"u","net":"ws","host":"/only"})") << ""
            << ""
            << "n"
            << json(R"({"address":"h","port":1,"users":[{"id":"u","security":"aes-128-gcm"}]})")
            << json(R"({"network":"ws","wsSettings":{"path":"/only"}})");
    QTest::newRow("first version ws, three pieces")
            << b64Link(R"({"ps":"n","add":"h","port":1,"id":"u","net":"ws","host":"a;b;c"})") << ""
            << ""
            << "n"
            << json(R"({"address":"h","port":1,"users":[{"id":"u","security":"aes-128-gcm"}]})")
            << json(R"({"network":"ws"})");
    QTest::newRow("first version tcp is not split")
            << b64Link(R"({"ps":"n","add":"h","port":1,"id":"u","net":"tcp","host":"a;b"})") << ""
            << ""
            << "n"
            << json(R"({"address":"h","port":1,"users":[{"id":"u","security":"aes-128-gcm"}]})")
            << QJsonObject();
    QTest::newRow("caller alias")
            << b64Link(R"({"v":2,"ps":"R","add":"h","port":1,"id":"u"})") << "Sub"
            << ""
            << "Sub_R"
            << json(R"({"address":"h","port":1,"users":[{"id":"u","security":"aes-128-gcm"}]})")
            << QJsonObject();
    QTest::newRow("blank caller alias")
            << b64Link(R"({"v":2,"ps":"R","add":"h","port":1,"id":"u"})") << "  "
            << ""
            << "R"
            << json(R"({"address":"h","port":1,"users":[{"id":"u","security":"aes-128-gcm"}]})")
            << QJsonObject();
    QTest::newRow("alter id under its long name")
            << b64Link(R"({"v":2,"ps":"n","add":"h","port":1,"id":"u","alterId":64})") << ""
            << ""
            << "n" << json(R"({"address":"h","port":1,"users":[{"id":"u","alterId":64,
                        "security":"aes-128-gcm"}]})")
            << QJsonObject();
}

void tst_Vmess::base64Form()
{
    QFETCH(QString, link);
    QFETCH(QString, aliasIn);
    QFETCH(QString, error);
    QFETCH(QString, alias);
    QFETCH(QJsonObject, server);
    QFETCH(QJsonObject, stream);

    const Read r = readBase64(link, aliasIn);
    QCOMPARE(r.error, error);
    QCOMPARE(r.alias, alias);
    QJsonObject outbound;
    const QString frame = linktest::frameError(r.config, "vmess", &outbound);
    QVERIFY2(frame.isEmpty(), qPrintable(frame));
    const QJsonObject settings = outbound.value("settings").toObject();
    QCOMPARE(settings.keys(), QStringList{ "vnext" });
    const QJsonArray vnext = settings.value("vnext").toArray();
    QCOMPARE(vnext.size(), 1);
    QVERIFY2(vnext.first().toObject() == server,
             qPrintable(show(vnext.first().toObject()) + " expected " + show(server)));
    const QJsonObject actualStream = outbound.value("streamSettings").toObject();
    QVERIFY2(actualStream == stream, qPrintable(show(actualStream) + " expected " + show(stream)));
}

void tst_Vmess::base64Refusals_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("error");

    QTest::newRow("prefix only") << "vmess://"
                                 << "VMess string should be a valid base64 string";
    QTest::newRow("prefix only, white space") << " vmess://  "
                                              << "VMess string should be a valid base64 string";
    QTest::newRow("other scheme") << "vless://" + linktest::base64Of(R"({"v":2})")
                                  << "VMess string should start with 'vmess://'";
    QTest::newRow("empty text") << ""
                                << "VMess string should start with 'vmess://'";
    QTest::newRow("not JSON") << b64Link("not json at all") << "unexpected text near position 2";
    QTest::newRow("undecodable") << "vmess://%%%%"
                                 << "the data is empty";
    QTest::newRow("JSON cut short")
            << b64Link(R"({"v":2,"add":"h)") << "the data ends before it is complete";
    QTest::newRow("JSON array") << b64Link(R"([{"v":2,"add":"h"}])") << "JSON should not be empty";
    QTest::newRow("empty object") << b64Link("{}") << "JSON should not be empty";
    // A link that names no server, user or port, or a transport or security
    // we do not carry, cannot make a working connection.
    QTest::newRow("no address and no id")
            << b64Link(R"({"v":2,"port":443})") << "add does not exist.";
    QTest::newRow("no address") << b64Link(R"({"v":2,"port":443,"id":"u"})")
                                << "add does not exist.";
    QTest::newRow("no id") << b64Link(R"({"v":2,"add":"h","port":443,"id":" "})")
                           << "id does not exist.";
    QTest::newRow("null and object values read as empty")
            << b64Link(R"({"v":2,"ps":null,"add":{"x":1},"port":[1],"id":"u"})")
            << "add does not exist.";
    QTest::newRow("no port") << b64Link(R"({"v":2,"add":"h","id":"u"})")
                             << "The port must lie between 1 and 65535";
    QTest::newRow("port not a number") << b64Link(R"({"v":2,"add":"h","port":"abc","id":"u"})")
                                       << "The port must lie between 1 and 65535";
    QTest::newRow("fractional port") << b64Link(R"({"v":2,"add":"h","port":1.5,"id":"u"})")
                                     << "The port must lie between 1 and 65535";
    QTest::newRow("port 0") << b64Link(R"({"v":2,"add":"h","port":0,"id":"u"})")
                            << "The port must lie between 1 and 65535";
    QTest::newRow("port beyond 65535") << b64Link(R"({"v":2,"add":"h","port":65536,"id":"u"})")
                                       << "The port must lie between 1 and 65535";
    QTest::newRow("transport we do not carry")
            << b64Link(R"({"v":2,"add":"h","port":1,"id":"u","net":"httpupgrade"})")
            << "The transport httpupgrade is not supported";
    QTest::newRow("security in capitals")
            << b64Link(R"({"v":2,"add":"h","port":1,"id":"u","tls":"TLS"})")
            << "The security TLS is not supported";
}

void tst_Vmess::base64Refusals()
{
    QFETCH(QString, link);
    QFETCH(QString, error);
    const Read r = readBase64(link, QStringLiteral("kept"));
    QVERIFY(r.config.isEmpty());
    QCOMPARE(r.alias, QStringLiteral("kept"));
    QCOMPARE(r.error, error);
    // Looked up in the general context, where the catalogue holds it.
    MarkingTranslator translator;
    QCoreApplication::installTranslator(&translator);
    const Read translated = readBase64(link, QStringLiteral("kept"));
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(translated.error, QStringLiteral("<T>") + error);
}

void tst_Vmess::urlForm_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("aliasIn");
    QTest::addColumn<QString>("alias");
    QTest::addColumn<QJsonObject>("server");
    QTest::addColumn<QJsonObject>("stream");

    QTest::newRow("ws and tls")
            << "vmess://ws+tls:8d1b-e4a3-0@h.test:443?path=/p&host=h.test#N"
            << ""
            << "N" << json(R"({"address":"h.test","port":443,"users":[{"id":"8d1b-e4a3"}]})")
            << json(R"({"network":"ws","security":"tls",
                        "wsSettings":{"path":"/p","headers":{"Host":"h.test"}}})");
    QTest::newRow("tcp without tls or query")
            << "vmess://tcp:u-2@h.test:80"
            << ""
            << "" << json(R"({"address":"h.test","port":80,"users":[{"id":"u","alterId":2}]})")
            << json(R"({"security":""})");
    QTest::newRow("tls first, transport last wins")
            << "vmess://tls+ws+kcp:u-0@h.test:1?type=srtp&seed=s3#K"
            << "Sub"
            << "Sub_K" << json(R"({"address":"h.test","port":1,"users":[{"id":"u"}]})")
            << json(R"({"network":"kcp","security":"tls","kcpSettings":{"seed":"s3",
                        "header":{"type":"srtp"}}})");
    QTest::newRow("tcp header type taken as it comes")
            << "vmess://tcp:u-0@h.test:1?type=anything"
            << ""
            << "" << json(R"({"address":"h.test","port":1,"users":[{"id":"u"}]})")
            << json(R"({"security":"","tcpSettings":{"header":{"type":"anything"}}})");
    QTest::newRow("password without dash, not a number")
            << "vmess://ws:abc@h.test:1"
            << ""
            << "" << json(R"({"address":"h.test","port":1,"users":[{"id":"abc"}]})")
            << json(R"({"network":"ws","security":"","wsSettings":{"headers":{"Host":""}}})");
    QTest::newRow("password without dash, a number")
            << "vmess://ws:42@h.test:1"
            << ""
            << "" << json(R"({"address":"h.test","port":1,"users":[{"id":"42","alterId":42}]})")
            << json(R"({"network":"ws","security":"","wsSettings":{"headers":{"Host":""}}})");
    QTest::newRow("alter id beyond 32 bits")
            << "vmess://grpc:u-99999999999@h.test:1?serviceName=svc"
            << ""
            << "" << json(R"({"address":"h.test","port":1,"users":[{"id":"u"}]})")
            << json(R"({"network":"grpc","security":"","grpcSettings":{"serviceName":"svc"}})");
    QTest::newRow("http without host")
            << "vmess://http:u-0@h.test:1"
            << ""
            << "" << json(R"({"address":"h.test","port":1,"users":[{"id":"u"}]})")
            << json(R"({"network":"http","security":"","httpSettings":{"host":[""]}})");
    QTest::newRow("http with host and path")
            << "vmess://http:u-0@h.test:1?host=a.test,b.test&path=/x"
            << ""
            << "" << json(R"({"address":"h.test","port":1,"users":[{"id":"u"}]})")
            << json(R"({"network":"http","security":"","httpSettings":{"host":["a.test,b.test"],
                        "path":"/x"}})");
    QTest::newRow("quic")
            << "vmess://quic:u-0@h.test:1?security=aes-128-gcm&key=k&type=utp"
            << ""
            << "" << json(R"({"address":"h.test","port":1,"users":[{"id":"u"}]})")
            << json(R"({"network":"quic","security":"","quicSettings":{"security":"aes-128-gcm",
                        "key":"k","header":{"type":"utp"}}})");
    QTest::newRow("xhttp") << "vmess://xhttp:u-0@h.test:1?path=%2Fx&host=cdn.test&mode=auto"
                           << ""
                           << "" << json(R"({"address":"h.test","port":1,"users":[{"id":"u"}]})")
                           << json(R"({"network":"xhttp","security":"",
                        "xhttpSettings":{"path":"/x","host":"cdn.test","mode":"auto"}})");
    QTest::newRow("tls server name")
            << "vmess://tcp+tls:u-0@h.test:1?tlsServerName=s.test"
            << ""
            << "" << json(R"({"address":"h.test","port":1,"users":[{"id":"u"}]})")
            << json(R"({"security":"tls","tlsSettings":{"serverName":"s.test"}})");
    QTest::newRow("encoded parts decoded")
            << "vmess://ws:u%2Dx-1@h.test:1?path=%2Fa%20b#My%20Server%20"
            << ""
            << "My Server"
            << json(R"({"address":"h.test","port":1,"users":[{"id":"u-x","alterId":1}]})")
            << json(R"({"network":"ws","security":"","wsSettings":{"path":"/a b",
                        "headers":{"Host":""}}})");
}

void tst_Vmess::urlForm()
{
    QFETCH(QString, link);
    QFETCH(QString, aliasIn);
    QFETCH(QString, alias);
    QFETCH(QJsonObject, server);
    QFETCH(QJsonObject, stream);

    const Read r = readUrl(link, aliasIn);
    QCOMPARE(r.error, QString());
    QCOMPARE(r.alias, alias);
    QJsonObject outbound;
    const QString frame = linktest::frameError(r.config, "vmess", &outbound);
    QVERIFY2(frame.isEmpty(), qPrintable(frame));
    const QJsonArray vnext = outbound.value("settings").toObject().value("vnext").toArray();
    QCOMPARE(vnext.size(), 1);
    QVERIFY2(vnext.first().toObject() == server,
             qPrintable(show(vnext.first().toObject()) + " expected " + show(server)));
    const QJsonObject actualStream = outbound.value("streamSettings").toObject();
    QVERIFY2(actualStream == stream, qPrintable(show(actualStream) + " expected " + show(stream)));
}

void tst_Vmess::urlRefusals_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("aliasIn");
    QTest::addColumn<QString>("error");
    QTest::addColumn<QString>("alias");

    QTest::newRow("h2 is not a URL transport") << "vmess://h2:u-0@h.test:1#N"
                                               << ""
                                               << "Invalid streamSettings protocol: h2"
                                               << "N";
    QTest::newRow("no user name") << "vmess://h.test:1#N"
                                  << "Sub"
                                  << "Invalid streamSettings protocol: "
                                  << "Sub_N";
    QTest::newRow("transport in capitals") << "vmess://WS:u-0@h.test:1"
                                           << ""
                                           << "Invalid streamSettings protocol: WS"
                                           << "";
    QTest::newRow("no port") << "vmess://tcp:u-0@h.test#N"
                             << ""
                             << "The port must lie between 1 and 65535"
                             << "N";
    QTest::newRow("port 0") << "vmess://tcp:u-0@h.test:0#N"
                            << ""
                            << "The port must lie between 1 and 65535"
                            << "N";
    QTest::newRow("no host") << "vmess://tcp:u-0@:443#N"
                             << ""
                             << "The link names no server address"
                             << "N";
    QTest::newRow("no id") << "vmess://tcp:-0@h.test:443#N"
                           << ""
                           << "id does not exist."
                           << "N";
    QTest::newRow("bad port") << "vmess://ws:u-0@h.test:99999#N"
                              << "kept"
                              << "The port must lie between 1 and 65535"
                              << "kept";
    QTest::newRow("bad host") << "vmess://ws:u-0@[::1#N"
                              << "kept"
                              << "The link's IPv6 address has no closing bracket."
                              << "kept";
}

void tst_Vmess::urlRefusals()
{
    QFETCH(QString, link);
    QFETCH(QString, aliasIn);
    QFETCH(QString, error);
    QFETCH(QString, alias);
    const Read r = readUrl(link, aliasIn);
    QVERIFY(r.config.isEmpty());
    QCOMPARE(r.error, error);
    QCOMPARE(r.alias, alias);
}

void tst_Vmess::urlAllowInsecure_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<bool>("insecure");

    QTest::newRow("1") << "?allowInsecure=1" << true;
    QTest::newRow("true") << "?allowInsecure=true" << true;
    QTest::newRow("TRUE") << "?allowInsecure=TRUE" << true;
    QTest::newRow("yes") << "?allowInsecure=yes" << true;
    QTest::newRow("Yes") << "?allowInsecure=Yes" << true;
    // Only a plain yes turns the checks off; everything else keeps them on.
    QTest::newRow("empty") << "?allowInsecure=" << false;
    QTest::newRow("key without value") << "?allowInsecure" << false;
    QTest::newRow("absent") << "" << false;
    QTest::newRow("0") << "?allowInsecure=0" << false;
    QTest::newRow("false") << "?allowInsecure=false" << false;
    QTest::newRow("False") << "?allowInsecure=False" << false;
    QTest::newRow("No") << "?allowInsecure=No" << false;
    QTest::newRow("no") << "?allowInsecure=no" << false;
    QTest::newRow("Off") << "?allowInsecure=Off" << false;
    QTest::newRow("off") << "?allowInsecure=off" << false;
    QTest::newRow("y") << "?allowInsecure=y" << false;
}

void tst_Vmess::urlAllowInsecure()
{
    QFETCH(QString, query);
    QFETCH(bool, insecure);
    for (const QString &security : { QStringLiteral("tcp+tls"), QStringLiteral("tcp") }) {
        const Read r = readUrl("vmess://" + security + ":u-0@h.test:443" + query, QString());
        QJsonObject outbound;
        const QString frame = linktest::frameError(r.config, "vmess", &outbound);
        QVERIFY2(frame.isEmpty(), qPrintable(frame));
        const QJsonObject tls =
                outbound.value("streamSettings").toObject().value("tlsSettings").toObject();
        // Without TLS there are no certificates to check.
        const bool expected = insecure && security == QLatin1String("tcp+tls");
        QCOMPARE(tls.value("allowInsecure").toBool(false), expected);
    }
}

void tst_Vmess::serialize_data()
{
    QTest::addColumn<StreamSettingsObject>("stream");
    QTest::addColumn<VMessServerObject>("server");
    QTest::addColumn<QJsonObject>("expected");

    VMessServerObject server;
    server.address = "h.test";
    server.port = 443;
    VMessServerObject::UserObject first;
    first.id = "u1";
    first.alterId = 3;
    first.security = "aes-128-gcm";
    VMessServerObject::UserObject second;
    second.id = "u2";
    server.users = { first, second };

    StreamSettingsObject plain;
    QTest::newRow("plain tcp, first user only")
            << plain << server
            << json(R"({"v":2,"ps":"A b","add":"h.test","port":443,"id":"u1","aid":3,
                        "scy":"aes-128-gcm","net":"tcp","tls":"none","type":"none"})");

    StreamSettingsObject h2;
    h2.network = "http";
    h2.security = "tls";
    h2.tlsSettings.serverName = "s.test";
    h2.httpSettings.host = { "a.test", "b.test" };
    h2.httpSettings.path = "/h";
    VMessServerObject odd = server;
    odd.users[0].security = "weird";
    QTest::newRow("http as h2, unknown cipher as auto")
            << h2 << odd << json(R"({"v":2,"ps":"A b","add":"h.test","port":443,"id":"u1","aid":3,
                        "scy":"auto","net":"h2","tls":"tls","sni":"s.test","host":"a.test,b.test",
                        "path":"/h","type":"none"})");

    StreamSettingsObject ws;
    ws.network = "ws";
    ws.security = "xtls";
    ws.xtlsSettings.serverName = "x.test";
    ws.wsSettings.headers = { { "Host", "upper.test" }, { "host", "lower.test" } };
    ws.wsSettings.path = "/w";
    QTest::newRow("ws prefers the lower-case host, xtls names its server")
            << ws << server
            << json(R"({"v":2,"ps":"A b","add":"h.test","port":443,"id":"u1","aid":3,
                        "scy":"aes-128-gcm","net":"ws","tls":"tls","sni":"x.test",
                        "host":"lower.test","path":"/w","type":"none"})");

    StreamSettingsObject quic;
    quic.network = "quic";
    quic.quicSettings.security = "chacha20-poly1305";
    quic.quicSettings.key = "k";
    quic.quicSettings.header.type = "wechat-video";
    QTest::newRow("quic") << quic << server
                          << json(R"({"v":2,"ps":"A b","add":"h.test","port":443,"id":"u1","aid":3,
                        "scy":"aes-128-gcm","net":"quic","tls":"none","type":"wechat-video",
                        "host":"chacha20-poly1305","path":"k"})");

    StreamSettingsObject kcp;
    kcp.network = "kcp";
    kcp.kcpSettings.header.type = "";
    QTest::newRow("empty kcp type written as none")
            << kcp << server
            << json(R"({"v":2,"ps":"A b","add":"h.test","port":443,"id":"u1","aid":3,
                        "scy":"aes-128-gcm","net":"kcp","tls":"none","type":"none"})");
}

void tst_Vmess::serialize()
{
    QFETCH(StreamSettingsObject, stream);
    QFETCH(VMessServerObject, server);
    QFETCH(QJsonObject, expected);
    const QString link = vmess::Serialize(stream, server, QStringLiteral("A b"));
    QVERIFY(link.startsWith("vmess://"));
    // Standard alphabet with padding: a strict decoder takes it.
    const auto decoded = QByteArray::fromBase64Encoding(link.mid(8).toLatin1(),
                                                        QByteArray::AbortOnBase64DecodingErrors);
    QVERIFY(decoded);
    QVERIFY(link.size() % 4 == 0);
    const QJsonObject actual = QJsonDocument::fromJson(*decoded).object();
    QVERIFY2(actual == expected, qPrintable(show(actual) + " expected " + show(expected)));
}

void tst_Vmess::roundTrip_data()
{
    QTest::addColumn<StreamSettingsObject>("stream");
    QTest::addColumn<VMessServerObject>("server");
    QTest::addColumn<QString>("alias");

    VMessServerObject server;
    server.address = "h.test";
    server.port = 8443;
    VMessServerObject::UserObject user;
    user.id = "b831381d-6324-4d53-ad4f-8cda48b30811";
    user.alterId = 0;
    user.security = "chacha20-poly1305";
    server.users = { user };

    QTest::newRow("tcp") << StreamSettingsObject() << server << "plain";

    StreamSettingsObject tcpHttp;
    tcpHttp.tcpSettings.header.type = "http";
    VMessServerObject autoUser = server;
    autoUser.users[0].security = "auto";
    autoUser.users[0].alterId = 16;
    QTest::newRow("tcp http header, auto cipher") << tcpHttp << autoUser << "Ünïcode ✓";

    StreamSettingsObject ws;
    ws.network = "ws";
    ws.security = "tls";
    ws.wsSettings.path = "/ws?ed=2048";
    ws.wsSettings.headers["Host"] = "w.test";
    ws.tlsSettings.serverName = "s.test";
    QTest::newRow("ws with tls") << ws << server << "ws";

    StreamSettingsObject h2;
    h2.network = "http";
    h2.security = "tls";
    h2.tlsSettings.serverName = "a.test";
    h2.httpSettings.host = { "a.test", "b.test" };
    h2.httpSettings.path = "/h2";
    QTest::newRow("h2") << h2 << server << "h2";

    StreamSettingsObject kcp;
    kcp.network = "kcp";
    kcp.kcpSettings.header.type = "wechat-video";
    QTest::newRow("kcp") << kcp << server << "kcp";

    StreamSettingsObject quic;
    quic.network = "quic";
    quic.quicSettings.security = "aes-128-gcm";
    quic.quicSettings.key = "secret";
    quic.quicSettings.header.type = "srtp";
    QTest::newRow("quic") << quic << server << "quic";

    StreamSettingsObject grpc;
    grpc.network = "grpc";
    grpc.security = "tls";
    grpc.tlsSettings.serverName = "g.test";
    grpc.grpcSettings.serviceName = "svc";
    QTest::newRow("grpc with tls") << grpc << server << "grpc";
}

void tst_Vmess::roundTrip()
{
    QFETCH(StreamSettingsObject, stream);
    QFETCH(VMessServerObject, server);
    QFETCH(QString, alias);

    const QString link = vmess::Serialize(stream, server, alias);
    const Read r = readBase64(link, QString());
    QCOMPARE(r.error, QString());
    QCOMPARE(r.alias, alias);
    QJsonObject outbound;
    const QString frame = linktest::frameError(r.config, "vmess", &outbound);
    QVERIFY2(frame.isEmpty(), qPrintable(frame));
    QCOMPARE(outbound.value("streamSettings").toObject(), stream.toJson());
    QCOMPARE(outbound.value("settings").toObject().value("vnext").toArray(),
             QJsonArray{ server.toJson() });
}

QTEST_GUILESS_MAIN(tst_Vmess)
#include "tst_vmess.moc"
