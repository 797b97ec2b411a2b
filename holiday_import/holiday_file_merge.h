// MergeArrangement: the user's holiday file with an imported year's
// arrangement put in.
//
// Given:    text      the user's file as it is (may be empty)
//           year      the year the import covers
//           days      the checked days (check_arrangement.h), date order
//           removals  days of `year` that the lower layers (the compiled
//                     table, the distribution's files) list and the import
//                     does not: written with status -, so the year is
//                     replaced whole in force, not only in the file
//           comment   the comment line put above the year's lines, without
//                     "# " and line end
// Returns:  the new text of the file.
// Notes:    Every line of `year` goes (a malformed line stays, being no
//           day's), and so does an earlier import's comment of the year
//           (one starting "# YEAR: imported from "); the comment and the
//           year's new lines, date order, take the place of the first line
//           removed (the end of the file when none was). A day of another
//           year (a neighbouring year's days in the same file) replaces the
//           first line of its date in place, later lines of that date going;
//           a day without a line, or whose line is in the block of an
//           earlier import of the year (right after its comment), is written
//           in the block with the year's lines, in date order. Every
//           other line, comment and byte stays as it was.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "holiday_import/imported_arrangement.h"

std::string MergeArrangement(std::string_view text, int year, const std::vector<ImportedDay>& days,
                             const std::vector<ImportedDay>& removals, std::string_view comment);

// ImportComment: "YEAR: imported from SOURCE on DATE", SOURCE's control
// characters written as '?', so that the comment stays one line.
std::string ImportComment(int year, std::string_view source, std::string_view importDate);
