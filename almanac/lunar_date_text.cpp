#include "almanac/lunar_date_text.h"

#include "core/lunar_texts.h"

std::string LunarDateText(const LunarDate& date) {
  return (date.leap ? "闰" : "") + LunarMonthName(date.month) + "月" + LunarDayName(date.day);
}
