// qorvel-cal holidays import run by many processes at once: each imports
// another year into the same user's file, and every year lands, as if they
// had run one after the other; a file whose lock a stopped process holds is
// named as busy, exit 2, nothing written, until that process is gone.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <csignal>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "cli_test_support.h"
#include "core/date_arithmetic.h"
#include "core/file_change.h"

namespace {

std::string Quoted(const std::string& text) {
  std::string quoted = "'";
  for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

void WriteFile(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

// DataLines: the file's day lines, sorted: what is in force whatever the
// order the imports came in (each import's comment names its day).
std::vector<std::string> DataLines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line[0] != '#') lines.push_back(line);
  }
  std::sort(lines.begin(), lines.end());
  return lines;
}

// YearFiles: stand-ins for published arrangements of the years `first` ..
// `last`: 2025's as qorvel-cal exports it, its year changed. Only their
// being different years matters here.
std::vector<std::string> YearFiles(const std::string& folder, int first, int last) {
  std::string base;
  {
    const std::string empty = ScratchDirectory("concurrent-export");
    base = RunCliWithDataFolders({"holidays", "export", "2025", "--format", "tsv"}, empty, empty).out;
  }
  std::vector<std::string> files;
  for (int year = first; year <= last; ++year) {
    std::string text = base;
    const std::string y = std::to_string(year);
    for (std::size_t at = text.find("2025-"); at != std::string::npos; at = text.find("2025-", at)) {
      text.replace(at, 4, y);
    }
    files.push_back(folder + "/" + y + ".tsv");
    WriteFile(files.back(), text);
  }
  return files;
}

struct Started {
  int code = -1;
  std::string err;
};

// ImportAtOnce: the built qorvel-cal started once per file, each importing
// it into the user's file under `home`, every one started before any is
// waited for.
std::vector<Started> ImportAtOnce(const std::string& home, const std::vector<std::string>& files,
                                  const std::string& scratch) {
  std::string script;
  for (std::size_t i = 0; i < files.size(); ++i) {
    const std::string n = scratch + "/" + std::to_string(i);
    script += "(env -u LC_ALL -u LC_MESSAGES -u LANG XDG_DATA_HOME=" + Quoted(home) +
              " XDG_DATA_DIRS=" + Quoted(EmptyDataFolder()) + " " + Quoted(QORVEL_CAL_BINARY) +
              " holidays import " + Quoted(files[i]) + " >/dev/null 2>" + Quoted(n + ".err") +
              " </dev/null; echo $? >" + Quoted(n + ".code") + ") &\n";
  }
  script += "wait\n";
  EXPECT_EQ(std::system(("sh -c " + Quoted(script)).c_str()), 0);
  std::vector<Started> runs(files.size());
  for (std::size_t i = 0; i < files.size(); ++i) {
    const std::string n = scratch + "/" + std::to_string(i);
    const std::string code = ReadFile(n + ".code");
    runs[i].code = code.empty() ? -1 : std::stoi(code);
    runs[i].err = ReadFile(n + ".err");
  }
  return runs;
}

}  // namespace

// Ten imports of ten years started together, in several rounds: each
// succeeds, and the file then holds every year's lines, the same as the
// imports made one after the other.
TEST(ConcurrentImport, EveryYearLands) {
  const std::string root = ScratchDirectory("concurrent-import");
  const std::vector<std::string> files = YearFiles(root, 2027, 2036);

  const std::string alone = root + "/one-after-another";
  for (const std::string& file : files) {
    const CliRun run = RunCliWithDataFolders({"holidays", "import", file}, alone, EmptyDataFolder());
    ASSERT_EQ(run.code, 0) << file << run.err;
  }
  const std::vector<std::string> expected = DataLines(ReadFile(alone + "/qorvel/holidays.tsv"));
  ASSERT_GT(expected.size(), 250u);

  for (int round = 0; round < 5; ++round) {
    const std::string home = root + "/at-once-" + std::to_string(round);
    const std::string scratch = root + "/runs-" + std::to_string(round);
    std::filesystem::create_directories(scratch);
    const std::vector<Started> runs = ImportAtOnce(home, files, scratch);
    for (std::size_t i = 0; i < runs.size(); ++i) EXPECT_EQ(runs[i].code, 0) << files[i] << runs[i].err;
    const std::vector<std::string> kept = DataLines(ReadFile(home + "/qorvel/holidays.tsv"));
    // Compared whole, reported as a count: a lost year is hundreds of lines.
    EXPECT_TRUE(kept == expected) << "round " << round << ": " << kept.size() << " of " << expected.size()
                                  << " lines kept";
  }
}

// A writer stopped while it holds the file's lock (Ctrl-Z, a debugger): the
// import waits its few seconds, then names the busy file on one line and
// exits 2 without writing; once the holder is killed its lock is gone, and
// the import goes through.
TEST(ConcurrentImport, StoppedHolderMakesTheFileBusy) {
  const std::string root = ScratchDirectory("busy-import");
  const std::vector<std::string> files = YearFiles(root, 2027, 2027);
  const std::string home = root + "/home", userFile = home + "/qorvel/holidays.tsv";
  std::filesystem::create_directories(home + "/qorvel");
  const std::string kept = "# mine\n2030-05-01\t休\t劳动节\n";
  WriteFile(userFile, kept);

  const pid_t holder = ::fork();
  ASSERT_GE(holder, 0);
  if (holder == 0) {
    const int fd = ::open(LockFilePath(userFile).c_str(), O_RDWR | O_CREAT, 0600);
    if (fd < 0 || ::flock(fd, LOCK_EX) != 0) ::_exit(1);
    ::raise(SIGSTOP);
    ::_exit(0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(holder, &status, WUNTRACED), holder);
  ASSERT_TRUE(WIFSTOPPED(status));

  const std::string environment = "XDG_DATA_HOME=" + Quoted(home);
  const CliRun busy = RunBinary({"holidays", "import", files[0]}, environment);
  ::kill(holder, SIGKILL);
  ::waitpid(holder, nullptr, 0);
  EXPECT_EQ(busy.code, 2);
  EXPECT_EQ(busy.out, "");
  EXPECT_EQ(busy.err, "qorvel-cal: " + userFile +
                          " is busy: another program is changing it and did not finish within 5 s; nothing written\n");
  EXPECT_EQ(ReadFile(userFile), kept);

  const CliRun after = RunBinary({"holidays", "import", files[0]}, environment);
  EXPECT_EQ(after.code, 0) << after.err;
  EXPECT_EQ(ReadFile(userFile).rfind(kept, 0), 0u);
  EXPECT_NE(ReadFile(userFile).find("2027-10-01\t休\t国庆节\n"), std::string::npos);
}
