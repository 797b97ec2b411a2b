// The texts of a day's almanac page, as both faces show them: the window's
// almanac window and `qorvel-cal almanac` (and the lines `qorvel-cal day`
// adds). Built once here from DescribeAlmanac and DescribeDay, so the two
// render the same description. No Qt.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "almanac/day_almanac.h"
#include "almanac/day_description.h"
#include "core/date_value.h"

// One line of the page: a two-character head (冲煞) and its text.
struct AlmanacLine {
  std::string head, text;
};

// The hour table's columns: 时辰 时间 干支 纳音 值神 黄黑 冲煞.
constexpr int kAlmanacHourColumns = 7;
using AlmanacHourRow = std::array<std::string, kAlmanacHourColumns>;
extern const AlmanacHourRow kAlmanacHourHeader;

// PageHour: the fourth pillar of the page's head.
enum class PageHour {
  kMidnight,  // the day's 子 hour, with the pairs at 00:00 (qorvel-cal almanac)
  kMoment,    // the hour of the moment described, with the pairs of that moment
  kNone,      // none (an empty text); the pairs at 00:00
};

struct AlmanacPage {
  DayAlmanac almanac;
  DayDescription day;                 // the day as the grid describes it (advice for 1901..2048)
  std::string dateText;               // 2024年9月18日 星期三
  std::string lunarText;              // 甲辰年八月十六 (闰 in a leap month), from the lunar service
  std::array<std::string, 4> pairs;   // 甲辰年 癸酉月 乙酉日 丙子时 (the hour as PageHour says)
  std::array<std::string, 4> nayins;  // their 纳音
  // 宜 and 忌 as 《钦定协纪辨方书》 derives them (almanac/day_guidance.h),
  // for every year: 宜 沐浴 捕捉 / 忌 祭祀 …, empty where there is none. The
  // officer's own advice stays in `day` (the main window's advice box).
  std::string suitable, unsuitable;
  std::vector<AlmanacLine> lines;     // GuidanceLines, then AlmanacDayLines
  std::array<AlmanacHourRow, 12> hours;
  std::array<bool, 12> yellowHours{}; // the 黄道 hours, to mark them
};

// GuidanceLines: the lines of the page after its 宜 and 忌: 吉神 (吉神宜趋),
// 凶煞 (凶煞宜忌), 九星 (紫白 of the year and the month: 年一白 月一白), 旬空.
std::vector<AlmanacLine> GuidanceLines(const DayGuidance& guidance);

// AlmanacDayLines: the day-level lines of the page, in order: 冲煞 星宿 建除
// 值神 彭祖 胎神 方位 物候 梅雨 (纳音 only with `withNayin`: the four pairs of
// the described moment with their 纳音, as `qorvel-cal day` prints them; 建除
// only with a non-empty `officerText`, OfficerLineText).
std::vector<AlmanacLine> AlmanacDayLines(const DayAlmanac& almanac, bool withNayin,
                                         std::string_view officerText = {});

// OfficerLineText: the day's officer as the page's 建除 line writes it: the
// officer in force, and where printed almanacs give another (they turn the
// count on the 节's day), theirs after it: 收（通书作成）. Empty outside the
// years of the officers.
std::string OfficerLineText(const DayDescription& day);

// AlmanacHourRowOf: the table row of one double hour.
AlmanacHourRow AlmanacHourRowOf(const AlmanacHour& hour);

// DescribeAlmanacPage: the page of a civil day.
//
// Given:    moment      any DateValue, clamped into 0100-01-01..9999-12-31;
//                       its time of day is used only with PageHour::kMoment
//           hour        the head's fourth pillar (and the moment of its pairs)
//           changeover  the officers' rule (day.officer, the advice, 建除)
// Returns:  the page above; its 建除 line, in the years outside the
//           officers' (almanac/day_description.h), names the officer as the
//           book's month tables count it
AlmanacPage DescribeAlmanacPage(DateValue moment, PageHour hour = PageHour::kMidnight,
                                OfficerChangeover changeover = OfficerChangeover::kFirstBranchDay);
