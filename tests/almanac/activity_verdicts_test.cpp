// 宜 and 忌 as 《钦定协纪辨方书》 卷十 weighs them (almanac/activity_verdicts.h),
// and the days of published almanac pages (almanac/day_guidance.h).
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>

#include "almanac/activity_verdicts.h"
#include "almanac/day_guidance.h"
#include "almanac/shensha_table.h"
#include "core/date_conversions.h"
#include "lunar_service/cycle_texts.h"

namespace {

constexpr std::string_view kMonthBranches = "寅卯辰巳午未申酉戌亥子丑";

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

// The verdicts of a day of month `month` and pair `pair` with the spirits named.
ActivityVerdicts Judge(std::string_view month, std::string_view pair, std::initializer_list<std::string_view> names) {
  ShenShaSet set;
  for (const std::string_view name : names) set.set(static_cast<std::size_t>(ShenShaId(name)));
  return JudgeActivities(MonthOf(month), PairOf(pair), set);
}

// 宜, 忌 or "" (written neither) of a thing.
std::string Of(const ActivityVerdicts& v, std::string_view thing) {
  const auto a = static_cast<std::size_t>(ActivityIndex(thing));
  if (v.suitable[a]) return "宜";
  if (v.unsuitable[a]) return "忌";
  return "";
}

}  // namespace

// Each way a 凶煞 weighs, on the spirits its 卷十 entry names (the day's
// other spirits left out, so that each case shows one rule).
TEST(ActivityVerdicts, WeighingOfEachEntry) {
  struct Case {
    const char* rule;
    const char* month;
    const char* pair;
    std::initializer_list<std::string_view> spirits;
    const char* thing;
    const char* verdict;
  } const cases[] = {
      {"劫煞 of 寅月 (收日, 六合): 止忌…求医疗病 (f.39a)", "寅", "辛亥", {"劫煞", "收日"}, "修造动土", ""},
      {"the same: 求医疗病 stays", "寅", "辛亥", {"劫煞", "收日"}, "求医疗病", "忌"},
      {"劫煞 of 酉月 without 月德: 如常例", "酉", "壬寅", {"劫煞", "执日"}, "修造动土", "忌"},
      {"劫煞 of 酉月 with 月德: 忌则不宜宜则不忌", "酉", "庚寅", {"劫煞", "月德"}, "出行", ""},
      {"the same: a 忌 no 吉神 makes 宜 stands", "酉", "庚寅", {"劫煞", "月德"}, "破土", "忌"},
      {"the same: 结婚姻 neither, so 冠带 not written 忌 (f.75a)", "酉", "庚寅", {"劫煞", "月德"}, "冠带", ""},
      {"月破 of 子月 with 灾煞 and 月德: 仍忌解除 (f.29b)", "子", "壬午", {"月破", "灾煞", "月德"}, "解除", "忌"},
      {"满日 of 寅月 (守日) with 月德: 不忌 (f.36b)", "寅", "丙辰", {"满日", "月德"}, "上官赴任", "宜"},
      {"满日 without a 德", "寅", "甲辰", {"满日"}, "上官赴任", "忌"},
      {"厌对 with 天德: 不忌 (f.51b)", "寅", "丁卯", {"厌对", "天德"}, "嫁娶", "宜"},
      {"厌对 of 子月 (with 月破): 尤忌", "子", "壬午", {"厌对", "月德"}, "嫁娶", "忌"},
      {"复日 with 天德: 不忌亦不注宜 (f.64a)", "寅", "丁卯", {"复日", "天德"}, "安葬", ""},
      {"五虚 with 月恩: 开仓库 not written 忌 (f.74a)", "寅", "丙戌", {"五虚", "月恩"}, "开仓库", "宜"},
      {"the same: 修仓库 is not among those things", "寅", "丙戌", {"五虚", "月恩"}, "修仓库", "忌"},
      {"小耗 with 天德: 不忌 (f.56a)", "寅", "丁未", {"小耗", "天德"}, "开市", ""},
      {"小耗 with 劫煞 in 子月: 虽与德合并犹忌", "子", "壬寅", {"小耗", "劫煞", "月德"}, "开市", "忌"},
      {"四忌 with 天德: 犹忌 (f.59a)", "寅", "丁卯", {"四忌", "天德"}, "安葬", "忌"},
      {"正月乙亥 四穷 with 天愿: 止忌军事", "寅", "乙亥", {"四穷", "天愿"}, "嫁娶", "宜"},
      {"开日: 不注宜破土安葬启攒 (f.76b)", "寅", "丁卯", {"开日", "鸣吠", "天德"}, "安葬", ""},
      {"天狗: 忌祭祀, 不注宜祈福 (f.74a)", "申", "癸亥", {"天狗", "天德"}, "祈福", ""},
      {"the same", "申", "癸亥", {"天狗", "天德"}, "祭祀", "忌"},
      {"岁薄 四月丙午: 从月厌所忌, 不从德愿所宜 (f.48b)", "巳", "丙午", {"岁薄", "天德合"}, "嫁娶", "忌"},
      {"the same: 天德合's 宜 dropped", "巳", "丙午", {"岁薄", "天德合"}, "祭祀", ""},
      {"阳错 六月己未: 不作德合论 (f.27b)", "未", "己未", {"阳错", "月建", "天德合", "月德合"}, "祭祀", ""},
      {"the same: 月建 如常例", "未", "己未", {"阳错", "月建", "天德合", "月德合"}, "修造动土", "忌"},
      {"月建 with 月恩: 止忌营建…破土, 余皆不忌 (f.27b)", "辰", "庚辰", {"月建", "月恩"}, "结婚姻", "宜"},
      {"the same", "辰", "庚辰", {"月建", "月恩"}, "修造动土", "忌"},
      {"上朔: 止不忌祭祀…余事皆忌 (f.69a)", "寅", "癸亥", {"上朔"}, "嫁娶", "忌"},
      {"无禄: 止注祭祀… (f.67a)", "寅", "甲辰", {"无禄", "开日"}, "修造动土", ""},
      {"the same", "寅", "甲辰", {"无禄", "开日"}, "祭祀", "宜"},
      {"伐木 out of 立冬后立春前", "寅", "丙午", {"午日"}, "伐木", ""},
      {"伐木 in it", "寅", "丙午", {"午日", "立冬后立春前"}, "伐木", "宜"},
      {"二月甲戌 德合与赦愿所会: 诸事不忌 (f.77a)", "卯", "甲戌", {"劫煞", "月德", "天愿"}, "破土", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Of(Judge(c.month, c.pair, c.spirits), c.thing), c.verdict) << c.rule << ": " << c.thing;
  }
}

// The days on which the book writes 诸事皆忌, and their 德 where one helps.
TEST(ActivityVerdicts, NothingSuitable) {
  struct Case {
    const char* rule;
    const char* month;
    const char* pair;
    std::initializer_list<std::string_view> spirits;
    bool nothingSuitable;
  } const cases[] = {
      {"月破 of 子月 with 灾煞, no 德 (f.29b)", "子", "丙午", {"月破", "灾煞"}, true},
      {"the same with 月德", "子", "壬午", {"月破", "灾煞", "月德"}, false},
      {"月破 of 卯月 with 灾煞 and 月厌, even with a 德", "卯", "己酉", {"月破", "灾煞", "月厌", "月德合"}, true},
      {"月煞 on 寅月's 闭日, no 德 (f.42a)", "寅", "乙丑", {"月煞", "闭日"}, true},
      {"the same with 天德合", "寅", "壬子", {"月煞", "闭日", "天德合"}, false},
      {"月厌 of 子月 (厌建会), no 天赦 (f.48a)", "子", "丙子", {"月厌", "月建"}, true},
      {"the same on 天赦", "子", "甲子", {"月厌", "月建", "天赦"}, false},
      {"月刑 of 子月 (平日 天吏), no 德 (f.44b)", "子", "丁卯", {"月刑", "平日", "天吏"}, true},
      {"the same with 月德", "子", "壬子", {"月刑", "平日", "天吏", "月德"}, false},
      {"阴阳大会, even with 月德 (f.48a)", "午", "丙午", {"阴阳大会", "月德"}, true},
      {"三阴", "申", "乙卯", {"三阴"}, true},
      {"四废 with 月破 (f.58a)", "申", "甲寅", {"四废", "月破"}, true},
  };
  for (const Case& c : cases) {
    const ActivityVerdicts v = Judge(c.month, c.pair, c.spirits);
    EXPECT_EQ(v.nothingSuitable, c.nothingSuitable) << c.rule;
    if (c.nothingSuitable) {
      EXPECT_TRUE(v.suitable.none()) << c.rule;
      EXPECT_TRUE(v.unsuitable.all()) << c.rule;
    }
  }
}

// Days of published almanac pages. The spirits are the book's: where a page
// differs, the comment names what it adds or leaves out and why the book's
// rule stands. The pages write 宜 and 忌 in today's words (安门, 开光 ..) or
// not at all; the things they share with the book's list are checked, and
// where the book's weighing disagrees the comment says so.
TEST(DayGuidance, AgreesWithPublishedAlmanacPages) {
  struct Case {
    const char* source;
    int y, m, d;
    const char* goodSpirits;
    const char* badSpirits;  // "" where the page gives none
    bool nothingSuitable;
    std::initializer_list<std::string_view> suitable;    // among the day's 宜
    std::initializer_list<std::string_view> unsuitable;  // among its 忌
  } const cases[] = {
      // good-day.cn/jiri/saomu/o_20260815.html: 壬寅, 酉月 执日. The page
      // prints 鸣犬 (鸣吠); the book's corrected lists (卷五 f.68b-69a) make
      // 壬寅 鸣吠对, as commonly printed lists have it. It leaves out 气往亡
      // (白露 2026-09-07 后十八日). Printed lists give this day 宜 修造 动土
      // 安葬 破土; the book does not: 劫煞 of a 仲 month without 月德 or 月德合
      // stands as usual (卷十 f.39b).
      {"2026-09-25", 2026, 9, 25, "四相 解神 五合 青龙 鸣吠对", "劫煞 小耗 归忌 气往亡", false, {"沐浴"},
       {"修造动土", "安葬", "破土", "祭祀", "祈福", "安床", "开市", "嫁娶"}},
      // yingjiri.com/rili/jishijiri/41549.html: 庚寅, 酉月 执日; spirits as
      // printed. The page writes 忌 诸事不宜; the book balances 劫煞 with 月德
      // (忌则不宜宜则不忌, 卷十 f.39b), so the day is not 诸事不宜.
      {"2025-09-18", 2025, 9, 18, "月德 解神 五合 青龙 鸣吠对", "劫煞 小耗 归忌", false, {"沐浴", "捕捉"},
       {"祭祀", "开市"}},
      // vgqi.cn/rili/jishijiri/44890.html: 戊子, 酉月 平日. The page adds 天罚
      // and 河魁 (平收 named after 魁罡 only by likeness, 卷四 f.19a; not among
      // the book's spirits) and leaves out 兵禁 (八月子, 卷六 f.52b); it
      // writes 诸事不宜, where the book has 平日 of 酉月 without 月德 as usual.
      {"2025-09-16", 2025, 9, 16, "时德 阳德 民日 玉宇 司命", "死神 天吏 致死 兵禁 往亡", false,
       {"祭祀", "平治道涂"}, {"嫁娶", "出行"}},
      // zejiri.com.cn/jr/jishijiri/62963.html: 庚子, 酉月 平日; the page adds
      // 河魁 and leaves out 兵禁.
      {"2025-09-28", 2025, 9, 28, "月德 时德 阳德 民日 玉宇 司命 鸣吠对", "死神 天吏 致死 四忌 九虎 兵禁 往亡",
       false, {}, {"嫁娶", "安葬"}},
      // m.zejiri.com.cn/jr/jishijiri/62534.html: 戊戌, 酉月 除日; the page
      // leaves out 兵宝 (月建前一辰, 卷四 f.12b), 月忌 (八月初五) and 长星 (八月
      // 初二 初五, 卷三十五 f.13a).
      {"2025-09-26", 2025, 9, 26, "母仓 守日 吉期 兵宝 续世", "月害 血忌 天牢 月忌 长星", false, {"祭祀"}, {}},
      // 11273.com/huangli/jishijiri/89431.html: 丁酉, 酉月 建日; the page
      // lists 土府 小时 月建 月刑 厌对 五离 招摇, without 气往亡.
      {"2025-09-25", 2025, 9, 25, "官日 兵福 六仪 益后 除神 玉堂 鸣吠", "月建 小时 土府 月刑 厌对 招摇 气往亡 五离",
       false, {}, {"修造动土"}},
      // m.zejiri.com.cn/jr/jishijiri/62044.html: 丁亥, 酉月 满日. 八风 as
      // the book's 按 has it (秋丁未丁亥, 卷五 f.49b); 玄武 printed 元武; the
      // page leaves out 无禄 (丁亥, 卷五 f.54b).
      {"2025-09-15", 2025, 9, 15, "相日 驿马 天后 天巫 福德 要安", "五虚 八风 大煞 重日 玄武 无禄", false,
       {"祭祀", "沐浴", "馀事勿取"}, {"安葬"}},
      // m.golla.tw/huangli/2018-10-18.html: 癸未, 戌月 收日. The page leaves
      // out 兵吉 (九月辰巳午未, 卷六 f.28b) and adds 河魁. Its 宜 纳财 and 畋猎
      // are not the book's: 月刑 on a 收日 of 戌月 without a 德 stands as usual
      // (卷十 f.44b), and 霜降 (10-23) has not come. Its 忌 动土 破土 开市 安葬
      // are the book's.
      {"2018-10-18", 2018, 10, 18, "天恩 母仓 四相 兵吉 不将 玉宇", "月刑 五虚 触水龙 朱雀", false,
       {"祭祀", "捕捉"}, {"修造动土", "破土", "开市", "安葬", "纳财"}},
      // m.zgjmorg.com/huangli/2020-2-21.html: 甲午, 寅月 定日; spirits as
      // printed (甲午 is 鸣吠 by the book). Its 宜 纳采 出行 修造 动土 纳财
      // and 忌 栽种 安葬 盖屋 (苫盖: 午日) are the book's.
      {"2020-02-21", 2020, 2, 21, "时德 民日 三合 临日 天马 时阴 鸣吠", "死气 复日 白虎", false,
       {"纳采问名", "出行", "修造动土", "纳财"}, {"栽种", "安葬", "苫盖"}},
      // m.zgjmorg.com/huangli/2001-1-28.html: 辛卯, 丑月 满日; the page leaves
      // out 兵吉, 土王用事 (立春 2001-02-04 前十八日) and 月忌 (正月初五). Its
      // 宜 嫁娶 出行 .. are not the book's: 月忌 止注祭祀… (卷十 f.71a).
      {"2001-01-28", 2001, 1, 28, "月恩 民日 天巫 福德 兵吉 天仓 不将 金堂 五合 宝光 鸣吠对",
       "灾煞 天火 土王用事 月忌", false, {"祭祀", "馀事勿取"}, {"修造动土"}},
      // guqu123.com/huangli/1936-9-18.html: 癸卯, 酉月 破日, spirits as
      // printed: 卯酉月 月破 with 灾煞 and 月厌 is 诸事皆忌 (卷十 f.29b).
      {"1936-09-18", 1936, 9, 18, "月恩 四相 五合 明堂 鸣吠对", "月破 大耗 灾煞 天火 月厌 地火 五虚", true, {}, {}},
      // guqu123.com/huangli/1992-8-7.html: 乙卯, the day of 立秋, 申月 (the
      // month from the 节's civil day); spirits as printed; 三阴 诸事皆忌.
      {"1992-08-07", 1992, 8, 7, "益后 五合 鸣吠对", "天吏 致死 四废 五虚 土符 朱雀 三阴", true, {}, {}},
      // 2m.net.cn/jishijiri/39829.html: 己酉, the day of 立春 2026, 寅月;
      // 玄武 printed 元武; the page leaves out 气往亡 (小寒 2026-01-05 后三十日).
      {"2026-02-04", 2026, 2, 4, "天恩 阴德 福生 除神 鸣吠", "天吏 致死 五虚 气往亡 五离 玄武", false,
       {"祭祀", "沐浴"}, {"嫁娶"}},
      // guqu123.com/huangli/1990-3-15.html: 己卯, 卯月 建日; the page leaves
      // out 兵福 (与月建同行) and 短星 (二月十九), and prints 阴阳小会 as 小会.
      {"1990-03-15", 1990, 3, 15, "月德合 天恩 官日 兵福 六仪 福生 五合 明堂", "月建 小时 土府 厌对 招摇 短星 阴阳小会",
       true, {}, {}},
      // guqu123.com/huangli/1978-11-29.html: 乙未, 亥月 成日; the page leaves
      // out 晦日 (十月廿九, the month's last day).
      {"1978-11-29", 1978, 11, 29, "天德 月恩 四相 三合 临日 天喜 天医 六仪 福生 明堂", "厌对 招摇 四击 往亡 晦日", false,
       {"祭祀", "馀事勿取"}, {}},
      // guqu123.com/huangli/1935-12-24.html: 甲戌, 子月 开日; as printed.
      {"1935-12-24", 1935, 12, 24, "月恩 四相 时阳 生气", "五虚 八风 九空 往亡 天刑", false, {"祭祀"}, {}},
      // guqu123.com/huangli/1980-11-6.html: 癸未, 戌月, the day before 立冬;
      // the page leaves out 兵吉, 四绝 and 土王用事, and adds 河魁.
      {"1980-11-06", 1980, 11, 6, "天恩 母仓 四相 兵吉 不将 玉宇", "月刑 五虚 触水龙 朱雀 四绝 土王用事", false, {},
       {"嫁娶"}},
      // guqu123.com/huangli/2003-9-20.html: 丙申, 酉月 闭日; the page leaves out 兵吉.
      {"2003-09-20", 2003, 9, 20, "王日 天马 兵吉 五富 圣心 除神 鸣吠", "血支 游祸 地囊 五离 白虎", false, {}, {}},
      // guqu123.com/huangli/2000-3-20.html: 丁丑, the day of 春分, 卯月; the
      // page leaves out 兵吉 and 天仓 (二月丑, 卷六 f.32b).
      {"2000-03-20", 2000, 3, 20, "月恩 四相 时阳 生气 兵吉 天仓 不将 敬安", "五虚 八风 九空 九坎 九焦 勾陈", false, {},
       {}},
  };
  for (const Case& c : cases) {
    const DayGuidance g = DescribeGuidance(DayNumberOfDate(c.y, c.m, c.d));
    EXPECT_EQ(JoinedWords(g.goodSpirits), c.goodSpirits) << c.source;
    EXPECT_EQ(JoinedWords(g.badSpirits), c.badSpirits) << c.source;
    EXPECT_EQ(g.verdicts->nothingSuitable, c.nothingSuitable) << c.source;
    const std::string suitable = " " + JoinedWords(g.suitable) + " ";
    const std::string unsuitable = " " + JoinedWords(g.unsuitable) + " ";
    for (const std::string_view thing : c.suitable)
      EXPECT_NE(suitable.find(" " + std::string(thing) + " "), std::string::npos) << c.source << " 宜 " << thing;
    for (const std::string_view thing : c.unsuitable)
      EXPECT_NE(unsuitable.find(" " + std::string(thing) + " "), std::string::npos) << c.source << " 忌 " << thing;
  }
}
