/*
 * Stores a container as JSON, with its name and one protocol block, and gives typed access to that
 * block. The container determines the protocol, and the protocol determines both the block's key
 * and the type it is parsed as.
 */
#include "containerconfig.h"

#include "configs/configfields.h"
#include "core/configkeys.h"
#include "core/containerutils.h"
#include "core/protocolutils.h"

namespace corvane {

Proto ContainerConfig::getProtocolType() const
{
    return ContainerUtils::defaultProtocol(container);
}

// Defines a const and a non-const getter for one protocol type. std::get_if gives null when the
// variant holds another type, so callers must test the result. The pointer refers into this object
// and must not outlive it or a change of the held type.
#define CORVANE_CONTAINER_ACCESSOR(Type)                                                           \
    Type *ContainerConfig::get##Type()                                                             \
    {                                                                                              \
        return std::get_if<Type>(&protocolConfig.variant);                                         \
    }                                                                                              \
    const Type *ContainerConfig::get##Type() const                                                 \
    {                                                                                              \
        return std::get_if<Type>(&protocolConfig.variant);                                         \
    }

// Each type named here must occur exactly once in the variant, or std::get_if does not compile.
CORVANE_CONTAINER_ACCESSOR(CwgProtocolConfig)
CORVANE_CONTAINER_ACCESSOR(WireGuardProtocolConfig)
CORVANE_CONTAINER_ACCESSOR(OpenVpnProtocolConfig)
CORVANE_CONTAINER_ACCESSOR(XrayProtocolConfig)
CORVANE_CONTAINER_ACCESSOR(SftpProtocolConfig)
CORVANE_CONTAINER_ACCESSOR(Socks5ProxyProtocolConfig)
CORVANE_CONTAINER_ACCESSOR(MtProxyProtocolConfig)
CORVANE_CONTAINER_ACCESSOR(TelemtProtocolConfig)
CORVANE_CONTAINER_ACCESSOR(TProxyProtocolConfig)
CORVANE_CONTAINER_ACCESSOR(Ikev2ProtocolConfig)
CORVANE_CONTAINER_ACCESSOR(TorProtocolConfig)
CORVANE_CONTAINER_ACCESSOR(DnsProtocolConfig)

#undef CORVANE_CONTAINER_ACCESSOR

QJsonObject ContainerConfig::toJson() const
{
    QJsonObject json;
    json.insert(configKey::container, ContainerUtils::containerToString(container));
    // The key follows container, not the type that protocolConfig holds, so the two must agree for
    // fromJson() to restore the same type.
    json.insert(ProtocolUtils::protoToString(getProtocolType()), protocolConfig.toJson());
    return json;
}

ContainerConfig ContainerConfig::fromJson(const QJsonObject &json)
{
    ContainerConfig config;
    config.container =
            ContainerUtils::containerFromString(configFields::text(json, configKey::container));
    // Needs container to be set already. A missing block is passed on as an empty object, still
    // with this protocol.
    const Proto proto = config.getProtocolType();
    config.protocolConfig = ProtocolConfig::fromJson(
            json.value(ProtocolUtils::protoToString(proto)).toObject(), proto);
    return config;
}

} // namespace corvane
