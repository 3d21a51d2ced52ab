#pragma once

#include "server/installerbase.h"

// The Xray and SS-Xray containers: the base default configuration; an
// installed one gives back its server settings from the first inbound of
// server.json, the port too when the inbound has one.
class XrayInstaller : public InstallerBase
{
    Q_OBJECT

public:
    explicit XrayInstaller(QObject *parent = nullptr);

    corvane::ErrorCode extractConfigFromContainer(corvane::DockerContainer container,
                                                  const corvane::ServerCredentials &credentials,
                                                  SshSession &sshSession,
                                                  corvane::ContainerConfig &config) override;
};
