#include "cli/qorvel_cal.h"

#include <string>
#include <utility>
#include <vector>

#include <CLI/CLI.hpp>

#include "anniversaries/anniversaries_in_force.h"
#include "anniversaries/anniversary_occurrences.h"
#include "anniversaries/anniversary_store.h"
#include "cli/cli_error.h"
#include "cli/commands.h"
#include "cli/holiday_note.h"
#include "cli/output_file.h"
#include "script/script_choice.h"
#include "script/script_converter.h"
#include "script/script_forms.h"
#include "holidays/holidays_in_force.h"

#ifndef QORVEL_VERSION
#define QORVEL_VERSION "unknown"
#endif

namespace {

// LoadHolidayFiles: the region's compiled holiday table with the user's and
// the distribution's files over it, made the calendar in force; one warning
// line on `err` per malformed line.
void LoadHolidayFiles(const CliEnvironment& env, Region region, std::ostream& err) {
  LoadedHolidays loaded = LoadHolidays(env.holidays, region);
  for (const std::string& warning : loaded.warnings) err << "qorvel-cal: " << warning << "\n";
  PutHolidaysInForce(HolidayCalendar(region, std::move(loaded.table)));
}

// LoadAnniversaryFile: the user's anniversary file made the list in force;
// one warning line on `err` per malformed line.
void LoadAnniversaryFile(const CliEnvironment& env, std::ostream& err) {
  LoadedAnniversaries loaded = LoadAnniversaries(AnniversaryFilePath(env.holidays.dataHome, env.holidays.home));
  for (const std::string& warning : loaded.warnings) err << "qorvel-cal: " << warning << "\n";
  PutAnniversariesInForce(std::move(loaded.anniversaries));
}

// RunCommand: runs the parsed command and delivers its output; the exit code.
int RunCommand(const Command& command, const SharedOptions& shared, const CliEnvironment& env, std::ostream& out,
               std::ostream& err) {
  const Script scriptChoice = shared.script.empty() ? ScriptFromLocale(env.lcAll, env.lcMessages, env.lang)
                                                    : *ScriptFromName(shared.script);
  ScriptConverter script(scriptChoice, env.openccFolder);
  // The same folder for the forms a lunar date of the anniversary file is
  // read in (闰四月 written 閏四月).
  UseOpenCCFolder(env.openccFolder);
  const Region region = shared.region.empty() ? RegionOfLocales(env.lcAll, env.lcMessages, env.lang)
                                              : *RegionFromCode(shared.region);
  const CommandFiles files = command.files();
  // Texts no script rewrites: another region's holiday names are its own
  // official words (中秋節翌日, 聖誕節後第一個周日; the mainland's are the
  // calendar's texts and follow the script), and the anniversaries' names
  // are the user's own text, written as typed.
  std::vector<std::string> kept;
  if (files.holidays) {
    LoadHolidayFiles(env, region, err);
    kept = NamesKeptAsWritten(HolidaysInForce());
  }
  if (files.anniversaries) {
    LoadAnniversaryFile(env, err);
    for (std::string& name : AnniversaryNameTexts(AnniversariesInForce())) kept.push_back(std::move(name));
  }
  script.KeepTexts(std::move(kept));
  const CommandResult result = command.run({env, script, shared, region});
  WriteOutput(shared.output, result.content, out);
  if (result.holidayFirst != 0) {
    const std::string note = UnknownHolidayYearsNote(result.holidayFirst, result.holidayLast, script);
    if (!note.empty()) err << "qorvel-cal: note: " << note << "\n";
  }
  return result.code;
}

}  // namespace

int RunQorvelCal(int argc, const char* const argv[], const CliEnvironment& env, std::ostream& out,
                 std::ostream& err) {
  SharedOptions shared;
  CLI::App app{"The Qorvel calendar in a terminal: a month with lunar dates, one day's details, "
               "the solar terms and moon phases of a year, a data export, iCalendar files and working days.",
               "qorvel-cal"};
  app.set_version_flag("--version", std::string("qorvel-cal ") + QORVEL_VERSION);
  app.require_subcommand(0, 1);
  // The month view is the program's own; it runs when no command is named.
  const Command monthView = AddMonthView(app, shared);
  // --script is taken by every command, after its name as before it.
  AddScriptOption(app, shared);
  std::vector<Command> commands;
  for (const AddCommand add : kCommands) {
    commands.push_back(add(app, shared));
    AddScriptOption(*commands.back().app, shared);
  }

  try {
    app.parse(argc, argv);
  } catch (const CLI::Success& e) {  // --help, --version
    return app.exit(e, out, err);
  } catch (const CLI::ParseError& e) {
    err << "qorvel-cal: " << ErrorLine(e.what()) << "\n";
    return kExitError;
  }

  const Command* chosen = &monthView;
  for (const Command& command : commands) {
    if (command.app->parsed()) chosen = &command;
  }
  try {
    return RunCommand(*chosen, shared, env, out, err);
  } catch (const std::exception& e) {
    err << "qorvel-cal: " << ErrorLine(e.what()) << "\n";
  } catch (...) {
    err << "qorvel-cal: unexpected error\n";
  }
  return kExitError;
}
