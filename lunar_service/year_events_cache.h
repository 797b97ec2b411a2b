// EventsOfYear: the solar terms and new moons of a Gregorian year, computed
// once and kept; NewMoonsOfYear, NewMoonDaysOfYear and TermDayOfYear: parts
// of it, computed alone when nothing asked for the whole year.
//
// Given:    year  a Gregorian year; clamped into 97..10002 (every date of
//                 100..9999 needs the events of its neighbouring years)
//           term  1..24 (TermDayOfYear)
// Returns:  the year's events (new moons, their civil days alone, a term's
//           civil day), valid for the program's life
// Notes:    Years 1800..2200 come from the committed event table (the full
//           lunar theory); the other years of 100..9999 from the committed
//           table of the short theory (event_table_short.h), where Delta T's
//           own uncertainty far exceeds its error; the years 97..99 and
//           10000..10002 are computed on first use with the short theory.
//           A term computed alone is the same value the whole year holds:
//           the lunar months of such a year need the days of its new moons
//           (most settled without the precise search), its winter solstice
//           and, in a year with a leap month, its principal terms: a
//           fraction of the whole year's work. One thread only: the cache
//           takes no lock.
#pragma once

#include "lunar_service/year_events.h"

constexpr int kFirstEventYear = 97;
constexpr int kLastEventYear = 10002;

const YearEvents& EventsOfYear(int year);
const PhaseMoments& NewMoonsOfYear(int year);
const PhaseDays& NewMoonDaysOfYear(int year);
int TermDayOfYear(int year, int term);
