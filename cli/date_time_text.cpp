#include "cli/date_time_text.h"

std::string IsoMomentText(DateValue moment) {
  std::string text = DateTimeText(moment);
  text[10] = 'T';
  return text + "+08:00";
}
