// The calendar's inks (core/palette.h) written as 24-bit ANSI escape
// sequences. Black on the window's white board is the terminal's own
// foreground here, so black texts carry no sequence at all.
#pragma once

#include <string>
#include <string_view>

#include "core/palette.h"

// Coloured: the text between the ink's escape sequence and the reset
// sequence; the text alone for Ink::Black or when colour is off.
std::string Coloured(std::string_view text, Ink ink, bool useColour);

// ColourName: "black", "red", "blue", "navy", "orange", "green", "grey" or "rose",
// for JSON.
std::string ColourName(Ink ink);

// ShouldUseColour: colour for "always", none for "never"; for "auto", colour
// exactly when standard output is a terminal and NO_COLOR is unset or empty
// (the no-color.org convention).
bool ShouldUseColour(std::string_view when, bool stdoutIsTerminal, const char* noColorValue);
