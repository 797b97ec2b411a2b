#include "lunar_service/year_events_cache.h"

#include <memory>
#include <vector>

#include "lunar_service/event_table.h"

const YearEvents& EventsOfYear(int year) {
  static std::vector<std::unique_ptr<YearEvents>> cache(kLastEventYear - kFirstEventYear + 1);
  if (year < kFirstEventYear) year = kFirstEventYear;
  if (year > kLastEventYear) year = kLastEventYear;
  std::unique_ptr<YearEvents>& slot = cache[year - kFirstEventYear];
  if (!slot) {
    slot = std::make_unique<YearEvents>();
    if (!TabulatedYearEvents(year, *slot)) *slot = ComputeYearEvents(year, MoonTheory::kShort);
  }
  return *slot;
}
