#include "core/date_value.h"

#include <cmath>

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
