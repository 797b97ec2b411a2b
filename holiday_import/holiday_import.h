// Importing published holiday arrangements into the user's holiday file of
// a region, $XDG_DATA_HOME/qorvel/holidays.tsv for the mainland,
// holidays-hk.tsv .. for the others (holidays/holiday_files.h): what both
// faces (qorvel-cal holidays import, the window's 导入节假日安排…) do.
//
// PlanHolidayImport reads and checks every file first (ImportHolidays does
// it again under the user's file's lock, and writes); one that cannot be
// read or fails a check refuses the whole import with one line naming the
// file (and the date at fault), and nothing is written. Each file's year
// (check_arrangement.h) is replaced whole, its neighbouring years' days day
// by day (holiday_file_merge.h), the files in the order given. The changes
// are those of the table in force (the compiled table, the distribution's
// files and the user's file together); when there are none the file is not
// written at all, so importing the same file again changes nothing.
//
// Another region's file covers every year it lists a day of, each replaced
// whole (check_arrangement.h). Its days are laid over the days the region's
// law makes by rule (holidays/holiday_calendar.h): a rule-made day the file
// leaves out stays, unless the file lists that holiday's name on another
// day of the year; then the holiday has moved, the rule-made day is removed
// (status -) and a warning names it. The changes are those of the region's
// calendar, rule-made days included, and a year whose announced days become
// known is a change too, so the file is written for it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/malformed_lines.h"
#include "holidays/holiday_files.h"
#include "holidays/holiday_table.h"
#include "holidays/region.h"

struct HolidayChange {
  int year = 0, month = 0, day = 0;
  std::optional<HolidayEntry> before, after;  // nullopt: not listed
};

struct ImportedFileSummary {
  std::string path;      // as given
  int year = 0;          // the year it covers (another region's file: the first)
  std::vector<int> years;  // every year it covers
  std::size_t days = 0;  // days taken
  std::string skipped;   // what was skipped, or empty
  std::vector<std::string> skippedDates;  // the days skipped, YYYY-MM-DD
  // One line per rule-made holiday the file moves: "2026-09-26 中秋節翌日,
  // made by the rules, is left out, and the file lists 中秋節翌日 on
  // 2026-09-28: the holiday moves there".
  std::vector<std::string> warnings;
};

struct HolidayImportPlan {
  std::string error;                        // one line; when set nothing else is
  std::string userFile;                     // the path written
  std::vector<ImportedFileSummary> files;
  std::vector<HolidayChange> changes;       // date order
  std::vector<int> yearsNowKnown;           // another region's years whose announced days become known
  std::string oldText, newText;             // the user's file before and after
};

// ArrangementSource: what an import reads: a file, or a text already
// fetched (holiday_update.h) under the name it came by, its address.
struct ArrangementSource {
  std::string name;                 // the path, or the address; the report and the file's comment name it
  std::optional<std::string> text;  // the content when already read; none: read the file `name`
};

// PlanHolidayImport: what importing `paths` would do, the user's file read
// as it is now (a dry run; ImportHolidays imports).
//
// Given:    paths        the files, in order
//           env          where the holiday files are (the user's file is
//                        the one under $XDG_DATA_HOME, or ~/.local/share)
//           importDate   the day of the import, YYYY-MM-DD, for the comment
//           region       the region whose days the files hold, and whose
//                        file is written
HolidayImportPlan PlanHolidayImport(const std::vector<std::string>& paths, const HolidayEnvironment& env,
                                    std::string_view importDate, Region region = Region::CN);

// PlanArrangementImport: PlanHolidayImport of files or fetched texts. A
// fetched text is named in the comment above its year's lines by its whole
// address; a file by the last part of its path.
HolidayImportPlan PlanArrangementImport(const std::vector<ArrangementSource>& sources, const HolidayEnvironment& env,
                                        std::string_view importDate, Region region = Region::CN);

// PlanWrites: the plan changes the days in force or the years known, so
// that carrying it out writes the file.
bool PlanWrites(const HolidayImportPlan& plan);

struct HolidayImportResult {
  HolidayImportPlan plan;  // as made from the user's file under its lock
  // Empty when the import is done (written when PlanWrites); else one
  // line, and the user's file is as it was: the plan's error, the file
  // busy with another writer, a malformed line not seen before, or why it
  // could not be written.
  std::string failure;
};

// ImportHolidays: PlanHolidayImport made and carried out as one change of
// the user's file (core/file_change.h): the file is read under its lock,
// so a year another import or the window wrote meanwhile stays, and
// replaced atomically.
//
// Given:    as PlanHolidayImport, and
//           seen   the malformed lines of the user's file as its reader
//                  saw them (core/malformed_lines.h), or null: then any
//                  malformed line is kept as it is; given, a malformed line
//                  the reader did not see refuses the import
HolidayImportResult ImportHolidays(const std::vector<std::string>& paths, const HolidayEnvironment& env,
                                   std::string_view importDate, Region region = Region::CN,
                                   const MalformedLines* seen = nullptr);

// ImportArrangements: ImportHolidays of files or fetched texts.
//
// Given:    as ImportHolidays, and
//           shown  the changes the user was shown and agreed to, or null:
//                  given, a plan made under the lock that changes other
//                  days (another writer changed the file since) is refused
//                  ("PATH changed since its changes were shown; run it
//                  again"), and nothing is written
HolidayImportResult ImportArrangements(const std::vector<ArrangementSource>& sources, const HolidayEnvironment& env,
                                       std::string_view importDate, Region region = Region::CN,
                                       const MalformedLines* seen = nullptr,
                                       const std::vector<HolidayChange>* shown = nullptr);

// SameChanges: the same days, each with the same entries before and after.
bool SameChanges(const std::vector<HolidayChange>& a, const std::vector<HolidayChange>& b);
