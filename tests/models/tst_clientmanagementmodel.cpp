/*
 * Qt Test cases that pin down how the client list model turns a JSON array of clients into rows
 * and roles, and how little a rename may change. A six-element sample table, ranging from a full
 * entry to a bare string, is loaded through updateModel, and the data functions tie their expected
 * values to its row numbers. Reads go through index and data, while clients returns the stored
 * array for comparison as a whole. Signal spies count resets and dataChanged emissions, so they
 * have to be created before the call they watch.
 */
#include "models/clientmanagementmodel.h"

#include <QAbstractItemModelTester>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>

using Roles = ClientManagementModel::Roles;

namespace {

// A client table as the client manager reads it from a WireGuard container.
QJsonArray wireGuardTable()
{
    // Rows 0 to 5 are a full entry, a name only, no userData, values of other JSON types, a
    // numeric id with a string as userData, and a bare string. Tests address them by position and
    // expect 6 rows, so inserting or reordering entries breaks the expectations below.
    return QJsonDocument::fromJson(R"([
        {"clientId": "aGVsbG8gd29ybGQgaGVsbG8gd29ybGQgaGVsbG8=",
         "userData": {"clientName": "Laptop", "creationDate": "Mon Mar 4 10:11:12 2024",
                      "latestHandshake": "2 minutes ago", "dataReceived": "1.5 MiB",
                      "dataSent": "310 KiB", "allowed_ips": "10.8.1.2/32"}},
        {"clientId": "cGhvbmU=", "userData": {"clientName": "Phone"}},
        {"clientId": "bm8tdXNlcmRhdGE="},
        {"clientId": "bnVtYmVycw==",
         "userData": {"clientName": 12, "dataReceived": 1048576, "dataSent": null,
                      "allowed_ips": ["10.8.1.5/32"], "creationDate": true}},
        {"clientId": 99, "userData": "not an object"},
        "not an object"
    ])")
            .array();
}

// The order matters: valuesReadAsTextsOnly compares the role at position i with the text at
// position i of its expected list, so values.at(1) is the client name.
const QList<int> allRoles{ Roles::ClientIdRole,     Roles::ClientNameRole,
                           Roles::CreationDateRole, Roles::LatestHandshakeRole,
                           Roles::DataReceivedRole, Roles::DataSentRole,
                           Roles::AllowedIpsRole };

} // namespace

class tst_ClientManagementModel : public QObject
{
    Q_OBJECT

private slots:
    void roleNames();
    // Qt Test calls the slot with the _data suffix first and then runs the slot of the same name
    // once for each row it added.
    void valuesReadAsTextsOnly_data();
    void valuesReadAsTextsOnly();
    void outsideIndexesAndRoles();
    void updateReplacesInOneReset();
    void renamePatchesOnlyTheName_data();
    void renamePatchesOnlyTheName();
    void renameOutsideTheRows_data();
    void renameOutsideTheRows();
};

void tst_ClientManagementModel::roleNames()
{
    ClientManagementModel model;
    const QHash<int, QByteArray> expected{
        { 257, "clientId" },        { 258, "clientName" },   { 259, "creationDate" },
        { 260, "latestHandshake" }, { 261, "dataReceived" }, { 262, "dataSent" },
        { 263, "allowedIps" },
    };
    QCOMPARE(model.roleNames(), expected);
}

void tst_ClientManagementModel::valuesReadAsTextsOnly_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QStringList>("values");

    QTest::newRow("full WireGuard row") << 0
                                        << QStringList{ "aGVsbG8gd29ybGQgaGVsbG8gd29ybGQgaGVsbG8=",
                                                        "Laptop",
                                                        "Mon Mar 4 10:11:12 2024",
                                                        "2 minutes ago",
                                                        "1.5 MiB",
                                                        "310 KiB",
                                                        "10.8.1.2/32" };
    QTest::newRow("name only") << 1 << QStringList{ "cGhvbmU=", "Phone", "", "", "", "", "" };
    QTest::newRow("no userData") << 2 << QStringList{ "bm8tdXNlcmRhdGE=", "", "", "", "", "", "" };
    // Row 3 holds 12 as name, 1048576 as received data, null, an array and true. None of them is
    // converted to text, so only the string clientId comes through.
    QTest::newRow("numbers and other types read as empty")
            << 3 << QStringList{ "bnVtYmVycw==", "", "", "", "", "", "" };
    QTest::newRow("userData not an object") << 4 << QStringList{ "", "", "", "", "", "", "" };
    QTest::newRow("element not an object") << 5 << QStringList{ "", "", "", "", "", "", "" };
}

void tst_ClientManagementModel::valuesReadAsTextsOnly()
{
    QFETCH(int, row);
    QFETCH(QStringList, values);

    ClientManagementModel model;
    // Created while the model is still empty, so the tester also follows the reset made by
    // updateModel. Declared after the model, it is destroyed before it.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.updateModel(wireGuardTable());

    QCOMPARE(model.rowCount(), 6);
    for (int i = 0; i < allRoles.size(); ++i) {
        const QVariant value = model.data(model.index(row, 0), allRoles.at(i));
        // The type is checked as well as the text, because toString alone would hide a difference:
        // an invalid QVariant also converts to an empty string.
        QCOMPARE(value.metaType(), QMetaType::fromType<QString>());
        QCOMPARE(value.toString(), values.at(i));
    }
}

void tst_ClientManagementModel::outsideIndexesAndRoles()
{
    ClientManagementModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QVERIFY(!model.data(model.index(0, 0), Roles::ClientIdRole).isValid());
    model.updateModel(wireGuardTable());

    QVERIFY(!model.data(model.index(0, 0), Qt::DisplayRole).isValid());
    // The model's roles run from 257 to 263, so 256 and 264 are the nearest numbers on either
    // side.
    QVERIFY(!model.data(model.index(0, 0), 256).isValid());
    QVERIFY(!model.data(model.index(0, 0), 264).isValid());
    // With six rows and one column, row 6 and column 1 are the first positions outside the table.
    QVERIFY(!model.data(model.index(6, 0), Roles::ClientIdRole).isValid());
    QVERIFY(!model.data(model.index(0, 1), Roles::ClientIdRole).isValid());
    QVERIFY(!model.data(QModelIndex(), Roles::ClientIdRole).isValid());
    ClientManagementModel other;
    other.updateModel(wireGuardTable());
    // Row 0, column 0 exists in both models, so a check of the numbers alone would accept this
    // index. The model has to notice that the index belongs to another model.
    QVERIFY(!model.data(other.index(0, 0), Roles::ClientIdRole).isValid());
}

void tst_ClientManagementModel::updateReplacesInOneReset()
{
    ClientManagementModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy aboutToReset(&model, &QAbstractItemModel::modelAboutToBeReset);
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);

    model.updateModel(wireGuardTable());
    QCOMPARE(model.clients(), wireGuardTable());
    const QJsonArray smaller{ QJsonObject{ { "clientId", "z" },
                                           { "userData", QJsonObject{ { "clientName", "Z" } } } } };
    // Going from six rows to one shows that the new array replaces the old one instead of being
    // merged or appended.
    model.updateModel(smaller);

    // Two loads so far give two of each signal. The load of an empty array further down comes
    // after these counts.
    QCOMPARE(aboutToReset.size(), 2);
    QCOMPARE(reset.size(), 2);
    QCOMPARE(model.rowCount(), 1);
    QCOMPARE(model.data(model.index(0, 0), Roles::ClientNameRole).toString(), QStringLiteral("Z"));
    model.updateModel({});
    QCOMPARE(model.rowCount(), 0);
}

void tst_ClientManagementModel::renamePatchesOnlyTheName_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QJsonObject>("expected");

    const QJsonArray table = wireGuardTable();
    // toObject returns a copy, so the changed userData has to be inserted back into its client
    // object before that object is used as the expected row.
    QJsonObject full = table.at(0).toObject();
    QJsonObject fullData = full.value("userData").toObject();
    fullData.insert("clientName", "Work laptop");
    full.insert("userData", fullData);
    QTest::newRow("every other key kept") << 0 << full;

    QJsonObject odd = table.at(3).toObject();
    QJsonObject oddData = odd.value("userData").toObject();
    oddData.insert("clientName", "Work laptop");
    odd.insert("userData", oddData);
    QTest::newRow("keys of other types kept") << 3 << odd;

    // Row 2 starts without userData, so the rename has to create the object, with clientName as
    // its single key.
    QTest::newRow("userData made with the name only")
            << 2
            << QJsonObject{ { "clientId", "bm8tdXNlcmRhdGE=" },
                            { "userData", QJsonObject{ { "clientName", "Work laptop" } } } };
}

void tst_ClientManagementModel::renamePatchesOnlyTheName()
{
    QFETCH(int, row);
    QFETCH(QJsonObject, expected);

    ClientManagementModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.updateModel(wireGuardTable());
    // The spies start after the table is loaded, so the reset from updateModel is not counted and
    // the expected zero refers to the rename alone.
    QSignalSpy dataChanged(&model, &QAbstractItemModel::dataChanged);
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);

    model.updateClientName(row, QStringLiteral("Work laptop"));

    QCOMPARE(reset.size(), 0);
    QCOMPARE(dataChanged.size(), 1);
    QCOMPARE(dataChanged.at(0).at(0).toModelIndex(), model.index(row, 0));
    QCOMPARE(dataChanged.at(0).at(1).toModelIndex(), model.index(row, 0));
    // 258 is the clientName role. Naming it alone tells views that the other roles of the row need
    // no new read.
    QCOMPARE(dataChanged.at(0).at(2).value<QList<int>>(), QList<int>{ 258 });

    QCOMPARE(model.data(model.index(row, 0), Roles::ClientNameRole).toString(),
             QStringLiteral("Work laptop"));
    QJsonArray table = wireGuardTable();
    // Comparing the whole array also proves that the other five rows kept their contents.
    table.replace(row, expected);
    QCOMPARE(model.clients(), table);
    // The other roles of the row read as before.
    ClientManagementModel before;
    // A second model with the unrenamed table supplies the baseline, so each role is compared as a
    // QVariant, not just as text.
    before.updateModel(wireGuardTable());
    for (int role : allRoles) {
        if (role != Roles::ClientNameRole)
            QCOMPARE(model.data(model.index(row, 0), role),
                     before.data(before.index(row, 0), role));
    }
}

void tst_ClientManagementModel::renameOutsideTheRows_data()
{
    QTest::addColumn<int>("row");
    QTest::newRow("-1") << -1;
    // Valid rows are 0 to 5, which makes 6 the first one past the end.
    QTest::newRow("size") << 6;
    QTest::newRow("far beyond") << 1000;
}

void tst_ClientManagementModel::renameOutsideTheRows()
{
    QFETCH(int, row);
    ClientManagementModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.updateModel(wireGuardTable());
    QSignalSpy dataChanged(&model, &QAbstractItemModel::dataChanged);

    // A row outside the table has to be ignored: no signal, no new client and no change to the
    // stored array.
    model.updateClientName(row, QStringLiteral("Nobody"));

    QCOMPARE(dataChanged.size(), 0);
    QCOMPARE(model.clients(), wireGuardTable());
    QCOMPARE(model.rowCount(), 6);
}

// The guiless main creates a QCoreApplication, so no display is needed. The moc include below it
// is required because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(tst_ClientManagementModel)
#include "tst_clientmanagementmodel.moc"
