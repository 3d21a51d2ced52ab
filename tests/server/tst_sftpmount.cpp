#include "../support/testports.h"
#include "server/installcontroller.h"
#include "server/sshclient.h"
#include "sshtestserver.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>
#include <QUuid>
#include <QtTest>

#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cstdio>
#include <memory>

using namespace corvane;
using namespace std::chrono_literals;

namespace {

// Set by main: the test process has a mount namespace of its own, so a mount
// it makes (or leaves behind when killed) is seen by nothing else, and the
// clean-up of the test's folders never walks into a mounted server.
bool g_privateMounts = false;

// Records what it was started with and the password line it read; with a
// marker file present it mounts a tmpfs on the mount point and stays until
// that mount is gone, as sshfs does.
const QByteArray kFakeSshfs = R"SH(#!/bin/sh
here=$(dirname "$0")
IFS= read -r password
printf '%s' "$password" >"$here/password"
for a in "$@"; do printf '%s\n' "$a"; done >"$here/args.tmp" && mv "$here/args.tmp" "$here/args"
if [ -f "$here/mount-tmpfs" ]; then
    mount -t tmpfs fake-sshfs "$2" || exit 1
    while mountpoint -q "$2"; do sleep 0.1; done
fi
exit 0
)SH";

bool writeFile(const QString &path, const QByteArray &bytes, bool executable = false)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        return false;
    file.close();
    return !executable ||
            file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

QString readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

bool mounted(const QString &mountPoint)
{
    return readFile(QStringLiteral("/proc/self/mountinfo"))
            .contains(QLatin1Char(' ') + mountPoint + QLatin1Char(' '));
}

} // namespace

class TestSftpMount : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        libssh::Client::setTimeoutForTests(60s);
        SshTestServer::Options options;
        options.shims = { QStringLiteral("sudo") };
        options.rootPassword = false;
        options.users = {};
        if (SshTestServer::isRoot())
            options.users = { SshTestServer::Role::PasswordAndKey };
        const QString why = SshTestServer::whyUnavailable(options);
        if (!why.isEmpty())
            QSKIP(qPrintable(why));
        m_server = std::make_unique<SshTestServer>(options);
        QVERIFY2(m_server->start(), qPrintable(m_server->errorString()));
        m_home = QStandardPaths::writableLocation(QStandardPaths::HomeLocation);
        QVERIFY(!m_home.isEmpty());
    }

    void init()
    {
        if (!m_server)
            QSKIP("no test server");
        // Each test meets the server for the first time.
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        libssh::Client::setKnownHostsFilePathForTests(m_dir->filePath("known_hosts"));
        QVERIFY(writeFile(fake(), kFakeSshfs, true));
        m_controller = std::make_unique<InstallController>(nullptr, nullptr);
        m_controller->setSshfsProgramForTesting(fake());
        m_opened.clear();
        m_controller->setUrlOpenerForTesting([this](const QUrl &url) {
            m_opened << url;
            return true;
        });
    }

    void cleanup()
    {
        m_controller.reset();
        // Never walk into a mount that stayed: it could be a server's files.
        if (readFile(QStringLiteral("/proc/self/mountinfo")).contains(QLatin1Char(' ') + m_home)) {
            QFAIL("a mount under the home folder outlived its controller");
            return;
        }
        QDir(m_home).removeRecursively();
        QDir().mkpath(m_home);
    }

    void argumentsAndPassword()
    {
        const QString port = QString::number(m_server->port());
        QCOMPARE(m_controller->mountSftpDrive(serverCredentials(), port, "pass word; $(x)",
                                              "sftpuser"),
                 ErrorCode::NoError);
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(m_dir->filePath("args")), 30000);

        const QString mountPoint = m_home + "/sftp:127.0.0.1:" + port;
        QCOMPARE(readFile(m_dir->filePath("args")).split('\n', Qt::SkipEmptyParts),
                 (QStringList{ "sftpuser@127.0.0.1:/", mountPoint, "-o", "port=" + port, "-f", "-o",
                               "reconnect", "-o", "transform_symlinks", "-o",
                               "UserKnownHostsFile=\"" + m_dir->filePath("known_hosts") + "\"",
                               "-o", "StrictHostKeyChecking=yes", "-o", "password_stdin" }));
        // The password reaches sshfs on its standard input only.
        QCOMPARE(readFile(m_dir->filePath("password")), QStringLiteral("pass word; $(x)"));
        QVERIFY(QFileInfo(mountPoint).isDir());
        // Nothing was mounted: the folder is not opened.
        QVERIFY(m_opened.isEmpty());
    }

    // The SSH layer kept the SFTP port's key in OpenSSH's form before sshfs
    // ran, without logging in; OpenSSH's own reader finds it.
    void hostKeyIsKeptOnFirstUse()
    {
        const QString port = QString::number(m_server->port());
        m_server->clearCommandLog();
        QCOMPARE(m_controller->mountSftpDrive(serverCredentials(), port, "secret", "sftpuser"),
                 ErrorCode::NoError);
        QVERIFY(m_server->commandLog().isEmpty());
        QProcess keygen;
        keygen.start("ssh-keygen",
                     { "-F", "[127.0.0.1]:" + port, "-f", m_dir->filePath("known_hosts") });
        QVERIFY(keygen.waitForFinished(30000));
        QCOMPARE(keygen.exitCode(), 0);
        const QString found = QString::fromUtf8(keygen.readAllStandardOutput());
        QVERIFY2(found.contains(m_server->hostPublicKey().section(' ', 0, 1)), qPrintable(found));
    }

    void changedHostKeyStopsTheMount()
    {
        const QString port = QString::number(m_server->port());
        QCOMPARE(m_controller->mountSftpDrive(serverCredentials(), port, "secret", "sftpuser"),
                 ErrorCode::NoError);
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(m_dir->filePath("args")), 30000);
        QVERIFY(QFile::remove(m_dir->filePath("args")));

        QVERIFY(m_server->restartWithNewHostKey());
        QCOMPARE(m_controller->mountSftpDrive(serverCredentials(), port, "secret", "sftpuser"),
                 ErrorCode::SshHostKeyChangedError);
        // The check ends the mount before sshfs is started.
        QVERIFY(!QFile::exists(m_dir->filePath("args")));
    }

    void refusedValuesStartNothing_data()
    {
        QTest::addColumn<QString>("host");
        QTest::addColumn<QString>("port");
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("password");
        const QString port = QString::number(m_server ? m_server->port() : 22);
        QTest::newRow("user that is an option") << "127.0.0.1" << port << "-oProxyCommand=x"
                                                << "p";
        QTest::newRow("host leading out of home") << "../../etc" << port << "u"
                                                  << "p";
        QTest::newRow("port with another option") << "127.0.0.1" << port + ",allow_other"
                                                  << "u"
                                                  << "p";
        QTest::newRow("password with a second line") << "127.0.0.1" << port << "u"
                                                     << "p\nq";
    }
    void refusedValuesStartNothing()
    {
        QFETCH(QString, host);
        QFETCH(QString, port);
        QFETCH(QString, user);
        QFETCH(QString, password);
        ServerCredentials credentials = serverCredentials();
        credentials.hostName = host;
        QCOMPARE(m_controller->mountSftpDrive(credentials, port, password, user),
                 ErrorCode::InternalError);
        QVERIFY(!QFile::exists(m_dir->filePath("known_hosts")));
        QVERIFY(QDir(m_home).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
        QVERIFY(!QFile::exists(m_dir->filePath("args")));
    }

    void unreachablePortStartsNothing()
    {
        const quint16 closed = testPorts::reserve(testPorts::Kind::Tcp);
        QVERIFY(closed != 0);
        const QString port = QString::number(closed);
        const ErrorCode result = m_controller->mountSftpDrive(serverCredentials(), port, "p", "u");
        QVERIFY2(int(result) >= 300 && int(result) < 400, qPrintable(QString::number(int(result))));
        QVERIFY(!QFile::exists(m_dir->filePath("args")));
    }

    void sshfsThatCannotStart()
    {
        m_controller->setSshfsProgramForTesting(m_dir->filePath("no-such-sshfs"));
        QCOMPARE(m_controller->mountSftpDrive(serverCredentials(),
                                              QString::number(m_server->port()), "p", "u"),
                 ErrorCode::ServerContainerMissingError);
    }

    void mountPointLinkedElsewhereIsRefused()
    {
        const QString port = QString::number(m_server->port());
        QVERIFY(QFile::link(m_dir->path(), m_home + "/sftp:127.0.0.1:" + port));
        QCOMPARE(m_controller->mountSftpDrive(serverCredentials(), port, "p", "u"),
                 ErrorCode::InternalError);
        QVERIFY(!QFile::exists(m_dir->filePath("args")));
    }

    // The folder opens once the mount point is in the mount table, and the
    // mount goes with the controller.
    void folderOpensOnceMounted()
    {
        if (!SshTestServer::isRoot() || !g_privateMounts)
            QSKIP("mounting needs root and a mount namespace of the test's own");
        QVERIFY(writeFile(m_dir->filePath("mount-tmpfs"), "1"));
        const QString port = QString::number(m_server->port());
        const QString mountPoint = m_home + "/sftp:127.0.0.1:" + port;
        QCOMPARE(m_controller->mountSftpDrive(serverCredentials(), port, "p", "u"),
                 ErrorCode::NoError);
        QTRY_COMPARE_WITH_TIMEOUT(m_opened.size(), 1, 30000);
        QCOMPARE(m_opened.first(), QUrl::fromLocalFile(mountPoint));
        QVERIFY(m_opened.first().isLocalFile());
        QVERIFY(mounted(mountPoint));
        m_controller.reset();
        QVERIFY(!mounted(mountPoint));
    }

    // Debian's sshfs against the test server's SFTP subsystem: the key kept
    // by the SSH layer is the one ssh checks, the password arrives on
    // standard input, and the controller releases the mount when it goes.
    void debianSshfsMountsTheServer()
    {
        if (!SshTestServer::isRoot())
            QSKIP("the real mount needs root (FUSE, a password user on the test server)");
        if (!g_privateMounts)
            QSKIP("no mount namespace of the test's own: a real mount is not risked");
        if (!QFileInfo::exists("/dev/fuse"))
            QSKIP("no /dev/fuse on this machine");
        if (!QFileInfo(QStringLiteral("/usr/bin/sshfs")).isExecutable())
            QFAIL("/usr/bin/sshfs is missing: scripts/install-deps.sh installs it");
        m_controller->setSshfsProgramForTesting(QString());

        const SshTestServer::User user = m_server->user(SshTestServer::Role::PasswordAndKey);
        const QString marker = "sftp-" + QUuid::createUuid().toString(QUuid::Id128);
        QVERIFY(writeFile(m_server->serverTmp() + "/" + marker, "seen through sshfs\n"));
        QFile::setPermissions(m_server->serverTmp() + "/" + marker,
                              QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
        const QString port = QString::number(m_server->port());
        const QString mountPoint = m_home + "/sftp:127.0.0.1:" + port;

        QCOMPARE(m_controller->mountSftpDrive(serverCredentials(), port, user.password, user.name),
                 ErrorCode::NoError);
        QTRY_COMPARE_WITH_TIMEOUT(m_opened.size(), 1, 60000);
        QCOMPARE(m_opened.first(), QUrl::fromLocalFile(mountPoint));
        QCOMPARE(readFile(mountPoint + "/tmp/" + marker), QStringLiteral("seen through sshfs\n"));

        m_controller.reset();
        QVERIFY(!mounted(mountPoint));
    }

    void cleanupTestCase()
    {
        m_controller.reset();
        m_server.reset();
    }

private:
    QString fake() const { return m_dir->filePath("sshfs"); }

    ServerCredentials serverCredentials() const
    {
        ServerCredentials credentials;
        credentials.hostName = m_server->host();
        credentials.port = m_server->port();
        credentials.userName = QStringLiteral("admin");
        credentials.secretData = QStringLiteral("unused here");
        return credentials;
    }

    std::unique_ptr<SshTestServer> m_server;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<InstallController> m_controller;
    QString m_home;
    QList<QUrl> m_opened;
};

int main(int argc, char *argv[])
{
    // Before any thread exists: a process with threads cannot leave its
    // mount namespace.
    if (::geteuid() == 0) {
        g_privateMounts = ::unshare(CLONE_NEWNS) == 0 &&
                ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
        if (!g_privateMounts)
            std::perror("tst_sftpmount: no private mount namespace");
    }
    QCoreApplication app(argc, argv);
    TestSftpMount test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_sftpmount.moc"
