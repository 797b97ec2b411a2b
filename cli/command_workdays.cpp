// qorvel-cal workdays FROM TO [--list].
#include <memory>
#include <string>

#include <CLI/CLI.hpp>

#include "cli/commands.h"
#include "cli/date_input.h"
#include "cli/working_days.h"

namespace {

struct WorkdaysOptions {
  std::string from, to;
  bool list = false;
};

CommandResult Workdays(const WorkdaysOptions& o) {
  const GregorianDay from = ParseGregorianDay(o.from);
  const GregorianDay to = ParseGregorianDay(o.to);
  return {WorkingDaysText(from, to, o.list), kExitOk, from.year, to.year};
}

}  // namespace

Command AddWorkdaysCommand(CLI::App& program, SharedOptions& shared) {
  auto options = std::make_shared<WorkdaysOptions>();
  CLI::App* workdays = program.add_subcommand("workdays", "the number of working days from FROM to TO, both included");
  workdays->add_option("FROM", options->from, "first day, YYYY-MM-DD")->required();
  workdays->add_option("TO", options->to, "last day, YYYY-MM-DD")->required();
  workdays->add_flag("--list", options->list, "then each working day, one a line");
  AddRegionOption(*workdays, shared);
  return {workdays, [] { return CommandFiles{.holidays = true}; },
          [options](const CommandContext&) { return Workdays(*options); }};
}
