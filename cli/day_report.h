// What the window's information panel says of one date and time, and the
// advice of that day's officer: the texts of `qorvel-cal day`.
#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "almanac/moment_description.h"
#include "cli/date_input.h"

struct DayReport {
  bool lunarInput = false;     // the date was given as a lunar date
  MomentDescription panel;     // the panel's texts, ranges decided by the year as given
};

// GregorianDayReport: the panel for a Gregorian date at a time of day.
DayReport GregorianDayReport(const GregorianDay& date, const ClockTime& time);

// LunarDayReport: the panel for a lunar date at a time of day. Throws
// CliError when the lunar date does not exist (LunarDayToSolar).
DayReport LunarDayReport(const LunarDayInput& date, const ClockTime& time);

// DayReportText: one line per panel text, each under a two-character head;
// texts that the window would leave empty are left out.
std::string DayReportText(const DayReport& report);

// DayReportJson: the same as a JSON object; absent texts are null.
nlohmann::ordered_json DayReportJson(const DayReport& report);
