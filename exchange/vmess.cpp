/*
 * Turns VMess share links into the small client configuration and writes such links back out.
 * There are two link forms, each with its own reader: base64-encoded JSON in `vmess`, which also
 * has the writer, and an ordinary URL with a query in `vmess_new`. Both readers fill a
 * StreamSettingsObject and a VMessServerObject field by field and pass them to `assemble`, so the
 * shape of the result is decided in one place. A refused link yields an empty object with the
 * reason in `errorMessage`, while settings that are merely dropped become notice lines in the
 * optional `report`. The writer's key layout has to stay in step with the JSON reader, because
 * several keys change meaning with the transport.
 */
#include "exchange/vmess.h"

#include "configs/inbounds.h"
#include "core/logger.h"
#include "core/utils.h"
#include "exchange/linkparameters.h"
#include "exchange/outbounds.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLocale>
#include <QUrl>
#include <QUrlQuery>

#include <cmath>

namespace corvane::serialization {

namespace {

Logger &vmessLogger()
{
    // A function-local static is built at the first call, so the logger does not depend on the
    // order in which static objects of different files are initialised.
    static Logger instance(QStringLiteral("VMess"));
    return instance;
}

// Both forms end in the same document: the local SOCKS inbound and one vmess
// outbound with the server in "vnext".
QJsonObject assemble(const StreamSettingsObject &stream, const VMessServerObject &server)
{
    // "vnext" is a list in the configuration; a link describes one server, so the list has exactly
    // one entry.
    const QJsonObject settings{ { QLatin1String("vnext"), QJsonArray{ server.toJson() } } };
    const QJsonObject outbound = outbounds::GenerateOutboundEntry(
            QStringLiteral("PROXY"), QStringLiteral("vmess"), settings, stream.toJson(),
            QJsonObject(), QStringLiteral("0.0.0.0"));
    return { { QLatin1String("inbounds"), QJsonArray{ inbounds::GenerateInboundEntry() } },
             { QLatin1String("outbounds"), QJsonArray{ outbound } } };
}

} // namespace

namespace vmess {

namespace {

// The text of any JSON value: numbers in decimal, booleans as words, and
// null, arrays and objects as nothing.
QString textOf(const QJsonValue &value)
{
    switch (value.type()) {
    case QJsonValue::String:
        return value.toString();
    case QJsonValue::Double: {
        const double number = value.toDouble();
        // Whole numbers go through qint64 so that a port or an id given as a JSON number reads as
        // plain digits: 1000000 becomes "1000000", whatever notation the 'g' format would choose.
        // The bound keeps the cast far inside the range of qint64, since converting a double
        // beyond it is undefined.
        if (std::trunc(number) == number && std::fabs(number) < 1e15)
            return QString::number(qint64(number));
        return QString::number(number, 'g', QLocale::FloatingPointShortest);
    }
    case QJsonValue::Bool:
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    // An undefined value lands here too, so callers can pass `object.value(key)` for an absent key
    // and get an empty text.
    default:
        return QString();
    }
}

// A JSON number or a text holding a decimal integer; anything else is 0.
int integerOf(const QJsonValue &value)
{
    // `toInt` falls back to 0 for a number with a fraction, so 443 stays 443 and 443.5 becomes 0.
    if (value.isDouble())
        return value.toInt(0);
    // A boolean, null, array or object has an empty `toString()`, which fails to parse and ends as
    // 0, just as "abc" does. For a port that 0 is then refused by the range check; for an alter id
    // it is a usable value.
    bool ok = false;
    const int number = value.toString().toInt(&ok, 10);
    return ok ? number : 0;
}

// The value of `key` when it is there, not blank and, where the key has a
// list of candidates, one of them exactly; otherwise the first candidate.
QString settle(const QJsonObject &object, const QString &key, const QList<QString> &candidates)
{
    // Undefined means the key is absent. A null is present but has no text, so it ends at the same
    // fallback one step later.
    const QJsonValue value = object.value(key);
    if (!value.isUndefined()) {
        const QString text = textOf(value);
        // With no candidate or just one, the list is a mere default and any text that is not blank
        // passes. With two or more it is also the set of accepted values, compared with case and
        // without trimming: "ws" passes for the transport, while "WS" falls back to the first
        // candidate. The text is returned as given, surrounding spaces included.
        if (!text.trimmed().isEmpty() && (candidates.size() <= 1 || candidates.contains(text)))
            return text;
    }
    // `value(0)` on an empty list gives an empty string, which is how a missing "add" or "id"
    // shows itself to the caller.
    return candidates.value(0);
}

// The first version of the form kept a ws or h2 path and host together in
// "host", as "path;host".
void upgradeFirstVersion(QJsonObject &object)
{
    vmessLogger().debug() << "Detected deprecated vmess v1. Trying to upgrade...";
    const QString net = textOf(object.value(QLatin1String("net")));
    // For other transports, and when "net" is absent, the object stays as it was.
    if (net != QLatin1String("ws") && net != QLatin1String("h2"))
        return;
    QString host = textOf(object.value(QLatin1String("host")));
    host.remove(QLatin1Char(' '));
    const QList<QString> pieces = host.split(QLatin1Char(';'));
    QString path = QStringLiteral("/");
    // The cleared host and the "/" set above are what remains when there are more than two pieces.
    // "/chat;example.com" gives path "/chat" and host "example.com", "/chat" alone gives that path
    // and no host, and "a;b;c" gives "/" and no host.
    host.clear();
    if (pieces.size() == 1) {
        path = pieces.at(0);
    } else if (pieces.size() == 2) {
        path = pieces.at(0);
        host = pieces.at(1);
    }
    // Both keys are overwritten or created, so the `contains` checks in `Deserialize` find them
    // and take these values instead of their own defaults.
    object.insert(QLatin1String("path"), path);
    object.insert(QLatin1String("host"), host);
}

} // namespace

// The keys of the base64-JSON form and what the reader does with them; keys
// not listed are left out with a notice line.
const QStringList &vmessJsonKeys()
{
    // The list decides which keys are reported, not which are read: `Deserialize` fetches each key
    // by its name. A key the reader newly learns must be added here as well, or it would be used
    // and still be reported as left out.
    static const QStringList keys{
        QStringLiteral("v"),         QStringLiteral("ps"),   QStringLiteral("add"),
        QStringLiteral("port"),      QStringLiteral("id"),   QStringLiteral("aid"),
        QStringLiteral("alterId"),   QStringLiteral("scy"),  QStringLiteral("net"),
        QStringLiteral("type"),      QStringLiteral("host"), QStringLiteral("path"),
        QStringLiteral("tls"),       QStringLiteral("sni"),  QStringLiteral("alpn"),
        QStringLiteral("fp"),        QStringLiteral("mode"), QStringLiteral("seed"),
        QStringLiteral("authority"),
    };
    return keys;
}

// Works in stages: decode the payload, bring the old layout up to date, settle the common fields,
// refuse what cannot be carried, then fill the settings of the one chosen transport. `alias` and
// `report` are touched after the last refusal, so a refused link leaves both as they were.
// `report` may be null.
QJsonObject Deserialize(const QString &link, QString &alias, QString &errorMessage,
                        LinkReport *report)
{
    const QString text = link.trimmed();
    errorMessage.clear();
    if (!text.startsWith(QLatin1String("vmess://"), Qt::CaseInsensitive)) {
        errorMessage =
                QCoreApplication::translate("QObject", "VMess string should start with 'vmess://'");
        return {};
    }
    const QString payload = text.mid(8);
    if (payload.isEmpty()) {
        errorMessage = QCoreApplication::translate("QObject",
                                                   "VMess string should be a valid base64 string");
        return {};
    }
    const QString decoded = Utils::SafeBase64Decode(payload);
    // The check returns a description of the parse error, or an empty text when there is none, and
    // that description is passed on as the reason.
    const QString jsonError = Utils::VerifyJsonString(decoded);
    if (!jsonError.isEmpty()) {
        errorMessage = jsonError;
        return {};
    }
    QJsonObject object = Utils::JsonFromString(decoded);
    if (object.isEmpty()) {
        errorMessage = QCoreApplication::translate("QObject", "JSON should not be empty");
        return {};
    }
    // A missing "v" is the sign of the first layout. The rewrite has to happen before "path" and
    // "host" are read below.
    if (!object.contains(QLatin1String("v")))
        upgradeFirstVersion(object);

    // A link without a name is called after its server, for example "example.com:443". Being the
    // single candidate, this text is a default and does not restrict the names a link may give.
    const QString ps = settle(object, QStringLiteral("ps"),
                              { textOf(object.value(QLatin1String("add"))) + QLatin1Char(':') +
                                textOf(object.value(QLatin1String("port"))) });
    const QString add = settle(object, QStringLiteral("add"), {});
    const QString id = settle(object, QStringLiteral("id"), {});
    // The order of the candidates matters: an absent or unknown cipher becomes the first one,
    // "aes-128-gcm".
    const QString scy =
            settle(object, QStringLiteral("scy"),
                   { QStringLiteral("aes-128-gcm"), QStringLiteral("chacha20-poly1305"),
                     QStringLiteral("auto"), QStringLiteral("none"), QStringLiteral("zero") });
    // A "type" that is no camouflage header, such as the XHTTP mode "stream-up", settles to "none"
    // here; the xhttp branch below therefore goes back to the raw text.
    QString type = settle(object, QStringLiteral("type"),
                          { QStringLiteral("none"), QStringLiteral("http"), QStringLiteral("srtp"),
                            QStringLiteral("utp"), QStringLiteral("wechat-video"),
                            QStringLiteral("dtls"), QStringLiteral("wireguard") });
    // The first entry is the default, so a link without "net" runs over tcp. Each entry needs a
    // branch in the chain below that fills its settings.
    static const QList<QString> transports{
        QStringLiteral("tcp"),  QStringLiteral("http"),  QStringLiteral("h2"),
        QStringLiteral("ws"),   QStringLiteral("kcp"),   QStringLiteral("quic"),
        QStringLiteral("grpc"), QStringLiteral("xhttp"),
    };
    static const QList<QString> securities{ QStringLiteral("none"), QStringLiteral("tls") };
    const QString net = settle(object, QStringLiteral("net"), transports);
    const QString tls = settle(object, QStringLiteral("tls"), securities);

    // A link that names no server, no user, or a transport or security we do
    // not carry would be stored and then fail at every connection.
    const QString refusal = [&]() -> QString {
        if (add.isEmpty())
            return QCoreApplication::translate("QObject", "add does not exist.");
        if (id.isEmpty())
            return QCoreApplication::translate("QObject", "id does not exist.");
        // `integerOf` gives 0 for anything that is not a whole number, so "443" and 443 pass while
        // "abc", 443.5 and an absent port are all refused by the same range check.
        const int port = integerOf(object.value(QLatin1String("port")));
        if (port < 1 || port > 65535)
            return QCoreApplication::translate("QObject", "The port must lie between 1 and 65535");
        // The raw text is looked at again because `settle` has already replaced an unknown
        // transport by "tcp", and `net` can no longer tell the two cases apart. A blank value
        // counts as absent and keeps the default.
        const QString givenNet = textOf(object.value(QLatin1String("net")));
        // "raw", the engine's newer name of tcp, falls back to tcp.
        if (!givenNet.trimmed().isEmpty() && !transports.contains(givenNet) &&
            givenNet != QLatin1String("raw"))
            return QCoreApplication::translate("QObject", "The transport %1 is not supported")
                    .arg(givenNet);
        // Likewise for the security: `settle` turns an unknown one into "none", and without this
        // check a link asking for, say, "reality" would be imported with no security at all.
        const QString givenTls = textOf(object.value(QLatin1String("tls")));
        if (!givenTls.trimmed().isEmpty() && !securities.contains(givenTls))
            return QCoreApplication::translate("QObject", "The security %1 is not supported")
                    .arg(givenTls);
        // An empty text means that nothing stands against the link.
        return QString();
    }();
    if (!refusal.isEmpty()) {
        errorMessage = refusal;
        return {};
    }

    // quic uses "path" for its key and "host" for its packet encryption, so the defaults differ:
    // no key and "none", where the other transports start from "/" and no host.
    const bool quic = net == QLatin1String("quic");
    // Presence decides here, not content: a "path" that is given but empty stays empty and does
    // not become "/".
    const QString path = object.contains(QLatin1String("path"))
            ? textOf(object.value(QLatin1String("path")))
            : (quic ? QString() : QStringLiteral("/"));
    const QString host = object.contains(QLatin1String("host"))
            ? textOf(object.value(QLatin1String("host")))
            : (quic ? QStringLiteral("none") : QString());
    // Packet camouflage only means something to the packet transports.
    if ((type == QLatin1String("srtp") || type == QLatin1String("utp") ||
         type == QLatin1String("wechat-video") || type == QLatin1String("dtls") ||
         type == QLatin1String("wireguard")) &&
        !quic && net != QLatin1String("kcp"))
        type = QStringLiteral("none");
    // Some writers put the alter id under its long name.
    const QJsonValue aid = object.contains(QLatin1String("aid"))
            ? object.value(QLatin1String("aid"))
            : object.value(QLatin1String("alterId"));

    // A link carries one user; an absent or unreadable alter id comes out of `integerOf` as 0.
    VMessServerObject::UserObject user;
    user.id = id;
    user.alterId = integerOf(aid);
    user.security = scy;
    VMessServerObject server;
    server.address = add;
    server.port = integerOf(object.value(QLatin1String("port")));
    server.users = { user };

    StreamSettingsObject stream;
    if (net == QLatin1String("tcp")) {
        stream.tcpSettings.header.type = type;
        // The HTTP camouflage's request: the host list and the path, as the
        // other transports give them.
        if (type == QLatin1String("http")) {
            // Several hosts are separated by commas: "a.example, b.example" becomes two entries
            // without the space.
            QList<QString> hosts;
            for (const QString &piece : host.split(QLatin1Char(','), Qt::SkipEmptyParts))
                hosts.append(piece.trimmed());
            // With no host the header is not inserted, so the request keeps what a new
            // StreamSettingsObject holds. The path below is handled the same way.
            if (!hosts.isEmpty())
                stream.tcpSettings.header.request.headers.insert(QStringLiteral("Host"), hosts);
            QList<QString> paths;
            for (const QString &piece : path.split(QLatin1Char(','), Qt::SkipEmptyParts))
                paths.append(piece.trimmed());
            if (!paths.isEmpty())
                stream.tcpSettings.header.request.path = paths;
        }
    } else if (net == QLatin1String("http") || net == QLatin1String("h2")) {
        // The host list is the comma-separated text that `Serialize` joins for this transport.
        for (const QString &piece : host.split(QLatin1Char(','), Qt::SkipEmptyParts))
            stream.httpSettings.host.append(piece.trimmed());
        stream.httpSettings.path = path;
    } else if (net == QLatin1String("ws")) {
        stream.wsSettings.path = path;
        if (!host.isEmpty())
            stream.wsSettings.headers.insert(QStringLiteral("Host"), host);
    } else if (net == QLatin1String("kcp")) {
        stream.kcpSettings.header.type = type;
        // Writers give the seed as "seed" or, for mKCP, in "path".
        const QString seed = textOf(object.value(QLatin1String("seed")));
        // The fallback reads "path" from the object and not from the local `path`, which is "/"
        // when the key is absent: that default would otherwise become the seed.
        stream.kcpSettings.seed = !seed.isEmpty() ? seed
                : object.contains(QLatin1String("path"))
                ? textOf(object.value(QLatin1String("path")))
                : QString();
    } else if (quic) {
        // The keys are borrowed: "host" holds the packet encryption and "path" the key, as
        // `Serialize` writes them.
        stream.quicSettings.security = host;
        stream.quicSettings.key = path;
        stream.quicSettings.header.type = type;
    } else if (net == QLatin1String("grpc")) {
        stream.grpcSettings.serviceName = path;
        // Any text other than exactly "multi", an absent key included, means the ordinary mode.
        stream.grpcSettings.multiMode =
                textOf(object.value(QLatin1String("mode"))) == QLatin1String("multi");
        const QString authority = textOf(object.value(QLatin1String("authority")));
        stream.grpcSettings.authority = !authority.isEmpty() ? authority : host;
    } else if (net == QLatin1String("xhttp")) {
        // Writers put the XHTTP mode under "mode" or, as the header type of
        // other transports, under "type".
        static const QList<QString> modes{ QStringLiteral("auto"), QStringLiteral("packet-up"),
                                           QStringLiteral("stream-up"),
                                           QStringLiteral("stream-one") };
        const QString mode = textOf(object.value(QLatin1String("mode")));
        const QString typeText = textOf(object.value(QLatin1String("type")));
        // An absent path stays empty for XHTTP, so the general default "/" is not passed on as if
        // the link had named it.
        stream.xhttpSettings.path = object.contains(QLatin1String("path")) ? path : QString();
        stream.xhttpSettings.host = host;
        // "mode" wins and is passed on whatever it says. "type" counts only when it is one of the
        // known modes, because it may just as well hold a header type: "stream-one" is taken,
        // "none" gives an empty mode.
        stream.xhttpSettings.mode = !mode.trimmed().isEmpty() ? mode
                : modes.contains(typeText)                    ? typeText
                                                              : QString();
    }
    stream.security = tls;
    if (tls == QLatin1String("tls")) {
        // Our own writer names the server in "sni"; links without it use the host.
        const QString sni = textOf(object.value(QLatin1String("sni")));
        stream.tlsSettings.serverName = !sni.trimmed().isEmpty() ? sni : host;
        // Certificate checks stay on whatever the link says; an "allowInsecure" key is not among
        // `vmessJsonKeys` and so is reported as left out.
        stream.tlsSettings.allowInsecure = false;
        stream.tlsSettings.fingerprint = textOf(object.value(QLatin1String("fp"))).trimmed();
        // As in the other links, "h2" is left to the transport.
        for (const QString &protocol : textOf(object.value(QLatin1String("alpn")))
                                               .split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            // "h2,http/1.1" leaves just "http/1.1", and "h2" alone leaves the list empty.
            if (protocol.trimmed() != QLatin1String("h2"))
                stream.tlsSettings.alpn.append(protocol.trimmed());
        }
    }
    if (report) {
        for (auto it = object.begin(); it != object.end(); ++it) {
            const bool tlsOnly = it.key() == QLatin1String("sni") ||
                    it.key() == QLatin1String("alpn") || it.key() == QLatin1String("fp");
            // An object or an array has no text, but is something left out.
            const bool blank = !it.value().isObject() && !it.value().isArray() &&
                    textOf(it.value()).trimmed().isEmpty();
            // A known key can be reported too: "sni", "alpn" and "fp" have no effect without TLS.
            // A blank value asks for nothing, so it gets no line.
            if ((!vmessJsonKeys().contains(it.key()) || (tlsOnly && tls != QLatin1String("tls"))) &&
                !blank)
                report->notice << linkParameters::leftOut(it.key());
        }
    }
    // "h2" and "http" filled the same settings above and share one name in the stream settings;
    // `Serialize` turns it back into "h2".
    stream.network = net == QLatin1String("h2") ? QStringLiteral("http") : net;

    const QJsonObject config = assemble(stream, server);
    // A name the caller brings becomes a prefix: "Home" and a link named "node" give "Home_node".
    // Without one the link's name stands alone.
    alias = alias.trimmed().isEmpty() ? ps : alias + QLatin1Char('_') + ps;
    return config;
}

// Builds the JSON object key by key, each transport adding the keys under which the reader above
// looks for its settings, and encodes it as base64. Nothing is checked for completeness here; the
// reader does that when the link is imported.
QString Serialize(const StreamSettingsObject &transfer, const VMessServerObject &server,
                  const QString &alias)
{
    // The form has room for one user, so the first is written; with an empty list `value(0)` gives
    // a default-constructed one instead of reading out of bounds.
    const VMessServerObject::UserObject user = server.users.value(0);
    // "v" must be present: without it the reader would take the link for the first layout and
    // split "host" into path and host.
    QJsonObject object{
        { QLatin1String("v"), 2 },
        { QLatin1String("ps"), alias },
        { QLatin1String("add"), server.address },
        { QLatin1String("port"), server.port },
        { QLatin1String("id"), user.id },
        { QLatin1String("aid"), user.alterId },
    };
    // "auto" is missing from the list because it is the fallback: it and any unknown cipher are
    // both written as "auto".
    static const QList<QString> ciphers{ QStringLiteral("aes-128-gcm"),
                                         QStringLiteral("chacha20-poly1305"),
                                         QStringLiteral("none"), QStringLiteral("zero") };
    object.insert(QLatin1String("scy"),
                  ciphers.contains(user.security) ? user.security : QStringLiteral("auto"));
    const QString &network = transfer.network;
    object.insert(QLatin1String("net"),
                  network == QLatin1String("http") ? QStringLiteral("h2") : network);
    if (transfer.security == QLatin1String("tls")) {
        object.insert(QLatin1String("tls"), QStringLiteral("tls"));
        object.insert(QLatin1String("sni"), transfer.tlsSettings.serverName);
        if (!transfer.tlsSettings.fingerprint.isEmpty())
            object.insert(QLatin1String("fp"), transfer.tlsSettings.fingerprint);
        if (!transfer.tlsSettings.alpn.isEmpty())
            object.insert(QLatin1String("alpn"), transfer.tlsSettings.alpn.join(QLatin1Char(',')));
    } else if (transfer.security == QLatin1String("xtls")) {
        // The reader accepts "none" and "tls" and refuses other values, so xtls is written as
        // "tls" with its server name.
        object.insert(QLatin1String("tls"), QStringLiteral("tls"));
        object.insert(QLatin1String("sni"), transfer.xtlsSettings.serverName);
    } else {
        object.insert(QLatin1String("tls"), QStringLiteral("none"));
    }

    if (network == QLatin1String("tcp")) {
        const transfer::TCPHeader_Internal &header = transfer.tcpSettings.header;
        object.insert(QLatin1String("type"), header.type);
        // Host and path belong to the HTTP camouflage's request, so plain tcp writes neither. The
        // commas are those the reader splits at.
        if (header.type == QLatin1String("http")) {
            object.insert(QLatin1String("host"),
                          header.request.headers.value(QStringLiteral("Host")).join(u','));
            object.insert(QLatin1String("path"), header.request.path.join(u','));
        }
    } else if (network == QLatin1String("kcp")) {
        object.insert(QLatin1String("type"), transfer.kcpSettings.header.type);
        // Written under "seed", which the reader prefers to "path".
        if (!transfer.kcpSettings.seed.isEmpty())
            object.insert(QLatin1String("seed"), transfer.kcpSettings.seed);
    } else if (network == QLatin1String("quic")) {
        object.insert(QLatin1String("type"), transfer.quicSettings.header.type);
        object.insert(QLatin1String("host"), transfer.quicSettings.security);
        object.insert(QLatin1String("path"), transfer.quicSettings.key);
    } else if (network == QLatin1String("ws")) {
        const QMap<QString, QString> &headers = transfer.wsSettings.headers;
        // QMap keys are case-sensitive, so both spellings of the header are tried; "host" wins
        // when both are there.
        object.insert(QLatin1String("host"),
                      headers.value(QStringLiteral("host"), headers.value(QStringLiteral("Host"))));
        object.insert(QLatin1String("path"), transfer.wsSettings.path);
    } else if (network == QLatin1String("http") || network == QLatin1String("h2")) {
        object.insert(QLatin1String("host"), transfer.httpSettings.host.join(QLatin1Char(',')));
        object.insert(QLatin1String("path"), transfer.httpSettings.path);
    } else if (network == QLatin1String("grpc")) {
        object.insert(QLatin1String("path"), transfer.grpcSettings.serviceName);
        // Left out when off, since the reader takes a missing "mode" as the ordinary one.
        if (transfer.grpcSettings.multiMode)
            object.insert(QLatin1String("mode"), QStringLiteral("multi"));
        if (!transfer.grpcSettings.authority.isEmpty())
            object.insert(QLatin1String("authority"), transfer.grpcSettings.authority);
    }
    // Branches that set no header type, such as ws, h2 and grpc, and a header type that is itself
    // empty end up with an explicit "none".
    if (object.value(QLatin1String("type")).toString().isEmpty())
        object.insert(QLatin1String("type"), QStringLiteral("none"));

    // The JSON is UTF-8, so a name in any script survives; the base64 text is plain ASCII, which
    // makes the Latin-1 conversion lossless.
    const QByteArray json = QJsonDocument(object).toJson(QJsonDocument::Compact);
    return QStringLiteral("vmess://") + QString::fromLatin1(json.toBase64());
}

} // namespace vmess

namespace vmess_new {

namespace {

using linkParameters::Use;

// Every parameter the URL form's query may name and what the reader does with
// it. Each belongs to one transport (or to TLS): named for another it means
// nothing and is left out with a notice line, as are names not listed.
constexpr linkParameters::Parameter urlParameters[] = {
    // The camouflage header of tcp, kcp and quic.
    { "type", Use::Conditional },
    { "host", Use::Conditional },
    { "path", Use::Conditional },
    { "seed", Use::Conditional },
    // quic's own packet encryption and its key.
    { "security", Use::Conditional },
    { "key", Use::Conditional },
    { "serviceName", Use::Conditional },
    { "mode", Use::Conditional },
    { "allowInsecure", Use::Conditional },
    { "tlsServerName", Use::Conditional },
};

} // namespace

std::span<const linkParameters::Parameter> Parameters()
{
    // The array has static storage, so the returned view stays valid for the whole run.
    return urlParameters;
}

// The transports the URL form accepts, compared exactly. "h2" is not among them: here that
// transport goes by "http". A name added here needs its own branch in `Deserialize`, and rows in
// `urlParameters` for its parameters.
const QList<QString> NetworkType{ QStringLiteral("tcp"),  QStringLiteral("http"),
                                  QStringLiteral("ws"),   QStringLiteral("kcp"),
                                  QStringLiteral("quic"), QStringLiteral("grpc"),
                                  QStringLiteral("xhttp") };

// Written in lower case because the value is lowered before the lookup, so "True" and "YES" count
// as well.
const QList<QString> TrueTypes{ QStringLiteral("1"), QStringLiteral("true"),
                                QStringLiteral("yes") };

// The parts of the URL carry the fields: the user name holds the transport and an optional "tls",
// the password the user id and alter id, the query the transport's parameters and the fragment the
// name. The query is read last, once the transport is known, because that decides which parameters
// have a meaning.
QJsonObject Deserialize(const QString &link, QString &alias, QString &errorMessage,
                        LinkReport *report)
{
    const QUrl url(link.trimmed(), QUrl::TolerantMode);
    if (!url.isValid()) {
        // The real fault when it is the port or the address, named without
        // quoting the link (it holds the id).
        errorMessage = linkParameters::portProblem(linkParameters::authorityOf(link.trimmed()))
                               .value_or(QCoreApplication::translate("QObject",
                                                                     "vmess:// url is invalid"));
        return {};
    }
    const QString name = url.fragment(QUrl::FullyDecoded).trimmed();
    alias = alias.isEmpty() ? name : alias + QLatin1Char('_') + name;

    VMessServerObject server;
    server.address = linkParameters::hostOf(linkParameters::authorityOf(link.trimmed()));
    // -1 stands for a port the link does not give and fails the range check below.
    server.port = url.port(-1);
    VMessServerObject::UserObject user;

    bool tls = false;
    QString transport;
    // The order of the pieces does not matter: "ws+tls" and "tls+ws" both give ws under TLS. "tls"
    // alone leaves the transport empty, which the next check refuses.
    for (const QString &piece : url.userName(QUrl::FullyDecoded).split(QLatin1Char('+'))) {
        if (piece == QLatin1String("tls"))
            tls = true;
        else
            transport = piece;
    }
    if (!NetworkType.contains(transport)) {
        errorMessage = QCoreApplication::translate("QObject", "Invalid streamSettings protocol: ") +
                transport;
        return {};
    }
    StreamSettingsObject stream;
    stream.network = transport;
    stream.security = tls ? QStringLiteral("tls") : QString();

    const QString password = url.password(QUrl::FullyDecoded);
    // The last dash is the separator because the user id contains dashes itself: "a-b-c-64" gives
    // the id "a-b-c" and the alter id 64.
    const qsizetype dash = password.lastIndexOf(QLatin1Char('-'));
    user.id = dash < 0 ? password : password.left(dash);
    // Without a server, a port or a user the link names nothing to connect to.
    if (server.address.isEmpty()) {
        errorMessage = QCoreApplication::translate("QObject", "The link names no server address");
        return {};
    }
    if (server.port < 1 || server.port > 65535) {
        errorMessage =
                QCoreApplication::translate("QObject", "The port must lie between 1 and 65535");
        return {};
    }
    if (user.id.isEmpty()) {
        errorMessage = QCoreApplication::translate("QObject", "id does not exist.");
        return {};
    }
    bool ok = false;
    // Text that is no decimal number gives 0, so the password "abc" is the id "abc" with alter id
    // 0.
    user.alterId = (dash < 0 ? password : password.mid(dash + 1)).toInt(&ok, 10);
    if (!ok)
        user.alterId = 0;

    const linkParameters::RecordingQuery query(url);
    // Runs before any parameter is used, so a refusal stops the import here; its text becomes the
    // reason.
    if (const std::optional<QString> refused =
                linkParameters::check(query.query(), urlParameters, report)) {
        errorMessage = *refused;
        return {};
    }
    // The fallback applies when the parameter is absent, not when it is given empty. Reads go
    // through `query`, which keeps track of them for the notice lines at the end, so each branch
    // should fetch its own transport's parameters and no others.
    const auto value = [&query](const char *key, const QString &fallback = QString()) {
        return query.has(key) ? query.q(key) : fallback;
    };
    const QString none = QStringLiteral("none");
    if (transport == QLatin1String("tcp")) {
        stream.tcpSettings.header.type = value("type", none);
    } else if (transport == QLatin1String("http")) {
        stream.httpSettings.host = { value("host") };
        stream.httpSettings.path = value("path", QStringLiteral("/"));
    } else if (transport == QLatin1String("ws")) {
        stream.wsSettings.headers.insert(QStringLiteral("Host"), value("host"));
        stream.wsSettings.path = value("path", QStringLiteral("/"));
    } else if (transport == QLatin1String("kcp")) {
        stream.kcpSettings.seed = value("seed");
        stream.kcpSettings.header.type = value("type", none);
    } else if (transport == QLatin1String("quic")) {
        stream.quicSettings.security = value("security", none);
        stream.quicSettings.key = value("key");
        stream.quicSettings.header.type = value("type", none);
    } else if (transport == QLatin1String("grpc")) {
        stream.grpcSettings.serviceName = value("serviceName");
    } else if (transport == QLatin1String("xhttp")) {
        stream.xhttpSettings.path = value("path");
        stream.xhttpSettings.host = value("host");
        stream.xhttpSettings.mode = value("mode");
    }
    if (tls) {
        // Certificate checks go off only when the link says so plainly: a
        // "no", "off" or empty value must not disable them.
        stream.tlsSettings.allowInsecure = TrueTypes.contains(value("allowInsecure").toLower());
        // Stays empty when the link names none; the host is not used in its place as it is in the
        // JSON form.
        stream.tlsSettings.serverName = value("tlsServerName");
    }
    // What the link names for another transport, or without TLS, is left out
    // with a word (names no row lists were named by the check above).
    if (report) {
        // This must come after every read above. On a tcp link "path" was not fetched by any
        // branch, so it is still unread here and gets one line. A name without a row matches
        // nothing in the inner loop and is not reported a second time.
        for (const QString &name : query.unread()) {
            for (const linkParameters::Parameter &row : urlParameters) {
                if (name == QLatin1String(row.name))
                    report->notice << linkParameters::leftOut(name);
            }
        }
    }
    server.users = { user };
    return assemble(stream, server);
}

} // namespace vmess_new

} // namespace corvane::serialization
