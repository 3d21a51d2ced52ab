#pragma once

#include "server/installerbase.h"

namespace corvane {
struct CwgServerConfig;
}

// The two CWG containers: a new installation gets fresh obfuscation
// parameters; an installed one is read back from its server file (wg0.conf
// of the older container, cwg0.conf of the current one).
class CwgInstaller : public InstallerBase
{
    Q_OBJECT

public:
    explicit CwgInstaller(QObject *parent = nullptr);

    corvane::ContainerConfig generateConfig(corvane::DockerContainer container, int port,
                                            corvane::TransportProto transportProto) override;

    corvane::ErrorCode extractConfigFromContainer(corvane::DockerContainer container,
                                                  const corvane::ServerCredentials &credentials,
                                                  SshSession &sshSession,
                                                  corvane::ContainerConfig &config) override;

    // The parameters of a new installation; the header protection key is new
    // on every call.
    void generateCwgParameters(corvane::CwgServerConfig &serverConfig) const;
};
