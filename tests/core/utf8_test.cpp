// The UTF-8 rule of every reader of a user's text, and the printable text
// the faces show, held to Unicode's table of well-formed byte sequences.
#include <gtest/gtest.h>

#include <string>

#include "core/printable_text.h"
#include "core/utf8.h"

namespace {

TEST(Utf8, WellFormedAndPrintable) {
  struct Case {
    const char* name;
    std::string bytes;
    bool wellFormed;
    bool printable;
  } const cases[] = {
      {"ascii", "abc 123", true, true},
      {"two bytes, U+00E9", "caf\xc3\xa9", true, true},
      {"three bytes, 春", "\xe6\x98\xa5", true, true},
      {"four bytes, U+20000", "\xf0\xa0\x80\x80", true, true},
      {"the last code point", "\xf4\x8f\xbf\xbf", true, true},
      {"empty", "", true, true},
      {"NUL is well-formed", std::string("a\0b", 3), true, false},
      {"a tab", "a\tb", true, false},
      {"DEL", "a\x7f", true, false},
      {"C1 CSI, U+009B", "\xc2\x9b", true, false},
      {"U+00A0 after C1", "\xc2\xa0", true, true},
      {"overlong slash, C0 AF", "\xc0\xaf", false, false},
      {"overlong in three bytes", "\xe0\x80\xaf", false, false},
      {"overlong in four bytes", "\xf0\x8f\xbf\xbf", false, false},
      {"a surrogate, U+D800", "\xed\xa0\x80", false, false},
      {"past U+10FFFF", "\xf4\x90\x80\x80", false, false},
      {"lead byte F5", "\xf5\x80\x80\x80", false, false},
      {"a stray continuation byte", "a\x80", false, false},
      {"cut short at the end", "\xe6\x98", false, false},
      {"broken by ASCII", "\xe6" "a\xa5", false, false},
      {"a Latin-1 byte", "caf\xe9", false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsWellFormedUtf8(c.bytes), c.wellFormed) << c.name;
    EXPECT_EQ(IsPrintableText(c.bytes), c.printable) << c.name;
  }
}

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
