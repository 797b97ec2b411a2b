// The ISO date every file and output of the program writes: the strict
// reader of both forms, whether the numbers name a day, and the text.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/date_arithmetic.h"
#include "core/iso_date.h"

namespace {

bool Same(const std::optional<IsoDay>& a, const std::optional<IsoDay>& b) {
  return a.has_value() == b.has_value() && (!a || (a->year == b->year && a->month == b->month && a->day == b->day));
}

// Each form gives the numbers as written, and nothing for any other text.
TEST(IsoDate, ReadingGivesTheNumbersOfItsFormOnly) {
  struct Case {
    const char* name;
    std::string text;
    std::optional<IsoDay> extended;  // ReadIsoDate
    std::optional<IsoDay> basic;     // ReadBasicIsoDate
  } const cases[] = {
      {"a day", "2024-02-10", IsoDay{2024, 2, 10}, std::nullopt},
      {"the basic form", "20240210", std::nullopt, IsoDay{2024, 2, 10}},
      {"the first year", "0100-01-01", IsoDay{100, 1, 1}, std::nullopt},
      {"year zero is still four digits", "0000-12-31", IsoDay{0, 12, 31}, std::nullopt},
      // Numbers that name no day are read as written: the caller says "no such day".
      {"month 13", "2024-13-01", IsoDay{2024, 13, 1}, std::nullopt},
      {"day 00", "20240200", std::nullopt, IsoDay{2024, 2, 0}},
      {"one-digit month", "2024-2-10", std::nullopt, std::nullopt},
      {"five-digit year", "12024-02-10", std::nullopt, std::nullopt},
      {"slashes", "2024/02/10", std::nullopt, std::nullopt},
      {"a sign", "+024-02-10", std::nullopt, std::nullopt},
      {"a blank", " 2024-02-1", std::nullopt, std::nullopt},
      {"a letter", "2024-0a-10", std::nullopt, std::nullopt},
      {"a date and time", "2024-02-10T00:00", std::nullopt, std::nullopt},
      {"empty", "", std::nullopt, std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(Same(ReadIsoDate(c.text), c.extended)) << c.name;
    EXPECT_TRUE(Same(ReadBasicIsoDate(c.text), c.basic)) << c.name;
  }
}

TEST(IsoDate, DayExistsByTheGregorianMonthLengths) {
  EXPECT_TRUE(DayExists({2024, 2, 29}));
  EXPECT_FALSE(DayExists({2023, 2, 29}));
  EXPECT_FALSE(DayExists({1900, 2, 29}));  // a century year that is not a leap year
  EXPECT_TRUE(DayExists({2000, 2, 29}));
  EXPECT_FALSE(DayExists({2024, 4, 31}));
  EXPECT_FALSE(DayExists({2024, 0, 1}));
  EXPECT_FALSE(DayExists({2024, 13, 1}));
  EXPECT_FALSE(DayExists({2024, 1, 0}));
}

// Every day of a few years round-trips through the text, counted by day
// numbers rather than by the reader's own arithmetic.
TEST(IsoDate, TextReadsBackEveryDay) {
  for (const int year : {100, 1582, 1900, 2000, 2024, 9999}) {
    const int first = DayNumber(MakeDate(year, 1, 1, 0, 0, 0));
    const int last = DayNumber(MakeDate(year, 12, 31, 0, 0, 0));
    for (int n = first; n <= last; ++n) {
      const std::string text = IsoDateText(static_cast<DateValue>(n));
      const std::optional<IsoDay> d = ReadIsoDate(text);
      ASSERT_TRUE(d && DayExists(*d)) << text;
      ASSERT_EQ(DayNumber(MakeDate(d->year, d->month, d->day, 0, 0, 0)), n) << text;
    }
  }
  EXPECT_EQ(IsoDateText(100, 1, 1), "0100-01-01");
  EXPECT_EQ(IsoDateText(MakeDate(2006, 8, 24, 23, 59, 0)), "2006-08-24");  // the time of day is not written
}

}  // namespace
