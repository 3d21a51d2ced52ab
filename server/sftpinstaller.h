#pragma once

#include "server/installerbase.h"

// The SFTP container: a new installation gets the default user and a random
// password; an installed one gives both back from the command it was started
// with.
class SftpInstaller : public InstallerBase
{
    Q_OBJECT

public:
    explicit SftpInstaller(QObject *parent = nullptr);

    corvane::ContainerConfig generateConfig(corvane::DockerContainer container, int port,
                                            corvane::TransportProto transportProto) override;

    corvane::ErrorCode extractConfigFromContainer(corvane::DockerContainer container,
                                                  const corvane::ServerCredentials &credentials,
                                                  SshSession &sshSession,
                                                  corvane::ContainerConfig &config) override;
};
