#include "cli/working_days.h"

#include <chrono>
#include <cstdio>

#include "almanac/holiday_arrangement.h"
#include "cli/cli_error.h"
#include "core/date_conversions.h"
#include "core/day_names.h"

namespace {

std::string DayText(std::chrono::sys_days day) {
  const std::chrono::year_month_day ymd{day};
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(ymd.year()),
                static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()));
  return text;
}

}  // namespace

WorkdayAnswer WorkdayOf(const GregorianDay& day) {
  const std::chrono::sys_days civil = SysDaysOfDate(day.year, day.month, day.day);
  const DateValue date = DateValueOfSysDays(civil);
  const HolidayArrangement a = DescribeHoliday(date);
  return {a.workingDay, DayText(civil) + " " + WeekdayName(date) + " " + (a.workingDay ? "上班" : "休息") +
                            "（" + ArrangementText(a) + "）\n"};
}

std::string WorkingDaysText(const GregorianDay& from, const GregorianDay& to, bool list) {
  const auto first = SysDaysOfDate(from.year, from.month, from.day);
  const auto last = SysDaysOfDate(to.year, to.month, to.day);
  if (last < first) throw CliError("the range " + DayText(first) + ".." + DayText(last) + " ends before it begins");
  long long count = 0;
  std::string days;
  for (auto day = first; day <= last; day += std::chrono::days{1}) {
    if (!DescribeHoliday(DateValueOfSysDays(day)).workingDay) continue;
    ++count;
    if (list) days += DayText(day) + "\n";
  }
  return std::to_string(count) + "\n" + days;
}
