/*
 * Drives a NewsModel through its rows, roles, properties and signals, with a settings file behind
 * it that holds the ids of read news. Each test builds its own Fixture, feeds JSON lists through
 * setNewsList(), and watches the model with signal spies while an item model tester checks its
 * general behaviour. Stored ids are verified by reopening the file, which also replaces the model,
 * so such a check comes after the checks on the old one. The table-driven tests take their lists
 * and expectations from the matching _data slots. Expected local times depend on the time zone set
 * before the first test runs.
 */
#include "models/newsmodel.h"
#include "tests/settings/settingstestsupport.h"

#include <QAbstractItemModelTester>
#include <QJsonArray>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>

#include <memory>

#include <time.h>

using Roles = NewsModel::Roles;

namespace {

// Builds one entry in the shape setNewsList() takes. An empty title is replaced by "Title " plus
// the id, so an entry with no title has to be written out by hand.
QJsonObject news(const QString &id, const QJsonValue &timestamp = QJsonValue::Undefined,
                 const QString &title = QString())
{
    QJsonObject item{ { "id", id },
                      { "title", title.isEmpty() ? QStringLiteral("Title ") + id : title },
                      { "content", QStringLiteral("Body of ") + id } };
    // Leaving the key out and storing an empty string are separate cases: news("x") has no
    // timestamp at all, while news("x", "") carries an unreadable one.
    if (!timestamp.isUndefined())
        item.insert("timestamp", timestamp);
    return item;
}

// The settings file and the model on it. Checks of what was stored reopen
// the file, so the store's cache cannot hide a lost write.
struct Fixture
{
    // Declared first so that it is destroyed last: the model works on this file's repo and the
    // tester points at the model, and members are destroyed in reverse order.
    settingstest::SettingsFile file;
    std::unique_ptr<NewsModel> model;
    std::unique_ptr<QAbstractItemModelTester> tester;

    Fixture() { open(); }
    // The ids are written before open(), so they are already in the file when the model is
    // constructed.
    explicit Fixture(const QStringList &readIds)
    {
        file.writeRaw({ { QStringLiteral("News/readIds"), readIds } });
        open();
    }

    // The tester reports a breach of the item model contract as a failure of the running test.
    // Assigning a new model here frees any earlier one while its tester still exists, which is why
    // restart() clears both beforehand.
    void open()
    {
        model = std::make_unique<NewsModel>(file.repo());
        tester = std::make_unique<QAbstractItemModelTester>(
                model.get(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    }

    // The next run of the program: the file read afresh, a new model on it.
    void restart()
    {
        // The tester goes before the model it watches, and both go before reopen(), so neither is
        // left working on the file as it was before.
        tester.reset();
        model.reset();
        file.reopen();
        open();
    }

    // Has a side effect: restart() leaves a new model without rows, and spies made earlier stay
    // tied to the old one. Check rows and signals first, or call setNewsList() again afterwards.
    // The ids are sorted so that callers need not depend on the order of storage.
    QStringList storedIdsOnDisk()
    {
        restart();
        QStringList ids = file.repo()->getReadNewsIds();
        ids.sort();
        return ids;
    }

    // The row isn't checked here, so a test can ask for one past the end and see what the model
    // answers.
    QVariant value(int row, int role) const { return model->data(model->index(row, 0), role); }
    QStringList ids() const
    {
        QStringList out;
        for (int row = 0; row < model->rowCount(); ++row)
            out << value(row, Roles::IdRole).toString();
        return out;
    }
};

} // namespace

// Qt Test finds the tests through the private slots. It runs initTestCase() once before the
// others, and calls each slot that has a _data partner once per row of that table.
class tst_NewsModel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void rolesAndOutsideIndexes();
    void malformedEntriesAreDropped();
    void newestFirst_data();
    void newestFirst();
    void timestampShownInLocalTime();
    void hasUnreadFollowsEveryList_data();
    void hasUnreadFollowsEveryList();
    void markAsReadStoresTheWholeSet();
    void markAsReadOfAReadItemWritesNothing();
    void markAsReadRefusedByTheStoreStaysUnread();
    void markAsReadOutsideTheRows_data();
    void markAsReadOutsideTheRows();
    void readIdsSurviveARestart();
    void processedIndex_data();
    void processedIndex();
    void processedIndexKeptAcrossRefresh();
};

void tst_NewsModel::initTestCase()
{
    settingstest::initTestEnvironment();
    // A zone away from UTC, so a time shown without converting it is caught.
    qputenv("TZ", "XST-5:30");
    // Makes the C library take up the new TZ value. POSIX counts the offset westward, so "-5:30"
    // lies east of UTC and 10:00 UTC reads as 15:30.
    tzset();
}

void tst_NewsModel::rolesAndOutsideIndexes()
{
    Fixture f({ "n1" });
    // The numbers are spelled out instead of taken from the enum, so renumbering a role fails
    // here. They start at Qt::UserRole + 1, which is 257.
    const QHash<int, QByteArray> expected{ { 257, "id" },      { 258, "title" },
                                           { 259, "content" }, { 260, "timestamp" },
                                           { 261, "read" },    { 262, "isProcessed" } };
    QCOMPARE(f.model->roleNames(), expected);

    // Rich text with a plain-http link stays as the gateway sent it: the
    // pages decide what they open.
    const QString content = QStringLiteral(
            "<p>New <b>servers</b> — <a href=\"http://example.com/x?a=1&b=2\">more</a>"
            "</p>\n\tÜnïcode ✓");
    QJsonObject item = news("n1", "2024-05-01T10:00:00Z", "Hello");
    item.insert("content", content);
    // Only the first entry has a time, and entries without one sort last, so "n1" is certain to be
    // row 0.
    f.model->setNewsList({ item, news("n2", QJsonValue::Undefined, "Other") });

    QCOMPARE(f.model->rowCount(), 2);
    QCOMPARE(f.value(0, Roles::IdRole).toString(), QStringLiteral("n1"));
    QCOMPARE(f.value(0, Roles::TitleRole).toString(), QStringLiteral("Hello"));
    QCOMPARE(f.value(0, Roles::ContentRole).toString(), content);
    QCOMPARE(f.value(0, Roles::ReadRole), QVariant(true));
    QCOMPARE(f.value(1, Roles::ReadRole), QVariant(false));
    QCOMPARE(f.value(0, Roles::IsProcessedRole), QVariant(false));
    QCOMPARE(f.value(1, Roles::TimestampRole).toString(), QString());

    QVERIFY(!f.value(0, Qt::DisplayRole).isValid());
    // One past the last role, 262.
    QVERIFY(!f.value(0, 263).isValid());
    QVERIFY(!f.value(2, Roles::IdRole).isValid());
    QVERIFY(!f.model->data(QModelIndex(), Roles::IdRole).isValid());
    QVERIFY(!f.model->data(f.model->index(0, 1), Roles::IdRole).isValid());
    // This index has row 0 and column 0, which would both fit the first model too. It can be
    // turned away only by checking which model it belongs to.
    NewsModel other(f.file.repo());
    other.setNewsList({ news("x") });
    QVERIFY(!f.model->data(other.index(0, 0), Roles::IdRole).isValid());
}

void tst_NewsModel::malformedEntriesAreDropped()
{
    Fixture f;
    // None of these is an object with a non-empty string id, which is what an entry needs to
    // become a row. The good entry inside the nested array must not be unpacked either.
    const QJsonArray list{
        42,
        QStringLiteral("n0"),
        QJsonValue::Null,
        QJsonArray{ news("nested") },
        QJsonObject{ { "title", "No id" }, { "timestamp", "2024-05-01T10:00:00Z" } },
        QJsonObject{ { "id", 7 }, { "title", "Numeric id" } },
        QJsonObject{ { "id", "" }, { "title", "Empty id" } },
    };
    f.model->setNewsList(list);
    QCOMPARE(f.model->rowCount(), 0);
    QVERIFY(!f.model->hasUnread());

    // Around the bad ones, a good entry and one with fields of other types.
    QJsonArray mixed = list;
    // Inserted in the middle, so the model has to carry on past bad entries instead of stopping at
    // the first.
    mixed.insert(2, news("good", "2024-05-01T10:00:00Z"));
    // A usable id is enough to keep an entry. Its fields of the wrong type read as empty strings,
    // and the numeric timestamp isn't taken as a time, so the entry sorts after "good".
    mixed.append(QJsonObject{ { "id", "odd" },
                              { "title", 5 },
                              { "content", QJsonArray{} },
                              { "timestamp", 1714557600 } });
    f.model->setNewsList(mixed);
    QCOMPARE(f.ids(), QStringList({ "good", "odd" }));
    QCOMPARE(f.value(1, Roles::TitleRole).toString(), QString());
    QCOMPARE(f.value(1, Roles::ContentRole).toString(), QString());
    QCOMPARE(f.value(1, Roles::TimestampRole).toString(), QString());
}

void tst_NewsModel::newestFirst_data()
{
    QTest::addColumn<QJsonArray>("list");
    // Holds only the ids whose place is fixed. In the row with offsets, "utc" is 10:00 UTC, "east"
    // is 09:30 and "local", read in the test's zone, is 08:30. Sorted as text, those three would
    // come out exactly reversed. The two entries without a readable time are left out.
    QTest::addColumn<QStringList>("order");

    const QDateTime now = QDateTime::currentDateTimeUtc();
    const QString today = now.toString(Qt::ISODate);
    const QString yesterday = now.addDays(-1).toString(Qt::ISODate);
    const QString lastWeek = now.addDays(-7).toString(Qt::ISODate);
    // A single entry without a time can only be last, so here the whole order can be compared.
    const QStringList expected{ "today", "yesterday", "last week", "no time" };

    QTest::newRow("given oldest first")
            << QJsonArray{ news("no time"), news("last week", lastWeek),
                           news("yesterday", yesterday), news("today", today) }
            << expected;
    QTest::newRow("given mixed") << QJsonArray{ news("yesterday", yesterday), news("no time"),
                                                news("today", today), news("last week", lastWeek) }
                                 << expected;
    QTest::newRow("given newest first")
            << QJsonArray{ news("today", today), news("yesterday", yesterday),
                           news("last week", lastWeek), news("no time") }
            << expected;
    // Ordered by instant, not by text: a later wall clock in an eastern zone
    // can be the earlier news.
    QTest::newRow("offsets compared as instants") << QJsonArray{
        news("east", "2024-05-01T12:30:00+03:00"), news("utc", "2024-05-01T10:00:00Z"),
        news("local", "2024-05-01T14:00:00"), news("unreadable", "yesterday"), news("empty", "")
    } << QStringList{ "utc", "east", "local" };
}

void tst_NewsModel::newestFirst()
{
    QFETCH(QJsonArray, list);
    QFETCH(QStringList, order);
    Fixture f;
    QSignalSpy reset(f.model.get(), &QAbstractItemModel::modelReset);

    f.model->setNewsList(list);

    // Filling and sorting must reach views as one reset.
    QCOMPARE(reset.size(), 1);
    // An unreadable time costs an entry its place in the order, not its row.
    QCOMPARE(f.model->rowCount(), list.size());
    // The items without a readable time come last, in no defined order.
    QCOMPARE(f.ids().mid(0, order.size()), order);
    // Runs only for the row with offsets, where rows 3 and 4 are left over; in the other rows the
    // order already covers the list.
    for (int row = int(order.size()); row < f.model->rowCount(); ++row)
        QCOMPARE(f.value(row, Roles::TimestampRole).toString(), QString());
}

void tst_NewsModel::timestampShownInLocalTime()
{
    Fixture f;
    // The second time is 07:45 UTC on 1 May, so it is the older one and lands in row 1. Shown
    // locally it becomes 13:15, on a later date than the text it came from.
    f.model->setNewsList(
            { news("utc", "2024-05-01T10:00:00Z"), news("offset", "2024-04-30T23:45:00-08:00") });
    const QString utc = f.value(0, Roles::TimestampRole).toString();
    const QString offset = f.value(1, Roles::TimestampRole).toString();
    // The test's zone is five and a half hours east of UTC.
    QVERIFY2(utc.startsWith(QStringLiteral("2024-05-01T15:30:00")), qPrintable(utc));
    QVERIFY2(offset.startsWith(QStringLiteral("2024-05-01T13:15:00")), qPrintable(offset));
    // The shown text must still parse back to the instant that was sent, not merely look right.
    QCOMPARE(QDateTime::fromString(utc, Qt::ISODate).toUTC(),
             QDateTime(QDate(2024, 5, 1), QTime(10, 0), Qt::UTC));
}

void tst_NewsModel::hasUnreadFollowsEveryList_data()
{
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<QJsonArray>("list");
    QTest::addColumn<bool>("hasUnread");

    QTest::newRow("empty list") << QStringList() << QJsonArray() << false;
    QTest::newRow("empty list, ids stored") << QStringList{ "a" } << QJsonArray() << false;
    QTest::newRow("nothing stored") << QStringList() << QJsonArray{ news("a") } << true;
    // "gone" is stored but not listed, so stored ids without a matching row must not affect the
    // result.
    QTest::newRow("all read") << QStringList{ "a", "b", "gone" }
                              << QJsonArray{ news("a"), news("b") } << false;
    QTest::newRow("one new among read")
            << QStringList{ "a", "b" } << QJsonArray{ news("a"), news("c"), news("b") } << true;
    QTest::newRow("ids compare exactly") << QStringList{ "A" } << QJsonArray{ news("a") } << true;
}

void tst_NewsModel::hasUnreadFollowsEveryList()
{
    QFETCH(QStringList, stored);
    QFETCH(QJsonArray, list);
    QFETCH(bool, hasUnread);

    Fixture f(stored);
    // Without rows nothing is unread, whatever ids are stored.
    QCOMPARE(f.model->hasUnread(), false);
    QSignalSpy changed(f.model.get(), &NewsModel::hasUnreadChanged);
    QSignalSpy reset(f.model.get(), &QAbstractItemModel::modelReset);
    bool resetBeforeAnnounced = true;
    // Connected after both spies, so the current signal is already counted when this runs. On the
    // second refresh both counts must be 2; announcing before the reset would give 1 against 2.
    connect(f.model.get(), &NewsModel::hasUnreadChanged, this,
            [&] { resetBeforeAnnounced = resetBeforeAnnounced && reset.size() == changed.size(); });

    f.model->setNewsList(list);
    QCOMPARE(f.model->hasUnread(), hasUnread);
    QCOMPARE(f.model->property("hasUnread").toBool(), hasUnread);
    // Announced after every refresh, changed or not.
    f.model->setNewsList(list);
    // Refreshes from the list the model already holds, and must reset and announce just as
    // setNewsList() does.
    f.model->updateModel();
    QCOMPARE(changed.size(), 3);
    QCOMPARE(reset.size(), 3);
    QVERIFY(resetBeforeAnnounced);
    QCOMPARE(f.model->hasUnread(), hasUnread);
}

void tst_NewsModel::markAsReadStoresTheWholeSet()
{
    Fixture f({ "old", "gone" });
    f.model->setNewsList({ news("b", "2024-05-02T10:00:00Z"), news("old", "2024-05-03T10:00:00Z"),
                           news("a", "2024-05-01T10:00:00Z") });
    QCOMPARE(f.ids(), QStringList({ "old", "b", "a" }));
    QSignalSpy dataChanged(f.model.get(), &QAbstractItemModel::dataChanged);
    QSignalSpy unread(f.model.get(), &NewsModel::hasUnreadChanged);

    f.model->markAsRead(1);

    QCOMPARE(dataChanged.size(), 1);
    QCOMPARE(dataChanged.at(0).at(0).toModelIndex(), f.model->index(1, 0));
    QCOMPARE(dataChanged.at(0).at(1).toModelIndex(), f.model->index(1, 0));
    // Only the read role, 261, is named, so views need not fetch the other fields again.
    QCOMPARE(dataChanged.at(0).at(2).value<QList<int>>(), QList<int>{ 261 });
    // Announced although "a" is still unread and hasUnread() therefore stays true.
    QCOMPARE(unread.size(), 1);
    QCOMPARE(f.value(1, Roles::ReadRole), QVariant(true));
    QCOMPARE(f.value(2, Roles::ReadRole), QVariant(false));
    QVERIFY(f.model->hasUnread());

    f.model->markAsRead(2);
    QVERIFY(!f.model->hasUnread());
    QCOMPARE(unread.size(), 2);
    // The ids of news the service no longer sends stay stored.
    QCOMPARE(f.storedIdsOnDisk(), QStringList({ "a", "b", "gone", "old" }));
}

void tst_NewsModel::markAsReadOfAReadItemWritesNothing()
{
    Fixture f({ "a" });
    f.model->setNewsList({ news("a"), news("b") });
    // Stored behind the model's back: a write of the model's own set would
    // drop it.
    f.file.repo()->setReadNewsIds({ "a", "sentinel" });
    QSignalSpy dataChanged(f.model.get(), &QAbstractItemModel::dataChanged);
    QSignalSpy unread(f.model.get(), &NewsModel::hasUnreadChanged);

    // Neither entry has a time, so their order isn't defined and the row has to be looked up.
    const int row = f.ids().indexOf("a");
    f.model->markAsRead(row);

    QCOMPARE(dataChanged.size(), 0);
    QCOMPARE(unread.size(), 0);
    QCOMPARE(f.storedIdsOnDisk(), QStringList({ "a", "sentinel" }));
}

// The store refuses the read set: the item stays unread, as the next start
// would show it.
void tst_NewsModel::markAsReadRefusedByTheStoreStaysUnread()
{
    Fixture f({ "old" });
    f.model->setNewsList({ news("old"), news("new") });
    const int row = f.ids().indexOf("new");
    QSignalSpy dataChanged(f.model.get(), &QAbstractItemModel::dataChanged);
    QSignalSpy unread(f.model.get(), &NewsModel::hasUnreadChanged);
    {
        // Held in a named variable so that it lasts beyond the markAsRead() call and ends with the
        // block, before the file is read back. An unnamed result would be destroyed at once.
        const auto restore = settingstest::refuseWrites(f.file.store());
        f.model->markAsRead(row);
    }
    QCOMPARE(dataChanged.size(), 0);
    QCOMPARE(unread.size(), 0);
    QCOMPARE(f.value(row, Roles::ReadRole), QVariant(false));
    QVERIFY(f.model->hasUnread());
    QCOMPARE(f.storedIdsOnDisk(), QStringList{ "old" });
}

void tst_NewsModel::markAsReadOutsideTheRows_data()
{
    QTest::addColumn<int>("index");
    QTest::newRow("-1") << -1;
    // With two rows, 2 is the first index past the end.
    QTest::newRow("count") << 2;
    QTest::newRow("far beyond") << 99;
}

void tst_NewsModel::markAsReadOutsideTheRows()
{
    QFETCH(int, index);
    Fixture f;
    f.model->setNewsList({ news("a"), news("b") });
    QSignalSpy dataChanged(f.model.get(), &QAbstractItemModel::dataChanged);
    QSignalSpy unread(f.model.get(), &NewsModel::hasUnreadChanged);

    f.model->markAsRead(index);

    QCOMPARE(dataChanged.size(), 0);
    QCOMPARE(unread.size(), 0);
    QVERIFY(f.model->hasUnread());
    QCOMPARE(f.storedIdsOnDisk(), QStringList());
}

void tst_NewsModel::readIdsSurviveARestart()
{
    const QJsonArray list{ news("a", "2024-05-02T10:00:00Z"), news("b", "2024-05-01T10:00:00Z") };
    Fixture f;
    f.model->setNewsList(list);
    QVERIFY(f.model->hasUnread());
    // Called by name, which works only while markAsRead is known to the meta-object system as a
    // slot or invokable method.
    QVERIFY(QMetaObject::invokeMethod(f.model.get(), "markAsRead", Q_ARG(int, 0)));

    f.restart();
    // The news themselves aren't kept between runs, only the read ids.
    QCOMPARE(f.model->rowCount(), 0);
    f.model->setNewsList(list);
    QCOMPARE(f.value(0, Roles::ReadRole), QVariant(true));
    QCOMPARE(f.value(1, Roles::ReadRole), QVariant(false));

    // The next run's service no longer sends "a": it stays read and stored.
    f.model->setNewsList({ news("b"), news("c") });
    f.model->markAsRead(f.ids().indexOf("c"));
    QCOMPARE(f.storedIdsOnDisk(), QStringList({ "a", "c" }));
    // storedIdsOnDisk() has just replaced the model, so "a" can be shown as read only from what
    // was stored.
    f.model->setNewsList(list);
    QCOMPARE(f.value(0, Roles::ReadRole), QVariant(true));
}

// The test starts from index 1 with rows 0 to 2, so an expected 1 means that the value was refused
// or was already set. Even -1, the value before any choice, can't be set again.
void tst_NewsModel::processedIndex_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("expected");
    QTest::newRow("-1") << -1 << 1;
    QTest::newRow("-5") << -5 << 1;
    QTest::newRow("row count") << 3 << 1;
    QTest::newRow("current value") << 1 << 1;
    QTest::newRow("first row") << 0 << 0;
    QTest::newRow("last row") << 2 << 2;
}

void tst_NewsModel::processedIndex()
{
    QFETCH(int, index);
    QFETCH(int, expected);
    Fixture f;
    QCOMPARE(f.model->processedIndex(), -1);
    f.model->setNewsList({ news("a", "2024-05-03T10:00:00Z"), news("b", "2024-05-02T10:00:00Z"),
                           news("c", "2024-05-01T10:00:00Z") });
    f.model->setProcessedIndex(1);
    QCOMPARE(f.value(1, Roles::IsProcessedRole), QVariant(true));

    QSignalSpy processed(f.model.get(), &NewsModel::processedIndexChanged);
    QSignalSpy dataChanged(f.model.get(), &QAbstractItemModel::dataChanged);
    // The result says only that the property exists and can be written. It is true for a refused
    // index as well, so the refusal shows in the checks below.
    QVERIFY(f.model->setProperty("processedIndex", index));

    QCOMPARE(f.model->processedIndex(), expected);
    QCOMPARE(processed.size(), expected == 1 ? 0 : 1);
    if (!processed.isEmpty())
        QCOMPARE(processed.at(0).at(0).toInt(), expected);
    // A move changes IsProcessedRole in two rows, yet it is expected to come without dataChanged;
    // processedIndexChanged is the signal that tells of it.
    QCOMPARE(dataChanged.size(), 0);
    for (int row = 0; row < 3; ++row)
        QCOMPARE(f.value(row, Roles::IsProcessedRole), QVariant(row == expected));
}

void tst_NewsModel::processedIndexKeptAcrossRefresh()
{
    Fixture f;
    f.model->setNewsList({ news("a"), news("b"), news("c") });
    f.model->setProcessedIndex(2);
    QSignalSpy processed(f.model.get(), &NewsModel::processedIndexChanged);

    // Leaves one row while the index stays 2, so no row counts as processed and no signal is sent.
    f.model->setNewsList({ news("a") });

    QCOMPARE(processed.size(), 0);
    QCOMPARE(f.model->processedIndex(), 2);
    QCOMPARE(f.value(0, Roles::IsProcessedRole), QVariant(false));
    // Past the end now, so the setter refuses to move it within the rows.
    f.model->setProcessedIndex(1);
    QCOMPARE(f.model->processedIndex(), 2);
    f.model->setProcessedIndex(0);
    QCOMPARE(f.model->processedIndex(), 0);
    // The one signal comes from the move to 0; neither the refresh nor the refused 1 sent any.
    QCOMPARE(processed.size(), 1);
}

// Runs the tests on a QCoreApplication, so no display is needed. The moc include after it is
// required because the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(tst_NewsModel)
#include "tst_newsmodel.moc"
