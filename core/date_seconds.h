// A DateValue as whole seconds, and back: the one conversion between the two,
// which the date arithmetic and the lunar service both use.
//
// Seconds count from 1899-12-30 00:00 (day 0 of a DateValue), so they are
// negative before it. Day numbers likewise count days from that date; the
// conversions between seconds, day numbers, std::chrono days and UTC are in
// core/date_conversions.h.
#pragma once

#include "core/date_value.h"

using DateSeconds = long long;

constexpr long long kSecondsPerDay = 86400;

// The valid range, 0100-01-01 00:00:00 .. 9999-12-31 23:59:59, in seconds.
constexpr DateSeconds kFirstSecond = static_cast<DateSeconds>(kFirstDate) * kSecondsPerDay;
constexpr DateSeconds kLastSecond =
    static_cast<DateSeconds>(kLastDate) * kSecondsPerDay + kSecondsPerDay - 1;

// FloorDiv: a / b rounded toward minus infinity (b > 0).
constexpr long long FloorDiv(long long a, long long b) {
  return a / b - ((a % b != 0) && (a < 0) ? 1 : 0);
}

// LocalSecondsOf: a DateValue as whole seconds, clamped into the valid range
// (a NaN counts as 0).
//
// Notes:    Below zero the whole part counts days backwards while the
//           fraction is the time of day as a positive amount (-1.25 is day -1
//           at 06:00). The time of day is taken to the nearest second, so
//           10:00 stored as 0.41666... reads 10:00, and a fraction that
//           rounds to 24:00 is the next day's 00:00.
DateSeconds LocalSecondsOf(DateValue moment);

// DateValueOfSeconds: the DateValue of a count of seconds, clamped into the
// valid range.
DateValue DateValueOfSeconds(DateSeconds s);
