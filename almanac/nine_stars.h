// 紫白九星 of a year and of a month, as 《钦定协纪辨方书》 卷八 (三元九星,
// f.24b-30a) gives them: the star that enters the centre. No Qt.
#pragma once

#include <string_view>

// The nine stars, 1 一白 .. 9 九紫 at [star - 1].
inline constexpr std::string_view kNineStarNames[9] = {"一白", "二黑", "三碧", "四绿", "五黄",
                                                       "六白", "七赤", "八白", "九紫"};

// YearStar: the star of a solar year (from its 立春).
//
// Given:    solarYear  the Gregorian year in which that 立春 falls
// Returns:  1 .. 9
// Notes:    康熙二十三年甲子 (1684) was 上元 甲子, 一白 in the centre; the
//           star steps back one a year (逐年逆转), 180 years to a cycle of
//           the three 元 (卷八 f.25b-26b).
int YearStar(int solarYear);

// MonthStar: the star of a solar month.
//
// Given:    solarYear  as for YearStar
//           month      0 寅月 (正月, from 立春) .. 11 丑月 (十二月)
// Returns:  1 .. 9
// Notes:    正月 is 八白 in 子午卯酉 years, 五黄 in 辰戌丑未 years, 二黑 in 寅申
//           巳亥 years, and the star steps back one a month (卷八 f.27a-28a);
//           the 按 (f.28a-30a) keeps this three-year cycle (仍用三年一周).
int MonthStar(int solarYear, int month);
