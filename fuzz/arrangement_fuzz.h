// What must hold of an imported holiday arrangement, whatever the file:
// shared by the importers' fuzz targets (one per format).
//
// Checks: the file is refused with one line, or every day is a real day of
//         1949..9999, 休, 班 or 半, with a printable name; the checks for
//         the region then refuse it with one line, or give each date once,
//         in order, no 班 on a weekday (none at all for a region without
//         make-up working days), every day within a year of the year covered
//         (the mainland) or in one of the years covered (another region);
//         merged into a user's file, the year reads back as imported,
//         another year's line and the comment stay, and merging again gives
//         the same text.
#pragma once

#include <algorithm>
#include <chrono>
#include <string>
#include <string_view>
#include <vector>

#include "core/date_arithmetic.h"
#include "core/date_conversions.h"
#include "core/printable_text.h"
#include "fuzz/fuzz_checks.h"
#include "holiday_import/check_arrangement.h"
#include "holiday_import/holiday_file_merge.h"
#include "holiday_import/imported_arrangement.h"
#include "holidays/holiday_lines.h"
#include "holidays/holiday_years.h"
#include "holidays/region.h"

inline void CheckImportedArrangement(const ArrangementRead& read, Region region = Region::CN) {
  if (!read.error.empty()) {
    FUZZ_CHECK(read.error.find('\n') == std::string::npos);
    return;
  }
  FUZZ_CHECK(!read.arrangement.days.empty());
  for (const ImportedDay& d : read.arrangement.days) {
    FUZZ_CHECK(d.year >= kFirstImportYear && d.year <= kLastYear);
    FUZZ_CHECK(d.month >= 1 && d.month <= 12 && d.day >= 1 && d.day <= DaysInMonth(d.year, d.month));
    FUZZ_CHECK(d.status == HolidayStatus::Off || d.status == HolidayStatus::Work || d.status == HolidayStatus::Half);
    FUZZ_CHECK(!d.name.empty() && IsPrintableText(d.name));
  }

  const CheckedArrangement checked = CheckRegionArrangement(read.arrangement, region);
  if (!checked.error.empty()) {
    FUZZ_CHECK(checked.error.find('\n') == std::string::npos);
    return;
  }
  FUZZ_CHECK(!checked.years.empty() && checked.years.front() == checked.year);
  const bool mainland = region == Region::CN;
  int previous = -1;
  int inYear = 0;
  for (const ImportedDay& d : checked.days) {
    const int number = DayNumberOfDate(d.year, d.month, d.day);
    FUZZ_CHECK(number > previous);
    previous = number;
    if (mainland) FUZZ_CHECK(d.year >= checked.year - 1 && d.year <= checked.year + 1);
    else FUZZ_CHECK(std::find(checked.years.begin(), checked.years.end(), d.year) != checked.years.end());
    inYear += d.year == checked.year;
    if (d.status == HolidayStatus::Work) {
      FUZZ_CHECK(region == Region::CN || region == Region::TW);
      const std::chrono::weekday w{SysDaysOfDate(d.year, d.month, d.day)};
      FUZZ_CHECK(w == std::chrono::Saturday || w == std::chrono::Sunday);
    }
    if (d.status == HolidayStatus::Half) FUZZ_CHECK(region == Region::MO);
  }
  FUZZ_CHECK(inYear > 0);

  // The first year merged into a file holding a comment and a day of a far
  // year (another region's file: that year's days alone, as the import
  // merges each year).
  std::vector<ImportedDay> days;
  for (const ImportedDay& d : checked.days) {
    if (mainland || d.year == checked.year) days.push_back(d);
  }
  const std::string other = checked.year > 3000 ? "1950-05-01\t休\t劳动节\n" : "9000-05-01\t休\t劳动节\n";
  const std::string before = "# mine\n" + other;
  const std::string comment = ImportComment(checked.year, "fuzz.json", "2026-12-14");
  const std::string merged = MergeArrangement(before, checked.year, days, {}, comment);
  FUZZ_CHECK(merged.starts_with(before));
  const ParsedHolidayLines parsed = ParseHolidayLines(merged);
  FUZZ_CHECK(parsed.problems.empty());
  FUZZ_CHECK(parsed.lines.size() == days.size() + 1);
  FUZZ_CHECK(MergeArrangement(merged, checked.year, days, {}, comment) == merged);
}
