#include "cli/holiday_note.h"

#include "holidays/holidays_in_force.h"

std::string UnknownHolidayYearsNote(int first, int last) {
  const HolidayCalendar& table = HolidaysInForce();
  std::string years;
  int count = 0;
  for (int year = first; year <= last; ++year) {
    if (table.YearKnown(year)) continue;
    int end = year;
    while (end < last && !table.YearKnown(end + 1)) ++end;
    if (!years.empty()) years += ", ";
    years += std::to_string(year);
    if (end > year) years += ".." + std::to_string(end);
    count += end - year + 1;
    year = end;
  }
  if (count == 0) return {};
  return (count == 1 ? "the holiday arrangement of " + years + " is not known"
                     : "the holiday arrangements of " + years + " are not known") +
         "; ordinary weekends are assumed";
}
