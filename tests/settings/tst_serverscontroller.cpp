/*
 * Runs ServersController over a real repository and settings file. Each test writes raw entries
 * with known ids into the file, calls the controller, and checks its answers, the signals the
 * repository sent and, after restart(), what was really stored. The controller and the repository
 * share one list, so a change made through either shows in both. Anything taken from the
 * controller or the repository before a restart, such as a reference or a signal recorder, belongs
 * to objects that restart() destroys.
 */
#include "settings/secureappsettingsrepository.h"
#include "settings/secureserversrepository.h"
#include "settings/serverscontroller.h"
#include "tests/settings/serverentrysamples.h"
#include "tests/settings/settingstestsupport.h"
#include "tests/settings/signalrecorder.h"

#include <QJsonArray>
#include <QTest>

#include <memory>

using namespace settingstest;
using namespace serversamples;
using corvane::DockerContainer;
namespace scu = serverConfigUtils;

namespace {

// The settings file with both repositories and the facade on it; restart()
// is a new run of the program.
struct Facade
{
    // The order of the members matters: they are destroyed from last to first, so the controller
    // goes before the repository it points to, and the repository before the file.
    SettingsFile file;
    std::unique_ptr<SecureServersRepository> servers;
    std::unique_ptr<ServersController> controller;

    // The entries are written before start(), so the repository is created on a file that already
    // holds them.
    explicit Facade(const QJsonArray &stored)
    {
        file.writeRaw({ { "Servers/serversList", compact(stored) } });
        start();
    }
    // Expects that no old controller is left. Assigning servers destroys the previous repository
    // first, and an old controller would then hold a dangling pointer.
    void start()
    {
        servers = std::make_unique<SecureServersRepository>(file.store());
        // The controller gets plain pointers; the repository stays owned by this struct.
        controller = std::make_unique<ServersController>(servers.get(), file.repo());
    }
    // Takes things down in order of dependence, user before used, and reopens the file only when
    // neither object is left on it.
    void restart()
    {
        controller.reset();
        servers.reset();
        file.reopen();
        start();
    }
    // The id must be in the list, because the result is dereferenced without a check.
    QJsonObject stored(const QString &id) const { return *servers->serverJsonById(id); }
};

// Replaces the whole container list of the sample. An empty array is stored as an empty list, not
// as a missing key.
QJsonObject withContainers(QJsonObject entry, const QJsonArray &containers)
{
    entry.insert("containers", containers);
    return entry;
}

// Leaves neither a description nor a host to show, so the display name has to come from somewhere
// else.
QJsonObject unnamedAdmin()
{
    QJsonObject entry = selfHostedAdmin("");
    entry.remove("description");
    entry.remove("hostName");
    return entry;
}

} // namespace

class tst_ServersController : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls initTestCase() once, before the first test.
    void initTestCase() { initTestEnvironment(); }

    void passesTheRepositoryOn();
    void constructionLeavesAValidDefaultAlone();
    void renameServer_data();
    void renameServer();
    void setDefaultContainer_data();
    void setDefaultContainer();
    void serverCredentials_data();
    void serverCredentials();
    void gatewayServiceDuplicates_data();
    void gatewayServiceDuplicates();
    void containersOfAServer_data();
    void containersOfAServer();
    void notificationDisplayName_data();
    void notificationDisplayName();
    void legacyServers();
    void descriptionsFollowTheList();
    void longListRowsAreEachEntrysOwn();
};

void tst_ServersController::passesTheRepositoryOn()
{
    Facade f({ withId(selfHostedUser("a"), "A"), withId(gateway("corvane-free", "g"), "G") });
    ServersController &c = *f.controller;
    QCOMPARE(c.getServersCount(), 2);
    QCOMPARE(c.getServerId(1), QStringLiteral("G"));
    // One past the end gives an empty id, not a failure.
    QCOMPARE(c.getServerId(2), QString());
    QCOMPARE(c.indexOfServerId("G"), 1);
    // Ids are compared with letter case.
    QCOMPARE(c.indexOfServerId("g"), -1);
    // The file names no default server, so the first entry is the default.
    QCOMPARE(c.getDefaultServerId(), QStringLiteral("A"));
    QVERIFY(c.apiV2Config("G").has_value());
    // A typed read succeeds only for an entry of its own kind. A is a user's entry, so it is
    // neither a gateway nor an administered one.
    QVERIFY(!c.apiV2Config("A").has_value());
    QVERIFY(!c.selfHostedAdminConfig("A").has_value());

    // Attached after the construction, so signals sent while the facade was set up are not
    // counted.
    SignalRecorder signalsSeen(f.servers.get());
    c.setDefaultServer("G");
    QCOMPARE(c.getDefaultServerIndex(), 1);
    // Moves G from index 1 to 0. The default is expected to stay with G, as the last check finds
    // after the restart.
    c.removeServer("A");
    QCOMPARE(signalsSeen.count("serverRemoved"), 1);
    // The reference c is dangling from here on, so the checks below go through f.controller.
    f.restart();
    QCOMPARE(f.controller->getServersCount(), 1);
    QCOMPARE(f.controller->getDefaultServerId(), QStringLiteral("G"));
}

void tst_ServersController::constructionLeavesAValidDefaultAlone()
{
    // B is second in the list, so falling back to the first entry would show as a changed default.
    Facade f({ withId(selfHostedUser("a"), "A"), withId(selfHostedUser("b"), "B") });
    f.controller->setDefaultServer("B");
    SignalRecorder signalsSeen(f.servers.get());
    // A second controller on the same repository: neither creating it nor checking the default may
    // send a signal when the default is valid.
    ServersController second(f.servers.get(), f.file.repo());
    second.ensureDefaultServerValid();
    QCOMPARE(signalsSeen.total(), 0);
    QCOMPARE(second.getDefaultServerId(), QStringLiteral("B"));
}

void tst_ServersController::renameServer_data()
{
    QTest::addColumn<QJsonObject>("json");
    QTest::addColumn<corvane::ErrorCode>("result");
    QTest::addColumn<QString>("storedName");
    QTest::addColumn<QString>("storedDescription");
    QTest::addColumn<bool>("overridden");

    // A gateway entry takes the new text as its name, keeps its description and is marked as
    // renamed by the user. The self-hosted kinds below take it as their description and get no
    // mark.
    QTest::newRow("gateway") << gateway("corvane-premium", "Old") << corvane::ErrorCode::NoError
                             << "New"
                             << "Gateway service Old" << true;
    QTest::newRow("admin") << selfHostedAdmin("Old") << corvane::ErrorCode::NoError << ""
                           << "New" << false;
    QTest::newRow("user") << selfHostedUser("Old") << corvane::ErrorCode::NoError << ""
                          << "New" << false;
    QTest::newRow("native") << native("Old") << corvane::ErrorCode::NoError << ""
                            << "New" << false;
    // The old service refuses the new name with its own error and keeps the old one.
    QTest::newRow("legacy") << legacyGateway("Old")
                            << corvane::ErrorCode::LegacyApiV1NotSupportedError << ""
                            << "Old" << false;
}

void tst_ServersController::renameServer()
{
    QFETCH(QJsonObject, json);
    QFETCH(corvane::ErrorCode, result);
    QFETCH(QString, storedName);
    QFETCH(QString, storedDescription);
    QFETCH(bool, overridden);
    Facade f({ withId(json, "S") });
    // Read before the rename and compared after the restart, since a new name must not change how
    // the entry is classified.
    const scu::ConfigType kind = f.servers->serverKind("S");
    SignalRecorder signalsSeen(f.servers.get());

    QCOMPARE(f.controller->renameServer("S", "New"), result);
    const bool renamed = result == corvane::ErrorCode::NoError;
    QCOMPARE(signalsSeen.count("serverEdited"), renamed ? 1 : 0);
    // Comes after the signal count, so this call for an unknown id has no part in it.
    QCOMPARE(f.controller->renameServer("unknown", "New"), corvane::ErrorCode::InternalError);

    f.restart();
    const QJsonObject stored = f.stored("S");
    // A missing key reads as an empty string, and a missing mark below as false, so the rows need
    // not tell absent from empty.
    QCOMPARE(stored.value("name").toString(), storedName);
    QCOMPARE(stored.value("description").toString(), storedDescription);
    QCOMPARE(stored.value("nameOverriddenByUser").toBool(), overridden);
    QCOMPARE(f.servers->serverKind("S"), kind);
    if (renamed)
        QCOMPARE(f.controller->notificationDisplayName("S"), QStringLiteral("New"));
    else
        QCOMPARE(stored, withId(json, "S"));
}

void tst_ServersController::setDefaultContainer_data()
{
    QTest::addColumn<QJsonObject>("json");
    QTest::addColumn<bool>("stored");

    QTest::newRow("admin, container not held") << selfHostedAdmin("a") << true;
    QTest::newRow("user") << selfHostedUser("a") << true;
    QTest::newRow("native") << native("a") << true;
    QTest::newRow("gateway") << gateway("corvane-premium", "g") << true;
    QTest::newRow("legacy") << legacyGateway("l") << false;
}

void tst_ServersController::setDefaultContainer()
{
    QFETCH(QJsonObject, json);
    QFETCH(bool, stored);
    Facade f({ withId(json, "S") });
    SignalRecorder signalsSeen(f.servers.get());
    f.controller->setDefaultContainer("S", DockerContainer::OpenVpn);
    // An unknown id is passed over in silence: the counts below allow one signal at most, the one
    // for S.
    f.controller->setDefaultContainer("unknown", DockerContainer::OpenVpn);
    QCOMPARE(signalsSeen.count("serverEdited"), stored ? 1 : 0);
    // The total equals the count of serverEdited, so no other signal goes with the change.
    QCOMPARE(signalsSeen.total(), stored ? 1 : 0);
    // Reading through a new repository shows that the value reached the file and not just memory.
    f.restart();
    QCOMPARE(f.controller->getDefaultContainer("S"),
             stored ? DockerContainer::OpenVpn : DockerContainer::None);
    // The container is stored by its text name, not as a number.
    if (stored)
        QCOMPARE(f.stored("S").value("defaultContainer").toString(),
                 QStringLiteral("corvane-openvpn"));
}

void tst_ServersController::serverCredentials_data()
{
    QTest::addColumn<QJsonObject>("json");
    QTest::addColumn<bool>("known");

    QTest::newRow("admin") << selfHostedAdmin("a") << true;
    QJsonObject portZero = selfHostedAdmin("a");
    portZero.insert("port", 0);
    // Stricter than buildServerDescription(), which puts 22 in place of port 0 and keeps the rest:
    // here port 0 makes the whole set of credentials unknown.
    QTest::newRow("admin with port 0") << portZero << false;
    QJsonObject noHost = selfHostedAdmin("a");
    noHost.remove("hostName");
    // One missing part empties all of them; the user name and the password are not handed out
    // without a host.
    QTest::newRow("admin without host") << noHost << false;
    QTest::newRow("user") << selfHostedUser("a") << false;
    QTest::newRow("gateway") << gateway("corvane-free", "g") << false;
}

void tst_ServersController::serverCredentials()
{
    QFETCH(QJsonObject, json);
    QFETCH(bool, known);
    Facade f({ withId(json, "S") });
    const corvane::ServerCredentials c = f.controller->getServerCredentials("S");
    if (known) {
        QCOMPARE(c.hostName, QStringLiteral("192.0.2.11"));
        QCOMPARE(c.userName, QStringLiteral("root"));
        QCOMPARE(c.secretData, QStringLiteral("secret"));
        QCOMPARE(c.port, 2222);
    } else {
        // Unknown credentials are an empty record with port 22, so a caller has to look at the
        // texts, not at the port.
        QVERIFY(c.hostName.isEmpty() && c.userName.isEmpty() && c.secretData.isEmpty());
        QCOMPARE(c.port, 22);
    }
    QCOMPARE(f.controller->getServerCredentials("unknown").port, 22);
}

void tst_ServersController::gatewayServiceDuplicates_data()
{
    QTest::addColumn<QString>("country");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("protocol");
    QTest::addColumn<bool>("exists");

    // All three values must match one and the same entry. Each row below that changes a single
    // value expects false, even if only the letter case of the protocol differs.
    QTest::newRow("same service") << "DE"
                                  << "corvane-free"
                                  << "cwg" << true;
    // The match is the last entry of the list, so the search has to go past the others.
    QTest::newRow("second server") << "FR"
                                   << "corvane-premium"
                                   << "xray" << true;
    QTest::newRow("protocol letter case") << "DE"
                                          << "corvane-free"
                                          << "CWG" << false;
    QTest::newRow("country differs") << "AT"
                                     << "corvane-free"
                                     << "cwg" << false;
    QTest::newRow("type differs") << "DE"
                                  << "corvane-premium"
                                  << "cwg" << false;
    // Three empty values must not match entries that are no gateway services, such as the
    // administered or the old-format one.
    QTest::newRow("only a legacy server") << ""
                                          << ""
                                          << "" << false;
}

void tst_ServersController::gatewayServiceDuplicates()
{
    QFETCH(QString, country);
    QFETCH(QString, type);
    QFETCH(QString, protocol);
    QFETCH(bool, exists);
    // The same four servers for each row; only the question changes.
    Facade f({ withId(selfHostedAdmin("a"), "A"), withId(legacyGateway("l"), "L"),
               withId(gateway("corvane-free", "g", "DE", "cwg"), "G1"),
               withId(gateway("corvane-premium", "p", "FR", "xray"), "G2") });
    QCOMPARE(f.controller->isServerFromApiAlreadyExists(country, type, protocol), exists);
}

void tst_ServersController::containersOfAServer_data()
{
    QTest::addColumn<QJsonObject>("json");
    QTest::addColumn<bool>("installed");
    QTest::addColumn<int>("count");

    const QJsonObject sftp{ { "container", "corvane-sftp" } };
    const QJsonObject ssxray{ { "container", "corvane-ssxray" } };
    QTest::newRow("ssxray only") << withContainers(selfHostedAdmin("a"), { ssxray }) << true << 1;
    // The map and the flag answer different questions: file sharing is in the map, so the count is
    // 1, but it does not count as installed.
    QTest::newRow("sftp only") << withContainers(selfHostedAdmin("a"), { sftp }) << false << 1;
    QTest::newRow("no containers") << withContainers(selfHostedUser("a"), {}) << false << 0;
    QTest::newRow("wireguard and sftp")
            << withContainers(selfHostedAdmin("a"), { wireguardContainer(), sftp }) << true << 2;
    QTest::newRow("legacy") << legacyGateway("l") << false << 0;
}

void tst_ServersController::containersOfAServer()
{
    QFETCH(QJsonObject, json);
    QFETCH(bool, installed);
    QFETCH(int, count);
    Facade f({ withId(json, "S") });
    QCOMPARE(f.controller->hasInstalledContainers("S"), installed);
    const auto containers = f.controller->getServerContainersMap("S");
    QCOMPARE(int(containers.size()), count);
    // Each key of the map must lead back to the config of that same container.
    for (auto it = containers.cbegin(); it != containers.cend(); ++it)
        QCOMPARE(f.controller->getContainerConfig("S", it.key()).container, it.key());
    // No row holds this container. Asking for it gives a config marked None instead of an error,
    // and so does an unknown server below.
    QCOMPARE(f.controller->getContainerConfig("S", DockerContainer::Telemt).container,
             DockerContainer::None);
    QCOMPARE(f.controller->getContainerConfig("unknown", DockerContainer::Sftp).container,
             DockerContainer::None);
    QVERIFY(!f.controller->hasInstalledContainers("unknown"));
    QVERIFY(f.controller->getServerContainersMap("unknown").isEmpty());
}

void tst_ServersController::notificationDisplayName_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("expected");

    QTest::newRow("named") << "A"
                           << "a";
    // An entry without a name is shown by its place counted from one: U has index 1 and becomes
    // "2", G has index 2 and becomes "3".
    QTest::newRow("unnamed, second in the list") << "U"
                                                 << "2";
    QTest::newRow("unnamed gateway") << "G"
                                     << "3";
    // An id that is not in the list is returned as it is, so the empty id gives an empty name.
    QTest::newRow("not listed") << "elsewhere"
                                << "elsewhere";
    QTest::newRow("empty id") << ""
                              << "";
}

void tst_ServersController::notificationDisplayName()
{
    QFETCH(QString, id);
    QFETCH(QString, expected);
    QJsonObject unnamedGateway = gateway("corvane-free", "");
    unnamedGateway.remove("name");
    unnamedGateway.remove("description");
    Facade f({ withId(selfHostedAdmin("a"), "A"), withId(unnamedAdmin(), "U"),
               withId(unnamedGateway, "G") });
    QCOMPARE(f.controller->notificationDisplayName(id), expected);
}

void tst_ServersController::legacyServers()
{
    Facade f({ withId(legacyGateway("l"), "L"), withId(gateway("corvane-free", "g"), "G") });
    QVERIFY(f.controller->isLegacyApiV1Server("L"));
    QVERIFY(!f.controller->isLegacyApiV1Server("G"));
    // An empty or unknown id is simply not an old-format server; no entry has to exist for the
    // question.
    QVERIFY(!f.controller->isLegacyApiV1Server(""));
    QVERIFY(!f.controller->isLegacyApiV1Server("unknown"));
    QCOMPARE(f.controller->getDefaultContainer("L"), DockerContainer::None);
    QVERIFY(f.controller->getServerContainersMap("L").isEmpty());
}

void tst_ServersController::descriptionsFollowTheList()
{
    QJsonObject dnsAdmin = selfHostedAdmin("a");
    // The DNS container next to WireGuard makes the description of A depend on the setting, which
    // the loop below switches.
    dnsAdmin.insert(
            "containers",
            QJsonArray{ wireguardContainer(), QJsonObject{ { "container", "corvane-dns" } } });
    Facade f({ withId(dnsAdmin, "A"), withId(legacyGateway("l"), "L"),
               withId(gateway("corvane-premium", "g"), "G") });
    // The default server is last in the list, so the checks would show it if the rows put the
    // default first.
    f.servers->setDefaultServer("G");

    for (const bool useCorvaneDns : { true, false }) {
        const QList<corvane::ServerDescription> rows =
                f.controller->buildServerDescriptions(useCorvaneDns);
        QCOMPARE(rows.size(), 3);
        QCOMPARE(rows.at(0).serverId, QStringLiteral("A"));
        QCOMPARE(rows.at(1).serverId, QStringLiteral("L"));
        QCOMPARE(rows.at(2).serverId, QStringLiteral("G"));
        // The versions 0, 1 and 2 belong to the self-hosted, the old and the present gateway
        // format, so each row was built as its own kind.
        QCOMPARE(rows.at(0).configVersion, 0);
        QCOMPARE(rows.at(1).configVersion, 1);
        QCOMPARE(rows.at(2).configVersion, 2);
        QCOMPARE(rows.at(0).description,
                 useCorvaneDns ? QStringLiteral("Corvane DNS | ") : QString());
        QCOMPARE(rows.at(2).name, QStringLiteral("g"));
    }

    // Removing the middle entry shifts G from row 2 to row 1: the rows are built from the current
    // list, not kept from the earlier call.
    f.controller->removeServer("L");
    const auto rows = f.controller->buildServerDescriptions(true);
    QCOMPARE(rows.size(), 2);
    QCOMPARE(rows.at(1).serverId, QStringLiteral("G"));
}

// A long list's rows are made in pieces: every row is still the one its
// entry makes alone, in the list's order.
void tst_ServersController::longListRowsAreEachEntrysOwn()
{
    QJsonArray stored;
    QStringList listed;
    for (int i = 0; i < 3500; ++i) {
        const QString id = QStringLiteral("id-%1").arg(i);
        // Four kinds take turns, and each name holds its number: A0, N1, G2, U3, A4 and so on. A
        // row shifted by one place therefore differs in id, name and kind.
        switch (i % 4) {
        case 0:
            stored.append(withId(selfHostedAdmin(QStringLiteral("A%1").arg(i)), id));
            break;
        case 1:
            stored.append(withId(native(QStringLiteral("N%1").arg(i)), id));
            break;
        case 2:
            stored.append(withId(gateway("corvane-premium", QStringLiteral("G%1").arg(i)), id));
            break;
        default:
            stored.append(withId(selfHostedUser(QStringLiteral("U%1").arg(i)), id));
            break;
        }
        listed.append(id);
    }
    Facade f(stored);
    // The list itself must be in order first; otherwise a wrong row below could not be blamed on
    // the building of the rows.
    QCOMPARE(f.servers->orderedServerIds(), listed);

    for (const bool useCorvaneDns : { true, false }) {
        const QList<corvane::ServerDescription> rows =
                f.controller->buildServerDescriptions(useCorvaneDns);
        QCOMPARE(rows.size(), listed.size());
        // A sample of 37 rows, 0 to 3492, keeps the test short, as each one is also built alone.
        // 97 leaves 1 when divided by 4, so the samples go through all four kinds: 0, 97, 194 and
        // 291 are admin, native, gateway and user.
        for (qsizetype i = 0; i < rows.size(); i += 97) {
            const std::optional<corvane::ServerDescription> alone =
                    f.controller->buildServerDescription(listed.at(i), useCorvaneDns);
            // Stops the test here if nothing came back, before alone is dereferenced below.
            QVERIFY(alone);
            QCOMPARE(rows.at(i).serverId, listed.at(i));
            QCOMPARE(rows.at(i).name, alone->name);
            QCOMPARE(rows.at(i).description, alone->description);
            QCOMPARE(rows.at(i).isServerFromGatewayApi, alone->isServerFromGatewayApi);
        }
        // The last row, 3499, is not in the sample, so the end of the list is checked by itself.
        QCOMPARE(rows.last().serverId, listed.last());
    }
}

// No window is needed, so a QCoreApplication is enough. The moc include stays last because the
// class with Q_OBJECT is defined above in this source file.
QTEST_GUILESS_MAIN(tst_ServersController)
#include "tst_serverscontroller.moc"
