// `qorvel-cal export`: one row per day of a Gregorian date range inside the
// lunar year table's 1881-01-30..2060-12-31, with fixed columns:
//
//   date weekday lunarLine lunarYear lunarMonth lunarDay leap monthLength
//   yearPair monthPair dayPair zodiac officer solarTerm lunarFestival
//   gregorianFestival
//
// The lunar columns come from the lunar year table, like the grid's lower
// line (lunarLine); the pairs (at 00:00), zodiac and officer only for the
// years 1901..2048, as the grid shows them, and are empty otherwise.
#pragma once

#include <functional>
#include <string>

#include "cli/date_input.h"
#include "core/date_value.h"

struct ExportRow {
  DateValue date = 0;
  int year = 0, month = 0, day = 0;
  std::string weekday;
  std::string lunarLine;
  int lunarYear = 0, lunarMonth = 0, lunarDay = 0;
  bool leap = false;
  int monthLength = 0;
  std::string yearPair, monthPair, dayPair;
  std::string zodiac;
  std::string officer;
  std::string solarTerm;
  std::string lunarFestival, gregorianFestival;
};

// The column names, in order, as the TSV header and the JSON keys.
extern const char* const kExportColumns[16];

// CheckExportRange: throws CliError unless from <= to and both lie in
// 1881-01-30..2060-12-31.
void CheckExportRange(const GregorianDay& from, const GregorianDay& to);

// ForEachExportRow: calls `row` for every day from `from` to `to`, in order.
void ForEachExportRow(const GregorianDay& from, const GregorianDay& to,
                      const std::function<void(const ExportRow&)>& row);

// ExportTsv: a header line of column names, then one tab-separated line per
// day; the leap flag is 1 or 0, empty texts are empty fields.
std::string ExportTsv(const GregorianDay& from, const GregorianDay& to);

// ExportJson: a JSON array of one object per day (one object per line), keyed
// by the column names; leap is a boolean, empty texts are null.
std::string ExportJson(const GregorianDay& from, const GregorianDay& to);
