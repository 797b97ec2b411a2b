// The yearly event cache outside the full theory's table: the parts the lunar
// months ask for alone (the new moons' days, single terms) against a whole
// year computed afresh, and the leap months found from those parts against the
// rule applied to every principal term.
#include <gtest/gtest.h>

#include "lunar_service/lunar_months.h"
#include "lunar_service/year_events.h"
#include "lunar_service/year_events_cache.h"

namespace {

// Years no other test asks for, so that the parts come first here: the
// second century, one in the middle of the range, one near its end (all
// three read from the short theory's table), and two years beyond
// 100..9999 that are still computed part by part.
TEST(YearEventsCache, PartsAskedForFirstEqualTheWholeYear) {
  for (int year : {163, 5147, 9941, 98, 10001}) {
    const int solstice = TermDayOfYear(year, 22);
    const PhaseDays newMoonDays = NewMoonDaysOfYear(year);
    const PhaseMoments newMoons = NewMoonsOfYear(year);
    const YearEvents& cached = EventsOfYear(year);
    const YearEvents fresh = ComputeYearEvents(year, MoonTheory::kShort);
    EXPECT_EQ(solstice, fresh.termDay[21]) << year;
    ASSERT_EQ(newMoonDays.count, fresh.newMoonCount) << year;
    ASSERT_EQ(newMoons.count, fresh.newMoonCount) << year;
    ASSERT_EQ(cached.newMoonCount, fresh.newMoonCount) << year;
    for (int i = 0; i < fresh.newMoonCount; ++i) {
      EXPECT_EQ(newMoonDays.day[i], fresh.newMoonDay[i]) << year << " new moon " << i;
      EXPECT_EQ(newMoons.moment[i], fresh.newMoon[i]) << year << " new moon " << i;
      EXPECT_EQ(cached.newMoon[i], fresh.newMoon[i]) << year << " new moon " << i;
      EXPECT_EQ(cached.newMoonDay[i], fresh.newMoonDay[i]) << year << " new moon " << i;
    }
    for (int k = 0; k < kTermCount; ++k) {
      EXPECT_EQ(cached.term[k], fresh.term[k]) << year << " term " << k + 1;
      EXPECT_EQ(cached.termDay[k], fresh.termDay[k]) << year << " term " << k + 1;
      EXPECT_EQ(TermDayOfYear(year, k + 1), fresh.termDay[k]) << year << " term " << k + 1;
    }
  }
}

// The months are numbered from the principal terms computed one by one up to
// the leap month; checked against the rule over all twelve of them, on
// forty spans where some have a leap month.
TEST(YearEventsCache, LeapMonthIsTheFirstWithoutAPrincipalTerm) {
  int leapSpans = 0;
  for (int year = 6201; year <= 6240; ++year) {
    const SuiMonths& sui = MonthsOfSui(year);
    const YearEvents& events = EventsOfYear(year);
    int expected = -1;
    if (sui.count == 13) {
      for (int i = 1; i < sui.count && expected < 0; ++i) {
        bool hasPrincipal = false;
        for (int term = 2; term <= 24; term += 2) {
          const int day = events.termDay[term - 1];
          hasPrincipal = hasPrincipal || (day >= sui.start[i] && day < sui.start[i + 1]);
        }
        if (!hasPrincipal) expected = i;
      }
      ASSERT_GT(expected, 0) << year;
      ++leapSpans;
    }
    for (int i = 0; i < sui.count; ++i) EXPECT_EQ(sui.leap[i], i == expected) << year << " month " << i;
  }
  EXPECT_GT(leapSpans, 10);
}

// The days of the new moons settled from the search's start equal those of
// the precise moments: across the range, and near its ends where the cheap
// Sun drifts most (and Delta T is largest).
TEST(YearEventsCache, NewMoonDaysEqualThoseOfThePreciseMoments) {
  for (int year : {97, 100, 1234, 3456, 7777, 9990, 9999, 10002}) {
    const PhaseDays days = ComputePhaseDays(year, 0, MoonTheory::kShort);
    const PhaseMoments moments = ComputePhaseMoments(year, 0, MoonTheory::kShort);
    ASSERT_EQ(days.count, moments.count) << year;
    for (int i = 0; i < moments.count; ++i) EXPECT_EQ(days.day[i], moments.day[i]) << year << " " << i;
  }
}

}  // namespace
