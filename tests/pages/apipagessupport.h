#pragma once

// What the hosted-service page tests share: the window pointed at the fake
// API gateway, the gateway's answers, a recorder of every address handed to
// the desktop, and small questions about the page stack.
#include "fakeapigateway.h"
#include "scenariorunner.h"

#include "app/corecontroller.h"
#include "app/services/pagecontroller.h"
#include "configs/apiv2serverconfig.h"
#include "configs/serverconfigutils.h"
#include "models/pageloader.h"
#include "settings/secureappsettingsrepository.h"
#include "settings/secureserversrepository.h"

#include <QDesktopServices>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QMetaEnum>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QUrl>

namespace apipages {

inline QString pagePath(PageLoader::PageEnum page)
{
    const QMetaEnum meta = QMetaEnum::fromType<PageLoader::PageEnum>();
    return QStringLiteral("qrc:/ui/qml/Pages2/%1.qml")
            .arg(QString::fromLatin1(meta.valueToKey(page)));
}

inline QString currentPage(ScenarioRunner &runner)
{
    QQuickItem *start = runner.findItem(QStringLiteral("pageStart"));
    return start ? start->property("currentPagePath").toString() : QString();
}

// The page on top, with no transition under way (the stack takes no input
// while one runs).
inline bool isCurrentPage(ScenarioRunner &runner, PageLoader::PageEnum page)
{
    QQuickItem *stack = runner.findItem(QStringLiteral("pageStackView"));
    return stack && !stack->property("busy").toBool() && currentPage(runner) == pagePath(page);
}

// Whether the window's popup of that name (a sheet, a dialog, the busy
// overlay) is on screen.
inline bool popupShown(ScenarioRunner &runner, const QString &objectName)
{
    QObject *popup = runner.findObject(objectName, 0);
    return popup && popup->property("visible").toBool();
}

inline int stackDepth(ScenarioRunner &runner)
{
    QQuickItem *stack = runner.findItem(QStringLiteral("pageStackView"));
    return stack ? stack->property("depth").toInt() : -1;
}

// The first item of that name under `item`, by the item tree: what a
// repeater makes has no QObject parent.
inline QQuickItem *findInTree(QQuickItem *item, const QString &objectName)
{
    if (!item)
        return nullptr;
    if (item->objectName() == objectName)
        return item;
    for (QQuickItem *child : item->childItems()) {
        if (QQuickItem *found = findInTree(child, objectName))
            return found;
    }
    return nullptr;
}

// The item of that name on the page on top of the stack (the pages below
// carry items of the same names).
inline QQuickItem *onCurrentPage(ScenarioRunner &runner, const QString &objectName)
{
    QQuickItem *stack = runner.findItem(QStringLiteral("pageStackView"));
    return findInTree(stack ? stack->property("currentItem").value<QQuickItem *>() : nullptr,
                      objectName);
}

// Controls of the current page that a test or a screen reader cannot name.
inline QStringList unnamedOnCurrentPage(ScenarioRunner &runner)
{
    QQuickItem *stack = runner.findItem(QStringLiteral("pageStackView"));
    return ScenarioRunner::unnamedInteractiveItems(
            stack ? stack->property("currentItem").value<QQuickItem *>() : nullptr);
}

inline bool shownOnCurrentPage(ScenarioRunner &runner, const QString &objectName)
{
    QQuickItem *item = onCurrentPage(runner, objectName);
    return item && item->isVisible();
}

// Lets the window lay out and draw what changed: layouts place their items
// only when the next frame is prepared, and a click before that lands where
// the items were.
inline void settle(ScenarioRunner &runner)
{
    QQuickWindow *window = runner.window();
    if (!window)
        return;
    QSignalSpy frame(window, &QQuickWindow::frameSwapped);
    window->update();
    frame.wait(5000);
}

// Scrolls the flickable around `item` so that the item's middle is in the
// window, as a user would before clicking it.
inline void scrollIntoView(QQuickWindow *window, QQuickItem *item)
{
    QQuickItem *flickable = item->parentItem();
    while (flickable && !flickable->inherits("QQuickFlickable"))
        flickable = flickable->parentItem();
    if (!flickable || !window)
        return;
    auto *content = flickable->property("contentItem").value<QQuickItem *>();
    if (!content)
        return;
    const QPointF middle = item->mapToItem(content, QPointF(item->width() / 2, item->height() / 2));
    const qreal visible = qMin<qreal>(flickable->height(), window->height());
    const qreal maxY =
            qMax<qreal>(0, flickable->property("contentHeight").toReal() - flickable->height());
    flickable->setProperty("contentY", qBound<qreal>(0, middle.y() - visible / 2, maxY));
}

// Clicks an item of the current page, as a mouse would, once it is in place.
inline bool clickOnCurrentPage(ScenarioRunner &runner, const QString &objectName)
{
    settle(runner);
    // The click may close the page, and the item with it.
    QPointer<QQuickItem> item = onCurrentPage(runner, objectName);
    if (!item || !item->isVisible())
        return false;
    scrollIntoView(runner.window(), item);
    settle(runner);
    if (!item)
        return false;
    // Named by object, so the runner finds this page's item first: rename it
    // for the click.
    const QString unique = objectName + QStringLiteral("_clicked");
    item->setObjectName(unique);
    const bool clicked = runner.click(unique);
    if (item)
        item->setObjectName(objectName);
    return clicked;
}

inline void pushPage(ScenarioRunner &runner, PageLoader::PageEnum page)
{
    emit runner.root()->pageController()->goToPage(page, false);
}

// The window's gateway is the fake, through the developer-gateway settings.
inline void useGateway(ScenarioRunner &runner, const FakeApiGateway &gateway)
{
    SecureAppSettingsRepository settings(runner.settings());
    settings.setDevGatewayConfig(gateway.baseUrl() + QStringLiteral("/"), QString(),
                                 QString::fromLatin1(gateway.publicKeyPem().toBase64()));
    settings.toggleDevGatewayEnv(true);
}

inline QByteArray compact(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

// A "config" value as the gateway sends it: vpn:// and base64url of the compressed JSON.
inline QString serviceKey(const QJsonObject &entry)
{
    const QByteArray bytes = qCompress(QJsonDocument(entry).toJson(QJsonDocument::Compact));
    return QStringLiteral("vpn://") +
            QString::fromLatin1(
                    bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

// A hosted-service entry as the gateway issues it (VLESS, so no key is
// substituted), with an Xray client configuration the local proxy can run.
inline QJsonObject serviceEntry(const QString &name,
                                const QString &serviceType = QStringLiteral("corvane-free"))
{
    const QJsonObject client{
        { "outbounds",
          QJsonArray{ QJsonObject{
                  { "protocol", "vless" },
                  { "settings",
                    QJsonObject{ { "vnext",
                                   QJsonArray{ QJsonObject{
                                           { "address", "203.0.113.5" },
                                           { "port", 443 },
                                           { "users",
                                             QJsonArray{ QJsonObject{
                                                     { "id",
                                                       "0b7c3a52-4e0f-4f59-9d1b-"
                                                       "6a2f3c4d5e6f" },
                                                     { "encryption", "none" } } } } } } } } } } } },
        { "inbounds",
          QJsonArray{ QJsonObject{
                  { "listen", "127.0.0.1" }, { "port", 1080 }, { "protocol", "socks" } } } }
    };
    return QJsonObject{
        { "config_version", 2 },
        { "hostName", "203.0.113.5" },
        { "name", name },
        { "description", "Hosted service" },
        { "defaultContainer", "corvane-xray" },
        { "containers",
          QJsonArray{ QJsonObject{ { "container", "corvane-xray" },
                                   { "xray",
                                     QJsonObject{ { "port", "443" },
                                                  { "transport_proto", "tcp" },
                                                  { "last_config",
                                                    QString::fromUtf8(QJsonDocument(client).toJson(
                                                            QJsonDocument::Compact)) } } } } } },
        { "api_config",
          QJsonObject{ { "service_type", serviceType },
                       { "service_protocol", "vless" },
                       { "user_country_code", "de" },
                       { "server_country_code", "nl" },
                       { "vpn_key", "vpn://issued-" + name.toLower().replace(' ', '-') } } },
        { "auth_data", QJsonObject{ { "api_key", "gateway-api-key" } } },
    };
}

// The reply of v1/config or v1/trial that issues `entry`.
inline QByteArray configReply(const QJsonObject &entry)
{
    return compact(QJsonObject{ { "http_status", 200 }, { "config", serviceKey(entry) } });
}

inline QJsonObject bodyOf(const FakeApiGateway::Request &request)
{
    return QJsonDocument::fromJson(request.body).object();
}

// Stores a gateway entry as the program keeps it; returns its id.
inline QString storeService(ScenarioRunner &runner, const QJsonObject &entry)
{
    SecureServersRepository servers(runner.settings());
    const QJsonObject stored = corvane::ApiV2ServerConfig::fromJson(entry).toJson();
    return servers.addServer(QString(), stored, serverConfigUtils::configTypeFromJson(stored)).id;
}

} // namespace apipages
