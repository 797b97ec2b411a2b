// Writing laid-out pages (printing/page_model.h) as files: PDF, PNG and
// SVG, drawn with cairo and Pango (print_writer/cairo_library.h, opened when
// first used) in the page's face (Page::face, AR PL UMing from Debian's
// fonts-arphic-uming).
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "printing/page_model.h"

// PageWriteError: cairo could not write the file (an unknown font is not an
// error: fontconfig then takes its nearest face).
struct PageWriteError : std::runtime_error {
  explicit PageWriteError(const std::string& message) : std::runtime_error(message) {}
};

// WritePdf: the pages as one PDF document, a page each. The texts are text
// (a reader can select and search them) in the face, embedded as subsets.
std::string WritePdf(const std::vector<Page>& pages);

// WritePng: the page as a PNG picture on a white ground, 96 pixels to the
// inch times `pixelRatio` (an A4 page at 1 is 794 x 1123 pixels).
std::string WritePng(const Page& page, double pixelRatio);

// PngPixels: the pixels across and down of that picture (rounded up).
struct PixelSize {
  int width = 0, height = 0;
};
PixelSize PngPixels(const Page& page, double pixelRatio);

// WriteSvg: the page as an SVG picture, its size in points; the glyphs are
// drawn as shapes.
std::string WriteSvg(const Page& page);
