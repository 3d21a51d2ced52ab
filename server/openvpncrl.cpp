#include "server/openvpncrl.h"

#include "core/logger.h"
#include "server/scriptvars.h"
#include "server/sshsession.h"

#include <QLocale>
#include <QMutex>
#include <QMutexLocker>
#include <QRegularExpression>

#include <algorithm>

namespace corvane::OpenVpnCrl {

namespace {

Logger &openVpnCrlLogger()
{
    static Logger instance(QStringLiteral("OpenVpnCrl"));
    return instance;
}

const QString renewedMarker = QStringLiteral("corvane_crl=ok");

QString runAndCollect(SshSession &session, const ServerCredentials &credentials,
                      DockerContainer container, const QString &script, ErrorCode &error)
{
    QMutex mutex;
    QString output;
    const SshSession::OutputCallback collect = [&output, &mutex](const QString &chunk,
                                                                 libssh::Client &) {
        QMutexLocker lock(&mutex);
        output += chunk;
        return ErrorCode::NoError;
    };
    error = session.runScript(
            credentials,
            SshSession::replaceVars(script,
                                    genBaseVars(credentials, container, QString(), QString())),
            collect, {});
    QMutexLocker lock(&mutex);
    return output;
}

} // namespace

QDateTime parseNextUpdate(const QString &output)
{
    static const QRegularExpression line(QStringLiteral("(?:^|\\n)nextUpdate=([^\\n]+)"));
    const QRegularExpressionMatch match = line.match(output);
    if (!match.hasMatch())
        return {};
    // OpenSSL pads a one-digit day with a blank: "Jun  4".
    const QString text = match.captured(1).simplified();
    QDateTime time = QLocale::c().toDateTime(text, QStringLiteral("MMM d HH:mm:ss yyyy 'GMT'"));
    if (!time.isValid())
        return {};
    time.setTimeSpec(Qt::UTC);
    return time;
}

bool isRenewalDue(const QDateTime &nextUpdate, const QDateTime &now)
{
    return !nextUpdate.isValid() || now.addDays(renewalDays) > nextUpdate;
}

QString generateCommand()
{
    return QStringLiteral("EASYRSA_CRL_DAYS=%1 easyrsa gen-crl && cp pki/crl.pem crl.pem && "
                          "chmod 644 crl.pem")
            .arg(validityDays);
}

ErrorCode renewIfDue(SshSession &session, const ServerCredentials &credentials,
                     DockerContainer container, const QDateTime &now)
{
    ErrorCode error = ErrorCode::NoError;
    const QString read = runAndCollect(
            session, credentials, container,
            QStringLiteral("sudo docker exec -i $CONTAINER_NAME sh -c 'openssl crl -in "
                           "/opt/corvane/openvpn/crl.pem -noout -nextupdate'"),
            error);
    if (error != ErrorCode::NoError)
        return error;
    const QDateTime nextUpdate = parseNextUpdate(read);
    if (!isRenewalDue(nextUpdate, now))
        return ErrorCode::NoError;

    openVpnCrlLogger().info()
            << "renewing the revocation list"
            << (nextUpdate.isValid()
                        ? QStringLiteral("that ends on %1").arg(nextUpdate.toString(Qt::ISODate))
                        : QStringLiteral("whose end could not be read"));
    const QString renewed = runAndCollect(
            session, credentials, container,
            QStringLiteral("sudo docker exec -i $CONTAINER_NAME bash -c 'cd /opt/corvane/openvpn "
                           "&& %1 && echo %2'")
                    .arg(generateCommand(), renewedMarker),
            error);
    if (error != ErrorCode::NoError)
        return error;
    const QStringList lines = renewed.split(QLatin1Char('\n'));
    if (std::none_of(lines.begin(), lines.end(),
                     [](const QString &line) { return line.trimmed() == renewedMarker; })) {
        openVpnCrlLogger().warning() << "the revocation list was not renewed";
        return ErrorCode::ServerDockerFailedError;
    }
    return ErrorCode::NoError;
}

} // namespace corvane::OpenVpnCrl
