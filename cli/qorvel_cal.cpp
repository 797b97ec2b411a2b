#include "cli/qorvel_cal.h"

#include <string>

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include "cli/cli_error.h"
#include "cli/date_input.h"
#include "cli/day_report.h"
#include "cli/export_table.h"
#include "cli/ics_file.h"
#include "cli/month_sheet.h"
#include "cli/moon_list.h"
#include "cli/output_file.h"
#include "cli/term_list.h"
#include "cli/date_time_text.h"
#include "core/date_arithmetic.h"
#include "core/lunar_year_table.h"

#ifndef QORVEL_VERSION
#define QORVEL_VERSION "unknown"
#endif

namespace {

struct Arguments {
  // The month view.
  std::string year, month;
  bool yearGiven = false, monthGiven = false, timeGiven = false;
  bool pairs = false, officers = false, json = false;
  std::string colour = "auto";
  // day
  std::string date, time;
  bool lunar = false, leap = false;
  // terms, ics
  std::string termYear;
  // export
  std::string from, to, format = "tsv";
  std::string output = "-";
};

std::string MonthView(const Arguments& a, const CliEnvironment& env) {
  const bool useColour = !a.json && ShouldUseColour(a.colour, env.stdoutIsTerminal, env.noColor);
  if (!a.yearGiven) {
    const MonthSheet sheet = BuildMonthSheet(YearOf(env.now), MonthOf(env.now), a.pairs, a.officers);
    return a.json ? MonthJson(sheet).dump(2) + "\n" : MonthText(sheet, useColour);
  }
  const int year = ParseYear(a.year, kFirstYear, kLastYear);
  if (a.monthGiven) {
    const MonthSheet sheet = BuildMonthSheet(year, ParseMonth(a.month), a.pairs, a.officers);
    return a.json ? MonthJson(sheet).dump(2) + "\n" : MonthText(sheet, useColour);
  }
  // A year alone shows its twelve months, as cal does.
  std::string text;
  nlohmann::ordered_json months = nlohmann::ordered_json::array();
  for (int month = 1; month <= 12; ++month) {
    const MonthSheet sheet = BuildMonthSheet(year, month, a.pairs, a.officers);
    if (a.json) {
      months.push_back(MonthJson(sheet));
    } else {
      if (month > 1) text += "\n";
      text += MonthText(sheet, useColour);
    }
  }
  if (a.json) return nlohmann::ordered_json{{"year", year}, {"months", std::move(months)}}.dump(2) + "\n";
  return text;
}

std::string Day(const Arguments& a) {
  const ClockTime time = a.timeGiven ? ParseClockTime(a.time) : ClockTime{};
  const DayReport report = a.lunar ? LunarDayReport(ParseLunarDayInput(a.date, a.leap), time)
                                   : GregorianDayReport(ParseGregorianDay(a.date), time);
  return a.json ? DayReportJson(report).dump(2) + "\n" : DayReportText(report);
}

std::string Terms(const Arguments& a) {
  const int year = ParseYear(a.termYear, kFirstYear, kLastYear);
  const auto terms = TermList(year);
  return a.json ? TermListJson(year, terms).dump(2) + "\n" : TermListText(year, terms);
}

std::string Export(const Arguments& a) {
  const GregorianDay from = ParseGregorianDay(a.from);
  const GregorianDay to = ParseGregorianDay(a.to);
  return a.format == "json" ? ExportJson(from, to) : ExportTsv(from, to);
}

std::string Ics(const Arguments& a, const CliEnvironment& env) {
  return IcsCalendar(ParseYear(a.termYear, kFirstYear, kLastYear), env.stamp);
}

std::string Moons(const Arguments& a) {
  const int year = ParseYear(a.termYear, kFirstYear, kLastYear);
  return a.json ? MoonListJson(year).dump(2) + "\n" : MoonListText(year);
}

}  // namespace

int RunQorvelCal(int argc, const char* const argv[], const CliEnvironment& env, std::ostream& out,
                 std::ostream& err) {
  Arguments a;
  CLI::App app{"The Qorvel calendar in a terminal: a month with lunar dates, one day's details, "
               "the solar terms and moon phases of a year, a data export and iCalendar files.",
               "qorvel-cal"};
  app.set_version_flag("--version", std::string("qorvel-cal ") + QORVEL_VERSION);
  app.require_subcommand(0, 1);
  CLI::Option* yearOption = app.add_option("YEAR", a.year, "Gregorian year 100..9999 (alone: all twelve months)");
  CLI::Option* monthOption = app.add_option("MONTH", a.month, "month 1..12");
  const std::string almanacYears =
      "years " + std::to_string(kAlmanacFirstYear) + ".." + std::to_string(kAlmanacLastYear);
  const std::string anyYear = "Gregorian year " + std::to_string(kFirstYear) + ".." + std::to_string(kLastYear);
  app.add_flag("-g", a.pairs, "add each day's stem-branch pair (" + almanacYears + ")");
  app.add_flag("-o", a.officers, "add each day's officer, auspicious ones marked * (" + almanacYears + ")");
  app.add_flag("--json", a.json, "print JSON");
  app.add_option("--color", a.colour, "colours: auto (a terminal without NO_COLOR), always, never")
      ->check(CLI::IsMember({"auto", "always", "never"}));

  CLI::App* day = app.add_subcommand("day", "what the window's panel says of a date and time");
  day->add_option("DATE", a.date, "YYYY-MM-DD, Gregorian (or lunar with --lunar)")->required();
  CLI::Option* timeOption = day->add_option("TIME", a.time, "HH:MM, 00:00 when left out");
  CLI::Option* lunar = day->add_flag("--lunar", a.lunar, "read DATE as a lunar date");
  day->add_flag("--leap", a.leap, "the lunar month is a leap month")->needs(lunar);
  day->add_flag("--json", a.json, "print JSON");

  CLI::App* terms = app.add_subcommand("terms", "the 24 solar terms of a year, UTC+8 by the modern rules");
  terms->add_option("YEAR", a.termYear, anyYear)->required();
  terms->add_flag("--json", a.json, "print JSON");

  CLI::App* moons = app.add_subcommand("moons", "the phases of the Moon (朔 上弦 望 下弦) in a year, UTC+8");
  moons->add_option("YEAR", a.termYear, anyYear)->required();
  moons->add_flag("--json", a.json, "print JSON");

  CLI::App* exportCommand = app.add_subcommand("export", "one row per day from FROM to TO");
  exportCommand->add_option("FROM", a.from, "first day, YYYY-MM-DD, from " + DateText(kLunarTableFirst))
      ->required();
  exportCommand->add_option("TO", a.to, "last day, YYYY-MM-DD, until " + DateText(kLunarTableLast))->required();
  exportCommand->add_option("--format", a.format, "tsv (default) or json")->check(CLI::IsMember({"tsv", "json"}));
  exportCommand->add_option("--output", a.output, "write to this file instead of standard output");

  CLI::App* ics = app.add_subcommand("ics", "an iCalendar file of a year's festivals and solar terms");
  ics->add_option("YEAR", a.termYear, anyYear + " (festivals only " + std::to_string(kLunarTableFirstYear) +
                                          ".." + std::to_string(kLunarTableLastYear) + ")")
      ->required();
  ics->add_option("--output", a.output, "write to this file instead of standard output");

  try {
    app.parse(argc, argv);
  } catch (const CLI::Success& e) {  // --help, --version
    return app.exit(e, out, err);
  } catch (const CLI::ParseError& e) {
    err << "qorvel-cal: " << ErrorLine(e.what()) << "\n";
    return kExitError;
  }

  // An empty argument ("") counts as given, and fails as a bad value.
  a.yearGiven = yearOption->count() > 0;
  a.monthGiven = monthOption->count() > 0;
  a.timeGiven = timeOption->count() > 0;

  try {
    std::string content;
    if (day->parsed()) content = Day(a);
    else if (terms->parsed()) content = Terms(a);
    else if (moons->parsed()) content = Moons(a);
    else if (exportCommand->parsed()) content = Export(a);
    else if (ics->parsed()) content = Ics(a, env);
    else content = MonthView(a, env);
    WriteOutput(a.output, content, out);
    return kExitOk;
  } catch (const std::exception& e) {
    err << "qorvel-cal: " << ErrorLine(e.what()) << "\n";
  } catch (...) {
    err << "qorvel-cal: unexpected error\n";
  }
  return kExitError;
}
