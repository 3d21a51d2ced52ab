#pragma once

#include <QObject>

class QKeyEvent;
class QQmlApplicationEngine;
class QQuickItem;
class QQuickWindow;

// Makes the QML window usable from the keyboard: Tab, Shift+Tab and the arrow
// keys outside text fields walk the focusable items in visual order, the
// focused item is scrolled into view, and Escape outside popups asks to go
// back. Everything it touches is read by Qt Quick's standard property names,
// so it needs no private Qt headers.
class FocusController : public QObject
{
    Q_OBJECT

public:
    // Filters every window the engine creates. The engine is not owned.
    explicit FocusController(QQmlApplicationEngine *engine, QObject *parent = nullptr);

    bool eventFilter(QObject *object, QEvent *event) override;

    // The steps of the filter, public so they can be driven one by one.
    bool handleNavigationKey(QQuickWindow *window, QKeyEvent *event);
    bool handleBackKey(QQuickItem *item, QKeyEvent *event);
    static bool wantsArrowKey(const QQuickItem *item, int key);
    static void sortListViewDelegates(QQuickItem *item);
    static void ensureVisible(QQuickItem *item);
    // Scrolls `flickable` along one axis so that [start, end] shows with a
    // margin, within the flickable's bounds; the names pick the axis.
    static void scrollToRange(QObject *flickable, qreal start, qreal end, qreal viewportSize,
                              const char *positionProperty, const char *originProperty,
                              const char *sizeProperty, const char *startMarginProperty,
                              const char *endMarginProperty);

    // The popup's root item holding `item`, else the window's content item.
    static QQuickItem *focusScope(QQuickItem *item);

signals:
    void backRequested();
};
