#pragma once

#include "server/installerbase.h"

// The Tor web site container: the base default configuration; an installed
// one gives back the onion host name its site is published under.
class TorInstaller : public InstallerBase
{
    Q_OBJECT

public:
    explicit TorInstaller(QObject *parent = nullptr);

    corvane::ErrorCode extractConfigFromContainer(corvane::DockerContainer container,
                                                  const corvane::ServerCredentials &credentials,
                                                  SshSession &sshSession,
                                                  corvane::ContainerConfig &config) override;
};
