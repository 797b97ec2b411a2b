#include "lunar_service/moon_phase_table.h"

#include "core/date_conversions.h"

bool TabulatedPhaseMoments(int year, int quarter, PhaseMoments& phases) {
  if (year < kPhaseTableFirstYear || year > kPhaseTableLastYear) return false;
  if (quarter < 1 || quarter > 3) return false;
  const int row = 3 * (year - kPhaseTableFirstYear) + quarter - 1;
  const int first = kPhaseTableStart[row];
  const int end = kPhaseTableStart[row + 1];
  phases.count = 0;
  for (int i = first; i < end && phases.count < kMaxNewMoons; ++i) {
    phases.moment[phases.count] = kPhaseTableMoments[i];
    phases.day[phases.count] = DayNumberOfSeconds(kPhaseTableMoments[i]);
    ++phases.count;
  }
  return true;
}
