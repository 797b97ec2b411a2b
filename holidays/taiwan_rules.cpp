// Taiwan's days off for the government offices, in three periods:
//   2001-2014  公務人員週休二日實施辦法 art. 3: 中華民國開國紀念日 (1/1),
//              和平紀念日 (2/28), 國慶日 (10/10), 春節 (lunar 1/1-1/3),
//              民族掃墓節 (the 清明 term's day), 端午節 (lunar 5/5), 中秋節
//              (lunar 8/15), 農曆除夕 (the last day of lunar month 12), and
//              兒童節 (4/4) from 2011. A day on Saturday or Sunday gets no
//              補假, except 春節 and 農曆除夕.
//   2015-2025  紀念日及節日實施辦法 as amended in 2014: the same days; every
//              one on a rest day gets a 補假 (art. 5-1).
//   2026-      紀念日及節日實施條例 (in force 2025-05-31): adds 小年夜 (the
//              day before 農曆除夕), 勞動節 (5/1), 孔子誕辰紀念日 (9/28),
//              臺灣光復暨金門古寧頭大捷紀念日 (10/25) and 行憲紀念日 (12/25),
//              with the same 補假 rule. Its three days of 2025 are announced.
// The 補假: a holiday on Saturday on the working day before, one on Sunday on
// the working day after; 小年夜, 農曆除夕 and 春節 on a weekend on the working
// days after the new-year days, in their order.
// 兒童節 on the day of 民族掃墓節 (since 2013: the amendment of 2012-09-25,
// Liberty Times 2012-09-26, copy at
// https://wang5555.dnsfor.me/phpBB3/viewtopic.php?t=1651&view=print; in 2012
// the two shared one day): 兒童節 is given the day before, or the day after
// when the shared day is a Thursday.
//
// Names: a day keeps its festival's name; the shared day is 兒童節及民族掃墓節;
// a substitute is the holiday's name with 補假 (國慶日補假), and so is the day
// 兒童節 moves to (兒童節補假: the calendars mark it 補假). The exchanges of
// the Executive Yuan (調整放假 / 補行上班) are announced data.
#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "holidays/region_rule_sets.h"
#include "holidays/rule_days.h"

namespace {

constexpr int kCompensationFrom = 2015;    // art. 5-1 of the 2014 amendment
constexpr int kNewActFrom = 2026;          // 紀念日及節日實施條例, whole years
constexpr int kChildrensDayFrom = 2011;
constexpr int kChildrensDayMoveFrom = 2013;

struct Holiday {
  int day = 0;
  std::string name;       // the name a 補假 for it carries
  std::string shownName;  // the day's own name; empty when it is not shown
  int newYearEnd = 0;     // for 小年夜, 農曆除夕 and 春節: the third day of 春節
  bool compensated = false;
};

// The holidays of one Gregorian year of the rules, before any 補假.
void AddYear(std::vector<Holiday>& holidays, int year) {
  if (year < kTaiwanRulesFrom) return;
  const bool compensated = year >= kCompensationFrom;
  const bool newAct = year >= kNewActFrom;
  auto add = [&](int day, const std::string& name) { holidays.push_back({day, name, name, 0, compensated}); };
  const int newYear = LunarRuleDay(year, 1, 1);
  auto addNewYear = [&](int day, const std::string& name) {
    holidays.push_back({day, name, name, newYear + 2, true});
  };

  add(RuleDay(year, 1, 1), "中華民國開國紀念日");
  if (newAct) addNewYear(newYear - 2, "小年夜");
  addNewYear(newYear - 1, "農曆除夕");
  for (int i = 0; i < 3; ++i) addNewYear(newYear + i, "春節");
  add(RuleDay(year, 2, 28), "和平紀念日");

  const int tombSweeping = TermRuleDay(year, kQingMingTerm);
  const int childrensDay = RuleDay(year, 4, 4);
  if (year < kChildrensDayFrom) {
    add(tombSweeping, "民族掃墓節");
  } else if (childrensDay != tombSweeping) {
    add(childrensDay, "兒童節");
    add(tombSweeping, "民族掃墓節");
  } else if (year < kChildrensDayMoveFrom) {
    add(tombSweeping, "兒童節及民族掃墓節");  // 2012: one day for both
  } else {
    holidays.push_back({tombSweeping, "民族掃墓節", "兒童節及民族掃墓節", 0, compensated});
    const int moved = WeekdayOfRuleDay(tombSweeping) == kThursday ? tombSweeping + 1 : tombSweeping - 1;
    // Moved onto a rest day it is not shown there: its 補假 is.
    holidays.push_back({moved, "兒童節", IsWeekend(moved) ? "" : "兒童節補假", 0, compensated});
  }

  if (newAct) add(RuleDay(year, 5, 1), "勞動節");
  add(LunarRuleDay(year, 5, 5), "端午節");
  add(LunarRuleDay(year, 8, 15), "中秋節");
  if (newAct) add(RuleDay(year, 9, 28), "孔子誕辰紀念日");
  add(RuleDay(year, 10, 10), "國慶日");
  if (newAct) {
    add(RuleDay(year, 10, 25), "臺灣光復暨金門古寧頭大捷紀念日");
    add(RuleDay(year, 12, 25), "行憲紀念日");
  }
}

}  // namespace

std::vector<RuleMadeDay> TaiwanRuleDays(int year, const HolidayTable& /*announced*/) {
  // A 補假 can cross a year's end (2021-12-31 for 2022-01-01), so the years
  // on both sides are worked out too.
  std::vector<Holiday> holidays;
  for (int y = year - 1; y <= year + 1; ++y) AddYear(holidays, y);

  std::stable_sort(holidays.begin(), holidays.end(),
                   [](const Holiday& a, const Holiday& b) { return a.day < b.day; });

  RuleDayList days;
  std::set<int> offDays;
  for (const Holiday& holiday : holidays) {
    if (!holiday.shownName.empty()) days.Add(holiday.day, holiday.shownName);
    offDays.insert(holiday.day);  // a moved 兒童節 on a rest day too
  }
  auto working = [&](int day) { return !IsWeekend(day) && !days.Has(day) && offDays.count(day) == 0; };

  // The new-year days first: each one on a rest day, in date order, takes
  // the next working day after the third day of 春節.
  std::map<int, int> lastNewYearSubstitute;  // by the third day of 春節
  for (const Holiday& holiday : holidays) {
    if (holiday.newYearEnd == 0 || !holiday.compensated || !IsWeekend(holiday.day)) continue;
    int& last = lastNewYearSubstitute.try_emplace(holiday.newYearEnd, holiday.newYearEnd).first->second;
    do ++last; while (!working(last));
    days.Add(last, holiday.name + "補假");
  }

  // Then every other holiday on a rest day, in date order.
  for (const Holiday& holiday : holidays) {
    if (holiday.newYearEnd != 0 || !holiday.compensated || !IsWeekend(holiday.day)) continue;
    const int step = WeekdayOfRuleDay(holiday.day) == kSaturday ? -1 : 1;
    int substitute = holiday.day + step;
    while (!working(substitute)) substitute += step;
    days.Add(substitute, holiday.name + "補假");
  }

  return days.InYear(year);
}
