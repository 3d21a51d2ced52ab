// The container scripts run where the installer runs them: the run script on
// the loopback test server's host, the configure script inside the fake
// container of the same name, and what they leave behind is then read by the
// real programs that read it on a server (wg and wireguard-go, easy-rsa's
// PKI by openssl and openvpn, the TOML parser of Python, a JSON parser).
#include "../support/testports.h"
#include "configs/selfhostedadminserverconfig.h"
#include "configs/serverconfigutils.h"
#include "core/containerutils.h"
#include "core/secureqsettings.h"
#include "server/scriptregistry.h"
#include "server/scriptsplicing.h"
#include "server/scriptvars.h"
#include "server/sshsession.h"
#include "server/userscontroller.h"
#include "settings/secureserversrepository.h"
#include "sshtestserver.h"

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutex>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <memory>

#include <sys/stat.h>

using corvane::ContainerConfig;
using corvane::DockerContainer;
using corvane::ErrorCode;
using corvane::ProtocolScriptType;
using corvane::ScriptVars;
using corvane::ServerCredentials;
namespace ContainerUtils = corvane::ContainerUtils;
using namespace std::chrono_literals;

// Sends the project's own container scripts through SSH to a fake docker and judges them by the
// files and lines they produce. varsFor builds the list of variables, runContainer and configure
// fill a script with it and run it, and a test then reads the result from the host's side, where a
// container's /opt/corvane is the folder opt-corvane. The server, the containers and the OpenVPN
// PKI are made on first use and shared by later tests, so a test that needs an empty volume or
// certain files sets them up itself. startServer must have succeeded before the helpers that use
// m_server are called, and m_why carries the reason when one of them fails.
Q_DECLARE_METATYPE(DockerContainer)
Q_DECLARE_METATYPE(SshTestServer::XrayKeyForm)

namespace {

using Pairs = QList<std::pair<QString, QString>>;

// exitCode stays -1 when the program did not start, was killed after the time limit or crashed, so
// a test for 0 covers those cases too.
struct Run
{
    int exitCode = -1;
    QString out;
    QString err;
};

// Blocks until the program ends. QProcess buffers both channels while it waits, so they can be
// read in one go afterwards.
Run run(const QString &program, const QStringList &arguments, const QByteArray &input = {},
        const QStringList &environment = {})
{
    QProcess process;
    // Without extra pairs the process inherits the environment as it is; otherwise the pairs are
    // laid over a copy of it and replace variables of the same name.
    if (!environment.isEmpty()) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Splits at the first equals sign only: A=b=c gives the name A and the value b=c.
        for (const QString &pair : environment)
            env.insert(pair.section('=', 0, 0), pair.section('=', 1));
        process.setProcessEnvironment(env);
    }
    process.start(program, arguments);
    Run result;
    if (!process.waitForStarted(10000)) {
        result.err = program + " did not start";
        return result;
    }
    process.write(input);
    // Programs that read to the end of their input, such as wg pubkey or the Python reader, would
    // otherwise wait until the limit below.
    process.closeWriteChannel();
    if (!process.waitForFinished(120000)) {
        // The second wait collects the killed process, so the QProcess is not destroyed while its
        // program still runs.
        process.kill();
        process.waitForFinished(10000);
        result.err = program + " did not finish";
        return result;
    }
    // exitCode means nothing after a crash, so a crash is turned into -1 here.
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.out = QString::fromUtf8(process.readAllStandardOutput());
    result.err = QString::fromUtf8(process.readAllStandardError());
    return result;
}

// A missing file and an empty one both give an empty array. A test that compares two files
// therefore has to check first that one of them has content.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Makes missing parent folders and replaces old content. An empty array counts as success, 0 bytes
// written of 0, which wireGuardDump relies on when there is no peer.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
            file.write(bytes) == bytes.size();
}

// The permission bits of a file, -1 when it is missing.
int modeOf(const QString &path)
{
    struct stat info;
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return -1;
    // st_mode also holds the file type; the mask keeps the permission bits with setuid, setgid and
    // sticky, so 0100644 becomes 0644.
    return int(info.st_mode & 07777);
}

// Empties a folder but keeps it: a container holds a bind mount of it, which
// a removed and remade folder would leave behind.
bool emptyFolder(const QString &path)
{
    // A folder that does not exist yet is made, so the caller has an empty folder in either case
    // when this returns true.
    QDir dir(path);
    if (!dir.exists())
        return QDir().mkpath(path);
    bool ok = true;
    // Hidden and System are needed for the folder to end up empty: they add dot files and entries
    // such as sockets and broken links, which a plain listing leaves out.
    for (const QFileInfo &entry :
         dir.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System)) {
        // A link to a folder is removed as a link; going into it would delete files elsewhere. The
        // removal stands before the && so that the remaining entries are still tried after one has
        // failed.
        ok = (entry.isDir() && !entry.isSymLink() ? QDir(entry.filePath()).removeRecursively()
                                                  : QFile::remove(entry.filePath())) &&
                ok;
    }
    return ok;
}

// Blank lines and the empty part after the last line break are dropped, so a count of these lines
// says nothing about blank lines in the text.
QStringList linesOf(const QString &text)
{
    return text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// Collects what the callbacks receive; they run on a worker thread.
struct Output
{
    // Guards both strings while the callbacks append. The callers read them without the lock,
    // which holds only because they do so after the session call has returned.
    QMutex mutex;
    QString out;
    QString err;
    // The callback keeps a pointer to this object, so the Output must outlive the session call it
    // is passed to.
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

// The lists an installer fills a container's scripts with, at the defaults of
// a new container on a documentation address, with the test's changes.
ScriptVars varsFor(DockerContainer container, const Pairs &changes = {})
{
    ServerCredentials credentials;
    credentials.hostName = QStringLiteral("192.0.2.1");
    // Only the container's name is given, so the other settings are whatever fromJson fills in for
    // a configuration without them.
    const ContainerConfig config = ContainerConfig::fromJson(
            QJsonObject{ { "container", ContainerUtils::containerToString(container) } });
    ScriptVars vars = corvane::genBaseVars(credentials, container, QString(), QString()) +
            corvane::genProtocolVarsForContainer(container, config);
    // A change replaces the value of every pair with that name and is appended when there is none,
    // so a test can also set a variable the generated lists lack. An empty value is a change like
    // any other.
    for (const auto &[name, value] : changes) {
        bool found = false;
        for (auto &pair : vars) {
            if (pair.first == name) {
                pair.second = value;
                found = true;
            }
        }
        if (!found)
            vars.append({ name, value });
    }
    return vars;
}

// The first pair with the name wins. An unknown name gives an empty string, just like a variable
// set to nothing, so a misspelt name does not announce itself.
QString valueOf(const ScriptVars &vars, const QString &name)
{
    for (const auto &pair : vars)
        if (pair.first == name)
            return pair.second;
    return {};
}

// Runs a WireGuard file, as far as wg knows its keys, the way a server would
// read it: wg-quick strip, then wg setconf on a wireguard-go interface. The
// interface lives in namespaces of its own (wireguard-go's control socket is
// under /run, so a tmpfs covers it), and wireguard-go is told to run beside
// the kernel's WireGuard. Prints `wg show <name> dump`.
//   $1 the file, named <interface>.conf   $2 a [Peer] section to add, or ""
const QByteArray kWireGuardCheck = R"SH(#!/bin/sh
set -eu
conf=$1
peer=$2
name=$(basename "$conf" .conf)
work=$(mktemp -d)
cp "$conf" "$work/$name.conf"
chmod 600 "$work/$name.conf"
wg-quick strip "$work/$name.conf" > "$work/stripped"
if [ -n "$peer" ]; then cat "$peer" >> "$work/stripped"; fi
exec unshare -m -n /bin/sh -c '
set -u
mount -t tmpfs sshtestwg /run
WG_I_PREFER_BUGGY_USERSPACE_TO_POLISHED_KMOD=1 wireguard-go -f "$1" > "$2/wireguard-go.log" 2>&1 &
pid=$!
tries=0
until [ -S "/run/wireguard/$1.sock" ]; do
    tries=$((tries + 1))
    if [ "$tries" -gt 600 ] || ! kill -0 "$pid" 2>/dev/null; then
        echo "wireguard-go did not come up:" >&2
        cat "$2/wireguard-go.log" >&2
        exit 9
    fi
    sleep 0.1
done
status=0
wg setconf "$1" "$2/stripped" && wg show "$1" dump || status=$?
kill "$pid"
wait "$pid" || true
exit "$status"
' sh "$name" "$work"
)SH";

// The keys only CWG knows, as the configure script writes them.
const QStringList kCwgKeys = { "Jc",
                               "Jmin",
                               "Jmax",
                               "S1",
                               "S2",
                               "S3",
                               "S4",
                               "H1",
                               "H2",
                               "H3",
                               "H4",
                               "I1",
                               "I2",
                               "I3",
                               "I4",
                               "I5",
                               "HeaderProtectionKey",
                               "ContentPaddingAddition",
                               "RekeyAfterTime",
                               "RekeyTimeout",
                               "RejectAfterTime",
                               "KeepaliveTimeout",
                               "MaxHandshakeAttempts",
                               "RandomTrailers",
                               "DisableCookies" };

// The key of a "Key = value" line, commented or not.
QString keyOf(const QString &line)
{
    // Takes the name before the equals sign, also behind a comment sign: both "Jc = 4" and "# Jc =
    // 4" give Jc. A line without a key, such as [Interface], gives an empty string, which is not
    // in kCwgKeys.
    static const QRegularExpression re(QStringLiteral("^\\s*#?\\s*([A-Za-z0-9]+)\\s*="));
    return re.match(line).captured(1);
}

const QRegularExpression kHex32(QStringLiteral("\\A[0-9a-f]{32}\\z"));

} // namespace

// Qt Test runs the private slots in the order declared here and calls a function ending in _data
// before the test of that name. Members keep their values between tests, which is how the server
// and the PKI are shared.
class TestContainerRuntime : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void wireGuardOnWireGuardGo();
    void cwgKeys_data();
    void cwgKeys();

    void openVpnPki();
    void openVpnServerConf();
    void openVpnServerInContainer();
    void openVpnPointToPoint();

    void xrayKeyFiles_data();
    void xrayKeyFiles();
    void xrayKeyFilesTwice();

    void mtProxyLines_data();
    void mtProxyLines();
    void telemtConfig_data();
    void telemtConfig();
    void tproxyFiles();
    void tproxyNeedsHostAndEmail();
    void tproxyStartWithoutWorkersLine();
    void socks5Config_data();
    void socks5Config();
    void torSiteAddress();

private:
    bool startServer();
    void requireRoot(const char *what);
    ServerCredentials credentials() const;
    Run docker(const QStringList &arguments);
    QString volume(const QString &name) const;
    // Runs the container's run script on the host, as the installer does,
    // on a container made afresh (its data volume stays).
    bool runContainer(DockerContainer container, const ScriptVars &vars, QString *output = nullptr);
    // Runs the configure script inside the container as one file.
    bool configure(DockerContainer container, const ScriptVars &vars, QString *output);
    // The container runs, made once per test run with the default lists.
    bool ensureContainer(DockerContainer container);
    QString inContainer(DockerContainer container, const QString &command, int *exitCode = nullptr);
    // wg show dump of a file copied into the container's /tmp.
    QString wireGuardDump(DockerContainer container, const QByteArray &conf,
                          const QString &interface, const QByteArray &peer = {});
    bool ensurePki();
    QString openVpnFile(const QString &name) const;
    quint16 freeUdpPort();

    // Holds the known hosts file. It is declared before m_server, so it is removed only after the
    // server has gone.
    QTemporaryDir m_dir;
    std::unique_ptr<SshTestServer> m_server;
    // Made once together with the server; credentials() hands out its private half for each login.
    SshTestServer::Key m_key;
    // The reason left by the last helper that failed. Success does not clear it, so it means
    // something only right after a failure.
    QString m_why;
    // Set once the run and configure scripts of OpenVPN have both succeeded, after which ensurePki
    // returns at once.
    bool m_pkiBuilt = false;
    // Remembers a failed attempt, so the other OpenVPN tests fail quickly and do not repeat the
    // slow build.
    bool m_pkiFailed = false;
};

void TestContainerRuntime::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_dir.isValid());
    // A failure in initTestCase makes Qt Test skip the test functions, so a missing tool is
    // reported once by name and not as a series of unclear script errors.
    for (const char *tool : { "wg", "wg-quick", "wireguard-go", "openssl", "unshare" })
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
            QFAIL(qPrintable(QStringLiteral("%1 is missing (scripts/install-deps.sh installs it)")
                                     .arg(QLatin1String(tool))));
    if (!QFileInfo::exists(QStringLiteral("/usr/share/easy-rsa/easyrsa")))
        QFAIL("easy-rsa is missing (scripts/install-deps.sh installs it)");
    // Checked by its full path, the one openVpnPointToPoint starts it by; /usr/sbin is often not
    // on an ordinary user's PATH.
    if (!QFileInfo::exists(QStringLiteral("/usr/sbin/openvpn")))
        QFAIL("openvpn is missing (scripts/install-deps.sh installs it)");
}

void TestContainerRuntime::cleanupTestCase()
{
    // The server goes before the static client settings are changed, and not as late as the
    // destruction of the test object.
    m_server.reset();
    libssh::Client::setKnownHostsFilePathForTests(QString());
    libssh::Client::setTimeoutForTests(0ms);
}

// ---------------------------------------------------------------------------
// WireGuard family

void TestContainerRuntime::wireGuardOnWireGuardGo()
{
    requireRoot("wireguard-go needs a network namespace and a TUN device");
    QVERIFY(startServer());
    const ScriptVars vars = varsFor(DockerContainer::WireGuard);
    // runContainer and not ensureContainer, so this test sees a container made afresh by the run
    // script, even if one is already running.
    QVERIFY2(runContainer(DockerContainer::WireGuard, vars), qPrintable(m_why));
    QString output;
    QVERIFY2(configure(DockerContainer::WireGuard, vars, &output), qPrintable(m_why));

    // The folder on the host behind /opt/corvane/wireguard in the container, so its files are read
    // without a command inside.
    const QString folder = m_server->containerFolder(
                                   ContainerUtils::containerToString(DockerContainer::WireGuard)) +
            QStringLiteral("/opt-corvane/wireguard/");
    const QString privateKey =
            QString::fromLatin1(readFile(folder + "wireguard_server_private_key.key")).trimmed();
    const QString publicKey =
            QString::fromLatin1(readFile(folder + "wireguard_server_public_key.key")).trimmed();
    const QString psk = QString::fromLatin1(readFile(folder + "wireguard_psk.key")).trimmed();
    // A WireGuard key is 32 bytes, written as 44 characters of Base64. A missing key file gives 0
    // bytes and fails here, before the empty string could match anything below.
    for (const QString &key : { privateKey, publicKey, psk })
        QCOMPARE(QByteArray::fromBase64(key.toLatin1()).size(), 32);
    const QByteArray conf = readFile(folder + "wg0.conf");
    // The whole file is compared, so an extra line or a changed order fails as well. There is no
    // peer section yet; the test adds one for the check.
    QCOMPARE(QString::fromLatin1(conf),
             QStringLiteral("[Interface]\nPrivateKey = %1\nAddress = %2/%3\nListenPort = %4\n")
                     .arg(privateKey, valueOf(vars, "$WIREGUARD_SUBNET_IP"),
                          valueOf(vars, "$WIREGUARD_SUBNET_CIDR"),
                          valueOf(vars, "$WIREGUARD_SERVER_PORT")));

    // A peer with the stored preshared key, as a configurator adds one.
    const Run clientKey = run(QStringLiteral("wg"), { QStringLiteral("genkey") });
    // wg pubkey reads the private key from its input. It refuses an empty one, so its exit code
    // also covers a failed genkey.
    const Run clientPublic =
            run(QStringLiteral("wg"), { QStringLiteral("pubkey") }, clientKey.out.toLatin1());
    QVERIFY(clientPublic.exitCode == 0);
    const QByteArray peer = QStringLiteral("[Peer]\nPublicKey = %1\nPresharedKey = %2\n"
                                           "AllowedIPs = 10.8.1.2/32\n")
                                    .arg(clientPublic.out.trimmed(), psk)
                                    .toLatin1();
    // The peer goes in as a separate file, which the check appends after wg-quick strip has taken
    // out what wg itself does not know.
    const QString dump = wireGuardDump(DockerContainer::WireGuard, conf, "wg0", peer);
    QVERIFY2(!dump.isEmpty(), qPrintable(m_why));
    const QStringList lines = linesOf(dump);
    // wg show dump prints one line for the interface and one for each peer, here one of each.
    QCOMPARE(lines.size(), 2);
    // Fields are separated by tabs; the interface line starts with private key, public key and
    // listening port. wg works out the public key itself, so it is an independent value to hold
    // the stored file against.
    const QStringList interface = lines.at(0).split('\t');
    QCOMPARE(interface.value(0), privateKey);
    QCOMPARE(interface.value(1), publicKey); // the stored public key belongs to the private one
    QCOMPARE(interface.value(2), valueOf(vars, "$WIREGUARD_SERVER_PORT"));
    // A peer line starts with the peer's public key and then the preshared key, so this shows that
    // the stored preshared key was accepted.
    const QStringList peerLine = lines.at(1).split('\t');
    QCOMPARE(peerLine.value(0), clientPublic.out.trimmed());
    QCOMPARE(peerLine.value(1), psk);
}

void TestContainerRuntime::cwgKeys_data()
{
    QTest::addColumn<DockerContainer>("container");
    QTest::addColumn<Pairs>("values");
    // The CWG-only lines the file must hold, in order.
    QTest::addColumn<QStringList>("cwgLines");

    // The nine values used by both containers. The last header is a range, two numbers with a
    // hyphen, and has to pass through the script as plain text.
    const Pairs first = { { "$JUNK_PACKET_COUNT", "4" },
                          { "$JUNK_PACKET_MIN_SIZE", "40" },
                          { "$JUNK_PACKET_MAX_SIZE", "70" },
                          { "$INIT_PACKET_JUNK_SIZE", "15" },
                          { "$RESPONSE_PACKET_JUNK_SIZE", "18" },
                          { "$INIT_PACKET_MAGIC_HEADER", "1020325451" },
                          { "$RESPONSE_PACKET_MAGIC_HEADER", "3288052141" },
                          { "$UNDERLOAD_PACKET_MAGIC_HEADER", "1766607858" },
                          { "$TRANSPORT_PACKET_MAGIC_HEADER", "2528465083-2528465183" } };
    // The expected lines in file order. The cookie and transport sizes S3 and S4 are absent
    // because their variables are not set in this group.
    const QStringList firstLines = {
        "Jc = 4",          "Jmin = 40",       "Jmax = 70",
        "S1 = 15",         "S2 = 18",         "H1 = 1020325451",
        "H2 = 3288052141", "H3 = 1766607858", "H4 = 2528465083-2528465183"
    };
    // The other sixteen variables, with two of the five special junk values left empty on purpose,
    // so that one row covers filled and empty values side by side.
    const Pairs rest = { { "$COOKIE_REPLY_PACKET_JUNK_SIZE", "20" },
                         { "$TRANSPORT_PACKET_JUNK_SIZE", "23" },
                         { "$HEADER_PROTECTION_KEY", "4d3f1a2b9c8e7d6f" },
                         { "$CONTENT_PADDING_ADDITION", "16" },
                         { "$REKEY_AFTER_TIME", "120" },
                         { "$REKEY_TIMEOUT", "5" },
                         { "$REJECT_AFTER_TIME", "180" },
                         { "$KEEPALIVE_TIMEOUT", "10" },
                         { "$MAX_HANDSHAKE_ATTEMPTS", "18" },
                         { "$RANDOM_TRAILERS", "1" },
                         { "$DISABLE_COOKIES", "1" },
                         { "$SPECIAL_JUNK_1", "<b 0xf6ab3267fa><r 10>" },
                         { "$SPECIAL_JUNK_2", "<r 8>" },
                         { "$SPECIAL_JUNK_3", "" },
                         { "$SPECIAL_JUNK_4", "" },
                         { "$SPECIAL_JUNK_5", "<t>" } };
    const QStringList allLines = { "Jc = 4",
                                   "Jmin = 40",
                                   "Jmax = 70",
                                   "S1 = 15",
                                   "S2 = 18",
                                   "S3 = 20",
                                   "S4 = 23",
                                   "H1 = 1020325451",
                                   "H2 = 3288052141",
                                   "H3 = 1766607858",
                                   "H4 = 2528465083-2528465183",
                                   "HeaderProtectionKey = 4d3f1a2b9c8e7d6f",
                                   "ContentPaddingAddition = 16",
                                   "RekeyAfterTime = 120",
                                   "RekeyTimeout = 5",
                                   "RejectAfterTime = 180",
                                   "KeepaliveTimeout = 10",
                                   "MaxHandshakeAttempts = 18",
                                   "RandomTrailers = 1",
                                   "DisableCookies = 1",
                                   "# I1 = <b 0xf6ab3267fa><r 10>",
                                   "# I2 = <r 8>",
                                   "# I5 = <t>" };

    QTest::newRow("cwg, every parameter") << DockerContainer::Cwg2 << (first + rest) << allLines;
    // S3, S4, I1 to I5 and the nine from HeaderProtectionKey on left empty.
    QTest::newRow("cwg, only the first generation") << DockerContainer::Cwg2 << first << firstLines;
    // No changes at all, so the variables keep what varsFor gives a new container, and not one
    // line with a key from kCwgKeys may appear.
    QTest::newRow("cwg, nothing set") << DockerContainer::Cwg2 << Pairs{} << QStringList{};
    QTest::newRow("legacy, every parameter")
            << DockerContainer::Cwg << (first + rest)
            << (firstLines +
                QStringList{ "# I1 = <b 0xf6ab3267fa><r 10>", "# I2 = <r 8>",
                             "# I3 = ", "# I4 = ", "# I5 = <t>" });
}

// The CWG-only keys are checked against the table; what is left is a
// WireGuard file that wg and wireguard-go take.
void TestContainerRuntime::cwgKeys()
{
    QFETCH(DockerContainer, container);
    QFETCH(Pairs, values);
    QFETCH(QStringList, cwgLines);
    requireRoot("wireguard-go needs a network namespace and a TUN device");
    QVERIFY(startServer());

    const ScriptVars vars = varsFor(container, values);
    // One container serves all rows of its kind. The values of a row arrive through configure
    // alone, which writes the files again each time.
    QVERIFY2(ensureContainer(container), qPrintable(m_why));
    QString output;
    QVERIFY2(configure(container, vars, &output), qPrintable(m_why));

    const bool legacy = container == DockerContainer::Cwg;
    // The interface is named after the file, wg0.conf or cwg0.conf, while the folder below is the
    // same for both containers.
    const QString interfaceName = legacy ? QStringLiteral("wg0") : QStringLiteral("cwg0");
    const QString folder = m_server->containerFolder(ContainerUtils::containerToString(container)) +
            QStringLiteral("/opt-corvane/cwg/");
    const QString privateKey =
            QString::fromLatin1(readFile(folder + "wireguard_server_private_key.key")).trimmed();
    const QString publicKey =
            QString::fromLatin1(readFile(folder + "wireguard_server_public_key.key")).trimmed();
    const QString text = QString::fromUtf8(readFile(folder + interfaceName + ".conf"));
    QVERIFY(!text.isEmpty());

    QStringList found;
    QStringList plain;
    // Divides the file in two without changing the order: lines with a CWG key, commented or not,
    // go to found, everything else to plain. Together they account for every line, so an
    // unexpected one shows up in one of the comparisons.
    for (const QString &line : text.split('\n')) {
        if (kCwgKeys.contains(keyOf(line)))
            found << line;
        else
            plain << line;
    }
    // Lists are compared element by element, so the order of the keys counts as well as their
    // values.
    QCOMPARE(found, cwgLines);
    if (!legacy) {
        // Finds a key with nothing behind it, such as "S3 = ". The first part stops at the first
        // equals sign, so a Base64 key that ends in one is not caught: in "PrivateKey = abc=" text
        // follows the first sign.
        static const QRegularExpression emptyValue(QStringLiteral("^[^=]*= *$"));
        for (const QString &line : text.split('\n'))
            QVERIFY2(!emptyValue.match(line).hasMatch(), qPrintable(line));
    }
    // Blank lines, and the empty part after the last line break, carry nothing and would disturb
    // the comparison.
    plain.removeAll(QString());
    // The address is taken from a CWG variable but the prefix length from the WireGuard one, which
    // both families share.
    QCOMPARE(plain,
             (QStringList{ "[Interface]", "PrivateKey = " + privateKey,
                           QStringLiteral("Address = %1/%2")
                                   .arg(valueOf(vars, "$CWG_SUBNET_IP"),
                                        valueOf(vars, "$WIREGUARD_SUBNET_CIDR")),
                           "ListenPort = " + valueOf(vars, "$CWG_SERVER_PORT") }));

    // The file is rebuilt from the plain lines only, because wg stops at a key it does not know.
    // No peer is passed, so the dump has just the interface line.
    const QString dump =
            wireGuardDump(container, (plain.join('\n') + '\n').toUtf8(), interfaceName);
    QVERIFY2(!dump.isEmpty(), qPrintable(m_why));
    const QStringList interface = linesOf(dump).value(0).split('\t');
    QCOMPARE(interface.value(0), privateKey);
    QCOMPARE(interface.value(1), publicKey);
    QCOMPARE(interface.value(2), valueOf(vars, "$CWG_SERVER_PORT"));
}

// ---------------------------------------------------------------------------
// OpenVPN

// The run script builds the PKI with the real easy-rsa: every file the
// server configuration names exists, belongs together and is readable where
// it must be.
void TestContainerRuntime::openVpnPki()
{
    QVERIFY(startServer());
    QVERIFY2(ensurePki(), qPrintable(m_why));

    // size() is 0 for a missing file, so one test covers missing and empty. The message is the
    // file's name, which tells which of the ten it was.
    for (const char *name :
         { "ca.crt", "CorvaneReq.crt", "CorvaneReq.key", "dh.pem", "ta.key", "crl.pem",
           "pki/ca.crt", "pki/private/ca.key", "pki/issued/CorvaneReq.crt", "pki/index.txt" })
        QVERIFY2(QFileInfo(openVpnFile(name)).size() > 0, name);
    QVERIFY(QFileInfo(openVpnFile("clients")).isDir());

    // openvpn drops its rights to nobody before it reloads the list.
    QCOMPARE(modeOf(openVpnFile("crl.pem")), 0644);

    const auto openssl = [](const QStringList &arguments) {
        return run(QStringLiteral("openssl"), arguments);
    };
    // Shows that the server's certificate was signed by this CA and not merely that both files
    // exist.
    Run r = openssl({ "verify", "-CAfile", openVpnFile("ca.crt"), openVpnFile("CorvaneReq.crt") });
    QVERIFY2(r.exitCode == 0, qPrintable(r.out + r.err));
    // openssl crl reports the signature check as text, so the words are looked for as well as the
    // exit code, in both output channels.
    r = openssl(
            { "crl", "-in", openVpnFile("crl.pem"), "-CAfile", openVpnFile("ca.crt"), "-noout" });
    QVERIFY2(r.exitCode == 0 && (r.out + r.err).contains("verify OK"), qPrintable(r.out + r.err));
    // The clients' "remote-cert-tls server" wants the server's purpose.
    r = openssl(
            { "x509", "-in", openVpnFile("CorvaneReq.crt"), "-noout", "-ext", "extendedKeyUsage" });
    QVERIFY2(r.out.contains("TLS Web Server Authentication"), qPrintable(r.out + r.err));
    // The certificate and the private key are both reduced to their public key in PEM form, so
    // equal text means that the two belong together.
    const Run certKey =
            openssl({ "x509", "-in", openVpnFile("CorvaneReq.crt"), "-noout", "-pubkey" });
    const Run keyKey = openssl({ "pkey", "-in", openVpnFile("CorvaneReq.key"), "-pubout" });
    // If both commands failed, both outputs would be empty and the comparison below would hold.
    QVERIFY(!certKey.out.isEmpty());
    QCOMPARE(keyKey.out, certKey.out);
    // The text form names the size of the prime, which is how a smaller parameter file would be
    // noticed.
    r = openssl({ "dhparam", "-in", openVpnFile("dh.pem"), "-noout", "-text" });
    QVERIFY2(r.exitCode == 0 && r.out.contains("2048 bit"), qPrintable(r.out + r.err));
    QVERIFY(readFile(openVpnFile("ta.key")).contains("-----BEGIN OpenVPN Static key V1-----"));
}

// server.conf as the configure script writes it from the default lists.
void TestContainerRuntime::openVpnServerConf()
{
    QVERIFY(startServer());
    QVERIFY2(ensurePki(), qPrintable(m_why));
    const QString expected =
            QString::fromUtf8(readFile(QFINDTESTDATA("containerruntime-openvpn-server.conf")));
    // readFile gives the same empty array for a missing file, so without this line a missing
    // reference and a missing server.conf would compare equal.
    QVERIFY(!expected.isEmpty());
    QCOMPARE(QString::fromUtf8(readFile(openVpnFile("server.conf"))), expected);
}

// As root, openvpn runs server.conf inside the container (where its paths
// are), with a TUN device of the container's own network namespace. Debian
// names the group nobody "nogroup", so the test's copy differs in that line
// only. A client with a certificate of the same PKI then connects, and a
// second one; revoking the first ends its session through the server's
// management interface while the second stays.
void TestContainerRuntime::openVpnServerInContainer()
{
    requireRoot("openvpn in server mode needs a TUN device in a network namespace");
    QVERIFY(startServer());
    QVERIFY2(ensurePki(), qPrintable(m_why));
    const QString server = QString::fromUtf8(readFile(openVpnFile("server.conf")));
    QString copy = server;
    // The line breaks on both sides tie the replacement to the whole line, so another line that
    // merely contains these words stays as it is.
    copy.replace(QStringLiteral("\ngroup nobody\n"), QStringLiteral("\ngroup nogroup\n"));
    QCOMPARE(copy.split('\n').size(), server.split('\n').size());
    // Shows that the replacement took place: were the group line worded differently, the copy
    // would equal the original and openvpn would fail later for a less obvious reason.
    QVERIFY(copy != server);
    QVERIFY(writeFile(openVpnFile("server-test.conf"), copy.toUtf8()));

    const QString name = ContainerUtils::containerToString(DockerContainer::OpenVpn);
    const QString logs = m_server->containerFolder(name) + QStringLiteral("/tmp/");
    // The waits below search these logs for a phrase, and one left by an earlier start would
    // satisfy them at once. Old pid files would make the guard below kill the wrong process.
    QFile::remove(logs + "server.log");
    QFile::remove(logs + "client.log");
    QFile::remove(logs + "server.pid");
    QFile::remove(logs + "client.pid");
    // The shell writes its own process id and then becomes openvpn through exec, which keeps that
    // id, so the pid file names openvpn itself. With -d the call returns at once, so exit code 0
    // says only that the command was started.
    Run r = docker({ "exec", "-d", name, "sh", "-c",
                     "echo $$ >/tmp/server.pid && cd /opt/corvane/openvpn && exec openvpn "
                     "--config /opt/corvane/openvpn/server-test.conf >/tmp/server.log 2>&1" });
    QCOMPARE(r.exitCode, 0);
    // Runs on every way out of the test, a failed check included, so no openvpn stays in the
    // shared container. A pid file that does not exist yet only gives an error message, which is
    // thrown away.
    const auto stop = qScopeGuard([&] {
        inContainer(DockerContainer::OpenVpn,
                    "kill $(cat /tmp/client.pid /tmp/server.pid 2>/dev/null) 2>/dev/null");
    });
    // openvpn prints this phrase when the tunnel is up. The log is read again on every try, and
    // its content becomes the message if the minute runs out.
    QTRY_VERIFY2_WITH_TIMEOUT(readFile(logs + "server.log")
                                      .contains("Initialization Sequence "
                                                "Completed"),
                              readFile(logs + "server.log").constData(), 60000);
    int code = -1;
    const QString link = inContainer(DockerContainer::OpenVpn, "ip -o link show tun0", &code);
    QVERIFY2(code == 0 && link.contains("tun0"), qPrintable(link));

    // A client certificate as a configurator issues one; the client insists
    // on the server's purpose, as the profile template does.
    const QString pki = QStringLiteral("cd /opt/corvane/openvpn && "
                                       "easyrsa build-client-full sshtestclient nopass");
    // easy-rsa's messages go to the error channel in part; joining them here puts the cause into
    // the text shown on failure.
    const QString issued = inContainer(DockerContainer::OpenVpn, pki + " 2>&1", &code);
    QVERIFY2(code == 0, qPrintable(issued));
    // Protocol and port come from the same default list ensurePki configured the server with, so
    // the two ends agree. route-nopull keeps out the routes the server sends: client and server
    // share one network namespace, whose routing would change under both.
    QStringList client = { "openvpn",
                           "--client",
                           "--dev",
                           "tun",
                           "--nobind",
                           "--proto",
                           valueOf(varsFor(DockerContainer::OpenVpn), "$OPENVPN_TRANSPORT_PROTO"),
                           "--remote",
                           "127.0.0.1",
                           valueOf(varsFor(DockerContainer::OpenVpn), "$OPENVPN_PORT"),
                           "--ca",
                           "/opt/corvane/openvpn/ca.crt",
                           "--cert",
                           "/opt/corvane/openvpn/pki/issued/sshtestclient.crt",
                           "--key",
                           "/opt/corvane/openvpn/pki/private/sshtestclient.key",
                           "--remote-cert-tls",
                           "server",
                           "--route-nopull",
                           "--verb",
                           "3" };
    // Cipher and digest settings are copied from server.conf, so a changed template does not leave
    // the client with values the server refuses.
    for (const QString &line : server.split('\n')) {
        const QStringList words = line.split(' ', Qt::SkipEmptyParts);
        if (words.value(0) == "cipher" || words.value(0) == "auth" ||
            words.value(0) == "data-ciphers")
            client << "--" + words.at(0) << words.mid(1);
        // The two ends of tls-auth need opposite key directions: the client takes 1, as in
        // openVpnPointToPoint, where the server has 0.
        if (words.value(0) == "tls-auth")
            client << "--tls-auth" << words.value(1) << "1";
    }
    // The arguments are joined into one shell command without quoting, so none of them may contain
    // a space or a character the shell treats specially.
    r = docker(QStringList{ "exec", "-d", name, "sh", "-c",
                            "echo $$ >/tmp/client.pid && exec " + client.join(' ') +
                                    " >/tmp/client.log 2>&1" });
    QCOMPARE(r.exitCode, 0);
    // Both logs go into the message, because a handshake that fails often shows its cause only at
    // the other end.
    QTRY_VERIFY2_WITH_TIMEOUT(
            readFile(logs + "client.log")
                    .contains("Initialization Sequence "
                              "Completed"),
            (readFile(logs + "client.log") + "\n--- server\n" + readFile(logs + "server.log"))
                    .constData(),
            60000);

    // A second client of its own name beside the first.
    const QString other = inContainer(
            DockerContainer::OpenVpn,
            "cd /opt/corvane/openvpn && easyrsa build-client-full sshtestother nopass 2>&1", &code);
    QVERIFY2(code == 0, qPrintable(other));
    QFile::remove(logs + "other.log");
    // Changes the certificate and the key path together: /sshtestclient.crt and /sshtestclient.key
    // become /sshtestother.crt and /sshtestother.key. A certificate of its own is needed because
    // openvpn, by default, ends an older session when the same common name connects again.
    QStringList otherClient = client;
    otherClient.replaceInStrings(QStringLiteral("/sshtestclient."),
                                 QStringLiteral("/sshtestother."));
    r = docker(QStringList{ "exec", "-d", name, "sh", "-c",
                            "echo $$ >/tmp/other.pid && exec " + otherClient.join(' ') +
                                    " >/tmp/other.log 2>&1" });
    QCOMPARE(r.exitCode, 0);
    // Declared after the other guard and so run before it: the second client stops first, then the
    // first client and the server.
    const auto stopOther = qScopeGuard([&] {
        inContainer(DockerContainer::OpenVpn, "kill $(cat /tmp/other.pid) 2>/dev/null");
    });
    QTRY_VERIFY2_WITH_TIMEOUT(readFile(logs + "other.log")
                                      .contains("Initialization Sequence "
                                                "Completed"),
                              readFile(logs + "other.log").constData(), 60000);

    // The sessions the server holds, by common name, read through the same
    // management interface on the container's loopback.
    const auto sessions = [&] {
        // bash is called by name because /dev/tcp is its own feature and not one of sh. The
        // management connection stays open after the answer, so sed leaves at the END line, and
        // timeout ends the wait when that line does not come.
        const QString status = inContainer(
                DockerContainer::OpenVpn,
                "bash -c \"exec 3<>/dev/tcp/127.0.0.1/7505 && printf 'status\\n' >&3 && "
                "timeout 10 sed '/^END/q' <&3\"");
        QStringList names;
        // In the client list a line starts with the common name and a comma. Lines about routes
        // start with an address, so a session is counted once.
        for (const QString &line : status.split('\n'))
            if (line.startsWith("sshtest"))
                names << line.section(',', 0, 0);
        // The server lists sessions in an order of its own; sorting makes the result comparable
        // with a fixed list.
        names.sort();
        return names;
    };
    // Asked again until it matches, since a client can report that it is ready before the server's
    // list shows both.
    QTRY_COMPARE_WITH_TIMEOUT(sessions(), (QStringList{ "sshtestclient", "sshtestother" }), 30000);

    // The first is revoked through the client list, as the user does: its
    // session ends at once, the other one stays.
    QVERIFY(writeFile(
            openVpnFile("clientsTable"),
            QJsonDocument(
                    QJsonArray{
                            QJsonObject{ { "clientId", "sshtestclient" },
                                         { "userData", QJsonObject{ { "clientName", "First" } } } },
                            QJsonObject{
                                    { "clientId", "sshtestother" },
                                    { "userData", QJsonObject{ { "clientName", "Second" } } } } })
                    .toJson()));
    SecureQSettings settings(QStringLiteral("ContainerRuntimeTests"),
                             QStringLiteral("openVpnServerInContainer"));
    // Entries stored under these names by an earlier run would otherwise still be there.
    settings.clearSettings();
    SecureServersRepository servers(&settings);
    corvane::SelfHostedAdminServerConfig entry;
    entry.hostName = credentials().hostName;
    entry.userName = credentials().userName;
    entry.password = credentials().secretData;
    entry.port = credentials().port;
    // A default OpenVPN entry is enough to tell the repository that this server has the container;
    // the clients themselves come from the file written above.
    entry.containers.insert(
            DockerContainer::OpenVpn,
            ContainerConfig{ DockerContainer::OpenVpn,
                             corvane::ProtocolConfig(corvane::OpenVpnProtocolConfig{}) });
    const QString serverId =
            servers.addServer(QString(), entry.toJson(), serverConfigUtils::SelfHostedAdmin).id;
    UsersController users(&servers);
    // updateClients comes first so that the users object has met the client list on the server.
    // Index 0 is then its first entry, sshtestclient.
    QCOMPARE(users.updateClients(serverId, DockerContainer::OpenVpn), ErrorCode::NoError);
    QCOMPARE(users.revokeClient(serverId, 0, DockerContainer::OpenVpn), ErrorCode::NoError);
    // Only the revoked name may vanish. Were both sessions gone, after a restart of the server for
    // example, the list would not match.
    QTRY_COMPARE_WITH_TIMEOUT(sessions(), QStringList{ "sshtestother" }, 30000);
}

// Point to point over a null device, needing neither root nor TUN: the same
// PKI carries a TLS handshake with the server's key, dh, tls-auth and CRL.
void TestContainerRuntime::openVpnPointToPoint()
{
    QVERIFY(startServer());
    QVERIFY2(ensurePki(), qPrintable(m_why));
    const QString clientCert = openVpnFile("pki/issued/sshtestpeer.crt");
    // easy-rsa refuses to issue a certificate for a name it already has, so this is done only
    // while the file is missing.
    if (!QFileInfo::exists(clientCert)) {
        int code = -1;
        const QString issued = inContainer(
                DockerContainer::OpenVpn,
                "cd /opt/corvane/openvpn && easyrsa build-client-full sshtestpeer nopass 2>&1",
                &code);
        QVERIFY2(code == 0, qPrintable(issued));
    }
    const quint16 port = freeUdpPort();
    QVERIFY(port != 0);
    const QString program = QStringLiteral("/usr/sbin/openvpn");
    QProcess server;
    // Messages and errors arrive as one stream, so a single readAll per process is enough for the
    // log.
    server.setProcessChannelMode(QProcess::MergedChannels);
    // Runs on the host and not in the container, so the options name the files by their host paths
    // and server.conf, with its container paths, is not used.
    server.start(program,
                 { "--dev",
                   "null",
                   "--tls-server",
                   "--local",
                   "127.0.0.1",
                   "--lport",
                   QString::number(port),
                   "--proto",
                   "udp",
                   "--ca",
                   openVpnFile("ca.crt"),
                   "--cert",
                   openVpnFile("CorvaneReq.crt"),
                   "--key",
                   openVpnFile("CorvaneReq.key"),
                   "--dh",
                   openVpnFile("dh.pem"),
                   "--crl-verify",
                   openVpnFile("crl.pem"),
                   "--tls-auth",
                   openVpnFile("ta.key"),
                   "0",
                   "--verb",
                   "3" });
    QProcess client;
    client.setProcessChannelMode(QProcess::MergedChannels);
    client.start(program,
                 { "--dev",
                   "null",
                   "--tls-client",
                   "--remote",
                   "127.0.0.1",
                   QString::number(port),
                   "--proto",
                   "udp",
                   "--nobind",
                   "--ca",
                   openVpnFile("ca.crt"),
                   "--cert",
                   clientCert,
                   "--key",
                   openVpnFile("pki/private/sshtestpeer.key"),
                   "--remote-cert-tls",
                   "server",
                   "--tls-auth",
                   openVpnFile("ta.key"),
                   "1",
                   "--verb",
                   "3" });
    // Declared after both processes and so run before they are destroyed, on failure too. The
    // waits let each one end before its QProcess goes.
    const auto stop = qScopeGuard([&] {
        for (QProcess *p : { &client, &server }) {
            p->kill();
            p->waitForFinished(10000);
        }
    });
    QByteArray serverLog;
    QByteArray clientLog;
    // readAll hands over only what is new since the last call, so the text is collected across
    // tries. The phrase is then found even when it arrives in two pieces.
    const auto completed = [&] {
        serverLog += server.readAll();
        clientLog += client.readAll();
        return serverLog.contains("Initialization Sequence Completed") &&
                clientLog.contains("Initialization Sequence Completed");
    };
    // Between tries the macro runs the event loop, which is what lets QProcess take in new output.
    QTRY_VERIFY2_WITH_TIMEOUT(completed(), (serverLog + "\n--- client\n" + clientLog).constData(),
                              60000);
}

// ---------------------------------------------------------------------------
// Xray key files

void TestContainerRuntime::xrayKeyFiles_data()
{
    QTest::addColumn<SshTestServer::XrayKeyForm>("form");
    // Files before the run; "<private>" stands for a valid private key.
    QTest::addColumn<QVariantMap>("before");
    // Files expected to be made anew (the others keep their bytes).
    QTest::addColumn<QStringList>("made");
    // Whether the script must report corvane_xray_keygen=failed. In such rows the list of new
    // files is empty.
    QTest::addColumn<bool>("failed");

    using F = SshTestServer::XrayKeyForm;
    // The four files of a complete volume; the two rows that start from nothing expect every one
    // of them to be made.
    const QStringList all = { "xray_uuid.key", "xray_short_id.key", "xray_private.key",
                              "xray_public.key" };
    QTest::newRow("empty volume") << F::Current << QVariantMap{} << all << false;
    QTest::newRow("old key labels") << F::Old << QVariantMap{} << all << false;
    // The file exists and is not zero bytes long, yet it holds no id. A check for existence or
    // size alone would take it as present.
    QTest::newRow("a key file holding only a newline")
            << F::Current
            << QVariantMap{ { "xray_uuid.key", "\n" },
                            { "xray_short_id.key", "0123456789abcdef\n" },
                            { "xray_private.key", "<private>" },
                            { "xray_public.key", "<public>" } }
            << QStringList{ "xray_uuid.key" } << false;
    // Here the public key file is there but empty. The private key is not among the files to be
    // made, so it must survive with its bytes unchanged.
    QTest::newRow("public key lost, derived from the private one")
            << F::Current
            << QVariantMap{ { "xray_uuid.key", "8b3c1f2e-0d4a-4b6c-9e7f-1a2b3c4d5e6f\n" },
                            { "xray_short_id.key", "0123456789abcdef\n" },
                            { "xray_private.key", "<private>" },
                            { "xray_public.key", "" } }
            << QStringList{ "xray_public.key" } << false;
    // Three files are absent and not merely empty, and the public key has to be picked out of
    // output with the older labels.
    QTest::newRow("public key lost, old labels")
            << F::Old << QVariantMap{ { "xray_private.key", "<private>" } }
            << QStringList{ "xray_uuid.key", "xray_short_id.key", "xray_public.key" } << false;
    QTest::newRow("unrecognisable output, nothing half-written")
            << F::Unrecognisable
            << QVariantMap{ { "xray_uuid.key", "8b3c1f2e-0d4a-4b6c-9e7f-1a2b3c4d5e6f\n" },
                            { "xray_short_id.key", "0123456789abcdef\n" } }
            << QStringList{} << true;
    // The public key cannot be derived from such output, so the run is reported as failed, while
    // the private key stays as it was and no public key file appears.
    QTest::newRow("unrecognisable output keeps the private key")
            << F::Unrecognisable
            << QVariantMap{ { "xray_uuid.key", "8b3c1f2e-0d4a-4b6c-9e7f-1a2b3c4d5e6f\n" },
                            { "xray_short_id.key", "0123456789abcdef\n" },
                            { "xray_private.key", "<private>" } }
            << QStringList{} << true;
}

void TestContainerRuntime::xrayKeyFiles()
{
    QFETCH(SshTestServer::XrayKeyForm, form);
    QFETCH(QVariantMap, before);
    QFETCH(QStringList, made);
    QFETCH(bool, failed);
    QVERIFY(startServer());
    QVERIFY2(ensureContainer(DockerContainer::Xray), qPrintable(m_why));
    const QString data = volume(ContainerUtils::containerToString(DockerContainer::Xray) + "-data");
    const QString formFile = m_server->folder() + QStringLiteral("/libexec/xray-key-form");
    // The container and its xray shim are shared with later tests, so the form is put back on
    // every way out, a failed check included.
    const auto restoreForm = qScopeGuard([&] { writeFile(formFile, "current\n"); });

    // A key pair that belongs together, from the shim in its current form.
    QVERIFY(writeFile(formFile, "current\n"));
    // Fetched before the row's own form is set, because the two patterns below know only the
    // labels of the current form.
    const QString pair = inContainer(DockerContainer::Xray, "xray x25519");
    static const QRegularExpression privateRe(QStringLiteral("PrivateKey: (\\S+)"));
    static const QRegularExpression publicRe(QStringLiteral("\\(PublicKey\\): (\\S+)"));
    const QString knownPrivate = privateRe.match(pair).captured(1);
    const QString knownPublic = publicRe.match(pair).captured(1);
    // Without both halves the files written below would be nearly empty, and the row would fail
    // for a misleading reason.
    QVERIFY2(!knownPrivate.isEmpty() && !knownPublic.isEmpty(), qPrintable(pair));

    // Rows share the volume, so files of the row before have to go first; the folder itself stays
    // because the running container has it mounted.
    QVERIFY(emptyFolder(data));
    // The words <private> and <public> become the two halves of the pair fetched above, each with
    // a line break; other values are written as the row gives them.
    for (auto it = before.cbegin(); it != before.cend(); ++it) {
        QByteArray bytes = it.value().toByteArray();
        if (bytes == "<private>")
            bytes = knownPrivate.toLatin1() + '\n';
        else if (bytes == "<public>")
            bytes = knownPublic.toLatin1() + '\n';
        QVERIFY(writeFile(data + '/' + it.key(), bytes));
    }
    // Read back after writing, so it holds the real key bytes and not the words from the table.
    QMap<QString, QByteArray> old;
    for (const QString &name : QDir(data).entryList(QDir::Files))
        old.insert(name, readFile(data + '/' + name));

    QVERIFY(writeFile(formFile,
                      form == SshTestServer::XrayKeyForm::Old               ? "old\n"
                              : form == SshTestServer::XrayKeyForm::Current ? "current\n"
                                                                            : "unrecognisable\n"));
    QString output;
    QVERIFY2(configure(DockerContainer::Xray, varsFor(DockerContainer::Xray), &output),
             qPrintable(m_why));
    // Checked in both directions: a failing row must report it, and a row that succeeds must not.
    QCOMPARE(output.contains("corvane_xray_keygen=failed"), failed);

    // No temporary file may be left over, whether key generation worked or not.
    const QStringList after = QDir(data).entryList(QDir::Files);
    for (const QString &name : after)
        QVERIFY2(!name.endsWith(".tmp"), qPrintable(name));
    // Files the row does not list as made must keep their exact bytes. Their names are the only
    // ones looked at here; new files are the next loop's business.
    for (auto it = old.cbegin(); it != old.cend(); ++it)
        if (!made.contains(it.key()))
            QVERIFY2(readFile(data + '/' + it.key()) == it.value(), qPrintable(it.key()));
    // A file that was not there before has no entry in old and counts as empty, so this also fails
    // when the script leaves a new file empty.
    for (const QString &name : made) {
        const QByteArray bytes = readFile(data + '/' + name);
        QVERIFY2(bytes != old.value(name), qPrintable(name));
        // One line with one line break at its end: two values in a file or a missing break would
        // both be noticed.
        QVERIFY2(bytes.endsWith('\n') && bytes.count('\n') == 1, qPrintable(name));
    }
    if (failed) {
        // The directory listing and the keys of a QMap are both sorted by name, so they can be
        // compared directly.
        QCOMPARE(after, old.keys()); // no key file made, none half-written
        return;
    }

    const QString uuid = QString::fromLatin1(readFile(data + "/xray_uuid.key")).trimmed();
    QVERIFY2(
            QRegularExpression("\\A[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}\\z")
                    .match(uuid)
                    .hasMatch(),
            qPrintable(uuid));
    // Sixteen hexadecimal digits, which is 8 bytes.
    const QString shortId = QString::fromLatin1(readFile(data + "/xray_short_id.key")).trimmed();
    QVERIFY2(QRegularExpression("\\A[0-9a-f]{16}\\z").match(shortId).hasMatch(),
             qPrintable(shortId));
    // The public key is the private key's own.
    const QString privateKey = QString::fromLatin1(readFile(data + "/xray_private.key")).trimmed();
    const QString publicKey = QString::fromLatin1(readFile(data + "/xray_public.key")).trimmed();
    // Back to the current form, since the row may have set the older one and publicRe would not
    // find its label.
    QVERIFY(writeFile(formFile, "current\n"));
    // With -i xray works out the public key that belongs to a given private one, which gives a
    // second source to hold the file against, whether the script made the pair or only the public
    // half.
    const QString derived = inContainer(DockerContainer::Xray, "xray x25519 -i " + privateKey);
    QCOMPARE(publicRe.match(derived).captured(1), publicKey);
    // These keys use the URL form of Base64 without padding: 43 characters that decode to 32
    // bytes.
    QCOMPARE(QByteArray::fromBase64(publicKey.toLatin1(),
                                    QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals)
                     .size(),
             32);
}

// The run script, then configure twice: the second run touches no file.
void TestContainerRuntime::xrayKeyFilesTwice()
{
    QVERIFY(startServer());
    const ScriptVars vars = varsFor(DockerContainer::Xray);
    const QString data = volume(ContainerUtils::containerToString(DockerContainer::Xray) + "-data");
    // Emptied before the run script, so the files found afterwards come from this run and not from
    // the rows of the test before.
    QVERIFY(emptyFolder(data));
    QVERIFY2(runContainer(DockerContainer::Xray, vars), qPrintable(m_why));
    QString output;
    QVERIFY2(configure(DockerContainer::Xray, vars, &output), qPrintable(m_why));
    QVERIFY2(!output.contains("failed"), qPrintable(output));
    // Keeps the time of change beside the bytes, because a file rewritten with the same content
    // differs only in its time.
    QMap<QString, std::pair<QByteArray, QDateTime>> first;
    for (const QString &name : QDir(data).entryList(QDir::Files))
        first.insert(name,
                     { readFile(data + '/' + name), QFileInfo(data + '/' + name).lastModified() });
    // Both sides are in name order. A missing or an additional file in the volume fails here.
    QCOMPARE(first.keys(),
             (QStringList{ "xray_private.key", "xray_public.key", "xray_short_id.key",
                           "xray_uuid.key" }));

    QVERIFY2(configure(DockerContainer::Xray, vars, &output), qPrintable(m_why));
    // configure assigns the output anew, so nothing of the first run is left in it: a run that
    // finds everything in place prints nothing.
    QCOMPARE(output, QString());
    QCOMPARE(QDir(data).entryList(QDir::Files), first.keys());
    for (auto it = first.cbegin(); it != first.cend(); ++it) {
        QCOMPARE(readFile(data + '/' + it.key()), it.value().first);
        // Fails even if the script wrote back the bytes it had read.
        QCOMPARE(QFileInfo(data + '/' + it.key()).lastModified(), it.value().second);
    }
}

// ---------------------------------------------------------------------------
// Service containers

void TestContainerRuntime::mtProxyLines_data()
{
    QTest::addColumn<Pairs>("values");
    QTest::addColumn<QString>("storedSecret"); // /data/secret before the run
    QTest::addColumn<QString>("secret"); // expected, empty for a fresh one
    QTest::addColumn<QString>("fakeTlsSuffix"); // empty in standard mode
    QTest::addColumn<QString>("linkHost");

    const QString kept = QStringLiteral("0123456789abcdef0123456789abcdef");
    QTest::newRow("standard, fresh secret, echoed address")
            << Pairs{ { "$MTPROXY_REGENERATE_SECRET", "1" } } << kept << QString() << QString()
            << "192.0.2.10";
    // The suffix is the domain in hexadecimal: a is 61, the dot 2e and b 62, together 612e62. The
    // secret variable is empty, so the stored secret is the one expected back.
    QTest::newRow("fake TLS for a.b") << Pairs{ { "$MTPROXY_REGENERATE_SECRET", "0" },
                                                { "$MTPROXY_SECRET", "" },
                                                { "$MTPROXY_TRANSPORT_MODE", "faketls" },
                                                { "$MTPROXY_TLS_DOMAIN", "a.b" },
                                                { "$MTPROXY_PUBLIC_HOST", "proxy.example.com" } }
                                      << kept << kept << "612e62"
                                      << "proxy.example.com";
    // A secret handed in wins over the stored one. Without a domain there is nothing to append, so
    // the FakeTLS line stays empty and the links use the form with dd in front.
    QTest::newRow("fake TLS without a domain links the padded secret")
            << Pairs{ { "$MTPROXY_REGENERATE_SECRET", "0" },
                      { "$MTPROXY_SECRET", "fedcba9876543210fedcba9876543210" },
                      { "$MTPROXY_TRANSPORT_MODE", "faketls" },
                      { "$MTPROXY_TLS_DOMAIN", "" } }
            << kept << "fedcba9876543210fedcba9876543210" << QString() << "192.0.2.10";
    // Six digits where 32 are needed. The expected secret is left open, and the test then demands
    // that the printed one differs from the stored one too.
    QTest::newRow("a secret of the wrong length is replaced")
            << Pairs{ { "$MTPROXY_REGENERATE_SECRET", "0" }, { "$MTPROXY_SECRET", "abcdef" } }
            << kept << QString() << QString() << "192.0.2.10";
}

// The lines the installer takes the secret and both links from, and the
// files it reads back.
void TestContainerRuntime::mtProxyLines()
{
    QFETCH(Pairs, values);
    QFETCH(QString, storedSecret);
    QFETCH(QString, secret);
    QFETCH(QString, fakeTlsSuffix);
    QFETCH(QString, linkHost);
    QVERIFY(startServer());
    QVERIFY2(ensureContainer(DockerContainer::MtProxy), qPrintable(m_why));
    const QString data = volume(QStringLiteral("corvane-mtproxy-data"));
    // Written before each run, since the rows share one volume and the secret of the row before
    // would still be in it.
    QVERIFY(writeFile(data + "/secret", storedSecret.toLatin1() + '\n'));

    const ScriptVars vars = varsFor(DockerContainer::MtProxy, values);
    QString output;
    QVERIFY2(configure(DockerContainer::MtProxy, vars, &output), qPrintable(m_why));

    // The lines are read with value(), which gives an empty string past the end, so output that is
    // too short fails a comparison and does not crash the test.
    const QStringList lines = linesOf(output);
    QCOMPARE(lines.value(0), "[*] MTProxy configuration");
    static const QRegularExpression secretRe(
            QStringLiteral("^\\[\\*\\] Secret:    ([0-9a-f]{32})$"));
    const QString printed = secretRe.match(lines.value(1)).captured(1);
    QVERIFY2(!printed.isEmpty(), qPrintable(output));
    // A fresh secret cannot be known in advance, so it is only required to differ from the stored
    // one; its form was checked by the pattern above.
    if (secret.isEmpty())
        QVERIFY(printed != storedSecret);
    else
        QCOMPARE(printed, secret);
    // The file has to hold the secret that was printed, or the links would stop working after a
    // restart from the file.
    QCOMPARE(QString::fromLatin1(readFile(data + "/secret")), printed + '\n');

    // The fake TLS secret is ee, the 32 digits and the domain in hexadecimal. For a.b with the
    // kept secret this is ee0123456789abcdef0123456789abcdef612e62.
    const QString fakeTls = fakeTlsSuffix.isEmpty() ? QString() : "ee" + printed + fakeTlsSuffix;
    // The line is printed in standard mode too and then ends after its label and three spaces;
    // that is why the count of lines below is the same in every row.
    QCOMPARE(lines.value(2), "[*] FakeTLS:   " + fakeTls);
    // Without fake TLS the secret in the links gets dd in front, 34 digits in all. Both links must
    // carry the same query.
    const QString query = QStringLiteral("server=%1&port=%2&secret=%3")
                                  .arg(linkHost, valueOf(vars, "$MTPROXY_PORT"),
                                       fakeTls.isEmpty() ? "dd" + printed : fakeTls);
    QCOMPARE(lines.value(3), "[*] tg:// link:   tg://proxy?" + query);
    // The back reference demands that the host named in the label is the host of the address,
    // without fixing which one it is.
    static const QRegularExpression shortRe(
            QStringLiteral("^\\[\\*\\] ([a-z0-9.-]+) link:    https://\\1/proxy\\?(.*)$"));
    const auto shortLink = shortRe.match(lines.value(4));
    QVERIFY2(shortLink.hasMatch(), qPrintable(lines.value(4)));
    QCOMPARE(shortLink.captured(2), query);
    QCOMPARE(lines.size(), 5);

    // Each line has its key even when the value is empty, so linesOf drops none of them and the
    // order of all ten is checked.
    QCOMPARE(linesOf(QString::fromUtf8(readFile(data + "/mtproxy-meta"))),
             (QStringList{ "mode=" + valueOf(vars, "$MTPROXY_TRANSPORT_MODE"),
                           "domain=" + valueOf(vars, "$MTPROXY_TLS_DOMAIN"),
                           "tag=" + valueOf(vars, "$MTPROXY_TAG"),
                           "additional=" + valueOf(vars, "$MTPROXY_ADDITIONAL_SECRETS"),
                           "workers_mode=" + valueOf(vars, "$MTPROXY_WORKERS_MODE"),
                           "workers=" + valueOf(vars, "$MTPROXY_WORKERS"),
                           "nat_enabled=" + valueOf(vars, "$MTPROXY_NAT_ENABLED"),
                           "nat_internal=" + valueOf(vars, "$MTPROXY_NAT_INTERNAL_IP"),
                           "nat_external=" + valueOf(vars, "$MTPROXY_NAT_EXTERNAL_IP"),
                           "public_host=" + valueOf(vars, "$MTPROXY_PUBLIC_HOST") }));
}

// The rows list only what they change in the configuration; telemtConfig adds the members that
// follow from the variables.
void TestContainerRuntime::telemtConfig_data()
{
    QTest::addColumn<Pairs>("values");
    QTest::addColumn<QJsonObject>("general"); // members expected in [general]
    QTest::addColumn<QJsonObject>("links"); // members expected in [general.links]
    QTest::addColumn<QStringList>("extras"); // expected extra_N values

    const QString valid = QStringLiteral("00112233445566778899aabbccddeeff");
    // No optional key may appear: with an empty tag, host and address the tables hold no ad_tag,
    // public_host or middle_proxy_nat_ip.
    QTest::newRow("defaults") << Pairs{} << QJsonObject{ { "log_level", "normal" } }
                              << QJsonObject{ { "show", "*" } } << QStringList{};
    QTest::newRow("tag, public host and NAT address")
            << Pairs{ { "$TELEMT_TAG", "0a1b2c3d4e5f60718293a4b5c6d7e8f9" },
                      { "$TELEMT_PUBLIC_HOST", "proxy.example.com" },
                      { "$TELEMT_MIDDLE_PROXY_NAT_IP", "198.51.100.4" } }
            << QJsonObject{ { "log_level", "normal" },
                            { "ad_tag", "0a1b2c3d4e5f60718293a4b5c6d7e8f9" },
                            { "middle_proxy_nat_ip", "198.51.100.4" } }
            << QJsonObject{ { "show", "*" }, { "public_host", "proxy.example.com" } }
            << QStringList{};
    // The list holds entries of 6, 32 and 34 digits. Only the middle one is kept, and it is
    // numbered among those kept, so it is expected as extra_1 and not extra_2.
    QTest::newRow("three extras, only the middle one 32 hex digits")
            << Pairs{ { "$TELEMT_ADDITIONAL_SECRETS",
                        "abcdef," + valid + ",00112233445566778899aabbccddeeff00" } }
            << QJsonObject{ { "log_level", "normal" } } << QJsonObject{ { "show", "*" } }
            << QStringList{ valid };
}

// config.toml parses with Python's own TOML reader and holds what the
// installer reads back by section and key.
void TestContainerRuntime::telemtConfig()
{
    QFETCH(Pairs, values);
    QFETCH(QJsonObject, general);
    QFETCH(QJsonObject, links);
    QFETCH(QStringList, extras);
    QVERIFY(startServer());
    QVERIFY2(ensureContainer(DockerContainer::Telemt), qPrintable(m_why));
    const QString data = volume(QStringLiteral("corvane-telemt-data"));

    const ScriptVars vars = varsFor(DockerContainer::Telemt, values);
    QString output;
    QVERIFY2(configure(DockerContainer::Telemt, vars, &output), qPrintable(m_why));
    const QStringList lines = linesOf(output);
    QCOMPARE(lines.value(0), "[*] Corvane Telemt: configure script start");
    QCOMPARE(lines.value(1), "[*] Telemt configuration");
    static const QRegularExpression secretRe(
            QStringLiteral("^\\[\\*\\] Secret:    ([0-9a-f]{32})$"));
    const QString secret = secretRe.match(lines.value(2)).captured(1);
    QVERIFY2(!secret.isEmpty(), qPrintable(output));
    // The two link lines are printed with their labels only, so nothing may follow the spaces.
    QCOMPARE(lines.value(3), "[*] tg:// link:   ");
    QVERIFY2(QRegularExpression("^\\[\\*\\] [a-z0-9.-]+ link:    $")
                     .match(lines.value(4))
                     .hasMatch(),
             qPrintable(lines.value(4)));
    QCOMPARE(lines.size(), 5);
    QCOMPARE(QString::fromLatin1(readFile(data + "/secret")), secret + '\n');
    // The secret is for its owner alone; readable by others, the file would fail here.
    QCOMPARE(modeOf(data + "/secret"), 0600);
    QVERIFY(QFileInfo(data + "/tlsfront").isDir());

    const QByteArray toml = readFile(data + "/config.toml");
    // The dash is spelled as its three UTF-8 bytes, so the comparison does not depend on how the
    // compiler reads this source.
    QVERIFY(toml.startsWith("### Corvane Telemt \xe2\x80\x94 generated\n"));
    // tomllib takes a binary stream, hence stdin.buffer. The result is printed as JSON, which Qt
    // can parse, so the file is judged by a real TOML reader and not by a search for text.
    const Run parsed = run(QStringLiteral("/usr/bin/python3"),
                           { "-c",
                             "import json, sys, tomllib\n"
                             "print(json.dumps(tomllib.load(sys.stdin.buffer)))" },
                           toml);
    QVERIFY2(parsed.exitCode == 0, qPrintable(parsed.err + QString::fromUtf8(toml)));
    const QJsonObject doc = QJsonDocument::fromJson(parsed.out.toUtf8()).object();
    const int port = valueOf(vars, "$TELEMT_PORT").toInt();
    // The variable holds the word as it is put into the file, so it is compared as text with true;
    // anything else counts as false.
    const bool fakeTls = valueOf(vars, "$TELEMT_TOML_TLS") == "true";

    // The row's own members come first and those that follow from the variables are added. The
    // whole table is then compared, so a key nobody expects fails too.
    QJsonObject expectedGeneral = general;
    expectedGeneral["use_middle_proxy"] = valueOf(vars, "$TELEMT_USE_MIDDLE_PROXY") == "true";
    // The modes secure and tls exclude each other and depend on the one variable; classic is off
    // in both cases.
    expectedGeneral["modes"] =
            QJsonObject{ { "classic", false }, { "secure", !fakeTls }, { "tls", fakeTls } };
    QJsonObject expectedLinks = links;
    expectedLinks["public_port"] = port;
    expectedGeneral["links"] = expectedLinks;
    QCOMPARE(doc.value("general").toObject(), expectedGeneral);
    QCOMPARE(doc.value("server").toObject(),
             (QJsonObject{ { "port", port },
                           { "api",
                             QJsonObject{ { "enabled", true },
                                          { "listen", "0.0.0.0:9091" },
                                          { "whitelist", QJsonArray{ "127.0.0.0/8" } } } },
                           { "listeners", QJsonArray{ QJsonObject{ { "ip", "0.0.0.0" } } } } }));
    QCOMPARE(doc.value("censorship").toObject(),
             (QJsonObject{ { "tls_domain", valueOf(vars, "$TELEMT_TLS_DOMAIN") },
                           { "mask", valueOf(vars, "$TELEMT_MASK") == "true" },
                           { "tls_emulation", valueOf(vars, "$TELEMT_TLS_EMULATION") == "true" },
                           { "tls_front_dir", "/data/tlsfront" } }));
    // The printed secret belongs to the configured user name. Extra secrets are numbered from 1,
    // so the first valid one becomes extra_1.
    QJsonObject users{ { valueOf(vars, "$TELEMT_USER_NAME"), secret } };
    for (int i = 0; i < extras.size(); ++i)
        users[QStringLiteral("extra_%1").arg(i + 1)] = extras.at(i);
    QCOMPARE(doc.value("access").toObject(), (QJsonObject{ { "users", users } }));
    // Keys come out sorted. This closes the check: a further table in the file would be an extra
    // name here.
    QCOMPARE(doc.keys(), (QStringList{ "access", "censorship", "general", "server" }));
}

// The files TProxy's programs and the installer read, and the lines it
// prints. The downloads fail here (curl is a shim), which it reports.
void TestContainerRuntime::tproxyFiles()
{
    QVERIFY(startServer());
    QVERIFY2(ensureContainer(DockerContainer::TProxy), qPrintable(m_why));
    const QString data = volume(QStringLiteral("corvane-tproxy-data"));
    const QString secret = QStringLiteral("aabbccddeeff00112233445566778899");
    const ScriptVars vars = varsFor(DockerContainer::TProxy,
                                    { { "$TPROXY_SECRET", secret },
                                      { "$TPROXY_REGENERATE_SECRET", "0" },
                                      { "$TPROXY_HOSTNAME", "proxy.example.com" },
                                      { "$TPROXY_ACME_EMAIL", "admin@example.com" } });
    QString output;
    QVERIFY2(configure(DockerContainer::TProxy, vars, &output), qPrintable(m_why));

    const QStringList lines = linesOf(output);
    // A failed download is a warning and not the end: the script has to go on and print the links
    // all the same.
    QVERIFY(lines.contains("[!] WARNING: proxy-secret download failed or empty"));
    QVERIFY(lines.contains("[!] WARNING: proxy-multi.conf download failed or empty"));
    // The number of lines before this one is left open, so the rest is counted from the place
    // where the secret is found.
    const qsizetype at = lines.indexOf("[*] Secret:    " + secret);
    QVERIFY2(at >= 0, qPrintable(output));
    // Takes everything from the secret line to the end, which must be four lines. The fourth is
    // put in as its own expected value, so only its presence counts here and the pattern below
    // checks its content.
    QCOMPARE(lines.mid(at),
             (QStringList{ "[*] Secret:    " + secret, "[*] Hostname:  proxy.example.com",
                           "[*] tg:// link:   tg://webproxy?server=proxy.example.com&secret=" +
                                   secret,
                           lines.value(at + 3) }));
    // The host in the label must again be the host of the address. The secret is hexadecimal, so
    // it can go into the pattern without escaping.
    QVERIFY2(QRegularExpression("^\\[\\*\\] ([a-z0-9.-]+) link:    https://\\1/webproxy\\?"
                                "server=proxy\\.example\\.com&secret=" +
                                secret + "$")
                     .match(lines.value(at + 3))
                     .hasMatch(),
             qPrintable(lines.value(at + 3)));

    QCOMPARE(QString::fromLatin1(readFile(data + "/secret")), secret + '\n');
    QCOMPARE(modeOf(data + "/secret"), 0600);
    QCOMPARE(linesOf(QString::fromUtf8(readFile(data + "/tproxy-meta"))),
             (QStringList{ "hostname=proxy.example.com", "email=admin@example.com",
                           "carrier=" + valueOf(vars, "$TPROXY_CARRIER_MODE"), // "https" by default
                           "workers=" + valueOf(vars, "$TPROXY_WORKERS"),
                           "http_port=" + valueOf(vars, "$TPROXY_HTTP_PORT"),
                           "https_port=" + valueOf(vars, "$TPROXY_HTTPS_PORT") }));

    const QString page = QString::fromUtf8(readFile(data + "/site/index.html"));
    // The reference on the page is made from the host name directly followed by the secret: the
    // first 12 hexadecimal digits of their SHA-256, so it stays the same from run to run.
    const QString id =
            QString::fromLatin1(QCryptographicHash::hash(("proxy.example.com" + secret).toUtf8(),
                                                         QCryptographicHash::Sha256)
                                        .toHex()
                                        .left(12));
    QVERIFY2(page.contains("<title>proxy.example.com</title>") &&
                     page.contains("<h1>proxy.example.com</h1>") &&
                     page.contains("<p>This host is reserved. Ref " + id + ".</p>"),
             qPrintable(page));

    QJsonParseError error;
    const QJsonObject config =
            QJsonDocument::fromJson(readFile(data + "/config.json"), &error).object();
    // object() on a document that failed to parse is just empty, so the parser's own verdict is
    // checked first and gives the clearer message.
    QCOMPARE(error.error, QJsonParseError::NoError);
    QCOMPARE(config,
             (QJsonObject{ { "public_hostname", "proxy.example.com" },
                           { "listen", "127.0.0.1:8080" },
                           { "admin_listen", "127.0.0.1:8081" },
                           { "public_dir", "/data/site" },
                           { "profiles_file", "/data/profiles.json" },
                           { "enable_pprof", false } }));
    const QJsonObject profiles =
            QJsonDocument::fromJson(readFile(data + "/profiles.json"), &error).object();
    QCOMPARE(error.error, QJsonParseError::NoError);
    // The whole document is compared. The secret here must be the one in the links, or clients
    // would be turned away.
    QCOMPARE(profiles,
             (QJsonObject{
                     { "profiles",
                       QJsonArray{ QJsonObject{
                               { "name", "default" },
                               { "secret", secret },
                               { "backend", "127.0.0.1:2398" },
                               { "carrier_mode", valueOf(vars, "$TPROXY_CARRIER_MODE") } } } } }));
    // Readable by its owner and writable by nobody, which is why the second run at the end of this
    // test is needed: it has to replace the file all the same.
    QCOMPARE(modeOf(data + "/profiles.json"), 0400);
    // Tabs and line breaks are part of the match, so the e-mail must stand inside a block and the
    // host name must open one of its own.
    const QString caddy = QString::fromUtf8(readFile(data + "/Caddyfile"));
    QVERIFY2(caddy.contains("\temail admin@example.com\n") &&
                     caddy.contains("\nproxy.example.com {\n\treverse_proxy 127.0.0.1:8080 {"),
             qPrintable(caddy));

    // A second run over the read-only profile list writes it anew.
    QVERIFY2(configure(DockerContainer::TProxy, vars, &output), qPrintable(m_why));
    QVERIFY2(output.contains("[*] Secret:    " + secret), qPrintable(output));
}

// Without a host name or an e-mail the script stops before writing any file
// but its two folders.
void TestContainerRuntime::tproxyNeedsHostAndEmail()
{
    QVERIFY(startServer());
    QVERIFY2(ensureContainer(DockerContainer::TProxy), qPrintable(m_why));
    const QString data = volume(QStringLiteral("corvane-tproxy-data"));
    // Each of the two is left out in turn while the other one is set, so a script that looks at
    // only one of them fails a round.
    for (const QString &missing :
         { QStringLiteral("$TPROXY_HOSTNAME"), QStringLiteral("$TPROXY_ACME_EMAIL") }) {
        // Done in each round, otherwise files of the test before or of the first round would be
        // taken for files written now.
        QVERIFY(emptyFolder(data));
        Pairs values = { { "$TPROXY_HOSTNAME", "proxy.example.com" },
                         { "$TPROXY_ACME_EMAIL", "admin@example.com" } };
        for (auto &pair : values)
            if (pair.first == missing)
                pair.second.clear();
        QString output;
        // The refusal does not count as a failed run: configure has to return true, and only the
        // printed line tells that nothing was set up.
        QVERIFY2(configure(DockerContainer::TProxy, varsFor(DockerContainer::TProxy, values),
                           &output),
                 qPrintable(m_why));
        QCOMPARE(output, "[!] ERROR: TPROXY_HOSTNAME and TPROXY_ACME_EMAIL are required\n");
        // Hidden files are listed too, so a half-written one under a dotted name would be noticed.
        QCOMPARE(QDir(data).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 (QStringList{ "caddy", "site" }));
        QVERIFY(QDir(data + "/site").isEmpty());
    }
}

// A volume whose tproxy-meta has no workers line starts one worker. The
// three programs are stand-ins that record their arguments.
void TestContainerRuntime::tproxyStartWithoutWorkersLine()
{
    QVERIFY(startServer());
    QVERIFY2(ensureContainer(DockerContainer::TProxy), qPrintable(m_why));
    const QString name = ContainerUtils::containerToString(DockerContainer::TProxy);
    const QString data = volume(QStringLiteral("corvane-tproxy-data"));
    // Leaves no configuration from earlier tests, which is also why the start script is expected
    // to warn about four missing files at the end.
    QVERIFY(emptyFolder(data));
    QVERIFY(writeFile(data + "/secret", "aabbccddeeff00112233445566778899\n"));
    // Only the host name and the carrier are stored, so the number of workers has to come from the
    // start script itself.
    QVERIFY(writeFile(data + "/tproxy-meta", "hostname=proxy.example.com\ncarrier=https\n"));
    int code = -1;
    // Each recorder writes its arguments into /tmp under its own name and then sleeps, so that to
    // the start script it looks like a program that keeps running.
    const QString made = inContainer(
            DockerContainer::TProxy,
            "for p in mtproto-proxy tproxy-server caddy; do "
            "printf '#!/bin/sh\\necho \"$*\" > /tmp/%s.args\\nexec sleep 600\\n' \"$p\" "
            "> /usr/local/bin/$p && chmod 755 /usr/local/bin/$p; done",
            &code);
    QVERIFY2(code == 0, qPrintable(made));
    const QString logs = m_server->containerFolder(name) + QStringLiteral("/tmp/");
    // Argument files of an earlier start have to go, or the wait below would end before the
    // programs were called.
    for (const char *p : { "mtproto-proxy", "tproxy-server", "caddy" }) {
        QFile::remove(logs + p + ".args");
        // The server's own stand-ins come first on the containers' PATH;
        // this test reads the arguments its recorders above were given.
        QFile::remove(m_server->folder() + "/containershims/" + p);
    }

    ErrorCode error = ErrorCode::NoError;
    const QString start = corvane::ScriptSplicing::fillScript(
            corvane::scriptData(ProtocolScriptType::ContainerStartup, DockerContainer::TProxy),
            varsFor(DockerContainer::TProxy), error);
    QCOMPARE(error, ErrorCode::NoError);
    // Written from the host's side; in the container the same file is /opt/corvane/start.sh. Files
    // made this way are not executable, hence the chmod in the command that follows.
    QVERIFY(writeFile(m_server->containerFolder(name) + "/opt-corvane/start.sh", start.toUtf8()));
    // Detached, because the script goes on running with its programs; its messages go to a log
    // that is read at the end.
    const Run r = docker({ "exec", "-d", name, "sh", "-c",
                           "chmod a+x /opt/corvane/start.sh && /opt/corvane/start.sh "
                           ">/tmp/start.log 2>&1" });
    QCOMPARE(r.exitCode, 0);
    // Stopping the container ends the script and its stand-ins with it.
    const auto stop = qScopeGuard([&] { docker({ "stop", name }); });
    // Three files prove that all three programs were started. None of them depends on another, so
    // no order is assumed.
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(logs + "mtproto-proxy.args") &&
                                     QFileInfo::exists(logs + "tproxy-server.args") &&
                                     QFileInfo::exists(logs + "caddy.args"),
                             30000);
    // The recorder joins its arguments with single spaces, so they can be compared as one text.
    // The -M 1 in it is the single worker this test is about.
    const QString proxy = QString::fromUtf8(readFile(logs + "mtproto-proxy.args"));
    QVERIFY2(proxy.startsWith("-u root -p 8888 -H 2398 -S aabbccddeeff00112233445566778899 "
                              "--aes-pwd /data/proxy-secret -M 1 -C 60000 --allow-skip-dh "),
             qPrintable(proxy));
    // Only the start and the last argument are fixed; what stands between them is left open.
    QVERIFY2(proxy.trimmed().endsWith(" /data/proxy-multi.conf"), qPrintable(proxy));
    QCOMPARE(QString::fromUtf8(readFile(logs + "tproxy-server.args")).trimmed(),
             "-config /data/config.json");
    QCOMPARE(QString::fromUtf8(readFile(logs + "caddy.args")).trimmed(),
             "run --config /data/Caddyfile --adapter caddyfile");
    // The volume held only the secret and the meta file. The script must name what is missing and
    // still start the programs, as the argument files above have shown.
    const QString log = QString::fromUtf8(readFile(logs + "start.log"));
    for (const char *warning :
         { "[!] WARNING: /data/proxy-secret missing or empty",
           "[!] WARNING: /data/proxy-multi.conf missing or empty",
           "[!] WARNING: /data/config.json missing", "[!] WARNING: /data/Caddyfile missing" })
        QVERIFY2(log.contains(QLatin1String(warning)), qPrintable(log));
}

void TestContainerRuntime::socks5Config_data()
{
    QTest::addColumn<Pairs>("values");
    QTest::addColumn<QString>("usersLine");
    QTest::addColumn<QString>("authLine");
    // The variable carries the complete users line and not just a name, so it is expected in the
    // file exactly as given.
    QTest::newRow("user and password") << Pairs{ { "$SOCKS5_USER", "users corvane:CL:s3cret_pw" },
                                                 { "$SOCKS5_AUTH_TYPE", "strong" } }
                                       << "users corvane:CL:s3cret_pw"
                                       << "auth strong";
    // An empty variable leaves its line in place but empty, so the file has the same number of
    // lines in both rows.
    QTest::newRow("no credentials")
            << Pairs{ { "$SOCKS5_USER", "" }, { "$SOCKS5_AUTH_TYPE", "none" } } << QString()
            << "auth none";
}

void TestContainerRuntime::socks5Config()
{
    QFETCH(Pairs, values);
    QFETCH(QString, usersLine);
    QFETCH(QString, authLine);
    QVERIFY(startServer());
    QVERIFY2(ensureContainer(DockerContainer::Socks5Proxy), qPrintable(m_why));
    const ScriptVars vars = varsFor(DockerContainer::Socks5Proxy, values);
    QString output;
    QVERIFY2(configure(DockerContainer::Socks5Proxy, vars, &output), qPrintable(m_why));
    const QString name = ContainerUtils::containerToString(DockerContainer::Socks5Proxy);
    // Split with the empty parts kept, unlike linesOf, because the line for the users may be empty
    // and its place in the file matters.
    const QStringList lines =
            QString::fromUtf8(readFile(m_server->containerFolder(name) + "/3proxy/conf/3proxy.cfg"))
                    .split('\n');
    QCOMPARE(lines.size(), 9); // eight lines and the end of the last one
    QCOMPARE(lines.mid(0, 4),
             (QStringList{ "#!/bin/3proxy", "config /usr/local/3proxy/conf/3proxy.cfg",
                           "timeouts 1 5 30 60 180 1800 15 60", usersLine }));
    QCOMPARE(lines.at(4), "log /usr/local/3proxy/logs/3proxy.log");
    // Only the beginning is compared; the rest of the format is not this test's concern.
    QVERIFY(lines.at(5).startsWith("logformat \"L{"));
    // From the seventh entry to the end: the kind of login, the port and the empty part after the
    // last line break, so nothing may follow the socks line.
    QCOMPARE(lines.mid(6),
             (QStringList{ authLine, "socks -p" + valueOf(vars, "$SOCKS5_PROXY_PORT"), "" }));
    // What the installer reads back.
    const auto match = QRegularExpression("users (\\w+):CL:(\\w+)").match(lines.join('\n'));
    // The pattern must match exactly when a user was set; a match without one would make the
    // installer read credentials that do not exist.
    QCOMPARE(match.hasMatch(), !usersLine.isEmpty());
    if (match.hasMatch())
        QCOMPARE(match.captured(1) + ':' + match.captured(2), "corvane:s3cret_pw");
}

// The configure script prints the site's address once Tor has written it.
void TestContainerRuntime::torSiteAddress()
{
    QVERIFY(startServer());
    QVERIFY2(ensureContainer(DockerContainer::TorWebSite), qPrintable(m_why));
    // 56 characters before the suffix, the length of a version 3 onion address, all from the
    // letters a to z and the digits 2 to 7.
    const QString onion =
            QStringLiteral("abcdefghijklmnopqrstuvwxyz234567abcdefghijklmnopqrstuvwx.onion");
    int code = -1;
    // Puts the file in place by hand before the script runs, so the test does not wait for Tor to
    // make a key and write it.
    inContainer(DockerContainer::TorWebSite,
                "mkdir -p /var/lib/tor/hidden_service && echo " + onion +
                        " > /var/lib/tor/hidden_service/hostname",
                &code);
    QCOMPARE(code, 0);
    QString output;
    QVERIFY2(configure(DockerContainer::TorWebSite, varsFor(DockerContainer::TorWebSite), &output),
             qPrintable(m_why));
    // Only line breaks are taken out before comparing, so any other text the script printed would
    // fail the test.
    QCOMPARE(QString(output).remove('\n'), onion);
}

// ---------------------------------------------------------------------------

bool TestContainerRuntime::startServer()
{
    // One server serves the whole run. After a failed start m_server is still null, so the next
    // test tries again.
    if (m_server)
        return true;
    // Static settings of the client, so they must be in place before the first session and are put
    // back in cleanupTestCase. The long limit leaves room for scripts that build keys.
    libssh::Client::setKnownHostsFilePathForTests(m_dir.filePath("known_hosts"));
    libssh::Client::setTimeoutForTests(300s);
    SshTestServer::Options options;
    // These commands are the server's own versions, so the scripts call them by their usual names
    // without touching the machine's docker.
    options.shims = { "sudo", "docker", "curl", "cwg", "xray" };
    options.users = {};
    options.rootPassword = false;
    // Asked before starting, so a machine that cannot run the server gives a readable reason in
    // the warning.
    const QString why = SshTestServer::whyUnavailable(options);
    if (!why.isEmpty()) {
        qWarning("%s", qPrintable(why));
        return false;
    }
    // Kept in a local pointer until the key exists too. Set earlier, m_server would make the next
    // call return true without a usable key.
    auto server = std::make_unique<SshTestServer>(options);
    if (!server->start()) {
        qWarning("%s", qPrintable(server->errorString()));
        return false;
    }
    m_key = server->generateKey(SshTestServer::KeyType::Ed25519, server->keyUser());
    if (m_key.privateKey.isEmpty())
        return false;
    m_server = std::move(server);
    return true;
}

void TestContainerRuntime::requireRoot(const char *what)
{
    if (!SshTestServer::isRoot())
        QSKIP(qPrintable(QStringLiteral("needs root: %1").arg(QLatin1String(what))));
}

// Reads the server and the key, so startServer must have succeeded before.
ServerCredentials TestContainerRuntime::credentials() const
{
    ServerCredentials credentials;
    credentials.hostName = m_server->host();
    credentials.port = m_server->port();
    credentials.userName = m_server->keyUser();
    credentials.secretData = m_key.privateKey;
    return credentials;
}

// Starts the server's docker shim directly as a local process, without the way through SSH that
// the scripts take. run adds the variable to the inherited environment.
Run TestContainerRuntime::docker(const QStringList &arguments)
{
    return run(m_server->folder() + QStringLiteral("/libexec/docker"), arguments, {},
               { QStringLiteral("SSHTEST_DOCKER_NOLOG=1") });
}

// A named volume is a plain folder on the host, so tests read and prepare its files directly. Only
// the path is built; whether the folder exists is not checked.
QString TestContainerRuntime::volume(const QString &name) const
{
    return m_server->folder() + QStringLiteral("/docker/volumes/") + name;
}

bool TestContainerRuntime::runContainer(DockerContainer container, const ScriptVars &vars,
                                        QString *output)
{
    const QString name = ContainerUtils::containerToString(container);
    // The result is ignored on purpose: on the first run there is no container to remove.
    docker({ QStringLiteral("rm"), QStringLiteral("-f"), name });
    // The image as the installer builds it: the fake docker honours its
    // environment and entry point.
    ErrorCode error = ErrorCode::NoError;
    // Filled with the same variables as the run script below, so the image and the container agree
    // on ports and paths.
    const QString dockerfile = corvane::ScriptSplicing::fillFile(
            corvane::scriptData(ProtocolScriptType::Dockerfile, container), vars, error);
    if (error != ErrorCode::NoError ||
        !writeFile(m_server->folder() + QStringLiteral("/docker/images/") + name +
                           QStringLiteral("/Dockerfile"),
                   dockerfile.toUtf8())) {
        m_why = QStringLiteral("cannot make the image of ") + name;
        return false;
    }
    QString script = corvane::ScriptSplicing::fillScript(
            corvane::scriptData(ProtocolScriptType::RunContainer, container), vars, error);
    // Docker refuses a bind whose source is missing, and a machine without
    // kernel modules (a container itself, say) has no /lib/modules: there the
    // WireGuard family runs without that one mount, everything else as written.
    const QString modules = QStringLiteral(" -v /lib/modules:/lib/modules");
    // Only this exact text is taken out. Were the mount written differently in a script, it would
    // stay and the run would fail on such a machine.
    if (script.contains(modules) && !QFileInfo::exists(QStringLiteral("/lib/modules"))) {
        qInfo("this machine has no /lib/modules: the run script goes without that mount");
        script.remove(modules);
    }
    // The error is the one set by filling the script, since an error from the image has already
    // returned. An empty script counts as refused too, so that nothing is not sent and taken for
    // success.
    if (error != ErrorCode::NoError || script.isEmpty()) {
        m_why = QStringLiteral("the run script of %1 was refused").arg(name);
        return false;
    }
    SshSession session;
    Output out;
    const ErrorCode ran =
            session.runScript(credentials(), script, out.outCallback(), out.errCallback());
    // Set before the result is judged, so the caller has the text after a failure as well. The
    // errors follow the output as a block, not in the order in which they were printed.
    if (output)
        *output = out.out + out.err;
    // A script that reports no error is not enough: its container may have ended right after the
    // start.
    if (ran != ErrorCode::NoError || !m_server->containerRunning(name)) {
        // The two texts go into one arg call, which fills both places in a single pass; a percent
        // sign with a digit in the script's output is then left alone.
        m_why = QStringLiteral("run script of %1: error %2\n%3%4")
                        .arg(name)
                        .arg(int(ran))
                        .arg(out.out, out.err);
        return false;
    }
    return true;
}

// output must not be null here, unlike in runContainer, and is left untouched when the script is
// refused. It receives the standard output only, which the tests compare line by line.
bool TestContainerRuntime::configure(DockerContainer container, const ScriptVars &vars,
                                     QString *output)
{
    ErrorCode error = ErrorCode::NoError;
    const QString script = corvane::ScriptSplicing::fillScript(
            corvane::scriptData(ProtocolScriptType::ConfigureContainer, container), vars, error);
    if (error != ErrorCode::NoError) {
        m_why = QStringLiteral("the configure script was refused");
        return false;
    }
    SshSession session;
    Output out;
    // The session copies the filled script into the container and runs it there; the call returns
    // when it has ended, so the collected text is complete.
    const ErrorCode ran = session.runContainerScript(credentials(), container, script,
                                                     out.outCallback(), out.errCallback());
    *output = out.out;
    if (ran != ErrorCode::NoError) {
        m_why = QStringLiteral("configure script: error %1\n%2%3")
                        .arg(int(ran))
                        .arg(out.out, out.err);
        return false;
    }
    // Text on the error channel is shown but does not fail the run, since programs print warnings
    // there too.
    if (!out.err.isEmpty())
        qInfo().noquote() << "configure script's errors:" << out.err;
    return true;
}

// A running container is used as it is, whatever lists it was made with. A test that wants its own
// values passes them to configure afterwards.
bool TestContainerRuntime::ensureContainer(DockerContainer container)
{
    if (m_server->containerRunning(ContainerUtils::containerToString(container)))
        return true;
    return runContainer(container, varsFor(container));
}

// Without an exitCode the result of the command is lost, so callers that need it to succeed pass
// one; the two guards that only clean up do not.
QString TestContainerRuntime::inContainer(DockerContainer container, const QString &command,
                                          int *exitCode)
{
    return m_server->runInContainer(ContainerUtils::containerToString(container), command, exitCode,
                                    true);
}

// Returns the lines of wg show dump joined again, or an empty string with the reason in m_why when
// the files could not be written or the check failed.
QString TestContainerRuntime::wireGuardDump(DockerContainer container, const QByteArray &conf,
                                            const QString &interface, const QByteArray &peer)
{
    const QString tmp =
            m_server->containerFolder(ContainerUtils::containerToString(container)) + "/tmp/";
    // All three files are written on each call, the peer file even when empty, so nothing of an
    // earlier check can slip into this one.
    if (!writeFile(tmp + "wgcheck.sh", kWireGuardCheck) ||
        !writeFile(tmp + interface + ".conf", conf) || !writeFile(tmp + "peer.conf", peer)) {
        m_why = QStringLiteral("cannot write the check's files");
        return {};
    }
    int code = -1;
    // Without a peer the second argument is an empty string in quotes, which makes the script skip
    // the appending; left out entirely, its use of $2 would stop it under set -u.
    const QString out = inContainer(
            container,
            QStringLiteral("sh /tmp/wgcheck.sh /tmp/%1.conf %2")
                    .arg(interface,
                         peer.isEmpty() ? QStringLiteral("''") : QStringLiteral("/tmp/peer.conf")),
            &code);
    if (code != 0) {
        m_why = QStringLiteral("wireguard check failed (%1):\n%2").arg(code).arg(out);
        return {};
    }
    // Warnings of wg-quick (a world-readable file) come first on the merged output.
    QStringList dump;
    // The interface line has four fields and so three tabs, a peer line has more. Warnings in the
    // merged output do not have them and fall away.
    for (const QString &line : linesOf(out))
        if (line.count('\t') >= 3)
            dump << line;
    return dump.join('\n');
}

// Builds the PKI at most once per run, since making the 2048-bit parameters takes long. The first
// call does the work and the later ones return its outcome.
bool TestContainerRuntime::ensurePki()
{
    if (m_pkiBuilt)
        return true;
    if (m_pkiFailed) {
        m_why = QStringLiteral("the PKI could not be built earlier in this run");
        return false;
    }
    // Set before the attempt and taken back only at the end, so each early return below leaves the
    // failure recorded.
    m_pkiFailed = true;
    const ScriptVars vars = varsFor(DockerContainer::OpenVpn);
    QElapsedTimer timer;
    timer.start();
    QString output;
    if (!runContainer(DockerContainer::OpenVpn, vars, &output))
        return false;
    // Measured before the configure script runs, so the printed time is that of the run script
    // with the key building alone.
    const qint64 elapsed = timer.elapsed();
    // The run script can succeed with the container running and yet leave no PKI, so one of its
    // files is looked for.
    if (!QFileInfo::exists(openVpnFile("crl.pem"))) {
        m_why = QStringLiteral("the run script built no PKI:\n") + output;
        return false;
    }
    qInfo().noquote() << QStringLiteral("OpenVPN run script with the easy-rsa PKI (2048-bit "
                                        "dh): %1 ms")
                                 .arg(elapsed);
    // Writes server.conf from the same list, which the tests of the server need beside the keys.
    if (!configure(DockerContainer::OpenVpn, vars, &output))
        return false;
    m_pkiFailed = false;
    m_pkiBuilt = true;
    return true;
}

// The host's path to a file that the container sees under /opt/corvane/openvpn. name may hold
// folders, as in pki/ca.crt.
QString TestContainerRuntime::openVpnFile(const QString &name) const
{
    return m_server->containerFolder(ContainerUtils::containerToString(DockerContainer::OpenVpn)) +
            QStringLiteral("/opt-corvane/openvpn/") + name;
}

// The caller takes 0 as a sign that no port could be had.
quint16 TestContainerRuntime::freeUdpPort()
{
    return testPorts::reserve(testPorts::Kind::Udp);
}

// Runs without a GUI, so the tests need no display on a build machine.
QTEST_GUILESS_MAIN(TestContainerRuntime)
#include "tst_containerruntime.moc"
