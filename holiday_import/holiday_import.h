// Importing published holiday arrangements into the user's holiday file,
// $XDG_DATA_HOME/qorvel/holidays.tsv: what both faces (qorvel-cal holidays
// import, the window's 导入节假日安排…) do.
//
// PlanHolidayImport reads and checks every file first; one that cannot be
// read or fails a check refuses the whole import with one line naming the
// file (and the date at fault), and nothing is written. Each file's year
// (check_arrangement.h) is replaced whole, its neighbouring years' days day
// by day (holiday_file_merge.h), the files in the order given. The changes
// are those of the table in force (the compiled table, the distribution's
// files and the user's file together); when there are none the file is not
// written at all, so importing the same file again changes nothing.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "holidays/holiday_files.h"
#include "holidays/holiday_table.h"

struct HolidayChange {
  int year = 0, month = 0, day = 0;
  std::optional<HolidayEntry> before, after;  // nullopt: not listed
};

struct ImportedFileSummary {
  std::string path;      // as given
  int year = 0;          // the year it covers
  std::size_t days = 0;  // days taken
  std::string skipped;   // what was skipped, or empty
  std::vector<std::string> skippedDates;  // the days skipped, YYYY-MM-DD
};

struct HolidayImportPlan {
  std::string error;                        // one line; when set nothing else is
  std::string userFile;                     // the path written
  std::vector<ImportedFileSummary> files;
  std::vector<HolidayChange> changes;       // date order
  std::string oldText, newText;             // the user's file before and after
};

// PlanHolidayImport: what importing `paths` would do.
//
// Given:    paths        the files, in order
//           env          where the holiday files are (the user's file is
//                        the one under $XDG_DATA_HOME, or ~/.local/share)
//           importDate   the day of the import, YYYY-MM-DD, for the comment
HolidayImportPlan PlanHolidayImport(const std::vector<std::string>& paths, const HolidayEnvironment& env,
                                    std::string_view importDate);

// CarryOutHolidayImport: writes the plan's new text over the user's file
// atomically (core/file_writing.h) when it has changes; the empty text, or
// the reason the file could not be written (then it is as it was).
std::string CarryOutHolidayImport(const HolidayImportPlan& plan);
