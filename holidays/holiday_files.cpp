#include "holidays/holiday_files.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>

#include "holidays/compiled_holidays.h"
#include "holidays/holiday_lines.h"

namespace {

constexpr const char* kFileName = "/qorvel/holidays.tsv";

bool Set(const char* value) { return value != nullptr && value[0] != '\0'; }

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
  std::vector<std::string> folders;
  if (Set(env.dataHome)) folders.emplace_back(env.dataHome);
  else if (Set(env.home)) folders.push_back(std::string(env.home) + "/.local/share");

  const std::string dirs = Set(env.dataDirs) ? env.dataDirs : "/usr/local/share/:/usr/share/";
  std::size_t start = 0;
  while (start <= dirs.size()) {
    const std::size_t colon = std::min(dirs.find(':', start), dirs.size());
    folders.push_back(dirs.substr(start, colon - start));
    start = colon + 1;
  }

  std::vector<std::string> paths;
  for (std::string folder : folders) {
    if (folder.empty() || folder.front() != '/') continue;  // relative: not valid in XDG
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    std::string path = (folder == "/" ? "" : folder) + kFileName;
    if (std::find(paths.begin(), paths.end(), path) == paths.end()) paths.push_back(std::move(path));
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
