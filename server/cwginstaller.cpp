/*
 * Fills the server settings of a CWG container from one of two sources. For a new installation
 * generateConfig() takes the base configuration and adds fixed defaults, a random junk packet
 * count and a fresh key. For an installed one extractConfigFromContainer() fetches the server file
 * over SSH, parses it into a key and value map and copies that into the same CwgServerConfig
 * fields. Both paths hold the parameters as strings.
 */
#include "server/cwginstaller.h"

#include "configs/cwgprotocolconfig.h"
#include "core/protocolconstants.h"
#include "server/installerreadback.h"
#include "server/sshsession.h"
#include "server/wireguardconfigurator.h"

#include <QRandomGenerator64>

using corvane::ContainerConfig;
using corvane::CwgServerConfig;
using corvane::DockerContainer;
using corvane::ErrorCode;
using corvane::TransportProto;
namespace cwg = corvane::protocols::cwg;

CwgInstaller::CwgInstaller(QObject *parent) : InstallerBase(parent) { }

ContainerConfig CwgInstaller::generateConfig(DockerContainer container, int port,
                                             TransportProto transportProto)
{
    ContainerConfig config = createBaseConfig(container, port, transportProto);
    // The pointer leads into config itself, so what is written through it is part of the returned
    // value. Without a CWG part the base configuration is returned as it is.
    if (corvane::CwgProtocolConfig *cwgConfig = config.getCwgProtocolConfig()) {
        generateCwgParameters(cwgConfig->serverConfig);
        cwgConfig->serverConfig.protocolVersion = cwg::cwgV3;
    }
    return config;
}

// The five special junk fields and contentPaddingAddition are not set here and keep what the
// passed object held.
void CwgInstaller::generateCwgParameters(CwgServerConfig &server) const
{
    // bounded(3) yields 0, 1 or 2, so the count is 4, 5 or 6.
    server.junkPacketCount = QString::number(4 + QRandomGenerator64::global()->bounded(3));
    server.junkPacketMinSize = QStringLiteral("10");
    server.junkPacketMaxSize = QStringLiteral("50");
    server.initPacketJunkSize = cwg::defaultPadding;
    server.responsePacketJunkSize = cwg::defaultPadding;
    server.cookieReplyPacketJunkSize = cwg::defaultPadding;
    server.transportPacketJunkSize = cwg::defaultPadding;
    server.initPacketMagicHeader = cwg::defaultInitPacketMagicHeader;
    server.responsePacketMagicHeader = cwg::defaultResponsePacketMagicHeader;
    server.underloadPacketMagicHeader = cwg::defaultUnderloadPacketMagicHeader;
    server.transportPacketMagicHeader = cwg::defaultTransportPacketMagicHeader;
    // A key in the same form as a WireGuard private key, so the server's
    // tools take it as one.
    server.headerProtectionKey = WireguardConfigurator::genClientKeys().clientPrivKey;
    server.rekeyAfterTime = cwg::defaultRekeyAfterTime;
    server.rekeyTimeout = cwg::defaultRekeyTimeout;
    server.rejectAfterTime = cwg::defaultRejectAfterTime;
    server.keepaliveTimeout = cwg::defaultKeepaliveTimeout;
    server.maxHandshakeAttempts = cwg::defaultMaxHandshakeAttempts;
    server.randomTrailers = cwg::defaultRandomTrailers;
    server.disableCookies = cwg::defaultDisableCookies;
}

ErrorCode CwgInstaller::extractConfigFromContainer(DockerContainer container,
                                                   const corvane::ServerCredentials &credentials,
                                                   SshSession &sshSession, ContainerConfig &config)
{
    // Only DockerContainer::Cwg has the legacy path; any other value reads the current one.
    const QString path = container == DockerContainer::Cwg ? QString(cwg::serverLegacyConfigPath)
                                                           : QString(cwg::serverConfigPath);
    ErrorCode error = ErrorCode::NoError;
    const QByteArray text =
            sshSession.getTextFileFromContainer(container, credentials, path, error);
    // Leaves before config is touched, so a failed read keeps the caller's settings.
    if (error != ErrorCode::NoError)
        return error;
    const QMap<QString, QString> values = corvane::InstallerReadback::parseWireGuardStyle(text);

    corvane::CwgProtocolConfig *cwgConfig = config.getCwgProtocolConfig();
    // A configuration without a CWG part is no error; it is left unchanged.
    if (!cwgConfig)
        return ErrorCode::NoError;
    CwgServerConfig &server = cwgConfig->serverConfig;

    const QStringList address = values.value(QStringLiteral("Address")).split(QLatin1Char('/'));
    server.subnetAddress = address.at(0);
    if (address.size() >= 2)
        server.subnetCidr = address.at(1);

    // The special junk lines are comments in the file, since the server's
    // tools refuse keys they do not know.
    const std::pair<const char *, QString CwgServerConfig::*> fields[] = {
        { "Jc", &CwgServerConfig::junkPacketCount },
        { "Jmin", &CwgServerConfig::junkPacketMinSize },
        { "Jmax", &CwgServerConfig::junkPacketMaxSize },
        { "S1", &CwgServerConfig::initPacketJunkSize },
        { "S2", &CwgServerConfig::responsePacketJunkSize },
        { "H1", &CwgServerConfig::initPacketMagicHeader },
        { "H2", &CwgServerConfig::responsePacketMagicHeader },
        { "H3", &CwgServerConfig::underloadPacketMagicHeader },
        { "H4", &CwgServerConfig::transportPacketMagicHeader },
        { "# I1", &CwgServerConfig::specialJunk1 },
        { "# I2", &CwgServerConfig::specialJunk2 },
        { "# I3", &CwgServerConfig::specialJunk3 },
        { "# I4", &CwgServerConfig::specialJunk4 },
        { "# I5", &CwgServerConfig::specialJunk5 },
        { "S3", &CwgServerConfig::cookieReplyPacketJunkSize },
        { "S4", &CwgServerConfig::transportPacketJunkSize },
        { "HeaderProtectionKey", &CwgServerConfig::headerProtectionKey },
        { "ContentPaddingAddition", &CwgServerConfig::contentPaddingAddition },
        { "RekeyAfterTime", &CwgServerConfig::rekeyAfterTime },
        { "RekeyTimeout", &CwgServerConfig::rekeyTimeout },
        { "RejectAfterTime", &CwgServerConfig::rejectAfterTime },
        { "KeepaliveTimeout", &CwgServerConfig::keepaliveTimeout },
        { "MaxHandshakeAttempts", &CwgServerConfig::maxHandshakeAttempts },
        { "RandomTrailers", &CwgServerConfig::randomTrailers },
        { "DisableCookies", &CwgServerConfig::disableCookies },
    };
    // Each entry pairs its key with its field, so the order of the table is free, but a key must
    // be spelled as the parser returns it, the "# " of the special junk lines included. A key
    // missing from the file empties its field, so no older parameter survives next to the ones
    // read.
    for (const auto &[key, member] : fields)
        server.*member = values.value(QLatin1String(key));

    // Asked only after the loop, when the server part already holds the values from the file.
    server.protocolVersion = cwgConfig->serverProtocolVersion();
    return ErrorCode::NoError;
}
