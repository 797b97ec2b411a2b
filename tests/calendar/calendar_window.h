// Helpers of the calendar tests: the real main window opened as the program
// opens it, fields typed into as a user types, grid cells by day, colours
// looked up on the month board.
#pragma once

#include <QColor>
#include <QImage>
#include <QRect>
#include <QString>
#include <QWidget>

#include "core/date_value.h"
#include "tests/calendar/grid_colours.h"
#include "tests/window_test_clock.h"

class NumberBox;
class QTemporaryDir;

// PreparePrivateSession: before QApplication is made, points the desktop
// session into `session`: XDG_RUNTIME_DIR a new 0700 folder, XDG_CONFIG_HOME
// (the user's settings), XDG_CONFIG_DIRS (the machine-wide settings),
// XDG_DATA_HOME and XDG_DATA_DIRS (the holiday files) temporary folders, the
// offscreen platform unless another is asked for, the messages' locale C
// (the window in simplified script).
// False when the folder could not be made.
bool PreparePrivateSession(const QTemporaryDir& session);

// OpenCalendar: a fresh AppState and a new main window after its start-up
// sequence (preferences read, tables filled, the day of `now` drawn and
// described), with the window's clock stopped at `now`.
QWidget* OpenCalendar(DateValue now = TestClockMoment());
// CloseCalendar: destroys the main window, if any.
void CloseCalendar();

// RemoveUserSettings: deletes the user's settings file, so that the next
// window starts from the default preferences.
void RemoveUserSettings();

// Type: selects the box's whole text and types text key by key (each key
// raises the box's change event, as it does for a user); "" deletes it.
void Type(NumberBox* box, const QString& text);

// RunSteps: runs a space-separated list of user actions:
//   y:2006 m:8 d:15 h:10 n:30 t:10   type into year, month, day, hour,
//                                    minute or the solar-term box
//   solar, lunar                     click a mode's radio button
//   L1, L2, L3, L4, L5               press the label 年1 .. 年5
//   gz, yj                           click 干支选框 or 月建选框
//   jr                               trigger the grid menu's 显示节假日安排
//   ms                               trigger the grid menu's 显示民俗节日
//   zy                               trigger the grid menu's 每周从星期一开始
//   jj                               trigger the grid menu's 建除按节气交接
//   c:17                             click the cell of day 17 of the shown month
//   cell:0                           click grid cell number 0..41
//   xy:420,60                        click the board at that point
//   out                              the pointer is seen outside the grid
//   key:Right key:C-PgDn key:Home    a key on the grid (C- holds Ctrl)
//   wheel:-120 wheel:15*8            wheel events over the grid (delta,
//                                    and how many of them)
//   swipe:-600                       a touchpad gesture of that length
void RunSteps(const QString& steps);

// Wheel: one wheel event over the middle of target.
void Wheel(QWidget* target, int delta, Qt::ScrollPhase phase);

// CellRect: the rectangle between the grid lines of cell c; DayCell: the cell
// of a day of the month the grid shows (viewYear, viewMonth), in its layout
// (Sunday or Monday first).
QRect CellRect(int cell);
int DayCell(int day);

// The parts of cell c where its texts are written: the day number (Y0 + 2),
// the pair (Y0 + 10), the officer and the lower line (Y0 + 26).
QRect NumberArea(int cell);
QRect PairArea(int cell);
QRect OfficerArea(int cell);
QRect LowerLineArea(int cell);

// Board: what the month board holds now.
QImage Board();

// HasColour: some pixel of r in image has exactly that colour (fills).
bool HasColour(const QImage& image, const QRect& r, const QColor& colour);
// HasInk: some pixel of r is text in that colour: the colour itself, or at
// least half of it blended with the background (white, or the fill in the
// selected cell) by the edge smoothing of the glyphs, closer to that colour
// than to black.
bool HasInk(const QImage& image, const QRect& r, const QColor& colour,
            const QColor& background = kWhite);
// BoardHasInk: some cell of the board holds text in that colour.
bool BoardHasInk(const QColor& colour);
// Text: the text of the control with that layout name.
QString Text(const char* name);
