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

// ApplyFile: one file's lines over `table`; the file's malformed lines.
MalformedLines ApplyFile(const std::string& path, HolidayTable& table, std::vector<std::string>& warnings) {
  // A file that cannot be read adds nothing and, like a missing one, is
  // no error: its reason is not a warning. One too large to be read is
  // the user's file grown out of bounds, and is said.
  const WholeFile file = ReadWholeFile(path);
  if (file.tooLarge) warnings.push_back(file.error + "; file skipped");
  ParsedHolidayLines parsed = ParseHolidayLines(file.text);
  for (const TsvLineProblem& problem : parsed.problems) warnings.push_back(TsvLineWarning(path, problem));
  for (HolidayLine& line : parsed.lines) {
    table.Put(line.year, line.month, line.day, line.status, std::move(line.name));
  }
  return MalformedLinesOf(file.text, parsed.problems);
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
  for (auto path = paths.rbegin(); path != paths.rend(); ++path) ApplyFile(*path, table, warnings);
}

LoadedHolidays LoadHolidays(const HolidayEnvironment& env, Region region) {
  LoadedHolidays loaded{BuildCompiledHolidayTable(region), {}, {}};
  const std::vector<std::string> paths = HolidayFilePaths(env, region);
  const std::string userFile = UserHolidayFilePath(env, region);
  for (auto path = paths.rbegin(); path != paths.rend(); ++path) {
    MalformedLines malformed = ApplyFile(*path, loaded.table, loaded.warnings);
    if (*path == userFile) loaded.userMalformed = std::move(malformed);
  }
  return loaded;
}
