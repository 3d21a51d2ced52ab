/*
 * Exercises the Xray client document in both directions: toClientOutboundJson() builds it from a
 * protocol config and a set of inputs, and fromClientNativeJson() recovers those inputs from it.
 * The building tests alter a default config, then compare parts of the document with literal JSON.
 * The reading tests cover round trips, refused documents and a chain of outbounds. The two
 * xrayOutbounds functions are also tested directly: one follows dialerProxy links to the entry
 * outbound, the other finds the vnext entry that goes with it.
 */
#include "configs/xrayoutbounds.h"
#include "configs/xrayprotocolconfig.h"

#include <QJsonDocument>
#include <QTest>

#include <functional>

using namespace corvane;

namespace {

using Edit = std::function<void(XrayServerConfig &)>;

// Parses expected or input JSON for the tests. A typing error in a literal ends the run through
// qFatal; otherwise it would turn into an empty object, and a refusal test could pass for the
// wrong reason.
QJsonObject object(const char *json)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError)
        qFatal("bad fixture: %s", qPrintable(error.errorString()));
    return doc.object();
}

// Missing members and an index out of range give empty values in Qt's JSON classes, so on a
// malformed document this returns an empty object and the comparison fails without a crash.
QJsonObject outbound(const QJsonObject &doc)
{
    return doc.value("outbounds").toArray().at(0).toObject();
}

// Follows the first outbound to its first vnext entry and that entry's first user. Further entries
// are not looked at, which is why documentShape() checks the array sizes separately.
QJsonObject userOf(const QJsonObject &doc)
{
    return outbound(doc)
            .value("settings")
            .toObject()
            .value("vnext")
            .toArray()
            .at(0)
            .toObject()
            .value("users")
            .toArray()
            .at(0)
            .toObject();
}

QJsonObject streamOf(const QJsonObject &doc)
{
    return outbound(doc).value("streamSettings").toObject();
}

// The values are assigned by position: address, clientId, publicKey, shortId,
// pinnedPeerCertSha256. Reordering the struct would silently swap them, as they are all strings.
const XrayClientOutboundInputs fullInputs{ "vpn.example.net",
                                           "11111111-2222-3333-4444-555555555555", "PUBKEY", "0a1b",
                                           "AB:CD" };

} // namespace

// Lets a function be stored in a test data column. The macro has to stand at global scope, and
// before the first use of Edit with addColumn or QFETCH.
Q_DECLARE_METATYPE(Edit)

class tst_XrayClientConfiguration : public QObject
{
    Q_OBJECT

private slots:
    void documentShape();
    void vnextPort_data();
    void vnextPort();
    void securityAdditions_data();
    void securityAdditions();
    void roundTrip_data();
    void roundTrip();
    void fromClientNativeJsonRefuses_data();
    void fromClientNativeJsonRefuses();
    void fromClientNativeJsonFollowsChain();
    void entryOutbound_data();
    void entryOutbound();
    void vnextEntryFor();
};

// Pins the parts of the document that don't depend on the row data of the other tests. Objects are
// compared whole, so an added member fails the test just as a missing one does.
void tst_XrayClientConfiguration::documentShape()
{
    XrayProtocolConfig p;
    p.serverConfig.xrayTransport = "raw";
    p.serverConfig.xraySecurity = "reality";
    p.serverConfig.xrayFlow = "xtls-rprx-vision";
    p.clientConfig = XrayClientConfig{ "", "1080", "x" }; // localPort never reaches the document
    const QJsonObject doc = p.toClientOutboundJson(fullInputs);

    // keys() returns sorted names, so this list is alphabetical and says nothing about the order
    // in which members were added.
    QCOMPARE(doc.keys(), QStringList({ "inbounds", "log", "outbounds" }));
    QCOMPARE(doc.value("log").toObject(), QJsonObject({ { "loglevel", "error" } }));
    const QJsonArray inbounds = doc.value("inbounds").toArray();
    QCOMPARE(inbounds.size(), 1);
    // The listening port is the constant 10808, although the client config above holds "1080".
    QCOMPARE(inbounds.at(0).toObject(),
             QJsonObject({ { "listen", "127.0.0.1" },
                           { "port", 10808 },
                           { "protocol", "socks" },
                           { "settings", QJsonObject{ { "udp", true } } } }));
    QCOMPARE(doc.value("outbounds").toArray().size(), 1);
    const QJsonObject out = outbound(doc);
    QCOMPARE(out.keys(), QStringList({ "protocol", "settings", "streamSettings" }));
    QCOMPARE(out.value("protocol"), QJsonValue("vless"));
    const QJsonArray vnext = out.value("settings").toObject().value("vnext").toArray();
    QCOMPARE(vnext.size(), 1);
    QCOMPARE(vnext.at(0).toObject().value("address"), QJsonValue("vpn.example.net"));
    QCOMPARE(vnext.at(0).toObject().value("users").toArray().size(), 1);
    QCOMPARE(userOf(doc),
             QJsonObject({ { "id", fullInputs.clientId },
                           { "encryption", "none" },
                           { "flow", "xtls-rprx-vision" } }));
}

// The server port is stored as text and becomes a number in the document. Empty text gives 443,
// while text that doesn't parse gives 0: "2147483648" is one past the largest 32-bit int and so
// counts as unparsable. A negative number passes through without a range check.
void tst_XrayClientConfiguration::vnextPort_data()
{
    QTest::addColumn<QString>("port");
    QTest::addColumn<int>("expected");
    QTest::newRow("empty") << "" << 443;
    QTest::newRow("8443") << "8443" << 8443;
    QTest::newRow("abc") << "abc" << 0;
    QTest::newRow("beyond 32 bits") << "2147483648" << 0;
    QTest::newRow("negative") << "-1" << -1;
}

void tst_XrayClientConfiguration::vnextPort()
{
    QFETCH(QString, port);
    QFETCH(int, expected);
    XrayProtocolConfig p;
    p.serverConfig.port = port;
    const QJsonValue value = outbound(p.toClientOutboundJson(fullInputs))
                                     .value("settings")
                                     .toObject()
                                     .value("vnext")
                                     .toArray()
                                     .at(0)
                                     .toObject()
                                     .value("port");
    // The type is checked first because toInt() returns 0 for a value that isn't a number. Without
    // this, the rows expecting 0 would pass even if the port were written as text.
    QVERIFY(value.isDouble());
    QCOMPARE(value.toInt(), expected);
}

// A row holds a function that edits a default server config, a choice between full and empty
// inputs, the complete streamSettings expected and whether the user gets a flow. Members that the
// edit doesn't set show their defaults, such as "tcp" as network and "firefox" as fingerprint.
void tst_XrayClientConfiguration::securityAdditions_data()
{
    QTest::addColumn<Edit>("edit");
    QTest::addColumn<bool>("emptyInputs");
    QTest::addColumn<QByteArray>("expectedStream"); // the whole "streamSettings"
    QTest::addColumn<bool>("hasFlow");

    QTest::newRow("reality") << Edit([](auto &c) {
        c.xraySecurity = "reality";
        c.xraySni = "sni.example";
        c.xrayFlow = "xtls-rprx-vision";
    }) << false << QByteArray(R"({"network":"tcp","security":"reality","realitySettings":
        {"fingerprint":"firefox","serverName":"sni.example","publicKey":"PUBKEY","shortId":"0a1b",
         "spiderX":""}})") << true;
    // Empty inputs don't remove the REALITY members: the publicKey and shortId keys stay, with
    // empty strings. An empty certificate pin is handled differently, as its key is left out.
    QTest::newRow("reality with empty inputs")
            << Edit([](auto &c) { c.xraySecurity = "reality"; }) << true
            << QByteArray(R"({"network":"tcp","security":"reality","realitySettings":
        {"fingerprint":"firefox","serverName":"","publicKey":"","shortId":"","spiderX":""}})")
            << false;
    // The edit sets a flow, but over xhttp it must not reach the user entry, even with REALITY on.
    // The first row, with the same security and flow over the default transport, keeps it.
    QTest::newRow("reality over xhttp has no flow") << Edit([](auto &c) {
        c.xraySecurity = "reality";
        c.xrayTransport = "xhttp";
        c.xrayFlow = "xtls-rprx-vision";
        c.xhttp.xPadding.xPaddingObfsMode = false;
    }) << false << QByteArray(R"({"network":"xhttp","security":"reality","realitySettings":
        {"fingerprint":"firefox","serverName":"","publicKey":"PUBKEY","shortId":"0a1b","spiderX":""},
        "xhttpSettings":{"host":"www.bing.com","path":"/","mode":"auto","uplinkHTTPMethod":"POST",
        "noGRPCHeader":true,"noSSEHeader":true,"uplinkDataPlacement":"body",
        "xPaddingObfsMode":false}})") << false;
    QTest::newRow("tls pinned") << Edit([](auto &c) {
        c.xraySecurity = "tls";
        c.xraySni = "sni.example";
    }) << false << QByteArray(R"({"network":"tcp","security":"tls","tlsSettings":
        {"serverName":"sni.example","alpn":["h2"],"fingerprint":"firefox",
         "pinnedPeerCertSha256":"AB:CD"}})")
                                << false;
    // The inputs carry the pin "AB:CD", yet a config marked as third-party must not write it.
    QTest::newRow("tls imported: no pin") << Edit([](auto &c) {
        c.xraySecurity = "tls";
        c.isThirdPartyConfig = true;
    }) << false << QByteArray(R"({"network":"tcp","security":"tls","tlsSettings":
        {"serverName":"","alpn":["h2"],"fingerprint":"firefox"}})")
                                          << false;
    // With no pin in the inputs the whole key is missing, so the expected object equals that of
    // the imported row though the cause differs.
    QTest::newRow("tls empty pin") << Edit([](auto &c) { c.xraySecurity = "tls"; }) << true
                                   << QByteArray(R"({"network":"tcp","security":"tls","tlsSettings":
        {"serverName":"","alpn":["h2"],"fingerprint":"firefox"}})")
                                   << false;
    // The transport called "mkcp" in the config is "kcp" in the document. REALITY is not applied
    // over it, so security falls back to "none" and there is no realitySettings object.
    QTest::newRow("reality over mkcp adds nothing") << Edit([](auto &c) {
        c.xraySecurity = "reality";
        c.xrayTransport = "mkcp";
    }) << false << QByteArray(R"({"network":"kcp","security":"none","kcpSettings":
        {"tti":50,"mtu":1350,"uplinkCapacity":5,"downlinkCapacity":20,"cwndMultiplier":1}})")
                                                    << false;
    // The flow is set in the config but needs more than that to be written: with security "none"
    // the user entry has no flow.
    QTest::newRow("none") << Edit([](auto &c) {
        c.xraySecurity = "none";
        c.xrayFlow = "xtls-rprx-vision";
    }) << false << QByteArray(R"({"network":"tcp","security":"none"})")
                          << false;
}

void tst_XrayClientConfiguration::securityAdditions()
{
    QFETCH(Edit, edit);
    QFETCH(bool, emptyInputs);
    QFETCH(QByteArray, expectedStream);
    QFETCH(bool, hasFlow);

    XrayProtocolConfig p;
    edit(p.serverConfig);
    const QJsonObject doc =
            p.toClientOutboundJson(emptyInputs ? XrayClientOutboundInputs{} : fullInputs);
    // QJsonObject comparison ignores the order of keys, so the row literals may list them in any
    // order, but one extra or missing member is a failure.
    QCOMPARE(streamOf(doc), object(expectedStream.constData()));
    QCOMPARE(userOf(doc).contains("flow"), hasFlow);
}

// Builds 12 rows, four security cases for each of three transports. The pin is expected back only
// for TLS on a config that isn't imported, and this includes mkcp, where TLS is kept although
// REALITY is not.
void tst_XrayClientConfiguration::roundTrip_data()
{
    QTest::addColumn<QString>("transport");
    QTest::addColumn<QString>("security");
    QTest::addColumn<bool>("thirdParty");
    QTest::addColumn<bool>("pinComesBack");
    for (const char *t : { "raw", "xhttp", "mkcp" }) {
        QTest::addRow("%s/reality", t) << t << "reality" << false << false;
        QTest::addRow("%s/tls", t) << t << "tls" << false << true;
        QTest::addRow("%s/tls imported", t) << t << "tls" << true << false;
        QTest::addRow("%s/none", t) << t << "none" << false << false;
    }
}

// Writes the document and reads the inputs back from it. Only what the document contains can
// return: the address and client id in every row, the REALITY keys and the pin only where the
// security settings wrote them, and empty strings otherwise.
void tst_XrayClientConfiguration::roundTrip()
{
    QFETCH(QString, transport);
    QFETCH(QString, security);
    QFETCH(bool, thirdParty);
    QFETCH(bool, pinComesBack);

    XrayProtocolConfig p;
    p.serverConfig.xrayTransport = transport;
    p.serverConfig.xraySecurity = security;
    p.serverConfig.isThirdPartyConfig = thirdParty;
    const auto back =
            XrayClientOutboundInputs::fromClientNativeJson(p.toClientOutboundJson(fullInputs));
    QVERIFY(back);
    QCOMPARE(back->address, fullInputs.address);
    QCOMPARE(back->clientId, fullInputs.clientId);
    // Mirrors the fallback seen in the mkcp row of securityAdditions_data(): without
    // realitySettings in the document, publicKey and shortId come back empty.
    const bool reality = security == "reality" && transport != "mkcp";
    QCOMPARE(back->publicKey, reality ? fullInputs.publicKey : QString());
    QCOMPARE(back->shortId, reality ? fullInputs.shortId : QString());
    QCOMPARE(back->pinnedPeerCertSha256,
             pinComesBack ? fullInputs.pinnedPeerCertSha256 : QString());
}

// Each row breaks one link on the way to the address and the user id, or makes one of the two
// unusable. Both must be non-empty, and an address of another JSON type is refused too. Missing
// keys or a missing pin are no reason to refuse, as the "none" rows of roundTrip() show.
void tst_XrayClientConfiguration::fromClientNativeJsonRefuses_data()
{
    QTest::addColumn<QByteArray>("doc");
    QTest::newRow("no outbounds") << QByteArray("{}");
    QTest::newRow("outbounds not array") << QByteArray(R"({"outbounds":{}})");
    QTest::newRow("empty outbounds") << QByteArray(R"({"outbounds":[]})");
    QTest::newRow("no vnext") << QByteArray(R"({"outbounds":[{"protocol":"freedom"}]})");
    QTest::newRow("empty users") << QByteArray(
            R"({"outbounds":[{"settings":{"vnext":[{"address":"a","users":[]}]}}]})");
    QTest::newRow("empty address") << QByteArray(
            R"({"outbounds":[{"settings":{"vnext":[{"address":"","users":[{"id":"u"}]}]}}]})");
    QTest::newRow("address not a string") << QByteArray(
            R"({"outbounds":[{"settings":{"vnext":[{"address":5,"users":[{"id":"u"}]}]}}]})");
    QTest::newRow("empty id") << QByteArray(
            R"({"outbounds":[{"settings":{"vnext":[{"address":"a","users":[{"id":""}]}]}}]})");
}

void tst_XrayClientConfiguration::fromClientNativeJsonRefuses()
{
    QFETCH(QByteArray, doc);
    QVERIFY(!XrayClientOutboundInputs::fromClientNativeJson(object(doc.constData())));
}

// The values are chosen so that each wrong source would show. "WRONG" and "x" would come from the
// first outbound instead of the entry, and "u2" from the second user.
void tst_XrayClientConfiguration::fromClientNativeJsonFollowsChain()
{
    // A fragmenting hop first; the VLESS outbound dials through it. Keys come
    // from the entry outbound, the address and id from the first vnext.
    const QJsonObject doc = object(R"({"outbounds":[
        {"tag":"proxy","protocol":"vless",
         "settings":{"vnext":[{"address":"srv","users":[{"id":"u1"},{"id":"u2"}]}]},
         "streamSettings":{"sockopt":{"dialerProxy":"frag"},
                           "realitySettings":{"publicKey":"WRONG","shortId":"x"}}},
        {"tag":"frag","protocol":"freedom",
         "streamSettings":{"realitySettings":{"publicKey":"PK","shortId":"s"},
                           "tlsSettings":{"pinnedPeerCertSha256":"PIN"}}}]})");
    // The first outbound names "frag" as its dialerProxy, so "frag" is the entry and supplies PK,
    // s and PIN. It has no vnext of its own, so the address and id come from the "proxy" outbound.
    const auto inputs = XrayClientOutboundInputs::fromClientNativeJson(doc);
    QVERIFY(inputs);
    QCOMPARE(inputs->address, QStringLiteral("srv"));
    QCOMPARE(inputs->clientId, QStringLiteral("u1"));
    QCOMPARE(inputs->publicKey, QStringLiteral("PK"));
    QCOMPARE(inputs->shortId, QStringLiteral("s"));
    QCOMPARE(inputs->pinnedPeerCertSha256, QStringLiteral("PIN"));
}

// The walk starts at the first outbound and moves to the one whose tag equals the current
// dialerProxy. It ends where there is no usable next hop, and the outbound reached by then is the
// result.
void tst_XrayClientConfiguration::entryOutbound_data()
{
    QTest::addColumn<QByteArray>("outbounds");
    QTest::addColumn<QString>("expectedName"); // the "name" of the result; empty: {}

    QTest::newRow("empty") << QByteArray("[]") << "";
    QTest::newRow("single") << QByteArray(R"([{"name":"A"}])") << "A";
    QTest::newRow("no tag no sockopt")
            << QByteArray(R"([{"name":"A"},{"name":"B","tag":"b"}])") << "A";
    // A names b, B names c and C names nothing, so the walk ends at C.
    QTest::newRow("chain") << QByteArray(R"([
        {"name":"A","tag":"a","streamSettings":{"sockopt":{"dialerProxy":"b"}}},
        {"name":"B","tag":"b","streamSettings":{"sockopt":{"dialerProxy":"c"}}},
        {"name":"C","tag":"c"}])")
                           << "C";
    // From A the walk reaches B, whose dialerProxy leads back to A. A was already visited, so the
    // walk stops and B is the result; without such a stop it would never end.
    QTest::newRow("loop") << QByteArray(R"([
        {"name":"A","tag":"a","streamSettings":{"sockopt":{"dialerProxy":"b"}}},
        {"name":"B","tag":"b","streamSettings":{"sockopt":{"dialerProxy":"a"}}}])")
                          << "B";
    QTest::newRow("self loop") << QByteArray(R"([
        {"name":"A","tag":"a","streamSettings":{"sockopt":{"dialerProxy":"a"}}}])")
                               << "A";
    // The loop doesn't include the start here: A leads to B, B to C, and C back to B. Comparing
    // with the first outbound alone would miss this, so the visited ones have to be remembered
    // along the way.
    QTest::newRow("loop untagged start") << QByteArray(R"([
        {"name":"A","streamSettings":{"sockopt":{"dialerProxy":"b"}}},
        {"name":"B","tag":"b","streamSettings":{"sockopt":{"dialerProxy":"c"}}},
        {"name":"C","tag":"c","streamSettings":{"sockopt":{"dialerProxy":"b"}}}])")
                                         << "C";
    // A tag that no outbound has ends the walk at the current outbound; the result isn't empty.
    QTest::newRow("missing target") << QByteArray(R"([
        {"name":"A","tag":"a","streamSettings":{"sockopt":{"dialerProxy":"missing"}}}])")
                                    << "A";
    QTest::newRow("duplicate tag keeps first") << QByteArray(R"([
        {"name":"A","streamSettings":{"sockopt":{"dialerProxy":"x"}}},
        {"name":"X1","tag":"x"},{"name":"X2","tag":"x"}])")
                                               << "X1";
    // The number 1 must not be converted to text, or it would match the tag "1" and give B.
    QTest::newRow("dialerProxy not a string") << QByteArray(R"([
        {"name":"A","streamSettings":{"sockopt":{"dialerProxy":1}}},{"name":"B","tag":"1"}])")
                                              << "A";
    QTest::newRow("sockopt not an object") << QByteArray(R"([
        {"name":"A","streamSettings":{"sockopt":"b"}},{"name":"B","tag":"b"}])")
                                           << "A";
    // When the first element isn't an object the result is empty; the search doesn't go on to the
    // next element, B.
    QTest::newRow("first not an object") << QByteArray(R"([3,{"name":"B","tag":"b"}])") << "";
}

void tst_XrayClientConfiguration::entryOutbound()
{
    QFETCH(QByteArray, outbounds);
    QFETCH(QString, expectedName);
    const QJsonObject entry =
            xrayOutbounds::entryOutbound(QJsonDocument::fromJson(outbounds).array());
    QCOMPARE(entry.value("name").toString(), expectedName);
    // An object without a name would also give an empty string above, so the rows that expect
    // nothing check the object itself.
    if (expectedName.isEmpty())
        QVERIFY(entry.isEmpty());
}

// Covers the choice between the entry outbound's own vnext and one found elsewhere in the array.
// Outbound "a" has two entries so that taking the wrong one would show.
void tst_XrayClientConfiguration::vnextEntryFor()
{
    const QJsonArray outbounds = QJsonDocument::fromJson(R"([
        {"tag":"a","settings":{"vnext":[{"address":"first"},{"address":"second"}]}},
        {"tag":"b","settings":{"vnext":[]}},
        {"tag":"c","settings":{"vnext":[{"address":"third"}]}}])")
                                         .array();
    using xrayOutbounds::vnextEntryFor;
    // The outbound's own vnext wins.
    QCOMPARE(vnextEntryFor(outbounds.at(2).toObject(), outbounds).value("address"),
             QJsonValue("third"));
    // Without one, the first outbound in the array that has one, even before the entry.
    QCOMPARE(vnextEntryFor(outbounds.at(1).toObject(), outbounds).value("address"),
             QJsonValue("first"));
    // An empty entry is accepted and falls back to the search, which finds "first". When no
    // outbound in the array has a vnext, as in the next check, the result is an empty object.
    QCOMPARE(vnextEntryFor(QJsonObject(), outbounds).value("address"), QJsonValue("first"));
    QCOMPARE(vnextEntryFor(QJsonObject(), QJsonArray{ QJsonObject{ { "protocol", "freedom" } } }),
             QJsonObject());
}

// Supplies a main() with a QCoreApplication, as the tests need no GUI. The .moc file has to be
// included after the class because Q_OBJECT is used in a source file and not in a header.
QTEST_GUILESS_MAIN(tst_XrayClientConfiguration)
#include "tst_xrayclientconfiguration.moc"
