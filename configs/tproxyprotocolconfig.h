#pragma once

#include <QJsonObject>
#include <QMetaType>
#include <QString>

namespace corvane {

// A web proxy container for the messaging service, published over HTTPS under
// a host name with an ACME certificate. Empty texts mean "not set": the
// installer puts the defaults of protocols::tProxy in their place.
struct TProxyProtocolConfig
{
    QString port;
    QString httpPort;
    QString secret;
    QString hostname;
    QString acmeEmail;
    QString carrierMode;
    QString workers;
    QString tgLink;
    QString tmeLink;
    bool isEnabled = true;

    QJsonObject toJson() const;
    static TProxyProtocolConfig fromJson(const QJsonObject &json);

    // Whether both deploy the same container (a difference means a rebuild).
    // Empty ports, carrier mode and workers count as their defaults; the share
    // links take no part.
    bool equalsDockerDeploymentSettings(const TProxyProtocolConfig &other) const;
};

} // namespace corvane

Q_DECLARE_METATYPE(corvane::TProxyProtocolConfig)
