// GridSteps: where a key or a wheel notch on the month grid moves the
// selected day. No Qt.
//
// The grid shows Gregorian months; in lunar mode the entry fields hold a
// lunar date, so a month or a year is then a lunar one: Page Down from 七月十五
// reaches 闰七月十五 in a year with a leap month 7, and 八月十五 after it.
#pragma once

#include "core/date_value.h"

enum class GridStep { kDay, kWeek, kMonth, kYear };

// StepSelectedDay: the day `count` steps from `from` (a negative count steps
// back).
//
// Given:    from    the selected date (its time of day is not used)
//           step    a day, a week (7 days), a month or a year
//           count   how many steps, negative for back
//           lunar   months and years are lunar ones (the lunar mode)
// Returns:  a day at 00:00 between FirstSelectableDay(lunar) and 9999-12-31;
//           a step past either end stops on it.
// Notes:    A month or year step keeps the day of the month, held to the
//           new month's length: 31 January + 1 month is 28 or 29 February,
//           29 February + 1 year is 28 February; lunar day 30 becomes 29 in
//           a 29-day month. Lunar months follow each other as the calendar
//           has them, a leap month after the month it repeats; a lunar year
//           step keeps the month number, and the leap flag where the new
//           year has that leap month (otherwise the ordinary month).
DateValue StepSelectedDay(DateValue from, GridStep step, int count, bool lunar);

// FirstSelectableDay: the first day the entry fields can name: 0100-01-01,
// or in lunar mode 正月初一 of lunar year 100 (the days before it belong to
// lunar year 99, below the year field's range).
DateValue FirstSelectableDay(bool lunar);
