/*
 * Checks the small list models against what a view relies on: fixed role numbers and names,
 * replacement of the content as a single reset, and an invalid value for a foreign index or an
 * unknown role. Most tests fill a model, compare whole columns, then pass it with a second filled
 * model to verifyOutsideGivesNothing. A QAbstractItemModelTester is attached before the updates,
 * so it follows them as they happen. The installed apps need a subclass with a list put in, while
 * the languages are a fixed list checked against their enumeration.
 */
#include "models/alloweddnsmodel.h"
#include "models/appsplittunnelingmodel.h"
#include "models/installedappsmodel.h"
#include "models/ipsplittunnelingmodel.h"
#include "models/languagemodel.h"

#include <QAbstractItemModelTester>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QMetaEnum>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>

using LanguageSettings::AvailableLanguageEnum;

namespace {

using Tester = QAbstractItemModelTester;
// Makes the tester report a broken model rule as a failure of the running test instead of a logged
// warning.
constexpr auto qtTest = QAbstractItemModelTester::FailureReportingMode::QtTest;

// What every list model answers outside its rows, roles and own indexes.
void verifyOutsideGivesNothing(const QAbstractItemModel &model, const QAbstractItemModel &other)
{
    // A failing QVERIFY leaves this helper but not the test that called it: the failure is
    // recorded and the caller goes on. The role names must not be empty, or the minimum and
    // maximum below would be read from an end iterator.
    const QList<int> roles = model.roleNames().keys();
    // A QHash has no useful order, so the bounds are searched for. With the single role 257 the
    // checks below ask for 258 and for 256, the neighbours on both sides.
    const int firstRole = *std::min_element(roles.cbegin(), roles.cend());
    const int lastRole = *std::max_element(roles.cbegin(), roles.cend());
    const int rows = model.rowCount();
    // An empty model would answer nothing to everything and pass without proving anything, so it
    // has to be filled first. The same goes for the other model below.
    QVERIFY(rows > 0);
    QVERIFY(!model.data(model.index(0, 0), Qt::DisplayRole).isValid());
    QVERIFY(!model.data(model.index(0, 0), lastRole + 1).isValid());
    QVERIFY(!model.data(model.index(0, 0), firstRole - 1).isValid());
    QVERIFY(!model.data(model.index(rows, 0), firstRole).isValid());
    QVERIFY(!model.data(model.index(0, 1), firstRole).isValid());
    QVERIFY(!model.data(QModelIndex(), firstRole).isValid());
    QVERIFY(other.rowCount() > 0);
    // This index is valid and its row and column exist in both models; just the model it belongs
    // to differs. A check of the row number alone would let it through.
    QVERIFY(!model.data(other.index(0, 0), firstRole).isValid());
}

// Replacing the content is one reset, never a row-by-row change.
template <typename Model, typename List>
void verifyOneResetPerUpdate(Model &model, const List &list)
{
    // A template because each model's updateModel takes its own list type. Both halves of the
    // reset are counted, since a view drops its indexes on the first and reads again on the
    // second. An empty list must also give one full reset and leave no rows.
    QSignalSpy aboutToReset(&model, &QAbstractItemModel::modelAboutToBeReset);
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    model.updateModel(list);
    QCOMPARE(aboutToReset.size(), 1);
    QCOMPARE(reset.size(), 1);
    QCOMPARE(inserted.size(), 0);
    QCOMPARE(model.rowCount(), int(list.size()));
}

// Reads one role down the rows as text. An invalid value also becomes "", so the result shows the
// texts but not whether a value was there.
QStringList column(const QAbstractItemModel &model, int role)
{
    QStringList out;
    for (int row = 0; row < model.rowCount(); ++row)
        out << model.data(model.index(row, 0), role).toString();
    return out;
}

// The platform lists no applications; this one is given a list to show how
// the rows read.
class ListedAppsModel : public InstalledAppsModel
{
public:
    explicit ListedAppsModel(const QJsonArray &apps)
    {
        // Testers and spies can attach only after construction, so they start from the filled list
        // and do not count this reset.
        beginResetModel();
        m_apps = apps;
        endResetModel();
    }
};

// The tests address these entries by position, so their order matters: 0 is complete, 1 lacks a
// name, 2 lacks a package, 3 has an empty name and a number for a package. Entry 4 is never ticked
// and must therefore stay out of the selection.
const QJsonArray listedApps{
    QJsonObject{ { "name", "Browser" }, { "package", "org.example.browser" } },
    QJsonObject{ { "package", "org.example.mail" } },
    QJsonObject{ { "name", "No package" } },
    QJsonObject{ { "name", "" }, { "package", 17 } },
    QJsonObject{ { "name", "Mail Two" }, { "package", "org.example.mail2" } },
};

} // namespace

class tst_SmallListModels : public QObject
{
    Q_OBJECT

private slots:
    void allowedDns();
    void ipSplitTunneling();
    void appSplitTunneling();
    void installedApps_data();
    void installedApps();
    void installedAppsSelection();
    void languages_data();
    void languages();
};

void tst_SmallListModels::allowedDns()
{
    AllowedDnsModel model;
    Tester tester(&model, qtTest);
    // Custom roles start after Qt::UserRole, which is 256, so the first is 257. Reordering a
    // model's roles would change these numbers and fail here.
    QCOMPARE(model.roleNames(), (QHash<int, QByteArray>{ { 257, "ip" } }));
    QCOMPARE(model.rowCount(), 0);

    const QStringList servers{ "1.1.1.1", "2001:4860:4860::8888", "9.9.9.9" };
    verifyOneResetPerUpdate(model, servers);
    QCOMPARE(column(model, 257), servers);
    AllowedDnsModel other;
    other.updateModel({ "8.8.8.8" });
    verifyOutsideGivesNothing(model, other);

    // One server after three shows that an update replaces the rows and does not append: the row
    // count must be 1, not 4.
    verifyOneResetPerUpdate(model, QStringList{ "8.8.4.4" });
    QCOMPARE(column(model, 257), QStringList{ "8.8.4.4" });
    verifyOneResetPerUpdate(model, QStringList());
}

void tst_SmallListModels::ipSplitTunneling()
{
    IpSplitTunnelingModel model;
    Tester tester(&model, qtTest);
    QCOMPARE(model.roleNames(), (QHash<int, QByteArray>{ { 257, "url" }, { 258, "ip" } }));

    // "example.com" appears twice on purpose: rows are kept as given, without merging or sorting.
    // Several addresses are joined by a comma and a space, and a site without addresses reads as
    // an empty text.
    const QList<IpSplitTunnelingModel::Site> sites{
        { "example.com", { "93.184.215.14", "2606:2800:21f:cb07:6820:80da:af6b:8b2c" } },
        { "no-addresses.example", {} },
        { "198.51.100.0/24", { "198.51.100.0/24" } },
        { "example.com", { "93.184.215.14" } },
    };
    verifyOneResetPerUpdate(model, sites);
    QCOMPARE(column(model, 257),
             QStringList(
                     { "example.com", "no-addresses.example", "198.51.100.0/24", "example.com" }));
    QCOMPARE(column(model, 258),
             QStringList({ "93.184.215.14, 2606:2800:21f:cb07:6820:80da:af6b:8b2c", "",
                           "198.51.100.0/24", "93.184.215.14" }));
    IpSplitTunnelingModel other;
    other.updateModel({ { "a.example", {} } });
    verifyOutsideGivesNothing(model, other);
    verifyOneResetPerUpdate(model, QList<IpSplitTunnelingModel::Site>());
}

void tst_SmallListModels::appSplitTunneling()
{
    AppSplitTunnelingModel model;
    Tester tester(&model, qtTest);
    QCOMPARE(model.roleNames(), (QHash<int, QByteArray>{ { 257, "appPath" } }));

    // The last entry has a path but no name and reads as "", so the path does not stand in for a
    // missing name. In the installed apps list a missing name is replaced by the package.
    const QList<corvane::InstalledAppInfo> apps{
        { "firefox", "", "/usr/bin/firefox" },
        { "Mail", "org.example.mail", "" },
        { "", "", "/opt/tool/bin/tool" },
    };
    verifyOneResetPerUpdate(model, apps);
    // The role is named after the path but carries the name.
    QCOMPARE(column(model, 257), QStringList({ "firefox", "Mail", "" }));
    AppSplitTunnelingModel other;
    other.updateModel({ { "x", "", "/x" } });
    verifyOutsideGivesNothing(model, other);
}

void tst_SmallListModels::installedApps_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("appName");
    QTest::addColumn<QJsonValue>("packageName");
    QTest::addColumn<QString>("appIcon");

    QTest::newRow("name and package")
            << 0 << "Browser" << QJsonValue("org.example.browser") << "org.example.browser";
    // With no name the package serves as the name. In the last row that cannot help: the package
    // is the number 17, which has no string form in QJsonValue::toString, so both name and icon
    // stay empty.
    QTest::newRow("package only") << 1 << "org.example.mail" << QJsonValue("org.example.mail")
                                  << "org.example.mail";
    QTest::newRow("no package") << 2 << "No package" << QJsonValue(QJsonValue::Undefined) << "";
    QTest::newRow("package not a string") << 3 << "" << QJsonValue(17) << "";
}

void tst_SmallListModels::installedApps()
{
    QFETCH(int, row);
    QFETCH(QString, appName);
    QFETCH(QJsonValue, packageName);
    QFETCH(QString, appIcon);

    ListedAppsModel model(listedApps);
    Tester tester(&model, qtTest);
    QCOMPARE(model.roleNames(),
             (QHash<int, QByteArray>{ { 257, "appName" },
                                      { 258, "packageName" },
                                      { 259, "appIcon" },
                                      { 260, "isAppSelected" } }));

    const QModelIndex index = model.index(row, 0);
    QCOMPARE(model.data(index, 257).toString(), appName);
    // The package is handed on as the JSON value itself, not as text.
    const QVariant package = model.data(index, 258);
    // The type is pinned first because text would hide differences: an undefined package and the
    // number 17 both give "" from QJsonValue::toString, yet they must come back as different
    // values.
    QCOMPARE(package.metaType(), QMetaType::fromType<QJsonValue>());
    QCOMPARE(package.value<QJsonValue>(), packageName);
    QCOMPARE(model.data(index, 259).toString(), appIcon);
    QCOMPARE(model.data(index, 260), QVariant(false));
    // Holds the same entries as the first model, so a rejected index can be told apart by its
    // owner but not by its content.
    ListedAppsModel other(listedApps);
    verifyOutsideGivesNothing(model, other);
}

void tst_SmallListModels::installedAppsSelection()
{
    // What this platform has: nothing listed, and asking again changes that not.
    InstalledAppsModel platform;
    Tester platformTester(&platform, qtTest);
    QSignalSpy reset(&platform, &QAbstractItemModel::modelReset);
    // Called by name through the meta-object, as QML would do it. invokeMethod returns false if
    // updateModel is not reachable that way.
    QVERIFY(QMetaObject::invokeMethod(&platform, "updateModel"));
    QCOMPARE(platform.rowCount(), 0);
    QCOMPARE(reset.size(), 0);
    QVERIFY(platform.getSelectedAppsInfo().isEmpty());

    ListedAppsModel model(listedApps);
    Tester tester(&model, qtTest);
    QSignalSpy dataChanged(&model, &QAbstractItemModel::dataChanged);

    // Ticks form a set and are not counted: two ticks and one untick leave row 3 unselected.
    model.selectedStateChanged(3, true);
    model.selectedStateChanged(3, true);
    model.selectedStateChanged(3, false);
    QCOMPARE(model.data(model.index(3, 0), 260), QVariant(false));
    QVERIFY(model.getSelectedAppsInfo().isEmpty());

    model.selectedStateChanged(0, true);
    model.selectedStateChanged(1, true);
    model.selectedStateChanged(3, true);
    // Not checked against the rows: a tick past the end reads as empty texts.
    model.selectedStateChanged(40, true);
    // Row 2 was never ticked, so unticking it changes nothing. Rows 0, 1, 3 and 40 remain.
    model.selectedStateChanged(2, false);
    // Ticking emits no dataChanged. A view gets no notice from the model and sees the new state
    // when it next reads role 260.
    QCOMPARE(dataChanged.size(), 0);
    QCOMPARE(model.data(model.index(0, 0), 260), QVariant(true));
    QCOMPARE(model.data(model.index(2, 0), 260), QVariant(false));

    // Sorted because the order of the selection is not part of what is checked. Pairs compare by
    // name first, so the two empty ones lead, then "Browser", then the lower-case package name.
    QList<QPair<QString, QString>> selected = model.getSelectedAppsInfo();
    std::sort(selected.begin(), selected.end());
    const QList<QPair<QString, QString>> expected{
        // The tick past the end, and a package that is not a string: neither
        // has a text to give.
        { "", "" },
        { "", "" },
        { "Browser", "org.example.browser" },
        { "org.example.mail", "org.example.mail" },
    };
    QCOMPARE(selected, expected);
}

void tst_SmallListModels::languages_data()
{
    // Each row's tag has to be the enumerator's exact spelling, because languages() compares it
    // with the key found in the enumeration.
    QTest::addColumn<AvailableLanguageEnum>("language");
    QTest::addColumn<QByteArray>("utf8Name");

    // The UTF-8 bytes themselves, so a source read in another encoding is caught.
    QTest::newRow("English") << AvailableLanguageEnum::English << QByteArray("English");
    QTest::newRow("Russian") << AvailableLanguageEnum::Russian
                             << QByteArray::fromHex("d0a0d183d181d181d0bad0b8d0b9");
    QTest::newRow("China_cn") << AvailableLanguageEnum::China_cn
                              << QByteArray::fromHex("e7ae80e4bd93e4b8ade69687");
    QTest::newRow("Ukrainian") << AvailableLanguageEnum::Ukrainian
                               << QByteArray::fromHex("d0a3d0bad180d0b0d197d0bdd181d18cd0bad0b0");
    QTest::newRow("Persian") << AvailableLanguageEnum::Persian
                             << QByteArray::fromHex("d981d8a7d8b1d8b3db8c");
    QTest::newRow("Arabic") << AvailableLanguageEnum::Arabic
                            << QByteArray::fromHex("d8a7d984d8b9d8b1d8a8d98ad8a9");
    QTest::newRow("Burmese") << AvailableLanguageEnum::Burmese
                             << QByteArray::fromHex("e18099e180bce18094e180bae18099e180ace18098e180"
                                                    "ace1809ee180ac");
    QTest::newRow("Urdu") << AvailableLanguageEnum::Urdu
                          << QByteArray::fromHex("d8a7d98fd8b1d992d8afd98fd988d992");
    QTest::newRow("Hindi") << AvailableLanguageEnum::Hindi
                           << QByteArray::fromHex("e0a4b9e0a4bfe0a4a8e0a58de0a4a6e0a580");
    QTest::newRow("Spanish") << AvailableLanguageEnum::Spanish
                             << QByteArray::fromHex("45737061c3b16f6c");
    QTest::newRow("Korean") << AvailableLanguageEnum::Korean
                            << QByteArray::fromHex("ed959ceab5adec96b4");
    QTest::newRow("French") << AvailableLanguageEnum::French
                            << QByteArray::fromHex("4672616ec3a7616973");
    QTest::newRow("Thai") << AvailableLanguageEnum::Thai
                          << QByteArray::fromHex("e0b984e0b897e0b8a2");
    QTest::newRow("Indonesian") << AvailableLanguageEnum::Indonesian
                                << QByteArray("Bahasa Indonesia");
}

void tst_SmallListModels::languages()
{
    QFETCH(AvailableLanguageEnum, language);
    QFETCH(QByteArray, utf8Name);

    LanguageModel model;
    Tester tester(&model, qtTest);
    QCOMPARE(model.roleNames(),
             (QHash<int, QByteArray>{ { 257, "languageName" }, { 258, "languageIndex" } }));
    // A new language means raising both counts, adding a data row, and moving the out-of-range
    // value 14 further down, which would by then be a real language.
    QCOMPARE(model.rowCount(), 14);
    QCOMPARE(QMetaEnum::fromType<AvailableLanguageEnum>().keyCount(), 14);

    // The row of a language is its place in the enumeration.
    const int row = int(language);
    // QMetaEnum::key takes a position, not a value. Passing the value and still getting the right
    // name shows that the two agree, so the values run from 0 without gaps.
    QCOMPARE(QString::fromLatin1(QMetaEnum::fromType<AvailableLanguageEnum>().key(row)),
             QString::fromLatin1(QTest::currentDataTag()));
    QCOMPARE(model.getLocalLanguageName(language).toUtf8(), utf8Name);
    QCOMPARE(model.data(model.index(row, 0), 257).toString().toUtf8(), utf8Name);
    const QVariant index = model.data(model.index(row, 0), 258);
    // The index is handed out as a plain int rather than as the enumeration type.
    QCOMPARE(index.metaType(), QMetaType::fromType<int>());
    QCOMPARE(index.toInt(), row);

    // 14 and -1 lie just outside the values 0 to 13. Both must give an empty name instead of
    // reading past the list.
    QCOMPARE(model.getLocalLanguageName(AvailableLanguageEnum(14)), QString());
    QCOMPARE(model.getLocalLanguageName(AvailableLanguageEnum(-1)), QString());
    LanguageModel other;
    verifyOutsideGivesNothing(model, other);
}

QTEST_GUILESS_MAIN(tst_SmallListModels)
#include "tst_smalllistmodels.moc"
