/*
 * Drives the application's window along the click paths of table() and reports what goes wrong as
 * a list of fault strings, empty when a path went well. Walker::walk() takes one Path: it closes
 * leftover popups, goes to the start page, opens the tab, taps the steps in turn and records the
 * pages pushed on the stack, which it then leaves one by one. Finding, tapping and waiting all run
 * against the live window through ScenarioRunner, polling with time limits. The set of click
 * sequences whose Tab order was examined is kept from one walk to the next, so one Walker is meant
 * to serve many paths. Its credentials and import file must be set before a path that uses them.
 */
#pragma once

// The ways a user reaches each page from a tab (the tab's button, then the
// names of what is clicked), and a walker that follows one in the window:
// on each page of the way it walks the controls with Tab, and at the end it
// walks back with Escape.
#include "pagesweepfixture.h"

#include "configs/servercredentials.h"

#include <QPointer>
#include <QSet>
#include <QTest>

namespace clickpaths {

using namespace apipages;
using namespace pagesweep;

using P = PageLoader;

struct Path
{
    // Object name of the tab's button; tabPage() turns it into the page expected after the tap.
    const char *tab;
    // Names of the items clicked in turn; "@credentials" fills the server
    // fields as a paste would, "@importFile" has the next file dialog answered.
    QStringList steps;
    // The page the walk must end on. For a page shown as a tab of the server page, the tab's
    // content is looked for instead.
    PageLoader::PageEnum page;
};

// Settings, the servers list and a server of the store: the administered one
// is the first row, the imported one the second, the hosted service the third.
inline QStringList adminServer(const QStringList &more = {})
{
    return QStringList{ "settingsServersRow", "serverRow0" } + more;
}
// For example, adminContainer(protocols, "wireguard", { "serverSettingsButton" }) gives
// settingsServersRow, serverRow0, serverProtocolsTabButton, containerRow-corvane-wireguard,
// serverSettingsButton.
inline QStringList adminContainer(const char *tabButton, const char *container,
                                  const QStringList &more = {})
{
    return adminServer({ QLatin1String(tabButton),
                         QStringLiteral("containerRow-corvane-") + QLatin1String(container) }) +
            more;
}
inline QStringList hostedService(const QStringList &more = {})
{
    return QStringList{ "settingsServersRow", "serverRow2" } + more;
}
// Five clicks lead to the Xray settings, and `more` goes on from there.
inline QStringList xray(const QStringList &more = {})
{
    return adminContainer("serverProtocolsTabButton", "xray", { "serverSettingsButton" }) + more;
}

// A page may have several entries, as split tunneling has from home and from the settings. The
// entry that confirms the removal of openvpn stands after the one that opens its settings, so in
// table order the settings are visited before the removal is clicked. "@importFile" has to precede
// the click that opens the dialog, and "@credentials" the continue button.
inline QList<Path> table()
{
    const char *home = "homeTabButton";
    const char *share = "shareTabButton";
    const char *settings = "settingsTabButton";
    const char *add = "addTabButton";
    const char *protocols = "serverProtocolsTabButton";
    const char *services = "serverServicesTabButton";
    return {
        { home, {}, P::PageHome },
        { home,
          { "homeBottomBarArea", "serverListItem0SettingsButton" },
          P::PageSettingsServerInfo },
        { home,
          { "homeSplitTunnelingButton", "homeSplitTunnelingSitesItem" },
          P::PageSettingsSplitTunneling },
        { home,
          { "homeBottomBarArea", "serverListItem2SettingsButton" },
          P::PageSettingsApiAvailableCountries },
        { share, {}, P::PageShare },
        { share, { "shareOverflowButton", "fullAccessShareRow" }, P::PageShareFullAccess },
        { share,
          { "shareOverflowButton", "fullAccessShareRow", "fullAccessShareButton" },
          P::PageShareConnection },
        { settings, {}, P::PageSettings },
        { settings, { "settingsServersRow" }, P::PageSettingsServersList },
        { settings, adminServer({ protocols }), P::PageSettingsServerProtocols },
        { settings, adminServer({ services }), P::PageSettingsServerServices },
        { settings, adminServer({ "serverManagementTabButton" }), P::PageSettingsServerData },
        { settings, adminContainer(protocols, "wireguard"), P::PageSettingsServerProtocol },
        { settings, adminContainer(protocols, "wireguard", { "serverSettingsButton" }),
          P::PageProtocolWireGuardSettings },
        { settings, adminContainer(protocols, "wireguard", { "connectionSettingsButton" }),
          P::PageProtocolWireGuardClientSettings },
        { settings, adminContainer(protocols, "cwg", { "serverSettingsButton" }),
          P::PageProtocolCwgSettings },
        { settings, adminContainer(protocols, "cwg", { "connectionSettingsButton" }),
          P::PageProtocolCwgClientSettings },
        { settings, adminContainer(protocols, "openvpn", { "serverSettingsButton" }),
          P::PageProtocolOpenVpnSettings },
        { settings, xray(), P::PageProtocolXraySettings },
        { settings, xray({ "xraySettingsHeaderAction" }), P::PageProtocolXraySnapshots },
        { settings, xray({ "xraySettingsTransportItem" }), P::PageProtocolXrayTransportSettings },
        { settings,
          xray({ "xraySettingsTransportItem", "xrayTransport_xhttp", "xrayXhttpXmuxItem" }),
          P::PageProtocolXrayXmuxSettings },
        { settings,
          xray({ "xraySettingsTransportItem", "xrayTransport_xhttp", "xrayXhttpXPaddingItem" }),
          P::PageProtocolXrayXPaddingSettings },
        { settings,
          xray({ "xraySettingsTransportItem", "xrayTransport_xhttp", "xrayXhttpXPaddingItem",
                 "xrayXPaddingBytesItem" }),
          P::PageProtocolXrayXPaddingBytesSettings },
        { settings, xray({ "xraySettingsSecurityItem" }), P::PageProtocolXraySecuritySettings },
        { settings, xray({ "xraySettingsFlowItem" }), P::PageProtocolXrayFlowSettings },
        { settings,
          { "settingsServersRow", "serverRow1", "containerRow-corvane-wireguard" },
          P::PageProtocolRaw },
        { settings, adminContainer(services, "sftp", { "serverSettingsButton" }),
          P::PageServiceSftpSettings },
        { settings, adminContainer(services, "torwebsite", { "serverSettingsButton" }),
          P::PageServiceTorWebsiteSettings },
        { settings, adminContainer(services, "socks5proxy", { "serverSettingsButton" }),
          P::PageServiceSocksProxySettings },
        { settings, adminContainer(services, "dns"), P::PageServiceDnsSettings },
        { settings, adminContainer(services, "mtproxy"), P::PageServiceMtProxySettings },
        { settings, adminContainer(services, "telemt"), P::PageServiceTelemtSettings },
        { settings, adminContainer(services, "tproxy"), P::PageServiceTProxySettings },
        { settings,
          adminContainer(protocols, "openvpn", { "removeContainerButton", "questionYesButton" }),
          P::PageDeinstalling },
        { settings, hostedService(), P::PageSettingsApiServerInfo },
        { settings, hostedService({ "localProxyRow" }), P::PageSettingsLocalProxy },
        { settings, hostedService({ "subscriptionKeyRow" }), P::PageSettingsApiSubscriptionKey },
        { settings, hostedService({ "configurationFilesRow" }), P::PageSettingsApiNativeConfigs },
        { settings, hostedService({ "activeDevicesRow" }), P::PageSettingsApiDevices },
        { settings, hostedService({ "supportRow" }), P::PageSettingsApiSupport },
        { settings, hostedService({ "instructionsRow" }), P::PageSettingsApiInstructions },
        { settings, { "settingsConnectionRow" }, P::PageSettingsConnection },
        { settings, { "settingsConnectionRow", "dnsServersRow" }, P::PageSettingsDns },
        { settings,
          { "settingsConnectionRow", "splitTunnelingRow" },
          P::PageSettingsSplitTunneling },
        { settings, { "settingsConnectionRow", "killSwitchRow" }, P::PageSettingsKillSwitch },
        { settings,
          { "settingsConnectionRow", "killSwitchRow", "dnsExceptionsRow" },
          P::PageSettingsKillSwitchExceptions },
        { settings, { "settingsApplicationRow" }, P::PageSettingsApplication },
        { settings, { "settingsApplicationRow", "loggingRow" }, P::PageSettingsLogging },
        { settings,
          { "settingsApplicationRow", "loggingRow", "appLogRow" },
          P::PageSettingsLogViewer },
        { settings, { "settingsNewsRow" }, P::PageSettingsNewsNotifications },
        { settings, { "settingsNewsRow", "newsRow0" }, P::PageSettingsNewsDetail },
        { settings, { "settingsBackupRow" }, P::PageSettingsBackup },
        { settings, { "settingsAboutRow" }, P::PageSettingsAbout },
        { add, {}, P::PageSetupWizardConfigSource },
        { add, { "configSourceSelfHostedCard" }, P::PageSetupWizardCredentials },
        { add,
          { "configSourceSelfHostedCard", "@credentials", "credentialsContinueButton" },
          P::PageSetupWizardEasy },
        { add,
          { "configSourceSelfHostedCard", "@credentials", "credentialsContinueButton",
            "easySetupManualRow", "easyContinueButton" },
          P::PageSetupWizardProtocols },
        { add,
          { "configSourceSelfHostedCard", "@credentials", "credentialsContinueButton",
            "easySetupManualRow", "easyContinueButton", "protocolRow3" },
          P::PageSetupWizardProtocolSettings },
        { add,
          { "configSourceSelfHostedCard", "@credentials", "credentialsContinueButton",
            "easySetupManualRow", "easyContinueButton", "protocolRow3", "installButton" },
          P::PageSetupWizardInstalling },
        { add, { "@importFile", "configSourceFileCard" }, P::PageSetupWizardViewConfig },
        { add, { "configSourceHostedCard" }, P::PageSetupWizardApiServicesList },
        { add, { "configSourceHostedCard", "serviceCard0" }, P::PageSetupWizardApiPremiumInfo },
        { add,
          { "configSourceHostedCard", "serviceCard0", "purchaseButton" },
          P::PageSetupWizardApiTrialEmail },
        { add, { "configSourceHostedCard", "serviceCard1" }, P::PageSetupWizardApiFreeInfo },
    };
}

// The pages that go by themselves once their work is done.
inline bool closesItself(int page)
{
    // walk() treats these apart: it looks for the request to show them, waits for them to leave,
    // and presses no Escape.
    return page == P::PageDeinstalling || page == P::PageSetupWizardInstalling;
}

// The pages shown as a tab of the server page rather than pushed, by the name
// of the tab's content.
inline QString serverTabContent(int page)
{
    // An empty result means the page is pushed on the stack and can be recognised by its own path.
    switch (page) {
    case P::PageSettingsServerProtocols:
        return QStringLiteral("serverProtocolsTab");
    case P::PageSettingsServerServices:
        return QStringLiteral("serverServicesTab");
    case P::PageSettingsServerData:
        return QStringLiteral("serverManagementTab");
    default:
        return QString();
    }
}

// Every page file but the window's own start page, the three that nothing
// opens and the three the program opens on an event.
inline QSet<int> reachableByClicks()
{
    QSet<int> pages;
    const QMetaEnum meta = QMetaEnum::fromType<PageLoader::PageEnum>();
    // Counts keys but inserts values, which relies on PageEnum running from 0 without gaps or two
    // names for one value.
    for (int page = 0; page < meta.keyCount(); ++page)
        pages.insert(page);
    for (const int page :
         { P::PageStart, P::PageAbout, P::PageProtocolIKev2Settings, P::PageSettingsLanguage,
           P::PageSetupWizardTextKey, P::PageSetupWizardQrReader, P::PageSettingsAppSplitTunneling,
           P::PageSetupWizardStart, P::PageDevMenu, P::PageUpdate })
        pages.remove(page);
    return pages;
}

inline QString tabPage(const char *tab)
{
    // The QByteArray makes the comparisons below go by text; comparing the bare pointers would
    // compare addresses.
    const QByteArray name(tab);
    if (name == "shareTabButton")
        return pagePath(P::PageShare);
    if (name == "settingsTabButton")
        return pagePath(P::PageSettings);
    if (name == "addTabButton")
        return pagePath(P::PageSetupWizardConfigSource);
    // The home tab's button ends here, and so does a name that is not listed above.
    return pagePath(P::PageHome);
}

inline QString shortName(const QString &path)
{
    // Takes what follows the last slash, then what precedes the first dot: "Pages/PageShare.qml"
    // becomes "PageShare".
    return path.section(QLatin1Char('/'), -1).section(QLatin1Char('.'), 0, 0);
}

// What a focused item is, for a message: its name, or its type and the
// nearest named item above it.
inline QString describe(QQuickItem *item)
{
    if (!item)
        return QStringLiteral("nothing");
    if (!item->objectName().isEmpty())
        return item->objectName();
    // Climbs the visual parents, so an unnamed control gives something like "QQuickItem in
    // loggingRow".
    QQuickItem *named = item->parentItem();
    while (named && named->objectName().isEmpty())
        named = named->parentItem();
    return QString::fromLatin1(item->metaObject()->className()) + QStringLiteral(" in ") +
            (named ? named->objectName() : QStringLiteral("the window"));
}

// Whether `next` comes after `previous` as they are shown: further right on
// the same row (or inside it), else further down.
inline bool comesAfter(const QRectF &previous, const QRectF &next)
{
    // Height shared by the two items; negative when one lies wholly below the other.
    const qreal overlap = qMin(previous.bottom(), next.bottom()) - qMax(previous.top(), next.top());
    // Measured against the lower item, so a small button beside a tall card still counts as on its
    // row. Spans 0 to 40 and 10 to 50 share 30, more than half of 40, and are one row; 0 to 40 and
    // 30 to 70 share 10 and are two.
    const bool sameRow = overlap > 0.5 * qMin(previous.height(), next.height());
    // The one unit of slack absorbs rounding, and an equal left edge passes, so a control at the
    // left edge of its own row is no step back.
    if (sameRow)
        return next.left() >= previous.left() - 1;
    return next.top() >= previous.top() - 1;
}

// Goes depth first, an item before its children, and appends to `out`. isVisible() also takes the
// parents into account, so an item within a hidden page is not matched.
inline void collectNamed(QQuickItem *item, const QString &name, QList<QQuickItem *> &out)
{
    if (item->objectName() == name && item->isVisible())
        out << item;
    for (QQuickItem *child : item->childItems())
        collectNamed(child, name, out);
}

// Keeps a reference to the runner, which must outlive it. The private helpers each look the stack,
// page or popups up afresh, because pages come and go between clicks.
class Walker
{
public:
    explicit Walker(ScenarioRunner &runner) : m_runner(runner) { }

    // Typed into the wizard's fields at an "@credentials" step.
    ServerCredentials credentials;
    // Handed to the runner at an "@importFile" step as the answer to the next file dialog.
    QString importFile;

    // Null while the stack cannot be found or holds no page; callers have to allow for that.
    QQuickItem *currentPageItem() const
    {
        QQuickItem *stack = m_runner.findItem(QStringLiteral("pageStackView"), 0);
        return stack ? stack->property("currentItem").value<QQuickItem *>() : nullptr;
    }

    // A shown item of that name: on the current page first, else anywhere in
    // the window (the sheets and drawers lie over the pages). A list's row
    // that is not made yet is scrolled to.
    QQuickItem *shownItem(const QString &name) const
    {
        QList<QQuickItem *> found;
        if (QQuickItem *page = currentPageItem())
            collectNamed(page, name, found);
        // Searched only when the page has no match, so an item of the page wins over one of the
        // same name elsewhere in the window.
        if (found.isEmpty() && m_runner.window())
            collectNamed(m_runner.window()->contentItem(), name, found);
        if (!found.isEmpty())
            return found.first();
        // Const here covers the walker only: from this point the search scrolls the page, and
        // leaves it at the place where the item was found.
        QList<QQuickItem *> flickables;
        collectFlickables(currentPageItem(), flickables);
        for (QQuickItem *flickable : flickables) {
            // The furthest contentY; negative when the content is shorter than the view.
            const qreal most = flickable->property("contentHeight").toReal() - flickable->height();
            // Moves by half a view, with half a view to spare at the end so that the clamped last
            // position is reached. With content 900 and height 400, `most` is 500 and y runs 0,
            // 200, 400, 600, which sets 0, 200, 400, 500. Content shorter than the view gets at
            // most a look at 0.
            for (qreal y = 0; y <= most + flickable->height() / 2; y += flickable->height() / 2) {
                flickable->setProperty("contentY", qMin(y, qMax<qreal>(0, most)));
                // Gives the view time to make the rows for the new position before they are
                // searched.
                settle(m_runner);
                collectNamed(flickable, name, found);
                if (!found.isEmpty())
                    return found.first();
            }
        }
        return nullptr;
    }

    // Clicks the shown item of that name once it has come to rest (a sheet
    // slides in; a click on the way lands elsewhere).
    bool tap(const QString &name)
    {
        // The waits below run the event loop, in which the item may be destroyed; the QPointer
        // then turns null instead of dangling.
        QPointer<QQuickItem> item;
        // A position no item has, so the first look cannot count as "at rest": it takes two looks
        // in a row at the same place.
        QPointF last(-1e9, -1e9);
        const bool still = QTest::qWaitFor(
                [&] {
                    // Looked up anew at each poll, since the item may appear late or be replaced
                    // by another of the same name.
                    item = shownItem(name);
                    if (!item)
                        return false;
                    const QPointF now = item->mapToScene(QPointF(0, 0));
                    const bool same = now == last;
                    last = now;
                    if (!same)
                        settle(m_runner);
                    // An item at rest but disabled keeps the wait going, until it is enabled or
                    // the ten seconds are over.
                    return same && item->isEnabled();
                },
                10000);
        if (!still || !item)
            return false;
        scrollIntoView(m_runner.window(), item);
        // Scrolling may have moved the item, so the window settles again before the click; that in
        // turn may destroy the item, hence the check below.
        if (item && item->mapToScene(QPointF(0, 0)) != last)
            settle(m_runner);
        if (!item)
            return false;
        // The runner clicks by name, and the same name can occur more than once in the window. A
        // name of its own for the moment makes sure the click goes to the item chosen above.
        const QString unique = name + QStringLiteral("_tapped");
        item->setObjectName(unique);
        const bool clicked = m_runner.click(unique);
        // The click may have destroyed the item. If it lives on, it needs its old name back, or
        // later searches would miss it.
        if (item)
            item->setObjectName(name);
        return clicked;
    }

    // Walks the window's controls with Tab from where the focus is, once
    // round; a fault for each step back up beyond the one from the last
    // control to the first.
    QStringList tabOrderFaults(const QString &where)
    {
        QQuickWindow *window = m_runner.window();
        if (!waitIdle())
            return { where + QStringLiteral(": stays busy") };
        QQuickItem *previous = window->activeFocusItem();
        // Focus may start on something Tab does not stop at. The first press then enters the chain
        // from outside, and that jump is not judged.
        const bool startsInChain = previous && previous->activeFocusOnTab();
        QList<QQuickItem *> seen;
        if (startsInChain)
            seen << previous;
        QStringList backSteps;
        // The bound ends the walk even if Tab keeps reaching new items, as a list that goes on
        // making rows could do.
        for (int press = 0; press < 150; ++press) {
            m_runner.pressKey(Qt::Key_Tab);
            QQuickItem *current = window->activeFocusItem();
            // Focus lost, or not moved by the key: there is nothing further to follow.
            if (!current || current == previous)
                break;
            // Both rectangles are taken after the key press, so if the page scrolled to show the
            // new control, both are measured in the same scroll position.
            if (previous && (startsInChain || press > 0) &&
                !comesAfter(sceneRect(previous), sceneRect(current)))
                backSteps << describe(previous) + QStringLiteral(" -> ") + describe(current);
            // Checked after the comparison on purpose, so that the step closing the round is
            // counted too.
            if (seen.contains(current))
                break;
            seen << current;
            previous = current;
        }
        // Every page offers at least a way back or the tabs.
        if (seen.isEmpty())
            return { where + QStringLiteral(": Tab reaches no control") };
        // One step back is the wrap from last to first. Controls A, B, C from top to bottom give
        // only C -> A and pass; visited as A, C, B they give C -> B and B -> A, and both are
        // reported.
        if (backSteps.size() <= 1)
            return {};
        return { where + QStringLiteral(": Tab goes back up: ") +
                 backSteps.join(QStringLiteral("; ")) };
    }

    // Follows the path from its tab; the faults seen on the way.
    QStringList walk(const Path &path)
    {
        const QString target = shortName(pagePath(path.page));
        QStringList faults;
        PageController *pages = m_runner.root()->pageController();
        emit pages->showBusyIndicator(false);
        // A sheet left open would lie over the pages and could take the clicks of this path.
        if (!closePopups())
            return { target + QStringLiteral(": a sheet of the path before stays open") };
        emit pages->goToStartPage();
        if (!tap(QLatin1String(path.tab)) ||
            !QTest::qWaitFor([&] { return isStill(tabPage(path.tab)); }, 10000))
            return { target + QStringLiteral(": the tab ") + QLatin1String(path.tab) +
                     QStringLiteral(" does not open") };

        // Every page asked for on the way, the short-lived ones included.
        QStringList shown;
        // Declared after `shown`, so it is destroyed first and the connection, whose lambda refers
        // to `shown`, cannot outlast the list.
        QObject context;
        // Listening to the signal catches a page that is already gone again by the time
        // currentPage() is asked.
        QObject::connect(pages, &PageController::goToPage, &context,
                         [&shown](PageLoader::PageEnum page) { shown << pagePath(page); });

        // Pages in the order they were pushed, the tab's page first; the way back is read from its
        // end.
        QStringList way{ tabPage(path.tab) };
        // The clicks so far: a page reached by the same clicks is walked once.
        QStringList clicked{ QLatin1String(path.tab) };
        faults << tabOrderOnce(clicked, way.last(), target);
        for (const QString &step : path.steps) {
            if (step == QLatin1String("@credentials")) {
                // Filling fields is no click, so it does not enter `clicked` and does not change
                // the key under which a page counts as walked.
                fillCredentials();
                continue;
            }
            if (step == QLatin1String("@importFile")) {
                // Only prepares the answer; the dialog is opened by a later step.
                m_runner.answerFileDialog(importFile);
                continue;
            }
            // Taken before the tap, to tell afterwards whether the click pushed a page.
            const int depth = stackDepth(m_runner);
            clicked << step;
            if (!tap(step)) {
                faults << target + QStringLiteral(": cannot click ") + step +
                                QStringLiteral(" on ") + shortName(currentPage(m_runner));
                break;
            }
            // Such a page may leave at any moment, so the walk stops waiting for the stack here
            // and goes on to the separate check below.
            if (closesItself(path.page) && shown.contains(pagePath(path.page)))
                break;
            // The path compared is the current page's own, so this waits just for the stack to
            // stop moving, whichever page it shows.
            if (!QTest::qWaitFor([&] { return isStill(currentPage(m_runner)); }, 10000)) {
                faults << target + QStringLiteral(": the stack never comes to rest after ") + step;
                break;
            }
            // A click that opens a sheet or changes a tab leaves the depth as it was. It adds no
            // page to go back from, and no Tab walk is made for it.
            if (stackDepth(m_runner) > depth) {
                way << currentPage(m_runner);
                faults << tabOrderOnce(clicked, way.last(), target);
            }
        }
        QObject::disconnect(pages, nullptr, &context, nullptr);
        // After a failed click the target was not reached, and the checks below would only report
        // the same failure again.
        if (!faults.isEmpty() && faults.last().contains(QStringLiteral("cannot click")))
            return faults;

        if (closesItself(path.page)) {
            if (!QTest::qWaitFor([&] { return shown.contains(pagePath(path.page)); }, 10000))
                return faults << target + QStringLiteral(": never shown");
            // While it shows, its controls in order; then it goes by itself.
            if (currentPage(m_runner) == pagePath(path.page))
                faults << tabOrderFaults(target);
            // Leaves a minute for the work, far more than the waits for plain page changes.
            if (!QTest::qWaitFor([&] { return currentPage(m_runner) != pagePath(path.page); },
                                 60000))
                faults << target + QStringLiteral(": stays after its work");
            return faults;
        }

        const QString content = serverTabContent(path.page);
        // The stack shows the server page for all of these, so its path would not tell the tabs
        // apart; the visible content does.
        if (!content.isEmpty()) {
            QQuickItem *tab = onCurrentPage(m_runner, content);
            if (!tab || !tab->isVisible())
                return faults << target + QStringLiteral(": its tab does not show");
        } else if (!QTest::qWaitFor([&] { return isStill(pagePath(path.page)); }, 10000)) {
            return faults << target + QStringLiteral(": ended on ") +
                    shortName(currentPage(m_runner));
        }
        // Back to the tab, a page at a time.
        while (way.size() > 1) {
            // Drops the page being left, so way.last() is now the one Escape should lead to.
            way.removeLast();
            if (!waitIdle()) {
                faults << target + QStringLiteral(": stays busy on ") +
                                shortName(currentPage(m_runner));
                break;
            }
            m_runner.pressKey(Qt::Key_Escape);
            if (!QTest::qWaitFor([&] { return isStill(way.last()); }, 10000)) {
                faults << target + QStringLiteral(": Escape leads to ") +
                                shortName(currentPage(m_runner)) + QStringLiteral(", not ") +
                                shortName(way.last());
                // From an unexpected page, further Escapes would only pile up faults that follow
                // from this one.
                break;
            }
        }
        return faults;
    }

private:
    // Waits, as a user would, for the busy overlay to go: the window takes
    // no keys while it shows.
    bool waitIdle()
    {
        // Lets a busy state that the last action is about to start show itself; otherwise the wait
        // could end before it began.
        settle(m_runner);
        QObject *busy = m_runner.findObject(QStringLiteral("busyOverlay"), 0);
        QQuickItem *stack = m_runner.findItem(QStringLiteral("pageStackView"), 0);
        const bool idle = QTest::qWaitFor(
                [&] {
                    // An overlay or a stack that was not found does not hold up the wait. A
                    // disabled stack counts as busy even with the overlay hidden.
                    return (!busy || !busy->property("visible").toBool()) &&
                            (!stack || stack->isEnabled());
                },
                30000);
        settle(m_runner);
        return idle;
    }

    // The Tab order of the page the clicks led to, unless another path made
    // the same clicks before.
    QStringList tabOrderOnce(const QStringList &clicked, const QString &page, const QString &target)
    {
        // The tab's button comes first, as in "settingsTabButton>settingsServersRow>serverRow0",
        // so paths sharing their first clicks share these keys.
        const QString key = clicked.join(QLatin1Char('>'));
        if (m_walked.contains(key))
            return {};
        // Entered before the walk, so a faulty page is reported once, under the target of the path
        // that came to it first.
        m_walked.insert(key);
        return tabOrderFaults(target + QStringLiteral(" (on ") + shortName(page) +
                              QLatin1Char(')'));
    }

    // False during a transition, even when the wanted page is already the current one.
    bool isStill(const QString &path) const
    {
        QQuickItem *stack = m_runner.findItem(QStringLiteral("pageStackView"), 0);
        return stack && !stack->property("busy").toBool() && currentPage(m_runner) == path;
    }

    // Closes what a path before left open: sheets, drawers and messages.
    bool closePopups()
    {
        QList<QQuickItem *> open;
        // Gathered first and closed afterwards, so the item tree is not changed while it is being
        // walked.
        collectPopups(m_runner.window()->contentItem(), open);
        for (QQuickItem *item : open)
            QMetaObject::invokeMethod(item->parent(), "close");
        // Scans again at each poll, because a popup with a closing animation stays visible for a
        // while after close().
        return QTest::qWaitFor(
                [&] {
                    QList<QQuickItem *> still;
                    collectPopups(m_runner.window()->contentItem(), still);
                    return still.isEmpty();
                },
                5000);
    }

    static void collectPopups(QQuickItem *item, QList<QQuickItem *> &out)
    {
        // Skips the whole branch, since children of a hidden item are not shown either.
        if (!item->isVisible())
            return;
        if (item->inherits("QQuickPopupItem")) {
            out << item;
            // Does not look inside a popup: it is enough to close the popup itself.
            return;
        }
        for (QQuickItem *child : item->childItems())
            collectPopups(child, out);
    }

    static QRectF sceneRect(QQuickItem *item)
    {
        // Scene coordinates make controls with different parents comparable.
        return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    }

    static void collectFlickables(QQuickItem *item, QList<QQuickItem *> &out)
    {
        // The null check matters: shownItem() passes the current page, which may be missing.
        if (!item || !item->isVisible())
            return;
        // Matches subclasses too, so list and grid views are found along with plain flickables. An
        // outer one comes before those inside it.
        if (item->inherits("QQuickFlickable"))
            out << item;
        for (QQuickItem *child : item->childItems())
            collectFlickables(child, out);
    }

    void fillCredentials()
    {
        // The host field takes host and port together: host "box" and port 22 become "box:22".
        const struct
        {
            const char *field;
            QString text;
        } fields[] = { { "hostFieldTextField",
                         QStringLiteral("%1:%2").arg(credentials.hostName).arg(credentials.port) },
                       { "userFieldTextField", credentials.userName },
                       { "secretFieldTextField", credentials.secretData } };
        for (const auto &field : fields) {
            // Sets the property directly, without key events. A field that is not shown is passed
            // over and no fault is recorded here.
            if (QQuickItem *item = shownItem(QLatin1String(field.field)))
                item->setProperty("text", field.text);
        }
    }

    ScenarioRunner &m_runner;
    // Click sequences whose Tab order has been examined, kept for the walker's lifetime; a new
    // Walker examines them all again.
    QSet<QString> m_walked;
};

} // namespace clickpaths
