#pragma once

// What the settings-page scenarios share: the way to a page, the answer to
// the window's question sheet, the stored servers and the messages seen.
#include "app/corecontroller.h"
#include "app/services/pagecontroller.h"
#include "configs/apiv2serverconfig.h"
#include "models/pageloader.h"
#include "scenariorunner.h"
#include "settings/secureserversrepository.h"
#include "vpn/connectioncontroller.h"

#include <QAbstractItemModel>
#include <QJsonObject>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

namespace settingspages {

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

inline PageController *pages(ScenarioRunner &runner)
{
    return runner.root()->findChild<PageController *>();
}

// The page is the current one and the stack is still, so it takes clicks
// (a stack in a transition lets none through).
inline bool showsPage(ScenarioRunner &runner, PageLoader::PageEnum page)
{
    QQuickItem *stack = runner.findItem(QStringLiteral("pageStackView"));
    return stack &&
            QTest::qWaitFor(
                    [&] {
                        return currentPage(runner) == pagePath(page) &&
                                !stack->property("busy").toBool();
                    },
                    10000);
}

// Pushes the page as a row of another page would.
inline void openPage(ScenarioRunner &runner, PageLoader::PageEnum page)
{
    emit pages(runner)->goToPage(page, false);
}

// Pretends a tunnel is in that state: the pages read it from the connection
// adaptor, which follows the controller.
inline void setTunnelState(ScenarioRunner &runner, Vpn::ConnectionState state)
{
    runner.root()->findChild<ConnectionController *>()->setConnectionState(state);
}

// A server stored as an earlier session left it; its id.
inline QString storeServer(ScenarioRunner &runner, const QJsonObject &entry)
{
    SecureServersRepository servers(runner.settings());
    const QJsonObject stored = entry.contains("api_config") && entry.contains("config_version")
            ? corvane::ApiV2ServerConfig::fromJson(entry).toJson()
            : entry;
    return servers.addServer(QString(), stored, serverConfigUtils::configTypeFromJson(stored)).id;
}

// Waits for the question sheet, checks its header and answers it.
inline bool answerQuestion(ScenarioRunner &runner, const QString &header, bool yes)
{
    QObject *sheet = runner.findObject(QStringLiteral("questionDrawer"));
    if (!sheet || !QTest::qWaitFor([&] { return sheet->property("opened").toBool(); }, 10000))
        return false;
    QQuickItem *shownHeader = runner.findItem(QStringLiteral("questionHeader"));
    if (!shownHeader || shownHeader->property("text").toString() != header) {
        qWarning("Question \"%s\" instead of \"%s\"",
                 qPrintable(shownHeader ? shownHeader->property("text").toString() : QString()),
                 qPrintable(header));
        return false;
    }
    if (!runner.click(yes ? QStringLiteral("questionYesButton")
                          : QStringLiteral("questionNoButton")))
        return false;
    return QTest::qWaitFor([&] { return !sheet->property("visible").toBool(); }, 10000);
}

// The messages lie over the bottom of the window (a notification for three
// seconds, an error until closed); a user swipes them away to reach what is
// under them. False when one stays.
inline bool dismissNotification(ScenarioRunner &runner)
{
    for (const char *name : { "notificationSnackbar", "errorSnackbar" }) {
        QObject *snackbar = runner.findObject(QLatin1String(name), 0);
        if (!snackbar || !snackbar->property("visible").toBool())
            continue;
        QMetaObject::invokeMethod(snackbar, "close");
        if (!QTest::qWaitFor([&] { return !snackbar->property("visible").toBool(); }, 10000))
            return false;
    }
    return true;
}

// Opens a popup menu's entry once the menu shows.
inline bool chooseMenuItem(ScenarioRunner &runner, const QString &menu, const QString &item)
{
    QObject *popup = runner.findObject(menu);
    if (!popup || !QTest::qWaitFor([&] { return popup->property("opened").toBool(); }, 10000)) {
        return false;
    }
    return runner.click(item);
}

// Scrolls the flickable so that the item shows near its top.
inline void scrollTo(ScenarioRunner &runner, const QString &flickable, QQuickItem *item)
{
    QQuickItem *view = runner.findItem(flickable);
    if (!view || !item)
        return;
    auto *content = view->property("contentItem").value<QQuickItem *>();
    const qreal top = item->mapToItem(content, QPointF(0, 0)).y();
    const qreal most = qMax(0.0, view->property("contentHeight").toReal() - view->height());
    view->setProperty("contentY", qBound(0.0, top - 80, most));
}

// Clicks an item of a scrolling page after bringing it into view.
inline bool clickIn(ScenarioRunner &runner, const QString &flickable, const QString &name)
{
    scrollTo(runner, flickable, runner.findItem(name));
    return runner.click(name);
}

// The values of one role, row by row.
inline QStringList column(QAbstractItemModel *model, const QByteArray &role)
{
    QStringList values;
    if (!model)
        return values;
    const int roleId = model->roleNames().key(role, -1);
    for (int row = 0; row < model->rowCount(); ++row)
        values << model->data(model->index(row, 0), roleId).toString();
    return values;
}

inline QAbstractItemModel *model(ScenarioRunner &runner, const QString &name)
{
    return qobject_cast<QAbstractItemModel *>(runner.findObject(name));
}

// The texts the window showed as notifications and as error messages.
struct Messages
{
    explicit Messages(ScenarioRunner &runner)
        : notes(pages(runner), &PageController::showNotificationMessage),
          errors(pages(runner), qOverload<const QString &>(&PageController::showErrorMessage))
    {
    }
    static QStringList texts(const QSignalSpy &spy)
    {
        QStringList out;
        for (const QList<QVariant> &call : spy)
            out << call.value(0).toString();
        return out;
    }
    QStringList notifications() const { return texts(notes); }
    QStringList errorTexts() const { return texts(errors); }
    void clear()
    {
        notes.clear();
        errors.clear();
    }

    QSignalSpy notes;
    QSignalSpy errors;
};

} // namespace settingspages
