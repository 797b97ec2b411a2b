#include <gtest/gtest.h>

#include <algorithm>

#include "core/date_arithmetic.h"
#include "lunar_service/lunar_service.h"
#include "month_view/grid_steps.h"

namespace {

DateValue Date(int y, int m, int d) { return MakeDate(y, m, d, 0, 0, 0); }

struct StepCase {
  const char* name;
  int y, m, d;
  GridStep step;
  int count;
  bool lunar;
  int ey, em, ed;
};

// The first day of the lunar month holding `day`, as a day number.
int MonthStart(DateValue day) { return DayNumber(day) - (SolarToLunar(day).day - 1); }

}  // namespace

TEST(GridSteps, Table) {
  const StepCase cases[] = {
      {"a day over the turn of the year", 2006, 12, 31, GridStep::kDay, 1, false, 2007, 1, 1},
      {"a week back over a month", 2006, 8, 3, GridStep::kWeek, -1, false, 2006, 7, 27},
      {"31 January + a month", 2006, 1, 31, GridStep::kMonth, 1, false, 2006, 2, 28},
      {"31 January 2000 + a month", 2000, 1, 31, GridStep::kMonth, 1, false, 2000, 2, 29},
      {"a month back over the year", 2006, 1, 15, GridStep::kMonth, -1, false, 2005, 12, 15},
      {"twelve months", 2006, 3, 31, GridStep::kMonth, 12, false, 2007, 3, 31},
      {"29 February + a year", 2004, 2, 29, GridStep::kYear, 1, false, 2005, 2, 28},
      {"a month before 0100-01 stops", 100, 1, 20, GridStep::kMonth, -1, false, 100, 1, 1},
      {"a day before 0100-01-01 stops", 100, 1, 1, GridStep::kDay, -1, false, 100, 1, 1},
      {"a week past 9999-12-31 stops", 9999, 12, 28, GridStep::kWeek, 1, false, 9999, 12, 31},
      {"a year past 9999 stops", 9999, 3, 5, GridStep::kYear, 1, false, 9999, 12, 31},
      {"lunar: 七月十五 to 闰七月十五", 2006, 8, 8, GridStep::kMonth, 1, true, 2006, 9, 7},
      {"lunar: 闰七月十五 to 八月十五", 2006, 9, 7, GridStep::kMonth, 1, true, 2006, 10, 6},
      {"lunar: 八月十五 back to 闰七月十五", 2006, 10, 6, GridStep::kMonth, -1, true, 2006, 9, 7},
      {"lunar: 七月三十 to 闰七月廿九", 2006, 8, 23, GridStep::kMonth, 1, true, 2006, 9, 21},
      {"lunar: 闰七月十五 + a year is 七月十五", 2006, 9, 7, GridStep::kYear, 1, true, 2007, 8, 27},
      {"lunar: 中秋 2006 + 18 years is 中秋 2024", 2006, 10, 6, GridStep::kYear, 18, true, 2024, 9, 17},
      {"lunar: a day before lunar 0100-01-01 stops", 100, 1, 27, GridStep::kDay, -1, true, 100, 1, 27},
      {"lunar: a month before lunar month 1 of 100 stops", 100, 2, 10, GridStep::kMonth, -1, true, 100, 1, 27},
  };
  for (const StepCase& c : cases) {
    const DateValue got = StepSelectedDay(Date(c.y, c.m, c.d), c.step, c.count, c.lunar);
    EXPECT_EQ(YearOf(got), c.ey) << c.name;
    EXPECT_EQ(MonthOf(got), c.em) << c.name;
    EXPECT_EQ(DayOf(got), c.ed) << c.name;
  }
  EXPECT_EQ(FirstSelectableDay(true), Date(100, 1, 27));
}

// Every day of 1901..2100: a Gregorian month forward lands in the next
// month on the same day held to its length, and back again where nothing
// was held.
TEST(GridSteps, EveryGregorianMonthStep) {
  for (int n = DayNumber(Date(1901, 1, 1)); n <= DayNumber(Date(2100, 12, 31)); ++n) {
    const DateValue day = n;
    const DateValue next = StepSelectedDay(day, GridStep::kMonth, 1, false);
    const int y = YearOf(day) + (MonthOf(day) == 12), m = MonthOf(day) % 12 + 1;
    ASSERT_EQ(YearOf(next), y) << n;
    ASSERT_EQ(MonthOf(next), m) << n;
    ASSERT_EQ(DayOf(next), std::min(DayOf(day), DaysInMonth(y, m))) << n;
    if (DayOf(day) <= 28) {
      ASSERT_EQ(StepSelectedDay(next, GridStep::kMonth, -1, false), day) << n;
    }
  }
}

// Every day of 1901..2100: a lunar month forward lands in the lunar month
// that follows (leap months in their place), on the same lunar day held to
// that month's length; back again where nothing was held.
TEST(GridSteps, EveryLunarMonthStep) {
  for (int n = DayNumber(Date(1901, 1, 1)); n <= DayNumber(Date(2100, 12, 31)); ++n) {
    const DateValue day = n;
    const LunarDate here = SolarToLunar(day);
    const DateValue next = StepSelectedDay(day, GridStep::kMonth, 1, true);
    const int nextStart = MonthStart(day) + LunarMonthDays(here.year, here.month, here.leap);
    ASSERT_EQ(MonthStart(next), nextStart) << n;
    const LunarDate there = SolarToLunar(next);
    ASSERT_EQ(there.day, std::min(here.day, LunarMonthDays(there.year, there.month, there.leap))) << n;
    if (here.day <= 29) {
      ASSERT_EQ(StepSelectedDay(next, GridStep::kMonth, -1, true), day) << n;
    }
  }
}
