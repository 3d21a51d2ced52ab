#include "exchange/vless.h"

#include "configs/inbounds.h"
#include "exchange/qjsonio.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QStringList>
#include <QUrl>
#include <QUrlQuery>

namespace corvane::serialization::vless {

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("corvane::serialization::vless", text);
}

// The two decodings the link's parameters use: Q as Qt's query reader gives
// it, D percent-decoded once more (paths, keys and names that other writers
// encode twice).
class LinkQuery
{
public:
    explicit LinkQuery(const QUrl &url) : m_query(url.query(QUrl::PrettyDecoded)) { }

    bool has(const char *key) const { return m_query.hasQueryItem(QLatin1String(key)); }
    QString q(const char *key) const { return m_query.queryItemValue(QLatin1String(key)); }
    QString d(const char *key) const { return QUrl::fromPercentEncoding(q(key).toUtf8()); }
    // A parameter with a default: missing or empty gives the default.
    QString qOr(const char *key, const QString &fallback) const
    {
        const QString value = q(key);
        return value.isEmpty() ? fallback : value;
    }
    QString dOr(const char *key, const QString &fallback) const
    {
        const QString value = d(key);
        return value.isEmpty() ? fallback : value;
    }

private:
    QUrlQuery m_query;
};

// Qt's tolerant setters read "%41" as an escape of "A": a literal "%" is
// written as "%25" first, so every reader gets the text back as it was.
QString literalPercent(QString text)
{
    return text.replace(QLatin1Char('%'), QLatin1String("%25"));
}

} // namespace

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
    if (!server.serverName.isEmpty())
        add("sni", server.serverName);
    if (reality) {
        if (!server.fingerprint.isEmpty())
            add("fp", server.fingerprint);
        if (!server.publicKey.isEmpty())
            add("pbk", server.publicKey);
        if (!server.shortId.isEmpty())
            add("sid", server.shortId);
        if (!server.spiderX.isEmpty())
            add("spiderX", server.spiderX);
    } else if (tls) {
        if (!server.fingerprint.isEmpty())
            add("fp", server.fingerprint);
        if (!server.alpn.isEmpty())
            add("alpn", server.alpn.join(QLatin1Char(',')));
    }
    const bool xhttp = server.network == QLatin1String("xhttp");
    if (xhttp || server.network == QLatin1String("ws")) {
        if (!server.path.isEmpty())
            add("path", server.path);
        if (!server.host.isEmpty())
            add("host", server.host);
    }
    if (server.network == QLatin1String("grpc") && !server.serviceName.isEmpty())
        add("serviceName", server.serviceName);
    if ((xhttp || server.network == QLatin1String("grpc")) && !server.mode.isEmpty())
        add("mode", server.mode);
    url.setQuery(query);
    if (!alias.isEmpty())
        url.setFragment(literalPercent(alias), QUrl::TolerantMode);
    return url.toString(QUrl::FullyEncoded);
}

std::optional<VlessServerObject> ServerOf(const QJsonObject &outbound, QString &errorMessage)
{
    const auto objectAt = [](const QJsonObject &parent, const char *key) {
        return parent.value(QLatin1String(key)).toObject();
    };
    const auto textAt = [](const QJsonObject &parent, const char *key, const QString &fallback) {
        return parent.value(QLatin1String(key)).toString(fallback);
    };
    const QJsonArray vnext = objectAt(outbound, "settings").value(QLatin1String("vnext")).toArray();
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
    server.encryption = textAt(user, "encryption", server.encryption);
    server.network = textAt(stream, "network", server.network);
    // The engine's newer name of raw TCP; links name it "tcp".
    if (server.network == QLatin1String("raw"))
        server.network = QStringLiteral("tcp");
    server.security = textAt(stream, "security", QStringLiteral("none"));
    if (server.security == QLatin1String("reality")) {
        const QJsonObject reality = objectAt(stream, "realitySettings");
        server.serverName = textAt(reality, "serverName", QString());
        server.publicKey = textAt(reality, "publicKey", QString());
        server.shortId = textAt(reality, "shortId", QString());
        server.fingerprint = textAt(reality, "fingerprint", QStringLiteral("firefox"));
        server.spiderX = textAt(reality, "spiderX", QString());
    } else if (server.security == QLatin1String("tls")) {
        const QJsonObject tls = objectAt(stream, "tlsSettings");
        server.serverName = textAt(tls, "serverName", QString());
        server.fingerprint = textAt(tls, "fingerprint", QString());
        for (const QJsonValue &protocol : tls.value(QLatin1String("alpn")).toArray())
            server.alpn.append(protocol.toString());
    } else {
        server.fingerprint.clear();
    }
    if (server.network == QLatin1String("xhttp")) {
        const QJsonObject xhttp = objectAt(stream, "xhttpSettings");
        server.path = textAt(xhttp, "path", QString());
        server.host = textAt(xhttp, "host", QString());
        server.mode = textAt(xhttp, "mode", QString());
    } else if (server.network == QLatin1String("ws")) {
        const QJsonObject ws = objectAt(stream, "wsSettings");
        server.path = textAt(ws, "path", QString());
        server.host = textAt(objectAt(ws, "headers"), "Host", QString());
    } else if (server.network == QLatin1String("grpc")) {
        const QJsonObject grpc = objectAt(stream, "grpcSettings");
        server.serviceName = textAt(grpc, "serviceName", QString());
        // Any mode but "multi" reads back as multiMode false.
        const QJsonValue multiMode = grpc.value(QLatin1String("multiMode"));
        if (multiMode.isBool())
            server.mode = multiMode.toBool() ? QStringLiteral("multi") : QStringLiteral("gun");
    }
    return server;
}

QJsonObject Deserialize(const QString &link, QString &alias, QString &errorMessage)
{
    if (!link.startsWith(QLatin1String("vless://"))) {
        errorMessage = tr("VLESS link should start with vless://");
        return {};
    }
    const QUrl url(link, QUrl::TolerantMode);
    if (!url.isValid()) {
        errorMessage = tr("link parse failed: %1").arg(url.errorString());
        return {};
    }
    QString host = url.host(QUrl::FullyDecoded);
    if (host.isEmpty()) {
        errorMessage = tr("empty host");
        return {};
    }
    if (host.startsWith(QLatin1Char('[')) && host.endsWith(QLatin1Char(']')))
        host = host.mid(1, host.size() - 2);
    const int port = url.port();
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
    if (!fragment.isEmpty())
        alias = fragment;

    QJsonObject outbound{ { QLatin1String("protocol"), QLatin1String("vless") } };
    QJsonIO::SetValue(outbound, host, QJsonIOPath("settings", "vnext", 0, "address"));
    QJsonIO::SetValue(outbound, port, QJsonIOPath("settings", "vnext", 0, "port"));
    QJsonIO::SetValue(outbound, id, QJsonIOPath("settings", "vnext", 0, "users", 0, "id"));

    const LinkQuery query(url);
    const QString type = query.qOr("type", QStringLiteral("tcp"));
    const QString security = query.qOr("security", QStringLiteral("none"));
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
    if (type != QLatin1String("tcp"))
        QJsonIO::SetValue(outbound, type, QJsonIOPath("streamSettings", "network"));
    QJsonIO::SetValue(outbound, query.qOr("encryption", QStringLiteral("none")),
                      QJsonIOPath("settings", "vnext", 0, "users", 0, "encryption"));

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
        if (query.has("path"))
            QJsonIO::SetValue(outbound, query.d("path"),
                              QJsonIOPath("streamSettings", "xhttpSettings", "path"));
        if (query.has("host"))
            QJsonIO::SetValue(outbound, query.q("host"),
                              QJsonIOPath("streamSettings", "xhttpSettings", "host"));
        if (query.has("mode"))
            QJsonIO::SetValue(outbound, query.q("mode"),
                              QJsonIOPath("streamSettings", "xhttpSettings", "mode"));
    } else if (type == QLatin1String("grpc")) {
        if (query.has("serviceName"))
            QJsonIO::SetValue(outbound, query.d("serviceName"),
                              QJsonIOPath("streamSettings", "grpcSettings", "serviceName"));
        if (query.has("mode"))
            QJsonIO::SetValue(outbound, query.d("mode") == QLatin1String("multi"),
                              QJsonIOPath("streamSettings", "grpcSettings", "multiMode"));
    }

    const char *tlsObject = security == QLatin1String("xtls") ? "xtlsSettings"
            : security == QLatin1String("tls")                ? "tlsSettings"
                                                              : "realitySettings";
    if (security != QLatin1String("none"))
        QJsonIO::SetValue(outbound, security, QJsonIOPath("streamSettings", "security"));
    if (query.has("sni"))
        QJsonIO::SetValue(outbound, query.q("sni"),
                          QJsonIOPath("streamSettings", tlsObject, "serverName"));
    if (query.has("alpn")) {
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
    if (security == QLatin1String("reality")) {
        const std::pair<const char *, const char *> realityFields[] = {
            { "fp", "fingerprint" },
            { "pbk", "publicKey" },
            { "spiderX", "spiderX" },
            { "sid", "shortId" },
        };
        for (const auto &[parameter, member] : realityFields) {
            if (query.has(parameter))
                QJsonIO::SetValue(outbound, query.d(parameter),
                                  QJsonIOPath("streamSettings", "realitySettings", member));
        }
    }
    // Nothing of the query applied: the outbound still has its (empty) object.
    if (!outbound.contains(QLatin1String("streamSettings")))
        outbound.insert(QLatin1String("streamSettings"), QJsonObject());

    return QJsonObject{
        { QLatin1String("outbounds"), QJsonArray{ outbound } },
        { QLatin1String("inbounds"), QJsonArray{ inbounds::GenerateInboundEntry() } },
    };
}

} // namespace corvane::serialization::vless
