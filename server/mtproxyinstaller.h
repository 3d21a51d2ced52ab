#pragma once

#include "server/installerbase.h"
#include "server/mtproxycontainerdiagnostics.h"

// The MTProxy container's strategy: the settings snapshot it keeps inside the
// container, the read-back of an installed container from four sources
// (snapshot, secret file, meta file, start script, each correcting the ones
// before it), and the diagnostics of an MTProxy or Telemt container.
class MtProxyInstaller : public InstallerBase
{
    Q_OBJECT

public:
    explicit MtProxyInstaller(QObject *parent = nullptr);

    // Always NoError: a source that cannot be read or makes no sense is
    // passed over, and config keeps what the sources before it gave.
    corvane::ErrorCode extractConfigFromContainer(corvane::DockerContainer container,
                                                  const corvane::ServerCredentials &credentials,
                                                  SshSession &sshSession,
                                                  corvane::ContainerConfig &config) override;

    // Writes config's MTProxy settings into the container as its snapshot;
    // nothing without them. A failure is only logged.
    static void uploadClientSettingsSnapshot(SshSession &session,
                                             const corvane::ServerCredentials &credentials,
                                             corvane::DockerContainer container,
                                             const corvane::ContainerConfig &config);

    // One command on the server for MtProxy or Telemt (InternalError without
    // contacting it for any other container). diagnostics is reset first and
    // keeps the reset values after an SSH error.
    static corvane::ErrorCode queryDiagnostics(SshSession &session,
                                               const corvane::ServerCredentials &credentials,
                                               corvane::DockerContainer container, int port,
                                               MtProxyContainerDiagnostics &diagnostics);

    // The shell line queryDiagnostics sends; empty for a container without
    // diagnostics.
    static QString diagnosticsCommand(corvane::DockerContainer container, int port);
};
