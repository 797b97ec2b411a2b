// qorvel-cal moons YEAR [--json] [--tz ZONE].
#include <memory>
#include <string>

#include <CLI/CLI.hpp>

#include "cli/commands.h"
#include "cli/date_input.h"
#include "cli/moon_list.h"
#include "cli/reader_zone.h"

namespace {

struct MoonsOptions {
  std::string year;
};

CommandResult Moons(const MoonsOptions& o, const CommandContext& c) {
  const int year = ParseYear(o.year, kFirstYear, kLastYear);
  const ReaderZone zone = ReaderZoneOf(c.shared.timeZone);
  return {c.shared.json ? JsonText(MoonListJson(year, zone), c.script) : MoonListText(year, c.script, zone)};
}

}  // namespace

Command AddMoonsCommand(CLI::App& program, SharedOptions& shared) {
  auto options = std::make_shared<MoonsOptions>();
  CLI::App* moons = program.add_subcommand("moons", "the phases of the Moon (朔 上弦 望 下弦) in a year, UTC+8");
  moons->add_option("YEAR", options->year, AnyYearHelp())->required();
  AddJsonFlag(*moons, shared);
  AddTimeZoneOption(*moons, shared);
  return {moons, [] { return CommandFiles{}; },
          [options](const CommandContext& context) { return Moons(*options, context); }};
}
