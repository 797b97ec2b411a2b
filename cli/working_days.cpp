#include "cli/working_days.h"

#include <chrono>
#include <cstdio>

#include "almanac/holiday_arrangement.h"
#include "cli/cli_error.h"
#include "core/date_arithmetic.h"
#include "core/date_seconds.h"
#include "core/day_names.h"

namespace {

std::chrono::sys_days SysDays(const GregorianDay& d) {
  return std::chrono::year{d.year} / std::chrono::month{static_cast<unsigned>(d.month)} /
         std::chrono::day{static_cast<unsigned>(d.day)};
}

DateValue DateValueOf(std::chrono::sys_days day) {
  return static_cast<DateValue>(day.time_since_epoch().count() - kOleEpoch);
}

std::string DayText(std::chrono::sys_days day) {
  const std::chrono::year_month_day ymd{day};
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(ymd.year()),
                static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()));
  return text;
}

}  // namespace

WorkdayAnswer WorkdayOf(const GregorianDay& day) {
  const DateValue date = DateValueOf(SysDays(day));
  const HolidayArrangement a = DescribeHoliday(date);
  return {a.workingDay, DayText(SysDays(day)) + " " + WeekdayName(date) + " " + (a.workingDay ? "上班" : "休息") +
                            "（" + ArrangementText(a) + "）\n"};
}

std::string WorkingDaysText(const GregorianDay& from, const GregorianDay& to, bool list) {
  const auto first = SysDays(from), last = SysDays(to);
  if (last < first) throw CliError("the range " + DayText(first) + ".." + DayText(last) + " ends before it begins");
  long long count = 0;
  std::string days;
  for (auto day = first; day <= last; day += std::chrono::days{1}) {
    if (!DescribeHoliday(DateValueOf(day)).workingDay) continue;
    ++count;
    if (list) days += DayText(day) + "\n";
  }
  return std::to_string(count) + "\n" + days;
}
