// moon_correction_report: how the correction of the Moon's mean longitude
// (lunar_service/ephemeris.h, MoonMeanLongitudeCorrection) moves the new
// moons of the Gregorian years 1800..2200, and which civil days it moves.
//
// Usage:    moon_correction_report [FIRST_YEAR LAST_YEAR]
// Returns:  on standard output, one line a year: the number of new moons,
//           the least, mean and largest shift in seconds (corrected minus
//           ELP 2000-82B as published), then every new moon whose Beijing
//           civil day the correction changes (a lunar month that starts on
//           another day), and a summary. The corrected moments are the
//           committed event table's; the published ones are computed (about
//           30 s for the whole span on one core).
// Notes:    A report, not a test: the figures are kept for the record of
//           the change, and it asserts nothing.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/date_arithmetic.h"
#include "core/date_conversions.h"
#include "core/date_text.h"
#include "lunar_service/event_table.h"
#include "lunar_service/year_events.h"

int main(int argc, char** argv) {
  int first = kEventTableFirstYear, last = kEventTableLastYear;
  if (argc == 3) {
    first = std::max(first, std::atoi(argv[1]));
    last = std::min(last, std::atoi(argv[2]));
  } else if (argc != 1) {
    std::fprintf(stderr, "usage: moon_correction_report [FIRST_YEAR LAST_YEAR]\n");
    return 2;
  }
  std::printf("year  new moons  shift s: least   mean  largest  (corrected - ELP 2000-82B as published)\n");
  std::vector<std::string> movedDays;
  long long total = 0, count = 0, largest = 0;
  for (int year = first; year <= last; ++year) {
    YearEvents corrected;
    if (!TabulatedYearEvents(year, corrected)) continue;
    const YearEvents published = ComputeYearEvents(year, MoonTheory::kFullAsPublished);
    // Pair each corrected new moon with the published one nearest to it: a
    // new moon that moved into another year has no partner in this one.
    long long least = 0, most = 0, sum = 0;
    int n = 0;
    for (int i = 0; i < corrected.newMoonCount; ++i) {
      long long best = 0;
      bool found = false;
      for (int j = 0; j < published.newMoonCount; ++j) {
        const long long d = corrected.newMoon[i] - published.newMoon[j];
        if (std::llabs(d) < 86400 && (!found || std::llabs(d) < std::llabs(best))) {
          best = d;
          found = true;
        }
      }
      if (!found) {
        movedDays.push_back(DateTimeText(DateValueOfSeconds(corrected.newMoon[i])) + "  (no partner in the year)");
        continue;
      }
      const LocalSeconds before = corrected.newMoon[i] - best;
      if (DayNumberOfSeconds(before) != corrected.newMoonDay[i]) {
        movedDays.push_back(DateTimeText(DateValueOfSeconds(before)) + " -> " +
                            DateTimeText(DateValueOfSeconds(corrected.newMoon[i])));
      }
      least = n == 0 ? best : std::min(least, best);
      most = n == 0 ? best : std::max(most, best);
      sum += best;
      ++n;
      largest = std::max(largest, std::llabs(best));
    }
    total += sum;
    count += n;
    std::printf("%4d  %9d  %13lld  %5.1f  %7lld\n", year, n, least, n ? static_cast<double>(sum) / n : 0.0, most);
  }
  std::printf("\n%lld new moons, mean shift %.2f s, largest %lld s\n", count,
              count ? static_cast<double>(total) / count : 0.0, largest);
  std::printf("new moons on another civil day (Beijing time): %zu\n", movedDays.size());
  for (const std::string& line : movedDays) std::printf("  %s\n", line.c_str());
  return 0;
}
