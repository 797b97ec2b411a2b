#include "core/day_names.h"

#include <array>

#include "core/date_arithmetic.h"
#include "core/gbk_text.h"
#include "core/numbers.h"

namespace {

struct ConstellationRange {
  int fromMonth, fromDay;  // included
  int toMonth, toDay;      // excluded; a month before fromMonth means next year
  const char* name;
};

constexpr ConstellationRange kConstellations[] = {
    {1, 1, 1, 20, "摩羯座"},    {1, 20, 2, 19, "宝瓶座"},   {2, 19, 3, 20, "双鱼座"},
    {3, 20, 4, 20, "白羊座"},   {4, 20, 5, 21, "金牛座"},   {5, 21, 6, 21, "双子座"},
    {6, 21, 7, 23, "巨蟹座"},   {7, 23, 8, 23, "狮子座"},   {8, 23, 9, 23, "处女座"},
    {9, 23, 10, 23, "天秤座"},  {10, 23, 11, 22, "天蝎座"}, {11, 22, 12, 21, "射手座"},
    {12, 21, 1, 20, "摩羯座"},
};

}  // namespace

// ConstellationName: boundaries are dates at 00:00 of the date's year and
// compared by the ordering rule, so the time of day never matters.
std::string ConstellationName(DateValue date) {
  const int year = YearOf(date);
  for (const auto& range : kConstellations) {
    const DateValue from = MakeDate(year, range.fromMonth, range.fromDay, 0, 0, 0);
    const int toYear = range.toMonth < range.fromMonth ? year + 1 : year;
    const DateValue to = MakeDate(toYear, range.toMonth, range.toDay, 0, 0, 0);
    if (DateOnOrAfter(date, from) && DateEarlier(date, to)) return range.name;
  }
  return "摩羯座";  // 9999-12-21 and after: the next year's boundary is clamped away
}

std::string WeekdayName(DateValue date) { return std::string(WeekdayText(WeekdayOf(date))); }

std::string_view WeekdayText(int weekday) {
  static constexpr std::array<std::string_view, 7> kNames = {"星期日", "星期一", "星期二", "星期三",
                                                              "星期四", "星期五", "星期六"};
  return weekday >= 1 && weekday <= 7 ? kNames[static_cast<std::size_t>(weekday - 1)] : std::string_view();
}

std::string DoubleHourText(std::string_view hourText) {
  // 子 covers 23:00 to 00:59, then each branch two hours.
  static constexpr std::array<const char*, 12> kNames = {
      "子时", "丑时", "寅时", "卯时", "辰时", "巳时", "午时", "未时", "申时", "酉时", "戌时", "亥时"};
  const int hour = TruncToInt(ToNumber(hourText));
  if (hour < 0 || hour > 23) return {};
  return kNames[((hour + 1) / 2) % 12];
}

std::string YearNumerals(std::string_view year) {
  // The zero is ○ (U+25CB), not the ideographic zero and not 零.
  static constexpr std::array<const char*, 10> kDigits = {"○", "一", "二", "三", "四",
                                                          "五", "六", "七", "八", "九"};
  std::string text;
  const std::string_view century = year.substr(0, 2);
  if (century == "19") text += "一九";
  if (century == "20") text += "二○";
  for (std::size_t i = 2; i < 4 && i < year.size(); ++i) {
    if (year[i] >= '0' && year[i] <= '9') text += kDigits[year[i] - '0'];
  }
  return text;
}
