#include "almanac/lower_line.h"

#include "core/gbk_text.h"
#include "core/lunar_texts.h"

std::string LowerLine(const TableLunarResult& lunar, const std::string& term,
                      const std::string& lunarFestival, const std::string& gregorianFestival,
                      const std::string& folkDay) {
  // Each step overrides the ones before.
  std::string label = LunarDayName(lunar.date.day);
  if (!gregorianFestival.empty()) label = gregorianFestival;
  if (lunar.date.day == 1) label = MonthStartLabel(lunar.date.month, lunar.monthLength);
  if (!term.empty()) label = term;
  if (!folkDay.empty()) label = folkDay;
  if (!lunarFestival.empty()) label = lunarFestival;
  return label;
}

Ink LowerLineInk(const std::string& line) {
  if (line.empty()) return Ink::Black;
  const std::string first = FirstCharacter(line);
  if (first != "初" && first != "十" && first != "廿" && first != "三") return Ink::Red;
  if ((first == "十" || first == "三") && GbkLength(line) == 6) return Ink::Red;
  return Ink::Black;
}
