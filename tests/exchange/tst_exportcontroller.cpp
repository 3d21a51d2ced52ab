// The export controller on stored entries, with scripted configurators in
// place of the SSH ones: which entry a key carries, what the native texts and
// links look like, every refusal, and which client is announced. Our keys are
// decoded by Python's own base64 and zlib.
#include "configs/configuratorbase.h"
#include "configs/cwgprotocolconfig.h"
#include "configs/openvpnprotocolconfig.h"
#include "configs/selfhostedadminserverconfig.h"
#include "configs/selfhosteduserserverconfig.h"
#include "configs/serverconfigutils.h"
#include "configs/socks5proxyprotocolconfig.h"
#include "configs/wireguardprotocolconfig.h"
#include "configs/xrayprotocolconfig.h"
#include "core/containerutils.h"
#include "exchange/exportcontroller.h"
#include "exchange/qrcodeutils.h"
#include "tests/exchange/exchangetestsupport.h"

#include <QJsonArray>
#include <QSignalSpy>
#include <QTest>

using namespace exchangetest;
using corvane::ContainerConfig;
using corvane::DockerContainer;
using corvane::ErrorCode;
using corvane::Proto;
using corvane::ProtocolConfig;
using corvane::SelfHostedAdminServerConfig;

namespace {

// What a scripted configurator hands back, and what it was asked.
struct Script
{
    // Anything but NoError makes createConfig() hand back an empty protocol configuration along
    // with this code.
    ErrorCode error = ErrorCode::NoError;
    QString clientId = QStringLiteral("client-1");
    // The DNS placeholders are there to tell two paths apart: text exports replace them, while a
    // per-user key carries the text with the placeholders still in it.
    QString nativeText = QStringLiteral("[Interface]\nDNS = $PRIMARY_DNS, $SECONDARY_DNS\n");
    // Counts createConfig() calls since init(). Zero after a refusal proves that it came before
    // anything was issued.
    int calls = 0;
    corvane::DnsSettings dnsSeen;
    // containerSeen is the container passed as an argument, configContainerSeen the one named
    // inside the container configuration passed beside it. They are kept apart so that a test can
    // notice when the wrong stored configuration is handed over.
    DockerContainer containerSeen = DockerContainer::None;
    DockerContainer configContainerSeen = DockerContainer::None;
};

// Configurators are made by a registered factory, out of a test's reach, so tests steer and
// inspect them through this shared object. init() resets it, which keeps one row's script from
// leaking into the next.
Script script;

// The issued configuration of the container's protocol with a client part.
ProtocolConfig issued(DockerContainer container)
{
    // The branch is chosen by protocol and not by container. Each one puts the script's current
    // text and client id into the client part, so the result depends on what the script holds at
    // the moment of the call.
    switch (corvane::ContainerUtils::defaultProtocol(container)) {
    case Proto::OpenVpn: {
        corvane::OpenVpnProtocolConfig p;
        p.clientConfig = corvane::OpenVpnClientConfig{ script.nativeText, script.clientId };
        return p;
    }
    case Proto::WireGuard: {
        corvane::WireGuardProtocolConfig p;
        corvane::WireGuardClientConfig client;
        client.config = script.nativeText;
        client.clientId = script.clientId;
        p.setClientConfig(client);
        return p;
    }
    case Proto::Cwg: {
        corvane::CwgProtocolConfig p;
        corvane::CwgClientConfig client;
        client.config = script.nativeText;
        client.clientId = script.clientId;
        p.setClientConfig(client);
        return p;
    }
    // Serves Xray: of the four protocols given a scripted configurator, the other three have their
    // own case. A further protocol registered in useScriptedConfigurators() needs a case here too,
    // or it would get an Xray configuration.
    default: {
        corvane::XrayProtocolConfig p;
        p.setClientConfig({ script.nativeText, QStringLiteral("10808"), script.clientId });
        return p;
    }
    }
}

// Takes the place of a configurator that would talk to a server. It ignores the credentials and
// never touches the session; it records the request in the script and answers from it. The
// inherited constructors let the factory pass the session on.
class ScriptedConfigurator : public ConfiguratorBase
{
public:
    using ConfiguratorBase::ConfiguratorBase;
    corvane::ProtocolConfig createConfig(const corvane::ServerCredentials &,
                                         DockerContainer container,
                                         const ContainerConfig &containerConfig,
                                         const corvane::DnsSettings &dnsSettings,
                                         ErrorCode &error) override
    {
        // Recorded before the outcome is decided, so a scripted failure counts as a call as well.
        ++script.calls;
        script.dnsSeen = dnsSettings;
        script.containerSeen = container;
        script.configContainerSeen = containerConfig.container;
        error = script.error;
        return error == ErrorCode::NoError ? issued(container) : ProtocolConfig();
    }
};

// Has to run before the first export that issues a client. Socks5Proxy and the other service
// containers get no scripted configurator, which the tests of those containers rely on.
void useScriptedConfigurators()
{
    for (const Proto proto : { Proto::OpenVpn, Proto::WireGuard, Proto::Cwg, Proto::Xray })
        ConfiguratorBase::registerConfigurator(proto, [](SshSession *session) {
            return std::make_unique<ScriptedConfigurator>(session);
        });
}

// Bakes in the script's values as they are now. Tests therefore build their entry first and change
// the script afterwards: the stored client stays "client-1" while the issued one gets the new id.
ContainerConfig withClient(DockerContainer container)
{
    return ContainerConfig{ container, issued(container) };
}

// The common fixture: an admin entry with five containers that have a client part and two service
// containers that have none. Several tests call it again to get the expected value, so it must
// give the same containers each time.
SelfHostedAdminServerConfig adminEntry()
{
    SelfHostedAdminServerConfig entry;
    entry.description = QStringLiteral("Office");
    entry.hostName = QStringLiteral("198.51.100.20");
    entry.userName = QStringLiteral("admin");
    entry.password = QStringLiteral("ssh-secret");
    entry.port = 2222;
    // Deliberately not an address. A full access key must carry it as it stands, while a per-user
    // key must pass it over and fall back to the built-in resolver.
    entry.dns1 = QStringLiteral("not-an-address");
    for (const DockerContainer c :
         { DockerContainer::WireGuard, DockerContainer::OpenVpn, DockerContainer::Cwg,
           DockerContainer::Cwg2, DockerContainer::Xray })
        entry.containers.insert(c, withClient(c));
    // A service container whose settings are no client part, so both kinds of key are expected to
    // carry them unchanged.
    corvane::Socks5ProxyProtocolConfig socks;
    socks.port = QStringLiteral("38080");
    socks.userName = QStringLiteral("proxyuser");
    socks.password = QStringLiteral("proxypass");
    entry.containers.insert(DockerContainer::Socks5Proxy,
                            ContainerConfig{ DockerContainer::Socks5Proxy, socks });
    // The installed DNS container is one of the conditions for the built-in resolver in exports;
    // the other is the setting that Exporter turns on.
    entry.containers.insert(DockerContainer::Dns,
                            ContainerConfig{ DockerContainer::Dns, corvane::DnsProtocolConfig{} });
    // Differs from the container exported in perUserKeyOfAServiceContainer(), so that test can see
    // the key's default container change.
    entry.defaultContainer = DockerContainer::WireGuard;
    return entry;
}

// Every key decoded by Python: base64url, then zlib after qCompress's
// four-byte size.
QList<QJsonObject> decodeWithPython(const QStringList &keys)
{
    // Using another implementation keeps an encoding mistake from being hidden by a matching
    // decoder. Keys go in one per line and come out as one JSON object per line, which is why line
    // feeds inside the JSON become spaces. The keys' base64 may lack padding: a body of 10
    // characters gets -10 % 4 = 2 equals signs.
    const QByteArray out = run(
            QStringLiteral("/usr/bin/python3"),
            { QStringLiteral("-c"),
              QStringLiteral(
                      "import base64, sys, zlib\n"
                      "for line in sys.stdin.read().split():\n"
                      "    body = line[len('vpn://'):]\n"
                      "    data = base64.urlsafe_b64decode(body + '=' * (-len(body) % 4))\n"
                      "    print(zlib.decompress(data[4:]).decode().replace(chr(10), ' '))\n") },
            keys.join('\n').toUtf8());
    QList<QJsonObject> entries;
    // The last print ends with a line feed, so the split leaves an empty piece at the end, which
    // is skipped. When Python fails, the list comes out shorter than the list of keys.
    for (const QByteArray &line : out.split('\n'))
        if (!line.trimmed().isEmpty())
            entries << QJsonDocument::fromJson(line).object();
    return entries;
}

// Returns the first container of that name, or an empty object when there is none.
QJsonObject containerJson(const QJsonObject &entry, const QString &name)
{
    for (const QJsonValue &c : entry.value("containers").toArray())
        if (c.toObject().value("container").toString() == name)
            return c.toObject();
    return {};
}

// A controller on a private settings file with one stored entry.
class Exporter
{
public:
    explicit Exporter(const QJsonObject &entry,
                      serverConfigUtils::ConfigType kind = serverConfigUtils::SelfHostedAdmin)
        : m_file(std::make_unique<settingstest::SettingsFile>()),
          m_servers(std::make_unique<SecureServersRepository>(m_file->store())),
          m_controller(std::make_unique<ExportController>(m_servers.get(), m_file->repo()))
    {
        // Two known resolvers that differ from each other and from the built-in one, so a test can
        // tell from the value alone where a DNS entry came from.
        m_file->repo()->setPrimaryDns(QStringLiteral("9.9.9.9"));
        m_file->repo()->setSecondaryDns(QStringLiteral("149.112.112.112"));
        m_file->repo()->setUseCorvaneDns(true);
        // An empty id is passed in and the one the repository returns is kept; tests use it to
        // name the stored entry.
        m_id = m_servers->addServer(QString(), entry, kind).id;
    }

    ExportController &controller() { return *m_controller; }
    SecureServersRepository &servers() { return *m_servers; }
    SecureAppSettingsRepository &settings() { return *m_file->repo(); }
    const QString &id() const { return m_id; }

private:
    // The order of these members matters. The repository holds a pointer into the settings file
    // and the controller holds pointers into both, so they are built in this order and destroyed
    // in reverse.
    std::unique_ptr<settingstest::SettingsFile> m_file;
    std::unique_ptr<SecureServersRepository> m_servers;
    std::unique_ptr<ExportController> m_controller;
    QString m_id;
};

using Operation =
        std::function<ExportController::ExportResult(ExportController &, const QString &)>;

// The six exports behind one signature, so that the failure and refusal tables can run the same
// checks on each. The keys become part of the row names, and the tables single out "full access"
// by its key, so renaming that key means changing them as well.
QMap<QString, Operation> operations()
{
    return {
        { "full access",
          [](ExportController &c, const QString &id) { return c.generateFullAccessConfig(id); } },
        { "per-user key",
          [](ExportController &c, const QString &id) {
              return c.generateConnectionConfig(id, DockerContainer::WireGuard, "Phone");
          } },
        { "openvpn",
          [](ExportController &c, const QString &id) {
              return c.generateOpenVpnConfig(id, "Phone");
          } },
        { "wireguard",
          [](ExportController &c, const QString &id) {
              return c.generateWireGuardConfig(id, "Phone");
          } },
        { "cwg",
          [](ExportController &c, const QString &id) {
              return c.generateCwgConfig(id, DockerContainer::Cwg2, "Phone");
          } },
        { "xray",
          [](ExportController &c, const QString &id) {
              return c.generateXrayConfig(id, "Phone");
          } },
    };
}

// Looks at the payload fields alone. Callers check errorCode themselves, since an empty result
// with NoError would be a different failure.
bool isEmptyResult(const ExportController::ExportResult &r)
{
    return r.config.isEmpty() && r.nativeConfigString.isEmpty() && r.qrCodes.isEmpty();
}

} // namespace

// Lets QtTest hold an Operation in a table column. The macro specialises a Qt template, so it has
// to stand outside the unnamed namespace and before the first addColumn<Operation>().
Q_DECLARE_METATYPE(Operation)

class tst_ExportController : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void fullAccessKey();
    void perUserKey();
    void perUserKeyOfAServiceContainer();
    void perUserKeyWithoutClientId();
    void issuanceFailureIsPassedOn_data();
    void issuanceFailureIsPassedOn();
    void containerWithoutConfigurator_data();
    void containerWithoutConfigurator();
    void refusals_data();
    void refusals();
    void cwgNeedsACwgContainer_data();
    void cwgNeedsACwgContainer();
    void textExports_data();
    void textExports();
    void wireGuardTextTooLongForOneCode();
    void xrayLinks_data();
    void xrayLinks();
    void xrayDocumentWithoutUser_data();
    void xrayDocumentWithoutUser();
    void xrayLinkMkcpSettings_data();
    void xrayLinkMkcpSettings();
    void clientManagementRequests();
};

void tst_ExportController::initTestCase()
{
    settingstest::initTestEnvironment();
    // QSignalSpy stores signal arguments as QVariant, and for the container argument that requires
    // a registered type.
    qRegisterMetaType<corvane::DockerContainer>();
    useScriptedConfigurators();
}

void tst_ExportController::init()
{
    // QtTest calls this before each test function and again before each data row.
    script = Script();
}

void tst_ExportController::fullAccessKey()
{
    Exporter exporter(adminEntry().toJson());
    QSignalSpy appended(&exporter.controller(), &ExportController::appendClientRequested);
    const auto result = exporter.controller().generateFullAccessConfig(exporter.id());
    QCOMPARE(result.errorCode, ErrorCode::NoError);
    QVERIFY(result.config.startsWith("vpn://"));
    QCOMPARE(result.nativeConfigString, QString());
    // A full access key hands over the entry itself and issues no client, so no configurator is
    // asked and no client is announced.
    QCOMPARE(script.calls, 0);
    QCOMPARE(appended.count(), 0);

    const QList<QJsonObject> decoded = decodeWithPython({ result.config });
    QCOMPARE(decoded.size(), 1);
    const QJsonObject key = decoded.first();
    QCOMPARE(key.value("userName").toString(), QStringLiteral("admin"));
    QCOMPARE(key.value("password").toString(), QStringLiteral("ssh-secret"));
    QCOMPARE(key.value("port").toInt(), 2222);
    QCOMPARE(key.value("hostName").toString(), QStringLiteral("198.51.100.20"));
    QCOMPARE(key.value("dns1").toString(), QStringLiteral("not-an-address"));
    QCOMPARE(serverConfigUtils::configTypeFromJson(key), serverConfigUtils::SelfHostedAdmin);
    const SelfHostedAdminServerConfig read = SelfHostedAdminServerConfig::fromJson(key);
    // The container list must be complete although the client parts are gone: stripping a client
    // must not drop its container.
    QCOMPARE(read.containers.keys(), adminEntry().containers.keys());
    for (const ContainerConfig &c : read.containers)
        QVERIFY2(!c.protocolConfig.hasClientConfig(),
                 qPrintable(corvane::ContainerUtils::containerToString(c.container)));
    // There is no client part to strip here, so the JSON must match exactly, proxy login included.
    QCOMPARE(containerJson(key, "corvane-socks5proxy"),
             adminEntry().containerConfig(DockerContainer::Socks5Proxy).toJson());

    // The QR series carries the compressed entry, not the key text.
    const QByteArray compressed =
            QByteArray::fromBase64(result.config.mid(6).toLatin1(), QByteArray::Base64UrlEncoding);
    QVERIFY(!result.qrCodes.isEmpty());
    QCOMPARE(result.qrCodes, ExportController::generateQrCodesFromConfig(compressed));

    // The stored entry keeps its client parts.
    QVERIFY(exporter.servers()
                    .selfHostedAdminConfig(exporter.id())
                    ->containerConfig(DockerContainer::WireGuard)
                    .protocolConfig.hasClientConfig());
}

void tst_ExportController::perUserKey()
{
    Exporter exporter(adminEntry().toJson());
    QSignalSpy appended(&exporter.controller(), &ExportController::appendClientRequested);
    // Set after the entry was stored with "client-1", so the checks below can tell a freshly
    // issued client from the stored one.
    script.clientId = QStringLiteral("new-client-key=");
    const auto result = exporter.controller().generateConnectionConfig(
            exporter.id(), DockerContainer::WireGuard, QStringLiteral("Anna's phone"));
    QCOMPARE(result.errorCode, ErrorCode::NoError);
    QCOMPARE(script.calls, 1);
    QCOMPARE(script.containerSeen, DockerContainer::WireGuard);
    // The client's own resolvers are the settings as they are.
    QCOMPARE(script.dnsSeen.primaryDns, QStringLiteral("9.9.9.9"));
    QCOMPARE(script.dnsSeen.secondaryDns, QStringLiteral("149.112.112.112"));
    // The signal carries server id, client id, client name and container in this order; later
    // tests pick single arguments by these positions.
    QCOMPARE(appended.count(), 1);
    QCOMPARE(appended.at(0),
             (QVariantList{ exporter.id(), "new-client-key=", "Anna's phone",
                            QVariant::fromValue(DockerContainer::WireGuard) }));

    // value(0) gives an empty object when decoding failed. The three absence checks would pass on
    // that, but the type, container and host checks after them would not.
    const QJsonObject key = decodeWithPython({ result.config }).value(0);
    QVERIFY(!key.contains("userName"));
    QVERIFY(!key.contains("password"));
    QVERIFY(!key.contains("port"));
    // The entry's type is read from its content: without the SSH login it is a user entry, and the
    // receiver gets no admin rights.
    QCOMPARE(serverConfigUtils::configTypeFromJson(key), serverConfigUtils::SelfHostedUser);
    QCOMPARE(key.value("containers").toArray().size(), 1);
    QCOMPARE(key.value("defaultContainer").toString(), QStringLiteral("corvane-wireguard"));
    QCOMPARE(key.value("hostName").toString(), QStringLiteral("198.51.100.20"));
    QCOMPARE(key.value("description").toString(), QStringLiteral("Office"));
    // The entry's own DNS is no address and its DNS container is installed:
    // the built-in resolver, then the setting.
    QCOMPARE(key.value("dns1").toString(), QStringLiteral("172.29.172.254"));
    QCOMPARE(key.value("dns2").toString(), QStringLiteral("149.112.112.112"));
    const ContainerConfig exported =
            ContainerConfig::fromJson(key.value("containers").toArray().at(0).toObject());
    QCOMPARE(exported.protocolConfig.clientId(), QStringLiteral("new-client-key="));
    // The placeholders are still in the text here. Replacing them belongs to the text exports,
    // while the key carries its DNS pair in dns1 and dns2.
    QCOMPARE(exported.protocolConfig.nativeConfig(), script.nativeText);

    // The stored entry is untouched.
    const auto stored = exporter.servers().selfHostedAdminConfig(exporter.id());
    // Cutting the entry down to one container and removing the login must happen on a copy.
    QCOMPARE(stored->containers.size(), adminEntry().containers.size());
    QCOMPARE(stored->userName, QStringLiteral("admin"));
}

// A container without a client to issue is exported as it is stored. The test also covers the
// other DNS path, where the entry has a usable address of its own.
void tst_ExportController::perUserKeyOfAServiceContainer()
{
    SelfHostedAdminServerConfig entry = adminEntry();
    // This address is expected in the key as dns1. The entry sets no second one, so dns2 still
    // comes from the settings.
    entry.dns1 = QStringLiteral("1.0.0.1");
    Exporter exporter(entry.toJson());
    exporter.settings().setUseCorvaneDns(false);
    QSignalSpy appended(&exporter.controller(), &ExportController::appendClientRequested);
    const auto result = exporter.controller().generateConnectionConfig(
            exporter.id(), DockerContainer::Socks5Proxy, QStringLiteral("x"));
    QCOMPARE(result.errorCode, ErrorCode::NoError);
    // No configurator and no announcement, yet the export succeeds. That sets service containers
    // apart from those in containerWithoutConfigurator(), which are refused.
    QCOMPARE(script.calls, 0);
    QCOMPARE(appended.count(), 0);
    const QJsonObject key = decodeWithPython({ result.config }).value(0);
    QCOMPARE(key.value("containers").toArray(),
             QJsonArray{ entry.containerConfig(DockerContainer::Socks5Proxy).toJson() });
    QCOMPARE(key.value("defaultContainer").toString(), QStringLiteral("corvane-socks5proxy"));
    QCOMPARE(key.value("dns1").toString(), QStringLiteral("1.0.0.1"));
    QCOMPARE(key.value("dns2").toString(), QStringLiteral("149.112.112.112"));
    // This is the SSH password at the top level of the entry. The proxy's own password sits inside
    // the container and is meant to travel.
    QVERIFY(!key.contains("password"));
}

// An empty client id is no error: the export succeeds, but there is nothing to announce. Both a
// key and a native text are tried, because each could announce on its own.
void tst_ExportController::perUserKeyWithoutClientId()
{
    Exporter exporter(adminEntry().toJson());
    QSignalSpy appended(&exporter.controller(), &ExportController::appendClientRequested);
    script.clientId.clear();
    auto result = exporter.controller().generateConnectionConfig(
            exporter.id(), DockerContainer::OpenVpn, QStringLiteral("x"));
    QCOMPARE(result.errorCode, ErrorCode::NoError);
    QVERIFY(result.config.startsWith("vpn://"));
    result = exporter.controller().generateWireGuardConfig(exporter.id(), "x");
    QCOMPARE(result.errorCode, ErrorCode::NoError);
    // Two calls show that both exports did issue a configuration, so the missing announcement is
    // due to the empty id.
    QCOMPARE(script.calls, 2);
    QCOMPARE(appended.count(), 0);
}

// Five operations with two error codes each give ten rows. Two codes are used so that an export
// answering with one fixed error cannot pass.
void tst_ExportController::issuanceFailureIsPassedOn_data()
{
    QTest::addColumn<Operation>("operation");
    QTest::addColumn<int>("error");
    const auto ops = operations();
    for (auto it = ops.cbegin(); it != ops.cend(); ++it) {
        // A full access key never asks a configurator, so the scripted error could not reach it.
        if (it.key() == "full access")
            continue;
        QTest::newRow(qPrintable(it.key() + " / ssh"))
                << it.value() << int(ErrorCode::SshTimeoutError);
        QTest::newRow(qPrintable(it.key() + " / container"))
                << it.value() << int(ErrorCode::ServerContainerMissingError);
    }
}

void tst_ExportController::issuanceFailureIsPassedOn()
{
    QFETCH(Operation, operation);
    QFETCH(int, error);
    Exporter exporter(adminEntry().toJson());
    QSignalSpy appended(&exporter.controller(), &ExportController::appendClientRequested);
    // The error is set after the entry is stored. The same code must come out unchanged, with no
    // half-filled result and no client announced.
    script.error = ErrorCode(error);
    const auto result = operation(exporter.controller(), exporter.id());
    QCOMPARE(result.errorCode, ErrorCode(error));
    QVERIFY(isEmptyResult(result));
    QCOMPARE(appended.count(), 0);
}

// Containers travel as plain integers in these tables, which allows a value such as 99 that the
// enumeration does not have.
void tst_ExportController::containerWithoutConfigurator_data()
{
    QTest::addColumn<int>("container");
    QTest::newRow("none") << int(DockerContainer::None);
    QTest::newRow("cloak") << int(DockerContainer::Cloak);
    QTest::newRow("shadowsocks") << int(DockerContainer::ShadowSocks);
    QTest::newRow("outside the enumeration") << 99;
}

void tst_ExportController::containerWithoutConfigurator()
{
    QFETCH(int, container);
    Exporter exporter(adminEntry().toJson());
    const auto result = exporter.controller().generateConnectionConfig(exporter.id(), container,
                                                                       QStringLiteral("x"));
    QCOMPARE(result.errorCode, ErrorCode::InternalError);
    QVERIFY(isEmptyResult(result));
    QCOMPARE(script.calls, 0);
}

// Three rows for each of the six operations, 18 in all. An empty entry with kind -1 tells the slot
// to store the usual admin entry and then ask for an id that does not exist.
void tst_ExportController::refusals_data()
{
    QTest::addColumn<Operation>("operation");
    QTest::addColumn<QJsonObject>("entry");
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("refused");

    const QJsonObject admin = adminEntry().toJson();
    SelfHostedAdminServerConfig userEntry = adminEntry();
    userEntry.userName.clear();
    userEntry.password.clear();
    userEntry.port = 0;
    // Without a user name, password or port the entry is no admin entry
    // any more; an empty host is the gap an admin entry can have.
    QJsonObject noHost = admin;
    noHost.remove("hostName");
    const auto ops = operations();
    for (auto it = ops.cbegin(); it != ops.cend(); ++it) {
        QTest::newRow(qPrintable(it.key() + " / unknown server"))
                << it.value() << QJsonObject() << -1 << true;
        QTest::newRow(qPrintable(it.key() + " / user entry"))
                << it.value() << userEntry.toJson() << int(serverConfigUtils::SelfHostedUser)
                << true;
        // The one row that is not refused: a full access key may be written for an entry without a
        // host name, while the five exports that issue a client may not.
        QTest::newRow(qPrintable(it.key() + " / empty host name"))
                << it.value() << noHost << int(serverConfigUtils::SelfHostedAdmin)
                << (it.key() != "full access");
    }
}

void tst_ExportController::refusals()
{
    QFETCH(Operation, operation);
    QFETCH(QJsonObject, entry);
    QFETCH(int, kind);
    QFETCH(bool, refused);
    Exporter exporter(entry.isEmpty() ? adminEntry().toJson() : entry,
                      kind < 0 ? serverConfigUtils::SelfHostedAdmin
                               : serverConfigUtils::ConfigType(kind));
    // Makes sure that an entry was stored, so a refusal is caused by the id or the entry and not
    // by an empty list.
    QVERIFY(!exporter.servers().orderedServerIds().isEmpty());
    QSignalSpy appended(&exporter.controller(), &ExportController::appendClientRequested);
    const QString id = kind < 0 ? QStringLiteral("no-such-server") : exporter.id();
    const auto result = operation(exporter.controller(), id);
    // A refusal has to come before any work on the server: no configurator asked, nothing
    // announced, nothing left in the result.
    if (refused) {
        QCOMPARE(result.errorCode, ErrorCode::InternalError);
        QVERIFY(isEmptyResult(result));
        QCOMPARE(script.calls, 0);
        QCOMPARE(appended.count(), 0);
    } else {
        QCOMPARE(result.errorCode, ErrorCode::NoError);
    }
}

// The WireGuard and Xray containers are installed in the fixture, so their refusal is about the
// kind of container and not about a missing one. With -1 the number itself is outside the range of
// real containers.
void tst_ExportController::cwgNeedsACwgContainer_data()
{
    QTest::addColumn<int>("container");
    QTest::addColumn<int>("error");
    QTest::newRow("cwg") << int(DockerContainer::Cwg) << int(ErrorCode::NoError);
    QTest::newRow("cwg2") << int(DockerContainer::Cwg2) << int(ErrorCode::NoError);
    QTest::newRow("wireguard") << int(DockerContainer::WireGuard) << int(ErrorCode::InternalError);
    QTest::newRow("xray") << int(DockerContainer::Xray) << int(ErrorCode::InternalError);
    QTest::newRow("none") << int(DockerContainer::None) << int(ErrorCode::InternalError);
    QTest::newRow("negative") << -1 << int(ErrorCode::InternalError);
}

void tst_ExportController::cwgNeedsACwgContainer()
{
    QFETCH(int, container);
    QFETCH(int, error);
    Exporter exporter(adminEntry().toJson());
    const auto result = exporter.controller().generateCwgConfig(exporter.id(), container, "x");
    QCOMPARE(result.errorCode, ErrorCode(error));
    // Relies on NoError having the value 0. A refused container must not have reached the
    // configurator.
    QCOMPARE(script.calls, error == 0 ? 1 : 0);
    // Cwg and Cwg2 share one export method, so this checks that the requested one is issued and
    // not the other.
    if (error == 0)
        QCOMPARE(script.containerSeen, DockerContainer(container));
}

void tst_ExportController::textExports_data()
{
    QTest::addColumn<int>("container");
    QTest::addColumn<QString>("native");
    QTest::addColumn<QString>("expected");

    // The text already ends in a line feed and gets one more, hence two at the end.
    QTest::newRow("openvpn, carriage returns dropped, one more line feed")
            << int(DockerContainer::OpenVpn)
            << "client\r\ndev tun\r\ndhcp-option DNS $PRIMARY_DNS\r\n"
            << "client\ndev tun\ndhcp-option DNS 172.29.172.254\n\n";
    // This text has no line feed at its end, so the added one is the only one there. The first
    // placeholder takes the built-in resolver and the second the setting, the same pair that a
    // per-user key carries.
    QTest::newRow("wireguard, DNS pair of the export")
            << int(DockerContainer::WireGuard)
            << "[Interface]\nDNS = $PRIMARY_DNS, $SECONDARY_DNS\n\n[Peer]"
            << "[Interface]\nDNS = 172.29.172.254, 149.112.112.112\n\n[Peer]\n";
    // A carriage return is deleted, not turned into a line feed: "a\rb" becomes "ab" and stays one
    // line.
    QTest::newRow("cwg, lone carriage return removed") << int(DockerContainer::Cwg) << "a\rb\n"
                                                       << "ab\n\n";
    // An empty native text is not refused; the added line feed is the whole export.
    QTest::newRow("cwg2, empty text") << int(DockerContainer::Cwg2) << ""
                                      << "\n";
}

void tst_ExportController::textExports()
{
    QFETCH(int, container);
    QFETCH(QString, native);
    QFETCH(QString, expected);
    Exporter exporter(adminEntry().toJson());
    QSignalSpy appended(&exporter.controller(), &ExportController::appendClientRequested);
    // Changed after the entry was stored with the default text, so the expected text can only come
    // from the newly issued configuration.
    script.nativeText = native;
    ExportController &c = exporter.controller();
    // The rows other than OpenVPN and WireGuard go to the Cwg export, which takes the container as
    // an argument because it serves both kinds.
    const auto result = container == DockerContainer::OpenVpn
            ? c.generateOpenVpnConfig(exporter.id(), "Bob")
            : container == DockerContainer::WireGuard
            ? c.generateWireGuardConfig(exporter.id(), "Bob")
            : c.generateCwgConfig(exporter.id(), container, "Bob");
    QCOMPARE(result.errorCode, ErrorCode::NoError);
    QCOMPARE(result.config, expected);
    // The text itself is in config; the separate native string is what the Xray export fills with
    // its link.
    QCOMPARE(result.nativeConfigString, QString());
    QCOMPARE(script.configContainerSeen, DockerContainer(container));
    // OpenVPN text is spread over a series of QR codes. The WireGuard and Cwg texts go as they are
    // into one plain code, line feed included.
    if (container == DockerContainer::OpenVpn)
        QCOMPARE(result.qrCodes, ExportController::generateQrCodesFromConfig(expected.toUtf8()));
    else
        QCOMPARE(result.qrCodes,
                 QList<QString>{ qrCodeUtils::generatePlainQrCodeImage(expected.toUtf8()) });
    QCOMPARE(appended.count(), 1);
    QCOMPARE(appended.at(0).at(3).value<DockerContainer>(), DockerContainer(container));
    QCOMPARE(appended.at(0).at(2).toString(), QStringLiteral("Bob"));
}

void tst_ExportController::wireGuardTextTooLongForOneCode()
{
    Exporter exporter(adminEntry().toJson());
    // A QR code holds at most 2953 bytes in byte mode, and this text with its line feed has 4001.
    // The fixed seed gives the same letters on each run.
    script.nativeText = randomText(4000, 7);
    const auto result = exporter.controller().generateWireGuardConfig(exporter.id(), "x");
    QCOMPARE(result.errorCode, ErrorCode::NoError);
    QCOMPARE(result.config, script.nativeText + "\n");
    // The code is simply left out: the export still succeeds and its text is complete.
    QCOMPARE(result.qrCodes, QList<QString>());
}

void tst_ExportController::xrayLinks_data()
{
    QTest::addColumn<QByteArray>("document");
    QTest::addColumn<QString>("link");

    // An unfinished document: the outbound, its array and the root object are still open. Each row
    // built on it adds streamSettings and closes them, so a row must end in the matching brackets.
    const QByteArray head = R"({"inbounds":[{"protocol":"socks","port":10808}],"outbounds":[
        {"protocol":"vless","settings":{"vnext":[{"address":"203.0.113.5","port":443,
        "users":[{"id":"U","flow":"xtls-rprx-vision","encryption":"none"}]}]},)";
    // The "raw" network adds no type parameter, and neither does "tcp" in the next row. The slash
    // of spiderX stays unescaped.
    QTest::newRow("reality")
            << head + R"("streamSettings":{"network":"raw","security":"reality","realitySettings":{
                "serverName":"www.example.com","publicKey":"PK","shortId":"ab12",
                "fingerprint":"chrome","spiderX":"/"}}}]})"
            << "vless://U@203.0.113.5:443?encryption=none&security=reality&"
               "flow=xtls-rprx-vision&sni=www.example.com&fp=chrome&pbk=PK&sid=ab12&spiderX=/"
               "#VadevodIVE";
    // REALITY gets a fingerprint even when the document names none, but a missing spiderX is left
    // out of the link. The TLS rows without a fingerprint get no fp at all.
    QTest::newRow("reality without fingerprint: firefox")
            << head + R"("streamSettings":{"network":"tcp","security":"reality","realitySettings":{
                "serverName":"s","publicKey":"PK","shortId":"ab"}}}]})"
            << "vless://U@203.0.113.5:443?encryption=none&security=reality&flow=xtls-rprx-vision&"
               "sni=s&fp=firefox&pbk=PK&sid=ab#VadevodIVE";
    // The ALPN list is joined with commas. The REALITY block is there as a trap: with security
    // "tls" its public key must not show up as pbk.
    QTest::newRow("tls: flow, server name, fingerprint and alpn, no REALITY fields")
            << head + R"("streamSettings":{"network":"raw","security":"tls","tlsSettings":{
                "serverName":"t.example","fingerprint":"safari","alpn":["h2","http/1.1"]},
                "realitySettings":{"publicKey":"PK"}}}]})"
            << "vless://U@203.0.113.5:443?encryption=none&security=tls&flow=xtls-rprx-vision&"
               "sni=t.example&fp=safari&alpn=h2,http/1.1#VadevodIVE";
    // Path, host and mode have parameters of their own; what remains of xhttpSettings is packed as
    // compact JSON into extra. In the escaping, braces, quotes and spaces are percent-encoded,
    // while slashes and colons stay.
    QTest::newRow("xhttp: path, host, mode and the rest as extra")
            << head + R"("streamSettings":{"network":"xhttp","security":"tls","tlsSettings":{
                "serverName":"t.example"},"xhttpSettings":{"path":"/own path","host":"www.bing.com",
                "mode":"stream-one","xPaddingObfsMode":false}}}]})"
            << "vless://U@203.0.113.5:443?type=xhttp&encryption=none&security=tls&"
               "flow=xtls-rprx-vision&sni=t.example&path=/own%20path&host=www.bing.com&"
               "mode=stream-one&extra=%7B%22xPaddingObfsMode%22:false%7D#VadevodIVE";
    QTest::newRow("tls: the certificate pin")
            << head + R"("streamSettings":{"network":"tcp","security":"tls","tlsSettings":{
                "serverName":"t.example","pinnedPeerCertSha256":"AB:CD"}}}]})"
            << "vless://U@203.0.113.5:443?encryption=none&security=tls&"
               "flow=xtls-rprx-vision&sni=t.example&pcs=AB:CD#VadevodIVE";
    // Built without the shared head, so there are no stream settings, no flow and no encryption in
    // the user. The link still says encryption=none, but it invents no security parameter.
    QTest::newRow("no security stays no security, no flow")
            << QByteArray(R"({"outbounds":[{"settings":{"vnext":[{"address":"h","port":80,
                "users":[{"id":"U"}]}]}}]})")
            << "vless://U@h:80?encryption=none#VadevodIVE";
    // The user in the head does have a flow, yet the link drops it: without TLS or REALITY it is
    // not written. Security "none" is left out as well, and both settings blocks are ignored.
    QTest::newRow("none: neither") << head + R"("streamSettings":{"network":"tcp","security":"none",
                "tlsSettings":{"serverName":"t"},"realitySettings":{"serverName":"r"}}}]})"
                                   << "vless://U@203.0.113.5:443?encryption=none#VadevodIVE";
    // The value is copied into the link as written, but the comparison that decides about flow and
    // server name is case-sensitive, so "TLS" brings in neither.
    QTest::newRow("security in another letter case reads nothing more")
            << head + R"("streamSettings":{"security":"TLS","tlsSettings":{"serverName":"t"}}}]})"
            << "vless://U@203.0.113.5:443?encryption=none&security=TLS#VadevodIVE";
}

void tst_ExportController::xrayLinks()
{
    QFETCH(QByteArray, document);
    QFETCH(QString, link);
    Exporter exporter(adminEntry().toJson());
    script.nativeText = QString::fromUtf8(document);
    // The announced client id comes from the configurator's answer, so it is set here to match the
    // user id in the documents.
    script.clientId = QStringLiteral("U");
    QSignalSpy appended(&exporter.controller(), &ExportController::appendClientRequested);
    const auto result = exporter.controller().generateXrayConfig(exporter.id(), "Carol");
    QCOMPARE(result.errorCode, ErrorCode::NoError);
    QCOMPARE(result.nativeConfigString, link);
    // The Xray export makes no QR codes of its own.
    QCOMPARE(result.qrCodes, QList<QString>());
    // The document is parsed and written again indented, which also sorts its keys. The expected
    // text therefore goes through the same steps and is not compared with the raw row.
    QCOMPARE(result.config,
             QString::fromUtf8(QJsonDocument::fromJson(document).toJson(QJsonDocument::Indented)) +
                     "\n");
    QCOMPARE(appended.count(), 1);
    QCOMPARE(appended.at(0).at(1).toString(), QStringLiteral("U"));
    QCOMPARE(appended.at(0).at(3).value<DockerContainer>(), DockerContainer::Xray);
}

// Each row breaks the path outbounds, settings, vnext, users at a different depth, so every step
// of the lookup has to cope with a missing or empty value.
void tst_ExportController::xrayDocumentWithoutUser_data()
{
    QTest::addColumn<QByteArray>("document");
    QTest::newRow("not JSON") << QByteArray("not json");
    QTest::newRow("no outbounds") << QByteArray(R"({"inbounds":[]})");
    QTest::newRow("empty outbounds") << QByteArray(R"({"outbounds":[]})");
    QTest::newRow("no vnext") << QByteArray(R"({"outbounds":[{"settings":{}}]})");
    QTest::newRow("empty vnext") << QByteArray(R"({"outbounds":[{"settings":{"vnext":[]}}]})");
    QTest::newRow("no users") << QByteArray(
            R"({"outbounds":[{"settings":{"vnext":[{"address":"a"}]}}]})");
    QTest::newRow("empty users") << QByteArray(
            R"({"outbounds":[{"settings":{"vnext":[{"users":[]}]}}]})");
    // A link to nowhere is refused rather than written as "vless://:0".
    QTest::newRow("no address, no port, no id")
            << QByteArray(R"({"outbounds":[{"settings":{"vnext":[{"users":[{}]}]}}]})");
    // An address and a user id are not enough; a missing port is refused too.
    QTest::newRow("no port") << QByteArray(
            R"({"outbounds":[{"settings":{"vnext":[{"address":"a","users":[{"id":"U"}]}]}}]})");
}

void tst_ExportController::xrayDocumentWithoutUser()
{
    QFETCH(QByteArray, document);
    Exporter exporter(adminEntry().toJson());
    script.nativeText = QString::fromUtf8(document);
    const auto result = exporter.controller().generateXrayConfig(exporter.id(), "x");
    // The scripted configurator reports success, so this error comes from reading the document it
    // returned.
    QCOMPARE(result.errorCode, ErrorCode::InternalError);
    QCOMPARE(result.nativeConfigString, QString());
}

// Each mKCP value a user sets on the server's page, written into the client
// JSON by the program's own writer, then shared as a link: the seed and the
// header travel in the link, and each tuning value that differs from the
// engine's own is named in the export's notice, for the link has no place
// for it.
void tst_ExportController::xrayLinkMkcpSettings_data()
{
    QTest::addColumn<QByteArray>("document");
    QTest::addColumn<QStringList>("leftOut");

    // Wraps the stream settings in the smallest outbound that still gives a link: address, port
    // and user id are all present, since lacking them would be refused.
    const auto withStream = [](const QJsonObject &stream) {
        const QJsonObject outbound{
            { "protocol", "vless" },
            { "settings",
              QJsonObject{
                      { "vnext",
                        QJsonArray{ QJsonObject{
                                { "address", "203.0.113.5" },
                                { "port", 443 },
                                { "users", QJsonArray{ QJsonObject{ { "id", "U" } } } } } } } } },
            { "streamSettings", stream },
        };
        return QJsonDocument(QJsonObject{ { "outbounds", QJsonArray{ outbound } } }).toJson();
    };
    // Goes through the program's own writer, so the keys and value types in the document are the
    // ones it really produces. The parameter is a plain function pointer, which a lambda converts
    // to as long as it captures nothing.
    const auto written = [&withStream](void (*set)(corvane::XrayMkcpConfig &)) {
        corvane::XrayServerConfig server;
        server.xrayTransport = QString(corvane::protocols::xray::transportMkcp);
        // The defaults are filled in first and the row's change is made afterwards, so exactly
        // that one value differs from them.
        server.applyDefaults(false);
        set(server.mkcp);
        return withStream(server.clientStreamSettings());
    };
    // Values equal to the engine's own need no mention, so the notice must be empty.
    QTest::newRow("defaults") << written([](corvane::XrayMkcpConfig &) {}) << QStringList();
    // The setting is held as text on the server's side. The notice names it by its key in the
    // client JSON, "tti", and not by the field's name.
    QTest::newRow("tti") << written([](corvane::XrayMkcpConfig &k) { k.mkcpTti = "20"; })
                         << QStringList{ "tti" };
    QTest::newRow("mtu") << written([](corvane::XrayMkcpConfig &k) { k.mkcpMtu = "1200"; })
                         << QStringList{ "mtu" };
    QTest::newRow("uplink") << written([](corvane::XrayMkcpConfig &k) {
        k.mkcpUplinkCapacity = "50";
    }) << QStringList{ "uplinkCapacity" };
    QTest::newRow("downlink") << written([](corvane::XrayMkcpConfig &k) {
        k.mkcpDownlinkCapacity = "80";
    }) << QStringList{ "downlinkCapacity" };
    QTest::newRow("congestion window")
            << written([](corvane::XrayMkcpConfig &k) { k.mkcpCwndMultiplier = "4"; })
            << QStringList{ "cwndMultiplier" };
    QTest::newRow("sending window")
            << written([](corvane::XrayMkcpConfig &k) { k.mkcpMaxSendingWindow = "65536"; })
            << QStringList{ "maxSendingWindow" };
    // What only an imported document sets: the seed and the header travel.
    QTest::newRow("seed and header")
            << withStream(
                       QJsonObject{ { "network", "kcp" },
                                    { "kcpSettings",
                                      QJsonObject{ { "seed", "s" },
                                                   { "header", QJsonObject{ { "type", "dtls" } } },
                                                   { "congestion", true } } } })
            << QStringList{ "congestion" };
}

void tst_ExportController::xrayLinkMkcpSettings()
{
    QFETCH(QByteArray, document);
    QFETCH(QStringList, leftOut);
    Exporter exporter(adminEntry().toJson());
    script.nativeText = QString::fromUtf8(document);
    script.clientId = QStringLiteral("U");
    const auto result = exporter.controller().generateXrayConfig(exporter.id(), "Carol");
    QCOMPARE(result.errorCode, ErrorCode::NoError);
    // The transport must be in the link whatever else is left out.
    QVERIFY2(result.nativeConfigString.contains("type=kcp"), qPrintable(result.nativeConfigString));
    // Searching for the key with its quotes picks out the imported document. In that row
    // congestion is the one value the notice names, because seed and header have parameters in the
    // link.
    if (document.contains("\"seed\""))
        QVERIFY2(result.nativeConfigString.contains("seed=s&headerType=dtls"),
                 qPrintable(result.nativeConfigString));
    // One value changed names that one only.
    QCOMPARE(result.nativeConfigNotice,
             leftOut.isEmpty()
                     ? QString()
                     : QStringLiteral("The config string leaves out the mKCP settings %1: whoever "
                                      "imports it runs the engine's defaults for them.")
                               .arg(leftOut.join(", ")));
}

// These three methods just turn a call into a signal. The server ids are made up, so the requests
// go out without a check that such a server is stored.
void tst_ExportController::clientManagementRequests()
{
    Exporter exporter(adminEntry().toJson());
    ExportController &c = exporter.controller();
    QSignalSpy update(&c, &ExportController::updateClientsRequested);
    QSignalSpy revoke(&c, &ExportController::revokeClientRequested);
    QSignalSpy rename(&c, &ExportController::renameClientRequested);
    // The literal numbers also pin the container values a caller passes: 3 is WireGuard, 8 is Xray
    // and 1 is Cwg. Reordering the enumeration would fail here.
    c.updateClientManagementModel("s1", 3);
    c.revokeConfig(4, "s2", 8);
    c.renameClient(5, "New name", "s3", 1);
    QCOMPARE(update.count(), 1);
    QCOMPARE(update.at(0), (QVariantList{ "s1", QVariant::fromValue(DockerContainer::WireGuard) }));
    // The arguments change places on the way: the call takes row, server and container, while the
    // signal sends the server first. Renaming likewise moves the server to the front.
    QCOMPARE(revoke.count(), 1);
    QCOMPARE(revoke.at(0), (QVariantList{ "s2", 4, QVariant::fromValue(DockerContainer::Xray) }));
    QCOMPARE(rename.count(), 1);
    QCOMPARE(rename.at(0),
             (QVariantList{ "s3", 5, "New name", QVariant::fromValue(DockerContainer::Cwg) }));
    QCOMPARE(script.calls, 0);
}

// Signal spies and the Python process need an application object but no display, so the variant
// without a GUI is enough.
QTEST_GUILESS_MAIN(tst_ExportController)
#include "tst_exportcontroller.moc"
