#pragma once

#include <QJsonObject>
#include <QMetaType>
#include <QString>
#include <QStringList>

namespace corvane {

// An MTProto proxy container for the messaging service. Empty texts mean "not
// set": the installer puts the defaults of protocols::mtProxy in their place.
struct MtProxyProtocolConfig
{
    QString port;
    QString secret;
    QString tag;
    QString tgLink;
    QString tmeLink;
    bool isEnabled = true;
    QString publicHost;
    QString transportMode;
    QString tlsDomain;
    QStringList additionalSecrets;
    QString workersMode;
    QString workers;
    bool natEnabled = false;
    QString natInternalIp;
    QString natExternalIp;

    QJsonObject toJson() const;
    static MtProxyProtocolConfig fromJson(const QJsonObject &json);

    // Whether both deploy the same container (a difference means a rebuild).
    // Empty members count as their defaults; the share links, which the server
    // reports after deployment, take no part.
    bool equalsDockerDeploymentSettings(const MtProxyProtocolConfig &other) const;
};

} // namespace corvane

Q_DECLARE_METATYPE(corvane::MtProxyProtocolConfig)
