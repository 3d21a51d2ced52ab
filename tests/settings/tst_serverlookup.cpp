// The questions about the whole server list that the pages ask on the
// window's thread, answered from keys kept as entries come and go: which
// administered servers reach an SSH host and port, whether a service key of a
// checksum or a service is listed, and the services the news request names.
// Each answer must follow the list through a read of the stored file (a long
// list is read in pieces on other threads), additions, edits and removals.
#include "serverentrysamples.h"
#include "settings/secureserversrepository.h"
#include "settingstestsupport.h"

#include <QTest>

using namespace serversamples;
using namespace settingstest;

namespace {

QJsonObject serviceKey(const QString &type, const QString &country, const QString &protocol,
                       int crc)
{
    QJsonObject entry = gateway(type, QStringLiteral("Key %1").arg(crc), country, protocol);
    entry.insert("crc", crc);
    return entry;
}

QStringList sorted(QStringList list)
{
    list.sort();
    return list;
}

} // namespace

class TestServerLookup : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { initTestEnvironment(); }
    void sshHostsFollowTheList();
    void serviceKeysFollowTheList();
    void aLongStoredListIsLookedUpAsRead();
};

// A host matches without case and in its ASCII form; only servers with
// complete SSH credentials count, each under its own port.
void TestServerLookup::sshHostsFollowTheList()
{
    SettingsFile file;
    SecureServersRepository repo(file.store());
    const QString a =
            repo.addServer({}, selfHostedAdmin("a", "Example.ORG"), Kind::SelfHostedAdmin).id;
    const QString b =
            repo.addServer({}, selfHostedAdmin("b", "example.org"), Kind::SelfHostedAdmin).id;
    const QString idn = repo.addServer({}, selfHostedAdmin("c", QStringLiteral("bücher.example")),
                                       Kind::SelfHostedAdmin)
                                .id;
    QCOMPARE(repo.addServer({}, selfHostedUser("user", "example.org"), Kind::SelfHostedUser).error,
             corvane::ErrorCode::NoError);
    QJsonObject noPassword = selfHostedAdmin("d", "example.org");
    noPassword.remove("password");
    QCOMPARE(
            repo.addServer({}, noPassword, serverConfigUtils::configTypeFromJson(noPassword)).error,
            corvane::ErrorCode::NoError);

    QCOMPARE(sorted(repo.serversReachingSsh("EXAMPLE.org", 2222)), sorted({ a, b }));
    QCOMPARE(repo.serversReachingSsh("example.org", 22), QStringList());
    QCOMPARE(repo.serversReachingSsh("xn--bcher-kva.example", 2222), QStringList{ idn });

    // Moved to another host, then removed: the key follows each step.
    QJsonObject moved = selfHostedAdmin("a", "elsewhere.example");
    repo.editServer(a, moved, Kind::SelfHostedAdmin);
    QCOMPARE(repo.serversReachingSsh("example.org", 2222), QStringList{ b });
    QCOMPARE(repo.serversReachingSsh("elsewhere.example", 2222), QStringList{ a });
    repo.removeServer(b);
    QCOMPARE(repo.serversReachingSsh("example.org", 2222), QStringList());
    repo.clearServers();
    QCOMPARE(repo.serversReachingSsh("elsewhere.example", 2222), QStringList());
}

// Each service counts while one key of it is listed.
void TestServerLookup::serviceKeysFollowTheList()
{
    SettingsFile file;
    SecureServersRepository repo(file.store());
    const QString free =
            repo.addServer({}, serviceKey("corvane-free", "DE", "cwg", 101), Kind::ApiV2Free).id;
    const QString premium =
            repo.addServer({}, serviceKey("corvane-premium", "FR", "xray", 202), Kind::ApiV2Premium)
                    .id;
    const QString second =
            repo.addServer({}, serviceKey("corvane-free", "DE", "cwg", 303), Kind::ApiV2Free).id;
    QVERIFY(repo.indexOfServerId(free) >= 0 && repo.indexOfServerId(premium) >= 0 &&
            repo.indexOfServerId(second) >= 0);

    QVERIFY(repo.hasServiceKeyChecksum(202));
    QVERIFY(!repo.hasServiceKeyChecksum(404));
    QVERIFY(repo.hasServiceKey("DE", "corvane-free", "cwg"));
    QVERIFY(!repo.hasServiceKey("DE", "corvane-free", "xray"));
    QCOMPARE(sorted(repo.serviceKeyCountryCodes()), QStringList({ "DE", "FR" }));
    QCOMPARE(sorted(repo.serviceKeyTypes()), QStringList({ "corvane-free", "corvane-premium" }));

    repo.removeServer(free);
    QVERIFY(repo.hasServiceKey("DE", "corvane-free", "cwg"));
    QVERIFY(!repo.hasServiceKeyChecksum(101));
    repo.removeServer(second);
    QVERIFY(!repo.hasServiceKey("DE", "corvane-free", "cwg"));
    QCOMPARE(repo.serviceKeyCountryCodes(), QStringList{ "FR" });
    QCOMPARE(repo.serviceKeyTypes(), QStringList{ "corvane-premium" });
}

// A list long enough to be read on other threads, then reopened from the file.
void TestServerLookup::aLongStoredListIsLookedUpAsRead()
{
    QJsonArray list;
    for (int i = 0; i < 3000; ++i) {
        list.append(withId(i % 2 ? selfHostedAdmin(QString::number(i),
                                                   QStringLiteral("host-%1.example").arg(i % 50))
                                 : serviceKey("corvane-free", QStringLiteral("C%1").arg(i % 7),
                                              "cwg", 1000 + i),
                           QStringLiteral("s-%1").arg(i)));
    }
    QVERIFY(compact(list).size() >= SecureServersRepository::backgroundLoadSize);
    {
        SettingsFile file;
        file.store()->setValue("Servers/serversList", compact(list));
        file.store()->flush();
    }
    forgetParsedCopy(appName());
    SettingsFile file;
    SecureServersRepository repo(file.store());
    QCOMPARE(repo.serversCount(), 3000);
    // Every 50th server from the second on is on host-1: 60 of 3,000.
    QCOMPARE(repo.serversReachingSsh("HOST-1.example", 2222).size(), 60);
    QVERIFY(repo.hasServiceKeyChecksum(1000 + 2998));
    QVERIFY(!repo.hasServiceKeyChecksum(1000 + 2999));
    QCOMPARE(repo.serviceKeyCountryCodes().size(), 7);
}

QTEST_GUILESS_MAIN(TestServerLookup)
#include "tst_serverlookup.moc"
