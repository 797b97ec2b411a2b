// The calendar's colours, for every face: the window paints them, the
// terminal writes them as 24-bit escape sequences.
//
// Texts carry an Ink, the colour class a rule gives them (a Sunday's number
// is red, an auspicious officer orange); Rgb is what the class looks like.
#pragma once

struct Rgb {
  int red = 0, green = 0, blue = 0;
};

enum class Ink { Black, Red, Blue, Navy, Orange, Green, Grey, Rose };

inline constexpr Rgb kBlackRgb{0, 0, 0};
inline constexpr Rgb kRedRgb{255, 0, 0};
inline constexpr Rgb kBlueRgb{0, 0, 255};
inline constexpr Rgb kNavyRgb{0, 0, 128};
inline constexpr Rgb kOrangeRgb{255, 128, 0};
// The holiday marks: 休 green, 班 grey. Both are mid tones, about 4.5 times
// the luminance contrast of white and of black, so that the terminal's mark
// reads on a light and on a dark background alike, and the window's white
// glyph on either badge.
inline constexpr Rgb kGreenRgb{0, 140, 60};
inline constexpr Rgb kGreyRgb{118, 118, 118};
// The anniversary mark (the grid's corner, the terminal's 念): a deep rose,
// apart from the red of Sundays and festivals and from both holiday marks,
// and a mid tone like them for light and dark terminals.
inline constexpr Rgb kRoseRgb{200, 0, 120};
inline constexpr Rgb kWhiteRgb{255, 255, 255};
inline constexpr Rgb kSilverRgb{192, 192, 192};     // the grid's lines
inline constexpr Rgb kHighlightRgb{180, 180, 255};  // the selected day's fill
// The window's frame: its pictures are pure black outside the window's
// outline, and every pixel of that colour becomes a hole in the window; a
// window background of pure black is drawn one step off it, so that it
// stays.
inline constexpr Rgb kFrameHoleRgb{0, 0, 0};
inline constexpr Rgb kFrameBlackRgb{1, 1, 1};

// InkRgb: the colour of an ink.
constexpr Rgb InkRgb(Ink ink) {
  switch (ink) {
    case Ink::Red: return kRedRgb;
    case Ink::Blue: return kBlueRgb;
    case Ink::Navy: return kNavyRgb;
    case Ink::Orange: return kOrangeRgb;
    case Ink::Green: return kGreenRgb;
    case Ink::Grey: return kGreyRgb;
    case Ink::Rose: return kRoseRgb;
    case Ink::Black: break;
  }
  return kBlackRgb;
}
