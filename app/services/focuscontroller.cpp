/*
 * Moves the keyboard focus with Tab and the arrow keys, and turns Escape or Back into
 * backRequested(). One event filter serves two objects of a window: keys seen at the window drive
 * navigation, and keys seen at its content item drive the back request. Before each move the list
 * delegates in the current popup or window are restacked into visual order, because the focus
 * chain follows stacking. The newly focused item is then scrolled into view.
 */
#include "focuscontroller.h"

#include <QGuiApplication>
#include <QHash>
#include <QKeyEvent>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStyleHints>

#include <algorithm>

namespace {

// Space kept between a focused item and the edge of the view it was scrolled into.
constexpr qreal scrollMargin = 40;

// Shift accompanies Backtab and the keypad flag accompanies keypad arrows, so both are ignored.
// With Ctrl, Alt or Meta held, the key is left to others.
bool isNavigationModifiers(Qt::KeyboardModifiers modifiers)
{
    return (modifiers & ~(Qt::ShiftModifier | Qt::KeypadModifier)) == Qt::NoModifier;
}

// Top to bottom, then left to right. Items at the same position are before neither, so the stable
// sort keeps their stacking order.
bool isBefore(const QQuickItem *a, const QQuickItem *b)
{
    return a->y() < b->y() || (a->y() == b->y() && a->x() < b->x());
}

// Restacks `stacked` (siblings, in stacking order) into visual order. Each
// restack makes Qt Quick notify every sibling behind the moved one, so only
// the items outside the longest run already in visual order are moved: rows
// inserted into a list cost one move each, not one per row of the list.
void restackInVisualOrder(const QList<QQuickItem *> &stacked)
{
    QList<QQuickItem *> sorted = stacked;
    std::stable_sort(sorted.begin(), sorted.end(), isBefore);
    const qsizetype count = sorted.size();
    if (count < 2)
        return;

    QHash<const QQuickItem *, qsizetype> stackIndex;
    stackIndex.reserve(count);
    for (qsizetype i = 0; i < count; ++i)
        stackIndex.insert(stacked[i], i);

    // The longest increasing run of stacking indexes in visual order
    // (patience sorting): those items keep their places.
    QList<qsizetype> tailOfLength; // visual index ending the best run of each length
    // For each visual index, the one before it in its best run, or -1 at the start. Followed back
    // from the last tail, it yields the items to keep.
    QList<qsizetype> previous(count, -1);
    // Example: A, C, D, B stacked, to be shown as A, B, C, D, gives the stacking indexes 0, 3, 1,
    // 2. The 1 replaces the 3 as the best end of a run of two, and the 2 extends it, so A, C and D
    // are kept and only B moves.
    for (qsizetype i = 0; i < count; ++i) {
        const qsizetype index = stackIndex.value(sorted[i]);
        const auto slot = std::lower_bound(tailOfLength.begin(), tailOfLength.end(), index,
                                           [&](qsizetype visual, qsizetype value) {
                                               return stackIndex.value(sorted[visual]) < value;
                                           });
        if (slot != tailOfLength.begin())
            previous[i] = *(slot - 1);
        if (slot == tailOfLength.end())
            tailOfLength.append(i);
        else
            *slot = i;
    }
    QList<bool> kept(count, false);
    for (qsizetype i = tailOfLength.last(); i >= 0; i = previous[i])
        kept[i] = true;

    // Moves must go from left to right: each item is put after its visual predecessor, which is in
    // place by then. The first item has none, so it goes before the first kept one.
    const qsizetype firstKept = std::find(kept.cbegin(), kept.cend(), true) - kept.cbegin();
    for (qsizetype i = 0; i < count; ++i) {
        if (kept[i])
            continue;
        if (i == 0)
            sorted[0]->stackBefore(sorted[firstKept]);
        else
            sorted[i]->stackAfter(sorted[i - 1]);
    }
}

} // namespace

FocusController::FocusController(QQmlApplicationEngine *engine, QObject *parent) : QObject(parent)
{
    // Without this Tab stops only at text fields.
    QGuiApplication::styleHints()->setTabFocusBehavior(Qt::TabFocusAllControls);
    if (!engine)
        return;
    // Only windows created after this connection get the filter, so the controller has to exist
    // before the engine loads them. A failed load reports a null object, which the cast rejects.
    connect(engine, &QQmlApplicationEngine::objectCreated, this,
            [this](QObject *object, const QUrl &) {
                auto *window = qobject_cast<QQuickWindow *>(object);
                if (!window)
                    return;
                window->installEventFilter(this);
                // The content item is offered a key only after the focused item and its other
                // ancestors have declined it, so they can use Escape first.
                window->contentItem()->installEventFilter(this);
            });
}

bool FocusController::eventFilter(QObject *object, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    auto *keyEvent = static_cast<QKeyEvent *>(event);
    if (!isNavigationModifiers(keyEvent->modifiers()))
        return false;
    if (auto *window = qobject_cast<QQuickWindow *>(object))
        return handleNavigationKey(window, keyEvent);
    if (auto *item = qobject_cast<QQuickItem *>(object))
        return handleBackKey(item, keyEvent);
    return false;
}

bool FocusController::handleNavigationKey(QQuickWindow *window, QKeyEvent *event)
{
    QQuickItem *current = window->activeFocusItem();
    if (!current)
        current = window->contentItem();

    bool forward = true;
    switch (event->key()) {
    case Qt::Key_Tab:
        forward = true;
        break;
    case Qt::Key_Backtab:
        forward = false;
        break;
    case Qt::Key_Right:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Up:
        // Text controls keep the arrows they move their cursor with.
        if (wantsArrowKey(current, event->key()))
            return false;
        forward = event->key() == Qt::Key_Right || event->key() == Qt::Key_Down;
        break;
    default:
        return false;
    }

    QQuickItem *scope = focusScope(current);
    // Has to come before nextItemInFocusChain(), which would otherwise follow the old stacking.
    sortListViewDelegates(scope ? scope : window->contentItem());

    QQuickItem *next = current->nextItemInFocusChain(forward);
    // Returning true consumes the key even when there is nowhere to go, so the window does not
    // handle it as well.
    if (!next || next == current)
        return true;
    next->forceActiveFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    ensureVisible(next);
    return true;
}

bool FocusController::handleBackKey(QQuickItem *item, QKeyEvent *event)
{
    if (event->key() != Qt::Key_Escape && event->key() != Qt::Key_Back)
        return false;
    if (item->window() && item->window()->activeFocusItem()) {
        // Inside a popup the popup decides what Escape does.
        if (focusScope(item->window()->activeFocusItem()) != item)
            return false;
    }
    emit backRequested();
    return true;
}

// An editable multi-line text keeps all four arrows. A single-line input keeps only Left and
// Right, so Up and Down still leave it.
bool FocusController::wantsArrowKey(const QQuickItem *item, int key)
{
    if (!item)
        return false;
    if (item->inherits("QQuickTextEdit"))
        return !item->property("readOnly").toBool();
    if (item->inherits("QQuickTextInput"))
        return key == Qt::Key_Left || key == Qt::Key_Right;
    return false;
}

// The nearest enclosing popup, or else the window's content item; null when the item is null or in
// no window.
QQuickItem *FocusController::focusScope(QQuickItem *item)
{
    for (QQuickItem *it = item; it; it = it->parentItem()) {
        if (it->inherits("QQuickPopupItem"))
            return it;
    }
    return item && item->window() ? item->window()->contentItem() : nullptr;
}

void FocusController::sortListViewDelegates(QQuickItem *item)
{
    if (!item || !item->isVisible())
        return;

    if (item->inherits("QQuickListView")) {
        // Delegates are stacked in the order the view made them, which after
        // scrolling or model changes is not the order they are shown in; the
        // focus chain follows the stacking order.
        if (auto *content = item->property("contentItem").value<QQuickItem *>()) {
            const QList<QQuickItem *> delegates = content->childItems();
            if (!std::is_sorted(delegates.cbegin(), delegates.cend(), isBefore))
                restackInVisualOrder(delegates);
        }
    }

    const QList<QQuickItem *> children = item->childItems();
    for (QQuickItem *child : children)
        sortListViewDelegates(child);
}

void FocusController::ensureVisible(QQuickItem *item)
{
    if (!item)
        return;
    // Works from the innermost view outwards and maps the rectangle anew for each, so an outer
    // view sees the item where the inner scroll left it.
    for (QQuickItem *ancestor = item->parentItem(); ancestor; ancestor = ancestor->parentItem()) {
        if (!ancestor->inherits("QQuickFlickable"))
            continue;
        auto *content = ancestor->property("contentItem").value<QQuickItem *>();
        if (!content)
            continue;
        const QRectF rect = item->mapRectToItem(content, item->boundingRect());
        scrollToRange(ancestor, rect.top(), rect.bottom(), ancestor->height(), "contentY",
                      "originY", "contentHeight", "topMargin", "bottomMargin");
        scrollToRange(ancestor, rect.left(), rect.right(), ancestor->width(), "contentX", "originX",
                      "contentWidth", "leftMargin", "rightMargin");
    }
}

void FocusController::scrollToRange(QObject *flickable, qreal start, qreal end, qreal viewportSize,
                                    const char *positionProperty, const char *originProperty,
                                    const char *sizeProperty, const char *startMarginProperty,
                                    const char *endMarginProperty)
{
    const qreal position = flickable->property(positionProperty).toReal();

    // Example: position 100, viewport 300, item from 420 to 460. Its end lies past 400, so the
    // target is the smaller of 380 and 200, which leaves 40 below the item. For an item from 420
    // to 800 the choice is between 380 and 540, and 380 keeps its start in view.
    qreal target = 0;
    if (start < position)
        target = start - scrollMargin;
    else if (end > position + viewportSize)
        target = std::min(start - scrollMargin, end - viewportSize + scrollMargin);
    else
        return;
    if (target == position)
        return;

    const qreal origin = flickable->property(originProperty).toReal();
    const qreal minimum = origin - flickable->property(startMarginProperty).toReal();
    // Content shorter than the viewport can put the maximum below the minimum: size 200 in a
    // viewport of 300 gives -100 against 0 without margins. The clamp below then settles on the
    // minimum.
    const qreal maximum = origin + flickable->property(sizeProperty).toReal() +
            flickable->property(endMarginProperty).toReal() - viewportSize;
    if (target < minimum)
        target = minimum;
    else
        target = std::min(target, std::max(maximum, minimum));

    flickable->setProperty(positionProperty, target);
}
