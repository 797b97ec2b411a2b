#include "holidays/holiday_files.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>

#include "core/xdg_data_folders.h"
#include "holidays/compiled_holidays.h"
#include "holidays/holiday_lines.h"

namespace {

constexpr const char* kFileName = "/qorvel/holidays.tsv";

// FileText: the whole content of a regular file, or nothing.
std::optional<std::string> FileText(const std::string& path) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
  std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  std::ostringstream text;
  text << file.rdbuf();
  if (file.bad()) return std::nullopt;
  return std::move(text).str();
}

}  // namespace

std::vector<std::string> HolidayFilePaths(const HolidayEnvironment& env) {
  std::vector<std::string> paths;
  for (const std::string& folder : XdgDataFolders(env.dataHome, env.dataDirs, env.home)) {
    paths.push_back((folder == "/" ? "" : folder) + kFileName);
  }
  return paths;
}

void ApplyHolidayFiles(const std::vector<std::string>& paths, HolidayTable& table,
                       std::vector<std::string>& warnings) {
  for (auto path = paths.rbegin(); path != paths.rend(); ++path) {
    const std::optional<std::string> text = FileText(*path);
    if (!text) continue;
    ParsedHolidayLines parsed = ParseHolidayLines(*text);
    for (const HolidayLineProblem& p : parsed.problems) {
      warnings.push_back(*path + ":" + std::to_string(p.lineNumber) + ": " + p.message + "; line skipped");
    }
    for (HolidayLine& line : parsed.lines) {
      table.Put(line.year, line.month, line.day, line.status, std::move(line.name));
    }
  }
}

LoadedHolidays LoadHolidays(const HolidayEnvironment& env) {
  LoadedHolidays loaded{BuildCompiledHolidayTable(), {}};
  ApplyHolidayFiles(HolidayFilePaths(env), loaded.table, loaded.warnings);
  return loaded;
}
