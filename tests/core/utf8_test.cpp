// The UTF-8 rule of every reader of a user's text, and the printable text
// the faces show, held to Unicode's table of well-formed byte sequences.
#include <gtest/gtest.h>

#include <string>

#include "core/printable_text.h"
#include "core/utf8.h"

namespace {

struct Utf8Case {
  const char* name;
  std::string bytes;
  bool wellFormed;
  bool printable;
};

class Utf8Rows : public testing::TestWithParam<Utf8Case> {};

TEST_P(Utf8Rows, WellFormedAndPrintable) {
  const Utf8Case& c = GetParam();
  EXPECT_EQ(IsWellFormedUtf8(c.bytes), c.wellFormed);
  EXPECT_EQ(IsPrintableText(c.bytes), c.printable);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, Utf8Rows,
    testing::Values(Utf8Case{"ascii", "abc 123", true, true},
                    Utf8Case{"two_bytes_U_00E9", "caf\xc3\xa9", true, true},
                    Utf8Case{"three_bytes_chun", "\xe6\x98\xa5", true, true},
                    Utf8Case{"four_bytes_U_20000", "\xf0\xa0\x80\x80", true, true},
                    Utf8Case{"last_code_point", "\xf4\x8f\xbf\xbf", true, true},
                    Utf8Case{"empty", "", true, true},
                    Utf8Case{"nul_is_well_formed", std::string("a\0b", 3), true, false},
                    Utf8Case{"tab", "a\tb", true, false},
                    Utf8Case{"del", "a\x7f", true, false},
                    Utf8Case{"c1_csi_U_009B", "\xc2\x9b", true, false},
                    Utf8Case{"U_00A0_after_c1", "\xc2\xa0", true, true},
                    Utf8Case{"overlong_slash_c0", "\xc0\xaf", false, false},
                    Utf8Case{"overlong_three_bytes", "\xe0\x80\xaf", false, false},
                    Utf8Case{"overlong_four_bytes", "\xf0\x8f\xbf\xbf", false, false},
                    Utf8Case{"surrogate_U_D800", "\xed\xa0\x80", false, false},
                    Utf8Case{"past_U_10FFFF", "\xf4\x90\x80\x80", false, false},
                    Utf8Case{"lead_f5", "\xf5\x80\x80\x80", false, false},
                    Utf8Case{"stray_continuation", "a\x80", false, false},
                    Utf8Case{"cut_short_at_the_end", "\xe6\x98", false, false},
                    Utf8Case{"broken_by_ascii", "\xe6" "a\xa5", false, false},
                    Utf8Case{"latin1_byte", "caf\xe9", false, false}),
    [](const testing::TestParamInfo<Utf8Case>& info) { return std::string(info.param.name); });

TEST(Utf8, ReadGivesTheCodePointAndItsLength) {
  const std::string text = "a\xc3\xa9\xe6\x98\xa5\xf0\xa0\x80\x80";
  const char32_t expected[] = {U'a', U'\u00e9', U'\u6625', U'\U00020000'};
  std::size_t at = 0;
  for (const char32_t cp : expected) {
    const Utf8Sequence s = ReadUtf8(text, at);
    ASSERT_NE(s.length, 0u);
    EXPECT_EQ(s.codePoint, cp);
    at += s.length;
  }
  EXPECT_EQ(at, text.size());
}

}  // namespace
