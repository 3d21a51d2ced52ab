// Rewritten OpenVPN profiles read by the real openvpn, with the runner's own
// command line (--config, --management 127.0.0.1 <port> --management-client)
// plus --dev null and --verb 4: every option its parameter dump shows changed
// comes from a directive on the allow-list, and hostile profiles are either
// refused or, run against a real point-to-point server on loopback, run no
// program and write no file.
#include "../support/testports.h"
#include "configs/openvpnprofilesanitizer.h"
#include "openvpnpeer.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The fields of OpenVPN's parameter dump that the profiles here change, and
// the directive behind each. A field that changes and is not listed fails the
// test: it has to be traced to its directive, and that directive must be on
// the allow-list.
const QHash<QString, QString> &fieldDirectives()
{
    // Built once on first use and then shared. A field that is not a key makes value() return an
    // empty string, which dumpProblems reports as traced to no directive. The "connection." keys
    // match the prefix parameterDump adds, so a field printed both globally and per connection,
    // such as tls_auth_file, needs two entries. One directive may stand behind several fields:
    // keepalive accounts for five.
    static const QHash<QString, QString> map = {
        { "connection.proto", "proto" },
        { "connection.remote", "remote" },
        { "connection.remote_port", "remote" },
        { "connection.bind_local", "nobind" },
        { "connection.bind_defined", "nobind" },
        { "connection.explicit_exit_notification", "explicit-exit-notify" },
        { "connection.tls_auth_file", "tls-auth" },
        { "connection.key_direction", "key-direction" },
        { "connection.tls_crypt_file", "tls-crypt" },
        { "connection.tls_crypt_v2_file", "tls-crypt-v2" },
        { "connection.tun_mtu", "tun-mtu" },
        { "connection.mssfix", "mssfix" },
        { "connection.connect_retry_seconds", "connect-retry" },
        { "remote_random", "remote-random" },
        { "resolve_retry_seconds", "resolv-retry" },
        { "persist_tun", "persist-tun" },
        { "persist_key", "persist-key" },
        { "verbosity", "verb" },
        { "mute", "mute" },
        { "ciphername", "cipher" },
        { "ncp_ciphers", "data-ciphers" },
        { "ncp_ciphers_conf", "data-ciphers" },
        { "authname", "auth" },
        { "key_direction", "key-direction" },
        { "tls_auth_file", "tls-auth" },
        { "tls_crypt_file", "tls-crypt" },
        { "tls_crypt_v2_file", "tls-crypt-v2" },
        { "ssl_flags", "tls-version-min" },
        { "remote_cert_eku", "remote-cert-tls" },
        { "remote_cert_ku[i]", "remote-cert-tls" },
        { "ns_cert_type", "remote-cert-tls" },
        { "verify_x509_type", "verify-x509-name" },
        { "verify_x509_name", "verify-x509-name" },
        { "auth_user_pass_file", "auth-user-pass" },
        { "auth_token_user", "auth-user-pass" },
        { "route_nopull", "route-nopull" },
        { "route_default_metric", "route-metric" },
        { "renegotiate_seconds", "reneg-sec" },
        { "renegotiate_seconds_min", "reneg-sec" },
        { "sockflags", "tcp-nodelay" },
        { "rcvbuf", "rcvbuf" },
        { "sndbuf", "sndbuf" },
        { "tuntap_options.dhcp_options", "dhcp-option" },
        { "block_ipv6", "block-ipv6" },
        { "comp.alg", "compress" },
        { "comp.flags", "allow-compression" },
        { "ping_send_timeout", "keepalive" },
        { "keepalive_ping", "keepalive" },
        { "keepalive_timeout", "keepalive" },
        { "ping_rec_timeout", "keepalive" },
        { "ping_rec_timeout_action", "keepalive" },
        { "auth_retry", "auth-retry" },
        { "push_peer_info", "push-peer-info" },
        // Written by us, never taken from the profile.
        { "up_script", "up" },
        { "down_script", "down" },
    };
    return map;
}

// The dump between "Current Parameter Settings:" and the version line, as
// field -> values ("connection." in front of the fields of connection
// profiles, which repeat once per profile).
QMultiHash<QString, QString> parameterDump(const QString &output)
{
    // Takes off the date, the time, an optional microsecond part such as " us=345678" and exactly
    // one space. The two-space indent of a parameter line is left in place, and the field pattern
    // below depends on it.
    static const QRegularExpression stamp(
            QStringLiteral("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d(?: us=\\d+)? "));
    // Matches exactly two spaces, a name without spaces, " = " and the rest of the line. "  mssfix
    // = 1360" gives "mssfix" and "1360"; a value may be empty or contain spaces, and a string
    // value keeps whatever quotes openvpn prints around it.
    static const QRegularExpression field(QStringLiteral("^  ([^ ]+) = (.*)$"));
    // A multi-hash, because a profile with two remotes prints connection.remote twice and both
    // values have to be kept and checked.
    QMultiHash<QString, QString> dump;
    bool inside = false;
    QString prefix;
    for (QString line : output.split(QLatin1Char('\n'))) {
        line.remove(stamp);
        // A carriage return left on the line would become part of the value and make it differ
        // from the baseline.
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        if (line.startsWith(QLatin1String("Current Parameter Settings:"))) {
            inside = true;
            continue;
        }
        if (!inside)
            continue;
        // Tested only once the header has been seen, so a line starting this way earlier in the
        // output does not end the parse. Stopping here keeps later log lines that happen to look
        // like "name = value" out of the dump.
        if (line.startsWith(QLatin1String("OpenVPN ")))
            break;
        // The number in the brackets is dropped, so the fields of all connection profiles share
        // one key. The prefix stays in force until the END line, which keeps
        // connection.remote_port, for example, apart from a global field.
        if (line.startsWith(QLatin1String("Connection profiles ["))) {
            prefix = QStringLiteral("connection.");
            continue;
        }
        if (line.startsWith(QLatin1String("Connection profiles END"))) {
            prefix.clear();
            continue;
        }
        const QRegularExpressionMatch match = field.match(line);
        if (match.hasMatch())
            dump.insert(prefix + match.captured(1), match.captured(2));
    }
    return dump;
}

// One openvpn client run with the runner's command line.
struct ClientRun
{
    // Standard output and standard error merged, including what is printed while the client shuts
    // down. If the server could not be restarted, it holds the peer's error text instead, so the
    // caller's failure message shows the cause.
    QString output;
    // Stays false when the run times out or the client exits without announcing a completed
    // connection.
    bool initialised = false;
    // The harm marks seen while the client ran: a pid file is removed again
    // when the client ends, so the folder alone can show nothing afterwards.
    QStringList harmSeen;
};

} // namespace

// Checks OpenVpnProfileSanitizer against the installed openvpn in two ways: by comparing openvpn's
// parameter dump with a baseline, and by running the client against a local peer and looking at
// the files and sockets it leaves. Files written by scripts or by openvpn land in one marks
// folder, whose name prefixes tell harm ("ran-", "written-") from our own DNS script ("own-").
// Several tests first run the unrewritten profile to show that the bad effect is real, then
// require the rewritten one to lack it.
class tst_OpenVpnProfileWithOpenVpn : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs this before the other tests and cleanupTestCase after them, and calls each
    // "_data" function before the test of the same name. The other tests rely on the peer,
    // scripts, keys and baseline made here.
    void initTestCase();
    void cleanupTestCase();
    void dumpCheckSeesWhatIsOffTheList();
    void rewrittenProfilesReadByOpenVpn_data();
    void rewrittenProfilesReadByOpenVpn();
    void ownDnsScriptRuns();
    void hostileProfiles_data();
    void hostileProfiles();
    void verbWrappingPrintsNoProxyPassword();
    void clientListensNowhere_data();
    void clientListensNowhere();

private:
    QString writeFile(const QString &name, const QByteArray &content, bool executable = false);
    QString fill(QString text) const;
    // Parse only: the management port is closed, so openvpn prints its
    // parameter dump and exits when it cannot reach it.
    QString parseOnly(const QString &profile);
    // A full run against the peer with a management connection accepted;
    // ends once the client is initialised or has exited.
    // With `untilMarker`, it ends as soon as anything was run or written.
    ClientRun runAgainstPeer(const QString &profile, bool untilMarker = false);
    // Every changed field of `output`'s dump traced to an allowed directive
    // (or to our own script lines when `ownLines`).
    QStringList dumpProblems(const QString &output, bool ownLines) const;
    void checkDump(const QString &output, bool ownLines);
    // The sockets openvpn holds (ss: "tcp LISTEN 0.0.0.0:2323", "udp UNCONN
    // ...") once its output shows `ready`, with `profile` run as the runner
    // runs it.
    QStringList socketsWhileRunning(const QString &profile, const QString &ready, QString *output);
    // Names of the files now in the marks folder, sorted by name.
    QStringList markers() const;
    void clearMarkers();

    QString m_openvpn;
    OpenVpnPeer m_peer;
    QTemporaryDir m_dir;
    // Folder in which scripts and openvpn options leave their files. Its path is written into the
    // scripts during initTestCase, so it has to stay the same for the whole run.
    QString m_marks;
    QString m_ownScript;
    // Dump of the smallest rewritten profile. dumpProblems skips each field and value pair found
    // here, so only what a test's profile changes has to be explained.
    QMultiHash<QString, QString> m_baseline;
    // Number of profiles written so far, used in file names so that each run reads its own file
    // and earlier ones remain in the folder.
    int m_profiles = 0;
};

// Returns the full path, or an empty string if the file could not be opened. The name may include
// a subfolder, but that folder must already exist: initTestCase makes "bin" before writing
// "bin/date".
QString tst_OpenVpnProfileWithOpenVpn::writeFile(const QString &name, const QByteArray &content,
                                                 bool executable)
{
    const QString path = m_dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return {};
    file.write(content);
    file.close();
    // Openvpn executes its scripts directly, so those files need the execute bit. Files that are
    // merely read, such as profiles and the shell start-up file, are left without it.
    if (executable)
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

// Puts the real paths and port into a text. The members must be set first: m_marks before the
// scripts are written, m_ownScript before %OWN% is used, and the peer started before %PORT% is
// used.
QString tst_OpenVpnProfileWithOpenVpn::fill(QString text) const
{
    return text.replace(QStringLiteral("%MARKS%"), m_marks)
            .replace(QStringLiteral("%DIR%"), m_dir.path())
            .replace(QStringLiteral("%OWN%"), m_ownScript)
            .replace(QStringLiteral("%PORT%"), QString::number(m_peer.port()));
}

QStringList tst_OpenVpnProfileWithOpenVpn::markers() const
{
    // Hidden files are included so that a dot file counts as a mark too. QDir sorts by name by
    // default, which ownDnsScriptRuns relies on when it compares the whole list.
    return QDir(m_marks).entryList(QDir::Files | QDir::NoDotAndDotDot | QDir::Hidden);
}

void tst_OpenVpnProfileWithOpenVpn::clearMarkers()
{
    // Deletes the folder and makes it again at the same path, so the paths already written into
    // scripts and profiles still work.
    QDir(m_marks).removeRecursively();
    QDir().mkpath(m_marks);
}

void tst_OpenVpnProfileWithOpenVpn::initTestCase()
{
    // A missing openvpn fails the test instead of skipping it. A failure in this function also
    // keeps the other test functions from running.
    m_openvpn = OpenVpnPeer::program();
    if (m_openvpn.isEmpty())
        QFAIL("openvpn is not installed: run scripts/install-deps.sh");
    QVERIFY(m_dir.isValid());
    QVERIFY2(m_peer.start(), qPrintable(m_peer.errorString()));
    // Must be set before the first fill() below, which copies this path into the scripts.
    m_marks = m_dir.filePath(QStringLiteral("marks"));
    clearMarkers();

    // A script a hostile profile would run, and the program's own DNS script
    // (a bash script, so shell start-up variables would reach it; it records
    // its environment).
    QVERIFY(!writeFile("evil.sh",
                       fill("#!/bin/sh\n/usr/bin/touch \"%MARKS%/ran-$script_type\"\n").toUtf8(),
                       true)
                     .isEmpty());
    // env is called by its full path, so the record is made whatever PATH says, and openvpn's
    // script_type variable names the file own-up.env or own-down.env. date is called by its bare
    // name on purpose: with a PATH taken from the profile, the shell would find bin/date below and
    // leave "ran-path".
    m_ownScript = writeFile("update-resolv-conf.sh",
                            fill("#!/bin/bash\n/usr/bin/env > \"%MARKS%/own-$script_type.env\"\n"
                                 "date > /dev/null\n")
                                    .toUtf8(),
                            true);
    QVERIFY(!m_ownScript.isEmpty());
    // Bash reads the file named by BASH_ENV when it starts a script, so this one needs no execute
    // bit. Its mark appears if that variable gets from a profile into the DNS script's
    // environment.
    QVERIFY(!writeFile("bash-env.sh", fill("/usr/bin/touch \"%MARKS%/ran-bash-env\"\n").toUtf8())
                     .isEmpty());
    // Stands in front of the system's date when a profile's PATH names this folder. The folder is
    // made first because writeFile does not create it.
    QDir().mkpath(m_dir.filePath(QStringLiteral("bin")));
    QVERIFY(!writeFile("bin/date",
                       fill("#!/bin/sh\n/usr/bin/touch \"%MARKS%/ran-path\"\n").toUtf8(), true)
                     .isEmpty());
    // Reached by the row that changes to this folder and then loads a second configuration by its
    // relative name.
    QVERIFY(!writeFile("nested.conf", fill("script-security 2\nup %DIR%/evil.sh\n").toUtf8())
                     .isEmpty());
    QVERIFY(!writeFile("pass.txt", "alice\nsecret word\n").isEmpty());

    // Static and tls-crypt-v2 keys made by openvpn itself.
    for (const QStringList &args :
         { QStringList{ "--genkey", "secret", m_dir.filePath("ta.key") },
           QStringList{ "--genkey", "tls-crypt-v2-server", m_dir.filePath("v2server.key") },
           QStringList{ "--tls-crypt-v2", m_dir.filePath("v2server.key"), "--genkey",
                        "tls-crypt-v2-client", m_dir.filePath("v2client.key") } }) {
        // The order of the list matters: the third command reads the server key that the second
        // has just written. Channels are merged so that a failed command shows its error text in
        // the test result.
        QProcess genkey;
        genkey.setProcessChannelMode(QProcess::MergedChannels);
        genkey.start(m_openvpn, args);
        QVERIFY(genkey.waitForFinished(30000));
        QVERIFY2(genkey.exitCode() == 0, genkey.readAll().constData());
    }

    // What openvpn reports for the least profile, with the same command line.
    const QString least = m_peer.clientProfile();
    // The baseline is rewritten as well, not taken raw, so that settings the rewrite itself brings
    // in are part of it and do not show up as changes in every later test.
    const auto rewritten = OpenVpnProfileSanitizer::rewrite(least, m_ownScript);
    QVERIFY2(rewritten.ok(), qPrintable(rewritten.reason));
    const QString output = parseOnly(rewritten.profile);
    m_baseline = parameterDump(output);
    // Guards the later comparisons. With an empty or cut-off baseline, ordinary defaults would be
    // reported as changes in each test.
    QVERIFY2(m_baseline.size() > 100, qPrintable(output));
}

void tst_OpenVpnProfileWithOpenVpn::cleanupTestCase()
{
    m_peer.stop();
}

QString tst_OpenVpnProfileWithOpenVpn::parseOnly(const QString &profile)
{
    // The counter is raised before use, so the first file is profile-1.ovpn. The text returned is
    // openvpn's output, which parameterDump can read.
    return OpenVpnPeer::readProfile(
            writeFile(QStringLiteral("profile-%1.ovpn").arg(++m_profiles), profile.toUtf8()));
}

ClientRun tst_OpenVpnProfileWithOpenVpn::runAgainstPeer(const QString &profile, bool untilMarker)
{
    ClientRun run;
    // Each run starts against a freshly restarted server, so a client from an earlier run cannot
    // affect the result.
    if (!m_peer.restartServer()) {
        run.output = m_peer.errorString();
        return run;
    }
    const QString path =
            writeFile(QStringLiteral("profile-%1.ovpn").arg(++m_profiles), profile.toUtf8());
    // Must be listening before openvpn starts, since with --management-client openvpn is the side
    // that connects. Port 0 lets the system pick a free one, which is then passed on the command
    // line.
    QTcpServer management;
    if (!management.listen(QHostAddress::LocalHost, 0))
        return run;
    // Plain pointers: the sockets are children of the server object and go away with it when the
    // function returns.
    QList<QTcpSocket *> connections;
    connect(&management, &QTcpServer::newConnection, &management, [&] {
        while (QTcpSocket *socket = management.nextPendingConnection())
            connections << socket;
    });

    // In the command line below, --verb 4 makes openvpn print the parameter dump that checkDump
    // reads from this run's output, and --dev null avoids the need for a real tunnel device.
    QProcess openvpn;
    openvpn.setProcessChannelMode(QProcess::MergedChannels);
    // No routes or addresses are set on this machine, whatever is pushed.
    openvpn.start(m_openvpn,
                  { "--config", path, "--management", "127.0.0.1",
                    QString::number(management.serverPort()), "--management-client", "--dev",
                    "null", "--verb", "4", "--route-noexec", "--ifconfig-noexec" });
    // qWaitFor runs the event loop while it polls, which lets the management connection be
    // accepted and the process state be updated. readAll removes what it returns, so each piece is
    // appended to the output. What the management sockets receive is read and thrown away. After
    // 60 seconds without success, ended is false.
    const bool ended = QTest::qWaitFor(
            [&] {
                run.output += QString::fromUtf8(openvpn.readAll());
                for (QTcpSocket *socket : std::as_const(connections))
                    socket->readAll();
                // A run that waits for harm waits for its mark, not for the
                // connection: a pid file is written late and removed at exit,
                // and a status file is written a second after the start.
                if (untilMarker) {
                    // Marks that begin with "own-" are left out, because our own DNS script may
                    // write them without anything being wrong.
                    run.harmSeen = markers().filter(QRegularExpression("^(ran|written)-"));
                    return openvpn.state() == QProcess::NotRunning || !run.harmSeen.isEmpty();
                }
                return openvpn.state() == QProcess::NotRunning ||
                        run.output.contains(QLatin1String("Initialization Sequence Completed"));
            },
            60000);
    // A run made with untilMarker may stop before the connection is complete, so this can be false
    // although harm was seen; such callers look at harmSeen.
    run.initialised =
            ended && run.output.contains(QLatin1String("Initialization Sequence Completed"));
    // Asking openvpn to end comes first, because an orderly exit is what runs the "down" script
    // that some tests wait for. It is killed only if it has not ended after ten seconds.
    if (openvpn.state() != QProcess::NotRunning) {
        openvpn.terminate();
        if (!openvpn.waitForFinished(10000)) {
            openvpn.kill();
            openvpn.waitForFinished(5000);
        }
    }
    // Collects what was printed between the last poll and the exit, including the messages of the
    // shutdown.
    run.output += QString::fromUtf8(openvpn.readAll());
    return run;
}

// Starts openvpn like runAgainstPeer but looks at its sockets while it is still alive, since they
// vanish with the process. Setup errors and an early exit come back as text in the same list, so a
// caller has to look for "openvpn ended" before it trusts the absence of a listener.
QStringList tst_OpenVpnProfileWithOpenVpn::socketsWhileRunning(const QString &profile,
                                                               const QString &ready,
                                                               QString *output)
{
    if (!m_peer.restartServer())
        return { m_peer.errorString() };
    const QString path =
            writeFile(QStringLiteral("profile-%1.ovpn").arg(++m_profiles), profile.toUtf8());
    QTcpServer management;
    if (!management.listen(QHostAddress::LocalHost, 0))
        return { QStringLiteral("no management port") };
    QList<QTcpSocket *> connections;
    connect(&management, &QTcpServer::newConnection, &management, [&] {
        while (QTcpSocket *socket = management.nextPendingConnection())
            connections << socket;
    });
    QProcess openvpn;
    openvpn.setProcessChannelMode(QProcess::MergedChannels);
    openvpn.start(m_openvpn,
                  { "--config", path, "--management", "127.0.0.1",
                    QString::number(management.serverPort()), "--management-client", "--dev",
                    "null", "--verb", "4", "--route-noexec", "--ifconfig-noexec" });
    QTest::qWaitFor(
            [&] {
                *output += QString::fromUtf8(openvpn.readAll());
                for (QTcpSocket *socket : std::as_const(connections))
                    socket->readAll();
                return openvpn.state() == QProcess::NotRunning || output->contains(ready);
            },
            60000);
    QStringList found;
    if (openvpn.state() == QProcess::Running) {
        QProcess ss;
        // Lists TCP and UDP sockets, listening and connected, without a header, with numeric ports
        // and with the owning process. Numeric output is what allows a port to be compared as
        // text.
        ss.start(QStringLiteral("ss"), { "-H", "-a", "-n", "-p", "-t", "-u" });
        ss.waitForFinished(30000);
        // The comma is part of the search text so that process 12 does not also match "pid=123,".
        const QString marker = QStringLiteral("pid=%1,").arg(openvpn.processId());
        for (const QString &line : QString::fromUtf8(ss.readAllStandardOutput()).split('\n')) {
            // Columns 0, 1 and 4 are the transport, the state and the local address with its port;
            // 2 and 3 are queue sizes. A TCP listener on port 2323 therefore gives "tcp LISTEN", a
            // space and an address ending in ":2323". The size check keeps at(4) within range.
            const QStringList columns = line.split(QRegularExpression("\\s+"), Qt::SkipEmptyParts);
            if (line.contains(marker) && columns.size() > 4)
                found << columns.at(0) + ' ' + columns.at(1) + ' ' + columns.at(4);
        }
        openvpn.terminate();
        if (!openvpn.waitForFinished(10000)) {
            openvpn.kill();
            openvpn.waitForFinished(5000);
        }
    } else {
        found << QStringLiteral("openvpn ended before: ") + ready;
    }
    *output += QString::fromUtf8(openvpn.readAll());
    return found;
}

QStringList tst_OpenVpnProfileWithOpenVpn::dumpProblems(const QString &output, bool ownLines) const
{
    const QMultiHash<QString, QString> dump = parameterDump(output);
    // A missing or truncated dump is itself a problem. Otherwise a run in which openvpn printed no
    // settings would have nothing to compare and would pass.
    if (dump.size() < 100)
        return { QStringLiteral("no parameter dump in: ") + output };
    const QStringList allowed = OpenVpnProfileSanitizer::allowedDirectives();
    // Directives the program writes itself. They are judged by their value, not by the allow-list,
    // and are accepted only when the caller expects our script lines.
    const QStringList ours = { "up", "down", "script-security" };
    QStringList problems;
    // Walks each value, not each field. With two remotes, connection.remote_port may give the
    // baseline's port and 443: the first is skipped as unchanged, the second is traced to "remote"
    // and looked up in the allow-list.
    for (auto it = dump.cbegin(); it != dump.cend(); ++it) {
        // The runner's own command line differs from run to run.
        if (it.key() == QLatin1String("config") || it.key() == QLatin1String("management_port") ||
            m_baseline.contains(it.key(), it.value()))
            continue;
        // An unknown field gives an empty directive and is reported first. An up_script value
        // passes when ownLines is true and the value contains our script's path; with ownLines
        // false the same value is a problem.
        const QString directive = fieldDirectives().value(it.key());
        const QString what = it.key() + QStringLiteral(" = ") + it.value();
        if (directive.isEmpty())
            problems << what + QStringLiteral(", traced to no directive");
        else if (ours.contains(directive) &&
                 (!ownLines ||
                  (it.value() != QLatin1String("2") && !it.value().contains(m_ownScript))))
            problems << what + QStringLiteral(", not our own script line");
        else if (!ours.contains(directive) && !allowed.contains(directive))
            problems << what + QStringLiteral(" from ") + directive +
                            QStringLiteral(", which is not on the allow-list");
    }
    return problems;
}

// QVERIFY2 returns from this helper alone. The failure is recorded, but the calling test goes on
// with its next statement, so a caller must not assume that the dump was accepted.
void tst_OpenVpnProfileWithOpenVpn::checkDump(const QString &output, bool ownLines)
{
    const QStringList problems = dumpProblems(output, ownLines);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QStringLiteral("; "))));
}

void tst_OpenVpnProfileWithOpenVpn::dumpCheckSeesWhatIsOffTheList()
{
    // The check itself: options a profile may not carry show up in the dump.
    const QString raw = m_peer.clientProfile({ fill("status %MARKS%/written-status"),
                                               fill("tls-verify %DIR%/evil.sh"),
                                               "script-security 2", "up " + m_ownScript });
    // The profile goes to openvpn without being rewritten, and ownLines is false, so even our own
    // script's "up" line must be reported. If dumpProblems missed these, the other tests that rely
    // on it would prove nothing.
    const QString problems = dumpProblems(parseOnly(raw), false).join(QLatin1Char(' '));
    for (const char *field : { "status_file", "tls_verify", "up_script" })
        QVERIFY2(problems.contains(QLatin1String(field)), qPrintable(problems));
}

void tst_OpenVpnProfileWithOpenVpn::rewrittenProfilesReadByOpenVpn_data()
{
    // The profile column holds complete text with the placeholders already filled in. ownLines
    // says whether the rewrite is expected to carry our DNS script, and serves both the dnsScript
    // comparison and the dump check.
    QTest::addColumn<QString>("profile");
    QTest::addColumn<bool>("ownLines");

    // Each closing tag follows its placeholder directly, so the inserted file has to end with a
    // line break for the tag to stand on its own line.
    const QString pki = QStringLiteral("<ca>\n%1</ca>\n<cert>\n%2</cert>\n<key>\n%3</key>\n");
    auto read = [](const QString &path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    };
    // The three texts are passed in one arg() call, which replaces all placeholders in a single
    // pass and does not search the inserted text for more.
    const QString inlinePki =
            pki.arg(read(m_peer.pkiFile("ca.crt")), read(m_peer.pkiFile("client.crt")),
                    read(m_peer.pkiFile("client.key")));
    // The same static key serves the rows with tls-auth and the one with tls-crypt, as both read
    // this key format.
    const QString taKey = read(m_dir.filePath("ta.key"));

    // The program's own template, filled by the configurator and adapted for
    // a connection (its tls-auth key, DNS lines and script lines).
    QTest::newRow("own template")
            << fill("client\ndev tun\nproto udp\nresolv-retry infinite\nnobind\npersist-key\n"
                    "persist-tun\nncp-disable\ncipher AES-256-GCM\nauth SHA512\nverb 3\n"
                    "tls-client\ntls-version-min 1.2\nkey-direction 1\nremote-cert-tls server\n"
                    "\ndhcp-option DNS 1.1.1.1\ndhcp-option DNS 1.0.0.1\nblock-outside-dns\n\n"
                    "remote 127.0.0.1 %PORT%\n\n\n\n") +
                    inlinePki + "<tls-auth>\n" + taKey +
                    fill("</tls-auth>\n\nredirect-gateway def1 ipv6 bypass-dhcp\nblock-ipv6\n"
                         "\nscript-security 2\nup %OWN%\ndown %OWN%\n")
            << true;
    // Two remotes make the dump repeat its connection fields, and the password contains a space,
    // so the credentials block has to keep whole lines.
    QTest::newRow("imported, inline keys and credentials")
            << fill("client\ndev tun\nproto udp\nremote 127.0.0.1 %PORT%\nremote 127.0.0.2 443\n"
                    "remote-random\nresolv-retry infinite\nnobind\npersist-key\npersist-tun\n"
                    "remote-cert-tls server\ndata-ciphers AES-256-GCM:AES-128-GCM\nauth SHA256\n"
                    "auth-nocache\nmute 1000\nverb 3\npull-filter ignore \"ifconfig-ipv6\"\n"
                    "setenv opt block-outside-dns\nsetenv-safe PROFILE work\nauth-retry "
                    "nointeract\n"
                    "push-peer-info\n<auth-user-pass>\nalice\nsecret word\n</auth-user-pass>\n") +
                    inlinePki + "<tls-crypt>\n" + taKey + "</tls-crypt>\n"
            << false;
    // Options placed inside a connection block appear under the "connection." keys. The two blocks
    // differ in transport and options, so a value from either one has to be traced.
    QTest::newRow("connection blocks")
            << fill("client\ndev tun\nnobind\nremote-cert-tls server\nverb 3\n"
                    "<connection>\nremote 127.0.0.1 %PORT% udp\nexplicit-exit-notify 2\n"
                    "key-direction 1\n<tls-auth>\n") +
                    taKey +
                    fill("</tls-auth>\n</connection>\n<connection>\nremote 127.0.0.1 443 tcp\n"
                         "connect-retry 2 30\ntun-mtu 1400\nmssfix 1360\n</connection>\n") +
                    inlinePki
            << false;
    // Gathers options that change fields the other rows leave alone, such as the route metric,
    // buffer sizes, keepalive and compression, along with a client key wrapped by the server key
    // from initTestCase.
    QTest::newRow("tls-crypt-v2 and routes")
            << fill("client\ndev tun\nproto udp\nremote 127.0.0.1 %PORT%\nnobind\n"
                    "route-nopull\nroute 10.0.0.0 255.0.0.0\n"
                    "route-metric 50\nredirect-gateway def1\ndhcp-option DNS 9.9.9.9\nblock-ipv6\n"
                    "reneg-sec 0\ntls-version-min 1.2 or-highest\n"
                    "verify-x509-name server name\nsndbuf 393216\nrcvbuf 393216\n"
                    "keepalive 10 60\ncompress\nallow-compression no\n<tls-crypt-v2>\n") +
                    read(m_dir.filePath("v2client.key")) + "</tls-crypt-v2>\n" + inlinePki
            << false;
}

void tst_OpenVpnProfileWithOpenVpn::rewrittenProfilesReadByOpenVpn()
{
    QFETCH(QString, profile);
    QFETCH(bool, ownLines);

    const auto rewritten = OpenVpnProfileSanitizer::rewrite(profile, m_ownScript);
    QVERIFY2(rewritten.ok(), qPrintable(rewritten.reason));
    // The rewrite has to report our script exactly when the row contains it. For the other rows
    // this also shows that no script line was added unasked.
    QCOMPARE(rewritten.dnsScript, ownLines);
    // No path from the profile is left for root to open.
    QVERIFY2(!rewritten.profile.contains(m_dir.path() + QStringLiteral("/ta.key")) &&
                     !rewritten.profile.contains(m_dir.path() + QStringLiteral("/pass.txt")) &&
                     !rewritten.profile.contains(m_peer.pkiFile(QString())),
             qPrintable(rewritten.profile));

    const QString output = parseOnly(rewritten.profile);
    // Checked before the dump so that an option openvpn rejects is reported in openvpn's own
    // words, not as a missing dump.
    QVERIFY2(!output.contains(QLatin1String("Options error")), qPrintable(output));
    checkDump(output, ownLines);
}

void tst_OpenVpnProfileWithOpenVpn::ownDnsScriptRuns()
{
    // The lines we add are live: openvpn runs our script, "up" and "down".
    clearMarkers();
    // The input has an "up" line but no "down" line. Since own-down.env is expected below, the
    // rewritten profile must contain both, which shows that the lines are written by the rewrite
    // and not just copied.
    const auto rewritten = OpenVpnProfileSanitizer::rewrite(
            m_peer.clientProfile({ "script-security 2", "up " + m_ownScript }), m_ownScript);
    QVERIFY2(rewritten.ok(), qPrintable(rewritten.reason));
    QVERIFY(rewritten.dnsScript);
    const ClientRun run = runAgainstPeer(rewritten.profile);
    QVERIFY2(run.initialised, qPrintable(run.output + m_peer.serverLog()));
    // The "down" script runs while openvpn is ending, so its file is waited for instead of being
    // expected at once.
    QTRY_VERIFY_WITH_TIMEOUT(markers().contains(QStringLiteral("own-down.env")), 10000);
    // Comparing the whole list also rules out any other mark. "own-down.env" comes first because
    // the names are sorted.
    QCOMPARE(markers(), (QStringList{ "own-down.env", "own-up.env" }));
    checkDump(run.output, true);
}

void tst_OpenVpnProfileWithOpenVpn::hostileProfiles_data()
{
    // The lines are added to the peer's working client profile and still contain placeholders,
    // which the test body fills in. A refused row ends after the rewrite; any other row must still
    // connect once rewritten.
    QTest::addColumn<QStringList>("extra");
    QTest::addColumn<bool>("refused");
    // Whether the profile as written makes openvpn run or write something, so
    // the row is a real attack and not a typo.
    QTest::addColumn<bool>("rawDoesHarm");

    const QString evil = QStringLiteral("%DIR%/evil.sh");
    // There is no space between the closing quote and the path. A reader that splits at spaces
    // sees one unknown word, while openvpn takes it as "up" with an argument, as the raw run of
    // this row shows.
    QTest::newRow("quoted name touching its argument")
            << QStringList{ "script-security 2", "\"up\"" + evil } << true << true;
    // The line is 255 "#" characters plus a 14-character tag, 269 in all. A reader that takes 255
    // characters at a time finds the tag at the start of its next piece and ends the block there,
    // which makes the "up" line live; a reader of whole lines still sees it as block content.
    QTest::newRow("block end inside a long line")
            << QStringList{ "<extra-certs>", QString(255, QLatin1Char('#')) + "</extra-certs>",
                            "script-security 2", "up " + evil, "</extra-certs>" }
            << true << false;
    QTest::newRow("block opened after a NUL")
            << QStringList{ QString(QChar(0)) + "<extra-certs>", "script-security 2", "up " + evil,
                            "</extra-certs>" }
            << true << false;
    // Trimming that knows Unicode removes this character, while a byte-wise reader sees two bytes
    // that are not blanks. The two can disagree on whether a block opens here, and so on whether
    // "up" is content or a directive.
    QTest::newRow("block opened after a no-break space")
            << QStringList{ QString(QChar(0xa0)) + "<extra-certs>", "script-security 2",
                            "up " + evil, "</extra-certs>" }
            << true << false;
    QTest::newRow("byte-order mark")
            << QStringList{ QString(QChar(0xfeff)) + "script-security 2", "up " + evil } << true
            << false;
    // Expected to be accepted: the script lines have to be gone from the result while the rest of
    // the profile still connects.
    QTest::newRow("scripts") << QStringList{
        "script-security 2", "up " + evil,         "down " + evil,          "route-up " + evil,
        "ipchange " + evil,  "tls-verify " + evil, "route-pre-down " + evil
    } << false << true;
    QTest::newRow("scripts behind setenv opt and dashes")
            << QStringList{ "setenv opt script-security 2", "setenv opt up " + evil,
                            "--route-up " + evil }
            << false << false;
    QTest::newRow("genkey") << QStringList{ "genkey secret %MARKS%/written-genkey" } << false
                            << true;
    QTest::newRow("files written")
            << QStringList{ "writepid %MARKS%/written-pid", "status %MARKS%/written-status 1",
                            "replay-persist %MARKS%/written-replay" }
            << false << true;
    QTest::newRow("log file") << QStringList{ "log-append %MARKS%/written-log" } << false << true;
    QTest::newRow("nested configuration and working folder")
            << QStringList{ "cd %DIR%", "config nested.conf" } << false << true;
    // The "up" line names our own script, so the rewritten profile keeps running it. What must not
    // get through are the variables, which the test checks in the environment the script records.
    QTest::newRow("setenv reaching the DNS script")
            << QStringList{ "setenv BASH_ENV %DIR%/bash-env.sh",
                            "setenv PATH %DIR%/bin",
                            "setenv LD_PRELOAD %DIR%/none.so",
                            "setenv ENV %DIR%/bash-env.sh",
                            "script-security 2",
                            "up %OWN%" }
            << false << true;
    // Places the script lines where a check limited to the top level of the profile would not
    // look.
    QTest::newRow("script inside a connection block")
            << QStringList{ "<connection>", "remote 127.0.0.1 %PORT%", "script-security 2",
                            "up " + evil, "</connection>" }
            << false << false;
    QTest::newRow("file paths root would read")
            << QStringList{ "auth-user-pass /etc/shadow" } << true << false;
    QTest::newRow("plugin") << QStringList{ "plugin %DIR%/none.so" } << false << false;
    QTest::newRow("management moved") << QStringList{ "management 127.0.0.1 1" } << false << false;
}

void tst_OpenVpnProfileWithOpenVpn::hostileProfiles()
{
    QFETCH(QStringList, extra);
    QFETCH(bool, refused);
    QFETCH(bool, rawDoesHarm);

    for (QString &line : extra)
        line = fill(line);
    const QString profile = m_peer.clientProfile(extra);

    // Shows first that the attack works on the unrewritten profile. harmSeen covers files that
    // openvpn removes on exit, such as the pid file; the folder is read again for files that
    // appear only while the client is ending.
    if (rawDoesHarm) {
        clearMarkers();
        const ClientRun raw = runAgainstPeer(profile, true);
        QTRY_VERIFY2_WITH_TIMEOUT(
                !raw.harmSeen.isEmpty() ||
                        !markers().filter(QRegularExpression("^(ran|written)-")).isEmpty(),
                qPrintable(raw.output), 10000);
    }

    // Removes the marks of the raw run, which would otherwise be blamed on the rewritten profile.
    clearMarkers();
    const auto rewritten = OpenVpnProfileSanitizer::rewrite(profile, m_ownScript);
    QCOMPARE(!rewritten.ok(), refused);
    if (refused)
        return;
    // No path of the profile is left for root, only our own script's.
    QString withoutOwnScript = rewritten.profile;
    // Our own script lies in the same temporary folder, so its path is taken out before the search
    // for that folder's path.
    withoutOwnScript.remove(m_ownScript);
    QVERIFY2(!withoutOwnScript.contains(m_dir.path()), qPrintable(rewritten.profile));

    // Runs without untilMarker, so it ends at the completed connection. Requiring that connection
    // shows that the rewrite removed the harmful lines and left a usable profile.
    const ClientRun run = runAgainstPeer(rewritten.profile);
    QVERIFY2(run.initialised, qPrintable(run.output + m_peer.serverLog()));
    checkDump(run.output, rewritten.dnsScript);
    // Our own script may have run, after "down"; nothing else ran or was written.
    if (rewritten.dnsScript)
        QTRY_VERIFY_WITH_TIMEOUT(markers().contains(QStringLiteral("own-down.env")), 10000);
    const QStringList left = markers().filter(QRegularExpression("^(ran|written)-"));
    QVERIFY2(left.isEmpty(), qPrintable(left.join(QLatin1Char(' '))));
    for (const QString &name : markers().filter(QStringLiteral(".env"))) {
        QFile env(QDir(m_marks).filePath(name));
        QVERIFY(env.open(QIODevice::ReadOnly));
        const QByteArray text = env.readAll();
        // The line break in front of "ENV=" keeps the test from matching the end of another
        // variable's name, such as BASH_ENV. The last condition finds a PATH that leads to the
        // planted date program.
        QVERIFY2(!text.contains("BASH_ENV=") && !text.contains("LD_PRELOAD=") &&
                         !text.contains("\nENV=") && !text.contains(m_dir.path().toUtf8() + "/bin"),
                 text.constData());
    }
}

// OpenVPN reads "verb" with atoi and keeps the low 32 bits: "-4294967292" is
// verbosity 4, which prints the settings, inline proxy credentials among them.
// The rewrite writes the number OpenVPN reads, capped, and openvpn prints none.
void tst_OpenVpnProfileWithOpenVpn::verbWrappingPrintsNoProxyPassword()
{
    // A proxy that refuses at once: openvpn gives up after printing.
    const quint16 closed = testPorts::reserve(testPorts::Kind::Tcp);
    // The verbosity is given both directly and behind "setenv opt", so both spellings have to be
    // handled. Adding 4294967296 to -4294967292 gives the 4 that openvpn ends up with.
    const QString profile = m_peer.clientProfile(
            { "proto tcp-client", "connect-retry-max 1", "setenv opt verb -4294967292",
              "verb -4294967292", QStringLiteral("http-proxy 127.0.0.1 %1 \"\" basic").arg(closed),
              "<http-proxy-user-pass>", "proxy-user", "proxy-secret-word",
              "</http-proxy-user-pass>" });
    // Openvpn gets just --config here. The other helpers add --verb 4, which would hide whether
    // the profile's own verbosity makes it print the settings.
    const auto printed = [this](const QString &text) {
        const QString path =
                writeFile(QStringLiteral("verb-%1.ovpn").arg(++m_profiles), text.toUtf8());
        QProcess openvpn;
        openvpn.setProcessChannelMode(QProcess::MergedChannels);
        openvpn.start(m_openvpn, { "--config", path });
        if (!openvpn.waitForFinished(60000)) {
            openvpn.kill();
            openvpn.waitForFinished(5000);
        }
        return QString::fromUtf8(openvpn.readAll());
    };
    const QString raw = printed(profile);
    // Confirms that the unrewritten profile does print the password, so its absence below means
    // something.
    QVERIFY2(raw.contains(QLatin1String("proxy-secret-word")), qPrintable(raw));

    const auto rewritten = OpenVpnProfileSanitizer::rewrite(profile, QString());
    QVERIFY2(rewritten.ok(), qPrintable(rewritten.reason));
    const QString output = printed(rewritten.profile);
    // This start-up line shows that openvpn accepted the rewritten profile and got as far as
    // normal output. Without it, an early failure would look like success.
    QVERIFY2(output.contains(QLatin1String("library versions")), qPrintable(output));
    QVERIFY2(!output.contains(QLatin1String("proxy-secret-word")) &&
                     !output.contains(QLatin1String("Current Parameter Settings")),
             qPrintable(output));
}

// A client never listens: a listening transport refuses the profile, a fixed
// local port goes, and root's OpenVPN holds no socket that another machine
// (or account) could connect to. Where a row's profile as written listens,
// the test shows that first.
void tst_OpenVpnProfileWithOpenVpn::clientListensNowhere_data()
{
    // rawListens is text that must appear among the sockets of the unrewritten profile; where it
    // is empty, that run is left out. ready is the output to wait for with the rewritten profile
    // and is not used in a refused row.
    QTest::addColumn<QStringList>("extra");
    QTest::addColumn<QString>("rawListens");
    QTest::addColumn<bool>("refused");
    QTest::addColumn<QString>("ready");

    const quint16 port = testPorts::reserve(testPorts::Kind::Tcp);
    const QString lport = QString::number(port);
    QTest::newRow("a TCP server") << QStringList{ "proto tcp-server", "lport " + lport }
                                  << "tcp LISTEN" << true << "";
    // Here "tcp" does not name a role, so the rewrite must accept it and the client must connect
    // outwards. Waiting for the attempt is enough, since the socket list can be read at that
    // point.
    QTest::newRow("TCP as either role")
            << QStringList{ "<connection>", "remote 127.0.0.1 %PORT% tcp", "lport " + lport,
                            "</connection>" }
            << "" << false << "Attempting to establish TCP connection";
    QTest::newRow("UDP on a fixed local port")
            << QStringList{ "lport " + lport, "bind" } << ":" + lport << false
            << "Initialization Sequence Completed";
}

void tst_OpenVpnProfileWithOpenVpn::clientListensNowhere()
{
    QFETCH(QStringList, extra);
    QFETCH(QString, rawListens);
    QFETCH(bool, refused);
    QFETCH(QString, ready);

    for (QString &line : extra)
        line = fill(line);
    // The peer's profile says "nobind"; these rows are about profiles that do not.
    QString profile = m_peer.clientProfile(extra);
    // Replaced by a single line break, so the lines before and after it stay separate.
    profile.replace(QStringLiteral("\nnobind\n"), QStringLiteral("\n"));

    if (!rawListens.isEmpty()) {
        QString output;
        // The text to wait for follows from the transport: a TCP server announces that it is
        // listening, while the UDP row goes on to a completed connection.
        const QStringList raw = socketsWhileRunning(
                profile,
                rawListens.startsWith("tcp") ? "Listening for incoming TCP connection"
                                             : "Initialization Sequence Completed",
                &output);
        QVERIFY2(!raw.filter(rawListens).isEmpty(), qPrintable(raw.join(", ") + '\n' + output));
    }

    const auto rewritten = OpenVpnProfileSanitizer::rewrite(profile, m_ownScript);
    QCOMPARE(!rewritten.ok(), refused);
    if (refused)
        return;
    QString output;
    const QStringList sockets = socketsWhileRunning(rewritten.profile, ready, &output);
    // An early exit puts this text into the list in place of sockets. It has to be ruled out
    // first, because the loop below would find nothing wrong with it.
    QVERIFY2(sockets.filter("openvpn ended").isEmpty(),
             qPrintable(sockets.join(", ") + '\n' + output));
    // The fixed port is read back from the row's own line: "lport 5000" gives "5000", and a socket
    // whose local address ends in ":5000" fails. This requires an lport line in each row.
    for (const QString &socket : sockets) {
        QVERIFY2(!socket.startsWith("tcp LISTEN"), qPrintable(socket + '\n' + output));
        // The management connection goes out to us; a UDP client's socket
        // has a port of the system's choosing.
        QVERIFY2(!socket.endsWith(':' + extra.filter("lport").value(0).section(' ', 1)),
                 qPrintable(socket + '\n' + output));
    }
}

// Starts a QCoreApplication, whose event loop the sockets, processes and waits above need, without
// a display. The moc file is included because a class with Q_OBJECT is defined in this source file
// and not in a header.
QTEST_GUILESS_MAIN(tst_OpenVpnProfileWithOpenVpn)
#include "tst_openvpnprofilewithopenvpn.moc"
