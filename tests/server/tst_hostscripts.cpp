/*
 * Tests the shared host scripts, and the containers' run scripts, by what they leave behind. Most
 * runtime tests call startServer, which starts one SSH server and keeps it for later tests, send a
 * script through SshSession::runScript, and then compare the command log, the docker log, firewall
 * rules or recorded files. Firewall tests must first start a NetNamespace and write its pid into
 * the server's folder, because the iptables shims refuse to work without it. The zypper and podman
 * tests need no server: they run the script locally with a ShimPath folder as the whole PATH.
 * Since docker objects and logs outlive a test, the tests clear a log or note its length before
 * the run they judge.
 */
#include "core/containerutils.h"
#include "server/scriptregistry.h"
#include "server/scriptsplicing.h"
#include "server/scriptvars.h"
#include "server/sshsession.h"
#include "sshtestserver.h"

#include <QDir>
#include <QFile>
#include <QJsonObject>
#include <QMutex>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <memory>
#include <unistd.h>

using corvane::DockerContainer;
using corvane::ErrorCode;
using corvane::ServerCredentials;
using corvane::SharedScriptType;
using namespace std::chrono_literals;

// Lets test data columns and QFETCH carry these enums. The macro has to stand outside any
// namespace.
Q_DECLARE_METATYPE(SharedScriptType)
Q_DECLARE_METATYPE(SshTestServer::Role)

namespace {

// Kept by hand: a type left out here is neither linted nor counted by channelsPerScript, which
// runs the scripts in this order on one server.
const QList<SharedScriptType> kAllShared = {
    SharedScriptType::PrepareHost,          SharedScriptType::InstallDocker,
    SharedScriptType::InstallConntrack,     SharedScriptType::BuildContainer,
    SharedScriptType::RemoveContainer,      SharedScriptType::RemoveAllContainers,
    SharedScriptType::SetupHostFirewall,    SharedScriptType::CheckConnection,
    SharedScriptType::CheckServerIsBusy,    SharedScriptType::CheckUserInSudo,
    SharedScriptType::UpdateServerPackages,
};

// The scripts the installer sends as one command, so one channel each.
bool isOneCommand(SharedScriptType type)
{
    // The firewall script may take several channels; channelsPerScript then only checks that its
    // log equals commandsOf.
    return type != SharedScriptType::SetupHostFirewall;
}

// The commands the session makes of a text: lines without carriage returns,
// empty ones dropped, a trailing backslash joining the next line, "#" skipped.
QStringList commandsOf(QString text)
{
    // The channel tests compare this list with the server's command log entry by entry, so it has
    // to split a text just as the session does. For example, the lines "a \", "b", "# c" and "d"
    // give two commands: "a \" joined with "b", and "d".
    text.remove(QLatin1Char('\r'));
    QStringList commands;
    QString pending;
    for (const QString &line : text.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        // The line break stays between the joined lines, so the shell itself resolves the
        // backslash and the text matches the log exactly.
        pending = pending.isEmpty() ? line : pending + QLatin1Char('\n') + line;
        if (line.endsWith(QLatin1Char('\\')))
            continue;
        // Looks at the first character of the joined text, so an indented "#" line still counts as
        // a command.
        if (!pending.startsWith(QLatin1Char('#')))
            commands << pending;
        pending.clear();
    }
    return commands;
}

// The script as the installer sends it: the base list of the container it
// handles (None for the host-wide steps).
QString filledScript(SharedScriptType type)
{
    ServerCredentials credentials;
    // An address from a range reserved for documentation; it only fills the text and is never
    // connected to.
    credentials.hostName = QStringLiteral("198.51.100.7");
    credentials.userName = QStringLiteral("root");
    // These three types are filled for one container, Xray here, which is why prepareHostTwice
    // looks at the folder /opt/corvane/corvane-xray afterwards.
    const bool perContainer = type == SharedScriptType::PrepareHost ||
            type == SharedScriptType::BuildContainer || type == SharedScriptType::RemoveContainer;
    const DockerContainer container = perContainer ? DockerContainer::Xray : DockerContainer::None;
    return SshSession::replaceVars(
            corvane::scriptData(type),
            corvane::genBaseVars(credentials, container, QString(), QString()));
}

struct Run
{
    int exitCode = -1;
    QString out;
    QString err;
};

Run run(const QString &program, const QStringList &arguments, const QByteArray &input = {})
{
    QProcess process;
    process.start(program, arguments);
    Run result;
    // A program that cannot start gives -1 with both texts empty, so a failure message without any
    // output often means a missing tool.
    if (!process.waitForStarted(10000))
        return result;
    process.write(input);
    // Closing the write end gives the program its end of input. Without it a shell reading its
    // script from stdin would wait for more until the time ran out.
    process.closeWriteChannel();
    process.waitForFinished(60000);
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.out = QString::fromUtf8(process.readAllStandardOutput());
    result.err = QString::fromUtf8(process.readAllStandardError());
    return result;
}

bool writeFile(const QString &path, const QByteArray &bytes, bool executable = false)
{
    QFile file(path);
    // A short write counts as a failure too, so a truncated shim never passes for a written one.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        return false;
    file.close();
    // Mode 0755: a shim has to be readable and executable for the server's other users, not just
    // for the user running the test.
    if (executable)
        return file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                   QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther |
                                   QFile::ExeOther);
    return true;
}

// Collects what the callbacks receive; they run on a worker thread.
struct Output
{
    // Needed only while a script runs. The tests read out and err without it, after runScript has
    // returned.
    QMutex mutex;
    QString out;
    QString err;
    SshSession::OutputCallback outCallback()
    {
        // The lambda holds a pointer to this object, so the Output must outlive the runScript
        // call. Tests that run a script twice make a new Output for each pass, which keeps the
        // texts of the two runs apart.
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

// A network namespace of its own, held by a sleeping process; the firewall
// shims reach it through the holder's pid.
class NetNamespace
{
public:
    bool start()
    {
        // The namespace lasts as long as a process lives in it. Without --fork, unshare turns into
        // sleep under the same pid, so processId() names the namespace for the whole test. The 600
        // seconds bound the life of a holder that is left behind.
        m_holder.start(QStringLiteral("unshare"),
                       { QStringLiteral("--net"), QStringLiteral("sleep"), QStringLiteral("600") });
        if (!m_holder.waitForStarted(10000))
            return false;
        // unshare switches namespaces before it becomes sleep: wait for that.
        // Until then the holder is in this process's namespace, the
        // machine's own, which no rule of the test may reach.
        const QString own = namespaceId(QStringLiteral("/proc/self/ns/net"));
        if (own.isEmpty())
            return false;
        QDeadlineTimer deadline(10000);
        while (!deadline.hasExpired()) {
            const QString theirs = namespaceId(path());
            // An id that cannot be read is not enough, nor is one equal to our own. If unshare
            // fails, the ids never come to differ and start() gives up after about ten seconds.
            if (!theirs.isEmpty() && theirs != own && m_holder.state() == QProcess::Running)
                return true;
            QThread::msleep(10);
        }
        return false;
    }
    // Ending the holder also discards the rules, since the kernel frees the namespace with its
    // last process. That is why no test has to delete rules.
    ~NetNamespace()
    {
        m_holder.kill();
        m_holder.waitForFinished(10000);
    }
    qint64 pid() const { return m_holder.processId(); }
    QString path() const { return QStringLiteral("/proc/%1/ns/net").arg(pid()); }
    // Reads and prepares the namespace directly through nsenter, without the server's shims, so
    // what a test sees does not depend on the code under test.
    Run iptables(const QString &program, const QStringList &arguments) const
    {
        return run(QStringLiteral("nsenter"),
                   QStringList{ QStringLiteral("--net=") + path(), program } + arguments);
    }
    // The rules of a chain as iptables -S prints them.
    QStringList rules(const QString &table, const QString &chain) const
    {
        const Run r = iptables(QStringLiteral("iptables"),
                               { QStringLiteral("-t"), table, QStringLiteral("-S"), chain });
        QStringList lines;
        // iptables -S also prints the chain's policy or its creation as -P or -N lines. Only the
        // -A lines are rules, so a chain without rules gives an empty list.
        for (const QString &line : r.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            if (line.startsWith(QLatin1String("-A ")))
                lines << line;
        return lines;
    }

private:
    // "net:[<inode>]", the namespace's identity; QFile::symLinkTarget would
    // make a path of it that differs for every process.
    static QString namespaceId(const QString &link)
    {
        char target[128];
        const ssize_t size = ::readlink(QFile::encodeName(link).constData(), target, sizeof target);
        // readlink adds no terminating zero, so the returned size bounds the text. It gives -1 on
        // failure, which becomes an empty id.
        return size > 0 ? QString::fromLatin1(target, size) : QString();
    }

    QProcess m_holder;
};

// Shims placed first on the server's PATH (sudo's secure_path starts there
// too). None of them reaches the machine's firewall, kernel settings or
// packages.
const QByteArray kIptablesShim = R"SH(#!/bin/sh
# iptables of the test's network namespace only; refuses without one.
here=$(dirname "$0")
pid=$(cat "$here/../netns-pid" 2>/dev/null)
ns=$(readlink "/proc/$pid/ns/net" 2>/dev/null)
[ -n "$pid" ] && [ -n "$ns" ] && [ "$ns" != "$(readlink /proc/self/ns/net)" ] || {
    echo "firewall shim: no test network namespace" >&2
    exit 3
}
exec nsenter --net="/proc/$pid/ns/net" /usr/sbin/@PROGRAM@ "$@"
)SH";
// The shims lie in the server folder's shims directory, so "/.." leads back to that folder. This
// one appends, so settings of earlier tests stay in the file until someone removes it.
const QByteArray kSysctlShim = R"SH(#!/bin/sh
# Records every setting, one per line, and changes nothing.
for a in "$@"; do printf '%s\n' "$a"; done >>"$(dirname "$0")/../log/sysctl"
)SH";
// The file is read at each call, so setKernel can change the release between runs without touching
// the shim.
const QByteArray kUnameShim = R"SH(#!/bin/sh
# The kernel release the test chose; everything else from the real uname.
if [ "$1" = "-r" ]; then cat "$(dirname "$0")/../uname-release"; exit 0; fi
exec /bin/uname "$@"
)SH";
// The exit status is that of printf, so any install or update the script asks for appears to
// succeed.
const QByteArray kPackageShim = R"SH(#!/bin/sh
# A package manager that only records what it was asked.
printf '%s\n' "apt-get $*" >>"$(dirname "$0")/../log/packages"
)SH";
// Every other request ends with status 0 and no output, since an "if" whose condition is false
// succeeds.
const QByteArray kSystemctlShim = R"SH(#!/bin/sh
# Docker's service is up; nothing is started or enabled.
if [ "$1" = "is-active" ]; then echo active; fi
)SH";

// A folder that is the whole PATH of a script run on this machine: shims for
// what the test decides, links to the few real tools the scripts need. No
// package manager or service of the machine is reachable from it.
class ShimPath
{
public:
    bool isValid() const { return m_dir.isValid(); }
    QString path() const { return m_dir.path(); }
    QString log() const { return m_dir.filePath(QStringLiteral("calls.log")); }
    // Fails when the machine lacks the tool, or when the folder already has an entry of that name.
    bool link(const QString &tool)
    {
        const QString real = QStandardPaths::findExecutable(tool);
        return !real.isEmpty() && QFile::link(real, m_dir.filePath(tool));
    }
    // The body comes without a shebang, which is added here. @LOG@ turns into the full path of the
    // log, so a shim can write there whatever its working folder is; it has to write its own line
    // to show up in calls().
    bool shim(const QString &name, const QByteArray &body)
    {
        QByteArray text = body;
        text.replace("@LOG@", log().toUtf8());
        return writeFile(m_dir.filePath(name), "#!/bin/sh\n" + text, true);
    }
    // Each line the shims logged.
    QStringList calls() const
    {
        // No log file means that no shim has recorded anything, hence the empty list.
        QFile file(log());
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
    // Runs the script with dash (Debian's sh), this folder alone on PATH.
    Run runScript(const QString &script) const
    {
        // env -i drops the inherited environment, so the machine's PATH cannot leak in. dash is
        // given by its full path because env would otherwise look for it on the new PATH, where it
        // is not linked.
        return run(QStringLiteral("env"),
                   { QStringLiteral("-i"), QStringLiteral("PATH=") + path(),
                     QStringLiteral("HOME=") + path(), QStringLiteral("LANG=C"),
                     QStandardPaths::findExecutable(QStringLiteral("dash")), QStringLiteral("-c"),
                     script });
    }

private:
    QTemporaryDir m_dir;
};

// sudo as the fixture's shim does it: options dropped, the rest run.
const QByteArray kLocalSudo =
        R"SH(while [ $# -gt 0 ]; do case "$1" in -*) shift ;; *) break ;; esac; done
exec "$@"
)SH";

} // namespace

class TestHostScripts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Sends the standard data and configuration locations to test folders, away from the
        // user's own.
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(m_dir.isValid());
    }

    void cleanupTestCase()
    {
        // The server goes first, while the client settings made by startServer still hold; those
        // are process-wide and would otherwise stay set after the tests.
        m_server.reset();
        libssh::Client::setKnownHostsFilePathForTests(QString());
        libssh::Client::setTimeoutForTests(0ms);
    }

    // Each script, filled as the installer fills it, parses in dash, busybox
    // and bash (the SSH user's shell may be any of them), every command on its
    // own too, and has no shellcheck finding beyond the allowed ones.
    void lint_data()
    {
        QTest::addColumn<SharedScriptType>("type");
        for (SharedScriptType type : kAllShared)
            QTest::newRow(qPrintable(corvane::scriptName(type))) << type;
    }
    void lint()
    {
        QFETCH(SharedScriptType, type);
        const QString name = corvane::scriptName(type);
        const QString text = filledScript(type);
        // An empty text would pass every parser, so it has to be ruled out before them.
        QVERIFY2(!text.trimmed().isEmpty(), qPrintable(name));

        const QList<QStringList> parsers = { { QStringLiteral("dash"), QStringLiteral("-n") },
                                             { QStringLiteral("busybox"), QStringLiteral("sh"),
                                               QStringLiteral("-n") },
                                             { QStringLiteral("bash"), QStringLiteral("-n") } };
        for (const QStringList &parser : parsers) {
            // A missing parser skips the rest of this row, including the shellcheck part.
            if (QStandardPaths::findExecutable(parser.first()).isEmpty())
                QSKIP(qPrintable(parser.first() + " is missing (scripts/install-deps.sh)"));
            QStringList pieces = commandsOf(text);
            // The whole text and its single commands are different checks: a loop spread over
            // several commands parses as a whole, but not when each command arrives in a channel
            // of its own.
            pieces.prepend(text);
            for (const QString &piece : std::as_const(pieces)) {
                // The first word is the program and the rest are its arguments, so the busybox
                // entry becomes "busybox sh -n". The piece itself goes in through stdin.
                const Run r = run(parser.first(), parser.mid(1), piece.toUtf8());
                QVERIFY2(r.exitCode == 0,
                         qPrintable(parser.join(' ') + " on " + name + ":\n" + r.err + "\n" +
                                    piece));
            }
        }

        if (QStandardPaths::findExecutable(QStringLiteral("shellcheck")).isEmpty())
            QSKIP("shellcheck is missing (scripts/install-deps.sh)");
        // The exit code is not checked, because allowed findings make it non-zero as well; the
        // printed lines decide.
        const Run r = run(QStringLiteral("shellcheck"),
                          { QStringLiteral("-s"), QStringLiteral("sh"), QStringLiteral("-f"),
                            QStringLiteral("gcc"), QStringLiteral("-") },
                          text.toUtf8());
        const QSet<QString> allowed = allowedFindings().value(name);
        // The gcc format ends each finding with its code, so a line ending in "[SC2086]" yields
        // SC2086.
        static const QRegularExpression codeRe(QStringLiteral("\\[(SC\\d+)\\]$"));
        QStringList unexpected;
        QSet<QString> seen;
        for (const QString &line : r.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            // A line without a code yields an empty string, which no allowance holds, so it is
            // reported as unexpected rather than lost.
            const QString code = codeRe.match(line).captured(1);
            seen.insert(code);
            if (!allowed.contains(code))
                unexpected << line;
        }
        QVERIFY2(unexpected.isEmpty(), qPrintable(name + ":\n" + unexpected.join('\n')));
        // An allowance no finding needs any more goes.
        for (const QString &code : allowed)
            QVERIFY2(seen.contains(code), qPrintable(name + ": stale allowance " + code));
    }

    // Every shared script the installer sends as one command costs one
    // channel; the table of all of them is printed for the record.
    void channelsPerScript()
    {
        startServer();
        NetNamespace ns;
        QVERIFY(ns.start());
        // The firewall script, one of the types run below, needs all three steps: the pid file for
        // the iptables shims, Docker's chains as jump targets, and a release for the uname shim.
        QVERIFY(useNamespace(ns));
        QVERIFY(makeDockerChains(ns));
        QVERIFY(setKernel("6.6.100"));

        QStringList table{ QStringLiteral("script                      commands  channels") };
        SshSession session;
        for (SharedScriptType type : kAllShared) {
            const QString text = filledScript(type);
            // Cleared for each type, so the log read after the run holds the commands of this
            // script alone.
            m_server->clearCommandLog();
            Output output;
            QCOMPARE(session.runScript(rootCredentials(), text, output.outCallback(),
                                       output.errCallback()),
                     ErrorCode::NoError);
            const QStringList log = m_server->commandLog();
            const QString name = corvane::scriptName(type);
            // A negative width pads on the right and a positive one on the left, which keeps the
            // columns under the header.
            table << QStringLiteral("%1 %2 %3")
                             .arg(name, -27)
                             .arg(commandsOf(text).size(), 8)
                             .arg(log.size(), 9);
            // Equal lists mean one log entry per command, in the same order and with the same
            // text.
            QCOMPARE(log, commandsOf(text));
            if (isOneCommand(type))
                QVERIFY2(log.size() == 1, qPrintable(name));
            // The command log shows only what was sent. The lines the script prints show which
            // branch it took and that it came to its end.
            if (type == SharedScriptType::InstallDocker)
                QVERIFY2(output.out.contains("Dist: debian, Packet manager: apt-get"),
                         qPrintable(output.out));
            if (type == SharedScriptType::UpdateServerPackages)
                QVERIFY2(output.out.contains("Packages update finished"), qPrintable(output.out));
        }
        qInfo().noquote() << "Channels per shared script:\n" + table.join('\n');
    }

    // Two runs leave each rule once, in the order the containers' traffic
    // needs, and set the kernel settings through sysctl each time.
    void firewallTwice()
    {
        startServer();
        NetNamespace ns;
        QVERIFY(ns.start());
        QVERIFY(useNamespace(ns));
        QVERIFY(makeDockerChains(ns));
        // An affected release with a suffix, so the mitigation rule is expected in the raw table
        // below.
        QVERIFY(setKernel("6.6.100-amd64"));
        // channelsPerScript also runs the firewall script on this server, and the sysctl shim
        // appends. With the old file in place the counts below would exceed two.
        QFile::remove(m_server->folder() + "/log/sysctl");

        const QString script = filledScript(SharedScriptType::SetupHostFirewall);
        SshSession session;
        for (int i = 0; i < 2; ++i) {
            Output output;
            QCOMPARE(session.runScript(rootCredentials(), script, output.outCallback(),
                                       output.errCallback()),
                     ErrorCode::NoError);
            // The shim prints this when it finds no separate namespace. Missing rules would then
            // say nothing about the script.
            QVERIFY2(!output.err.contains("firewall shim"), qPrintable(output.err));
        }
        // The full list is compared, so a rule that the second run added again would show as an
        // extra line.
        QCOMPARE(ns.rules("filter", "INPUT"),
                 QStringList{ "-A INPUT -p icmp -m icmp --icmp-type 8 -j DROP" });
        // Order matters because an ACCEPT ends the walk through the chain: the jumps to Docker's
        // user and isolation chains have to come before the rules that accept traffic.
        QCOMPARE(
                ns.rules("filter", "FORWARD"),
                (QStringList{ "-A FORWARD -j DOCKER-USER", "-A FORWARD -j DOCKER-ISOLATION-STAGE-1",
                              "-A FORWARD -o docker0 -m conntrack --ctstate RELATED,ESTABLISHED "
                              "-j ACCEPT",
                              "-A FORWARD -o docker0 -j DOCKER",
                              "-A FORWARD -i docker0 ! -o docker0 -j ACCEPT",
                              "-A FORWARD -i docker0 -o docker0 -j ACCEPT" }));
        QCOMPARE(ns.rules("raw", "PREROUTING"), QStringList{ mitigationRule() });

        QFile log(m_server->folder() + "/log/sysctl");
        QVERIFY(log.open(QIODevice::ReadOnly));
        const QStringList settings =
                QString::fromUtf8(log.readAll()).split('\n', Qt::SkipEmptyParts);
        // Two entries for two runs: one would mean that a run skipped the setting. The shim writes
        // one line per argument, so a value with blanks, such as the port range, matches only if
        // the script passed it as a single argument.
        for (const char *setting :
             { "net.ipv4.ip_forward=1", "net.netfilter.nf_conntrack_max=262144",
               "fs.file-max=51200", "net.core.somaxconn=4096",
               "net.ipv4.ip_local_port_range=10000 65000", "net.ipv4.tcp_mem=25600 51200 102400",
               "net.ipv4.tcp_wmem=4096 65536 67108864", "net.ipv4.tcp_congestion_control=hybla" })
            QVERIFY2(settings.count(setting) == 2, setting);
    }

    // The rule only for kernels from 4.4 below the fixed version of their
    // series; a series without an entry takes 7.3.
    void kernelMitigation_data()
    {
        QTest::addColumn<QString>("release");
        QTest::addColumn<bool>("ruled");
        QTest::newRow("6.6.100") << "6.6.100" << true;
        // With no entry for 6.7 the limit is 7.3, and 6.7.1 lies below it, so the rule is
        // expected.
        QTest::newRow("6.7.1, no series entry") << "6.7.1" << true;
        QTest::newRow("6.6.159 fixed") << "6.6.159" << false;
        QTest::newRow("4.3 too old") << "4.3" << false;
        // The lower bound is inclusive: 4.4.0 gets the rule while 4.3, also a release without a
        // third number, does not.
        QTest::newRow("4.4.0 first affected") << "4.4.0" << true;
        // The part after the first dash must not disturb the comparison: this counts as 5.10.271,
        // and the next row as 6.12.113.
        QTest::newRow("5.10.271 with suffix") << "5.10.271-1-cloud-amd64" << true;
        QTest::newRow("6.12.113 with suffix fixed") << "6.12.113-2-amd64" << false;
        // The upper bound is exclusive, so the fixed version itself gets no rule.
        QTest::newRow("7.3 fixed") << "7.3.0" << false;
    }
    void kernelMitigation()
    {
        QFETCH(QString, release);
        QFETCH(bool, ruled);
        startServer();
        // Each row has a namespace of its own, so a rule from the row before cannot be taken for
        // this one's.
        NetNamespace ns;
        QVERIFY(ns.start());
        QVERIFY(useNamespace(ns));
        QVERIFY(setKernel(release.toUtf8()));
        QString command;
        // Only the command that asks for the kernel release is sent. The other firewall commands
        // stay out, so this test needs no Docker chains.
        for (const QString &c : commandsOf(filledScript(SharedScriptType::SetupHostFirewall)))
            if (c.contains(QLatin1String("uname -r")))
                command = c;
        QVERIFY(!command.isEmpty());
        SshSession session;
        Output output;
        QCOMPARE(session.runScript(rootCredentials(), command, output.outCallback(),
                                   output.errCallback()),
                 ErrorCode::NoError);
        // An iptables shim that refused would write to stderr. This check keeps the rows that
        // expect no rule from passing for that reason.
        QVERIFY2(output.err.isEmpty(), qPrintable(output.err));
        QCOMPARE(ns.rules("raw", "PREROUTING"),
                 ruled ? QStringList{ mitigationRule() } : QStringList{});
    }

    // The busy check names the process that holds the package lock. A
    // stand-in file is bound over the lock inside the server's mount
    // namespace, so the machine's own lock is never taken.
    void busyCheck()
    {
        startServer();
        const QString lock = QStringLiteral("/var/lib/dpkg/lock-frontend");
        // A bind mount needs an existing target, so the machine has to have the file even though
        // its content plays no part.
        if (!QFileInfo::exists(lock))
            QSKIP("this machine has no dpkg lock file to stand in for");
        const QString standIn = QStringLiteral("lock-standin");
        QVERIFY(writeFile(m_server->folder() + '/' + standIn, {}));
        const QString pid = QString::number(m_server->listenerPid());
        const Run bind =
                run("nsenter",
                    { "-t", pid, "-m", "mount", "--bind", m_server->serverPath(standIn), lock });
        QVERIFY2(bind.exitCode == 0, qPrintable(bind.err));
        // The server is shared with later tests, so the mount must go even when a check below
        // returns early. Guards run in reverse order: the holder stops first, then the mount is
        // undone.
        const auto unbind = qScopeGuard([&] {
            run("nsenter", { "-t", pid, "-m", "umount", lock });
        });

        const QString script = filledScript(SharedScriptType::CheckServerIsBusy);
        SshSession session;
        {
            // First run, with the file open nowhere: the script has to print nothing.
            Output output;
            QCOMPARE(session.runScript(rootCredentials(), script, output.outCallback(),
                                       output.errCallback()),
                     ErrorCode::NoError);
            QCOMPARE(output.out.trimmed(), QString());
        }
        QProcess holder;
        // The holder merely has the file open as its stdin and takes no lock on it. That suffices
        // because the bind mount shows the same file under the lock's path.
        holder.setStandardInputFile(m_server->folder() + '/' + standIn);
        holder.start("sleep", { "600" });
        QVERIFY(holder.waitForStarted(10000));
        const auto stopHolder = qScopeGuard([&] {
            holder.kill();
            holder.waitForFinished(10000);
        });
        Output output;
        QCOMPARE(session.runScript(rootCredentials(), script, output.outCallback(),
                                   output.errCallback()),
                 ErrorCode::NoError);
        // Exactly one pid is expected, so the script may not name itself or any other process.
        QCOMPARE(output.out.split(QRegularExpression("\\s+"), Qt::SkipEmptyParts),
                 QStringList{ QString::number(holder.processId()) });
    }

    // What the real sudo says to each kind of user, as the installer reads it.
    void sudoCheck_data()
    {
        QTest::addColumn<bool>("asRoot");
        QTest::addColumn<SshTestServer::Role>("role");
        // groupsLine tells whether a line listing the user's groups must appear. An empty sudoSays
        // means that "sudo:" may appear nowhere, and silent means that no output at all is
        // allowed.
        QTest::addColumn<bool>("groupsLine");
        QTest::addColumn<QString>("sudoSays");
        QTest::addColumn<bool>("silent");
        QTest::newRow("root") << true << SshTestServer::Role::PasswordAndKey << false << QString()
                              << false;
        QTest::newRow("sudoer without password")
                << false << SshTestServer::Role::SudoerNoPassword << true << QString() << false;
        QTest::newRow("sudoer with password") << false << SshTestServer::Role::SudoerWithPassword
                                              << true << "sudo: a password is required" << false;
        // No group line, and no probe is run through sudo: nothing at all
        // comes back, which the installer reads as "not a sudoer".
        QTest::newRow("not a sudoer")
                << false << SshTestServer::Role::NotSudoer << false << QString() << true;
    }
    void sudoCheck()
    {
        QFETCH(bool, asRoot);
        QFETCH(SshTestServer::Role, role);
        QFETCH(bool, groupsLine);
        QFETCH(QString, sudoSays);
        QFETCH(bool, silent);
        startServer();
        ServerCredentials credentials = rootCredentials();
        QString name = QStringLiteral("root");
        if (!asRoot) {
            // Host and port stay those of the root login; only the user and the secret change. The
            // secret field holds the private key for root and a password for the test users.
            const SshTestServer::User user = m_server->user(role);
            QVERIFY(!user.name.isEmpty());
            name = user.name;
            credentials.userName = user.name;
            credentials.secretData = user.password;
        }
        SshSession session;
        Output output;
        QCOMPARE(session.runScript(credentials, filledScript(SharedScriptType::CheckUserInSudo),
                                   output.outCallback(), output.errCallback()),
                 ErrorCode::NoError);
        const QString all = output.out + output.err;
        // Matches a line such as "tester : tester sudo" with sudo as a whole word. The name is
        // escaped because it becomes part of the pattern.
        const QRegularExpression groups(
                QStringLiteral("^%1 : .*\\bsudo\\b").arg(QRegularExpression::escape(name)),
                QRegularExpression::MultilineOption);
        // Compared both ways: the line must be there when expected and must be absent otherwise.
        QVERIFY2(groups.match(output.out).hasMatch() == groupsLine, qPrintable(all));
        if (sudoSays.isEmpty())
            QVERIFY2(!all.contains("sudo:"), qPrintable(all));
        else
            QVERIFY2(output.err.contains(sudoSays), qPrintable(all));
        // Shell messages about a folder it cannot enter or a command it cannot find would mean
        // that the probe itself failed, whatever sudo answered.
        QVERIFY2(!all.contains("can't cd to") && !all.contains("not found"), qPrintable(all));
        if (silent)
            QVERIFY2(all.trimmed().isEmpty(), qPrintable(all));
    }

    // On suse a first upgrade status 103 (the package manager updated
    // itself) runs the upgrade once more; a final 102 counts as success.
    void updatePackagesZypper_data()
    {
        QTest::addColumn<QString>("refresh");
        QTest::addColumn<QString>("upgrades"); // exit status of each upgrade run, in turn
        QTest::addColumn<int>("upgradeRuns");
        // The upgrade status the script prints. A null string, used when the refresh fails, means
        // that no such line may appear.
        QTest::addColumn<QString>("reported");
        QTest::addColumn<bool>("finished");
        QTest::newRow("103 then 0") << "0"
                                    << "103 0" << 2 << "0" << true;
        // Status 102 is turned into success, so the script reports 0 here and not 102.
        QTest::newRow("103 then 102") << "0"
                                      << "103 102" << 2 << "0" << true;
        // There is only one retry: a second 103 is reported as it is and counts as a failure.
        QTest::newRow("103 twice") << "0"
                                   << "103 103" << 2 << "103" << false;
        QTest::newRow("0 at once") << "0"
                                   << "0" << 1 << "0" << true;
        QTest::newRow("102 at once") << "0"
                                     << "102" << 1 << "0" << true;
        QTest::newRow("upgrade fails") << "0"
                                       << "8" << 1 << "8" << false;
        // With a failed refresh the upgrade must not start, hence zero runs although a status is
        // ready for it.
        QTest::newRow("refresh fails") << "4"
                                       << "0" << 0 << QString() << false;
    }
    void updatePackagesZypper()
    {
        QFETCH(QString, refresh);
        QFETCH(QString, upgrades);
        QFETCH(int, upgradeRuns);
        QFETCH(QString, reported);
        QFETCH(bool, finished);
        ShimPath bin;
        QVERIFY(bin.isValid());
        // env is the only real tool on this PATH, so the shims may use nothing but the shell's
        // built-ins. zypper is also the only package manager the script can find.
        QVERIFY(bin.link("env"));
        QVERIFY(bin.shim("sudo", kLocalSudo));
        // Answers each upgrade with the next status of the list.
        QVERIFY(bin.shim("zypper",
                         QByteArray(R"SH(echo "zypper $*" >>"@LOG@"
case "$*" in
*refresh*) exit @REFRESH@ ;;
esac
n=0; [ -f "@LOG@.n" ] && read -r n <"@LOG@.n"; n=$((n + 1)); echo "$n" >"@LOG@.n"
set -- @UPGRADES@
shift $((n - 1))
exit "$1"
)SH")
                                 .replace("@REFRESH@", refresh.toUtf8())
                                 .replace("@UPGRADES@", upgrades.toUtf8())));

        // The zypper shim counts its upgrades in a file beside the log. With "103 0" the first
        // upgrade stores 1, shifts by 0 and exits with 103; the second stores 2, shifts by 1 and
        // exits with 0. A refresh exits earlier and is not counted.
        const Run r = bin.runScript(corvane::scriptData(SharedScriptType::UpdateServerPackages));
        QVERIFY2(r.out.contains("Dist: suse, Packet manager: zypper"), qPrintable(r.out + r.err));
        const QStringList calls = bin.calls();
        QCOMPARE(calls.count("zypper -nq refresh"), 1);
        QCOMPARE(calls.count("zypper -nq update -l"), upgradeRuns);
        QVERIFY2(r.out.contains("Package index update exit code: " + refresh), qPrintable(r.out));
        // The upgrade line is matched together with its line break, so an expected 8 does not
        // match a longer number that starts with 8.
        if (reported.isNull())
            QVERIFY2(!r.out.contains("Package upgrade exit code:"), qPrintable(r.out));
        else
            QVERIFY2(r.out.contains("Package upgrade exit code: " + reported + "\n"),
                     qPrintable(r.out));
        // Exactly one of the two closing messages may appear, whichever way the run ended.
        QCOMPARE(r.out.contains("Packages update finished"), finished);
        QCOMPARE(r.out.contains("Packages update failed"), !finished);
    }

    // A Docker package that resolves to podman stops the installation before
    // anything is installed; a real one is installed and its service enabled.
    void installDockerPodman_data()
    {
        // This text lands inside double quotes in the apt-get shim, so it may hold line breaks but
        // no double quote, dollar sign or backtick.
        QTest::addColumn<QByteArray>("dryRun");
        QTest::addColumn<bool>("refused");
        QTest::newRow("podman-docker")
                << QByteArray("Inst podman-docker (4.3.1+ds1-8 Debian:12/stable [all])") << true;
        // The name has to be recognised whatever its case, and on a line that does not begin with
        // "Inst".
        QTest::newRow("Podman in capitals")
                << QByteArray("The following NEW packages will be installed:\n  Podman") << true;
        QTest::newRow("docker.io")
                << QByteArray("Inst docker.io (20.10.24+dfsg1-1 Debian:12)") << false;
    }
    void installDockerPodman()
    {
        QFETCH(QByteArray, dryRun);
        QFETCH(bool, refused);
        ShimPath bin;
        QVERIFY(bin.isValid());
        // Just these three real tools are linked. The commands of which, psmisc and lsof are
        // therefore missing for the script, which the last check of this test relies on.
        for (const char *tool : { "grep", "cat", "uname" })
            QVERIFY(bin.link(tool));
        QVERIFY(bin.shim("sudo", kLocalSudo));
        QVERIFY(bin.shim("sleep", "exit 0\n")); // the script's waits for the service
        QVERIFY(bin.shim("systemctl", R"SH(echo "systemctl $*" >>"@LOG@"
if [ "$1" = "is-active" ]; then echo active; fi
)SH"));
        // apt-get answers the dry run with the test's text and records the rest.
        QVERIFY(bin.shim("apt-get",
                         QByteArray(R"SH(echo "apt-get $*" >>"@LOG@"
if [ "$1" = "-s" ]; then printf '%s\n' "@DRYRUN@"; fi
)SH")
                                 .replace("@DRYRUN@", dryRun)));

        const Run r = bin.runScript(corvane::scriptData(SharedScriptType::InstallDocker));
        const QStringList calls = bin.calls();
        QVERIFY2(r.out.contains("Dist: debian, Packet manager: apt-get"), qPrintable(r.out));
        // The dry run has to be asked in both cases, since its answer is what decides.
        QVERIFY(calls.contains("apt-get -s install docker.io"));
        QCOMPARE(r.out.contains("Container runtime is not supported"), refused);
        // A refusal must end with status 1 exactly, and an accepted package with anything else.
        QCOMPARE(r.exitCode == 1, refused);
        // The dry run is logged as "apt-get -s", so it cannot be taken for this real installation.
        QCOMPARE(calls.contains("apt-get -yq install --install-recommends docker.io"), !refused);
        QCOMPARE(calls.contains("systemctl enable --now docker"), !refused);
        // The missing helpers are installed first either way.
        for (const char *helper : { "which", "psmisc", "lsof" })
            QVERIFY(calls.contains(QStringLiteral("apt-get -yq install --install-recommends ") +
                                   helper));
    }

    // Without any object of ours the script still runs through, removes
    // nothing of Docker's and takes the build folders away.
    void removeAllOnEmptyServer()
    {
        startServer();
        int exitCode = -1;
        m_server->runSsh(
                m_server->keyUser(), m_key.privateKeyPath,
                "mkdir -p /opt/corvane/corvane-xray && touch /opt/corvane/corvane-xray/Dockerfile",
                &exitCode);
        QCOMPARE(exitCode, 0);
        // The check relies on the order of the tests: removeAllTouchesOnlyOurs leaves containers
        // with "corvane" in their names on this same server, and it comes later.
        const QString listed =
                m_server->runSsh(m_server->keyUser(), m_key.privateKeyPath,
                                 "docker ps -a; docker images -a; docker volume ls -q; "
                                 "docker network ls");
        QVERIFY2(!listed.contains("corvane"), qPrintable(listed));
        // The docker log keeps growing, so only the entries after this position belong to the
        // script.
        const qsizetype before = m_server->dockerLog().size();

        SshSession session;
        Output output;
        QCOMPARE(session.runScript(rootCredentials(),
                                   filledScript(SharedScriptType::RemoveAllContainers),
                                   output.outCallback(), output.errCallback()),
                 ErrorCode::NoError);
        const QStringList calls = m_server->dockerLog().mid(before);
        // The blank in "rm " keeps it from matching "rmi", which is therefore tested on its own.
        for (const QString &call : calls)
            QVERIFY2(!call.startsWith("stop") && !call.startsWith("rm ") &&
                             !call.startsWith("rmi") && !call.startsWith("volume rm"),
                     qPrintable(call));
        // The listing above showed no such network, so the script asks for its removal without
        // looking first.
        QVERIFY(calls.contains("network rm corvane-dns-net"));
        m_server->runSsh(m_server->keyUser(), m_key.privateKeyPath, "test -e /opt/corvane",
                         &exitCode);
        // test gives 1 for a path that does not exist. Asking for exactly 1 keeps other failures
        // of the command from passing as a removed folder.
        QCOMPARE(exitCode, 1);
    }

    // The script's own list of names is the program's container table, so
    // a container added to the table is removed with the others.
    void removeAllNamesAreTheContainerTable()
    {
        const QString script = corvane::scriptData(SharedScriptType::RemoveAllContainers);
        // The list in the script has a blank after the opening quote and one before the closing
        // quote, and the capture leaves both out: ours=" a b " gives "a b". The split expects
        // single blanks between the names.
        const QRegularExpressionMatch list =
                QRegularExpression(QStringLiteral("ours=\" ([a-z0-9 -]+) \"")).match(script);
        QVERIFY2(list.hasMatch(), qPrintable(script));
        QStringList inScript = list.captured(1).split(QLatin1Char(' '));
        QStringList table;
        // Walks the enum values from 0 up to TProxy, so the bound has to move when a value is
        // added after it.
        for (int i = 0; i <= int(DockerContainer::TProxy); ++i)
            if (DockerContainer(i) != DockerContainer::None)
                table << corvane::ContainerUtils::containerToString(DockerContainer(i));
        // Both lists are sorted because only the names have to agree, not their order.
        inScript.sort();
        table.sort();
        QCOMPARE(inScript, table);
    }

    // Containers, images and data volumes are ours by exact name only:
    // names that merely hold "corvane" stay, with their images and volumes.
    void removeAllTouchesOnlyOurs()
    {
        startServer();
        // The other names cover three near misses: the word in the middle, the right prefix with
        // an unknown ending, and the bare word.
        const QStringList ours = { "corvane-xray", "corvane-wireguard" };
        const QStringList theirs = { "notes-corvane-backup", "corvane-notes", "corvane" };
        QVERIFY(QDir().mkpath(m_server->folder() + "/image-context"));
        QVERIFY(writeFile(m_server->folder() + "/image-context/Dockerfile", "FROM scratch\n"));
        // Each name gets a container, an image and a volume with the suffix "-data", so all three
        // kinds of removal have both a target and something to spare.
        for (const QString &name : ours + theirs) {
            QVERIFY2(m_server->createContainer(name), qPrintable(name));
            int exitCode = -1;
            m_server->runSsh(m_server->keyUser(), m_key.privateKeyPath,
                             QStringLiteral("docker build -t %1 %2 && docker volume create %1-data")
                                     .arg(name, m_server->serverPath("image-context")),
                             &exitCode);
            QCOMPARE(exitCode, 0);
        }
        // Taken after the setup, so the calls that made the objects are left out.
        const qsizetype before = m_server->dockerLog().size();

        SshSession session;
        Output output;
        QCOMPARE(session.runScript(rootCredentials(),
                                   filledScript(SharedScriptType::RemoveAllContainers),
                                   output.outCallback(), output.errCallback()),
                 ErrorCode::NoError);

        const QStringList calls = m_server->dockerLog().mid(before);
        QStringList removals;
        for (const QString &call : calls)
            if (call.startsWith("stop ") || call.startsWith("rm ") || call.startsWith("rmi ") ||
                call.startsWith("volume rm "))
                removals << call;
        QStringList expected;
        // Four calls per name: for corvane-xray these are "stop corvane-xray", "rm -fv
        // corvane-xray", "rmi corvane-xray:latest" and "volume rm corvane-xray-data". Two names
        // make eight, compared without regard to order.
        for (const QString &name : ours)
            expected << "stop " + name << "rm -fv " + name << "rmi " + name + ":latest"
                     << "volume rm " + name + "-data";
        removals.sort();
        expected.sort();
        QCOMPARE(removals, expected);

        const QString left = m_server->runSsh(
                m_server->keyUser(), m_key.privateKeyPath,
                "docker ps -a --format '{{.Names}}'; docker images --format '{{.Repository}}'; "
                "docker volume ls -q");
        QStringList leftNames = left.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        leftNames.sort();
        QStringList kept;
        // A kept name comes back twice, once as a container and once as an image, and its volume
        // adds a third line. Three names make nine lines, and anything else left on the server
        // fails the comparison.
        for (const QString &name : theirs)
            kept << name << name << name + "-data";
        kept.sort();
        QCOMPARE(leftNames, kept);
    }

    // Run twice, the script makes the network once and leaves the build
    // folder to the SSH user both times.
    void prepareHostTwice()
    {
        startServer();
        // A user who needs sudo shows what root would hide: a folder made through sudo belongs to
        // root unless the script hands it over.
        const SshTestServer::User user = m_server->user(SshTestServer::Role::SudoerNoPassword);
        QVERIFY(!user.name.isEmpty());
        ServerCredentials credentials = rootCredentials();
        credentials.userName = user.name;
        credentials.secretData = user.password;
        const qsizetype before = m_server->dockerLog().size();
        SshSession session;
        for (int i = 0; i < 2; ++i) {
            Output output;
            QCOMPARE(session.runScript(credentials, filledScript(SharedScriptType::PrepareHost),
                                       output.outCallback(), output.errCallback()),
                     ErrorCode::NoError);
            // Also holds for the second pass, so finding the network and the folder already there
            // must not cause a complaint.
            QVERIFY2(output.err.isEmpty(), qPrintable(output.err));
        }
        const QStringList calls = m_server->dockerLog().mid(before);
        // Expects the network to be absent at the start; the removal tests before this one ask
        // docker to remove it. One listing per run but a single creation shows that the script
        // looks before it creates.
        QCOMPARE(calls.filter(QRegularExpression("^network create ")).size(), 1);
        QCOMPARE(calls.filter(QRegularExpression("^network ls")).size(), 2);
        const QString networks =
                m_server->runSsh(m_server->keyUser(), m_key.privateKeyPath, "docker network ls");
        QCOMPARE(networks.count("corvane-dns-net"), 1);
        const QString owner = m_server->runSsh(m_server->keyUser(), m_key.privateKeyPath,
                                               "stat -c %U /opt/corvane/corvane-xray");
        QCOMPARE(owner.trimmed(), user.name);
    }

    // Every run script of a container, filled as the installer fills it,
    // costs one channel per command line; the table is printed for the
    // record. Docker's answers do not matter here, only the channels.
    void runScriptChannels()
    {
        startServer();
        // Only fills the scripts. The connection itself uses rootCredentials(), which holds the
        // test server's address.
        ServerCredentials host;
        host.hostName = QStringLiteral("198.51.100.7");
        QStringList table{ QStringLiteral("run script                      commands  channels") };
        SshSession session;
        for (DockerContainer container : corvane::ContainerUtils::allContainers()) {
            const QString folder = corvane::scriptFolder(container);
            if (folder.isEmpty())
                continue;
            const corvane::ContainerConfig config = corvane::ContainerConfig::fromJson(QJsonObject{
                    { "container", corvane::ContainerUtils::containerToString(container) } });
            ErrorCode error = ErrorCode::NoError;
            const QString text = corvane::ScriptSplicing::fillScript(
                    corvane::scriptData(corvane::ProtocolScriptType::RunContainer, container),
                    corvane::genBaseVars(host, container, QString(), QString()) +
                            corvane::genProtocolVarsForContainer(container, config),
                    error);
            // The run scripts must fill with plain defaults. No representative values are put in
            // here for empty ones.
            QCOMPARE(error, ErrorCode::NoError);
            m_server->clearCommandLog();
            Output output;
            QCOMPARE(session.runScript(rootCredentials(), text, output.outCallback(),
                                       output.errCallback()),
                     ErrorCode::NoError);
            const QStringList log = m_server->commandLog();
            // The log is compared even when docker's answer was useless, because the commands sent
            // do not depend on it.
            QCOMPARE(log, commandsOf(text));
            table << QStringLiteral("%1 %2 %3")
                             .arg(folder + "/run_container.sh", -31)
                             .arg(commandsOf(text).size(), 8)
                             .arg(log.size(), 9);
        }
        qInfo().noquote() << "Channels per run script:\n" + table.join('\n');
    }

private:
    // The server for the runtime checks, started once: the real sudo, the
    // fake docker and the shims above; test users of the three sudo kinds.
    void startServer()
    {
        if (!SshTestServer::isRoot())
            QSKIP("the host scripts run on the test server only as root (users, the real sudo, "
                  "namespaces)");
        // Tests and data rows call this freely; after the first success it does nothing more.
        if (m_server)
            return;
        // Host keys go to a file in the temporary folder, so the user's own list is neither read
        // nor changed.
        libssh::Client::setKnownHostsFilePathForTests(m_dir.filePath("known_hosts"));
        libssh::Client::setTimeoutForTests(60s);
        SshTestServer::Options options;
        options.shims = { QStringLiteral("docker") };
        options.users = { SshTestServer::Role::SudoerNoPassword,
                          SshTestServer::Role::SudoerWithPassword, SshTestServer::Role::NotSudoer };
        options.rootPassword = false;
        // An environment that cannot run the server skips the test, while a server that should
        // start and does not is a failure.
        const QString why = SshTestServer::whyUnavailable(options);
        if (!why.isEmpty())
            QSKIP(qPrintable(why));
        // The server stays in a local pointer until the shims are written. If a step fails,
        // m_server is still null and the next call begins again instead of using a server that is
        // only half set up.
        auto server = std::make_unique<SshTestServer>(options);
        QVERIFY2(server->start(), qPrintable(server->errorString()));
        m_key = server->generateKey(SshTestServer::KeyType::Ed25519, server->keyUser());
        QVERIFY(!m_key.privateKey.isEmpty());
        const QString shims = server->folder() + QStringLiteral("/shims/");
        // replace changes the array in place, so each program gets a copy of the constant
        // template.
        QVERIFY(writeFile(shims + "iptables",
                          QByteArray(kIptablesShim).replace("@PROGRAM@", "iptables"), true));
        QVERIFY(writeFile(shims + "ip6tables",
                          QByteArray(kIptablesShim).replace("@PROGRAM@", "ip6tables"), true));
        QVERIFY(writeFile(shims + "sysctl", kSysctlShim, true));
        QVERIFY(writeFile(shims + "uname", kUnameShim, true));
        QVERIFY(writeFile(shims + "apt-get", kPackageShim, true));
        QVERIFY(writeFile(shims + "systemctl", kSystemctlShim, true));
        m_server = std::move(server);
    }

    // The chains Docker makes, which the firewall script jumps to.
    static bool makeDockerChains(const NetNamespace &ns)
    {
        // No table is named, so the chains go into filter, where the firewall script's FORWARD
        // rules jump to them. -N fails for a chain that exists, so this may run only once per
        // namespace.
        for (const char *chain : { "DOCKER-USER", "DOCKER-ISOLATION-STAGE-1", "DOCKER" }) {
            const Run r = ns.iptables(QStringLiteral("iptables"),
                                      { QStringLiteral("-N"), QString::fromLatin1(chain) });
            if (r.exitCode != 0) {
                qWarning().noquote()
                        << "iptables -N" << chain << "gave" << r.exitCode << r.err << r.out;
                return false;
            }
        }
        return true;
    }

    bool useNamespace(const NetNamespace &ns)
    {
        // The shims read this file at every call. It has to be written again for each new
        // NetNamespace, as the pid of an ended holder makes them refuse.
        return writeFile(m_server->folder() + "/netns-pid", QByteArray::number(ns.pid()) + '\n');
    }
    bool setKernel(const QByteArray &release)
    {
        return writeFile(m_server->folder() + "/uname-release", release + '\n');
    }
    static QString mitigationRule()
    {
        // This has to be the form in which iptables -S prints the rule back, since rules()
        // compares whole lines.
        return QStringLiteral("-A PREROUTING -p tcp -m u32 --u32 \"0x0>>0x18&0xf=0x6:0xf\" -m "
                              "comment --comment cve-2026-98432 -j DROP");
    }
    ServerCredentials rootCredentials() const
    {
        // Call startServer first: the host, port and user come from m_server, and the key is made
        // there for that same user.
        ServerCredentials credentials;
        credentials.hostName = m_server->host();
        credentials.port = m_server->port();
        credentials.userName = m_server->keyUser();
        credentials.secretData = m_key.privateKey;
        return credentials;
    }
    // Script name → shellcheck codes it may show, from the allow file.
    static QHash<QString, QSet<QString>> allowedFindings()
    {
        QHash<QString, QSet<QString>> allowed;
        QFile file(QFINDTESTDATA("hostscripts-shellcheck-allow.txt"));
        if (!file.open(QIODevice::ReadOnly))
            return allowed;
        for (const QString &line : QString::fromUtf8(file.readAll()).split('\n')) {
            const QStringList parts = line.split(' ', Qt::SkipEmptyParts);
            // As in "name SC2086 reason", a third word is required. Codes for the same script
            // gather in one set, so a repeated entry changes nothing.
            if (parts.size() >= 3 && !line.startsWith('#'))
                allowed[parts[0]].insert(parts[1]);
        }
        return allowed;
    }

    // Declared before m_server and therefore destroyed after it; the known hosts file lies in
    // here.
    QTemporaryDir m_dir;
    std::unique_ptr<SshTestServer> m_server;
    SshTestServer::Key m_key;
};

QTEST_GUILESS_MAIN(TestHostScripts)
#include "tst_hostscripts.moc"
