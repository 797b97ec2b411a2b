// CivilDayInRange: the civil day of a DateValue, when the service covers it.
//
// Given:    moment  any DateValue (Beijing time); its time of day is not used
// Returns:  its day number (days since 1899-12-30) when that day lies in
//           0100-01-01..9999-12-31; nothing otherwise, and for a NaN or
//           an infinity
// Notes:    The whole part of a DateValue is its day, below zero too
//           (-1.25 is 1899-12-29 06:00), once the moment is rounded to the
//           second as DayNumber reads it: 23:59:59.6 is already the next
//           day, for the phases as for the lunar date. A day outside the range is not
//           clamped: a question about a day the service does not cover has
//           no answer rather than another day's.
#pragma once

#include <cmath>
#include <optional>

#include "core/date_seconds.h"
#include "core/date_value.h"

inline std::optional<int> CivilDayInRange(DateValue moment) {
  if (!std::isfinite(moment)) return std::nullopt;
  const double whole = std::trunc(moment);
  const bool nextDay = std::llround(std::fabs(moment - whole) * kSecondsPerDay) >= kSecondsPerDay;
  const double day = nextDay ? whole + 1 : whole;
  if (day < kFirstDate || day > kLastDate) return std::nullopt;
  return static_cast<int>(day);
}
