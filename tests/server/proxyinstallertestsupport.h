#pragma once

#include "configs/servercredentials.h"
#include "installtestsupport.h"
#include "sshtestserver.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <memory>

// One fake container of a messaging-service proxy on the loopback server,
// whose files the tests write as the container's scripts would, and the
// count of file reads the installers send into it.
namespace proxytest {

class ContainerFixture
{
public:
    // Empty on success, else why the tests cannot run here (for QSKIP).
    QString start(const QString &containerName,
                  QStringList shims = { QStringLiteral("sudo"), QStringLiteral("docker") })
    {
        m_name = containerName;
        QString why;
        m_server = installtest::startServer(m_dir.filePath(QStringLiteral("known_hosts")),
                                            std::move(shims), m_key, why);
        if (!m_server)
            return why;
        if (!m_server->createContainer(m_name))
            return QStringLiteral("could not make the fake container ") + m_name;
        return {};
    }

    SshTestServer &server() { return *m_server; }
    bool started() const { return m_server != nullptr; }

    corvane::ServerCredentials credentials() const
    {
        corvane::ServerCredentials credentials;
        credentials.hostName = m_server->host();
        credentials.port = m_server->port();
        credentials.userName = m_server->keyUser();
        credentials.secretData = m_key.privateKey;
        return credentials;
    }

    // path inside the container ("/data/secret", "/opt/corvane/start.sh").
    QString hostPath(const QString &path) const
    {
        QString relative = path;
        if (relative.startsWith(QLatin1String("/data/")))
            relative = QStringLiteral("data/") + relative.mid(6);
        else if (relative.startsWith(QLatin1String("/opt/corvane/")))
            relative = QStringLiteral("opt-corvane/") + relative.mid(13);
        return m_server->containerFolder(m_name) + QLatin1Char('/') + relative;
    }

    bool writeFile(const QString &path, const QByteArray &bytes) const
    {
        const QString target = hostPath(path);
        QDir().mkpath(QFileInfo(target).absolutePath());
        QFile file(target);
        return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
                file.write(bytes) == bytes.size();
    }

    QByteArray readFile(const QString &path) const
    {
        QFile file(hostPath(path));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Writes each given file and removes every other of `paths`; a null
    // QByteArray means "no such file".
    bool setFiles(const QList<std::pair<QString, QByteArray>> &files) const
    {
        for (const auto &[path, bytes] : files) {
            QFile::remove(hostPath(path));
            if (!bytes.isNull() && !writeFile(path, bytes))
                return false;
        }
        return true;
    }

    // File reads of the container since the last clearCommandLog().
    int fileReads() const
    {
        int reads = 0;
        for (const QString &command : m_server->commandLog())
            if (command.startsWith(QStringLiteral("sudo docker exec -i ") + m_name + ' '))
                ++reads;
        return reads;
    }

    // A program first on the server's PATH, made by the test.
    bool writeShim(const QString &name, const QByteArray &script) const
    {
        return installtest::writeFile(m_server->folder() + QStringLiteral("/shims/") + name, script,
                                      true);
    }

private:
    QTemporaryDir m_dir;
    std::unique_ptr<SshTestServer> m_server;
    SshTestServer::Key m_key;
    QString m_name;
};

} // namespace proxytest
