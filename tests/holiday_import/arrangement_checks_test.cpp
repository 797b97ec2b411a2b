// What an import refuses, with one line naming the date and the reason, and
// what it skips or keeps as redundant.
#include <filesystem>
#include <fstream>
#include <string>
#include <tuple>

#include <unistd.h>

#include <gtest/gtest.h>

#include "core/iso_date.h"
#include "holiday_import/check_arrangement.h"
#include "holiday_import/read_arrangement.h"

namespace {

// Days: a per-year JSON file of these "date", isOffDay, name entries.
std::string Days(std::initializer_list<std::tuple<const char*, bool, const char*>> days, const char* year = "") {
  std::string text = std::string("{") + (*year ? std::string("\"year\": ") + year + ", " : "") + "\"days\": [";
  bool first = true;
  for (const auto& [date, off, name] : days) {
    text += (first ? "" : ", ") + std::string("{\"name\": \"") + name + "\", \"date\": \"" + date +
            "\", \"isOffDay\": " + (off ? "true" : "false") + "}";
    first = false;
  }
  return text + "]}";
}

// ErrorOf: the one line a file's content is refused with (read, then checked).
std::string ErrorOf(std::string_view text) {
  const ArrangementRead read = ReadArrangementText(text);
  if (!read.error.empty()) return read.error;
  return CheckArrangement(read.arrangement).error;
}

TEST(ArrangementChecks, RefusedWithOneLine) {
  struct Case {
    const char* what;
    std::string text;
    const char* error;
  } const cases[] = {
      {"休 and 班 of one day", Days({{"2025-01-26", true, "春节"}, {"2025-01-26", false, "春节"}}),
       "2025-01-26: listed both as a day off (休) and as a make-up working day (班)"},
      {"a holiday's days off apart",
       Days({{"2025-10-01", true, "国庆节"}, {"2025-10-02", true, "国庆节"}, {"2025-10-09", true, "国庆节"}}),
       "2025-10-09: the days off of 国庆节 do not form one run (2025-10-03, a working day, lies between 2025-10-02 "
       "and 2025-10-09)"},
      {"no such day", Days({{"2025-02-30", true, "春节"}}), "2025-02-30: no such day"},
      {"before 1949", Days({{"1948-10-01", true, "国庆节"}}), "1948-10-01: outside 1949..9999"},
      {"not a date", Days({{"1 May 2025", true, "劳动节"}}), "1 May 2025: not a date (expected YYYY-MM-DD)"},
      {"a day two years off", Days({{"2025-01-01", true, "元旦"}, {"2025-01-02", true, "元旦"}, {"2027-05-01", true, "劳动节"}}),
       "2027-05-01: more than a year away from 2025, the year the file covers"},
      {"a declared year without its days", Days({{"2024-12-31", true, "元旦"}}, "2025"),
       "it declares the year 2025 but lists no day of it"},
      {"only weekday 班", Days({{"2020-02-03", false, "春节"}}),
       "it lists no day off and no make-up working day on a weekend"},
      {"a JSON array at the top", "[{\"date\": \"2025-01-01\"}]", "JSON that is not an object"},
      {"deep nesting", std::string(100000, '[') + std::string(100000, ']'),
       "JSON nested more deeply than a holiday arrangement is"},
      {"deep iCalendar", "BEGIN:VCALENDAR\n" + [] { std::string s; for (int i = 0; i < 50; ++i) s += "BEGIN:X\n"; return s; }(),
       "iCalendar nested more deeply than a holiday arrangement is"},
      {"binary", std::string("\x7f" "ELF\x02\x01\x01\0\0\0", 10), "not a holiday arrangement: binary data, not UTF-8 text"},
      {"invalid UTF-8", "2025-01-01\t休\t\xff\xfe\n", "not a holiday arrangement: binary data, not UTF-8 text"},
      {"empty", "", "empty: it lists no day"},
      {"only blanks", " \r\n\t\n", "empty: it lists no day"},
      {"a JSON object of something else", "{\"name\": \"x\"}", "a JSON object without"},
      {"broken JSON", "{\"days\": [", "not valid JSON"},
      {"a malformed line", "2025-01-01\t休\t元旦\n2025-13-01\t休\t元旦\n", "line 2: bad date \"2025-13-01\": no such day"},
      {"a removal line", "2025-01-01\t-\n", "line 1: 2025-01-01: status - removes a day"},
      {"an event of a year", "BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nDTSTART;VALUE=DATE:20250101\r\n"
                              "DTEND;VALUE=DATE:20260101\r\nSUMMARY:元旦假期\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n",
       "2025-01-01: the event \"元旦假期\" does not span 1 to 60 days"},
      {"a name that is not text", Days({{"2025-01-01", true, "\\u001b[31m"}}),
       "2025-01-01: the holiday's name is not valid UTF-8 text"},
  };
  for (const Case& c : cases) {
    const std::string error = ErrorOf(c.text);
    EXPECT_EQ(error.substr(0, std::string_view(c.error).size()), c.error) << c.what;
    EXPECT_EQ(error.find('\n'), std::string::npos) << c.what;
  }
}

TEST(ArrangementChecks, FilesThatCannotBeRead) {
  const std::string folder = ::testing::TempDir() + "/arrangement_checks_folder";
  std::filesystem::create_directories(folder);
  EXPECT_EQ(ReadArrangementFile(folder).error, "cannot read it: it is a folder");
  EXPECT_EQ(ReadArrangementFile(folder + "/missing.json").error, "cannot read it: No such file or directory");
  const std::string locked = folder + "/locked.json";
  { std::ofstream(locked) << "{}"; }
  std::filesystem::permissions(locked, std::filesystem::perms::none);
  if (::geteuid() != 0) {
    EXPECT_EQ(ReadArrangementFile(locked).error.substr(0, 14), "cannot read it");
  }
}

// Redundant entries: 班 on a weekday is skipped and said once; 休 on a
// weekend inside a holiday is kept; weekends and another holiday's day off
// may lie inside a run (2025's 中秋节 inside 国庆节).
TEST(ArrangementChecks, RedundantEntries) {
  const ArrangementRead read = ReadArrangementText(Days({
      {"2025-10-01", true, "国庆节"}, {"2025-10-02", true, "国庆节"}, {"2025-10-03", true, "国庆节"},
      {"2025-10-04", true, "国庆节"}, {"2025-10-06", true, "中秋节"}, {"2025-10-07", true, "国庆节"},
      {"2025-10-09", false, "国庆节"}, {"2025-10-10", false, "国庆节"}, {"2025-10-11", false, "国庆节"},
  }));
  ASSERT_EQ(read.error, "");
  const CheckedArrangement checked = CheckArrangement(read.arrangement);
  ASSERT_EQ(checked.error, "");
  EXPECT_EQ(checked.skipped, "skipped 2 make-up working days on a weekday, an ordinary working day anyway: "
                             "2025-10-09 2025-10-10");
  ASSERT_EQ(checked.days.size(), 7u);
  EXPECT_EQ(IsoDateText(checked.days[3].year, checked.days[3].month, checked.days[3].day), "2025-10-04");  // a Saturday, kept
  EXPECT_EQ(checked.days.back().status, HolidayStatus::Work);  // 2025-10-11, a Saturday
}

// 元旦 may appear at both ends of a year's file: each new year's days form
// their own run.
TEST(ArrangementChecks, NewYearAtBothEnds) {
  const ArrangementRead read = ReadArrangementText(Days({
      {"2024-01-01", true, "元旦"}, {"2024-12-30", true, "元旦"}, {"2024-12-31", true, "元旦"},
      {"2024-02-10", true, "春节"}}));
  ASSERT_EQ(read.error, "");
  const CheckedArrangement checked = CheckArrangement(read.arrangement);
  EXPECT_EQ(checked.error, "");
  EXPECT_EQ(checked.year, 2024);
}

}  // namespace
