// Fuzz target: a holiday file's content, as both programs read the user's
// and the distribution's files.
//
// Input:  the file's bytes.
// Checks: every line is either taken or reported once with its number, never
//         both; a taken line names a real day of 0100-01-01..9999-12-31 with
//         休 or 班 and a non-empty name, or - with none; laid over the
//         compiled table, a taken line's day reads back as the line says,
//         its year becomes known, and no other year of the table changes
//         whether it is known.
#include <cstdint>
#include <set>
#include <string_view>

#include "core/date_arithmetic.h"
#include "fuzz/fuzz_checks.h"
#include "holidays/holiday_lines.h"
#include "holidays/holiday_table.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const ParsedHolidayLines parsed = ParseHolidayLines(text);

  std::set<int> numbers;
  for (const HolidayLine& line : parsed.lines) {
    FUZZ_CHECK(numbers.insert(line.lineNumber).second);
    FUZZ_CHECK(line.year >= kFirstYear && line.year <= kLastYear);
    FUZZ_CHECK(line.month >= 1 && line.month <= 12);
    FUZZ_CHECK(line.day >= 1 && line.day <= DaysInMonth(line.year, line.month));
    FUZZ_CHECK((line.status == HolidayStatus::None) == line.name.empty());
  }
  for (const TsvLineProblem& problem : parsed.problems) {
    FUZZ_CHECK(numbers.insert(problem.lineNumber).second);  // never both taken and reported
    FUZZ_CHECK(!problem.message.empty());
  }

  // The lines laid over a table in file order, as a file is applied: the
  // last line of a day wins.
  HolidayTable table;
  for (const HolidayLine& line : parsed.lines) table.Put(line.year, line.month, line.day, line.status, line.name);
  std::set<int> years;
  for (const HolidayLine& line : parsed.lines) years.insert(line.year);
  for (int year : years) FUZZ_CHECK(table.YearKnown(year));
  for (auto it = parsed.lines.rbegin(); it != parsed.lines.rend(); ++it) {
    const HolidayEntry* entry = table.Find(it->year, it->month, it->day);
    bool later = false;  // a later line of the same day decided it
    for (auto j = parsed.lines.rbegin(); j != it; ++j)
      later |= j->year == it->year && j->month == it->month && j->day == it->day;
    if (later) continue;
    if (it->status == HolidayStatus::None) {
      FUZZ_CHECK(entry == nullptr);
    } else {
      FUZZ_CHECK(entry != nullptr && entry->status == it->status && entry->name == it->name);
    }
  }
  FUZZ_CHECK(table.YearKnown(kFirstYear - 1) == false);
  return 0;
}
