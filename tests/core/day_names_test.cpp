#include <gtest/gtest.h>

#include "core/date_arithmetic.h"
#include "core/day_names.h"

struct ConstellationCase {
  int m, d, h, mi;
  const char* name;
};

TEST(DayNames, ConstellationBoundaries) {
  const ConstellationCase cases[] = {
      {1, 1, 0, 0, "摩羯座"},   {1, 19, 23, 59, "摩羯座"}, {1, 20, 0, 0, "宝瓶座"},
      {2, 18, 0, 0, "宝瓶座"},  {2, 19, 0, 0, "双鱼座"},   {3, 20, 0, 0, "白羊座"},
      {4, 20, 0, 0, "金牛座"},  {5, 21, 0, 0, "双子座"},   {6, 21, 0, 0, "巨蟹座"},
      {7, 23, 0, 0, "狮子座"},  {8, 23, 0, 0, "处女座"},   {9, 23, 0, 0, "天秤座"},
      {10, 23, 0, 0, "天蝎座"}, {11, 22, 0, 0, "射手座"},  {12, 20, 23, 59, "射手座"},
      {12, 21, 0, 0, "摩羯座"}, {12, 31, 12, 0, "摩羯座"},
  };
  for (int year : {2006, 1850, 100, 9999}) {
    for (const auto& c : cases) {
      EXPECT_EQ(ConstellationName(MakeDate(year, c.m, c.d, c.h, c.mi, 0)), c.name)
          << year << "-" << c.m << "-" << c.d;
    }
  }
}

TEST(DayNames, Weekdays) {
  EXPECT_EQ(WeekdayName(MakeDate(2006, 1, 1, 0, 0, 0)), "星期日");
  EXPECT_EQ(WeekdayName(MakeDate(2006, 1, 2, 23, 0, 0)), "星期一");
  EXPECT_EQ(WeekdayName(MakeDate(2006, 1, 7, 0, 0, 0)), "星期六");
  EXPECT_EQ(WeekdayName(MakeDate(1899, 12, 29, 6, 0, 0)), "星期五");
}

TEST(DayNames, DoubleHoursFromWhatIsTypedInTheHourBox) {
  const std::pair<const char*, const char*> cases[] = {
      {"23", "子时"}, {"0", "子时"}, {"1", "丑时"}, {"2", "丑时"}, {"12", "午时"},
      {"7.9", "辰时"}, {"22", "亥时"}, {"", "子时"}, {"05", "卯时"},
  };
  for (const auto& [text, name] : cases) {
    EXPECT_EQ(DoubleHourText(text), name) << "'" << text << "'";
  }
  for (const char* outside : {"24", "-1", "99999999999999999999"}) {
    EXPECT_EQ(DoubleHourText(outside), "") << outside << " names no double hour";
  }
}

TEST(DayNames, YearsInChineseNumerals) {
  const std::pair<const char*, const char*> cases[] = {
      {"2006", "二○○六"}, {"1900", "一九○○"}, {"2048", "二○四八"},
      {"1881", "八一"},    {"", ""},           {"20", "二○"},
  };
  for (const auto& [digits, numerals] : cases) {
    EXPECT_EQ(YearNumerals(digits), numerals) << digits;
  }
}
