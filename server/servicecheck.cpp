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

// The service's process alive and the port read by `portOf` listening on
// one of `transports` ("t", "u" or "tu" of netstat and ss).
QString listening(const QString &process, const QString &portOf, const QString &transports)
{
    return QStringLiteral("pgrep -x %1 >/dev/null 2>&1 && port=$(%2) && [ -n \"$port\" ] && { "
                          "netstat -ln%3 2>/dev/null || ss -ln%3 2>/dev/null; } | grep -q "
                          "\":$port[[:space:]]\"")
            .arg(process, portOf, transports);
}

// The port an MTProto proxy was started with: the word after -H in the start
// script the program filled.
const QString mtProtoPort = QStringLiteral(
        "awk '{ for (i = 1; i < NF; i++) if ($i == \"-H\") { gsub(/\"/, \"\", $(i + 1)); "
        "print $(i + 1); exit } }' /opt/corvane/start.sh");

// The test that the service answers, run as one shell condition.
QString serviceTest(DockerContainer container)
{
    switch (container) {
    case DockerContainer::OpenVpn:
        // Listening on the port its file names, on whichever transport.
        return listening(QStringLiteral("openvpn"),
                         QStringLiteral("awk '$1 == \"port\" { print $2; exit }' "
                                        "/opt/corvane/openvpn/server.conf"),
                         QStringLiteral("ut"));
    case DockerContainer::WireGuard:
    case DockerContainer::Cwg:
        // The older CWG image brings its interface up with its own tools
        // under the WireGuard names.
        return QStringLiteral("wg show wg0 >/dev/null 2>&1");
    case DockerContainer::Cwg2:
        return QStringLiteral("cwg show cwg0 >/dev/null 2>&1");
    case DockerContainer::Xray:
    case DockerContainer::SSXray:
        // Alive at two looks: an engine that refuses its file ends at once.
        return QStringLiteral(
                "pgrep xray >/dev/null 2>&1 && sleep 1 && pgrep xray >/dev/null 2>&1");
    case DockerContainer::MtProxy:
        return listening(QStringLiteral("mtproto-proxy"), mtProtoPort, QStringLiteral("t"));
    case DockerContainer::Telemt:
        return listening(QStringLiteral("telemt"),
                         QStringLiteral("awk '$1 == \"port\" && $2 == \"=\" { print $3; exit }' "
                                        "/data/config.toml"),
                         QStringLiteral("t"));
    case DockerContainer::Socks5Proxy:
        return listening(QStringLiteral("3proxy"),
                         QStringLiteral("awk '$1 == \"socks\" { for (i = 2; i <= NF; i++) if "
                                        "($i ~ /^-p[0-9]+$/) { print substr($i, 3); exit } }' "
                                        "/usr/local/3proxy/conf/3proxy.cfg"),
                         QStringLiteral("t"));
    case DockerContainer::TProxy:
        // The front answers on the container's HTTPS port, and the two
        // programs behind it run.
        return QStringLiteral("pgrep -x tproxy-server >/dev/null 2>&1 && ") +
                listening(QStringLiteral("mtproto-proxy"), mtProtoPort, QStringLiteral("t")) +
                QStringLiteral(" && ") +
                listening(QStringLiteral("caddy"), QStringLiteral("echo 443"), QStringLiteral("t"));
    default:
        // The services without a process of their own to look at (DNS,
        // SFTP, the Tor site, IPsec) are judged by the container running.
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
