// The month view of qorvel-cal: one Gregorian month laid out like the
// window's grid, Sunday first, each day with its number, the grid's lower
// line and, on request, its stem-branch pair and day officer.
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "cli/terminal_colour.h"

struct MonthCell {
  int day = 0;
  int column = 0;              // 0 = Sunday .. 6 = Saturday
  GridColour dayColour{};      // red on Sunday, blue on Saturday
  std::string label;           // the grid's lower line (LunarDayLabel)
  GridColour labelColour{};    // red for festivals, terms and month starts
  std::string pair;            // the day's stem-branch pair at 00:00
  std::string officer;         // the day officer
  bool auspicious = false;     // one of 除 定 执 危 成 开
};

struct MonthSheet {
  int year = 0, month = 0;
  bool withPairs = false;     // -g: pairs were asked for
  bool withOfficers = false;  // -o: officers were asked for
  bool sexagenaryYear = false;  // 1901..2048: the years for which the grid shows pairs and officers
  std::vector<MonthCell> days;
};

// BuildMonthSheet: every day of the month (year 100..9999, month 1..12).
// Pairs and officers are looked up only when asked for and only for the
// years 1901..2048, as in the window.
MonthSheet BuildMonthSheet(int year, int month, bool withPairs, bool withOfficers);

// LowerLineColour: the grid's colour rule for a lower line. Plain lunar day
// names (初一..三十, 4 GBK bytes beginning with 初 十 廿 三) are black; every
// other text (month starts such as 十月大, terms, festivals) is red.
GridColour LowerLineColour(const std::string& label);

// MonthText: the month as terminal text: a title, the weekday heads, then per
// week a line of day numbers and a line of lower lines (and a line of pairs
// and of officers when asked for, auspicious officers marked with "*"). Cells
// are 6 columns wide, texts centred by display width; lines carry no
// trailing blanks.
std::string MonthText(const MonthSheet& sheet, bool useColour);

// MonthJson: the month as a JSON object (see cli/README.md).
nlohmann::ordered_json MonthJson(const MonthSheet& sheet);
