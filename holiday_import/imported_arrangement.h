// ImportedArrangement: the days a published holiday arrangement lists, as
// one of the importers (holiday_import/read_arrangement.h) read them from a
// file, before and after the checks (holiday_import/check_arrangement.h).
#pragma once

#include <string>
#include <vector>

#include "core/date_value.h"
#include "holidays/holiday_status.h"
#include "holidays/holiday_years.h"

struct ImportedDay {
  int year = 0, month = 0, day = 0;  // a real day of kFirstImportYear..kLastYear
  HolidayStatus status = HolidayStatus::Off;  // Off (休) or Work (班); None only for a day to remove
  std::string name;                           // Qorvel's name of the holiday (holiday_names.h)
};

struct ImportedArrangement {
  std::string format;     // "json-days", "json-maps", "ics" or "tsv"
  int declaredYear = 0;   // the year the file declares ("year" of a per-year JSON file), else 0
  std::vector<ImportedDay> days;
};

// The result of reading a file: the arrangement, or one line saying what is
// wrong (naming the date where a date is at fault), without the file's name.
struct ArrangementRead {
  ImportedArrangement arrangement;
  std::string error;
};
