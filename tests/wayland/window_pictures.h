// Finding the window on a screen and comparing two pictures of it, taken on
// two display servers.
#pragma once

#include <QColor>
#include <QImage>
#include <QRect>
#include <QSize>
#include <QRegion>
#include <functional>
#include <optional>

// ContentBounds: the smallest rectangle holding every pixel of `screen`
// that is not `background`, the pixels inside `ignore` left out; nothing
// when there is none.
std::optional<QRect> ContentBounds(const QImage& screen, const QColor& background, const QRect& ignore = {});

// WindowOn: where a window of `size` lies alone on `background` (the
// ContentBounds of the screen, `ignore` left out, of that size); nothing
// when no window or more than one shows.
std::optional<QRect> WindowOn(const QImage& screen, const QColor& background, QSize size, const QRect& ignore = {});

// WaitForStillScreen: takes screens until `shows` accepts one and the next
// is the same, pixel for pixel: the screen once the windows on it have
// finished drawing. Returns it; nothing after `msecs`.
std::optional<QImage> WaitForStillScreen(const std::function<QImage()>& takeScreen,
                                         const std::function<bool(const QImage&)>& shows, int msecs);

// The outcome of comparing the same window on X11 and on Wayland.
struct WindowDifference {
  int inShape = 0;     // pixels inside the window's shape further apart than the tolerance
  int onOutline = 0;   // of those, the ones next to the shape's edge
  int holes = 0;       // pixels outside the shape that do not show what lies under the window
  QImage marked;       // the Wayland picture, each differing pixel painted red
};

// CompareWindows: `x11` and `wayland` are the same window (the same size),
// cut out of an X screen whose root is `x11Root` and of a weston output on
// `westonBackground`. `shape` is the window's shape in window pixels: the
// pixels inside it must agree, each colour channel within `tolerance`; the
// ones outside must show each server's own background (on X11 the shape
// cuts the window; on Wayland the window is drawn clear there).
WindowDifference CompareWindows(const QImage& x11, const QColor& x11Root, const QImage& wayland,
                                const QColor& westonBackground, const QRegion& shape, int tolerance);
