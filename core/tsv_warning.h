// What a malformed line of a user's tab-separated file is reported as.
//
// A reader of such a file skips a malformed line and counts the rest; each
// face prints one warning for it (qorvel-cal on standard error, the window in
// the message log), in the form an editor or a compiler's output uses, so a
// user can go to the line.
#pragma once

#include <string>
#include <string_view>

struct TsvLineProblem {
  int lineNumber = 0;   // 1 = the first line
  std::string message;  // what is wrong, e.g. bad date "2027-02-30": no such day
};

// TsvLineWarning: "<path>:<line>: <message>; line skipped".
std::string TsvLineWarning(const std::string& path, const TsvLineProblem& problem);

// QuotedColumn: a column as a problem's message names it, in double quotes.
std::string QuotedColumn(std::string_view column);
