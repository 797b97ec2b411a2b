// qorvel-cal almanac DATE [--json].
#include <memory>
#include <string>

#include <CLI/CLI.hpp>

#include "almanac/almanac_page.h"
#include "cli/almanac_report.h"
#include "cli/commands.h"
#include "cli/date_input.h"
#include "core/date_arithmetic.h"

namespace {

struct AlmanacOptions {
  std::string date;
};

CommandResult Almanac(const AlmanacOptions& o, const CommandContext& c) {
  const GregorianDay date = ParseGregorianDay(o.date);
  const AlmanacPage page = DescribeAlmanacPage(MakeDate(date.year, date.month, date.day, 0, 0, 0));
  return {c.shared.json ? JsonText(AlmanacPageJson(page), c.script) : AlmanacPageText(page, c.script)};
}

}  // namespace

Command AddAlmanacCommand(CLI::App& program, SharedOptions& shared) {
  auto options = std::make_shared<AlmanacOptions>();
  CLI::App* almanac = program.add_subcommand("almanac", "the almanac page of a day, with its twelve double hours");
  almanac->add_option("DATE", options->date, "YYYY-MM-DD, Gregorian")->required();
  AddJsonFlag(*almanac, shared);
  return {almanac, [] { return CommandFiles{}; },
          [options](const CommandContext& context) { return Almanac(*options, context); }};
}
