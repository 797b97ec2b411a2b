// The month starts that Delta T's uncertainty could move: constructed
// events, the days of 1900..2100, and the published uncertainty itself.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/date_arithmetic.h"
#include "core/date_conversions.h"
#include "lunar_service/delta_t_uncertainty.h"
#include "lunar_service/local_time.h"
#include "lunar_service/month_start_doubt.h"

namespace {

LocalSeconds At(int y, int m, int d, int hh, int mm, int ss) {
  return LocalSecondsOf(MakeDate(y, m, d, hh, mm, ss));
}

// The published standard errors, each held to the table's own rounding:
// Espenak & Meeus, "Uncertainty in Delta T" (NASA Five Millennium Canon),
// Table 1 after Morrison & Stephenson (2004) and Table 2 after Stephenson &
// Houlden (1986), and the 20 s of the decade fluctuations up to 1600.
TEST(DeltaTUncertainty, PublishedTables) {
  struct Row {
    double year, sigma, rounding;
  } const rows[] = {
      {-1000, 636, 0.5}, {-500, 431, 0.5}, {0, 265, 0.5},   {500, 139, 0.5},   {1000, 54, 0.5},
      {1200, 31, 0.5},   {1400, 20, 0.5},  {1600, 20, 0.5}, {1700, 5, 0.5},    {1800, 1, 0.5},
      {1900, 0.1, 0.05}, {1950, 0.1, 0.05}, {2025.5, 0.1, 0.05},
  };
  for (const Row& r : rows) EXPECT_NEAR(DeltaTUncertaintySeconds(r.year), r.sigma, r.rounding) << r.year;
  // Between the telescopic era's steps it lies between its neighbours.
  EXPECT_GT(DeltaTUncertaintySeconds(1850.0), 0.1);
  EXPECT_LT(DeltaTUncertaintySeconds(1850.0), 1.0);
}

// After the last observed year Delta T is a prediction, and the published
// ones part widely: for 2097 from about 92 s (the service's table, as Swiss
// Ephemeris' IERS-based table) to 195 s (Espenak & Meeus 2006) and 225 s
// (Morrison & Stephenson's long-term parabola). The uncertainty starts at
// the observed tenth of a second and grows every year without a step; in
// 2097 it is more than the 86 s by which the new moon of 2097-08-08 follows
// midnight (DE431, Delta T 92 s), yet less than the whole range of the
// predictions; the new moons of 2057-09-29 (36 s) and 2089-09-04 (55 s)
// stay inside it.
TEST(DeltaTUncertainty, GrowsAfterTheLastObservation) {
  const double start = kLastObservedDeltaTYear + 1.0;
  EXPECT_NEAR(DeltaTUncertaintySeconds(start), 0.1, 0.05);
  EXPECT_LT(DeltaTUncertaintySeconds(start + 1.0), 5.0);
  double before = DeltaTUncertaintySeconds(start);
  for (double year = start + 0.25; year <= kLastYear + 1; year += 0.25) {
    const double now = DeltaTUncertaintySeconds(year);
    ASSERT_GE(now, before) << year;
    ASSERT_LT(now - before, 5.0) << year;  // no step
    before = now;
  }
  EXPECT_GT(DeltaTUncertaintySeconds(2057.74), 36.0);
  EXPECT_GT(DeltaTUncertaintySeconds(2089.67), 55.0);
  EXPECT_GT(DeltaTUncertaintySeconds(2097.60), 86.0);
  EXPECT_LT(DeltaTUncertaintySeconds(2097.60), 225.0 - 92.0);
  // Far ahead at least Morrison & Stephenson's 0.8 u^2 from the observed
  // years: some 5000 s by 9999.
  EXPECT_GT(DeltaTUncertaintySeconds(9999.0), 5000.0);
  EXPECT_GT(DeltaTUncertaintySeconds(std::nan("")), 0.0);
}

struct DoubtCase {
  const char* name;
  int firstDay[3];                 // the month's first day, year month day
  LocalSeconds newMoon;
  std::vector<TermMoment> terms;
  bool doubtful;
  DoubtCause cause;
  int margin;
};

const DoubtCase kDoubtCases[] = {
    {"new_moon_30_s_after_midnight_2057", {2057, 3, 27}, At(2057, 3, 27, 0, 0, 30), {}, true,
     DoubtCause::kNewMoon, 30},
    {"new_moon_40_s_before_the_next_midnight", {2057, 3, 27}, At(2057, 3, 27, 23, 59, 20), {}, true,
     DoubtCause::kNewMoon, 40},
    {"new_moon_a_minute_and_more_from_midnight", {2057, 3, 27}, At(2057, 3, 27, 0, 1, 0), {}, false,
     DoubtCause::kNewMoon, 0},
    {"ordinary_new_moon_at_noon", {2057, 3, 27}, At(2057, 3, 27, 12, 0, 0), {}, false, DoubtCause::kNewMoon, 0},
    {"new_moon_30_s_after_midnight_1990_observed", {1990, 3, 26}, At(1990, 3, 26, 0, 0, 30), {}, false,
     DoubtCause::kNewMoon, 0},
    {"principal_term_20_s_before_the_month", {2057, 3, 27}, At(2057, 3, 27, 9, 0, 0),
     {{2, At(2057, 2, 18, 10, 0, 0)}, {4, At(2057, 3, 26, 23, 59, 40)}}, true, DoubtCause::kPrincipalTerm, 20},
    {"odd_term_at_midnight_counts_not", {2057, 3, 27}, At(2057, 3, 27, 9, 0, 0),
     {{5, At(2057, 3, 27, 0, 0, 10)}}, false, DoubtCause::kNewMoon, 0},
    {"principal_term_at_a_midnight_inside_the_month", {2057, 3, 27}, At(2057, 3, 27, 9, 0, 0),
     {{4, At(2057, 3, 28, 0, 0, 10)}}, false, DoubtCause::kNewMoon, 0},
    {"nearer_event_wins", {2057, 3, 27}, At(2057, 3, 27, 0, 0, 50),
     {{4, At(2057, 3, 27, 0, 0, 5)}}, true, DoubtCause::kPrincipalTerm, 5},
};

class ConstructedMonthStart : public testing::TestWithParam<DoubtCase> {};

TEST_P(ConstructedMonthStart, FlaggedWhenNearerThanDeltaTsUncertainty) {
  const DoubtCase& c = GetParam();
  const int day = DayNumberOfDate(c.firstDay[0], c.firstDay[1], c.firstDay[2]);
  const std::optional<MonthStartDoubt> doubt = MonthStartDoubtOf(day, c.newMoon, c.terms);
  ASSERT_EQ(doubt.has_value(), c.doubtful);
  if (!doubt) return;
  EXPECT_EQ(doubt->cause, c.cause);
  EXPECT_EQ(doubt->marginSeconds, c.margin);
  // The uncertainty at the event, not at another year.
  const double when = c.firstDay[0] + (c.firstDay[1] - 1) / 12.0 + (c.firstDay[2] - 1) / 365.0;
  EXPECT_NEAR(doubt->uncertaintySeconds, DeltaTUncertaintySeconds(when), 0.5);
}

INSTANTIATE_TEST_SUITE_P(LunarService, ConstructedMonthStart, testing::ValuesIn(kDoubtCases),
                         [](const testing::TestParamInfo<DoubtCase>& info) { return std::string(info.param.name); });

// The month starts of 1900..2100 in doubt: the three new moons within a
// minute or two of midnight after the observed years; none while Delta T is
// observed (2024 is calm).
TEST(MonthStartDoubt, The1900To2100List) {
  const std::vector<DoubtfulMonthStart> list = DoubtfulMonthStarts(1900, 2100);
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[0].day, MakeDate(2057, 9, 29, 0, 0, 0));
  EXPECT_EQ(list[0].doubt.marginSeconds, 36);
  EXPECT_EQ(list[1].day, MakeDate(2089, 9, 4, 0, 0, 0));
  EXPECT_EQ(list[1].doubt.marginSeconds, 55);
  EXPECT_EQ(list[2].day, MakeDate(2097, 8, 8, 0, 0, 0));
  EXPECT_EQ(list[2].doubt.marginSeconds, 86);
  for (const DoubtfulMonthStart& start : list) {
    EXPECT_EQ(start.doubt.cause, DoubtCause::kNewMoon);
    EXPECT_EQ(MonthStartDoubtOfDay(start.day)->marginSeconds, start.doubt.marginSeconds);
  }
  EXPECT_TRUE(DoubtfulMonthStarts(2024, 2024).empty());
  EXPECT_FALSE(MonthStartDoubtOfDay(MakeDate(2057, 9, 28, 0, 0, 0)));
  EXPECT_FALSE(MonthStartDoubtOfDay(MakeDate(2057, 9, 30, 0, 0, 0)));
  EXPECT_FALSE(MonthStartDoubtOfDay(MakeDate(10000, 1, 1, 0, 0, 0)));
  EXPECT_TRUE(DoubtfulMonthStarts(2100, 1900).empty());
}

}  // namespace
