#pragma once

#include <QByteArray>
#include <QString>

namespace corvane {

// Where the hosted service's API gateway is and how to reach it: what a
// gateway client is built from before each request.
struct GatewayEnvironment
{
    // Base URL of the gateway, ending with "/"; request paths are relative to it.
    QString gatewayEndpoint;
    // The gateway's RSA public key as PEM text; empty means no key.
    QByteArray publicKeyPem;
    // Base URLs of the storage buckets that list relay proxies, joined by ", ".
    QString s3PrimaryEndpoints;
    QString s3FallbackEndpoints;
    bool isDevEnvironment = false;

    // A build made without the gateway's key (and no developer gateway set)
    // has no hosted service at all: its requests are never made.
    bool hasHostedService() const { return !publicKeyPem.isEmpty(); }

    bool operator==(const GatewayEnvironment &) const = default;
};

} // namespace corvane
