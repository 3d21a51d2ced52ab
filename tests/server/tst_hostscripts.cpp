#include "core/containerutils.h"
#include "server/scriptregistry.h"
#include "server/scriptvars.h"
#include "server/sshsession.h"
#include "sshtestserver.h"

#include <QDir>
#include <QFile>
#include <QMutex>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <memory>

using corvane::DockerContainer;
using corvane::ErrorCode;
using corvane::ServerCredentials;
using corvane::SharedScriptType;
using namespace std::chrono_literals;

Q_DECLARE_METATYPE(SharedScriptType)
Q_DECLARE_METATYPE(SshTestServer::Role)

namespace {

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
    return type != SharedScriptType::SetupHostFirewall;
}

// The commands the session makes of a text: lines without carriage returns,
// empty ones dropped, a trailing backslash joining the next line, "#" skipped.
QStringList commandsOf(QString text)
{
    text.remove(QLatin1Char('\r'));
    QStringList commands;
    QString pending;
    for (const QString &line : text.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        pending = pending.isEmpty() ? line : pending + QLatin1Char('\n') + line;
        if (line.endsWith(QLatin1Char('\\')))
            continue;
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
    credentials.hostName = QStringLiteral("198.51.100.7");
    credentials.userName = QStringLiteral("root");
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
    if (!process.waitForStarted(10000))
        return result;
    process.write(input);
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
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        return false;
    file.close();
    if (executable)
        return file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                   QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther |
                                   QFile::ExeOther);
    return true;
}

// Collects what the callbacks receive; they run on a worker thread.
struct Output
{
    QMutex mutex;
    QString out;
    QString err;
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

// A network namespace of its own, held by a sleeping process; the firewall
// shims reach it through the holder's pid.
class NetNamespace
{
public:
    bool start()
    {
        m_holder.start(QStringLiteral("unshare"),
                       { QStringLiteral("--net"), QStringLiteral("sleep"), QStringLiteral("600") });
        if (!m_holder.waitForStarted(10000))
            return false;
        // unshare switches namespaces before it becomes sleep: wait for that.
        const QString own = QFile::symLinkTarget(QStringLiteral("/proc/self/ns/net"));
        QDeadlineTimer deadline(10000);
        while (!deadline.hasExpired()) {
            const QString theirs = QFile::symLinkTarget(path());
            if (!theirs.isEmpty() && theirs != own && m_holder.state() == QProcess::Running)
                return true;
            QThread::msleep(10);
        }
        return false;
    }
    ~NetNamespace()
    {
        m_holder.kill();
        m_holder.waitForFinished(10000);
    }
    qint64 pid() const { return m_holder.processId(); }
    QString path() const { return QStringLiteral("/proc/%1/ns/net").arg(pid()); }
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
        for (const QString &line : r.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            if (line.startsWith(QLatin1String("-A ")))
                lines << line;
        return lines;
    }

private:
    QProcess m_holder;
};

// Shims placed first on the server's PATH (sudo's secure_path starts there
// too). None of them reaches the machine's firewall, kernel settings or
// packages.
const QByteArray kIptablesShim = R"SH(#!/bin/sh
# iptables of the test's network namespace only; refuses without one.
here=$(dirname "$0")
pid=$(cat "$here/../netns-pid" 2>/dev/null)
[ -n "$pid" ] && [ "$(readlink "/proc/$pid/ns/net")" != "$(readlink /proc/1/ns/net)" ] || {
    echo "firewall shim: no test network namespace" >&2
    exit 3
}
exec nsenter --net="/proc/$pid/ns/net" /usr/sbin/@PROGRAM@ "$@"
)SH";
const QByteArray kSysctlShim = R"SH(#!/bin/sh
# Records every setting, one per line, and changes nothing.
for a in "$@"; do printf '%s\n' "$a"; done >>"$(dirname "$0")/../log/sysctl"
)SH";
const QByteArray kUnameShim = R"SH(#!/bin/sh
# The kernel release the test chose; everything else from the real uname.
if [ "$1" = "-r" ]; then cat "$(dirname "$0")/../uname-release"; exit 0; fi
exec /bin/uname "$@"
)SH";
const QByteArray kPackageShim = R"SH(#!/bin/sh
# A package manager that only records what it was asked.
printf '%s\n' "apt-get $*" >>"$(dirname "$0")/../log/packages"
)SH";
const QByteArray kSystemctlShim = R"SH(#!/bin/sh
# Docker's service is up; nothing is started or enabled.
if [ "$1" = "is-active" ]; then echo active; fi
)SH";

} // namespace

class TestHostScripts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(m_dir.isValid());
    }

    void cleanupTestCase()
    {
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
        QVERIFY2(!text.trimmed().isEmpty(), qPrintable(name));

        const QList<QStringList> parsers = { { QStringLiteral("dash"), QStringLiteral("-n") },
                                             { QStringLiteral("busybox"), QStringLiteral("sh"),
                                               QStringLiteral("-n") },
                                             { QStringLiteral("bash"), QStringLiteral("-n") } };
        for (const QStringList &parser : parsers) {
            if (QStandardPaths::findExecutable(parser.first()).isEmpty())
                QSKIP(qPrintable(parser.first() + " is missing (scripts/install-deps.sh)"));
            QStringList pieces = commandsOf(text);
            pieces.prepend(text);
            for (const QString &piece : std::as_const(pieces)) {
                const Run r = run(parser.first(), parser.mid(1), piece.toUtf8());
                QVERIFY2(r.exitCode == 0,
                         qPrintable(parser.join(' ') + " on " + name + ":\n" + r.err + "\n" +
                                    piece));
            }
        }

        if (QStandardPaths::findExecutable(QStringLiteral("shellcheck")).isEmpty())
            QSKIP("shellcheck is missing (scripts/install-deps.sh)");
        const Run r = run(QStringLiteral("shellcheck"),
                          { QStringLiteral("-s"), QStringLiteral("sh"), QStringLiteral("-f"),
                            QStringLiteral("gcc"), QStringLiteral("-") },
                          text.toUtf8());
        const QSet<QString> allowed = allowedFindings().value(name);
        static const QRegularExpression codeRe(QStringLiteral("\\[(SC\\d+)\\]$"));
        QStringList unexpected;
        QSet<QString> seen;
        for (const QString &line : r.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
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
        QVERIFY(useNamespace(ns));
        QVERIFY(ns.iptables("iptables", { "-N", "DOCKER-USER" }).exitCode == 0);
        QVERIFY(ns.iptables("iptables", { "-N", "DOCKER-ISOLATION-STAGE-1" }).exitCode == 0);
        QVERIFY(ns.iptables("iptables", { "-N", "DOCKER" }).exitCode == 0);
        QVERIFY(setKernel("6.6.100"));

        QStringList table{ QStringLiteral("script                      commands  channels") };
        SshSession session;
        for (SharedScriptType type : kAllShared) {
            const QString text = filledScript(type);
            m_server->clearCommandLog();
            Output output;
            QCOMPARE(session.runScript(rootCredentials(), text, output.outCallback(),
                                       output.errCallback()),
                     ErrorCode::NoError);
            const QStringList log = m_server->commandLog();
            const QString name = corvane::scriptName(type);
            table << QStringLiteral("%1 %2 %3")
                             .arg(name, -27)
                             .arg(commandsOf(text).size(), 8)
                             .arg(log.size(), 9);
            QCOMPARE(log, commandsOf(text));
            if (isOneCommand(type))
                QVERIFY2(log.size() == 1, qPrintable(name));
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
        for (const char *chain : { "DOCKER-USER", "DOCKER-ISOLATION-STAGE-1", "DOCKER" })
            QVERIFY(ns.iptables("iptables", { QStringLiteral("-N"), QString::fromLatin1(chain) })
                            .exitCode == 0);
        QVERIFY(setKernel("6.6.100-amd64"));
        QFile::remove(m_server->folder() + "/log/sysctl");

        const QString script = filledScript(SharedScriptType::SetupHostFirewall);
        SshSession session;
        for (int i = 0; i < 2; ++i) {
            Output output;
            QCOMPARE(session.runScript(rootCredentials(), script, output.outCallback(),
                                       output.errCallback()),
                     ErrorCode::NoError);
            QVERIFY2(!output.err.contains("firewall shim"), qPrintable(output.err));
        }
        QCOMPARE(ns.rules("filter", "INPUT"),
                 QStringList{ "-A INPUT -p icmp -m icmp --icmp-type 8 -j DROP" });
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
        QTest::newRow("6.7.1, no series entry") << "6.7.1" << true;
        QTest::newRow("6.6.159 fixed") << "6.6.159" << false;
        QTest::newRow("4.3 too old") << "4.3" << false;
        QTest::newRow("4.4.0 first affected") << "4.4.0" << true;
        QTest::newRow("5.10.271 with suffix") << "5.10.271-1-cloud-amd64" << true;
        QTest::newRow("6.12.113 with suffix fixed") << "6.12.113-2-amd64" << false;
        QTest::newRow("7.3 fixed") << "7.3.0" << false;
    }
    void kernelMitigation()
    {
        QFETCH(QString, release);
        QFETCH(bool, ruled);
        startServer();
        NetNamespace ns;
        QVERIFY(ns.start());
        QVERIFY(useNamespace(ns));
        QVERIFY(setKernel(release.toUtf8()));
        QString command;
        for (const QString &c : commandsOf(filledScript(SharedScriptType::SetupHostFirewall)))
            if (c.contains(QLatin1String("uname -r")))
                command = c;
        QVERIFY(!command.isEmpty());
        SshSession session;
        Output output;
        QCOMPARE(session.runScript(rootCredentials(), command, output.outCallback(),
                                   output.errCallback()),
                 ErrorCode::NoError);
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
        if (!QFileInfo::exists(lock))
            QSKIP("this machine has no dpkg lock file to stand in for");
        const QString standIn = QStringLiteral("lock-standin");
        QVERIFY(writeFile(m_server->folder() + '/' + standIn, {}));
        const QString pid = QString::number(m_server->listenerPid());
        const Run bind =
                run("nsenter",
                    { "-t", pid, "-m", "mount", "--bind", m_server->serverPath(standIn), lock });
        QVERIFY2(bind.exitCode == 0, qPrintable(bind.err));
        const auto unbind = qScopeGuard([&] {
            run("nsenter", { "-t", pid, "-m", "umount", lock });
        });

        const QString script = filledScript(SharedScriptType::CheckServerIsBusy);
        SshSession session;
        {
            Output output;
            QCOMPARE(session.runScript(rootCredentials(), script, output.outCallback(),
                                       output.errCallback()),
                     ErrorCode::NoError);
            QCOMPARE(output.out.trimmed(), QString());
        }
        QProcess holder;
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
        QCOMPARE(output.out.split(QRegularExpression("\\s+"), Qt::SkipEmptyParts),
                 QStringList{ QString::number(holder.processId()) });
    }

    // What the real sudo says to each kind of user, as the installer reads it.
    void sudoCheck_data()
    {
        QTest::addColumn<bool>("asRoot");
        QTest::addColumn<SshTestServer::Role>("role");
        QTest::addColumn<bool>("groupsLine");
        QTest::addColumn<QString>("sudoSays");
        QTest::newRow("root") << true << SshTestServer::Role::PasswordAndKey << false << QString();
        QTest::newRow("sudoer without password")
                << false << SshTestServer::Role::SudoerNoPassword << true << QString();
        QTest::newRow("sudoer with password") << false << SshTestServer::Role::SudoerWithPassword
                                              << true << "sudo: a password is required";
        QTest::newRow("not a sudoer")
                << false << SshTestServer::Role::NotSudoer << false << QString();
    }
    void sudoCheck()
    {
        QFETCH(bool, asRoot);
        QFETCH(SshTestServer::Role, role);
        QFETCH(bool, groupsLine);
        QFETCH(QString, sudoSays);
        startServer();
        ServerCredentials credentials = rootCredentials();
        QString name = QStringLiteral("root");
        if (!asRoot) {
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
        const QRegularExpression groups(
                QStringLiteral("^%1 : .*\\bsudo\\b").arg(QRegularExpression::escape(name)),
                QRegularExpression::MultilineOption);
        QVERIFY2(groups.match(output.out).hasMatch() == groupsLine, qPrintable(all));
        if (sudoSays.isEmpty())
            QVERIFY2(!all.contains("sudo:"), qPrintable(all));
        else
            QVERIFY2(output.err.contains(sudoSays), qPrintable(all));
        QVERIFY2(!all.contains("can't cd to") && !all.contains("not found"), qPrintable(all));
    }

private:
    // The server for the runtime checks, started once: the real sudo, the
    // fake docker and the shims above; test users of the three sudo kinds.
    void startServer()
    {
        if (!SshTestServer::isRoot())
            QSKIP("the host scripts run on the test server only as root (users, the real sudo, "
                  "namespaces)");
        if (m_server)
            return;
        libssh::Client::setKnownHostsFilePathForTests(m_dir.filePath("known_hosts"));
        libssh::Client::setTimeoutForTests(60s);
        SshTestServer::Options options;
        options.shims = { QStringLiteral("docker") };
        options.users = { SshTestServer::Role::SudoerNoPassword,
                          SshTestServer::Role::SudoerWithPassword, SshTestServer::Role::NotSudoer };
        options.rootPassword = false;
        const QString why = SshTestServer::whyUnavailable(options);
        if (!why.isEmpty())
            QSKIP(qPrintable(why));
        auto server = std::make_unique<SshTestServer>(options);
        QVERIFY2(server->start(), qPrintable(server->errorString()));
        m_key = server->generateKey(SshTestServer::KeyType::Ed25519, server->keyUser());
        QVERIFY(!m_key.privateKey.isEmpty());
        const QString shims = server->folder() + QStringLiteral("/shims/");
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

    bool useNamespace(const NetNamespace &ns)
    {
        return writeFile(m_server->folder() + "/netns-pid", QByteArray::number(ns.pid()) + '\n');
    }
    bool setKernel(const QByteArray &release)
    {
        return writeFile(m_server->folder() + "/uname-release", release + '\n');
    }
    static QString mitigationRule()
    {
        return QStringLiteral("-A PREROUTING -p tcp -m u32 --u32 \"0x0>>0x18&0xf=0x6:0xf\" -m "
                              "comment --comment cve-2026-98432 -j DROP");
    }
    ServerCredentials rootCredentials() const
    {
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
            if (parts.size() >= 3 && !line.startsWith('#'))
                allowed[parts[0]].insert(parts[1]);
        }
        return allowed;
    }

    QTemporaryDir m_dir;
    std::unique_ptr<SshTestServer> m_server;
    SshTestServer::Key m_key;
};

QTEST_GUILESS_MAIN(TestHostScripts)
#include "tst_hostscripts.moc"
