#include "almanac/holiday_periods.h"

#include <chrono>

#include "almanac/holiday_arrangement.h"
#include "core/date_conversions.h"
#include "core/date_value.h"

namespace {

using std::chrono::days;
using std::chrono::sys_days;

HolidayDay DayOf(sys_days day) {
  const std::chrono::year_month_day ymd{day};
  return {static_cast<int>(ymd.year()), static_cast<int>(static_cast<unsigned>(ymd.month())),
          static_cast<int>(static_cast<unsigned>(ymd.day()))};
}

// OffFor: the day is 休 of that holiday. No day outside
// 0100-01-01..9999-12-31 is: DescribeHoliday would clamp it onto the end
// day, and a period on that day would never end.
bool OffFor(sys_days day, const std::string& name) {
  const DateValue date = DateValueOfSysDays(day);
  if (date < kFirstDate || date > kLastDate) return false;
  const HolidayArrangement a = DescribeHoliday(date);
  return a.status == HolidayStatus::Off && a.name == name;
}

}  // namespace

YearHolidays HolidaysOfYear(int year) {
  YearHolidays result;
  const sys_days first = std::chrono::year{year} / 1 / 1, last = std::chrono::year{year} / 12 / 31;
  result.known = DescribeHoliday(DateValueOfSysDays(first)).known;
  for (sys_days day = first; day <= last; day += days{1}) {
    const HolidayArrangement a = DescribeHoliday(DateValueOfSysDays(day));
    if (a.status == HolidayStatus::Work) result.workdays.push_back({a.name, DayOf(day)});
    if (a.status != HolidayStatus::Off) continue;
    if (day != first && OffFor(day - days{1}, a.name)) continue;  // inside a period already taken
    sys_days start = day, end = day;
    while (OffFor(start - days{1}, a.name)) start -= days{1};  // a period begun the year before
    while (OffFor(end + days{1}, a.name)) end += days{1};
    result.periods.push_back({a.name, DayOf(start), DayOf(end), static_cast<int>((end - start).count()) + 1});
  }
  return result;
}
