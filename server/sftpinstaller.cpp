/*
 * Fills in the login of an SFTP container's configuration along two separate paths. For a new
 * container it is written over the result of createBaseConfig; for an installed one, the host's
 * Docker prints the start command, whose text is split at its colons. Both paths write through the
 * pointer from getSftpProtocolConfig and leave the configuration alone when that is null.
 */
#include "server/sftpinstaller.h"

#include "configs/sftpprotocolconfig.h"
#include "core/containerutils.h"
#include "core/protocolconstants.h"
#include "core/utils.h"
#include "server/installerreadback.h"

using corvane::ContainerConfig;
using corvane::DockerContainer;
using corvane::ErrorCode;
using corvane::TransportProto;

SftpInstaller::SftpInstaller(QObject *parent) : InstallerBase(parent) { }

ContainerConfig SftpInstaller::generateConfig(DockerContainer container, int port,
                                              TransportProto transportProto)
{
    ContainerConfig config = createBaseConfig(container, port, transportProto);
    if (corvane::SftpProtocolConfig *sftp = config.getSftpProtocolConfig()) {
        sftp->userName = corvane::protocols::sftp::defaultUserName;
        sftp->password = Utils::getRandomString(16);
    }
    return config;
}

ErrorCode SftpInstaller::extractConfigFromContainer(DockerContainer container,
                                                    const corvane::ServerCredentials &credentials,
                                                    SshSession &sshSession, ContainerConfig &config)
{
    // Inspecting reads Docker's stored settings, so the container need not be running.
    const QString command = QStringLiteral("sudo docker inspect --format '{{.Config.Cmd}}' %1")
                                    .arg(corvane::ContainerUtils::containerToString(container));
    ErrorCode error = ErrorCode::NoError;
    QString output =
            corvane::InstallerReadback::collectOutput(sshSession, credentials, command, error);
    if (error != ErrorCode::NoError)
        return error;

    // The engine prints the command as a list, "[user:password:::upload]":
    // its brackets belong to neither the user name nor the password.
    output = output.trimmed();
    // Trimming came first because a trailing line break would hide the closing bracket from
    // endsWith.
    if (output.startsWith(QLatin1Char('[')))
        output.remove(0, 1);
    if (output.endsWith(QLatin1Char(']')))
        output.chop(1);

    // "user:password:::upload" gives five pieces, of which the first two are used. Empty output
    // still gives one empty piece, so the size test below catches it.
    const QStringList pieces = output.split(QLatin1Char(':'));
    if (pieces.size() < 2)
        return ErrorCode::ServerContainerMissingError;
    if (corvane::SftpProtocolConfig *sftp = config.getSftpProtocolConfig()) {
        sftp->userName = pieces.at(0).trimmed();
        sftp->password = pieces.at(1).trimmed();
    }
    return ErrorCode::NoError;
}
