// The month view of qorvel-cal: one Gregorian month laid out like the
// window's grid, Sunday first (or Monday first on request), each day with its number, the grid's lower
// line and, on request, its stem-branch pair and day officer, each day from
// its description (almanac/day_description.h). A day off (休) or make-up
// working day (班) of the holiday arrangement carries that mark beside its
// number, a day with one of the user's anniversaries the mark 念.
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "almanac/day_description.h"
#include "script/script_converter.h"
#include "cli/terminal_colour.h"

struct MonthCell {
  int column = 0;              // 0 = Sunday .. 6 = Saturday (Monday .. Sunday with mondayFirst)
  DayDescription description;
};

// How the weeks are laid out: from Sunday (the calendar's own layout) or
// from Monday (-M), and with an ISO 8601 week column at the left (-w).
struct MonthLayout {
  bool mondayFirst = false;
  bool weekNumbers = false;
};

struct MonthSheet {
  int year = 0, month = 0;
  bool withPairs = false;     // -g: pairs were asked for
  bool withOfficers = false;  // -o: officers were asked for
  bool sexagenaryYear = false;  // the years for which the grid shows pairs and officers
  bool holidaysKnown = false;   // the holiday table knows the year
  MonthLayout layout;
  std::vector<MonthCell> days;
};

// BuildMonthSheet: every day of the month (year 100..9999, month 1..12).
// Pairs and officers are shown only when asked for and only for the years
// 1901..2048, as in the window.
MonthSheet BuildMonthSheet(int year, int month, bool withPairs, bool withOfficers, MonthLayout layout = {});

// MonthText: the month as terminal text: a title, the weekday heads, then per
// week a line of day numbers and a line of lower lines (and a line of pairs
// and of officers when asked for, auspicious officers marked with "*"). Cells
// are 6 columns wide (with week numbers, each week starts with its ISO
// week, the week of its Monday, right-aligned in two columns), texts centred by display width once written in the
// reader's script; a 休 or 班 mark follows its day number without moving it
// (green and grey in colour), an anniversary's 念 (rose) stands before it;
// lines carry no trailing blanks.
std::string MonthText(const MonthSheet& sheet, bool useColour, const ScriptConverter& script);

// MonthJson: the month as a JSON object (see docs/user-guide/qorvel-cal.md).
nlohmann::ordered_json MonthJson(const MonthSheet& sheet);
