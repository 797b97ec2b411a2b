// Tooltips of controls.
#pragma once

#include <QString>
#include <QWidget>

// SetToolTipText: the text the control's tooltip shows from now on; the
// empty text shows none. A tooltip already on screen for the control is
// replaced by the new text (or hidden for the empty text) at once.
void SetToolTipText(QWidget* control, const QString& text);
