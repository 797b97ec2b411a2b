// The commands of qorvel-cal, each defined in its own file
// cli/command_NAME.cpp (see cli/command.h for what an Add function does).
//
// A new command is one file defining its Add function, its declaration and
// its entry in kCommands below, and the file's line in cli/CMakeLists.txt.
#pragma once

#include "cli/command.h"

// The month view, what runs when no command is named: [YEAR [MONTH]] with
// -g, -o, --json and --color, on the program itself. The current month
// (from the environment's "now") when YEAR is left out, the twelve months
// of a year when MONTH is. Reads the holiday and anniversary files.
Command AddMonthView(CLI::App& program, SharedOptions& shared);

// day DATE [TIME] [--lunar [--leap]] [--json]: what the window's panel says
// of a date and time. Reads the holiday files.
Command AddDayCommand(CLI::App& program, SharedOptions& shared);

// terms YEAR [--json]: the 24 solar terms of a year with their moments.
Command AddTermsCommand(CLI::App& program, SharedOptions& shared);

// moons YEAR [--json]: the phases of the Moon in a year.
Command AddMoonsCommand(CLI::App& program, SharedOptions& shared);

// export FROM TO [--format tsv|json] [--output FILE]: one row per day of the
// lunar year table's range. Reads the holiday files.
Command AddExportCommand(CLI::App& program, SharedOptions& shared);

// ics [YEAR] [--anniversaries FROM_YEAR TO_YEAR [--remind DAYS]]
// [--output FILE]: an iCalendar file. Reads the holiday files, and the
// anniversary file with --anniversaries.
Command AddIcsCommand(CLI::App& program, SharedOptions& shared);

// anniversaries [YEAR] [--json]: the user's anniversaries in a year, soonest
// first. Reads the anniversary file.
Command AddAnniversariesCommand(CLI::App& program, SharedOptions& shared);

// workday DATE: exit code 0 for a working day, 1 for a day off. Reads the
// holiday files.
Command AddWorkdayCommand(CLI::App& program, SharedOptions& shared);

// workdays FROM TO [--list]: the working days of a range. Reads the holiday
// files.
Command AddWorkdaysCommand(CLI::App& program, SharedOptions& shared);

// almanac DATE [--json]: the almanac page of a day (黄历), its twelve double
// hours as a table.
Command AddAlmanacCommand(CLI::App& program, SharedOptions& shared);
// uncertain FROM_YEAR TO_YEAR [--json]: the lunar month starts that the
// uncertainty of Delta T could move.
Command AddUncertainCommand(CLI::App& program, SharedOptions& shared);
// holidays import FILE... [--dry-run] | update [YEAR] [--from ADDRESS]
// [--dry-run] [--yes] | source [ADDRESS|default] | status | list [YEAR] |
// export YEAR [--format json|tsv|ics]: imports published holiday
// arrangements into the user's holiday file, from files or fetched from the
// region's source (with the user's consent), and shows and writes out the
// arrangement. Reads and writes the holiday files and the choice of
// sources.
Command AddHolidaysCommand(CLI::App& program, SharedOptions& shared);
// today [--format FMT] [--json]: one line about today for status bars.
// Reads the holiday and anniversary files.
Command AddTodayCommand(CLI::App& program, SharedOptions& shared);

// upcoming [DAYS] [--json]: what comes in the next DAYS days (default 30),
// soonest first. Reads the holiday and anniversary files.
Command AddUpcomingCommand(CLI::App& program, SharedOptions& shared);

// print YEAR [MONTH] [--months] [-o FILE] [--format pdf|png|svg] [--paper
// a4|letter|a3] [--landscape] [--monday] [--pairs] [--officers]
// [--pixel-ratio N]: the year on one page or a month a page, to print.
// Reads the holiday files.
Command AddPrintCommand(CLI::App& program, SharedOptions& shared);

// The named commands in the order `qorvel-cal --help` lists them.
inline constexpr AddCommand kCommands[] = {
    AddDayCommand,
    AddTermsCommand,
    AddMoonsCommand,
    AddExportCommand,
    AddIcsCommand,
    AddPrintCommand,
    AddAnniversariesCommand,
    AddWorkdayCommand,
    AddWorkdaysCommand,
    AddAlmanacCommand,
    AddUncertainCommand,
    AddHolidaysCommand,
    AddTodayCommand,
    AddUpcomingCommand,
};
