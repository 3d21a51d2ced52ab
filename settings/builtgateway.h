#pragma once

#include "settings/gatewayenvironment.h"

#include <QByteArray>

// What this build was configured with for the hosted service: the
// CORVANE_GATEWAY_* and CORVANE_UPDATE_PUBLIC_KEY CMake cache settings. Only
// builtgateway.cpp reads the header made from them, so a build with other keys
// recompiles that one small source.
namespace corvane::builtGateway {

// The production gateway; without CORVANE_GATEWAY_PROD_PUBLIC_KEY it has no
// hosted service.
GatewayEnvironment production();
// The development gateway that test purchases go to.
GatewayEnvironment development();
// The key update installers are verified with, as PEM; empty without one.
QByteArray updatePublicKeyPem();

} // namespace corvane::builtGateway
