#include "holidays/holiday_files.h"

#include "core/file_writing.h"
#include "core/tsv_warning.h"
#include "core/xdg_folders.h"
#include "holidays/compiled_holidays.h"
#include "holidays/holiday_lines.h"

namespace {

// The file under each data folder.
constexpr const char* kFileName = "qorvel/holidays.tsv";

}  // namespace

std::vector<std::string> HolidayFilePaths(const HolidayEnvironment& env) {
  std::vector<std::string> paths;
  for (const std::string& folder : XdgDataFolders(env.dataHome, env.dataDirs, env.home)) {
    paths.push_back(XdgFilePath(folder, kFileName));
  }
  return paths;
}

std::string UserHolidayFilePath(const HolidayEnvironment& env) {
  return XdgFilePath(XdgDataHome(env.dataHome, env.home), kFileName);
}

void ApplyHolidayFiles(const std::vector<std::string>& paths, HolidayTable& table,
                       std::vector<std::string>& warnings) {
  for (auto path = paths.rbegin(); path != paths.rend(); ++path) {
    // A file that cannot be read adds nothing and, like a missing one, is
    // no error: its reason is not a warning.
    ParsedHolidayLines parsed = ParseHolidayLines(ReadWholeFile(*path).text);
    for (const TsvLineProblem& problem : parsed.problems) warnings.push_back(TsvLineWarning(*path, problem));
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
