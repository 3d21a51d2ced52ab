// The Xray settings pages and the page of saved settings copies, played over
// the real composition root: the editor, the copies model and the
// installation controller, which reaches the loopback SSH test server with
// its fake docker (root only) when a save touches the server.
#include "app/corecontroller.h"
#include "app/corvaneapplication.h"
#include "app/services/pagecontroller.h"
#include "app/ui/connectionuicontroller.h"
#include "app/ui/installuicontroller.h"
#include "app/ui/serversuicontroller.h"
#include "models/pageloader.h"
#include "models/xrayconfigmodel.h"
#include "models/xrayconfigsnapshotsmodel.h"
#include "scenariorunner.h"
#include "settings/secureserversrepository.h"
#include "settings/serverscontroller.h"
#include "tests/ui/installuitestsupport.h"
#include "urlrecorder.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

using namespace corvane;

namespace {

// Drives the pages by mouse and keyboard and compares three places: the controls on the page, the
// one editor model behind the pages, and the stored server entry. Each scenario builds its own
// XrayWindow, whose load() must succeed before the other helpers are used, because it stores the
// entry and opens it in the editor. Edits gather in the editor, across pages, until a Save
// confirmed in the question sheet moves them to the stored entry. Pages and popups move in their
// own time, so the helpers wait for a state before they click. The scenarios share one test
// server, m_server.
const QString kUpdated = QStringLiteral("Settings updated successfully");

// Builds the path from the enumerator's own name, so PageProtocolXraySettings gives
// qrc:/ui/qml/Pages2/PageProtocolXraySettings.qml. The result is compared with currentPagePath and
// also serves as the lookup name of the page item in allNamed(), so an enumerator and its QML file
// have to be renamed together.
QString pagePath(PageLoader::PageEnum page)
{
    const QMetaEnum meta = QMetaEnum::fromType<PageLoader::PageEnum>();
    return QStringLiteral("qrc:/ui/qml/Pages2/%1.qml")
            .arg(QString::fromLatin1(meta.valueToKey(page)));
}

// Sets the port, the transport protocol, the site and the SNI. The other fields keep the defaults
// of XrayProtocolConfig, and the scenarios rely on them, for example where the main page first
// shows "RAW (TCP)" and "Reality".
ContainerConfig xrayEntry(const QString &port)
{
    XrayProtocolConfig config;
    config.serverConfig.port = port;
    config.serverConfig.transportProto = QStringLiteral("tcp");
    config.serverConfig.site = QStringLiteral("www.example.com");
    config.serverConfig.xraySni = QStringLiteral("www.example.com");
    return ContainerConfig{ DockerContainer::Xray, config };
}

// The window with one stored server that holds an Xray container, its
// settings open in the editor.
struct XrayWindow
{
    // The window is not loaded here: a scenario calls load() next and checks its result, since the
    // helpers below look things up under the loaded root.
    explicit XrayWindow(const QString &scenario) : runner(scenario) { }

    ScenarioRunner runner;
    QString serverId;

    // Finds the first child of that type under the root, at any depth, and gives null when there
    // is none. The callers use the result unchecked, so the type must exist once load() has
    // returned true.
    template <typename T> T *controller() const { return runner.root()->findChild<T *>(); }
    XrayConfigModel *editor() const { return controller<XrayConfigModel>(); }
    QObject *object(const QString &name) const { return runner.findObject(name); }
    QQuickItem *item(const QString &name) const { return runner.findItem(name); }

    // Stores the entry, then selects it and opens it in the editor. Afterwards the editor and the
    // stored entry agree on port 443, which is the starting point of the scenarios.
    bool load(installui::Server &server)
    {
        if (!runner.load())
            return false;
        serverId = server.addEntry(*runner.root()->serversRepository(), { xrayEntry("443") },
                                   DockerContainer::Xray);
        auto *servers = controller<ServersUiController>();
        // The entry was written through the repository, behind the controller's back, so the model
        // is refreshed before the new id is made the default and the processed server.
        servers->updateModel();
        servers->setDefaultServer(serverId);
        servers->setProcessedServerId(serverId);
        servers->setProcessedContainerIndex(int(DockerContainer::Xray));
        // Fills the editor from the stored entry. The server id and container index are the same
        // ones set as processed above, so pages and editor speak of the same container.
        controller<InstallUiController>()->openServerSettings(serverId, int(DockerContainer::Xray),
                                                              int(Proto::Xray));
        return true;
    }

    // Gives an empty string while the start page does not exist, so a wait on the current page
    // simply goes on polling.
    QString currentPage() const
    {
        QQuickItem *start = item(QStringLiteral("pageStart"));
        return start ? start->property("currentPagePath").toString() : QString();
    }

    // Returns as soon as the path of the current page is right, which can be before the slide has
    // ended. clickSettled() waits for the rest, so a push may be followed directly by click().
    bool push(PageLoader::PageEnum page)
    {
        controller<PageController>()->goToPage(page, false);
        return QTest::qWaitFor([&] { return currentPage() == pagePath(page); }, 5000);
    }

    // Brings an item of a scrolling page into the window before it is used.
    bool reveal(const QString &name)
    {
        QQuickItem *target = item(name);
        if (!target) {
            qWarning() << "no item" << name;
            return false;
        }
        // Scrolls the nearest enclosing Flickable and stops there; Flickables further out are left
        // alone. An item with no such parent is not scrolled and only has to pass the check on its
        // position below.
        for (QQuickItem *p = target->parentItem(); p; p = p->parentItem()) {
            if (!p->inherits("QQuickFlickable"))
                continue;
            // Measured against the content item, not the viewport, so the value does not depend on
            // how far the page is already scrolled.
            const qreal y = target->mapToItem(p->property("contentItem").value<QQuickItem *>(),
                                              QPointF(0, 0))
                                    .y();
            // The furthest the page can scroll, and 0 when the content is shorter than the view,
            // which keeps the upper bound below from falling under the lower one. With content
            // 1200 high in a view of 600 this is 600: an item at y 900 asks for 860 and gets 600,
            // one at y 20 asks for -20 and gets 0.
            const qreal most = qMax(0.0, p->property("contentHeight").toReal() - p->height());
            p->setProperty("contentY", qBound(0.0, y - 40, most));
            break;
        }
        // The centre of the item has to lie inside the window, because a tall item may start or
        // end outside it. When the two seconds run out, the comma expression logs the position and
        // yields false.
        return QTest::qWaitFor(
                       [&] {
                           const QPointF c = target->mapToScene(
                                   QPointF(target->width() / 2, target->height() / 2));
                           return target->isVisible() && c.y() > 0 &&
                                   c.y() < runner.window()->height();
                       },
                       2000) ||
                (qWarning() << "not in view" << name << target->mapToScene(QPointF(0, 0)), false);
    }

    // Pages slide in: a control is clicked once it has come to rest.
    bool click(const QString &name) { return reveal(name) && clickSettled(name); }

    // Every control of the page has a name the scenarios can use.
    bool allNamed(PageLoader::PageEnum page) const
    {
        // The page must already be loaded, as its item is looked up by its path. The names found
        // missing are logged before the check fails.
        const QStringList unnamed = ScenarioRunner::unnamedInteractiveItems(item(pagePath(page)));
        if (!unnamed.isEmpty())
            qWarning().noquote() << "unnamed:" << unnamed.join(QStringLiteral("\n"));
        return unnamed.isEmpty();
    }

    // Clicks an item of a sheet once the sheet has stopped moving.
    bool clickSettled(const QString &name)
    {
        // A position no settled control is expected to have, so the first poll differs and at
        // least two samples are needed. An item at (0, 300) fails against (-1, -1), is sampled
        // again after 100 ms and passes if it is still at (0, 300).
        QPointF last(-1, -1);
        const bool still = QTest::qWaitFor(
                [&] {
                    QQuickItem *target = item(name);
                    // An item that does not exist yet or is hidden only prolongs the wait, so a
                    // row of a list that is still opening can be named straight away.
                    if (!target || !target->isVisible())
                        return false;
                    const QPointF now = target->mapToScene(QPointF(0, 0));
                    const bool same = now == last;
                    last = now;
                    // The pause keeps the event loop running, so animations advance between
                    // samples. Two samples taken back to back could match in the middle of a
                    // slide.
                    if (!same)
                        QTest::qWait(100);
                    return same;
                },
                10000);
        // A page stack in transition takes no clicks.
        QObject *stack = object(QStringLiteral("pageStackView"));
        // Without a page stack there is no transition to wait for, so that counts as idle.
        const bool idle =
                QTest::qWaitFor([&] { return !stack || !stack->property("busy").toBool(); }, 10000);
        return still && idle && runner.click(name);
    }

    // Replaces a field's text by typing, then finishes the edit with Return.
    bool enter(const QString &field, const QString &text)
    {
        // The editable part of a field is named after the field itself: xraySecuritySni is typed
        // into through xraySecuritySniTextField.
        const QString input = field + QStringLiteral("TextField");
        if (!click(input))
            return false;
        // The old text is selected and deleted first; otherwise the typed digits would join the
        // ones already there, such as the 443 of the port field.
        runner.pressKey(Qt::Key_A, Qt::ControlModifier);
        runner.pressKey(Qt::Key_Delete);
        // An empty text types nothing and leaves the field cleared, which is how scenarios empty a
        // value.
        if (!text.isEmpty() && !runner.typeText(input, text))
            return false;
        // Finishing the edit is what brings a value into its range, such as a port of 0 becoming
        // 1. The true returned below means that the keys were sent, not that the text was
        // accepted, so callers compare the value themselves.
        runner.pressKey(Qt::Key_Return);
        return true;
    }

    // A missing field gives a marker instead of an empty string, so it cannot pass for an emptied
    // one where a scenario expects "".
    QString fieldText(const QString &field) const
    {
        QObject *o = object(field);
        return o ? o->property("text").toString() : QStringLiteral("<missing>");
    }

    // Scenarios wait for this to turn false before they click what the popup covered, and for
    // isOpen() to turn true before they read or answer one. A popup that is not found counts as
    // neither.
    bool isShown(const char *popup) const
    {
        QObject *o = object(QString::fromLatin1(popup));
        return o && o->property("visible").toBool();
    }
    bool isOpen(const char *popup) const
    {
        QObject *o = object(QString::fromLatin1(popup));
        return o && o->property("opened").toBool();
    }
    // The text can be read whether or not the popup is open, so a caller that expects a text shown
    // before has to check isOpen() as well.
    QString text(const char *popup) const
    {
        QObject *o = object(QString::fromLatin1(popup));
        return o ? o->property("text").toString() : QString();
    }

    // Answers the question sheet, which must ask `header`.
    bool answer(const QString &header, bool yes)
    {
        // Some questions come only after the server has answered: a minute
        // for a loaded machine.
        const auto asked = [&] {
            // Looked up again at each poll, and both conditions must hold at once: a sheet with
            // another question does not count, it keeps the wait going until this one is asked.
            QObject *drawer = object(QStringLiteral("questionDrawer"));
            return drawer && isOpen("questionDrawer") &&
                    drawer->property("headerText").toString() == header;
        };
        if (!QTest::qWaitFor(asked, 60000)) {
            // Logs the header last set, which tells a wrong question apart from none at all.
            QObject *drawer = object(QStringLiteral("questionDrawer"));
            qWarning() << "asked"
                       << (drawer ? drawer->property("headerText").toString() : QString());
            return false;
        }
        if (!clickSettled(yes ? QStringLiteral("questionYesButton")
                              : QStringLiteral("questionNoButton")))
            return false;
        // Gone before the next click, which it would otherwise catch.
        return QTest::qWaitFor([&] { return !isShown("questionDrawer"); }, 10000);
    }

    // Read while the sheet is open and before answer(), which closes it.
    QString description() const
    {
        QObject *drawer = object(QStringLiteral("questionDrawer"));
        return drawer ? drawer->property("descriptionText").toString() : QString();
    }

    // Reads the entry through the servers controller, not the editor, so pending edits do not show
    // here. The result is a copy, and a container without an Xray configuration gives default
    // values.
    XrayServerConfig stored() const
    {
        const ContainerConfig config = controller<ServersController>()->getContainerConfig(
                serverId, DockerContainer::Xray);
        const XrayProtocolConfig *xray = config.getXrayProtocolConfig();
        return xray ? xray->serverConfig : XrayServerConfig();
    }
};

} // namespace

// QTest runs the private slots in the order of their declaration, with initTestCase() first. Each
// scenario has its own window but works against the same m_server, so one that creates containers
// there has to remove them again.
class TestXraySettingsPages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void fromContainerPage();
    void mainPage();
    void mkcpClamps();
    void derivedChoices();
    void xhttpAndPaddingPages();
    void localSaveAndGuard();
    void keyQuestionOverTheServer();
    void copies();

private:
    installui::Server m_server;
    // Filled by m_server.start() when it fails, and shown as the reason for the skip.
    QString m_why;
};

void TestXraySettingsPages::initTestCase()
{
    // A skip in initTestCase() skips the scenarios too, as load() needs the server in each of
    // them.
    if (!m_server.start(m_why))
        QSKIP(qPrintable(m_why));
}

// The container page's server settings entry of an Xray container opens
// the Xray page over the stored settings, not whatever the editor held.
void TestXraySettingsPages::fromContainerPage()
{
    XrayWindow w(QStringLiteral("xray-from-container"));
    QVERIFY(w.load(m_server));
    // Leaves a value in the editor that the stored entry does not have. A page that opened without
    // reloading the editor would show 9999 instead of 443.
    w.editor()->setPort(QStringLiteral("9999"));
    w.controller<InstallUiController>()->updateProtocols(w.serverId, int(DockerContainer::Xray));
    QVERIFY(w.push(PageLoader::PageSettingsServerProtocol));
    QVERIFY(w.click(QStringLiteral("serverSettingsButton")));
    QTRY_COMPARE(w.currentPage(), pagePath(PageLoader::PageProtocolXraySettings));
    // Both sides are checked: the editor has been filled again from the entry, and the field shows
    // it.
    QCOMPARE(w.editor()->port(), QStringLiteral("443"));
    QCOMPARE(w.fieldText(QStringLiteral("xraySettingsPortField")), QStringLiteral("443"));
    QCOMPARE(w.runner.problems(), QStringList{});
}

// The port field, the group entries and the reset, all on the editor.
void TestXraySettingsPages::mainPage()
{
    XrayWindow w(QStringLiteral("xray-main"));
    QVERIFY(w.load(m_server));
    QVERIFY(w.push(PageLoader::PageProtocolXraySettings));
    QVERIFY(w.allNamed(PageLoader::PageProtocolXraySettings));
    QCOMPARE(w.fieldText(QStringLiteral("xraySettingsPortField")), QStringLiteral("443"));
    // Nothing has been edited yet, so there is nothing to save. The button becomes enabled further
    // down, once the port differs from the stored one.
    QVERIFY(!w.item(QStringLiteral("xraySettingsSaveButton"))->isEnabled());

    // Keystrokes stop at 65535; 0 can be typed and becomes 1 when finished.
    struct Row
    {
        const char *typed;
        const char *finished;
    };
    // For "70000" the first four digits make 7000; a fifth would make 70000, above 65535, and is
    // not taken. "65535" is the limit itself and stays whole.
    for (const Row &row : { Row{ "70000", "7000" }, Row{ "0", "1" }, Row{ "65535", "65535" } }) {
        QVERIFY(w.enter(QStringLiteral("xraySettingsPortField"), QString::fromLatin1(row.typed)));
        QTRY_COMPARE(w.fieldText(QStringLiteral("xraySettingsPortField")),
                     QString::fromLatin1(row.finished));
        QCOMPARE(w.editor()->port(), QString::fromLatin1(row.finished));
    }
    QVERIFY(w.item(QStringLiteral("xraySettingsSaveButton"))->isEnabled());
    // An emptied port cannot be saved.
    QVERIFY(w.enter(QStringLiteral("xraySettingsPortField"), QString()));
    QTRY_VERIFY(!w.item(QStringLiteral("xraySettingsSaveButton"))->isEnabled());
    // A valid port again, different from the stored 443, so the reset below starts from a pending
    // edit.
    QVERIFY(w.enter(QStringLiteral("xraySettingsPortField"), QStringLiteral("8443")));

    // These subtitles come from defaults, since xrayEntry() sets neither the transport nor the
    // security.
    QCOMPARE(w.item(QStringLiteral("xraySettingsTransportItem"))->property("subtitle").toString(),
             QStringLiteral("RAW (TCP)"));
    QCOMPARE(w.item(QStringLiteral("xraySettingsSecurityItem"))->property("subtitle").toString(),
             QStringLiteral("Reality"));

    // The "more" button leads to the copies page.
    QVERIFY(w.click(QStringLiteral("xraySettingsHeaderAction")));
    QTRY_COMPARE(w.currentPage(), pagePath(PageLoader::PageProtocolXraySnapshots));
    QVERIFY(w.click(QStringLiteral("xraySnapshotsBackButton")));
    QTRY_COMPARE(w.currentPage(), pagePath(PageLoader::PageProtocolXraySettings));

    // Reset: only the editor changes until Save.
    QVERIFY(w.click(QStringLiteral("xraySettingsResetButton")));
    QVERIFY(w.answer(QStringLiteral("Reset settings?"), true));
    QTRY_VERIFY(w.isOpen("notificationSnackbar"));
    QCOMPARE(w.text("notificationSnackbar"),
             QStringLiteral("Settings were reset to defaults. Tap Save to apply them on the "
                            "server."));
    // Still the port given in load(): neither the 8443 typed above nor the reset has reached the
    // stored entry.
    QCOMPARE(w.stored().port, QStringLiteral("443"));

    QCOMPARE(w.runner.problems(), QStringList{});
}

// Each mKCP field keeps its finished value inside its range; the send window
// follows the packet size upwards only.
void TestXraySettingsPages::mkcpClamps()
{
    XrayWindow w(QStringLiteral("xray-mkcp"));
    QVERIFY(w.load(m_server));
    QVERIFY(w.push(PageLoader::PageProtocolXrayTransportSettings));
    QVERIFY(w.allNamed(PageLoader::PageProtocolXrayTransportSettings));
    // The fields below belong to this transport, so it is chosen before they are used.
    QVERIFY(w.click(QStringLiteral("xrayTransport_mkcp")));
    QTRY_COMPARE(w.editor()->transport(), QStringLiteral("mkcp"));

    // The field name is the shared tail of two names: "Tti" stands for the control xrayMkcpTti and
    // the editor property mkcpTti.
    struct Row
    {
        const char *field;
        const char *typed;
        const char *stored;
    };
    // The rows run in order on one editor. An Mtu of 2000 can be typed whole and is lowered to
    // 1460 when finished; had the last digit been dropped, 200 would have become 576. An emptied
    // value stays empty and is not raised to the minimum. The last row needs the empty Mtu before
    // it: with no packet size set, a window of 500 is raised to 1350.
    const Row rows[] = {
        { "Tti", "5", "10" },
        { "Tti", "101", "10" }, // the last digit cannot be typed
        { "Tti", "100", "100" },
        { "Mtu", "2000", "1460" },
        { "Mtu", "100", "576" },
        { "CwndMultiplier", "0", "1" },
        { "UplinkCapacity", "99999999999", "2147483647" },
        { "DownlinkCapacity", "", "" },
        { "Mtu", "", "" },
        { "MaxSendingWindow", "500", "1350" }, // the default packet size
    };
    for (const Row &row : rows) {
        const QString field = QStringLiteral("xrayMkcp") + QLatin1String(row.field);
        const QByteArray property = QByteArray("mkcp") + row.field;
        QVERIFY2(w.enter(field, QString::fromLatin1(row.typed)), row.field);
        QTRY_COMPARE(w.fieldText(field), QString::fromLatin1(row.stored));
        // The field has been waited for above, so the editor can be compared at once. This shows
        // that the finished value, not the typed one, reached the model.
        QCOMPARE(w.editor()->property(property.constData()).toString(),
                 QString::fromLatin1(row.stored));
    }

    // Lowering the packet size never lowers the send window; raising it above
    // the window raises the window.
    QVERIFY(w.enter(QStringLiteral("xrayMkcpMaxSendingWindow"), QStringLiteral("1400")));
    QVERIFY(w.enter(QStringLiteral("xrayMkcpMtu"), QStringLiteral("600")));
    QTRY_COMPARE(w.editor()->mkcpMtu(), QStringLiteral("600"));
    // 600 is below the window of 1400, so the window stays. The next edit sets 1460, which is
    // above 1400, and pulls the window up to 1460.
    QCOMPARE(w.editor()->mkcpMaxSendingWindow(), QStringLiteral("1400"));
    QVERIFY(w.enter(QStringLiteral("xrayMkcpMtu"), QStringLiteral("1460")));
    QTRY_COMPARE(w.editor()->mkcpMaxSendingWindow(), QStringLiteral("1460"));
    // The window's field has to follow the model even though the edit was made in another field.
    QCOMPARE(w.fieldText(QStringLiteral("xrayMkcpMaxSendingWindow")), QStringLiteral("1460"));
    QCOMPARE(w.runner.problems(), QStringList{});
}

// REALITY and vision follow the transport; the stored words stay.
void TestXraySettingsPages::derivedChoices()
{
    XrayWindow w(QStringLiteral("xray-derived"));
    QVERIFY(w.load(m_server));
    QVERIFY(w.push(PageLoader::PageProtocolXraySettings));
    QVERIFY(w.click(QStringLiteral("xraySettingsFlowItem")));
    QTRY_COMPARE(w.currentPage(), pagePath(PageLoader::PageProtocolXrayFlowSettings));
    QVERIFY(w.allNamed(PageLoader::PageProtocolXrayFlowSettings));
    // Chosen while the transport is still the default one, before mKCP makes the flow read as
    // empty.
    QVERIFY(w.click(QStringLiteral("xrayFlow_vision")));
    QTRY_COMPARE(w.editor()->flow(), QStringLiteral("xtls-rprx-vision"));
    QVERIFY(w.click(QStringLiteral("xrayFlowBackButton")));

    QVERIFY(w.click(QStringLiteral("xraySettingsTransportItem")));
    QTRY_COMPARE(w.currentPage(), pagePath(PageLoader::PageProtocolXrayTransportSettings));
    QVERIFY(w.click(QStringLiteral("xrayTransport_mkcp")));
    QTRY_COMPARE(w.editor()->transport(), QStringLiteral("mkcp"));
    QVERIFY(w.click(QStringLiteral("xrayTransportBackButton")));
    QTRY_COMPARE(w.currentPage(), pagePath(PageLoader::PageProtocolXraySettings));

    // The subtitles show what is in effect under mKCP, not the words the editor holds, which are
    // checked right after and have to survive the change of transport.
    QCOMPARE(w.item(QStringLiteral("xraySettingsSecurityItem"))->property("subtitle").toString(),
             QStringLiteral("None"));
    QCOMPARE(w.item(QStringLiteral("xraySettingsFlowItem"))->property("subtitle").toString(),
             QStringLiteral("Empty"));
    QCOMPARE(w.editor()->security(), QStringLiteral("reality"));
    QCOMPARE(w.editor()->flow(), QStringLiteral("xtls-rprx-vision"));

    QVERIFY(w.click(QStringLiteral("xraySettingsSecurityItem")));
    QTRY_COMPARE(w.currentPage(), pagePath(PageLoader::PageProtocolXraySecuritySettings));
    QVERIFY(w.allNamed(PageLoader::PageProtocolXraySecuritySettings));
    // The security page goes by the effective value as well: "none" is checked although the editor
    // still says "reality", which cannot be chosen here and has a note to explain it.
    QVERIFY(w.item(QStringLiteral("xraySecurity_none"))->property("checked").toBool());
    QVERIFY(!w.item(QStringLiteral("xraySecurity_reality"))->isEnabled());
    QVERIFY(w.item(QStringLiteral("xraySecurityRealityNote"))->isVisible());
    // TLS over mKCP has no fingerprint.
    QVERIFY(w.click(QStringLiteral("xraySecurity_tls")));
    QTRY_COMPARE(w.editor()->security(), QStringLiteral("tls"));
    QVERIFY(w.item(QStringLiteral("xraySecurityAlpn"))->isVisible());
    QVERIFY(!w.item(QStringLiteral("xraySecurityFingerprint"))->isVisible());
    // A bad SNI is named under the field.
    QVERIFY(w.enter(QStringLiteral("xraySecuritySni"), QStringLiteral("-bad-")));
    QTRY_COMPARE(w.object(QStringLiteral("xraySecuritySni"))->property("errorText").toString(),
                 QStringLiteral("Enter a valid IP address or domain name"));
    // The editor takes the bad name as typed and the field only reports it. Keeping it from being
    // saved is the Save button's part, which localSaveAndGuard() checks.
    QCOMPARE(w.editor()->sni(), QStringLiteral("-bad-"));
    QCOMPARE(w.runner.problems(), QStringList{});
}

// The XHTTP block, its drop-downs and the sub-pages of padding and XMUX.
void TestXraySettingsPages::xhttpAndPaddingPages()
{
    XrayWindow w(QStringLiteral("xray-xhttp"));
    QVERIFY(w.load(m_server));
    QVERIFY(w.push(PageLoader::PageProtocolXrayTransportSettings));
    QVERIFY(w.click(QStringLiteral("xrayTransport_xhttp")));
    QTRY_COMPARE(w.editor()->transport(), QStringLiteral("xhttp"));
    // REALITY with an automatic mode: no sequence fields.
    QTRY_VERIFY(!w.item(QStringLiteral("xrayXhttpPacketUpFields"))->isVisible());
    QVERIFY(w.click(QStringLiteral("xrayXhttpMode")));
    // Rows count from 0, so this is the second mode. The row lies in a list sheet, not on the
    // scrolling page, so it is clicked without reveal().
    QVERIFY(w.clickSettled(QStringLiteral("xrayXhttpModeListRow1")));
    // The list has to be gone before the next control is used, as it would lie over the page.
    QTRY_VERIFY(!w.item(QStringLiteral("xrayXhttpModeList"))->isVisible());
    QTRY_COMPARE(w.editor()->xhttpMode(), QStringLiteral("Packet-up"));
    QTRY_VERIFY(w.item(QStringLiteral("xrayXhttpPacketUpFields"))->isVisible());

    QVERIFY(w.enter(QStringLiteral("xrayXhttpPath"), QStringLiteral("api ")));
    // Finishing the edit trims the trailing space and adds the leading slash: "api " becomes
    // "/api".
    QTRY_COMPARE(w.editor()->xhttpPath(), QStringLiteral("/api"));

    QVERIFY(w.click(QStringLiteral("xrayXhttpXmuxItem")));
    QTRY_COMPARE(w.currentPage(), pagePath(PageLoader::PageProtocolXrayXmuxSettings));
    QVERIFY(w.allNamed(PageLoader::PageProtocolXrayXmuxSettings));
    // The limits follow the switch.
    QCOMPARE(w.item(QStringLiteral("xrayXmux_maxConcurrencyMin"))->isEnabled(),
             w.editor()->xmuxEnabled());
    // Brings the switch to off whatever the default is, so that the click after this block is
    // known to turn it on.
    if (w.editor()->xmuxEnabled()) {
        QVERIFY(w.click(QStringLiteral("xrayXmuxEnabledSwitch")));
        QTRY_VERIFY(!w.editor()->xmuxEnabled());
        QVERIFY(!w.item(QStringLiteral("xrayXmux_maxConcurrencyMin"))->isEnabled());
    }
    QVERIFY(w.click(QStringLiteral("xrayXmuxEnabledSwitch")));
    QTRY_VERIFY(w.editor()->xmuxEnabled());
    QVERIFY(w.item(QStringLiteral("xrayXmux_maxConcurrencyMin"))->isEnabled());
    QVERIFY(w.enter(QStringLiteral("xrayXmux_maxConcurrencyMin"), QStringLiteral("8")));
    QVERIFY(w.enter(QStringLiteral("xrayXmux_maxConcurrencyMax"), QStringLiteral("4")));
    // A maximum below its minimum is raised to it: 4 against 8 becomes 8.
    QTRY_COMPARE(w.editor()->xmuxMaxConcurrencyMax(), QStringLiteral("8"));
    // A lone minus sign can be typed, since negative values are allowed here, but it is no number
    // and finishes as empty.
    QVERIFY(w.enter(QStringLiteral("xrayXmuxHKeepAlivePeriod"), QStringLiteral("-")));
    QTRY_COMPARE(w.editor()->xmuxHKeepAlivePeriod(), QString());
    QVERIFY(w.enter(QStringLiteral("xrayXmuxHKeepAlivePeriod"), QStringLiteral("-99999999999")));
    // The smallest 32-bit signed integer, where a longer negative number ends up.
    QTRY_COMPARE(w.editor()->xmuxHKeepAlivePeriod(), QStringLiteral("-2147483648"));
    QVERIFY(w.click(QStringLiteral("xrayXmuxBackButton")));
    QTRY_COMPARE(w.currentPage(), pagePath(PageLoader::PageProtocolXrayTransportSettings));
    // The item is only read here, not clicked, so it is brought into view by hand.
    QVERIFY(w.reveal(QStringLiteral("xrayXhttpXmuxItem")));
    QCOMPARE(w.item(QStringLiteral("xrayXhttpXmuxItem"))->property("subtitle").toString(),
             QStringLiteral("On"));

    QVERIFY(w.click(QStringLiteral("xrayXhttpXPaddingItem")));
    QTRY_COMPARE(w.currentPage(), pagePath(PageLoader::PageProtocolXrayXPaddingSettings));
    QVERIFY(w.allNamed(PageLoader::PageProtocolXrayXPaddingSettings));
    QCOMPARE(w.item(QStringLiteral("xrayXPaddingBytesItem"))->property("subtitle").toString(),
             QStringLiteral("Default"));
    // The names and the range follow the obfuscation switch.
    if (w.editor()->xPaddingObfsMode()) {
        // As with XMUX, the switch is first brought to off, so that both of its states are checked
        // from a known start.
        QVERIFY(w.click(QStringLiteral("xrayXPaddingObfsModeSwitch")));
        QTRY_VERIFY(!w.editor()->xPaddingObfsMode());
    }
    QVERIFY(!w.item(QStringLiteral("xrayXPaddingBytesItem"))->isEnabled());
    QVERIFY(!w.item(QStringLiteral("xrayXPaddingKey"))->isEnabled());
    QVERIFY(w.click(QStringLiteral("xrayXPaddingObfsModeSwitch")));
    QTRY_VERIFY(w.editor()->xPaddingObfsMode());
    QVERIFY(w.item(QStringLiteral("xrayXPaddingBytesItem"))->isEnabled());
    QVERIFY(w.enter(QStringLiteral("xrayXPaddingKey"), QStringLiteral("pad_1")));
    QTRY_COMPARE(w.editor()->xPaddingKey(), QStringLiteral("pad_1"));
    QVERIFY(w.click(QStringLiteral("xrayXPaddingBytesItem")));
    QTRY_COMPARE(w.currentPage(), pagePath(PageLoader::PageProtocolXrayXPaddingBytesSettings));
    QVERIFY(w.allNamed(PageLoader::PageProtocolXrayXPaddingBytesSettings));
    QVERIFY(w.enter(QStringLiteral("xrayXPaddingBytesRangeMin"), QStringLiteral("200")));
    QTRY_COMPARE(w.editor()->xPaddingBytesMin(), QStringLiteral("200"));
    QVERIFY(w.click(QStringLiteral("xrayXPaddingBytesBackButton")));
    QTRY_COMPARE(w.currentPage(), pagePath(PageLoader::PageProtocolXrayXPaddingSettings));
    // Only the minimum was typed; the 1000 is filled in for the maximum that was left alone. The
    // separator is a long dash, not a hyphen.
    QCOMPARE(w.item(QStringLiteral("xrayXPaddingBytesItem"))->property("subtitle").toString(),
             QStringLiteral("200—1000"));
    QCOMPARE(w.runner.problems(), QStringList{});
}

// A save the server does not need stays on the page; a save while the tunnel
// runs on this container is refused. Save finishes the edit in progress.
void TestXraySettingsPages::localSaveAndGuard()
{
    XrayWindow w(QStringLiteral("xray-local-save"));
    QVERIFY(w.load(m_server));
    QVERIFY(w.push(PageLoader::PageProtocolXraySettings));
    QVERIFY(w.push(PageLoader::PageProtocolXraySecuritySettings));
    QVERIFY(w.click(QStringLiteral("xraySecurityFingerprint")));
    // The first row is "chrome", which differs from the stored fingerprint, so the later checks
    // can tell whether a save went through.
    QVERIFY(w.clickSettled(QStringLiteral("xraySecurityFingerprintListRow0")));
    QTRY_VERIFY(!w.item(QStringLiteral("xraySecurityFingerprintList"))->isVisible());
    QTRY_COMPARE(w.editor()->fingerprint(), QStringLiteral("chrome"));

    // The tunnel up on this container: refused before anything else.
    auto *connection = w.controller<ConnectionUiController>();
    // Calls the controller's handler directly, so the app believes in a connection without a
    // tunnel being started.
    connection->onConnectionStateChanged(Vpn::Connected);
    QVERIFY(w.click(QStringLiteral("xraySecuritySaveButton")));
    QVERIFY(w.answer(QStringLiteral("Save settings?"), true));
    QTRY_VERIFY(w.isOpen("notificationSnackbar"));
    QCOMPARE(w.text("notificationSnackbar"),
             QStringLiteral("Unable change settings while there is an active connection"));
    // The question was answered with Yes, yet nothing was stored. The edit itself stays pending,
    // and the second save below stores it.
    QVERIFY(w.stored().xrayFingerprint != QStringLiteral("chrome"));
    connection->onConnectionStateChanged(Vpn::Disconnected);
    w.runner.takeProblems(); // the tunnel states are the fake's, not the page's
    // The notification lies over the page's foot, where "Save" is.
    QTRY_VERIFY_WITH_TIMEOUT(!w.isShown("notificationSnackbar"), 10000);

    QVERIFY(w.click(QStringLiteral("xraySecuritySaveButton")));
    QTRY_VERIFY(w.isOpen("questionDrawer"));
    // Only the text is read here; the sheet stays open and answer() then finds it already asking.
    QCOMPARE(w.description(),
             QStringLiteral("The server will not be changed now. The new settings apply the next "
                            "time you connect."));
    QVERIFY(w.answer(QStringLiteral("Save settings?"), true));
    QTRY_COMPARE(w.stored().xrayFingerprint, QStringLiteral("chrome"));
    // The snackbar last held the refusal, so this text can only match once the new message has
    // been set.
    QTRY_COMPARE(w.text("notificationSnackbar"), kUpdated);
    // No installing page took over, which is what sets this save apart from one the server has to
    // apply.
    QCOMPARE(w.currentPage(), pagePath(PageLoader::PageProtocolXraySecuritySettings));

    // An SNI being typed that the editor refuses: the field says why at
    // once and Save stays disabled, so nothing is asked or stored.
    QTRY_VERIFY_WITH_TIMEOUT(!w.isShown("notificationSnackbar"), 10000);
    QVERIFY(w.click(QStringLiteral("xraySecuritySniTextField")));
    // Typed by hand and not with enter(), which would finish the edit with Return. The scenario
    // needs the field still being edited.
    w.runner.pressKey(Qt::Key_A, Qt::ControlModifier);
    w.runner.pressKey(Qt::Key_Delete);
    QVERIFY(w.runner.typeText(QStringLiteral("xraySecuritySniTextField"), QStringLiteral("-bad-")));
    // The editor follows the keystrokes, so the text is there before the edit is finished.
    QCOMPARE(w.editor()->sni(), QStringLiteral("-bad-"));
    QTRY_COMPARE(w.object(QStringLiteral("xraySecuritySniMessage"))->property("text").toString(),
                 QStringLiteral("Enter a valid IP address or domain name"));
    QTRY_VERIFY(!w.item(QStringLiteral("xraySecuritySaveButton"))->isEnabled());
    QVERIFY(!w.isOpen("questionDrawer"));
    QCOMPARE(w.runner.problems(), QStringList{});
}

// A save the server must apply goes through the installing page. The server
// asks before it loses the REALITY keys: Cancel returns to the Xray page with
// the edits; Continue repeats the update and it is stored.
void TestXraySettingsPages::keyQuestionOverTheServer()
{
    // Prepares the server before the window loads: a container with key files is created, then
    // stopped, and its root folder under the fake docker is removed. The saves below are expected
    // to meet the question about new keys in this state.
    QVERIFY(m_server->createContainer(QStringLiteral("corvane-xray")));
    const QString dir =
            m_server->containerFolder(QStringLiteral("corvane-xray")) + "/opt-corvane/xray/";
    QVERIFY(QDir().mkpath(dir));
    for (const char *name : { "xray_private.key", "xray_public.key", "xray_uuid.key",
                              "xray_short_id.key", "server.json" })
        QVERIFY(installtest::writeFile(dir + name, "stored\n"));
    QVERIFY(m_server.stopContainer(QStringLiteral("corvane-xray")));
    QVERIFY(QDir(m_server->folder() + "/docker/containers/corvane-xray/root").removeRecursively());

    XrayWindow w(QStringLiteral("xray-key-question"));
    QVERIFY(w.load(m_server));
    QVERIFY(w.push(PageLoader::PageProtocolXraySettings));
    // A free port is needed because the second save really brings up the container. It is also the
    // value that later tells the stored entry from the pending edits.
    const QString port = QString::number(installui::freeTcpPort());
    QVERIFY(w.enter(QStringLiteral("xraySettingsPortField"), port));
    QVERIFY(w.click(QStringLiteral("xraySettingsTransportItem")));
    QTRY_COMPARE(w.currentPage(), pagePath(PageLoader::PageProtocolXrayTransportSettings));
    // The second pending edit, made on another page than the port. One save from this page has to
    // carry both.
    QVERIFY(w.click(QStringLiteral("xrayTransport_xhttp")));
    QTRY_COMPARE(w.editor()->transport(), QStringLiteral("xhttp"));

    // Saved from the sub-page; the main page below answers the question.
    const bool live = installui::probeWhile("a save declined at the key question", [&] {
        QVERIFY(w.click(QStringLiteral("xrayTransportSaveButton")));
        QVERIFY(w.answer(QStringLiteral("Save settings?"), true));
        QTRY_COMPARE(w.currentPage(), pagePath(PageLoader::PageSetupWizardInstalling));
        // The first save is declined, and up to five minutes are allowed for the way back to the
        // page it was started from.
        QVERIFY(w.answer(QStringLiteral("Recreate XRay with new keys?"), false));
        QTRY_COMPARE_WITH_TIMEOUT(w.currentPage(),
                                  pagePath(PageLoader::PageProtocolXrayTransportSettings), 300000);
    });
    // A failed check inside the lambda leaves only the lambda, so the scenario has to look for the
    // failure itself before it goes on.
    if (QTest::currentTestFailed())
        return;
    QVERIFY2(live, "the window froze (figures above)");
    // Declining must lose nothing: the editor still holds both edits as unsaved while the stored
    // entry keeps port 443.
    QVERIFY(w.editor()->hasUnsavedChanges());
    QCOMPARE(w.editor()->transport(), QStringLiteral("xhttp"));
    QCOMPARE(w.editor()->port(), port);
    QCOMPARE(w.stored().port, QStringLiteral("443"));

    QVERIFY(w.click(QStringLiteral("xrayTransportSaveButton")));
    QVERIFY(w.answer(QStringLiteral("Save settings?"), true));
    QTRY_COMPARE(w.currentPage(), pagePath(PageLoader::PageSetupWizardInstalling));
    QVERIFY(w.answer(QStringLiteral("Recreate XRay with new keys?"), true));
    // Recreating the container takes longer than declining, hence ten minutes. Once this text is
    // there, the entry has been stored and the checks below need no wait.
    QTRY_COMPARE_WITH_TIMEOUT(w.text("notificationSnackbar"), kUpdated, 600000);
    QTRY_COMPARE(w.currentPage(), pagePath(PageLoader::PageProtocolXrayTransportSettings));
    QCOMPARE(w.stored().port, port);
    QCOMPARE(w.stored().xrayTransport, QStringLiteral("xhttp"));
    QVERIFY(!w.editor()->hasUnsavedChanges());
    QVERIFY(m_server->containerRunning(QStringLiteral("corvane-xray")));
    QCOMPARE(w.runner.problems(), QStringList{});
    // The server outlives this scenario, so its containers are removed before copies() runs on it.
    m_server.removeContainers();
}

// The copies: create, apply, export, import and delete.
void TestXraySettingsPages::copies()
{
    // Declared before the window, so it is destroyed after it and the folder exists for as long as
    // the window may write there.
    QTemporaryDir files;
    // A written export opens its folder: recorded here, not opened.
    UrlRecorder folders;
    XrayWindow w(QStringLiteral("xray-copies"));
    QVERIFY(w.load(m_server));
    QVERIFY(w.push(PageLoader::PageProtocolXraySettings));
    QVERIFY(w.push(PageLoader::PageProtocolXraySnapshots));
    QVERIFY(w.allNamed(PageLoader::PageProtocolXraySnapshots));
    QVERIFY(w.item(QStringLiteral("xraySnapshotsEmptyText"))->isVisible());
    // With nothing stored, export does nothing.
    QVERIFY(w.click(QStringLiteral("xraySnapshotsExport")));

    // A copy holds the pending edit, not the server's settings.
    w.editor()->setTransport(QStringLiteral("mkcp"));
    QVERIFY(w.click(QStringLiteral("xraySnapshotsCreate")));
    w.editor()->setTransport(QStringLiteral("raw"));
    QVERIFY(w.click(QStringLiteral("xraySnapshotsCreate")));
    QTRY_VERIFY(w.item(QStringLiteral("xraySnapshotsRow1")) != nullptr);
    QVERIFY(!w.item(QStringLiteral("xraySnapshotsEmptyText"))->isVisible());
    // The name of a copy is built from the transport and the security word the editor keeps, so it
    // says Reality even with mKCP.
    QCOMPARE(w.item(QStringLiteral("xraySnapshotsRow0"))->property("text").toString(),
             QStringLiteral("mKCP Reality"));

    // Export with no row tapped takes the first copy, to a 0600 file.
    // The window's dialog answers with files that exist, as a user would pick.
    const QString first = files.filePath(QStringLiteral("first.json"));
    QVERIFY(installtest::writeFile(first, ""));
    // Set before the click, because the click opens the dialog that takes this answer.
    w.runner.answerFileDialog(first);
    QVERIFY(w.click(QStringLiteral("xraySnapshotsExport")));
    QTRY_VERIFY(w.isOpen("notificationSnackbar"));
    QCOMPARE(w.text("notificationSnackbar"), QStringLiteral("Configuration saved"));
    // Group and other rights are masked out of the result and must come to nothing; the owner's
    // right to write is checked on its own.
    const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
            QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
    QVERIFY(QFile::permissions(first) & QFile::WriteOwner);
    QCOMPARE(QFile::permissions(first) & others, QFile::Permissions());
    {
        QFile file(first);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The word "mkcp" shows that row 0 was exported, as row 1 holds raw.
        QVERIFY(file.readAll().contains("mkcp"));
    }

    // A file that cannot be written: the export controller's error, once, and
    // no success text.
    w.runner.takeProblems();
    QTRY_VERIFY_WITH_TIMEOUT(!w.isShown("notificationSnackbar"), 10000);
    QSignalSpy errors(w.controller<PageController>(),
                      qOverload<ErrorCode>(&PageController::showErrorMessage));
    // A folder with the name of a file: opening it for writing fails even for root, whom missing
    // permissions would not stop.
    const QString folder = files.filePath(QStringLiteral("folder.json"));
    QVERIFY(QDir().mkpath(folder));
    w.runner.answerFileDialog(folder);
    QVERIFY(w.click(QStringLiteral("xraySnapshotsExport")));
    QTRY_VERIFY(w.isOpen("errorSnackbar"));
    QCOMPARE(errors.size(), 1);
    QVERIFY(!w.isOpen("notificationSnackbar"));
    QVERIFY(w.runner.click(QStringLiteral("errorSnackbarAction")));

    // Import: a text that is not a JSON object names both failures.
    const QString bad = files.filePath(QStringLiteral("bad.json"));
    // Valid JSON, but an array at the top, so parsing succeeds and the demand for an object fails.
    QVERIFY(installtest::writeFile(bad, "[1, 2]"));
    QSignalSpy notes(w.controller<PageController>(), &PageController::showNotificationMessage);
    const auto shown = [&] {
        QStringList texts;
        for (const QList<QVariant> &note : notes)
            texts << note.first().toString();
        return texts;
    };
    w.runner.answerFileDialog(bad);
    QVERIFY(w.click(QStringLiteral("xraySnapshotsImport")));
    // Exactly two messages are expected, but in no fixed order. The list is cleared afterwards, so
    // that the good import can be compared against a list of one.
    QTRY_COMPARE(notes.size(), 2);
    QVERIFY(shown().contains(QStringLiteral("Invalid JSON format")));
    QVERIFY(shown().contains(QStringLiteral("Failed to import configuration")));
    notes.clear();
    w.runner.answerFileDialog(first);
    QVERIFY(w.click(QStringLiteral("xraySnapshotsImport")));
    QTRY_COMPARE(shown(), QStringList{ QStringLiteral("Configuration imported successfully") });
    // The import is added as a third row although it equals the first copy: the rows are now mkcp,
    // raw, mkcp.
    QTRY_VERIFY(w.item(QStringLiteral("xraySnapshotsRow2")) != nullptr);

    // Delete the first: the selection goes, the next export takes the new first.
    QVERIFY(w.click(QStringLiteral("xraySnapshotsRow0")));
    QVERIFY(w.clickSettled(QStringLiteral("xraySnapshotsDelete")));
    QVERIFY(w.answer(QStringLiteral("Delete configuration?"), true));
    // Three rows less one. What remains is raw in row 0 and the imported mkcp copy in row 1, which
    // the export and the apply below depend on.
    QTRY_COMPARE(w.controller<XrayConfigSnapshotsModel>()->rowCount(), 2);
    const QString second = files.filePath(QStringLiteral("second.json"));
    QVERIFY(installtest::writeFile(second, ""));
    w.runner.answerFileDialog(second);
    QVERIFY(w.click(QStringLiteral("xraySnapshotsExport")));
    // The file was created empty, so any content means that the export has written to it.
    QTRY_VERIFY(QFileInfo(second).size() > 0);
    {
        QFile file(second);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readAll().contains("\"raw\""));
    }

    // Apply: back on the main page with the copy as the pending edit; the
    // server's entry is untouched.
    QVERIFY(w.click(QStringLiteral("xraySnapshotsRow1")));
    QVERIFY(w.clickSettled(QStringLiteral("xraySnapshotsApply")));
    QTRY_COMPARE(w.currentPage(), pagePath(PageLoader::PageProtocolXraySettings));
    QCOMPARE(w.editor()->transport(), QStringLiteral("mkcp"));
    // The applied copy differs from the stored entry, so there is something to save, though
    // nothing has been sent.
    QVERIFY(w.item(QStringLiteral("xraySettingsSaveButton"))->isEnabled());
    QVERIFY(w.stored().xrayTransport != QStringLiteral("mkcp"));
    QCOMPARE(w.runner.problems(), QStringList{});
}

// The class with Q_OBJECT is declared in a .cpp file, so its moc output has to be included at the
// end, after the declaration.
CORVANE_SCENARIO_MAIN(TestXraySettingsPages)
#include "tst_xraysettingspages.moc"
