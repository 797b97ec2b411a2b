// The controls the month grid draws on and reads: the board, the weekday
// heads over its columns, the two display boxes and the items of the board's
// menu, the advice box, and the day field and mode buttons that a
// selection by click writes and reads. The main
// window binds them (main_window/calendar_controls.h).
#pragma once

#include <QAbstractButton>
#include <QAction>
#include <QWidget>
#include <array>

#include "almanac/day_officer_name.h"

class DrawingBoard;
class NumberBox;

struct GridControls {
  DrawingBoard* dateBoard = nullptr;             // 日期画板, the month grid
  std::array<QWidget*, 7> weekdayLabels{};       // 星期日 .. 星期六
  QAbstractButton* sexagenaryBox = nullptr;      // 干支选框: draw the day pairs
  QAbstractButton* monthBuildingBox = nullptr;   // 月建选框: draw the day officers
  QWidget* textBox = nullptr;                    // 编辑框1, the selected day's advice
  NumberBox* dayField = nullptr;                 // 日编辑框, written by a click
  QAbstractButton* solarMode = nullptr;          // 阳历选框
  QAbstractButton* lunarMode = nullptr;          // 阴框
  QAction* holidaysItem = nullptr;               // 节假日菜单项: draw the 休/班/半 marks
  QAction* folkDaysItem = nullptr;               // 民俗节日菜单项: folk days on the lower line
  QAction* mondayFirstItem = nullptr;            // 周一菜单项: weeks from Monday
  QAction* officersAsPrintedItem = nullptr;      // 建除交节菜单项: officers turn on the 节's day
};

extern GridControls gridControls;

// IsTicked: the ticked state of a check box, radio button or checkable menu
// item (false for null).
inline bool IsTicked(const QAbstractButton* box) { return box && box->isChecked(); }
inline bool IsTicked(const QAction* item) { return item && item->isChecked(); }

// MondayFirst: the grid lays its weeks out from Monday (每周从星期一开始).
inline bool MondayFirst() { return IsTicked(gridControls.mondayFirstItem); }

// OfficerChangeoverShown: the officers' rule of the grid, the advice and the
// almanac page: as printed almanacs (建除按节气交接) or the default.
inline OfficerChangeover OfficerChangeoverShown() {
  return IsTicked(gridControls.officersAsPrintedItem) ? OfficerChangeover::kTermDay
                                                      : OfficerChangeover::kFirstBranchDay;
}
