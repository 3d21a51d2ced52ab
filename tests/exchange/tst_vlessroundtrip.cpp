// What we export imports back the same: every client our own server can issue
// and a table of links as other tools write them go through import -> export
// -> import, and the outbounds are compared field by field.
#include "configs/xrayprotocolconfig.h"
#include "exchange/vless.h"
#include "linktestsupport.h"

#include <QJsonArray>
#include <QTest>

using namespace corvane;
using namespace corvane::serialization;
using linktest::show;

namespace {

using Fields = QMap<QString, QJsonValue>;

// Every leaf of a JSON value under its path ("a.b[0].c").
void flatten(const QJsonValue &value, const QString &path, Fields &out)
{
    // Goes down by recursion and adds ".key" for an object and "[i]" for an array, so
    // {"a":{"b":[{"c":1}]}} becomes the single entry "a.b[0].c" with the value 1. An empty object
    // or array adds no entry and so counts the same as an absent one.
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

// Starts with an empty path, so top-level keys get no leading dot; the literal paths in
// normalised() rely on that.
Fields fieldsOf(const QJsonObject &outbound)
{
    Fields fields;
    flatten(outbound, QString(), fields);
    return fields;
}

// The differing paths of two field maps, one per line; empty when equal.
QString differences(const Fields &expected, const Fields &actual)
{
    QStringList lines;
    // The paths of both sides are taken together, so a field that only one of them has is reported
    // too. Sorting keeps the parts of one object next to each other in the message.
    QStringList paths = expected.keys() + actual.keys();
    paths.removeDuplicates();
    paths.sort();
    for (const QString &path : paths) {
        // value() gives null for a path that is not in the map. A field missing on one side thus
        // differs from whatever non-null value the other side holds.
        if (expected.value(path) != actual.value(path))
            lines << path + ": " +
                            QJsonDocument(QJsonArray{ expected.value(path) })
                                    .toJson(QJsonDocument::Compact) +
                            " then " +
                            QJsonDocument(QJsonArray{ actual.value(path) })
                                    .toJson(QJsonDocument::Compact);
    }
    return lines.join('\n');
}

// An empty configuration, which is what the reader returns for a refused link, gives an empty
// object here, as first() on an empty QJsonArray yields an undefined value. The tests recognise a
// failed import by that.
QJsonObject outboundOf(const QJsonObject &config)
{
    return config.value("outbounds").toArray().first().toObject();
}

// What one import yields. An empty outbound means that the link was refused, and error then holds
// the reader's reason.
struct Passage
{
    QJsonObject outbound;
    QString alias;
    QString link;
    QString error;
};

// One import: the link read by the vless reader.
Passage importLink(const QString &link)
{
    Passage p;
    p.link = link;
    const QJsonObject config = vless::Deserialize(link, p.alias, p.error);
    p.outbound = outboundOf(config);
    return p;
}

// One export: the outbound written as a link with `alias`.
QString exportOutbound(const QJsonObject &outbound, const QString &alias, QString &error)
{
    // Export takes two steps: ServerOf picks the server's fields out of the outbound or refuses
    // with a reason in error, and Serialize writes them as a link. An empty string returned from
    // here means refusal.
    const std::optional<VlessServerObject> server = vless::ServerOf(outbound, error);
    return server ? vless::Serialize(*server, alias) : QString();
}

// An outbound as the engine reads it, for comparing the whole of it: engine
// defaults are normalised away (absent and empty texts are alike, "tcp" or
// "raw" and "none" are the defaults, mKCP's defaults are the engine's own),
// and the one thing the link reader drops on purpose is dropped on both sides:
// the "h2" element of streamSettings.tlsSettings.alpn.
Fields normalised(const QJsonObject &outbound)
{
    // A field is left out only if path and value both match: a tti of 50 goes, a tti of 20 stays
    // and is compared. The values are compared as JSON, so the number 50 matches and the text "50"
    // does not.
    static const Fields engineDefaults{
        { "streamSettings.network", "tcp" },
        { "streamSettings.security", "none" },
        { "streamSettings.kcpSettings.tti", 50 },
        { "streamSettings.kcpSettings.mtu", 1350 },
        { "streamSettings.kcpSettings.uplinkCapacity", 5 },
        { "streamSettings.kcpSettings.downlinkCapacity", 20 },
        { "streamSettings.kcpSettings.cwndMultiplier", 1 },
    };
    const Fields all = fieldsOf(outbound);
    Fields result;
    QStringList alpn;
    for (auto it = all.begin(); it != all.end(); ++it) {
        const QString &path = it.key();
        // ALPN elements are set aside instead of being copied, because leaving one out changes the
        // index in the paths of those after it.
        if (path.startsWith("streamSettings.tlsSettings.alpn[")) {
            if (it.value().toString() != "h2")
                alpn << it.value().toString();
            continue;
        }
        if (it.value() == QJsonValue(QString()))
            continue;
        // Needs a line of its own, since the table holds one value per path and "tcp" has that
        // place.
        if (path == "streamSettings.network" && it.value() == "raw")
            continue;
        if (engineDefaults.contains(path) && engineDefaults.value(path) == it.value())
            continue;
        result.insert(path, it.value());
    }
    // The remaining elements are numbered afresh. From ["h2","http/1.1"] only "http/1.1" is left,
    // and it moves from alpn[1] to alpn[0], where an import of the list without "h2" has it as
    // well.
    for (qsizetype i = 0; i < alpn.size(); ++i)
        result.insert("streamSettings.tlsSettings.alpn[" + QString::number(i) + ']', alpn.at(i));
    return result;
}

// The same inputs go into each issued client, so the rows differ by their server settings alone.
// The values are given by position and have to follow the order XrayClientOutboundInputs expects.
const XrayClientOutboundInputs issuedTo{ "vpn.example.net", "0b7cd5ab-4f43-4a5c-9d2e-3f1a2b3c4d5e",
                                         "Z84J2IelR9ch3k8VtlVhhs5ycBUlXA7wHBWcBrjqnAw",
                                         "6ba85179e30d4fc2", "AB:CD" };

} // namespace

// Two kinds of comparison are used. An issued outbound and an imported one may spell engine
// defaults differently, so both go through normalised() first. Two imported outbounds come from
// the same reader and have to agree field by field as they are.
class tst_VlessRoundTrip : public QObject
{
    Q_OBJECT

private slots:
    void serverIssuedClients_data();
    void serverIssuedClients();
    void linksOfOtherTools_data();
    void linksOfOtherTools();
    void exportRefusesNowhere_data();
    void exportRefusesNowhere();
};

void tst_VlessRoundTrip::serverIssuedClients_data()
{
    QTest::addColumn<QString>("transport");
    QTest::addColumn<QString>("security");
    QTest::addColumn<QString>("flow");
    QTest::addColumn<QString>("xhttpPath");
    QTest::addColumn<QString>("alpn");
    // Selects the block of XHTTP settings in the test: 0 leaves them alone, 1 fills them in, 2
    // turns the switches off.
    QTest::addColumn<int>("xhttpVariant");

    // Every transport and security our server templates make, with and without
    // the flow the user may choose; XHTTP also with a path of the user's own.
    const QStringList transports{ "raw", "xhttp", "mkcp" };
    const QStringList securities{ "reality", "tls", "none" };
    const QStringList flows{ "xtls-rprx-vision", "" };
    // Three transports, three securities and two flows make 18 rows; with the three rows after the
    // loop and two more per security at the end there are 27.
    for (const QString &transport : transports) {
        for (const QString &security : securities) {
            for (const QString &flow : flows) {
                const QString name = transport + ' ' + security + ' ' +
                        (flow.isEmpty() ? QString("no flow") : flow);
                QTest::newRow(qPrintable(name)) << transport << security << flow << ""
                                                << "" << 0;
            }
        }
    }
    QTest::newRow("xhttp reality, own path") << "xhttp"
                                             << "reality"
                                             << ""
                                             << "/api/v2/stream"
                                             << "" << 0;
    // The path holds a blank and a percent sign. Both need escaping in a link, and a bare "%"
    // would be read as the start of an escape, so this row fails if the export writes the path as
    // it stands.
    QTest::newRow("xhttp tls, own path, alpn") << "xhttp"
                                               << "tls"
                                               << ""
                                               << "/a b%c"
                                               << "HTTP/2,HTTP/1.1" << 0;
    QTest::newRow("raw tls, http/1.1 only") << "raw"
                                            << "tls"
                                            << "xtls-rprx-vision"
                                            << ""
                                            << "HTTP/1.1" << 0;
    // Every XHTTP setting the templates can set, in both padding states.
    for (const QString &security : securities) {
        QTest::newRow(qPrintable("xhttp " + security + ", every setting"))
                << "xhttp" << security << ""
                << "/up"
                << "" << 1;
        // The path stays empty here, unlike in the row above, so this variant runs with whatever
        // path the server settings arrive at.
        QTest::newRow(qPrintable("xhttp " + security + ", no padding, headers on"))
                << "xhttp" << security << ""
                << ""
                << "" << 2;
    }
}

void tst_VlessRoundTrip::serverIssuedClients()
{
    QFETCH(QString, transport);
    QFETCH(QString, security);
    QFETCH(QString, flow);
    QFETCH(QString, xhttpPath);
    QFETCH(QString, alpn);
    QFETCH(int, xhttpVariant);

    XrayProtocolConfig protocol;
    // A reference, like h below: the values have to end up in protocol itself, because the client
    // is built from protocol and not from a copy.
    XrayServerConfig &server = protocol.serverConfig;
    server.xrayTransport = transport;
    server.xraySecurity = security;
    server.xrayFlow = flow;
    server.xraySni = "www.example.com";
    server.xrayAlpn = alpn;
    server.xhttp.xhttpPath = xhttpPath;
    XrayXhttpConfig &h = server.xhttp;
    // The words are written the way the server settings hold them, such as "Packet-up", whereas a
    // link says mode=packet-up. Numbers are texts here, and each range is a pair of a minimum and
    // a larger maximum.
    if (xhttpVariant == 1) {
        h.xhttpMode = "Packet-up";
        h.xhttpHost = "cdn.example.org";
        h.xhttpSessionPlacement = "Header";
        h.xhttpSessionKey = "X-Session";
        h.xhttpSeqPlacement = "Query";
        h.xhttpSeqKey = "seq";
        h.xhttpUplinkDataPlacement = "Header";
        h.xhttpUplinkDataKey = "X-Data";
        h.xhttpUplinkMethod = "PUT";
        h.xhttpUplinkChunkSize = "4096";
        h.xhttpScMinPostsIntervalMsMin = "50";
        h.xhttpScMinPostsIntervalMsMax = "200";
        h.xhttpScMaxBufferedPosts = "30";
        h.xhttpScMaxEachPostBytesMin = "500000";
        h.xhttpScMaxEachPostBytesMax = "900000";
        h.xhttpScStreamUpServerSecsMin = "5";
        h.xhttpScStreamUpServerSecsMax = "60";
        h.xPadding.xPaddingObfsMode = true;
        h.xPadding.xPaddingBytesMin = "200";
        h.xPadding.xPaddingBytesMax = "800";
        h.xPadding.xPaddingKey = "pad";
        h.xPadding.xPaddingHeader = "X-Pad";
        h.xPadding.xPaddingPlacement = "Header";
        h.xmux.xmuxMaxConcurrencyMin = "16";
        h.xmux.xmuxMaxConcurrencyMax = "32";
        h.xmux.xmuxHMaxReusableSecsMin = "1800";
        h.xmux.xmuxHMaxReusableSecsMax = "3000";
        h.xmux.xmuxHKeepAlivePeriod = "30";
    } else if (xhttpVariant == 2) {
        // The opposite case: switches that are set to false have to survive the link too, and not
        // come back as if they had never been mentioned.
        h.xhttpDisableGrpc = false;
        h.xhttpDisableSse = false;
        h.xPadding.xPaddingObfsMode = false;
        h.xmux.xmuxEnabled = false;
    }
    // The row's values have to be in place before this call, as the client is built from the
    // settings it leaves behind.
    server.applyDefaults(false);
    const QJsonObject issued = outboundOf(protocol.toClientOutboundJson(issuedTo));

    QString error;
    const QString exported = exportOutbound(issued, "VadevodIVE", error);
    QVERIFY2(!exported.isEmpty(), qPrintable(error));
    const Passage first = importLink(exported);
    QVERIFY2(!first.outbound.isEmpty(), qPrintable(exported + ": " + first.error));
    QCOMPARE(first.alias, QStringLiteral("VadevodIVE"));

    // The link carries the whole issued client, the certificate pin and every
    // XHTTP setting included.
    const QString lost = differences(normalised(issued), normalised(first.outbound));
    QVERIFY2(lost.isEmpty(), qPrintable(exported + '\n' + lost));

    // The second link may differ from the first in one place only: an "h2"
    // of "alpn", which the reader drops on purpose.
    const QString again = exportOutbound(first.outbound, first.alias, error);
    const Passage second = importLink(again);
    const QString changed = differences(fieldsOf(first.outbound), fieldsOf(second.outbound));
    QVERIFY2(changed.isEmpty(), qPrintable(again + '\n' + changed));
}

// A row has no expected JSON. The links are judged by whether a second reading agrees with the
// first, so a new one can be added by its text alone.
void tst_VlessRoundTrip::linksOfOtherTools_data()
{
    QTest::addColumn<QString>("link");

    const QString id = "9f1c2a5e-1b3d-4c6e-8f70-a1b2c3d4e5f6";
    const QString at = id + "@";
    QTest::newRow("reality vision raw, encoded name") << "vless://" + at +
                    "203.0.113.5:443?encryption=none&flow=xtls-rprx-vision&security=reality"
                    "&sni=www.microsoft.com&fp=chrome&pbk="
                    "Z84J2IelR9ch3k8VtlVhhs5ycBUlXA7wHBWcBrjqnAw"
                    "&sid=6ba85179e30d4fc2&spx=%2F&type=tcp&headerType=none#me%40home";
    QTest::newRow("reality xhttp packet-up") << "vless://" + at +
                    "203.0.113.5:8443?encryption=none&security=reality&sni=cdn.example.org"
                    "&fp=firefox&pbk=Z84J2IelR9ch3k8VtlVhhs5ycBUlXA7wHBWcBrjqnAw&sid=ab&type=xhttp"
                    "&path=%2Fxh%2Fup&host=cdn.example.org&mode=packet-up#xhttp";
    // Decoded, the path is "/ws?ed=2048". Its question mark and equals sign have to be escaped
    // again on export, or the path would no longer be told apart from the query around it. The
    // alpn list names "h2", which is gone after the first import already and so makes no
    // difference between the two.
    QTest::newRow("tls ws with early data and alpn") << "vless://" + at +
                    "edge.example.com:443?encryption=none&security=tls&sni=edge.example.com"
                    "&alpn=h2%2Chttp%2F1.1&fp=randomized&type=ws&host=edge.example.com"
                    "&path=%2Fws%3Fed%3D2048#WS%20edge";
    QTest::newRow("tls grpc multi") << "vless://" + at +
                    "grpc.example.com:443?encryption=none&security=tls&sni=grpc.example.com"
                    "&type=grpc&serviceName=svc%2Fname&mode=multi#gRPC";
    QTest::newRow("tls grpc gun mode") << "vless://" + at +
                    "grpc.example.com:443?security=tls&type=grpc&serviceName=svc&mode=gun#g";
    QTest::newRow("tls vision raw, our own form") << "vless://" + at +
                    "198.51.100.7:443?encryption=none&security=tls&flow=xtls-rprx-vision"
                    "&sni=www.example.com&fp=firefox&alpn=http%2F1.1#VadevodIVE";
    QTest::newRow("tls xhttp stream-one") << "vless://" + at +
                    "198.51.100.7:443?type=xhttp&encryption=none&security=tls"
                    "&sni=www.example.com&fp=chrome&path=%2Fcustom&host=www.bing.com&mode=stream-"
                    "one#x";
    QTest::newRow("no security ws")
            << "vless://" + at + "10.0.0.1:8080?type=ws&path=%2Fplain#plain";
    // The shortest link in the table: id, host and port, with neither query nor name. Whatever
    // alias the reader gives it has to be the same after the second import.
    QTest::newRow("no security raw, no name") << "vless://" + at + "10.0.0.1:8080";
    // The brackets keep the colons of the address apart from the one before the port, so the
    // export has to write them again.
    QTest::newRow("ipv6 reality") << "vless://" + at +
                    "[2001:db8::1]:443?security=reality&sni=www.apple.com&fp=safari"
                    "&pbk=Z84J2IelR9ch3k8VtlVhhs5ycBUlXA7wHBWcBrjqnAw&sid=01&flow=xtls-rprx-vision#"
                    "v6";
    // The name has a bare plus and an escaped one. If the export wrote the alias in a form the
    // reader takes differently, the two aliases would not match.
    QTest::newRow("name with blanks, plus and non-ASCII") << "vless://" + at +
                    "h.example:443?security=tls&sni=h.example#%D0%A1%D0%B5%D1%80%D0%B2"
                    "%D0%B5%D1%80%201+2%2B3";
    // The colons of the pin are escaped in the link, so "3F%3AA1%3A09%3ABC" stands for
    // "3F:A1:09:BC".
    QTest::newRow("tls raw, pinned certificate") << "vless://" + at +
                    "198.51.100.7:443?security=tls&sni=www.example.com&fp=chrome"
                    "&pcs=3F%3AA1%3A09%3ABC&flow=xtls-rprx-vision#pinned";
    QTest::newRow("reality, post-quantum key") << "vless://" + at +
                    "203.0.113.5:443?security=reality&sni=www.example.com&fp=chrome"
                    "&pbk=Z84J2IelR9ch3k8VtlVhhs5ycBUlXA7wHBWcBrjqnAw&sid=ab&pqv=bXlrZXk#pq";
    // The extra parameter is a whole JSON object in escaped form, with a text, a boolean, a number
    // and two nested objects. Types count in the comparison: 1000000 has to come back as a number
    // and "100-1000" as a text. The bare plus in "b+c" is there to be kept the same by both
    // readings.
    QTest::newRow("tls xhttp, extra settings") << "vless://" + at +
                    "cdn.example.org:443?type=xhttp&security=tls&sni=cdn.example.org"
                    "&path=%2Fx&mode=auto&extra=%7B%22xPaddingBytes%22%3A%22100-1000%22%2C"
                    "%22noGRPCHeader%22%3Atrue%2C%22scMaxEachPostBytes%22%3A1000000%2C"
                    "%22xmux%22%3A%7B%22maxConcurrency%22%3A%2216-32%22%7D%2C"
                    "%22headers%22%3A%7B%22X-A%22%3A%22b+c%22%7D%7D#extra";
    QTest::newRow("tls grpc, authority") << "vless://" + at +
                    "grpc.example.com:443?security=tls&type=grpc&serviceName=svc"
                    "&authority=front.example.com#auth";
    // Decoded once, "%2F100%2525%2Bfast" is "/100%25+fast". Decoding it twice would give
    // "/100%+fast", and an export that left the percent sign unescaped would change the path on
    // the second import.
    QTest::newRow("percent and plus in path")
            << "vless://" + at + "h.example:443?security=tls&type=ws&path=%2F100%2525%2Bfast#p";
}

void tst_VlessRoundTrip::linksOfOtherTools()
{
    QFETCH(QString, link);

    const Passage first = importLink(link);
    QVERIFY2(!first.outbound.isEmpty(), qPrintable(first.error));
    QString error;
    const QString exported = exportOutbound(first.outbound, first.alias, error);
    QVERIFY2(!exported.isEmpty(), qPrintable(error));
    const Passage second = importLink(exported);
    QVERIFY2(!second.outbound.isEmpty(), qPrintable(exported + ": " + second.error));
    // The name is not part of the outbound, so the field comparison below would not notice its
    // loss.
    QCOMPARE(second.alias, first.alias);
    // The first import is the yardstick, not the text of the link: the exported link may order or
    // spell its parameters differently as long as it reads the same.
    const QString changed = differences(fieldsOf(first.outbound), fieldsOf(second.outbound));
    QVERIFY2(changed.isEmpty(), qPrintable(exported + '\n' + changed));
}

// Outbounds that lack a usable destination or user. The expected texts are compared in full, so
// rewording a message in ServerOf means changing it here.
void tst_VlessRoundTrip::exportRefusesNowhere_data()
{
    QTest::addColumn<QString>("outbound");
    QTest::addColumn<QString>("error");

    QTest::newRow("no address") << R"({"settings":{"vnext":[{"port":443,"users":[{"id":"u"}]}]}})"
                                << "empty host";
    QTest::newRow("no port") << R"({"settings":{"vnext":[{"address":"h","users":[{"id":"u"}]}]}})"
                             << "The port must lie between 1 and 65535";
    // Kept in 16 bits, 70000 would turn into 4464 and look like a valid port, so the range has to
    // be checked before the number is narrowed.
    QTest::newRow("port beyond 65535")
            << R"({"settings":{"vnext":[{"address":"h","port":70000,"users":[{"id":"u"}]}]}})"
            << "The port must lie between 1 and 65535";
    // Port 1 is the lowest allowed and the address is present, so only the missing user can be the
    // reason.
    QTest::newRow("no user") << R"({"settings":{"vnext":[{"address":"h","port":1}]}})"
                             << "missing uuid";
    // Address, port and user are all missing here, yet the message is about the user: that check
    // has to come before those of host and port.
    QTest::newRow("no vnext") << R"({"settings":{}})"
                              << "missing uuid";
}

void tst_VlessRoundTrip::exportRefusesNowhere()
{
    QFETCH(QString, outbound);
    QFETCH(QString, error);
    QString reason;
    // ServerOf has to return an empty optional and put the reason into its second argument; the
    // test asks for both.
    QVERIFY(!vless::ServerOf(linktest::json(qPrintable(outbound)), reason));
    QCOMPARE(reason, error);
}

QTEST_GUILESS_MAIN(tst_VlessRoundTrip)
#include "tst_vlessroundtrip.moc"
