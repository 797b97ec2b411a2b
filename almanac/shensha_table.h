// The 神煞 of a day, each rule written once, as 《钦定协纪辨方书》 gives it
// (1739; the 文渊阁四库全书 text of the Kanseki Repository, KR3g0051). No Qt.
//
// A rule is a row of kShenShaRules: the name the book prints, whether it is
// a 吉神 or a 凶煞 (or a mark: a kind of day the book's lists of 宜 and 忌
// name, 建日 甲日 每月十五日 .., never shown as a spirit), its form, the
// days it names and the 卷 and leaf it was read on. Leaves are the WYG page
// markers of the transcription (卷五 f.12b is file 005, leaf 12, side b).
//
// Months are solar months counted from 寅月 (正月, from 立春's civil day) to
// 丑月 (十二月, from 小寒's); seasons 春 寅卯辰, 夏 巳午未, 秋 申酉戌, 冬 亥子丑.
// A field of days lists stems (the day's stem), branches (its branch) and
// pairs (a stem followed by a branch: the day's pair), any of which names
// the day; "-" names none.
#pragma once

#include <bit>
#include <bitset>
#include <cstdint>
#include <span>
#include <string_view>

enum class ShenShaKind : std::uint8_t {
  kGood,  // 吉神 (the book's 所宜)
  kBad,   // 凶煞 (the book's 所忌)
  kMark,  // a kind of day named in the lists of 宜 and 忌, not shown
};

enum class ShenShaForm : std::uint8_t {
  kMonth,          // 12 fields of days, 寅月 first
  kSeason,         // 4 fields of days, 春 夏 秋 冬
  kEveryMonth,     // 1 field of days, in every month
  kOfficer,        // the day officer named (建 .. 闭), counted from the solar month
  kDaySpirit,      // the day's 值神 (almanac_tables.h kDaySpirits) named
  kDaysAfterJie,   // 12 numbers, 寅月 first: the day that many days after the month's 节
  kDayBeforeTerm,  // the day before the civil day of each term named
  kTermDay,        // the civil day of each term named
  kTermWindow,     // two terms: from the first's civil day to the day before the second's
  kEarthRule,      // 土王用事: from 18 days before a 四立 to the day before it; a field of
                   // days narrows it
  kYearStem,       // 10 fields, the solar year's stem 甲 first: the pair named
  kLunarDays,      // 1 field (every lunar month) or 12 (正月 first) of lunar day numbers
                   // separated by commas
  kNewMoonBranch,  // 12 numbers, 子 first: the lunar day numbered by the branch of its
                   // month's first day
  kLastLunarDay,   // the last day of a lunar month
  kMoonPhaseDay,   // a day on which a moment of 朔 上弦 望 下弦 falls
  kFuSheDay,       // the first day of each 伏 (lunar_service/folk_periods.h) and each 社
  kNoLu,           // 1 field of pairs, unless the rules of 卷十 f.67a-68a lift it
};

struct ShenShaRule {
  std::string_view name;
  ShenShaKind kind;
  ShenShaForm form;
  std::string_view when;
  std::string_view source;
};

// The rows, 吉神 in the order of 卷十's contents (卷十 f.1b-4a), then 凶煞 in
// theirs (f.4a-7b), then the marks. Several rows may share a name (母仓 of
// the season, and 巳午 after 土王用事): a day is named by any of them.
std::span<const ShenShaRule> ShenShaRules();

// A set of the names of ShenShaRules, by ShenShaId.
constexpr int kShenShaIdCount = 256;
using ShenShaSet = std::bitset<kShenShaIdCount>;

// ShenShaId: the place in ShenShaRules of the first row with that name, or
// -1 for a name no row has.
int ShenShaId(std::string_view name);

// ShenShaIdOfRow: the id of row `row` (the first row with its name).
int ShenShaIdOfRow(int row);

// ForEachShenSha: calls fn(id) for each id in a set, in the table's order.
template <typename Fn>
void ForEachShenSha(const ShenShaSet& set, Fn&& fn) {
  constexpr int kWord = 64;
  const ShenShaSet low(~std::uint64_t{0});
  for (int base = 0; base < kShenShaIdCount; base += kWord) {
    std::uint64_t word = ((set >> static_cast<std::size_t>(base)) & low).to_ullong();
    while (word != 0) {
      fn(base + std::countr_zero(word));
      word &= word - 1;
    }
  }
}
