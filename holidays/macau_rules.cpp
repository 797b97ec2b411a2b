// Macau's public holidays as Executive Order 60/2000 (in force from 2001)
// lists them: twenty days, in the order and with the names of its article 1
// and of the yearly table. The order has no rule for a holiday on a rest day
// or on another holiday: the 補假 and the days off by the Chief Executive's
// order are the yearly table's (announced data). When two holidays fall on
// one day (2020-10-02: 國慶日翌日 and 中秋節翌日) the day is given once,
// with the name the order lists first.
#include "holidays/region_rule_sets.h"
#include "holidays/rule_days.h"

std::vector<RuleMadeDay> MacauRuleDays(int year, const HolidayTable& /*announced*/) {
  RuleDayList days;
  // Article 1(1): the fixed dates.
  days.Add(RuleDay(year, 1, 1), "元旦");
  days.Add(RuleDay(year, 5, 1), "勞動節");
  days.Add(RuleDay(year, 10, 1), "中華人民共和國國慶日");
  days.Add(RuleDay(year, 10, 2), "中華人民共和國國慶日翌日");
  days.Add(RuleDay(year, 11, 2), "追思節");
  days.Add(RuleDay(year, 12, 8), "聖母無原罪瞻禮");
  days.Add(RuleDay(year, 12, 20), "澳門特別行政區成立紀念日");
  days.Add(RuleDay(year, 12, 24), "聖誕節前日");
  days.Add(RuleDay(year, 12, 25), "聖誕節");

  // Article 1(2): the festivals.
  const int newYear = LunarRuleDay(year, 1, 1);
  days.Add(newYear, "農曆正月初一");
  days.Add(newYear + 1, "農曆正月初二");
  days.Add(newYear + 2, "農曆正月初三");
  days.Add(TermRuleDay(year, kQingMingTerm), "清明節");
  const int easter = EasterSunday(year);
  days.Add(easter - 2, "耶穌受難日");
  days.Add(easter - 1, "復活節前日");
  days.Add(LunarRuleDay(year, 4, 8), "佛誕節");
  days.Add(LunarRuleDay(year, 5, 5), "端午節");
  days.Add(LunarRuleDay(year, 9, 9), "重陽節");
  days.Add(TermRuleDay(year, kWinterSolsticeTerm), "冬至");

  // Article 1(3).
  days.Add(LunarRuleDay(year, 8, 16), "中秋節翌日");

  return days.InYear(year);
}
