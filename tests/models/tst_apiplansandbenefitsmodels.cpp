/*
 * Feeds JSON arrays to the subscription plans and benefits models through updateModel() and
 * compares what their rows, roles and lookups give back. The input is either the first service in
 * services.json or a small JSON literal that isolates one odd value. Slots ending in _data fill a
 * table of inputs and expected results, and Qt Test runs the slot of the matching name once for
 * each row. Each test builds its own model, so none depends on another having run first.
 */
#include "apimodeltestsupport.h"

#include "models/apibenefitsmodel.h"
#include "models/apisubscriptionplansmodel.h"

#include <QAbstractItemModelTester>
#include <QJsonArray>
#include <QSignalSpy>
#include <QTest>

using apimodeltest::arrayOf;

namespace {

// Walks services[0].service_description.subscription_plans. A missing key or a value of another
// type turns into an empty array instead of an error, so a changed fixture layout shows up as a
// wrong row count, such as 0 where planFixtureRows() expects 3.
QJsonArray fixturePlans()
{
    return apimodeltest::fixture("services.json")
            .value("services")
            .toArray()
            .at(0)
            .toObject()
            .value("service_description")
            .toObject()
            .value("subscription_plans")
            .toArray();
}

QJsonArray fixtureBenefits()
{
    return apimodeltest::fixture("services.json")
            .value("services")
            .toArray()
            .at(0)
            .toObject()
            .value("service_description")
            .toObject()
            .value("benefits")
            .toArray();
}

} // namespace

// The plans and the benefit cards of the selected catalogue service.
class tst_ApiPlansAndBenefitsModels : public QObject
{
    Q_OBJECT

private slots:
    void planRoleTable();
    void planFixtureRows();
    void planValueTypes_data();
    void planValueTypes();
    void planSkipsNonObjects();
    void recommendedRow_data();
    void recommendedRow();
    void storeProductLookup();
    void planAtBounds();
    void planClearAndParent();

    void benefitRoleTable();
    void benefitFixtureRows();
    void benefitIcons_data();
    void benefitIcons();
    void benefitBodies_data();
    void benefitBodies();
    void benefitSkipsNonObjects();
};

void tst_ApiPlansAndBenefitsModels::planRoleTable()
{
    ApiSubscriptionPlansModel model;
    // The tester listens to the model's signals and checks its structure again on changes, so it
    // has to exist before updateModel() for the reset to be covered. In QtTest mode an
    // inconsistency fails the running test.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.updateModel(fixturePlans());
    apimodeltest::checkRoleTable(model,
                                 { "billingPeriod", "priceLabel", "priceAmount", "subtitle",
                                   "recommended", "checkoutUrl", "isTrial", "storeProductId",
                                   "hasFreeTrial", "trialDays" });
}

void tst_ApiPlansAndBenefitsModels::planFixtureRows()
{
    ApiSubscriptionPlansModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    model.updateModel(fixturePlans());
    QCOMPARE(resets.count(), 1);
    QCOMPARE(model.rowCount(), 3);
    QCOMPARE(model.recommendedRowIndex(), 1);
    QVERIFY(model.hasAnyFreeTrial());

    // The map is keyed by role name, not by JSON key: billing_period in the reply is read back as
    // billingPeriod.
    const QVariantMap year = model.planAt(1);
    QCOMPARE(year.value("billingPeriod").toString(), "year");
    QCOMPARE(year.value("priceLabel").toString(), "$49.99");
    QCOMPARE(year.value("priceAmount").toDouble(), 49.99);
    QCOMPARE(year.value("subtitle").toString(), "Billed yearly");
    QCOMPARE(year.value("recommended").toBool(), true);
    QCOMPARE(year.value("checkoutUrl").toString(), "https://shop.example.invalid/y");
    QCOMPARE(year.value("isTrial").toBool(), false);
    QCOMPARE(year.value("storeProductId").toString(), "premium.year");
    QCOMPARE(year.value("hasFreeTrial").toBool(), true);
    QCOMPARE(year.value("trialDays").toInt(), 7);

    // An update replaces the rows. This lone plan has no has_free_trial key, so an answer
    // remembered from the fixture would fail here.
    model.updateModel(arrayOf(R"([{"billing_period":"month"}])"));
    QVERIFY(!model.hasAnyFreeTrial());
}

// Each row gives a plan with at most one key, the role to read and the exact QVariant expected.
// The type of that QVariant counts too: QVariant(0) asks for an int, QVariant(0.0) for a double.
void tst_ApiPlansAndBenefitsModels::planValueTypes_data()
{
    QTest::addColumn<QByteArray>("plan");
    QTest::addColumn<int>("role");
    QTest::addColumn<QVariant>("value");

    using R = ApiSubscriptionPlansModel;
    QTest::newRow("price as number")
            << QByteArray(R"({"price_amount":4.99})") << int(R::PriceAmountRole) << QVariant(4.99);
    QTest::newRow("price as text")
            << QByteArray(R"({"price_amount":"4.99"})") << int(R::PriceAmountRole) << QVariant(0.0);
    QTest::newRow("trial days whole")
            << QByteArray(R"({"trial_days":7})") << int(R::TrialDaysRole) << QVariant(7);
    // A fraction is neither cut nor rounded: 7.5 gives 0, not 7 or 8.
    QTest::newRow("trial days fractional")
            << QByteArray(R"({"trial_days":7.5})") << int(R::TrialDaysRole) << QVariant(0);
    QTest::newRow("trial days as text")
            << QByteArray(R"({"trial_days":"7"})") << int(R::TrialDaysRole) << QVariant(0);
    // 1e12 is whole but larger than the biggest 32-bit int, 2147483647. The expected result is 0,
    // not a wrapped or clamped number.
    QTest::newRow("trial days beyond int")
            << QByteArray(R"({"trial_days":1e12})") << int(R::TrialDaysRole) << QVariant(0);
    QTest::newRow("label as number")
            << QByteArray(R"({"price_label":5})") << int(R::PriceLabelRole) << QVariant(QString());
    QTest::newRow("recommended as text") << QByteArray(R"({"recommended":"true"})")
                                         << int(R::RecommendedRole) << QVariant(false);
    QTest::newRow("trial flag as number")
            << QByteArray(R"({"is_trial":1})") << int(R::IsTrialRole) << QVariant(false);
    QTest::newRow("free trial flag") << QByteArray(R"({"has_free_trial":true})")
                                     << int(R::HasFreeTrialRole) << QVariant(true);
    QTest::newRow("empty object") << QByteArray("{}") << int(R::StoreProductIdRole)
                                  << QVariant(QString());
}

void tst_ApiPlansAndBenefitsModels::planValueTypes()
{
    QFETCH(QByteArray, plan);
    QFETCH(int, role);
    QFETCH(QVariant, value);

    ApiSubscriptionPlansModel model;
    // The brackets make a one-element array of the plan. The temporary QByteArray lives until the
    // end of the full expression, so the pointer from constData() stays valid during the arrayOf()
    // call.
    model.updateModel(arrayOf(QByteArray("[" + plan + "]").constData()));
    QCOMPARE(model.rowCount(), 1);
    const QVariant actual = model.index(0, 0).data(role);
    // The role keeps the field's type.
    QCOMPARE(actual.metaType(), value.metaType());
    QCOMPARE(actual, value);
}

void tst_ApiPlansAndBenefitsModels::planSkipsNonObjects()
{
    ApiSubscriptionPlansModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // The four elements between "a" and "c" make no rows and leave no gaps, so "c" moves from
    // array position 5 to row 1.
    model.updateModel(arrayOf(R"([{"billing_period":"a"}, 3, "b", [], null,
                                  {"billing_period":"c"}])"));
    QCOMPARE(model.rowCount(), 2);
    QCOMPARE(model.planAt(0).value("billingPeriod").toString(), "a");
    QCOMPARE(model.planAt(1).value("billingPeriod").toString(), "c");
}

// Row 0 is the answer when no plan is recommended and also when there are no plans, so a caller
// has to check rowCount() before using it as a row. When several plans are recommended the first
// wins: of rows 1 and 2, row 1 is expected.
void tst_ApiPlansAndBenefitsModels::recommendedRow_data()
{
    QTest::addColumn<QByteArray>("plans");
    QTest::addColumn<int>("row");
    QTest::newRow("empty list") << QByteArray("[]") << 0;
    QTest::newRow("none recommended") << QByteArray(R"([{},{},{}])") << 0;
    QTest::newRow("second and third")
            << QByteArray(R"([{},{"recommended":true},{"recommended":true}])") << 1;
    QTest::newRow("recommended as text") << QByteArray(R"([{},{"recommended":"yes"}])") << 0;
}

void tst_ApiPlansAndBenefitsModels::recommendedRow()
{
    QFETCH(QByteArray, plans);
    QFETCH(int, row);
    ApiSubscriptionPlansModel model;
    model.updateModel(arrayOf(plans.constData()));
    QCOMPARE(model.recommendedRowIndex(), row);
}

void tst_ApiPlansAndBenefitsModels::storeProductLookup()
{
    ApiSubscriptionPlansModel model;
    // The rows are p.month, no id, p.year and p.year. The duplicate in row 3 shows that the first
    // match wins, and the plan without an id still takes up row 1.
    model.updateModel(arrayOf(R"([{"store_product_id":"p.month"},{"billing_period":"x"},
                                  {"store_product_id":"p.year"},{"store_product_id":"p.year"}])"));
    QCOMPARE(model.rowForStoreProductId("p.year"), 2);
    QCOMPARE(model.rowForStoreProductId("p.month"), 0);
    QCOMPARE(model.rowForStoreProductId("P.YEAR"), -1);
    QCOMPARE(model.rowForStoreProductId("p.week"), -1);
    // An empty id names the first plan without one.
    QCOMPARE(model.rowForStoreProductId(QString()), 1);
}

void tst_ApiPlansAndBenefitsModels::planAtBounds()
{
    ApiSubscriptionPlansModel model;
    QVERIFY(model.planAt(0).isEmpty());
    model.updateModel(fixturePlans());
    QVERIFY(model.planAt(-1).isEmpty());
    QVERIFY(model.planAt(model.rowCount()).isEmpty());
    // QVariantMap returns its keys sorted, while roleNames() is a hash without a fixed order, so
    // the names are sorted before comparing. Equal lists mean that planAt() has one entry for each
    // role and no others; a new role has to appear in both.
    const QStringList keys = model.planAt(0).keys();
    QStringList names;
    for (const QByteArray &name : model.roleNames())
        names.append(QString::fromUtf8(name));
    names.sort();
    QCOMPARE(keys, names);
}

void tst_ApiPlansAndBenefitsModels::planClearAndParent()
{
    ApiSubscriptionPlansModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.updateModel(fixturePlans());
    // A flat list: no row has children.
    QCOMPARE(model.rowCount(model.index(0, 0)), 0);

    // Created after the fixture is loaded, so the single reset it counts belongs to clear().
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    model.clear();
    QCOMPARE(resets.count(), 1);
    QCOMPARE(model.rowCount(), 0);
    QVERIFY(!model.hasAnyFreeTrial());
}

void tst_ApiPlansAndBenefitsModels::benefitRoleTable()
{
    ApiBenefitsModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.updateModel(fixtureBenefits());
    apimodeltest::checkRoleTable(model, { "icon", "title", "body", "link" });
}

void tst_ApiPlansAndBenefitsModels::benefitFixtureRows()
{
    ApiBenefitsModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    model.updateModel(fixtureBenefits());
    QCOMPARE(resets.count(), 1);
    QCOMPARE(model.rowCount(), 5);
    QCOMPARE(model.rowCount(model.index(0, 0)), 0);
    // On a link card the address is the body itself; the link role is only a boolean beside it.
    const QModelIndex support = model.index(4, 0);
    QCOMPARE(support.data(ApiBenefitsModel::IconRole).toString(),
             "qrc:/images/controls/help-circle.svg");
    QCOMPARE(support.data(ApiBenefitsModel::TitleRole).toString(), "Support");
    QCOMPARE(support.data(ApiBenefitsModel::BodyRole).toString(),
             "https://support.example.invalid");
    QCOMPARE(support.data(ApiBenefitsModel::LinkRole).toBool(), true);

    model.clear();
    // This spy was already counting before the update, so 2 means one reset for the load and one
    // for clear().
    QCOMPARE(resets.count(), 2);
    QCOMPARE(model.rowCount(), 0);
}

// The icon column is a QJsonValue so that rows can hold numbers and Undefined, which here means
// that the key is absent. An icon that is neither a known key nor a qrc: address is expected to
// fall back to the info image.
void tst_ApiPlansAndBenefitsModels::benefitIcons_data()
{
    QTest::addColumn<QJsonValue>("icon");
    QTest::addColumn<QString>("url");

    const QString info = "qrc:/images/controls/info.svg";
    // Each known key names the file: "gauge" gives qrc:/images/controls/gauge.svg. For "info" the
    // result equals the fallback, so that row alone cannot show that the key is recognised.
    for (const char *key : { "globe-2", "smartphone", "gauge", "infinity", "tag", "history", "info",
                             "app", "download", "help-circle" })
        QTest::newRow(key) << QJsonValue(key)
                           << QStringLiteral("qrc:/images/controls/%1.svg").arg(key);
    QTest::newRow("other case") << QJsonValue("Gauge") << info;
    QTest::newRow("trailing blank") << QJsonValue("gauge ") << info;
    QTest::newRow("unknown") << QJsonValue("rocket") << info;
    QTest::newRow("empty") << QJsonValue("") << info;
    QTest::newRow("missing") << QJsonValue(QJsonValue::Undefined) << info;
    QTest::newRow("not text") << QJsonValue(3) << info;
    // "star" is not among the known keys above, yet a full qrc: address passes through unchanged.
    // The prefix is case sensitive, as the next row shows.
    QTest::newRow("image address")
            << QJsonValue("qrc:/images/controls/star.svg") << "qrc:/images/controls/star.svg";
    QTest::newRow("image address in other case") << QJsonValue("QRC:/images/x.svg") << info;
    // The gateway names images; it never chooses a file outside the program.
    QTest::newRow("file address") << QJsonValue("file:///etc/passwd") << info;
    QTest::newRow("path") << QJsonValue("../../etc/passwd") << info;
}

void tst_ApiPlansAndBenefitsModels::benefitIcons()
{
    QFETCH(QJsonValue, icon);
    QFETCH(QString, url);

    QJsonObject benefit{ { "title", "Fast" } };
    // Undefined leaves the key out altogether. The title set above matters as well: a card with
    // neither title nor body would make no row to read.
    if (!icon.isUndefined())
        benefit.insert("icon", icon);
    ApiBenefitsModel model;
    model.updateModel({ benefit });
    QCOMPARE(model.rowCount(), 1);
    QCOMPARE(model.index(0, 0).data(ApiBenefitsModel::IconRole).toString(), url);
}

// The kept column says whether the card makes a row. Where it is false, benefitBodies() returns
// before comparing body and link, as there is no row 0.
void tst_ApiPlansAndBenefitsModels::benefitBodies_data()
{
    QTest::addColumn<QByteArray>("benefit");
    QTest::addColumn<bool>("kept");
    QTest::addColumn<QString>("body");
    QTest::addColumn<bool>("link");

    QTest::newRow("title only") << QByteArray(R"({"title":"Fast","icon":"gauge"})") << true
                                << QString() << false;
    // Inside the raw literal \n is a JSON escape, which parsing turns into a real newline. It is
    // trimmed together with the blanks, leaving the bare address.
    QTest::newRow("link body trimmed")
            << QByteArray(R"({"title":"T","body":"  https://a.invalid \n","link":true})") << true
            << "https://a.invalid" << true;
    QTest::newRow("plain body keeps blanks")
            << QByteArray(R"({"title":"T","body":"  text  ","link":false})") << true << "  text  "
            << false;
    QTest::newRow("blank body, no link")
            << QByteArray(R"({"body":"   ","link":false})") << true << "   " << false;
    // For a link the body is trimmed before the card is judged: three blanks become empty and,
    // with no title, the card is dropped. Without the link the same blanks count as text and the
    // card stays, as in the row above.
    QTest::newRow("blank body, link")
            << QByteArray(R"({"body":"   ","link":true})") << false << QString() << false;
    // Only a JSON true makes a link. The text "true" does not, so " b " also keeps its blanks.
    QTest::newRow("link as text") << QByteArray(R"({"body":" b ","link":"true"})") << true << " b "
                                  << false;
    QTest::newRow("neither title nor body")
            << QByteArray(R"({"icon":"gauge"})") << false << QString() << false;
    QTest::newRow("title of another type")
            << QByteArray(R"({"title":5,"body":""})") << false << QString() << false;
}

void tst_ApiPlansAndBenefitsModels::benefitBodies()
{
    QFETCH(QByteArray, benefit);
    QFETCH(bool, kept);
    QFETCH(QString, body);
    QFETCH(bool, link);

    ApiBenefitsModel model;
    model.updateModel(arrayOf(QByteArray("[" + benefit + "]").constData()));
    QCOMPARE(model.rowCount(), kept ? 1 : 0);
    if (!kept)
        return;
    QCOMPARE(model.index(0, 0).data(ApiBenefitsModel::BodyRole).toString(), body);
    QCOMPARE(model.index(0, 0).data(ApiBenefitsModel::LinkRole), QVariant(link));
}

void tst_ApiPlansAndBenefitsModels::benefitSkipsNonObjects()
{
    ApiBenefitsModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // The only object comes second in the array but lands in row 0. Bare text such as "Fast" is
    // not taken for a title.
    model.updateModel(arrayOf(R"(["Fast", {"title":"Real"}, 7, null])"));
    QCOMPARE(model.rowCount(), 1);
    QCOMPARE(model.index(0, 0).data(ApiBenefitsModel::TitleRole).toString(), "Real");
}

QTEST_GUILESS_MAIN(tst_ApiPlansAndBenefitsModels)
#include "tst_apiplansandbenefitsmodels.moc"
