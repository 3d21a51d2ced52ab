/*
 * Checks that Xray settings records survive being stored as JSON and read back, including entries
 * left by earlier storage versions. Each test builds or loads a record, runs it through toJson and
 * fromJson, flattens the server settings to name-to-text maps with xraySettingsFields and the
 * client part to a list of strings, and compares those with hand-written expectations. Expected
 * values are spelled out rather than computed with the code under test, so a mistake there cannot
 * cancel itself out. The stored-generation cases also need fixture files, found through the
 * CORVANE_TEST_SOURCE_DIR environment variable.
 */
#include "configs/xrayprotocolconfig.h"
#include "xraysettingsfields.h"

#include <QFile>
#include <QJsonDocument>
#include <QTest>

#include <functional>

using namespace corvane;

namespace {

using Check = std::function<void(const XrayProtocolConfig &)>;

// Parses a fixture or an expectation. Malformed JSON stops the whole run through qFatal, because a
// typo in a test's own data would otherwise become an empty object and look like a reading result.
QJsonObject object(const QByteArray &json)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError)
        qFatal("bad fixture: %s", qPrintable(error.errorString()));
    return doc.object();
}

// QJsonObject keeps its keys sorted, so objects with equal content give equal text whatever order
// they were written in, and a failed comparison prints both sides in full.
QString compact(const QJsonObject &o)
{
    return QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Compact));
}

QStringList clientFields(const XrayProtocolConfig &p)
{
    if (!p.clientConfig)
        return { "<none>" };
    return { p.clientConfig->config, p.clientConfig->localPort, p.clientConfig->clientId };
}

// A full client document whose inbound port (10808), server port (443) and user id (doc-id) can be
// told apart from values set on a record. It is compact and its keys are already in sorted order,
// so parsing and writing it again would give the same text.
const QString rawDocument = QStringLiteral(
        R"({"inbounds":[{"listen":"127.0.0.1","port":10808,"protocol":"socks"}],)"
        R"("outbounds":[{"protocol":"vless","settings":{"vnext":[{"address":"a.example","port":443,)"
        R"("users":[{"id":"doc-id"}]}]},"streamSettings":{"network":"xhttp","security":"none"}}]})");

// Thirty records that differ in every member somewhere: texts set or empty,
// booleans both ways, ranges odd, and every kind of client part.
XrayProtocolConfig variedRecord(int i)
{
    // Chooses by (i * 7 + salt) % size. Seven shares no factor with the list sizes used here (2 to
    // 5), so consecutive records step through a whole list, while a different salt for each member
    // gives each its own starting point. A new list of seven entries would yield the same value
    // for every record.
    auto pick = [i](std::initializer_list<const char *> values, int salt) {
        const auto *begin = values.begin();
        return QString::fromUtf8(begin[(i * 7 + salt) % int(values.size())]);
    };
    XrayProtocolConfig p;
    XrayServerConfig &s = p.serverConfig;
    // Ports are free text, so "abc" and "0443" must come back exactly as set. With salt 1, record
    // 0 takes index 1, "443", and record 1 takes index 8 % 5 = 3, "abc".
    s.port = pick({ "", "443", "8443", "abc", "0443" }, 1);
    s.transportProto = pick({ "", "tcp", "udp" }, 2);
    s.subnetAddress = pick({ "", "10.8.0.0", "fd00::" }, 3);
    s.site = pick({ "", "www.site.example", "ünïcode.example" }, 4);
    // Every fifth record is imported. Against the six client kinds chosen by i % 6 below, 30
    // records meet each pairing exactly once.
    s.isThirdPartyConfig = i % 5 == 0;
    s.xraySettingsVersion = i % 3;
    s.xraySecurity = pick({ "", "reality", "tls", "none", "REALITY" }, 5);
    s.xrayFlow = pick({ "", "xtls-rprx-vision", "xtls-rprx-vision-udp443" }, 6);
    s.xraySni = pick({ "", "sni.example" }, 7);
    s.xrayAlpn = pick({ "", "h2", "h2,http/1.1" }, 8);
    s.xrayFingerprint = pick({ "", "firefox", "chrome", "Mozilla/5.0" }, 9);
    s.xrayTransport = pick({ "", "raw", "xhttp", "mkcp" }, 10);
    XrayXhttpConfig &h = s.xhttp;
    h.xhttpMode = pick({ "", "Stream-one", "packet-up" }, 11);
    h.xhttpHost = pick({ "", "h.example" }, 12);
    h.xhttpPath = pick({ "", "/p", " q " }, 13);
    // Over four successive records the two switches take all four combinations. False has to be
    // tested as well as true, since some switches read as true when their key is absent and a
    // dropped false would then flip.
    h.xhttpDisableGrpc = i % 2 == 0;
    h.xhttpDisableSse = i % 4 < 2;
    h.xhttpSessionPlacement = pick({ "", "Path", "None" }, 14);
    h.xhttpSessionKey = pick({ "", "sid" }, 15);
    h.xhttpSeqPlacement = pick({ "", "Header" }, 16);
    h.xhttpSeqKey = pick({ "", "seq" }, 17);
    h.xhttpUplinkDataPlacement = pick({ "", "Body", "Cookie" }, 18);
    h.xhttpUplinkDataKey = pick({ "", "d" }, 19);
    h.xhttpUplinkMethod = pick({ "", "POST", "get" }, 20);
    h.xhttpUplinkChunkSize = pick({ "", "0", "512" }, 21);
    h.xhttpScMinPostsIntervalMsMin = pick({ "", "10" }, 22);
    h.xhttpScMinPostsIntervalMsMax = pick({ "", "20" }, 23);
    h.xhttpScMaxBufferedPosts = pick({ "", "30" }, 24);
    h.xhttpScMaxEachPostBytesMin = pick({ "", "1", "1000000" }, 25);
    h.xhttpScMaxEachPostBytesMax = pick({ "", "100", "2000000" }, 26);
    h.xhttpScStreamUpServerSecsMin = pick({ "", "1" }, 27);
    h.xhttpScStreamUpServerSecsMax = pick({ "", "100" }, 28);
    XrayXmuxConfig &m = h.xmux;
    m.xmuxEnabled = i % 3 != 1;
    // The range lists mix "0" and the empty string on purpose: both must come back as "0".
    m.xmuxMaxConcurrencyMin = pick({ "0", "", "16" }, 29);
    m.xmuxMaxConcurrencyMax = pick({ "0", "32" }, 30);
    m.xmuxMaxConnectionsMin = pick({ "0", "", "4" }, 31);
    m.xmuxMaxConnectionsMax = pick({ "", "8" }, 32);
    m.xmuxCMaxReuseTimesMin = pick({ "0", "x" }, 33);
    m.xmuxCMaxReuseTimesMax = pick({ "0", "", "9" }, 34);
    m.xmuxHMaxRequestTimesMin = pick({ "0", "600" }, 35);
    m.xmuxHMaxRequestTimesMax = pick({ "", "900" }, 36);
    m.xmuxHMaxReusableSecsMin = pick({ "0", "1800" }, 37);
    m.xmuxHMaxReusableSecsMax = pick({ "0", "", "3000" }, 38);
    // Unlike the ranges above, this period has no "0" default, so an empty value must stay empty.
    m.xmuxHKeepAlivePeriod = pick({ "", "30" }, 39);
    XrayXPaddingConfig &x = h.xPadding;
    x.xPaddingBytesMin = pick({ "", "100" }, 40);
    x.xPaddingBytesMax = pick({ "", "1000", "50" }, 41);
    x.xPaddingObfsMode = i % 4 != 3;
    x.xPaddingKey = pick({ "", "k" }, 42);
    x.xPaddingHeader = pick({ "", "X-P" }, 43);
    x.xPaddingPlacement = pick({ "", "Cookie", "Query in header" }, 44);
    x.xPaddingMethod = pick({ "", "Tokenish" }, 45);
    XrayMkcpConfig &k = s.mkcp;
    // Repeating the empty string weights the choice: two records in three leave this member unset,
    // which exercises partly filled groups.
    k.mkcpTti = pick({ "", "", "20" }, 46);
    k.mkcpMtu = pick({ "", "1350" }, 47);
    k.mkcpUplinkCapacity = pick({ "", "", "5" }, 48);
    k.mkcpDownlinkCapacity = pick({ "", "20" }, 49);
    k.mkcpCwndMultiplier = pick({ "", "", "", "2" }, 50);
    k.mkcpMaxSendingWindow = pick({ "", "", "4000" }, 51);

    switch (i % 6) {
    case 0:
        break; // no client part
    case 1:
        // Present but entirely empty. It must be read back as a client part, not as a missing one.
        p.clientConfig = XrayClientConfig{};
        break;
    case 2:
        // With no document text, the port and id have no other source and must be stored beside
        // it.
        p.clientConfig = XrayClientConfig{ "", "10808", "only-id" };
        break;
    case 3:
        // The port and id deliberately disagree with the document, to show which side wins after
        // reading.
        p.clientConfig = XrayClientConfig{ rawDocument, "1234", "other-id" };
        break;
    case 4:
        // Text that does not parse must still be kept, along with the id given next to it.
        p.clientConfig = XrayClientConfig{ "not json at all", "", "x-id" };
        break;
    case 5:
        // This document has a "config" key of its own, the same key the stored wrapper uses, and
        // its empty outbounds offer nothing to derive settings from.
        p.clientConfig = XrayClientConfig{ R"({"config":"nested","outbounds":[]})", "1", "" };
        break;
    }
    // Set on odd records so that the round trip shows the flag is worked out on reading and not
    // carried over from the record that was written.
    p.needsHydration = i % 2 == 1;
    return p;
}

} // namespace

Q_DECLARE_METATYPE(Check)

class tst_XrayStoredForm : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs slots by name: a slot ending in _data fills a table, and the slot without that
    // suffix then runs once for each row. Rename both together. writtenForm has no table and runs
    // once.
    void roundTrip_data();
    void roundTrip();
    void writtenForm();
    void readingRules_data();
    void readingRules();
    void lastConfigForms_data();
    void lastConfigForms();
    void storedGenerations_data();
    void storedGenerations();
};

void tst_XrayStoredForm::roundTrip_data()
{
    QTest::addColumn<int>("seed");
    // Thirty is the least common multiple of 5 and 6, the periods of the imported flag and the
    // client kind. A smaller count would lose some pairings, such as record 15, the sole imported
    // one that carries rawDocument.
    for (int i = 0; i < 30; ++i)
        QTest::addRow("record %d", i) << i;
}

// Writes a varied record, reads it back and compares it with a copy of the original adjusted by
// the storage rules. The adjustments run from general to specific: the imported case at the end
// overrides some values set earlier, such as the fingerprint.
void tst_XrayStoredForm::roundTrip()
{
    QFETCH(int, seed);
    const XrayProtocolConfig original = variedRecord(seed);
    const XrayProtocolConfig back = XrayProtocolConfig::fromJson(original.toJson());

    // What storing does not keep, or keeps in another form.
    XrayProtocolConfig expected = original;
    XrayServerConfig &s = expected.serverConfig;
    // The records carry versions 0, 1 and 2, but what is written is version 2 each time.
    s.xraySettingsVersion = 2;
    // The default replaces an empty fingerprint on writing, not on reading: a stored empty string
    // is read back as empty, as the reading rules below show.
    if (s.xrayFingerprint.isEmpty())
        s.xrayFingerprint = "firefox";
    XrayXmuxConfig &m = s.xhttp.xmux;
    for (QString *range :
         { &m.xmuxMaxConcurrencyMin, &m.xmuxMaxConcurrencyMax, &m.xmuxMaxConnectionsMin,
           &m.xmuxMaxConnectionsMax, &m.xmuxCMaxReuseTimesMin, &m.xmuxCMaxReuseTimesMax,
           &m.xmuxHMaxRequestTimesMin, &m.xmuxHMaxRequestTimesMax, &m.xmuxHMaxReusableSecsMin,
           &m.xmuxHMaxReusableSecsMax }) {
        // For example, record 2 picks index (14 + 29) % 3 = 1 for the lower concurrency bound, an
        // empty string, and must get "0" back. The keep-alive period is left out of this list
        // because it stays empty.
        if (range->isEmpty())
            *range = "0";
    }
    expected.needsHydration = false;
    // A stored raw document leaves no room for a separate port or id, so both are taken from its
    // inbound and its first user: "1234" and "other-id" become "10808" and "doc-id".
    if (expected.clientConfig && expected.clientConfig->config == rawDocument) {
        expected.clientConfig->localPort = "10808";
        expected.clientConfig->clientId = "doc-id";
    }
    // An imported record takes its server settings from its client document
    // on every read. Written out here, not made by the code under test.
    if (expected.clientConfig && s.isThirdPartyConfig) {
        // Of the imported records, number 15 takes this branch; 5, 10, 20 and 25 have a client
        // part without a usable outbound and take the other one. Record 0 is imported too but has
        // no client part, so it stays out of both and is not marked for hydration.
        if (expected.clientConfig->config == rawDocument) {
            // What the document says: vnext port 443, no flow, XHTTP with no
            // settings of its own, no security; everything else is cleared.
            s.port = "443";
            // Transport and security come from the document's streamSettings. The transport
            // protocol and subnet address are not touched here, so they are expected to keep the
            // record's own values.
            s.xrayTransport = "xhttp";
            s.xraySecurity = "none";
            // The fingerprint ends up empty although the step above may have set it to "firefox":
            // that default belongs to writing, and the document names no fingerprint. This must
            // therefore run after that step.
            for (QString *cleared :
                 { &s.site, &s.xrayFlow, &s.xraySni, &s.xrayAlpn, &s.xrayFingerprint })
                cleared->clear();
            XrayXhttpConfig &h = s.xhttp;
            for (QString *cleared : { &h.xhttpMode,
                                      &h.xhttpHost,
                                      &h.xhttpPath,
                                      &h.xhttpSessionPlacement,
                                      &h.xhttpSessionKey,
                                      &h.xhttpSeqPlacement,
                                      &h.xhttpSeqKey,
                                      &h.xhttpUplinkDataPlacement,
                                      &h.xhttpUplinkDataKey,
                                      &h.xhttpUplinkMethod,
                                      &h.xhttpUplinkChunkSize,
                                      &h.xhttpScMinPostsIntervalMsMin,
                                      &h.xhttpScMinPostsIntervalMsMax,
                                      &h.xhttpScMaxBufferedPosts,
                                      &h.xhttpScMaxEachPostBytesMin,
                                      &h.xhttpScMaxEachPostBytesMax,
                                      &h.xhttpScStreamUpServerSecsMin,
                                      &h.xhttpScStreamUpServerSecsMax,
                                      &h.xmux.xmuxHKeepAlivePeriod,
                                      &h.xPadding.xPaddingBytesMin,
                                      &h.xPadding.xPaddingBytesMax,
                                      &h.xPadding.xPaddingKey,
                                      &h.xPadding.xPaddingHeader,
                                      &h.xPadding.xPaddingPlacement,
                                      &h.xPadding.xPaddingMethod })
                cleared->clear();
            // Deriving from a document without XHTTP settings turns both switches off, whereas a
            // stored entry without an "xhttp" object reads both as on. The two sources have
            // separate defaults.
            h.xhttpDisableGrpc = false;
            h.xhttpDisableSse = false;
            h.xmux.xmuxEnabled = true;
            for (QString *range :
                 { &h.xmux.xmuxMaxConcurrencyMin, &h.xmux.xmuxMaxConcurrencyMax,
                   &h.xmux.xmuxMaxConnectionsMin, &h.xmux.xmuxMaxConnectionsMax,
                   &h.xmux.xmuxCMaxReuseTimesMin, &h.xmux.xmuxCMaxReuseTimesMax,
                   &h.xmux.xmuxHMaxRequestTimesMin, &h.xmux.xmuxHMaxRequestTimesMax,
                   &h.xmux.xmuxHMaxReusableSecsMin, &h.xmux.xmuxHMaxReusableSecsMax })
                *range = "0";
            h.xPadding.xPaddingObfsMode = true;
            XrayMkcpConfig &k = s.mkcp;
            for (QString *cleared :
                 { &k.mkcpTti, &k.mkcpMtu, &k.mkcpUplinkCapacity, &k.mkcpDownlinkCapacity,
                   &k.mkcpCwndMultiplier, &k.mkcpMaxSendingWindow })
                cleared->clear();
        } else {
            // No usable outbound in the document: the stored settings stay,
            // and the record still needs them filled in.
            expected.needsHydration = true;
        }
    }

    // Comparing flattened maps covers the server settings in one step. The client part and the
    // hydration flag are not in that map and need checks of their own.
    QCOMPARE(xraySettingsFields(back.serverConfig), xraySettingsFields(expected.serverConfig));
    QCOMPARE(clientFields(back), clientFields(expected));
    QCOMPARE(back.needsHydration, expected.needsHydration);
}

// Pins the exact JSON of a default record, then single values whose type or presence matters to
// existing stored entries.
void tst_XrayStoredForm::writtenForm()
{
    // Empty texts are left out, and so is the whole "mkcp" object when nothing in it is set.
    // Switches, ranges, the fingerprint and the version are written even at their defaults.
    const QJsonObject json = XrayServerConfig().toJson();
    const QJsonObject expected = object(R"({
        "xray_settings_version": 2,
        "xray_fingerprint": "firefox",
        "xhttp": {
            "xhttp_disable_grpc": true,
            "xhttp_disable_sse": true,
            "xmux": {"xmux_enabled": true,
                     "xmux_max_concurrency_min": "0", "xmux_max_concurrency_max": "0",
                     "xmux_max_connections_min": "0", "xmux_max_connections_max": "0",
                     "xmux_c_max_reuse_times_min": "0", "xmux_c_max_reuse_times_max": "0",
                     "xmux_h_max_request_times_min": "0", "xmux_h_max_request_times_max": "0",
                     "xmux_h_max_reusable_secs_min": "0", "xmux_h_max_reusable_secs_max": "0"},
            "xPadding": {"xpadding_obfs_mode": true}
        }
    })");
    // Comparing the complete text also catches an extra key, which a check of selected values
    // would miss.
    QCOMPARE(compact(json), compact(expected));

    XrayServerConfig set;
    set.port = "443";
    set.isThirdPartyConfig = true;
    set.xraySettingsVersion = 7; // the member is never written
    set.mkcp.mkcpMtu = "1350";
    const QJsonObject written = set.toJson();
    QCOMPARE(written.value("port"), QJsonValue("443")); // a string, not a number
    QCOMPARE(written.value("isThirdPartyConfig"), QJsonValue(true));
    QCOMPARE(written.value("xray_settings_version"), QJsonValue(2));
    // One set member is enough for the group to appear, and it holds that member alone.
    QCOMPARE(written.value("mkcp").toObject(), QJsonObject({ { "mkcp_mtu", "1350" } }));
    // No client part: no "last_config".
    QVERIFY(!XrayProtocolConfig().toJson().contains("last_config"));
}

// Each row pairs a stored server entry with the fields it is about. Fields not named in a row are
// not checked, so a row stays valid when unrelated settings are added.
void tst_XrayStoredForm::readingRules_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QByteArray>("expected"); // field -> text

    QTest::newRow("no xhttp: both switches true")
            << QByteArray("{}") << QByteArray(R"({"xhttpDisableSse":"true",
        "xhttpDisableGrpc":"true","xrayFingerprint":"firefox","xraySettingsVersion":"0"})");
    // The SSE switch depends on whether "xhttp" exists: true without it, false when it exists but
    // lacks the key. The gRPC switch is true in both cases.
    QTest::newRow("empty xhttp: sse false")
            << QByteArray(R"({"xhttp":{}})") << QByteArray(R"({"xhttpDisableSse":"false",
                                               "xhttpDisableGrpc":"true"})");
    // A value of the wrong type counts as present but empty, giving the same result as the row
    // before.
    QTest::newRow("xhttp not an object")
            << QByteArray(R"({"xhttp":5})") << QByteArray(R"({"xhttpDisableSse":"false",
                                            "xhttpDisableGrpc":"true"})");
    // A wrong type is not the same as a missing key for gRPC: missing reads as true, the number 1
    // as false.
    QTest::newRow("switches not booleans") << QByteArray(R"({"xhttp":{"xhttp_disable_grpc":1,
        "xhttp_disable_sse":"yes"}})") << QByteArray(R"({"xhttpDisableSse":"false",
                                              "xhttpDisableGrpc":"false"})");
    QTest::newRow("empty xmux and padding") << QByteArray(R"({"xhttp":{"xmux":{},"xPadding":{}}})")
                                            << QByteArray(R"({"xmuxEnabled":"true",
        "xmuxMaxConcurrencyMin":"0","xmuxHMaxReusableSecsMax":"0","xmuxHKeepAlivePeriod":"",
        "xPaddingObfsMode":"true","xPaddingKey":"","xPaddingBytesMin":""})");
    // Here a wrong type falls back to the default instead: "no" still reads as enabled, the number
    // 8 gives "0" and the number 30 gives an empty period.
    QTest::newRow("xmux wrong types") << QByteArray(R"({"xhttp":{"xmux":{"xmux_enabled":"no",
        "xmux_max_connections_max":8,"xmux_h_keep_alive_period":30}}})")
                                      << QByteArray(R"({"xmuxEnabled":"true",
        "xmuxMaxConnectionsMax":"0","xmuxHKeepAlivePeriod":""})");
    // Numbers are not converted to text, which is why the port must be written as a string.
    QTest::newRow("port as number")
            << QByteArray(R"({"port":443})") << QByteArray(R"({"port":""})");
    // Only a missing key yields "firefox". A key that is present with an empty or non-string value
    // gives an empty fingerprint.
    QTest::newRow("fingerprint empty string")
            << QByteArray(R"({"xray_fingerprint":""})") << QByteArray(R"({"xrayFingerprint":""})");
    QTest::newRow("fingerprint not a string")
            << QByteArray(R"({"xray_fingerprint":1})") << QByteArray(R"({"xrayFingerprint":""})");
    QTest::newRow("third party not boolean") << QByteArray(R"({"isThirdPartyConfig":"true"})")
                                             << QByteArray(R"({"isThirdPartyConfig":"false"})");
    // A version counts only as a whole JSON number. Anything else reads as 0 and gets the
    // treatment of the oldest entries.
    QTest::newRow("version fraction") << QByteArray(R"({"xray_settings_version":1.5})")
                                      << QByteArray(R"({"xraySettingsVersion":"0"})");
    QTest::newRow("version text") << QByteArray(R"({"xray_settings_version":"2"})")
                                  << QByteArray(R"({"xraySettingsVersion":"0"})");
    // The pair 1 and 100 is dropped when the entry has no version. The next two rows mark the
    // limits of that rule: version 2 keeps the same pair, and an upper bound of 1000 keeps it even
    // without a version.
    QTest::newRow("stale range cleared") << QByteArray(R"({"xhttp":{
        "xhttp_sc_max_each_post_bytes_min":"1","xhttp_sc_max_each_post_bytes_max":"100"}})")
                                         << QByteArray(R"({"xhttpScMaxEachPostBytesMin":"",
                                            "xhttpScMaxEachPostBytesMax":""})");
    QTest::newRow("stale range kept at version 2")
            << QByteArray(R"({"xray_settings_version":2,
        "xhttp":{"xhttp_sc_max_each_post_bytes_min":"1","xhttp_sc_max_each_post_bytes_max":"100"}})")
            << QByteArray(R"({"xhttpScMaxEachPostBytesMin":"1",
                                                      "xhttpScMaxEachPostBytesMax":"100"})");
    QTest::newRow("other old range kept") << QByteArray(R"({"xhttp":{
        "xhttp_sc_max_each_post_bytes_min":"1","xhttp_sc_max_each_post_bytes_max":"1000"}})")
                                          << QByteArray(R"({"xhttpScMaxEachPostBytesMin":"1",
                                             "xhttpScMaxEachPostBytesMax":"1000"})");
    QTest::newRow("empty mkcp") << QByteArray(R"({"mkcp":{}})") << QByteArray(R"({"mkcpTti":""})");
    // One unreadable member does not spoil its neighbours: the numeric value is dropped and the
    // text beside it is kept.
    QTest::newRow("mkcp not text") << QByteArray(R"({"mkcp":{"mkcp_tti":50,"mkcp_mtu":"1200"}})")
                                   << QByteArray(R"({"mkcpTti":"","mkcpMtu":"1200"})");
}

void tst_XrayStoredForm::readingRules()
{
    QFETCH(QByteArray, json);
    QFETCH(QByteArray, expected);
    const QMap<QString, QString> fields =
            xraySettingsFields(XrayProtocolConfig::fromJson(object(json)).serverConfig);
    const QJsonObject wanted = object(expected);
    for (auto it = wanted.begin(); it != wanted.end(); ++it) {
        // Looking up an unknown name in the map gives an empty string, which would satisfy a row
        // expecting empty text. The presence check makes a misspelled or removed field fail
        // instead.
        QVERIFY2(fields.contains(it.key()), qPrintable(it.key()));
        // The expected side is read with toString, which gives an empty string for a JSON boolean
        // or number. Rows therefore have to quote their values, as in "true" or "0".
        QVERIFY2(fields.value(it.key()) == it.value().toString(),
                 qPrintable(it.key() + " is " + fields.value(it.key())));
    }
}

// Covers the forms "last_config" can take: the client document itself, a small object with id,
// port and document text, or no key at all.
void tst_XrayStoredForm::lastConfigForms_data()
{
    QTest::addColumn<bool>("present");
    QTest::addColumn<QStringList>("client"); // config, localPort, clientId as set
    QTest::addColumn<QString>("lastConfig"); // as written; null: key absent
    QTest::addColumn<QStringList>("readBack"); // client part after reading

    // The port "1" and id "x" are not written anywhere, so reading recovers both from the
    // document.
    QTest::newRow("raw document written as itself")
            << true << QStringList{ rawDocument, "1", "x" } << rawDocument
            << QStringList{ rawDocument, "10808", "doc-id" };
    // This row can detect a document that is parsed and written again, which the compact one above
    // cannot: the indentation would be lost.
    const QString indented =
            QString::fromUtf8(QJsonDocument::fromJson(rawDocument.toUtf8()).toJson());
    QTest::newRow("indented document kept to the byte")
            << true << QStringList{ indented, "", "" } << indented
            << QStringList{ indented, "10808", "doc-id" };
    // Without document text the small object is used, and empty members are left out of it. In the
    // next row nothing remains but "{}", which still reads back as a client part.
    QTest::newRow("empty config") << true << QStringList{ "", "10808", "c-1" }
                                  << QString(R"({"clientId":"c-1","local_port":"10808"})")
                                  << QStringList{ "", "10808", "c-1" };
    QTest::newRow("entirely empty")
            << true << QStringList{ "", "", "" } << QString("{}") << QStringList{ "", "", "" };
    // Stored as itself, this document would look like the small object because of its "config"
    // key. Wrapping it as an escaped string keeps the two forms apart on reading.
    QTest::newRow("config with a config key is wrapped")
            << true << QStringList{ R"({"config":1,"outbounds":[]})", "", "id" }
            << QString(R"({"clientId":"id","config":"{\"config\":1,\"outbounds\":[]}"})")
            << QStringList{ R"({"config":1,"outbounds":[]})", "", "id" };
    // The empty id is not written, so reading takes "in-doc" from the wrapped document. No inbound
    // is listed, so the port stays empty. The unsorted keys also show that the text is kept as
    // given.
    QTest::newRow("id taken from wrapped config")
            << true
            << QStringList{ R"({"outbounds":[{"settings":{"vnext":[{"users":[{"id":"in-doc"}]}]}}],"config":0})",
                            "", "" }
            << QString(R"({"config":"{\"outbounds\":[{\"settings\":{\"vnext\":[{\"users\":[{\"id\":\"in-doc\"}]}]}}],\"config\":0}"})")
            << QStringList{
                   R"({"outbounds":[{"settings":{"vnext":[{"users":[{"id":"in-doc"}]}]}}],"config":0})",
                   "", "in-doc"
               };
    QTest::newRow("no client part")
            << false << QStringList() << QString() << QStringList{ "<none>" };
}

void tst_XrayStoredForm::lastConfigForms()
{
    QFETCH(bool, present);
    QFETCH(QStringList, client);
    QFETCH(QString, lastConfig);
    QFETCH(QStringList, readBack);

    XrayProtocolConfig p;
    p.serverConfig.xraySettingsVersion = 2;
    // The row without a client part has an empty list, so its elements may be accessed only when
    // the part is present.
    if (present)
        p.clientConfig = XrayClientConfig{ client.at(0), client.at(1), client.at(2) };
    const QJsonObject json = p.toJson();
    // A null string stands for an absent key. This needs its own check because reading an absent
    // key as text gives an empty string, which compares equal to a null one.
    if (lastConfig.isNull())
        QVERIFY(!json.contains("last_config"));
    else
        QCOMPARE(json.value("last_config").toString(), lastConfig);
    const XrayProtocolConfig back = XrayProtocolConfig::fromJson(json);
    QCOMPARE(clientFields(back), readBack);
    // These records are not imported and are written as version 2, so none is marked for
    // hydration, even those with an empty document.
    QVERIFY(!back.needsHydration);
}

// Rows name fixture files holding entries from each storage version, with the fields worth
// checking for each. The hydration column tells whether settings still have to be derived later.
void tst_XrayStoredForm::storedGenerations_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<bool>("needsHydration");
    QTest::addColumn<QStringList>("client"); // localPort, clientId; {"<none>"} without client part
    QTest::addColumn<QByteArray>("expected"); // field -> text

    QTest::newRow("v0, raw client document: derived")
            << "v0-raw-document" << false
            << QStringList{ "10808", "0b9c3f5e-1111-2222-3333-444455556666" }
            << QByteArray(R"({"xraySettingsVersion":"0","port":"8443","transportProto":"tcp",
           "xrayTransport":"raw","xraySecurity":"reality","site":"www.cam.example",
           "xraySni":"www.cam.example","xrayFingerprint":"chrome","xrayFlow":"xtls-rprx-vision",
           "xrayAlpn":"","xhttpScMaxEachPostBytesMin":"","xhttpDisableSse":"true"})");
    // With an empty document there is nothing to derive from, so the stored settings are kept and
    // the flag asks for another attempt.
    QTest::newRow("v1, compact form with empty config: kept, retry later")
            << "v1-compact-empty-config" << true << QStringList{ "10808", "c-1" }
            << QByteArray(R"({"xraySettingsVersion":"1","port":"8443","site":"kept.example",
           "xrayTransport":"xhttp","xraySecurity":"tls","xhttpMode":"Packet-up",
           "xhttpScMaxEachPostBytesMin":"","xhttpScMaxEachPostBytesMax":"",
           "xhttpDisableSse":"false","xhttpDisableGrpc":"true"})");
    // Having no client part is different from having an empty one: no later attempt is requested.
    QTest::newRow("v1 without last_config: no client part")
            << "v1-no-last-config" << false << QStringList{ "<none>" }
            << QByteArray(R"({"xrayTransport":"mkcp","mkcpMtu":"1200","port":"8443"})");
    // At version 2 the stored settings count as they stand, and the 1 and 100 pair that is dropped
    // from unversioned entries is kept.
    QTest::newRow("v2 own: settings as stored")
            << "v2-own" << false << QStringList{ "10808", "own-id" }
            << QByteArray(R"({"xraySettingsVersion":"2","port":"443","xrayTransport":"raw",
           "xraySecurity":"reality","site":"www.example.com","xhttpScMaxEachPostBytesMin":"1",
           "xhttpScMaxEachPostBytesMax":"100"})");
    // Version 2 does not stop derivation for imported entries: the client document stays their
    // source, so its values are expected here.
    QTest::newRow("v2 imported: derived on every read")
            << "v2-imported" << false << QStringList{ "1080", "imp-id" }
            << QByteArray(R"({"isThirdPartyConfig":"true","port":"2053","xrayTransport":"xhttp",
           "xraySecurity":"tls","xraySni":"imp.example","site":"","xrayAlpn":"h2,http/1.1",
           "xrayFingerprint":"","xhttpMode":"Packet-up","xhttpPath":"/imp"})");
}

void tst_XrayStoredForm::storedGenerations()
{
    QFETCH(QString, fixture);
    QFETCH(bool, needsHydration);
    QFETCH(QStringList, client);
    QFETCH(QByteArray, expected);

    // If the variable is not set, the path starts at "/data" and opening fails. The check below
    // then prints the full path, which shows the cause.
    QFile file(qEnvironmentVariable("CORVANE_TEST_SOURCE_DIR") + "/data/xray-stored/" + fixture +
               ".json");
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
    const QJsonObject stored = object(file.readAll());
    const XrayProtocolConfig read = XrayProtocolConfig::fromJson(stored);

    QCOMPARE(read.needsHydration, needsHydration);
    if (client == QStringList{ "<none>" }) {
        QVERIFY(!read.hasClientConfig());
    } else {
        // A failed QVERIFY returns from the test function, so the optional is not dereferenced
        // below when it is empty.
        QVERIFY(read.hasClientConfig());
        // A raw client document is the client part's text, unchanged.
        const bool compactForm = fixture == "v1-compact-empty-config";
        // In the compact fixture "last_config" holds the small object, so its text is not the
        // client document and an empty string is expected instead.
        QCOMPARE(read.clientConfig->config,
                 compactForm ? QString() : stored.value("last_config").toString());
        QCOMPARE(QStringList({ read.clientConfig->localPort, read.clientConfig->clientId }),
                 client);
    }
    const QMap<QString, QString> fields = xraySettingsFields(read.serverConfig);
    const QJsonObject wanted = object(expected);
    for (auto it = wanted.begin(); it != wanted.end(); ++it)
        QVERIFY2(fields.value(it.key()) == it.value().toString(),
                 qPrintable(it.key() + " is " + fields.value(it.key())));

    // Written again, the entry is version 2 and the client document is kept as stored.
    const QJsonObject rewritten = read.toJson();
    QCOMPARE(rewritten.value("xray_settings_version"), QJsonValue(2));
    // The compact entry is skipped because its document is empty. For the others the stored text
    // must be reproduced exactly, so that reading and saving an old entry does not alter the
    // user's client document.
    if (read.hasClientConfig() && !read.clientConfig->config.isEmpty())
        QCOMPARE(rewritten.value("last_config"), stored.value("last_config"));
}

// Generates a main function without GUI support. The .moc include after it is required because the
// Q_OBJECT class is declared in this source file and not in a header.
QTEST_GUILESS_MAIN(tst_XrayStoredForm)
#include "tst_xraystoredform.moc"
