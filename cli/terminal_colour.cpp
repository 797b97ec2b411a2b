#include "cli/terminal_colour.h"

std::string Coloured(std::string_view text, Ink ink, bool useColour) {
  if (!useColour || ink == Ink::Black || text.empty()) return std::string(text);
  const Rgb c = InkRgb(ink);
  return "\x1b[38;2;" + std::to_string(c.red) + ";" + std::to_string(c.green) + ";" + std::to_string(c.blue) +
         "m" + std::string(text) + "\x1b[0m";
}

std::string ColourName(Ink ink) {
  switch (ink) {
    case Ink::Red: return "red";
    case Ink::Blue: return "blue";
    case Ink::Navy: return "navy";
    case Ink::Orange: return "orange";
    case Ink::Green: return "green";
    case Ink::Grey: return "grey";
    case Ink::Rose: return "rose";
    case Ink::Black: break;
  }
  return "black";
}

bool ShouldUseColour(std::string_view when, bool stdoutIsTerminal, const char* noColorValue) {
  if (when == "always") return true;
  if (when == "never") return false;
  const bool noColor = noColorValue != nullptr && noColorValue[0] != '\0';
  return stdoutIsTerminal && !noColor;
}
