// What the almanac page prints of a day from 《钦定协纪辨方书》: its 宜 and
// 忌, its 吉神 and 凶煞, the 紫白 stars of its year and month and its 旬空,
// for every face (the window's almanac page, qorvel-cal almanac, day --json
// and export). No Qt.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "almanac/activity_verdicts.h"
#include "almanac/shensha_table.h"

// The words are views of texts compiled in; the lists and the verdicts are
// kept for the program's life, made once for each month, pair and set of
// the day's other marks, so the value is cheap to make and to copy.
struct DayGuidance {
  // 宜 and 忌: the things in the book's order; 宜 ends with 馀事勿取 where
  // only a few things may be 宜 (无禄, 月忌, 晦日, 上朔, 四离, 四绝), 忌 is
  // the one word 诸事不宜 where every thing is 忌.
  std::span<const std::string_view> suitable, unsuitable;
  std::span<const std::string_view> goodSpirits;  // 吉神宜趋, in the book's order
  std::span<const std::string_view> badSpirits;   // 凶煞宜忌
  int officer = 0;                                // 0 建 .. 11 闭, counted as the book counts it (turning
                                                  // on the 节's civil day)
  int yearStar = 0, monthStar = 0;                // 紫白 1 一白 .. 9 九紫 (almanac/nine_stars.h)
  std::string_view nineStars;                     // 年一白 月一白
  std::string_view xunKong;                       // 旬空 of the day pair: 戌亥
  const ActivityVerdicts* verdicts = nullptr;     // what 宜 and 忌 write
  const ShenShaSet* spirits = nullptr;            // the day's 神煞 and marks
};

// DescribeGuidance: the guidance of a civil day.
//
// Given:    dayNumber  a civil day (days since 1899-12-30), clamped into
//                      0100-01-01..9999-12-31
// Returns:  the guidance above
// Notes:    The rules read the solar month (from the civil day of its 节),
//           the day pair, the terms, the solar year, the lunar date and the
//           moon (almanac/shensha_day.h). A Gregorian month's days are
//           worked out together the first time one is asked for, and the
//           verdicts once for each month, pair and set of marks. One
//           thread only, as the lunar service. The day's own 紫白 star is
//           not given: the copy of the book read has no rule for where its
//           count turns at the solstices.
DayGuidance DescribeGuidance(int dayNumber);

// JoinedWords: words separated by a blank.
std::string JoinedWords(std::span<const std::string_view> words);
