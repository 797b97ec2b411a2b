// The main window: 556 x 456 at (50, 50), caption "QorvelV3.5" and the
// maker's website, with every control of its layout.
//
// Each control's Qt object name is its layout name (画板1, 日期画板,
// 年编辑框, ...); later code finds a control by that name (MainControl).
// Kinds: drawing boards are DrawingBoard, edit boxes for numbers NumberBox
// (each with its spin buttons beside it, named "<box>调节器"), the text box
// 编辑框1 a QPlainTextEdit, labels and the picture box QLabel, shape boxes
// QFrame, radio buttons QRadioButton, check boxes QCheckBox. The grid
// 日期画板 carries the checkable QActions 节假日菜单项 (显示节假日安排),
// 民俗节日菜单项 (显示民俗节日), 周一菜单项 (每周从星期一开始) and 建除交节菜单项
// (建除按节气交接) as its right-click menu.
#pragma once

#include <QString>
#include <QWidget>

#include "runtime/app_state.h"

// CreateMainWindow: builds the main window with all its controls and their
// event bindings, not yet shown, and makes it the program's main window
// (MainWindow). Closing the window destroys it.
WindowRef CreateMainWindow();

// OnMainCaptionMouseMove: the pointer moved over the main window's caption
// board: UpdateCaptionHover for the main window (appState.mainFrameWindow)
// and its 画板1, then the grid-click reset: a pointer outside the rectangle
// of 日期画板 (edges inside) clears appState.dayFromGridClick.
void OnMainCaptionMouseMove();

// MainWindow: the main window made by CreateMainWindow, or nullptr when
// there is none (not yet made, or destroyed).
WindowRef MainWindow();

// FindControl: the control of window whose layout name is name (searched
// among all descendants); nullptr when there is none.
QWidget* FindControl(WindowRef window, const QString& name);

// MainControl: the control of the main window with that layout name, as the
// kind T (nullptr when missing or of another kind).
template <typename T = QWidget>
T* MainControl(const QString& name) {
  return qobject_cast<T*>(FindControl(MainWindow(), name));
}
