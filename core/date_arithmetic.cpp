#include "core/date_arithmetic.h"

#include <chrono>
#include <cmath>
#include <ctime>

namespace {

using std::chrono::days;
using std::chrono::sys_days;

constexpr long long kSecondsPerDay = 86400;

// Day 0 of a DateValue, 1899-12-30, as a sys_days count (days since 1970-01-01).
constexpr int kOleEpoch = -25569;

// The valid range as calendar seconds since 1899-12-30 00:00.
constexpr long long kFirstSecond = static_cast<long long>(kFirstDate) * kSecondsPerDay;
constexpr long long kLastSecond = static_cast<long long>(kLastDate) * kSecondsPerDay + kSecondsPerDay - 1;

struct CalendarTime {
  long long day;     // days since 1899-12-30
  long long second;  // 0..86399
};

// Splits a DateValue into its calendar day and second of day. Below zero the
// fraction is still the time of day (-1.25 is day -1 at 06:00). Seconds are
// taken to the nearest second so that 10:00 stored as 0.41666... reads 10:00.
CalendarTime Split(DateValue d) {
  if (std::isnan(d)) d = 0;
  if (d > kLastDate + 1) d = kLastDate + 1;
  if (d < kFirstDate - 1) d = kFirstDate - 1;
  const double whole = std::trunc(d);
  long long day = static_cast<long long>(whole);
  long long second = std::llround(std::fabs(d - whole) * kSecondsPerDay);
  if (second >= kSecondsPerDay) {
    day += 1;
    second -= kSecondsPerDay;
  }
  long long total = day * kSecondsPerDay + second;
  if (total < kFirstSecond) total = kFirstSecond;
  if (total > kLastSecond) total = kLastSecond;
  return {total / kSecondsPerDay - (total % kSecondsPerDay < 0 ? 1 : 0),
          ((total % kSecondsPerDay) + kSecondsPerDay) % kSecondsPerDay};
}

DateValue Join(long long totalSeconds) {
  if (totalSeconds < kFirstSecond) totalSeconds = kFirstSecond;
  if (totalSeconds > kLastSecond) totalSeconds = kLastSecond;
  long long day = totalSeconds / kSecondsPerDay;
  long long second = totalSeconds % kSecondsPerDay;
  if (second < 0) {
    day -= 1;
    second += kSecondsPerDay;
  }
  const double fraction = static_cast<double>(second) / kSecondsPerDay;
  return day >= 0 ? static_cast<double>(day) + fraction : static_cast<double>(day) - fraction;
}

std::chrono::year_month_day CivilOf(DateValue d) {
  return std::chrono::year_month_day{sys_days{days{Split(d).day + kOleEpoch}}};
}

}  // namespace

DateValue MakeDate(int year, int month, int day, int hour, int minute, int second) {
  // Months roll over into years; the year is kept inside a range <chrono>
  // represents (the result is clamped to 0100..9999 afterwards anyway).
  long long monthIndex = static_cast<long long>(year) * 12 + (static_cast<long long>(month) - 1);
  constexpr long long kMinIndex = -1 * 12, kMaxIndex = 20000LL * 12;
  if (monthIndex < kMinIndex) monthIndex = kMinIndex;
  if (monthIndex > kMaxIndex) monthIndex = kMaxIndex;
  const long long y = monthIndex >= 0 ? monthIndex / 12 : -1;
  const unsigned m = static_cast<unsigned>(monthIndex - y * 12 + 1);
  const sys_days first = std::chrono::year{static_cast<int>(y)} / std::chrono::month{m} / 1;
  const long long dayNumber = first.time_since_epoch().count() - kOleEpoch + (static_cast<long long>(day) - 1);
  const long long total = dayNumber * kSecondsPerDay + static_cast<long long>(hour) * 3600 +
                          static_cast<long long>(minute) * 60 + second;
  return Join(total);
}

int YearOf(DateValue d) { return static_cast<int>(CivilOf(d).year()); }
int MonthOf(DateValue d) { return static_cast<int>(static_cast<unsigned>(CivilOf(d).month())); }
int DayOf(DateValue d) { return static_cast<int>(static_cast<unsigned>(CivilOf(d).day())); }
int HourOf(DateValue d) { return static_cast<int>(Split(d).second / 3600); }
int MinuteOf(DateValue d) { return static_cast<int>(Split(d).second / 60 % 60); }
int SecondOf(DateValue d) { return static_cast<int>(Split(d).second % 60); }

int WeekdayOf(DateValue d) {
  const std::chrono::weekday w{sys_days{days{Split(d).day + kOleEpoch}}};
  return static_cast<int>(w.c_encoding()) + 1;
}

int DaysInMonth(int year, int month) {
  if (month < 1 || month > 12) return 0;
  if (month == 2) return IsGregorianLeapYear(year) ? 29 : 28;
  // The other months do not depend on the year.
  const auto last = std::chrono::year{2001} / std::chrono::month{static_cast<unsigned>(month)} /
                    std::chrono::last;
  return static_cast<int>(static_cast<unsigned>(last.day()));
}

// Written out rather than through std::chrono::year, which holds only -32767..32767.
bool IsGregorianLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysBetween(DateValue a, DateValue b) {
  return static_cast<int>(Split(a).day - Split(b).day);
}

int DayNumber(DateValue d) { return static_cast<int>(Split(d).day); }

DateValue CurrentDateTime() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return MakeDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                  local.tm_sec);
}
