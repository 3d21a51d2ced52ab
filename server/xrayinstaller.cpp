/*
 * Fetches the server file from a container, parses it and fills the server settings inside the
 * caller's ContainerConfig. The first step that fails ends the call with an error.
 */
#include "server/xrayinstaller.h"

#include "configs/xrayprotocolconfig.h"
#include "core/logger.h"
#include "core/protocolconstants.h"
#include "server/sshsession.h"

#include <QJsonDocument>

using corvane::ContainerConfig;
using corvane::DockerContainer;
using corvane::ErrorCode;

namespace {

Logger &xrayInstallerLogger()
{
    static Logger instance(QStringLiteral("XrayInstaller"));
    return instance;
}

} // namespace

XrayInstaller::XrayInstaller(QObject *parent) : InstallerBase(parent) { }

ErrorCode XrayInstaller::extractConfigFromContainer(DockerContainer container,
                                                    const corvane::ServerCredentials &credentials,
                                                    SshSession &sshSession, ContainerConfig &config)
{
    ErrorCode error = ErrorCode::NoError;
    const QByteArray bytes = sshSession.getTextFileFromContainer(
            container, credentials, corvane::protocols::xray::serverConfigPath, error);
    // The session's own error goes back unchanged, so a failed read stays distinct from bad
    // content, which gives InternalError.
    if (error != ErrorCode::NoError)
        return error;

    const QJsonDocument document = QJsonDocument::fromJson(bytes);
    // Empty or malformed text gives a null document; valid JSON with an array on top, such as [],
    // is stopped by the second test.
    if (document.isNull() || !document.isObject()) {
        xrayInstallerLogger().error() << "Failed to parse server config JSON";
        return ErrorCode::InternalError;
    }
    corvane::XrayProtocolConfig *xray = config.getXrayProtocolConfig();
    if (!xray) {
        xrayInstallerLogger().error() << "No XrayProtocolConfig in ContainerConfig";
        return ErrorCode::InternalError;
    }
    // Writes through the pointer into config, so nothing is copied back afterwards; zero means
    // success.
    if (corvane::XrayServerConfig::fromServerInboundJson(document.object(), xray->serverConfig) !=
        0)
        return ErrorCode::InternalError;
    return ErrorCode::NoError;
}
