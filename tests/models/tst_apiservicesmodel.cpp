/*
 * Loads catalogue replies into ApiServicesModel and checks two ways of reading them: by row and
 * role, and through the getters that follow the selected index. Replies come from services.json or
 * are put together by service() and replyOf(), which add only the keys a case needs. The order of
 * calls matters in the selection tests, because updateModel() keeps or resets an index set earlier
 * by setServiceIndex(). Each test has its own model, so a selection never carries over from one
 * test to the next.
 */
#include "apimodeltestsupport.h"

#include "models/apiservicesmodel.h"

#include <QAbstractItemModelTester>
#include <QJsonArray>
#include <QSignalSpy>
#include <QTest>

using apimodeltest::objectOf;

namespace {

// Holds the exact markup expected after the card text of a free service that is not available. The
// comparison is on the whole string, so a change to the wording or colour in the model has to be
// repeated here.
const QString regionNotice = QStringLiteral(
        "<p><a style=\"color: #EB5757;\">Not available in your region. If you have VPN enabled, "
        "disable it, return to the previous screen, and try again.</a>");

// The type is inserted last, so it replaces any service_type already in extra. An empty type still
// writes the key, with an empty string as its value.
QJsonObject service(const QString &type, const QJsonObject &extra = {})
{
    QJsonObject object = extra;
    object.insert("service_type", type);
    return object;
}

// Wraps the services in a reply with a fixed country code, for tests that do not look at the
// country.
QJsonObject replyOf(const QJsonArray &services)
{
    return QJsonObject{ { "user_country_code", "nl" }, { "services", services } };
}

} // namespace

// The hosted service's catalogue model, from the catalogue fixture and small
// crafted replies.
class tst_ApiServicesModel : public QObject
{
    Q_OBJECT

private slots:
    void roleTable();
    void fixtureRows();
    void selectedGetters();
    void replyWithoutServiceList_data();
    void replyWithoutServiceList();
    void typeDependentRoles_data();
    void typeDependentRoles();
    void lenientReading();
    void selectionAcrossUpdates_data();
    void selectionAcrossUpdates();
    void selectionOutsideList();
    void endDateInLocalTime_data();
    void endDateInLocalTime();
    void selectedDataByRoleName();
    void serviceIndexForType_data();
    void serviceIndexForType();
};

void tst_ApiServicesModel::roleTable()
{
    ApiServicesModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.updateModel(apimodeltest::fixture("services.json"));
    apimodeltest::checkRoleTable(model,
                                 { "name", "cardDescription", "serviceDescription",
                                   "isServiceAvailable", "isPremium", "hasSubscriptionPlans",
                                   "price", "endDate", "termsOfUseUrl", "privacyPolicyUrl",
                                   "showRecommended", "order" });
}

void tst_ApiServicesModel::fixtureRows()
{
    ApiServicesModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // The lambda connected below reads this spy when the selection signal arrives. Its count is 1
    // at that moment only if the reset has already been sent; with the order reversed it would
    // still be 0.
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    QSignalSpy selection(&model, &ApiServicesModel::serviceSelectionChanged);
    // The selection signal comes after the reset, so a reader sees the new rows.
    connect(&model, &ApiServicesModel::serviceSelectionChanged, this,
            [&] { QCOMPARE(resets.count(), 1); });

    model.updateModel(apimodeltest::fixture("services.json"));
    QCOMPARE(resets.count(), 1);
    QCOMPARE(selection.count(), 1);
    QCOMPARE(model.rowCount(), 3);
    // Whatever the parent: a flat list.
    QCOMPARE(model.rowCount(model.index(0, 0)), 3);

    const QModelIndex premium = model.index(0, 0);
    QCOMPARE(premium.data(ApiServicesModel::NameRole).toString(), "Premium");
    QCOMPARE(premium.data(ApiServicesModel::CardDescriptionRole).toString(),
             "Fast, many locations");
    QCOMPARE(premium.data(ApiServicesModel::ServiceDescriptionRole).toString(), "Premium service");
    QCOMPARE(premium.data(ApiServicesModel::HasSubscriptionPlansRole).toBool(), true);
    QCOMPARE(premium.data(ApiServicesModel::PriceRole).toString(), "from $4.17");
    QCOMPARE(premium.data(ApiServicesModel::TermsOfUseUrlRole).toString(),
             "https://example.invalid/terms");
    QCOMPARE(premium.data(ApiServicesModel::PrivacyPolicyUrlRole).toString(),
             "https://example.invalid/privacy");

    // The free service has no plans, end date or price, and its text roles read as empty strings.
    // QCOMPARE treats null and empty QStrings as equal, so either would pass.
    const QModelIndex free = model.index(1, 0);
    QCOMPARE(free.data(ApiServicesModel::HasSubscriptionPlansRole).toBool(), false);
    QCOMPARE(free.data(ApiServicesModel::EndDateRole).toString(), QString());
    QCOMPARE(free.data(ApiServicesModel::PriceRole).toString(), QString());
}

void tst_ApiServicesModel::selectedGetters()
{
    ApiServicesModel model;
    model.updateModel(apimodeltest::fixture("services.json"));

    // No index has been set yet, so these getters also show that a new model selects row 0 after
    // its first update.
    QCOMPARE(model.getCountryCode(), "de");
    QCOMPARE(model.getSelectedServiceType(), "corvane-premium");
    QCOMPARE(model.getSelectedServiceProtocol(), "cwg");
    QCOMPARE(model.getSelectedServiceName(), "Premium");
    QCOMPARE(model.getStoreEndpoint(), "https://store.example.invalid");
    QCOMPARE(model.getSelectedServiceInfo(),
             (QJsonObject{ { "region", "world" }, { "speed", "high" } }));
    QCOMPARE(model.getSelectedServiceCountries().size(), 40);

    const ApiServicesModel::ApiServicesData selected = model.selectedServiceData();
    QCOMPARE(selected.subscriptionPlans.size(), 3);
    QCOMPARE(selected.benefits.size(), 5);
    // The data struct keeps the end date as the text the reply sent. Only EndDateRole turns it
    // into a local date, which endDateInLocalTime() checks.
    QCOMPARE(selected.subscriptionEndDate, "2026-03-05T23:30:00Z");
    QCOMPARE(selected.supportInfo.value("email").toString(), "help@example.invalid");
    QCOMPARE(selected.minPriceLabel, "from $4.17");

    QSignalSpy selection(&model, &ApiServicesModel::serviceSelectionChanged);
    // Row 2 differs from row 0 in protocol and lacks the optional parts, so values left over from
    // the earlier selection would show up in the checks below.
    model.setServiceIndex(2);
    QCOMPARE(selection.count(), 1);
    QCOMPARE(model.getSelectedServiceProtocol(), "vless");
    // A service without a country list, plans or benefits reads them empty.
    QVERIFY(model.getSelectedServiceCountries().isEmpty());
    QVERIFY(model.selectedServiceData().subscriptionPlans.isEmpty());
    QVERIFY(model.getSelectedServiceInfo().isEmpty());
    // Setting the same index again still tells the readers.
    model.setServiceIndex(2);
    QCOMPARE(selection.count(), 2);
}

// The services key is an empty array, absent or an object. In all three cases the service's own
// keys sit at the top level of the reply, beside the country code.
void tst_ApiServicesModel::replyWithoutServiceList_data()
{
    QTest::addColumn<QJsonObject>("reply");
    QTest::newRow("empty array") << objectOf(R"({"user_country_code":"fr","services":[],
        "service_type":"corvane-premium",
        "service_description":{"service_name":"Single"}})");
    QTest::newRow("no key") << objectOf(R"({"user_country_code":"fr",
        "service_type":"corvane-premium",
        "service_description":{"service_name":"Single"}})");
    QTest::newRow("not an array") << objectOf(R"({"user_country_code":"fr","services":{"a":1},
        "service_type":"corvane-premium",
        "service_description":{"service_name":"Single"}})");
}

// The reply itself is the one service; the selection goes back to it.
void tst_ApiServicesModel::replyWithoutServiceList()
{
    QFETCH(QJsonObject, reply);

    ApiServicesModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.updateModel(apimodeltest::fixture("services.json"));
    // Selecting row 2 first puts the index outside the one-row reply that follows. Reading
    // "Single" afterwards therefore proves that the selection went back to row 0; an index still
    // at 2 would give an empty name.
    model.setServiceIndex(2);

    model.updateModel(reply);
    QCOMPARE(model.rowCount(), 1);
    QCOMPARE(model.getSelectedServiceName(), "Single");
    QCOMPARE(model.getSelectedServiceType(), "corvane-premium");
    QCOMPARE(model.getCountryCode(), "fr");
}

// Which text, flags and order a row shows depends on its exact service_type. An order of
// QVariant() means that the role has no value at all, which is different from order 0.
void tst_ApiServicesModel::typeDependentRoles_data()
{
    QTest::addColumn<QJsonObject>("serviceObject");
    QTest::addColumn<QString>("cardDescription");
    QTest::addColumn<bool>("available");
    QTest::addColumn<bool>("premium");
    QTest::addColumn<QVariant>("order");

    // Both descriptions are present so that the result shows which one was chosen: "Card" for the
    // two corvane types, "Plain" for other types.
    const QJsonObject texts{ { "service_description",
                               QJsonObject{ { "card_description", "Card" },
                                            { "description", "Plain" } } } };
    // Passing Undefined leaves is_available out of the object, which is how the "key missing" row
    // is made.
    auto with = [&](const QString &type, const QJsonValue &isAvailable) {
        QJsonObject object = service(type, texts);
        if (!isAvailable.isUndefined())
            object.insert("is_available", isAvailable);
        return object;
    };

    QTest::newRow("free, available")
            << with("corvane-free", true) << "Card" << true << false << QVariant(1);
    QTest::newRow("free, not available")
            << with("corvane-free", false) << QString("Card" + regionNotice) << false << false
            << QVariant(1);
    // Only a JSON boolean can close a service.
    QTest::newRow("free, \"false\" as text")
            << with("corvane-free", "false") << "Card" << true << false << QVariant(1);
    QTest::newRow("free, 0") << with("corvane-free", 0) << "Card" << true << false << QVariant(1);
    QTest::newRow("free, key missing") << with("corvane-free", QJsonValue::Undefined) << "Card"
                                       << true << false << QVariant(1);
    // Only the free tier is restricted by region.
    QTest::newRow("premium, not available")
            << with("corvane-premium", false) << "Card" << true << true << QVariant(0);
    QTest::newRow("external premium")
            << with("external-premium", true) << "Plain" << true << false << QVariant();
    // Types are matched by exact case. "Corvane-Premium" is handled like an unknown type: plain
    // description, not premium, no order.
    QTest::newRow("type in other case")
            << with("Corvane-Premium", true) << "Plain" << true << false << QVariant();
    QTest::newRow("no type") << with(QString(), true) << "Plain" << true << false << QVariant();
    // The card is styled text: the gateway's markup shows as the characters it holds.
    QJsonObject tagged = service(
            "corvane-free",
            QJsonObject{ { "service_description",
                           QJsonObject{ { "card_description", "<b>Official</b> & free" } } } });
    // Closing the service adds the notice, so one row covers both kinds of markup: the gateway's
    // tags come out escaped, with <b> as &lt;b&gt; and & as &amp;, while the notice appended after
    // them keeps its own tags.
    tagged.insert("is_available", false);
    QTest::newRow("markup in the gateway's text")
            << tagged << QString("&lt;b&gt;Official&lt;/b&gt; &amp; free" + regionNotice) << false
            << false << QVariant(1);
}

void tst_ApiServicesModel::typeDependentRoles()
{
    QFETCH(QJsonObject, serviceObject);
    QFETCH(QString, cardDescription);
    QFETCH(bool, available);
    QFETCH(bool, premium);
    QFETCH(QVariant, order);

    ApiServicesModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.updateModel(replyOf({ serviceObject }));
    const QModelIndex row = model.index(0, 0);
    QCOMPARE(row.data(ApiServicesModel::CardDescriptionRole).toString(), cardDescription);
    QCOMPARE(row.data(ApiServicesModel::IsServiceAvailableRole).toBool(), available);
    QCOMPARE(row.data(ApiServicesModel::IsPremiumRole).toBool(), premium);
    // The premium column serves two roles, so in these rows a service is recommended exactly when
    // it is premium.
    QCOMPARE(row.data(ApiServicesModel::ShowRecommendedRole).toBool(), premium);
    const QVariant actualOrder = row.data(ApiServicesModel::OrderRole);
    // Validity is compared first because an invalid QVariant converts to 0, which is also the
    // order of the premium service. With toInt() alone, a missing order would pass for premium.
    QCOMPARE(actualOrder.isValid(), order.isValid());
    if (order.isValid())
        QCOMPARE(actualOrder.toInt(), order.toInt());
}

// Keys of another type read as empty values; an element that is no object
// still makes a row.
void tst_ApiServicesModel::lenientReading()
{
    ApiServicesModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.updateModel(objectOf(R"({"user_country_code":7,"services":[
        {"service_type":"corvane-premium","service_protocol":5,"store_endpoint":[],
         "service_info":"text","support_info":[1],"subscription":"soon","available_countries":{},
         "service_description":{"service_name":1,"description":null,"subscription_plans":{},
         "benefits":"none","min_price_label":4.99}},
        42]})"));

    QCOMPARE(model.rowCount(), 2);
    QCOMPARE(model.getCountryCode(), QString());
    // The selection is still at its default, so this is row 0, the object in which every key
    // except service_type has a value of the wrong type.
    const ApiServicesModel::ApiServicesData first = model.selectedServiceData();
    QCOMPARE(first.serviceType, "corvane-premium");
    QCOMPARE(first.serviceProtocol, QString());
    QCOMPARE(first.storeEndpoint, QString());
    QVERIFY(first.serviceInfo.infoObject.isEmpty());
    QVERIFY(first.supportInfo.isEmpty());
    QCOMPARE(first.subscriptionEndDate, QString());
    QVERIFY(first.availableCountries.isEmpty());
    QCOMPARE(first.serviceInfo.name, QString());
    QVERIFY(first.subscriptionPlans.isEmpty());
    QVERIFY(first.benefits.isEmpty());
    QCOMPARE(first.minPriceLabel, QString());

    // The element 42 becomes a row with nothing in it. It counts as available because only a JSON
    // false closes a service, and it has no order because it has no type.
    const QModelIndex number = model.index(1, 0);
    QCOMPARE(number.data(ApiServicesModel::NameRole).toString(), QString());
    QCOMPARE(number.data(ApiServicesModel::IsServiceAvailableRole).toBool(), true);
    QVERIFY(!number.data(ApiServicesModel::OrderRole).isValid());
}

// A selected row survives an update as long as the new list still has that row number. With row 2
// selected, three or four rows keep it, while two rows have only 0 and 1, so the selection falls
// back to 0.
void tst_ApiServicesModel::selectionAcrossUpdates_data()
{
    QTest::addColumn<int>("newCount");
    QTest::addColumn<int>("expectedSelection");
    QTest::newRow("three rows keep row 2") << 3 << 2;
    QTest::newRow("four rows keep row 2") << 4 << 2;
    QTest::newRow("two rows fall back to 0") << 2 << 0;
}

void tst_ApiServicesModel::selectionAcrossUpdates()
{
    QFETCH(int, newCount);
    QFETCH(int, expectedSelection);

    // Each type carries its row number, so the selected service's type tells which row is
    // selected.
    auto listOf = [](int count) {
        QJsonArray services;
        for (int i = 0; i < count; ++i)
            services.append(service(QStringLiteral("type-%1").arg(i)));
        return replyOf(services);
    };

    ApiServicesModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.updateModel(listOf(3));
    model.setServiceIndex(2);
    model.updateModel(listOf(newCount));
    QCOMPARE(model.getSelectedServiceType(), QStringLiteral("type-%1").arg(expectedSelection));
}

// The selection is stored unchecked; outside the list every reader answers
// empty values, never another row's.
void tst_ApiServicesModel::selectionOutsideList()
{
    ApiServicesModel model;
    // Before the first update even the default index has no row behind it, so the getters have to
    // cope with an empty list.
    QCOMPARE(model.getSelectedServiceType(), QString());
    QVERIFY(!model.getSelectedServiceData("name").isValid());

    model.updateModel(apimodeltest::fixture("services.json"));
    // The fixture has three rows, so 3 is the first index past the end, while -1 and 100 lie
    // further out on either side.
    for (int outside : { -1, 3, 100 }) {
        model.setServiceIndex(outside);
        QCOMPARE(model.getSelectedServiceType(), QString());
        QCOMPARE(model.getSelectedServiceName(), QString());
        QCOMPARE(model.getSelectedServiceProtocol(), QString());
        QCOMPARE(model.getStoreEndpoint(), QString());
        QVERIFY(model.getSelectedServiceInfo().isEmpty());
        QVERIFY(model.getSelectedServiceCountries().isEmpty());
        QVERIFY(!model.getSelectedServiceData("name").isValid());
        // Outside the list the flag is false, although a real row without an is_available key
        // reads as true. Having no service must not look like having an available one.
        QCOMPARE(model.selectedServiceData().isServiceAvailable, false);
        // The reply's own country stays readable.
        QCOMPARE(model.getCountryCode(), "de");
    }
}

// The shown day depends on the zone: 23:30 UTC is still the same day in UTC but 01:30 on the next
// day two hours east. Etc/GMT names have their sign reversed, so Etc/GMT-2 is two hours ahead of
// UTC.
void tst_ApiServicesModel::endDateInLocalTime_data()
{
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<QString>("endDate");
    QTest::addColumn<QString>("shown");

    QTest::newRow("UTC") << QByteArray("UTC") << "2026-03-05T23:30:00Z"
                         << "5 Mar 2026";
    QTest::newRow("two hours east") << QByteArray("Etc/GMT-2") << "2026-03-05T23:30:00Z"
                                    << "6 Mar 2026";
    QTest::newRow("milliseconds, two hours east")
            << QByteArray("Etc/GMT-2") << "2026-03-05T23:30:00.123Z"
            << "6 Mar 2026";
    // The offset has to be applied, not dropped: 01:30 at +02:00 is 23:30 UTC on the day before.
    QTest::newRow("offset in the text") << QByteArray("UTC") << "2026-03-06T01:30:00+02:00"
                                        << "5 Mar 2026";
    QTest::newRow("single-digit day, no leading zero")
            << QByteArray("UTC") << "2026-12-01T08:00:00Z"
            << "1 Dec 2026";
    QTest::newRow("empty") << QByteArray("UTC") << QString() << QString();
    // Text that cannot be read as a date gives an empty string, the same as having no end date.
    QTest::newRow("unreadable") << QByteArray("UTC") << "next March" << QString();
}

void tst_ApiServicesModel::endDateInLocalTime()
{
    QFETCH(QByteArray, zone);
    QFETCH(QString, endDate);
    QFETCH(QString, shown);

    // Declared before the model and kept in scope to the end of the test, so the zone is in force
    // when data() is read below.
    apimodeltest::ScopedTimeZone timeZone(zone);
    ApiServicesModel model;
    model.updateModel(replyOf({ service(
            "corvane-premium",
            QJsonObject{ { "subscription", QJsonObject{ { "end_date", endDate } } } }) }));
    QCOMPARE(model.index(0, 0).data(ApiServicesModel::EndDateRole).toString(), shown);
}

void tst_ApiServicesModel::selectedDataByRoleName()
{
    ApiServicesModel model;
    model.updateModel(apimodeltest::fixture("services.json"));
    // Selecting row 1 makes sure that the lookup by name follows the selection. A lookup stuck on
    // row 0 would fail wherever the two rows differ.
    model.setServiceIndex(1);

    const QHash<int, QByteArray> roles = model.roleNames();
    // Goes through the model's own role table, so a role added later is checked without changing
    // this test.
    for (auto it = roles.cbegin(); it != roles.cend(); ++it) {
        const QVariant byName = model.getSelectedServiceData(QString::fromUtf8(it.value()));
        QCOMPARE(byName, model.index(1, 0).data(it.key()));
    }
    QCOMPARE(model.getSelectedServiceData("price"),
             model.index(1, 0).data(ApiServicesModel::PriceRole));
    // Role names have to match exactly. Another case, a leading blank, an empty name and an
    // unknown name all give an invalid QVariant.
    for (const QString &noRole : { QString("Price"), QString(" price"), QString(), QString("x") })
        QVERIFY2(!model.getSelectedServiceData(noRole).isValid(), qPrintable(noRole));
}

void tst_ApiServicesModel::serviceIndexForType_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<int>("row");
    QTest::newRow("first premium row") << "corvane-premium" << 1;
    QTest::newRow("free") << "corvane-free" << 0;
    QTest::newRow("other case") << "Corvane-Premium" << -1;
    QTest::newRow("surrounding blanks") << " corvane-premium" << -1;
    QTest::newRow("absent") << "external-premium" << -1;
}

void tst_ApiServicesModel::serviceIndexForType()
{
    QFETCH(QString, type);
    QFETCH(int, row);

    ApiServicesModel model;
    // Premium appears in rows 1 and 2, and 1 is expected, so the first match wins. The type is
    // compared as it stands, without trimming or folding case, and -1 means that no row has it.
    model.updateModel(replyOf(
            { service("corvane-free"), service("corvane-premium"), service("corvane-premium") }));
    QCOMPARE(model.serviceIndexForType(type), row);
}

QTEST_GUILESS_MAIN(tst_ApiServicesModel)
#include "tst_apiservicesmodel.moc"
