#pragma once

#include "configs/telemtprotocolconfig.h"
#include "server/installerbase.h"

#include <QByteArray>

// The Telemt container's strategy: the settings snapshot kept inside the
// container, and the read-back of an installed container from the snapshot,
// the secret file and the Telemt server's TOML file.
class TelemtInstaller : public InstallerBase
{
    Q_OBJECT

public:
    explicit TelemtInstaller(QObject *parent = nullptr);

    // Always NoError; an unreadable or empty TOML file ends the read-back
    // with what the snapshot and the secret file gave.
    corvane::ErrorCode extractConfigFromContainer(corvane::DockerContainer container,
                                                  const corvane::ServerCredentials &credentials,
                                                  SshSession &sshSession,
                                                  corvane::ContainerConfig &config) override;

    static void uploadClientSettingsSnapshot(SshSession &session,
                                             const corvane::ServerCredentials &credentials,
                                             corvane::DockerContainer container,
                                             const corvane::ContainerConfig &config);

    // The read-back's last step: the settings of the TOML file that the
    // configure script writes, read line by line. It also takes lines that
    // are not TOML (a bare "1", an unclosed quote) as the script never writes
    // them; the workers, the internal NAT address, the links and the enabled
    // flag are not in the file and stay.
    static void applyTomlSettings(const QByteArray &toml, corvane::TelemtProtocolConfig &config);
};
