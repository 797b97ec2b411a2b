// HolidayTable: the listed days of the public-holiday arrangement, and the
// years it knows.
//
// A day is listed with its status (休 or 班) and the name of the holiday it
// belongs to; a day not listed follows the ordinary week. A year is known
// when any line of the data covers it: a line that lists a day, and also a
// line that removes one (it states that the day follows the ordinary week).
// A year that is not known has no listed days, and its arrangement must not
// be guessed from the ordinary week. A removed day is remembered, so that a
// region's calendar can take a day its rules make off the calendar
// (holidays/holiday_calendar.h).
#pragma once

#include <bitset>
#include <cstddef>
#include <map>
#include <set>
#include <string>

#include "core/date_value.h"
#include "holidays/holiday_status.h"

struct HolidayEntry {
  HolidayStatus status = HolidayStatus::None;
  std::string name;  // the holiday, e.g. 春节

  friend bool operator==(const HolidayEntry&, const HolidayEntry&) = default;
};

class HolidayTable {
 public:
  // Put: lists the day (a real Gregorian day, year kFirstYear..kLastYear)
  // with that status and name, replacing what was listed; HolidayStatus::None
  // removes the day (and Removed answers true for it). Either way the day's
  // year becomes known.
  void Put(int year, int month, int day, HolidayStatus status, std::string name);

  // SetYearKnown: marks a year known or not, whatever its lines (a region's
  // compiled data knows only the years whose announcements were read whole).
  void SetYearKnown(int year, bool known);

  // Removed: the last line of the day removed it.
  bool Removed(int year, int month, int day) const { return removed_.count(Key(year, month, day)) != 0; }

  // Find: the entry of a listed day, or nullptr.
  const HolidayEntry* Find(int year, int month, int day) const;

  // YearKnown: some line covered the year (false outside kFirstYear..kLastYear).
  bool YearKnown(int year) const;

  // ListedDays: the number of listed days.
  std::size_t ListedDays() const { return days_.size(); }

  // ForEach: every listed day in date order, as f(year, month, day, entry).
  template <typename F>
  void ForEach(F f) const {
    for (const auto& [key, entry] : days_) f(key / 10000, key / 100 % 100, key % 100, entry);
  }

  // ForEachInYear: the listed days of one year in date order, as
  // f(month, day, entry), then its removed days as removed(month, day).
  template <typename F, typename R>
  void ForEachInYear(int year, F f, R removed) const {
    for (auto it = days_.lower_bound(Key(year, 1, 1)); it != days_.end() && it->first / 10000 == year; ++it) {
      f(it->first / 100 % 100, it->first % 100, it->second);
    }
    for (auto it = removed_.lower_bound(Key(year, 1, 1)); it != removed_.end() && *it / 10000 == year; ++it) {
      removed(*it / 100 % 100, *it % 100);
    }
  }

  friend bool operator==(const HolidayTable&, const HolidayTable&) = default;

 private:
  // Days keyed by year * 10000 + month * 100 + day, so that the order of the
  // keys is the order of the dates.
  static int Key(int year, int month, int day) { return year * 10000 + month * 100 + day; }

  std::map<int, HolidayEntry> days_;
  std::set<int> removed_;
  std::bitset<kLastYear + 1> knownYears_;
};
