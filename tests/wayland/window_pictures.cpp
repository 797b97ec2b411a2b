#include "tests/wayland/window_pictures.h"

#include <QElapsedTimer>
#include <QThread>
#include <cstdlib>

std::optional<QRect> ContentBounds(const QImage& screen, const QColor& background, const QRect& ignore) {
  const QImage rgb = screen.convertToFormat(QImage::Format_RGB32);
  const QRgb ground = background.rgb();
  int left = rgb.width(), top = rgb.height(), right = -1, bottom = -1;
  for (int y = 0; y < rgb.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
    for (int x = 0; x < rgb.width(); ++x) {
      if (line[x] == ground || ignore.contains(x, y)) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  }
  if (right < 0) return std::nullopt;
  return QRect(QPoint(left, top), QPoint(right, bottom));
}

std::optional<QRect> WindowOn(const QImage& screen, const QColor& background, QSize size, const QRect& ignore) {
  const std::optional<QRect> bounds = ContentBounds(screen, background, ignore);
  if (!bounds || bounds->size() != size) return std::nullopt;
  return bounds;
}

std::optional<QImage> WaitForStillScreen(const std::function<QImage()>& takeScreen,
                                         const std::function<bool(const QImage&)>& shows, int msecs) {
  QElapsedTimer waited;
  waited.start();
  QImage last;
  while (waited.elapsed() < msecs) {
    const QImage screen = takeScreen().convertToFormat(QImage::Format_RGB32);
    if (!screen.isNull() && shows(screen)) {
      if (screen == last) return screen;
      last = screen;
    } else {
      last = QImage();
    }
    QThread::msleep(100);
  }
  return std::nullopt;
}

namespace {

bool Near(QRgb a, QRgb b, int tolerance) {
  return std::abs(qRed(a) - qRed(b)) <= tolerance && std::abs(qGreen(a) - qGreen(b)) <= tolerance &&
         std::abs(qBlue(a) - qBlue(b)) <= tolerance;
}

// OnOutline: a pixel of the shape with a neighbour, of its eight, outside it.
bool OnOutline(const QRegion& shape, const QRect& window, int x, int y) {
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx)
      if (window.contains(x + dx, y + dy) && !shape.contains(QPoint(x + dx, y + dy))) return true;
  return false;
}

}  // namespace

WindowDifference CompareWindows(const QImage& x11, const QColor& x11Root, const QImage& wayland,
                                const QColor& westonBackground, const QRegion& shape, int tolerance) {
  const QImage a = x11.convertToFormat(QImage::Format_RGB32);
  const QImage b = wayland.convertToFormat(QImage::Format_RGB32);
  WindowDifference d;
  d.marked = b.copy();
  for (int y = 0; y < b.height(); ++y) {
    for (int x = 0; x < b.width(); ++x) {
      const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
      bool differs = false;
      if (shape.contains(QPoint(x, y))) {
        differs = !Near(p, q, tolerance);
        if (differs) {
          ++d.inShape;
          if (OnOutline(shape, b.rect(), x, y)) ++d.onOutline;
        }
      } else {
        differs = p != x11Root.rgb() || q != westonBackground.rgb();
        if (differs) ++d.holes;
      }
      if (differs) d.marked.setPixel(x, y, qRgb(255, 0, 0));
    }
  }
  return d;
}
