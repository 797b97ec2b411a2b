// ChangeFile, the one way a user's file is changed: writers in many threads
// and processes at once each keep the others' lines; a lock held by a
// stopped process is waited for a bounded time and then said to be busy, and
// one held by a process that died blocks no one; a refused edit, a file too
// large to read and a folder that cannot be written leave the file as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include "core/file_change.h"
#include "core/file_writing.h"

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

std::string Read(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

std::vector<std::string> SortedLines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  std::sort(lines.begin(), lines.end());
  return lines;
}

// Append: the change each writer makes: its own line after what is there.
std::string Append(const std::string& path, const std::string& line) {
  return ChangeFile(path, [&](std::string_view text) { return FileEdit{{}, std::string(text) + line + "\n"}; });
}

class FileChange : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "qorvel-change-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
    path_ = folder_ + "/qorvel/data.tsv";
  }
  void TearDown() override {
    std::error_code ec;
    fs::permissions(folder_ + "/qorvel", fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(folder_);
  }

  std::string folder_, path_;
};

// A process that holds the file's lock and then stops (as under a debugger,
// or Ctrl-Z): stopped when the constructor returns, killed by Kill.
class StoppedHolder {
 public:
  explicit StoppedHolder(const std::string& path) {
    pid_ = ::fork();
    if (pid_ == 0) {
      const int fd = ::open(LockFilePath(path).c_str(), O_RDWR | O_CREAT, 0600);
      if (fd < 0 || ::flock(fd, LOCK_EX) != 0) ::_exit(1);
      ::raise(SIGSTOP);
      ::_exit(0);
    }
    int status = 0;
    ::waitpid(pid_, &status, WUNTRACED);
    stopped_ = WIFSTOPPED(status);
  }
  ~StoppedHolder() { Kill(); }
  bool Stopped() const { return stopped_; }
  void Kill() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
    pid_ = -1;
  }

 private:
  pid_t pid_ = -1;
  bool stopped_ = false;
};

}  // namespace

// Four processes of eight threads each, every thread adding its own line
// five times at once: no line is lost, none is doubled.
TEST_F(FileChange, ThreadsAndProcessesAtOnceKeepEveryLine) {
  constexpr int kProcesses = 4, kThreads = 8, kTimes = 5;
  std::vector<pid_t> children;
  for (int p = 0; p < kProcesses; ++p) {
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      bool ok = true;
      std::vector<std::thread> threads;
      std::vector<char> results(kThreads, 1);
      for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
          for (int i = 0; i < kTimes; ++i) {
            const std::string line = std::to_string(p) + "." + std::to_string(t) + "." + std::to_string(i);
            if (!Append(path_, line).empty()) results[t] = 0;
          }
        });
      }
      for (std::thread& thread : threads) thread.join();
      for (char r : results) ok = ok && r;
      ::_exit(ok ? 0 : 1);
    }
    children.push_back(pid);
  }
  for (pid_t child : children) {
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  std::vector<std::string> expected;
  for (int p = 0; p < kProcesses; ++p) {
    for (int t = 0; t < kThreads; ++t) {
      for (int i = 0; i < kTimes; ++i) expected.push_back(std::to_string(p) + "." + std::to_string(t) + "." + std::to_string(i));
    }
  }
  std::sort(expected.begin(), expected.end());
  const std::vector<std::string> kept = SortedLines(Read(path_));
  EXPECT_TRUE(kept == expected) << kept.size() << " of " << expected.size() << " lines kept";
  // The folder holds the file and its lock file, no temporary file.
  EXPECT_EQ(std::distance(fs::directory_iterator(fs::path(path_).parent_path()), fs::directory_iterator()), 2);
}

// A lock held by a stopped process: the change waits its bound, says the
// file is busy, names it and writes nothing; once the holder is gone, by
// whatever death, the lock goes with it.
TEST_F(FileChange, LockOfAStoppedProcessIsWaitedForThenBusy) {
  ASSERT_EQ(Append(path_, "first"), "");
  StoppedHolder holder(path_);
  ASSERT_TRUE(holder.Stopped());

  bool edited = false;
  const std::string busy = ChangeFile(
      path_, [&](std::string_view) { edited = true; return FileEdit{{}, std::string("lost\n")}; }, 300ms);
  EXPECT_EQ(busy, path_ + " is busy: another program is changing it and did not finish within 300 ms");
  EXPECT_FALSE(edited);
  EXPECT_EQ(Read(path_), "first\n");

  holder.Kill();
  EXPECT_EQ(ChangeFile(path_, [](std::string_view text) { return FileEdit{{}, std::string(text) + "second\n"}; }, 300ms),
            "");
  EXPECT_EQ(Read(path_), "first\nsecond\n");
}

// What leaves the file as it was: an edit that refuses (its reason comes
// back), one that changes nothing (no file is made), and a file over the
// size Qorvel reads (refused naming the limit, never cut short).
TEST_F(FileChange, RefusedEditsAndTooLargeFilesAreNotWritten) {
  EXPECT_EQ(ChangeFile(path_, [](std::string_view) { return FileEdit{}; }), "");
  EXPECT_FALSE(fs::exists(path_));

  ASSERT_EQ(Append(path_, "kept"), "");
  EXPECT_EQ(ChangeFile(path_, [](std::string_view) { return FileEdit{"line 3 is malformed", std::string("x\n")}; }),
            "line 3 is malformed");
  EXPECT_EQ(Read(path_), "kept\n");

  const std::string large(kLargestFile + 1, 'x');
  std::ofstream(path_, std::ios::binary) << large;
  bool edited = false;
  const std::string refused =
      ChangeFile(path_, [&](std::string_view) { edited = true; return FileEdit{{}, std::string("cut\n")}; });
  EXPECT_EQ(refused, "cannot read " + path_ + ": larger than 4 MiB, the most Qorvel reads of a file");
  EXPECT_FALSE(edited);
  EXPECT_EQ(fs::file_size(path_), large.size());
  const WholeFile read = ReadWholeFile(path_);
  EXPECT_TRUE(read.tooLarge);
  EXPECT_EQ(read.text, "");
  EXPECT_EQ(read.error, refused);

  std::ofstream(path_, std::ios::binary | std::ios::trunc) << std::string(kLargestFile, 'x');
  EXPECT_FALSE(ReadWholeFile(path_).tooLarge);  // the limit itself is read
}

// A folder the user may read but not write, with and without a lock file
// made there before: the change says why and the file stays.
TEST_F(FileChange, ReadOnlyFolderChangesNothing) {
  if (::geteuid() == 0) GTEST_SKIP() << "root writes into any folder";
  ASSERT_EQ(Append(path_, "kept"), "");
  const fs::path qorvel = fs::path(path_).parent_path();
  for (const bool lockFileThere : {true, false}) {
    if (!lockFileThere) fs::remove(LockFilePath(path_));
    fs::permissions(qorvel, fs::perms(0500));
    const std::string failure = Append(path_, "lost");
    fs::permissions(qorvel, fs::perms(0700));
    EXPECT_EQ(failure.rfind("cannot write " + path_ + ": Permission denied", 0), 0u) << failure;
    EXPECT_EQ(Read(path_), "kept\n");
  }
}
