#pragma once

#include "configs/containerconfig.h"
#include "core/containerenum.h"

#include <QJsonObject>
#include <QMap>
#include <QPair>
#include <QString>

namespace corvane {

// An entry made from an imported native WireGuard, CWG, OpenVPN or Xray configuration.
struct NativeServerConfig
{
    QString description; // the server name the user sees and edits
    QString name; // derived on reading: description, else hostName
    QString hostName;
    QMap<DockerContainer, ContainerConfig> containers;
    DockerContainer defaultContainer = DockerContainer::None;
    QString dns1;
    QString dns2;

    static NativeServerConfig fromJson(const QJsonObject &json);
    QJsonObject toJson() const;

    bool hasContainers() const { return !containers.isEmpty(); }
    ContainerConfig containerConfig(DockerContainer container) const;
    void updateContainerConfig(DockerContainer container, const ContainerConfig &config);

    // Each stored address when it is a valid IPv4 address, else the fallback.
    QPair<QString, QString> getDnsPair(const QString &primary, const QString &secondary) const;
};

} // namespace corvane
