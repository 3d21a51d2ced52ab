#pragma once

#include "server/installerbase.h"

// The SOCKS5 proxy container: a new installation gets the default user and a
// random password; an installed one gives both back from its 3proxy file.
class Socks5Installer : public InstallerBase
{
    Q_OBJECT

public:
    explicit Socks5Installer(QObject *parent = nullptr);

    corvane::ContainerConfig generateConfig(corvane::DockerContainer container, int port,
                                            corvane::TransportProto transportProto) override;

    // Never fails: a file that cannot be read or holds no users line keeps
    // the given credentials.
    corvane::ErrorCode extractConfigFromContainer(corvane::DockerContainer container,
                                                  const corvane::ServerCredentials &credentials,
                                                  SshSession &sshSession,
                                                  corvane::ContainerConfig &config) override;
};
