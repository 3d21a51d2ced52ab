/*
 * Checks ServersModel, which shows a list of ServerDescription values as rows and marks each row
 * whose id equals the default server id. Two kinds of input are used: StoredServers writes a
 * settings file with six server entries and lets the repository and the controller turn it into
 * descriptions, while bare() makes descriptions with little more than an id for tests about
 * signals and the default mark. The tests fill the model through updateModel, which resets it, or
 * move the mark through setDefaultServerId, which must not reset it, and read back by row and
 * role.
 */
#include "core/protocolconstants.h"
#include "models/serversmodel.h"
#include "settings/secureserversrepository.h"
#include "settings/serverscontroller.h"
#include "tests/settings/serverentrysamples.h"
#include "tests/settings/settingstestsupport.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using corvane::DockerContainer;
using corvane::ServerDescription;
using namespace serversamples;

namespace {

// A user entry whose dns1 is the built-in DNS address; the rows test expects such a server to be
// described with the prefix "Corvane DNS | " before its host.
QJsonObject corvaneDnsUser(const QString &name, const QString &host)
{
    QJsonObject entry = selfHostedUser(name, host);
    entry.insert("dns1", QString(corvane::protocols::dns::corvaneDnsIp));
    return entry;
}

QJsonObject premiumGateway(const QString &name, const QJsonObject &extraApi)
{
    QJsonObject entry = gateway("corvane-premium", name);
    QJsonObject api = entry.value("api_config").toObject();
    for (auto it = extraApi.begin(); it != extraApi.end(); ++it)
        api.insert(it.key(), it.value());
    // toObject() gave a copy, so the changed object has to be put back or the added keys would be
    // lost.
    entry.insert("api_config", api);
    return entry;
}

// The descriptions the servers facade builds from a stored list with one
// entry of every kind, so the model sees what the program hands it.
struct StoredServers
{
    // Order matters: the controller is given a raw pointer to the repository, and both are given
    // objects obtained from file. Members are destroyed in reverse, so the users go before what
    // they use.
    settingstest::SettingsFile file;
    std::unique_ptr<SecureServersRepository> servers;
    std::unique_ptr<ServersController> controller;

    StoredServers()
    {
        // The end date is taken from the clock, ten days ahead, because a fixed date would in time
        // turn from expiring soon into expired.
        const QString soon = QDateTime::currentDateTimeUtc().addDays(10).toString(Qt::ISODate);
        const QJsonArray stored{
            withId(selfHostedAdmin("Admin box", "192.0.2.11"), "id-admin"),
            withId(corvaneDnsUser("Shared box", "192.0.2.12"), "id-user"),
            withId(native("Imported", "198.51.100.20"), "id-native"),
            withId(premiumGateway("Gateway", { { "subscription_expired_by_server", true } }),
                   "id-gw-expired"),
            withId(premiumGateway("Gateway soon",
                                  { { "subscription", QJsonObject{ { "end_date", soon } } } }),
                   "id-gw-soon"),
            withId(legacyGateway("Old service"), "id-legacy"),
        };
        // The list is in the file before the repository is made, so the repository finds it no
        // matter when it first reads.
        file.writeRaw({ { "Servers/serversList", compact(stored) } });
        servers = std::make_unique<SecureServersRepository>(file.store());
        controller = std::make_unique<ServersController>(servers.get(), file.repo());
    }

    QList<ServerDescription> descriptions() const
    {
        return controller->buildServerDescriptions(true);
    }
};

// Reads the ids back through the model in row order, so a test can check both which rows there are
// and their order, and use indexOf to find a row.
QStringList ids(const QAbstractItemModel &model)
{
    QStringList out;
    for (int row = 0; row < model.rowCount(); ++row)
        out << model.data(model.index(row, 0), ServersModel::ServerIdRole).toString();
    return out;
}

ServerDescription bare(const QString &id)
{
    ServerDescription d;
    d.serverId = id;
    d.name = id;
    return d;
}

} // namespace

class tst_ServersModel : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this once before the other slots, so the environment is ready before the first
    // StoredServers is built.
    void initTestCase() { settingstest::initTestEnvironment(); }

    void roleNames();
    void empty();
    void rowsFromStoredServers_data();
    void rowsFromStoredServers();
    void invalidQueries();
    void updateModelResetsOnce();
    void defaultIdMatchingNoRow();
    void setDefaultServerId_data();
    void setDefaultServerId();
    void serverCredentials_data();
    void serverCredentials();
};

void tst_ServersModel::roleNames()
{
    ServersModel model;
    const QHash<int, QByteArray> expected{
        { 257, "name" },
        { 258, "serverDescription" },
        { 259, "hostName" },
        { 260, "serverId" },
        { 261, "credentialsLogin" },
        { 262, "isDefault" },
        { 263, "hasWriteAccess" },
        { 264, "defaultContainer" },
        { 265, "hasInstalledContainers" },
        { 266, "isServerFromGatewayApi" },
        { 267, "isSubscriptionExpired" },
        { 268, "isSubscriptionExpiringSoon" },
    };
    QCOMPARE(model.roleNames(), expected);
}

void tst_ServersModel::empty()
{
    ServersModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    QCOMPARE(model.rowCount(), 0);
    // The range covers the twelve roles, 257 to 268, and one number on either side. Row 0 does not
    // exist here, so each must give an invalid QVariant.
    for (int role = 256; role <= 269; ++role)
        QVERIFY(!model.data(0, role).isValid());
    // Asking for the credentials of a row that does not exist gives an object with empty strings
    // and port 22, so the caller gets no separate error.
    const corvane::ServerCredentials credentials = model.serverCredentials(0);
    QVERIFY(credentials.hostName.isEmpty());
    QVERIFY(credentials.userName.isEmpty());
    QVERIFY(credentials.secretData.isEmpty());
    QCOMPARE(credentials.port, 22);
}

void tst_ServersModel::rowsFromStoredServers_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("serverDescription");
    QTest::addColumn<QString>("hostName");
    QTest::addColumn<QString>("login");
    QTest::addColumn<bool>("writeAccess");
    QTest::addColumn<bool>("installed");
    QTest::addColumn<bool>("fromGateway");
    QTest::addColumn<bool>("expired");
    QTest::addColumn<bool>("expiringSoon");

    // Kind 0 rows show the host right after their prefix (or alone);
    // gateway rows show their text alone although they carry a host too.
    QTest::newRow("self-hosted admin, bare host")
            << "id-admin"
            << "Admin box"
            << "192.0.2.11"
            << "192.0.2.11"
            << "root" << true << true << false << false << false;
    QTest::newRow("self-hosted user, built-in DNS prefix")
            << "id-user"
            << "Shared box"
            << "Corvane DNS | 192.0.2.12"
            << "192.0.2.12"
            << "" << false << true << false << false << false;
    QTest::newRow("native") << "id-native"
                            << "Imported"
                            << "198.51.100.20"
                            << "198.51.100.20"
                            << "" << false << true << false << false << false;
    QTest::newRow("gateway, expired") << "id-gw-expired"
                                      << "Gateway"
                                      << "Gateway service Gateway"
                                      << "203.0.113.5"
                                      << "" << false << false << true << true << false;
    QTest::newRow("gateway, expiring soon") << "id-gw-soon"
                                            << "Gateway soon"
                                            << "Gateway service Gateway soon"
                                            << "203.0.113.5"
                                            << "" << false << false << true << false << true;
    // A legacy gateway entry does not count as coming from the gateway API, so fromGateway stays
    // false, and its description is the bare name without "Gateway service".
    QTest::newRow("legacy gateway") << "id-legacy"
                                    << "Old service"
                                    << "Old service"
                                    << "203.0.113.9"
                                    << "" << false << false << false << false << false;
}

void tst_ServersModel::rowsFromStoredServers()
{
    QFETCH(QString, id);
    StoredServers stored;
    const QList<ServerDescription> descriptions = stored.descriptions();
    QCOMPARE(descriptions.size(), 6);

    ServersModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    model.updateModel(descriptions, "id-native");
    // Rows must follow the stored order. Passing this check also means that the id is in the list,
    // so row is a usable position for descriptions.at() below.
    QCOMPARE(ids(model),
             QStringList({ "id-admin", "id-user", "id-native", "id-gw-expired", "id-gw-soon",
                           "id-legacy" }));

    const int row = ids(model).indexOf(id);
    const ServerDescription &d = descriptions.at(row);
    QCOMPARE(model.data(row, ServersModel::NameRole).toString(), d.name);
    QTEST(model.data(row, ServersModel::NameRole).toString(), "name");
    QTEST(model.data(row, ServersModel::ServerDescriptionRole).toString(), "serverDescription");
    QTEST(model.data(row, ServersModel::HostNameRole).toString(), "hostName");
    QTEST(model.data(row, ServersModel::CredentialsLoginRole).toString(), "login");
    QCOMPARE(model.data(row, ServersModel::IsDefaultRole).toBool(), id == "id-native");
    QTEST(model.data(row, ServersModel::HasWriteAccessRole).toBool(), "writeAccess");
    QTEST(model.data(row, ServersModel::HasInstalledContainersRole).toBool(), "installed");
    QTEST(model.data(row, ServersModel::IsServerFromGatewayApiRole).toBool(), "fromGateway");
    QTEST(model.data(row, ServersModel::IsSubscriptionExpiredRole).toBool(), "expired");
    QTEST(model.data(row, ServersModel::IsSubscriptionExpiringSoonRole).toBool(), "expiringSoon");

    const QVariant container = model.data(row, ServersModel::DefaultContainerRole);
    // The type is checked apart from the value because value<DockerContainer>() may also convert
    // from a plain integer.
    QCOMPARE(container.metaType(), QMetaType::fromType<DockerContainer>());
    QCOMPARE(container.value<DockerContainer>(), d.defaultContainer);
}

void tst_ServersModel::invalidQueries()
{
    StoredServers stored;
    ServersModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    model.updateModel(stored.descriptions(), QString());

    ServersModel other;
    other.updateModel(stored.descriptions(), QString());
    // A valid query first, so the failures below come from the row, role or index. Six rows are
    // numbered 0 to 5, which makes 6 the first one past the end; 256 and 269 lie next to the role
    // range.
    QVERIFY(model.data(0, ServersModel::NameRole).isValid());
    QVERIFY(!model.data(-1, ServersModel::NameRole).isValid());
    QVERIFY(!model.data(6, ServersModel::NameRole).isValid());
    QVERIFY(!model.data(0, Qt::DisplayRole).isValid());
    QVERIFY(!model.data(0, 256).isValid());
    QVERIFY(!model.data(0, 269).isValid());
    QVERIFY(!model.data(QModelIndex(), ServersModel::NameRole).isValid());
    QVERIFY(!model.data(other.index(0, 0), ServersModel::NameRole).isValid());
}

void tst_ServersModel::updateModelResetsOnce()
{
    ServersModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    QSignalSpy aboutToReset(&model, &QAbstractItemModel::modelAboutToBeReset);
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);

    // List and default id change in one call, and each call must give one pair of reset signals.
    // The list goes from two rows to one, and the second default id must replace the first: row 0
    // is then "c" and marked.
    model.updateModel({ bare("a"), bare("b") }, "b");
    model.updateModel({ bare("c") }, "c");
    QCOMPARE(aboutToReset.size(), 2);
    QCOMPARE(reset.size(), 2);
    QCOMPARE(changed.size(), 0);
    QCOMPARE(ids(model), QStringList({ "c" }));
    QVERIFY(model.data(0, ServersModel::IsDefaultRole).toBool());
}

void tst_ServersModel::defaultIdMatchingNoRow()
{
    ServersModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    // The comparison is exact: an id differing only in case is another id.
    model.updateModel({ bare("a"), bare("b") }, "A");
    for (int row = 0; row < model.rowCount(); ++row)
        QCOMPARE(model.data(row, ServersModel::IsDefaultRole).toBool(), false);
}

void tst_ServersModel::setDefaultServerId_data()
{
    QTest::addColumn<QString>("initial");
    QTest::addColumn<QString>("next");
    QTest::addColumn<QList<int>>("notifiedRows");
    QTest::addColumn<int>("defaultRow");

    // The columns are the id before, the id after, the rows that must get dataChanged, and the
    // marked row, where -1 means that no row is marked. In "between rows" the mark goes from "c",
    // row 2, to "a", row 0, and the old row is notified before the new one.
    QTest::newRow("same id") << "b"
                             << "b" << QList<int>{} << 1;
    QTest::newRow("empty to empty") << ""
                                    << "" << QList<int>{} << -1;
    // An id that no row has clears the mark: row 1 is told that it lost it, and there is no new
    // row to tell.
    QTest::newRow("unknown id") << "b"
                                << "x" << QList<int>{ 1 } << -1;
    QTest::newRow("unknown to unknown") << "x"
                                        << "y" << QList<int>{} << -1;
    QTest::newRow("from empty") << ""
                                << "c" << QList<int>{ 2 } << 2;
    QTest::newRow("to empty") << "a"
                              << "" << QList<int>{ 0 } << -1;
    QTest::newRow("between rows") << "c"
                                  << "a" << QList<int>{ 2, 0 } << 0;
    QTest::newRow("case differs") << "a"
                                  << "A" << QList<int>{ 0 } << -1;
    QTest::newRow("duplicate id, first row") << "a"
                                             << "d" << QList<int>{ 0, 3 } << -2;
}

void tst_ServersModel::setDefaultServerId()
{
    QFETCH(QString, initial);
    QFETCH(QString, next);
    QFETCH(QList<int>, notifiedRows);
    QFETCH(int, defaultRow);

    ServersModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    // The starting id is set before the spies are attached, so the reset of this update is not
    // counted.
    model.updateModel({ bare("a"), bare("b"), bare("c"), bare("d"), bare("d") }, initial);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);

    model.setDefaultServerId(next);

    QCOMPARE(reset.size(), 0);
    QCOMPARE(changed.size(), notifiedRows.size());
    for (int i = 0; i < notifiedRows.size(); ++i) {
        const QList<QVariant> args = changed.at(i);
        // The arguments are the first index, the last index and the roles. Both indexes must name
        // the same row, so a signal covers one row and views need to reread only the default mark.
        QCOMPARE(args.at(0).toModelIndex().row(), notifiedRows.at(i));
        QCOMPARE(args.at(1).toModelIndex().row(), notifiedRows.at(i));
        QCOMPARE(args.at(2).value<QList<int>>(), QList<int>{ ServersModel::IsDefaultRole });
    }

    // Rows with the same id share the mark; defaultRow -2 is the two "d" rows.
    for (int row = 0; row < model.rowCount(); ++row) {
        const bool expected = defaultRow == -2 ? row >= 3 : row == defaultRow;
        QCOMPARE(model.data(row, ServersModel::IsDefaultRole).toBool(), expected);
    }
}

void tst_ServersModel::serverCredentials_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("host");
    QTest::addColumn<QString>("user");
    QTest::addColumn<bool>("hasSecret");
    QTest::addColumn<int>("port");

    // Row numbers follow the stored list: 0 is the admin entry, 1 the shared user, 3 the expired
    // gateway. Of these only the admin has a login, a secret and its own port, 2222; the others
    // fall back to 22. The gateway gives no host here although its HostNameRole holds one.
    QTest::newRow("self-hosted admin") << 0 << "192.0.2.11"
                                       << "root" << true << 2222;
    QTest::newRow("self-hosted user") << 1 << "192.0.2.12"
                                      << "" << false << 22;
    QTest::newRow("gateway") << 3 << ""
                             << "" << false << 22;
    QTest::newRow("negative row") << -1 << ""
                                  << "" << false << 22;
    QTest::newRow("past the end") << 6 << ""
                                  << "" << false << 22;
}

void tst_ServersModel::serverCredentials()
{
    QFETCH(int, row);
    StoredServers stored;
    ServersModel model;
    model.updateModel(stored.descriptions(), QString());

    const corvane::ServerCredentials credentials = model.serverCredentials(row);
    QTEST(credentials.hostName, "host");
    QTEST(credentials.userName, "user");
    // Only the presence of a secret is compared, so its value appears neither in the table nor in
    // a failure message.
    QTEST(!credentials.secretData.isEmpty(), "hasSecret");
    QTEST(int(credentials.port), "port");
}

QTEST_GUILESS_MAIN(tst_ServersModel)
#include "tst_serversmodel.moc"
