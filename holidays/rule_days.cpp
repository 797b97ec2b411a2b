#include "holidays/rule_days.h"

#include <optional>
#include <utility>

#include "core/date_arithmetic.h"
#include "lunar_service/lunar_service.h"

// A whole day number is the DateValue of that day's midnight, before 1899 too.
int RuleDay(int year, int month, int day) { return DayNumber(MakeDate(year, month, day, 0, 0, 0)); }

int YearOfRuleDay(int day) { return YearOf(static_cast<DateValue>(day)); }

int WeekdayOfRuleDay(int day) { return WeekdayOf(static_cast<DateValue>(day)); }

int LunarRuleDay(int lunarYear, int month, int day) {
  DateValue solar = 0;
  LunarToSolar(lunarYear, month, day, false, solar);
  return DayNumber(solar);
}

int LunarNewYearsEve(int lunarYear) { return LunarRuleDay(lunarYear, 1, 1) - 1; }

int TermRuleDay(int year, int term) {
  const std::optional<DateValue> moment = SolarTermMoment(year, term);
  return moment ? DayNumber(*moment) : RuleDay(year, 1, 1);
}

int EasterSunday(int year) {
  const int a = year % 19;
  const int b = year / 100, c = year % 100;
  const int d = b / 4, e = b % 4;
  const int f = (b + 8) / 25;
  const int g = (b - f + 1) / 3;
  const int h = (19 * a + b - d - g + 15) % 30;
  const int i = c / 4, k = c % 4;
  const int l = (32 + 2 * e + 2 * i - h - k) % 7;
  const int m = (a + 11 * h + 22 * l) / 451;
  const int month = (h + l - 7 * m + 114) / 31;
  const int day = (h + l - 7 * m + 114) % 31 + 1;
  return RuleDay(year, month, day);
}

bool AnnouncedOff(const HolidayTable& announced, int day) {
  const DateValue date = static_cast<DateValue>(day);
  const HolidayEntry* entry = announced.Find(YearOf(date), MonthOf(date), DayOf(date));
  return entry != nullptr && entry->status == HolidayStatus::Off;
}

int NextDayNotHoliday(int day, const std::function<bool(int)>& isHoliday) {
  int next = day + 1;
  while (isHoliday(next)) ++next;
  return next;
}

bool RuleDayList::Add(int day, std::string name) { return days_.emplace(day, std::move(name)).second; }

const std::string* RuleDayList::NameOf(int day) const {
  const auto it = days_.find(day);
  return it == days_.end() ? nullptr : &it->second;
}

std::vector<RuleMadeDay> RuleDayList::InYear(int year) const {
  std::vector<RuleMadeDay> result;
  for (auto it = days_.lower_bound(RuleDay(year, 1, 1)); it != days_.end(); ++it) {
    const DateValue date = static_cast<DateValue>(it->first);
    if (YearOf(date) != year) break;
    result.push_back({year, MonthOf(date), DayOf(date), HolidayStatus::Off, it->second});
  }
  return result;
}

void AddSundaySubstitutes(RuleDayList& days, int from, int to, const HolidayTable& announced,
                          const std::string& suffix) {
  auto isHoliday = [&](int day) { return days.Has(day) || AnnouncedOff(announced, day); };
  int sunday = from + (kSunday - WeekdayOfRuleDay(from) + 7) % 7;
  for (; sunday <= to; sunday += 7) {
    std::string name;
    if (const std::string* listed = days.NameOf(sunday)) {
      name = *listed;
    } else if (AnnouncedOff(announced, sunday)) {
      const DateValue date = static_cast<DateValue>(sunday);
      name = announced.Find(YearOf(date), MonthOf(date), DayOf(date))->name;
    } else {
      continue;
    }
    days.Add(NextDayNotHoliday(sunday, isHoliday), name + suffix);
  }
}
