#include "holiday_import/arrangement_date.h"

#include <optional>

#include "core/date_value.h"
#include "core/iso_date.h"
#include "holidays/holiday_years.h"

std::string ParseArrangementDate(std::string_view text, ImportedDay& day) {
  std::optional<IsoDay> d = ReadIsoDate(text);
  if (!d) d = ReadBasicIsoDate(text);
  if (!d) return "not a date (expected YYYY-MM-DD)";
  if (!DayExists(*d)) return "no such day";
  if (d->year < kFirstImportYear || d->year > kLastYear) {
    return "outside " + std::to_string(kFirstImportYear) + ".." + std::to_string(kLastYear);
  }
  day.year = d->year;
  day.month = d->month;
  day.day = d->day;
  return {};
}
