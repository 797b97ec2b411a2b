// qorvel-cal holidays --region: an import writes the region's own file, a
// file of another region's days and bad input are refused with one line and
// exit 2, status names what the region's years lack, and list and export of
// a year the rules hold without its announcements give the rule-made days
// and say what is missing.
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

struct Folders {
  std::string home, dirs, files;
  std::string UserFile(const std::string& code) const { return home + "/qorvel/holidays-" + code + ".tsv"; }
};

Folders MakeFolders(const std::string& name) {
  const std::string root = ScratchDirectory("holidays-region-" + name);
  Folders f{root + "/home", root + "/dirs", root + "/files"};
  for (const std::string& dir : {f.home, f.dirs, f.files}) std::filesystem::create_directories(dir);
  return f;
}

CliRun RunIn(const Folders& f, const std::vector<std::string>& args, DateValue now = MakeDate(2026, 12, 14, 9, 0, 0)) {
  return RunCliWithEnvironment(args, [&](CliEnvironment& env) {
    env.holidays = {f.home.c_str(), f.dirs.c_str(), nullptr};
    env.now = now;
  });
}

// Singapore's days of 2023 as MOM's iCalendar names them (the announced
// days of holidays/data/sg-announced.tsv; 2023-01-24 in lieu: CNA,
// 2022-09-29).
const std::string kSingapore2023 =
    "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//t//t//EN\r\n"
    "BEGIN:VEVENT\r\nUID:a\r\nDTSTART;VALUE=DATE:20230122\r\nDTEND;VALUE=DATE:20230124\r\n"
    "SUMMARY:Chinese New Year\r\nEND:VEVENT\r\n"
    "BEGIN:VEVENT\r\nUID:b\r\nDTSTART;VALUE=DATE:20230124\r\nSUMMARY:Chinese New Year (in lieu)\r\nEND:VEVENT\r\n"
    "BEGIN:VEVENT\r\nUID:c\r\nDTSTART;VALUE=DATE:20230422\r\nSUMMARY:Hari Raya Puasa\r\nEND:VEVENT\r\n"
    "END:VCALENDAR\r\n";

TEST(HolidaysRegion, ImportWritesTheRegionsFile) {
  const Folders f = MakeFolders("import");
  const std::string file = WriteFile(f.files + "/public-holidays-sg-2023.ics", kSingapore2023);
  const CliRun run = RunIn(f, {"holidays", "import", file, "--region", "sg"});
  ASSERT_EQ(run.code, 0) << run.err;
  EXPECT_NE(run.out.find(file + ": the arrangement of 2023, 4 days\n"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("written to " + f.UserFile("sg") + "\n"), std::string::npos) << run.out;
  const std::string written = ReadFile(f.UserFile("sg"));
  EXPECT_NE(written.find("2023-01-24\t休\t农历新年补假\n"), std::string::npos) << written;
  EXPECT_NE(written.find("2023-04-22\t休\t开斋节\n"), std::string::npos) << written;
  EXPECT_FALSE(FileExists(f.home + "/qorvel/holidays.tsv"));
  EXPECT_NE(RunIn(f, {"holidays", "status", "--region", "SG"}).out.find("your file " + f.UserFile("sg") + ": 2023\n"),
            std::string::npos);
  // In force: the day in lieu the file gives (a Tuesday) is off, and pushes
  // no rule-made one on to the day after.
  EXPECT_EQ(RunIn(f, {"workday", "2023-01-24", "--region", "SG"}).code, 1);
  EXPECT_EQ(RunIn(f, {"workday", "2023-01-25", "--region", "SG"}).code, 0);
}

TEST(HolidaysRegion, BadInputRefusedWithOneLine) {
  const Folders f = MakeFolders("bad");
  const std::string tw = "\xEF\xBB\xBF西元日期,星期,是否放假,備註\r\n";
  struct Case {
    const char* name;
    const char* region;
    std::string content;
    std::string error;  // after "qorvel-cal: FILE: "
  } const cases[] = {
      {"workday.tsv", "HK", "2025-01-01\t休\t一月一日\n2025-02-08\t班\t春節\n",
       "2025-02-08: a make-up working day (班), which Hong Kong's public holidays never have: the file looks like "
       "another region's"},
      {"workday.ics", "SG",
       "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//t//t//ZH\r\nBEGIN:VEVENT\r\nUID:a\r\n"
       "DTSTART;VALUE=DATE:20250208\r\nSUMMARY:補行上班\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n",
       "2025-02-08: a make-up working day (班), which Singapore's public holidays never have: the file looks like "
       "another region's"},
      {"office-calendar.csv", "MY", tw + "20250208,六,0,補行上班\r\n",
       "Taiwan's office calendar (政府行政機關辦公日曆表): another region's days; import it for Taiwan (TW)"},
      {"afternoon.tsv", "HK", "2026-02-16\t半\t農曆除夕\n",
       "2026-02-16: an afternoon off (半), which only Macau's public holidays have: the file looks like another "
       "region's"},
      {"feb30.tsv", "SG", "2026-02-30\t休\t开斋节\n", "line 1: bad date \"2026-02-30\": no such day"},
      {"feb30.csv", "TW", tw + "20250230,日,2,\r\n", "line 2: 20250230: no such day"},
  };
  for (const Case& c : cases) {
    const std::string path = WriteFile(f.files + "/" + c.name, c.content);
    const CliRun run = RunIn(f, {"holidays", "import", path, "--region", c.region});
    EXPECT_EQ(run.code, 2) << c.name;
    EXPECT_EQ(run.out, "") << c.name;
    EXPECT_EQ(run.err, "qorvel-cal: " + path + ": " + c.error + "; nothing written\n") << c.name;
  }
  const CliRun unknown = RunIn(f, {"holidays", "import", f.files + "/feb30.tsv", "--region", "XX"});
  EXPECT_EQ(unknown.code, 2);
  EXPECT_EQ(unknown.err, "qorvel-cal: --region: unknown region XX (expected CN, HK, MO, TW, SG or MY)\n");
  EXPECT_TRUE(std::filesystem::is_empty(f.home));
}

TEST(HolidaysRegion, StatusSaysWhatTheYearsLack) {
  const Folders f = MakeFolders("status");
  const std::string how = "; once they are announced, fetch them: qorvel-cal holidays update --region SG, or import "
                          "a file: qorvel-cal holidays import FILE --region SG\n";
  const std::string head = "region: SG 新加坡\nbuilt in: 2015..2026\nrules: 1990..9999\n";
  EXPECT_EQ(RunIn(f, {"holidays", "status", "--region", "SG"}, MakeDate(2026, 10, 31, 12, 0, 0)).out,
            head + "2026: the announced days are known\n");
  EXPECT_EQ(RunIn(f, {"holidays", "status", "--region", "SG"}).out,
            head + "2026: the announced days are known\n2027: 2027年开斋节、哈芝节、卫塞节、屠妖节的日期未知" + how);
  EXPECT_EQ(RunIn(f, {"holidays", "status", "--region", "HK"}, MakeDate(2027, 3, 1, 12, 0, 0)).out,
            "region: HK 香港\nbuilt in: 2006..2008, 2010, 2012, 2014..2017, 2021..2022, 2024..2026\n"
            "rules: 1999..9999\n2027: 2027年增补假日未知; once they are announced, fetch them: "
            "qorvel-cal holidays update --region HK, or import a file: qorvel-cal holidays import FILE --region HK\n");
  // A region without a source to fetch from names the import alone.
  EXPECT_NE(RunIn(f, {"holidays", "status", "--region", "MO"}, MakeDate(2027, 3, 1, 12, 0, 0))
                .out.find("; once they are announced, import them: qorvel-cal holidays import FILE --region MO\n"),
            std::string::npos);
}

TEST(HolidaysRegion, ListAndExportOfAYearTheRulesHold) {
  const Folders f = MakeFolders("list");
  const std::string note = "qorvel-cal: note: the announced days of 2027 are not known (开斋节、哈芝节、卫塞节、屠妖节的日期); "
                           "only the days the law makes by rule are shown\n";
  const CliRun list = RunIn(f, {"holidays", "list", "2027", "--region", "SG"});
  EXPECT_EQ(list.code, 0);
  EXPECT_EQ(list.out.rfind("2027年 新加坡 节假日安排\n", 0), 0u) << list.out;
  EXPECT_TRUE(list.out.ends_with("\n2027年开斋节、哈芝节、卫塞节、屠妖节的日期未知\n")) << list.out;
  EXPECT_EQ(list.err, note);
  const CliRun exported = RunIn(f, {"holidays", "export", "2027", "--format", "tsv", "--region", "SG"});
  EXPECT_EQ(exported.code, 0) << exported.err;
  EXPECT_EQ(exported.out.rfind("date\tstatus\tholiday\n", 0), 0u) << exported.out;
  EXPECT_EQ(exported.err, note);

  // A year before the rules: not known, as on the mainland.
  EXPECT_EQ(RunIn(f, {"holidays", "list", "2005", "--region", "MY"}).out, "2005年节假日安排未知\n");
  const CliRun before = RunIn(f, {"holidays", "export", "2005", "--region", "MY"});
  EXPECT_EQ(before.code, 2);
  EXPECT_EQ(before.err, "qorvel-cal: the holiday arrangement of 2005 is not known; nothing to export\n");
}

}  // namespace
