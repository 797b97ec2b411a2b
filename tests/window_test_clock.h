// The window tests' clock: the window program's clock (window_clock.h)
// stopped at a fixed moment, so that start-up and the Home key give the same
// day whenever the tests run.
#pragma once

#include "core/date_arithmetic.h"
#include "main_window/window_clock.h"

// TestClockMoment: 2025-06-14 09:41:00, where the tests' clock stands unless
// a test stops it elsewhere; a day inside the almanac years, in another year
// and month than the dates the tests type.
inline DateValue TestClockMoment() { return MakeDate(2025, 6, 14, 9, 41, 0); }

// StopWindowClockAt: the window's clock gives `now` until it is set again.
inline void StopWindowClockAt(DateValue now) {
  SetWindowClock([now] { return now; });
}
