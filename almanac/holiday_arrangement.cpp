#include "almanac/holiday_arrangement.h"

#include "core/date_arithmetic.h"
#include "holidays/holidays_in_force.h"

HolidayArrangement DescribeHoliday(DateValue day) {
  return DescribeHoliday(YearOf(day), MonthOf(day), DayOf(day), WeekdayOf(day));
}

HolidayArrangement DescribeHoliday(int year, int month, int day, int weekday) {
  const HolidayCalendar& table = HolidaysInForce();
  HolidayArrangement a;
  a.region = table.region();
  a.known = table.YearKnown(year);
  a.ruled = table.RulesHold(year);
  a.weekend = weekday == 1 || weekday == 7;
  // Only a known or ruled year has days (a line listing a day makes its
  // year known), so most days of the range skip the search.
  if (const HolidayEntry* entry = a.known || a.ruled ? table.Find(year, month, day) : nullptr) {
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
    case HolidayStatus::Half:
      a.ink = Ink::Green;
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
    case HolidayStatus::Half: return "半日假 " + a.name + " 半";
    case HolidayStatus::None: break;
  }
  return a.weekend ? "周末" : "工作日";
}

std::string HolidayLine(const HolidayArrangement& a, int year) {
  switch (a.status) {
    case HolidayStatus::Off: return a.name + " · 休";
    case HolidayStatus::Work: return a.name + "调休 · 班";
    case HolidayStatus::Half: return a.name + " · 下午休";
    case HolidayStatus::None: break;
  }
  return a.known ? std::string() : MissingAnnouncementsText(a.ruled ? a.region : Region::CN, year);
}

std::string MissingAnnouncementsText(Region region, int year) {
  if (region == Region::CN) return std::to_string(year) + "年节假日安排未知";
  return std::to_string(year) + "年" + std::string(RegionAnnouncedDays(region)) + "未知";
}
