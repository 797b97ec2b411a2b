#include "core/lunar_texts.h"

#include <array>

#include "core/app_state.h"
#include "core/gbk_text.h"
#include "core/numbers.h"

std::string LunarMonthName(int month) {
  static constexpr std::array<const char*, 13> kNames = {
      "", "正", "二", "三", "四", "五", "六", "七", "八", "九", "十", "冬", "腊"};
  if (month < 1 || month > 12) return {};
  return kNames[month];
}

// LunarDayName: day 20 is 廿十, not 二十: the prefix 廿 covers days 20 to 29.
// The information panel may pass up to 31 (三十一).
std::string LunarDayName(int day) {
  const std::string numeral = ChineseNumeral(day);
  if (day >= 20 && day < 30) return "廿" + LastCharacter(numeral);
  if (day > 10 && day < 20) return "十" + LastCharacter(numeral);
  if (day <= 10) return "初" + LastCharacter(numeral);
  return numeral;
}

std::string MonthStartLabel(int month, int monthLength) {
  return LunarMonthName(month) + (monthLength >= 30 ? "月大" : "月小");
}

void LunarMonthDayText() {
  const int m = appState.panelLunarMonth;
  std::string monthText = ChineseNumeral(m);
  if (m == 12) monthText = "腊";
  if (m == 11) monthText = "冬";
  if (m == 10) monthText = "十";
  if (m == 1) monthText = "正";
  appState.panelMonthText = monthText;
  appState.panelDayText = LunarDayName(appState.panelLunarDay);
}
