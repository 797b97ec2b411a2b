// SolarMonthOfDay and LatestTermOnOrBefore, walked day by day and held to
// the service's own term days and month pairs: the solar month turns on the
// civil day of its 节, where the month pair of a moment turns at the term's
// moment. Over the lunar table's years and at both ends of the range.
#include <gtest/gtest.h>

#include "core/date_arithmetic.h"
#include "core/date_conversions.h"
#include "lunar_service/day_pairs.h"
#include "lunar_service/solar_month.h"
#include "lunar_service/term_of_day.h"

namespace {

// The month pair's branch (0 子 .. 11 亥) at a second of a civil day.
int MonthPairBranchAt(int dayNumber, int hour, int minute, int second) {
  const DateValue moment = dayNumber + (hour * 3600 + minute * 60 + second) / 86400.0;
  return PairPlacesOfMoment(moment).month % 12;
}

// The 节 after a 节: 立春 (1) .. 大雪 (21), 小寒 (23), 立春.
int NextJie(int jie) { return jie == 23 ? 1 : jie == 21 ? 23 : jie + 2; }

}  // namespace

TEST(SolarMonth, TurnsOnTheCivilDayOfItsJie) {
  struct Span {
    int firstYear, lastYear;
  } const spans[] = {{100, 101}, {1881, 2060}, {9998, 9999}};
  for (const Span& span : spans) {
    TermOnDay latest;  // the latest term the walk has passed
    for (int n = DayNumberOfDate(span.firstYear, 1, 1); n <= DayNumberOfDate(span.lastYear, 12, 31); ++n) {
      if (const int term = SolarTermOfDayNumber(n); term != 0) latest = {term, n};
      const SolarMonth month = SolarMonthOfDay(n);
      ASSERT_LE(month.firstDay, n) << n;
      ASSERT_LT(n, month.nextFirstDay) << n;
      ASSERT_EQ(month.branch, SolarMonthBranch(n)) << n;
      // Its first day and the next month's carry the two 节 in turn.
      ASSERT_EQ(SolarTermOfDayNumber(month.firstDay), month.openingTerm) << n;
      ASSERT_EQ(month.openingTerm % 2, 1) << n;
      ASSERT_EQ(SolarTermOfDayNumber(month.nextFirstDay), NextJie(month.openingTerm)) << n;
      // The term's moment lies inside its civil day: at the day's last
      // second the month pair names the solar month of the day; at 00:00 it
      // does too, except on the 节's day, where it still names the month
      // before.
      ASSERT_EQ(MonthPairBranchAt(n, 23, 59, 59), month.branch) << n;
      ASSERT_EQ(MonthPairBranchAt(n, 0, 0, 0), n == month.firstDay ? (month.branch + 11) % 12 : month.branch) << n;
      if (latest.term == 0) continue;  // until the walk has passed a term
      const TermOnDay found = LatestTermOnOrBefore(n);
      ASSERT_EQ(found.term, latest.term) << n;
      ASSERT_EQ(found.day, latest.day) << n;
    }
  }
}

// 立春 2024 came at 02-04 16:27 (the 寅 month), 小寒 at 01-06 04:49 (丑); near
// 9999 the 小寒 of a year falls in the December before it.
TEST(SolarMonth, NamedDays) {
  struct Case {
    const char* name;
    int y, m, d;
    int branch, openingTerm;
  } const cases[] = {
      {"the day before 立春 2024", 2024, 2, 3, 1, 23},
      {"立春 2024", 2024, 2, 4, 2, 1},
      {"the day before 小寒 2024", 2024, 1, 5, 0, 21},
      {"小寒 2024", 2024, 1, 6, 1, 23},
      {"白露 2024", 2024, 9, 7, 9, 15},
      {"the first day of the range", 100, 1, 1, 0, 21},
      {"the last day of the range", 9999, 12, 31, 1, 23},
  };
  for (const Case& c : cases) {
    const SolarMonth month = SolarMonthOfDay(DayNumberOfDate(c.y, c.m, c.d));
    EXPECT_EQ(month.branch, c.branch) << c.name;
    EXPECT_EQ(month.openingTerm, c.openingTerm) << c.name;
  }
  // Days outside the range are taken as its ends.
  EXPECT_EQ(SolarMonthOfDay(DayNumberOfDate(99, 6, 1)).firstDay, SolarMonthOfDay(DayNumberOfDate(100, 1, 1)).firstDay);
  EXPECT_EQ(SolarMonthOfDay(DayNumberOfDate(10000, 6, 1)).firstDay,
            SolarMonthOfDay(DayNumberOfDate(9999, 12, 31)).firstDay);
}
