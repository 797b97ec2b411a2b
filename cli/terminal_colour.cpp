#include "cli/terminal_colour.h"

namespace {

// The grid's colours: red RGB(255,0,0), blue RGB(0,0,255), navy RGB(0,0,128),
// orange RGB(255,128,0).
const char* Sequence(GridColour colour) {
  switch (colour) {
    case GridColour::Red: return "\x1b[38;2;255;0;0m";
    case GridColour::Blue: return "\x1b[38;2;0;0;255m";
    case GridColour::Navy: return "\x1b[38;2;0;0;128m";
    case GridColour::Orange: return "\x1b[38;2;255;128;0m";
    case GridColour::Plain: break;
  }
  return "";
}

}  // namespace

std::string Coloured(std::string_view text, GridColour colour, bool useColour) {
  if (!useColour || colour == GridColour::Plain || text.empty()) return std::string(text);
  return std::string(Sequence(colour)) + std::string(text) + "\x1b[0m";
}

std::string ColourName(GridColour colour) {
  switch (colour) {
    case GridColour::Red: return "red";
    case GridColour::Blue: return "blue";
    case GridColour::Navy: return "navy";
    case GridColour::Orange: return "orange";
    case GridColour::Plain: break;
  }
  return "black";
}

bool ShouldUseColour(std::string_view when, bool stdoutIsTerminal, const char* noColorValue) {
  if (when == "always") return true;
  if (when == "never") return false;
  const bool noColor = noColorValue != nullptr && noColorValue[0] != '\0';
  return stdoutIsTerminal && !noColor;
}
