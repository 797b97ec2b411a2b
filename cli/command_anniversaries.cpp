// qorvel-cal anniversaries [YEAR] [--json].
#include <memory>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "anniversaries/anniversaries_in_force.h"
#include "cli/anniversary_list.h"
#include "cli/commands.h"
#include "cli/date_input.h"
#include "core/date_arithmetic.h"

namespace {

struct AnniversariesOptions {
  std::string year;
  bool yearGiven = false;  // the current year (from the environment's "now") when not
};

CommandResult Anniversaries(const AnniversariesOptions& o, const CommandContext& c) {
  const DateValue now = c.env.now;
  const int year = o.yearGiven ? ParseYear(o.year, kFirstYear, kLastYear) : YearOf(now);
  const std::vector<AnniversaryListEntry> entries = AnniversaryList(AnniversariesInForce(), year, now);
  return {c.shared.json ? JsonText(AnniversaryListJson(year, now, entries), c.script)
                        : AnniversaryListText(entries, c.script)};
}

}  // namespace

Command AddAnniversariesCommand(CLI::App& program, SharedOptions& shared) {
  auto options = std::make_shared<AnniversariesOptions>();
  CLI::App* anniversaries = program.add_subcommand(
      "anniversaries", "the user's anniversaries on their days of a Gregorian year, soonest first, with days until each");
  CLI::Option* year = anniversaries->add_option("YEAR", options->year, AnyYearHelp() + ", the current year when left out");
  AddJsonFlag(*anniversaries, shared);
  return {anniversaries, [] { return CommandFiles{.anniversaries = true}; },
          [options, year](const CommandContext& context) {
            options->yearGiven = year->count() > 0;
            return Anniversaries(*options, context);
          }};
}
