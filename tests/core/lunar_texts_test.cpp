#include <gtest/gtest.h>

#include "core/gbk_text.h"
#include "core/lunar_texts.h"

TEST(LunarTexts, DayNames) {
  const std::pair<int, const char*> cases[] = {
      {1, "初一"},  {9, "初九"},  {10, "初十"}, {11, "十一"}, {15, "十五"}, {19, "十九"},
      {20, "廿十"}, {21, "廿一"}, {29, "廿九"}, {30, "三十"}, {31, "三十一"},
  };
  for (const auto& [day, name] : cases) EXPECT_EQ(LunarDayName(day), name) << "day " << day;
  // Every name from 1 to 30 is 4 GBK bytes and begins with 初, 十, 廿 or 三,
  // which the grid's colouring relies on.
  for (int day = 1; day <= 30; ++day) {
    const std::string name = LunarDayName(day);
    EXPECT_EQ(GbkLength(name), 4) << name;
    const std::string first = FirstCharacter(name);
    EXPECT_TRUE(first == "初" || first == "十" || first == "廿" || first == "三") << name;
  }
}

TEST(LunarTexts, DayNamesOfImpossibleDaysDoNotCrash) {
  EXPECT_EQ(LunarDayName(0), "初");
  EXPECT_EQ(LunarDayName(-3), "初");
  EXPECT_EQ(LunarDayName(1000), "");
}

TEST(LunarTexts, MonthNamesAndMonthStartLabels) {
  const char* names[] = {"正", "二", "三", "四", "五", "六", "七", "八", "九", "十", "冬", "腊"};
  for (int m = 1; m <= 12; ++m) EXPECT_EQ(LunarMonthName(m), names[m - 1]);
  EXPECT_EQ(LunarMonthName(0), "");
  EXPECT_EQ(LunarMonthName(13), "");
  EXPECT_EQ(MonthStartLabel(11, 30), "冬月大");
  EXPECT_EQ(MonthStartLabel(12, 29), "腊月小");
  EXPECT_EQ(MonthStartLabel(10, 29), "十月小");
  EXPECT_EQ(MonthStartLabel(1, 30), "正月大");
  for (int m = 1; m <= 12; ++m) EXPECT_EQ(GbkLength(MonthStartLabel(m, 29)), 6);
}

TEST(LunarTexts, PanelMonthTextsMatchTheGridsNames) {
  const std::pair<int, const char*> cases[] = {{1, "正"}, {10, "十"}, {11, "冬"}, {12, "腊"}, {13, "十三"}, {0, ""}};
  for (const auto& [month, text] : cases) EXPECT_EQ(PanelMonthText(month), text) << month;
  for (int m = 1; m <= 12; ++m) EXPECT_EQ(PanelMonthText(m), LunarMonthName(m));
}
