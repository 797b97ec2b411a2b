#include "program_icon.h"

#include <array>
#include <cmath>
#include <cstdio>

#include "pixel_font.h"

namespace {

constexpr Rgb kRed{204, 40, 40};
constexpr Rgb kDarkRed{150, 24, 24};
constexpr Rgb kPaper{250, 250, 246};
constexpr Rgb kEdge{120, 120, 136};
constexpr Rgb kRing{200, 200, 210};
constexpr Rgb kInk{20, 40, 110};

// Where each part of a pixel icon lies; every number is a pixel column or
// row, inclusive. Small sizes are placed by hand so that every edge falls on
// a whole pixel.
struct PixelLayout {
  int size;
  int left, top, right, bottom;  // the page
  int bandBottom;                // the dark line under the red band
  int ring1, ring2, ringWidth, ringBottom;
  int glyphX, glyphY, glyphScale;
};

constexpr std::array<PixelLayout, 4> kPixelLayouts = {{
    {16, 1, 1, 14, 15, 5, 4, 11, 1, 2, 5, 7, 1},
    {22, 1, 2, 20, 21, 7, 5, 15, 2, 3, 8, 11, 1},
    {24, 1, 2, 22, 22, 8, 6, 16, 2, 4, 9, 12, 1},
    {32, 2, 2, 29, 30, 10, 9, 21, 2, 5, 11, 13, 2},
}};

// The painted icon's shapes, in units of a 256 x 256 square. A rectangle
// with a corner radius, an ellipse, an elliptic ring (outer radii, and a
// band `width` wide inside them) and a capsule (a segment with round ends,
// `width` across), each filled with one colour; later shapes cover earlier.
struct Shape {
  enum Kind { kRect, kEllipse, kRing, kCapsule } kind;
  double a, b, c, d;  // rect: x0 y0 x1 y1; ellipse, ring: cx cy rx ry; capsule: x0 y0 x1 y1
  double r;           // rect: corner radius; ring, capsule: width
  Rgb colour;
};

// Page edge, red page, paper body under the band and its dark line; the
// punched holes and the rings through them; the letter Q.
const std::array<Shape, 13> kShapes = {{
    {Shape::kRect, 16, 16, 240, 240, 16, kEdge},
    {Shape::kRect, 20, 20, 236, 236, 12, kRed},
    {Shape::kRect, 20, 88, 236, 236, 12, kPaper},
    {Shape::kRect, 20, 88, 236, 104, 0, kPaper},
    {Shape::kRect, 20, 80, 236, 88, 0, kDarkRed},
    {Shape::kEllipse, 80, 44, 12, 7, 0, {110, 14, 14}},
    {Shape::kEllipse, 176, 44, 12, 7, 0, {110, 14, 14}},
    {Shape::kRect, 70, 2, 90, 48, 10, {130, 130, 146}},
    {Shape::kRect, 166, 2, 186, 48, 10, {130, 130, 146}},
    {Shape::kRect, 73, 5, 87, 45, 7, kRing},
    {Shape::kRect, 169, 5, 183, 45, 7, kRing},
    {Shape::kRing, 128, 158, 42, 50, 16, kInk},
    {Shape::kCapsule, 138, 178, 172, 220, 16, kInk},
}};

bool InEllipse(double x, double y, double cx, double cy, double rx, double ry) {
  const double u = (x - cx) / rx, v = (y - cy) / ry;
  return u * u + v * v <= 1.0;
}

bool Inside(const Shape& s, double x, double y) {
  switch (s.kind) {
    case Shape::kRect: {
      if (x < s.a || x > s.c || y < s.b || y > s.d) return false;
      // Inside unless in a corner square and outside its quarter circle.
      const double cx = std::clamp(x, s.a + s.r, s.c - s.r);
      const double cy = std::clamp(y, s.b + s.r, s.d - s.r);
      return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= s.r * s.r;
    }
    case Shape::kEllipse:
      return InEllipse(x, y, s.a, s.b, s.c, s.d);
    case Shape::kRing:
      return InEllipse(x, y, s.a, s.b, s.c, s.d) && !InEllipse(x, y, s.a, s.b, s.c - s.r, s.d - s.r);
    case Shape::kCapsule: {
      const double dx = s.c - s.a, dy = s.d - s.b;
      const double t = std::clamp(((x - s.a) * dx + (y - s.b) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
      const double px = s.a + t * dx - x, py = s.b + t * dy - y;
      return px * px + py * py <= s.r * s.r / 4;
    }
  }
  return false;
}

std::string Hex(Rgb c) {
  char text[8];
  std::snprintf(text, sizeof text, "#%02x%02x%02x", c.r, c.g, c.b);
  return text;
}

std::string Num(double v) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", v);
  return text;
}

// One elliptic arc pair, drawing the whole ellipse as a path.
std::string EllipsePath(double cx, double cy, double rx, double ry) {
  return "M" + Num(cx - rx) + "," + Num(cy) + " a" + Num(rx) + "," + Num(ry) + " 0 1,0 " + Num(2 * rx) +
         ",0 a" + Num(rx) + "," + Num(ry) + " 0 1,0 " + Num(-2 * rx) + ",0 Z";
}

}  // namespace

Image PixelIcon(int size) {
  const PixelLayout* found = &kPixelLayouts.back();
  for (const PixelLayout& l : kPixelLayouts)
    if (l.size == size) found = &l;
  const PixelLayout& l = *found;
  const int n = l.size;

  Image im(n, n, kWhite);
  for (auto& a : im.alpha) a = 0;
  for (int y = l.top; y <= l.bottom; ++y)
    for (int x = l.left; x <= l.right; ++x) im.alpha[y * n + x] = 255;
  // The page's corners are cut: one pixel each.
  for (int y : {l.top, l.bottom})
    for (int x : {l.left, l.right}) im.alpha[y * n + x] = 0;
  im.Fill(l.left, l.top, l.right, l.bottom, kPaper);
  im.Fill(l.left, l.top, l.right, l.bandBottom, kRed);
  for (int x = l.left; x <= l.right; ++x) im.at(x, l.bandBottom) = kDarkRed, im.at(x, l.bottom) = kEdge;
  for (int y = l.top; y <= l.bottom; ++y) {
    const Rgb side = y <= l.bandBottom ? kDarkRed : kEdge;
    im.at(l.left, y) = side;
    im.at(l.right, y) = side;
  }
  // The rings stand above the page, from the top row down into the band.
  for (int rx : {l.ring1, l.ring2}) {
    im.Fill(rx, 0, rx + l.ringWidth - 1, l.ringBottom, kRing);
    for (int y = 0; y <= l.ringBottom; ++y)
      for (int x = rx; x < rx + l.ringWidth; ++x) im.alpha[y * n + x] = 255;
  }
  Text(im, l.glyphX, l.glyphY, "Q", l.glyphScale, 0, kInk);
  for (int i = 0; i < n * n; ++i)
    if (im.alpha[i] == 0) im.px[i] = kWhite;
  return im;
}

Image PaintedIcon(int size) {
  constexpr int kSamples = 8;  // per pixel side
  Image im(size, size, kWhite);
  const double unit = 256.0 / size;
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      int covered = 0, r = 0, g = 0, b = 0;
      for (int sy = 0; sy < kSamples; ++sy)
        for (int sx = 0; sx < kSamples; ++sx) {
          const double ux = (x + (sx + 0.5) / kSamples) * unit;
          const double uy = (y + (sy + 0.5) / kSamples) * unit;
          for (auto s = kShapes.rbegin(); s != kShapes.rend(); ++s) {
            if (!Inside(*s, ux, uy)) continue;
            ++covered, r += s->colour.r, g += s->colour.g, b += s->colour.b;
            break;
          }
        }
      // Colours are the mean of the covered samples, alpha their share.
      im.alpha[y * size + x] = static_cast<std::uint8_t>((covered * 255 + kSamples * kSamples / 2) /
                                                         (kSamples * kSamples));
      if (covered > 0)
        im.at(x, y) = {static_cast<std::uint8_t>((r + covered / 2) / covered),
                       static_cast<std::uint8_t>((g + covered / 2) / covered),
                       static_cast<std::uint8_t>((b + covered / 2) / covered)};
    }
  return im;
}

std::string IconSvg() {
  std::string svg =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" viewBox=\"0 0 256 256\">\n";
  for (const Shape& s : kShapes) {
    const std::string fill = Hex(s.colour);
    switch (s.kind) {
      case Shape::kRect:
        svg += "  <rect x=\"" + Num(s.a) + "\" y=\"" + Num(s.b) + "\" width=\"" + Num(s.c - s.a) +
               "\" height=\"" + Num(s.d - s.b) + "\" rx=\"" + Num(s.r) + "\" fill=\"" + fill + "\"/>\n";
        break;
      case Shape::kEllipse:
        svg += "  <ellipse cx=\"" + Num(s.a) + "\" cy=\"" + Num(s.b) + "\" rx=\"" + Num(s.c) + "\" ry=\"" +
               Num(s.d) + "\" fill=\"" + fill + "\"/>\n";
        break;
      case Shape::kRing:
        svg += "  <path fill-rule=\"evenodd\" fill=\"" + fill + "\" d=\"" + EllipsePath(s.a, s.b, s.c, s.d) + " " +
               EllipsePath(s.a, s.b, s.c - s.r, s.d - s.r) + "\"/>\n";
        break;
      case Shape::kCapsule:
        svg += "  <line x1=\"" + Num(s.a) + "\" y1=\"" + Num(s.b) + "\" x2=\"" + Num(s.c) + "\" y2=\"" + Num(s.d) +
               "\" stroke=\"" + fill + "\" stroke-width=\"" + Num(s.r) + "\" stroke-linecap=\"round\"/>\n";
        break;
    }
  }
  return svg + "</svg>\n";
}
