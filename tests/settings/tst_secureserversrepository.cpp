/*
 * Checks how the server repository reads, changes and stores its list, by comparing its answers
 * and signals with the JSON text and default id held in the settings store. A typical test writes
 * a raw list through Servers, asks or changes the repository, then restarts it on the same file to
 * see what was kept. Lists of 400 entries are long enough to be read on a thread of their own,
 * which ReadGate holds back so that a test can look at the state before the read ends. The hooks a
 * test sets on the repository class are static, so they are cleared again before the next test
 * runs.
 */
#include "settings/secureserversrepository.h"
#include "tests/settings/serverentrysamples.h"
#include "tests/settings/settingstestsupport.h"
#include "tests/settings/signalrecorder.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QMutex>
#include <QRegularExpression>
#include <QSemaphore>
#include <QTest>
#include <QThread>

#include <atomic>
#include <functional>
#include <memory>
#include <thread>

using namespace settingstest;
using namespace serversamples;
namespace scu = serverConfigUtils;
using corvane::ErrorCode;

// Lets QTest::addColumn and QFETCH carry the kind in a data table. The macro has to stand at
// global scope, outside the unnamed namespace below.
Q_DECLARE_METATYPE(serverConfigUtils::ConfigType)

namespace {

// The key of the whole list, kept as one JSON text; the default server's id has a key of its own
// beside it.
const QString listKey = QStringLiteral("Servers/serversList");
// The form of an id made by the repository: lower-case hex in groups of 8, 4, 4, 4 and 12, without
// braces. The anchors refuse an id with anything around it, so a preferred id such as "mine"
// cannot pass for a new one.
const QRegularExpression
        uuidForm(QStringLiteral("^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$"));

// The settings file with a server repository on it; restart() is a new run
// of the program: a new store read from the file and a new repository.
struct Servers
{
    // Declared before the repository, and so destroyed after it: the repository works on the store
    // that this member hands out.
    SettingsFile file;
    std::unique_ptr<SecureServersRepository> repo;

    Servers() { start(); }
    // Puts the list and the other keys into the file before the first repository is built, so that
    // its load already sees them. The list goes in last and wins over a list key given in the
    // extra values.
    explicit Servers(const QJsonArray &stored, const QVariantMap &more = {},
                     QJsonDocument::JsonFormat format = QJsonDocument::Compact)
    {
        QVariantMap values = more;
        values.insert(listKey, QJsonDocument(stored).toJson(format));
        file.writeRaw(values);
        start();
    }
    // Builds a repository on the store as it is now, without reading the file again. Used alone it
    // shows what a load makes of values just written; restart() also goes through the file.
    void start() { repo = std::make_unique<SecureServersRepository>(file.store()); }
    void restart()
    {
        // The repository goes first, since reopening replaces the store it was built on.
        repo.reset();
        file.reopen();
        start();
    }
    // Asks the store and not the file, and gives the bytes as they are, so that a test can tell
    // the compact from the indented form or see that a text was left untouched.
    QByteArray storedBytes() const { return file.store()->value(listKey).toByteArray(); }
    // Text that does not parse, or is no array, comes out as an empty array here. A test that must
    // tell these from a stored empty list compares storedBytes() instead.
    QJsonArray storedList() const { return QJsonDocument::fromJson(storedBytes()).array(); }
    QString storedDefault() const
    {
        // A missing key and an empty id both read as an empty string; where the difference
        // matters, the test asks whether the stored value is valid.
        return file.store()->value("Servers/defaultServerId").toString();
    }
    QString descriptionAt(int index) const
    {
        // The index must be that of a listed server, as the entry is dereferenced without a check.
        // It counts listed servers, so it differs from the place in storedList() once unlisted
        // elements stand before it.
        return repo->serverJsonById(repo->serverIdAt(index))->value("description").toString();
    }
};

// Holds the repository's loading thread back until released.
class ReadGate
{
public:
    ReadGate()
    {
        // The hook is static and so applies to repositories built later. The lambda owns a share
        // of the semaphore, which therefore outlives this object if a thread is still inside the
        // call.
        SecureServersRepository::setBackgroundReadGate([open = m_open] {
            // The semaphore starts with no permits, so the caller blocks here. Once through, it
            // gives its permit back, so a single release() opens the gate for any number of
            // threads and for later ones too.
            open->acquire();
            open->release();
        });
    }
    ~ReadGate()
    {
        // A thread still held is let go before the hook is removed; removing the hook alone would
        // not wake it.
        release();
        SecureServersRepository::setBackgroundReadGate({});
    }
    void release()
    {
        // The first call adds the one permit and sets the flag; a later call does nothing. A test
        // can thus release the gate itself and leave the destructors to call this again.
        if (!std::exchange(m_released, true))
            m_open->release();
    }

private:
    // Initialized before the constructor's body runs, which is what lets the hook copy the pointer
    // there.
    std::shared_ptr<QSemaphore> m_open = std::make_shared<QSemaphore>();
    bool m_released = false;
};

// A list long enough to be read on its own thread: "id-<n>", described
// "S<n>", stored as the repository writes it (indented) unless told.
struct LongList
{
    // Must come before the repository's holder: members are built in order, so the hook is in
    // place when the repository starts its reading thread.
    ReadGate gate;
    Servers s;

    // Returns with the thread still held, unless the list was read at once. Until release(), a
    // call on the test's own thread that needs the whole list would wait for good.
    LongList(const QJsonArray &stored, const QString &defaultId,
             QJsonDocument::JsonFormat format = QJsonDocument::Indented)
        : s(stored, { { "Servers/defaultServerId", defaultId } }, format)
    {
    }
    // Released before the repository goes: it waits for its thread.
    ~LongList() { gate.release(); }
};

// The number in an id is also its place: "id-200" stands at index 200 and is described "S200". The
// tests rely on this, for example when the removal of "id-200" makes "id-201" the next default.
QJsonArray longList(int count = 400)
{
    QJsonArray list;
    for (int i = 0; i < count; ++i)
        list.append(withId(selfHostedUser(QStringLiteral("S%1").arg(i)),
                           QStringLiteral("id-%1").arg(i)));
    return list;
}

} // namespace

// Qt Test runs each private slot as a test; a slot named with _data fills the table for the slot
// of the same name, which then runs once per row. The class has no members that hold data, so each
// test builds its own settings and no order between them matters.
class tst_SecureServersRepository : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { initTestEnvironment(); }

    void loadGivesMissingIdsAndRewritesOnce();
    void duplicateIdsKeepTheFirst();
    void idWithSpacesIsUsedTrimmedWithoutRewrite();
    void unreadableListIsEmpty_data();
    void unreadableListIsEmpty();
    void newerFormatEntriesAreSkippedAndKeptInPlace();
    void elementsOfNoKnownKindAreKeptUnlisted();
    void defaultChoiceAtLoad_data();
    void defaultChoiceAtLoad();

    void addServerStoresAndAnnounces();
    void addServerIds_data();
    void addServerIds();
    void addServerRefusals_data();
    void addServerRefusals();
    void editServer();
    void editServerRefusals_data();
    void editServerRefusals();
    void removeServer_data();
    void removeServer();
    void removeAnnouncesDefaultOnceTheListIsStored();
    void changesTheStoreRefusesLeaveTheListAsItWas_data();
    void changesTheStoreRefusesLeaveTheListAsItWas();
    void storedTextIsTheIndentedDocumentAfterEveryChange();
    void setDefaultServer();
    void setDefaultServerOnAnEmptyList();
    void clearServersWritesAnEmptyListSilently();
    void invalidateCacheReloadsSilently();

    void typedViewsAcceptTheirKindsOnly_data();
    void typedViewsAcceptTheirKindsOnly();
    void unknownIdsAnswerEmpty();
    void nextAvailableServerName_data();
    void nextAvailableServerName();

    void readersOnAnotherThreadSeeWholeEntries();

    void longListAnswersItsDefaultBeforeItIsRead_data();
    void longListAnswersItsDefaultBeforeItIsRead();
    void changesWhileTheLongListIsReadAreKept_data();
    void changesWhileTheLongListIsReadAreKept();
    void restoreWhileTheLongListIsReadWins();
    void readersWaitingTogetherGetTheWholeList();
    void longListReadInPiecesIsTheWholeList_data();
    void longListReadInPiecesIsTheWholeList();
    void longListTextIsJoinedOffTheCallersThread();
};

// Loads three entries of which the middle one has no id. The repository must fill in a new id and
// store it, so that the same server keeps that id at later starts, and must leave the text alone
// once no id is missing.
void tst_SecureServersRepository::loadGivesMissingIdsAndRewritesOnce()
{
    Servers s({ withId(selfHostedUser("A"), "id-a"), selfHostedUser("B"),
                withId(selfHostedUser("C"), "id-c") });
    QCOMPARE(s.repo->serversCount(), 3);
    QCOMPARE(s.repo->serverIdAt(0), QStringLiteral("id-a"));
    QCOMPARE(s.repo->serverIdAt(2), QStringLiteral("id-c"));
    const QString newId = s.repo->serverIdAt(1);
    QVERIFY2(uuidForm.match(newId).hasMatch(), qPrintable(newId));

    // The new id was only seen in memory so far. The restart reads the file again, so the id
    // compared below is one that was really written.
    s.restart();
    // Rewritten in the indented form, in the same order, with the new id.
    QVERIFY(s.storedBytes().contains("\n    {\n"));
    const QJsonArray stored = s.storedList();
    QCOMPARE(stored.size(), 3);
    QCOMPARE(stored.at(1).toObject().value("storageServerId").toString(), newId);
    QCOMPARE(stored.at(1).toObject().value("description").toString(), QStringLiteral("B"));
    QCOMPARE(s.repo->orderedServerIds(), (QStringList{ "id-a", newId, "id-c" }));

    // A list whose ids are all in order is not written again: its compact
    // form survives the next start.
    s.file.writeRaw({ { listKey, compact(stored) } });
    // Starts on the compact text just written, in which each entry has its id. The restart after
    // it would show a rewrite, because that would turn the text into the indented form.
    s.start();
    QCOMPARE(s.repo->orderedServerIds(), (QStringList{ "id-a", newId, "id-c" }));
    s.restart();
    QCOMPARE(s.storedBytes(), compact(stored));
}

// With two entries under one id, the first keeps it and the second gets a new one, so that a
// lookup by id stays unambiguous. The second entry itself is kept, as its description shows, and
// its new id is stored.
void tst_SecureServersRepository::duplicateIdsKeepTheFirst()
{
    Servers s(
            { withId(selfHostedUser("first"), "same"), withId(selfHostedUser("second"), "same") });
    QCOMPARE(s.repo->serverIdAt(0), QStringLiteral("same"));
    QVERIFY(uuidForm.match(s.repo->serverIdAt(1)).hasMatch());
    QCOMPARE(s.descriptionAt(1), QStringLiteral("second"));
    s.restart();
    QCOMPARE(s.storedList().at(1).toObject().value("storageServerId").toString(),
             s.repo->serverIdAt(1));
}

// An id with blanks around it is trimmed in what the repository answers, both as the id and inside
// the entry's JSON. That alone is no reason to write: the stored bytes keep the blanks after a
// restart.
void tst_SecureServersRepository::idWithSpacesIsUsedTrimmedWithoutRewrite()
{
    const QJsonArray stored{ withId(selfHostedUser("A"), "  spaced\t") };
    Servers s(stored);
    QCOMPARE(s.repo->serverIdAt(0), QStringLiteral("spaced"));
    QCOMPARE(s.repo->serverJsonById("spaced")->value("storageServerId").toString(),
             QStringLiteral("spaced"));
    s.restart();
    QCOMPARE(s.storedBytes(), compact(stored));
}

// Three texts that give no list in different ways: cut off in the middle, valid JSON that is an
// object, and no bytes at all.
void tst_SecureServersRepository::unreadableListIsEmpty_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("not json") << QByteArray("[{\"description\": ");
    QTest::newRow("object") << QByteArray("{\"description\": \"x\"}");
    QTest::newRow("empty") << QByteArray();
}

void tst_SecureServersRepository::unreadableListIsEmpty()
{
    QFETCH(QByteArray, bytes);
    Servers s;
    // Written after the first repository was built, so that the start below is the one that meets
    // the text. Bytes are given directly, since the constructor could only store a valid array.
    s.file.writeRaw({ { listKey, bytes } });
    s.start();
    QCOMPARE(s.repo->serversCount(), 0);
    QCOMPARE(s.repo->defaultServerId(), QString());
    s.restart();
    // Nothing is written over what could not be read until the next change.
    QCOMPARE(s.storedBytes(), bytes);
    QCOMPARE(s.storedDefault(), QString());
}

// Entries of a newer storage format belong to a newer program: they are not
// listed, and every write of the list keeps them where they were.
void tst_SecureServersRepository::newerFormatEntriesAreSkippedAndKeptInPlace()
{
    // Version 2 is one this program refuses. The additional member is unknown to it too, and the
    // comparison of the whole object further down shows that it survives the writes.
    QJsonObject newer = withId(selfHostedUser("from a newer version"), "id-new");
    newer.insert("format_version", 2);
    newer.insert("someFutureMember", QJsonObject{ { "x", 1 } });
    // Expects one such warning: Qt Test fails the test if the message never comes. It is asked for
    // again before the restart, because each load reports the entry anew.
    QTest::ignoreMessage(QtWarningMsg,
                         "Skipping stored server config with unsupported format version 2");
    Servers s({ withId(selfHostedUser("A"), "id-a"), newer, withId(selfHostedUser("C"), "id-c") });
    QCOMPARE(s.repo->orderedServerIds(), (QStringList{ "id-a", "id-c" }));
    QCOMPARE(s.repo->unsupportedFormatConfigsCount(), 1);
    // The entry is counted but cannot be found by its id, so callers can tell that something was
    // skipped without being able to use it.
    QCOMPARE(s.repo->indexOfServerId("id-new"), -1);

    // Three kinds of write around the kept entry. From A, newer, C the adding gives A, newer, C,
    // D; the edit turns A into A2; the removal of C leaves A2, newer, D, with the kept entry still
    // at place 1.
    const QString added = s.repo->addServer("", selfHostedUser("D"), scu::SelfHostedUser).id;
    s.repo->editServer("id-a", selfHostedUser("A2"), scu::SelfHostedUser);
    s.repo->removeServer("id-c");
    QTest::ignoreMessage(QtWarningMsg,
                         "Skipping stored server config with unsupported format version 2");
    s.restart();
    const QJsonArray stored = s.storedList();
    QCOMPARE(stored.size(), 3);
    QCOMPARE(stored.at(0).toObject().value("description").toString(), QStringLiteral("A2"));
    QCOMPARE(stored.at(1).toObject(), newer);
    QCOMPARE(stored.at(2).toObject().value("storageServerId").toString(), added);
    QCOMPARE(s.repo->orderedServerIds(), (QStringList{ "id-a", added }));
    QCOMPARE(s.repo->unsupportedFormatConfigsCount(), 1);

    // Clearing is the one change here that drops the kept entries as well: the stored array is
    // empty afterwards and the count of unsupported entries falls to 0.
    s.repo->clearServers();
    s.restart();
    QCOMPARE(s.storedList(), QJsonArray());
    QCOMPARE(s.repo->unsupportedFormatConfigsCount(), 0);
}

// Elements that are no server this program knows (a bare value, an object a
// newer version may have written) are not listed, take no id, do not move the
// default by their place, and stay where they were.
void tst_SecureServersRepository::elementsOfNoKnownKindAreKeptUnlisted()
{
    const QJsonObject unknown{ { "kind", "tunnel-of-the-future" }, { "n", 7 } };
    // Listed servers stand at places 1 and 4 of the array, among three elements that are not
    // listed.
    const QJsonArray stored{ "a bare string", withId(selfHostedUser("A"), "id-a"), unknown, 42,
                             withId(selfHostedUser("B"), "id-b") };
    // The stored default by place: the second listed server.
    Servers s(stored, { { "Servers/defaultServerIndex", 1 } });
    QCOMPARE(s.repo->orderedServerIds(), (QStringList{ "id-a", "id-b" }));
    QCOMPARE(s.repo->defaultServerId(), QStringLiteral("id-b"));
    // Nothing to write back: the list is as it was.
    s.restart();
    QCOMPARE(s.storedList(), stored);

    // The addition goes to the end and the removal takes out only place 1, so the array becomes
    // the bare string, the unknown object, 42, "id-b" and the new server: five elements, two of
    // them listed.
    const QString added = s.repo->addServer("", selfHostedUser("C"), scu::SelfHostedUser).id;
    s.repo->removeServer("id-a");
    s.restart();
    QCOMPARE(s.repo->orderedServerIds(), (QStringList{ "id-b", added }));
    QCOMPARE(s.repo->defaultServerId(), QStringLiteral("id-b"));
    const QJsonArray after = s.storedList();
    QCOMPARE(after.size(), 5);
    QCOMPARE(after.at(0), QJsonValue("a bare string"));
    QCOMPARE(after.at(1).toObject(), unknown);
    QCOMPARE(after.at(2), QJsonValue(42));
    QCOMPARE(after.at(3).toObject().value("storageServerId").toString(), QStringLiteral("id-b"));
}

void tst_SecureServersRepository::defaultChoiceAtLoad_data()
{
    // Variants, because an invalid one stands for a key that is not written at all, which is a
    // different case from a stored empty id.
    QTest::addColumn<QVariant>("storedId");
    QTest::addColumn<QVariant>("storedIndex");
    QTest::addColumn<QString>("expected");

    // The id wins over the index: index 0 would have chosen "id-a".
    QTest::newRow("stored id") << QVariant("id-b") << QVariant(0) << "id-b";
    QTest::newRow("legacy index") << QVariant("") << QVariant(1) << "id-b";
    QTest::newRow("index only") << QVariant() << QVariant(1) << "id-b";
    // An id that is not in the list counts as none, so the index is tried next. If that is no use
    // either, as in the rows below, the first server is taken.
    QTest::newRow("unlisted id, index") << QVariant("gone") << QVariant(1) << "id-b";
    QTest::newRow("index too large") << QVariant() << QVariant(5) << "id-a";
    QTest::newRow("negative index") << QVariant() << QVariant(-1) << "id-a";
    QTest::newRow("nothing") << QVariant() << QVariant() << "id-a";
    // Unlike the ids in the list, the stored default is compared as it stands: " id-b" with its
    // leading blank matches nothing, and without an index the choice falls to the first server.
    QTest::newRow("id not trimmed") << QVariant(" id-b") << QVariant() << "id-a";
}

void tst_SecureServersRepository::defaultChoiceAtLoad()
{
    QFETCH(QVariant, storedId);
    QFETCH(QVariant, storedIndex);
    QFETCH(QString, expected);
    QVariantMap more;
    if (storedId.isValid())
        more.insert("Servers/defaultServerId", storedId);
    if (storedIndex.isValid())
        more.insert("Servers/defaultServerIndex", storedIndex);
    Servers s({ withId(selfHostedUser("A"), "id-a"), withId(selfHostedUser("B"), "id-b") }, more);
    // Attached once the repository is built, so it counts what comes after the load. It follows
    // this repository only, not the one that the restart builds.
    SignalRecorder signalsSeen(s.repo.get());
    QCOMPARE(s.repo->defaultServerId(), expected);
    QCOMPARE(s.repo->defaultServerIndex(), expected == "id-a" ? 0 : 1);

    // The choice is written at every start; the legacy index is left alone.
    s.restart();
    QCOMPARE(s.storedDefault(), expected);
    // The index is expected as text, for a number written to the file comes back from it as a
    // string: 1 is read as "1". Where no index was stored, the key must still be missing, so the
    // load may not create it.
    QCOMPARE(s.file.store()->value("Servers/defaultServerIndex"),
             storedIndex.isValid() ? QVariant(storedIndex.toString()) : QVariant());
    QCOMPARE(signalsSeen.total(), 0);
}

// Follows a first and a second addition through signal, stored list and default. The list must be
// in the store by the time serverAdded is emitted, so that a listener may read it.
void tst_SecureServersRepository::addServerStoresAndAnnounces()
{
    Servers s;
    QCOMPARE(s.storedDefault(), QString());
    SignalRecorder signalsSeen(s.repo.get());
    QJsonArray listWhenAnnounced;
    // Takes the stored list at the moment of the signal. Had the signal come before the write, the
    // list would still be empty here and the size compared below would be 0 instead of 1.
    connect(s.repo.get(), &SecureServersRepository::serverAdded, this,
            [&] { listWhenAnnounced = s.storedList(); });

    const QString first = s.repo->addServer("", selfHostedAdmin("A"), scu::SelfHostedAdmin).id;
    QVERIFY(uuidForm.match(first).hasMatch());
    QCOMPARE(signalsSeen.count("serverAdded"), 1);
    QCOMPARE(signalsSeen.spy("serverAdded").at(0).at(0).toString(), first);
    // The first server becomes the default without a defaultServerChanged signal; a listener has
    // to ask for the default itself when serverAdded arrives.
    QCOMPARE(signalsSeen.count("defaultServerChanged"), 0);
    QCOMPARE(listWhenAnnounced.size(), 1);
    QCOMPARE(s.repo->defaultServerId(), first);

    const QString second = s.repo->addServer("", gateway("corvane-free", "G"), scu::ApiV2Free).id;
    QCOMPARE(signalsSeen.count("serverAdded"), 2);
    QCOMPARE(s.repo->defaultServerId(), first);

    s.restart();
    QCOMPARE(s.repo->orderedServerIds(), (QStringList{ first, second }));
    QCOMPARE(s.storedDefault(), first);
    QCOMPARE(s.repo->serverKind(second), scu::ApiV2Free);
    // What is kept is the caller's JSON with the id put in and nothing else added or lost, hence
    // the comparison of the whole object.
    QJsonObject expected = gateway("corvane-free", "G");
    expected.insert("storageServerId", second);
    QCOMPARE(*s.repo->serverJsonById(second), expected);
}

void tst_SecureServersRepository::addServerIds_data()
{
    QTest::addColumn<QString>("preferred");
    QTest::addColumn<QString>("expected"); // empty: a new UUID

    QTest::newRow("free preferred id") << "mine"
                                       << "mine";
    QTest::newRow("trimmed") << "  mine "
                             << "mine";
    QTest::newRow("taken") << "taken"
                           << "";
    QTest::newRow("blank") << " \t"
                           << "";
}

// A preferred id is trimmed and used if it is free; a blank or taken one is replaced by a new
// UUID. The server already in the list keeps its id and content in each case.
void tst_SecureServersRepository::addServerIds()
{
    QFETCH(QString, preferred);
    QFETCH(QString, expected);
    Servers s({ withId(selfHostedUser("A"), "taken") });
    // An id the caller carries in the JSON is replaced by the one given.
    const QString id =
            s.repo->addServer(preferred, withId(selfHostedUser("B"), "taken"), scu::SelfHostedUser)
                    .id;
    if (expected.isEmpty())
        QVERIFY(uuidForm.match(id).hasMatch());
    else
        QCOMPARE(id, expected);
    QCOMPARE(s.repo->indexOfServerId(id), 1);
    QCOMPARE(s.repo->serverJsonById("taken")->value("description").toString(), QStringLiteral("A"));
    s.restart();
    QCOMPARE(s.repo->orderedServerIds(), (QStringList{ "taken", id }));
}

// The stated kind must be the one the JSON itself shows, and Invalid is never accepted. Each row
// gives the error expected, as a newer format is answered with an error of its own.
void tst_SecureServersRepository::addServerRefusals_data()
{
    QTest::addColumn<QJsonObject>("json");
    QTest::addColumn<scu::ConfigType>("kind");
    QTest::addColumn<ErrorCode>("error");

    QTest::newRow("kind Invalid") << selfHostedUser("A") << scu::Invalid
                                  << ErrorCode::InternalError;
    QTest::newRow("admin stated as native")
            << selfHostedAdmin("A") << scu::Native << ErrorCode::InternalError;
    QTest::newRow("gateway stated as admin")
            << gateway("corvane-premium", "G") << scu::SelfHostedAdmin << ErrorCode::InternalError;
    QTest::newRow("premium stated as free")
            << gateway("corvane-premium", "G") << scu::ApiV2Free << ErrorCode::InternalError;
    // The format version is answered first: a newer entry may not classify.
    QJsonObject newer = selfHostedUser("A");
    newer.insert("format_version", 2);
    QTest::newRow("newer format") << newer << scu::SelfHostedUser
                                  << ErrorCode::ConfigFormatVersionNotSupportedError;
    QJsonObject newerGateway = gateway("corvane-premium", "G");
    newerGateway.insert("format_version", 7);
    // Both reasons for a refusal apply here, the version and the kind. The expected error is that
    // of the version, which shows which check comes first.
    QTest::newRow("newer format stated as Invalid")
            << newerGateway << scu::Invalid << ErrorCode::ConfigFormatVersionNotSupportedError;
}

void tst_SecureServersRepository::addServerRefusals()
{
    QFETCH(QJsonObject, json);
    QFETCH(scu::ConfigType, kind);
    QFETCH(ErrorCode, error);
    Servers s({ withId(selfHostedUser("A"), "id-a") });
    s.restart();
    // Taken after a second start, so that whatever a load may write is already done and a
    // difference at the end can only come from the refused call.
    const QByteArray before = s.storedBytes();
    SignalRecorder signalsSeen(s.repo.get());

    // The preferred id is free, so the refusal has to do with the JSON or the kind. It is answered
    // by an error together with an empty id.
    const SecureServersRepository::Added added = s.repo->addServer("wanted", json, kind);
    QCOMPARE(added.error, error);
    QCOMPARE(added.id, QString());
    QCOMPARE(s.repo->orderedServerIds(), QStringList{ "id-a" });
    QCOMPARE(signalsSeen.total(), 0);
    s.restart();
    QCOMPARE(s.storedBytes(), before);
}

// Replaces the content of two servers, one of them with a change of kind. Place and id stay,
// whatever id the new JSON carries.
void tst_SecureServersRepository::editServer()
{
    Servers s({ withId(selfHostedAdmin("A"), "id-a"), withId(selfHostedAdmin("B"), "id-b") });
    SignalRecorder signalsSeen(s.repo.get());
    // An id carried in the new JSON never replaces the server's own.
    s.repo->editServer("id-a", withId(selfHostedAdmin("A2"), "id-b"), scu::SelfHostedAdmin);
    QCOMPARE(signalsSeen.count("serverEdited"), 1);
    QCOMPARE(signalsSeen.spy("serverEdited").at(0).at(0).toString(), QStringLiteral("id-a"));
    // "id-a" is also the default, since nothing else was stored as such, and still its edit sends
    // no defaultServerChanged.
    QCOMPARE(signalsSeen.total(), 1);

    // A change of kind is accepted when stated.
    s.repo->editServer("id-b", selfHostedUser("B2"), scu::SelfHostedUser);
    QCOMPARE(signalsSeen.count("serverEdited"), 2);

    s.restart();
    QCOMPARE(s.repo->orderedServerIds(), (QStringList{ "id-a", "id-b" }));
    QCOMPARE(s.descriptionAt(0), QStringLiteral("A2"));
    QCOMPARE(s.repo->serverJsonById("id-a")->value("storageServerId").toString(),
             QStringLiteral("id-a"));
    QCOMPARE(s.repo->serverKind("id-b"), scu::SelfHostedUser);
}

// The edit is refused when the JSON does not show the stated kind, when the kind is Invalid, when
// the id is not listed, or when the format is newer than this program reads.
void tst_SecureServersRepository::editServerRefusals_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QJsonObject>("json");
    QTest::addColumn<scu::ConfigType>("kind");

    QTest::newRow("gateway given a self-hosted JSON")
            << "id-g" << selfHostedAdmin("X") << scu::ApiV2Premium;
    QTest::newRow("stated kind differs")
            << "id-g" << gateway("corvane-free", "X") << scu::ApiV2Premium;
    QTest::newRow("kind Invalid") << "id-g" << gateway("corvane-premium", "X") << scu::Invalid;
    QTest::newRow("unknown id") << "nobody" << selfHostedUser("X") << scu::SelfHostedUser;
    // Stored, it would vanish from the list at the next start.
    QJsonObject newer = gateway("corvane-premium", "X");
    newer.insert("format_version", 2);
    QTest::newRow("newer format") << "id-g" << newer << scu::ApiV2Premium;
}

void tst_SecureServersRepository::editServerRefusals()
{
    QFETCH(QString, id);
    QFETCH(QJsonObject, json);
    QFETCH(scu::ConfigType, kind);
    Servers s({ withId(gateway("corvane-premium", "G"), "id-g") });
    s.restart();
    const QByteArray before = s.storedBytes();
    // A copy of the entry, so that a refused edit that had changed part of it would be noticed in
    // memory as well as in the stored bytes.
    const QJsonObject entryBefore = *s.repo->serverJsonById("id-g");
    SignalRecorder signalsSeen(s.repo.get());

    QVERIFY(!s.repo->editServer(id, json, kind));
    QCOMPARE(signalsSeen.total(), 0);
    // The row with the unknown id passes here too: a refused edit neither touches another server
    // nor adds one under the id it was given.
    QCOMPARE(*s.repo->serverJsonById("id-g"), entryBefore);
    QCOMPARE(s.repo->serverKind("id-g"), scu::ApiV2Premium);
    QCOMPARE(s.repo->indexOfServerId("nobody"), -1);
    s.restart();
    QCOMPARE(s.storedBytes(), before);
}

// Three servers A, B and C at places 0, 1 and 2. The rows cover the removed server being the
// default, standing before it and standing after it.
void tst_SecureServersRepository::removeServer_data()
{
    QTest::addColumn<QString>("defaultBefore");
    QTest::addColumn<QString>("removed");
    QTest::addColumn<QString>("defaultAfter");
    QTest::addColumn<bool>("defaultSignal");
    QTest::addColumn<int>("removedIndex");

    // The server that follows moves into the freed place and becomes the default: B at 1 goes, C
    // is then at 1.
    QTest::newRow("default in the middle") << "B"
                                           << "B"
                                           << "C" << true << 1;
    // Nothing follows C, so the default goes to the server that is now last: place 2 no longer
    // exists and B at 1 is taken.
    QTest::newRow("default at the end") << "C"
                                        << "C"
                                        << "B" << true << 2;
    QTest::newRow("default at the start") << "A"
                                          << "A"
                                          << "B" << true << 0;
    // The default is still C, but its index falls from 2 to 1. The signal is sent for that reason,
    // with the same id as before, so a listener must not take it as proof of a different server.
    QTest::newRow("before the default") << "C"
                                        << "A"
                                        << "C" << true << 0;
    QTest::newRow("after the default") << "A"
                                       << "C"
                                       << "A" << false << 2;
    QTest::newRow("between, default first") << "A"
                                            << "B"
                                            << "A" << false << 1;
}

void tst_SecureServersRepository::removeServer()
{
    QFETCH(QString, defaultBefore);
    QFETCH(QString, removed);
    QFETCH(QString, defaultAfter);
    QFETCH(bool, defaultSignal);
    QFETCH(int, removedIndex);
    Servers s({ withId(selfHostedUser("a"), "A"), withId(selfHostedUser("b"), "B"),
                withId(selfHostedUser("c"), "C") },
              { { "Servers/defaultServerId", defaultBefore } });
    SignalRecorder signalsSeen(s.repo.get());
    QStringList order;
    // Both handlers write to one list, which gives the order between the two signals; the
    // recorder's counts are used for their number and arguments.
    connect(s.repo.get(), &SecureServersRepository::defaultServerChanged, this,
            [&] { order << "default"; });
    connect(s.repo.get(), &SecureServersRepository::serverRemoved, this,
            [&] { order << "removed"; });

    s.repo->removeServer(removed);
    const QStringList expectedOrder =
            defaultSignal ? QStringList{ "default", "removed" } : QStringList{ "removed" };
    QCOMPARE(order, expectedOrder);
    if (defaultSignal)
        QCOMPARE(signalsSeen.spy("defaultServerChanged").at(0).at(0).toString(), defaultAfter);
    // The place sent along is the one the server had before the removal, as the list no longer
    // contains it when the signal arrives.
    const QList<QVariant> args = signalsSeen.spy("serverRemoved").at(0);
    QCOMPARE(args.at(0).toString(), removed);
    QCOMPARE(args.at(1).toInt(), removedIndex);
    QCOMPARE(s.repo->defaultServerId(), defaultAfter);

    s.restart();
    QCOMPARE(s.repo->serversCount(), 2);
    QCOMPARE(s.repo->indexOfServerId(removed), -1);
    QCOMPARE(s.storedDefault(), defaultAfter);

    // Removing what is not listed does nothing at all.
    SignalRecorder after(s.repo.get());
    s.repo->removeServer(removed);
    QCOMPARE(after.total(), 0);
}

// Removes the only server, so that the default becomes empty. Both signals must find the shortened
// list already stored, whichever a listener reacts to.
void tst_SecureServersRepository::removeAnnouncesDefaultOnceTheListIsStored()
{
    Servers s({ withId(selfHostedUser("only"), "only") });
    // Each list starts with one dummy element. A size of 0 afterwards therefore shows that the
    // handler really ran and found an empty list, which an initially empty array could not tell.
    QJsonArray listAtDefaultSignal{ QJsonObject() };
    QJsonArray listAtRemovedSignal{ QJsonObject() };
    connect(s.repo.get(), &SecureServersRepository::defaultServerChanged, this,
            [&] { listAtDefaultSignal = s.storedList(); });
    connect(s.repo.get(), &SecureServersRepository::serverRemoved, this,
            [&] { listAtRemovedSignal = s.storedList(); });
    SignalRecorder signalsSeen(s.repo.get());

    QVERIFY(s.repo->removeServer("only"));
    QCOMPARE(signalsSeen.spy("defaultServerChanged").at(0).at(0).toString(), QString());
    QCOMPARE(listAtDefaultSignal.size(), 0);
    QCOMPARE(listAtRemovedSignal.size(), 0);
    s.restart();
    QCOMPARE(s.storedList(), QJsonArray());
    QCOMPARE(s.storedDefault(), QString());
    // The empty default is stored as a value: the key exists and is not merely missing, which
    // storedDefault() alone would not show.
    QVERIFY(s.file.store()->value("Servers/defaultServerId").isValid());
}

void tst_SecureServersRepository::changesTheStoreRefusesLeaveTheListAsItWas_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QStringList>("idsAfter");
    QTest::addColumn<QString>("defaultAfter");
    // The complete set of signals for the change once it succeeds; the test compares their total
    // as well, so an additional signal fails it.
    QTest::addColumn<QByteArrayList>("signalsAfter");

    QTest::newRow("add") << "add" << QStringList{ "A", "B", "C", "D" } << "B"
                         << QByteArrayList{ "serverAdded" };
    QTest::newRow("edit") << "edit" << QStringList{ "A", "B", "C" } << "B"
                          << QByteArrayList{ "serverEdited" };
    QTest::newRow("remove the default")
            << "remove B" << QStringList{ "A", "C" } << "C"
            << QByteArrayList{ "defaultServerChanged", "serverRemoved" };
    QTest::newRow("remove before the default")
            << "remove A" << QStringList{ "B", "C" } << "B"
            << QByteArrayList{ "defaultServerChanged", "serverRemoved" };
    QTest::newRow("remove after the default")
            << "remove C" << QStringList{ "A", "B" } << "B" << QByteArrayList{ "serverRemoved" };
    QTest::newRow("clear") << "clear" << QStringList{} << "" << QByteArrayList{};
}

// A change the store refuses (its file is a link it will not write through)
// is answered as refused, shows nowhere and leaves the file as it was, nor
// lingers in what a later change writes; the same change goes through once
// the store writes again.
void tst_SecureServersRepository::changesTheStoreRefusesLeaveTheListAsItWas()
{
    QFETCH(QString, change);
    QFETCH(QStringList, idsAfter);
    QFETCH(QString, defaultAfter);
    QFETCH(QByteArrayList, signalsAfter);
    Servers s({ withId(selfHostedUser("a"), "A"), withId(selfHostedAdmin("b"), "B"),
                withId(selfHostedUser("c"), "C") },
              { { "Servers/defaultServerId", "B" } });
    // The change's answer; the changes that answer a bool answer false for
    // a refusal by the store.
    const auto apply = [&] {
        if (change == QLatin1String("add"))
            return s.repo->addServer("D", selfHostedAdmin("d"), scu::SelfHostedAdmin).error;
        bool stored = false;
        if (change == QLatin1String("edit"))
            stored = s.repo->editServer("B", selfHostedUser("b2"), scu::SelfHostedUser);
        else if (change.startsWith(QLatin1String("remove ")))
            stored = s.repo->removeServer(change.mid(7));
        else
            stored = s.repo->clearServers();
        return stored ? ErrorCode::NoError : ErrorCode::SettingNotSaved;
    };
    const QStringList idsBefore = s.repo->orderedServerIds();
    // Copies of the entries as they are before the refusal, compared with the repository's answers
    // right after it and once more after a restart.
    const QList<SecureServersRepository::Entry> entriesBefore = s.repo->orderedEntries();
    const QString path = s.file.store()->fileName();

    {
        // The refusal is tied to this object and ends with the block, so the changes after it are
        // written again. Without the variable it would end at once.
        const auto restore = refuseWrites(s.file.store());
        // Read while writes are already refused, so that it shows the file in the state the
        // refused change finds. The check for emptiness matters: a file that could not be opened
        // would otherwise compare equal to another failed read.
        const QByteArray fileBefore = [&] {
            QFile file(path);
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        }();
        QVERIFY(!fileBefore.isEmpty());
        SignalRecorder signalsSeen(s.repo.get());
        QCOMPARE(apply(), ErrorCode::SettingNotSaved);
        QVERIFY2(signalsSeen.total() == 0, signalsSeen.emitted().join(' ').constData());
        QCOMPARE(s.repo->orderedServerIds(), idsBefore);
        QCOMPARE(s.repo->defaultServerId(), QStringLiteral("B"));
        QCOMPARE(s.repo->serverKind("B"), scu::SelfHostedAdmin);
        for (const SecureServersRepository::Entry &entry : entriesBefore)
            QCOMPARE(*s.repo->serverJsonById(entry.serverId), entry.json);
        QCOMPARE(s.repo->indexOfServerId("D"), -1);
        // Looks the list up by host and port instead of by id. B is the only admin entry; a
        // refused edit to a user entry would take it out of this answer, and a D left behind, made
        // by the same helper, could add itself.
        QCOMPARE(s.repo->serversReachingSsh("192.0.2.11", 2222), QStringList{ "B" });
        // Forces out whatever the store may still hold, so that a change kept for a later write
        // would show in the file now.
        s.file.store()->flush();
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), fileBefore);
    }

    // Another change writes the whole list anew: the refused one is not in it.
    QVERIFY(s.repo->editServer("C", selfHostedUser("c2"), scu::SelfHostedUser));
    s.restart();
    QCOMPARE(s.repo->orderedServerIds(), idsBefore);
    QCOMPARE(s.repo->serverKind("B"), scu::SelfHostedAdmin);
    for (const SecureServersRepository::Entry &entry : entriesBefore) {
        // C was edited just above and may differ; the other entries must be as they were before
        // the refusal.
        if (entry.serverId != QLatin1String("C"))
            QCOMPARE(*s.repo->serverJsonById(entry.serverId), entry.json);
    }

    SignalRecorder signalsSeen(s.repo.get());
    QCOMPARE(apply(), ErrorCode::NoError);
    for (const QByteArray &name : signalsAfter)
        QCOMPARE(signalsSeen.count(name.constData()), 1);
    QCOMPARE(signalsSeen.total(), signalsAfter.size());
    s.restart();
    QCOMPARE(s.repo->orderedServerIds(), idsAfter);
    QCOMPARE(s.repo->defaultServerId(), defaultAfter);
    if (change == QLatin1String("edit"))
        QCOMPARE(s.repo->serverKind("B"), scu::SelfHostedUser);
}

// Each change writes the list from the entries' own texts; the result must be
// the indented document a JSON writer makes of the whole array (a later start
// finds the default entry in that form), kept entries of a newer format and
// text that needs escapes included, down to the empty list.
void tst_SecureServersRepository::storedTextIsTheIndentedDocumentAfterEveryChange()
{
    QJsonObject newer = withId(selfHostedUser("from a newer version"), "id-new");
    newer.insert("format_version", 2);
    // Empty containers, a fraction and a null, one level deeper than an entry's own members, where
    // the indentation of a hand-joined text is easiest to get wrong.
    newer.insert("nested", QJsonArray{ QJsonObject{}, QJsonArray{}, 1.5, QJsonValue::Null });
    QTest::ignoreMessage(QtWarningMsg,
                         "Skipping stored server config with unsupported format version 2");
    // Stored compact, as another program may have left it, with an id to fill in.
    Servers s({ withId(selfHostedUser("A \"quoted\"\n\u00e9\u4e2d"), "id-a"), newer,
                selfHostedAdmin("no id yet") });
    // Parses the text and writes it again with Qt, which gives the reference. A stored text that
    // differs in a blank, an escape or the final line break is not equal to it.
    const auto indentedDocument = [](const QByteArray &bytes) {
        return QJsonDocument(QJsonDocument::fromJson(bytes).array())
                .toJson(QJsonDocument::Indented);
    };
    // The ids are those listed, while the count is of stored elements and includes the kept newer
    // one: two ids go with a count of 3. The search for the id expects the blank after the colon
    // that the indented form has.
    const auto check = [&](const QStringList &ids, int storedCount) {
        const QByteArray bytes = s.storedBytes();
        QCOMPARE(bytes, indentedDocument(bytes));
        QCOMPARE(s.storedList().size(), storedCount);
        QCOMPARE(s.repo->orderedServerIds(), ids);
        for (const QString &id : ids)
            QVERIFY(bytes.contains("\"storageServerId\": \"" + id.toUtf8() + '"'));
    };

    // Place 1 among the listed servers is the entry without an id, although it is third in the
    // stored array: the newer entry between them is not listed.
    const QString filled = s.repo->orderedServerIds().value(1);
    check({ "id-a", filled }, 3);
    const QString added = s.repo->addServer("id-d", selfHostedUser("D"), scu::SelfHostedUser).id;
    check({ "id-a", filled, added }, 4);
    s.repo->editServer("id-a", selfHostedUser("A2 \t"), scu::SelfHostedUser);
    check({ "id-a", filled, added }, 4);
    QCOMPARE(s.storedList().at(0).toObject().value("description").toString(),
             QStringLiteral("A2 \t"));
    QCOMPARE(s.storedList().at(1).toObject(), newer);
    // Removed one after another, the servers leave the newer entry alone in the array: no ids are
    // listed and one element is stored. The join must cope with a kept element that has no listed
    // neighbour.
    s.repo->removeServer(filled);
    check({ "id-a", added }, 3);
    s.repo->removeServer("id-a");
    s.repo->removeServer(added);
    check({}, 1);
    QCOMPARE(s.storedList().at(0).toObject(), newer);
    s.repo->clearServers();
    // The exact bytes of an empty array in the indented form: opening bracket, line break, closing
    // bracket, line break.
    QCOMPARE(s.storedBytes(), QByteArray("[\n]\n"));
}

void tst_SecureServersRepository::setDefaultServer()
{
    Servers s({ withId(selfHostedUser("a"), "A"), withId(selfHostedUser("b"), "B") });
    SignalRecorder signalsSeen(s.repo.get());
    // Three calls that must change nothing: A is already the default because it is first and none
    // was stored, the second id is not listed, and the third is empty.
    s.repo->setDefaultServer("A");
    s.repo->setDefaultServer("unknown");
    s.repo->setDefaultServer("");
    QCOMPARE(signalsSeen.total(), 0);

    s.repo->setDefaultServer("B");
    QCOMPARE(signalsSeen.count("defaultServerChanged"), 1);
    QCOMPARE(signalsSeen.spy("defaultServerChanged").at(0).at(0).toString(), QStringLiteral("B"));
    QCOMPARE(s.repo->defaultServerIndex(), 1);
    s.restart();
    QCOMPARE(s.repo->defaultServerId(), QStringLiteral("B"));
}

void tst_SecureServersRepository::setDefaultServerOnAnEmptyList()
{
    Servers empty;
    SignalRecorder none(empty.repo.get());
    empty.repo->setDefaultServer("B");
    QCOMPARE(none.total(), 0);
    // Index 0 is answered even with no server in the list, so the index alone does not prove that
    // there is one; the empty id does.
    QCOMPARE(empty.repo->defaultServerIndex(), 0);
    QCOMPARE(empty.repo->defaultServerId(), QString());
}

// Unlike the removal of single servers, clearing sends no signal at all, even though the default
// goes from A to none. Whoever calls it has to tell others.
void tst_SecureServersRepository::clearServersWritesAnEmptyListSilently()
{
    Servers s({ withId(selfHostedUser("a"), "A"), withId(selfHostedUser("b"), "B") });
    SignalRecorder signalsSeen(s.repo.get());
    s.repo->clearServers();
    QCOMPARE(signalsSeen.total(), 0);
    QCOMPARE(s.repo->serversCount(), 0);
    QCOMPARE(s.repo->defaultServerId(), QString());
    s.restart();
    QCOMPARE(s.storedList(), QJsonArray());
    // Needed beside the comparison above, because text that does not parse would also read as an
    // empty list there. The stored bytes must be a real array.
    QCOMPARE(QJsonDocument::fromJson(s.storedBytes()).isArray(), true);
    QCOMPARE(s.storedDefault(), QString());
}

// Values put into the store behind the repository's back are taken over by invalidateCache(), list
// and default alike, without a signal.
void tst_SecureServersRepository::invalidateCacheReloadsSilently()
{
    Servers s({ withId(selfHostedUser("a"), "A"), withId(selfHostedUser("b"), "B") },
              { { "Servers/defaultServerId", "A" } });
    SignalRecorder signalsSeen(s.repo.get());
    // What a restored backup leaves in the store.
    s.file.store()->setValue(
            listKey,
            compact({ withId(selfHostedUser("x"), "X"), withId(selfHostedUser("y"), "Y") }));
    s.file.store()->setValue("Servers/defaultServerId", "Y");
    s.repo->invalidateCache();
    QCOMPARE(signalsSeen.total(), 0);
    QCOMPARE(s.repo->orderedServerIds(), (QStringList{ "X", "Y" }));
    QCOMPARE(s.repo->defaultServerId(), QStringLiteral("Y"));

    // The default chosen again is not written by the reload itself.
    s.file.store()->setValue("Servers/defaultServerId", "gone");
    s.repo->invalidateCache();
    QCOMPARE(s.repo->defaultServerId(), QStringLiteral("X"));
    QCOMPARE(s.storedDefault(), QStringLiteral("gone"));
}

// One sample for each kind. A kind is recognised from the JSON alone, since only the entry and its
// id are stored.
void tst_SecureServersRepository::typedViewsAcceptTheirKindsOnly_data()
{
    QTest::addColumn<QJsonObject>("json");
    QTest::addColumn<scu::ConfigType>("kind");

    QTest::newRow("admin") << selfHostedAdmin("n") << scu::SelfHostedAdmin;
    QTest::newRow("user") << selfHostedUser("n") << scu::SelfHostedUser;
    QTest::newRow("native") << native("n") << scu::Native;
    QTest::newRow("free") << gateway("corvane-free", "n") << scu::ApiV2Free;
    QTest::newRow("premium") << gateway("corvane-premium", "n") << scu::ApiV2Premium;
    QTest::newRow("external") << gateway("external-premium", "n") << scu::ApiV2ExternalPremium;
    QTest::newRow("legacy premium") << legacyGateway("n") << scu::LegacyApiPremium;
    QTest::newRow("legacy free") << legacyGateway("n", false) << scu::LegacyApiFree;
}

// Each typed view must answer for its own kind and be empty for the others. The two gateway views
// each cover a group of kinds, so their expectation comes from the helper functions and not from a
// single value.
void tst_SecureServersRepository::typedViewsAcceptTheirKindsOnly()
{
    QFETCH(QJsonObject, json);
    QFETCH(scu::ConfigType, kind);
    Servers s({ withId(json, "id") });
    QCOMPARE(s.repo->serverKind("id"), kind);
    QCOMPARE(s.repo->selfHostedAdminConfig("id").has_value(), kind == scu::SelfHostedAdmin);
    QCOMPARE(s.repo->selfHostedUserConfig("id").has_value(), kind == scu::SelfHostedUser);
    QCOMPARE(s.repo->nativeConfig("id").has_value(), kind == scu::Native);
    QCOMPARE(s.repo->apiV2Config("id").has_value(), scu::isApiV2Subscription(kind));
    QCOMPARE(s.repo->legacyApiConfig("id").has_value(), scu::isLegacyApiSubscription(kind));
    // Presence was checked above; here a few members are read to see that the view is filled from
    // the JSON, with the user and port that the sample carries.
    if (const auto admin = s.repo->selfHostedAdminConfig("id")) {
        QCOMPARE(admin->userName, QStringLiteral("root"));
        QCOMPARE(admin->port, 2222);
    }
    if (const auto api = s.repo->apiV2Config("id"))
        QCOMPARE(api->name, QStringLiteral("n"));
}

// Out-of-range places and unknown ids give empty answers, never another server. With one server in
// the list, place 1 is the first beyond the end.
void tst_SecureServersRepository::unknownIdsAnswerEmpty()
{
    Servers s({ withId(selfHostedAdmin("a"), "A") });
    QCOMPARE(s.repo->serverIdAt(-1), QString());
    QCOMPARE(s.repo->serverIdAt(1), QString());
    QCOMPARE(s.repo->indexOfServerId("a"), -1); // ids are compared case-sensitively
    QCOMPARE(s.repo->serverKind("x"), scu::Invalid);
    QVERIFY(!s.repo->serverJsonById("x").has_value());
    QVERIFY(!s.repo->selfHostedAdminConfig("x").has_value());
    QVERIFY(!s.repo->apiV2Config("").has_value());
}

// The lowest number not yet used as "Server n" is taken: 1 and 3 in use give 2. A name blocks a
// number only if it matches exactly, so "server 2" and "Server 02" leave 2 free.
void tst_SecureServersRepository::nextAvailableServerName_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("expected");

    QTest::newRow("no servers") << QStringList() << "Server 1";
    QTest::newRow("gap at 2") << QStringList{ "Server 1", "Server 3" } << "Server 2";
    QTest::newRow("letter case does not block")
            << QStringList{ "Server 1", "server 2" } << "Server 2";
    QTest::newRow("no leading zeros") << QStringList{ "Server 1", "Server 02" } << "Server 2";
    QTest::newRow("gateway names count") << QStringList{ "gw:Server 1" } << "Server 2";
    QTest::newRow("legacy names count")
            << QStringList{ "legacy:Server 1", "Server 2" } << "Server 3";
}

void tst_SecureServersRepository::nextAvailableServerName()
{
    QFETCH(QStringList, names);
    QFETCH(QString, expected);
    QJsonArray stored;
    for (const QString &name : names) {
        // The prefix selects the kind of entry and is cut off again: 3 characters for "gw:" and 7
        // for "legacy:". The same name must count wherever a kind keeps it in its JSON.
        if (name.startsWith("gw:"))
            stored.append(gateway("corvane-free", name.mid(3)));
        else if (name.startsWith("legacy:"))
            stored.append(legacyGateway(name.mid(7)));
        else
            stored.append(selfHostedAdmin(name));
    }
    Servers s(stored);
    QCOMPARE(s.repo->nextAvailableServerName(), expected);
}

// The connection object reads the list from the VPN thread while the GUI
// thread changes it. Every read must see one whole entry: its id, its own
// "storageServerId" and a description and host that were written together.
void tst_SecureServersRepository::readersOnAnotherThreadSeeWholeEntries()
{
    Servers s;
    SecureServersRepository *repo = s.repo.get();
    // These five are edited later but never removed, so the list is never empty while the reader
    // runs, and an empty default next to a positive count is a fault. They already follow the rule
    // that the host is "host-" and the description.
    for (int i = 0; i < 5; ++i)
        QCOMPARE(repo->addServer(QStringLiteral("seed-%1").arg(i),
                                 selfHostedAdmin(QStringLiteral("v0"), QStringLiteral("host-v0")),
                                 scu::SelfHostedAdmin)
                         .error,
                 corvane::ErrorCode::NoError);

    std::atomic<bool> done{ false };
    std::atomic<int> reads{ 0 };
    // Written by the reader alone and looked at only after the thread has ended, so it needs no
    // lock; the flag and the counter are shared while both threads run and are atomic.
    QStringList faults;
    QThread *reader = QThread::create([&] {
        while (!done.load()) {
            const int count = repo->serversCount();
            const QString defaultId = repo->defaultServerId();
            if (count > 0 && defaultId.isEmpty())
                faults << QStringLiteral("no default with %1 servers").arg(count);
            // Goes one place past the count on purpose, and the list may shrink between the two
            // calls anyway. An empty id is therefore a normal answer here and is passed over.
            for (int i = 0; i < count + 1; ++i) {
                const QString id = repo->serverIdAt(i);
                if (id.isEmpty())
                    continue;
                // The server may have been removed since its id was read, in which case there is
                // no entry and nothing to check. What is returned must be whole: description "v7"
                // goes only with "host-v7".
                if (const auto json = repo->serverJsonById(id)) {
                    const QString tag = json->value("description").toString();
                    if (json->value("storageServerId").toString() != id ||
                        json->value("hostName").toString() != "host-" + tag)
                        faults << QStringLiteral("torn entry %1").arg(id);
                }
                if (const auto admin = repo->selfHostedAdminConfig(id)) {
                    if (admin->hostName != "host-" + admin->description)
                        faults << QStringLiteral("torn view %1").arg(id);
                }
                repo->serverKind(id);
                ++reads;
            }
            // Called for its passage over the whole list while the other thread changes it; the
            // result varies and is not checked.
            repo->nextAvailableServerName();
        }
    });
    reader->start();

    // Each round adds a server, edits one of the seeds and sets the default, so that different
    // changes meet the reader. Description and host come from the same tag, which is what makes a
    // mixture of two writes visible.
    for (int round = 0; round < 150; ++round) {
        const QString tag = QStringLiteral("v%1").arg(round);
        const QString id =
                repo->addServer("", selfHostedAdmin(tag, "host-" + tag), scu::SelfHostedAdmin).id;
        repo->editServer(QStringLiteral("seed-%1").arg(round % 5),
                         selfHostedAdmin(tag, "host-" + tag), scu::SelfHostedAdmin);
        repo->setDefaultServer(id);
        if (round % 2)
            repo->removeServer(id);
        // Reloads from the store in rounds 49, 99 and 149, so that the replacement of the whole
        // list is met by the reader too.
        if (round % 50 == 49)
            repo->invalidateCache();
    }
    done = true;
    QVERIFY(reader->wait(60000));
    delete reader;
    QVERIFY2(faults.isEmpty(), qPrintable(faults.mid(0, 5).join(", ")));
    // Without this a reader that never got an entry would pass as faultless.
    QVERIFY(reads.load() > 0);
    // The 75 odd rounds remove their server again and the 75 even ones leave it, which with the
    // five seeds makes 80.
    QCOMPARE(repo->serversCount(), 5 + 75);
}

// Until the long list is read, the default server's entry is found in the
// stored text by itself, and is the entry the whole read gives; a list stored
// otherwise, or a default that cannot be found that way, is read at once.
void tst_SecureServersRepository::longListAnswersItsDefaultBeforeItIsRead_data()
{
    QTest::addColumn<QJsonArray>("stored");
    // The form is carried as an int and cast back in the test, so no meta type has to be declared
    // for it.
    QTest::addColumn<int>("format");
    QTest::addColumn<QString>("storedDefault");
    QTest::addColumn<bool>("answeredEarly");
    QTest::addColumn<QString>("defaultId");
    QTest::addColumn<int>("count");

    const int indented = QJsonDocument::Indented;
    const QJsonArray list = longList();
    QTest::newRow("middle") << list << indented << "id-200" << true << "id-200" << 400;
    QTest::newRow("first") << list << indented << "id-0" << true << "id-0" << 400;
    QTest::newRow("last") << list << indented << "id-399" << true << "id-399" << 400;
    // Only the indented text allows the default to be found by itself. The compact list is read at
    // once, before the constructor returns, and the gate does not hold that read.
    QTest::newRow("compact") << list << int(QJsonDocument::Compact) << "id-200" << false << "id-200"
                             << 400;
    QTest::newRow("default not listed") << list << indented << "gone" << false << "id-0" << 400;

    // The id's member line, as text and nested deeper, in an earlier entry.
    QJsonArray lookalikes = list;
    QJsonObject decoy = lookalikes.at(5).toObject();
    // In the stored text the line breaks and quotes of this description are escaped, so it makes
    // no line of its own. The nested member does, but is indented by 12 blanks, where an entry's
    // own members have 8.
    decoy.insert("description", "x\n        \"storageServerId\": \"id-200\",\n");
    decoy.insert("extra", QJsonObject{ { "storageServerId", "id-200" } });
    lookalikes.replace(5, decoy);
    QTest::newRow("look-alikes before it")
            << lookalikes << indented << "id-200" << true << "id-200" << 400;

    QJsonArray newer = list;
    QJsonObject newerEntry = newer.at(200).toObject();
    // The entry with the default's id is found but may not be used, so the whole list is read: the
    // default falls to "id-0" and 399 of the 400 entries are listed.
    newerEntry.insert("format_version", 99);
    newer.replace(200, newerEntry);
    QTest::newRow("default of a newer format")
            << newer << indented << "id-200" << false << "id-0" << 399;

    QJsonArray quoted = list;
    // In the stored text the quote within this id has a backslash before it. The id is still the
    // right default, but is found by reading the whole list and not by the early search.
    quoted.replace(200, withId(selfHostedUser("S200"), "id\"200"));
    QTest::newRow("id that needs escaping")
            << quoted << indented << "id\"200" << false << "id\"200" << 400;
}

void tst_SecureServersRepository::longListAnswersItsDefaultBeforeItIsRead()
{
    QFETCH(QJsonArray, stored);
    QFETCH(int, format);
    QFETCH(QString, storedDefault);
    QFETCH(bool, answeredEarly);
    QFETCH(QString, defaultId);
    QFETCH(int, count);

    LongList run(stored, storedDefault, QJsonDocument::JsonFormat(format));
    // The premise of the test: a shorter list would not be left to the thread, and the rows
    // answered early would prove nothing.
    QVERIFY(run.s.storedBytes().size() >= SecureServersRepository::backgroundLoadSize);
    SecureServersRepository *repo = run.s.repo.get();
    SignalRecorder signalsSeen(repo);

    // Answered while the reading thread is held: nothing here waits for it.
    QCOMPARE(repo->isListLoaded(), !answeredEarly);
    QVERIFY(repo->hasServers());
    QCOMPARE(repo->defaultServerId(), defaultId);
    const std::optional<QJsonObject> early = repo->serverJsonById(defaultId);
    QVERIFY(early);
    QCOMPARE(early->value("storageServerId").toString(), defaultId);
    const scu::ConfigType earlyKind = repo->serverKind(defaultId);
    QCOMPARE(earlyKind, scu::SelfHostedUser);
    QVERIFY(repo->selfHostedUserConfig(defaultId));
    QVERIFY(!repo->selfHostedAdminConfig(defaultId));
    // Asked again after the questions above, to show that none of them made the repository wait
    // for or start a whole read.
    QCOMPARE(repo->isListLoaded(), !answeredEarly);

    run.gate.release();
    // Needs the whole list and so waits for the thread, which the line above has just let go.
    QCOMPARE(repo->serversCount(), count);
    QVERIFY(repo->isListLoaded());
    QCOMPARE(repo->defaultServerId(), defaultId);
    // The entry found early and the one from the whole read must be identical, or the default
    // would seem to change when the list arrives.
    QCOMPARE(repo->serverJsonById(defaultId), early);
    QCOMPARE(repo->serverKind(defaultId), earlyKind);
    QCOMPARE(repo->orderedServerIds().first(), stored.at(0)["storageServerId"].toString());
    QCOMPARE(run.s.storedDefault(), defaultId);
    // The thread's own report changes nothing. It was posted before the read
    // above ended; a call posted now comes after it.
    bool reportDelivered = false;
    QMetaObject::invokeMethod(
            repo, [&reportDelivered] { reportDelivered = true; }, Qt::QueuedConnection);
    QTRY_VERIFY(reportDelivered);
    QCOMPARE(signalsSeen.total(), 0);
}

// A change asked for while the long list is still read waits for it and is
// made on the whole list: the read never undoes it, in memory or stored.
void tst_SecureServersRepository::changesWhileTheLongListIsReadAreKept_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("defaultId");
    QTest::addColumn<QString>("description200");

    // The expected values follow from 400 entries with "id-200" as default: one more after the
    // addition, one fewer after the removal, whose successor "id-201" becomes the default.
    QTest::newRow("add") << "add" << 401 << "id-200"
                         << "S200";
    QTest::newRow("edit the default") << "edit" << 400 << "id-200"
                                      << "edited";
    // With the entry gone there is no description, which the check reads as an empty string.
    QTest::newRow("remove the default") << "remove" << 399 << "id-201" << QString();
    QTest::newRow("set the default") << "default" << 400 << "id-7"
                                     << "S200";
    QTest::newRow("clear") << "clear" << 0 << QString() << QString();
}

void tst_SecureServersRepository::changesWhileTheLongListIsReadAreKept()
{
    QFETCH(QString, change);
    QFETCH(int, count);
    QFETCH(QString, defaultId);
    QFETCH(QString, description200);

    LongList run(longList(), "id-200");
    SecureServersRepository *repo = run.s.repo.get();
    QVERIFY(!repo->isListLoaded());

    QString added;
    std::atomic<bool> done{ false };
    // On a thread of its own because the call blocks until the list is read; made here, it would
    // keep the test from ever opening the gate.
    std::thread changer([&] {
        if (change == "add")
            added = repo->addServer("new", selfHostedUser("New"), scu::SelfHostedUser).id;
        else if (change == "edit")
            repo->editServer("id-200", withId(selfHostedUser("edited"), "id-200"),
                             scu::SelfHostedUser);
        else if (change == "remove")
            repo->removeServer("id-200");
        else if (change == "default")
            repo->setDefaultServer("id-7");
        else if (change == "clear")
            repo->clearServers();
        done = true;
    });
    // The change waits for the list; the default is still answered meanwhile.
    QTest::qWait(50);
    QVERIFY(!done);
    QCOMPARE(repo->defaultServerId(), QStringLiteral("id-200"));
    run.gate.release();
    // After this the id that the thread stored can be read without a lock.
    changer.join();

    const auto check = [&](SecureServersRepository *r) {
        QCOMPARE(r->serversCount(), count);
        QCOMPARE(r->defaultServerId(), defaultId);
        const auto entry = r->serverJsonById("id-200");
        QCOMPARE(entry ? entry->value("description").toString() : QString(), description200);
        if (change == "add")
            QCOMPARE(r->serverIdAt(400), added);
    };
    check(repo);
    // Delivers what the reading thread may have posted to this one. The same check follows, since
    // a late report must not put the list as it was read back over the change.
    QCoreApplication::processEvents();
    check(repo);
    run.s.restart();
    check(run.s.repo.get());
}

// A restored backup written while the list is read replaces it: what the
// reading thread read is dropped, and its default is not written back.
void tst_SecureServersRepository::restoreWhileTheLongListIsReadWins()
{
    LongList run(longList(), "id-200");
    SecureServersRepository *repo = run.s.repo.get();
    QVERIFY(!repo->isListLoaded());
    run.s.file.store()->setValue(
            listKey,
            compact({ withId(selfHostedUser("x"), "X"), withId(selfHostedUser("y"), "Y") }));
    run.s.file.store()->setValue("Servers/defaultServerId", "Y");

    // The reload runs beside the release of the gate, so either may come first; the backup has to
    // win both ways. On its own thread it may also wait for the read without blocking the release.
    std::thread restorer([repo] { repo->invalidateCache(); });
    run.gate.release();
    restorer.join();
    QCoreApplication::processEvents();

    QCOMPARE(repo->orderedServerIds(), (QStringList{ "X", "Y" }));
    QCOMPARE(repo->defaultServerId(), QStringLiteral("Y"));
    // The old default "id-200" would stand here if the dropped read had still written its choice.
    QCOMPARE(run.s.storedDefault(), QStringLiteral("Y"));
}

// Several threads waiting for the list at once: each gets the whole list, it
// is put in place once, and the default is answered to a third meanwhile.
void tst_SecureServersRepository::readersWaitingTogetherGetTheWholeList()
{
    LongList run(longList(), "id-200");
    SecureServersRepository *repo = run.s.repo.get();
    std::atomic<int> whole{ 0 };
    std::vector<std::thread> readers;
    for (int i = 0; i < 4; ++i) {
        readers.emplace_back([repo, i, &whole] {
            // Two of the threads ask for the list as a whole and two for its last place, so a list
            // put in place only in part would fail one or the other.
            const bool ok = i % 2 ? repo->orderedServerIds().size() == 400
                                  : repo->serverIdAt(399) == QStringLiteral("id-399");
            if (ok)
                ++whole;
        });
    }
    QTest::qWait(20);
    // None may have an answer while the gate is closed, not even a wrong one: a partial list would
    // have let the thread end without being counted, which the total of 4 below shows.
    QCOMPARE(whole.load(), 0);
    QCOMPARE(repo->defaultServerId(), QStringLiteral("id-200"));
    run.gate.release();
    for (std::thread &reader : readers)
        reader.join();
    QCOMPARE(whole.load(), 4);
    QCOMPARE(repo->serversCount(), 400);
    QCOMPARE(run.s.storedDefault(), QStringLiteral("id-200"));
}

// A list of a megabyte or more is read in pieces cut between its entries: what is
// read is the whole list in its order, whatever form its text has, and a
// change writes the list back whole.
void tst_SecureServersRepository::longListReadInPiecesIsTheWholeList_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QJsonArray>("expected");
    QTest::addColumn<QStringList>("warnings");
    // Tells whether the text written after a change is also compared byte for byte with the
    // indented form, and not just by its content.
    QTest::addColumn<bool>("writtenIndented");

    const QJsonArray list = longList(2500);
    const QByteArray indented = QJsonDocument(list).toJson(QJsonDocument::Indented);
    QTest::newRow("indented") << indented << list << QStringList() << true;
    QTest::newRow("compact") << QJsonDocument(list).toJson(QJsonDocument::Compact) << list
                             << QStringList() << true;

    // A member of every entry closes on a line like an entry's own last
    // line: a cut there leaves pieces that do not read.
    QByteArray lookalike = indented;
    // Puts an additional member at the head of each entry, whose closing brace stands on a line
    // indented by 4 blanks, just as an entry's own does. The JSON stays valid and the member is an
    // empty object, as the expected list has it.
    lookalike.replace("\n    {\n", "\n    {\n        \"extra\": {\n    },\n");
    QJsonArray withExtra;
    for (const QJsonValue &entry : list) {
        QJsonObject object = entry.toObject();
        object.insert("extra", QJsonObject());
        withExtra.append(object);
    }
    QTest::newRow("entry-closing lines inside entries")
            << lookalike << withExtra << QStringList() << false;

    // Elements this program does not list stay where they stood.
    QJsonArray mixed = list;
    QJsonObject newer = withId(selfHostedUser("newer"), "id-newer");
    newer.insert("format_version", 99);
    // The element goes in at place 1000, between "id-999" and "id-1000", which the test looks up
    // one by one. Place 700, changed later, lies before both insertions and so keeps its number.
    mixed.insert(1000, newer);
    mixed.insert(1700, 7);
    QTest::newRow("unlisted elements")
            << QJsonDocument(mixed).toJson(QJsonDocument::Indented) << mixed
            << QStringList{ "Skipping stored server config with unsupported format version 99",
                            "Keeping a stored server list element of no known kind unlisted" }
            << true;
}

void tst_SecureServersRepository::longListReadInPiecesIsTheWholeList()
{
    QFETCH(QByteArray, text);
    QFETCH(QJsonArray, expected);
    QFETCH(QStringList, warnings);
    QFETCH(bool, writtenIndented);

    for (const QString &warning : warnings)
        QTest::ignoreMessage(QtWarningMsg, warning.toUtf8());
    Servers s;
    // The default is the last entry, so it can only be confirmed if the list was read to its end.
    s.file.writeRaw({ { listKey, text }, { "Servers/defaultServerId", "id-2499" } });
    s.restart();
    // Long enough for several pieces (of about a quarter of a megabyte).
    QVERIFY2(text.size() > 512 * 1024, QByteArray::number(text.size()));

    QStringList ids;
    QHash<QString, QJsonObject> listed;
    for (const QJsonValue &entry : expected) {
        // Leaves out what the repository does not list: the bare number and the entry of version
        // 99. A missing version reads as 0 and does not match.
        if (!entry.isObject() || entry["format_version"].toInt() == 99)
            continue;
        ids.append(entry["storageServerId"].toString());
        listed.insert(ids.last(), entry.toObject());
    }
    QCOMPARE(s.repo->orderedServerIds(), ids);
    QCOMPARE(s.repo->defaultServerId(), QStringLiteral("id-2499"));
    for (const char *id : { "id-0", "id-999", "id-1000", "id-2499" }) {
        QCOMPARE(s.repo->serverJsonById(id), std::optional(listed.value(id)));
        QCOMPARE(s.repo->serverKind(id), scu::SelfHostedUser);
    }
    // Read as it stands, nothing is written back.
    QCOMPARE(s.storedBytes(), text);

    // One edit in a list of 2500 writes the list anew. The comparisons after the restart show that
    // the other elements, the unlisted ones included, came through in their order.
    s.repo->editServer("id-700", withId(selfHostedUser("edited"), "id-700"), scu::SelfHostedUser);
    s.file.store()->flush();
    s.restart();
    QCOMPARE(s.repo->orderedServerIds(), ids);
    QCOMPARE(s.descriptionAt(700), QStringLiteral("edited"));
    QJsonArray changed = expected;
    changed.replace(700, withId(selfHostedUser("edited"), "id-700"));
    QCOMPARE(s.storedList(), changed);
    if (writtenIndented)
        QCOMPARE(s.storedBytes(), QJsonDocument(changed).toJson(QJsonDocument::Indented));
}

// Starts the tests with a QCoreApplication and no window system; the tests above that wait for
// posted calls need its event loop.
QTEST_GUILESS_MAIN(tst_SecureServersRepository)
// A change of a long list hands the entries' texts to the store, which joins
// them on its writer thread: the thread that makes the change (the window's)
// never builds the list's text. What is written is the whole list as changed.
void tst_SecureServersRepository::longListTextIsJoinedOffTheCallersThread()
{
    Servers s(longList(), { { "Servers/defaultServerId", "id-0" } }, QJsonDocument::Indented);
    // The premise of the test: only from this size on does the store leave the text to its writer
    // thread.
    QVERIFY(s.storedBytes().size() >= SecureQSettings::backgroundWriteSize);
    // Waits for the list to be read, so that the flush below also covers what the load writes, and
    // the joins counted later belong to the changes.
    QCOMPARE(s.repo->serversCount(), 400);
    s.file.store()->flush();

    // Guards the list of threads, to which the writer thread adds while this one reads its size.
    QMutex lock;
    QList<QThread *> joiners;
    // Called where the list's text is joined, so the current thread there is the one that does the
    // work. The hook refers to local variables and has to be removed before they go.
    SecureServersRepository::setListTextObserver([&lock, &joiners] {
        QMutexLocker locker(&lock);
        joiners.append(QThread::currentThread());
    });
    const auto joined = [&] {
        QMutexLocker locker(&lock);
        return joiners.size();
    };
    const std::function<void()> changes[] = {
        [&] {
            s.repo->editServer("id-7", withId(selfHostedUser("edited"), "id-7"),
                               scu::SelfHostedUser);
        },
        [&] { s.repo->removeServer("id-9"); },
        [&] {
            QCOMPARE(s.repo->addServer("id-new", selfHostedUser("new"), scu::SelfHostedUser).error,
                     corvane::ErrorCode::NoError);
        },
    };
    for (const auto &change : changes) {
        // Counted before the change, so that a join which comes very quickly is not missed. The
        // comparison asks for more than before and not for an exact number of joins.
        const int before = joined();
        change();
        // Joined once the write-out runs, and not before: nothing here asks.
        QTRY_VERIFY_WITH_TIMEOUT(joined() > before, 30000);
        // Leaves nothing pending, so that the next change cannot be credited with a join that
        // belongs to this one.
        s.file.store()->flush();
    }
    SecureServersRepository::setListTextObserver({});
    {
        QMutexLocker locker(&lock);
        QVERIFY(!joiners.contains(QThread::currentThread()));
    }

    s.restart();
    // One removed and one added leave 400. The new server stands at the end, at place 399, and
    // "id-7" keeps its place because the removed one came after it.
    QCOMPARE(s.repo->serversCount(), 400);
    QCOMPARE(s.descriptionAt(7), QStringLiteral("edited"));
    QCOMPARE(s.repo->indexOfServerId("id-9"), -1);
    QCOMPARE(s.repo->serverIdAt(399), QStringLiteral("id-new"));
    QCOMPARE(s.storedBytes(), QJsonDocument(s.storedList()).toJson(QJsonDocument::Indented));
}

#include "tst_secureserversrepository.moc"
