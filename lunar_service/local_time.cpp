#include "lunar_service/local_time.h"

#include <cmath>

namespace {

constexpr LocalSeconds kFirstSecond = static_cast<LocalSeconds>(kFirstDate) * kSecondsPerDay;
constexpr LocalSeconds kLastSecond =
    static_cast<LocalSeconds>(kLastDate) * kSecondsPerDay + kSecondsPerDay - 1;

}  // namespace

LocalSeconds LocalSecondsOf(DateValue moment) {
  // Clamped to the second, so that 9999-12-31 12:00 keeps its time of day.
  if (std::isnan(moment)) moment = 0;
  if (moment < kFirstDate - 1) moment = kFirstDate - 1;
  if (moment > kLastDate + 1) moment = kLastDate + 1;
  // Below zero the whole part counts days backwards and the fraction is the
  // time of day as a positive amount (-1.25 is day -1 at 06:00).
  const double whole = std::trunc(moment);
  const LocalSeconds second = std::llround(std::fabs(moment - whole) * kSecondsPerDay);
  LocalSeconds total = static_cast<LocalSeconds>(whole) * kSecondsPerDay + second;
  if (total < kFirstSecond) total = kFirstSecond;
  if (total > kLastSecond) total = kLastSecond;
  return total;
}

DateValue DateValueOfSeconds(LocalSeconds s) {
  if (s < kFirstSecond) s = kFirstSecond;
  if (s > kLastSecond) s = kLastSecond;
  const long long day = FloorDiv(s, kSecondsPerDay);
  const double fraction = static_cast<double>(s - day * kSecondsPerDay) / kSecondsPerDay;
  return day >= 0 ? static_cast<double>(day) + fraction : static_cast<double>(day) - fraction;
}
