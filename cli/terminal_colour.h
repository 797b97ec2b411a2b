// The colours of the month grid, written as 24-bit ANSI escape sequences.
// Black on the window's white board is the terminal's own foreground here, so
// black texts carry no sequence at all.
#pragma once

#include <string>
#include <string_view>

enum class GridColour { Plain, Red, Blue, Navy, Orange };

// Coloured: the text between the colour's escape sequence and the reset
// sequence; the text alone for GridColour::Plain or when colour is off.
std::string Coloured(std::string_view text, GridColour colour, bool useColour);

// ColourName: "black" (plain), "red", "blue", "navy" or "orange", for JSON.
std::string ColourName(GridColour colour);

// ShouldUseColour: colour for "always", none for "never"; for "auto", colour
// exactly when standard output is a terminal and NO_COLOR is unset or empty
// (the no-color.org convention).
bool ShouldUseColour(std::string_view when, bool stdoutIsTerminal, const char* noColorValue);
