/*
 * Runs a real openvpn server on loopback for tests and composes profiles a client can use against
 * it. The start methods first make a new temporary folder, then create certificates there with
 * openssl, copy given ones in, or remember paths to files kept elsewhere. They end in
 * startServer(), which runs openvpn with that folder as its working directory. Failures return
 * false and leave the reason in m_error. The folder exists only after a start, so the PKI file
 * helpers, openssl(), clientProfile() and restartServer() need one first. What the server prints
 * collects in m_log over retries and restarts.
 */
#include "openvpnpeer.h"

#include "testports.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QStandardPaths>
#include <QTcpSocket>
#include <QThread>

namespace {

// A UDP port of 127.0.0.1 for the server to bind.
quint16 freeUdpPort()
{
    return testPorts::reserve(testPorts::Kind::Udp);
}

} // namespace

OpenVpnPeer::OpenVpnPeer() = default;

OpenVpnPeer::~OpenVpnPeer()
{
    // Stopping here lets openvpn end on terminate(); QProcess's own destructor would kill it
    // outright.
    stop();
}

QString OpenVpnPeer::program()
{
    QString path = QStandardPaths::findExecutable(QStringLiteral("openvpn"));
    // With folders given, findExecutable() searches those alone, so a program on PATH wins. With
    // no match either time the path stays empty, which the start methods report as not installed.
    if (path.isEmpty())
        path = QStandardPaths::findExecutable(
                QStringLiteral("openvpn"),
                { QStringLiteral("/usr/sbin"), QStringLiteral("/sbin") });
    return path;
}

QString OpenVpnPeer::readProfile(const QString &path)
{
    // A port held bound but not listening: connecting to it is refused, and no
    // other test can take it meanwhile.
    QTcpSocket holder;
    if (!holder.bind(QHostAddress::LocalHost, 0))
        return QStringLiteral("no loopback port");
    QProcess openvpn;
    openvpn.setProcessChannelMode(QProcess::MergedChannels);
    openvpn.start(program(),
                  { "--config", path, "--management", "127.0.0.1",
                    QString::number(holder.localPort()), "--management-client", "--dev", "null",
                    "--verb", "4", "--route-noexec", "--ifconfig-noexec" });
    // A program still running after 60 seconds is killed, and what it printed up to then is
    // returned all the same.
    if (!openvpn.waitForFinished(60000)) {
        openvpn.kill();
        openvpn.waitForFinished(5000);
    }
    return QString::fromUtf8(openvpn.readAll());
}

QString OpenVpnPeer::file(const QString &name) const
{
    return m_dir->filePath(name);
}

QString OpenVpnPeer::readFile(const QString &name) const
{
    QFile f(file(name));
    // A file that cannot be opened reads as an empty string, just as an empty file does.
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll());
}

bool OpenVpnPeer::openssl(const QStringList &arguments)
{
    QProcess process;
    process.setWorkingDirectory(m_dir->path());
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(QStringLiteral("openssl"), arguments);
    // waitForFinished() is also false when openssl could not be started, so a missing program is
    // reported here too. The exit status is checked before the exit code because the code means
    // something only after a normal exit.
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        m_error = QStringLiteral("openssl %1 failed: %2")
                          .arg(arguments.join(QLatin1Char(' ')),
                               QString::fromUtf8(process.readAll()));
        return false;
    }
    return true;
}

bool OpenVpnPeer::makePki()
{
    // The -nodes option leaves the keys without a passphrase, which openssl would otherwise ask
    // for here and openvpn again when it loads the key.
    const QStringList ecKey = { QStringLiteral("-newkey"), QStringLiteral("ec"),
                                QStringLiteral("-pkeyopt"),
                                QStringLiteral("ec_paramgen_curve:prime256v1"),
                                QStringLiteral("-nodes") };
    // The CA comes first because both leaves below are signed with ca.key.
    if (!openssl(QStringList{ QStringLiteral("req"), QStringLiteral("-x509") } + ecKey +
                 QStringList{ QStringLiteral("-keyout"), QStringLiteral("ca.key"),
                              QStringLiteral("-out"), QStringLiteral("ca.crt"),
                              QStringLiteral("-subj"), QStringLiteral("/CN=Test CA"),
                              QStringLiteral("-days"), QStringLiteral("2") }))
        return false;
    for (const QString &role : { QStringLiteral("server"), QStringLiteral("client") }) {
        QFile ext(file(role + QStringLiteral(".ext")));
        if (!ext.open(QIODevice::WriteOnly))
            return false;
        // The signing step below takes the certificate's extensions from this file. The usage has
        // to fit the role: clientProfile() writes "remote-cert-tls server", which makes a client
        // refuse a server certificate without serverAuth.
        ext.write(QStringLiteral("keyUsage=digitalSignature\nextendedKeyUsage=%1\n")
                          .arg(role == QLatin1String("server") ? QStringLiteral("serverAuth")
                                                               : QStringLiteral("clientAuth"))
                          .toUtf8());
        // Closed before openssl runs, so the text is on disk when the other process reads it.
        ext.close();
        if (!openssl(QStringList{ QStringLiteral("req") } + ecKey +
                     QStringList{ QStringLiteral("-keyout"), role + QStringLiteral(".key"),
                                  QStringLiteral("-out"), role + QStringLiteral(".csr"),
                                  QStringLiteral("-subj"), QStringLiteral("/CN=") + role }))
            return false;
        // For the role "server" this turns server.csr into server.crt, signed by the CA, with
        // server.ext applied. The -CAcreateserial option makes the CA's serial number file when
        // there is none yet.
        if (!openssl({ QStringLiteral("x509"), QStringLiteral("-req"), QStringLiteral("-in"),
                       role + QStringLiteral(".csr"), QStringLiteral("-CA"),
                       QStringLiteral("ca.crt"), QStringLiteral("-CAkey"), QStringLiteral("ca.key"),
                       QStringLiteral("-CAcreateserial"), QStringLiteral("-out"),
                       role + QStringLiteral(".crt"), QStringLiteral("-days"), QStringLiteral("2"),
                       QStringLiteral("-extfile"), role + QStringLiteral(".ext") }))
            return false;
    }
    return true;
}

bool OpenVpnPeer::start()
{
    // Replacing m_dir deletes an earlier folder with its keys and certificates, so a path from
    // pkiFile() holds only until the next start.
    m_dir = std::make_unique<QTemporaryDir>();
    if (!m_dir->isValid()) {
        m_error = QStringLiteral("no temporary folder");
        return false;
    }
    const QString openvpn = program();
    if (openvpn.isEmpty()) {
        m_error = QStringLiteral("openvpn is not installed (scripts/install-deps.sh installs it)");
        return false;
    }
    if (!makePki())
        return false;
    return startServer(0);
}

bool OpenVpnPeer::startWithFiles(const ServerFiles &files)
{
    m_dir = std::make_unique<QTemporaryDir>();
    if (!m_dir->isValid()) {
        m_error = QStringLiteral("no temporary folder");
        return false;
    }
    if (program().isEmpty()) {
        m_error = QStringLiteral("openvpn is not installed (scripts/install-deps.sh installs it)");
        return false;
    }
    // Kept as a copy because startServer() reads it again on every restart. Its being set is what
    // switches the command line from the folder's own file names to these paths.
    m_files = std::make_unique<ServerFiles>(files);
    m_serverArguments = files.serverArguments;
    return startServer(0);
}

bool OpenVpnPeer::start(const GivenPki &pki)
{
    m_dir = std::make_unique<QTemporaryDir>();
    if (!m_dir->isValid()) {
        m_error = QStringLiteral("no temporary folder");
        return false;
    }
    if (program().isEmpty()) {
        m_error = QStringLiteral("openvpn is not installed (scripts/install-deps.sh installs it)");
        return false;
    }
    // The copies get the names startServer() passes by default. No client certificate or key is
    // among them, so this start gives clientProfile() nothing for its cert and key blocks.
    const QList<std::pair<QString, QString>> files = {
        { pki.caFile, QStringLiteral("ca.crt") },
        { pki.certFile, QStringLiteral("server.crt") },
        { pki.keyFile, QStringLiteral("server.key") },
    };
    for (const auto &[from, to] : files) {
        if (!QFile::copy(from, file(to))) {
            m_error = QStringLiteral("cannot copy %1 into the peer's folder").arg(from);
            return false;
        }
    }
    m_serverArguments = pki.serverArguments;
    return startServer(0);
}

bool OpenVpnPeer::restartServer()
{
    // The old process must be gone first: it holds the port, and QProcess refuses to start while
    // it is still running one.
    stop();
    return startServer(m_port);
}

bool OpenVpnPeer::startServer(quint16 preferredPort)
{
    const QString openvpn = program();
    // The free port is found by binding and releasing it; another test may take
    // it in between, so a server that dies at once is tried again.
    for (int attempt = 0; attempt < 5; ++attempt) {
        // The preferred port counts for the first attempt alone. On a restart with 40000, attempt
        // 0 uses 40000 and attempts 1 to 4 take new ports; a profile made before then no longer
        // fits, and port() tells the current one.
        m_port = (attempt == 0 && preferredPort != 0) ? preferredPort : freeUdpPort();
        // Relative names such as ca.crt are looked up in this folder. A relative path in
        // ServerFiles would be too, so those need to be absolute.
        m_server.setWorkingDirectory(m_dir->path());
        m_server.setProcessChannelMode(QProcess::MergedChannels);
        // "ping 1" keeps a packet a second going, so the client's byte counters
        // move (OpenVPN reports them only when traffic passes). "float" lets
        // a later client, from another port, take over from an earlier one.
        QStringList arguments = {
            QStringLiteral("--dev"),   QStringLiteral("null"),       QStringLiteral("--proto"),
            QStringLiteral("udp"),     QStringLiteral("--local"),    QStringLiteral("127.0.0.1"),
            QStringLiteral("--lport"), QString::number(m_port),      QStringLiteral("--tls-server"),
            QStringLiteral("--dh"),    QStringLiteral("none"),       QStringLiteral("--ca"),
            QStringLiteral("ca.crt"),  QStringLiteral("--cert"),     QStringLiteral("server.crt"),
            QStringLiteral("--key"),   QStringLiteral("server.key"), QStringLiteral("--ping"),
            QStringLiteral("1"),       QStringLiteral("--float"),    QStringLiteral("--verb"),
            QStringLiteral("3")
        };
        if (m_files) {
            // Overwrites the entry after the option: "--ca" is at index 11, so "ca.crt" at index
            // 12 becomes m_files->ca. Options with no default entry are appended instead.
            const auto replaceValue = [&arguments](const QString &option, const QString &value) {
                const qsizetype at = arguments.indexOf(option);
                if (at >= 0 && at + 1 < arguments.size())
                    arguments[at + 1] = value;
            };
            replaceValue(QStringLiteral("--ca"), m_files->ca);
            replaceValue(QStringLiteral("--cert"), m_files->cert);
            replaceValue(QStringLiteral("--key"), m_files->key);
            if (!m_files->crlVerify.isEmpty())
                arguments << QStringLiteral("--crl-verify") << m_files->crlVerify;
            if (!m_files->user.isEmpty())
                arguments << QStringLiteral("--user") << m_files->user;
            if (!m_files->group.isEmpty())
                arguments << QStringLiteral("--group") << m_files->group;
        }
        arguments += m_serverArguments;
        m_server.start(openvpn, arguments);
        // A program that cannot be launched is no matter of ports, so this gives up without
        // another attempt.
        if (!m_server.waitForStarted(10000)) {
            m_error = QStringLiteral("openvpn server did not start: ") + m_server.errorString();
            return false;
        }
        // Bound and waiting once it says so; it exits at once when the port is taken.
        QDeadlineTimer deadline(10000);
        QByteArray output;
        // Waiting in slices of 100 ms notices a server that exits early without using up the ten
        // seconds. The search covers this attempt's whole output because the phrase may arrive
        // split over two chunks.
        while (!deadline.hasExpired() && m_server.state() == QProcess::Running) {
            m_server.waitForReadyRead(100);
            const QByteArray chunk = m_server.readAll();
            output += chunk;
            m_log += QString::fromUtf8(chunk);
            if (output.contains("link local (bound)"))
                break;
        }
        // The phrase alone is not enough, since the server may have ended after printing it. On
        // success the text left by failed attempts is cleared.
        if (m_server.state() == QProcess::Running && output.contains("link local (bound)")) {
            m_error.clear();
            return true;
        }
        m_error = QStringLiteral("openvpn server did not come up: ") + QString::fromUtf8(output);
        // Ends a server that runs but never reported its port, so m_server is free for the next
        // attempt. For one that has already exited it does nothing.
        stop();
    }
    return false;
}

void OpenVpnPeer::stop()
{
    // Asks first, and kills when five seconds bring no exit. The wait after either matters: the
    // port and m_server can be used again only once the process is gone.
    if (m_server.state() != QProcess::NotRunning) {
        m_server.terminate();
        if (!m_server.waitForFinished(5000)) {
            m_server.kill();
            m_server.waitForFinished(5000);
        }
    }
}

QString OpenVpnPeer::serverLog()
{
    // startServer() stops reading once the server is up, so later lines stay in QProcess until
    // this call collects them.
    m_log += QString::fromUtf8(m_server.readAll());
    return m_log;
}

QString OpenVpnPeer::clientProfile(const QStringList &extra) const
{
    // The remote line takes the port as it is now, so a profile belongs to the server running at
    // the time of the call. Trimming the certificates puts each closing tag right after the last
    // line of its text.
    QStringList lines = {
        QStringLiteral("client"),
        QStringLiteral("dev null"),
        QStringLiteral("proto udp"),
        QStringLiteral("remote 127.0.0.1 %1").arg(m_port),
        QStringLiteral("nobind"),
        QStringLiteral("remote-cert-tls server"),
        QStringLiteral("ping 1"),
        QStringLiteral("verb 3"),
        QStringLiteral("<ca>"),
        readFile(QStringLiteral("ca.crt")).trimmed(),
        QStringLiteral("</ca>"),
        QStringLiteral("<cert>"),
        readFile(QStringLiteral("client.crt")).trimmed(),
        QStringLiteral("</cert>"),
        QStringLiteral("<key>"),
        readFile(QStringLiteral("client.key")).trimmed(),
        QStringLiteral("</key>"),
    };
    lines += extra;
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}
