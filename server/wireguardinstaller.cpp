/*
 * Reads the server's interface file from an installed container, parses it and copies the Address
 * value into the WireGuard settings of the config passed in. A failed read returns its error
 * before that config is touched.
 */
#include "server/wireguardinstaller.h"

#include "configs/wireguardprotocolconfig.h"
#include "core/protocolconstants.h"
#include "server/installerreadback.h"
#include "server/sshsession.h"

using corvane::ContainerConfig;
using corvane::DockerContainer;
using corvane::ErrorCode;

WireguardInstaller::WireguardInstaller(QObject *parent) : InstallerBase(parent) { }

ErrorCode
WireguardInstaller::extractConfigFromContainer(DockerContainer container,
                                               const corvane::ServerCredentials &credentials,
                                               SshSession &sshSession, ContainerConfig &config)
{
    ErrorCode error = ErrorCode::NoError;
    const QByteArray text = sshSession.getTextFileFromContainer(
            container, credentials, corvane::protocols::wireguard::serverConfigPath, error);
    if (error != ErrorCode::NoError)
        return error;
    const QMap<QString, QString> values = corvane::InstallerReadback::parseWireGuardStyle(text);

    corvane::WireGuardProtocolConfig *wireGuard = config.getWireGuardProtocolConfig();
    // A config without WireGuard settings counts as success and stays unchanged.
    if (!wireGuard)
        return ErrorCode::NoError;
    // Only the prefix length our own set-up writes is taken off; the prefix
    // itself stays where it is kept.
    wireGuard->serverConfig.subnetAddress =
            values.value(QStringLiteral("Address")).remove(QStringLiteral("/24"));
    return ErrorCode::NoError;
}
