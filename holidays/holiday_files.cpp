#include "holidays/holiday_files.h"

#include "core/file_writing.h"
#include "core/tsv_warning.h"
#include "core/xdg_folders.h"
#include "holidays/compiled_holidays.h"
#include "holidays/holiday_lines.h"

namespace {

// The region's file under each data folder: the mainland's keeps the name
// it always had.
std::string FileName(Region region) {
  if (region == Region::CN) return "qorvel/holidays.tsv";
  std::string code(RegionCode(region));
  for (char& c : code) c = static_cast<char>(c - 'A' + 'a');
  return "qorvel/holidays-" + code + ".tsv";
}

}  // namespace

std::vector<std::string> HolidayFilePaths(const HolidayEnvironment& env, Region region) {
  std::vector<std::string> paths;
  for (const std::string& folder : XdgDataFolders(env.dataHome, env.dataDirs, env.home)) {
    paths.push_back(XdgFilePath(folder, FileName(region)));
  }
  return paths;
}

std::string UserHolidayFilePath(const HolidayEnvironment& env, Region region) {
  return XdgFilePath(XdgDataHome(env.dataHome, env.home), FileName(region));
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

LoadedHolidays LoadHolidays(const HolidayEnvironment& env, Region region) {
  LoadedHolidays loaded{BuildCompiledHolidayTable(region), {}};
  ApplyHolidayFiles(HolidayFilePaths(env, region), loaded.table, loaded.warnings);
  return loaded;
}
