#include "pixel_font.h"

// Each letter row by row, five pixels a row, '#' drawn.
const char* Glyph(char c) {
  switch (c) {
    case 'Q': return ".###.#...##...##...##.#.##..#..##.#";
    case 'O': return ".###.#...##...##...##...##...#.###.";
    case 'R': return "####.#...##...#####.#.#..#..#.#...#";
    case 'V': return "#...##...##...##...##...#.#.#...#..";
    case 'E': return "######....#....####.#....#....#####";
    case 'L': return "#....#....#....#....#....#....#####";
    default: return "...................................";
  }
}

void Text(Image& im, int x, int y, const std::string& s, int scale, int gap, Rgb c) {
  for (char ch : s) {
    const char* g = Glyph(ch);
    for (int gy = 0; gy < 7; ++gy)
      for (int gx = 0; gx < 5; ++gx)
        if (g[gy * 5 + gx] == '#')
          im.Fill(x + gx * scale, y + gy * scale, x + gx * scale + scale - 1,
                  y + gy * scale + scale - 1, c);
    x += 5 * scale + gap;
  }
}
