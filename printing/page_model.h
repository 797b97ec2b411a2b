// The page model: a printed page laid out once, as boxes, lines and text
// runs in millimetres from the page's top-left corner, for every writer to
// draw the same way (qorvel-cal's PDF, PNG and SVG through cairo, the
// window's print dialog through its own painter). No Qt, no drawing library.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/palette.h"
#include "printing/print_face.h"

// PageRect: a rectangle on the page, millimetres.
struct PageRect {
  double x = 0, y = 0, width = 0, height = 0;

  double Right() const { return x + width; }
  double Bottom() const { return y + height; }
};

// PageBox: a rectangle filled, stroked or both.
struct PageBox {
  PageRect rect;
  std::optional<Rgb> fill;
  std::optional<Rgb> stroke;
  double strokeWidth = 0.2;  // millimetres
};

// PageLine: a straight line.
struct PageLine {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  double width = 0.2;  // millimetres
  Rgb colour;
};

enum class TextAlign { Left, Centre, Right };

// TextRun: one line of text written inside its box: aligned across it as
// `align` says and centred from top to bottom. The layout chooses `points`
// so that the text's estimated width (printing/text_fit.h) fits the box; a
// writer whose font comes out wider shrinks it rather than cross the box.
struct TextRun {
  std::string text;  // UTF-8, already in the reader's script
  PageRect box;
  double points = 10;  // the font size, points (1/72 inch)
  Rgb colour;
  TextAlign align = TextAlign::Centre;
  bool bold = false;
};

// Page: one sheet. margin is the edge every mark keeps clear of, which
// printers can print up to.
struct Page {
  double width = 210, height = 297;  // millimetres
  double margin = 10;
  std::string face = PrintFace(Script::Simplified);  // the face of every text
  std::vector<PageBox> boxes;        // drawn first, in order
  std::vector<PageLine> lines;       // then the lines
  std::vector<TextRun> texts;        // then the texts
};
