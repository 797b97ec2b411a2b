#include "holidays/region_rule_sets.h"

std::vector<RuleMadeDay> TaiwanRuleDays(int /*year*/, const HolidayTable& /*announced*/) { return {}; }
