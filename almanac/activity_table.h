// The things a day is 宜 or 忌 for (用事), as 《钦定协纪辨方书》 卷十一 lists
// them: the 通书选择六十事 in the book's order, and for each the 神煞 (names
// of almanac/shensha_table.h) that make it 宜 and those that make it 忌.
// How they weigh against each other is in activity_verdicts.h. No Qt.
#pragma once

#include <span>
#include <string_view>

struct ActivityRule {
  std::string_view name;    // as the 通书 list writes it (卷十一 f.4a-5a)
  std::string_view suits;   // the names that make it 宜, separated by blanks
  std::string_view forbids; // the names that make it 忌
  std::string_view source;  // the 卷 and leaf of its entry
};

// The 60 things; 卷十一 gives some under the 御用 name the 通书's shares
// (出行 under 行幸遣使: 出行同), named in the source.
constexpr int kActivityCount = 60;
std::span<const ActivityRule> Activities();

// ActivityIndex: the place of a thing in Activities(), or -1.
int ActivityIndex(std::string_view name);
