#include "runtime/press_hook.h"

#include <QEvent>
#include <QMouseEvent>
#include <utility>

namespace {

// The event filter behind WatchEvents; a child of the watched object.
class EventWatcher : public QObject {
 public:
  EventWatcher(QObject* target, std::function<bool(QEvent*)> handler)
      : QObject(target), handler_(std::move(handler)) {
    target->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == parent() && handler_) return handler_(event);
    return false;
  }

 private:
  std::function<bool(QEvent*)> handler_;
};

}  // namespace

void WatchEvents(QObject* target, std::function<bool(QEvent*)> handler) {
  new EventWatcher(target, std::move(handler));
}

void ConnectLeftPress(QWidget* control, std::function<void(QPoint)> handler) {
  WatchEvents(control, [handler = std::move(handler)](QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress) {
      auto* mouse = static_cast<QMouseEvent*>(event);
      if (mouse->button() == Qt::LeftButton) handler(mouse->position().toPoint());
    }
    return false;
  });
}
