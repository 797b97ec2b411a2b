// Importing another region's days: Taiwan's office calendar CSV (a working
// Saturday, a 補假 weekday, plain weekends), Singapore's iCalendar in English
// and Hong Kong's spanning two years, the names each region's lists use, the
// checks that refuse another region's file, and a rule-made holiday the file
// moves.
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/iso_date.h"
#include "holiday_import/check_arrangement.h"
#include "holiday_import/holiday_import.h"
#include "holiday_import/read_arrangement.h"
#include "holiday_import/region_holiday_names.h"
#include "holidays/holiday_calendar.h"
#include "holidays/holiday_files.h"
#include "holidays/region_rules.h"

namespace {

const std::string kFixtures = QORVEL_IMPORT_FIXTURES;

std::map<std::string, std::string> DaysOf(const std::vector<ImportedDay>& list) {
  std::map<std::string, std::string> days;
  for (const ImportedDay& d : list) {
    days[IsoDateText(d.year, d.month, d.day)] = std::string(HolidayMark(d.status)) + " " + d.name;
  }
  return days;
}

std::string Home(const std::string& name) {
  const std::string root = ::testing::TempDir() + "/region_import/" + name;
  std::filesystem::remove_all(root);
  std::filesystem::create_directories(root + "/home");
  std::filesystem::create_directories(root + "/dirs");
  return root;
}

TEST(RegionImport, TaiwanOfficeCalendar) {
  const ArrangementRead read = ReadArrangementFile(kFixtures + "/tw-2020-office-calendar.csv", Region::TW);
  ASSERT_EQ(read.error, "");
  EXPECT_EQ(read.arrangement.format, "tw-csv");
  // The working Saturday is worked for the 調整放假 of 中秋節; the weekends
  // off without a remark and the working weekdays are ordinary days.
  const std::map<std::string, std::string> expected = {
      {"2020-09-26", "班 中秋節"},  {"2020-10-01", "休 中秋節"}, {"2020-10-02", "休 中秋節"},
      {"2020-10-09", "休 國慶日補假"}, {"2020-10-10", "休 國慶日"},
  };
  EXPECT_EQ(DaysOf(read.arrangement.days), expected);
  const CheckedArrangement checked = CheckRegionArrangement(read.arrangement, Region::TW);
  EXPECT_EQ(checked.error, "");
  EXPECT_EQ(checked.years, std::vector<int>{2020});
}

TEST(RegionImport, TaiwanOfficeCalendarRowsRefused) {
  const std::string header = "\xEF\xBB\xBF西元日期,星期,是否放假,備註\r\n";
  struct Case {
    const char* what;
    std::string text;
    const char* error;
  } const cases[] = {
      {"no such day", header + "20250230,日,2,\r\n", "line 2: 20250230: no such day"},
      {"not a date", header + "2025-2-8,六,0,補行上班\r\n", "line 2: 2025-2-8: not a date (expected YYYY-MM-DD)"},
      {"weekday not the date's", header + "20250208,五,0,補行上班\r\n",
       "line 2: 2025-02-08: the weekday \"五\" is not the date's (六)"},
      {"是否放假 neither 0 nor 2", header + "20250208,六,1,\r\n", "line 2: 2025-02-08: 是否放假 is \"1\" (expected 0 or 2)"},
      {"too many fields", header + "20250208,六,0,補行上班,x\r\n",
       "line 2: expected 4 comma-separated fields (西元日期,星期,是否放假,備註), found 5"},
      {"quote left open", header + "20250208,六,0,\"補行上班\r\n", "line 2: a quote is not closed"},
      {"only weekends off", header + "20250104,六,2,\r\n20250105,日,2,\r\n",
       "it lists no day off or make-up working day"},
  };
  for (const Case& c : cases) EXPECT_EQ(ReadArrangementText(c.text, Region::TW).error, c.error) << c.what;
  // The header is Taiwan's alone: for another region the file is refused
  // as that region's, whatever its rows.
  for (Region region : {Region::CN, Region::HK, Region::SG}) {
    EXPECT_EQ(ReadArrangementText(header + "20250208,六,0,補行上班\r\n", region).error,
              "Taiwan's office calendar (政府行政機關辦公日曆表): another region's days; import it for Taiwan (TW)")
        << RegionCode(region);
  }
}

TEST(RegionImport, SingaporeEnglishNamesInChinese) {
  const ArrangementRead read = ReadArrangementFile(kFixtures + "/sg-2023.ics", Region::SG);
  ASSERT_EQ(read.error, "");
  const std::map<std::string, std::string> expected = {
      {"2023-01-22", "休 农历新年"}, {"2023-01-23", "休 农历新年"}, {"2023-01-24", "休 农历新年补假"},
      {"2023-04-22", "休 开斋节"},   {"2023-05-01", "休 劳动节"},   {"2023-06-02", "休 卫塞节"},
      {"2023-06-29", "休 哈芝节"},   {"2023-08-09", "休 国庆日"},   {"2023-09-01", "休 投票日"},
      {"2023-11-12", "休 屠妖节"},   {"2023-12-25", "休 圣诞节"},
  };
  EXPECT_EQ(DaysOf(read.arrangement.days), expected);
  // Imported, the day in lieu the file lists is the one in force: it pushes
  // no rule-made substitute on to the day after, and nothing is warned of.
  const std::string root = Home("sg-2023");
  const std::string home = root + "/home", dirs = root + "/dirs";
  const HolidayEnvironment folders{home.c_str(), dirs.c_str(), nullptr};
  const HolidayImportPlan plan = PlanHolidayImport({kFixtures + "/sg-2023.ics"}, folders, "2026-12-14", Region::SG);
  ASSERT_EQ(plan.error, "");
  EXPECT_TRUE(plan.files[0].warnings.empty());
  ASSERT_EQ(ImportHolidays({kFixtures + "/sg-2023.ics"}, folders, "2026-12-14", Region::SG).failure, "");
  const HolidayCalendar after(Region::SG, LoadHolidays(folders, Region::SG).table);
  ASSERT_NE(after.Find(2023, 1, 24), nullptr);
  EXPECT_EQ(after.Find(2023, 1, 24)->name, "农历新年补假");
  EXPECT_EQ(after.Find(2023, 1, 25), nullptr);

  // Read for the mainland, the same events say neither 放假 nor 班.
  EXPECT_EQ(ReadArrangementFile(kFixtures + "/sg-2023.ics", Region::CN).error,
            "it lists no day off or make-up working day");
}

TEST(RegionImport, NamesAsTheRegionsListsWriteThem) {
  struct Case {
    Region region;
    const char* given;
    const char* name;
  } const cases[] = {
      {Region::SG, "Hari Raya Puasa", "开斋节"},
      {Region::SG, "hari raya haji", "哈芝节"},
      {Region::SG, "New Year's Day", "元旦"},
      {Region::SG, "National Day", "国庆日"},  // not the mainland's 国庆节
      {Region::SG, "New Year's Day in lieu", "元旦补假"},
      {Region::SG, "Day in lieu of Deepavali", "屠妖节补假"},
      {Region::SG, "Vesak Day (observed)", "卫塞节补假"},
      {Region::SG, "Day in lieu", "补假"},
      {Region::SG, "SG50 Public Holiday", "SG50 Public Holiday"},  // unknown: as given
      {Region::SG, " 开斋节 ", "开斋节"},
      {Region::MY, "Hari Raya Aidilfitri", "开斋节"},
      {Region::MY, "Hari Keputeraan Nabi Muhammad S.A.W.", "先知穆罕默德诞辰"},
      {Region::MY, "Awal Muharam (Maal Hijrah)", "回历新年"},
      {Region::MY, "Hari Malaysia", "马来西亚日"},
      {Region::MY, "Polling Day", "Polling Day"},  // Singapore's name only
      {Region::TW, "開國紀念日", "中華民國開國紀念日"},
      {Region::TW, "國慶日", "國慶日"},
      {Region::HK, "National Day", "National Day"},
      {Region::HK, "中秋節翌日", "中秋節翌日"},
      {Region::CN, "National Day", "国庆节"},
      {Region::CN, "春節", "春节"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RegionHolidayName(c.region, c.given), c.name) << RegionCode(c.region) << " " << c.given;
  }
}

TEST(RegionImport, AnotherRegionsDaysRefused) {
  auto arrangement = [](int year, int month, int day, HolidayStatus status) {
    ImportedArrangement a;
    a.days = {{2025, 1, 1, HolidayStatus::Off, "元旦"}, {year, month, day, status, "春節"}};
    return a;
  };
  struct Case {
    Region region;
    ImportedArrangement arrangement;
    const char* error;
  } const cases[] = {
      {Region::HK, arrangement(2025, 2, 8, HolidayStatus::Work),
       "2025-02-08: a make-up working day (班), which Hong Kong's public holidays never have: the file looks like "
       "another region's"},
      {Region::MO, arrangement(2025, 2, 8, HolidayStatus::Work),
       "2025-02-08: a make-up working day (班), which Macau's public holidays never have: the file looks like "
       "another region's"},
      {Region::SG, arrangement(2025, 2, 8, HolidayStatus::Work),
       "2025-02-08: a make-up working day (班), which Singapore's public holidays never have: the file looks like "
       "another region's"},
      {Region::MY, arrangement(2025, 2, 8, HolidayStatus::Work),
       "2025-02-08: a make-up working day (班), which Malaysia's public holidays never have: the file looks like "
       "another region's"},
      {Region::TW, arrangement(2025, 2, 8, HolidayStatus::Work), ""},
      {Region::HK, arrangement(2025, 1, 28, HolidayStatus::Half),
       "2025-01-28: an afternoon off (半), which only Macau's public holidays have: the file looks like another "
       "region's"},
      {Region::CN, arrangement(2025, 1, 28, HolidayStatus::Half),
       "2025-01-28: an afternoon off (半), which only Macau's public holidays have: the file looks like another "
       "region's"},
      {Region::MO, arrangement(2025, 1, 28, HolidayStatus::Half), ""},
      {Region::MO, arrangement(2025, 1, 1, HolidayStatus::Half),
       "2025-01-01: listed both as a day off (休) and as an afternoon off (半)"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CheckRegionArrangement(c.arrangement, c.region).error, c.error) << RegionCode(c.region);
  }
}

// Hong Kong's 1823 calendar spans two years: both are imported, each under
// its own comment, and the year not read before is known from now on.
TEST(RegionImport, HongKongFileOfTwoYears) {
  const std::string root = Home("hk-two-years");
  const std::string home = root + "/home", dirs = root + "/dirs";
  const HolidayEnvironment folders{home.c_str(), dirs.c_str(), nullptr};
  const HolidayImportPlan plan =
      PlanHolidayImport({kFixtures + "/hk-2026-2027.ics"}, folders, "2026-12-14", Region::HK);
  ASSERT_EQ(plan.error, "");
  EXPECT_EQ(plan.userFile, home + "/qorvel/holidays-hk.tsv");
  ASSERT_EQ(plan.files.size(), 1u);
  EXPECT_EQ(plan.files[0].years, (std::vector<int>{2026, 2027}));
  EXPECT_EQ(plan.files[0].days, 6u);
  EXPECT_EQ(plan.yearsNowKnown, std::vector<int>{2027});
  EXPECT_EQ(plan.newText,
            "# 2026: imported from hk-2026-2027.ics on 2026-12-14\n"
            "2026-01-01\t休\t一月一日\n"
            "2026-04-07\t休\t復活節星期一翌日\n"
            "2026-09-26\t休\t中秋節翌日\n"
            "2026-12-26\t休\t聖誕節後第一個周日\n"
            "# 2027: imported from hk-2026-2027.ics on 2026-12-14\n"
            "2027-01-01\t休\t一月一日\n"
            "2027-12-25\t休\t聖誕節\n");
  ASSERT_EQ(ImportHolidays({kFixtures + "/hk-2026-2027.ics"}, folders, "2026-12-14", Region::HK).failure, "");
  const LoadedHolidays loaded = LoadHolidays(folders, Region::HK);
  EXPECT_TRUE(loaded.warnings.empty());
  const HolidayCalendar calendar(Region::HK, loaded.table);
  EXPECT_TRUE(calendar.YearKnown(2027));
  ASSERT_NE(calendar.Find(2027, 12, 25), nullptr);
  EXPECT_EQ(calendar.Find(2027, 12, 25)->name, "聖誕節");
  // The mainland's file is not touched.
  EXPECT_FALSE(std::filesystem::exists(home + "/qorvel/holidays.tsv"));

  const HolidayImportPlan again =
      PlanHolidayImport({kFixtures + "/hk-2026-2027.ics"}, folders, "2026-12-20", Region::HK);
  EXPECT_FALSE(PlanWrites(again));
}

// A file that leaves a rule-made day out and lists its holiday on another
// day moves the holiday: allowed, with a warning naming the day, and the
// rule-made day taken away.
TEST(RegionImport, MovedRuleMadeHolidayWarned) {
  if (RegionRuleDays(Region::HK, 2026, {}).empty()) {
    GTEST_SKIP() << "Hong Kong's rules give no day in this build (RegionRuleDays(Region::HK, 2026, {}) is empty), "
                    "so no rule-made holiday can move";
  }
  const std::string root = Home("hk-moved");
  const std::string home = root + "/home", dirs = root + "/dirs";
  const HolidayEnvironment folders{home.c_str(), dirs.c_str(), nullptr};
  const HolidayImportPlan plan =
      PlanHolidayImport({kFixtures + "/hk-2026-moved.tsv"}, folders, "2026-12-14", Region::HK);
  ASSERT_EQ(plan.error, "");
  ASSERT_EQ(plan.files.size(), 1u);
  EXPECT_EQ(plan.files[0].warnings,
            std::vector<std::string>{"2026-09-26 中秋節翌日, made by the rules, is left out, and the file lists "
                                     "中秋節翌日 on 2026-09-28: the holiday moves there"});
  ASSERT_EQ(ImportHolidays({kFixtures + "/hk-2026-moved.tsv"}, folders, "2026-12-14", Region::HK).failure, "");
  const HolidayCalendar calendar(Region::HK, LoadHolidays(folders, Region::HK).table);
  EXPECT_EQ(calendar.Find(2026, 9, 26), nullptr);
  ASSERT_NE(calendar.Find(2026, 9, 28), nullptr);
  // The rule-made days the file leaves out without listing them elsewhere stay.
  ASSERT_NE(calendar.Find(2026, 12, 25), nullptr);
  EXPECT_EQ(calendar.Find(2026, 12, 25)->name, "聖誕節");
}

}  // namespace
