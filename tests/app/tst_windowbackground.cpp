// The window's native background on a real X server (Xvfb): what the server
// shows from the moment the window is mapped until the program draws its
// first frame. The test's own thread draws nothing meanwhile (its event loop
// does not run), so what is read back is the background alone.
#include "../support/xvfbdisplay.h"
#include "app/windowbackground.h"

#include <QGuiApplication>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QScopeGuard>
#include <QTest>
#include <QThread>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

namespace {

// The colour of one pixel of the window as the X server holds it, once the
// window is mapped; invalid when it was not mapped within the limit.
QColor shownPixel(QQuickWindow &window, int x, int y)
{
    // The test's own display, as DISPLAY names it.
    xcb_connection_t *reader = xcb_connect(nullptr, nullptr);
    const auto close = qScopeGuard([reader] { xcb_disconnect(reader); });
    if (xcb_connection_has_error(reader))
        return {};
    const auto id = xcb_window_t(window.winId());
    for (int attempt = 0; attempt < 400; ++attempt) {
        std::unique_ptr<xcb_get_window_attributes_reply_t, decltype(&std::free)> attributes(
                xcb_get_window_attributes_reply(reader, xcb_get_window_attributes(reader, id),
                                                nullptr),
                &std::free);
        if (attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE) {
            std::unique_ptr<xcb_get_image_reply_t, decltype(&std::free)> image(
                    xcb_get_image_reply(reader,
                                        xcb_get_image(reader, XCB_IMAGE_FORMAT_Z_PIXMAP, id,
                                                      int16_t(x), int16_t(y), 1, 1, ~0u),
                                        nullptr),
                    &std::free);
            if (!image || xcb_get_image_data_length(image.get()) < 4)
                return {};
            const uint8_t *data = xcb_get_image_data(image.get());
            // 24 and 32 bits deep alike: blue, green, red in the low three bytes.
            return QColor(data[2], data[1], data[0]);
        }
        QThread::msleep(25);
    }
    return {};
}

} // namespace

class TestWindowBackground : public QObject
{
    Q_OBJECT

private slots:
    void shownBeforeTheFirstFrame_data();
    void shownBeforeTheFirstFrame();
};

void TestWindowBackground::shownBeforeTheFirstFrame_data()
{
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<QColor>("laterColour");
    QTest::newRow("the dark theme's base") << QColor("#101012") << QColor();
    QTest::newRow("a light colour") << QColor("#f2f3f5") << QColor();
    QTest::newRow("changed before the window shows") << QColor("#101012") << QColor("#2a6ff0");
}

void TestWindowBackground::shownBeforeTheFirstFrame()
{
    QFETCH(QColor, colour);
    QFETCH(QColor, laterColour);

    QQuickWindow window;
    window.setColor(colour);
    window.resize(120, 90);
    QVERIFY(WindowBackground::follow(&window));
    if (laterColour.isValid())
        window.setColor(laterColour);
    window.show();
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    QVERIFY(x11);
    xcb_flush(x11->connection());

    const QColor expected = laterColour.isValid() ? laterColour : colour;
    for (const QPoint corner : { QPoint(0, 0), QPoint(119, 89) }) {
        const QColor shown = shownPixel(window, corner.x(), corner.y());
        QVERIFY2(shown.isValid(), "the window was not mapped");
        QCOMPARE(shown.name(), expected.name());
    }
    window.hide();
}

int main(int argc, char *argv[])
{
    // No GL needed to show a background.
    return execOnOwnDisplay<TestWindowBackground>(argc, argv, QSGRendererInterface::Software);
}

#include "tst_windowbackground.moc"
