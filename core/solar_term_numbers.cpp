#include "core/solar_term_numbers.h"

// January's terms are 23 and 24 of the same year, never terms of the year
// before: every term of year Y falls in Gregorian year Y.
int MonthOpeningTerm(int month) { return month <= 1 ? 23 : 2 * month - 3; }

int HalfMonthTerm(int month, int day) {
  return MonthOpeningTerm(month) + (day > 15 ? 1 : 0);
}
