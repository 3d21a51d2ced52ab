/*
 * Turns Shadowsocks share links into client configurations, and one server back into a link. Both
 * readers first fill a ShadowSocksServerObject, check its address, port, password and cipher, and
 * only then pass it to clientConfiguration, so a half-read server does not become JSON. The ss
 * reader answers a problem with a message and an empty object. The ssd reader refuses the whole
 * subscription for a fault in its common fields, but skips a single faulty server and goes on. The
 * constant tables serve both the readers and the accessors that expose them, and nothing read from
 * one link is kept for the next.
 */
#include "exchange/ss.h"

#include "configs/inbounds.h"
#include "core/utils.h"
#include "exchange/linkparameters.h"
#include "exchange/outbounds.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QLocale>
#include <QUrl>
#include <QUrlQuery>

#include <algorithm>

namespace corvane::serialization {

namespace {

// Wraps one server in a whole configuration. Nothing is checked here: the port range, the known
// cipher and the non-empty address and password are the callers' duty, and both readers call this
// as a last step, once those checks have passed.
QJsonObject clientConfiguration(const ShadowSocksServerObject &server)
{
    // The server goes in as a list of one, so each configuration has exactly one outbound; a
    // subscription of three usable servers gives three configurations, not one with three
    // outbounds.
    const QJsonObject outbound = outbounds::GenerateOutboundEntry(
            QStringLiteral("PROXY"), QStringLiteral("shadowsocks"),
            outbounds::GenerateShadowSocksOUT({ server }), QJsonObject(), QJsonObject(),
            QStringLiteral("0.0.0.0"));
    // Both values are arrays although each holds a single entry here.
    return { { QLatin1String("inbounds"), QJsonArray{ inbounds::GenerateInboundEntry() } },
             { QLatin1String("outbounds"), QJsonArray{ outbound } } };
}

using linkParameters::Use;

// What an ss link's query may name beside the plugin (refused on its own).
// Panel generators write TLS and transport parameters into ss links as into
// vless ones: Shadowsocks here runs on plain TCP, so those are refused, and
// what only goes with them is left out with a notice line.
constexpr linkParameters::Parameter ssParameters[] = {
    { "security", Use::Conditional },
    { "type", Use::Conditional },
    { "sni", Use::Hint },
    { "fp", Use::Hint },
    { "alpn", Use::Hint },
    { "path", Use::Hint },
    { "host", Use::Hint },
    // Refused above unless it says "none".
    { "headerType", Use::Hint },
};

// The ciphers the engine speaks; anything else would be stored and fail at
// every connection.
bool isKnownCipher(const QString &method)
{
    // Entries must stay in lower case, since the lookup lowers only the name it is given: an entry
    // with a capital letter would never match. The list is built once, on the first call, and
    // serves both link readers.
    static const QStringList ciphers{
        QStringLiteral("aes-128-gcm"),
        QStringLiteral("aes-256-gcm"),
        QStringLiteral("chacha20-poly1305"),
        QStringLiteral("chacha20-ietf-poly1305"),
        QStringLiteral("xchacha20-poly1305"),
        QStringLiteral("xchacha20-ietf-poly1305"),
        QStringLiteral("2022-blake3-aes-128-gcm"),
        QStringLiteral("2022-blake3-aes-256-gcm"),
        QStringLiteral("2022-blake3-chacha20-poly1305"),
        QStringLiteral("none"),
        QStringLiteral("plain"),
    };
    // "AES-256-GCM" passes as "aes-256-gcm" does, but the caller's text is not changed, so the
    // configuration keeps the link's own spelling. An empty name is not in the list and is
    // refused.
    return ciphers.contains(method.toLower());
}

} // namespace

namespace ss {

std::span<const linkParameters::Parameter> Parameters()
{
    // The span only points into the table. That is sound because the table is a namespace-scope
    // constant that lives as long as the program.
    return ssParameters;
}

// Writes the newer form that Deserialize reads through its "@" branch. The server is taken as it
// is: an unknown cipher or an empty password is written without complaint and would be refused
// only when the link is read back.
QString Serialize(const ShadowSocksServerObject &server, const QString &alias)
{
    // The URL-safe alphabet matters because standard base64 may contain "/", which would end the
    // host part of a URL early, and "=" padding would be percent-encoded. For method "plain" and
    // password "x" the pair "plain:x" becomes "cGxhaW46eA".
    const QByteArray userInfo =
            (server.method + QLatin1Char(':') + server.password)
                    .toUtf8()
                    .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
    QUrl url;
    url.setScheme(QStringLiteral("ss"));
    url.setUserName(QString::fromLatin1(userInfo));
    // Decoded mode takes the text literally, so a "%" in it is a character and not the start of an
    // escape.
    url.setHost(server.address, QUrl::DecodedMode);
    url.setPort(server.port);
    // The name is literal text as well: "50%" is written as "50%25", and the reader's
    // percent-decoding gives "50%" again.
    url.setFragment(alias, QUrl::DecodedMode);
    return url.toString(QUrl::FullyEncoded);
}

// Cuts the name off the end, then picks the form by whether an "@" is left: in the older form the
// "@" is hidden inside the base64 text. Both branches fill the same server object and meet in the
// checks at the end. Success is told by a non-empty result, not by errorMessage, which is not
// cleared when the link is good.
QJsonObject Deserialize(const QString &link, QString &alias, QString &errorMessage,
                        LinkReport *report)
{
    // Any separator that cannot be found means the link names no usable
    // server: it is refused rather than imported as a configuration of junk.
    bool refused = false;
    // Does not leave the function: the older form's parsing runs on with whatever text is left,
    // and the refused flag ends it later. When several separators are missing, each call replaces
    // the message, so the last one is reported. The messages arrive marked by QT_TRANSLATE_NOOP,
    // which lets the translation tools find them, and are translated only here.
    const auto fail = [&](const char *message) {
        errorMessage = QCoreApplication::translate("QObject", message);
        refused = true;
    };
    if (link.size() < 5)
        errorMessage = QCoreApplication::translate("QObject", "SS URI is too short");

    QString rest = link.mid(5);
    QString name;
    // The name is cut off before anything else, so an "@" or "?" inside it cannot decide the form
    // of the link or start a query. It stays percent-encoded until the link has been accepted.
    const qsizetype hash = rest.lastIndexOf(QLatin1Char('#'));
    if (hash >= 0) {
        name = rest.mid(hash + 1);
        rest.truncate(hash);
    }

    ShadowSocksServerObject server;
    // From here on each refusal in this branch returns at once, unlike the older form, so the
    // first problem found is the one reported.
    if (rest.contains(QLatin1Char('@'))) {
        // SIP002: base64url(method:password)@host:port. A bad port makes the
        // URL reader give up on the whole text: it is named first.
        if (const std::optional<QString> problem = linkParameters::portProblem(
                    linkParameters::authorityOf(QStringLiteral("ss://") + rest))) {
            errorMessage = *problem;
            return {};
        }
        // The text has no scheme any more, and fromUserInput accepts that. The steps below use
        // this URL for the port, the query and the user information, while the host is taken from
        // the authority text.
        const QUrl url = QUrl::fromUserInput(rest);
        server.address =
                linkParameters::hostOf(linkParameters::authorityOf(QStringLiteral("ss://") + rest));
        // A link without a port gives -1, which the range check after both branches refuses; no
        // default port is assumed.
        server.port = url.port(-1);
        // A plugin wraps the traffic in its own program, which we do not run.
        const QUrlQuery query(url);
        if (query.hasQueryItem(QStringLiteral("plugin"))) {
            // The plugin value is the program's name followed by its options, separated by ";".
            // Only the name goes into the message: "obfs-local;obfs=http" is reported as
            // "obfs-local".
            const QString plugin =
                    query.queryItemValue(QStringLiteral("plugin"), QUrl::FullyDecoded)
                            .section(QLatin1Char(';'), 0, 0);
            errorMessage =
                    QCoreApplication::translate("QObject", "The ss plugin %1 is not supported")
                            .arg(plugin);
            return {};
        }
        const QString security =
                query.queryItemValue(QStringLiteral("security"), QUrl::FullyDecoded);
        // A missing, empty or "none" value means no extra layer and passes. Everything else is
        // refused by name, with "tls" shown in capitals. This must be decided here, because the
        // table marks the parameter only as conditional.
        if (!security.isEmpty() && security != QLatin1String("none")) {
            errorMessage = linkParameters::notCarried(
                    QCoreApplication::translate("QObject", "%1 over Shadowsocks")
                            .arg(security == QLatin1String("tls") ? QStringLiteral("TLS")
                                                                  : security),
                    report);
            return {};
        }
        const QString type = query.queryItemValue(QStringLiteral("type"), QUrl::FullyDecoded);
        // "raw" is accepted as another name for "tcp"; for example "ws" is refused. A missing type
        // counts as TCP.
        if (!type.isEmpty() && type != QLatin1String("tcp") && type != QLatin1String("raw")) {
            errorMessage = linkParameters::notCarried(
                    QCoreApplication::translate("QObject", "the transport %1 over Shadowsocks")
                            .arg(type),
                    report);
            return {};
        }
        // Raw TCP's HTTP camouflage: the server expects it and the connection
        // does not carry it.
        const QString header =
                query.queryItemValue(QStringLiteral("headerType"), QUrl::FullyDecoded);
        if (!header.isEmpty() && header != QLatin1String("none")) {
            errorMessage = linkParameters::notCarried(
                    QCoreApplication::translate("QObject",
                                                "a camouflage header on raw TCP (headerType=%1)")
                            .arg(header),
                    report);
            return {};
        }
        // The table check comes after the explicit ones so that security, type and headerType are
        // refused with their own, more exact messages. A returned text is a refusal; no value
        // means the query may pass.
        if (const std::optional<QString> refusal =
                    linkParameters::check(query, ssParameters, report)) {
            errorMessage = *refusal;
            return {};
        }
        // The user information is base64url of "method:password", or (as the
        // 2022 ciphers require) the plain pair with the password percent-encoded.
        QString plain = url.userName(QUrl::FullyDecoded);
        // The raw user information is searched for ":" because an encoded one, "%3A", does not
        // separate user and password in a URL. With a real colon QUrl has split the pair, and it
        // is joined again here so that both spellings continue as one text.
        if (url.userInfo(QUrl::FullyEncoded).contains(QLatin1Char(':')))
            plain += QLatin1Char(':') + url.password(QUrl::FullyDecoded);
        // A colon cannot occur in base64, so its presence proves that the pair is plain.
        // "cGxhaW46eA" has none and is decoded to "plain:x".
        const QString userInfo =
                plain.contains(QLatin1Char(':')) ? plain : Utils::SafeBase64Decode(plain);
        // The first colon separates, so the password may contain colons: "aes-256-gcm:a:b" gives
        // the password "a:b".
        const qsizetype colon = userInfo.indexOf(QLatin1Char(':'));
        if (colon < 0) {
            errorMessage = QCoreApplication::translate(
                    "QObject", "Can't find the colon separator between method and password");
            return {};
        }
        server.method = userInfo.left(colon);
        server.password = userInfo.mid(colon + 1);
    } else {
        // Older form: base64(method:password@host:port), perhaps with a query
        // after it; a plugin there is refused by name as in the newer form.
        const qsizetype question = rest.indexOf(QLatin1Char('?'));
        // The query must be cut off before decoding, or its letters would be decoded as part of
        // the base64 text.
        if (question >= 0) {
            const QUrlQuery query(rest.mid(question + 1));
            rest.truncate(question);
            if (query.hasQueryItem(QStringLiteral("plugin"))) {
                errorMessage =
                        QCoreApplication::translate("QObject", "The ss plugin %1 is not supported")
                                .arg(query.queryItemValue(QStringLiteral("plugin"),
                                                          QUrl::FullyDecoded)
                                             .section(QLatin1Char(';'), 0, 0));
                return {};
            }
            if (report) {
                // Apart from the plugin, nothing in this form's query is used, so each parameter
                // is named in the notice when the caller gave a report.
                for (const auto &item : query.queryItems(QUrl::FullyDecoded))
                    report->notice << linkParameters::leftOut(item.first);
            }
        }
        // This decoding reports no error. Text that is not base64 comes out as junk or as nothing,
        // and the separator searches below are what catches it.
        QString text = QString::fromUtf8(QByteArray::fromBase64(rest.toUtf8()));
        const qsizetype colon = text.indexOf(QLatin1Char(':'));
        if (colon < 0)
            fail(QT_TRANSLATE_NOOP("QObject",
                                   "Can't find the colon separator between method and password"));
        server.method = text.left(colon < 0 ? text.size() : colon);
        text.remove(0, colon < 0 ? 0 : colon + 1);
        // The password may hold "@" and ":" itself: the host starts after the last "@".
        const qsizetype at = text.lastIndexOf(QLatin1Char('@'));
        if (at < 0)
            fail(QT_TRANSLATE_NOOP("QObject",
                                   "Can't find the at separator between password and hostname"));
        server.password = text.left(at < 0 ? text.size() : at);
        text.remove(0, at < 0 ? 0 : at + 1);
        // The last colon is taken because an IPv6 address holds colons of its own: "[::1]:8388"
        // splits into "[::1]" and 8388.
        const qsizetype portColon = text.lastIndexOf(QLatin1Char(':'));
        if (portColon < 0)
            fail(QT_TRANSLATE_NOOP("QObject",
                                   "Can't find the colon separator between hostname and port"));
        server.address = text.left(portColon < 0 ? text.size() : portColon);
        bool ok = false;
        // The whole remainder must be a number: "8388x" leaves ok false and the port 0, which the
        // range check refuses.
        server.port = portColon < 0 ? 0 : text.mid(portColon + 1).toInt(&ok, 10);
        if (!ok)
            server.port = 0;
    }
    // Has to come before the checks below, which would otherwise replace the message about a
    // missing separator with one about the port or the address that follow from it.
    if (refused)
        return {};
    // Checks both forms: a missing port arrives here as -1 from the newer one, an unreadable port
    // as 0 from the older one.
    if (server.port < 1 || server.port > 65535) {
        errorMessage =
                QCoreApplication::translate("QObject", "The port must lie between 1 and 65535");
        return {};
    }
    if (server.address.isEmpty()) {
        errorMessage = QCoreApplication::translate("QObject", "The link names no server address");
        return {};
    }
    if (server.method.isEmpty() || server.password.isEmpty()) {
        errorMessage =
                QCoreApplication::translate("QObject", "The link names no method or no password");
        return {};
    }
    // Comes after the check for an empty method, so a link without a method is told so and is not
    // blamed for an unknown cipher.
    if (!isKnownCipher(server.method)) {
        errorMessage = linkParameters::notCarried(
                QCoreApplication::translate("QObject", "the cipher %1").arg(server.method), report);
        return {};
    }

    // The caller's alias is changed only now, when no refusal can follow. With the alias "home"
    // and the name "My%20server" it becomes "home_My server"; with an empty alias it is just "My
    // server".
    name = QUrl::fromPercentEncoding(name.toUtf8());
    const QJsonObject config = clientConfiguration(server);
    alias = alias.isEmpty() ? name : alias + QLatin1Char('_') + name;
    return config;
}

} // namespace ss

namespace ssd {

// The placeholders are filled in the order airport, remarks, rate. The header's extern declaration
// is what makes this constant visible to other sources, since a const at namespace scope is
// otherwise private to its own.
const QString SSD_DEFAULT_NAME_PATTERN = QStringLiteral("%1 - %2 (rate %3)");

namespace {

// Present and neither null nor undefined.
bool exists(const QJsonValue &value)
{
    // A key that is missing reads as undefined, so an absent field and an explicit null are
    // treated alike: "plugin": null counts as no plugin.
    return !value.isNull() && !value.isUndefined();
}

// A port field: an integer in 0..65535, as a number or as decimal text,
// else -1.
int portOf(const QJsonValue &value)
{
    if (value.isString()) {
        const QString text = value.toString().trimmed();
        // At most five digits keeps the conversion far from overflowing; "99999" gets through here
        // and is turned down by the comparison with 65535. Signs are not digits, so "+443" gives
        // -1, while " 443 " is trimmed and gives 443.
        bool digits = !text.isEmpty() && text.size() <= 5;
        for (const QChar c : text)
            digits = digits && c >= u'0' && c <= u'9';
        const int port = digits ? text.toInt() : -1;
        return port <= 65535 ? port : -1;
    }
    // Values that are not numbers read as -1. The range is tested before the cast, because
    // converting a double too large for an int is undefined. The last comparison rejects
    // fractions: 8388.5 is cut to 8388, which is not equal.
    const double number = value.toDouble(-1);
    return number >= 0 && number <= 65535 && number == double(int(number)) ? int(number) : -1;
}

// The keys of a subscription and of its servers: a server's port, cipher,
// password and plugin are its own, in place of the subscription's.
constexpr linkParameters::Parameter ssdKeys[] = {
    { "airport", Use::Carried },
    { "port", Use::Carried },
    { "encryption", Use::Carried },
    { "password", Use::Carried },
    { "servers", Use::Carried },
    { "server", Use::Carried },
    // The server's name.
    { "remarks", Use::Carried },
    { "ratio", Use::Carried },
    // The subscription is refused, or the server skipped, by a reason that
    // names the plugin.
    { "plugin", Use::Refused },
    // Only with a plugin.
    { "plugin_options", Use::Conditional },
    // What the provider says about the account, not about a connection.
    { "id", Use::Hint },
    { "traffic_used", Use::Hint },
    { "traffic_total", Use::Hint },
    { "expiry", Use::Hint },
    { "url", Use::Hint },
};

} // namespace

std::span<const linkParameters::Parameter> Keys()
{
    // One table covers both levels, so a key that belongs to a server is also accepted without a
    // notice at the top of the subscription.
    return ssdKeys;
}

// Checks the common fields one after the other and returns the still empty list at the first
// fault, then reads the servers one by one. The group name is set early, so it is filled even when
// a later field causes the refusal.
QList<std::pair<QString, QJsonObject>> Deserialize(const QString &link, QString &groupName,
                                                   QStringList &logs)
{
    QList<std::pair<QString, QJsonObject>> result;
    if (!link.startsWith(QLatin1String("ssd://"))) {
        logs.append(QCoreApplication::translate("QObject",
                                                "Invalid ssd link: should begin with ssd://"));
        return result;
    }
    const QByteArray decoded = Utils::SafeBase64Decode(link.mid(6)).toUtf8();
    if (decoded.isEmpty()) {
        logs.append(
                QCoreApplication::translate("QObject", "Invalid ssd link: base64 parse failed"));
        return result;
    }
    const QString text = QString::fromUtf8(decoded);
    // VerifyJsonString answers with a message, so a non-empty text means that the JSON is bad.
    if (!Utils::VerifyJsonString(text).isEmpty()) {
        logs.append(QCoreApplication::translate("QObject", "Invalid ssd link: json parse failed"));
        return result;
    }
    const QJsonObject document = Utils::JsonFromString(text);
    // Keys no row lists, and hints, are named once, wherever they stand.
    QStringList noted;
    // Called for the subscription and again for the servers, with one shared list of names. If
    // "expiry" stands at the top and an unlisted "foo" in three servers, two lines are logged, not
    // four.
    const auto noteKeys = [&logs, &noted](const QJsonObject &object) {
        for (auto it = object.begin(); it != object.end(); ++it) {
            const auto row = std::find_if(std::begin(ssdKeys), std::end(ssdKeys),
                                          [&it](const linkParameters::Parameter &p) {
                                              return it.key() == QLatin1String(p.name);
                                          });
            // Carried keys need no line, and a plugin is reported by the refusal or skip itself,
            // so only unlisted keys and hints are named.
            if ((row == std::end(ssdKeys) || row->use == Use::Hint) && !noted.contains(it.key())) {
                noted << it.key();
                logs.append(linkParameters::leftOut(it.key()));
            }
        }
    };

    const auto mustExist = [&](const char *key) {
        if (exists(document.value(QLatin1String(key))))
            return true;
        logs.append(QCoreApplication::translate("QObject",
                                                "Invalid ssd link: json: field %1 must exist")
                            .arg(QLatin1String(key)));
        return false;
    };
    // Tests presence first, so a missing or null field is reported as missing and not also as
    // having the wrong type. Either way one message is logged, and the caller only has to return.
    const auto mustBeString = [&](const char *key) {
        if (!mustExist(key))
            return false;
        if (document.value(QLatin1String(key)).isString())
            return true;
        logs.append(QCoreApplication::translate(
                            "QObject", "Invalid ssd link: json: field %1 must be of type 'string'")
                            .arg(QLatin1String(key)));
        return false;
    };

    if (!mustBeString("airport"))
        return result;
    const QString airport = document.value(QLatin1String("airport")).toString();
    groupName = airport;

    if (!mustExist("port"))
        return result;
    // Port 0 is let through here, since servers may bring their own ports; a server that has to
    // fall back on 0 is skipped in the loop.
    const int defaultPort = portOf(document.value(QLatin1String("port")));
    if (defaultPort < 0) {
        logs.append(QCoreApplication::translate(
                            "QObject", "Invalid ssd link: json: field %1 must be valid port number")
                            .arg(QLatin1String("port")));
        return result;
    }

    if (!mustBeString("encryption"))
        return result;
    const QString encryption = document.value(QLatin1String("encryption")).toString();
    // Tested ahead of the cipher list, which lacks it too, so that this cipher gets its own
    // message.
    if (encryption.compare(QLatin1String("rc4-md5"), Qt::CaseInsensitive) == 0) {
        logs.append(QCoreApplication::translate(
                "QObject", "Invalid ssd link: rc4-md5 encryption is not supported by v2ray-core"));
        return result;
    }
    // An empty cipher is let past on purpose of the order: the check after the password reports it
    // as a missing method.
    if (!encryption.isEmpty() && !isKnownCipher(encryption)) {
        logs.append(linkParameters::notCarried(
                QCoreApplication::translate("QObject", "the cipher %1").arg(encryption), nullptr));
        return result;
    }

    if (!mustBeString("password"))
        return result;
    const QString password = document.value(QLatin1String("password")).toString();
    // Servers with a cipher and password of their own do not help here: the common fields must be
    // filled, because they are the fallback.
    if (encryption.isEmpty() || password.isEmpty()) {
        logs.append(QCoreApplication::translate(
                "QObject", "Invalid ssd link: json: no method or no password"));
        return result;
    }

    // A plugin wraps the traffic in a program of its own, which we do not run.
    if (exists(document.value(QLatin1String("plugin")))) {
        // Provider text is cut to 64 characters before it goes into a message; the same limit is
        // used for the servers' plugins, ciphers and names.
        logs.append(QCoreApplication::translate("QObject", "The ss plugin %1 is not supported")
                            .arg(document.value(QLatin1String("plugin")).toString().left(64)));
        return result;
    }

    if (!mustExist("servers"))
        return result;
    noteKeys(document);
    if (!document.value(QLatin1String("servers")).isArray()) {
        logs.append(QCoreApplication::translate("QObject",
                                                "Invalid ssd link: json: field %1 must be an array")
                            .arg(QLatin1String("servers")));
        return result;
    }

    const QJsonArray servers = document.value(QLatin1String("servers")).toArray();
    result.reserve(servers.size());
    int number = 0;
    for (const QJsonValue &element : servers) {
        // Counts before any check, so skipped entries count too, and "#3" means the third element
        // of the array.
        ++number;
        if (!element.isObject()) {
            logs.append(QCoreApplication::translate(
                    "QObject", "Skipping invalid ssd server: server must be an object"));
            continue;
        }
        const QJsonObject entry = element.toObject();
        if (!entry.contains(QLatin1String("server"))) {
            logs.append(QCoreApplication::translate(
                                "QObject", "Skipping invalid ssd server: missing required field %1")
                                .arg(QLatin1String("server")));
            continue;
        }
        // A null address gets past the presence test above, which only looks for the key, and is
        // caught here as not being text.
        if (!entry.value(QLatin1String("server")).isString()) {
            logs.append(QCoreApplication::translate(
                                "QObject",
                                "Skipping invalid ssd server: field %1 should be of type 'string'")
                                .arg(QLatin1String("server")));
            continue;
        }

        noteKeys(entry);
        ShadowSocksServerObject server;
        server.address = entry.value(QLatin1String("server")).toString();
        // Where a server is skipped, the user learns which one.
        const QString which = entry.value(QLatin1String("remarks")).isString()
                ? entry.value(QLatin1String("remarks")).toString()
                : !server.address.isEmpty() ? server.address
                                            : QStringLiteral("#%1").arg(number);
        // Both values go into one arg call, so a "%2" inside a server's name is not taken for the
        // place of the reason.
        const auto skip = [&logs, &which](const QString &why) {
            logs.append(QCoreApplication::translate("QObject",
                                                    "The subscription's server %1 was "
                                                    "skipped: %2")
                                .arg(which.left(64), why));
        };
        // A plugin wraps the traffic in a program of its own, which we do not run.
        if (exists(entry.value(QLatin1String("plugin")))) {
            skip(QCoreApplication::translate("QObject", "The ss plugin %1 is not supported")
                         .arg(entry.value(QLatin1String("plugin")).toString().left(64)));
            continue;
        }
        // A server's own cipher and password replace the subscription's.
        server.method = encryption;
        // The common values are set first and then overwritten by the server's own. A faulty own
        // value skips the server and does not fall back, because the common value would be wrong
        // for it.
        server.password = password;
        const QJsonValue ownCipher = entry.value(QLatin1String("encryption"));
        if (exists(ownCipher)) {
            // An empty own cipher is also refused here, as it is in no list; only an absent or
            // null one takes the subscription's.
            if (!ownCipher.isString() || !isKnownCipher(ownCipher.toString())) {
                skip(linkParameters::notCarried(
                        QCoreApplication::translate("QObject", "the cipher %1")
                                .arg(ownCipher.toString().left(64)),
                        nullptr));
                continue;
            }
            server.method = ownCipher.toString();
        }
        const QJsonValue ownPassword = entry.value(QLatin1String("password"));
        if (exists(ownPassword)) {
            if (!ownPassword.isString() || ownPassword.toString().isEmpty()) {
                skip(QCoreApplication::translate("QObject", "its password is not text."));
                continue;
            }
            server.password = ownPassword.toString();
        }
        // A server's own port that is no port is not replaced by the
        // subscription's: that would reach another service, or nothing.
        const QJsonValue portValue = entry.value(QLatin1String("port"));
        const int ownPort = exists(portValue) ? portOf(portValue) : -1;
        // An absent port also gives -1, so its presence is tested again to tell it from a bad one.
        // An own port of 0 is skipped here, though portOf accepts it.
        if (exists(portValue) && ownPort < 1) {
            skip(QCoreApplication::translate("QObject", "The port must lie between 1 and 65535"));
            continue;
        }
        server.port = ownPort >= 1 ? ownPort : defaultPort;
        // A server without an address or a port cannot be reached.
        if (server.address.isEmpty() || server.port == 0) {
            skip(QCoreApplication::translate("QObject", "no address or no port."));
            continue;
        }

        const QJsonValue remarksValue = entry.value(QLatin1String("remarks"));
        // Only a missing or non-text name is replaced, for example by "example.com:8388"; an empty
        // text is kept as the name.
        const QString remarks = remarksValue.isString()
                ? remarksValue.toString()
                : QStringLiteral("%1:%2").arg(server.address, QString::number(server.port));
        // A missing rate, or one that is not a number, becomes -1 and then 1, so the name always
        // shows a rate.
        double ratio = entry.value(QLatin1String("ratio")).toDouble(-1);
        if (ratio == -1)
            ratio = 1;
        // All three in one step, so a "%1" inside a provider's text stays as it is.
        const QString name = SSD_DEFAULT_NAME_PATTERN.arg(
                airport, remarks, QString::number(ratio, 'g', QLocale::FloatingPointShortest));
        // A server of airport "Air" with remarks "Tokyo" and ratio 1.5 is listed as "Air - Tokyo
        // (rate 1.5)". Names are not compared, so two equal ones stay two entries.
        result.append({ name, clientConfiguration(server) });
    }
    return result;
}

} // namespace ssd

} // namespace corvane::serialization
