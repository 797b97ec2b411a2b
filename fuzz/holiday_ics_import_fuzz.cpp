// Fuzz target: importing a holiday arrangement from an iCalendar file, as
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
  // Inputs that would be read as another format are made iCalendar by a
  // leading BEGIN:VCALENDAR line, so that every run reaches libical.
  const bool ics = text.starts_with("BEGIN:VCALENDAR") || text.starts_with("BEGIN:VEVENT");
  const std::string input = ics ? std::string(text) : "BEGIN:VCALENDAR\r\n" + std::string(text);
  CheckImportedArrangement(ReadArrangementText(input));
  return 0;
}
