// ParseArrangementDate: a date as an arrangement file writes it.
//
// Given:    text   "YYYY-MM-DD" (JSON, Qorvel's files) or "YYYYMMDD" (an
//                  iCalendar DATE value)
// Returns:  the day in `day`, or the reason it is not one ("no such day",
//           "not a date", "outside 1949..9999"), for an error line that
//           names the date
// Notes:    Only real days of kFirstImportYear..kLastYear are taken.
#pragma once

#include <string>
#include <string_view>

#include "holiday_import/imported_arrangement.h"

std::string ParseArrangementDate(std::string_view text, ImportedDay& day);
