// OpenVPN profiles are read strictly and written anew: what is kept comes out
// in one canonical form, files are inlined, anything the reader cannot
// classify without doubt refuses the whole profile with its reason logged.
// tst_openvpnprofilewithopenvpn runs the results through the real openvpn.
#include "configs/openvpnprofilesanitizer.h"
#include "tests/support/messagecatcher.h"

#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using corvane::ErrorCode;

namespace {

const QString ownScript = QStringLiteral("/opt/vadevodive/bin/update-resolv-conf.sh");
const QString ownLines = QStringLiteral("script-security 2\nup %1\ndown %1\n").arg(ownScript);

const QString basic = QStringLiteral("client\n"
                                     "dev tun\n"
                                     "proto udp\n"
                                     "remote vpn.example.org 1194\n"
                                     "verb 3\n");

const QString cert =
        QStringLiteral("-----BEGIN CERTIFICATE-----\n"
                       "MIIBszCCAVmgAwIBAgIUQ2VydGlmaWNhdGVGb3JUZXN0aW5nMAoGCCqGSM49BAMC\n"
                       "MBIxEDAOBgNVBAMMB1Rlc3QgQ0E=\n"
                       "-----END CERTIFICATE-----\n");
const QString key =
        QStringLiteral("-----BEGIN PRIVATE KEY-----\n"
                       "MIGHAgEAMBMGByqGSM49AgEGCCqGSM49AwEHBG0wawIBAQQgS2V5Rm9yVGVzdGlu\n"
                       "-----END PRIVATE KEY-----\n");
const QString staticKey = QStringLiteral("-----BEGIN OpenVPN Static key V1-----\n") +
        QStringLiteral("0123456789abcdef0123456789abcdef\n").repeated(16) +
        QStringLiteral("-----END OpenVPN Static key V1-----\n");
const QString v2Key =
        QStringLiteral("-----BEGIN OpenVPN tls-crypt-v2 client key-----\n"
                       "tSnNq5vccHsurWf0B5JEZxX5y6Jm7+OHmZZGKxWZOxg6fhJzRgf1/cfc/ldxm6Dg\n"
                       "ZW5kIG9mIGtleQ==\n"
                       "-----END OpenVPN tls-crypt-v2 client key-----\n");

const QString crl = QStringLiteral("-----BEGIN X509 CRL-----\n"
                                   "MIIBmjCBgwIBATANBgkqhkiG9w0BAQsFADASMRAwDgYDVQQDDAdUZXN0IENB\n"
                                   "-----END X509 CRL-----\n");

QString block(const QString &name, const QString &content)
{
    return QStringLiteral("<%1>\n%2</%1>\n").arg(name, content);
}

} // namespace

class tst_OpenVpnProfileSanitizer : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void rewrite_data();
    void rewrite();
    void refused_data();
    void refused();
    void allowListHoldsNothingThatRunsOrWrites();
    void ownDnsScript();

private:
    // Puts the fixture files in place and fills %DIR% in `text`.
    QString withDir(QString text) const
    {
        return text.replace(QStringLiteral("%DIR%"), m_dir.path());
    }
    QTemporaryDir m_dir;
};

void tst_OpenVpnProfileSanitizer::initTestCase()
{
    QVERIFY(m_dir.isValid());
    const QList<std::pair<QString, QByteArray>> files = {
        { "ca.crt", QByteArray("Certificate:\n    Data: text dump first\n") + cert.toUtf8() },
        { "client.crt", cert.toUtf8() },
        { "client.key", key.toUtf8() },
        { "ta.key", "#\n# 2048 bit OpenVPN static key\n#\n" + staticKey.toUtf8() },
        { "v2.key", v2Key.toUtf8() },
        { "pass.txt", "alice\nsecret word\n" },
        { "three-lines.txt", "alice\nsecret\nmore\n" },
        { "end-tag.txt", "alice\n  </auth-user-pass>\n" },
        { "not-a-key.txt", "root:x:0:0:root:/root:/bin/bash\n" },
        { "long-line.crt",
          "-----BEGIN CERTIFICATE-----\n" + QByteArray(300, 'A') +
                  "\n-----END CERTIFICATE-----\n" },
        { "revoked.crl", "Certificate Revocation List (CRL):\n" + crl.toUtf8() },
    };
    for (const auto &[name, content] : files) {
        QFile file(m_dir.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    // Put where a revocation list was named: read at every connection, it
    // must neither block the open nor be read.
    QCOMPARE(::mkfifo(QFile::encodeName(m_dir.filePath("fifo.crl")).constData(), 0600), 0);
}

void tst_OpenVpnProfileSanitizer::rewrite_data()
{
    QTest::addColumn<QString>("profile");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QStringList>("dropped");

    QTest::newRow("canonical profile unchanged") << basic << basic << QStringList();
    QTest::newRow("empty profile") << QString() << QString() << QStringList();

    // The program's own template as the configurator fills it and adapts it
    // for a connection.
    const QString keys = block("ca", cert) + block("cert", cert) + block("key", key) +
            block("tls-auth", QStringLiteral("#\n# 2048 bit OpenVPN static key\n#\n") + staticKey);
    const QString head = QStringLiteral("client\ndev tun\nproto udp\nresolv-retry infinite\n"
                                        "persist-key\npersist-tun\n");
    const QString middle = QStringLiteral(
            "cipher AES-256-GCM\nauth SHA512\nverb 3\ntls-client\ntls-version-min 1.2\n"
            "key-direction 1\nremote-cert-tls server\n");
    QTest::newRow("own template, for a connection") << head + "nobind\nncp-disable\n" + middle +
                    "\n\ndhcp-option DNS 1.1.1.1\ndhcp-option DNS 1.0.0.1\nblock-outside-dns\n\n"
                    "remote 203.0.113.7 1194\n\n\n\n" +
                    keys + "\nredirect-gateway def1 ipv6 bypass-dhcp\nblock-ipv6\n" +
                    "\nscript-security 2\nup " + ownScript + "\ndown " + ownScript + "\n"
                                                    << head + middle +
                    "dhcp-option DNS 1.1.1.1\ndhcp-option DNS 1.0.0.1\n"
                    "remote 203.0.113.7 1194\n" +
                    block("ca", cert) + block("cert", cert) + block("key", key) +
                    block("tls-auth", staticKey) +
                    "redirect-gateway def1 ipv6 bypass-dhcp\nblock-ipv6\n" +
                    ownLines << QStringList{ "ncp-disable", "block-outside-dns" };

    // Comments are never read: other tools write them in their own encoding
    // (Latin-1 read as UTF-8 gives replacement characters) and with any byte.
    QTest::newRow("comments dropped whatever they hold")
            << basic +
                    QString::fromUtf8(
                            "# Z\u00fcrich\n; caf\ufffd \ufffd\n  #\x01\x7f\u00a0\ufeff\n") +
                    "# NUL " + QString(QChar(0)) + " in a comment\n"
            << basic << QStringList();
    QTest::newRow("http-proxy: auto and inline credentials kept")
            << QStringLiteral(
                       "client\nhttp-proxy proxy.example 3128 auto-nct\n"
                       "http-proxy proxy.example 8080 \"\" ntlm\n"
                       "<http-proxy-user-pass>\nalice\nsecret word\n</http-proxy-user-pass>\n")
            << QStringLiteral(
                       "client\nhttp-proxy proxy.example 3128 auto-nct\n"
                       "http-proxy proxy.example 8080 \"\" ntlm\n"
                       "<http-proxy-user-pass>\nalice\nsecret word\n</http-proxy-user-pass>\n")
            << QStringList();
    QTest::newRow("words written in one form")
            << QStringLiteral("  client\r\n\tdev\ttun\r\n--nobind\nremote   \"vpn.example.org\"   "
                              "1194 udp # the main one\nverify-x509-name 'CN=Server One' name\n"
                              "pull-filter ignore \"route 10.\" ; no local routes\n"
                              "pull-filter ignore \"a\\\"b\\\\c\"\nroute-delay \"\"\n")
            << QStringLiteral("client\ndev tun\nremote vpn.example.org 1194 udp\n"
                              "verify-x509-name \"CN=Server One\" name\n"
                              "pull-filter ignore \"route 10.\"\n"
                              "pull-filter ignore \"a\\\"b\\\\c\"\nroute-delay \"\"\n")
            << QStringList();

    // What OpenVPN would obey as root and is not a client option we keep.
    QTest::newRow("directives off the list") << basic +
                    "up /tmp/evil.sh\ndown /tmp/evil.sh\nroute-up /tmp/e\nplugin /tmp/e.so init\n"
                    "log /tmp/x\nstatus /tmp/x\ngenkey secret /tmp/x\ncd /tmp\nconfig /tmp/x\n"
                    "daemon\nwritepid /tmp/x\nmanagement 0.0.0.0 1\nscript-security 3\n"
                    "tls-verify /tmp/e\nipchange /tmp/e\nlearn-address /tmp/e\niproute /tmp/e\n"
                    "auth-user-pass-verify /tmp/e via-env\ndns-updown /tmp/e\nchroot /tmp\n"
                    "user nobody\ntmp-dir /tmp\naskpass /tmp/x\nproviders legacy\nengine x\n"
                    "ignore-unknown-option x\nUP /tmp/e\nRemote a.example\n"
                    "script-security 2\n" << basic
                                             << QStringList{ "up",
                                                             "down",
                                                             "route-up",
                                                             "plugin",
                                                             "log",
                                                             "status",
                                                             "genkey",
                                                             "cd",
                                                             "config",
                                                             "daemon",
                                                             "writepid",
                                                             "management",
                                                             "tls-verify",
                                                             "ipchange",
                                                             "learn-address",
                                                             "iproute",
                                                             "auth-user-pass-verify",
                                                             "dns-updown",
                                                             "chroot",
                                                             "user",
                                                             "tmp-dir",
                                                             "askpass",
                                                             "providers",
                                                             "engine",
                                                             "ignore-unknown-option",
                                                             "UP",
                                                             "Remote",
                                                             "script-security",
                                                             "script-security" };
    QTest::newRow("setenv goes, setenv-safe stays")
            << basic +
                    "setenv LD_PRELOAD /tmp/e.so\nsetenv BASH_ENV /tmp/e\nsetenv ENV /tmp/e\n"
                    "setenv PATH /tmp\nsetenv opt block-outside-dns\nsetenv opt up /tmp/e\n"
                    "setenv opt setenv opt up /tmp/e\nsetenv opt tls-version-min 1.2\n"
                    "setenv OPT tls-version-min 1.2\nsetenv-safe PROFILE_NAME work\n"
            << basic + "setenv opt tls-version-min 1.2\nsetenv-safe PROFILE_NAME work\n"
            << QStringList{ "setenv",
                            "setenv",
                            "setenv",
                            "setenv",
                            "setenv opt block-outside-dns",
                            "setenv opt up",
                            "setenv opt setenv",
                            "setenv" };
    QTest::newRow("script lines naming another script")
            << basic + "script-security 2\nup /tmp/update-resolv-conf.sh\nroute-up " + ownScript +
                    "\nup " + ownScript + " extra\n"
            << basic << QStringList{ "up", "route-up", "up", "script-security" };
    QTest::newRow("own script asked once gets all three lines") << basic + "down " + ownScript +
                    "\n" << basic + ownLines << QStringList();

    QTest::newRow("connection blocks")
            << QStringLiteral("client\ndev tun\nnobind\n<connection>\nremote a.example 1194 udp\n"
                              "up /tmp/evil.sh\nverb 9\n") +
                    block("tls-crypt", staticKey) +
                    QStringLiteral("</connection>\n  <connection>\n remote b.example 443 tcp\n"
                                   "explicit-exit-notify 0\n\t</connection>\n") +
                    block("ca", cert)
            << QStringLiteral("client\ndev tun\n<connection>\nremote a.example 1194 udp\n") +
                    block("tls-crypt", staticKey) +
                    QStringLiteral("</connection>\n<connection>\nremote b.example 443 tcp-client\n"
                                   "explicit-exit-notify 0\n</connection>\n") +
                    block("ca", cert)
            << QStringList{ "up", "verb" };

    // A revocation list expires: its file is read at every connection.
    QTest::newRow("revocation list read and inlined")
            << withDir(basic + "crl-verify %DIR%/revoked.crl\n") << basic + block("crl-verify", crl)
            << QStringList();
    QTest::newRow("inline revocation list and PKCS#12 bundle kept")
            << basic + block("crl-verify", "text first\n" + crl) +
                    "<pkcs12>\nMIIJ+QIBAzCCCb8GCSqGSIb3DQEHAaCCCbAEggmsMIIJqDCCBF8GCSqGSIb3DQEH\n"
                    "  BqCCBFAwggRMAgEAMIIERQYJKoZIhvcNAQcBMBwGCiqGSIb3DQEMAQYwDgQI==\n\n"
                    "</pkcs12>\n"
            << basic + block("crl-verify", crl) +
                    "<pkcs12>\nMIIJ+QIBAzCCCb8GCSqGSIb3DQEHAaCCCbAEggmsMIIJqDCCBF8GCSqGSIb3DQEH\n"
                    "BqCCBFAwggRMAgEAMIIERQYJKoZIhvcNAQcBMBwGCiqGSIb3DQEMAQYwDgQI==\n"
                    "</pkcs12>\n"
            << QStringList();
    // A client never listens: no fixed local port, TCP in its client form.
    QTest::newRow("client transports only, no local port")
            << QStringLiteral("client\nproto tcp\nlport 2323\nport 443\nremote a 1 tcp4\n"
                              "remote b 2 tcp6\nremote c 3 udp6\n<connection>\nremote d 4\n"
                              "proto tcp6-client\nlport 5\nnobind\n</connection>\n")
            << QStringLiteral("client\nproto tcp-client\nport 443\nremote a 1 tcp4-client\n"
                              "remote b 2 tcp6-client\nremote c 3 udp6\n<connection>\nremote d 4\n"
                              "proto tcp6-client\nnobind\n</connection>\n")
            << QStringList{ "lport", "lport" };
    QTest::newRow("tls-remote carried as verify-x509-name")
            << basic + "tls-remote server.example.org\n"
            << basic + "verify-x509-name server.example.org name\n"
            << QStringList();
    // OpenVPN prints inline proxy credentials with its settings from verb 4 on,
    // reading the number as C's atoi does.
    const QString inlineProxy = QStringLiteral("http-proxy p 3128 \"\" basic\n"
                                               "<http-proxy-user-pass>\nverb 4\nsecret\n"
                                               "</http-proxy-user-pass>\n");
    QTest::newRow("inline proxy credentials: verb turned down to 3")
            << "client\nverb 5\nsetenv opt verb 11\n" + inlineProxy + "verb 2\n"
            << "client\nverb 3\nsetenv opt verb 3\n" + inlineProxy + "verb 2\n"
            << QStringList();
    QTest::newRow("inline proxy credentials: verb as OpenVPN reads the number")
            << "client\nverb 4x\nverb 4.5\nverb 5abc\nverb \" 4\"\nsetenv opt verb 6x\n"
               "verb +7\nverb x9\nverb -5\n" +
                    inlineProxy
            << "client\nverb 3\nverb 3\nverb 3\nverb 3\nsetenv opt verb 3\nverb 3\nverb 0\n"
               "verb 0\n" +
                    inlineProxy
            << QStringList();
    // atoi reads a long and OpenVPN keeps its low 32 bits: "-4294967292" is 4.
    // Each "verb" is written as the number OpenVPN reads.
    QTest::newRow("inline proxy credentials: verb wrapping around 32 bits")
            << "client\nverb -4294967292\nsetenv opt verb -4294967292\nverb 4294967300\n"
               "verb 99999999999999999999\nverb -99999999999999999999\nverb 2147483647\n" +
                    inlineProxy
            << "client\nverb 3\nsetenv opt verb 3\nverb 3\nverb 0\nverb 0\nverb 3\n" + inlineProxy
            << QStringList();
    QTest::newRow("no proxy credentials: verb written as read")
            << QStringLiteral("client\nverb 04\nverb -4294967292\nverb  x\n")
            << QStringLiteral("client\nverb 4\nverb 4\nverb 0\n") << QStringList();
    QTest::newRow("no proxy credentials: verb kept")
            << QStringLiteral("client\nverb 5\nhttp-proxy p 3128 auto\n")
            << QStringLiteral("client\nverb 5\nhttp-proxy p 3128 auto\n") << QStringList();
    QTest::newRow("credentials asked for, not named") << basic + "auth-user-pass\n"
                                                      << basic + "auth-user-pass\n"
                                                      << QStringList();

    QTest::newRow("inline material kept in its armour only")
            << basic +
                    block("ca", "Certificate:\n    Data: ünïcode text\n" + cert + "  \n" + cert) +
                    block("extra-certs", cert) +
                    block("auth-user-pass", QStringLiteral("alice\nпароль ✓\n\n")) +
                    "<key>\n  -----BEGIN EC PRIVATE KEY-----\n\tMHcCAQEEIA==\n"
                    "-----END EC PRIVATE KEY-----\n   </key>\n"
            << basic + block("ca", cert + cert) + block("extra-certs", cert) +
                    block("auth-user-pass", QStringLiteral("alice\nпароль ✓\n")) +
                    block("key",
                          QStringLiteral("-----BEGIN EC PRIVATE KEY-----\nMHcCAQEEIA==\n"
                                         "-----END EC PRIVATE KEY-----\n"))
            << QStringList();

    // OpenVPN reads 255 bytes with the line end at a time.
    QTest::newRow("a comment of 253 bytes") << basic + "# " + QString(251, QLatin1Char('x')) + "\n"
                                            << basic << QStringList();
    QTest::newRow("a line of 253 bytes with its carriage return")
            << basic + "# " + QString(250, QLatin1Char('x')) + "\r\n"
            << basic << QStringList();
}

void tst_OpenVpnProfileSanitizer::rewrite()
{
    QFETCH(QString, profile);
    QFETCH(QString, expected);
    QFETCH(QStringList, dropped);

    // Every profile starts with "nobind": a client listens on no port.
    const QString written = QStringLiteral("nobind\n") + expected;
    const OpenVpnProfileSanitizer::Result result =
            OpenVpnProfileSanitizer::rewrite(profile, ownScript);
    QVERIFY2(result.ok(), qPrintable(result.reason));
    QCOMPARE(result.profile, written);
    QCOMPARE(result.dropped, dropped);
    QCOMPARE(result.dnsScript, expected.contains(ownLines));
    // A file read is listed by the path read, for the import's notice.
    QStringList read;
    for (const OpenVpnProfileSanitizer::Result::ReadFile &file : result.readFiles)
        read << file.directive + QLatin1Char(' ') + file.path;
    QCOMPARE(read,
             profile.contains(QLatin1String("crl-verify /"))
                     ? QStringList{ QStringLiteral("crl-verify ") + m_dir.filePath("revoked.crl") }
                     : QStringList());
    // The canonical form reads back as itself.
    const OpenVpnProfileSanitizer::Result again =
            OpenVpnProfileSanitizer::rewrite(result.profile, ownScript);
    QVERIFY2(again.ok(), qPrintable(again.reason));
    QCOMPARE(again.profile, written);
    QCOMPARE(again.dropped, QStringList());
}

void tst_OpenVpnProfileSanitizer::refused_data()
{
    QTest::addColumn<QString>("profile");
    QTest::addColumn<QString>("reason");

    const QString longWord = QString(250, QLatin1Char('A'));

    // The classes of input that a lenient reader sees one way and OpenVPN another.
    QTest::newRow("quoted name touching its argument") << basic + "\"up\"/tmp/evil.sh\n"
                                                       << "line 6: a quote touching other text";
    QTest::newRow("quoted argument touching text") << basic + "remote \"a.example\"1194\n"
                                                   << "line 6: a quote touching other text";
    QTest::newRow("quote inside a word") << basic + "remote a\"b c\" 1194\n"
                                         << "line 6: a quote touching other text";
    QTest::newRow("quoted name") << basic + "'up' /tmp/evil.sh\n"
                                 << "line 6: a directive name in quotes";
    QTest::newRow("backslash outside quotes") << basic + "remote a\\ b 1194\n"
                                              << "line 6: a backslash outside double quotes";
    QTest::newRow("other escape in quotes") << basic + "remote \"a\\x\" 1194\n"
                                            << "line 6: a backslash escape";
    QTest::newRow("quote not closed") << basic + "remote \"a.example 1194\n"
                                      << "line 6: a quote that is not closed";
    QTest::newRow("block end inside a long line")
            << basic + "<ca>\n" + longWord + "</ca>\nup /tmp/evil.sh\n<ca>\n" + cert + "</ca>\n"
            << "line 7: a line of 254 bytes or more in an inline block";
    QTest::newRow("long directive line") << basic + "remote " + longWord + " 1194\n"
                                         << "line 6: a line of 254 bytes or more";
    QTest::newRow("line of 254 bytes") << basic + "# " + QString(252, QLatin1Char('x')) + "\n"
                                       << "line 6: a line of 254 bytes or more";
    QTest::newRow("block opened after a no-break space")
            << basic + QChar(0xa0) + "<up>\n/tmp/evil.sh\n</up>\n"
            << "line 6: a character outside ASCII";
    QTest::newRow("block opened after an em space")
            << basic + QChar(0x2003) + "<ca>\n" + cert + "</ca>\n"
            << "line 6: a character outside ASCII";
    QTest::newRow("block opened after a NUL") << basic + QChar(0) + "<ca>\n" + cert + "</ca>\n"
                                              << "line 6: a NUL byte";
    QTest::newRow("NUL in a block") << basic + "<ca>\n" + cert + QChar(0) + "\n</ca>\n"
                                    << "line 11: a NUL byte in an inline block";
    QTest::newRow("byte-order mark")
            << QChar(0xfeff) + basic << "line 1: a byte-order mark before the first directive";
    QTest::newRow("byte-order mark later") << basic + QChar(0xfeff) + "up /tmp/evil.sh\n"
                                           << "line 6: a byte-order mark";
    QTest::newRow("vertical tab") << basic + "remote\va.example\n"
                                  << "line 6: a control character";
    QTest::newRow("carriage return inside a line") << basic + "verb 3\rup /tmp/evil.sh\n"
                                                   << "line 6: a control character";
    QTest::newRow("non-ASCII argument") << basic + "remote vpn.exämple.org\n"
                                        << "line 6: a character outside ASCII";
    QTest::newRow("http-proxy asking on a console")
            << basic + "http-proxy proxy.example 3128 stdin\n"
            << "line 6: \"http-proxy\" asks for its credentials on a console";
    QTest::newRow("transport of a server")
            << basic + "proto tcp-server\n"
            << "line 6: \"proto\" with a transport other than a client's";
    QTest::newRow("transport of a server in a remote line")
            << basic + "<connection>\nremote h 1 tcp-server\n</connection>\n"
            << "line 7: \"remote\" with a transport other than a client's";
    QTest::newRow("unknown transport") << basic + "proto UDP\n"
                                       << "line 6: \"proto\" with a transport other than";
    QTest::newRow("tls-remote with an old-style subject")
            << basic + "tls-remote /C=DE/CN=server\n"
            << "line 6: \"tls-remote\" with a subject that \"verify-x509-name\" cannot check";
    // Escaping makes a written line longer than the line read.
    QTest::newRow("line too long once escaped")
            << basic + "pull-filter ignore '" + QString(120, QLatin1Char('"')) + "'\n"
            << "line 6: \"pull-filter\" that would be 254 bytes or more once written";
    QTest::newRow("inline proxy credentials inside a connection block")
            << basic +
                    "<connection>\nremote h 1 tcp-client\n<http-proxy-user-pass>\na\nb\n"
                    "</http-proxy-user-pass>\n</connection>\n"
            << "line 8: an inline block not allowed inside <connection>";
    // The import inlined every file: a stored profile that names one is older.
    QTest::newRow("http-proxy credentials by a relative path")
            << basic + "http-proxy proxy.example 3128 proxy.txt basic\n"
            << "line 6: \"http-proxy\" names a file: import the profile again";
    QTest::newRow("http-proxy credentials by an absolute path")
            << withDir(basic + "http-proxy proxy.example 3128 %DIR%/pass.txt\n")
            << "line 6: \"http-proxy\" names a file: import the profile again";

    // Blocks.
    QTest::newRow("unterminated block")
            << basic + "<ca>\n" + cert << "line 10: an inline block that does not end";
    QTest::newRow("unknown block") << basic + "<up>\n/tmp/evil.sh\n</up>\n"
                                   << "line 6: a tag line that opens no supported inline block";
    QTest::newRow("block not on the list")
            << basic + "<dh>\nMIIB\n</dh>\n"
            << "line 6: a tag line that opens no supported inline block";
    QTest::newRow("tag with more on its line") << basic + "<ca> x\n" + cert + "</ca>\n"
                                               << "line 6: a tag line";
    QTest::newRow("end tag alone") << basic + "</ca>\n"
                                   << "line 6: a tag line";
    QTest::newRow("text after an end tag") << basic + "<ca>\n" + cert + "</ca> up /tmp/e\n"
                                           << "line 11: text after an end tag";
    QTest::newRow("connection not ended") << basic + "<connection>\nremote a 1\n"
                                          << "line 7: a <connection> block that does not end";
    QTest::newRow("connection inside connection")
            << basic + "<connection>\n<connection>\n</connection>\n</connection>\n"
            << "line 7: a <connection> block inside another";
    QTest::newRow("connection ends inside a block")
            << basic +
                    "<connection>\n<tls-auth>\n</connection>\nup /tmp/e\n</tls-auth>\n"
                    "</connection>\n"
            << "line 8: a <connection> block that ends inside an inline block";
    QTest::newRow("block not allowed in a connection")
            << basic + "<connection>\n" + block("ca", cert) + "</connection>\n"
            << "line 7: an inline block not allowed inside <connection>";

    // Material.
    QTest::newRow("key in the certificate block")
            << basic + block("ca", key) << "line 10: <ca>: key material of the wrong kind";
    QTest::newRow("two keys") << basic + block("key", key + key)
                              << "line 13: <key>: key material of the wrong kind";
    QTest::newRow("short static key")
            << basic + "<tls-auth>\n-----BEGIN OpenVPN Static key V1-----\n" +
                    QStringLiteral("0123456789abcdef0123456789abcdef\n").repeated(15) +
                    "-----END OpenVPN Static key V1-----\n</tls-auth>\n"
            << "<tls-auth>: key material of the wrong kind";
    QTest::newRow("text inside the armour") << basic +
                    "<ca>\n-----BEGIN CERTIFICATE-----\nup /tmp/e\n-----END CERTIFICATE-----\n"
                    "</ca>\n"
                                            << "<ca>: a line that is not key material";
    QTest::newRow("armour not closed") << basic + "<ca>\n-----BEGIN CERTIFICATE-----\nMIIB\n</ca>\n"
                                       << "<ca>: key material that does not end";
    QTest::newRow("empty block") << basic + "<ca>\n</ca>\n"
                                 << "<ca>: no key material";
    QTest::newRow("credentials of three lines")
            << basic + block("auth-user-pass", "a\nb\nc\n")
            << "credentials that are not a user name and a password line";
    QTest::newRow("credentials with a control character")
            << basic + block("auth-user-pass", QStringLiteral("a\nb\u200bc\n"))
            << "credentials with a control character";

    // Arguments and files.
    QTest::newRow("too few arguments") << basic + "remote\n"
                                       << "\"remote\" with 0 arguments";
    QTest::newRow("proxy credentials file")
            << basic + "socks-proxy 127.0.0.1 1080 /root/proxy-auth\n"
            << "\"socks-proxy\" with 3 arguments";
    const QString importAgain = QStringLiteral("names a file: import the profile again");
    QTest::newRow("key file") << withDir(basic + "key %DIR%/client.key\n")
                              << "\"key\" " + importAgain;
    QTest::newRow("certificate file, relative") << basic + "ca ca.crt\n"
                                                << "\"ca\" " + importAgain;
    QTest::newRow("static key file with a direction")
            << withDir(basic + "tls-auth %DIR%/ta.key 1\n") << "\"tls-auth\" " + importAgain;
    QTest::newRow("credentials file") << withDir(basic + "auth-user-pass %DIR%/pass.txt\n")
                                      << "\"auth-user-pass\" " + importAgain;
    QTest::newRow("PKCS#12 file") << basic + "pkcs12 /tmp/client.p12\n"
                                  << "\"pkcs12\" " + importAgain;
    QTest::newRow("inline marker as a path") << basic + "ca [inline]\n"
                                             << "\"ca\" " + importAgain;
    QTest::newRow("revocation list by a relative path")
            << basic + "crl-verify crl.pem\n"
            << "\"crl-verify\" names a file by a relative path";
    QTest::newRow("revocation list missing") << basic + "crl-verify /nonexistent/crl.pem\n"
                                             << "\"crl-verify\" names a file that cannot be read";
    QTest::newRow("revocation list folder")
            << withDir(basic + "crl-verify %DIR%/ dir\n") << "\"crl-verify\" with 2 arguments";
    QTest::newRow("revocation list that is a FIFO")
            << withDir(basic + "crl-verify %DIR%/fifo.crl\n")
            << "\"crl-verify\" names a file that cannot be read";
    QTest::newRow("revocation list that is a certificate")
            << withDir(basic + "crl-verify %DIR%/client.crt\n")
            << "the file of \"crl-verify\" holds key material of the wrong kind";
    QTest::newRow("revocation list with a long line")
            << withDir(basic + "crl-verify %DIR%/long-line.crt\n")
            << "the file of \"crl-verify\" holds a line too long";
    QTest::newRow("PKCS#12 block that is not base64")
            << basic + "<pkcs12>\nMIIB\nup /tmp/e\n</pkcs12>\n"
            << "<pkcs12>: a line that is not base64";
}

void tst_OpenVpnProfileSanitizer::refused()
{
    QFETCH(QString, profile);
    QFETCH(QString, reason);

    MessageCatcher messages;
    const OpenVpnProfileSanitizer::Result result =
            OpenVpnProfileSanitizer::rewrite(profile, ownScript);
    QCOMPARE(result.error, ErrorCode::OpenVpnConfigMissing);
    QVERIFY2(result.reason.contains(reason), qPrintable(result.reason));
    // Every refusal can be told to the user: a kind, its line, and at most a
    // directive name the rewriter knows.
    QVERIFY(result.refusal != OpenVpnProfileSanitizer::RefusalKind::None);
    QVERIFY2(result.reason.startsWith(QStringLiteral("line %1: ").arg(result.line)),
             qPrintable(result.reason));
    const QStringList known = OpenVpnProfileSanitizer::allowedDirectives()
            << QStringLiteral("tls-remote");
    QVERIFY2(result.directive.isEmpty() || known.contains(result.directive),
             qPrintable(result.directive));
    QCOMPARE(result.importAgain, result.refusal == OpenVpnProfileSanitizer::RefusalKind::NamesFile);
    QVERIFY(result.profile.isEmpty());
    QVERIFY(!result.dnsScript);
    QCOMPARE(messages.countContaining(QtWarningMsg,
                                      QStringLiteral("OpenVpnProfileSanitizer: profile refused: ") +
                                              result.reason),
             1);
    // The log names the reason, never what the profile holds.
    QCOMPARE(messages.countContaining(QtWarningMsg, QStringLiteral("/tmp/e")), 0);
    QCOMPARE(messages.countContaining(QtWarningMsg, QStringLiteral("secret")), 0);
}

void tst_OpenVpnProfileSanitizer::allowListHoldsNothingThatRunsOrWrites()
{
    const QStringList allowed = OpenVpnProfileSanitizer::allowedDirectives();
    QVERIFY(allowed.contains(QStringLiteral("remote")));
    // Each of these runs a program, loads code, writes or reads a file as
    // root, or moves the management connection.
    for (const char *name : { "up",
                              "down",
                              "route-up",
                              "route-pre-down",
                              "ipchange",
                              "tls-verify",
                              "learn-address",
                              "client-connect",
                              "client-disconnect",
                              "auth-user-pass-verify",
                              "tls-crypt-v2-verify",
                              "iproute",
                              "dns-updown",
                              "plugin",
                              "providers",
                              "engine",
                              "pkcs11-providers",
                              "config",
                              "cd",
                              "chroot",
                              "log",
                              "log-append",
                              "status",
                              "writepid",
                              "daemon",
                              "genkey",
                              "secret",
                              "replay-persist",
                              "ifconfig-pool-persist",
                              "tls-export-cert",
                              "script-security",
                              "setenv",
                              "management",
                              "askpass",
                              "capath",
                              "dh",
                              "lport",
                              "bind",
                              "tls-remote",
                              "tmp-dir",
                              "user",
                              "group",
                              "ignore-unknown-option",
                              "dev-node",
                              "syslog",
                              "echo" })
        QVERIFY2(!allowed.contains(QLatin1String(name)), name);
}

void tst_OpenVpnProfileSanitizer::ownDnsScript()
{
    QCOMPARE(OpenVpnProfileSanitizer::ownDnsScript(QStringLiteral("/opt/vadevodive/bin")),
             ownScript);
}

QTEST_GUILESS_MAIN(tst_OpenVpnProfileSanitizer)
#include "tst_openvpnprofilesanitizer.moc"
