// The small rules under qorvel-cal's layout: display width, the grid's
// lower-line colour rule and when colour is used.
#include <string>

#include <gtest/gtest.h>

#include "cli/display_width.h"
#include "cli/month_sheet.h"
#include "cli/terminal_colour.h"

namespace {

TEST(DisplayWidth, ChineseTwoColumnsAsciiOne) {
  EXPECT_EQ(DisplayWidth(""), 0);
  EXPECT_EQ(DisplayWidth("31"), 2);
  EXPECT_EQ(DisplayWidth("初一"), 4);
  EXPECT_EQ(DisplayWidth("七月小"), 6);
  EXPECT_EQ(DisplayWidth("除*"), 3);
  EXPECT_EQ(DisplayWidth("二○○六年"), 10);
  EXPECT_EQ(DisplayWidth("\xe4\xb8"), 2);  // a cut-off character counts per byte
  EXPECT_EQ(PadCentre("初一", 6), " 初一 ");
  EXPECT_EQ(PadCentre("1", 6), "  1   ");
  EXPECT_EQ(PadCentre("中秋节", 6), "中秋节");
  EXPECT_EQ(PadRight("宜忌", 6), "宜忌  ");
  EXPECT_EQ(TrimRight(" a  "), " a");
}

TEST(Colour, WhenToUseIt) {
  EXPECT_TRUE(ShouldUseColour("auto", true, nullptr));
  EXPECT_TRUE(ShouldUseColour("auto", true, ""));  // an empty NO_COLOR does not count
  EXPECT_FALSE(ShouldUseColour("auto", true, "1"));
  EXPECT_FALSE(ShouldUseColour("auto", false, nullptr));
  EXPECT_TRUE(ShouldUseColour("always", false, "1"));
  EXPECT_FALSE(ShouldUseColour("never", true, nullptr));
  EXPECT_EQ(Coloured("日", Ink::Red, true), "\x1b[38;2;255;0;0m日\x1b[0m");
  EXPECT_EQ(Coloured("日", Ink::Red, false), "日");
  EXPECT_EQ(Coloured("一", Ink::Black, true), "一");
  EXPECT_EQ(Coloured("初一", Ink::Navy, true), "\x1b[38;2;0;0;128m初一\x1b[0m");
  EXPECT_EQ(Coloured("开", Ink::Orange, true), "\x1b[38;2;255;128;0m开\x1b[0m");
}

}  // namespace
