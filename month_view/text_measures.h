// The measures of the texts the grid writes, each taken once per text and
// font: the cells of one month write the same day numbers, pairs, officers
// and lower lines as the next, and measuring lays a text out as writing does.
#pragma once

#include <QFont>
#include <QRect>
#include <QString>

struct TextMeasures {
  int width = 0;  // what DrawingBoard::TextWidth gives in the font
  // The pixels writing the text with its line box's top-left corner at
  // (0, 0) may cover: its glyphs' own outlines
  // (QFontMetrics::tightBoundingRect), a pixel to spare around for the
  // smoothing of their edges.
  QRect inked;
};

// MeasuresOf: the measures of `text` written in `font`.
const TextMeasures& MeasuresOf(const QFont& font, const QString& text);
