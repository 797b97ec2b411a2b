#include "cli/date_time_text.h"

#include <cstdio>

#include "core/date_arithmetic.h"

std::string DateText(DateValue date) {
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", YearOf(date), MonthOf(date), DayOf(date));
  return text;
}

std::string IsoMomentText(DateValue moment) {
  std::string text = DateTimeText(moment);
  text[10] = 'T';
  return text + "+08:00";
}
