// SolarTermMoment and SolarTermName: every term in its Gregorian month and in
// order, names on the days of the terms, bad term numbers, and the January
// terms near 9999.
#include <gtest/gtest.h>

#include <climits>

#include "core/date_arithmetic.h"
#include "lunar_service/lunar_service.h"

namespace {

const char* const kNames[24] = {"立春", "雨水", "惊蛰", "春分", "清明", "谷雨", "立夏", "小满",
                                "芒种", "夏至", "小暑", "大暑", "立秋", "处暑", "白露", "秋分",
                                "寒露", "霜降", "立冬", "小雪", "大雪", "冬至", "小寒", "大寒"};

// Term 2m-3 opens Gregorian month m, 2m-2 is its mid-month term; 23 and 24
// are those of January.
int MonthOfTerm(int term) { return term >= 23 ? 1 : (term + 3) / 2; }

// Terms of year Y in time order: 23, 24, 1, 2 ... 22.
int TermInOrder(int i) { return i < 2 ? 23 + i : i - 1; }

TEST(SolarTerms, EveryTermInItsMonthAndInOrder) {
  for (int year = 100; year <= 9999; year += year < 1800 || year > 2200 ? 211 : 7) {
    DateValue previous = 0;
    for (int i = 0; i < 24; ++i) {
      const int term = TermInOrder(i);
      const std::optional<DateValue> moment = SolarTermMoment(year, term);
      ASSERT_TRUE(moment.has_value()) << year << " term " << term;
      // Far from the present the calendar slips against the seasons by days
      // (and Delta T grows to days): there only the order is checked.
      if (year >= 1000 && year <= 3000) {
        ASSERT_EQ(YearOf(*moment), year) << " term " << term;
        ASSERT_EQ(MonthOf(*moment), MonthOfTerm(term)) << year << " term " << term;
      }
      if (i > 0) {
        // Order keys, as DateValues below zero count their fraction backwards.
        const double gap = DateOrderKey(*moment) - DateOrderKey(previous);
        ASSERT_GT(gap, 14.0) << year << " term " << term;
        ASSERT_LT(gap, 16.5) << year << " term " << term;
      }
      previous = *moment;
    }
  }
}

TEST(SolarTerms, BadTermNumbersAndYearsReportFailure) {
  for (int term : {0, 25, -1, 100, INT_MIN, INT_MAX})
    EXPECT_FALSE(SolarTermMoment(2024, term).has_value()) << term;
  for (int year : {99, 10000, 0, -5, INT_MIN, INT_MAX})
    EXPECT_FALSE(SolarTermMoment(year, 1).has_value()) << year;
  EXPECT_TRUE(SolarTermMoment(100, 23).has_value());
  EXPECT_TRUE(SolarTermMoment(9999, 22).has_value());
}

// The path of the solar-term line: the moment, its lunar date, and the name
// of the term on that lunar day, for every term of 1881..2060.
TEST(SolarTerms, NameOnTheLunarDayOfEachTerm) {
  for (int year = 1881; year <= 2060; ++year) {
    for (int term = 1; term <= 24; ++term) {
      const DateValue moment = *SolarTermMoment(year, term);
      const LunarDate l = SolarToLunar(moment);
      ASSERT_EQ(SolarTermName(l.year, l.month, l.day, l.leap), kNames[term - 1]) << year << " term " << term;
      ASSERT_EQ(SolarTermOfDay(moment), term) << year << " term " << term;
      ASSERT_EQ(SolarTermTitle(term), kNames[term - 1]);
    }
  }
}

// Days between two terms have no name.
TEST(SolarTerms, OtherDaysHaveNoName) {
  int named = 0;
  for (DateValue day = MakeDate(2024, 1, 1, 0, 0, 0); day < MakeDate(2025, 1, 1, 0, 0, 0); day += 1) {
    const LunarDate l = SolarToLunar(day);
    if (!SolarTermName(l.year, l.month, l.day, l.leap).empty()) ++named;
    EXPECT_EQ(SolarTermOfDay(day) != 0, !SolarTermName(l.year, l.month, l.day, l.leap).empty());
  }
  EXPECT_EQ(named, 24);
}

// Over the millennia the Gregorian year slips against the seasons and Delta
// T grows to days: near 9999 the crossing of 285 degrees nearest early
// January (term 23) can fall on the last days of the year before. It is still
// term 23 of that year: about 15 days before term 24, with its name on its day.
TEST(SolarTerms, JanuaryTermsNear9999) {
  for (int year = 9990; year <= 9999; ++year) {
    const DateValue minorCold = *SolarTermMoment(year, 23);
    const DateValue majorCold = *SolarTermMoment(year, 24);
    EXPECT_GT(minorCold, MakeDate(year - 1, 12, 25, 0, 0, 0)) << year;
    EXPECT_LT(minorCold, MakeDate(year, 1, 8, 0, 0, 0)) << year;
    EXPECT_NEAR(majorCold - minorCold, 15.0, 1.0) << year;
    const LunarDate l = SolarToLunar(minorCold);
    EXPECT_EQ(SolarTermName(l.year, l.month, l.day, l.leap), "小寒") << year;
    EXPECT_EQ(SolarTermOfDay(minorCold), 23) << year;
  }
  // At least one of them falls in December of the year before.
  int inDecember = 0;
  for (int year = 9990; year <= 9999; ++year)
    if (YearOf(*SolarTermMoment(year, 23)) == year - 1) ++inDecember;
  EXPECT_GT(inDecember, 0);
}

}  // namespace
