#pragma once

#include <QJsonObject>
#include <QMetaType>
#include <QString>
#include <QStringList>

namespace corvane {

// A Telemt MTProto proxy container for the messaging service. Empty texts mean
// "not set": the installer puts the defaults of protocols::telemt in their place.
struct TelemtProtocolConfig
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
    bool maskEnabled = true;
    bool tlsEmulation = false;
    bool useMiddleProxy = true;
    QString userName;
    QStringList additionalSecrets;
    QString workersMode;
    QString workers;
    bool natEnabled = false;
    QString natInternalIp;
    QString natExternalIp;

    QJsonObject toJson() const;
    static TelemtProtocolConfig fromJson(const QJsonObject &json);

    // Whether both deploy the same container (a difference means a rebuild).
    // Empty port and transport mode count as their defaults; the internal NAT
    // address, the worker settings and the share links take no part.
    bool equalsDockerDeploymentSettings(const TelemtProtocolConfig &other) const;
};

} // namespace corvane

Q_DECLARE_METATYPE(corvane::TelemtProtocolConfig)
