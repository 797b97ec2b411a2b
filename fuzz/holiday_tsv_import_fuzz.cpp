// Fuzz target: importing a holiday arrangement from a file in Qorvel's own tab-separated format, as
// `qorvel-cal holidays import` and the window read it (each input is kept in
// that format, so that every run reaches its reader).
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
  // A leading comment line keeps every input in Qorvel's format (a file
  // starting with "{" or BEGIN: would go to another reader).
  const std::string input = "#\n" + std::string(text);
  CheckImportedArrangement(ReadArrangementText(input));
  return 0;
}
