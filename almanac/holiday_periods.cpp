#include "almanac/holiday_periods.h"

#include "almanac/holiday_arrangement.h"
#include "core/date_arithmetic.h"
#include "holidays/holiday_periods.h"
#include "holidays/holidays_in_force.h"

namespace {

HolidayDay HolidayDayOf(DateValue day) { return {YearOf(day), MonthOf(day), DayOf(day)}; }

}  // namespace

YearHolidays HolidaysOfYear(int year) {
  const HolidayCalendar& table = HolidaysInForce();
  const DateValue first = MakeDate(year, 1, 1, 0, 0, 0), last = MakeDate(year, 12, 31, 0, 0, 0);
  YearHolidays result;
  result.known = DescribeHoliday(first).known;
  for (DateValue day = first; day <= last; day += 1) {
    const HolidayArrangement a = DescribeHoliday(day);
    if (a.status == HolidayStatus::Work) result.workdays.push_back({a.name, HolidayDayOf(day)});
    if (a.status == HolidayStatus::Half) result.halfDays.push_back({a.name, HolidayDayOf(day)});
    // A period is taken on its first day, or on 1 January when it began the
    // year before.
    if (a.status != HolidayStatus::Off || (day != first && !StartsHolidayPeriod(table, day))) continue;
    const DateValue start = HolidayPeriodStart(table, day), end = HolidayPeriodEnd(table, day);
    result.periods.push_back(
        {a.name, HolidayDayOf(start), HolidayDayOf(end), static_cast<int>(DayNumber(end) - DayNumber(start)) + 1});
  }
  return result;
}
