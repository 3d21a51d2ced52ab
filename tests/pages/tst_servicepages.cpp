// The servers list, the news pages and the update page over the real
// composition root, with the fake API gateway for the hosted service's
// account, news and update offer.
#include "app/corecontroller.h"
#include "app/corvaneapplication.h"
#include "app/services/pagecontroller.h"
#include "fakeapigateway.h"
#include "gateway/updatecontroller.h"
#include "models/pageloader.h"
#include "scenariorunner.h"
#include "settings/secureappsettingsrepository.h"
#include "settings/secureserversrepository.h"
#include "tests/settings/serverentrysamples.h"

#include <QAbstractItemModel>
#include <QDesktopServices>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

namespace {

// Limit for the waits that depend on an answer from the fake gateway: the account request, the
// news rows and the update check. The plain QTRY macros keep Qt Test's default of five seconds,
// which covers page moves inside the application.
constexpr int kWaitMs = 30000;

QString pagePath(PageLoader::PageEnum page)
{
    // The key of the enum value doubles as the file name, so PageUpdate gives
    // qrc:/ui/qml/Pages2/PageUpdate.qml. Renaming a page file or an enum key without the other
    // breaks the comparisons with currentPage().
    const QMetaEnum meta = QMetaEnum::fromType<PageLoader::PageEnum>();
    return QStringLiteral("qrc:/ui/qml/Pages2/%1.qml")
            .arg(QString::fromLatin1(meta.valueToKey(page)));
}

// The page on top of the stack once the stack has finished moving, so clicks
// and screenshots meet the page where it will stay.
QString currentPage(ScenarioRunner &runner)
{
    // Until the start page exists the result is an empty string, and during a transition it is
    // "<moving>". Neither can equal a result of pagePath(), so a QTRY_COMPARE on this function
    // keeps polling until the stack rests.
    QQuickItem *start = runner.findItem(QStringLiteral("pageStart"));
    if (!start)
        return QString();
    auto *stack = start->property("pageStack").value<QQuickItem *>();
    if (!stack || stack->property("busy").toBool())
        return QStringLiteral("<moving>");
    return start->property("currentPagePath").toString();
}

// Emits the page controller's own signal in place of a click. A spy on goToPage records this
// emission too, which is why serversList() clears its spy before it counts the requests caused by
// clicks.
void goTo(ScenarioRunner &runner, PageLoader::PageEnum page)
{
    emit runner.root()->pageController()->goToPage(page, false);
}

// Reaches the objects that QML sees by name, without needing their C++ types. The result is null
// when the name is not set or holds no QObject; the tests call it after load().
QObject *context(ScenarioRunner &runner, const char *name)
{
    return runner.engine()->rootContext()->contextProperty(QLatin1String(name)).value<QObject *>();
}

QByteArray fixtureText(const char *name)
{
    // The path starts at the directory in the environment variable and goes to the sibling
    // models/fixtures. A file that cannot be opened yields an empty array, so the failure shows
    // later, in the test that sends it as a reply body.
    QFile file(qEnvironmentVariable("CORVANE_TEST_SOURCE_DIR") +
               QStringLiteral("/../models/fixtures/") + QLatin1String(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Adds the entry with the config type worked out from the same JSON, and returns the id the
// repository gave it. serversList() compares these ids with processedServerId to prove which row
// was acted on.
QString storeServer(SecureServersRepository &servers, const QJsonObject &entry)
{
    return servers.addServer(QString(), entry, serverConfigUtils::configTypeFromJson(entry)).id;
}

// Builds the smallest container entry used here: container("corvane-dns", "dns") gives
// {"container": "corvane-dns", "dns": {"port": "4000"}}. The port is a string, not a number.
QJsonObject container(const QString &name, const QString &protocol)
{
    return QJsonObject{ { "container", name }, { protocol, QJsonObject{ { "port", "4000" } } } };
}

// Looks the role number up from its QML name by searching the hash by value. An unknown name gives
// 0, which is Qt::DisplayRole, so a misspelt role reads the display text and raises no error.
QVariant roleValue(QAbstractItemModel *model, int row, const QByteArray &role)
{
    return model->data(model->index(row, 0), model->roleNames().key(role));
}

} // namespace

// Each test follows the same order: set the gateway routes it needs early, build its own
// ScenarioRunner, call useFake(), store servers if it needs them, and then load(). The gateway and
// the list of opened addresses are shared by all tests, and init() empties them in between.
class TestServicePages : public QObject
{
    Q_OBJECT

public slots:
    // Stands in for the browser and the mail program.
    void openUrl(const QUrl &url) { m_opened.append(url); }

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void serversList();
    void news();
    // Qt Test pairs this with update() by the _data suffix and runs update() once for each row,
    // with init() before each run.
    void update_data();
    void update();

private:
    // The developer gateway of the settings, pointed at the fake.
    void useFake(ScenarioRunner &runner);
    // Filled by openUrl() in the order the addresses arrive. The tests check its exact size and
    // contents, so an extra opened link fails them as well as a lost one.
    QList<QUrl> m_opened;
    // One server runs for the whole class; a route set by one test does not reach the next,
    // because init() clears the routes.
    FakeApiGateway m_gateway;
};

void TestServicePages::initTestCase()
{
    // useFake() takes the address and the public key from the running gateway, so it has to start
    // before any test. If it fails, Qt Test does not go on to the test functions.
    QVERIFY2(m_gateway.start(), qPrintable(m_gateway.errorString()));
    // QDesktopServices calls the handler by name, so openUrl must stay a slot taking a QUrl. Both
    // http and mailto are caught as well as https, so an http link that got through would show up
    // in m_opened.
    for (const char *scheme : { "https", "http", "mailto" })
        QDesktopServices::setUrlHandler(QLatin1String(scheme), this, "openUrl");
}

// The handlers are set for the whole process and point at this object, so they are taken away once
// the tests are done.
void TestServicePages::cleanupTestCase()
{
    for (const char *scheme : { "https", "http", "mailto" })
        QDesktopServices::unsetUrlHandler(QLatin1String(scheme));
}

void TestServicePages::init()
{
    // This runs before every test function and every data row. A test therefore has to set its own
    // routes, and counts such as m_opened.size() being 1 start from zero.
    m_gateway.clearRoutes();
    m_gateway.clearRequests();
    m_opened.clear();
}

void TestServicePages::useFake(ScenarioRunner &runner)
{
    // The repository is a short-lived writer on the runner's settings. The tests call this before
    // load(), so the values are in place when the application starts.
    SecureAppSettingsRepository repository(runner.settings());
    // The address gets a trailing slash, and the PEM key is passed as Base64 text. Base64 is plain
    // ASCII, so the Latin-1 conversion loses nothing.
    repository.setDevGatewayConfig(m_gateway.baseUrl() + "/", QString(),
                                   QString::fromLatin1(m_gateway.publicKeyPem().toBase64()));
    repository.toggleDevGatewayEnv(true);
}

void TestServicePages::serversList()
{
    ScenarioRunner runner(QStringLiteral("servers-list"));
    useFake(runner);
    // The ids are collected in storing order, which is also the row order the test expects:
    // ids.at(1) belongs to serverRow1 and ids.at(3) to serverRow3.
    QStringList ids;
    {
        SecureServersRepository servers(runner.settings());
        ids << storeServer(servers, serversamples::selfHostedAdmin("Plain", "192.0.2.11"));
        // The default containers are replaced by a WireGuard, an SFTP and a DNS one. The subtitle
        // expected below names DNS and then SFTP, so it does not follow the storing order, and
        // WireGuard does not appear in it.
        QJsonObject services = serversamples::selfHostedAdmin("Services", "192.0.2.12");
        services.insert("containers",
                        QJsonArray{ serversamples::wireguardContainer(),
                                    container("corvane-sftp", "sftp"),
                                    container("corvane-dns", "dns") });
        ids << storeServer(servers, services);
        // The cwg container is also made the default one. This is the entry expected at row 2 with
        // the outdated mark.
        QJsonObject old = serversamples::selfHostedAdmin("Old", "192.0.2.13");
        old.insert("containers", QJsonArray{ container("corvane-cwg", "cwg") });
        old.insert("defaultContainer", "corvane-cwg");
        ids << storeServer(servers, old);
        ids << storeServer(servers, serversamples::gateway("corvane-premium", "Premium"));
    }
    QVERIFY(runner.load());
    PageController *pages = runner.root()->pageController();
    // This spy sees every page request from here on, including the goTo() on the next line, so it
    // is cleared before each step that counts.
    QSignalSpy requested(pages, &PageController::goToPage);
    goTo(runner, PageLoader::PageSettingsServersList);
    QTRY_COMPARE(currentPage(runner), pagePath(PageLoader::PageSettingsServersList));

    // Services first, then the host, or the hosted service's description.
    QAbstractItemModel *model = qobject_cast<QAbstractItemModel *>(context(runner, "ServersModel"));
    QVERIFY(model);
    // The last subtitle is read from the model, not written out. The check for a non-empty value
    // after it is needed, as an empty description would otherwise match an empty subtitle and
    // prove nothing.
    const QStringList subtitles{ "192.0.2.11", "DNS · SFTP · 192.0.2.12", "192.0.2.13",
                                 roleValue(model, 3, "serverDescription").toString() };
    QVERIFY(!subtitles.last().isEmpty());
    const QStringList names{ "Plain", "Services", "Old", "Premium" };
    for (int row = 0; row < names.size(); ++row) {
        QQuickItem *item = runner.findItem(QStringLiteral("serverRow%1").arg(row));
        QVERIFY2(item, qPrintable(names.at(row)));
        QCOMPARE(item->property("text").toString(), names.at(row));
        QCOMPARE(item->property("subtitle").toString(), subtitles.at(row));
        // Only the server with the old protocol version gets the warning.
        QCOMPARE(item->property("outdated").toBool(), row == 2);
    }
    QQuickItem *warning = runner.findItem(QStringLiteral("serverRowOutdated"));
    QVERIFY(warning && warning->isVisible());
    // Searches the page's own item, found by its path, and expects no interactive item without a
    // name. An empty list is compared, so a failure differs in size from it.
    QCOMPARE(runner.unnamedInteractiveItems(
                     runner.findItem(pagePath(PageLoader::PageSettingsServersList))),
             QStringList{});
    QVERIFY(ScenarioRunner::looksDrawn(runner.shot(QStringLiteral("servers"))));

    // An own server opens its settings.
    requested.clear();
    // Row 1 is the self-hosted server with services. Exactly one goToPage must follow, with the
    // server info page as its first argument, and the processed id must be that row's.
    QVERIFY(runner.click(QStringLiteral("serverRow1")));
    QTRY_COMPARE(currentPage(runner), pagePath(PageLoader::PageSettingsServerInfo));
    QCOMPARE(requested.count(), 1);
    QCOMPARE(requested.at(0).at(0).value<PageLoader::PageEnum>(),
             PageLoader::PageSettingsServerInfo);
    QCOMPARE(context(runner, "ServersUiController")->property("processedServerId").toString(),
             ids.at(1));
    // The next clicks need the list on top again, so the test waits for it to come to rest.
    emit pages->closePage();
    QTRY_COMPARE(currentPage(runner), pagePath(PageLoader::PageSettingsServersList));

    // A hosted service whose account cannot be read stays on the list; the
    // error goes to the start page.
    QObject *subscription = context(runner, "SubscriptionUiController");
    // The object is known here just as a QObject, so the spy uses the string form of the signal.
    // That text has to match the declared signature, namespace included.
    QSignalSpy errors(subscription, SIGNAL(errorOccurred(corvane::ErrorCode)));
    QSignalSpy busy(pages, &PageController::showBusyIndicator);
    m_gateway.setRoute("/v1/account_info", FakeApiGateway::Reply::html({}, 502));
    requested.clear();
    // The route answers with status 502. One error must arrive, the busy indicator must go on and
    // then off, and no page may be requested, which leaves the list on top.
    QVERIFY(runner.click(QStringLiteral("serverRow3")));
    QTRY_COMPARE_WITH_TIMEOUT(errors.count(), 1, kWaitMs);
    QTRY_COMPARE(busy.count(), 2);
    QCOMPARE(busy.at(0).at(0).toBool(), true);
    QCOMPARE(busy.at(1).at(0).toBool(), false);
    QCOMPARE(requested.count(), 0);
    QCOMPARE(currentPage(runner), pagePath(PageLoader::PageSettingsServersList));

    // With the account, its page opens.
    m_gateway.setRoute("/v1/account_info",
                       FakeApiGateway::Reply::json(fixtureText("account_info.json")));
    // The same row is clicked again without reloading the application, so the failed attempt must
    // leave the row usable.
    QVERIFY(runner.click(QStringLiteral("serverRow3")));
    QTRY_COMPARE_WITH_TIMEOUT(currentPage(runner), pagePath(PageLoader::PageSettingsApiServerInfo),
                              kWaitMs);
    // The spy was last cleared before the failed click, so one request covers both clicks: none
    // from the first and one from the second. The error count below works the same way and stays
    // at 1.
    QCOMPARE(requested.count(), 1);
    QCOMPARE(context(runner, "ServersUiController")->property("processedServerId").toString(),
             ids.at(3));
    QCOMPARE(errors.count(), 1);
    QCOMPARE(runner.problems(), QStringList{});
}

void TestServicePages::news()
{
    // The older item comes first in the reply on purpose for the check below: the page is expected
    // to show "new" at row 0 and "old" at row 1, so the reply's order alone would fail.
    const QJsonArray items{
        QJsonObject{ { "id", "old" },
                     { "title", "Older news" },
                     { "content",
                       "<p>Read <a href=\"http://plain.example.org/\">this</a> or "
                       "<a href=\"https://safe.example.org/page\">that</a></p>" },
                     { "timestamp", "2026-03-01T10:00:00Z" } },
        QJsonObject{ { "id", "new" },
                     { "title", "Newer news" },
                     { "content", "<b>Fresh</b>" },
                     { "timestamp", "2026-03-02T10:00:00Z" } },
    };
    m_gateway.setRoute("/v1/news",
                       FakeApiGateway::Reply::json(QJsonDocument(QJsonObject{ { "news", items } })
                                                           .toJson(QJsonDocument::Compact)));

    ScenarioRunner runner(QStringLiteral("news"));
    useFake(runner);
    {
        SecureServersRepository servers(runner.settings());
        storeServer(servers, serversamples::gateway("corvane-premium", "Premium"));
    }
    QVERIFY(runner.load());
    // As the settings page does: fetch, then open the list at once.
    QVERIFY(QMetaObject::invokeMethod(context(runner, "ApiNewsController"), "fetchNews",
                                      Q_ARG(bool, true)));
    goTo(runner, PageLoader::PageSettingsNewsNotifications);
    QTRY_COMPARE(currentPage(runner), pagePath(PageLoader::PageSettingsNewsNotifications));

    // Newest first, unread, with the time as subtitle.
    QQuickItem *first = runner.findItem(QStringLiteral("newsRow0"), kWaitMs);
    QQuickItem *second = runner.findItem(QStringLiteral("newsRow1"), kWaitMs);
    QVERIFY(first && second);
    QCOMPARE(first->property("text").toString(), QStringLiteral("Newer news"));
    QCOMPARE(second->property("text").toString(), QStringLiteral("Older news"));
    // The gateway sends UTC and the page shows local time, so the expected text is converted the
    // same way. On a machine at UTC+2 it is 01.03.2026 12:00, and the test passes in any time
    // zone.
    const QDateTime olderTime =
            QDateTime::fromString("2026-03-01T10:00:00Z", Qt::ISODate).toLocalTime();
    QCOMPARE(second->property("subtitle").toString(), olderTime.toString("dd.MM.yyyy HH:mm"));
    QVERIFY(!first->property("read").toBool());
    QVERIFY(!second->property("read").toBool());
    QVERIFY(runner.findItem(QStringLiteral("newsRowUnread")));
    QCOMPARE(runner.unnamedInteractiveItems(
                     runner.findItem(pagePath(PageLoader::PageSettingsNewsNotifications))),
             QStringList{});
    QVERIFY(ScenarioRunner::looksDrawn(runner.shot(QStringLiteral("news"))));

    // Opening marks the item read at once and shows it.
    QAbstractItemModel *model = qobject_cast<QAbstractItemModel *>(context(runner, "NewsModel"));
    QVERIFY(model);
    QVERIFY(runner.click(QStringLiteral("newsRow1")));
    // There is no waiting here: the read mark has to be set by the time the click returns. Row 0
    // is checked too, so that marking everything read would fail.
    QVERIFY(roleValue(model, 1, "read").toBool());
    QVERIFY(!roleValue(model, 0, "read").toBool());
    QTRY_COMPARE(currentPage(runner), pagePath(PageLoader::PageSettingsNewsDetail));
    QQuickItem *title = runner.findItem(QStringLiteral("newsDetailTitle"));
    QQuickItem *body = runner.findItem(QStringLiteral("newsDetailBody"));
    QVERIFY(title && body);
    QCOMPARE(title->property("text").toString(), QStringLiteral("Older news"));
    // The gateway's text holds HTML tags, so the body has to be rich text for the links to work as
    // links.
    QCOMPARE(body->property("textFormat").toInt(), int(Qt::RichText));
    QVERIFY(body->property("text").toString().contains("https://safe.example.org/page"));
    QCOMPARE(runner.unnamedInteractiveItems(
                     runner.findItem(pagePath(PageLoader::PageSettingsNewsDetail))),
             QStringList{});
    QVERIFY(ScenarioRunner::looksDrawn(runner.shot(QStringLiteral("news-detail"))));

    // Links from the gateway's text leave only through the link check.
    QVERIFY(QMetaObject::invokeMethod(body, "linkActivated",
                                      Q_ARG(QString, QStringLiteral("http://plain.example.org/"))));
    // linkActivated is invoked by name, which spares the test from finding the link's place on the
    // screen.
    QVERIFY(QMetaObject::invokeMethod(body, "linkActivated",
                                      Q_ARG(QString, QStringLiteral("javascript:alert(1)"))));
    QVERIFY(QMetaObject::invokeMethod(
            body, "linkActivated",
            Q_ARG(QString, QStringLiteral("https://safe.example.org/page"))));
    // Three links were activated and one address may arrive. The http link has a handler in this
    // test, so its absence shows that it was turned down before QDesktopServices was asked.
    QCOMPARE(m_opened, QList<QUrl>{ QUrl(QStringLiteral("https://safe.example.org/page")) });

    // Another item processed while the page is open takes its place.
    model->setProperty("processedIndex", 0);
    QTRY_COMPARE(title->property("text").toString(), QStringLiteral("Newer news"));

    // Going back checks that the read mark of row 1 outlives the detail page.
    emit runner.root()->pageController()->closePage();
    QTRY_COMPARE(currentPage(runner), pagePath(PageLoader::PageSettingsNewsNotifications));
    // The list may have been refilled meanwhile: the row is found again.
    QTRY_VERIFY(runner.findItem(QStringLiteral("newsRow1"))->property("read").toBool());
    QCOMPARE(runner.problems(), QStringList{});
}

void TestServicePages::update_data()
{
    QTest::addColumn<QJsonObject>("offer");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QList<int>>("itemCounts");

    // Each row starts from a copy of this offer; QJsonObject copies on write, so the inserts into
    // full and listsOnly leave base as it is.
    const QJsonObject base{ { "update_available", true },
                            { "version", "9.8.7" },
                            { "release_date", "2026-11-30" } };
    QJsonObject full = base;
    full.insert("description", "A faster start");
    full.insert("tags", QJsonArray{ "Security", "Beta" });
    full.insert("new_features", QJsonArray{ "Dark hero", "News" });
    full.insert("bug_fixes", QJsonArray{ "Crash on quit" });
    // The counts follow the order of the sections in update(): new, improved, fixed. Two new
    // features, no improvements and one bug fix give 2, 0, 1.
    QTest::newRow("notes") << full << "A faster start" << QList<int>{ 2, 0, 1 };
    QJsonObject listsOnly = base;
    listsOnly.insert("improvements", QJsonArray{ "Smaller" });
    // With a list but no description, the description is expected to be empty and hidden. The next
    // row has neither, and there the page shows a fallback text instead.
    QTest::newRow("lists without a description") << listsOnly << "" << QList<int>{ 0, 1, 0 };
    QTest::newRow("no notes") << base << "No release notes yet" << QList<int>{ 0, 0, 0 };
}

void TestServicePages::update()
{
    QFETCH(QJsonObject, offer);
    QFETCH(QString, description);
    QFETCH(QList<int>, itemCounts);

    m_gateway.setRoute(
            "/v1/app_update",
            FakeApiGateway::Reply::json(QJsonDocument(offer).toJson(QJsonDocument::Compact)));
    // The data tag becomes part of the scenario's name, so the three runs have different names.
    ScenarioRunner runner(QStringLiteral("update-%1").arg(QTest::currentDataTag()));
    useFake(runner);
    QVERIFY(runner.load());
    // Made before the update check, and cleared for each state in the table further down, so
    // messages from the earlier steps do not enter the counts.
    QSignalSpy notes(runner.root()->pageController(), &PageController::showNotificationMessage);
    auto *updates = runner.root()->findChild<UpdateController *>();
    QVERIFY(updates);
    // The delay is set to zero before the check is asked for, so the test does not wait for it.
    updates->setCheckDelayForTesting(0);
    // A found update opens the page by itself.
    updates->checkForUpdates();
    QTRY_COMPARE_WITH_TIMEOUT(currentPage(runner), pagePath(PageLoader::PageUpdate), kWaitMs);

    QCOMPARE(runner.findItem(QStringLiteral("updateVersion"))->property("text").toString(),
             QStringLiteral("v. 9.8.7"));
    QQuickItem *descriptionText = runner.findItem(QStringLiteral("updateDescription"));
    QCOMPARE(descriptionText->property("text").toString(), description);
    QCOMPARE(descriptionText->isVisible(), !description.isEmpty());
    // The order must match itemCounts, since both are read with the same index.
    const char *sections[] = { "updateNewSection", "updateImprovedSection", "updateFixedSection" };
    for (int i = 0; i < 3; ++i) {
        QQuickItem *section = runner.findItem(QLatin1String(sections[i]));
        // A section is expected to be visible even with no items; what differs between the rows is
        // the number of items.
        QVERIFY(section && section->isVisible());
        QCOMPARE(section->property("items").toStringList().size(), itemCounts.at(i));
    }
    QCOMPARE(runner.unnamedInteractiveItems(runner.findItem(pagePath(PageLoader::PageUpdate))),
             QStringList{});
    QVERIFY(ScenarioRunner::looksDrawn(runner.shot(QStringLiteral("update"))));

    QQuickItem *button = runner.findItem(QStringLiteral("updateButton"));
    QVERIFY(button);
    // The button asks for the download: with no installer to fetch here,
    // it ends in the error, and the button offers a retry.
    // (Before any message covers the bottom of the window.)
    QCOMPARE(button->property("text").toString(), QStringLiteral("Update app"));
    QVERIFY(runner.click(QStringLiteral("updateButton")));
    // The download runs its course after the click, so both the state and the button's text are
    // waited for.
    QTRY_COMPARE(updates->getUpdateState(), UpdateState::State::DownloadError);
    QTRY_COMPARE(button->property("text").toString(), QStringLiteral("Retry"));

    // The button follows the update's state.
    const struct
    {
        UpdateState::State state;
        const char *text;
        bool enabled;
        bool loading;
        // Part of the message expected on entering the state, or null when the state must bring no
        // message at all.
        const char *notification;
    } states[] = {
        { UpdateState::State::Idle, "Update app", true, false, nullptr },
        { UpdateState::State::Downloading, "Downloading update...", false, true, nullptr },
        { UpdateState::State::ReadyToInstall, "Install update", true, false,
          "Done. Install the update" },
        { UpdateState::State::DownloadError, "Retry", true, false, "www.example.org" },
    };
    // The click above left the state at DownloadError and the table begins with Idle, so every row
    // is a real change of state. Keep this in mind when reordering: a message is expected on
    // entering DownloadError again.
    for (const auto &row : states) {
        notes.clear();
        updates->setUpdateState(row.state);
        QTRY_COMPARE(button->property("text").toString(), QLatin1String(row.text));
        QCOMPARE(button->isEnabled(), row.enabled);
        QCOMPARE(button->property("loading").toBool(), row.loading);
        // The button carries an image in ReadyToInstall and in none of the other states listed.
        QCOMPARE(button->property("leftImageSource").toString().isEmpty(),
                 row.state != UpdateState::State::ReadyToInstall);
        if (row.notification) {
            QCOMPARE(notes.count(), 1);
            // The text is searched for a part of it, and the whole message is printed when the
            // part is not there.
            QVERIFY2(notes.at(0).at(0).toString().contains(QLatin1String(row.notification)),
                     qPrintable(notes.at(0).at(0).toString()));
        } else {
            QCOMPARE(notes.count(), 0);
        }
    }
    // The support sheet: the chat, the e-mail and the website.
    // The last message would cover the sheet's lower rows.
    QVERIFY(QMetaObject::invokeMethod(runner.findObject(QStringLiteral("notificationSnackbar")),
                                      "close"));
    QVERIFY(runner.click(QStringLiteral("updateSupportButton")));
    QObject *drawer = runner.findObject(QStringLiteral("updateSupportDrawer"));
    QVERIFY(drawer);
    // The rows are looked up and clicked after the sheet reports that it is fully open.
    QTRY_VERIFY(drawer->property("opened").toBool());
    QQuickItem *website = runner.findItem(QStringLiteral("updateSupportWebsite"));
    QVERIFY(website);
    QTRY_VERIFY(website->isVisible());
    QCOMPARE(website->property("text").toString(), QStringLiteral("www.example.org"));
    QCOMPARE(website->property("subtitle").toString(),
             QStringLiteral("Download the update manually"));
    // The row's parent is passed, so the check covers the group of rows around the website entry
    // and not the whole page.
    QCOMPARE(ScenarioRunner::unnamedInteractiveItems(website->parentItem()), QStringList{});
    QVERIFY(runner.click(QStringLiteral("updateSupportWebsite")));
    // The address arrives through openUrl(). The row shows a bare host name, so the scheme is
    // checked separately: it must be https.
    QTRY_COMPARE(m_opened.size(), 1);
    QCOMPARE(m_opened.at(0).host(), QStringLiteral("www.example.org"));
    QCOMPARE(m_opened.at(0).scheme(), QStringLiteral("https"));
    // The sheet is not opened again, so it has to stay usable after the website was chosen. The
    // addresses add up, which makes the mail address the second one.
    QVERIFY(runner.click(QStringLiteral("updateSupportEmail")));
    QTRY_COMPARE(m_opened.size(), 2);
    QCOMPARE(m_opened.at(1), QUrl(QStringLiteral("mailto:support@example.org")));
    // Checked last, so that it covers problems from the whole run.
    QCOMPARE(runner.problems(), QStringList{});
}

// The test class is defined in this source file and uses Q_OBJECT, so the moc output has to be
// included after it.
CORVANE_SCENARIO_MAIN(TestServicePages)
#include "tst_servicepages.moc"
