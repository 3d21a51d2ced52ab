// The tray handler on its own: icon and menu per connection state (through
// the recorded icon path, so the pictures need not exist), the picture made
// of a file, the clicks on the icon, the announcements and the menu items.
#include "app/notificationhandler.h"
#include "app/services/buildaddresses.h"
#include "app/systemtraynotificationhandler.h"
#include "messagecatcher.h"

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QMenu>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QSystemTrayIcon>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

// Drives a tray handler through its public calls, the icon's signals and the menu's actions, and
// reads the outcome from signal spies, the recorded icon path and the menu itself. Qt Test runs
// init() before each test function and data row and cleanup() after it, so a state set by one row
// does not reach the next. icon() and items() look the objects up afresh under m_parent. The tests
// address menu entries by their place in items(): 0 show, 1 connect, 2 disconnect, 3 website, 4
// quit.
class TestSystemTrayNotificationHandler : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void startsDisconnected();
    void shownWithItsPicture();
    void stateTable_data();
    void stateTable();
    void pictureIsScaledMask();
    void activation_data();
    void activation();
    void menuItems();
    void websiteItemOnlyWithAWebsite();
    void quitItemEndsTheEventLoop();
    void announcements_data();
    void announcements();
    void messageClicks();
    void unsecuredNetwork();
    void instanceFollowsTheHandler();

private:
    // Searches the parent rather than the handler, because the icon is the parent's child and
    // outlives a deleted handler. Null when there is no icon.
    QSystemTrayIcon *icon() const { return m_parent->findChild<QSystemTrayIcon *>(); }
    // Leaves the separators out, so positions differ from the raw menu: item 1 here is action 2 of
    // the menu. Needs an icon that still has its menu, so it is of no use once the handler is
    // deleted.
    QList<QAction *> items() const
    {
        QList<QAction *> actions;
        for (QAction *action : icon()->contextMenu()->actions()) {
            if (!action->isSeparator())
                actions << action;
        }
        return actions;
    }

    // Owns the handler and the icon through Qt's parent-child tree; resetting it destroys both.
    std::unique_ptr<QObject> m_parent;
    // Not owned here: it points at a child of m_parent and has to be cleared whenever that child
    // goes.
    SystemTrayNotificationHandler *m_handler = nullptr;
};

// Builds the handler through the factory, as the program would. The cast gives null if the factory
// returns another kind of handler, and the first check then stops the test.
void TestSystemTrayNotificationHandler::init()
{
    m_parent = std::make_unique<QObject>();
    m_handler = qobject_cast<SystemTrayNotificationHandler *>(
            NotificationHandler::create(m_parent.get()));
    QVERIFY(m_handler);
    QCOMPARE(m_handler->parent(), m_parent.get());
}

void TestSystemTrayNotificationHandler::cleanup()
{
    // Takes the handler with it, so the pointer is cleared straight after. After
    // instanceFollowsTheHandler() the handler is already gone and has left its parent's child
    // list, so nothing is deleted twice.
    m_parent.reset();
    m_handler = nullptr;
}

void TestSystemTrayNotificationHandler::startsDisconnected()
{
    QVERIFY(icon());
    QCOMPARE(icon()->parent(), m_parent.get());
    QCOMPARE(m_handler->trayIconPath(), QStringLiteral(":/images/tray/default.png"));
    // Connect is offered and Disconnect is not.
    QVERIFY(items().at(1)->isEnabled());
    QVERIFY(!items().at(2)->isEnabled());
}

// The icon has its picture before it is shown: Qt refuses to show one
// without, with a warning on every start.
void TestSystemTrayNotificationHandler::shownWithItsPicture()
{
    // Has to exist before the handler is created, or a warning given during creation would be
    // missed.
    MessageCatcher catcher;
    QObject parent;
    NotificationHandler::create(&parent);
    auto *tray = parent.findChild<QSystemTrayIcon *>();
    QVERIFY(tray);
    QVERIFY(!tray->icon().isNull());
    QCOMPARE(catcher.countContaining(QtWarningMsg, "No Icon set"), 0);
}

// Connect is enabled for Disconnected and Error alone; the rows for states in between, and for a
// value that is no state, offer Disconnect and the default picture.
void TestSystemTrayNotificationHandler::stateTable_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<bool>("connectEnabled");
    QTest::newRow("Disconnected") << int(Vpn::Disconnected) << "default" << true;
    QTest::newRow("Error") << int(Vpn::Error) << "error" << true;
    QTest::newRow("Connected") << int(Vpn::Connected) << "active" << false;
    QTest::newRow("Preparing") << int(Vpn::Preparing) << "default" << false;
    QTest::newRow("Connecting") << int(Vpn::Connecting) << "default" << false;
    QTest::newRow("Disconnecting") << int(Vpn::Disconnecting) << "default" << false;
    QTest::newRow("Reconnecting") << int(Vpn::Reconnecting) << "default" << false;
    QTest::newRow("Unknown") << int(Vpn::Unknown) << "default" << false;
    QTest::newRow("outside the range") << 42 << "default" << false;
}

void TestSystemTrayNotificationHandler::stateTable()
{
    QFETCH(int, state);
    QFETCH(QString, picture);
    QFETCH(bool, connectEnabled);
    // From a state that differs in every column.
    m_handler->setConnectionState(connectEnabled ? Vpn::Connected : Vpn::Error);
    // The Connecting row, for example, starts at Error: the picture has to change from error to
    // default and Connect from enabled to disabled, so a call that did nothing would fail.
    m_handler->setConnectionState(Vpn::ConnectionState(state));
    QCOMPARE(m_handler->trayIconPath(), ":/images/tray/" + picture + ".png");
    QCOMPARE(items().at(1)->isEnabled(), connectEnabled);
    // Exactly one of the two items is enabled in each row.
    QCOMPARE(items().at(2)->isEnabled(), !connectEnabled);
}

// Whatever size the file has, the tray gets a 128 x 128 mask.
void TestSystemTrayNotificationHandler::pictureIsScaledMask()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Neither square nor 128 wide, so the size checked below can only come from scaling.
    QImage picture(40, 20, QImage::Format_ARGB32);
    picture.fill(Qt::black);
    const QString path = dir.filePath("picture.png");
    QVERIFY(picture.save(path));

    m_handler->setTrayIcon(path);
    const QIcon shown = icon()->icon();
    QVERIFY(shown.isMask());
    // A single size in the list also shows that the 40 x 20 original was not kept beside the
    // scaled one.
    QCOMPARE(shown.availableSizes(), QList<QSize>{ QSize(128, 128) });
}

void TestSystemTrayNotificationHandler::activation_data()
{
    QTest::addColumn<int>("reason");
    QTest::addColumn<bool>("raises");
    QTest::newRow("double click") << int(QSystemTrayIcon::DoubleClick) << true;
    QTest::newRow("trigger") << int(QSystemTrayIcon::Trigger) << true;
    QTest::newRow("context menu") << int(QSystemTrayIcon::Context) << false;
    QTest::newRow("middle click") << int(QSystemTrayIcon::MiddleClick) << false;
    QTest::newRow("unknown") << int(QSystemTrayIcon::Unknown) << false;
}

void TestSystemTrayNotificationHandler::activation()
{
    QFETCH(int, reason);
    QFETCH(bool, raises);
    QSignalSpy raised(m_handler, &NotificationHandler::raiseRequested);
    // Qt's signals are public, so the click is imitated by emitting the signal; no desktop tray
    // has to take part.
    emit icon()->activated(QSystemTrayIcon::ActivationReason(reason));
    QCOMPARE(raised.size(), raises ? 1 : 0);
}

// The menu's order, texts and pictures, and what each item asks for.
void TestSystemTrayNotificationHandler::menuItems()
{
    // The raw list, separators included: five items and two separators make seven.
    const QList<QAction *> actions = icon()->contextMenu()->actions();
    QCOMPARE(actions.size(), 7);
    QVERIFY(actions.at(1)->isSeparator());
    QVERIFY(actions.at(4)->isSeparator());
    QStringList texts;
    for (QAction *action : items())
        texts << action->text();
    QCOMPARE(texts,
             (QStringList{ "Show VadevodIVE", "Connect", "Disconnect", "Visit Website",
                           "Quit VadevodIVE" }));

    QSignalSpy raised(m_handler, &NotificationHandler::raiseRequested);
    QSignalSpy connectAsked(m_handler, &NotificationHandler::connectRequested);
    QSignalSpy disconnectAsked(m_handler, &NotificationHandler::disconnectRequested);
    // QAction ignores trigger() while it is disabled, so the state is set first: Disconnected
    // enables Connect, and Connected below enables Disconnect.
    m_handler->setConnectionState(Vpn::Disconnected);
    items().at(0)->trigger();
    items().at(1)->trigger();
    m_handler->setConnectionState(Vpn::Connected);
    items().at(2)->trigger();
    // Exactly one request of each kind, so the state changes in between asked for nothing
    // themselves.
    QCOMPARE(raised.size(), 1);
    QCOMPARE(connectAsked.size(), 1);
    QCOMPARE(disconnectAsked.size(), 1);
}

// A build without a website offers none to visit: the item shows once the
// language gives an address, and goes again when it gives none.
void TestSystemTrayNotificationHandler::websiteItemOnlyWithAWebsite()
{
    using corvane::buildAddresses::Address;
    // The address override outlives this function, and a failing check returns early; the guard
    // resets it on either way out.
    const auto reset = qScopeGuard([] { corvane::buildAddresses::resetForTesting(); });
    for (const QString &site : { QString(), QStringLiteral("https://www.example.org") }) {
        corvane::buildAddresses::setForTesting(Address::Website, site);
        // Rebuilds the handler by hand, so that it is constructed with the override already in
        // place.
        cleanup();
        init();
        QAction *website = items().at(3);
        QCOMPARE(website->text(), QStringLiteral("Visit Website"));
        QCOMPARE(website->isVisible(), !site.isEmpty());
    }
    // The last pass of the loop left the item visible, so the first update has to hide it and the
    // second to bring it back. The same action is watched throughout.
    QAction *website = items().at(3);
    m_handler->updateWebsiteUrl(QString());
    QVERIFY(!website->isVisible());
    m_handler->updateWebsiteUrl(QStringLiteral("https://www.example.org/?utm_source=app"));
    QVERIFY(website->isVisible());
}

void TestSystemTrayNotificationHandler::quitItemEndsTheEventLoop()
{
    QSignalSpy quitting(qApp, &QCoreApplication::aboutToQuit);
    // A zero timer fires once exec() is running. Triggered directly here, the quit would come
    // before the loop and have no effect.
    QTimer::singleShot(0, items().at(4), &QAction::trigger);
    // A watchdog: the loop must end by the item, long before this.
    QTimer watchdog;
    watchdog.setSingleShot(true);
    // Exit code 99 tells a timeout from the item's 0. The signal count alone could not, since
    // aboutToQuit is also emitted then.
    connect(&watchdog, &QTimer::timeout, qApp, [] { QCoreApplication::exit(99); });
    watchdog.start(20000);
    QCOMPARE(QCoreApplication::exec(), 0);
    QCOMPARE(quitting.size(), 1);
}

// Each Connected is announced, also after Reconnecting. Disconnected is announced only when a
// Connected came before it and has not been followed by such a message yet, so the repeated
// Disconnected in the last row adds nothing.
void TestSystemTrayNotificationHandler::announcements_data()
{
    QTest::addColumn<QList<int>>("states");
    QTest::addColumn<QStringList>("messages");
    QTest::newRow("connected, then disconnected")
            << QList<int>{ Vpn::Preparing, Vpn::Connecting, Vpn::Connected, Vpn::Disconnecting,
                           Vpn::Disconnected }
            << QStringList{ "VPN Connected", "VPN Disconnected" };
    QTest::newRow("failed attempt says nothing")
            << QList<int>{ Vpn::Preparing, Vpn::Connecting, Vpn::Error, Vpn::Disconnected }
            << QStringList{};
    QTest::newRow("every Connected, one Disconnected")
            << QList<int>{ Vpn::Connected, Vpn::Reconnecting, Vpn::Connected, Vpn::Disconnected,
                           Vpn::Disconnected }
            << QStringList{ "VPN Connected", "VPN Connected", "VPN Disconnected" };
}

void TestSystemTrayNotificationHandler::announcements()
{
    QFETCH(QList<int>, states);
    QFETCH(QStringList, messages);
    QSignalSpy shown(m_handler, &NotificationHandler::notificationShown);
    for (int state : states)
        m_handler->setConnectionState(Vpn::ConnectionState(state));
    // The messages are compared as one ordered list, so an extra, missing or swapped one fails.
    QStringList seen;
    for (const QList<QVariant> &args : std::as_const(shown)) {
        QCOMPARE(args.at(0).toString(), QStringLiteral("VadevodIVE"));
        seen << args.at(1).toString();
    }
    QCOMPARE(seen, messages);
}

// A click on a shown message reports its kind once; a click with nothing
// pending only logs.
void TestSystemTrayNotificationHandler::messageClicks()
{
    QSignalSpy clicked(m_handler, &NotificationHandler::notificationClicked);
    // Nothing has been shown yet, so this click must not report a kind.
    m_handler->messageClickHandle();
    QCOMPARE(clicked.size(), 0);

    m_handler->unsecuredNetworkNotification(QStringLiteral("Cafe"));
    m_handler->messageClickHandle();
    // The first click used up the pending message; this one finds none, and the count stays at 1.
    m_handler->messageClickHandle();
    QCOMPARE(clicked.size(), 1);
    QCOMPARE(clicked.at(0).at(0).value<NotificationHandler::Message>(),
             NotificationHandler::UnsecuredNetwork);
}

void TestSystemTrayNotificationHandler::unsecuredNetwork()
{
    QSignalSpy shown(m_handler, &NotificationHandler::notificationShown);
    m_handler->unsecuredNetworkNotification(QStringLiteral("Cafe"));
    QCOMPARE(shown.size(), 1);
    // The title differs from the bare program name that the connection announcements carry.
    QCOMPARE(shown.at(0).at(0).toString(), QStringLiteral("VadevodIVE notification"));
    QCOMPARE(shown.at(0).at(1).toString(), QStringLiteral("Unsecured network detected: Cafe"));
}

void TestSystemTrayNotificationHandler::instanceFollowsTheHandler()
{
    QCOMPARE(NotificationHandler::instance(), m_handler);
    // Deleted ahead of its parent, which is allowed: a QObject removes itself from its parent's
    // children. The pointer is cleared before the next check can leave the function.
    delete m_handler;
    m_handler = nullptr;
    QCOMPARE(NotificationHandler::instance(), nullptr);
    // The icon stays with the parent, without the menu that went.
    QVERIFY(icon());
    QVERIFY(!icon()->contextMenu());
}

QTEST_MAIN(TestSystemTrayNotificationHandler)
#include "tst_systemtraynotificationhandler.moc"
