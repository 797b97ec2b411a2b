#include <gtest/gtest.h>

#include "core/day_officers.h"
#include "core/gbk_text.h"

TEST(DayOfficers, TablesHoldTheTwelveOfficersInOrder) {
  const char* names[] = {"建", "除", "满", "平", "定", "执", "破", "危", "成", "收", "开", "闭"};
  for (int i = 0; i < 12; ++i) EXPECT_EQ(OfficerName(i), names[i]);
  EXPECT_EQ(OfficerName(-1), "");
  EXPECT_EQ(OfficerName(12), "");
  EXPECT_EQ(OfficerAdvice(12), "");
}

// The GBK byte lengths of the twelve advice texts check every character,
// blank and line break of them at once.
TEST(DayOfficers, AdviceTextsHaveTheirExactLengths) {
  const int lengths[] = {76, 73, 143, 151, 27, 19, 154, 37, 87, 150, 167, 156};
  for (int i = 0; i < 12; ++i) {
    EXPECT_EQ(GbkLength(OfficerAdvice(i)), lengths[i]) << OfficerName(i);
    EXPECT_EQ(DailyAdviceFor(OfficerName(i)), OfficerAdvice(i));
  }
}

TEST(DayOfficers, AdviceIsFoundByTheExactOfficerName) {
  EXPECT_EQ(DailyAdviceFor("定"), "宜 冠带、运谋策划、部署计划");
  EXPECT_EQ(DailyAdviceFor("建"),
            "宜 上官赴任、临政亲民、安抚边境、选将出师\r\n\r\n忌 嫁取婚姻、修造动土、破土安葬");
  // The 宜 parts of 满 and 平 end with a blank before the line breaks.
  EXPECT_NE(DailyAdviceFor("满")->find("缮城郭 \r\n\r\n忌 "), std::string::npos);
  EXPECT_NE(DailyAdviceFor("平")->find("平治道途 \r\n\r\n忌 "), std::string::npos);
  for (const char* notAnOfficer : {"", "建 ", "甲子", "建除", "x"}) {
    EXPECT_FALSE(DailyAdviceFor(notAnOfficer).has_value()) << "'" << notAnOfficer << "'";
  }
}

TEST(DayOfficers, ExactlySixOfficersAreAuspicious) {
  for (const char* good : {"除", "定", "执", "危", "成", "开"}) EXPECT_TRUE(IsAuspiciousOfficer(good)) << good;
  for (const char* plain : {"建", "满", "平", "破", "收", "闭", "", "除 "}) {
    EXPECT_FALSE(IsAuspiciousOfficer(plain)) << plain;
  }
}
