// Image: a picture of 8-bit RGB pixels with an 8-bit alpha channel, as the
// asset generator draws it. Row-major, (0, 0) at the top left.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

struct Rgb {
  std::uint8_t r, g, b;
};

inline constexpr Rgb kWhite{255, 255, 255};

// Mix: the colour a fraction t (0..1) of the way from a to b.
inline Rgb Mix(Rgb a, Rgb b, double t) {
  auto m = [t](int u, int v) { return static_cast<std::uint8_t>(u + (v - u) * t + 0.5); };
  return {m(a.r, b.r), m(a.g, b.g), m(a.b, b.b)};
}

struct Image {
  int w, h;
  std::vector<Rgb> px;
  std::vector<std::uint8_t> alpha;  // 255 (opaque) unless a picture cuts it away
  Image(int width, int height, Rgb fill)
      : w(width), h(height), px(width * height, fill), alpha(width * height, 255) {}
  Rgb& at(int x, int y) { return px[y * w + x]; }
  void Fill(int x0, int y0, int x1, int y1, Rgb c) {  // inclusive corners
    for (int y = std::max(0, y0); y <= std::min(h - 1, y1); ++y)
      for (int x = std::max(0, x0); x <= std::min(w - 1, x1); ++x) at(x, y) = c;
  }
};
