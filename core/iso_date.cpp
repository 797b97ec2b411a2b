#include "core/iso_date.h"

#include <cstdio>

#include "core/date_arithmetic.h"

namespace {

// Digits: the value of a text of decimal digits only (at most 4), or -1.
int Digits(std::string_view s) {
  int value = 0;
  for (char c : s) {
    if (c < '0' || c > '9') return -1;
    value = value * 10 + (c - '0');
  }
  return value;
}

// Parts: the day of three texts of four, two and two digits, or nothing.
std::optional<IsoDay> Parts(std::string_view year, std::string_view month, std::string_view day) {
  const IsoDay d{Digits(year), Digits(month), Digits(day)};
  if (d.year < 0 || d.month < 0 || d.day < 0) return std::nullopt;
  return d;
}

}  // namespace

std::optional<IsoDay> ReadIsoDate(std::string_view text) {
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
  return Parts(text.substr(0, 4), text.substr(5, 2), text.substr(8, 2));
}

std::optional<IsoDay> ReadBasicIsoDate(std::string_view text) {
  if (text.size() != 8) return std::nullopt;
  return Parts(text.substr(0, 4), text.substr(4, 2), text.substr(6, 2));
}

bool DayExists(const IsoDay& d) {
  return d.month >= 1 && d.month <= 12 && d.day >= 1 && d.day <= DaysInMonth(d.year, d.month);
}

std::string IsoDateText(int year, int month, int day) {
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", year, month, day);
  return text;
}

std::string IsoDateText(DateValue day) { return IsoDateText(YearOf(day), MonthOf(day), DayOf(day)); }
