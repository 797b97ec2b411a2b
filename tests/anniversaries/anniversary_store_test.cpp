// The anniversary file on disk: its path, a round trip through add and
// delete, and writes that fail and leave the file as it was.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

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

// Only the file itself in its folder: no temporary file left behind.
std::size_t FilesIn(const fs::path& folder) {
  std::size_t n = 0;
  for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder)) ++n;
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
