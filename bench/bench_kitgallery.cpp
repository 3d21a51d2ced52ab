// The control kit's gallery page, every kit type once: from creating the view
// to its first frame, offscreen with the software scene graph and the QML
// compiled ahead of time. The baseline is an empty Qt Quick window shown the
// same way, so the ratio is what the kit itself costs.
#include "baselinereporter.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickStyle>
#include <QQuickView>
#include <QTimer>

#include <memory>

namespace {

double firstFrameMs(QQmlEngine &engine, const QUrl &source, bool &ok)
{
    QElapsedTimer timer;
    timer.start();
    QQuickView view(&engine, nullptr);
    QEventLoop loop;
    bool drawn = false;
    QObject::connect(&view, &QQuickWindow::frameSwapped, &loop, [&] {
        drawn = true;
        loop.quit();
    });
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    view.setSource(source);
    view.show();
    if (!drawn)
        loop.exec();
    ok = view.status() == QQuickView::Ready && drawn;
    return double(timer.nsecsElapsed()) / 1e6;
}

void run(benchmark::State &state, const QUrl &source)
{
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/ui/qml/Modules"));
    bool ok = true;
    // One untimed run: the type cache and the pictures warm up, as in the
    // program after its first page.
    firstFrameMs(engine, source, ok);
    for (auto _ : state) {
        const double ms = firstFrameMs(engine, source, ok);
        if (!ok) {
            state.SkipWithError("the page did not load or draw");
            break;
        }
        state.SetIterationTime(ms / 1000.0);
    }
}

void BM_KitGalleryFirstFrame(benchmark::State &state)
{
    run(state, QUrl(QStringLiteral("qrc:/KitGallery.qml")));
}

void BM_EmptyWindowFirstFrame(benchmark::State &state)
{
    run(state, QUrl(QStringLiteral("qrc:/EmptyPage.qml")));
}

} // namespace

BENCHMARK(BM_KitGalleryFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_EmptyWindowFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(1.0);

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QQuickStyle::setStyle(QStringLiteral("Basic"));
    QGuiApplication app(argc, argv);
    return runWithBaselines(argc, argv,
                            { { "BM_KitGalleryFirstFrame/min_time:2.000/manual_time",
                                "BM_EmptyWindowFirstFrame/min_time:1.000/manual_time" } });
}
