/*
 * Data-driven Qt tests that read Xray JSON documents back into settings and rebuild client
 * documents from those settings. Most tests pair with a _data slot whose rows hold an input, the
 * state before the call and the expected outcome; the test seeds a config, calls one reader and
 * compares. Settings are compared as texts through xraySettingsFields, mostly for just the fields
 * a row names. Seeding comes before reading because many rows are about whether a missing, empty
 * or wrongly typed key leaves the stored value, empties it or turns it into 0. The later tests
 * cover rebuilding the stored client text and a full write and read of the server file.
 */
#include "configs/xrayjsonreading.h"
#include "configs/xrayprotocolconfig.h"
#include "xraysettingsfields.h"

#include <QJsonDocument>
#include <QTest>

#include <functional>

using namespace corvane;
using namespace corvane::xrayJsonReading;

namespace {

using Edit = std::function<void(XrayServerConfig &)>;

// Parses fixture text into an object. JSON that is valid but not an object, such as an array,
// gives an empty object here, because QJsonDocument::object() does so.
QJsonObject object(const QByteArray &json)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &error);
    // A broken fixture ends the run at once. Otherwise it would become an empty object, and rows
    // that expect stored values to stay would pass without testing their input.
    if (error.error != QJsonParseError::NoError)
        qFatal("bad fixture %s: %s", json.constData(), qPrintable(error.errorString()));
    return doc.object();
}

// Checks the named fields; the expectation is a JSON object of texts.
bool fieldsMatch(const XrayServerConfig &c, const QByteArray &expected)
{
    // The config is flattened to texts first, so booleans and numbers are compared as "true" or
    // "1", not as typed values.
    const QMap<QString, QString> actual = xraySettingsFields(c);
    // Expected values must be JSON strings: toString() turns a bare 64 or true into an empty text,
    // so a row has to say "64" or "true".
    const QJsonObject wanted = object(expected);
    bool ok = true;
    for (auto it = wanted.begin(); it != wanted.end(); ++it) {
        // Without this check a misspelt field name would read as an empty text from the map and
        // silently match a row that expects "".
        if (!actual.contains(it.key())) {
            qWarning() << "unknown field" << it.key();
            ok = false;
        } else if (actual.value(it.key()) != it.value().toString()) {
            qWarning().noquote() << it.key() << "is" << actual.value(it.key()) << "expected"
                                 << it.value().toString();
            // The loop goes on after a mismatch, so one run reports each wrong field of the row.
            ok = false;
        }
    }
    return ok;
}

// Preset for rows that start from a default config. It is declared as Edit and not auto because a
// column accepts just its declared type, and a bare lambda has a type of its own; the inline
// presets are wrapped in Edit(...) for the same reason.
const Edit nothing = [](XrayServerConfig &) {};

// A client document like the ones the builder makes, with the given stream.
QByteArray clientDocument(const QByteArray &stream, const QByteArray &user = R"({"id":"u-1"})")
{
    // Both arguments are spliced in as text, so each must be a complete JSON value. Other tests
    // rely on the fixed parts: local port 10808, server port 8443 and the default user id "u-1".
    return R"({"inbounds":[{"listen":"127.0.0.1","port":10808,"protocol":"socks"}],
               "outbounds":[{"protocol":"vless","settings":{"vnext":[{"address":"srv.example",
               "port":8443,"users":[)" +
            user + "]}]},\"streamSettings\":" + stream + "}]}";
}

} // namespace

// Lets Edit be stored in a test column and fetched again. The macro specialises a Qt template, so
// it has to stand at global scope, after the unnamed namespace is closed.
Q_DECLARE_METATYPE(Edit)

class tst_XrayReadBack : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs the private slots as tests and calls the slot with the same name plus _data
    // first to fill the table. The names must therefore match exactly, or the test would run
    // without its rows.
    void applyStreamSettings_data();
    void applyStreamSettings();
    void parseIntRange_data();
    void parseIntRange();
    void readPadding_data();
    void readPadding();
    void fromServerInboundJson_data();
    void fromServerInboundJson();
    void fromClientOutboundJson_data();
    void fromClientOutboundJson();
    void hydration_data();
    void hydration();
    void regenerate_data();
    void regenerate();
    // Has no _data slot: it runs once, as a sequence of steps on one config.
    void regenerateRebuildsFromCurrentSettings();
    void idFromNativeJson_data();
    void idFromNativeJson();
    void localPortFromNativeJson_data();
    void localPortFromNativeJson();
    void serverFileRoundTrip_data();
    void serverFileRoundTrip();
};

// Rows for the stream settings reader, grouped by section. Each gives the stream JSON, a preset
// applied before reading, and the fields to check afterwards.
void tst_XrayReadBack::applyStreamSettings_data()
{
    QTest::addColumn<QByteArray>("stream");
    QTest::addColumn<Edit>("preset");
    QTest::addColumn<QByteArray>("expected");

    // Seeds marker values that the rows using it do not supply themselves, so a field still
    // holding "Keep" or "7" was left alone by the reader. xmuxEnabled starts as false so that a
    // row can show it being switched on.
    const Edit xhttpPreset = [](XrayServerConfig &c) {
        c.xhttp.xhttpSessionPlacement = "Keep";
        c.xhttp.xhttpSeqPlacement = "Keep";
        c.xhttp.xhttpUplinkDataPlacement = "Keep";
        c.xhttp.xhttpUplinkMethod = "KEEP";
        c.xhttp.xhttpUplinkChunkSize = "7";
        c.xhttp.xhttpScMaxEachPostBytesMin = "1";
        c.xhttp.xhttpScMaxEachPostBytesMax = "2";
        c.xhttp.xPadding.xPaddingKey = "keep";
        c.xhttp.xmux.xmuxEnabled = false;
        c.xhttp.xmux.xmuxMaxConcurrencyMin = "3";
    };

    // Transport.
    for (const char *n : { "tcp", "raw", "ws", "KCP", "XHTTP" })
        QTest::addRow("network %s", n) << QByteArray("{\"network\":\"") + n + "\"}" << nothing
                                       << QByteArray(R"({"xrayTransport":"raw"})");
    // A stream object with neither key still sets both fields: the transport becomes "raw" and the
    // security "none".
    QTest::newRow("network missing")
            << QByteArray("{}") << nothing
            << QByteArray(R"({"xrayTransport":"raw","xraySecurity":"none"})");
    // The stored name differs from the one in the document: "kcp" becomes "mkcp". Matching is by
    // exact case, so "KCP" and "XHTTP" in the loop above end up as "raw", like any name not
    // recognised.
    QTest::newRow("network kcp") << QByteArray(R"({"network":"kcp"})") << nothing
                                 << QByteArray(R"({"xrayTransport":"mkcp"})");
    QTest::newRow("network xhttp") << QByteArray(R"({"network":"xhttp"})") << nothing
                                   << QByteArray(R"({"xrayTransport":"xhttp"})");
    // Security is stored as written; other case runs no section.
    QTest::newRow("REALITY kept, no section")
            << QByteArray(R"({"security":"REALITY","realitySettings":{"serverName":"s"}})")
            << Edit([](auto &c) { c.xraySni = "old"; })
            << QByteArray(R"({"xraySecurity":"REALITY","xraySni":"old"})");

    // REALITY.
    QTest::newRow("dest host:port") << QByteArray(R"({"security":"reality",
        "realitySettings":{"dest":" www.site.example:443 "}})")
                                    << nothing << QByteArray(R"({"site":"www.site.example"})");
    // The port is cut at the last colon. A cut at the first one would turn "[fd00::1]:443" into
    // "[fd00". The brackets stay part of the site, and the row above shows blanks around the text
    // being trimmed.
    QTest::newRow("dest ipv6") << QByteArray(R"({"security":"reality",
        "realitySettings":{"dest":"[fd00::1]:443"}})")
                               << nothing << QByteArray(R"({"site":"[fd00::1]"})");
    // With nothing in front of the colon there is no host to keep, so the whole text is stored
    // instead of an empty site.
    QTest::newRow("dest starts with colon") << QByteArray(R"({"security":"reality",
        "realitySettings":{"dest":":443"}})")
                                            << nothing << QByteArray(R"({"site":":443"})");
    // Without a colon there is no port to remove and the text is taken whole.
    QTest::newRow("dest without port") << QByteArray(R"({"security":"reality",
        "realitySettings":{"dest":"host.example"}})")
                                       << nothing << QByteArray(R"({"site":"host.example"})");
    // An empty dest gives no site, so the server name is used for both fields.
    QTest::newRow("empty dest: server name fills empty site")
            << QByteArray(
                       R"({"security":"reality","realitySettings":{"dest":"","serverName":"sn"}})")
            << nothing << QByteArray(R"({"site":"sn","xraySni":"sn"})");
    // The server name only fills a site that is empty; a site already stored wins over it.
    QTest::newRow("empty dest keeps site")
            << QByteArray(
                       R"({"security":"reality","realitySettings":{"dest":"","serverName":"sn"}})")
            << Edit([](auto &c) { c.site = "kept"; })
            << QByteArray(R"({"site":"kept","xraySni":"sn"})");
    // The presence of serverNames decides, not its content. An empty list therefore empties the
    // stored name "old", and serverName "x" is not consulted.
    QTest::newRow("serverNames empty wins over serverName")
            << QByteArray(
                       R"({"security":"reality","realitySettings":{"serverNames":[],"serverName":"x"}})")
            << Edit([](auto &c) { c.xraySni = "old"; }) << QByteArray(R"({"xraySni":""})");
    // Only the first entry is used. As there is no dest and the site is empty, the same name
    // becomes the site too.
    QTest::newRow("serverNames first")
            << QByteArray(R"({"security":"reality","realitySettings":{"serverNames":["a","b"]}})")
            << nothing << QByteArray(R"({"xraySni":"a","site":"a"})");
    // A text in place of the array still counts as the key being present. It yields no entries, so
    // the result is the same as for an empty list.
    QTest::newRow("serverNames not an array")
            << QByteArray(R"({"security":"reality","realitySettings":{"serverNames":"a"}})")
            << Edit([](auto &c) { c.xraySni = "old"; }) << QByteArray(R"({"xraySni":""})");
    // A browser user agent in the fingerprint field is replaced by the name "firefox", over
    // whatever was stored before.
    QTest::newRow("reality user agent fingerprint")
            << QByteArray(R"({"security":"reality",
        "realitySettings":{"fingerprint":"Mozilla/5.0 X11 Linux x86_64"}})")
            << Edit([](auto &c) { c.xrayFingerprint = "x"; })
            << QByteArray(R"({"xrayFingerprint":"firefox"})");
    // The marker is found inside a longer text and without regard to case, so "agent mozilla/5.0
    // x" is replaced as well.
    QTest::newRow("reality marker anywhere, lower case")
            << QByteArray(R"({"security":"reality",
        "realitySettings":{"fingerprint":"agent mozilla/5.0 x"}})")
            << nothing << QByteArray(R"({"xrayFingerprint":"firefox"})");
    // A key that is present but empty becomes "firefox", whereas the row without the key further
    // down keeps the stored fingerprint.
    QTest::newRow("reality empty fingerprint")
            << QByteArray(R"({"security":"reality","realitySettings":{"fingerprint":""}})")
            << Edit([](auto &c) { c.xrayFingerprint = "x"; })
            << QByteArray(R"({"xrayFingerprint":"firefox"})");
    QTest::newRow("reality chrome")
            << QByteArray(R"({"security":"reality","realitySettings":{"fingerprint":"chrome"}})")
            << nothing << QByteArray(R"({"xrayFingerprint":"chrome"})");
    // An empty REALITY section changes neither value. The stored ALPN also stays, unlike in a TLS
    // section, where a missing list empties it.
    QTest::newRow("reality without fingerprint")
            << QByteArray(R"({"security":"reality","realitySettings":{}})") << Edit([](auto &c) {
                   c.xrayFingerprint = "safari";
                   c.xrayAlpn = "h3";
               })
            << QByteArray(R"({"xrayFingerprint":"safari","xrayAlpn":"h3"})");

    // TLS.
    QTest::newRow("tls alpn") << QByteArray(R"({"security":"tls","tlsSettings":
        {"alpn":["HTTP/2"," http/1.1 ","","h3"],"serverName":"sn","fingerprint":"edge"}})")
                              << Edit([](auto &c) { c.site = "site"; })
                              << QByteArray(R"({"xrayAlpn":"h2,http/1.1,h3","xraySni":"sn",
                                 "xrayFingerprint":"edge","site":"site"})");
    // The ALPN list is rewritten whenever a TLS section is read, so a missing list empties "h2",
    // while a missing server name keeps the stored one. In the row above, "HTTP/2" is stored as
    // "h2", entries are trimmed, blank ones dropped and the rest joined with commas.
    QTest::newRow("tls without alpn empties it")
            << QByteArray(R"({"security":"tls","tlsSettings":{}})") << Edit([](auto &c) {
                   c.xrayAlpn = "h2";
                   c.xraySni = "kept";
               })
            << QByteArray(R"({"xrayAlpn":"","xraySni":"kept"})");

    // XHTTP.
    QTest::newRow("mode empty") << QByteArray(R"({"network":"xhttp","xhttpSettings":{"mode":""}})")
                                << nothing << QByteArray(R"({"xhttpMode":"Auto"})");
    // The document's lower-case spelling is translated to the stored one, which starts with a
    // capital.
    QTest::newRow("mode stream-one")
            << QByteArray(R"({"network":"xhttp","xhttpSettings":{"mode":"stream-one"}})") << nothing
            << QByteArray(R"({"xhttpMode":"Stream-one"})");
    QTest::newRow("mode packet-up")
            << QByteArray(R"({"network":"xhttp","xhttpSettings":{"mode":"packet-up"}})") << nothing
            << QByteArray(R"({"xhttpMode":"Packet-up"})");
    QTest::newRow("mode Stream-one stays")
            << QByteArray(R"({"network":"xhttp","xhttpSettings":{"mode":"Stream-one"}})") << nothing
            << QByteArray(R"({"xhttpMode":"Stream-one"})");
    // Only the exact document spelling is translated. "STREAM-ONE" passes through unchanged
    // instead of being brought to "Stream-one".
    QTest::newRow("mode capitals stay")
            << QByteArray(R"({"network":"xhttp","xhttpSettings":{"mode":"STREAM-ONE"}})") << nothing
            << QByteArray(R"({"xhttpMode":"STREAM-ONE"})");
    // A missing mode keeps the stored one; an empty mode, as in the first row of this group, is a
    // value and becomes "Auto".
    QTest::newRow("mode missing keeps") << QByteArray(R"({"network":"xhttp","xhttpSettings":{}})")
                                        << Edit([](auto &c) { c.xhttp.xhttpMode = "Keep"; })
                                        << QByteArray(R"({"xhttpMode":"Keep"})");
    // When both keys are present, uplinkHTTPMethod decides and method is ignored.
    QTest::newRow("method: new key wins")
            << QByteArray(
                       R"({"network":"xhttp","xhttpSettings":{"uplinkHTTPMethod":"GET","method":"PUT"}})")
            << nothing << QByteArray(R"({"xhttpUplinkMethod":"GET"})");
    QTest::newRow("method: legacy key")
            << QByteArray(R"({"network":"xhttp","xhttpSettings":{"method":"PUT"}})") << nothing
            << QByteArray(R"({"xhttpUplinkMethod":"PUT"})");
    // A missing switch is written as false rather than left as it was, so the presence of the
    // section is enough to set both.
    QTest::newRow("header switches missing are false")
            << QByteArray(R"({"network":"xhttp","xhttpSettings":{}})") << nothing
            << QByteArray(R"({"xhttpDisableGrpc":"false","xhttpDisableSse":"false"})");
    QTest::newRow("header switches")
            << QByteArray(
                       R"({"network":"xhttp","xhttpSettings":{"noGRPCHeader":true,"noSSEHeader":true}})")
            << nothing << QByteArray(R"({"xhttpDisableGrpc":"true","xhttpDisableSse":"true"})");
    // Three keys are tried in order, and an empty text counts as missing: "" is skipped, "cookie"
    // is taken from sessionPlacement, and scSessionPlacement is not reached. The first letter is
    // then raised, which gives "Cookie".
    QTest::newRow("session placement legacy")
            << QByteArray(R"({"network":"xhttp","xhttpSettings":{"sessionIDPlacement":"",
                      "sessionPlacement":"cookie","scSessionPlacement":"header"}})")
            << nothing << QByteArray(R"({"xhttpSessionPlacement":"Cookie"})");
    QTest::newRow("session placement sc legacy")
            << QByteArray(R"({"network":"xhttp","xhttpSettings":{"scSessionPlacement":"query"}})")
            << nothing << QByteArray(R"({"xhttpSessionPlacement":"Query"})");
    // Only the first letter is raised and the rest is left alone, so "PATH" does not become
    // "Path".
    QTest::newRow("placements keep their upper case")
            << QByteArray(R"({"network":"xhttp","xhttpSettings":{"sessionIDPlacement":"PATH",
                      "seqPlacement":"Path","uplinkDataPlacement":"BODY"}})")
            << nothing << QByteArray(R"({"xhttpSessionPlacement":"PATH","xhttpSeqPlacement":"Path",
                      "xhttpUplinkDataPlacement":"BODY"})");
    // An empty section leaves these fields as seeded, including the padding and xmux parts. The
    // key names behave differently; see the row on keys always written.
    QTest::newRow("placements missing keep")
            << QByteArray(R"({"network":"xhttp","xhttpSettings":{}})") << xhttpPreset
            << QByteArray(R"({"xhttpSessionPlacement":"Keep",
        "xhttpSeqPlacement":"Keep","xhttpUplinkDataPlacement":"Keep","xhttpUplinkMethod":"KEEP",
        "xhttpUplinkChunkSize":"7","xhttpScMaxEachPostBytesMin":"1","xhttpScMaxEachPostBytesMax":"2",
        "xPaddingKey":"keep","xmuxEnabled":"false","xmuxMaxConcurrencyMin":"3"})");
    // The older sc-prefixed names are accepted for these two placements and go through the same
    // raising of the first letter.
    QTest::newRow("seq and data placement legacy")
            << QByteArray(R"({"network":"xhttp","xhttpSettings":{"scSeqPlacement":"header",
                      "scUplinkDataPlacement":"cookie"}})")
            << nothing
            << QByteArray(R"({"xhttpSeqPlacement":"Header","xhttpUplinkDataPlacement":"Cookie"})");
    QTest::newRow("data placement auto")
            << QByteArray(R"({"network":"xhttp","xhttpSettings":
        {"uplinkDataPlacement":"auto"}})")
            << nothing << QByteArray(R"({"xhttpUplinkDataPlacement":"Auto"})");
    // The key names are written on each read, so a missing one becomes empty and "old" is lost.
    // Placements, by contrast, keep their stored value.
    QTest::newRow("keys always written")
            << QByteArray(R"({"network":"xhttp","xhttpSettings":{"sessionKey":"legacy"}})")
            << Edit([](auto &c) {
                   c.xhttp.xhttpSeqKey = "old";
                   c.xhttp.xhttpUplinkDataKey = "old";
               })
            << QByteArray(
                       R"({"xhttpSessionKey":"legacy","xhttpSeqKey":"","xhttpUplinkDataKey":""})");
    QTest::newRow("session key new wins") << QByteArray(R"({"network":"xhttp","xhttpSettings":
        {"sessionIDKey":"sid","sessionKey":"legacy"}})")
                                          << nothing << QByteArray(R"({"xhttpSessionKey":"sid"})");
    // There is a single field for the chunk size, so only the lower end of a range is kept:
    // "100-200" gives "100".
    QTest::newRow("chunk size range") << QByteArray(R"({"network":"xhttp","xhttpSettings":
        {"uplinkChunkSize":"100-200"}})")
                                      << nothing << QByteArray(R"({"xhttpUplinkChunkSize":"100"})");
    QTest::newRow("chunk size number") << QByteArray(R"({"network":"xhttp","xhttpSettings":
        {"uplinkChunkSize":64}})") << nothing
                                       << QByteArray(R"({"xhttpUplinkChunkSize":"64"})");
    QTest::newRow("chunk size legacy") << QByteArray(R"({"network":"xhttp","xhttpSettings":
        {"xhttpUplinkChunkSize":64}})") << nothing
                                       << QByteArray(R"({"xhttpUplinkChunkSize":"64"})");
    // Once uplinkChunkSize is present, the older key is not looked at, even if the new one is
    // empty. The empty text sets nothing, so the seeded "7" stays and 64 is not used.
    QTest::newRow("chunk size legacy not consulted")
            << QByteArray(R"({"network":"xhttp",
        "xhttpSettings":{"uplinkChunkSize":"","xhttpUplinkChunkSize":64}})")
            << xhttpPreset << QByteArray(R"({"xhttpUplinkChunkSize":"7"})");
    // The older key is read as a number only, so the text "64" gives "0", though the number 64 is
    // read correctly in the row before the last.
    QTest::newRow("chunk size legacy text is 0")
            << QByteArray(R"({"network":"xhttp",
        "xhttpSettings":{"xhttpUplinkChunkSize":"64"}})")
            << nothing << QByteArray(R"({"xhttpUplinkChunkSize":"0"})");
    // The buffered posts count may be given as a text or as a number; the text "30" and the number
    // 45 of the keep-alive period are both stored as plain digits.
    QTest::newRow("buffered posts") << QByteArray(R"({"network":"xhttp","xhttpSettings":
        {"scMaxBufferedPosts":"30","xmux":{"hKeepAlivePeriod":45}}})")
                                    << nothing << QByteArray(R"({"xhttpScMaxBufferedPosts":"30",
                                       "xmuxHKeepAlivePeriod":"45"})");
    QTest::newRow("buffered posts not a number")
            << QByteArray(R"({"network":"xhttp",
        "xhttpSettings":{"scMaxBufferedPosts":"many"}})")
            << nothing << QByteArray(R"({"xhttpScMaxBufferedPosts":"0"})");
    // Values that are not whole numbers become "0": true for the posts and 30.5 for the period.
    // The stored text is replaced, not kept.
    QTest::newRow("buffered posts boolean")
            << QByteArray(R"({"network":"xhttp",
        "xhttpSettings":{"scMaxBufferedPosts":true,"xmux":{"hKeepAlivePeriod":30.5}}})")
            << nothing << QByteArray(R"({"xhttpScMaxBufferedPosts":"0",
                                               "xmuxHKeepAlivePeriod":"0"})");
    // This count is not limited to 32 bits: 5000000000 is stored as it is, whereas parseIntRange
    // turns the same number into "0".
    QTest::newRow("buffered posts number")
            << QByteArray(R"({"network":"xhttp",
        "xhttpSettings":{"scMaxBufferedPosts":5000000000}})")
            << nothing << QByteArray(R"({"xhttpScMaxBufferedPosts":"5000000000"})");
    // One row covers the three shapes a range may take: a text "500000-1000000", an object with
    // from and to, and a single number, which fills both ends, so 5 gives "5" and "5".
    QTest::newRow("ranges") << QByteArray(R"({"network":"xhttp","xhttpSettings":
        {"scMaxEachPostBytes":"500000-1000000","scMinPostsIntervalMs":{"from":10,"to":20},
         "scStreamUpServerSecs":5}})")
                            << nothing << QByteArray(R"({"xhttpScMaxEachPostBytesMin":"500000",
        "xhttpScMaxEachPostBytesMax":"1000000","xhttpScMinPostsIntervalMsMin":"10",
        "xhttpScMinPostsIntervalMsMax":"20","xhttpScStreamUpServerSecsMin":"5",
        "xhttpScStreamUpServerSecsMax":"5"})");
    // Padding keys placed directly in the section win over the nested xPadding object, so the key
    // is "k" and not "nested".
    QTest::newRow("flat padding") << QByteArray(R"({"network":"xhttp","xhttpSettings":
        {"xPaddingObfsMode":false,"xPaddingKey":"k","xPaddingBytes":"10-20",
         "xPadding":{"xPaddingKey":"nested"}}})")
                                  << nothing
                                  << QByteArray(R"({"xPaddingObfsMode":"false","xPaddingKey":"k",
                                     "xPaddingBytesMin":"10","xPaddingBytesMax":"20"})");
    // A flat xPaddingHeader alone does not select the flat form: the nested object is read and the
    // header ends up empty. The nested form also switches the obfs mode on. That is not done by
    // readPaddingFromObject, whose own rows show it leaving the mode alone when the key is
    // missing.
    QTest::newRow("nested padding")
            << QByteArray(R"({"network":"xhttp","xhttpSettings":
        {"xPaddingHeader":"flat-only","xPadding":{"xPaddingKey":"k"}}})")
            << Edit([](auto &c) { c.xhttp.xPadding.xPaddingObfsMode = false; })
            << QByteArray(R"({"xPaddingObfsMode":"true","xPaddingKey":"k",
                                       "xPaddingHeader":""})");
    // An empty nested object counts as absent. Reading it would have emptied the stored key
    // "keep".
    QTest::newRow("empty nested padding ignored") << QByteArray(R"({"network":"xhttp",
        "xhttpSettings":{"xPadding":{}}})") << xhttpPreset
                                                  << QByteArray(R"({"xPaddingKey":"keep"})");
    // Unlike padding, an empty xmux object has an effect: its mere presence switches xmux on. The
    // ranges it does not mention keep their seeded values.
    QTest::newRow("xmux empty object") << QByteArray(R"({"network":"xhttp","xhttpSettings":
        {"xmux":{}}})") << xhttpPreset << QByteArray(R"({"xmuxEnabled":"true",
                                          "xmuxMaxConcurrencyMin":"3","xmuxHKeepAlivePeriod":""})");
    QTest::newRow("xmux ranges") << QByteArray(R"({"network":"xhttp","xhttpSettings":{"xmux":
        {"maxConcurrency":"16-32","maxConnections":8,"cMaxReuseTimes":{"from":1,"to":2},
         "hMaxRequestTimes":"600-900","hMaxReusableSecs":"1800-3000"}}})")
                                 << nothing << QByteArray(R"({"xmuxMaxConcurrencyMin":"16",
        "xmuxMaxConcurrencyMax":"32","xmuxMaxConnectionsMin":"8","xmuxMaxConnectionsMax":"8",
        "xmuxCMaxReuseTimesMin":"1","xmuxCMaxReuseTimesMax":"2","xmuxHMaxRequestTimesMin":"600",
        "xmuxHMaxRequestTimesMax":"900","xmuxHMaxReusableSecsMin":"1800",
        "xmuxHMaxReusableSecsMax":"3000"})");
    // The network name decides which section is read. With "tcp" the xhttp section is ignored,
    // even though it is filled.
    QTest::newRow("xhttp section only for xhttp")
            << QByteArray(R"({"network":"tcp","xhttpSettings":{"mode":"packet-up"}})") << nothing
            << QByteArray(R"({"xhttpMode":""})");

    // mKCP.
    QTest::newRow("kcp numbers") << QByteArray(R"({"network":"kcp","kcpSettings":{"tti":50,
        "mtu":"1350","uplinkCapacity":50.5,"downlinkCapacity":100,"cwndMultiplier":2,
        "maxSendingWindow":4000}})")
                                 << Edit([](auto &c) { c.mkcp.mkcpMtu = "kept?"; })
                                 << QByteArray(R"({"mkcpTti":"50","mkcpMtu":"0",
        "mkcpUplinkCapacity":"0","mkcpDownlinkCapacity":"100","mkcpCwndMultiplier":"2",
        "mkcpMaxSendingWindow":"4000"})");
    // Missing kcp keys keep what is stored. Keys of the wrong kind do not: in the row above, the
    // text "1350" and the fraction 50.5 both become "0", and the seeded MTU is overwritten.
    QTest::newRow("kcp missing keys keep")
            << QByteArray(R"({"network":"kcp","kcpSettings":{}})")
            << Edit([](auto &c) { c.mkcp.mkcpTti = "20"; }) << QByteArray(R"({"mkcpTti":"20"})");
}

void tst_XrayReadBack::applyStreamSettings()
{
    QFETCH(QByteArray, stream);
    QFETCH(Edit, preset);
    QFETCH(QByteArray, expected);
    XrayServerConfig c;
    // The preset must run before the reader, because the rows check what the reader does to values
    // that are already there.
    preset(c);
    applyStreamSettingsFromJson(object(stream), c);
    QVERIFY(fieldsMatch(c, expected));
}

// Each row gives one JSON value and the two bounds expected from it.
void tst_XrayReadBack::parseIntRange_data()
{
    QTest::addColumn<QJsonValue>("value");
    QTest::addColumn<QString>("lower");
    QTest::addColumn<QString>("upper");
    // Marks a bound the parser did not touch. It has to be the same text that parseIntRange()
    // below puts into both variables before the call.
    const QString keep = "keep";

    QTest::newRow("text range") << QJsonValue("100-1000") << "100"
                                << "1000";
    // Both halves are trimmed after the split, so " 5 - 9 " gives "5" and "9".
    QTest::newRow("spaced") << QJsonValue(" 5 - 9 ") << "5"
                            << "9";
    // A dash in first place is a sign and not a separator, so "-5" is a single number that fills
    // both bounds.
    QTest::newRow("negative") << QJsonValue("-5") << "-5"
                              << "-5";
    // A dash at the end does separate: the upper bound becomes an empty text, which differs from
    // being left alone.
    QTest::newRow("open upper") << QJsonValue("10-") << "10"
                                << "";
    QTest::newRow("one character") << QJsonValue("7") << "7"
                                   << "7";
    // The shortest edge case: a lone dash has nothing on either side to split, so it is treated as
    // one plain value.
    QTest::newRow("single dash") << QJsonValue("-") << "-"
                                 << "-";
    // Text is not checked for digits; whatever has no separator is copied to both bounds as it
    // stands.
    QTest::newRow("no dash") << QJsonValue("abc") << "abc"
                             << "abc";
    // Blank text counts as no value and leaves both bounds as they were.
    QTest::newRow("empty text") << QJsonValue("  ") << keep << keep;
    QTest::newRow("number") << QJsonValue(42) << "42"
                            << "42";
    // A number with a fraction is not rounded to 4 or 5 but gives "0" for both bounds.
    QTest::newRow("fraction") << QJsonValue(4.5) << "0"
                              << "0";
    // 5000000000 does not fit into a 32-bit int, whose largest value is 2147483647, so the result
    // is "0".
    QTest::newRow("beyond 32 bits") << QJsonValue(5e9) << "0"
                                    << "0";
    QTest::newRow("object") << QJsonValue(QJsonObject{ { "from", 1 }, { "to", 3 } }) << "1"
                            << "3";
    // In a non-empty object both bounds are written, and a missing member reads as 0, so only
    // "from": 2 gives "2" and "0".
    QTest::newRow("object from only") << QJsonValue(QJsonObject{ { "from", 2 } }) << "2"
                                      << "0";
    // Inside an object only numbers count. The text "2" reads as 0, although a text at the top
    // level is accepted.
    QTest::newRow("object text from")
            << QJsonValue(QJsonObject{ { "from", "2" }, { "to", 3 } }) << "0"
            << "3";
    // An object without members sets nothing, in contrast to one that has at least one of the two.
    QTest::newRow("empty object") << QJsonValue(QJsonObject()) << keep << keep;
    QTest::newRow("boolean") << QJsonValue(true) << keep << keep;
    QTest::newRow("null") << QJsonValue(QJsonValue::Null) << keep << keep;
    QTest::newRow("array") << QJsonValue(QJsonArray{ 1, 2 }) << keep << keep;
    // An undefined value is what QJsonObject::value() returns for a missing key, so a caller can
    // pass the lookup result on without checking for the key first.
    QTest::newRow("missing") << QJsonValue(QJsonValue::Undefined) << keep << keep;
}

void tst_XrayReadBack::parseIntRange()
{
    QFETCH(QJsonValue, value);
    QString lower = "keep";
    QString upper = "keep";
    // The qualification is needed: inside the class the plain name finds the test slot of the same
    // name, which hides the reader.
    xrayJsonReading::parseIntRange(value, lower, upper);
    // QTEST fetches the expected column itself, which is why only the input is fetched above.
    QTEST(lower, "lower");
    QTEST(upper, "upper");
}

// Rows for the padding reader. The expected list starts with "5", "6" and "false" wherever the row
// leaves the values seeded by the test in place.
void tst_XrayReadBack::readPadding_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QStringList>(
            "expected"); // bytes min, max, obfs, key, header, placement, method

    // Known placements and methods are recognised in any mix of case and brought to one stored
    // spelling: "COOKIE" becomes "Cookie". The xhttp placements read by the stream reader merely
    // get their first letter raised.
    QTest::newRow("normalised") << QByteArray(R"({"xPaddingPlacement":"COOKIE",
        "xPaddingMethod":"TOKENISH","xPaddingKey":"k","xPaddingHeader":"h"})")
                                << QStringList{ "5", "6", "false", "k", "h", "Cookie", "Tokenish" };
    // This placement is stored as separate words, so raising or lowering letters would not be
    // enough to reach it.
    QTest::newRow("query in header")
            << QByteArray(R"({"xPaddingPlacement":"QueryInHeader",
        "xPaddingMethod":"repeat-X"})")
            << QStringList{ "5", "6", "false", "", "", "Query in header", "Repeat-x" };
    // Texts outside the known set pass through as written, so nothing from the document is lost.
    QTest::newRow("other texts unchanged") << QByteArray(R"({"xPaddingPlacement":"Body",
        "xPaddingMethod":"Random"})") << QStringList{ "5", "6", "false", "", "", "Body", "Random" };
    QTest::newRow("obfs read, bytes read")
            << QByteArray(R"({"xPaddingObfsMode":true,
        "xPaddingBytes":"100-1000","xPaddingPlacement":"header"})")
            << QStringList{ "100", "1000", "true", "", "", "Header", "" };
    // Any check for a true value would give false here: the text "no" is not a boolean, and a mode
    // that is present but not a boolean is taken as on.
    QTest::newRow("obfs not boolean is true")
            << QByteArray(R"({"xPaddingObfsMode":"no",
        "xPaddingBytes":{"from":1,"to":2},"xPaddingPlacement":"query"})")
            << QStringList{ "1", "2", "true", "", "", "Query", "" };
    // Empty bytes leave the seeded range "5" to "6". The key, header, placement and method are
    // written even when missing, so here all four end up empty.
    QTest::newRow("empty bytes keep range") << QByteArray(R"({"xPaddingBytes":""})")
                                            << QStringList{ "5", "6", "false", "", "", "", "" };
}

void tst_XrayReadBack::readPadding()
{
    QFETCH(QByteArray, json);
    QFETCH(QStringList, expected);
    XrayXPaddingConfig p;
    p.xPaddingBytesMin = "5";
    p.xPaddingBytesMax = "6";
    p.xPaddingObfsMode = false;
    // Seeded so that the rows without xPaddingKey prove that the old key is cleared and not kept.
    p.xPaddingKey = "old";
    readPaddingFromObject(object(json), p);
    QCOMPARE(QStringList({ p.xPaddingBytesMin, p.xPaddingBytesMax,
                           p.xPaddingObfsMode ? "true" : "false", p.xPaddingKey, p.xPaddingHeader,
                           p.xPaddingPlacement, p.xPaddingMethod }),
             expected);
}

// Rows for reading a server file. The status tells how far the reader got: 1 without inbounds, 2
// for an empty list, 3 when the first inbound has no stream settings, and 0 on success.
void tst_XrayReadBack::fromServerInboundJson_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<Edit>("preset");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("expected");

    // Values held before the read. The fingerprint and the subnet do not occur in the server files
    // below, so they also show what a successful read leaves alone.
    const Edit stored = [](XrayServerConfig &c) {
        c.port = "1";
        c.xrayFlow = "xtls-rprx-vision-udp443";
        c.xrayFingerprint = "chrome";
        c.subnetAddress = "10.0.0.0";
    };
    const QByteArray unchanged = R"({"port":"1","xrayFlow":"xtls-rprx-vision-udp443"})";
    QTest::newRow("no inbounds") << QByteArray("{}") << stored << 1 << unchanged;
    QTest::newRow("empty inbounds") << QByteArray(R"({"inbounds":[]})") << stored << 2 << unchanged;
    // The file does carry port 443, yet the stored "1" must stay: the reader has to find the
    // stream settings before it writes anything.
    QTest::newRow("no stream settings")
            << QByteArray(R"({"inbounds":[{"port":443}]})") << stored << 3 << unchanged;
    // The file says "xtls-rprx-vision" while the stored flow is its longer "-udp443" form. The
    // longer one is kept, since otherwise reading the server file would lose that choice.
    QTest::newRow("flow variant survives") << QByteArray(R"({"inbounds":[{"port":8443,
        "settings":{"clients":[{"id":"a","flow":"xtls-rprx-vision"}]},
        "streamSettings":{"network":"tcp","security":"reality","realitySettings":
        {"dest":"site.example:443","serverNames":["sni.example"]}}}]})")
                                           << stored << 0 << QByteArray(R"({"port":"8443",
        "xrayFlow":"xtls-rprx-vision-udp443","site":"site.example","xraySni":"sni.example",
        "xraySecurity":"reality","xrayTransport":"raw","xrayFingerprint":"chrome",
        "subnetAddress":"10.0.0.0"})");
    // With no flow stored, the file's flow is taken as it is. A file without a port gives an empty
    // port.
    QTest::newRow("flow from file")
            << QByteArray(R"({"inbounds":[{"settings":{"clients":
        [{"id":"a","flow":"xtls-rprx-vision"}]},"streamSettings":{}}]})")
            << nothing << 0 << QByteArray(R"({"xrayFlow":"xtls-rprx-vision","port":""})");
    // A client entry without a flow is information in itself and empties the stored flow.
    QTest::newRow("clients without flow empty it")
            << QByteArray(R"({"inbounds":[{"settings":
        {"clients":[{"id":"a"}]},"streamSettings":{}}]})")
            << stored << 0 << QByteArray(R"({"xrayFlow":""})");
    // An empty client list says nothing about the flow, so the stored one stays.
    QTest::newRow("no clients keep flow")
            << QByteArray(R"({"inbounds":[{"settings":
        {"clients":[]},"streamSettings":{}}]})")
            << stored << 0 << QByteArray(R"({"xrayFlow":"xtls-rprx-vision-udp443"})");
    // The port is read as a number only: the text "443" gives "0", and the stored "1" is replaced.
    QTest::newRow("port as text reads 0") << QByteArray(R"({"inbounds":[{"port":"443",
        "streamSettings":{}}]})") << stored
                                          << 0 << QByteArray(R"({"port":"0"})");
}

void tst_XrayReadBack::fromServerInboundJson()
{
    QFETCH(QByteArray, file);
    QFETCH(Edit, preset);
    QFETCH(int, status);
    QFETCH(QByteArray, expected);
    XrayServerConfig c;
    preset(c);
    // A snapshot of the fields taken after seeding and before reading, for the comparison on
    // failure.
    const QMap<QString, QString> before = xraySettingsFields(c);
    // The reader reports through a number and fills the config passed to it, so both the status
    // and the fields have to be checked.
    QCOMPARE(XrayServerConfig::fromServerInboundJson(object(file), c), status);
    // A failed read must leave no half-filled config. This compares the whole field map, while the
    // row's own expectation names just two fields.
    if (status != 0)
        QCOMPARE(xraySettingsFields(c), before);
    QVERIFY(fieldsMatch(c, expected));
}

// Rows for deriving server settings from a client document. The last column holds the local port
// and client id expected in the client part afterwards.
void tst_XrayReadBack::fromClientOutboundJson_data()
{
    QTest::addColumn<QByteArray>("document");
    QTest::addColumn<bool>("derived");
    QTest::addColumn<QByteArray>("expected");
    QTest::addColumn<QStringList>("clientPart"); // localPort, clientId after the call

    // Without an outbound nothing can be derived: the call returns false, the seeded settings
    // stay, and the client part gets neither port nor id.
    QTest::newRow("no outbounds") << QByteArray(R"({"outbounds":[]})") << false
                                  << QByteArray(R"({"xrayTransport":"xhttp","site":"old"})")
                                  << QStringList{ "", "" };
    QTest::newRow("entry without stream settings")
            << QByteArray(R"({"outbounds":[{"protocol":"vless"}]})") << false
            << QByteArray(R"({"xrayTransport":"xhttp","site":"old"})") << QStringList{ "", "" };
    // A successful read starts the settings afresh: the seeded ALPN "h2", mode "Packet-up", kcp
    // value "20" and the false gRPC switch are all gone. The transport protocol, subnet,
    // third-party mark and settings version are carried over, as the document does not hold them.
    // Port, id and flow come from the vnext entry, and the server name fills the site.
    QTest::newRow("reality document") << clientDocument(R"({"network":"tcp","security":"reality",
        "realitySettings":{"serverName":"sni.example","fingerprint":"chrome","publicKey":"pk"}})",
                                                        R"({"id":"u-1","flow":"xtls-rprx-vision"})")
                                      << true << QByteArray(R"({"xrayTransport":"raw",
        "xraySecurity":"reality","site":"sni.example","xraySni":"sni.example",
        "xrayFingerprint":"chrome","xrayFlow":"xtls-rprx-vision","port":"8443","xrayAlpn":"",
        "xhttpMode":"","xhttpDisableGrpc":"true","mkcpTti":"","transportProto":"udp",
        "subnetAddress":"10.8.0.0","isThirdPartyConfig":"true","xraySettingsVersion":"1"})")
                                      << QStringList{ "10808", "u-1" };
    // Even for the transport in use, seeded values do not shine through: the MTU is "1200" from
    // the document, and the missing tti is empty rather than the seeded "20".
    QTest::newRow("mkcp document")
            << clientDocument(R"({"network":"kcp","security":"none",
        "kcpSettings":{"mtu":1200}})")
            << true << QByteArray(R"({"xrayTransport":"mkcp","xraySecurity":"none",
        "mkcpMtu":"1200","mkcpTti":"","site":"","xrayFingerprint":"","xrayFlow":""})")
            << QStringList{ "10808", "u-1" };
}

void tst_XrayReadBack::fromClientOutboundJson()
{
    QFETCH(QByteArray, document);
    QFETCH(bool, derived);
    QFETCH(QByteArray, expected);
    QFETCH(QStringList, clientPart);

    XrayProtocolConfig p;
    XrayServerConfig &s = p.serverConfig;
    // Each seed differs from what the documents yield, or belongs to the fields that have to
    // survive, so both resetting and carrying over become visible.
    s.xrayTransport = "xhttp";
    s.site = "old";
    s.xrayAlpn = "h2";
    s.transportProto = "udp";
    s.subnetAddress = "10.8.0.0";
    s.isThirdPartyConfig = true;
    s.xraySettingsVersion = 1;
    s.xhttp.xhttpMode = "Packet-up";
    s.xhttp.xhttpDisableGrpc = false;
    s.mkcp.mkcpTti = "20";
    // The client part must exist before the call, as the local port and client id are checked in
    // it afterwards. Its text is a marker and not JSON, because the document is passed as an
    // argument.
    p.clientConfig = XrayClientConfig{ "stored text", "", "" };
    QCOMPARE(p.fromClientOutboundJson(object(document)), derived);
    QVERIFY(fieldsMatch(s, expected));
    QCOMPARE(p.clientConfig->config, QStringLiteral("stored text")); // never touched
    QCOMPARE(QStringList({ p.clientConfig->localPort, p.clientConfig->clientId }), clientPart);
}

// Rows for filling the server settings from the client text stored in the same config. All but the
// last are reasons to give up.
void tst_XrayReadBack::hydration_data()
{
    QTest::addColumn<bool>("hasClientPart");
    QTest::addColumn<QString>("config");
    QTest::addColumn<bool>("result");

    QTest::newRow("no client part") << false << QString() << false;
    QTest::newRow("empty config") << true << QString() << false;
    QTest::newRow("not JSON") << true << QString("not json") << false;
    // Valid JSON, but not an object, so it is refused like text that cannot be parsed.
    QTest::newRow("array") << true << QString("[1]") << false;
    QTest::newRow("no outbounds") << true << QString("{}") << false;
    QTest::newRow("no stream settings")
            << true << QString(R"({"outbounds":[{"protocol":"vless"}]})") << false;
    // The only row with usable stream settings. It names xhttp, which the test can tell from the
    // seeded mkcp.
    QTest::newRow("client document")
            << true << QString::fromUtf8(clientDocument(R"({"network":"xhttp","security":"none"})"))
            << true;
}

void tst_XrayReadBack::hydration()
{
    QFETCH(bool, hasClientPart);
    QFETCH(QString, config);
    QFETCH(bool, result);
    XrayProtocolConfig p;
    p.needsHydration = true;
    // A transport that does not occur in the documents, so a failed call can be seen to have left
    // the settings untouched.
    p.serverConfig.xrayTransport = "mkcp";
    // Left unassigned, the config has no client part at all, which is a different case from a
    // client part with empty text.
    if (hasClientPart)
        p.clientConfig = XrayClientConfig{ config, "", "" };
    QCOMPARE(p.hydrateServerConfigFromClientNative(), result);
    // The flag is cleared only on success. After a failure it stays set, so the config still
    // counts as waiting to be filled.
    QCOMPARE(p.needsHydration, !result);
    QCOMPARE(p.serverConfig.xrayTransport,
             result ? QStringLiteral("xhttp") : QStringLiteral("mkcp"));
}

// Rows for rebuilding the stored client text. A true result does not mean that the text was
// rewritten: it also covers configs left alone on purpose, hence the separate column for
// unchanged.
void tst_XrayReadBack::regenerate_data()
{
    QTest::addColumn<bool>("thirdParty");
    QTest::addColumn<bool>("hasClientPart");
    QTest::addColumn<QString>("config");
    QTest::addColumn<bool>("result");
    QTest::addColumn<bool>("unchanged");

    // The first outbound sends its traffic through a second one by way of dialerProxy. A rebuild
    // from the settings would drop that link.
    const QString chained = QString::fromUtf8(R"({"outbounds":[
        {"tag":"proxy","settings":{"vnext":[{"address":"a","users":[{"id":"u"}]}]},
         "streamSettings":{"sockopt":{"dialerProxy":"frag"}}},{"tag":"frag","protocol":"freedom"}]})");
    const QString ours = QString::fromUtf8(clientDocument(
            R"({"network":"tcp","security":"reality","realitySettings":{"publicKey":"pk"}})"));
    // The document is the same one that gets rebuilt in the last row; the third-party mark alone
    // makes the difference.
    QTest::newRow("imported left alone") << true << true << ours << true << true;
    // The third-party check comes before the one for a client part, so the call succeeds even with
    // nothing stored.
    QTest::newRow("imported even without client part")
            << true << false << QString() << true << true;
    // Not marked as third-party, yet kept word for word because of its chained outbounds.
    QTest::newRow("chained left alone") << false << true << chained << true << true;
    // From here to the last row but one, something needed for a rebuild is absent. The call fails,
    // and the old text must survive.
    QTest::newRow("no client part") << false << false << QString() << false << true;
    QTest::newRow("empty config") << false << true << QString() << false << true;
    QTest::newRow("not an object") << false << true << QString("[]") << false << true;
    QTest::newRow("no outbounds") << false << true << QString("{}") << false << true;
    // The document is complete except for an empty user id. Without an id no working client
    // document can be made, so the old one is kept.
    QTest::newRow("no user id") << false << true
                                << QString::fromUtf8(clientDocument("{}", R"({"id":""})")) << false
                                << true;
    QTest::newRow("rebuilt") << false << true << ours << true << false;
}

void tst_XrayReadBack::regenerate()
{
    QFETCH(bool, thirdParty);
    QFETCH(bool, hasClientPart);
    QFETCH(QString, config);
    QFETCH(bool, result);
    QFETCH(bool, unchanged);
    XrayProtocolConfig p;
    p.serverConfig.isThirdPartyConfig = thirdParty;
    p.serverConfig.xraySecurity = "reality";
    p.needsHydration = true;
    // The port and id differ on purpose from the 10808 and "u-1" in the document, so it shows
    // whether the call refreshed them.
    if (hasClientPart)
        p.clientConfig = XrayClientConfig{ config, "1080", "old-id" };
    QCOMPARE(p.regenerateClientConfigFromNative(), result);
    QVERIFY(p.needsHydration); // never touched here
    // The checks below reach into the client part, so the case without one has to end here. It
    // also proves that the call does not create one.
    if (!hasClientPart) {
        QVERIFY(!p.hasClientConfig());
        return;
    }
    if (unchanged) {
        QCOMPARE(p.clientConfig->config, config);
        QCOMPARE(p.clientConfig->localPort, QStringLiteral("1080"));
        QCOMPARE(p.clientConfig->clientId, QStringLiteral("old-id"));
    } else {
        // Only a difference is checked here; the next test compares the exact content of a rebuilt
        // document.
        QVERIFY(p.clientConfig->config != config);
        QCOMPARE(p.clientConfig->localPort, QStringLiteral("10808"));
        QCOMPARE(p.clientConfig->clientId, QStringLiteral("u-1"));
    }
}

// Builds a client document, stores it with an altered local port, changes the settings and
// rebuilds. The result must follow the current settings, while the address, id and keys are
// recovered from the stored text.
void tst_XrayReadBack::regenerateRebuildsFromCurrentSettings()
{
    XrayProtocolConfig p;
    p.serverConfig.xrayTransport = "raw";
    p.serverConfig.xraySecurity = "reality";
    p.serverConfig.port = "443";
    // The same inputs serve twice: for the document that is stored, and for the one the rebuild is
    // compared with at the end.
    const XrayClientOutboundInputs inputs{ "srv.example", "u-9", "PK", "sid", "" };
    QJsonObject document = p.toClientOutboundJson(inputs);
    document = QJsonObject(document);
    // The stored document was made for another local port and the old port.
    QJsonArray inbounds = document.value("inbounds").toArray();
    // Qt's JSON containers hand out copies, so the changed inbound has to be put back into the
    // array, and the array back into the document.
    QJsonObject inbound = inbounds.at(0).toObject();
    inbound.insert("port", 2080);
    inbounds.replace(0, inbound);
    document.insert("inbounds", inbounds);
    // Stored with indentation, so that the later check for a text without line breaks shows a
    // change. The client id is left empty to see it filled in.
    p.clientConfig = XrayClientConfig{
        QString::fromUtf8(QJsonDocument(document).toJson(QJsonDocument::Indented)), "2080", ""
    };

    // Changed after the document was stored, so the old text still says 443 and has no trace of
    // the new server name.
    p.serverConfig.port = "8443";
    p.serverConfig.xraySni = "new.example";
    QVERIFY(p.regenerateClientConfigFromNative());
    const QString text = p.clientConfig->config;
    QVERIFY(!text.contains(QLatin1Char('\n'))); // compact
    const QJsonObject rebuilt = object(text.toUtf8());
    // The strongest check: equality with a fresh build from the same inputs means that each input
    // was read back from the old text, and that the new port and name were used.
    QCOMPARE(rebuilt, p.toClientOutboundJson(inputs));
    // The local port 2080 from the stored document is not carried over; the rebuilt one has 10808
    // again, as a JSON number.
    QCOMPARE(rebuilt.value("inbounds").toArray().at(0).toObject().value("port"), QJsonValue(10808));
    QCOMPARE(p.clientConfig->localPort, QStringLiteral("10808"));
    QCOMPARE(p.clientConfig->clientId, QStringLiteral("u-9"));
}

// Rows for finding the user id in a client document. Whatever is missing or of the wrong type on
// the way gives an empty text.
void tst_XrayReadBack::idFromNativeJson_data()
{
    QTest::addColumn<QByteArray>("document");
    QTest::addColumn<QString>("id");

    QTest::newRow("built document") << clientDocument("{}") << "u-1";
    QTest::newRow("empty") << QByteArray("{}") << "";
    QTest::newRow("outbounds not an array") << QByteArray(R"({"outbounds":{}})") << "";
    QTest::newRow("users empty")
            << QByteArray(R"({"outbounds":[{"settings":{"vnext":[{"address":"a","users":[]}]}}]})")
            << "";
    // A numeric id is not converted to "7" but treated as absent.
    QTest::newRow("id not a string")
            << QByteArray(R"({"outbounds":[{"settings":{"vnext":[{"users":[{"id":7}]}]}}]})") << "";
    QTest::newRow("first user")
            << QByteArray(
                       R"({"outbounds":[{"settings":{"vnext":[{"users":[{"id":"one"},{"id":"two"}]}]}}]})")
            << "one";
    // The first outbound only names the next one through dialerProxy. The id is found by following
    // that tag from "a" to "b".
    QTest::newRow("through the chain") << QByteArray(R"({"outbounds":[
        {"tag":"a","streamSettings":{"sockopt":{"dialerProxy":"b"}}},
        {"tag":"b","settings":{"vnext":[{"users":[{"id":"chained"}]}]}}]})")
                                       << "chained";
    // Here the chain ends at an outbound without vnext, so the search falls back to the first
    // outbound that has one, which is "a".
    QTest::newRow("entry without vnext: first that has one") << QByteArray(R"({"outbounds":[
        {"tag":"a","settings":{"vnext":[{"users":[{"id":"first"}]}]},
         "streamSettings":{"sockopt":{"dialerProxy":"b"}}},
        {"tag":"b","protocol":"freedom"}]})") << "first";
}

void tst_XrayReadBack::idFromNativeJson()
{
    QFETCH(QByteArray, document);
    QTEST(XrayClientConfig::idFromNativeJson(object(document)), "id");
}

// Rows for reading the local port of a client document as text.
void tst_XrayReadBack::localPortFromNativeJson_data()
{
    QTest::addColumn<QByteArray>("document");
    QTest::addColumn<QString>("localPort");

    QTest::newRow("built document") << clientDocument("{}") << "10808";
    QTest::newRow("no inbounds") << QByteArray("{}") << "";
    QTest::newRow("empty inbounds") << QByteArray(R"({"inbounds":[]})") << "";
    // A port given as text is accepted and trimmed, unlike the port of a server file, where text
    // reads as "0".
    QTest::newRow("text with blanks")
            << QByteArray(R"({"inbounds":[{"port":" 1080 "}]})") << "1080";
    QTest::newRow("blank text") << QByteArray(R"({"inbounds":[{"port":"  "}]})") << "";
    QTest::newRow("number") << QByteArray(R"({"inbounds":[{"port":1080}]})") << "1080";
    // A number with a fraction gives "0", while a value that is neither number nor text, as in the
    // next row, gives an empty text.
    QTest::newRow("fraction") << QByteArray(R"({"inbounds":[{"port":1080.5}]})") << "0";
    QTest::newRow("boolean") << QByteArray(R"({"inbounds":[{"port":true}]})") << "";
    QTest::newRow("no port") << QByteArray(R"({"inbounds":[{}]})") << "";
    // The search does not move on: the first inbound has no port, so the 9 in the second is not
    // used.
    QTest::newRow("first inbound only") << QByteArray(R"({"inbounds":[{},{"port":9}]})") << "";
}

void tst_XrayReadBack::localPortFromNativeJson()
{
    QFETCH(QByteArray, document);
    QTEST(XrayClientConfig::localPortFromNativeJson(object(document)), "localPort");
}

// Makes nine rows, one for each pairing of three transports and three securities, named for
// example "mkcp/tls".
void tst_XrayReadBack::serverFileRoundTrip_data()
{
    QTest::addColumn<QString>("transport");
    QTest::addColumn<QString>("security");
    for (const char *t : { "raw", "xhttp", "mkcp" }) {
        for (const char *s : { "reality", "tls", "none" })
            QTest::addRow("%s/%s", t, s) << t << s;
    }
}

// Writes a full config to a server file, reads it into an empty one and compares all fields. The
// expectation starts as a copy of the original and is then cut down to what the file can carry.
void tst_XrayReadBack::serverFileRoundTrip()
{
    QFETCH(QString, transport);
    QFETCH(QString, security);
    // What the server file carries comes back as it was set, in stored spellings.
    XrayServerConfig original;
    original.site = "site.example";
    original.xrayTransport = transport;
    original.xraySecurity = security;
    original.applyDefaults(true);
    // These values are set after the defaults, so that the defaults cannot replace them and the
    // file has to carry something set by hand.
    original.port = "8443";
    original.xhttp.xhttpPath = "/p";
    original.xhttp.xPadding.xPaddingBytesMin = "200";
    original.xhttp.xPadding.xPaddingBytesMax = "400";
    original.mkcp.mkcpMtu = "1400";

    const QJsonArray clients{ XrayServerConfig::makeClientEntry("id", "xtls-rprx-vision") };
    const QJsonObject file = original.toServerInboundJson({ clients, "priv", "sid" });
    XrayServerConfig read;
    // Reading into a fresh config matters: a value that the file does not carry shows up as empty
    // instead of being covered by an old one.
    QCOMPARE(XrayServerConfig::fromServerInboundJson(file, read), 0);
    // The file has no place for what only the client uses; mKCP drops REALITY.
    XrayServerConfig expected = original;
    expected.transportProto.clear();
    expected.xhttp.xhttpUplinkMethod.clear();
    expected.xhttp.xhttpScMinPostsIntervalMsMin.clear();
    expected.xhttp.xhttpScMinPostsIntervalMsMax.clear();
    // For this pair the security is read back as "none". The site and name are cleared here
    // because the conditions below test the row's own security, which is still "reality".
    if (transport == "mkcp" && security == "reality") {
        expected.xraySecurity = "none";
        expected.site.clear();
        expected.xraySni.clear();
    }
    // A TLS section carries the server name but no site, and reading it does not fill the site
    // from the name, so only the name comes back.
    if (security == "none" || security == "tls")
        expected.site.clear();
    if (security == "none")
        expected.xraySni.clear();
    // The ALPN list comes back with TLS only, as neither of the other two securities has a place
    // for it.
    if (security == "none" || security == "reality")
        expected.xrayAlpn.clear();
    // Only the section of the chosen transport is in the file, so the other one comes back in its
    // default state. This also overrides the path and padding set above.
    if (transport != "xhttp")
        expected.xhttp = XrayXhttpConfig();
    // With mkcp the section comes back filled: "1400" is the MTU set above, and the others are
    // expected although this test sets none of them itself.
    if (transport != "mkcp")
        expected.mkcp = XrayMkcpConfig();
    else
        expected.mkcp = { "50", "1400", "5", "20", "1", "" };
    if (transport == "xhttp") {
        // Written with their fallbacks, so they come back filled.
        expected.xhttp.xPadding.xPaddingKey = "x_padding";
        expected.xhttp.xPadding.xPaddingHeader = "X-Padding";
    }
    // Compared as flat maps, so a failure can name the single field that differs along with both
    // of its texts.
    const QMap<QString, QString> actualFields = xraySettingsFields(read);
    const QMap<QString, QString> expectedFields = xraySettingsFields(expected);
    for (auto it = expectedFields.begin(); it != expectedFields.end(); ++it)
        QVERIFY2(actualFields.value(it.key()) == it.value(),
                 qPrintable(it.key() + ": " + actualFields.value(it.key()) + " != " + it.value()));
}

// Runs the tests without a GUI application. The include below is needed because the Q_OBJECT class
// is defined in this source file, so its generated code has to be compiled in here.
QTEST_GUILESS_MAIN(tst_XrayReadBack)
#include "tst_xrayreadback.moc"
