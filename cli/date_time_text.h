// The date texts of qorvel-cal's output beside the standard date-time text
// (DateTimeText, core/date_text.h: "2006-08-24 10:30:00").
#pragma once

#include <string>

#include "core/date_text.h"
#include "core/date_value.h"

// DateText: YYYY-MM-DD.
std::string DateText(DateValue date);

// IsoMomentText: YYYY-MM-DDTHH:MM:SS+08:00, for JSON (the lunar service's
// moments are Beijing time, UTC+8).
std::string IsoMomentText(DateValue moment);
