// The twelve earthly branches in the order in which they name the lunar
// months, 寅 (month 1) to 丑 (month 12), read as a cycle.
#pragma once

#include <array>
#include <string_view>

constexpr int kBranchCount = 12;

// kBranchCycle: 寅 卯 辰 巳 午 未 申 酉 戌 亥 子 丑, position 1 first.
constexpr std::array<const char*, kBranchCount> kBranchCycle = {
    "寅", "卯", "辰", "巳", "午", "未", "申", "酉", "戌", "亥", "子", "丑"};

// BranchPosition: 1..12 for a text equal to an entry; 0 for any other text.
int BranchPosition(std::string_view branch);

// BranchAfter: the position after p (after 12 comes 1).
int BranchAfter(int position);

// BranchStepsForward: steps forward from position `from` to position `to`, 0..11.
int BranchStepsForward(int from, int to);
