// Aligning mixed Chinese and Latin text in a terminal. A terminal gives a
// Chinese character two columns and an ASCII character one; every text that
// qorvel-cal aligns is made of those two kinds only.
#pragma once

#include "core/text_trim.h"

#include <string>
#include <string_view>

// DisplayWidth: the columns a UTF-8 text takes: 1 per ASCII character, 2 per
// other character (a malformed byte counts 1).
int DisplayWidth(std::string_view text);

// PadRight: the text followed by blanks up to `width` columns (unchanged when
// it is already as wide).
std::string PadRight(std::string_view text, int width);

// PadCentre: the text centred in `width` columns; an odd spare column goes to
// the right.
std::string PadCentre(std::string_view text, int width);

