#include <gtest/gtest.h>

#include "holidays/region_rules.h"

TEST(RegionRules, TheMainlandHasNoRuleMadeDays) {
  EXPECT_TRUE(RegionRuleDays(Region::CN, 2026, HolidayTable{}).empty());
}
