// Day officers (建除十二神) and the daily advice of each.
#pragma once

#include <optional>
#include <string>
#include <string_view>

constexpr int kOfficerCount = 12;

// OfficerName, OfficerAdvice: officer k (0 = 建 .. 11 = 闭) in the daily
// order 建 除 满 平 定 执 破 危 成 收 开 闭, and its advice: the 宜 part, then
// CR LF CR LF and the 忌 part where there is one. Empty for k outside 0..11.
std::string OfficerName(int k);
std::string OfficerAdvice(int k);

// OfficerNameText, OfficerAdviceText: the same as texts compiled in.
std::string_view OfficerNameText(int k);
std::string_view OfficerAdviceText(int k);

// IsAuspiciousOfficer: true exactly for 除 定 执 危 成 开.
bool IsAuspiciousOfficer(std::string_view officer);

// DailyAdviceFor: the advice of the officer named exactly by the text, or
// nothing (the empty text included).
std::optional<std::string> DailyAdviceFor(std::string_view officer);
