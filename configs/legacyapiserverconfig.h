#pragma once

#include "configs/containerconfig.h"
#include "core/containerenum.h"

#include <QJsonObject>
#include <QMap>
#include <QString>

namespace corvane {

// A gateway entry of the old format ("config_version" 1). Only read, so that
// the list can show it and the user can remove it; it is never connected and
// never written.
struct LegacyApiServerConfig
{
    QString description;
    QString name; // derived on reading: the description (storedName is never read)
    QString hostName;
    QMap<DockerContainer, ContainerConfig> containers; // stays empty
    DockerContainer defaultContainer = DockerContainer::None;
    QString dns1;
    QString dns2;
    QString storedName;
    qint32 crc = 0;
    qint32 configVersion = 0;
    QString apiEndpoint; // the retired gateway that issued the entry

    // Reads "description", "hostName", "crc", "config_version" (1 when
    // absent) and "api_endpoint"; nothing else.
    static LegacyApiServerConfig fromJson(const QJsonObject &json);

    bool hasContainers() const { return !containers.isEmpty(); }
    ContainerConfig containerConfig(DockerContainer container) const;
};

} // namespace corvane
