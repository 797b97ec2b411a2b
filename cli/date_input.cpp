#include "cli/date_input.h"

#include <string>
#include <vector>

#include "cli/cli_error.h"
#include "core/date_arithmetic.h"
#include "lunar_service/lunar_service.h"

namespace {

const char* const kMonthNames[] = {"January", "February", "March",     "April",   "May",      "June",
                                   "July",    "August",   "September", "October", "November", "December"};

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

// A whole number of 1..maxDigits decimal digits (at most 9, so it fits), or -1.
int DigitsToInt(std::string_view text, std::size_t maxDigits) {
  if (text.empty() || text.size() > maxDigits) return -1;
  int value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return -1;
    value = value * 10 + (c - '0');
  }
  return value;
}

// Splits "a-b-c" or "a/b/c" into its three parts; empty when the shape differs.
std::vector<std::string_view> ThreeParts(std::string_view text) {
  const char separator = text.find('/') != std::string_view::npos ? '/' : '-';
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = text.find(separator, start);
    parts.push_back(text.substr(start, end == std::string_view::npos ? end : end - start));
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  if (parts.size() != 3) parts.clear();
  return parts;
}

}  // namespace

int ParseYear(std::string_view text, int first, int last) {
  const int year = DigitsToInt(text, 9);
  if (year < 0) throw CliError("invalid year " + Quoted(text) + ": expected a number");
  if (year < first || year > last) {
    throw CliError("year " + std::to_string(year) + " is outside " + std::to_string(first) + ".." +
                   std::to_string(last));
  }
  return year;
}

int ParseNumber(std::string_view text, int first, int last, std::string_view what) {
  const int value = DigitsToInt(text, 9);
  if (value < 0) throw CliError("invalid " + std::string(what) + " " + Quoted(text) + ": expected a number");
  if (value < first || value > last) {
    throw CliError(std::string(what) + " " + std::to_string(value) + " is outside " + std::to_string(first) + ".." +
                   std::to_string(last));
  }
  return value;
}

int ParseMonth(std::string_view text) {
  const int month = DigitsToInt(text, 2);
  if (month < 0) throw CliError("invalid month " + Quoted(text) + ": expected a number");
  if (month < 1 || month > 12) throw CliError("month " + std::to_string(month) + " is outside 1..12");
  return month;
}

GregorianDay ParseGregorianDay(std::string_view text) {
  const auto parts = ThreeParts(text);
  const int year = parts.empty() ? -1 : DigitsToInt(parts[0], 9);
  const int month = parts.empty() ? -1 : DigitsToInt(parts[1], 2);
  const int day = parts.empty() ? -1 : DigitsToInt(parts[2], 2);
  if (year < 0 || month < 0 || day < 0) {
    throw CliError("invalid date " + Quoted(text) + ": expected YYYY-MM-DD");
  }
  if (year < kFirstYear || year > kLastYear) {
    throw CliError("invalid date " + Quoted(text) + ": year " + std::to_string(year) + " is outside 100..9999");
  }
  if (month < 1 || month > 12) {
    throw CliError("invalid date " + Quoted(text) + ": month " + std::to_string(month) + " is outside 1..12");
  }
  const int length = DaysInMonth(year, month);
  if (day < 1 || day > length) {
    throw CliError("invalid date " + Quoted(text) + ": " + kMonthNames[month - 1] + " " + std::to_string(year) +
                   " has " + std::to_string(length) + " days");
  }
  return {year, month, day};
}

ClockTime ParseClockTime(std::string_view text) {
  const std::size_t colon = text.find(':');
  const int hour = colon == std::string_view::npos ? -1 : DigitsToInt(text.substr(0, colon), 2);
  const int minute = colon == std::string_view::npos ? -1 : DigitsToInt(text.substr(colon + 1), 2);
  if (hour < 0 || minute < 0) throw CliError("invalid time " + Quoted(text) + ": expected HH:MM");
  if (hour > 23) throw CliError("invalid time " + Quoted(text) + ": hour " + std::to_string(hour) + " is outside 0..23");
  if (minute > 59) {
    throw CliError("invalid time " + Quoted(text) + ": minute " + std::to_string(minute) + " is outside 0..59");
  }
  return {hour, minute};
}

LunarDayInput ParseLunarDayInput(std::string_view text, bool leap) {
  const auto parts = ThreeParts(text);
  const int year = parts.empty() ? -1 : DigitsToInt(parts[0], 9);
  const int month = parts.empty() ? -1 : DigitsToInt(parts[1], 2);
  const int day = parts.empty() ? -1 : DigitsToInt(parts[2], 2);
  const std::string what = "invalid lunar date " + Quoted(text);
  if (year < 0 || month < 0 || day < 0) throw CliError(what + ": expected YYYY-MM-DD");
  if (year < kFirstYear || year > kLastYear) {
    throw CliError(what + ": year " + std::to_string(year) + " is outside 100..9999");
  }
  if (month < 1 || month > 12) throw CliError(what + ": month " + std::to_string(month) + " is outside 1..12");
  if (day < 1 || day > 30) throw CliError(what + ": day " + std::to_string(day) + " is outside 1..30");
  return {year, month, day, leap};
}

// The lunar service converts an invalid lunar date as the nearest valid one
// (kLunarAdjusted); qorvel-cal refuses it instead, and refuses a date whose
// conversion was clamped into the valid range (it does not convert back).
DateValue LunarDayToSolar(const LunarDayInput& lunar) {
  const std::string name = std::to_string(lunar.year) + "-" + std::to_string(lunar.month) + "-" +
                           std::to_string(lunar.day) + (lunar.leap ? " (leap)" : "");
  DateValue solar = 0;
  const int status = LunarToSolar(lunar.year, lunar.month, lunar.day, lunar.leap, solar);
  if (status != kLunarConverted) {
    DateValue regular = 0;
    if (lunar.leap && LunarToSolar(lunar.year, lunar.month, 1, true, regular) != kLunarConverted) {
      throw CliError("invalid lunar date " + name + ": lunar year " + std::to_string(lunar.year) +
                     " has no leap month " + std::to_string(lunar.month));
    }
    const int length = LunarMonthDays(lunar.year, lunar.month, lunar.leap);
    if (lunar.day > length) {
      throw CliError("invalid lunar date " + name + ": that month has " + std::to_string(length) + " days");
    }
    throw CliError("invalid lunar date " + name + ": outside 0100-01-01..9999-12-31");
  }
  const LunarDate back = SolarToLunar(solar);
  if (back != LunarDate{lunar.year, lunar.month, lunar.day, lunar.leap}) {
    throw CliError("invalid lunar date " + name + ": outside 0100-01-01..9999-12-31");
  }
  return solar;
}
