// The allowed DNS list over the real settings repository: every change is
// stored at once, refused changes store nothing.
#include "app/services/alloweddnscontroller.h"
#include "core/secureqsettings.h"
#include "settings/secureappsettingsrepository.h"
#include "tests/settings/settingstestsupport.h"

#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

#include <functional>
#include <memory>
#include <optional>

namespace {

using Step = std::function<QVariant(AllowedDnsController &)>;

// One table row's action together with the condition it runs under. The step yields a QVariant
// because addDns and removeDns answer with a SettingChange while addDnsList answers with a bool,
// and one result column has to hold both.
struct Case
{
    // Takes the controller as an argument, since the rows are built before operations() has
    // created one.
    Step step;
    bool refused = false; // the store refuses every write during the step
};

} // namespace

// addColumn and QFETCH pass the value through Qt's meta-type system, which has to know the type.
// The macro belongs at global scope, so it stands after the unnamed namespace has closed.
Q_DECLARE_METATYPE(Case)

class tst_AllowedDnsController : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void operations_data();
    void operations();
    void loadsTheStoredList();
    void followsRestoreAndReset_data();
    void followsRestoreAndReset();
};

void tst_AllowedDnsController::initTestCase()
{
    // Comes before any test creates a store, so that locations asked of QStandardPaths are the
    // test ones and not the user's own.
    QStandardPaths::setTestModeEnabled(true);
}

void tst_AllowedDnsController::operations_data()
{
    QTest::addColumn<QStringList>("stored"); // before the step
    QTest::addColumn<Case>("step");
    QTest::addColumn<QVariant>("result");
    QTest::addColumn<QStringList>("list");
    // True when the step must announce exactly one stored list, false when it must announce none.
    QTest::addColumn<bool>("storedAgain");

    const QStringList two{ "1.1.1.1", "8.8.8.8" };
    const QVariant stored = QVariant::fromValue(corvane::SettingChange::Stored);
    const QVariant unchanged = QVariant::fromValue(corvane::SettingChange::Unchanged);
    const QVariant refused = QVariant::fromValue(corvane::SettingChange::Refused);
    auto add = [](const QString &ip) {
        return Case{ [ip](AllowedDnsController &c) { return QVariant::fromValue(c.addDns(ip)); } };
    };
    // Both arguments are captured by value: the step runs after this function has returned, when
    // references to them would dangle.
    auto addList = [](const QStringList &ips, bool replace) {
        return Case{ [ips, replace](AllowedDnsController &c) {
            return QVariant(c.addDnsList(ips, replace));
        } };
    };
    // Works on its own copy of the case, so the flag is set only for the row that is wrapped here.
    auto refusedBy = [](Case step) {
        step.refused = true;
        return step;
    };
    auto remove = [](int index) {
        return Case{ [index](AllowedDnsController &c) {
            return QVariant::fromValue(c.removeDns(index));
        } };
    };

    QTest::newRow("add to empty") << QStringList{} << add("1.1.1.1") << stored
                                  << QStringList{ "1.1.1.1" } << true;
    QTest::newRow("add appends") << two << add("9.9.9.9") << stored
                                 << QStringList{ "1.1.1.1", "8.8.8.8", "9.9.9.9" } << true;
    QTest::newRow("add listed") << two << add("8.8.8.8") << unchanged << two << false;
    // The program's one DNS check: one server is listed once, in canonical
    // form, and text that is no address literal never reaches the list.
    QTest::newRow("add listed, written differently")
            << QStringList{ "fe80::a" } << add("FE80:0::A") << unchanged << QStringList{ "fe80::a" }
            << false;
    QTest::newRow("add in canonical form") << QStringList{} << add("2001:DB8::53") << stored
                                           << QStringList{ "2001:db8::53" } << true;
    QTest::newRow("add text that is no address")
            << QStringList{} << add(" not an address ") << unchanged << QStringList{} << false;
    QTest::newRow("add with a command")
            << QStringList{} << add("1.1.1.1; rm -rf /") << unchanged << QStringList{} << false;
    QTest::newRow("list skips what is no address")
            << two << addList({ "9.9.9.9", "$(id)", "1.1.1.1\n" }, false) << QVariant(true)
            << QStringList{ "1.1.1.1", "8.8.8.8", "9.9.9.9" } << true;

    QTest::newRow("list appends new only")
            << two << addList({ "8.8.8.8", "9.9.9.9" }, false) << QVariant(true)
            << QStringList{ "1.1.1.1", "8.8.8.8", "9.9.9.9" } << true;
    QTest::newRow("list with a duplicate inside")
            << QStringList{} << addList({ "9.9.9.9", "1.1.1.1", "9.9.9.9" }, false)
            << QVariant(true) << QStringList{ "9.9.9.9", "1.1.1.1" } << true;
    QTest::newRow("list replaces") << two << addList({ "9.9.9.9", "1.1.1.1" }, true)
                                   << QVariant(true) << QStringList{ "9.9.9.9", "1.1.1.1" } << true;
    QTest::newRow("empty list replaces all")
            << two << addList({}, true) << QVariant(true) << QStringList{} << true;
    // Differs from addDns with a listed address, which stores nothing: the list call writes and
    // announces the same two addresses once more.
    QTest::newRow("nothing new is still stored")
            << two << addList({ "1.1.1.1" }, false) << QVariant(true) << two << true;

    QTest::newRow("remove first") << two << remove(0) << stored << QStringList{ "8.8.8.8" } << true;
    QTest::newRow("remove last") << two << remove(1) << stored << QStringList{ "1.1.1.1" } << true;
    // With two entries the valid indexes are 0 and 1, so -1 and 2 are the nearest values outside
    // on either side. Both must leave the list alone without a write.
    QTest::newRow("remove -1") << two << remove(-1) << unchanged << two << false;
    QTest::newRow("remove size") << two << remove(2) << unchanged << two << false;
    QTest::newRow("remove from empty")
            << QStringList{} << remove(0) << unchanged << QStringList{} << false;

    // A store that refuses the write: the operation says so, and the list
    // stays as it was, in the store and as read back.
    QTest::newRow("add refused") << two << refusedBy(add("9.9.9.9")) << refused << two << false;
    // addDnsList has only a bool to answer with, so a refusal shows as false. The old two
    // addresses must survive although a replacement was asked for.
    QTest::newRow("list refused") << two << refusedBy(addList({ "9.9.9.9" }, true))
                                  << QVariant(false) << two << false;
    QTest::newRow("remove refused") << two << refusedBy(remove(0)) << refused << two << false;
    // Nothing to write: told as unchanged, not as refused.
    QTest::newRow("add listed while refused")
            << two << refusedBy(add("8.8.8.8")) << unchanged << two << false;
}

void tst_AllowedDnsController::operations()
{
    QFETCH(QStringList, stored);
    QFETCH(Case, step);
    QFETCH(QVariant, result);
    QFETCH(QStringList, list);
    QFETCH(bool, storedAgain);

    // Gives the row a settings name of its own, so no row reads what another one stored.
    // Characters other than letters and digits become underscores: "remove -1" turns into
    // "remove__1".
    const QString app = QString::fromLatin1(QTest::currentDataTag())
                                .replace(QRegularExpression("[^A-Za-z0-9]"), "_");
    SecureQSettings store(QStringLiteral("AllowedDnsTests"), app, nullptr, true);
    SecureAppSettingsRepository repository(&store);
    // Seeded before the spy below exists, so this write is not counted as one made by the step.
    repository.setAllowedDnsServers(stored);

    AllowedDnsController controller(&repository);
    QCOMPARE(controller.getCurrentDnsServers(), stored);

    QSignalSpy stores(&repository, &SecureAppSettingsRepository::allowedDnsServersChanged);
    {
        // Filled only for rows that want the store to refuse. The block limits its life to the
        // step, so the checks below run after the refusal object is gone.
        std::optional<decltype(settingstest::refuseWrites(&store))> refusal;
        if (step.refused)
            refusal.emplace(settingstest::refuseWrites(&store));
        QCOMPARE(step.step(controller), result);
    }
    QCOMPARE(controller.getCurrentDnsServers(), list);
    QCOMPARE(repository.getAllowedDnsServers(), list);
    // Catches a change that is announced twice as well as a refused or needless one that is
    // announced at all.
    QCOMPARE(stores.count(), storedAgain ? 1 : 0);
    // The signal has to carry the whole new list, not just the address that was added or removed.
    if (storedAgain)
        QCOMPARE(stores.at(0).at(0).toStringList(), list);
}

void tst_AllowedDnsController::loadsTheStoredList()
{
    // A second controller over the same file, as at the next start.
    SecureQSettings store(QStringLiteral("AllowedDnsTests"), QStringLiteral("reload"), nullptr,
                          true);
    SecureAppSettingsRepository repository(&store);
    // The store's name is fixed, so a list left by an earlier run could still be there; start from
    // an empty one.
    repository.setAllowedDnsServers({});
    {
        AllowedDnsController first(&repository);
        QVERIFY(first.addDns(QStringLiteral("9.9.9.9")));
        first.addDnsList({ QStringLiteral("1.1.1.1") }, false);
        first.removeDns(0);
    }
    AllowedDnsController second(&repository);
    QCOMPARE(second.getCurrentDnsServers(), QStringList{ QStringLiteral("1.1.1.1") });
}

void tst_AllowedDnsController::followsRestoreAndReset_data()
{
    QTest::addColumn<bool>("reset");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("restore") << false << QStringList{ "9.9.9.9", "8.8.4.4", "8.8.8.8" };
    // Nothing is left after the reset, so the address added afterwards stands alone.
    QTest::newRow("reset") << true << QStringList{ "8.8.8.8" };
}

// The store is changed behind the controller; its next change starts from
// what is stored, never from what it held before.
void tst_AllowedDnsController::followsRestoreAndReset()
{
    QFETCH(bool, reset);
    QFETCH(QStringList, expected);

    SecureQSettings store(QStringLiteral("AllowedDnsTests"),
                          QStringLiteral("follows_") + QTest::currentDataTag(), nullptr, true);
    SecureAppSettingsRepository repository(&store);
    repository.setAllowedDnsServers({ QStringLiteral("1.1.1.1") });
    AllowedDnsController controller(&repository);

    QSignalSpy announced(&repository, &SecureAppSettingsRepository::allowedDnsServersChanged);
    // Both ways replace the list without going through the controller, and both must be announced
    // exactly once.
    if (reset) {
        repository.clearSettings();
    } else {
        QVERIFY(repository.restoreAppConfig(
                R"({"Conf/allowedDnsServers": ["9.9.9.9", "8.8.4.4"]})"));
    }
    // The page's model hears of the new list.
    QCOMPARE(announced.count(), 1);
    QCOMPARE(announced.at(0).at(0).toStringList(), controller.getCurrentDnsServers());

    QVERIFY(controller.addDns(QStringLiteral("8.8.8.8")));
    QCOMPARE(repository.getAllowedDnsServers(), expected);
    QCOMPARE(controller.getCurrentDnsServers(), expected);
}

QTEST_GUILESS_MAIN(tst_AllowedDnsController)
#include "tst_alloweddnscontroller.moc"
