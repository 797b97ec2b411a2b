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

// Morrison & Stephenson's parabola before 1600, the telescopic era's steps,
// a tenth of a second for the observed years and at least a minute after.
TEST(DeltaTUncertainty, PublishedEstimates) {
  EXPECT_NEAR(DeltaTUncertaintySeconds(1000.0), 53.8, 0.1);  // the canon's table: 54
  EXPECT_NEAR(DeltaTUncertaintySeconds(0.0), 265.0, 0.5);    // 265
  EXPECT_DOUBLE_EQ(DeltaTUncertaintySeconds(1500.0), 20.0);
  EXPECT_NEAR(DeltaTUncertaintySeconds(1700.0), 5.0, 1e-9);
  EXPECT_NEAR(DeltaTUncertaintySeconds(1800.0), 1.0, 1e-9);
  EXPECT_NEAR(DeltaTUncertaintySeconds(1850.0), std::sqrt(0.1), 1e-9);
  EXPECT_DOUBLE_EQ(DeltaTUncertaintySeconds(1950.0), 0.1);
  EXPECT_DOUBLE_EQ(DeltaTUncertaintySeconds(kLastObservedDeltaTYear + 0.5), 0.1);
  EXPECT_DOUBLE_EQ(DeltaTUncertaintySeconds(kLastObservedDeltaTYear + 1.5), 60.0);
  EXPECT_DOUBLE_EQ(DeltaTUncertaintySeconds(2100.0), 60.0);
  EXPECT_NEAR(DeltaTUncertaintySeconds(3000.0), 111.4, 0.1);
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
  EXPECT_EQ(doubt->uncertaintySeconds, 60.0);
}

INSTANTIATE_TEST_SUITE_P(LunarService, ConstructedMonthStart, testing::ValuesIn(kDoubtCases),
                         [](const testing::TestParamInfo<DoubtCase>& info) { return std::string(info.param.name); });

// The month starts of 1900..2100 in doubt: the two new moons within a minute
// of midnight after the observed years; none while Delta T is observed.
TEST(MonthStartDoubt, The1900To2100List) {
  const std::vector<DoubtfulMonthStart> list = DoubtfulMonthStarts(1900, 2100);
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].day, MakeDate(2057, 9, 29, 0, 0, 0));
  EXPECT_EQ(list[0].doubt.marginSeconds, 36);
  EXPECT_EQ(list[1].day, MakeDate(2089, 9, 4, 0, 0, 0));
  EXPECT_EQ(list[1].doubt.marginSeconds, 55);
  for (const DoubtfulMonthStart& start : list) {
    EXPECT_EQ(start.doubt.cause, DoubtCause::kNewMoon);
    EXPECT_EQ(MonthStartDoubtOfDay(start.day)->marginSeconds, start.doubt.marginSeconds);
  }
  EXPECT_FALSE(MonthStartDoubtOfDay(MakeDate(2057, 9, 28, 0, 0, 0)));
  EXPECT_FALSE(MonthStartDoubtOfDay(MakeDate(2057, 9, 30, 0, 0, 0)));
  EXPECT_FALSE(MonthStartDoubtOfDay(MakeDate(10000, 1, 1, 0, 0, 0)));
  EXPECT_TRUE(DoubtfulMonthStarts(2100, 1900).empty());
}

}  // namespace
