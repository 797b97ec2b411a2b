// 宜 and 忌 of a day as 《钦定协纪辨方书》 卷十 derives them from its 神煞:
// what each 吉神 makes 宜 and each 凶煞 忌 (卷十一, activity_table.h), then
// how they weigh (卷十 宜忌 and its 铺注条例, f.1a-77a). No Qt.
#pragma once

#include <bitset>

#include "almanac/activity_table.h"
#include "almanac/shensha_table.h"

using ActivitySet = std::bitset<kActivityCount>;

struct ActivityVerdicts {
  ActivitySet suitable;    // 宜, by ActivityIndex
  ActivitySet unsuitable;  // 忌
  bool nothingSuitable = false;  // 诸事皆忌: every thing 忌, none 宜 (written 诸事不宜)
  bool restNotNoted = false;     // only the few things a 无禄, 月忌, 晦日, 上朔, 四离 or 四绝
                                 // day allows may be 宜 (written 馀事勿取 after them)
};

// JudgeActivities: the 宜 and 忌 of a day.
//
// Given:    month  the solar month, 0 寅月 .. 11 丑月
//           pair   the day's pair, 0 甲子 .. 59 癸亥
//           set    its 神煞 (almanac/shensha_day.h)
// Returns:  the verdicts above
// Notes:    Each 凶煞 weighs as its 卷十 entry says for the month and the
//           spirits beside it: as usual (its 忌 stand over any 宜, 从忌不从宜),
//           only a few 忌 (吉足胜凶: 止忌…余皆不忌), balanced (吉凶相抵: a thing
//           both 宜 and 忌 is written neither), 诸事皆忌, lifted by a 德, or as
//           another 凶煞 on the same day (从X论). The readings chosen where the
//           book is blank or unclear are in docs/almanac-days/README.md.
ActivityVerdicts JudgeActivities(int month, int pair, const ShenShaSet& set);
