/*
 * Runs a private nginx master with one worker in a fresh folder under /tmp, so a test can talk to
 * a real web server over HTTP and optionally HTTPS. start() builds the folder, issues a
 * certificate if one is needed, then picks ports, writes the config and launches nginx, retrying
 * on a port clash. Success means a TCP connect to each wanted port went through. Failures return
 * false with the reason in m_error, except that writeFile() leaves it unset. The logs are read
 * straight from the folder, which stays in place after stop().
 */
#include "nginxpeer.h"

#include "testports.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>

#include <unistd.h>

namespace {

// start() treats a result of 0 as a failed attempt.
quint16 freeTcpPort()
{
    return testPorts::reserve(testPorts::Kind::Tcp);
}

// Mode 0755: workers running as nobody must be able to enter and read the folders, but not write
// to them.
constexpr QFile::Permissions kWorldReadableDir = QFile::ReadOwner | QFile::WriteOwner |
        QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;

} // namespace

NginxPeer::NginxPeer() = default;

NginxPeer::~NginxPeer()
{
    // Stopping here gives nginx a SIGTERM first; left to itself, the QProcess destructor would
    // kill the master outright, with no chance to end its worker.
    stop();
}

QString NginxPeer::program()
{
    QString path = QStandardPaths::findExecutable(QStringLiteral("nginx"));
    // The sbin folders are often missing from an ordinary user's PATH, so they are searched
    // explicitly.
    if (path.isEmpty())
        path = QStandardPaths::findExecutable(
                QStringLiteral("nginx"), { QStringLiteral("/usr/sbin"), QStringLiteral("/sbin") });
    return path;
}

QString NginxPeer::prefix() const
{
    // Empty until start() has made the folder, and different after each start().
    return m_dir ? m_dir->path() : QString();
}

QString NginxPeer::httpUrl() const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(m_httpPort);
}

QString NginxPeer::httpsUrl() const
{
    // Uses the host name rather than the address, though nginx listens on 127.0.0.1. The port is 0
    // unless the last start() asked for https.
    return QStringLiteral("https://localhost:%1").arg(m_httpsPort);
}

// Needs the folder from start(): before that the prefix is empty and the path would begin at the
// filesystem root. Each start() makes a new folder, so files for one run must be written after it.
// An existing file is replaced.
bool NginxPeer::writeFile(const QString &relativePath, const QByteArray &bytes)
{
    const QString file = prefix() + QLatin1Char('/') + relativePath;
    QDir().mkpath(QFileInfo(file).path());
    QFile f(file);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
        return false;
    f.close();
    // Mode 0644, set explicitly so that the umask cannot keep workers running as nobody from
    // reading the file.
    return f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup |
                            QFile::ReadOther);
}

bool NginxPeer::writeConfig(const Options &options)
{
    const QString locations = options.locations.isEmpty()
            ? QStringLiteral("location / { return 200 \"ok\\n\"; }")
            : options.locations;
    // Stays empty without https, so the last placeholder of the config then vanishes.
    QString tls;
    if (options.https) {
        TestCa::Leaf leaf = options.leaf;
        // A certificate given by the caller wins; otherwise one is issued that covers both the
        // name and the loopback address.
        if (leaf.certFile.isEmpty()) {
            leaf = m_ca.issue(QStringLiteral("localhost"),
                              { QStringLiteral("DNS:localhost"), QStringLiteral("IP:127.0.0.1") });
            if (leaf.certFile.isEmpty()) {
                m_error = m_ca.errorString();
                return false;
            }
        }
        // The same locations serve both servers. They go in through one arg() call with several
        // strings, which replaces in a single pass, so a percent sign followed by a digit inside
        // them is not taken for a placeholder.
        tls = QStringLiteral("    server {\n"
                             "        listen 127.0.0.1:%1 ssl;\n"
                             "        ssl_certificate %2;\n"
                             "        ssl_certificate_key %3;\n"
                             "        root www;\n"
                             "%4\n"
                             "    }\n")
                      .arg(m_httpsPort)
                      .arg(leaf.certFile, leaf.keyFile, locations);
    }
    // No `user` line: as root the workers become nobody, as anyone else they
    // stay the caller. Temporary paths inside the prefix, writable by workers.
    const QString conf =
            QStringLiteral("daemon off;\n"
                           "master_process on;\n"
                           "worker_processes 1;\n"
                           "pid nginx.pid;\n"
                           "error_log error.log info;\n"
                           "events { worker_connections 256; }\n"
                           "http {\n"
                           "    default_type application/octet-stream;\n"
                           "    client_body_temp_path tmp/body;\n"
                           "    proxy_temp_path tmp/proxy;\n"
                           "    fastcgi_temp_path tmp/fastcgi;\n"
                           "    uwsgi_temp_path tmp/uwsgi;\n"
                           "    scgi_temp_path tmp/scgi;\n"
                           "    keepalive_requests 100000;\n"
                           "    log_format probe '$request_method $uri $status $body_bytes_sent "
                           "conn=$connection reqs=$connection_requests ct=\"$http_content_type\" "
                           "rid=\"$http_x_client_request_id\" expect=\"$http_expect\" "
                           "ae=\"$http_accept_encoding\" ce=\"$sent_http_content_encoding\"';\n"
                           "    access_log access.log probe;\n"
                           "%1\n"
                           "    server {\n"
                           "        listen 127.0.0.1:%2;\n"
                           "        root www;\n"
                           "%3\n"
                           "    }\n"
                           "%4"
                           "}\n")
                    .arg(options.httpExtra)
                    .arg(m_httpPort)
                    .arg(locations, tls);
    return writeFile(QStringLiteral("nginx.conf"), conf.toUtf8());
}

bool NginxPeer::waitListening(quint16 port)
{
    // The deadline is checked only between tries, so the last connect may overrun it by up to half
    // a second. With https each port gets its own 20 seconds.
    QDeadlineTimer deadline(20000);
    while (!deadline.hasExpired()) {
        if (m_process.state() == QProcess::NotRunning)
            return false;
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, port);
        if (socket.waitForConnected(500))
            return true;
        QThread::msleep(20);
    }
    return false;
}

bool NginxPeer::start(const Options &options)
{
    // The old server must be down before m_dir is replaced, as it works inside that folder.
    stop();
    if (program().isEmpty()) {
        m_error = QStringLiteral("nginx is not installed (nginx-light, scripts/install-deps.sh)");
        return false;
    }
    // Under /tmp, not the test's private TMPDIR: that one is 0700, and
    // nobody (the workers under root) could not reach the files below it.
    m_dir = std::make_unique<QTemporaryDir>(QStringLiteral("/tmp/corvane-nginx-XXXXXX"));
    if (!m_dir->isValid()) {
        m_error = QStringLiteral("no folder for nginx");
        return false;
    }
    QFile::setPermissions(m_dir->path(), kWorldReadableDir);
    for (const char *sub : { "www", "tmp", "tmp/body", "tmp/proxy", "tmp/fastcgi", "tmp/uwsgi",
                             "tmp/scgi", "logs" }) {
        const QString p = m_dir->path() + QLatin1Char('/') + QLatin1String(sub);
        QDir().mkpath(p);
        // Set after mkpath(), whose result depends on the umask. "www" ends up 0755, while "tmp"
        // and "tmp/body" become 0777 so that workers can store temporary files there.
        QFile::setPermissions(p,
                              kWorldReadableDir |
                                      (QLatin1String(sub).startsWith(QLatin1String("tmp"))
                                               ? QFile::WriteOther | QFile::WriteGroup
                                               : QFile::Permissions()));
    }
    // The CA is needed only when writeConfig() has to issue the certificate itself.
    if (options.https && options.leaf.certFile.isEmpty() &&
        !m_ca.create(m_dir->path() + QStringLiteral("/ca"))) {
        m_error = m_ca.errorString();
        return false;
    }
    // A port can be taken between probing and nginx's bind: try again.
    for (int attempt = 0; attempt < 5; ++attempt) {
        m_httpPort = freeTcpPort();
        m_httpsPort = options.https ? freeTcpPort() : 0;
        // A missing port, or the same port for both servers, uses up one of the five attempts.
        if (!m_httpPort || (options.https && (!m_httpsPort || m_httpsPort == m_httpPort)))
            continue;
        // Written anew on each attempt because the ports are part of the config.
        if (!writeConfig(options))
            return false;
        m_process.setProcessChannelMode(QProcess::MergedChannels);
        m_process.setWorkingDirectory(m_dir->path());
        // The -e option sends messages from before the config is read to error.log too, so a
        // config error also reaches errorLog().
        m_process.start(program(),
                        { QStringLiteral("-p"), m_dir->path() + QLatin1Char('/'),
                          QStringLiteral("-c"), QStringLiteral("nginx.conf"), QStringLiteral("-e"),
                          QStringLiteral("error.log") });
        if (!m_process.waitForStarted(10000)) {
            m_error = QStringLiteral("nginx did not start: ") + m_process.errorString();
            return false;
        }
        if (waitListening(m_httpPort) && (!options.https || waitListening(m_httpsPort)))
            return true;
        const QString log = errorLog();
        stop();
        // Only a port clash is worth another attempt; a bad location block, for example, would
        // fail again, so its log is returned as the error.
        if (!log.contains(QLatin1String("Address already in use"))) {
            m_error = QStringLiteral("nginx failed: ") + log;
            return false;
        }
    }
    m_error = QStringLiteral("no free port for nginx");
    return false;
}

bool NginxPeer::start()
{
    return start(Options());
}

// Does nothing when nginx is not running. Otherwise it blocks for up to 10 seconds, then kills the
// process and waits up to 5 more.
void NginxPeer::stop()
{
    if (m_process.state() != QProcess::NotRunning) {
        m_process.terminate(); // SIGTERM: fast shutdown of master and workers
        if (!m_process.waitForFinished(10000)) {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
    }
}

// One entry per logged request in the "probe" format, oldest first; empty when the file cannot be
// opened. nginx logs a request when it ends, so a client may have its response slightly before the
// line appears.
QStringList NginxPeer::accessLog() const
{
    QFile f(prefix() + QStringLiteral("/access.log"));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// Also used by start() to tell a port clash from other failures. An unreadable log gives an empty
// string, which counts as another failure.
QString NginxPeer::errorLog() const
{
    QFile f(prefix() + QStringLiteral("/error.log"));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll());
}
