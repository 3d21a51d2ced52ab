// The home page played over the real composition root: the connect button
// through the connection states, the pills and the promotion banner, the
// servers and protocols sheets, the refusals while a tunnel is up or being
// set up, the hosted service's protocol drawer against the fake gateway, and
// the keyboard order.
#include "app/corecontroller.h"
#include "app/corvaneapplication.h"
#include "app/services/pagecontroller.h"
#include "app/sortfilter/sortfilterproxymodel.h"
#include "app/ui/connectionuicontroller.h"
#include "configs/apiv2serverconfig.h"
#include "core/secureqsettings.h"
#include "fakeapigateway.h"
#include "guithreadprobe.h"
#include "models/pageloader.h"
#include "scenariorunner.h"
#include "settings/secureappsettingsrepository.h"
#include "settings/secureserversrepository.h"
#include "tests/settings/serverentrysamples.h"
#include "urlrecorder.h"
#include "vpn/connectioncontroller.h"

#include <QDateTime>
#include <QDesktopServices>
#include <QFontMetricsF>
#include <QJsonArray>
#include <QJsonDocument>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QStyleHints>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

QString pagePath(PageLoader::PageEnum page)
{
    const QMetaEnum meta = QMetaEnum::fromType<PageLoader::PageEnum>();
    return QStringLiteral("qrc:/ui/qml/Pages2/%1.qml")
            .arg(QString::fromLatin1(meta.valueToKey(page)));
}

QJsonObject container(const QString &name)
{
    const QString protocol = QString(name).remove(QStringLiteral("corvane-"));
    return QJsonObject{ { "container", name }, { protocol, QJsonObject{ { "port", "1194" } } } };
}

// A server the user administers with WireGuard and OpenVPN installed,
// WireGuard the default.
QJsonObject adminWithTwoProtocols(const QString &name)
{
    QJsonObject entry = serversamples::selfHostedAdmin(name);
    entry.insert("containers",
                 QJsonArray{ serversamples::wireguardContainer(), container("corvane-openvpn") });
    return entry;
}

// A hosted-service server as the gateway issues it: VLESS, or CorvaneWG,
// with the protocols its country offers and an optional promotion.
QJsonObject hostedEntry(const QString &protocol, const QStringList &offered,
                        const QString &adEndpoint = QString())
{
    QJsonObject api{ { "service_type", "corvane-premium" },
                     { "service_protocol", protocol },
                     { "user_country_code", "de" },
                     { "vpn_key", "vpn://issued-hosted" },
                     { "available_countries",
                       QJsonArray{ QJsonObject{ { "available_protocols",
                                                  QJsonArray::fromStringList(offered) } } } } };
    if (!adEndpoint.isEmpty())
        api.insert("service_info",
                   QJsonObject{ { "is_ad_visible", true },
                                { "ad_header", "Go further" },
                                { "ad_description", "More countries" },
                                { "ad_endpoint", adEndpoint } });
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

// The gateway's answer to v1/config issuing `entry`.
QByteArray configReply(const QJsonObject &entry)
{
    const QByteArray bytes = qCompress(QJsonDocument(entry).toJson(QJsonDocument::Compact));
    const QString key = QStringLiteral("vpn://") +
            QString::fromLatin1(bytes.toBase64(QByteArray::Base64UrlEncoding |
                                               QByteArray::OmitTrailingEquals));
    return QJsonDocument(QJsonObject{ { "http_status", 200 }, { "config", key } })
            .toJson(QJsonDocument::Compact);
}

QString store(ScenarioRunner &runner, const QJsonObject &entry)
{
    SecureServersRepository servers(runner.settings());
    const QJsonObject stored = entry.contains("api_config")
            ? corvane::ApiV2ServerConfig::fromJson(entry).toJson()
            : entry;
    return servers.addServer(QString(), stored, serverConfigUtils::configTypeFromJson(stored)).id;
}

template <typename T> T *child(ScenarioRunner &runner)
{
    return runner.root()->findChild<T *>();
}

// What the tunnel runtime would report.
void reportState(ScenarioRunner &runner, Vpn::ConnectionState state)
{
    emit child<ConnectionController>(runner)->connectionStateChanged(state);
}

QString stateName(Vpn::ConnectionState state)
{
    return QString::fromLatin1(QMetaEnum::fromType<Vpn::ConnectionState>().valueToKey(state));
}

// The protocol changes the gateway was asked for; the program asks other
// things of it on its own at start.
int configRequests(const FakeApiGateway &gateway)
{
    int count = 0;
    for (const auto &request : gateway.requests())
        count += request.path.endsWith(QLatin1String("v1/config")) ? 1 : 0;
    return count;
}

// The contrast ratio of two opaque colours, by the relative luminance of the
// sRGB values (the figure accessibility guidelines use: 4.5 for body text).
double contrastRatio(const QColor &a, const QColor &b)
{
    const auto luminance = [](const QColor &colour) {
        const auto channel = [](double value) {
            return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) +
                0.0722 * channel(colour.blueF());
    };
    const double first = luminance(a);
    const double second = luminance(b);
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

// The connect button's own colours for a label and face state.
QColor buttonColour(QQuickItem *button, const char *function, const QVariantList &arguments)
{
    QVariant result;
    if (arguments.size() == 1)
        QMetaObject::invokeMethod(button, function, Q_RETURN_ARG(QVariant, result),
                                  Q_ARG(QVariant, arguments.at(0)));
    else
        QMetaObject::invokeMethod(button, function, Q_RETURN_ARG(QVariant, result),
                                  Q_ARG(QVariant, arguments.at(0)),
                                  Q_ARG(QVariant, arguments.at(1)));
    return result.value<QColor>();
}

QStringList notifications(const QSignalSpy &spy)
{
    QStringList texts;
    for (const auto &arguments : spy)
        texts.append(arguments.at(0).toString());
    return texts;
}

} // namespace

class TestHomePage : public QObject
{
    Q_OBJECT

private slots:
    void connectButtonFollowsTheStates();
    void pillsAndPromotion_data();
    void pillsAndPromotion();
    void serversSheetByClickAndDrag();
    void serversSheetHeadingAtItsWidth_data();
    void serversSheetHeadingAtItsWidth();
    void serverRowsDoNotOverlap_data();
    void serverRowsDoNotOverlap();
    void protocolsSheetFilters_data();
    void protocolsSheetFilters();
    void protocolChoiceGuards_data();
    void protocolChoiceGuards();
    void serverChoiceGuard_data();
    void serverChoiceGuard();
    void hostedProtocolDrawer_data();
    void hostedProtocolDrawer();
    void keyboardOrder();
    void namesAreDrawnAsText();

private:
    static QString currentPage(ScenarioRunner &runner)
    {
        QQuickItem *start = runner.findItem(QStringLiteral("pageStart"));
        return start ? start->property("currentPagePath").toString() : QString();
    }
    static QQuickItem *homePage(ScenarioRunner &runner)
    {
        return runner.findItem(pagePath(PageLoader::PageHome));
    }
    // The page makes its sheets after the window's first frame: waits for them.
    static QObject *sheet(ScenarioRunner &runner, const char *name)
    {
        QQuickItem *home = homePage(runner);
        QObject *found = nullptr;
        const bool made = QTest::qWaitFor(
                [&] {
                    found = home ? home->property(name).value<QObject *>() : nullptr;
                    return found != nullptr;
                },
                10000);
        return made ? found : nullptr;
    }
    // Clicks once the item has settled where a user could click it (a
    // sheet slides in first).
    static bool clickWhenShown(ScenarioRunner &runner, const QString &name)
    {
        QQuickItem *item = runner.findItem(name);
        if (!item)
            return false;
        QPointF last(-1, -1);
        const bool settled = QTest::qWaitFor(
                [&] {
                    const QPointF now = item->mapToScene(QPointF(0, 0));
                    const bool still = now == last;
                    last = now;
                    return still && item->isVisible() && now.y() >= 0 &&
                            now.y() + item->height() / 2 < runner.window()->height();
                },
                5000);
        return settled && runner.click(name);
    }
    static bool isOpen(QObject *popup) { return popup && popup->property("opened").toBool(); }
    static bool loadHome(ScenarioRunner &runner)
    {
        if (!runner.load())
            return false;
        return QTest::qWaitFor(
                [&] { return currentPage(runner) == pagePath(PageLoader::PageHome); }, 10000);
    }
};

// The button's text and ring follow what the runtime reports; a click asks
// for the connection, and a click while the configuration is prepared says
// why nothing happens.
void TestHomePage::connectButtonFollowsTheStates()
{
    ScenarioRunner runner(QStringLiteral("home-connect"));
    store(runner, serversamples::native(QStringLiteral("Office")));
    QVERIFY(loadHome(runner));
    QQuickItem *button = runner.findItem(QStringLiteral("connectButton"));
    QVERIFY(button);
    QVERIFY(qAbs(button->width() - 190) < 0.5);

    struct Row
    {
        Vpn::ConnectionState state;
        QString text;
        int sweep;
        bool spinning;
    };
    const QList<Row> rows{ { Vpn::Disconnected, "Connect", 360, false },
                           { Vpn::Preparing, "Preparing...", 160, true },
                           { Vpn::Connecting, "Connecting...", 160, true },
                           { Vpn::Connected, "Connected", 360, false },
                           { Vpn::Disconnecting, "Disconnecting...", 160, true },
                           { Vpn::Disconnected, "Connect", 360, false } };
    for (const Row &row : rows) {
        reportState(runner, row.state);
        QTRY_COMPARE(button->property("text").toString(), row.text);
        QCOMPARE(button->property("arcSweepDegrees").toInt(), row.sweep);
        QCOMPARE(button->property("spinning").toBool(), row.spinning);
        const QImage image = runner.shot(stateName(row.state));
        QVERIFY(ScenarioRunner::looksDrawn(image));
        const QColor face = button->property("faceColor").value<QColor>();
        const QColor label = button->property("labelColor").value<QColor>();
        QVERIFY2(contrastRatio(label, face) >= 4.5,
                 qPrintable(label.name() + " on " + face.name()));
    }

    // Every face (at rest, under the pointer, pressed) with every label
    // (connected or not) stays readable.
    for (const bool active : { false, true }) {
        const QColor label = buttonColour(button, "labelColorFor", { active });
        QVERIFY(label.isValid());
        for (const auto &[down, hovered] : { std::pair{ false, false }, std::pair{ false, true },
                                             std::pair{ true, false }, std::pair{ true, true } }) {
            const QColor face = buttonColour(button, "faceColorFor", { down, hovered });
            QVERIFY(face.isValid());
            QVERIFY2(contrastRatio(label, face) >= 4.5,
                     qPrintable(QStringLiteral("%1 on %2 (down %3, hovered %4)")
                                        .arg(label.name(), face.name())
                                        .arg(down)
                                        .arg(hovered)));
        }
    }

    auto *connectionUi = child<ConnectionUiController>(runner);
    QSignalSpy clicked(connectionUi, &ConnectionUiController::connectButtonClicked);
    QSignalSpy messages(runner.root()->pageController(), &PageController::showNotificationMessage);
    reportState(runner, Vpn::Preparing);
    QVERIFY(runner.click(QStringLiteral("connectButton")));
    QCOMPARE(clicked.size(), 1);
    QTRY_VERIFY2(notifications(messages) ==
                         QStringList{ "Unable to disconnect during configuration preparation" },
                 qPrintable(notifications(messages).join('|')));

    // Enter on the focused button is a click too.
    reportState(runner, Vpn::Connected);
    button->forceActiveFocus();
    runner.pressKey(Qt::Key_Return);
    QCOMPARE(clicked.size(), 2);
    QCOMPARE(runner.problems(), QStringList{});
}

void TestHomePage::pillsAndPromotion_data()
{
    QTest::addColumn<QString>("endpoint");
    QTest::addColumn<bool>("opened");
    QTest::newRow("https address opens") << "https://promo.example/offer?from=home" << true;
    QTest::newRow("a local file does not") << "file:///etc/passwd" << false;
    QTest::newRow("plain http does not") << "http://promo.example/offer" << false;
}

// With logging off and no developer gateway only the button and the split
// tunnelling pill show; the banner's gateway-given address leaves only
// through the link check.
void TestHomePage::pillsAndPromotion()
{
    QFETCH(QString, endpoint);
    QFETCH(bool, opened);

    ScenarioRunner runner(QStringLiteral("home-promo"));
    store(runner, hostedEntry("vless", { "vless" }, endpoint));
    QVERIFY(loadHome(runner));
    QQuickItem *logging = runner.findItem(QStringLiteral("homeLoggingButton"));
    QQuickItem *devGateway = runner.findItem(QStringLiteral("homeDevGatewayButton"));
    QVERIFY(logging && devGateway);
    QVERIFY(!logging->isVisible());
    QVERIFY(!devGateway->isVisible());
    QQuickItem *split = runner.findItem(QStringLiteral("homeSplitTunnelingButton"));
    QVERIFY(split && split->isVisible());
    QCOMPARE(split->property("text").toString(), QStringLiteral("Split tunneling disabled"));

    QQuickItem *banner = runner.findItem(QStringLiteral("homePromoBanner"));
    QVERIFY(banner);
    QTRY_VERIFY(banner->isVisible());
    QCOMPARE(banner->property("text").toString(), QStringLiteral("Go further"));
    runner.shot(QStringLiteral("banner"));
    UrlRecorder recorder;
    QVERIFY(runner.click(QStringLiteral("homePromoBanner")));
    if (opened)
        QTRY_COMPARE(recorder.opened, QList<QUrl>{ QUrl(endpoint) });
    QTest::qWait(50);
    if (!opened)
        QCOMPARE(recorder.opened, QList<QUrl>{});

    // The split tunnelling pill opens its drawer.
    QVERIFY(runner.click(QStringLiteral("homeSplitTunnelingButton")));
    QTRY_VERIFY(isOpen(sheet(runner, "splitTunnelingDrawer")));
    QCOMPARE(runner.problems(), QStringList{});
}

// A click on the bottom bar opens the servers sheet; so does a drag upward,
// which ends with the sheet open; Escape closes it.
// The default server's name heads the servers sheet at the sheet's width
// from the first opening on: whole when it fits, and on the side the
// language reads from.
void TestHomePage::serversSheetHeadingAtItsWidth_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("left to right") << "en_US";
    QTest::newRow("right to left") << "ar_EG";
}

void TestHomePage::serversSheetHeadingAtItsWidth()
{
    QFETCH(QString, language);
    ScenarioRunner runner(QStringLiteral("home-sheet-heading-%1").arg(language));
    SecureAppSettingsRepository(runner.settings()).setAppLanguage(QLocale(language));
    store(runner, serversamples::native(QStringLiteral("Frankfurt am Main")));
    QVERIFY(loadHome(runner));
    QObject *servers = sheet(runner, "serversSheet");
    QVERIFY(servers);
    QVERIFY(QMetaObject::invokeMethod(servers, "open"));
    QTRY_VERIFY(isOpen(servers));
    QQuickItem *name = runner.findItem(QStringLiteral("homeServersSheetSummaryName"));
    QVERIFY(name);
    QQuickItem *row = name->parentItem();
    QVERIFY(row);
    runner.shot(QStringLiteral("first-opening"));
    QCOMPARE(name->property("text").toString(), QStringLiteral("Frankfurt am Main"));
    QVERIFY2(!name->property("truncated").toBool(),
             qPrintable(QStringLiteral("cut at %1 px of %2").arg(name->width()).arg(row->width())));
    const QRectF box = name->mapRectToItem(row, QRectF(0, 0, name->width(), name->height()));
    const qreal painted = name->property("contentWidth").toReal();
    // Where the painted text starts and ends in the row.
    const bool mirrored = name->property("effectiveHorizontalAlignment").toInt() == Qt::AlignRight;
    const qreal start = mirrored ? box.right() - painted : box.left();
    if (language == QLatin1String("ar_EG"))
        QVERIFY2(qAbs(start + painted - row->width()) <= 1.5,
                 qPrintable(QStringLiteral("ends at %1 in a row of %2")
                                    .arg(start + painted)
                                    .arg(row->width())));
    else
        QVERIFY2(qAbs(start) <= 1.5, qPrintable(QStringLiteral("starts at %1").arg(start)));
}

void TestHomePage::serversSheetByClickAndDrag()
{
    ScenarioRunner runner(QStringLiteral("home-sheet"));
    store(runner, serversamples::native(QStringLiteral("Office")));
    store(runner, serversamples::native(QStringLiteral("Home"), QStringLiteral("198.51.100.21")));
    QVERIFY(loadHome(runner));
    QObject *servers = sheet(runner, "serversSheet");
    QVERIFY(servers);
    QQuickItem *bar = runner.findItem(QStringLiteral("homeBottomBar"));
    QVERIFY(bar);
    QQuickWindow *window = runner.window();
    // The grabber's strip: no button of the summary lies there.
    const QPoint grab = bar->mapToScene(QPointF(bar->width() / 2, 10)).toPoint();

    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, grab);
    QTRY_VERIFY(isOpen(servers));
    QTRY_COMPARE(servers->property("offset").toDouble(), 0.0);
    QVERIFY(runner.findItem(QStringLiteral("serverListItem1")));
    runner.shot(QStringLiteral("clicked-open"));
    runner.pressKey(Qt::Key_Escape);
    QTRY_VERIFY(!servers->property("visible").toBool());

    // A drag that is held keeps the sheet under the pointer for as long as it
    // is held; dragged back down and let go, the sheet closes again.
    const int step = QGuiApplication::styleHints()->startDragDistance() + 4;
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, grab);
    const QPoint held = grab - QPoint(0, 2 * step);
    QTest::mouseMove(window, grab - QPoint(0, step));
    QTest::mouseMove(window, held);
    QVERIFY(servers->property("dragging").toBool());
    // Held for twice as long as a sheet's slide lasts: nothing but the
    // pointer may move it meanwhile.
    QTest::qWait(400);
    const double openY = servers->property("openY").toDouble();
    QCOMPARE(qRound(servers->property("offset").toDouble()), qRound(held.y() - openY));
    const QPoint bottom(held.x(), window->height() - 1);
    QTest::mouseMove(window, bottom);
    QCOMPARE(qRound(servers->property("offset").toDouble()), qRound(bottom.y() - openY));
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, bottom);
    QTRY_VERIFY(!servers->property("visible").toBool());

    // Upward past the drag distance, in steps, as a hand would.
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, grab);
    QPoint point = grab;
    for (int i = 0; i < 12 && point.y() > window->height() / 4; ++i) {
        point.ry() -= qMax(step, window->height() / 16);
        QTest::mouseMove(window, point);
    }
    QVERIFY(servers->property("dragging").toBool());
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, point);
    QTRY_VERIFY(isOpen(servers));
    QTRY_COMPARE(servers->property("offset").toDouble(), 0.0);
    runner.shot(QStringLiteral("dragged-open"));

    // The servers sheet takes nine tenths of the page.
    QQuickItem *home = homePage(runner);
    QCOMPARE(qRound(servers->property("height").toDouble()), qRound(home->height() * 0.9));
    runner.pressKey(Qt::Key_Escape);
    QTRY_VERIFY(!servers->property("visible").toBool());
    QCOMPARE(runner.problems(), QStringList{});
}

void TestHomePage::serverRowsDoNotOverlap_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("defaultRow");
    QTest::newRow("4 servers, the first the default") << 4 << 0;
    QTest::newRow("4 servers, the second the default") << 4 << 1;
    QTest::newRow("1,000 servers, the first the default") << 1000 << 0;
    QTest::newRow("1,000 servers, the second the default") << 1000 << 1;
}

// The servers sheet's rows as first built, whichever row is the default:
// each row below the one before it, and every text of a row inside it (an
// address drawn over the next row is unreadable and hides that row's name).
void TestHomePage::serverRowsDoNotOverlap()
{
    QFETCH(int, count);
    QFETCH(int, defaultRow);

    ScenarioRunner runner(QStringLiteral("home-server-rows"));
    QStringList ids;
    {
        SecureServersRepository servers(runner.settings());
        for (int i = 0; i < count; ++i) {
            const QJsonObject entry =
                    serversamples::native(QStringLiteral("Server %1").arg(i + 1),
                                          QStringLiteral("198.51.100.%1").arg(i % 250 + 1));
            ids.append(servers.addServer(QString(), entry,
                                         serverConfigUtils::configTypeFromJson(entry))
                               .id);
        }
        servers.setDefaultServer(ids.at(defaultRow));
    }
    QVERIFY(loadHome(runner));
    QObject *servers = sheet(runner, "serversSheet");
    QVERIFY(servers);
    QVERIFY(QMetaObject::invokeMethod(servers, "open"));
    QTRY_VERIFY(isOpen(servers));
    QTRY_COMPARE(servers->property("offset").toDouble(), 0.0);
    QQuickItem *list = runner.findItem(QStringLiteral("homeServersList"));
    QVERIFY(list);

    // The rows the list shows, top to bottom, with their texts.
    struct Row
    {
        QString name;
        QRectF box;
        QList<std::pair<QString, QRectF>> texts;
    };
    const auto rows = [&] {
        QList<Row> found;
        for (int i = 0; i < std::min(count, 30); ++i) {
            QQuickItem *item = runner.findItem(QStringLiteral("serverListItem%1").arg(i), 0);
            if (!item || !item->isVisible())
                continue;
            Row row{ item->objectName(), item->mapRectToScene(item->boundingRect()), {} };
            QList<QQuickItem *> pending{ item };
            while (!pending.isEmpty()) {
                QQuickItem *child = pending.takeLast();
                if (!child->isVisible())
                    continue;
                pending += child->childItems();
                if (child->inherits("QQuickText") && !child->property("text").toString().isEmpty())
                    row.texts.append(
                            { child->property("text").toString(),
                              child->mapRectToScene(QRectF(
                                      0, 0, child->width(),
                                      std::max(child->height(), child->implicitHeight()))) });
            }
            found.append(row);
        }
        std::sort(found.begin(), found.end(),
                  [](const Row &a, const Row &b) { return a.box.top() < b.box.top(); });
        return found;
    };
    // Settled: alike twice in a row, a while apart.
    QList<QRectF> last;
    QVERIFY(QTest::qWaitFor(
            [&] {
                QList<QRectF> now;
                for (const Row &row : rows())
                    now.append(row.box);
                const bool still = now == last && now.size() >= std::min(count, 4);
                last = now;
                return still;
            },
            10000));
    runner.shot(QStringLiteral("rows"));

    const QList<Row> shown = rows();
    for (int i = 0; i < shown.size(); ++i) {
        const Row &row = shown.at(i);
        if (i > 0)
            QVERIFY2(row.box.top() >= shown.at(i - 1).box.bottom() - 0.5,
                     qPrintable(QStringLiteral("%1 at %2 overlaps %3 ending at %4")
                                        .arg(row.name)
                                        .arg(row.box.top())
                                        .arg(shown.at(i - 1).name)
                                        .arg(shown.at(i - 1).box.bottom())));
        for (const auto &[text, box] : row.texts)
            QVERIFY2(box.top() >= row.box.top() - 0.5 && box.bottom() <= row.box.bottom() + 0.5,
                     qPrintable(QStringLiteral("%1's \"%2\" spans %3..%4 in %5..%6")
                                        .arg(row.name, text)
                                        .arg(box.top())
                                        .arg(box.bottom())
                                        .arg(row.box.top())
                                        .arg(row.box.bottom())));
    }
    QCOMPARE(runner.problems(), QStringList{});
}

void TestHomePage::protocolsSheetFilters_data()
{
    QTest::addColumn<bool>("admin");
    QTest::addColumn<bool>("notInstalledOffered");
    QTest::newRow("write access: installed and installable") << true << true;
    QTest::newRow("read access: installed only") << false << false;
}

// The protocols sheet lists installed containers first; a server the user
// administers also offers what may be installed, a shared one does not.
void TestHomePage::protocolsSheetFilters()
{
    QFETCH(bool, admin);
    QFETCH(bool, notInstalledOffered);

    ScenarioRunner runner(QStringLiteral("home-protocols"));
    store(runner,
          admin ? adminWithTwoProtocols("Admin")
                : serversamples::selfHostedUser(QStringLiteral("Shared")));
    QVERIFY(loadHome(runner));
    QVERIFY(runner.click(QStringLiteral("homeCollapsedSummaryExpandButton")));
    QTRY_VERIFY(isOpen(sheet(runner, "serversSheet")));
    QQuickItem *containerButton = runner.findItem(QStringLiteral("homeContainerButton"));
    QVERIFY(containerButton && containerButton->isVisible());
    QCOMPARE(containerButton->property("text").toString(), QStringLiteral("WireGuard"));
    QVERIFY(runner.click(QStringLiteral("homeContainerButton")));
    QTRY_VERIFY(isOpen(sheet(runner, "protocolsSheet")));

    QQuickItem *list = runner.findItem(QStringLiteral("homeContainersList"));
    QVERIFY(list);
    auto *proxy = list->property("proxyModel").value<SortFilterProxyModel *>();
    QVERIFY(proxy);
    bool seenNotInstalled = false;
    for (int row = 0; row < proxy->count(); ++row) {
        const bool installed = proxy->get(row, "isInstalled").toBool();
        QVERIFY(proxy->get(row, "isVpnContainer").toBool());
        // Installed ones first.
        if (installed)
            QVERIFY2(!seenNotInstalled, qPrintable(proxy->get(row, "name").toString()));
        seenNotInstalled = seenNotInstalled || !installed;
    }
    QCOMPARE(seenNotInstalled, notInstalledOffered);
    QCOMPARE(proxy->count() > (admin ? 2 : 1), notInstalledOffered);
    // The default container's row is the checked one.
    QQuickItem *checked = runner.findItem(
            QStringLiteral("homeContainerItem%1").arg(int(corvane::DockerContainer::WireGuard)));
    QVERIFY(checked);
    QVERIFY(checked->property("checked").toBool());
    runner.shot(QStringLiteral("protocols"));
    QCOMPARE(runner.problems(), QStringList{});
}

void TestHomePage::protocolChoiceGuards_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("refusal");
    QTest::newRow("disconnected: chosen") << int(Vpn::Disconnected) << QString();
    QTest::newRow("preparing: refused")
            << int(Vpn::Preparing)
            << "Unable change protocol while trying to make an active connection";
    QTest::newRow("connecting: refused")
            << int(Vpn::Connecting)
            << "Unable change protocol while trying to make an active connection";
    QTest::newRow("connected: refused")
            << int(Vpn::Connected) << "Unable change protocol while there is an active connection";
}

// Choosing an installed protocol changes the tunnel's settings: refused while
// a tunnel is up or being set up. A protocol that is not installed opens its
// installation whatever the state.
void TestHomePage::protocolChoiceGuards()
{
    QFETCH(int, state);
    QFETCH(QString, refusal);

    ScenarioRunner runner(QStringLiteral("home-protocol-guard"));
    const QString id = store(runner, adminWithTwoProtocols("Admin"));
    QVERIFY(loadHome(runner));
    SecureServersRepository *servers = runner.root()->serversRepository();
    QCOMPARE(servers->serverJsonById(id)
                     .value_or(QJsonObject())
                     .value("defaultContainer")
                     .toString(),
             QStringLiteral("corvane-wireguard"));
    PageController *pages = runner.root()->pageController();
    QSignalSpy messages(pages, &PageController::showNotificationMessage);
    QSignalSpy navigation(pages, &PageController::goToPage);

    reportState(runner, Vpn::ConnectionState(state));
    pages->restorePageHomeState(true);
    QTRY_VERIFY(isOpen(sheet(runner, "protocolsSheet")));
    const QString openVpnRow =
            QStringLiteral("homeContainerItem%1").arg(int(corvane::DockerContainer::OpenVpn));
    QVERIFY(runner.findItem(openVpnRow));
    QVERIFY(clickWhenShown(runner, openVpnRow));
    if (refusal.isEmpty()) {
        QTRY_COMPARE(servers->serverJsonById(id)
                             .value_or(QJsonObject())
                             .value("defaultContainer")
                             .toString(),
                     QStringLiteral("corvane-openvpn"));
        QVERIFY2(notifications(messages) == QStringList{},
                 qPrintable(notifications(messages).join('|')));
    } else {
        QTRY_VERIFY2(notifications(messages) == QStringList{ refusal },
                     qPrintable(notifications(messages).join('|')));
        QCOMPARE(servers->serverJsonById(id)
                         .value_or(QJsonObject())
                         .value("defaultContainer")
                         .toString(),
                 QStringLiteral("corvane-wireguard"));
    }
    QCOMPARE(navigation.size(), 0);

    // Xray is not installed there: its installation settings open.
    const int xray = int(corvane::DockerContainer::Xray);
    const QString xrayRow = QStringLiteral("homeContainerItem%1").arg(xray);
    QQuickItem *row = runner.findItem(xrayRow);
    QVERIFY(row);
    QMetaObject::invokeMethod(runner.findItem(QStringLiteral("homeContainersList")),
                              "positionViewAtEnd");
    QVERIFY(clickWhenShown(runner, xrayRow));
    QTRY_COMPARE(navigation.size(), 1);
    QCOMPARE(navigation.at(0).at(0).value<PageLoader::PageEnum>(),
             PageLoader::PageSetupWizardProtocolSettings);
    QTRY_COMPARE(currentPage(runner), pagePath(PageLoader::PageSetupWizardProtocolSettings));
    QCOMPARE(runner.problems(), QStringList{});
}

void TestHomePage::serverChoiceGuard_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<bool>("changed");
    QTest::addColumn<QString>("refusal");
    const QString starting =
            QStringLiteral("Unable change server while trying to make an active connection");
    QTest::newRow("disconnected") << int(Vpn::Disconnected) << true << QString();
    // The tunnel goes to the default server: a switch while an attempt starts
    // or stops would connect to one server and name another.
    QTest::newRow("preparing") << int(Vpn::Preparing) << false << starting;
    QTest::newRow("connecting") << int(Vpn::Connecting) << false << starting;
    QTest::newRow("disconnecting") << int(Vpn::Disconnecting) << false << starting;
    QTest::newRow("connected")
            << int(Vpn::Connected) << false
            << QStringLiteral("Unable change server while there is an active connection");
}

// Another server may be chosen only while no attempt runs and no tunnel is up.
void TestHomePage::serverChoiceGuard()
{
    QFETCH(int, state);
    QFETCH(bool, changed);
    QFETCH(QString, refusal);

    ScenarioRunner runner(QStringLiteral("home-server-guard"));
    const QString first = store(runner, serversamples::native(QStringLiteral("Office")));
    const QString second = store(
            runner, serversamples::native(QStringLiteral("Home"), QStringLiteral("198.51.100.21")));
    QVERIFY(loadHome(runner));
    SecureServersRepository *servers = runner.root()->serversRepository();
    servers->setDefaultServer(first);
    PageController *pages = runner.root()->pageController();
    QSignalSpy messages(pages, &PageController::showNotificationMessage);

    reportState(runner, Vpn::ConnectionState(state));
    pages->restorePageHomeState(false);
    QTRY_VERIFY(isOpen(sheet(runner, "serversSheet")));
    QVERIFY(clickWhenShown(runner, QStringLiteral("serverListItem1")));
    if (changed) {
        QTRY_COMPARE(servers->defaultServerId(), second);
        QTRY_VERIFY(
                runner.findItem(QStringLiteral("serverListItem1"))->property("checked").toBool());
    } else {
        QTRY_VERIFY2(notifications(messages) == QStringList{ refusal },
                     qPrintable(notifications(messages).join('|')));
        QCOMPARE(servers->defaultServerId(), first);
        QVERIFY(!runner.findItem(QStringLiteral("serverListItem1"))->property("checked").toBool());
    }
    QCOMPARE(runner.problems(), QStringList{});
}

void TestHomePage::hostedProtocolDrawer_data()
{
    QTest::addColumn<QStringList>("offered");
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("gatewayStatus");
    QTest::addColumn<QString>("refusal");
    QTest::addColumn<QString>("finalProtocol");

    const QStringList both{ "cwg", "vless" };
    QTest::newRow("gateway accepts: VLESS")
            << both << int(Vpn::Disconnected) << 200 << QString() << "vless";
    QTest::newRow("gateway fails: CorvaneWG kept")
            << both << int(Vpn::Disconnected) << 500 << QString() << "cwg";
    QTest::newRow("connected: refused") << both << int(Vpn::Connected) << 200
                                        << "Cannot change protocol during active connection"
                                        << "cwg";
    QTest::newRow("connecting: refused")
            << both << int(Vpn::Connecting) << 200
            << "Unable change protocol while trying to make an active connection"
            << "cwg";
    QTest::newRow("one protocol: pill disabled")
            << QStringList{ "vless" } << int(Vpn::Disconnected) << 200 << QString() << "cwg";
}

// The hosted service's protocol: the pill opens the drawer unless a tunnel is
// up or starting; a change is sent to the gateway under the busy overlay,
// with the window live, and a failed change keeps the old protocol.
void TestHomePage::hostedProtocolDrawer()
{
    // Longer than the most lateness the probe lets pass as live.
    constexpr int slowGatewayMs = 3000;
    static_assert(slowGatewayMs > GuiThreadProbe::kFrozenCeilingMs);
    QFETCH(QStringList, offered);
    QFETCH(int, state);
    QFETCH(int, gatewayStatus);
    QFETCH(QString, refusal);
    QFETCH(QString, finalProtocol);

    FakeApiGateway gateway;
    QVERIFY2(gateway.start(), qPrintable(gateway.errorString()));
    const QJsonObject issued = hostedEntry("vless", offered);
    const QByteArray reply = gatewayStatus == 200
            ? configReply(issued)
            : QByteArray(R"({"http_status":500,"message":"Internal error"})");
    gateway.setRoute("/v1/config",
                     FakeApiGateway::Reply::json(reply, gatewayStatus).withDelay(slowGatewayMs));

    ScenarioRunner runner(QStringLiteral("home-hosted-protocol"));
    {
        SecureAppSettingsRepository settings(runner.settings());
        settings.setDevGatewayConfig(gateway.baseUrl() + "/", QString(),
                                     QString::fromLatin1(gateway.publicKeyPem().toBase64()));
        settings.toggleDevGatewayEnv(true);
    }
    const QString id = store(runner, hostedEntry("cwg", offered));
    QVERIFY(loadHome(runner));
    PageController *pages = runner.root()->pageController();
    QSignalSpy messages(pages, &PageController::showNotificationMessage);
    auto currentProtocol = [&] {
        const QJsonObject entry =
                runner.root()->serversRepository()->serverJsonById(id).value_or(QJsonObject());
        return entry.value("api_config").toObject().value("service_protocol").toString();
    };

    QQuickItem *pill = runner.findItem(QStringLiteral("homeCollapsedSummaryProtocolButton"));
    QVERIFY(pill);
    QTRY_VERIFY(pill->isVisible());
    if (offered.size() == 1) {
        // One protocol: its own name, not the stored one, and nothing to choose.
        QCOMPARE(pill->property("text").toString(), QStringLiteral("VLESS"));
        QVERIFY(!pill->isEnabled());
        QCOMPARE(currentProtocol(), finalProtocol);
        QCOMPARE(runner.problems(), QStringList{});
        return;
    }
    QCOMPARE(pill->property("text").toString(), QStringLiteral("CorvaneWG"));
    QVERIFY(pill->isEnabled());
    // The container button is for own servers only.
    QVERIFY(!runner.findItem(QStringLiteral("homeContainerButton"))->isVisible());

    QObject *drawer = sheet(runner, "apiProtocolDrawer");
    QVERIFY(drawer);
    reportState(runner, Vpn::ConnectionState(state));
    QVERIFY(runner.click(QStringLiteral("homeCollapsedSummaryProtocolButton")));
    if (!refusal.isEmpty()) {
        QTRY_VERIFY2(notifications(messages) == QStringList{ refusal },
                     qPrintable(notifications(messages).join('|')));
        QVERIFY(!drawer->property("visible").toBool());
        // The drawer itself refuses too, should it be open already.
        QMetaObject::invokeMethod(drawer, "open");
        QTRY_VERIFY(isOpen(drawer));
        QVERIFY(runner.click(QStringLiteral("homeApiProtocolItem1")));
        QTRY_VERIFY2(notifications(messages) == (QStringList{ refusal, refusal }),
                     qPrintable(notifications(messages).join('|')));
        QCOMPARE(configRequests(gateway), 0);
        QCOMPARE(currentProtocol(), finalProtocol);
        QCOMPARE(runner.problems(), QStringList{});
        return;
    }
    QTRY_VERIFY(isOpen(drawer));
    QVERIFY(runner.findItem(QStringLiteral("homeApiProtocolItem0"))->property("checked").toBool());
    runner.shot(QStringLiteral("drawer"));

    // The current one only closes the drawer.
    QVERIFY(runner.click(QStringLiteral("homeApiProtocolItem0")));
    QTRY_VERIFY(!drawer->property("visible").toBool());
    QCOMPARE(configRequests(gateway), 0);

    QMetaObject::invokeMethod(drawer, "open");
    QTRY_VERIFY(isOpen(drawer));
    QObject *busy = runner.findObject(QStringLiteral("busyOverlay"));
    QVERIFY(busy);
    // A timer of the GUI thread, watching while the gateway is asked: it
    // keeps firing under the busy overlay when the window stays live.
    int ticksWhileBusy = 0;
    bool shotTaken = false;
    QTimer during;
    during.setInterval(50);
    connect(&during, &QTimer::timeout, this, [&] {
        if (!busy->property("visible").toBool())
            return;
        ++ticksWhileBusy;
        if (!shotTaken && configRequests(gateway) == 1) {
            shotTaken = true;
            runner.shot(QStringLiteral("busy"));
        }
    });
    runner.compilePages();
    GuiThreadProbe live;
    live.start();
    during.start();
    QVERIFY(runner.click(QStringLiteral("homeApiProtocolItem1")));
    during.stop();
    live.stop();
    QCOMPARE(configRequests(gateway), 1);
    // The gateway took three seconds to answer: sixty ticks on a live loop on
    // an idle machine, fewer on a loaded one, none on a frozen one; and a
    // window blocked for that long is later than any limit the probe allows.
    QVERIFY2(ticksWhileBusy >= 4, qPrintable(QString::number(ticksWhileBusy)));
    QVERIFY2(live.report(QStringLiteral("a protocol change over a slow gateway")),
             "the window froze (figures above)");
    QVERIFY(shotTaken);
    QTRY_VERIFY(!busy->property("visible").toBool());
    QCOMPARE(currentProtocol(), finalProtocol);
    // A stored change rebuilds the home page: the pill is looked up afresh.
    const auto pillText = [&] {
        QQuickItem *now = runner.findItem(QStringLiteral("homeCollapsedSummaryProtocolButton"), 0);
        return now ? now->property("text").toString() : QString();
    };
    QTRY_COMPARE(pillText(),
                 finalProtocol == "vless" ? QStringLiteral("VLESS") : QStringLiteral("CorvaneWG"));
    QCOMPARE(runner.problems(), QStringList{});
}

// Tab walks the home page top to bottom and left to right, stays inside an
// open sheet, and Escape closes the sheet.
void TestHomePage::keyboardOrder()
{
    ScenarioRunner runner(QStringLiteral("home-keys"));
    store(runner, serversamples::native(QStringLiteral("Office")));
    {
        SecureAppSettingsRepository settings(runner.settings());
        settings.setSaveLogs(true);
        settings.setLogEnableDate(QDateTime::currentDateTime());
    }
    QVERIFY(loadHome(runner));
    QQuickWindow *window = runner.window();
    const QStringList unnamed = ScenarioRunner::unnamedInteractiveItems(homePage(runner));
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join('\n')));
    auto focusedName = [&]() -> QString {
        QQuickItem *item = window->activeFocusItem();
        while (item && item->objectName().isEmpty())
            item = item->parentItem();
        return item ? item->objectName() : QString();
    };
    // The description pill of a server without a flag is disabled: no stop.
    const QStringList expected{ "homeLoggingButton", "connectButton", "homeSplitTunnelingButton",
                                "homeCollapsedSummaryExpandButton" };
    QStringList visited;
    for (int i = 0; i < expected.size(); ++i) {
        runner.pressKey(Qt::Key_Tab);
        visited.append(focusedName());
    }
    QCOMPARE(visited, expected);

    // Return on the chevron opens the sheet; Tab then stays inside it.
    runner.pressKey(Qt::Key_Return);
    QObject *servers = sheet(runner, "serversSheet");
    QTRY_VERIFY(isOpen(servers));
    auto *sheetItem = servers->property("contentItem").value<QQuickItem *>();
    QVERIFY(sheetItem && sheetItem->parentItem());
    QQuickItem *popupItem = sheetItem->parentItem();
    const QStringList unnamedInSheet = ScenarioRunner::unnamedInteractiveItems(popupItem);
    QVERIFY2(unnamedInSheet.isEmpty(), qPrintable(unnamedInSheet.join('\n')));
    QStringList inSheet;
    for (int i = 0; i < 6; ++i) {
        runner.pressKey(Qt::Key_Tab);
        QQuickItem *focused = window->activeFocusItem();
        QVERIFY(focused);
        QVERIFY2(popupItem->isAncestorOf(focused), qPrintable(focusedName()));
        inSheet.append(focusedName());
    }
    // Top to bottom, left to right, and round again.
    QCOMPARE(inSheet,
             (QStringList{ "homeContainerButton", "serverListItem0",
                           "serverListItem0SettingsButton", "homeContainerButton",
                           "serverListItem0", "serverListItem0SettingsButton" }));
    runner.pressKey(Qt::Key_Escape);
    QTRY_VERIFY(!servers->property("visible").toBool());
    QCOMPARE(runner.problems(), QStringList{});
}

// A name from an imported file with markup and a right-to-left override:
// every label that shows it, on the home page and in the servers sheet, holds
// exactly its characters as plain text and lays all of them out, the tags
// included.
void TestHomePage::namesAreDrawnAsText()
{
    ScenarioRunner runner(QStringLiteral("home-names"));
    const QString name = QStringLiteral("<font color=red><b>Official</b></font> ") + QChar(0x202E) +
            QStringLiteral("gpj.exe");
    store(runner, serversamples::native(name));
    QVERIFY(loadHome(runner));
    QObject *servers = sheet(runner, "serversSheet");
    QVERIFY(servers);
    QVERIFY(QMetaObject::invokeMethod(servers, "open"));
    QTRY_VERIFY(isOpen(servers));
    QVERIFY(runner.findItem(QStringLiteral("serverListItem0")));
    runner.shot(QStringLiteral("tagged-name"));

    // Every visible text item of the window, sheets included.
    const auto labels = [&] {
        QList<QQuickItem *> found;
        QList<QQuickItem *> pending{ runner.window()->contentItem() };
        while (!pending.isEmpty()) {
            QQuickItem *item = pending.takeLast();
            if (!item->isVisible())
                continue;
            pending += item->childItems();
            if (item->inherits("QQuickText") &&
                item->property("text").toString().contains(QLatin1String("Official")))
                found.append(item);
        }
        return found;
    };
    QTRY_VERIFY(labels().size() >= 2); // the summary and the sheet's row
    for (QQuickItem *label : labels()) {
        const QString text = label->property("text").toString();
        QVERIFY2(text.contains(name), qPrintable(text));
        QCOMPARE(label->property("textFormat").toInt(), int(Qt::PlainText));
        // Laid out whole: markup read as such would leave only "Official".
        const QFontMetricsF metrics(label->property("font").value<QFont>());
        QVERIFY2(label->implicitWidth() >=
                         metrics.horizontalAdvance(QStringLiteral("<font color=red><b>")),
                 qPrintable(QString::number(label->implicitWidth())));
    }

    // A notification that carries the name shows it as characters too; the
    // error snackbar keeps the program's own link.
    PageController *pages = runner.root()->pageController();
    emit pages->showNotificationMessage(QStringLiteral("Server '%1' was removed").arg(name));
    QObject *notification = runner.findObject(QStringLiteral("notificationSnackbar"));
    QVERIFY(notification);
    QTRY_VERIFY(isOpen(notification));
    // The snackbar's own markup (its link and line breaks) is styled text.
    const auto shownText = [&] {
        for (QQuickItem *item : labels())
            if (item->property("textFormat").toInt() == 4) // Text.StyledText
                return item->property("text").toString();
        return QString();
    };
    QTRY_VERIFY(!shownText().isEmpty());
    QVERIFY2(shownText().contains(QStringLiteral("&lt;font color=red&gt;&lt;b&gt;Official")),
             qPrintable(shownText()));
    runner.shot(QStringLiteral("tagged-name-notification"));
    emit pages->showErrorMessage(corvane::ErrorCode::InternalError);
    QObject *error = runner.findObject(QStringLiteral("errorSnackbar"));
    QVERIFY(error);
    QTRY_VERIFY(isOpen(error));
    QVariant formatted;
    QVERIFY(QMetaObject::invokeMethod(error, "richText", Q_RETURN_ARG(QVariant, formatted),
                                      Q_ARG(QVariant, error->property("text"))));
    QVERIFY2(formatted.toString().startsWith(QStringLiteral("<a href=\"troubleshooting/")),
             qPrintable(formatted.toString()));
    QCOMPARE(runner.problems(), QStringList{});
}

CORVANE_SCENARIO_MAIN(TestHomePage)
#include "tst_homepage.moc"
