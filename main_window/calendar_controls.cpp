#include "main_window/calendar_controls.h"

#include "runtime/drawing_board.h"
#include "runtime/number_box.h"

CalendarControls calendarControls;

namespace {

template <class T>
bool Find(QWidget* window, const char* name, T*& slot) {
  slot = window->findChild<T*>(QString::fromUtf8(name));
  return slot != nullptr;
}

}  // namespace

bool BindCalendarControls(QWidget* window) {
  CalendarControls& c = calendarControls;
  c = CalendarControls{};
  gridControls = GridControls{};
  if (!window) return false;
  c.window = window;
  static const char* const kWeekdays[7] = {"星期日", "星期一", "星期二", "星期三",
                                           "星期四", "星期五", "星期六"};
  bool ok = Find(window, "日期画板", c.dateBoard);
  for (int k = 0; k < 7; ++k) ok = Find(window, kWeekdays[k], c.weekdayLabels[k]) && ok;
  ok = Find(window, "干支选框", c.sexagenaryBox) && ok;
  ok = Find(window, "月建选框", c.monthBuildingBox) && ok;
  ok = Find(window, "编辑框1", c.textBox) && ok;
  ok = Find(window, "年编辑框", c.yearField) && ok;
  ok = Find(window, "月编辑框", c.monthField) && ok;
  ok = Find(window, "日编辑框", c.dayField) && ok;
  ok = Find(window, "时编辑框", c.hourField) && ok;
  ok = Find(window, "分编辑框", c.minuteField) && ok;
  ok = Find(window, "阳历选框", c.solarMode) && ok;
  ok = Find(window, "阴框", c.lunarMode) && ok;
  ok = Find(window, "闰月选择框", c.leapMonthBox) && ok;
  ok = Find(window, "闰", c.leapYearLabel) && ok;
  ok = Find(window, "标签1", c.dateLabel) && ok;
  ok = Find(window, "标签2", c.lunarLabel) && ok;
  ok = Find(window, "标签3", c.pairsLabel) && ok;
  ok = Find(window, "标签4", c.weekLabel) && ok;
  ok = Find(window, "属相签", c.zodiacLabel) && ok;
  ok = Find(window, "节气编辑框", c.termField) && ok;
  ok = Find(window, "节气时间标签", c.termLabel) && ok;
  ok = Find(window, "年1", c.solarModeLabel) && ok;
  ok = Find(window, "年2", c.lunarModeLabel) && ok;
  ok = Find(window, "年3", c.leapMonthLabel) && ok;
  ok = Find(window, "年4", c.sexagenaryLabel) && ok;
  ok = Find(window, "年5", c.monthBuildingLabel) && ok;
  ok = Find(window, "节假日菜单项", c.holidaysItem) && ok;
  ok = Find(window, "民俗节日菜单项", c.folkDaysItem) && ok;
  ok = Find(window, "周一菜单项", c.mondayFirstItem) && ok;
  ok = Find(window, "建除交节菜单项", c.officersAsPrintedItem) && ok;
  if (!ok) {
    c = CalendarControls{};
    return false;
  }
  gridControls = {c.dateBoard, c.weekdayLabels, c.sexagenaryBox, c.monthBuildingBox,
                  c.textBox,   c.dayField,      c.solarMode,     c.lunarMode,
                  c.holidaysItem, c.folkDaysItem, c.mondayFirstItem, c.officersAsPrintedItem};
  return true;
}
