// Colour values as the calendar writes them: red + 256 * green + 65536 * blue,
// each part 0..255, and the Qt colours of values and of the palette's RGB
// triples (core/palette.h).
#pragma once

#include <QColor>

#include "core/palette.h"

// ColourValue: the colour value of (r, g, b); parts outside 0..255 are cut to it.
constexpr int ColourValue(int r, int g, int b) {
  auto cut = [](int v) { return v < 0 ? 0 : (v > 255 ? 255 : v); };
  return cut(r) + 256 * cut(g) + 65536 * cut(b);
}
constexpr int ColourValue(Rgb c) { return ColourValue(c.red, c.green, c.blue); }

// ColourFromValue: the Qt colour of a colour value (bits above 24 ignored).
inline QColor ColourFromValue(int value) {
  return QColor(value & 0xff, (value >> 8) & 0xff, (value >> 16) & 0xff);
}

// ValueOfColour: the colour value of a Qt colour.
inline int ValueOfColour(const QColor& c) { return ColourValue(c.red(), c.green(), c.blue()); }

// QtColour: the Qt colour of an RGB triple or of an ink.
inline QColor QtColour(Rgb c) { return QColor(c.red, c.green, c.blue); }
inline QColor QtColour(Ink ink) { return QtColour(InkRgb(ink)); }

// QtRgb: the opaque Qt pixel value of an RGB triple.
constexpr QRgb QtRgb(Rgb c) { return qRgb(c.red, c.green, c.blue); }
