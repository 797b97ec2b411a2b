#include <gtest/gtest.h>

#include "almanac/moment_description.h"
#include "core/date_arithmetic.h"

// Every text of the panel for one well-known moment.
TEST(MomentDescription, TheTextsOfOneMoment) {
  const MomentDescription m = DescribeMoment(MakeDate(2006, 8, 24, 10, 30, 0), 2006);
  EXPECT_EQ(m.gregorianText, "公元2006-08-24 10:30:00");
  EXPECT_EQ(m.leapYearText, "");
  EXPECT_EQ(m.lunar, (LunarDate{2006, 7, 1, true}));
  EXPECT_EQ(m.lunarText, "二○○六年 闰七月 初一 巳时");
  EXPECT_EQ(m.pairsText, "丙戌年   丙申月   乙酉日   辛巳时");
  EXPECT_EQ(m.zodiac, "狗");
  EXPECT_EQ(m.constellation, "处女座");
  EXPECT_EQ(m.weekday, "星期四");
  EXPECT_EQ(m.termNumber, 14);  // day 16 on: August's mid-month term, 处暑
  EXPECT_EQ(m.termText, "2006-08-23 14:22:35 处暑");
  EXPECT_EQ(m.day.officer, "除");
}

// The year as entered decides the ranges: 1881..2060 for the constellation,
// weekday and term, 1901..2048 for the pairs, zodiac and lunar line. The
// officer follows the Gregorian year of the day, as the grid does.
TEST(MomentDescription, RangesFollowTheEnteredYear) {
  struct Case {
    const char* name;
    DateValue moment;
    int entered;
    bool termLine, almanac, officer;
  } const cases[] = {
      {"1880", MakeDate(1880, 6, 1, 12, 0, 0), 1880, false, false, false},
      {"1881", MakeDate(1881, 6, 1, 12, 0, 0), 1881, true, false, false},
      {"1900", MakeDate(1900, 6, 1, 12, 0, 0), 1900, true, false, false},
      {"1901", MakeDate(1901, 6, 1, 12, 0, 0), 1901, true, true, true},
      {"2048", MakeDate(2048, 6, 1, 12, 0, 0), 2048, true, true, true},
      {"2049", MakeDate(2049, 6, 1, 12, 0, 0), 2049, true, false, false},
      {"2060", MakeDate(2060, 6, 1, 12, 0, 0), 2060, true, false, false},
      {"2061", MakeDate(2061, 6, 1, 12, 0, 0), 2061, false, false, false},
      // Lunar 2048-12-20 is 2049-01-23: the lunar year keeps the pairs, the
      // Gregorian year of the day has no officer.
      {"lunar 2048 in Gregorian 2049", MakeDate(2049, 1, 23, 0, 0, 0), 2048, true, true, false},
  };
  for (const auto& c : cases) {
    const MomentDescription m = DescribeMoment(c.moment, c.entered);
    EXPECT_EQ(!m.weekday.empty(), c.termLine) << c.name;
    EXPECT_EQ(!m.termText.empty(), c.termLine) << c.name;
    EXPECT_EQ(m.termMoment.has_value(), c.termLine) << c.name;
    EXPECT_EQ(!m.pairsText.empty(), c.almanac) << c.name;
    EXPECT_EQ(!m.lunarText.empty(), c.almanac) << c.name;
    EXPECT_EQ(!m.zodiac.empty(), c.almanac) << c.name;
    EXPECT_EQ(!m.day.officer.empty(), c.officer) << c.name;
    EXPECT_FALSE(m.gregorianText.empty()) << c.name;
  }
}

// The term of the half-month in lunar entry is that of the Gregorian year of
// the day, not of the lunar year typed (here lunar 2048, Gregorian 2049).
TEST(MomentDescription, TermYearIsTheGregorianYear) {
  const MomentDescription m = DescribeMoment(MakeDate(2049, 1, 23, 0, 0, 0), 2048);
  EXPECT_EQ(m.termNumber, 24);
  EXPECT_EQ(m.termText.substr(0, 4), "2049");
  EXPECT_EQ(m.termName, "大寒");
}

TEST(MomentDescription, DoubleHourAndLeapYearMark) {
  EXPECT_EQ(DescribeMoment(MakeDate(2006, 8, 24, 23, 30, 0), 2006).doubleHour, "子时");
  EXPECT_EQ(DescribeMoment(MakeDate(2006, 8, 24, 0, 59, 0), 2006).doubleHour, "子时");
  EXPECT_EQ(DescribeMoment(MakeDate(2006, 8, 24, 1, 0, 0), 2006).doubleHour, "丑时");
  // The mark is the entered year's: 2004 is a leap year, 2005 is not.
  EXPECT_EQ(DescribeMoment(MakeDate(2005, 1, 20, 0, 0, 0), 2004).leapYearText, "闰年");
  EXPECT_EQ(DescribeMoment(MakeDate(2005, 1, 20, 0, 0, 0), 2005).leapYearText, "");
}
