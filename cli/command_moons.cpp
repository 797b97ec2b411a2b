// qorvel-cal moons YEAR [--json].
#include <memory>
#include <string>

#include <CLI/CLI.hpp>

#include "cli/commands.h"
#include "cli/date_input.h"
#include "cli/moon_list.h"

namespace {

struct MoonsOptions {
  std::string year;
};

CommandResult Moons(const MoonsOptions& o, const CommandContext& c) {
  const int year = ParseYear(o.year, kFirstYear, kLastYear);
  return {c.shared.json ? JsonText(MoonListJson(year), c.script) : MoonListText(year, c.script)};
}

}  // namespace

Command AddMoonsCommand(CLI::App& program, SharedOptions& shared) {
  auto options = std::make_shared<MoonsOptions>();
  CLI::App* moons = program.add_subcommand("moons", "the phases of the Moon (朔 上弦 望 下弦) in a year, UTC+8");
  moons->add_option("YEAR", options->year, AnyYearHelp())->required();
  AddJsonFlag(*moons, shared);
  return {moons, [] { return CommandFiles{}; },
          [options](const CommandContext& context) { return Moons(*options, context); }};
}
