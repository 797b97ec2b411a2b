// The lunar months, counted from one month 11 to the next.
//
// The rules (GB/T 33661-2017, applied to every year; Beijing time): a month
// starts on the civil day of its new moon; the month holding the winter
// solstice (term 22, 冬至) is month 11. When the span from that month 11 to
// the next holds 13 months, the first month without a principal term (an
// even-numbered term: 雨水 春分 ... 冬至 大寒) is the leap month and carries
// the number of the month before it. Two months without a principal term can
// fall in one such span (1984/85, 2033/34): only the first is leap.
#pragma once

constexpr int kMaxSuiMonths = 13;

// SuiMonths: the months from month 11 holding the winter solstice of
// Gregorian year `year` - 1 up to (not including) the month 11 holding the
// solstice of `year`. Months before month 1 (正月) belong to lunar year
// `year` - 1, month 1 and the rest to lunar year `year`.
struct SuiMonths {
  int year = 0;
  int count = 0;                     // 12 or 13
  int start[kMaxSuiMonths + 1] = {};  // first day of each month; start[count]: the next month 11
  int number[kMaxSuiMonths] = {};     // 1..12
  bool leap[kMaxSuiMonths] = {};
  int firstMonthIndex = 0;            // the index of month 1

  int LunarYearOf(int index) const { return index < firstMonthIndex ? year - 1 : year; }
  int Length(int index) const { return start[index + 1] - start[index]; }
};

// MonthsOfSui: the months of the span ending at `year`'s winter solstice.
//
// Given:    year  a Gregorian year, clamped into 98..10001
// Returns:  the span's months, computed once and kept for the program's life
const SuiMonths& MonthsOfSui(int year);

// LunarMonthRef: one lunar month, as its span and its index there.
struct LunarMonthRef {
  const SuiMonths* sui = nullptr;
  int index = 0;
};

// LunarMonthOfDay: the lunar month holding a civil day.
//
// Given:    dayNumber  days since 1899-12-30, any day of 0100-01-01..9999-12-31
// Returns:  its month (lunar year: sui->LunarYearOf(index); day of month:
//           dayNumber - sui->start[index] + 1)
LunarMonthRef LunarMonthOfDay(int dayNumber);

// LunarYearOfDay: the lunar year holding a civil day (it changes at 正月初一).
int LunarYearOfDay(int dayNumber);
