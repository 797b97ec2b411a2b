#include "core/branch_list.h"

#include <array>

#include "core/app_state.h"

void FillBranchList() {
  static constexpr std::array<const char*, kBranchCount> kBranches = {
      "寅", "卯", "辰", "巳", "午", "未", "申", "酉", "戌", "亥", "子", "丑"};
  for (int i = 0; i < kBranchCount; ++i) appState.branchList[i] = kBranches[i];
}

int BranchPosition(std::string_view branch) {
  for (int i = 0; i < kBranchCount; ++i) {
    if (!appState.branchList[i].empty() && appState.branchList[i] == branch) return i + 1;
  }
  return 0;
}

int BranchAfter(int position) { return position % kBranchCount + 1; }

int BranchStepsForward(int from, int to) {
  return ((to - from) % kBranchCount + kBranchCount) % kBranchCount;
}
