// The one width rule for mixed Chinese and ASCII text (terminal columns and
// GBK bytes), and the padding qorvel-cal aligns its columns with.
#include <gtest/gtest.h>

#include <string>

#include "core/gbk_text.h"
#include "core/text_width.h"

namespace {

TEST(DisplayWidth, ChineseTwoAsciiOne) {
  const struct {
    const char* name;
    std::string text;
    int width;
  } cases[] = {
      {"empty", "", 0},
      {"digits", "31", 2},
      {"a lunar day", "初一", 4},
      {"a month start", "七月小", 6},
      {"an auspicious officer and its mark", "除*", 3},
      {"the numeral ○ is wide", "二○○六年", 10},
      {"blank and line ends count 1", "宜 冠带\r\n", 9},
      {"a character outside the basic plane (4 bytes)", "\xf0\xa0\x80\x80", 2},
      {"a cut-off character counts per byte", "\xe4\xb8", 2},
      {"a cut-off character before ASCII", "\xe4\xb8" "a", 3},
      {"a lead byte does not swallow the ASCII after it", "\xe4" "AB", 3},
      {"a two-byte lead before ASCII", "\xc3" "A", 2},
      {"a stray continuation byte", "\x80", 1},
      {"a byte that never starts UTF-8", "\xff" "初", 3},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DisplayWidth(c.text), c.width) << c.name;
    EXPECT_EQ(GbkLength(c.text), c.width) << c.name;  // the same measure
  }
}

TEST(DisplayWidth, Padding) {
  EXPECT_EQ(CentrePadding(1, 6).left, 2);  // an odd spare column goes right
  EXPECT_EQ(CentrePadding(1, 6).right, 3);
  EXPECT_EQ(CentrePadding(2, 6).left, 2);
  EXPECT_EQ(CentrePadding(2, 6).right, 2);
  EXPECT_EQ(CentrePadding(7, 6).left, 0);  // too wide: no blanks either side
  EXPECT_EQ(CentrePadding(7, 6).right, 0);
  EXPECT_EQ(Blanks(3), "   ");
  EXPECT_EQ(Blanks(-2), "");

  EXPECT_EQ(PadCentre("初一", 6), " 初一 ");
  EXPECT_EQ(PadCentre("1", 6), "  1   ");
  EXPECT_EQ(PadCentre("中秋节", 6), "中秋节");
  EXPECT_EQ(PadCentre("2026年2月", 48), "                   2026年2月                    ");
  EXPECT_EQ(PadRight("宜忌", 6), "宜忌  ");
  EXPECT_EQ(PadRight("八月十五", 6), "八月十五");  // wider than asked: unchanged
}

}  // namespace
