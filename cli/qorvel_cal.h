// RunQorvelCal: the whole of the qorvel-cal program, apart from the process.
//
// Given:    argc, argv  the command line
//           env         what the process knows of its surroundings
//           out, err    standard output and standard error
// Returns:  the exit code: 0 on success, 2 for any error (bad input, an
//           unknown option, a missing argument, an unwritable file), after
//           one line on `err` naming the problem; `workday` gives 1 for a
//           day off.
// Notes:    Every command computes its whole output before writing any of
//           it, so an error never leaves partial output behind. Commands
//           that show the holiday arrangement first load the holiday files
//           (holidays/holiday_files.h; a malformed line is one warning on
//           `err`), and after their output write one note on `err` when a
//           year they cover is not known to the holiday table. Every text
//           is written in one script: --script, else the locale's
//           (cli/script_choice.h); OpenCC's configuration for it is opened
//           before anything is computed, and a missing one is an error.
#pragma once

#include <ctime>
#include <ostream>
#include <string>

#include "core/date_value.h"
#include "holidays/holiday_files.h"

struct CliEnvironment {
  bool stdoutIsTerminal = false;
  const char* noColor = nullptr;  // the value of NO_COLOR, or null when unset
  DateValue now = 0;              // local date and time, for the month shown by default
  std::time_t stamp = 0;          // the creation time written into iCalendar files
  HolidayEnvironment holidays;    // where the holiday files are looked for
  // LC_ALL, LC_MESSAGES and LANG, null when unset: the script when --script
  // is not given.
  const char* lcAll = nullptr;
  const char* lcMessages = nullptr;
  const char* lang = nullptr;
  // Where OpenCC's configuration files are read; empty for OpenCC's own data
  // folder (the program's choice; tests point it elsewhere).
  std::string openccFolder;
};

int RunQorvelCal(int argc, const char* const argv[], const CliEnvironment& env, std::ostream& out,
                 std::ostream& err);
