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
//           out before matching; traditional script is matched too.
#pragma once

#include <string>
#include <string_view>

std::string CanonicalHolidayName(std::string_view name);
