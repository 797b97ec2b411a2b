// qorvel-cal terms YEAR [--json] [--tz ZONE].
#include <memory>
#include <string>

#include <CLI/CLI.hpp>

#include "cli/commands.h"
#include "cli/date_input.h"
#include "cli/reader_zone.h"
#include "cli/term_list.h"

namespace {

struct TermsOptions {
  std::string year;
};

CommandResult Terms(const TermsOptions& o, const CommandContext& c) {
  const int year = ParseYear(o.year, kFirstYear, kLastYear);
  const ReaderZone zone = ReaderZoneOf(c.shared.timeZone);
  const auto terms = TermList(year);
  return {c.shared.json ? JsonText(TermListJson(year, terms, zone), c.script)
                        : TermListText(year, terms, c.script, zone)};
}

}  // namespace

Command AddTermsCommand(CLI::App& program, SharedOptions& shared) {
  auto options = std::make_shared<TermsOptions>();
  CLI::App* terms = program.add_subcommand("terms", "the 24 solar terms of a year, UTC+8 by the modern rules");
  terms->add_option("YEAR", options->year, AnyYearHelp())->required();
  AddJsonFlag(*terms, shared);
  AddTimeZoneOption(*terms, shared);
  return {terms, [] { return CommandFiles{}; },
          [options](const CommandContext& context) { return Terms(*options, context); }};
}
