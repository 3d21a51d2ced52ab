// What every share-link reader does with each parameter a link may name: it
// carries it into the stored configuration, refuses the link naming it, or
// leaves a hint out with a notice line. One row per parameter and kind, and
// the refusal reasons, which never quote the link or a secret of it.
#include "exchange/ss.h"
#include "exchange/trojan.h"
#include "exchange/vless.h"
#include "exchange/vmess.h"
#include "linktestsupport.h"
#include "tests/exchange/exchangetestsupport.h"

#include <QHash>
#include <QJsonArray>

#include <QRegularExpression>
#include <QTest>
#include <functional>

using namespace corvane::serialization;
using corvane::ErrorCode;

namespace {

const QString kId = QStringLiteral("9f1c2a5e-1b3d-4c6e-8f70-a1b2c3d4e5f6");
const QString kPassword = QStringLiteral("s3cret-pass");
const QString kPbk = QStringLiteral("Z84J2IelR9ch3k8VtlVhhs5ycBUlXA7wHBWcBrjqnAw");

// Every leaf of a JSON value under its path ("a.b[0].c").
void flatten(const QJsonValue &value, const QString &path, QMap<QString, QJsonValue> &out)
{
    if (value.isObject()) {
        const QJsonObject object = value.toObject();
        for (auto it = object.begin(); it != object.end(); ++it)
            flatten(it.value(), path.isEmpty() ? it.key() : path + '.' + it.key(), out);
    } else if (value.isArray()) {
        const QJsonArray array = value.toArray();
        for (qsizetype i = 0; i < array.size(); ++i)
            flatten(array.at(i), path + '[' + QString::number(i) + ']', out);
    } else {
        out.insert(path, value);
    }
}

QJsonValue leafAt(const QJsonObject &outbound, const QString &path)
{
    QMap<QString, QJsonValue> leaves;
    flatten(outbound, QString(), leaves);
    return leaves.value(path, QJsonValue(QJsonValue::Undefined));
}

struct Reading
{
    QJsonObject outbound;
    QString error;
    LinkReport report;
};

Reading readLink(const QString &link)
{
    Reading r;
    QString alias;
    QJsonObject config;
    if (link.startsWith("vless://"))
        config = vless::Deserialize(link, alias, r.error, &r.report);
    else if (link.startsWith("trojan://"))
        config = trojan::Deserialize(link, alias, r.error, &r.report);
    else if (link.startsWith("ss://"))
        config = ss::Deserialize(link, alias, r.error, &r.report);
    else if (link.startsWith("vmess://") && link.contains('@'))
        config = vmess_new::Deserialize(link, alias, r.error, &r.report);
    else
        config = vmess::Deserialize(link, alias, r.error, &r.report);
    r.outbound = config.value("outbounds").toArray().first().toObject();
    return r;
}

QString vlessLink(const QString &query)
{
    return "vless://" + kId + "@h.example:443?" + query + "#n";
}

QString trojanLink(const QString &query)
{
    return "trojan://" + kPassword + "@h.example:443?" + query + "#n";
}

QString ssLink(const QString &query, const QString &method = "aes-256-gcm")
{
    const QByteArray user =
            (method + ':' + kPassword)
                    .toUtf8()
                    .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
    return "ss://" + QString::fromLatin1(user) + "@h.example:8388" +
            (query.isEmpty() ? QString() : "/?" + query) + "#n";
}

QString vmessLink(const char *json)
{
    return "vmess://" + linktest::base64Of(json);
}

} // namespace

class tst_LinkParameters : public QObject
{
    Q_OBJECT

private slots:
    void carried_data();
    void carried();
    void refused_data();
    void refused();
    void leftOutWithANotice_data();
    void leftOutWithANotice();
    void reasonsNameTheCause_data();
    void reasonsNameTheCause();
    void xhttpExtraChecked_data();
    void xhttpExtraChecked();
    void importCodesAndNotice_data();
    void importCodesAndNotice();
    void ssdServerPortOutOfRange();
    void ssdServersOwnSettings();
    void everyRowOfEveryTable_data();
    void everyRowOfEveryTable();
    void everyVmessJsonKey_data();
    void everyVmessJsonKey();
    void everySsdKey_data();
    void everySsdKey();
};

void tst_LinkParameters::carried_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QJsonValue>("value");

    QTest::newRow("vless pcs") << vlessLink("security=tls&sni=h.example&pcs=AB%3ACD")
                               << "streamSettings.tlsSettings.pinnedPeerCertSha256"
                               << QJsonValue("AB:CD");
    QTest::newRow("vless pqv") << vlessLink("security=reality&pbk=" + kPbk + "&pqv=cHE")
                               << "streamSettings.realitySettings.mldsa65Verify"
                               << QJsonValue("cHE");
    QTest::newRow("vless spx") << vlessLink("security=reality&pbk=" + kPbk + "&spx=%2Fsp")
                               << "streamSettings.realitySettings.spiderX" << QJsonValue("/sp");
    QTest::newRow("vless grpc authority")
            << vlessLink("type=grpc&serviceName=s&authority=front.example")
            << "streamSettings.grpcSettings.authority" << QJsonValue("front.example");
    QTest::newRow("vless xhttp extra")
            << vlessLink("type=xhttp&extra=%7B%22noSSEHeader%22%3Atrue%7D")
            << "streamSettings.xhttpSettings.noSSEHeader" << QJsonValue(true);
    QTest::newRow("vless kcp headerType")
            << vlessLink("type=kcp&headerType=wechat-video")
            << "streamSettings.kcpSettings.header.type" << QJsonValue("wechat-video");
    QTest::newRow("trojan pcs") << trojanLink("security=tls&pcs=AB%3ACD")
                                << "streamSettings.tlsSettings.pinnedPeerCertSha256"
                                << QJsonValue("AB:CD");
    QTest::newRow("trojan grpc authority")
            << trojanLink("type=grpc&serviceName=s&authority=front.example")
            << "streamSettings.grpcSettings.authority" << QJsonValue("front.example");
    QTest::newRow("trojan reality pqv")
            << trojanLink("security=reality&pbk=" + kPbk + "&pqv=cHE")
            << "streamSettings.realitySettings.mldsa65Verify" << QJsonValue("cHE");
    QTest::newRow("vmess fp")
            << vmessLink(
                       R"({"v":"2","add":"h.example","port":"443","id":"9f1c2a5e-1b3d-4c6e-8f70-a1b2c3d4e5f6","net":"ws","tls":"tls","fp":"chrome"})")
            << "streamSettings.tlsSettings.fingerprint" << QJsonValue("chrome");
    QTest::newRow("vmess alpn")
            << vmessLink(
                       R"({"v":"2","add":"h.example","port":"443","id":"9f1c2a5e-1b3d-4c6e-8f70-a1b2c3d4e5f6","net":"ws","tls":"tls","alpn":"h2,http/1.1"})")
            << "streamSettings.tlsSettings.alpn[0]" << QJsonValue("http/1.1");
    QTest::newRow("ss without query")
            << ssLink(QString()) << "settings.servers[0].method" << QJsonValue("aes-256-gcm");
    QTest::newRow("ss 2022 cipher")
            << ssLink(QString(), "2022-blake3-aes-128-gcm") << "settings.servers[0].method"
            << QJsonValue("2022-blake3-aes-128-gcm");
}

void tst_LinkParameters::carried()
{
    QFETCH(QString, link);
    QFETCH(QString, path);
    QFETCH(QJsonValue, value);
    const Reading r = readLink(link);
    QVERIFY2(!r.outbound.isEmpty(), qPrintable(r.error));
    QCOMPARE(leafAt(r.outbound, path), value);
    QVERIFY2(r.report.notice.isEmpty(), qPrintable(r.report.notice.join('\n')));
}

void tst_LinkParameters::refused_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("reason"); // a pattern

    QTest::newRow("vless ech") << vlessLink("security=tls&ech=AEX%2B") << "Encrypted Client Hello";
    QTest::newRow("vless raw http header")
            << vlessLink("type=tcp&headerType=http&host=a.example&path=%2F")
            << "camouflage header on raw TCP \\(headerType=http\\)";
    QTest::newRow("vless raw http header, no type")
            << vlessLink("headerType=http") << "headerType=http";
    QTest::newRow("vless xhttp extra downloadSettings")
            << vlessLink("type=xhttp&extra=%7B%22downloadSettings%22%3A%7B%7D%7D")
            << "XHTTP setting \"downloadSettings\"";
    QTest::newRow("trojan tls2") << trojanLink("security=tls2") << "security tls2";
    QTest::newRow("trojan raw http header")
            << trojanLink("type=tcp&headerType=http") << "headerType=http";
    QTest::newRow("trojan ech") << trojanLink("ech=AEX") << "Encrypted Client Hello";
    QTest::newRow("ss tls, as panels write it")
            << ssLink("security=tls&sni=h.example&fp=chrome") << "TLS over Shadowsocks";
    QTest::newRow("ss ws transport")
            << ssLink("type=ws&path=%2Fws&host=h.example") << "transport ws over Shadowsocks";
    QTest::newRow("ss unknown cipher") << ssLink(QString(), "rabbit-256") << "cipher rabbit-256";
    QTest::newRow("ss raw http header")
            << ssLink("type=tcp&headerType=http&host=a.example") << "headerType=http";
}

void tst_LinkParameters::refused()
{
    QFETCH(QString, link);
    QFETCH(QString, reason);
    const Reading r = readLink(link);
    QVERIFY(r.outbound.isEmpty());
    QVERIFY2(QRegularExpression(reason).match(r.error).hasMatch(), qPrintable(r.error));
    QVERIFY(r.report.settingNotCarried);
    QVERIFY(!r.error.contains(kId));
    QVERIFY(!r.error.contains(kPassword));
}

void tst_LinkParameters::leftOutWithANotice_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("named");

    QTest::newRow("vless unknown parameter") << vlessLink("security=none&zzz=1") << "zzz";
    QTest::newRow("vless pcs without TLS") << vlessLink("pcs=AB") << "pcs";
    QTest::newRow("vless extra without XHTTP") << vlessLink("type=ws&extra=%7B%7D") << "extra";
    QTest::newRow("vless seed without kcp") << vlessLink("type=ws&seed=x") << "seed";
    QTest::newRow("trojan allowInsecure") << trojanLink("allowInsecure=1") << "allowInsecure";
    QTest::newRow("trojan fast open") << trojanLink("tfo=1") << "tfo";
    // REALITY takes no ALPN list; the connection would drop it.
    QTest::newRow("vless alpn under REALITY")
            << vlessLink("security=reality&pbk=" + kPbk + "&alpn=h3") << "alpn";
    QTest::newRow("trojan alpn under REALITY")
            << trojanLink("security=reality&pbk=" + kPbk + "&alpn=h3") << "alpn";
    QTest::newRow("ss sni without TLS") << ssLink("sni=h.example") << "sni";
    QTest::newRow("ss unknown parameter") << ssLink("zzz=1") << "zzz";
    QTest::newRow("vmess unknown key")
            << vmessLink(
                       R"({"v":"2","add":"h.example","port":"443","id":"9f1c2a5e-1b3d-4c6e-8f70-a1b2c3d4e5f6","skip-cert-verify":true})")
            << "skip-cert-verify";
    QTest::newRow("vmess fp without TLS")
            << vmessLink(
                       R"({"v":"2","add":"h.example","port":"443","id":"9f1c2a5e-1b3d-4c6e-8f70-a1b2c3d4e5f6","fp":"chrome"})")
            << "fp";
    QTest::newRow("vmess URL form unknown parameter")
            << "vmess://ws+tls:" + kId + "-0@h.example:443?path=%2F&zzz=1#n"
            << "zzz";
    QTest::newRow("vmess URL form seed without kcp")
            << "vmess://ws:" + kId + "-0@h.example:443?seed=x#n"
            << "seed";
    QTest::newRow("vmess URL form server name without TLS")
            << "vmess://ws:" + kId + "-0@h.example:443?tlsServerName=front.example#n"
            << "tlsServerName";
}

void tst_LinkParameters::leftOutWithANotice()
{
    QFETCH(QString, link);
    QFETCH(QString, named);
    const Reading r = readLink(link);
    QVERIFY2(!r.outbound.isEmpty(), qPrintable(r.error));
    QCOMPARE(r.report.notice.size(), 1);
    QVERIFY2(r.report.notice.first().contains('"' + named + '"'),
             qPrintable(r.report.notice.first()));
}

void tst_LinkParameters::reasonsNameTheCause_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("reason");

    const QString port = "The port must lie between 1 and 65535";
    QTest::newRow("vless port 70000")
            << "vless://" + kId + "@h.example:70000?security=none#n" << port;
    QTest::newRow("vless port with letters") << "vless://" + kId + "@h.example:44x#n"
                                             << "The link's port is not a number.";
    QTest::newRow("vless IPv6 without its bracket")
            << "vless://" + kId + "@[2001:db8::1:443#n"
            << "The link's IPv6 address has no closing bracket.";
    QTest::newRow("vless port 0") << "vless://" + kId + "@h.example:0#n" << port;
    QTest::newRow("trojan port 99999") << "trojan://" + kPassword + "@h.example:99999#n" << port;
    QTest::newRow("ss port 70000") << "ss://" +
                    QString::fromLatin1(("aes-256-gcm:" + kPassword)
                                                .toUtf8()
                                                .toBase64(QByteArray::Base64UrlEncoding)) +
                    "@h.example:70000#n"
                                   << port;
    QTest::newRow("vmess URL form port 70000")
            << "vmess://ws:" + kId + "-0@h.example:70000#n" << port;
    QTest::newRow("vless xhttp setting of its own, wrong kind")
            << vlessLink("type=xhttp&noSSEHeader=maybe")
            << "The link's XHTTP setting \"noSSEHeader\" has a value of the wrong kind.";
    QTest::newRow("ss older form with a plugin")
            << "ss://" +
                    QString::fromLatin1(
                            ("aes-256-gcm:" + kPassword + "@h.example:8388").toUtf8().toBase64()) +
                    "?plugin=obfs-local%3Bobfs%3Dhttp#n"
            << "The ss plugin obfs-local is not supported";
}

void tst_LinkParameters::reasonsNameTheCause()
{
    QFETCH(QString, link);
    QFETCH(QString, reason);
    const Reading r = readLink(link);
    QVERIFY(r.outbound.isEmpty());
    QCOMPARE(r.error, reason);
}

void tst_LinkParameters::xhttpExtraChecked_data()
{
    QTest::addColumn<QString>("extra");
    QTest::addColumn<QString>("reason"); // empty: accepted

    QTest::newRow("every kind")
            << R"({"xPaddingBytes":"100-1000","noGRPCHeader":true,)"
               R"("scMaxEachPostBytes":1000000,"scMaxBufferedPosts":30,)"
               R"("scMinPostsIntervalMs":{"from":10,"to":50},)"
               R"("headers":{"X-A":"b&c=d#e%f+g h"},"sessionIDPlacement":"header",)"
               R"("xmux":{"maxConcurrency":"16-32","hKeepAlivePeriod":30}})"
            << "";
    QTest::newRow("not an object") << "[1]"
                                   << "not a JSON object";
    QTest::newRow("not JSON") << "{nope"
                              << "not a JSON object";
    QTest::newRow("unknown setting") << R"({"dialerProxy":"x"})"
                                     << "\"dialerProxy\"";
    QTest::newRow("flag as text") << R"({"noSSEHeader":"yes"})"
                                  << "\"noSSEHeader\" has a value of the wrong kind";
    QTest::newRow("range with a sign") << R"({"xPaddingBytes":"-5"})"
                                       << "\"xPaddingBytes\" has a value";
    QTest::newRow("negative count") << R"({"scMaxBufferedPosts":-1})"
                                    << "\"scMaxBufferedPosts\" has a value";
    QTest::newRow("header that is no text") << R"({"headers":{"A":1}})"
                                            << "\"headers\" has";
    QTest::newRow("unknown xmux member") << R"({"xmux":{"zz":1}})"
                                         << "\"xmux.zz\" has";
}

void tst_LinkParameters::xhttpExtraChecked()
{
    QFETCH(QString, extra);
    QFETCH(QString, reason);
    const Reading r = readLink(vlessLink("type=xhttp&path=%2Fp&extra=" +
                                         QString::fromLatin1(QUrl::toPercentEncoding(extra))));
    if (reason.isEmpty()) {
        QVERIFY2(!r.outbound.isEmpty(), qPrintable(r.error));
        const QJsonObject xhttp =
                r.outbound.value("streamSettings").toObject().value("xhttpSettings").toObject();
        QJsonObject expected = linktest::json(qPrintable(extra));
        expected.insert("path", "/p");
        QCOMPARE(xhttp, expected);
    } else {
        QVERIFY(r.outbound.isEmpty());
        QVERIFY2(r.error.contains(reason), qPrintable(r.error));
    }
}

void tst_LinkParameters::importCodesAndNotice_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<ErrorCode>("code");
    QTest::addColumn<QString>("detail"); // a pattern, of the error or of the notice

    const QString link = vlessLink("security=none");
    QTest::newRow("capital scheme") << "VLESS" + link.mid(5) << ErrorCode::ImportLinkSchemeFormError
                                    << "must be written vless://";
    QTest::newRow("blank before the scheme")
            << "  " + link << ErrorCode::ImportLinkSchemeFormError << "blanks before";
    QTest::newRow("capital ss scheme")
            << "SS" + ssLink(QString()).mid(2) << ErrorCode::ImportLinkSchemeFormError << "ss://";
    QTest::newRow("setting not carried")
            << ssLink("security=tls") << ErrorCode::ImportSettingNotCarriedError
            << "TLS over Shadowsocks";
    QTest::newRow("link that cannot be read")
            << "vless://" + kId + "@h.example:70000#n" << ErrorCode::ImportInvalidConfigError
            << "between 1 and 65535";
    // The URL form's own reason, not the JSON form's.
    QTest::newRow("vmess URL form refused")
            << "vmess://kcp+tls:" + kId + "-0@h.example:70000#n"
            << ErrorCode::ImportInvalidConfigError << "^The port must lie between 1 and 65535$";
    QTest::newRow("vmess URL form, transport not known")
            << "vmess://hysteria:" + kId + "-0@h.example:443#n"
            << ErrorCode::ImportInvalidConfigError << "hysteria";
    QTest::newRow("accepted, with a notice")
            << vlessLink("security=none&zzz=1") << ErrorCode::NoError << "\"zzz\" was left out";
}

void tst_LinkParameters::importCodesAndNotice()
{
    QFETCH(QString, text);
    QFETCH(ErrorCode, code);
    QFETCH(QString, detail);
    exchangetest::Importer importer;
    const ImportController::ImportResult result =
            importer.controller().extractConfigFromData(text, QString());
    QCOMPARE(result.errorCode, code);
    const QString said = code == ErrorCode::NoError ? result.notice : result.errorDetail;
    QVERIFY2(QRegularExpression(detail).match(said).hasMatch(), qPrintable(said));
    QVERIFY(!said.contains(kId));
    QVERIFY(!said.contains(kPassword));
}

void tst_LinkParameters::ssdServerPortOutOfRange()
{
    // The first server's own port is no port: it is skipped and named, not
    // sent to the subscription's port.
    const QString link = "ssd://" +
            linktest::base64Of(R"({"airport":"P","port":8388,"encryption":"aes-256-gcm",)"
                               R"("password":"pw","servers":[{"server":"a.example","port":70000},)"
                               R"({"server":"b.example"}]})");
    QString group;
    QStringList logs;
    const auto servers = ssd::Deserialize(link, group, logs);
    QCOMPARE(servers.size(), 1);
    QCOMPARE(leafAt(servers.first().second.value("outbounds").toArray().first().toObject(),
                    "settings.servers[0].address"),
             QJsonValue("b.example"));
    QCOMPARE(logs,
             QStringList{ "The subscription's server a.example was skipped: The port "
                          "must lie between 1 and 65535" });

    exchangetest::Importer importer;
    const ImportController::ImportResult result =
            importer.controller().extractConfigFromData(link, QString());
    QCOMPARE(result.errorCode, ErrorCode::NoError);
    QVERIFY2(result.notice.contains("between 1 and 65535"), qPrintable(result.notice));
}

// A server's own cipher, password and port (a number or numeric text) are
// its own; a server with a plugin is skipped by name; the servers after the
// first are named in the import's notice.
void tst_LinkParameters::ssdServersOwnSettings()
{
    const QString link = "ssd://" +
            linktest::base64Of(R"({"airport":"P","port":8388,"encryption":"aes-256-gcm",)"
                               R"("password":"pw","servers":[)"
                               R"({"server":"a.example","port":"8443","password":"own",)"
                               R"("encryption":"chacha20-ietf-poly1305"},)"
                               R"({"server":"b.example","plugin":"obfs-local"},)"
                               R"({"server":"c.example","remarks":"third"}]})");
    QString group;
    QStringList logs;
    const auto servers = ssd::Deserialize(link, group, logs);
    QCOMPARE(servers.size(), 2);
    const QJsonObject first =
            servers.first().second.value("outbounds").toArray().first().toObject();
    QCOMPARE(leafAt(first, "settings.servers[0].port"), QJsonValue(8443));
    QCOMPARE(leafAt(first, "settings.servers[0].password"), QJsonValue("own"));
    QCOMPARE(leafAt(first, "settings.servers[0].method"), QJsonValue("chacha20-ietf-poly1305"));
    QCOMPARE(logs,
             QStringList{ "The subscription's server b.example was skipped: The ss plugin "
                          "obfs-local is not supported" });

    exchangetest::Importer importer;
    const ImportController::ImportResult result =
            importer.controller().extractConfigFromData(link, QString());
    QCOMPARE(result.errorCode, ErrorCode::NoError);
    QVERIFY2(result.notice.contains("b.example"), qPrintable(result.notice));
    QVERIFY2(result.notice.contains("third"), qPrintable(result.notice));
    QVERIFY(!result.notice.contains("own"));
}

namespace {

// How one parameter of a reader's table is tried: the parameters that make
// it mean something, its value as a link writes it, and where the stored
// outbound holds it (empty: the test only sees it read, not noticed).
struct RowCase
{
    QString context;
    QString value;
    QString path;
    QJsonValue expected;
};

const QString kRealityBase = "security=reality&pbk=" + kPbk;

const QHash<QString, RowCase> &vlessCases()
{
    static const QHash<QString, RowCase> cases{
        { "type", { "", "ws", "streamSettings.network", "ws" } },
        { "encryption", { "", "none", "settings.vnext[0].users[0].encryption", "none" } },
        { "security", { "", "tls", "streamSettings.security", "tls" } },
        { "flow",
          { "security=tls", "xtls-rprx-vision", "settings.vnext[0].users[0].flow",
            "xtls-rprx-vision" } },
        { "sni",
          { "security=tls", "front.example", "streamSettings.tlsSettings.serverName",
            "front.example" } },
        { "alpn",
          { "security=tls", "http%2F1.1", "streamSettings.tlsSettings.alpn[0]", "http/1.1" } },
        { "fp", { "security=tls", "chrome", "streamSettings.tlsSettings.fingerprint", "chrome" } },
        { "pbk", { "security=reality", kPbk, "streamSettings.realitySettings.publicKey", kPbk } },
        { "sid", { kRealityBase, "ab12", "streamSettings.realitySettings.shortId", "ab12" } },
        { "spx", { kRealityBase, "%2Fsp", "streamSettings.realitySettings.spiderX", "/sp" } },
        { "spiderX", { kRealityBase, "%2Fsp", "streamSettings.realitySettings.spiderX", "/sp" } },
        { "pqv", { kRealityBase, "cHE", "streamSettings.realitySettings.mldsa65Verify", "cHE" } },
        { "pcs",
          { "security=tls", "AB%3ACD", "streamSettings.tlsSettings.pinnedPeerCertSha256",
            "AB:CD" } },
        { "path", { "type=ws", "%2Fp", "streamSettings.wsSettings.path", "/p" } },
        // A list decoded once: the engine gets two hosts.
        { "host",
          { "type=http", "a.example%2Cb.example", "streamSettings.httpSettings.host[1]",
            "b.example" } },
        { "mode", { "type=xhttp", "packet-up", "streamSettings.xhttpSettings.mode", "packet-up" } },
        { "extra",
          { "type=xhttp", "%7B%22noSSEHeader%22%3Atrue%7D",
            "streamSettings.xhttpSettings.noSSEHeader", true } },
        { "serviceName", { "type=grpc", "svc", "streamSettings.grpcSettings.serviceName", "svc" } },
        { "authority",
          { "type=grpc", "front.example", "streamSettings.grpcSettings.authority",
            "front.example" } },
        { "seed", { "type=kcp", "a%2Bb", "streamSettings.kcpSettings.seed", "a+b" } },
        { "headerType",
          { "type=kcp", "wireguard", "streamSettings.kcpSettings.header.type", "wireguard" } },
        { "quicSecurity",
          { "type=quic", "aes-128-gcm", "streamSettings.quicSettings.security", "aes-128-gcm" } },
        { "key",
          { "type=quic&quicSecurity=aes-128-gcm", "k%2B1", "streamSettings.quicSettings.key",
            "k+1" } },
        { "ech", { "security=tls", "AEX", "", QJsonValue() } },
        // XHTTP settings as parameters of their own.
        { "headers",
          { "type=xhttp", "%7B%22X-A%22%3A%22b%22%7D", "streamSettings.xhttpSettings.headers.X-A",
            "b" } },
        { "noGRPCHeader",
          { "type=xhttp", "true", "streamSettings.xhttpSettings.noGRPCHeader", true } },
        { "noSSEHeader", { "type=xhttp", "1", "streamSettings.xhttpSettings.noSSEHeader", true } },
        { "xPaddingObfsMode",
          { "type=xhttp", "false", "streamSettings.xhttpSettings.xPaddingObfsMode", false } },
        { "xPaddingBytes",
          { "type=xhttp", "100-1000", "streamSettings.xhttpSettings.xPaddingBytes", "100-1000" } },
        { "xPaddingKey", { "type=xhttp", "k", "streamSettings.xhttpSettings.xPaddingKey", "k" } },
        { "xPaddingHeader",
          { "type=xhttp", "X-P", "streamSettings.xhttpSettings.xPaddingHeader", "X-P" } },
        { "xPaddingPlacement",
          { "type=xhttp", "header", "streamSettings.xhttpSettings.xPaddingPlacement", "header" } },
        { "xPaddingMethod",
          { "type=xhttp", "m", "streamSettings.xhttpSettings.xPaddingMethod", "m" } },
        { "uplinkHTTPMethod",
          { "type=xhttp", "PUT", "streamSettings.xhttpSettings.uplinkHTTPMethod", "PUT" } },
        { "sessionIDPlacement",
          { "type=xhttp", "header", "streamSettings.xhttpSettings.sessionIDPlacement", "header" } },
        { "sessionIDKey", { "type=xhttp", "k", "streamSettings.xhttpSettings.sessionIDKey", "k" } },
        { "seqPlacement",
          { "type=xhttp", "header", "streamSettings.xhttpSettings.seqPlacement", "header" } },
        { "seqKey", { "type=xhttp", "k", "streamSettings.xhttpSettings.seqKey", "k" } },
        { "uplinkDataPlacement",
          { "type=xhttp", "body", "streamSettings.xhttpSettings.uplinkDataPlacement", "body" } },
        { "uplinkDataKey",
          { "type=xhttp", "k", "streamSettings.xhttpSettings.uplinkDataKey", "k" } },
        { "uplinkChunkSize",
          { "type=xhttp", "1000", "streamSettings.xhttpSettings.uplinkChunkSize", 1000 } },
        { "scMaxEachPostBytes",
          { "type=xhttp", "1000000", "streamSettings.xhttpSettings.scMaxEachPostBytes", 1000000 } },
        { "scMinPostsIntervalMs",
          { "type=xhttp", "10-50", "streamSettings.xhttpSettings.scMinPostsIntervalMs", "10-50" } },
        { "scStreamUpServerSecs",
          { "type=xhttp", "20-80", "streamSettings.xhttpSettings.scStreamUpServerSecs", "20-80" } },
        { "scMaxBufferedPosts",
          { "type=xhttp", "30", "streamSettings.xhttpSettings.scMaxBufferedPosts", 30 } },
        { "xmux",
          { "type=xhttp", "%7B%22maxConcurrency%22%3A%2216-32%22%7D",
            "streamSettings.xhttpSettings.xmux.maxConcurrency", "16-32" } },
    };
    return cases;
}

const QHash<QString, RowCase> &trojanCases()
{
    static const QHash<QString, RowCase> cases{
        { "type", { "", "ws", "streamSettings.network", "ws" } },
        { "security", { "", "tls", "streamSettings.security", "tls" } },
        { "sni",
          { "", "front.example", "streamSettings.tlsSettings.serverName", "front.example" } },
        // The older name of the server name.
        { "peer",
          { "", "front.example", "streamSettings.tlsSettings.serverName", "front.example" } },
        { "alpn", { "", "http%2F1.1", "streamSettings.tlsSettings.alpn[0]", "http/1.1" } },
        { "fp", { "", "chrome", "streamSettings.tlsSettings.fingerprint", "chrome" } },
        { "pbk", { "security=reality", kPbk, "streamSettings.realitySettings.publicKey", kPbk } },
        { "sid", { kRealityBase, "ab12", "streamSettings.realitySettings.shortId", "ab12" } },
        { "spx", { kRealityBase, "%2Fsp", "streamSettings.realitySettings.spiderX", "/sp" } },
        { "spiderX", { kRealityBase, "%2Fsp", "streamSettings.realitySettings.spiderX", "/sp" } },
        { "pqv", { kRealityBase, "cHE", "streamSettings.realitySettings.mldsa65Verify", "cHE" } },
        { "pcs", { "", "AB%3ACD", "streamSettings.tlsSettings.pinnedPeerCertSha256", "AB:CD" } },
        { "path", { "type=ws", "%2Fp", "streamSettings.wsSettings.path", "/p" } },
        { "host",
          { "type=http", "a.example%2Cb.example", "streamSettings.httpSettings.host[1]",
            "b.example" } },
        { "seed", { "type=kcp", "a%2Bb", "streamSettings.kcpSettings.seed", "a+b" } },
        { "headerType", { "type=kcp", "dtls", "streamSettings.kcpSettings.header.type", "dtls" } },
        { "quicSecurity",
          { "type=quic", "aes-128-gcm", "streamSettings.quicSettings.security", "aes-128-gcm" } },
        { "key",
          { "type=quic&quicSecurity=aes-128-gcm", "k%2B1", "streamSettings.quicSettings.key",
            "k+1" } },
        { "serviceName", { "type=grpc", "svc", "streamSettings.grpcSettings.serviceName", "svc" } },
        { "mode", { "type=grpc", "multi", "streamSettings.grpcSettings.multiMode", true } },
        { "authority",
          { "type=grpc", "front.example", "streamSettings.grpcSettings.authority",
            "front.example" } },
        { "allowInsecure", { "", "1", "", QJsonValue() } },
        { "allowInsecureHostname", { "", "1", "", QJsonValue() } },
        { "allowInsecureCertificate", { "", "1", "", QJsonValue() } },
        { "tfo", { "", "1", "", QJsonValue() } },
        { "sessionTicket", { "", "1", "", QJsonValue() } },
        { "ech", { "", "AEX", "", QJsonValue() } },
    };
    return cases;
}

const QHash<QString, RowCase> &ssCases()
{
    static const QHash<QString, RowCase> cases{
        { "security", { "", "none", "", QJsonValue() } },
        { "type", { "", "tcp", "", QJsonValue() } },
        { "sni", { "", "front.example", "", QJsonValue() } },
        { "fp", { "", "chrome", "", QJsonValue() } },
        { "alpn", { "", "h3", "", QJsonValue() } },
        { "path", { "", "%2Fp", "", QJsonValue() } },
        { "host", { "", "a.example", "", QJsonValue() } },
        { "headerType", { "", "none", "", QJsonValue() } },
    };
    return cases;
}

// The URL form names its transport (and TLS) before the user id; a row's
// context is that name, then what else of the query it needs after "&".
const QHash<QString, RowCase> &vmessUrlCases()
{
    static const QHash<QString, RowCase> cases{
        { "type",
          { "kcp", "wechat-video", "streamSettings.kcpSettings.header.type", "wechat-video" } },
        { "host", { "ws", "a.example", "streamSettings.wsSettings.headers.Host", "a.example" } },
        { "path", { "http", "%2Fp", "streamSettings.httpSettings.path", "/p" } },
        { "seed", { "kcp", "a%2Bb", "streamSettings.kcpSettings.seed", "a+b" } },
        { "security",
          { "quic", "aes-128-gcm", "streamSettings.quicSettings.security", "aes-128-gcm" } },
        { "key",
          { "quic&security=aes-128-gcm", "k%2B1", "streamSettings.quicSettings.key", "k+1" } },
        { "serviceName", { "grpc", "svc", "streamSettings.grpcSettings.serviceName", "svc" } },
        { "mode", { "xhttp", "packet-up", "streamSettings.xhttpSettings.mode", "packet-up" } },
        { "allowInsecure", { "tcp+tls", "1", "streamSettings.tlsSettings.allowInsecure", true } },
        { "tlsServerName",
          { "ws+tls", "front.example", "streamSettings.tlsSettings.serverName", "front.example" } },
    };
    return cases;
}

QString vmessUrlLink(const QString &context, const QString &parameter)
{
    const qsizetype amp = context.indexOf('&');
    const QString transport = context.isEmpty() ? QStringLiteral("ws") : context.left(amp);
    const QString rest = amp < 0 ? QString() : context.mid(amp + 1) + '&';
    return "vmess://" + transport + ':' + kId + "-0@h.example:443?" + rest + parameter + "#n";
}

} // namespace

// Each row of each reader's table, tried on a link made for it: a carried
// parameter arrives in the stored outbound and is not named in the notice, a
// refused one refuses the link naming what it is, a hint is named in the
// notice. A row the test has no case for fails, so the table and the test
// cannot drift apart; a name no table knows is named in the notice.
void tst_LinkParameters::everyRowOfEveryTable_data()
{
    using linkParameters::Use;
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("use");
    QTest::addColumn<QString>("what");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QJsonValue>("expected");

    // `make` builds the link from a row's context and its "name=value".
    using Make = std::function<QString(const QString &, const QString &)>;
    const auto add = [](const char *reader, std::span<const linkParameters::Parameter> table,
                        const QHash<QString, RowCase> &cases, const Make &make) {
        for (const linkParameters::Parameter &row : table) {
            const QString name = QLatin1String(row.name);
            const QString tag = QStringLiteral("%1 %2").arg(QLatin1String(reader), name);
            if (!cases.contains(name))
                QFAIL(qPrintable(tag + " has no case in this test"));
            const RowCase c = cases.value(name);
            QTest::newRow(qPrintable(tag))
                    << make(c.context, name + '=' + c.value) << name << int(row.use)
                    << (row.what ? QString::fromUtf8(row.what) : QString()) << c.path << c.expected;
        }
        QTest::newRow(qPrintable(QStringLiteral("%1 unknown").arg(QLatin1String(reader))))
                << make(QString(), "zzz=1") << "zzz" << int(Use::Hint) << QString() << QString()
                << QJsonValue();
    };
    const auto inQuery = [](const std::function<QString(const QString &)> &link) -> Make {
        return [link](const QString &context, const QString &parameter) {
            return link((context.isEmpty() ? QString() : context + '&') + parameter);
        };
    };
    add("vless", vless::Parameters(), vlessCases(), inQuery(vlessLink));
    add("trojan", trojan::Parameters(), trojanCases(), inQuery(trojanLink));
    add("ss", ss::Parameters(), ssCases(), inQuery([](const QString &q) { return ssLink(q); }));
    add("vmess URL form", vmess_new::Parameters(), vmessUrlCases(), vmessUrlLink);
}

void tst_LinkParameters::everyRowOfEveryTable()
{
    using linkParameters::Use;
    QFETCH(QString, link);
    QFETCH(QString, name);
    QFETCH(int, use);
    QFETCH(QString, what);
    QFETCH(QString, path);
    QFETCH(QJsonValue, expected);
    const Reading r = readLink(link);
    const bool named = r.report.notice.join('\n').contains('"' + name + '"');
    switch (Use(use)) {
    case Use::Refused:
        QVERIFY(r.outbound.isEmpty());
        QVERIFY(r.report.settingNotCarried);
        QVERIFY2(r.error.contains(what), qPrintable(r.error));
        break;
    case Use::Hint:
        QVERIFY2(!r.outbound.isEmpty(), qPrintable(r.error));
        QVERIFY2(named, qPrintable(r.report.notice.join('\n')));
        break;
    case Use::Carried:
    case Use::Conditional:
        QVERIFY2(!r.outbound.isEmpty(), qPrintable(r.error));
        QVERIFY2(!named, qPrintable(r.report.notice.join('\n')));
        if (!path.isEmpty())
            QCOMPARE(leafAt(r.outbound, path), expected);
        break;
    }
}

// Each key the vmess JSON reader reads, tried the same way: it arrives in
// the outbound and is not named in the notice.
void tst_LinkParameters::everyVmessJsonKey_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QJsonValue>("expected");

    struct JsonCase
    {
        const char *context; // JSON members, without braces
        QJsonValue value;
        const char *path;
        QJsonValue expected;
    };
    const QHash<QString, JsonCase> cases{
        { "v", { "", "2", "", QJsonValue() } },
        { "ps", { "", "name", "", QJsonValue() } },
        { "add", { "", "other.example", "settings.vnext[0].address", "other.example" } },
        { "port", { "", "8443", "settings.vnext[0].port", 8443 } },
        { "id", { "", kId, "settings.vnext[0].users[0].id", kId } },
        { "aid", { "", "4", "settings.vnext[0].users[0].alterId", 4 } },
        { "alterId", { "", "4", "settings.vnext[0].users[0].alterId", 4 } },
        { "scy",
          { "", "chacha20-poly1305", "settings.vnext[0].users[0].security", "chacha20-poly1305" } },
        { "net", { "", "ws", "streamSettings.network", "ws" } },
        { "type", { R"("net":"kcp",)", "dtls", "streamSettings.kcpSettings.header.type", "dtls" } },
        { "host",
          { R"("net":"tcp","type":"http",)", "a.example",
            "streamSettings.tcpSettings.header.request.headers.Host[0]", "a.example" } },
        { "path",
          { R"("net":"tcp","type":"http","host":"a.example",)", "/p",
            "streamSettings.tcpSettings.header.request.path[0]", "/p" } },
        { "tls", { "", "tls", "streamSettings.security", "tls" } },
        { "sni",
          { R"("tls":"tls",)", "front.example", "streamSettings.tlsSettings.serverName",
            "front.example" } },
        { "alpn",
          { R"("tls":"tls",)", "http/1.1", "streamSettings.tlsSettings.alpn[0]", "http/1.1" } },
        { "fp",
          { R"("tls":"tls",)", "chrome", "streamSettings.tlsSettings.fingerprint", "chrome" } },
        { "mode",
          { R"("net":"grpc","path":"svc",)", "multi", "streamSettings.grpcSettings.multiMode",
            true } },
        { "seed", { R"("net":"kcp",)", "a+b", "streamSettings.kcpSettings.seed", "a+b" } },
        { "authority",
          { R"("net":"grpc","path":"svc",)", "front.example",
            "streamSettings.grpcSettings.authority", "front.example" } },
    };
    for (const QString &key : vmess::vmessJsonKeys()) {
        if (!cases.contains(key))
            QFAIL(qPrintable("vmess key " + key + " has no case in this test"));
        const JsonCase c = cases.value(key);
        QJsonObject object =
                QJsonDocument::fromJson(QByteArray("{") + c.context +
                                        R"("v":"2","add":"h.example","port":"443","id":")" +
                                        kId.toLatin1() + "\"}")
                        .object();
        object.insert(key, c.value);
        QTest::newRow(qPrintable("vmess " + key))
                << "vmess://" + linktest::base64Of(QJsonDocument(object).toJson()) << key
                << QString::fromLatin1(c.path) << c.expected;
    }
    const auto unknown = [](const char *member) {
        return "vmess://" +
                linktest::base64Of(QByteArray(R"({"v":"2","add":"h.example","port":"443","id":")") +
                                   kId.toLatin1() + "\"," + member + "}");
    };
    QTest::newRow("vmess unknown object") << unknown(R"("zzz":{"a":1})") << "zzz"
                                          << "!" << QJsonValue();
    QTest::newRow("vmess unknown array") << unknown(R"("zzz":[1])") << "zzz"
                                         << "!" << QJsonValue();
}

void tst_LinkParameters::everyVmessJsonKey()
{
    QFETCH(QString, link);
    QFETCH(QString, name);
    QFETCH(QString, path);
    QFETCH(QJsonValue, expected);
    const Reading r = readLink(link);
    QVERIFY2(!r.outbound.isEmpty(), qPrintable(r.error));
    const bool named = r.report.notice.join('\n').contains('"' + name + '"');
    // "!" marks a key that must be named.
    QCOMPARE(named, path == "!");
    if (!path.isEmpty() && path != "!")
        QCOMPARE(leafAt(r.outbound, path), expected);
}

// Each key of the ssd reader's table, set on the subscription or on its one
// server: a carried key arrives in the server's outbound or its name, a
// refused one skips the server naming it, a hint and a key no row lists are
// named in the notice.
void tst_LinkParameters::everySsdKey_data()
{
    using linkParameters::Use;
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("use");
    // A leaf of the outbound, or "name" for the server's name.
    QTest::addColumn<QString>("path");
    QTest::addColumn<QJsonValue>("expected");

    struct KeyCase
    {
        bool onServer;
        QJsonValue value;
        const char *path;
        QJsonValue expected;
    };
    const QHash<QString, KeyCase> cases{
        { "airport", { false, "Q", "name", "Q" } },
        { "port", { true, "8443", "settings.servers[0].port", 8443 } },
        { "encryption",
          { true, "chacha20-ietf-poly1305", "settings.servers[0].method",
            "chacha20-ietf-poly1305" } },
        { "password", { true, "own", "settings.servers[0].password", "own" } },
        { "servers",
          { false, QJsonArray{ QJsonObject{ { "server", "c.example" } } },
            "settings.servers[0].address", "c.example" } },
        { "server", { true, "b.example", "settings.servers[0].address", "b.example" } },
        { "remarks", { true, "third", "name", "third" } },
        { "ratio", { true, 2.5, "name", "rate 2.5" } },
        { "plugin", { true, "obfs-local", "", "obfs-local" } },
        { "plugin_options", { true, "obfs=http", "", QJsonValue() } },
        { "id", { true, 7, "", QJsonValue() } },
        { "traffic_used", { false, 1.5, "", QJsonValue() } },
        { "traffic_total", { false, 100, "", QJsonValue() } },
        { "expiry", { false, "2030-01-01 00:00:00", "", QJsonValue() } },
        { "url", { false, "https://p.example/sub", "", QJsonValue() } },
    };
    const auto subscription = [](const QString &key, const KeyCase &c) {
        QJsonObject server{ { "server", "a.example" } };
        QJsonObject document{ { "airport", "P" },
                              { "port", 8388 },
                              { "encryption", "aes-256-gcm" },
                              { "password", "pw" } };
        (c.onServer ? server : document).insert(key, c.value);
        if (!document.contains("servers"))
            document.insert("servers", QJsonArray{ server });
        return "ssd://" + linktest::base64Of(QJsonDocument(document).toJson());
    };
    for (const linkParameters::Parameter &row : ssd::Keys()) {
        const QString name = QLatin1String(row.name);
        if (!cases.contains(name))
            QFAIL(qPrintable("ssd " + name + " has no case in this test"));
        const KeyCase c = cases.value(name);
        QTest::newRow(qPrintable("ssd " + name)) << subscription(name, c) << name << int(row.use)
                                                 << QString::fromLatin1(c.path) << c.expected;
    }
    QTest::newRow("ssd unknown on the server")
            << subscription("zzz", { true, 1, "", QJsonValue() }) << "zzz" << int(Use::Hint)
            << QString() << QJsonValue();
    QTest::newRow("ssd unknown on the subscription")
            << subscription("zzz", { false, 1, "", QJsonValue() }) << "zzz" << int(Use::Hint)
            << QString() << QJsonValue();
}

void tst_LinkParameters::everySsdKey()
{
    using linkParameters::Use;
    QFETCH(QString, link);
    QFETCH(QString, name);
    QFETCH(int, use);
    QFETCH(QString, path);
    QFETCH(QJsonValue, expected);
    QString group;
    QStringList logs;
    const auto servers = ssd::Deserialize(link, group, logs);
    const QString said = logs.join('\n');
    const bool named = said.contains('"' + name + '"');
    switch (Use(use)) {
    case Use::Refused:
        QVERIFY(servers.isEmpty());
        QVERIFY2(said.contains(expected.toString()), qPrintable(said));
        break;
    case Use::Hint:
        QCOMPARE(servers.size(), 1);
        QVERIFY2(named, qPrintable(said));
        break;
    case Use::Carried:
    case Use::Conditional:
        QCOMPARE(servers.size(), 1);
        QVERIFY2(logs.isEmpty(), qPrintable(said));
        if (path == "name")
            QVERIFY2(servers.first().first.contains(expected.toString()),
                     qPrintable(servers.first().first));
        else if (!path.isEmpty())
            QCOMPARE(leafAt(servers.first().second.value("outbounds").toArray().first().toObject(),
                            path),
                     expected);
        break;
    }
}

QTEST_GUILESS_MAIN(tst_LinkParameters)
#include "tst_linkparameters.moc"
