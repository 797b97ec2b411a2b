#include "almanac/lunar_day_label.h"

#include "almanac/day_description.h"
#include "core/date_arithmetic.h"

std::string LunarDayLabel(int year, int month, int day) {
  return std::string(DescribeLunarDay(MakeDate(year, month, day, 0, 0, 0)).lowerLine);
}
