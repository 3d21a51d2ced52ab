#pragma once

#include "configs/containerconfig.h"
#include "configs/servercredentials.h"
#include "core/containerenum.h"

#include <QJsonObject>
#include <QMap>
#include <QPair>
#include <QString>

#include <optional>

namespace corvane {

// A self-hosted server shared with the user without SSH access: read-only.
struct SelfHostedUserServerConfig
{
    QString description; // the server name the user sees and edits
    QString name; // derived on reading: description, else hostName
    QString hostName;
    QMap<DockerContainer, ContainerConfig> containers;
    DockerContainer defaultContainer = DockerContainer::None;
    QString dns1;
    QString dns2;

    static SelfHostedUserServerConfig fromJson(const QJsonObject &json);
    QJsonObject toJson() const;

    bool hasContainers() const { return !containers.isEmpty(); }
    ContainerConfig containerConfig(DockerContainer container) const;
    void updateContainerConfig(DockerContainer container, const ContainerConfig &config);

    // Each stored address when it is a valid IPv4 address, else the fallback.
    QPair<QString, QString> getDnsPair(const QString &primary, const QString &secondary) const;

    // A shared server carries no SSH access.
    bool hasCredentials() const { return false; }
    bool isReadOnly() const { return true; }
    std::optional<ServerCredentials> credentials() const { return std::nullopt; }
};

} // namespace corvane
