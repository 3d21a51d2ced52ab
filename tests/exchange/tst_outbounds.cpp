// The outbound entry and the protocol settings objects of share-link imports.
#include "exchange/outbounds.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

using namespace corvane::serialization;
using namespace corvane::serialization::outbounds;

namespace {

// Turns the expected text of a table row into an object. A typo ends the whole run through qFatal,
// with the text printed, because an empty object returned instead could match a builder that
// wrongly wrote nothing.
QJsonObject parse(const char *text)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text, &error);
    // Both checks are needed: `[1]` parses without error, yet object() on that document would
    // return an empty object.
    if (error.error != QJsonParseError::NoError || !document.isObject())
        qFatal("bad JSON in a test table: %s", text);
    return document.object();
}

// Compact text keeps JSON types apart (443 vs "443", {} vs missing).
QByteArray compact(const QJsonObject &object)
{
    // QJsonObject keeps its keys sorted, so the member order in the expected texts doesn't matter:
    // `{"port":1,"address":"a"}` and `{"address":"a","port":1}` give the same bytes. Array order
    // is kept and does count.
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

} // namespace

// Qt Test runs each private slot as a test and takes its rows from the slot of the same name
// ending in `_data`. A renamed test needs its `_data` slot renamed too.
class tst_Outbounds : public QObject
{
    Q_OBJECT

private slots:
    void builders_data();
    void builders();
    void outboundEntryWritesAllSixMembers_data();
    void outboundEntryWritesAllSixMembers();
};

void tst_Outbounds::builders_data()
{
    // Columns come before rows, and each row streams its values in column order and with exactly
    // these types. The builders already run here, while the table is filled; the test slot only
    // compares the results.
    QTest::addColumn<QJsonObject>("built");
    QTest::addColumn<QJsonObject>("expected");

    QTest::newRow("shadowsocks server")
            << GenerateShadowSocksServerOUT("h.example", 8388, "aes-256-gcm", "pw")
            << parse(R"({"address":"h.example","port":8388,"method":"aes-256-gcm","password":"pw"})");
    // The braces fill each entry by position as address, method, password, port, whereas the
    // single-server call above takes the port second. Swapping two of the strings would still
    // compile.
    QTest::newRow("shadowsocks list in order")
            << GenerateShadowSocksOUT({ { "a", "m1", "p1", 1 }, { "b", "m2", "p2", 2 } })
            << parse(R"({"servers":[{"address":"a","port":1,"method":"m1","password":"p1"},
                                    {"address":"b","port":2,"method":"m2","password":"p2"}]})");
    // An empty list must still write `servers` as an empty array, not leave the key out.
    QTest::newRow("shadowsocks empty list")
            << GenerateShadowSocksOUT({}) << parse(R"({"servers":[]})");
    QTest::newRow("trojan server") << GenerateTrojanServerOUT("t", 443, "secret")
                                   << parse(R"({"address":"t","port":443,"password":"secret"})");
    TrojanObject trojan;
    trojan.address = "t";
    trojan.port = 8443;
    trojan.password = "pw";
    // These three values must not reach the output; the expected entry holds address, port and
    // password alone.
    trojan.sni = "not.written";
    trojan.allowInsecureCertificate = true;
    trojan.tfo = true;
    // The second, untouched TrojanObject pins the defaults: empty texts and port 0, written out
    // rather than skipped.
    QTest::newRow("trojan list without name and flags")
            << GenerateTrojanOUT({ trojan, TrojanObject{} })
            << parse(R"({"servers":[{"address":"t","port":8443,"password":"pw"},
                                    {"address":"","port":0,"password":""}]})");
    QTest::newRow("trojan empty list") << GenerateTrojanOUT({}) << parse(R"({"servers":[]})");
    // With the flag false, the credentials passed in are dropped and no `users` key appears.
    QTest::newRow("http/socks without authentication")
            << GenerateHTTPSOCKSOut("p", 1080, false, "ignored", "ignored")
            << parse(R"({"servers":[{"address":"p","port":1080}]})");
    QTest::newRow("http/socks with authentication")
            << GenerateHTTPSOCKSOut("p", 1080, true, "u", "pw")
            << parse(R"({"servers":[{"address":"p","port":1080,"users":[{"user":"u","pass":"pw"}]}]})");
    // The flag alone decides whether `users` is written, not whether the texts are empty.
    QTest::newRow("http/socks with empty credentials still writes them")
            << GenerateHTTPSOCKSOut("p", 3128, true, "", "")
            << parse(R"({"servers":[{"address":"p","port":3128,"users":[{"user":"","pass":""}]}]})");
    QTest::newRow("freedom") << GenerateFreedomOUT("UseIP", "")
                             << parse(R"({"domainStrategy":"UseIP","redirect":""})");
    QTest::newRow("blackhole, no response")
            << GenerateBlackHoleOUT(false) << parse(R"({"response":{"type":"none"}})");
    QTest::newRow("blackhole, http response")
            << GenerateBlackHoleOUT(true) << parse(R"({"response":{"type":"http"}})");
}

void tst_Outbounds::builders()
{
    QFETCH(QJsonObject, built);
    QFETCH(QJsonObject, expected);
    QCOMPARE(compact(built), compact(expected));
}

void tst_Outbounds::outboundEntryWritesAllSixMembers_data()
{
    QTest::addColumn<QJsonObject>("built");
    QTest::addColumn<QJsonObject>("expected");

    // Empty arguments must still produce their keys, so `{}` and `""` are expected rather than
    // missing members.
    QTest::newRow("empty texts and objects")
            << GenerateOutboundEntry("", "", {}, {}, {}, "")
            << parse(R"({"tag":"","protocol":"","settings":{},"streamSettings":{},"mux":{},
                         "sendThrough":""})");
    TrojanObject trojanAt443;
    trojanAt443.port = 443;
    trojanAt443.address = "h";
    trojanAt443.password = "pw";
    QTest::newRow("as the link readers call it")
            << GenerateOutboundEntry("PROXY", "trojan", GenerateTrojanOUT({ trojanAt443 }), {}, {},
                                     "0.0.0.0")
            << parse(R"({"tag":"PROXY","protocol":"trojan",
                         "settings":{"servers":[{"address":"h","port":443,"password":"pw"}]},
                         "streamSettings":{},"mux":{},"sendThrough":"0.0.0.0"})");
    QTest::newRow("objects passed through whole")
            << GenerateOutboundEntry("T", "vmess", parse(R"({"vnext":[]})"),
                                     parse(R"({"network":"ws","wsSettings":{"path":"/p"}})"),
                                     parse(R"({"enabled":true})"), "")
            << parse(R"({"tag":"T","protocol":"vmess","settings":{"vnext":[]},
                         "streamSettings":{"network":"ws","wsSettings":{"path":"/p"}},
                         "mux":{"enabled":true},"sendThrough":""})");
}

void tst_Outbounds::outboundEntryWritesAllSixMembers()
{
    QFETCH(QJsonObject, built);
    QFETCH(QJsonObject, expected);
    // A failed QCOMPARE leaves the function, so a missing or extra top-level member is reported as
    // a count before the full texts are compared.
    QCOMPARE(built.size(), 6);
    QCOMPARE(compact(built), compact(expected));
}

QTEST_GUILESS_MAIN(tst_Outbounds)
#include "tst_outbounds.moc"
