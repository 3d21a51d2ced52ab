#include "exchange/trojan.h"

#include "configs/inbounds.h"
#include "core/logger.h"
#include "exchange/linkparameters.h"
#include "exchange/outbounds.h"
#include "exchange/qjsonio.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QStringList>
#include <QUrl>
#include <QUrlQuery>

namespace corvane::serialization::trojan {

namespace {

// The logger is a function-local static, so it is built at the first call and the same instance
// serves every later one.
Logger &trojanLogger()
{
    static Logger instance(QStringLiteral("Trojan"));
    return instance;
}

using linkParameters::RecordingQuery;
using linkParameters::Use;

// Every parameter a trojan link may name and what the reader does with it.
// Parameters not listed are left out with a notice line, as are listed ones
// that mean nothing for the link's transport or security.
constexpr linkParameters::Parameter trojanParameters[] = {
    { "type", Use::Carried },
    { "security", Use::Carried },
    { "sni", Use::Carried },
    { "peer", Use::Carried },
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
    { "seed", Use::Carried },
    // Raw TCP's HTTP camouflage is refused below; kcp and quic carry theirs.
    { "headerType", Use::Carried },
    { "quicSecurity", Use::Carried },
    { "key", Use::Carried },
    { "serviceName", Use::Carried },
    { "mode", Use::Carried },
    { "authority", Use::Carried },
    // The certificate is always checked; a link's wish to skip it is noted.
    { "allowInsecure", Use::Hint },
    { "allowInsecureHostname", Use::Hint },
    { "allowInsecureCertificate", Use::Hint },
    { "tfo", Use::Hint },
    { "sessionTicket", Use::Hint },
    { "ech", Use::Refused, QT_TRANSLATE_NOOP("QObject", "Encrypted Client Hello (ech)") },
};

// Fills the server object without judging it: a missing port becomes 0 and a missing password an
// empty text. Deserialize does the refusing, before and after the call. The address has to be set
// before the TLS name, which may be copied from it.
TrojanObject serverOf(const QString &link, const QUrl &url, const RecordingQuery &query)
{
    TrojanObject server;
    server.address = linkParameters::hostOf(linkParameters::authorityOf(link.trimmed()));
    // The pretty-decoded form keeps some escapes, "%25" among them, so a second decoding is
    // needed. A password "a%b" stands in the link as "a%25b", is still "a%25b" after userInfo, and
    // becomes "a%b" here. The whole user info counts as the password, a colon included.
    server.password = QUrl::fromPercentEncoding(url.userInfo(QUrl::PrettyDecoded).toUtf8());
    // The cast would fold a number outside 16 bits into a wrong port, which is why Deserialize
    // tests the range before it calls this.
    server.port = quint16(url.port(0));
    // The TLS name is taken from "sni", then from the older "peer", then from the address. With
    // both parameters present the value of "peer" is not used.
    if (query.has("sni")) {
        server.sni = query.f("sni");
        query.q("peer");
    } else if (query.has("peer")) {
        trojanLogger().warning() << "use of 'peer' in trojan url is deprecated";
        server.sni = query.f("peer");
    } else {
        server.sni = server.address;
    }
    server.tfo = query.flag("tfo");
    server.sessionTicket = query.flag("sessionTicket");
    // The combined flag stands for both single ones. When it is set the single flags are not
    // looked at, so "allowInsecure=1&allowInsecureHostname=0" still sets both.
    if (query.flag("allowInsecure")) {
        server.allowInsecureHostname = true;
        server.allowInsecureCertificate = true;
    } else {
        server.allowInsecureHostname = query.flag("allowInsecureHostname");
        server.allowInsecureCertificate = query.flag("allowInsecureCertificate");
    }
    return server;
}

// Builds the "streamSettings" object from the query, writing mostly what differs from the
// defaults: plain tcp, a path of "/" and a header of "none" leave no key behind. Each transport
// branch reads just its own parameters, so that a "seed" on a ws link stays unread and Deserialize
// can name it. Type and security are expected to have passed Deserialize's lists already.
QJsonObject streamSettingsOf(const RecordingQuery &query)
{
    QJsonObject stream;
    const QString type = query.qOr("type", QStringLiteral("tcp"));
    if (type != QLatin1String("tcp"))
        stream.insert(QLatin1String("network"), type);
    const QString none = QStringLiteral("none");
    const QString slash = QStringLiteral("/");
    if (type == QLatin1String("kcp")) {
        if (query.has("seed"))
            QJsonIO::SetValue(stream, query.q("seed"), QJsonIOPath("kcpSettings", "seed"));
        const QString header = query.qOr("headerType", none);
        if (header != none)
            QJsonIO::SetValue(stream, header, QJsonIOPath("kcpSettings", "header", "type"));
    } else if (type == QLatin1String("http")) {
        const QString path = query.has("path") ? query.d("path") : slash;
        if (path != slash)
            QJsonIO::SetValue(stream, path, QJsonIOPath("httpSettings", "path"));
        // HTTP/2 takes a list of hosts: "a.example,b.example" becomes an array of two. The ws
        // branch below writes its host as one text under the "Host" header instead.
        if (query.has("host"))
            QJsonIO::SetValue(stream, QJsonArray::fromStringList(query.q("host").split(',')),
                              QJsonIOPath("httpSettings", "host"));
    } else if (type == QLatin1String("ws")) {
        const QString path = query.has("path") ? query.d("path") : slash;
        if (path != slash)
            QJsonIO::SetValue(stream, path, QJsonIOPath("wsSettings", "path"));
        if (query.has("host"))
            QJsonIO::SetValue(stream, query.q("host"),
                              QJsonIOPath("wsSettings", "headers", "Host"));
    } else if (type == QLatin1String("quic")) {
        // The key and the header type are looked at only when the link names "quicSecurity", and
        // the key only when that is not "none".
        if (query.has("quicSecurity")) {
            const QString security = query.q("quicSecurity");
            QJsonIO::SetValue(stream, security, QJsonIOPath("quicSettings", "security"));
            if (security != none)
                QJsonIO::SetValue(stream, query.q("key"), QJsonIOPath("quicSettings", "key"));
            const QString header = query.qOr("headerType", none);
            if (header != none)
                QJsonIO::SetValue(stream, header, QJsonIOPath("quicSettings", "header", "type"));
        }
    } else if (type == QLatin1String("grpc")) {
        if (query.has("serviceName"))
            QJsonIO::SetValue(stream, query.d("serviceName"),
                              QJsonIOPath("grpcSettings", "serviceName"));
        // The link's text becomes a flag: "multi" gives true, any other mode gives false, and an
        // absent mode writes no key.
        if (query.has("mode"))
            QJsonIO::SetValue(stream, query.d("mode") == QLatin1String("multi"),
                              QJsonIOPath("grpcSettings", "multiMode"));
        if (query.has("authority"))
            QJsonIO::SetValue(stream, query.d("authority"),
                              QJsonIOPath("grpcSettings", "authority"));
    }

    // Trojan runs inside TLS: a link that names no security means TLS.
    const QString security = query.qOr("security", QStringLiteral("tls"));
    // "none" is expressed by leaving the key out, while an absent parameter has become "tls" above
    // and is written.
    if (security != none)
        stream.insert(QLatin1String("security"), security);
    const char *settings = security == QLatin1String("xtls") ? "xtlsSettings"
            : security == QLatin1String("tls")               ? "tlsSettings"
                                                             : "realitySettings";
    // Older links name the server name "peer"; "sni" wins when both are there.
    if (query.has("sni"))
        QJsonIO::SetValue(stream, query.q("sni"), QJsonIOPath(settings, "serverName"));
    else if (query.has("peer"))
        QJsonIO::SetValue(stream, query.q("peer"), QJsonIOPath(settings, "serverName"));
    // REALITY takes no ALPN list: left unread, it is named in the notice.
    if (query.has("alpn") && security != QLatin1String("reality")) {
        // The h2 entry is dropped from the list: "h2,http/1.1" is stored as an array holding
        // "http/1.1" alone.
        QStringList alpn = query.d("alpn").split(',');
        alpn.removeAll(QStringLiteral("h2"));
        QJsonIO::SetValue(stream, QJsonArray::fromStringList(alpn), QJsonIOPath(settings, "alpn"));
    }
    // The fingerprint is read under TLS as under REALITY.
    if (security == QLatin1String("tls") && query.has("fp"))
        QJsonIO::SetValue(stream, query.d("fp"), QJsonIOPath("tlsSettings", "fingerprint"));
    if (security == QLatin1String("tls") && query.has("pcs"))
        QJsonIO::SetValue(stream, query.d("pcs"),
                          QJsonIOPath("tlsSettings", "pinnedPeerCertSha256"));
    if (security == QLatin1String("reality")) {
        // "spx" is the name other tools give the spider path.
        const std::pair<const char *, const char *> reality[] = {
            { "fp", "fingerprint" },  { "pbk", "publicKey" }, { "spx", "spiderX" },
            { "spiderX", "spiderX" }, { "sid", "shortId" },   { "pqv", "mldsa65Verify" }
        };
        // The rows are applied in order and two of them share the key "spiderX". When a link gives
        // both "spx" and "spiderX", the latter is written last and stays.
        for (const auto &[parameter, key] : reality) {
            if (query.has(parameter))
                QJsonIO::SetValue(stream, query.d(parameter), QJsonIOPath("realitySettings", key));
        }
    }
    return stream;
}

} // namespace

std::span<const linkParameters::Parameter> Parameters()
{
    return trojanParameters;
}

// Writes the link from the server object alone. Flags that are false and an empty TLS name are
// left out, which reads back the same for the flags, while for the name serverOf falls back to the
// address. The address, password and alias are handed over in decoded mode, so QUrl does their
// escaping; the query values are escaped by hand in the helper below.
QString Serialize(const TrojanObject &server, const QString &alias)
{
    QUrlQuery query;
    const auto add = [&query](const char *key, const QString &value) {
        // A literal "%" or "+" is escaped first: Qt reads "%41" as "A" and
        // form readers read "+" as a blank.
        QString text = value;
        // The order matters: with "+" replaced first, its "%2B" would then turn into "%252B". As
        // written, "a+b%" becomes "a%2Bb%25".
        text.replace(QLatin1Char('%'), QLatin1String("%25"))
                .replace(QLatin1Char('+'), QLatin1String("%2B"));
        query.addQueryItem(QLatin1String(key), text);
    };
    const QString one = QStringLiteral("1");
    if (server.allowInsecureHostname)
        add("allowInsecureHostname", one);
    if (server.allowInsecureCertificate)
        add("allowInsecureCertificate", one);
    if (server.sessionTicket)
        add("sessionTicket", one);
    if (server.allowInsecureHostname || server.allowInsecureCertificate)
        add("allowInsecure", one);
    if (server.tfo)
        add("tfo", one);
    if (!server.sni.isEmpty())
        add("sni", server.sni);

    QUrl url;
    // The password takes the user name's place in the address, with no separate password part,
    // which matches serverOf reading the whole user info.
    if (!server.password.isEmpty())
        url.setUserName(server.password, QUrl::DecodedMode);
    url.setPort(server.port);
    url.setHost(server.address, QUrl::DecodedMode);
    if (!alias.isEmpty())
        url.setFragment(alias, QUrl::DecodedMode);
    url.setQuery(query);
    url.setScheme(QStringLiteral("trojan"));
    return url.toString(QUrl::FullyEncoded);
}

// Reads the link without Deserialize's checks and reports no error. A caller that needs a usable
// server has to run Deserialize as well or test the address, port and password itself.
TrojanObject ServerOf(const QString &link)
{
    const QUrl url(link.trimmed(), QUrl::TolerantMode);
    return serverOf(link, url, RecordingQuery(url));
}

// Each refusal sets the message and returns an empty object at once, so the first problem found is
// the one reported. The checks run from the port through the parameter table, address and password
// to the transport, security, header and REALITY key. Nothing is built until all of them have
// passed.
QJsonObject Deserialize(const QString &link, QString &alias, QString &errorMessage,
                        LinkReport *report)
{
    // The prefix is tested on the link as given, and blanks are trimmed only afterwards: a
    // trailing line break is accepted, a leading blank is refused.
    if (!link.startsWith(QLatin1String("trojan://"))) {
        errorMessage = QStringLiteral("Invalid Trojan URI");
        return {};
    }
    // The port's real fault, named without quoting the link (it holds the
    // password).
    if (const std::optional<QString> problem =
                linkParameters::portProblem(linkParameters::authorityOf(link.trimmed()))) {
        errorMessage = *problem;
        return {};
    }
    const QUrl url(link.trimmed(), QUrl::TolerantMode);
    // A missing port is not port 65535: the link names no server to reach.
    const int port = url.port(-1);
    // A missing port arrives here as -1 and is refused together with 0. The test has to come
    // before serverOf, which narrows the port to 16 bits.
    if (port < 1 || port > 65535) {
        errorMessage =
                QCoreApplication::translate("QObject", "The port must lie between 1 and 65535");
        return {};
    }
    const RecordingQuery query(url);
    if (const std::optional<QString> refusal =
                linkParameters::check(query.query(), trojanParameters, report)) {
        errorMessage = *refusal;
        return {};
    }
    const TrojanObject server = serverOf(link, url, query);
    if (server.address.isEmpty()) {
        errorMessage = QCoreApplication::translate("QObject", "The link names no server address");
        return {};
    }
    if (server.password.isEmpty()) {
        errorMessage = QCoreApplication::translate("QObject", "The link names no password");
        return {};
    }
    static const QStringList transports{
        QStringLiteral("tcp"), QStringLiteral("kcp"),  QStringLiteral("http"),
        QStringLiteral("ws"),  QStringLiteral("quic"), QStringLiteral("grpc"),
        QStringLiteral("raw"), // the engine's newer name of tcp
    };
    // streamSettingsOf applies the same defaults, tcp here and tls for the security below, on its
    // own. A default changed in one place has to change in the other, or the value checked would
    // not be the value written.
    const QString type = query.qOr("type", QStringLiteral("tcp"));
    if (!transports.contains(type)) {
        errorMessage = QCoreApplication::translate("QObject", "The transport %1 is not supported")
                               .arg(type);
        return {};
    }
    // A security the engine does not know ("tls2" among them) would be
    // stored and fail at every connection.
    static const QStringList securities{ QStringLiteral("tls"), QStringLiteral("none"),
                                         QStringLiteral("reality"), QStringLiteral("xtls") };
    const QString security = query.qOr("security", QStringLiteral("tls"));
    if (!securities.contains(security)) {
        errorMessage = linkParameters::notCarried(
                QCoreApplication::translate("QObject", "the security %1").arg(security), report);
        return {};
    }
    const QString tcpHeader = query.qOr("headerType", QStringLiteral("none"));
    if ((type == QLatin1String("tcp") || type == QLatin1String("raw")) &&
        tcpHeader != QLatin1String("none")) {
        errorMessage = linkParameters::notCarried(
                QCoreApplication::translate("QObject",
                                            "a camouflage header on raw TCP (headerType=%1)")
                        .arg(tcpHeader),
                report);
        return {};
    }
    // REALITY cannot start without the server's public key.
    if (query.q("security") == QLatin1String("reality") && query.d("pbk").isEmpty()) {
        errorMessage = QCoreApplication::translate("QObject",
                                                   "The link names no REALITY public key (pbk)");
        return {};
    }
    // The caller's alias is touched only after the last refusal. A link without a fragment sets it
    // to an empty text.
    alias = url.fragment(QUrl::FullyDecoded);

    QJsonObject outbound = outbounds::GenerateOutboundEntry(
            QStringLiteral("PROXY"), QStringLiteral("trojan"),
            outbounds::GenerateTrojanOUT({ server }), QJsonObject(), QJsonObject(),
            QStringLiteral("0.0.0.0"));
    // The insert replaces whatever "streamSettings" the generated entry had. It also has to run
    // before the loop below, since building the stream is what reads the transport and security
    // parameters.
    outbound.insert(QLatin1String("streamSettings"), streamSettingsOf(query));
    if (report) {
        // What is still unread had no meaning for this link, such as "pbk" under TLS. Rows marked
        // as hints or refused are skipped here, and so are names without a row.
        for (const QString &name : query.unread()) {
            for (const linkParameters::Parameter &row : trojanParameters) {
                if (name == QLatin1String(row.name) && row.use == Use::Carried)
                    report->notice << linkParameters::leftOut(name);
            }
        }
    }
    return { { QLatin1String("inbounds"), QJsonArray{ inbounds::GenerateInboundEntry() } },
             { QLatin1String("outbounds"), QJsonArray{ outbound } } };
}

} // namespace corvane::serialization::trojan
