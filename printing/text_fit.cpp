#include "printing/text_fit.h"

#include <algorithm>
#include <cmath>
#include <string>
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

namespace {

// The length of `text` without the blanks and 、 at its end.
std::size_t WithoutTrailingSeparators(std::string_view text) {
  constexpr std::string_view kComma = "、";
  for (;;) {
    if (!text.empty() && text.back() == ' ') {
      text.remove_suffix(1);
    } else if (text.ends_with(kComma)) {
      text.remove_suffix(kComma.size());
    } else {
      return text.size();
    }
  }
}

}  // namespace

TextRun ShortenedText(std::string_view text, const PageRect& box, double points, double leastPoints, Rgb colour,
                      TextAlign align) {
  TextRun run = FittedText(std::string(text), box, points, colour, align);
  const double least = std::min(leastPoints, FittedPoints("…", points, box));
  if (run.points >= least || text.empty()) return run;
  run.points = least;
  constexpr std::string_view kEllipsis = "…";
  run.text.clear();
  // The longest beginning, of whole characters, that fits with the ellipsis.
  for (std::size_t end = text.size() - 1; end > 0; --end) {
    if ((static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) continue;
    std::string cut(text.substr(0, WithoutTrailingSeparators(text.substr(0, end))));
    cut += kEllipsis;
    if (TextFits(cut, least, box)) {
      run.text = std::move(cut);
      return run;
    }
  }
  if (TextFits(kEllipsis, least, box)) run.text = kEllipsis;
  return run;
}
