#include "exchange/importcontroller.h"

#include "configs/apidefs.h"
#include "configs/openvpnlinereading.h"
#include "configs/openvpnprofilesanitizer.h"
#include "configs/openvpnprotocolconfig.h"
#include "configs/sanitizenativeconfig.h"
#include "configs/serverconfigutils.h"
#include "configs/wireguardclientvalues.h"
#include "configs/xrayprotocolconfig.h"
#include "core/configkeys.h"
#include "core/containerutils.h"
#include "core/dnsserveraddress.h"
#include "core/logger.h"
#include "core/protocolconstants.h"
#include "core/serveraddress.h"
#include "core/utils.h"
#include "exchange/cappedinflate.h"
#include "exchange/openvpnprofilefiles.h"
#include "exchange/qrcodeutils.h"
#include "exchange/ss.h"
#include "exchange/trojan.h"
#include "exchange/vless.h"
#include "exchange/vmess.h"
#include "server/openvpnconfigurator.h"
#include "settings/secureappsettingsrepository.h"
#include "settings/secureserversrepository.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QHash>
#include <QIODevice>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPair>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>
#include <QUrl>

#include <algorithm>
#include <functional>
#include <optional>

using corvane::DockerContainer;
using corvane::ErrorCode;
namespace configKey = corvane::configKey;
namespace ContainerUtils = corvane::ContainerUtils;

namespace {

Logger &importControllerLogger()
{
    static Logger instance(QStringLiteral("ImportController"));
    return instance;
}

// The formats a text is recognised as; stored as ImportResult::configType.
enum class ConfigTypes : int {
    Corvane = 0,
    OpenVpn = 1,
    WireGuard = 2,
    Cwg = 3,
    Xray = 4,
    ShadowSocks = 5,
    Backup = 6,
    XraySettings = 7,
    Invalid = 8,
};

// The newest "format_version" of a server entry this program reads.
constexpr int kSupportedFormatVersion = 1;

const QString kKeyScheme = QStringLiteral("vpn://");

using corvane::serialization::LinkReport;

// Share links. Each reader returns the Xray client configuration of a link
// (the local SOCKS inbound and the outbound to the server) and sets the
// link's alias; an empty object refuses the link, and its text goes on to the
// format test like any other text.
QJsonObject readVlessLink(const QString &link, QString &alias, QString &error, LinkReport &report)
{
    return corvane::serialization::vless::Deserialize(link, alias, error, &report);
}

QJsonObject readVmessUrlLink(const QString &link, QString &alias, QString &error,
                             LinkReport &report)
{
    return corvane::serialization::vmess_new::Deserialize(link, alias, error, &report);
}

QJsonObject readVmessBase64Link(const QString &link, QString &alias, QString &error,
                                LinkReport &report)
{
    return corvane::serialization::vmess::Deserialize(link, alias, error, &report);
}

QJsonObject readTrojanLink(const QString &link, QString &alias, QString &error, LinkReport &report)
{
    return corvane::serialization::trojan::Deserialize(link, alias, error, &report);
}

QJsonObject readSsLink(const QString &link, QString &alias, QString &error, LinkReport &report)
{
    return corvane::serialization::ss::Deserialize(link, alias, error, &report);
}

// An ssd:// subscription: (server name, Xray client configuration) for each
// server it lists.
QList<QPair<QString, QJsonObject>> readSsdSubscription(const QString &link, QStringList &errors)
{
    QString groupName;
    return corvane::serialization::ssd::Deserialize(link, groupName, errors);
}

// What is wrong with a value of a WireGuard client part, as a sentence in
// the interface's language.
QString wireGuardValueFault(const corvane::WireGuardValueError &error)
{
    using Kind = corvane::WireGuardValueError::Kind;
    switch (error.kind) {
    case Kind::None:
        break;
    case Kind::NotText:
        return ImportController::tr("The value is not text.");
    case Kind::NotAKey:
        return ImportController::tr("The value is not a key of 32 bytes in standard base64.");
    case Kind::NotAddresses:
        return ImportController::tr("The value is not a list of addresses with optional prefixes.");
    case Kind::NotAHost:
        return ImportController::tr("The value is neither a host name nor an address.");
    case Kind::NotAPort:
        return ImportController::tr("The value is not a port number from 1 to 65535.");
    case Kind::NotAnMtu:
        return ImportController::tr("The value is not a number from 576 to 65535.");
    case Kind::NotAKeepAlive:
        return ImportController::tr("The value is not a number or a range from 0 to 65535.");
    case Kind::NotAList:
        return ImportController::tr("The value is not a list.");
    case Kind::TooManyRanges:
        return ImportController::tr("The value holds %1 ranges, more than the %2 a connection may "
                                    "have.")
                .arg(error.count)
                .arg(corvane::WireGuardClientValues::maxAllowedRanges);
    case Kind::EntryNotText:
        return ImportController::tr("The value holds an entry that is not text.");
    case Kind::EntryNotARange:
        return ImportController::tr("The value holds an entry that is not an address range.");
    case Kind::NotItsForm:
        return ImportController::tr("The value does not have the form of its parameter.");
    case Kind::Missing:
        return ImportController::tr("The value is missing.");
    }
    return ImportController::tr("The value is not valid.");
}

// Why the rewrite every connection makes refuses an OpenVPN profile, as a
// sentence in the interface's language naming `line`, the user's own; the
// sanitizer's English reason stays in the log.
QString openVpnRefusalText(const OpenVpnProfileSanitizer::Result &rewritten, int line)
{
    using Kind = OpenVpnProfileSanitizer::RefusalKind;
    const QString &directive = rewritten.directive;
    QString why;
    switch (rewritten.refusal) {
    case Kind::Character:
        why = ImportController::tr("The line holds a control character, a byte-order mark or a "
                                   "character outside ASCII.");
        break;
    case Kind::LineTooLong:
        why = ImportController::tr("The line is longer than the 253 bytes OpenVPN reads as one "
                                   "line.");
        break;
    case Kind::None: // never refused without a kind
    case Kind::UnclearLine:
        why = ImportController::tr("OpenVPN may read the line otherwise: check its quotes, "
                                   "backslashes and tags.");
        break;
    case Kind::BlockNotAllowed:
        why = ImportController::tr("The line opens a block that is not allowed here.");
        break;
    case Kind::BlockNotEnded:
        why = ImportController::tr("A block does not end, or ends inside another block.");
        break;
    case Kind::WrongContent:
        why = ImportController::tr("The content of %1 is not the key, certificate or credentials "
                                   "it should be.")
                      .arg(directive);
        break;
    case Kind::ArgumentCount:
        why = ImportController::tr("The directive %1 has a number of arguments OpenVPN does not "
                                   "take.")
                      .arg(directive);
        break;
    case Kind::ServerTransport:
        why = ImportController::tr("The directive %1 names a transport that is not a client's.")
                      .arg(directive);
        break;
    case Kind::NotCarried:
        why = ImportController::tr("The directive %1 has a value the program cannot carry.")
                      .arg(directive);
        break;
    case Kind::NamesFile:
        why = ImportController::tr("The directive %1 names a file: import the profile again.")
                      .arg(directive);
        break;
    case Kind::FileUnreadable:
        why = ImportController::tr("The file that the directive %1 names cannot be read.")
                      .arg(directive);
        break;
    }
    return ImportController::tr("Line %1 of the OpenVPN profile: %2")
            .arg(QString::number(line), why);
}

// A member of an Xray document as the engine finds it: its keys in any
// letter case.
QJsonValue engineMember(const QJsonObject &object, QLatin1StringView name)
{
    for (auto it = object.constBegin(); it != object.constEnd(); ++it)
        if (it.key().compare(name, Qt::CaseInsensitive) == 0)
            return it.value();
    return {};
}

// The tags of outbounds the document sends traffic to by name: routing rules
// and the balancers' tag prefixes.
bool namedByRouting(const QJsonObject &document, const QString &tag)
{
    if (tag.isEmpty())
        return false;
    const QJsonObject routing = engineMember(document, QLatin1StringView("routing")).toObject();
    const QJsonArray rules = engineMember(routing, QLatin1StringView("rules")).toArray();
    for (const QJsonValue &rule : rules)
        if (engineMember(rule.toObject(), QLatin1StringView("outboundTag")).toString() == tag)
            return true;
    const QJsonArray balancers = engineMember(routing, QLatin1StringView("balancers")).toArray();
    for (const QJsonValue &balancer : balancers) {
        const QJsonArray selector =
                engineMember(balancer.toObject(), QLatin1StringView("selector")).toArray();
        for (const QJsonValue &prefix : selector)
            if (!prefix.toString().isEmpty() && tag.startsWith(prefix.toString()))
                return true;
    }
    return false;
}

// An Xray document judged by the check every connection makes, before it is
// stored: what the connection refuses is refused; an outbound that would carry
// traffic (the first, the default one, or one routing names) and that the
// connection leaves out refuses the document naming it, for the engine would
// otherwise send that traffic out directly; every other part left out gets a
// notice line. Names keys, protocols and transports, never values.
ErrorCode judgeXrayDocument(const QString &text, QString &detail, QStringList &notice)
{
    const corvane::NativeConfigCheck checked = corvane::checkNativeConfig(text);
    if (!checked.ok()) {
        detail = ImportController::tr("The connection refuses this Xray document: %1.")
                         .arg(checked.reason);
        return checked.error;
    }
    const QJsonObject document = QJsonDocument::fromJson(text.toUtf8()).object();
    const QJsonArray outbounds = engineMember(document, QLatin1StringView("outbounds")).toArray();
    static const QRegularExpression wholeOutbound(QStringLiteral("^outbounds\\[(\\d+)\\]$"));
    QStringList lines;
    for (const QString &path : checked.dropped) {
        const QRegularExpressionMatch match = wholeOutbound.match(path);
        if (!match.hasMatch()) {
            lines << ImportController::tr("The document's %1 is left out when connecting.")
                             .arg(path);
            continue;
        }
        const qsizetype index = match.captured(1).toLongLong();
        const QJsonObject outbound = outbounds.at(index).toObject();
        const QJsonObject stream =
                engineMember(outbound, QLatin1StringView("streamSettings")).toObject();
        QStringList kind{ engineMember(outbound, QLatin1StringView("protocol")).toString() };
        for (const char *key : { "network", "security" }) {
            const QString value = engineMember(stream, QLatin1StringView(key)).toString();
            if (!value.isEmpty())
                kind << QStringLiteral("%1 %2").arg(QLatin1String(key), value);
        }
        kind.removeAll(QString());
        const QString named = QStringLiteral("%1 (%2)").arg(path, kind.join(QLatin1String(", ")));
        if (index == 0 ||
            namedByRouting(document, engineMember(outbound, QLatin1StringView("tag")).toString())) {
            detail = ImportController::tr("The document's outbound %1 carries traffic, and the "
                                          "connection does not carry its protocol or transport.")
                             .arg(named);
            return ErrorCode::ImportSettingNotCarriedError;
        }
        lines << ImportController::tr("The document's outbound %1 is left out when connecting.")
                         .arg(named);
    }
    notice << lines;
    return ErrorCode::NoError;
}

// The rewrite every connection makes, of the profile as it is and then as
// the connection edits it first (resolvers filled in, its routing lines
// replaced, the program's own script lines added): what either refuses,
// every connection would refuse. The edit keeps each line where it was, so a
// refusal names the user's own line (one past the end for what the end of
// the file leaves open). The directives left out are those of the profile
// as it is.
OpenVpnProfileSanitizer::Result rewriteAsConnecting(const QString &profile, bool fromGateway)
{
    const QString script =
            OpenVpnProfileSanitizer::ownDnsScript(QCoreApplication::applicationDirPath());
    const OpenVpnProfileSanitizer::Result asItIs =
            OpenVpnProfileSanitizer::rewrite(profile, script);
    if (!asItIs.ok())
        return asItIs;
    corvane::OpenVpnProtocolConfig openVpn;
    openVpn.clientConfig = corvane::OpenVpnClientConfig{ profile, QString(), false };
    corvane::ConnectionSettings settings;
    settings.dnsSettings = { QStringLiteral("1.1.1.1"), QStringLiteral("1.0.0.1") };
    settings.isApiConfig = fromGateway;
    OpenVpnConfigurator configurator(nullptr);
    const QString edited =
            configurator.processConfigWithLocalSettings(settings, corvane::ProtocolConfig(openVpn))
                    .nativeConfig();
    OpenVpnProfileSanitizer::Result asConnecting = OpenVpnProfileSanitizer::rewrite(edited, script);
    if (asConnecting.ok())
        return asItIs;
    asConnecting.line = std::min(asConnecting.line, int(profile.count(QLatin1Char('\n')) + 1));
    return asConnecting;
}

bool startsWithLinkScheme(const QString &text)
{
    static const QStringList schemes = {
        QStringLiteral("vless://"), QStringLiteral("vmess://"), QStringLiteral("trojan://"),
        QStringLiteral("ss://"),    QStringLiteral("ssd://"),
    };
    for (const QString &scheme : schemes) {
        if (text.startsWith(scheme))
            return true;
    }
    return false;
}

// Why a text that is plainly a link is not read as one: blanks before its
// scheme, or the scheme in capitals. Nothing when it is not such a text.
std::optional<QString> linkSchemeFormProblem(const QString &text)
{
    static const QStringList schemes = {
        QStringLiteral("vless://"), QStringLiteral("vmess://"), QStringLiteral("trojan://"),
        QStringLiteral("ssd://"),   QStringLiteral("ss://"),
    };
    qsizetype start = 0;
    while (start < text.size() && text.at(start).isSpace())
        ++start;
    for (const QString &scheme : schemes) {
        if (text.startsWith(scheme))
            return std::nullopt;
        if (!QStringView(text).mid(start).startsWith(scheme, Qt::CaseInsensitive))
            continue;
        if (start > 0)
            return ImportController::tr("The text has blanks before the link's scheme %1.")
                    .arg(scheme);
        return ImportController::tr("The link's scheme must be written %1, in lower case.")
                .arg(scheme);
    }
    return std::nullopt;
}

// Texts that a QR code may carry and only the extraction reads: links and keys.
bool startsWithLinkOrKeyScheme(const QString &text)
{
    return startsWithLinkScheme(text) || text.startsWith(kKeyScheme);
}

// The directive names of an OpenVPN profile, inline blocks ("<cert>") by
// their tag; the lines inside a block are its data.
QSet<QString> openVpnDirectiveNames(const QString &profile)
{
    QSet<QString> names;
    QString blockEnd;
    for (const QString &line : profile.split(QLatin1Char('\n'))) {
        const QString trimmed = line.trimmed();
        if (!blockEnd.isEmpty()) {
            if (trimmed == blockEnd)
                blockEnd.clear();
            continue;
        }
        if (trimmed.size() > 2 && trimmed.startsWith(QLatin1Char('<')) &&
            trimmed.endsWith(QLatin1Char('>')) && !trimmed.startsWith(QLatin1String("</"))) {
            const QString tag = trimmed.mid(1, trimmed.size() - 2);
            names.insert(tag);
            if (tag != QLatin1String("connection"))
                blockEnd = QStringLiteral("</%1>").arg(tag);
            continue;
        }
        const QString name = openVpnLineReading::directiveName(line);
        if (!name.isEmpty())
            names.insert(name);
    }
    return names;
}

// A profile openvpn reads as its own: a tunnel device and a client's role,
// or a static key, named by directives (not in a comment or a block).
bool isOpenVpnProfile(const QString &text)
{
    const QSet<QString> names = openVpnDirectiveNames(text);
    return names.contains(QStringLiteral("dev")) &&
            (names.contains(QStringLiteral("client")) ||
             names.contains(QStringLiteral("tls-client")) ||
             names.contains(QStringLiteral("secret")));
}

// Why openvpn could not start this client though every line passes the
// rewrite: the cause, in the interface's language; nothing when it can.
std::optional<QString> openVpnClientProblem(const QString &profile)
{
    const QSet<QString> names = openVpnDirectiveNames(profile);
    const auto has = [&names](const char *name) { return names.contains(QLatin1String(name)); };
    if (has("secret"))
        return ImportController::tr("The profile uses a static key (secret) instead of TLS, "
                                    "which this program does not carry.");
    return std::nullopt;
}

// Why openvpn would not start a client that names no way to authenticate
// itself (no certificate, no PKCS#12 file, no user name and password), as
// openvpn says it; nothing when the profile names one.
std::optional<QString> missingClientAuthentication(const QString &profile)
{
    const QSet<QString> names = openVpnDirectiveNames(profile);
    for (const char *name : { "cert", "pkcs12", "auth-user-pass", "management-external-cert" }) {
        if (names.contains(QLatin1String(name)))
            return std::nullopt;
    }
    return ImportController::tr("The profile names no way for the client to authenticate: "
                                "use cert and key, pkcs12 or auth-user-pass.");
}

// An OpenVPN profile judged as every connection judges it, the same on every
// import road: a profile openvpn would not start as a client, what the
// rewrite refuses (of the profile as it is or as the connection edits it),
// and a profile with no way for the client to authenticate are refused with
// the reason. `sourceLine` maps a line of `profile` to the user's own (the
// file road inlines the files a profile names). `rewritten` keeps what the
// rewrite left out.
ErrorCode judgeOpenVpnProfile(const QString &profile, bool fromGateway,
                              const std::function<int(int)> &sourceLine,
                              OpenVpnProfileSanitizer::Result &rewritten, QString &detail)
{
    if (const std::optional<QString> problem = openVpnClientProblem(profile)) {
        detail = *problem;
        return ErrorCode::ImportInvalidConfigError;
    }
    rewritten = rewriteAsConnecting(profile, fromGateway);
    if (!rewritten.ok()) {
        detail = openVpnRefusalText(rewritten, sourceLine(rewritten.line));
        return ErrorCode::ImportOpenVpnProfileRefused;
    }
    if (const std::optional<QString> problem = missingClientAuthentication(profile)) {
        detail = *problem;
        return ErrorCode::ImportInvalidConfigError;
    }
    return ErrorCode::NoError;
}

ConfigTypes checkConfigFormat(const QString &text)
{
    const auto has = [&text](const char *needle) {
        return text.contains(QLatin1String(needle), Qt::CaseSensitive);
    };
    if (has("Servers/serversList"))
        return ConfigTypes::Backup;
    if (has("containers") || has("api_key") || has("auth_data") ||
        (has("hostName") && has("userName") && has("password")))
        return ConfigTypes::Corvane;
    // WireGuard's tools read section names in any letter case. A file
    // without a [Peer] section is still one, refused with that reason.
    if (text.contains(QLatin1String("[Interface]"), Qt::CaseInsensitive))
        return ConfigTypes::WireGuard;
    if (has("inbounds") && has("outbounds"))
        return ConfigTypes::Xray;
    if (isOpenVpnProfile(text))
        return ConfigTypes::OpenVpn;
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8());
    if (document.isObject() && document.object().value(QLatin1String("serverConfig")).isObject())
        return ConfigTypes::XraySettings;
    return ConfigTypes::Invalid;
}

bool rejectUnsupportedFormatVersion(ImportController::ImportResult &result)
{
    const int version = serverConfigUtils::configFormatVersion(result.config);
    if (version <= kSupportedFormatVersion)
        return false;
    importControllerLogger().warning() << "Config format version" << version
                                       << "is newer than supported" << kSupportedFormatVersion;
    result.errorCode = ErrorCode::ConfigFormatVersionNotSupportedError;
    result.config = QJsonObject();
    return true;
}

// The bytes a key or a QR text decodes to: URL-safe base64 (padding optional,
// other characters skipped), inflated when it is a compressed payload. Empty,
// with tooLarge set, when it inflates to more than an import reads.
QByteArray decodeKeyPayload(const QByteArray &text, bool *tooLarge = nullptr)
{
    const QByteArray decoded = QByteArray::fromBase64(text, QByteArray::Base64UrlEncoding);
    bool over = false;
    const QByteArray inflated =
            cappedInflate::uncompress(decoded, ImportController::maxConfigTextSize, &over);
    if (tooLarge)
        *tooLarge = over;
    if (over)
        return {};
    return inflated.isEmpty() ? decoded : inflated;
}

// Thrown-away work avoided: text that cannot be within the limit is refused
// from its length alone.
bool exceedsConfigTextSize(const QString &text)
{
    const qsizetype max = ImportController::maxConfigTextSize;
    return text.size() > max || (text.size() * 3 > max && text.toUtf8().size() > max);
}

// Names and remarks from outside are cut, so one cannot fill the list.
void cutNames(QJsonObject &config)
{
    for (const QString &key : { QStringLiteral("description"), QStringLiteral("name") }) {
        const QJsonValue value = config.value(key);
        if (value.isString() && value.toString().size() > ImportController::maxNameLength)
            config.insert(
                    key, Utils::cutToCodePoints(value.toString(), ImportController::maxNameLength));
    }
}

QJsonObject jsonObjectOf(const QByteArray &bytes)
{
    return QJsonDocument::fromJson(bytes).object();
}

QString indentedJson(const QJsonObject &object)
{
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Indented));
}

// A JSON road of the QR reader: an own server entry, or 900.
void takeOwnJson(const QJsonObject &config, ImportController::ImportResult &result)
{
    if (config.isEmpty()) {
        result.errorCode = ErrorCode::ImportInvalidConfigError;
        return;
    }
    result.config = config;
    result.configType = int(ConfigTypes::Corvane);
    rejectUnsupportedFormatVersion(result);
}

const QStringList &riskyOpenVpnDirectives()
{
    // "plugin" loads code into OpenVPN itself.
    static const QStringList directives = {
        QStringLiteral("up"),
        QStringLiteral("tls-verify"),
        QStringLiteral("ipchange"),
        QStringLiteral("client-connect"),
        QStringLiteral("route-up"),
        QStringLiteral("route-pre-down"),
        QStringLiteral("client-disconnect"),
        QStringLiteral("down"),
        QStringLiteral("learn-address"),
        QStringLiteral("auth-user-pass-verify"),
        QStringLiteral("plugin"),
    };
    return directives;
}

// The server address of an imported entry in its stored form. It reaches the
// privileged service and routes, so text that is neither an IP address nor a
// host name is refused here with a message naming `field`.
std::optional<QString> typedServerAddress(const QString &text, const QString &field,
                                          QString &refusal)
{
    if (const std::optional<QString> address = corvane::ServerAddress::canonical(text))
        return address;
    importControllerLogger().debug() << "Refusing a server address that does not parse in" << field;
    // The value itself is not quoted: it may be markup or a line of its own.
    refusal = ImportController::tr("The server address in %1 is refused: %2.")
                      .arg(field, corvane::ServerAddress::problem(text));
    return std::nullopt;
}

// The address of the server an Xray document connects to: that of the first
// outbound with a server list ("vnext" or "servers"), as the engine reads it.
// Addresses elsewhere (resolvers, redirects) are not the server's.
std::pair<QString, QString> xrayServerAddress(const QJsonObject &xray)
{
    const QJsonArray outbounds = xray.value(QLatin1String("outbounds")).toArray();
    for (qsizetype i = 0; i < outbounds.size(); ++i) {
        const QJsonObject settings =
                outbounds.at(i).toObject().value(QLatin1String("settings")).toObject();
        for (const QLatin1String list : { QLatin1String("vnext"), QLatin1String("servers") }) {
            const QJsonArray servers = settings.value(list).toArray();
            if (servers.isEmpty())
                continue;
            const QJsonValue address = servers.at(0).toObject().value(QLatin1String("address"));
            return { address.toString(),
                     QStringLiteral("outbounds[%1].settings.%2[0].address").arg(i).arg(list) };
        }
    }
    return {};
}

} // namespace

ImportController::ImportController(SecureServersRepository *serversRepository,
                                   SecureAppSettingsRepository *appSettingsRepository,
                                   QObject *parent)
    : QObject(parent), m_serversRepository(serversRepository),
      m_appSettingsRepository(appSettingsRepository)
{
}

QJsonObject ImportController::extractLinkConfig(const QString &data, int &configType,
                                                QString &reason, LinkReport &report) const
{
    QString alias;
    QString &error = reason;
    // Each reader reports afresh; the last one that ran decides.
    const auto fresh = [&report]() -> LinkReport & {
        report = LinkReport();
        return report;
    };

    const auto asServer = [&](const QJsonObject &xrayConfig, ConfigTypes type,
                              const QString &prefix) {
        if (xrayConfig.isEmpty())
            return QJsonObject();
        const QString text =
                QString::fromUtf8(QJsonDocument(xrayConfig).toJson(QJsonDocument::Compact));
        QStringList notice;
        const ErrorCode judged = judgeXrayDocument(text, error, notice);
        if (judged != ErrorCode::NoError) {
            report.settingNotCarried = judged == ErrorCode::ImportSettingNotCarriedError;
            return QJsonObject();
        }
        QString refusal;
        const QJsonObject server = extractXrayConfig(text, int(type), prefix, &refusal, true);
        if (!refusal.isEmpty()) {
            error = refusal;
            report.settingNotCarried = true;
        } else if (!server.isEmpty()) {
            configType = int(type);
            report.notice << notice;
        }
        return server;
    };

    QJsonObject server;
    if (data.startsWith(QLatin1String("vless://"))) {
        server = asServer(readVlessLink(data, alias, error, fresh()), ConfigTypes::Xray, alias);
        if (!server.isEmpty())
            return server;
    }
    // A vmess link with "@" is of the URL form; the JSON form is tried after
    // it, and when that fails too the user gets the URL form's reason.
    if (data.startsWith(QLatin1String("vmess://")) && data.contains(QLatin1Char('@'))) {
        server = asServer(readVmessUrlLink(data, alias, error, fresh()), ConfigTypes::Xray, alias);
        if (!server.isEmpty())
            return server;
        const QString urlReason = error;
        const LinkReport urlReport = report;
        server = asServer(readVmessBase64Link(data, alias, error, fresh()), ConfigTypes::Xray,
                          alias);
        if (!server.isEmpty())
            return server;
        error = urlReason;
        report = urlReport;
        return {};
    }
    if (data.startsWith(QLatin1String("vmess://"))) {
        server = asServer(readVmessBase64Link(data, alias, error, fresh()), ConfigTypes::Xray,
                          alias);
        if (!server.isEmpty())
            return server;
    }
    if (data.startsWith(QLatin1String("trojan://"))) {
        server = asServer(readTrojanLink(data, alias, error, fresh()), ConfigTypes::Xray, alias);
        if (!server.isEmpty())
            return server;
    }
    // The reader refuses a link with a plugin itself, naming it.
    if (data.startsWith(QLatin1String("ss://"))) {
        server = asServer(readSsLink(data, alias, error, fresh()), ConfigTypes::ShadowSocks, alias);
        if (!server.isEmpty())
            return server;
    }
    if (data.startsWith(QLatin1String("ssd://"))) {
        QStringList errors;
        fresh();
        const QList<QPair<QString, QJsonObject>> servers = readSsdSubscription(data, errors);
        // Only the first server of a subscription is imported; servers it
        // skipped, and the others it lists, are named in the notice.
        if (!servers.isEmpty()) {
            server = asServer(servers.first().second, ConfigTypes::ShadowSocks, QString());
            if (!server.isEmpty()) {
                QStringList notice = errors;
                for (qsizetype i = 1; i < servers.size(); ++i)
                    notice << tr("The subscription's server %1 was not imported: only its first "
                                 "server is.")
                                      .arg(servers.at(i).first);
                report.notice = notice + report.notice;
                return server;
            }
        }
        if (!errors.isEmpty())
            error = errors.last();
    }
    return {};
}

ImportController::ImportResult
ImportController::extractConfigFromData(const QString &data, const QString &configFileName,
                                        const QString &profileFolder) const
{
    ImportResult result;
    if (exceedsConfigTextSize(data)) {
        result.errorCode = ErrorCode::ImportConfigTooLargeError;
        return result;
    }
    result = extractFromDataUnbounded(data, configFileName, profileFolder);
    cutNames(result.config);
    return result;
}

ImportController::ImportResult
ImportController::extractFromDataUnbounded(const QString &data, const QString &configFileName,
                                           const QString &profileFolder) const
{
    ImportResult result;
    result.configFileName = configFileName;

    if (const std::optional<QString> problem = linkSchemeFormProblem(data)) {
        result.errorCode = ErrorCode::ImportLinkSchemeFormError;
        result.errorDetail = *problem;
        result.configFileName.clear();
        return result;
    }

    int linkType = int(ConfigTypes::Invalid);
    QString linkRefusal;
    LinkReport linkReport;
    const QJsonObject linkConfig = extractLinkConfig(data, linkType, linkRefusal, linkReport);
    if (!linkConfig.isEmpty()) {
        result.config = linkConfig;
        result.configType = linkType;
        result.notice = linkReport.notice.join(QLatin1Char('\n'));
        return result;
    }

    QString text = data;
    ConfigTypes type = checkConfigFormat(text);
    if (type == ConfigTypes::Invalid) {
        QString key = data;
        key.remove(kKeyScheme);
        bool tooLarge = false;
        text = QString::fromUtf8(decodeKeyPayload(key.toUtf8(), &tooLarge));
        if (tooLarge) {
            result.errorCode = ErrorCode::ImportConfigTooLargeError;
            result.configFileName.clear();
            return result;
        }
        type = checkConfigFormat(text);
    }

    result.configType = int(type);
    switch (type) {
    case ConfigTypes::Corvane: {
        result.config = jsonObjectOf(text.toUtf8());
        if (rejectUnsupportedFormatVersion(result))
            return result;
        if (serverConfigUtils::isServerFromApi(result.config)) {
            QJsonObject apiConfig = result.config.value(apiDefs::key::apiConfig).toObject();
            apiConfig.insert(apiDefs::key::vpnKey, data);
            result.config.insert(apiDefs::key::apiConfig, apiConfig);
        }
        if (!checkOwnEntry(result))
            return result;
        break;
    }
    case ConfigTypes::OpenVpn: {
        if (const std::optional<QString> problem = openVpnClientProblem(text)) {
            result.errorCode = ErrorCode::ImportInvalidConfigError;
            result.errorDetail = *problem;
            break;
        }
        // The files it names are read now, so the stored profile is whole.
        const openVpnProfileFiles::InlinedProfile inlined =
                openVpnProfileFiles::inlineFiles(text, profileFolder);
        if (!inlined.ok()) {
            result.errorCode = ErrorCode::ImportOpenVpnFileUnreadable;
            result.errorDetail = inlined.error;
            break;
        }
        // Judged now as every connection judges it: what it would refuse is
        // refused here, with its reason and its line in the file as the user
        // has it, not in the inlined copy.
        OpenVpnProfileSanitizer::Result rewritten;
        result.errorCode = judgeOpenVpnProfile(
                inlined.profile, false, [&inlined](int line) { return inlined.sourceLine(line); },
                rewritten, result.errorDetail);
        if (result.errorCode != ErrorCode::NoError)
            break;
        result.config = extractOpenVpnConfig(inlined.profile);
        if (result.config.isEmpty()) {
            result.errorCode = ErrorCode::ImportInvalidConfigError;
            break;
        }
        if (const QString host = result.config.value(configKey::hostName).toString();
            !host.isEmpty()) {
            static const QRegularExpression remoteLine(QStringLiteral("^[ \\t]*remote\\s"),
                                                       QRegularExpression::MultilineOption);
            const qsizetype at = inlined.profile.indexOf(remoteLine);
            const int line = inlined.sourceLine(
                    int(inlined.profile.left(qMax<qsizetype>(at, 0)).count(QLatin1Char('\n'))) + 1);
            const std::optional<QString> address =
                    typedServerAddress(host, tr("remote (line %1)").arg(line), result.errorDetail);
            if (!address) {
                result.errorCode = ErrorCode::ImportOpenVpnProfileRefused;
                break;
            }
            result.config.insert(configKey::hostName, *address);
        }
        checkForMaliciousStrings(result.config, result.maliciousWarningText);
        appendOpenVpnNotice(inlined.readFiles, rewritten.dropped, result.maliciousWarningText);
        break;
    }
    case ConfigTypes::WireGuard: {
        int wireGuardType = result.configType;
        QStringList notice;
        result.config = extractWireGuardConfig(text, wireGuardType, result.errorDetail, notice);
        result.notice = notice.join(QLatin1Char('\n'));
        result.configType = wireGuardType;
        result.isNativeWireGuardConfig = wireGuardType == int(ConfigTypes::WireGuard);
        if (result.config.isEmpty())
            result.errorCode = ErrorCode::ImportInvalidConfigError;
        break;
    }
    case ConfigTypes::Xray: {
        result.config =
                extractXrayConfig(text, int(ConfigTypes::Xray), QString(), &result.errorDetail);
        if (result.config.isEmpty()) {
            result.errorCode = result.errorDetail.isEmpty()
                    ? ErrorCode::ImportInvalidConfigError
                    : ErrorCode::ImportSettingNotCarriedError;
            break;
        }
        QStringList notice;
        result.errorCode = judgeXrayDocument(text, result.errorDetail, notice);
        result.notice = notice.join(QLatin1Char('\n'));
        break;
    }
    case ConfigTypes::Backup:
        result.errorCode = ErrorCode::ImportBackupFileUseRestoreInstead;
        break;
    case ConfigTypes::XraySettings:
        result.errorCode = ErrorCode::ImportXraySettingsFileUseXrayPage;
        break;
    case ConfigTypes::Invalid:
        result.errorCode = ErrorCode::ImportInvalidConfigError;
        result.configFileName.clear();
        break;
    default:
        result.errorCode = ErrorCode::ImportInvalidConfigError;
        break;
    }
    if (result.errorCode != ErrorCode::NoError)
        result.config = QJsonObject();
    // A refused link read as nothing else: the user learns the reader's reason.
    if (result.errorCode == ErrorCode::ImportInvalidConfigError && startsWithLinkScheme(data)) {
        result.errorDetail = linkRefusal;
        if (linkReport.settingNotCarried)
            result.errorCode = ErrorCode::ImportSettingNotCarriedError;
    }
    return result;
}

bool ImportController::checkOwnEntry(ImportResult &result) const
{
    const serverConfigUtils::ConfigType kind = serverConfigUtils::configTypeFromJson(result.config);
    if (kind == serverConfigUtils::LegacyApiFree || kind == serverConfigUtils::LegacyApiPremium) {
        result.errorCode = ErrorCode::LegacyApiV1NotSupportedError;
        result.config = QJsonObject();
        return false;
    }
    QStringList notice;
    QList<openVpnProfileFiles::NamedFile> files;
    QStringList dropped;
    result.errorCode =
            processCorvaneConfig(result.config, result.errorDetail, notice, &files, &dropped);
    if (result.errorCode != ErrorCode::NoError) {
        result.config = QJsonObject();
        return false;
    }
    result.notice = notice.join(QLatin1Char('\n'));
    checkForMaliciousStrings(result.config, result.maliciousWarningText);
    // A key's profiles get the notice a profile file gets.
    appendOpenVpnNotice(files, dropped, result.maliciousWarningText);
    return true;
}

ErrorCode ImportController::processCorvaneConfig(QJsonObject &config, QString &errorDetail,
                                                 QStringList &notice,
                                                 QList<openVpnProfileFiles::NamedFile> *files,
                                                 QStringList *dropped) const
{
    if (const QString host = config.value(configKey::hostName).toString(); !host.isEmpty()) {
        const std::optional<QString> address =
                typedServerAddress(host, QString(configKey::hostName), errorDetail);
        if (!address) {
            config = QJsonObject();
            return ErrorCode::ImportSettingNotCarriedError;
        }
        config.insert(configKey::hostName, *address);
    }
    // Resolvers of the entry: only address literals are kept; the connection
    // then uses the program's own.
    for (const QLatin1String key : { configKey::dns1, configKey::dns2 }) {
        const QJsonValue dns = config.value(key);
        if (dns.isUndefined())
            continue;
        if (const std::optional<QString> address =
                    corvane::DnsServerAddress::canonical(dns.toString())) {
            config.insert(key, *address);
        } else {
            importControllerLogger().warning()
                    << "Dropping the imported" << key << "that is not an IP address";
            config.remove(key);
        }
    }

    QJsonArray containers = config.value(configKey::containers).toArray();
    for (qsizetype i = 0; i < containers.size(); ++i) {
        QJsonObject element = containers.at(i).toObject();
        const DockerContainer container =
                ContainerUtils::containerFromString(element.value(configKey::container).toString());
        if (container == DockerContainer::OpenVpn) {
            // Read as the connection reads it and judged by the rewrite every
            // connection makes: a key whose profile could never connect is
            // refused now, with the reason the connection would log.
            const corvane::OpenVpnProtocolConfig openVpn = corvane::OpenVpnProtocolConfig::fromJson(
                    element.value(ContainerUtils::containerTypeToProtocolString(container))
                            .toObject());
            if (!openVpn.clientConfig || openVpn.clientConfig->config.isEmpty())
                continue;
            OpenVpnProfileSanitizer::Result rewritten;
            const ErrorCode judged = judgeOpenVpnProfile(
                    openVpn.clientConfig->config, serverConfigUtils::isServerFromApi(config),
                    [](int line) { return line; }, rewritten, errorDetail);
            if (judged != ErrorCode::NoError) {
                config = QJsonObject();
                return judged;
            }
            if (dropped)
                *dropped += rewritten.dropped;
            // The one kind of file such a profile may name, read at every
            // connection: listed as the rewrite read it.
            if (files)
                for (const OpenVpnProfileSanitizer::Result::ReadFile &read : rewritten.readFiles)
                    files->append({ read.directive, read.path });
            continue;
        }
        if (container == DockerContainer::Xray || container == DockerContainer::SSXray) {
            // The document the connection will hand to the engine, judged as
            // the connection judges it.
            const corvane::XrayProtocolConfig xray = corvane::XrayProtocolConfig::fromJson(
                    element.value(ContainerUtils::containerTypeToProtocolString(container))
                            .toObject());
            if (!xray.clientConfig || xray.clientConfig->config.isEmpty())
                continue;
            QStringList lines;
            const ErrorCode judged =
                    judgeXrayDocument(xray.clientConfig->config, errorDetail, lines);
            if (judged != ErrorCode::NoError) {
                config = QJsonObject();
                return judged;
            }
            notice << lines;
            continue;
        }
        if (container != DockerContainer::WireGuard && container != DockerContainer::Cwg &&
            container != DockerContainer::Cwg2)
            continue;

        const QString protocolKey = ContainerUtils::containerTypeToProtocolString(container);
        QJsonObject protocol = element.value(protocolKey).toObject();
        const QString lastConfig = protocol.value(configKey::lastConfig).toString();
        // A container without a client part has nothing to check; the ones
        // after it still do.
        if (lastConfig.isEmpty())
            continue;

        QJsonObject client = jsonObjectOf(lastConfig.toUtf8());
        if (client.value(configKey::mtu).toString().trimmed().isEmpty()) {
            client.insert(configKey::mtu,
                          container == DockerContainer::WireGuard
                                  ? QString(corvane::protocols::wireguard::defaultMtu)
                                  : QString(corvane::protocols::cwg::defaultMtu));
        }
        // What the tunnel daemon will be given is read here as it will be at
        // connect, so a key whose values cannot reach it is refused now.
        corvane::WireGuardClientValues typed;
        const corvane::WireGuardValueError error = corvane::WireGuardClientValues::parse(
                client, typed, corvane::WireGuardClientValues::Completeness::PresentValues);
        if (!error.ok()) {
            importControllerLogger().debug()
                    << "Refusing a key whose client part has an invalid" << error.field;
            errorDetail =
                    tr("The connection's %1: %2").arg(error.field, wireGuardValueFault(error));
            config = QJsonObject();
            return ErrorCode::ImportInvalidConfigError;
        }
        protocol.insert(configKey::lastConfig, indentedJson(client));
        element.insert(protocolKey, protocol);
        containers.replace(i, element);
        config.insert(configKey::containers, containers);
    }
    return config.isEmpty() ? ErrorCode::ImportInvalidConfigError : ErrorCode::NoError;
}

void ImportController::importConfig(const QJsonObject &config)
{
    if (!serverConfigUtils::isConfigFormatVersionSupported(config)) {
        emit importErrorOccurred(ErrorCode::ConfigFormatVersionNotSupportedError, false);
        return;
    }

    const QString hostName = config.value(configKey::hostName).toString();
    const int port = config.value(configKey::port).toInt();
    const QString userName = config.value(configKey::userName).toString();
    const QString password = config.value(configKey::password).toString();

    const auto store = [this](const QJsonObject &entry) {
        const serverConfigUtils::ConfigType kind = serverConfigUtils::configTypeFromJson(entry);
        // An entry of no kind this program knows is not a configuration.
        if (kind == serverConfigUtils::Invalid) {
            emit importErrorOccurred(ErrorCode::ImportInvalidConfigError, false);
            return;
        }
        const ErrorCode added = m_serversRepository->addServer(QString(), entry, kind).error;
        if (added != ErrorCode::NoError) {
            importControllerLogger().debug()
                    << "The server list did not take the imported entry of kind" << int(kind)
                    << added;
            emit importErrorOccurred(added, false);
            return;
        }
        emit importFinished();
    };

    if ((!hostName.isEmpty() && !userName.isEmpty() && !password.isEmpty() && port > 0) ||
        config.contains(configKey::containers)) {
        store(config);
        return;
    }

    if (config.contains(configKey::configVersion)) {
        const quint16 crc = qChecksum(QJsonDocument(config).toJson(QJsonDocument::Indented));
        if (m_serversRepository->hasServiceKeyChecksum(qint32(crc))) {
            emit importErrorOccurred(ErrorCode::ApiConfigAlreadyAdded, true);
            return;
        }
        QJsonObject entry = config;
        entry.insert(configKey::crc, int(crc));
        store(entry);
        return;
    }

    // The entry itself may hold keys and passwords: only its shape is logged.
    importControllerLogger().debug() << "Failed to import profile";
    importControllerLogger().debug() << "The refused entry has" << int(config.size()) << "members";
    emit importErrorOccurred(ErrorCode::ImportInvalidConfigError, false);
}

QJsonObject ImportController::extractOpenVpnConfig(const QString &data) const
{
    // Only directives count: a comment that mentions one is not read (OpenVPN's
    // own example profile names "remote entries" in a comment above the line).
    static const QRegularExpression hostExpression(QStringLiteral("^[ \\t]*remote\\s+([^\\s]+)"),
                                                   QRegularExpression::MultilineOption);
    static const QRegularExpression dnsExpression(
            QStringLiteral("^[ \\t]*dhcp-option DNS "
                           "(\\b\\d{1,3}\\.\\d{1,3}\\.\\d{1,3}\\.\\d{1,3}\\b)"),
            QRegularExpression::MultilineOption);

    QJsonObject lastConfig;
    lastConfig.insert(QLatin1String("config"), data);

    QJsonObject protocol;
    protocol.insert(configKey::lastConfig, indentedJson(lastConfig));
    protocol.insert(configKey::isThirdPartyConfig, true);

    const QString containerName = ContainerUtils::containerToString(DockerContainer::OpenVpn);
    QJsonObject container;
    container.insert(configKey::container, containerName);
    container.insert(ContainerUtils::containerTypeToProtocolString(DockerContainer::OpenVpn),
                     protocol);

    const QRegularExpressionMatch hostMatch = hostExpression.match(data);
    QString host = hostMatch.hasMatch() ? hostMatch.captured(1) : QString();
    // OpenVPN reads a quoted argument without its quotes.
    if (host.size() >= 2 && (host.front() == u'"' || host.front() == u'\'') &&
        host.back() == host.front())
        host = host.mid(1, host.size() - 2);

    QJsonObject server;
    server.insert(configKey::containers, QJsonArray{ container });
    server.insert(configKey::defaultContainer, containerName);
    server.insert(configKey::description, m_serversRepository->nextAvailableServerName());

    // Only address literals become the entry's resolvers ("999.1.1.1" matches
    // the pattern but is none).
    QRegularExpressionMatchIterator dns = dnsExpression.globalMatch(data);
    QStringList resolvers;
    while (dns.hasNext() && resolvers.size() < 2) {
        if (const std::optional<QString> address =
                    corvane::DnsServerAddress::canonical(dns.next().captured(1)))
            resolvers << *address;
    }
    if (!resolvers.isEmpty())
        server.insert(configKey::dns1, resolvers.at(0));
    if (resolvers.size() > 1)
        server.insert(configKey::dns2, resolvers.at(1));

    server.insert(configKey::hostName, host);
    return server;
}

namespace {

// The key of a native file's line behind each member of the client part, so a
// refused value names the line it came from.
QString fileKeyOf(const QString &member)
{
    static const QHash<QString, QString> keys{
        { configKey::clientPrivKey, QStringLiteral("PrivateKey") },
        { configKey::clientIp, QStringLiteral("Address") },
        { configKey::serverPubKey, QStringLiteral("PublicKey") },
        { configKey::pskKey, QStringLiteral("PresharedKey") },
        { configKey::hostName, QStringLiteral("Endpoint") },
        { configKey::port, QStringLiteral("Endpoint") },
        { configKey::mtu, QStringLiteral("MTU") },
        { configKey::persistentKeepAlive, QStringLiteral("PersistentKeepalive") },
        { configKey::allowedIps, QStringLiteral("AllowedIPs") },
    };
    return keys.value(member, member);
}

// Decimal digits only, 1-65535; -1 for anything else.
int endpointPort(const QString &text)
{
    bool ok = !text.isEmpty() && text.size() <= 5;
    for (const QChar c : text)
        ok = ok && c >= u'0' && c <= u'9';
    const int port = ok ? text.toInt() : -1;
    return port >= 1 && port <= 65535 ? port : -1;
}

// "host", "host:port" or "[IPv6]:port"; a bare IPv6 literal has no port.
// The port is 0 when the text gives none, -1 when it is not 1-65535.
std::pair<QString, int> splitEndpoint(const QString &endpoint)
{
    if (endpoint.startsWith(QLatin1Char('['))) {
        const qsizetype close = endpoint.indexOf(QLatin1Char(']'));
        if (close < 0)
            return { QString(), -1 };
        const QString rest = endpoint.mid(close + 1);
        if (rest.isEmpty())
            return { endpoint.mid(1, close - 1), 0 };
        if (!rest.startsWith(QLatin1Char(':')))
            return { QString(), -1 };
        return { endpoint.mid(1, close - 1), endpointPort(rest.mid(1)) };
    }
    if (endpoint.count(QLatin1Char(':')) != 1)
        return { endpoint, 0 };
    const qsizetype colon = endpoint.indexOf(QLatin1Char(':'));
    return { endpoint.left(colon), endpointPort(endpoint.mid(colon + 1)) };
}

// The keys of a WireGuard file this program reads, in their usual spelling;
// the file may write them in any letter case, as WireGuard's tools allow.
const QStringList &carriedWireGuardKeys()
{
    static const QStringList keys = [] {
        QStringList list{
            QStringLiteral("PrivateKey"),
            QStringLiteral("Address"),
            QStringLiteral("DNS"),
            QStringLiteral("MTU"),
            QStringLiteral("PublicKey"),
            QStringLiteral("PresharedKey"),
            QStringLiteral("AllowedIPs"),
            QStringLiteral("Endpoint"),
            QStringLiteral("PersistentKeepalive"),
        };
        list += configKey::cwgProtocolKeys();
        return list;
    }();
    return keys;
}

// `key` in its usual spelling when it is one this program reads; other keys
// (Table, FwMark, ListenPort, the Pre/Post hooks, SaveConfig, ...) as written.
QString wireGuardFileKey(const QString &key)
{
    for (const QString &known : carriedWireGuardKeys()) {
        if (known.compare(key, Qt::CaseInsensitive) == 0)
            return known;
    }
    return key;
}

bool isCarriedWireGuardKey(const QString &key)
{
    return carriedWireGuardKeys().contains(key);
}

// The section a key this program reads belongs in, as wg and wg-quick place
// them: "Interface" or "Peer".
QLatin1StringView sectionOfWireGuardKey(const QString &key)
{
    static const QStringList peerKeys{
        QStringLiteral("PublicKey"),           QStringLiteral("PresharedKey"),
        QStringLiteral("AllowedIPs"),          QStringLiteral("Endpoint"),
        QStringLiteral("PersistentKeepalive"),
    };
    return peerKeys.contains(key) ? QLatin1StringView("Peer") : QLatin1StringView("Interface");
}

// The keys whose lines add up rather than replace each other.
bool accumulatesInWireGuardFile(const QString &key)
{
    return key == QLatin1String("Address") || key == QLatin1String("AllowedIPs") ||
            key == QLatin1String("DNS");
}

} // namespace

QJsonObject ImportController::extractWireGuardConfig(const QString &data, int &configType,
                                                     QString &errorDetail,
                                                     QStringList &notice) const
{
    const auto refuse = [&errorDetail](const QString &detail) {
        importControllerLogger().debug() << "WireGuard file refused:" << detail;
        errorDetail = detail;
        return QJsonObject();
    };

    // The value of each key and the line it stood on (1-based), read as
    // wg-quick reads a file: keys in any letter case, a later line wins, and
    // Address, AllowedIPs and DNS lines add to what came before (an empty
    // one adds nothing). A section wg does not know, a line outside any
    // section, or a key this program reads placed in the other section makes
    // wg refuse the file, and so it is refused here, naming the line.
    QHash<QString, QString> values;
    QHash<QString, int> lineOf;
    QStringList leftOut;
    int peers = 0;
    QString section;
    const QStringList lines = data.split(QLatin1Char('\n'));
    for (qsizetype index = 0; index < lines.size(); ++index) {
        QString line = lines.at(index);
        // Everything from "#" on is a comment, as WireGuard's own tools read it.
        const qsizetype hash = line.indexOf(QLatin1Char('#'));
        if (hash >= 0)
            line.truncate(hash);
        line = line.trimmed();
        if (line.isEmpty())
            continue;
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            const QString name = line.mid(1, line.size() - 2).trimmed();
            if (name.compare(QLatin1String("Interface"), Qt::CaseInsensitive) == 0) {
                section = QStringLiteral("Interface");
            } else if (name.compare(QLatin1String("Peer"), Qt::CaseInsensitive) == 0) {
                section = QStringLiteral("Peer");
                ++peers;
            } else {
                return refuse(tr("Line %1: WireGuard knows no section [%2].")
                                      .arg(index + 1)
                                      .arg(name.left(64)));
            }
            continue;
        }
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (equals <= 0)
            continue;
        const QString key = wireGuardFileKey(line.left(equals).trimmed());
        const QString value = line.mid(equals + 1).trimmed();
        if (section.isEmpty())
            return refuse(
                    tr("Line %1 (%2) stands before any section.").arg(index + 1).arg(key.left(64)));
        if (!isCarriedWireGuardKey(key)) {
            if (!leftOut.contains(key))
                leftOut << key;
            continue;
        }
        if (sectionOfWireGuardKey(key) != section)
            return refuse(tr("Line %1 (%2) belongs in the [%3] section, not in [%4].")
                                  .arg(index + 1)
                                  .arg(key, sectionOfWireGuardKey(key), section));
        if (accumulatesInWireGuardFile(key)) {
            if (value.isEmpty())
                continue;
            if (values.contains(key))
                values.insert(key, values.value(key) + QLatin1Char(',') + value);
            else
                values.insert(key, value);
        } else {
            values.insert(key, value);
        }
        lineOf.insert(key, int(index + 1));
    }
    if (peers == 0)
        return refuse(tr("The file has no [Peer] section: it names no server to connect to."));
    for (const QString &key : leftOut)
        notice << tr("The file's %1 setting is not carried and was left out.").arg(key);
    if (peers > 1)
        return refuse(tr("The file holds %1 [Peer] sections, but the program carries one peer per "
                         "connection. Import each peer as its own connection.")
                              .arg(peers));

    QJsonObject client;
    client.insert(QLatin1String("config"), data);

    const auto [host, endpointPort] = splitEndpoint(values.value(QStringLiteral("Endpoint")));
    if (host.isEmpty() || endpointPort < 0) {
        importControllerLogger().debug() << "Key parameter"
                                         << "Endpoint"
                                         << "is missing or has an invalid format";
        return refuse(lineOf.contains(QStringLiteral("Endpoint"))
                              ? tr("Line %1 (Endpoint) is not a host with an optional port.")
                                        .arg(lineOf.value(QStringLiteral("Endpoint")))
                              : tr("The file has no Endpoint."));
    }
    const QString port = endpointPort > 0 ? QString::number(endpointPort)
                                          : QString(corvane::protocols::wireguard::defaultPort);
    client.insert(configKey::hostName, host);
    client.insert(configKey::port, port.toInt());

    const QString privateKey = values.value(QStringLiteral("PrivateKey"));
    const QString address = values.value(QStringLiteral("Address"));
    const QString publicKey = values.value(QStringLiteral("PublicKey"));
    if (privateKey.isEmpty() || address.isEmpty() || publicKey.isEmpty()) {
        importControllerLogger().debug()
                << "One of the key parameters is missing (PrivateKey, Address, PublicKey)";
        return refuse(tr("The file lacks one of PrivateKey, Address and PublicKey."));
    }

    client.insert(configKey::clientPrivKey, privateKey);
    client.insert(configKey::clientIp, address);
    const QString psk = values.value(QStringLiteral("PresharedKey"));
    if (!psk.isEmpty())
        client.insert(configKey::pskKey, psk);
    client.insert(configKey::serverPubKey, publicKey);
    const QString mtu = values.value(QStringLiteral("MTU"));
    if (!mtu.isEmpty())
        client.insert(configKey::mtu, mtu);
    const QString keepAlive = values.value(QStringLiteral("PersistentKeepalive"));
    if (!keepAlive.isEmpty())
        client.insert(configKey::persistentKeepAlive, keepAlive);

    static const QRegularExpression comma(QStringLiteral("\\s*,\\s*"));
    QJsonArray allowedIps;
    const QStringList ranges =
            values.value(QStringLiteral("AllowedIPs")).split(comma, Qt::SkipEmptyParts);
    for (const QString &range : ranges)
        allowedIps.append(range);
    client.insert(configKey::allowedIps, allowedIps);

    bool isCwg = false;
    const QStringList cwgKeys = configKey::cwgProtocolKeys();
    for (const QString &key : cwgKeys) {
        const QString value = values.value(key);
        if (!value.isEmpty()) {
            client.insert(key, value);
            isCwg = true;
        }
    }

    // The values the tunnel daemon will be given, read as it will be given
    // them: a file they do not pass is refused before anything is stored.
    corvane::WireGuardClientValues typed;
    const corvane::WireGuardValueError error = corvane::WireGuardClientValues::parse(client, typed);
    if (!error.ok()) {
        const QString key = fileKeyOf(error.field);
        return refuse(
                tr("Line %1 (%2): %3").arg(lineOf.value(key)).arg(key, wireGuardValueFault(error)));
    }

    const DockerContainer containerKind = isCwg ? DockerContainer::Cwg : DockerContainer::WireGuard;
    client.insert(configKey::mtu,
                  !mtu.isEmpty()  ? mtu
                          : isCwg ? QString(corvane::protocols::cwg::defaultMtu)
                                  : QString(corvane::protocols::wireguard::defaultMtu));

    QJsonObject protocol;
    protocol.insert(configKey::lastConfig, indentedJson(client));
    protocol.insert(configKey::isThirdPartyConfig, true);
    protocol.insert(configKey::port, port);
    protocol.insert(configKey::transportProto, QStringLiteral("udp"));

    const QString containerName = ContainerUtils::containerToString(containerKind);
    QJsonObject container;
    container.insert(configKey::container, containerName);
    container.insert(ContainerUtils::containerTypeToProtocolString(containerKind), protocol);

    QJsonObject server;
    server.insert(configKey::containers, QJsonArray{ container });
    server.insert(configKey::defaultContainer, containerName);
    server.insert(configKey::description, m_serversRepository->nextAvailableServerName());
    server.insert(configKey::hostName, host);
    // wg-quick takes each DNS entry that is an address as a resolver and
    // every other one as a search domain. The connection carries two
    // resolvers of either family; the rest is named in the notice.
    static const QRegularExpression dnsSeparator(QStringLiteral("[,\\s]+"));
    QStringList resolvers;
    for (const QString &entry :
         values.value(QStringLiteral("DNS")).split(dnsSeparator, Qt::SkipEmptyParts)) {
        const std::optional<QString> address = corvane::DnsServerAddress::canonical(entry);
        if (!address)
            notice << tr("The DNS search domain %1 is not carried and was left out.").arg(entry);
        else if (resolvers.size() == 2)
            notice << tr("Only two DNS servers are carried: %1 was left out.").arg(*address);
        else if (!resolvers.contains(*address))
            resolvers << *address;
    }
    if (!resolvers.isEmpty())
        server.insert(configKey::dns1, resolvers.at(0));
    if (resolvers.size() > 1)
        server.insert(configKey::dns2, resolvers.at(1));

    configType = int(isCwg ? ConfigTypes::Cwg : ConfigTypes::WireGuard);
    return server;
}

QJsonObject ImportController::extractXrayConfig(const QString &data, int configType,
                                                const QString &prefix, QString *refusal,
                                                bool fromLink) const
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(data.toUtf8(), &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        importControllerLogger().debug()
                << "Xray config JSON parse failed:" << parseError.errorString();
        return {};
    }
    const QJsonObject xray = document.object();
    if (!document.isObject() || !xray.value(QLatin1String("inbounds")).isArray() ||
        !xray.value(QLatin1String("outbounds")).isArray()) {
        importControllerLogger().debug() << "Xray config is missing inbounds or outbounds";
        return {};
    }

    QJsonObject protocol;
    protocol.insert(configKey::lastConfig, indentedJson(xray));
    protocol.insert(configKey::isThirdPartyConfig, true);

    const DockerContainer containerKind = configType == int(ConfigTypes::ShadowSocks)
            ? DockerContainer::SSXray
            : DockerContainer::Xray;
    const QString containerName = ContainerUtils::containerToString(containerKind);
    QJsonObject container;
    container.insert(configKey::container, containerName);
    container.insert(ContainerUtils::containerTypeToProtocolString(containerKind), protocol);

    const auto [host, field] = xrayServerAddress(xray);
    QString address;
    if (!host.isEmpty()) {
        QString why;
        // A link's reader wrote the document: its user knows the link's host.
        const std::optional<QString> typed =
                typedServerAddress(host, fromLink ? tr("the link's host") : field, why);
        if (!typed) {
            if (refusal)
                *refusal = why;
            return {};
        }
        address = *typed;
    }

    QJsonObject server;
    server.insert(configKey::containers, QJsonArray{ container });
    server.insert(configKey::defaultContainer, containerName);
    server.insert(configKey::description,
                  prefix.isEmpty() ? m_serversRepository->nextAvailableServerName() : prefix);
    server.insert(configKey::hostName, address);
    return server;
}

void ImportController::checkForMaliciousStrings(const QJsonObject &config,
                                                QString &warningText) const
{
    const QString openVpnName = ContainerUtils::containerToString(DockerContainer::OpenVpn);
    const QString protocolKey =
            ContainerUtils::containerTypeToProtocolString(DockerContainer::OpenVpn);
    const QJsonArray containers = config.value(configKey::containers).toArray();
    for (const QJsonValue &value : containers) {
        const QJsonObject element = value.toObject();
        if (element.value(configKey::container).toString() != openVpnName)
            continue;

        const QString lastConfig =
                element.value(protocolKey).toObject().value(configKey::lastConfig).toString();
        QString profile =
                jsonObjectOf(lastConfig.toUtf8()).value(QLatin1String("config")).toString();
        // OpenVPN skips a byte-order mark at the start of a file.
        if (profile.startsWith(QChar(0xfeff)))
            profile.remove(0, 1);

        QStringList risky;
        const QStringList lines = profile.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        for (const QString &line : lines) {
            const QString name = openVpnLineReading::directiveName(line);
            if (!name.isEmpty() && riskyOpenVpnDirectives().contains(name, Qt::CaseInsensitive))
                risky << line;
        }

        warningText = tr("This configuration contains an OpenVPN setup. OpenVPN configurations "
                         "can include malicious scripts, so only add it if you fully trust the "
                         "provider of this config. ");
        if (!risky.isEmpty()) {
            warningText += tr("<br>In the imported configuration, potentially dangerous lines "
                              "were found:");
            // The warning is shown as rich text: a line from the profile is text, not markup.
            for (const QString &line : risky)
                warningText += QStringLiteral("<br><i>%1</i>").arg(line.toHtmlEscaped());
        }
    }
}

void ImportController::appendOpenVpnNotice(const QList<openVpnProfileFiles::NamedFile> &files,
                                           const QStringList &dropped, QString &warningText) const
{
    // What each file is for, by the directive that names it.
    const auto purpose = [](const QString &directive) {
        if (directive == QLatin1String("key") || directive == QLatin1String("pkcs12"))
            return tr("private key");
        if (directive == QLatin1String("auth-user-pass"))
            return tr("user name and password");
        if (directive == QLatin1String("http-proxy") ||
            directive == QLatin1String("http-proxy-user-pass"))
            return tr("proxy user name and password");
        if (directive.startsWith(QLatin1String("tls-")))
            return tr("TLS key");
        if (directive == QLatin1String("crl-verify"))
            return tr("certificate revocation list, read again at every connection");
        return tr("certificate");
    };
    // Shown as rich text: paths and names from the profile are text, not markup.
    if (!files.isEmpty()) {
        warningText += tr("<br>The profile reads these files of this computer into the "
                          "configuration:");
        for (const openVpnProfileFiles::NamedFile &file : files)
            warningText += QStringLiteral("<br><i>%1</i> (%2)")
                                   .arg(file.path.toHtmlEscaped(),
                                        purpose(file.directive).toHtmlEscaped());
    }
    if (!dropped.isEmpty()) {
        QStringList names = dropped;
        names.removeDuplicates();
        warningText += tr("<br>These lines of the profile are left out when connecting: %1")
                               .arg(names.join(QStringLiteral(", ")).toHtmlEscaped());
    }
}

QJsonObject ImportController::processNativeWireGuardConfig(const QJsonObject &config) const
{
    QJsonObject result = config;
    QJsonArray containers = result.value(configKey::containers).toArray();
    if (containers.isEmpty())
        return result;

    const QString protocolKey =
            ContainerUtils::containerTypeToProtocolString(DockerContainer::WireGuard);
    QJsonObject element = containers.at(0).toObject();
    QJsonObject protocol = element.value(protocolKey).toObject();
    QJsonObject client = jsonObjectOf(protocol.value(configKey::lastConfig).toString().toUtf8());

    client.insert(QLatin1String("Jc"), QString::number(QRandomGenerator::global()->bounded(4, 7)));
    client.insert(QLatin1String("Jmin"), QStringLiteral("10"));
    client.insert(QLatin1String("Jmax"), QStringLiteral("50"));
    client.insert(QLatin1String("S1"), QStringLiteral("0"));
    client.insert(QLatin1String("S2"), QStringLiteral("0"));
    client.insert(QLatin1String("H1"), QStringLiteral("1"));
    client.insert(QLatin1String("H2"), QStringLiteral("2"));
    client.insert(QLatin1String("H3"), QStringLiteral("3"));
    client.insert(QLatin1String("H4"), QStringLiteral("4"));
    client.insert(QLatin1String("S3"), QStringLiteral("0"));
    client.insert(QLatin1String("S4"), QStringLiteral("0"));
    client.insert(QLatin1String("I1"), QString(corvane::protocols::cwg::defaultSpecialJunk1));
    client.insert(configKey::isObfuscationEnabled, true);

    protocol.insert(configKey::lastConfig, indentedJson(client));
    element.insert(protocolKey, protocol);
    containers.replace(0, element);
    result.insert(configKey::containers, containers);
    return result;
}

ImportController::ImportResult ImportController::extractConfigFromQr(const QByteArray &data) const
{
    ImportResult result;
    if (data.size() > maxConfigTextSize) {
        result.errorCode = ErrorCode::ImportConfigTooLargeError;
        return result;
    }
    result = extractFromQrUnbounded(data);
    cutNames(result.config);
    return result;
}

ImportController::ImportResult
ImportController::extractFromQrUnbounded(const QByteArray &data) const
{
    const QString text = QString::fromUtf8(data);
    // Links and keys are read only by the extraction, not by the format test.
    if (checkConfigFormat(text) != ConfigTypes::Invalid || startsWithLinkOrKeyScheme(text))
        return extractConfigFromData(text, QString());

    ImportResult result;
    // An own entry read from a code is checked as one read from a key.
    const auto takeOwn = [this, &result](const QJsonObject &config) {
        takeOwnJson(config, result);
        if (result.errorCode == ErrorCode::NoError)
            checkOwnEntry(result);
        return result;
    };
    const QJsonObject plain = jsonObjectOf(data);
    if (!plain.isEmpty())
        return takeOwn(plain);

    bool tooLarge = false;
    const QByteArray inflated = cappedInflate::uncompress(data, maxConfigTextSize, &tooLarge);
    if (!inflated.isEmpty())
        return takeOwn(jsonObjectOf(inflated));

    const QByteArray decoded = tooLarge ? QByteArray() : decodeKeyPayload(data, &tooLarge);
    if (decoded.isEmpty()) {
        result.errorCode = tooLarge ? ErrorCode::ImportConfigTooLargeError
                                    : ErrorCode::ImportInvalidConfigError;
        return result;
    }
    return takeOwn(jsonObjectOf(decoded));
}

void ImportController::startDecodingQr()
{
    m_qrChunks.clear();
    m_qrChunksTotal = 0;
    m_qrChunksReceived = 0;
    m_isQrDecodingActive = true;
}

bool ImportController::isQrDecodingActive() const
{
    return m_isQrDecodingActive;
}

int ImportController::qrChunksReceived() const
{
    return m_qrChunksReceived;
}

int ImportController::qrChunksTotal() const
{
    return m_qrChunksTotal;
}

ImportController::QrChunkResult ImportController::parseQrCodeChunk(const QString &code)
{
    QrChunkResult result;
    result.chunksReceived = m_qrChunksReceived;
    result.chunksTotal = m_qrChunksTotal;
    if (!m_isQrDecodingActive)
        return result;

    const QByteArray bytes = QByteArray::fromBase64(code.toUtf8(), QByteArray::Base64UrlEncoding);
    QDataStream stream(bytes);
    qint16 magic = 0;
    stream >> magic;

    if (magic == qrCodeUtils::seriesMagic) {
        quint8 count = 0;
        quint8 index = 0;
        QByteArray chunk;
        stream >> count;
        if (count != m_qrChunksTotal)
            m_qrChunks.clear(); // a new series
        m_qrChunksTotal = count;
        stream >> index >> chunk;
        m_qrChunks.insert(index, chunk);
        m_qrChunksReceived = int(m_qrChunks.size());
        result.chunksReceived = m_qrChunksReceived;
        result.chunksTotal = m_qrChunksTotal;

        if (m_qrChunksReceived == m_qrChunksTotal) {
            QByteArray payload;
            for (int i = 0; i < m_qrChunksTotal; ++i)
                payload += m_qrChunks.value(i);
            const ImportResult assembled = extractConfigFromQr(payload);
            if (assembled.errorCode == ErrorCode::NoError) {
                result.isDecoded = true;
                result.importResult = assembled;
                m_isQrDecodingActive = false;
            } else {
                // A chunk of another series got in: read the series again, and
                // say so in the counts.
                m_qrChunks.clear();
                m_qrChunksTotal = 0;
                m_qrChunksReceived = 0;
                result.chunksReceived = 0;
                result.chunksTotal = 0;
            }
        }
        return result;
    }

    // One whole configuration in one code, as text or in base64.
    ImportResult single = extractConfigFromQr(code.toUtf8());
    if (single.errorCode != ErrorCode::NoError)
        single = extractConfigFromQr(bytes);
    if (single.errorCode == ErrorCode::NoError) {
        result.isDecoded = true;
        result.importResult = single;
        m_isQrDecodingActive = false;
    }
    return result;
}
