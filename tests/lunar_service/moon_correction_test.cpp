// The Moon held to the JPL ephemeris DE431: new and full moons far from 2000
// within a second in TT, and the short series on the same mean longitude.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "core/date_conversions.h"
#include "lunar_service/ephemeris.h"
#include "lunar_service/year_events.h"

namespace {

constexpr double kPi = 3.141592653589793;

struct PhaseInTT {
  const char* name;
  int year, month, day, hour, minute;
  double second;
  double elongation;  // 0 new moon, pi full moon
};

// The moments of DE431 (TT), from the JPL ephemeris.
const PhaseInTT kDe431[] = {
    {"new_moon_1850_01_13", 1850, 1, 13, 11, 19, 42.8, 0},
    {"new_moon_2100_01_10", 2100, 1, 10, 12, 58, 55.4, 0},
    {"new_moon_2150_01_28", 2150, 1, 28, 19, 20, 59.8, 0},
    {"full_moon_2150_01_13", 2150, 1, 13, 8, 40, 25.5, kPi},
};

// Days of TT from J2000.0, 2000-01-01 12:00 TT.
double DaysFromJ2000(const PhaseInTT& p) {
  return DayNumberOfDate(p.year, p.month, p.day) - DayNumberOfDate(2000, 1, 1) - 0.5 +
         (p.hour * 3600 + p.minute * 60 + p.second) / 86400.0;
}

// How many seconds after `tt` the theory reaches the phase: its elongation
// there, less the phase's, over the rate the elongation grows at.
double SecondsToPhase(const PhaseInTT& p, MoonTheory theory) {
  const double tt = DaysFromJ2000(p);
  auto offset = [&](double t) {
    return std::remainder(MoonSunElongationInLongitude(t, theory) - p.elongation, 2 * kPi);
  };
  const double h = 0.01;  // days
  const double rate = (offset(tt + h) - offset(tt - h)) / (2 * h * 86400.0);
  return -offset(tt) / rate;
}

class De431Phases : public testing::TestWithParam<PhaseInTT> {};

// Within a second with the corrected mean longitude; ELP 2000-82B as
// published ran 2.8 to 5.7 s early at these four.
TEST_P(De431Phases, WithinASecondInTT) {
  EXPECT_LE(std::fabs(SecondsToPhase(GetParam(), MoonTheory::kFull)), 1.0);
  EXPECT_LT(SecondsToPhase(GetParam(), MoonTheory::kFullAsPublished), -2.5);
}

INSTANTIATE_TEST_SUITE_P(LunarService, De431Phases, testing::ValuesIn(kDe431),
                         [](const testing::TestParamInfo<PhaseInTT>& info) { return std::string(info.param.name); });

// The short series used outside 1800..2200 follows the full theory's mean
// longitude over the millennia: a year's new moons scatter by its truncated
// periodic terms (under 20 s) about a mean within 10 s, where before the
// correction it drifted 400 s by 500 and 3500.
TEST(MoonCorrection, ShortSeriesKeepsTheFullTheorysMeanLongitude) {
  for (int year : {700, 3300}) {
    const YearEvents full = ComputeYearEvents(year, MoonTheory::kFull);
    const YearEvents shortSeries = ComputeYearEvents(year, MoonTheory::kShort);
    ASSERT_EQ(full.newMoonCount, shortSeries.newMoonCount) << year;
    long long sum = 0;
    for (int i = 0; i < full.newMoonCount; ++i) {
      EXPECT_LE(std::llabs(shortSeries.newMoon[i] - full.newMoon[i]), 25) << year;
      sum += shortSeries.newMoon[i] - full.newMoon[i];
    }
    EXPECT_LE(std::llabs(sum / full.newMoonCount), 10) << year;
  }
}

// The correction is the published constants' sum (arcseconds): at J2000 the
// ELP/MPP02 constant alone; a century on, its rate and half the difference
// of the tidal accelerations (-25.82 and -23.8946"/cy^2) too.
TEST(MoonCorrection, MeanLongitudeCorrection) {
  EXPECT_DOUBLE_EQ(MoonMeanLongitudeCorrection(0.0, MoonTheory::kFull), -0.07008);
  EXPECT_NEAR(MoonMeanLongitudeCorrection(36525.0, MoonTheory::kFull), -0.07008 - 0.35106 - 0.9627, 1e-9);
  EXPECT_NEAR(MoonMeanLongitudeCorrection(-36525.0, MoonTheory::kFull), -0.07008 + 0.35106 - 0.9627, 1e-9);
  EXPECT_EQ(MoonMeanLongitudeCorrection(36525.0, MoonTheory::kFullAsPublished), 0.0);
}

}  // namespace
