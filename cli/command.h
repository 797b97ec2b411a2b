// Command: one command of qorvel-cal as a unit: the options it adds to the
// command line, the user's files it reads and what it computes.
//
// Each command lives in its own file (cli/command_NAME.cpp) with a struct of
// its own options; its Add function (listed in cli/commands.h) adds the
// command to the program's CLI11 app and returns it. The driver
// (cli/qorvel_cal.cpp) parses, loads the files the chosen command reads,
// runs it and writes what it returns. The options several commands take are
// in SharedOptions, set up by the Add...Option functions below, so that
// their names and help texts are written once.
#pragma once

#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "cli/cli_environment.h"
#include "cli/cli_error.h"
#include "holidays/region.h"
#include "script/script_converter.h"

namespace CLI {
class App;
}

// The options several commands take. One value each: given before the
// command's name (to the program) or after it, it is the same option.
struct SharedOptions {
  bool json = false;            // --json: print JSON
  std::string script;           // --script NAME; empty for the locale's script
  std::string output = "-";     // --output FILE; "-" for standard output
  std::string colour = "auto";  // --color auto|always|never
  std::string timeZone;         // --tz ZONE; empty for Beijing time (cli/reader_zone.h)
  std::string region;           // --region CODE; empty for the locale's region
};

// Add the shared option to `command`, at the place it takes in the
// command's --help.
void AddJsonFlag(CLI::App& command, SharedOptions& shared);
void AddScriptOption(CLI::App& command, SharedOptions& shared);
void AddOutputOption(CLI::App& command, SharedOptions& shared);
void AddColourOption(CLI::App& command, SharedOptions& shared);
void AddTimeZoneOption(CLI::App& command, SharedOptions& shared);
void AddRegionOption(CLI::App& command, SharedOptions& shared);

// AnyYearHelp: "Gregorian year 100..9999", the help of a YEAR that may be
// any year the program knows.
std::string AnyYearHelp();

// What a command is handed when it runs: the surroundings (read at the
// edge), the reader's script and the shared options as parsed.
struct CommandContext {
  const CliEnvironment& env;
  const ScriptConverter& script;
  const SharedOptions& shared;
  Region region = Region::CN;  // --region, else the locale's; its calendar is in force
};

// What a command produced: its whole output (written to --output, or
// standard output), its exit code, and the Gregorian years of the days it
// showed, for the note on years the holiday table does not know (no note
// when holidayFirst is 0).
struct CommandResult {
  std::string content;
  int code = kExitOk;
  int holidayFirst = 0, holidayLast = 0;
};

// The user's files a command reads before it runs: the holiday files (for
// the arrangement it shows) and the anniversary file.
struct CommandFiles {
  bool holidays = false;
  bool anniversaries = false;
};

struct Command {
  // The command's CLI11 app: its subcommand, or the program itself for the
  // month view, which runs when no command is named.
  CLI::App* app = nullptr;
  // Called once the command line is parsed; may depend on its options.
  std::function<CommandFiles()> files;
  // Throws CliError (or another exception) for bad input; the driver then
  // prints one line and exits with kExitError.
  std::function<CommandResult(const CommandContext&)> run;
};

// The Add function of a command: adds its subcommand and options to
// `program`, binds them to its own options and to `shared`.
using AddCommand = Command (*)(CLI::App& program, SharedOptions& shared);

// JsonText: a JSON document printed with two blanks of indent and a line
// end, its values in the reader's script.
std::string JsonText(nlohmann::ordered_json json, const ScriptConverter& script);
