// The user's choice of sources: the file read (the last line of a region
// counts, a malformed line skipped with a warning), a choice kept and
// forgotten with every other line and comment kept byte for byte, a hostile
// address never kept, and which address is used: --from, the choice, the
// default, none.
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "core/file_writing.h"
#include "holiday_import/update_source_choice.h"
#include "holiday_import/update_sources.h"

namespace {

std::string FreshPath(const std::string& name) {
  const std::string root = ::testing::TempDir() + "/update_source_choice/" + name;
  std::filesystem::remove_all(root);
  return root + "/qorvel/holiday-sources.tsv";
}

TEST(SourceChoice, PathUnderTheConfigFolder) {
  EXPECT_EQ(SourceChoiceFilePath("/c", "/h"), "/c/qorvel/holiday-sources.tsv");
  EXPECT_EQ(SourceChoiceFilePath(nullptr, "/h"), "/h/.config/qorvel/holiday-sources.tsv");
  EXPECT_EQ(SourceChoiceFilePath("relative", nullptr), "");
}

TEST(SourceChoice, ReadKeptAndForgotten) {
  const std::string path = FreshPath("keep");
  const std::string mine = "# my sources\nhk\thttps://mirror.example/hk.ics\nXX\thttps://x.example/\nno tab here\n";
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  std::ofstream(path, std::ios::binary) << mine;

  SourceChoices read = ReadSourceChoices(path);
  EXPECT_EQ(read.error, "");
  ASSERT_EQ(read.addresses.size(), 1u);
  EXPECT_EQ(read.addresses[Region::HK], "https://mirror.example/hk.ics");
  ASSERT_EQ(read.warnings.size(), 2u);
  EXPECT_EQ(read.warnings[0], path + ":3: not a region's code (CN, HK, MO, TW, SG, MY); line skipped");

  const std::string raw = "https://raw.example/{year}.json";
  ASSERT_EQ(KeepSourceChoice(path, Region::CN, raw), "");
  EXPECT_EQ(ReadWholeFile(path).text, mine + "CN\t" + raw + "\n");
  ASSERT_EQ(KeepSourceChoice(path, Region::HK, "https://other.example/tc.ics"), "");
  EXPECT_EQ(ReadWholeFile(path).text,
            "# my sources\nHK\thttps://other.example/tc.ics\nXX\thttps://x.example/\nno tab here\nCN\t" + raw + "\n");
  read = ReadSourceChoices(path);
  EXPECT_EQ(ChosenSource(Region::CN, {}, read, path).address, raw);
  EXPECT_EQ(ChosenSource(Region::CN, {}, read, path).from, "your choice in " + path);

  ASSERT_EQ(KeepSourceChoice(path, Region::HK, ""), "");
  ASSERT_EQ(KeepSourceChoice(path, Region::CN, ""), "");
  EXPECT_EQ(ReadWholeFile(path).text, "# my sources\nXX\thttps://x.example/\nno tab here\n");
  EXPECT_EQ(ChosenSource(Region::CN, {}, ReadSourceChoices(path), path).from, "the default");
}

TEST(SourceChoice, NewFileHasItsHeaderAndTheLastLineCounts) {
  const std::string path = FreshPath("new");
  ASSERT_EQ(KeepSourceChoice(path, Region::SG, "https://sg.example/{year}.ics"), "");
  const std::string text = ReadWholeFile(path).text;
  EXPECT_TRUE(text.starts_with("# Where Qorvel fetches")) << text;
  EXPECT_TRUE(text.ends_with("\nSG\thttps://sg.example/{year}.ics\n")) << text;

  std::ofstream(path, std::ios::binary | std::ios::app) << "sg\thttps://second.example/{year}.ics\n";
  EXPECT_EQ(ReadSourceChoices(path).addresses.at(Region::SG), "https://second.example/{year}.ics");
  // Keeping a new choice leaves the region one line.
  ASSERT_EQ(KeepSourceChoice(path, Region::SG, "https://third.example/{year}.ics"), "");
  const std::string kept = ReadWholeFile(path).text;
  EXPECT_EQ(kept.find("SG\t"), kept.rfind("SG\t"));
  EXPECT_EQ(kept.find("second.example"), std::string::npos) << kept;
}

TEST(SourceChoice, HostileAddressNeverKept) {
  const std::string path = FreshPath("hostile");
  for (const char* address : {"file:///etc/passwd", "https://me:pw@h.example/{year}", "https://h.example/{year}\nCN\tx",
                              "https://h.example/{yr}", "https://h.example/#x"}) {
    EXPECT_NE(KeepSourceChoice(path, Region::CN, address), "") << address;
  }
  EXPECT_FALSE(std::filesystem::exists(path));
}

TEST(SourceChoice, WhichAddressIsUsed) {
  SourceChoices choices;
  choices.addresses[Region::HK] = "https://mine.example/hk.ics";
  EXPECT_EQ(ChosenSource(Region::HK, "https://given.example/", choices, "P").from, "--from");
  EXPECT_EQ(ChosenSource(Region::HK, {}, choices, "P").address, "https://mine.example/hk.ics");
  EXPECT_EQ(ChosenSource(Region::CN, {}, choices, "P").address, std::string(RegionUpdateSources(Region::CN)[0].address));
  EXPECT_EQ(ChosenSource(Region::MO, {}, choices, "P").address, "");
  // Every default is an address the rules take, https, with {year} where
  // the file is one year's.
  for (Region region : kRegions) {
    for (const UpdateSource& s : RegionUpdateSources(region)) {
      EXPECT_TRUE(std::string_view(s.address).starts_with("https://")) << s.address;
      EXPECT_EQ(KeepSourceChoice("", region, s.address).find("no configuration folder"), 0u) << s.address;
    }
    EXPECT_NE(RegionUpdateSources(region).empty(), WhyNoUpdateSource(region).empty());
  }
}

}  // namespace
