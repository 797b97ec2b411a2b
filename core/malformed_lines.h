// The malformed lines of a user's file that a reader saw, so that a writer
// can tell a file that became malformed after it was read (a file cut
// short, another program's garbage) from one that had such lines all along,
// which a change keeps byte for byte. No Qt.
#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/tsv_warning.h"

// MalformedLines: the contents of the malformed lines a reader found, each
// as often as it occurs (a line's number changes when lines above it come
// or go; its content does not).
using MalformedLines = std::multiset<std::string>;

// MalformedLinesOf: the lines of `text` that a format's reader found
// malformed, named by `problems` (their line numbers, core/tsv_lines.h).
MalformedLines MalformedLinesOf(std::string_view text, const std::vector<TsvLineProblem>& problems);

// UnseenMalformedLine: the first of `problems` in `text` whose line is not
// among `seen` (each seen line answers for one line of the same content),
// as the reason a change is refused: "PATH:LINE: MESSAGE; the file changed
// since it was read, so it is not replaced"; the empty text when every
// malformed line was seen.
std::string UnseenMalformedLine(const std::string& path, std::string_view text,
                                const std::vector<TsvLineProblem>& problems, const MalformedLines& seen);
