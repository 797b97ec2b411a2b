// The standard date-time text of a DateValue, as the panel, the solar-term
// line and qorvel-cal write it: "2006-08-24 10:30:00" (four-digit year,
// zero-padded parts, 24-hour clock).
#pragma once

#include <string>

#include "core/date_value.h"

std::string DateTimeText(DateValue moment);
