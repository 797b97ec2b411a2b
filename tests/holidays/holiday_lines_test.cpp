// The lines of a holiday file: what is read, and what is skipped with which
// problem.
#include <string>

#include <gtest/gtest.h>

#include "holidays/holiday_lines.h"

namespace {

// One line alone: it is read as given, or skipped with a problem containing
// `problem`.
struct LineCase {
  const char* name;
  std::string text;
  int year, month, day;
  HolidayStatus status;
  const char* holiday;
  const char* problem;  // empty when the line is good
};

const LineCase kLineCases[] = {
    {"a day off", "2027-02-06\t休\t春节", 2027, 2, 6, HolidayStatus::Off, "春节", ""},
    {"a make-up working day", "2027-01-31\t班\t春节", 2027, 1, 31, HolidayStatus::Work, "春节", ""},
    {"a removal", "2026-02-14\t-\t春节", 2026, 2, 14, HolidayStatus::None, "", ""},
    {"a removal without a name", "2026-02-14\t-", 2026, 2, 14, HolidayStatus::None, "", ""},
    {"blanks around the columns", " 2027-10-01 \t 休 \t 国庆节 ", 2027, 10, 1, HolidayStatus::Off, "国庆节", ""},
    {"the first and last days of the range", "0100-01-01\t休\t元旦", 100, 1, 1, HolidayStatus::Off, "元旦", ""},
    {"29 February of a leap year", "2028-02-29\t休\t春节", 2028, 2, 29, HolidayStatus::Off, "春节", ""},
    {"spaces instead of tabs", "2027-10-01 休 国庆节", 0, 0, 0, {}, "", "expected 3 tab-separated columns"},
    {"a fourth column", "2027-10-01\t休\t国庆节\tx", 0, 0, 0, {}, "", "found 4"},
    {"no name for a day off", "2027-10-01\t休", 0, 0, 0, {}, "", "found 2"},
    {"an empty name", "2027-10-01\t休\t", 0, 0, 0, {}, "", "name is missing"},
    {"an unknown status", "2027-10-01\toff\t国庆节", 0, 0, 0, {}, "", "unknown status \"off\""},
    {"a date without padding", "2027-1-1\t休\t元旦", 0, 0, 0, {}, "", "bad date \"2027-1-1\""},
    {"a date that does not exist", "2027-02-29\t休\t春节", 0, 0, 0, {}, "", "no such day"},
    {"month 13", "2027-13-01\t休\t元旦", 0, 0, 0, {}, "", "no such day"},
    {"a year before 100", "0099-12-31\t休\t元旦", 0, 0, 0, {}, "", "outside 0100-01-01..9999-12-31"},
    {"a five-digit year", "10000-01-01\t休\t元旦", 0, 0, 0, {}, "", "bad date"},
    {"a name that is not UTF-8", "2027-10-01\t休\t\xb9\xfa\xc7\xec", 0, 0, 0, {}, "", "not valid UTF-8"},
    {"an escape sequence in the name", "2027-10-01\t休\t\x1b[2J国庆", 0, 0, 0, {}, "", "not valid UTF-8 text"},
};

TEST(HolidayLines, EachKindOfLine) {
  for (const LineCase& c : kLineCases) {
    const ParsedHolidayLines parsed = ParseHolidayLines(c.text + "\n");
    if (std::string(c.problem).empty()) {
      ASSERT_EQ(parsed.problems.size(), 0u) << c.name << ": " << parsed.problems[0].message;
      ASSERT_EQ(parsed.lines.size(), 1u) << c.name;
      const HolidayLine& line = parsed.lines[0];
      EXPECT_EQ(line.lineNumber, 1) << c.name;
      EXPECT_EQ(line.year, c.year) << c.name;
      EXPECT_EQ(line.month, c.month) << c.name;
      EXPECT_EQ(line.day, c.day) << c.name;
      EXPECT_EQ(line.status, c.status) << c.name;
      EXPECT_EQ(line.name, c.holiday) << c.name;
    } else {
      EXPECT_EQ(parsed.lines.size(), 0u) << c.name;
      ASSERT_EQ(parsed.problems.size(), 1u) << c.name;
      EXPECT_NE(parsed.problems[0].message.find(c.problem), std::string::npos)
          << c.name << ": " << parsed.problems[0].message;
    }
  }
}

// A whole file: byte-order mark, CR LF ends, comments, blank lines and the
// header are passed over; a malformed line is skipped and the lines after it
// still count; problems carry the number of their line.
TEST(HolidayLines, AFileWithCommentsAndABadLine) {
  const std::string text =
      "\xef\xbb\xbf# 2027, as published\r\n"
      "date\tstatus\tholiday\r\n"
      "\r\n"
      "2027-01-01\t休\t元旦\r\n"
      "2027-01-02\tX\t元旦\r\n"
      "   \t \r\n"
      "  # an indented comment\n"
      "2027-01-03\t休\t元旦";  // no line end at the end
  const ParsedHolidayLines parsed = ParseHolidayLines(text);
  ASSERT_EQ(parsed.lines.size(), 2u);
  EXPECT_EQ(parsed.lines[0].lineNumber, 4);
  EXPECT_EQ(parsed.lines[0].name, "元旦");  // no CR left on the name
  EXPECT_EQ(parsed.lines[1].lineNumber, 8);
  EXPECT_EQ(parsed.lines[1].day, 3);
  ASSERT_EQ(parsed.problems.size(), 1u);
  EXPECT_EQ(parsed.problems[0].lineNumber, 5);
}

}  // namespace
