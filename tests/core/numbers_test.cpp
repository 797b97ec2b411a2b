#include <gtest/gtest.h>

#include <climits>
#include <limits>

#include "core/gbk_text.h"
#include "core/numbers.h"

TEST(Numbers, ToNumberReadsWhatAUserCanType) {
  const std::pair<const char*, double> cases[] = {
      {"", 0},        {"2006", 2006}, {"7.9", 7.9}, {"05", 5},    {"12abc", 12}, {"abc", 0},
      {" 12", 12},    {"-3", -3},     {"+4", 4},    {".5", 0.5},  {"-", 0},      {"年", 0},
      {"1.2.3", 1.2},
  };
  for (const auto& [text, value] : cases) EXPECT_DOUBLE_EQ(ToNumber(text), value) << "'" << text << "'";
}

TEST(Numbers, TruncToIntCutsTowardZeroAndNeverOverflows) {
  EXPECT_EQ(TruncToInt(3.9), 3);
  EXPECT_EQ(TruncToInt(-3.9), -3);
  EXPECT_EQ(TruncToInt(1e30), INT_MAX);
  EXPECT_EQ(TruncToInt(-1e30), INT_MIN);
  EXPECT_EQ(TruncToInt(ToNumber("99999999999999999999999")), INT_MAX);
  EXPECT_EQ(TruncToInt(std::numeric_limits<double>::quiet_NaN()), 0);
}

TEST(Numbers, ChineseNumerals) {
  const std::pair<int, const char*> cases[] = {
      {1, "一"}, {9, "九"}, {10, "十"}, {11, "十一"}, {19, "十九"}, {20, "二十"},
      {21, "二十一"}, {30, "三十"}, {31, "三十一"}, {99, "九十九"}, {0, ""}, {100, ""}, {-5, ""},
  };
  for (const auto& [n, text] : cases) EXPECT_EQ(ChineseNumeral(n), text) << n;
}

TEST(GbkText, CountsAsciiOneByteAndChineseTwo) {
  EXPECT_EQ(GbkLength(""), 0);
  EXPECT_EQ(GbkLength("abc"), 3);
  EXPECT_EQ(GbkLength("冬月大"), 6);
  EXPECT_EQ(GbkLength("宜 冠带"), 7);
  EXPECT_EQ(GbkLength("○"), 2);
  EXPECT_EQ(GbkLength("\r\n"), 2);
  EXPECT_EQ(FirstCharacter("十月大"), "十");
  EXPECT_EQ(LastCharacter("甲子"), "子");
  EXPECT_EQ(LastCharacter("a"), "a");
  EXPECT_EQ(LastCharacter(""), "");
  EXPECT_EQ(FirstCharacter(""), "");
}
