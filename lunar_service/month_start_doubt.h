// The lunar month starts that Delta T's uncertainty could move.
//
// A lunar month starts on the civil day (Beijing time) of its new moon, and
// which month is leap, or month 11, depends on the civil days of the
// principal terms (the even-numbered ones: 雨水 春分 ... 冬至 大寒). The
// moments are computed in TT and turned into civil time with Delta T, which
// is known to a tenth of a second for the last century, to seconds in the
// 1800s, and ahead only as well as its predictions agree: to tens of
// seconds by the 2050s, to two minutes by the 2090s. A month's
// first day is in doubt when its new moon lies nearer to a Beijing midnight
// than that uncertainty (the month could start a day earlier or later), or
// when a principal term does so at the midnight that begins the month (the
// term could fall in the month before, and the leap month or month 11 move).
#pragma once

#include <optional>
#include <vector>

#include "core/date_value.h"
#include "lunar_service/local_time.h"

// Why a month start is in doubt.
enum class DoubtCause {
  kNewMoon,        // the month's own new moon
  kPrincipalTerm,  // a principal term at the midnight that begins the month
};

struct MonthStartDoubt {
  DoubtCause cause = DoubtCause::kNewMoon;
  int term = 0;                     // 2, 4 .. 24 for a principal term, else 0
  DateValue moment = 0;             // the event, Beijing time, truncated to the second
  int marginSeconds = 0;            // from the event to the nearest midnight
  double uncertaintySeconds = 0;    // Delta T's uncertainty at the event
};

// MonthStartDoubtOf: the doubt, if any, of one month start from its events.
//
// Given:    firstDay       the month's first day (days since 1899-12-30)
//           newMoon        the moment of its new moon (on firstDay)
//           principalTerms the number (2..24) and moment of every principal
//                          term near firstDay; others are ignored
// Returns:  the nearest doubtful event (the new moon first when both are
//           equally near); nothing when every event lies a full Delta T
//           uncertainty or more from the midnights that matter
// Notes:    The margin counts whole seconds of the truncated moments: an
//           event at 00:00:30.7 has a margin of 30 s, one at 23:59:29.2 of
//           31 s. A pure function: the tests construct events with it.
struct TermMoment {
  int term = 0;
  LocalSeconds at = 0;
};
std::optional<MonthStartDoubt> MonthStartDoubtOf(int firstDay, LocalSeconds newMoon,
                                                 const std::vector<TermMoment>& principalTerms);

// MonthStartDoubtOfDay: the doubt of a civil day that starts a lunar month.
//
// Given:    day  any DateValue; its time of day is not used
// Returns:  the doubt when the day is the first day of a lunar month whose
//           start is in doubt; nothing otherwise, also for a day outside
//           0100-01-01..9999-12-31
std::optional<MonthStartDoubt> MonthStartDoubtOfDay(DateValue day);

// DoubtfulMonthStart: a month start in doubt and its day.
struct DoubtfulMonthStart {
  DateValue day = 0;  // 00:00
  MonthStartDoubt doubt;
};

// DoubtfulMonthStarts: every month start in doubt whose day lies in the
// Gregorian years fromYear..toYear, in order.
//
// Given:    fromYear, toYear  years, clamped into 100..9999
// Returns:  the list; empty when fromYear > toYear
std::vector<DoubtfulMonthStart> DoubtfulMonthStarts(int fromYear, int toYear);
