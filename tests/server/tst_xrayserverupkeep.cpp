// The Xray server file upkeep against the loopback SSH server with a fake
// Xray container: key files, the server's client list, the TLS certificate
// made by the real openssl, and the validated swap of the server file with
// its roll-back.
#include "xraycontainerfixture.h"

#include <QElapsedTimer>
#include <QProcess>

using namespace xraytest;

// Checks the separate steps behind Xray issuance: reading key files, collecting clients, providing
// a TLS certificate and swapping the server file. The cases call these steps directly on the
// configurator and compare outputs, files in the container and command counts. Many outputs start
// with a stale value or an unexpected error, so an untouched output is noticed. Certificates come
// from the real openssl, except where a wrapper in the container prints chosen fingerprints. The
// container is shared, so each case that uses it lays out its files first, and wrappers and
// markers are taken away after use.
class TestXrayServerUpkeep : public QObject, public XrayContainerFixture
{
    Q_OBJECT

private slots:
    void initTestCase() { startFixture(); }
    void init()
    {
        // Runs before each data row as well, so that the read and restart counts belong to one
        // row.
        if (m_server)
            m_server->clearCommandLog();
    }
    void cleanupTestCase() { stopFixture(); }

    void fingerprintParsing_data();
    void fingerprintParsing();
    void keyFiles_data();
    void keyFiles();
    void realityKeysStopAtFirstFailure();
    void collectClients_data();
    void collectClients();
    void tlsCertificate();
    void tlsCertificateReplacedWhenKeyEmpty();
    void tlsFingerprintLines_data();
    void tlsFingerprintLines();
    void tlsCertificateCannotBeMade();
    void atomicReplacement_data();
    void atomicReplacement();
};

void TestXrayServerUpkeep::fingerprintParsing_data()
{
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("fingerprint");
    // Sixteen digits repeated four times give the 64 hex digits of a SHA-256 fingerprint.
    const QString hex64 = QString("0123456789abcdef").repeated(4);
    QTest::newRow("plain") << "corvane_tls=present\ncorvane_tls_fp=" + hex64 + "\n" << hex64;
    // Counts to 16 + 16 + 32 = 64 digits once the colons and the blank are dropped. The result is
    // in lower case whatever the input was.
    QTest::newRow("upper case with colons and blanks")
            << "corvane_tls_fp=01:23:45:67:89:AB:CD:EF 0123456789ABCDEF" + hex64.left(32) << hex64;
    QTest::newRow("line trimmed") << "  corvane_tls_fp=" + hex64 + "  \r\n" << hex64;
    QTest::newRow("63 digits") << "corvane_tls_fp=" + hex64.left(63) << "";
    // A value that is too long is refused, not cut down to 64 digits.
    QTest::newRow("65 digits") << "corvane_tls_fp=" + hex64 + "0"
                               << "";
    QTest::newRow("letter beyond f") << "corvane_tls_fp=" + hex64.left(63) + "g"
                                     << "";
    // The first marker line has 10 digits and decides the result. The valid second line is not
    // used as a substitute.
    QTest::newRow("only the first line counts")
            << "corvane_tls_fp=" + hex64.left(10) + "\ncorvane_tls_fp=" + hex64 << "";
    // Apart from surrounding blanks, the marker has to start the line. Other output that merely
    // mentions it must not supply a fingerprint.
    QTest::newRow("marker inside a line does not count") << "x corvane_tls_fp=" + hex64 << "";
    QTest::newRow("no line") << "corvane_tls=created\n"
                             << "";
}

void TestXrayServerUpkeep::fingerprintParsing()
{
    QFETCH(QString, output);
    QFETCH(QString, fingerprint);
    QCOMPARE(XrayConfigurator::fingerprintFromTlsOutput(output), fingerprint);
}

void TestXrayServerUpkeep::keyFiles_data()
{
    QTest::addColumn<QByteArray>("content"); // "<missing>": no file
    QTest::addColumn<int>("expected");
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("readCount");
    QTest::newRow("value and line feed") << QByteArray("abc\n") << 0 << "abc" << 1;
    // Only line breaks are removed. Blanks count as part of the value.
    QTest::newRow("trailing blanks kept") << QByteArray("abc  \n") << 0 << "abc  " << 1;
    // The text \r\nab\r\nc\r\n loses its breaks at the start, in the middle and at the end, which
    // leaves "abc".
    QTest::newRow("CR LF removed everywhere") << QByteArray("\r\nab\r\nc\r\n") << 0 << "abc" << 1;
    // An empty result cannot be told from a failed read, so the file is read up to three times
    // before the error is given. A usable value ends the reading at the first attempt.
    QTest::newRow("only a line break")
            << QByteArray("\n") << int(ErrorCode::XrayKeysReadFailed) << "" << 3;
    QTest::newRow("missing file") << QByteArray("<missing>") << int(ErrorCode::XrayKeysReadFailed)
                                  << "" << 3;
}

void TestXrayServerUpkeep::keyFiles()
{
    QFETCH(QByteArray, content);
    QFETCH(int, expected);
    QFETCH(QString, value);
    QFETCH(int, readCount);
    QMap<QString, QByteArray> files;
    if (content != "<missing>")
        files.insert("xray_uuid.key", content);
    resetFiles(files);

    SshSession session;
    XrayConfigurator configurator(&session);
    // A failed read has to clear this, so that a caller cannot go on with an old key.
    QString read = "stale";
    QCOMPARE(int(configurator.readContainerKeyFile(DockerContainer::Xray, credentials(),
                                                   x::uuidPath, read)),
             expected);
    QCOMPARE(read, value);
    QCOMPARE(reads(x::uuidPath), readCount);
}

void TestXrayServerUpkeep::realityKeysStopAtFirstFailure()
{
    QMap<QString, QByteArray> files;
    realityKeys(files);
    resetFiles(files);
    SshSession session;
    XrayConfigurator configurator(&session);
    // Both strings are used again for the failing call below. They then hold real values, which
    // shows that a failure clears them.
    QString publicKey;
    QString shortId;
    QCOMPARE(configurator.readRealityKeyFiles(DockerContainer::Xray, credentials(), publicKey,
                                              shortId),
             ErrorCode::NoError);
    QCOMPARE(publicKey, kPublicKey);
    QCOMPARE(shortId, kShortId);

    files.remove("xray_public.key");
    resetFiles(files);
    QCOMPARE(configurator.readRealityKeyFiles(DockerContainer::Xray, credentials(), publicKey,
                                              shortId),
             ErrorCode::XrayKeysReadFailed);
    QVERIFY(publicKey.isEmpty());
    QVERIFY(shortId.isEmpty());
    // The missing public key takes its three attempts, and the short id is then not read at all.
    // The zero holds only if the successful read above is no longer counted, so it relies on
    // resetFiles starting a new log.
    QCOMPARE(reads(x::PublicKeyPath), 3);
    QCOMPARE(reads(x::shortidPath), 0);
}

void TestXrayServerUpkeep::collectClients_data()
{
    QTest::addColumn<QByteArray>("file"); // "<missing>": none; "<dir>": a folder
    QTest::addColumn<QString>("flow");
    QTest::addColumn<QString>("clientId");
    QTest::addColumn<int>("expected");
    QTest::addColumn<QJsonArray>("clients");

    QTest::newRow("missing file") << QByteArray("<missing>") << kFlow << "" << 0 << QJsonArray();
    // Without a server file the list starts empty and the requested id is still added, which is
    // what a first set-up needs.
    QTest::newRow("missing file, requested id")
            << QByteArray("<missing>") << kFlow << kUuid << 0 << QJsonArray{ client(kUuid, kFlow) };
    // A file of zero bytes is treated like a missing one. The next row has a blank and a line
    // feed, which is content that fails to parse, and the call must stop there.
    QTest::newRow("empty file counts as absent")
            << QByteArray("") << "" << kUuid << 0 << QJsonArray{ client(kUuid) };
    QTest::newRow("blank file is present but unreadable")
            << QByteArray(" \n") << kFlow << kUuid << int(ErrorCode::XrayServerConfigInvalid)
            << QJsonArray();
    // Taking an unreadable file for an absent one would lead to a new file that drops all existing
    // clients, so this has to be an error.
    QTest::newRow("unreadable file that is not empty")
            << QByteArray("<dir>") << kFlow << kUuid << int(ErrorCode::XrayServerConfigInvalid)
            << QJsonArray();
    QTest::newRow("not an object") << QByteArray("[1, 2]") << kFlow << kUuid
                                   << int(ErrorCode::XrayServerConfigInvalid) << QJsonArray();
    QTest::newRow("not JSON") << QByteArray("{ broken") << kFlow << ""
                              << int(ErrorCode::XrayServerConfigInvalid) << QJsonArray();
    // Three entries become two: the first gets kFlow, the one with just an email is dropped, and
    // the last has "old-flow" replaced. As kUuid is already among them, it is not appended.
    QTest::newRow("entries without id dropped, flow applied, requested id not doubled")
            << text(serverFile({ client(kOtherId), QJsonObject{ { "email", "x" } },
                                 client(kUuid, "old-flow") }))
            << kFlow << kUuid << 0 << QJsonArray{ client(kOtherId, kFlow), client(kUuid, kFlow) };
    // The flow is applied to every entry kept, so an empty one strips the flow from the existing
    // client too. Issuance differs: it changes the chosen entry alone.
    QTest::newRow("empty flow removes flows, new id appended")
            << text(serverFile({ client(kOtherId, kFlow) })) << "" << kUuid << 0
            << QJsonArray{ client(kOtherId), client(kUuid) };
}

void TestXrayServerUpkeep::collectClients()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, flow);
    QFETCH(QString, clientId);
    QFETCH(int, expected);
    QFETCH(QJsonArray, clients);
    // Leaves no server.json behind, so the path is free for either a folder or a file. The
    // "<missing>" row writes nothing more.
    resetFiles({});
    if (file == "<dir>")
        QVERIFY(QDir().mkpath(xrayDir() + "server.json/inner"));
    else if (file != "<missing>")
        QVERIFY(writeFile(xrayDir() + "server.json", file));

    SshSession session;
    XrayConfigurator configurator(&session);
    // The rows that expect success need this to be set to NoError by the call.
    ErrorCode error = ErrorCode::UnknownError;
    const QJsonArray collected = configurator.collectServerClients(
            credentials(), DockerContainer::Xray, flow, clientId, error);
    QCOMPARE(int(error), expected);
    QCOMPARE(collected, clients);
}

void TestXrayServerUpkeep::tlsCertificate()
{
    resetFiles({});
    SshSession session;
    XrayConfigurator configurator(&session);
    QString fingerprint;
    QCOMPARE(configurator.ensureTlsCertificate(credentials(), DockerContainer::Xray, fingerprint),
             ErrorCode::NoError);

    // What openssl itself says of the certificate that was made.
    QProcess openssl;
    // Asks openssl directly about the same file, so the expected value does not pass through the
    // script or the parser under test.
    openssl.start(
            "openssl",
            { "x509", "-noout", "-fingerprint", "-sha256", "-in", xrayDir() + "tls_cert.pem" });
    QVERIFY(openssl.waitForFinished(30000));
    QString expected = QString::fromUtf8(openssl.readAllStandardOutput()).trimmed();
    QVERIFY2(expected.contains("Fingerprint="), qPrintable(expected));
    // Takes what follows the first equals sign, drops the colons and lowers the case. A line such
    // as "sha256 Fingerprint=AB:CD" would become "abcd", the form the configurator returns.
    expected = expected.section('=', 1).remove(':').toLower();
    QCOMPARE(fingerprint, expected);
    QVERIFY(readFile(xrayDir() + "tls_key.pem").contains("PRIVATE KEY"));
    openssl.start("openssl", { "x509", "-noout", "-subject", "-in", xrayDir() + "tls_cert.pem" });
    QVERIFY(openssl.waitForFinished(30000));
    QVERIFY(openssl.readAllStandardOutput().contains("CN = corvane-xray"));

    // Present now: the same certificate again.
    const QByteArray certificate = readFile(xrayDir() + "tls_cert.pem");
    // Clients pin the fingerprint, so a second call must not replace the certificate. Equal file
    // bytes show that it was kept and not made again.
    QString again;
    QCOMPARE(configurator.ensureTlsCertificate(credentials(), DockerContainer::Xray, again),
             ErrorCode::NoError);
    QCOMPARE(again, fingerprint);
    QCOMPARE(readFile(xrayDir() + "tls_cert.pem"), certificate);
}

void TestXrayServerUpkeep::tlsCertificateReplacedWhenKeyEmpty()
{
    resetFiles({});
    SshSession session;
    XrayConfigurator configurator(&session);
    QString first;
    QCOMPARE(configurator.ensureTlsCertificate(credentials(), DockerContainer::Xray, first),
             ErrorCode::NoError);
    // The key file now has content, but only blanks, and that counts as empty. A certificate
    // without its key is of no use, so both are made anew and the fingerprint changes.
    QVERIFY(writeFile(xrayDir() + "tls_key.pem", " \n"));
    QString second;
    QCOMPARE(configurator.ensureTlsCertificate(credentials(), DockerContainer::Xray, second),
             ErrorCode::NoError);
    QVERIFY(!second.isEmpty());
    QVERIFY(second != first);
    QVERIFY(readFile(xrayDir() + "tls_key.pem").contains("PRIVATE KEY"));
}

void TestXrayServerUpkeep::tlsFingerprintLines_data()
{
    QTest::addColumn<QString>("printed"); // what openssl x509 prints after "Fingerprint="
    QTest::addColumn<int>("expected");
    // "AB" repeated 32 times gives 64 digits, so the valid row also shows the change to lower
    // case.
    const QString hex64 = QString("AB").repeated(32);
    QTest::newRow("64 digits, upper case") << hex64 << 0;
    QTest::newRow("63 digits") << hex64.left(63) << int(ErrorCode::XrayTlsNotSupported);
    QTest::newRow("65 digits") << hex64 + "A" << int(ErrorCode::XrayTlsNotSupported);
    QTest::newRow("letter beyond f") << hex64.left(63) + "G" << int(ErrorCode::XrayTlsNotSupported);
    // The empty text makes the wrapper below print nothing for x509 and still exit with 0. Success
    // of the command alone must not be taken for a fingerprint.
    QTest::newRow("nothing printed") << "" << int(ErrorCode::XrayTlsNotSupported);
}

// The script's own fingerprint line, fed by an openssl that prints what the
// row says for x509 (the container's overlay holds it until the restart).
void TestXrayServerUpkeep::tlsFingerprintLines()
{
    QFETCH(QString, printed);
    QFETCH(int, expected);
    // Both files have content, so the script takes the certificate as present. They need not be
    // real, because the wrapper answers every x509 call itself.
    QMap<QString, QByteArray> files{ { "tls_cert.pem", "certificate\n" },
                                     { "tls_key.pem", "key\n" } };
    resetFiles(files);
    // This folder on the host appears in the container as /opt/corvane, where the wrapper reads
    // the file.
    QVERIFY(writeFile(m_server->containerFolder(m_name) + "/opt-corvane/fp-printed",
                      printed.toUtf8()));
    int code = -1;
    // Builds the wrapper line by line with printf. For x509 it prints the chosen fingerprint if
    // the file has content, or nothing at all; other subcommands go on to /usr/bin/openssl. It is
    // found first because /usr/local/bin normally comes before /usr/bin in the search path.
    m_server->runInContainer(
            m_name,
            "mkdir -p /usr/local/bin && printf '%s\\n' '#!/bin/sh' "
            "'if [ \"$1\" = x509 ] && [ -s /opt/corvane/fp-printed ]; then "
            "echo \"sha256 Fingerprint=$(cat /opt/corvane/fp-printed)\"; exit 0; fi' "
            "'[ \"$1\" = x509 ] && exit 0' 'exec /usr/bin/openssl \"$@\"' "
            "> /usr/local/bin/openssl && chmod 755 /usr/local/bin/openssl",
            &code);
    QCOMPARE(code, 0);

    SshSession session;
    XrayConfigurator configurator(&session);
    QString fingerprint = "stale";
    QCOMPARE(int(configurator.ensureTlsCertificate(credentials(), DockerContainer::Xray,
                                                   fingerprint)),
             expected);
    // A malformed fingerprint has to leave the output empty, not at its earlier value.
    QCOMPARE(fingerprint, expected == 0 ? printed.toLower() : QString());
    // The container is shared, and the cases that follow need the real openssl again.
    m_server->runInContainer(m_name, "rm -f /usr/local/bin/openssl /opt/corvane/fp-printed");
}

void TestXrayServerUpkeep::tlsCertificateCannotBeMade()
{
    // A folder where the certificate should be: openssl cannot write it.
    resetFiles({});
    // The inner folder keeps the path from being an empty folder that could simply be removed.
    QVERIFY(QDir().mkpath(xrayDir() + "tls_cert.pem/inner"));
    SshSession session;
    XrayConfigurator configurator(&session);
    QString fingerprint = "stale";
    QCOMPARE(configurator.ensureTlsCertificate(credentials(), DockerContainer::Xray, fingerprint),
             ErrorCode::XrayTlsNotSupported);
    QVERIFY(fingerprint.isEmpty());

    // Issuance for a TLS server then gives the default configuration.
    resetFiles({ { "xray_uuid.key", kUuid.toUtf8() + "\n" },
                 { "server.json", text(serverFile({ client(kUuid) })) } });
    // Made again after the new layout, so that issuance meets the same obstacle as the direct call
    // above.
    QVERIFY(QDir().mkpath(xrayDir() + "tls_cert.pem/inner"));
    ErrorCode error = ErrorCode::NoError;
    const corvane::ProtocolConfig issued = configurator.createConfig(
            credentials(), DockerContainer::Xray, xrayContainer("tls", "raw", ""), {}, error);
    // The certificate error reaches the caller unchanged, and the result is an Xray profile
    // without a client part.
    QCOMPARE(error, ErrorCode::XrayTlsNotSupported);
    QVERIFY(!issued.hasClientConfig());
    QCOMPARE(issued.type(), corvane::Proto::Xray);
}

void TestXrayServerUpkeep::atomicReplacement_data()
{
    QTest::addColumn<bool>("rejectTest");
    QTest::addColumn<bool>("newServes");
    QTest::addColumn<bool>("oldServes");
    QTest::addColumn<int>("expected");
    QTest::addColumn<int>("restartCount");
    QTest::newRow("swapped and serving") << false << true << true << 0 << 1;
    // The engine's test comes before the swap, so a rejected file costs no restart and the running
    // engine is not disturbed.
    QTest::newRow("rejected by the engine's test")
            << true << true << true << int(ErrorCode::XrayServerConfigRejected) << 0;
    // Two restarts: one on the new file, which does not serve, and one on the old file after it
    // was put back.
    QTest::newRow("not serving, rolled back")
            << false << false << true << int(ErrorCode::XrayServerConfigRolledBack) << 2;
    // The roll-back happens here as well. The separate code tells the caller that the server is
    // down, not merely back on its old file.
    QTest::newRow("not serving, not even after the roll-back")
            << false << false << false << int(ErrorCode::XrayServerNotServing) << 2;
}

void TestXrayServerUpkeep::atomicReplacement()
{
    QFETCH(bool, rejectTest);
    QFETCH(bool, newServes);
    QFETCH(bool, oldServes);
    QFETCH(int, expected);
    QFETCH(int, restartCount);
    // This text inside a server file makes the fake engine refuse to serve. It can be put into the
    // old file, the new one or both.
    const QString noServe = SshTestServer::xrayWillNotServeMarker();
    const QByteArray old = text(serverFile({ client(kOtherId) }, oldServes ? "old" : noServe));
    const QJsonObject replacement =
            serverFile({ client(kOtherId), client(kUuid) }, newServes ? "new" : noServe);
    resetFiles({ { "server.json", old } });
    // Brings the engine up on the old file, telling the fixture whether that file is expected to
    // serve.
    QVERIFY(restartOnLiveFile(oldServes));
    if (rejectTest)
        QVERIFY(writeFile(rejectMarker(), "reject\n"));
    // Drops the preparation's restart, so that the counts in the table cover the swap alone.
    m_server->clearCommandLog();

    SshSession session;
    XrayConfigurator configurator(&session);
    QElapsedTimer timer;
    timer.start();
    QCOMPARE(int(configurator.uploadServerConfigAtomically(credentials(), DockerContainer::Xray,
                                                           replacement)),
             expected);
    const qint64 elapsed = timer.elapsed();
    const QByteArray live = readFile(xrayDir() + "server.json");
    const QByteArray backup = readFile(xrayDir() + "server.json.bak");
    QCOMPARE(restarts(), restartCount);
    // The uploaded candidate must be gone in every outcome, whether it was moved into place,
    // rejected or rolled back.
    QCOMPARE(readFile(xrayDir() + "server.new.json"), QByteArray("<missing>"));
    switch (ErrorCode(expected)) {
    case ErrorCode::NoError:
        // Compared as parsed JSON, since the upload may format the document differently. The old
        // file is compared as bytes in the other branches, as it must come back unaltered.
        QCOMPARE(parse(live), replacement);
        QCOMPARE(backup, QByteArray("<missing>"));
        QVERIFY(engineRunning());
        break;
    case ErrorCode::XrayServerConfigRejected:
        QCOMPARE(live, old);
        QCOMPARE(backup, QByteArray("<missing>"));
        QVERIFY(engineRunning());
        // The engine's own message stays in the container's log file, so the reason for the
        // rejection can still be read afterwards.
        QVERIFY(readFile(m_server->containerFolder(m_name) + "/tmp/xray_test.log")
                        .contains("rejected by the test"));
        break;
    default:
        // Covers both roll-back rows. They leave the same files and differ only in whether the old
        // configuration serves again.
        QCOMPARE(live, old);
        QCOMPARE(backup, old); // kept after a roll-back
        QCOMPARE(engineRunning(), oldServes);
        break;
    }
    // Figures for the note: channels (one command each) of the whole run.
    qInfo("%s: %d commands, %d SCP uploads, %d restarts, %lld ms", QTest::currentDataTag(),
          int(m_server->commandLog().size()), scps(), restarts(), elapsed);
    // The marker would make the engine's test fail for later cases too.
    QFile::remove(rejectMarker());
}

QTEST_GUILESS_MAIN(TestXrayServerUpkeep)
#include "tst_xrayserverupkeep.moc"
