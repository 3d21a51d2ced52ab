// The trojan:// link codec: every query parameter into the stream settings,
// the refusals, the writer's order and encoding, and round trips.
#include "exchange/trojan.h"
#include "linktestsupport.h"
#include "tests/support/consolecapture.h"

#include <QTest>

using namespace corvane::serialization;
using linktest::json;
using linktest::show;

Q_DECLARE_METATYPE(corvane::serialization::TrojanObject)

namespace {

struct Read
{
    QJsonObject config;
    QString alias;
    QString error;
};

Read read(const QString &link, const QString &alias = QStringLiteral("caller"))
{
    Read r;
    r.alias = alias;
    r.config = trojan::Deserialize(link, r.alias, r.error);
    return r;
}

TrojanObject trojanServer(const QString &address, int port, const QString &password,
                          const QString &sni)
{
    TrojanObject s;
    s.address = address;
    s.port = quint16(port);
    s.password = password;
    s.sni = sni;
    return s;
}

} // namespace

class tst_Trojan : public QObject
{
    Q_OBJECT

private slots:
    void reads_data();
    void reads();
    void refuses_data();
    void refuses();
    void serverObject_data();
    void serverObject();
    void peerIsDeprecated();
    void serialize_data();
    void serialize();
    void roundTrip_data();
    void roundTrip();
};

void tst_Trojan::reads_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<QJsonObject>("server");
    QTest::addColumn<QJsonObject>("stream");
    QTest::addColumn<QString>("alias");

    const QJsonObject hp = json(R"({"address":"h.test","port":443,"password":"pw"})");
    QTest::newRow("ws with tls")
            << "trojan://pw@h.test:443?security=tls&sni=h.test&type=ws&path=/w&host=h.test#N" << hp
            << json(R"({"network":"ws","security":"tls","wsSettings":{"path":"/w",
                        "headers":{"Host":"h.test"}},"tlsSettings":{"serverName":"h.test"}})")
            << "N";
    QTest::newRow("no security means tls")
            << "trojan://pw@h.test:443?sni=s.test#N" << hp
            << json(R"({"security":"tls","tlsSettings":{"serverName":"s.test"}})") << "N";
    QTest::newRow("bare link") << "trojan://pw@h.test:443" << hp << json(R"({"security":"tls"})")
                               << "";
    QTest::newRow("security none names the reality object")
            << "trojan://pw@h.test:443?security=none&sni=s.test" << hp
            << json(R"({"realitySettings":{"serverName":"s.test"}})") << "";
    QTest::newRow("alpn without h2")
            << "trojan://pw@h.test:443?alpn=h2,http/1.1" << hp
            << json(R"({"security":"tls","tlsSettings":{"alpn":["http/1.1"]}})") << "";
    QTest::newRow("alpn h2 alone") << "trojan://pw@h.test:443?alpn=h2" << hp
                                   << json(R"({"security":"tls","tlsSettings":{"alpn":[]}})") << "";
    QTest::newRow("alpn with encoded separators")
            << "trojan://pw@h.test:443?alpn=h2%2Chttp%2F1.1" << hp
            << json(R"({"security":"tls","tlsSettings":{"alpn":["http/1.1"]}})") << "";
    QTest::newRow("type tcp") << "trojan://pw@h.test:443?type=tcp" << hp
                              << json(R"({"security":"tls"})") << "";
    QTest::newRow("raw, the engine's newer name of tcp")
            << "trojan://pw@h.test:443?type=raw" << hp
            << json(R"({"network":"raw","security":"tls"})") << "";
    QTest::newRow("quic without quicSecurity")
            << "trojan://pw@h.test:443?type=quic&headerType=srtp&key=k" << hp
            << json(R"({"network":"quic","security":"tls"})") << "";
    QTest::newRow("quic with security, key and header")
            << "trojan://pw@h.test:443?type=quic&quicSecurity=aes-128-gcm&key=k&headerType=srtp"
            << hp
            << json(R"({"network":"quic","security":"tls","quicSettings":{"security":"aes-128-gcm",
                        "key":"k","header":{"type":"srtp"}}})")
            << "";
    QTest::newRow("quic security none has no key")
            << "trojan://pw@h.test:443?type=quic&quicSecurity=none&key=k&headerType=none" << hp
            << json(R"({"network":"quic","security":"tls","quicSettings":{"security":"none"}})")
            << "";
    QTest::newRow("quic security without key parameter")
            << "trojan://pw@h.test:443?type=quic&quicSecurity=chacha20-poly1305" << hp
            << json(R"({"network":"quic","security":"tls","quicSettings":{
                        "security":"chacha20-poly1305","key":""}})")
            << "";
    QTest::newRow("grpc mode gun")
            << "trojan://pw@h.test:443?type=grpc&serviceName=a%2Fb&mode=gun" << hp
            << json(R"({"network":"grpc","security":"tls","grpcSettings":{"serviceName":"a/b",
                        "multiMode":false}})")
            << "";
    QTest::newRow("grpc mode multi")
            << "trojan://pw@h.test:443?type=grpc&mode=multi" << hp
            << json(R"({"network":"grpc","security":"tls","grpcSettings":{"multiMode":true}})")
            << "";
    QTest::newRow("kcp seed and header")
            << "trojan://pw@h.test:443?type=kcp&seed=s&headerType=wechat-video" << hp
            << json(R"({"network":"kcp","security":"tls","kcpSettings":{"seed":"s",
                        "header":{"type":"wechat-video"}}})")
            << "";
    QTest::newRow("kcp header none not written")
            << "trojan://pw@h.test:443?type=kcp&headerType=none" << hp
            << json(R"({"network":"kcp","security":"tls"})") << "";
    QTest::newRow("http hosts keep empty parts, default path not written")
            << "trojan://pw@h.test:443?type=http&host=a.test,,b.test&path=/" << hp
            << json(R"({"network":"http","security":"tls","httpSettings":{
                        "host":["a.test","","b.test"]}})")
            << "";
    QTest::newRow("http encoded path")
            << "trojan://pw@h.test:443?type=http&path=%2Fdeep%20x" << hp
            << json(R"({"network":"http","security":"tls","httpSettings":{"path":"/deep x"}})")
            << "";
    QTest::newRow("ws host only")
            << "trojan://pw@h.test:443?type=ws&host=w.test" << hp
            << json(R"({"network":"ws","security":"tls","wsSettings":{"headers":{"Host":"w.test"}}})")
            << "";
    QTest::newRow("xtls") << "trojan://pw@h.test:443?security=xtls&sni=x.test&alpn=http/1.1" << hp
                          << json(R"({"security":"xtls","xtlsSettings":{"serverName":"x.test",
                        "alpn":["http/1.1"]}})")
                          << "";
    QTest::newRow("reality")
            << "trojan://pw@h.test:443?security=reality&sni=r.test&fp=chrome&pbk=K_k-"
               "&sid=0a1b&spiderX=%2Fs"
            << hp << json(R"({"security":"reality","realitySettings":{"serverName":"r.test",
                        "fingerprint":"chrome","publicKey":"K_k-","shortId":"0a1b",
                        "spiderX":"/s"}})")
            << "";
    QTest::newRow("reality parameters ignored under tls, fingerprint read")
            << "trojan://pw@h.test:443?security=tls&fp=chrome&pbk=K" << hp
            << json(R"({"security":"tls","tlsSettings":{"fingerprint":"chrome"}})") << "";
    QTest::newRow("encoded password with colon")
            << "trojan://us%3Aer:p%40ss@h.test:443" << json(R"({"address":"h.test","port":443,
            "password":"us:er:p@ss"})")
            << json(R"({"security":"tls"})") << "";
    QTest::newRow("IPv6 host, encoded name")
            << "trojan://pw@[2001:db8::1]:8443#%E2%9C%93%20x"
            << json(R"({"address":"2001:db8::1","port":8443,"password":"pw"})")
            << json(R"({"security":"tls"})") << "✓ x";
    QTest::newRow("port 65535") << "trojan://pw@h.test:65535"
                                << json(R"({"address":"h.test","port":65535,"password":"pw"})")
                                << json(R"({"security":"tls"})") << "";
}

void tst_Trojan::reads()
{
    QFETCH(QString, link);
    QFETCH(QJsonObject, server);
    QFETCH(QJsonObject, stream);
    QFETCH(QString, alias);

    const Read r = read(link);
    QCOMPARE(r.error, QString());
    QCOMPARE(r.alias, alias);
    QJsonObject outbound;
    const QString frame = linktest::frameError(r.config, "trojan", &outbound);
    QVERIFY2(frame.isEmpty(), qPrintable(frame));
    const QJsonObject settings = outbound.value("settings").toObject();
    QCOMPARE(settings.keys(), QStringList{ "servers" });
    QCOMPARE(settings.value("servers").toArray(), QJsonArray{ server });
    const QJsonObject actualStream = outbound.value("streamSettings").toObject();
    QVERIFY2(actualStream == stream, qPrintable(show(actualStream) + " expected " + show(stream)));
}

void tst_Trojan::refuses_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("error");

    const QString port = "The port must lie between 1 and 65535";
    QTest::newRow("scheme with a capital") << "Trojan://pw@h.test:443"
                                           << "Invalid Trojan URI";
    QTest::newRow("other scheme") << "vless://pw@h.test:443"
                                  << "Invalid Trojan URI";
    QTest::newRow("white space before") << " trojan://pw@h.test:443"
                                        << "Invalid Trojan URI";
    QTest::newRow("no port") << "trojan://pw@h.test?security=tls#N" << port;
    QTest::newRow("port 0") << "trojan://pw@h.test:0#N" << port;
    QTest::newRow("port too large") << "trojan://pw@h.test:65536#N" << port;
    QTest::newRow("nothing after the scheme") << "trojan://" << port;
    QTest::newRow("empty password") << "trojan://h.test:443"
                                    << "The link names no password";
    QTest::newRow("no host") << "trojan://pw@:443"
                             << "The link names no server address";
    QTest::newRow("reality without its public key")
            << "trojan://pw@h.test:443?security=reality&sni=r.test"
            << "The link names no REALITY public key (pbk)";
    QTest::newRow("type TCP in capitals") << "trojan://pw@h.test:443?type=TCP"
                                          << "The transport TCP is not supported";
}

void tst_Trojan::refuses()
{
    QFETCH(QString, link);
    QFETCH(QString, error);
    const Read r = read(link, "kept");
    QCOMPARE(r.config, QJsonObject());
    QCOMPARE(r.error, error);
    QCOMPARE(r.alias, QStringLiteral("kept"));
}

void tst_Trojan::serverObject_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<QString>("sni");
    QTest::addColumn<bool>("hostname");
    QTest::addColumn<bool>("certificate");
    QTest::addColumn<bool>("sessionTicket");
    QTest::addColumn<bool>("tfo");

    QTest::newRow("nothing") << ""
                             << "h.test" << false << false << false << false;
    QTest::newRow("allowInsecure YES") << "?allowInsecure=YES"
                                       << "h.test" << true << true << false << false;
    QTest::newRow("allowInsecure off, hostname 1") << "?allowInsecure=off&allowInsecureHostname=1"
                                                   << "h.test" << true << false << false << false;
    QTest::newRow("certificate y, tfo true, ticket Yes")
            << "?allowInsecureCertificate=y&tfo=true&sessionTicket=Yes"
            << "h.test" << false << true << true << true;
    QTest::newRow("other words are false") << "?allowInsecure=on&tfo=2&sessionTicket="
                                           << "h.test" << false << false << false << false;
    QTest::newRow("sni fully decoded") << "?sni=s%2Etest"
                                       << "s.test" << false << false << false << false;
    QTest::newRow("peer without sni") << "?peer=p.test"
                                      << "p.test" << false << false << false << false;
    QTest::newRow("sni before peer") << "?peer=p.test&sni=s.test"
                                     << "s.test" << false << false << false << false;
}

void tst_Trojan::serverObject()
{
    QFETCH(QString, query);
    QFETCH(QString, sni);
    QFETCH(bool, hostname);
    QFETCH(bool, certificate);
    QFETCH(bool, sessionTicket);
    QFETCH(bool, tfo);

    const TrojanObject s = trojan::ServerOf("trojan://pw@h.test:443" + query);
    QCOMPARE(s.address, QStringLiteral("h.test"));
    QCOMPARE(s.port, quint16(443));
    QCOMPARE(s.password, QStringLiteral("pw"));
    QCOMPARE(s.sni, sni);
    QCOMPARE(s.allowInsecureHostname, hostname);
    QCOMPARE(s.allowInsecureCertificate, certificate);
    QCOMPARE(s.sessionTicket, sessionTicket);
    QCOMPARE(s.tfo, tfo);
}

void tst_Trojan::peerIsDeprecated()
{
    ConsoleCapture capture;
    const Read r = read("trojan://pw@h.test:443?peer=p.test");
    const QByteArray printed = capture.out() + capture.err();
    capture.restore();
    QVERIFY2(printed.contains("use of 'peer' in trojan url is deprecated"), printed.constData());
    // The old name of the server is the TLS server name.
    QJsonObject outbound;
    QVERIFY(linktest::frameError(r.config, "trojan", &outbound).isEmpty());
    QCOMPARE(outbound.value("streamSettings").toObject(),
             json(R"({"security":"tls","tlsSettings":{"serverName":"p.test"}})"));
}

void tst_Trojan::serialize_data()
{
    QTest::addColumn<TrojanObject>("server");
    QTest::addColumn<QString>("alias");
    QTest::addColumn<QString>("link");

    TrojanObject flags = trojanServer("h.test", 443, "pw", "s.test");
    flags.allowInsecureHostname = true;
    flags.allowInsecureCertificate = true;
    flags.tfo = true;
    QTest::newRow("flags in order")
            << flags << "N"
            << "trojan://pw@h.test:443?allowInsecureHostname=1&allowInsecureCertificate=1"
               "&allowInsecure=1&tfo=1&sni=s.test#N";
    TrojanObject ticket = trojanServer("h.test", 443, "pw", "");
    ticket.sessionTicket = true;
    ticket.allowInsecureCertificate = true;
    QTest::newRow("ticket before allowInsecure, no sni")
            << ticket << ""
            << "trojan://pw@h.test:443?allowInsecureCertificate=1&sessionTicket=1&allowInsecure=1";
    QTest::newRow("no password, encoded name") << trojanServer("h.test", 8443, "", "") << "a b✓"
                                               << "trojan://h.test:8443#a%20b%E2%9C%93";
    QTest::newRow("IPv6, password needing escapes")
            << trojanServer("2001:db8::1", 443, "p@ss:w/rd", "") << ""
            << "trojan://p%40ss%3Aw%2Frd@[2001:db8::1]:443";
}

void tst_Trojan::serialize()
{
    QFETCH(TrojanObject, server);
    QFETCH(QString, alias);
    QFETCH(QString, link);
    QCOMPARE(trojan::Serialize(server, alias), link);
}

void tst_Trojan::roundTrip_data()
{
    QTest::addColumn<TrojanObject>("server");
    QTest::addColumn<QString>("alias");

    QTest::newRow("plain") << trojanServer("h.test", 443, "secret", "h.test") << "plain";
    TrojanObject all = trojanServer("127.0.0.1", 1, "p@ss:w%41rd+ #?&=", "s.test");
    all.allowInsecureCertificate = true;
    all.sessionTicket = true;
    all.tfo = true;
    QTest::newRow("odd password, flags") << all << "50% ✓ #1 &x=y";
    TrojanObject hostOnly = trojanServer("h.test", 65535, "x", "odd+name&x=%41");
    hostOnly.allowInsecureHostname = true;
    QTest::newRow("odd sni") << hostOnly << "";
    QTest::newRow("IPv6") << trojanServer("2001:db8::7", 8443, "x", "2001:db8::7") << "v6";
}

void tst_Trojan::roundTrip()
{
    QFETCH(TrojanObject, server);
    QFETCH(QString, alias);

    const QString link = trojan::Serialize(server, alias);
    // The reader takes both insecure flags from "allowInsecure", which the
    // writer adds for either one.
    TrojanObject expected = server;
    if (server.allowInsecureCertificate || server.allowInsecureHostname)
        expected.allowInsecureCertificate = expected.allowInsecureHostname = true;
    QCOMPARE(trojan::ServerOf(link), expected);

    const Read r = read(link);
    QCOMPARE(r.error, QString());
    QCOMPARE(r.alias, alias);
    QJsonObject outbound;
    const QString frame = linktest::frameError(r.config, "trojan", &outbound);
    QVERIFY2(frame.isEmpty(), qPrintable(frame));
    const QJsonObject expectedServer{ { "address", server.address },
                                      { "port", int(server.port) },
                                      { "password", server.password } };
    QCOMPARE(outbound.value("settings").toObject().value("servers").toArray(),
             QJsonArray{ expectedServer });
    const QJsonObject tls =
            outbound.value("streamSettings").toObject().value("tlsSettings").toObject();
    // The stream takes the name as the query gives it, still escaped: the
    // object has it fully decoded. The two agree for host names.
    if (!server.sni.contains('%') && !server.sni.contains('+'))
        QCOMPARE(tls.value("serverName").toString(), server.sni);
}

QTEST_GUILESS_MAIN(tst_Trojan)
#include "tst_trojan.moc"
