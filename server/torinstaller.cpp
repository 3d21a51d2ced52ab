/*
 * Reads the onion host name from a Tor container with one command on the host and puts it into the
 * config as the site.
 */
#include "server/torinstaller.h"

#include "configs/torprotocolconfig.h"
#include "core/containerutils.h"
#include "server/installerreadback.h"

using corvane::ContainerConfig;
using corvane::DockerContainer;
using corvane::ErrorCode;

TorInstaller::TorInstaller(QObject *parent) : InstallerBase(parent) { }

ErrorCode TorInstaller::extractConfigFromContainer(DockerContainer container,
                                                   const corvane::ServerCredentials &credentials,
                                                   SshSession &sshSession, ContainerConfig &config)
{
    // The container's name comes from our own table, never from the server.
    const QString command =
            QStringLiteral(
                    "sudo docker exec -i %1 sh -c 'cat /var/lib/tor/hidden_service/hostname'")
                    .arg(corvane::ContainerUtils::containerToString(container));
    ErrorCode error = ErrorCode::NoError;
    QString output =
            corvane::InstallerReadback::collectOutput(sshSession, credentials, command, error);
    if (error != ErrorCode::NoError)
        return error;
    // The session doesn't read exit statuses, so a failed cat isn't an error by itself; empty
    // output is taken as the sign of a missing container.
    if (output.isEmpty())
        return ErrorCode::ServerContainerMissingError;
    // The file's line end comes along with the output and would otherwise become part of the site
    // name.
    output.remove(QLatin1Char('\n'));
    // Without Tor settings in the config the name is dropped, still with NoError.
    if (corvane::TorProtocolConfig *tor = config.getTorProtocolConfig())
        tor->serverConfig.site = output;
    return ErrorCode::NoError;
}
