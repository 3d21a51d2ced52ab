#pragma once

#include "configs/apiconfig.h"
#include "configs/authdata.h"
#include "configs/containerconfig.h"
#include "core/containerenum.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QMap>
#include <QPair>
#include <QString>

namespace corvane {

// A server entry issued by the hosted service's gateway ("config_version" 2):
// the issued containers with the service block and the gateway credential.
struct ApiV2ServerConfig
{
    QString description;
    QString name; // derived on reading: storedName, else description (never the host)
    QString hostName;
    QMap<DockerContainer, ContainerConfig> containers;
    DockerContainer defaultContainer = DockerContainer::None;
    QString dns1;
    QString dns2;
    QJsonArray sendPayload; // pre-connection payloads, kept as received
    QString storedName; // stored under "name": the gateway's, or the user's after a rename
    bool nameOverriddenByUser = false;
    qint32 crc = 0; // checksum of the imported text; 0 when absent
    qint32 configVersion = 0;
    ApiConfig apiConfig;
    AuthData authData;

    static ApiV2ServerConfig fromJson(const QJsonObject &json);
    // Always carries "format_version", "config_version" and "api_config", so
    // the classification recognises the written entry.
    QJsonObject toJson() const;

    QString serviceType() const { return apiConfig.serviceType; }
    QString serviceProtocol() const { return apiConfig.serviceProtocol; }
    bool isPremium() const { return apiConfig.isPremium(); }
    bool isFree() const { return apiConfig.isFree(); }
    bool isExternalPremium() const { return apiConfig.isExternalPremium(); }

    bool hasContainers() const { return !containers.isEmpty(); }
    ContainerConfig containerConfig(DockerContainer container) const;

    // Each stored address when it is a valid IPv4 address, else the fallback.
    QPair<QString, QString> getDnsPair(const QString &primary, const QString &secondary) const;

    // The issued key when the gateway gave one, else the key built from this
    // entry (empty for a service that is not premium).
    QString vpnKey() const;
};

} // namespace corvane
