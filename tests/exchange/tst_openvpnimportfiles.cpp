// OpenVPN profiles in the form other tools write them (keys and credentials in
// files beside the profile, proxies with a credentials file, comments in
// another encoding) imported, rewritten for the connection as the runner
// rewrites them, and read back by the real openvpn.
#include "exchange/openvpnprofilefiles.h"
#include "openvpnpeer.h"
#include "tests/exchange/exchangetestsupport.h"
#include "vpn/openvpnprofilesanitizer.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QTemporaryDir>
#include <QTest>

using namespace exchangetest;
using corvane::ErrorCode;

namespace {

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
    void absolutePathsLeftForTheRewrite();

private:
    // The content of a named fixture file: the peer's PKI, a static key, the
    // credentials files.
    QByteArray fixture(const QString &name) const;
    // openvpn reads `profile` and stops at the closed management port: its
    // whole output, parameter dump included.
    QString parseOnly(const QString &profile);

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
            << true << none << "The file sub that the profile names cannot be read";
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
            << "The file link.key that the profile names lies outside the profile's folder";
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
    if (!badKey.isNull())
        QVERIFY(writeAll(folder + "/bad.key", badKey));
    Importer importer;
    const ImportController::ImportResult result = importer.controller().extractConfigFromData(
            profile, "client.ovpn", withFolder ? folder : QString());
    QCOMPARE(result.errorCode, ErrorCode::ImportInvalidConfigError);
    QCOMPARE(result.errorDetail, reason);
    QCOMPARE(result.config, QJsonObject());
}

// A file named by an absolute path is not read at import: the rewrite before
// a connection reads it then, and checks what it holds.
void tst_OpenVpnImportFiles::absolutePathsLeftForTheRewrite()
{
    const QString profile =
            QStringLiteral("client\ndev tun\nproto udp\nremote 127.0.0.1 1194\nnobind\n"
                           "ca %1\ncert %2\nkey %3\n")
                    .arg(m_peer.pkiFile("ca.crt"), m_peer.pkiFile("client.crt"),
                         m_peer.pkiFile("client.key"));
    Importer importer;
    const ImportController::ImportResult result =
            importer.controller().extractConfigFromData(profile, "client.ovpn", QString());
    QCOMPARE(result.errorCode, ErrorCode::NoError);
    QCOMPARE(storedProfile(result.config), profile);
    const auto rewritten = OpenVpnProfileSanitizer::rewrite(profile, QString());
    QVERIFY2(rewritten.ok(), qPrintable(rewritten.reason));
    const QString output = parseOnly(rewritten.profile);
    QVERIFY2(!output.contains(QLatin1String("Options error")), qPrintable(output));
    QVERIFY2(output.contains(QLatin1String("Current Parameter Settings")), qPrintable(output));
}

QTEST_GUILESS_MAIN(tst_OpenVpnImportFiles)
#include "tst_openvpnimportfiles.moc"
