// Moments as whole seconds of Beijing time (UTC+8), and civil days.
//
// LocalSeconds counts seconds from 1899-12-30 00:00 Beijing time, the day 0
// of a DateValue; day numbers count days from that date. Both may be
// negative and reach past the DateValue range (years 97..10002 are
// computed so that every date of 100..9999 has its neighbours).
#pragma once

#include <chrono>

#include "core/date_seconds.h"

// A moment in Beijing time; LocalSecondsOf and DateValueOfSeconds
// (core/date_seconds.h) convert to and from a DateValue.
using LocalSeconds = DateSeconds;

constexpr long long kBeijingOffset = 8 * 3600;  // UTC+8, all year, every year

// DayOfSeconds: the civil day (days since 1899-12-30) holding the moment.
constexpr int DayOfSeconds(LocalSeconds s) {
  return static_cast<int>(FloorDiv(s, kSecondsPerDay));
}

// DayOfCivilDate: the day number of a proleptic Gregorian date (any year
// from -32767 to 32767).
constexpr int DayOfCivilDate(int year, int month, int day) {
  using namespace std::chrono;
  const sys_days d = std::chrono::year{year} / std::chrono::month{static_cast<unsigned>(month)} /
                     std::chrono::day{static_cast<unsigned>(day)};
  return static_cast<int>(d.time_since_epoch().count()) - kOleEpoch;
}

// CivilYearOfDay: the Gregorian year of a day number.
constexpr int CivilYearOfDay(int dayNumber) {
  using namespace std::chrono;
  const year_month_day ymd{sys_days{days{dayNumber + kOleEpoch}}};
  return static_cast<int>(ymd.year());
}
