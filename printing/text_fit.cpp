#include "printing/text_fit.h"

#include <algorithm>
#include <cmath>
#include <utility>

double EstimatedEms(std::string_view text) {
  double ems = 0;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x80) {
      ems += 0.55;
    } else if ((byte & 0xC0) != 0x80) {  // the first byte of a character
      ems += 1;
    }
  }
  return ems;
}

double EstimatedWidth(std::string_view text, double points) {
  return EstimatedEms(text) * points * kMillimetresPerPoint;
}

bool TextFits(std::string_view text, double points, const PageRect& box) {
  // A hair of room for the rounding of the sizes and places.
  constexpr double kSlack = 1e-9;
  return EstimatedWidth(text, points) <= box.width + kSlack && points * kMillimetresPerPoint <= box.height + kSlack;
}

double FittedPoints(std::string_view text, double points, const PageRect& box) {
  constexpr double kStep = 0.25;
  double fitted = points;
  if (!TextFits(text, fitted, box)) {
    // Straight to the size the estimate allows, then down to the step below.
    const double ems = std::max(EstimatedEms(text), 1.0);
    const double widest = box.width / (ems * kMillimetresPerPoint);
    const double tallest = box.height / kMillimetresPerPoint;
    fitted = std::floor(std::min({points, widest, tallest}) / kStep) * kStep;
    while (fitted > kStep && !TextFits(text, fitted, box)) fitted -= kStep;
  }
  return std::max(fitted, kStep);
}

TextRun FittedText(std::string text, const PageRect& box, double points, Rgb colour, TextAlign align, bool bold) {
  TextRun run;
  run.points = FittedPoints(text, points, box);
  run.text = std::move(text);
  run.box = box;
  run.colour = colour;
  run.align = align;
  run.bold = bold;
  return run;
}
