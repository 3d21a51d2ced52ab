/*
 * Builds the gateway environments and the update key from build-time constants, decoding the keys
 * from Base64 on each call.
 */
#include "settings/builtgateway.h"

#include "settings/gatewaybuildconfig.h"

namespace corvane::builtGateway {

namespace built = gatewayBuildConfig;

GatewayEnvironment production()
{
    // Filled by position, so the order must follow the struct's fields; swapped storage strings
    // would still compile.
    return { QString::fromUtf8(built::prodGatewayEndpoint),
             QByteArray::fromBase64(QByteArray(built::prodPublicKeyBase64)),
             QString::fromUtf8(built::prodStoragePrimary),
             QString::fromUtf8(built::prodStorageFallback), false };
}

GatewayEnvironment development()
{
    return { QString::fromUtf8(built::devGatewayEndpoint),
             QByteArray::fromBase64(QByteArray(built::devPublicKeyBase64)),
             QString::fromUtf8(built::devStorage), QString(), true };
}

QByteArray updatePublicKeyPem()
{
    return QByteArray::fromBase64(QByteArray(built::updatePublicKeyBase64));
}

} // namespace corvane::builtGateway
