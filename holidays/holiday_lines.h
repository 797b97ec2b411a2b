// ParseHolidayLines: the lines of a holiday file, the format of the data
// compiled into Qorvel and of the files a user or a distribution adds.
//
// Given:    text   the file's content, UTF-8 (a leading byte-order mark is
//                  skipped; lines may end in LF or CR LF: core/tsv_lines.h)
// Returns:  the good lines in file order, and one problem per malformed
//           line, each with its line number (1 = the first line)
// Notes:    One day a line, three columns separated by tabs:
//             date     YYYY-MM-DD, a real day of 0100-01-01..9999-12-31
//             status   休 (a day off), 班 (a make-up working day), 半
//                      (an afternoon off: Macau's), or -
//                      (the day follows the ordinary week: it removes a
//                      day listed before)
//             holiday  the name of the holiday, e.g. 春节; needed for 休,
//                      班 and 半, ignored (and may be left out) for -
//           Blanks around a column are ignored. Empty lines, lines starting
//           with # and the header line "date status holiday" are skipped.
//           A malformed line is left out and the rest still counts. A name
//           must be valid UTF-8 without control characters, since every face
//           prints it (a terminal would obey an escape sequence in it).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/tsv_warning.h"
#include "holidays/holiday_status.h"

struct HolidayLine {
  int lineNumber = 0;
  int year = 0, month = 0, day = 0;
  HolidayStatus status = HolidayStatus::None;  // None for -
  std::string name;                            // empty for -
};

struct ParsedHolidayLines {
  std::vector<HolidayLine> lines;
  std::vector<TsvLineProblem> problems;  // e.g. unknown status "x" (expected 休, 班 or -)
};

ParsedHolidayLines ParseHolidayLines(std::string_view text);
