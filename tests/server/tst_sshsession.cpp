/*
 * Runs SshSession against a live SSH server on this machine and checks both the returned error
 * codes and the exact commands the server logged. One server and one login key, made in
 * initTestCase, serve the tests that connect, while each test opens sessions of its own through
 * credentials(). Because init() clears the command log before every test function and data row,
 * log positions count from the first command of that row. The upload tests take the random
 * temporary name from the first logged command, the scp, and follow it to the final shred.
 * Container tests reach the container's files directly through a host folder, so their checks
 * don't depend on the session being tested.
 */
#include "server/sshsession.h"

#include "consolecapture.h"
#include "core/containerutils.h"
#include "sshtestserver.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QMutex>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <memory>

using corvane::DockerContainer;
using corvane::ErrorCode;
using corvane::ServerCredentials;
using namespace std::chrono_literals;

namespace {

// Collects what a callback receives; callbacks run on a worker thread.
struct Output
{
    // Guards out and err while callbacks append. The tests read both strings without it, after the
    // script call has returned.
    QMutex mutex;
    QString out;
    QString err;
    // The lambda keeps a bare pointer to this Output, so the object must outlive every call made
    // through the callback.
    SshSession::OutputCallback outCallback()
    {
        return [this](const QString &chunk, libssh::Client &) {
            QMutexLocker lock(&mutex);
            out += chunk;
            return ErrorCode::NoError;
        };
    }
    SshSession::OutputCallback errCallback()
    {
        return [this](const QString &chunk, libssh::Client &) {
            QMutexLocker lock(&mutex);
            err += chunk;
            return ErrorCode::NoError;
        };
    }
};

// \A and \z tie the pattern to the whole string; unlike $, \z doesn't let a trailing line feed
// through.
const QRegularExpression hostTempName(QStringLiteral("\\A/tmp/[A-Za-z0-9]{16}\\.tmp\\z"));

bool isScp(const QString &command)
{
    return command.startsWith(QLatin1String("scp "));
}

// A file that can't be opened gives "<missing>" instead of empty bytes, so an absent file and an
// empty one compare as different.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    // The result can be ignored: if the folder isn't there, the open below fails and false is
    // returned.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // WriteOnly truncates, so nothing of a longer old file remains. Buffered bytes are written out
    // when file is destroyed on return.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

// QTest runs the private slots in the order they are declared and calls a test once per row of its
// _data twin.
class TestSshSession : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Sends QStandardPaths lookups to separate test folders, so it has to come before any code
        // asks for a path.
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(m_dir.isValid());
        // This setter and the next are static: they hold for the whole process until
        // cleanupTestCase calls them again.
        libssh::Client::setKnownHostsFilePathForTests(m_dir.filePath("known_hosts"));
        libssh::Client::setTimeoutForTests(30s);
        SshTestServer::Options options;
        options.users.clear();
        options.rootPassword = false;
        m_server = std::make_unique<SshTestServer>(options);
        QVERIFY2(m_server->start(), qPrintable(m_server->errorString()));
        // The second argument ties the key to the account that credentials() logs in as.
        m_key = m_server->generateKey(SshTestServer::KeyType::Ed25519, m_server->keyUser());
        QVERIFY(!m_key.privateKey.isEmpty());
    }
    void init() { m_server->clearCommandLog(); }
    void cleanupTestCase()
    {
        // reset() also copes with a null pointer, which is what m_server holds if initTestCase
        // stopped before creating the server.
        m_server.reset();
        libssh::Client::setKnownHostsFilePathForTests(QString());
        libssh::Client::setTimeoutForTests(0ms);
    }

    // How a script becomes commands, run by the real sshd and shell.
    void scriptSplitting_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QStringList>("commands");
        QTest::addColumn<QString>("output");
        // Were the \r kept, the log would show "echo a\r" and the comparison of commands would
        // fail.
        QTest::newRow("CRLF as LF") << "echo a\r\necho b\r\n"
                                    << QStringList{ "echo a", "echo b" } << "a\nb\n";
        // The script splits into "echo a", "", two blanks and "echo b". Just the empty piece is
        // dropped; the blanks are sent as a command that prints nothing.
        QTest::newRow("empty lines skipped, a blank line runs")
                << "echo a\n\n  \necho b" << QStringList{ "echo a", "  ", "echo b" } << "a\nb\n";
        // A line is skipped when # is its very first character. " #x" starts with a blank, so it
        // is sent, and the shell itself treats it as a comment.
        QTest::newRow("comment skipped, blank then # runs")
                << "# note\n #x\necho a" << QStringList{ " #x", "echo a" } << "a\n";
        // The joined command still holds the backslash and line feed, as the log shows. The shell
        // removes them, so echo gets a and b and prints "a b".
        QTest::newRow("continuation joins lines")
                << "echo a \\\n  b\necho c" << QStringList{ "echo a \\\n  b", "echo c" }
                << "a b\nc\n";
        // Joining comes before the comment test: the first two lines become one command starting
        // with #, so "echo hidden" is skipped with it.
        QTest::newRow("comment takes its continuation along")
                << "# note \\\necho hidden\necho a" << QStringList{ "echo a" } << "a\n";
        // The backslash asks for another line. None follows, so the pending "echo b" is dropped,
        // and runScript still returns NoError.
        QTest::newRow("last line continued is never run")
                << "echo a\necho b \\" << QStringList{ "echo a" } << "a\n";
        // The shell expands the unset variable to nothing, which leaves just the brackets.
        QTest::newRow("placeholder left reaches the shell")
                << "echo \"[$NOT_SUPPLIED]\"" << QStringList{ "echo \"[$NOT_SUPPLIED]\"" }
                << "[]\n";
        // Each line gets a shell of its own, so X is unset again by the second. Container scripts
        // behave the other way, see containerScriptShell.
        QTest::newRow("state does not carry over")
                << "X=1\necho \"[$X]\"" << QStringList{ "X=1", "echo \"[$X]\"" } << "[]\n";
        // The exit status 1 of the first line neither stops the script nor changes the NoError
        // that runScript returns.
        QTest::newRow("failing command goes on")
                << "false\necho a" << QStringList{ "false", "echo a" } << "a\n";
    }
    void scriptSplitting()
    {
        QFETCH(QString, script);
        QFETCH(QStringList, commands);
        QFETCH(QString, output);
        SshSession session;
        Output collected;
        QCOMPARE(session.runScript(credentials(), script, collected.outCallback(),
                                   collected.errCallback()),
                 ErrorCode::NoError);
        QCOMPARE(m_server->commandLog(), commands);
        QCOMPARE(collected.out, output);
    }

    // The callback's error becomes the result of runScript, and later lines aren't sent. "echo
    // two" is still in the log because its output is what triggered the error.
    void callbackErrorStopsTheScript()
    {
        SshSession session;
        const SshSession::OutputCallback stopAtTwo = [](const QString &chunk, libssh::Client &) {
            return chunk.contains("two") ? ErrorCode::ServerCheckFailed : ErrorCode::NoError;
        };
        QCOMPARE(session.runScript(credentials(), "echo one\necho two\necho three", stopAtTwo, {}),
                 ErrorCode::ServerCheckFailed);
        QCOMPARE(m_server->commandLog(), (QStringList{ "echo one", "echo two" }));
    }

    // With no commands to log, the refused key in the second half is what proves that an empty
    // script really logs in.
    void emptyScriptOnlyConnects()
    {
        SshSession session;
        QCOMPARE(session.runScript(credentials(), QString(), {}, {}), ErrorCode::NoError);
        QVERIFY(m_server->commandLog().isEmpty());

        ServerCredentials wrong = credentials();
        // This key is generated for no user, so the server has no account that accepts it.
        wrong.secretData =
                m_server->generateKey(SshTestServer::KeyType::Ed25519, QString()).privateKey;
        // A second session is needed, since the first already holds a connection opened with the
        // right key.
        SshSession refused;
        QCOMPARE(refused.runScript(wrong, QString(), {}, {}), ErrorCode::SshRequestDeniedError);
    }

    // Every command and upload of a session shares one connection: the
    // listener has one child per connection.
    void oneConnectionPerSession()
    {
        SshSession session;
        QCOMPARE(session.runScript(credentials(), "true\ntrue\ntrue", {}, {}), ErrorCode::NoError);
        QCOMPARE(session.uploadFileToHost(credentials(), "x", "/tmp/one-connection.txt",
                                          libssh::ScpOverwriteExisting),
                 ErrorCode::NoError);
        QCOMPARE(session.runScript(credentials(), "rm -f /tmp/one-connection.txt", {}, {}),
                 ErrorCode::NoError);
        // Three runs of true, the scp and the rm make 5. The session is still in scope during the
        // count below, so the one connection expected there is its own.
        QCOMPARE(m_server->commandLog().size(), 5);
        // earlier sessions' server processes may still be on their way out
        QTRY_COMPARE_WITH_TIMEOUT(connectionCount(), 1, 20000);
    }

    void replaceVarsOrder_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<corvane::ScriptVars>("vars");
        QTest::addColumn<QString>("expected");
        // Pairs are applied in list order, each to the text the previous one left: "$A_B $A"
        // becomes "1 $A", then "1 2".
        QTest::newRow("longer name first")
                << "$A_B $A" << corvane::ScriptVars{ { "$A_B", "1" }, { "$A", "2" } } << "1 2";
        // $A matches inside $A_B too, giving "2_B 2", and the later $A_B finds nothing. Where one
        // name begins another, the longer must be listed first.
        QTest::newRow("shorter name first eats the longer")
                << "$A_B $A" << corvane::ScriptVars{ { "$A", "2" }, { "$A_B", "1" } } << "2_B 2";
        // "$X" becomes "[$Y]", then "[y]". With the pairs swapped, $Y would be searched for too
        // early and stay in the result.
        QTest::newRow("inserted text is searched by later pairs")
                << "$X" << corvane::ScriptVars{ { "$X", "[$Y]" }, { "$Y", "y" } } << "[y]";
        QTest::newRow("every occurrence, case-sensitive")
                << "$X $x $X" << corvane::ScriptVars{ { "$X", "1" } } << "1 $x 1";
        QTest::newRow("unknown names stay") << "$Z" << corvane::ScriptVars{ { "$X", "1" } } << "$Z";
    }
    void replaceVarsOrder()
    {
        QFETCH(QString, text);
        QFETCH(corvane::ScriptVars, vars);
        QFETCH(QString, expected);
        QCOMPARE(SshSession::replaceVars(text, vars), expected);
    }

    // Local uname output can serve as the expected answer because the server runs on the same
    // machine. The answer carries one line feed more than uname prints. The error starts as
    // UnknownError, so NoError shows that the call set it.
    void checkConnectionAnswersUname()
    {
        QProcess uname;
        uname.start("uname", { "-a" });
        QVERIFY(uname.waitForFinished());
        SshSession session;
        ErrorCode error = ErrorCode::UnknownError;
        const QString answer = session.checkSshConnection(credentials(), error);
        QCOMPARE(error, ErrorCode::NoError);
        QCOMPARE(answer, QString::fromUtf8(uname.readAllStandardOutput()) + "\n");
    }

    void commandsLoggedByLengthOnly()
    {
        // The random number keeps the text from matching anything else that happens to be printed.
        const QString secret =
                QStringLiteral("s3cret%1").arg(QRandomGenerator::global()->generate());
        ConsoleCapture console;
        {
            // The inner block destroys the session while capture is still on, so whatever it logs
            // on closing is checked as well.
            SshSession session;
            QCOMPARE(session.runScript(credentials(), "echo " + secret, {}, {}),
                     ErrorCode::NoError);
        }
        // Restored before the checks, so that QTest's failure messages reach the real console.
        console.restore();
        QVERIFY(!console.out().contains(secret.toUtf8()));
        QVERIFY(!console.err().contains(secret.toUtf8()));
        // Without this check the two above would also pass if nothing had been logged or captured.
        QVERIFY(console.err().contains("command of") || console.out().contains("command of"));
    }

    // Writing into a container: the channels it takes, the temporary name,
    // the result in the container and no copy left on the host.
    void uploadTextFileToContainer_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QByteArray>("before"); // "<missing>": no file yet
        QTest::addColumn<QByteArray>("after");
        // Every row uploads "new\n". Replacing leaves just that, while appending to "old\n" must
        // keep the old text in front.
        QTest::newRow("replace") << int(libssh::ScpOverwriteExisting) << QByteArray("old\n")
                                 << QByteArray("new\n");
        QTest::newRow("create with its folder") << int(libssh::ScpOverwriteExisting)
                                                << QByteArray("<missing>") << QByteArray("new\n");
        QTest::newRow("append") << int(libssh::ScpAppendToExisting) << QByteArray("old\n")
                                << QByteArray("old\nnew\n");
        QTest::newRow("append creates") << int(libssh::ScpAppendToExisting)
                                        << QByteArray("<missing>") << QByteArray("new\n");
    }
    void uploadTextFileToContainer()
    {
        QFETCH(int, mode);
        QFETCH(QByteArray, before);
        QFETCH(QByteArray, after);
        const QString name = corvane::ContainerUtils::containerToString(DockerContainer::Xray);
        QVERIFY(ensureContainer(name));
        // Static, so it keeps counting across rows: upload1, upload2 and so on. The folder of one
        // row therefore can't already exist because of another.
        static int row = 0;
        const QString relative = QStringLiteral("upload%1/sub/file.txt").arg(++row);
        // The container's /opt/corvane appears on the host as opt-corvane, which lets the test
        // place and read files without docker.
        const QString local = m_server->containerFolder(name) + "/opt-corvane/" + relative;
        QFile::remove(local);
        if (before != "<missing>")
            QVERIFY(writeFile(local, before));
        // Starting the container may have logged commands; clearing again makes the scp entry
        // number 0.
        m_server->clearCommandLog();

        SshSession session;
        QCOMPARE(session.uploadTextFileToContainer(DockerContainer::Xray, credentials(), "new\n",
                                                   "/opt/corvane/" + relative,
                                                   libssh::ScpOverwriteMode(mode)),
                 ErrorCode::NoError);
        QCOMPARE(readFile(local), after);

        const QStringList log = m_server->commandLog();
        // scp, mkdir, copy (and append) with the check of what arrived, shred
        const int commands = mode == libssh::ScpAppendToExisting ? 4 : 3;
        // Replacing gives 1 + 3 = 4 entries, appending 1 + 4 = 5.
        QCOMPARE(log.size(), 1 + commands);
        QVERIFY2(isScp(log.at(0)), qPrintable(log.at(0)));
        // The target path is the last blank-separated word of the scp command, taken here without
        // its single quotes.
        const QString temp = log.at(0).section(' ', -1).remove(QLatin1Char('\''));
        QVERIFY2(hostTempName.match(temp).hasMatch(), qPrintable(temp));
        // The comparison is exact, down to the two blanks after -p. For upload1/sub/file.txt,
        // dirname yields /opt/corvane/upload1/sub, so missing folders are made before the copy.
        QCOMPARE(log.at(1),
                 "sudo docker exec -i " + name + " mkdir -p  \"$(dirname /opt/corvane/" + relative +
                         ")\"");
        // Just the start is compared, because the path inside the container and the check of what
        // arrived come after it.
        QVERIFY(log.at(2).startsWith("sudo docker cp " + temp + " " + name + ":/"));
        QCOMPARE(log.last(), "sudo shred -u " + temp);
        // Looks in the folder behind the server's /tmp, so the copy must really be gone and not
        // just have a shred logged for it.
        QVERIFY(!QFile::exists(m_server->serverTmp() + "/" + QFileInfo(temp).fileName()));
    }

    // Relies on no Telemt container existing yet. binaryRead creates one, so this test has to stay
    // declared before it.
    void uploadToMissingContainer()
    {
        SshSession session;
        QCOMPARE(session.uploadTextFileToContainer(DockerContainer::Telemt, credentials(), "x",
                                                   "/opt/corvane/x.txt",
                                                   libssh::ScpOverwriteExisting),
                 ErrorCode::ServerContainerMissingError);
        const QStringList log = m_server->commandLog();
        // Ends the test here if the log is empty, since log.at(0) below needs an entry.
        QVERIFY(!log.isEmpty());
        const QString temp = log.at(0).section(' ', -1).remove(QLatin1Char('\''));
        // shredded even though the copy failed
        QCOMPARE(log.last(), "sudo shred -u " + temp);
        QVERIFY(!QFile::exists(m_server->serverTmp() + "/" + QFileInfo(temp).fileName()));
    }

    // What the container reports after an upload, against what was sent.
    void uploadArrived_data()
    {
        // A report is the marker corvane_upload=, the size of the file in the container and a
        // SHA-256 digest. Rows vary these against the 4 bytes of "new\n".
        QTest::addColumn<QString>("report");
        QTest::addColumn<bool>("replaced");
        QTest::addColumn<bool>("arrived");
        const QByteArray digest =
                QCryptographicHash::hash("new\n", QCryptographicHash::Sha256).toHex();
        const QString of = QString::fromLatin1(digest);
        QTest::newRow("replaced whole") << "corvane_upload=4 " + of + "  -\n" << true << true;
        QTest::newRow("busybox pads the size") << "corvane_upload=      4 " + of + "  -\n"
                                               << true << true;
        // The digest matches, but a replaced file must be exactly as long as what was sent, and 9
        // is not 4.
        QTest::newRow("replaced, more in the file") << "corvane_upload=9 " + of + "  -\n"
                                                    << true << false;
        // The same report passes for an append, where older text may account for the other 5
        // bytes.
        QTest::newRow("appended after old text") << "corvane_upload=9 " + of + "  -\n"
                                                 << false << true;
        // 2 bytes can't hold the 4 that were sent, so even a matching digest doesn't help.
        QTest::newRow("cut short") << "corvane_upload=2 " + of + "  -\n" << false << false;
        // Here the size is right and the digest alone causes the refusal.
        QTest::newRow("other bytes")
                << "corvane_upload=4 " + QString(64, QLatin1Char('0')) + "  -\n"
                << true << false;
        // wc of a missing file prints nothing
        QTest::newRow("no file")
                << "corvane_upload= "
                   "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855  -\n"
                << true << false;
        // Output without the marker counts as not arrived, so a container lacking the tool can't
        // pass for a success.
        QTest::newRow("no report") << "sh: 1: sha256sum: not found\n" << true << false;
    }
    void uploadArrived()
    {
        QFETCH(QString, report);
        QFETCH(bool, replaced);
        QFETCH(bool, arrived);
        QCOMPARE(SshSession::uploadArrived(report, "new\n", replaced), arrived);
    }

    // A copy or append that the container's disk did not take is an error,
    // whatever docker or the shell printed about it.
    void uploadThatDidNotArrive_data()
    {
        QTest::addColumn<int>("mode");
        // A shell script that takes the place of the docker command for one row.
        QTest::addColumn<QByteArray>("docker");
        // Ends each script below: calls that weren't intercepted go on to the usual docker with
        // their arguments intact. exec hands its exit code straight back.
        const QByteArray real = "exec \"$(dirname \"$0\")/../libexec/docker\" \"$@\"\n";
        QTest::newRow("replace, disk full")
                << int(libssh::ScpOverwriteExisting)
                << "#!/bin/sh\nif [ \"$1\" = cp ]; then echo \"Error response from daemon: "
                   "no space left on device\" >&2; exit 1; fi\n" +
                        real;
        // Lets the copy succeed, cuts the file to 2 bytes and exits 0, so docker reports no error
        // and just the check of the arrived content can notice. $3 has the form name:path;
        // ${t%%:*} takes the name and ${t#*:} the path.
        QTest::newRow("replace, copy cut short")
                << int(libssh::ScpOverwriteExisting)
                << "#!/bin/sh\nif [ \"$1\" = cp ]; then \"$(dirname \"$0\")/../libexec/docker\" "
                   "\"$@\"; t=$3; \"$(dirname \"$0\")/../libexec/docker\" exec \"${t%%:*}\" "
                   "truncate -s 2 \"/${t#*:}\"; exit 0; fi\n" +
                        real;
        // Intercepts docker calls whose arguments contain ">>", which is the append; the copy
        // before it still works.
        QTest::newRow("append, read-only file system")
                << int(libssh::ScpAppendToExisting)
                << "#!/bin/sh\ncase \"$*\" in *\">>\"*) echo \"sh: 1: cannot create: Read-only "
                   "file system\" >&2; exit 2;; esac\n" +
                        real;
    }
    void uploadThatDidNotArrive()
    {
        QFETCH(int, mode);
        QFETCH(QByteArray, docker);
        const QString name = corvane::ContainerUtils::containerToString(DockerContainer::Xray);
        QVERIFY(ensureContainer(name));
        const QString local = m_server->containerFolder(name) + "/opt-corvane/kept/wg0.conf";
        QVERIFY(writeFile(local, "old\n"));
        const QString shim = m_server->folder() + "/shims/docker";
        // The path is a link, and opening it for writing would overwrite the docker file it points
        // to. It must be removed first.
        QVERIFY(QFile::remove(shim));
        QVERIFY(writeFile(shim, docker));
        // A newly written file isn't executable, and the shim has to be runnable by other accounts
        // too.
        QVERIFY(QFile::setPermissions(shim,
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                              QFile::ReadOther | QFile::ExeOther));
        SshSession session;
        const ErrorCode result = session.uploadTextFileToContainer(
                DockerContainer::Xray, credentials(), "[Peer]\nPublicKey = new\n",
                "/opt/corvane/kept/wg0.conf", libssh::ScpOverwriteMode(mode));
        // The link is put back before the result is compared: a failing QCOMPARE returns at once
        // and would leave the altered docker in place for later tests.
        QFile::remove(shim);
        // The relative target is resolved from the shims folder, not from the current directory.
        QVERIFY(QFile::link("../libexec/docker", shim));
        QCOMPARE(result, ErrorCode::ServerUploadNotVerified);
        const QStringList log = m_server->commandLog();
        const QString temp = log.at(0).section(' ', -1).remove(QLatin1Char('\''));
        // The temporary host copy has to be shredded on this failure as well.
        QCOMPARE(log.last(), "sudo shred -u " + temp);
    }

    // Values spliced into the session's own commands: a path that is not a
    // plain path is refused before anything reaches the server.
    void hostilePathsRefused_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("quote") << "/opt/corvane/a'b";
        QTest::newRow("command substitution") << "/opt/corvane/$(touch x)";
        QTest::newRow("semicolon") << "/opt/corvane/a;touch x";
        QTest::newRow("double quote") << "/opt/corvane/a\"b";
        QTest::newRow("blank") << "/opt/corvane/a b";
        // Without a leading slash the value could be read as an option by the command it is put
        // into.
        QTest::newRow("option") << "-rf";
        QTest::newRow("empty") << "";
    }
    // Both the write and the read must refuse the path. The empty log at the end shows that
    // neither sent a command first.
    void hostilePathsRefused()
    {
        QFETCH(QString, path);
        SshSession session;
        QCOMPARE(session.uploadTextFileToContainer(DockerContainer::Xray, credentials(), "x", path,
                                                   libssh::ScpOverwriteExisting),
                 ErrorCode::InternalError);
        ErrorCode error = ErrorCode::NoError;
        QVERIFY(session.getTextFileFromContainer(DockerContainer::Xray, credentials(), path, error)
                        .isEmpty());
        QCOMPARE(error, ErrorCode::InternalError);
        QVERIFY(m_server->commandLog().isEmpty());
    }

    void containerScriptShell_data()
    {
        QTest::addColumn<DockerContainer>("container");
        QTest::addColumn<QString>("shell");
        QTest::newRow("MtProxy") << DockerContainer::MtProxy << "sh";
        QTest::newRow("Socks5Proxy") << DockerContainer::Socks5Proxy << "sh";
        QTest::newRow("Xray") << DockerContainer::Xray << "bash";
        QTest::newRow("OpenVpn") << DockerContainer::OpenVpn << "bash";
    }
    void containerScriptShell()
    {
        QFETCH(DockerContainer, container);
        QFETCH(QString, shell);
        const QString name = corvane::ContainerUtils::containerToString(container);
        QVERIFY(ensureContainer(name));
        m_server->clearCommandLog();
        SshSession session;
        Output output;
        // lines share one shell inside the container
        QCOMPARE(session.runContainerScript(credentials(), container,
                                            "X=shared\necho \"$X ${BASH_VERSION:+bash}\"",
                                            output.outCallback(), output.errCallback()),
                 ErrorCode::NoError);
        // ${BASH_VERSION:+bash} expands to "bash" under bash and to nothing under sh, which leaves
        // "shared " with its blank. "shared" itself shows that X survived from the first line.
        QCOMPARE(output.out, "shared " + QString(shell == "bash" ? "bash" : "") + "\n");

        const QStringList log = m_server->commandLog();
        // the upload (scp, mkdir, copy with its check, shred), the run, the removal
        QCOMPARE(log.size(), 1 + 3 + 2);
        // Entries 0 to 3 belong to the upload, so the run is number 4 and the removal number 5.
        // The group captures the random script path, and the blank before \z is part of the logged
        // command.
        const QRegularExpression run("\\Asudo docker exec -i " + name + " " + shell +
                                     " (/opt/corvane/[A-Za-z0-9]{16}\\.sh) \\z");
        const auto match = run.match(log.at(4));
        QVERIFY2(match.hasMatch(), qPrintable(log.at(4)));
        // Ties the removal to the very file that was run.
        QCOMPARE(log.at(5), "sudo docker exec -i " + name + " rm " + match.captured(1) + " ");
        QVERIFY(!QFile::exists(m_server->containerFolder(name) + "/opt-corvane/" +
                               QFileInfo(match.captured(1)).fileName()));
    }

    void binaryRead_data()
    {
        QTest::addColumn<bool>("withoutXxd");
        QTest::newRow("xxd") << false;
        QTest::newRow("od") << true;
    }
    void binaryRead()
    {
        QFETCH(bool, withoutXxd);
        // The row without xxd uses another container, because the tool is deleted from it for good
        // and the other row still needs it.
        const QString name = corvane::ContainerUtils::containerToString(
                withoutXxd ? DockerContainer::Telemt : DockerContainer::Xray);
        const DockerContainer container =
                withoutXxd ? DockerContainer::Telemt : DockerContainer::Xray;
        QVERIFY(ensureContainer(name));
        if (withoutXxd) {
            int code = -1;
            // The exit code is that of the last command -v, which is non-zero once xxd can't be
            // found.
            m_server->runInContainer(name, "rm -f \"$(command -v xxd)\"; command -v xxd", &code);
            QVERIFY(code != 0);
        }
        QByteArray bytes;
        // Puts in every byte value twice, zero and line feeds included, before 40000 random bytes:
        // 40512 in all.
        for (int i = 0; i < 512; ++i)
            bytes.append(char(i & 0xff));
        for (int i = 0; i < 40000; ++i)
            bytes.append(char(QRandomGenerator::global()->bounded(256)));
        QVERIFY(writeFile(m_server->containerFolder(name) + "/opt-corvane/blob.bin", bytes));

        SshSession session;
        ErrorCode error = ErrorCode::UnknownError;
        QCOMPARE(session.getTextFileFromContainer(container, credentials(), "/opt/corvane/blob.bin",
                                                  error),
                 bytes);
        QCOMPARE(error, ErrorCode::NoError);
        // Reset so that the NoError below must come from the second call. A file that doesn't
        // exist gives empty bytes and no error, so the error code alone doesn't reveal its
        // absence.
        error = ErrorCode::UnknownError;
        QCOMPARE(session.getTextFileFromContainer(container, credentials(), "/opt/corvane/none.bin",
                                                  error),
                 QByteArray());
        QCOMPARE(error, ErrorCode::NoError);
    }

private:
    // Returns a new object on each call, so a test can alter its copy, as emptyScriptOnlyConnects
    // does with the key.
    ServerCredentials credentials() const
    {
        ServerCredentials credentials;
        credentials.hostName = m_server->host();
        credentials.port = m_server->port();
        credentials.userName = m_server->keyUser();
        credentials.secretData = m_key.privateKey;
        return credentials;
    }
    // Linux lists a process's children as blank-separated pids in /proc, so "812 815 " counts as
    // 2. The single arg() fills both %1 places. If the file can't be opened the result is -1,
    // which can't equal a real count.
    int connectionCount() const
    {
        const qint64 pid = m_server->listenerPid();
        QFile children(QStringLiteral("/proc/%1/task/%1/children").arg(pid));
        if (!children.open(QIODevice::ReadOnly))
            return -1;
        return QString::fromLatin1(children.readAll()).split(' ', Qt::SkipEmptyParts).size();
    }
    // Creates the container just when it isn't running. Later rows reuse it with the files earlier
    // ones left, so tests need paths of their own or must set up the content first.
    bool ensureContainer(const QString &name)
    {
        return m_server->containerRunning(name) || m_server->createContainer(name);
    }

    // Released in cleanupTestCase, while m_dir still exists. Left to the destructors it would go
    // last, after the folder, since members are destroyed in reverse order.
    std::unique_ptr<SshTestServer> m_server;
    QTemporaryDir m_dir;
    SshTestServer::Key m_key;
};

// Supplies a main() with a QCoreApplication and no GUI. The moc file is included below because the
// Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestSshSession)
#include "tst_sshsession.moc"
