// A Gregorian day written the ISO 8601 way, as the user's files (holidays,
// sent reminders), an imported arrangement and qorvel-cal's output write it:
// 2024-02-10 (extended form), or 20240210 (basic form, as iCalendar's DATE
// values have it). Reading is strict; writing always gives the extended form.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/date_value.h"

// IsoDay: a day as the three numbers it is written with.
struct IsoDay {
  int year = 0, month = 0, day = 0;
};

// ReadIsoDate: the numbers of a date in the extended form.
//
// Given:    text   exactly YYYY-MM-DD: four, two and two decimal digits
//                  separated by '-' (no sign, no blanks, nothing around it)
// Returns:  the three numbers as written, or nothing for any other text;
//           whether they name a day is DayExists' answer.
// Notes:    Each caller holds the year to its own range (a user's file to
//           0100..9999, an imported arrangement to 1949..9999) and chooses
//           which of "outside the range" and "no such day" it reports
//           first.
std::optional<IsoDay> ReadIsoDate(std::string_view text);

// ReadBasicIsoDate: the same for the basic form, exactly YYYYMMDD.
std::optional<IsoDay> ReadBasicIsoDate(std::string_view text);

// DayExists: the month is 1..12 and the day 1 to the month's length in the
// proleptic Gregorian calendar (29 February only in a leap year).
bool DayExists(const IsoDay& d);

// IsoDateText: YYYY-MM-DD, each part zero-padded (0100-01-01).
//
// Given:    year 0..9999, month 1..12, day 1..31; or a DateValue (its time
//           of day is not used; clamped into 0100-01-01..9999-12-31)
std::string IsoDateText(int year, int month, int day);
std::string IsoDateText(DateValue day);
