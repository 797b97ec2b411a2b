#include "core/weeks.h"

#include <chrono>

#include "core/date_arithmetic.h"
#include "core/date_conversions.h"

namespace {

using namespace std::chrono;

IsoWeek IsoWeekOfDay(sys_days day) {
  // The Thursday of the day's week (weeks start on Monday) lies in the
  // week-numbering year, whose week 1 holds its first Thursday.
  const sys_days thursday = day + days{4 - static_cast<int>(weekday{day}.iso_encoding())};
  const year y = year_month_day{thursday}.year();
  const sys_days firstThursday = sys_days{y / January / Thursday[1]};
  return {static_cast<int>(y), static_cast<int>((thursday - firstThursday).count() / 7 + 1)};
}

}  // namespace

IsoWeek IsoWeekOfDate(int year, int month, int day) { return IsoWeekOfDay(SysDaysOfDate(year, month, day)); }

int WeekColumn(int weekday, bool mondayFirst) { return mondayFirst ? (weekday + 5) % 7 : weekday - 1; }

int FirstColumnOfMonth(int year, int month, bool mondayFirst) {
  return WeekColumn(FirstWeekdayOfMonth(year, month) + 1, mondayFirst);
}

IsoWeek IsoWeekOfRow(int year, int month, int row, bool mondayFirst) {
  const int mondayColumn = WeekColumn(2, mondayFirst);
  const int day = 1 - FirstColumnOfMonth(year, month, mondayFirst) + row * 7 + mondayColumn;
  return IsoWeekOfDay(sys_days{SysDaysOfDate(year, month, 1)} + days{day - 1});
}
