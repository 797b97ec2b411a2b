#include "cli/qorvel_cal.h"

#include <iterator>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include "cli/cli_error.h"
#include "cli/date_input.h"
#include "cli/day_report.h"
#include "cli/export_table.h"
#include "cli/holiday_note.h"
#include "cli/ics_file.h"
#include "cli/month_sheet.h"
#include "cli/moon_list.h"
#include "cli/output_file.h"
#include "cli/script_choice.h"
#include "cli/script_converter.h"
#include "cli/term_list.h"
#include "cli/date_time_text.h"
#include "cli/working_days.h"
#include "core/date_arithmetic.h"
#include "core/lunar_year_table.h"
#include "holidays/holidays_in_force.h"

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
  // export, workdays (from, to), workday (date)
  std::string from, to, format = "tsv";
  std::string output = "-";
  bool list = false;
  // Every command: the script of the texts, empty for the locale's.
  std::string script;
};

// What a command produced: its output, its exit code, and the Gregorian
// years of the days it showed, for the note on years the holiday table does
// not know (none when holidayFirst is 0).
struct Result {
  std::string content;
  int code = kExitOk;
  int holidayFirst = 0, holidayLast = 0;
};

// JsonText: a JSON document with its values in the reader's script.
std::string JsonText(nlohmann::ordered_json json, const ScriptConverter& script) {
  script.ConvertValues(json);
  return json.dump(2) + "\n";
}

Result MonthView(const Arguments& a, const CliEnvironment& env, const ScriptConverter& script) {
  const bool useColour = !a.json && ShouldUseColour(a.colour, env.stdoutIsTerminal, env.noColor);
  if (!a.yearGiven) {
    const MonthSheet sheet = BuildMonthSheet(YearOf(env.now), MonthOf(env.now), a.pairs, a.officers);
    return {a.json ? JsonText(MonthJson(sheet), script) : MonthText(sheet, useColour, script), kExitOk, sheet.year,
            sheet.year};
  }
  const int year = ParseYear(a.year, kFirstYear, kLastYear);
  if (a.monthGiven) {
    const MonthSheet sheet = BuildMonthSheet(year, ParseMonth(a.month), a.pairs, a.officers);
    return {a.json ? JsonText(MonthJson(sheet), script) : MonthText(sheet, useColour, script), kExitOk, year, year};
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
      text += MonthText(sheet, useColour, script);
    }
  }
  if (a.json) text = JsonText({{"year", year}, {"months", std::move(months)}}, script);
  return {text, kExitOk, year, year};
}

Result Day(const Arguments& a, const ScriptConverter& script) {
  const ClockTime time = a.timeGiven ? ParseClockTime(a.time) : ClockTime{};
  const DayReport report = a.lunar ? LunarDayReport(ParseLunarDayInput(a.date, a.leap), time)
                                   : GregorianDayReport(ParseGregorianDay(a.date), time);
  const int year = YearOf(report.panel.moment);
  return {a.json ? JsonText(DayReportJson(report), script) : DayReportText(report, script), kExitOk, year, year};
}

Result Terms(const Arguments& a, const ScriptConverter& script) {
  const int year = ParseYear(a.termYear, kFirstYear, kLastYear);
  const auto terms = TermList(year);
  return {a.json ? JsonText(TermListJson(year, terms), script) : TermListText(year, terms, script)};
}

Result Export(const Arguments& a, const ScriptConverter& script) {
  const GregorianDay from = ParseGregorianDay(a.from);
  const GregorianDay to = ParseGregorianDay(a.to);
  return {a.format == "json" ? ExportJson(from, to, script) : ExportTsv(from, to, script), kExitOk, from.year,
          to.year};
}

Result Ics(const Arguments& a, const CliEnvironment& env, const ScriptConverter& script) {
  const int year = ParseYear(a.termYear, kFirstYear, kLastYear);
  return {IcsCalendar(year, env.stamp, script), kExitOk, year, year};
}

Result Moons(const Arguments& a, const ScriptConverter& script) {
  const int year = ParseYear(a.termYear, kFirstYear, kLastYear);
  return {a.json ? JsonText(MoonListJson(year), script) : MoonListText(year, script)};
}

Result Workday(const Arguments& a, const ScriptConverter& script) {
  const GregorianDay day = ParseGregorianDay(a.date);
  const WorkdayAnswer answer = WorkdayOf(day);
  return {script(answer.line), answer.workingDay ? kExitOk : kExitDayOff, day.year, day.year};
}

Result Workdays(const Arguments& a) {
  const GregorianDay from = ParseGregorianDay(a.from);
  const GregorianDay to = ParseGregorianDay(a.to);
  return {WorkingDaysText(from, to, a.list), kExitOk, from.year, to.year};
}

// LoadHolidayFiles: the compiled holiday table with the user's and the
// distribution's files over it, made the table in force; one warning line
// on `err` per malformed line.
void LoadHolidayFiles(const CliEnvironment& env, std::ostream& err) {
  LoadedHolidays loaded = LoadHolidays(env.holidays);
  for (const std::string& warning : loaded.warnings) err << "qorvel-cal: " << warning << "\n";
  PutHolidaysInForce(std::move(loaded.table));
}

}  // namespace

int RunQorvelCal(int argc, const char* const argv[], const CliEnvironment& env, std::ostream& out,
                 std::ostream& err) {
  Arguments a;
  CLI::App app{"The Qorvel calendar in a terminal: a month with lunar dates, one day's details, "
               "the solar terms and moon phases of a year, a data export, iCalendar files and working days.",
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
  // --script is taken by every command, after its name as before it.
  const std::vector<std::string> scriptNames(std::begin(kScriptNames), std::end(kScriptNames));
  auto addScript = [&](CLI::App* command) {
    command->add_option("--script", a.script,
                        "write the texts in simplified (hans), traditional (hant), Hong Kong (hk) or Taiwan (tw) "
                        "script; default from LC_ALL, LC_MESSAGES or LANG")
        ->check(CLI::IsMember(scriptNames));
  };
  addScript(&app);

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

  CLI::App* ics = app.add_subcommand("ics", "an iCalendar file of a year's festivals, solar terms and holidays");
  ics->add_option("YEAR", a.termYear, anyYear + " (festivals only " + std::to_string(kLunarTableFirstYear) +
                                          ".." + std::to_string(kLunarTableLastYear) + ")")
      ->required();
  ics->add_option("--output", a.output, "write to this file instead of standard output");

  CLI::App* workday = app.add_subcommand(
      "workday", "exit status 0 for a working day, 1 for a day off (public holidays and make-up days included)");
  workday->add_option("DATE", a.date, "YYYY-MM-DD, Gregorian")->required();

  CLI::App* workdays = app.add_subcommand("workdays", "the number of working days from FROM to TO, both included");
  workdays->add_option("FROM", a.from, "first day, YYYY-MM-DD")->required();
  workdays->add_option("TO", a.to, "last day, YYYY-MM-DD")->required();
  workdays->add_flag("--list", a.list, "then each working day, one a line");
  for (CLI::App* command : {day, terms, moons, exportCommand, ics, workday, workdays}) addScript(command);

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
    const Script scriptChoice = a.script.empty() ? ScriptFromLocale(env.lcAll, env.lcMessages, env.lang)
                                                 : *ScriptFromName(a.script);
    const ScriptConverter script(scriptChoice, env.openccFolder);
    // Every command but terms and moons shows the holiday arrangement.
    if (!terms->parsed() && !moons->parsed()) LoadHolidayFiles(env, err);
    Result result;
    if (day->parsed()) result = Day(a, script);
    else if (terms->parsed()) result = Terms(a, script);
    else if (moons->parsed()) result = Moons(a, script);
    else if (exportCommand->parsed()) result = Export(a, script);
    else if (ics->parsed()) result = Ics(a, env, script);
    else if (workday->parsed()) result = Workday(a, script);
    else if (workdays->parsed()) result = Workdays(a);
    else result = MonthView(a, env, script);
    WriteOutput(a.output, result.content, out);
    if (result.holidayFirst != 0) {
      const std::string note = UnknownHolidayYearsNote(result.holidayFirst, result.holidayLast);
      if (!note.empty()) err << "qorvel-cal: note: " << note << "\n";
    }
    return result.code;
  } catch (const std::exception& e) {
    err << "qorvel-cal: " << ErrorLine(e.what()) << "\n";
  } catch (...) {
    err << "qorvel-cal: unexpected error\n";
  }
  return kExitError;
}
