// CheckArrangement: the checks an imported arrangement passes before
// anything is written, and the year it covers.
//
// Given:    arrangement   the days as an importer read them (real days of
//                         1949..9999, each 休 or 班 with a name)
// Returns:  the days to import in date order, the year covered and a line
//           on what was skipped (empty when nothing was); or one line naming
//           the date and the reason the file is refused.
// Notes:    Refused:
//           - a day listed both as 休 and as 班;
//           - a holiday whose days off, with the weekends and the other
//             holidays' days off between them, do not form one run (元旦's
//             days are taken per new year, so a file may hold the 元旦 at
//             either end of its year);
//           - a day more than a year away from the year covered.
//           Skipped: 班 on a Monday to Friday, which is an ordinary working
//           day anyway (published files list 2020-02-03, the first day back
//           after the extended 春节). Kept: 休 on a Saturday or Sunday, an
//           ordinary weekend day that notices list as part of a holiday.
//           A day listed twice with the same status is taken once, with its
//           first name. The year covered is the year the file declares,
//           else the year most of its days lie in (the later one on a tie).
#pragma once

#include <string>
#include <vector>

#include "holiday_import/imported_arrangement.h"
#include "holidays/region.h"

struct CheckedArrangement {
  std::string error;               // one line; when set, nothing else is
  int year = 0;                    // the year covered (another region's file: the first)
  std::vector<int> years;          // every year covered, in order (the mainland's: `year`)
  std::vector<ImportedDay> days;   // date order, each date once
  std::string skipped;             // e.g. skipped 1 make-up working day on a weekday (...): 2020-02-03
  std::vector<std::string> skippedDates;  // the days skipped, YYYY-MM-DD
};

CheckedArrangement CheckArrangement(const ImportedArrangement& arrangement);

// CheckRegionArrangement: the checks of a file imported for `region`; for
// the mainland CheckArrangement, after the check of 半 below.
//
// Notes:    Another region's file covers every year it lists a day of, whole
//           (Hong Kong's 1823 calendar spans two), and its holidays need
//           not form runs (their days are named one by one). Refused:
//           - a day listed with two statuses;
//           - a 班 for a region whose law has no make-up working day (Hong
//             Kong, Macau, Singapore, Malaysia), and a 半 for any region but
//             Macau: the file is another region's ("2025-02-08: a make-up
//             working day (班), which Hong Kong's public holidays never
//             have: the file looks like another region's").
//           Skipped, as for the mainland: Taiwan's 班 on a Monday to Friday.
CheckedArrangement CheckRegionArrangement(const ImportedArrangement& arrangement, Region region);
