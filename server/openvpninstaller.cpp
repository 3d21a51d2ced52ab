/*
 * Reads the settings of an installed OpenVPN server back into the stored configuration. The text
 * of the server's configuration file comes through the SSH session and is cut into a map from
 * directive name to arguments, from which the server part of the caller's ContainerConfig is
 * filled. A setting the file does not name keeps the value it had, while the two flags are
 * overwritten either way.
 */
#include "server/openvpninstaller.h"

#include "configs/openvpnprotocolconfig.h"
#include "core/protocolconstants.h"
#include "server/sshsession.h"

#include <QMap>

using corvane::ContainerConfig;
using corvane::DockerContainer;
using corvane::ErrorCode;

OpenVpnInstaller::OpenVpnInstaller(QObject *parent) : InstallerBase(parent) { }

ErrorCode
OpenVpnInstaller::extractConfigFromContainer(DockerContainer container,
                                             const corvane::ServerCredentials &credentials,
                                             SshSession &sshSession, ContainerConfig &config)
{
    ErrorCode error = ErrorCode::NoError;
    const QString text = QString::fromUtf8(sshSession.getTextFileFromContainer(
            container, credentials, corvane::protocols::openvpn::serverConfigPath, error));
    if (error != ErrorCode::NoError)
        return error;

    // Directive and arguments as written, split at single blanks: a doubled
    // blank keeps an empty argument, so values are taken exactly as they stand.
    QMap<QString, QString> directives;
    for (const QString &raw : text.split(QLatin1Char('\n'))) {
        const QString line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        QStringList parts = line.split(QLatin1Char(' '));
        // A directive without arguments has no value to store, so it stays out of the map.
        if (parts.size() < 2)
            continue;
        const QString name = parts.takeFirst();
        // A repeated directive keeps its last line, since insert replaces the earlier value.
        directives.insert(name, parts.join(QLatin1Char(' ')));
    }

    corvane::OpenVpnProtocolConfig *openVpn = config.getOpenVpnProtocolConfig();
    // A config without an OpenVPN part has nowhere to put the values; that is no error.
    if (!openVpn)
        return ErrorCode::NoError;
    corvane::OpenVpnServerConfig &server = openVpn->serverConfig;

    const QString subnet = directives.value(QStringLiteral("server"));
    if (!subnet.isEmpty())
        server.subnetAddress = subnet.split(QLatin1Char(' ')).at(0);
    // Looked for anywhere in the text: a commented-out line counts as well.
    server.ncpDisable = text.contains(QLatin1String("ncp-disable"));
    server.tlsAuth = text.contains(QLatin1String("tls-auth"));
    const QString cipher = directives.value(QStringLiteral("cipher"));
    if (!cipher.isEmpty())
        server.cipher = cipher;
    const QString hash = directives.value(QStringLiteral("auth"));
    if (!hash.isEmpty())
        server.hash = hash;
    return ErrorCode::NoError;
}
