// Tooltips of controls.
#pragma once

#include <QPoint>
#include <QRect>
#include <QString>
#include <QWidget>
#include <functional>

// SetToolTipText: the text the control's tooltip shows from now on; the
// empty text shows none. A tooltip already on screen for the control is
// replaced by the new text (or hidden for the empty text) at once.
void SetToolTipText(QWidget* control, const QString& text);

// SetToolTipSource: the control's tooltip text is asked of `source` each
// time a tooltip is due, with the pointer's position in the control; the
// source also sets the area (in the control) the text is about, and the
// tooltip hides when the pointer leaves it. The empty text shows none.
void SetToolTipSource(QWidget* control, std::function<QString(QPoint, QRect*)> source);
