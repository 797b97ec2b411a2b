// The sexagenary cycle of days: 1949-10-01 was a 甲子 day, and the cycle of
// 60 day pairs has run unbroken through the whole range.
#pragma once

#include "core/date_conversions.h"
#include "lunar_service/cycle_texts.h"

constexpr int kJiaziDay = DayNumberOfDate(1949, 10, 1);

// DayStem: the stem of a civil day, 0 甲 .. 9 癸 (6 is 庚).
constexpr int DayStem(int dayNumber) { return CycleIndex(dayNumber - kJiaziDay, 10); }
