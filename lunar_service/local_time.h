// Moments as whole seconds of Beijing time (UTC+8), and civil days.
//
// LocalSeconds counts seconds from 1899-12-30 00:00 Beijing time, the day 0
// of a DateValue; day numbers count days from that date. Both may be
// negative and reach past the DateValue range (years 97..10002 are
// computed so that every date of 100..9999 has its neighbours).
#pragma once

#include <chrono>

#include "core/date_value.h"

using LocalSeconds = long long;

constexpr long long kSecondsPerDay = 86400;
constexpr long long kBeijingOffset = 8 * 3600;  // UTC+8, all year, every year

// FloorDiv: a / b rounded toward minus infinity (b > 0).
constexpr long long FloorDiv(long long a, long long b) {
  return a / b - ((a % b != 0) && (a < 0) ? 1 : 0);
}

// DayOfSeconds: the civil day (days since 1899-12-30) holding the moment.
constexpr int DayOfSeconds(LocalSeconds s) {
  return static_cast<int>(FloorDiv(s, kSecondsPerDay));
}

// DayOfCivilDate: the day number of a proleptic Gregorian date (any year
// from -32767 to 32767).
constexpr int DayOfCivilDate(int year, int month, int day) {
  using namespace std::chrono;
  constexpr int kOleEpoch = -25569;  // 1899-12-30 in days since 1970-01-01
  const sys_days d = std::chrono::year{year} / std::chrono::month{static_cast<unsigned>(month)} /
                     std::chrono::day{static_cast<unsigned>(day)};
  return static_cast<int>(d.time_since_epoch().count()) - kOleEpoch;
}

// CivilYearOfDay: the Gregorian year of a day number.
constexpr int CivilYearOfDay(int dayNumber) {
  using namespace std::chrono;
  const year_month_day ymd{sys_days{days{dayNumber - 25569}}};
  return static_cast<int>(ymd.year());
}

// LocalSecondsOf: a DateValue as whole seconds, clamped into 0100-01-01
// 00:00 .. 9999-12-31 23:59:59 (a NaN counts as 0); the time of day is taken
// to the nearest second, as the date arithmetic of the core does, so 10:00
// stored as 0.41666... reads 10:00.
LocalSeconds LocalSecondsOf(DateValue moment);

// DateValueOfSeconds: the DateValue of a moment, clamped into
// 0100-01-01 00:00 .. 9999-12-31 23:59:59.
DateValue DateValueOfSeconds(LocalSeconds s);
