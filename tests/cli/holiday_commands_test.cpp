// qorvel-cal and the holiday arrangement: `workday` and its exit status,
// `workdays`, the note on years without a known arrangement, and the
// holiday files a user adds.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "cli_test_support.h"

namespace {

// `workday`: 0 for a working day, 1 for a day off, 2 for bad input, and one
// line saying which and why. The real program, for its exit status.
TEST(Workday, ExitStatusAndLine) {
  struct Case {
    const char* date;
    int code;
    const char* line;
  } const cases[] = {
      {"2026-10-08", 0, "2026-10-08 星期四 上班（工作日）\n"},
      {"2026-10-01", 1, "2026-10-01 星期四 休息（假日 国庆节 休）\n"},
      {"2024-02-04", 0, "2024-02-04 星期日 上班（调休 春节 班）\n"},
      {"2024-02-03", 1, "2024-02-03 星期六 休息（周末）\n"},
      {"2020-02-02", 1, "2020-02-02 星期日 休息（假日 春节 休）\n"},
      {"2015-09-04", 1, "2015-09-04 星期五 休息（假日 中国人民抗日战争暨世界反法西斯战争胜利70周年纪念日 休）\n"},
      {"2015-09-06", 0, "2015-09-06 星期日 上班（调休 中国人民抗日战争暨世界反法西斯战争胜利70周年纪念日 班）\n"},
      {"2026-02-28", 0, "2026-02-28 星期六 上班（调休 春节 班）\n"},
  };
  for (const Case& c : cases) {
    const CliRun run = RunBinary({"workday", c.date});
    EXPECT_EQ(run.code, c.code) << c.date;
    EXPECT_EQ(run.out, c.line) << c.date;
    EXPECT_EQ(run.err, "") << c.date;
  }
  for (const char* bad : {"2026-02-30", "tomorrow", ""}) {
    const CliRun run = RunBinary({"workday", bad});
    EXPECT_EQ(run.code, 2) << bad;
    EXPECT_EQ(run.out, "") << bad;
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
  }
  EXPECT_EQ(RunBinary({"workday"}).code, 2);
}

// A year not known: the answer follows the ordinary week, and a note says so.
TEST(Workday, YearNotKnown) {
  const CliRun run = RunCli({"workday", "2027-01-02"});
  EXPECT_EQ(run.code, 1);
  EXPECT_EQ(run.out, "2027-01-02 星期六 休息（周末）\n");
  EXPECT_EQ(run.err,
            "qorvel-cal: note: the holiday arrangement of 2027 is not known; ordinary weekends are assumed\n");
}

TEST(Workdays, CountAndList) {
  // 2024: 262 weekdays, 19 of them off, 8 weekend days worked.
  EXPECT_EQ(RunCli({"workdays", "2024-01-01", "2024-12-31"}).out, "251\n");
  // 春节 2026: 02-14 worked, 02-15..23 off, 02-28 worked.
  const CliRun spring = RunCli({"workdays", "2026-02-13", "2026-02-28", "--list"});
  EXPECT_EQ(spring.code, 0);
  EXPECT_EQ(spring.out, "7\n2026-02-13\n2026-02-14\n2026-02-24\n2026-02-25\n2026-02-26\n2026-02-27\n2026-02-28\n");
  EXPECT_EQ(spring.err, "");
  EXPECT_EQ(RunCli({"workdays", "2024-02-10", "2024-02-10"}).out, "0\n");

  const CliRun reversed = RunCli({"workdays", "2024-02-10", "2024-02-09"});
  EXPECT_EQ(reversed.code, 2);
  EXPECT_NE(reversed.err.find("ends before it begins"), std::string::npos);

  // A range over years not known: one note naming them.
  const CliRun across = RunCli({"workdays", "2002-06-01", "2028-01-31"});
  EXPECT_EQ(across.code, 0);
  EXPECT_EQ(across.err,
            "qorvel-cal: note: the holiday arrangements of 2002..2003, 2027..2028 are not known; "
            "ordinary weekends are assumed\n");
}

// The month view and the export name years not known too; `terms` shows no
// arrangement and says nothing.
TEST(HolidayNote, OnlyWhereTheArrangementIsShown) {
  const char* note2030 =
      "qorvel-cal: note: the holiday arrangement of 2030 is not known; ordinary weekends are assumed\n";
  EXPECT_EQ(RunCli({"2030", "10"}).err, note2030);
  EXPECT_EQ(RunCli({"2030"}).err, note2030);  // once for twelve months
  EXPECT_EQ(RunCli({"2030", "10", "--json"}).err, note2030);
  EXPECT_EQ(RunCli({"day", "2030-10-01"}).err, note2030);
  EXPECT_EQ(RunCli({"ics", "2030"}).err, note2030);
  EXPECT_EQ(RunCli({"terms", "2030"}).err, "");
  EXPECT_EQ(RunCli({"2026", "10"}).err, "");
  // The grid's month without marks in a year not known.
  EXPECT_EQ(RunCli({"2030", "10"}).out.find("休"), std::string::npos);
}

// A user's file (XDG_DATA_HOME) and a distribution's (XDG_DATA_DIRS): their
// lines count in every command, a malformed line is one warning naming the
// file and line, and the year they add is known.
TEST(HolidayFiles, UserAndDistributionFiles) {
  const std::string home = ScratchDirectory("data-home"), dist = ScratchDirectory("data-dist");
  std::filesystem::create_directories(home + "/qorvel");
  std::filesystem::create_directories(dist + "/qorvel");
  std::ofstream(home + "/qorvel/holidays.tsv") << "# 2027\n2027-10-01\t休\t国庆节\n2027-10-02\tx\t国庆节\n"
                                                  "2024-02-04\t-\t春节\n";
  std::ofstream(dist + "/qorvel/holidays.tsv") << "2027-10-01\t班\t发行版\n2027-09-26\t班\t国庆节\n";

  const CliRun workday = RunCliWithDataFolders({"workday", "2027-10-01"}, home, dist);
  EXPECT_EQ(workday.code, 1);
  EXPECT_EQ(workday.out, "2027-10-01 星期五 休息（假日 国庆节 休）\n");
  EXPECT_EQ(workday.err, "qorvel-cal: " + home + "/qorvel/holidays.tsv:3: unknown status \"x\" (expected 休, 班 or -); "
                         "line skipped\n");

  const CliRun removed = RunCliWithDataFolders({"workday", "2024-02-04"}, home, dist);
  EXPECT_EQ(removed.code, 1);
  EXPECT_EQ(removed.out, "2024-02-04 星期日 休息（周末）\n");

  const CliRun month = RunCliWithDataFolders({"2027", "9"}, home, dist);
  EXPECT_EQ(month.code, 0);
  EXPECT_NE(month.out.find("26班"), std::string::npos) << month.out;
  EXPECT_EQ(month.err.find("note"), std::string::npos) << month.err;  // 2027 is known now

  // terms reads no holiday file, so it warns of nothing.
  EXPECT_EQ(RunCliWithDataFolders({"terms", "2027"}, home, dist).err, "");
}

}  // namespace
