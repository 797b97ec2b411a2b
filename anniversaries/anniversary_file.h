// The anniversary file, qorvel/anniversaries.tsv in the user's XDG data
// folder: one anniversary a line, three columns separated by tabs:
//
//   date        a lunar or Gregorian month and day (anniversary_date.h)
//   first year  the year it began, 100..9999 (lunar for a lunar date), or
//               empty
//   name        printable UTF-8 text, e.g. 妈妈生日
//
// Blanks around a column are ignored. Blank lines and lines starting with #
// are kept as they are; so is a malformed line, which is reported once (with
// its line number) and otherwise passed over. Editing the text adds or
// removes whole lines and leaves every other byte as it was.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "anniversaries/anniversary.h"
#include "core/tsv_warning.h"

struct ParsedAnniversaries {
  std::vector<Anniversary> anniversaries;  // in file order
  std::vector<TsvLineProblem> problems;    // e.g. bad date "八月卅一"
};

// ParseAnniversaries: the anniversaries of the file's text (UTF-8; a
// leading byte-order mark is skipped, lines may end in LF or CR LF:
// core/tsv_lines.h).
ParsedAnniversaries ParseAnniversaries(std::string_view text);

// AnniversaryLine: the line that names `a` (date in Chinese for a lunar
// date, digits for a Gregorian one), without its line end.
std::string AnniversaryLine(const Anniversary& a);

// WithAnniversaryAdded: the text with the line of `a` appended, ended as
// the text's lines end (CR LF when its first line does, else LF); a last
// line without an end gets one first (an LF alone after a closing CR).
std::string WithAnniversaryAdded(std::string_view text, const Anniversary& a);

// WithAnniversaryRemoved: the text without the first line that names `a`
// (in whatever form), or nothing when no line does.
std::optional<std::string> WithAnniversaryRemoved(std::string_view text, const Anniversary& a);
