/*
 * Loads small QML scenes into a real window, sends keys to it and compares the object names of the
 * items that get the focus. A scene must pass ready() before its items are used, because key
 * handling needs an active window. The sorting and scrolling functions are static and are also
 * called directly, on stacking orders and positions the tests set up themselves. Expected scroll
 * positions follow one rule: leave 40 pixels between the row and the edge it came in from, but
 * stay within the content and its margins.
 */
#include "app/services/focuscontroller.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

#include <memory>

namespace {

// One scene from the test's resources in a window the focus controller watches.
struct Scene
{
    // Declared before the controller, which is built with its address: members are built in this
    // order and destroyed in reverse, so the engine outlives the controller.
    QQmlApplicationEngine engine;
    FocusController focus{ &engine };
    // Belongs to the engine. Stays null when the scene fails to load or its root is not a window,
    // which ready() reports as false.
    QQuickWindow *window = nullptr;

    explicit Scene(const QString &name)
    {
        engine.load(QUrl(QStringLiteral("qrc:/focusscenes/%1.qml").arg(name)));
        if (!engine.rootObjects().isEmpty())
            window = qobject_cast<QQuickWindow *>(engine.rootObjects().constFirst());
    }

    // Call this first: item(), focused() and press() use the window without a null check. Returns
    // false as well when the window does not become active in time.
    bool ready()
    {
        if (!window)
            return false;
        window->requestActivate();
        return QTest::qWaitForWindowActive(window);
    }

    // Delegates have a parent item but no parent object, so the search
    // walks the visual tree as well.
    QQuickItem *item(const QString &name) const
    {
        if (auto *found = window->findChild<QQuickItem *>(name))
            return found;
        return findItem(window->contentItem(), name);
    }

    // Depth first, with the root itself included. The first match wins, so names should be unique
    // within a scene; null means no item has the name.
    static QQuickItem *findItem(QQuickItem *root, const QString &name)
    {
        if (root->objectName() == name)
            return root;
        for (QQuickItem *child : root->childItems()) {
            if (QQuickItem *found = findItem(child, name))
                return found;
        }
        return nullptr;
    }

    // Empty both when nothing has the focus and when the focused item has no object name.
    QString focused() const
    {
        return window->activeFocusItem() ? window->activeFocusItem()->objectName() : QString();
    }

    // The focus is read straight after the click, so a move that happened later would not be seen.
    QString press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(window, key, modifiers);
        return focused();
    }
};

// The Tab order through a window, from the given item, as object names.
QStringList tabOrder(Scene &scene, int presses)
{
    // The starting item is not listed, since a name is taken after each press. When the focus
    // wraps, names repeat.
    QStringList names;
    for (int i = 0; i < presses; ++i)
        names << scene.press(Qt::Key_Tab);
    return names;
}

// Stands in for a flickable: scrollToRange reads and writes names only.
struct Axis
{
    // A plain object is enough: setProperty adds a name the class does not declare as a dynamic
    // property.
    QObject object;
    Axis(qreal position, qreal origin, qreal size, qreal startMargin, qreal endMargin)
    {
        object.setProperty("contentY", position);
        object.setProperty("originY", origin);
        object.setProperty("contentHeight", size);
        object.setProperty("topMargin", startMargin);
        object.setProperty("bottomMargin", endMargin);
    }
};

} // namespace

class TestFocusController : public QObject
{
    Q_OBJECT

private slots:
    // Keeps the standard paths away from the user's own settings and data.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // Rows inserted at the top are stacked last; Tab still walks them top down.
    void tabFollowsVisualOrderOfDelegates()
    {
        Scene scene(QStringLiteral("listorder"));
        QVERIFY(scene.ready());
        QMetaObject::invokeMethod(scene.window, "insertAtTop");
        // The new rows may not exist right after the insertion, so wait for one before its
        // position is read.
        QTRY_VERIFY(scene.item("row-a"));
        // Makes sure row-a really lies above row-c; otherwise the Tab order below would prove
        // nothing about position.
        QVERIFY(scene.item("row-a")->y() < scene.item("row-c")->y());

        scene.item("before")->forceActiveFocus();
        // Five rows and one more press: the sixth shows that Tab leaves the list at its end.
        QCOMPARE(tabOrder(scene, 6),
                 (QStringList{ "row-a", "row-b", "row-c", "row-d", "row-e", "after" }));
        // And back again, in reverse.
        QStringList back;
        // Qt reports Shift+Tab as Key_Backtab with Shift held, so both are sent.
        for (int i = 0; i < 6; ++i)
            back << scene.press(Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(back, (QStringList{ "row-e", "row-d", "row-c", "row-b", "row-a", "before" }));
    }

    // Whatever order the rows are stacked in, sorting restores the visual one
    // (top to bottom, or left to right on one line).
    void sortRestacksDelegates_data()
    {
        QTest::addColumn<QString>("list");
        // Row numbers from the bottom of the stack to the top; a row's number is also its place on
        // screen.
        QTest::addColumn<QList<int>>("stacking");
        const QList<std::pair<const char *, QList<int>>> orders{
            { "in order", { 0, 1, 2, 3, 4, 5, 6, 7 } },
            { "reversed", { 7, 6, 5, 4, 3, 2, 1, 0 } },
            { "two inserted at the top", { 2, 3, 4, 5, 6, 7, 0, 1 } },
            { "first moved last", { 1, 2, 3, 4, 5, 6, 7, 0 } },
            { "last moved first", { 7, 0, 1, 2, 3, 4, 5, 6 } },
            { "pairs swapped", { 1, 0, 3, 2, 5, 4, 7, 6 } },
            { "halves swapped", { 4, 5, 6, 7, 0, 1, 2, 3 } },
            { "scattered", { 5, 2, 7, 0, 3, 6, 1, 4 } },
        };
        // Two lists times eight orders, so sixteen data rows.
        for (const char *list : { "vertical", "horizontal" }) {
            for (const auto &[name, stacking] : orders)
                QTest::addRow("%s, %s", list, name) << QString::fromLatin1(list) << stacking;
        }
    }

    void sortRestacksDelegates()
    {
        QFETCH(QString, list);
        QFETCH(QList<int>, stacking);
        Scene scene(QStringLiteral("rows"));
        QVERIFY(scene.ready());
        // "vertical" gives v and "horizontal" gives h, so the rows looked up are v0 to v7 or h0 to
        // h7.
        const QString prefix = list.left(1);
        QList<QQuickItem *> rows;
        for (int i = 0; i < 8; ++i) {
            rows << scene.item(prefix + QString::number(i));
            QVERIFY(rows.last());
        }
        QQuickItem *content = rows.first()->parentItem();
        // Until the view has placed its rows they share the position 0,0, and sorting by position
        // would have nothing to go by.
        QTRY_VERIFY(rows.last()->position() != QPointF()); // laid out

        // The view keeps an item of its own among the rows; only rows count.
        const auto stackedRows = [&] {
            QList<QQuickItem *> stacked;
            // childItems() lists the children in stacking order, so filtering it keeps that order.
            for (QQuickItem *child : content->childItems()) {
                if (rows.contains(child))
                    stacked << child;
            }
            return stacked;
        };
        // Each row in turn goes on top of the stack, so the rows end up in the order of the list:
        // 1, 0, 3, 2 puts row 1 lowest of these and row 2 highest.
        for (int index : stacking)
            rows[index]->stackAfter(content->childItems().last());
        // The view's own item goes last, so it need not open the run that stays.
        for (QQuickItem *child : content->childItems()) {
            if (!rows.contains(child))
                child->stackAfter(content->childItems().last());
        }
        QList<QQuickItem *> expected;
        for (int index : stacking)
            expected << rows[index];
        // Proves that the shuffle took effect, so that the comparison after sorting means
        // something.
        QCOMPARE(stackedRows(), expected);

        // Gets the window's content item and not the list, so it has to find the rows' parent
        // below it.
        FocusController::sortListViewDelegates(scene.window->contentItem());
        QCOMPARE(stackedRows(), rows);
    }

    // Tab inside an open popup or sheet never leaves it, and wraps inside it.
    void tabStaysInsidePopup_data()
    {
        QTest::addColumn<QString>("popup");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("button");
        QTest::newRow("popup") << "popup"
                               << "popupField"
                               << "popupButton";
        QTest::newRow("sheet") << "sheet"
                               << "sheetField"
                               << "sheetButton";
    }

    void tabStaysInsidePopup()
    {
        QFETCH(QString, popup);
        QFETCH(QString, field);
        QFETCH(QString, button);
        Scene scene(QStringLiteral("popups"));
        QVERIFY(scene.ready());
        // A Controls popup is a QObject but not an item, so item() could not find it.
        QObject *popupObject = scene.window->findChild<QObject *>(popup);
        QVERIFY(popupObject);
        QMetaObject::invokeMethod(popupObject, "open");
        // A popup counts as opened only once its enter transition has ended; until then the focus
        // may still change.
        QTRY_VERIFY(popupObject->property("opened").toBool());

        scene.item(field)->forceActiveFocus();
        QCOMPARE(scene.focused(), field);
        // Two full rounds: the second shows that the wrap works repeatedly, not just once.
        QCOMPARE(tabOrder(scene, 4), (QStringList{ button, field, button, field }));
        QCOMPARE(scene.press(Qt::Key_Backtab, Qt::ShiftModifier), button);
        // Down is an arrow outside text: it moves, and stays inside as well.
        QCOMPARE(scene.press(Qt::Key_Down), field);
    }

    void tabOnPageWraps()
    {
        Scene scene(QStringLiteral("popups"));
        QVERIFY(scene.ready());
        scene.item("pageFirst")->forceActiveFocus();
        // Three presses lead back to the start, so the closed popup and sheet of the same scene
        // take no part.
        QCOMPARE(tabOrder(scene, 3), (QStringList{ "pageField", "pageLast", "pageFirst" }));
    }

    void arrowKeys_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("focusAfter");

        // The focus order here is above, line, editable, readOnly, below. A row whose last column
        // equals its first expects the text to keep the key.
        QTest::newRow("line, left moves the cursor") << "line" << int(Qt::Key_Left) << "line";
        QTest::newRow("line, right moves the cursor") << "line" << int(Qt::Key_Right) << "line";
        QTest::newRow("line, up moves the focus") << "line" << int(Qt::Key_Up) << "above";
        QTest::newRow("line, down moves the focus") << "line" << int(Qt::Key_Down) << "editable";
        QTest::newRow("editable area keeps up") << "editable" << int(Qt::Key_Up) << "editable";
        QTest::newRow("editable area keeps down") << "editable" << int(Qt::Key_Down) << "editable";
        QTest::newRow("editable area keeps left") << "editable" << int(Qt::Key_Left) << "editable";
        // With nothing to edit, arrows act as they do on a button: Down and Right go forward, Up
        // and Left go back.
        QTest::newRow("read-only area, down moves") << "readOnly" << int(Qt::Key_Down) << "below";
        QTest::newRow("read-only area, left moves")
                << "readOnly" << int(Qt::Key_Left) << "editable";
        QTest::newRow("button, right moves") << "above" << int(Qt::Key_Right) << "line";
        QTest::newRow("button, up moves back") << "below" << int(Qt::Key_Up) << "readOnly";
    }

    void arrowKeys()
    {
        QFETCH(QString, start);
        QFETCH(int, key);
        QFETCH(QString, focusAfter);
        Scene scene(QStringLiteral("textfields"));
        QVERIFY(scene.ready());
        QQuickItem *item = scene.item(start);
        item->forceActiveFocus();
        // Buttons have no such property and give an invalid value. In a text, position 3 leaves
        // room on both sides, so Left must give 2 and Right 4.
        if (item->property("cursorPosition").isValid())
            item->setProperty("cursorPosition", 3);

        QCOMPARE(scene.press(Qt::Key(key)), focusAfter);
        // A kept focus alone could also mean that the key was lost; the moved cursor shows that
        // the text received it.
        if (focusAfter == start && (key == Qt::Key_Left || key == Qt::Key_Right))
            QCOMPARE(item->property("cursorPosition").toInt(), key == Qt::Key_Left ? 2 : 4);
    }

    // Keys with other modifiers are the controls' own business.
    void otherModifiersPass_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("ctrl+tab") << int(Qt::Key_Tab) << int(Qt::ControlModifier);
        QTest::newRow("alt+left") << int(Qt::Key_Left) << int(Qt::AltModifier);
        QTest::newRow("meta+down") << int(Qt::Key_Down) << int(Qt::MetaModifier);
        // Shift belongs to Backtab anyway, so Control is what makes this one pass.
        QTest::newRow("ctrl+shift+backtab")
                << int(Qt::Key_Backtab) << int(Qt::ControlModifier | Qt::ShiftModifier);
        QTest::newRow("ctrl+escape") << int(Qt::Key_Escape) << int(Qt::ControlModifier);
    }

    void otherModifiersPass()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        Scene scene(QStringLiteral("popups"));
        QVERIFY(scene.ready());
        scene.item("pageFirst")->forceActiveFocus();
        QSignalSpy back(&scene.focus, &FocusController::backRequested);

        QKeyEvent press(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers));
        // The filter is called directly, so the event reaches no item. False means it lets the key
        // through, for the window and the content item alike.
        QVERIFY(!scene.focus.eventFilter(scene.window, &press));
        QVERIFY(!scene.focus.eventFilter(scene.window->contentItem(), &press));
        QCOMPARE(scene.focused(), QStringLiteral("pageFirst"));
        QCOMPARE(back.size(), 0);
    }

    void escape_data()
    {
        QTest::addColumn<QString>("popup"); // empty: none open
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("backRequests");
        QTest::newRow("escape on a page") << ""
                                          << "pageFirst" << int(Qt::Key_Escape) << 1;
        QTest::newRow("escape in a page's field") << ""
                                                  << "pageField" << int(Qt::Key_Escape) << 1;
        QTest::newRow("back on a page") << ""
                                        << "pageLast" << int(Qt::Key_Back) << 1;
        // With a popup or sheet open the key is the popup's to handle, so no back request is
        // expected.
        QTest::newRow("escape in a sheet's field") << "sheet"
                                                   << "sheetField" << int(Qt::Key_Escape) << 0;
        QTest::newRow("escape in a popup") << "popup"
                                           << "popupButton" << int(Qt::Key_Escape) << 0;
        QTest::newRow("other keys on a page") << ""
                                              << "pageFirst" << int(Qt::Key_Space) << 0;
    }

    void escape()
    {
        QFETCH(QString, popup);
        QFETCH(QString, focus);
        QFETCH(int, key);
        QFETCH(int, backRequests);
        Scene scene(QStringLiteral("popups"));
        QVERIFY(scene.ready());
        if (!popup.isEmpty()) {
            QObject *popupObject = scene.window->findChild<QObject *>(popup);
            QMetaObject::invokeMethod(popupObject, "open");
            QTRY_VERIFY(popupObject->property("opened").toBool());
        }
        scene.item(focus)->forceActiveFocus();
        QCOMPARE(scene.focused(), focus);
        // Created before the direct call to handleBackKey, so a signal from that call would be
        // counted too.
        QSignalSpy back(&scene.focus, &FocusController::backRequested);
        if (!popup.isEmpty()) {
            // Should the popup let the key through, the filter still leaves it alone.
            QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
            QVERIFY(!scene.focus.handleBackKey(scene.window->contentItem(), &press));
        }

        QTest::keyClick(scene.window, Qt::Key(key));
        QCOMPARE(back.size(), backRequests);
    }

    // The 40-pixel margin, limited by the beginning and end of the content.
    void scrollToRange_data()
    {
        QTest::addColumn<qreal>("position");
        QTest::addColumn<qreal>("origin");
        QTest::addColumn<qreal>("size");
        QTest::addColumn<qreal>("startMargin");
        QTest::addColumn<qreal>("endMargin");
        QTest::addColumn<qreal>("viewport");
        QTest::addColumn<qreal>("start");
        QTest::addColumn<qreal>("end");
        QTest::addColumn<qreal>("expected");

        // The view covers position to position + viewport, here 100 to 300, and the range is in
        // content coordinates. The position may run from origin - startMargin to origin + size +
        // endMargin - viewport.
        QTest::newRow("visible: unchanged")
                << 100. << 0. << 1000. << 0. << 0. << 200. << 150. << 250. << 100.;
        QTest::newRow("edges exactly on the view: unchanged")
                << 100. << 0. << 1000. << 0. << 0. << 200. << 100. << 300. << 100.;
        // 280 - 40 = 240.
        QTest::newRow("partly above: top 40 below the view's top")
                << 300. << 0. << 1000. << 0. << 0. << 200. << 280. << 320. << 240.;
        QTest::newRow("above, near the beginning: limited to it")
                << 20. << 0. << 1000. << 0. << 0. << 200. << 10. << 50. << 0.;
        // 10 - 40 = -30 lies before the limit 0 - 16, so the result is -16.
        QTest::newRow("above, with a top margin: limited to it")
                << 20. << 0. << 1000. << 16. << 0. << 200. << 10. << 50. << -16.;
        // 60 - 40 = 20 lies before the origin, so the result is 50 and not 0.
        QTest::newRow("above, shifted origin")
                << 100. << 50. << 1000. << 0. << 0. << 200. << 60. << 90. << 50.;
        // 340 - 200 + 40 = 180.
        QTest::newRow("below: bottom 40 above the view's bottom")
                << 0. << 0. << 1000. << 0. << 0. << 200. << 300. << 340. << 180.;
        QTest::newRow("partly below")
                << 0. << 0. << 1000. << 0. << 0. << 200. << 180. << 220. << 60.;
        // The height where both rules meet: 420 - 200 + 40 and 300 - 40 are both 260.
        QTest::newRow("below, exactly view less 80 tall: bottom rule")
                << 0. << 0. << 1000. << 0. << 0. << 200. << 300. << 420. << 260.;
        // The bottom rule would give 500 - 200 + 40 = 340 and push the start at 300 out of view,
        // so the top rule applies.
        QTest::newRow("below, taller than view less 80: top 40 below the top")
                << 0. << 0. << 1000. << 0. << 0. << 200. << 300. << 500. << 260.;
        // 1000 - 200 + 40 = 840 goes past the last position, 1000 - 200 = 800.
        QTest::newRow("below, near the end: limited to it")
                << 700. << 0. << 1000. << 0. << 0. << 200. << 960. << 1000. << 800.;
        // The margin moves the last position to 1000 + 30 - 200 = 830, still short of 840.
        QTest::newRow("below, with a bottom margin")
                << 700. << 0. << 1000. << 0. << 30. << 200. << 960. << 1000. << 830.;
        // The end limit, 100 - 200 = -100, lies before the beginning, 0. The beginning has to win,
        // or short content would be shifted.
        QTest::newRow("content shorter than the view: stays at the beginning")
                << 0. << 0. << 100. << 0. << 0. << 200. << 250. << 260. << 0.;
        // The view ends at 400, so the range sticks out below, yet 240 - 40 = 200 is where it
        // already stands.
        QTest::newRow("target equals the position")
                << 200. << 0. << 1000. << 0. << 0. << 200. << 240. << 440. << 200.;
    }

    void scrollToRange()
    {
        QFETCH(qreal, position);
        QFETCH(qreal, origin);
        QFETCH(qreal, size);
        QFETCH(qreal, startMargin);
        QFETCH(qreal, endMargin);
        QFETCH(qreal, viewport);
        QFETCH(qreal, start);
        QFETCH(qreal, end);
        QFETCH(qreal, expected);

        Axis axis(position, origin, size, startMargin, endMargin);
        FocusController::scrollToRange(&axis.object, start, end, viewport, "contentY", "originY",
                                       "contentHeight", "topMargin", "bottomMargin");
        // The result is read back from the object, because the function writes the position
        // property itself.
        QCOMPARE(axis.object.property("contentY").toReal(), expected);
    }

    // Both the list and the page around it move so the row shows in each.
    void ensureVisibleInNestedFlickables()
    {
        Scene scene(QStringLiteral("nested"));
        QVERIFY(scene.ready());
        QQuickItem *page = scene.item("page");
        QQuickItem *inner = scene.item("inner");
        QQuickItem *row = scene.item("row30"); // 1200..1240 inside the list
        // Rows are 40 tall, so row 30 starts at 30 * 40.
        QTRY_COMPARE(row->y(), 1200.); // laid out

        FocusController::ensureVisible(row);
        // List: bottom 40 above its bottom: 1240 - 200 + 40.
        QCOMPARE(inner->property("contentY").toReal(), 1080.);
        // Page: the row is now at 1000 + 120 = 1120..1160; 1160 - 300 + 40.
        QCOMPARE(page->property("contentY").toReal(), 900.);
        QCOMPARE(page->property("contentX").toReal(), 0.);

        // Back to the top of the page: the page scrolls, limited to its start.
        FocusController::ensureVisible(scene.item("pageTop"));
        QCOMPARE(page->property("contentY").toReal(), 0.);
    }

    // Tab into a row out of sight scrolls both flickables to it.
    void tabScrollsIntoView()
    {
        Scene scene(QStringLiteral("nested"));
        QVERIFY(scene.ready());
        scene.item("pageTop")->forceActiveFocus();
        QCOMPARE(scene.press(Qt::Key_Tab), QStringLiteral("row0"));
        // row0 lies at 1000 to 1040 on the page, whose view is 300 high, so the page moves to 780.
        QCOMPARE(scene.item("page")->property("contentY").toReal(), 1000. + 40 - 300 + 40);
        // Row 4 ends at 200, exactly on the list's lower edge, so the list stays at 0 until row 5.
        for (int i = 1; i <= 5; ++i)
            QCOMPARE(scene.press(Qt::Key_Tab), QStringLiteral("row%1").arg(i));
        // row5 is 200..240 in the list: 240 - 200 + 40.
        QCOMPARE(scene.item("inner")->property("contentY").toReal(), 80.);
    }
};

// Windows and focus need a GUI application, which this main creates.
QTEST_MAIN(TestFocusController)
#include "tst_focuscontroller.moc"
