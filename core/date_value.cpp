#include "core/date_value.h"

#include <cmath>

#include "core/date_arithmetic.h"

DateValue ClampDate(DateValue x) {
  if (std::isnan(x)) return 0;
  if (x > kLastDate) return kLastDate;
  // Below zero the fraction still counts forward from midnight, so the whole
  // first day, -657434.0 to -657434.99..., is inside the range although most
  // of it is less than kFirstDate; only what lies before that day is clamped.
  if (x <= kFirstDate - 1) return kFirstDate;
  return x;
}

double DateOrderKey(DateValue x) {
  if (x >= 0) return x;
  const double t = std::trunc(x);
  return 2 * t - x;
}

bool DateEarlier(DateValue a, DateValue b) {
  return DateOrderKey(ClampDate(a)) < DateOrderKey(ClampDate(b));
}

bool DateOnOrAfter(DateValue a, DateValue b) {
  return DateOrderKey(ClampDate(a)) >= DateOrderKey(ClampDate(b));
}

bool DateNotAfter(DateValue a, DateValue b) {
  return DateOrderKey(ClampDate(a)) <= DateOrderKey(ClampDate(b));
}

int FirstWeekdayOfMonth(int year, int month) {
  return WeekdayOf(MakeDate(year, month, 1, 0, 0, 0)) - 1;
}
