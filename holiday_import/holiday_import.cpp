#include "holiday_import/holiday_import.h"

#include <algorithm>
#include <map>
#include <set>

#include "core/date_arithmetic.h"
#include "core/file_change.h"
#include "core/file_writing.h"
#include "core/iso_date.h"
#include "holiday_import/check_arrangement.h"
#include "holiday_import/holiday_file_merge.h"
#include "holiday_import/holiday_names.h"
#include "holiday_import/read_arrangement.h"
#include "holidays/compiled_holidays.h"
#include "holidays/holiday_calendar.h"
#include "holidays/holiday_lines.h"
#include "holidays/region_rules.h"

namespace {

// FileName: the last part of a path, as the comment names the source.
std::string FileName(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// WithText: `base` with a holiday file's text laid over it.
HolidayTable WithText(HolidayTable base, std::string_view text) {
  for (HolidayLine& line : ParseHolidayLines(text).lines) {
    base.Put(line.year, line.month, line.day, line.status, std::move(line.name));
  }
  return base;
}

std::map<int, HolidayEntry> Listed(const HolidayTable& table) {
  std::map<int, HolidayEntry> days;
  table.ForEach([&](int y, int m, int d, const HolidayEntry& e) { days.emplace(y * 10000 + m * 100 + d, e); });
  return days;
}

// Same: the same status and the same name, also when the name lists its
// holidays in another order (国庆节、中秋节 and 中秋节、国庆节).
bool Same(const HolidayEntry& a, const HolidayEntry& b) {
  return a.status == b.status && SameHolidayName(a.name, b.name);
}

std::vector<HolidayChange> Changes(const HolidayTable& before, const HolidayTable& after) {
  const std::map<int, HolidayEntry> a = Listed(before), b = Listed(after);
  std::map<int, HolidayChange> changes;
  auto at = [&](int key) -> HolidayChange& {
    HolidayChange& c = changes[key];
    c.year = key / 10000, c.month = key / 100 % 100, c.day = key % 100;
    return c;
  };
  for (const auto& [key, entry] : a) {
    const auto other = b.find(key);
    if (other == b.end() || !Same(other->second, entry)) at(key).before = entry;
  }
  for (const auto& [key, entry] : b) {
    const auto other = a.find(key);
    if (other == a.end() || !Same(other->second, entry)) at(key).after = entry;
  }
  std::vector<HolidayChange> list;
  for (auto& [key, change] : changes) list.push_back(std::move(change));
  return list;
}

// CalendarChanges: the days of the years `years` and their neighbours (a
// substitute can cross a year's end) whose entry in the region's calendar
// differs between `before` and `after`, rule-made days included.
std::vector<HolidayChange> CalendarChanges(const HolidayCalendar& before, const HolidayCalendar& after,
                                           const std::set<int>& years) {
  std::set<int> walked;
  for (int year : years) {
    for (int y = std::max(year - 1, kFirstYear); y <= std::min(year + 1, kLastYear); ++y) walked.insert(y);
  }
  std::vector<HolidayChange> changes;
  for (int year : walked) {
    for (int month = 1; month <= 12; ++month) {
      for (int day = 1, days = DaysInMonth(year, month); day <= days; ++day) {
        const HolidayEntry* a = before.Find(year, month, day);
        const HolidayEntry* b = after.Find(year, month, day);
        if (a == nullptr && b == nullptr) continue;
        if (a != nullptr && b != nullptr && Same(*a, *b)) continue;
        HolidayChange c{year, month, day, {}, {}};
        if (a != nullptr) c.before = *a;
        if (b != nullptr) c.after = *b;
        changes.push_back(std::move(c));
      }
    }
  }
  return changes;
}

// RegionYear: the lines an import of another region's year puts in the
// user's file, and the warnings of the holidays it moves.
struct RegionYear {
  std::vector<ImportedDay> days;      // the file's days of the year
  std::vector<ImportedDay> removals;  // what goes for the days it leaves out
  std::vector<std::string> warnings;
};

// PlanRegionYear: a year of another region's file. `base` holds the lower
// layers, `text` the user's file as the import has made it so far.
RegionYear PlanRegionYear(Region region, int year, const std::vector<ImportedDay>& all, const HolidayTable& base,
                          std::string_view text) {
  RegionYear plan;
  std::map<int, const ImportedDay*> listed;  // month * 100 + day
  for (const ImportedDay& d : all) {
    if (d.year != year) continue;
    plan.days.push_back(d);
  }
  for (const ImportedDay& d : plan.days) listed.emplace(d.month * 100 + d.day, &d);

  // The rule-made days, with the year's announced days as the file gives
  // them (a Sunday rule counts announced holidays too): the user's earlier
  // lines of the year replaced, the lower layers' days it leaves out gone.
  HolidayTable announced = WithText(base, MergeArrangement(text, year, plan.days, {}, "announced"));
  base.ForEachInYear(
      year,
      [&](int m, int d, const HolidayEntry&) {
        if (listed.count(m * 100 + d) == 0) announced.Put(year, m, d, HolidayStatus::None, {});
      },
      [](int, int) {});
  std::map<int, RuleMadeDay> rules;
  for (RuleMadeDay& r : RegionRuleDays(region, year, announced)) rules.emplace(r.month * 100 + r.day, std::move(r));

  // A rule-made day left out whose holiday the file lists on a day the
  // rules do not give it: the holiday moves. The warning is for a day the
  // lower layers' calendar has; a rule-made day that only the file's own
  // days make (a substitute pushed on by the day in lieu the file lists) is
  // taken away without one.
  std::set<std::pair<int, std::string>> plain;  // the rule-made days of the lower layers alone
  for (const RuleMadeDay& r : RegionRuleDays(region, year, base)) plain.emplace(r.month * 100 + r.day, r.name);
  std::map<int, const ImportedDay*> moved;  // the rule-made day left out, the day it moves to
  for (const auto& [key, rule] : rules) {
    if (listed.count(key) != 0) continue;
    for (const ImportedDay& d : plan.days) {
      const auto ruleThere = rules.find(d.month * 100 + d.day);
      if (d.name == rule.name && (ruleThere == rules.end() || ruleThere->second.name != rule.name)) {
        moved.emplace(key, &d);
        break;
      }
    }
  }
  for (const auto& [key, to] : moved) {
    const RuleMadeDay& rule = rules.at(key);
    if (plain.count({key, rule.name}) == 0) continue;
    plan.warnings.push_back(IsoDateText(year, rule.month, rule.day) + " " + rule.name +
                            ", made by the rules, is left out, and the file lists " + rule.name + " on " +
                            IsoDateText(to->year, to->month, to->day) + ": the holiday moves there");
  }

  // The year is replaced whole: a day the lower layers list and the file
  // does not goes (status -), or is written as the rules make it, so that
  // the lower layers' entry does not hide a rule-made day that stays.
  base.ForEachInYear(
      year,
      [&](int m, int d, const HolidayEntry&) {
        const int key = m * 100 + d;
        if (listed.count(key) != 0) return;
        const auto rule = rules.find(key);
        if (rule != rules.end() && moved.count(key) == 0) {
          plan.removals.push_back({year, m, d, rule->second.status, rule->second.name});
        } else {
          plan.removals.push_back({year, m, d, HolidayStatus::None, {}});
        }
      },
      [](int, int) {});
  for (const auto& [key, to] : moved) {
    if (base.Find(year, key / 100, key % 100) == nullptr) {
      plan.removals.push_back({year, key / 100, key % 100, HolidayStatus::None, {}});
    }
  }
  return plan;
}

const char kNoUserFolder[] = "no folder for the user's holiday file: $XDG_DATA_HOME and $HOME are unset or relative";

// PlanOnText: PlanHolidayImport with the user's file `userFile` holding
// `userText`.
HolidayImportPlan PlanOnText(const std::vector<ArrangementSource>& paths, const HolidayEnvironment& env,
                             std::string_view importDate, Region region, const std::string& userFile,
                             std::string_view userText) {
  HolidayImportPlan plan;
  plan.userFile = userFile;

  // The lower layers: the compiled table and the distribution's files.
  std::vector<std::string> systemFiles = HolidayFilePaths(env, region);
  std::erase(systemFiles, plan.userFile);
  HolidayTable base = BuildCompiledHolidayTable(region);
  std::vector<std::string> warnings;
  ApplyHolidayFiles(systemFiles, base, warnings);

  plan.oldText = userText;
  std::string text(userText);

  if (paths.empty()) {
    plan.error = "no file to import";
    return plan;
  }
  std::set<int> years;  // the years imported
  for (const ArrangementSource& source : paths) {
    const std::string& path = source.name;
    const ArrangementRead read =
        source.text ? ReadArrangementText(*source.text, region) : ReadArrangementFile(path, region);
    // The comment names a file by its name, a fetched text by its address.
    const std::string commentName = source.text ? path : FileName(path);
    if (!read.error.empty()) {
      plan.error = path + ": " + read.error;
      return plan;
    }
    CheckedArrangement checked = CheckRegionArrangement(read.arrangement, region);
    if (!checked.error.empty()) {
      plan.error = path + ": " + checked.error;
      return plan;
    }
    if (region != Region::CN) {
      ImportedFileSummary summary{path, checked.year, checked.years, checked.days.size(), checked.skipped,
                                  checked.skippedDates, {}};
      for (int year : checked.years) {
        RegionYear y = PlanRegionYear(region, year, checked.days, base, text);
        text = MergeArrangement(text, year, y.days, y.removals, ImportComment(year, commentName, importDate));
        for (std::string& warning : y.warnings) summary.warnings.push_back(std::move(warning));
        years.insert(year);
      }
      plan.files.push_back(std::move(summary));
      continue;
    }
    // The year is replaced whole in force: a day the lower layers list and
    // the import does not is removed with status -.
    std::vector<ImportedDay> removals;
    base.ForEach([&](int y, int m, int d, const HolidayEntry&) {
      if (y != checked.year) return;
      const bool imported = std::any_of(checked.days.begin(), checked.days.end(), [&](const ImportedDay& i) {
        return i.year == y && i.month == m && i.day == d;
      });
      if (!imported) removals.push_back({y, m, d, HolidayStatus::None, {}});
    });
    text = MergeArrangement(text, checked.year, checked.days, removals,
                            ImportComment(checked.year, commentName, importDate));
    plan.files.push_back({path, checked.year, checked.years, checked.days.size(), checked.skipped,
                          checked.skippedDates, {}});
  }
  if (region == Region::CN) {
    plan.changes = Changes(WithText(base, plan.oldText), WithText(base, text));
  } else {
    const HolidayCalendar before(region, WithText(base, plan.oldText)), after(region, WithText(base, text));
    plan.changes = CalendarChanges(before, after, years);
    for (int year : years) {
      if (!before.YearKnown(year) && after.YearKnown(year)) plan.yearsNowKnown.push_back(year);
    }
  }
  plan.newText = PlanWrites(plan) ? std::move(text) : plan.oldText;
  return plan;
}

// FileSources: paths as sources read from their files.
std::vector<ArrangementSource> FileSources(const std::vector<std::string>& paths) {
  std::vector<ArrangementSource> sources;
  for (const std::string& path : paths) sources.push_back({path, std::nullopt});
  return sources;
}

}  // namespace

HolidayImportPlan PlanHolidayImport(const std::vector<std::string>& paths, const HolidayEnvironment& env,
                                    std::string_view importDate, Region region) {
  return PlanArrangementImport(FileSources(paths), env, importDate, region);
}

HolidayImportPlan PlanArrangementImport(const std::vector<ArrangementSource>& paths, const HolidayEnvironment& env,
                                        std::string_view importDate, Region region) {
  HolidayImportPlan plan;
  plan.userFile = UserHolidayFilePath(env, region);
  if (plan.userFile.empty()) {
    plan.error = kNoUserFolder;
    return plan;
  }
  const WholeFile user = ReadWholeFile(plan.userFile);
  if (!user.error.empty()) {
    plan.error = user.error;
    return plan;
  }
  return PlanOnText(paths, env, importDate, region, plan.userFile, user.text);
}

bool PlanWrites(const HolidayImportPlan& plan) {
  return plan.error.empty() && (!plan.changes.empty() || !plan.yearsNowKnown.empty());
}

bool SameChanges(const std::vector<HolidayChange>& a, const std::vector<HolidayChange>& b) {
  const auto same = [](const std::optional<HolidayEntry>& x, const std::optional<HolidayEntry>& y) {
    return x.has_value() == y.has_value() && (!x || Same(*x, *y));
  };
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [&](const HolidayChange& x, const HolidayChange& y) {
    return x.year == y.year && x.month == y.month && x.day == y.day && same(x.before, y.before) &&
           same(x.after, y.after);
  });
}

HolidayImportResult ImportHolidays(const std::vector<std::string>& paths, const HolidayEnvironment& env,
                                   std::string_view importDate, Region region, const MalformedLines* seen) {
  return ImportArrangements(FileSources(paths), env, importDate, region, seen);
}

HolidayImportResult ImportArrangements(const std::vector<ArrangementSource>& paths, const HolidayEnvironment& env,
                                       std::string_view importDate, Region region, const MalformedLines* seen,
                                       const std::vector<HolidayChange>* shown) {
  HolidayImportResult result;
  const std::string userFile = UserHolidayFilePath(env, region);
  if (userFile.empty()) {
    result.plan.error = result.failure = kNoUserFolder;
    return result;
  }
  // The plan on the file as it is: the reason to refuse, or nothing to
  // write, or the new text.
  auto plan = [&](std::string_view text) -> FileEdit {
    if (seen != nullptr) {
      std::string unseen = UnseenMalformedLine(userFile, text, ParseHolidayLines(text).problems, *seen);
      if (!unseen.empty()) return {std::move(unseen), {}};
    }
    result.plan = PlanOnText(paths, env, importDate, region, userFile, text);
    if (!result.plan.error.empty()) return {result.plan.error, {}};
    if (shown != nullptr && !SameChanges(result.plan.changes, *shown)) {
      return {userFile + " changed since its changes were shown; nothing written, run it again", {}};
    }
    if (!PlanWrites(result.plan)) return {};
    return {{}, result.plan.newText};
  };
  // Planned first without the lock: a refused import, or one that changes
  // nothing in the file as read (it is then as if made at that moment),
  // leaves the disk untouched, no folder or lock file made.
  const WholeFile user = ReadWholeFile(userFile);
  if (!user.error.empty()) {
    result.plan.userFile = userFile;
    result.plan.error = result.failure = user.error;
    return result;
  }
  const FileEdit first = plan(user.text);
  if (!first.error.empty() || !first.text) {
    result.failure = first.error;
    return result;
  }
  // Then again under the lock, on the file as another writer may have
  // left it since, and written.
  result.failure = ChangeFile(userFile, plan);
  return result;
}
