// The committed event table: the solar terms and new moons of the Gregorian
// years 1800 to 2200, computed with the full lunar theory (ELP 2000-82B) by
// tools/lunar_events, which writes event_table_data.cpp. The other years of
// 100..9999 come from the table of the short theory (event_table_short.h).
#pragma once

#include "lunar_service/year_events.h"

// The data, defined in the generated event_table_data.cpp.
extern const int kEventTableFirstYear;
extern const int kEventTableLastYear;
// [year - first][k - 1]: term k of the year.
extern const LocalSeconds kEventTableTerms[][kTermCount];
// The new moons of every year in order; those of a year run from
// kEventTableNewMoonStart[year - first] to the next year's start.
extern const LocalSeconds kEventTableNewMoons[];
extern const int kEventTableNewMoonStart[];

// TabulatedYearEvents: the events of a year from the table.
//
// Given:    year    a Gregorian year
// Returns:  true and `events` filled when the table holds the year; false
//           (and `events` untouched) otherwise
bool TabulatedYearEvents(int year, YearEvents& events);
