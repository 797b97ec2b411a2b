// A user's file larger than qorvel-cal reads (4 MiB): each command that
// reads it says so in one line naming the limit and goes on without it; an
// import into it is refused, exit 2; the file is never cut short.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "cli_test_support.h"
#include "core/file_writing.h"

namespace {

// Text: good lines repeated until the text is just over the limit.
std::string OverTheLimit(const std::string& line) {
  std::string text;
  while (text.size() <= kLargestFile) text += line;
  return text;
}

}  // namespace

TEST(LargeFiles, OverTheLimitIsOneLineAndNeverCut) {
  const std::string home = ScratchDirectory("large-files");
  std::filesystem::create_directories(home + "/qorvel");
  const std::string anniversaries = home + "/qorvel/anniversaries.tsv";
  const std::string holidays = home + "/qorvel/holidays.tsv";
  const std::string import = home + "/2030.tsv";
  std::ofstream(import, std::ios::binary) << "2030-05-01\t休\t劳动节\n";
  const std::string limit = "larger than 4 MiB, the most Qorvel reads of a file";

  struct Case {
    const char* name;
    std::string file;  // written over the limit
    std::string line;  // repeated to fill it
    std::vector<std::string> args;
    int code;
    std::string err;  // the one line on standard error
  } const cases[] = {
      {"the anniversaries, listed", anniversaries, "G08-24\t1996\t结婚纪念日\n", {"anniversaries"}, 0,
       "qorvel-cal: cannot read " + anniversaries + ": " + limit + "\n"},
      {"the anniversaries, as iCalendar", anniversaries, "G08-24\t1996\t结婚纪念日\n",
       {"ics", "--anniversaries", "2006", "2006"}, 0, "qorvel-cal: cannot read " + anniversaries + ": " + limit + "\n"},
      // Read, the file would make the Monday 2025-10-13 a day off (exit 1).
      {"the holiday file, in force", holidays, "2025-10-13\t休\t国庆节\n", {"workday", "2025-10-13"}, 0,
       "qorvel-cal: cannot read " + holidays + ": " + limit + "; file skipped\n"},
      {"the holiday file, imported into", holidays, "2030-05-01\t休\t劳动节\n", {"holidays", "import", import}, 2,
       "qorvel-cal: cannot read " + holidays + ": " + limit + "; nothing written\n"},
  };
  for (const Case& c : cases) {
    const std::string text = OverTheLimit(c.line);
    std::ofstream(c.file, std::ios::binary | std::ios::trunc) << text;
    const CliRun run = RunCliWithDataFolders(c.args, home, EmptyDataFolder());
    EXPECT_EQ(run.code, c.code) << c.name;
    EXPECT_EQ(run.err, c.err) << c.name;
    EXPECT_EQ(std::filesystem::file_size(c.file), text.size()) << c.name;
    std::filesystem::remove(c.file);
  }
}
