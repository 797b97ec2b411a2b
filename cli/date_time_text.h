// The moment texts of qorvel-cal's output beside the standard date-time text
// (DateTimeText, core/date_text.h: "2006-08-24 10:30:00") and the date text
// (IsoDateText, core/iso_date.h: "2006-08-24").
#pragma once

#include <string>

#include "core/date_text.h"
#include "core/date_value.h"

// IsoMomentText: YYYY-MM-DDTHH:MM:SS+08:00, for JSON (the lunar service's
// moments are Beijing time, UTC+8).
std::string IsoMomentText(DateValue moment);
