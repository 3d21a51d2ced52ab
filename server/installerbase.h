#pragma once

#include "configs/containerconfig.h"
#include "configs/servercredentials.h"
#include "core/containerenum.h"
#include "core/errorcode.h"
#include "core/protocolenum.h"

#include <QObject>

class SshSession;

// The strategy of one container kind: the configuration a fresh installation
// starts from, and the configuration an installed container really has.
// Stateless; made for one operation by InstallController::createInstaller and
// deleted by whoever asked for it.
class InstallerBase : public QObject
{
    Q_OBJECT

public:
    explicit InstallerBase(QObject *parent = nullptr);

    // The base gives createBaseConfig(); strategies start from it.
    virtual corvane::ContainerConfig generateConfig(corvane::DockerContainer container, int port,
                                                    corvane::TransportProto transportProto);

    // Reads the installed container's settings over sshSession into config,
    // which already holds the default configuration for the port and
    // transport found on the server. ServerContainerMissingError means the
    // container gave no usable answer (the caller keeps the default). The
    // base reads nothing and changes nothing.
    virtual corvane::ErrorCode
    extractConfigFromContainer(corvane::DockerContainer container,
                               const corvane::ServerCredentials &credentials,
                               SshSession &sshSession, corvane::ContainerConfig &config);

    // The default configuration of container on port with transportProto.
    // Draws nothing but the Xray camouflage site; never fails.
    corvane::ContainerConfig createBaseConfig(corvane::DockerContainer container, int port,
                                              corvane::TransportProto transportProto) const;
};
