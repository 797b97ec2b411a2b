// qorvel-cal upcoming [DAYS] [--json].
#include <memory>
#include <string>

#include <CLI/CLI.hpp>

#include "almanac/upcoming_events.h"
#include "cli/commands.h"
#include "cli/date_input.h"
#include "cli/upcoming_list.h"
#include "core/date_arithmetic.h"

namespace {

constexpr int kDefaultUpcomingDays = 30;

struct UpcomingOptions {
  std::string days;
};

CommandResult Upcoming(const UpcomingOptions& o, bool daysGiven, const CommandContext& c) {
  const int days = daysGiven ? ParseNumber(o.days, 0, kMostUpcomingDays, "DAYS") : kDefaultUpcomingDays;
  const DateValue now = c.env.now;
  const DateValue today = MakeDate(YearOf(now), MonthOf(now), DayOf(now), 0, 0, 0);
  const std::vector<UpcomingEvent> events = UpcomingEvents(today, days);
  const int lastYear = YearOf(ClampDate(today + days));
  if (c.shared.json) return {JsonText(UpcomingListJson(today, days, events), c.script), kExitOk, YearOf(today), lastYear};
  return {UpcomingListText(events, c.script), kExitOk, YearOf(today), lastYear};
}

}  // namespace

Command AddUpcomingCommand(CLI::App& program, SharedOptions& shared) {
  auto options = std::make_shared<UpcomingOptions>();
  CLI::App* upcoming = program.add_subcommand(
      "upcoming", "anniversaries, holidays, make-up working days, festivals, folk days and terms of the coming days");
  CLI::Option* days = upcoming->add_option(
      "DAYS", options->days,
      "how many days ahead, 0.." + std::to_string(kMostUpcomingDays) + " (default " +
          std::to_string(kDefaultUpcomingDays) + ")");
  AddJsonFlag(*upcoming, shared);
  AddRegionOption(*upcoming, shared);
  return {upcoming, [] { return CommandFiles{.holidays = true, .anniversaries = true}; },
          [options, days](const CommandContext& context) { return Upcoming(*options, days->count() > 0, context); }};
}
