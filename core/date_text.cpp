#include "core/date_text.h"

#include <cstdio>

#include "core/date_arithmetic.h"

std::string DateTimeText(DateValue moment) {
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", YearOf(moment), MonthOf(moment),
                DayOf(moment), HourOf(moment), MinuteOf(moment), SecondOf(moment));
  return text;
}
