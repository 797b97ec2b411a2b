// qorvel-cal workday DATE: the answer in the exit code.
#include <memory>
#include <string>

#include <CLI/CLI.hpp>

#include "cli/commands.h"
#include "cli/date_input.h"
#include "cli/working_days.h"

namespace {

struct WorkdayOptions {
  std::string date;
};

CommandResult Workday(const WorkdayOptions& o, const CommandContext& c) {
  const GregorianDay day = ParseGregorianDay(o.date);
  const WorkdayAnswer answer = WorkdayOf(day);
  return {c.script(answer.line), answer.workingDay ? kExitOk : kExitDayOff, day.year, day.year};
}

}  // namespace

Command AddWorkdayCommand(CLI::App& program, SharedOptions& shared) {
  auto options = std::make_shared<WorkdayOptions>();
  CLI::App* workday = program.add_subcommand(
      "workday", "exit status 0 for a working day, 1 for a day off (public holidays and make-up days included)");
  workday->add_option("DATE", options->date, "YYYY-MM-DD, Gregorian")->required();
  AddRegionOption(*workday, shared);
  return {workday, [] { return CommandFiles{.holidays = true}; },
          [options](const CommandContext& context) { return Workday(*options, context); }};
}
