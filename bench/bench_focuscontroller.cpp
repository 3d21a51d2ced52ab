// Tab on a page holding 500 list delegates, with the focus controller's filter
// on the window, next to Qt Quick's own Tab handling of the same page.
#include "app/services/focuscontroller.h"
#include "baselinereporter.h"

#include <QDebug>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <algorithm>
#include <memory>

namespace {

// A page that scrolls, holding a list laid out in full, as the settings
// pages do; rows 100 to 499 are made after the first hundred rows exist and
// inserted at the top, so they are stacked out of visual order.
const QByteArray page = R"(
import QtQuick
Window {
    width: 400; height: 600; visible: true
    function insertRest() {
        for (var i = 499; i >= 100; --i)
            rows.insert(0, { name: "row" + i })
    }
    Flickable {
        anchors.fill: parent
        contentHeight: list.height + 40
        Rectangle { width: 400; height: 40; activeFocusOnTab: true }
        ListView {
            id: list
            y: 40; width: 400; height: contentHeight; interactive: false
            model: ListModel {
                id: rows
                Component.onCompleted: { for (var i = 0; i < 100; ++i) append({ name: "row" + i }) }
            }
            delegate: Rectangle {
                required property string name
                objectName: name
                width: 400; height: 40; activeFocusOnTab: true
            }
        }
    }
}
)";

struct Page
{
    QQmlApplicationEngine engine;
    std::unique_ptr<FocusController> focus;
    QQuickWindow *window = nullptr;

    explicit Page(bool withFocusController)
    {
        if (withFocusController)
            focus = std::make_unique<FocusController>(&engine);
        engine.loadData(page, QUrl(QStringLiteral("file:///bench/page.qml")));
        if (engine.rootObjects().isEmpty())
            qWarning() << "page.qml did not load";
        window = qobject_cast<QQuickWindow *>(engine.rootObjects().value(0));
        if (!window)
            return;
        QMetaObject::invokeMethod(window, "insertRest");
        window->requestActivate();
        QCoreApplication::processEvents();
        window->contentItem()->childItems().value(0)->forceActiveFocus();
    }

    void tab()
    {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
        QCoreApplication::sendEvent(window, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Tab, Qt::NoModifier);
        QCoreApplication::sendEvent(window, &release);
    }
};

// Delegates have a parent item but no parent object: count in the visual tree.
int countRows(const QQuickItem *item)
{
    int rows = item->objectName().startsWith(QLatin1String("row")) ? 1 : 0;
    for (const QQuickItem *child : item->childItems())
        rows += countRows(child);
    return rows;
}

void runTabs(benchmark::State &state, bool withFocusController)
{
    Page page(withFocusController);
    if (!page.window) {
        state.SkipWithError("the page did not load");
        return;
    }
    const int delegates = countRows(page.window->contentItem());
    if (delegates != 500) {
        state.SkipWithError("not all 500 delegates were made");
        return;
    }
    for (auto _ : state)
        page.tab();
    state.counters["delegates"] = delegates;
}

QQuickItem *findListContent(QQuickItem *item)
{
    if (item->inherits("QQuickListView"))
        return item->property("contentItem").value<QQuickItem *>();
    for (QQuickItem *child : item->childItems()) {
        if (QQuickItem *content = findListContent(child))
            return content;
    }
    return nullptr;
}

// The worst case: before every press the 500 delegates are stacked in reverse
// visual order, so every press sorts and restacks them all.
void BM_TabAfterReverseStacking(benchmark::State &state)
{
    Page page(true);
    QQuickItem *content = page.window ? findListContent(page.window->contentItem()) : nullptr;
    if (!content) {
        state.SkipWithError("the page did not load");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        const QList<QQuickItem *> rows = content->childItems();
        for (qsizetype i = rows.size() - 1; i > 0; --i)
            rows[i - 1]->stackAfter(rows[i]);
        state.ResumeTiming();
        page.tab();
    }
}

// The common case: ten rows inserted at the top of the list since the last
// press, stacked after the other 490, so each press moves those ten.
void BM_TabAfterTenInserted(benchmark::State &state)
{
    Page page(true);
    QQuickItem *content = page.window ? findListContent(page.window->contentItem()) : nullptr;
    if (!content) {
        state.SkipWithError("the page did not load");
        return;
    }
    page.tab(); // sorted once
    for (auto _ : state) {
        state.PauseTiming();
        QList<QQuickItem *> rows = content->childItems();
        std::stable_sort(rows.begin(), rows.end(),
                         [](const QQuickItem *a, const QQuickItem *b) { return a->y() < b->y(); });
        for (qsizetype i = 0; i < 10; ++i)
            rows[i]->stackAfter(content->childItems().last());
        state.ResumeTiming();
        page.tab();
    }
}

void BM_TabWithFocusController(benchmark::State &state)
{
    runTabs(state, true);
}

// Qt Quick's own Tab handling of the same page: the stacking order, no
// sorting and no scrolling.
void BM_TabQtQuickOnly(benchmark::State &state)
{
    runTabs(state, false);
}

} // namespace

BENCHMARK(BM_TabWithFocusController)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TabQtQuickOnly)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TabAfterTenInserted)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TabAfterReverseStacking)->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    return runWithBaselines(argc, argv,
                            { { "BM_TabWithFocusController", "BM_TabQtQuickOnly" },
                              { "BM_TabAfterTenInserted", "BM_TabQtQuickOnly" },
                              { "BM_TabAfterReverseStacking", "BM_TabQtQuickOnly" } });
}
