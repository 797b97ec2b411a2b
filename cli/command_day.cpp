// qorvel-cal day DATE [TIME] [--lunar [--leap]] [--json] [--tz ZONE].
#include <memory>
#include <string>

#include <CLI/CLI.hpp>

#include "cli/commands.h"
#include "cli/date_input.h"
#include "cli/day_report.h"
#include "cli/reader_zone.h"
#include "core/date_arithmetic.h"

namespace {

struct DayOptions {
  std::string date, time;
  bool timeGiven = false;  // an empty TIME ("") counts as given, and fails
  bool lunar = false, leap = false;
};

CommandResult Day(const DayOptions& o, const CommandContext& c) {
  const ClockTime time = o.timeGiven ? ParseClockTime(o.time) : ClockTime{};
  const ReaderZone zone = ReaderZoneOf(c.shared.timeZone);
  DayReport report = o.lunar ? LunarDayReport(ParseLunarDayInput(o.date, o.leap), time)
                                   : GregorianDayReport(ParseGregorianDay(o.date), time);
  report.zone = zone;
  const int year = YearOf(report.panel.moment);
  return {c.shared.json ? JsonText(DayReportJson(report), c.script) : DayReportText(report, c.script), kExitOk,
          year, year};
}

}  // namespace

Command AddDayCommand(CLI::App& program, SharedOptions& shared) {
  auto options = std::make_shared<DayOptions>();
  CLI::App* day = program.add_subcommand("day", "what the window's panel says of a date and time");
  day->add_option("DATE", options->date, "YYYY-MM-DD, Gregorian (or lunar with --lunar)")->required();
  CLI::Option* time = day->add_option("TIME", options->time, "HH:MM, 00:00 when left out");
  CLI::Option* lunar = day->add_flag("--lunar", options->lunar, "read DATE as a lunar date");
  day->add_flag("--leap", options->leap, "the lunar month is a leap month")->needs(lunar);
  AddJsonFlag(*day, shared);
  AddTimeZoneOption(*day, shared);
  AddRegionOption(*day, shared);
  return {day, [] { return CommandFiles{.holidays = true}; },
          [options, time](const CommandContext& context) {
            options->timeGiven = time->count() > 0;
            return Day(*options, context);
          }};
}
