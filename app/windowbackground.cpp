#include "app/windowbackground.h"

#include <QGuiApplication>
#include <QQuickWindow>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

namespace {

// The window's pixel for its colour: opaque where the window has an alpha
// channel (an ARGB visual), plain red, green and blue otherwise.
bool windowBackgroundSetPixel(QQuickWindow *window)
{
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t *connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return false;
    const QColor colour = window->color();
    uint32_t pixel = colour.rgb() & 0xffffffu;
    if (window->format().alphaBufferSize() > 0)
        pixel |= 0xff000000u;
    // winId() makes the native window when it is not there yet.
    const auto id = xcb_window_t(window->winId());
    xcb_change_window_attributes(connection, id, XCB_CW_BACK_PIXEL, &pixel);
    xcb_flush(connection);
    return true;
}

} // namespace

bool WindowBackground::follow(QQuickWindow *window)
{
    if (!window || !windowBackgroundSetPixel(window))
        return false;
    QObject::connect(window, &QQuickWindow::colorChanged, window,
                     [window] { windowBackgroundSetPixel(window); });
    return true;
}
