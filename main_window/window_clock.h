// The window's clock: where the window program takes "now" from, at start-up
// (the date and time the entry fields begin with) and for the Home key
// (today).
//
// It is the real local clock (CurrentDateTime) unless another clock is set;
// tests set one that stands still at a fixed moment, so that what they check
// never depends on the day they run.
#pragma once

#include <functional>

#include "core/date_value.h"

// WindowNow: the moment the window's clock gives, to the second.
DateValue WindowNow();

// SetWindowClock: the clock WindowNow reads from here on; an empty function
// puts the real clock back.
void SetWindowClock(std::function<DateValue()> clock);
