#include "runtime/tooltip.h"

#include <QCursor>
#include <QToolTip>

void SetToolTipText(QWidget* control, const QString& text) {
  const bool changed = control->toolTip() != text;
  control->setToolTip(text);
  if (!changed || !QToolTip::isVisible()) return;
  if (text.isEmpty())
    QToolTip::hideText();
  else
    QToolTip::showText(QCursor::pos(), text, control);
}
