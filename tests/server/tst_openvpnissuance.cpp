/*
 * Issues OpenVPN clients over SSH into a fake container, then checks the results with openssl and
 * with live OpenVPN handshakes, some of them under a shifted clock. The server, the login key and
 * the container's PKI are built once and shared by the tests, so their order matters: the issuing
 * test leaves its profile in a member, and the tests that connect skip when it is empty. The
 * renewal tests age the container's server certificate in place and swap the docker shim, then
 * copy the kept certificate back and link the real docker again.
 */
#include "configs/openvpnprotocolconfig.h"
#include "core/containerutils.h"
#include "openvpnpeer.h"
#include "server/openvpnconfigurator.h"
#include "server/openvpncrl.h"
#include "server/renewalnotices.h"
#include "server/scriptregistry.h"
#include "server/scriptsplicing.h"
#include "server/scriptvars.h"
#include "server/sshsession.h"
#include "sshtestserver.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <chrono>
#include <memory>

using namespace corvane;
using namespace std::chrono_literals;

namespace {

// The fake docker, with a stand-in server started in the container after
// each restart: the peer of this test runs outside, while the program looks
// inside for a process of that name listening on its file's port.
const QByteArray kServerAfterRestart = R"SH(#!/bin/sh
real="$(dirname "$0")/../libexec/docker"
"$real" "$@" || exit
[ "$1" = restart ] || exit 0
exec "$real" exec -d "$2" sh -c '[ -s /opt/corvane/openvpn/server.conf ] || echo "port 1194" >/opt/corvane/openvpn/server.conf; exec openvpn --config /opt/corvane/openvpn/server.conf --daemon'
)SH";
// Called as openvpn --config FILE --daemon, so $2 is the file, and the first line whose first word
// is "port" gives the number. The waiting subshell keeps a process with this script's name alive
// for as long as socat listens. Its streams go to /dev/null so that it holds none of the caller's
// open, and the script itself returns at once, as a daemon's parent does.
const QByteArray kOpenVpnStandIn = R"SH(#!/bin/sh
port=$(awk '$1 == "port" { print $2; exit }' "$2")
( socat -u "UDP-RECV:$port" /dev/null & wait ) </dev/null >/dev/null 2>&1 &
exit 0
)SH";

// Writes a shim script. Others get read as well as execute permission, because a script's
// interpreter has to open the file by its path.
bool writeExecutable(const QString &path, const QByteArray &bytes)
{
    // The path may be a symbolic link, as the docker shim is: opening it without this removal
    // would write through the link and overwrite the real program behind it.
    QFile::remove(path);
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() &&
            file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                QFile::ReadOther | QFile::ExeOther);
}

// The result of a finished program. A code of -1 means that it did not start, did not finish in
// time or crashed, so a test for 0 covers those cases too.
struct Run
{
    int code = -1;
    QString out;
};

// Blocks for up to two minutes. Standard error is merged into the output, so a failing openssl
// call brings its own message into the test's report. A program that cannot be started also ends
// in the "did not finish" branch.
Run run(const QString &program, const QStringList &args)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, args);
    if (!process.waitForFinished(120000))
        return { -1, program + QStringLiteral(" did not finish") };
    // After a crash exitCode() has no meaning, hence the check of the exit status first.
    return { process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
             QString::fromUtf8(process.readAll()) };
}

// An unreadable file and an empty one both give an empty string; callers that must tell them apart
// check for the file themselves.
QString readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Opening for writing alone truncates, so earlier content is replaced. Empty text is valid: it
// writes 0 bytes, matches the expected size and leaves an empty file, which the failure test
// relies on.
bool writeFile(const QString &path, const QString &text)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text.toUtf8()) == text.toUtf8().size();
}

// The text between an inline block's tags.
QString block(const QString &profile, const QString &tag)
{
    // The opening tag is matched with its line end, so a tag name that merely appears inside a
    // line of text is not taken for the block.
    const qsizetype begin = profile.indexOf(QStringLiteral("<%1>\n").arg(tag));
    const qsizetype end = profile.indexOf(QStringLiteral("</%1>").arg(tag));
    // A missing closing tag gives -1, which is below any valid begin, so this one comparison also
    // covers it.
    if (begin < 0 || end < begin)
        return {};
    // The 3 stands for "<", ">" and the line end: for "ca" the opening is "<ca>\n", 5 characters,
    // which is 2 + 3. The text keeps the line end before the closing tag, so callers trim it or
    // count it in.
    const qsizetype from = begin + tag.size() + 3;
    return profile.mid(from, end - from);
}

// Child processes started while it lives (openvpn, the server and the client)
// see the clock this many days ahead, through Debian's libfaketime.
class FakeTimeAhead
{
public:
    // Looks for the library under the multiarch folders, such as x86_64-linux-gnu; with several
    // matches the last one wins. Without a match the environment stays untouched and children
    // would run on the real time, so callers must check isAvailable() before they trust a result.
    explicit FakeTimeAhead(int days)
    {
        const QStringList found =
                QDir(QStringLiteral("/usr/lib"))
                        .entryList({ QStringLiteral("*-linux-gnu*") }, QDir::Dirs);
        for (const QString &dir : found) {
            const QString candidate =
                    QStringLiteral("/usr/lib/%1/faketime/libfaketime.so.1").arg(dir);
            if (QFile::exists(candidate))
                m_library = candidate;
        }
        if (m_library.isEmpty())
            return;
        // The dynamic loader reads this when a program starts, so the running test keeps the real
        // clock, and a child that was started in this scope keeps the shifted one after the scope
        // ends.
        qputenv("LD_PRELOAD", m_library.toLocal8Bit());
        qputenv("FAKETIME", QStringLiteral("+%1d").arg(days).toLatin1());
        // The monotonic clock stays real, so that timers and timeouts in the children go on at
        // their normal pace.
        qputenv("FAKETIME_DONT_FAKE_MONOTONIC", "1");
    }
    // The variables are removed, not set back to former values. Two such objects must therefore
    // not overlap: the first to go would end the shift for children the other still means to
    // start.
    ~FakeTimeAhead()
    {
        qunsetenv("LD_PRELOAD");
        qunsetenv("FAKETIME");
        qunsetenv("FAKETIME_DONT_FAKE_MONOTONIC");
    }
    bool isAvailable() const { return !m_library.isEmpty(); }

private:
    QString m_library;
};

// The issued profile made fit for this machine: no tunnel device, no routes,
// the peer's port.
QString localProfile(QString profile, const QString &host, quint16 port)
{
    // With the null device OpenVPN does the whole TLS handshake and key exchange without opening a
    // tunnel interface.
    profile.replace(QStringLiteral("dev tun\n"), QStringLiteral("dev null\n"));
    // The (?m) lets ^ and $ match at each line, so the directive goes whatever its flags are; the
    // empty line left behind means nothing to OpenVPN.
    profile.replace(QRegularExpression(QStringLiteral("(?m)^redirect-gateway.*$")), QString());
    profile.replace(QStringLiteral("$PRIMARY_DNS"), QStringLiteral("1.1.1.1"));
    profile.replace(QStringLiteral("$SECONDARY_DNS"), QStringLiteral("1.0.0.1"));
    // The match is exact, host and port included: a profile issued for another host would keep its
    // remote line and never reach the peer.
    profile.replace(QStringLiteral("remote %1 1194\n").arg(host),
                    QStringLiteral("remote 127.0.0.1 %1\n").arg(port));
    return profile;
}

// Runs the client on the profile until it connects or either side refuses a
// certificate; its output.
QString runClient(const QString &profilePath, OpenVpnPeer &peer)
{
    QProcess client;
    client.setProcessChannelMode(QProcess::MergedChannels);
    // The retry limit makes a client that cannot connect end by itself, which the loop below sees
    // as a state other than Running.
    client.start(OpenVpnPeer::program(),
                 { "--config", profilePath, "--connect-retry-max", "3", "--verb", "3" });
    if (!client.waitForStarted(10000))
        return client.errorString();
    // The peer may have served an earlier client, so just the log text from here on counts.
    // Without this offset an old VERIFY ERROR would stop the next run at once.
    const qsizetype seen = peer.serverLog().size();
    QString output;
    QDeadlineTimer deadline(60000);
    while (!deadline.hasExpired() && client.state() == QProcess::Running &&
           !output.contains(QLatin1String("Initialization Sequence Completed")) &&
           !output.contains(QLatin1String("VERIFY ERROR")) &&
           !peer.serverLog().mid(seen).contains(QLatin1String("VERIFY ERROR"))) {
        // The short wait bounds each round, so that the server's log and the deadline are looked
        // at again even while the client is silent.
        client.waitForReadyRead(200);
        // Waiting on the client serves that one process; turning the event loop lets other objects
        // of this thread, such as the peer, handle their own events meanwhile.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        output += QString::fromUtf8(client.readAll());
    }
    // A connected client would run on for good, so it is killed in each case, then waited for so
    // that the QProcess is not destroyed with a live child.
    client.kill();
    client.waitForFinished(10000);
    return output + QStringLiteral("\n--- server:\n") + peer.serverLog().mid(seen);
}

// Entry 1 is a slot for the path of ta.key, known once the container exists: users copy the list
// and fill that index, so entries must not be moved in front of it. The "0" after it is the key
// direction of the server's side, and the client's must be the opposite one.
const QStringList kServerArguments = {
    "--tls-auth",  "",       "0",      "--cipher",          "AES-256-GCM", "--data-ciphers",
    "AES-256-GCM", "--auth", "SHA512", "--tls-version-min", "1.2"
};

} // namespace

// Issues OpenVPN clients on the loopback test server: easy-rsa in a fake
// OpenVpn container, made by the container's own run script, signs the
// request made here; the issued profile then connects to a real OpenVPN
// server with that PKI. Runs in a network namespace of its own.
class tst_OpenVpnIssuance : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    // Qt Test runs the slots in the order of their declaration. This one stays ahead of the
    // connecting and renewing tests because it fills m_profile.
    void issue();
    void issuedProfileConnects();
    void certificatesOutliveTheUser();
    void oldServerCertificateIsRenewed();
    // Qt Test pairs this with the test of the same name without "_data" and runs that test once
    // for each row.
    void failedRenewalIsToldAndPutBack_data();
    void failedRenewalIsToldAndPutBack();
    void failures_data();
    void failures();

private:
    ServerCredentials credentials() const;
    QString containerPath(const QString &path) const;
    QString ageServerCertificate();
    ProtocolConfig issueOne(ErrorCode &error, const ContainerConfig &config = ContainerConfig{});

    std::unique_ptr<SshTestServer> m_server;
    SshTestServer::Key m_key;
    // Holds the known hosts file, keys, profiles and the certificates put aside during a test, and
    // is removed with the test object.
    QTemporaryDir m_dir;
    // The container's name on the server, used in paths on this machine as well as in the docker
    // commands the tests expect.
    QString m_container;
    // The profile as issued, placeholders included, so each test that connects adapts a copy of
    // its own.
    QString m_profile;
};

void tst_OpenVpnIssuance::initTestCase()
{
    // A skip in this slot skips all tests of the class, so a run without root reports a skip and
    // not a failure.
    if (!SshTestServer::isRoot())
        QSKIP("needs root: the test SSH server's fake containers and network namespace");
    // Given a list of folders, findExecutable searches those and not PATH; easy-rsa has its own
    // folder in Debian.
    for (const char *tool : { "openssl", "easyrsa" })
        if (QStandardPaths::findExecutable(tool, { "/usr/bin", "/usr/share/easy-rsa" }).isEmpty())
            QFAIL(qPrintable(QStringLiteral("%1 is missing (scripts/install-deps.sh installs it)")
                                     .arg(tool)));
    // Test mode moves the standard writable locations away from the user's own settings and data.
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_dir.isValid());
    libssh::Client::setKnownHostsFilePathForTests(m_dir.filePath(QStringLiteral("known_hosts")));
    libssh::Client::setTimeoutForTests(60s);

    SshTestServer::Options options;
    // No password logins are set up: the sessions of this test log in with the key generated
    // below.
    options.users.clear();
    options.rootPassword = false;
    m_server = std::make_unique<SshTestServer>(options);
    QVERIFY2(m_server->start(), qPrintable(m_server->errorString()));
    m_key = m_server->generateKey(SshTestServer::KeyType::Ed25519, m_server->keyUser());
    QVERIFY(!m_key.privateKey.isEmpty());

    m_container = ContainerUtils::containerToString(DockerContainer::OpenVpn);
    QVERIFY2(m_server->createContainer(
                     m_container,
                     scriptData(ProtocolScriptType::Dockerfile, DockerContainer::OpenVpn)),
             qPrintable(m_server->errorString()));

    // The container's PKI as its run script makes it, minus the Diffie-Hellman
    // parameters: they take up to a minute, and the peer below uses ECDHE.
    const QStringList runScript =
            scriptData(ProtocolScriptType::RunContainer, DockerContainer::OpenVpn).split('\n');
    // The line is searched for by its content, not by its position, so other lines of the run
    // script may move without breaking the test.
    QString pkiLine;
    for (const QString &line : runScript)
        if (line.contains(QLatin1String("easyrsa init-pki")))
            pkiLine = line;
    // Asserted before the removal because remove() does nothing when the text is absent: a
    // reworded run script would otherwise bring the slow step back without notice.
    QVERIFY(pkiLine.contains(
            QLatin1String("easyrsa gen-dh && cp pki/dh.pem /opt/corvane/openvpn && ")));
    pkiLine.remove(QLatin1String("easyrsa gen-dh && cp pki/dh.pem /opt/corvane/openvpn && "));
    ErrorCode error = ErrorCode::NoError;
    // The line still holds the script's placeholders; they are filled in with the values for this
    // container before the shell sees them.
    const QString filled = ScriptSplicing::fillScript(
            pkiLine, genBaseVars(credentials(), DockerContainer::OpenVpn, QString(), QString()),
            error);
    QCOMPARE(error, ErrorCode::NoError);
    SshSession session;
    QString output;
    // Passed for both callbacks below, so the script's whole output lands in one string for the
    // failure message. Returning NoError lets the run go on.
    const auto collect = [&output](const QString &chunk, libssh::Client &) {
        output += chunk;
        return ErrorCode::NoError;
    };
    QCOMPARE(session.runScript(credentials(), filled, collect, collect), ErrorCode::NoError);
    // A PKI step that left a file out fails here, with the script's own output, and not later as a
    // puzzling handshake error.
    for (const char *file : { "ca.crt", "CorvaneReq.crt", "CorvaneReq.key", "ta.key", "crl.pem" })
        QVERIFY2(QFile::exists(containerPath(QStringLiteral("/opt/corvane/openvpn/") + file)),
                 qPrintable(QStringLiteral("%1 missing after the PKI step: %2").arg(file, output)));
}

// Also runs after a skipped or failed initTestCase, when m_server may still be null; resetting a
// null pointer does nothing. The two client settings are static, hence set again here.
void tst_OpenVpnIssuance::cleanupTestCase()
{
    m_server.reset();
    libssh::Client::setKnownHostsFilePathForTests(QString());
    libssh::Client::setTimeoutForTests(0ms);
}

// Runs before each test and each data row, so the command log a test reads or counts starts with
// its own commands.
void tst_OpenVpnIssuance::init()
{
    if (m_server)
        m_server->clearCommandLog();
}

// Reads the host and port from the running server, so it can be used once initTestCase has started
// it. The secret is the private key's text, not a password.
ServerCredentials tst_OpenVpnIssuance::credentials() const
{
    ServerCredentials credentials;
    credentials.hostName = m_server->host();
    credentials.port = m_server->port();
    credentials.userName = m_server->keyUser();
    credentials.secretData = m_key.privateKey;
    return credentials;
}

// Maps a path in the container to the same file on this machine: "/opt/corvane/openvpn/ta.key"
// loses its 13-character prefix and becomes "openvpn/ta.key" under the container's opt-corvane
// folder. Tests can thus read and swap files without SSH. A path must start with the prefix, which
// debug builds assert.
QString tst_OpenVpnIssuance::containerPath(const QString &path) const
{
    static const QString prefix = QStringLiteral("/opt/corvane/");
    Q_ASSERT(path.startsWith(prefix));
    return m_server->containerFolder(m_container) + QStringLiteral("/opt-corvane/") +
            path.mid(prefix.size());
}

// Each call opens a session of its own. The configurator holds a pointer to it, so the session is
// declared first and destroyed last.
ProtocolConfig tst_OpenVpnIssuance::issueOne(ErrorCode &error, const ContainerConfig &config)
{
    SshSession session;
    OpenVpnConfigurator configurator(&session);
    return configurator.createConfig(
            credentials(), DockerContainer::OpenVpn, config,
            DnsSettings{ QStringLiteral("1.1.1.1"), QStringLiteral("1.0.0.1") }, error);
}

void tst_OpenVpnIssuance::issue()
{
    // Starts as a failure, so the check below passes just when createConfig itself reports
    // success.
    ErrorCode error = ErrorCode::UnknownError;
    const ProtocolConfig config = issueOne(error);
    QCOMPARE(error, ErrorCode::NoError);
    qInfo("An OpenVPN issuance took %d SSH channels", int(m_server->commandLog().size()));

    QCOMPARE(config.type(), Proto::OpenVpn);
    const QString clientId = config.clientId();
    // The id is more than a label: it names the request and the certificate in the container and
    // is the certificate's common name, as checked below.
    QCOMPARE(clientId.size(), 32);
    const QString profile = config.nativeConfig();
    m_profile = profile;
    QVERIFY(!profile.contains(QLatin1String("$OPENVPN_")));
    QVERIFY(!profile.contains(QLatin1String("block-outside-dns")));
    // The DNS servers were passed in, yet the issued profile keeps their placeholders; the tests
    // that connect replace them.
    QVERIFY(profile.contains(QLatin1String("dhcp-option DNS $PRIMARY_DNS\n")));
    QVERIFY(profile.contains(QStringLiteral("remote %1 1194\n").arg(m_server->host())));
    const QJsonObject client = config.getClientConfigJson();
    // The default of true makes a missing key fail the check: the value has to be present and
    // false.
    QCOMPARE(client.value(QStringLiteral("block_outside_dns")).toBool(true), false);

    // The request went into the container's clients folder, and easy-rsa
    // signed it under the client id.
    const QString request = containerPath(QStringLiteral("/opt/corvane/openvpn/clients/") +
                                          clientId + QStringLiteral(".req"));
    // Verifies the request's signature with the public key it carries, which shows that it was
    // made by the holder of the matching private key.
    const Run verifiedRequest =
            run(QStringLiteral("openssl"), { "req", "-verify", "-noout", "-in", request });
    QVERIFY2(verifiedRequest.code == 0, qPrintable(verifiedRequest.out));
    const QString ca = containerPath(QStringLiteral("/opt/corvane/openvpn/pki/ca.crt"));
    const QString issued = containerPath(QStringLiteral("/opt/corvane/openvpn/pki/issued/") +
                                         clientId + QStringLiteral(".crt"));
    const Run verified = run(QStringLiteral("openssl"), { "verify", "-CAfile", ca, issued });
    QVERIFY2(verified.code == 0 && verified.out.contains(QLatin1String(": OK")),
             qPrintable(verified.out));
    // RFC2253 prints the name without spaces around "=", so the exact comparison holds and also
    // proves that the common name is the subject's sole part.
    const Run subject = run(QStringLiteral("openssl"),
                            { "x509", "-noout", "-subject", "-nameopt", "RFC2253", "-in", issued });
    QCOMPARE(subject.out.trimmed(), QStringLiteral("subject=CN=") + clientId);

    // The profile carries what the container holds, and our key for its certificate.
    QCOMPARE(block(profile, QStringLiteral("ca")).trimmed(), readFile(ca).trimmed());
    // The block may carry more than the certificate file, so containment is checked here, not
    // equality as for the CA.
    QVERIFY(block(profile, QStringLiteral("cert")).contains(readFile(issued).trimmed()));
    const QString keyFile = m_dir.filePath(QStringLiteral("client.key"));
    QVERIFY(writeFile(keyFile, block(profile, QStringLiteral("key"))));
    // The private key and the certificate each yield a public key in the same PEM form; equal
    // texts mean that the profile's key belongs to its certificate.
    const Run keyPublic = run(QStringLiteral("openssl"), { "pkey", "-pubout", "-in", keyFile });
    const Run certPublic =
            run(QStringLiteral("openssl"), { "x509", "-noout", "-pubkey", "-in", issued });
    QCOMPARE(keyPublic.code, 0);
    QCOMPARE(keyPublic.out, certPublic.out);
    // The key's own final line end, then the template's.
    QCOMPARE(block(profile, QStringLiteral("tls-auth")),
             OpenVpnConfigurator::taKeyForProfile(
                     readFile(containerPath(QStringLiteral("/opt/corvane/openvpn/ta.key")))) +
                     QLatin1Char('\n'));
    // The key file's comment lines must not reach the profile.
    QVERIFY(!block(profile, QStringLiteral("tls-auth")).contains(QLatin1Char('#')));

    // A second issuance is a new client; this container has tls-auth off.
    OpenVpnServerConfig noTlsAuth;
    noTlsAuth.tlsAuth = false;
    ContainerConfig containerConfig;
    containerConfig.protocolConfig =
            ProtocolConfig(OpenVpnProtocolConfig{ noTlsAuth, std::nullopt });
    ErrorCode second = ErrorCode::UnknownError;
    const ProtocolConfig other = issueOne(second, containerConfig);
    QCOMPARE(second, ErrorCode::NoError);
    QVERIFY(other.clientId() != clientId);
    QVERIFY(!other.nativeConfig().contains(QLatin1String("tls-auth")));
    // With tls-auth off its place in the template is left blank: of these four line ends the first
    // closes the </key> line and the other three are empty lines.
    QVERIFY(other.nativeConfig().contains(QLatin1String("</key>\n\n\n\n")));
    // The server settings passed in must come back in the result, so what is stored agrees with
    // the profile's text.
    const auto *otherOpenVpn = std::get_if<OpenVpnProtocolConfig>(&other.variant);
    QVERIFY(otherOpenVpn && !otherOpenVpn->serverConfig.tlsAuth);
}

// The issued profile, adapted only where this machine needs it (no tunnel
// device, no routes, the peer's port), against OpenVPN with the container's
// PKI, ta.key, cipher and digest.
void tst_OpenVpnIssuance::issuedProfileConnects()
{
    if (m_profile.isEmpty())
        QSKIP("no profile was issued");
    const QString folder = QStringLiteral("/opt/corvane/openvpn/");
    OpenVpnPeer peer;
    OpenVpnPeer::GivenPki pki;
    pki.caFile = containerPath(folder + QStringLiteral("ca.crt"));
    pki.certFile = containerPath(folder + QStringLiteral("CorvaneReq.crt"));
    pki.keyFile = containerPath(folder + QStringLiteral("CorvaneReq.key"));
    // The server takes one cipher and one digest, so a connection proves that the profile's own
    // settings agree with them.
    pki.serverArguments = { "--tls-auth",  containerPath(folder + QStringLiteral("ta.key")),
                            "0",           "--cipher",
                            "AES-256-GCM", "--data-ciphers",
                            "AES-256-GCM", "--auth",
                            "SHA512",      "--tls-version-min",
                            "1.2" };
    QVERIFY2(peer.start(pki), qPrintable(peer.errorString()));

    QString profile = m_profile;
    profile.replace(QStringLiteral("dev tun\n"), QStringLiteral("dev null\n"));
    profile.replace(QRegularExpression(QStringLiteral("(?m)^redirect-gateway.*$")), QString());
    profile.replace(QStringLiteral("$PRIMARY_DNS"), QStringLiteral("1.1.1.1"));
    profile.replace(QStringLiteral("$SECONDARY_DNS"), QStringLiteral("1.0.0.1"));
    profile.replace(QStringLiteral("remote %1 1194\n").arg(m_server->host()),
                    QStringLiteral("remote 127.0.0.1 %1\n").arg(peer.port()));
    QVERIFY(!profile.contains(QLatin1String("block-ipv6")));
    const QString file = m_dir.filePath(QStringLiteral("issued.ovpn"));
    QVERIFY(writeFile(file, profile));

    QProcess client;
    client.setProcessChannelMode(QProcess::MergedChannels);
    client.start(OpenVpnPeer::program(), { "--config", file, "--connect-retry-max", "3" });
    QVERIFY2(client.waitForStarted(10000), qPrintable(client.errorString()));
    QString output;
    QDeadlineTimer deadline(60000);
    // Watches the client's output alone, so a refused certificate shows up as the client ending
    // after its retries or as the deadline passing.
    while (!deadline.hasExpired() && client.state() == QProcess::Running &&
           !output.contains(QLatin1String("Initialization Sequence Completed"))) {
        client.waitForReadyRead(200);
        output += QString::fromUtf8(client.readAll());
    }
    client.kill();
    client.waitForFinished(10000);
    QVERIFY2(output.contains(QLatin1String("Initialization Sequence Completed")),
             qPrintable(output + QStringLiteral("\n--- server:\n") + peer.serverLog()));
    // Being connected is not enough: the client's log must also name the cipher.
    QVERIFY2(output.contains(QLatin1String("AES-256-GCM")), qPrintable(output));
}

// Three years on (easy-rsa's own lifetime is 825 or 1080 days), the server
// made by the run script and the client issued here still accept each other.
void tst_OpenVpnIssuance::certificatesOutliveTheUser()
{
    if (m_profile.isEmpty())
        QSKIP("no profile was issued");
    // 3 * 366 is 1098 days, past both lifetimes named above. The object must live through the
    // start of the server and of the client, since each takes its clock from the environment when
    // it starts.
    const FakeTimeAhead ahead(3 * 366);
    QVERIFY2(ahead.isAvailable(), "libfaketime is missing (scripts/install-deps.sh installs it)");
    const QString folder = QStringLiteral("/opt/corvane/openvpn/");
    OpenVpnPeer peer;
    OpenVpnPeer::GivenPki pki;
    pki.caFile = containerPath(folder + QStringLiteral("ca.crt"));
    pki.certFile = containerPath(folder + QStringLiteral("CorvaneReq.crt"));
    pki.keyFile = containerPath(folder + QStringLiteral("CorvaneReq.key"));
    pki.serverArguments = kServerArguments;
    // Fills the slot for ta.key in this copy; the shared list stays as it is.
    pki.serverArguments[1] = containerPath(folder + QStringLiteral("ta.key"));
    QVERIFY2(peer.start(pki), qPrintable(peer.errorString()));
    const QString file = m_dir.filePath(QStringLiteral("later.ovpn"));
    QVERIFY(writeFile(file, localProfile(m_profile, m_server->host(), peer.port())));
    const QString output = runClient(file, peer);
    QVERIFY2(output.contains(QLatin1String("Initialization Sequence Completed")),
             qPrintable(output));
}

// A server of an earlier version, its certificate some 200 days from its
// end: the renewal step signs it again for years, with the same CA and key,
// and restarts the container; the restarted server takes the clients issued
// before, also past the old end.
void tst_OpenVpnIssuance::oldServerCertificateIsRenewed()
{
    if (m_profile.isEmpty())
        QSKIP("no profile was issued");
    const QString folder = QStringLiteral("/opt/corvane/openvpn/");
    const QString certificate = containerPath(folder + QStringLiteral("CorvaneReq.crt"));
    const QString kept = m_dir.filePath(QStringLiteral("CorvaneReq.crt.kept"));
    // QFile::copy refuses to overwrite, so a file left from a former run of the test has to go
    // first.
    QFile::remove(kept);
    QVERIFY(QFile::copy(certificate, kept));
    int status = -1;
    // Signs the stored request again, so the public key stays the same and CorvaneReq.key still
    // fits. The result is written beside the old file and moved over it after openssl has
    // succeeded, so a failed signing leaves the certificate alone.
    const QString aged = m_server->runInContainer(
            m_container,
            QStringLiteral("cd /opt/corvane/openvpn && printf 'extendedKeyUsage=serverAuth\\n"
                           "keyUsage=digitalSignature,keyEncipherment\\n' >old.ext && openssl "
                           "x509 -req -in pki/reqs/CorvaneReq.req -CA ca.crt -CAkey "
                           "pki/private/ca.key -set_serial 0x1234 -days 200 -extfile old.ext "
                           "-out old.crt && mv old.crt CorvaneReq.crt && rm old.ext"),
            &status, true);
    QVERIFY2(status == 0, qPrintable(aged));

    OpenVpnPeer peer;
    OpenVpnPeer::ServerFiles files;
    files.ca = containerPath(folder + QStringLiteral("ca.crt"));
    files.cert = certificate;
    files.key = containerPath(folder + QStringLiteral("CorvaneReq.key"));
    files.serverArguments = kServerArguments;
    files.serverArguments[1] = containerPath(folder + QStringLiteral("ta.key"));
    const QString file = m_dir.filePath(QStringLiteral("renewed.ovpn"));
    {
        // 300 days ahead lies beyond the 200 of the aged certificate. The scope ends before the
        // renewal, which must judge and sign by the real date.
        const FakeTimeAhead ahead(300);
        QVERIFY2(ahead.isAvailable(),
                 "libfaketime is missing (scripts/install-deps.sh installs it)");
        QVERIFY2(peer.startWithFiles(files), qPrintable(peer.errorString()));
        QVERIFY(writeFile(file, localProfile(m_profile, m_server->host(), peer.port())));
        const QString before = runClient(file, peer);
        // First proves that the aged certificate is refused at that date; without this the success
        // after the renewal would prove nothing.
        QVERIFY2(before.contains(QLatin1String("certificate has expired")), qPrintable(before));
    }

    const QString shim = m_server->folder() + QStringLiteral("/shims/docker");
    // Declared before the shims are written, so a check that fails and leaves the function early
    // still puts the real docker back for the tests that follow.
    const auto restore = qScopeGuard([this, &shim] {
        QFile::remove(shim);
        QFile::link(QStringLiteral("../libexec/docker"), shim);
        QFile::remove(m_server->folder() + QStringLiteral("/containershims/openvpn"));
    });
    // The wrapper hands each command to the real docker first and passes a failure on. After a
    // successful restart it starts openvpn in the container, giving server.conf a port line of
    // 1194 if that file is absent or empty.
    QVERIFY(writeExecutable(shim, kServerAfterRestart));
    QVERIFY(writeExecutable(m_server->folder() + QStringLiteral("/containershims/openvpn"),
                            kOpenVpnStandIn));
    // Drops the commands of the preparation, so the log taken below holds the renewal's own.
    m_server->clearCommandLog();
    SshSession session;
    const ErrorCode renewed = OpenVpnCrl::renewIfDue(
            session, credentials(), DockerContainer::OpenVpn, QDateTime::currentDateTimeUtc());
    const QStringList log = m_server->commandLog();
    QCOMPARE(renewed, ErrorCode::NoError);
    // The list is searched for a whole entry, so the command has to match to the letter, its
    // success marker included.
    QVERIFY2(log.contains(QStringLiteral("sudo docker restart %1 && echo corvane_restart=ok")
                                  .arg(m_container)),
             qPrintable(log.join(QLatin1Char('\n'))));
    const Run dates = run(QStringLiteral("openssl"),
                          { "x509", "-noout", "-subject", "-enddate", "-in", certificate });
    QVERIFY2(dates.out.contains(QLatin1String("CN = CorvaneReq")), qPrintable(dates.out));
    // The purpose check makes openssl refuse a certificate without the right to act as a server,
    // so the renewal has to keep the key usage as well as the issuer.
    const Run verified =
            run(QStringLiteral("openssl"),
                { "verify", "-CAfile", containerPath(folder + QStringLiteral("ca.crt")), "-purpose",
                  "sslserver", certificate });
    QVERIFY2(verified.code == 0, qPrintable(verified.out));

    // The container's restart, for the server the test runs on its files.
    {
        // The same date at which the client was refused before. The profile on disk still names
        // the port of the first start, so the restarted server has to come back on that port.
        const FakeTimeAhead ahead(300);
        QVERIFY2(peer.restartServer(), qPrintable(peer.errorString()));
        const QString after = runClient(file, peer);
        QVERIFY2(after.contains(QLatin1String("Initialization Sequence Completed")),
                 qPrintable(after));
    }
    // The server is stopped before the certificate it was started with is put back under it.
    peer.stop();
    QFile::remove(certificate);
    QVERIFY(QFile::copy(kept, certificate));
}

// The server certificate signed again for 200 days, as an earlier version
// left it: a renewal is due. Its end date, as openssl prints it; empty on
// failure.
QString tst_OpenVpnIssuance::ageServerCertificate()
{
    // The commands are chained with &&, so the end date is printed after every step before it has
    // succeeded. Unlike the renewal test above, this also replaces the copy in pki/issued, so that
    // both copies can be compared after a failed renewal.
    int status = -1;
    const QString aged = m_server->runInContainer(
            m_container,
            QStringLiteral("cd /opt/corvane/openvpn && printf 'extendedKeyUsage=serverAuth\\n"
                           "keyUsage=digitalSignature,keyEncipherment\\n' >old.ext && openssl "
                           "x509 -req -in pki/reqs/CorvaneReq.req -CA ca.crt -CAkey "
                           "pki/private/ca.key -set_serial 0x1234 -days 200 -extfile old.ext "
                           "-out old.crt && mv old.crt CorvaneReq.crt && cp CorvaneReq.crt "
                           "pki/issued/CorvaneReq.crt && rm old.ext && openssl x509 -noout "
                           "-enddate -in CorvaneReq.crt"),
            &status, true);
    if (status != 0)
        return {};
    const QStringList lines = aged.split(QLatin1Char('\n'));
    // The signing may print lines of its own around the date, so the date is found by its prefix.
    for (const QString &line : lines)
        if (line.startsWith(QLatin1String("notAfter=")))
            return line.trimmed();
    return {};
}

// A renewal that fails at its signing or at the restart: the step's code, the
// administrator told with code 245 and the day clients will be refused, and
// the certificate the server serves with is the one it had.
void tst_OpenVpnIssuance::failedRenewalIsToldAndPutBack_data()
{
    QTest::addColumn<QByteArray>("docker");
    QTest::addColumn<ErrorCode>("expected");
    const QByteArray real = "exec \"$(dirname \"$0\")/../libexec/docker\" \"$@\"\n";
    // Fails a command whose arguments contain "x509 -req" and passes all others on, so the renewal
    // can read the certificate and get as far as signing.
    QTest::newRow("signing")
            << "#!/bin/sh\ncase \"$*\" in *\"x509 -req\"*) echo \"unable to load CA private "
               "key\" >&2; exit 1;; esac\n" +
                    real
            << ErrorCode::ServerCertificateRenewalFailed;
    // Here signing succeeds and the new certificate may already be in place when docker refuses to
    // restart, so this row tests the way back.
    QTest::newRow("restart")
            << "#!/bin/sh\n[ \"$1\" = restart ] && { echo \"Error response from daemon: Cannot "
               "restart container: driver failed\" >&2; exit 1; }\n" +
                    real
            << ErrorCode::ServerRestartFailed;
}

void tst_OpenVpnIssuance::failedRenewalIsToldAndPutBack()
{
    QFETCH(QByteArray, docker);
    QFETCH(ErrorCode, expected);
    const QString folder = QStringLiteral("/opt/corvane/openvpn/");
    const QString certificate = containerPath(folder + QStringLiteral("CorvaneReq.crt"));
    const QString issued = containerPath(folder + QStringLiteral("pki/issued/CorvaneReq.crt"));
    const QString kept = m_dir.filePath(QStringLiteral("CorvaneReq.crt.fresh"));
    const QString keptIssued = m_dir.filePath(QStringLiteral("CorvaneReq.crt.issued"));
    QFile::remove(kept);
    QFile::remove(keptIssued);
    QVERIFY(QFile::copy(certificate, kept));
    QVERIFY(QFile::copy(issued, keptIssued));
    // Comes before the shim is swapped: the aging runs "x509 -req" itself, which the signing row's
    // shim is made to refuse.
    const QString endLine = ageServerCertificate();
    QVERIFY(endLine.startsWith(QLatin1String("notAfter=")));
    const QByteArray aged = readFile(certificate).toUtf8();

    const QString shim = m_server->folder() + QStringLiteral("/shims/docker");
    // Runs on each way out of the test. It holds references to the paths above, which are declared
    // earlier and so outlive it.
    const auto restore = qScopeGuard([&] {
        QFile::remove(shim);
        QFile::link(QStringLiteral("../libexec/docker"), shim);
        QFile::remove(certificate);
        QFile::copy(kept, certificate);
        QFile::remove(issued);
        QFile::copy(keptIssued, issued);
    });
    QVERIFY(writeExecutable(shim, docker));
    // The spy must exist before the renewal, as it records signals from its creation on.
    QSignalSpy told(RenewalNotices::instance(), &RenewalNotices::renewalFailed);
    SshSession session;
    const ErrorCode renewed = OpenVpnCrl::renewIfDue(
            session, credentials(), DockerContainer::OpenVpn, QDateTime::currentDateTimeUtc());
    QCOMPARE(renewed, expected);

    // One notice per failure, and with the renewal's code in both rows, whereas the code returned
    // above names the step that failed.
    QCOMPARE(told.size(), 1);
    QCOMPARE(told.first().at(0).toInt(), int(ErrorCode::ServerCertificateRenewalFailed));
    const QString message = told.first().at(1).toString();
    QVERIFY2(message.startsWith(QLatin1String("ErrorCode: 245. ")), qPrintable(message));
    // "notAfter=" is 9 characters long. openssl pads a one-digit day with a second space, which
    // simplified() folds: "notAfter=Jan  5 10:20:30 2030 GMT" becomes "Jan 5 10:20:30 2030". The C
    // locale is needed for the English month names.
    const QDateTime end = QLocale::c().toDateTime(
            endLine.mid(9).simplified().remove(QLatin1String(" GMT")), "MMM d HH:mm:ss yyyy");
    QVERIFY2(end.isValid(), qPrintable(endLine));
    // The notice writes the day in the user's locale, so the expected text is built with that
    // locale and not with the C one used for parsing.
    QVERIFY2(message.endsWith(QStringLiteral("Clients will be refused from %1.")
                                      .arg(QLocale().toString(end.date(), QLocale::LongFormat))),
             qPrintable(message));

    // Both copies must equal the aged certificate byte for byte: a new one left in either place
    // would be one the running server does not serve.
    QCOMPARE(readFile(certificate).toUtf8(), aged);
    QCOMPARE(readFile(issued).toUtf8(), aged);
    // No backup copy may stay behind in the container.
    QVERIFY(!QFile::exists(containerPath(folder + QStringLiteral("CorvaneReq.crt.old"))));
}

void tst_OpenVpnIssuance::failures_data()
{
    QTest::addColumn<QString>("missingFile");
    QTest::addColumn<bool>("otherContainer");
    QTest::addColumn<int>("expected");
    // The test creates the OpenVpn container alone, so asking for another one finds none.
    QTest::newRow("container missing")
            << QString() << true << int(ErrorCode::ServerContainerMissingError);
    QTest::newRow("ta.key empty") << QStringLiteral("/opt/corvane/openvpn/ta.key") << false
                                  << int(ErrorCode::SshScpFailureError);
    // easy-rsa cannot sign without its CA: the signing step says so.
    QTest::newRow("CA missing") << QStringLiteral("/opt/corvane/openvpn/pki/ca.crt") << false
                                << int(ErrorCode::ServerCertificateNotIssued);
}

// A failed step yields its code and a configuration without a client part.
void tst_OpenVpnIssuance::failures()
{
    QFETCH(QString, missingFile);
    QFETCH(bool, otherContainer);
    QFETCH(int, expected);

    // An empty name means that the row leaves the files alone, and both the swap and the way back
    // are skipped.
    const QString path = missingFile.isEmpty() ? QString() : containerPath(missingFile);
    const QString kept = m_dir.filePath(QStringLiteral("kept"));
    QFile::remove(kept);
    if (!path.isEmpty()) {
        QVERIFY(QFile::rename(path, kept));
        QVERIFY(writeFile(path, QString())); // present and empty reads like missing
    }
    SshSession session;
    OpenVpnConfigurator configurator(&session);
    // Starts as success, the opposite of the issuing test, so the expected code must come from the
    // failed step.
    ErrorCode error = ErrorCode::NoError;
    const ProtocolConfig config = configurator.createConfig(
            credentials(), otherContainer ? DockerContainer::Cwg : DockerContainer::OpenVpn,
            ContainerConfig{}, DnsSettings{}, error);
    // The file is put back before the comparisons, because a failing one leaves the function at
    // once and the next row would find the PKI broken. The empty file goes first, as QFile::rename
    // does not overwrite.
    if (!path.isEmpty()) {
        QFile::remove(path);
        QVERIFY(QFile::rename(kept, path));
    }
    QCOMPARE(int(error), expected);
    // The type holds even in the row that asks for another container: the configurator's protocol
    // decides it.
    QCOMPARE(config.type(), Proto::OpenVpn);
    QVERIFY(!config.hasClientConfig());
}

// Makes a QCoreApplication, so the test has the event loop it turns by hand but needs no display.
QTEST_GUILESS_MAIN(tst_OpenVpnIssuance)
#include "tst_openvpnissuance.moc"
