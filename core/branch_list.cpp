#include "core/branch_list.h"

int BranchPosition(std::string_view branch) {
  for (int i = 0; i < kBranchCount; ++i) {
    if (branch == kBranchCycle[i]) return i + 1;
  }
  return 0;
}

int BranchAfter(int position) { return position % kBranchCount + 1; }

int BranchStepsForward(int from, int to) {
  return ((to - from) % kBranchCount + kBranchCount) % kBranchCount;
}
