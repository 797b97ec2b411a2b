#include "cli/qorvel_cal.h"

#include <iterator>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include "anniversaries/anniversaries_in_force.h"
#include "anniversaries/anniversary_store.h"
#include "cli/anniversary_list.h"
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

// The longest reminder ahead of an anniversary, in days: a year.
constexpr int kMostRemindDays = 366;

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
  // ics --anniversaries FROM_YEAR TO_YEAR [--remind DAYS]; anniversaries [YEAR]
  std::vector<std::string> anniversaryYears;
  std::string remind;
  bool remindGiven = false, icsYearGiven = false;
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
  if (!a.icsYearGiven && a.anniversaryYears.empty()) {
    throw CliError("ics needs YEAR, or --anniversaries FROM_YEAR TO_YEAR");
  }
  const int year = a.icsYearGiven ? ParseYear(a.termYear, kFirstYear, kLastYear) : 0;
  std::optional<IcsAnniversaries> anniversaries;
  if (!a.anniversaryYears.empty()) {
    IcsAnniversaries request;
    request.list = &AnniversariesInForce();
    request.fromYear = ParseYear(a.anniversaryYears.at(0), kFirstYear, kLastYear);
    request.toYear = ParseYear(a.anniversaryYears.at(1), kFirstYear, kLastYear);
    if (request.fromYear > request.toYear) {
      throw CliError("--anniversaries: FROM_YEAR " + a.anniversaryYears[0] + " is after TO_YEAR " + a.anniversaryYears[1]);
    }
    if (a.remindGiven) request.remindDays = ParseNumber(a.remind, 0, kMostRemindDays, "--remind DAYS");
    anniversaries = request;
  }
  return {IcsCalendar(year, env.stamp, script, anniversaries), kExitOk, year, year};
}

Result Anniversaries(const Arguments& a, const CliEnvironment& env, const ScriptConverter& script) {
  const int year = a.yearGiven ? ParseYear(a.year, kFirstYear, kLastYear) : YearOf(env.now);
  const std::vector<AnniversaryListEntry> entries = AnniversaryList(AnniversariesInForce(), year, env.now);
  return {a.json ? JsonText(AnniversaryListJson(year, env.now, entries), script) : AnniversaryListText(entries, script)};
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

// LoadAnniversaryFile: the user's anniversary file made the list in force;
// one warning line on `err` per malformed line.
void LoadAnniversaryFile(const CliEnvironment& env, std::ostream& err) {
  LoadedAnniversaries loaded = LoadAnniversaries(AnniversaryFilePath(env.holidays.dataHome, env.holidays.home));
  for (const std::string& warning : loaded.warnings) err << "qorvel-cal: " << warning << "\n";
  PutAnniversariesInForce(std::move(loaded.anniversaries));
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
  CLI::Option* icsYear = ics->add_option("YEAR", a.termYear, anyYear + " (festivals only " + std::to_string(kLunarTableFirstYear) +
                                          ".." + std::to_string(kLunarTableLastYear) + "); may be left out with --anniversaries");
  CLI::Option* icsAnniversaries =
      ics->add_option("--anniversaries", a.anniversaryYears,
                      "FROM_YEAR TO_YEAR: add the user's anniversaries on their days of these Gregorian years")
          ->expected(2)
          ->type_name("FROM_YEAR TO_YEAR");
  CLI::Option* remind =
      ics->add_option("--remind", a.remind, "DAYS 0.." + std::to_string(kMostRemindDays) +
                                                 ": an alarm that many days before each anniversary")
          ->needs(icsAnniversaries);
  ics->add_option("--output", a.output, "write to this file instead of standard output");

  CLI::App* anniversaries = app.add_subcommand(
      "anniversaries", "the user's anniversaries on their days of a Gregorian year, soonest first, with days until each");
  CLI::Option* anniversaryYear = anniversaries->add_option("YEAR", a.year, anyYear + ", the current year when left out");
  anniversaries->add_flag("--json", a.json, "print JSON");

  CLI::App* workday = app.add_subcommand(
      "workday", "exit status 0 for a working day, 1 for a day off (public holidays and make-up days included)");
  workday->add_option("DATE", a.date, "YYYY-MM-DD, Gregorian")->required();

  CLI::App* workdays = app.add_subcommand("workdays", "the number of working days from FROM to TO, both included");
  workdays->add_option("FROM", a.from, "first day, YYYY-MM-DD")->required();
  workdays->add_option("TO", a.to, "last day, YYYY-MM-DD")->required();
  workdays->add_flag("--list", a.list, "then each working day, one a line");
  for (CLI::App* command : {day, terms, moons, exportCommand, ics, anniversaries, workday, workdays}) {
    addScript(command);
  }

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
  a.icsYearGiven = icsYear->count() > 0;
  a.remindGiven = remind->count() > 0;
  if (anniversaries->parsed()) a.yearGiven = anniversaryYear->count() > 0;

  try {
    const Script scriptChoice = a.script.empty() ? ScriptFromLocale(env.lcAll, env.lcMessages, env.lang)
                                                 : *ScriptFromName(a.script);
    const ScriptConverter script(scriptChoice, env.openccFolder);
    // Every command but terms and moons shows the holiday arrangement.
    if (!terms->parsed() && !moons->parsed() && !anniversaries->parsed()) LoadHolidayFiles(env, err);
    // The month view marks anniversary days; two commands list them.
    const bool monthView = !day->parsed() && !terms->parsed() && !moons->parsed() && !exportCommand->parsed() &&
                           !ics->parsed() && !workday->parsed() && !workdays->parsed() && !anniversaries->parsed();
    if (monthView || anniversaries->parsed() || (ics->parsed() && !a.anniversaryYears.empty())) {
      LoadAnniversaryFile(env, err);
    }
    Result result;
    if (day->parsed()) result = Day(a, script);
    else if (terms->parsed()) result = Terms(a, script);
    else if (moons->parsed()) result = Moons(a, script);
    else if (exportCommand->parsed()) result = Export(a, script);
    else if (ics->parsed()) result = Ics(a, env, script);
    else if (workday->parsed()) result = Workday(a, script);
    else if (workdays->parsed()) result = Workdays(a);
    else if (anniversaries->parsed()) result = Anniversaries(a, env, script);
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
