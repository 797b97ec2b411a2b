// Facts of the published Chinese calendar that the astronomical computation
// must reproduce: leap months, new years, and events that fall seconds from
// midnight. Leap months and new years as in the Purple Mountain
// Observatory's almanac and the Hong Kong Observatory's tables.
#include <gtest/gtest.h>

#include "core/date_arithmetic.h"
#include "lunar_service/lunar_service.h"

namespace {

DateValue Day(int y, int m, int d) { return MakeDate(y, m, d, 0, 0, 0); }

struct LunarFact {
  const char* name;
  int year, month, day;  // Gregorian
  int lunarYear, lunarMonth, lunarDay;
  bool leap;
};

class LunarFacts : public testing::TestWithParam<LunarFact> {};

TEST_P(LunarFacts, SolarToLunarAndBack) {
  const LunarFact& f = GetParam();
  const LunarDate l = SolarToLunar(Day(f.year, f.month, f.day));
  EXPECT_EQ(l.year, f.lunarYear);
  EXPECT_EQ(l.month, f.lunarMonth);
  EXPECT_EQ(l.day, f.lunarDay);
  EXPECT_EQ(l.leap, f.leap);
  DateValue solar = 0;
  EXPECT_EQ(LunarToSolar(f.lunarYear, f.lunarMonth, f.lunarDay, f.leap, solar), kLunarConverted);
  EXPECT_EQ(solar, Day(f.year, f.month, f.day));
}

INSTANTIATE_TEST_SUITE_P(
    PublishedCalendar, LunarFacts,
    testing::Values(
        LunarFact{"leap_7_of_2006", 2006, 8, 24, 2006, 7, 1, true},
        LunarFact{"month_7_of_2006", 2006, 7, 25, 2006, 7, 1, false},
        LunarFact{"month_8_of_2006", 2006, 9, 22, 2006, 8, 1, false},
        LunarFact{"last_day_of_month_7_2006", 2006, 8, 23, 2006, 7, 30, false},
        LunarFact{"leap_4_of_2020", 2020, 5, 23, 2020, 4, 1, true},
        LunarFact{"leap_2_of_2023", 2023, 3, 22, 2023, 2, 1, true},
        LunarFact{"leap_11_of_2033", 2033, 12, 22, 2033, 11, 1, true},
        LunarFact{"day_before_leap_11_of_2033", 2033, 12, 21, 2033, 11, 30, false},
        LunarFact{"new_year_2034_after_leap_11", 2034, 2, 19, 2034, 1, 1, false},
        LunarFact{"leap_10_of_1984", 1984, 11, 23, 1984, 10, 1, true},
        LunarFact{"new_year_1985_no_second_leap", 1985, 2, 20, 1985, 1, 1, false},
        LunarFact{"new_year_2024", 2024, 2, 10, 2024, 1, 1, false},
        LunarFact{"new_year_2025", 2025, 1, 29, 2025, 1, 1, false},
        LunarFact{"new_year_2026", 2026, 2, 17, 2026, 1, 1, false},
        LunarFact{"new_year_eve_2026", 2026, 2, 16, 2025, 12, 29, false},
        LunarFact{"day_before_2006_new_year", 2006, 1, 28, 2005, 12, 29, false},
        LunarFact{"2006_month_1_day_20", 2006, 2, 17, 2006, 1, 20, false}),
    [](const testing::TestParamInfo<LunarFact>& info) { return std::string(info.param.name); });

// A year counted from one month 11 to the next with two months without a
// principal term has only the first as leap: lunar 1984 has leap 10 and no
// other, lunar 2033 leap 11 and lunar 2034 none.
TEST(LunarFacts, OnlyFirstMonthWithoutPrincipalTermIsLeap) {
  DateValue solar = 0;
  EXPECT_EQ(LunarToSolar(1984, 12, 1, true, solar), kLunarAdjusted);
  EXPECT_EQ(LunarToSolar(1985, 1, 1, true, solar), kLunarAdjusted);
  EXPECT_EQ(LunarToSolar(2033, 12, 1, true, solar), kLunarAdjusted);
  EXPECT_EQ(LunarToSolar(2034, 1, 1, true, solar), kLunarAdjusted);
  EXPECT_EQ(LunarToSolar(2034, 10, 1, true, solar), kLunarAdjusted);
}

// The new moon of 2057-09-29 falls about half a minute after midnight
// (Beijing time, with the compiled-in Delta T): the month begins that day.
TEST(LunarFacts, NewMoonSecondsAfterMidnightOpensTheMonth) {
  EXPECT_EQ(SolarToLunar(Day(2057, 9, 29)).day, 1);
  EXPECT_GE(SolarToLunar(Day(2057, 9, 28)).day, 29);
}

struct TermFact {
  const char* name;
  int year, term;
  int month, day, hour, minute, second;  // Beijing time
  int toleranceSeconds;
};

class TermFacts : public testing::TestWithParam<TermFact> {};

// Published moments, to the second where only a precise computation puts
// the term on the right day.
TEST_P(TermFacts, MomentOnTheRightDay) {
  const TermFact& f = GetParam();
  const std::optional<DateValue> moment = SolarTermMoment(f.year, f.term);
  ASSERT_TRUE(moment.has_value());
  EXPECT_EQ(DayNumber(*moment), DayNumber(Day(f.year, f.month, f.day)));
  const double expected = MakeDate(f.year, f.month, f.day, f.hour, f.minute, f.second);
  EXPECT_NEAR((*moment - expected) * 86400.0, 0.0, f.toleranceSeconds);
}

INSTANTIATE_TEST_SUITE_P(
    PublishedCalendar, TermFacts,
    testing::Values(TermFact{"winter_solstice_1951", 1951, 22, 12, 23, 0, 0, 1, 1},
                    TermFact{"major_cold_1979", 1979, 24, 1, 20, 23, 59, 55, 2},
                    TermFact{"winter_solstice_2021", 2021, 22, 12, 21, 23, 59, 30, 30},
                    TermFact{"start_of_spring_2024", 2024, 1, 2, 4, 16, 26, 53, 60},
                    TermFact{"spring_equinox_2025", 2025, 4, 3, 20, 17, 1, 21, 60}),
    [](const testing::TestParamInfo<TermFact>& info) { return std::string(info.param.name); });

// The term that falls in a leap month still has its name.
TEST(LunarFacts, TermNameInsideLeapMonth) {
  // 2006 leap month 7 (from 2006-08-24) holds 白露 on 2006-09-08, lunar leap 7-16.
  EXPECT_EQ(SolarTermName(2006, 7, 16, true), "白露");
  EXPECT_EQ(SolarTermName(2006, 7, 16, false), "");
}

}  // namespace
