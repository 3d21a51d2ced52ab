#include "../support/testports.h"
#include "server/sshclient.h"

#include "server/knownhosts.h"

#include "consolecapture.h"
#include "sshtestserver.h"

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHostInfo>
#include <QMutex>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>

#include <libssh/libssh.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <memory>

using corvane::ErrorCode;
using corvane::ServerCredentials;
using namespace std::chrono_literals;

Q_DECLARE_METATYPE(QFileDevice::FileError)
Q_DECLARE_METATYPE(SshTestServer::KeyType)

namespace {

// Generous: the machine running the tests may be busy.
constexpr auto testTimeout = 20s;

struct Output
{
    // Each chunk as delivered, with its stream: 'o' or 'e'.
    QList<QPair<char, QString>> chunks;
    QString out() const
    {
        QString all;
        for (const auto &chunk : chunks)
            if (chunk.first == 'o')
                all += chunk.second;
        return all;
    }
    QString err() const
    {
        QString all;
        for (const auto &chunk : chunks)
            if (chunk.first == 'e')
                all += chunk.second;
        return all;
    }
};

ErrorCode run(libssh::Client &client, const QString &command, Output &output)
{
    return client.executeCommand(
            command,
            [&output](const QString &text, libssh::Client &) {
                output.chunks.append({ 'o', text });
                return ErrorCode::NoError;
            },
            [&output](const QString &text, libssh::Client &) {
                output.chunks.append({ 'e', text });
                return ErrorCode::NoError;
            });
}

QByteArray randomBytes(qsizetype size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    for (qsizetype i = 0; i < size; ++i)
        bytes[i] = char(QRandomGenerator::global()->bounded(256));
    return bytes;
}

} // namespace

class TestSshClient : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void libraryErrorMapping_data();
    void libraryErrorMapping();
    void fileErrorMapping_data();
    void fileErrorMapping();

    void keyLogin_data();
    void keyLogin();
    void passwordLogin_data();
    void passwordLogin();
    void failedLoginReleasesTheSession();
    void connectedClientKeepsItsConnection();
    void refusedAndSilentListeners();

    void hostKeyTrustedOnFirstUseInOpenSshForm();
    void changedHostKeyRefused();
    void hostKeyFingerprintsAndForgetting();
    void changedKeyForgottenWhateverTheEntryLooksLike_data();
    void changedKeyForgottenWhateverTheEntryLooksLike();
    void hostNamesCompareAsHosts_data();
    void hostNamesCompareAsHosts();
    void hostKeyFileOfEachType_data();
    void hostKeyFileOfEachType();
    void hostNameThatCannotBeWrittenRefused();

    void outputStreams_data();
    void outputStreams();
    void largeStandardErrorDoesNotStall();
    void callbackErrorStopsTheCommand();
    void writeResponseAnswersARead();
    void silentCommandKeepsItsOutput();
    void quickCommandsKeepTheirOutput();
    void stoppedServerEndsTheCommand();

    void scpCopiesExactly_data();
    void scpCopiesExactly();
    void scpOfMissingLocalFile();

    void decryptedPrivateKey();
    void wrongPassphraseKeepsTheOutParameter();

    void globalPoolTasksDoNotDeadlock();
    void commandsAndOutputNotLogged();

private:
    ServerCredentials keyCredentials(SshTestServer::KeyType type = SshTestServer::KeyType::Ed25519);
    bool connectWithKey(libssh::Client &client);

    std::unique_ptr<SshTestServer> m_server;
    QTemporaryDir m_dir;
    SshTestServer::Key m_key;
};

void TestSshClient::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_dir.isValid());
    m_server = std::make_unique<SshTestServer>();
    const QString why = SshTestServer::whyUnavailable(SshTestServer::Options());
    if (!why.isEmpty()) {
        SshTestServer::Options options;
        options.users.clear();
        options.rootPassword = false;
        m_server = std::make_unique<SshTestServer>(options);
    }
    QVERIFY2(m_server->start(), qPrintable(m_server->errorString()));
    m_key = m_server->generateKey(SshTestServer::KeyType::Ed25519, m_server->keyUser());
    QVERIFY(!m_key.privateKey.isEmpty());
}

void TestSshClient::init()
{
    // Each case starts from a known-hosts file of its own and default waits.
    static int count = 0;
    libssh::Client::setKnownHostsFilePathForTests(
            m_dir.filePath(QStringLiteral("case%1/known_hosts").arg(++count)));
    libssh::Client::setTimeoutForTests(testTimeout);
    libssh::Client::setKeepAliveIntervalForTests(0ms);
}

void TestSshClient::cleanupTestCase()
{
    libssh::Client::setKnownHostsFilePathForTests(QString());
    libssh::Client::setTimeoutForTests(0ms);
    m_server.reset();
}

ServerCredentials TestSshClient::keyCredentials(SshTestServer::KeyType type)
{
    ServerCredentials credentials;
    credentials.hostName = m_server->host();
    credentials.port = m_server->port();
    credentials.userName = m_server->keyUser();
    credentials.secretData = type == SshTestServer::KeyType::Ed25519
            ? m_key.privateKey
            : m_server->generateKey(type, m_server->keyUser()).privateKey;
    return credentials;
}

bool TestSshClient::connectWithKey(libssh::Client &client)
{
    return client.connectToHost(keyCredentials()) == ErrorCode::NoError;
}

void TestSshClient::libraryErrorMapping_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("text");
    QTest::addColumn<ErrorCode>("expected");

    QTest::newRow("no error") << int(SSH_NO_ERROR) << QString() << ErrorCode::NoError;
    QTest::newRow("request denied")
            << int(SSH_REQUEST_DENIED) << "Access denied" << ErrorCode::SshRequestDeniedError;
    QTest::newRow("fatal") << int(SSH_FATAL) << "Socket error: disconnected"
                           << ErrorCode::SshInternalError;
    // Connection failures as the library words them: the system's text for
    // the errno (in this locale), or its own words for a failed look-up.
    const auto systemText = [](int error) { return QString::fromLocal8Bit(std::strerror(error)); };
    QTest::newRow("refused") << int(SSH_FATAL) << systemText(ECONNREFUSED)
                             << ErrorCode::SshConnectionRefusedError;
    QTest::newRow("host unreachable")
            << int(SSH_FATAL) << systemText(EHOSTUNREACH) << ErrorCode::SshHostUnreachableError;
    QTest::newRow("network unreachable")
            << int(SSH_FATAL) << systemText(ENETUNREACH) << ErrorCode::SshHostUnreachableError;
    QTest::newRow("timed out") << int(SSH_FATAL) << systemText(ETIMEDOUT)
                               << ErrorCode::SshTimeoutError;
    QTest::newRow("name not found")
            << int(SSH_FATAL)
            << "Failed to resolve hostname vpn.example.invalid (Name or service not known)"
            << ErrorCode::SshHostNotFoundError;
    QTest::newRow("look-up failed for want of a resolver")
            << int(SSH_FATAL)
            << "Failed to resolve hostname vpn.example.org (Temporary failure in name resolution)"
            << ErrorCode::SshHostNotFoundError;
    QTest::newRow("interrupted") << int(SSH_EINTR) << "Interrupted"
                                 << ErrorCode::SshInterruptedError;
    QTest::newRow("unknown code") << 42 << "odd" << ErrorCode::SshInternalError;
    QTest::newRow("timeout text wins over fatal")
            << int(SSH_FATAL) << "Timeout connecting to 127.0.0.1" << ErrorCode::SshTimeoutError;
    QTest::newRow("timeout text wins over denied")
            << int(SSH_REQUEST_DENIED) << "x Timeout connecting to y" << ErrorCode::SshTimeoutError;
    QTest::newRow("timeout text is case-sensitive")
            << int(SSH_FATAL) << "timeout connecting to host" << ErrorCode::SshInternalError;
}

void TestSshClient::libraryErrorMapping()
{
    QFETCH(int, code);
    QFETCH(QString, text);
    QFETCH(ErrorCode, expected);
    QCOMPARE(libssh::Client::fromLibsshError(code, text), expected);
}

void TestSshClient::fileErrorMapping_data()
{
    QTest::addColumn<QFileDevice::FileError>("error");
    QTest::addColumn<ErrorCode>("expected");

    QTest::newRow("none") << QFileDevice::NoError << ErrorCode::NoError;
    QTest::newRow("read") << QFileDevice::ReadError << ErrorCode::ReadError;
    QTest::newRow("write") << QFileDevice::WriteError << ErrorCode::UnspecifiedError;
    QTest::newRow("fatal") << QFileDevice::FatalError << ErrorCode::FatalError;
    QTest::newRow("resource") << QFileDevice::ResourceError << ErrorCode::UnspecifiedError;
    QTest::newRow("open") << QFileDevice::OpenError << ErrorCode::OpenError;
    QTest::newRow("abort") << QFileDevice::AbortError << ErrorCode::AbortError;
    QTest::newRow("timeout") << QFileDevice::TimeOutError << ErrorCode::UnspecifiedError;
    QTest::newRow("unspecified") << QFileDevice::UnspecifiedError << ErrorCode::UnspecifiedError;
    QTest::newRow("remove") << QFileDevice::RemoveError << ErrorCode::UnspecifiedError;
    QTest::newRow("rename") << QFileDevice::RenameError << ErrorCode::UnspecifiedError;
    QTest::newRow("position") << QFileDevice::PositionError << ErrorCode::UnspecifiedError;
    QTest::newRow("resize") << QFileDevice::ResizeError << ErrorCode::UnspecifiedError;
    QTest::newRow("permissions") << QFileDevice::PermissionsError << ErrorCode::PermissionsError;
    QTest::newRow("copy") << QFileDevice::CopyError << ErrorCode::UnspecifiedError;
}

void TestSshClient::fileErrorMapping()
{
    QFETCH(QFileDevice::FileError, error);
    QFETCH(ErrorCode, expected);
    QCOMPARE(libssh::Client::fromFileErrorCode(error), expected);
}

void TestSshClient::keyLogin_data()
{
    QTest::addColumn<SshTestServer::KeyType>("type");
    QTest::addColumn<bool>("authorized");
    QTest::addColumn<QString>("passphrase"); // what the provider answers
    QTest::addColumn<ErrorCode>("expected");

    using KT = SshTestServer::KeyType;
    QTest::newRow("ed25519") << KT::Ed25519 << true << QString() << ErrorCode::NoError;
    QTest::newRow("rsa pem") << KT::RsaPem << true << QString() << ErrorCode::NoError;
    QTest::newRow("rsa openssh") << KT::RsaOpenSsh << true << QString() << ErrorCode::NoError;
    QTest::newRow("passphrase right")
            << KT::Ed25519Passphrase << true << "right horse" << ErrorCode::NoError;
    QTest::newRow("passphrase wrong") << KT::Ed25519Passphrase << true << "wrong horse"
                                      << ErrorCode::SshPrivateKeyFormatError;
    QTest::newRow("unauthorised key")
            << KT::Ed25519 << false << QString() << ErrorCode::SshRequestDeniedError;
}

void TestSshClient::keyLogin()
{
    QFETCH(SshTestServer::KeyType, type);
    QFETCH(bool, authorized);
    QFETCH(QString, passphrase);
    QFETCH(ErrorCode, expected);

    const bool encrypted = type == SshTestServer::KeyType::Ed25519Passphrase;
    const SshTestServer::Key key =
            m_server->generateKey(type, authorized ? m_server->keyUser() : QString(),
                                  encrypted ? QStringLiteral("right horse") : QString());
    QVERIFY(!key.privateKey.isEmpty());

    libssh::Client client;
    if (encrypted) {
        // The provider is installed by a decryption, as the session does it.
        QString ignored;
        libssh::Client().getDecryptedPrivateKey(ServerCredentials(), ignored,
                                                [passphrase] { return passphrase; });
    }
    ServerCredentials credentials = keyCredentials();
    credentials.secretData = key.privateKey;
    QCOMPARE(client.connectToHost(credentials), expected);
    if (expected == ErrorCode::NoError) {
        Output output;
        QCOMPARE(run(client, QStringLiteral("echo logged-in"), output), ErrorCode::NoError);
        QCOMPARE(output.out(), QStringLiteral("logged-in\n"));
    }
    client.disconnectFromHost();
}

void TestSshClient::passwordLogin_data()
{
    QTest::addColumn<QString>("who"); // "user", "root" or "partial"
    QTest::addColumn<QString>("password"); // empty: the right one
    QTest::addColumn<ErrorCode>("expected");

    QTest::newRow("test user") << "user" << QString() << ErrorCode::NoError;
    QTest::newRow("root") << "root" << QString() << ErrorCode::NoError;
    QTest::newRow("wrong password") << "user"
                                    << "not-it" << ErrorCode::SshRequestDeniedError;
    // Holds both markers of a key text but not as one: sent as a password.
    QTest::newRow("BEGIN without PRIVATE KEY is a password")
            << "user"
            << "-----BEGIN something" << ErrorCode::SshRequestDeniedError;
    QTest::newRow("partial success is no login")
            << "partial" << QString() << ErrorCode::SshRequestDeniedError;
}

void TestSshClient::passwordLogin()
{
    QFETCH(QString, who);
    QFETCH(QString, password);
    QFETCH(ErrorCode, expected);
    if (!m_server->passwordLoginAvailable())
        QSKIP("Password logins need the test users, which only root can add");

    ServerCredentials credentials;
    credentials.hostName = m_server->host();
    credentials.port = m_server->port();
    if (who == QLatin1String("root")) {
        credentials.userName = QStringLiteral("root");
        credentials.secretData = m_server->rootPassword();
    } else {
        const SshTestServer::User user = m_server->user(
                who == QLatin1String("partial") ? SshTestServer::Role::PartialSuccess
                                                : SshTestServer::Role::PasswordAndKey);
        QVERIFY(!user.name.isEmpty());
        credentials.userName = user.name;
        credentials.secretData = user.password;
    }
    if (!password.isEmpty())
        credentials.secretData = password;

    libssh::Client client;
    QCOMPARE(client.connectToHost(credentials), expected);
    if (expected == ErrorCode::NoError) {
        Output output;
        QCOMPARE(run(client, QStringLiteral("id -un"), output), ErrorCode::NoError);
        QCOMPARE(output.out(), credentials.userName + QLatin1Char('\n'));
    }
    client.disconnectFromHost();
}

void TestSshClient::failedLoginReleasesTheSession()
{
    // A session kept after a refused login would still count as connected,
    // and the next connect would return at once without logging in.
    libssh::Client client;
    ServerCredentials wrong = keyCredentials();
    wrong.secretData = m_server->generateKey(SshTestServer::KeyType::Ed25519, QString()).privateKey;
    QCOMPARE(client.connectToHost(wrong), ErrorCode::SshRequestDeniedError);
    // Nothing is left to run a command on.
    Output output;
    QCOMPARE(run(client, QStringLiteral("echo x"), output), ErrorCode::SshInternalError);

    QCOMPARE(client.connectToHost(keyCredentials()), ErrorCode::NoError);
    QCOMPARE(run(client, QStringLiteral("echo second"), output), ErrorCode::NoError);
    QCOMPARE(output.out(), QStringLiteral("second\n"));
    client.disconnectFromHost();
}

void TestSshClient::connectedClientKeepsItsConnection()
{
    libssh::Client client;
    QVERIFY(connectWithKey(client));
    ServerCredentials other = keyCredentials();
    other.userName = QStringLiteral("nobody-here");
    other.secretData = QStringLiteral("no password");
    QCOMPARE(client.connectToHost(other), ErrorCode::NoError);
    Output output;
    QCOMPARE(run(client, QStringLiteral("id -un"), output), ErrorCode::NoError);
    QCOMPARE(output.out(), m_server->keyUser() + QLatin1Char('\n'));
    client.disconnectFromHost();
}

void TestSshClient::refusedAndSilentListeners()
{
    ServerCredentials credentials = keyCredentials();

    // Nothing listens: the refusal is named as such.
    {
        credentials.port = testPorts::reserve(testPorts::Kind::Tcp);
        QVERIFY(credentials.port != 0);
        libssh::Client client;
        QCOMPARE(client.connectToHost(credentials), ErrorCode::SshConnectionRefusedError);
    }

    // A listener that accepts and never greets: the time-out, on time.
    QTcpServer silent;
    QVERIFY(silent.listen(QHostAddress::LocalHost));
    credentials.port = silent.serverPort();
    libssh::Client::setTimeoutForTests(1500ms);
    libssh::Client client;
    QElapsedTimer timer;
    timer.start();
    QCOMPARE(client.connectToHost(credentials), ErrorCode::SshTimeoutError);
    QVERIFY2(timer.elapsed() >= 1400, qPrintable(QString::number(timer.elapsed())));
    QVERIFY2(timer.elapsed() < 15000, qPrintable(QString::number(timer.elapsed())));
}

void TestSshClient::hostKeyTrustedOnFirstUseInOpenSshForm()
{
    const QString knownHosts = m_dir.filePath(QStringLiteral("tofu/private/known_hosts"));
    libssh::Client::setKnownHostsFilePathForTests(knownHosts);
    QVERIFY(!QFile::exists(knownHosts));

    libssh::Client client;
    QVERIFY(connectWithKey(client));
    client.disconnectFromHost();

    QFile file(knownHosts);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString expected =
            QStringLiteral("[%1]:%2 %3\n")
                    .arg(m_server->host())
                    .arg(m_server->port())
                    .arg(m_server->hostPublicKey().section(QLatin1Char(' '), 0, 1));
    QCOMPARE(QString::fromUtf8(file.readAll()), expected);
    QCOMPARE(file.permissions() & 0x7077, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    QCOMPARE(QFileInfo(QFileInfo(knownHosts).absolutePath()).permissions() & 0x7077,
             QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    // A second connection finds the key and adds nothing.
    QVERIFY(connectWithKey(client));
    client.disconnectFromHost();
    file.seek(0);
    QCOMPARE(QString::fromUtf8(file.readAll()), expected);

    // OpenSSH's client accepts the entry as it stands, refusing unknown keys.
    QTemporaryDir keyDir;
    const QString keyPath = keyDir.filePath(QStringLiteral("id"));
    QFile keyFile(keyPath);
    QVERIFY(keyFile.open(QIODevice::WriteOnly));
    keyFile.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    keyFile.write(m_key.privateKey.toUtf8());
    keyFile.close();
    QProcess ssh;
    ssh.start(QStringLiteral("ssh"),
              { QStringLiteral("-F"), QStringLiteral("/dev/null"), QStringLiteral("-o"),
                QStringLiteral("BatchMode=yes"), QStringLiteral("-o"),
                QStringLiteral("StrictHostKeyChecking=yes"), QStringLiteral("-o"),
                QStringLiteral("UserKnownHostsFile=") + knownHosts, QStringLiteral("-o"),
                QStringLiteral("GlobalKnownHostsFile=/dev/null"), QStringLiteral("-o"),
                QStringLiteral("IdentitiesOnly=yes"), QStringLiteral("-i"), keyPath,
                QStringLiteral("-p"), QString::number(m_server->port()),
                m_server->keyUser() + QLatin1Char('@') + m_server->host(),
                QStringLiteral("echo accepted") });
    QVERIFY(ssh.waitForFinished(60000));
    QVERIFY2(ssh.exitCode() == 0, ssh.readAllStandardError().constData());
    QCOMPARE(ssh.readAllStandardOutput(), QByteArray("accepted\n"));
}

void TestSshClient::changedHostKeyRefused()
{
    // A server of its own: its key is replaced.
    SshTestServer::Options options;
    options.users.clear();
    options.rootPassword = false;
    SshTestServer server(options);
    QVERIFY2(server.start(), qPrintable(server.errorString()));
    ServerCredentials credentials;
    credentials.hostName = server.host();
    credentials.port = server.port();
    credentials.userName = server.keyUser();
    credentials.secretData =
            server.generateKey(SshTestServer::KeyType::Ed25519, server.keyUser()).privateKey;

    const QString knownHosts = libssh::Client::knownHostsFilePath();
    libssh::Client client;
    QCOMPARE(client.connectToHost(credentials), ErrorCode::NoError);
    client.disconnectFromHost();
    QFile file(knownHosts);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();

    QVERIFY2(server.restartWithNewHostKey(), qPrintable(server.errorString()));
    ConsoleCapture console;
    QCOMPARE(client.connectToHost(credentials), ErrorCode::SshHostKeyChangedError);
    console.restore();
    const QByteArray printed = console.out() + console.err();
    QVERIFY2(printed.contains("host key differs from the one on file"), printed.constData());
    // The refused key replaces nothing, and the refusal is not remembered
    // as trust: it stays refused.
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), before);
    file.close();
    QCOMPARE(client.connectToHost(credentials), ErrorCode::SshHostKeyChangedError);
}

// The fingerprints the user sees are OpenSSH's own (ssh-keygen -l of the
// server's key): shown before anything is kept, kept on first use, both
// shown when the key changed; forgetting the key lets the new one be kept,
// and leaves the other servers' entries alone.
void TestSshClient::hostKeyFingerprintsAndForgetting()
{
    SshTestServer::Options options;
    options.users.clear();
    options.rootPassword = false;
    SshTestServer server(options);
    QVERIFY2(server.start(), qPrintable(server.errorString()));
    ServerCredentials credentials;
    credentials.hostName = server.host();
    credentials.port = server.port();
    credentials.userName = server.keyUser();
    credentials.secretData =
            server.generateKey(SshTestServer::KeyType::Ed25519, server.keyUser()).privateKey;
    const auto keygenFingerprint = [&] {
        QTemporaryDir dir;
        QFile key(dir.filePath(QStringLiteral("key.pub")));
        if (!key.open(QIODevice::WriteOnly))
            return QString();
        key.write(server.hostPublicKey().toUtf8() + '\n');
        key.close();
        QProcess keygen;
        keygen.start(QStringLiteral("ssh-keygen"),
                     { QStringLiteral("-l"), QStringLiteral("-E"), QStringLiteral("sha256"),
                       QStringLiteral("-f"), key.fileName() });
        keygen.waitForFinished(30000);
        return QString::fromUtf8(keygen.readAllStandardOutput()).section(QLatin1Char(' '), 1, 1);
    };
    const QString first = keygenFingerprint();
    QVERIFY2(first.startsWith(QLatin1String("SHA256:")), qPrintable(first));

    // Another server's entry, which no step here may touch.
    const QString knownHosts = libssh::Client::knownHostsFilePath();
    QFile::remove(knownHosts);
    const QByteArray other = "[198.51.100.7]:2222 " + server.hostPublicKey().toUtf8() + '\n';
    QVERIFY(QDir().mkpath(QFileInfo(knownHosts).absolutePath()));
    QFile file(knownHosts);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(other);
    file.close();

    // First use: shown, nothing kept until the login.
    QString shown;
    QCOMPARE(corvane::KnownHosts::serverFingerprint(credentials, shown), ErrorCode::NoError);
    QCOMPARE(shown, first);
    QCOMPARE(corvane::KnownHosts::storedFingerprint(server.host(), server.port()), QString());
    libssh::Client client;
    QCOMPARE(client.connectToHost(credentials), ErrorCode::NoError);
    client.disconnectFromHost();
    QCOMPARE(corvane::KnownHosts::storedFingerprint(server.host(), server.port()), first);
    // The same key again.
    QCOMPARE(client.connectToHost(credentials), ErrorCode::NoError);
    client.disconnectFromHost();

    // A changed key: refused with both fingerprints.
    QVERIFY2(server.restartWithNewHostKey(), qPrintable(server.errorString()));
    const QString second = keygenFingerprint();
    QVERIFY(second != first);
    QCOMPARE(client.connectToHost(credentials), ErrorCode::SshHostKeyChangedError);
    const QString message = corvane::KnownHosts::changedKeyMessage(credentials);
    QVERIFY2(message.contains(QLatin1String("309. The server's identity has changed")),
             qPrintable(message));
    QVERIFY2(message.contains(QLatin1String("Saved key: ") + first), qPrintable(message));
    QVERIFY2(message.contains(QLatin1String("Key the server shows now: ") + second),
             qPrintable(message));

    // Forgotten, the new key is kept on the next login; the other entry stays.
    QCOMPARE(corvane::KnownHosts::forget(server.host(), server.port()), ErrorCode::NoError);
    QCOMPARE(corvane::KnownHosts::storedFingerprint(server.host(), server.port()), QString());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), other);
    file.close();
    QCOMPARE(client.connectToHost(credentials), ErrorCode::NoError);
    client.disconnectFromHost();
    QCOMPARE(corvane::KnownHosts::storedFingerprint(server.host(), server.port()), second);
    QCOMPARE(corvane::KnownHosts::storedFingerprint(QStringLiteral("198.51.100.7"), 2222), first);
    QCOMPARE(QFileInfo(knownHosts).permissions() & 0x0077, QFileDevice::Permissions());
}

// The entry libssh wrote for a name typed in capitals, and an entry hashed by
// ssh-keygen -H, are found, shown and forgotten like a plain one: after a
// changed key, "forget" lets the next login keep the new key.
void TestSshClient::changedKeyForgottenWhateverTheEntryLooksLike_data()
{
    QTest::addColumn<QString>("host");
    QTest::addColumn<bool>("hashed");
    QTest::newRow("address") << QStringLiteral("127.0.0.1") << false;
    QTest::newRow("name in capitals") << QStringLiteral("LocalHost") << false;
    QTest::newRow("hashed entry") << QStringLiteral("127.0.0.1") << true;
    QTest::newRow("name in capitals, hashed entry") << QStringLiteral("LocalHost") << true;
}

void TestSshClient::changedKeyForgottenWhateverTheEntryLooksLike()
{
    QFETCH(QString, host);
    QFETCH(bool, hashed);
    if (host != QLatin1String("127.0.0.1")) {
        // The test server listens on 127.0.0.1 only.
        const QHostInfo info = QHostInfo::fromName(host);
        if (info.addresses().isEmpty() ||
            std::any_of(info.addresses().cbegin(), info.addresses().cend(),
                        [](const QHostAddress &a) { return a != QHostAddress::LocalHost; }))
            QSKIP("the name does not lead to 127.0.0.1 alone on this machine");
    }
    SshTestServer::Options options;
    options.users.clear();
    options.rootPassword = false;
    SshTestServer server(options);
    QVERIFY2(server.start(), qPrintable(server.errorString()));
    ServerCredentials credentials;
    credentials.hostName = host;
    credentials.port = server.port();
    credentials.userName = server.keyUser();
    credentials.secretData =
            server.generateKey(SshTestServer::KeyType::Ed25519, server.keyUser()).privateKey;

    const QString knownHosts = libssh::Client::knownHostsFilePath();
    QFile::remove(knownHosts);
    QVERIFY(QDir().mkpath(QFileInfo(knownHosts).absolutePath()));
    QFile file(knownHosts);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("[198.51.100.7]:2222 " + server.hostPublicKey().toUtf8() + '\n');
    file.close();

    libssh::Client client;
    QCOMPARE(client.connectToHost(credentials), ErrorCode::NoError);
    client.disconnectFromHost();
    QString first;
    QString keyType;
    QCOMPARE(corvane::KnownHosts::serverFingerprint(credentials, first, &keyType),
             ErrorCode::NoError);
    QCOMPARE(keyType, QStringLiteral("ssh-ed25519"));
    if (hashed) {
        QProcess keygen;
        keygen.start(QStringLiteral("ssh-keygen"),
                     { QStringLiteral("-H"), QStringLiteral("-f"), knownHosts });
        QVERIFY(keygen.waitForFinished(30000));
        QCOMPARE(keygen.exitCode(), 0);
        QFile::remove(knownHosts + QStringLiteral(".old"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray text = file.readAll();
        file.close();
        QVERIFY2(!text.contains("198.51.100.7") && text.startsWith("|1|"), text.constData());
    }
    QCOMPARE(corvane::KnownHosts::storedFingerprint(host, server.port()), first);
    QCOMPARE(corvane::KnownHosts::storedFingerprint(host.toUpper(), server.port()), first);

    QVERIFY2(server.restartWithNewHostKey(), qPrintable(server.errorString()));
    QCOMPARE(client.connectToHost(credentials), ErrorCode::SshHostKeyChangedError);
    const QString message = corvane::KnownHosts::changedKeyMessage(credentials);
    QVERIFY2(message.contains(QLatin1String("Saved key: ") + first), qPrintable(message));

    QCOMPARE(corvane::KnownHosts::forget(host, server.port()), ErrorCode::NoError);
    QCOMPARE(corvane::KnownHosts::storedFingerprint(host, server.port()), QString());
    QCOMPARE(client.connectToHost(credentials), ErrorCode::NoError);
    client.disconnectFromHost();
    QString second;
    QCOMPARE(corvane::KnownHosts::serverFingerprint(credentials, second), ErrorCode::NoError);
    QVERIFY(second != first);
    QCOMPARE(corvane::KnownHosts::storedFingerprint(host, server.port()), second);
    // The other server's entry stayed, hashed or not.
    QCOMPARE(corvane::KnownHosts::storedFingerprint(QStringLiteral("198.51.100.7"), 2222), first);
}

// Entry names as libssh writes them: lower case, the ASCII form of an
// international name, brackets and port unless the port is 22; lines of
// other names, and markers and comments, never match.
void TestSshClient::hostNamesCompareAsHosts_data()
{
    QTest::addColumn<QString>("host");
    QTest::addColumn<int>("port");
    QTest::addColumn<QString>("entryName");
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<bool>("matches");
    const QByteArray key =
            "ssh-ed25519 AAAAC3NzaC1lZDI1NTE5AAAAIAH30QtbeVeKpxY9F0dbrx5WL43tUMEJouml/Q4XnJJ/";
    QTest::newRow("capitals, port 22")
            << "Example.ORG" << 22 << "example.org" << ("example.org " + key) << true;
    QTest::newRow("capitals, other port")
            << "LocalHost" << 2201 << "[localhost]:2201" << ("[localhost]:2201 " + key) << true;
    QTest::newRow("line in capitals")
            << "localhost" << 2201 << "[localhost]:2201" << ("[LocalHost]:2201 " + key) << true;
    QTest::newRow("one of a list")
            << "b.example" << 22 << "b.example" << ("a.example,B.example " + key) << true;
    QTest::newRow("international name")
            << QString::fromUtf8("B\u00fccher.example") << 22 << "xn--bcher-kva.example"
            << ("xn--bcher-kva.example " + key) << true;
    QTest::newRow("other port") << "localhost" << 2202 << "[localhost]:2202"
                                << ("[localhost]:2201 " + key) << false;
    QTest::newRow("port 22 is no bracket")
            << "localhost" << 22 << "localhost" << ("[localhost]:22 " + key) << false;
    QTest::newRow("longer name") << "host" << 22 << "host" << ("host.example " + key) << false;
    QTest::newRow("revoked marker") << "host" << 22 << "host" << ("@revoked host " + key) << false;
    QTest::newRow("comment") << "host" << 22 << "host" << ("#host " + key) << false;
    QTest::newRow("broken hash") << "host" << 22 << "host" << ("|1|notbase64!|x " + key) << false;
}

void TestSshClient::hostNamesCompareAsHosts()
{
    QFETCH(QString, host);
    QFETCH(int, port);
    QFETCH(QString, entryName);
    QFETCH(QByteArray, line);
    QFETCH(bool, matches);
    QCOMPARE(corvane::KnownHosts::entryName(host, port), entryName);

    const QString knownHosts = libssh::Client::knownHostsFilePath();
    QVERIFY(QDir().mkpath(QFileInfo(knownHosts).absolutePath()));
    QFile file(knownHosts);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(line + '\n');
    file.close();
    QCOMPARE(!corvane::KnownHosts::storedFingerprint(host, port).isEmpty(), matches);
    QCOMPARE(corvane::KnownHosts::forget(host, port), ErrorCode::NoError);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll().isEmpty(), matches);
    file.close();
    QFile::remove(knownHosts);
}

// The first-contact question names the file that holds the key the server
// showed, under the names libssh gives the types.
void TestSshClient::hostKeyFileOfEachType_data()
{
    QTest::addColumn<QString>("keyType");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("file");
    QTest::newRow("Ed25519") << "ssh-ed25519"
                             << "ED25519"
                             << "/etc/ssh/ssh_host_ed25519_key.pub";
    QTest::newRow("ECDSA 256") << "ecdsa-sha2-nistp256"
                               << "ECDSA"
                               << "/etc/ssh/ssh_host_ecdsa_key.pub";
    QTest::newRow("ECDSA 521") << "ecdsa-sha2-nistp521"
                               << "ECDSA"
                               << "/etc/ssh/ssh_host_ecdsa_key.pub";
    QTest::newRow("RSA") << "ssh-rsa"
                         << "RSA"
                         << "/etc/ssh/ssh_host_rsa_key.pub";
    QTest::newRow("RSA, SHA-2 name") << "rsa-sha2-512"
                                     << "RSA"
                                     << "/etc/ssh/ssh_host_rsa_key.pub";
    QTest::newRow("unknown") << "sk-ssh-ed25519@openssh.com"
                             << ""
                             << "";
}

void TestSshClient::hostKeyFileOfEachType()
{
    QFETCH(QString, keyType);
    QFETCH(QString, label);
    QFETCH(QString, file);
    QCOMPARE(corvane::KnownHosts::keyTypeLabel(keyType), label);
    QCOMPARE(corvane::KnownHosts::hostKeyFile(keyType), file);
}

void TestSshClient::hostNameThatCannotBeWrittenRefused()
{
    // A line break in a host name would add a line of our choosing to the
    // known-hosts file that ssh and sshfs read.
    ServerCredentials credentials = keyCredentials();
    credentials.hostName = QStringLiteral("127.0.0.1\n[evil]:22 ssh-ed25519 AAAA");
    libssh::Client client;
    QCOMPARE(client.connectToHost(credentials), ErrorCode::SshInternalError);
    QVERIFY(!QFile::exists(libssh::Client::knownHostsFilePath()));
}

void TestSshClient::outputStreams_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");

    const QString big = QString(5000, QLatin1Char('o'));
    QTest::newRow("nothing") << "true" << QString() << QString();
    QTest::newRow("interleaved")
            << "for i in 1 2 3; do echo out$i; echo err$i >&2; sleep 0.05; done"
            << "out1\nout2\nout3\n"
            << "err1\nerr2\nerr3\n";
    QTest::newRow("more than a block on each")
            << "head -c 5000 /dev/zero | tr '\\0' e >&2; head -c 5000 /dev/zero | tr '\\0' o" << big
            << QString(5000, QLatin1Char('e'));
    QTest::newRow("a zero byte cuts its block") << "printf 'ab\\0cd'"
                                                << "ab" << QString();
    QTest::newRow("failing command without output") << "exit 3" << QString() << QString();
}

void TestSshClient::outputStreams()
{
    QFETCH(QString, command);
    QFETCH(QString, out);
    QFETCH(QString, err);

    libssh::Client client;
    QVERIFY(connectWithKey(client));
    Output output;
    QCOMPARE(run(client, command, output), ErrorCode::NoError);
    QCOMPARE(output.out(), out);
    QCOMPARE(output.err(), err);
    bool inStdErr = false;
    for (const auto &chunk : std::as_const(output.chunks)) {
        QVERIFY(chunk.second.toUtf8().size() <= 2048);
        if (chunk.first == 'e')
            inStdErr = true;
        else
            QVERIFY2(!inStdErr, "standard output after standard error");
    }
    client.disconnectFromHost();
}

void TestSshClient::largeStandardErrorDoesNotStall()
{
    // Enough to fill the channel's window several times over while standard
    // output still waits for its end.
    constexpr int size = 3 * 1024 * 1024;
    libssh::Client client;
    QVERIFY(connectWithKey(client));
    Output output;
    QCOMPARE(run(client,
                 QStringLiteral("head -c %1 /dev/zero | tr '\\0' e >&2; echo done").arg(size),
                 output),
             ErrorCode::NoError);
    QCOMPARE(output.out(), QStringLiteral("done\n"));
    QCOMPARE(output.err().size(), size);
    QCOMPARE(output.chunks.first().first, 'o');
    client.disconnectFromHost();
}

void TestSshClient::callbackErrorStopsTheCommand()
{
    libssh::Client client;
    QVERIFY(connectWithKey(client));
    int calls = 0;
    const auto stop = [&calls](const QString &, libssh::Client &) {
        ++calls;
        return ErrorCode::ServerCheckFailed;
    };
    QCOMPARE(
            client.executeCommand(
                    QStringLiteral("echo e >&2; head -c 10000 /dev/zero | tr '\\0' o"), stop, stop),
            ErrorCode::ServerCheckFailed);
    QCOMPARE(calls, 1);

    // The session goes on serving.
    Output output;
    QCOMPARE(run(client, QStringLiteral("echo next"), output), ErrorCode::NoError);
    QCOMPARE(output.out(), QStringLiteral("next\n"));
    client.disconnectFromHost();
}

void TestSshClient::writeResponseAnswersARead()
{
    libssh::Client client;
    QVERIFY(connectWithKey(client));
    QString out;
    ErrorCode written = ErrorCode::UnknownError;
    const ErrorCode result =
            client.executeCommand(QStringLiteral("echo 'Proceed?'; head -c 4 | od -An -tx1"),
                                  [&](const QString &text, libssh::Client &runner) {
                                      out += text;
                                      if (text.contains(QLatin1String("Proceed?")))
                                          written = runner.writeResponse(QStringLiteral("yes"));
                                      return ErrorCode::NoError;
                                  },
                                  {});
    QCOMPARE(result, ErrorCode::NoError);
    QCOMPARE(written, ErrorCode::NoError);
    QCOMPARE(out.simplified(), QStringLiteral("Proceed? 79 65 73 0a"));

    // Without a running command there is no channel to write to.
    QCOMPARE(client.writeResponse(QStringLiteral("late")), ErrorCode::NoError);
    client.disconnectFromHost();
}

void TestSshClient::silentCommandKeepsItsOutput()
{
    // Silent for several library time-outs and keep-alive intervals.
    libssh::Client::setTimeoutForTests(2000ms);
    libssh::Client::setKeepAliveIntervalForTests(500ms);
    libssh::Client client;
    QVERIFY(connectWithKey(client));
    Output output;
    QCOMPARE(run(client, QStringLiteral("sleep 5; echo late; echo later >&2"), output),
             ErrorCode::NoError);
    QCOMPARE(output.out(), QStringLiteral("late\n"));
    QCOMPARE(output.err(), QStringLiteral("later\n"));

    // The probes' refusals leave no error behind for the next command.
    output = Output();
    QCOMPARE(run(client, QStringLiteral("echo again"), output), ErrorCode::NoError);
    QCOMPARE(output.out(), QStringLiteral("again\n"));
    client.disconnectFromHost();
}

// A short command's output, its end and the channel's close often arrive
// together, while the other stream is being read: none of it may be lost.
void TestSshClient::quickCommandsKeepTheirOutput()
{
    libssh::Client client;
    QVERIFY(connectWithKey(client));
    for (int i = 0; i < 400; ++i) {
        // Every other command also writes to standard error.
        const bool withErr = i % 2;
        Output output;
        QCOMPARE(run(client,
                     QStringLiteral("echo line%1%2").arg(i).arg(withErr ? "; echo err >&2" : ""),
                     output),
                 ErrorCode::NoError);
        QCOMPARE(output.out(), QStringLiteral("line%1\n").arg(i));
        QCOMPARE(output.err(), withErr ? QStringLiteral("err\n") : QString());
    }
    client.disconnectFromHost();
}

void TestSshClient::stoppedServerEndsTheCommand()
{
    SshTestServer::Options options;
    options.users.clear();
    options.rootPassword = false;
    SshTestServer server(options);
    QVERIFY2(server.start(), qPrintable(server.errorString()));
    ServerCredentials credentials;
    credentials.hostName = server.host();
    credentials.port = server.port();
    credentials.userName = server.keyUser();
    credentials.secretData =
            server.generateKey(SshTestServer::KeyType::Ed25519, server.keyUser()).privateKey;

    libssh::Client::setTimeoutForTests(3000ms);
    libssh::Client::setKeepAliveIntervalForTests(500ms);
    libssh::Client client;
    QCOMPARE(client.connectToHost(credentials), ErrorCode::NoError);

    // The server stops once the command has shown it runs; the timer fires in
    // the nested loop this thread waits in.
    std::atomic<bool> started = false;
    bool paused = false;
    QTimer pauser;
    pauser.setInterval(20);
    connect(&pauser, &QTimer::timeout, this, [&] {
        if (started && !paused) {
            paused = server.pauseServer();
            pauser.stop();
        }
    });
    pauser.start();
    QElapsedTimer timer;
    timer.start();
    const ErrorCode result =
            client.executeCommand(QStringLiteral("echo started; sleep 60; echo never"),
                                  [&started](const QString &, libssh::Client &) {
                                      started = true;
                                      return ErrorCode::NoError;
                                  },
                                  {});
    const qint64 elapsed = timer.elapsed();
    server.resumeServer();
    QVERIFY(paused);
    QCOMPARE(result, ErrorCode::SshTimeoutError);
    QVERIFY2(elapsed < 30000, qPrintable(QString::number(elapsed)));
    client.disconnectFromHost();
}

void TestSshClient::scpCopiesExactly_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<libssh::ScpOverwriteMode>("mode");

    QTest::newRow("empty") << 0 << libssh::ScpOverwriteExisting;
    QTest::newRow("5 bytes") << 5 << libssh::ScpOverwriteExisting;
    QTest::newRow("two chunks and 5 bytes") << 2 * 16384 + 5 << libssh::ScpOverwriteExisting;
    QTest::newRow("append mode") << 5 << libssh::ScpAppendToExisting;
}

void TestSshClient::scpCopiesExactly()
{
    QFETCH(int, size);
    QFETCH(libssh::ScpOverwriteMode, mode);

    const QByteArray content = randomBytes(size);
    QTemporaryDir local;
    const QString localPath = local.filePath(QStringLiteral("upload"));
    QFile file(localPath);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(content), qint64(size));
    file.close();

    libssh::Client client;
    QVERIFY(connectWithKey(client));
    const QString remote = QStringLiteral("/tmp/scp-%1-%2")
                                   .arg(QCoreApplication::applicationPid())
                                   .arg(QRandomGenerator::global()->generate());
    QCOMPARE(client.scpFileCopy(mode, localPath, remote), ErrorCode::NoError);

    Output output;
    QCOMPARE(run(client, QStringLiteral("stat -c '%s %a' %1; sha256sum < %1; rm -f %1").arg(remote),
                 output),
             ErrorCode::NoError);
    const QString expected =
            QStringLiteral("%1 600\n%2  -\n")
                    .arg(size)
                    .arg(QString::fromLatin1(
                            QCryptographicHash::hash(content, QCryptographicHash::Sha256).toHex()));
    QCOMPARE(output.out(), expected);
    QCOMPARE(output.err(), QString());
    client.disconnectFromHost();
}

void TestSshClient::scpOfMissingLocalFile()
{
    libssh::Client client;
    QVERIFY(connectWithKey(client));
    const QString remote =
            QStringLiteral("/tmp/scp-missing-%1").arg(QRandomGenerator::global()->generate());
    QCOMPARE(client.scpFileCopy(libssh::ScpOverwriteExisting,
                                m_dir.filePath(QStringLiteral("no-such-file")), remote),
             ErrorCode::OpenError);
    Output output;
    QCOMPARE(run(client, QStringLiteral("rm -f %1; echo ok").arg(remote), output),
             ErrorCode::NoError);
    QCOMPARE(output.out(), QStringLiteral("ok\n"));
    client.disconnectFromHost();
}

void TestSshClient::decryptedPrivateKey()
{
    const SshTestServer::Key key = m_server->generateKey(
            SshTestServer::KeyType::Ed25519Passphrase, m_server->keyUser(), QStringLiteral("pass"));
    QVERIFY(!key.privateKey.isEmpty());
    ServerCredentials credentials = keyCredentials();
    credentials.secretData = key.privateKey;

    QString decrypted;
    QCOMPARE(libssh::Client().getDecryptedPrivateKey(credentials, decrypted,
                                                     [] { return QStringLiteral("pass"); }),
             ErrorCode::NoError);
    QVERIFY(decrypted.contains(QLatin1String("PRIVATE KEY")));

    // OpenSSH reads the exported key without a passphrase and derives the
    // same public key.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("key"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    file.write(decrypted.toUtf8());
    file.close();
    QProcess keygen;
    keygen.start(
            QStringLiteral("ssh-keygen"),
            { QStringLiteral("-y"), QStringLiteral("-P"), QString(), QStringLiteral("-f"), path });
    QVERIFY(keygen.waitForFinished(30000));
    QVERIFY2(keygen.exitCode() == 0, keygen.readAllStandardError().constData());
    QCOMPARE(QString::fromUtf8(keygen.readAllStandardOutput())
                     .trimmed()
                     .section(QLatin1Char(' '), 0, 1),
             key.publicKey.section(QLatin1Char(' '), 0, 1).trimmed());

    // And it logs in without any provider.
    libssh::Client().getDecryptedPrivateKey(ServerCredentials(), decrypted, {});
    credentials.secretData = decrypted;
    libssh::Client client;
    QCOMPARE(client.connectToHost(credentials), ErrorCode::NoError);
    client.disconnectFromHost();
}

void TestSshClient::wrongPassphraseKeepsTheOutParameter()
{
    const SshTestServer::Key key = m_server->generateKey(SshTestServer::KeyType::Ed25519Passphrase,
                                                         QString(), QStringLiteral("pass"));
    ServerCredentials credentials;
    credentials.secretData = key.privateKey;
    QString decrypted = QStringLiteral("untouched");
    QCOMPARE(libssh::Client().getDecryptedPrivateKey(credentials, decrypted,
                                                     [] { return QStringLiteral("nope"); }),
             ErrorCode::SshPrivateKeyError);
    QCOMPARE(decrypted, QStringLiteral("untouched"));

    credentials.secretData = QStringLiteral("-----BEGIN OPENSSH PRIVATE KEY-----\nnot a key\n");
    QCOMPARE(libssh::Client().getDecryptedPrivateKey(credentials, decrypted, {}),
             ErrorCode::SshPrivateKeyError);
    QCOMPARE(decrypted, QStringLiteral("untouched"));
}

void TestSshClient::globalPoolTasksDoNotDeadlock()
{
    // Every thread of the global pool waits for an SSH command at once.
    const int tasks = QThreadPool::globalInstance()->maxThreadCount();
    const ServerCredentials credentials = keyCredentials();
    std::atomic<int> succeeded = 0;
    std::atomic<int> finished = 0;
    for (int i = 0; i < tasks; ++i) {
        QThreadPool::globalInstance()->start([&, i] {
            libssh::Client client;
            Output output;
            if (client.connectToHost(credentials) == ErrorCode::NoError &&
                run(client, QStringLiteral("echo %1").arg(i), output) == ErrorCode::NoError &&
                output.out() == QString::number(i) + QLatin1Char('\n'))
                ++succeeded;
            client.disconnectFromHost();
            ++finished;
        });
    }
    QTRY_COMPARE_WITH_TIMEOUT(finished.load(), tasks, 120000);
    QCOMPARE(succeeded.load(), tasks);
}

void TestSshClient::commandsAndOutputNotLogged()
{
    const QString secret = QStringLiteral("s3cret-%1").arg(QRandomGenerator::global()->generate());
    ConsoleCapture console;
    libssh::Client client;
    QVERIFY(connectWithKey(client));
    Output output;
    const ErrorCode ok = run(client, QStringLiteral("echo %1; echo %1 >&2").arg(secret), output);
    const ErrorCode failed = client.executeCommand(
            QStringLiteral("echo %1").arg(secret),
            [](const QString &, libssh::Client &) { return ErrorCode::ServerCheckFailed; }, {});
    client.disconnectFromHost();
    console.restore();
    QCOMPARE(ok, ErrorCode::NoError);
    QCOMPARE(failed, ErrorCode::ServerCheckFailed);
    QCOMPARE(output.out(), secret + QLatin1Char('\n'));
    QVERIFY(!console.out().contains(secret.toUtf8()));
    QVERIFY(!console.err().contains(secret.toUtf8()));
}

QTEST_GUILESS_MAIN(TestSshClient)
#include "tst_sshclient.moc"
