// Xray client issuance against the loopback SSH server with a fake Xray
// container: the set-up write, the choice of the client id, failures that
// leave the configuration alone, imported profiles, the local repair before a
// connection, and the road from an issued profile to a connection.
#include "xraycontainerfixture.h"

#include "configs/serverconfigutils.h"
#include "consolecapture.h"
#include "core/secureqsettings.h"
#include "settings/secureappsettingsrepository.h"
#include "settings/secureserversrepository.h"
#include "vpn/connectioncontroller.h"
#include "vpn/vpnconnection.h"

#include <QSignalSpy>
#include <QUuid>

using namespace xraytest;

// Runs Xray client issuance over an SSH session to a loopback server whose container holds the
// files a test lays out. A typical case writes them with resetFiles, may start the engine on them,
// clears the command log and calls the configurator. The outcome is judged by the error code, the
// container configuration, the server file left on disk and the commands counted in the log. The
// server and its folder are shared by the whole class, so a case has to lay out its own files and
// keep its preparation out of the counts. Local repair and the factory run with a null session.
class TestXrayConfigurator : public QObject, public XrayContainerFixture
{
    Q_OBJECT

private slots:
    void initTestCase() { startFixture(); }
    void init()
    {
        // Qt calls init() before each data row too, so counts do not carry over from row to row.
        // importedProfiles relies on this: it expects an empty log and never clears it itself.
        if (m_server)
            m_server->clearCommandLog();
    }
    void cleanupTestCase() { stopFixture(); }

    void setupWrite_data();
    void setupWrite();
    void setupWriteKeepsClientsAndPinsCertificate();
    void setupWriteFailuresLeaveConfig_data();
    void setupWriteFailuresLeaveConfig();
    void clientIdChoice_data();
    void clientIdChoice();
    void issuingTwiceAddsFreshIds();
    void unchangedFileIsNotUploaded();
    void mkcpWithRealityReadsNoKeys();
    void issuanceFailures_data();
    void issuanceFailures();
    void importedProfiles();
    void localRepair_data();
    void localRepair();
    void factory();
    void issuedProfileReachesConnection();
};

void TestXrayConfigurator::setupWrite_data()
{
    QTest::addColumn<bool>("atomic");
    QTest::addColumn<bool>("rejectTest");
    QTest::addColumn<int>("expected");
    QTest::newRow("plain") << false << false << 0;
    // The plain write does not run the engine's own test, so the reject marker has no effect and
    // the write still succeeds.
    QTest::newRow("plain writes what the engine would reject") << false << true << 0;
    QTest::newRow("atomic") << true << false << 0;
    QTest::newRow("atomic, rejected") << true << true << int(ErrorCode::XrayServerConfigRejected);
}

void TestXrayConfigurator::setupWrite()
{
    // The server file starts without clients and the id file holds kUuid, so the single client
    // expected in the written file can come only from the id file.
    QFETCH(bool, atomic);
    QFETCH(bool, rejectTest);
    QFETCH(int, expected);
    QMap<QString, QByteArray> files{ { "xray_uuid.key", kUuid.toUtf8() + "\n" } };
    realityKeys(files);
    const QByteArray old = text(serverFile({}, "before"));
    files.insert("server.json", old);
    resetFiles(files);
    // The atomic write restarts the engine, so the engine is first brought up on the old file. The
    // plain write expects no restart and needs no such start.
    if (atomic)
        QVERIFY(restartOnLiveFile(true));
    if (rejectTest)
        QVERIFY(writeFile(rejectMarker(), "reject\n"));
    // The preparation may have restarted the engine itself. Without this the restart count below
    // would include it.
    m_server->clearCommandLog();

    SshSession session;
    XrayConfigurator configurator(&session);
    ContainerConfig config = xrayContainer("reality");
    const ContainerConfig before = config;
    QCOMPARE(int(configurator.writeServerConfigForSetup(credentials(), DockerContainer::Xray,
                                                        config, {}, atomic)),
             expected);
    // Removed ahead of the early return for the rejected row, so that the marker does not reach
    // the cases that follow.
    QFile::remove(rejectMarker());
    const QByteArray live = readFile(xrayDir() + "server.json");
    if (expected != 0) {
        // A rejected write must leave the old file byte for byte and the caller's configuration as
        // it was, so the two keep describing the same server.
        QCOMPARE(live, old);
        QCOMPARE(config.toJson(), before.toJson());
        return;
    }
    // The plain write leaves the restart to its caller; the atomic one restarts exactly once.
    QCOMPARE(restarts(), atomic ? 1 : 0);
    const QJsonObject written = parse(live);
    const XrayServerConfig settings = config.getXrayProtocolConfig()->serverConfig;
    // The expected document is built from the settings held in config after the call, so this
    // compares the whole file, including the private key, the short id and the flow of the client,
    // and not just selected fields.
    QCOMPARE(written,
             settings.toServerInboundJson(
                     { QJsonArray{ client(kUuid, kFlow) }, kPrivateKey, kShortId }));
    QCOMPARE(config.protocolConfig.clientId(), kUuid);
    // The set-up write also fills the client part of config, which makes it usable as a first
    // profile: the address is the SSH host and the keys are those of the container's files.
    const auto inputs = profileInputs(config.protocolConfig);
    QCOMPARE(inputs.address, m_server->host());
    QCOMPARE(inputs.clientId, kUuid);
    QCOMPARE(inputs.publicKey, kPublicKey);
    QCOMPARE(inputs.shortId, kShortId);
    QCOMPARE(config.getXrayProtocolConfig()->clientConfig->localPort, QString("10808"));
}

void TestXrayConfigurator::setupWriteKeepsClientsAndPinsCertificate()
{
    // No REALITY key files are laid out, so the TLS set-up has to succeed without them. The id
    // from the id file is already listed, in second place.
    resetFiles({ { "xray_uuid.key", kUuid.toUtf8() + "\n" },
                 { "server.json", text(serverFile({ client(kOtherId), client(kUuid) })) } });
    SshSession session;
    XrayConfigurator configurator(&session);
    ContainerConfig config = xrayContainer("tls");
    QCOMPARE(configurator.writeServerConfigForSetup(credentials(), DockerContainer::Xray, config,
                                                    {}, false),
             ErrorCode::NoError);
    // The same two ids in the same order: existing clients survive the set-up, and the id of the
    // id file is not added a second time.
    QCOMPARE(serverIds(readFile(xrayDir() + "server.json")), QStringList({ kOtherId, kUuid }));
    QString fingerprint;
    // The certificate exists by now, so this call reports its fingerprint instead of making
    // another one. It must equal the one pinned in the profile, or a client would refuse the
    // server.
    QCOMPARE(configurator.ensureTlsCertificate(credentials(), DockerContainer::Xray, fingerprint),
             ErrorCode::NoError);
    const auto inputs = profileInputs(config.protocolConfig);
    QCOMPARE(inputs.pinnedPeerCertSha256, fingerprint);
    QVERIFY(inputs.publicKey.isEmpty());
}

void TestXrayConfigurator::setupWriteFailuresLeaveConfig_data()
{
    QTest::addColumn<QString>("security");
    QTest::addColumn<QStringList>("missing"); // files left out; "<dir>" makes server.json a folder
    QTest::addColumn<int>("expected");
    QTest::newRow("no id file") << "reality" << QStringList{ "xray_uuid.key" }
                                << int(ErrorCode::XrayKeysReadFailed);
    QTest::newRow("no private key")
            << "reality" << QStringList{ "xray_private.key" } << int(ErrorCode::XrayKeysReadFailed);
    QTest::newRow("no short id") << "reality" << QStringList{ "xray_short_id.key" }
                                 << int(ErrorCode::XrayKeysReadFailed);
    // Security is "none" and the key files are all there, so the error can come only from the
    // server file.
    QTest::newRow("unreadable server file")
            << "none" << QStringList{ "<dir>" } << int(ErrorCode::XrayServerConfigInvalid);
}

void TestXrayConfigurator::setupWriteFailuresLeaveConfig()
{
    QFETCH(QString, security);
    QFETCH(QStringList, missing);
    QFETCH(int, expected);
    QMap<QString, QByteArray> files{ { "xray_uuid.key", kUuid.toUtf8() + "\n" } };
    realityKeys(files);
    // For "<dir>" this removes nothing, as no file has that name. It is a marker for the folder
    // made below.
    for (const QString &name : missing)
        files.remove(name);
    resetFiles(files);
    // resetFiles was given no server.json, so the path is free for a folder. The inner folder
    // keeps it from being empty.
    if (missing.contains("<dir>"))
        QVERIFY(QDir().mkpath(xrayDir() + "server.json/inner"));

    SshSession session;
    XrayConfigurator configurator(&session);
    // The configuration starts with a client part for another id, so a half-done update would show
    // in the comparison with the earlier JSON.
    ContainerConfig config = withClientPart(xrayContainer(security), kOtherId);
    const QJsonObject before = config.toJson();
    QCOMPARE(int(configurator.writeServerConfigForSetup(credentials(), DockerContainer::Xray,
                                                        config, {}, false)),
             expected);
    QCOMPARE(config.toJson(), before);
    // Keys and clients are read before anything is sent, so each of these failures ends without an
    // upload.
    QCOMPARE(serverFileUploads(), 0);
}

void TestXrayConfigurator::clientIdChoice_data()
{
    QTest::addColumn<bool>("issuedBefore");
    QTest::addColumn<QByteArray>("idFile");
    QTest::addColumn<QJsonArray>("clients");
    QTest::addColumn<QString>("chosen"); // "<fresh>": a new random id
    QTest::addColumn<QJsonArray>("after"); // "<fresh>" stands for the new id
    QTest::addColumn<bool>("uploaded");

    const QJsonArray other{ client(kOtherId, kFlow) };
    // A configuration that already has a client part has used up the id of the id file. The next
    // client gets a random id, and the entry of the first one stays.
    QTest::newRow("issued before: fresh id appended")
            << true << kUuid.toUtf8() + "\n"
            << QJsonArray{ client(kUuid, kFlow) } << "<fresh>"
            << QJsonArray{ client(kUuid, kFlow), client("<fresh>", kFlow) } << true;
    QTest::newRow("id file listed with the same flow: nothing changes")
            << false << kUuid.toUtf8() + "\n"
            << QJsonArray{ client(kUuid, kFlow) } << kUuid << QJsonArray{ client(kUuid, kFlow) }
            << false;
    // Only the chosen entry is changed. The other client keeps its missing flow, since rewriting
    // it here would alter a client that is not being issued.
    QTest::newRow("id file listed without flow: entry gets it")
            << false << kUuid.toUtf8() + "\n"
            << QJsonArray{ client(kOtherId), client(kUuid) } << kUuid
            << QJsonArray{ client(kOtherId), client(kUuid, kFlow) } << true;
    QTest::newRow("id file not listed: appended")
            << false << kUuid.toUtf8() + "\n"
            << other << kUuid << QJsonArray{ client(kOtherId, kFlow), client(kUuid, kFlow) }
            << true;
    // An id file without a usable id is no error here, unlike in the set-up write, where a missing
    // id file ends with XrayKeysReadFailed. Issuance falls back to a random id.
    QTest::newRow("id file empty: fresh id appended")
            << false << QByteArray("\n") << other << "<fresh>"
            << QJsonArray{ client(kOtherId, kFlow), client("<fresh>", kFlow) } << true;
    QTest::newRow("no id file: fresh id appended")
            << false << QByteArray("<missing>") << other << "<fresh>"
            << QJsonArray{ client(kOtherId, kFlow), client("<fresh>", kFlow) } << true;
}

void TestXrayConfigurator::clientIdChoice()
{
    QFETCH(bool, issuedBefore);
    QFETCH(QByteArray, idFile);
    QFETCH(QJsonArray, clients);
    QFETCH(QString, chosen);
    QFETCH(QJsonArray, after);
    QFETCH(bool, uploaded);
    QMap<QString, QByteArray> files{ { "server.json", text(serverFile(clients)) } };
    realityKeys(files);
    if (idFile != "<missing>")
        files.insert("xray_uuid.key", idFile);
    resetFiles(files);
    // An expected upload ends in a restart, so the engine has to be up on the old file first. The
    // row without an upload leaves the engine alone.
    if (uploaded)
        QVERIFY(restartOnLiveFile(true));
    m_server->clearCommandLog();

    SshSession session;
    XrayConfigurator configurator(&session);
    ContainerConfig config = xrayContainer("reality");
    // The client part is what tells the configurator that the id of the id file was handed out
    // before.
    if (issuedBefore)
        config = withClientPart(config, kUuid);
    QString clientId;
    ConsoleCapture console;
    QCOMPARE(configurator.applyServerSettingsToRemote(credentials(), DockerContainer::Xray, config,
                                                      {}, clientId),
             ErrorCode::NoError);
    // The text is taken before restore() so that it covers just the call above, and the checks
    // that follow report to the real console again.
    const QByteArray logged = console.out() + console.err();
    console.restore();
    if (chosen == "<fresh>") {
        QVERIFY(clientId != kUuid && clientId != kOtherId);
        QVERIFY2(!QUuid::fromString(clientId).isNull(), qPrintable(clientId));
        // QUuid::fromString accepts an id with or without braces, so the bare form needs a check
        // of its own.
        QVERIFY(!clientId.startsWith('{'));
    } else {
        QCOMPARE(clientId, chosen);
    }
    // The id is a credential: logged only as a hash.
    QVERIFY(logged.contains("Xray applyServerSettings: done, clientId="));
    QVERIFY(!logged.contains(clientId.toUtf8()));

    QJsonArray expected;
    // Puts the id that was really chosen in place of "<fresh>". For the first row the expected
    // list becomes kUuid followed by the new id, both with kFlow, and the comparison then covers
    // order and flow as well.
    for (const QJsonValue &entry : after) {
        QJsonObject object = entry.toObject();
        if (object.value("id") == "<fresh>")
            object.insert("id", clientId);
        expected.append(object);
    }
    QCOMPARE(XrayServerConfig::clientsFromServerInboundJson(
                     parse(readFile(xrayDir() + "server.json"))),
             expected);
    // One upload goes with one restart; an unchanged client list must not interrupt the clients
    // already connected.
    QCOMPARE(restarts(), uploaded ? 1 : 0);
    QCOMPARE(config.protocolConfig.clientId(), clientId);
    QCOMPARE(profileInputs(config.protocolConfig).publicKey, kPublicKey);
    QCOMPARE(reads(x::uuidPath) > 0, true); // read in every case
}

void TestXrayConfigurator::issuingTwiceAddsFreshIds()
{
    QMap<QString, QByteArray> files{ { "server.json", text(serverFile({ client(kUuid, kFlow) })) },
                                     { "xray_uuid.key", kUuid.toUtf8() + "\n" } };
    realityKeys(files);
    resetFiles(files);
    QVERIFY(restartOnLiveFile(true));
    m_server->clearCommandLog();

    SshSession session;
    XrayConfigurator configurator(&session);
    // The configuration is const and names kUuid as issued, so both rounds start from the same
    // state. The second id can follow the first only because the server file is read again each
    // time.
    const ContainerConfig config = withClientPart(xrayContainer("reality"), kUuid);
    QStringList issued;
    for (int i = 0; i < 2; ++i) {
        ErrorCode error = ErrorCode::UnknownError;
        const corvane::ProtocolConfig profile =
                configurator.createConfig(credentials(), DockerContainer::Xray, config, {}, error);
        QCOMPARE(error, ErrorCode::NoError);
        issued << profile.clientId();
    }
    QVERIFY(issued.at(0) != issued.at(1));
    // The second issuance has to keep the entry added by the first. A list built from the
    // configuration alone would lose it.
    QCOMPARE(serverIds(readFile(xrayDir() + "server.json")),
             QStringList({ kUuid, issued.at(0), issued.at(1) }));
    QCOMPARE(restarts(), 2);
    // The pattern accepts either an scp or a docker cp of server.new.json. Two matches in all mean
    // one transfer for each issuance, in step with the two restarts.
    QCOMPARE(count("^scp .*server\\.new\\.json|docker cp .*server\\.new\\.json"), 2);
}

void TestXrayConfigurator::unchangedFileIsNotUploaded()
{
    QMap<QString, QByteArray> files{ { "server.json", text(serverFile({ client(kUuid, kFlow) })) },
                                     { "xray_uuid.key", kUuid.toUtf8() + "\n" } };
    realityKeys(files);
    resetFiles(files);
    const QByteArray before = readFile(xrayDir() + "server.json");

    SshSession session;
    XrayConfigurator configurator(&session);
    // Starts as an error, so NoError below proves that the call set it.
    ErrorCode error = ErrorCode::UnknownError;
    // The configuration has no client part, and the id of the id file is listed with the expected
    // flow. This is the one combination in which the existing entry can be handed out as it
    // stands.
    const corvane::ProtocolConfig profile = configurator.createConfig(
            credentials(), DockerContainer::Xray, xrayContainer("reality"), {}, error);
    QCOMPARE(error, ErrorCode::NoError);
    QCOMPARE(profile.clientId(), kUuid);
    QCOMPARE(profileInputs(profile).shortId, kShortId);
    // Compared as bytes and not as parsed JSON, so a mere change of formatting would count as a
    // write too.
    QCOMPARE(readFile(xrayDir() + "server.json"), before);
    const QStringList log = m_server->commandLog();
    // Two key reads, the server file, the id file, two key reads of the build.
    qInfo("createConfig on an unchanged file: %d channels", int(log.size()));
    // The bound is 2 + 1 + 1 + 2 = 6 commands. Each command is a channel of its own, so an added
    // read shows up here as a slower issuance.
    QVERIFY2(log.size() <= 6, qPrintable(log.join('\n')));
    QCOMPARE(scps(), 0);
    QCOMPARE(restarts(), 0);
}

void TestXrayConfigurator::mkcpWithRealityReadsNoKeys()
{
    // The REALITY key files are left out on purpose: reading one of them would fail the issuance
    // instead of just adding to the count.
    resetFiles({ { "server.json", text(serverFile({ client(kUuid) })) },
                 { "xray_uuid.key", kUuid.toUtf8() + "\n" } });
    SshSession session;
    XrayConfigurator configurator(&session);
    ErrorCode error = ErrorCode::UnknownError;
    const corvane::ProtocolConfig profile = configurator.createConfig(
            credentials(), DockerContainer::Xray, xrayContainer("reality", "mkcp"), {}, error);
    QCOMPARE(error, ErrorCode::NoError);
    // With mKCP the configurator does not treat the server as a REALITY one, although the settings
    // name it. The profile therefore has neither a public key nor a pinned certificate.
    QCOMPARE(reads(x::PublicKeyPath) + reads(x::shortidPath) + reads(x::PrivateKeyPath), 0);
    QCOMPARE(m_server->commandLog().size(), 2); // the server file and the id file
    const auto inputs = profileInputs(profile);
    QCOMPARE(inputs.clientId, kUuid);
    QVERIFY(inputs.publicKey.isEmpty());
    QVERIFY(inputs.pinnedPeerCertSha256.isEmpty());
    QVERIFY(!profile.nativeConfig().contains("realitySettings"));
    // mKCP has no flow: the unchanged entry needs no upload.
    QCOMPARE(scps(), 0);
}

void TestXrayConfigurator::issuanceFailures_data()
{
    QTest::addColumn<QByteArray>("file"); // "<missing>": no server file
    QTest::addColumn<bool>("keys");
    QTest::addColumn<int>("expected");
    // Issuance needs an existing server file to add a client to. A missing one is an error here,
    // while the client collection used for the set-up takes it for an empty list.
    QTest::newRow("server file missing")
            << QByteArray("<missing>") << true << int(ErrorCode::XrayServerConfigInvalid);
    QTest::newRow("server file not JSON")
            << QByteArray("not json") << true << int(ErrorCode::XrayServerConfigInvalid);
    // Valid JSON, but without an inbound there is no client list to put the new entry in.
    QTest::newRow("no inbounds to write back")
            << QByteArray("{\"outbounds\": []}") << true << int(ErrorCode::XrayServerConfigInvalid);
    // The server file is sound in this row and the id file is present, so the error belongs to the
    // missing keys.
    QTest::newRow("REALITY keys missing")
            << text(serverFile({})) << false << int(ErrorCode::XrayKeysReadFailed);
}

void TestXrayConfigurator::issuanceFailures()
{
    QFETCH(QByteArray, file);
    QFETCH(bool, keys);
    QFETCH(int, expected);
    QMap<QString, QByteArray> files{ { "xray_uuid.key", kUuid.toUtf8() + "\n" } };
    if (keys)
        realityKeys(files);
    if (file != "<missing>")
        files.insert("server.json", file);
    resetFiles(files);

    SshSession session;
    XrayConfigurator configurator(&session);
    // The client part makes this an ordinary later issuance and gives the comparison below
    // something to lose.
    ContainerConfig config = withClientPart(xrayContainer("reality"), kOtherId);
    const QJsonObject before = config.toJson();
    QString clientId = "stale";
    QCOMPARE(int(configurator.applyServerSettingsToRemote(credentials(), DockerContainer::Xray,
                                                          config, {}, clientId)),
             expected);
    QCOMPARE(config.toJson(), before);
    QCOMPARE(serverFileUploads(), 0);

    // Starts as NoError, so the expected code has to come from createConfig itself.
    ErrorCode error = ErrorCode::NoError;
    const corvane::ProtocolConfig issued =
            configurator.createConfig(credentials(), DockerContainer::Xray, config, {}, error);
    QCOMPARE(int(error), expected);
    // The configuration passed in has a client part for kOtherId. On failure the result must not
    // carry it, or the caller could take the old profile for a new one.
    QVERIFY(!issued.hasClientConfig());
    QCOMPARE(issued.getClientConfigJson(), QJsonObject());
}

void TestXrayConfigurator::importedProfiles()
{
    SshSession session;
    XrayConfigurator configurator(&session);
    ContainerConfig imported = withClientPart(xrayContainer("reality"), kUuid);
    // This flag alone sets the profile apart from the ones issued in the other cases; the rest of
    // the configuration is the same.
    imported.getXrayProtocolConfig()->serverConfig.isThirdPartyConfig = true;

    // With a client part: handed back as it is, without any SSH.
    ErrorCode error = ErrorCode::NoError;
    const corvane::ProtocolConfig same =
            configurator.createConfig(credentials(), DockerContainer::Xray, imported, {}, error);
    QCOMPARE(error, ErrorCode::NoError);
    QCOMPARE(same.toJson(), imported.protocolConfig.toJson());
    ContainerConfig copy = imported;
    // The atomic set-up write succeeds as well without doing anything, because the server belongs
    // to someone else and its file must not be replaced.
    QCOMPARE(configurator.writeServerConfigForSetup(credentials(), DockerContainer::Xray, copy, {},
                                                    true),
             ErrorCode::NoError);
    QCOMPARE(copy.toJson(), imported.toJson());
    QVERIFY(m_server->commandLog().isEmpty());

    // Without one: nothing to prepare on a server that is not ours.
    imported.getXrayProtocolConfig()->clearClientConfig();
    ConsoleCapture console;
    // The flag is still set, so there is neither a profile to return nor a server to add a client
    // to. The call fails before it opens a channel.
    const corvane::ProtocolConfig none =
            configurator.createConfig(credentials(), DockerContainer::Xray, imported, {}, error);
    QVERIFY(console.err().contains("Failed to prepare server config"));
    console.restore();
    QCOMPARE(error, ErrorCode::InternalError);
    QVERIFY(!none.hasClientConfig());
    QVERIFY(m_server->commandLog().isEmpty());

    // Not an Xray container configuration at all.
    ContainerConfig wireGuard;
    wireGuard.container = DockerContainer::WireGuard;
    // The protocol part holds WireGuard settings although the calls below ask for the Xray
    // container. Both entry points must report an error rather than use Xray settings that are not
    // there.
    wireGuard.protocolConfig = corvane::WireGuardProtocolConfig();
    configurator.createConfig(credentials(), DockerContainer::Xray, wireGuard, {}, error);
    QCOMPARE(error, ErrorCode::InternalError);
    QCOMPARE(configurator.writeServerConfigForSetup(credentials(), DockerContainer::Xray, wireGuard,
                                                    {}, false),
             ErrorCode::InternalError);
}

void TestXrayConfigurator::localRepair_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("expected"); // "<same>": byte for byte the stored text
    // The repaired inbound has to match this document again; the second row starts from it with
    // the listen address changed.
    const QString good = QStringLiteral(
            "{\"inbounds\":[{\"listen\":\"127.0.0.1\",\"port\":10808,\"protocol\":\"socks\"}],"
            "\"outbounds\":[{\"protocol\":\"vless\"}]}");
    QTest::newRow("nothing to repair") << good << "<same>";
    QTest::newRow("inbound on every address")
            << QString(good).replace("127.0.0.1", "0.0.0.0")
            << QStringLiteral("{\"inbounds\":[{\"listen\":\"127.0.0.1\",\"port\":10808,"
                              "\"protocol\":\"socks\"}],\"outbounds\":[{\"protocol\":\"vless\"}]}");
    QTest::newRow("DNS placeholders filled")
            << QStringLiteral("{\"dns\":{\"servers\":[\"$PRIMARY_DNS\",\"$SECONDARY_DNS\"]}}")
            << QStringLiteral("{\"dns\":{\"servers\":[\"9.9.9.9\",\"149.112.112.112\"]}}");
    // The two keys differ only in the case of a letter. Such a document is dropped as a whole, not
    // repaired in part.
    QTest::newRow("refused document is emptied")
            << QStringLiteral("{\"inbounds\":[],\"Inbounds\":[]}") << "";
}

void TestXrayConfigurator::localRepair()
{
    QFETCH(QString, stored);
    QFETCH(QString, expected);
    // The accessor gives a pointer into a temporary container. Indexing with [0] copies the
    // settings before that temporary is destroyed at the end of the statement.
    XrayProtocolConfig xray = xrayContainer("reality").getXrayProtocolConfig()[0];
    xray.setClientConfig({ stored, QStringLiteral("10808"), kUuid });
    corvane::ConnectionSettings settings;
    settings.dnsSettings = { QStringLiteral("9.9.9.9"), QStringLiteral("149.112.112.112") };
    // The repair works on the stored text and the settings alone, so it has to run with a null
    // session.
    XrayConfigurator configurator(nullptr);
    const corvane::ProtocolConfig result =
            configurator.processConfigWithLocalSettings(settings, corvane::ProtocolConfig(xray));
    // Unrepaired text must come back byte for byte. Repaired text is compared as parsed JSON,
    // because writing it anew may change spacing and key order.
    if (expected == "<same>")
        QCOMPARE(result.nativeConfig(), stored);
    else if (expected.isEmpty())
        QCOMPARE(result.nativeConfig(), QString());
    else
        QCOMPARE(parse(result.nativeConfig().toUtf8()), parse(expected.toUtf8()));
    // The id survives in every row, also in the one whose document is emptied.
    QCOMPARE(result.clientId(), kUuid);
}

void TestXrayConfigurator::factory()
{
    // Both protocols share this configurator. Creating it with a null session must work, since the
    // session is needed only once a server is contacted.
    for (corvane::Proto proto : { corvane::Proto::Xray, corvane::Proto::SSXray }) {
        const std::unique_ptr<ConfiguratorBase> made = ConfiguratorBase::create(proto, nullptr);
        QVERIFY(made);
        QVERIFY(qobject_cast<XrayConfigurator *>(made.get()));
        // The unique_ptr is the owner. A QObject parent destroyed earlier would delete the
        // configurator as well.
        QVERIFY(!made->parent());
    }
}

// An issued profile, stored with its server, becomes the VPN configuration of
// a connection through the registered configurator.
void TestXrayConfigurator::issuedProfileReachesConnection()
{
    QMap<QString, QByteArray> files{ { "server.json", text(serverFile({ client(kUuid, kFlow) })) },
                                     { "xray_uuid.key", kUuid.toUtf8() + "\n" } };
    realityKeys(files);
    resetFiles(files);
    SshSession session;
    XrayConfigurator configurator(&session);
    ContainerConfig config = xrayContainer("reality");
    ErrorCode error = ErrorCode::UnknownError;
    // The id is already listed with its flow, so this issuance changes nothing on the server and
    // needs no running engine.
    config.protocolConfig =
            configurator.createConfig(credentials(), DockerContainer::Xray, config, {}, error);
    QCOMPARE(error, ErrorCode::NoError);

    SecureQSettings settings("XrayConfiguratorTests", "connection");
    // These settings persist between runs, so servers left by an earlier run are removed first.
    settings.clearSettings();
    SecureAppSettingsRepository app(&settings);
    SecureServersRepository servers(&settings);
    app.setPrimaryDns("1.1.1.1");
    app.setSecondaryDns("1.0.0.1");
    // The container goes in as JSON, so the connection below works from the stored form of the
    // profile and not from the object in memory.
    QJsonObject entry{ { "hostName", m_server->host() },
                       { "description", "Own server" },
                       { "userName", "root" },
                       { "password", "secret" },
                       { "port", 22 },
                       { "defaultContainer", m_name },
                       { "containers", QJsonArray{ config.toJson() } } };
    const QString id =
            servers.addServer(QString(), entry, serverConfigUtils::ConfigType::SelfHostedAdmin).id;
    QVERIFY(servers.indexOfServerId(id) >= 0);
    VpnConnection connection;
    ConnectionController controller(&servers, &app, &connection);
    // Replaces the readiness check, so the result does not depend on a VPN service on the test
    // machine.
    controller.setServiceReadyProbeForTesting([] { return true; });
    // The spy has to be connected before openConnection: the signal is expected by the time the
    // call returns, with no event loop in between.
    QSignalSpy spy(&controller, &ConnectionController::openConnectionRequested);
    QCOMPARE(controller.openConnection(id), ErrorCode::NoError);
    QCOMPARE(spy.count(), 1);
    // The third argument of the signal is the finished VPN configuration. The Xray document sits
    // inside it as a string and has to be parsed a second time.
    const QJsonObject vpn = spy.first().at(2).toJsonObject();
    QCOMPARE(vpn.value("protocol").toString(), QString("xray"));
    const QJsonObject data = vpn.value("xray_config_data").toObject();
    QCOMPARE(data.value("clientId").toString(), kUuid);
    QCOMPARE(data.value("local_port").toString(), QString("10808"));
    const QJsonObject document = parse(data.value("config").toString().toUtf8());
    const auto inputs = corvane::XrayClientOutboundInputs::fromClientNativeJson(document);
    // Checked first, because reading an empty optional through -> is undefined behaviour.
    QVERIFY(inputs.has_value());
    QCOMPARE(inputs->address, m_server->host());
    QCOMPARE(inputs->publicKey, kPublicKey);
    QCOMPARE(document.value("inbounds").toArray().at(0).toObject().value("listen").toString(),
             QString("127.0.0.1"));
    QCOMPARE(vpn.value("hostName").toString(), m_server->host());
}

// Runs with a QCoreApplication and needs no display. The .moc file is included because the
// Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestXrayConfigurator)
#include "tst_xrayconfigurator.moc"
