// ReadJsonArrangement: a holiday arrangement from a JSON file, in either of
// the shapes the published open data sets use.
//
// Given:    text   the file's content, a JSON object (read_arrangement.h
//                  has checked that it is text and not nested deeply)
// Returns:  the days, or one line saying what is wrong
// Notes:    The per-year shape, declaring its year:
//             {"year": 2025, "papers": [...],
//              "days": [{"name": "元旦", "date": "2025-01-01", "isOffDay": true}, ...]}
//           isOffDay true is a day off (休), false a make-up working day (班).
//           The shape of maps from date to text:
//             {"holidays": {"2025-01-01": "New Year's Day,元旦,1", ...},
//              "workdays": {"2025-01-26": "Spring Festival,春节,4", ...},
//              "inLieuDays": {"2025-01-28": "Spring Festival,春节,4", ...}}
//           a holiday or in-lieu day is off (休), a workday is a make-up
//           working day (班); of the text's comma-separated parts the first
//           in Chinese names the holiday (else the first). Other keys are
//           passed over. Names go through RegionHolidayName for `region`
//           (region_holiday_names.h): CanonicalHolidayName for the mainland.
#pragma once

#include <string_view>

#include "holiday_import/imported_arrangement.h"
#include "holidays/region.h"

ArrangementRead ReadJsonArrangement(std::string_view text, Region region = Region::CN);
