// The table compiled into Qorvel: that it is the data file line for line,
// the years it knows, and arrangements checked against the State Council's
// notices (the file's header names them).
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "core/date_arithmetic.h"
#include "holidays/compiled_holidays.h"
#include "holidays/holiday_lines.h"

namespace {

std::string SourceFile() {
  std::ifstream in(QORVEL_HOLIDAYS_TSV, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The configure step turns the data file into code; reading the same file
// with the holiday files' own reader must give the very same table, so that
// no line was lost or changed on the way and every date is a real day.
TEST(CompiledHolidays, AreTheDataFileReadAsAHolidayFile) {
  const ParsedHolidayLines parsed = ParseHolidayLines(SourceFile());
  ASSERT_TRUE(parsed.problems.empty()) << parsed.problems[0].lineNumber << ": " << parsed.problems[0].message;
  ASSERT_EQ(parsed.lines.size(), 772u);
  HolidayTable read;
  for (const HolidayLine& line : parsed.lines) read.Put(line.year, line.month, line.day, line.status, line.name);
  EXPECT_TRUE(read == BuildCompiledHolidayTable());
}

TEST(CompiledHolidays, KnowTheYears2004To2026) {
  const HolidayTable table = BuildCompiledHolidayTable();
  for (int year = 1990; year <= 2040; ++year) EXPECT_EQ(table.YearKnown(year), year >= 2004 && year <= 2026) << year;
  EXPECT_EQ(table.ListedDays(), 772u);
}

// A make-up working day is always a weekend day worked (any other day is a
// working day already): a 班 on a weekday would be a fault of the data.
TEST(CompiledHolidays, EveryMakeUpDayIsASaturdayOrSunday) {
  BuildCompiledHolidayTable().ForEach([](int y, int m, int d, const HolidayEntry& entry) {
    if (entry.status != HolidayStatus::Work) return;
    const int weekday = WeekdayOf(MakeDate(y, m, d, 0, 0, 0));
    EXPECT_TRUE(weekday == 1 || weekday == 7) << y << "-" << m << "-" << d;
  });
}

TEST(CompiledHolidays, KnownArrangements) {
  struct Case {
    const char* name;
    int y, m, d;
    HolidayStatus status;
    const char* holiday;
  } const cases[] = {
      {"2020 春节 begins 01-24", 2020, 1, 24, HolidayStatus::Off, "春节"},
      {"2020 春节 extended to 02-02", 2020, 2, 2, HolidayStatus::Off, "春节"},
      {"2020-02-03 is worked again", 2020, 2, 3, HolidayStatus::None, ""},
      {"2020-01-19 班", 2020, 1, 19, HolidayStatus::Work, "春节"},
      {"2015-09-03 victory day", 2015, 9, 3, HolidayStatus::Off, "中国人民抗日战争暨世界反法西斯战争胜利70周年纪念日"},
      {"2015-09-05", 2015, 9, 5, HolidayStatus::Off, "中国人民抗日战争暨世界反法西斯战争胜利70周年纪念日"},
      {"2015-09-06 班", 2015, 9, 6, HolidayStatus::Work, "中国人民抗日战争暨世界反法西斯战争胜利70周年纪念日"},
      {"2024-02-04 班", 2024, 2, 4, HolidayStatus::Work, "春节"},
      {"2024-02-10 春节", 2024, 2, 10, HolidayStatus::Off, "春节"},
      {"2024-02-17 last day off", 2024, 2, 17, HolidayStatus::Off, "春节"},
      {"2024-02-18 班", 2024, 2, 18, HolidayStatus::Work, "春节"},
      {"2026-02-14 班", 2026, 2, 14, HolidayStatus::Work, "春节"},
      {"2026-02-23 last day off", 2026, 2, 23, HolidayStatus::Off, "春节"},
      {"2026-02-28 班", 2026, 2, 28, HolidayStatus::Work, "春节"},
      {"2026-10-08 is no holiday", 2026, 10, 8, HolidayStatus::None, ""},
  };
  const HolidayTable table = BuildCompiledHolidayTable();
  for (const Case& c : cases) {
    const HolidayEntry* entry = table.Find(c.y, c.m, c.d);
    EXPECT_EQ(entry ? entry->status : HolidayStatus::None, c.status) << c.name;
    EXPECT_EQ(entry ? entry->name : "", c.holiday) << c.name;
  }
}

}  // namespace
