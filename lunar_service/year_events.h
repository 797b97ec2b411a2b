// YearEvents: the solar terms and new moons of one Gregorian year, as whole
// seconds of Beijing time (each moment truncated to its second, so the
// civil day of a stored moment is the civil day of the true one).
#pragma once

#include "lunar_service/ephemeris.h"
#include "lunar_service/local_time.h"

constexpr int kTermCount = 24;
constexpr int kMaxNewMoons = 14;  // a Gregorian year holds 12 or 13 of each phase

struct YearEvents {
  LocalSeconds term[kTermCount] = {};  // [k - 1]: term k of the year
  int termDay[kTermCount] = {};        // the civil day of each term
  LocalSeconds newMoon[kMaxNewMoons] = {};  // the new moons of the year's civil days, in order
  int newMoonDay[kMaxNewMoons] = {};
  int newMoonCount = 0;
};

// TermLongitudeDegrees: the Sun's longitude that defines term 1..24:
// 1 立春 315 degrees, 2 雨水 330 ... 22 冬至 270, 23 小寒 285, 24 大寒 300.
constexpr int TermLongitudeDegrees(int term) {
  return (315 + 15 * (term - 1)) % 360;
}

// SolarTermSeconds: the moment the Sun's apparent longitude reaches the
// term's angle in Gregorian year `year`.
//
// Given:    year  any Gregorian year (-30000..30000)
//           term  1..24
// Returns:  the moment in Beijing time, truncated to the second
// Notes:    The crossing nearest the term's usual date is taken: terms 23 and
//           24 are those of early and late January of the same year. Over
//           the millennia the calendar year slips against the seasons, so
//           near 9999 term 23 may fall on the last days of the year before;
//           it is still the crossing nearest early January of `year`.
LocalSeconds SolarTermSeconds(int year, int term);

// PhaseMoments: the moments of one lunar phase whose civil days (Beijing
// time) lie in one Gregorian year, in order.
struct PhaseMoments {
  LocalSeconds moment[kMaxNewMoons] = {};
  int day[kMaxNewMoons] = {};  // the civil day of each moment
  int count = 0;
};

// ComputePhaseMoments: the moments of a lunar phase in a Gregorian year.
//
// Given:    year     any Gregorian year (-30000..30000)
//           quarter  0 new moon, 1 first quarter, 2 full moon, 3 last quarter
//           theory   the lunar theory
// Returns:  every moment whose civil day lies in `year` at which the Moon's
//           apparent longitude exceeds the Sun's by quarter x 90 degrees
// Notes:    The search is the same at every angle: ComputeYearEvents below
//           takes its new moons from quarter 0.
PhaseMoments ComputePhaseMoments(int year, int quarter, MoonTheory theory);

// PhaseDays: the civil days alone of one lunar phase in a Gregorian year.
struct PhaseDays {
  int day[kMaxNewMoons] = {};
  int count = 0;
};

// ComputePhaseDays: the civil days of a lunar phase in a Gregorian year.
//
// Given:    as ComputePhaseMoments
// Returns:  the days of ComputePhaseMoments' moments, in order
// Notes:    A phase whose start (the search on the cheap Sun) lies well
//           clear of a midnight is not searched for precisely: its day is
//           already certain. The lunar months need only the days.
PhaseDays ComputePhaseDays(int year, int quarter, MoonTheory theory);

// ComputeYearEvents: the 24 terms and the new moons of a Gregorian year.
//
// Given:    year    any Gregorian year (-30000..30000)
//           theory  the lunar theory for the new moons
// Returns:  the year's events
// Notes:    A new moon is the moment the apparent longitudes of the Moon and
//           the Sun are equal. Each event is found by a secant search, first
//           on cheap models from the mean motion, then on the precise ones;
//           times are TT, then UT = TT - Delta T, then UTC+8. The Sun always
//           comes from ERFA; `theory` chooses the Moon.
YearEvents ComputeYearEvents(int year, MoonTheory theory);

// LocalSecondsOfTT: a TT moment (days from J2000.0) as Beijing time,
// truncated to the second.
LocalSeconds LocalSecondsOfTT(double tt);
