// ISO 8601 weeks and the columns of a month laid out from Sunday or Monday.
#include <gtest/gtest.h>

#include <chrono>

#include "core/weeks.h"

namespace {

TEST(Weeks, IsoWeekAtYearEnds) {
  struct Case {
    const char* name;
    int y, m, d;
    IsoWeek week;
  } const cases[] = {
      {"2020-12-31, a Thursday, is week 53", 2020, 12, 31, {2020, 53}},
      {"2021-01-03, a Sunday, is week 53 of 2020", 2021, 1, 3, {2020, 53}},
      {"2021-01-04, the Monday after, is week 1", 2021, 1, 4, {2021, 1}},
      {"2024-12-30, a Monday, is week 1 of 2025", 2024, 12, 30, {2025, 1}},
      {"2024-12-29, the Sunday before, is week 52", 2024, 12, 29, {2024, 52}},
      {"2026-01-01, a Thursday, is week 1", 2026, 1, 1, {2026, 1}},
      {"2027-01-01, a Friday, is week 53 of 2026", 2027, 1, 1, {2026, 53}},
      {"a day in December", 2026, 12, 14, {2026, 51}},
      {"0100-01-01, a Friday, is week 53 of the year 99", 100, 1, 1, {99, 53}},
      {"9999-12-31, a Friday, is week 52", 9999, 12, 31, {9999, 52}},
  };
  for (const auto& c : cases) EXPECT_EQ(IsoWeekOfDate(c.y, c.m, c.d), c.week) << c.name;
}

// Every day of 0100..9999, walked in order: the week goes up by one on each
// Monday and only then, back to 1 when the week-numbering year changes, and
// that year holds 53 weeks exactly when it starts on a Thursday, or on a
// Wednesday in a leap year.
TEST(Weeks, IsoWeeksOfEveryDay) {
  using namespace std::chrono;
  IsoWeek previous = IsoWeekOfDate(99, 12, 31);
  for (sys_days day = year{100} / January / 1; day <= sys_days{year{9999} / December / 31}; day += days{1}) {
    const year_month_day ymd{day};
    const IsoWeek week = IsoWeekOfDate(static_cast<int>(ymd.year()), static_cast<int>(unsigned(ymd.month())),
                                       static_cast<int>(unsigned(ymd.day())));
    if (weekday{day} != Monday) {
      ASSERT_EQ(week, previous) << static_cast<int>(ymd.year()) << "-" << unsigned(ymd.month()) << "-" << unsigned(ymd.day());
    } else if (week.year == previous.year) {
      ASSERT_EQ(week.week, previous.week + 1);
    } else {
      ASSERT_EQ(week, (IsoWeek{previous.year + 1, 1}));
      const weekday jan1{sys_days{year{previous.year} / January / 1}};
      const bool long_year = jan1 == Thursday || (jan1 == Wednesday && year{previous.year}.is_leap());
      ASSERT_EQ(previous.week, long_year ? 53 : 52) << previous.year;
    }
    previous = week;
  }
}

TEST(Weeks, ColumnsOfBothLayouts) {
  EXPECT_EQ(WeekColumn(1, false), 0);  // Sunday
  EXPECT_EQ(WeekColumn(7, false), 6);  // Saturday
  EXPECT_EQ(WeekColumn(2, true), 0);   // Monday
  EXPECT_EQ(WeekColumn(1, true), 6);   // Sunday
  struct Case {
    const char* name;
    int y, m;
    int sundayFirst, mondayFirst;
  } const cases[] = {
      {"2026-02-01, a Sunday", 2026, 2, 0, 6},
      {"2026-06-01, a Monday", 2026, 6, 1, 0},
      {"0100-01-01, a Friday", 100, 1, 5, 4},
      {"9999-12-01, a Wednesday", 9999, 12, 3, 2},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FirstColumnOfMonth(c.y, c.m, false), c.sundayFirst) << c.name;
    EXPECT_EQ(FirstColumnOfMonth(c.y, c.m, true), c.mondayFirst) << c.name;
  }
}

// A row's week is that of its Monday, also where the Monday lies in another
// month or before the year 100.
TEST(Weeks, WeekOfARow) {
  EXPECT_EQ(IsoWeekOfRow(2026, 2, 0, false), (IsoWeek{2026, 6}));  // Sun 1 .. Sat 7: Monday the 2nd
  EXPECT_EQ(IsoWeekOfRow(2026, 2, 0, true), (IsoWeek{2026, 5}));   // Mon 26 Jan .. Sun 1
  EXPECT_EQ(IsoWeekOfRow(2026, 2, 5, true), (IsoWeek{2026, 10}));  // the sixth row: 2 .. 8 March
  EXPECT_EQ(IsoWeekOfRow(2021, 1, 0, true), (IsoWeek{2020, 53}));
  EXPECT_EQ(IsoWeekOfRow(100, 1, 0, true), (IsoWeek{99, 53}));     // Monday 0099-12-28
  EXPECT_EQ(IsoWeekOfRow(9999, 12, 4, true), (IsoWeek{9999, 52})); // Monday 9999-12-27
}

}  // namespace
