#include "runtime/shaped_window.h"

#include <QApplication>
#include <QBitmap>
#include <QMouseEvent>
#include <QPointer>
#include <QWindow>

namespace {

// Moves a window by hand: follows the pointer's moves while the left button
// is held and removes itself when the button is released or the window goes.
class ManualMove : public QObject {
 public:
  ManualMove(QWidget* window, QPoint pointer)
      : QObject(qApp), window_(window), offset_(pointer - window->pos()) {
    qApp->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (!window_) {
      deleteLater();
      return false;
    }
    if (event->type() == QEvent::MouseMove) {
      auto* mouse = static_cast<QMouseEvent*>(event);
      if (mouse->buttons() & Qt::LeftButton)
        window_->move(mouse->globalPosition().toPoint() - offset_);
      else
        Finish();
    } else if (event->type() == QEvent::MouseButtonRelease) {
      auto* mouse = static_cast<QMouseEvent*>(event);
      if (mouse->button() == Qt::LeftButton) Finish();
    }
    return false;
  }

 private:
  void Finish() {
    qApp->removeEventFilter(this);
    deleteLater();
  }

  QPointer<QWidget> window_;
  QPoint offset_;
};

}  // namespace

void SetWindowShape(QWidget* window, const QImage& picture, QRgb transparent) {
  // With MaskInColor the pixels of the transparent colour are left out of
  // the bitmap's region: the region is the shape.
  const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
  QRegion shape(QBitmap::fromImage(rgb.createMaskFromColor(transparent | 0xff000000u, Qt::MaskInColor)));
  shape += QRegion(0, 0, window->width(), window->height()) - QRegion(rgb.rect());
  window->setMask(shape);
}

namespace {

// ShapeCutsInputOnly: a window system where a window's shape (its mask)
// cuts where clicks land but not what shows: Wayland. There the window is
// drawn see-through and its holes left clear (DrawingBoard).
bool ShapeCutsInputOnly() { return QGuiApplication::platformName().startsWith(QLatin1String("wayland")); }

}  // namespace

void RemoveWindowBorder(QWidget* window) {
  const bool visible = window->isVisible();
  if (ShapeCutsInputOnly()) window->setAttribute(Qt::WA_TranslucentBackground);
  window->setWindowFlags(window->windowFlags() | Qt::Window | Qt::FramelessWindowHint);
  if (visible) window->show();
}

void MinimizeWindow(QWidget* window) { window->showMinimized(); }

void BringWindowForward(QWidget* window) {
  if (!window) return;
  window->setWindowState((window->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
  window->show();
  window->raise();
  window->activateWindow();
}

namespace {

constexpr const char* kHideOnClose = "qorvelHideOnClose";
constexpr const char* kHideOnCloseFilter = "qorvelHideOnCloseFilter";

// Turns the window manager's close of a window that hides on close into a hide.
class HideOnCloseFilter : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* window = qobject_cast<QWidget*>(watched);
    if (event->type() != QEvent::Close || !window || !window->property(kHideOnClose).toBool()) return false;
    event->ignore();
    window->hide();
    return true;
  }
};

}  // namespace

void SetHideOnClose(QWidget* window, bool on) {
  if (!window) return;
  // The filter is installed once; the property turns it on and off.
  if (on && !window->property(kHideOnCloseFilter).toBool()) {
    window->installEventFilter(new HideOnCloseFilter(window));
    window->setProperty(kHideOnCloseFilter, true);
  }
  window->setProperty(kHideOnClose, on);
}

void DestroyWindow(QWidget* window) {
  window->hide();
  if (window->property(kHideOnClose).toBool()) return;
  window->deleteLater();
}

void StartWindowMove(QWidget* window, QPoint pointer) {
  QWindow* handle = window->windowHandle();
  if (handle && handle->startSystemMove()) return;
  new ManualMove(window, pointer);
}
