// ReadTsvArrangement: a holiday arrangement in Qorvel's own tab-separated
// format (holidays/holiday_lines.h), as `qorvel-cal holidays export --format
// tsv` writes it or a user keeps it.
//
// Given:    text   the file's content, UTF-8 text
// Returns:  the days, or one line naming the first malformed line
// Notes:    An imported file states days: a malformed line is an error here
//           (the files read at start skip it instead), and so is a line
//           with status -, which removes a day rather than stating one.
#pragma once

#include <string_view>

#include "holiday_import/imported_arrangement.h"
#include "holidays/region.h"

// The names go through RegionHolidayName (region_holiday_names.h) for
// `region`: CanonicalHolidayName for the mainland.
ArrangementRead ReadTsvArrangement(std::string_view text, Region region = Region::CN);
