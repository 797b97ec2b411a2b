// MoonPhasesOfYear and MoonPhaseOfDay: published moments, the 朔 moments
// against the months of SolarToLunar and the service's new moons, the shape
// of a year's list, and days and years outside the range.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "core/date_arithmetic.h"
#include "lunar_service/local_time.h"
#include "lunar_service/lunar_service.h"
#include "lunar_service/moon_phases.h"
#include "lunar_service/year_events.h"
#include "lunar_service/year_events_cache.h"

namespace {

DateValue Day(int y, int m, int d) { return MakeDate(y, m, d, 0, 0, 0); }

struct PhaseFact {
  const char* name;
  int kind;
  int year, month, day, hour, minute;  // Beijing time (UTC+8)
  int toleranceSeconds;
};

class PublishedPhases : public testing::TestWithParam<PhaseFact> {};

// The phase on the published day, of the published kind, within the
// tolerance of the published minute; and the short series (the lunar theory
// of the years outside 1800..2200) within the same tolerance.
TEST_P(PublishedPhases, MomentWithinTolerance) {
  const PhaseFact& f = GetParam();
  const std::optional<MoonPhase> phase = MoonPhaseOfDay(Day(f.year, f.month, f.day));
  ASSERT_TRUE(phase.has_value());
  EXPECT_EQ(phase->kind, f.kind);
  const LocalSeconds published =
      LocalSecondsOf(MakeDate(f.year, f.month, f.day, f.hour, f.minute, 0));
  EXPECT_LE(std::llabs(LocalSecondsOf(phase->moment) - published), f.toleranceSeconds);

  const PhaseMoments shortSeries = ComputePhaseMoments(f.year, f.kind, MoonTheory::kShort);
  long long nearest = std::numeric_limits<long long>::max();
  for (int i = 0; i < shortSeries.count; ++i)
    nearest = std::min(nearest, std::llabs(shortSeries.moment[i] - published));
  EXPECT_LE(nearest, f.toleranceSeconds);
}

// Sources (each gives the minute, rounded):
// - USNO: US Naval Observatory, Astronomical Applications Department, "Dates
//   of Primary Phases of the Moon" (Universal Time; 8 hours added here).
// - HKO: Hong Kong Observatory, the full moon of each Mid-Autumn Festival in
//   its "Moon watching tips" press releases (Hong Kong Time, UTC+8).
// Tolerance: the 30 s of rounding plus the difference between the
// publisher's ephemeris and Delta T and ours: 45 s from 1900 on (measured: 32
// s at most), 60 s for 1800, where ELP 2000-82B and Delta T are less certain
// (measured: 46 s).
INSTANTIATE_TEST_SUITE_P(
    PublishedTables, PublishedPhases,
    testing::Values(
        // USNO 1800-01-02 22:57 UT, the first year of the tables.
        PhaseFact{"first_quarter_1800_usno", kPhaseFirstQuarter, 1800, 1, 3, 6, 57, 60},
        // USNO 1800-12-31 03:42 UT.
        PhaseFact{"full_moon_1800_usno", kPhaseFullMoon, 1800, 12, 31, 11, 42, 60},
        // USNO 1900-01-08 05:40 UT.
        PhaseFact{"first_quarter_1900_usno", kPhaseFirstQuarter, 1900, 1, 8, 13, 40, 45},
        // USNO 1900-12-13 22:42 UT: the next day in Beijing.
        PhaseFact{"last_quarter_1900_usno", kPhaseLastQuarter, 1900, 12, 14, 6, 42, 45},
        // USNO 2000-12-25 17:22 UT.
        PhaseFact{"new_moon_2000_usno", kPhaseNewMoon, 2000, 12, 26, 1, 22, 45},
        // USNO 2020-01-17 12:58 UT.
        PhaseFact{"last_quarter_2020_usno", kPhaseLastQuarter, 2020, 1, 17, 20, 58, 45},
        // USNO 2020-10-01 21:05 UT; HKO 2020-10-02 5.05am, the morning after
        // the festival.
        PhaseFact{"full_moon_2020_usno_hko", kPhaseFullMoon, 2020, 10, 2, 5, 5, 45},
        // USNO 2050-01-29 20:48 UT.
        PhaseFact{"first_quarter_2050_usno", kPhaseFirstQuarter, 2050, 1, 30, 4, 48, 45},
        // USNO 2100-08-27 22:38 UT.
        PhaseFact{"last_quarter_2100_usno", kPhaseLastQuarter, 2100, 8, 28, 6, 38, 45},
        // USNO 2100-12-30 23:58 UT: the last day of 2100 in Beijing.
        PhaseFact{"new_moon_2100_usno", kPhaseNewMoon, 2100, 12, 31, 7, 58, 45},
        // HKO: 2008-09-15 5.13pm, 2014-09-09 9.38am, 2021-09-21 7.55am,
        // 2023-09-29 5.57pm, 2024-09-18 10.34am.
        PhaseFact{"full_moon_2008_hko", kPhaseFullMoon, 2008, 9, 15, 17, 13, 45},
        PhaseFact{"full_moon_2014_hko", kPhaseFullMoon, 2014, 9, 9, 9, 38, 45},
        PhaseFact{"full_moon_2021_hko", kPhaseFullMoon, 2021, 9, 21, 7, 55, 45},
        PhaseFact{"full_moon_2023_hko", kPhaseFullMoon, 2023, 9, 29, 17, 57, 45},
        PhaseFact{"full_moon_2024_hko", kPhaseFullMoon, 2024, 9, 18, 10, 34, 45}),
    [](const testing::TestParamInfo<PhaseFact>& info) { return std::string(info.param.name); });

// The 朔 moments of a year are the service's new moons to the second, and a
// 朔 falls on a day exactly when SolarToLunar makes it day 1 of a month.
void CheckNewMoonsAreMonthStarts(int year) {
  const std::span<const MoonPhase> phases = MoonPhasesOfYear(year);
  const YearEvents& events = EventsOfYear(year);
  int newMoons = 0;
  for (const MoonPhase& p : phases) {
    if (p.kind != kPhaseNewMoon) continue;
    ASSERT_LT(newMoons, events.newMoonCount) << year;
    ASSERT_EQ(LocalSecondsOf(p.moment), events.newMoon[newMoons]) << year;
    ++newMoons;
  }
  ASSERT_EQ(newMoons, events.newMoonCount) << year;

  for (int day = DayNumber(Day(year, 1, 1)); day <= DayNumber(Day(year, 12, 31)); ++day) {
    const std::optional<MoonPhase> phase = MoonPhaseOfDay(day);
    const bool newMoonDay = phase.has_value() && phase->kind == kPhaseNewMoon;
    ASSERT_EQ(newMoonDay, SolarToLunar(day).day == 1) << year << " day " << day;
  }
}

TEST(MoonPhases, NewMoonsAreTheMonthStartsOfACentury) {
  for (int year = 1901; year <= 2000; ++year) CheckNewMoonsAreMonthStarts(year);
}

// The years of the short series: near both ends of the range and spread
// over it.
TEST(MoonPhases, NewMoonsAreTheMonthStartsOutsideTheTable) {
  for (int year : {100, 101, 102, 9997, 9998, 9999}) CheckNewMoonsAreMonthStarts(year);
  for (int year = 199; year < 9999; year += 397) CheckNewMoonsAreMonthStarts(year);
}

// A year's list: 49 or 50 phases, all on days of the year, strictly in
// time order, the kinds following each other across the years; and every
// day of the year answers MoonPhaseOfDay as the list says.
TEST(MoonPhases, YearListsFollowEachOther) {
  for (int first : {100, 1799, 2024, 2199, 5000, 9997}) {
    int previousKind = -1;
    LocalSeconds previous = 0;
    for (int year = first; year <= first + 2 && year <= kLastYear; ++year) {
      const std::span<const MoonPhase> phases = MoonPhasesOfYear(year);
      ASSERT_TRUE(phases.size() == 49 || phases.size() == 50) << year << ": " << phases.size();
      for (const MoonPhase& p : phases) {
        ASSERT_EQ(YearOf(p.moment), year);
        if (previousKind >= 0) {
          ASSERT_EQ(p.kind, (previousKind + 1) % 4) << year;
          const double gap = (LocalSecondsOf(p.moment) - previous) / 86400.0;
          ASSERT_GT(gap, 6.4) << year;
          ASSERT_LT(gap, 8.4) << year;
        }
        previousKind = p.kind;
        previous = LocalSecondsOf(p.moment);
      }

      std::size_t next = 0;
      for (int day = DayNumber(Day(year, 1, 1)); day <= DayNumber(Day(year, 12, 31)); ++day) {
        // 18:00 of the day: the time of day does not count. (Below zero a
        // DateValue's fraction counts backwards from its whole part.)
        const std::optional<MoonPhase> phase = MoonPhaseOfDay(day >= 0 ? day + 0.75 : day - 0.75);
        if (next < phases.size() && DayNumber(phases[next].moment) == day) {
          ASSERT_TRUE(phase.has_value()) << year << " day " << day;
          ASSERT_EQ(phase->kind, phases[next].kind);
          ASSERT_EQ(phase->moment, phases[next].moment);
          ++next;
        } else {
          ASSERT_FALSE(phase.has_value()) << year << " day " << day;
        }
      }
      ASSERT_EQ(next, phases.size());
    }
  }
}

TEST(MoonPhases, OutsideTheRangeNothing) {
  for (int year : {99, 10000, 0, -5, INT_MIN, INT_MAX})
    EXPECT_TRUE(MoonPhasesOfYear(year).empty()) << year;
  for (DateValue day : {kFirstDate - 1, kLastDate + 1, -1e12, 1e12,
                        std::numeric_limits<double>::quiet_NaN(),
                        std::numeric_limits<double>::infinity()})
    EXPECT_FALSE(MoonPhaseOfDay(day).has_value()) << day;
  // The first and last days themselves are covered: their years have phases.
  EXPECT_FALSE(MoonPhasesOfYear(kFirstYear).empty());
  EXPECT_FALSE(MoonPhasesOfYear(kLastYear).empty());
}

}  // namespace

// A moment less than half a second before midnight reads as the next day,
// as its lunar date does.
TEST(MoonPhases, TheDayOfAMomentIsReadToTheSecond) {
  const DateValue newMoonDay = Day(2024, 1, 11);  // 朔 2024-01-11 19:57:24
  EXPECT_EQ(DayNumber(newMoonDay - 1 + 0.9999999), DayNumber(newMoonDay));  // 23:59:59.99
  ASSERT_TRUE(MoonPhaseOfDay(newMoonDay - 1 + 0.9999999).has_value());
  EXPECT_EQ(MoonPhaseOfDay(newMoonDay - 1 + 0.9999999)->kind, kPhaseNewMoon);
  EXPECT_FALSE(MoonPhaseOfDay(newMoonDay - 1 + 0.999).has_value());  // 23:58:33
}
