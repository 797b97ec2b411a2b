// The import into the user's holiday file: the year replaced whole under a
// comment, neighbouring years' days day by day, everything else byte for
// byte; the second import changes nothing; a refused file writes nothing.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "holiday_import/holiday_import.h"

namespace {

struct Folders {
  std::string home, dirs, userFile;
};

Folders MakeFolders(const std::string& name, const std::string& userText) {
  const std::string root = ::testing::TempDir() + "/holiday_file_merge/" + name;
  std::filesystem::remove_all(root);
  std::filesystem::create_directories(root + "/home/qorvel");
  std::filesystem::create_directories(root + "/dirs");
  Folders f{root + "/home", root + "/dirs", root + "/home/qorvel/holidays.tsv"};
  if (!userText.empty()) std::ofstream(f.userFile, std::ios::binary) << userText;
  return f;
}

std::string Write(const std::string& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
  return path;
}

std::string Read(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST(HolidayFileMerge, YearReplacedWholeAndTheRestKept) {
  const std::string before =
      "# my own days\r\n"
      "2030-05-01\t休\t劳动节\r\n"
      "# 2027: imported from old.json on 2026-11-20\n"
      "2027-01-01\t休\t元旦\n"
      "2027-01-02\t休\t元旦\n"
      "not a line\n"
      "2026-12-31\t班\t元旦\n"
      "2027-03-08\t休\t妇女节\n"
      "2031-01-01\t休\t元旦";  // no line end
  const Folders f = MakeFolders("replace", before);
  const std::string file = Write(f.home + "/../2027.json",
                                 "{\"year\": 2027, \"days\": ["
                                 "{\"name\": \"元旦\", \"date\": \"2026-12-31\", \"isOffDay\": true},"
                                 "{\"name\": \"元旦\", \"date\": \"2027-01-01\", \"isOffDay\": true},"
                                 "{\"name\": \"春节\", \"date\": \"2027-02-06\", \"isOffDay\": true},"
                                 "{\"name\": \"春节\", \"date\": \"2028-01-01\", \"isOffDay\": false}]}");
  const HolidayEnvironment env{f.home.c_str(), f.dirs.c_str(), nullptr};
  const HolidayImportPlan plan = PlanHolidayImport({file}, env, "2026-12-14");
  ASSERT_EQ(plan.error, "");
  EXPECT_EQ(plan.newText,
            "# my own days\r\n"
            "2030-05-01\t休\t劳动节\r\n"
            "# 2027: imported from 2027.json on 2026-12-14\n"
            "2027-01-01\t休\t元旦\n"
            "2027-02-06\t休\t春节\n"
            "2028-01-01\t班\t春节\n"
            "not a line\n"
            "2026-12-31\t休\t元旦\n"
            "2031-01-01\t休\t元旦");
  // Imported, the file is what the plan said.
  ASSERT_EQ(ImportHolidays({file}, env, "2026-12-14").failure, "");
  EXPECT_EQ(Read(f.userFile), plan.newText);
  // 2026-12-31 changed from 班 to 休; 2027-01-02 and 03-08 removed;
  // 2027-02-06 and 2028-01-01 added.
  ASSERT_EQ(plan.changes.size(), 5u);

  // The second import finds every day in force and writes nothing.
  const HolidayImportPlan again = PlanHolidayImport({file}, env, "2026-12-15");
  EXPECT_EQ(again.error, "");
  EXPECT_TRUE(again.changes.empty());
  EXPECT_EQ(again.newText, again.oldText);
}

// A year the compiled table knows is replaced whole in force: a shipped day
// the import leaves out is removed with status -.
TEST(HolidayFileMerge, ShippedDaysLeftOutAreRemoved) {
  const Folders f = MakeFolders("removal", "");
  const std::string file = Write(f.home + "/../2026.tsv", "2026-01-01\t休\t元旦\n2026-01-02\t休\t元旦\n2026-01-03\t休\t元旦\n");
  const HolidayImportPlan plan = PlanHolidayImport({file}, {f.home.c_str(), f.dirs.c_str(), nullptr}, "2026-12-14");
  ASSERT_EQ(plan.error, "");
  EXPECT_NE(plan.newText.find("2026-01-04\t-\n"), std::string::npos);
  EXPECT_NE(plan.newText.find("2026-10-01\t-\n"), std::string::npos);
  EXPECT_EQ(plan.newText.find("2025-"), std::string::npos);
}

// A refused file (here the second) stops the whole import: nothing written.
TEST(HolidayFileMerge, RefusedFileWritesNothing) {
  const std::string before = "2030-05-01\t休\t劳动节\n";
  const Folders f = MakeFolders("refused", before);
  const std::string good = Write(f.home + "/../good.tsv", "2027-01-01\t休\t元旦\n");
  const std::string bad = Write(f.home + "/../bad.tsv", "2027-02-30\t休\t春节\n");
  const HolidayImportPlan plan = PlanHolidayImport({good, bad}, {f.home.c_str(), f.dirs.c_str(), nullptr}, "2026-12-14");
  EXPECT_EQ(plan.error, bad + ": line 1: bad date \"2027-02-30\": no such day");
  EXPECT_EQ(ImportHolidays({good, bad}, {f.home.c_str(), f.dirs.c_str(), nullptr}, "2026-12-14").failure, plan.error);
  EXPECT_EQ(Read(f.userFile), before);
}

}  // namespace
