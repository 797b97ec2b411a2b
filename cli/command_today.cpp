// qorvel-cal today [--format FMT] [--json].
#include <memory>
#include <string>

#include <CLI/CLI.hpp>

#include "cli/commands.h"
#include "cli/today_line.h"
#include "core/date_arithmetic.h"

namespace {

struct TodayOptions {
  std::string format{kDefaultTodayFormat};
};

CommandResult Today(const TodayOptions& o, const CommandContext& c) {
  // Today is the local date of the environment's "now" (the calendar's own
  // rules are those of Beijing time, but the user's day is the local one).
  const DateValue today = c.env.now;
  const int year = YearOf(today);
  if (c.shared.json) return {JsonText(TodayJson(today), c.script), kExitOk, year, year};
  return {c.script(TodayLine(o.format, TodayFields(today))), kExitOk, year, year};
}

}  // namespace

Command AddTodayCommand(CLI::App& program, SharedOptions& shared) {
  auto options = std::make_shared<TodayOptions>();
  CLI::App* today = program.add_subcommand("today", "one line about today, for status bars and prompts");
  // The help names the fields without braces: a braced list in --help
  // reads as the option's choices.
  today->add_option("--format", options->format,
                    "the line, each field's name in braces: " + TodayFieldNames() +
                        "; by default month, day, weekday, lunar date and extras");
  AddJsonFlag(*today, shared);
  AddRegionOption(*today, shared);
  return {today, [] { return CommandFiles{.holidays = true, .anniversaries = true}; },
          [options](const CommandContext& context) { return Today(*options, context); }};
}
