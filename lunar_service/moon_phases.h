// The principal phases of the Moon: 朔 (new moon), 上弦 (first quarter),
// 望 (full moon) and 下弦 (last quarter), in Beijing time (UTC+8), for the
// Gregorian years 100..9999.
//
// A phase is the moment the Moon's apparent geocentric ecliptic longitude of
// date exceeds the Sun's by 0, 90, 180 or 270 degrees. The moments come from
// the same models, Delta T and search as the new moons that start the lunar
// months, and are truncated to the second as the solar terms are: the 朔
// moments are the service's new moons, to the second.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "core/date_value.h"

// The kinds of phase, in the order they follow each other.
constexpr int kPhaseNewMoon = 0;       // 朔, 0 degrees
constexpr int kPhaseFirstQuarter = 1;  // 上弦, 90 degrees
constexpr int kPhaseFullMoon = 2;      // 望, 180 degrees
constexpr int kPhaseLastQuarter = 3;   // 下弦, 270 degrees

// The names of the phases, UTF-8, by kind.
inline constexpr std::string_view kMoonPhaseNames[4] = {"朔", "上弦", "望", "下弦"};

struct MoonPhase {
  int kind = 0;          // kPhaseNewMoon .. kPhaseLastQuarter; its name is kMoonPhaseNames[kind]
  DateValue moment = 0;  // Beijing time, truncated to the second
};

// MoonPhasesOfYear: every phase whose civil day (UTC+8) lies in a Gregorian
// year, in time order.
//
// Given:    year  a Gregorian year, 100..9999
// Returns:  the year's phases (49 or 50 of them), the kinds following each
//           other 0, 1, 2, 3, 0 ...; empty for a year outside 100..9999.
//           The span stays valid for the program's life.
// Notes:    Years 1800..2200 come from the committed tables (the ELP
//           2000-82B Moon); other years from the committed table of the
//           shorter lunar series, read on first use and kept. One thread
//           only, as the rest of the service.
std::span<const MoonPhase> MoonPhasesOfYear(int year);

// MoonPhaseOfDay: the phase whose moment falls on a civil day.
//
// Given:    day  any DateValue; its time of day is not used
// Returns:  the phase on that day (at most one: phases lie six days or more
//           apart); nothing when none falls on it or the day lies outside
//           0100-01-01..9999-12-31
// Notes:    A lookup in MoonPhasesOfYear of the day's year: cheap once that
//           year has been asked for.
std::optional<MoonPhase> MoonPhaseOfDay(DateValue day);
