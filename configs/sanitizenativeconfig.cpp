/*
 * Turns the text of an Xray configuration into one that holds only allow-listed parts, or refuses
 * it with a reason. checkNativeConfig parses the text, has KeyScanner look for keys that fold to
 * one name, and then lets Rebuilder copy the document by walking it beside a tree of Node
 * constants. The copy is then checked by value: a redirect may refuse it, inbound addresses are
 * overwritten, and outbounds can lose single settings. The order matters: the rebuild relies on
 * distinct keys, and the later steps on canonical key names and known types.
 */
#include "configs/sanitizenativeconfig.h"

#include "core/addressliteral.h"
#include "core/protocolconstants.h"

#include <QDebug>
#include <QHostAddress>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QNetworkInterface>
#include <QSet>
#include <QStringList>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace corvane {

namespace x = protocols::xray;

namespace {

// One key's spelling as the engine compares it. The engine's JSON decoder
// prefers an exact match and otherwise compares names case-insensitively with
// Unicode folding; depending on its Go version the fold is simple case folding
// (U+017F long s is "s", U+212A Kelvin sign is "k") or upper-of-lower (U+0130
// and U+0131 are "i" as well). Lower-casing, upper-casing and case-folding in
// turn puts all of these together, so two keys that any of these engines could
// take for one name fold to the same text here.
char32_t foldCodePoint(char32_t c)
{
    // Plain ASCII is folded by hand: 'A' (0x41) becomes 0x61, digits and punctuation come back
    // unchanged. KeyScanner relies on the result staying below 0x80 here, since it stores it as a
    // single char.
    if (c < 0x80)
        return c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c;
    // Qt keeps U+0130 as it is (its lower case is two characters in full
    // mapping); the engine takes the simple mapping, "i".
    if (c == 0x130)
        return 'i';
    // The steps complement each other. Lower-casing leaves U+0131 alone, upper-casing makes it
    // "I", and folding then gives "i"; U+017F goes the same way through "S", while U+212A is
    // already "k" after the first step.
    return QChar::toCaseFolded(QChar::toUpper(QChar::toLower(c)));
}

// Works on code points, not UTF-16 units, so a surrogate pair is folded as one character. The
// UTF-16 length is therefore an upper bound for the reserve.
std::u32string foldText(QStringView text)
{
    std::u32string folded;
    folded.reserve(size_t(text.size()));
    for (const char32_t c : text.toUcs4())
        folded.push_back(foldCodePoint(c));
    return folded;
}

// Whether a key, in whatever spelling, stands for a name of the tables. Both sides are folded
// because the names hold capitals themselves: "SERVERNAME" and "serverName" both become
// "servername".
bool foldsTo(QStringView key, QLatin1StringView name)
{
    if (key.size() < name.size())
        return false; // a fold never lengthens a name written in ASCII
    const std::u32string folded = foldText(key);
    // Lengths are compared in code points, after folding. "tags" gives 4 against 3 for "tag" and
    // fails here, which also keeps the index below within both texts.
    if (folded.size() != size_t(name.size()))
        return false;
    for (qsizetype i = 0; i < name.size(); ++i)
        if (folded[size_t(i)] != foldCodePoint(char32_t(name[i].unicode())))
            return false;
    return true;
}

// Decodes the body of a JSON string (without its quotes) that the JSON parser
// has already accepted.
QString decodeJsonString(const char *begin, const char *end)
{
    QString text;
    // Start of the stretch not copied yet. Whatever lies between two escapes is decoded in one
    // piece, so a multi-byte character is never split; a backslash byte cannot occur inside one in
    // UTF-8.
    const char *run = begin;
    const char *p = begin;
    while (p < end) {
        if (*p != '\\') {
            ++p;
            continue;
        }
        text += QString::fromUtf8(run, p - run);
        if (p + 1 >= end)
            break;
        const char escape = p[1];
        p += 2;
        switch (escape) {
        case 'b':
            text += QChar(u'\b');
            break;
        case 'f':
            text += QChar(u'\f');
            break;
        case 'n':
            text += QChar(u'\n');
            break;
        case 'r':
            text += QChar(u'\r');
            break;
        case 't':
            text += QChar(u'\t');
            break;
        case 'u':
            if (end - p >= 4) {
                bool ok = false;
                const ushort unit = QByteArray(p, 4).toUShort(&ok, 16);
                text += QChar(ok ? unit : ushort(0xFFFD));
                p += 4;
            }
            break;
        default:
            text += QLatin1Char(escape);
            break; // \" \\ \/
        }
        run = p;
    }
    text += QString::fromUtf8(run, end - run);
    return text;
}

// Walks JSON text that QJsonDocument has accepted and finds two keys of one
// object that fold to the same name. QJsonDocument keeps only the last of such
// keys, while the engine reads them all (into one field, and merges objects
// given twice), so the parsed document alone cannot show them.
class KeyScanner
{
public:
    // Keeps only pointers into the text, so the bytes must outlive the scanner; the bounds in Key
    // point into them as well.
    explicit KeyScanner(QByteArrayView json) : p(json.data()), end(json.data() + json.size()) { }

    // Empty when no object has two keys of one name; else why the text is refused.
    QString firstAmbiguity()
    {
        // The parser skips a byte-order mark as well.
        if (end - p >= 3 && QByteArrayView(p, 3) == QByteArrayView("\xEF\xBB\xBF"))
            p += 3;
        skipSpace();
        // Only an object is accepted at the top. A false result has two possible causes,
        // unreadable text or an ambiguity, and `problem` tells them apart.
        const bool read = p < end && *p == '{' && value(0);
        skipSpace();
        // An ambiguity also stops the walk before the end, so its own message must not be
        // overwritten. Text the walk could not finish is refused too, because nothing is then
        // known about the keys in the rest of it.
        if ((!read || p != end) && problem.isEmpty())
            problem = QStringLiteral("the document could not be read");
        return problem;
    }

private:
    // The folded text serves the comparison; the two pointers bound the key as it was written, for
    // the message.
    struct Key
    {
        std::string folded; // UTF-8; short ASCII names need no allocation
        const char *begin;
        const char *end;
    };

    // Bounds the recursion, since value, object and array call one another for each nested
    // container. The document itself is container 1 and its values have depth 1, so a value inside
    // container 1025 is refused.
    static constexpr int maxDepth = 1024;

    void skipSpace()
    {
        while (p < end && (*p == ' ' || *p == '\t' || *p == '\n' || *p == '\r'))
            ++p;
    }

    // Reads one value at p and leaves p just behind it; false ends the whole walk. Syntax is
    // checked only as far as needed to keep in step, because the parser has already accepted the
    // text.
    bool value(int depth)
    {
        if (p >= end || depth > maxDepth)
            return false;
        switch (*p) {
        case '{':
            return object(depth + 1);
        case '[':
            return array(depth + 1);
        case '"':
            return string(nullptr);
        default: {
            // Numbers and literals.
            const char *begin = p;
            // A loose character set is enough to step over true, null or -1.5E+3 in one run. The
            // small "e" of an exponent falls under the letters a to z, so only the capital is
            // listed.
            while (p < end &&
                   ((*p >= '0' && *p <= '9') || (*p >= 'a' && *p <= 'z') || *p == '-' ||
                    *p == '+' || *p == '.' || *p == 'E'))
                ++p;
            return p != begin;
        }
        }
    }

    // At the opening quote; leaves the body's bounds in `key` when given.
    bool string(Key *key)
    {
        const char *begin = ++p;
        bool plain = true; // ASCII without escapes: folded byte by byte
        while (p < end && *p != '"') {
            if (*p == '\\') {
                plain = false;
                ++p;
            } else if (uchar(*p) >= 0x80) {
                plain = false;
            }
            ++p;
        }
        if (p >= end)
            return false;
        // Only object keys are decoded and folded; a string that is a value is merely stepped
        // over.
        if (key) {
            key->begin = begin;
            key->end = p;
            if (plain) {
                key->folded.reserve(size_t(p - begin));
                for (const char *c = begin; c < p; ++c)
                    key->folded.push_back(char(foldCodePoint(char32_t(uchar(*c)))));
            } else {
                const std::u32string folded = foldText(decodeJsonString(begin, p));
                key->folded =
                        QString::fromUcs4(folded.data(), qsizetype(folded.size())).toStdString();
            }
        }
        ++p;
        return true;
    }

    bool array(int depth)
    {
        ++p;
        skipSpace();
        if (p < end && *p == ']') {
            ++p;
            return true;
        }
        while (p < end) {
            if (!value(depth))
                return false;
            skipSpace();
            if (p < end && *p == ',') {
                ++p;
                skipSpace();
                continue;
            }
            if (p < end && *p == ']') {
                ++p;
                return true;
            }
            return false;
        }
        return false;
    }

    bool object(int depth)
    {
        ++p;
        skipSpace();
        // Each object has its own list, so "tag" in two neighbouring outbounds is no clash; only
        // keys between one pair of braces are compared.
        std::vector<Key> keys;
        if (p < end && *p == '}') {
            ++p;
            return true;
        }
        while (p < end && *p == '"') {
            keys.emplace_back();
            if (!string(&keys.back()))
                return false;
            skipSpace();
            if (p >= end || *p != ':')
                return false;
            ++p;
            skipSpace();
            if (!value(depth))
                return false;
            if (!problem.isEmpty())
                return false;
            skipSpace();
            if (p < end && *p == ',') {
                ++p;
                skipSpace();
                continue;
            }
            if (p < end && *p == '}') {
                ++p;
                // The comparison waits for the closing brace, when the list is complete. A clash
                // in an inner object is therefore reported before one in the object around it.
                return checkDistinct(keys);
            }
            return false;
        }
        return false;
    }

    bool checkDistinct(std::vector<Key> &keys)
    {
        if (keys.size() < 2)
            return true;
        // Sorting puts equal names side by side, so one pass over neighbours finds a clash without
        // comparing every pair. "Tag", "port", "tag" are sorted by their folded form into port,
        // tag, tag, and i = 2 finds the match.
        std::sort(keys.begin(), keys.end(),
                  [](const Key &a, const Key &b) { return a.folded < b.folded; });
        for (size_t i = 1; i < keys.size(); ++i) {
            if (keys[i - 1].folded != keys[i].folded)
                continue;
            // Shows the key as written, escapes included, since the folded forms would look
            // identical in the message. The cut at 64 bytes keeps a huge key from filling it.
            const auto shown = [](const Key &key) {
                return QString::fromUtf8(key.begin, std::min<qsizetype>(key.end - key.begin, 64));
            };
            problem = QStringLiteral("two keys in one object are one name to the engine: "
                                     "\"%1\" and \"%2\"")
                              .arg(shown(keys[i - 1]), shown(keys[i]));
            return false;
        }
        return true;
    }

    // The reading position, shared by all the methods. Each one starts where the previous one
    // stopped and only moves it forward.
    const char *p;
    const char *end;
    QString problem;
};

// The allow-list of the document the engine gets. Each node says which JSON
// types a value may have and, for objects, which keys are kept; everything
// else is dropped and named. Keys are matched the way the engine matches them
// and written in its own spelling.
enum Accept : unsigned {
    // Single bits, so that a node can accept several types at once and Rebuilder::value can test
    // them with one "&". JSON null has no bit and is therefore dropped wherever it stands.
    Text = 1,
    Number = 2,
    Bool = 4,
    Scalar = Text | Number | Bool,
    Object = 8,
    Array = 16,
};

struct Node;

// One allowed key of an object. The name serves both to recognise the key and as the spelling
// written to the result.
struct Field
{
    QLatin1StringView name;
    const Node *node;
};

// The rule for one JSON value. Nodes refer to each other by plain pointers without owning
// anything: they point at the constants below, which live until the program ends. The references
// may form a cycle, as xhttp does.
struct Node
{
    unsigned accept = 0;
    // The keys an object keeps; with `map` set, any key is kept and each
    // value is read as `element`.
    std::vector<Field> fields;
    // Must be set whenever the node accepts Array or has `map` set, because Rebuilder's list and
    // map dereference it without a test.
    const Node *element = nullptr; // array elements, or the values of a map
    bool map = false;
    // Texts of this value (and keys of this map) that name a file in the
    // engine's asset folder ("ext:…") are dropped: the name may climb out of
    // that folder, and the engine opens it as root.
    bool noAssetFile = false;
    // Whether an object is kept at all (read before its keys are).
    bool (*admits)(const QJsonObject &) = nullptr;
    // An object that loses any part is dropped whole: a routing rule or a DNS
    // server without one of its conditions would apply to more than it says.
    bool wholeOrNothing = false;
};

Node leaf(unsigned accept)
{
    return Node{ accept, {}, nullptr, false, false };
}
// alsoAccept adds further types beside the object form. `range` below passes Scalar, so 5, "1-5"
// and {"from": 1, "to": 5} are all kept.
Node object(std::vector<Field> fields, unsigned alsoAccept = 0)
{
    return Node{ Object | alsoAccept, std::move(fields), nullptr, false, false };
}
Node listOf(const Node *element, unsigned alsoAccept = 0)
{
    return Node{ Array | alsoAccept, {}, element, false, false };
}
// The predicate sees the input object before its keys are rewritten, so it has to look its values
// up with valueOf and not by exact name.
Node admitting(bool (*admits)(const QJsonObject &), std::vector<Field> fields)
{
    Node node = object(std::move(fields));
    node.admits = admits;
    return node;
}
Node wholeOrNothing(Node node)
{
    node.wholeOrNothing = true;
    return node;
}
Node mapOf(const Node *element)
{
    return Node{ Object, {}, element, true, false };
}

// Only the value is lower-cased, so the entries of a list must be written in lower case to match
// at all. A value that is not text reads as empty text.
bool isOneOf(const QJsonValue &value, std::initializer_list<QLatin1StringView> names)
{
    const QString text = value.toString().trimmed().toLower();
    return std::any_of(names.begin(), names.end(), [&](QLatin1StringView n) { return text == n; });
}

// The engine's names for the transports and securities kept; the engine
// lower-cases them before it looks them up.
const std::initializer_list<QLatin1StringView> keptNetworks = {
    QLatin1StringView("tcp"),         QLatin1StringView("raw"),   QLatin1StringView("kcp"),
    QLatin1StringView("mkcp"),        QLatin1StringView("ws"),    QLatin1StringView("websocket"),
    QLatin1StringView("http"),        QLatin1StringView("h2"),    QLatin1StringView("grpc"),
    QLatin1StringView("gun"),         QLatin1StringView("xhttp"), QLatin1StringView("splithttp"),
    QLatin1StringView("httpupgrade"), QLatin1StringView("quic"),
};
const std::initializer_list<QLatin1StringView> keptSecurities = {
    QLatin1StringView(""),     QLatin1StringView("none"),    QLatin1StringView("tls"),
    QLatin1StringView("xtls"), QLatin1StringView("reality"),
};
const std::initializer_list<QLatin1StringView> keptOutboundProtocols = {
    QLatin1StringView("vless"),       QLatin1StringView("vmess"),     QLatin1StringView("trojan"),
    QLatin1StringView("shadowsocks"), QLatin1StringView("socks"),     QLatin1StringView("http"),
    QLatin1StringView("freedom"),     QLatin1StringView("blackhole"), QLatin1StringView("dns"),
};
const std::initializer_list<QLatin1StringView> keptInboundProtocols = { QLatin1StringView("socks"),
                                                                        QLatin1StringView("http") };

// The value the engine reads as `name` (read before the keys are written
// anew, so in any spelling the engine takes).
QJsonValue valueOf(const QJsonObject &object, QLatin1StringView name)
{
    // An exact match wins, as it does in the engine. Otherwise the first key that folds to the
    // name is taken; it is the only one, provided KeyScanner has passed the text before.
    if (object.contains(name))
        return object.value(name);
    for (auto it = object.constBegin(); it != object.constEnd(); ++it)
        if (foldsTo(it.key(), name))
            return it.value();
    return QJsonValue(QJsonValue::Undefined);
}

// Whether a stream (of an outbound, or its download side) uses a transport
// and a security that are kept.
bool streamKept(const QJsonObject &stream)
{
    // An absent key passes, while one that is present must be in its list: {"network": "WS"} is
    // kept, {"network": "foo"} is not.
    const QJsonValue network = valueOf(stream, QLatin1StringView("network"));
    const QJsonValue security = valueOf(stream, QLatin1StringView("security"));
    return (network.isUndefined() || isOneOf(network, keptNetworks)) &&
            (security.isUndefined() || isOneOf(security, keptSecurities));
}

// An inbound of another kind, "dokodemo-door" for example, is dropped whole, and so is one without
// a protocol, which reads as empty text and is not in the list.
bool isOwnInbound(const QJsonObject &inbound)
{
    return isOneOf(valueOf(inbound, QLatin1StringView("protocol")), keptInboundProtocols);
}

bool isKnownOutbound(const QJsonObject &outbound)
{
    // toObject gives an empty object for a missing value, so an outbound without "streamSettings"
    // passes streamKept with both of its values undefined.
    const QJsonObject stream = valueOf(outbound, QLatin1StringView("streamSettings")).toObject();
    const QJsonObject download =
            valueOf(valueOf(stream, QLatin1StringView("xhttpSettings")).toObject(),
                    QLatin1StringView("downloadSettings"))
                    .toObject();
    return isOneOf(valueOf(outbound, QLatin1StringView("protocol")), keptOutboundProtocols) &&
            streamKept(stream) && streamKept(download);
}

// Leaves are defined first: the nodes below are built in this order at start-up.
const Node scalar = leaf(Scalar);
const Node text = leaf(Text);
// Takes a lone text as well as a list of texts, so "alpn": "h2" and "alpn": ["h2"] are both kept
// in the form they came in.
const Node textList = listOf(&text, Text);
const Node scalarList = listOf(&scalar, Scalar);
// Domain and address lists of routing and DNS: "geosite:" and "geoip:" come
// with the engine; "ext:" names any file.
const Node matcherText = Node{ Text, {}, nullptr, false, true };
// The asset-file flag is needed twice: on the list node for the form where a single text stands in
// place of a list, and on matcherText for the elements of a real list.
const Node matcherList = Node{ Array | Text, {}, &matcherText, false, true };
// The header names are free, while each value must be a text or a list of texts.
const Node headerMap = mapOf(&textList);
// A range: a number, "a-b" or {"from", "to"}.
const Node range = object(
        { { QLatin1StringView("from"), &scalar }, { QLatin1StringView("to"), &scalar } }, Scalar);

// Serves several protocols at once: "id" and "flow" belong to VLESS and VMess users, "user" and
// "pass" to SOCKS and HTTP ones. A key that does not suit the outbound's protocol is not filtered
// out here.
const Node user = object({
        { QLatin1StringView("id"), &text },
        { QLatin1StringView("alterId"), &scalar },
        { QLatin1StringView("security"), &text },
        { QLatin1StringView("encryption"), &text },
        { QLatin1StringView("flow"), &text },
        { QLatin1StringView("level"), &scalar },
        { QLatin1StringView("email"), &text },
        { QLatin1StringView("user"), &text },
        { QLatin1StringView("pass"), &text },
});
const Node userList = listOf(&user);
// One node for the entries of both "vnext", which carry a "users" list, and "servers", which can
// carry "method" and "password" themselves.
const Node server = object({
        { QLatin1StringView("address"), &text },
        { QLatin1StringView("port"), &scalar },
        { QLatin1StringView("users"), &userList },
        { QLatin1StringView("method"), &text },
        { QLatin1StringView("password"), &text },
        { QLatin1StringView("email"), &text },
        { QLatin1StringView("level"), &scalar },
        { QLatin1StringView("flow"), &text },
        { QLatin1StringView("ota"), &scalar },
        { QLatin1StringView("uot"), &scalar },
        { QLatin1StringView("uotVersion"), &scalar },
});
const Node serverList = listOf(&server);
const Node responseType = object({ { QLatin1StringView("type"), &text } });
const Node fragment = object({
        { QLatin1StringView("packets"), &scalar },
        { QLatin1StringView("length"), &scalar },
        { QLatin1StringView("interval"), &scalar },
});
// The settings of every kept outbound protocol, in one table: the keys of
// the protocols do not overlap in meaning.
const Node outboundSettings = object({
        { QLatin1StringView("vnext"), &serverList },
        { QLatin1StringView("servers"), &serverList },
        { QLatin1StringView("domainStrategy"), &text },
        { QLatin1StringView("redirect"), &text },
        { QLatin1StringView("userLevel"), &scalar },
        { QLatin1StringView("fragment"), &fragment },
        { QLatin1StringView("response"), &responseType },
        { QLatin1StringView("network"), &text },
        { QLatin1StringView("address"), &text },
        { QLatin1StringView("port"), &scalar },
        { QLatin1StringView("nonIPQuery"), &text },
});
const Node mux = object({
        { QLatin1StringView("enabled"), &scalar },
        { QLatin1StringView("concurrency"), &scalar },
        { QLatin1StringView("xudpConcurrency"), &scalar },
        { QLatin1StringView("xudpProxyUDP443"), &text },
});

// Inline certificate content is kept; files named by path are not.
const Node certificate = object({
        { QLatin1StringView("usage"), &text },
        { QLatin1StringView("certificate"), &textList },
        { QLatin1StringView("key"), &textList },
        { QLatin1StringView("oneTimeLoading"), &scalar },
});
const Node certificateList = listOf(&certificate);
const Node tls = object({
        { QLatin1StringView("serverName"), &text },
        { QLatin1StringView("alpn"), &textList },
        { QLatin1StringView("fingerprint"), &text },
        { QLatin1StringView("allowInsecure"), &scalar },
        { QLatin1StringView("disableSystemRoot"), &scalar },
        { QLatin1StringView("enableSessionResumption"), &scalar },
        { QLatin1StringView("minVersion"), &text },
        { QLatin1StringView("maxVersion"), &text },
        { QLatin1StringView("cipherSuites"), &text },
        { QLatin1StringView("rejectUnknownSni"), &scalar },
        { QLatin1StringView("pinnedPeerCertificateChainSha256"), &textList },
        { QLatin1StringView("pinnedPeerCertSha256"), &text },
        { QLatin1StringView("verifyPeerCertInNames"), &textList },
        { QLatin1StringView("curvePreferences"), &textList },
        { QLatin1StringView("certificates"), &certificateList },
});
const Node reality = object({
        { QLatin1StringView("show"), &scalar },
        { QLatin1StringView("fingerprint"), &text },
        { QLatin1StringView("serverName"), &text },
        { QLatin1StringView("publicKey"), &text },
        { QLatin1StringView("password"), &text },
        { QLatin1StringView("shortId"), &text },
        { QLatin1StringView("spiderX"), &text },
        { QLatin1StringView("mldsa65Verify"), &text },
});
const Node httpRequest = object({
        { QLatin1StringView("version"), &text },
        { QLatin1StringView("method"), &text },
        { QLatin1StringView("path"), &textList },
        { QLatin1StringView("headers"), &headerMap },
});
const Node httpResponse = object({
        { QLatin1StringView("version"), &text },
        { QLatin1StringView("status"), &text },
        { QLatin1StringView("reason"), &text },
        { QLatin1StringView("headers"), &headerMap },
});
const Node tcpHeader = object({
        { QLatin1StringView("type"), &text },
        { QLatin1StringView("request"), &httpRequest },
        { QLatin1StringView("response"), &httpResponse },
});
const Node tcp = object({ { QLatin1StringView("header"), &tcpHeader } });
const Node packetHeader = object({
        { QLatin1StringView("type"), &text },
        { QLatin1StringView("domain"), &text },
});
const Node kcp = object({
        { QLatin1StringView("mtu"), &scalar },
        { QLatin1StringView("tti"), &scalar },
        { QLatin1StringView("uplinkCapacity"), &scalar },
        { QLatin1StringView("downlinkCapacity"), &scalar },
        { QLatin1StringView("congestion"), &scalar },
        { QLatin1StringView("readBufferSize"), &scalar },
        { QLatin1StringView("writeBufferSize"), &scalar },
        { QLatin1StringView("cwndMultiplier"), &scalar },
        { QLatin1StringView("maxSendingWindow"), &scalar },
        { QLatin1StringView("seed"), &text },
        { QLatin1StringView("header"), &packetHeader },
});
const Node ws = object({
        { QLatin1StringView("path"), &text },
        { QLatin1StringView("host"), &text },
        { QLatin1StringView("headers"), &headerMap },
        { QLatin1StringView("maxEarlyData"), &scalar },
        { QLatin1StringView("earlyDataHeaderName"), &text },
        { QLatin1StringView("useBrowserForwarding"), &scalar },
        { QLatin1StringView("heartbeatPeriod"), &scalar },
});
const Node http = object({
        { QLatin1StringView("host"), &textList },
        { QLatin1StringView("path"), &text },
        { QLatin1StringView("method"), &text },
        { QLatin1StringView("headers"), &headerMap },
        { QLatin1StringView("read_idle_timeout"), &scalar },
        { QLatin1StringView("health_check_timeout"), &scalar },
});
const Node grpc = object({
        { QLatin1StringView("serviceName"), &text },
        { QLatin1StringView("multiMode"), &scalar },
        { QLatin1StringView("authority"), &text },
        { QLatin1StringView("user_agent"), &text },
        { QLatin1StringView("idle_timeout"), &scalar },
        { QLatin1StringView("health_check_timeout"), &scalar },
        { QLatin1StringView("permit_without_stream"), &scalar },
        { QLatin1StringView("initial_windows_size"), &scalar },
});
const Node httpUpgrade = object({
        { QLatin1StringView("path"), &text },
        { QLatin1StringView("host"), &text },
        { QLatin1StringView("headers"), &headerMap },
});
const Node quic = object({
        { QLatin1StringView("security"), &text },
        { QLatin1StringView("key"), &text },
        { QLatin1StringView("header"), &packetHeader },
});
const Node xmux = object({
        { QLatin1StringView("maxConcurrency"), &range },
        { QLatin1StringView("maxConnections"), &range },
        { QLatin1StringView("cMaxReuseTimes"), &range },
        { QLatin1StringView("hMaxRequestTimes"), &range },
        { QLatin1StringView("hMaxReusableSecs"), &range },
        { QLatin1StringView("hKeepAlivePeriod"), &scalar },
});
// "extra" holds the same keys again, and "downloadSettings" a second stream
// of its own: both refer to nodes defined further down.
extern const Node xhttp;
// extern makes these two plain declarations, so their addresses can be taken before the
// definitions. Only the address may be used until then: the objects are filled later during
// start-up.
extern const Node downloadSettings;
// Dial options without "interface" (the engine would bind to any device, as
// root), "mark" (a firewall mark chooses routes and passes the kill switch's
// rules), "tcpcongestion" (loads a kernel module by name, as root) or
// arbitrary socket options; "dialerProxy" is checked against the outbound
// tags once the outbounds are known.
const Node sockopt = object({
        { QLatin1StringView("tcpFastOpen"), &scalar },
        { QLatin1StringView("domainStrategy"), &text },
        { QLatin1StringView("dialerProxy"), &text },
        { QLatin1StringView("tcpKeepAliveInterval"), &scalar },
        { QLatin1StringView("tcpKeepAliveIdle"), &scalar },
        { QLatin1StringView("tcpMptcp"), &scalar },
        { QLatin1StringView("tcpNoDelay"), &scalar },
        { QLatin1StringView("tcpUserTimeout"), &scalar },
        { QLatin1StringView("tcpMaxSeg"), &scalar },
        { QLatin1StringView("tcpWindowClamp"), &scalar },
        { QLatin1StringView("v6only"), &scalar },
});

// Shared by `stream` and `downloadSettings`, so a key added here is allowed in both. It runs
// during start-up and only stores addresses, which is why it may refer to xhttp before that node
// has been constructed.
std::vector<Field> streamFields()
{
    return {
        { QLatin1StringView("network"), &text },
        { QLatin1StringView("security"), &text },
        { QLatin1StringView("tlsSettings"), &tls },
        { QLatin1StringView("xtlsSettings"), &tls },
        { QLatin1StringView("realitySettings"), &reality },
        { QLatin1StringView("tcpSettings"), &tcp },
        { QLatin1StringView("rawSettings"), &tcp },
        { QLatin1StringView("kcpSettings"), &kcp },
        { QLatin1StringView("wsSettings"), &ws },
        { QLatin1StringView("httpSettings"), &http },
        { QLatin1StringView("grpcSettings"), &grpc },
        { QLatin1StringView("xhttpSettings"), &xhttp },
        { QLatin1StringView("splithttpSettings"), &xhttp },
        { QLatin1StringView("httpupgradeSettings"), &httpUpgrade },
        { QLatin1StringView("quicSettings"), &quic },
        { QLatin1StringView("sockopt"), &sockopt },
    };
}

const Node stream = object(streamFields());
// "extra" leads back to this very node, so it may be nested in itself. Rebuilder still comes to an
// end, because it goes only as deep as the document does.
const Node xhttp = object({
        { QLatin1StringView("path"), &text },
        { QLatin1StringView("host"), &text },
        { QLatin1StringView("mode"), &text },
        { QLatin1StringView("headers"), &headerMap },
        { QLatin1StringView("extra"), &xhttp },
        { QLatin1StringView("downloadSettings"), &downloadSettings },
        { QLatin1StringView("noGRPCHeader"), &scalar },
        { QLatin1StringView("noSSEHeader"), &scalar },
        { QLatin1StringView("scMaxEachPostBytes"), &range },
        { QLatin1StringView("scMinPostsIntervalMs"), &range },
        { QLatin1StringView("scMaxBufferedPosts"), &scalar },
        { QLatin1StringView("scStreamUpServerSecs"), &range },
        { QLatin1StringView("xPaddingBytes"), &range },
        { QLatin1StringView("xPaddingObfsMode"), &scalar },
        { QLatin1StringView("xPaddingKey"), &text },
        { QLatin1StringView("xPaddingHeader"), &text },
        { QLatin1StringView("xPaddingPlacement"), &text },
        { QLatin1StringView("xPaddingMethod"), &text },
        { QLatin1StringView("uplinkHTTPMethod"), &text },
        { QLatin1StringView("sessionIDPlacement"), &text },
        { QLatin1StringView("seqPlacement"), &text },
        { QLatin1StringView("sessionIDKey"), &text },
        { QLatin1StringView("seqKey"), &text },
        { QLatin1StringView("uplinkDataPlacement"), &text },
        { QLatin1StringView("uplinkDataKey"), &text },
        { QLatin1StringView("uplinkChunkSize"), &range },
        { QLatin1StringView("xmux"), &xmux },
});
// An ordinary stream plus the server it connects to. The lambda is needed because the fields are
// the shared list with two more entries appended.
const Node downloadSettings = [] {
    std::vector<Field> fields = streamFields();
    fields.push_back({ QLatin1StringView("address"), &text });
    fields.push_back({ QLatin1StringView("port"), &scalar });
    return object(std::move(fields));
}();

// Only types and key names are settled here. "sendThrough" and the "dialerProxy" of the stream are
// judged by their values in checkOutbounds, and "redirect" in checkNativeConfig.
const Node outbound = admitting(&isKnownOutbound,
                                {
                                        { QLatin1StringView("protocol"), &text },
                                        { QLatin1StringView("tag"), &text },
                                        { QLatin1StringView("settings"), &outboundSettings },
                                        { QLatin1StringView("streamSettings"), &stream },
                                        { QLatin1StringView("mux"), &mux },
                                        { QLatin1StringView("sendThrough"), &text },
                                });
const Node outboundList = listOf(&outbound);

// The program's own inbounds: a SOCKS or HTTP proxy on loopback.
const Node account = object({
        { QLatin1StringView("user"), &text },
        { QLatin1StringView("pass"), &text },
});
const Node accountList = listOf(&account);
const Node inboundSettings = object({
        { QLatin1StringView("auth"), &text },
        { QLatin1StringView("accounts"), &accountList },
        { QLatin1StringView("udp"), &scalar },
        { QLatin1StringView("ip"), &text },
        { QLatin1StringView("userLevel"), &scalar },
        { QLatin1StringView("timeout"), &scalar },
        { QLatin1StringView("allowTransparent"), &scalar },
});
const Node sniffing = object({
        { QLatin1StringView("enabled"), &scalar },
        { QLatin1StringView("destOverride"), &textList },
        { QLatin1StringView("metadataOnly"), &scalar },
        { QLatin1StringView("routeOnly"), &scalar },
        { QLatin1StringView("domainsExcluded"), &textList },
});
// "listen" is accepted only so that a document which has it is not reported as losing a key;
// listenOnLoopback overwrites the value afterwards in any case.
const Node inbound = admitting(&isOwnInbound,
                               {
                                       { QLatin1StringView("listen"), &scalar },
                                       { QLatin1StringView("port"), &scalar },
                                       { QLatin1StringView("protocol"), &text },
                                       { QLatin1StringView("settings"), &inboundSettings },
                                       { QLatin1StringView("sniffing"), &sniffing },
                                       { QLatin1StringView("tag"), &text },
                               });
const Node inboundList = listOf(&inbound);

// A server may also be a plain text, which is kept as it is. In the object form one refused part
// costs the whole entry: with "domains": ["ext:f:a"] in the first server, "dns.servers[0]" is
// dropped, where otherwise a server limited to some domains would answer for all of them.
const Node dnsServer = wholeOrNothing(object(
        {
                { QLatin1StringView("address"), &text },
                { QLatin1StringView("port"), &scalar },
                { QLatin1StringView("domains"), &matcherList },
                { QLatin1StringView("expectIPs"), &matcherList },
                { QLatin1StringView("expectedIPs"), &matcherList },
                { QLatin1StringView("unexpectedIPs"), &matcherList },
                { QLatin1StringView("skipFallback"), &scalar },
                { QLatin1StringView("clientIP"), &text },
                { QLatin1StringView("queryStrategy"), &text },
                { QLatin1StringView("tag"), &text },
                { QLatin1StringView("timeoutMs"), &scalar },
                { QLatin1StringView("allowUnexpectedIPs"), &scalar },
                { QLatin1StringView("finalQuery"), &scalar },
        },
        Text));
const Node dnsServerList = listOf(&dnsServer);
// Here the flag also applies to the keys, because the host patterns that could name an asset file
// stand on the left side of this map.
const Node hosts = Node{ Object, {}, &textList, true, true };
const Node dns = object({
        { QLatin1StringView("servers"), &dnsServerList },
        { QLatin1StringView("hosts"), &hosts },
        { QLatin1StringView("clientIp"), &text },
        { QLatin1StringView("queryStrategy"), &text },
        { QLatin1StringView("disableCache"), &scalar },
        { QLatin1StringView("disableFallback"), &scalar },
        { QLatin1StringView("disableFallbackIfMatch"), &scalar },
        { QLatin1StringView("useSystemHosts"), &scalar },
        { QLatin1StringView("serveStale"), &scalar },
        { QLatin1StringView("serveExpiredTTL"), &scalar },
        { QLatin1StringView("tag"), &text },
});
const Node fakeDnsPool = object({
        { QLatin1StringView("ipPool"), &text },
        { QLatin1StringView("poolSize"), &scalar },
});
// Accepts one pool or a list of pools. The object form uses a copy of the pool's fields, so
// fakeDnsPool must be defined above this line; constants of one source file are initialised in the
// order they are written.
const Node fakeDns = Node{ Object | Array, fakeDnsPool.fields, &fakeDnsPool, false, false };

// A key not listed here removes the rule, not just the key. A rule with "domain" and an unknown
// condition would otherwise match every connection to that domain.
const Node rule = wholeOrNothing(object({
        { QLatin1StringView("type"), &text },
        { QLatin1StringView("domain"), &matcherList },
        { QLatin1StringView("domains"), &matcherList },
        { QLatin1StringView("ip"), &matcherList },
        { QLatin1StringView("source"), &matcherList },
        { QLatin1StringView("sourceIP"), &matcherList },
        { QLatin1StringView("localIP"), &matcherList },
        { QLatin1StringView("port"), &scalar },
        { QLatin1StringView("sourcePort"), &scalar },
        { QLatin1StringView("localPort"), &scalar },
        { QLatin1StringView("network"), &text },
        { QLatin1StringView("user"), &textList },
        { QLatin1StringView("inboundTag"), &textList },
        { QLatin1StringView("protocol"), &textList },
        { QLatin1StringView("outboundTag"), &text },
        { QLatin1StringView("balancerTag"), &text },
        { QLatin1StringView("domainMatcher"), &text },
        { QLatin1StringView("ruleTag"), &text },
}));
const Node ruleList = listOf(&rule);
const Node strategy = object({ { QLatin1StringView("type"), &text } });
// Unlike a rule, a balancer stays when one of its keys is refused and loses only that key.
const Node balancer = object({
        { QLatin1StringView("tag"), &text },
        { QLatin1StringView("selector"), &textList },
        { QLatin1StringView("fallbackTag"), &text },
        { QLatin1StringView("strategy"), &strategy },
});
const Node balancerList = listOf(&balancer);
const Node routing = object({
        { QLatin1StringView("domainStrategy"), &text },
        { QLatin1StringView("domainMatcher"), &text },
        { QLatin1StringView("rules"), &ruleList },
        { QLatin1StringView("balancers"), &balancerList },
});

const Node level = object({
        { QLatin1StringView("handshake"), &scalar },
        { QLatin1StringView("connIdle"), &scalar },
        { QLatin1StringView("uplinkOnly"), &scalar },
        { QLatin1StringView("downlinkOnly"), &scalar },
        { QLatin1StringView("bufferSize"), &scalar },
});
// The keys are level numbers chosen by the document, hence a map; the log shows them as "{}".
const Node levels = mapOf(&level);
const Node policy = object({ { QLatin1StringView("levels"), &levels } });

// Only the level: "access" and "error" name files the engine would write as root.
const Node log = object({ { QLatin1StringView("loglevel"), &text } });

// The root of the allow-list: a top-level section not named here, such as "api", is dropped.
// nativeConfigKept reads its section names from these fields, so an entry added here appears there
// too.
const Node document = object({
        { QLatin1StringView("log"), &log },
        { QLatin1StringView("dns"), &dns },
        { QLatin1StringView("fakedns"), &fakeDns },
        { QLatin1StringView("routing"), &routing },
        { QLatin1StringView("policy"), &policy },
        { QLatin1StringView("inbounds"), &inboundList },
        { QLatin1StringView("outbounds"), &outboundList },
});

// Whether a text names a file of the asset folder: "ext:file:list" and the
// newer "ext-domain:"/"ext-ip:" forms.
bool isAssetFile(QStringView value)
{
    // Takes the text up to and including the first colon. "ext:file:list" gives "ext:" and
    // "ext-ip:file:list" gives "ext-ip:", both of which match, while "geoip:cn" does not. Without
    // a colon indexOf gives -1, the prefix is empty, and the answer is false.
    const QString prefix =
            value.left(value.indexOf(QLatin1Char(':')) + 1).trimmed().toString().toLower();
    return prefix.startsWith(QLatin1String("ext")) && prefix.endsWith(QLatin1Char(':'));
}

// Where a value sits, for the log: key names and indexes, never values.
QString childPath(const QString &path, const QString &key)
{
    // The cut at 48 characters keeps a very long key from swelling the log line. At the top level
    // the path is still empty, and no dot is put in front.
    const QString shown = key.size() > 48 ? key.left(48) + QStringLiteral("…") : key;
    return path.isEmpty() ? shown : path + QLatin1Char('.') + shown;
}

// Copies a JSON value while following the node that describes it. Nothing is removed from the
// input; a part reaches the result only if a node asks for it, so a key nobody thought of is left
// out by default.
class Rebuilder
{
public:
    // The paths of what was left out, in the order found. It is public because checkOutbounds adds
    // its own entries after the rebuild.
    QStringList dropped;

    // Returns the kept copy, or nothing when the value is left out. In the second case its path
    // has already been added to `dropped`, so list, map and object need not report it again.
    std::optional<QJsonValue> value(const QJsonValue &in, const Node &node, const QString &path)
    {
        // Exactly one bit, or 0 for null and undefined, which no node can accept.
        const unsigned type = in.isString() ? unsigned(Text)
                : in.isDouble()             ? Number
                : in.isBool()               ? Bool
                : in.isObject()             ? Object
                : in.isArray()              ? Array
                                            : 0u;
        if (!(node.accept & type)) {
            dropped.append(path);
            return std::nullopt;
        }
        // Both tests come before any descent, so an object that is not admitted gives one entry in
        // the log and not one for each of its keys.
        if ((type == Text && node.noAssetFile && isAssetFile(in.toString())) ||
            (type == Object && node.admits && !node.admits(in.toObject()))) {
            dropped.append(path);
            return std::nullopt;
        }
        if (type == Array)
            return list(in.toArray(), node, path);
        if (type == Object) {
            // The length of the list shows afterwards whether anything inside was lost: every
            // loss, however deep, adds a path.
            const qsizetype before = dropped.size();
            const QJsonObject out =
                    node.map ? map(in.toObject(), node, path) : object(in.toObject(), node, path);
            // The paths of the single parts are replaced by that of the object, since the whole
            // object goes. If "routing.rules[2].attrs" was refused, the list ends with
            // "routing.rules[2]" alone.
            if (node.wholeOrNothing && dropped.size() != before) {
                dropped.resize(before);
                dropped.append(path);
                return std::nullopt;
            }
            return out;
        }
        return in;
    }

private:
    // A refused element leaves no gap, so later elements move up in the result. The index in a
    // logged path is the position in the input list.
    QJsonArray list(const QJsonArray &in, const Node &node, const QString &path)
    {
        QJsonArray out;
        for (qsizetype i = 0; i < in.size(); ++i)
            if (const auto kept =
                        value(in.at(i), *node.element, QStringLiteral("%1[%2]").arg(path).arg(i)))
                out.append(*kept);
        return out;
    }

    // Map keys are data (host names, header names): the log shows "{}" for them.
    QJsonObject map(const QJsonObject &in, const Node &node, const QString &path)
    {
        QJsonObject out;
        const QString entryPath = path + QStringLiteral("{}");
        for (auto it = in.constBegin(); it != in.constEnd(); ++it) {
            // The key alone decides here, before its value is looked at, and the entry goes with
            // both.
            if (node.noAssetFile && isAssetFile(it.key())) {
                dropped.append(entryPath);
                continue;
            }
            if (const auto kept = value(it.value(), *node.element, entryPath))
                out.insert(it.key(), *kept);
        }
        return out;
    }

    // Keeps the keys the node lists and writes them in the node's spelling: {"Tag": "a", "foo": 1}
    // as first outbound setting becomes {"tag": "a"}, and the path of "foo" is added to `dropped`.
    // Two keys for one field would overwrite each other here, which is why KeyScanner has to run
    // first.
    QJsonObject object(const QJsonObject &in, const Node &node, const QString &path)
    {
        QJsonObject out;
        for (auto it = in.constBegin(); it != in.constEnd(); ++it) {
            const auto field =
                    std::find_if(node.fields.begin(), node.fields.end(),
                                 [&](const Field &f) { return foldsTo(it.key(), f.name); });
            // An unknown key is logged as the document wrote it; a known one appears in paths
            // under the name from the table.
            if (field == node.fields.end()) {
                dropped.append(childPath(path, it.key()));
                continue;
            }
            if (const auto kept =
                        value(it.value(), *field->node, childPath(path, field->name.toString())))
                out.insert(field->name, *kept);
        }
        return out;
    }
};

// The kept inbounds listen on 127.0.0.1 alone: any other address, or none
// (every address to the engine), would open the proxy to the network.
void listenOnLoopback(QJsonObject &document)
{
    const QLatin1StringView key("inbounds");
    if (!document.contains(key))
        return;
    QJsonArray inbounds = document.value(key).toArray();
    for (qsizetype i = 0; i < inbounds.size(); ++i) {
        // Qt's JSON classes are values, so this is a copy. The changed inbound has to be put back
        // into the array, and the array into the document, or the new address is lost.
        QJsonObject inbound = inbounds.at(i).toObject();
        // insert replaces an existing address and adds a missing one, so both cases end the same
        // way.
        inbound.insert(QLatin1String("listen"), QString(x::defaultLocalListenAddr));
        inbounds.replace(i, inbound);
    }
    document.insert(key, inbounds);
}

void repairFingerprint(QJsonObject &stream, QLatin1StringView securityName)
{
    QJsonObject security = stream.value(securityName).toObject();
    const QLatin1StringView key("fingerprint");
    // Acts only on a fingerprint that holds a browser's User-Agent text, where the name of a
    // fingerprint belongs. Missing settings read as empty text and return here, so no empty
    // settings object is added to the stream.
    if (!security.value(key).toString().contains(QLatin1String("Mozilla/5.0"), Qt::CaseInsensitive))
        return;
    security.insert(key, QString(x::defaultFingerprint));
    stream.insert(securityName, security);
}

// "dialerProxy" sends an outbound's traffic through another outbound: only
// through one that is kept.
void checkDialerProxy(QJsonObject &stream, const QSet<QString> &tags, const QString &path,
                      QStringList &dropped)
{
    QJsonObject sockopt = stream.value(QLatin1String("sockopt")).toObject();
    const QLatin1StringView key("dialerProxy");
    // Compared exactly, case included. `tags` must already hold the tags of all kept outbounds,
    // since the proxy may stand later in the list than the outbound that uses it.
    if (!sockopt.contains(key) || tags.contains(sockopt.value(key).toString()))
        return;
    sockopt.remove(key);
    stream.insert(QLatin1String("sockopt"), sockopt);
    dropped.append(path + QStringLiteral(".sockopt.dialerProxy"));
}

// A certificate entry that named only files is left without content, which
// the engine refuses: the entry goes.
void dropEmptyCertificates(QJsonObject &stream, QLatin1StringView securityName)
{
    // This return and the next one leave the stream untouched. Writing back settings that were not
    // there would add an empty object, and the document would count as changed.
    if (!stream.contains(securityName))
        return;
    QJsonObject security = stream.value(securityName).toObject();
    const QLatin1StringView key("certificates");
    if (!security.contains(key))
        return;
    QJsonArray kept;
    for (const QJsonValue &certificate : security.value(key).toArray())
        if (certificate.toObject().contains(QLatin1String("certificate")))
            kept.append(certificate);
    // When no entry is left the key itself goes, so that no empty list remains in the settings.
    if (kept.isEmpty())
        security.remove(key);
    else
        security.insert(key, kept);
    stream.insert(securityName, security);
}

// Why "host:port" (or "[v6]:port") of a freedom outbound's "redirect" is
// refused, if it is: the engine, as root, would reach what only the user's
// own programs may reach on this machine. A name is refused, since the engine
// resolves it by its own rules (the document's "dns.hosts" among them); an
// address must not be one of this machine's. ":port" keeps the original
// destination, which the routing rules already judge.
std::optional<QString> redirectProblem(const QString &redirect)
{
    // The last colon separates the port, because an IPv6 address has colons of its own: "[::1]:53"
    // is cut into "[::1]" and "53", and the brackets are then taken off, leaving "::1".
    const qsizetype colon = redirect.lastIndexOf(QLatin1Char(':'));
    QString host = colon < 0 ? redirect : redirect.left(colon);
    if (host.startsWith(QLatin1Char('[')) && host.endsWith(QLatin1Char(']')))
        host = host.mid(1, host.size() - 2);
    // Covers both an outbound without a redirect, whose text is empty, and the ":port" form.
    // Neither names a host.
    if (host.isEmpty())
        return std::nullopt;
    std::optional<QHostAddress> address = corvane::AddressLiteral::parse(host);
    if (!address)
        return QStringLiteral("names a host that is not an IP address");
    if (address->protocol() == QAbstractSocket::IPv6Protocol) {
        bool mapped = false;
        const quint32 v4 = address->toIPv4Address(&mapped);
        if (mapped)
            address = QHostAddress(v4);
    }
    // Beside loopback and the unspecified addresses, the addresses of the machine's own interfaces
    // count too: a connection to the machine's LAN address also ends at the machine itself.
    if (address->isLoopback() || *address == QHostAddress::AnyIPv4 ||
        *address == QHostAddress::AnyIPv6 || QNetworkInterface::allAddresses().contains(*address))
        return QStringLiteral("leads to this machine");
    return std::nullopt;
}

// Corrects the outbounds that survived the rebuild, one setting at a time. It looks keys up by
// exact name and so must run on the rebuilt document, never on the parsed one.
void checkOutbounds(QJsonObject &document, QStringList &dropped)
{
    const QLatin1StringView key("outbounds");
    if (!document.contains(key))
        return;
    QJsonArray outbounds = document.value(key).toArray();
    QSet<QString> tags;
    for (const QJsonValue &outbound : std::as_const(outbounds))
        tags.insert(outbound.toObject().value(QLatin1String("tag")).toString());
    // Outbounds without a tag have put an empty text into the set. Left there, an empty
    // "dialerProxy" would pass as the name of a kept outbound.
    tags.remove(QString());
    for (qsizetype i = 0; i < outbounds.size(); ++i) {
        QJsonObject outbound = outbounds.at(i).toObject();
        // The source address of the engine's connections: an address
        // literal (the link readers write 0.0.0.0, any address), nothing else.
        const QLatin1StringView sourceKey("sendThrough");
        // setAddress only parses and reports whether the text is an address, so the temporary
        // object is thrown away. An empty text fails too and is removed.
        if (outbound.contains(sourceKey) &&
            !QHostAddress().setAddress(outbound.value(sourceKey).toString())) {
            outbound.remove(sourceKey);
            dropped.append(QStringLiteral("outbounds[%1].sendThrough").arg(i));
        }
        const QLatin1StringView streamKey("streamSettings");
        // The outbound is written back even without a stream, because "sendThrough" may just have
        // been removed from the copy.
        if (!outbound.contains(streamKey)) {
            outbounds.replace(i, outbound);
            continue;
        }
        // All the steps below change this one copy, which is put back into the outbound once at
        // the end.
        QJsonObject stream = outbound.value(streamKey).toObject();
        repairFingerprint(stream, QLatin1StringView("realitySettings"));
        repairFingerprint(stream, QLatin1StringView("tlsSettings"));
        dropEmptyCertificates(stream, QLatin1StringView("tlsSettings"));
        dropEmptyCertificates(stream, QLatin1StringView("xtlsSettings"));
        checkDialerProxy(stream, tags, QStringLiteral("outbounds[%1].streamSettings").arg(i),
                         dropped);
        outbound.insert(streamKey, stream);
        outbounds.replace(i, outbound);
    }
    document.insert(key, outbounds);
}

} // namespace

// Either refuses the text as a whole, with `error` and `reason` set and `text` empty, or returns
// the rebuilt document together with the list of what it lost. A loss is no error: {"foo": 1}
// gives "{}" with "foo" in `dropped`.
NativeConfigCheck checkNativeConfig(const QString &config)
{
    NativeConfigCheck result;
    // Every refusal goes through here, so a refused result never carries usable text. `dropped` is
    // empty in that case, as it is filled only after the last refusal.
    const auto refuse = [&result](const QString &reason) {
        result.text.clear();
        result.changed = false;
        result.error = ErrorCode::ImportInvalidConfigError;
        result.reason = reason;
        return result;
    };

    // Parser and scanner read the same bytes, so the scanner judges exactly what was parsed. The
    // array must stay alive while KeyScanner points into it.
    const QByteArray bytes = config.toUtf8();
    QJsonParseError parseError;
    const QJsonDocument parsed = QJsonDocument::fromJson(bytes, &parseError);
    if (parseError.error != QJsonParseError::NoError)
        return refuse(QStringLiteral("the text is not JSON (%1 at offset %2)")
                              .arg(parseError.errorString())
                              .arg(parseError.offset));
    if (!parsed.isObject())
        return refuse(QStringLiteral("the document is not a JSON object"));
    // Runs over the whole text, including sections the rebuild would drop, so a clash in any of
    // them refuses the document. It comes after the parser because the scanner expects valid JSON.
    const QString ambiguity = KeyScanner(bytes).firstAmbiguity();
    if (!ambiguity.isEmpty())
        return refuse(ambiguity);

    Rebuilder rebuilder;
    // The root is known to be an object, and its node has no condition that could refuse it, so
    // the fallback value is never used; at worst the result is an empty object.
    QJsonObject rebuilt =
            rebuilder.value(parsed.object(), document, QString()).value_or(QJsonValue()).toObject();
    // A bad redirect refuses the document and is not merely removed: a freedom outbound without it
    // would send the traffic on to its original destination, which is something else than the
    // configuration says.
    const QJsonArray outbounds = rebuilt.value(QLatin1String("outbounds")).toArray();
    for (qsizetype i = 0; i < outbounds.size(); ++i) {
        const QJsonObject outbound = outbounds.at(i).toObject();
        const QString redirect = outbound.value(QLatin1String("settings"))
                                         .toObject()
                                         .value(QLatin1String("redirect"))
                                         .toString();
        if (outbound.value(QLatin1String("protocol")).toString().toLower() !=
            QLatin1String("freedom"))
            continue;
        if (const std::optional<QString> problem = redirectProblem(redirect))
            return refuse(
                    QStringLiteral("outbounds[%1].settings.redirect %2").arg(i).arg(*problem));
    }
    // Both steps come after the rebuild, when keys have their canonical spelling and the lists
    // hold only objects of the admitted kinds.
    listenOnLoopback(rebuilt);
    checkOutbounds(rebuilt, rebuilder.dropped);

    // Copied only now, because checkOutbounds may have added paths to the rebuilder's list.
    result.dropped = rebuilder.dropped;
    if (!result.dropped.isEmpty())
        qInfo().noquote() << "Xray configuration: dropped"
                          << result.dropped.join(QLatin1String(", "));
    // Compares JSON values, so white space and the order of keys do not count as a change. A key
    // written anew in the table's spelling, a replaced address or a repaired fingerprint does,
    // even if `dropped` is empty.
    result.changed = rebuilt != parsed.object();
    result.text = QString::fromUtf8(QJsonDocument(rebuilt).toJson(QJsonDocument::Compact));
    return result;
}

// Tells what checkNativeConfig lets through, read from the very tables it uses, so the two cannot
// drift apart when an entry is added.
NativeConfigKept nativeConfigKept()
{
    const auto names = [](const auto &list) {
        QStringList out;
        for (const QLatin1StringView name : list)
            out << QString(name);
        return out;
    };
    QStringList sections;
    for (const Field &field : document.fields)
        sections << QString(field.name);
    // The order of the values must follow the members of NativeConfigKept, since three of them are
    // built from lists of the same type and a swap would still compile.
    return { sections, names(keptOutboundProtocols), names(keptNetworks), names(keptSecurities) };
}

QString sanitizeNativeConfig(const QString &config)
{
    // An empty text is passed through: it is not JSON, and the check would refuse it and log a
    // warning.
    if (config.isEmpty())
        return config;
    const NativeConfigCheck checked = checkNativeConfig(config);
    if (!checked.ok()) {
        qWarning().noquote() << "sanitizeNativeConfig: Xray configuration refused:"
                             << checked.reason;
        // A refused configuration gives an empty text, which looks the same as the result for
        // empty input. A caller that needs to know the difference, or the reason, has to use
        // checkNativeConfig.
        return QString();
    }
    // Text that needed no change is returned exactly as it came, with its own layout, instead of
    // the compact form the check produces.
    return checked.changed ? checked.text : config;
}

} // namespace corvane
