#include "almanac/lower_line.h"

#include "core/gbk_text.h"
#include "core/lunar_texts.h"

std::string_view LowerLine(const TableLunarResult& lunar, std::string_view term, std::string_view lunarFestival,
                           std::string_view gregorianFestival, std::string_view folkDay) {
  // Each step overrides the ones before.
  std::string_view label = LunarDayText(lunar.date.day);
  if (!gregorianFestival.empty()) label = gregorianFestival;
  if (lunar.date.day == 1) label = MonthStartText(lunar.date.month, lunar.monthLength);
  if (!term.empty()) label = term;
  if (!folkDay.empty()) label = folkDay;
  if (!lunarFestival.empty()) label = lunarFestival;
  return label;
}

Ink LowerLineInk(std::string_view line) {
  if (line.empty()) return Ink::Black;
  // Every character that can open a plain day name is three bytes in UTF-8.
  const std::string_view first = line.substr(0, 3);
  if (first != "初" && first != "十" && first != "廿" && first != "三") return Ink::Red;
  if ((first == "十" || first == "三") && GbkLength(line) == 6) return Ink::Red;
  return Ink::Black;
}
