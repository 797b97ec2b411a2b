// The days on which the anniversaries fall in a Gregorian year, and what
// each face calls them.
//
// An occurrence belongs to the Gregorian year its day lies in. A lunar
// anniversary's days in Gregorian year Y come from lunar years Y - 1 and Y,
// so a 腊月 date of lunar Y - 1 usually falls early in Y, and a late 冬月 or
// 腊月 date can fall twice in one Gregorian year, or not at all. With a first
// year, the anniversary falls only from that year on (a lunar first year is
// a lunar year), and each occurrence counts the years since it.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "anniversaries/anniversary.h"
#include "core/date_value.h"
#include "core/lunar_date.h"

struct AnniversaryOccurrence {
  std::size_t index = 0;  // the anniversary's place in the list given
  DateValue day = 0;      // the Gregorian day at 00:00
  int year = 0;           // the year it marks: lunar for a lunar date
  int count = -1;         // years since the first year, -1 without one
  LunarDate fallsOn;      // lunar dates: the lunar date the day has (after the rules)
  std::string title;      // AnniversaryTitle of the name and count
};

// AnniversaryTitle: the name, and with a count of 1 or more how many years
// it marks: "妈妈生日" with 70 is "妈妈 70 岁生日" (a name ending in 生日),
// "结婚纪念日 10 周年" (any other name). A count of 0 (the day itself) or
// -1 (no first year) gives the name alone.
std::string AnniversaryTitle(const std::string& name, int count);

// AnniversaryNameTexts: the user's own texts that the titles of the list
// hold, for a face that writes titles in another script to keep as typed:
// each name, and the part of a name ending in 生日 that a title with a
// count writes (妈妈生日 → 妈妈, in 妈妈 70 岁生日).
std::vector<std::string> AnniversaryNameTexts(const std::vector<Anniversary>& list);

// AnniversariesInYear: every occurrence of the list in Gregorian year
// 100..9999, in date order (anniversaries on one day in list order).
std::vector<AnniversaryOccurrence> AnniversariesInYear(const std::vector<Anniversary>& list, int year);
