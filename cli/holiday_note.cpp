#include "cli/holiday_note.h"

#include <functional>

#include "holidays/holidays_in_force.h"

namespace {

// YearRuns: the years of first..last that `pick` takes, runs as a range
// (1881..2003, 2027..2060), and how many.
std::pair<std::string, int> YearRuns(int first, int last, const std::function<bool(int)>& pick) {
  std::string years;
  int count = 0;
  for (int year = first; year <= last; ++year) {
    if (!pick(year)) continue;
    int end = year;
    while (end < last && pick(end + 1)) ++end;
    if (!years.empty()) years += ", ";
    years += std::to_string(year);
    if (end > year) years += ".." + std::to_string(end);
    count += end - year + 1;
    year = end;
  }
  return {years, count};
}

}  // namespace

std::string UnknownHolidayYearsNote(int first, int last, const ScriptConverter& script) {
  const HolidayCalendar& table = HolidaysInForce();
  const auto [years, count] =
      YearRuns(first, last, [&](int year) { return !table.YearKnown(year) && !table.RulesHold(year); });
  std::string note;
  if (count != 0) {
    note = (count == 1 ? "the holiday arrangement of " + years + " is not known"
                       : "the holiday arrangements of " + years + " are not known") +
           "; ordinary weekends are assumed";
  }
  // A region's years whose rules hold lack only the announced days.
  const auto [ruled, ruledCount] =
      YearRuns(first, last, [&](int year) { return !table.YearKnown(year) && table.RulesHold(year); });
  if (ruledCount != 0) {
    if (!note.empty()) note += "; ";
    note += "the announced days of " + ruled + " are not known (" +
            script(RegionAnnouncedDays(table.region())) + "); only the days the law makes by rule are shown";
  }
  return note;
}
