#include "runtime/board_accessible.h"

#include <QAccessibleWidget>

#include "runtime/drawing_board.h"

namespace {

class BoardAccessible : public QAccessibleWidget {
 public:
  explicit BoardAccessible(DrawingBoard* board) : QAccessibleWidget(board, QAccessible::Client) {}

  QString text(QAccessible::Text which) const override {
    if (which == QAccessible::Value) return static_cast<const DrawingBoard*>(widget())->AccessibleValue();
    return QAccessibleWidget::text(which);
  }
};

}  // namespace

QAccessibleInterface* BoardAccessibleFactory(const QString& className, QObject* object) {
  if (className == QLatin1String("DrawingBoard"))
    if (auto* board = qobject_cast<DrawingBoard*>(object)) return new BoardAccessible(board);
  return nullptr;
}
