// Reading UTF-8: the rule every reader of a user's text holds it to
// (Unicode's well-formed UTF-8, table 3-7 of the standard).
#pragma once

#include <cstddef>
#include <string_view>

// Utf8Sequence: one code point and the bytes it takes.
struct Utf8Sequence {
  char32_t codePoint = 0;
  std::size_t length = 0;  // 1..4; 0 when the bytes are not well-formed
};

// ReadUtf8: the code point whose sequence starts at `at`.
//
// Given:    text  any bytes
//           at    a position inside `text`
// Returns:  the code point and the length of its sequence, or length 0 for
//           a byte that cannot start one (a continuation byte, C0, C1,
//           F5..FF), a sequence cut short or broken by a byte that does not
//           continue it, an overlong form, a surrogate (U+D800..U+DFFF) or
//           a value past U+10FFFF.
Utf8Sequence ReadUtf8(std::string_view text, std::size_t at);

// IsWellFormedUtf8: every byte of `text` belongs to a well-formed sequence
// (NUL and other control characters are well-formed: a format that refuses
// them says so itself).
bool IsWellFormedUtf8(std::string_view text);
