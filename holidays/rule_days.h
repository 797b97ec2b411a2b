// What the regions' holiday rules share: the Gregorian day of a lunar date
// or a term, Western Easter, weekdays, the "next day that is not a holiday"
// search, and a list that collects a year's rule-made days. No Qt.
//
// Days are handled as day numbers (days since 1899-12-30, as DayNumber in
// core/date_arithmetic.h counts them), so that "the day after" is + 1 across
// months and years.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "holidays/holiday_table.h"
#include "holidays/region_rules.h"

// RuleDay: the day number of a Gregorian date (month and day in range).
int RuleDay(int year, int month, int day);

// YearOfRuleDay: the Gregorian year of a day number.
int YearOfRuleDay(int day);

// WeekdayOfRuleDay: 1 = Sunday .. 7 = Saturday, as WeekdayOf.
int WeekdayOfRuleDay(int day);
constexpr int kSunday = 1;
constexpr int kThursday = 5;
constexpr int kSaturday = 7;
inline bool IsWeekend(int day) {
  const int weekday = WeekdayOfRuleDay(day);
  return weekday == kSunday || weekday == kSaturday;
}

// LunarRuleDay: the day of lunar month/day (not a leap month) of lunar year
// `lunarYear`, UTC+8. Months 1..10 of a lunar year fall in the Gregorian year
// of the same number.
int LunarRuleDay(int lunarYear, int month, int day);

// LunarNewYearsEve: the last day of the twelfth month of lunar year
// `lunarYear - 1`, the day before lunar 1/1 of `lunarYear` (in January or
// February of the Gregorian year `lunarYear`).
int LunarNewYearsEve(int lunarYear);

// TermRuleDay: the civil day (UTC+8) on which the moment of solar term
// `term` (5 = 清明, 22 = 冬至) falls in Gregorian year `year`.
constexpr int kQingMingTerm = 5;
constexpr int kWinterSolsticeTerm = 22;
int TermRuleDay(int year, int term);

// EasterSunday: Western (Gregorian) Easter Sunday of `year`, by the
// anonymous Gregorian computus (Meeus/Jones/Butcher).
int EasterSunday(int year);

// AnnouncedOff: the announced table lists the day as a day off.
bool AnnouncedOff(const HolidayTable& announced, int day);

// NextDayNotHoliday: the first day after `day` for which isHoliday is false.
int NextDayNotHoliday(int day, const std::function<bool(int)>& isHoliday);

// RuleDayList: a region's rule-made days while they are worked out, one name
// a day. A day that already has a name keeps it: when two holidays fall on
// one day, the rules give the day once, with the name added first (each
// region adds its days in the order its law lists them).
class RuleDayList {
 public:
  // Add: lists the day with that name unless it is listed; true if it was added.
  bool Add(int day, std::string name);
  bool Has(int day) const { return days_.count(day) != 0; }
  const std::string* NameOf(int day) const;

  // Days: every listed day and its name, in date order.
  const std::map<int, std::string>& Days() const { return days_; }

  // InYear: the listed days of Gregorian year `year`, in date order, as Off.
  std::vector<RuleMadeDay> InYear(int year) const;

 private:
  std::map<int, std::string> days_;
};

// AddSundaySubstitutes: Singapore's and Malaysia's rule for a holiday on a
// Sunday ("the day next following not being itself a public holiday"; "the
// day following, and if such day is already a public holiday, the day
// following"). For each Sunday in from..to that is a holiday, listed in
// `days` or announced off, the next day that is neither (nor a substitute
// given before it) is added, named after the Sunday's holiday (the listed
// name before the announced one) with `suffix`. Two holidays on one Sunday
// give one day; two on a working day give none.
void AddSundaySubstitutes(RuleDayList& days, int from, int to, const HolidayTable& announced,
                          const std::string& suffix);
