#include "holidays/region_rule_sets.h"

std::vector<RuleMadeDay> MalaysiaRuleDays(int /*year*/, const HolidayTable& /*announced*/) { return {}; }
