#include "core/date_seconds.h"

#include <cmath>

DateSeconds LocalSecondsOf(DateValue moment) {
  // Clamped first to a day beyond each end, then to the second, so that
  // 9999-12-31 12:00 keeps its time of day.
  if (std::isnan(moment)) moment = 0;
  if (moment < kFirstDate - 1) moment = kFirstDate - 1;
  if (moment > kLastDate + 1) moment = kLastDate + 1;
  const double whole = std::trunc(moment);
  const DateSeconds second = std::llround(std::fabs(moment - whole) * kSecondsPerDay);
  DateSeconds total = static_cast<DateSeconds>(whole) * kSecondsPerDay + second;
  if (total < kFirstSecond) total = kFirstSecond;
  if (total > kLastSecond) total = kLastSecond;
  return total;
}

DateValue DateValueOfSeconds(DateSeconds s) {
  if (s < kFirstSecond) s = kFirstSecond;
  if (s > kLastSecond) s = kLastSecond;
  const long long day = FloorDiv(s, kSecondsPerDay);
  const double fraction = static_cast<double>(s - day * kSecondsPerDay) / kSecondsPerDay;
  return day >= 0 ? static_cast<double>(day) + fraction : static_cast<double>(day) - fraction;
}
