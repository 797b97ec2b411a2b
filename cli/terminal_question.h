// AskOnTerminal: a yes-or-no question to the user at a terminal, as
// qorvel-cal holidays update asks before it writes.
//
// Given:    in, out, err  the terminal's streams (standard input, output,
//                         error)
//           shown         what the question is about, written to `out`
//           question      written to `err`, without a line end
// Returns:  true for y or yes (any case, blanks around it) or 是; false for
//           anything else, an empty line and the end of input included.
#pragma once

#include <istream>
#include <ostream>
#include <string_view>

bool AskOnTerminal(std::istream& in, std::ostream& out, std::ostream& err, std::string_view shown,
                   std::string_view question);
