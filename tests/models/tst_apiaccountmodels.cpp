/*
 * Checks three item models by feeding them JSON as the gateway would send it and reading back
 * roles, getters, properties and signals. ApiAccountInfoModel takes a whole reply plus the stored
 * server entry, whose kind decides how the account is shown; its country and issued-config arrays
 * are then what the country model takes, and the device model reads the same issued-config array.
 * Expiry tests fix the model's clock at one instant and date tests fix the time zone, so results
 * do not depend on the machine. Most checks are tables, where a _data function supplies the rows
 * for the test of the same name.
 */
#include "apimodeltestsupport.h"

#include "configs/serverconfigutils.h"
#include "models/apiaccountinfomodel.h"
#include "models/apicountrymodel.h"
#include "models/apidevicesmodel.h"

#include <QAbstractItemModelTester>
#include <QJsonArray>
#include <QSignalSpy>
#include <QTest>

using apimodeltest::arrayOf;
using apimodeltest::objectOf;
using serverConfigUtils::ConfigType;

namespace {

// Both labels are compared as whole strings, so a change of markup or colour in the model has to
// be made here too.
const QString green = QStringLiteral("<p><a style=\"color: #28c840;\">Active</a>");
const QString red = QStringLiteral("<p><a style=\"color: #EB5757;\">Inactive</a>");

// A fixed instant for the expiry roles.
const QDateTime now = QDateTime(QDate(2026, 3, 1), QTime(12, 0), Qt::UTC);

QString isoOf(const QDateTime &time)
{
    // For a UTC time this gives whole seconds and a trailing Z: the fixed instant becomes
    // 2026-03-01T12:00:00Z.
    return time.toString(Qt::ISODate);
}

QJsonObject gatewayEntry(const QString &serviceType, bool inAppPurchase = false)
{
    QJsonObject apiConfig{ { "service_type", serviceType } };
    // The flag is left out rather than stored as false, so ordinary entries also test that a
    // missing key reads as no purchase.
    if (inAppPurchase)
        apiConfig.insert("is_in_app_purchase", true);
    return QJsonObject{ { "config_version", 2 }, { "api_config", apiConfig } };
}

QJsonObject premiumEntry(bool inAppPurchase = false)
{
    return gatewayEntry("corvane-premium", inAppPurchase);
}

QJsonObject freeEntry()
{
    return gatewayEntry("corvane-free");
}

QVariant roleOf(const ApiAccountInfoModel &model, int role)
{
    // Reads by role number through the index of the only row. Most tests read by role name
    // instead, and accountByRoleName checks that the two ways agree.
    return model.index(0, 0).data(role);
}

QJsonObject issued(const QString &source, const QString &code, const QString &workerLastUpdated,
                   const QString &lastDownloaded)
{
    QJsonObject object{ { "source_type", source }, { "server_country_code", code } };
    // A null string leaves the key out of the object, which is how the rows below get an entry
    // that was never downloaded or whose worker was never updated.
    if (!workerLastUpdated.isNull())
        object.insert("worker_last_updated", workerLastUpdated);
    if (!lastDownloaded.isNull())
        object.insert("last_downloaded", lastDownloaded);
    return object;
}

QJsonArray threeCountries()
{
    // The order matters to the tests: de is row 0, nl row 1 and us row 2, and the expected indexes
    // below are written for it.
    return arrayOf(R"([{"server_country_code":"de","server_country_name":"Germany"},
                       {"server_country_code":"nl","server_country_name":"Netherlands"},
                       {"server_country_code":"us","server_country_name":"United States"}])");
}

} // namespace

// The account of a stored hosted service and the two lists filled from it:
// its locations and its devices.
class tst_ApiAccountModels : public QObject
{
    Q_OBJECT

private slots:
    void accountRoleTable();
    void accountBeforeFirstUpdate();
    void accountFromFixture();
    void accountByKind_data();
    void accountByKind();
    void accountExpiry_data();
    void accountExpiry();
    void accountExpiredWorker_data();
    void accountExpiredWorker();
    void accountLenientReading();
    void accountEndDateInLocalTime_data();
    void accountEndDateInLocalTime();
    void accountByRoleName();

    void countryRoleTable();
    void countryCurrentIndex_data();
    void countryCurrentIndex();
    void countrySignalsAfterReset();
    void countryImageCodes_data();
    void countryImageCodes();
    void countryIssuedConfigs();
    void countryIssuedSurvivesUpdate();
    void countryAndIssuedInOneReset();
    void countryServerId();
    void countryFromAccountFixture();

    void deviceRoleTable();
    void deviceRows();
    void deviceLastUpdate_data();
    void deviceLastUpdate();
};

void tst_ApiAccountModels::accountRoleTable()
{
    ApiAccountInfoModel model;
    // The tester checks the model when it is made and again on the model's signals, so it has to
    // exist before the update whose reset it should watch. In this mode a broken rule fails the
    // test.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.updateModel(apimodeltest::fixture("account_info.json"), premiumEntry());
    apimodeltest::checkRoleTable(
            model,
            { "subscriptionStatus", "connectedDevices", "serviceDescription", "endDate",
              "isComponentVisible", "isSubscriptionRenewalAvailable", "hasExpiredWorker",
              "isSubscriptionExpired", "isSubscriptionExpiringSoon", "isInAppPurchase" });
    // The account is a single row, so an index for row 1 is invalid and yields an invalid value.
    QVERIFY(!model.index(1, 0).data(ApiAccountInfoModel::EndDateRole).isValid());
}

// Decided here: before the first update no devices and a kind that no entry
// has, so nothing reads as free or premium.
void tst_ApiAccountModels::accountBeforeFirstUpdate()
{
    ApiAccountInfoModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // Unlike the two lists, this model has its row from the start, so its roles can be read before
    // any reply has come.
    QCOMPARE(model.rowCount(), 1);
    QCOMPARE(roleOf(model, ApiAccountInfoModel::ConnectedDevicesRole).toString(), "0 out of 0");
    // Pins the enumerator's number: a new one put in before it would shift the value and fail
    // here.
    QCOMPARE(int(ConfigType::Invalid), 11);
    QCOMPARE(roleOf(model, ApiAccountInfoModel::IsComponentVisibleRole).toBool(), false);
    // With no end date known the label is the active one, and nothing counts as expired.
    QCOMPARE(roleOf(model, ApiAccountInfoModel::SubscriptionStatusRole).toString(), green);
    QCOMPARE(roleOf(model, ApiAccountInfoModel::EndDateRole).toString(), QString());
    QCOMPARE(roleOf(model, ApiAccountInfoModel::IsSubscriptionExpiredRole).toBool(), false);
    QVERIFY(model.getAvailableCountries().isEmpty());
    QVERIFY(model.getIssuedConfigsInfo().isEmpty());
    QCOMPARE(model.getTelegramBotLink(), QString());
}

void tst_ApiAccountModels::accountFromFixture()
{
    // The end date is shown in local time, so the zone is fixed before the model formats "5 Mar
    // 2026". The old zone comes back when the scope ends.
    apimodeltest::ScopedTimeZone utc("UTC");
    ApiAccountInfoModel model;
    // Without a fixed clock the expiry results below would change as real time passes the
    // fixture's end date.
    model.setCurrentTimeForTesting(now);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // Made before the update, so it counts that update's reset: one for the whole reply, not one
    // per field.
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    const QJsonObject reply = apimodeltest::fixture("account_info.json");
    model.updateModel(reply, premiumEntry());
    QCOMPARE(resets.count(), 1);
    QCOMPARE(model.rowCount(), 1);

    QCOMPARE(model.data("connectedDevices").toString(), "2 out of 5");
    QCOMPARE(model.data("serviceDescription").toString(), "Premium, yearly");
    QCOMPARE(model.data("endDate").toString(), "5 Mar 2026");
    QCOMPARE(model.data("subscriptionStatus").toString(), green);
    QCOMPARE(model.data("isComponentVisible").toBool(), true);
    QCOMPARE(model.data("isSubscriptionRenewalAvailable").toBool(), true);
    QCOMPARE(model.data("isSubscriptionExpired").toBool(), false);
    // The end date lies about four days after the fixed instant, well inside the 30 days that
    // count as soon.
    QCOMPARE(model.data("isSubscriptionExpiringSoon").toBool(), true);
    QCOMPARE(model.data("isInAppPurchase").toBool(), false);
    // The fixture's devices downloaded an hour before the last worker update.
    QCOMPARE(model.data("hasExpiredWorker").toBool(), true);

    // The arrays come back exactly as the reply held them, which lets the other two models read
    // fields this one does not use.
    QCOMPARE(model.getAvailableCountries(), reply.value("available_countries").toArray());
    QCOMPARE(model.getIssuedConfigsInfo(), reply.value("issued_configs").toArray());
    QCOMPARE(model.getTelegramBotLink(), "support_bot");
    QCOMPARE(model.getEmailLink(), "help@example.invalid");
    QCOMPARE(model.getBillingEmailLink(), "billing@example.invalid");
    QCOMPARE(model.getSiteLink(), "example.invalid");
    QCOMPARE(model.getFullSiteLink(), "https://example.invalid");
}

void tst_ApiAccountModels::accountByKind_data()
{
    QTest::addColumn<QJsonObject>("entry");
    // Two separate columns, because not being free does not make the component visible: the legacy
    // and self-hosted rows are false in both.
    QTest::addColumn<bool>("free");
    QTest::addColumn<bool>("componentVisible");

    QTest::newRow("free") << freeEntry() << true << false;
    QTest::newRow("premium") << premiumEntry() << false << true;
    QTest::newRow("external premium") << gatewayEntry("external-premium") << false << true;
    QTest::newRow("legacy premium")
            << objectOf(R"({"config_version":1,"api_endpoint":"https://198.51.100.71/"})") << false
            << false;
    // Although it is named free, a version 1 entry is not treated as the free tier: it shows its
    // date, its device count and the red label.
    QTest::newRow("legacy free")
            << objectOf(R"({"config_version":1,"api_endpoint":"https://198.51.100.42/"})") << false
            << false;
    QTest::newRow("self-hosted") << objectOf(R"({"hostName":"192.0.2.1"})") << false << false;
}

// A past end date: the free tier still shows itself active, with no date and
// no device count; the other kinds show the red label.
void tst_ApiAccountModels::accountByKind()
{
    QFETCH(QJsonObject, entry);
    QFETCH(bool, free);
    QFETCH(bool, componentVisible);

    ApiAccountInfoModel model;
    model.setCurrentTimeForTesting(now);
    // The end date is 26 February at 12:00, three days before the fixed instant, and the same
    // reply goes to every kind. Only the stored entry makes the results differ.
    model.updateModel(QJsonObject{ { "subscription_end_date", isoOf(now.addDays(-3)) },
                                   { "active_device_count", 2 },
                                   { "max_device_count", 5 } },
                      entry);
    QCOMPARE(model.data("subscriptionStatus").toString(), free ? green : red);
    // Compares emptiness with the free flag: the free row must have no date, every other row must
    // have one.
    QCOMPARE(model.data("endDate").toString().isEmpty(), free);
    QCOMPARE(model.data("connectedDevices").toString(), free ? QString() : "2 out of 5");
    QCOMPARE(model.data("isSubscriptionExpired").toBool(), !free);
    // A date already past is expired, not expiring soon; the two flags are not both set in any
    // row.
    QCOMPARE(model.data("isSubscriptionExpiringSoon").toBool(), false);
    QCOMPARE(model.data("isComponentVisible").toBool(), componentVisible);
}

void tst_ApiAccountModels::accountExpiry_data()
{
    QTest::addColumn<QString>("endDate");
    QTest::addColumn<bool>("inAppPurchase");
    QTest::addColumn<QString>("status");
    QTest::addColumn<bool>("expired");
    QTest::addColumn<bool>("expiringSoon");

    QTest::newRow("past") << isoOf(now.addDays(-1)) << false << red << true << false;
    // The store renews it: not shown as expired, though the label says so.
    QTest::newRow("past, in-app purchase")
            << isoOf(now.addDays(-1)) << true << red << false << false;
    // The limit belongs to the expired side: an end date equal to the current time has already run
    // out, and one second more makes it active again.
    QTest::newRow("now exactly") << isoOf(now) << false << red << true << false;
    QTest::newRow("one second ahead") << isoOf(now.addSecs(1)) << false << green << false << true;
    QTest::newRow("10 days ahead") << isoOf(now.addDays(10)) << false << green << false << true;
    // An in-app purchase turns off the early warning as well, not only the expired flag.
    QTest::newRow("10 days ahead, in-app purchase")
            << isoOf(now.addDays(10)) << true << green << false << false;
    // The last moment that still counts as soon: 30 days from the fixed instant is 31 March at
    // 12:00. The next row, a day later, no longer counts.
    QTest::newRow("30 days ahead") << isoOf(now.addDays(30)) << false << green << false << true;
    QTest::newRow("31 days ahead") << isoOf(now.addDays(31)) << false << green << false << false;
    // The text is 2026-02-28T12:00:00.000Z, so this fails if the model reads only times without a
    // fraction.
    QTest::newRow("with milliseconds")
            << now.addDays(-1).toString(Qt::ISODateWithMs) << false << red << true << false;
    QTest::newRow("empty") << QString() << false << green << false << false;
    // A text that is not an ISO date acts like no date at all: active, not expired and not
    // expiring.
    QTest::newRow("unreadable") << "31.12.2026" << false << green << false << false;
}

void tst_ApiAccountModels::accountExpiry()
{
    QFETCH(QString, endDate);
    QFETCH(bool, inAppPurchase);
    QFETCH(QString, status);
    QFETCH(bool, expired);
    QFETCH(bool, expiringSoon);

    ApiAccountInfoModel model;
    model.setCurrentTimeForTesting(now);
    model.updateModel(QJsonObject{ { "subscription_end_date", endDate } },
                      premiumEntry(inAppPurchase));
    QCOMPARE(model.data("subscriptionStatus").toString(), status);
    QCOMPARE(model.data("isSubscriptionExpired").toBool(), expired);
    QCOMPARE(model.data("isSubscriptionExpiringSoon").toBool(), expiringSoon);
    QCOMPARE(model.data("isInAppPurchase").toBool(), inAppPurchase);
}

void tst_ApiAccountModels::accountExpiredWorker_data()
{
    QTest::addColumn<QJsonArray>("configs");
    QTest::addColumn<bool>("expired");

    // The helper takes the worker update first and the download second, so "late, early" means the
    // worker changed after the file was downloaded, which makes the file outdated.
    const QString early = "2026-03-01T10:00:00Z";
    const QString late = "2026-03-02T10:00:00Z";
    QTest::newRow("none") << QJsonArray() << false;
    QTest::newRow("downloaded before update")
            << QJsonArray{ issued("gateway_account", "de", late, early) } << true;
    QTest::newRow("downloaded after update")
            << QJsonArray{ issued("gateway_account", "de", early, late) } << false;
    // Only a download strictly before the update counts as outdated. The next row writes the same
    // instant as 12:00 at +02:00, which is 10:00 UTC; compared as texts the two would differ.
    QTest::newRow("same instant") << QJsonArray{ issued("country_config", "de", late, late) }
                                  << false;
    // Compared as times, not as texts.
    QTest::newRow("same instant, other forms") << QJsonArray{
        issued("country_config", "de", "2026-03-02T10:00:00Z", "2026-03-02T12:00:00.000+02:00")
    } << false;
    // A missing download time counts as older than any update, while a missing update time, in the
    // next row, can make nothing outdated.
    QTest::newRow("never downloaded")
            << QJsonArray{ issued("country_config", "de", late, QString()) } << true;
    QTest::newRow("no worker update")
            << QJsonArray{ issued("country_config", "de", QString(), late) } << false;
    QTest::newRow("neither") << QJsonArray{ issued("country_config", "de", QString(), QString()) }
                             << false;
    // One outdated entry is enough, and for this flag it may be of either source type. The country
    // model, in contrast, skips gateway_account entries.
    QTest::newRow("one of several") << QJsonArray{ issued("gateway_account", "de", early, late),
                                                   issued("country_config", "nl", late, early) }
                                    << true;
    // Elements that are not objects are passed over and do not spoil the result.
    QTest::newRow("not an object") << QJsonArray{ 5, "x" } << false;
}

void tst_ApiAccountModels::accountExpiredWorker()
{
    QFETCH(QJsonArray, configs);
    QFETCH(bool, expired);
    ApiAccountInfoModel model;
    // No clock is set here, because this flag compares two times from the reply with each other
    // and not with the present.
    model.updateModel(QJsonObject{ { "issued_configs", configs } }, premiumEntry());
    QCOMPARE(model.data("hasExpiredWorker").toBool(), expired);
}

// Values of another type read as empty ones.
void tst_ApiAccountModels::accountLenientReading()
{
    ApiAccountInfoModel model;
    model.setCurrentTimeForTesting(now);
    // Each field holds a type the model does not take. The counts show how strict this is: the
    // text "2" is not converted and 5.5 is not rounded, so both read as 0.
    model.updateModel(objectOf(R"({"available_countries":{"a":1},"issued_configs":"x",
        "active_device_count":"2","max_device_count":5.5,"subscription_end_date":20260305,
        "subscription_description":["x"],"is_renewal_available":"true",
        "support_info":{"telegram":7,"email":["a"],"website":"https://example.invalid"}})"),
                      objectOf(R"({"config_version":2,"api_config":{
        "service_type":"corvane-premium","is_in_app_purchase":"true"}})"));
    QVERIFY(model.getAvailableCountries().isEmpty());
    QVERIFY(model.getIssuedConfigsInfo().isEmpty());
    QCOMPARE(model.data("connectedDevices").toString(), "0 out of 0");
    QCOMPARE(model.data("endDate").toString(), QString());
    QCOMPARE(model.data("serviceDescription").toString(), QString());
    QCOMPARE(model.data("isSubscriptionRenewalAvailable").toBool(), false);
    QCOMPARE(model.data("isInAppPurchase").toBool(), false);
    // The number given as end date is no date, so the account looks as it would without one.
    QCOMPARE(model.data("subscriptionStatus").toString(), green);
    QCOMPARE(model.data("isSubscriptionExpired").toBool(), false);
    QCOMPARE(model.getTelegramBotLink(), QString());
    QCOMPARE(model.getEmailLink(), QString());
    QCOMPARE(model.getBillingEmailLink(), QString());
    // The short link does not come from the "website" value, which fills only the full link in the
    // next check.
    QCOMPARE(model.getSiteLink(), QString());
    QCOMPARE(model.getFullSiteLink(), "https://example.invalid");

    // An empty reply after a full one leaves nothing of the earlier account.
    model.updateModel(apimodeltest::fixture("account_info.json"), premiumEntry());
    model.updateModel(QJsonObject(), QJsonObject());
    // The row itself stays even for an empty reply and an empty entry; only its values are
    // cleared.
    QCOMPARE(model.rowCount(), 1);
    QVERIFY(model.getIssuedConfigsInfo().isEmpty());
    QCOMPARE(model.getTelegramBotLink(), QString());
    QCOMPARE(model.data("serviceDescription").toString(), QString());
}

void tst_ApiAccountModels::accountEndDateInLocalTime_data()
{
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<QString>("endDate");
    QTest::addColumn<QString>("shown");
    QTest::newRow("UTC") << QByteArray("UTC") << "2026-03-05T23:30:00Z"
                         << "5 Mar 2026";
    // The sign in Etc/GMT names is reversed, so Etc/GMT-2 is two hours ahead of UTC. There 23:30
    // UTC is already 01:30 on the next day, and the date shown moves from 5 to 6 March.
    QTest::newRow("two hours east") << QByteArray("Etc/GMT-2") << "2026-03-05T23:30:00Z"
                                    << "6 Mar 2026";
    // The times with milliseconds must shift with the zone just as the plain ones do, so both
    // forms are tried in both zones.
    QTest::newRow("milliseconds, UTC") << QByteArray("UTC") << "2026-03-05T23:30:00.500Z"
                                       << "5 Mar 2026";
    QTest::newRow("milliseconds, two hours east")
            << QByteArray("Etc/GMT-2") << "2026-03-05T23:30:00.500Z"
            << "6 Mar 2026";
}

void tst_ApiAccountModels::accountEndDateInLocalTime()
{
    QFETCH(QByteArray, zone);
    QFETCH(QString, endDate);
    QFETCH(QString, shown);

    // Set before the model is filled and read. The destructor restores the old zone even when a
    // failed comparison leaves the function early, so later rows are not affected.
    apimodeltest::ScopedTimeZone timeZone(zone);
    ApiAccountInfoModel model;
    model.updateModel(QJsonObject{ { "subscription_end_date", endDate } }, premiumEntry());
    QCOMPARE(model.data("endDate").toString(), shown);
}

void tst_ApiAccountModels::accountByRoleName()
{
    ApiAccountInfoModel model;
    model.setCurrentTimeForTesting(now);
    model.updateModel(apimodeltest::fixture("account_info.json"), premiumEntry());
    // Goes through the model's own table, so a role added later is checked without a change here.
    // The order of the hash does not matter.
    const QHash<int, QByteArray> roles = model.roleNames();
    for (auto it = roles.cbegin(); it != roles.cend(); ++it)
        QCOMPARE(model.data(QString::fromUtf8(it.value())), roleOf(model, it.key()));
    // Names must match exactly: other letter case, a trailing space or an empty name gives an
    // invalid value, not that of some other role.
    for (const QString &noRole : { QString("EndDate"), QString("endDate "), QString() })
        QVERIFY2(!model.data(noRole).isValid(), qPrintable(noRole));
}

void tst_ApiAccountModels::countryRoleTable()
{
    ApiCountryModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.updateModel(threeCountries(), "nl", "de");
    apimodeltest::checkRoleTable(
            model,
            { "countryName", "countryCode", "countryImageCode", "isIssued", "isWorkerExpired" });
    // The pickers ask for the issued roles by number.
    QCOMPARE(int(ApiCountryModel::IsIssuedRole), 260);
    // Numbers run from 257 in table order: isIssued is the fourth name, so 257 + 3 = 260, and this
    // one follows. A role put in before them would shift both.
    QCOMPARE(int(ApiCountryModel::IsWorkerExpiredRole), 261);
}

void tst_ApiAccountModels::countryCurrentIndex_data()
{
    QTest::addColumn<QJsonArray>("countries");
    QTest::addColumn<QString>("current");
    QTest::addColumn<int>("index");

    QTest::newRow("nl") << threeCountries() << "nl" << 1;
    // Codes are compared with letter case, so "NL" finds no row although "nl" is there.
    QTest::newRow("NL in other case") << threeCountries() << "NL" << -1;
    QTest::newRow("absent") << threeCountries() << "fr" << -1;
    QTest::newRow("empty list") << QJsonArray() << "nl" << -1;
    QTest::newRow("the last of several")
            << arrayOf(R"([{"server_country_code":"nl"},{"server_country_code":"de"},
                           {"server_country_code":"nl"}])")
            << "nl" << 2;
    // An element that is no object is still a row, with empty values.
    QTest::newRow("no object, empty code")
            << arrayOf(R"([{"server_country_code":"de"}, 5])") << "" << 1;
}

void tst_ApiAccountModels::countryCurrentIndex()
{
    QFETCH(QJsonArray, countries);
    QFETCH(QString, current);
    QFETCH(int, index);

    ApiCountryModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(model.getCurrentIndex(), -1);
    // Leaves index 2 behind on purpose. The second update has to work out its own, so for "fr" an
    // index that was kept would show as 2 instead of -1.
    model.updateModel(threeCountries(), "us", "de");
    model.updateModel(countries, current, "de");
    // Elements that are not objects count as rows too, so row numbers stay the same as positions
    // in the array.
    QCOMPARE(model.rowCount(), countries.size());
    QCOMPARE(model.getCurrentIndex(), index);
    // The properties must give the same as the getters.
    QCOMPARE(model.property("currentIndex").toInt(), index);
    // The current code is kept as given even if no row has it, when the index is -1.
    QCOMPARE(model.getCurrentCountryCode(), current);
    QCOMPARE(model.property("currentCountryCode").toString(), current);
}

// Both signals come after the reset, once each, even when nothing changed;
// a reader on either sees the new rows.
void tst_ApiAccountModels::countrySignalsAfterReset()
{
    ApiCountryModel model;
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    QSignalSpy index(&model, &ApiCountryModel::currentIndexChanged);
    QSignalSpy issuedSpy(&model, &ApiCountryModel::issuedConfigsChanged);
    // Each spy counts one signal but cannot tell which of them came first, so the three handlers
    // write into one shared list.
    QList<QString> order;
    connect(&model, &QAbstractItemModel::modelReset, this, [&] { order << "reset"; });
    connect(&model, &ApiCountryModel::currentIndexChanged, this, [&] { order << "index"; });
    connect(&model, &ApiCountryModel::issuedConfigsChanged, this, [&] { order << "issued"; });

    // The second round sends exactly the same data, which shows that the signals are not held back
    // when the index stays at 1.
    for (int round = 1; round <= 2; ++round) {
        model.updateModel(threeCountries(), "nl", "de");
        QCOMPARE(resets.count(), round);
        QCOMPARE(index.count(), round);
        QCOMPARE(index.last().at(0).toInt(), 1);
        QCOMPARE(issuedSpy.count(), round);
    }
    QCOMPARE(order, (QList<QString>{ "reset", "index", "issued", "reset", "index", "issued" }));

    order.clear();
    model.updateIssuedConfigsInfo(QJsonArray());
    // New issued files alone cannot move the current row, so this call gives the reset and the
    // issued signal but no index signal.
    QCOMPARE(order, (QList<QString>{ "reset", "issued" }));

    model.updateModel(threeCountries(), "nl", "gb");
    // The user's own country code is stored in upper case, unlike the current location's code,
    // which is kept as given.
    QCOMPARE(model.getUserCountryCode(), "GB");
}

void tst_ApiAccountModels::countryImageCodes_data()
{
    QTest::addColumn<QString>("l10n");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("image");
    // Without a flag code the image comes from the location code, cut at the dash and put in upper
    // case: us-west gives us, then US.
    QTest::newRow("fallback before the dash") << ""
                                              << "us-west"
                                              << "US";
    // When the entry has its own flag code, that one is used and the location code is ignored: gb
    // gives GB although the code is uk.
    QTest::newRow("flag code wins") << "gb"
                                    << "uk"
                                    << "GB";
    QTest::newRow("plain code") << ""
                                << "de"
                                << "DE";
    QTest::newRow("both empty") << ""
                                << ""
                                << "";
}

void tst_ApiAccountModels::countryImageCodes()
{
    QFETCH(QString, l10n);
    QFETCH(QString, code);
    QFETCH(QString, image);

    ApiCountryModel model;
    model.updateModel({ QJsonObject{ { "server_country_code", code },
                                     { "server_country_code_l10n", l10n } } },
                      code, "de");
    QCOMPARE(model.index(0, 0).data(ApiCountryModel::CountryImageCodeRole).toString(), image);
    // The code itself is shown as sent.
    QCOMPARE(model.index(0, 0).data(ApiCountryModel::CountryCodeRole).toString(), code);
    // Upper case is applied only in the image role; the stored flag code stays as it was sent.
    QCOMPARE(model.countries().at(0).countryCodeL10n, l10n);
}

void tst_ApiAccountModels::countryIssuedConfigs()
{
    const QString early = "2026-03-01T10:00:00Z";
    const QString late = "2026-03-02T10:00:00Z";

    ApiCountryModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.updateModel(threeCountries(), "nl", "de");
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    QSignalSpy issuedSpy(&model, &ApiCountryModel::issuedConfigsChanged);

    // The list is built so that each entry tries one rule. Every outdated one has the worker
    // update late and the download early.
    model.updateIssuedConfigsInfo(QJsonArray{
            // A device of the account never marks a location.
            issued("gateway_account", "de", late, early),
            // The later entry for one code decides.
            issued("country_config", "nl", late, early),
            issued("country_config", "nl", early, late),
            issued("country_config", "us", late, early),
            // A code that is not among the rows never counts.
            issued("country_config", "fr", late, early),
            QJsonValue(5),
    });
    QCOMPARE(resets.count(), 1);
    QCOMPARE(issuedSpy.count(), 1);
    // Returns a row's issued and outdated flags as a pair, so each check below covers both.
    auto roles = [&](int row) {
        const QModelIndex index = model.index(row, 0);
        return qMakePair(index.data(ApiCountryModel::IsIssuedRole).toBool(),
                         index.data(ApiCountryModel::IsWorkerExpiredRole).toBool());
    };
    QCOMPARE(roles(0), qMakePair(false, false));
    // The first nl entry is outdated and the second is not. The second replaces it entirely, so
    // the row is issued but not outdated.
    QCOMPARE(roles(1), qMakePair(true, false));
    QCOMPARE(roles(2), qMakePair(true, true));
    // The us row alone makes this true, as the outdated de, nl and fr entries are each ruled out
    // above.
    QCOMPARE(model.hasExpiredWorkerConfigs(), true);
    QCOMPARE(model.property("hasExpiredWorkerConfigs").toBool(), true);

    // Without a worker update nothing is outdated; never downloaded is.
    model.updateIssuedConfigsInfo(QJsonArray{ issued("country_config", "us", QString(), early),
                                              issued("country_config", "de", late, QString()),
                                              issued("country_config", "fr", late, early) });
    // The new list replaces the earlier one: us was outdated a moment ago and is now merely
    // issued.
    QCOMPARE(roles(2), qMakePair(true, false));
    QCOMPARE(roles(0), qMakePair(true, true));
    QCOMPARE(model.hasExpiredWorkerConfigs(), true);

    model.updateIssuedConfigsInfo(QJsonArray{ issued("country_config", "us", QString(), early),
                                              issued("country_config", "fr", late, early) });
    // The us file has no worker update and fr has no row, so the outdated fr entry does not set
    // the flag.
    QCOMPARE(model.hasExpiredWorkerConfigs(), false);
}

// The issued files of the earlier account stay until the new account's
// arrive; the rows change without touching them.
void tst_ApiAccountModels::countryIssuedSurvivesUpdate()
{
    ApiCountryModel model;
    model.updateModel(threeCountries(), "nl", "de");
    model.updateIssuedConfigsInfo(QJsonArray{
            issued("country_config", "de", "2026-03-02T10:00:00Z", "2026-03-01T10:00:00Z") });
    // In the new list de moves from row 0 to row 1. Its issued mark has to follow, which works
    // only if files are matched to rows by code and not by position.
    model.updateModel(arrayOf(R"([{"server_country_code":"fr"},{"server_country_code":"de"}])"),
                      "fr", "de");
    QCOMPARE(model.index(1, 0).data(ApiCountryModel::IsIssuedRole).toBool(), true);
    QCOMPARE(model.hasExpiredWorkerConfigs(), true);
}

// An account reload brings the locations and their files together: one
// reset, after which both are the new ones.
void tst_ApiAccountModels::countryAndIssuedInOneReset()
{
    ApiCountryModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.updateModel(threeCountries(), "nl", "de");
    // Marks nl as issued first, so the update below has earlier files to replace.
    model.updateIssuedConfigsInfo(
            QJsonArray{ issued("country_config", "nl", QString(), QString()) });
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    QSignalSpy current(&model, &ApiCountryModel::currentIndexChanged);
    QSignalSpy issuedSpy(&model, &ApiCountryModel::issuedConfigsChanged);

    // With the fourth argument the files are replaced along with the rows; without it, as in the
    // test above, the earlier ones stay.
    model.updateModel(arrayOf(R"([{"server_country_code":"fr"},{"server_country_code":"de"}])"),
                      "de", "de",
                      QJsonArray{ issued("country_config", "fr", QString(), QString()) });
    // Two separate calls would reset twice, and in between a view would show the new rows with the
    // old files.
    QCOMPARE(resets.count(), 1);
    QCOMPARE(current.count(), 1);
    QCOMPARE(current.at(0).at(0).toInt(), 1);
    QCOMPARE(issuedSpy.count(), 1);
    QCOMPARE(model.rowCount(), 2);
    QCOMPARE(model.index(0, 0).data(ApiCountryModel::IsIssuedRole).toBool(), true);
    // The de location is in the list, but only fr has a file in the array that came with it.
    QCOMPARE(model.index(1, 0).data(ApiCountryModel::IsIssuedRole).toBool(), false);
}

void tst_ApiAccountModels::countryServerId()
{
    ApiCountryModel model;
    QSignalSpy changed(&model, &ApiCountryModel::serverIdChanged);
    QCOMPARE(model.serverId(), QString());
    model.setServerId(QString());
    // Setting the value it already has sends nothing. This differs from the signals of
    // updateModel, which come even when nothing changed.
    QCOMPARE(changed.count(), 0);
    model.setServerId("server-1");
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.last().at(0).toString(), "server-1");
    model.setServerId("server-1");
    QCOMPARE(changed.count(), 1);
    model.setServerId("server-2");
    QCOMPARE(changed.count(), 2);
    QCOMPARE(model.serverId(), "server-2");
}

// The subscription road: the account model hands its lists on.
void tst_ApiAccountModels::countryFromAccountFixture()
{
    ApiAccountInfoModel account;
    account.updateModel(apimodeltest::fixture("account_info.json"), premiumEntry());
    ApiCountryModel countries;
    QAbstractItemModelTester tester(&countries,
                                    QAbstractItemModelTester::FailureReportingMode::QtTest);
    // The country model does not know the account model: the caller takes the two arrays from one
    // and passes them to the other.
    countries.updateModel(account.getAvailableCountries(), "nl", "de");
    countries.updateIssuedConfigsInfo(account.getIssuedConfigsInfo());
    QCOMPARE(countries.rowCount(), 40);
    QCOMPARE(countries.getCurrentIndex(), 1);
    // The fixture issued files for its first five codes; the first one was
    // downloaded before the worker's update.
    for (int row = 0; row < 6; ++row)
        QCOMPARE(countries.index(row, 0).data(ApiCountryModel::IsIssuedRole).toBool(), row < 5);
    // The outdated mark belongs to single rows: row 0 has it and row 1, also issued, does not, yet
    // the one row is enough for the flag of the whole model.
    QCOMPARE(countries.index(0, 0).data(ApiCountryModel::IsWorkerExpiredRole).toBool(), true);
    QCOMPARE(countries.index(1, 0).data(ApiCountryModel::IsWorkerExpiredRole).toBool(), false);
    QVERIFY(countries.hasExpiredWorkerConfigs());
}

void tst_ApiAccountModels::deviceRoleTable()
{
    ApiDevicesModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // The device list reads the same issued_configs array as the country list but keeps the
    // gateway_account entries, the ones the country list leaves out.
    model.updateModel(apimodeltest::fixture("account_info.json").value("issued_configs").toArray(),
                      "uuid-01");
    apimodeltest::checkRoleTable(
            model, { "osVersion", "supportTag", "countryCode", "lastUpdate", "isCurrentDevice" });
}

void tst_ApiAccountModels::deviceRows()
{
    ApiDevicesModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    // Of six elements three become rows: the first, the fifth and the sixth. The source type has
    // to be exactly "gateway_account", so country_config and the spelling with capitals are
    // dropped, as is the number 7.
    model.updateModel(arrayOf(R"([
        {"source_type":"gateway_account","installation_uuid":"Aa-1","os_version":"Linux 6",
         "server_country_code":"US-west"},
        {"source_type":"country_config","installation_uuid":"aa-1","os_version":"Native"},
        {"source_type":"Gateway_Account","installation_uuid":"x"},
        7,
        {"source_type":"gateway_account"},
        {"source_type":"gateway_account","installation_uuid":"aa-1","os_version":"Android"}])"),
                      "aa-1");
    QCOMPARE(resets.count(), 1);
    QCOMPARE(model.rowCount(), 3);

    const QModelIndex first = model.index(0, 0);
    QCOMPARE(first.data(ApiDevicesModel::OsVersionRole).toString(), "Linux 6");
    QCOMPARE(first.data(ApiDevicesModel::SupportTagRole).toString(), "Aa-1");
    // The code is shown as sent here, neither cut at the dash nor changed in case.
    QCOMPARE(first.data(ApiDevicesModel::CountryCodeRole).toString(), "US-west");
    // The same UUID in other letter case is another installation.
    QCOMPARE(first.data(ApiDevicesModel::IsCurrentDeviceRole).toBool(), false);

    // An entry with nothing but its source type is still a row: its texts are empty, and having no
    // UUID it is not the current device.
    const QModelIndex empty = model.index(1, 0);
    QCOMPARE(empty.data(ApiDevicesModel::OsVersionRole).toString(), QString());
    QCOMPARE(empty.data(ApiDevicesModel::LastUpdateRole).toString(), QString());
    QCOMPARE(empty.data(ApiDevicesModel::IsCurrentDeviceRole).toBool(), false);

    QCOMPARE(model.index(2, 0).data(ApiDevicesModel::OsVersionRole).toString(), "Android");
    QCOMPARE(model.index(2, 0).data(ApiDevicesModel::IsCurrentDeviceRole).toBool(), true);

    // An empty list is an update like any other: it resets the model and removes all rows.
    model.updateModel(QJsonArray(), "aa-1");
    QCOMPARE(resets.count(), 2);
    QCOMPARE(model.rowCount(), 0);
}

void tst_ApiAccountModels::deviceLastUpdate_data()
{
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<QString>("lastDownloaded");
    QTest::addColumn<QString>("shown");
    QTest::newRow("UTC") << QByteArray("UTC") << "2026-03-05T23:30:00Z"
                         << "5 Mar 2026";
    QTest::newRow("two hours east") << QByteArray("Etc/GMT-2") << "2026-03-05T23:30:00Z"
                                    << "6 Mar 2026";
    // Just under a full second: the fraction is dropped from the date shown, and only the zone
    // moves it to the next day.
    QTest::newRow("milliseconds, two hours east")
            << QByteArray("Etc/GMT-2") << "2026-03-05T23:30:00.999Z"
            << "6 Mar 2026";
    // No time and, in the next row, a text that is no time both show as an empty text, not as some
    // default date.
    QTest::newRow("empty") << QByteArray("UTC") << ""
                           << "";
    QTest::newRow("unreadable") << QByteArray("UTC") << "yesterday"
                                << "";
}

void tst_ApiAccountModels::deviceLastUpdate()
{
    QFETCH(QByteArray, zone);
    QFETCH(QString, lastDownloaded);
    QFETCH(QString, shown);

    apimodeltest::ScopedTimeZone timeZone(zone);
    ApiDevicesModel model;
    // The source type is given because without it the entry would not become a row and there would
    // be nothing to read.
    model.updateModel({ QJsonObject{ { "source_type", "gateway_account" },
                                     { "last_downloaded", lastDownloaded } } },
                      QString());
    QCOMPARE(model.index(0, 0).data(ApiDevicesModel::LastUpdateRole).toString(), shown);
}

// Runs with a QCoreApplication and needs no display. The moc file included after it is required
// because the test class with Q_OBJECT is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(tst_ApiAccountModels)
#include "tst_apiaccountmodels.moc"
