#pragma once

class QQuickWindow;

// The X server shows a window the moment it is mapped, while its first frame
// may still be seconds away on a loaded machine; without a background of its
// own the window is black until then. This gives the native window the
// scene's clear colour as its background, kept in step with it.
namespace WindowBackground {

// False where there is no X11 window to paint (Wayland, offscreen): there the
// compositor shows nothing before the first frame.
bool follow(QQuickWindow *window);

} // namespace WindowBackground
