// The month view: qorvel-cal [YEAR [MONTH]] [-g] [-o] [-M] [-w] [--json] [--color WHEN].
#include <memory>
#include <string>
#include <utility>

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include "cli/commands.h"
#include "cli/date_input.h"
#include "cli/month_sheet.h"
#include "cli/terminal_colour.h"
#include "core/date_arithmetic.h"
#include "core/lunar_year_table.h"

namespace {

struct MonthViewOptions {
  std::string year, month;
  bool yearGiven = false, monthGiven = false;  // an empty argument ("") counts as given
  bool pairs = false, officers = false;
  MonthLayout layout;
};

CommandResult MonthView(const MonthViewOptions& o, const CommandContext& c) {
  const bool json = c.shared.json;
  const bool useColour = !json && ShouldUseColour(c.shared.colour, c.env.stdoutIsTerminal, c.env.noColor);
  if (!o.yearGiven) {
    const MonthSheet sheet = BuildMonthSheet(YearOf(c.env.now), MonthOf(c.env.now), o.pairs, o.officers, o.layout);
    return {json ? JsonText(MonthJson(sheet), c.script) : MonthText(sheet, useColour, c.script), kExitOk,
            sheet.year, sheet.year};
  }
  const int year = ParseYear(o.year, kFirstYear, kLastYear);
  if (o.monthGiven) {
    const MonthSheet sheet = BuildMonthSheet(year, ParseMonth(o.month), o.pairs, o.officers, o.layout);
    return {json ? JsonText(MonthJson(sheet), c.script) : MonthText(sheet, useColour, c.script), kExitOk, year,
            year};
  }
  // A year alone shows its twelve months, as cal does.
  std::string text;
  nlohmann::ordered_json months = nlohmann::ordered_json::array();
  for (int month = 1; month <= 12; ++month) {
    const MonthSheet sheet = BuildMonthSheet(year, month, o.pairs, o.officers, o.layout);
    if (json) {
      months.push_back(MonthJson(sheet));
    } else {
      if (month > 1) text += "\n";
      text += MonthText(sheet, useColour, c.script);
    }
  }
  if (json) text = JsonText({{"year", year}, {"months", std::move(months)}}, c.script);
  return {text, kExitOk, year, year};
}

}  // namespace

Command AddMonthView(CLI::App& program, SharedOptions& shared) {
  auto options = std::make_shared<MonthViewOptions>();
  CLI::Option* year = program.add_option("YEAR", options->year, AnyYearHelp() + " (alone: all twelve months)");
  CLI::Option* month = program.add_option("MONTH", options->month, "month 1..12");
  const std::string almanacYears =
      "years " + std::to_string(kAlmanacFirstYear) + ".." + std::to_string(kAlmanacLastYear);
  program.add_flag("-g", options->pairs, "add each day's stem-branch pair (" + almanacYears + ")");
  program.add_flag("-o", options->officers, "add each day's officer, auspicious ones marked * (" + almanacYears + ")");
  program.add_flag("-M,--monday", options->layout.mondayFirst, "weeks start on Monday (ISO 8601) instead of Sunday");
  program.add_flag("-w,--week-numbers", options->layout.weekNumbers,
                   "add each week's ISO 8601 number at the left (the week of its Monday)");
  AddJsonFlag(program, shared);
  AddColourOption(program, shared);
  AddRegionOption(program, shared);
  return {&program, [] { return CommandFiles{.holidays = true, .anniversaries = true}; },
          [options, year, month](const CommandContext& context) {
            options->yearGiven = year->count() > 0;
            options->monthGiven = month->count() > 0;
            return MonthView(*options, context);
          }};
}
