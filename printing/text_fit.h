// How wide a text comes out on paper, estimated from the text alone, and
// the largest size at which it fits a box; the layout keeps every text run
// inside its box by these. No Qt, no font files.
#pragma once

#include <string_view>

#include "printing/page_model.h"

// kMillimetresPerPoint: a point is 1/72 inch.
inline constexpr double kMillimetresPerPoint = 25.4 / 72;

// EstimatedEms: the width of a text in ems: one for each Chinese character
// (each character that is not ASCII), 0.55 for each ASCII character, about
// the advance of a Song face's Latin letters and digits.
double EstimatedEms(std::string_view text);

// EstimatedWidth: the width in millimetres at `points`.
double EstimatedWidth(std::string_view text, double points);

// TextFits: the text at `points` is no wider than the box and its em no
// taller.
bool TextFits(std::string_view text, double points, const PageRect& box);

// FittedPoints: `points`, or the largest size below it at which the text
// fits the box (in steps of a quarter point, at least a quarter point).
double FittedPoints(std::string_view text, double points, const PageRect& box);

// FittedText: a text run of `text` in `box` at the size FittedPoints gives.
TextRun FittedText(std::string text, const PageRect& box, double points, Rgb colour,
                   TextAlign align = TextAlign::Centre, bool bold = false);

// ShortenedText: a text run of `text` in `box`: at the size FittedText
// gives when that is `leastPoints` or more; else at `leastPoints` (or the
// box's height, when that is less), cut after its last whole character that
// fits with an ellipsis after it (…), a blank or 、 before the cut dropped.
// The text is empty when not even the ellipsis fits. For the user's names
// and the officers' advice, which stay readable rather than shrink away.
TextRun ShortenedText(std::string_view text, const PageRect& box, double points, double leastPoints, Rgb colour,
                      TextAlign align = TextAlign::Centre);
