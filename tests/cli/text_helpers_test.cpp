// The small rules under qorvel-cal's layout: trailing blanks and when colour
// is used. The width rule and the padding are core's (tests/core/text_width_test.cpp).
#include <string>

#include <gtest/gtest.h>

#include "cli/terminal_colour.h"
#include "core/text_trim.h"

namespace {

TEST(TrimRight, BlanksOnly) {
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
