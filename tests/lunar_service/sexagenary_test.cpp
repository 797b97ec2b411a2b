// SexagenaryParts and ZodiacAnimal: where each pair changes, and the anchors
// of the cycles (1949-10-01 a 甲子 day, 1900-01-01 a 甲戌 day).
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/date_arithmetic.h"
#include "lunar_service/lunar_service.h"

namespace {

DateValue At(int y, int m, int d, int hh = 0, int mm = 0, int ss = 0) {
  return MakeDate(y, m, d, hh, mm, ss);
}

struct Pairs {
  std::string year, month, day, hour;
};

Pairs PairsAt(DateValue moment) {
  Pairs p;
  SexagenaryParts(moment, &p.year, &p.month, &p.day, &p.hour);
  return p;
}

TEST(Sexagenary, DayPairAnchors) {
  EXPECT_EQ(PairsAt(At(1949, 10, 1)).day, "甲子");
  EXPECT_EQ(PairsAt(At(1949, 10, 2)).day, "乙丑");
  EXPECT_EQ(PairsAt(At(1949, 9, 30)).day, "癸亥");
  EXPECT_EQ(PairsAt(At(1900, 1, 1)).day, "甲戌");
  // Below zero: -1.25 is 1899-12-29 06:00, three days before 甲戌.
  EXPECT_EQ(PairsAt(-1.25).day, "辛未");
  EXPECT_EQ(PairsAt(-1.25).hour, "辛卯");
  // The day pair changes at midnight, not before.
  EXPECT_EQ(PairsAt(At(1949, 10, 1, 23, 59, 59)).day, "甲子");
}

struct HourCase {
  const char* name;
  int hour, minute;
  const char* pair;
};

class HourPairs : public testing::TestWithParam<HourCase> {};

// On the 甲子 day 1949-10-01: a 甲 day's 子 hour is 甲子; 23:00 already takes
// the stem of the next (乙) day, whose 子 hour is 丙子.
TEST_P(HourPairs, OnAJiaziDay) {
  const HourCase& c = GetParam();
  EXPECT_EQ(PairsAt(At(1949, 10, 1, c.hour, c.minute)).hour, c.pair);
}

INSTANTIATE_TEST_SUITE_P(
    DoubleHours, HourPairs,
    testing::Values(HourCase{"midnight", 0, 0, "甲子"}, HourCase{"00_59", 0, 59, "甲子"},
                    HourCase{"01_00", 1, 0, "乙丑"}, HourCase{"noon", 12, 0, "庚午"},
                    HourCase{"22_59", 22, 59, "乙亥"}, HourCase{"23_00", 23, 0, "丙子"},
                    HourCase{"23_59", 23, 59, "丙子"}),
    [](const testing::TestParamInfo<HourCase>& info) { return std::string(info.param.name); });

// The month pair changes at the moment of each odd-numbered term, to the
// second; the year pair (and the animal) at the lunar new year.
TEST(Sexagenary, MonthPairChangesAtTheTermMoment) {
  const DateValue startOfSpring = *SolarTermMoment(2024, 1);  // 2024-02-04 16:26
  const DateValue second = 1.0 / 86400;
  EXPECT_EQ(PairsAt(startOfSpring - second).month, "乙丑");
  EXPECT_EQ(PairsAt(startOfSpring).month, "丙寅");
  // Still the year 癸卯 until the lunar new year of 2024-02-10.
  EXPECT_EQ(PairsAt(startOfSpring).year, "癸卯");

  const DateValue minorCold = *SolarTermMoment(2025, 23);  // 2025-01-05
  EXPECT_EQ(PairsAt(minorCold - second).month, "丙子");
  EXPECT_EQ(PairsAt(minorCold).month, "丁丑");

  const DateValue majorSnow = *SolarTermMoment(2024, 21);  // 2024-12-06
  EXPECT_EQ(PairsAt(majorSnow - second).month, "乙亥");
  EXPECT_EQ(PairsAt(majorSnow).month, "丙子");

  // Mid-month (even) terms change nothing.
  const DateValue equinox = *SolarTermMoment(2024, 4);
  EXPECT_EQ(PairsAt(equinox - second).month, PairsAt(equinox + second).month);
}

// Near 9999 小寒 (term 23) may fall in December of the year before; the 丑
// month still begins at its moment, not at the turn of the year.
TEST(Sexagenary, MonthPairNear9999FollowsTheTermNotTheYear) {
  const DateValue second = 1.0 / 86400;
  int inDecember = 0;
  for (int year = 9990; year <= 9999; ++year) {
    const DateValue minorCold = *SolarTermMoment(year, 23);
    if (YearOf(minorCold) == year - 1) ++inDecember;
    const std::string before = PairsAt(minorCold - second).month;
    const std::string after = PairsAt(minorCold).month;
    EXPECT_EQ(before.substr(3), "子") << year;
    EXPECT_EQ(after.substr(3), "丑") << year;
  }
  EXPECT_GT(inDecember, 0);
}

TEST(Sexagenary, YearPairAndAnimalChangeAtLunarNewYear) {
  EXPECT_EQ(PairsAt(At(2024, 2, 9, 23, 59, 59)).year, "癸卯");
  EXPECT_EQ(PairsAt(At(2024, 2, 10)).year, "甲辰");
  EXPECT_EQ(ZodiacAnimal(At(2024, 2, 9, 23, 59, 59)), "兔");
  EXPECT_EQ(ZodiacAnimal(At(2024, 2, 10)), "龙");
  EXPECT_EQ(PairsAt(At(1984, 2, 2)).year, "甲子");
  EXPECT_EQ(ZodiacAnimal(At(1984, 2, 2)), "鼠");
  EXPECT_EQ(ZodiacAnimal(At(1984, 2, 1)), "猪");
  // 0100-01-01 lies in lunar year 99, a 己亥 year of the pig.
  EXPECT_EQ(PairsAt(kFirstDate).year, "己亥");
  EXPECT_EQ(ZodiacAnimal(kFirstDate), "猪");
}

// Twelve months of a solar year after 立春 run through the cycle in order.
TEST(Sexagenary, MonthPairsFollowTheCycle) {
  const char* expected2024[] = {"丙寅", "丁卯", "戊辰", "己巳", "庚午", "辛未",
                                "壬申", "癸酉", "甲戌", "乙亥", "丙子"};
  for (int k = 1; k <= 21; k += 2) {
    const DateValue moment = *SolarTermMoment(2024, k) + 1.0 / 24;
    EXPECT_EQ(PairsAt(moment).month, expected2024[(k - 1) / 2]) << "term " << k;
  }
}

// Any input gives four two-character pairs and never crashes; every output
// may be left out.
TEST(Sexagenary, AnyInputAnyOutputs) {
  for (DateValue moment : {kFirstDate, kLastDate + 0.99999, -1e12, 1e12, std::nan(""),
                           At(5000, 6, 1, 12)}) {
    const Pairs p = PairsAt(moment);
    for (const std::string* pair : {&p.year, &p.month, &p.day, &p.hour})
      EXPECT_EQ(pair->size(), 6u) << moment;  // two 3-byte UTF-8 characters
    EXPECT_EQ(ZodiacAnimal(moment).size(), 3u);
  }
  // The last day of the range keeps its time of day.
  EXPECT_EQ(PairsAt(kLastDate + 0.5).hour, PairsAt(At(9999, 12, 31, 12)).hour);
  EXPECT_NE(PairsAt(kLastDate + 0.5).hour, PairsAt(kLastDate).hour);
  std::string month;
  SexagenaryParts(At(2024, 3, 10), nullptr, &month, nullptr, nullptr);
  EXPECT_EQ(month, "丁卯");
  SexagenaryParts(At(2024, 3, 1), nullptr, nullptr, nullptr, nullptr);
}

}  // namespace
