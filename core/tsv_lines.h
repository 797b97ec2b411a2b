// TsvDataLines: the lines of a user's tab-separated file that hold data
// (the holiday files, the anniversary file).
//
// Given:    text   the file's content, UTF-8 (core/file_writing.h reads it)
// Returns:  in file order, each line that is neither blank nor a comment:
//           its number, where it starts in `text` and its length there with
//           its line end, and its content without the line end.
// Notes:    A leading byte-order mark is skipped; a later line that starts
//           with one keeps it in its content. A line ends with LF or CR LF;
//           the last line may end with neither, or with a CR alone (a file
//           whose last CR LF lost its LF). Any other CR stays in the
//           content. Blank lines (only blanks and tabs) and comments (#
//           after any blanks and tabs) are passed over but counted, so a
//           number is the line an editor shows. The views point into
//           `text`. A format's own header line is for its reader to skip.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

struct TsvLine {
  int number = 0;            // 1 = the first line
  std::size_t start = 0;     // where the line starts in the text, a byte-order mark counted
  std::size_t length = 0;    // with its line end, so erasing start..start+length removes it whole
  std::string_view content;  // without its line end
};

std::vector<TsvLine> TsvDataLines(std::string_view text);
