#include "server/servicecheck.h"

#include "core/containerutils.h"
#include "core/logger.h"
#include "server/scriptsplicing.h"
#include "server/scriptvars.h"
#include "server/sshsession.h"

#include <QMutex>
#include <QMutexLocker>
#include <QStringList>

namespace corvane::ServiceCheck {

namespace {

Logger &serviceCheckLogger()
{
    static Logger instance(QStringLiteral("ServiceCheck"));
    return instance;
}

const QString upMarker = QStringLiteral("corvane_service=up");
const QString downMarker = QStringLiteral("corvane_service=down");
const QString logPrefix = QStringLiteral("corvane_log: ");
const QString restartMarker = QStringLiteral("corvane_restart=ok");

// The test that the service answers, run as one shell condition.
QString serviceTest(DockerContainer container)
{
    switch (container) {
    case DockerContainer::OpenVpn:
        // Listening on the port its file names, on whichever transport.
        return QStringLiteral(
                "pgrep -x openvpn >/dev/null 2>&1 && port=$(awk '$1 == \"port\" { print $2; exit "
                "}' /opt/corvane/openvpn/server.conf) && [ -n \"$port\" ] && { netstat -lnut "
                "2>/dev/null || ss -lnut 2>/dev/null; } | grep -q \":$port[[:space:]]\"");
    case DockerContainer::WireGuard:
        return QStringLiteral("wg show wg0 >/dev/null 2>&1");
    case DockerContainer::Cwg2:
        return QStringLiteral("cwg show cwg0 >/dev/null 2>&1");
    case DockerContainer::Xray:
    case DockerContainer::SSXray:
        // Alive at two looks: an engine that refuses its file ends at once.
        return QStringLiteral(
                "pgrep xray >/dev/null 2>&1 && sleep 1 && pgrep xray >/dev/null 2>&1");
    default:
        // The older CWG container, like the proxies, is judged by its start
        // marker and its running state alone.
        return {};
    }
}

} // namespace

QString serviceName(DockerContainer container)
{
    return ContainerUtils::containerHumanName(container);
}

QString script(DockerContainer container, Start start)
{
    const QString test = serviceTest(container);
    if (test.isEmpty())
        return {};
    // A start script run beside the old process says when that one is gone
    // and the new one was started: a look before that would see the old
    // one. After a restart every process is new. Twenty looks a second
    // apart bound the wait.
    const QString launched = start == Start::Exec
            ? QStringLiteral("grep -q corvane_start=launched \"$log\" 2>/dev/null && ")
            : QString();
    return QStringLiteral("log=%1\n"
                          "for look in 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20; do\n"
                          "    if %6%2; then\n"
                          "        echo %3\n"
                          "        exit 0\n"
                          "    fi\n"
                          "    sleep 1\n"
                          "done\n"
                          "echo %4\n"
                          "tail -n 15 \"$log\" 2>/dev/null | grep -v corvane_start= | "
                          "sed 's/^/%5/'\n")
            .arg(QLatin1String(startLogPath), test, upMarker, downMarker, logPrefix, launched);
}

ErrorCode result(DockerContainer container, const QString &output, QString *detail)
{
    const QStringList lines = output.split(QLatin1Char('\n'));
    QStringList log;
    bool up = false;
    for (const QString &line : lines) {
        const QString trimmed = line.trimmed();
        if (trimmed == upMarker)
            up = true;
        else if (line.startsWith(logPrefix))
            log << line.mid(logPrefix.size());
    }
    if (up)
        return ErrorCode::NoError;
    if (detail) {
        *detail = QObject::tr("%1 did not start in its container.").arg(serviceName(container));
        if (!log.isEmpty())
            *detail += QLatin1Char('\n') + QObject::tr("Its last log lines:") + QLatin1Char('\n') +
                    log.join(QLatin1Char('\n'));
    }
    return ErrorCode::ServerServiceNotStarted;
}

ErrorCode waitUntilServing(SshSession &session, const ServerCredentials &credentials,
                           DockerContainer container, Start start, QString *detail)
{
    const QString check = script(container, start);
    if (check.isEmpty())
        return ErrorCode::NoError;
    QMutex mutex;
    QString output;
    const SshSession::OutputCallback collect = [&output, &mutex](const QString &chunk,
                                                                 libssh::Client &) {
        QMutexLocker lock(&mutex);
        output += chunk;
        return ErrorCode::NoError;
    };
    const ErrorCode run = session.runContainerScript(credentials, container, check, collect, {});
    if (run != ErrorCode::NoError)
        return run;
    QMutexLocker lock(&mutex);
    const ErrorCode verdict = result(container, output, detail);
    if (verdict != ErrorCode::NoError)
        serviceCheckLogger().warning()
                << serviceName(container) << "is not serving after its start";
    return verdict;
}

ErrorCode restartAndCheck(SshSession &session, const ServerCredentials &credentials,
                          DockerContainer container, QString *detail)
{
    ErrorCode error = ErrorCode::NoError;
    const QString command = ScriptSplicing::fillScript(
            QStringLiteral("sudo docker restart $CONTAINER_NAME && echo %1").arg(restartMarker),
            genBaseVars(credentials, container, QString(), QString()), error);
    if (error != ErrorCode::NoError)
        return error;
    QMutex mutex;
    QString output;
    const SshSession::OutputCallback collect = [&output, &mutex](const QString &chunk,
                                                                 libssh::Client &) {
        QMutexLocker lock(&mutex);
        output += chunk;
        return ErrorCode::NoError;
    };
    const ErrorCode run = session.runScript(credentials, command, collect, {});
    if (run != ErrorCode::NoError)
        return run;
    {
        QMutexLocker lock(&mutex);
        if (!output.split(QLatin1Char('\n')).contains(restartMarker)) {
            serviceCheckLogger().warning() << serviceName(container) << "was not restarted";
            return ErrorCode::ServerRestartFailed;
        }
    }
    return waitUntilServing(session, credentials, container, Start::Restart, detail);
}

} // namespace corvane::ServiceCheck
