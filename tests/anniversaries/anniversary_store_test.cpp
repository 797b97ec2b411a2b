// The anniversary file on disk: its path, a round trip through add and
// delete, an addition and a deletion by two processes at once, a file that
// changed into a malformed one since it was read, and writes that fail and
// leave the file as it was.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <sys/wait.h>
#include <unistd.h>

#include "anniversaries/anniversary_store.h"
#include "tests/full_disk.h"

namespace fs = std::filesystem;

namespace {

std::string Read(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

void Write(const fs::path& path, const std::string& text) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

// The files in the folder but the lock file (core/file_change.h): only the
// file itself when no temporary file is left behind.
std::size_t FilesIn(const fs::path& folder) {
  std::size_t n = 0;
  for (const auto& entry : fs::directory_iterator(folder)) n += entry.path().extension() != ".lock";
  return n;
}

class AnniversaryStore : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "qorvel-anniversaries-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    home_ = pattern;
    path_ = AnniversaryFilePath(home_.c_str(), nullptr);
  }
  void TearDown() override { fs::remove_all(home_); }

  std::string home_, path_;
};

const Anniversary kMother{{AnniversaryCalendar::Lunar, 8, 21, false}, 1956, "妈妈生日"};
const Anniversary kLeap{{AnniversaryCalendar::Lunar, 4, 10, true}, 2020, "小明生日"};

}  // namespace

TEST(AnniversaryFilePath, FollowsXdgDataHome) {
  EXPECT_EQ(AnniversaryFilePath("/data", "/home/u"), "/data/qorvel/anniversaries.tsv");
  EXPECT_EQ(AnniversaryFilePath("/data/", nullptr), "/data/qorvel/anniversaries.tsv");
  EXPECT_EQ(AnniversaryFilePath("", "/home/u"), "/home/u/.local/share/qorvel/anniversaries.tsv");
  EXPECT_EQ(AnniversaryFilePath(nullptr, "/home/u"), "/home/u/.local/share/qorvel/anniversaries.tsv");
  EXPECT_EQ(AnniversaryFilePath("relative", "/home/u"), "/home/u/.local/share/qorvel/anniversaries.tsv");
  EXPECT_EQ(AnniversaryFilePath(nullptr, nullptr), "");
}

TEST_F(AnniversaryStore, RoundTripKeepsCommentsAndAMalformedLine) {
  EXPECT_TRUE(LoadAnniversaries(path_).anniversaries.empty());  // no file yet
  EXPECT_EQ(AddAnniversary(path_, kMother), "");                // makes the folder and the file
  EXPECT_EQ(Read(path_), "八月廿一\t1956\t妈妈生日\n");

  const std::string kept = "# 家里的日子\n八月卅一\t\t坏日子\n八月廿一\t1956\t妈妈生日\n\n";
  Write(path_, kept);
  fs::permissions(path_, fs::perms(0640));
  EXPECT_EQ(AddAnniversary(path_, kLeap), "");
  EXPECT_EQ(Read(path_), kept + "闰四月初十\t2020\t小明生日\n");
  EXPECT_EQ(fs::status(path_).permissions(), fs::perms(0640));

  const LoadedAnniversaries loaded = LoadAnniversaries(path_);
  EXPECT_EQ(loaded.anniversaries, (std::vector<Anniversary>{kMother, kLeap}));
  ASSERT_EQ(loaded.warnings.size(), 1u);
  EXPECT_EQ(loaded.warnings[0].rfind(path_ + ":2: bad date \"八月卅一\"", 0), 0u) << loaded.warnings[0];

  EXPECT_EQ(RemoveAnniversary(path_, kMother), "");
  EXPECT_EQ(RemoveAnniversary(path_, kLeap), "");
  EXPECT_EQ(Read(path_), "# 家里的日子\n八月卅一\t\t坏日子\n\n");
  EXPECT_NE(RemoveAnniversary(path_, kLeap), "");  // gone already: reported, nothing written
  EXPECT_EQ(FilesIn(fs::path(path_).parent_path()), 1u);
}

// A link to the file (a dotfiles folder) stays a link; its target changes.
TEST_F(AnniversaryStore, WritesThroughALink) {
  const fs::path target = fs::path(home_) / "dotfiles" / "anniversaries.tsv";
  Write(target, "# mine\n");
  fs::create_directories(fs::path(path_).parent_path());
  fs::create_symlink(target, path_);
  EXPECT_EQ(AddAnniversary(path_, kMother), "");
  EXPECT_TRUE(fs::is_symlink(path_));
  EXPECT_EQ(Read(target), "# mine\n八月廿一\t1956\t妈妈生日\n");
}

// A file that cannot be written: a reason comes back and nothing changes.
TEST_F(AnniversaryStore, UnwritableFileChangesNothing) {
  const std::string kept = "# 家里的日子\n八月廿一\t1956\t妈妈生日\n";
  Write(path_, kept);
  const fs::path folder = fs::path(path_).parent_path();

  // As on a full disk: a write past 8 bytes fails.
  const std::string full = [&] {
    const FullDisk disk;
    return AddAnniversary(path_, kLeap);
  }();
  EXPECT_NE(full.find("cannot write " + path_), std::string::npos) << full;
  EXPECT_EQ(Read(path_), kept);
  EXPECT_EQ(FilesIn(folder), 1u);

  // A folder where the file should be.
  fs::remove(path_);
  fs::create_directory(path_);
  EXPECT_NE(AddAnniversary(path_, kLeap), "");
  EXPECT_TRUE(fs::is_directory(path_));
  EXPECT_EQ(LoadAnniversaries(path_).warnings.size(), 1u);
  fs::remove(path_);

  // A read-only folder (only when not root, whom permissions do not stop).
  Write(path_, kept);
  if (::geteuid() != 0) {
    fs::permissions(folder, fs::perms(0500));
    EXPECT_NE(AddAnniversary(path_, kLeap), "");
    EXPECT_NE(RemoveAnniversary(path_, kMother), "");
    fs::permissions(folder, fs::perms(0700));
    EXPECT_EQ(Read(path_), kept);
  }
  // No folder for the file at all.
  EXPECT_NE(AddAnniversary("", kLeap), "");
}

// One process adds an anniversary while another deletes a second, started
// together, round after round: both changes land every time, and the lines
// neither touched stay.
TEST_F(AnniversaryStore, AddedWhileAnotherIsDeleted) {
  const std::string kept = "# 家里的日子\n八月廿一\t1956\t妈妈生日\n";
  for (int round = 0; round < 20; ++round) {
    const Anniversary added{{AnniversaryCalendar::Gregorian, 3, 1 + round, false}, 0, "加" + std::to_string(round)};
    const Anniversary removed{{AnniversaryCalendar::Gregorian, 4, 1 + round, false}, 0, "删" + std::to_string(round)};
    Write(path_, kept);
    ASSERT_EQ(AddAnniversary(path_, removed), "");
    const std::string before = Read(path_);

    int go[2];
    ASSERT_EQ(::pipe(go), 0);
    pid_t children[2];
    for (int i = 0; i < 2; ++i) {
      children[i] = ::fork();
      ASSERT_GE(children[i], 0);
      if (children[i] == 0) {
        ::close(go[1]);
        char c;
        (void)::read(go[0], &c, 1);  // all start when the pipe closes
        const std::string failure = i == 0 ? AddAnniversary(path_, added) : RemoveAnniversary(path_, removed);
        ::_exit(failure.empty() ? 0 : 1);
      }
    }
    ::close(go[0]);
    ::close(go[1]);
    for (pid_t child : children) {
      int status = 0;
      ASSERT_EQ(::waitpid(child, &status, 0), child);
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "round " << round;
    }
    const LoadedAnniversaries after = LoadAnniversaries(path_);
    EXPECT_EQ(after.anniversaries, (std::vector<Anniversary>{kMother, added})) << "round " << round << ": " << Read(path_);
    EXPECT_EQ(Read(path_).rfind(kept, 0), 0u) << Read(path_);
  }
}

// A change made from an earlier reading: the malformed lines that reading
// saw are kept byte for byte; one that came since (a file cut short by
// another program) refuses the change, naming the line.
TEST_F(AnniversaryStore, MalformedLineNotSeenRefusesTheChange) {
  Write(path_, "八月卅一\t\t坏日子\n八月廿一\t1956\t妈妈生日\n");
  const LoadedAnniversaries read = LoadAnniversaries(path_);
  ASSERT_EQ(read.malformed.size(), 1u);

  // Another program adds a good line and moves the malformed one down.
  const std::string moved = "八月廿一\t1956\t妈妈生日\n正月初一\t\t团圆\n八月卅一\t\t坏日子\n";
  Write(path_, moved);
  ASSERT_EQ(AddAnniversary(path_, kLeap, &read.malformed), "");
  EXPECT_EQ(Read(path_), moved + "闰四月初十\t2020\t小明生日\n");

  // Then the file is cut short in the middle of a line.
  const std::string cut = Read(path_) + "闰四月初";
  Write(path_, cut);
  for (const std::string& failure :
       {AddAnniversary(path_, kMother, &read.malformed), RemoveAnniversary(path_, kMother, &read.malformed)}) {
    EXPECT_EQ(failure.rfind(path_ + ":5: ", 0), 0u) << failure;
    EXPECT_NE(failure.find("; the file changed since it was read, so it is not replaced"), std::string::npos) << failure;
  }
  EXPECT_EQ(Read(path_), cut);
  // Without an earlier reading (qorvel-cal), the line is kept as it is.
  EXPECT_EQ(RemoveAnniversary(path_, kLeap), "");
  EXPECT_EQ(Read(path_), moved + "闰四月初");
}
