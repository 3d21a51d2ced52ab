#pragma once

#include "configs/cwgprotocolconfig.h"
#include "configs/dnsprotocolconfig.h"
#include "configs/ikev2protocolconfig.h"
#include "configs/mtproxyprotocolconfig.h"
#include "configs/openvpnprotocolconfig.h"
#include "configs/sftpprotocolconfig.h"
#include "configs/socks5proxyprotocolconfig.h"
#include "configs/telemtprotocolconfig.h"
#include "configs/torprotocolconfig.h"
#include "configs/tproxyprotocolconfig.h"
#include "configs/wireguardprotocolconfig.h"
#include "configs/xrayprotocolconfig.h"
#include "core/protocolenum.h"

#include <QJsonObject>
#include <QString>

#include <type_traits>
#include <utility>
#include <variant>

namespace corvane {

namespace detail {
template <typename T, typename Variant> struct IsVariantAlternative;
template <typename T, typename... Ts>
struct IsVariantAlternative<T, std::variant<Ts...>> : std::disjunction<std::is_same<T, Ts>...>
{
};
} // namespace detail

// The configuration of whatever runs in one container: exactly one of twelve
// protocol records. The index order is fixed and every dispatch relies on it;
// it is never stored (the stored form names the protocol by key).
struct ProtocolConfig
{
    using Variant = std::variant<CwgProtocolConfig, // 0
                                 WireGuardProtocolConfig, // 1
                                 OpenVpnProtocolConfig, // 2
                                 XrayProtocolConfig, // 3, also for SS-Xray
                                 SftpProtocolConfig, // 4
                                 Socks5ProxyProtocolConfig, // 5
                                 MtProxyProtocolConfig, // 6
                                 TelemtProtocolConfig, // 7
                                 TProxyProtocolConfig, // 8
                                 Ikev2ProtocolConfig, // 9
                                 TorProtocolConfig, // 10
                                 DnsProtocolConfig>; // 11

    template <typename T>
    static constexpr bool isAlternative = detail::IsVariantAlternative<T, Variant>::value;

    Variant variant;

    // Defined out of line: copying or destroying the twelve-way variant is a
    // lot of code, and every user would otherwise compile its own copy.
    ProtocolConfig();
    ProtocolConfig(const ProtocolConfig &other);
    ProtocolConfig(ProtocolConfig &&other) noexcept;
    ProtocolConfig &operator=(const ProtocolConfig &other);
    ProtocolConfig &operator=(ProtocolConfig &&other) noexcept;
    ~ProtocolConfig();

    // Made from any one record, which it then holds.
    template <typename T>
    requires isAlternative<std::remove_cvref_t<T>> ProtocolConfig(T &&record)
        : variant(std::in_place_type<std::remove_cvref_t<T>>, std::forward<T>(record))
    {
    }

    // The alternative is chosen by proto alone; Unknown and values outside the
    // enumeration give an empty CWG configuration without reading json.
    static ProtocolConfig fromJson(const QJsonObject &json, Proto proto);
    QJsonObject toJson() const;

    // The uniform operations. Each gives its empty result (Unknown, empty
    // text, false, empty object) for an alternative that has no such thing and
    // for a variant left without a value, so no caller ever sees an exception.
    Proto type() const;
    QString port() const;
    QString transportProto() const;
    bool hasClientConfig() const;
    QString clientId() const;
    QJsonObject getClientConfigJson() const;
    // Takes the client part's own object, not the "last_config" text.
    void setClientConfigJson(const QJsonObject &json);
    void clearClientConfig();
    QString nativeConfig() const;
    // Only replaces the text of an existing client part; never creates one.
    void setNativeConfig(const QString &config);
    bool isThirdPartyConfig() const;

    bool isValueless() const { return variant.valueless_by_exception(); }
};

} // namespace corvane
