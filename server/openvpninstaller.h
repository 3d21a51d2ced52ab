#pragma once

#include "server/installerbase.h"

// The OpenVPN container: the base default configuration; an installed one
// gives back its subnet, cipher, digest and the two flags from server.conf.
class OpenVpnInstaller : public InstallerBase
{
    Q_OBJECT

public:
    explicit OpenVpnInstaller(QObject *parent = nullptr);

    corvane::ErrorCode extractConfigFromContainer(corvane::DockerContainer container,
                                                  const corvane::ServerCredentials &credentials,
                                                  SshSession &sshSession,
                                                  corvane::ContainerConfig &config) override;
};
