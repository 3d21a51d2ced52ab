// The allowed DNS list over the real settings repository: every change is
// stored at once, refused changes store nothing.
#include "app/services/alloweddnscontroller.h"
#include "core/secureqsettings.h"
#include "settings/secureappsettingsrepository.h"

#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

#include <functional>
#include <memory>

namespace {

using Step = std::function<QVariant(AllowedDnsController &)>;

struct Case
{
    Step step;
};

} // namespace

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
    QStandardPaths::setTestModeEnabled(true);
}

void tst_AllowedDnsController::operations_data()
{
    QTest::addColumn<QStringList>("stored"); // before the step
    QTest::addColumn<Case>("step");
    QTest::addColumn<QVariant>("result"); // invalid for void operations
    QTest::addColumn<QStringList>("list");
    QTest::addColumn<bool>("storedAgain");

    const QStringList two{ "1.1.1.1", "8.8.8.8" };
    auto add = [](const QString &ip) {
        return Case{ [ip](AllowedDnsController &c) { return QVariant(c.addDns(ip)); } };
    };
    auto addList = [](const QStringList &ips, bool replace) {
        return Case{ [ips, replace](AllowedDnsController &c) {
            c.addDnsList(ips, replace);
            return QVariant();
        } };
    };
    auto remove = [](int index) {
        return Case{ [index](AllowedDnsController &c) {
            c.removeDns(index);
            return QVariant();
        } };
    };

    QTest::newRow("add to empty") << QStringList{} << add("1.1.1.1") << QVariant(true)
                                  << QStringList{ "1.1.1.1" } << true;
    QTest::newRow("add appends") << two << add("9.9.9.9") << QVariant(true)
                                 << QStringList{ "1.1.1.1", "8.8.8.8", "9.9.9.9" } << true;
    QTest::newRow("add listed") << two << add("8.8.8.8") << QVariant(false) << two << false;
    // The program's one DNS check: one server is listed once, in canonical
    // form, and text that is no address literal never reaches the list.
    QTest::newRow("add listed, written differently")
            << QStringList{ "fe80::a" } << add("FE80:0::A") << QVariant(false)
            << QStringList{ "fe80::a" } << false;
    QTest::newRow("add in canonical form") << QStringList{} << add("2001:DB8::53") << QVariant(true)
                                           << QStringList{ "2001:db8::53" } << true;
    QTest::newRow("add text that is no address") << QStringList{} << add(" not an address ")
                                                 << QVariant(false) << QStringList{} << false;
    QTest::newRow("add with a command") << QStringList{} << add("1.1.1.1; rm -rf /")
                                        << QVariant(false) << QStringList{} << false;
    QTest::newRow("list skips what is no address")
            << two << addList({ "9.9.9.9", "$(id)", "1.1.1.1\n" }, false) << QVariant()
            << QStringList{ "1.1.1.1", "8.8.8.8", "9.9.9.9" } << true;

    QTest::newRow("list appends new only")
            << two << addList({ "8.8.8.8", "9.9.9.9" }, false) << QVariant()
            << QStringList{ "1.1.1.1", "8.8.8.8", "9.9.9.9" } << true;
    QTest::newRow("list with a duplicate inside")
            << QStringList{} << addList({ "9.9.9.9", "1.1.1.1", "9.9.9.9" }, false) << QVariant()
            << QStringList{ "9.9.9.9", "1.1.1.1" } << true;
    QTest::newRow("list replaces") << two << addList({ "9.9.9.9", "1.1.1.1" }, true) << QVariant()
                                   << QStringList{ "9.9.9.9", "1.1.1.1" } << true;
    QTest::newRow("empty list replaces all")
            << two << addList({}, true) << QVariant() << QStringList{} << true;
    QTest::newRow("nothing new is still stored")
            << two << addList({ "1.1.1.1" }, false) << QVariant() << two << true;

    QTest::newRow("remove first") << two << remove(0) << QVariant() << QStringList{ "8.8.8.8" }
                                  << true;
    QTest::newRow("remove last") << two << remove(1) << QVariant() << QStringList{ "1.1.1.1" }
                                 << true;
    QTest::newRow("remove -1") << two << remove(-1) << QVariant() << two << false;
    QTest::newRow("remove size") << two << remove(2) << QVariant() << two << false;
    QTest::newRow("remove from empty")
            << QStringList{} << remove(0) << QVariant() << QStringList{} << false;
}

void tst_AllowedDnsController::operations()
{
    QFETCH(QStringList, stored);
    QFETCH(Case, step);
    QFETCH(QVariant, result);
    QFETCH(QStringList, list);
    QFETCH(bool, storedAgain);

    const QString app = QString::fromLatin1(QTest::currentDataTag())
                                .replace(QRegularExpression("[^A-Za-z0-9]"), "_");
    SecureQSettings store(QStringLiteral("AllowedDnsTests"), app, nullptr, true);
    SecureAppSettingsRepository repository(&store);
    repository.setAllowedDnsServers(stored);

    AllowedDnsController controller(&repository);
    QCOMPARE(controller.getCurrentDnsServers(), stored);

    QSignalSpy stores(&repository, &SecureAppSettingsRepository::allowedDnsServersChanged);
    QCOMPARE(step.step(controller), result);
    QCOMPARE(controller.getCurrentDnsServers(), list);
    QCOMPARE(repository.getAllowedDnsServers(), list);
    QCOMPARE(stores.count(), storedAgain ? 1 : 0);
    if (storedAgain)
        QCOMPARE(stores.at(0).at(0).toStringList(), list);
}

void tst_AllowedDnsController::loadsTheStoredList()
{
    // A second controller over the same file, as at the next start.
    SecureQSettings store(QStringLiteral("AllowedDnsTests"), QStringLiteral("reload"), nullptr,
                          true);
    SecureAppSettingsRepository repository(&store);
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
