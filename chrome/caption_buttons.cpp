#include "chrome/caption_buttons.h"

#include <QAbstractButton>
#include <QEvent>
#include <functional>
#include <utility>

#include "chrome/caption_bar.h"
#include "chrome/caption_geometry.h"
#include "runtime/drawing_board.h"
#include "runtime/press_hook.h"
#include "runtime/shaped_window.h"

namespace {

// A button that draws nothing: the board shows its picture.
class StandInButton : public QAbstractButton {
 public:
  using QAbstractButton::QAbstractButton;

 protected:
  void paintEvent(QPaintEvent*) override {}
};

void StandIn(DrawingBoard* board, const char* name, CaptionButton which, std::function<void()> press) {
  auto* button = new StandInButton(board);
  button->setObjectName(QString::fromUtf8(name) + QStringLiteral("按钮"));
  button->setAccessibleName(QString::fromUtf8(name));
  button->setAttribute(Qt::WA_TransparentForMouseEvents);
  button->setFocusPolicy(Qt::NoFocus);
  button->setGeometry(CaptionButtonRect(which, board->DrawingWidth()));
  QObject::connect(button, &QAbstractButton::clicked, board, std::move(press));
  button->show();
}

}  // namespace

void AddCaptionButtons(WindowRef window, DrawingBoard* board, bool minimize) {
  if (!window || !board) return;
  StandIn(board, "关闭", CaptionButton::kClose, [window] { DestroyWindow(window); });
  if (minimize) StandIn(board, "最小化", CaptionButton::kMinimize, [window] { MinimizeWindow(window); });
  WatchEvents(board, [window, board](QEvent* event) {
    if (event->type() == QEvent::Leave) ClearCaptionHover(window, board);
    return false;
  });
}
