// The location pages of the hosted service, played over the real composition
// root with the fake API gateway: the location picker and the native
// configuration files, with their search field, chips, section headers,
// stars, sort sheet and flags.
#include "app/corecontroller.h"
#include "app/corvaneapplication.h"
#include "app/services/pagecontroller.h"
#include "app/ui/subscriptionuicontroller.h"
#include "configs/apiv2serverconfig.h"
#include "configs/serverconfigutils.h"
#include "core/secureqsettings.h"
#include "fakeapigateway.h"
#include "gateway/gatewaycontroller.h"
#include "guithreadprobe.h"
#include "models/apicountrylistmodel.h"
#include "models/pageloader.h"
#include "scenariorunner.h"
#include "settings/secureappsettingsrepository.h"
#include "settings/secureserversrepository.h"
#include "vpn/connectioncontroller.h"
#include "vpn/connectionstate.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaEnum>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <sys/stat.h>

namespace {

// Gives JSON without indentation or line breaks. The fake gateway's reply bodies in this test are
// built with it.
QByteArray compact(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

// A hosted premium service as the gateway issues it, located in `country`.
QJsonObject serviceEntry(const QString &country, const QJsonObject &apiChanges = {})
{
    // These are the defaults of the stored service. A test changes them through `apiChanges`,
    // which is laid over them key by key below.
    QJsonObject api{ { "service_type", "corvane-premium" },
                     { "service_protocol", "vless" },
                     // The allowlist use case is offered to users in Russia.
                     { "user_country_code", "ru" },
                     { "server_country_code", country },
                     { "vpn_key", "vpn://issued-hosted" } };
    // QJsonObject::insert replaces the value of a key already there, so a change can override a
    // default as well as add a field. The merge is shallow: a nested object passed here takes the
    // place of the whole old one. The expired-subscription test adds its "subscription" object
    // this way.
    for (auto it = apiChanges.begin(); it != apiChanges.end(); ++it)
        api.insert(it.key(), it.value());
    // `api` already holds the changes at this point, so "api_config" carries the merged values;
    // nothing outside that object can be altered by a caller.
    return QJsonObject{
        { "config_version", 2 },
        { "hostName", "203.0.113.7" },
        { "name", "Hosted" },
        { "description", "Hosted service" },
        { "defaultContainer", "corvane-xray" },
        { "containers",
          QJsonArray{ QJsonObject{ { "container", "corvane-xray" },
                                   { "xray", QJsonObject{ { "last_config", "{\"x\":1}" } } } } } },
        { "api_config", api },
        { "auth_data", QJsonObject{ { "api_key", "gateway-api-key" } } },
    };
}

// The "config" reply of a location change: the service entry in its new place.
QByteArray configReply(const QString &country)
{
    // qCompress puts the four-byte length of the plain data before the zlib stream, so the reading
    // side has to undo it with qUncompress and not with a bare zlib call.
    const QByteArray bytes = qCompress(QJsonDocument(serviceEntry(country)).toJson());
    const QString key = QStringLiteral("vpn://") +
            QString::fromLatin1(bytes.toBase64(QByteArray::Base64UrlEncoding |
                                               QByteArray::OmitTrailingEquals));
    // The status stands inside the body as well, next to the key.
    return compact(QJsonObject{ { "http_status", 200 }, { "config", key } });
}

// Holds plain pointers to string literals, which live as long as the program, so copies of the
// struct in lists stay valid. Comparing two `code` pointers would compare addresses; the code
// below wraps one side in a Qt string class to compare the text.
struct Location
{
    // Lower case, as the gateway sends it. The rows' object names are built from it, for example
    // "countryRow_fi", so changing a code here changes the names that tests look up.
    const char *code;
    // The English name. Tests type it in lower case into the search field to bring a row into
    // view, so it has to stay within what that field accepts.
    const char *name;
};

// Locations across the catalogue's regions, Greenland for its allowlist use
// case, and Kosovo: a gateway code the catalogue (and so the flags) lacks.
const QList<Location> kLocations = {
    { "fi", "Finland" },   { "se", "Sweden" },         { "no", "Norway" },
    { "dk", "Denmark" },   { "ee", "Estonia" },        { "lv", "Latvia" },
    { "lt", "Lithuania" }, { "gb", "United Kingdom" }, { "ie", "Ireland" },
    { "de", "Germany" },   { "nl", "Netherlands" },    { "fr", "France" },
    { "be", "Belgium" },   { "ch", "Switzerland" },    { "at", "Austria" },
    { "pl", "Poland" },    { "cz", "Czechia" },        { "hu", "Hungary" },
    { "ro", "Romania" },   { "bg", "Bulgaria" },       { "it", "Italy" },
    { "es", "Spain" },     { "pt", "Portugal" },       { "gr", "Greece" },
    { "jp", "Japan" },     { "sg", "Singapore" },      { "kr", "South Korea" },
    { "in", "India" },     { "tr", "Turkey" },         { "ae", "United Arab Emirates" },
    { "br", "Brazil" },    { "mx", "Mexico" },         { "za", "South Africa" },
    { "eg", "Egypt" },     { "nz", "New Zealand" },    { "gl", "Greenland" },
    { "xk", "Kosovo" },
};

// The location openPage() stores the service in. Some tests spell its row out as "countryRow_nl"
// and the flag as "NL.svg", so a change here has to be made there too. It must also be one of
// kLocations.
const QString kCurrent = QStringLiteral("nl");

// A slow gateway: the calls it answers run with the busy overlay on screen,
// and the window stays live meanwhile.
constexpr int kGatewayDelayMs = 2000;

// An account with these locations and these native files issued.
QByteArray accountReply(const QList<Location> &locations, const QStringList &issued = {},
                        const QJsonObject &extra = {})
{
    // The countries go out in the order of the list; the order on screen is then up to the list
    // model.
    QJsonArray countries;
    for (const Location &location : locations)
        countries.append(QJsonObject{ { "server_country_code", location.code },
                                      { "server_country_name", location.name } });
    // A location counts as issued when an entry of this list names its code. The entries made here
    // carry no dates; a test that needs dates passes its own list in `extra`.
    QJsonArray configs;
    for (const QString &code : issued)
        configs.append(QJsonObject{ { "source_type", "country_config" },
                                    { "server_country_code", code } });
    QJsonObject reply{ { "available_countries", countries }, { "issued_configs", configs } };
    // Comes last so that `extra` wins. Given an "issued_configs" key, as in
    // nativeFileUpdateAndRegenerate(), it replaces the list built from `issued` and does not add
    // to it.
    for (auto it = extra.begin(); it != extra.end(); ++it)
        reply.insert(it.key(), it.value());
    return compact(reply);
}

// kLocations without Greenland, the one location that gives the allowlist use case: 36 of the 37
// entries, in the same order.
QList<Location> withoutAllowlist()
{
    QList<Location> locations;
    for (const Location &location : kLocations) {
        // QByteArray makes this a comparison of text. Two bare `const char *` would be compared by
        // address.
        if (QByteArray(location.code) != "gl")
            locations.append(location);
    }
    return locations;
}

// Types Latin-1 text into the window's focused item, key by key.
void keyClicks(QWindow *window, const QString &text)
{
    // QTest::keyClicks() works on widgets only, so a Qt Quick window gets its keys one at a time.
    // toLatin1() gives 0 for a character outside Latin-1, which is why the text is limited to that
    // range.
    for (const QChar c : text)
        QTest::keyClick(window, c.toLatin1());
}

// Turns a code into the name to search for, such as "se" into "Sweden". An unknown code gives an
// empty string, and typing that leaves the search as it was.
QString nameOf(const QString &code)
{
    for (const Location &location : kLocations) {
        if (code == QLatin1String(location.code))
            return QString::fromLatin1(location.name);
    }
    return QString();
}

// Relies on each page's QML file being named exactly as its enumeration key:
// PageSettingsApiNativeConfigs becomes "qrc:/ui/qml/Pages2/PageSettingsApiNativeConfigs.qml".
// openPage() compares the result with the path the window reports.
QString pagePath(PageLoader::PageEnum page)
{
    const QMetaEnum meta = QMetaEnum::fromType<PageLoader::PageEnum>();
    return QStringLiteral("qrc:/ui/qml/Pages2/%1.qml")
            .arg(QString::fromLatin1(meta.valueToKey(page)));
}

// Reads the permission bits straight from the system, so that a test can compare them with an
// octal number. A file that cannot be looked at gives -1, which equals no real mode.
int modeOf(const QString &path)
{
    // The word `struct` is needed, because the function stat() hides the type of the same name.
    struct stat st
    {
    };
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return -1;
    // st_mode also holds the file type. For a regular file of mode 0600 it is 0100600, and the
    // mask leaves 0600, together with the set-id and sticky bits if they are set.
    return int(st.st_mode & 07777);
}

// A body that is not a JSON object gives an empty object. A field read from it is then an empty
// string, so the comparison in the test fails with a readable message.
QJsonObject bodyOf(const FakeApiGateway::Request &request)
{
    return QJsonDocument::fromJson(request.body).object();
}

// Keeps the order of the requests, so comparing the result with a list checks which calls were
// made, how many there were and in what order.
QStringList pathsOf(const QList<FakeApiGateway::Request> &requests)
{
    QStringList paths;
    for (const auto &request : requests)
        paths.append(request.path);
    return paths;
}

} // namespace

// Every test makes a ScenarioRunner of its own, opens a page with openPage() and then drives the
// window by object names. Only the fake gateway and the id of the stored service live in the
// class. The names of QML items and of context properties are therefore part of what these tests
// depend on: renaming one in QML breaks the lookups here.
class TestLocationPicker : public QObject
{
    Q_OBJECT

private slots:
    // QTest calls this once before the tests, cleanupTestCase() once after them, and init() before
    // each test function and each data row. The names are fixed by QTest.
    void initTestCase();
    void cleanupTestCase();
    void init();

    void rowsAndFlags();
    // A slot ending in "_data" fills the table for the slot of the same name without the ending,
    // which then runs once per row.
    void searchField_data();
    void searchField();
    void inputMethodComposition();
    void chipsHeadersAndSort();
    void singleUseCaseHasNoChips();
    void emptyStateShowsAll();
    void stickyHeaderIsPushedUp();
    void chooseLocation_data();
    void chooseLocation();
    void opensOnCurrentLocation();
    void favoritesLimit();
    void nativeFiles();
    void nativeFileDialogCancelled();
    void nativeFileUpdateAndRegenerate();
    void accountRefreshKeepsScroll();
    void subscriptionStateAndServiceInfo();

private:
    // What a test may change about the service, the account and the page before it opens. Left at
    // its defaults it gives all locations, no favourites, no issued files and an account without
    // extra fields.
    struct Options
    {
        // What the account offers. It should contain kCurrent, since the stored service is located
        // there whatever this list says.
        QList<Location> locations = kLocations;
        // Codes stored as favourites before the window starts. An empty list stores nothing. The
        // files page opens on the favourites when there are some.
        QStringList favourites;
        QStringList issued;
        // Laid over the "api_config" of the stored service by serviceEntry().
        QJsonObject apiChanges;
        // Laid over the account reply by accountReply(), where a key given here replaces the built
        // one.
        QJsonObject accountExtra;
        // Runs on the list model before the page opens.
        std::function<void(ApiCountryListModel *)> beforeOpen;
    };

    // Stores the service, starts the window, loads the account from the fake
    // gateway and opens the page on the service.
    void openPage(ScenarioRunner &runner, PageLoader::PageEnum page, const Options &options);
    // Overload for tests that need no options. It stands in for a default argument, which
    // compilers such as GCC reject when it is built from a nested struct with member initialisers.
    void openPage(ScenarioRunner &runner, PageLoader::PageEnum page)
    {
        openPage(runner, page, Options());
    }

    // Finds a C++ object by the name under which QML sees it. A name that is not set gives an
    // invalid variant, and so a null pointer.
    static QObject *context(ScenarioRunner &runner, const char *name)
    {
        return runner.engine()
                ->rootContext()
                ->contextProperty(QLatin1String(name))
                .value<QObject *>();
    }
    // The two pages have separate models: "ApiCountryListModel" for the location picker and
    // "ApiConfigsCountryListModel" for the files page. Null if the name is unknown or belongs to
    // an object of another type.
    static ApiCountryListModel *pickerModel(ScenarioRunner &runner, const char *name)
    {
        return qobject_cast<ApiCountryListModel *>(context(runner, name));
    }
    // Empty while the start page is not there yet, so a QTRY_COMPARE on it keeps waiting and does
    // not crash during start-up.
    static QString currentPage(ScenarioRunner &runner)
    {
        QQuickItem *start = runner.findItem(QStringLiteral("pageStart"));
        return start ? start->property("currentPagePath").toString() : QString();
    }
    // The page on top of the stack. It changes with each navigation, so it is asked for anew and
    // not kept.
    static QQuickItem *currentPageItem(ScenarioRunner &runner)
    {
        QQuickItem *stack = runner.findItem(QStringLiteral("pageStackView"));
        return stack ? stack->property("currentItem").value<QQuickItem *>() : nullptr;
    }
    // Null-safe looks at named items: a missing item reads as hidden or empty.
    static bool isShown(ScenarioRunner &runner, const QString &name, int timeoutMs = 0)
    {
        // With the default timeout of 0 the lookup suits QTRY_VERIFY, which does the repeating
        // itself. isVisible() takes hidden parents into account but not scrolling: a row outside
        // the view still counts as shown. Use shownInList() where the position matters.
        QQuickItem *item = runner.findItem(name, timeoutMs);
        return item && item->isVisible();
    }
    // A missing object gives an invalid variant, which reads as false, 0 or an empty string. A
    // test that expects one of those values and also needs the object to exist has to check for it
    // separately.
    static QVariant valueOf(ScenarioRunner &runner, const QString &name, const char *property)
    {
        QObject *object = runner.findObject(name);
        return object ? object->property(property) : QVariant();
    }
    static void setValue(ScenarioRunner &runner, const QString &name, const char *property,
                         const QVariant &value)
    {
        // Does nothing when the object is missing. Tests use it to empty the search field in one
        // step, without sending keys.
        if (QObject *object = runner.findObject(name))
            object->setProperty(property, value);
    }
    static QString snackbarText(ScenarioRunner &runner, const QString &name)
    {
        // The text counts only while the bar is open. A message that has already closed keeps its
        // text in the property, and would otherwise be taken for a new one.
        QObject *bar = runner.findObject(name);
        return bar && bar->property("opened").toBool() ? bar->property("text").toString()
                                                       : QString();
    }
    // Whether the item's middle lies inside the list's view.
    static bool shownInList(QQuickItem *item, QQuickItem *list)
    {
        // The visible flag alone does not settle it, since a list can keep items just outside its
        // view. The position is compared below.
        if (!item || !list || !item->isVisible())
            return false;
        // Mapping into the list's own coordinates takes the scroll position into account: 0 is the
        // top edge of the view. In a list 400 high, a row 60 high that starts at 380 has its
        // middle at 410 and is not shown. A header pinned over the rows is not considered.
        const QPointF middle =
                item->mapToItem(list, QPointF(item->width() / 2, item->height() / 2));
        return middle.y() >= 0 && middle.y() <= list->height();
    }
    // Adds to whatever the field already holds; a test that starts a second search empties the
    // field first. The field takes the keyboard focus and keeps it afterwards. A failed check here
    // leaves only this helper, not the calling test.
    static void typeIntoSearch(ScenarioRunner &runner, const QString &text)
    {
        QQuickItem *field = runner.findItem(QStringLiteral("countrySearchField"));
        QVERIFY(field);
        field->forceActiveFocus();
        keyClicks(runner.window(), text);
    }

    // Shared by all tests. init() empties its routes and its record of requests, so a test has to
    // set every route it needs.
    FakeApiGateway m_gateway;
    // Set anew by each openPage() call, because the id comes from storing the service. It is the
    // key for the favourites and for reading the stored configuration back.
    QString m_serverId;
};

// When a check fails here QTest runs none of the tests, which is right, as each of them loads its
// account from this gateway.
void TestLocationPicker::initTestCase()
{
    QVERIFY2(m_gateway.start(), qPrintable(m_gateway.errorString()));
}

void TestLocationPicker::cleanupTestCase()
{
    // The client side is closed before the server it talks to.
    GatewayController::shutdown();
    m_gateway.stop();
}

void TestLocationPicker::init()
{
    // Nothing may pass from one test or data row to the next: a leftover route would answer a call
    // the test did not expect, and leftover requests would upset the counts. The clipboard is
    // cleared because one searchField() row fills it.
    m_gateway.clearRoutes();
    m_gateway.clearRequests();
    QGuiApplication::clipboard()->clear();
}

// The order matters: settings and service are stored first, then the window is loaded, then the
// account, and only then is the page opened. A failed QVERIFY in here returns from this function
// alone, which is why every test asks QTest::currentTestFailed() right after calling it.
void TestLocationPicker::openPage(ScenarioRunner &runner, PageLoader::PageEnum page,
                                  const Options &options)
{
    SecureAppSettingsRepository appSettings(runner.settings());
    // Points the application at the fake gateway, with that gateway's public key given as base64
    // of its PEM text.
    appSettings.setDevGatewayConfig(m_gateway.baseUrl() + "/", QString(),
                                    QString::fromLatin1(m_gateway.publicKeyPem().toBase64()));
    appSettings.toggleDevGatewayEnv(true);
    SecureServersRepository servers(runner.settings());
    // The entry passes through the configuration class and back, so that what is stored has the
    // form that class writes and not just the hand-made JSON above.
    const QJsonObject entry =
            corvane::ApiV2ServerConfig::fromJson(serviceEntry(kCurrent, options.apiChanges))
                    .toJson();
    // The id exists only from here on, so the favourites, which are stored under it, have to come
    // after this.
    m_serverId =
            servers.addServer(QString(), entry, serverConfigUtils::configTypeFromJson(entry)).id;
    QVERIFY(servers.indexOfServerId(m_serverId) >= 0);
    if (!options.favourites.isEmpty())
        appSettings.setFavoriteLocations(m_serverId, options.favourites);

    // Everything stored above is in place before the application starts on these settings.
    QVERIFY(runner.load());
    auto *subscription =
            qobject_cast<SubscriptionUiController *>(context(runner, "SubscriptionUiController"));
    QVERIFY(subscription);
    // Sets the delay of account reloads to 0, so that tests which wait for one, such as
    // nativeFiles(), are not held up by it.
    subscription->setAccountReloadDelayForTesting(0);
    // setProperty() returns true only for a property the class declares. A renamed property would
    // otherwise be added silently as a dynamic one and the test would go on without a chosen
    // server.
    QVERIFY(context(runner, "ServersUiController")->setProperty("processedServerId", m_serverId));
    // Has to be set before the account is asked for two lines below, since init() has left the
    // gateway without routes.
    m_gateway.setRoute("/v1/account_info",
                       FakeApiGateway::Reply::json(accountReply(options.locations, options.issued,
                                                                options.accountExtra)));
    QVERIFY(subscription->getAccountInfo(m_serverId, true));
    // Drops the request just made, so that a test counts only the calls that its own actions
    // cause.
    m_gateway.clearRequests();

    // Each page shows its own model, so the hook has to get the one that belongs to `page`. It
    // runs when the account has been loaded and the rows exist, but before the page can react to
    // them.
    const char *listName = page == PageLoader::PageSettingsApiNativeConfigs
            ? "ApiConfigsCountryListModel"
            : "ApiCountryListModel";
    if (options.beforeOpen)
        options.beforeOpen(pickerModel(runner, listName));
    auto *pages = qobject_cast<PageController *>(context(runner, "PageController"));
    QVERIFY(pages);
    // goToPage is a signal, so emitting it takes the same way as a request for a page from
    // anywhere in the program.
    emit pages->goToPage(page);
    QTRY_COMPARE(currentPage(runner), pagePath(page));
    // The page takes the focus once the push has ended.
    QQuickItem *stack = runner.findItem(QStringLiteral("pageStackView"));
    QVERIFY(stack);
    // Waits for the push animation to end. The focus check after it ensures that keys sent by a
    // test reach the new page.
    QTRY_VERIFY(!stack->property("busy").toBool());
    QTRY_VERIFY(currentPageItem(runner) && currentPageItem(runner)->hasActiveFocus());
    QVERIFY(runner.findItem(QStringLiteral("countryList")));
}

// The current location is marked, flags are drawn 21 by 15 from the pictures
// compiled in, and a gateway code without one shows no flag and no warning.
void TestLocationPicker::rowsAndFlags()
{
    ScenarioRunner runner(QStringLiteral("locations-rows"));
    openPage(runner, PageLoader::PageSettingsApiAvailableCountries);
    if (QTest::currentTestFailed())
        return;

    QQuickItem *current = runner.findItem(QStringLiteral("countryRow_nl"));
    QVERIFY(current);
    // The row is the one kCurrent names.
    QVERIFY(current->property("highlighted").toBool());
    QQuickItem *flag = current->findChild<QQuickItem *>(QStringLiteral("countryFlag"));
    QVERIFY(flag);
    QTRY_COMPARE(flag->property("status").toInt(), 1); // Image.Ready
    QVERIFY(flag->isVisible());
    // The code is "nl" in the account and "NL" in the picture's name, so this also checks the
    // change to upper case.
    QCOMPARE(flag->property("source").toUrl(),
             QUrl(QStringLiteral("qrc:/countriesFlags/images/flagKit/NL.svg")));
    // An SVG is rasterised at the sourceSize, so having it equal to the item's size means that the
    // picture is not scaled a second time.
    QCOMPARE(flag->property("sourceSize").toSize(), QSize(21, 15));
    QCOMPARE(QSizeF(flag->width(), flag->height()), QSizeF(21, 15));

    // Every page item a user can reach has a name.
    QCOMPARE(ScenarioRunner::unnamedInteractiveItems(currentPageItem(runner)), QStringList{});
    runner.shot(QStringLiteral("current-location"));

    // A ListView makes items only for rows in or near its view. Searching shortens the list, so
    // that the row far down gets an item that can be found by name.
    typeIntoSearch(runner, QStringLiteral("kosovo"));
    QQuickItem *kosovo = runner.findItem(QStringLiteral("countryRow_xk"));
    QVERIFY(kosovo);
    QTRY_VERIFY(kosovo->isVisible());
    QQuickItem *none = kosovo->findChild<QQuickItem *>(QStringLiteral("countryFlag"));
    QVERIFY(none);
    QVERIFY(!none->isVisible());
    // Being hidden is not enough: with an empty source the image has nothing to load, and so
    // nothing to warn about. The check of problems() at the end relies on this.
    QCOMPARE(none->property("source").toUrl(), QUrl());
    runner.shot(QStringLiteral("no-flag"));
    QCOMPARE(runner.problems(), QStringList{});
}

// Each row gives the text and cursor before, what is typed, and the text and cursor that must
// result. `before` is typed as well, so it has to be text that the field leaves unchanged.
void TestLocationPicker::searchField_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<QString>("typed"); // "<paste>": 80 letters from the clipboard
    QTest::addColumn<QString>("after");
    QTest::addColumn<int>("cursorAfter");

    QTest::newRow("digit at the end") << "fin" << 3 << "1"
                                      << "fin" << 3;
    // With the cursor after the "f", the "7" is dropped and the cursor stays at 1. A field that
    // simply set the cleaned text again could send the cursor to the end, at 6.
    QTest::newRow("digit inside") << "fnland" << 1 << "7"
                                  << "fnland" << 1;
    // One hyphen is kept, a second one directly after it is not.
    QTest::newRow("second hyphen") << "a-" << 2 << "-"
                                   << "a-" << 2;
    // The counterpart of the rows above: an accepted letter is inserted and the cursor moves from
    // 3 to 4.
    QTest::newRow("letter kept") << "fin" << 3 << "l"
                                 << "finl" << 4;
    // The field holds at most 64 characters: of the 80 pasted, 16 are cut off and the cursor
    // stands at the end of what is left.
    QTest::newRow("80 letters pasted")
            << "" << 0 << "<paste>" << QString(64, QLatin1Char('a')) << 64;
}

// The field keeps only what a search can use, and the cursor stays where the
// user left it.
void TestLocationPicker::searchField()
{
    QFETCH(QString, before);
    QFETCH(int, cursor);
    QFETCH(QString, typed);
    QFETCH(QString, after);
    QFETCH(int, cursorAfter);

    ScenarioRunner runner(QStringLiteral("locations-search"));
    openPage(runner, PageLoader::PageSettingsApiAvailableCountries);
    if (QTest::currentTestFailed())
        return;
    QQuickItem *field = runner.findItem(QStringLiteral("countrySearchField"));
    QVERIFY(field);
    typeIntoSearch(runner, before);
    // Makes sure that the starting text came through whole before the cursor is placed in it.
    QCOMPARE(field->property("text").toString(), before);
    field->setProperty("cursorPosition", cursor);

    if (typed == QLatin1String("<paste>")) {
        QGuiApplication::clipboard()->setText(QString(80, QLatin1Char('a')));
        // Pasting brings in the whole text in one change, unlike typing, so the limit is tried on
        // a single long insertion.
        runner.pressKey(Qt::Key_V, Qt::ControlModifier);
    } else {
        keyClicks(runner.window(), typed);
    }
    QCOMPARE(field->property("text").toString(), after);
    QCOMPARE(field->property("cursorPosition").toInt(), cursorAfter);
    // Compared without waiting: the field has to hand its cleaned text to the model at once.
    QCOMPARE(pickerModel(runner, "ApiCountryListModel")->searchText(), after);
    QCOMPARE(runner.problems(), QStringList{});
}

// Text still being composed by an input method searches at once and is left
// whole; the committed text is then cleaned like typed text.
void TestLocationPicker::inputMethodComposition()
{
    ScenarioRunner runner(QStringLiteral("locations-compose"));
    openPage(runner, PageLoader::PageSettingsApiAvailableCountries);
    if (QTest::currentTestFailed())
        return;
    QQuickItem *field = runner.findItem(QStringLiteral("countrySearchField"));
    QVERIFY(field);
    typeIntoSearch(runner, QStringLiteral("fin"));
    ApiCountryListModel *model = pickerModel(runner, "ApiCountryListModel");

    // An input method event with only a composition text leaves `text` alone and shows the
    // composition in `displayText`. The model must be given the latter, "fin" plus "la".
    QInputMethodEvent composing(QStringLiteral("la"), {});
    QCoreApplication::sendEvent(field, &composing);
    QCOMPARE(field->property("text").toString(), QStringLiteral("fin"));
    QCOMPARE(field->property("displayText").toString(), QStringLiteral("finla"));
    QCOMPARE(model->searchText(), QStringLiteral("finla"));

    // A composition that runs into a character the search drops is not cut.
    QInputMethodEvent composingMore(QStringLiteral("la1"), {});
    // Cleaning the field during a composition would disturb the input method, so the "1" has to
    // stay in view until the text is committed.
    QCoreApplication::sendEvent(field, &composingMore);
    QCOMPARE(field->property("displayText").toString(), QStringLiteral("finla1"));

    QInputMethodEvent commit;
    // The committed text takes the place of the composition "la1". "fin" plus "land1" makes
    // "finland1", and the digit is dropped now, which leaves "finland".
    commit.setCommitString(QStringLiteral("land1"));
    QCoreApplication::sendEvent(field, &commit);
    QCOMPARE(field->property("text").toString(), QStringLiteral("finland"));
    QCOMPARE(model->searchText(), QStringLiteral("finland"));
    QTRY_VERIFY(runner.findItem(QStringLiteral("countryRow_fi"), 0));
    QCOMPARE(runner.problems(), QStringList{});
}

// Chips with their counts choose the use case; headers show names and counts
// and collapse their region; during a search they have no chevron and ignore
// taps; the sort sheet sets the order and closes.
void TestLocationPicker::chipsHeadersAndSort()
{
    ScenarioRunner runner(QStringLiteral("locations-chips"));
    Options options;
    // One favourite is enough for the favourites chip to be there.
    options.favourites = { QStringLiteral("fi") };
    openPage(runner, PageLoader::PageSettingsApiAvailableCountries, options);
    if (QTest::currentTestFailed())
        return;
    ApiCountryListModel *model = pickerModel(runner, "ApiCountryListModel");

    QQuickItem *chips = runner.findItem(QStringLiteral("countryUseCaseChips"));
    QVERIFY(chips);
    QVERIFY(chips->isVisible());
    QCOMPARE(chips->height(), 34.0);
    QQuickItem *all = runner.findItem(QStringLiteral("useCaseChip_all"));
    QVERIFY(all);
    // With the full list this reads "All · 37". Favourites and the allowlist location are counted
    // in it as well.
    QCOMPARE(all->property("text").toString(), QStringLiteral("All · %1").arg(kLocations.size()));
    QVERIFY(all->property("checked").toBool());
    QQuickItem *allowlist = runner.findItem(QStringLiteral("useCaseChip_allowlist"));
    QVERIFY(allowlist);
    // The one is Greenland, offered because the service entry gives "ru" as the user's country.
    QCOMPARE(allowlist->property("text").toString(), QStringLiteral("Allowlists · 1"));
    QVERIFY(runner.findItem(QStringLiteral("useCaseChip_favorites")));

    // The allowlist use case has its banner.
    QVERIFY(runner.click(QStringLiteral("useCaseChip_allowlist")));
    // The model changes during the click and is compared at once; the QML side follows through
    // bindings and is waited for.
    QCOMPARE(model->activeUseCaseId(), QStringLiteral("allowlist"));
    QTRY_VERIFY(allowlist->property("checked").toBool());
    QQuickItem *banner = runner.findItem(QStringLiteral("useCaseNotification"));
    QVERIFY(banner);
    QTRY_VERIFY(banner->isVisible());
    QCOMPARE(banner->property("text").toString(), QStringLiteral("For networks with allowlists"));
    runner.shot(QStringLiteral("allowlist"));
    QVERIFY(runner.click(QStringLiteral("useCaseChip_all")));
    QTRY_VERIFY(!banner->isVisible());

    // A region header: its name and count, a chevron, and a tap collapses it.
    QQuickItem *europe = runner.findItem(QStringLiteral("sectionHeader_europe"));
    QVERIFY(europe);
    QTRY_COMPARE(europe->property("title").toString(), QStringLiteral("Europe"));
    // The number in the header is compared with the model's own count, so the test stays right
    // when kLocations changes.
    QCOMPARE(europe->property("count").toInt(), model->sectionCount(QStringLiteral("europe")));
    QVERIFY(europe->property("canToggle").toBool());
    QVERIFY(!europe->property("collapsed").toBool());
    QVERIFY(runner.click(QStringLiteral("sectionHeader_europe")));
    QVERIFY(model->isSectionCollapsed(QStringLiteral("europe")));
    QTRY_VERIFY(europe->property("collapsed").toBool());
    runner.shot(QStringLiteral("europe-collapsed"));
    QVERIFY(runner.click(QStringLiteral("sectionHeader_europe")));
    QVERIFY(!model->isSectionCollapsed(QStringLiteral("europe")));

    // Keyboard: Space on the focused header toggles it too.
    europe = runner.findItem(QStringLiteral("sectionHeader_europe"));
    // The header has been looked up again first, because a change of the rows can make the list
    // replace its items and leave an old pointer behind. The key press goes to whatever has the
    // focus, so the header must have it.
    europe->forceActiveFocus();
    runner.pressKey(Qt::Key_Space);
    QVERIFY(model->isSectionCollapsed(QStringLiteral("europe")));
    runner.pressKey(Qt::Key_Space);
    QVERIFY(!model->isSectionCollapsed(QStringLiteral("europe")));

    // During a search: no chevron, taps ignored.
    typeIntoSearch(runner, QStringLiteral("land"));
    // The rows are rebuilt for the search, so the header is looked up afresh once the search is
    // active.
    QTRY_VERIFY(model->isSearchActive());
    europe = runner.findItem(QStringLiteral("sectionHeader_europe"));
    QVERIFY(europe);
    QTRY_VERIFY(!europe->property("canToggle").toBool());
    // click() must still succeed here, as the header is on screen. What must not happen is the
    // collapse, which the next line checks.
    QVERIFY(runner.click(QStringLiteral("sectionHeader_europe")));
    QVERIFY(!model->isSectionCollapsed(QStringLiteral("europe")));
    runner.shot(QStringLiteral("search-headers"));
    setValue(runner, QStringLiteral("countrySearchField"), "text", QString());
    QTRY_VERIFY(!model->isSearchActive());

    // The sort sheet.
    QVERIFY(runner.click(QStringLiteral("countrySortButton")));
    QObject *sheet = runner.findObject(QStringLiteral("sortCountriesDrawer"));
    QVERIFY(sheet);
    // A popup's `opened` becomes true when its opening animation has ended, and `visible` becomes
    // false when the closing one has. Waiting for them keeps clicks from landing on a moving
    // sheet.
    QTRY_VERIFY(sheet->property("opened").toBool());
    QQuickItem *byRegion = runner.findItem(QStringLiteral("sortByRegion"));
    QVERIFY(byRegion);
    QVERIFY(byRegion->property("checked").toBool());
    runner.shot(QStringLiteral("sort-sheet"));
    QVERIFY(runner.click(QStringLiteral("sortAlphabetically")));
    // 1 is the alphabetical order, 0 the one by region.
    QCOMPARE(model->sortMode(), 1);
    QTRY_VERIFY(!sheet->property("visible").toBool());
    // Without groups there are no region headers, so the header's item has to disappear from the
    // list too.
    QVERIFY(!model->isGrouped());
    QTRY_VERIFY(!runner.findItem(QStringLiteral("sectionHeader_europe"), 0));
    runner.shot(QStringLiteral("alphabetical"));

    // Reopened, the sheet shows the mode now set.
    QVERIFY(runner.click(QStringLiteral("countrySortButton")));
    QTRY_VERIFY(sheet->property("opened").toBool());
    QVERIFY(valueOf(runner, QStringLiteral("sortAlphabetically"), "checked").toBool());
    QVERIFY(!byRegion->property("checked").toBool());
    QVERIFY(runner.click(QStringLiteral("sortByRegion")));
    QCOMPARE(model->sortMode(), 0);
    QTRY_VERIFY(!sheet->property("visible").toBool());
    QCOMPARE(runner.problems(), QStringList{});
}

// With Greenland gone and no favourites stored, "all" is the only use case left, and there is
// nothing to choose between. The user's country is still "ru", so it is the missing location that
// takes the allowlist chip away.
void TestLocationPicker::singleUseCaseHasNoChips()
{
    ScenarioRunner runner(QStringLiteral("locations-one-use-case"));
    Options options;
    options.locations = withoutAllowlist();
    openPage(runner, PageLoader::PageSettingsApiAvailableCountries, options);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(pickerModel(runner, "ApiCountryListModel")->useCases().size(), 1);
    QQuickItem *chips = runner.findItem(QStringLiteral("countryUseCaseChips"));
    QVERIFY(chips);
    QVERIFY(!chips->isVisible());
    // The row must give up its height as well: hidden but still 34 high, it would leave a gap
    // above the list.
    QCOMPARE(chips->height(), 0.0);
    QCOMPARE(runner.problems(), QStringList{});
}

// A search that finds nothing says so, and "Show all" clears both the search
// and the use case.
void TestLocationPicker::emptyStateShowsAll()
{
    ScenarioRunner runner(QStringLiteral("locations-empty"));
    openPage(runner, PageLoader::PageSettingsApiAvailableCountries);
    if (QTest::currentTestFailed())
        return;
    ApiCountryListModel *model = pickerModel(runner, "ApiCountryListModel");
    QQuickItem *empty = runner.findItem(QStringLiteral("countriesEmptyState"));
    QVERIFY(empty);
    QVERIFY(!empty->isVisible());

    // No name in kLocations contains these letters.
    typeIntoSearch(runner, QStringLiteral("qqq"));
    QTRY_VERIFY(empty->isVisible());
    QCOMPARE(empty->property("title").toString(),
             QStringLiteral("Nothing found. Check the spelling or change your query"));
    runner.shot(QStringLiteral("nothing-found"));

    // Inside a category the title names it.
    model->setActiveUseCaseId(QStringLiteral("allowlist"));
    QTRY_COMPARE(empty->property("title").toString(),
                 QStringLiteral("Nothing found in \"Allowlists\""));

    // Search and use case are both set at this point. Clearing only the search would leave the
    // allowlist filter on, with a single location shown, so the lines below check both.
    QVERIFY(runner.click(QStringLiteral("countriesShowAllButton")));
    QCOMPARE(valueOf(runner, QStringLiteral("countrySearchField"), "text").toString(), QString());
    QCOMPARE(model->searchText(), QString());
    QCOMPARE(model->activeUseCaseId(), QStringLiteral("all"));
    QTRY_VERIFY(!empty->isVisible());
    QCOMPARE(runner.problems(), QStringList{});
}

// Scrolled so that the next region's header reaches the pinned one, the
// pinned header moves up by the overlap.
void TestLocationPicker::stickyHeaderIsPushedUp()
{
    ScenarioRunner runner(QStringLiteral("locations-sticky"));
    openPage(runner, PageLoader::PageSettingsApiAvailableCountries);
    if (QTest::currentTestFailed())
        return;
    ApiCountryListModel *model = pickerModel(runner, "ApiCountryListModel");
    auto *list = runner.findItem(QStringLiteral("countryList"));
    QVERIFY(list);
    QQuickItem *sticky = runner.findItem(QStringLiteral("stickySectionHeader"));
    QVERIFY(sticky);

    // Half-way down the European rows: the sticky header shows their region.
    const int asiaRow = model->rowForSectionHeader(QStringLiteral("asia"));
    // Row 0 would mean that there are no European rows above the Asian header, and the positions
    // used below would make no sense.
    QVERIFY(asiaRow > 0);
    // Puts the sixth row before the Asian header at the top of the view, so the next region is
    // still some way below the pinned header.
    QMetaObject::invokeMethod(list, "positionViewAtIndex", Q_ARG(int, asiaRow - 6),
                              Q_ARG(int, 0 /* ListView.Beginning */));
    QTRY_VERIFY(sticky->isVisible());
    // The height of the strip at the top of the list that the pinned block covers. The sticky
    // header sits right below it.
    const qreal covered = sticky->property("coveredHeight").toReal();
    QVERIFY(covered > 0);
    // No overlap yet, so no push.
    QTRY_COMPARE(sticky->property("pushOffset").toReal(), 0.0);
    // Compared by its beginning, since a region can have sections of its own whose keys start with
    // the region's.
    QVERIFY(sticky->property("sectionKey").toString().startsWith(QLatin1String("europe")));
    runner.shot(QStringLiteral("sticky"));

    // The Asian header arrives under it: half of the sticky header is pushed out.
    QMetaObject::invokeMethod(list, "positionViewAtIndex", Q_ARG(int, asiaRow),
                              Q_ARG(int, 0 /* ListView.Beginning */));
    const qreal stickyHeight = sticky->implicitHeight();
    QVERIFY(stickyHeight > 0);
    // positionViewAtIndex has put the Asian header at the very top. Moving the content back by
    // `covered` brings it to where the sticky header starts, and by half a header more leaves the
    // two overlapping by half. With 100 covered and a header of 40, the Asian header lands at 120
    // while the sticky one reaches from 100 to 140, an overlap of 20.
    list->setProperty("contentY", list->property("contentY").toReal() - covered - stickyHeight / 2);
    // Makes the list lay out its rows for the new position now and not with the next frame.
    QMetaObject::invokeMethod(list, "forceLayout");
    QTRY_VERIFY(sticky->property("pushOffset").toReal() < -1);
    QVERIFY(sticky->property("sectionKey").toString().startsWith(QLatin1String("europe")));
    // Cut at the pinned block: what is pushed out is not drawn over it.
    QCOMPARE(sticky->y(), list->y() + sticky->property("coveredHeight").toReal());
    // The item keeps its top edge and loses height, so the part pushed out is cut off and not
    // moved over the pinned block.
    QVERIFY(sticky->height() < sticky->implicitHeight());
    QVERIFY(sticky->isVisible());
    // The software renderer of the offscreen tests can leave rows that moved
    // under the pinned block at their old places; the list is drawn afresh.
    QSignalSpy frame(runner.window(), &QQuickWindow::frameSwapped);
    list->setOpacity(0.99);
    // wait() returns true only for a frame swapped after the call, so the list is really drawn at
    // the first opacity before the second one is set.
    QVERIFY(frame.wait(5000));
    list->setOpacity(1);
    QVERIFY(frame.wait(5000));
    runner.shot(QStringLiteral("sticky-pushed"));

    // Toggling the pinned header brings its region's header under the pinned block.
    const QString key = sticky->property("sectionKey").toString();
    // The key has been read before the click, because the pinned header can belong to another
    // region once the rows have gone.
    QVERIFY(runner.click(QStringLiteral("stickySectionHeader")));
    QVERIFY(model->isSectionCollapsed(key));
    const int headerRow = model->rowForSectionHeader(key);
    QTRY_VERIFY(shownInList(runner.findItem(QStringLiteral("sectionHeader_") + key, 0), list));
    QVERIFY(headerRow >= 0);
    QCOMPARE(runner.problems(), QStringList{});
}

// One row for each case of the choice: allowed, pointless, and refused in each of the three
// states. An empty notification means that none is expected.
void TestLocationPicker::chooseLocation_data()
{
    QTest::addColumn<int>("state"); // Vpn::ConnectionState
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("notification");
    // Whether the choice must reach the gateway.
    QTest::addColumn<bool>("requested");

    QTest::newRow("another location") << int(Vpn::Disconnected) << "fi" << QString() << true;
    // Nothing is sent and nothing is said.
    QTest::newRow("the current location")
            << int(Vpn::Disconnected) << kCurrent << QString() << false;
    QTest::newRow("connecting")
            << int(Vpn::Connecting) << "fi"
            << "Unable change server location while trying to make an active connection" << false;
    // Preparing counts as an attempt to connect, with the same message as Connecting; an
    // established connection has a message of its own.
    QTest::newRow("preparing")
            << int(Vpn::Preparing) << "fi"
            << "Unable change server location while trying to make an active connection" << false;
    QTest::newRow("connected")
            << int(Vpn::Connected) << "fi"
            << "Unable change server location while there is an active connection" << false;
}

// A location change goes to the gateway under the busy overlay; while a tunnel
// is up or being made it is refused with a notification, and the current
// location changes nothing.
void TestLocationPicker::chooseLocation()
{
    QFETCH(int, state);
    QFETCH(QString, code);
    QFETCH(QString, notification);
    QFETCH(bool, requested);

    ScenarioRunner runner(QStringLiteral("locations-choose"));
    openPage(runner, PageLoader::PageSettingsApiAvailableCountries);
    if (QTest::currentTestFailed())
        return;
    // Set for the refused cases too, so a request sent by mistake would get a proper answer and
    // show up in the count below.
    m_gateway.setRoute("/v1/config",
                       FakeApiGateway::Reply::json(configReply(code)).withDelay(kGatewayDelayMs));
    // No tunnel is made. The state is announced by emitting the connection controller's signal,
    // and the test goes on once the object that QML sees reports it as connected or in progress.
    if (state != int(Vpn::Disconnected)) {
        auto *connection = runner.root()->findChild<ConnectionController *>();
        QVERIFY(connection);
        emit connection->connectionStateChanged(Vpn::ConnectionState(state));
        QObject *ui = context(runner, "ConnectionController");
        QTRY_VERIFY(ui->property("isConnected").toBool() ||
                    ui->property("isConnectionInProgress").toBool());
    }

    QObject *busy = runner.findObject(QStringLiteral("busyOverlay"));
    QVERIFY(busy);
    // Stays true once the overlay has been seen. It is declared before the timer, so it outlives
    // the timer whose slot writes to it.
    bool busyShown = false;
    QTimer probe;
    // The reply takes 2000 ms, which leaves room for about 40 looks at the overlay, so it cannot
    // be missed between two of them.
    probe.setInterval(50);
    connect(&probe, &QTimer::timeout,
            [&] { busyShown = busyShown || busy->property("visible").toBool(); });
    // The search brings the row onto the screen, wherever the list was standing.
    typeIntoSearch(runner, nameOf(code).toLower());
    QTRY_VERIFY(isShown(runner, QStringLiteral("countryRow_") + code));
    // Called before the probe starts, so that its work is not counted as a freeze of the window
    // during the change.
    runner.compilePages();
    GuiThreadProbe live;
    probe.start();
    live.start();
    QVERIFY(runner.click(QStringLiteral("countryRow_") + code));
    // The request is waited for first. Right after the click the overlay may not be up yet, and
    // the next line would take that for the end of the call.
    if (requested)
        QTRY_VERIFY_WITH_TIMEOUT(m_gateway.requestCount() >= 1, 20000);
    QTRY_VERIFY(!busy->property("visible").toBool());
    probe.stop();
    live.stop();
    if (requested)
        qInfo("location change over a gateway %d ms slow: worst lateness %lld ms", kGatewayDelayMs,
              live.worstLatenessMs());
    // Measures whether the window's thread kept running during the call. It applies to the refused
    // cases as well.
    QVERIFY2(live.report(QLatin1String(QTest::currentTestFunction())),
             "the window froze (figures above)");

    const auto requests = m_gateway.requests();
    if (requested) {
        QVERIFY(busyShown);
        // Exactly one request: the change alone, without a reload of the account after it.
        QCOMPARE(requests.size(), 1);
        QCOMPARE(requests.first().path, QStringLiteral("/v1/config"));
        QCOMPARE(bodyOf(requests.first()).value("server_country_code").toString(), code);
        // A fresh repository on the same settings shows what was stored and not what the window
        // believes. The id is unchanged, so the service was updated in place. Storing follows the
        // reply, hence the waiting comparison.
        SecureServersRepository servers(runner.settings());
        QTRY_COMPARE(servers.apiV2Config(m_serverId)->apiConfig.serverCountryCode, code);
    } else {
        QCOMPARE(pathsOf(requests), QStringList());
        QVERIFY(!busyShown);
    }
    // Three cases: the expected message, no message for the current location, and a successful
    // change, whose message is not checked here.
    if (!notification.isEmpty())
        QTRY_COMPARE(snackbarText(runner, QStringLiteral("notificationSnackbar")), notification);
    else if (!requested)
        QCOMPARE(snackbarText(runner, QStringLiteral("notificationSnackbar")), QString());
    runner.shot(QStringLiteral("chosen"));
    QCOMPARE(runner.problems(), QStringList{});
}

// The picker opens on the current location, its collapsed regions opened;
// the files page stays at its top and opens on the favourites.
void TestLocationPicker::opensOnCurrentLocation()
{
    // Outlives the block below, because the hook writes to it by reference and the checks after
    // openPage() read it. The blocks also make sure that the first runner is gone before the
    // second is made.
    QString currentKey;
    {
        ScenarioRunner runner(QStringLiteral("locations-open-current"));
        Options options;
        options.beforeOpen = [&currentKey](ApiCountryListModel *model) {
            // Has to be read before anything is collapsed, while the location still has a row.
            currentKey = model->sectionKeyAtRow(model->rowForCountryCode(kCurrent));
            // Every region collapsed, the current one's too.
            for (const QString &key : { QStringLiteral("europe"), QStringLiteral("asia"),
                                        QStringLiteral("americas"), QStringLiteral("africa") })
                model->setSectionCollapsed(key, true);
            // The location's own section may lie inside one of the four regions, in which case the
            // loop above has not collapsed it.
            model->setSectionCollapsed(currentKey, true);
        };
        openPage(runner, PageLoader::PageSettingsApiAvailableCountries, options);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(!currentKey.isEmpty());
        ApiCountryListModel *model = pickerModel(runner, "ApiCountryListModel");
        QQuickItem *list = runner.findItem(QStringLiteral("countryList"));
        QTRY_VERIFY(shownInList(runner.findItem(QStringLiteral("countryRow_nl"), 0), list));
        // Walks up from the location's section to the outermost region, whose parent key is empty.
        // A single level left collapsed would hide the row.
        for (QString key = currentKey; !key.isEmpty(); key = model->parentSectionKey(key))
            QVERIFY2(!model->isSectionCollapsed(key), qPrintable(key));
        // Only the way to the current location is opened; the other regions stay as the user left
        // them.
        QVERIFY(model->isSectionCollapsed(QStringLiteral("asia")));
        runner.shot(QStringLiteral("current-shown"));
        QCOMPARE(runner.problems(), QStringList{});
    }
    {
        ScenarioRunner runner(QStringLiteral("files-open"));
        Options options;
        options.favourites = { QStringLiteral("za") };
        openPage(runner, PageLoader::PageSettingsApiNativeConfigs, options);
        if (QTest::currentTestFailed())
            return;
        ApiCountryListModel *model = pickerModel(runner, "ApiConfigsCountryListModel");
        QCOMPARE(model->activeUseCaseId(), QStringLiteral("favorites"));
        QQuickItem *list = runner.findItem(QStringLiteral("countryList"));
        QTRY_VERIFY(runner.findItem(QStringLiteral("countryRow_za"), 0));
        // The top of a ListView is at originY, which need not be 0, because the list adjusts it as
        // rows change.
        QCOMPARE(list->property("contentY").toReal(), list->property("originY").toReal());
        QCOMPARE(ScenarioRunner::unnamedInteractiveItems(currentPageItem(runner)), QStringList{});
        runner.shot(QStringLiteral("files-favourites"));
        QCOMPARE(runner.problems(), QStringList{});
    }
}

// A 16th favourite is refused with a snackbar whose "Show" opens the favourites.
void TestLocationPicker::favoritesLimit()
{
    ScenarioRunner runner(QStringLiteral("locations-favourites"));
    Options options;
    // Neither Finland nor the current location, so the page opens on all.
    for (int i = 1; options.favourites.size() < 15; ++i) {
        // Starts at index 1, which leaves Finland out, and skips index 10, the current location.
        // So indexes 1 to 9 and 11 to 16 are taken, Sweden to Czechia, which makes 15.
        if (QLatin1String(kLocations.at(i).code) != kCurrent)
            options.favourites.append(QString::fromLatin1(kLocations.at(i).code));
    }
    openPage(runner, PageLoader::PageSettingsApiAvailableCountries, options);
    if (QTest::currentTestFailed())
        return;
    ApiCountryListModel *model = pickerModel(runner, "ApiCountryListModel");
    QCOMPARE(model->favorites().size(), 15);

    typeIntoSearch(runner, QStringLiteral("finland"));
    QTRY_VERIFY(runner.findItem(QStringLiteral("countryRow_fi"), 0));
    QQuickItem *star = runner.findItem(QStringLiteral("countryRow_fi_favorite"));
    QVERIFY(star);
    // The name tells that Finland is not a favourite yet, so the click below tries to add it and
    // not to remove it.
    QCOMPARE(star->property("accessibleName").toString(), QStringLiteral("Add to favorites"));
    QVERIFY(runner.click(QStringLiteral("countryRow_fi_favorite")));
    QTRY_COMPARE(snackbarText(runner, QStringLiteral("favoritesLimitSnackbar")),
                 QStringLiteral("You already have 15 locations in favorites. Remove one"));
    // Checked in the model as well: the message alone would not show that the 16th was left out.
    QVERIFY(!model->favorites().contains(QStringLiteral("fi")));
    runner.shot(QStringLiteral("limit"));

    QVERIFY(runner.click(QStringLiteral("favoritesLimitSnackbarAction")));
    // The "finland" search is still in the field after this, and Finland is not among the
    // favourites, so it is cleared before the next row is looked for.
    QCOMPARE(model->activeUseCaseId(), QStringLiteral("favorites"));

    // One removed, and it is stored.
    setValue(runner, QStringLiteral("countrySearchField"), "text", QString());
    const QString removed = options.favourites.first();
    typeIntoSearch(runner, nameOf(removed).toLower());
    QTRY_VERIFY(isShown(runner, QStringLiteral("countryRow_") + removed));
    QVERIFY(runner.click(QStringLiteral("countryRow_") + removed + QStringLiteral("_favorite")));
    QTRY_VERIFY(!model->favorites().contains(removed));
    // Read through a new repository, so the removal is known to be stored and not only shown: 15
    // less one.
    QCOMPARE(SecureAppSettingsRepository(runner.settings()).favoriteLocations(m_serverId).size(),
             14);
    QCOMPARE(runner.problems(), QStringList{});
}

// A native file issued for a location is written 0600 and reported; an
// issued one is revoked after the question, and the list follows the account.
void TestLocationPicker::nativeFiles()
{
    ScenarioRunner runner(QStringLiteral("files"));
    Options options;
    options.issued = { QStringLiteral("fi") };
    // Both rows are favourites, so the page opens with one issued and one unissued location in
    // view and no search is needed.
    options.favourites = { QStringLiteral("fi"), QStringLiteral("se") };
    openPage(runner, PageLoader::PageSettingsApiNativeConfigs, options);
    if (QTest::currentTestFailed())
        return;
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QObject *busy = runner.findObject(QStringLiteral("busyOverlay"));
    QVERIFY(busy);
    bool busyShown = false;
    QTimer probe;
    probe.setInterval(50);
    connect(&probe, &QTimer::timeout,
            [&] { busyShown = busyShown || busy->property("visible").toBool(); });

    QTRY_VERIFY(runner.findItem(QStringLiteral("countryRow_se"), 0));
    // The options button belongs to an issued file. It is there for Finland and not for Sweden,
    // which changes as the account does.
    QVERIFY(isShown(runner, QStringLiteral("optionsButton_fi"), 5000));
    QVERIFY(!isShown(runner, QStringLiteral("optionsButton_se"), 5000));
    runner.shot(QStringLiteral("files"));

    // Issue.
    const QString path = dir.filePath(QStringLiteral("se.conf"));
    m_gateway.setRoute("/v1/native_config",
                       FakeApiGateway::Reply::json(
                               compact(QJsonObject{ { "http_status", 200 },
                                                    { "config",
                                                      "[Interface]\nPrivateKey = "
                                                      "$WIREGUARD_CLIENT_PRIVATE_KEY\n" } }))
                               .withDelay(kGatewayDelayMs));
    // Takes the place of the account reply set by openPage() before the click, so the next load of
    // the account already lists the Swedish file.
    m_gateway.setRoute("/v1/account_info",
                       FakeApiGateway::Reply::json(accountReply(
                               kLocations, { QStringLiteral("fi"), QStringLiteral("se") })));
    // The window's dialog takes only an existing file as its selection: the
    // user picks one already there, readable by all, and the saved file is
    // then the owner's alone.
    {
        // The inner block closes the file before the program writes to it. The permissions are set
        // explicitly, so the result does not depend on the umask.
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        QVERIFY(old.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                   QFileDevice::ReadGroup | QFileDevice::ReadOther));
    }
    // Confirms the starting mode. Without it the 0600 found later could have been there all along.
    QCOMPARE(modeOf(path), 0644);
    // The answer has to be ready before the click that opens the dialog.
    runner.answerFileDialog(path);
    runner.compilePages();
    GuiThreadProbe live;
    probe.start();
    live.start();
    QVERIFY(runner.click(QStringLiteral("downloadButton_se")));
    // The message marks the end of the whole operation, gateway delay included, so the checks
    // after it need no waiting of their own.
    QTRY_COMPARE_WITH_TIMEOUT(snackbarText(runner, QStringLiteral("notificationSnackbar")),
                              QStringLiteral("Config file saved"), 20000);
    probe.stop();
    live.stop();
    qInfo("native file issued over a gateway %d ms slow: worst lateness %lld ms", kGatewayDelayMs,
          live.worstLatenessMs());
    QVERIFY2(live.report(QLatin1String(QTest::currentTestFunction())),
             "the window froze (figures above)");
    QVERIFY(busyShown);
    QVERIFY(!busy->property("visible").toBool());
    QVERIFY(QFile::exists(path));
    QCOMPARE(modeOf(path), 0600);
    auto requests = m_gateway.requests();
    QVERIFY(!requests.isEmpty());
    // Only the first request is fixed here, since others may follow it when the account is loaded
    // again.
    QCOMPARE(requests.first().path, QStringLiteral("/v1/native_config"));
    QCOMPARE(bodyOf(requests.first()).value("server_country_code").toString(),
             QStringLiteral("se"));
    QTRY_VERIFY(isShown(runner, QStringLiteral("optionsButton_se"), 5000));

    // Revoke, through the options sheet and the question.
    m_gateway.clearRequests();
    m_gateway.setRoute(
            "/v1/revoke_native_config",
            FakeApiGateway::Reply::json(R"({"http_status":200})").withDelay(kGatewayDelayMs));
    // Finland is gone from the account from now on; the list can only learn this by loading the
    // account again.
    m_gateway.setRoute(
            "/v1/account_info",
            FakeApiGateway::Reply::json(accountReply(kLocations, { QStringLiteral("se") })));
    QVERIFY(runner.click(QStringLiteral("optionsButton_fi")));
    QObject *sheet = runner.findObject(QStringLiteral("configOptionsSheet"));
    QVERIFY(sheet);
    QTRY_VERIFY(sheet->property("opened").toBool());
    runner.shot(QStringLiteral("options"));
    QVERIFY(runner.click(QStringLiteral("revokeConfigItem")));
    QQuickItem *header = runner.findItem(QStringLiteral("questionHeader"));
    QVERIFY(header);
    QTRY_COMPARE(header->property("text").toString(),
                 QStringLiteral("Revoke the current Finland configuration file?"));
    QObject *question = runner.findObject(QStringLiteral("questionDrawer"));
    QVERIFY(question);
    QTRY_VERIFY(question->property("opened").toBool());
    QCOMPARE(valueOf(runner, QStringLiteral("questionYesButton"), "text").toString(),
             QStringLiteral("Continue"));
    runner.shot(QStringLiteral("revoke-question"));
    // Still true from the issue above, so it is reset to show that the overlay appears for the
    // revoke too.
    busyShown = false;
    probe.start();
    live.start();
    QVERIFY(runner.click(QStringLiteral("questionYesButton")));
    // The text differs from the earlier message, so a snackbar left from the issue cannot satisfy
    // this.
    QTRY_COMPARE_WITH_TIMEOUT(snackbarText(runner, QStringLiteral("notificationSnackbar")),
                              QStringLiteral("The config has been revoked"), 20000);
    probe.stop();
    live.stop();
    qInfo("native file revoked over a gateway %d ms slow: worst lateness %lld ms", kGatewayDelayMs,
          live.worstLatenessMs());
    QVERIFY2(live.report(QLatin1String(QTest::currentTestFunction())),
             "the window froze (figures above)");
    QVERIFY(busyShown);
    QTRY_VERIFY(!sheet->property("visible").toBool());
    requests = m_gateway.requests();
    // Both the number and the order count: revoke first, then one reload of the account. The other
    // way round, the reload would still list the revoked file.
    QCOMPARE(pathsOf(requests), (QStringList{ "/v1/revoke_native_config", "/v1/account_info" }));
    QCOMPARE(bodyOf(requests.first()).value("server_country_code").toString(),
             QStringLiteral("fi"));
    QTRY_VERIFY(!isShown(runner, QStringLiteral("optionsButton_fi"), 5000));
    runner.shot(QStringLiteral("revoked"));
    QCOMPARE(runner.problems(), QStringList{});
}

// A cancelled file dialog issues nothing and shows nothing.
void TestLocationPicker::nativeFileDialogCancelled()
{
    ScenarioRunner runner(QStringLiteral("files-cancel"));
    Options options;
    options.favourites = { QStringLiteral("de") };
    openPage(runner, PageLoader::PageSettingsApiNativeConfigs, options);
    if (QTest::currentTestFailed())
        return;
    QTRY_VERIFY(runner.findItem(QStringLiteral("countryRow_de"), 0));
    runner.cancelFileDialog();
    // Clicks the row itself, while nativeFiles() uses the download button.
    QVERIFY(runner.click(QStringLiteral("countryRow_de")));
    QObject *dialog = runner.findObject(QStringLiteral("mainFileDialog"));
    QVERIFY(dialog);
    QTRY_VERIFY(!dialog->property("visible").toBool());
    // The dialog comes before the request. Asked the other way round, the gateway would issue a
    // file that is then saved nowhere.
    QCOMPARE(m_gateway.requestCount(), 0);
    QCOMPARE(snackbarText(runner, QStringLiteral("notificationSnackbar")), QString());
    QCOMPARE(runner.problems(), QStringList{});
}

// A file whose location has a newer server shows "Update available" and the
// page's notice; its download button asks before issuing a new one, and
// "Cancel" issues nothing.
void TestLocationPicker::nativeFileUpdateAndRegenerate()
{
    ScenarioRunner runner(QStringLiteral("files-update"));
    Options options;
    options.favourites = { QStringLiteral("fi") };
    // Replaces the issued files in the account reply. The server was updated on 1 June and the
    // file downloaded on 1 January of the same year, so the file is older than its server.
    options.accountExtra = {
        { "issued_configs",
          QJsonArray{ QJsonObject{ { "source_type", "country_config" },
                                   { "server_country_code", "fi" },
                                   { "last_downloaded", "2026-01-01T00:00:00Z" },
                                   { "worker_last_updated", "2026-06-01T00:00:00Z" } } } }
    };
    openPage(runner, PageLoader::PageSettingsApiNativeConfigs, options);
    if (QTest::currentTestFailed())
        return;
    QTRY_VERIFY(isShown(runner, QStringLiteral("countryRow_fi")));
    QCOMPARE(valueOf(runner, QStringLiteral("countryRow_fi"), "subtitle").toString(),
             QStringLiteral("Update available"));
    QTRY_VERIFY(isShown(runner, QStringLiteral("expiredConfigsNotification")));
    runner.shot(QStringLiteral("update-available"));

    QVERIFY(runner.click(QStringLiteral("downloadButton_fi")));
    QObject *question = runner.findObject(QStringLiteral("questionDrawer"));
    QVERIFY(question);
    QTRY_VERIFY(question->property("opened").toBool());
    QCOMPARE(valueOf(runner, QStringLiteral("questionHeader"), "text").toString(),
             QStringLiteral("Generate a new Finland configuration file?"));
    QCOMPARE(valueOf(runner, QStringLiteral("questionDescription"), "text").toString(),
             QStringLiteral("Your previous configuration file will no longer work, and it will "
                            "not be possible to connect using it"));
    QCOMPARE(valueOf(runner, QStringLiteral("questionYesButton"), "text").toString(),
             QStringLiteral("Download"));
    QVERIFY(runner.click(QStringLiteral("questionNoButton")));
    QTRY_VERIFY(!question->property("visible").toBool());
    // Neither the question nor its "Cancel" sends anything. A new file would make the old one
    // useless, so the request may only follow "Download".
    QCOMPARE(m_gateway.requestCount(), 0);
    QCOMPARE(runner.problems(), QStringList{});
}

// The account reload that follows a revoke resets the locations; the list
// stays where the user had scrolled it.
void TestLocationPicker::accountRefreshKeepsScroll()
{
    ScenarioRunner runner(QStringLiteral("files-refresh"));
    openPage(runner, PageLoader::PageSettingsApiNativeConfigs);
    if (QTest::currentTestFailed())
        return;
    QQuickItem *list = runner.findItem(QStringLiteral("countryList"));
    QVERIFY(list);
    // Counted from originY, the list's real top. The layout is then forced, so that the rows at
    // the new place exist when they are asked for.
    list->setProperty("contentY", list->property("originY").toReal() + 600);
    QMetaObject::invokeMethod(list, "forceLayout");
    // The row in the middle of the view: what the user is looking at.
    const auto middleRow = [list] {
        int row = -1;
        // indexAt takes content coordinates, so the scroll position is added to half the view's
        // height. It gives -1 where there is no row.
        QMetaObject::invokeMethod(
                list, "indexAt", Q_RETURN_ARG(int, row), Q_ARG(qreal, list->width() / 2),
                Q_ARG(qreal, list->property("contentY").toReal() + list->height() / 2));
        return row;
    };
    const int before = middleRow();
    // Shows that the list has really been scrolled. At the top, an unchanged row would prove
    // nothing.
    QVERIFY(before > 5);

    auto *subscription =
            qobject_cast<SubscriptionUiController *>(context(runner, "SubscriptionUiController"));
    m_gateway.setRoute(
            "/v1/account_info",
            FakeApiGateway::Reply::json(accountReply(kLocations, { QStringLiteral("se") })));
    // Created before the call, or the signal sent during it would be missed.
    QSignalSpy refreshed(pickerModel(runner, "ApiConfigsCountryListModel"),
                         &ApiCountryListModel::sourceRefreshed);
    // Loads the account directly, which resets the model without going through the sheet and the
    // question of a revoke.
    QVERIFY(subscription->getAccountInfo(m_serverId, true));
    // The refresh has happened by the time the call returns, so there is no waiting. The position
    // may be restored a little later, which the next line allows for.
    QVERIFY(!refreshed.isEmpty());
    QTRY_COMPARE(middleRow(), before);
    runner.shot(QStringLiteral("refreshed"));
    QCOMPARE(runner.problems(), QStringList{});
}

// An expired subscription is said above the list, with the renewal button
// when the service offers renewal outside a store; the settings button loads
// the account and asks for the service's information page.
void TestLocationPicker::subscriptionStateAndServiceInfo()
{
    ScenarioRunner runner(QStringLiteral("locations-expired"));
    Options options;
    // A date long past, so the test does not depend on the day it runs.
    options.apiChanges = { { "subscription",
                             QJsonObject{ { "end_date", "2001-01-01T00:00:00Z" } } } };
    options.accountExtra = { { "is_renewal_available", true } };
    openPage(runner, PageLoader::PageSettingsApiAvailableCountries, options);
    if (QTest::currentTestFailed())
        return;
    QTRY_VERIFY(isShown(runner, QStringLiteral("subscriptionStateText")));
    QCOMPARE(valueOf(runner, QStringLiteral("subscriptionStateText"), "text").toString(),
             QStringLiteral("Subscription expired"));
    QVERIFY(isShown(runner, QStringLiteral("renewSubscriptionButton")));
    runner.shot(QStringLiteral("expired"));

    auto *pages = qobject_cast<PageController *>(context(runner, "PageController"));
    // Made after openPage(), so the navigation to the picker itself is not counted.
    QSignalSpy navigation(pages, &PageController::goToPage);
    m_gateway.setRoute("/v1/account_info", FakeApiGateway::Reply::json(accountReply(kLocations)));
    QVERIFY(runner.click(QStringLiteral("serverInfoButton")));
    QTRY_COMPARE(navigation.size(), 1);
    // The first argument of the first emission is the page asked for.
    QCOMPARE(navigation.first().first().value<PageLoader::PageEnum>(),
             PageLoader::PageSettingsApiServerInfo);
    // One load of the account and nothing else; the load made by openPage() has been cleared from
    // the record.
    QCOMPARE(pathsOf(m_gateway.requests()), QStringList{ "/v1/account_info" });
    QCOMPARE(runner.problems(), QStringList{});
}

CORVANE_SCENARIO_MAIN(TestLocationPicker)
#include "tst_locationpicker.moc"
