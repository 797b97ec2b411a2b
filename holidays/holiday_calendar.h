// HolidayCalendar: a region's days off as every face shows them: the days
// its law makes by rule (holidays/region_rules.h), with the listed days of
// its table (compiled in and imported) laid over them. A listed day replaces
// the rule-made day of that date, and a removed one takes it away. No Qt.
//
// For the mainland there are no rules: the calendar is its table. For the
// other regions a year's days are worked out on the first question about
// the year and kept, so a face that walks a year asks the rules once.
// One thread uses a calendar (each program runs one), so the kept years
// need no lock.
#pragma once

#include <map>
#include <string>
#include <vector>
#include <utility>
#include <unordered_map>

#include "holidays/holiday_table.h"
#include "holidays/region.h"

class HolidayCalendar {
 public:
  HolidayCalendar() = default;  // the mainland with nothing listed
  HolidayCalendar(Region region, HolidayTable listed);
  // The mainland's calendar of a table: a table stands for it wherever a
  // calendar is asked for (the mainland has no rule-made days).
  HolidayCalendar(HolidayTable listed) : HolidayCalendar(Region::CN, std::move(listed)) {}  // NOLINT(google-explicit-constructor)

  Region region() const { return region_; }

  // Listed: the days compiled in and imported, without the rule-made ones.
  const HolidayTable& Listed() const { return listed_; }

  // Find: the day's entry (a real Gregorian day, year 100..9999), listed or
  // rule-made; nullptr for a day that follows the ordinary week.
  const HolidayEntry* Find(int year, int month, int day) const;

  // YearKnown: the year's announced days are all known: for the mainland,
  // some line covered the year; for another region, the announcements of
  // the year were read or imported. False outside 100..9999.
  bool YearKnown(int year) const { return listed_.YearKnown(year); }

  // RulesHold: the region's rules give the year's days (never the
  // mainland's). A year that holds them but is not known shows the
  // rule-made days and lacks the announced ones.
  bool RulesHold(int year) const;

  // NamesOf: every holiday name the calendar gives a day of the years
  // first..last (listed and rule-made), each once, in no set order; a face
  // keeps a region's names exactly as the region writes them.
  std::vector<std::string> NamesOf(int first, int last) const;

 private:
  using YearDays = std::map<int, HolidayEntry>;  // month * 100 + day
  const YearDays& DaysOf(int year) const;

  Region region_ = Region::CN;
  HolidayTable listed_;
  mutable std::unordered_map<int, YearDays> years_;
};

// NamesKeptAsWritten: the names a face writes exactly as the calendar gives
// them, in every script: for a region other than the mainland, its holiday
// names (its own official words, 中秋節翌日, 聖誕節後第一個周日, which a
// script's conversion would change) of every year its rules or announcements
// give a name in (1990..2060); none for the mainland, whose names are the
// calendar's own texts and follow the script.
std::vector<std::string> NamesKeptAsWritten(const HolidayCalendar& calendar);
