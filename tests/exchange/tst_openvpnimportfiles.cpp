// OpenVPN profiles in the form other tools write them (keys and credentials in
// files beside the profile, proxies with a credentials file, comments in
// another encoding) imported, rewritten for the connection as the runner
// rewrites them, and read back by the real openvpn.
#include "configs/openvpnprofilesanitizer.h"
#include "exchange/openvpnprofilefiles.h"
#include "openvpnpeer.h"
#include "tests/exchange/exchangetestsupport.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using namespace exchangetest;
using corvane::ErrorCode;

namespace {

// An account that is neither root nor the test's (the tests run as root).
constexpr uid_t kNobody = 65534;

// The files of a profile folder: path under the folder -> content.
using Files = QMap<QString, QByteArray>;

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeAll(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
            file.write(content) == content.size();
}

// The profile an imported entry stores for its OpenVPN container.
QString storedProfile(const QJsonObject &entry)
{
    const QJsonObject protocol =
            entry.value("containers").toArray().first().toObject().value("openvpn").toObject();
    return obj(protocol.value("last_config").toString().toUtf8()).value("config").toString();
}

} // namespace

class tst_OpenVpnImportFiles : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void profilesOfOtherTools_data();
    void profilesOfOtherTools();
    void unreadableFiles_data();
    void unreadableFiles();
    void absolutePathsReadAndShown();
    void folderSwappedForALink();
    void latin1FileNames();
    void refusedAsTheConnectionRefuses_data();
    void refusedAsTheConnectionRefuses();
    void refusalNamesTheLineAsTheUserHasIt();
    void checksKeptWithOpenVpn_data();
    void checksKeptWithOpenVpn();

private:
    // The content of a named fixture file: the peer's PKI, a static key, the
    // credentials files.
    QByteArray fixture(const QString &name) const;
    // openvpn reads `profile` and stops at the closed management port: its
    // whole output, parameter dump included.
    QString parseOnly(const QString &profile);
    // openvpn runs `profile` against the peer: its output once it is
    // initialised or has given up.
    QString connectToPeer(const QString &profile);
    // A revocation list of the peer's CA; `revokeServer` revokes the
    // server's certificate first.
    QString revocationList(bool revokeServer);

    QString m_openvpn;
    OpenVpnPeer m_peer;
    QTemporaryDir m_dir;
    QByteArray m_staticKey;
    int m_profiles = 0;
};

void tst_OpenVpnImportFiles::initTestCase()
{
    m_openvpn = OpenVpnPeer::program();
    if (m_openvpn.isEmpty())
        QFAIL("openvpn is not installed: run scripts/install-deps.sh");
    QVERIFY(m_dir.isValid());
    QVERIFY2(m_peer.start(), qPrintable(m_peer.errorString()));
    QProcess genkey;
    genkey.setProcessChannelMode(QProcess::MergedChannels);
    genkey.start(m_openvpn, { "--genkey", "secret", m_dir.filePath("ta.key") });
    QVERIFY(genkey.waitForFinished(30000));
    QVERIFY2(genkey.exitCode() == 0, genkey.readAll().constData());
    m_staticKey = readAll(m_dir.filePath("ta.key"));
    QVERIFY(!m_staticKey.isEmpty());
    // A file beside the profiles' folders, and a link to it from inside one.
    QVERIFY(writeAll(m_dir.filePath("outside.key"), "secret of another program\n"));
}

void tst_OpenVpnImportFiles::cleanupTestCase()
{
    m_peer.stop();
}

QByteArray tst_OpenVpnImportFiles::fixture(const QString &name) const
{
    if (name == "ta")
        return m_staticKey;
    if (name == "login")
        return "alice\nsecret word\n";
    // Written on another system: CRLF line ends, no line end at the last line.
    if (name == "proxy-login")
        return "proxy user\r\np@ss:word";
    return readAll(m_peer.pkiFile(name));
}

QString tst_OpenVpnImportFiles::parseOnly(const QString &profile)
{
    const QString path = m_dir.filePath(QStringLiteral("rewritten-%1.ovpn").arg(++m_profiles));
    if (!writeAll(path, profile.toUtf8()))
        return QStringLiteral("cannot write ") + path;
    return OpenVpnPeer::readProfile(path);
}

QString tst_OpenVpnImportFiles::connectToPeer(const QString &profile)
{
    if (!m_peer.restartServer())
        return m_peer.errorString();
    const QString path = m_dir.filePath(QStringLiteral("run-%1.ovpn").arg(++m_profiles));
    if (!writeAll(path, profile.toUtf8()))
        return QStringLiteral("cannot write ") + path;
    QTcpServer management;
    if (!management.listen(QHostAddress::LocalHost, 0))
        return QStringLiteral("no management port");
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
                    "null", "--verb", "4", "--route-noexec", "--ifconfig-noexec",
                    "--connect-retry-max", "1" });
    QString output;
    // What it came to is read from the output below, whichever way it ended.
    (void)QTest::qWaitFor(
            [&] {
                output += QString::fromUtf8(openvpn.readAll());
                for (QTcpSocket *socket : std::as_const(connections))
                    socket->readAll();
                return openvpn.state() == QProcess::NotRunning ||
                        output.contains(QLatin1String("Initialization Sequence Completed")) ||
                        output.contains(QLatin1String("VERIFY ERROR")) ||
                        output.contains(QLatin1String("VERIFY X509NAME ERROR")) ||
                        output.contains(QLatin1String("CRL: certificate serial number"));
            },
            60000);
    if (openvpn.state() != QProcess::NotRunning) {
        openvpn.terminate();
        if (!openvpn.waitForFinished(10000)) {
            openvpn.kill();
            openvpn.waitForFinished(5000);
        }
    }
    return output + QString::fromUtf8(openvpn.readAll());
}

QString tst_OpenVpnImportFiles::revocationList(bool revokeServer)
{
    const QString folder = QFileInfo(m_peer.pkiFile("ca.crt")).absolutePath();
    const QString name = revokeServer ? "revoked.crl" : "empty.crl";
    if (!writeAll(folder + "/index.txt", QByteArray()) ||
        !writeAll(folder + "/own-ca.cnf",
                  "[ ca ]\ndefault_ca = own\n[ own ]\ndatabase = index.txt\n"
                  "default_md = sha256\ndefault_crl_days = 2\n"))
        return {};
    const QStringList ca{ "ca", "-config", "own-ca.cnf", "-keyfile", "ca.key", "-cert", "ca.crt" };
    if (revokeServer && !m_peer.openssl(ca + QStringList{ "-revoke", "server.crt" }))
        return {};
    if (!m_peer.openssl(ca + QStringList{ "-gencrl", "-out", name }))
        return {};
    return folder + '/' + name;
}

void tst_OpenVpnImportFiles::profilesOfOtherTools_data()
{
    // `files` maps a path beside the profile to a fixture name; `dump` holds
    // lines openvpn's parameter dump must show for the rewritten profile.
    QTest::addColumn<QByteArray>("profile");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QStringList>("dump");

    const QByteArray head = "client\ndev tun\nproto udp\nremote 127.0.0.1 1194\nnobind\n"
                            "remote-cert-tls server\nverb 3\n";
    // A proxy carries TCP only.
    const QByteArray tcpHead = QByteArray(head).replace("proto udp", "proto tcp-client");
    const QStringList pki{ "ca.crt=ca.crt", "client.crt=client.crt", "client.key=client.key" };
    QTest::newRow("keys beside the profile")
            << head + "ca ca.crt\ncert client.crt\nkey client.key\ntls-auth ta.key 1\n"
            << pki + QStringList{ "ta.key=ta" }
            << QStringList{ "key_direction = 1", "remote = '127.0.0.1'" };
    QTest::newRow("keys in a folder with a blank, paths quoted, credentials file")
            << head +
                    "ca \"my keys/ca.crt\"\ncert 'my keys/client.crt'\n"
                    "key \"my keys/client.key\"\ntls-crypt \"my keys/tc.key\"\n"
                    "auth-user-pass login.txt\n"
            << QStringList{ "my keys/ca.crt=ca.crt", "my keys/client.crt=client.crt",
                            "my keys/client.key=client.key", "my keys/tc.key=ta",
                            "login.txt=login" }
            << QStringList{ "auth_user_pass_file = '[INLINE]'" };
    QTest::newRow("proxy with a credentials file")
            << tcpHead +
                    "ca ca.crt\ncert client.crt\nkey client.key\n"
                    "http-proxy proxy.example.net 3128 proxy-auth.txt\n"
            << pki + QStringList{ "proxy-auth.txt=proxy-login" }
            << QStringList{ "server = 'proxy.example.net'", "port = '3128'",
                            "auth_method_string = 'basic'", "inline_creds = ENABLED" };
    QTest::newRow("proxy with a credentials file and a method")
            << tcpHead +
                    "ca ca.crt\ncert client.crt\nkey client.key\n"
                    "http-proxy 192.0.2.1 8080 auth/proxy.txt ntlm\n"
            << pki + QStringList{ "auth/proxy.txt=proxy-login" }
            << QStringList{ "auth_method_string = 'ntlm'", "inline_creds = ENABLED" };
    QTest::newRow("proxy asking when connecting")
            << tcpHead +
                    "ca ca.crt\ncert client.crt\nkey client.key\n"
                    "http-proxy proxy.example.net 3128 auto\n"
            << pki
            << QStringList{ "server = 'proxy.example.net'", "auth_method_string = '[UNDEF]'" };
    // Comments in Latin-1 (read as UTF-8, as the import reads files), CRLF
    // line ends and a comment with control bytes.
    QTest::newRow("Latin-1 comments, CRLF")
            << QByteArray("# Profil f\xfcr Z\xfcrich\r\n; g\xe9n\xe9r\xe9 par l'outil\r\n") +
                    QByteArray(head).replace("\n", "\r\n") +
                    "  #\x01\x7f comment\r\nca ca.crt\r\ncert client.crt\r\nkey client.key\r\n"
            << pki << QStringList{ "remote = '127.0.0.1'" };
}

void tst_OpenVpnImportFiles::profilesOfOtherTools()
{
    QFETCH(QByteArray, profile);
    QFETCH(QStringList, files);
    QFETCH(QStringList, dump);

    const QString folder = m_dir.filePath(QStringLiteral("profile-%1").arg(++m_profiles));
    for (const QString &file : std::as_const(files)) {
        const QString path = file.section('=', 0, 0);
        QVERIFY(writeAll(folder + '/' + path, fixture(file.section('=', 1))));
    }
    Importer importer;
    const ImportController::ImportResult result = importer.controller().extractConfigFromData(
            QString::fromUtf8(profile), "client.ovpn", folder);
    QCOMPARE(result.errorCode, ErrorCode::NoError);
    QCOMPARE(result.configType, int(OpenVpn));
    QCOMPARE(result.config.value("hostName").toString(), QStringLiteral("127.0.0.1"));

    // The stored profile is whole: the files' content, none of their paths.
    const QString stored = storedProfile(result.config);
    for (const QString &file : std::as_const(files)) {
        QVERIFY2(!stored.contains(file.section('=', 0, 0)), qPrintable(stored));
        const QString first = QString::fromUtf8(fixture(file.section('=', 1))).section('\n', 0, 0);
        QVERIFY2(stored.contains(first.trimmed()), qPrintable(stored));
    }

    // The rewrite before a connection reads it without a file, and so does
    // openvpn.
    QDir(folder).removeRecursively();
    const auto rewritten = OpenVpnProfileSanitizer::rewrite(stored, QString());
    QVERIFY2(rewritten.ok(), qPrintable(rewritten.reason));
    const QString output = parseOnly(rewritten.profile);
    QVERIFY2(output.contains(QLatin1String("Current Parameter Settings")), qPrintable(output));
    QVERIFY2(!output.contains(QLatin1String("Options error")), qPrintable(output));
    for (const QString &line : std::as_const(dump))
        QVERIFY2(output.contains(line), qPrintable(line + " not in:\n" + output));
}

void tst_OpenVpnImportFiles::unreadableFiles_data()
{
    // `badKey`: the content of "bad.key" in the profile's folder, when not null.
    QTest::addColumn<QString>("profile");
    QTest::addColumn<bool>("withFolder");
    QTest::addColumn<QByteArray>("badKey");
    QTest::addColumn<QString>("reason");

    const QString head = "client\ndev tun\nremote 127.0.0.1 1194\n";
    const QByteArray none;
    QTest::newRow("missing key file")
            << head + "ca ca.crt\n"
            << true << none << "The file ca.crt that the profile names cannot be read";
    QTest::newRow("a folder, not a file")
            << head + "cert sub\n"
            << true << none << "The file sub that the profile names is not a regular file";
    // Opened without blocking and refused: nothing waits for a writer.
    QTest::newRow("a FIFO") << head + "auth-user-pass fifo\n"
                            << true << none
                            << "The file fifo that the profile names is not a regular file";
    QTest::newRow("a revocation list that is a FIFO")
            << head + "crl-verify fifo\n"
            << true << none << "The file fifo that the profile names is not a regular file";
    QTest::newRow("another account's file")
            << head + "auth-user-pass theirs.txt\n"
            << true << none
            << "The file theirs.txt that the profile names belongs to another account";
    QTest::newRow("missing proxy credentials")
            << head + "http-proxy p.example 3128 nothere.txt basic\n"
            << true << none << "The file nothere.txt that the profile names cannot be read";
    QTest::newRow("proxy credentials inside a connection block")
            << head +
                    "<connection>\nremote 127.0.0.1 1194 tcp-client\n"
                    "http-proxy p.example 3128 login.txt\n</connection>\n"
            << true << none
            << "The profile gives the proxy credentials file login.txt inside a <connection> "
               "block, where OpenVPN cannot take them inline";
    QTest::newRow("pasted text naming a file beside it")
            << head + "key client.key\n"
            << false << none
            << "The profile names the file client.key by a relative path: open the profile "
               "from its folder";
    // A shared profile must not copy the user's other files into itself.
    QTest::newRow("a file above the folder")
            << head + "key ../outside.key\n"
            << true << none
            << "The file ../outside.key that the profile names lies outside the profile's folder";
    QTest::newRow("a link out of the folder")
            << head + "key link.key\n"
            << true << none
            << "The file link.key that the profile names is reached through a symbolic link";
    QTest::newRow("a folder linked out of the folder")
            << head + "key linked/outside.key\n"
            << true << none
            << "The file linked/outside.key that the profile names is reached through a "
               "symbolic link";
    // Every file that cannot be read, in one message.
    QTest::newRow("several files missing")
            << head +
                    "ca ca.crt\ncert \"my keys/client.crt\"\nkey /nonexistent/client.key\n"
                    "tls-auth ta.key 1\n"
            << true << none
            << "The files that the profile names cannot be read: ca.crt, my keys/client.crt, "
               "/nonexistent/client.key, ta.key";
    QTest::newRow("revocation list missing")
            << head + "crl-verify crl.pem\n"
            << true << none << "The file crl.pem that the profile names cannot be read";
    // Text that would end the block early and become lines of the profile.
    QTest::newRow("a file holding the block's end tag")
            << head + "key bad.key\n"
            << true << QByteArray("-----BEGIN PRIVATE KEY-----\n  </key>\nup /bin/sh\n<key>\n")
            << "The file bad.key that the profile names is no key or credentials file";
    QTest::newRow("a file holding a NUL")
            << head + "auth-user-pass bad.key\n"
            << true << QByteArray("alice\0\nsecret\n", 14)
            << "The file bad.key that the profile names is no key or credentials file";
}

void tst_OpenVpnImportFiles::unreadableFiles()
{
    QFETCH(QString, profile);
    QFETCH(bool, withFolder);
    QFETCH(QByteArray, badKey);
    QFETCH(QString, reason);
    const QString folder = m_dir.filePath(QStringLiteral("empty-%1").arg(++m_profiles));
    QVERIFY(QDir().mkpath(folder + "/sub"));
    QVERIFY(QFile::link(m_dir.filePath("outside.key"), folder + "/link.key"));
    QVERIFY(QFile::link(m_dir.path(), folder + "/linked"));
    QCOMPARE(::mkfifo(QFile::encodeName(folder + "/fifo").constData(), 0600), 0);
    QVERIFY(writeAll(folder + "/theirs.txt", "alice\nsecret\n"));
    if (::geteuid() == 0)
        QCOMPARE(::chown(QFile::encodeName(folder + "/theirs.txt").constData(), kNobody, kNobody),
                 0);
    else if (QByteArray(QTest::currentDataTag()) == "another account's file")
        QSKIP("only root can give a file to another account");
    if (!badKey.isNull())
        QVERIFY(writeAll(folder + "/bad.key", badKey));
    Importer importer;
    const ImportController::ImportResult result = importer.controller().extractConfigFromData(
            profile, "client.ovpn", withFolder ? folder : QString());
    QCOMPARE(result.errorCode, ErrorCode::ImportOpenVpnFileUnreadable);
    QCOMPARE(result.errorDetail, reason);
    QCOMPARE(result.config, QJsonObject());
}

// A file named by an absolute path is read at import, after the user was
// shown it with what it is for: the stored profile names no file, so no
// connection reads one of the user's files again. The proxy credentials row
// is the attack: any small file of the user sent to the profile's proxy.
void tst_OpenVpnImportFiles::absolutePathsReadAndShown()
{
    const QString secrets = m_dir.filePath("git-credentials");
    QVERIFY(writeAll(secrets, "https://alice:token@git.example\n"));
    const QString profile =
            QStringLiteral("client\ndev tun\nproto tcp-client\nremote 127.0.0.1 1194\n"
                           "ca %1\ncert %2\nkey %3\nhttp-proxy 127.0.0.1 3128 %4 basic\n")
                    .arg(m_peer.pkiFile("ca.crt"), m_peer.pkiFile("client.crt"),
                         m_peer.pkiFile("client.key"), secrets);
    Importer importer;
    const ImportController::ImportResult result =
            importer.controller().extractConfigFromData(profile, "client.ovpn", QString());
    QCOMPARE(result.errorCode, ErrorCode::NoError);
    const QString warning = result.maliciousWarningText;
    for (const auto &[path, purpose] :
         QList<std::pair<QString, QString>>{ { m_peer.pkiFile("ca.crt"), "certificate" },
                                             { m_peer.pkiFile("client.key"), "private key" },
                                             { secrets, "proxy user name and password" } })
        QVERIFY2(warning.contains(QStringLiteral("<i>%1</i> (%2)").arg(path, purpose)),
                 qPrintable(warning));

    const QString stored = storedProfile(result.config);
    QVERIFY2(!stored.contains(m_dir.path()) && !stored.contains(m_peer.pkiFile(QString())),
             qPrintable(stored));
    QVERIFY(stored.contains("https://alice:token@git.example"));
    QVERIFY(stored.contains("http-proxy 127.0.0.1 3128 \"\" basic"));
    // The connection reads no file, so a changed file changes nothing.
    QVERIFY(writeAll(secrets, "changed\n"));
    const auto rewritten = OpenVpnProfileSanitizer::rewrite(stored, QString());
    QVERIFY2(rewritten.ok(), qPrintable(rewritten.reason));
    QVERIFY(!rewritten.profile.contains("changed"));
    const QString output = parseOnly(rewritten.profile);
    QVERIFY2(!output.contains(QLatin1String("Options error")), qPrintable(output));
    QVERIFY2(output.contains(QLatin1String("inline_creds = ENABLED")), qPrintable(output));

    // A stored profile of before, which still names its files, is refused
    // when connecting, naming the line.
    const auto older = OpenVpnProfileSanitizer::rewrite(profile, QString());
    QVERIFY(!older.ok());
    QVERIFY(older.importAgain);
    QCOMPARE(older.reason, QStringLiteral("line 5: \"ca\" names a file: import the profile again"));
}

// A folder of the profile swapped for a link to elsewhere while the import
// reads: never a file from outside the folder.
void tst_OpenVpnImportFiles::folderSwappedForALink()
{
    const QString folder = m_dir.filePath("swapped");
    QVERIFY(writeAll(folder + "/keys/client.key", fixture("client.key")));
    QVERIFY(writeAll(m_dir.filePath("elsewhere/client.key"), "secret of another program\n"));
    std::atomic<bool> stop = false;
    std::thread swapper([&] {
        const QByteArray keys = QFile::encodeName(folder + "/keys");
        const QByteArray real = QFile::encodeName(folder + "/real");
        const QByteArray link = QFile::encodeName(folder + "/link");
        ::symlink(QFile::encodeName(m_dir.filePath("elsewhere")).constData(), link.constData());
        while (!stop) {
            ::rename(keys.constData(), real.constData());
            ::rename(link.constData(), keys.constData());
            ::rename(keys.constData(), link.constData());
            ::rename(real.constData(), keys.constData());
        }
    });
    const QString profile = "client\ndev tun\nremote 127.0.0.1 1194\nkey keys/client.key\n";
    bool outsideRead = false;
    for (int i = 0; i < 300 && !outsideRead; ++i) {
        const openVpnProfileFiles::InlinedProfile inlined =
                openVpnProfileFiles::inlineFiles(profile, folder);
        outsideRead = inlined.profile.contains("another program");
    }
    stop = true;
    swapper.join();
    QVERIFY2(!outsideRead, "a file from outside the folder was read");
}

// A profile written in Latin-1 names its files in Latin-1: read as such, its
// names are the bytes on disk.
void tst_OpenVpnImportFiles::latin1FileNames()
{
    const QString folder = m_dir.filePath("latin1");
    QVERIFY(QDir().mkpath(folder));
    const QByteArray name = QFile::encodeName(folder) + "/Z\xfcrich-ca.crt";
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    QVERIFY(fd >= 0);
    const QByteArray ca = fixture("ca.crt");
    QCOMPARE(::write(fd, ca.constData(), size_t(ca.size())), ssize_t(ca.size()));
    ::close(fd);
    QVERIFY(writeAll(folder + "/client.crt", fixture("client.crt")));
    QVERIFY(writeAll(folder + "/client.key", fixture("client.key")));

    const QString profile = QString::fromLatin1(
            "# Profil f\xfcr Z\xfcrich\nclient\ndev tun\nremote 127.0.0.1 1194\n"
            "ca Z\xfcrich-ca.crt\ncert client.crt\nkey client.key\n");
    Importer importer;
    const ImportController::ImportResult result =
            importer.controller().extractConfigFromData(profile, "client.ovpn", folder);
    QCOMPARE(result.errorCode, ErrorCode::NoError);
    QVERIFY(storedProfile(result.config)
                    .contains(QString::fromUtf8(ca).section('\n', 1, 1).trimmed()));
}

// What the connection would refuse is refused at import, with its reason.
void tst_OpenVpnImportFiles::refusedAsTheConnectionRefuses_data()
{
    QTest::addColumn<QString>("profile");
    QTest::addColumn<QString>("reason"); // logged by the connection
    QTest::addColumn<QString>("detail"); // shown by the import

    const QString head = "client\ndev tun\nremote 127.0.0.1 1194\n";
    QTest::newRow("a listening transport")
            << head + "proto tcp-server\nlport 2323\n"
            << "line 4: \"proto\" with a transport other than a client's"
            << "Line 4 of the OpenVPN profile: The directive proto names a transport that is not "
               "a client's.";
    QTest::newRow("NUL in a comment of an inline block")
            << head + "<ca>\n# made by " + QChar(0) + "a tool\n" +
                    QString::fromUtf8(fixture("ca.crt")) + "</ca>\n"
            << "line 5: a NUL byte in an inline block"
            << "Line 5 of the OpenVPN profile: The line holds a control character, a byte-order "
               "mark or a character outside ASCII.";
    QTest::newRow("tls-remote with an old-style subject")
            << head + "tls-remote \"/C=DE/O=Example/CN=server\"\n"
            << "line 4: \"tls-remote\" with a subject that \"verify-x509-name\" cannot check"
            << "Line 4 of the OpenVPN profile: The directive tls-remote has a value the program "
               "cannot carry.";
    QTest::newRow("a line too long once written")
            << head + "pull-filter ignore '" + QString(120, QLatin1Char('"')) + "'\n"
            << "line 4: \"pull-filter\" that would be 254 bytes or more once written"
            << "Line 4 of the OpenVPN profile: The line is longer than the 253 bytes OpenVPN "
               "reads as one line.";
}

void tst_OpenVpnImportFiles::refusedAsTheConnectionRefuses()
{
    QFETCH(QString, profile);
    QFETCH(QString, reason);
    QFETCH(QString, detail);
    Importer importer;
    const ImportController::ImportResult result =
            importer.controller().extractConfigFromData(profile, "client.ovpn", QString());
    QCOMPARE(result.errorCode, ErrorCode::ImportOpenVpnProfileRefused);
    QCOMPARE(result.errorDetail, detail);
    QCOMPARE(result.config, QJsonObject());
    const auto rewritten = OpenVpnProfileSanitizer::rewrite(profile, QString());
    QCOMPARE(rewritten.reason, reason);
}

// The files a profile names are inlined before it is judged: a refusal names
// the line of the profile as the user has it, whatever the inlined files added.
void tst_OpenVpnImportFiles::refusalNamesTheLineAsTheUserHasIt()
{
    const QString folder = m_dir.filePath("refusal-line");
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(writeAll(folder + "/ca.crt", fixture("ca.crt")));
    QVERIFY(writeAll(folder + "/client.crt", fixture("client.crt")));
    QVERIFY(writeAll(folder + "/client.key", fixture("client.key")));
    const QString profile = "client\ndev tun\nremote 127.0.0.1 1194\nca ca.crt\ncert client.crt\n"
                            "key client.key\n<ca>\n</ca>\nproto tcp-server\n";
    Importer importer;
    const ImportController::ImportResult result =
            importer.controller().extractConfigFromData(profile, "client.ovpn", folder);
    QCOMPARE(result.errorCode, ErrorCode::ImportOpenVpnProfileRefused);
    QCOMPARE(result.errorDetail,
             QStringLiteral("Line 8 of the OpenVPN profile: The content of ca is not the key, "
                            "certificate or credentials it should be."));
}

// Checks a profile relies on survive the import and the rewrite, as the real
// openvpn sees them: a revocation list (read anew at every connection), a
// PKCS#12 bundle, a server name given the old way. Dropped directives are
// named to the user at import.
void tst_OpenVpnImportFiles::checksKeptWithOpenVpn_data()
{
    QTest::addColumn<QString>("lines");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<bool>("connects");
    QTest::addColumn<QString>("notice");

    const QString pki = "ca ca.crt\ncert client.crt\nkey client.key\n";
    const QStringList pkiFiles{ "ca.crt=ca.crt", "client.crt=client.crt", "client.key=client.key" };
    QTest::newRow("revocation list, nothing revoked")
            << pki + "crl-verify empty.crl\n"
            << pkiFiles + QStringList{ "empty.crl=empty-crl" } << true
            << "certificate revocation list, read again at every connection";
    QTest::newRow("revocation list revoking the server")
            << pki + "crl-verify revoked.crl\n"
            << pkiFiles + QStringList{ "revoked.crl=revoked-crl" } << false
            << "certificate revocation list, read again at every connection";
    QTest::newRow("PKCS#12 bundle") << "pkcs12 client.p12\n"
                                    << QStringList{ "client.p12=p12" } << true << QString();
    QTest::newRow("server name given the old way") << pki + "tls-remote server\n"
                                                   << pkiFiles << true << QString();
    QTest::newRow("server name given the old way, wrong name") << pki + "tls-remote other\n"
                                                               << pkiFiles << false << QString();
    QTest::newRow("dropped directives named")
            << pki + "lport 2323\nscript-security 2\nup /bin/true\n"
            << pkiFiles << true << "left out when connecting: lport, up, script-security";
}

void tst_OpenVpnImportFiles::checksKeptWithOpenVpn()
{
    QFETCH(QString, lines);
    QFETCH(QStringList, files);
    QFETCH(bool, connects);
    QFETCH(QString, notice);

    const QString folder = m_dir.filePath(QStringLiteral("checks-%1").arg(++m_profiles));
    for (const QString &file : std::as_const(files)) {
        const QString name = file.section('=', 1);
        QByteArray content;
        if (name.endsWith("-crl")) {
            const QString crl = revocationList(name == "revoked-crl");
            QVERIFY2(!crl.isEmpty(), qPrintable(m_peer.errorString()));
            content = readAll(crl);
        } else if (name == "p12") {
            const QString p12 = m_dir.filePath("client.p12");
            QVERIFY2(m_peer.openssl({ "pkcs12", "-export", "-in", "client.crt", "-inkey",
                                      "client.key", "-certfile", "ca.crt", "-passout",
                                      "pass:", "-out", p12 }),
                     qPrintable(m_peer.errorString()));
            content = readAll(p12);
        } else {
            content = fixture(name);
        }
        QVERIFY(writeAll(folder + '/' + file.section('=', 0, 0), content));
    }
    const QString profile =
            QStringLiteral("client\ndev tun\nproto udp\nremote 127.0.0.1 %1\nnobind\n"
                           "remote-cert-tls server\nverb 3\n")
                    .arg(m_peer.port()) +
            lines;
    Importer importer;
    const ImportController::ImportResult result =
            importer.controller().extractConfigFromData(profile, "client.ovpn", folder);
    QCOMPARE(result.errorCode, ErrorCode::NoError);
    if (!notice.isEmpty())
        QVERIFY2(result.maliciousWarningText.contains(notice),
                 qPrintable(result.maliciousWarningText));

    const auto rewritten =
            OpenVpnProfileSanitizer::rewrite(storedProfile(result.config), QString());
    QVERIFY2(rewritten.ok(), qPrintable(rewritten.reason));
    const QString output = connectToPeer(rewritten.profile);
    QVERIFY2(output.contains(QLatin1String("Initialization Sequence Completed")) == connects,
             qPrintable(output + m_peer.serverLog()));
}

QTEST_GUILESS_MAIN(tst_OpenVpnImportFiles)
#include "tst_openvpnimportfiles.moc"
