// Fuzz target: the user's anniversary file, as both programs read it and as
// the window edits it.
//
// Input:  the file's bytes.
// Checks: every line is taken or reported once, as it is when read alone; a
//         taken anniversary is well formed, its date reads back from both
//         its written forms and its line reads back as itself; in a year
//         taken from the input and its neighbours, its day is a day at 00:00
//         of 0100-01-01..9999-12-31 by the rules (a leap month missing that
//         year falls on the ordinary month, a day past the month's end on
//         its last day), and the year's occurrences are exactly the days
//         that fall in that Gregorian year; adding a line and removing an
//         anniversary keep every other line byte for byte and its reading.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "anniversaries/anniversary_date.h"
#include "anniversaries/anniversary_day.h"
#include "anniversaries/anniversary_file.h"
#include "anniversaries/anniversary_occurrences.h"
#include "core/date_arithmetic.h"
#include "core/printable_text.h"
#include "fuzz/fuzz_checks.h"
#include "lunar_service/lunar_service.h"

namespace {

constexpr std::string_view kByteOrderMark = "\xef\xbb\xbf";

// The occurrences are worked out for this many anniversaries at most: each
// lunar one costs a few conversions.
constexpr std::size_t kMostPlaced = 8;

// RawLines: the text's lines after a leading byte-order mark, each with its
// line end.
std::vector<std::string_view> RawLines(std::string_view text) {
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    const std::size_t length = end == std::string_view::npos ? text.size() : end + 1;
    lines.push_back(text.substr(0, length));
    text.remove_prefix(length);
  }
  return lines;
}

bool SameProblems(const std::vector<TsvLineProblem>& x, const std::vector<TsvLineProblem>& y, int shiftFrom = 0) {
  if (x.size() != y.size()) return false;
  for (std::size_t i = 0; i < x.size(); ++i) {
    // A line after a removed one is read one line earlier.
    const int expected = shiftFrom > 0 && x[i].lineNumber > shiftFrom ? x[i].lineNumber - 1 : x[i].lineNumber;
    if (expected != y[i].lineNumber || x[i].message != y[i].message) return false;
  }
  return true;
}

void CheckWellFormed(const Anniversary& a) {
  const bool lunar = a.date.calendar == AnniversaryCalendar::Lunar;
  FUZZ_CHECK(a.date.month >= 1 && a.date.month <= 12);
  FUZZ_CHECK(a.date.day >= 1 && a.date.day <= (lunar ? 30 : DaysInMonth(2000, a.date.month)));
  FUZZ_CHECK(lunar || !a.date.leap);
  FUZZ_CHECK(a.firstYear == 0 || (a.firstYear >= kFirstYear && a.firstYear <= kLastYear));
  FUZZ_CHECK(!a.name.empty() && IsPrintableText(a.name));
  FUZZ_CHECK(a.name.front() != ' ' && a.name.back() != ' ');

  FUZZ_CHECK(ParseAnniversaryDate(AnniversaryDateCode(a.date)) == a.date);
  FUZZ_CHECK(ParseAnniversaryDate(AnniversaryDateText(a.date)) == a.date);
  const ParsedAnniversaries line = ParseAnniversaries(AnniversaryLine(a));
  FUZZ_CHECK(line.problems.empty() && line.anniversaries.size() == 1 && line.anniversaries[0] == a);
}

// CheckDay: the day of `date` in its year `year` (lunar or Gregorian) keeps
// the rules.
void CheckDay(const AnniversaryDate& date, int year) {
  const std::optional<AnniversaryDayResult> got = AnniversaryDay(date, year);
  if (date.calendar == AnniversaryCalendar::Gregorian) {
    FUZZ_CHECK(got.has_value());
    FUZZ_CHECK(got->day == MakeDate(year, date.month, std::min(date.day, DaysInMonth(year, date.month)), 0, 0, 0));
    return;
  }
  // Only the last months of lunar year 9999 lie past 9999-12-31.
  if (!got) {
    FUZZ_CHECK(year == kLastYear);
    return;
  }
  FUZZ_CHECK(got->day >= kFirstDate && got->day <= kLastDate && got->day == std::floor(got->day));
  // Lunar year Y runs from January or February of Y into the next year.
  FUZZ_CHECK(YearOf(got->day) == year || YearOf(got->day) == year + 1);
  DateValue leapStart = 0;
  const bool hasLeap = LunarToSolar(year, date.month, 1, true, leapStart) == kLunarConverted;
  const LunarDate lunar = SolarToLunar(got->day);
  FUZZ_CHECK(lunar == got->fallsOn);
  FUZZ_CHECK(lunar.year == year && lunar.month == date.month && lunar.leap == (date.leap && hasLeap));
  FUZZ_CHECK(lunar.day == std::min(date.day, LunarMonthDays(year, date.month, lunar.leap)));
}

// CheckYear: the occurrences of `list` in Gregorian year `year` are the days
// of its years that lie in `year`, each once, in date order.
void CheckYear(const std::vector<Anniversary>& list, int year) {
  const std::vector<AnniversaryOccurrence> found = AnniversariesInYear(list, year);
  for (std::size_t k = 0; k < found.size(); ++k) {
    const AnniversaryOccurrence& o = found[k];
    FUZZ_CHECK(o.index < list.size());
    const Anniversary& a = list[o.index];
    FUZZ_CHECK(o.day >= kFirstDate && o.day <= kLastDate && o.day == std::floor(o.day) && YearOf(o.day) == year);
    FUZZ_CHECK(k == 0 || found[k - 1].day <= o.day);
    FUZZ_CHECK(a.firstYear == 0 ? o.count == -1 : o.count == o.year - a.firstYear && o.count >= 0);
    // The title is the name, less a closing 生日 (six bytes) when it counts years.
    FUZZ_CHECK(IsPrintableText(o.title) && o.title.starts_with(a.name.substr(0, a.name.size() > 6 ? a.name.size() - 6 : 0)));
  }
  for (std::size_t i = 0; i < list.size(); ++i) {
    const Anniversary& a = list[i];
    const bool lunar = a.date.calendar == AnniversaryCalendar::Lunar;
    for (int marked = lunar ? year - 1 : year; marked <= year; ++marked) {
      const std::optional<AnniversaryDayResult> day = AnniversaryDay(a.date, marked);
      const bool falls = day && YearOf(day->day) == year && (a.firstYear == 0 || marked >= a.firstYear);
      const auto n = std::count_if(found.begin(), found.end(), [&](const AnniversaryOccurrence& o) {
        return o.index == i && o.year == marked;
      });
      FUZZ_CHECK(n == (falls ? 1 : 0));
      if (falls) {
        const auto o = std::find_if(found.begin(), found.end(), [&](const AnniversaryOccurrence& o) {
          return o.index == i && o.year == marked;
        });
        FUZZ_CHECK(o->day == day->day && o->fallsOn == day->fallsOn);
      }
    }
    // A Gregorian anniversary falls once in each year from its first.
    if (!lunar && (a.firstYear == 0 || a.firstYear <= year))
      FUZZ_CHECK(std::count_if(found.begin(), found.end(), [&](const AnniversaryOccurrence& o) { return o.index == i; }) == 1);
  }
  for (const AnniversaryOccurrence& o : found) {
    const bool lunar = list[o.index].date.calendar == AnniversaryCalendar::Lunar;
    FUZZ_CHECK(o.year == year || (lunar && o.year == year - 1));
  }
}

void CheckAdded(std::string_view text, const ParsedAnniversaries& before, const Anniversary& a) {
  const std::string added = WithAnniversaryAdded(text, a);
  FUZZ_CHECK(added.starts_with(text));  // every byte kept
  const std::string line = AnniversaryLine(a);
  const std::string_view tail = std::string_view(added).substr(text.size());
  FUZZ_CHECK(tail.find(line) != std::string_view::npos);
  const ParsedAnniversaries after = ParseAnniversaries(added);
  std::vector<Anniversary> expected = before.anniversaries;
  expected.push_back(a);
  FUZZ_CHECK(after.anniversaries == expected);
  FUZZ_CHECK(SameProblems(before.problems, after.problems));
}

// CheckRemoved: removing `a` takes out the first line that reads as `a`,
// whole, and nothing else.
void CheckRemoved(std::string_view text, const ParsedAnniversaries& before, const Anniversary& a) {
  const std::optional<std::string> removed = WithAnniversaryRemoved(text, a);
  const auto first = std::find(before.anniversaries.begin(), before.anniversaries.end(), a);
  FUZZ_CHECK(removed.has_value() == (first != before.anniversaries.end()));
  if (!removed) return;

  const std::vector<std::string_view> lines = RawLines(text);
  std::size_t gone = lines.size();
  for (std::size_t k = 0; k < lines.size() && gone == lines.size(); ++k) {
    const ParsedAnniversaries alone = ParseAnniversaries("\n" + std::string(lines[k]));
    if (alone.anniversaries.size() == 1 && alone.anniversaries[0] == a) gone = k;
  }
  FUZZ_CHECK(gone < lines.size());
  std::string expectedText(text.starts_with(kByteOrderMark) ? kByteOrderMark : "");
  for (std::size_t k = 0; k < lines.size(); ++k)
    if (k != gone) expectedText += lines[k];
  FUZZ_CHECK(*removed == expectedText);

  // A byte-order mark that begins the second line would begin the file
  // once the first line is gone, and be skipped there: that line's reading
  // may change, its bytes do not.
  if (gone == 0 && !text.starts_with(kByteOrderMark) && lines.size() > 1 && lines[1].starts_with(kByteOrderMark)) return;
  const ParsedAnniversaries after = ParseAnniversaries(*removed);
  std::vector<Anniversary> expected = before.anniversaries;
  expected.erase(expected.begin() + (first - before.anniversaries.begin()));
  FUZZ_CHECK(after.anniversaries == expected);
  FUZZ_CHECK(SameProblems(before.problems, after.problems, static_cast<int>(gone) + 1));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const ParsedAnniversaries parsed = ParseAnniversaries(text);

  // Each line read alone (after an empty first line, so that a byte-order
  // mark of a later line stays part of it) is taken or reported as in the
  // whole file; blank lines and comments are neither.
  const std::vector<std::string_view> lines = RawLines(text);
  std::size_t taken = 0, reported = 0;
  for (std::size_t k = 0; k < lines.size(); ++k) {
    const ParsedAnniversaries alone = ParseAnniversaries("\n" + std::string(lines[k]));
    FUZZ_CHECK(alone.anniversaries.size() + alone.problems.size() <= 1);
    if (!alone.anniversaries.empty()) {
      FUZZ_CHECK(taken < parsed.anniversaries.size() && parsed.anniversaries[taken] == alone.anniversaries[0]);
      ++taken;
    }
    if (!alone.problems.empty()) {
      FUZZ_CHECK(reported < parsed.problems.size());
      FUZZ_CHECK(parsed.problems[reported].lineNumber == static_cast<int>(k) + 1);
      FUZZ_CHECK(parsed.problems[reported].message == alone.problems[0].message && !alone.problems[0].message.empty());
      ++reported;
    }
  }
  FUZZ_CHECK(taken == parsed.anniversaries.size() && reported == parsed.problems.size());

  for (const Anniversary& a : parsed.anniversaries) CheckWellFormed(a);

  // The year: the first first year given, else one made from the bytes.
  std::vector<Anniversary> placed(parsed.anniversaries.begin(),
                                  parsed.anniversaries.begin() + std::min(parsed.anniversaries.size(), kMostPlaced));
  int year = 0;
  for (const Anniversary& a : placed)
    if (year == 0) year = a.firstYear;
  if (year == 0) {
    unsigned sum = 0;
    for (unsigned char c : text) sum = sum * 31 + c;
    year = kFirstYear + static_cast<int>(sum % (kLastYear - kFirstYear + 1));
  }
  for (int y = std::max(year - 1, kFirstYear); y <= std::min(year + 1, kLastYear); ++y) {
    for (const Anniversary& a : placed) CheckDay(a.date, y);
    CheckYear(placed, y);
  }

  // Edits: one anniversary of the file added again and removed, and one
  // the file may not hold.
  const Anniversary other{{AnniversaryCalendar::Lunar, 4, 30, true}, 0, "fuzz"};
  CheckAdded(text, parsed, other);
  CheckRemoved(text, parsed, other);
  if (!parsed.anniversaries.empty()) {
    CheckAdded(text, parsed, parsed.anniversaries.back());
    CheckRemoved(text, parsed, parsed.anniversaries.back());
  }
  return 0;
}
