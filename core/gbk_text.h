// Text measures as GBK counts them. Qorvel keeps its texts in UTF-8; where
// the calendar tests a length or a position, it counts as the GBK encoding
// does: an ASCII character is 1 byte, every other (Chinese) character 2.
#pragma once

#include <string>
#include <string_view>

// GbkLength: the length of a text in GBK bytes, which is its DisplayWidth
// (core/text_width.h): 1 per ASCII character, 2 per Chinese character.
int GbkLength(std::string_view text);

// FirstCharacter, LastCharacter: the first or last character of a text (its
// first or last 2 GBK bytes when that is a Chinese character); empty for an
// empty text.
std::string FirstCharacter(std::string_view text);
std::string LastCharacter(std::string_view text);
