/*
 * Gives callers one interface to the protocol records, whichever of them the variant holds.
 * fromJson picks the record by Proto; after that the accessors go through visitOr, and
 * compile-time traits choose what is done for the held type. A record that lacks the requested
 * value gives an empty one, and a setter leaves it unchanged. A new record type needs a case in
 * fromJson, a branch in protoOf and a place in the traits that fit it, because the final else
 * branches accept it without a compile error.
 */
#include "protocolconfig.h"

#include "core/protocolconstants.h"

namespace corvane {

ProtocolConfig::ProtocolConfig() = default;
ProtocolConfig::ProtocolConfig(const ProtocolConfig &other) = default;
// Being noexcept lets std::vector move elements when it grows instead of copying them.
ProtocolConfig::ProtocolConfig(ProtocolConfig &&other) noexcept = default;
ProtocolConfig &ProtocolConfig::operator=(const ProtocolConfig &other) = default;
ProtocolConfig &ProtocolConfig::operator=(ProtocolConfig &&other) noexcept = default;
ProtocolConfig::~ProtocolConfig() = default;

namespace {

// The alternatives by what they carry.
template <typename T>
constexpr bool hasClientPart = std::is_same_v<T, CwgProtocolConfig> ||
        std::is_same_v<T, WireGuardProtocolConfig> || std::is_same_v<T, OpenVpnProtocolConfig> ||
        std::is_same_v<T, XrayProtocolConfig> || std::is_same_v<T, Ikev2ProtocolConfig>;

// VPN records whose server part has a port and a transport; IKEv2 has neither.
template <typename T>
constexpr bool hasServerPort = hasClientPart<T> && !std::is_same_v<T, Ikev2ProtocolConfig>;

// These keep the port in the record itself and have no fallback, so port() may give an empty
// string for them.
template <typename T>
constexpr bool isPlainPortService =
        std::is_same_v<T, SftpProtocolConfig> || std::is_same_v<T, Socks5ProxyProtocolConfig>;

// For these an empty stored port means the protocol's default, which port() fills in.
template <typename T>
constexpr bool isMessagingProxy = std::is_same_v<T, MtProxyProtocolConfig> ||
        std::is_same_v<T, TelemtProtocolConfig> || std::is_same_v<T, TProxyProtocolConfig>;

// The last branch takes any remaining type, so a proxy added to isMessagingProxy without a branch
// here would get the tProxy port.
template <typename T> QLatin1String messagingProxyDefaultPort()
{
    if constexpr (std::is_same_v<T, MtProxyProtocolConfig>)
        return protocols::mtProxy::defaultPort;
    else if constexpr (std::is_same_v<T, TelemtProtocolConfig>)
        return protocols::telemt::defaultPort;
    else
        return protocols::tProxy::defaultPort;
}

// Dns is the result for any type not named above it, so a new record without its own branch would
// be reported as Dns.
template <typename T> constexpr Proto protoOf()
{
    if constexpr (std::is_same_v<T, CwgProtocolConfig>)
        return Proto::Cwg;
    else if constexpr (std::is_same_v<T, WireGuardProtocolConfig>)
        return Proto::WireGuard;
    else if constexpr (std::is_same_v<T, OpenVpnProtocolConfig>)
        return Proto::OpenVpn;
    else if constexpr (std::is_same_v<T, XrayProtocolConfig>)
        return Proto::Xray;
    else if constexpr (std::is_same_v<T, SftpProtocolConfig>)
        return Proto::Sftp;
    else if constexpr (std::is_same_v<T, Socks5ProxyProtocolConfig>)
        return Proto::Socks5Proxy;
    else if constexpr (std::is_same_v<T, MtProxyProtocolConfig>)
        return Proto::MtProxy;
    else if constexpr (std::is_same_v<T, TelemtProtocolConfig>)
        return Proto::Telemt;
    else if constexpr (std::is_same_v<T, TProxyProtocolConfig>)
        return Proto::TProxy;
    else if constexpr (std::is_same_v<T, Ikev2ProtocolConfig>)
        return Proto::Ikev2;
    else if constexpr (std::is_same_v<T, TorProtocolConfig>)
        return Proto::TorWebSite;
    else
        return Proto::Dns;
}

// Visits the held record, or gives the empty result when the variant holds
// none (a failed change of alternative): std::visit would throw there.
template <typename Result, typename Variant, typename Visitor>
Result visitOr(Variant &variant, Result empty, Visitor &&visitor)
{
    if (variant.valueless_by_exception())
        return empty;
    // std::visit needs the same return type for every alternative, hence the explicit QString and
    // QJsonObject on the visitors and the unused 0 returned by the setters.
    return std::visit(std::forward<Visitor>(visitor), variant);
}

// Inside the visitors decltype(record) is a reference, often to const; std::is_same_v would match
// none of the record types unless both were stripped.
template <typename T> using Record = std::remove_cvref_t<T>;

} // namespace

ProtocolConfig ProtocolConfig::fromJson(const QJsonObject &json, Proto proto)
{
    switch (proto) {
    case Proto::OpenVpn:
        return OpenVpnProtocolConfig::fromJson(json);
    case Proto::WireGuard:
        return WireGuardProtocolConfig::fromJson(json);
    case Proto::Cwg:
        return CwgProtocolConfig::fromJson(json);
    case Proto::Ikev2:
        return Ikev2ProtocolConfig::fromJson(json);
    // Both share one record type and the distinction is not kept: a config read as SSXray reports
    // Proto::Xray from type(). A caller that needs it must remember the original value.
    case Proto::Xray:
    case Proto::SSXray:
        return XrayProtocolConfig::fromJson(json);
    case Proto::TorWebSite:
        return TorProtocolConfig::fromJson(json);
    case Proto::Dns:
        return DnsProtocolConfig::fromJson(json);
    case Proto::Sftp:
        return SftpProtocolConfig::fromJson(json);
    case Proto::Socks5Proxy:
        return Socks5ProxyProtocolConfig::fromJson(json);
    case Proto::MtProxy:
        return MtProxyProtocolConfig::fromJson(json);
    case Proto::Telemt:
        return TelemtProtocolConfig::fromJson(json);
    case Proto::TProxy:
        return TProxyProtocolConfig::fromJson(json);
    case Proto::Unknown:
        break;
    }
    // Holds whatever the default constructor puts in the variant, so type() then names that
    // record's protocol, not Unknown. Callers that must tell the difference have to test proto
    // beforehand.
    return ProtocolConfig();
}

QJsonObject ProtocolConfig::toJson() const
{
    return visitOr(variant, QJsonObject(), [](const auto &record) { return record.toJson(); });
}

Proto ProtocolConfig::type() const
{
    return visitOr(variant, Proto::Unknown,
                   [](const auto &record) { return protoOf<Record<decltype(record)>>(); });
}

QString ProtocolConfig::port() const
{
    return visitOr(variant, QString(), [](const auto &record) -> QString {
        using T = Record<decltype(record)>;
        // For example, an MtProxy record with no port gives the mtProxy default, while an SFTP or
        // VPN record with no port gives an empty string. IKEv2, Tor and DNS records end in the
        // last branch.
        if constexpr (hasServerPort<T>)
            return record.serverConfig.port;
        else if constexpr (isPlainPortService<T>)
            return record.port;
        else if constexpr (isMessagingProxy<T>)
            return record.port.isEmpty() ? QString(messagingProxyDefaultPort<T>()) : record.port;
        else
            return QString();
    });
}

QString ProtocolConfig::transportProto() const
{
    return visitOr(variant, QString(), [](const auto &record) -> QString {
        using T = Record<decltype(record)>;
        // The VPN value is returned as stored, possibly empty. SFTP and SOCKS5 records give an
        // empty string here although port() knows them.
        if constexpr (hasServerPort<T>)
            return record.serverConfig.transportProto;
        else if constexpr (isMessagingProxy<T>)
            return QStringLiteral("tcp");
        else
            return QString();
    });
}

bool ProtocolConfig::hasClientConfig() const
{
    return visitOr(variant, false, [](const auto &record) {
        if constexpr (hasClientPart<Record<decltype(record)>>)
            return record.clientConfig.has_value();
        else
            return false;
    });
}

// An empty result means either no client part or one without an id; hasClientConfig() tells the
// two apart.
QString ProtocolConfig::clientId() const
{
    return visitOr(variant, QString(), [](const auto &record) -> QString {
        if constexpr (hasClientPart<Record<decltype(record)>>)
            return record.clientConfig ? record.clientConfig->clientId : QString();
        else
            return QString();
    });
}

// Gives the client part alone, not nested in the server's fields as toJson() has it; this is the
// form setClientConfigJson takes.
QJsonObject ProtocolConfig::getClientConfigJson() const
{
    return visitOr(variant, QJsonObject(), [](const auto &record) -> QJsonObject {
        if constexpr (hasClientPart<Record<decltype(record)>>)
            return record.clientConfig ? record.clientConfig->toJson() : QJsonObject();
        else
            return QJsonObject();
    });
}

void ProtocolConfig::setClientConfigJson(const QJsonObject &json)
{
    visitOr(variant, 0, [&json](auto &record) {
        using T = Record<decltype(record)>;
        // The client type is taken from the record's own optional, so each protocol parses the
        // JSON with its own fromJson. The whole client part is replaced, not merged. For OpenVPN,
        // an empty object still sets a client part with default fields; clearClientConfig() is the
        // way to remove it.
        if constexpr (hasClientPart<T>) {
            using Client = typename decltype(T::clientConfig)::value_type;
            record.setClientConfig(Client::fromJson(json));
        }
        return 0;
    });
}

void ProtocolConfig::clearClientConfig()
{
    visitOr(variant, 0, [](auto &record) {
        if constexpr (hasClientPart<Record<decltype(record)>>)
            record.clearClientConfig();
        return 0;
    });
}

QString ProtocolConfig::nativeConfig() const
{
    return visitOr(variant, QString(), [](const auto &record) -> QString {
        if constexpr (hasClientPart<Record<decltype(record)>>)
            return record.clientConfig ? record.clientConfig->config : QString();
        else
            return QString();
    });
}

void ProtocolConfig::setNativeConfig(const QString &config)
{
    visitOr(variant, 0, [&config](auto &record) {
        if constexpr (hasClientPart<Record<decltype(record)>>) {
            // Only an existing client part is changed, and its other fields stay. Without one the
            // text is dropped with no sign to the caller, so setClientConfigJson has to come
            // first.
            if (record.clientConfig)
                record.clientConfig->config = config;
        }
        return 0;
    });
}

bool ProtocolConfig::isThirdPartyConfig() const
{
    return visitOr(variant, false, [](const auto &record) {
        // The flag lives in the server part, so it can be read with no client part present.
        // hasServerPort would be the wrong test here, as it leaves out IKEv2.
        if constexpr (hasClientPart<Record<decltype(record)>>)
            return record.serverConfig.isThirdPartyConfig;
        else
            return false;
    });
}

} // namespace corvane
