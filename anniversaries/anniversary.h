// Anniversary: one date a user keeps (a lunar birthday, a wedding day), as a
// line of the anniversary file names it.
#pragma once

#include <string>

enum class AnniversaryCalendar { Lunar, Gregorian };

// AnniversaryDate: a month and day that come back every year. A lunar leap
// month carries the number of the month it follows (闰四月 is month 4, leap).
struct AnniversaryDate {
  AnniversaryCalendar calendar = AnniversaryCalendar::Lunar;
  int month = 1;      // 1..12
  int day = 1;        // lunar 1..30, Gregorian 1..the month's longest length
  bool leap = false;  // lunar only

  friend bool operator==(const AnniversaryDate&, const AnniversaryDate&) = default;
};

struct Anniversary {
  AnniversaryDate date;
  int firstYear = 0;  // the year it began (lunar for a lunar date), 0 when not given
  std::string name;   // printable UTF-8 (core/printable_text.h), never empty

  friend bool operator==(const Anniversary&, const Anniversary&) = default;
};
