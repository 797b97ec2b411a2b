// LocalSeconds: a moment as whole seconds of Beijing time (UTC+8), counted
// from 1899-12-30 00:00, the day 0 of a DateValue.
//
// Moments may be negative and reach past the DateValue range (years
// 97..10002 are computed so that every date of 100..9999 has its
// neighbours). LocalSecondsOf and DateValueOfSeconds (core/date_seconds.h)
// convert to and from a DateValue; the offset, the day of a moment and the
// day numbers of civil dates are in core/date_conversions.h.
#pragma once

#include "core/date_conversions.h"
#include "core/date_seconds.h"

using LocalSeconds = DateSeconds;
