// The committed table of the short lunar theory: the 24 solar terms and the
// moments of the four lunar phases of the Gregorian years 100..1799 and
// 2201..9999, exactly as ComputeYearEvents and ComputePhaseMoments give them
// with MoonTheory::kShort, so that a year outside the full theory's table is
// read in microseconds instead of computed in milliseconds. Written by
// tools/short_theory_events into event_table_short_data.cpp; the years
// 1800..2200 are the full theory's (event_table.h), and the years just
// outside 100..9999 that the service also touches (97..99, 10000..10002) are
// computed at run time.
#pragma once

#include "lunar_service/event_table_stream.h"
#include "lunar_service/year_events.h"

// One run of consecutive years of the table.
struct ShortTableSpan {
  int firstYear = 0;
  int lastYear = 0;
  EventStream term[kTermCount];  // [k - 1]: term k of each year, year after year
  EventStream phase[4];          // [quarter]: the moments of the phase (0 new moon ..
                                 // 3 last quarter) whose civil days lie in the span
};

// The data, defined in the generated event_table_short_data.cpp.
extern const int kShortTableSpanCount;
extern const ShortTableSpan kShortTableSpans[];

// SpanYearEvents, SpanPhaseMoments: as ShortTableYearEvents and
// ShortTablePhaseMoments below, from one span (the generator reads back what
// it wrote through these).
//
// Given:    span     a span of the table
//           year     span.firstYear..span.lastYear
//           quarter  0..3
// Returns:  the year's events; its moments of the phase
void SpanYearEvents(const ShortTableSpan& span, int year, YearEvents& events);
void SpanPhaseMoments(const ShortTableSpan& span, int year, int quarter, PhaseMoments& phases);

// ShortTableYearEvents: the terms and new moons of a year from the table.
//
// Given:    year  a Gregorian year
// Returns:  true and `events` filled (what ComputeYearEvents(year,
//           MoonTheory::kShort) returns) when the table holds the year;
//           false and `events` untouched otherwise
bool ShortTableYearEvents(int year, YearEvents& events);

// ShortTablePhaseMoments: one lunar phase of a year from the table.
//
// Given:    year     a Gregorian year
//           quarter  0 new moon, 1 first quarter, 2 full moon, 3 last quarter
// Returns:  true and `phases` filled (what ComputePhaseMoments(year, quarter,
//           MoonTheory::kShort) returns) when the table holds the year and
//           the quarter is 0..3; false and `phases` untouched otherwise
bool ShortTablePhaseMoments(int year, int quarter, PhaseMoments& phases);
