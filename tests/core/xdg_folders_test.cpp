// The XDG base folders: one rule for every variable (an unset, empty or
// relative value is ignored and the default used), the data folders in the
// order they win, and the path of a file under a folder.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/xdg_folders.h"

namespace {

struct UserFolderCase {
  const char* name;
  const char* value;
  const char* home;
  const char* data;    // XdgDataHome
  const char* config;  // XdgConfigHome
  const char* state;   // XdgStateHome
};

// Each row holds for the three variables alike: none of them has a rule of
// its own.
TEST(XdgFolders, OneRuleForEveryUserFolder) {
  const UserFolderCase cases[] = {
      {"an absolute value", "/x", "/home/u", "/x", "/x", "/x"},
      {"trailing slashes dropped", "/x//", "/home/u", "/x", "/x", "/x"},
      {"the root stays the root", "/", "/home/u", "/", "/", "/"},
      {"unset: the default under HOME", nullptr, "/home/u", "/home/u/.local/share", "/home/u/.config",
       "/home/u/.local/state"},
      {"empty: the default", "", "/home/u", "/home/u/.local/share", "/home/u/.config", "/home/u/.local/state"},
      {"relative: the default", "x/y", "/home/u", "/home/u/.local/share", "/home/u/.config", "/home/u/.local/state"},
      {"dot: relative too", ".", "/home/u/", "/home/u/.local/share", "/home/u/.config", "/home/u/.local/state"},
      {"HOME of the root folder", nullptr, "/", "/.local/share", "/.config", "/.local/state"},
      {"no HOME: no folder", nullptr, nullptr, "", "", ""},
      {"a relative HOME: no folder", "", "home/u", "", "", ""},
      {"a value needs no HOME", "/x", nullptr, "/x", "/x", "/x"},
  };
  for (const UserFolderCase& c : cases) {
    EXPECT_EQ(XdgDataHome(c.value, c.home), c.data) << c.name;
    EXPECT_EQ(XdgConfigHome(c.value, c.home), c.config) << c.name;
    EXPECT_EQ(XdgStateHome(c.value, c.home), c.state) << c.name;
  }
}

TEST(XdgFolders, DataFoldersInTheOrderTheyWin) {
  struct Case {
    const char* name;
    const char* dataHome;
    const char* dataDirs;
    const char* home;
    std::vector<std::string> folders;
  } const cases[] = {
      {"the user's, then each of XDG_DATA_DIRS", "/d", "/a:/b/", "/home/u", {"/d", "/a", "/b"}},
      {"unset: the defaults", nullptr, nullptr, "/home/u", {"/home/u/.local/share", "/usr/local/share", "/usr/share"}},
      {"empty: the defaults", "", "", "/home/u", {"/home/u/.local/share", "/usr/local/share", "/usr/share"}},
      {"a relative XDG_DATA_HOME falls back to HOME", "rel", "/a", "/home/u", {"/home/u/.local/share", "/a"}},
      {"relative and empty entries ignored one by one", "/d", "rel::/a:", nullptr, {"/d", "/a"}},
      {"only relative entries: none", nullptr, "rel:x", nullptr, {}},
      {"a folder named twice is read once", "/a", "/a/:/b:/a", nullptr, {"/a", "/b"}},
  };
  for (const Case& c : cases) EXPECT_EQ(XdgDataFolders(c.dataHome, c.dataDirs, c.home), c.folders) << c.name;
}

TEST(XdgFolders, FilePathUnderAFolder) {
  EXPECT_EQ(XdgFilePath("/home/u/.local/share", "qorvel/holidays.tsv"), "/home/u/.local/share/qorvel/holidays.tsv");
  EXPECT_EQ(XdgFilePath("/", "qorvel/holidays.tsv"), "/qorvel/holidays.tsv");
  EXPECT_EQ(XdgFilePath("", "qorvel/holidays.tsv"), "");  // no folder, no file
}

}  // namespace
