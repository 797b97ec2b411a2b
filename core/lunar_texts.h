// The Chinese texts of lunar months, days and dates.
#pragma once

#include <string>
#include <string_view>

#include "core/lunar_date.h"

// LunarMonthName: 正 二 三 四 五 六 七 八 九 十 冬 腊 for months 1..12; empty otherwise.
std::string LunarMonthName(int month);

// LunarDayName: 初一..初十, 十一..十九, 廿十..廿九, 三十 (31 gives 三十一).
std::string LunarDayName(int day);

// LunarDateText: a lunar date in words, as a calendar names a day: the leap
// mark 闰 in a leap month, the month's name and 月, the day's name (正月初一,
// 闰七月十五, 冬月廿十, 腊月三十); the year is not written.
std::string LunarDateText(const LunarDate& date);

// MonthStartLabel: the month name and 月大 (30 days or more) or 月小, e.g. 冬月大.
std::string MonthStartLabel(int month, int monthLength);

// LunarDayText, MonthStartText: LunarDayName of days 1..31 and
// MonthStartLabel of months 1..12, as texts made once and kept for the
// program's life (empty for any other day or month).
std::string_view LunarDayText(int day);
std::string_view MonthStartText(int month, int monthLength);

// PanelMonthText: the month as the panel's lunar line names it: 正 二 .. 九 十
// 冬 腊 for 1..12, and the numeral of any other number up to 99.
std::string PanelMonthText(int month);
