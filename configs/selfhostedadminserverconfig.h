#pragma once

#include "configs/containerconfig.h"
#include "configs/servercredentials.h"
#include "core/containerenum.h"

#include <QJsonObject>
#include <QMap>
#include <QPair>
#include <QString>

namespace corvane {

// A self-hosted server that the user administers over SSH.
struct SelfHostedAdminServerConfig
{
    QString description; // the server name the user sees and edits
    QString name; // derived on reading: description, else hostName
    QString hostName;
    QMap<DockerContainer, ContainerConfig> containers;
    DockerContainer defaultContainer = DockerContainer::None;
    QString dns1;
    QString dns2;
    QString userName;
    QString password; // a password or the text of a private key
    qint32 port = 0; // 0 or less: not set

    static SelfHostedAdminServerConfig fromJson(const QJsonObject &json);
    QJsonObject toJson() const;

    bool hasContainers() const { return !containers.isEmpty(); }
    ContainerConfig containerConfig(DockerContainer container) const;
    void updateContainerConfig(DockerContainer container, const ContainerConfig &config);

    // Each stored address when valid; else, for the primary only, the
    // server's own DNS container when useCorvaneDns is set and it is
    // installed; else the given fallbacks.
    QPair<QString, QString> getDnsPair(bool useCorvaneDns, const QString &primary,
                                       const QString &secondary) const;

    // User name and password non-empty and a port above 0.
    bool hasCredentials() const;
    bool isReadOnly() const { return !hasCredentials(); }
    // The entry's own values; the port as stored, 0 included.
    ServerCredentials credentials() const;

    // Drops the issued client part of one VPN container (service containers
    // have none) so that a new profile is issued on the next connection.
    void clearCachedClientProfile(DockerContainer container);

    // hasCredentials() of the entry the stored JSON would read as, without
    // reading its containers.
    static bool storedEntryHasCredentials(const QJsonObject &json);
};

} // namespace corvane
