// The 神煞 of a day by the rules of 《钦定协纪辨方书》 (almanac/shensha_table.h):
// the table read as the book's sentences say, each rule shown on the days
// it names and on its neighbours, the 旬空 and the 紫白 stars.
#include <gtest/gtest.h>

#include <chrono>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "almanac/activity_table.h"
#include "almanac/nine_stars.h"
#include "almanac/shensha_day.h"
#include "almanac/shensha_table.h"
#include "almanac/xun_kong.h"
#include "almanac/day_officer_name.h"
#include "core/date_conversions.h"
#include "core/day_officers.h"
#include "lunar_service/cycle_texts.h"

namespace {

constexpr std::string_view kMonthBranches = "寅卯辰巳午未申酉戌亥子丑";

// The solar month (0 寅月 .. 11 丑月) of a branch's character.
int MonthOf(std::string_view branch) {
  for (int m = 0; m < 12; ++m)
    if (kMonthBranches.substr(static_cast<std::size_t>(3 * m), 3) == branch) return m;
  return -1;
}

int PairOf(std::string_view pair) {
  for (int p = 0; p < 60; ++p)
    if (PairText(p) == pair) return p;
  return -1;
}

bool Has(const ShenShaSet& set, std::string_view name) {
  const int id = ShenShaId(name);
  return id >= 0 && set[static_cast<std::size_t>(id)];
}

ShenShaSet OfDay(int y, int m, int d) { return ShenShaOf(ShenShaDayOf(DayNumberOfDate(y, m, d))); }

}  // namespace

// Every row's fields are as its form needs, and every token names a stem, a
// branch or a pair (a stem and a branch of one parity); every name the lists
// of 宜 and 忌 use is a row.
TEST(ShenShaTable, RowsAreWellFormed) {
  auto fields = [](std::string_view when) {
    std::vector<std::string_view> f;
    while (!when.empty()) {
      const auto blank = when.find(' ');
      f.push_back(when.substr(0, blank));
      if (blank == std::string_view::npos) break;
      when.remove_prefix(blank + 1);
    }
    return f;
  };
  auto index = [](std::span<const std::string_view> names, std::string_view c) {
    for (std::size_t i = 0; i < names.size(); ++i)
      if (names[i] == c) return static_cast<int>(i);
    return -1;
  };
  for (const ShenShaRule& rule : ShenShaRules()) {
    SCOPED_TRACE(std::string(rule.name));
    EXPECT_FALSE(rule.source.empty());
    const std::vector<std::string_view> f = fields(rule.when);
    switch (rule.form) {
      case ShenShaForm::kMonth: EXPECT_EQ(f.size(), 12u); break;
      case ShenShaForm::kSeason: EXPECT_EQ(f.size(), 4u); break;
      case ShenShaForm::kEveryMonth: case ShenShaForm::kNoLu: EXPECT_EQ(f.size(), 1u); break;
      case ShenShaForm::kDaysAfterJie: case ShenShaForm::kNewMoonBranch: EXPECT_EQ(f.size(), 12u); break;
      case ShenShaForm::kYearStem: EXPECT_EQ(f.size(), 10u); break;
      case ShenShaForm::kLunarDays: EXPECT_TRUE(f.size() == 1 || f.size() == 12); break;
      default: break;
    }
    const bool ofDays = rule.form == ShenShaForm::kMonth || rule.form == ShenShaForm::kSeason ||
                        rule.form == ShenShaForm::kEveryMonth || rule.form == ShenShaForm::kNoLu ||
                        rule.form == ShenShaForm::kYearStem;
    if (!ofDays) continue;
    for (const std::string_view field : f) {
      if (field == "-") continue;
      ASSERT_EQ(field.size() % 3, 0u) << field;
      for (std::size_t i = 0; i < field.size(); i += 3) {
        const int stem = index(kStems, field.substr(i, 3));
        const int branch = index(kBranches, field.substr(i, 3));
        ASSERT_TRUE(stem >= 0 || branch >= 0) << field;
        if (stem >= 0 && i + 6 <= field.size()) {
          const int next = index(kBranches, field.substr(i + 3, 3));
          if (next >= 0) {
            EXPECT_EQ(stem % 2, next % 2) << "no such pair in " << field;
            i += 3;
          }
        }
      }
    }
  }
  for (const ActivityRule& a : Activities()) {
    for (const std::string_view list : {a.suits, a.forbids}) {
      for (const std::string_view name : fields(list)) EXPECT_GE(ShenShaId(name), 0) << a.name << " names " << name;
    }
  }
}

// The month tables open each month's sixty days with the officer of 甲子
// (卷二十 f.3a 甲子海中金义开日, 卷二十一 f.3a …收日 .. 卷三十一 …闭日): the
// count is the solar month's, 建 on its own branch.
TEST(ShenSha, OfficerOfJiaziInEachMonthTable) {
  const char* const officers[12] = {"开日", "收日", "成日", "危日", "破日", "执日",
                                    "定日", "平日", "满日", "除日", "建日", "闭日"};
  for (int m = 0; m < 12; ++m) EXPECT_TRUE(Has(ShenShaMonthPair(m, 0), officers[m])) << m;
}

// The officer the rules count is the one almanacs print (the count turning
// on the 节's civil day, almanac/day_officer_name.h), on every day of
// 1900..2100, and the set names it.
TEST(ShenSha, OfficerIsThePrintedCount) {
  for (int n = DayNumberOfDate(1900, 1, 1); n <= DayNumberOfDate(2100, 12, 31); ++n) {
    const ShenShaDay day = ShenShaDayOf(n);
    const auto ymd = std::chrono::year_month_day{SysDaysOfDayNumber(n)};
    const int officer = DayOfficerNumber(static_cast<int>(ymd.year()), static_cast<int>(static_cast<unsigned>(ymd.month())),
                                         static_cast<int>(static_cast<unsigned>(ymd.day())), OfficerChangeover::kTermDay);
    ASSERT_EQ(day.Officer(), officer) << n;
    ASSERT_TRUE(Has(ShenShaOf(day), std::string(OfficerNameText(officer)) + "日")) << n;
  }
}

// Each rule on a day it names and on a neighbour it does not (the month by
// its branch, the day by its pair).
TEST(ShenSha, RulesOfTheMonthAndThePair) {
  struct Case {
    const char* name;
    const char* month;
    const char* pair;
    bool named;
  } const cases[] = {
      // 天德: a stem in 孟 and 季 months, a trigram (no day) in 仲 months.
      {"天德", "寅", "丁卯", true},   {"天德", "卯", "甲子", false},  {"天德", "午", "丙午", false},
      {"天德合", "辰", "丁丑", true}, {"月德", "酉", "庚寅", true},  {"月德合", "卯", "己巳", true},
      {"月空", "午", "壬申", true},   {"月恩", "巳", "己卯", true},  {"四相", "申", "壬寅", true},
      {"四相", "申", "甲寅", false},  {"时德", "亥", "甲寅", true},
      // 天赦: 春戊寅 夏甲午 秋戊申 冬甲子.
      {"天赦", "辰", "戊寅", true},   {"天赦", "巳", "戊寅", false}, {"天赦", "丑", "甲子", true},
      // 天愿 as the 起例 corrects it (正月乙亥, not 历例's 甲午).
      {"天愿", "寅", "乙亥", true},   {"天愿", "寅", "甲午", false}, {"天愿", "丑", "甲子", true},
      // 母仓 of the season; 巳午 are added only in 土王用事 (a day rule).
      {"母仓", "申", "丙辰", true},   {"母仓", "辰", "丙午", false},
      // 守日 by the 按: 春辰 (not 历例's 春酉).
      {"守日", "卯", "甲辰", true},   {"守日", "卯", "乙酉", false}, {"王日", "申", "壬申", true},
      {"官日", "子", "庚子", true},   {"相日", "酉", "丁亥", true},  {"民日", "酉", "戊子", true},
      // 三合 of 丑月 is 巳酉 (the 局 of 丑), whatever the transcription writes.
      {"三合", "丑", "辛酉", true},   {"三合", "丑", "乙巳", true},  {"三合", "寅", "甲午", true},
      {"临日", "寅", "甲午", true},   {"临日", "卯", "乙亥", true},  {"驿马", "子", "甲寅", true},
      {"天马", "寅", "甲午", true},   {"六合", "寅", "辛亥", true},  {"五富", "卯", "甲寅", true},
      {"天仓", "丑", "辛卯", true},   {"兵吉", "酉", "丙午", true},  {"不将", "寅", "辛亥", true},
      {"不将", "寅", "壬子", false},  {"要安", "酉", "丁亥", true},  {"续世", "酉", "戊戌", true},
      {"解神", "酉", "壬寅", true},   {"解神", "亥", "丙辰", true},  {"阳德", "卯", "庚子", true},
      {"阴德", "卯", "丁未", true},   {"除神", "子", "丁酉", true},  {"五合", "午", "辛卯", true},
      // 鸣吠 and 鸣吠对 as the book corrects the 通书: 壬寅 庚寅 are 鸣吠对, 甲午 鸣吠.
      {"鸣吠", "寅", "甲午", true},   {"鸣吠", "申", "壬寅", false}, {"鸣吠对", "申", "壬寅", true},
      {"鸣吠对", "申", "庚寅", true}, {"鸣吠对", "申", "甲午", false}, {"鸣吠", "寅", "己酉", true},
      // The officers' other names.
      {"天喜", "寅", "甲戌", true},   {"天医", "寅", "甲戌", true},  {"生气", "寅", "甲子", true},
      {"吉期", "酉", "戊戌", true},   {"天巫", "酉", "丁亥", true},  {"时阴", "寅", "丙午", true},
      {"青龙", "酉", "壬寅", true},   {"宝光", "丑", "辛卯", true},  {"司命", "酉", "戊子", true},
      // 凶煞.
      {"月建", "卯", "己卯", true},   {"月破", "酉", "癸卯", true},  {"死神", "酉", "戊子", true},
      {"天狗", "申", "丙戌", true},   {"天狗", "寅", "丙辰", false},  // 满日 of 寅月, not 天狗
      {"劫煞", "酉", "壬寅", true},   {"灾煞", "酉", "癸卯", true},  {"月煞", "酉", "丙辰", true},
      {"月刑", "戌", "癸未", true},   {"月刑", "子", "丁卯", true},  {"月害", "酉", "戊戌", true},
      {"月厌", "酉", "癸卯", true},   {"厌对", "酉", "丁酉", true},  {"大时", "寅", "乙卯", true},
      {"游祸", "酉", "丙申", true},   {"天吏", "酉", "戊子", true},  {"死气", "寅", "甲午", true},
      {"小耗", "酉", "壬寅", true},   {"天贼", "申", "乙未", true},  {"四击", "申", "戊辰", true},
      {"四耗", "酉", "戊午", true},   {"四废", "酉", "乙卯", true},  {"四忌", "酉", "庚子", true},
      {"九虎", "酉", "庚子", true},   {"四穷", "子", "癸亥", true},  {"五虚", "酉", "乙卯", true},
      // 八风 by the 按: 秋丁未丁亥 (not 历例's 辛未).
      {"八风", "酉", "丁亥", true},   {"八风", "酉", "辛未", false}, {"八风", "寅", "丁巳", true},
      {"五墓", "寅", "乙未", true},   {"九空", "寅", "甲辰", true},  {"九坎", "午", "丁卯", true},
      {"土符", "酉", "己未", true},
      // 地囊 as the book corrects 历例: 二月乙未 (历例 癸未), 五月壬戌甲辰.
      {"地囊", "卯", "乙未", true},   {"地囊", "卯", "癸未", false}, {"地囊", "午", "甲辰", true},
      {"兵禁", "酉", "戊子", true},   {"大煞", "酉", "丁亥", true},  {"归忌", "酉", "壬寅", true},
      {"血忌", "酉", "戊戌", true},   {"往亡", "酉", "戊子", true},  {"复日", "寅", "甲午", true},
      {"复日", "申", "甲午", false},  // 正月甲 七月庚, not 正月庚 七月甲 (卷首 奏议 f.6b)
      {"重日", "亥", "丁亥", true},   {"五离", "酉", "丁酉", true},  {"八专", "寅", "甲寅", true},
      {"触水龙", "戌", "癸未", true}, {"朱雀", "戌", "癸未", true},  {"玄武", "酉", "丁亥", true},
      {"阴阳小会", "卯", "己卯", true}, {"三阴", "申", "乙卯", true}, {"阴阳大会", "寅", "甲戌", true},
  };
  for (const Case& c : cases) {
    const int month = MonthOf(c.month), pair = PairOf(c.pair);
    ASSERT_GE(month, 0);
    ASSERT_GE(pair, 0);
    ASSERT_GE(ShenShaId(c.name), 0) << c.name;
    EXPECT_EQ(Has(ShenShaMonthPair(month, pair), c.name), c.named) << c.name << " " << c.month << "月 " << c.pair;
  }
}

// The rules of the terms, the lunar date, the year and the moon on days
// of 2024 and 2025 (terms and pairs from the lunar service).
TEST(ShenSha, RulesOfTheDay) {
  struct Case {
    const char* name;
    int y, m, d;
    bool named;
    const char* why;
  } const cases[] = {
      {"四绝", 2024, 2, 3, true, "立春 2024-02-04 前一日"},
      {"四绝", 2024, 2, 4, false, "立春's own day"},
      {"四离", 2024, 3, 19, true, "春分 2024-03-20 前一日"},
      {"气往亡", 2024, 2, 11, true, "立春后七日"},
      {"气往亡", 2024, 2, 10, false, "立春后六日"},
      {"气往亡", 2025, 9, 25, true, "白露 2025-09-07 后十八日"},
      {"气往亡", 2026, 2, 4, true, "小寒 2026-01-05 后三十日, on the day of 立春"},
      {"土王用事", 2024, 1, 17, true, "立春 02-04 前十八日"},
      {"土王用事", 2024, 1, 16, false, "前十九日"},
      {"土王用事", 2024, 2, 3, true, "the day before 立春"},
      {"土王用事", 2024, 2, 4, false, "立春"},
      {"母仓", 2024, 1, 19, true, "土王用事 and a 午 day (壬午)"},
      {"母仓", 2024, 1, 7, false, "丑月 before 土王用事, a 午 day (庚午)"},
      {"上朔", 2024, 4, 29, true, "甲辰年 (from 立春) 癸亥"},
      {"上朔", 2023, 12, 31, false, "癸亥 of 癸卯年, whose 上朔 is 丁巳"},
      {"无禄", 2024, 2, 4, true, "戊戌, 甲辰年 寅月"},
      {"无禄", 2024, 4, 30, false, "甲子 is not of the ten"},
      {"无禄", 2025, 2, 5, true, "乙巳, 乙巳年 寅月: nothing fills its 禄"},
      {"无禄", 2025, 2, 4, false, "甲辰 in 寅月 (寅年月甲辰日: the 禄 filled)"},
      {"无禄", 2024, 9, 13, false, "庚辰 with 月德 庚 in 酉月 (与天德月德并则不以无禄论)"},
      {"月忌", 2025, 9, 26, true, "八月初五"},
      {"长星", 2025, 9, 26, true, "八月初五, 长星 of 八月 初二 初五"},
      {"短星", 1990, 3, 15, true, "二月十九"},
      {"反支", 1972, 9, 12, true, "八月初五; 初一 1972-09-08 壬寅, 寅卯朔五日反支"},
      {"晦日", 1978, 11, 29, true, "十月廿九, the last day of 十月"},
      {"伏社日", 2024, 7, 15, true, "初伏 2024"},
      {"伏社日", 2024, 7, 16, false, "初伏's second day"},
      {"朔弦望日", 2024, 2, 10, true, "the new moon of 2024-02-10"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Has(OfDay(c.y, c.m, c.d), c.name), c.named) << c.name << " " << c.y << "-" << c.m << "-" << c.d << ": "
                                                           << c.why;
  }
}

// 旬空 of each 旬 (卷七 f.45b).
TEST(XunKong, OfEachXun) {
  const char* const expected[6] = {"戌亥", "申酉", "午未", "辰巳", "寅卯", "子丑"};
  for (int p = 0; p < 60; ++p) {
    const auto b = XunKong(p);
    EXPECT_EQ(std::string(kBranches[b[0]]) + std::string(kBranches[b[1]]), expected[p / 10]) << PairText(p);
  }
}

// 紫白 of the year from 康熙二十三年甲子 (一白), back one a year; of the month
// from 八白 五黄 二黑 at 正月, back one a month (卷八 f.25b-28a).
TEST(NineStars, OfYearAndMonth) {
  EXPECT_EQ(YearStar(1684), 1);
  EXPECT_EQ(YearStar(1685), 9);
  EXPECT_EQ(YearStar(1684 + 60), 4);   // 中元甲子 四绿
  EXPECT_EQ(YearStar(1684 + 120), 7);  // 下元甲子 七赤
  EXPECT_EQ(YearStar(1684 + 180), 1);
  EXPECT_EQ(YearStar(2024), 3);
  EXPECT_EQ(YearStar(2026), 1);
  EXPECT_EQ(MonthStar(2024, 0), 5);   // 辰年 正月 五黄
  EXPECT_EQ(MonthStar(2026, 0), 8);   // 午年 正月 八白
  EXPECT_EQ(MonthStar(2026, 7), 1);   // 八月 一白
  EXPECT_EQ(MonthStar(2025, 0), 2);   // 巳年 正月 二黑
  EXPECT_EQ(MonthStar(2025, 11), 9);  // 十二月 九紫
}
