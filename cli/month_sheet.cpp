#include "cli/month_sheet.h"

#include <cstdio>

#include "core/date_arithmetic.h"
#include "core/date_value.h"
#include "core/iso_date.h"
#include "core/lunar_year_table.h"
#include "core/text_trim.h"
#include "core/text_width.h"
#include "core/weeks.h"

namespace {

constexpr int kCellWidth = 6;
constexpr int kColumns = 7;
const char* const kWeekdayHeads[kColumns] = {"日", "一", "二", "三", "四", "五", "六"};
constexpr std::string_view kAnniversaryMark = "念";  // a day with one of the user's anniversaries
const char* const kWeekHead = "周";             // over the week numbers (-w)
constexpr int kWeekColumnWidth = 3;              // two for the number, one blank

// One cell's text centred in its columns, the colour around the text only.
std::string Cell(const std::string& text, Ink colour, bool useColour) {
  const Padding padding = CentrePadding(DisplayWidth(text), kCellWidth);
  return Blanks(padding.left) + Coloured(text, colour, useColour) + Blanks(padding.right);
}

// The day number centred as in a cell without a mark, the holiday mark
// (two columns) in the spare columns right of it (a number of one or two
// digits leaves three or two of them), and the anniversary mark 念 in the two
// spare columns left of it.
std::string NumberCell(const DayDescription& d, bool useColour, const ScriptConverter& script) {
  const std::string number = std::to_string(d.day);
  const std::string mark = script(HolidayMark(d.holiday.status));
  const bool anniversary = !d.anniversaries.empty();
  if (mark.empty() && !anniversary) return Cell(number, d.numberInk, useColour);
  const int width = DisplayWidth(number);
  const int left = CentrePadding(width, kCellWidth).left;
  const int right = kCellWidth - left - width - DisplayWidth(mark);
  const std::string anniversaryMark = anniversary ? script(kAnniversaryMark) : std::string();
  const std::string leftText =
      Coloured(anniversaryMark, Ink::Rose, useColour) + Blanks(left - DisplayWidth(anniversaryMark));
  return leftText + Coloured(number, d.numberInk, useColour) + Coloured(mark, d.holiday.ink, useColour) +
         Blanks(right);
}

// One line of a week after `prefix` (the week column, or nothing): each
// day's cell as cellText gives it (kCellWidth columns wide), empty cells
// blank.
template <typename CellText>
std::string WeekLine(const std::vector<const MonthCell*>& week, CellText cellText, std::string line = {}) {
  for (int column = 0; column < kColumns; ++column) {
    if (column > 0) line += ' ';
    const MonthCell* cell = week[static_cast<std::size_t>(column)];
    line += cell == nullptr ? Blanks(kCellWidth) : cellText(*cell);
  }
  return TrimRight(line) + "\n";
}

nlohmann::ordered_json TextOrNull(std::string_view text) {
  return text.empty() ? nlohmann::ordered_json() : nlohmann::ordered_json(std::string(text));
}

}  // namespace

MonthSheet BuildMonthSheet(int year, int month, bool withPairs, bool withOfficers, MonthLayout layout) {
  MonthSheet sheet;
  sheet.year = year;
  sheet.month = month;
  sheet.withPairs = withPairs;
  sheet.withOfficers = withOfficers;
  sheet.sexagenaryYear = InAlmanacYears(year);
  sheet.layout = layout;

  const int offset = FirstColumnOfMonth(year, month, layout.mondayFirst);
  const int length = DaysInMonth(year, month);
  const bool almanac = sheet.sexagenaryYear && (withPairs || withOfficers);
  for (int d = 1; d <= length; ++d) {
    const DateValue date = MakeDate(year, month, d, 0, 0, 0);
    sheet.days.push_back({(offset + d - 1) % kColumns, almanac ? DescribeDay(date) : DescribeLunarDay(date)});
  }
  sheet.holidaysKnown = sheet.days.front().description.holiday.known;
  return sheet;
}

std::string MonthText(const MonthSheet& sheet, bool useColour, const ScriptConverter& script) {
  constexpr int kWidth = kColumns * kCellWidth + kColumns - 1;
  char title[32];
  std::snprintf(title, sizeof title, "%d年%d月", sheet.year, sheet.month);
  const bool weekNumbers = sheet.layout.weekNumbers;
  const std::string weekBlanks = weekNumbers ? Blanks(kWeekColumnWidth) : std::string();
  std::string text = TrimRight(weekBlanks + PadCentre(script(title), kWidth)) + "\n";

  std::string heads = weekNumbers ? PadRight(script(kWeekHead), kWeekColumnWidth) : std::string();
  for (int column = 0; column < kColumns; ++column) {
    if (column > 0) heads += ' ';
    heads += PadCentre(script(kWeekdayHeads[(column + (sheet.layout.mondayFirst ? 1 : 0)) % kColumns]), kCellWidth);
  }
  text += TrimRight(heads) + "\n";

  const bool pairs = sheet.withPairs && sheet.sexagenaryYear;
  const bool officers = sheet.withOfficers && sheet.sexagenaryYear;
  std::vector<const MonthCell*> week(kColumns, nullptr);
  int row = 0;
  auto flushWeek = [&] {
    if (row > 0 && (pairs || officers)) text += "\n";
    std::string weekNumber;
    if (weekNumbers) {
      char number[8];
      std::snprintf(number, sizeof number, "%2d ", IsoWeekOfRow(sheet.year, sheet.month, row, sheet.layout.mondayFirst).week);
      weekNumber = number;
    }
    ++row;
    text += WeekLine(week, [&](const MonthCell& c) { return NumberCell(c.description, useColour, script); }, weekNumber);
    text += WeekLine(week, [&](const MonthCell& c) {
      return Cell(script(c.description.lowerLine), c.description.lowerLineInk, useColour);
    }, weekBlanks);
    if (pairs) {
      text += WeekLine(week, [&](const MonthCell& c) { return Cell(script(c.description.dayPair), Ink::Navy, useColour); },
                       weekBlanks);
    }
    if (officers) {
      text += WeekLine(week, [&](const MonthCell& c) {
        const DayDescription& d = c.description;
        const std::string officer = script(d.officer);
        return Cell(d.auspicious ? officer + "*" : officer, d.auspicious ? Ink::Orange : Ink::Black, useColour);
      }, weekBlanks);
    }
    week.assign(kColumns, nullptr);
  };
  for (const MonthCell& cell : sheet.days) {
    week[static_cast<std::size_t>(cell.column)] = &cell;
    if (cell.column == kColumns - 1) flushWeek();
  }
  if (!sheet.days.empty() && sheet.days.back().column != kColumns - 1) flushWeek();
  return text;
}

nlohmann::ordered_json MonthJson(const MonthSheet& sheet) {
  nlohmann::ordered_json days = nlohmann::ordered_json::array();
  for (const MonthCell& cell : sheet.days) {
    const DayDescription& d = cell.description;
    nlohmann::ordered_json day = {
        {"date", IsoDateText(sheet.year, sheet.month, d.day)},
        {"day", d.day},
        {"column", cell.column},
        {"dayColour", ColourName(d.numberInk)},
        {"lunarLine", d.lowerLine},
        {"lunarLineColour", ColourName(d.lowerLineInk)},
        {"holiday", TextOrNull(HolidayMark(d.holiday.status))},
        {"holidayName", TextOrNull(d.holiday.name)},
        {"anniversaries", d.anniversaries},
    };
    if (sheet.layout.weekNumbers) day["isoWeek"] = d.isoWeek.week;
    if (sheet.withPairs) day["pair"] = sheet.sexagenaryYear ? nlohmann::ordered_json(d.dayPair) : nlohmann::ordered_json();
    if (sheet.withOfficers) {
      day["officer"] = sheet.sexagenaryYear ? nlohmann::ordered_json(d.officer) : nlohmann::ordered_json();
      day["auspicious"] = sheet.sexagenaryYear ? nlohmann::ordered_json(d.auspicious) : nlohmann::ordered_json();
    }
    days.push_back(std::move(day));
  }
  return {{"year", sheet.year},
          {"month", sheet.month},
          {"holidaysKnown", sheet.holidaysKnown},
          {"days", std::move(days)}};
}
