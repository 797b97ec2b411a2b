// The width of a text where a Chinese character counts two: the columns it
// takes in a terminal (East Asian wide characters fill two cells) and its
// length in GBK bytes (two for a Chinese character, one for ASCII). Qorvel's
// texts are UTF-8 made of ASCII and Chinese characters (ideographs, the
// numeral ○, full-width punctuation), so one rule serves both measures:
// 1 per ASCII character, 2 per other character. No Qt.
#pragma once

#include <string>
#include <string_view>

// DisplayWidth: the width of a UTF-8 text.
//
// Given:    text   UTF-8
// Returns:  1 per ASCII character, 2 per other character
// Notes:    A byte that does not start a whole, well-formed sequence (a
//           cut-off character, a stray continuation byte) counts 1, as a
//           terminal shows one replacement mark for it.
int DisplayWidth(std::string_view text);

// CentrePadding: the blanks left and right of a text `textWidth` wide that
// centre it in `width` columns; an odd spare column goes to the right. No
// blanks when the text is as wide or wider.
struct Padding {
  int left = 0, right = 0;
};
Padding CentrePadding(int textWidth, int width);

// Blanks: `count` blanks (none for a count below 1).
std::string Blanks(int count);

// PadRight: the text followed by blanks up to `width` columns (unchanged when
// it is already as wide).
std::string PadRight(std::string_view text, int width);

// PadCentre: the text centred in `width` columns by CentrePadding.
std::string PadCentre(std::string_view text, int width);
