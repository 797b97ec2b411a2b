#include "almanac/holiday_arrangement.h"

#include "core/date_arithmetic.h"
#include "holidays/holidays_in_force.h"

HolidayArrangement DescribeHoliday(DateValue day) {
  return DescribeHoliday(YearOf(day), MonthOf(day), DayOf(day), WeekdayOf(day));
}

HolidayArrangement DescribeHoliday(int year, int month, int day, int weekday) {
  const HolidayTable& table = HolidaysInForce();
  HolidayArrangement a;
  a.known = table.YearKnown(year);
  a.weekend = weekday == 1 || weekday == 7;
  // Only a known year lists days (a line listing a day makes its year
  // known), so most days of the range skip the table's search.
  if (const HolidayEntry* entry = a.known ? table.Find(year, month, day) : nullptr) {
    a.status = entry->status;
    a.name = entry->name;
  }
  switch (a.status) {
    case HolidayStatus::Off:
      a.ink = Ink::Green;
      break;
    case HolidayStatus::Work:
      a.ink = Ink::Grey;
      a.workingDay = true;
      break;
    case HolidayStatus::None:
      a.workingDay = !a.weekend;
      break;
  }
  return a;
}

std::string ArrangementText(const HolidayArrangement& a) {
  switch (a.status) {
    case HolidayStatus::Off: return "假日 " + a.name + " 休";
    case HolidayStatus::Work: return "调休 " + a.name + " 班";
    case HolidayStatus::None: break;
  }
  return a.weekend ? "周末" : "工作日";
}

std::string HolidayLine(const HolidayArrangement& a, int year) {
  switch (a.status) {
    case HolidayStatus::Off: return a.name + " · 休";
    case HolidayStatus::Work: return a.name + "调休 · 班";
    case HolidayStatus::None: break;
  }
  return a.known ? std::string() : std::to_string(year) + "年节假日安排未知";
}
