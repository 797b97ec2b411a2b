// qorvel-cal holidays: import (the report, --dry-run, the second import, bad
// input refused with one line and exit 2), status with the clock before and
// after 1 November, list, and export read back by import.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "cli_test_support.h"
#include "core/date_arithmetic.h"

namespace {

std::string WriteFile(const std::string& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
  return path;
}

// A user's data folder, a distribution's folder and a folder for the files
// imported, all fresh.
struct Folders {
  std::string home, dirs, files, userFile;
};

Folders MakeFolders(const std::string& name) {
  const std::string root = ScratchDirectory("holidays-" + name);
  Folders f{root + "/home", root + "/dirs", root + "/files", root + "/home/qorvel/holidays.tsv"};
  for (const std::string& dir : {f.home, f.dirs, f.files}) std::filesystem::create_directories(dir);
  return f;
}

CliRun RunIn(const Folders& f, const std::vector<std::string>& args, DateValue now = MakeDate(2026, 12, 14, 9, 0, 0)) {
  return RunCliWithEnvironment(args, [&](CliEnvironment& env) {
    env.holidays = {f.home.c_str(), f.dirs.c_str(), nullptr};
    env.now = now;
  });
}

// Export then import: every year and format gives back the days in force,
// so the import finds nothing to change.
TEST(HolidaysCommand, ExportReadBackByImport) {
  const Folders f = MakeFolders("round-trip");
  for (const char* year : {"2020", "2023", "2025"}) {
    for (const char* format : {"json", "tsv", "ics"}) {
      const CliRun exported = RunIn(f, {"holidays", "export", year, "--format", format});
      ASSERT_EQ(exported.code, 0) << year << format << exported.err;
      const std::string file = WriteFile(f.files + "/" + year + "." + format, exported.out);
      const CliRun imported = RunIn(f, {"holidays", "import", file});
      EXPECT_EQ(imported.code, 0) << year << format << imported.err;
      EXPECT_NE(imported.out.find("the arrangement of " + std::string(year)), std::string::npos) << imported.out;
      EXPECT_NE(imported.out.find("nothing changes"), std::string::npos) << year << format << imported.out;
      EXPECT_FALSE(FileExists(f.userFile)) << year << format;
    }
  }
}

TEST(HolidaysCommand, DryRunThenImportThenAgain) {
  const Folders f = MakeFolders("import");
  std::string next = RunIn(f, {"holidays", "export", "2025", "--format", "tsv"}).out;
  for (std::size_t at = next.find("2025-"); at != std::string::npos; at = next.find("2025-", at)) next.replace(at, 4, "2027");
  const std::string file = WriteFile(f.files + "/2027.tsv", next);

  const CliRun dry = RunIn(f, {"holidays", "import", file, "--dry-run"});
  EXPECT_EQ(dry.code, 0) << dry.err;
  EXPECT_NE(dry.out.find("+ 2027-01-01 休 元旦\n"), std::string::npos) << dry.out;
  // 2027-01-26 and 02-08, weekend days in 2025, are weekdays in 2027.
  EXPECT_NE(dry.out.find("skipped 5 make-up working days on a weekday"), std::string::npos) << dry.out;
  EXPECT_NE(dry.out.find("28 added, 0 removed, 0 changed; dry run, " + f.userFile + " is not written\n"),
            std::string::npos) << dry.out;
  EXPECT_FALSE(FileExists(f.userFile));

  const CliRun imported = RunIn(f, {"holidays", "import", file});
  EXPECT_EQ(imported.code, 0) << imported.err;
  EXPECT_NE(imported.out.find("written to " + f.userFile), std::string::npos) << imported.out;
  const std::string written = ReadFile(f.userFile);
  EXPECT_EQ(written.substr(0, written.find('\n')), "# 2027: imported from 2027.tsv on 2026-12-14");
  EXPECT_EQ(RunIn(f, {"workday", "2027-10-06"}).code, 1);  // the imported day is in force

  const CliRun again = RunIn(f, {"holidays", "import", file}, MakeDate(2026, 12, 20, 9, 0, 0));
  EXPECT_EQ(again.code, 0);
  EXPECT_NE(again.out.find("nothing changes"), std::string::npos) << again.out;
  EXPECT_EQ(ReadFile(f.userFile), written);
}

// The notice's own words for a period off, in an iCalendar feed: the week
// of 国庆节 2027 is imported as seven days off (the weekend inside it too)
// and the make-up day as a working day; nothing is skipped.
TEST(HolidaysCommand, IcsPeriodOffImportedAsDaysOff) {
  const Folders f = MakeFolders("period-off");
  const std::string file = WriteFile(f.files + "/2027.ics",
                                     "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//t//t//ZH\r\n"
                                     "BEGIN:VEVENT\r\nUID:a\r\nDTSTART;VALUE=DATE:20271001\r\n"
                                     "DTEND;VALUE=DATE:20271008\r\nSUMMARY:国庆节放假调休\r\nEND:VEVENT\r\n"
                                     "BEGIN:VEVENT\r\nUID:b\r\nDTSTART;VALUE=DATE:20270926\r\n"
                                     "SUMMARY:上班(补国庆节假期)\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n");
  const CliRun run = RunIn(f, {"holidays", "import", file});
  ASSERT_EQ(run.code, 0) << run.err;
  EXPECT_EQ(run.out.find("skipped"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("8 added, 0 removed, 0 changed"), std::string::npos) << run.out;
  const std::string written = ReadFile(f.userFile);
  EXPECT_NE(written.find("2027-09-26\t班\t国庆节\n2027-10-01\t休\t国庆节\n2027-10-02\t休\t国庆节\n"), std::string::npos)
      << written;
  EXPECT_NE(written.find("2027-10-07\t休\t国庆节\n"), std::string::npos) << written;
  EXPECT_EQ(RunIn(f, {"workday", "2027-10-04"}).code, 1);  // a Monday off
}

// A file that writes the combined holiday 国庆节、中秋节 where the import
// writes 中秋节、国庆节 holds the same arrangement: importing it again changes
// nothing and leaves the file as it is.
TEST(HolidaysCommand, SameNameInAnotherOrderIsNoChange) {
  const Folders f = MakeFolders("name-order");
  std::string days;
  for (const char* date : {"2023-09-29", "2023-09-30", "2023-10-01", "2023-10-02", "2023-10-03", "2023-10-04",
                           "2023-10-05", "2023-10-06", "2023-10-07", "2023-10-08"}) {
    const bool off = std::string_view(date) < "2023-10-07";
    days += std::string(days.empty() ? "" : ", ") + "{\"name\": \"中秋节、国庆节\", \"date\": \"" + date +
            "\", \"isOffDay\": " + (off ? "true" : "false") + "}";
  }
  const std::string file = WriteFile(f.files + "/2023.json", "{\"year\": 2023, \"days\": [" + days + "]}");
  ASSERT_EQ(RunIn(f, {"holidays", "import", file}).code, 0);
  // The same days as an earlier import or the user wrote them.
  std::string mine = ReadFile(f.userFile);
  for (std::size_t at = mine.find("中秋节、国庆节"); at != std::string::npos; at = mine.find("中秋节、国庆节", at)) {
    mine.replace(at, std::string("中秋节、国庆节").size(), "国庆节、中秋节");
  }
  WriteFile(f.userFile, mine);

  const CliRun again = RunIn(f, {"holidays", "import", file});
  EXPECT_EQ(again.code, 0) << again.err;
  EXPECT_NE(again.out.find("nothing changes"), std::string::npos) << again.out;
  EXPECT_EQ(ReadFile(f.userFile), mine);
}

// Bad input: one line on standard error naming the file, exit 2, nothing on
// standard output and the user's file as it was.
TEST(HolidaysCommand, BadInputRefused) {
  const Folders f = MakeFolders("bad");
  const std::string kept = "# mine\n2030-05-01\t休\t劳动节\n";
  std::filesystem::create_directories(f.home + "/qorvel");
  WriteFile(f.userFile, kept);
  std::filesystem::create_directories(f.files + "/folder.json");
  struct Case {
    const char* name;
    std::string content;  // written to files/NAME unless it is the folder or missing
    const char* reason;
  } const cases[] = {
      {"folder.json", "", "cannot read it: it is a folder"},
      {"missing.json", "", "cannot read it: No such file or directory"},
      {"binary.json", std::string("\x89PNG\r\n\x1a\n\0\0\0", 11), "binary data"},
      {"empty.json", "", "empty: it lists no day"},
      {"array.json", "[{\"date\": \"2025-01-01\", \"name\": \"元旦\", \"isOffDay\": true}]", "JSON that is not an object"},
      {"deep.json", std::string(200000, '{'), "nested more deeply"},
      {"feb30.json", "{\"days\": [{\"name\": \"春节\", \"date\": \"2025-02-30\", \"isOffDay\": true}]}",
       "2025-02-30: no such day"},
      {"both.tsv", "2025-01-26\t休\t春节\n2025-01-26\t班\t春节\n", "2025-01-26: listed both"},
  };
  for (const Case& c : cases) {
    const std::string path = f.files + "/" + c.name;
    if (std::string_view(c.name) != "folder.json" && std::string_view(c.name) != "missing.json") {
      WriteFile(path, c.content);
    }
    const CliRun run = RunIn(f, {"holidays", "import", path});
    EXPECT_EQ(run.code, 2) << c.name;
    EXPECT_EQ(run.out, "") << c.name;
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << c.name << run.err;
    EXPECT_EQ(run.err.rfind("qorvel-cal: " + path + ": ", 0), 0u) << run.err;
    EXPECT_NE(run.err.find(c.reason), std::string::npos) << c.name << run.err;
    EXPECT_EQ(ReadFile(f.userFile), kept) << c.name;
  }
  EXPECT_EQ(RunIn(f, {"holidays", "import"}).code, 2);
  EXPECT_EQ(RunIn(f, {"holidays", "export", "2027"}).code, 2);  // not known
  EXPECT_EQ(RunIn(f, {"holidays", "list", "--dry-run"}).code, 2);
}

// The hint to fetch or import next year from 1 November, while it is not
// known.
TEST(HolidaysCommand, StatusAroundFirstNovember) {
  const Folders f = MakeFolders("status");
  const std::string hint = "2027 is not known yet; once the State Council's notice is out, fetch it: "
                           "qorvel-cal holidays update, or import a file: qorvel-cal holidays import FILE\n";
  const CliRun october = RunIn(f, {"holidays", "status"}, MakeDate(2026, 10, 31, 23, 59, 0));
  EXPECT_EQ(october.out, "built in: 2004..2026\n");
  const CliRun november = RunIn(f, {"holidays", "status"}, MakeDate(2026, 11, 1, 0, 0, 0));
  EXPECT_EQ(november.out, "built in: 2004..2026\n" + hint);

  std::filesystem::create_directories(f.home + "/qorvel");
  WriteFile(f.userFile, "2027-01-01\t休\t元旦\n2025-10-06\t休\t国庆节\n");
  std::filesystem::create_directories(f.dirs + "/qorvel");
  WriteFile(f.dirs + "/qorvel/holidays.tsv", "2028-01-01\t休\t元旦\n");
  const CliRun known = RunIn(f, {"holidays", "status"}, MakeDate(2026, 11, 1, 0, 0, 0));
  EXPECT_EQ(known.out, "built in: 2004..2026\nsystem file " + f.dirs + "/qorvel/holidays.tsv: 2028\nyour file " +
                           f.userFile + ": 2025, 2027\n");
  // A current year not known is named in any month.
  EXPECT_NE(RunIn(f, {"holidays", "status"}, MakeDate(2031, 3, 1, 0, 0, 0)).out.find("2031 is not known;"),
            std::string::npos);
}

TEST(HolidaysCommand, List) {
  const Folders f = MakeFolders("list");
  const CliRun run = RunIn(f, {"holidays", "list", "2023"});
  EXPECT_EQ(run.code, 0);
  EXPECT_EQ(run.out.substr(0, run.out.find('\n', run.out.find('\n') + 1) + 1),
            "2023年 节假日安排\n元旦    休  2022-12-31..2023-01-02  3天\n");
  EXPECT_NE(run.out.find("春节    班  2023-01-28  星期六\n"), std::string::npos) << run.out;
  const CliRun unknown = RunIn(f, {"holidays", "list", "2030"});
  EXPECT_EQ(unknown.out, "2030年节假日安排未知\n");
  EXPECT_NE(unknown.err.find("2030 is not known"), std::string::npos);
  EXPECT_NE(RunIn(f, {"holidays", "list"}).out.find("2026年 节假日安排"), std::string::npos);  // the year of now
}

}  // namespace
