// The texts of the service, UTF-8: the ten stems, the twelve branches, the
// twelve animals and the 24 solar terms (term k at [k - 1]).
#pragma once

#include <string>
#include <string_view>

inline constexpr std::string_view kStems[10] = {"甲", "乙", "丙", "丁", "戊",
                                                "己", "庚", "辛", "壬", "癸"};
inline constexpr std::string_view kBranches[12] = {"子", "丑", "寅", "卯", "辰", "巳",
                                                   "午", "未", "申", "酉", "戌", "亥"};
inline constexpr std::string_view kAnimals[12] = {"鼠", "牛", "虎", "兔", "龙", "蛇",
                                                  "马", "羊", "猴", "鸡", "狗", "猪"};
inline constexpr std::string_view kTermNames[24] = {
    "立春", "雨水", "惊蛰", "春分", "清明", "谷雨", "立夏", "小满", "芒种", "夏至", "小暑", "大暑",
    "立秋", "处暑", "白露", "秋分", "寒露", "霜降", "立冬", "小雪", "大雪", "冬至", "小寒", "大寒"};

// CycleIndex: n reduced into 0..period-1 (n may be negative).
constexpr int CycleIndex(long long n, int period) {
  const long long r = n % period;
  return static_cast<int>(r < 0 ? r + period : r);
}

// PairText: the stem-branch pair of a place 0..59 in the sexagenary cycle
// (0 is 甲子, 1 乙丑 ... 59 癸亥).
inline std::string PairText(long long cycle) {
  std::string text(kStems[CycleIndex(cycle, 10)]);
  text += kBranches[CycleIndex(cycle, 12)];
  return text;
}
