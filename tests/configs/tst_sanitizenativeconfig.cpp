/*
 * Checks how an Xray configuration from outside is reduced to what the engine may get.
 * checkNativeConfig() ends in one of three ways, and each has its own table: rebuilt with parts
 * left out or rewritten, kept whole, or refused with a reason and no text. sanitizeNativeConfig()
 * is the short form, which returns the text alone and an empty one on refusal. Names left out are
 * reported as paths with the array positions of the input, so they can be traced back to it.
 * Documents written by the program's own Xray model are also run through the check, which ties the
 * model and the accepted keys together.
 */
#include "configs/sanitizenativeconfig.h"
#include "configs/xrayprotocolconfig.h"

#include <QHostInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkInterface>
#include <QRegularExpression>
#include <QTest>

using namespace corvane;

namespace {

// Lets an expected document be written over several lines and in any key order: Qt parses it and
// writes it without spaces and with the keys of each object sorted. Text that is not valid JSON
// gives an empty string, so a typing mistake in an expectation shows up as an empty expected
// value.
QString compact(const QString &json)
{
    return QString::fromUtf8(QJsonDocument::fromJson(json.toUtf8()).toJson(QJsonDocument::Compact));
}

} // namespace

// The tables follow the possible outcomes, and a new rule usually needs a row in more than one:
// one where it acts and one where a similar document passes. The tests share no state.
class tst_SanitizeNativeConfig : public QObject
{
    Q_OBJECT

private slots:
    void rebuilt_data();
    void rebuilt();
    void keptWhole_data();
    void keptWhole();
    void modelDocumentsKeptWhole_data();
    void modelDocumentsKeptWhole();
    void refusals_data();
    void refusals();
    void engineTextIsWrittenAnew();
};

// Documents the engine gets in another form: what is kept, in the engine's
// spelling, and the names of what was left out (never values).
void tst_SanitizeNativeConfig::rebuilt_data()
{
    // The third column lists what the check must report, in any order. A row with an empty list
    // still expects a changed document, because rewriting a key or value is not reported as a
    // loss.
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QStringList>("dropped");

    // The second inbound goes because of its protocol, and it is reported by its position,
    // inbounds[1]. The routing rule that names the tag "api" stays, although the section with that
    // tag is gone.
    QTest::newRow("api with HandlerService and its inbound")
            << QString(R"({"api":{"tag":"api","services":["HandlerService"]},"stats":{},
            "inbounds":[{"listen":"127.0.0.1","port":1080,"protocol":"socks"},
              {"tag":"api","listen":"127.0.0.1","port":10085,"protocol":"dokodemo-door",
               "settings":{"address":"127.0.0.1"}}],
            "routing":{"rules":[{"type":"field","inboundTag":["api"],"outboundTag":"api"}]},
            "outbounds":[{"protocol":"freedom"}]})")
            << QString(R"({"inbounds":[{"listen":"127.0.0.1","port":1080,"protocol":"socks"}],)"
                       R"("outbounds":[{"protocol":"freedom"}],"routing":{"rules":[{"inboundTag":)"
                       R"(["api"],"outboundTag":"api","type":"field"}]}})")
            << QStringList{ "api", "stats", "inbounds[1]" };
    // Whole top-level sections are left out, and each is reported once by its name, not by its
    // members. An empty section such as burstObservatory is treated the same way.
    QTest::newRow("metrics, reverse, observatories, global transport")
            << QString(R"({"metrics":{"tag":"m","listen":"0.0.0.0:9000"},
            "reverse":{"bridges":[{"tag":"b","domain":"r.example"}]},
            "observatory":{"subjectSelector":["a"]},"burstObservatory":{},
            "transport":{"tcpSettings":{}},"outbounds":[]})")
            << QString(R"({"outbounds":[]})")
            << QStringList{ "burstObservatory", "metrics", "observatory", "reverse", "transport" };
    // Members that name a file are removed one by one, while the certificate lines and the key
    // written inside the document stay. The certificate entry itself survives, and the report
    // gives the full path down to certificates[0].
    QTest::newRow("certificate files of an outbound, inline content kept")
            << QString(R"({"outbounds":[{"protocol":"vless","streamSettings":{"security":"tls",
            "tlsSettings":{"serverName":"s.example","masterKeyLog":"/tmp/keys",
              "certificates":[{"certificateFile":"/etc/shadow","keyFile":"/etc/shadow",
                "ocspStapling":3600,"certificate":["-----BEGIN CERTIFICATE-----","AAAA"],
                "key":["k"],"usage":"verify"}]}}}]})")
            << QString(R"({"outbounds":[{"protocol":"vless","streamSettings":{"security":"tls",)"
                       R"("tlsSettings":{"certificates":[{"certificate":["-----BEGIN CERTIFICATE-----",)"
                       R"("AAAA"],"key":["k"],"usage":"verify"}],"serverName":"s.example"}}}]})")
            << QStringList{
                   "outbounds[0].streamSettings.tlsSettings.certificates[0].certificateFile",
                   "outbounds[0].streamSettings.tlsSettings.certificates[0].keyFile",
                   "outbounds[0].streamSettings.tlsSettings.certificates[0].ocspStapling",
                   "outbounds[0].streamSettings.tlsSettings.masterKeyLog"
               };
    // The section is recognised in any letter case and written as "log", but the report keeps the
    // input's spelling of the dropped members: "log.Access" and not "log.access".
    QTest::newRow("log paths, any spelling; level kept")
            << QString(R"({"LOG":{"Access":"/etc/cron.d/x","ERROR":"/root/e.log","loglevel":"debug",
            "dnsLog":true}})")
            << QString(R"({"log":{"loglevel":"debug"}})")
            << QStringList{ "log.Access", "log.ERROR", "log.dnsLog" };
    // The path keys go whatever they hold. Even "none" and an empty text are left out and
    // reported, so the values play no part in the decision.
    QTest::newRow("log without paths keeps only its level")
            << QString(R"({"log":{"access":"none","error":"","loglevel":"warning"}})")
            << QString(R"({"log":{"loglevel":"warning"}})")
            << QStringList{ "log.access", "log.error" };
    // One entry with an ext prefix removes the whole rule or server, not just that entry: rule 0
    // goes although geosite:cn and example.com alone would pass. The prefix counts in any case, as
    // "ext-domain" too, and in a plain string as well as a list. A host entry is removed alone,
    // and it is reported as dns.hosts{} without its key, since the key itself holds the file name.
    QTest::newRow("asset files in routing and DNS, shipped lists kept")
            << QString(R"({"routing":{"rules":[{"type":"field","outboundTag":"direct",
              "domain":["geosite:cn","ext:../../etc/shadow:x","example.com"],
              "ip":["geoip:private","EXT:x.dat:y","10.0.0.0/8"]},
              {"type":"field","outboundTag":"direct","domain":"ext-domain:f.dat:t"}]},
            "dns":{"servers":["1.1.1.1",{"address":"8.8.8.8","domains":["ext:f.dat:t","geosite:x"],
              "expectIPs":["ext:g.dat:u"]}],"hosts":{"ext:h.dat:v":"1.2.3.4","a.example":"1.2.3.5"}}})")
            << compact(R"({"routing":{"rules":[]},
            "dns":{"servers":["1.1.1.1"],"hosts":{"a.example":"1.2.3.5"}}})")
            << QStringList{ "dns.hosts{}", "dns.servers[1]", "routing.rules[0]",
                            "routing.rules[1]" };
    QTest::newRow("foreign inbounds dropped, own ones on loopback")
            << QString(R"({"inbounds":[{"listen":"0.0.0.0","port":1,"protocol":"SOCKS",
              "streamSettings":{"network":"domainsocket"}},
              {"port":2,"protocol":"http","settings":{"allowTransparent":false}},
              {"listen":"127.0.0.1","port":3,"protocol":"vmess","settings":{"clients":[]}},
              {"listen":"/run/x.sock","port":4,"protocol":"dokodemo-door"},
              {"liſten":"10.33.0.2","port":5,"protocol":"socks","tag":"in",
               "sniffing":{"enabled":true,"destOverride":["http","tls"]}}]})")
            << compact(R"({"inbounds":[{"listen":"127.0.0.1","port":1,"protocol":"SOCKS"},
              {"listen":"127.0.0.1","port":2,"protocol":"http","settings":{"allowTransparent":false}},
              {"listen":"127.0.0.1","port":5,"protocol":"socks","tag":"in",
               "sniffing":{"enabled":true,"destOverride":["http","tls"]}}]})")
            << QStringList{ "inbounds[0].streamSettings", "inbounds[2]", "inbounds[3]" };
    // These older top-level forms are not converted to an inbounds list; they are left out. The
    // report again uses the spelling found in the input.
    QTest::newRow("legacy inbound forms")
            << QString(R"({"inbound":{"port":1,"listen":"0.0.0.0","protocol":"socks"},
            "InboundDetour":[{"port":2,"protocol":"socks"}],"PORT":3,"outbounds":[]})")
            << QString(R"({"outbounds":[]})") << QStringList{ "InboundDetour", "PORT", "inbound" };
    // An outbound with a protocol, transport or security that is not accepted goes as a whole. The
    // fourth shows that the nested downloadSettings is checked too: its own network "ds" removes
    // an outbound whose outer transport is accepted. The last one stays, since the protocol name
    // may be written in any letter case.
    QTest::newRow("outbounds of other protocols and transports")
            << QString(R"({"outbounds":[{"protocol":"loopback","settings":{"inboundTag":"x"}},
              {"protocol":"wireguard","tag":"w"},
              {"protocol":"vless","streamSettings":{"network":"domainsocket"}},
              {"protocol":"vless","streamSettings":{"network":"xhttp","xhttpSettings":
                {"downloadSettings":{"network":"ds"}}}},
              {"protocol":"vless","streamSettings":{"security":"utls"}},
              {"protocol":"Freedom","tag":"direct"}]})")
            << QString(R"({"outbounds":[{"protocol":"Freedom","tag":"direct"}]})")
            << QStringList{ "outbounds[0]", "outbounds[1]", "outbounds[2]", "outbounds[3]",
                            "outbounds[4]" };
    // dialerProxy is kept when it names the tag of an outbound in the same document. The second
    // outbound points at "a", which exists, while the first points at "nowhere" and loses the key.
    // The other members of sockopt are judged one by one, so tcpFastOpen stays.
    QTest::newRow("sockopt: interface, unknown dialer, arbitrary options")
            << QString(R"({"outbounds":[{"protocol":"vless","tag":"a","streamSettings":{"sockopt":
              {"interface":"eth0","dialerProxy":"nowhere","mark":255,"tcpFastOpen":true,
               "customSockopt":[{"level":"6","opt":"13","value":"1"}]}}},
              {"protocol":"vless","tag":"b","streamSettings":{"sockopt":{"dialerProxy":"a"}}}]})")
            << compact(R"({"outbounds":[{"protocol":"vless","tag":"a","streamSettings":{"sockopt":
              {"tcpFastOpen":true}}},
              {"protocol":"vless","tag":"b","streamSettings":{"sockopt":{"dialerProxy":"a"}}}]})")
            << QStringList{ "outbounds[0].streamSettings.sockopt.customSockopt",
                            "outbounds[0].streamSettings.sockopt.interface",
                            "outbounds[0].streamSettings.sockopt.mark",
                            "outbounds[0].streamSettings.sockopt.dialerProxy" };
    // A firewall mark picks the routes (and passes the kill switch); a
    // congestion name loads a kernel module, as root.
    QTest::newRow("sockopt: mark and congestion control")
            << QString(R"({"outbounds":[{"protocol":"vless","streamSettings":{"sockopt":
              {"mark":255,"tcpcongestion":"bbr","tcpNoDelay":true}}}]})")
            << compact(R"({"outbounds":[{"protocol":"vless","streamSettings":{"sockopt":
              {"tcpNoDelay":true}}}]})")
            << QStringList{ "outbounds[0].streamSettings.sockopt.mark",
                            "outbounds[0].streamSettings.sockopt.tcpcongestion" };
    QTest::newRow("outbound chaining, send-through and unknown keys")
            << QString(R"({"outbounds":[{"protocol":"vmess","proxySettings":{"tag":"x"},
              "sendThrough":"origin","settings":{"vnext":[{"address":"a.example","port":443,
              "users":[{"id":"u","alterId":0,"unknown":1}]}],"extra":2}}]})")
            << compact(R"({"outbounds":[{"protocol":"vmess","settings":{"vnext":[{
              "address":"a.example","port":443,"users":[{"id":"u","alterId":0}]}]}}]})")
            << QStringList{ "outbounds[0].proxySettings", "outbounds[0].sendThrough",
                            "outbounds[0].settings.extra",
                            "outbounds[0].settings.vnext[0].users[0].unknown" };
    // A section of the wrong type is dropped, not converted. The number 7 in the outbounds list
    // goes too, and the entry after it is still reported as outbounds[1]. Its settings object
    // stays even though it ends up empty.
    QTest::newRow("values of the wrong type")
            << QString(R"({"inbounds":{"listen":"0.0.0.0"},"log":["/tmp/x"],"dns":7,
            "outbounds":[7,{"protocol":"freedom","settings":{"redirect":{"x":1}}}]})")
            << QString(R"({"outbounds":[{"protocol":"freedom","settings":{}}]})")
            << QStringList{ "dns", "inbounds", "log", "outbounds[0]",
                            "outbounds[1].settings.redirect" };
    // A fingerprint that holds a browser's user agent text is replaced by "firefox", in both
    // settings objects and with or without the "ua" in front. The custom raw string delimiter is
    // needed because the text contains a closing parenthesis followed by a quote, which would end
    // a plain raw string.
    QTest::newRow("user agent in the fingerprints")
            << QString(R"json({"outbounds":[{"protocol":"vless","streamSettings":{"realitySettings":
            {"fingerprint":"Mozilla/5.0 (X11; Linux x86_64)","serverName":"s"},
            "tlsSettings":{"fingerprint":"ua mozilla/5.0"}}}]})json")
            << QString(R"({"outbounds":[{"protocol":"vless","streamSettings":{"realitySettings":)"
                       R"({"fingerprint":"firefox","serverName":"s"},"tlsSettings":{"fingerprint":)"
                       R"("firefox"}}}]})")
            << QStringList();
    // Letter case, the long s and an escaped first letter all lead to the same known key, which is
    // written in one spelling. Nothing is lost, so the report is empty, yet the document still
    // counts as changed.
    QTest::newRow("keys in the engine's other spellings written anew")
            << QString(u8R"({"Outbounds":[{"PROTOCOL":"vless","ſtreamSettings":{"TLSSettings":
            {"FingerPrint":"chrome","ALPN":["h2"]},"Security":"tls"}}],
            "\u0069nbounds":[{"Listen":"127.0.0.1","Port":1,"Protocol":"socks"}]})")
            << QString(R"({"inbounds":[{"listen":"127.0.0.1","port":1,"protocol":"socks"}],)"
                       R"("outbounds":[{"protocol":"vless","streamSettings":{"security":"tls",)"
                       R"("tlsSettings":{"alpn":["h2"],"fingerprint":"chrome"}}}]})")
            << QStringList();
    // The mark in front must not hide the document from the check: the capitalised key is still
    // rewritten and the address still moved to loopback, and the mark is absent from the result.
    QTest::newRow("byte-order mark, which the parser skips")
            << QChar(0xFEFF) + QString(R"({"Inbounds":[{"listen":"0.0.0.0","protocol":"socks"}]})")
            << QString(R"({"inbounds":[{"listen":"127.0.0.1","protocol":"socks"}]})")
            << QStringList();
}

void tst_SanitizeNativeConfig::rebuilt()
{
    QFETCH(QString, input);
    QFETCH(QString, expected);
    QFETCH(QStringList, dropped);

    const NativeConfigCheck checked = checkNativeConfig(input);
    QVERIFY2(checked.ok(), qPrintable(checked.reason));
    // Separate from the list of dropped names, because some rows change the document without
    // losing anything.
    QVERIFY(checked.changed);
    QCOMPARE(checked.text, expected);
    // Both lists are sorted before the comparison, so the order in which the check finds things is
    // not fixed by this test.
    QStringList seen = checked.dropped;
    seen.sort();
    dropped.sort();
    QCOMPARE(seen, dropped);
    QCOMPARE(sanitizeNativeConfig(input), expected);
    // Checking what was handed over finds nothing more to do.
    const NativeConfigCheck again = checkNativeConfig(checked.text);
    // A second pass must find nothing, or a document that is stored and checked again would keep
    // changing. A rule whose output another rule would alter fails here.
    QVERIFY(again.ok());
    QVERIFY(!again.changed);
    QVERIFY(again.dropped.isEmpty());
    QCOMPARE(again.text, checked.text);
}

// Documents of everything the program itself writes and reads from links:
// they reach the engine as they are.
void tst_SanitizeNativeConfig::keptWhole_data()
{
    QTest::addColumn<QString>("input");

    // Covers the case of a local inbound with a password: the accounts and the udp flag in its
    // settings must survive, since the user's own programs log in with them.
    QTest::newRow("issued client profile") << QString(R"json({"log":{"loglevel":"error"},
      "inbounds":[{"listen":"127.0.0.1","port":10808,"protocol":"socks",
        "settings":{"auth":"password","udp":true,"accounts":[{"user":"u1","pass":"p1"}]}}],
      "outbounds":[{"protocol":"vless","settings":{"vnext":[{"address":"vpn.example.test",
        "port":443,"users":[{"id":"6f1c3a52-8d7e-4b1a-9c0d-2e5f7a9b1c3d","encryption":"none",
        "flow":"xtls-rprx-vision"}]}]},"streamSettings":{"network":"raw","security":"reality",
        "realitySettings":{"fingerprint":"firefox","serverName":"www.example.com",
        "publicKey":"pk","shortId":"ab12","spiderX":""}}}]})json");
    // A redirect is accepted when it gives a port alone, or a literal address that is not this
    // machine, in IPv4 or in bracketed IPv6 form. The refusal table has the same key with targets
    // that are not accepted.
    QTest::newRow("direct outbounds redirected elsewhere")
            << QString(R"({"outbounds":[{"protocol":"freedom","settings":{"redirect":":53"}},)"
                       R"({"protocol":"freedom","settings":{"redirect":"198.51.100.7:53"}},)"
                       R"({"protocol":"freedom","settings":{"redirect":"[2001:db8::7]:53"}}]})");
    // The nested downloadSettings is a stream description of its own, with network, security and
    // path. Here its network is an accepted one, so it stays; the row with "ds" in the first table
    // shows the opposite.
    QTest::newRow("links: xhttp with path, host, mode, flow and fp under tls")
            << QString(R"json({"outbounds":[{"protocol":"vless","tag":"proxy",
      "settings":{"vnext":[{"address":"a.example","port":443,"users":[{"id":"i",
        "encryption":"none","flow":"xtls-rprx-vision"}]}]},
      "streamSettings":{"network":"xhttp","security":"tls",
        "tlsSettings":{"serverName":"a.example","fingerprint":"chrome","alpn":["h2","http/1.1"],
          "allowInsecure":false,"pinnedPeerCertSha256":"ab"},
        "xhttpSettings":{"path":"/p","host":"h.example","mode":"packet-up",
          "extra":{"xmux":{"maxConcurrency":"16-32"},"noGRPCHeader":true,
            "downloadSettings":{"address":"d.example","port":443,"network":"xhttp",
              "security":"tls","tlsSettings":{"serverName":"d.example"},
              "xhttpSettings":{"path":"/d"}}}}}}]})json");
    // Each transport has its own settings key, and each of those needs its members known to the
    // check. The header objects are nested one level deeper, with free header names such as Host
    // that must not be taken for unknown keys.
    QTest::newRow("links: ws, grpc, httpupgrade, h2, kcp, quic") << QString(R"json({"outbounds":[
      {"protocol":"vmess","settings":{"vnext":[{"address":"a","port":1,"users":[{"id":"i",
        "alterId":0,"security":"auto"}]}]},"streamSettings":{"network":"ws","security":"none",
        "wsSettings":{"path":"/ws","host":"w.example","headers":{"Host":"w.example"}}}},
      {"protocol":"trojan","settings":{"servers":[{"address":"a","port":2,"password":"p"}]},
        "streamSettings":{"network":"grpc","security":"tls","grpcSettings":
        {"serviceName":"svc","multiMode":true},"tlsSettings":{"serverName":"a"}}},
      {"protocol":"vless","settings":{"vnext":[]},"streamSettings":{"network":"httpupgrade",
        "httpupgradeSettings":{"path":"/u","host":"u.example"}}},
      {"protocol":"vless","streamSettings":{"network":"h2","httpSettings":{"host":["x"],"path":"/"}}},
      {"protocol":"vless","streamSettings":{"network":"kcp","kcpSettings":{"mtu":1350,"tti":20,
        "uplinkCapacity":5,"downlinkCapacity":20,"cwndMultiplier":1,"header":{"type":"none"},
        "seed":"s"}}},
      {"protocol":"vless","streamSettings":{"network":"quic","quicSettings":{"security":"none",
        "key":"","header":{"type":"none"}}}},
      {"protocol":"vless","streamSettings":{"network":"tcp","tcpSettings":{"header":{"type":"http",
        "request":{"version":"1.1","method":"GET","path":["/"],"headers":{"Host":["a","b"]}}}}}}
    ]})json");
    // Small variations that must not be mistaken for something to repair: an empty streamSettings
    // object stays, an upper-case tag keeps its case, and sendThrough with the unspecified address
    // is accepted.
    QTest::newRow("shadowsocks, socks, http, freedom, blackhole, dns, with mux")
            << QString(R"json({"outbounds":[
      {"protocol":"shadowsocks","settings":{"servers":[{"address":"a","port":1,
        "method":"aes-256-gcm","password":"p"}]},"mux":{"enabled":true,"concurrency":8},
        "sendThrough":"0.0.0.0","tag":"PROXY","streamSettings":{}},
      {"protocol":"socks","settings":{"servers":[{"address":"a","port":2,
        "users":[{"user":"u","pass":"p"}]}]}},
      {"protocol":"http","settings":{"servers":[{"address":"a","port":3}]}},
      {"protocol":"freedom","tag":"direct","settings":{"domainStrategy":"UseIP"}},
      {"protocol":"blackhole","tag":"block","settings":{"response":{"type":"http"}}},
      {"protocol":"dns","tag":"dns-out","settings":{"network":"udp","address":"1.1.1.1","port":53}}
    ]})json");
    // The geosite and geoip prefixes refer to the shipped lists and pass in rules and in DNS
    // servers alike, in contrast to the ext prefix, which names a file. The key "0" under levels
    // is a map key and not a member name.
    QTest::newRow("dns, fakedns, routing, policy")
            << QString(R"json({"dns":{"servers":["1.1.1.1",{"address":"8.8.8.8","port":53,
        "domains":["geosite:google"],"expectIPs":["geoip:us"]}],"hosts":{"a.example":"1.2.3.4"},
        "queryStrategy":"UseIPv4"},
      "fakedns":[{"ipPool":"198.18.0.0/15","poolSize":65535}],
      "routing":{"domainStrategy":"IPIfNonMatch","rules":[{"type":"field","ip":["geoip:private"],
        "outboundTag":"direct"},{"type":"field","port":"53","network":"udp",
        "outboundTag":"dns-out"}],"balancers":[{"tag":"b","selector":["p"]}]},
      "policy":{"levels":{"0":{"handshake":4,"connIdle":300,"bufferSize":4}}},
      "outbounds":[{"protocol":"freedom","tag":"direct"}]})json");
}

void tst_SanitizeNativeConfig::keptWhole()
{
    QFETCH(QString, input);
    const NativeConfigCheck checked = checkNativeConfig(input);
    QVERIFY2(checked.ok(), qPrintable(checked.reason));
    QVERIFY2(checked.dropped.isEmpty(), qPrintable(checked.dropped.join(", ")));
    // Changed refers to content, not layout: these inputs contain line breaks and spaces that the
    // checked text does not have, and still count as unchanged.
    QVERIFY(!checked.changed);
    QCOMPARE(checked.text, compact(input));
    // For an unchanged document the short form gives back the input as it was, with its own
    // layout, while the checked text above is the compact form.
    QCOMPARE(sanitizeNativeConfig(input), input);
}

// Every client document the Xray model writes, each transport and security.
void tst_SanitizeNativeConfig::modelDocumentsKeptWhole_data()
{
    QTest::addColumn<QString>("transport");
    QTest::addColumn<QString>("security");

    // Three transports times three kinds of security give nine rows. addRow builds the row name
    // from both, and QTest turns the streamed C strings into the QString values that the columns
    // hold.
    for (const char *transport : { "raw", "xhttp", "mkcp" })
        for (const char *security : { "none", "tls", "reality" })
            QTest::addRow("%s %s", transport, security) << transport << security;
}

void tst_SanitizeNativeConfig::modelDocumentsKeptWhole()
{
    QFETCH(QString, transport);
    QFETCH(QString, security);

    // A key that the model starts to write must also become known to the check. Otherwise it would
    // be listed as dropped here, for the combinations in which the model writes it.
    XrayProtocolConfig xray;
    // A reference, so the settings below go into the record that writes the document. With a copy,
    // the record would keep its initial settings and all nine rows would test the same document.
    XrayServerConfig &settings = xray.serverConfig;
    settings.xrayTransport = transport;
    settings.xraySecurity = security;
    settings.xraySni = QStringLiteral("www.example.com");
    settings.xrayAlpn = QStringLiteral("h2,http/1.1");
    settings.xrayFlow = QStringLiteral("xtls-rprx-vision");
    settings.xhttp.xhttpMode = QStringLiteral("packet-up");
    settings.xhttp.xhttpHost = QStringLiteral("h.example");
    settings.xhttp.xhttpPath = QStringLiteral("/custom");
    settings.xhttp.xhttpSessionKey = QStringLiteral("sid");
    settings.xhttp.xhttpSeqKey = QStringLiteral("seq");
    settings.xhttp.xhttpUplinkDataKey = QStringLiteral("up");
    settings.xhttp.xhttpScMaxBufferedPosts = QStringLiteral("30");
    settings.xhttp.xmux.xmuxHKeepAlivePeriod = QStringLiteral("10");
    settings.applyDefaults(true);

    // These values are not stored in the settings; they are handed to the writer for one document.
    // The same set is used for all nine combinations.
    XrayClientOutboundInputs inputs;
    inputs.address = QStringLiteral("vpn.example.test");
    inputs.clientId = QStringLiteral("6f1c3a52-8d7e-4b1a-9c0d-2e5f7a9b1c3d");
    inputs.publicKey = QStringLiteral("pk");
    inputs.shortId = QStringLiteral("ab");
    inputs.pinnedPeerCertSha256 = QStringLiteral("c0ffee");
    const QString document = QString::fromUtf8(
            QJsonDocument(xray.toClientOutboundJson(inputs)).toJson(QJsonDocument::Compact));

    const NativeConfigCheck checked = checkNativeConfig(document);
    QVERIFY2(checked.ok(), qPrintable(checked.reason));
    QVERIFY2(checked.dropped.isEmpty(), qPrintable(checked.dropped.join(", ")));
    QVERIFY(!checked.changed);
    // No compact() is needed on the expected side, because the document was already written by Qt
    // in compact form. The checked text must equal it character for character.
    QCOMPARE(checked.text, document);
}

// Documents the engine could read differently from this check: refused whole.
void tst_SanitizeNativeConfig::refusals_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("reason");

    // A fragment of the reason, not the whole text: the test looks for it inside the message,
    // which may also say where the two names were found.
    const QString dup = QStringLiteral("one name to the engine");
    QTest::newRow("not JSON") << QString("not json {") << "not JSON";
    // Qt's parser does not accept comments, so the document counts as not being JSON at all, even
    // though the engine would read it.
    QTest::newRow("comments, which the engine skips")
            << QString(R"({"inbounds":[{"listen":"0.0.0.0","port":1}] /* x */})") << "not JSON";
    QTest::newRow("array at the top")
            << QString(R"([{"listen":"0.0.0.0"}])") << "not a JSON object";
    // Qt's object keeps one value per key, so a duplicate is gone once the document is parsed. It
    // has to be looked for in the text itself.
    QTest::newRow("log twice (the engine merges both)")
            << QString(R"({"log":{"access":"/tmp/a"},"log":{"loglevel":"debug"}})") << dup;
    QTest::newRow("inbounds twice (the parser keeps the last)")
            << QString(R"({"inbounds":[{"listen":"0.0.0.0"}],"inbounds":[]})") << dup;
    QTest::newRow("Inbounds and inbounds")
            << QString(R"({"inbounds":[],"Inbounds":[{"listen":"0.0.0.0","port":1}]})") << dup;
    QTest::newRow("escaped key and plain key")
            << QString(R"({"inbounds":[],"\u0049NBOUNDS":[]})") << dup;
    // The long s folds to a plain s, so both names mean security to the engine. Which of the two
    // values would count is open, so the document is refused and not repaired.
    QTest::newRow("long s, nested")
            << QString(u8R"({"outbounds":[{"streamSettings":{"security":"none","ſecurity":"tls"}}]})")
            << dup;
    QTest::newRow("long s escaped, nested")
            << QString(R"({"outbounds":[{"streamSettings":{"security":"none","\u017Fecurity":"tls"}}]})")
            << dup;
    QTest::newRow("Kelvin sign, nested")
            << QString(u8R"({"outbounds":[{"streamSettings":{"kcpSettings":{},"KcpSettings":{}}}]})")
            << dup;
    // This letter and the dotless one below are matched with a plain i as well. The pair sits
    // inside five levels of objects and arrays, so the search for duplicates must go all the way
    // down.
    QTest::newRow("dotted capital I, nested")
            << QString(u8R"({"outbounds":[{"settings":{"vnext":[{"users":[{"id":"a","İd":"b"}]}]}}]})")
            << dup;
    QTest::newRow("dotless small i, nested")
            << QString(u8R"({"outbounds":[{"settings":{"vnext":[{"users":[{"ıd":"a","ID":"b"}]}]}}]})")
            << dup;
    QTest::newRow("duplicate after a byte-order mark")
            << QChar(0xFEFF) + QString(R"({"log":{},"LOG":{}})") << dup;
    // The inner array has no place in a proper rule, yet the duplicate is still found. The search
    // covers the whole text and does not depend on the expected structure.
    QTest::newRow("duplicate deep in arrays of arrays")
            << QString(R"({"routing":{"rules":[[{"ip":["a"],"IP":["b"]}]]}})") << dup;
    // A direct outbound sent back into this machine: root's engine would
    // reach the user's loopback services for any account.
    const QString redirect =
            QStringLiteral(R"({"outbounds":[{"protocol":"vless"},{"protocol":"%1",)"
                           R"("settings":{"redirect":"%2"}}]})");
    // The freedom outbound is the second in the list, so the reason must name outbounds[1]. This
    // also shows that the position is reported correctly when an accepted outbound comes first.
    const QString toThisMachine = QStringLiteral("outbounds[1].settings.redirect leads to this");
    for (const auto &[protocol, target] :
         QList<std::pair<const char *, const char *>>{ { "freedom", "127.0.0.1:22" },
                                                       { "freedom", "127.8.9.10:80" },
                                                       { "freedom", "[::1]:57775" },
                                                       { "freedom", "[::ffff:127.0.0.1]:3" },
                                                       { "freedom", "0.0.0.0:5" },
                                                       { "freedom", "[::]:5" },
                                                       { "freedom", "127.0.0.1" } })
        QTest::newRow(qPrintable(QStringLiteral("redirect %1 to %2").arg(protocol, target)))
                << redirect.arg(protocol, target) << toThisMachine;
    // This machine by another of its addresses.
    for (const QHostAddress &own : QNetworkInterface::allAddresses()) {
        // Loopback is covered by the rows above. IPv6 is skipped because the target is built as
        // address, colon and port, which for IPv6 would need brackets.
        if (own.isLoopback() || own.protocol() != QAbstractSocket::IPv4Protocol)
            continue;
        // The address is taken from the machine that runs the test, so this row is missing where
        // there is no IPv4 address besides loopback.
        QTest::newRow("redirect to this machine's own address")
                << redirect.arg("freedom", own.toString() + ":22") << toThisMachine;
        // One address is enough, and a second one would add a row with the same name.
        break;
    }
    // The engine resolves a name by its own rules, the document's hosts
    // first: "UseIP" with "dns.hosts" mapping it to 127.0.0.1, or the
    // machine's own name. Only addresses are taken.
    const QString byName = QStringLiteral("outbounds[1].settings.redirect names a host");
    // Anything that is not a complete literal address counts as a name. "1.1.1" has three parts
    // instead of four, and the last target has a space in front; without that space the same
    // address and port are accepted in the table of kept documents.
    for (const QString &target :
         { QStringLiteral("localhost:8080"), QStringLiteral("api.LOCALHOST:1"),
           QStringLiteral("dns.example:53"), QHostInfo::localHostName() + QStringLiteral(":22"),
           QStringLiteral("1.1.1:53"), QStringLiteral(" 198.51.100.7:53") })
        QTest::newRow(qPrintable(QStringLiteral("redirect to the name %1").arg(target)))
                << redirect.arg("freedom", target) << byName;
    QTest::newRow("redirect to a name the document maps to loopback")
            << QStringLiteral(R"({"dns":{"hosts":{"intranet.example":"127.0.0.1"}},)"
                              R"("outbounds":[{"protocol":"vless"},{"protocol":"freedom",)"
                              R"("settings":{"domainStrategy":"UseIP",)"
                              R"("redirect":"intranet.example:22"}}]})")
            << byName;
    // Keys of a map are data and not member names, but they are compared in the same way, so two
    // host names that differ only in letter case are refused.
    QTest::newRow("duplicate map keys")
            << QString(R"({"dns":{"hosts":{"a.example":"192.0.2.1","A.example":"192.0.2.2"}}})")
            << dup;
}

void tst_SanitizeNativeConfig::refusals()
{
    QFETCH(QString, input);
    QFETCH(QString, reason);
    const NativeConfigCheck checked = checkNativeConfig(input);
    QVERIFY(!checked.ok());
    // The same error code is expected for every refusal; the reason text is what tells the cases
    // apart.
    QCOMPARE(checked.error, ErrorCode::ImportInvalidConfigError);
    QVERIFY(checked.text.isEmpty());
    // Looks for the row's fragment anywhere in the reason and prints the full reason when it is
    // not there.
    QVERIFY2(checked.reason.contains(reason), qPrintable(checked.reason));

    // Has to come before the call that logs. It also works as a check: Qt Test fails the row if no
    // warning with this beginning appears. The pattern leaves the rest open, since the reason
    // differs from row to row.
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression("^sanitizeNativeConfig: Xray configuration refused: "));
    // On refusal the short form returns an empty text, never a partly cleaned document, so a
    // caller must test for that before using the result.
    QVERIFY(sanitizeNativeConfig(input).isEmpty());
}

// The engine never gets the input text, even when nothing needed repair.
void tst_SanitizeNativeConfig::engineTextIsWrittenAnew()
{
    // The input has line breaks and spaces, and port stands before listen. Both differences must
    // be gone from the checked text, where the keys of each object are sorted.
    const QString input = QStringLiteral(R"({
  "inbounds": [ {"port": 10808, "listen": "127.0.0.1", "protocol": "socks"} ],
  "outbounds": [ {"protocol": "freedom"} ]
})");
    const NativeConfigCheck checked = checkNativeConfig(input);
    QVERIFY(checked.ok());
    QVERIFY(!checked.changed);
    // Written out by hand instead of through compact(), so that the exact form is fixed here
    // without relying on the same Qt writer for the expectation.
    QCOMPARE(checked.text,
             QString(R"({"inbounds":[{"listen":"127.0.0.1","port":10808,"protocol":"socks"}],)"
                     R"("outbounds":[{"protocol":"freedom"}]})"));
    QCOMPARE(sanitizeNativeConfig(input), input);
}

QTEST_GUILESS_MAIN(tst_SanitizeNativeConfig)
#include "tst_sanitizenativeconfig.moc"
