#include "holidays/region_rule_sets.h"

std::vector<RuleMadeDay> SingaporeRuleDays(int /*year*/, const HolidayTable& /*announced*/) { return {}; }
