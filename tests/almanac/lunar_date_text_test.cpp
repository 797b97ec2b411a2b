// A lunar date in words: the leap mark, the month's name (正 .. 冬 腊), the
// day's name (廿十 for day 20).
#include <gtest/gtest.h>

#include "almanac/day_description.h"
#include "core/date_arithmetic.h"
#include "core/lunar_texts.h"

namespace {

TEST(LunarDateText, Table) {
  const struct {
    const char* name;
    LunarDate date;
    const char* text;
  } cases[] = {
      {"the first day of the year", {2024, 1, 1, false}, "正月初一"},
      {"a leap month", {2006, 7, 15, true}, "闰七月十五"},
      {"month 11 is 冬月, day 20 廿十", {2006, 11, 20, false}, "冬月廿十"},
      {"month 12 is 腊月, day 30 三十", {2006, 12, 30, false}, "腊月三十"},
      {"day 10 is 初十, day 11 十一", {2006, 10, 10, false}, "十月初十"},
  };
  for (const auto& c : cases) EXPECT_EQ(LunarDateText(c.date), c.text) << c.name;
}

// The date a day's description carries: 2006-08-24 opens the leap month 7.
TEST(LunarDateText, OfADescribedDay) {
  EXPECT_EQ(LunarDateText(DescribeDay(MakeDate(2006, 8, 24, 0, 0, 0)).lunar), "闰七月初一");
  EXPECT_EQ(LunarDateText(DescribeDay(MakeDate(2024, 2, 4, 0, 0, 0)).lunar), "腊月廿五");
}

}  // namespace
