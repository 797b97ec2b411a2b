#include "core/date_arithmetic.h"

#include <chrono>
#include <ctime>

#include "core/date_conversions.h"
#include "core/date_seconds.h"

namespace {

using std::chrono::sys_days;

struct CalendarTime {
  long long day;     // days since 1899-12-30
  long long second;  // 0..86399
};

// Split: the calendar day and second of day of a DateValue (clamped).
CalendarTime Split(DateValue d) {
  const DateSeconds total = LocalSecondsOf(d);
  const long long day = FloorDiv(total, kSecondsPerDay);
  return {day, total - day * kSecondsPerDay};
}

std::chrono::year_month_day CivilOf(DateValue d) {
  return std::chrono::year_month_day{SysDaysOfDayNumber(Split(d).day)};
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
  const long long dayNumber = DayNumberOfSysDays(first) + (static_cast<long long>(day) - 1);
  const long long total = dayNumber * kSecondsPerDay + static_cast<long long>(hour) * 3600 +
                          static_cast<long long>(minute) * 60 + second;
  return DateValueOfSeconds(total);
}

int YearOf(DateValue d) { return static_cast<int>(CivilOf(d).year()); }
int MonthOf(DateValue d) { return static_cast<int>(static_cast<unsigned>(CivilOf(d).month())); }
int DayOf(DateValue d) { return static_cast<int>(static_cast<unsigned>(CivilOf(d).day())); }
int HourOf(DateValue d) { return static_cast<int>(Split(d).second / 3600); }
int MinuteOf(DateValue d) { return static_cast<int>(Split(d).second / 60 % 60); }
int SecondOf(DateValue d) { return static_cast<int>(Split(d).second % 60); }

int WeekdayOf(DateValue d) {
  const std::chrono::weekday w{SysDaysOfDayNumber(Split(d).day)};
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

int DayNumber(DateValue d) {
  // 00:00 of a day of the range, what callers pass most, is its own day
  // number; Split gives the same without the rounding of a time of day.
  if (d >= kFirstDate && d <= kLastDate) {
    const int whole = static_cast<int>(d);  // toward zero, as the day's number is
    if (static_cast<DateValue>(whole) == d) return whole;
  }
  return static_cast<int>(Split(d).day);
}

int FirstWeekdayOfMonth(int year, int month) { return WeekdayOf(MakeDate(year, month, 1, 0, 0, 0)) - 1; }

DateValue DateValueOfLocalTime(const std::tm& local) {
  return MakeDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                  local.tm_sec);
}

DateValue CurrentDateTime() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return DateValueOfLocalTime(local);
}
