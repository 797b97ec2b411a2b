// What the window's information panel says of one date and time, and the
// advice of that day's officer: the texts of `qorvel-cal day`.
#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "cli/date_input.h"
#include "core/date_value.h"

struct DayReport {
  bool lunarInput = false;
  int fieldYear = 0;           // the year as given (lunar in lunar mode); decides the ranges
  DateValue selected = 0;      // the Gregorian date-time described
  std::string gregorianText;   // "公元" and the date and time
  std::string leapYearText;    // "闰年" or empty, judged on fieldYear
  std::optional<LunarDayInput> lunar;  // the lunar date, years 1901..2048
  std::string lunarText;       // year numerals, leap mark, month, day, double hour
  std::string yearPair, monthPair, dayPair, hourPair;  // years 1901..2048
  std::string pairsText;
  std::string zodiac;
  std::string constellation, weekday;  // years 1881..2060
  int termNumber = 0;          // the half-month's solar term, years 1881..2060
  std::optional<DateValue> termMoment;
  std::string termName;
  std::string termText;        // moment and name
  std::string officer;         // the day officer, Gregorian years 1901..2048
  std::string suitable, unsuitable;  // 宜 and 忌 parts of its advice (忌 may be empty)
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
