// What the window's information panel says of one date and time, and the
// advice of that day's officer: the texts of `qorvel-cal day`.
#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "almanac/day_almanac.h"
#include "almanac/moment_description.h"
#include "cli/date_input.h"
#include "cli/reader_zone.h"
#include "script/script_converter.h"

struct DayReport {
  bool lunarInput = false;     // the date was given as a lunar date
  MomentDescription panel;     // the panel's texts, ranges decided by the year as given
  DayAlmanac almanac;          // the almanac page of the moment's day, for every year
  ReaderZone zone;             // the clock the term's and phase's moments are shown on (--tz)
};

// GregorianDayReport: the panel for a Gregorian date at a time of day.
DayReport GregorianDayReport(const GregorianDay& date, const ClockTime& time);

// LunarDayReport: the panel for a lunar date at a time of day. Throws
// CliError when the lunar date does not exist (LunarDayToSolar).
DayReport LunarDayReport(const LunarDayInput& date, const ClockTime& time);

// FestivalText: the day's festivals, separated by blanks: the window's lunar
// and Gregorian festivals, then the folk days (国庆节 寒衣节); empty on a day
// without any.
std::string FestivalText(const DayDescription& day);

// DayReportText: one line per panel text, each under a two-character head,
// in the reader's script; texts that the window would leave empty are left
// out. A line 安排 names the day's holiday arrangement (假日 春节 休, 调休 春节
// 班, 工作日, 周末), a line 节日 its festivals and folk days. With a zone
// (--tz) a line 时区 names it, and the term's and phase's moments are on its
// clock with its offset. The almanac's lines (冲煞 纳音 星宿 值神 彭祖 胎神
// 方位 物候 梅雨) follow the others. On the first day of a lunar month that
// Delta T could move, a last line 注意 says so (这一天的农历月首取决于ΔT：…).
std::string DayReportText(const DayReport& report, const ScriptConverter& script);

// DayReportJson: the same as a JSON object (in the calendar's own script;
// the caller converts the values); absent texts are null. The arrangement is
// arrangementText and arrangement {holiday (休, 班 or null), holidayName,
// workingDay, known}; the festivals festivalText and festivals {lunar,
// gregorian, folk (a list)}. With a zone, timeZone (its name) follows time,
// and the moments carry its offset. The almanac fields are the object
// `almanac` (cli/almanac_report.h); monthStartDoubt, last, is null or
// {text, cause ("newMoon" or "principalTerm"), event (朔 or the term's
// name), moment, marginSeconds, uncertaintySeconds}.
nlohmann::ordered_json DayReportJson(const DayReport& report);
