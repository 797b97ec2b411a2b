#include "core/lunar_texts.h"

#include <array>

#include "core/gbk_text.h"
#include "core/numbers.h"

std::string LunarMonthName(int month) {
  static constexpr std::array<const char*, 13> kNames = {
      "", "正", "二", "三", "四", "五", "六", "七", "八", "九", "十", "冬", "腊"};
  if (month < 1 || month > 12) return {};
  return kNames[month];
}

namespace {

// DayNameByRule: day 20 is 廿十, not 二十: the prefix 廿 covers days 20 to 29.
std::string DayNameByRule(int day) {
  const std::string numeral = ChineseNumeral(day);
  if (day >= 20 && day < 30) return "廿" + LastCharacter(numeral);
  if (day > 10 && day < 20) return "十" + LastCharacter(numeral);
  if (day <= 10) return "初" + LastCharacter(numeral);
  return numeral;
}

}  // namespace

// LunarDayName: the grid asks for a name on every day it draws, so the
// names of days 1..31 are made by the rule once and kept. The information
// panel may pass up to 31 (三十一).
std::string LunarDayName(int day) {
  if (day >= 1 && day < 32) return std::string(LunarDayText(day));
  return DayNameByRule(day);
}

std::string LunarDateText(const LunarDate& date) {
  return (date.leap ? "闰" : "") + LunarMonthName(date.month) + "月" + LunarDayName(date.day);
}

std::string_view LunarDayText(int day) {
  static const std::array<std::string, 32> kNames = [] {
    std::array<std::string, 32> names;
    for (int d = 1; d < 32; ++d) names[d] = DayNameByRule(d);
    return names;
  }();
  return day >= 1 && day < 32 ? std::string_view(kNames[static_cast<std::size_t>(day)]) : std::string_view();
}

std::string MonthStartLabel(int month, int monthLength) {
  return LunarMonthName(month) + (monthLength >= 30 ? "月大" : "月小");
}

std::string_view MonthStartText(int month, int monthLength) {
  // [month][0]: 月小, [month][1]: 月大.
  static const std::array<std::array<std::string, 2>, 13> kLabels = [] {
    std::array<std::array<std::string, 2>, 13> labels;
    for (int m = 1; m <= 12; ++m) labels[m] = {MonthStartLabel(m, 29), MonthStartLabel(m, 30)};
    return labels;
  }();
  if (month < 1 || month > 12) return {};
  return kLabels[static_cast<std::size_t>(month)][monthLength >= 30 ? 1 : 0];
}

std::string PanelMonthText(int month) {
  if (month >= 1 && month <= 12) return LunarMonthName(month);
  return ChineseNumeral(month);
}
