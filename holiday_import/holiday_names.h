// CanonicalHolidayName: the name Qorvel gives a holiday, from the name a
// published file gives it.
//
// Given:    name   a holiday's name as a file writes it: 春节, 春节假期,
//                  国庆, "Spring Festival", 春節, "中秋、国庆"
// Returns:  one of Qorvel's names (元旦 春节 清明节 劳动节 端午节 中秋节
//           国庆节, and 中秋节、国庆节 for the combined holiday some years'
//           notices set), or the name as given, blanks around it removed,
//           when it is none of those
// Notes:    English names are matched without regard to case, blanks,
//           hyphens and apostrophes; a trailing 假期, 放假 or 假日 is left
//           out before matching; traditional script is matched too. A
//           name of several holidays joined by 、 in another order or
//           spelling (国庆节、中秋节, 國慶節、中秋節) gives each part's name, the
//           holidays in the order of their days in the year.
#pragma once

#include <string>
#include <string_view>

std::string CanonicalHolidayName(std::string_view name);

// SameHolidayName: whether two names of the holiday file are the same name:
// equal, or the same holidays joined by 、 in another order (国庆节、中秋节
// and 中秋节、国庆节), blanks around each part left out.
bool SameHolidayName(std::string_view a, std::string_view b);

// FoldHolidayName: a name as the lists of spellings are matched: ASCII
// letters in lower case; blanks, hyphens, apostrophes (also ’) and
// underscores left out; a trailing 假期, 放假 or 假日 left out.
std::string FoldHolidayName(std::string_view name);
