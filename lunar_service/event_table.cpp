#include "lunar_service/event_table.h"

#include "core/date_conversions.h"

bool TabulatedYearEvents(int year, YearEvents& events) {
  if (year < kEventTableFirstYear || year > kEventTableLastYear) return false;
  const int row = year - kEventTableFirstYear;
  for (int k = 0; k < kTermCount; ++k) {
    events.term[k] = kEventTableTerms[row][k];
    events.termDay[k] = DayNumberOfSeconds(events.term[k]);
  }
  const int first = kEventTableNewMoonStart[row];
  const int end = kEventTableNewMoonStart[row + 1];
  events.newMoonCount = 0;
  for (int i = first; i < end && events.newMoonCount < kMaxNewMoons; ++i) {
    events.newMoon[events.newMoonCount] = kEventTableNewMoons[i];
    events.newMoonDay[events.newMoonCount] = DayNumberOfSeconds(kEventTableNewMoons[i]);
    ++events.newMoonCount;
  }
  return true;
}
