// Hong Kong's general holidays as the Schedule of the General Holidays
// Ordinance (Cap. 149) fixes them, items (b) to (r) (every Sunday, item (a),
// is a rest day already), with each item's own rule for a Sunday:
//   - most items: the day following, "X翌日";
//   - the first three days of Lunar New Year: before 24 February 2012 the
//     day preceding Lunar New Year's Day, since then the fourth day (the
//     Substitution of Holidays amendment of 2011);
//   - the day following Mid-Autumn: before 24 February 2012 the festival
//     day itself, since then lunar 8/17;
//   - Christmas Day: the second weekday after it. "Weekday" (周日) is any day
//     but Sunday, so a Saturday 26 December is the first weekday after.
// A holiday on Saturday stays there. A holiday on Sunday is given on that
// Sunday too, under its own name.
//
// When two items fall on one day, or a substitute falls on another item's
// day, the day is given once, with the name of the item the Schedule lists
// first (the gazette names 2015-04-06, both 清明節翌日 and Easter Monday,
// 清明節翌日). The extra day the Chief Executive appoints for it (section
// 6(2)) is a gazette notice: announced data, not made here.
#include "holidays/region_rule_sets.h"
#include "holidays/rule_days.h"

namespace {

// Adds a day with the day following as its Sunday substitute.
void AddWithFollowingDay(RuleDayList& days, int day, const char* name, const char* followingName) {
  days.Add(day, name);
  if (WeekdayOfRuleDay(day) == kSunday) days.Add(day + 1, followingName);
}

}  // namespace

std::vector<RuleMadeDay> HongKongRuleDays(int year, const HolidayTable& /*announced*/) {
  const int amendment = RuleDay(2012, 2, 24);
  RuleDayList days;

  AddWithFollowingDay(days, RuleDay(year, 1, 1), "一月一日", "一月一日翌日");

  const int newYear = LunarRuleDay(year, 1, 1);
  const char* const newYearNames[] = {"農曆年初一", "農曆年初二", "農曆年初三"};
  bool newYearOnSunday = false;
  for (int i = 0; i < 3; ++i) {
    days.Add(newYear + i, newYearNames[i]);
    newYearOnSunday = newYearOnSunday || WeekdayOfRuleDay(newYear + i) == kSunday;
  }
  // Of three days in a row at most one is a Sunday, so one substitute.
  if (newYearOnSunday) {
    if (newYear < amendment) {
      days.Add(newYear - 1, "農曆年初一之前一日");
    } else {
      days.Add(newYear + 3, "農曆年初四");
    }
  }

  AddWithFollowingDay(days, TermRuleDay(year, kQingMingTerm), "清明節", "清明節翌日");

  // Good Friday, the day following it and Easter Monday are never Sundays.
  const int easter = EasterSunday(year);
  days.Add(easter - 2, "耶穌受難節");
  days.Add(easter - 1, "耶穌受難節翌日");
  days.Add(easter + 1, "復活節星期一");

  AddWithFollowingDay(days, RuleDay(year, 5, 1), "勞動節", "勞動節翌日");
  AddWithFollowingDay(days, LunarRuleDay(year, 4, 8), "佛誕", "佛誕翌日");
  AddWithFollowingDay(days, LunarRuleDay(year, 5, 5), "端午節", "端午節翌日");
  AddWithFollowingDay(days, RuleDay(year, 7, 1), "香港特別行政區成立紀念日", "香港特別行政區成立紀念日翌日");
  AddWithFollowingDay(days, RuleDay(year, 10, 1), "國慶日", "國慶日翌日");

  const int afterMidAutumn = LunarRuleDay(year, 8, 16);
  days.Add(afterMidAutumn, "中秋節翌日");
  if (WeekdayOfRuleDay(afterMidAutumn) == kSunday) {
    if (afterMidAutumn < amendment) {
      days.Add(afterMidAutumn - 1, "中秋節");
    } else {
      days.Add(afterMidAutumn + 1, "中秋節後第二日");
    }
  }

  AddWithFollowingDay(days, LunarRuleDay(year, 9, 9), "重陽節", "重陽節翌日");

  const int christmas = RuleDay(year, 12, 25);
  days.Add(christmas, "聖誕節");
  const int firstWeekday = WeekdayOfRuleDay(christmas + 1) == kSunday ? christmas + 2 : christmas + 1;
  days.Add(firstWeekday, "聖誕節後第一個周日");
  if (WeekdayOfRuleDay(christmas) == kSunday) days.Add(christmas + 2, "聖誕節後第二個周日");

  return days.InYear(year);
}
