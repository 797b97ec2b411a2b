#include "holidays/holiday_calendar.h"

#include <set>
#include <utility>

#include "holidays/region_rules.h"

HolidayCalendar::HolidayCalendar(Region region, HolidayTable listed)
    : region_(region), listed_(std::move(listed)) {}

bool HolidayCalendar::RulesHold(int year) const { return RegionRuleYears(region_).Holds(year); }

const HolidayEntry* HolidayCalendar::Find(int year, int month, int day) const {
  if (!RulesHold(year)) return listed_.Find(year, month, day);
  const YearDays& days = DaysOf(year);
  const auto it = days.find(month * 100 + day);
  return it == days.end() ? nullptr : &it->second;
}

const HolidayCalendar::YearDays& HolidayCalendar::DaysOf(int year) const {
  // Elements of an unordered_map keep their place when it grows, so the
  // entries Find hands out stay valid.
  const auto kept = years_.find(year);
  if (kept != years_.end()) return kept->second;
  YearDays days;
  for (RuleMadeDay& rule : RegionRuleDays(region_, year, listed_)) {
    days[rule.month * 100 + rule.day] = HolidayEntry{rule.status, std::move(rule.name)};
  }
  listed_.ForEachInYear(
      year, [&](int month, int day, const HolidayEntry& entry) { days[month * 100 + day] = entry; },
      [&](int month, int day) { days.erase(month * 100 + day); });
  return years_.emplace(year, std::move(days)).first->second;
}

std::vector<std::string> HolidayCalendar::NamesOf(int first, int last) const {
  std::set<std::string> names;
  for (int year = first; year <= last; ++year) {
    if (RulesHold(year)) {
      for (const auto& [day, entry] : DaysOf(year)) names.insert(entry.name);
    } else {
      listed_.ForEachInYear(
          year, [&](int, int, const HolidayEntry& entry) { names.insert(entry.name); }, [](int, int) {});
    }
  }
  names.erase(std::string());
  return {names.begin(), names.end()};
}

std::vector<std::string> NamesKeptAsWritten(const HolidayCalendar& calendar) {
  // Every rule and every announced day of the years read gives its name in
  // this span; asked once, when the calendar is put in force.
  constexpr int kFrom = 1990, kTo = 2060;
  if (calendar.region() == Region::CN) return {};
  return calendar.NamesOf(kFrom, kTo);
}
