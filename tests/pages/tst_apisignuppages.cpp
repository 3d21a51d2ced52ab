// The sign-up pages of the hosted service, played in the window over the fake
// API gateway: the services list, the free and premium pages and the trial
// e-mail, with every address the pages open caught before the desktop.
#include "apipagessupport.h"

#include "app/corvaneapplication.h"
#include "app/ui/subscriptionuicontroller.h"
#include "urlrecorder.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <QTranslator>

using namespace apipages;

namespace {

// English with its plural forms, as a translation file would give them.
class PluralTranslator : public QTranslator
{
public:
    // Picks the plural form only and leaves %n in the text: Qt puts the number in after the
    // translator has answered. A trial of one day thus reads "Try free for 1 day" and one of seven
    // "Try free for 7 days"; without this class the source text "day(s)" would show as it stands.
    QString translate(const char *context, const char *sourceText, const char *,
                      int n) const override
    {
        if (qstrcmp(context, "PageSetupWizardApiPremiumInfo") == 0 &&
            qstrcmp(sourceText, "Try free for %n day(s)") == 0)
            return n == 1 ? QStringLiteral("Try free for %n day")
                          : QStringLiteral("Try free for %n days");
        // A null string means "no translation here", so Qt goes on to the source text and the rest
        // of the window stays in plain English.
        return QString();
    }
    // A QTranslator that has loaded no file reports itself empty, and installTranslator() then
    // returns false and announces no language change. This one carries its texts in code, so it
    // has to say it is not empty.
    bool isEmpty() const override { return false; }
};

// Builds one subscription plan as the catalogue carries it. The keys in extra are put in last and
// replace a default of the same name, which is how a row swaps in its own checkout_url; new keys
// such as recommended or trial_days are simply added.
QJsonObject plan(const QString &period, const QString &price, const QJsonObject &extra = {})
{
    QJsonObject object{ { "billing_period", period },
                        { "price_label", price },
                        { "subtitle", period + " plan" },
                        { "checkout_url", "https://shop.example/checkout/" + period } };
    for (auto it = extra.begin(); it != extra.end(); ++it)
        object.insert(it.key(), it.value());
    return object;
}

// The premium entry of the catalogue. An empty plans array is a valid argument and stands for a
// service with nothing to sell; terms can be replaced to see what the page does with an address it
// should not open.
QJsonObject premiumService(const QJsonArray &plans, const QString &terms = "https://terms.example/",
                           const QString &privacy = "https://privacy.example/")
{
    return QJsonObject{
        { "service_type", "corvane-premium" },
        { "service_protocol", "vless" },
        { "service_description",
          QJsonObject{ { "service_name", "Premium" },
                       { "description", "Every location, every protocol" },
                       { "card_description", "For everyday use" },
                       { "min_price_label", "from $4" },
                       { "terms_of_use_url", terms },
                       { "privacy_policy_url", privacy },
                       { "subscription_plans", plans },
                       { "benefits",
                         QJsonArray{ QJsonObject{ { "title", "Fast" }, { "body", "No limits" } },
                                     QJsonObject{ { "title", "Support" },
                                                  { "body", "corvane_help" },
                                                  { "link", true } } } } } },
    };
}

// The free entry of the catalogue. It has no plans; is_available decides whether its card can be
// taken, and store_endpoint is the address tried when the gateway refuses the import. Its single
// benefit is the benefitRow0 that freeImport() waits for.
QJsonObject freeService(bool available = true,
                        const QString &storeEndpoint = QStringLiteral("https://store.example/app"))
{
    return QJsonObject{
        { "service_type", "corvane-free" },
        { "service_protocol", "vless" },
        { "is_available", available },
        { "store_endpoint", storeEndpoint },
        { "service_description",
          QJsonObject{ { "service_name", "Free" },
                       { "description", "A few locations, no cost" },
                       { "card_description", "Try it out" },
                       { "terms_of_use_url", "https://terms.example/free" },
                       { "privacy_policy_url", "https://privacy.example/free" },
                       { "benefits", QJsonArray{ QJsonObject{ { "title", "No cost" } } } } } },
    };
}

// A small picture of digits' worth, as PNG in base64.
QString captchaPicture()
{
    // A blank white image is enough: the test types a fixed answer and the fake gateway does not
    // check it, so the picture only has to decode.
    QImage image(60, 20, QImage::Format_RGB32);
    image.fill(Qt::white);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return QString::fromLatin1(png.toBase64());
}

// Wraps the services in the reply body for /v1/services. The order of the array is kept here,
// though the list page shows premium first whatever that order is.
QByteArray catalogue(const QJsonArray &services)
{
    return compact(QJsonObject{ { "user_country_code", "de" }, { "services", services } });
}

// The position in this array is the number in the page's object names: planOption0 is the month
// and planOption1 the year. The recommended plan is deliberately not the first, so choosing it
// differs from taking the first one.
const QJsonArray twoPlans{ plan("month", "$5"),
                           plan("year", "$40", QJsonObject{ { "recommended", true } }) };

} // namespace

// Each test builds its own window through a ScenarioRunner, while the fake gateway is shared by
// the whole class. A test reaches its page by the same clicks as a user, then checks the page, the
// requests the gateway recorded and, where links matter, the addresses caught by a UrlRecorder. A
// slot ending in _data supplies the rows of the slot it is named after.
class TestApiSignUpPages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void servicesList_data();
    void servicesList();
    void freeImport_data();
    void freeImport();
    void premiumPlans_data();
    void premiumPlans();
    void premiumLeaves_data();
    void premiumLeaves();
    void trialEmail_data();
    void trialEmail();

private:
    // The window over the fake, on the setup page, with the catalogue loaded
    // and the services list pushed, as the add-connection page does it.
    bool openServicesList(ScenarioRunner &runner, const QByteArray &catalogueReply)
    {
        // The steps depend on one another: the runner gets the fake gateway before it loads, the
        // catalogue route exists before the fetch, and the list is pushed only once the fetch has
        // succeeded. A failure is returned as false rather than checked here, because QVERIFY
        // leaves just the function it stands in; callers wrap the call in their own QVERIFY.
        useGateway(runner, m_gateway);
        if (!runner.load())
            return false;
        if (!QTest::qWaitFor(
                    [&] { return isCurrentPage(runner, PageLoader::PageSetupWizardStart); }))
            return false;
        // The fetch that follows is the one request a test finds already recorded when this helper
        // returns. premiumLeaves() counts it, and trialEmail() clears it away.
        m_gateway.setRoute("/v1/services", FakeApiGateway::Reply::json(catalogueReply));
        auto *subscription = runner.root()->findChild<SubscriptionUiController *>();
        if (!subscription || !subscription->fillAvailableServices())
            return false;
        pushPage(runner, PageLoader::PageSetupWizardApiServicesList);
        return QTest::qWaitFor(
                [&] { return isCurrentPage(runner, PageLoader::PageSetupWizardApiServicesList); });
    }

    // Clicks the card of that service on the list and waits for its page.
    bool openService(ScenarioRunner &runner, int card, PageLoader::PageEnum page)
    {
        // The card number is the place on the list, not in the catalogue: premium is 0 and free is
        // 1 even when the catalogue names free first.
        if (!clickOnCurrentPage(runner, QStringLiteral("serviceCard%1").arg(card)))
            return false;
        return QTest::qWaitFor([&] { return isCurrentPage(runner, page); });
    }

    // Copies out the recorded requests with exactly this path, in recorded order, so a test can
    // count one endpoint without the catalogue fetch and take first() or last() as the earliest or
    // latest call.
    QList<FakeApiGateway::Request> requestsTo(const QString &path) const
    {
        QList<FakeApiGateway::Request> out;
        for (const FakeApiGateway::Request &request : m_gateway.requests()) {
            if (request.path == path)
                out << request;
        }
        return out;
    }

    // A missing item reads as empty text instead of failing, so the call can be polled by
    // QTRY_COMPARE while the page is still being built.
    static QString text(ScenarioRunner &runner, const QString &objectName)
    {
        QQuickItem *item = onCurrentPage(runner, objectName);
        return item ? item->property("text").toString() : QString();
    }

    // Started once in initTestCase() and kept for the whole run; init() empties it between rows.
    FakeApiGateway m_gateway;
};

// Without a listening gateway no test could mean anything; a failure here makes QtTest skip the
// test functions.
void TestApiSignUpPages::initTestCase()
{
    QVERIFY2(m_gateway.start(), qPrintable(m_gateway.errorString()));
}

// Runs before each data row, not just each test function. Routes left by the previous row would
// answer calls this row does not expect, and old requests would spoil the exact counts in
// freeImport(), premiumLeaves() and trialEmail().
void TestApiSignUpPages::init()
{
    m_gateway.clearRoutes();
    m_gateway.clearRequests();
}

void TestApiSignUpPages::servicesList_data()
{
    // Each entry of cards describes one card in list order: the first word is the title, the words
    // after it are flags, and a flag left out is checked as absent.
    QTest::addColumn<QJsonArray>("services");
    QTest::addColumn<QStringList>("cards"); // name, "hidden", "muted" or "recommended" flags

    // The catalogue's order is not the list's: premium first.
    QTest::newRow("premium with plans, free available")
            << QJsonArray{ freeService(), premiumService(twoPlans) }
            << QStringList{ "Premium recommended", "Free" };
    // The hidden card still exists and keeps its place and its badge, so free remains
    // serviceCard1.
    QTest::newRow("premium without plans is hidden")
            << QJsonArray{ freeService(), premiumService({}) }
            << QStringList{ "Premium hidden recommended", "Free" };
    QTest::newRow("free unavailable in the region is muted")
            << QJsonArray{ freeService(false), premiumService(twoPlans) }
            << QStringList{ "Premium recommended", "Free muted" };
}

void TestApiSignUpPages::servicesList()
{
    QFETCH(QJsonArray, services);
    QFETCH(QStringList, cards);

    ScenarioRunner runner(QStringLiteral("services-list-%1").arg(QTest::currentDataTag()));
    QVERIFY(openServicesList(runner, catalogue(services)));
    for (int i = 0; i < cards.size(); ++i) {
        QQuickItem *card = nullptr;
        // The assignment sits inside the polled expression, so the loop ends with the pointer of
        // the card that was finally found. A hidden card must be found too; its visibility is
        // checked apart.
        QTRY_VERIFY((card = onCurrentPage(runner, QStringLiteral("serviceCard%1").arg(i))));
        // "Premium hidden recommended" splits into the title "Premium" and two flags: the card
        // must be invisible, enabled, since "muted" is missing, and wear the "Recommended" badge.
        const QStringList expected = cards.at(i).split(' ');
        QCOMPARE(card->property("text").toString(), expected.first());
        QCOMPARE(card->isVisible(), !expected.contains("hidden"));
        QCOMPARE(card->isEnabled(), !expected.contains("muted"));
        QCOMPARE(card->property("badgeText").toString(),
                 expected.contains("recommended") ? QString("Recommended") : QString());
    }
    QVERIFY(ScenarioRunner::looksDrawn(runner.shot(QStringLiteral("list"))));
    QVERIFY2(unnamedOnCurrentPage(runner).isEmpty(),
             qPrintable(unnamedOnCurrentPage(runner).join("; ")));

    // A muted card cannot be taken; an available one opens its page. A click
    // pushes its page before it returns.
    const bool freeAvailable = !cards.at(1).contains("muted");
    // The click itself must succeed for the muted card as well; whether the card took it shows
    // only in the page that is current afterwards.
    QVERIFY(clickOnCurrentPage(runner, QStringLiteral("serviceCard1")));
    if (freeAvailable) {
        QTRY_COMPARE(currentPage(runner), pagePath(PageLoader::PageSetupWizardApiFreeInfo));
        QCOMPARE(onCurrentPage(runner, "freeHeader")->property("headerText").toString(),
                 QString("Free"));
    } else {
        QCOMPARE(currentPage(runner), pagePath(PageLoader::PageSetupWizardApiServicesList));
    }
    QCOMPARE(runner.problems(), QStringList{});
}

// The outcome picks the gateway's answer to /v1/config and the page where the user ends; opened
// lists, in order, the addresses that may reach the desktop.
void TestApiSignUpPages::freeImport_data()
{
    QTest::addColumn<QString>("storeEndpoint");
    QTest::addColumn<QString>("outcome"); // issued, captcha, refused
    QTest::addColumn<QStringList>("opened");

    QTest::newRow("issued: home with the new server") << "https://store.example/app"
                                                      << "issued" << QStringList{};
    QTest::newRow("captcha answered, then issued") << "https://store.example/app"
                                                   << "captcha" << QStringList{};
    QTest::newRow("refused: the store opens and the pages close")
            << "https://store.example/app"
            << "refused" << QStringList{ "https://store.example/app" };
    // The store address comes from the gateway: a file address never opens.
    QTest::newRow("refused, file store endpoint: nothing opens, the pages close")
            << "file:///etc/passwd"
            << "refused" << QStringList{};
}

void TestApiSignUpPages::freeImport()
{
    QFETCH(QString, storeEndpoint);
    QFETCH(QString, outcome);
    QFETCH(QStringList, opened);

    // Declared before the runner, so it is destroyed after it and still catches addresses while
    // the window is being torn down.
    UrlRecorder urls;
    ScenarioRunner runner(QStringLiteral("free-%1").arg(outcome));
    QVERIFY(openServicesList(
            runner, catalogue({ premiumService(twoPlans), freeService(true, storeEndpoint) })));
    QVERIFY(openService(runner, 1, PageLoader::PageSetupWizardApiFreeInfo));
    QTRY_VERIFY(shownOnCurrentPage(runner, "benefitRow0"));

    // The spy has to exist before the click, or the first signal, which switches the busy
    // indicator on, would be missed.
    QSignalSpy busy(runner.root()->pageController(), &PageController::showBusyIndicator);
    // Refusals are told by http_status inside the JSON body: 402 with a captcha id and picture
    // asks for an answer, 500 is a plain failure. The success reply carries one server entry to
    // import.
    if (outcome == "issued")
        m_gateway.setRoute("/v1/config",
                           FakeApiGateway::Reply::json(configReply(serviceEntry("Hosted free"))));
    else if (outcome == "captcha")
        m_gateway.setRoute("/v1/config",
                           FakeApiGateway::Reply::json(
                                   compact(QJsonObject{ { "http_status", 402 },
                                                        { "captcha_id", "c1" },
                                                        { "captcha_image", captchaPicture() } })));
    else
        m_gateway.setRoute("/v1/config",
                           FakeApiGateway::Reply::json(R"({"http_status":500,"message":"down"})"));
    QVERIFY(clickOnCurrentPage(runner, "continueButton"));
    // The busy overlay came and went around the call.
    QTRY_VERIFY(busy.size() >= 2);
    QCOMPARE(busy.first().first().toBool(), true);

    if (outcome == "captcha") {
        QTRY_VERIFY(popupShown(runner, "captchaDialog"));
        QCOMPARE(currentPage(runner), pagePath(PageLoader::PageSetupWizardApiFreeInfo));
        // The route is swapped while the dialog is open, so the repeated call gets a
        // configuration. Left as it was, the fake would answer with the same captcha again.
        m_gateway.setRoute("/v1/config",
                           FakeApiGateway::Reply::json(configReply(serviceEntry("Hosted free"))));
        QVERIFY(runner.typeText("captchaDialogDigitsTextField", "1234"));
        QVERIFY(runner.click("captchaDialogContinue"));
        // The first request brought the captcha and the second carries the answer. The second must
        // return the id "c1" from the first reply, which ties the answer to its picture.
        QTRY_COMPARE_WITH_TIMEOUT(requestsTo("/v1/config").size(), 2, 20000);
        QCOMPARE(bodyOf(requestsTo("/v1/config").last()).value("captcha_id").toString(), "c1");
    }

    // A refusal drops the sign-up pages: the start page is current and alone on the stack, so
    // there is no way back into them.
    if (outcome == "refused") {
        QTRY_COMPARE(currentPage(runner), pagePath(PageLoader::PageSetupWizardStart));
        QCOMPARE(stackDepth(runner), 1);
    } else {
        QTRY_COMPARE_WITH_TIMEOUT(currentPage(runner), pagePath(PageLoader::PageHome), 20000);
        // Reads the runner's settings through a repository of its own, so the check is on what was
        // stored and not on what the home page shows.
        SecureServersRepository servers(runner.settings());
        QCOMPARE(servers.serversCount(), 1);
    }
    QTRY_VERIFY(!popupShown(runner, "busyOverlay"));
    QVERIFY(runner.window()->isVisible());
    // The sizes are compared first: a mismatch ends the test here, before the loop could index
    // past the end of the shorter list. For the file address both are zero and the loop does not
    // run.
    QCOMPARE(urls.opened.size(), opened.size());
    for (int i = 0; i < opened.size(); ++i)
        QCOMPARE(urls.opened.at(i).toString(), opened.at(i));
    if (outcome == "refused")
        runner.takeProblems(); // the link check's refusal is logged, as it should be
    QCOMPARE(runner.problems(), QStringList{});
}

// The columns say what the page shows before any click: the trial badge (empty for none), whether
// a link to change the plan is offered, the label of the purchase button and how many plan options
// are visible.
void TestApiSignUpPages::premiumPlans_data()
{
    QTest::addColumn<QJsonArray>("plans");
    QTest::addColumn<QString>("badge");
    QTest::addColumn<bool>("changePlanLink");
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("shownPlans");

    // Without a trial both plans stay in view and no link is needed; the button already names the
    // recommended year, not the first plan.
    QTest::newRow("two plans, the recommended one chosen")
            << twoPlans << "" << false << QString::fromUtf8("Subscribe — year for $40") << 2;
    QTest::newRow("one plan with a trial of one day: singular, no change link") << QJsonArray{
        plan("month", "$5", QJsonObject{ { "has_free_trial", true }, { "trial_days", 1 } })
    } << "Try free for 1 day" << false << "Start 1-day free trial" << 1;
    // A trial on the chosen plan folds the list: of two plans just the recommended one shows, and
    // the link leads to the other. The row with a single trial plan has nothing to change to,
    // hence no link there.
    QTest::newRow("a trial of seven days among two plans: plural, folded list") << QJsonArray{
        plan("month", "$5"),
        plan("year", "$40",
             QJsonObject{
                     { "recommended", true }, { "has_free_trial", true }, { "trial_days", 7 } })
    } << "Try free for 7 days" << true << "Start 7-day free trial" << 1;
    QTest::newRow("no plan at all") << QJsonArray{} << "" << false << "Continue" << 0;
}

void TestApiSignUpPages::premiumPlans()
{
    QFETCH(QJsonArray, plans);
    QFETCH(QString, badge);
    QFETCH(bool, changePlanLink);
    QFETCH(QString, button);
    QFETCH(int, shownPlans);

    PluralTranslator plurals;
    // Installed before the window is created, so the page's texts pass through it from the start.
    // If a check fails and leaves the function early, the QTranslator destructor takes it out of
    // the application.
    QCoreApplication::installTranslator(&plurals);
    ScenarioRunner runner(QStringLiteral("premium-%1").arg(QTest::currentDataTag()));
    // A premium service without plans has no card: the page is reached by selection.
    QVERIFY(openServicesList(runner, catalogue({ premiumService(plans), freeService() })));
    if (plans.isEmpty())
        pushPage(runner, PageLoader::PageSetupWizardApiPremiumInfo);
    else
        QVERIFY(clickOnCurrentPage(runner, "serviceCard0"));
    QTRY_VERIFY(isCurrentPage(runner, PageLoader::PageSetupWizardApiPremiumInfo));

    // Waiting for the button's text lets the page settle on its plan; the checks after it read the
    // state at once, without polling.
    QTRY_COMPARE(text(runner, "purchaseButton"), button);
    QCOMPARE(shownOnCurrentPage(runner, "trialBadge"), !badge.isEmpty());
    if (!badge.isEmpty())
        QCOMPARE(text(runner, "trialBadge"), badge);
    QCOMPARE(shownOnCurrentPage(runner, "changePlanLink"), changePlanLink);
    int shown = 0;
    // Counts visible options by object name. In the seven-day row planOption0 is folded away and
    // planOption1 shows, giving 1; with no plans the loop does not run and the count stays 0.
    for (int i = 0; i < plans.size(); ++i)
        shown += shownOnCurrentPage(runner, QStringLiteral("planOption%1").arg(i)) ? 1 : 0;
    QCOMPARE(shown, shownPlans);
    if (!plans.isEmpty())
        QVERIFY(ScenarioRunner::looksDrawn(runner.shot(QStringLiteral("premium"))));

    if (changePlanLink) {
        // Unfolded, every plan shows; a pick selects it and folds again.
        QVERIFY(clickOnCurrentPage(runner, "changePlanLink"));
        QTRY_VERIFY(shownOnCurrentPage(runner, "planOption0"));
        QVERIFY(clickOnCurrentPage(runner, "planOption0"));
        // The month has no trial, so the button turns from "Start 7-day free trial" into a
        // subscription at $5, and the badge of the yearly plan must go with it.
        QTRY_COMPARE(text(runner, "purchaseButton"), QString::fromUtf8("Subscribe — month for $5"));
        QTRY_VERIFY(!shownOnCurrentPage(runner, "planOption1"));
        QVERIFY(!shownOnCurrentPage(runner, "trialBadge"));
    }
    if (plans.isEmpty()) {
        // Nothing to buy: the button does nothing (a click acts before it returns).
        QVERIFY(clickOnCurrentPage(runner, "purchaseButton"));
        QCOMPARE(currentPage(runner), pagePath(PageLoader::PageSetupWizardApiPremiumInfo));
    }
    QVERIFY2(unnamedOnCurrentPage(runner).isEmpty(),
             qPrintable(unnamedOnCurrentPage(runner).join("; ")));
    QCoreApplication::removeTranslator(&plurals);
    QCOMPARE(runner.problems(), QStringList{});
}

// The addresses in opened stand in the order of the test's actions: terms first, then checkout. A
// plan with is_trial leads to the e-mail page instead of a checkout, unlike has_free_trial in
// premiumPlans(), which changes the badge and the button.
void TestApiSignUpPages::premiumLeaves_data()
{
    QTest::addColumn<QString>("checkoutUrl");
    QTest::addColumn<bool>("isTrial");
    QTest::addColumn<QString>("terms");
    QTest::addColumn<QStringList>("opened");

    QTest::newRow("checkout over https opens, the pages close")
            << "https://shop.example/checkout/year" << false << "https://terms.example/"
            << QStringList{ "https://terms.example/", "https://shop.example/checkout/year" };
    // Checkout and terms addresses come from the gateway: other schemes never open.
    QTest::newRow("javascript checkout and file terms: nothing opens, the pages close")
            << "javascript:alert(1)" << false << "file:///etc/passwd" << QStringList{};
    QTest::newRow("a trial plan asks for the e-mail")
            << "" << true << "https://terms.example/" << QStringList{ "https://terms.example/" };
}

void TestApiSignUpPages::premiumLeaves()
{
    QFETCH(QString, checkoutUrl);
    QFETCH(bool, isTrial);
    QFETCH(QString, terms);
    QFETCH(QStringList, opened);

    UrlRecorder urls;
    ScenarioRunner runner(QStringLiteral("premium-leaves-%1").arg(QTest::currentDataTag()));
    // A single plan without the recommended flag: the page has to choose it by itself, since the
    // test presses the button without picking an option.
    const QJsonArray plans{
        plan("year", "$40", QJsonObject{ { "checkout_url", checkoutUrl }, { "is_trial", isTrial } })
    };
    QVERIFY(openServicesList(runner, catalogue({ premiumService(plans, terms), freeService() })));
    QVERIFY(openService(runner, 0, PageLoader::PageSetupWizardApiPremiumInfo));

    // The terms link, as a click on it would activate it.
    QQuickItem *termsText = nullptr;
    QTRY_VERIFY((termsText = onCurrentPage(runner, "termsText")));
    QVERIFY(termsText->property("text").toString().contains(terms));
    // Invoking a signal by name emits it, so the page's own handler runs without the test having
    // to find the link's position inside the text. The call returns false if the item has no such
    // signal with a string argument.
    QVERIFY(QMetaObject::invokeMethod(termsText, "linkActivated", Q_ARG(QString, terms)));

    QVERIFY(clickOnCurrentPage(runner, "purchaseButton"));
    if (isTrial) {
        QTRY_VERIFY(isCurrentPage(runner, PageLoader::PageSetupWizardApiTrialEmail));
    } else {
        // The sign-up pages close even when the checkout address was refused; the javascript row
        // ends here just as the https row does, but with nothing opened.
        QTRY_COMPARE(currentPage(runner), pagePath(PageLoader::PageSetupWizardStart));
        QCOMPARE(stackDepth(runner), 1);
    }
    QCOMPARE(urls.opened.size(), opened.size());
    for (int i = 0; i < opened.size(); ++i)
        QCOMPARE(urls.opened.at(i).toString(), opened.at(i));
    QCOMPARE(m_gateway.requestCount(), 1); // the catalogue, nothing more
    runner.takeProblems(); // refusals of the link check are logged
    QCOMPARE(runner.problems(), QStringList{});
}

// An empty reply marks a row whose address must be refused before any request; the test takes its
// branch from that. A row with a reply expects one call to /v1/trial and then either an error
// under the field or the home page.
void TestApiSignUpPages::trialEmail_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QString>("notification");
    QTest::addColumn<QString>("fieldError");
    QTest::addColumn<QString>("page"); // where the user ends

    const QString email = pagePath(PageLoader::PageSetupWizardApiTrialEmail);
    QTest::newRow("no @: refused before the gateway")
            << "user.example.org" << QByteArray() << "Enter a valid email address"
            << "" << email;
    QTest::newRow("blank: refused before the gateway")
            << "   " << QByteArray() << "Enter a valid email address"
            << "" << email;
    QTest::newRow("used address: the error under the field")
            << "used@example.org"
            << QByteArray(R"({"http_status":409,"message":"trial subscription already used"})")
            << ""
            << "This email address has already been used to activate a trial. Like the service? "
               "Upgrade to Premium"
            << email;
    QTest::newRow("trial issued: home with the new server")
            << " new@example.org " << configReply(serviceEntry("Trial", "corvane-premium")) << ""
            << "" << pagePath(PageLoader::PageHome);
}

void TestApiSignUpPages::trialEmail()
{
    QFETCH(QString, typed);
    QFETCH(QByteArray, reply);
    QFETCH(QString, notification);
    QFETCH(QString, fieldError);
    QFETCH(QString, page);

    ScenarioRunner runner(QStringLiteral("trial-%1").arg(QTest::currentDataTag()));
    const QJsonArray plans{ plan("week", "$0", QJsonObject{ { "is_trial", true } }) };
    QVERIFY(openServicesList(runner, catalogue({ premiumService(plans), freeService() })));
    QVERIFY(openService(runner, 0, PageLoader::PageSetupWizardApiPremiumInfo));
    QVERIFY(clickOnCurrentPage(runner, "purchaseButton"));
    QTRY_VERIFY(isCurrentPage(runner, PageLoader::PageSetupWizardApiTrialEmail));
    // Drops the catalogue fetch from the record, so that a count of 0 later proves the refused
    // address was never sent.
    m_gateway.clearRequests();
    if (!reply.isEmpty())
        m_gateway.setRoute("/v1/trial", FakeApiGateway::Reply::json(reply));

    QSignalSpy notices(runner.root()->pageController(), &PageController::showNotificationMessage);
    // The click gives the field the focus; the keys below go to the window, which passes them to
    // whatever item holds it.
    QVERIFY(clickOnCurrentPage(runner, "emailFieldTextField"));
    // The narrowing to char holds for the plain ASCII addresses of these rows; a character outside
    // that range would not arrive as typed.
    for (const QChar c : typed)
        QTest::keyClick(runner.window(), char(c.unicode()));
    QVERIFY(clickOnCurrentPage(runner, "continueButton"));

    if (reply.isEmpty()) {
        QTRY_VERIFY(!notices.isEmpty());
        QCOMPARE(notices.first().first().toString(), notification);
        // The import blocks the click until the gateway answers: a request
        // would be recorded by now.
        QCOMPARE(m_gateway.requestCount(), 0);
    } else {
        QTRY_COMPARE_WITH_TIMEOUT(requestsTo("/v1/trial").size(), 1, 20000);
        QCOMPARE(bodyOf(requestsTo("/v1/trial").first()).value("email").toString(),
                 typed.trimmed());
    }
    // The rows that stay on the e-mail page pass at once, while a successful trial gets up to
    // twenty seconds to import its server and go home.
    QTRY_COMPARE_WITH_TIMEOUT(currentPage(runner), page, 20000);
    // Looked up only after the page has settled. On the home page there may be no such field, so
    // the pointer is used just in the rows with a field error, which end on the e-mail page.
    QQuickItem *field = onCurrentPage(runner, "emailField");
    if (!fieldError.isEmpty()) {
        QTRY_COMPARE(field->property("errorText").toString(), fieldError);
        // A keystroke starts a new attempt.
        QVERIFY(clickOnCurrentPage(runner, "emailFieldTextField"));
        // One Backspace is enough of an edit: the error about the used address must vanish as soon
        // as the text changes, without another press of the button.
        QTest::keyClick(runner.window(), Qt::Key_Backspace);
        QTRY_COMPARE(field->property("errorText").toString(), QString());
    }
    // A successful trial goes home and the window stays.
    QVERIFY(runner.window()->isVisible());
    QCOMPARE(runner.problems(), QStringList{});
}

CORVANE_SCENARIO_MAIN(TestApiSignUpPages)
#include "tst_apisignuppages.moc"
