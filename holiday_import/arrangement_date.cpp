#include "holiday_import/arrangement_date.h"

#include <cstdio>

#include "core/date_arithmetic.h"
#include "core/date_value.h"

namespace {

// Digits: the value of a text of decimal digits only, or -1.
int Digits(std::string_view s) {
  if (s.empty()) return -1;
  int value = 0;
  for (char c : s) {
    if (c < '0' || c > '9') return -1;
    value = value * 10 + (c - '0');
  }
  return value;
}

}  // namespace

std::string ParseArrangementDate(std::string_view text, ImportedDay& day) {
  int year = -1, month = -1, dayOfMonth = -1;
  if (text.size() == 10 && text[4] == '-' && text[7] == '-') {
    year = Digits(text.substr(0, 4));
    month = Digits(text.substr(5, 2));
    dayOfMonth = Digits(text.substr(8, 2));
  } else if (text.size() == 8) {
    year = Digits(text.substr(0, 4));
    month = Digits(text.substr(4, 2));
    dayOfMonth = Digits(text.substr(6, 2));
  }
  if (year < 0 || month < 0 || dayOfMonth < 0) return "not a date (expected YYYY-MM-DD)";
  if (month < 1 || month > 12 || dayOfMonth < 1 || dayOfMonth > DaysInMonth(year, month)) return "no such day";
  if (year < kFirstImportYear || year > kLastYear) {
    return "outside " + std::to_string(kFirstImportYear) + ".." + std::to_string(kLastYear);
  }
  day.year = year;
  day.month = month;
  day.day = dayOfMonth;
  return {};
}

std::string IsoDate(int year, int month, int day) {
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", year, month, day);
  return text;
}
