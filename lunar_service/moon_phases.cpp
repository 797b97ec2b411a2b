// MoonPhasesOfYear and MoonPhaseOfDay: the phases of the Moon of a year,
// gathered once and kept, and the phase on a civil day.
//
// Notes:    The 朔 moments are the new moons of NewMoonsOfYear, the very values
//           the lunar months start from. The other three phases come from
//           the committed phase table where the event table holds the year
//           (1800..2200, the ELP 2000-82B Moon) and otherwise from the
//           committed table of the short series, as those years' new moons
//           do.
#include "lunar_service/moon_phases.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "core/date_conversions.h"
#include "lunar_service/civil_day.h"
#include "lunar_service/local_time.h"
#include "lunar_service/event_table_short.h"
#include "lunar_service/moon_phase_table.h"
#include "lunar_service/year_events_cache.h"

namespace {

constexpr int kMaxYearPhases = 4 * kMaxNewMoons;

struct YearPhases {
  MoonPhase phase[kMaxYearPhases];
  int day[kMaxYearPhases] = {};  // the civil day of each phase
  int count = 0;
};

YearPhases GatherPhases(int year) {
  struct Entry {
    LocalSeconds at;
    int day;
    int kind;
  };
  Entry entries[kMaxYearPhases];
  int n = 0;

  // The new moons alone: a year's phases need none of its terms.
  const PhaseMoments& newMoons = NewMoonsOfYear(year);
  for (int i = 0; i < newMoons.count; ++i)
    entries[n++] = {newMoons.moment[i], newMoons.day[i], kPhaseNewMoon};
  for (int quarter = kPhaseFirstQuarter; quarter <= kPhaseLastQuarter; ++quarter) {
    PhaseMoments moments;
    if (!TabulatedPhaseMoments(year, quarter, moments) &&
        !ShortTablePhaseMoments(year, quarter, moments))
      moments = ComputePhaseMoments(year, quarter, MoonTheory::kShort);
    for (int i = 0; i < moments.count; ++i)
      entries[n++] = {moments.moment[i], moments.day[i], quarter};
  }
  std::sort(entries, entries + n, [](const Entry& a, const Entry& b) { return a.at < b.at; });

  YearPhases phases;
  for (int i = 0; i < n; ++i) {
    phases.phase[i] = {entries[i].kind, DateValueOfSeconds(entries[i].at)};
    phases.day[i] = entries[i].day;
  }
  phases.count = n;
  return phases;
}

const YearPhases* PhasesOfYear(int year) {
  static std::vector<std::unique_ptr<YearPhases>> cache(kLastYear - kFirstYear + 1);
  if (year < kFirstYear || year > kLastYear) return nullptr;
  std::unique_ptr<YearPhases>& slot = cache[year - kFirstYear];
  if (!slot) slot = std::make_unique<YearPhases>(GatherPhases(year));
  return slot.get();
}

}  // namespace

std::span<const MoonPhase> MoonPhasesOfYear(int year) {
  const YearPhases* phases = PhasesOfYear(year);
  if (!phases) return {};
  return {phases->phase, static_cast<std::size_t>(phases->count)};
}

std::optional<MoonPhase> MoonPhaseOfDay(DateValue day) {
  const std::optional<int> dayNumber = CivilDayInRange(day);
  if (!dayNumber) return std::nullopt;
  const YearPhases* phases = PhasesOfYear(YearOfDayNumber(*dayNumber));
  const int* end = phases->day + phases->count;
  const int* found = std::lower_bound(phases->day, end, *dayNumber);
  if (found == end || *found != *dayNumber) return std::nullopt;
  return phases->phase[found - phases->day];
}
