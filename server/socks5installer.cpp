/*
 * Fills in the login of a SOCKS5 proxy's configuration, either with fresh values over the result
 * of createBaseConfig or with those found in the container's proxy file. Reading back is best
 * effort: the credentials already in the configuration stay unless the file yields a full match.
 * The caller therefore cannot tell from the returned code whether anything was read.
 */
#include "server/socks5installer.h"

#include "configs/socks5proxyprotocolconfig.h"
#include "core/protocolconstants.h"
#include "core/utils.h"
#include "server/sshsession.h"

#include <QRegularExpression>

using corvane::ContainerConfig;
using corvane::DockerContainer;
using corvane::ErrorCode;
using corvane::TransportProto;

Socks5Installer::Socks5Installer(QObject *parent) : InstallerBase(parent) { }

ContainerConfig Socks5Installer::generateConfig(DockerContainer container, int port,
                                                TransportProto transportProto)
{
    ContainerConfig config = createBaseConfig(container, port, transportProto);
    if (corvane::Socks5ProxyProtocolConfig *socks = config.getSocks5ProxyProtocolConfig()) {
        socks->userName = corvane::protocols::socks5Proxy::defaultUserName;
        socks->password = Utils::getRandomString(16);
    }
    return config;
}

ErrorCode Socks5Installer::extractConfigFromContainer(DockerContainer container,
                                                      const corvane::ServerCredentials &credentials,
                                                      SshSession &sshSession,
                                                      ContainerConfig &config)
{
    // Both checks come before the session is used, so nothing is fetched when there is no place to
    // store the result.
    if (container != DockerContainer::Socks5Proxy)
        return ErrorCode::NoError;
    corvane::Socks5ProxyProtocolConfig *socks = config.getSocks5ProxyProtocolConfig();
    if (!socks)
        return ErrorCode::NoError;

    ErrorCode error = ErrorCode::NoError;
    const QByteArray bytes = sshSession.getTextFileFromContainer(
            DockerContainer::Socks5Proxy, credentials,
            corvane::protocols::socks5Proxy::proxyConfigPath, error);
    // The read error ends here and is not passed on; the caller keeps its present credentials.
    if (error != ErrorCode::NoError)
        return ErrorCode::NoError;
    const QByteArray text = bytes.trimmed();
    if (text.isEmpty())
        return ErrorCode::NoError;

    // The name runs to the first colon and the password to the next blank,
    // whatever characters they hold: a name or password that is more than
    // a word is read whole, not dropped.
    static const QRegularExpression usersLine(QStringLiteral("users ([^\\s:]+):CL:(\\S+)"));
    // The first match in the text wins: "users user1:CL:pass1 user2:CL:pass2" gives user1 and
    // pass1.
    const QRegularExpressionMatch match = usersLine.match(QString::fromUtf8(text));
    if (match.hasMatch()) {
        // Both values come from one match, so an old name is never paired with a new password.
        socks->userName = match.captured(1);
        socks->password = match.captured(2);
    }
    return ErrorCode::NoError;
}
