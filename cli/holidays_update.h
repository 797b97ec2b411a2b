// qorvel-cal holidays update and holidays source: fetching a region's
// published arrangement (holiday_import/holiday_update.h), shown as
// `holidays import --dry-run` shows a file, and written only when the user
// agrees; and the address it is fetched from, shown, chosen or put back to
// the default.
#pragma once

#include <string>
#include <vector>

#include "cli/command.h"

struct HolidaysUpdateOptions {
  std::vector<std::string> arguments;  // [YEAR]
  std::string from;                    // --from: an address template, used this once
  bool dryRun = false;                 // --dry-run: show, write nothing, ask nothing
  bool yes = false;                    // --yes: write without asking
};

// HolidaysUpdate: the year (YEAR, else the first not known from next year
// on) fetched from the region's source and planned; then the source, the
// report of the import (each file's line, the +/-/~ lines) and a last line:
// "… 2027 is already known and unchanged; PATH is not written", "…; dry
// run", "…; written to PATH" (after --yes, or the user's yes at the
// terminal), "…; not written: …" (the user said no, or there is no terminal
// and no --yes: exit code 1). Throws CliError for a failure (exit 2,
// nothing written): no source, an address refused, the fetch, the format,
// the import's checks, a year not in the file, the file changed since it
// was shown.
CommandResult HolidaysUpdate(const HolidaysUpdateOptions& options, const CommandContext& context);

// HolidaysSource: with no argument, the address in use for the region and
// where it comes from, and the region's known sources; with ADDRESS, that
// template kept as the region's choice (checked first); with `default`, the
// choice forgotten.
CommandResult HolidaysSource(const std::vector<std::string>& arguments, const CommandContext& context);
