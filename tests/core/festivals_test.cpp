#include <gtest/gtest.h>

#include "core/date_arithmetic.h"
#include "core/festivals.h"

TEST(Festivals, LunarFestivals) {
  EXPECT_EQ(LunarFestivalName(1, 1), "春节");
  EXPECT_EQ(LunarFestivalName(1, 15), "元宵节");
  EXPECT_EQ(LunarFestivalName(2, 2), "二月二");
  EXPECT_EQ(LunarFestivalName(8, 15), "中秋节");
  EXPECT_EQ(LunarFestivalName(12, 8), "腊八节");
  EXPECT_EQ(LunarFestivalName(12, 30), "");
  EXPECT_EQ(LunarFestivalName(0, 0), "");
}

struct SolarCase {
  const char* name;
  int y, m, d;
  const char* festival;
};

TEST(Festivals, GregorianFestivals) {
  const SolarCase cases[] = {
      {"New Year", 2006, 1, 1, "元旦"},
      {"2 February is no festival (二月二 is lunar)", 2006, 2, 2, ""},
      {"15 March", 2006, 3, 15, "权益日"},
      {"13 October", 2006, 10, 13, "少先队"},
      {"Sunday 8 May 2011", 2011, 5, 8, "母亲节"},
      {"Sunday 14 May 2006", 2006, 5, 14, "母亲节"},
      {"Sunday 7 May 2006 is too early", 2006, 5, 7, ""},
      {"Sunday 15 May 2011 is too late", 2011, 5, 15, ""},
      {"Monday 9 May 2011", 2011, 5, 9, ""},
      {"Sunday 15 June 2008", 2008, 6, 15, "父亲节"},
      {"Sunday 21 June 2009", 2009, 6, 21, "父亲节"},
      {"Sunday 22 June 2008 is too late", 2008, 6, 22, ""},
      {"Sunday 26 November 2006", 2006, 11, 26, "感恩节"},
      {"Thursday 23 November 2006 is not it", 2006, 11, 23, ""},
      {"Sunday 22 November 2009", 2009, 11, 22, "感恩节"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SolarFestivalName(MakeDate(c.y, c.m, c.d, 0, 0, 0)), c.festival) << c.name;
  }
}
