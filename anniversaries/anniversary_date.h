// The texts of an anniversary's date, as the anniversary file, the window
// and qorvel-cal write and read them.
//
// A lunar date is written in Chinese (八月廿一, 闰四月初十, 腊月三十; months
// 正 二 .. 十 冬 腊, also 一, 十一 and 十二; days 初一 .. 初十, 十一 .. 十九,
// 二十 or 廿十, 廿一 .. 廿九, 三十), in simplified script or as OpenCC writes
// these names in traditional, Hong Kong or Taiwan script (閏四月初十, 臘月初八),
// or in digits: L08-21, and L04-10+ for a leap month. A Gregorian date is G05-12 (G02-29 is allowed), or as the
// window's dialog shows it, 5月12日.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "anniversaries/anniversary.h"

// ParseAnniversaryDate: the date of one of the forms above, or nothing. The
// day must exist in some year: lunar 1..30, Gregorian 1..31 by month (29 in
// February).
std::optional<AnniversaryDate> ParseAnniversaryDate(std::string_view text);

// AnniversaryDateCode: the digits form, L04-10+ or G05-12: the same for every
// way of writing one date (the iCalendar UIDs are made from it).
std::string AnniversaryDateCode(const AnniversaryDate& date);

// AnniversaryDateText: the date as people write it: 闰四月初十, 5月12日,
// always in simplified script (the file's form, which every build reads).
std::string AnniversaryDateText(const AnniversaryDate& date);
