#include "holidays/region_rule_sets.h"

std::vector<RuleMadeDay> HongKongRuleDays(int /*year*/, const HolidayTable& /*announced*/) { return {}; }
