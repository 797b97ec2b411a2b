// SolarTermOfDay: the solar term whose moment falls on a Gregorian day.
//
// Given:    day  any DateValue (its time of day is not used; clamped into
//                0100-01-01..9999-12-31)
// Returns:  the term number 1..24, or 0 when no term falls on that day
// Notes:    The day of a term is the civil day of its moment in Beijing
//           time. Near 9999 the January terms of the next year may fall in
//           December, so the next year's 小寒 and 大寒 are looked at too.
#include <algorithm>

#include "core/date_arithmetic.h"
#include "core/date_conversions.h"
#include "lunar_service/cycle_texts.h"
#include "lunar_service/lunar_service.h"
#include "lunar_service/term_of_day.h"
#include "lunar_service/year_events_cache.h"

int SolarTermOfDayNumber(int day) {
  const int year = YearOfDayNumber(day);
  const YearEvents& events = EventsOfYear(year);
  for (int k = 0; k < kTermCount; ++k)
    if (events.termDay[k] == day) return k + 1;
  const YearEvents& next = EventsOfYear(year + 1);
  for (int k = 22; k < kTermCount; ++k)
    if (next.termDay[k] == day) return k + 1;
  return 0;
}

void SolarTermsOfDays(int firstDay, std::span<int> terms) {
  std::fill(terms.begin(), terms.end(), 0);
  if (terms.empty()) return;
  const int lastDay = firstDay + static_cast<int>(terms.size()) - 1;
  // A day of year Y looks at Y's terms, then at the January terms of Y + 1,
  // as SolarTermOfDayNumber does; the first that falls on it wins.
  for (int year = YearOfDayNumber(firstDay); year <= YearOfDayNumber(lastDay); ++year) {
    const int from = std::max(firstDay, DayNumberOfDate(year, 1, 1));
    const int to = std::min(lastDay, DayNumberOfDate(year, 12, 31));
    auto mark = [&](const YearEvents& events, int k) {
      const int day = events.termDay[k];
      if (day >= from && day <= to && terms[static_cast<std::size_t>(day - firstDay)] == 0)
        terms[static_cast<std::size_t>(day - firstDay)] = k + 1;
    };
    const YearEvents& events = EventsOfYear(year);
    for (int k = 0; k < kTermCount; ++k) mark(events, k);
    const YearEvents& next = EventsOfYear(year + 1);
    for (int k = 22; k < kTermCount; ++k) mark(next, k);
  }
}

int SolarTermOfDay(DateValue day) { return SolarTermOfDayNumber(DayNumber(ClampDate(day))); }

std::string SolarTermTitle(int term) {
  if (term < 1 || term > kTermCount) return {};
  return std::string(kTermNames[term - 1]);
}
