// TsvColumns: the columns of one line of a user's tab-separated file.
//
// Given:    line   the line's content, without its line end
// Returns:  the texts between the tabs, in order, each without the blanks
//           (U+0020) around it: "a\t b \t" gives "a", "b" and "".
// Notes:    A line without a tab is one column. Only blanks are trimmed, so
//           a column's other characters (a CR in its middle, a control
//           character) reach the format's checks unchanged. The views point
//           into `line`.
#pragma once

#include <string_view>
#include <vector>

std::vector<std::string_view> TsvColumns(std::string_view line);
