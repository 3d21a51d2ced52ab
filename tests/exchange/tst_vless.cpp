// The vless:// link codec: reading every query parameter into the client
// configuration, refusals, and the writer's order and encoding, checked
// against Python's URL parser as another reader of our links.
#include "exchange/vless.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QTest>

using namespace corvane::serialization;

namespace {

QJsonObject parse(const char *text)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        qFatal("bad JSON in a test table: %s", text);
    return document.object();
}

QByteArray compact(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

const QString uuid = QStringLiteral("5b0f1e6a-3c1d-4a55-9a43-0c8f6f1a2b11");

VlessServerObject server(const QString &address, int port)
{
    VlessServerObject object;
    object.address = address;
    object.id = uuid;
    object.port = port;
    return object;
}

} // namespace

Q_DECLARE_METATYPE(corvane::serialization::VlessServerObject)

class tst_Vless : public QObject
{
    Q_OBJECT

private slots:
    void deserialize_data();
    void deserialize();
    void configurationAroundTheOutbound();
    void refusals_data();
    void refusals();
    void serialize_data();
    void serialize();
    void roundTrip_data();
    void roundTrip();
    void pythonReadsOurLinks();
};

void tst_Vless::deserialize_data()
{
    // `outbound` is the whole outbound; "U" stands for the user id of every
    // link and is filled in by the test.
    QTest::addColumn<QString>("link");
    QTest::addColumn<QJsonObject>("outbound");
    QTest::addColumn<QString>("alias");

    const QString keep = QStringLiteral("kept");
    QTest::newRow("ws with tls")
            << "vless://U@H:443?type=ws&path=W&host=H&security=tls&sni=H#N"
            << parse(R"({"protocol":"vless","settings":{"vnext":[{"address":"h",
            "port":443,"users":[{"id":"U","encryption":"none","flow":""}]}]},"streamSettings":{"network":"ws",
            "security":"tls","wsSettings":{"path":"W","headers":{"Host":"H"}},
            "tlsSettings":{"serverName":"H"}}})")
            << "N";
    QTest::newRow("reality without flow parameter")
            << "vless://U@H:443?security=reality&pbk=K&sid=S&fp=firefox&sni=H"
            << parse(R"({"protocol":"vless","settings":{"vnext":[{"address":"h","port":443,
            "users":[{"id":"U","encryption":"none","flow":""}]}]},"streamSettings":{
            "security":"reality","realitySettings":{"serverName":"H","publicKey":"K","shortId":"S",
            "fingerprint":"firefox"}}})")
            << keep;
    QTest::newRow("reality with flow and spiderX")
            << "vless://U@h:8443?security=reality&flow=xtls-rprx-vision&spiderX=%2Fx&pbk=K"
            << parse(R"({"protocol":"vless","settings":{"vnext":[{"address":"h","port":8443,
            "users":[{"id":"U","encryption":"none","flow":"xtls-rprx-vision"}]}]},"streamSettings":{
            "security":"reality","realitySettings":{"publicKey":"K","spiderX":"/x"}}})")
            << keep;
    QTest::newRow("no security: sni goes to realitySettings, no security member")
            << "vless://U@h:1?sni=s.example&flow=ignored"
            << parse(R"({"protocol":"vless","settings":{"vnext":[{"address":"h","port":1,
            "users":[{"id":"U","encryption":"none"}]}]},"streamSettings":{
            "realitySettings":{"serverName":"s.example"}}})")
            << keep;
    QTest::newRow("security none named: the same")
            << "vless://U@h:1?security=none&sni=s&fp=chrome"
            << parse(R"({"protocol":"vless","settings":{"vnext":[{"address":"h","port":1,
            "users":[{"id":"U","encryption":"none"}]}]},"streamSettings":{
            "realitySettings":{"serverName":"s"}}})")
            << keep;
    QTest::newRow("tls: flow and fingerprint kept, reality fields ignored")
            << "vless://"
               "U@h:1?security=tls&flow=xtls-rprx-vision&pbk=K&alpn=h2,http%2F1.1&fp=firefox"
            << parse(R"({"protocol":"vless","settings":{"vnext":[{"address":"h","port":1,
            "users":[{"id":"U","encryption":"none","flow":"xtls-rprx-vision"}]}]},
            "streamSettings":{"security":"tls",
            "tlsSettings":{"alpn":["http/1.1"],"fingerprint":"firefox"}}})")
            << keep;
    QTest::newRow("xtls: its own object, flow kept")
            << "vless://U@h:1?security=xtls&flow=xtls-rprx-direct&sni=x&alpn=h2"
            << parse(R"({"protocol":"vless","settings":{"vnext":[{"address":"h","port":1,
            "users":[{"id":"U","encryption":"none","flow":"xtls-rprx-direct"}]}]},
            "streamSettings":{"security":"xtls","xtlsSettings":{"serverName":"x"}}})")
            << keep;
    QTest::newRow("alpn: empty parts kept, every h2 removed")
            << "vless://U@h:1?security=tls&alpn=h2,,http/1.1,h2"
            << parse(R"({"protocol":"vless","settings":{"vnext":[{"address":"h","port":1,
            "users":[{"id":"U","encryption":"none","flow":""}]}]},"streamSettings":{"security":"tls",
            "tlsSettings":{"alpn":["","http/1.1"]}}})")
            << keep;
    QTest::newRow("quic without quicSecurity: network only")
            << "vless://U@h:1?type=quic&key=k&headerType=srtp"
            << parse(R"({"protocol":"vless","settings":{"vnext":[{"address":"h","port":1,
            "users":[{"id":"U","encryption":"none"}]}]},"streamSettings":{"network":"quic"}})")
            << keep;
    QTest::newRow("quic with a cipher, key and header")
            << "vless://U@h:1?type=quic&quicSecurity=aes-128-gcm&key=k&headerType=srtp"
            << parse(R"({"protocol":"vless","settings":{"vnext":[{"address":"h","port":1,
            "users":[{"id":"U","encryption":"none"}]}]},"streamSettings":{"network":"quic",
            "quicSettings":{"security":"aes-128-gcm","key":"k","header":{"type":"srtp"}}}})")
            << keep;
    QTest::newRow("quic cipher without key parameter writes an empty key")
            << "vless://U@h:1?type=quic&quicSecurity=chacha20-poly1305"
            << parse(R"({"protocol":"vless","settings":{"vnext":[{"address":"h","port":1,
            "users":[{"id":"U","encryption":"none"}]}]},"streamSettings":{"network":"quic",
            "quicSettings":{"security":"chacha20-poly1305","key":""}}})")
            << keep;
    QTest::newRow("quic security none: no key")
            << "vless://U@h:1?type=quic&quicSecurity=none&key=k&headerType=none"
            << parse(R"({"protocol":"vless","settings":{"vnext":[{"address":"h","port":1,
            "users":[{"id":"U","encryption":"none"}]}]},"streamSettings":{"network":"quic",
            "quicSettings":{"security":"none"}}})")
            << keep;
    QTest::newRow("kcp seed and header")
            << "vless://U@h:1?type=kcp&seed=s%20d&headerType=wechat-video"
            << parse(R"({"protocol":"vless","settings":{"vnext":[{"address":"h","port":1,
            "users":[{"id":"U","encryption":"none"}]}]},"streamSettings":{"network":"kcp",
            "kcpSettings":{"seed":"s d","header":{"type":"wechat-video"}}}})")
            << keep;
    QTest::newRow("kcp header none not written")
            << "vless://U@h:1?type=kcp&headerType=none"
            << parse(R"({"protocol":"vless","settings":{"vnext":[{"address":"h","port":1,
            "users":[{"id":"U","encryption":"none"}]}]},"streamSettings":{"network":"kcp"}})")
            << keep;
    QTest::newRow("http: host list split with empty parts, path decoded once more")
            << "vless://U@h:1?type=http&host=a.example,,b.example&path=%2Fp%20q"
            << parse(R"({"protocol":"vless","settings":{"vnext":[{"address":"h","port":1,
            "users":[{"id":"U","encryption":"none"}]}]},"streamSettings":{"network":"http",
            "httpSettings":{"path":"/p q","host":["a.example","","b.example"]}}})")
            << keep;
    QTest::newRow("http and ws: path / not written")
            << "vless://U@h:1?type=http&path=%2F"
            << parse(R"({"protocol":"vless","settings":{"vnext":[{"address":"h","port":1,
            "users":[{"id":"U","encryption":"none"}]}]},"streamSettings":{"network":"http"}})")
            << keep;
    // Every value is decoded once: an escaped "%" arrives as "%", in the
    // host as in the path.
    QTest::newRow("Q against D decoding")
            << "vless://U@h:1?type=ws&host=a%2541&path=%2Fb%2541"
            << parse(R"({"protocol":"vless","settings":{"vnext":[{"address":"h","port":1,
            "users":[{"id":"U","encryption":"none"}]}]},"streamSettings":{"network":"ws",
            "wsSettings":{"path":"/b%41","headers":{"Host":"a%41"}}}})")
            << keep;
    QTest::newRow("grpc multi mode, service name decoded once more")
            << "vless://U@h:1?type=grpc&serviceName=svc%2Fone&mode=multi"
            << parse(R"({"protocol":"vless","settings":{"vnext":[{"address":"h","port":1,
            "users":[{"id":"U","encryption":"none"}]}]},"streamSettings":{"network":"grpc",
            "grpcSettings":{"serviceName":"svc/one","multiMode":true}}})")
            << keep;
    QTest::newRow("grpc other mode")
            << "vless://U@h:1?type=grpc&mode=gun"
            << parse(R"({"protocol":"vless","settings":{"vnext":[{"address":"h","port":1,
            "users":[{"id":"U","encryption":"none"}]}]},"streamSettings":{"network":"grpc",
            "grpcSettings":{"multiMode":false}}})")
            << keep;
    QTest::newRow("xhttp: path decoded, host and mode")
            << "vless://U@h:1?type=xhttp&path=%2Fx%20y&host=a.example&mode=packet-up"
            << parse(R"({"protocol":"vless","settings":{"vnext":[{"address":"h","port":1,
            "users":[{"id":"U","encryption":"none"}]}]},"streamSettings":{"network":"xhttp",
            "xhttpSettings":{"path":"/x y","host":"a.example","mode":"packet-up"}}})")
            << keep;
    QTest::newRow("raw, the engine's newer name of tcp")
            << "vless://U@h:1?type=raw"
            << parse(R"({"protocol":"vless","settings":{"vnext":[{"address":"h","port":1,
            "users":[{"id":"U","encryption":"none"}]}]},"streamSettings":{"network":"raw"}})")
            << keep;
    QTest::newRow("xhttp without its parameters: network only")
            << "vless://U@h:1?type=xhttp"
            << parse(R"({"protocol":"vless","settings":{"vnext":[{"address":"h","port":1,
            "users":[{"id":"U","encryption":"none"}]}]},"streamSettings":{"network":"xhttp"}})")
            << keep;
    QTest::newRow("tcp named, encryption given, unknown parameters ignored")
            << "vless://U@h:1?type=tcp&encryption=aes&headerType=none&foo=bar"
            << parse(R"({"protocol":"vless","settings":{"vnext":[{"address":"h","port":1,
            "users":[{"id":"U","encryption":"aes"}]}]},"streamSettings":{}})")
            << keep;
    QTest::newRow("empty parameters take the defaults")
            << "vless://U@h:1?type=&encryption=&security=#"
            << parse(R"({"protocol":"vless","settings":{"vnext":[{"address":"h","port":1,
            "users":[{"id":"U","encryption":"none"}]}]},"streamSettings":{}})")
            << keep;
    QTest::newRow("IPv6 host without brackets")
            << "vless://U@[2001:db8::1]:8443#v6%20server"
            << parse(R"({"protocol":"vless","settings":{"vnext":[{"address":"2001:db8::1",
            "port":8443,"users":[{"id":"U","encryption":"none"}]}]},"streamSettings":{}})")
            << "v6 server";
    // Names are decoded as every other link reader decodes them.
    QTest::newRow("name fully decoded")
            << "vless://U@h:1#me%40home%2520x"
            << parse(R"({"protocol":"vless","settings":{"vnext":[{"address":"h","port":1,
            "users":[{"id":"U","encryption":"none"}]}]},"streamSettings":{}})")
            << "me@home%20x";
    QTest::newRow("user information with a colon is the id")
            << "vless://U:extra@h:1#%E2%9C%93"
            << parse(R"({"protocol":"vless","settings":{"vnext":[{"address":"h","port":1,
            "users":[{"id":"U:extra","encryption":"none"}]}]},"streamSettings":{}})")
            << QString::fromUtf8("\u2713");
}

void tst_Vless::deserialize()
{
    QFETCH(QString, link);
    QFETCH(QJsonObject, outbound);
    QFETCH(QString, alias);
    link.replace(QLatin1String("vless://U"), QLatin1String("vless://") + uuid);
    const QByteArray expected = compact(outbound).replace("\"U", '"' + uuid.toUtf8());

    QString readAlias = QStringLiteral("kept");
    QString error;
    const QJsonObject config = vless::Deserialize(link, readAlias, error);
    QVERIFY2(!config.isEmpty(), qPrintable(error));
    QCOMPARE(compact(config.value("outbounds").toArray().at(0).toObject()), expected);
    QCOMPARE(readAlias, alias);
}

void tst_Vless::configurationAroundTheOutbound()
{
    QString alias;
    QString error;
    const QJsonObject config =
            vless::Deserialize("vless://" + uuid + "@h:443?security=reality&pbk=K", alias, error);
    QCOMPARE(config.keys(), (QStringList{ "inbounds", "outbounds" }));
    QCOMPARE(config.value("outbounds").toArray().size(), 1);
    QCOMPARE(config.value("outbounds").toArray().at(0).toObject().keys(),
             (QStringList{ "protocol", "settings", "streamSettings" }));
    QCOMPARE(compact(QJsonObject{ { "i", config.value("inbounds") } }),
             compact(parse(R"({"i":[{"listen":"127.0.0.1","port":10808,"protocol":"socks",
                               "settings":{"udp":true}}]})")));
    QCOMPARE(error, QString());
    QCOMPARE(alias, QString());
}

void tst_Vless::refusals_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("message");

    const QString scheme = QStringLiteral("VLESS link should start with vless://");
    QTest::newRow("other scheme") << "vmess://U@h:1" << scheme;
    QTest::newRow("upper-case scheme") << "VLESS://U@h:1" << scheme;
    QTest::newRow("leading blank") << " vless://U@h:1" << scheme;
    QTest::newRow("empty") << "" << scheme;
    QTest::newRow("port out of range") << "vless://U@h:99999"
                                       << "The port must lie between 1 and 65535";
    QTest::newRow("empty host") << "vless://U@:443"
                                << "empty host";
    QTest::newRow("nothing after the scheme") << "vless://"
                                              << "empty host";
    QTest::newRow("no port") << "vless://U@H"
                             << "missing port";
    QTest::newRow("no user information") << "vless://H:443"
                                         << "missing uuid";
    QTest::newRow("empty user information") << "vless://@H:443?security=tls"
                                            << "missing uuid";
    QTest::newRow("port 0") << "vless://U@h:0"
                            << "The port must lie between 1 and 65535";
    QTest::newRow("transport we do not carry") << "vless://U@h:1?type=httpupgrade"
                                               << "The transport httpupgrade is not supported";
    QTest::newRow("words compared with their letter case") << "vless://U@h:1?type=WS"
                                                           << "The transport WS is not supported";
    QTest::newRow("reality without its public key") << "vless://U@h:1?security=reality&sni=s"
                                                    << "The link names no REALITY public key (pbk)";
    QTest::newRow("security we do not carry") << "vless://U@h:1?security=TLS"
                                              << "The security TLS is not supported";
}

void tst_Vless::refusals()
{
    QFETCH(QString, link);
    QFETCH(QString, message);
    QString alias = QStringLiteral("kept");
    QString error;
    QCOMPARE(vless::Deserialize(link, alias, error), QJsonObject());
    QCOMPARE(error, message);
    QCOMPARE(alias, QStringLiteral("kept"));
}

void tst_Vless::serialize_data()
{
    QTest::addColumn<VlessServerObject>("object");
    QTest::addColumn<QString>("alias");
    QTest::addColumn<QString>("link");

    const QString u = uuid;
    QTest::newRow("defaults") << server("H", 443) << "N"
                              << "vless://" + u +
                    "@h:443?encryption=none&security=reality&flow=xtls-rprx-vision&fp=chrome#N";
    VlessServerObject reality = server("vpn.example.org", 8443);
    reality.serverName = "www.example.com";
    reality.publicKey = "AbC-_xyz";
    reality.shortId = "0123abcd";
    reality.spiderX = "/s";
    reality.fingerprint = "firefox";
    QTest::newRow("reality fields in order") << reality << "VadevodIVE"
                                             << "vless://" + u +
                    "@vpn.example.org:8443?encryption=none&security=reality&flow=xtls-rprx-vision&"
                    "sni=www.example.com&fp=firefox&pbk=AbC-_xyz&sid=0123abcd&spiderX=/s"
                    "#VadevodIVE";
    VlessServerObject tls = reality;
    tls.security = "tls";
    tls.alpn = QStringList{ "h2", "http/1.1" };
    QTest::newRow("tls: flow, sni, fp and alpn, no reality fields") << tls << ""
                                                                    << "vless://" + u +
                    "@vpn.example.org:8443?encryption=none&security=tls&flow=xtls-rprx-vision&"
                    "sni=www.example.com&fp=firefox&alpn=h2,http/1.1";
    VlessServerObject xhttp = server("h", 1);
    xhttp.network = "xhttp";
    xhttp.security = "none";
    xhttp.path = "/x y";
    xhttp.host = "cdn.example";
    xhttp.mode = "packet-up";
    xhttp.serviceName = "not written";
    QTest::newRow("xhttp: path, host and mode; no security") << xhttp << ""
                                                             << "vless://" + u +
                    "@h:1?type=xhttp&encryption=none&path=/x%20y&host=cdn.example"
                    "&mode=packet-up";
    VlessServerObject grpc = xhttp;
    grpc.network = "grpc";
    grpc.serviceName = "svc/1";
    grpc.mode = "multi";
    QTest::newRow("grpc: service name and mode only")
            << grpc << ""
            << "vless://" + u + "@h:1?type=grpc&encryption=none&serviceName=svc/1&mode=multi";
    VlessServerObject ws = xhttp;
    ws.network = "ws";
    ws.mode.clear();
    QTest::newRow("ws: path and host")
            << ws << ""
            << "vless://" + u + "@h:1?type=ws&encryption=none&path=/x%20y&host=cdn.example";
    VlessServerObject xtls = server("h", 1);
    xtls.security = "xtls";
    QTest::newRow("xtls keeps the flow")
            << xtls << ""
            << "vless://" + u + "@h:1?encryption=none&security=xtls&flow=xtls-rprx-vision";
    VlessServerObject bareWs = server("h", 1);
    bareWs.network = "ws";
    bareWs.security = "none";
    bareWs.encryption.clear();
    QTest::newRow("ws first, none and empty texts left out") << bareWs << ""
                                                             << "vless://" + u + "@h:1?type=ws";
    VlessServerObject bare = server("h", 1);
    bare.network.clear();
    bare.encryption.clear();
    bare.security.clear();
    QTest::newRow("nothing to say: no query") << bare << ""
                                              << "vless://" + u + "@h:1";
    VlessServerObject v6 = server("2001:db8::1", 443);
    v6.security = "none";
    QTest::newRow("IPv6 address in brackets")
            << v6 << ""
            << "vless://" + u + "@[2001:db8::1]:443?encryption=none";
    VlessServerObject odd = server("h", 1);
    odd.serverName = "a b&c=d#e+f%41";
    odd.spiderX = QString::fromUtf8("/\u00e9?x=1");
    QTest::newRow("full encoding of values and alias")
            << odd << QString::fromUtf8("My server #1 +\u2713 100%")
            << "vless://" + u +
                    "@h:1?encryption=none&security=reality&flow=xtls-rprx-vision&"
                    "sni=a%20b%26c%3Dd%23e%2Bf%2541&fp=chrome&spiderX=/%C3%A9?x%3D1"
                    "#My%20server%20%231%20+%E2%9C%93%20100%25";
}

void tst_Vless::serialize()
{
    QFETCH(VlessServerObject, object);
    QFETCH(QString, alias);
    QFETCH(QString, link);
    QCOMPARE(vless::Serialize(object, alias), link);
}

void tst_Vless::roundTrip_data()
{
    QTest::addColumn<VlessServerObject>("object");
    QTest::addColumn<QJsonObject>("stream");
    QTest::addColumn<QString>("flow");

    VlessServerObject reality = server("vpn.example.org", 443);
    reality.serverName = "www.example.com";
    reality.publicKey = "pub+/key";
    reality.shortId = "ab";
    reality.spiderX = "/a b%20";
    QTest::newRow("reality") << reality << parse(R"({"security":"reality","realitySettings":{
            "serverName":"www.example.com","fingerprint":"chrome","publicKey":"pub+/key",
            "shortId":"ab","spiderX":"/a b%20"}})")
                             << "xtls-rprx-vision";
    VlessServerObject tls = reality;
    tls.security = "tls";
    tls.network = "ws";
    QTest::newRow("tls over ws") << tls << parse(R"({"network":"ws","security":"tls","tlsSettings":{
            "serverName":"www.example.com","fingerprint":"chrome"}})")
                                 << "xtls-rprx-vision";
    // The user's mKCP seed and camouflage leave with the link and come back.
    VlessServerObject kcp = server("vpn.example.org", 443);
    kcp.security = "none";
    kcp.network = "kcp";
    kcp.seed = "s+1 %2B";
    kcp.headerType = "wechat-video";
    QTest::newRow("mKCP seed and header")
            << kcp << parse(R"({"network":"kcp","kcpSettings":{"seed":"s+1 %2B",
                   "header":{"type":"wechat-video"}}})")
            << "";
}

void tst_Vless::roundTrip()
{
    QFETCH(VlessServerObject, object);
    QFETCH(QJsonObject, stream);
    QFETCH(QString, flow);
    QString alias;
    QString error;
    const QJsonObject config =
            vless::Deserialize(vless::Serialize(object, "Round trip"), alias, error);
    QVERIFY2(!config.isEmpty(), qPrintable(error));
    QCOMPARE(alias, QStringLiteral("Round trip"));
    const QJsonObject outbound = config.value("outbounds").toArray().at(0).toObject();
    const QJsonObject vnext =
            outbound.value("settings").toObject().value("vnext").toArray().at(0).toObject();
    QCOMPARE(vnext.value("address").toString(), object.address);
    QCOMPARE(vnext.value("port").toInt(), object.port);
    const QJsonObject user = vnext.value("users").toArray().at(0).toObject();
    QCOMPARE(user.value("id").toString(), object.id);
    QCOMPARE(user.value("flow").toString(), flow);
    QCOMPARE(compact(outbound.value("streamSettings").toObject()), compact(stream));
    // What the export reads from a stored outbound is what it wrote.
    const std::optional<VlessServerObject> back = vless::ServerOf(outbound, error);
    QVERIFY2(back, qPrintable(error));
    QCOMPARE(back->seed, object.seed);
    QCOMPARE(back->headerType, object.headerType);
}

void tst_Vless::pythonReadsOurLinks()
{
    // Another reader of our links: Python's own URL parser, which also takes
    // "+" in a query for a blank. Each link must give back exactly the texts
    // we wrote, the query items in the writer's order.
    VlessServerObject odd = server("vpn.example.org", 443);
    odd.serverName = "a b&c=d#e+f%41";
    odd.publicKey = "K+/=";
    odd.shortId = "00ff";
    odd.spiderX = QString::fromUtf8("/\u00e9?x=1&y");
    const QString oddAlias = QString::fromUtf8("My server #1 +\u2713 100%");
    VlessServerObject ws = server("2001:db8::1", 8080);
    ws.network = "ws";
    ws.security = "tls";
    ws.serverName = "s.example";

    struct Case
    {
        VlessServerObject object;
        QString alias;
        QStringList query; // as Python reads it, in order
    };
    const QList<Case> cases{
        { server("h.example", 443),
          "VadevodIVE",
          { "encryption=none", "security=reality", "flow=xtls-rprx-vision", "fp=chrome" } },
        { odd,
          oddAlias,
          { "encryption=none", "security=reality", "flow=xtls-rprx-vision", "sni=a b&c=d#e+f%41",
            "fp=chrome", "pbk=K+/=", "sid=00ff", QString::fromUtf8("spiderX=/\u00e9?x=1&y") } },
        { ws,
          "",
          { "type=ws", "encryption=none", "security=tls", "flow=xtls-rprx-vision", "sni=s.example",
            "fp=chrome" } },
    };
    QStringList links;
    for (const Case &c : cases)
        links << vless::Serialize(c.object, c.alias);

    const QString script = QStringLiteral(R"(
import json, sys, urllib.parse
for line in sys.stdin.read().splitlines():
    u = urllib.parse.urlsplit(line)
    print(json.dumps({"scheme": u.scheme, "id": urllib.parse.unquote(u.username or ""),
        "host": u.hostname, "port": u.port,
        "query": urllib.parse.parse_qsl(u.query, keep_blank_values=True, strict_parsing=True),
        "alias": urllib.parse.unquote(u.fragment)}))
)");
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"), { QStringLiteral("-c"), script });
    QVERIFY(python.waitForStarted());
    python.write(links.join('\n').toUtf8());
    python.closeWriteChannel();
    QVERIFY(python.waitForFinished(30000));
    QVERIFY2(python.exitCode() == 0, python.readAllStandardError().constData());
    const QList<QByteArray> lines = python.readAllStandardOutput().trimmed().split('\n');
    QCOMPARE(lines.size(), cases.size());

    for (qsizetype i = 0; i < cases.size(); ++i) {
        const Case &c = cases.at(i);
        const QJsonObject read = QJsonDocument::fromJson(lines.at(i)).object();
        QCOMPARE(read.value("scheme").toString(), QStringLiteral("vless"));
        QCOMPARE(read.value("id").toString(), c.object.id);
        QCOMPARE(read.value("host").toString(), c.object.address);
        QCOMPARE(read.value("port").toInt(), c.object.port);
        QCOMPARE(read.value("alias").toString(), c.alias);
        QStringList items;
        for (const QJsonValue &pair : read.value("query").toArray())
            items << pair.toArray().at(0).toString() + "=" + pair.toArray().at(1).toString();
        QCOMPARE(items, c.query);
    }
}

QTEST_GUILESS_MAIN(tst_Vless)
#include "tst_vless.moc"
