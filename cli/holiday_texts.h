// What `qorvel-cal holidays` prints: the report of an import, the years the
// holiday files know, a year's periods, and a year's arrangement written out
// in the shapes it is imported from.
#pragma once

#include <ctime>
#include <string>

#include "script/script_converter.h"
#include "core/date_value.h"
#include "holiday_import/holiday_import.h"
#include "holidays/holiday_files.h"

// ImportReport: per file its year and number of days (and what was
// skipped), then each change ("+ 2027-01-01 休 元旦", "- 2026-01-04 班 元旦",
// "~ 2025-10-06 休 中秋节 (was 休 国庆节)"), then the count and whether the
// file was written (dryRun: that nothing was).
std::string ImportReport(const HolidayImportPlan& plan, bool dryRun, const ScriptConverter& script);

// ImportChangeLines: ImportReport up to its last line: the files' lines and
// the changes; ImportCounts: "28 added, 0 removed, 0 changed".
std::string ImportChangeLines(const HolidayImportPlan& plan, const ScriptConverter& script);
std::string ImportCounts(const HolidayImportPlan& plan);

// HolidayStatusText: the region's years known and where each comes from
// (built in, each distribution file, the user's file), and, when the year of
// `now` or (from 1 November) the next year is not known, that it is not and
// how to fetch it (qorvel-cal holidays update, for a region that has a
// source) or import it. For another region than the mainland it names the
// region first, then the years its law's rules cover (rules: 1999..9999),
// and says of each of those years whether its announced days are known or
// which are missing (2027: 2027年增补假日未知; once they are announced,
// import them: qorvel-cal holidays import FILE --region HK). The Chinese
// texts in `script`.
std::string HolidayStatusText(const HolidayEnvironment& env, Region region, DateValue now,
                              const ScriptConverter& script);

// HolidayListText: each holiday period with a day in the year (its name,
// first and last day, number of days) and each make-up working day; for a
// year not known, that it is not. A region's year whose rules hold but
// whose announced days are not known lists its rule-made days and a last
// line of what is missing (MissingAnnouncementsText).
std::string HolidayListText(int year, const ScriptConverter& script);

// HolidayExportText: the year's days (those of its periods, whole, and its
// make-up working days) as a per-year JSON file ("json"), in Qorvel's
// tab-separated format ("tsv"), or as the iCalendar periods of `ics`
// ("ics"). Throws CliError for a year not known, unless the region's rules
// hold for it: then its rule-made days are written.
std::string HolidayExportText(int year, const std::string& format, std::time_t stamp, const ScriptConverter& script);
