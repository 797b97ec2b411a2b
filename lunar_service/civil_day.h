// CivilDayInRange: the civil day of a DateValue, when the service covers it.
//
// Given:    moment  any DateValue (Beijing time); its time of day is not used
// Returns:  its day number (days since 1899-12-30) when that day lies in
//           0100-01-01..9999-12-31; nothing otherwise, and for a NaN
// Notes:    The whole part of a DateValue is its day, below zero too
//           (-1.25 is 1899-12-29 06:00). A day outside the range is not
//           clamped: a question about a day the service does not cover has
//           no answer rather than another day's.
#pragma once

#include <cmath>
#include <optional>

#include "core/date_value.h"

inline std::optional<int> CivilDayInRange(DateValue moment) {
  if (std::isnan(moment)) return std::nullopt;
  const double day = std::trunc(moment);
  if (day < kFirstDate || day > kLastDate) return std::nullopt;
  return static_cast<int>(day);
}
