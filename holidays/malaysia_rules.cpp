// Malaysia's public holidays as kept in Kuala Lumpur that fall on fixed or
// computed days: 元旦 (1/1), 联邦直辖区日 (2/1), the two days of 农历新年
// (lunar 1/1 and 1/2, both named 农历新年), 劳动节 (5/1), 国庆日 (8/31),
// 马来西亚日 (9/16) and 圣诞节 (12/25). The rest (大宝森节, 可兰经降世日,
// 开斋节, 卫塞节, 国家元首华诞, 哈芝节, 回历新年, 先知穆罕默德诞辰, 屠妖节, the
// added days) are announced.
// Holidays Act 1951 s. 3: a holiday on Sunday, the weekly holiday, makes the
// day following one, or the day after that if it is a holiday already
// (2023-01-22 -> 01-24), named <holiday>补假; announced holidays on a Sunday
// too. A Saturday holiday stays; two holidays on one working day give no
// extra day (2024-09-16).
#include "holidays/region_rule_sets.h"
#include "holidays/rule_days.h"

namespace {

void AddListedDays(RuleDayList& days, int year) {
  days.Add(RuleDay(year, 1, 1), "元旦");
  days.Add(RuleDay(year, 2, 1), "联邦直辖区日");
  const int newYear = LunarRuleDay(year, 1, 1);
  days.Add(newYear, "农历新年");
  days.Add(newYear + 1, "农历新年");
  days.Add(RuleDay(year, 5, 1), "劳动节");
  days.Add(RuleDay(year, 8, 31), "国庆日");
  days.Add(RuleDay(year, 9, 16), "马来西亚日");
  days.Add(RuleDay(year, 12, 25), "圣诞节");
}

}  // namespace

std::vector<RuleMadeDay> MalaysiaRuleDays(int year, const HolidayTable& announced) {
  RuleDayList days;
  // The year's neighbours, for a substitute across a year's end.
  for (int y = year - 1; y <= year + 1; ++y) AddListedDays(days, y);
  AddSundaySubstitutes(days, RuleDay(year - 1, 12, 1), RuleDay(year, 12, 31), announced, "补假");
  return days.InYear(year);
}
