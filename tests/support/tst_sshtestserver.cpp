/*
 * Gives every test function an SshTestServer of its own and drives it from outside with ssh, sftp
 * and plain sockets, comparing output, exit status and the server's logs. The usual path is
 * options, START_SERVER, generateKey, then commands through runSsh; the server has to run before
 * keys, users or containers are asked for. Container tests send docker commands over SSH, which
 * the server's shims answer, and look inside with runInContainer or through the container's folder
 * on the host. The last tests pause the server, change its host key and search /proc for leftovers
 * after its destructor has run.
 */
#include "sshtestserver.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTcpSocket>
#include <QTest>

#include <csignal>

// The loopback SSH server every SSH test relies on, checked with OpenSSH's
// own client.
class TestSshTestServer : public QObject
{
    Q_OBJECT

private slots:
    void keyLoginRunsAndRecordsCommands();
    void passwordLogins();
    void partialSuccessUserNeedsBothMethods();
    void sftpSubsystemRunsUnchanged();
    void realSudoFollowsTheRoles();
    void containerIsolatesInterfacesAndProcesses();
    void containerCopyRoundTrip();
    void containerEnvironmentAndLifecycle();
    void unknownContainerAnswersLikeDocker();
    void containerCommandThatNeverEndsIsReported();
    void xrayShim_data();
    void xrayShim();
    void cwgShimDropsCwgOnlyKeys();
    void pausedServerStopsAnswering();
    void restartWithNewHostKeyIsNoticed();
    void teardownLeavesNothing();
};

namespace {

// A macro and not a function, because QSKIP and QVERIFY2 return from the function they stand in:
// from a helper they would leave only the helper, and the test would go on without a server. The
// options are judged first, so a machine that cannot run them skips the test, while a start that
// fails after that is a failure.
#define START_SERVER(server)                                                                       \
    do {                                                                                           \
        if (const QString why = SshTestServer::whyUnavailable((server).options()); !why.isEmpty()) \
            QSKIP(qPrintable(why));                                                                \
        QVERIFY2((server).start(), qPrintable((server).errorString()));                            \
    } while (false)

// Without root the extra users and the root password are dropped from the options, so the server
// can still start for key logins. Tests that need those accounts ask isRoot() themselves and skip.
SshTestServer::Options plainOptions()
{
    SshTestServer::Options options;
    if (!SshTestServer::isRoot()) {
        options.users.clear();
        options.rootPassword = false;
    }
    return options;
}

SshTestServer::Options containerOptions()
{
    SshTestServer::Options options = plainOptions();
    options.shims = QStringList{ QStringLiteral("sudo"), QStringLiteral("docker"),
                                 QStringLiteral("xray"), QStringLiteral("cwg") };
    options.users.clear();
    return options;
}

// One state letter of /proc/<pid>/stat ('T' when stopped), or 0.
char processState(qint64 pid)
{
    QFile file(QStringLiteral("/proc/%1/stat").arg(pid));
    // A process that has ended has no such file, so 0 also means that it is gone.
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray stat = file.readAll();
    // The process name stands in parentheses and may itself hold spaces or a closing one, so the
    // last one is searched. In "12 (a) b) S 1" that is the one after b, and the state S follows
    // two characters later.
    const int close = stat.lastIndexOf(')');
    return close > 0 && close + 2 < stat.size() ? stat.at(close + 2) : 0;
}

// Six random digits, 100000 to 999998 since the upper bound is excluded, keep the names of
// parallel or earlier runs apart.
QString randomName(const QString &prefix)
{
    return prefix + QString::number(QRandomGenerator::global()->bounded(100000, 999999));
}

} // namespace

void TestSshTestServer::keyLoginRunsAndRecordsCommands()
{
    SshTestServer server(plainOptions());
    START_SERVER(server);
    const SshTestServer::Key key =
            server.generateKey(SshTestServer::KeyType::Ed25519, server.keyUser());
    QVERIFY2(!key.privateKey.isEmpty(), qPrintable(server.errorString()));

    // Starts at a value the command does not return, so a status that was not filled in cannot
    // pass for the expected 3.
    int status = -1;
    QString errors;
    // One command that uses both output streams and a status other than 0, so a mix-up of the
    // three would show.
    const QString output =
            server.runSsh(server.keyUser(), key.privateKeyPath,
                          QStringLiteral("echo hello; echo oops >&2; exit 3"), &status, &errors);
    QCOMPARE(output, QStringLiteral("hello\n"));
    QVERIFY2(errors.contains(QStringLiteral("oops")), qPrintable(errors));
    QCOMPARE(status, 3);

    // The sudo shim only drops its options; the shims come first on PATH.
    const QString sudo = server.runSsh(server.keyUser(), key.privateKeyPath,
                                       QStringLiteral("sudo -S -n -u root printf '%s|' a 'b c'"));
    // The bar after each argument shows the word limits: 'b c' must arrive as one argument. Had
    // the shim joined and split the words again, the result would be a|b|c|.
    QCOMPARE(sudo, QStringLiteral("a|b c|"));

    // A backslash before a line break joins the lines in the shell, so echo prints one line. The
    // log below must still hold the command as sent, line break included, as a single entry.
    const QString multiLine = QStringLiteral("echo one \\\ntwo");
    QCOMPARE(server.runSsh(server.keyUser(), key.privateKeyPath, multiLine),
             QStringLiteral("one two\n"));
    QCOMPARE(server.commandLog(),
             QStringList({ QStringLiteral("echo hello; echo oops >&2; exit 3"),
                           QStringLiteral("sudo -S -n -u root printf '%s|' a 'b c'"), multiLine }));
    server.clearCommandLog();
    QVERIFY(server.commandLog().isEmpty());
}

void TestSshTestServer::passwordLogins()
{
    SshTestServer server(plainOptions());
    // Asked before the start, so that no server is set up for a test that cannot run.
    if (!SshTestServer::isRoot())
        QSKIP("password logins on the test server need root");
    START_SERVER(server);
    const SshTestServer::User user = server.user(SshTestServer::Role::PasswordAndKey);
    QVERIFY(!user.name.isEmpty());

    int status = -1;
    QString errors;
    // Three lines: the user's name, the home folder, and the number of entries in it, which must
    // be 0. The single arg() call fills both %1 marks.
    QCOMPARE(server.runSshWithPassword(user.name, user.password, QString(),
                                       QStringLiteral("id -un; echo $HOME; ls -A ~ | wc -l"),
                                       &status, &errors),
             QStringLiteral("%1\n/run/sshtestserver/home/%1\n0\n").arg(user.name));
    QVERIFY2(status == 0, qPrintable(errors));
    // Root must likewise see an empty home and an empty /tmp, so nothing of the machine's own
    // folders shows through.
    QCOMPARE(server.runSshWithPassword(QStringLiteral("root"), server.rootPassword(), QString(),
                                       QStringLiteral("id -u; ls -A ~ | wc -l; ls -A /tmp | wc -l"),
                                       &status, &errors),
             QStringLiteral("0\n0\n0\n"));

    server.runSshWithPassword(user.name, user.password + QStringLiteral("x"), QString(),
                              QStringLiteral("true"), &status, &errors);
    // 255 is the status ssh itself ends with when it cannot connect or log in; otherwise it passes
    // on the status of the remote command.
    QCOMPARE(status, 255);
    QVERIFY2(errors.contains(QStringLiteral("Permission denied")), qPrintable(errors));
}

void TestSshTestServer::partialSuccessUserNeedsBothMethods()
{
    SshTestServer server(plainOptions());
    if (!SshTestServer::isRoot())
        QSKIP("test users on the test server need root");
    START_SERVER(server);
    const SshTestServer::User user = server.user(SshTestServer::Role::PartialSuccess);
    const SshTestServer::Key key = server.generateKey(SshTestServer::KeyType::Ed25519, user.name);
    int status = -1;
    QString errors;
    // The right password alone and then the right key alone must both fail. Only the last call,
    // which offers the two together, may log in.
    server.runSshWithPassword(user.name, user.password, QString(), QStringLiteral("true"), &status,
                              &errors);
    QCOMPARE(status, 255);
    server.runSsh(user.name, key.privateKeyPath, QStringLiteral("true"), &status, &errors);
    QCOMPARE(status, 255);
    QCOMPARE(server.runSshWithPassword(user.name, user.password, key.privateKeyPath,
                                       QStringLiteral("id -un"), &status, &errors),
             user.name + QLatin1Char('\n'));
}

void TestSshTestServer::realSudoFollowsTheRoles()
{
    if (!SshTestServer::isRoot())
        QSKIP("the real sudo on the test server needs root");
    SshTestServer::Options options;
    // Only docker is replaced. A sudo shim would come first on PATH and let every role through.
    options.shims = QStringList{ QStringLiteral("docker") };
    options.users = { SshTestServer::Role::SudoerNoPassword,
                      SshTestServer::Role::SudoerWithPassword, SshTestServer::Role::NotSudoer };
    SshTestServer server(options);
    START_SERVER(server);
    // For each role, what the two sudo calls print: the user id 0 when allowed, or "refused" from
    // the fallback echo.
    struct Case
    {
        SshTestServer::Role role;
        QString withoutPassword; // sudo -n id -u
        QString withPassword; // the password on standard input
    };
    const QList<Case> cases = {
        { SshTestServer::Role::SudoerNoPassword, QStringLiteral("0"), QStringLiteral("0") },
        { SshTestServer::Role::SudoerWithPassword, QStringLiteral("refused"), QStringLiteral("0") },
        { SshTestServer::Role::NotSudoer, QStringLiteral("refused"), QStringLiteral("refused") },
    };
    for (const Case &c : cases) {
        const SshTestServer::User user = server.user(c.role);
        const SshTestServer::Key key =
                server.generateKey(SshTestServer::KeyType::Ed25519, user.name);
        // The call without a password goes first, since sudo may remember an accepted password for
        // a while and then let the other call through. The password is read from standard input
        // with an empty prompt. A sudoer with a password thus gives "refused" and then "0".
        const QString output = server.runSsh(
                user.name, key.privateKeyPath,
                QStringLiteral("sudo -n id -u 2>/dev/null || echo refused; "
                               "echo '%1' | sudo -S -p '' id -u 2>/dev/null || echo refused")
                        .arg(user.password));
        QCOMPARE(output, QStringLiteral("%1\n%2\n").arg(c.withoutPassword, c.withPassword));
    }
    // sudo finds the shims first (its secure_path).
    const SshTestServer::User sudoer = server.user(SshTestServer::Role::SudoerNoPassword);
    const SshTestServer::Key key = server.generateKey(SshTestServer::KeyType::Ed25519, sudoer.name);
    QCOMPARE(
            server.runSsh(sudoer.name, key.privateKeyPath, QStringLiteral("sudo docker --version")),
            QStringLiteral("Docker version 24.0.7, build sshtest\n"));
}

void TestSshTestServer::sftpSubsystemRunsUnchanged()
{
    SshTestServer server(plainOptions());
    START_SERVER(server);
    const SshTestServer::Key key =
            server.generateKey(SshTestServer::KeyType::RsaPem, server.keyUser());
    // This key type must be in the traditional PEM form, which has RSA in its header line.
    QVERIFY(key.privateKey.contains(QStringLiteral("BEGIN RSA PRIVATE KEY")));
    QFile batch(server.folder() + QStringLiteral("/client/batch"));
    QVERIFY(batch.open(QIODevice::WriteOnly));
    batch.write("ls -1 /\n");
    batch.close();
    QProcess sftp;
    // The client is cut off from the machine's settings: no config file, no prompts, and a
    // known_hosts file in the server's folder, where the new host key is accepted and stored.
    sftp.start(QStringLiteral("sftp"),
               { QStringLiteral("-F"), QStringLiteral("/dev/null"), QStringLiteral("-P"),
                 QString::number(server.port()), QStringLiteral("-i"), key.privateKeyPath,
                 QStringLiteral("-o"), QStringLiteral("BatchMode=yes"), QStringLiteral("-o"),
                 QStringLiteral("StrictHostKeyChecking=accept-new"), QStringLiteral("-o"),
                 QStringLiteral("UserKnownHostsFile=") + server.folder() +
                         QStringLiteral("/client/known_hosts"),
                 QStringLiteral("-b"), batch.fileName(),
                 server.keyUser() + QStringLiteral("@") + server.host() });
    QVERIFY(sftp.waitForFinished(60000));
    // In batch mode sftp stops with a status other than 0 when a command fails, so 0 covers the
    // listing as well as the login.
    QCOMPARE(sftp.exitCode(), 0);
    QVERIFY2(sftp.readAllStandardOutput().contains("/etc"), "sftp listed no /etc");
    // The subsystem must appear in the log as its plain command, and as the only entry.
    QCOMPARE(server.commandLog(), QStringList{ QStringLiteral("/usr/lib/openssh/sftp-server") });
}

void TestSshTestServer::containerIsolatesInterfacesAndProcesses()
{
    SshTestServer server(containerOptions());
    START_SERVER(server);
    const SshTestServer::Key key =
            server.generateKey(SshTestServer::KeyType::Ed25519, server.keyUser());
    QVERIFY2(server.createContainer(QStringLiteral("corvane-test")),
             qPrintable(server.errorString()));
    QVERIFY(server.containerRunning(QStringLiteral("corvane-test")));

    // An interface and an address made inside stay inside.
    const QString bridge = randomName(QStringLiteral("sshtb"));
    int status = -1;
    QString errors;
    // Creates the bridge and lists the interfaces in one go; cut keeps the name and tr removes the
    // spaces around it. The name has 11 characters, within the 15 that Linux allows for an
    // interface.
    const QString inside = server.runSsh(
            server.keyUser(), key.privateKeyPath,
            QStringLiteral(
                    "sudo docker exec -i corvane-test sh -c "
                    "'ip link add %1 type bridge && ip -o link show | cut -d: -f2 | tr -d \" \"'")
                    .arg(bridge),
            &status, &errors);
    // The exact list also shows that the container had nothing but its loopback interface before.
    QVERIFY2(inside == QStringLiteral("lo\n%1\n").arg(bridge), qPrintable(inside + errors));
    QVERIFY2(status == 0, qPrintable(errors));
    // The same question asked on the host, directly and not through the server: the new bridge
    // must not be there.
    QProcess hostLinks;
    hostLinks.start(QStringLiteral("ip"), { QStringLiteral("-o"), QStringLiteral("link") });
    QVERIFY(hostLinks.waitForFinished(10000));
    QVERIFY(!hostLinks.readAllStandardOutput().contains(bridge.toUtf8()));

    // The engine shim runs as a process named xray that only the container sees.
    QVERIFY(server.runInContainer(QStringLiteral("corvane-test"),
                                  QStringLiteral("echo '{}' > /opt/corvane/server.json"))
                    .isEmpty());
    int detached = -1;
    server.runSsh(server.keyUser(), key.privateKeyPath,
                  QStringLiteral(
                          "sudo docker exec -d corvane-test xray -config /opt/corvane/server.json"),
                  &detached);
    // The session ends while the detached engine runs on (a kept output
    // would hold it until runSsh gives up).
    QCOMPARE(detached, 0);
    // A detached start returns before the engine need be up, so its name is polled for. pgrep
    // prints nothing when it finds no match, and the echo turns that into a text to compare with.
    QTRY_VERIFY_WITH_TIMEOUT(server.runInContainer(QStringLiteral("corvane-test"),
                                                   QStringLiteral("pgrep -x xray || echo none")) !=
                                     QStringLiteral("none\n"),
                             20000);
    // Neither the SSH server nor this test program may be seen from inside, which shows that the
    // container has a process list of its own.
    const QString processes =
            server.runInContainer(QStringLiteral("corvane-test"), QStringLiteral("ps -e -o comm="));
    QVERIFY2(processes.contains(QStringLiteral("xray")), qPrintable(processes));
    QVERIFY2(!processes.contains(QStringLiteral("sshd")), qPrintable(processes));
    QVERIFY2(!processes.contains(QStringLiteral("tst_")), qPrintable(processes));
    // killall inside reaches the container's xray only, and no zombie stays.
    server.runInContainer(QStringLiteral("corvane-test"), QStringLiteral("killall -KILL xray"));
    // The signal and the reaping take a moment. pgrep finds a zombie by its name too, so the loop
    // ends only when the process has been reaped.
    QTRY_COMPARE_WITH_TIMEOUT(server.runInContainer(QStringLiteral("corvane-test"),
                                                    QStringLiteral("pgrep -x xray || echo none")),
                              QStringLiteral("none\n"), 20000);
}

void TestSshTestServer::containerCopyRoundTrip()
{
    SshTestServer server(containerOptions());
    START_SERVER(server);
    const SshTestServer::Key key =
            server.generateKey(SshTestServer::KeyType::Ed25519, server.keyUser());
    QVERIFY2(server.createContainer(QStringLiteral("corvane-copy")),
             qPrintable(server.errorString()));
    // 300 bytes run through all values 0 to 255 and then 0 to 43 again, so zero bytes, line breaks
    // and bytes above 127 are all put to the test.
    QByteArray bytes;
    for (int i = 0; i < 300; ++i)
        bytes.append(char(i % 256));
    const QString upload = randomName(QStringLiteral("upload-"));
    // The folder serverTmp() is what the commands on the server see as /tmp, so the file is
    // reached below as /tmp/ and its name.
    QFile hostFile(server.serverTmp() + QLatin1Char('/') + upload);
    QVERIFY(hostFile.open(QIODevice::WriteOnly));
    hostFile.write(bytes);
    hostFile.close();

    int status = -1;
    QString errors;
    // The copy target has two slashes after the colon, which must work like one. The status is
    // that of the final rm, which fails if the upload was not in /tmp; that the copy arrived is
    // proved by the bytes read below.
    server.runSsh(
            server.keyUser(), key.privateKeyPath,
            QStringLiteral("sudo docker exec -i corvane-copy mkdir -p  \"$(dirname "
                           "/opt/corvane/a/b.bin)\" && "
                           "sudo docker cp /tmp/%1 corvane-copy://opt/corvane/a/b.bin; rm /tmp/%1")
                    .arg(upload),
            &status, &errors);
    QVERIFY2(status == 0, qPrintable(errors));
    // What the container sees as /opt/corvane is the folder opt-corvane in its folder on the host.
    QFile inside(server.containerFolder(QStringLiteral("corvane-copy")) +
                 QStringLiteral("/opt-corvane/a/b.bin"));
    QVERIFY(inside.open(QIODevice::ReadOnly));
    QCOMPARE(inside.readAll(), bytes);
    // Reads the file through the shell as hex digits, by xxd or else by od. The two space their
    // output differently, but fromHex skips whatever is no hex digit, so both decode alike.
    const QString hex = server.runSsh(
            server.keyUser(), key.privateKeyPath,
            QStringLiteral("sudo docker exec -i corvane-copy sh -c \"xxd -p '/opt/corvane/a/b.bin' "
                           "2>/dev/null || od -An -v -tx1 '/opt/corvane/a/b.bin'\""));
    QCOMPARE(QByteArray::fromHex(hex.toLatin1()), bytes);

    server.runSsh(
            server.keyUser(), key.privateKeyPath,
            QStringLiteral("sudo docker cp corvane-copy:/opt/corvane/a/b.bin /tmp/%1").arg(upload),
            &status, &errors);
    QVERIFY2(status == 0, qPrintable(errors));
    // The first command removed this name from /tmp, so a file found here can only come from the
    // copy back.
    QFile back(server.serverTmp() + QLatin1Char('/') + upload);
    QVERIFY(back.open(QIODevice::ReadOnly));
    QCOMPARE(back.readAll(), bytes);
    QVERIFY(back.remove());
    // The container's /tmp is its own.
    QCOMPARE(server.runInContainer(QStringLiteral("corvane-copy"), QStringLiteral("ls -A /tmp")),
             QString());
    // The listing just above ran after the copy, yet the copy must still be the last entry: the
    // log holds calls of the docker command, not those made by runInContainer. Entries start after
    // the word docker.
    QCOMPARE(server.dockerLog().last(),
             QStringLiteral("cp corvane-copy:/opt/corvane/a/b.bin /tmp/%1").arg(upload));
}

void TestSshTestServer::containerEnvironmentAndLifecycle()
{
    SshTestServer server(containerOptions());
    START_SERVER(server);
    const SshTestServer::Key key =
            server.generateKey(SshTestServer::KeyType::Ed25519, server.keyUser());
    // The image is what `docker build` was given; only ENV and the entry
    // point count.
    const QString build = randomName(QStringLiteral("build-"));
    QVERIFY(QDir().mkpath(server.serverTmp() + QLatin1Char('/') + build));
    QFile dockerfile(server.serverTmp() + QLatin1Char('/') + build + QStringLiteral("/Dockerfile"));
    QVERIFY(dockerfile.open(QIODevice::WriteOnly));
    // Covers the ways an ENV line can be written: name and value parted by a space, several
    // name=value pairs on one line, quotes, and a value that refers to the earlier PATH. The RUN
    // line goes over two lines, so the parser also meets a continuation.
    dockerfile.write("FROM alpine:3.15\n"
                     "RUN apk add --no-cache bash \\\n    curl\n"
                     "ENV EASYRSA_BATCH 1\n"
                     "ENV PATH=\"/usr/share/easy-rsa:${PATH}\" TZ=Asia/Shanghai\n"
                     "ENTRYPOINT [ \"dumb-init\", \"/opt/corvane/start.sh\" ]\n"
                     "CMD [ \"\" ]\n");
    dockerfile.close();
    int status = -1;
    QString errors;
    // The steps are chained, so the status is 0 only if all of them succeed. The build folder is
    // removed before the container is run, so the image may not depend on it any more.
    const QString run = server.runSsh(
            server.keyUser(), key.privateKeyPath,
            QStringLiteral(
                    "sudo docker build --no-cache --pull -t corvane-life /tmp/%1 && rm -r /tmp/%1 "
                    "&& "
                    "sudo docker run -d --log-driver none --restart always -p 1194:1194/udp "
                    "-v corvane-life-data:/opt/corvane/keep --name corvane-life corvane-life && "
                    "sudo docker network connect corvane-dns-net corvane-life")
                    .arg(build),
            &status, &errors);
    QVERIFY2(status == 0, qPrintable(errors));
    QVERIFY2(run.contains(QStringLiteral("Successfully tagged corvane-life")), qPrintable(run));
    // The image's addition is looked for as the second PATH entry, because the container has one
    // entry ahead of it.
    QCOMPARE(server.runInContainer(
                     QStringLiteral("corvane-life"),
                     QStringLiteral("echo $EASYRSA_BATCH $TZ; echo $PATH | cut -d: -f2")),
             QStringLiteral("1 Asia/Shanghai\n/usr/share/easy-rsa\n"));
    // Three answers in one output: the published port for IPv4 and IPv6, the state, and the number
    // of running containers with exactly this name, for which the pattern is anchored at both
    // ends.
    QCOMPARE(
            server.runSsh(
                    server.keyUser(), key.privateKeyPath,
                    QStringLiteral("sudo docker ps --format '{{.Names}} {{.Ports}}'; "
                                   "sudo docker inspect --format '{{.State.Status}}' corvane-life; "
                                   "sudo docker ps -q -f name=^corvane-life$ | wc -l")),
            QStringLiteral("corvane-life 0.0.0.0:1194->1194/udp, :::1194->1194/udp\nrunning\n1\n"));

    // restart: a new container process tree, the folders and the volume kept;
    // the start script of the image runs.
    server.runInContainer(
            QStringLiteral("corvane-life"),
            QStringLiteral("printf '#!/bin/sh\\necho started > /opt/corvane/keep/mark\\n"
                           "exec sleep 1000\\n' > /opt/corvane/start.sh; "
                           "chmod +x /opt/corvane/start.sh; sleep 1000 & echo $! > /data/pid"));
    // Signal 0 delivers nothing and only tells whether the process exists. This makes sure the
    // sleep runs before the restart, so that its absence afterwards means something.
    const QString before =
            server.runInContainer(QStringLiteral("corvane-life"),
                                  QStringLiteral("kill -0 $(cat /data/pid) && echo alive"));
    QCOMPARE(before, QStringLiteral("alive\n"));
    server.runSsh(server.keyUser(), key.privateKeyPath,
                  QStringLiteral("sudo docker restart corvane-life"), &status, &errors);
    QVERIFY2(status == 0, qPrintable(errors));
    QVERIFY(server.containerRunning(QStringLiteral("corvane-life")));
    // A running container does not mean its start script has got as far as writing the mark, hence
    // the polling.
    QTRY_COMPARE_WITH_TIMEOUT(server.runInContainer(QStringLiteral("corvane-life"),
                                                    QStringLiteral("cat /opt/corvane/keep/mark")),
                              QStringLiteral("started\n"), 20000);
    // The pid file outlives the restart, as the folders are kept, but the process it names must be
    // gone with the old process tree.
    QCOMPARE(server.runInContainer(
                     QStringLiteral("corvane-life"),
                     QStringLiteral("kill -0 $(cat /data/pid) 2>/dev/null || echo gone")),
             QStringLiteral("gone\n"));

    // Processes that end without a stop (the holder killed from outside): the
    // restart policy starts the container again at the next call, as the
    // engine would; the container's log says so.
    const QString folder = server.containerFolder(QStringLiteral("corvane-life"));
    QFile holderPid(folder + QStringLiteral("/holder.pid"));
    QVERIFY(holderPid.open(QIODevice::ReadOnly));
    const pid_t holder = pid_t(holderPid.readAll().trimmed().toLongLong());
    // Guards the kill below: text that is no number converts to 0, and signalling process 0 would
    // kill this test's own process group.
    QVERIFY(holder > 0);
    QCOMPARE(::kill(holder, SIGKILL), 0);
    QTRY_VERIFY_WITH_TIMEOUT(!server.containerRunning(QStringLiteral("corvane-life")), 20000);
    // Nobody starts the container by hand: this call finds it dead, must bring it up first and
    // then run the command in it.
    QCOMPARE(server.runSsh(server.keyUser(), key.privateKeyPath,
                           QStringLiteral("sudo docker exec corvane-life echo back")),
             QStringLiteral("back\n"));
    QVERIFY(server.containerRunning(QStringLiteral("corvane-life")));
    QFile containerLog(folder + QStringLiteral("/log"));
    QVERIFY(containerLog.open(QIODevice::ReadOnly));
    QVERIFY(containerLog.readAll().contains("restarted by its restart policy"));

    // stop, then remove: the volume outlives the container.
    server.runSsh(server.keyUser(), key.privateKeyPath,
                  QStringLiteral("sudo docker stop corvane-life"));
    QVERIFY(!server.containerRunning(QStringLiteral("corvane-life")));
    // A stopped container counts in the list of all containers, hence 1, and not in the list of
    // running ones, hence 0.
    QCOMPARE(server.runSsh(server.keyUser(), key.privateKeyPath,
                           QStringLiteral(
                                   "sudo docker inspect --format '{{.State.Status}}' corvane-life; "
                                   "sudo docker ps -a -q -f name=^corvane-life$ | wc -l; "
                                   "sudo docker ps -q -f name=^corvane-life$ | wc -l")),
             QStringLiteral("exited\n1\n0\n"));
    server.runSsh(server.keyUser(), key.privateKeyPath,
                  QStringLiteral("sudo docker rm -fv corvane-life"));
    QVERIFY(!QFileInfo::exists(server.containerFolder(QStringLiteral("corvane-life"))));
    // For docker the v option of rm removes anonymous volumes. This one was given a name when the
    // container was run, so it has to stay.
    QCOMPARE(server.runSsh(server.keyUser(), key.privateKeyPath,
                           QStringLiteral("sudo docker volume ls -q -f name=^corvane-life-data$")),
             QStringLiteral("corvane-life-data\n"));
}

void TestSshTestServer::unknownContainerAnswersLikeDocker()
{
    SshTestServer server(containerOptions());
    START_SERVER(server);
    const SshTestServer::Key key =
            server.generateKey(SshTestServer::KeyType::Ed25519, server.keyUser());
    // One of each kind of call that names a container. The file to copy is an ordinary one of the
    // system, so that the missing container is what the error is about.
    const QStringList commands = { QStringLiteral("sudo docker exec -i corvane-x sh -c true"),
                                   QStringLiteral("sudo docker cp /etc/hostname corvane-x://tmp/a"),
                                   QStringLiteral("sudo docker stop corvane-x"),
                                   QStringLiteral("sudo docker rm -fv corvane-x") };
    for (const QString &command : commands) {
        // Fresh for each command, so the message of an earlier one cannot satisfy the check.
        int status = -1;
        QString errors;
        server.runSsh(server.keyUser(), key.privateKeyPath, command, &status, &errors);
        QVERIFY2(errors.contains(QStringLiteral("Error: No such container: corvane-x")),
                 qPrintable(command + QStringLiteral(": ") + errors));
        QCOMPARE(status, 1);
    }
    // Calls that fail are logged as well, one entry for each command.
    QCOMPARE(server.dockerLog().size(), commands.size());
    QCOMPARE(server.dockerLog().first(), QStringLiteral("exec -i corvane-x sh -c true"));
}

// A fixture command may run for half of what Qt Test gives a test function
// (the build sizes that for loaded machines): one that runs longer is killed
// and named, and what it printed is kept, so a set-up that hangs says where.
void TestSshTestServer::containerCommandThatNeverEndsIsReported()
{
    SshTestServer server(containerOptions());
    START_SERVER(server);
    QVERIFY2(server.createContainer(QStringLiteral("corvane-hang")),
             qPrintable(server.errorString()));
    // Kept so that it can be put back. A null array means the variable was not set, which differs
    // from being set to nothing.
    const QByteArray functionLimit = qgetenv("QTEST_FUNCTION_TIMEOUT");
    // Qt Test read its own limit at start; the fixture reads it per command.
    qputenv("QTEST_FUNCTION_TIMEOUT", "40000");
    // Starts as success, so the -1 checked below must come from the call itself.
    int status = 0;
    const QString output = server.runInContainer(
            QStringLiteral("corvane-hang"),
            QStringLiteral("echo made the CA; echo signing >&2; sleep 600"), &status, true);
    // Restored before the first check, because a failing QCOMPARE leaves the function at once and
    // the short limit would stay for the tests after it.
    if (functionLimit.isNull())
        qunsetenv("QTEST_FUNCTION_TIMEOUT");
    else
        qputenv("QTEST_FUNCTION_TIMEOUT", functionLimit);
    QCOMPARE(status, -1);
    // Both lines must be there although the command was killed. The second was written to standard
    // error, which the last argument of the call adds to the output.
    QCOMPARE(output, QStringLiteral("made the CA\nsigning\n"));
    // The number of seconds is left open since it follows from the limit in the environment. The
    // message must name the full command, down to its sleep.
    QVERIFY2(server.errorString().contains(QRegularExpression(
                     QStringLiteral("^docker exec corvane-hang sh -c '.*sleep 600' did not finish "
                                    "within \\d+ s and was killed$"))),
             qPrintable(server.errorString()));

    // The command's own status is the caller's to judge.
    QCOMPARE(server.runInContainer(QStringLiteral("corvane-hang"),
                                   QStringLiteral("echo refused; exit 3"), &status, true),
             QStringLiteral("refused\n"));
    QCOMPARE(status, 3);
}

void TestSshTestServer::xrayShim_data()
{
    // The form the shim prints keys in, with the label that precedes each key. The labels include
    // the space after the colon, so that cutting off a label leaves the bare key. The last row has
    // none, as the test returns before it would use them.
    QTest::addColumn<SshTestServer::XrayKeyForm>("form");
    QTest::addColumn<QString>("privateLabel");
    QTest::addColumn<QString>("publicLabel");
    QTest::newRow("current") << SshTestServer::XrayKeyForm::Current
                             << QStringLiteral("PrivateKey: ")
                             << QStringLiteral("Password (PublicKey): ");
    QTest::newRow("old") << SshTestServer::XrayKeyForm::Old << QStringLiteral("Private key: ")
                         << QStringLiteral("Public key: ");
    QTest::newRow("unrecognisable")
            << SshTestServer::XrayKeyForm::Unrecognisable << QString() << QString();
}

void TestSshTestServer::xrayShim()
{
    QFETCH(SshTestServer::XrayKeyForm, form);
    QFETCH(QString, privateLabel);
    QFETCH(QString, publicLabel);
    SshTestServer::Options options = containerOptions();
    options.xrayKeyForm = form;
    SshTestServer server(options);
    START_SERVER(server);
    const SshTestServer::Key key =
            server.generateKey(SshTestServer::KeyType::Ed25519, server.keyUser());
    const QString output = server.runSsh(server.keyUser(), key.privateKeyPath,
                                         QStringLiteral("xray uuid; xray x25519"));
    const QStringList lines = output.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // One line for the UUID and two for the keys make 3; the unrecognisable form prints 4 in all.
    QCOMPARE(lines.size(), form == SshTestServer::XrayKeyForm::Unrecognisable ? 4 : 3);
    // The pattern of a random UUID: the third group starts with the version, 4, and the fourth
    // with 8, 9, a or b.
    QVERIFY(QRegularExpression(QStringLiteral("^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]"
                                              "{3}-[0-9a-f]{12}$"))
                    .match(lines.at(0))
                    .hasMatch());
    if (form == SshTestServer::XrayKeyForm::Unrecognisable) {
        // This is the end of "PrivateKey:", "Private key:" and "Public key:", so a reader that
        // searches for those labels finds none of them.
        QVERIFY(!output.contains(QStringLiteral("ey:")));
        return;
    }
    QVERIFY(lines.at(1).startsWith(privateLabel));
    QVERIFY(lines.at(2).startsWith(publicLabel));
    const QString privateKey = lines.at(1).mid(privateLabel.size());
    const QString publicKey = lines.at(2).mid(publicLabel.size());
    // Keys are 32 bytes in unpadded URL-safe Base64.
    const QRegularExpression keyForm(QStringLiteral("^[A-Za-z0-9_-]{43}$"));
    // 32 bytes are 256 bits, and at 6 bits a character that takes 43 characters once the padding
    // is left off.
    QVERIFY(keyForm.match(privateKey).hasMatch());
    QVERIFY(keyForm.match(publicKey).hasMatch());
    // Given the private key, the shim must print the same pair in the same form, so the public key
    // is derived and not made up anew.
    QCOMPARE(server.runSsh(server.keyUser(), key.privateKeyPath,
                           QStringLiteral("xray x25519 -i '%1'").arg(privateKey)),
             QStringLiteral("%1%2\n%3%4\n").arg(privateLabel, privateKey, publicLabel, publicKey));
    // The public key agrees with OpenSSL's own derivation (wg uses the same curve).
    QByteArray raw = QByteArray::fromBase64(privateKey.toLatin1(), QByteArray::Base64UrlEncoding);
    // wg reads and writes standard Base64, so the key is decoded from the URL-safe alphabet and
    // encoded again. The results are compared as bytes for the same reason: the two texts differ
    // in alphabet and padding.
    QProcess wg;
    wg.start(QStringLiteral("wg"), { QStringLiteral("pubkey") });
    wg.write(raw.toBase64() + '\n');
    // Ends the input, so that wg does not wait for more.
    wg.closeWriteChannel();
    QVERIFY(wg.waitForFinished(10000));
    QCOMPARE(QByteArray::fromBase64(wg.readAllStandardOutput().trimmed()),
             QByteArray::fromBase64(publicKey.toLatin1(), QByteArray::Base64UrlEncoding));

    int status = -1;
    QCOMPARE(server.runSsh(server.keyUser(), key.privateKeyPath,
                           QStringLiteral("echo '{\"log\":{}}' > /tmp/good.json; "
                                          "xray -test -format json -config /tmp/good.json"),
                           &status),
             QStringLiteral("Configuration OK.\n"));
    QCOMPARE(status, 0);
    // The JSON breaks off after the colon, so the configuration test must fail, with the status 23
    // that callers get to see.
    server.runSsh(
            server.keyUser(), key.privateKeyPath,
            QStringLiteral("echo '{\"log\":' > /tmp/bad.json; xray -test -config /tmp/bad.json"),
            &status);
    QCOMPARE(status, 23);
}

void TestSshTestServer::cwgShimDropsCwgOnlyKeys()
{
    SshTestServer server(containerOptions());
    START_SERVER(server);
    const SshTestServer::Key key =
            server.generateKey(SshTestServer::KeyType::Ed25519, server.keyUser());
    // Writes a configuration with a fresh key and then strips it. Besides Jc and H1 it holds an
    // Address, which the quick tool handles itself, and a commented line; none of the four may be
    // left.
    const QString output = server.runSsh(
            server.keyUser(), key.privateKeyPath,
            QStringLiteral(
                    "k=$(cwg genkey); printf '[Interface]\\nPrivateKey = %s\\nAddress = "
                    "10.8.1.1/24\\n"
                    "ListenPort = 51820\\nJc = 4\\nH1 = 1\\n# I1 = x\\n' \"$k\" > /tmp/cwg0.conf; "
                    "cwg-quick strip /tmp/cwg0.conf"));
    // By key, line by line: a random base64 key may well hold "H1" or "Jc".
    QStringList keys;
    for (const QString &line : output.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        keys << line.section(QLatin1Char('='), 0, 0).trimmed();
    // The whole list in order, so a key too many fails as well as one missing. The outer
    // parentheses keep the commas in the braces from splitting the macro's arguments.
    QCOMPARE(keys, (QStringList{ "[Interface]", "PrivateKey", "ListenPort" }));
    QVERIFY2(output.contains(QStringLiteral("ListenPort = 51820")), qPrintable(output));
}

void TestSshTestServer::pausedServerStopsAnswering()
{
    SshTestServer server(plainOptions());
    START_SERVER(server);
    const SshTestServer::Key key =
            server.generateKey(SshTestServer::KeyType::Ed25519, server.keyUser());
    // A session that lasts: its sshd processes are the listener's descendants.
    QProcess session;
    session.start(QStringLiteral("ssh"),
                  { QStringLiteral("-F"), QStringLiteral("/dev/null"), QStringLiteral("-p"),
                    QString::number(server.port()), QStringLiteral("-i"), key.privateKeyPath,
                    QStringLiteral("-o"), QStringLiteral("BatchMode=yes"), QStringLiteral("-o"),
                    QStringLiteral("StrictHostKeyChecking=no"), QStringLiteral("-o"),
                    QStringLiteral("UserKnownHostsFile=/dev/null"), QStringLiteral("-l"),
                    server.keyUser(), server.host(), QStringLiteral("echo up; sleep 600") });
    // The text proves that the login is complete and the command running before the server is
    // paused.
    QVERIFY(session.waitForReadyRead(60000));
    QCOMPARE(session.readAllStandardOutput(), QByteArray("up\n"));

    QVERIFY(server.pauseServer());
    // T is the state of a stopped process. The stop takes effect a moment after the signal is
    // sent, so the state is polled.
    QTRY_COMPARE_WITH_TIMEOUT(processState(server.listenerPid()), 'T', 10000);
    QTcpSocket socket;
    // The kernel completes connections for a listening socket without the process taking part, so
    // a paused server looks like a host that is reachable but silent.
    socket.connectToHost(server.host(), server.port());
    QVERIFY(socket.waitForConnected(5000)); // the kernel still accepts
    QVERIFY(!socket.waitForReadyRead(300)); // nobody greets
    QVERIFY(server.resumeServer());
    // The same connection, still waiting in the queue, must now be greeted: resuming serves
    // clients that came during the pause.
    QVERIFY(socket.waitForReadyRead(20000));
    QVERIFY(socket.readLine().startsWith("SSH-2.0-"));
    QTRY_VERIFY_WITH_TIMEOUT(processState(server.listenerPid()) != 'T', 10000);
    session.kill();
    session.waitForFinished(10000);
}

void TestSshTestServer::restartWithNewHostKeyIsNoticed()
{
    SshTestServer server(plainOptions());
    START_SERVER(server);
    const SshTestServer::Key key =
            server.generateKey(SshTestServer::KeyType::Ed25519, server.keyUser());
    int status = -1;
    QString errors;
    // The first login also makes the client remember the host key. Without it the changed key
    // below would be taken for that of a new host.
    QCOMPARE(
            server.runSsh(server.keyUser(), key.privateKeyPath, QStringLiteral("echo ok"), &status),
            QStringLiteral("ok\n"));
    const QString oldKey = server.hostPublicKey();
    const quint16 port = server.port();
    QVERIFY2(server.restartWithNewHostKey(), qPrintable(server.errorString()));
    // The client files a host key under address and port, so the port must stay the same for the
    // change to be noticed.
    QCOMPARE(server.port(), port);
    QVERIFY(server.hostPublicKey() != oldKey);
    server.runSsh(server.keyUser(), key.privateKeyPath, QStringLiteral("echo ok"), &status,
                  &errors);
    QCOMPARE(status, 255);
    QVERIFY2(errors.contains(QStringLiteral("REMOTE HOST IDENTIFICATION HAS CHANGED")),
             qPrintable(errors));
}

void TestSshTestServer::teardownLeavesNothing()
{
    // These outlive the block below, since they are checked when the server no longer exists.
    QList<qint64> pids;
    QString folder;
    // A command that leaves a process in the background, known by its argument.
    const QString leftBehind =
            QStringLiteral("600.%1").arg(QRandomGenerator::global()->bounded(100000, 999999));
    {
        // The end of this block destroys the server, and that teardown is what the rest of the
        // test examines.
        SshTestServer server(containerOptions());
        START_SERVER(server);
        const SshTestServer::Key key =
                server.generateKey(SshTestServer::KeyType::Ed25519, server.keyUser());
        QVERIFY2(server.createContainer(QStringLiteral("corvane-end")),
                 qPrintable(server.errorString()));
        server.runInContainer(QStringLiteral("corvane-end"),
                              QStringLiteral("echo '{}' > /tmp/c.json"));
        // Leaves two processes running: an engine inside the container and a sleep on the server.
        // The sleep's length, such as 600.123456, is a valid time and also a mark to find it by.
        // Its output goes to /dev/null so that it does not keep the session open.
        server.runSsh(server.keyUser(), key.privateKeyPath,
                      QStringLiteral("sudo docker exec -d corvane-end xray -config /tmp/c.json; "
                                     "(sleep %1 >/dev/null 2>&1 &)")
                              .arg(leftBehind));
        folder = server.folder();
        pids << server.listenerPid();
        // The two processes that keep the container alive are noted by pid now, because the files
        // go away with the folder.
        for (const QString &file : { QStringLiteral("/holder.pid"), QStringLiteral("/init.pid") }) {
            QFile pidFile(server.containerFolder(QStringLiteral("corvane-end")) + file);
            QVERIFY(pidFile.open(QIODevice::ReadOnly));
            pids << pidFile.readAll().trimmed().toLongLong();
        }
        QVERIFY(server.pauseServer()); // stop() must resume before it ends them
    }
    QVERIFY(!QFileInfo::exists(folder));
    // Gone, or a zombie that only waits for the machine's init to reap it.
    for (qint64 pid : std::as_const(pids)) {
        const char state = processState(pid);
        QVERIFY2(state == 0 || state == 'Z',
                 qPrintable(QStringLiteral("process %1 is left in state %2").arg(pid).arg(state)));
    }
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs);
    for (const QString &entry : entries) {
        QFile commandLine(QStringLiteral("/proc/%1/cmdline").arg(entry));
        // Passes over the entries of /proc that are no processes, and processes that have ended
        // since the listing.
        if (!commandLine.open(QIODevice::ReadOnly))
            continue;
        // The arguments are parted by zero bytes, which does not disturb the search. A zombie has
        // an empty command line and so passes.
        const QByteArray arguments = commandLine.readAll();
        QVERIFY2(!arguments.contains(folder.toUtf8()) && !arguments.contains(leftBehind.toUtf8()),
                 qPrintable(QStringLiteral(
                                    "process %1 (%2, state %3) still runs from the test's folder")
                                    .arg(entry, QString::fromUtf8(arguments))
                                    .arg(processState(entry.toLongLong()))));
    }
    // Lists the mounts this process sees. One that still names the server's folder would mean that
    // the teardown left it mounted.
    QFile mounts(QStringLiteral("/proc/self/mountinfo"));
    QVERIFY(mounts.open(QIODevice::ReadOnly));
    QVERIFY(!mounts.readAll().contains(folder.toUtf8()));
}

QTEST_GUILESS_MAIN(TestSshTestServer)
#include "tst_sshtestserver.moc"
