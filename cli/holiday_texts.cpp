#include "cli/holiday_texts.h"

#include <algorithm>
#include <set>
#include <tuple>
#include <vector>

#include <nlohmann/json.hpp>

#include "almanac/holiday_arrangement.h"
#include "almanac/holiday_periods.h"
#include "cli/cli_error.h"
#include "cli/command.h"
#include "cli/ics_file.h"
#include "core/date_arithmetic.h"
#include "core/date_value.h"
#include "core/day_names.h"
#include "core/file_writing.h"
#include "core/iso_date.h"
#include "core/text_width.h"
#include "holiday_import/update_sources.h"
#include "holidays/compiled_holidays.h"
#include "holidays/holidays_in_force.h"
#include "holidays/region_rules.h"

namespace {

// The State Council publishes a year's arrangement in November or December
// of the year before: from this month on, a year not known yet is news.
constexpr int kNoticeMonth = 11;

std::string DateOf(const HolidayDay& d) { return IsoDateText(d.year, d.month, d.day); }

std::string EntryText(const HolidayEntry& e, const ScriptConverter& script) {
  return std::string(HolidayMark(e.status)) + " " + script(e.name);
}

// YearRanges: "2004..2026, 2028".
std::string YearRanges(const std::set<int>& years) {
  std::string text;
  for (auto it = years.begin(); it != years.end();) {
    const int first = *it;
    int last = first;
    while (++it != years.end() && *it == last + 1) ++last;
    if (!text.empty()) text += ", ";
    text += std::to_string(first);
    if (last != first) text += ".." + std::to_string(last);
  }
  return text.empty() ? "no year" : text;
}

// YearsOfFile: the years a holiday file's lines cover.
std::set<int> YearsOfFile(const std::string& path) {
  HolidayTable table;
  std::vector<std::string> warnings;
  ApplyHolidayFiles({path}, table, warnings);
  std::set<int> years;
  for (int year = kFirstYear; year <= kLastYear; ++year) {
    if (table.YearKnown(year)) years.insert(year);
  }
  return years;
}

// A year's days as an export writes them: those of its periods, whole, and
// its make-up working days, in date order.
struct ExportDay {
  HolidayDay day;
  HolidayStatus status;
  std::string name;
};

std::vector<ExportDay> ExportDays(int year) {
  const YearHolidays holidays = HolidaysOfYear(year);
  // A region's year whose rules hold gives its rule-made days; the note
  // on the missing announcements goes to standard error (cli/holiday_note.h).
  if (!holidays.known && !HolidaysInForce().RulesHold(year)) {
    throw CliError("the holiday arrangement of " + std::to_string(year) + " is not known; nothing to export");
  }
  std::vector<ExportDay> days;
  for (const HolidayPeriod& p : holidays.periods) {
    const int first = DayNumber(MakeDate(p.first.year, p.first.month, p.first.day, 0, 0, 0));
    for (int i = 0; i < p.days; ++i) {
      const DateValue d = first + i;
      days.push_back({{YearOf(d), MonthOf(d), DayOf(d)}, HolidayStatus::Off, p.name});
    }
  }
  for (const HolidayWorkday& w : holidays.workdays) days.push_back({w.day, HolidayStatus::Work, w.name});
  for (const HolidayWorkday& h : holidays.halfDays) days.push_back({h.day, HolidayStatus::Half, h.name});
  std::sort(days.begin(), days.end(), [](const ExportDay& a, const ExportDay& b) {
    return std::tie(a.day.year, a.day.month, a.day.day) < std::tie(b.day.year, b.day.month, b.day.day);
  });
  return days;
}

}  // namespace

std::string ImportChangeLines(const HolidayImportPlan& plan, const ScriptConverter& script) {
  std::string text;
  for (const ImportedFileSummary& f : plan.files) {
    const std::string years = f.years.size() > 1 ? "the arrangements of " + YearRanges({f.years.begin(), f.years.end()})
                                                 : "the arrangement of " + std::to_string(f.year);
    text += f.path + ": " + years + ", " + std::to_string(f.days) + " days\n";
    if (!f.skipped.empty()) text += f.path + ": " + f.skipped + "\n";
    for (const std::string& warning : f.warnings) text += f.path + ": warning: " + script(warning) + "\n";
  }
  for (const HolidayChange& c : plan.changes) {
    const std::string date = IsoDateText(c.year, c.month, c.day);
    if (c.before && c.after) {
      text += "~ " + date + " " + EntryText(*c.after, script) + " (was " + EntryText(*c.before, script) + ")\n";
    } else if (c.after) {
      text += "+ " + date + " " + EntryText(*c.after, script) + "\n";
    } else {
      text += "- " + date + " " + EntryText(*c.before, script) + "\n";
    }
  }
  for (int year : plan.yearsNowKnown) text += std::to_string(year) + ": its announced days are known from now on\n";
  return text;
}

std::string ImportCounts(const HolidayImportPlan& plan) {
  int added = 0, removed = 0, changed = 0;
  for (const HolidayChange& c : plan.changes) {
    if (c.before && c.after) ++changed;
    else if (c.after) ++added;
    else ++removed;
  }
  return std::to_string(added) + " added, " + std::to_string(removed) + " removed, " + std::to_string(changed) +
         " changed";
}

std::string ImportReport(const HolidayImportPlan& plan, bool dryRun, const ScriptConverter& script) {
  const std::string text = ImportChangeLines(plan, script);
  if (!PlanWrites(plan)) {
    return text + "nothing changes: these days are already in force; " + plan.userFile + " is not written\n";
  }
  return text + ImportCounts(plan) + "; " +
         (dryRun ? "dry run, " + plan.userFile + " is not written\n" : "written to " + plan.userFile + "\n");
}

std::string HolidayStatusText(const HolidayEnvironment& env, Region region, DateValue now,
                              const ScriptConverter& script) {
  const HolidayTable compiled = BuildCompiledHolidayTable(region);
  std::set<int> builtIn;
  for (int year = kFirstYear; year <= kLastYear; ++year) {
    if (compiled.YearKnown(year)) builtIn.insert(year);
  }
  std::string text;
  if (region != Region::CN) {
    text += "region: " + std::string(RegionCode(region)) + " " + script(RegionName(region)) + "\n";
  }
  text += "built in: " + YearRanges(builtIn) + "\n";
  const std::string userFile = UserHolidayFilePath(env, region);
  std::vector<std::string> paths = HolidayFilePaths(env, region);
  std::reverse(paths.begin(), paths.end());  // in the order they are applied
  for (const std::string& path : paths) {
    const WholeFile file = ReadWholeFile(path);
    const std::string kind = path == userFile ? "your file " : "system file ";
    if (!file.error.empty()) text += kind + path + ": " + file.error + "\n";
    else if (!file.text.empty()) text += kind + path + ": " + YearRanges(YearsOfFile(path)) + "\n";
  }

  const HolidayCalendar& known = HolidaysInForce();
  const int year = YearOf(now);
  std::vector<int> asked = {year};
  if (MonthOf(now) >= kNoticeMonth && year < kLastYear) asked.push_back(year + 1);
  // Where the region has a source to fetch from, the update is named first.
  const bool fetched = !RegionUpdateSources(region).empty();
  if (region == Region::CN) {
    const std::string how = fetched ? "; once the State Council's notice is out, fetch it: qorvel-cal holidays update, "
                                      "or import a file: qorvel-cal holidays import FILE\n"
                                    : "; once the State Council's notice is out, import it: qorvel-cal holidays import FILE\n";
    if (!known.YearKnown(year)) text += std::to_string(year) + " is not known" + how;
    if (asked.size() > 1 && !known.YearKnown(year + 1)) text += std::to_string(year + 1) + " is not known yet" + how;
    return text;
  }

  const RuleYears rules = RegionRuleYears(region);
  text += "rules: " +
          (rules.first <= rules.last ? std::to_string(rules.first) + ".." + std::to_string(rules.last)
                                     : std::string("no year")) +
          "\n";
  const std::string code(RegionCode(region));
  const std::string how = fetched ? "; once they are announced, fetch them: qorvel-cal holidays update --region " +
                                        code + ", or import a file: qorvel-cal holidays import FILE --region " + code + "\n"
                                  : "; once they are announced, import them: qorvel-cal holidays import FILE --region " +
                                        code + "\n";
  for (int y : asked) {
    if (known.YearKnown(y)) {
      text += std::to_string(y) + ": the announced days are known\n";
    } else {
      // A year the rules do not hold lacks every day, as a mainland year.
      text += std::to_string(y) + ": " + script(MissingAnnouncementsText(known.RulesHold(y) ? region : Region::CN, y)) + how;
    }
  }
  return text;
}

std::string HolidayListText(int year, const ScriptConverter& script) {
  const YearHolidays holidays = HolidaysOfYear(year);
  const HolidayCalendar& calendar = HolidaysInForce();
  // A region's year whose rules hold lists its rule-made days, and says
  // which announced days it lacks.
  const bool ruledOnly = !holidays.known && calendar.RulesHold(year);
  if (!holidays.known && !ruledOnly) return script(std::to_string(year) + "年节假日安排未知") + "\n";
  int width = 0;
  for (const HolidayPeriod& p : holidays.periods) width = std::max(width, DisplayWidth(script(p.name)));
  for (const HolidayWorkday& w : holidays.workdays) width = std::max(width, DisplayWidth(script(w.name)));
  for (const HolidayWorkday& h : holidays.halfDays) width = std::max(width, DisplayWidth(script(h.name)));
  const Region region = calendar.region();
  std::string text = script(std::to_string(year) + "年 " +
                            (region == Region::CN ? std::string() : std::string(RegionName(region)) + " ") + "节假日安排") +
                     "\n";
  for (const HolidayPeriod& p : holidays.periods) {
    const std::string name = script(p.name);
    const std::string span = p.days == 1 ? DateOf(p.first) : DateOf(p.first) + ".." + DateOf(p.last);
    text += name + Blanks(width - DisplayWidth(name)) + "  休  " + span + Blanks(24 - static_cast<int>(span.size())) +
            std::to_string(p.days) + script("天") + "\n";
  }
  // A single day: its name, its mark, its date and weekday.
  auto dayLine = [&](const HolidayWorkday& w, HolidayStatus status) {
    const std::string name = script(w.name);
    const DateValue day = MakeDate(w.day.year, w.day.month, w.day.day, 0, 0, 0);
    return name + Blanks(width - DisplayWidth(name)) + "  " + std::string(HolidayMark(status)) + "  " + DateOf(w.day) +
           "  " + script(WeekdayName(day)) + "\n";
  };
  for (const HolidayWorkday& w : holidays.workdays) text += dayLine(w, HolidayStatus::Work);
  for (const HolidayWorkday& h : holidays.halfDays) text += dayLine(h, HolidayStatus::Half);
  if (ruledOnly) text += script(MissingAnnouncementsText(region, year)) + "\n";
  return text;
}

std::string HolidayExportText(int year, const std::string& format, std::time_t stamp, const ScriptConverter& script) {
  const std::vector<ExportDay> days = ExportDays(year);
  if (format == "ics") return IcsHolidayCalendar(year, stamp, script);
  if (format == "tsv") {
    std::string text = "date\tstatus\tholiday\n";
    for (const ExportDay& d : days) {
      text += DateOf(d.day) + "\t" + std::string(HolidayMark(d.status)) + "\t" + script(d.name) + "\n";
    }
    return text;
  }
  nlohmann::ordered_json json;
  json["year"] = year;
  json["papers"] = nlohmann::ordered_json::array();
  json["days"] = nlohmann::ordered_json::array();
  for (const ExportDay& d : days) {
    // The per-year JSON has only days off and make-up working days
    // (isOffDay false): an afternoon off would read back as 班, so it is
    // left out; the TSV and iCalendar forms keep it.
    if (d.status == HolidayStatus::Half) continue;
    json["days"].push_back({{"name", d.name}, {"date", DateOf(d.day)}, {"isOffDay", d.status == HolidayStatus::Off}});
  }
  return JsonText(std::move(json), script);
}
