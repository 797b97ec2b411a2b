// Fuzz target: importing Taiwan's days off from the office calendar's CSV
// (政府行政機關辦公日曆表), as `qorvel-cal holidays import --region TW` and
// the window read it (the header is put before each input, so that every
// run reaches the reader's rows).
//
// Input:  the file's rows, without the header.
// Checks: those of fuzz/arrangement_fuzz.h, for Taiwan.
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/arrangement_fuzz.h"
#include "holiday_import/read_arrangement.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::string input = "\xEF\xBB\xBF西元日期,星期,是否放假,備註\r\n" + std::string(text);
  CheckImportedArrangement(ReadArrangementText(input, Region::TW), Region::TW);
  return 0;
}
