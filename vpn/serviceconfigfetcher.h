#pragma once

#include "core/errorcode.h"

#include <QJsonObject>
#include <QString>

// What the local proxy needs of the gateway services: a fresh configuration
// of one service for a stored gateway server, when the server's entry holds
// no client configuration of its own. The gateway services implement it; the
// local proxy only calls it.
class ServiceConfigFetcher
{
public:
    virtual ~ServiceConfigFetcher() = default;

    // Asks the gateway for the configuration of `serviceProtocol` ("vless"
    // for the local proxy) of the stored server and, on success, fills
    // `serverConfig` with the server configuration the reply carried. Nothing
    // is stored. Returns once the request has completed; blocks the caller.
    virtual corvane::ErrorCode fetchServiceConfig(const QString &serverId,
                                                  const QString &serviceProtocol,
                                                  QJsonObject &serverConfig) = 0;
};
