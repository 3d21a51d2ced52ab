/*
 * Checks the JSON that XrayServerConfig writes for both ends of a connection, and the static
 * helpers that read and edit the client list in a server file. Most of the work is in one table:
 * each row edits a fresh configuration, builds the stream settings for one side and compares the
 * value at one path. Further tests compare a whole server file, its port and its list of keys. The
 * helper tests feed in literal JSON, including malformed shapes, and check the result or the
 * status code. No engine or file is involved.
 */
#include "configs/xrayprotocolconfig.h"

#include <QJsonDocument>
#include <QTest>

#include <functional>

using namespace corvane;

namespace {

using Edit = std::function<void(XrayServerConfig &)>;

// The value at a slash-separated path of object keys and array indexes;
// undefined when any level is missing.
QJsonValue at(const QJsonObject &root, const QString &path)
{
    // Walks down one level per path part, holding a copy of the current value. "inbounds/0/port"
    // goes through an object, an array and an object again.
    QJsonValue v = root;
    for (const QString &part : path.split(QLatin1Char('/'))) {
        bool isIndex = false;
        const int index = part.toInt(&isIndex);
        if (isIndex && v.isArray()) {
            const QJsonArray a = v.toArray();
            // An index past the end counts as missing, like an unknown key.
            if (index >= a.size())
                return QJsonValue(QJsonValue::Undefined);
            v = a.at(index);
        } else if (v.isObject() && v.toObject().contains(part)) {
            // A numeric part lands here when the current value is an object, and is then used as
            // an ordinary key.
            v = v.toObject().value(part);
        } else {
            return QJsonValue(QJsonValue::Undefined);
        }
    }
    return v;
}

// The expected value for a key that must not be written. Undefined differs from JSON null, so a
// key written with null would not match it.
const QJsonValue absent(QJsonValue::Undefined);

// Gives QCOMPARE text to print when two documents differ. QJsonObject keeps its keys sorted, so
// equal objects give equal text whatever order they were filled in.
QString compact(const QJsonObject &o)
{
    return QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Compact));
}

// Security is "none" so that the XHTTP rows see no TLS or REALITY objects. The remaining fields
// keep their initial values, and many rows below test just those.
XrayServerConfig xhttpSettings()
{
    XrayServerConfig c;
    c.xrayTransport = "xhttp";
    c.xraySecurity = "none";
    return c;
}

XrayServerConfig mkcpSettings()
{
    XrayServerConfig c;
    c.xrayTransport = "mkcp";
    c.xraySecurity = "none";
    return c;
}

} // namespace

// QFETCH and addColumn pass values through QVariant, which needs these two types declared. The
// macro has to stand outside any namespace.
Q_DECLARE_METATYPE(Edit)
Q_DECLARE_METATYPE(corvane::XrayStreamSide)

class tst_XrayServerFile : public QObject
{
    Q_OBJECT

private slots:
    void streamSettings_data();
    void streamSettings();
    void sideSpecificKeysStayOnTheirSide();
    void defaultServerFile();
    void serverFilePort_data();
    void serverFilePort();
    void realityOverMkcpHasNoRealityObject();
    void clientsFromServerInboundJson_data();
    void clientsFromServerInboundJson();
    void setClientsInServerInboundJson_data();
    void setClientsInServerInboundJson();
    void clientEntries();
    void indexAndFirstId_data();
    void indexAndFirstId();
    void applyFlowToClients();
};

// Each row holds an edit, a side, a path into the stream settings and the value expected there.
// Naming a single path keeps a row independent of the other keys; rows whose path is a whole
// object also fail on extra keys.
void tst_XrayServerFile::streamSettings_data()
{
    QTest::addColumn<Edit>("edit");
    QTest::addColumn<XrayStreamSide>("side");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QJsonValue>("expected");

    const auto S = XrayStreamSide::Server;
    const auto C = XrayStreamSide::Client;
    // Wraps an edit so that it starts from the XHTTP settings. The wrapper replaces the whole
    // configuration, so it must run before the edit or it would wipe the change. The edit is
    // captured by copy because the row uses it long after this function has returned.
    auto xh = [](Edit e) {
        return Edit([e](XrayServerConfig &c) {
            c = xhttpSettings();
            e(c);
        });
    };
    auto kcp = [](Edit e) {
        return Edit([e](XrayServerConfig &c) {
            c = mkcpSettings();
            e(c);
        });
    };
    // Changes only the security, so the transport stays at its initial value unless the inner edit
    // sets another, as the xhttp and mkcp fingerprint rows do.
    auto tls = [](Edit e) {
        return Edit([e](XrayServerConfig &c) {
            c.xraySecurity = "tls";
            e(c);
        });
    };
    const Edit none = [](XrayServerConfig &) {};

    // Network and security are always written.
    QTest::newRow("empty security written") << none << S << "security" << QJsonValue("");
    // A configuration nobody touched is written with the network name "tcp".
    QTest::newRow("raw network") << none << S << "network" << QJsonValue("tcp");
    QTest::newRow("raw adds no transport object") << none << C << "xhttpSettings" << absent;

    // TLS.
    QTest::newRow("tls empty sni written")
            << tls([](auto &) {}) << S << "tlsSettings/serverName" << QJsonValue("");
    QTest::newRow("tls alpn default")
            << tls([](auto &) {}) << S << "tlsSettings/alpn" << QJsonValue(QJsonArray{ "h2" });
    // The text is split at commas, each piece is trimmed and empty pieces are dropped. "HTTP/2" is
    // translated to the protocol id "h2", so four pieces leave three entries.
    QTest::newRow("tls alpn pieces")
            << tls([](auto &c) { c.xrayAlpn = " HTTP/2 ,http/1.1,,h3"; }) << S << "tlsSettings/alpn"
            << QJsonValue(QJsonArray{ "h2", "http/1.1", "h3" });
    // Only the HTTP names are matched without regard to case: "Http/1.1" becomes "http/1.1", while
    // "H3" and "h3" pass through as two separate entries.
    QTest::newRow("tls alpn duplicates kept, case kept")
            << tls([](auto &c) { c.xrayAlpn = "H3,h3, Http/1.1"; }) << C << "tlsSettings/alpn"
            << QJsonValue(QJsonArray{ "H3", "h3", "http/1.1" });
    // When no piece is left the key is omitted, not written as an empty array.
    QTest::newRow("tls alpn only commas")
            << tls([](auto &c) { c.xrayAlpn = " , ,"; }) << C << "tlsSettings/alpn" << absent;
    QTest::newRow("tls certificates on server")
            << tls([](auto &) {}) << S << "tlsSettings/certificates"
            << QJsonValue(QJsonArray{
                       QJsonObject{ { "certificateFile", "/opt/corvane/xray/tls_cert.pem" },
                                    { "keyFile", "/opt/corvane/xray/tls_key.pem" } } });
    // The certificate paths belong to our own server, so a third-party configuration does not get
    // them even on the server side.
    QTest::newRow("tls third party has no certificates")
            << tls([](auto &c) { c.isThirdPartyConfig = true; }) << S << "tlsSettings/certificates"
            << absent;
    QTest::newRow("tls no certificates on client")
            << tls([](auto &) {}) << C << "tlsSettings/certificates" << absent;
    // The fingerprint is written on the client for raw and XHTTP, but not for mKCP and not on the
    // server. An empty setting still yields a value, "firefox".
    QTest::newRow("tls fingerprint on client raw")
            << tls([](auto &c) { c.xrayFingerprint = "chrome"; }) << C << "tlsSettings/fingerprint"
            << QJsonValue("chrome");
    QTest::newRow("tls empty fingerprint falls back")
            << tls([](auto &c) { c.xrayFingerprint = ""; }) << C << "tlsSettings/fingerprint"
            << QJsonValue("firefox");
    QTest::newRow("tls fingerprint on client xhttp")
            << tls([](auto &c) { c.xrayTransport = "xhttp"; }) << C << "tlsSettings/fingerprint"
            << QJsonValue("firefox");
    QTest::newRow("tls no fingerprint on client mkcp")
            << tls([](auto &c) { c.xrayTransport = "mkcp"; }) << C << "tlsSettings/fingerprint"
            << absent;
    QTest::newRow("tls no fingerprint on server")
            << tls([](auto &) {}) << S << "tlsSettings/fingerprint" << absent;
    // Security is compared with its case, so "TLS" does not count as "tls" and no TLS object
    // appears.
    QTest::newRow("TLS in capitals adds nothing")
            << Edit([](auto &c) { c.xraySecurity = "TLS"; }) << C << "tlsSettings" << absent;

    // REALITY from this builder: client side only.
    QTest::newRow("reality client object")
            << Edit([](auto &c) {
                   // Both settings are empty here: the fingerprint falls back to "firefox", while
                   // the server name is written as an empty string. The row compares the whole
                   // object, so an additional key would fail it.
                   c.xraySecurity = "reality";
                   c.xrayFingerprint = "";
               })
            << C << "realitySettings"
            << QJsonValue(QJsonObject{ { "fingerprint", "firefox" }, { "serverName", "" } });
    // The server's REALITY object needs a private key and short ids, which this builder is not
    // given. toServerInboundJson takes them and adds the object, as defaultServerFile shows.
    QTest::newRow("reality not from builder on server")
            << Edit([](auto &c) { c.xraySecurity = "reality"; }) << S << "realitySettings"
            << absent;
    // REALITY is not combined with mKCP: the object is left out, and
    // realityOverMkcpHasNoRealityObject checks that security then becomes "none".
    QTest::newRow("reality over mkcp is none") << Edit([](auto &c) {
        c.xraySecurity = "reality";
        c.xrayTransport = "mkcp";
    }) << C << "realitySettings" << absent;

    // XHTTP.
    QTest::newRow("xhttp default host")
            << xh([](auto &) {}) << S << "xhttpSettings/host" << QJsonValue("www.bing.com");
    // The host is passed on as typed, including the leading space, whereas the path below is
    // trimmed.
    QTest::newRow("xhttp host unchanged") << xh([](auto &c) { c.xhttp.xhttpHost = " H.example"; })
                                          << S << "xhttpSettings/host" << QJsonValue(" H.example");
    QTest::newRow("xhttp empty path")
            << xh([](auto &) {}) << S << "xhttpSettings/path" << QJsonValue("/");
    // Blank text is trimmed to nothing and then treated like an empty path.
    QTest::newRow("xhttp blank path") << xh([](auto &c) { c.xhttp.xhttpPath = "  "; }) << S
                                      << "xhttpSettings/path" << QJsonValue("/");
    // Trimming comes before the slash is added: " api " becomes "api" and then "/api". A path that
    // already starts with a slash gets no second one.
    QTest::newRow("xhttp path gets slash") << xh([](auto &c) { c.xhttp.xhttpPath = " api "; }) << C
                                           << "xhttpSettings/path" << QJsonValue("/api");
    QTest::newRow("xhttp path kept") << xh([](auto &c) { c.xhttp.xhttpPath = "/a/b"; }) << S
                                     << "xhttpSettings/path" << QJsonValue("/a/b");
    QTest::newRow("xhttp empty mode is auto")
            << xh([](auto &) {}) << S << "xhttpSettings/mode" << QJsonValue("auto");
    QTest::newRow("xhttp mode lower-cased")
            << xh([](auto &c) { c.xhttp.xhttpMode = "Stream-one"; }) << S << "xhttpSettings/mode"
            << QJsonValue("stream-one");
    // GET is kept only together with the packet-up mode. Both texts are normalised on the way, so
    // "get" and "Packet-up" still count as a match.
    QTest::newRow("uplink get packet-up") << xh([](auto &c) {
        c.xhttp.xhttpUplinkMethod = "get";
        c.xhttp.xhttpMode = "Packet-up";
    }) << C << "xhttpSettings/uplinkHTTPMethod"
                                          << QJsonValue("GET");
    // The same method with another mode is replaced by POST, with no error raised. An edit in the
    // order of these two checks would show up in this pair of rows.
    QTest::newRow("uplink get stream-one") << xh([](auto &c) {
        c.xhttp.xhttpUplinkMethod = "get";
        c.xhttp.xhttpMode = "Stream-one";
    }) << C << "xhttpSettings/uplinkHTTPMethod"
                                           << QJsonValue("POST");
    // Other methods are upper-cased and kept in any mode; here the mode is empty, which means
    // auto.
    QTest::newRow("uplink put upper-cased")
            << xh([](auto &c) { c.xhttp.xhttpUplinkMethod = "put"; }) << C
            << "xhttpSettings/uplinkHTTPMethod" << QJsonValue("PUT");
    QTest::newRow("uplink empty is POST")
            << xh([](auto &) {}) << C << "xhttpSettings/uplinkHTTPMethod" << QJsonValue("POST");
    QTest::newRow("uplink method not on server")
            << xh([](auto &c) { c.xhttp.xhttpUplinkMethod = "PUT"; }) << S
            << "xhttpSettings/uplinkHTTPMethod" << absent;
    // The switch is on in an untouched configuration. These header flags are written when true and
    // left out when off, so false never appears in the rows below.
    QTest::newRow("grpc switch on")
            << xh([](auto &) {}) << S << "xhttpSettings/noGRPCHeader" << QJsonValue(true);
    QTest::newRow("grpc switch off") << xh([](auto &c) { c.xhttp.xhttpDisableGrpc = false; }) << S
                                     << "xhttpSettings/noGRPCHeader" << absent;
    QTest::newRow("sse switch off") << xh([](auto &c) { c.xhttp.xhttpDisableSse = false; }) << C
                                    << "xhttpSettings/noSSEHeader" << absent;
    // "None" is expressed by leaving the key out. Other placements are written in lower case, as
    // "Cookie" and "Header" show.
    QTest::newRow("session placement none")
            << xh([](auto &c) { c.xhttp.xhttpSessionPlacement = "None"; }) << S
            << "xhttpSettings/sessionIDPlacement" << absent;
    QTest::newRow("session placement cookie")
            << xh([](auto &c) { c.xhttp.xhttpSessionPlacement = "Cookie"; }) << S
            << "xhttpSettings/sessionIDPlacement" << QJsonValue("cookie");
    QTest::newRow("seq placement header")
            << xh([](auto &c) { c.xhttp.xhttpSeqPlacement = "Header"; }) << C
            << "xhttpSettings/seqPlacement" << QJsonValue("header");
    QTest::newRow("session key") << xh([](auto &c) { c.xhttp.xhttpSessionKey = "sid"; }) << S
                                 << "xhttpSettings/sessionIDKey" << QJsonValue("sid");
    // The key names for session, sequence and data are written only when they are set, so an empty
    // one does not reach the engine.
    QTest::newRow("no empty seq key") << xh([](auto &) {}) << S << "xhttpSettings/seqKey" << absent;
    QTest::newRow("data placement empty")
            << xh([](auto &) {}) << S << "xhttpSettings/uplinkDataPlacement" << QJsonValue("body");
    // The header placement for uplink data needs packet-up mode. With stream-one the key is
    // dropped, not replaced by another placement.
    QTest::newRow("data placement header stream-one") << xh([](auto &c) {
        c.xhttp.xhttpUplinkDataPlacement = "Header";
        c.xhttp.xhttpMode = "Stream-one";
    }) << S << "xhttpSettings/uplinkDataPlacement" << absent;
    // The mode is empty here and counts as auto, which is not packet-up, so the cookie placement
    // is dropped as well.
    QTest::newRow("data placement cookie auto")
            << xh([](auto &c) { c.xhttp.xhttpUplinkDataPlacement = "Cookie"; }) << C
            << "xhttpSettings/uplinkDataPlacement" << absent;
    QTest::newRow("data placement header packet-up") << xh([](auto &c) {
        c.xhttp.xhttpUplinkDataPlacement = "Header";
        c.xhttp.xhttpMode = "Packet-up";
    }) << S << "xhttpSettings/uplinkDataPlacement" << QJsonValue("header");
    // "auto" does not depend on packet-up: it is written although this row leaves the mode empty.
    // The same holds for "body", the value used for an empty setting.
    QTest::newRow("data placement auto")
            << xh([](auto &c) { c.xhttp.xhttpUplinkDataPlacement = "Auto"; }) << S
            << "xhttpSettings/uplinkDataPlacement" << QJsonValue("auto");
    QTest::newRow("data key") << xh([](auto &c) { c.xhttp.xhttpUplinkDataKey = "d"; }) << S
                              << "xhttpSettings/uplinkDataKey" << QJsonValue("d");
    // The texts "0" and "" both mean that no chunk size is set, and the key is left out.
    QTest::newRow("chunk size 0") << xh([](auto &c) { c.xhttp.xhttpUplinkChunkSize = "0"; }) << C
                                  << "xhttpSettings/uplinkChunkSize" << absent;
    QTest::newRow("chunk size empty")
            << xh([](auto &) {}) << C << "xhttpSettings/uplinkChunkSize" << absent;
    // The setting is text but the JSON value must be a number, 512 and not "512".
    QTest::newRow("chunk size 512") << xh([](auto &c) { c.xhttp.xhttpUplinkChunkSize = "512"; })
                                    << C << "xhttpSettings/uplinkChunkSize" << QJsonValue(512);
    // "abc" is set and is not "0", so the key is written, with the 0 that a failed conversion
    // yields. Omission is thus decided on the text, not on the converted number.
    QTest::newRow("chunk size not a number")
            << xh([](auto &c) { c.xhttp.xhttpUplinkChunkSize = "abc"; }) << C
            << "xhttpSettings/uplinkChunkSize" << QJsonValue(0);
    QTest::newRow("chunk size not on server")
            << xh([](auto &c) { c.xhttp.xhttpUplinkChunkSize = "512"; }) << S
            << "xhttpSettings/uplinkChunkSize" << absent;
    // 5000000000 is above 2147483647, the largest 32-bit int, so this setting has to be converted
    // as a 64-bit number. A 32-bit conversion would fail and give 0.
    QTest::newRow("buffered posts 64-bit")
            << xh([](auto &c) { c.xhttp.xhttpScMaxBufferedPosts = "5000000000"; }) << S
            << "xhttpSettings/scMaxBufferedPosts" << QJsonValue(qint64(5000000000));
    QTest::newRow("buffered posts not a number")
            << xh([](auto &c) { c.xhttp.xhttpScMaxBufferedPosts = "x"; }) << S
            << "xhttpSettings/scMaxBufferedPosts" << QJsonValue(0);
    // A range with both ends empty is omitted. If one end is set, the other takes its own default,
    // which the next rows show for different keys.
    QTest::newRow("max each post absent")
            << xh([](auto &) {}) << S << "xhttpSettings/scMaxEachPostBytes" << absent;
    // The minimum is given and the maximum defaults to 1000000, so both ends happen to be equal.
    // This range stays a string even then, unlike the XMUX pairs.
    QTest::newRow("max each post defaults")
            << xh([](auto &c) { c.xhttp.xhttpScMaxEachPostBytesMin = "1000000"; }) << S
            << "xhttpSettings/scMaxEachPostBytes" << QJsonValue("1000000-1000000");
    // Here the maximum 900 is given and the minimum defaults to 100.
    QTest::newRow("min posts interval default min")
            << xh([](auto &c) { c.xhttp.xhttpScMinPostsIntervalMsMax = "900"; }) << C
            << "xhttpSettings/scMinPostsIntervalMs" << QJsonValue("100-900");
    // The same setting as above, but this interval is written for the client alone.
    QTest::newRow("min posts interval not on server")
            << xh([](auto &c) { c.xhttp.xhttpScMinPostsIntervalMsMax = "900"; }) << S
            << "xhttpSettings/scMinPostsIntervalMs" << absent;
    QTest::newRow("stream-up secs default max")
            << xh([](auto &c) { c.xhttp.xhttpScStreamUpServerSecsMin = "5"; }) << S
            << "xhttpSettings/scStreamUpServerSecs" << QJsonValue("5-100");

    // Padding.
    QTest::newRow("padding off") << xh([](auto &c) {
        // With the mode off, the padding details are left out even if they are filled in, so the
        // key "k" is ignored.
        c.xhttp.xPadding.xPaddingObfsMode = false;
        c.xhttp.xPadding.xPaddingKey = "k";
    }) << S << "xhttpSettings/xPaddingKey"
                                 << absent;
    // The mode itself is written as false, unlike the header flags above, which vanish when off.
    QTest::newRow("padding off still says so")
            << xh([](auto &c) { c.xhttp.xPadding.xPaddingObfsMode = false; }) << C
            << "xhttpSettings/xPaddingObfsMode" << QJsonValue(false);
    QTest::newRow("padding bytes both empty")
            << xh([](auto &) {}) << S << "xhttpSettings/xPaddingBytes" << absent;
    // The empty minimum defaults to 100, and the given maximum 50 is below that. The upper end is
    // raised to the lower one, which gives "100-100" instead of a reversed range.
    QTest::newRow("padding bytes raised to low")
            << xh([](auto &c) { c.xhttp.xPadding.xPaddingBytesMax = "50"; }) << S
            << "xhttpSettings/xPaddingBytes" << QJsonValue("100-100");
    QTest::newRow("padding bytes default max")
            << xh([](auto &c) { c.xhttp.xPadding.xPaddingBytesMin = "200"; }) << S
            << "xhttpSettings/xPaddingBytes" << QJsonValue("200-1000");
    // Failed conversions give 0 for both ends. The defaults 100 and 1000 stand in for empty text
    // only.
    QTest::newRow("padding bytes not numbers") << xh([](auto &c) {
        c.xhttp.xPadding.xPaddingBytesMin = "a";
        c.xhttp.xPadding.xPaddingBytesMax = "b";
    }) << S << "xhttpSettings/xPaddingBytes" << QJsonValue("0-0");
    QTest::newRow("padding key default")
            << xh([](auto &) {}) << S << "xhttpSettings/xPaddingKey" << QJsonValue("x_padding");
    QTest::newRow("padding header default")
            << xh([](auto &) {}) << C << "xhttpSettings/xPaddingHeader" << QJsonValue("X-Padding");
    QTest::newRow("padding placement default")
            << xh([](auto &) {}) << S << "xhttpSettings/xPaddingPlacement" << QJsonValue("cookie");
    // Settings hold the label shown to people, and the builder maps it to the engine's spelling.
    // Lower-casing alone would not produce "queryInHeader".
    QTest::newRow("padding placement query in header")
            << xh([](auto &c) { c.xhttp.xPadding.xPaddingPlacement = "Query in header"; }) << S
            << "xhttpSettings/xPaddingPlacement" << QJsonValue("queryInHeader");
    QTest::newRow("padding method default")
            << xh([](auto &) {}) << S << "xhttpSettings/xPaddingMethod" << QJsonValue("repeat-x");
    // "Zero" is also written as "repeat-x", the same value as the default.
    QTest::newRow("padding method zero")
            << xh([](auto &c) { c.xhttp.xPadding.xPaddingMethod = "Zero"; }) << S
            << "xhttpSettings/xPaddingMethod" << QJsonValue("repeat-x");

    // XMUX: client side only.
    QTest::newRow("xmux all zero") << xh([](auto &) {}) << C << "xhttpSettings/xmux" << absent;
    // A pair with equal ends collapses into a single JSON number.
    QTest::newRow("xmux equal pair number") << xh([](auto &c) {
        c.xhttp.xmux.xmuxMaxConcurrencyMin = "16";
        c.xhttp.xmux.xmuxMaxConcurrencyMax = "16";
    }) << C << "xhttpSettings/xmux/maxConcurrency"
                                            << QJsonValue(16);
    // Different ends are written as a string range, so the type of the value depends on the pair.
    QTest::newRow("xmux pair range") << xh([](auto &c) {
        c.xhttp.xmux.xmuxMaxConnectionsMin = "16";
        c.xhttp.xmux.xmuxMaxConnectionsMax = "32";
    }) << C << "xhttpSettings/xmux/maxConnections"
                                     << QJsonValue("16-32");
    // An empty end counts as 0 and the ends are not put in order, hence "8-0".
    QTest::newRow("xmux empty max") << xh([](auto &c) {
        c.xhttp.xmux.xmuxCMaxReuseTimesMin = "8";
        c.xhttp.xmux.xmuxCMaxReuseTimesMax = "";
    }) << C << "xhttpSettings/xmux/cMaxReuseTimes"
                                    << QJsonValue("8-0");
    QTest::newRow("xmux empty min") << xh([](auto &c) {
        c.xhttp.xmux.xmuxHMaxRequestTimesMin = "";
        c.xhttp.xmux.xmuxHMaxRequestTimesMax = "4";
    }) << C << "xhttpSettings/xmux/hMaxRequestTimes"
                                    << QJsonValue("0-4");
    // Both ends are equal, but the text is no number, so the pair stays a string instead of
    // collapsing to 0.
    QTest::newRow("xmux equal non-numbers") << xh([](auto &c) {
        c.xhttp.xmux.xmuxHMaxReusableSecsMin = "x";
        c.xhttp.xmux.xmuxHMaxReusableSecsMax = "x";
    }) << C << "xhttpSettings/xmux/hMaxReusableSecs"
                                            << QJsonValue("x-x");
    // The keep-alive period alone is enough to create the object. Comparing all of it shows that
    // pairs left at zero are not written.
    QTest::newRow("xmux keep-alive alone")
            << xh([](auto &c) { c.xhttp.xmux.xmuxHKeepAlivePeriod = "30"; }) << C
            << "xhttpSettings/xmux" << QJsonValue(QJsonObject{ { "hKeepAlivePeriod", 30 } });
    // The switch wins over the values: a period of 30 is set, yet no object is written.
    QTest::newRow("xmux disabled") << xh([](auto &c) {
        c.xhttp.xmux.xmuxEnabled = false;
        c.xhttp.xmux.xmuxHKeepAlivePeriod = "30";
    }) << C << "xhttpSettings/xmux" << absent;
    QTest::newRow("xmux not on server")
            << xh([](auto &c) { c.xhttp.xmux.xmuxHKeepAlivePeriod = "30"; }) << S
            << "xhttpSettings/xmux" << absent;

    // mKCP, clamped into what the engine accepts.
    const QJsonObject kcpDefaults{ { "tti", 50 },
                                   { "mtu", 1350 },
                                   { "uplinkCapacity", 5 },
                                   { "downlinkCapacity", 20 },
                                   { "cwndMultiplier", 1 } };
    // The whole object is compared, so this row also shows that no sending window is written by
    // default.
    QTest::newRow("kcp defaults") << kcp([](auto &) {}) << S << "kcpSettings"
                                  << QJsonValue(kcpDefaults);
    QTest::newRow("kcp defaults on client")
            << kcp([](auto &) {}) << C << "kcpSettings" << QJsonValue(kcpDefaults);
    // The MTU is clamped to 576 through 1460: 9000 becomes 1460, and 100 in the next row becomes
    // 576.
    QTest::newRow("kcp mtu high") << kcp([](auto &c) { c.mkcp.mkcpMtu = "9000"; }) << S
                                  << "kcpSettings/mtu" << QJsonValue(1460);
    QTest::newRow("kcp mtu low") << kcp([](auto &c) { c.mkcp.mkcpMtu = "100"; }) << S
                                 << "kcpSettings/mtu" << QJsonValue(576);
    // Text that is no number gives the default 1350. Converting it to 0 and clamping would give
    // 576 instead.
    QTest::newRow("kcp mtu not a number") << kcp([](auto &c) { c.mkcp.mkcpMtu = "big"; }) << S
                                          << "kcpSettings/mtu" << QJsonValue(1350);
    // 99999999999 does not fit in 32 bits, so the conversion fails and the default is used. The
    // value is not treated as merely too high, which would give 1460.
    QTest::newRow("kcp mtu beyond 32 bits") << kcp([](auto &c) { c.mkcp.mkcpMtu = "99999999999"; })
                                            << S << "kcpSettings/mtu" << QJsonValue(1350);
    // The interval is clamped to 10 through 100, so 5 becomes 10 and 500 becomes 100.
    QTest::newRow("kcp tti low") << kcp([](auto &c) { c.mkcp.mkcpTti = "5"; }) << S
                                 << "kcpSettings/tti" << QJsonValue(10);
    QTest::newRow("kcp tti high") << kcp([](auto &c) { c.mkcp.mkcpTti = "500"; }) << S
                                  << "kcpSettings/tti" << QJsonValue(100);
    // The multiplier has a lower bound of 1.
    QTest::newRow("kcp cwnd zero") << kcp([](auto &c) { c.mkcp.mkcpCwndMultiplier = "0"; }) << S
                                   << "kcpSettings/cwndMultiplier" << QJsonValue(1);
    // Capacities have no such upper limit; 100000 passes unchanged.
    QTest::newRow("kcp capacity unbounded")
            << kcp([](auto &c) { c.mkcp.mkcpUplinkCapacity = "100000"; }) << S
            << "kcpSettings/uplinkCapacity" << QJsonValue(100000);
    // Unlike the MTU, a capacity that is no number becomes 0 and not its default of 20.
    QTest::newRow("kcp capacity not a number")
            << kcp([](auto &c) { c.mkcp.mkcpDownlinkCapacity = "x"; }) << S
            << "kcpSettings/downlinkCapacity" << QJsonValue(0);
    // A sending window smaller than the MTU is left out: 1000 is below the default 1350, while
    // 2000 in the next row is above it.
    QTest::newRow("kcp window below mtu")
            << kcp([](auto &c) { c.mkcp.mkcpMaxSendingWindow = "1000"; }) << S
            << "kcpSettings/maxSendingWindow" << absent;
    QTest::newRow("kcp window above mtu")
            << kcp([](auto &c) { c.mkcp.mkcpMaxSendingWindow = "2000"; }) << S
            << "kcpSettings/maxSendingWindow" << QJsonValue(2000);
    // The window is compared with the clamped MTU. 9000 is first cut to 1460, and a window of 1460
    // is not below that, so it is written. Compared with the raw 9000 it would be dropped.
    QTest::newRow("kcp window against clamped mtu") << kcp([](auto &c) {
        c.mkcp.mkcpMtu = "9000";
        c.mkcp.mkcpMaxSendingWindow = "1460";
    }) << S << "kcpSettings/maxSendingWindow" << QJsonValue(1460);
    // The transport name is case-sensitive too: "MKCP" is not recognised and gets no kcpSettings.
    QTest::newRow("MKCP capitals adds nothing")
            << Edit([](auto &c) { c.xrayTransport = "MKCP"; }) << S << "kcpSettings" << absent;
}

// Runs one row: a new configuration, the edit, then the builder for the chosen side. Nothing
// carries over between rows.
void tst_XrayServerFile::streamSettings()
{
    QFETCH(Edit, edit);
    QFETCH(XrayStreamSide, side);
    QFETCH(QString, path);
    QFETCH(QJsonValue, expected);

    XrayServerConfig c;
    edit(c);
    const QJsonObject stream = c.streamSettingsJson(side);
    QCOMPARE(at(stream, path), expected);
    // The two named shorthands are the same builder.
    QCOMPARE(side == XrayStreamSide::Server ? c.serverStreamSettings() : c.clientStreamSettings(),
             stream);
}

// Fills in each client-only setting, so that a key missing on the server is missing because of the
// side and not because it was empty. The reference h writes straight into c, which both builders
// then read.
void tst_XrayServerFile::sideSpecificKeysStayOnTheirSide()
{
    XrayServerConfig c = xhttpSettings();
    c.xraySecurity = "tls";
    XrayXhttpConfig &h = c.xhttp;
    h.xhttpUplinkMethod = "PUT";
    h.xhttpUplinkChunkSize = "512";
    h.xhttpScMinPostsIntervalMsMin = "10";
    h.xmux.xmuxMaxConcurrencyMin = "4";
    const QJsonObject server = c.serverStreamSettings().value("xhttpSettings").toObject();
    for (const char *key :
         { "uplinkHTTPMethod", "uplinkChunkSize", "scMinPostsIntervalMs", "xmux" })
        QVERIFY2(!server.contains(key), key);
    const QJsonObject client = c.clientStreamSettings().value("xhttpSettings").toObject();
    // The counterpart of the server loop: without it, a builder that dropped these keys on both
    // sides would pass.
    for (const char *key :
         { "uplinkHTTPMethod", "uplinkChunkSize", "scMinPostsIntervalMs", "xmux" })
        QVERIFY2(client.contains(key), key);
    // Everything else is written the same way on both sides.
    QJsonObject clientRest = client;
    for (const char *key :
         { "uplinkHTTPMethod", "uplinkChunkSize", "scMinPostsIntervalMs", "xmux" })
        clientRest.remove(key);
    // A key added to one side alone makes this comparison fail. Such a key must be added to the
    // lists above as well.
    QCOMPARE(clientRest, server);
}

void tst_XrayServerFile::defaultServerFile()
{
    XrayServerConfig c;
    c.site = "www.example.com";
    c.applyDefaults(false);
    // Port and SNI are cleared after applyDefaults, so the file has to fall back by itself: to
    // port 443, and to the site as server name.
    c.port.clear();
    c.xraySni.clear();
    const QJsonArray clients{ QJsonObject{ { "id", "u-1" } } };
    // The private key and the short id come from the caller and not from the configuration. They
    // end up in realitySettings below.
    const QJsonObject file = c.toServerInboundJson({ clients, "PRIV", "ab12" });

    const QJsonObject expected = QJsonDocument::fromJson(R"({
        "log": {"loglevel": "error"},
        "inbounds": [{
            "port": 443,
            "protocol": "vless",
            "settings": {"clients": [{"id": "u-1"}], "decryption": "none"},
            "streamSettings": {
                "network": "tcp",
                "security": "reality",
                "realitySettings": {
                    "dest": "www.example.com:443",
                    "privateKey": "PRIV",
                    "serverNames": ["www.example.com"],
                    "shortIds": ["ab12"]
                }
            }
        }],
        "outbounds": [{"protocol": "freedom"}]
    })")
                                         .object();
    // A typing error in the literal would make fromJson return an empty document. This check
    // reports that directly instead of leaving a confusing mismatch.
    QVERIFY(!expected.isEmpty());
    QCOMPARE(compact(file), compact(expected));

    // The camouflage site is reached on 443 whatever port we serve on; the SNI wins over the site.
    c.port = "8443";
    c.xraySni = "sni.example";
    // Built again from the same configuration to show which values follow the port and the SNI.
    // The inbound moves to 8443 and serverNames changes, while dest keeps both the site and 443.
    const QJsonObject other = c.toServerInboundJson({ clients, "PRIV", "ab12" });
    QCOMPARE(at(other, "inbounds/0/port"), QJsonValue(8443));
    QCOMPARE(at(other, "inbounds/0/streamSettings/realitySettings/dest"),
             QJsonValue("www.example.com:443"));
    QCOMPARE(at(other, "inbounds/0/streamSettings/realitySettings/serverNames"),
             QJsonValue(QJsonArray{ "sni.example" }));
}

// Empty text means 443, and text that is no decimal int gives 0. 4294967296 is 2 to the power of
// 32, so it does not fit. "0x1bb" would be 443 in hexadecimal, so the row would notice if the
// conversion accepted that prefix.
void tst_XrayServerFile::serverFilePort_data()
{
    QTest::addColumn<QString>("port");
    QTest::addColumn<int>("expected");
    QTest::newRow("empty") << "" << 443;
    QTest::newRow("8443") << "8443" << 8443;
    QTest::newRow("abc") << "abc" << 0;
    QTest::newRow("beyond 32 bits") << "4294967296" << 0;
    QTest::newRow("hex is not decimal") << "0x1bb" << 0;
}

void tst_XrayServerFile::serverFilePort()
{
    QFETCH(QString, port);
    QFETCH(int, expected);
    XrayServerConfig c;
    c.port = port;
    const QJsonObject file = c.toServerInboundJson({});
    const QJsonValue value = at(file, "inbounds/0/port");
    // toInt() returns 0 for a JSON string as well, which would satisfy the rows expecting 0. The
    // type is therefore checked first.
    QVERIFY(value.isDouble());
    QCOMPARE(value.toInt(), expected);
}

// The combination cannot be served, so the file is written as plain mKCP: security turns into
// "none" and the private key passed in is not used.
void tst_XrayServerFile::realityOverMkcpHasNoRealityObject()
{
    XrayServerConfig c;
    c.site = "www.example.com";
    c.xrayTransport = "mkcp";
    c.xraySecurity = "reality";
    const QJsonObject file = c.toServerInboundJson({ {}, "PRIV", "ab" });
    const QJsonObject stream = at(file, "inbounds/0/streamSettings").toObject();
    QCOMPARE(stream.value("security"), QJsonValue("none"));
    QCOMPARE(stream.value("network"), QJsonValue("kcp"));
    QVERIFY(!stream.contains("realitySettings"));
    QVERIFY(stream.contains("kcpSettings"));
    // Nothing beyond the fixed sections: no listen address, tag, sniffing or routing.
    QCOMPARE(file.keys(), QStringList({ "inbounds", "log", "outbounds" }));
    // keys() returns the names sorted, so the expected lists must be in alphabetical order.
    QCOMPARE(at(file, "inbounds/0").toObject().keys(),
             QStringList({ "port", "protocol", "settings", "streamSettings" }));
}

// The list is read from the first inbound only; the second one in the first row is ignored. In the
// other rows a level is missing or has the wrong type, and the answer is an empty array.
void tst_XrayServerFile::clientsFromServerInboundJson_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("normal") << QByteArray(R"({"inbounds":[{"settings":{"clients":[{"id":"a"}]}},
                                         {"settings":{"clients":[{"id":"b"}]}}]})")
                            << QByteArray(R"([{"id":"a"}])");
    QTest::newRow("no inbounds") << QByteArray("{}") << QByteArray("[]");
    QTest::newRow("inbounds not array") << QByteArray(R"({"inbounds":{}})") << QByteArray("[]");
    QTest::newRow("empty inbounds") << QByteArray(R"({"inbounds":[]})") << QByteArray("[]");
    QTest::newRow("no settings") << QByteArray(R"({"inbounds":[{}]})") << QByteArray("[]");
    QTest::newRow("clients not array")
            << QByteArray(R"({"inbounds":[{"settings":{"clients":"x"}}]})") << QByteArray("[]");
    QTest::newRow("inbound not object") << QByteArray(R"({"inbounds":[5]})") << QByteArray("[]");
}

void tst_XrayServerFile::clientsFromServerInboundJson()
{
    QFETCH(QByteArray, file);
    QFETCH(QByteArray, expected);
    QCOMPARE(XrayServerConfig::clientsFromServerInboundJson(QJsonDocument::fromJson(file).object()),
             QJsonDocument::fromJson(expected).array());
}

// Status 0 means the list was set. 1 stands for a file without "inbounds", 2 for "inbounds" that
// is no array or is empty, and 4 for a first inbound without settings.
void tst_XrayServerFile::setClientsInServerInboundJson_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("after"); // empty: unchanged

    QTest::newRow("no inbounds") << QByteArray("{}") << 1 << QByteArray();
    QTest::newRow("inbounds not array") << QByteArray(R"({"inbounds":7})") << 2 << QByteArray();
    QTest::newRow("empty inbounds") << QByteArray(R"({"inbounds":[]})") << 2 << QByteArray();
    QTest::newRow("no settings") << QByteArray(R"({"inbounds":[{"port":1}]})") << 4 << QByteArray();
    // Only the clients of the first inbound change. Its port and decryption, the log section and
    // the second inbound must come through as they were.
    QTest::newRow("replaced, rest kept")
            << QByteArray(R"({"log":{},"inbounds":[{"port":1,"settings":{"clients":[{"id":"old"}],
                      "decryption":"none"}},{"port":2,"settings":{"clients":[]}}]})")
            << 0
            << QByteArray(R"({"log":{},"inbounds":[{"port":1,"settings":{"clients":[{"id":"new"}],
                      "decryption":"none"}},{"port":2,"settings":{"clients":[]}}]})");
    // An empty settings object is enough, as the missing list is then created.
    QTest::newRow("settings without clients")
            << QByteArray(R"({"inbounds":[{"settings":{}}]})") << 0
            << QByteArray(R"({"inbounds":[{"settings":{"clients":[{"id":"new"}]}}]})");
}

void tst_XrayServerFile::setClientsInServerInboundJson()
{
    QFETCH(QByteArray, file);
    QFETCH(int, status);
    QFETCH(QByteArray, after);
    const QJsonObject before = QJsonDocument::fromJson(file).object();
    // The function edits its argument in place, so the original is kept in "before" for
    // comparison.
    QJsonObject edited = before;
    QCOMPARE(XrayServerConfig::setClientsInServerInboundJson(
                     edited, QJsonArray{ QJsonObject{ { "id", "new" } } }),
             status);
    // After a failure the document must equal the original, so a caller never holds a half-edited
    // file. An empty "after" in the table stands for this case.
    QCOMPARE(edited, after.isEmpty() ? before : QJsonDocument::fromJson(after).object());
}

// The flow key exists only when there is a flow, while the id is written even if empty. Applying a
// flow replaces the old one, applying an empty one removes the key, and other keys such as "email"
// survive.
void tst_XrayServerFile::clientEntries()
{
    QCOMPARE(XrayServerConfig::makeClientEntry("u", "xtls-rprx-vision"),
             QJsonObject({ { "id", "u" }, { "flow", "xtls-rprx-vision" } }));
    QCOMPARE(XrayServerConfig::makeClientEntry("u", ""), QJsonObject({ { "id", "u" } }));
    QCOMPARE(XrayServerConfig::makeClientEntry("", ""), QJsonObject({ { "id", "" } }));

    const QJsonObject entry{ { "id", "u" }, { "flow", "old" }, { "email", "e" } };
    QCOMPARE(XrayServerConfig::applyFlowToClient(entry, "new"),
             QJsonObject({ { "id", "u" }, { "flow", "new" }, { "email", "e" } }));
    QCOMPARE(XrayServerConfig::applyFlowToClient(entry, ""),
             QJsonObject({ { "id", "u" }, { "email", "e" } }));
}

void tst_XrayServerFile::indexAndFirstId_data()
{
    QTest::addColumn<QByteArray>("clients");
    QTest::addColumn<QString>("id");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("firstId");

    // Mixes the shapes a list may contain: no id at index 1, an empty id at 2, the same id at 3
    // and 4, and a bare number at 5. Searching for "b" must stop at 3, the first match.
    const QByteArray list = R"([{"id":"a"},{"flow":"f"},{"id":""},{"id":"b"},{"id":"b"},5])";
    QTest::newRow("found") << list << "b" << 3 << "a";
    QTest::newRow("case-sensitive") << list << "B" << -1 << "a";
    // Index 2 does hold an empty id, yet the search answers -1, so an unset id cannot pick a
    // client by accident.
    QTest::newRow("empty id never found") << list << "" << -1 << "a";
    QTest::newRow("absent") << list << "zz" << -1 << "a";
    QTest::newRow("empty list") << QByteArray("[]") << "a" << -1 << "";
    // firstClientId looks at the first entry alone. Its id is a number and not text, so the result
    // is empty, although the entry at index 1 has the id "x".
    QTest::newRow("first without id") << QByteArray(R"([{"id":1},{"id":"x"}])") << "x" << 1 << "";
}

void tst_XrayServerFile::indexAndFirstId()
{
    QFETCH(QByteArray, clients);
    QFETCH(QString, id);
    const QJsonArray array = QJsonDocument::fromJson(clients).array();
    // QTEST fetches the expected value from the named column itself, which is why "index" and
    // "firstId" have no QFETCH here.
    QTEST(XrayServerConfig::indexOfClient(array, id), "index");
    QTEST(XrayServerConfig::firstClientId(array), "firstId");
}

// The input has two entries with an id, one without and a bare number, so that the two filters
// give different results.
void tst_XrayServerFile::applyFlowToClients()
{
    const QJsonArray clients =
            QJsonDocument::fromJson(
                    R"([{"id":"a","email":"x"},{"flow":"old"},{"id":"b","flow":"old"},7])")
                    .array();
    const QJsonArray copy = clients;

    // WithId does more than skip the other entries: it leaves them out of the result, so four
    // elements become two and the positions shift.
    QCOMPARE(XrayServerConfig::applyFlowToClients(clients, "f", XrayClientListFilter::WithId),
             QJsonDocument::fromJson(R"([{"id":"a","email":"x","flow":"f"},{"id":"b","flow":"f"}])")
                     .array());
    // All keeps the four positions. The number 7 is treated as an empty object and comes out with
    // nothing but the flow.
    QCOMPARE(
            XrayServerConfig::applyFlowToClients(clients, "f", XrayClientListFilter::All),
            QJsonDocument::fromJson(
                    R"([{"id":"a","email":"x","flow":"f"},{"flow":"f"},{"id":"b","flow":"f"},{"flow":"f"}])")
                    .array());
    // An empty flow removes the key from each entry. Entries that held nothing else remain as
    // empty objects, so the length does not change.
    QCOMPARE(XrayServerConfig::applyFlowToClients(clients, "", XrayClientListFilter::All),
             QJsonDocument::fromJson(R"([{"id":"a","email":"x"},{},{"id":"b"},{}])").array());
    // The function returns a new list and must leave the one passed in untouched.
    QCOMPARE(clients, copy);
}

// Building JSON needs no window system, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(tst_XrayServerFile)
#include "tst_xrayserverfile.moc"
