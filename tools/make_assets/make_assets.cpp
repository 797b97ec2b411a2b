// make_assets: draws Qorvel's own window-frame images, program icons and
// logos and writes them into a folder (the repository's assets/).
//
// Build and run:  g++ -std=c++20 -O2 tools/make_assets/*.cpp -o /tmp/make_assets
//                 /tmp/make_assets assets
//
// Writes twelve 24-bit BMP frame images (sizes as the frame needs them), the
// 32 x 32 program icon (ICO, 32-bit with alpha) the window shows, two 24-bit
// BMP logos (64 x 15 for the main window, 120 x 50 for the About window), and
// the icons a desktop shows in its menu: program_icon_SIZE.png for 16, 22,
// 24, 32, 48, 64, 128 and 256 pixels, and program_icon.svg.
//
// Pure black, RGB(0,0,0), is the window's transparent colour: each corner
// image holds exactly eight black pixels in its outer corner and no other
// image holds any. Every other colour used here has a non-zero component.
// Standard library only, so that the images can be made again anywhere.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "image.h"
#include "pixel_font.h"
#include "png_file.h"
#include "program_icon.h"

namespace {

constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kOutline{18, 44, 86};
constexpr Rgb kBorder{44, 92, 150};

// The caption strip: a vertical gradient, light at the top, with a bright
// line under the outline and a dark line along the strip's lower edge.
Rgb CaptionColour(int y) {
  if (y == 1) return {150, 190, 232};
  if (y == 33) return {30, 66, 118};
  return Mix({92, 146, 208}, {40, 88, 150}, y / 33.0);
}

// The eight black corner pixels, for the top-left and bottom-left images;
// the right-hand images mirror them.
constexpr std::pair<int, int> kTopLeftHoles[8] = {{0, 0}, {1, 0}, {2, 0}, {3, 0},
                                                   {0, 1}, {1, 1}, {0, 2}, {0, 3}};
constexpr std::pair<int, int> kBottomLeftHoles[8] = {{0, 1}, {0, 2}, {0, 3}, {1, 3},
                                                      {0, 4}, {1, 4}, {2, 4}, {3, 4}};

// Cuts the holes and draws the outline on every pixel that touches a hole.
void CutCorner(Image& im, const std::pair<int, int> (&holes)[8], bool mirror) {
  std::vector<bool> hole(im.w * im.h, false);
  for (auto [x, y] : holes) {
    int hx = mirror ? im.w - 1 - x : x;
    hole[y * im.w + hx] = true;
  }
  for (int y = 0; y < im.h; ++y)
    for (int x = 0; x < im.w; ++x) {
      if (hole[y * im.w + x]) continue;
      bool touches = false;
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
          int nx = x + dx, ny = y + dy;
          if (nx >= 0 && ny >= 0 && nx < im.w && ny < im.h && hole[ny * im.w + nx]) touches = true;
        }
      if (touches) im.at(x, y) = kOutline;
    }
  for (int i = 0; i < im.w * im.h; ++i)
    if (hole[i]) im.px[i] = kBlack;
}

Image CaptionPiece(int w, bool outlineLeft, bool outlineRight) {
  Image im(w, 34, kWhite);
  for (int y = 0; y < 34; ++y)
    for (int x = 0; x < w; ++x) im.at(x, y) = CaptionColour(y);
  for (int x = 0; x < w; ++x) im.at(x, 0) = kOutline;
  if (outlineLeft)
    for (int y = 0; y < 34; ++y) im.at(0, y) = kOutline;
  if (outlineRight)
    for (int y = 0; y < 34; ++y) im.at(w - 1, y) = kOutline;
  return im;
}

// A side edge: outline on the outer column, border colour inside.
Image SideEdge(bool right) {
  Image im(5, 50, kBorder);
  for (int y = 0; y < 50; ++y) {
    im.at(right ? 4 : 0, y) = kOutline;
    im.at(right ? 0 : 4, y) = {30, 66, 118};
  }
  return im;
}

Image BottomEdge() {
  Image im(150, 5, kBorder);
  for (int x = 0; x < 150; ++x) {
    im.at(x, 4) = kOutline;
    im.at(x, 0) = {30, 66, 118};
  }
  return im;
}

Image BottomCorner(bool right) {
  Image im(5, 5, kBorder);
  for (int i = 0; i < 5; ++i) {
    im.at(right ? 4 : 0, i) = kOutline;
    im.at(i, 4) = kOutline;
  }
  im.at(right ? 0 : 4, 0) = {30, 66, 118};
  CutCorner(im, kBottomLeftHoles, right);
  return im;
}

// A caption button, 20 x 21, drawn over the caption colours at y = 10..30:
// a rounded square with a white glyph (a bar for minimize, a cross for close).
Image Button(bool close, bool highlighted) {
  Image im(20, 21, kWhite);
  Rgb face = close ? (highlighted ? Rgb{222, 72, 64} : Rgb{118, 160, 212})
                   : (highlighted ? Rgb{150, 196, 240} : Rgb{118, 160, 212});
  Rgb edge = close && highlighted ? Rgb{150, 30, 30} : Rgb{28, 62, 112};
  for (int y = 0; y < 21; ++y)
    for (int x = 0; x < 20; ++x) {
      bool corner = (x == 0 || x == 19) && (y == 0 || y == 20);
      if (corner) {
        im.at(x, y) = CaptionColour(10 + y);
      } else if (x == 0 || x == 19 || y == 0 || y == 20) {
        im.at(x, y) = edge;
      } else {
        im.at(x, y) = Mix(face, kWhite, y < 10 ? 0.25 * (10 - y) / 10.0 : 0.0);
      }
    }
  if (close) {
    for (int i = 0; i < 9; ++i) {
      for (int t = 0; t < 2; ++t) {
        im.at(5 + i + t, 6 + i) = kWhite;
        im.at(14 - i - t, 6 + i) = kWhite;
      }
    }
  } else {
    im.Fill(5, 13, 14, 14, kWhite);
  }
  return im;
}

// A little calendar page: red band with two rings, white body, a grid of
// day squares with one square marked.
void CalendarEmblem(Image& im, int x0, int y0, int size) {
  Rgb red{204, 40, 40}, line{120, 120, 136}, day{160, 170, 190}, mark{230, 150, 30};
  int band = std::max(2, size * 3 / 10);
  im.Fill(x0, y0, x0 + size - 1, y0 + size - 1, {250, 250, 250});
  im.Fill(x0, y0, x0 + size - 1, y0 + band - 1, red);
  for (int i = 0; i < size; ++i) {
    im.at(x0 + i, y0 + size - 1) = line;
    im.at(x0, y0 + i) = im.at(x0, y0 + i).r == 204 ? red : line;
    im.at(x0 + size - 1, y0 + i) = im.at(x0 + size - 1, y0 + i).r == 204 ? red : line;
  }
  int cell = std::max(2, (size - 4) / 4);
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 4; ++c) {
      int cx = x0 + 2 + c * cell, cy = y0 + band + 1 + r * cell;
      if (cy + cell - 2 >= y0 + size - 1) continue;
      im.Fill(cx, cy, cx + cell - 2, cy + cell - 2, (r == 1 && c == 2) ? mark : day);
    }
}

Image MainLogo() {
  Image im(64, 15, {250, 250, 250});
  CalendarEmblem(im, 2, 2, 11);
  Text(im, 17, 4, "QORVEL", 1, 2, {20, 40, 110});
  return im;
}

Image AboutLogo() {
  Image im(120, 50, {250, 250, 250});
  CalendarEmblem(im, 6, 10, 30);
  Text(im, 44, 18, "QORVEL", 2, 2, {20, 40, 110});
  for (int x = 44; x < 114; ++x) im.at(x, 36) = {204, 40, 40};
  return im;
}

void Put16(std::vector<std::uint8_t>& out, unsigned v) {
  out.push_back(v & 0xff);
  out.push_back((v >> 8) & 0xff);
}
void Put32(std::vector<std::uint8_t>& out, unsigned v) {
  Put16(out, v & 0xffff);
  Put16(out, v >> 16);
}

bool WriteFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream f(path, std::ios::binary);
  f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(f);
}

// A 24-bit bottom-up BMP, rows padded to four bytes.
bool WriteBmp(const std::filesystem::path& path, const Image& im) {
  int row = (im.w * 3 + 3) / 4 * 4;
  std::vector<std::uint8_t> out;
  out.push_back('B');
  out.push_back('M');
  Put32(out, 54 + row * im.h);
  Put32(out, 0);
  Put32(out, 54);
  Put32(out, 40);
  Put32(out, im.w);
  Put32(out, im.h);
  Put16(out, 1);
  Put16(out, 24);
  Put32(out, 0);
  Put32(out, row * im.h);
  Put32(out, 2835);
  Put32(out, 2835);
  Put32(out, 0);
  Put32(out, 0);
  for (int y = im.h - 1; y >= 0; --y) {
    for (int x = 0; x < im.w; ++x) {
      const Rgb& c = im.px[y * im.w + x];
      out.push_back(c.b);
      out.push_back(c.g);
      out.push_back(c.r);
    }
    for (int p = im.w * 3; p < row; ++p) out.push_back(0);
  }
  return WriteFile(path, out);
}

// A one-image ICO: 32-bit BGRA bitmap followed by its 1-bit AND mask.
bool WriteIco(const std::filesystem::path& path, const Image& im) {
  int maskRow = (im.w + 31) / 32 * 4;
  int bytes = 40 + im.w * im.h * 4 + maskRow * im.h;
  std::vector<std::uint8_t> out;
  Put16(out, 0);
  Put16(out, 1);
  Put16(out, 1);
  out.push_back(static_cast<std::uint8_t>(im.w));
  out.push_back(static_cast<std::uint8_t>(im.h));
  out.push_back(0);
  out.push_back(0);
  Put16(out, 1);
  Put16(out, 32);
  Put32(out, bytes);
  Put32(out, 22);
  Put32(out, 40);
  Put32(out, im.w);
  Put32(out, im.h * 2);
  Put16(out, 1);
  Put16(out, 32);
  Put32(out, 0);
  Put32(out, im.w * im.h * 4 + maskRow * im.h);
  Put32(out, 0);
  Put32(out, 0);
  Put32(out, 0);
  Put32(out, 0);
  for (int y = im.h - 1; y >= 0; --y)
    for (int x = 0; x < im.w; ++x) {
      const Rgb& c = im.px[y * im.w + x];
      out.push_back(c.b);
      out.push_back(c.g);
      out.push_back(c.r);
      out.push_back(im.alpha[y * im.w + x]);
    }
  for (int y = im.h - 1; y >= 0; --y) {
    std::vector<std::uint8_t> rowBits(maskRow, 0);
    for (int x = 0; x < im.w; ++x)
      if (im.alpha[y * im.w + x] == 0) rowBits[x / 8] |= static_cast<std::uint8_t>(0x80 >> (x % 8));
    out.insert(out.end(), rowBits.begin(), rowBits.end());
  }
  return WriteFile(path, out);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_assets OUTPUT_FOLDER\n");
    return 2;
  }
  std::filesystem::path dir = argv[1];
  std::filesystem::create_directories(dir);

  Image topLeft = CaptionPiece(50, true, false);
  CutCorner(topLeft, kTopLeftHoles, false);
  Image topRight = CaptionPiece(120, false, true);
  CutCorner(topRight, kTopLeftHoles, true);

  bool ok = true;
  ok &= WriteBmp(dir / "frame_top_left.bmp", topLeft);
  ok &= WriteBmp(dir / "frame_top.bmp", CaptionPiece(150, false, false));
  ok &= WriteBmp(dir / "frame_top_right.bmp", topRight);
  ok &= WriteBmp(dir / "frame_left.bmp", SideEdge(false));
  ok &= WriteBmp(dir / "frame_right.bmp", SideEdge(true));
  ok &= WriteBmp(dir / "frame_bottom_left.bmp", BottomCorner(false));
  ok &= WriteBmp(dir / "frame_bottom.bmp", BottomEdge());
  ok &= WriteBmp(dir / "frame_bottom_right.bmp", BottomCorner(true));
  ok &= WriteBmp(dir / "button_minimize.bmp", Button(false, false));
  ok &= WriteBmp(dir / "button_minimize_hot.bmp", Button(false, true));
  ok &= WriteBmp(dir / "button_close.bmp", Button(true, false));
  ok &= WriteBmp(dir / "button_close_hot.bmp", Button(true, true));
  ok &= WriteIco(dir / "program_icon.ico", PixelIcon(32));
  ok &= WriteBmp(dir / "logo_main.bmp", MainLogo());
  ok &= WriteBmp(dir / "logo_about.bmp", AboutLogo());
  // Up to 32 pixels the icon is placed pixel by pixel; larger ones are
  // painted from the shapes the SVG holds.
  for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
    const Image icon = size <= 32 ? PixelIcon(size) : PaintedIcon(size);
    ok &= WritePng(dir / ("program_icon_" + std::to_string(size) + ".png"), icon);
  }
  {
    std::ofstream svg(dir / "program_icon.svg", std::ios::binary);
    svg << IconSvg();
    ok &= static_cast<bool>(svg);
  }
  if (!ok) {
    std::fprintf(stderr, "make_assets: could not write into %s\n", argv[1]);
    return 1;
  }
  return 0;
}
