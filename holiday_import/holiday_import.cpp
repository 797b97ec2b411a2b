#include "holiday_import/holiday_import.h"

#include <algorithm>
#include <map>

#include "core/file_writing.h"
#include "holiday_import/check_arrangement.h"
#include "holiday_import/holiday_file_merge.h"
#include "holiday_import/holiday_names.h"
#include "holiday_import/read_arrangement.h"
#include "holidays/compiled_holidays.h"
#include "holidays/holiday_lines.h"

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

}  // namespace

HolidayImportPlan PlanHolidayImport(const std::vector<std::string>& paths, const HolidayEnvironment& env,
                                    std::string_view importDate) {
  HolidayImportPlan plan;
  plan.userFile = UserHolidayFilePath(env);
  if (plan.userFile.empty()) {
    plan.error = "no folder for the user's holiday file: $XDG_DATA_HOME and $HOME are unset or relative";
    return plan;
  }

  // The lower layers: the compiled table and the distribution's files.
  std::vector<std::string> systemFiles = HolidayFilePaths(env);
  std::erase(systemFiles, plan.userFile);
  HolidayTable base = BuildCompiledHolidayTable();
  std::vector<std::string> warnings;
  ApplyHolidayFiles(systemFiles, base, warnings);

  WholeFile user = ReadWholeFile(plan.userFile);
  if (!user.error.empty()) {
    plan.error = user.error;
    return plan;
  }
  plan.oldText = user.text;
  std::string text = user.text;

  if (paths.empty()) {
    plan.error = "no file to import";
    return plan;
  }
  for (const std::string& path : paths) {
    const ArrangementRead read = ReadArrangementFile(path);
    if (!read.error.empty()) {
      plan.error = path + ": " + read.error;
      return plan;
    }
    CheckedArrangement checked = CheckArrangement(read.arrangement);
    if (!checked.error.empty()) {
      plan.error = path + ": " + checked.error;
      return plan;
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
                            ImportComment(checked.year, FileName(path), importDate));
    plan.files.push_back({path, checked.year, checked.days.size(), checked.skipped, checked.skippedDates});
  }
  plan.changes = Changes(WithText(base, plan.oldText), WithText(base, text));
  plan.newText = plan.changes.empty() ? plan.oldText : std::move(text);
  return plan;
}

std::string CarryOutHolidayImport(const HolidayImportPlan& plan) {
  if (!plan.error.empty() || plan.changes.empty()) return {};
  return ReplaceFile(plan.userFile, plan.newText);
}
