#include "cli/holiday_note.h"

#include "holidays/holidays_in_force.h"

namespace {

// YearRuns: the years of first..last for which `missing` holds, runs as
// ranges ("1881..2003, 2027"), and how many there are.
template <typename Missing>
std::string YearRuns(int first, int last, Missing missing, int& count) {
  std::string years;
  count = 0;
  for (int year = first; year <= last; ++year) {
    if (!missing(year)) continue;
    int end = year;
    while (end < last && missing(end + 1)) ++end;
    if (!years.empty()) years += ", ";
    years += std::to_string(year);
    if (end > year) years += ".." + std::to_string(end);
    count += end - year + 1;
    year = end;
  }
  return years;
}

}  // namespace

std::string UnknownHolidayYearsNote(int first, int last) {
  const HolidayCalendar& calendar = HolidaysInForce();
  int unknown = 0, unannounced = 0;
  const std::string unknownYears = YearRuns(
      first, last, [&](int year) { return !calendar.YearKnown(year) && !calendar.RulesHold(year); }, unknown);
  const std::string unannouncedYears = YearRuns(
      first, last, [&](int year) { return !calendar.YearKnown(year) && calendar.RulesHold(year); }, unannounced);
  std::string note;
  if (unknown > 0) {
    note = (unknown == 1 ? "the holiday arrangement of " + unknownYears + " is not known"
                         : "the holiday arrangements of " + unknownYears + " are not known") +
           "; ordinary weekends are assumed";
  }
  if (unannounced > 0) {
    if (!note.empty()) note += "; ";
    note += "the days announced each year for " + unannouncedYears +
            " are not known; only the days the law fixes are shown";
  }
  return note;
}
