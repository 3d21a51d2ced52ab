/*
 * Tests the settings repository against a settings file on disk: defaults, persistence, signals,
 * clearing, backup, and how unusable stored values are read. Plain settings go through one table,
 * accessors(), which ties a short name to a key, a getter, a setter and the expected signal;
 * data-driven tests look entries up by that name and exchange values as QVariant. The usual path
 * is to write, reopen the SettingsFile and read again, so a value held only in memory fails. Where
 * a test needs content that the setters would refuse, it uses writeRaw() or edits the bytes of the
 * file.
 */
#include "settings/secureappsettingsrepository.h"
#include "tests/settings/settingstestsupport.h"
#include "tests/settings/signalrecorder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

#include <functional>
#include <map>

using namespace settingstest;
using Repo = SecureAppSettingsRepository;
using corvane::AppsRouteMode;
using corvane::RouteMode;

namespace {

// One plain setting: how to read it, how to write it, and the signal its
// setter emits (empty when none).
struct Accessor
{
    // Full key in the settings file, checked against keysOnDisk(). It can differ from the table
    // name: sitesSplitTunneling is stored under Conf/sitesSplitTunnelingEnabled.
    QString key;
    // Getter and setter take the repository as an argument and capture nothing, so the one static
    // table works for the repository of whichever test is running. Enums are passed as int, which
    // lets the data rows use plain numbers.
    std::function<QVariant(const Repo &)> get;
    std::function<void(Repo &, const QVariant &)> set;
    // Bare signal name without parameters, the form in which SignalRecorder indexes its spies.
    // When it is empty, the test demands that no recorded signal is emitted at all.
    QByteArray signal;
};

// Returns the shared table, built on the first call and constant afterwards. Tests look names up
// with at(), which throws for an unknown one, so a misspelt row does not quietly test an empty
// accessor.
const std::map<QString, Accessor> &accessors()
{
    // Some entries bend the pattern. The setter of homeAdLabelVisible ignores its value and can
    // only switch the label off; countryListSortMode is tied to the single list "list-1";
    // localProxyPort narrows to quint16 before the setter sees the number, so a row with 65536
    // would arrive there as 0.
    static const std::map<QString, Accessor> table{
        { "appLanguage",
          { "Conf/appLanguage", [](const Repo &r) { return QVariant(r.getAppLanguage().name()); },
            [](Repo &r, const QVariant &v) { r.setAppLanguage(QLocale(v.toString())); },
            "appLanguageChanged" } },
        { "useCorvaneDns",
          { "Conf/useCorvaneDns", [](const Repo &r) { return QVariant(r.useCorvaneDns()); },
            [](Repo &r, const QVariant &v) { r.setUseCorvaneDns(v.toBool()); },
            "useCorvaneDnsChanged" } },
        { "allowedDnsServers",
          { "Conf/allowedDnsServers",
            [](const Repo &r) { return QVariant(r.getAllowedDnsServers()); },
            [](Repo &r, const QVariant &v) { r.setAllowedDnsServers(v.toStringList()); },
            "allowedDnsServersChanged" } },
        { "primaryDns",
          { "Conf/primaryDns", [](const Repo &r) { return QVariant(r.primaryDns()); },
            [](Repo &r, const QVariant &v) { r.setPrimaryDns(v.toString()); }, "" } },
        { "secondaryDns",
          { "Conf/secondaryDns", [](const Repo &r) { return QVariant(r.secondaryDns()); },
            [](Repo &r, const QVariant &v) { r.setSecondaryDns(v.toString()); }, "" } },
        { "routeMode",
          { "Conf/routeMode", [](const Repo &r) { return QVariant(int(r.routeMode())); },
            [](Repo &r, const QVariant &v) { r.setRouteMode(RouteMode(v.toInt())); },
            "routeModeChanged" } },
        { "sitesSplitTunneling",
          { "Conf/sitesSplitTunnelingEnabled",
            [](const Repo &r) { return QVariant(r.isSitesSplitTunnelingEnabled()); },
            [](Repo &r, const QVariant &v) { r.setSitesSplitTunnelingEnabled(v.toBool()); },
            "sitesSplitTunnelingEnabledChanged" } },
        { "appsRouteMode",
          { "Conf/appsRouteMode", [](const Repo &r) { return QVariant(int(r.appsRouteMode())); },
            [](Repo &r, const QVariant &v) { r.setAppsRouteMode(AppsRouteMode(v.toInt())); },
            "appsRouteModeChanged" } },
        { "appsSplitTunneling",
          { "Conf/appsSplitTunnelingEnabled",
            [](const Repo &r) { return QVariant(r.isAppsSplitTunnelingEnabled()); },
            [](Repo &r, const QVariant &v) { r.setAppsSplitTunnelingEnabled(v.toBool()); },
            "appsSplitTunnelingEnabledChanged" } },
        { "devGatewayEnv",
          { "Conf/devGatewayEnv", [](const Repo &r) { return QVariant(r.isDevGatewayEnv()); },
            [](Repo &r, const QVariant &v) { r.toggleDevGatewayEnv(v.toBool()); }, "" } },
        { "killSwitch",
          { "Conf/killSwitchEnabled",
            [](const Repo &r) { return QVariant(r.isKillSwitchEnabled()); },
            [](Repo &r, const QVariant &v) { r.setKillSwitchEnabled(v.toBool()); }, "" } },
        { "strictKillSwitch",
          { "Conf/strictKillSwitchEnabled",
            [](const Repo &r) { return QVariant(r.isStrictKillSwitchEnabled()); },
            [](Repo &r, const QVariant &v) { r.setStrictKillSwitchEnabled(v.toBool()); }, "" } },
        { "autoConnect",
          { "Conf/autoConnect", [](const Repo &r) { return QVariant(r.isAutoConnect()); },
            [](Repo &r, const QVariant &v) { r.setAutoConnect(v.toBool()); }, "" } },
        { "startMinimized",
          { "Conf/startMinimized", [](const Repo &r) { return QVariant(r.isStartMinimized()); },
            [](Repo &r, const QVariant &v) { r.setStartMinimized(v.toBool()); }, "" } },
        { "screenshots",
          { "Conf/screenshotsEnabled",
            [](const Repo &r) { return QVariant(r.isScreenshotsEnabled()); },
            [](Repo &r, const QVariant &v) { r.setScreenshotsEnabled(v.toBool()); },
            "screenshotsEnabledChanged" } },
        { "newsNotifications",
          { "Conf/newsNotifications",
            [](const Repo &r) { return QVariant(r.isNewsNotifications()); },
            [](Repo &r, const QVariant &v) { r.setNewsNotifications(v.toBool()); }, "" } },
        { "autoUpdateCheck",
          { "Conf/autoUpdateCheck",
            [](const Repo &r) { return QVariant(r.isAutoUpdateCheckEnabled()); },
            [](Repo &r, const QVariant &v) { r.setAutoUpdateCheckEnabled(v.toBool()); }, "" } },
        { "saveLogs",
          { "Conf/saveLogs", [](const Repo &r) { return QVariant(r.isSaveLogs()); },
            [](Repo &r, const QVariant &v) { r.setSaveLogs(v.toBool()); }, "saveLogsChanged" } },
        { "logEnableDate",
          { "Conf/logEnableDate", [](const Repo &r) { return QVariant(r.getLogEnableDate()); },
            [](Repo &r, const QVariant &v) { r.setLogEnableDate(v.toDateTime()); }, "" } },
        { "readNewsIds",
          { "News/readIds", [](const Repo &r) { return QVariant(r.getReadNewsIds()); },
            [](Repo &r, const QVariant &v) { r.setReadNewsIds(v.toStringList()); }, "" } },
        { "homeAdLabelVisible",
          { "Conf/homeAdLabelVisible",
            [](const Repo &r) { return QVariant(r.isHomeAdLabelVisible()); },
            [](Repo &r, const QVariant &) { r.disableHomeAdLabel(); }, "" } },
        { "xraySavedConfigs",
          { "Xray/savedConfigs", [](const Repo &r) { return QVariant(r.xraySavedConfigs()); },
            [](Repo &r, const QVariant &v) { r.setXraySavedConfigs(v.toJsonArray()); }, "" } },
        { "localProxyOwnerId",
          { "Conf/localProxyOwnerId", [](const Repo &r) { return QVariant(r.localProxyOwnerId()); },
            [](Repo &r, const QVariant &v) { r.setLocalProxyOwnerId(v.toString()); }, "" } },
        { "localProxyPort",
          { "Conf/localProxyPort", [](const Repo &r) { return QVariant(int(r.localProxyPort())); },
            [](Repo &r, const QVariant &v) { r.setLocalProxyPort(quint16(v.toUInt())); }, "" } },
        { "localProxyPortUserDefined",
          { "Conf/localProxyPortUserDefined",
            [](const Repo &r) { return QVariant(r.isLocalProxyPortUserDefined()); },
            [](Repo &r, const QVariant &v) { r.setLocalProxyPortUserDefined(v.toBool()); }, "" } },
        { "countryListSortMode",
          { "Conf/countryListSortMode/list-1",
            [](const Repo &r) { return QVariant(r.countryListSortMode("list-1")); },
            [](Repo &r, const QVariant &v) { r.setCountryListSortMode("list-1", v.toInt()); },
            "" } },
    };
    return table;
}

} // namespace

// A slot ending in _data supplies the rows for the slot of the same name without that ending; Qt
// Test then calls the test once for each row. Adding a row therefore needs no change to the test
// body.
class tst_SecureAppSettingsRepository : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { initTestEnvironment(); }

    void freshFileGivesDefaultsAndWritesNothing_data();
    void freshFileGivesDefaultsAndWritesNothing();
    void settingPersistsAndEmitsAsDeclared_data();
    void settingPersistsAndEmitsAsDeclared();
    void unchangedValueStillEmits();
    void devGatewayConfigWritesItsThreeKeys();

    void installationIdIsMadeOnceOnRequest();
    void installationIdRefusedByTheStoreStaysForTheRun();
    void bracedInstallationIdIsStoredWithoutBraces();
    void clearSettingsKeepsOnlyTheInstallationId();
    void clearSettingsWithoutIdStoresAnEmptyOne();

    void languageIsStoredByLocaleName();
    void sortModesOfListsAreIndependent();
    void numbersOutsideTheirRangeReadAsSafeValues_data();
    void numbersOutsideTheirRangeReadAsSafeValues();
    void backupAndRestoreDelegateToTheStore();
    void dnsValuesPassTheOneCheck_data();
    void dnsValuesPassTheOneCheck();
    void restoreSkipsInvalidDnsAndKeepsTheDefault();
    void savedXrayConfigsAreReadAsAList_data();
    void savedXrayConfigsAreReadAsAList();
};

// Each row names an accessors() entry and the value its getter must give while the key is absent.
// No test loops over the table itself, so a new entry is covered only when it gets a row here and
// in the persistence test.
void tst_SecureAppSettingsRepository::freshFileGivesDefaultsAndWritesNothing_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QVariant>("expected");

    // The default language follows the machine, so the expected name is asked for at run time
    // instead of being fixed.
    QTest::newRow("language") << "appLanguage" << QVariant(QLocale::system().name());
    QTest::newRow("useCorvaneDns") << "useCorvaneDns" << QVariant(true);
    QTest::newRow("allowedDns") << "allowedDnsServers" << QVariant(QStringList());
    QTest::newRow("primaryDns") << "primaryDns" << QVariant(QStringLiteral("1.1.1.1"));
    QTest::newRow("secondaryDns") << "secondaryDns" << QVariant(QStringLiteral("1.0.0.1"));
    QTest::newRow("routeMode") << "routeMode" << QVariant(0);
    QTest::newRow("sitesSplit") << "sitesSplitTunneling" << QVariant(false);
    QTest::newRow("appsRouteMode") << "appsRouteMode" << QVariant(0);
    QTest::newRow("appsSplit") << "appsSplitTunneling" << QVariant(false);
    QTest::newRow("devGatewayEnv") << "devGatewayEnv" << QVariant(false);
    QTest::newRow("killSwitch") << "killSwitch" << QVariant(true);
    QTest::newRow("strictKillSwitch") << "strictKillSwitch" << QVariant(false);
    QTest::newRow("autoConnect") << "autoConnect" << QVariant(false);
    QTest::newRow("startMinimized") << "startMinimized" << QVariant(false);
    QTest::newRow("screenshots") << "screenshots" << QVariant(true);
    QTest::newRow("newsNotifications") << "newsNotifications" << QVariant(true);
    QTest::newRow("autoUpdateCheck") << "autoUpdateCheck" << QVariant(true);
    QTest::newRow("saveLogs") << "saveLogs" << QVariant(false);
    QTest::newRow("logEnableDate") << "logEnableDate" << QVariant(QDateTime());
    QTest::newRow("readNewsIds") << "readNewsIds" << QVariant(QStringList());
    QTest::newRow("homeAdLabel") << "homeAdLabelVisible" << QVariant(true);
    QTest::newRow("xraySaved") << "xraySavedConfigs" << QVariant(QJsonArray());
    QTest::newRow("proxyOwner") << "localProxyOwnerId" << QVariant(QString());
    // The accessor widens the port from quint16 to int, so this int literal has the same type as
    // the value it is compared with.
    QTest::newRow("proxyPort") << "localProxyPort" << QVariant(10808);
    QTest::newRow("proxyPortUser") << "localProxyPortUserDefined" << QVariant(false);
    QTest::newRow("sortMode") << "countryListSortMode" << QVariant(0);
}

void tst_SecureAppSettingsRepository::freshFileGivesDefaultsAndWritesNothing()
{
    QFETCH(QString, name);
    QFETCH(QVariant, expected);
    SettingsFile file;
    // Attached before the first read, so a getter that announced a change would be counted.
    SignalRecorder signalsSeen(file.repo());

    QCOMPARE(accessors().at(name).get(*file.repo()), expected);
    // Reading twice: the first read must not have stored a default either.
    QCOMPARE(accessors().at(name).get(*file.repo()), expected);
    // The override strings have no entry in the table, so they are read here beside the row's own
    // setting.
    QCOMPARE(file.repo()->devGatewayEndpoint(), QString());
    QCOMPARE(file.repo()->devGatewayProxyStorages(), QString());
    QCOMPARE(file.repo()->devGatewayPublicKey(), QString());
    // The argument false asks for the id without making one. With true, an id would be created and
    // the check for an empty file below would fail.
    QCOMPARE(file.repo()->getInstallationUuid(false), QString());

    QCOMPARE(signalsSeen.total(), 0);
    QCOMPARE(file.keysOnDisk(), QStringList());
}

// Apart from the language, whose default depends on the machine, each value differs from the
// default expected of a fresh file. A setter that did nothing would therefore fail the read-back;
// keep this in mind when choosing a value for a new row.
void tst_SecureAppSettingsRepository::settingPersistsAndEmitsAsDeclared_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QVariant>("value");

    QTest::newRow("language") << "appLanguage" << QVariant(QStringLiteral("de_AT"));
    QTest::newRow("useCorvaneDns") << "useCorvaneDns" << QVariant(false);
    QTest::newRow("allowedDns") << "allowedDnsServers"
                                << QVariant(QStringList{ "9.9.9.9", "149.112.112.112" });
    QTest::newRow("primaryDns") << "primaryDns" << QVariant(QStringLiteral("8.8.8.8"));
    QTest::newRow("secondaryDns") << "secondaryDns" << QVariant(QStringLiteral("8.8.4.4"));
    QTest::newRow("routeMode") << "routeMode" << QVariant(2);
    QTest::newRow("sitesSplit") << "sitesSplitTunneling" << QVariant(true);
    QTest::newRow("appsRouteMode") << "appsRouteMode" << QVariant(1);
    QTest::newRow("appsSplit") << "appsSplitTunneling" << QVariant(true);
    QTest::newRow("devGatewayEnv") << "devGatewayEnv" << QVariant(true);
    QTest::newRow("killSwitch") << "killSwitch" << QVariant(false);
    QTest::newRow("strictKillSwitch") << "strictKillSwitch" << QVariant(true);
    QTest::newRow("autoConnect") << "autoConnect" << QVariant(true);
    QTest::newRow("startMinimized") << "startMinimized" << QVariant(true);
    QTest::newRow("screenshots") << "screenshots" << QVariant(false);
    QTest::newRow("newsNotifications") << "newsNotifications" << QVariant(false);
    QTest::newRow("autoUpdateCheck") << "autoUpdateCheck" << QVariant(false);
    QTest::newRow("saveLogs") << "saveLogs" << QVariant(true);
    // A UTC time in whole seconds, so the comparison depends neither on the machine's time zone
    // nor on how milliseconds are stored.
    QTest::newRow("logEnableDate")
            << "logEnableDate"
            << QVariant(QDateTime(QDate(2026, 12, 1), QTime(8, 30, 15), Qt::UTC));
    QTest::newRow("readNewsIds") << "readNewsIds" << QVariant(QStringList{ "n1", "n2", "n3" });
    // False is the only value that can work here, because the setter calls disableHomeAdLabel()
    // whatever it is given.
    QTest::newRow("homeAdLabel") << "homeAdLabelVisible" << QVariant(false);
    // Elements of any form are kept as they are; the list model reads them.
    QTest::newRow("xraySaved") << "xraySavedConfigs"
                               << QVariant(QJsonArray{ QJsonObject{ { "id", "a" } }, 7, "text" });
    QTest::newRow("proxyOwner") << "localProxyOwnerId" << QVariant(QStringLiteral("srv-7"));
    // The highest port and the top of quint16. Treated as a signed 16-bit number on the way it
    // would come back as -1.
    QTest::newRow("proxyPort") << "localProxyPort" << QVariant(65535);
    QTest::newRow("proxyPortUser") << "localProxyPortUserDefined" << QVariant(true);
    QTest::newRow("sortMode") << "countryListSortMode" << QVariant(3);
}

void tst_SecureAppSettingsRepository::settingPersistsAndEmitsAsDeclared()
{
    QFETCH(QString, name);
    QFETCH(QVariant, value);
    const Accessor &accessor = accessors().at(name);
    SettingsFile file;
    {
        // The recorder lives in this inner block only, so it watches the write and the first read
        // and is gone before the file is reopened.
        SignalRecorder signalsSeen(file.repo());
        accessor.set(*file.repo(), value);
        if (accessor.signal.isEmpty()) {
            // On failure emitted() lists the unexpected signals with their counts, for example
            // saveLogsChangedx1.
            QVERIFY2(signalsSeen.total() == 0, signalsSeen.emitted().join(' ').constData());
        } else {
            // The two counts work together: the first shows that the declared signal came exactly
            // once, the total that no other signal came with it.
            QCOMPARE(signalsSeen.count(accessor.signal.constData()), 1);
            QCOMPARE(signalsSeen.total(), 1);
        }
        // This read shows that the running repository sees its own write; the same read after
        // reopen() shows that the value reached the file.
        QCOMPARE(accessor.get(*file.repo()), value);
    }

    file.reopen();
    QCOMPARE(accessor.get(*file.repo()), value);
    // A getter and a setter that agreed on a wrong key would pass both reads. This check ties them
    // to the declared key, on which settings already stored by users depend.
    QVERIFY(file.keysOnDisk().contains(accessor.key));
}

void tst_SecureAppSettingsRepository::unchangedValueStillEmits()
{
    SettingsFile file;
    SignalRecorder signalsSeen(file.repo());
    file.repo()->setSaveLogs(true);
    // The second call stores the value already there and still has to emit. A receiver must not
    // take the signal as proof that the value changed.
    file.repo()->setSaveLogs(true);
    QSignalSpy &saveLogs = signalsSeen.spy("saveLogsChanged");
    QCOMPARE(saveLogs.count(), 2);
    // The first index picks the emission, the second the argument within it, so this is the bool
    // sent by the first call.
    QCOMPARE(saveLogs.at(0).at(0).toBool(), true);
    QCOMPARE(saveLogs.at(1).at(0).toBool(), true);

    file.repo()->setRouteMode(corvane::route_mode_ns::VpnAllSites);
    QCOMPARE(signalsSeen.count("routeModeChanged"), 1);
    // A signal argument reaches the spy as a QVariant, so the enum is taken out by its type rather
    // than compared as a number.
    QCOMPARE(signalsSeen.spy("routeModeChanged").at(0).at(0).value<RouteMode>(),
             corvane::route_mode_ns::VpnAllSites);
}

void tst_SecureAppSettingsRepository::devGatewayConfigWritesItsThreeKeys()
{
    SettingsFile file;
    SignalRecorder signalsSeen(file.repo());
    // The order is endpoint, storage list, key. All of them are texts, so swapped arguments would
    // compile; the separate reads below would catch the swap.
    file.repo()->setDevGatewayConfig("http://gw.test:80/", "https://a.test/, https://b.test/",
                                     "S0VZ");
    QCOMPARE(signalsSeen.total(), 0);
    file.reopen();
    QCOMPARE(file.repo()->devGatewayEndpoint(), QStringLiteral("http://gw.test:80/"));
    QCOMPARE(file.repo()->devGatewayProxyStorages(),
             QStringLiteral("https://a.test/, https://b.test/"));
    QCOMPARE(file.repo()->devGatewayPublicKey(), QStringLiteral("S0VZ"));
    // Storing the override does not switch it on; that takes a call to toggleDevGatewayEnv(true).
    QVERIFY(!file.repo()->isDevGatewayEnv());
}

void tst_SecureAppSettingsRepository::installationIdIsMadeOnceOnRequest()
{
    SettingsFile file;
    // While there is no id, asking with false returns an empty string and leaves the file
    // untouched.
    QCOMPARE(file.repo()->getInstallationUuid(false), QString());
    QCOMPARE(file.keysOnDisk(), QStringList());

    const QString id = file.repo()->getInstallationUuid(true);
    // The form of a random (version 4) UUID: the third group starts with 4 and the fourth with 8,
    // 9, a or b. The anchors rule out surrounding braces, and the character classes rule out
    // capital letters.
    static const QRegularExpression form(
            "^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$");
    QVERIFY2(form.match(id).hasMatch(), qPrintable(id));
    // True means "make one if there is none". An existing id comes back unchanged whichever
    // argument is used, both now and after the reopen below.
    QCOMPARE(file.repo()->getInstallationUuid(true), id);
    QCOMPARE(file.repo()->getInstallationUuid(false), id);

    file.reopen();
    QCOMPARE(file.repo()->getInstallationUuid(false), id);
    QCOMPARE(file.repo()->getInstallationUuid(true), id);
}

void tst_SecureAppSettingsRepository::installationIdRefusedByTheStoreStaysForTheRun()
{
    SettingsFile file;
    // Declared outside the block, so the id made while writes are refused can be compared with the
    // one seen afterwards.
    QString id;
    {
        // The returned object has to stay in a named variable: the refusal lasts until it goes out
        // of scope, and the checks after the block rely on the store writing again.
        const auto restore = settingstest::refuseWrites(file.store());
        id = file.repo()->getInstallationUuid(true);
        QVERIFY(!id.isEmpty());
        QCOMPARE(file.repo()->getInstallationUuid(true), id);
        QCOMPARE(file.repo()->getInstallationUuid(false), id);
        // Shows that the refusal took hold: the store has no id, so the equal answers above came
        // from the repository's memory.
        QVERIFY(file.store()->value("Conf/installationUuid").toString().isEmpty());
    }
    // Once the store writes again, the same id is kept.
    QCOMPARE(file.repo()->getInstallationUuid(true), id);
    // After the reopen memory can no longer supply the id, so an equal value must come from the
    // file.
    file.reopen();
    QCOMPARE(file.repo()->getInstallationUuid(false), id);
}

void tst_SecureAppSettingsRepository::bracedInstallationIdIsStoredWithoutBraces()
{
    SettingsFile file;
    const QString bare = QStringLiteral("0f1e2d3c-4b5a-4968-8776-655443322110");
    // QUuid::toString() puts braces around an id by default, so a settings file can hold this
    // form. It is written raw to bypass the repository.
    file.writeRaw({ { "Conf/installationUuid", "{" + bare + "}" } });

    // Reading is enough to convert the id. Even with false, which creates nothing, the call
    // returns the bare form, and the store holds that form after the reopen.
    QCOMPARE(file.repo()->getInstallationUuid(false), bare);
    file.reopen();
    QCOMPARE(file.store()->value("Conf/installationUuid").toString(), bare);
    QCOMPARE(file.repo()->getInstallationUuid(true), bare);
}

void tst_SecureAppSettingsRepository::clearSettingsKeepsOnlyTheInstallationId()
{
    SettingsFile file;
    Repo *repo = file.repo();
    const QString id = repo->getInstallationUuid(true);
    // The setup mixes a flag, a resolver, a sort mode kept per list, a site list and raw keys
    // under Servers/, so clearing is shown to reach beyond the keys that start with Conf/.
    repo->setKillSwitchEnabled(false);
    repo->setPrimaryDns("8.8.8.8");
    repo->setCountryListSortMode("x", 2);
    repo->addVpnSite(corvane::route_mode_ns::VpnOnlyForwardSites, "example.org", { "192.0.2.1" });
    repo->setValue("Servers/serversList", QByteArray("[{\"hostName\":\"192.0.2.9\"}]"));
    repo->setValue("Servers/defaultServerId", "abc");

    // Created after the setup, so the signals of the setters above are not part of the counts
    // below.
    SignalRecorder signalsSeen(repo);
    repo->clearSettings();
    QCOMPARE(signalsSeen.count("settingsCleared"), 1);
    // Every stored list is announced, so its views and controllers reload it.
    QCOMPARE(signalsSeen.count("allowedDnsServersChanged"), 1);
    QCOMPARE(signalsSeen.count("routeModeChanged"), 1);
    QCOMPARE(signalsSeen.count("sitesChanged"), 3);
    QCOMPARE(signalsSeen.count("appsRouteModeChanged"), 1);
    QCOMPARE(signalsSeen.count("appsChanged"), 3);
    // The sum of the counts above: 1 + 1 + 1 + 3 + 1 + 3 = 10. A signal added to clearSettings()
    // fails here until it gets a check of its own.
    QCOMPARE(signalsSeen.total(), 10);
    QCOMPARE(repo->getInstallationUuid(false), id);
    // The switch was set to false before, so true is the default showing again and not a value
    // that survived.
    QVERIFY(repo->isKillSwitchEnabled());
    QCOMPARE(repo->primaryDns(), QStringLiteral("1.1.1.1"));
    QCOMPARE(repo->countryListSortMode("x"), 0);
    QVERIFY(repo->vpnSites(corvane::route_mode_ns::VpnOnlyForwardSites).isEmpty());
    // An invalid QVariant means that the key is gone, where an empty list would still be a stored
    // value.
    QVERIFY(!repo->value("Servers/serversList").isValid());

    // Taken after the getters above have run, so it also shows that reading the defaults back
    // stored none of them.
    QCOMPARE(file.keysOnDisk(), QStringList{ "Conf/installationUuid" });
    QCOMPARE(file.repo()->getInstallationUuid(false), id);
}

// Clearing writes the id key even when no id was ever made, so code that reads it has to treat an
// empty value like a missing one. The last check expects 36 characters, that is 32 hex digits and
// 4 dashes; with braces it would be 38.
void tst_SecureAppSettingsRepository::clearSettingsWithoutIdStoresAnEmptyOne()
{
    SettingsFile file;
    file.repo()->setAutoConnect(true);
    file.repo()->clearSettings();
    QCOMPARE(file.keysOnDisk(), QStringList{ "Conf/installationUuid" });
    QCOMPARE(file.repo()->getInstallationUuid(false), QString());
    // An empty id stored by clearing is still made on request.
    QCOMPARE(file.repo()->getInstallationUuid(true).size(), 36);
}

void tst_SecureAppSettingsRepository::languageIsStoredByLocaleName()
{
    SettingsFile file;
    // The system locale object itself compares unequal to a locale of the same name.
    QCOMPARE(file.repo()->getAppLanguage().name(), QLocale::system().name());

    SignalRecorder signalsSeen(file.repo());
    const QLocale chosen(QLocale::Portuguese, QLocale::Brazil);
    file.repo()->setAppLanguage(chosen);
    // The signal carries the QLocale itself, while the file keeps just its name, here pt_BR. The
    // getter has to rebuild an equal locale from that name after the reopen.
    QCOMPARE(signalsSeen.spy("appLanguageChanged").at(0).at(0).value<QLocale>(), chosen);
    file.reopen();
    QCOMPARE(file.store()->value("Conf/appLanguage").toString(), QStringLiteral("pt_BR"));
    QCOMPARE(file.repo()->getAppLanguage(), chosen);
}

void tst_SecureAppSettingsRepository::sortModesOfListsAreIndependent()
{
    SettingsFile file;
    file.repo()->setCountryListSortMode("server-a", 1);
    file.repo()->setCountryListSortMode("server-b", 2);
    file.reopen();
    QCOMPARE(file.repo()->countryListSortMode("server-a"), 1);
    QCOMPARE(file.repo()->countryListSortMode("server-b"), 2);
    // A list whose mode was never set reads as 0, and so does the empty list id. The id is the
    // last part of the key, which is why the modes of server-a and server-b do not overwrite each
    // other.
    QCOMPARE(file.repo()->countryListSortMode("server-c"), 0);
    QCOMPARE(file.repo()->countryListSortMode(""), 0);
    QVERIFY(file.keysOnDisk().contains("Conf/countryListSortMode/server-b"));
}

void tst_SecureAppSettingsRepository::numbersOutsideTheirRangeReadAsSafeValues_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QVariant>("expected");

    // 7 and -1 lie outside the known modes and read as 0. The row with 2 is the counterpart: a
    // valid mode has to pass, so a getter that answered 0 to everything would fail.
    QTest::newRow("route mode 7") << "Conf/routeMode" << QVariant(7) << "routeMode" << QVariant(0);
    QTest::newRow("route mode -1")
            << "Conf/routeMode" << QVariant(-1) << "routeMode" << QVariant(0);
    QTest::newRow("route mode 2") << "Conf/routeMode" << QVariant(2) << "routeMode" << QVariant(2);
    QTest::newRow("apps mode 3") << "Conf/appsRouteMode" << QVariant(3) << "appsRouteMode"
                                 << QVariant(0);
    // Cut to 16 bits, 70000 would become 70000 - 65536 = 4464, a port that looks valid. The getter
    // has to check the range before it narrows the number.
    QTest::newRow("port 70000") << "Conf/localProxyPort" << QVariant(70000) << "localProxyPort"
                                << QVariant(0);
    // Narrowed without a check, -5 would turn into port 65531.
    QTest::newRow("port -5") << "Conf/localProxyPort" << QVariant(-5) << "localProxyPort"
                             << QVariant(0);
    // The result is 0 and not the default 10808: the default stands for a missing key, while a key
    // with an unusable value reads as no port.
    QTest::newRow("port text") << "Conf/localProxyPort" << QVariant("abc") << "localProxyPort"
                               << QVariant(0);
    // A number kept as text is still a number; only text that does not convert gives 0.
    QTest::newRow("port 1080") << "Conf/localProxyPort" << QVariant("1080") << "localProxyPort"
                               << QVariant(1080);
    // The text "false" must turn the switch off. The default is true, so a getter that fell back
    // to it would show up here.
    QTest::newRow("flag text") << "Conf/killSwitchEnabled" << QVariant("false") << "killSwitch"
                               << QVariant(false);
}

void tst_SecureAppSettingsRepository::numbersOutsideTheirRangeReadAsSafeValues()
{
    QFETCH(QString, key);
    QFETCH(QVariant, stored);
    QFETCH(QString, name);
    QFETCH(QVariant, expected);
    SettingsFile file;
    // The value goes in past the setters, so the check in the getter is the only thing that can
    // put it right.
    file.writeRaw({ { key, stored } });
    QCOMPARE(accessors().at(name).get(*file.repo()), expected);
}

void tst_SecureAppSettingsRepository::backupAndRestoreDelegateToTheStore()
{
    SettingsFile file;
    // The id is made first, so its absence from the backup shows that it was left out and not that
    // it never existed. The proxy state written below serves the same purpose.
    file.repo()->getInstallationUuid(true);
    file.repo()->setPrimaryDns("9.9.9.9");
    file.repo()->setLogEnableDate(QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5), Qt::UTC));
    file.repo()->writeGatewayProxyUrls("cgw_state", "opaque");
    const QByteArray backup = file.repo()->backupAppConfig();
    const QJsonObject object = QJsonDocument::fromJson(backup).object();
    QCOMPARE(object.value("Conf/primaryDns").toString(), QStringLiteral("9.9.9.9"));
    QVERIFY(!object.contains("Conf/installationUuid"));
    QVERIFY(!object.contains("Conf/proxyUrls/cgw_state"));

    SettingsFile other(file.app() + "-other");
    // Being valid JSON is not enough: an array and an object without entries are both refused with
    // false.
    QVERIFY(!other.repo()->restoreAppConfig("[]"));
    QVERIFY(!other.repo()->restoreAppConfig("{}"));
    QVERIFY(other.repo()->restoreAppConfig(backup));
    other.reopen();
    QCOMPARE(other.repo()->primaryDns(), QStringLiteral("9.9.9.9"));
    // JSON has no date type, so the date changes form in the backup and must come back as the same
    // moment in UTC.
    QCOMPARE(other.repo()->getLogEnableDate(),
             QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5), Qt::UTC));
    // The restored client still has no id, so two installations do not end up sharing one through
    // a backup.
    QCOMPARE(other.repo()->getInstallationUuid(false), QString());
}

// Whatever road a resolver comes by (a setter, a file written by hand or by an
// older version), only an address literal comes out; the rest reads as the default.
void tst_SecureAppSettingsRepository::dnsValuesPassTheOneCheck_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QVariant>("expected");

    QTest::newRow("primary with a command") << "Conf/primaryDns" << QVariant("1.1.1.1; rm -rf /")
                                            << "primaryDns" << QVariant("1.1.1.1");
    QTest::newRow("primary empty")
            << "Conf/primaryDns" << QVariant("") << "primaryDns" << QVariant("1.1.1.1");
    // The lone 0 group folds into the "::" beside it, so one address has one spelling and can be
    // compared as text.
    QTest::newRow("primary IPv6 in canonical form")
            << "Conf/primaryDns" << QVariant("2606:4700:4700:0::1111") << "primaryDns"
            << QVariant("2606:4700:4700::1111");
    QTest::newRow("secondary substitution") << "Conf/secondaryDns" << QVariant("$(touch /tmp/x)")
                                            << "secondaryDns" << QVariant("1.0.0.1");
    QTest::newRow("secondary empty means none")
            << "Conf/secondaryDns" << QVariant("") << "secondaryDns" << QVariant("");
    // The list is filtered entry by entry: bad ones drop out, the good one stays, and no default
    // is put in their place.
    QTest::newRow("allowed list keeps its addresses")
            << "Conf/allowedDnsServers" << QVariant(QStringList{ "9.9.9.9", "1.1.1.1;id", "x" })
            << "allowedDnsServers" << QVariant(QStringList{ "9.9.9.9" });
}

void tst_SecureAppSettingsRepository::dnsValuesPassTheOneCheck()
{
    QFETCH(QString, key);
    QFETCH(QVariant, stored);
    QFETCH(QString, name);
    QFETCH(QVariant, expected);
    SettingsFile file;
    file.writeRaw({ { key, stored } });
    QCOMPARE(accessors().at(name).get(*file.repo()), expected);

    // The setters refuse what the reader would not give back.
    QVERIFY(!file.repo()->setPrimaryDns(QStringLiteral("8.8.8.8\nPostUp = id")));
    // A host name is refused too, since a resolver has to be given as an address. The setter
    // reports this through its return value, so a caller can tell that nothing was accepted.
    QVERIFY(!file.repo()->setSecondaryDns(QStringLiteral("dns.example.org")));
    // The list setter does not reject the whole list: it drops the first entry and stores the
    // second in canonical lower case.
    file.repo()->setAllowedDnsServers({ "1.1.1.1; id", "2001:DB8::53" });
    QCOMPARE(file.repo()->getAllowedDnsServers(), QStringList{ "2001:db8::53" });
}

void tst_SecureAppSettingsRepository::restoreSkipsInvalidDnsAndKeepsTheDefault()
{
    SettingsFile file;
    QVERIFY(file.repo()->setPrimaryDns("9.9.9.9"));
    const QJsonObject backup{ { "Conf/primaryDns", "1.1.1.1; rm -rf /" },
                              { "Conf/secondaryDns", "$(touch /tmp/x)" },
                              { "Conf/allowedDnsServers",
                                QJsonArray{ "9.9.9.9", "1.1.1.1;id", "2001:DB8::53" } },
                              { "Conf/autoConnect", true } };
    // Unusable resolvers do not make the restore fail; it still reports success for the backup as
    // a whole.
    QVERIFY(file.repo()->restoreAppConfig(QJsonDocument(backup).toJson()));
    file.reopen();
    QCOMPARE(file.repo()->primaryDns(), QStringLiteral("1.1.1.1"));
    QCOMPARE(file.repo()->secondaryDns(), QStringLiteral("1.0.0.1"));
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    QCOMPARE(file.repo()->getAllowedDnsServers(), (QStringList{ "9.9.9.9", "2001:db8::53" }));
    // The rest of the backup is restored as before.
    QCOMPARE(file.repo()->value("Conf/autoConnect").toBool(), true);

    // What the store holds is the checked value, not the backup's text.
    const QJsonObject stored = QJsonDocument::fromJson(file.repo()->backupAppConfig()).object();
    QCOMPARE(stored.value("Conf/primaryDns").toString(), QStringLiteral("1.1.1.1"));
}

namespace {

// Reduces a list to its ids in order. An element that is no object, or has no id, adds an empty
// string instead of being skipped, so a stray element would show up in the comparison.
QStringList idsOf(const QJsonArray &configs)
{
    QStringList ids;
    for (const QJsonValue &config : configs)
        ids << config.toObject().value("id").toString();
    return ids;
}

// Finds the copies put aside next to the settings file: for a file named a.conf, names such as
// a.conf.damaged-1. The part after the dash is left open, so the callers check only how many there
// are.
QStringList damagedCopiesOf(const QString &settingsPath)
{
    const QFileInfo info(settingsPath);
    return QDir(info.absolutePath())
            .entryList({ info.fileName() + QStringLiteral(".damaged-*") }, QDir::Files);
}

} // namespace

void tst_SecureAppSettingsRepository::savedXrayConfigsAreReadAsAList_data()
{
    // The value as an earlier run or another program left it (none: absent),
    // then a break made in the file's text.
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QByteArray>("breakFrom");
    QTest::addColumn<QByteArray>("breakTo");
    // The ids a start reads, and what the user is told (none: no damage).
    QTest::addColumn<QStringList>("ids");
    QTest::addColumn<QString>("told");

    const QJsonArray three{ QJsonObject{ { "id", "a" }, { "displayName", "One" } },
                            QJsonObject{ { "id", "b" }, { "displayName", "Two" } },
                            QJsonObject{ { "id", "c" }, { "displayName", "Three" } } };
    // The compact form has no spaces, and QJsonObject writes its keys sorted, so displayName comes
    // before id in each entry. The break patterns below depend on exactly this text.
    const QByteArray text = QJsonDocument(three).toJson(QJsonDocument::Compact);
    const QStringList all{ "a", "b", "c" };
    const QString notRead = QStringLiteral("The saved XRay configurations could not be read.");
    // An invalid QVariant makes the test skip the write, so the key is missing altogether. The
    // next row stores an empty value instead; both count as an empty list and not as damage.
    QTest::newRow("absent") << QVariant() << QByteArray() << QByteArray() << QStringList{}
                            << QString();
    QTest::newRow("empty") << QVariant(QByteArray()) << QByteArray() << QByteArray()
                           << QStringList{} << QString();
    QTest::newRow("a list") << QVariant(text) << QByteArray() << QByteArray() << all << QString();
    // QSettings writes a QByteArray as @ByteArray(...) and a QString as plain text. Both forms
    // have to give the same list.
    QTest::newRow("a list as plain text") << QVariant(QString::fromUtf8(text)) << QByteArray()
                                          << QByteArray() << all << QString();
    // The length is explicit: 16 bytes of JSON text, a line break, and the bytes 0x01 and 0xff, 19
    // in all. The object at the start is well formed, but what follows makes the whole invalid.
    QTest::newRow("not JSON") << QVariant(QByteArray("{\"copies\":[1,2]}\n\x01\xff", 19))
                              << QByteArray() << QByteArray() << QStringList{} << notRead;
    // Valid JSON of the wrong shape. Although the object looks like an entry, it is not taken as a
    // list of one.
    QTest::newRow("an object") << QVariant(QByteArray(R"({"id":"a","displayName":"One"})"))
                               << QByteArray() << QByteArray() << QStringList{} << notRead;
    QTest::newRow("a number") << QVariant(QByteArray("7")) << QByteArray() << QByteArray()
                              << QStringList{} << notRead;
    // Neither text nor bytes: a value of another type is reported as damage as well, not silently
    // read as empty.
    QTest::newRow("a map") << QVariant(QVariantMap{ { "id", "a" } }) << QByteArray() << QByteArray()
                           << QStringList{} << notRead;
    // The file escapes quotes with a backslash, so the pattern is Two\" and replacing it with Two
    // removes the quote that closes the name. Entry b can no longer be read, while a before it and
    // c after it are still whole.
    QTest::newRow("one broken entry among good ones")
            << QVariant(text) << QByteArray(R"(Two\")") << QByteArray("Two")
            << QStringList{ "a", "c" } << notRead;
    // The text now ends in {"displayName":"Three","i] with the quotes still escaped in the file.
    // Entry c is incomplete and dropped; a and b were closed before the cut and remain.
    QTest::newRow("cut inside the last entry")
            << QVariant(text) << QByteArray(R"(\"id\":\"c\"})") << QByteArray(R"(\"i)")
            << QStringList{ "a", "b" } << notRead;
    // This breaks the quoting of the file and not the JSON inside it. All the entries are
    // recovered, so the message speaks of the settings file instead of the list.
    QTest::newRow("opening quote lost")
            << QVariant(text) << QByteArray(R"(="@ByteArray()") << QByteArray("=@ByteArray(") << all
            << QStringLiteral("The settings file could not be read whole.");
}

// The list is read once, at the border, as a JSON array: anything else there
// is damage, copied aside and told once, and reads as the entries whole in
// it; the next change stores them with it, and the start after is clean.
void tst_SecureAppSettingsRepository::savedXrayConfigsAreReadAsAList()
{
    QFETCH(QVariant, stored);
    QFETCH(QByteArray, breakFrom);
    QFETCH(QByteArray, breakTo);
    QFETCH(QStringList, ids);
    QFETCH(QString, told);
    const bool damaged = !told.isEmpty();
    const QString key = QStringLiteral("Xray/savedConfigs");
    SettingsFile file;
    // A neighbouring setting that is read again at the end: damage to the list and its repair must
    // not cost other values.
    file.writeRaw({ { QStringLiteral("Conf/primaryDns"), QStringLiteral("9.9.9.9") } });
    if (stored.isValid())
        file.writeRaw({ { key, stored } });
    const QString path = file.store()->fileName();
    if (!breakFrom.isEmpty()) {
        QFile raw(path);
        QVERIFY(raw.open(QIODevice::ReadOnly));
        QByteArray bytes = raw.readAll();
        raw.close();
        // Exactly one match is required. With none the row would test an undamaged file, and with
        // several it would break more than it means to.
        QVERIFY2(bytes.count(breakFrom) == 1, bytes.constData());
        bytes.replace(breakFrom, breakTo);
        QVERIFY(raw.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(raw.write(bytes), bytes.size());
        // Closing flushes the new bytes to disk before the reopen below reads them.
        raw.close();
    }
    file.reopen();

    QCOMPARE(idsOf(file.repo()->xraySavedConfigs()), ids);
    // The second read must give the same ids and add neither a copy nor a message; the counts
    // below are taken after both reads.
    QCOMPARE(idsOf(file.repo()->xraySavedConfigs()), ids);
    if (damaged) {
        QCOMPARE(damagedCopiesOf(path).size(), 1);
        QCOMPARE(file.store()->problems().size(), 1);
        // Only the beginning of the message is fixed, so it can go on with details that differ
        // from run to run.
        QVERIFY2(file.store()->problems().first().startsWith(told),
                 qPrintable(file.store()->problems().first()));
    } else {
        QCOMPARE(damagedCopiesOf(path), QStringList{});
        QCOMPARE(file.store()->problems(), QStringList{});
    }

    // One change, then the next start.
    QJsonArray changed = file.repo()->xraySavedConfigs();
    // The new entry joins those that were recovered, and the setter then stores the whole list,
    // replacing the damaged value.
    changed.append(QJsonObject{ { "id", "d" } });
    file.repo()->setXraySavedConfigs(changed);
    file.reopen();
    // The operator appends "d" to the fetched list itself; that is fine here because ids is not
    // used again afterwards.
    QCOMPARE(idsOf(file.repo()->xraySavedConfigs()), ids << "d");
    QCOMPARE(file.repo()->primaryDns(), QStringLiteral("9.9.9.9"));
    QCOMPARE(file.store()->problems(), QStringList{});
    // The copy put aside stays after the repair, and the clean start adds no second one.
    QCOMPARE(damagedCopiesOf(path).size(), damaged ? 1 : 0);
}

QTEST_GUILESS_MAIN(tst_SecureAppSettingsRepository)
#include "tst_secureappsettingsrepository.moc"
