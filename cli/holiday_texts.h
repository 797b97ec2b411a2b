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

// HolidayStatusText: the years known and where each comes from (built in,
// each distribution file, the user's file), and, when the year of `now` or
// (from 1 November) the next year is not known, that it is not and how to
// import it.
std::string HolidayStatusText(const HolidayEnvironment& env, DateValue now);

// HolidayListText: each holiday period with a day in the year (its name,
// first and last day, number of days) and each make-up working day; for a
// year not known, that it is not.
std::string HolidayListText(int year, const ScriptConverter& script);

// HolidayExportText: the year's days (those of its periods, whole, and its
// make-up working days) as a per-year JSON file ("json"), in Qorvel's
// tab-separated format ("tsv"), or as the iCalendar periods of `ics`
// ("ics"). Throws CliError for a year not known.
std::string HolidayExportText(int year, const std::string& format, std::time_t stamp, const ScriptConverter& script);
