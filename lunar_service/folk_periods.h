// The folk periods of summer heat and winter cold: 三伏 (the dog days) and
// 数九 (the nines after the winter solstice), for every civil day
// 0100-01-01..9999-12-31.
//
// The rules (Beijing time; a term's day is the civil day of its moment):
// - 初伏 begins on the third 庚 day counted from the day of 夏至 (that day
//   included), 中伏 on the fourth; 末伏 begins on the first 庚 day counted
//   from the day of 立秋 (included). 初伏 and 末伏 last 10 days; 中伏 lasts
//   until 末伏, 10 or 20 days.
// - 一九 begins on the day of 冬至; each 九 lasts 9 days, to the end of 九九
//   (81 days), so the nines of a 冬至 run into the next Gregorian year.
#pragma once

#include <optional>
#include <string>
#include <span>
#include <string_view>

#include "core/date_value.h"

// The periods, in the order of a year: the three 伏 of summer, then the nine
// 九 from 冬至 on.
constexpr int kFirstFu = 0;     // 初伏
constexpr int kMiddleFu = 1;    // 中伏
constexpr int kLastFu = 2;      // 末伏
constexpr int kFirstNine = 3;   // 一九; the n-th nine is kFirstNine + n - 1
constexpr int kLastNine = 11;   // 九九
constexpr int kFolkPeriodCount = 12;

// The names of the periods, UTF-8, by period.
inline constexpr std::string_view kFolkPeriodNames[kFolkPeriodCount] = {
    "初伏", "中伏", "末伏", "一九", "二九", "三九", "四九", "五九", "六九", "七九", "八九", "九九"};

struct FolkPeriodDay {
  int period = 0;    // kFirstFu .. kLastNine; its name is kFolkPeriodNames[period]
  int day = 0;       // the day within the period, from 1 (up to 20 in 中伏, 9 in a 九)
  std::string text;  // as almanacs print it: 初伏第1天, 中伏第11天, 三九第5天
};

// FolkPeriodOfDay: the 伏 or 九 period a civil day lies in.
//
// Given:    day  any DateValue (Beijing time); its time of day is not used
// Returns:  the period, the day's number within it and the almanac text;
//           nothing for a day in none of them, or outside
//           0100-01-01..9999-12-31
// Notes:    From the service's moments of 夏至 (term 10), 立秋 (term 13) and
//           冬至 (term 22) and the day stems (1949-10-01 was a 甲子 day). The
//           nines of early January to March come from 冬至 of the year before.
std::optional<FolkPeriodDay> FolkPeriodOfDay(DateValue day);

// FolkPeriodPlaceOfDay: FolkPeriodOfDay of a day number (days since
// 1899-12-30) without its text (left empty), for a face that builds it only
// where it shows it.
std::optional<FolkPeriodDay> FolkPeriodPlaceOfDay(int dayNumber);

// FolkPeriodPlacesOfDays: FolkPeriodPlaceOfDay of the days in a row from
// firstDay, one for each element of `places`, from each year's bounds once.
void FolkPeriodPlacesOfDays(int firstDay, std::span<std::optional<FolkPeriodDay>> places);

// FolkPeriodText: the almanac text of day `day` (from 1) of a period
// (kFirstFu .. kLastNine): 初伏第1天, 中伏第11天, 三九第5天.
std::string FolkPeriodText(int period, int day);
