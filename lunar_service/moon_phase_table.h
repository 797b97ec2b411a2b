// The committed table of the other three lunar phases: the first quarters,
// full moons and last quarters of the Gregorian years 1800 to 2200, computed
// with the full lunar theory (ELP 2000-82B) by tools/lunar_events, which
// writes moon_phase_table_data.cpp beside the event table (whose new moons
// are the fourth phase). The other years of 100..9999 come from the table
// of the short theory (event_table_short.h), as their new moons do.
#pragma once

#include "lunar_service/year_events.h"

// The data, defined in the generated moon_phase_table_data.cpp.
extern const int kPhaseTableFirstYear;
extern const int kPhaseTableLastYear;
// The moments of every year, year after year; within a year its first
// quarters, then its full moons, then its last quarters, each in order.
// Phase q (1..3) of a year runs from kPhaseTableStart[3 * (year - first) + q - 1]
// to the next start.
extern const LocalSeconds kPhaseTableMoments[];
extern const int kPhaseTableStart[];

// TabulatedPhaseMoments: one phase of a year from the table.
//
// Given:    year     a Gregorian year
//           quarter  1 first quarter, 2 full moon, 3 last quarter
// Returns:  true and `phases` filled when the table holds the year and the
//           quarter is 1..3; false (and `phases` untouched) otherwise
bool TabulatedPhaseMoments(int year, int quarter, PhaseMoments& phases);
