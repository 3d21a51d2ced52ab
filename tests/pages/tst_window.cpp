// The window and its start page, played over the real composition root: how
// it starts, the tabs and the stack, Escape, the controllers' messages and
// navigation requests, the sheets, the captcha and the file dialog.
#include "app/corecontroller.h"
#include "app/corvaneapplication.h"
#include "app/services/pagecontroller.h"
#include "app/services/systemcontroller.h"
#include "app/ui/connectionuicontroller.h"
#include "app/ui/importuicontroller.h"
#include "app/ui/installuicontroller.h"
#include "app/ui/serversuicontroller.h"
#include "app/ui/settingsuicontroller.h"
#include "app/ui/subscriptionuicontroller.h"
#include "configs/apiv2serverconfig.h"
#include "core/secureqsettings.h"
#include "models/newsmodel.h"
#include "models/pageloader.h"
#include "scenariorunner.h"
#include "settings/secureserversrepository.h"
#include "tests/settings/serverentrysamples.h"
#include "urlrecorder.h"

#include <QDesktopServices>
#include <QFile>
#include <QJsonArray>
#include <QQmlContext>
#include <QQmlExpression>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QUuid>

#include <functional>
#include <memory>

namespace {

QString pagePath(PageLoader::PageEnum page)
{
    const QMetaEnum meta = QMetaEnum::fromType<PageLoader::PageEnum>();
    return QStringLiteral("qrc:/ui/qml/Pages2/%1.qml")
            .arg(QString::fromLatin1(meta.valueToKey(page)));
}

// Something is drawn: more than the one colour of an empty window.
bool nonBlank(const QImage &image)
{
    if (image.isNull())
        return false;
    const QRgb first = image.pixel(0, 0);
    for (int y = 0; y < image.height(); y += 2) {
        for (int x = 0; x < image.width(); x += 2) {
            if (image.pixel(x, y) != first)
                return true;
        }
    }
    return false;
}

// The window of one scenario with what the tests look at.
struct Window
{
    explicit Window(const QString &scenario) : runner(scenario) { }

    ScenarioRunner runner;

    bool load() { return runner.load(); }
    template <typename T> T *controller() const { return runner.root()->findChild<T *>(); }
    PageController *pages() const { return controller<PageController>(); }
    QObject *object(const char *name) const { return runner.findObject(QString::fromLatin1(name)); }
    QQuickItem *start() const { return runner.findItem(QStringLiteral("pageStart")); }
    QString currentPage() const
    {
        return start() ? start()->property("currentPagePath").toString() : QString();
    }
    int depth() const
    {
        QObject *stack = object("pageStackView");
        return stack ? stack->property("depth").toInt() : -1;
    }
    bool tabBarShown() const
    {
        QQuickItem *bar = runner.findItem(QStringLiteral("tabBar"));
        return bar && bar->isVisible();
    }
    // Fully open: its opening transition over, so it can be clicked.
    bool isOpen(const char *popup) const
    {
        QObject *item = object(popup);
        return item && item->property("opened").toBool();
    }
    // On screen at all, opening or closing included.
    bool isShown(const char *popup) const
    {
        QObject *item = object(popup);
        return item && item->property("visible").toBool();
    }
    QString text(const char *popup) const
    {
        QObject *item = object(popup);
        return item ? item->property("text").toString() : QString();
    }
    QVariant evaluate(const QString &expression) const
    {
        QQmlExpression js(qmlContext(runner.window()), runner.window(), expression);
        const QVariant value = js.evaluate();
        if (js.hasError())
            qWarning("%s", qPrintable(js.error().toString()));
        return value;
    }
    void addServers(int count, bool gateway = false)
    {
        SecureServersRepository *servers =
                runner.root() ? runner.root()->serversRepository() : nullptr;
        std::unique_ptr<SecureServersRepository> own;
        if (!servers) {
            own = std::make_unique<SecureServersRepository>(runner.settings());
            servers = own.get();
        }
        for (int i = 0; i < count; ++i) {
            QJsonObject entry = gateway
                    ? corvane::ApiV2ServerConfig::fromJson(
                              serversamples::gateway(QStringLiteral("corvane-premium"),
                                                     QStringLiteral("Hosted %1").arg(i + 1)))
                              .toJson()
                    : serversamples::selfHostedAdmin(QStringLiteral("Server %1").arg(i + 1));
            QCOMPARE(servers->addServer(QString(), entry,
                                        serverConfigUtils::configTypeFromJson(entry))
                             .error,
                     corvane::ErrorCode::NoError);
        }
    }
    void goTo(PageLoader::PageEnum page) { emit pages()->goToPage(page, false, QVariantMap()); }
};

} // namespace

class TestWindow : public QObject
{
    Q_OBJECT

private slots:
    void startPage_data();
    void startPage();
    void windowSizes();
    void programIcon();
    void warmUpFollowsTheFirstFrame();
    void overlaysBeforeTheFirstFrame();
    void firstServerSwitchesToTabs();
    void tabsReplaceTheStack();
    void escape_data();
    void escape();
    void navigationRequests();
    void messages();
    void damageMessageStays();
    void linkRefusalsReadable_data();
    void linkRefusalsReadable();
    void installationErrorClosesItsPage_data();
    void installationErrorClosesItsPage();
    void removalResults_data();
    void removalResults();
    void controllerNotifications_data();
    void controllerNotifications();
    void shareTabFollowsWriteAccess();
    void settingsBadge_data();
    void settingsBadge();
    void passphraseSheet_data();
    void passphraseSheet();
    void questionSheet();
    void unsupportedSubscription();
    void captchaDialog();
    void subscriptionExpiredSheet();
    void renewalLinkGoesThroughTheLinkCheck();
    void fileDialogModes_data();
    void fileDialogModes();
    void tunnelState_data();
    void tunnelState();
    void cleanupTestCase() { m_refusals.reset(); }

private:
    // One window for every refused link: each row replaces the message.
    std::unique_ptr<Window> m_refusals;
};

void TestWindow::startPage_data()
{
    QTest::addColumn<int>("servers");
    QTest::addColumn<QString>("page");
    QTest::addColumn<bool>("tabBar");

    QTest::newRow("no server: setup start, no tabs")
            << 0 << pagePath(PageLoader::PageSetupWizardStart) << false;
    QTest::newRow("a server: tabbed home") << 1 << pagePath(PageLoader::PageHome) << true;
}

void TestWindow::startPage()
{
    QFETCH(int, servers);
    QFETCH(QString, page);
    QFETCH(bool, tabBar);

    Window w(QStringLiteral("start-%1").arg(servers));
    w.addServers(servers);
    QVERIFY(w.load());
    QTRY_COMPARE(w.currentPage(), page);
    QCOMPARE(w.depth(), 1);
    QCOMPARE(w.tabBarShown(), tabBar);
    QCOMPARE(w.pages()->isStartPageVisible(), servers == 0);
    if (servers > 0) {
        auto *servers = w.controller<ServersUiController>();
        QCOMPARE(servers->getProcessedServerId(), servers->getDefaultServerId());
    }
    // The pushed page carries its own path as its name.
    QObject *stack = w.object("pageStackView");
    auto *current = stack->property("currentItem").value<QQuickItem *>();
    QVERIFY(current);
    QCOMPARE(current->objectName(), page);
    QVERIFY(nonBlank(w.runner.shot(QStringLiteral("start"))));
    QCOMPARE(w.runner.problems(), QStringList{});
}

void TestWindow::windowSizes()
{
    Window w(QStringLiteral("sizes"));
    QVERIFY(w.load());
    QQuickWindow *window = w.runner.window();
    QCOMPARE(window->title(), QStringLiteral("VadevodIVE"));
    QCOMPARE(window->size(), QSize(380, 680));
    QCOMPARE(window->minimumSize(), QSize(360, 640));
    QCOMPARE(window->maximumSize(), QSize(600, 800));
    QCOMPARE(w.runner.problems(), QStringList{});
}

// The window carries the program's icon, drawn at the sizes a task switcher asks for.
void TestWindow::programIcon()
{
    Window w(QStringLiteral("program-icon"));
    QVERIFY(w.load());
    const QIcon icon = w.runner.window()->icon().isNull() ? QGuiApplication::windowIcon()
                                                          : w.runner.window()->icon();
    for (const int size : { 16, 48, 256 }) {
        const QImage drawn = icon.pixmap(size, size).toImage();
        QVERIFY2(nonBlank(drawn), qPrintable(QString::number(size)));
    }
}

void TestWindow::warmUpFollowsTheFirstFrame()
{
    // The frame after the first draws, unseen, what later frames will need;
    // once it is on screen the start page is opaque and the warm-up gone.
    // The shared overlays are made after the first frame without being asked.
    Window w(QStringLiteral("first-frame"));
    QVERIFY(w.load());
    QTRY_VERIFY(w.runner.window()->property("firstFrameDrawn").toBool());
    QTRY_VERIFY(w.runner.window()->property("warmUpDrawn").toBool());
    QCOMPARE(w.start()->opacity(), 1.0);
    QTRY_COMPARE(w.runner.findItem(QStringLiteral("drawingWarmUp"), 0), nullptr);
    for (const char *name :
         { "notificationSnackbar", "errorSnackbar", "busyOverlay", "captchaDialog",
           "passphraseDrawer", "questionDrawer", "subscriptionExpiredDrawer" })
        QVERIFY2(w.object(name), name);
    QCOMPARE(w.runner.problems(), QStringList{});
}

void TestWindow::overlaysBeforeTheFirstFrame()
{
    // A window not drawn yet (started minimised) has made no overlay; what
    // asks for one gets it made there and then, and it shows once the window
    // does.
    Window w(QStringLiteral("before-first-frame"));
    w.addServers(1);
    QVERIFY(w.runner.load(QUrl(QStringLiteral("qrc:/ui/qml/main2.qml")), false));
    QCOMPARE(w.runner.findObject(QStringLiteral("errorSnackbar"), 0), nullptr);
    QCOMPARE(w.runner.findObject(QStringLiteral("busyOverlay"), 0), nullptr);

    emit w.pages()->showErrorMessage(QStringLiteral("Plain text"));
    QObject *error = w.runner.findObject(QStringLiteral("errorSnackbar"), 0);
    QVERIFY(error);
    QCOMPARE(error->property("text").toString(), QStringLiteral("Plain text"));
    emit w.pages()->showBusyIndicator(true);
    QVERIFY(w.start()->property("isControlsDisabled").toBool());
    QObject *busy = w.runner.findObject(QStringLiteral("busyOverlay"), 0);
    QVERIFY(busy);

    w.runner.window()->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.runner.window(), 20000));
    QTRY_VERIFY(w.isOpen("busyOverlay"));
    QTRY_VERIFY(w.isOpen("errorSnackbar"));
    emit w.pages()->showBusyIndicator(false);
    QTRY_VERIFY(!w.isShown("busyOverlay"));
    QVERIFY(!w.start()->property("isControlsDisabled").toBool());
    QCOMPARE(w.runner.problems(), QStringList{});
}

void TestWindow::firstServerSwitchesToTabs()
{
    Window w(QStringLiteral("first-server"));
    QVERIFY(w.load());
    QTRY_COMPARE(w.currentPage(), pagePath(PageLoader::PageSetupWizardStart));
    w.addServers(1);
    emit w.pages()->goToPageHome();
    QCOMPARE(w.currentPage(), pagePath(PageLoader::PageHome));
    QVERIFY(w.tabBarShown());
    QCOMPARE(w.depth(), 1);
    QCOMPARE(w.object("tabBar")->property("currentIndex").toInt(), 0);
    QVERIFY(nonBlank(w.runner.shot(QStringLiteral("tabbed-home"))));
    QCOMPARE(w.runner.problems(), QStringList{});
}

void TestWindow::tabsReplaceTheStack()
{
    Window w(QStringLiteral("tabs"));
    w.addServers(1);
    QVERIFY(w.load());
    QTRY_COMPARE(w.currentPage(), pagePath(PageLoader::PageHome));
    QObject *stack = w.object("pageStackView");

    const struct
    {
        const char *button;
        PageLoader::PageEnum page;
    } tabs[] = { { "settingsTabButton", PageLoader::PageSettings },
                 { "shareTabButton", PageLoader::PageShare },
                 { "addTabButton", PageLoader::PageSetupWizardConfigSource },
                 { "homeTabButton", PageLoader::PageHome } };
    for (const auto &tab : tabs) {
        // A page pushed above the tab goes with the tab.
        w.goTo(PageLoader::PageSettingsBackup);
        QCOMPARE(w.depth(), 2);
        QVERIFY(!w.tabBarShown());
        emit w.pages()->goToStartPage();
        QCOMPARE(w.depth(), 1);
        QVERIFY(w.tabBarShown());

        QVERIFY2(w.runner.click(QString::fromLatin1(tab.button)), tab.button);
        // Replaced at once: no transition left running.
        QCOMPARE(w.currentPage(), pagePath(tab.page));
        QCOMPARE(w.depth(), 1);
        QCOMPARE(stack->property("busy").toBool(), false);
    }
    QCOMPARE(w.runner.problems(), QStringList{});
}

void TestWindow::escape_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<int>("pushed");
    QTest::addColumn<bool>("busy");
    QTest::addColumn<QString>("after");
    QTest::addColumn<int>("depthAfter");

    const int none = -1;
    QTest::newRow("settings tab: home") << int(PageLoader::PageSettings) << none << false
                                        << pagePath(PageLoader::PageHome) << 1;
    QTest::newRow("share tab: home")
            << int(PageLoader::PageShare) << none << false << pagePath(PageLoader::PageHome) << 1;
    QTest::newRow("add tab: home") << int(PageLoader::PageSetupWizardConfigSource) << none << false
                                   << pagePath(PageLoader::PageHome) << 1;
    QTest::newRow("pushed page: popped")
            << int(PageLoader::PageSettings) << int(PageLoader::PageSettingsBackup) << false
            << pagePath(PageLoader::PageSettings) << 1;
    QTest::newRow("busy overlay: nothing")
            << int(PageLoader::PageSettings) << int(PageLoader::PageSettingsBackup) << true
            << pagePath(PageLoader::PageSettingsBackup) << 2;
}

void TestWindow::escape()
{
    QFETCH(int, tab);
    QFETCH(int, pushed);
    QFETCH(bool, busy);
    QFETCH(QString, after);
    QFETCH(int, depthAfter);

    Window w(QStringLiteral("escape"));
    w.addServers(1);
    QVERIFY(w.load());
    QTRY_COMPARE(w.currentPage(), pagePath(PageLoader::PageHome));
    const char *button = tab == PageLoader::PageSettings ? "settingsTabButton"
            : tab == PageLoader::PageShare               ? "shareTabButton"
                                                         : "addTabButton";
    QVERIFY(w.runner.click(QString::fromLatin1(button)));
    if (pushed >= 0)
        w.goTo(PageLoader::PageEnum(pushed));
    if (busy) {
        emit w.pages()->showBusyIndicator(true);
        QTRY_VERIFY(w.isOpen("busyOverlay"));
    }
    QTRY_VERIFY(w.runner.window()->activeFocusItem());

    // The key, as the user presses it, and the request itself: the focus
    // controller may not pass the key on under a modal overlay, but the
    // start page must also ignore the request while controls are disabled.
    w.runner.pressKey(Qt::Key_Escape);
    QTRY_COMPARE(w.currentPage(), after);
    if (busy)
        emit w.pages()->escapePressed();
    QCOMPARE(w.currentPage(), after);
    QCOMPARE(w.depth(), depthAfter);
    QVERIFY(w.runner.window()->isVisible());
    QCOMPARE(w.runner.problems(), QStringList{});
}

void TestWindow::navigationRequests()
{
    Window w(QStringLiteral("navigation"));
    w.addServers(1);
    QVERIFY(w.load());
    QTRY_COMPARE(w.currentPage(), pagePath(PageLoader::PageHome));
    PageController *pages = w.pages();

    emit pages->goToPageSettings();
    QCOMPARE(w.currentPage(), pagePath(PageLoader::PageSettings));
    QCOMPARE(w.object("tabBar")->property("currentIndex").toInt(), 2);

    emit pages->goToPageSettingsBackup();
    QCOMPARE(w.currentPage(), pagePath(PageLoader::PageSettingsBackup));

    emit pages->goToPageViewConfig();
    QCOMPARE(w.currentPage(), pagePath(PageLoader::PageSetupWizardViewConfig));

    emit pages->goToShareConnectionPage(QStringLiteral("Header"), QStringLiteral("Content"),
                                        QStringLiteral("Caption"), QStringLiteral(".conf"),
                                        QStringLiteral("server.conf"));
    QTRY_COMPARE(w.currentPage(), pagePath(PageLoader::PageShareConnection));
    auto *share = w.object("pageStackView")->property("currentItem").value<QQuickItem *>();
    QCOMPARE(share->property("headerText").toString(), QStringLiteral("Header"));
    QCOMPARE(share->property("configContentHeaderText").toString(), QStringLiteral("Content"));
    QCOMPARE(share->property("configCaption").toString(), QStringLiteral("Caption"));
    QCOMPARE(share->property("configExtension").toString(), QStringLiteral(".conf"));
    QCOMPARE(share->property("configFileName").toString(), QStringLiteral("server.conf"));

    // Properties given with the page reach it; the name is always its path.
    emit pages->goToPage(PageLoader::PageShareConnection, false,
                         { { QStringLiteral("headerText"), QStringLiteral("Given") },
                           { QStringLiteral("objectName"), QStringLiteral("spoofed") } });
    share = w.object("pageStackView")->property("currentItem").value<QQuickItem *>();
    QCOMPARE(share->property("headerText").toString(), QStringLiteral("Given"));
    QCOMPARE(share->objectName(), pagePath(PageLoader::PageShareConnection));
    QCOMPARE(w.depth(), 5);

    emit pages->closePage();
    QTRY_COMPARE(w.depth(), 4);
    emit pages->goToStartPage();
    QCOMPARE(w.depth(), 1);
    QCOMPARE(w.currentPage(), pagePath(PageLoader::PageSettings));

    // The last page stays: on the desktop the window does not hide on a
    // back step.
    emit pages->closePage();
    QCOMPARE(w.depth(), 1);
    QVERIFY(w.runner.window()->isVisible());

    // A close request only hides the window; a raise brings it back.
    QSignalSpy closed(pages, &PageController::hideMainWindow);
    QVERIFY(!w.runner.window()->close());
    QCOMPARE(closed.count(), 1);
    QTRY_VERIFY(!w.runner.window()->isVisible());
    emit pages->raiseMainWindow();
    QTRY_VERIFY(w.runner.window()->isVisible());

    // The flags that disable the stack and the tab bar.
    emit pages->disableTabBar(true);
    QCOMPARE(w.start()->property("isTabBarDisabled").toBool(), true);
    QVERIFY(!w.object("tabBar")->property("enabled").toBool());
    emit pages->disableTabBar(false);
    emit pages->disableControls(true);
    QVERIFY(!w.object("pageStackView")->property("enabled").toBool());
    emit pages->disableControls(false);
    QVERIFY(w.object("pageStackView")->property("enabled").toBool());

    // A connection with no container opens the quick installation for the
    // default server.
    auto *servers = w.controller<ServersUiController>();
    servers->setProcessedServerId(QString());
    emit w.controller<ConnectionUiController>()->noInstalledContainers();
    QCOMPARE(w.currentPage(), pagePath(PageLoader::PageSetupWizardEasy));
    QVERIFY(pages->isTriggeredByConnectButton());
    QCOMPARE(servers->getProcessedServerId(), servers->getDefaultServerId());
    QCOMPARE(w.runner.problems(), QStringList{});
}

void TestWindow::messages()
{
    Window w(QStringLiteral("messages"));
    w.addServers(1);
    QVERIFY(w.load());
    PageController *pages = w.pages();

    // An error code becomes its text with the link to its article.
    emit pages->showErrorMessage(corvane::ErrorCode::InternalError);
    QTRY_VERIFY(w.isOpen("errorSnackbar"));
    QCOMPARE(w.text("errorSnackbar"),
             PageController::errorMessageText(corvane::ErrorCode::InternalError));
    QVERIFY(nonBlank(w.runner.shot(QStringLiteral("error"))));

    // A notification goes after its 3000 ms; the error stays meanwhile.
    QElapsedTimer clock;
    clock.start();
    emit pages->showNotificationMessage(QStringLiteral("Saved"));
    QTRY_VERIFY(w.isOpen("notificationSnackbar"));
    QCOMPARE(w.text("notificationSnackbar"), QStringLiteral("Saved"));
    QVERIFY(nonBlank(w.runner.shot(QStringLiteral("notification"))));
    QTRY_VERIFY_WITH_TIMEOUT(!w.isShown("notificationSnackbar"), 10000);
    QVERIFY2(clock.elapsed() >= 2900, qPrintable(QString::number(clock.elapsed())));
    QTRY_VERIFY(w.isOpen("errorSnackbar"));

    // Until closed: by its button, or by Escape.
    QVERIFY(w.runner.click(QStringLiteral("errorSnackbarAction")));
    QTRY_VERIFY(!w.isShown("errorSnackbar"));
    emit pages->showErrorMessage(QStringLiteral("Plain text"));
    QTRY_VERIFY(w.isOpen("errorSnackbar"));
    QCOMPARE(w.text("errorSnackbar"), QStringLiteral("Plain text"));
    w.runner.pressKey(Qt::Key_Escape);
    QTRY_VERIFY(!w.isShown("errorSnackbar"));
    // A file's path has no space to break at: the message still wraps
    // inside its sheet, beside its button and never under it.
    emit pages->showErrorMessage(
            QStringLiteral("The settings file could not be read whole. A copy of it as it was is "
                           "kept at /home/someone/.config/VadevodIVE/%1.conf.damaged-2026-01-02-"
                           "030405; the program goes on with what it could read.")
                    .arg(QString(90, u'x')));
    QTRY_VERIFY(w.isOpen("errorSnackbar"));
    auto *content = w.object("errorSnackbar")->property("contentItem").value<QQuickItem *>();
    QVERIFY(content);
    const QList<QQuickItem *> parts = content->childItems();
    QCOMPARE(parts.size(), 2);
    QQuickItem *message = parts.at(0);
    QQuickItem *button = parts.at(1);
    QTRY_VERIFY(message->width() > 0 && button->width() > 0);
    QVERIFY2(message->property("paintedWidth").toReal() <= message->width() + 0.5,
             qPrintable(QStringLiteral("%1 > %2")
                                .arg(message->property("paintedWidth").toReal())
                                .arg(message->width())));
    QVERIFY(message->x() + message->width() <= button->x());
    QVERIFY(w.runner.click(QStringLiteral("errorSnackbarAction")));
    QTRY_VERIFY(!w.isShown("errorSnackbar"));
    // Escape closed the message, not the page under it.
    QCOMPARE(w.currentPage(), pagePath(PageLoader::PageHome));
    QVERIFY(w.runner.window()->isVisible());

    // The busy overlay disables the controls while it shows.
    emit pages->showBusyIndicator(true);
    QTRY_VERIFY(w.isOpen("busyOverlay"));
    QVERIFY(w.start()->property("isControlsDisabled").toBool());
    QVERIFY(nonBlank(w.runner.shot(QStringLiteral("busy"))));
    emit pages->showBusyIndicator(false);
    QTRY_VERIFY(!w.isShown("busyOverlay"));
    QVERIFY(!w.start()->property("isControlsDisabled").toBool());

    // The servers adaptor's results.
    auto *servers = w.controller<ServersUiController>();
    emit servers->errorOccurred(QStringLiteral("Name refused"));
    QTRY_COMPARE(w.text("errorSnackbar"), QStringLiteral("Name refused"));
    emit servers->finished(QStringLiteral("Renamed"));
    QTRY_COMPARE(w.text("notificationSnackbar"), QStringLiteral("Renamed"));

    // An import error is shown as the error message.
    emit w.controller<ImportUiController>()->importErrorOccurred(
            corvane::ErrorCode::ImportOpenConfigError, false);
    QTRY_COMPARE(w.text("errorSnackbar"),
                 PageController::errorMessageText(corvane::ErrorCode::ImportOpenConfigError));
    QCOMPARE(w.runner.problems(), QStringList{});
}

// The store's word on a damaged file names where the user's data survives:
// it stays until the user closes it, whatever is shown over it meanwhile.
void TestWindow::damageMessageStays()
{
    Window w(QStringLiteral("damage-message"));
    // Damage of this run alone: a copy an earlier run left holds other bytes.
    w.runner.settings()->setValue(QStringLiteral("Servers/serversList"),
                                  "[{\"" + QUuid::createUuid().toByteArray());
    QVERIFY(w.load());
    PageController *pages = w.pages();
    QTRY_VERIFY_WITH_TIMEOUT(w.text("errorSnackbar").contains(QStringLiteral(".damaged-")), 30000);
    QTRY_VERIFY(w.isOpen("errorSnackbar"));
    const QString damage = w.text("errorSnackbar");

    // A notification's whole time passes over it.
    emit pages->showNotificationMessage(QStringLiteral("Saved"));
    QTRY_VERIFY(w.isOpen("notificationSnackbar"));
    QTRY_VERIFY_WITH_TIMEOUT(!w.isShown("notificationSnackbar"), 10000);
    QVERIFY(w.isOpen("errorSnackbar"));
    QCOMPARE(w.text("errorSnackbar"), damage);

    // An error replaces it; closed by its button or by Escape, the damage
    // is back.
    const std::function<void()> closes[] = {
        [&] { QVERIFY(w.runner.click(QStringLiteral("errorSnackbarAction"))); },
        [&] { w.runner.pressKey(Qt::Key_Escape); },
    };
    for (const auto &close : closes) {
        emit pages->showErrorMessage(QStringLiteral("Name refused"));
        QTRY_COMPARE(w.text("errorSnackbar"), QStringLiteral("Name refused"));
        QTRY_VERIFY(w.isOpen("errorSnackbar"));
        close();
        QTRY_COMPARE(w.text("errorSnackbar"), damage);
        QTRY_VERIFY(w.isOpen("errorSnackbar"));
    }

    // A later word of the store joins it rather than replacing it.
    emit w.runner.settings()->problemFound(QStringLiteral("Later damage"));
    QTRY_COMPARE(w.text("errorSnackbar"), damage + QStringLiteral("\nLater damage"));

    // Closed by the user, it does not come back when the next message goes.
    QTRY_VERIFY(w.isOpen("errorSnackbar"));
    QVERIFY(w.runner.click(QStringLiteral("errorSnackbarAction")));
    QTRY_VERIFY(!w.isShown("errorSnackbar"));
    emit pages->showErrorMessage(QStringLiteral("Plain text"));
    QTRY_VERIFY(w.isOpen("errorSnackbar"));
    QVERIFY(w.runner.click(QStringLiteral("errorSnackbarAction")));
    QTRY_VERIFY(!w.isShown("errorSnackbar"));
    emit pages->showNotificationMessage(QStringLiteral("Saved"));
    QTRY_VERIFY(w.isOpen("notificationSnackbar"));
    QTRY_VERIFY_WITH_TIMEOUT(!w.isShown("notificationSnackbar"), 10000);
    QVERIFY(!w.isShown("errorSnackbar"));
    QCOMPARE(w.runner.problems(), QStringList{});
    const QRegularExpressionMatch copy =
            QRegularExpression(QStringLiteral("kept at (\\S+\\.damaged-\\S+);")).match(damage);
    QVERIFY(copy.hasMatch());
    QVERIFY(QFile::remove(copy.captured(1)));
}

void TestWindow::linkRefusalsReadable_data()
{
    QTest::addColumn<QString>("link");
    // What the link carries that must never be drawn: its credential.
    QTest::addColumn<QString>("secret");

    const QString uuid = QStringLiteral("c5a0f3c2-7d2b-4f35-9a61-5ad7d1e2b3f4");
    QTest::newRow("vless port out of range")
            << QStringLiteral("vless://%1@203.0.113.7:70000?type=tcp&security=none#a").arg(uuid)
            << uuid;
    QTest::newRow("vless without user") << QStringLiteral("vless://@203.0.113.7:443?type=tcp#a")
                                        << QStringLiteral("203.0.113.7:443");
    QTest::newRow("vless transport with markup")
            << QStringLiteral("vless://%1@203.0.113.7:443?type=%3Cb%3Ew%26s%3C/b%3E#a").arg(uuid)
            << uuid;
    QTest::newRow("vless reality without key")
            << QStringLiteral("vless://%1@203.0.113.7:443?type=tcp&security=reality&sni=a.b#a")
                       .arg(uuid)
            << uuid;
    QTest::newRow("vmess url, port out of range")
            << QStringLiteral("vmess://ws+tls:%1-0@203.0.113.7:70000#a").arg(uuid) << uuid;
    QTest::newRow("vmess url, transport with quotes")
            << QStringLiteral("vmess://%22x%22:%1-0@203.0.113.7:443#a").arg(uuid) << uuid;
    QTest::newRow("vmess json without id") << QStringLiteral("vmess://") +
                    QString::fromLatin1(QByteArray(R"({"v":"2","add":"203.0.113.7","port":443,)"
                                                   R"("id":"","ps":"p&q"})")
                                                .toBase64())
                                           << QStringLiteral("p&q");
    QTest::newRow("trojan without password")
            << QStringLiteral("trojan://@203.0.113.7:443#a") << QStringLiteral("203.0.113.7:443");
    QTest::newRow("trojan port zero") << QStringLiteral("trojan://s3cret-pass@203.0.113.7:0#a")
                                      << QStringLiteral("s3cret-pass");
    QTest::newRow("trojan transport with markup")
            << QStringLiteral("trojan://s3cret-pass@203.0.113.7:443?type=%3Ci%3E#a")
            << QStringLiteral("s3cret-pass");
    // base64url("aes-256-gcm:s3cret")
    QTest::newRow("ss plugin") << QStringLiteral("ss://YWVzLTI1Ni1nY206czNjcmV0@203.0.113.7:8388"
                                                 "?plugin=obfs-local%3Bobfs%3Dhttp#a")
                               << QStringLiteral("s3cret");
    QTest::newRow("ss without separators") << QStringLiteral("ss://") +
                    QString::fromLatin1(QByteArray("s3cret-no-colon").toBase64())
                                           << QStringLiteral("s3cret");
}

// A refused link's message as the window draws it: the number is a link to
// its article, the reason reads as characters (no entity shows), and neither
// the link nor its credential is echoed.
void TestWindow::linkRefusalsReadable()
{
    QFETCH(QString, link);
    QFETCH(QString, secret);

    if (!m_refusals) {
        m_refusals = std::make_unique<Window>(QStringLiteral("link-refusals"));
        m_refusals->addServers(1);
        QVERIFY(m_refusals->load());
    }
    Window &w = *m_refusals;
    QObject *snackbar = w.object("errorSnackbar");
    QVERIFY(snackbar);
    snackbar->setProperty("text", QString());

    QVERIFY(!w.controller<ImportUiController>()->extractConfigFromData(link));
    QTRY_VERIFY(w.isOpen("errorSnackbar"));
    QTRY_VERIFY(!w.text("errorSnackbar").isEmpty());
    QObject *drawn = w.object("errorSnackbarText");
    QVERIFY(drawn);
    QTextDocument document;
    document.setHtml(drawn->property("text").toString());
    const QString shown = document.toPlainText();

    // The first thing drawn is the number, as a link to its article.
    const QTextBlock first = document.begin();
    QVERIFY(first.isValid() && first.begin() != first.end());
    const QTextCharFormat head = first.begin().fragment().charFormat();
    QVERIFY2(head.isAnchor() &&
                     head.anchorHref().startsWith(
                             QLatin1String("troubleshooting/error-codes/#error-900-")) &&
                     first.begin().fragment().text().contains(QLatin1String("900")),
             qPrintable(shown));
    for (const char *entity : { "&quot;", "&amp;", "&lt;", "&gt;", "&#" })
        QVERIFY2(!shown.contains(QLatin1String(entity)), qPrintable(shown));
    // A reason follows the number.
    QVERIFY2(shown.size() > first.begin().fragment().text().size() + 4, qPrintable(shown));

    QVERIFY2(!shown.contains(secret) && !shown.contains(QLatin1String("://")), qPrintable(shown));
    w.runner.takeProblems();
}

void TestWindow::installationErrorClosesItsPage_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<bool>("wrongUser");
    QTest::addColumn<bool>("closes");

    QTest::newRow("installing page") << int(PageLoader::PageSetupWizardInstalling) << false << true;
    QTest::newRow("removal page, wrong user") << int(PageLoader::PageDeinstalling) << true << true;
    QTest::newRow("any other page stays") << int(PageLoader::PageSettingsBackup) << false << false;
}

void TestWindow::installationErrorClosesItsPage()
{
    QFETCH(int, page);
    QFETCH(bool, wrongUser);
    QFETCH(bool, closes);

    Window w(QStringLiteral("installation-error"));
    w.addServers(1);
    QVERIFY(w.load());
    w.goTo(PageLoader::PageEnum(page));
    emit w.pages()->showBusyIndicator(true);
    QTRY_VERIFY(w.isOpen("busyOverlay"));

    auto *install = w.controller<InstallUiController>();
    const QString expected = wrongUser
            ? QStringLiteral("The user is not in the sudo group")
            : PageController::errorMessageText(corvane::ErrorCode::ServerPortAlreadyAllocatedError);
    if (wrongUser)
        emit install->wrongInstallationUser(expected);
    else
        emit install->installationErrorOccurred(
                corvane::ErrorCode::ServerPortAlreadyAllocatedError);

    QTRY_VERIFY(!w.isShown("busyOverlay"));
    QTRY_COMPARE(w.text("errorSnackbar"), expected);
    QTRY_COMPARE(w.currentPage(),
                 closes ? pagePath(PageLoader::PageHome) : pagePath(PageLoader::PageEnum(page)));
    QTRY_VERIFY(w.isOpen("errorSnackbar"));
    QCOMPARE(w.runner.problems(), QStringList{});
}

void TestWindow::removalResults_data()
{
    QTest::addColumn<QString>("signal");
    QTest::addColumn<int>("serversLeft");
    QTest::addColumn<QString>("page");
    QTest::addColumn<int>("depth");

    QTest::newRow("server removed, others left")
            << "removeServerFinished" << 1 << pagePath(PageLoader::PageSettingsServersList) << 2;
    QTest::newRow("last server removed")
            << "removeServerFinished" << 0 << pagePath(PageLoader::PageSetupWizardStart) << 1;
    QTest::newRow("hosted service removed, others left")
            << "apiServerRemoved" << 1 << pagePath(PageLoader::PageSettingsServersList) << 2;
    QTest::newRow("all protocols removed: the removal page closes")
            << "removeAllContainersFinished" << 1 << pagePath(PageLoader::PageSettingsApiSupport)
            << 3;
    QTest::newRow("one protocol removed: the removal page and the one below close")
            << "removeContainerFinished" << 1 << pagePath(PageLoader::PageSettingsBackup) << 2;
}

void TestWindow::removalResults()
{
    QFETCH(QString, signal);
    QFETCH(int, serversLeft);
    QFETCH(QString, page);
    QFETCH(int, depth);

    Window w(QStringLiteral("removal"));
    w.addServers(serversLeft + 1);
    QVERIFY(w.load());
    QTRY_COMPARE(w.currentPage(), pagePath(PageLoader::PageHome));
    w.goTo(PageLoader::PageSettingsBackup);
    w.goTo(PageLoader::PageSettingsApiSupport);
    w.goTo(PageLoader::PageDeinstalling);

    SecureServersRepository *servers = w.runner.root()->serversRepository();
    if (signal.contains(QLatin1String("Server")) || signal == QLatin1String("apiServerRemoved"))
        servers->removeServer(servers->defaultServerId());

    const QString message = QStringLiteral("Removed");
    QObject *sender = signal == QLatin1String("apiServerRemoved")
            ? static_cast<QObject *>(w.controller<SubscriptionUiController>())
            : w.controller<InstallUiController>();
    QVERIFY(QMetaObject::invokeMethod(sender, signal.toLatin1().constData(),
                                      Q_ARG(QString, message)));
    QTRY_COMPARE(w.currentPage(), page);
    QTRY_COMPARE(w.depth(), depth);
    QTRY_COMPARE(w.text("notificationSnackbar"), message);
    QCOMPARE(w.runner.problems(), QStringList{});
}

void TestWindow::controllerNotifications_data()
{
    using Emit = std::function<void(Window &)>;
    QTest::addColumn<Emit>("emitter");
    QTest::addColumn<QString>("notification");
    QTest::addColumn<QString>("page");

    const QString home = pagePath(PageLoader::PageHome);
    const QString stays = pagePath(PageLoader::PageSettingsBackup);
    const QString done = QStringLiteral("Done");

    QTest::newRow("container updated, page kept") << Emit([](Window &w) {
        emit w.controller<InstallUiController>()->updateContainerFinished("Done", false);
    }) << done << stays;
    QTest::newRow("container updated, page closed") << Emit([](Window &w) {
        emit w.controller<InstallUiController>()->updateContainerFinished("Done", true);
    }) << done << pagePath(PageLoader::PageSettings);
    QTest::newRow("cached profile cleared") << Emit([](Window &w) {
        emit w.controller<InstallUiController>()->cachedProfileCleared("Done");
    }) << done << stays;
    QTest::newRow("settings changed") << Emit([](Window &w) {
        emit w.controller<SettingsUiController>()->changeSettingsFinished("Done");
    }) << done << stays;
    QTest::newRow("logging switched off by its watcher") << Emit([](Window &w) {
        emit w.controller<SettingsUiController>()->loggingDisableByWatcher();
    }) << "Logging was disabled after 14 days, log files were deleted"
                                                         << stays;
    QTest::newRow("backup restored: home") << Emit([](Window &w) {
        emit w.controller<SettingsUiController>()->restoreBackupFinished();
    }) << "Settings restored from backup file"
                                           << home;
    QTest::newRow("hosted configuration removed") << Emit([](Window &w) {
        emit w.controller<SubscriptionUiController>()->apiConfigRemoved("Done");
    }) << done << stays;
    QTest::newRow("hosted server installed: home") << Emit([](Window &w) {
        emit w.controller<SubscriptionUiController>()->installServerFromApiFinished("Done");
    }) << done << home;
    QTest::newRow("hosted country changed: home") << Emit([](Window &w) {
        emit w.controller<SubscriptionUiController>()->changeApiCountryFinished("Done");
    }) << done << home;
    QTest::newRow("hosted server reloaded: home") << Emit([](Window &w) {
        emit w.controller<SubscriptionUiController>()->reloadServerFromApiFinished("Done");
    }) << done << home;
    QTest::newRow("purchase completed with the tab bar shown: page kept") << Emit([](Window &w) {
        emit w.controller<SubscriptionUiController>()->backgroundPurchaseCompleted("Done");
    }) << done << stays;
}

void TestWindow::controllerNotifications()
{
    using Emit = std::function<void(Window &)>;
    QFETCH(Emit, emitter);
    QFETCH(QString, notification);
    QFETCH(QString, page);

    Window w(QStringLiteral("notifications"));
    w.addServers(1);
    QVERIFY(w.load());
    emit w.pages()->goToPageSettings();
    w.goTo(PageLoader::PageSettingsBackup);
    emitter(w);
    QTRY_COMPARE(w.text("notificationSnackbar"), notification);
    QTRY_VERIFY(w.isOpen("notificationSnackbar"));
    QTRY_COMPARE(w.currentPage(), page);
    QCOMPARE(w.runner.problems(), QStringList{});
}

void TestWindow::shareTabFollowsWriteAccess()
{
    Window w(QStringLiteral("share-tab"));
    w.addServers(1);
    {
        // A server that only gave the user a connection.
        SecureServersRepository servers(w.runner.settings());
        const QJsonObject entry = serversamples::selfHostedUser(QStringLiteral("Friend's"));
        QCOMPARE(servers.addServer(QString(), entry, serverConfigUtils::configTypeFromJson(entry))
                         .error,
                 corvane::ErrorCode::NoError);
    }
    QVERIFY(w.load());
    QTRY_VERIFY(w.object("shareTabButton")->property("visible").toBool());

    SecureServersRepository *servers = w.runner.root()->serversRepository();
    const QString admin = w.controller<ServersUiController>()->getServerId(0);
    servers->removeServer(admin);
    QTRY_VERIFY(!w.object("shareTabButton")->property("visible").toBool());
    QVERIFY(nonBlank(w.runner.shot(QStringLiteral("without-share"))));
    QCOMPARE(w.runner.problems(), QStringList{});
}

void TestWindow::settingsBadge_data()
{
    QTest::addColumn<bool>("hosted");
    QTest::addColumn<bool>("unread");
    QTest::addColumn<bool>("notifications");
    QTest::addColumn<bool>("badge");

    QTest::newRow("hosted, unread, notifications on") << true << true << true << true;
    QTest::newRow("own servers only") << false << true << true << false;
    QTest::newRow("nothing unread") << true << false << true << false;
    QTest::newRow("news notifications off") << true << true << false << false;
}

void TestWindow::settingsBadge()
{
    QFETCH(bool, hosted);
    QFETCH(bool, unread);
    QFETCH(bool, notifications);
    QFETCH(bool, badge);

    Window w(QStringLiteral("badge"));
    w.addServers(1, hosted);
    QVERIFY(w.load());
    w.controller<SettingsUiController>()->toggleNewsNotificationsEnabled(notifications);
    auto *news = w.runner.root()->findChild<NewsModel *>();
    QVERIFY(news);
    if (unread) {
        news->setNewsList(QJsonArray{ QJsonObject{ { "id", "n1" },
                                                   { "title", "New" },
                                                   { "content", "Text" },
                                                   { "timestamp", "2026-12-01T10:00:00Z" } } });
    }
    // The switch is read again when the stack changes, as leaving its page does.
    w.goTo(PageLoader::PageSettingsBackup);
    emit w.pages()->closePage();
    QTRY_COMPARE(w.object("settingsTabButton")->property("showBadge").toBool(), badge);
    QCOMPARE(w.runner.problems(), QStringList{});
}

void TestWindow::passphraseSheet_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("answer");

    QTest::newRow("saved") << "correct horse"
                           << "save"
                           << "correct horse";
    QTest::newRow("saved empty") << ""
                                 << "save"
                                 << "";
    QTest::newRow("escape") << "typed but dismissed"
                            << "escape"
                            << "";
    QTest::newRow("tap outside") << "typed"
                                 << "outside"
                                 << "";
}

void TestWindow::passphraseSheet()
{
    QFETCH(QString, typed);
    QFETCH(QString, how);
    QFETCH(QString, answer);

    Window w(QStringLiteral("passphrase"));
    w.addServers(1);
    QVERIFY(w.load());
    PageController *pages = w.pages();
    QSignalSpy closed(pages, &PageController::passphraseRequestDrawerClosed);

    // Twice, so a field or state left from the first request shows.
    for (int round = 0; round < 2; ++round) {
        emit pages->showBusyIndicator(true);
        emit pages->showPassphraseRequestDrawer();
        QTRY_VERIFY(w.isOpen("passphraseDrawer"));
        QVERIFY(!w.isShown("busyOverlay"));
        QObject *field = w.object("passphraseField");
        QCOMPARE(field->property("text").toString(), QString());
        QTRY_VERIFY(w.runner.window()->activeFocusItem() &&
                    w.runner.window()->activeFocusItem()->inherits("QQuickTextInput"));
        if (round == 0)
            QVERIFY(nonBlank(w.runner.shot(QStringLiteral("passphrase"))));
        if (!typed.isEmpty())
            QVERIFY(w.runner.typeText(QStringLiteral("passphraseFieldTextField"), typed));
        QCOMPARE(field->property("text").toString(), typed);

        if (how == QLatin1String("save")) {
            QVERIFY(w.runner.click(QStringLiteral("passphraseSaveButton")));
        } else if (how == QLatin1String("escape")) {
            w.runner.pressKey(Qt::Key_Escape);
        } else {
            QTest::mouseClick(static_cast<QWindow *>(w.runner.window()), Qt::LeftButton,
                              Qt::NoModifier, QPoint(190, 40));
        }
        QTRY_COMPARE(closed.count(), round + 1);
        QCOMPARE(closed.last().at(0).toString(), answer);
        QTRY_VERIFY(!w.isShown("passphraseDrawer"));
        // The connection attempt goes on with a passphrase: busy again.
        QTRY_COMPARE(w.isOpen("busyOverlay"), !answer.isEmpty());
        emit pages->showBusyIndicator(false);
        QTRY_VERIFY(!w.isShown("busyOverlay"));
    }
    QCOMPARE(closed.count(), 2);
    QCOMPARE(w.runner.problems(), QStringList{});
}

void TestWindow::questionSheet()
{
    Window w(QStringLiteral("question"));
    w.addServers(1);
    QVERIFY(w.load());

    // The sheet is closed before the yes function runs, so a function that
    // asks the next question finds the sheet free.
    w.evaluate(QStringLiteral(
            "Dialogs.askQuestion('Remove?', 'It cannot be undone.', 'Remove', 'Cancel', function() "
            "{"
            "  Dialogs.askQuestion('Sure?', '', 'Yes', '', 'not a function', null) }, null)"));
    QTRY_VERIFY(w.isOpen("questionDrawer"));
    QCOMPARE(w.object("questionHeader")->property("text").toString(), QStringLiteral("Remove?"));
    QCOMPARE(w.object("questionNoButton")->property("visible").toBool(), true);
    QVERIFY(nonBlank(w.runner.shot(QStringLiteral("question"))));
    QVERIFY(w.runner.click(QStringLiteral("questionYesButton")));
    QTRY_COMPARE(w.object("questionHeader")->property("text").toString(), QStringLiteral("Sure?"));
    QTRY_VERIFY(w.object("questionDrawer")->property("opened").toBool());
    // No "no" text: one button. A yes "function" that is none only closes.
    QCOMPARE(w.object("questionNoButton")->property("visible").toBool(), false);
    QVERIFY(w.runner.click(QStringLiteral("questionYesButton")));
    QTRY_VERIFY(!w.isShown("questionDrawer"));

    // The no function runs after the sheet closed as well.
    w.evaluate(
            QStringLiteral("Dialogs.askQuestion('Leave?', '', 'Leave', 'Stay', null, function() {"
                           "  PageController.showNotificationMessage('stayed') })"));
    QTRY_VERIFY(w.isOpen("questionDrawer"));
    QVERIFY(w.runner.click(QStringLiteral("questionNoButton")));
    QTRY_COMPARE(w.text("notificationSnackbar"), QStringLiteral("stayed"));
    QTRY_VERIFY(!w.isShown("questionDrawer"));
    QCOMPARE(w.runner.problems(), QStringList{});
}

void TestWindow::unsupportedSubscription()
{
    Window w(QStringLiteral("unsupported"));
    w.addServers(2);
    QVERIFY(w.load());
    auto *servers = w.controller<ServersUiController>();
    auto *connection = w.controller<ConnectionUiController>();
    const QString removed = servers->getDefaultServerId();

    // While connected the server stays.
    connection->onConnectionStateChanged(Vpn::Connected);
    emit w.pages()->unsupportedConnectDrawerRequested();
    QTRY_VERIFY(w.isOpen("questionDrawer"));
    QCOMPARE(w.object("questionHeader")->property("text").toString(),
             QStringLiteral("This subscription format is no longer supported"));
    QVERIFY(w.runner.click(QStringLiteral("questionYesButton")));
    QTRY_COMPARE(w.text("notificationSnackbar"),
                 QStringLiteral("Cannot remove server during active connection"));
    QCOMPARE(servers->getServersCount(), 2);

    // Cancel only closes.
    connection->onConnectionStateChanged(Vpn::Disconnected);
    emit w.pages()->unsupportedConnectDrawerRequested();
    QTRY_VERIFY(w.object("questionDrawer")->property("opened").toBool());
    QVERIFY(w.runner.click(QStringLiteral("questionNoButton")));
    QTRY_VERIFY(!w.isShown("questionDrawer"));
    QCOMPARE(servers->getServersCount(), 2);

    // Continue removes the default server, under the busy overlay.
    QSignalSpy busy(w.pages(), &PageController::showBusyIndicator);
    emit w.pages()->unsupportedConnectDrawerRequested();
    QTRY_VERIFY(w.object("questionDrawer")->property("opened").toBool());
    QVERIFY(w.runner.click(QStringLiteral("questionYesButton")));
    QTRY_COMPARE(servers->getServersCount(), 1);
    QVERIFY(servers->getServerIndexById(removed) < 0);
    QTRY_COMPARE(busy.count(), 2);
    QCOMPARE(busy.at(0).at(0).toBool(), true);
    QCOMPARE(busy.at(1).at(0).toBool(), false);
    QCOMPARE(w.runner.problems(), QStringList{});
}

void TestWindow::captchaDialog()
{
    Window w(QStringLiteral("captcha"));
    w.addServers(1, true);
    QVERIFY(w.load());
    auto *subscription = w.controller<SubscriptionUiController>();

    emit subscription->captchaRequired(QStringLiteral("c1"), QString(),
                                       QStringLiteral("Type the digits"));
    QTRY_VERIFY(w.isOpen("captchaDialog"));
    QObject *dialog = w.object("captchaDialog");
    QCOMPARE(dialog->property("captchaId").toString(), QStringLiteral("c1"));
    QCOMPARE(dialog->property("hint").toString(), QStringLiteral("Type the digits"));
    QVERIFY(nonBlank(w.runner.shot(QStringLiteral("captcha"))));

    // The answer goes out on the next turn of the event loop, under the busy
    // overlay. Outside a flow the adaptor answers by dismissing the dialog.
    QSignalSpy dismissed(subscription, &SubscriptionUiController::captchaFlowDismissRequested);
    QVERIFY(w.runner.typeText(QStringLiteral("captchaDialogDigitsTextField"),
                              QStringLiteral("123456")));
    QCOMPARE(w.object("captchaDialogDigits")->property("text").toString(),
             QStringLiteral("123456"));
    QVERIFY(w.object("captchaDialogContinue")->property("enabled").toBool());
    // What Continue does, without the click's own event processing.
    QVERIFY(QMetaObject::invokeMethod(dialog, "submit"));
    QVERIFY(w.start()->property("isControlsDisabled").toBool());
    QVERIFY(w.isShown("busyOverlay"));
    QCOMPARE(dismissed.count(), 0);
    QTRY_COMPARE(dismissed.count(), 1);
    QTRY_VERIFY(!w.isShown("captchaDialog"));
    QTRY_VERIFY(!w.isShown("busyOverlay"));

    // A new challenge while the dialog is open clears the answer and ends
    // the wait.
    emit subscription->captchaRequired(QStringLiteral("c2"), QString(), QString());
    QTRY_VERIFY(w.isOpen("captchaDialog"));
    QVERIFY(w.runner.typeText(QStringLiteral("captchaDialogDigitsTextField"),
                              QStringLiteral("42")));
    emit w.pages()->showBusyIndicator(true);
    emit subscription->captchaRequired(QStringLiteral("c3"), QString(), QString());
    QTRY_VERIFY(!w.isShown("busyOverlay"));
    QCOMPARE(dialog->property("captchaId").toString(), QStringLiteral("c3"));
    QCOMPARE(w.object("captchaDialogDigits")->property("text").toString(), QString());

    // An error while the dialog is open also ends the wait.
    emit w.pages()->showBusyIndicator(true);
    emit subscription->errorOccurred(corvane::ErrorCode::ApiConfigTimeoutError);
    QTRY_VERIFY(!w.isShown("busyOverlay"));
    QTRY_COMPARE(w.text("errorSnackbar"),
                 PageController::errorMessageText(corvane::ErrorCode::ApiConfigTimeoutError));

    emit subscription->captchaFlowDismissRequested();
    QTRY_VERIFY(!w.isShown("captchaDialog"));
    QCOMPARE(w.runner.problems(), QStringList{});
}

void TestWindow::subscriptionExpiredSheet()
{
    Window w(QStringLiteral("expired"));
    w.addServers(1, true);
    QVERIFY(w.load());
    auto *servers = w.controller<ServersUiController>();
    const QString id = servers->getDefaultServerId();

    emit w.controller<SubscriptionUiController>()->subscriptionExpiredOnServer();
    QTRY_VERIFY(w.isOpen("subscriptionExpiredDrawer"));
    QCOMPARE(w.object("subscriptionExpiredHeader")->property("text").toString(),
             servers->serverName(id) + QStringLiteral(" subscription has expired"));
    QCOMPARE(w.object("subscriptionRenewButton")->property("visible").toBool(),
             servers->isServerRenewalAvailable(id));
    QVERIFY(nonBlank(w.runner.shot(QStringLiteral("expired"))));
    w.runner.pressKey(Qt::Key_Escape);
    QTRY_VERIFY(!w.isShown("subscriptionExpiredDrawer"));
    QCOMPARE(w.runner.problems(), QStringList{});
}

void TestWindow::renewalLinkGoesThroughTheLinkCheck()
{
    UrlRecorder recorder;
    Window w(QStringLiteral("renewal"));
    w.addServers(1, true);
    QVERIFY(w.load());
    auto *subscription = w.controller<SubscriptionUiController>();
    emit subscription->renewalLinkReceived(QStringLiteral("file:///etc/passwd"));
    emit subscription->renewalLinkReceived(QStringLiteral("javascript:alert(1)"));
    emit subscription->renewalLinkReceived(QStringLiteral("https://shop.example.org/renew?id=1"));
    QTRY_COMPARE(recorder.opened.size(), 1);
    QCOMPARE(recorder.opened.first(), QUrl(QStringLiteral("https://shop.example.org/renew?id=1")));
    w.runner.takeProblems(); // the link opener's own refusals are logged, not QML problems
}

void TestWindow::fileDialogModes_data()
{
    QTest::addColumn<bool>("saveMode");
    QTest::addColumn<bool>("accept");

    QTest::newRow("save, chosen") << true << true;
    QTest::newRow("open, chosen") << false << true;
    QTest::newRow("save, cancelled") << true << false;
}

void TestWindow::fileDialogModes()
{
    QFETCH(bool, saveMode);
    QFETCH(bool, accept);

    Window w(QStringLiteral("file-dialog"));
    QVERIFY(w.load());
    QTemporaryDir dir;
    const QString chosenPath = dir.filePath(QStringLiteral("chosen.backup"));
    QFile chosenFile(chosenPath);
    QVERIFY(chosenFile.open(QIODevice::WriteOnly));
    chosenFile.close();
    const QString proposed = chosenPath;
    if (accept)
        w.runner.answerFileDialog(chosenPath);
    else
        w.runner.cancelFileDialog();

    QObject *dialog = w.object("mainFileDialog");
    const QString chosen = w.controller<SystemController>()->getFileName(
            QStringLiteral("Save"), QStringLiteral("Backup files (*.backup)"), proposed, saveMode,
            QStringLiteral(".backup"));
    QCOMPARE(dialog->property("isSaveMode").toBool(), saveMode);
    // FileDialog.OpenFile is 0, SaveFile 2.
    QCOMPARE(dialog->property("fileMode").toInt(), saveMode ? 2 : 0);
    QCOMPARE(chosen, accept ? chosenPath : QString());
    QCOMPARE(w.runner.problems(), QStringList{});
}

void TestWindow::tunnelState_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<bool>("busy");

    QTest::newRow("disconnected") << int(Vpn::Disconnected) << false;
    QTest::newRow("preparing") << int(Vpn::Preparing) << true;
    QTest::newRow("connecting") << int(Vpn::Connecting) << true;
    QTest::newRow("connected") << int(Vpn::Connected) << true;
    QTest::newRow("reconnecting") << int(Vpn::Reconnecting) << true;
    QTest::newRow("disconnecting") << int(Vpn::Disconnecting) << true;
    QTest::newRow("error") << int(Vpn::Error) << false;
}

void TestWindow::tunnelState()
{
    QFETCH(int, state);
    QFETCH(bool, busy);

    Window w(QStringLiteral("tunnel-state"));
    QVERIFY(w.load());
    auto *connection = w.controller<ConnectionUiController>();
    connection->onConnectionStateChanged(Vpn::ConnectionState(state));
    QCOMPARE(w.evaluate(QStringLiteral("GC.isTunnelUpOrStarting")).toBool(), busy);
    // It follows the next change too.
    connection->onConnectionStateChanged(busy ? Vpn::Disconnected : Vpn::Connected);
    QCOMPARE(w.evaluate(QStringLiteral("GC.isTunnelUpOrStarting")).toBool(), !busy);
    w.runner.takeProblems(); // an Error state is also shown as an error message
}

CORVANE_SCENARIO_MAIN(TestWindow)
#include "tst_window.moc"
