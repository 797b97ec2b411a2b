// qorvel-cal's commands under --region: the region's days off in every
// command that shows them, its official names in every script, the note on
// what a year lacks, and the option's errors. The rules themselves are
// tested case by case in tests/holidays/region_rules_test.cpp.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "cli_test_support.h"

namespace {

struct WorkdayCase {
  const char* region;
  const char* date;
  const char* line;  // what `workday` prints
};

}  // namespace

// One row per region: a day its law or its announcement makes different from
// the mainland's (sources: holidays/data/*-announced.tsv and the rules' tests).
TEST(RegionCommands, WorkdayAnswersForTheRegion) {
  const WorkdayCase cases[] = {
      {"hk", "2026-09-26", "2026-09-26 星期六 休息（假日 中秋節翌日 休）\n"},
      {"HK", "2026-10-02", "2026-10-02 星期五 上班（工作日）\n"},  // a mainland 国庆节 day
      {"CN", "2026-10-02", "2026-10-02 星期五 休息（假日 国庆节 休）\n"},
      {"mo", "2025-12-23", "2025-12-23 星期二 休息（假日 冬至的補假 休）\n"},
      {"Mo", "2026-12-31", "2026-12-31 星期四 上班（半日假 除夕 半）\n"},
      {"tw", "2025-02-08", "2025-02-08 星期六 上班（调休 春節 班）\n"},
      {"sg", "2023-01-24", "2023-01-24 星期二 休息（假日 农历新年补假 休）\n"},
      {"my", "2023-01-24", "2023-01-24 星期二 休息（假日 农历新年补假 休）\n"},
  };
  for (const WorkdayCase& c : cases) {
    const CliRun run = RunCli({"workday", c.date, "--region", c.region});
    EXPECT_EQ(run.out, c.line) << c.region << " " << c.date << " " << run.err;
  }
}

// The region's names are its own words: no script rewrites them (the
// traditional scripts would write 週日, Hong Kong's 台灣), while the rest of
// the output follows the script.
TEST(RegionCommands, OfficialNamesInEveryScript) {
  for (const char* script : {"hans", "hant", "hk", "tw"}) {
    const std::string hk = RunCli({"holidays", "list", "2026", "--region", "hk", "--script", script}).out;
    EXPECT_NE(hk.find("聖誕節後第一個周日"), std::string::npos) << script << "\n" << hk;
    const std::string tw = RunCli({"holidays", "list", "2025", "--region", "tw", "--script", script}).out;
    EXPECT_NE(tw.find("臺灣光復暨金門古寧頭大捷紀念日"), std::string::npos) << script << "\n" << tw;
  }
  // The mainland's names are the calendar's texts and follow the script.
  EXPECT_NE(RunCli({"workday", "2026-10-02", "--script", "tw"}).out.find("國慶節"), std::string::npos);
}

TEST(RegionCommands, TheMonthShowsOnlyTheRegionsMarks) {
  const std::string hk = RunCli({"2026", "9", "--region", "hk"}).out;
  EXPECT_NE(hk.find("26休"), std::string::npos) << hk;
  EXPECT_EQ(hk.find("25休"), std::string::npos) << hk;
  EXPECT_EQ(hk.find("班"), std::string::npos) << hk;
  const std::string cn = RunCli({"2026", "9"}).out;
  EXPECT_NE(cn.find("20班"), std::string::npos) << cn;
}

// A year whose announcements are not known still shows what the law fixes,
// and the note says what is missing; a year before the law says it is not known.
TEST(RegionCommands, TheNoteSaysWhatAYearLacks) {
  const CliRun later = RunCli({"workday", "2030-10-01", "--region", "hk"});
  EXPECT_EQ(later.code, 1);
  EXPECT_EQ(later.out, "2030-10-01 星期二 休息（假日 國慶日 休）\n");
  EXPECT_EQ(later.err,
            "qorvel-cal: note: the announced days of 2030 are not known (增补假日); "
            "only the days the law makes by rule are shown\n");
  const CliRun before = RunCli({"workday", "1990-10-01", "--region", "hk"});
  EXPECT_EQ(before.out, "1990-10-01 星期一 上班（工作日）\n");
  EXPECT_NE(before.err.find("the holiday arrangement of 1990 is not known"), std::string::npos) << before.err;
}

TEST(RegionCommands, AnUnknownRegionIsOneLineAndExitTwo) {
  for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
           {"2026", "9", "--region", "xx"}, {"workday", "2026-09-26", "--region", "中国"}, {"--region", ""}}) {
    const CliRun run = RunBinary(args);
    EXPECT_EQ(run.code, 2) << args[0];
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
  }
}

// Every command that shows days off takes --region, after its name.
TEST(RegionCommands, EveryCommandThatShowsDaysOffTakesIt) {
  const std::vector<std::vector<std::string>> runs = {
      {"2026", "9"},           {"day", "2026-09-26"},
      {"today"},               {"upcoming"},
      {"workdays", "2026-09-01", "2026-09-30"},
      {"export", "2026-09-26", "2026-09-26"},
      {"ics", "2026"},         {"holidays", "list", "2026"},
  };
  for (std::vector<std::string> args : runs) {
    args.insert(args.end(), {"--region", "hk"});
    const CliRun run = RunCli(args);
    EXPECT_EQ(run.code, 0) << args[0] << " " << run.err;
  }
  EXPECT_NE(RunCli({"export", "2026-09-26", "2026-09-26", "--region", "hk"}).out.find("中秋節翌日"), std::string::npos);
  // October 2026's 22 weekdays less 國慶日 (Thursday 1st) and 重陽節翌日
  // (Monday 19th, 重陽節 being on a Sunday).
  EXPECT_EQ(RunCli({"workdays", "2026-10-01", "2026-10-31", "--region", "hk"}).out, "20\n");
}

// Macau's afternoons off (半) are listed, exported as TSV and iCalendar, and
// kept out of the per-year JSON, which would read them back as 班.
TEST(RegionCommands, MacauAfternoonsOffInListsAndExports) {
  const std::string list = RunCli({"holidays", "list", "2026", "--region", "mo"}).out;
  EXPECT_NE(list.find("除夕                            半  2026-12-31  星期四\n"), std::string::npos) << list;
  const std::string tsv = RunCli({"holidays", "export", "2026", "--region", "mo", "--format", "tsv"}).out;
  EXPECT_NE(tsv.find("2026-02-16\t半\t農曆除夕\n"), std::string::npos) << tsv;
  EXPECT_EQ(RunCli({"holidays", "export", "2026", "--region", "mo"}).out.find("2026-02-16"), std::string::npos);
  const std::string ics = RunCli({"ics", "2026", "--region", "mo"}).out;
  EXPECT_NE(ics.find("SUMMARY:除夕下午放假"), std::string::npos);
}
