// Each format read from a fixture made from the shipped data of one year:
// the days it gives are the shipped days (2020's extended 春节, 2023's
// combined 中秋节、国庆节 named as the notice names it, 2025), and the
// format is told from the content, not the file's name.
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "core/iso_date.h"
#include "holiday_import/check_arrangement.h"
#include "holiday_import/holiday_names.h"
#include "holiday_import/read_arrangement.h"
#include "holidays/compiled_holidays.h"

namespace {

const std::string kFixtures = QORVEL_IMPORT_FIXTURES;

// ShippedDays: "date status name" of every listed day from `first` to
// `last` (YYYYMMDD), from the compiled table.
std::map<std::string, std::string> ShippedDays(int first, int last) {
  std::map<std::string, std::string> days;
  BuildCompiledHolidayTable().ForEach([&](int y, int m, int d, const HolidayEntry& e) {
    const int key = y * 10000 + m * 100 + d;
    if (key >= first && key <= last) days[IsoDateText(y, m, d)] = std::string(HolidayMark(e.status)) + " " + e.name;
  });
  return days;
}

std::map<std::string, std::string> DaysOf(const std::vector<ImportedDay>& list) {
  std::map<std::string, std::string> days;
  for (const ImportedDay& d : list) days[IsoDateText(d.year, d.month, d.day)] = std::string(HolidayMark(d.status)) + " " + d.name;
  return days;
}

TEST(ArrangementReaders, FixturesGiveTheShippedDays) {
  std::map<std::string, std::string> combined2023 = ShippedDays(20221231, 20231231);
  for (const char* date : {"2023-09-29", "2023-09-30", "2023-10-01", "2023-10-02", "2023-10-03", "2023-10-04",
                           "2023-10-05", "2023-10-06"}) {
    combined2023[date] = "休 中秋节、国庆节";
  }
  for (const char* date : {"2023-10-07", "2023-10-08"}) combined2023[date] = "班 中秋节、国庆节";
  struct Case {
    const char* file;
    const char* format;
    int year;
    std::map<std::string, std::string> days;
    const char* skipped;
  } const cases[] = {
      {"2020.json", "json-days", 2020, ShippedDays(20200101, 20201231),
       "skipped 1 make-up working day on a weekday, an ordinary working day anyway: 2020-02-03"},
      {"2023-maps.json", "json-maps", 2023, combined2023, ""},
      {"2025.ics", "ics", 2025, ShippedDays(20250101, 20251231), ""},
      {"2025.tsv", "tsv", 2025, ShippedDays(20250101, 20251231), ""},
  };
  for (const Case& c : cases) {
    const ArrangementRead read = ReadArrangementFile(kFixtures + "/" + c.file);
    ASSERT_EQ(read.error, "") << c.file;
    EXPECT_EQ(read.arrangement.format, c.format) << c.file;
    const CheckedArrangement checked = CheckArrangement(read.arrangement);
    ASSERT_EQ(checked.error, "") << c.file;
    EXPECT_EQ(checked.year, c.year) << c.file;
    EXPECT_EQ(DaysOf(checked.days), c.days) << c.file;
    EXPECT_EQ(checked.skipped, c.skipped) << c.file;
  }
}

TEST(ArrangementReaders, NamesMappedToQorvels) {
  struct Case {
    const char* given;
    const char* name;
  } const cases[] = {
      {"春节", "春节"},
      {"春节假期", "春节"},
      {"Spring Festival", "春节"},
      {"春節", "春节"},
      {"New Year's Day", "元旦"},
      {"Tomb-sweeping Day", "清明节"},
      {"labour day", "劳动节"},
      {"五一", "劳动节"},
      {"Dragon Boat Festival", "端午节"},
      {"Mid-Autumn Festival", "中秋节"},
      {"国庆", "国庆节"},
      {"中秋、国庆", "中秋节、国庆节"},
      {"国庆节、中秋节", "中秋节、国庆节"},
      {"國慶節、中秋節", "中秋节、国庆节"},
      {"劳动节、元旦", "元旦、劳动节"},
      {"、国庆节", "、国庆节"},  // not a name of two holidays: kept as given
      {" 中国人民抗日战争暨世界反法西斯战争胜利70周年纪念日 ", "中国人民抗日战争暨世界反法西斯战争胜利70周年纪念日"},
  };
  for (const Case& c : cases) EXPECT_EQ(CanonicalHolidayName(c.given), c.name) << c.given;
}

// Names that differ only in the order of their holidays are the same name.
TEST(ArrangementReaders, SameNameInAnotherOrder) {
  EXPECT_TRUE(SameHolidayName("中秋节、国庆节", "国庆节、中秋节"));
  EXPECT_TRUE(SameHolidayName("春节", "春节"));
  EXPECT_TRUE(SameHolidayName("中秋节、国庆节", " 国庆节 、中秋节"));
  EXPECT_FALSE(SameHolidayName("中秋节、国庆节", "国庆节"));
  EXPECT_FALSE(SameHolidayName("中秋节、国庆节", "中秋节、国庆节、国庆节"));
  EXPECT_FALSE(SameHolidayName("國慶節", "国庆节"));  // another script is another name in the file
}

// The iCalendar summaries a feed may use: what each says the day is, and
// the holiday it names; an event with neither word is passed over.
TEST(ArrangementReaders, IcsSummaries) {
  struct Case {
    const char* summary;
    const char* day;  // "休 name", "班 name", or "" when passed over
  } const cases[] = {
      {"春节假期", "休 春节"},     {"春节 休", "休 春节"},         {"国庆节放假", "休 国庆节"},
      {"春节调休上班", "班 春节"}, {"劳动节补班", "班 劳动节"},   {"国庆（班）", "班 国庆节"},
      {"端午节调休", "班 端午节"}, {"元宵节", ""},
      // The published make-up day, named as in make-up of the holiday.
      {"上班(补春节假期)", "班 春节"}, {"上班（补国庆节假期）", "班 国庆节"},
      // The notices' own words for a period off: 放假 before 调休.
      {"国庆节放假调休", "休 国庆节"}, {"春节调休放假", "休 春节"},
  };
  for (const Case& c : cases) {
    const std::string text = std::string("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nBEGIN:VEVENT\r\nUID:x\r\n"
                                         "DTSTART;VALUE=DATE:20250104\r\nSUMMARY:") +
                             c.summary + "\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n";
    const ArrangementRead read = ReadArrangementText(text);
    if (*c.day == '\0') {
      EXPECT_NE(read.error.find("lists no day"), std::string::npos) << c.summary;
      continue;
    }
    ASSERT_EQ(read.error, "") << c.summary;
    ASSERT_EQ(read.arrangement.days.size(), 1u) << c.summary;
    EXPECT_EQ(DaysOf(read.arrangement.days).at("2025-01-04"), c.day) << c.summary;
  }
}

// One event over a week named in the notice's words (国庆节：10月1日至7日
// 放假调休) gives seven days off, weekend days included, and the make-up
// day beside it a working day; nothing is skipped.
TEST(ArrangementReaders, IcsPeriodOffInTheNoticesWords) {
  const ArrangementRead read = ReadArrangementText(
      "BEGIN:VCALENDAR\r\nVERSION:2.0\r\n"
      "BEGIN:VEVENT\r\nUID:a\r\nDTSTART;VALUE=DATE:20271001\r\nDTEND;VALUE=DATE:20271008\r\n"
      "SUMMARY:国庆节放假调休\r\nEND:VEVENT\r\n"
      "BEGIN:VEVENT\r\nUID:b\r\nDTSTART;VALUE=DATE:20270926\r\n"
      "SUMMARY:上班(补国庆节假期)\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n");
  ASSERT_EQ(read.error, "");
  const CheckedArrangement checked = CheckArrangement(read.arrangement);
  ASSERT_EQ(checked.error, "");
  EXPECT_EQ(checked.skipped, "");
  const std::map<std::string, std::string> expected = {
      {"2027-09-26", "班 国庆节"}, {"2027-10-01", "休 国庆节"}, {"2027-10-02", "休 国庆节"},
      {"2027-10-03", "休 国庆节"}, {"2027-10-04", "休 国庆节"}, {"2027-10-05", "休 国庆节"},
      {"2027-10-06", "休 国庆节"}, {"2027-10-07", "休 国庆节"},
  };
  EXPECT_EQ(DaysOf(checked.days), expected);
}

}  // namespace
