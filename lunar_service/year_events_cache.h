// EventsOfYear: the solar terms and new moons of a Gregorian year, computed
// once and kept.
//
// Given:    year  a Gregorian year; clamped into 97..10002 (every date of
//                 100..9999 needs the events of its neighbouring years)
// Returns:  the year's events, valid for the program's life
// Notes:    Years 1800..2200 come from the committed event table (the full
//           lunar theory); other years are computed on first use with the
//           short theory, where Delta T's own uncertainty far exceeds its
//           error. One thread only: the cache takes no lock.
#pragma once

#include "lunar_service/year_events.h"

constexpr int kFirstEventYear = 97;
constexpr int kLastEventYear = 10002;

const YearEvents& EventsOfYear(int year);
