// The rule-made days of each region's law, one function per region, as
// RegionRuleDays (holidays/region_rules.h) describes them; each lives in a
// file of its own (hong_kong_rules.cpp ..). No Qt.
#pragma once

#include <vector>

#include "holidays/holiday_table.h"
#include "holidays/region_rules.h"

std::vector<RuleMadeDay> HongKongRuleDays(int year, const HolidayTable& announced);
std::vector<RuleMadeDay> MacauRuleDays(int year, const HolidayTable& announced);
std::vector<RuleMadeDay> TaiwanRuleDays(int year, const HolidayTable& announced);
std::vector<RuleMadeDay> SingaporeRuleDays(int year, const HolidayTable& announced);
std::vector<RuleMadeDay> MalaysiaRuleDays(int year, const HolidayTable& announced);

// The first year each law's rules are written for; every law holds to
// kLastYear until it changes.
// - HK: the Schedule of Cap. 149 as read holds from 1999, the first year of
//   Buddha's Birthday as a general holiday (SCMP, 1997-11-19,
//   https://www.scmp.com/article/219865/holiday-mark-buddhas-birthday); the
//   1997 and 1998 lists had other days and were not read.
// - MO: Executive Order 60/2000 is in force from 1 January 2001.
// - TW: the 2001 rules of 公務人員週休二日實施辦法 are the earliest read.
// - SG: the Holidays Act's days and Sunday rule hold through 1990-2040 (the
//   1987 revision of the 1966 Act has the same rule).
// - MY: Malaysia Day is a federal holiday from 2010.
constexpr int kHongKongRulesFrom = 1999;
constexpr int kMacauRulesFrom = 2001;
constexpr int kTaiwanRulesFrom = 2001;
constexpr int kSingaporeRulesFrom = 1990;
constexpr int kMalaysiaRulesFrom = 2010;
