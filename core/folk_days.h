// Folk days: the days almanacs print beside the festivals, which the window's
// grid does not name (its festival list stays as it is, 腊八节 included).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/lunar_date.h"

struct FolkDay {
  std::string_view id;    // ASCII, fixed: names the day in calendar-file UIDs
  std::string_view name;  // 除夕, 小年 ..

  friend bool operator==(const FolkDay&, const FolkDay&) = default;
};

// FolkDaysOf: the folk days that fall on one day, in a fixed order (lunar
// month and day first, then 寒食节).
//
// Given:    lunar          the day's lunar date, from the lunar year table
//           monthLength    the length (29 or 30) of the lunar month holding it
//           eveOfQingming  the next day is the day of 清明 (term 5)
// Returns:  除夕 on the last day of the twelfth month (29 or 30); 小年 on
//           12-23 and the southern 小年 (南方小年) on 12-24; 上巳节 3-3;
//           中元节 7-15; 寒衣节 10-1; 下元节 10-15; 寒食节 the day before 清明.
// Notes:    The lunar folk days are kept in ordinary months only: a leap month
//           repeats the number of its month, not its days of observance. The
//           lunar year table has no leap twelfth month, so the last day of
//           the twelfth month is always the eve of the new year.
std::vector<FolkDay> FolkDaysOf(const LunarDate& lunar, int monthLength, bool eveOfQingming);

// FolkDayNames: the names of the days, separated by one blank ("上巳节 寒食节").
std::string FolkDayNames(const std::vector<FolkDay>& days);
