// The holiday files under the XDG data folders: where they are looked for,
// which one wins, and what their lines do to the compiled table.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "holidays/holiday_files.h"

namespace {

namespace fs = std::filesystem;

using Paths = std::vector<std::string>;

TEST(HolidayFilePaths, FollowTheXdgOrder) {
  struct Case {
    const char* name;
    HolidayEnvironment env;
    Paths paths;
  } const cases[] = {
      {"the user's folder, then each of XDG_DATA_DIRS in order",
       {"/u/data", "/a:/b/", "/home/u"},
       {"/u/data/qorvel/holidays.tsv", "/a/qorvel/holidays.tsv", "/b/qorvel/holidays.tsv"}},
      {"unset: ~/.local/share, then /usr/local/share and /usr/share",
       {nullptr, nullptr, "/home/u"},
       {"/home/u/.local/share/qorvel/holidays.tsv", "/usr/local/share/qorvel/holidays.tsv",
        "/usr/share/qorvel/holidays.tsv"}},
      {"empty counts as unset", {"", "", "/home/u"},
       {"/home/u/.local/share/qorvel/holidays.tsv", "/usr/local/share/qorvel/holidays.tsv",
        "/usr/share/qorvel/holidays.tsv"}},
      {"no HOME: no user's file", {nullptr, "/a", nullptr}, {"/a/qorvel/holidays.tsv"}},
      {"relative folders and empty entries are ignored", {"data", "rel::/a", "/home/u"},
       {"/home/u/.local/share/qorvel/holidays.tsv", "/a/qorvel/holidays.tsv"}},
      {"a relative HOME gives no user's file", {"data", "/a", "home/u"}, {"/a/qorvel/holidays.tsv"}},
      {"a folder named twice is read once", {"/a", "/a/:/b:/a", nullptr},
       {"/a/qorvel/holidays.tsv", "/b/qorvel/holidays.tsv"}},
  };
  for (const Case& c : cases) EXPECT_EQ(HolidayFilePaths(c.env), c.paths) << c.name;
}

// A user's folder and two distribution folders in a fresh scratch folder.
class HolidayFiles : public testing::Test {
 protected:
  void SetUp() override {
    root_ = fs::temp_directory_path() / ("qorvel-holiday-files-" + std::to_string(::getpid()));
    fs::remove_all(root_);
    for (const char* folder : {"home", "first", "second"}) fs::create_directories(root_ / folder / "qorvel");
    home_ = (root_ / "home").string();
    dirs_ = (root_ / "first").string() + ":" + (root_ / "second").string();
  }
  void TearDown() override { fs::remove_all(root_); }

  std::string Write(const char* folder, const std::string& content) {
    const fs::path path = root_ / folder / "qorvel" / "holidays.tsv";
    std::ofstream(path, std::ios::binary) << content;
    return path.string();
  }
  LoadedHolidays Load() const { return LoadHolidays({home_.c_str(), dirs_.c_str(), nullptr}); }

  static std::string StatusOf(const HolidayTable& table, int y, int m, int d) {
    const HolidayEntry* entry = table.Find(y, m, d);
    if (!entry) return "-";
    return std::string(HolidayMark(entry->status)) + " " + entry->name;
  }

  fs::path root_;
  std::string home_, dirs_;
};

TEST_F(HolidayFiles, NoFilesGiveTheCompiledTable) {
  const LoadedHolidays loaded = Load();
  EXPECT_TRUE(loaded.warnings.empty());
  EXPECT_EQ(StatusOf(loaded.table, 2024, 2, 4), "班 春节");
  EXPECT_FALSE(loaded.table.YearKnown(2027));
}

// The user's file adds a year, replaces a shipped day and removes another.
TEST_F(HolidayFiles, AddReplaceAndRemove) {
  Write("home",
        "2027-02-06\t休\t春节\n"
        "2027-01-31\t班\t春节\n"
        "2026-10-08\t休\t国庆节\n"       // a shipped working day becomes a day off
        "2026-02-14\t-\t春节\n"          // a shipped 班 removed
        "2026-02-16\t班\t春节\n");       // a shipped 休 replaced
  const LoadedHolidays loaded = Load();
  EXPECT_TRUE(loaded.warnings.empty());
  EXPECT_TRUE(loaded.table.YearKnown(2027));
  EXPECT_EQ(StatusOf(loaded.table, 2027, 2, 6), "休 春节");
  EXPECT_EQ(StatusOf(loaded.table, 2027, 1, 31), "班 春节");
  EXPECT_EQ(StatusOf(loaded.table, 2026, 10, 8), "休 国庆节");
  EXPECT_EQ(StatusOf(loaded.table, 2026, 2, 14), "-");
  EXPECT_EQ(StatusOf(loaded.table, 2026, 2, 16), "班 春节");
  EXPECT_EQ(StatusOf(loaded.table, 2026, 2, 28), "班 春节");  // the rest untouched
}

// A removal alone makes its year known: the user says the day is ordinary.
TEST_F(HolidayFiles, ARemovalMakesItsYearKnown) {
  Write("home", "2030-01-01\t-\n");
  const LoadedHolidays loaded = Load();
  EXPECT_TRUE(loaded.table.YearKnown(2030));
  EXPECT_EQ(StatusOf(loaded.table, 2030, 1, 1), "-");
}

// The user's file wins over the first distribution folder, which wins over
// the second, which wins over the compiled table.
TEST_F(HolidayFiles, EarlierFoldersWin) {
  Write("second", "2027-10-01\t休\t二\n2027-10-02\t休\t二\n2027-10-03\t休\t二\n2024-02-04\t休\t二\n");
  Write("first", "2027-10-01\t休\t一\n2027-10-02\t休\t一\n");
  Write("home", "2027-10-01\t休\t用户\n");
  const LoadedHolidays loaded = Load();
  EXPECT_EQ(StatusOf(loaded.table, 2027, 10, 1), "休 用户");
  EXPECT_EQ(StatusOf(loaded.table, 2027, 10, 2), "休 一");
  EXPECT_EQ(StatusOf(loaded.table, 2027, 10, 3), "休 二");
  EXPECT_EQ(StatusOf(loaded.table, 2024, 2, 4), "休 二");
}

// A malformed line: one warning naming the file and line; the lines around
// it still count.
TEST_F(HolidayFiles, MalformedLinesAreSkippedWithAWarning) {
  const std::string user = Write("home", "2027-02-06\t休\t春节\n2027-02-07\tx\t春节\n2027-02-08\t休\t春节\n");
  const std::string first = Write("first", "# comment\n2027-02-30\t休\t春节\n");
  const LoadedHolidays loaded = Load();
  ASSERT_EQ(loaded.warnings.size(), 2u);
  // Files are read from the weakest to the strongest.
  EXPECT_EQ(loaded.warnings[0].rfind(first + ":2: bad date \"2027-02-30\"", 0), 0u) << loaded.warnings[0];
  EXPECT_EQ(loaded.warnings[1].rfind(user + ":2: unknown status \"x\"", 0), 0u) << loaded.warnings[1];
  EXPECT_NE(loaded.warnings[1].find("line skipped"), std::string::npos);
  EXPECT_EQ(StatusOf(loaded.table, 2027, 2, 6), "休 春节");
  EXPECT_EQ(StatusOf(loaded.table, 2027, 2, 7), "-");
  EXPECT_EQ(StatusOf(loaded.table, 2027, 2, 8), "休 春节");
}

// What cannot be read is passed over in silence: a folder where the file
// should be, a file without read permission, a pipe (which would block).
TEST_F(HolidayFiles, WhatCannotBeReadIsNoError) {
  fs::create_directories(root_ / "home" / "qorvel" / "holidays.tsv");
  const std::string locked = Write("first", "2027-01-01\t休\t元旦\n");
  fs::permissions(locked, fs::perms::none);
  ASSERT_EQ(::mkfifo((root_ / "second" / "qorvel" / "holidays.tsv").c_str(), 0600), 0);
  const LoadedHolidays loaded = Load();
  EXPECT_TRUE(loaded.warnings.empty());
  if (::geteuid() != 0) {
    EXPECT_FALSE(loaded.table.YearKnown(2027));  // root reads it anyway
  }
  fs::permissions(locked, fs::perms::owner_all);
}

}  // namespace
