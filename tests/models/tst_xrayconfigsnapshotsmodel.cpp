/*
 * Drives the list model of saved Xray configurations through creating, loading, removing,
 * exporting, importing and applying copies. A test usually seeds the stored list, acts on the
 * model, then compares three views: the rows, the signals sent and the bytes in the settings
 * store. The model reads its list from the repository when it is built and again on reload(), and
 * a change must reach the store before the rows change. The editor model is the other end: copies
 * are taken from its working settings and applied back to it. Refused or out-of-range calls must
 * leave rows, signals and bytes as they were.
 */
#include "core/protocolconstants.h"
#include "models/xrayconfigmodel.h"
#include "models/xrayconfigsnapshotsmodel.h"
#include "tests/settings/settingstestsupport.h"

#include <QAbstractItemModelTester>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using corvane::XrayServerConfig;
using Roles = XrayConfigSnapshotsModel::Roles;

namespace x = corvane::protocols::xray;

namespace {

// Matches the bare lower-case form: the third group starts with the version digit 4, the fourth
// with the variant digit 8, 9, a or b. An id in braces or capitals fails. Only generated ids are
// held to this, since an import keeps a given id such as "mine".
const QRegularExpression uuidV4(
        QStringLiteral("^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$"));

// Takes the strings as they are, so tests can also pass values the labels do not know, such as
// "grpc". The site is fixed to give a non-default field that can be looked for after a reload. An
// empty port has a meaning of its own when the copy is applied.
XrayServerConfig settingsWith(const QString &transport, const QString &security,
                              const QString &port = QString())
{
    XrayServerConfig config;
    config.xrayTransport = transport;
    config.xraySecurity = security;
    config.port = port;
    config.site = QStringLiteral("www.example.com");
    return config;
}

// The list as the file holds it, past the repository's reading.
QByteArray storedBytes(const SecureAppSettingsRepository &settings)
{
    return settings.value(QStringLiteral("Xray/savedConfigs")).toByteArray();
}

// QJsonObject keeps its keys sorted, so equal content gives equal bytes and the tests can compare
// stored lists byte for byte.
QByteArray compact(const QJsonArray &array)
{
    return QJsonDocument(array).toJson(QJsonDocument::Compact);
}

// The settings file, the editor and the list model on them. Every check of
// what was stored reopens the file, as a new run of the program would, so the
// store's cache cannot hide a write that never reached it.
struct Fixture
{
    // The member order matters: destruction runs from the bottom up, so the tester goes before the
    // model it watches, and the model before the editor and the repository it was given pointers
    // to.
    settingstest::SettingsFile file;
    XrayConfigModel editor;
    std::unique_ptr<XrayConfigSnapshotsModel> model;
    std::unique_ptr<QAbstractItemModelTester> tester;

    Fixture() { open(); }

    // Writes the stored list as an earlier run left it, then loads it.
    explicit Fixture(const QByteArray &stored)
    {
        // The raw value has to be in place before open(), because the model loads its rows while
        // it is being constructed and the tests look at them without calling reload().
        file.writeRaw({ { QStringLiteral("Xray/savedConfigs"), stored } });
        open();
    }

    // Builds the model on whatever repository the file has at the moment. The tester stays
    // attached to it and turns any inconsistent row signal or index into a failure of the running
    // test, so row changes are checked even where a test does not ask.
    void open()
    {
        model = std::make_unique<XrayConfigSnapshotsModel>(file.repo(), &editor);
        tester = std::make_unique<QAbstractItemModelTester>(
                model.get(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    }

    // What the file holds; the model is made anew from it afterwards.
    QByteArray storedOnDisk()
    {
        // The old model must be gone before the file is reopened, and the tester before the model.
        // Callers should take ids and rows out of the model first, and attach new spies
        // afterwards: those on the old model hear nothing from its successor. The editor is not
        // rebuilt and keeps its working settings.
        tester.reset();
        model.reset();
        file.reopen();
        const QByteArray stored = storedBytes(*file.repo());
        open();
        return stored;
    }

    // An invalid value also turns into an empty string, so this cannot tell a missing value from
    // an empty one. Where that matters, the tests call data() and check isValid().
    QString text(int row, int role) const
    {
        return model->data(model->index(row, 0), role).toString();
    }
    QStringList column(int role) const
    {
        QStringList out;
        for (int row = 0; row < model->rowCount(); ++row)
            out << text(row, role);
        return out;
    }
};

// A stored list is compact JSON of one object per row, in row order.
void verifyStoredList(const QByteArray &stored, const QStringList &ids)
{
    // A failed check here returns from this helper only. The failure is recorded, but the calling
    // test goes on with its next statement.
    QVERIFY2(!stored.contains('\n') && !stored.contains("  "), stored.constData());
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(stored, &error);
    QCOMPARE(error.error, QJsonParseError::NoError);
    QVERIFY(document.isArray());
    QStringList storedIds;
    for (const QJsonValue &element : document.array()) {
        // Needed because toObject() on a non-object gives an empty object, whose id reads as an
        // empty string and would pass for a row that is expected to have no id.
        QVERIFY(element.isObject());
        storedIds << element.toObject().value("id").toString();
    }
    QCOMPARE(storedIds, ids);
    // Parsing and writing again must give the same bytes, which also catches odd spacing or key
    // order that the id comparison would let through.
    QCOMPARE(stored, compact(document.array()));
}

} // namespace

// Qt Test runs the private slots as tests, and a slot ending in _data supplies the rows for the
// one it is named after. Tests that need a settings file make their own, so none depends on what
// another left behind.
class tst_XrayConfigSnapshotsModel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { settingstest::initTestEnvironment(); }

    void rolesAndOutsideIndexes();
    void displayNames_data();
    void displayNames();
    void createStoresWholeListInRowOrder();
    void createFromEditorTakesWorkingSettings();
    void withoutEditorNothingHappens();
    void storedListLoads_data();
    void storedListLoads();
    void reloadReadsChangesMadeElsewhere();
    void removeStoresBeforeAnnouncing();
    void refusedByTheStoreStays();
    void outOfRangeIndexesAreIgnored_data();
    void outOfRangeIndexesAreIgnored();
    void exportIsIndentedJson();
    void exportThenImportAppendsACopy();
    void importFillsWhatIsMissing_data();
    void importFillsWhatIsMissing();
    void importRefusesWhatIsNotAnObject_data();
    void importRefusesWhatIsNotAnObject();
    void applyFillsTheEditor_data();
    void applyFillsTheEditor();
};

void tst_XrayConfigSnapshotsModel::rolesAndOutsideIndexes()
{
    // A local time written as Qt::ISODate carries no zone offset and is read back as local time,
    // so the expected text holds in any time zone. Day 9 and month 3 differ and have one digit
    // each, which shows both the day-first order and the leading zeros; the 42 seconds must not
    // appear.
    const QDateTime created(QDate(2024, 3, 9), QTime(7, 5, 42));
    const QJsonArray stored{ QJsonObject{
            { "id", "0d6f1c2a-3b4e-4f50-8a61-7b8c9d0e1f20" },
            { "displayName", "Office" },
            { "createdAt", created.toString(Qt::ISODate) },
            { "serverConfig", settingsWith("xhttp", "tls").toJson() },
    } };
    Fixture f(compact(stored));

    // The role numbers are written out instead of taken from Roles, so renumbering the enum is
    // noticed. Qt::UserRole is 256, and the first role is one above it.
    const QHash<int, QByteArray> expected{ { 257, "configId" },
                                           { 258, "configName" },
                                           { 259, "configDate" } };
    QCOMPARE(f.model->roleNames(), expected);
    QCOMPARE(f.model->rowCount(), 1);
    QCOMPARE(f.text(0, Roles::ConfigIdRole),
             QStringLiteral("0d6f1c2a-3b4e-4f50-8a61-7b8c9d0e1f20"));
    QCOMPARE(f.text(0, Roles::ConfigNameRole), QStringLiteral("Office"));
    QCOMPARE(f.text(0, Roles::ConfigDateRole), QStringLiteral("09.03.2024 07:05"));

    // Neither a standard role nor 260, one past the last own role, may yield a value. The same
    // goes for row 1 of a one-row list and for the invalid index.
    QVERIFY(!f.model->data(f.model->index(0, 0), Qt::DisplayRole).isValid());
    QVERIFY(!f.model->data(f.model->index(0, 0), 260).isValid());
    QVERIFY(!f.model->data(f.model->index(1, 0), Roles::ConfigIdRole).isValid());
    QVERIFY(!f.model->data(QModelIndex(), Roles::ConfigIdRole).isValid());
    // This model loads the same single row, so its index (0, 0) is valid and differs from the
    // right one only in the model it belongs to. Looking at row and column alone would wrongly
    // answer it.
    XrayConfigSnapshotsModel other(f.file.repo(), nullptr);
    QVERIFY(!f.model->data(other.index(0, 0), Roles::ConfigIdRole).isValid());
}

void tst_XrayConfigSnapshotsModel::displayNames_data()
{
    // A name is the transport label, a blank and the security label. Each half falls back on its
    // own: an unknown transport reads "RAW (TCP)" and an unknown security "None", so "xhttp" with
    // "TLS" gives "XHTTP None".
    QTest::addColumn<QString>("transport");
    QTest::addColumn<QString>("security");
    QTest::addColumn<QString>("name");

    QTest::newRow("raw reality") << "raw"
                                 << "reality"
                                 << "RAW (TCP) Reality";
    QTest::newRow("xhttp tls") << "xhttp"
                               << "tls"
                               << "XHTTP TLS";
    QTest::newRow("mkcp none") << "mkcp"
                               << "none"
                               << "mKCP None";
    QTest::newRow("empty transport and security") << ""
                                                  << ""
                                                  << "RAW (TCP) None";
    QTest::newRow("unknown transport") << "grpc"
                                       << "tls"
                                       << "RAW (TCP) TLS";
    // Labels compare exactly: other spellings are not the known values.
    QTest::newRow("transport in capitals") << "XHTTP"
                                           << "tls"
                                           << "RAW (TCP) TLS";
    QTest::newRow("security in capitals") << "xhttp"
                                          << "TLS"
                                          << "XHTTP None";
    QTest::newRow("reality with a capital") << "mkcp"
                                            << "Reality"
                                            << "mKCP None";
    // The stored choice names the copy, even where the engine would not use it.
    QTest::newRow("mkcp with reality as stored") << "mkcp"
                                                 << "reality"
                                                 << "mKCP Reality";
}

void tst_XrayConfigSnapshotsModel::displayNames()
{
    QFETCH(QString, transport);
    QFETCH(QString, security);
    QFETCH(QString, name);
    // The function is static and works from the settings alone, so no settings file or model is
    // needed here.
    QCOMPARE(XrayConfigSnapshotsModel::buildDisplayName(settingsWith(transport, security)), name);
}

void tst_XrayConfigSnapshotsModel::createStoresWholeListInRowOrder()
{
    Fixture f;
    QCOMPARE(f.model->rowCount(), 0);
    QSignalSpy inserted(f.model.get(), &QAbstractItemModel::rowsInserted);

    // The second of slack on both sides is for the stored times, which keep whole seconds. A copy
    // made at 12:00:05.7 reads back as 12:00:05.0, which would lie before a start taken at
    // 12:00:05.6 but not before 12:00:04.6.
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    f.model->createFromCurrent(settingsWith("xhttp", "tls", "8443"));
    f.model->createFromCurrent(settingsWith("raw", "reality"));
    f.model->createFromCurrent(settingsWith("xhttp", "tls", "8443"));
    const QDateTime after = QDateTime::currentDateTime().addSecs(1);

    QCOMPARE(inserted.size(), 3);
    for (int i = 0; i < 3; ++i) {
        // Arguments 1 and 2 of rowsInserted are the first and last new row. Both equal to i means
        // that each copy was appended at the end by a signal of its own.
        QCOMPARE(inserted.at(i).at(1).toInt(), i);
        QCOMPARE(inserted.at(i).at(2).toInt(), i);
    }
    // Equal settings still make two copies, each with its own random id.
    const QStringList ids = f.column(Roles::ConfigIdRole);
    for (const QString &id : ids)
        QVERIFY2(uuidV4.match(id).hasMatch(), qPrintable(id));
    QCOMPARE(QSet<QString>(ids.cbegin(), ids.cend()).size(), 3);
    QCOMPARE(f.column(Roles::ConfigNameRole),
             QStringList({ "XHTTP TLS", "RAW (TCP) Reality", "XHTTP TLS" }));
    for (const XrayConfigSnapshot &s : f.model->snapshots()) {
        QVERIFY(s.createdAt >= before && s.createdAt <= after);
        // Local time is what lets the stored text go without an offset; a UTC time would be
        // written with a trailing Z.
        QCOMPARE(s.createdAt.timeSpec(), Qt::LocalTime);
    }

    const QByteArray stored = f.storedOnDisk();
    verifyStoredList(stored, ids);
    // The next run reads back what was made: the same rows, names, times to
    // the second, and settings.
    QCOMPARE(f.column(Roles::ConfigIdRole), ids);
    QCOMPARE(f.column(Roles::ConfigNameRole),
             QStringList({ "XHTTP TLS", "RAW (TCP) Reality", "XHTTP TLS" }));
    const QJsonArray array = QJsonDocument::fromJson(stored).array();
    for (int row = 0; row < 3; ++row) {
        const XrayConfigSnapshot &s = f.model->snapshots().at(row);
        QCOMPARE(s.toJson(), array.at(row).toObject());
        QVERIFY(s.createdAt >= before && s.createdAt <= after);
    }
    // Comparing the row with the file would still succeed if a field were dropped on both sides,
    // so two fields are checked against the values that went in.
    QCOMPARE(f.model->snapshots().at(0).serverConfig.port, QStringLiteral("8443"));
    QCOMPARE(f.model->snapshots().at(0).serverConfig.site, QStringLiteral("www.example.com"));
}

void tst_XrayConfigSnapshotsModel::createFromEditorTakesWorkingSettings()
{
    Fixture f;
    // The values go in through the setters and are not saved to any server, so the copy has to
    // come from the editor's pending settings.
    f.editor.setTransport(QString(x::transportXhttp));
    f.editor.setSecurity(QString(x::securityReality));
    f.editor.setPort(QStringLiteral("2053"));
    f.editor.setXhttpPath(QStringLiteral("/feed"));

    f.model->createFromCurrentModel();

    QCOMPARE(f.model->rowCount(), 1);
    QCOMPARE(f.text(0, Roles::ConfigNameRole), QStringLiteral("XHTTP Reality"));
    const XrayServerConfig saved = f.model->snapshots().at(0).serverConfig;
    QCOMPARE(saved.toJson(), f.editor.pendingServerConfig(QString()).toJson());
    // The literals make sure that the two equal JSON objects above hold the values just set and
    // not merely the same defaults.
    QCOMPARE(saved.port, QStringLiteral("2053"));
    QCOMPARE(saved.xhttp.xhttpPath, QStringLiteral("/feed"));
    verifyStoredList(f.storedOnDisk(), { f.model->snapshots().at(0).id });
}

void tst_XrayConfigSnapshotsModel::withoutEditorNothingHappens()
{
    settingstest::SettingsFile file;
    const QByteArray stored = compact({ QJsonObject{ { "id", "a" }, { "displayName", "A" } } });
    file.writeRaw({ { QStringLiteral("Xray/savedConfigs"), stored } });
    auto editor = std::make_unique<XrayConfigModel>();
    XrayConfigSnapshotsModel model(file.repo(), editor.get());
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // The editor dies while the model still has a pointer to it. The model has to notice that and
    // do nothing, just as the second model below does when it is given a null editor from the
    // start.
    editor.reset();

    QSignalSpy applied(&model, &XrayConfigSnapshotsModel::configApplied);
    model.createFromCurrentModel();
    model.applyConfigToCurrentModel(0);
    QCOMPARE(model.rowCount(), 1);
    QCOMPARE(applied.size(), 0);

    XrayConfigSnapshotsModel none(file.repo(), nullptr);
    none.createFromCurrentModel();
    none.applyConfigToCurrentModel(0);
    QCOMPARE(none.rowCount(), 1);
    file.reopen();
    QCOMPARE(storedBytes(*file.repo()), stored);
}

void tst_XrayConfigSnapshotsModel::storedListLoads_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QStringList>("names");

    QTest::newRow("absent") << QByteArray() << QStringList();
    QTest::newRow("not JSON") << QByteArray("[{\"id\":") << QStringList();
    QTest::newRow("an object") << QByteArray("{\"id\":\"a\"}") << QStringList();
    QTest::newRow("a number") << QByteArray("7") << QStringList();
    QTest::newRow("empty array") << QByteArray("[]") << QStringList();
    // Once the text is an array, its length decides the number of rows: the numbers 1 and 2 become
    // two empty rows, while a bare 7 or a bare object gives none.
    QTest::newRow("two numbers") << QByteArray("[1,2]") << QStringList({ "", "" });
    QTest::newRow("mixed, kept in order, duplicates too")
            << QByteArray("[{\"id\":\"a\",\"displayName\":\"First\"},\"text\",null,"
                          "{\"id\":\"a\",\"displayName\":\"First\"},"
                          "{\"id\":5,\"displayName\":[],\"serverConfig\":3}]")
            << QStringList({ "First", "", "", "First", "" });
    // Text that does not parse: the settings keep a copy, the page the rest.
    QTest::newRow("one broken among whole ones")
            << QByteArray(R"([{"displayName":"First","id":"a"},{"displayName":"Second,"id":"b"},)"
                          R"({"displayName":"Third","id":"c"}])")
            << QStringList({ "First", "Third" });
}

void tst_XrayConfigSnapshotsModel::storedListLoads()
{
    QFETCH(QByteArray, stored);
    QFETCH(QStringList, names);
    Fixture f(stored);

    // This also settles the row count: on a mismatch the test returns here, so names.at(row) in
    // the loop below stays in range.
    QCOMPARE(f.column(Roles::ConfigNameRole), names);
    const QJsonObject defaults = XrayServerConfig().toJson();
    for (int row = 0; row < f.model->rowCount(); ++row) {
        if (!names.at(row).isEmpty())
            continue;
        // What is not an object, or holds the wrong types, is an empty copy
        // the user can still see and remove.
        QCOMPARE(f.text(row, Roles::ConfigIdRole), QString());
        QCOMPARE(f.text(row, Roles::ConfigDateRole), QString());
        QVERIFY(!f.model->snapshots().at(row).createdAt.isValid());
        QCOMPARE(f.model->snapshots().at(row).serverConfig.toJson(), defaults);
    }
    // Loading never rewrites what is stored.
    QCOMPARE(f.storedOnDisk(), stored);

    // The next change stores every row as it reads, the empty ones included.
    f.model->createFromCurrent(settingsWith("xhttp", "tls"));
    // Ids and rows are taken before storedOnDisk() replaces the model. The rows are a copy of the
    // list, so they outlive the model they came from.
    QStringList ids = f.column(Roles::ConfigIdRole);
    const QList<XrayConfigSnapshot> rows = f.model->snapshots();
    const QByteArray rewritten = f.storedOnDisk();
    verifyStoredList(rewritten, ids);
    const QJsonArray array = QJsonDocument::fromJson(rewritten).array();
    for (int row = 0; row < rows.size(); ++row)
        QCOMPARE(array.at(row).toObject(), rows.at(row).toJson());
}

void tst_XrayConfigSnapshotsModel::reloadReadsChangesMadeElsewhere()
{
    Fixture f(compact({ QJsonObject{ { "id", "a" }, { "displayName", "A" } } }));
    QSignalSpy aboutToReset(f.model.get(), &QAbstractItemModel::modelAboutToBeReset);
    QSignalSpy reset(f.model.get(), &QAbstractItemModel::modelReset);

    // Written through the repository, behind the model's back. The model does not follow such
    // changes: it still shows its one old row until reload() is called.
    f.file.repo()->setXraySavedConfigs(
            QJsonArray({ QJsonObject{ { "id", "b" }, { "displayName", "B" } },
                         QJsonObject{ { "id", "c" }, { "displayName", "C" } } }));
    QCOMPARE(f.model->rowCount(), 1);
    f.model->reload();

    QCOMPARE(aboutToReset.size(), 1);
    QCOMPARE(reset.size(), 1);
    QCOMPARE(f.column(Roles::ConfigIdRole), QStringList({ "b", "c" }));

    // A change after the reload stores the reloaded rows, not the old ones.
    f.model->createFromCurrent(settingsWith("raw", "reality"));
    const QStringList ids = f.column(Roles::ConfigIdRole);
    QCOMPARE(ids.mid(0, 2), QStringList({ "b", "c" }));
    // Read without reopening the file, because storedOnDisk() would replace the model and the
    // reset spy is still needed for the second reload.
    verifyStoredList(storedBytes(*f.file.repo()), ids);

    f.file.repo()->setXraySavedConfigs(QJsonArray());
    f.model->reload();
    QCOMPARE(reset.size(), 2);
    QCOMPARE(f.model->rowCount(), 0);
    f.model->createFromCurrent(settingsWith("raw", "reality"));
    verifyStoredList(f.storedOnDisk(), f.column(Roles::ConfigIdRole));
}

void tst_XrayConfigSnapshotsModel::removeStoresBeforeAnnouncing()
{
    Fixture f;
    f.model->createFromCurrent(settingsWith("raw", "reality"));
    f.model->createFromCurrent(settingsWith("xhttp", "tls"));
    f.model->createFromCurrent(settingsWith("mkcp", "none"));
    const QStringList ids = f.column(Roles::ConfigIdRole);

    QSignalSpy removedRows(f.model.get(), &QAbstractItemModel::rowsRemoved);
    QSignalSpy removed(f.model.get(), &XrayConfigSnapshotsModel::configRemoved);
    QByteArray storedWhenAnnounced;
    // The signal is emitted in the same thread, so the lambda runs inside removeConfig() and
    // records what the store holds at the moment of the announcement. If the row were announced
    // first and stored later, the old three-row list would be caught here.
    connect(f.model.get(), &XrayConfigSnapshotsModel::configRemoved, this,
            [&] { storedWhenAnnounced = storedBytes(*f.file.repo()); });

    f.model->removeConfig(0);

    QCOMPARE(removedRows.size(), 1);
    QCOMPARE(removedRows.at(0).at(1).toInt(), 0);
    QCOMPARE(removedRows.at(0).at(2).toInt(), 0);
    QCOMPARE(removed.size(), 1);
    QCOMPARE(removed.at(0).at(0).toInt(), 0);
    QCOMPARE(f.column(Roles::ConfigIdRole), ids.mid(1));
    verifyStoredList(storedWhenAnnounced, ids.mid(1));
    verifyStoredList(f.storedOnDisk(), ids.mid(1));

    // The later row goes first, so index 0 still means the same row for the second call. Removing
    // the last one stores an empty array, not an empty value.
    f.model->removeConfig(1);
    f.model->removeConfig(0);
    QCOMPARE(f.model->rowCount(), 0);
    QCOMPARE(f.storedOnDisk(), QByteArray("[]"));
}

// A list the store refuses changes no row: removing and adding both stay
// undone, in the model and in the file.
void tst_XrayConfigSnapshotsModel::refusedByTheStoreStays()
{
    Fixture f;
    f.model->createFromCurrent(settingsWith("raw", "reality"));
    const QStringList ids = f.column(Roles::ConfigIdRole);
    QSignalSpy removed(f.model.get(), &XrayConfigSnapshotsModel::configRemoved);
    QSignalSpy inserted(f.model.get(), &QAbstractItemModel::rowsInserted);
    {
        // The block bounds the life of the returned object: both changes are tried while it
        // exists, and the file is reopened only after it is gone.
        const auto restore = settingstest::refuseWrites(f.file.store());
        f.model->removeConfig(0);
        f.model->createFromCurrent(settingsWith("xhttp", "tls"));
    }
    QCOMPARE(removed.size(), 0);
    // The spy was attached after the first copy was made, so zero also rules out a model that adds
    // the row first and takes it back when the store refuses.
    QCOMPARE(inserted.size(), 0);
    QCOMPARE(f.column(Roles::ConfigIdRole), ids);
    verifyStoredList(f.storedOnDisk(), ids);
}

void tst_XrayConfigSnapshotsModel::outOfRangeIndexesAreIgnored_data()
{
    QTest::addColumn<int>("index");
    QTest::newRow("-1") << -1;
    // With two rows the valid indexes are 0 and 1, so 2 is the first one outside and catches a
    // comparison that is off by one.
    QTest::newRow("count") << 2;
    QTest::newRow("far beyond") << 1000;
}

void tst_XrayConfigSnapshotsModel::outOfRangeIndexesAreIgnored()
{
    QFETCH(int, index);
    const QByteArray stored = compact({ QJsonObject{ { "id", "a" }, { "displayName", "A" } },
                                        QJsonObject{ { "id", "b" }, { "displayName", "B" } } });
    Fixture f(stored);
    // A port that is not the default lets an unwanted apply show up as a difference. It is set
    // before the spy is attached, so this change is not counted.
    f.editor.setPort(QStringLiteral("1234"));
    const QJsonObject editorBefore = f.editor.pendingServerConfig(QString()).toJson();
    QSignalSpy applied(f.model.get(), &XrayConfigSnapshotsModel::configApplied);
    QSignalSpy removed(f.model.get(), &XrayConfigSnapshotsModel::configRemoved);
    QSignalSpy editorChanged(&f.editor, &XrayConfigModel::changed);

    // An export without a row gives an empty string; QString compares null and empty as equal, so
    // either would pass.
    QCOMPARE(f.model->exportToJson(index), QString());
    f.model->applyConfigToCurrentModel(index);
    f.model->removeConfig(index);

    QCOMPARE(applied.size(), 0);
    QCOMPARE(removed.size(), 0);
    QCOMPARE(editorChanged.size(), 0);
    QCOMPARE(f.editor.pendingServerConfig(QString()).toJson(), editorBefore);
    QCOMPARE(f.model->rowCount(), 2);
    QCOMPARE(f.storedOnDisk(), stored);
}

void tst_XrayConfigSnapshotsModel::exportIsIndentedJson()
{
    Fixture f;
    f.model->createFromCurrent(settingsWith("xhttp", "tls", "443"));
    const XrayConfigSnapshot &s = f.model->snapshots().at(0);

    const QString exported = f.model->exportToJson(0);
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(exported.toUtf8(), &error);
    QCOMPARE(error.error, QJsonParseError::NoError);
    QCOMPARE(document.object(), s.toJson());
    QCOMPARE(exported.toUtf8(), QJsonDocument(s.toJson()).toJson(QJsonDocument::Indented));
    // Four blanks per level, keys in the toolkit's order.
    QVERIFY2(exported.startsWith(QStringLiteral("{\n    \"createdAt\": \"")), qPrintable(exported));
    // The nested object sits one level deeper, hence eight blanks, and the quote after them shows
    // that it has at least one key.
    QVERIFY(exported.contains(QStringLiteral("\n    \"serverConfig\": {\n        \"")));
    QCOMPARE(document.object().value("id").toString(), s.id);
    QCOMPARE(document.object().value("createdAt").toString(), s.createdAt.toString(Qt::ISODate));
}

void tst_XrayConfigSnapshotsModel::exportThenImportAppendsACopy()
{
    // A copy made long ago, so the import's new time is told apart.
    XrayServerConfig settings = settingsWith("xhttp", "reality", "8443");
    settings.xhttp.xhttpPath = QStringLiteral("/feed");
    const QJsonArray stored{ QJsonObject{
            { "id", "5e0c7a44-9b1d-4c3e-a2f0-1d2e3f405162" },
            { "displayName", "Kept name" },
            { "createdAt", "2020-01-02T03:04:05" },
            { "serverConfig", settings.toJson() },
    } };
    Fixture f(compact(stored));
    QSignalSpy failed(f.model.get(), &XrayConfigSnapshotsModel::importFailed);

    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    // The exported text goes straight back in, so whatever export writes, import must accept.
    QVERIFY(f.model->importFromJson(f.model->exportToJson(0)));
    QCOMPARE(failed.size(), 0);

    QCOMPARE(f.model->rowCount(), 2);
    const XrayConfigSnapshot &copy = f.model->snapshots().at(1);
    // An import keeps the id it finds, so two rows can share one. Ids are therefore not unique
    // keys in this list, and the calls that remove, export or apply a copy take a row index.
    QCOMPARE(copy.id, QStringLiteral("5e0c7a44-9b1d-4c3e-a2f0-1d2e3f405162"));
    QCOMPARE(copy.displayName, QStringLiteral("Kept name"));
    QVERIFY(copy.createdAt >= before);
    // The expected side goes through fromJson() too, so anything that reading fills in or
    // normalises is the same on both sides.
    QCOMPARE(copy.serverConfig.toJson(), XrayServerConfig::fromJson(settings.toJson()).toJson());
    QCOMPARE(copy.serverConfig.xhttp.xhttpPath, QStringLiteral("/feed"));

    verifyStoredList(
            f.storedOnDisk(),
            { "5e0c7a44-9b1d-4c3e-a2f0-1d2e3f405162", "5e0c7a44-9b1d-4c3e-a2f0-1d2e3f405162" });
    // The original keeps its time from 2020; only the imported copy was given the present one.
    QCOMPARE(f.text(0, Roles::ConfigDateRole), QStringLiteral("02.01.2020 03:04"));
    QVERIFY(f.model->snapshots().at(1).createdAt >= before);
}

void tst_XrayConfigSnapshotsModel::importFillsWhatIsMissing_data()
{
    QTest::addColumn<QString>("text");
    // An empty id in a row stands for "none usable in the text", in which case the test expects a
    // generated one.
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("name");

    QTest::newRow("empty object") << "{}"
                                  << ""
                                  << "RAW (TCP) None";
    QTest::newRow("settings only")
            << R"({"serverConfig":{"xray_transport":"mkcp","xray_security":"tls"}})"
            << ""
            << "mKCP TLS";
    QTest::newRow("empty id and name")
            << R"({"id":"","displayName":"","serverConfig":{"xray_transport":"xhttp"}})"
            << ""
            << "XHTTP None";
    // Values of the wrong type count as missing: the number 17 is not turned into the id "17", and
    // true does not become a name.
    QTest::newRow("id and name of another type") << R"({"id":17,"displayName":true,"createdAt":4})"
                                                 << ""
                                                 << "RAW (TCP) None";
    QTest::newRow("id and name kept") << R"({"id":"mine","displayName":"Name"})"
                                      << "mine"
                                      << "Name";
    // A time in 2999 would break the upper bound of the check if the import kept it.
    QTest::newRow("created time replaced")
            << R"({"id":"t","displayName":"T","createdAt":"2999-01-01T00:00:00"})"
            << "t"
            << "T";
}

void tst_XrayConfigSnapshotsModel::importFillsWhatIsMissing()
{
    QFETCH(QString, text);
    QFETCH(QString, id);
    QFETCH(QString, name);

    Fixture f;
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    QVERIFY(f.model->importFromJson(text));
    const QDateTime after = QDateTime::currentDateTime().addSecs(1);

    QCOMPARE(f.model->rowCount(), 1);
    const XrayConfigSnapshot &s = f.model->snapshots().at(0);
    if (id.isEmpty())
        QVERIFY2(uuidV4.match(s.id).hasMatch(), qPrintable(s.id));
    else
        QCOMPARE(s.id, id);
    QCOMPARE(s.displayName, name);
    QVERIFY(s.createdAt >= before && s.createdAt <= after);
    // Only the empty object has no settings at all, so only there must the result equal a default
    // configuration.
    if (text == QLatin1String("{}"))
        QCOMPARE(s.serverConfig.toJson(), XrayServerConfig().toJson());
    verifyStoredList(f.storedOnDisk(), { s.id });
}

void tst_XrayConfigSnapshotsModel::importRefusesWhatIsNotAnObject_data()
{
    QTest::addColumn<QString>("text");
    // The one element would be a good copy by itself, but import takes a single object and does
    // not look inside an array.
    QTest::newRow("array") << R"([{"id":"a","displayName":"A"}])";
    QTest::newRow("not JSON") << "id: a";
    QTest::newRow("cut short") << R"({"id":"a",)";
    QTest::newRow("bare number") << "42";
    QTest::newRow("bare string") << R"("text")";
    QTest::newRow("empty text") << "";
    // The first object is complete, yet text after it makes the whole input invalid, so nothing is
    // imported from it.
    QTest::newRow("two objects") << "{}{}";
}

void tst_XrayConfigSnapshotsModel::importRefusesWhatIsNotAnObject()
{
    QFETCH(QString, text);
    const QByteArray stored = compact({ QJsonObject{ { "id", "a" }, { "displayName", "A" } } });
    Fixture f(stored);
    QSignalSpy failed(f.model.get(), &XrayConfigSnapshotsModel::importFailed);
    QSignalSpy inserted(f.model.get(), &QAbstractItemModel::rowsInserted);

    QVERIFY(!f.model->importFromJson(text));

    QCOMPARE(failed.size(), 1);
    // Text that does not parse and valid JSON of another kind get the same message, and one
    // refused import reports it exactly once.
    QCOMPARE(failed.at(0).at(0).toString(), QStringLiteral("Invalid JSON format"));
    QCOMPARE(inserted.size(), 0);
    QCOMPARE(f.column(Roles::ConfigIdRole), QStringList({ "a" }));
    QCOMPARE(f.storedOnDisk(), stored);
}

void tst_XrayConfigSnapshotsModel::applyFillsTheEditor_data()
{
    QTest::addColumn<QString>("savedPort");
    QTest::addColumn<QString>("editorPort");
    // In both rows the editor holds port 8443 before the copy is applied. An empty saved port
    // leaves that alone, while "2053" takes its place.
    QTest::newRow("saved without a port keeps the editor's") << ""
                                                             << "8443";
    QTest::newRow("saved port replaces the editor's") << "2053"
                                                      << "2053";
}

void tst_XrayConfigSnapshotsModel::applyFillsTheEditor()
{
    QFETCH(QString, savedPort);
    QFETCH(QString, editorPort);

    XrayServerConfig saved = settingsWith("xhttp", "tls", savedPort);
    saved.xhttp.xhttpPath = QStringLiteral("/saved");
    Fixture f;
    // A different copy at row 0, with its own transport, security and port 9999, so that applying
    // the wrong row would show in the editor.
    f.model->createFromCurrent(settingsWith("raw", "reality", "9999"));
    f.model->createFromCurrent(saved);
    // Taken before the spies are attached, because this call replaces the model they have to
    // watch.
    const QByteArray storedBefore = f.storedOnDisk();

    f.editor.setPort(QStringLiteral("8443"));
    QSignalSpy applied(f.model.get(), &XrayConfigSnapshotsModel::configApplied);
    QSignalSpy editorChanged(&f.editor, &XrayConfigModel::changed);
    QSignalSpy dataChanged(f.model.get(), &QAbstractItemModel::dataChanged);

    f.model->applyConfigToCurrentModel(1);

    QCOMPARE(applied.size(), 1);
    QCOMPARE(applied.at(0).at(0).toInt(), 1);
    // How many change signals the editor sends for one apply is left open; at least one is
    // required.
    QVERIFY(editorChanged.size() >= 1);
    QCOMPARE(f.editor.port(), editorPort);
    QCOMPARE(f.editor.transport(), QStringLiteral("xhttp"));
    QCOMPARE(f.editor.security(), QStringLiteral("tls"));
    QCOMPARE(f.editor.xhttpPath(), QStringLiteral("/saved"));
    // The list itself is neither changed nor stored again.
    QCOMPARE(dataChanged.size(), 0);
    // With an empty saved port the editor ends up on 8443, and that value must not find its way
    // back into the copy.
    QCOMPARE(f.model->snapshots().at(1).serverConfig.port, savedPort);
    QCOMPARE(f.storedOnDisk(), storedBefore);
}

// Runs the tests on a QCoreApplication, so they need no display. The moc file is included below
// because the class with Q_OBJECT is defined in a source file, not in a header.
QTEST_GUILESS_MAIN(tst_XrayConfigSnapshotsModel)
#include "tst_xrayconfigsnapshotsmodel.moc"
