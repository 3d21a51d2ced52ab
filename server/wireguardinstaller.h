#pragma once

#include "server/installerbase.h"

// The WireGuard container: the base default configuration; an installed one
// gives back its interface address.
class WireguardInstaller : public InstallerBase
{
    Q_OBJECT

public:
    explicit WireguardInstaller(QObject *parent = nullptr);

    corvane::ErrorCode extractConfigFromContainer(corvane::DockerContainer container,
                                                  const corvane::ServerCredentials &credentials,
                                                  SshSession &sshSession,
                                                  corvane::ContainerConfig &config) override;
};
