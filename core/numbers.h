// Numbers read from texts and turned into integers.
#pragma once

#include <string>
#include <string_view>

// ToNumber: the text's leading decimal number (blanks before it skipped, an
// optional sign, digits, an optional fraction); 0 for an empty text or one
// that does not begin with a number. "7.9" gives 7.9, "12abc" 12, "abc" 0.
double ToNumber(std::string_view text);

// TruncToInt: x truncated toward zero (3.9 gives 3, -3.9 gives -3), held
// inside the range of int; a NaN gives 0.
int TruncToInt(double x);

// ChineseNumeral: n in simplified Chinese numerals for 1..99 (一, 十, 十一,
// 二十, 二十一 ...); the empty text for any other n.
std::string ChineseNumeral(int n);
