// The lines of a day's tooltip, as the month grid and the tray show them.
// No Qt: each face joins the lines and writes them in the window's script.
#pragma once

#include <string>
#include <vector>

#include "almanac/day_description.h"

// What a face puts in the tooltip besides the date and the lunar date.
struct DayTooltipParts {
  bool folkDays = true;    // the folk days beside the festivals (the grid: when 显示民俗节日 is ticked)
  bool holiday = true;     // the holiday arrangement's line (the grid: when 显示节假日 is ticked)
  bool lunarYear = false;  // the year pair before the lunar date, where the day has one (the tray)
};

// DayTooltipLines: a day's tooltip, a line each.
//
// Given:    d      DescribeDay's description of the day (the year pair is
//                  read only with parts.lunarYear)
//           parts  the optional parts
// Returns:  the date, weekday and ISO week (2024年2月10日 星期六 第6周, and
//           the week's year where it is not the day's: 2020年第53周);
//           inside the lunar year table 农历 and the lunar date (农历正月初一,
//           农历甲辰年正月初一 with the year pair); the lunar festival, the
//           term, the Gregorian festival and the folk days joined by 、;
//           纪念日：and the title, one line per anniversary; the holiday line
//           (春节 · 休, 春节调休 · 班, 2030年节假日安排未知). Lines that would be
//           empty are left out.
std::vector<std::string> DayTooltipLines(const DayDescription& d, const DayTooltipParts& parts);
