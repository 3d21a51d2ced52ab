#pragma once

// Shared by the installer read-back tests: the loopback SSH server (root
// only) with fake containers, helpers to lay files into them the way the
// server scripts do, and the command log that tells how many SSH commands a
// read-back took.
#include "../support/testports.h"
#include "configs/containerconfig.h"
#include "configs/servercredentials.h"
#include "core/containerutils.h"
#include "server/scriptregistry.h"
#include "server/scriptsplicing.h"
#include "server/scriptvars.h"
#include "server/sshclient.h"
#include "server/sshsession.h"
#include "sshtestserver.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <memory>

namespace readback {

using corvane::DockerContainer;
using corvane::ErrorCode;
using corvane::ServerCredentials;
using namespace std::chrono_literals;

inline bool writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
            file.write(bytes) == bytes.size();
}

inline QString name(DockerContainer container)
{
    return corvane::ContainerUtils::containerToString(container);
}

class Fixture
{
public:
    // Empty when the server runs, else why not (for QSKIP).
    QString start(const QStringList &shims = { QStringLiteral("sudo"), QStringLiteral("docker") })
    {
        if (m_server)
            return {};
        if (!SshTestServer::isRoot())
            return QStringLiteral("the read-backs run in fake containers of the loopback SSH "
                                  "server, which needs root (namespaces)");
        if (!m_dir.isValid())
            return QStringLiteral("no temporary folder");
        libssh::Client::setKnownHostsFilePathForTests(
                m_dir.filePath(QStringLiteral("known_hosts")));
        libssh::Client::setTimeoutForTests(120s);
        SshTestServer::Options options;
        options.shims = shims;
        options.users = {};
        options.rootPassword = false;
        const QString why = SshTestServer::whyUnavailable(options);
        if (!why.isEmpty())
            return why;
        auto server = std::make_unique<SshTestServer>(options);
        if (!server->start())
            return server->errorString();
        m_key = server->generateKey(SshTestServer::KeyType::Ed25519, server->keyUser());
        if (m_key.privateKey.isEmpty())
            return QStringLiteral("no client key");
        m_server = std::move(server);
        return {};
    }

    void stop()
    {
        m_server.reset();
        libssh::Client::setKnownHostsFilePathForTests(QString());
        libssh::Client::setTimeoutForTests(0ms);
    }

    SshTestServer &server() { return *m_server; }

    ServerCredentials credentials() const
    {
        ServerCredentials credentials;
        credentials.hostName = m_server->host();
        credentials.port = m_server->port();
        credentials.userName = m_server->keyUser();
        credentials.secretData = m_key.privateKey;
        return credentials;
    }

    // Credentials that reach nothing: a loopback port no one listens on.
    ServerCredentials unreachable() const
    {
        ServerCredentials credentials = this->credentials();
        credentials.port = testPorts::reserve(testPorts::Kind::Tcp);
        return credentials;
    }

    // A running fake container under the container's own name, made once.
    bool ensureContainer(DockerContainer container)
    {
        const QString n = name(container);
        return m_server->containerRunning(n) || m_server->createContainer(n);
    }

    // Puts bytes where the container sees `path` (below /opt/corvane or
    // /usr/local/3proxy, the folders the fake containers share with the test).
    bool putFile(DockerContainer container, const QString &path, const QByteArray &bytes)
    {
        return writeFile(hostPath(container, path), bytes);
    }
    bool removeFile(DockerContainer container, const QString &path)
    {
        const QString file = hostPath(container, path);
        return !QFileInfo::exists(file) || QFile::remove(file);
    }
    QString hostPath(DockerContainer container, const QString &path) const
    {
        QString relative = path;
        if (relative.startsWith(QLatin1String("/opt/corvane/")))
            relative.replace(0, 13, QStringLiteral("/opt-corvane/"));
        else if (relative.startsWith(QLatin1String("/usr/local/3proxy/")))
            relative.replace(0, 18, QStringLiteral("/3proxy/"));
        else
            return {};
        return m_server->containerFolder(name(container)) + relative;
    }

    // Runs the container's configure script, filled from vars, inside it as
    // the installer does; its standard output.
    bool configure(DockerContainer container, const corvane::ScriptVars &vars, QString &why)
    {
        ErrorCode error = ErrorCode::NoError;
        const QString script = corvane::ScriptSplicing::fillScript(
                corvane::scriptData(corvane::ProtocolScriptType::ConfigureContainer, container),
                vars, error);
        if (error != ErrorCode::NoError) {
            why = QStringLiteral("the configure script was refused: %1").arg(int(error));
            return false;
        }
        SshSession session;
        QString out;
        QMutex mutex;
        const SshSession::OutputCallback collect = [&](const QString &chunk, libssh::Client &) {
            QMutexLocker lock(&mutex);
            out += chunk;
            return ErrorCode::NoError;
        };
        const ErrorCode ran =
                session.runContainerScript(credentials(), container, script, collect, collect);
        if (ran != ErrorCode::NoError) {
            why = QStringLiteral("configure script: error %1\n%2").arg(int(ran)).arg(out);
            return false;
        }
        return true;
    }

    // The SSH commands that reached the server since the last call.
    QStringList takeCommands()
    {
        const QStringList log = m_server->commandLog();
        m_server->clearCommandLog();
        return log;
    }

private:
    QTemporaryDir m_dir;
    std::unique_ptr<SshTestServer> m_server;
    SshTestServer::Key m_key;
};

// The base list and the container's own list for a configuration, as the
// installer fills the configure script.
inline corvane::ScriptVars varsFor(const corvane::ContainerConfig &config)
{
    ServerCredentials credentials;
    credentials.hostName = QStringLiteral("127.0.0.1");
    return corvane::genBaseVars(credentials, config.container, QString(), QString()) +
            corvane::genProtocolVarsForContainer(config.container, config);
}

} // namespace readback
