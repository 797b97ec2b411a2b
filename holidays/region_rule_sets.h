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
constexpr int kHongKongRulesFrom = 1999;
constexpr int kMacauRulesFrom = 2001;
constexpr int kTaiwanRulesFrom = 2001;
constexpr int kSingaporeRulesFrom = 1990;
constexpr int kMalaysiaRulesFrom = 2010;
