// Singapore's public holidays by the Schedule of the Holidays Act that fall
// on fixed or computed days: 元旦 (1/1), the two days of 农历新年 (lunar 1/1
// and 1/2, both named 农历新年), 耶稣受难日 (Good Friday), 劳动节 (5/1),
// 国庆日 (8/9) and 圣诞节 (12/25). The other Schedule days (开斋节, 卫塞节,
// 哈芝节, 屠妖节), Polling Day and the President's days are announced.
// Section 4(2): a Schedule day on a Sunday makes "the day next following not
// being itself a public holiday" one, named <holiday>补假; an announced
// holiday on a Sunday gets one too. 2023-01-22, 农历新年 on a Sunday, gives
// 01-24, past the second day. A Saturday holiday stays.
#include "holidays/region_rule_sets.h"
#include "holidays/rule_days.h"

namespace {

void AddScheduleDays(RuleDayList& days, int year) {
  days.Add(RuleDay(year, 1, 1), "元旦");
  const int newYear = LunarRuleDay(year, 1, 1);
  days.Add(newYear, "农历新年");
  days.Add(newYear + 1, "农历新年");
  days.Add(EasterSunday(year) - 2, "耶稣受难日");
  days.Add(RuleDay(year, 5, 1), "劳动节");
  days.Add(RuleDay(year, 8, 9), "国庆日");
  days.Add(RuleDay(year, 12, 25), "圣诞节");
}

}  // namespace

std::vector<RuleMadeDay> SingaporeRuleDays(int year, const HolidayTable& announced) {
  RuleDayList days;
  // The year's neighbours, for a substitute across a year's end.
  for (int y = year - 1; y <= year + 1; ++y) AddScheduleDays(days, y);
  AddSundaySubstitutes(days, RuleDay(year - 1, 12, 1), RuleDay(year, 12, 31), announced, "补假");
  return days.InYear(year);
}
