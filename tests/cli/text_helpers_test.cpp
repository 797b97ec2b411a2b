// The small rules under qorvel-cal's layout: trailing blanks, when colour
// is used, and the yes-or-no question at a terminal. The width rule and the padding are core's (tests/core/text_width_test.cpp).
#include <sstream>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "cli/terminal_colour.h"
#include "cli/terminal_question.h"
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

// The question holidays update asks at a terminal: what is shown goes to
// standard output, the question to standard error, and only a yes agrees.
TEST(TerminalQuestion, OnlyYesAgrees) {
  const std::pair<const char*, bool> answers[] = {
      {"y\n", true},  {"YES\n", true}, {"  yes \r\n", true}, {"是\n", true}, {"\n", false},
      {"n\n", false}, {"yess\n", false}, {"ok\n", false},     {"", false},     {"y", true},
  };
  for (const auto& [typed, agreed] : answers) {
    std::istringstream in(typed);
    std::ostringstream out, err;
    EXPECT_EQ(AskOnTerminal(in, out, err, "+ 2027-01-01 休 元旦\n", "write? [y/N] "), agreed) << typed;
    EXPECT_EQ(out.str(), "+ 2027-01-01 休 元旦\n");
    EXPECT_TRUE(err.str().starts_with("write? [y/N] ")) << typed;
  }
}

}  // namespace
