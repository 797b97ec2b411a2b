// The main window's controls that the calendar reads and writes, found once
// by their layout names when the main window has been made. The month grid
// gets its own share of them (month_view/grid_controls.h).
#pragma once

#include <QAbstractButton>
#include <QAction>
#include <QWidget>
#include <array>

#include "month_view/grid_controls.h"

struct CalendarControls {
  QWidget* window = nullptr;
  DrawingBoard* dateBoard = nullptr;             // 日期画板, the month grid
  std::array<QWidget*, 7> weekdayLabels{};       // 星期日 .. 星期六
  QAbstractButton* sexagenaryBox = nullptr;      // 干支选框
  QAbstractButton* monthBuildingBox = nullptr;   // 月建选框
  QWidget* textBox = nullptr;                    // 编辑框1, description and advice
  NumberBox* yearField = nullptr;                // 年编辑框
  NumberBox* monthField = nullptr;               // 月编辑框
  NumberBox* dayField = nullptr;                 // 日编辑框
  NumberBox* hourField = nullptr;                // 时编辑框
  NumberBox* minuteField = nullptr;              // 分编辑框
  QAbstractButton* solarMode = nullptr;          // 阳历选框
  QAbstractButton* lunarMode = nullptr;          // 阴框
  QAbstractButton* leapMonthBox = nullptr;       // 闰月选择框
  QWidget* leapYearLabel = nullptr;              // 闰
  QWidget* dateLabel = nullptr;                  // 标签1, Gregorian date and time
  QWidget* lunarLabel = nullptr;                 // 标签2, lunar date and double hour
  QWidget* pairsLabel = nullptr;                 // 标签3, stem-branch pairs
  QWidget* weekLabel = nullptr;                  // 标签4, constellation and weekday
  QWidget* zodiacLabel = nullptr;                // 属相签
  NumberBox* termField = nullptr;                // 节气编辑框
  QWidget* termLabel = nullptr;                  // 节气时间标签
  QWidget* solarModeLabel = nullptr;             // 年1 "阳历"
  QWidget* lunarModeLabel = nullptr;             // 年2 "阴历"
  QWidget* leapMonthLabel = nullptr;             // 年3 "闰月"
  QWidget* sexagenaryLabel = nullptr;            // 年4 "干支"
  QWidget* monthBuildingLabel = nullptr;         // 年5 "月建"
  QAction* holidaysItem = nullptr;               // 节假日菜单项, 日期画板's menu item 显示节假日安排
  QAction* folkDaysItem = nullptr;               // 民俗节日菜单项, 日期画板's menu item 显示民俗节日
  QAction* mondayFirstItem = nullptr;            // 周一菜单项, 日期画板's menu item 每周从星期一开始
  QAction* officersAsPrintedItem = nullptr;      // 建除交节菜单项, 日期画板's menu item 建除按节气交接
};

extern CalendarControls calendarControls;

// BindCalendarControls: finds every control above (and the menu item) among
// the children of window by its object name.
//
// Given:    window   the main window
// Returns:  true when every control was found, and the grid's share is
//           copied into gridControls; otherwise both records are cleared
//           (every entry null) and false is returned.
// Notes:    Run once, before the start-up sequence touches any control.
bool BindCalendarControls(QWidget* window);
