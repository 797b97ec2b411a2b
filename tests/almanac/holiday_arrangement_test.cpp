// The holiday arrangement of a day: status, working day and its words (the
// arrangement text and the tooltip's line), from the holiday table in force.
#include <gtest/gtest.h>

#include "almanac/day_description.h"
#include "almanac/holiday_arrangement.h"
#include "core/date_arithmetic.h"
#include "holidays/compiled_holidays.h"
#include "holidays/holidays_in_force.h"

namespace {

TEST(HolidayArrangement, DaysOfTheCompiledTable) {
  struct Case {
    const char* name;
    int y, m, d;
    bool known, workingDay;
    const char* text;
    const char* line;  // the tooltip's line
    Ink ink;
  } const cases[] = {
      {"a Sunday worked (班)", 2024, 2, 4, true, true, "调休 春节 班", "春节调休 · 班", Ink::Grey},
      {"a Saturday inside 春节", 2024, 2, 10, true, false, "假日 春节 休", "春节 · 休", Ink::Green},
      {"a Monday inside 春节", 2024, 2, 12, true, false, "假日 春节 休", "春节 · 休", Ink::Green},
      {"an ordinary Monday", 2024, 2, 19, true, true, "工作日", "", Ink::Black},
      {"an ordinary Saturday", 2024, 2, 24, true, false, "周末", "", Ink::Black},
      {"a Saturday of a year not known", 2027, 1, 2, false, false, "周末", "2027年节假日安排未知", Ink::Black},
      {"a Monday of a year not known", 2027, 1, 4, false, true, "工作日", "2027年节假日安排未知", Ink::Black},
      {"the first day of the calendar", 100, 1, 1, false, true, "工作日", "100年节假日安排未知", Ink::Black},
  };
  for (const Case& c : cases) {
    const HolidayArrangement a = DescribeHoliday(MakeDate(c.y, c.m, c.d, 15, 30, 0));
    EXPECT_EQ(a.known, c.known) << c.name;
    EXPECT_EQ(a.workingDay, c.workingDay) << c.name;
    EXPECT_EQ(ArrangementText(a), c.text) << c.name;
    EXPECT_EQ(HolidayLine(a, c.y), c.line) << c.name;
    EXPECT_EQ(a.ink, c.ink) << c.name;
  }
}

// The day's description carries the arrangement, also outside the lunar
// table's years.
TEST(HolidayArrangement, InTheDescriptionOfADay) {
  const DayDescription d = DescribeDay(MakeDate(2024, 2, 18, 0, 0, 0));
  EXPECT_EQ(d.holiday.status, HolidayStatus::Work);
  EXPECT_EQ(d.holiday.name, "春节");
  EXPECT_TRUE(d.holiday.workingDay);
  EXPECT_EQ(DescribeLunarDay(MakeDate(2024, 2, 18, 0, 0, 0)).holiday.status, HolidayStatus::Work);
}

// A table put in force (as the programs do with the files they load) is the
// one every description reads.
TEST(HolidayArrangement, ReadsTheTableInForce) {
  HolidayTable table = BuildCompiledHolidayTable();
  table.Put(2070, 10, 1, HolidayStatus::Off, "国庆节");
  table.Put(2024, 2, 4, HolidayStatus::None, "");
  PutHolidaysInForce(table);
  const HolidayArrangement added = DescribeHoliday(MakeDate(2070, 10, 1, 0, 0, 0));
  const HolidayArrangement removed = DescribeHoliday(MakeDate(2024, 2, 4, 0, 0, 0));
  const DayDescription outsideTheLunarTable = DescribeDay(MakeDate(2070, 10, 1, 0, 0, 0));
  PutHolidaysInForce(BuildCompiledHolidayTable());
  EXPECT_TRUE(added.known);
  EXPECT_EQ(ArrangementText(added), "假日 国庆节 休");
  EXPECT_EQ(ArrangementText(removed), "周末");
  EXPECT_FALSE(removed.workingDay);
  EXPECT_EQ(outsideTheLunarTable.holiday.status, HolidayStatus::Off);
}

}  // namespace
