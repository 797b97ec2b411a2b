// The folk days qorvel-cal names beside the festivals (除夕, 小年, 寒食节 ..),
// from the lunar year table and the day of 清明. Dates checked against the
// Hong Kong Observatory's Gregorian-lunar conversion tables.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "almanac/day_description.h"
#include "core/date_arithmetic.h"
#include "core/lunar_year_table.h"
#include "core/solar_term_numbers.h"

namespace {

DayDescription Describe(int y, int m, int d) { return DescribeLunarDay(MakeDate(y, m, d, 0, 0, 0)); }

TEST(FolkDays, OnTheirDays) {
  struct Case {
    const char* name;
    int y, m, d;
    const char* folkDays;
  } const cases[] = {
      {"除夕 of lunar 2025, whose 腊月 has 29 days", 2026, 2, 16, "除夕"},
      {"腊月廿九 of a 30-day 腊月 is no 除夕", 2024, 2, 8, ""},
      {"除夕 of lunar 2023, whose 腊月 has 30 days", 2024, 2, 9, "除夕"},
      {"春节 after it is no folk day", 2024, 2, 10, ""},
      {"小年 on 腊月廿三", 2024, 2, 2, "小年"},
      {"the southern 小年 on 腊月廿四", 2024, 2, 3, "南方小年"},
      {"上巳节 on 3-3", 2024, 4, 11, "上巳节"},
      {"中元节 on 7-15", 2024, 8, 18, "中元节"},
      {"寒衣节 on 10-1", 2024, 11, 1, "寒衣节"},
      {"下元节 on 10-15", 2024, 11, 15, "下元节"},
      {"寒食节 before 清明 on 04-04 (2024)", 2024, 4, 3, "寒食节"},
      {"清明's own day is no 寒食节 (2024)", 2024, 4, 4, ""},
      {"寒食节 before 清明 on 04-05 (2023)", 2023, 4, 4, "寒食节"},
      {"清明's own day is no 寒食节 (2023)", 2023, 4, 5, ""},
      {"上巳节 and 寒食节 together", 2003, 4, 4, "上巳节 寒食节"},
      {"leap 7-15 of 2006 is no 中元节", 2006, 9, 7, ""},
      {"ordinary 7-15 of 2006 is", 2006, 8, 8, "中元节"},
      {"leap 3-3 of 1955 is no 上巳节", 1955, 4, 24, ""},
      {"腊八节 stays the window's festival", 2024, 1, 18, ""},
      {"the table's first day (春节 1881)", 1881, 1, 30, ""},
      {"outside the table, nothing", 1881, 1, 29, ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Describe(c.y, c.m, c.d).folkDayNames, c.folkDays) << c.name;
  }
}

// A folk day on a festival's day leaves the festival and the grid's lower
// line as the window has them: 寒衣节 2024 fell on 万圣节, the first of the
// tenth month (the month start outranks the Gregorian festival).
TEST(FolkDays, BesideTheWindowsFestival) {
  const DayDescription d = Describe(2024, 11, 1);
  EXPECT_EQ(d.gregorianFestival, "万圣节");
  EXPECT_EQ(d.lowerLine, "十月大");
  ASSERT_EQ(d.folkDays.size(), 1u);
  EXPECT_EQ(d.folkDays[0].id, "hanyi");
  EXPECT_EQ(d.folkDays[0].name, "寒衣节");
}

// The grid's lower line with 显示民俗节日 ticked: the first folk day below a
// lunar festival and above the term, the month start and a Gregorian
// festival, in the festivals' red; a day without one keeps its line.
TEST(FolkDays, OnTheLowerLineOnRequest) {
  struct Case {
    const char* name;
    int y, m, d;
    const char* lowerLine;
    const char* withFolkDays;
  } const cases[] = {
      {"除夕 on 廿九 of a 29-day 腊月", 2026, 2, 16, "廿九", "除夕"},
      {"除夕 on 三十 of a 30-day 腊月", 2024, 2, 9, "三十", "除夕"},
      {"寒衣节 over the month start", 2024, 11, 1, "十月大", "寒衣节"},
      {"the first of two folk days", 2003, 4, 4, "初三", "上巳节"},
      {"no folk day: the line as it is", 2024, 2, 10, "春节", "春节"},
      {"a plain day stays black", 2024, 2, 8, "廿九", "廿九"},
  };
  for (const auto& c : cases) {
    const DayDescription d = Describe(c.y, c.m, c.d);
    EXPECT_EQ(d.lowerLine, c.lowerLine) << c.name;
    EXPECT_EQ(d.lowerLineWithFolkDays, c.withFolkDays) << c.name;
    EXPECT_EQ(d.lowerLineWithFolkDaysInk, c.lowerLine == std::string(c.withFolkDays) ? d.lowerLineInk : Ink::Red)
        << c.name;
  }
  // Over the whole table, a folk day outranks every term it meets and never
  // a lunar festival.
  int overTerms = 0;
  for (DateValue day = kLunarTableFirst; day <= kLunarTableLast; day += 1) {
    const DayDescription d = DescribeLunarDay(day);
    if (d.folkDays.empty()) continue;
    const std::string_view expected = d.lunarFestival.empty() ? d.folkDays.front().name : d.lunarFestival;
    ASSERT_EQ(d.lowerLineWithFolkDays, expected) << d.year << "-" << d.month << "-" << d.day;
    overTerms += d.solarTerm != 0 ? 1 : 0;
  }
  EXPECT_GT(overTerms, 0);
}

// Over the whole table: 除夕 is exactly the eve of every 春节 (so no leap
// twelfth month or month length is missed), 寒食节 the eve of 清明 once in
// every year, and each other folk day once a lunar year.
TEST(FolkDays, EveryYearOfTheTable) {
  std::map<std::string, int> count;
  for (DateValue day = kLunarTableFirst; day <= kLunarTableLast; day += 1) {
    const DayDescription d = DescribeLunarDay(day);
    const bool eveOfNewYear =
        day < kLunarTableLast && DescribeLunarDay(day + 1).lunar == LunarDate{d.lunar.year + 1, 1, 1, false};
    bool chuxi = false, hanshi = false;
    for (const FolkDay& f : d.folkDays) {
      ++count[std::string(f.name)];
      chuxi = chuxi || f.name == "除夕";
      hanshi = hanshi || f.name == "寒食节";
    }
    ASSERT_EQ(chuxi, eveOfNewYear) << d.year << "-" << d.month << "-" << d.day;
    ASSERT_EQ(hanshi, DescribeLunarDay(day + 1).solarTerm == kQingmingTerm) << d.year << "-" << d.month << "-" << d.day;
  }
  // The table ends on lunar 2060-12-9: the 腊月 days of lunar 2060 are
  // past it.
  EXPECT_EQ(count["寒食节"], 180);
  for (const char* name : {"上巳节", "中元节", "寒衣节", "下元节"}) EXPECT_EQ(count[name], 180) << name;
  for (const char* name : {"小年", "南方小年", "除夕"}) EXPECT_EQ(count[name], 179) << name;
}

}  // namespace
