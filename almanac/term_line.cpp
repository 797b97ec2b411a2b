#include "almanac/term_line.h"

#include "core/date_text.h"
#include "lunar_service/lunar_service.h"

TermLine TermLineOf(int year, int term) {
  TermLine line;
  line.moment = SolarTermMoment(year, term);
  if (!line.moment) return line;
  line.name = SolarTermTitle(term);
  line.text = DateTimeText(*line.moment) + " " + line.name;
  return line;
}
