// Fuzz target: importing a holiday arrangement from a JSON file of either
// shape (per-year days, or maps of dates), as `qorvel-cal holidays import`
// and the window read it (each input is kept in that format, so that every
// run reaches its reader).
//
// Input:  the file's bytes.
// Checks: those of fuzz/arrangement_fuzz.h.
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/arrangement_fuzz.h"
#include "holiday_import/read_arrangement.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  // Inputs that would be read as another format are made JSON by a leading
  // "{", so that every run reaches the JSON reader.
  const std::size_t first = text.find_first_not_of(" \t\r\n");
  const bool json = first != std::string_view::npos && (text[first] == '{' || text[first] == '[');
  const std::string input = json ? std::string(text) : "{" + std::string(text);
  CheckImportedArrangement(ReadArrangementText(input));
  return 0;
}
