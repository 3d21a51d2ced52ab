/*
 * Runs a real sshd for tests, on loopback, from a temporary folder that holds its config, keys,
 * accounts, helpers, logs and fake containers. start() checks that the machine can host it, then
 * builds the folder step by step and launches the listener; each step leaves its message in the
 * shared private state and ends the chain when it fails. That state keeps two names for the
 * folder, one for this process and one for the server's processes, which differ as root because
 * sshd then lives in its own mount namespace. Key, login and container methods need a started
 * server, as they work on files in that folder. stop() kills sshd, the containers and stragglers
 * before it deletes the folder, because it finds some of them through files in it.
 */
#include "sshtestserver.h"

#include "testports.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QProcess>
#include <QRandomGenerator>
#include <QSet>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>

#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#ifndef SSHTESTSERVER_SHIM_DIR
#error "SSHTESTSERVER_SHIM_DIR must name tests/support/sshshims"
#endif

namespace {

const QString kHost = QStringLiteral("127.0.0.1");
// Where the test's folder is reached inside the server's mount namespace.
const QString kNamespacePath = QStringLiteral("/run/sshtestserver");
const QString kSshd = QStringLiteral("/usr/sbin/sshd");
// The names a test may choose in Options::shims. cwg-quick is left out because installShims() adds
// it whenever cwg is chosen.
const QStringList kAllShims = { QStringLiteral("sudo"), QStringLiteral("docker"),
                                QStringLiteral("curl"), QStringLiteral("cwg"),
                                QStringLiteral("xray") };
// The programs of the proxy containers, stood in for inside every container.
const QStringList kProxyPrograms = { QStringLiteral("mtproto-proxy"), QStringLiteral("telemt"),
                                     QStringLiteral("3proxy"), QStringLiteral("caddy"),
                                     QStringLiteral("tproxy-server") };
// Shims that also make sense inside the fake containers.
const QStringList kContainerShims = { QStringLiteral("curl"), QStringLiteral("cwg"),
                                      QStringLiteral("cwg-quick"), QStringLiteral("xray") };

// Draws from the system generator, one character at a time. bounded(size) yields 0 to size - 1, so
// the terminating NUL of the alphabet is not picked; a length of 0 gives an empty text.
QString randomText(int length, const char *alphabet = "abcdefghijklmnopqrstuvwxyz0123456789")
{
    const int size = int(qstrlen(alphabet));
    QString text;
    for (int i = 0; i < length; ++i)
        text += QLatin1Char(alphabet[QRandomGenerator::system()->bounded(size)]);
    return text;
}

// startSshd() takes a result of 0 to mean that no port could be had.
quint16 freeTcpPort()
{
    return testPorts::reserve(testPorts::Kind::Tcp);
}

// How long one of the fixture's own commands (a container's set-up, a PKI
// made inside it, ssh-keygen) may run: half of what Qt Test gives a test
// function, which the build sizes for two loaded cores under the sanitizers.
// A command that hangs is then reported with its output before the function's
// own limit ends the whole test, and no fixed minute of its own fails a set-up
// that a loaded machine merely made slow.
int commandLimitMs()
{
    // ok stays false when the variable is unset or not a number. Unset gives 300000 / 2 = 150000
    // ms; a value of 600000 gives 300000 ms.
    bool ok = false;
    const int function = qEnvironmentVariableIntValue("QTEST_FUNCTION_TIMEOUT", &ok);
    return (ok && function > 0 ? function : 300000) / 2;
}

// The defaults describe a program that never started; runProgram() fills the fields in as the run
// gets further, so an early return leaves a truthful result.
struct RunResult
{
    bool ok = false; // started, ended normally with status 0
    bool started = false;
    bool finished = false; // ended by itself within the limit
    bool crashed = false;
    // Stays -1 for a run that did not start, was killed at the limit or died by a signal.
    int exitCode = -1;
    QByteArray out;
    QByteArray err;

    // Why a run that is not ok failed, for the fixture's messages.
    QString failure(const QString &what) const
    {
        // Asked in the order of a run's life, because a run that stopped early leaves the later
        // fields at their defaults: a killed command has crashed == false and would otherwise be
        // reported as "ended with status -1".
        if (!started)
            return QStringLiteral("%1 did not start").arg(what);
        if (!finished)
            return QStringLiteral("%1 did not finish within %2 s and was killed")
                    .arg(what)
                    .arg(commandLimitMs() / 1000);
        if (crashed)
            return QStringLiteral("%1 was ended by a signal").arg(what);
        return QStringLiteral("%1 ended with status %2").arg(what).arg(exitCode);
    }
};

// Runs a program to its end and blocks meanwhile. The limit applies twice, once to starting and
// once to finishing. `environment` holds NAME=value pairs that are added to this process's own
// environment or replace entries in it.
RunResult runProgram(const QString &program, const QStringList &arguments,
                     const QByteArray &input = QByteArray(),
                     const QStringList &environment = QStringList())
{
    RunResult result;
    QProcess process;
    if (!environment.isEmpty()) {
        QProcessEnvironment all = QProcessEnvironment::systemEnvironment();
        // The value is everything after the first '=': "A=b=c" sets A to "b=c".
        for (const QString &pair : environment)
            all.insert(pair.section(QLatin1Char('='), 0, 0), pair.section(QLatin1Char('='), 1));
        process.setProcessEnvironment(all);
    }
    process.start(program, arguments);
    if (!process.waitForStarted(commandLimitMs())) {
        // Nothing was printed, so Qt's own reason stands in for the program's error output and
        // reaches the caller's message.
        result.err = process.errorString().toUtf8();
        return result;
    }
    result.started = true;
    if (!input.isEmpty())
        process.write(input);
    // Sends the end of input once the written data is out. A program that reads its input to the
    // end, such as openssl passwd -stdin, would otherwise wait until the limit.
    process.closeWriteChannel();
    result.finished = process.waitForFinished(commandLimitMs());
    if (!result.finished) {
        process.kill();
        process.waitForFinished(5000);
    }
    // What a killed command printed so far says where it stood.
    result.out = process.readAllStandardOutput();
    result.err = process.readAllStandardError();
    // Leaves before the exit status is read: it would show our own kill as a crash of the program.
    if (!result.finished)
        return result;
    result.crashed = process.exitStatus() != QProcess::NormalExit;
    result.exitCode = result.crashed ? -1 : process.exitCode();
    result.ok = !result.crashed && result.exitCode == 0;
    return result;
}

// Writes the whole of `data` or reports failure; empty data still creates the file. The
// permissions are set explicitly at the end, so the umask of the test run does not matter, and an
// append sets them again.
bool writeFile(const QString &path, const QByteArray &data, QFile::Permissions permissions,
               bool append = false)
{
    QFile file(path);
    // QFile adds write access to Append by itself, and creates the file if it is not there yet.
    if (!file.open(append ? QIODevice::Append : QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    if (file.write(data) != data.size())
        return false;
    file.close();
    return file.setPermissions(permissions);
}

// Returns empty for a missing or unreadable file just as for an empty one. The /proc readers below
// rely on this: a process that ended between listing and reading simply yields no data.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

constexpr QFile::Permissions kMode644 =
        QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther;
constexpr QFile::Permissions kMode755 =
        kMode644 | QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther;
// With ExeOwner added this is 0700, used for the private folders and the askpass script.
constexpr QFile::Permissions kMode600 = QFile::ReadOwner | QFile::WriteOwner;
// The mode sudo expects of its sudoers file.
constexpr QFile::Permissions kMode440 = QFile::ReadOwner | QFile::ReadGroup;
constexpr QFile::Permissions kMode666 = kMode644 | QFile::WriteGroup | QFile::WriteOther;

// Parent of each process, read from /proc.
QHash<qint64, qint64> processParents()
{
    // A snapshot: processes started during or after the walk may be absent, and those that end
    // during it are skipped.
    QHash<qint64, qint64> parents;
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs);
    for (const QString &entry : entries) {
        // /proc also holds folders that are no processes, such as /proc/sys; their names do not
        // convert to a number.
        bool isPid = false;
        const qint64 pid = entry.toLongLong(&isPid);
        if (!isPid)
            continue;
        const QByteArray stat = readFile(QStringLiteral("/proc/%1/stat").arg(pid));
        // "pid (comm) state ppid …": comm may hold blanks and parentheses.
        const int close = stat.lastIndexOf(')');
        if (close < 0)
            continue;
        // Searching from the end finds the parenthesis that closes the name. In "12 (a b) S 7 …"
        // it is at index 7, so the text from index 9 is "S 7 …" and field 1 is the parent, 7.
        const QList<QByteArray> fields = stat.mid(close + 2).split(' ');
        if (fields.size() > 1)
            parents.insert(pid, fields.at(1).toLongLong());
    }
    return parents;
}

// `roots` and every descendant of them, parents before children.
QList<qint64> processTree(const QList<qint64> &roots)
{
    // The list grows while it is walked, which makes the search breadth first. With 20 a child of
    // 10 and 30 a child of 20, root 10 gives 10, then 10 20, then 10 20 30. Roots that are zero,
    // negative or already gone are dropped.
    const QHash<qint64, qint64> parents = processParents();
    QList<qint64> tree;
    for (qint64 root : roots)
        if (root > 0 && parents.contains(root))
            tree.append(root);
    for (int i = 0; i < tree.size(); ++i)
        for (auto it = parents.cbegin(); it != parents.cend(); ++it)
            if (it.value() == tree.at(i) && !tree.contains(it.key()))
                tree.append(it.key());
    return tree;
}

// Alive and not a zombie (a zombie waits only for its parent to reap it).
bool processAlive(qint64 pid)
{
    // Signal 0 delivers nothing and only tests whether the process can be signalled, so one that
    // belongs to another user also counts as not alive here. Numbers of 0 and below are refused
    // first because kill() would address process groups with them.
    if (pid <= 0 || ::kill(pid_t(pid), 0) != 0)
        return false;
    const QByteArray stat = readFile(QStringLiteral("/proc/%1/stat").arg(pid));
    const int close = stat.lastIndexOf(')');
    // The state letter stands two characters after the name's closing parenthesis. An empty stat,
    // from a process that has just ended, gives close == -1 and so false.
    return close > 0 && close + 2 < stat.size() && stat.at(close + 2) != 'Z';
}

// The mount namespace of a process ("mnt:[4026531841]"), empty when gone.
QString mountNamespace(qint64 pid)
{
    // readlink() writes no terminating NUL, so the text is built from the returned size.
    char target[64] = {};
    const QByteArray link = QStringLiteral("/proc/%1/ns/mnt").arg(pid).toLatin1();
    const ssize_t size = ::readlink(link.constData(), target, sizeof(target) - 1);
    return size > 0 ? QString::fromLatin1(target, int(size)) : QString();
}

// Whether `pid` is a process of the fake container in `folder`: its command
// line holds the container's token.
bool isContainerProcess(const QString &folder, qint64 pid)
{
    // Process numbers are reused, so a number read from a file proves nothing on its own; the
    // token on the command line does. It has to equal one whole argument, since /proc separates
    // the arguments with NUL. Without a token file no process matches.
    const QByteArray token = readFile(folder + QStringLiteral("/token")).trimmed();
    if (pid <= 0 || token.isEmpty())
        return false;
    return readFile(QStringLiteral("/proc/%1/cmdline").arg(pid)).split('\0').contains(token);
}

} // namespace

// Holds what a server owns and the steps that build it up and take it down. The public methods are
// mostly thin calls into it.
class SshTestServer::Private
{
public:
    Options options;
    // Null until makeLayout() and again after stop(); stop() uses this to tell whether there is
    // anything to take down.
    std::unique_ptr<QTemporaryDir> dir;
    QString f; // the test's folder as this process sees it
    QString p; // the same folder as the server's processes see it
    // 0 until the first start, then kept, so a restart first tries the port that clients already
    // know.
    quint16 port = 0;
    // Added to the listener's greeting: a port taken from under us by another
    // test's server greets too, but without our mark.
    const QByteArray greetingMark = "corvanetest" + randomText(12).toLatin1();
    QProcess sshd;
    // The message of the latest failure, read through errorString(). It has a meaning only after a
    // call that reported failure.
    QString error;
    QList<User> users;
    QString rootPassword;
    // Numbers the client key files, so each generated key gets a file of its own.
    int keyCount = 0;
    // sshd's private mount namespace (root only), held open until the
    // processes in it are gone: the kernel gives a freed namespace's number to
    // the next namespace made anywhere on the machine, and the sweep that
    // compares numbers would then kill another test's processes.
    QString serverNamespace;
    int serverNamespaceFd = -1;
    // Decides most differences in behaviour: with root there are test accounts, password logins
    // and a mount namespace; without it, only the current user's key login.
    bool root = ::geteuid() == 0;

    // Covers the paths on which stopSshd() returned early and left the descriptor open.
    ~Private() { releaseServerNamespace(); }
    // Pins the namespace of a running server process and notes its name. If it cannot be opened
    // the name stays empty, and stopSshd() then skips its sweep by namespace.
    void holdServerNamespace(qint64 pid)
    {
        releaseServerNamespace();
        serverNamespaceFd =
                ::open(QStringLiteral("/proc/%1/ns/mnt").arg(pid).toLatin1().constData(),
                       O_RDONLY | O_CLOEXEC);
        // Read only once the descriptor is open: from then on the number cannot pass to another
        // namespace.
        if (serverNamespaceFd >= 0)
            serverNamespace = mountNamespace(pid);
    }
    // May be called repeatedly: after the first call the descriptor is -1 and nothing is left to
    // close.
    void releaseServerNamespace()
    {
        if (serverNamespaceFd >= 0)
            ::close(serverNamespaceFd);
        serverNamespaceFd = -1;
        serverNamespace.clear();
    }
    // Gives the path for use by this process. A path that the server's processes are to open must
    // be built on `p` instead.
    QString path(const QString &relative) const { return f + QLatin1Char('/') + relative; }
    // Returns false so that a step can record its message and leave in one statement.
    bool fail(const QString &message)
    {
        error = message;
        return false;
    }
    bool makeLayout();
    bool installShims();
    bool makeHostKey();
    bool makeAccounts();
    bool writeConfig();
    bool startSshd();
    void stopSshd();
    void stopContainers();
    QList<qint64> containerHolders() const;
    bool signalTree(int signal);
    QString passwordHash(const QString &password);
    QString ssh(const QString &user, const QString &password, const QString &identityFile,
                const QString &command, int *exitCode, QString *standardError);
};

SshTestServer::SshTestServer() : SshTestServer(Options()) { }

SshTestServer::SshTestServer(const Options &options) : d(std::make_unique<Private>())
{
    d->options = options;
}

SshTestServer::~SshTestServer()
{
    // Does nothing more if the test has already called stop().
    stop();
}

const SshTestServer::Options &SshTestServer::options() const
{
    return d->options;
}

bool SshTestServer::isRoot()
{
    return ::geteuid() == 0;
}

// An empty answer means the server can run here. Tests can ask before they start, and start() asks
// again with the same options.
QString SshTestServer::whyUnavailable(const Options &options)
{
    if (!QFileInfo(kSshd).isExecutable())
        return QStringLiteral("%1 is not installed (openssh-server)").arg(kSshd);
    // Root can provide everything the options may ask for, so the checks below concern other users
    // only.
    if (isRoot())
        return {};
    if (!options.users.isEmpty() || options.rootPassword)
        return QStringLiteral("test users and password logins need root");
    if (!options.shims.contains(QStringLiteral("sudo")))
        return QStringLiteral("the real sudo on the test server needs root");
    return {};
}

QString SshTestServer::errorString() const
{
    return d->error;
}

// Creates the folder and sets `f` and `p`, on which every later step builds its paths, so it has
// to run first.
bool SshTestServer::Private::makeLayout()
{
    dir = std::make_unique<QTemporaryDir>(QDir::tempPath() +
                                          QStringLiteral("/sshtestserver-XXXXXX"));
    if (!dir->isValid())
        return fail(QStringLiteral("cannot make the test folder: %1").arg(dir->errorString()));
    f = dir->path();
    // For example, with the folder at /tmp/sshtestserver-Ab12Cd, a root run has this process use
    // /tmp/sshtestserver-Ab12Cd/home while the server's processes use /run/sshtestserver/home.
    // Without root both names are the same.
    p = root ? kNamespacePath : f;
    // Test users reach the folder through /run/sshtestserver, so it must be
    // open to them; nothing in it is secret beyond the test.
    QFile::setPermissions(f, kMode755);
    const QStringList folders = { QStringLiteral("etc/sudoers.d"),
                                  QStringLiteral("hostkey"),
                                  QStringLiteral("keys"),
                                  QStringLiteral("bin"),
                                  QStringLiteral("libexec"),
                                  QStringLiteral("shims"),
                                  QStringLiteral("containershims"),
                                  QStringLiteral("log"),
                                  QStringLiteral("docker/containers"),
                                  QStringLiteral("docker/images"),
                                  QStringLiteral("docker/volumes"),
                                  QStringLiteral("home"),
                                  QStringLiteral("roothome"),
                                  QStringLiteral("opt"),
                                  QStringLiteral("varlog"),
                                  QStringLiteral("servertmp"),
                                  QStringLiteral("client") };
    for (const QString &folder : folders) {
        if (!QDir().mkpath(path(folder)))
            return fail(QStringLiteral("cannot make %1").arg(path(folder)));
        QFile::setPermissions(path(folder), kMode755);
    }
    // Takes back the 0755 just given by the loop: these two folders hold private keys, and client
    // also the password file of ssh().
    QFile::setPermissions(path(QStringLiteral("client")), kMode600 | QFile::ExeOwner);
    QFile::setPermissions(path(QStringLiteral("hostkey")), kMode600 | QFile::ExeOwner);
    // The server's /tmp and the logs are written by every test user.
    if (::chmod(QFile::encodeName(path(QStringLiteral("servertmp"))).constData(), 01777) != 0)
        return fail(QStringLiteral("cannot open the server's /tmp"));
    // The logs exist from the start, so their mode is set here and does not depend on the umask of
    // whichever user writes first.
    for (const QString &log : { QStringLiteral("log/commands"), QStringLiteral("log/docker") })
        if (!writeFile(path(log), {}, kMode666))
            return fail(QStringLiteral("cannot make %1").arg(path(log)));
    return true;
}

// Copies the helpers into libexec/ and then decides by links which of them are visible, in shims/
// for the server and in containershims/ for the containers.
bool SshTestServer::Private::installShims()
{
    // SSHTESTSERVER_SHIM_DIR in the environment points one run at another
    // copy of the shims, so two versions can be timed side by side with the
    // same test binaries.
    const QString source =
            qEnvironmentVariable("SSHTESTSERVER_SHIM_DIR", QStringLiteral(SSHTESTSERVER_SHIM_DIR));
    // All helpers are copied whatever the test chose: createContainer(), for one, runs
    // libexec/docker directly even when the docker shim is not selected.
    const QStringList helpers = kAllShims +
            QStringList{ QStringLiteral("nsinit"),        QStringLiteral("sshwrap"),
                         QStringLiteral("containerinit"), QStringLiteral("cwg-quick"),
                         QStringLiteral("cwg-filter"),    QStringLiteral("sleep"),
                         QStringLiteral("openssl"),       QStringLiteral("easyrsa"),
                         QStringLiteral("fakedocker.py"), QStringLiteral("proxystandin"),
                         QStringLiteral("wg-quick") };
    for (const QString &name : helpers) {
        const QString target = path(QStringLiteral("libexec/") + name);
        // QFile::copy() refuses to overwrite an existing file.
        QFile::remove(target);
        if (!QFile::copy(source + QLatin1Char('/') + name, target) ||
            !QFile::setPermissions(target, kMode755))
            return fail(QStringLiteral("cannot copy the helper %1").arg(name));
    }
    // The link targets are relative, so they resolve both under this process's name for the folder
    // and under the server's. sshd's ForceCommand points at this link.
    if (!QFile::link(QStringLiteral("../libexec/sshwrap"), path(QStringLiteral("bin/sshwrap"))))
        return fail(QStringLiteral("cannot link the command wrapper"));
    // A copy, as cwg brings cwg-quick with it while the options stay as the test gave them.
    QStringList chosen = options.shims;
    if (chosen.contains(QStringLiteral("cwg")))
        chosen << QStringLiteral("cwg-quick");
    for (const QString &name : std::as_const(chosen)) {
        if (!kAllShims.contains(name) && name != QStringLiteral("cwg-quick"))
            return fail(QStringLiteral("there is no shim named %1").arg(name));
        // A link does not replace an existing one, so a name listed twice ends here with an error.
        if (!QFile::link(QStringLiteral("../libexec/") + name,
                         path(QStringLiteral("shims/") + name)))
            return fail(QStringLiteral("cannot link the shim %1").arg(name));
        // sudo and docker are not offered inside containers; the other choices are.
        if (kContainerShims.contains(name) &&
            !QFile::link(QStringLiteral("../libexec/") + name,
                         path(QStringLiteral("containershims/") + name)))
            return fail(QStringLiteral("cannot link the shim %1").arg(name));
    }
    // Inside containers "sleep 1" may be shortened by the test (polling loops).
    if (!QFile::link(QStringLiteral("../libexec/sleep"),
                     path(QStringLiteral("containershims/sleep"))))
        return fail(QStringLiteral("cannot link the shim sleep"));
    // Inside containers easyrsa's Diffie-Hellman parameters are a standard
    // group, not a fresh prime search.
    if (!QFile::link(QStringLiteral("../libexec/easyrsa"),
                     path(QStringLiteral("containershims/easyrsa"))))
        return fail(QStringLiteral("cannot link the shim easyrsa"));
    // The xray shim's engine: a process whose name is xray.
    QDir().mkpath(path(QStringLiteral("libexec/engine")));
    // A process gets its name from the file it was started as, so a link to sleep under this name
    // is enough.
    QFile::link(QStringLiteral("/bin/sleep"), path(QStringLiteral("libexec/engine/xray")));
    // Inside containers wg-quick reads the older CWG image's files too.
    if (!QFile::link(QStringLiteral("../libexec/wg-quick"),
                     path(QStringLiteral("containershims/wg-quick"))))
        return fail(QStringLiteral("cannot link the shim wg-quick"));
    // The proxies' programs inside containers: processes of their names,
    // listening where the real ones would.
    for (const QString &name : kProxyPrograms) {
        if (!QFile::link(QStringLiteral("../libexec/proxystandin"),
                         path(QStringLiteral("containershims/") + name)))
            return fail(QStringLiteral("cannot link the stand-in %1").arg(name));
        // tproxy-server runs on plain sleep, the other names on socat; in both cases the link's
        // name becomes the process name.
        QFile::link(name == QLatin1String("tproxy-server") ? QStringLiteral("/bin/sleep")
                                                           : QStringLiteral("/usr/bin/socat"),
                    path(QStringLiteral("libexec/engine/") + name));
    }
    // One word per file. A key form other than Old or Unrecognisable is written as "current".
    writeFile(path(QStringLiteral("libexec/xray-key-form")),
              options.xrayKeyForm == XrayKeyForm::Old                      ? "old\n"
                      : options.xrayKeyForm == XrayKeyForm::Unrecognisable ? "unrecognisable\n"
                                                                           : "current\n",
              kMode644);
    writeFile(path(QStringLiteral("libexec/root-mode")), root ? "root\n" : "user\n", kMode644);
    return true;
}

// Also called by restartWithNewHostKey(). The old pair is removed first because ssh-keygen asks
// before it overwrites a key, and here its input is closed. The empty passphrase lets sshd load
// the key unattended.
bool SshTestServer::Private::makeHostKey()
{
    const QString key = path(QStringLiteral("hostkey/ssh_host_ed25519_key"));
    QFile::remove(key);
    QFile::remove(key + QStringLiteral(".pub"));
    const RunResult result =
            runProgram(QStringLiteral("ssh-keygen"),
                       { QStringLiteral("-q"), QStringLiteral("-t"), QStringLiteral("ed25519"),
                         QStringLiteral("-N"), QString(), QStringLiteral("-C"),
                         QStringLiteral("sshtestserver"), QStringLiteral("-f"), key });
    if (!result.ok)
        return fail(QStringLiteral("ssh-keygen (host key) failed: %1")
                            .arg(QString::fromUtf8(result.err)));
    return true;
}

// Returns a SHA-512 crypt hash for the shadow file, or an empty string on failure, which
// makeAccounts() turns into an error. The newline ends the password and is not part of it.
QString SshTestServer::Private::passwordHash(const QString &password)
{
    // The password goes through standard input: never on a command line.
    const RunResult result =
            runProgram(QStringLiteral("openssl"),
                       { QStringLiteral("passwd"), QStringLiteral("-6"), QStringLiteral("-stdin") },
                       password.toUtf8() + '\n');
    return result.ok ? QString::fromUtf8(result.out).trimmed() : QString();
}

// Starts from copies of the machine's account files, adds the test users and writes the result
// into the test's etc folder. Without root no user is added, but the copies and the sudoers file
// are still written. startSshd() needs `users` filled, as the config has a section for some of
// them.
bool SshTestServer::Private::makeAccounts()
{
    QByteArray passwd = readFile(QStringLiteral("/etc/passwd"));
    QByteArray group = readFile(QStringLiteral("/etc/group"));
    // Readable by root only, so an empty result is accepted here, unlike for the other two files.
    QByteArray shadow = readFile(QStringLiteral("/etc/shadow"));
    if (passwd.isEmpty() || group.isEmpty())
        return fail(QStringLiteral("cannot read /etc/passwd or /etc/group"));
    // Without a final newline the first added entry would be glued to the last existing line.
    if (!passwd.endsWith('\n'))
        passwd += '\n';
    if (!group.endsWith('\n'))
        group += '\n';
    if (!shadow.isEmpty() && !shadow.endsWith('\n'))
        shadow += '\n';

    // User and group numbers share one set because a new user gets the same number for both. In
    // passwd as in group the number is the third field: "games:x:5:60" gives 5.
    QSet<qint64> usedIds;
    for (const QByteArray &file : { passwd, group })
        for (const QByteArray &line : file.split('\n')) {
            const QList<QByteArray> fields = line.split(':');
            if (fields.size() > 2)
                usedIds.insert(fields.at(2).toLongLong());
        }

    QStringList sudoMembers;
    QStringList noPasswordSudoers;
    // The search begins between 30000 and 49999 and moves up past numbers in use. Each number
    // taken is added to the set, so the next user moves on as well.
    qint64 id = 30000 + QRandomGenerator::system()->bounded(20000);
    // shadow counts the last password change in days since 1970: 864000 seconds would be day 10. A
    // 0 there would demand a new password at login.
    const QString day = QString::number(QDateTime::currentSecsSinceEpoch() / 86400);
    if (root) {
        for (Role role : options.users) {
            while (usedIds.contains(id))
                ++id;
            usedIds.insert(id);
            User user;
            user.role = role;
            user.name = QStringLiteral("sshtest") + randomText(6);
            // The alphabet leaves out the look-alikes l, I, O, 0 and 1.
            user.password =
                    randomText(20, "abcdefghijkmnopqrstuvwxyzABCDEFGHJKLMNPQRSTUVWXYZ23456789");
            const QString hash = passwordHash(user.password);
            if (hash.isEmpty())
                return fail(QStringLiteral("openssl passwd failed"));
            // The account entry needs the server's name for the home folder, while the folder
            // itself is made through this process's name for it.
            const QString home = p + QStringLiteral("/home/") + user.name;
            QDir().mkpath(path(QStringLiteral("home/") + user.name));
            if (::chown(QFile::encodeName(path(QStringLiteral("home/") + user.name)).constData(),
                        uid_t(id), gid_t(id)) != 0)
                return fail(QStringLiteral("cannot hand the home folder to %1").arg(user.name));
            // One arg(id) fills both places marked %2, so the user and group numbers are equal.
            // The x says that the hash is in shadow.
            passwd += QStringLiteral("%1:x:%2:%2::%3:/bin/bash\n")
                              .arg(user.name)
                              .arg(id)
                              .arg(home)
                              .toUtf8();
            group += QStringLiteral("%1:x:%2:\n").arg(user.name).arg(id).toUtf8();
            // After the day come no minimum age, a maximum of 99999 days and 7 days of warning, so
            // the password does not expire during a test.
            shadow += QStringLiteral("%1:%2:%3:0:99999:7:::\n").arg(user.name, hash, day).toUtf8();
            // Both kinds of sudoer join the group, whose rule asks for a password; the first kind
            // gets a further rule that lifts it.
            if (role == Role::SudoerNoPassword || role == Role::SudoerWithPassword)
                sudoMembers << user.name;
            if (role == Role::SudoerNoPassword)
                noPasswordSudoers << user.name;
            users << user;
        }
        if (options.rootPassword) {
            rootPassword =
                    randomText(20, "abcdefghijkmnopqrstuvwxyzABCDEFGHJKLMNPQRSTUVWXYZ23456789");
            const QString hash = passwordHash(rootPassword);
            if (hash.isEmpty())
                return fail(QStringLiteral("openssl passwd failed"));
            // Only the second field of root's line is replaced: "root:*:19000:0:…" becomes
            // "root:<hash>:19000:0:…".
            QList<QByteArray> lines = shadow.split('\n');
            for (QByteArray &line : lines)
                if (line.startsWith("root:")) {
                    QList<QByteArray> fields = line.split(':');
                    if (fields.size() > 1)
                        fields[1] = hash.toUtf8();
                    line = fields.join(':');
                }
            shadow = lines.join('\n');
        }
        // Members of sudo: the group line lists them after the last colon.
        QList<QByteArray> lines = group.split('\n');
        bool found = false;
        for (QByteArray &line : lines)
            if (line.startsWith("sudo:")) {
                found = true;
                // The first member follows the colon directly and later ones a comma: "sudo:x:27:"
                // becomes "sudo:x:27:a" and then "sudo:x:27:a,b".
                for (const QString &member : std::as_const(sudoMembers))
                    line += (line.endsWith(':') ? "" : ",") + member.toUtf8();
            }
        group = lines.join('\n');
        // A machine without a sudo group gets one in the copy, with a free number, because the
        // sudoers file below grants its rights to that group.
        if (!found) {
            while (usedIds.contains(id))
                ++id;
            group += QStringLiteral("sudo:x:%1:%2\n")
                             .arg(id)
                             .arg(sudoMembers.join(QLatin1Char(',')))
                             .toUtf8();
        }
    }

    // Written from scratch. Without the lecture, sudo's first use prints nothing extra into a
    // command's output, and !syslog keeps the test's calls out of the machine's log.
    QByteArray sudoers = "# The test server's sudoers; the machine's own file is untouched.\n"
                         "Defaults env_reset\n"
                         "Defaults lecture=never\n"
                         "Defaults !syslog\n";
    // The shims folder stands first, so under sudo a chosen shim wins over the real program of the
    // same name. The path is the server's, as sudo runs there.
    sudoers += QStringLiteral("Defaults secure_path=\"%1/shims:/usr/local/sbin:/usr/local/bin:"
                              "/usr/sbin:/usr/bin:/sbin:/bin\"\n")
                       .arg(p)
                       .toUtf8();
    sudoers += "root ALL=(ALL:ALL) ALL\n%sudo ALL=(ALL:ALL) ALL\n";
    // These lines must come after the %sudo rule: sudo uses the last rule that matches, and these
    // users are in that group too.
    for (const QString &name : std::as_const(noPasswordSudoers))
        sudoers += QStringLiteral("%1 ALL=(ALL:ALL) NOPASSWD: ALL\n").arg(name).toUtf8();

    if (!writeFile(path(QStringLiteral("etc/passwd")), passwd, kMode644) ||
        !writeFile(path(QStringLiteral("etc/group")), group, kMode644) ||
        !writeFile(path(QStringLiteral("etc/shadow")), shadow, kMode600) ||
        !writeFile(path(QStringLiteral("etc/sudoers")), sudoers, kMode440))
        return fail(QStringLiteral("cannot write the account files"));
    // Each user starts with no authorized key; authorizeKey() appends to this file.
    for (const User &user : std::as_const(users))
        writeFile(path(QStringLiteral("keys/") + user.name), {}, kMode644);
    return true;
}

// Writes the config for the current port, so startSshd() calls it anew for each attempt. The paths
// in it use `p`, since sshd reads them from inside its namespace.
bool SshTestServer::Private::writeConfig()
{
    QString config;
    QTextStream out(&config);
    // %u becomes the login name, which makes keys/<name> the file that authorizeKey() writes.
    // ForceCommand sends every session through the wrapper, whatever the client asked to run. The
    // raised limits keep sshd from dropping parallel connections or repeated login tries of a
    // test. VersionAddendum puts our mark into the greeting that startSshd() looks for.
    out << "# sshd of one test\n"
        << "Port " << port << "\n"
        << "ListenAddress " << kHost << "\n"
        << "VersionAddendum " << greetingMark << "\n"
        << "HostKey " << p << "/hostkey/ssh_host_ed25519_key\n"
        << "PidFile none\n"
        // the test's files sit under a world-writable temporary path
        << "StrictModes no\n"
        << "UsePAM no\n"
        << "PermitRootLogin yes\n"
        << "PubkeyAuthentication yes\n"
        << "AuthorizedKeysFile " << p << "/keys/%u\n"
        << "PasswordAuthentication " << (root ? "yes" : "no") << "\n"
        << "KbdInteractiveAuthentication no\n"
        << "PermitEmptyPasswords no\n"
        << "PrintMotd no\n"
        << "PrintLastLog no\n"
        << "UseDNS no\n"
        << "MaxStartups 100\n"
        << "MaxSessions 100\n"
        << "MaxAuthTries 20\n"
        << "LogLevel VERBOSE\n"
        << "Subsystem sftp /usr/lib/openssh/sftp-server\n"
        << "ForceCommand " << p << "/bin/sshwrap\n";
    // Match blocks have to stay at the end, because one applies to all that follows it up to the
    // next Match. The comma demands both methods in this order: a correct password alone brings
    // only a partial success, and the key must follow.
    for (const User &user : std::as_const(users))
        if (user.role == Role::PartialSuccess)
            out << "Match User " << user.name << "\n"
                << "    AuthenticationMethods password,publickey\n";
    out.flush();
    return writeFile(path(QStringLiteral("etc/sshd_config")), config.toUtf8(), kMode644)
            ? true
            : fail(QStringLiteral("cannot write sshd_config"));
}

// Starts the listener and returns once it has greeted. If sshd exits before that, another port is
// tried, up to eight attempts in all; if it runs but stays silent, the start fails at once.
bool SshTestServer::Private::startSshd()
{
    for (int attempt = 0; attempt < 8; ++attempt) {
        // The first attempt keeps a port from an earlier start, so a restarted server is found
        // where it was.
        if (port == 0 || attempt > 0)
            port = freeTcpPort();
        if (port == 0 || !writeConfig())
            return fail(error.isEmpty() ? QStringLiteral("no free port") : error);
        // Appending keeps the output of earlier attempts, and the last error message below quotes
        // the whole log.
        sshd.setStandardOutputFile(path(QStringLiteral("log/sshd.log")), QIODevice::Append);
        sshd.setStandardErrorFile(path(QStringLiteral("log/sshd.log")), QIODevice::Append);
        // setpriv and unshare each replace themselves with the next program, so processId() stays
        // valid along the chain and, as root, names a process in the new mount namespace. Private
        // propagation keeps mounts made there out of the machine's view.
        sshd.setWorkingDirectory(f);
        // sshd dies with this process even when a test crashes.
        if (root)
            sshd.start(QStringLiteral("setpriv"),
                       { QStringLiteral("--pdeathsig"), QStringLiteral("KILL"),
                         QStringLiteral("unshare"), QStringLiteral("--mount"),
                         QStringLiteral("--propagation"), QStringLiteral("private"),
                         QStringLiteral("/bin/sh"), path(QStringLiteral("libexec/nsinit")), f });
        else
            sshd.start(QStringLiteral("setpriv"),
                       { QStringLiteral("--pdeathsig"), QStringLiteral("KILL"), kSshd,
                         QStringLiteral("-D"), QStringLiteral("-e"), QStringLiteral("-r"),
                         QStringLiteral("-f"), path(QStringLiteral("etc/sshd_config")) });
        if (!sshd.waitForStarted(10000))
            return fail(QStringLiteral("sshd did not start: %1").arg(sshd.errorString()));
        // Ready once the listener greets.
        const QDeadlineTimer deadline(20000);
        bool greeted = false;
        // Also ends when sshd exits, so a lost port is noticed right away and not after the full
        // 20 seconds.
        while (!deadline.hasExpired() && sshd.state() == QProcess::Running) {
            QTcpSocket socket;
            socket.connectToHost(kHost, port);
            // The greeting looks like "SSH-2.0-OpenSSH_x corvanetest…"; trimming removes the line
            // end so that the mark is last. Another server's greeting, or one that is not complete
            // yet, leads to a new try.
            if (socket.waitForConnected(500) && socket.waitForReadyRead(2000) &&
                socket.readLine().trimmed().endsWith(" " + greetingMark)) {
                greeted = true;
                break;
            }
            // Serves as the pause between tries and lets QProcess notice an exit: no event loop
            // runs here, so state() would not change without it.
            sshd.waitForFinished(50);
        }
        if (greeted) {
            // Not earlier: the greeting shows that unshare has done its work, whereas before that
            // the process could still be in the machine's own namespace.
            if (root)
                holdServerNamespace(sshd.processId());
            return true;
        }
        if (sshd.state() == QProcess::Running) {
            stopSshd();
            return fail(QStringLiteral("sshd did not answer on port %1").arg(port));
        }
        sshd.waitForFinished(1000);
        // Most likely somebody took the port in the meantime: try another.
    }
    return fail(QStringLiteral("sshd did not start: %1")
                        .arg(QString::fromUtf8(readFile(path(QStringLiteral("log/sshd.log"))))));
}

// Kills the listener, its sessions and what they left behind, and returns when they are gone or
// ten seconds have passed. With no sshd running it does nothing, so stop() may follow a failed
// start.
void SshTestServer::Private::stopSshd()
{
    if (sshd.state() == QProcess::NotRunning)
        return;
    // Taken before the first kill: children of a dead process get another parent and could no
    // longer be found as descendants.
    const QList<qint64> tree = processTree({ sshd.processId() });
    for (qint64 pid : tree)
        ::kill(pid_t(pid), SIGCONT);
    for (qint64 pid : tree)
        ::kill(pid_t(pid), SIGKILL);
    // Collects the exit status too, which brings QProcess back to NotRunning so that a restart can
    // use it again.
    sshd.waitForFinished(10000);
    // What the sessions left running in the background (reparented away from
    // the listener) still lives in the server's mount namespace.
    QList<qint64> left = tree;
    // Never the namespace this process shares with the machine.
    if (!serverNamespace.isEmpty() && serverNamespace != mountNamespace(::getpid())) {
        // An empty namespace name had to be ruled out before this loop, as mountNamespace() also
        // returns empty for processes that are gone or unreadable, and they would match.
        const QList<qint64> all = processParents().keys();
        for (qint64 pid : all)
            if (pid != ::getpid() && mountNamespace(pid) == serverNamespace) {
                ::kill(pid_t(pid), SIGCONT);
                ::kill(pid_t(pid), SIGKILL);
                left << pid;
            }
    }
    // One limit shared by all processes, not ten seconds for each. Zombies do not hold the loop
    // up, since processAlive() counts them as ended.
    const QDeadlineTimer deadline(10000);
    for (qint64 pid : std::as_const(left))
        while (processAlive(pid) && !deadline.hasExpired())
            QThread::msleep(10);
    // Comes last, so the namespace's number stays taken during the sweep and the wait.
    releaseServerNamespace();
}

// Collects the processes from which stopContainers() finds the rest. A missing or empty pid file
// reads as 0, which isContainerProcess() rejects.
QList<qint64> SshTestServer::Private::containerHolders() const
{
    QList<qint64> holders;
    const QStringList names = QDir(path(QStringLiteral("docker/containers")))
                                      .entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &name : names) {
        const QString folder = path(QStringLiteral("docker/containers/") + name);
        for (const QString &file : { QStringLiteral("/holder.pid"), QStringLiteral("/init.pid") }) {
            const qint64 pid = readFile(folder + file).trimmed().toLongLong();
            // A stale file may name a process that reused the number.
            if (isContainerProcess(folder, pid))
                holders << pid;
        }
    }
    return holders;
}

// Needed besides stopSshd() because containers made by createContainer() are started from this
// process and are no descendants of sshd. It reads the pid and token files, so the folder must
// still exist.
void SshTestServer::Private::stopContainers()
{
    // The holders' first processes die with SIGKILL (unshare -f passes no
    // SIGTERM on); their namespaces and mounts go with the last process.
    const QList<qint64> tree = processTree(containerHolders());
    for (qint64 pid : tree)
        ::kill(pid_t(pid), SIGCONT);
    for (qint64 pid : tree)
        ::kill(pid_t(pid), SIGKILL);
    const QDeadlineTimer deadline(10000);
    for (qint64 pid : tree)
        while (processAlive(pid) && !deadline.hasExpired())
            QThread::msleep(10);
}

// Sends one signal to the listener and its sessions. Parents come first, so SIGSTOP halts the
// listener before its sessions. False means that sshd is not running or has gone.
bool SshTestServer::Private::signalTree(int signal)
{
    if (sshd.state() != QProcess::Running)
        return false;
    // A session that ends meanwhile is no failure; the listener must answer.
    const QList<qint64> tree = processTree({ sshd.processId() });
    for (qint64 pid : tree)
        ::kill(pid_t(pid), signal);
    // Signal 0 only asks whether the listener is still there.
    return ::kill(pid_t(sshd.processId()), 0) == 0;
}

// The order matters: the layout sets the paths, the accounts fill the list of users that the
// config needs, and the host key must exist before sshd reads it. The chain ends at the first
// failure with the message in errorString(); whatever was made by then stays until stop().
bool SshTestServer::start()
{
    if (const QString why = whyUnavailable(d->options); !why.isEmpty())
        return d->fail(why);
    return d->makeLayout() && d->installShims() && d->makeHostKey() && d->makeAccounts() &&
            d->startSshd();
}

// Takes down whatever start() got as far as making, so it also serves after a failed start.
void SshTestServer::stop()
{
    if (!d->dir)
        return;
    // Wakes a server that pauseServer() had halted.
    d->signalTree(SIGCONT);
    d->stopSshd();
    d->stopContainers();
    // Anything still started from the test's folder, or left running in the
    // background by a command (the wrapper marks the sessions' environment).
    const QByteArray marker = QFile::encodeName(d->f);
    // Entries in /proc's environ end with NUL. Including it makes the match exact: a folder /tmp/a
    // does not match a process of /tmp/ab.
    const QByteArray environmentMarker = "SSHTEST_SERVER=" + QFile::encodeName(d->p) + '\0';
    const QList<qint64> all = processParents().keys();
    for (qint64 pid : all) {
        // The sweep must not end the test itself, whose own command line or environment could
        // match.
        if (pid == ::getpid())
            continue;
        const QByteArray commandLine = readFile(QStringLiteral("/proc/%1/cmdline").arg(pid));
        const QByteArray environment = readFile(QStringLiteral("/proc/%1/environ").arg(pid));
        // As root every server's sessions see the same path; their own mount
        // namespace told them apart above.
        if (commandLine.contains(marker) || (!d->root && environment.contains(environmentMarker))) {
            ::kill(pid_t(pid), SIGCONT);
            ::kill(pid_t(pid), SIGKILL);
        }
    }
    // Deletes the folder from disk, so it comes after everything that reads pid files from it. The
    // null pointer also turns a second stop() into a no-op.
    d->dir.reset();
}

// Accounts, authorized keys and containers stay as they are. The port stays too unless sshd cannot
// start on it, so read port() again afterwards.
bool SshTestServer::restartWithNewHostKey()
{
    d->signalTree(SIGCONT);
    d->stopSshd();
    return d->makeHostKey() && d->startSshd();
}

QString SshTestServer::host() const
{
    return kHost;
}

quint16 SshTestServer::port() const
{
    return d->port;
}

// Drops the comment that ssh-keygen puts at the end and keeps the type and the key. It reads the
// file on each call, so it follows restartWithNewHostKey(); without the file the result is empty.
QString SshTestServer::hostPublicKey() const
{
    const QList<QByteArray> fields =
            readFile(d->path(QStringLiteral("hostkey/ssh_host_ed25519_key.pub"))).split(' ');
    if (fields.size() < 2)
        return {};
    return QString::fromUtf8(fields.at(0) + ' ' + fields.at(1).trimmed());
}

bool SshTestServer::passwordLoginAvailable() const
{
    return d->root;
}

// The account to use for key logins: without root, sshd can open sessions only for the user it
// runs as, the one running the test.
QString SshTestServer::keyUser() const
{
    if (d->root)
        return QStringLiteral("root");
    const RunResult result = runProgram(QStringLiteral("id"), { QStringLiteral("-un") });
    return QString::fromUtf8(result.out).trimmed();
}

QList<SshTestServer::User> SshTestServer::users() const
{
    return d->users;
}

// Gives the first user of that role, or a default-constructed User when the options asked for none
// or the server runs without root.
SshTestServer::User SshTestServer::user(Role role) const
{
    for (const User &user : d->users)
        if (user.role == role)
            return user;
    return {};
}

QString SshTestServer::rootPassword() const
{
    return d->rootPassword;
}

// Makes a key pair in the client folder and, if `authorizeFor` names a user, lets it log in as
// that user. On failure the returned Key is default-constructed and errorString() has the reason.
SshTestServer::Key SshTestServer::generateKey(KeyType type, const QString &authorizeFor,
                                              const QString &passphrase)
{
    Key key;
    // A passphrase given with any other key type is ignored.
    key.passphrase = type == KeyType::Ed25519Passphrase ? passphrase : QString();
    const QString file = d->path(QStringLiteral("client/key%1").arg(++d->keyCount));
    // Ends with -t on purpose: the switch below appends the type as its value, and further options
    // after it.
    QStringList arguments = { QStringLiteral("-q"),
                              QStringLiteral("-C"),
                              QStringLiteral("sshtest-client"),
                              QStringLiteral("-N"),
                              key.passphrase,
                              QStringLiteral("-f"),
                              file,
                              QStringLiteral("-t") };
    switch (type) {
    case KeyType::Ed25519:
    case KeyType::Ed25519Passphrase:
        arguments << QStringLiteral("ed25519");
        break;
    case KeyType::RsaPem:
        // The option -m PEM asks for the traditional PEM form of the private key; the other RSA
        // case leaves ssh-keygen to its own format.
        arguments << QStringLiteral("rsa") << QStringLiteral("-b") << QStringLiteral("2048")
                  << QStringLiteral("-m") << QStringLiteral("PEM");
        break;
    case KeyType::RsaOpenSsh:
        arguments << QStringLiteral("rsa") << QStringLiteral("-b") << QStringLiteral("2048");
        break;
    }
    const RunResult result = runProgram(QStringLiteral("ssh-keygen"), arguments);
    if (!result.ok) {
        d->error = QStringLiteral("ssh-keygen failed: %1").arg(QString::fromUtf8(result.err));
        return {};
    }
    key.privateKeyPath = file;
    key.privateKey = QString::fromUtf8(readFile(file));
    key.publicKey = QString::fromUtf8(readFile(file + QStringLiteral(".pub"))).trimmed();
    if (!authorizeFor.isEmpty() && !authorizeKey(authorizeFor, key.publicKey))
        return {};
    return key;
}

// Appends, so a user can hold several keys. sshd reads the file at each login, hence no restart is
// needed.
bool SshTestServer::authorizeKey(const QString &userName, const QString &publicKeyLine)
{
    // The name becomes a file name under keys/, so a slash would lead to another folder; a newline
    // would turn one key line into two entries.
    if (userName.isEmpty() || userName.contains(QLatin1Char('/')) ||
        publicKeyLine.contains(QLatin1Char('\n')))
        return d->fail(QStringLiteral("bad user name or key line"));
    return writeFile(d->path(QStringLiteral("keys/") + userName), publicKeyLine.toUtf8() + '\n',
                     kMode644, true)
            ? true
            : d->fail(QStringLiteral("cannot write the authorized keys of %1").arg(userName));
}

// Records end with NUL because a command may itself contain newlines.
static QStringList readRecords(const QString &file)
{
    QByteArray data = readFile(file);
    QStringList records;
    if (data.isEmpty())
        return records;
    // Without this the final NUL would yield an extra empty record: ls NUL id NUL is to give two
    // records, not three.
    if (data.endsWith('\0'))
        data.chop(1);
    for (const QByteArray &record : data.split('\0'))
        records << QString::fromUtf8(record);
    return records;
}

QStringList SshTestServer::commandLog() const
{
    return readRecords(d->path(QStringLiteral("log/commands")));
}

// Empties the file in place. Removing it would lose the mode that lets every test user write to
// it.
void SshTestServer::clearCommandLog()
{
    QFile file(d->path(QStringLiteral("log/commands")));
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.close();
}

QStringList SshTestServer::dockerLog() const
{
    return readRecords(d->path(QStringLiteral("log/docker")));
}

QString SshTestServer::folder() const
{
    return d->f;
}

// Where this process finds the server's /tmp. Without root there is no separate namespace, so it
// is the machine's own.
QString SshTestServer::serverTmp() const
{
    return d->root ? d->path(QStringLiteral("servertmp")) : QStringLiteral("/tmp");
}

// The counterpart of folder() for use in remote commands: as root, "home/x" gives
// /run/sshtestserver/home/x.
QString SshTestServer::serverPath(const QString &relative) const
{
    return d->p + QLatin1Char('/') + relative;
}

qint64 SshTestServer::listenerPid() const
{
    return d->sshd.state() == QProcess::Running ? d->sshd.processId() : 0;
}

// Halts the listener and its sessions without closing anything: open connections stay open and go
// unanswered, and the kernel may still accept new ones for the halted listener.
bool SshTestServer::pauseServer()
{
    return d->signalTree(SIGSTOP);
}

bool SshTestServer::resumeServer()
{
    return d->signalTree(SIGCONT);
}

QString SshTestServer::containerFolder(const QString &name) const
{
    return d->path(QStringLiteral("docker/containers/") + name);
}

// The pid file may outlast its process, so the number must be alive and also carry this
// container's token.
bool SshTestServer::containerRunning(const QString &name) const
{
    const QString folder = containerFolder(name);
    const qint64 pid = readFile(folder + QStringLiteral("/init.pid")).trimmed().toLongLong();
    return processAlive(pid) && isContainerProcess(folder, pid);
}

// Stores the Dockerfile under docker/images/<name> and starts a container from it; image and
// container share the name. The helper is run straight from libexec, outside any ssh session.
bool SshTestServer::createContainer(const QString &name, const QString &dockerfile)
{
    const QString images = d->path(QStringLiteral("docker/images/") + name);
    QDir().mkpath(images);
    if (!writeFile(images + QStringLiteral("/Dockerfile"), dockerfile.toUtf8(), kMode644))
        return d->fail(QStringLiteral("cannot write the image of %1").arg(name));
    const RunResult result = runProgram(
            d->path(QStringLiteral("libexec/docker")),
            { QStringLiteral("run"), QStringLiteral("-d"), QStringLiteral("--name"), name, name },
            {}, { QStringLiteral("SSHTEST_DOCKER_NOLOG=1") });
    if (!result.ok)
        return d->fail(QStringLiteral("%1: %2").arg(
                result.failure(QStringLiteral("docker run %1").arg(name)),
                QString::fromUtf8(result.out + result.err)));
    return true;
}

// A non-zero status of the command is no failure of the fixture: it goes to `exitCode`, and
// errorString() is left alone. `exitCode` becomes -1 when the command did not start, did not
// finish or died by a signal.
QString SshTestServer::runInContainer(const QString &name, const QString &command, int *exitCode,
                                      bool mergeStderr)
{
    const RunResult result = runProgram(d->path(QStringLiteral("libexec/docker")),
                                        { QStringLiteral("exec"), QStringLiteral("-i"), name,
                                          QStringLiteral("sh"), QStringLiteral("-c"), command },
                                        {}, { QStringLiteral("SSHTEST_DOCKER_NOLOG=1") });
    // A status of the command itself is the caller's to judge; a command
    // that never ended is the fixture's failure.
    if (!result.started || !result.finished || result.crashed)
        d->fail(result.failure(QStringLiteral("docker exec %1 sh -c '%2'").arg(name, command)));
    if (exitCode)
        *exitCode = result.exitCode;
    // Merged output is all of standard output followed by all of standard error, not in the order
    // in which it was printed.
    return QString::fromUtf8(mergeStderr ? result.out + result.err : result.out);
}

QString SshTestServer::runSsh(const QString &user, const QString &identityFile,
                              const QString &command, int *exitCode, QString *standardError)
{
    return d->ssh(user, QString(), identityFile, command, exitCode, standardError);
}

QString SshTestServer::runSshWithPassword(const QString &user, const QString &password,
                                          const QString &identityFile, const QString &command,
                                          int *exitCode, QString *standardError)
{
    return d->ssh(user, password, identityFile, command, exitCode, standardError);
}

// Logs in with the system's ssh client and returns the command's standard output. An empty
// password means a key login without questions; with a password, keys are still tried first if an
// identity file is given.
QString SshTestServer::Private::ssh(const QString &user, const QString &password,
                                    const QString &identityFile, const QString &command,
                                    int *exitCode, QString *standardError)
{
    // Keeps the result independent of who runs the test: no personal or system-wide client config,
    // a known_hosts file in the test's folder and no additional keys from an agent. accept-new
    // records a host key at first sight but refuses a changed one. A single password prompt makes
    // a wrong password fail at once.
    QStringList arguments = { QStringLiteral("-F"),
                              QStringLiteral("/dev/null"),
                              QStringLiteral("-p"),
                              QString::number(port),
                              QStringLiteral("-o"),
                              QStringLiteral("UserKnownHostsFile=") +
                                      path(QStringLiteral("client/known_hosts")),
                              QStringLiteral("-o"),
                              QStringLiteral("GlobalKnownHostsFile=/dev/null"),
                              QStringLiteral("-o"),
                              QStringLiteral("StrictHostKeyChecking=accept-new"),
                              QStringLiteral("-o"),
                              QStringLiteral("IdentitiesOnly=yes"),
                              QStringLiteral("-o"),
                              QStringLiteral("ConnectTimeout=20"),
                              QStringLiteral("-o"),
                              QStringLiteral("NumberOfPasswordPrompts=1"),
                              QStringLiteral("-l"),
                              user };
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (password.isEmpty()) {
        // Makes ssh fail where it would otherwise ask, so a refused key cannot leave the test
        // waiting for input.
        arguments << QStringLiteral("-o") << QStringLiteral("BatchMode=yes");
    } else {
        // ssh reads the password from an askpass program that prints a file
        // of the test's folder: never on a command line.
        const QString secret = path(QStringLiteral("client/password"));
        const QString askpass = path(QStringLiteral("client/askpass"));
        writeFile(secret, password.toUtf8() + '\n', kMode600);
        writeFile(askpass, QStringLiteral("#!/bin/sh\ncat '%1'\n").arg(secret).toUtf8(),
                  kMode600 | QFile::ExeOwner);
        environment.insert(QStringLiteral("SSH_ASKPASS"), askpass);
        // Makes ssh use the askpass program even if a terminal is there; older clients also want
        // DISPLAY to be set before they use one.
        environment.insert(QStringLiteral("SSH_ASKPASS_REQUIRE"), QStringLiteral("force"));
        environment.insert(QStringLiteral("DISPLAY"), QStringLiteral(":0"));
        arguments << QStringLiteral("-o")
                  << QStringLiteral("PreferredAuthentications=publickey,password");
    }
    // Without an identity file, key login is switched off entirely; ssh would otherwise try the
    // default keys in the home folder of whoever runs the test.
    if (!identityFile.isEmpty())
        arguments << QStringLiteral("-i") << identityFile;
    else
        arguments << QStringLiteral("-o") << QStringLiteral("PubkeyAuthentication=no");
    // The -- ends ssh's options, so a command that begins with a dash is not read as one.
    arguments << kHost << QStringLiteral("--") << command;
    process.setProcessEnvironment(environment);
    // A remote command that reads its input gets the end of it immediately and does not wait.
    process.setStandardInputFile(QProcess::nullDevice());
    process.start(QStringLiteral("ssh"), arguments);
    const bool finished = process.waitForFinished(commandLimitMs());
    if (!finished) {
        process.kill();
        process.waitForFinished(5000);
    }
    // -1 covers a client that did not start, was killed at the limit or crashed. Otherwise it is
    // ssh's own status: that of the remote command, or 255 when the connection or login failed.
    if (exitCode)
        *exitCode =
                finished && process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    if (standardError)
        *standardError = QString::fromUtf8(process.readAllStandardError());
    // The password file lives only as long as the call; the askpass script may stay, as the next
    // call writes both again.
    if (!password.isEmpty())
        QFile::remove(path(QStringLiteral("client/password")));
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Uses the same helper as createContainer(), and on failure reports both the reason and what the
// helper printed.
bool SshTestServer::restartContainer(const QString &name)
{
    const RunResult result = runProgram(d->path(QStringLiteral("libexec/docker")),
                                        { QStringLiteral("restart"), name }, {},
                                        { QStringLiteral("SSHTEST_DOCKER_NOLOG=1") });
    if (!result.ok)
        return d->fail(QStringLiteral("%1: %2").arg(
                result.failure(QStringLiteral("docker restart %1").arg(name)),
                QString::fromUtf8(result.out + result.err)));
    return true;
}

// Stores the value as one line in libexec/container-sleep-1, so "0.1" is written as "0.1" and a
// newline. An empty string takes the setting back by removing the file, and a file that is already
// absent counts as success.
bool SshTestServer::setContainerSleepOne(const QString &seconds)
{
    const QString file = d->path(QStringLiteral("libexec/container-sleep-1"));
    if (seconds.isEmpty())
        return !QFile::exists(file) || QFile::remove(file);
    return writeFile(file, seconds.toUtf8() + '\n', kMode644);
}
