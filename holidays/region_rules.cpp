#include "holidays/region_rules.h"

#include "core/date_value.h"
#include "holidays/region_rule_sets.h"

RuleYears RegionRuleYears(Region region) {
  switch (region) {
    case Region::CN: break;
    case Region::HK: return {kHongKongRulesFrom, kLastYear};
    case Region::MO: return {kMacauRulesFrom, kLastYear};
    case Region::TW: return {kTaiwanRulesFrom, kLastYear};
    case Region::SG: return {kSingaporeRulesFrom, kLastYear};
    case Region::MY: return {kMalaysiaRulesFrom, kLastYear};
  }
  return {};
}

std::vector<RuleMadeDay> RegionRuleDays(Region region, int year, const HolidayTable& announced) {
  if (!RegionRuleYears(region).Holds(year)) return {};
  switch (region) {
    case Region::CN: break;
    case Region::HK: return HongKongRuleDays(year, announced);
    case Region::MO: return MacauRuleDays(year, announced);
    case Region::TW: return TaiwanRuleDays(year, announced);
    case Region::SG: return SingaporeRuleDays(year, announced);
    case Region::MY: return MalaysiaRuleDays(year, announced);
  }
  return {};
}
