// The holiday files a user or a distribution adds to the compiled table, and
// the table they make together.
//
// Files are named qorvel/holidays.tsv (the mainland's) or
// qorvel/holidays-CODE.tsv (another region's: holidays-hk.tsv ..) under the
// XDG base directories: the
// user's $XDG_DATA_HOME (~/.local/share when unset or empty), then each
// folder of $XDG_DATA_DIRS (/usr/local/share:/usr/share when unset or
// empty). As everywhere in XDG, an earlier folder wins over a later one: the
// compiled table is applied first, then the files from the last folder of
// $XDG_DATA_DIRS to the first, and the user's file last, each line adding,
// replacing or (status -) removing one day. Empty and relative folders are
// ignored, as the XDG base-directory rules have it (core/xdg_folders.h).
// Nothing here ever writes a file.
#pragma once

#include <string>
#include <vector>

#include "core/malformed_lines.h"
#include "holidays/holiday_table.h"
#include "holidays/region.h"

struct HolidayEnvironment {
  const char* dataHome = nullptr;  // $XDG_DATA_HOME, or null when unset
  const char* dataDirs = nullptr;  // $XDG_DATA_DIRS, or null when unset
  const char* home = nullptr;      // $HOME, or null when unset
};

// HolidayFilePaths: the paths of the region's holiday files, the one that
// wins first (the user's, then $XDG_DATA_DIRS in its order); a path is
// named once.
std::vector<std::string> HolidayFilePaths(const HolidayEnvironment& env, Region region = Region::CN);

// UserHolidayFilePath: the user's own file of the region, the first of
// HolidayFilePaths, the one an import writes; the empty text when the user
// has no data folder.
std::string UserHolidayFilePath(const HolidayEnvironment& env, Region region = Region::CN);

struct LoadedHolidays {
  HolidayTable table;
  // One per malformed line: "<path>:<line>: <problem>; line skipped", and
  // one per file too large to read.
  std::vector<std::string> warnings;
  // The malformed lines of the user's own file (UserHolidayFilePath), so
  // that an import from the same reader can tell those it saw from new
  // ones (core/malformed_lines.h).
  MalformedLines userMalformed;
};

// LoadHolidays: the region's compiled table with the files of
// HolidayFilePaths(env, region) applied over it, as described above.
//
// Notes:    A missing or unreadable file, or one that is not a regular file
//           (a folder, a pipe, a device), is passed over without a warning;
//           a file larger than Qorvel reads (core/file_writing.h) is passed
//           over with one: "cannot read PATH: larger than 4 MiB, the most
//           Qorvel reads of a file; file skipped".
LoadedHolidays LoadHolidays(const HolidayEnvironment& env, Region region = Region::CN);

// ApplyHolidayFiles: LoadHolidays for an explicit list of paths, the one
// that wins first, over `table`.
void ApplyHolidayFiles(const std::vector<std::string>& paths, HolidayTable& table,
                       std::vector<std::string>& warnings);
