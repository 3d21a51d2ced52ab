// The Tor web site, SFTP and SOCKS5 installer strategies: the credentials of
// a new installation, and the read-back from fake containers of the loopback
// SSH server (the onion host name, the container's start command as the
// engine prints it, the 3proxy file), by hand-made tables and through the
// real run and configure scripts.
#include "configs/sftpprotocolconfig.h"
#include "configs/socks5proxyprotocolconfig.h"
#include "configs/torprotocolconfig.h"
#include "core/protocolconstants.h"
#include "installerreadbackfixture.h"
#include "server/sftpinstaller.h"
#include "server/socks5installer.h"
#include "server/torinstaller.h"

#include <QJsonObject>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTest>

using corvane::ContainerConfig;
using corvane::DockerContainer;
using corvane::ErrorCode;
using corvane::TransportProto;

// newCredentials_data() uses DockerContainer as a column type, and QTest moves column values about
// as meta-types. The macro has to stand outside every namespace and before the first use of the
// type as a column.
Q_DECLARE_METATYPE(DockerContainer)

namespace {

// A full-length name: 26 letters, the digits 2 to 7 and 24 more letters make 56 base32 characters,
// the length of a version 3 onion address, before the suffix.
const QString kOnion =
        QStringLiteral("abcdefghijklmnopqrstuvwxyz234567abcdefghijklmnopqrstuvwx.onion");

} // namespace

// QTest runs the private slots in the order of declaration, and runs a slot with a _data partner
// once per row. The fixture and its containers outlive a single test, so each test puts the file
// or container it reads into a known state first. Every test but newCredentials() needs the
// loopback server and starts with requireServer().
class TestServiceInstallers : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void newCredentials_data();
    void newCredentials();

    void torReadBack_data();
    void torReadBack();
    void torOtherAlternative();

    void sftpReadBack_data();
    void sftpReadBack();
    void sftpRoundTripThroughRunScript();

    void socks5ReadBack_data();
    void socks5ReadBack();
    void socks5RoundTripThroughConfigureScript();
    void socks5AsksNothingOfOthers();

    void failures();

private:
    void requireServer();
    // The fake engine's own command line, outside the SSH log.
    bool docker(const QStringList &arguments, QString *output = nullptr);
    // A fresh SFTP container started with `arguments` as its command.
    bool startSftp(const QStringList &arguments);

    // Shared by all tests, so its command log also holds what earlier steps sent. A test that
    // compares commands empties the log with takeCommands() right before the call it watches.
    readback::Fixture m_fixture;
    // Why the server could not start; empty as long as no start has failed.
    QString m_why;
};

void TestServiceInstallers::initTestCase()
{
    // Redirects the QStandardPaths locations to test folders, so that nothing here reads or writes
    // the user's own settings and data.
    QStandardPaths::setTestModeEnabled(true);
}

void TestServiceInstallers::cleanupTestCase()
{
    m_fixture.stop();
}

void TestServiceInstallers::requireServer()
{
    // A failed start is remembered and not tried again, so later tests skip with the same reason.
    // After a successful start m_why stays empty and start() is called anew by each test, so it
    // has to cope with a server that is already running.
    if (m_why.isEmpty())
        m_why = m_fixture.start();
    if (!m_why.isEmpty())
        QSKIP(qPrintable(m_why));
}

// Returns true only if the process started, ended in time and exited normally with code 0. The
// caller's output string stays untouched when the start or the wait fails, but is filled when the
// engine itself reports an error.
bool TestServiceInstallers::docker(const QStringList &arguments, QString *output)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Set-up calls made here must not show up among the commands that the tests compare word for
    // word.
    environment.insert(QStringLiteral("SSHTEST_DOCKER_NOLOG"), QStringLiteral("1"));
    process.setProcessEnvironment(environment);
    // The arguments go to the process as a list with no shell between, so "{{.Config.Cmd}}" or
    // "files:pass]word" needs no quoting.
    process.start(m_fixture.server().folder() + QStringLiteral("/libexec/docker"), arguments);
    if (!process.waitForStarted(10000) || !process.waitForFinished(120000))
        return false;
    // Standard error follows standard output in one string, so a warning from the engine would
    // also make an exact comparison of the output fail.
    if (output)
        *output =
                QString::fromUtf8(process.readAllStandardOutput() + process.readAllStandardError());
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

bool TestServiceInstallers::startSftp(const QStringList &arguments)
{
    const QString name = readback::name(DockerContainer::Sftp);
    // The name has to be free before the run below. The result is ignored because on a first call
    // there is no such container to remove.
    docker({ "rm", "-f", name });
    // An image whose entry point just waits: the command is only looked at.
    if (!readback::writeFile(m_fixture.server().folder() + "/docker/images/" + name + "/Dockerfile",
                             "FROM debian\nENTRYPOINT [\"/bin/sh\", \"-c\", \"exec sleep "
                             "infinity\"]\n"))
        return false;
    // Image and container share one name, hence the name twice; what follows the image is the
    // container's command. The engine appends it to the entry point, where "sh -c" takes the extra
    // words as positional parameters and never runs them, so any text can serve as a command while
    // the container keeps sleeping.
    return docker(QStringList{ "run", "-d", "--name", name, name } + arguments);
}

// ---------------------------------------------------------------------------
// New installations

void TestServiceInstallers::newCredentials_data()
{
    QTest::addColumn<DockerContainer>("container");
    QTest::addColumn<QString>("userName");
    QTest::newRow("sftp") << DockerContainer::Sftp << "sftp_user";
    QTest::newRow("socks5") << DockerContainer::Socks5Proxy << "proxy_user";
}

// Needs no server: generateConfig() is checked by itself, for both installers through their common
// base.
void TestServiceInstallers::newCredentials()
{
    QFETCH(DockerContainer, container);
    QFETCH(QString, userName);
    std::unique_ptr<InstallerBase> installer;
    if (container == DockerContainer::Sftp)
        installer = std::make_unique<SftpInstaller>();
    else
        installer = std::make_unique<Socks5Installer>();

    // \z, unlike $, does not let a trailing line end pass. Letters and digits alone matter because
    // the password later travels in text split at colons and spaces, such as
    // "user:password:::upload" or a 3proxy users line.
    static const QRegularExpression password(QStringLiteral("\\A[A-Za-z0-9]{16}\\z"));
    QSet<QString> seen;
    for (int i = 0; i < 20; ++i) {
        ContainerConfig config = installer->generateConfig(container, 2222, TransportProto::Tcp);
        QString user, pass, port;
        // Each getter gives null for a configuration of another kind, so the pair also tells the
        // kinds apart. If both gave null, the three strings would stay empty and the comparisons
        // below would fail.
        if (auto *sftp = config.getSftpProtocolConfig()) {
            user = sftp->userName;
            pass = sftp->password;
            port = sftp->port;
        } else if (auto *socks = config.getSocks5ProxyProtocolConfig()) {
            user = socks->userName;
            pass = socks->password;
            port = socks->port;
        }
        QCOMPARE(user, userName);
        QCOMPARE(port, "2222");
        QVERIFY2(password.match(pass).hasMatch(), qPrintable(pass));
        seen.insert(pass);
    }
    // With 62 to the power of 16 possible passwords, about 4.8e28, a repeat within 20 draws would
    // in practice mean that the generator does not draw afresh each time.
    QCOMPARE(seen.size(), 20);
}

// ---------------------------------------------------------------------------
// Tor

void TestServiceInstallers::torReadBack_data()
{
    QTest::addColumn<QString>("writer"); // shell text run in the container
    QTest::addColumn<ErrorCode>("result");
    QTest::addColumn<QString>("site");

    // The container is kept from row to row, so the old hostname goes first. Otherwise the row
    // after "two chunks" would find a fifo there, and opening that for writing blocks until
    // somebody reads it.
    const QString dir = QStringLiteral("mkdir -p /var/lib/tor/hidden_service && cd "
                                       "/var/lib/tor/hidden_service && rm -f hostname && ");
    QTest::newRow("host name and line end")
            << dir + "echo " + kOnion + " > hostname" << ErrorCode::NoError << kOnion;
    // Printed in two pieces with a pause between; however they arrive,
    // every line end goes.
    QTest::newRow("two chunks") << dir +
                    "mkfifo hostname && (printf 'abcdefghijklmnop'; sleep 1; printf "
                    "'qrstuvwxyz234567.onion\\n') > hostname 2>/dev/null </dev/null &"
                                << ErrorCode::NoError << "abcdefghijklmnopqrstuvwxyz234567.onion";
    // The file exists but is empty, so reading it succeeds with no output. That counts as a
    // missing container, and the caller's site stays as it was.
    QTest::newRow("nothing printed")
            << dir + ": > hostname" << ErrorCode::ServerContainerMissingError << "caller.onion";
}

void TestServiceInstallers::torReadBack()
{
    QFETCH(QString, writer);
    QFETCH(ErrorCode, result);
    QFETCH(QString, site);
    requireServer();
    QVERIFY(m_fixture.ensureContainer(DockerContainer::TorWebSite));
    int code = -1;
    const QString out = m_fixture.server().runInContainer(
            readback::name(DockerContainer::TorWebSite), writer, &code, true);
    QVERIFY2(code == 0, qPrintable(out));

    TorInstaller installer;
    ContainerConfig config =
            installer.generateConfig(DockerContainer::TorWebSite, 80, TransportProto::Tcp);
    // A marker no container prints: if it is still there afterwards, the installer has not touched
    // the field.
    config.getTorProtocolConfig()->serverConfig.site = QStringLiteral("caller.onion");
    SshSession session;
    // Drops the commands logged so far, so that the next call returns just those of the read-back.
    m_fixture.takeCommands();
    QCOMPARE(installer.extractConfigFromContainer(DockerContainer::TorWebSite,
                                                  m_fixture.credentials(), session, config),
             result);
    const QStringList commands = m_fixture.takeCommands();
    // Comparing the whole list fixes both the exact command line and the fact that one command is
    // enough, also when its output is empty.
    QCOMPARE(commands,
             QStringList{ "sudo docker exec -i " + readback::name(DockerContainer::TorWebSite) +
                          " sh -c 'cat /var/lib/tor/hidden_service/hostname'" });
    QCOMPARE(config.getTorProtocolConfig()->serverConfig.site, site);
}

// The container asked about is Tor, but the configuration handed in was made for Dns and has no
// Tor part to fill. The installer has to report success and leave it alone.
void TestServiceInstallers::torOtherAlternative()
{
    requireServer();
    QVERIFY(m_fixture.ensureContainer(DockerContainer::TorWebSite));
    int code = -1;
    // A valid host name is put in place, so that an unchanged configuration cannot be explained by
    // there being nothing to read.
    m_fixture.server().runInContainer(readback::name(DockerContainer::TorWebSite),
                                      "mkdir -p /var/lib/tor/hidden_service && echo " + kOnion +
                                              " > /var/lib/tor/hidden_service/hostname",
                                      &code);
    QCOMPARE(code, 0);
    TorInstaller installer;
    ContainerConfig config =
            installer.createBaseConfig(DockerContainer::Dns, 53, TransportProto::Udp);
    const QJsonObject before = config.toJson();
    SshSession session;
    QCOMPARE(installer.extractConfigFromContainer(DockerContainer::TorWebSite,
                                                  m_fixture.credentials(), session, config),
             ErrorCode::NoError);
    // Comparing the JSON covers every field that is stored, not just a site.
    QCOMPARE(config.toJson(), before);
}

// ---------------------------------------------------------------------------
// SFTP

void TestServiceInstallers::sftpReadBack_data()
{
    // The engine prints the words joined by spaces within brackets, so { "files:pass", "more" }
    // comes back as "[files:pass more]".
    QTest::addColumn<QStringList>("command"); // the container's command, one word per entry
    QTest::addColumn<ErrorCode>("result");
    QTest::addColumn<QString>("userName");
    QTest::addColumn<QString>("password");

    // The engine prints "[sftp_user:Zq8vR2mN4kL7pX1w:::upload]". The name is what stands before
    // the first colon, the password what stands between the first and the second; the rest is
    // dropped.
    QTest::newRow("user:password:::upload") << QStringList{ "sftp_user:Zq8vR2mN4kL7pX1w:::upload" }
                                            << ErrorCode::NoError << "sftp_user"
                                            << "Zq8vR2mN4kL7pX1w";
    // With no second colon the password runs to the end of the list, so "[files:s3cret]" has to
    // give "s3cret" without the closing bracket.
    QTest::newRow("only user and password")
            << QStringList{ "files:s3cret" } << ErrorCode::NoError << "files"
            << "s3cret";
    // The brackets of the printed list never reach a field.
    QTest::newRow("password closing the list")
            << QStringList{ "files:pass]word" } << ErrorCode::NoError << "files"
            << "pass]word";
    // The printed list looks the same for two words as for one word with a space in it, so
    // everything after the colon is kept as the password.
    QTest::newRow("two words") << QStringList{ "files:pass", "more" } << ErrorCode::NoError
                               << "files"
                               << "pass more";
    // Without a colon no password can be told from the name. The result is an error, and neither
    // field is changed, not even the name.
    QTest::newRow("no colon") << QStringList{ "sftp_user" }
                              << ErrorCode::ServerContainerMissingError << "caller_user"
                              << "caller_pass";
}

void TestServiceInstallers::sftpReadBack()
{
    QFETCH(QStringList, command);
    QFETCH(ErrorCode, result);
    QFETCH(QString, userName);
    QFETCH(QString, password);
    requireServer();
    QVERIFY(startSftp(command));
    QString printed;
    docker({ "inspect", "--format", "{{.Config.Cmd}}", readback::name(DockerContainer::Sftp) },
           &printed);
    // First makes sure that the fake engine prints the list in the form the row is about;
    // otherwise the row would test some other input.
    QCOMPARE(printed.trimmed(), "[" + command.join(' ') + "]");

    SftpInstaller installer;
    ContainerConfig config =
            installer.createBaseConfig(DockerContainer::Sftp, 2222, TransportProto::Tcp);
    // Markers again: the "no colon" row expects to find them unchanged.
    config.getSftpProtocolConfig()->userName = QStringLiteral("caller_user");
    config.getSftpProtocolConfig()->password = QStringLiteral("caller_pass");
    SshSession session;
    m_fixture.takeCommands();
    QCOMPARE(installer.extractConfigFromContainer(DockerContainer::Sftp, m_fixture.credentials(),
                                                  session, config),
             result);
    QCOMPARE(m_fixture.takeCommands(),
             QStringList{ "sudo docker inspect --format '{{.Config.Cmd}}' " +
                          readback::name(DockerContainer::Sftp) });
    QCOMPARE(config.getSftpProtocolConfig()->userName, userName);
    QCOMPARE(config.getSftpProtocolConfig()->password, password);
    // The port is not part of the command, so the one given to createBaseConfig() has to survive
    // the read-back.
    QCOMPARE(config.getSftpProtocolConfig()->port, "2222");
}

// The run script starts the container with the generated credentials; the
// read-back gives them back.
void TestServiceInstallers::sftpRoundTripThroughRunScript()
{
    requireServer();
    // Called for the image it writes, not for the container. That container is removed at once,
    // because the run script needs the image but has to create a container of this name itself.
    QVERIFY(startSftp({}));
    const QString name = readback::name(DockerContainer::Sftp);
    QVERIFY(docker({ "rm", "-f", name }));

    SftpInstaller installer;
    const ContainerConfig generated =
            installer.generateConfig(DockerContainer::Sftp, 2222, TransportProto::Tcp);
    ErrorCode error = ErrorCode::NoError;
    // fillScript() reports a failure through its last argument, not its return value, so error has
    // to be checked before the script is run.
    const QString script = corvane::ScriptSplicing::fillScript(
            corvane::scriptData(corvane::ProtocolScriptType::RunContainer, DockerContainer::Sftp),
            readback::varsFor(generated), error);
    QCOMPARE(error, ErrorCode::NoError);
    SshSession runner;
    // Both callbacks ignore the output they are given and return NoError, so nothing the script
    // prints can end it early.
    QCOMPARE(runner.runScript(
                     m_fixture.credentials(), script,
                     [](const QString &, libssh::Client &) { return ErrorCode::NoError; },
                     [](const QString &, libssh::Client &) { return ErrorCode::NoError; }),
             ErrorCode::NoError);
    // The end of the script does not prove that the container is up, so its state is polled for up
    // to 30 seconds before the read-back.
    QTRY_VERIFY_WITH_TIMEOUT(m_fixture.server().containerRunning(name), 30000);

    // Starts from a base configuration, not from a copy of the generated one, so a matching
    // password must have come from the container.
    ContainerConfig readBack =
            installer.createBaseConfig(DockerContainer::Sftp, 2222, TransportProto::Tcp);
    SshSession session;
    QCOMPARE(installer.extractConfigFromContainer(DockerContainer::Sftp, m_fixture.credentials(),
                                                  session, readBack),
             ErrorCode::NoError);
    QCOMPARE(readBack.toJson(), generated.toJson());
}

// ---------------------------------------------------------------------------
// SOCKS5

void TestServiceInstallers::socks5ReadBack_data()
{
    QTest::addColumn<QByteArray>("file"); // empty: no file at all
    QTest::addColumn<QString>("userName");
    QTest::addColumn<QString>("password");

    // Lines before and after the users line make sure that it is found in the middle of a file and
    // that reading stops at its end.
    const QByteArray head = "#!/bin/3proxy\nconfig /usr/local/3proxy/conf/3proxy.cfg\n"
                            "timeouts 1 5 30 60 180 1800 15 60\n";
    const QByteArray tail = "log /usr/local/3proxy/logs/3proxy.log\nauth strong\nsocks -p38080\n";
    // In a 3proxy users line CL marks a password in clear text, the one kind that can be read back
    // as it is.
    QTest::newRow("as our set-up writes it")
            << head + "users proxy_user:CL:Zq8vR2mN4kL7pX1w\n" + tail << "proxy_user"
            << "Zq8vR2mN4kL7pX1w";
    // Names and passwords beyond letters, digits and underscore are read
    // whole; a word pattern would miss the line and keep stale credentials.
    QTest::newRow("name with a dot and a hyphen")
            << head + "users proxy.user-1:CL:s3cret\n" + tail << "proxy.user-1"
            << "s3cret";
    // The password runs up to the next white space; characters such as # and ; inside it neither
    // end it nor begin a comment.
    QTest::newRow("password with punctuation")
            << head + "users proxy_user:CL:p@ss!w0rd#%^&*()=+,.;[]{}~\n" + tail << "proxy_user"
            << "p@ss!w0rd#%^&*()=+,.;[]{}~";
    // The bytes c3 a4 are one letter in UTF-8. Decoded as Latin-1 they would become two characters
    // and the name would not match.
    QTest::newRow("non-ASCII name")
            << head + "users b\xc3\xa4r:CL:pw\n" + tail << QString::fromUtf8("b\xc3\xa4r") << "pw";
    // The space ends the first entry, so the password is "one" and the second user is ignored.
    QTest::newRow("first of two users")
            << head + "users first:CL:one second:CL:two\n" + tail << "first"
            << "one";
    QTest::newRow("no users line (auth none)") << head + "auth none\nsocks -p38080\n"
                                               << "caller_user"
                                               << "caller_pass";
    // CR marks a hashed password, from which the clear text cannot be had. The name is not taken
    // either, since a new name beside the old password would make a false pair.
    QTest::newRow("another password kind is not ours")
            << head + "users proxy_user:CR:$1$abc$def\n" + tail << "caller_user"
            << "caller_pass";
    // Has to hold at least some white space: an empty array would make socks5ReadBack() remove the
    // file, which is the next row.
    QTest::newRow("blank file") << QByteArray(" \n\t\n") << "caller_user"
                                << "caller_pass";
    QTest::newRow("no file") << QByteArray() << "caller_user"
                             << "caller_pass";
}

void TestServiceInstallers::socks5ReadBack()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, userName);
    QFETCH(QString, password);
    requireServer();
    QVERIFY(m_fixture.ensureContainer(DockerContainer::Socks5Proxy));
    const QString path = corvane::protocols::socks5Proxy::proxyConfigPath;
    if (file.isEmpty())
        QVERIFY(m_fixture.removeFile(DockerContainer::Socks5Proxy, path));
    else
        QVERIFY(m_fixture.putFile(DockerContainer::Socks5Proxy, path, file));

    Socks5Installer installer;
    ContainerConfig config =
            installer.createBaseConfig(DockerContainer::Socks5Proxy, 38080, TransportProto::Tcp);
    config.getSocks5ProxyProtocolConfig()->userName = QStringLiteral("caller_user");
    config.getSocks5ProxyProtocolConfig()->password = QStringLiteral("caller_pass");
    SshSession session;
    m_fixture.takeCommands();
    // The result is NoError in every row, even without a file. This installer treats missing
    // credentials as nothing to update, where the Tor and SFTP ones report a missing container.
    QCOMPARE(installer.extractConfigFromContainer(DockerContainer::Socks5Proxy,
                                                  m_fixture.credentials(), session, config),
             ErrorCode::NoError);
    // Just the number of commands is checked: one read, with no second attempt when the file is
    // missing or has no usable users line.
    QCOMPARE(m_fixture.takeCommands().size(), 1);
    QCOMPARE(config.getSocks5ProxyProtocolConfig()->userName, userName);
    QCOMPARE(config.getSocks5ProxyProtocolConfig()->password, password);
    QCOMPARE(config.getSocks5ProxyProtocolConfig()->port, "38080");
}

void TestServiceInstallers::socks5RoundTripThroughConfigureScript()
{
    requireServer();
    QVERIFY(m_fixture.ensureContainer(DockerContainer::Socks5Proxy));
    Socks5Installer installer;
    ContainerConfig generated =
            installer.generateConfig(DockerContainer::Socks5Proxy, 38080, TransportProto::Tcp);
    // A name of the kind the configure script takes beyond a plain word.
    generated.getSocks5ProxyProtocolConfig()->userName = QStringLiteral("proxy.user-2");
    QString why;
    // varsFor() has to see the changed name, so it is called after the assignment above. The
    // script then writes the 3proxy file from these values.
    QVERIFY2(m_fixture.configure(DockerContainer::Socks5Proxy, readback::varsFor(generated), why),
             qPrintable(why));

    ContainerConfig readBack =
            installer.createBaseConfig(DockerContainer::Socks5Proxy, 38080, TransportProto::Tcp);
    SshSession session;
    QCOMPARE(installer.extractConfigFromContainer(DockerContainer::Socks5Proxy,
                                                  m_fixture.credentials(), session, readBack),
             ErrorCode::NoError);
    // Equal JSON means that the name with its dot and hyphen, the password and the port all came
    // through the script and the parser unchanged.
    QCOMPARE(readBack.toJson(), generated.toJson());
}

// Another container, or a configuration of another kind: no SSH at all.
void TestServiceInstallers::socks5AsksNothingOfOthers()
{
    requireServer();
    Socks5Installer installer;
    SshSession session;
    // Emptied once for both cases below; the single check at the end then covers the two calls
    // together.
    m_fixture.takeCommands();

    // First case: the configuration fits the installer, but the container asked about is SFTP.
    ContainerConfig socks =
            installer.createBaseConfig(DockerContainer::Socks5Proxy, 38080, TransportProto::Tcp);
    const QJsonObject socksBefore = socks.toJson();
    QCOMPARE(installer.extractConfigFromContainer(DockerContainer::Sftp, m_fixture.credentials(),
                                                  session, socks),
             ErrorCode::NoError);
    QCOMPARE(socks.toJson(), socksBefore);

    // Second case, the other way round: the right container with a configuration that has no
    // SOCKS5 part.
    ContainerConfig sftp =
            installer.createBaseConfig(DockerContainer::Sftp, 2222, TransportProto::Tcp);
    const QJsonObject sftpBefore = sftp.toJson();
    QCOMPARE(installer.extractConfigFromContainer(DockerContainer::Socks5Proxy,
                                                  m_fixture.credentials(), session, sftp),
             ErrorCode::NoError);
    QCOMPARE(sftp.toJson(), sftpBefore);
    QCOMPARE(m_fixture.takeCommands(), QStringList());
}

// An SSH failure: Tor and SFTP hand it back, SOCKS5 keeps its credentials
// and says nothing went wrong.
void TestServiceInstallers::failures()
{
    requireServer();
    const corvane::ServerCredentials nowhere = m_fixture.unreachable();

    // Each installer gets a session of its own, so one failed connection cannot influence the next
    // result.
    SshSession torSession;
    TorInstaller tor;
    ContainerConfig torConfig =
            tor.createBaseConfig(DockerContainer::TorWebSite, 80, TransportProto::Tcp);
    const ErrorCode error = tor.extractConfigFromContainer(DockerContainer::TorWebSite, nowhere,
                                                           torSession, torConfig);
    QVERIFY(error != ErrorCode::NoError);
    // A server that cannot be reached must stay distinct from a container that answers but has no
    // host name, the case torReadBack() covers.
    QVERIFY(error != ErrorCode::ServerContainerMissingError);
    QVERIFY(torConfig.getTorProtocolConfig()->serverConfig.site.isEmpty());

    SshSession sftpSession;
    SftpInstaller sftp;
    // Generated rather than base, so that there are real credentials which a failed read-back
    // could damage.
    ContainerConfig sftpConfig =
            sftp.generateConfig(DockerContainer::Sftp, 22, TransportProto::Tcp);
    const QJsonObject sftpBefore = sftpConfig.toJson();
    // Has to be the very error Tor got for the same unreachable server, so the SSH failure is
    // passed on and not replaced.
    QCOMPARE(sftp.extractConfigFromContainer(DockerContainer::Sftp, nowhere, sftpSession,
                                             sftpConfig),
             error);
    QCOMPARE(sftpConfig.toJson(), sftpBefore);

    SshSession socksSession;
    Socks5Installer socks;
    ContainerConfig socksConfig =
            socks.generateConfig(DockerContainer::Socks5Proxy, 38080, TransportProto::Tcp);
    const QJsonObject socksBefore = socksConfig.toJson();
    QCOMPARE(socks.extractConfigFromContainer(DockerContainer::Socks5Proxy, nowhere, socksSession,
                                              socksConfig),
             ErrorCode::NoError);
    // As the result does not reveal the failure, the unchanged configuration is the only thing a
    // caller can rely on here.
    QCOMPARE(socksConfig.toJson(), socksBefore);
}

// Sets up a QCoreApplication, so the tests run without a display. The moc output is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestServiceInstallers)
#include "tst_serviceinstallers.moc"
