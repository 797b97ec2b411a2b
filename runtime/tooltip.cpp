#include "runtime/tooltip.h"

#include <QCursor>
#include <QHelpEvent>
#include <QToolTip>
#include <utility>

#include "runtime/press_hook.h"

void SetToolTipText(QWidget* control, const QString& text) {
  const bool changed = control->toolTip() != text;
  control->setToolTip(text);
  if (!changed || !QToolTip::isVisible()) return;
  if (text.isEmpty())
    QToolTip::hideText();
  else
    QToolTip::showText(QCursor::pos(), text, control);
}

void SetToolTipSource(QWidget* control, std::function<QString(QPoint, QRect*)> source) {
  WatchEvents(control, [control, source = std::move(source)](QEvent* event) {
    if (event->type() != QEvent::ToolTip) return false;
    const auto* help = static_cast<QHelpEvent*>(event);
    QRect area;
    const QString text = source(help->pos(), &area);
    if (text.isEmpty())
      QToolTip::hideText();
    else
      QToolTip::showText(help->globalPos(), text, control, area);
    return true;
  });
}
