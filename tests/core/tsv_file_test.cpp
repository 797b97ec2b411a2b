// The reader shared by the user's tab-separated files (the holiday files and
// the anniversary file): reading a file whole, its data lines, a line's
// columns, and the warning for a malformed line.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include "core/file_writing.h"
#include "core/tsv_columns.h"
#include "core/tsv_lines.h"
#include "core/tsv_warning.h"

namespace fs = std::filesystem;

namespace {

class ReadWholeFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "qorvel-read-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
  }
  void TearDown() override { fs::remove_all(folder_); }

  std::string folder_;
};

// Every kind of path a user's data folder can hold where the file should
// be. Only a file that exists but cannot be read has a reason; its text is
// empty, as a missing file's is.
TEST_F(ReadWholeFileTest, WhatEachPathReadsAs) {
  const std::string bytes = "\xef\xbb\xbf# a\r\nx\ty\r";  // kept as they are: BOM, CR LF, a closing CR
  const fs::path regular = fs::path(folder_) / "regular.tsv";
  std::ofstream(regular, std::ios::binary) << bytes;
  const fs::path locked = fs::path(folder_) / "locked.tsv";
  std::ofstream(locked, std::ios::binary) << bytes;
  fs::permissions(locked, fs::perms::none);
  const fs::path pipe = fs::path(folder_) / "pipe.tsv";
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  const fs::path dangling = fs::path(folder_) / "dangling.tsv";
  fs::create_symlink(fs::path(folder_) / "gone.tsv", dangling);
  const fs::path link = fs::path(folder_) / "link.tsv";
  fs::create_symlink(regular, link);

  struct Case {
    const char* name;
    fs::path path;
    std::string text;
    std::string error;  // empty: no reason
  } const cases[] = {
      {"a regular file: its bytes unchanged", regular, bytes, ""},
      {"a link: its target's bytes", link, bytes, ""},
      {"no file", fs::path(folder_) / "missing.tsv", "", ""},
      {"a dangling link, as no file", dangling, "", ""},
      {"no folder", fs::path(folder_) / "none" / "x.tsv", "", ""},
      {"a folder", folder_, "", "cannot read " + folder_ + ": not a regular file"},
      {"a pipe, read without waiting for a writer", pipe, "", "cannot read " + pipe.string() + ": not a regular file"},
      {"a file without read permission", locked, "", "cannot read " + locked.string() + ": Permission denied"},
  };
  for (const Case& c : cases) {
    if (c.path == locked && ::geteuid() == 0) continue;  // root reads it anyway
    const WholeFile file = ReadWholeFile(c.path.string());
    EXPECT_EQ(file.text, c.text) << c.name;
    EXPECT_EQ(file.error, c.error) << c.name;
  }
}

// A data line as the reader gives it: number, content, and the bytes that
// erasing it removes.
struct Line {
  int number;
  std::string content;
  std::string whole;  // the line with its end, as found at its start

  friend bool operator==(const Line&, const Line&) = default;
};

std::vector<Line> Lines(const std::string& text) {
  std::vector<Line> lines;
  for (const TsvLine& line : TsvDataLines(text)) {
    lines.push_back({line.number, std::string(line.content), text.substr(line.start, line.length)});
  }
  return lines;
}

void PrintTo(const Line& line, std::ostream* out) {
  *out << line.number << " \"" << line.content << "\" \"" << line.whole << "\"";
}

TEST(TsvDataLines, EachKindOfText) {
  struct Case {
    const char* name;
    std::string text;
    std::vector<Line> lines;
  } const cases[] = {
      {"LF ends", "a\nb\n", {{1, "a", "a\n"}, {2, "b", "b\n"}}},
      {"CR LF ends: no CR left in the content", "a\r\nb\r\n", {{1, "a", "a\r\n"}, {2, "b", "b\r\n"}}},
      {"a last line without an end", "a\nb", {{1, "a", "a\n"}, {2, "b", "b"}}},
      {"a last line closed by a CR alone", "a\r\nb\r", {{1, "a", "a\r\n"}, {2, "b", "b\r"}}},
      {"a CR inside a line stays", "a\rb\r\r\n", {{1, "a\rb\r", "a\rb\r\r\n"}}},
      {"a byte-order mark is skipped, and counted in the positions", "\xef\xbb\xbf" "a\n", {{1, "a", "a\n"}}},
      {"a byte-order mark that begins a later line stays", "a\n\xef\xbb\xbf" "b\n",
       {{1, "a", "a\n"}, {2, "\xef\xbb\xbf" "b", "\xef\xbb\xbf" "b\n"}}},
      {"comments and blank lines are passed over but counted",
       "# c\n\n \t \r\n  # indented\n\t#\tafter a tab\na\tb\n", {{6, "a\tb", "a\tb\n"}}},
      {"a # after other text is data", "a # b\n", {{1, "a # b", "a # b\n"}}},
      {"nothing", "", {}},
      {"a byte-order mark alone", "\xef\xbb\xbf", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(Lines(c.text), c.lines) << c.name;
}

TEST(TsvColumns, SplitAtTabsAndTrimBlanks) {
  using Columns = std::vector<std::string_view>;
  EXPECT_EQ(TsvColumns("a\tb\tc"), (Columns{"a", "b", "c"}));
  EXPECT_EQ(TsvColumns(" a \t  b\tc  "), (Columns{"a", "b", "c"}));
  EXPECT_EQ(TsvColumns("a\t\t"), (Columns{"a", "", ""}));     // empty columns count
  EXPECT_EQ(TsvColumns("a b c"), (Columns{"a b c"}));         // blanks do not separate
  EXPECT_EQ(TsvColumns(""), (Columns{""}));
  EXPECT_EQ(TsvColumns("\xe3\x80\x80x"), (Columns{"\xe3\x80\x80x"}));  // only U+0020 is trimmed, not U+3000
}

TEST(TsvLineWarning, NamesTheFileAndLine) {
  EXPECT_EQ(TsvLineWarning("/home/u/.local/share/qorvel/holidays.tsv",
                           {5, "bad date " + QuotedColumn("2027-02-30") + ": no such day"}),
            "/home/u/.local/share/qorvel/holidays.tsv:5: bad date \"2027-02-30\": no such day; line skipped");
}

}  // namespace
