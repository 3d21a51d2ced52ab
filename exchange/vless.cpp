#include "exchange/vless.h"

#include "configs/inbounds.h"
#include "exchange/linkparameters.h"
#include "exchange/qjsonio.h"

#include <QCoreApplication>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QStringList>
#include <QUrl>
#include <QUrlQuery>

#include <algorithm>

namespace corvane::serialization::vless {

namespace {

// Looks the text up under this fixed context and gives back the text itself when there is no
// translation. The "ech" row of the table below is marked for the context "QObject" instead, so it
// is not found through this helper.
QString tr(const char *text)
{
    return QCoreApplication::translate("corvane::serialization::vless", text);
}

using linkParameters::RecordingQuery;
using linkParameters::Use;

// Every parameter a vless link may name and what the reader does with it.
// Parameters not listed are left out with a notice line, as are listed ones
// that mean nothing for the link's transport or security.
constexpr linkParameters::Parameter vlessParameters[] = {
    { "type", Use::Carried },
    { "encryption", Use::Carried },
    { "security", Use::Carried },
    { "flow", Use::Carried },
    { "sni", Use::Carried },
    { "alpn", Use::Carried },
    { "fp", Use::Carried },
    { "pbk", Use::Carried },
    { "sid", Use::Carried },
    { "spx", Use::Carried },
    { "spiderX", Use::Carried },
    { "pqv", Use::Carried },
    { "pcs", Use::Carried },
    { "path", Use::Carried },
    { "host", Use::Carried },
    { "mode", Use::Carried },
    { "extra", Use::Carried },
    { "serviceName", Use::Carried },
    { "authority", Use::Carried },
    { "seed", Use::Carried },
    // Raw TCP's HTTP camouflage is refused below; kcp and quic carry theirs.
    { "headerType", Use::Carried },
    { "quicSecurity", Use::Carried },
    { "key", Use::Carried },
    { "ech", Use::Refused, QT_TRANSLATE_NOOP("QObject", "Encrypted Client Hello (ech)") },
    // XHTTP settings some writers give as parameters of their own rather
    // than inside "extra": read as "extra" reads them.
    { "headers", Use::Carried },
    { "noGRPCHeader", Use::Carried },
    { "noSSEHeader", Use::Carried },
    { "xPaddingObfsMode", Use::Carried },
    { "xPaddingBytes", Use::Carried },
    { "xPaddingKey", Use::Carried },
    { "xPaddingHeader", Use::Carried },
    { "xPaddingPlacement", Use::Carried },
    { "xPaddingMethod", Use::Carried },
    { "uplinkHTTPMethod", Use::Carried },
    { "sessionIDPlacement", Use::Carried },
    { "sessionIDKey", Use::Carried },
    { "seqPlacement", Use::Carried },
    { "seqKey", Use::Carried },
    { "uplinkDataPlacement", Use::Carried },
    { "uplinkDataKey", Use::Carried },
    { "uplinkChunkSize", Use::Carried },
    { "scMaxEachPostBytes", Use::Carried },
    { "scMinPostsIntervalMs", Use::Carried },
    { "scStreamUpServerSecs", Use::Carried },
    { "scMaxBufferedPosts", Use::Carried },
    { "xmux", Use::Carried },
};

// The kinds drive two switches: xhttpParameterValue turns a parameter's text into JSON by them,
// and readXhttpExtra checks the JSON by them. A new kind needs a case in both; without one in
// readXhttpExtra its values would pass unchecked.
enum class ExtraKind { Flag, Text, Range, Whole, Headers, Xmux };

// The XHTTP settings a link's "extra" may hold, each with the kind of its
// value; path, host and mode only when the parameters do not name them.
const QHash<QString, ExtraKind> &extraKinds()
{
    // Built once, at the first call. A name missing here makes readXhttpExtra refuse the link, and
    // a name that is also accepted as a parameter of its own has its row in vlessParameters too.
    // The hash has no fixed order, so callers must not depend on one.
    static const QHash<QString, ExtraKind> kinds{
        { QStringLiteral("path"), ExtraKind::Text },
        { QStringLiteral("host"), ExtraKind::Text },
        { QStringLiteral("mode"), ExtraKind::Text },
        { QStringLiteral("headers"), ExtraKind::Headers },
        { QStringLiteral("noGRPCHeader"), ExtraKind::Flag },
        { QStringLiteral("noSSEHeader"), ExtraKind::Flag },
        { QStringLiteral("xPaddingObfsMode"), ExtraKind::Flag },
        { QStringLiteral("xPaddingBytes"), ExtraKind::Range },
        { QStringLiteral("xPaddingKey"), ExtraKind::Text },
        { QStringLiteral("xPaddingHeader"), ExtraKind::Text },
        { QStringLiteral("xPaddingPlacement"), ExtraKind::Text },
        { QStringLiteral("xPaddingMethod"), ExtraKind::Text },
        { QStringLiteral("uplinkHTTPMethod"), ExtraKind::Text },
        { QStringLiteral("sessionIDPlacement"), ExtraKind::Text },
        { QStringLiteral("sessionIDKey"), ExtraKind::Text },
        { QStringLiteral("seqPlacement"), ExtraKind::Text },
        { QStringLiteral("seqKey"), ExtraKind::Text },
        { QStringLiteral("uplinkDataPlacement"), ExtraKind::Text },
        { QStringLiteral("uplinkDataKey"), ExtraKind::Text },
        { QStringLiteral("uplinkChunkSize"), ExtraKind::Range },
        { QStringLiteral("scMaxEachPostBytes"), ExtraKind::Range },
        { QStringLiteral("scMinPostsIntervalMs"), ExtraKind::Range },
        { QStringLiteral("scStreamUpServerSecs"), ExtraKind::Range },
        { QStringLiteral("scMaxBufferedPosts"), ExtraKind::Whole },
        { QStringLiteral("xmux"), ExtraKind::Xmux },
    };
    return kinds;
}

// Accepts JSON numbers from 0 up to 2^53 - 1, the range in which a double holds each integer
// exactly. 3.0 passes; 3.5, -1 and the text "3" do not.
bool isWholeNumber(const QJsonValue &value)
{
    if (!value.isDouble())
        return false;
    const double number = value.toDouble();
    // The bounds are tested first because converting a double beyond the range of qint64 is
    // undefined. The last comparison then catches fractions: 3.5 converts to 3, which differs.
    return number >= 0 && number <= 9007199254740991.0 && qint64(number) == number;
}

// A count or a span as the engine reads it: a number, "a" or "a-b" in
// decimal digits, or {"from": a, "to": b}.
bool isRange(const QJsonValue &value)
{
    if (isWholeNumber(value))
        return true;
    // One end is enough, so {"from": 1} passes, while an empty object or one with any other member
    // does not.
    if (value.isObject()) {
        const QJsonObject span = value.toObject();
        for (auto it = span.begin(); it != span.end(); ++it) {
            if ((it.key() != QLatin1String("from") && it.key() != QLatin1String("to")) ||
                !isWholeNumber(it.value()))
                return false;
        }
        return !span.isEmpty();
    }
    if (!value.isString())
        return false;
    // Splitting also settles the odd forms: "100-200" gives two ends, "-5" gives an empty first
    // end and is refused below, and "1-2-3" gives three and is refused here. The form alone is
    // judged; the two ends are not compared.
    const QStringList ends = value.toString().split(QLatin1Char('-'));
    if (ends.size() > 2)
        return false;
    for (const QString &end : ends) {
        // Fifteen digits stay below 2^53, so a number let through here is exact as a double too.
        // An empty text splits into one empty end and fails on this line.
        if (end.isEmpty() || end.size() > 15)
            return false;
        for (const QChar c : end) {
            // Compared with the ASCII digits directly, since QChar's own digit test would also
            // accept digits of other scripts.
            if (c < u'0' || c > u'9')
                return false;
        }
    }
    return true;
}

// Each header must have a single text as its value; a list of texts is refused. An empty object
// passes.
bool isHeaderMap(const QJsonValue &value)
{
    if (!value.isObject())
        return false;
    const QJsonObject headers = value.toObject();
    for (auto it = headers.begin(); it != headers.end(); ++it) {
        if (!it.value().isString())
            return false;
    }
    return true;
}

// The XHTTP multiplexing object: each member a range, the keep-alive a number.
std::optional<QString> xmuxProblem(const QJsonValue &value)
{
    // The result is the name of the faulty setting, or nothing when all is well. A value that is
    // no object is reported as a whole, a bad member with its path, such as
    // "xmux.hKeepAlivePeriod".
    if (!value.isObject())
        return QStringLiteral("xmux");
    static const QStringList ranges{ QStringLiteral("maxConcurrency"),
                                     QStringLiteral("maxConnections"),
                                     QStringLiteral("cMaxReuseTimes"),
                                     QStringLiteral("hMaxRequestTimes"),
                                     QStringLiteral("hMaxReusableSecs") };
    const QJsonObject xmux = value.toObject();
    for (auto it = xmux.begin(); it != xmux.end(); ++it) {
        // An unknown member falls through to false and is reported like a wrong value.
        // {"maxConcurrency": "16-32"} fits, whereas {"hKeepAlivePeriod": "30"} does not, because
        // that member must be a number and not a text.
        const bool fits = ranges.contains(it.key())             ? isRange(it.value())
                : it.key() == QLatin1String("hKeepAlivePeriod") ? isWholeNumber(it.value())
                                                                : false;
        if (!fits)
            return QStringLiteral("xmux.") + it.key();
    }
    return std::nullopt;
}

// The "extra" of an XHTTP link, read into `xhttp` under the engine's names.
// Refused, naming the setting, when a member is unknown or of the wrong kind:
// a setting that reached the engine otherwise would change the connection
// unseen.
std::optional<QString> readXhttpExtra(const QString &text, QJsonObject &xhttp, LinkReport *report)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8(), &error);
    // Well-formed JSON of another shape, such as a list, is refused along with malformed text.
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return tr("The link's XHTTP settings (extra) are not a JSON object.");
    const QJsonObject extra = document.object();
    for (auto it = extra.begin(); it != extra.end(); ++it) {
        const QString &name = it.key();
        // This test has to come before the lookup in the switch: for an unknown name, value()
        // would return the default kind, which is Flag, and the setting would be judged as one.
        if (!extraKinds().contains(name))
            return linkParameters::notCarried(tr("the XHTTP setting \"%1\"").arg(name), report);
        const QJsonValue &value = it.value();
        // Stays empty while the value fits. Otherwise it holds the name to show, which for xmux
        // can be that of an inner member rather than of the setting itself.
        std::optional<QString> wrong;
        switch (extraKinds().value(name)) {
        case ExtraKind::Flag:
            if (!value.isBool())
                wrong = name;
            break;
        case ExtraKind::Text:
            if (!value.isString())
                wrong = name;
            break;
        case ExtraKind::Range:
            if (!isRange(value))
                wrong = name;
            break;
        case ExtraKind::Whole:
            if (!isWholeNumber(value))
                wrong = name;
            break;
        case ExtraKind::Headers:
            if (!isHeaderMap(value))
                wrong = name;
            break;
        case ExtraKind::Xmux:
            wrong = xmuxProblem(value);
            break;
        }
        // The kind is checked even for a setting that `xhttp` already has, so a "path" of 5 inside
        // "extra" refuses the link although the link's own path would have won. Members taken over
        // before a refusal stay in `xhttp`; the caller drops the object in that case.
        if (wrong)
            return tr("The link's XHTTP setting \"%1\" has a value of the wrong kind.").arg(*wrong);
        // The link's own parameters name path, host and mode first.
        if (!xhttp.contains(name))
            xhttp.insert(name, value);
    }
    return std::nullopt;
}

// An XHTTP setting given as a parameter of its own, as the JSON value of
// "extra" would hold it; a text of the wrong kind stays text and is refused
// with the others.
QJsonValue xhttpParameterValue(ExtraKind kind, const QString &text)
{
    // Fifteen digits at most, the same bound as in isRange, so that the conversion to double below
    // loses nothing. Longer numbers stay text and are refused later.
    const auto digitsOnly = [&text] {
        return !text.isEmpty() && text.size() <= 15 &&
                std::all_of(text.begin(), text.end(),
                            [](QChar c) { return c >= u'0' && c <= u'9'; });
    };
    switch (kind) {
    case ExtraKind::Flag:
        // Both spellings are read as a flag: "1" and "true" give true, "0" and "false" give false.
        // Anything else, "yes" for instance, stays text and then fails the check for a boolean.
        if (text == QLatin1String("true") || text == QLatin1String("1"))
            return true;
        if (text == QLatin1String("false") || text == QLatin1String("0"))
            return false;
        break;
    case ExtraKind::Whole:
    case ExtraKind::Range:
        // "30" becomes the number 30. A span such as "100-200" stays text, which isRange accepts
        // for a Range, while a Whole left as text is refused.
        if (digitsOnly())
            return double(text.toLongLong());
        break;
    case ExtraKind::Headers:
    case ExtraKind::Xmux: {
        // A text that does not parse to an object is passed on as it is, and the check of its kind
        // then refuses it by name.
        const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8());
        if (document.isObject())
            return document.object();
        break;
    }
    case ExtraKind::Text:
        break;
    }
    return text;
}

// Qt's tolerant setters read "%41" as an escape of "A": a literal "%" is
// written as "%25" first, so every reader gets the text back as it was.
QString literalPercent(QString text)
{
    // Works on its own copy of the text. It has to run before any other escape is added, since it
    // would escape that escape's "%" as well.
    return text.replace(QLatin1Char('%'), QLatin1String("%25"));
}

} // namespace

// Writes the flat object as a link. Values equal to what the reader assumes, tcp for the transport
// and "none" for the security, are left out, and so are empty ones. Transport and security fields
// are written only where the server's own network and security use them, so a leftover "seed" on a
// ws server does not get into the link. Nothing is checked here: ServerOf has refused an empty
// address, a bad port or an empty id before.
QString Serialize(const VlessServerObject &server, const QString &alias)
{
    QUrl url;
    url.setScheme(QStringLiteral("vless"));
    url.setUserInfo(literalPercent(server.id), QUrl::TolerantMode);
    url.setHost(server.address, QUrl::DecodedMode);
    url.setPort(server.port);

    const bool reality = server.security == QLatin1String("reality");
    const bool tls = server.security == QLatin1String("tls");
    // Our own servers give TLS clients on raw TCP the vision flow too.
    const bool carriesFlow = reality || tls || server.security == QLatin1String("xtls");
    QUrlQuery query;
    // The percent signs are escaped before the plus signs; the other way round, "+" would end up
    // as "%252B". A value "a+b" is written as "a%2Bb".
    const auto add = [&query](const char *key, const QString &value) {
        // Qt leaves "+" in a query as it is, and form readers take it for a
        // blank.
        query.addQueryItem(QLatin1String(key),
                           literalPercent(value).replace(QLatin1Char('+'), QLatin1String("%2B")));
    };
    if (!server.network.isEmpty() && server.network != QLatin1String("tcp"))
        add("type", server.network);
    if (!server.encryption.isEmpty())
        add("encryption", server.encryption);
    if (!server.security.isEmpty() && server.security != QLatin1String("none"))
        add("security", server.security);
    if (!server.flow.isEmpty() && carriesFlow)
        add("flow", server.flow);
    // Written whatever the security is, whereas the fields below depend on it.
    if (!server.serverName.isEmpty())
        add("sni", server.serverName);
    if (reality) {
        if (!server.fingerprint.isEmpty())
            add("fp", server.fingerprint);
        if (!server.publicKey.isEmpty())
            add("pbk", server.publicKey);
        if (!server.shortId.isEmpty())
            add("sid", server.shortId);
        // Written under the longer name. Deserialize also accepts "spx" for the same member.
        if (!server.spiderX.isEmpty())
            add("spiderX", server.spiderX);
        if (!server.mldsa65Verify.isEmpty())
            add("pqv", server.mldsa65Verify);
    } else if (tls) {
        if (!server.fingerprint.isEmpty())
            add("fp", server.fingerprint);
        // Joined with commas into one parameter, the form Deserialize splits again; on the way
        // back it drops "h2" from the list.
        if (!server.alpn.isEmpty())
            add("alpn", server.alpn.join(QLatin1Char(',')));
        if (!server.pinnedPeerCertSha256.isEmpty())
            add("pcs", server.pinnedPeerCertSha256);
    }
    const bool xhttp = server.network == QLatin1String("xhttp");
    // For ws the host is the "Host" header and for xhttp a member of its own, but in the link both
    // have the same parameter.
    if (xhttp || server.network == QLatin1String("ws")) {
        if (!server.path.isEmpty())
            add("path", server.path);
        if (!server.host.isEmpty())
            add("host", server.host);
    }
    if (server.network == QLatin1String("grpc") && !server.serviceName.isEmpty())
        add("serviceName", server.serviceName);
    if (server.network == QLatin1String("grpc") && !server.authority.isEmpty())
        add("authority", server.authority);
    // The parameter has two meanings: for xhttp it is the mode as text, for grpc it is "multi" or
    // "gun" as ServerOf derives it from a flag.
    if ((xhttp || server.network == QLatin1String("grpc")) && !server.mode.isEmpty())
        add("mode", server.mode);
    if (server.network == QLatin1String("kcp")) {
        if (!server.seed.isEmpty())
            add("seed", server.seed);
        // "none" is what the reader assumes for a missing header type, so writing it would add
        // nothing.
        if (!server.headerType.isEmpty() && server.headerType != QLatin1String("none"))
            add("headerType", server.headerType);
    }
    // Other tools carry the rest of the XHTTP settings as one JSON object.
    if (xhttp && !server.xhttpExtra.isEmpty())
        add("extra",
            QString::fromUtf8(QJsonDocument(server.xhttpExtra).toJson(QJsonDocument::Compact)));
    url.setQuery(query);
    // The alias becomes the fragment, and its percent signs are escaped like those of the id: a
    // name "50%25" would otherwise read back as "50%".
    if (!alias.isEmpty())
        url.setFragment(literalPercent(alias), QUrl::TolerantMode);
    return url.toString(QUrl::FullyEncoded);
}

// Reads the first entry of "vnext" and its first user; further servers or users are not looked at.
// Without an entry, a user, an address, an id or a port in 1..65535 the result is empty and
// `errorMessage` tells why. On success `errorMessage` is left as it was.
std::optional<VlessServerObject> ServerOf(const QJsonObject &outbound, QString &errorMessage)
{
    // A missing member, or one of another type, gives an empty object. Lookups can therefore be
    // chained without a test at each level, and end in the fallback of the text below.
    const auto objectAt = [](const QJsonObject &parent, const char *key) {
        return parent.value(QLatin1String(key)).toObject();
    };
    const auto textAt = [](const QJsonObject &parent, const char *key, const QString &fallback) {
        return parent.value(QLatin1String(key)).toString(fallback);
    };
    const QJsonArray vnext = objectAt(outbound, "settings").value(QLatin1String("vnext")).toArray();
    // On an empty array first() gives an undefined value, which turns into an empty object, so the
    // emptiness test can wait until both arrays have been read.
    const QJsonObject entry = vnext.first().toObject();
    const QJsonArray users = entry.value(QLatin1String("users")).toArray();
    if (vnext.isEmpty() || users.isEmpty()) {
        errorMessage = tr("missing uuid");
        return std::nullopt;
    }
    const QJsonObject user = users.first().toObject();
    const QJsonObject stream = objectAt(outbound, "streamSettings");

    VlessServerObject server;
    server.address = textAt(entry, "address", QString());
    // A port stored as text gives 0 here, not its number, and is refused by the range test below.
    server.port = entry.value(QLatin1String("port")).toInt(0);
    server.id = textAt(user, "id", QString());
    // A link to nowhere is refused here rather than read back as "vless://:0".
    if (server.address.isEmpty()) {
        errorMessage = tr("empty host");
        return std::nullopt;
    }
    if (server.port < 1 || server.port > 65535) {
        errorMessage = tr("The port must lie between 1 and 65535");
        return std::nullopt;
    }
    if (server.id.isEmpty()) {
        errorMessage = tr("missing uuid");
        return std::nullopt;
    }
    // What is absent is the engine's default, not the link's.
    server.flow = textAt(user, "flow", QString());
    // The fallback is the value the object was created with, so an outbound without this member
    // leaves the field unchanged. The network on the next line works the same way.
    server.encryption = textAt(user, "encryption", server.encryption);
    server.network = textAt(stream, "network", server.network);
    // The engine's newer name of raw TCP; links name it "tcp".
    if (server.network == QLatin1String("raw"))
        server.network = QStringLiteral("tcp");
    // Deserialize writes no "security" for "none", so a missing member has to be read as "none"
    // here.
    server.security = textAt(stream, "security", QStringLiteral("none"));
    if (server.security == QLatin1String("reality")) {
        const QJsonObject reality = objectAt(stream, "realitySettings");
        server.serverName = textAt(reality, "serverName", QString());
        server.publicKey = textAt(reality, "publicKey", QString());
        server.shortId = textAt(reality, "shortId", QString());
        // REALITY gets a named fingerprint even when the outbound has none, and Serialize then
        // writes it into the link. The TLS branch below leaves a missing one empty, and the link
        // stays without "fp".
        server.fingerprint = textAt(reality, "fingerprint", QStringLiteral("firefox"));
        server.spiderX = textAt(reality, "spiderX", QString());
        server.mldsa65Verify = textAt(reality, "mldsa65Verify", QString());
    } else if (server.security == QLatin1String("tls")) {
        const QJsonObject tls = objectAt(stream, "tlsSettings");
        server.serverName = textAt(tls, "serverName", QString());
        server.fingerprint = textAt(tls, "fingerprint", QString());
        for (const QJsonValue &protocol : tls.value(QLatin1String("alpn")).toArray())
            server.alpn.append(protocol.toString());
        server.pinnedPeerCertSha256 = textAt(tls, "pinnedPeerCertSha256", QString());
    } else {
        // Under any other security the field is emptied, so that a value the object may start with
        // is not taken for something the outbound says.
        server.fingerprint.clear();
    }
    if (server.network == QLatin1String("xhttp")) {
        const QJsonObject xhttp = objectAt(stream, "xhttpSettings");
        server.path = textAt(xhttp, "path", QString());
        server.host = textAt(xhttp, "host", QString());
        server.mode = textAt(xhttp, "mode", QString());
        // All that remains of the XHTTP settings is kept as one object. The three removed members
        // travel as parameters of their own, and leaving them in would put them into the link
        // twice.
        server.xhttpExtra = xhttp;
        for (const char *named : { "path", "host", "mode" })
            server.xhttpExtra.remove(QLatin1String(named));
    } else if (server.network == QLatin1String("ws")) {
        const QJsonObject ws = objectAt(stream, "wsSettings");
        server.path = textAt(ws, "path", QString());
        // The header is looked up as "Host" in exactly this spelling, the one Deserialize writes.
        server.host = textAt(objectAt(ws, "headers"), "Host", QString());
    } else if (server.network == QLatin1String("kcp")) {
        const QJsonObject kcp = objectAt(stream, "kcpSettings");
        server.seed = textAt(kcp, "seed", QString());
        server.headerType = textAt(objectAt(kcp, "header"), "type", QString());
    } else if (server.network == QLatin1String("grpc")) {
        const QJsonObject grpc = objectAt(stream, "grpcSettings");
        server.serviceName = textAt(grpc, "serviceName", QString());
        server.authority = textAt(grpc, "authority", QString());
        // Any mode but "multi" reads back as multiMode false.
        const QJsonValue multiMode = grpc.value(QLatin1String("multiMode"));
        // Without the flag the mode is not touched. An explicit false becomes "gun", which
        // Deserialize turns into false again.
        if (multiMode.isBool())
            server.mode = multiMode.toBool() ? QStringLiteral("multi") : QStringLiteral("gun");
    }
    return server;
}

// Tells which settings of an outbound a link would drop, so it belongs beside ServerOf and
// Serialize. Just mKCP is looked at; another transport gives an empty list. With {"mtu": 1400,
// "tti": 50, "seed": "x"} the result is "mtu" alone: tti equals the engine's value and the seed
// has its own parameter.
QStringList LeftOut(const QJsonObject &outbound)
{
    const QJsonObject stream = outbound.value(QLatin1String("streamSettings")).toObject();
    if (stream.value(QLatin1String("network")).toString() != QLatin1String("kcp"))
        return {};
    // The engine's own values of what a link cannot name; a value equal to
    // its own loses nothing.
    static const QHash<QString, QJsonValue> engineDefaults{
        { QStringLiteral("mtu"), 1350 },          { QStringLiteral("tti"), 50 },
        { QStringLiteral("uplinkCapacity"), 5 },  { QStringLiteral("downlinkCapacity"), 20 },
        { QStringLiteral("congestion"), false },  { QStringLiteral("readBufferSize"), 2 },
        { QStringLiteral("writeBufferSize"), 2 }, { QStringLiteral("cwndMultiplier"), 1 },
    };
    QStringList leftOut;
    const QJsonObject kcp = stream.value(QLatin1String("kcpSettings")).toObject();
    for (auto it = kcp.begin(); it != kcp.end(); ++it) {
        // These two are carried by the link, the header through its type as "headerType".
        if (it.key() == QLatin1String("seed") || it.key() == QLatin1String("header"))
            continue;
        // A setting without a known default comes back as undefined and is listed whatever its
        // value, since it cannot be shown to be harmless to drop.
        const QJsonValue own = engineDefaults.value(it.key(), QJsonValue::Undefined);
        if (own.isUndefined() || own != it.value())
            leftOut << it.key();
    }
    return leftOut;
}

std::span<const linkParameters::Parameter> Parameters()
{
    // The span refers to the constant table itself, so it stays valid for the whole run and
    // nothing is copied.
    return vlessParameters;
}

// Works in three stages: the address part is checked and written to the outbound, the query is
// checked against the table and the lists of transports and securities, and then the branches copy
// the settings that belong to this link. Any refusal returns an empty object, so a half-built
// outbound is never handed out.
QJsonObject Deserialize(const QString &link, QString &alias, QString &errorMessage,
                        LinkReport *report)
{
    if (!link.startsWith(QLatin1String("vless://"))) {
        errorMessage = tr("VLESS link should start with vless://");
        return {};
    }
    // Qt's own diagnostics quote the whole link, user id included: the cause
    // is named here instead.
    if (const std::optional<QString> problem =
                linkParameters::portProblem(linkParameters::authorityOf(link))) {
        errorMessage = *problem;
        return {};
    }
    const QUrl url(link, QUrl::TolerantMode);
    // Runs after the port check above so that a bad port gets its own, more exact message.
    if (!url.isValid()) {
        errorMessage = tr("The link is not a well-formed address.");
        return {};
    }
    const QString host = linkParameters::hostOf(linkParameters::authorityOf(link));
    if (host.isEmpty()) {
        errorMessage = tr("empty host");
        return {};
    }
    const int port = url.port();
    // QUrl reports a missing port as -1. It is told apart from an explicit 0, which gets the range
    // message below.
    if (port < 0) {
        errorMessage = tr("missing port");
        return {};
    }
    if (port == 0) {
        errorMessage = tr("The port must lie between 1 and 65535");
        return {};
    }
    // Names are decoded alike in every link reader.
    const QString fragment = url.fragment(QUrl::FullyDecoded);
    const QString id = url.userInfo(QUrl::PrettyDecoded);
    if (id.isEmpty()) {
        errorMessage = tr("missing uuid");
        return {};
    }
    // A link without a name leaves the caller's alias as it was, so a default set beforehand
    // survives. The trojan reader overwrites it in any case.
    if (!fragment.isEmpty())
        alias = fragment;

    QJsonObject outbound{ { QLatin1String("protocol"), QLatin1String("vless") } };
    // The path's 0 is an array index: the address lands in settings.vnext[0], and the id below in
    // users[0] of that same entry. ServerOf reads both from these places.
    QJsonIO::SetValue(outbound, host, QJsonIOPath("settings", "vnext", 0, "address"));
    QJsonIO::SetValue(outbound, port, QJsonIOPath("settings", "vnext", 0, "port"));
    QJsonIO::SetValue(outbound, id, QJsonIOPath("settings", "vnext", 0, "users", 0, "id"));

    const RecordingQuery query(url);
    if (const std::optional<QString> refusal =
                linkParameters::check(query.query(), vlessParameters, report)) {
        errorMessage = *refusal;
        return {};
    }
    // These two defaults hold for all that follows. They match what Serialize leaves out; note
    // that the security defaults to "none" here, but to "tls" for trojan links.
    const QString type = query.qOr("type", QStringLiteral("tcp"));
    const QString security = query.qOr("security", QStringLiteral("none"));
    // Raw TCP's HTTP camouflage would be lost, and the server would not
    // understand the client.
    const QString tcpHeader = query.qOr("headerType", QStringLiteral("none"));
    if ((type == QLatin1String("tcp") || type == QLatin1String("raw")) &&
        tcpHeader != QLatin1String("none")) {
        errorMessage = linkParameters::notCarried(
                tr("a camouflage header on raw TCP (headerType=%1)").arg(tcpHeader), report);
        return {};
    }
    // A transport or security we do not carry would be stored and then fail at
    // every connection.
    static const QStringList transports{
        QStringLiteral("tcp"),   QStringLiteral("kcp"),  QStringLiteral("http"),
        QStringLiteral("ws"),    QStringLiteral("quic"), QStringLiteral("grpc"),
        QStringLiteral("xhttp"), QStringLiteral("raw"), // the engine's newer name of tcp
    };
    static const QStringList securities{ QStringLiteral("none"), QStringLiteral("tls"),
                                         QStringLiteral("reality"), QStringLiteral("xtls") };
    if (!transports.contains(type)) {
        errorMessage = tr("The transport %1 is not supported").arg(type);
        return {};
    }
    if (!securities.contains(security)) {
        errorMessage = tr("The security %1 is not supported").arg(security);
        return {};
    }
    // REALITY cannot start without the server's public key.
    if (security == QLatin1String("reality") && query.d("pbk").isEmpty()) {
        errorMessage = tr("The link names no REALITY public key (pbk)");
        return {};
    }
    // The default tcp is expressed by a missing key. "raw" is written as it stands, and ServerOf
    // turns it back into "tcp".
    if (type != QLatin1String("tcp"))
        QJsonIO::SetValue(outbound, type, QJsonIOPath("streamSettings", "network"));
    // Written even when the link leaves the parameter out, unlike the transport settings below,
    // which mostly appear only when named.
    QJsonIO::SetValue(outbound, query.qOr("encryption", QStringLiteral("none")),
                      QJsonIOPath("settings", "vnext", 0, "users", 0, "encryption"));

    // One branch runs per transport and reads its own parameters. Those of other transports stay
    // unread and are reported near the end, for instance a "serviceName" on a kcp link.
    if (type == QLatin1String("kcp")) {
        if (query.has("seed"))
            QJsonIO::SetValue(outbound, query.q("seed"),
                              QJsonIOPath("streamSettings", "kcpSettings", "seed"));
        const QString headerType = query.qOr("headerType", QStringLiteral("none"));
        if (headerType != QLatin1String("none"))
            QJsonIO::SetValue(outbound, headerType,
                              QJsonIOPath("streamSettings", "kcpSettings", "header", "type"));
    } else if (type == QLatin1String("http")) {
        const QString path = query.dOr("path", QStringLiteral("/"));
        if (path != QLatin1String("/"))
            QJsonIO::SetValue(outbound, path,
                              QJsonIOPath("streamSettings", "httpSettings", "path"));
        // A comma-separated text becomes an array here, whereas ws and xhttp store the host as a
        // single text.
        if (query.has("host"))
            QJsonIO::SetValue(outbound, QJsonArray::fromStringList(query.q("host").split(',')),
                              QJsonIOPath("streamSettings", "httpSettings", "host"));
    } else if (type == QLatin1String("ws")) {
        const QString path = query.dOr("path", QStringLiteral("/"));
        if (path != QLatin1String("/"))
            QJsonIO::SetValue(outbound, path, QJsonIOPath("streamSettings", "wsSettings", "path"));
        if (query.has("host"))
            QJsonIO::SetValue(outbound, query.q("host"),
                              QJsonIOPath("streamSettings", "wsSettings", "headers", "Host"));
    } else if (type == QLatin1String("quic")) {
        // Without "quicSecurity" neither the key nor the header type is looked at in this branch,
        // and a security of "none" needs no key.
        if (query.has("quicSecurity")) {
            const QString quicSecurity = query.q("quicSecurity");
            QJsonIO::SetValue(outbound, quicSecurity,
                              QJsonIOPath("streamSettings", "quicSettings", "security"));
            if (quicSecurity != QLatin1String("none"))
                QJsonIO::SetValue(outbound, query.q("key"),
                                  QJsonIOPath("streamSettings", "quicSettings", "key"));
            const QString headerType = query.qOr("headerType", QStringLiteral("none"));
            if (headerType != QLatin1String("none"))
                QJsonIO::SetValue(outbound, headerType,
                                  QJsonIOPath("streamSettings", "quicSettings", "header", "type"));
        }
    } else if (type == QLatin1String("xhttp")) {
        // These three are written before "extra" is read, because readXhttpExtra keeps whatever is
        // already in the object. With "path=/a" and an "extra" holding the path "/b", "/a" stays.
        if (query.has("path"))
            QJsonIO::SetValue(outbound, query.d("path"),
                              QJsonIOPath("streamSettings", "xhttpSettings", "path"));
        if (query.has("host"))
            QJsonIO::SetValue(outbound, query.q("host"),
                              QJsonIOPath("streamSettings", "xhttpSettings", "host"));
        if (query.has("mode"))
            QJsonIO::SetValue(outbound, query.q("mode"),
                              QJsonIOPath("streamSettings", "xhttpSettings", "mode"));
        // The settings given as parameters of their own win over the same
        // ones inside "extra", as path, host and mode do.
        QJsonObject own;
        for (auto it = extraKinds().begin(); it != extraKinds().end(); ++it) {
            // The byte array has to be a named variable: the pointers from constData() passed to
            // the query are valid only while it lives.
            const QByteArray name = it.key().toLatin1();
            if (it.key() != QLatin1String("path") && it.key() != QLatin1String("host") &&
                it.key() != QLatin1String("mode") && query.has(name.constData()))
                own.insert(it.key(), xhttpParameterValue(it.value(), query.q(name.constData())));
        }
        // When the link names neither "extra" nor any such parameter, this whole step is skipped
        // and the settings hold at most path, host and mode.
        if (query.has("extra") || !own.isEmpty()) {
            // An empty object stands in for a missing "extra", so that the separate parameters
            // pass through the same check as settings given inside it.
            QString extraText = query.has("extra") ? query.f("extra") : QStringLiteral("{}");
            const QJsonDocument extraDocument = QJsonDocument::fromJson(extraText.toUtf8());
            // If "extra" is not an object, the merge is skipped and the text goes on unchanged, so
            // that readXhttpExtra refuses it instead of the fault being covered up by the merged
            // settings.
            if (extraDocument.isObject() && !own.isEmpty()) {
                QJsonObject merged = extraDocument.object();
                // Inserting replaces a member of the same name: {"noSSEHeader": false} together
                // with the parameter "noSSEHeader=1" ends as {"noSSEHeader": true}.
                for (auto it = own.begin(); it != own.end(); ++it)
                    merged.insert(it.key(), it.value());
                extraText = QString::fromUtf8(QJsonDocument(merged).toJson(QJsonDocument::Compact));
            }
            // Both objects are copies, not views into the outbound. The changed `xhttp` has to go
            // back into `stream` and that into `outbound`, in this order, or the settings would be
            // lost.
            QJsonObject stream = outbound.value(QLatin1String("streamSettings")).toObject();
            QJsonObject xhttp = stream.value(QLatin1String("xhttpSettings")).toObject();
            if (const std::optional<QString> refusal = readXhttpExtra(extraText, xhttp, report)) {
                errorMessage = *refusal;
                return {};
            }
            stream.insert(QLatin1String("xhttpSettings"), xhttp);
            outbound.insert(QLatin1String("streamSettings"), stream);
        }
    } else if (type == QLatin1String("grpc")) {
        if (query.has("serviceName"))
            QJsonIO::SetValue(outbound, query.d("serviceName"),
                              QJsonIOPath("streamSettings", "grpcSettings", "serviceName"));
        if (query.has("authority"))
            QJsonIO::SetValue(outbound, query.d("authority"),
                              QJsonIOPath("streamSettings", "grpcSettings", "authority"));
        // Only "multi" gives true. A missing mode writes no flag, and ServerOf then leaves the
        // mode alone as well.
        if (query.has("mode"))
            QJsonIO::SetValue(outbound, query.d("mode") == QLatin1String("multi"),
                              QJsonIOPath("streamSettings", "grpcSettings", "multiMode"));
    }

    const char *tlsObject = security == QLatin1String("xtls") ? "xtlsSettings"
            : security == QLatin1String("tls")                ? "tlsSettings"
                                                              : "realitySettings";
    // "none" is not written; ServerOf reads the missing member as "none" again.
    if (security != QLatin1String("none"))
        QJsonIO::SetValue(outbound, security, QJsonIOPath("streamSettings", "security"));
    if (query.has("sni"))
        QJsonIO::SetValue(outbound, query.q("sni"),
                          QJsonIOPath("streamSettings", tlsObject, "serverName"));
    // REALITY takes no ALPN list: left unread, it is named in the notice.
    if (query.has("alpn") && security != QLatin1String("reality")) {
        // "h2" is taken out of the list, and if nothing else was in it no "alpn" is written at
        // all: "h2,http/1.1" is stored as "http/1.1" alone, "h2" leaves no key.
        QStringList alpn = query.d("alpn").split(QLatin1Char(','));
        alpn.removeAll(QStringLiteral("h2"));
        if (!alpn.isEmpty())
            QJsonIO::SetValue(outbound, QJsonArray::fromStringList(alpn),
                              QJsonIOPath("streamSettings", tlsObject, "alpn"));
    }
    // Our own servers issue TLS clients with the vision flow as well.
    if (security == QLatin1String("xtls") || security == QLatin1String("reality") ||
        security == QLatin1String("tls"))
        QJsonIO::SetValue(outbound, query.q("flow"),
                          QJsonIOPath("settings", "vnext", 0, "users", 0, "flow"));
    // The fingerprint our own TLS clients carry.
    if (security == QLatin1String("tls") && query.has("fp"))
        QJsonIO::SetValue(outbound, query.d("fp"),
                          QJsonIOPath("streamSettings", "tlsSettings", "fingerprint"));
    // The pin of the server's certificate, as other tools write it: our
    // servers' certificates are self-signed.
    if (security == QLatin1String("tls") && query.has("pcs"))
        QJsonIO::SetValue(outbound, query.d("pcs"),
                          QJsonIOPath("streamSettings", "tlsSettings", "pinnedPeerCertSha256"));
    if (security == QLatin1String("reality")) {
        // "spx" is the name other tools give the spider path.
        const std::pair<const char *, const char *> realityFields[] = {
            { "fp", "fingerprint" },  { "pbk", "publicKey" }, { "spx", "spiderX" },
            { "spiderX", "spiderX" }, { "sid", "shortId" },   { "pqv", "mldsa65Verify" },
        };
        // Applied from first to last, and both spider path rows write the same member, so
        // "spiderX" replaces "spx" when a link carries both.
        for (const auto &[parameter, member] : realityFields) {
            if (query.has(parameter))
                QJsonIO::SetValue(outbound, query.d(parameter),
                                  QJsonIOPath("streamSettings", "realitySettings", member));
        }
    }
    // What the link names for another transport or security changes nothing
    // here; it is left out with a word.
    if (report) {
        // Has to stay behind all the reading above, because a parameter read later would be
        // reported as left out although it was used. Only rows marked as carried are reported
        // here.
        for (const QString &name : query.unread()) {
            for (const linkParameters::Parameter &row : vlessParameters) {
                if (name == QLatin1String(row.name) && row.use == Use::Carried)
                    report->notice << linkParameters::leftOut(name);
            }
        }
    }
    // Nothing of the query applied: the outbound still has its (empty) object.
    if (!outbound.contains(QLatin1String("streamSettings")))
        outbound.insert(QLatin1String("streamSettings"), QJsonObject());

    // The same shape as the trojan reader returns: one outbound for the link's server and the
    // generated local inbound.
    return QJsonObject{
        { QLatin1String("outbounds"), QJsonArray{ outbound } },
        { QLatin1String("inbounds"), QJsonArray{ inbounds::GenerateInboundEntry() } },
    };
}

} // namespace corvane::serialization::vless
