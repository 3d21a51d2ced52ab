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

#include <QJsonArray>
#include <QRegularExpression>
#include <QTest>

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
             QStringList{ "Skipping invalid ssd server: its port must lie between 1 and 65535" });

    exchangetest::Importer importer;
    const ImportController::ImportResult result =
            importer.controller().extractConfigFromData(link, QString());
    QCOMPARE(result.errorCode, ErrorCode::NoError);
    QVERIFY2(result.notice.contains("between 1 and 65535"), qPrintable(result.notice));
}

QTEST_GUILESS_MAIN(tst_LinkParameters)
#include "tst_linkparameters.moc"
