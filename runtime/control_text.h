// The text of a control, read and written the same way for every kind.
//
// Labels and buttons: their caption. Number boxes and edit boxes: their
// content. Windows: their caption text. Multi-line edit boxes keep their
// lines joined by CR LF as the calendar writes them ("\r\n"); on screen a
// CR LF is one line break, and reading gives CR LF back.
#pragma once

#include <QString>
#include <QWidget>

// ControlText: the control's text; the empty text for a control without one.
QString ControlText(const QWidget* control);

// SetControlText: replaces the control's text. For a number box this raises
// its contentChanged before returning, as every content write does.
void SetControlText(QWidget* control, const QString& text);
