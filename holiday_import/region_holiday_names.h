// RegionHolidayName: the name an import stores for a holiday of a region,
// from the name a published file gives it.
//
// Given:    region   the region the file is imported for
//           name     the holiday's name as the file writes it: "Hari Raya
//                    Puasa", "Chinese New Year (in lieu)", 開國紀念日, 中秋節翌日
// Returns:  - the mainland: CanonicalHolidayName (holiday_names.h);
//           - Singapore and Malaysia: the Chinese name the region's own lists
//             use (docs/regions/README.md, holidays/data/sg-announced.tsv,
//             my-announced.tsv) for an English or Malay name they are known
//             by (开斋节 for Hari Raya Puasa); a day in lieu of one of them
//             ("X (in lieu)", "X observed", "Day in lieu of X") the Chinese
//             name with 补假 (农历新年补假), as the rules name a substitute;
//             a day in lieu of no named holiday 补假;
//           - Taiwan: 中華民國開國紀念日 for the office calendar's 開國紀念日;
//           - any other name as given, blanks around it removed (Hong Kong's
//             and Macau's files write the gazettes' names already).
// Notes:    English and Malay names are matched as FoldHolidayName folds
//           them, brackets, dots and commas left out too.
#pragma once

#include <string>
#include <string_view>

#include "holidays/region.h"

std::string RegionHolidayName(Region region, std::string_view name);
