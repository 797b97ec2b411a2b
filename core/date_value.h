// DateValue: a date-time as days since 1899-12-30 00:00 (the OLE Automation
// date), the fraction being the time of day.
//
// Below zero the whole part counts days backwards while the fraction is still
// the time of day as a positive amount: -1.25 is 1899-12-29 06:00 and -1.0 is
// 1899-12-29 00:00. The calendar is the proleptic Gregorian calendar; valid
// values run from -657434 (0100-01-01) to 2958465 (9999-12-31).
//
// Integer rule: every real that becomes an integer is truncated toward zero
// (TruncToInt in numbers.h), never rounded.
#pragma once

using DateValue = double;

constexpr DateValue kFirstDate = -657434;    // 0100-01-01
constexpr DateValue kLastDate = 2958465;     // 9999-12-31

constexpr int kFirstYear = 100;
constexpr int kLastYear = 9999;

// ClampDate: x limited to kFirstDate..kLastDate in time order: a moment of
// 0100-01-01 is kept, an earlier one becomes kFirstDate, a later one than
// 9999-12-31 00:00 becomes kLastDate (a NaN becomes 0).
DateValue ClampDate(DateValue x);

// DateOrderKey: a real that increases with time across the whole range:
// x itself for x >= 0, and 2*t - x below zero (t = x truncated toward zero),
// so -1.25 (1899-12-29 06:00) orders after -1.0 and before 0.
double DateOrderKey(DateValue x);

// The ordering rule: compare the order keys of the clamped dates.
bool DateEarlier(DateValue a, DateValue b);
bool DateOnOrAfter(DateValue a, DateValue b);
