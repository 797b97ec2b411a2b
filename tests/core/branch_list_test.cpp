#include <gtest/gtest.h>

#include "core/branch_list.h"

TEST(BranchList, PositionsAndTheCycle) {
  EXPECT_EQ(BranchPosition("寅"), 1);
  EXPECT_EQ(BranchPosition("丑"), 12);
  EXPECT_EQ(BranchPosition("子"), 11);
  EXPECT_EQ(BranchPosition("甲子"), 0);  // a pair, not a branch
  EXPECT_EQ(BranchPosition(""), 0);
  EXPECT_STREQ(kBranchCycle[BranchAfter(BranchPosition("亥")) - 1], "子");
  EXPECT_STREQ(kBranchCycle[BranchAfter(BranchPosition("丑")) - 1], "寅");
  EXPECT_EQ(BranchStepsForward(BranchPosition("子"), BranchPosition("寅")), 2);
  EXPECT_EQ(BranchStepsForward(BranchPosition("寅"), BranchPosition("寅")), 0);
  EXPECT_EQ(BranchStepsForward(BranchPosition("寅"), BranchPosition("丑")), 11);
}
