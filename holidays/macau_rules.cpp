#include "holidays/region_rule_sets.h"

std::vector<RuleMadeDay> MacauRuleDays(int /*year*/, const HolidayTable& /*announced*/) { return {}; }
