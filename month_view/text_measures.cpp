#include "month_view/text_measures.h"

#include <QFontMetrics>
#include <QHash>
#include <utility>

namespace {

// A few hundred distinct texts in a handful of fonts; past this many (a
// change of font or script each time), all are forgotten and taken anew.
constexpr qsizetype kMeasuresKept = 4000;

}  // namespace

const TextMeasures& MeasuresOf(const QFont& font, const QString& text) {
  static QHash<std::pair<QFont, QString>, TextMeasures> kept;
  const std::pair<QFont, QString> key(font, text);
  const auto found = kept.constFind(key);
  if (found != kept.constEnd()) return found.value();
  if (kept.size() >= kMeasuresKept) kept.clear();
  const QFontMetrics metrics(font);
  const TextMeasures measures{metrics.horizontalAdvance(text),
                              metrics.tightBoundingRect(text).translated(0, metrics.ascent()).adjusted(-1, -1, 1, 1)};
  return kept.insert(key, measures).value();
}
