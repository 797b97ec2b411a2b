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
//           (script/script_choice.h); OpenCC's configuration for it is opened
//           before anything is computed, and a missing one is an error.
//           The commands themselves are units of their own, listed in
//           cli/commands.h; this function parses the command line, runs
//           the command named (the month view when none is) and gives its
//           exit code.
#pragma once

#include <ostream>

#include "cli/cli_environment.h"

int RunQorvelCal(int argc, const char* const argv[], const CliEnvironment& env, std::ostream& out,
                 std::ostream& err);
