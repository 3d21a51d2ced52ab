#pragma once

#include "configs/tproxyprotocolconfig.h"
#include "server/installerbase.h"

#include <QString>

// The TProxy container's strategy: the settings snapshot kept inside the
// container, the two published ports of a scanned container, and the
// read-back from the snapshot, the secret file and the meta file, with the
// share links built when the host name and the secret are known.
class TProxyInstaller : public InstallerBase
{
    Q_OBJECT

public:
    explicit TProxyInstaller(QObject *parent = nullptr);

    // Always NoError; the links are built whichever sources could be read.
    corvane::ErrorCode extractConfigFromContainer(corvane::DockerContainer container,
                                                  const corvane::ServerCredentials &credentials,
                                                  SshSession &sshSession,
                                                  corvane::ContainerConfig &config) override;

    static void uploadClientSettingsSnapshot(SshSession &session,
                                             const corvane::ServerCredentials &credentials,
                                             corvane::DockerContainer container,
                                             const corvane::ContainerConfig &config);

    // The host ports published for the container's 443 and 80, from the
    // container's line of `docker ps --format '{{.Names}} {{.Ports}}'`; a
    // port that is not published keeps its field.
    static void applyDockerPublishedPorts(const QString &dockerPsLine,
                                          corvane::TProxyProtocolConfig &config);
};
