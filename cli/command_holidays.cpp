// qorvel-cal holidays import FILE... [--dry-run] | update [YEAR] [--from
// ADDRESS] [--dry-run] [--yes] | source [ADDRESS|default] | status | list
// [YEAR] | export YEAR [--format json|tsv|ics] [--output FILE].
#include <memory>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "cli/commands.h"
#include "cli/date_input.h"
#include "cli/holiday_texts.h"
#include "cli/holidays_update.h"
#include "core/date_arithmetic.h"
#include "core/iso_date.h"
#include "holiday_import/holiday_import.h"
#include "holidays/holidays_in_force.h"

namespace {

struct HolidaysOptions {
  std::string action;
  std::vector<std::string> arguments;
  bool dryRun = false;
  std::string format = "json";
  bool formatGiven = false;
  std::string from;
  bool fromGiven = false;
  bool yes = false;
};

// Import: the files read, checked and merged into the user's file, which is
// written (unless a dry run) only when the days in force change; the merge
// and the write are one change under the file's lock, so imports run at
// once all land. A file another writer holds past the wait is named, and
// the command exits 2 without writing.
CommandResult Import(const HolidaysOptions& o, const CommandContext& c) {
  if (o.arguments.empty()) throw CliError("holidays import needs FILE");
  const std::string today = IsoDateText(c.env.now);
  if (o.dryRun) {
    const HolidayImportPlan plan = PlanHolidayImport(o.arguments, c.env.holidays, today, c.region);
    if (!plan.error.empty()) throw CliError(plan.error + "; nothing written");
    return {ImportReport(plan, true, c.script)};
  }
  const HolidayImportResult imported = ImportHolidays(o.arguments, c.env.holidays, today, c.region);
  if (!imported.failure.empty()) throw CliError(imported.failure + "; nothing written");
  return {ImportReport(imported.plan, false, c.script)};
}

// YearArgument: the one YEAR an action takes, or `fallback` when it may be
// left out (0: it may not).
int YearArgument(const HolidaysOptions& o, int fallback) {
  if (o.arguments.size() > 1) throw CliError("holidays " + o.action + " takes one YEAR");
  if (o.arguments.empty()) {
    if (fallback == 0) throw CliError("holidays " + o.action + " needs YEAR");
    return fallback;
  }
  return ParseYear(o.arguments.front(), kFirstYear, kLastYear);
}

CommandResult Holidays(const HolidaysOptions& o, const CommandContext& c) {
  if (o.dryRun && o.action != "import" && o.action != "update") throw CliError("--dry-run is for holidays import and update");
  if (o.formatGiven && o.action != "export") throw CliError("--format is for holidays export");
  if (c.shared.output != "-" && o.action != "export") throw CliError("--output is for holidays export");
  if (o.fromGiven && o.action != "update") throw CliError("--from is for holidays update");
  if (o.yes && o.action != "update") throw CliError("--yes is for holidays update");
  if (o.action == "import") return Import(o, c);
  if (o.action == "update") {
    if (o.fromGiven && o.from.empty()) throw CliError("--from needs an address");
    return HolidaysUpdate({o.arguments, o.from, o.dryRun, o.yes}, c);
  }
  if (o.action == "source") return HolidaysSource(o.arguments, c);
  if (o.action == "status") {
    if (!o.arguments.empty()) throw CliError("holidays status takes no argument");
    return {HolidayStatusText(c.env.holidays, c.region, c.env.now, c.script)};
  }
  if (o.action == "list") {
    const int year = YearArgument(o, YearOf(c.env.now));
    return {HolidayListText(year, c.script), kExitOk, year, year};
  }
  const int year = YearArgument(o, 0);
  CommandResult result{HolidayExportText(year, o.format, c.env.stamp, c.script)};
  // Only a region's rule-made days: the note says what the year lacks.
  if (!HolidaysInForce().YearKnown(year)) result.holidayFirst = result.holidayLast = year;
  return result;
}

}  // namespace

Command AddHolidaysCommand(CLI::App& program, SharedOptions& shared) {
  auto options = std::make_shared<HolidaysOptions>();
  CLI::App* holidays = program.add_subcommand(
      "holidays", "the holiday arrangement: import published files, fetch them, the years known, a year's periods, export");
  holidays->add_option("ACTION", options->action,
                       "import FILE...: read, check and add arrangement files to your holiday file; "
                       "update [YEAR]: fetch the year's arrangement from the region's source, check and show it, "
                       "and add it when you agree; source [ADDRESS|default]: where update fetches from; "
                       "status: the years known and where from; list [YEAR]: a year's periods and make-up "
                       "working days; export YEAR: a year's arrangement")
      ->required()
      ->check(CLI::IsMember({"import", "update", "source", "status", "list", "export"}));
  holidays->add_option("ARGS", options->arguments,
                       "the FILEs of import, the YEAR of update, list and export, the ADDRESS of source");
  holidays->add_flag("--dry-run", options->dryRun, "import, update: print what would change and write nothing");
  CLI::Option* from = holidays->add_option("--from", options->from,
                                           "update: fetch from this address this time (https:, or http: with a "
                                           "warning); the word year in braces stands for the year");
  holidays->add_flag("--yes", options->yes, "update: write the changes without asking");
  CLI::Option* format = holidays->add_option("--format", options->format, "export: json (default), tsv or ics")
                            ->check(CLI::IsMember({"json", "tsv", "ics"}));
  AddOutputOption(*holidays, shared);
  AddRegionOption(*holidays, shared);
  return {holidays,
          [options] { return CommandFiles{.holidays = options->action == "list" || options->action == "export" ||
                                                       options->action == "status" || options->action == "update"}; },
          [options, format, from](const CommandContext& context) {
            options->formatGiven = format->count() > 0;
            options->fromGiven = from->count() > 0;
            return Holidays(*options, context);
          }};
}
