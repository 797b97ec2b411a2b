// Text: draws capital letters of Qorvel's 5 x 7 pixel font into an image.
//
// Given:    im     the image
//           x, y   the top-left corner of the first letter
//           s      the letters (Q, O, R, V, E and L; others are blank)
//           scale  pixels per font pixel
//           gap    pixels between letters
//           c      the colour
#pragma once

#include <string>

#include "image.h"

// Glyph: the 5 x 7 pattern of a letter, row by row, '#' for a set pixel
// (Q, O, R, V, E and L; any other letter is blank).
const char* Glyph(char c);

void Text(Image& im, int x, int y, const std::string& s, int scale, int gap, Rgb c);
