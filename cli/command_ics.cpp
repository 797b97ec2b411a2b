// qorvel-cal ics [YEAR] [--anniversaries FROM_YEAR TO_YEAR [--remind DAYS]]
// [--output FILE].
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "anniversaries/anniversaries_in_force.h"
#include "cli/commands.h"
#include "cli/date_input.h"
#include "cli/ics_file.h"
#include "core/lunar_year_table.h"

namespace {

// The longest reminder ahead of an anniversary, in days: a year.
constexpr int kMostRemindDays = 366;

struct IcsOptions {
  std::string year;
  bool yearGiven = false;
  std::vector<std::string> anniversaryYears;  // empty, or FROM_YEAR and TO_YEAR
  std::string remind;
  bool remindGiven = false;
};

CommandResult Ics(const IcsOptions& o, const CommandContext& c) {
  if (!o.yearGiven && o.anniversaryYears.empty()) {
    throw CliError("ics needs YEAR, or --anniversaries FROM_YEAR TO_YEAR");
  }
  const int year = o.yearGiven ? ParseYear(o.year, kFirstYear, kLastYear) : 0;
  std::optional<IcsAnniversaries> anniversaries;
  if (!o.anniversaryYears.empty()) {
    IcsAnniversaries request;
    request.list = &AnniversariesInForce();
    request.fromYear = ParseYear(o.anniversaryYears.at(0), kFirstYear, kLastYear);
    request.toYear = ParseYear(o.anniversaryYears.at(1), kFirstYear, kLastYear);
    if (request.fromYear > request.toYear) {
      throw CliError("--anniversaries: FROM_YEAR " + o.anniversaryYears[0] + " is after TO_YEAR " +
                     o.anniversaryYears[1]);
    }
    if (o.remindGiven) request.remindDays = ParseNumber(o.remind, 0, kMostRemindDays, "--remind DAYS");
    anniversaries = request;
  }
  return {IcsCalendar(year, c.env.stamp, c.script, anniversaries), kExitOk, year, year};
}

}  // namespace

Command AddIcsCommand(CLI::App& program, SharedOptions& shared) {
  auto options = std::make_shared<IcsOptions>();
  CLI::App* ics = program.add_subcommand("ics", "an iCalendar file of a year's festivals, solar terms and holidays");
  CLI::Option* year =
      ics->add_option("YEAR", options->year,
                      AnyYearHelp() + " (festivals only " + std::to_string(kLunarTableFirstYear) + ".." +
                          std::to_string(kLunarTableLastYear) + "); may be left out with --anniversaries");
  CLI::Option* anniversaries =
      ics->add_option("--anniversaries", options->anniversaryYears,
                      "FROM_YEAR TO_YEAR: add the user's anniversaries on their days of these Gregorian years")
          ->expected(2)
          ->type_name("FROM_YEAR TO_YEAR");
  CLI::Option* remind = ics->add_option("--remind", options->remind,
                                        "DAYS 0.." + std::to_string(kMostRemindDays) +
                                            ": an alarm that many days before each anniversary")
                            ->needs(anniversaries);
  AddOutputOption(*ics, shared);
  AddRegionOption(*ics, shared);
  return {ics,
          [options] { return CommandFiles{.holidays = true, .anniversaries = !options->anniversaryYears.empty()}; },
          [options, year, remind](const CommandContext& context) {
            options->yearGiven = year->count() > 0;
            options->remindGiven = remind->count() > 0;
            return Ics(*options, context);
          }};
}
